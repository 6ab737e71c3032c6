// The purchase requisition check print PURI0011 on SQLite: 2,000
// requisitions of three installments each (6,000 rows of its statement),
// every requisition with its block readers' calls and its pages. Against
// it, the bare loop of the same statement and of the reads each
// requisition makes (description, quality requirements, observations,
// references, the latest quotations and the supplier's telephone, the last
// purchase, three report rates and the attachments): the whole run may cost
// at most 1.5 times that loop.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/CHK/quotation_statement.hpp"
#include "routines/PUR/PURI0011.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::pur {
std::string requisition_check_statement(bool whole_pieces, std::string_view record, std::string_view company,
                                        std::string_view unit);
}

namespace {

constexpr int kRequisitions = 2000;
constexpr int kRows = kRequisitions * 3;

const char* const kScript = R"SQL(
INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA) VALUES ('01', 'ALMOXARIFADO');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('MANUTENCAO     ', 'A');
INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('AT', 'N');
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('30', '30 DIAS', '1');
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA) VALUES ('USD  ', '20250101', 5.2500),
  ('EUR  ', '20250101', 6.1000);
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_FONE_CONT1, AEMPR_NOME_CONT1)
  VALUES ('F', '00001', 'FORNECEDOR', 'AT', '(11) 4004-1010', 'CONTATO');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'ITEM A', 'PC  ');
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('ITEM-A          ', '01', '001', 'DESCRICAO DO ITEM A'), ('ITEM-A          ', '01', '002', 'SEGUNDA LINHA');
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES ('ITEM-A          ', '001', '01ACERTIFICADO');
INSERT INTO SUPAIREF (AIREF_EMPRESA, AIREF_UNIDADE, AIREF_COD_ITEM, AIREF_SEQ, AIREF_CODIGO, AIREF_TEXTO,
  AIREF_NUMERO) VALUES ('01', 'UNID01  ', 'ITEM-A          ', '01', 'FB', 'REFERENCIA DO FABRICANTE', '001');
INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, AITFR_DT_ULT_COTA,
  AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, AITFR_COND_PAG, AITFR_ITEM_FORN)
  VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00001', '20250105', '010', 10, 100.00, '00000', '30', 'F-A');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO, AOCCD_PRAZO_PAG) VALUES ('01', 'UNID01  ', 'N', '0000000001', 'F', '00001', '20250105', '30');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_MOEDA,
  AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE)
  VALUES ('01', 'UNID01  ', 'N', '0000000001', '01', 'ITEM-A          ', '00000', 10.00, 0, 0, '20250105');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA,
  AOCPC_DATA_CAD, AOCPC_DATA_CONT) VALUES ('01', 'UNID01  ', 'N', '0000000001', '01', '01', '20250105', '20250106');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 2000) SELECT I FROM C;
INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_REVISAO, ARCCD_COD_ITEM, ARCCD_REV_DESC,
  ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, ARCCD_COMPRADOR, ARCCD_DATA_IMP)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || N.I, -10), '00', 'ITEM-A          ', '01', '20250110', '20250111',
    'MANUTENCAO     ', '01', 'PC  ', '01', '00000000' FROM N;
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ,
  ARCPC_QNT_ATENDIDA, ARCPC_COD_PROJETO)
  SELECT '01', 'UNID01  ', ARCCD_RC, '01', '20250215', 100, 0, 'PROJETO-1' FROM SUPARCCD
  UNION ALL SELECT '01', 'UNID01  ', ARCCD_RC, '02', '20250315', 50.5, 0, '' FROM SUPARCCD
  UNION ALL SELECT '01', 'UNID01  ', ARCCD_RC, '03', '20250415', 25, 0, '' FROM SUPARCCD;
INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO)
  SELECT '01', 'UNID01  ', ARCCD_RC, '01', 'OBSERVACAO DA REQUISICAO' FROM SUPARCCD;
INSERT INTO SUPARCAN (ARCAN_EMPRESA, ARCAN_UNIDADE, ARCAN_RC, ARCAN_SEQ, ARCAN_ARQUIVO, ARCAN_DESCRICAO)
  SELECT '01', 'UNID01  ', ARCCD_RC, '001', 'anexos/desenho.pdf', 'DESENHO' FROM SUPARCCD;
DROP TABLE N;
)SQL";

// The last purchase of an item (CHK00156 function "1").
std::string last_purchase_sql() {
    return "SELECT AOCIT_DATA_BASE,AOCIT_VALOR_UNI,AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_DATA_CAD,"
           "MAX(AOCPC_DATA_CONT),AOCCD_TIPO_OC,AOCCD_OC,AOCCD_DATA_EMISSAO,AOCCD_TIPO_FORN,AOCCD_FORN,AOCCD_PRAZO_PAG,"
           "AEMPR_NOME_ABREV,AEMPR_STATUS,APZPG_DESC_ABREV FROM SUPAOCIT,SUPAOCPC,SUPAOCCD,SUPAEMPR,GRLAPZPG WHERE "
           "AOCIT_EMPRESA = '01' AND AOCIT_UNIDADE = 'UNID01  ' AND AOCIT_ITEM = 'ITEM-A          ' AND "
           "AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = AOCIT_TIPO_OC AND "
           "AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC AND AOCCD_EMPRESA = AOCPC_EMPRESA AND "
           "AOCCD_UNIDADE = AOCPC_UNIDADE AND AOCCD_TIPO_OC = AOCPC_TIPO_OC AND AOCCD_OC = AOCPC_OC AND "
           "AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN AND APZPG_PRAZO_PAG = AOCCD_PRAZO_PAG GROUP BY "
           "AOCIT_DATA_BASE,AOCIT_VALOR_UNI,AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_DATA_CAD,AOCCD_TIPO_OC,"
           "AOCCD_OC,AOCCD_DATA_EMISSAO,AOCCD_TIPO_FORN,AOCCD_FORN,AOCCD_PRAZO_PAG,AEMPR_NOME_ABREV,AEMPR_STATUS,"
           "APZPG_DESC_ABREV ORDER BY 6 DESC, 10 DESC,9 DESC";
}

