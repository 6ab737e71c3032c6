// LKPR0020 item sales data: the item's identity ("INICIALIZA"), then its
// billing data and its sales data for the session's company and unit
// ("CARREGA-DADOS").
#include "messages/0000.hpp"
#include "messages/1000.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "routines/LKP/LKPR0020.hpp"

namespace erp::lkp {

class LKPR0020 : public Reader<LKPR0020, 18, 16, 55, 1, 2, 4, 10, 4, 20, 16, 16, 55, 1, 1, 13, 12,
                               12, 4, 1, 11, 11, 4, 4, 4, 4, 4, 1, 8, 11, 11, 11, 11, 11, 11, 11,
                               11, 11, 11, 1, 2, 4> {
public:
    void item(Reading& r) {
        if (!read_item(r)) r.set_result(messages::kItemNotFound);
    }

    void load(Reading& r) {
        if (!billing_data(r)) return r.set_result(messages::kItemWithoutBillingData);
        sales_data(r);
    }

    static constexpr Operation<LKPR0020> operations[] = {{"INICIALIZA", &LKPR0020::item},
                                                         {"CARREGA-DADOS", &LKPR0020::load}};

private:
    static bool billing_data(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ADFIT_FAM_VENDA,ADFIT_COD_EXTERNO,ADFIT_COD_BARRAS,ADFIT_DESCRICAO,"
               "ADFIT_RASTRO_NFE,ADFIT_DET_ESP,ADFIT_COD_ANVISA,ADFIT_VALOR_PMC,ADFIT_VALOR_PMV,"
               "ADFIT_PESO_LIQUIDO,ADFIT_PESO_BRUTO FROM VNDADFIT WHERE ADFIT_COD_ITEM = ";
        sql.text(r.p(2).str());

        // Fetched texts come back blank-padded, never with a terminator.
        Row row{text(10, 7),  text(16, 10),     text(16, 11),     text(55, 12),
                text(1),      text(1),          text(13, 15),     number(14, 16),
                number(14, 17), number(13, 20, 3), number(13, 21, 3)};
        if (!r.read_one(sql, row)) return false;
        r.deliver(row);
        r.p(13).data[0] = flag_digit(row(5), 'S');
        r.p(14).data[0] = flag_digit(row(6), 'K');
        return true;
    }

    // No sales-data row (or no species for it) leaves the sales items as
    // the caller passed them, without a message.
    static void sales_data(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AVITM_ESPECIE,AVITM_EMBALAGEM,AVITM_GRUPO,AVITM_PERC_DESC,AVITM_PERC_COMI,"
               "AVITM_PERC_ICMS,AVITM_TAXA_ICMS_RE,AVITM_TAXA_ICMS_CP,AVITM_RECO_ESP_ICM,"
               "AVITM_ULT_ATUALIZA,AVITM_CNT_CONTABIL,AVITM_CNT_RECEITA,AVITM_CNT_DEVOLVE,"
               "AVITM_CNT_DESP_IPI,AVITM_CNT_DESP_ICM,AVITM_CNT_DESP_DIF,AVITM_CNT_DESP_ISS,"
               "AVITM_CNT_DESP_PIS,AVITM_CNT_DESP_COF,AVITM_CNT_DESP_SUB,AVITM_COD_ORIG,"
               "AVITM_COD_VENDA,AVITM_TIPO,AVITM_TOPICO,AESVO_ABREVIADA FROM VNDAVITM,GRLAESVO "
               "WHERE AVITM_EMPRESA = ";
        sql.text(r.company().str()) << " AND AVITM_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AVITM_COD_ITEM = ";
        sql.text(r.p(2).str()) << " AND AESVO_ESPECIE = AVITM_ESPECIE";

        const Column type_and_topic = {1, db::Kind::Text, Move::copy, 41, 0, 0, 1};
        const Column topic = {3, db::Kind::Text, Move::copy, 41, 0, 1, 3};
        Row row{text(4, 8),   code(4, 18),  text(1, 19),  number(6, 22), number(6, 23),
                number(6, 24), number(6, 25), number(6, 26), text(1),      date(28),
                text(11, 29), text(11, 30), text(11, 31), text(11, 32), text(11, 33),
                text(11, 34), text(11, 35), text(11, 36), text(11, 37), text(11, 38),
                text(1, 39),  text(2, 40),  type_and_topic, topic,      text(20, 9)};
        if (!r.read_one(sql, row)) return;
        r.deliver(row);
        r.p(27).data[0] = flag_digit(row(9), 'S');
    }
};

ERP_REGISTER_PROGRAM(LKPR0020, routines::LKPR0020);

}  // namespace erp::lkp
