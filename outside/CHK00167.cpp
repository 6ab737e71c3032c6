// CHK00167 nature of operation of a destination. It serves two argument
// lists of 14 arguments, told apart by the width of the fourth:
// - the invoice generator's line check (CHK00177), functions "1" and "2":
//   (1) function code; (2) destination text 2; (3) the other party's state
//   text 2; (4) the item's provenance text 1; (5) operation type text 3
//   (out); (6) nature of operation text 8 (out); (7) fiscal operation code
//   text 4 (out); (8) alternative fiscal operation code text 4 (out);
// - the invoice header screen's default operation, function "1": (1)
//   function code; (2) the customer's category text 2 (the destination);
//   (3) the invoice's state text 2; (4) operation type text 3 (out); (5)
//   nature of operation text 8 (in and out); (6) text 1; (7) fiscal
//   operation code text 4 (out); (8) alternative fiscal operation code text
//   4 (out);
// - the invoice lines screen's fiscal operation of a sale type, function "2"
//   (and "1" when "2" finds nothing), in the same shape: (4) the sale
//   type's code text 3 and (5) the nature of operation text 8 are given,
//   (6) is the item's provenance text 1; function "2" fills only (7) and
//   (8);
// then (9) RESULT-CODE, company, unit, database type and the two handles.
// Function "1" reads the general row of the destination and state in
// GRLANTDS (blank provenance), function "2" the row of the item's
// provenance: "00000" with its data, or message 3 "Registro não cadastrado"
// with the outputs untouched. Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00167.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00167_local {
namespace {

using GeneratorList = Params<1, 2, 2, 1, 3, 8, 4, 4, 5, 2, 8, 15, 4, 4>;
using ScreenList = Params<1, 2, 2, 3, 8, 1, 4, 4, 5, 2, 8, 15, 4, 4>;

// Where each list keeps the provenance (the screens' (6), read by function
// "2" only) and the four outputs.
struct Places {
    int provenance;
    std::size_t type, nature, code, alternative;
};
constexpr Places kGenerator{3, 4, 5, 6, 7};
constexpr Places kScreen{5, 3, 4, 6, 7};

class CHK00167 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }

    int run(Args whole) override {
        // The screen hands its three-character operation type where the
        // generator hands the one-character provenance.
        const bool screen = whole.size() > 3 && whole[3].size >= 3;
        const auto a = fit("CHK00167", whole, screen ? ScreenList::list() : GeneratorList::list());
        const Places& at = screen ? kScreen : kGenerator;
        const char function = a[0].data[0];
        if (function != '1' && function != '2') return 0;
        char type[3], nature[8], code[4], alternative[4];
        db::SqlBuilder sql;
        sql << "SELECT ANTDS_NATUREZA,ANTDS_TEXTO,ANTDS_COD_FISCAL,ANTDS_COD_ALTERN FROM GRLANTDS "
               "WHERE ANTDS_EMPRESA = ";
        sql.text(a[9].str()) << " AND ANTDS_UNIDADE = ";
        sql.text(a[10].str()) << " AND ANTDS_DESTINO = ";
        sql.text(a[1].str()) << " AND ANTDS_UF = ";
        sql.text(a[2].str()) << " AND ANTDS_PROCEDENCIA = ";
        sql.text(function == '1' ? std::string_view(" ") : a[static_cast<std::size_t>(at.provenance)].str());
        if (read_row(context(a[11], a[12], a[13]), sql.str(),
                     {db::text(type), db::text(nature), db::text(code), db::text(alternative)}) != Read::Row) {
            set_result(a[8], messages::kRecordNotFound);
            return 0;
        }
        // The screens' function "2" keeps their operation type and nature.
        if (!(screen && function == '2')) {
            put(a[at.type], {type, sizeof type});
            put(a[at.nature], {nature, sizeof nature});
        }
        put(a[at.code], {code, sizeof code});
        put(a[at.alternative], {alternative, sizeof alternative});
        set_result(a[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00167, routines::CHK00167);

}  // namespace
}  // namespace chk00167_local
}  // namespace erp::outside