struct RequisitionsDb : erp::bench::SqliteFile {
    RequisitionsDb() : SqliteFile("erp-puri0011-bench", kScript) {}

    // No range: every requisition; report currencies USD, EUR and one
    // without a rate.
    static std::string record() {
        std::string rec(208, ' ');
        rec += "USD  EUR  JPY   ";
        return rec;
    }

    std::string run() {
        const std::filesystem::path file = dir / "SUPLRCIM";
        erp::files::write_parameter_file(file.string(), record());
        return run_batch(erp::routines::PURI0011, {"01", "UNID01  ", "BENCH"}, (dir / "SUPRRCIM").string(),
                         file.string())
            .str();
    }

    // The statement's rows, and per requisition the reads its blocks make.
    std::size_t loop() {
        static constexpr std::array<int, 21> kWidths = {10, 2, 16, 2, 11, 15, 8, 15, 8, 15, 2,
                                                        4,  8, 2,  20, 1, 55, 2, 8, 13, 50};
        const std::size_t rows =
            bare_fetch(erp::pur::requisition_check_statement(false, record(), "01", "UNID01  "), kWidths);
        static constexpr std::array<int, 1> kText = {58};
        static constexpr std::array<int, 3> kReference = {2, 40, 3};
        static constexpr std::array<int, 2> kAttachment = {80, 55};
        static constexpr std::array<int, 2> kContact = {20, 20};
        static constexpr std::array<int, 24> kQuotation = {1,  5,  8,  3,  50, 18, 18, 18, 18, 18, 18, 18,
                                                           18, 18, 18, 18, 18, 5,  2,  20, 2,  2,  20, 1};
        static constexpr std::array<int, 16> kPurchase = {8, 18, 18, 18, 5, 8, 8, 1, 10, 8, 1, 5, 2, 20, 2, 20};
        const std::string quotations =
            erp::chk::latest_quotations_statement("SYBASEANY      ", "01", "UNID01  ", "ITEM-A          ",
                                                  "00000000", 10000)
                .str();
        const std::string purchase = last_purchase_sql();
        for (int n = 1; n <= kRequisitions; ++n) {
            const std::string rc = std::to_string(n);
            const std::string padded = std::string(10 - rc.size(), '0') + rc;
            bare_fetch("SELECT AIDES_TEXTO FROM ENGAIDES WHERE AIDES_COD_ITEM = 'ITEM-A          ' AND "
                       "AIDES_REV_DESC = '01' ORDER BY AIDES_SEQ",
                       kText);
            bare_fetch("SELECT AIQUA_TEXTO FROM ENGAIQUA WHERE AIQUA_COD_ITEM = 'ITEM-A          ' ORDER BY AIQUA_SEQ",
                       kText);
            bare_fetch("SELECT ARCOB_TEXTO FROM SUPARCOB WHERE ARCOB_EMPRESA = '01' AND ARCOB_UNIDADE = 'UNID01  ' "
                       "AND ARCOB_RC = '" + padded + "' ORDER BY ARCOB_SEQ",
                       kText);
            bare_fetch("SELECT AIREF_CODIGO,AIREF_TEXTO,AIREF_NUMERO FROM SUPAIREF WHERE AIREF_EMPRESA = '01' AND "
                       "AIREF_UNIDADE = 'UNID01  ' AND AIREF_COD_ITEM = 'ITEM-A          ' ORDER BY AIREF_SEQ",
                       kReference);
            bare_fetch(quotations, kQuotation);
            bare_fetch("SELECT AEMPR_FONE_CONT1,AEMPR_NOME_CONT1 FROM SUPAEMPR WHERE AEMPR_TIPO = 'F' AND "
                       "AEMPR_CODIGO = '00001'",
                       kContact);
            bare_fetch(purchase, kPurchase);
            for (const char* currency : {"USD  ", "EUR  ", "JPY  "})
                bare_fetch(std::string("SELECT ATXCB_TAXA FROM GRLATXCB WHERE ATXCB_MOEDA = '") + currency +
                               "' AND ATXCB_DATA <= '20250106' ORDER BY ATXCB_DATA DESC",
                           kText);
            bare_fetch("SELECT ARCAN_ARQUIVO,ARCAN_DESCRICAO FROM SUPARCAN WHERE ARCAN_EMPRESA = '01' AND "
                       "ARCAN_UNIDADE = 'UNID01  ' AND ARCAN_RC = '" + padded + "' ORDER BY ARCAN_SEQ",
                       kAttachment);
        }
        return rows;
    }
};

RequisitionsDb& requisitions_db() {
    static RequisitionsDb db;
    return db;
}

void BM_PURI0011_Requisitions(benchmark::State& state) {
    RequisitionsDb& db = requisitions_db();
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.loop(); }, kRows, 1.5);
    state.counters["requisitions_per_second"] = state.iterations() * kRequisitions / run_seconds;
    state.SetItemsProcessed(state.iterations() * kRequisitions);
}
BENCHMARK(BM_PURI0011_Requisitions)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
