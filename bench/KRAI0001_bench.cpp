// The site purchase-order form KRAI0001 on SQLite: 200 printed orders of 10
// lines (one installment a line, 2,000 rows of its statement), every order
// with its header routines (order text, delivery place, carrier, addresses)
// and every line with its description reads (item text, line text, quality
// requirements) and the exchange rate. Against it, the bare loop of the
// same statement and of the reads the run makes per order and per line:
// the whole run may cost at most 1.5 times that loop.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "routines/KRA/KRAI0001.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::kra {
std::string krai0001_statement(std::string_view record, std::string_view company, std::string_view unit);
}

namespace {

constexpr int kOrders = 200;
constexpr int kLines = 10;
constexpr int kRows = kOrders * kLines;

std::string orders_sql() {
    return R"SQL(
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE, AINST_SITE_WEB)
  VALUES ('EMPRESA', 'E', '00001', '01', 'UNID01  ', 'www.empresa.com.br');
INSERT INTO SUPAOCCB (AOCCB_EMPRESA, AOCCB_UNIDADE, AOCCB_LINHA, AOCCB_TEXTO) VALUES
  ('01', 'UNID01  ', '01', 'EMPRESA DE TESTE LTDA'), ('01', 'UNID01  ', '02', 'RUA DA FABRICA, 1'),
  ('01', 'UNID01  ', '03', 'CAMPINAS/SP'), ('01', 'UNID01  ', '04', 'CNPJ 00.000.000/0001-00');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_RUA_AV, AEMPR_NRO,
  AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_FONE_CONT1, AEMPR_FAX_CONT1) VALUES
  ('F', '00001', 'FORNECEDOR DE TESTE LTDA', 'FORNECEDOR', 'RUA UM', 10, '', 'CENTRO', 1310100, 'SAO PAULO', 'SP',
   '(11) 1111-1111', '(11) 1111-1112'),
  ('T', '00002', 'TRANSPORTADORA LTDA', 'TRANSPORTE', 'RUA DOIS', 20, '', 'CENTRO', 13000000, 'CAMPINAS', 'SP',
   '(19) 2222-2222', '');
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('30', '30 DIAS', '1');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES ('ESTOQUE', 'A', 'ESTOQUE');
INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA) VALUES ('01', 'ALMOXARIFADO');
INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO, ALOCL_ENDERECO) VALUES ('01', 'MATRIZ', 'RUA DA FABRICA, 1');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'ITEM A', 'PC  ');
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('ITEM-A          ', '01', '001', 'DESCRICAO DO ITEM A'), ('ITEM-A          ', '01', '002', 'SEGUNDA LINHA');
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES ('ITEM-A          ', '001', 'CERTIFICADO');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 200) SELECT I FROM C;
CREATE TEMP TABLE L AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 10) SELECT I FROM C;
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP,
  AOCCD_TRANS, AOCCD_COMPRADOR, AOCCD_REVISAO, AOCCD_OFERTA, AOCCD_DILI)
  SELECT '01', 'UNID01  ', 'S', SUBSTR('0000000000' || N.I, -10), 'F', '00001', '20270105', '30', '01', '01', '01',
    'CIF', '00002', '01', '00', 'OFERTA', '01' FROM N;
INSERT INTO SUPAOCOB (AOCOB_EMPRESA, AOCOB_UNIDADE, AOCOB_TIPO_OC, AOCOB_OC, AOCOB_LINHA_OC, AOCOB_SEQ, AOCOB_TEXTO)
  SELECT '01', 'UNID01  ', 'S', SUBSTR('0000000000' || N.I, -10), '00', '001', 'TEXTO DA ORDEM' FROM N;
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM,
  AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1,
  AOCIT_VALOR_2, AOCIT_DATA_BASE, AOCIT_IPI, AOCIT_REV_DESC, AOCIT_RC, AOCIT_DESTINO)
  SELECT '01', 'UNID01  ', 'S', SUBSTR('0000000000' || N.I, -10), SUBSTR('00' || L.I, -2), 'ITEM-A          ',
    'ESTOQUE', 'PC  ', 1, '00000', 12.5, 0, 0, '20270105', 5, '01', '', '01' FROM N, L;
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA,
  AOCPC_DATA_CONT, AOCPC_QNT_ENC, AOCPC_COD_PROJETO)
  SELECT AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, '01', '20270201', 100, ''
  FROM SUPAOCIT;
