// LKPR0027 items of a commodity code, for the window LKPW0027. The planning
// figures the full reader shows for each item are not kept in this
// installation: the reader lists the items of the company and unit whose
// register entry (ENGAITCD) carries the commodity code, in item-code order,
// each as its item block (code, description, unit of measure, origin code)
// with the five quantity columns blank. "INICIALIZA" accepts every code; the
// text, the code and the ten choices are taken and select nothing.
#include "pgms/LKP/list_frame.hpp"
#include "routines/LKP/LKPR0027.hpp"

namespace erp::lkp {

class LKPR0027 : public ListReader<LKPR0027, 18, 10, 80, 15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3212, 9, 9, 9, 15> {
public:
    static constexpr std::size_t kGroupParam = 15;
    static constexpr std::size_t kRowWidth = 146;
    static constexpr std::size_t kStoredWidth = 76;

    void start(Reading&) {}

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITCD_COD_ITEM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA FROM ENGAITCD,ENGAITDT "
               "WHERE AITDT_EMPRESA = ";
        sql.text(r.company().str()) << " AND AITDT_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AITDT_COD_ITEM = AITCD_COD_ITEM AND AITCD_COMMC_CODE = ";
        // The order of the unit's item key (the same code, joined): the rows
        // come in it without a sort, so a load that stops at the list's
        // limit reads no further.
        sql.text(r.p(2).str()) << " ORDER BY AITDT_COD_ITEM";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow(g).text(row_(1), 16).text(row_(2), 55).text(row_(3), 4).text(row_(4), 1).blanks(70);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(146); }

    static constexpr Operation<LKPR0027> operations[] = {
        {"INICIALIZA", &LKPR0027::start},
        {"CARREGA-GRUPO", &LKPR0027::page_request},
        {"MONTA-GRUPO", &LKPR0027::page_request}};

private:
    Row row_{text(16), text(55), text(4), text(1)};
};

ERP_REGISTER_PROGRAM(LKPR0027, routines::LKPR0027);

}  // namespace erp::lkp
