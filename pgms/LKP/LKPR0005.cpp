// LKPR0005 companies of the business-partner register for the company
// lookup window: the chosen partner types, narrowed by legal name, short
// name, CGC or CPF, in one of five orders; counted first, then read through
// an open statement 17 rows at a time.
#include <string>

#include "pgms/LKP/cursor_frame.hpp"
#include "pgms/LKP/list_statements.hpp"
#include "pgms/common/selection_flag.hpp"
#include "routines/LKP/LKPR0005.hpp"

namespace erp::lkp {

class LKPR0005 : public CursorReader<LKPR0005, 18, 1, 55, 20, 14, 11, 1, 1, 1, 1, 1, 1, 1, 1,
                                     1836, 9, 9, 9> {
public:
    static constexpr std::string_view kLoadCode = "WIN-LKPW0005";
    static constexpr std::size_t kGroupParam = 15;
    static constexpr std::size_t kRowWidth = 108;
    static constexpr bool kCountsFirst = true;

    Row& fetch_row() { return row_; }

    // COUNT-ROWS: the count, or -1 when the count could not be read.
    std::int64_t count_rows(Reading& r) {
        const db::SqlBuilder sql = count_statement(r);
        Row count{text(10)};
        const bool got = r.read_one(sql, count);
        if (!got || r.rc != 0) return -1;
        return r.number(count(1)).truncated(0).to_int64() % 1000000000;
    }

    static db::SqlBuilder count_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT COUNT(*) FROM SUPAEMPR ";
        where(r, sql);
        return sql;
    }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AEMPR_TIPO,AEMPR_CODIGO,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,"
               "AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV FROM SUPAEMPR ";
        where(r, sql);
        switch (r.p(2).data[0]) {
            case 'E': sql << " ORDER BY 1,2"; break;
            case 'G': sql << " ORDER BY 3  "; break;
            case 'P': sql << " ORDER BY 4  "; break;
            case 'N': sql << " ORDER BY 7  "; break;
            default: sql << " ORDER BY 6  "; break;
        }
        return sql;
    }

    void move_row_to_group(Reading&, std::span<char> g) {
        GroupRow(g).text(row_(1), 1).text(row_(2), 5).text(row_(3), 15).text(row_(4), 11)
            .text(row_(5), 1).text(row_(7), 20).text(row_(6), 55);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(1).zeros(31).blanks(76); }

private:
    // A partner type's flag "S": the window lists partners of that type.
    static bool type_chosen(const ArgView& flag) { return flag.data[0] == 'S'; }

    // The WHERE keyword, the type group and the four text conditions.
    static void where(Reading& r, db::SqlBuilder& sql) {
        bool type[4], on[4];
        for (std::size_t i = 0; i < 4; ++i) {
            type[i] = type_chosen(r.p(11 + i));
            on[i] = pgms::selection_on(std::string_view(r.p(7 + i).data, 1));
        }
        auto any = [](const bool* from, const bool* to) {
            for (; from != to; ++from)
                if (*from) return true;
            return false;
        };
        const bool any_type = any(type, type + 4), any_text = any(on, on + 4);
        if (!any_type && !any_text) return;
        sql << " WHERE ";
        if (any_type) {
            sql << " ( ";
            if (type[0]) sql << " AEMPR_TIPO = 'C' ";
            if (type[0] && any(type + 1, type + 4)) sql << " OR ";
            if (type[1]) sql << "AEMPR_TIPO = 'F' ";
            if (type[1] && any(type + 2, type + 4)) sql << " OR ";
            if (type[2]) sql << "AEMPR_TIPO = 'R' ";
            if (type[2] && type[3]) sql << " OR ";
            if (type[3]) sql << "AEMPR_TIPO = 'T'      ";
            sql << " ) ";
            if (any_text) sql << " AND ";
        }
        const std::string cgc = "0" + std::string(r.p(5).str());
        const std::string_view values[4] = {r.p(3).str(), r.p(4).str(), cgc, r.p(6).str()};
        for (std::size_t i = 0; i < 4; ++i) {
            if (!on[i]) continue;
            switch (i) {
                case 0: sql << " AEMPR_RAZAO_SOCIAL "; break;
                case 1: sql << " AEMPR_NOME_ABREV "; break;
                case 2: sql << " AEMPR_CGC "; break;
                default: sql << " AEMPR_CPF "; break;
            }
            filter_comparison(sql, values[i]) << " ";
            if (any(on + i + 1, on + 4)) sql << " AND ";
        }
    }

    Row row_{text(1), code(5), code(15), code(11), text(1), text(55), text(20)};
};

db::SqlBuilder statements::lkpr0005_count(Reading& r) { return LKPR0005::count_statement(r); }
db::SqlBuilder statements::lkpr0005_list(Reading& r) { return LKPR0005().list_statement(r); }

ERP_REGISTER_PROGRAM(LKPR0005, routines::LKPR0005);

}  // namespace erp::lkp
