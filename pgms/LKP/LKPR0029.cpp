// LKPR0029 item sales accounts: the item and its own ten sales accounts
// ("INICIALIZA": 5 when the item is not registered, 1027 when it has no
// sales data) and the list of its accounts per fiscal operation code, in
// code order.
#include "messages/0000.hpp"
#include "messages/1000.hpp"
#include "pgms/LKP/list_frame.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0029.hpp"

namespace erp::lkp {

namespace {
constexpr Column account(std::size_t param = 0) { return text(11, param); }
}  // namespace

class LKPR0029 : public ListReader<LKPR0029, 18, 16, 55, 1, 2, 4, 8, 11, 11, 11, 11, 11, 11,
                                   11, 11, 11, 11, 3894, 9, 9, 9> {
public:
    static constexpr std::size_t kGroupParam = 18;
    static constexpr std::size_t kRowWidth = 177;
    static constexpr std::size_t kStoredWidth = 177;

    void start(Reading& r) {
        if (!read_item(r)) return r.set_result(messages::kItemNotFound);
        auto sql = Reading::statement();
        sql << "SELECT AVITM_ULT_ATUALIZA,AVITM_CNT_CONTABIL,AVITM_CNT_RECEITA,AVITM_CNT_DEVOLVE,"
               "AVITM_CNT_DESP_IPI,AVITM_CNT_DESP_ICM,AVITM_CNT_DESP_DIF,AVITM_CNT_DESP_ISS,"
               "AVITM_CNT_DESP_PIS,AVITM_CNT_DESP_COF,AVITM_CNT_DESP_SUB FROM VNDAVITM "
               "WHERE AVITM_EMPRESA = ";
        sql.text(r.company().str()) << " AND AVITM_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AVITM_COD_ITEM = ";
        sql.text(r.p(2).str());
        Row row{date(7),     account(8),  account(9),  account(10), account(11), account(12),
                account(13), account(14), account(15), account(16), account(17)};
        if (!r.read_one(sql, row))
            return r.set_result(messages::kItemWithoutBillingData);
        r.deliver(row);
    }

    db::SqlBuilder list_statement(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITCE_COD_FISCAL,AITCE_ULT_ATUALIZA,AITCE_CNT_CONTABIL,AITCE_CNT_RECEITA,"
               "AITCE_CNT_DEVOLVE,AITCE_CNT_DESP_IPI,AITCE_CNT_DESP_ICM,AITCE_CNT_DESP_DIF,"
               "AITCE_CNT_DESP_ISS,AITCE_CNT_DESP_PIS,AITCE_CNT_DESP_COF,AITCE_CNT_DESP_SUB,"
               "ACOFI_DESC_RED FROM VNDAITCE,GRLACOFI WHERE AITCE_EMPRESA = ";
        sql.text(r.company().str()) << " AND AITCE_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AITCE_COD_ITEM = ";
        sql.text(r.p(2).str())
            << " AND ACOFI_EMPRESA = AITCE_EMPRESA AND ACOFI_UNIDADE = AITCE_UNIDADE "
               "AND ACOFI_CODIGO = AITCE_COD_FISCAL ORDER BY AITCE_COD_FISCAL";
        return sql;
    }

    Row& fetch_row() { return row_; }

    void move_row_to_group(Reading&, std::string_view, std::span<char> g) {
        GroupRow out(g);
        out.text(row_(1), 4).text(row_(13), 55).date(row_(2));
        for (std::size_t a = 3; a <= 12; ++a) out.text(row_(a), 11);
    }
    void empty_group_row(std::span<char> g) { GroupRow(g).blanks(59).zeros(8).blanks(110); }

    static constexpr Operation<LKPR0029> operations[] = {
        {"INICIALIZA", &LKPR0029::start},
        {"CARREGA-GRUPO", &LKPR0029::page_request},
        {"MONTA-GRUPO", &LKPR0029::page_request}};

private:
    Row row_{text(4),   date(),    account(), account(), account(), account(), account(),
             account(), account(), account(), account(), account(), text(55)};
};

ERP_REGISTER_PROGRAM(LKPR0029, routines::LKPR0029);

}  // namespace erp::lkp
