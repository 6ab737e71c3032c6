// The import data report PURI0003 and the fiscal classification list
// GENI0002 on SQLite. PURI0003: 20,000 import installments (1,000 orders of
// four lines of five installments), each with its guide and sixteen
// expenses; GENI0002: 10,000 classifications with two observation lines
// each (20,000 rows). Each run, print file included, may cost at most 1.3
// times the bare loop over the same statement.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "routines/GEN/GENI0002.hpp"
#include "routines/PUR/PURI0003.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::pur {
std::string puri0003_statement(std::string_view record, std::string_view company, std::string_view unit);
}
namespace erp::gen {
std::string geni0002_statement(std::string_view database_type, std::string_view company, std::string_view unit);
}

namespace {

constexpr int kOrders = 1000;
constexpr int kInstallments = kOrders * 4 * 5;
constexpr int kClassifications = 10000;

std::string import_sql() {
    return R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL)
  VALUES ('F', '00001', '012345678000190', '00000000000', 'J', 'FORNECEDOR DE IMPORTACAO LTDA');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'ITEM A', 'PC  ');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 1000) SELECT I FROM C;
CREATE TEMP TABLE L AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 4) SELECT I FROM C;
CREATE TEMP TABLE P AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 5) SELECT I FROM C;
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO) SELECT '01', 'UNID01  ', 'I', SUBSTR('0000000000' || N.I, -10), 'F', '00001', '20260110' FROM N;
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM)
  SELECT '01', 'UNID01  ', 'I', SUBSTR('0000000000' || N.I, -10), '0' || L.I, 'ITEM-A          ' FROM N, L;
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA,
  AOCPC_QNT_ENC) SELECT '01', 'UNID01  ', 'I', SUBSTR('0000000000' || N.I, -10), '0' || L.I, '0' || P.I, 1250.5
  FROM N, L, P;
INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA,
  AOCDI_NUM_GUIA, AOCDI_DATA_VENCIM, AOCDI_DATA_REMESSA, AOCDI_DATA_PERD, AOCDI_DATA_EMB, AOCDI_VALOR_GUIA,
  AOCDI_DESPACHANTE, AOCDI_LOCAL_EMB, AOCDI_LOCAL_ARM, AOCDI_VLR_DESP_01, AOCDI_VLR_DESP_02, AOCDI_VLR_DESP_03,
  AOCDI_VLR_DESP_04, AOCDI_VLR_DESP_05, AOCDI_VLR_DESP_06, AOCDI_VLR_DESP_07, AOCDI_VLR_DESP_08, AOCDI_VLR_DESP_09,
  AOCDI_VLR_DESP_10, AOCDI_VLR_DESP_11, AOCDI_VLR_DESP_12, AOCDI_VLR_DESP_13, AOCDI_VLR_DESP_14, AOCDI_VLR_DESP_15,
  AOCDI_VLR_DESP_16)
  SELECT '01', 'UNID01  ', 'I', SUBSTR('0000000000' || N.I, -10), '0' || L.I, '0' || P.I, 'DI-' || N.I, '20260301',
    '20260201', '00000000', '20260210', 38250.75, 'COMEX', 'HAMBURGO', 'PORTO DE SANTOS', 1850, 420.35, 96.5, 12.1,
    214.5, 1830, 645.9, 1200, 10, 20, 30, 40, 50, 60, 70, 80 FROM N, L, P;
DROP TABLE N;
DROP TABLE L;
DROP TABLE P;
)SQL";
}

std::string classification_sql() {
    return R"SQL(
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 10000) SELECT I FROM C;
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_DATA_ATU,
  ACLFI_IPI, ACLFI_PIS, ACLFI_COFINS, ACLFI_UNIM_MEDIDA, ACLFI_QUADRO_TRIA, ACLFI_COM_SUBT, ACLFI_COM_FCP,
  ACLFI_COD_REDU, ACLFI_COM_DIPI, ACLFI_NBMSH, ACLFI_STATUS, ACLFI_CEST, ACLFI_EX_IPI, ACLFI_COD_GEN, ACLFI_COD_LST,
  ACLFI_IND_APUR)
  SELECT '01', 'UNID01  ', SUBSTR('0000' || N.I, -5) || '.00.00     ', 'CLASSIFICACAO ' || N.I, '20260115', 7.5,
    1.65, 7.6, 'PC  ', '1', 'S', 'N', '02', 'N', '84834010       ', 'S', '0107900', '001', '84', '    ', '0' FROM N;
INSERT INTO GRLACLFO (ACLFO_EMPRESA, ACLFO_UNIDADE, ACLFO_CLASS_FISCAL, ACLFO_LINHA, ACLFO_DESCRICAO)
  SELECT '01', 'UNID01  ', ACLFI_CLASS_FISCAL, '01', 'PRIMEIRA OBSERVACAO DA CLASSIFICACAO' FROM GRLACLFI
  UNION ALL SELECT '01', 'UNID01  ', ACLFI_CLASS_FISCAL, '02', 'SEGUNDA OBSERVACAO' FROM GRLACLFI;
DROP TABLE N;
)SQL";
}

struct ReportsDb : erp::bench::SqliteFile {
    ReportsDb() : SqliteFile("erp-puri0003-bench", import_sql() + classification_sql()) {}

    std::string run(std::string_view dll, std::string_view name, std::size_t width) {
        const std::filesystem::path file = dir / name;
        erp::files::write_parameter_file(file.string(), std::string(width, ' '));
        return run_batch(dll, {"01", "UNID01  ", "BENCH"}, (dir / "print.txt").string(), file.string()).str();
    }
};

ReportsDb& reports_db() {
    static ReportsDb db;
    return db;
}

void BM_PURI0003_ImportData(benchmark::State& state) {
    ReportsDb& db = reports_db();
    static constexpr std::array<int, 39> kWidths = {1,  10, 1,  5,  2,  2,  15, 8,  8,  8,  8,  14, 10,
                                                    20, 20, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
                                                    14, 14, 14, 14, 14, 16, 13, 55, 4,  15, 11, 55, 1};
    const std::string text = erp::pur::puri0003_statement(std::string(129, ' '), "01", "UNID01  ");
    // One untimed turn of each first: the file's pages in the cache for both.
    db.run(erp::routines::PURI0003, "SUPLDIOC", 129);
    db.bare_fetch(text, kWidths);
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(erp::routines::PURI0003, "SUPLDIOC", 129); },
        [&] { return db.bare_fetch(text, kWidths); }, kInstallments, 1.3);
    state.counters["rows_per_second"] = state.iterations() * kInstallments / run_seconds;
    state.SetItemsProcessed(state.iterations() * kInstallments);
}
BENCHMARK(BM_PURI0003_ImportData)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GENI0002_Classifications(benchmark::State& state) {
    ReportsDb& db = reports_db();
    static constexpr std::array<int, 21> kWidths = {15, 40, 8, 6, 6, 6, 4, 1, 1, 1, 2, 1, 15, 1, 7, 3, 2, 4, 1, 2, 55};
    const std::string text = erp::gen::geni0002_statement("SYBASEANY      ", "01", "UNID01  ");
    db.run(erp::routines::GENI0002, "GRLLCLFI", 80);
    db.bare_fetch(text, kWidths);
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(erp::routines::GENI0002, "GRLLCLFI", 80); },
        [&] { return db.bare_fetch(text, kWidths); }, kClassifications * 2, 1.3);
    state.counters["rows_per_second"] = state.iterations() * kClassifications * 2 / run_seconds;
    state.SetItemsProcessed(state.iterations() * kClassifications * 2);
}
BENCHMARK(BM_GENI0002_Classifications)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
