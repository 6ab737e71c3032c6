// LKPR0018 activities of the company and unit, in code order, narrowed by
// status, the two booking flags and a description pattern, with the flags
// in words.
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/list_statements.hpp"
#include "routines/LKP/LKPR0018.hpp"

namespace erp::lkp {

class LKPR0018 : public ListReader<LKPR0018, 18, 1, 1, 1, 80, 3146, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 6;
    static constexpr std::size_t kRowWidth = 143;
    static constexpr std::size_t kStoredWidth = 110;

    void start(Reading&) {}

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AATIV_CODIGO,AATIV_DESCRICAO,AATIV_STATUS,AATIV_OP,AATIV_ITEM,"
               "AATIV_ABREVIADA,AATIV_CONTAB,AATIV_TIPO_PARADA,AATIV_PARADA,AATIV_ULT_ATIV_AP "
               "FROM GRLAATIV WHERE AATIV_EMPRESA = ";
        sql.text(r.company().str()) << " AND AATIV_UNIDADE = ";
        sql.text(r.unit().str()) << " ";
        switch (r.p(2).data[0]) {
            case 'P': sql << " AND AATIV_STATUS = 'P' "; break;
            case 'I': sql << " AND AATIV_STATUS = 'I' "; break;
            default: break;
        }
        switch (r.p(3).data[0]) {
            case 'S': sql << " AND AATIV_ITEM = 'S' "; break;
            case 'N': sql << " AND AATIV_ITEM = 'N' "; break;
            default: break;
        }
        switch (r.p(4).data[0]) {
            case 'S': sql << " AND AATIV_OP = 'S' "; break;
            case 'N': sql << " AND AATIV_OP = 'N' "; break;
            default: break;
        }
        if (!all_blank(r.p(5).str())) {
            sql << " AND AATIV_DESCRICAO ";
            filter_comparison(sql, r.p(5).str()) << " ";
        }
        sql << "ORDER BY AATIV_CODIGO";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        auto yes = [](std::string_view flag) { return flag == "S" ? "SIM" : "NAO"; };
        const std::string_view status = row_(3), stop_type = row_(8);
        GroupRow(g)
            .text(row_(1), 3).text(row_(2), 80).text(status, 1)
            .text(status == "P" ? "PRODUTIVA" : status == "I" ? "IMPRODUTIVA" : "", 11)
            .text(row_(4), 1).text(yes(row_(4)), 3).text(row_(5), 1).text(yes(row_(5)), 3)
            .text(row_(6), 17).text(row_(10), 1).text(yes(row_(10)), 3)
            .text(row_(7), 1).text(yes(row_(7)), 3).text(stop_type, 1)
            .text(stop_type == "P" ? "PROGRAMADA" : stop_type == "I" ? "IMPREVISTA" : "", 10)
            .text(row_(9), 3).text("X");
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(143); }

    static constexpr Operation<LKPR0018> operations[] = {
        {"INICIALIZA", &LKPR0018::start},
        {"CARREGA-GRUPO", &LKPR0018::page_request},
        {"MONTA-GRUPO", &LKPR0018::page_request}};

private:
    Row row_{text(3), text(80), text(1), text(1), text(1),
             text(17), text(1), text(1), text(3), text(1)};
};

db::SqlBuilder statements::lkpr0018_list(Reading& r) { return LKPR0018().list_statement(r); }

ERP_REGISTER_PROGRAM(LKPR0018, routines::LKPR0018);

}  // namespace erp::lkp
