// LKPR0002 revisions of an item, for the window LKPW0002: the revisions the
// item register keeps (ENGAIREV), the ones the invoice line's revision field
// accepts. The current revision is the item's highest ("ATUAL"); the others
// went before it ("ANTERIOR"). An item without any revision has its current
// revision "00" alone, shown as such. The filter codes: "E" the current
// revision, "N" the ones before it, anything else all. The orders: "1" by
// revision, "2" and "4" by date up, "3" and "5" by date down (a revision
// takes effect on its date); the revision breaks a tie. Each row: revision
// X(2), code X(2) blank, its date 9(8), the situation X(10), the date it took
// effect 9(8), X(10) and four texts X(15) blank, the description X(55).
// "INICIALIZA" accepts every item.
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0002.hpp"

namespace erp::lkp {

class LKPR0002 : public ListReader<LKPR0002, 18, 16, 55, 1, 2, 4, 1, 1, 3410, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 9;
    static constexpr std::size_t kRowWidth = 155;
    static constexpr std::size_t kStoredWidth = 12;

    void start(Reading&) {}

    // The item's revisions with the highest beside each; for an item
    // without any, its current revision "00" (dated zero).
    db::SqlBuilder list_statement(Reading& r) {
        const std::string item(r.p(2).str());
        const std::string filter(r.p(7).str());
        auto sql = Reading::statement();
        sql << "SELECT AIREV_REVISAO,AIREV_DATA,M.ATUAL FROM ENGAIREV, (SELECT MAX(AIREV_REVISAO) AS ATUAL FROM "
               "ENGAIREV WHERE AIREV_COD_ITEM = ";
        sql.text(item) << ") M WHERE AIREV_COD_ITEM = ";
        sql.text(item);
        if (effective_only(filter)) sql << " AND AIREV_REVISAO = M.ATUAL";
        if (not_effective_only(filter)) sql << " AND AIREV_REVISAO < M.ATUAL";
        if (!not_effective_only(filter)) {
            sql << " UNION ALL SELECT '00','00000000','00' FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
            sql.text(item) << " AND NOT EXISTS (SELECT 1 FROM ENGAIREV WHERE AIREV_COD_ITEM = ";
            sql.text(item) << ")";
        }
        const std::string order(r.p(8).str());
        if (by_date(order))
            sql << " ORDER BY 2, 1";
        else if (by_date_descending(order))
            sql << " ORDER BY 2 DESC, 1";
        else
            sql << " ORDER BY 1";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        const bool current = row_(1) == row_(3);
        const bool dated = row_(2).find_first_not_of("0 ") != std::string_view::npos;
        GroupRow row(g);
        row.text(row_(1), 2).blanks(2);
        if (dated)
            row.date(row_(2));
        else
            row.zeros(8);
        row.text(current ? "ATUAL" : "ANTERIOR", 10);
        if (dated)
            row.date(row_(2));
        else
            row.zeros(8);
        row.blanks(70).text(dated ? "" : "Item sem revis\xF5" "es cadastradas: revis\xE3o atual", 55);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(4).zeros(8).blanks(10).zeros(8).blanks(125); }

    static constexpr Operation<LKPR0002> operations[] = {
        {"INICIALIZA", &LKPR0002::start},
        {"CARREGA-GRUPO", &LKPR0002::page_request},
        {"MONTA-GRUPO", &LKPR0002::page_request}};

private:
    // Parameter 7, the filter: "E" the effective (highest) revision alone,
    // "N" the revisions before it alone, else all.
    static bool effective_only(std::string_view filter) { return filter == "E"; }
    static bool not_effective_only(std::string_view filter) { return filter == "N"; }
    // Parameter 8, the order: "2" or "4" by date, "3" or "5" by date from
    // the latest, else by revision.
    static bool by_date(std::string_view order) { return order == "2" || order == "4"; }
    static bool by_date_descending(std::string_view order) { return order == "3" || order == "5"; }

    Row row_{text(2), code(8), text(2)};
};

ERP_REGISTER_PROGRAM(LKPR0002, routines::LKPR0002);

}  // namespace erp::lkp