DROP TABLE N;
DROP TABLE L;
)SQL";
}

struct OrdersDb : erp::bench::SqliteFile {
    OrdersDb() : SqliteFile("erp-krai0001-bench", orders_sql()) {}

    static std::string record() {
        std::string rec(80, ' ');
        rec += "S";
        rec.resize(125, ' ');
        rec += "R";
        rec.resize(236, ' ');
        return rec;
    }

    std::string run() {
        const std::filesystem::path file = dir / "SUPLOCIM";
        erp::files::write_parameter_file(file.string(), record());
        return run_batch(erp::routines::KRAI0001, {"01", "UNID01  ", "BENCH"}, (dir / "KRAROCIM").string(),
                         file.string())
            .str();
    }

    // The statement's rows, and the reads the run makes per order (order
    // text, delivery place, carrier) and per line (item text, line text,
    // quality requirements).
    std::size_t loop() {
        static constexpr std::array<int, 49> kWidths = {1,  10, 2,  1,  5,  16, 2,  2,  2,  2,  2,  3,  5,
                                                        2,  8,  55, 40, 6,  10, 30, 9,  30, 2,  20, 20, 20,
                                                        20, 2,  16, 2,  10, 15, 2,  4,  17, 5,  14, 14, 14,
                                                        6,  8,  55, 1,  20, 20, 2,  8,  13, 50};
        const std::size_t rows = bare_fetch(erp::kra::krai0001_statement(record(), "01", "UNID01  "), kWidths);
        static constexpr std::array<int, 1> kText = {80};
        static constexpr std::array<int, 8> kPartner = {55, 20, 40, 20, 10, 30, 20, 20};
        for (int n = 1; n <= kOrders; ++n) {
            const std::string order = std::string(10 - std::to_string(n).size(), '0') + std::to_string(n);
            const std::string texts = "SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_EMPRESA = '01' AND AOCOB_UNIDADE = "
                                      "'UNID01  ' AND AOCOB_TIPO_OC = 'S' AND AOCOB_OC = '" +
                                      order + "' AND AOCOB_LINHA_OC = ";
            bare_fetch(texts + "'00' ORDER BY AOCOB_SEQ", kText);
            bare_fetch("SELECT ALOCL_ENDERECO FROM SUPALOCL WHERE ALOCL_CODIGO = '01'", kText);
            bare_fetch("SELECT AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, "
                       "AEMPR_BAIRRO_DIST, AEMPR_FONE_CONT1, AEMPR_FAX_CONT1 FROM SUPAEMPR WHERE AEMPR_TIPO = 'T' "
                       "AND AEMPR_CODIGO = '00002'",
                       kPartner);
            for (int l = 1; l <= kLines; ++l) {
                const std::string line = l < 10 ? "0" + std::to_string(l) : std::to_string(l);
                bare_fetch("SELECT AIDES_TEXTO FROM ENGAIDES WHERE AIDES_COD_ITEM = 'ITEM-A          ' AND "
                           "AIDES_REV_DESC = '01' ORDER BY AIDES_SEQ",
                           kText);
                bare_fetch(texts + "'" + line + "' ORDER BY AOCOB_SEQ", kText);
                bare_fetch("SELECT AIQUA_TEXTO FROM ENGAIQUA WHERE AIQUA_COD_ITEM = 'ITEM-A          ' ORDER BY "
                           "AIQUA_SEQ",
                           kText);
            }
        }
        return rows;
    }
};

OrdersDb& orders_db() {
    static OrdersDb db;
    return db;
}

void BM_KRAI0001_Orders(benchmark::State& state) {
    OrdersDb& db = orders_db();
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.loop(); }, kRows, 1.5);
    state.counters["orders_per_second"] = state.iterations() * kOrders / run_seconds;
    state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_KRAI0001_Orders)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
