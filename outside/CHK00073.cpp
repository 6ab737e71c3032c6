// CHK00073 billing data of an item: (1) function code; (2) item code text
// 16; then 27 outputs: (3) species text 4, (4) packaging digits 4, (5) group
// text 1, (6) discount percent, (7) commission percent, (8) ICMS rate, (9),
// (10) two further ICMS rates (digits 2.2 each), (11) text 1, (12) date of
// the last change digits 8, (13)-(22) ten account codes text 11, (23)
// origin code text 1, (24) sale type text 2, (25) kind text 1, (26) topic
// text 3, (27)-(29) three quantities digits 8.3; (30) RESULT-CODE; then
// company, unit, database type and the two handles.
// Function "3" (the returns' check) answers "00000" when the item is
// registered in ENGAITCD and message 5 "Código de Item não cadastrado" when
// it is not (or when the database refused the read); the outputs stay as
// they were, since no caller reads them.
// Function "1" (the invoice lines screen's item event) fills the outputs
// from the item's sales data of the company and unit (VNDAVITM; an item
// without sales data has blank texts and zero numbers) and answers "00000"
// when the item is registered in ENGAITCD; message 5 when it is not, 1599
// "Falha na Leitura do Registro selecionado" when the database refused the
// read or a rate is not a number, both with the outputs untouched.
// Function "2" (the accounting postings) fills only the ten accounts from
// the item's sales data of the company and unit (VNDAVITM) and answers
// "00000"; message 3 "Registro não cadastrado" when the item has none
// there, 1599 when the database refused the read, both with the accounts
// untouched.
// Another function code changes nothing.
#include <array>
#include <string>

#include "messages/0000.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

namespace chk00073_local {
namespace {
}  // namespace

class CHK00073 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 4, 4, 1, 4, 4, 4, 4, 4, 1, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 1, 2, 1, 3, 11, 11,
                      11, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] == '1') return sales_data(args);
        if (args[0].data[0] == '2') return sales_accounts(args);
        if (args[0].data[0] != '3') return 0;
        char item[16];
        db::SqlBuilder sql;
        sql << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        sql.text(args[1].str());
        const bool found = read_row(context(args[32], args[33], args[34]), sql.str(), {db::text(item)}) == Read::Row;
        set_result(args[29], found ? 0 : messages::kItemNotFound);
        return 0;
    }

private:
    static int sales_accounts(Args a) {
        std::array<std::string, 10> out;
        for (auto& o : out) o.assign(11, ' ');
        auto text = [&](std::size_t i) { return db::Column{{out[i].data(), out[i].size()}, db::Kind::Text}; };
        db::SqlBuilder sql;
        sql << "SELECT AVITM_CNT_CONTABIL,AVITM_CNT_RECEITA,AVITM_CNT_DEVOLVE,AVITM_CNT_DESP_IPI,AVITM_CNT_DESP_ICM,"
               "AVITM_CNT_DESP_DIF,AVITM_CNT_DESP_ISS,AVITM_CNT_DESP_PIS,AVITM_CNT_DESP_COF,AVITM_CNT_DESP_SUB "
               "FROM VNDAVITM WHERE AVITM_EMPRESA = ";
        sql.text(a[30].str()) << " AND AVITM_UNIDADE = ";
        sql.text(a[31].str()) << " AND AVITM_COD_ITEM = ";
        sql.text(a[1].str());
        const Read r = read_row(context(a[32], a[33], a[34]), sql,
                                {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8),
                                 text(9)});
        if (r != Read::Row) {
            set_result(a[29], r == Read::Failed ? messages::kReadFailed : messages::kRecordNotFound);
            return 0;
        }
        for (std::size_t i = 0; i < 10; ++i) put(a[12 + i], out[i]);
        set_result(a[29], 0);
        return 0;
    }

    static int sales_data(Args a) {
        // The outputs are read into copies, so that a refusal leaves the
        // caller's fields as they were.
        std::array<std::string, 26> out;
        for (std::size_t i = 2; i < 26; ++i) out[i].assign(a[i].size, ' ');
        auto text = [&](std::size_t i) { return db::Column{{out[i].data(), out[i].size()}, db::Kind::Text}; };
        char item[16];
        std::array<NumberText, 5> rate;
        db::SqlBuilder sql;
        sql << "SELECT AITCD_COD_ITEM,AVITM_ESPECIE,AVITM_EMBALAGEM,AVITM_GRUPO,AVITM_PERC_DESC,AVITM_PERC_COMI,"
               "AVITM_PERC_ICMS,AVITM_TAXA_ICMS_RE,AVITM_TAXA_ICMS_CP,AVITM_RECO_ESP_ICM,AVITM_ULT_ATUALIZA,"
               "AVITM_CNT_CONTABIL,AVITM_CNT_RECEITA,AVITM_CNT_DEVOLVE,AVITM_CNT_DESP_IPI,AVITM_CNT_DESP_ICM,"
               "AVITM_CNT_DESP_DIF,AVITM_CNT_DESP_ISS,AVITM_CNT_DESP_PIS,AVITM_CNT_DESP_COF,AVITM_CNT_DESP_SUB,"
               "AVITM_COD_ORIG,AVITM_COD_VENDA,AVITM_TIPO,AVITM_TOPICO FROM ENGAITCD LEFT OUTER JOIN VNDAVITM ON "
               "AVITM_EMPRESA = ";
        sql.text(a[30].str()) << " AND AVITM_UNIDADE = ";
        sql.text(a[31].str()) << " AND AVITM_COD_ITEM = AITCD_COD_ITEM WHERE AITCD_COD_ITEM = ";
        sql.text(a[1].str());
        const Read r = read_row(
            context(a[32], a[33], a[34]), sql.str(),
            {db::text(item), text(2), {{out[3].data(), 4}, db::Kind::Digits}, text(4), db::text(rate[0].text),
             db::text(rate[1].text), db::text(rate[2].text), db::text(rate[3].text), db::text(rate[4].text), text(10),
             {{out[11].data(), 8}, db::Kind::Digits}, text(12), text(13), text(14), text(15), text(16), text(17),
             text(18), text(19), text(20), text(21), text(22), text(23), text(24), text(25)});
        if (r != Read::Row) {
            set_result(a[29], r == Read::Failed ? messages::kReadFailed : messages::kItemNotFound);
            return 0;
        }
        for (std::size_t i = 0; i < rate.size(); ++i)
            if (!store_number(rate[i], ArgView{out[5 + i].data(), 4}, 2, 2)) {
                set_result(a[29], messages::kReadFailed);
                return 0;
            }
        for (std::size_t i = 2; i < 26; ++i) put(a[i], out[i]);
        for (std::size_t i : {26, 27, 28}) std::fill_n(a[i].data, a[i].size, '0');
        set_result(a[29], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00073, routines::CHK00073);

}  // namespace chk00073_local
}  // namespace erp::outside
