// LKPR0105 natures of operation, for the stand-in window LKPW0105: the nature
// register GRLANTOP in nature order, narrowed by the window's filter ("%"
// and "_" as patterns; blank lists every nature).
#include "pgms/LKP/list_frame.hpp"

namespace erp::lkp {

class LKPR0105 : public ListReader<LKPR0105, 18, 8, 1386, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 3;
    static constexpr std::size_t kRowWidth = 63;
    static constexpr std::size_t kStoredWidth = 63;

    void start(Reading&) {}

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANTOP_NAT_OPER,ANTOP_DESCRICAO FROM GRLANTOP ";
        if (!all_blank(r.p(2).str())) {
            sql << "WHERE ANTOP_NAT_OPER ";
            filter_comparison(sql, r.p(2).str()) << " ";
        }
        sql << "ORDER BY ANTOP_NAT_OPER";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow(g).text(row_(1), 8).text(row_(2), 55);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(63); }

    static constexpr Operation<LKPR0105> operations[] = {
        {"INICIALIZA", &LKPR0105::start},
        {"CARREGA-GRUPO", &LKPR0105::page_request},
        {"MONTA-GRUPO", &LKPR0105::page_request}};

private:
    Row row_{text(8), text(55)};
};

ERP_REGISTER_PROGRAM(LKPR0105, ERP_LKP_PATH("LKPR0105"));

}  // namespace erp::lkp
