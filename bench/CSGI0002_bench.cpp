// CSGI0002, the disbursement forecast, on SQLite: 50,000 open parcels
// (2,500 orders of four lines of five parcels; every other order on a
// 30/60/90 term, the others paid at once; the fourth line of each order in
// dollars), the whole run (terms, rates, ICMS rates, due dates, the work
// file by year and the grid print) against a bare ODBC loop over the same
// statement on the same file. The run may cost at most 2 times the loop.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/CSG/CSGI0002.hpp"
#include "routines/CSG/CSGI0002.hpp"
#include "runtime/files/line_file.hpp"

namespace {

constexpr int kOrders = 2500;
constexpr int kParcels = kOrders * 4 * 5;

std::string parcels_sql() {
    return R"SQL(
INSERT INTO CSTAEVDE (AEVDE_SEQUENCIA, AEVDE_CODIGO, AEVDE_NOME) VALUES
  ('001', '01', 'MATERIA PRIMA'), ('002', '02', 'SERVICOS'), ('003', '03', 'EMBALAGENS'), ('004', '99', 'OUTROS');
INSERT INTO GRLACOMC (ACOMC_COD_COMC, ACOMC_DESCR_COMC, ACOMC_DESEMB_COMC) VALUES
  ('C1        ', 'ACOS', '01'), ('C2        ', 'SERVICOS', '02'), ('C3        ', 'EMBALAGENS', '03'),
  ('C4        ', 'DIVERSOS', 'ZZ');
CREATE TEMP TABLE L AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 4) SELECT I FROM C;
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_COMMC_CODE)
  SELECT 'ITEM-' || L.I || '          ', 'ITEM ' || L.I, 'C' || L.I || '        ' FROM L;
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_COD_ORIG)
  SELECT '01', 'MATRIZ  ', 'ITEM-' || L.I || '          ', '0' FROM L;
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00001', 'ACOS SUL', 'SP');
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'SP', 'DEZOITO', 18);
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA) VALUES ('USD  ', '20260301', 5.4321);
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('AV', 'A VISTA', '1'), ('3X', '30/60/90', '1');
INSERT INTO GRLAPZPX (APZPX_PRAZO_PAG, APZPX_DESCRICAO, APZPX_QTD_PARC, APZPX_DIAS_01, APZPX_DIAS_02, APZPX_DIAS_03, APZPX_DIAS_04, APZPX_DIAS_05, APZPX_DIAS_06) VALUES
  ('AV', 'A VISTA', '00', '010', '000', '000', '000', '000', '000'),
  ('3X', '30/60/90 DIAS', '03', '030', '060', '090', '000', '000', '000');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 2500) SELECT I FROM C;
CREATE TEMP TABLE P AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 5) SELECT I FROM C;
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG)
  SELECT '01', 'MATRIZ  ', 'N', printf('%010d', N.I), 'F', '00001', '00000000', CASE N.I % 2 WHEN 0 THEN 'AV' ELSE '3X' END FROM N;
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_IPI)
  SELECT '01', 'MATRIZ  ', 'N', printf('%010d', N.I), '0' || L.I, 'ITEM-' || L.I || '          ', 'ESTOQUE        ', 1,
    CASE L.I WHEN 4 THEN 'USD  ' ELSE 'REAL ' END, 12.34 + L.I, 0.5, 0, 5 FROM N, L;
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_QNT_ENC, AOCPC_QNT_ACEITA)
  SELECT '01', 'MATRIZ  ', 'N', printf('%010d', N.I), '0' || L.I, '0' || P.I, '20260301',
    printf('%04d%02d%02d', 2026 + (N.I + P.I) % 2, 1 + (N.I * 7 + P.I) % 12, 1 + N.I % 28), 100 + P.I, P.I FROM N, L, P;
DROP TABLE N;
DROP TABLE L;
DROP TABLE P;
)SQL";
}

erp::csg::DisbursementParameters parameters() {
    erp::csg::DisbursementParameters p;
    p.heading.set("BENCH");
    p.currency.set("REAL ");
    p.icms_state.set("SP");
    return p;
}

struct ForecastDb : erp::bench::SqliteFile {
    ForecastDb() : SqliteFile("erp-csgi0002-bench", parcels_sql()) {}

    std::string run() {
        const std::filesystem::path file = dir / "CSTLDESE";
        const erp::csg::DisbursementParameters p = parameters();
        erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&p), sizeof p));
        return run_batch(erp::routines::CSGI0002, {"01", "MATRIZ  ", "BENCH"}, (dir / "CSTRDES2").string(),
                         file.string())
            .str();
    }
};

void BM_CSGI0002_Forecast(benchmark::State& state) {
    static ForecastDb db;
    static constexpr std::array<int, 17> kWidths = {1, 10, 2, 17, 5, 14, 14, 14, 6, 2, 8, 8, 13, 13, 2, 2, 1};
    erp::Text<2> company("01");
    erp::Text<8> unit("MATRIZ  ");
    const std::string text = erp::csg::disbursement_statement(parameters(), company.bytes(), unit.bytes()).str();
    // One untimed turn of each first: the file's pages in the cache for both.
    db.run();
    db.bare_fetch(text, kWidths);
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.bare_fetch(text, kWidths); }, kParcels, 2.0);
    state.counters["rows_per_second"] = state.iterations() * kParcels / run_seconds;
    state.SetItemsProcessed(state.iterations() * kParcels);
}
BENCHMARK(BM_CSGI0002_Forecast)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
