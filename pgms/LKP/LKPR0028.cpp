// LKPR0028 machine qualifications: the resource's abbreviation
// ("INICIALIZA", 159 when the resource is not registered) and the list of
// its qualifications with their descriptions, in code order.
#include "messages/0100.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0028.hpp"

namespace erp::lkp {

class LKPR0028 : public ListReader<LKPR0028, 18, 15, 20, 2002, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 4;
    static constexpr std::size_t kRowWidth = 91;
    static constexpr std::size_t kStoredWidth = 90;

    void start(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ABREV_RECURSO FROM GRLAMAQN WHERE EMPRESA = ";
        sql.text(r.company().str()) << " AND UNIDADE = ";
        sql.text(r.unit().str()) << " AND RECURSO = ";
        sql.text(r.p(2).str());
        Row row{text(20, 3)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kResourceNotFound);
        r.deliver(row);
    }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AMAQL_QUALIFICACAO,AMAQL_DATA_REV,AQUAL_DESCRICAO FROM CPRAMAQL,GRLAQUAL "
               "WHERE AMAQL_EMPRESA = ";
        sql.text(r.company().str()) << " AND AMAQL_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AMAQL_RECURSO = ";
        sql.text(r.p(2).str())
            << " AND AQUAL_CODIGO = AMAQL_QUALIFICACAO ORDER BY AMAQL_QUALIFICACAO";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow(g).text(row_(1), 2).date(row_(2)).text(row_(3), 80).text("X");
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(2).zeros(8).blanks(81); }

    static constexpr Operation<LKPR0028> operations[] = {
        {"INICIALIZA", &LKPR0028::start},
        {"CARREGA-GRUPO", &LKPR0028::page_request},
        {"MONTA-GRUPO", &LKPR0028::page_request}};

private:
    Row row_{text(2), date(), text(80)};
};

ERP_REGISTER_PROGRAM(LKPR0028, routines::LKPR0028);

}  // namespace erp::lkp
