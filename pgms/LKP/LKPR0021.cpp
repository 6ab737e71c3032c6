// LKPR0021 import guides of one purchase-order instalment, in guide-number
// order: every row is fetched and kept in the row store when the search
// starts, then handed out 17 at a time.
#include "pgms/LKP/cursor_frame.hpp"
#include "routines/LKP/LKPR0021.hpp"

namespace erp::lkp {

class LKPR0021 : public CursorReader<LKPR0021, 18, 1, 10, 2, 2, 1343, 9, 9, 9> {
public:
    static constexpr std::string_view kLoadCode = "MONTA-GRUPO";
    static constexpr std::size_t kGroupParam = 6;
    static constexpr std::size_t kRowWidth = 79;
    static constexpr bool kCountsFirst = false;

    Row& fetch_row() { return row_; }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AOCDI_NUM_GUIA,AOCDI_DATA_VENCIM,AOCDI_DATA_REMESSA,AOCDI_DATA_PERD,"
               "AOCDI_DATA_EMB,AOCDI_GUIA,AOCDI_VALOR_GUIA,AOCDI_DESPACHANTE FROM SUPAOCDI "
               "WHERE AOCDI_EMPRESA = ";
        sql.text(r.company().str()) << " AND AOCDI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AOCDI_TIPO_OC = ";
        sql.text(r.p(2).str()) << " AND AOCDI_OC = ";
        digits_key(sql, r.p(3).str()) << " AND AOCDI_LINHA_OC = ";
        digits_key(sql, r.p(4).str()) << " AND AOCDI_PARCELA = ";
        digits_key(sql, r.p(5).str()) << " ORDER BY AOCDI_NUM_GUIA";
        return sql;
    }

    // The guide value goes through STDR0018, whose code the take loops test.
    void move_row_to_group(Reading& r, std::span<char> g) {
        GroupRow(g).text(row_(1), 15).date(row_(2)).date(row_(3)).date(row_(4)).date(row_(5))
            .text(row_(6), 10).number(r.number(row_(7)), 10, 2).text(row_(8), 10);
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).blanks(15).zeros(32).blanks(10).zeros(12).blanks(10);
    }

private:
    Row row_{text(15), date(), date(), date(), date(), text(10), text(14), text(10)};
};

ERP_REGISTER_PROGRAM(LKPR0021, routines::LKPR0021);

}  // namespace erp::lkp
