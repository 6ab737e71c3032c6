// CHK00022 unit of measure: (1) function code text 1; (2) unit code text 4;
// out: (3) text 80, (4) text 20, (5) unit abbreviation text 6, (6)-(8) text
// 1 each, (9) a quantity digits 8.3; (10) RESULT-CODE; (11) database type;
// (12), (13) the handles.
// Function "3" reads the unit in GRLAUNIM: "00000" with its description in
// (3) and the abbreviation written on electronic invoices in (5) (blank
// when the unit has none); else message 3 "Registro não cadastrado". Either
// way the other outputs are blanks and zeros.
// Function "1" (the allocation screen SCHP0001) hands back whether the
// unit's quantity depends on the number of pieces (6), the width (7) and
// the length (8) of a structure ("S", else "N"; GRLAUNIM), "00000" when
// the unit is there, else 3 with the flags "N".
// Function "2" (the invoice lines screen's sales-unit check) answers
// "00000" for a unit GRLAUNIM holds, else message 3, and changes nothing
// else. Every other function answers "00000" and changes nothing else.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00022 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 4, 80, 20, 6, 1, 1, 1, 11, 5, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] == '1') return dimension_flags(a);
        if (a[0].data[0] == '2') return registered(a);
        if (a[0].data[0] != '3') {
            set_result(a[9], 0);
            return 0;
        }
        for (std::size_t i : {2, 3, 4, 5, 6, 7}) put(a[i], "");
        std::fill_n(a[8].data, a[8].size, '0');
        set_result(a[9], messages::kRecordNotFound);
        char description[30], abbreviation[6];
        db::SqlBuilder sql;
        sql << "SELECT AUNIM_DESCRICAO, AUNIM_COD_FISCAL FROM GRLAUNIM WHERE AUNIM_CODIGO = ";
        sql.text(a[1].str());
        if (read_row(context(a[10], a[11], a[12]), sql, {db::text(description), db::text(abbreviation)}) !=
            Read::Row)
            return 0;
        put(a[2], {description, sizeof description});
        put(a[4], {abbreviation, sizeof abbreviation});
        set_result(a[9], 0);
        return 0;
    }

private:
    static int registered(Args a) {
        char code[4];
        db::SqlBuilder sql;
        sql << "SELECT AUNIM_CODIGO FROM GRLAUNIM WHERE AUNIM_CODIGO = ";
        sql.text(a[1].str());
        const bool found = read_row(context(a[10], a[11], a[12]), sql, {db::text(code)}) == Read::Row;
        set_result(a[9], found ? 0 : messages::kRecordNotFound);
        return 0;
    }
    static int dimension_flags(Args a) {
        char pieces[1] = {'N'}, length[1] = {'N'}, width[1] = {'N'};
        db::SqlBuilder sql;
        sql << "SELECT AUNIM_DEP_PECAS, AUNIM_DEP_COMPR, AUNIM_DEP_LARG FROM GRLAUNIM WHERE AUNIM_CODIGO = ";
        sql.text(a[1].str());
        const bool found = read_row(context(a[10], a[11], a[12]), sql,
                                    {db::text(pieces), db::text(length), db::text(width)}) == Read::Row;
        const auto flag = [](char c) { return std::string_view(c == 'S' ? "S" : "N"); };
        put(a[5], flag(pieces[0]));
        put(a[6], flag(width[0]));
        put(a[7], flag(length[0]));
        set_result(a[9], found ? 0 : messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00022, routines::CHK00022);

}  // namespace
}  // namespace erp::outside
