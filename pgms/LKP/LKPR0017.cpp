// LKPR0017 fiscal classifications of the company and unit, filtered by code
// and by description, in code order, with the rates and the flags in words.
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/list_statements.hpp"
#include "routines/LKP/LKPR0017.hpp"

namespace erp::lkp {

class LKPR0017 : public ListReader<LKPR0017, 18, 15, 40, 3080, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 4;
    static constexpr std::size_t kRowWidth = 140;
    static constexpr std::size_t kStoredWidth = 135;

    void start(Reading&) {}

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ACLFI_CLASS_FISCAL,ACLFI_DESC_CLASS_F,ACLFI_DATA_ATU,ACLFI_IPI,ACLFI_PIS,"
               "ACLFI_COFINS,ACLFI_CPREV,ACLFI_UNIM_MEDIDA,ACLFI_QUADRO_TRIA,ACLFI_COM_SUBT,"
               "ACLFI_COM_FCP,ACLFI_COD_REDU,ACLFI_COM_DIPI,ACLFI_NBMSH,ACLFI_STATUS,ACLFI_CEST,"
               "ACLFI_EX_IPI,ACLFI_COD_GEN,ACLFI_COD_LST,ACLFI_IND_APUR FROM GRLACLFI "
               "WHERE ACLFI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ACLFI_UNIDADE = ";
        sql.text(r.unit().str()) << " ";
        if (!all_blank(r.p(2).str())) {
            sql << " AND ACLFI_CLASS_FISCAL ";
            filter_comparison(sql, r.p(2).str()) << " ";
        }
        if (!all_blank(r.p(3).str())) {
            sql << " AND ACLFI_DESC_CLASS_F ";
            filter_comparison(sql, r.p(3).str()) << " ";
        }
        sql << "ORDER BY ACLFI_CLASS_FISCAL";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading& r, std::string_view, std::span<char> g) {
        auto yes = [](std::string_view flag) { return flag == "S" ? "SIM" : "NAO"; };
        GroupRow out(g);
        out.text(row_(1), 15).text(row_(2), 40).date(row_(3));
        for (std::size_t rate = 4; rate <= 7; ++rate) out.number(r.number(row_(rate)), 2, 2);
        out.text(row_(8), 4).text("%").text(row_(9), 1).text(row_(16), 7).text(row_(17), 3)
            .text(row_(18), 2).text(row_(19), 4).text(row_(20), 1).text(row_(14), 15)
            .text(row_(10), 1).text(yes(row_(10)), 3).text(row_(11), 1).text(yes(row_(11)), 3)
            .text(row_(12), 2).text(row_(13), 1).text(yes(row_(13)), 3).text(row_(15), 1)
            .text(active_class(row_(15)) ? "ATIVA" : "INATIVA", 7).text("X");
    }
    void empty_group_row(std::span<char> g) {
        GroupRow(g).blanks(55).zeros(24).blanks(6).zeros(7).blanks(3).zeros(6).blanks(39);
    }

    static constexpr Operation<LKPR0017> operations[] = {
        {"INICIALIZA", &LKPR0017::start},
        {"CARREGA-GRUPO", &LKPR0017::page_request},
        {"MONTA-GRUPO", &LKPR0017::page_request}};

private:
    // ACLFI_STATUS "S": the classification is active.
    static bool active_class(std::string_view status) { return status == "S"; }

    Row row_{text(15), text(40), date(),  text(6), text(6),  text(6), text(6),
             text(4),  text(1),  text(1), text(1), text(2),  text(1), text(15),
             text(1),  code(7),  text(3), code(2), code(4),  text(1)};
};

db::SqlBuilder statements::lkpr0017_list(Reading& r) { return LKPR0017().list_statement(r); }

ERP_REGISTER_PROGRAM(LKPR0017, routines::LKPR0017);

}  // namespace erp::lkp
