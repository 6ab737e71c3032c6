// CHK00048 billing data of a destination (sale type). It serves three
// argument lists, told apart by their number; each begins (1) function code
// "1"; (2) destination text 2; (3) description text 80 (out); (4) short name
// text 20 (out); (5) financial-charge flag text 1 (out), and ends:
// - the invoice generator's (11 arguments): (6) RESULT-CODE; then company,
//   unit, database type and the two handles;
// - the invoice lines screen's (9 arguments): (6) RESULT-CODE; then database
//   type and the two handles;
// - the same without RESULT-CODE (8 arguments): database type and the two
//   handles.
// Function "1" reads the destination in GRLATPFI: "00000" with its data, or
// message 3 "Registro não cadastrado" with the outputs untouched. Another
// function code changes nothing.
#include <optional>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00048.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00048_local {
namespace {

using GeneratorList = Params<1, 2, 80, 20, 1, 5, 2, 8, 15, 4, 4>;
using ScreenList = Params<1, 2, 80, 20, 1, 5, 15, 4, 4>;
using NoResultList = Params<1, 2, 80, 20, 1, 15, 4, 4>;

class CHK00048 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }

    int run(Args whole) override {
        const std::size_t n = whole.size();
        const auto list = n >= GeneratorList::list().size() ? GeneratorList::list()
                          : n >= ScreenList::list().size()  ? ScreenList::list()
                                                            : NoResultList::list();
        const auto a = fit("CHK00048", whole, list);
        if (a[0].data[0] != '1') return 0;
        // The database type and the handles are the last three; RESULT-CODE,
        // when the list has one, comes right after the outputs.
        const std::size_t db = a.size() - 3;
        const std::optional<std::size_t> result =
            list.size() == NoResultList::list().size() ? std::nullopt : std::optional<std::size_t>(5);
        char description[80], name[20], charge[1];
        db::SqlBuilder sql;
        sql << "SELECT ATPFI_DESCRICAO,ATPFI_ABREVIADA,ATPFI_DESP_FIN FROM GRLATPFI WHERE ATPFI_CODIGO = ";
        sql.text(a[1].str());
        if (read_row(context(a[db], a[db + 1], a[db + 2]), sql.str(),
                     {db::text(description), db::text(name), db::text(charge)}) != Read::Row) {
            if (result) set_result(a[*result], messages::kRecordNotFound);
            return 0;
        }
        put(a[2], {description, sizeof description});
        put(a[3], {name, sizeof name});
        put(a[4], {charge, sizeof charge});
        if (result) set_result(a[*result], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00048, routines::CHK00048);

}  // namespace
}  // namespace chk00048_local
}  // namespace erp::outside
