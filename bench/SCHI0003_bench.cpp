// SCHI0003, the consumption variance report, on SQLite: 50,000 consumption
// rows (2,500 production orders of one made product, each served its 20
// structure components), the whole run (the product's description, class
// and kind and its structure per order, the summary work file and the
// print) against a bare ODBC loop over the same statement on the same
// file. The run may cost at most 2 times the loop.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/SCH/SCHI0003.hpp"
#include "routines/SCH/SCHI0003.hpp"
#include "runtime/files/line_file.hpp"

namespace {

constexpr int kOrders = 2500;
constexpr int kComponents = 20;
constexpr int kRows = kOrders * kComponents;

std::string consumption_sql() {
    return R"SQL(
INSERT INTO GRLATPIT (ATPIT_CLASSE, ATPIT_TIPO) VALUES ('F', 'F'), ('E', 'C');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AITCD_CLASSE)
  VALUES ('PRODUTO-BENCH   ', 'CONJUNTO SOLDADO', 'PC  ', 'F');
CREATE TEMP TABLE M AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 20) SELECT I FROM C;
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AITCD_CLASSE)
  SELECT printf('COMP-%03d        ', M.I), 'COMPONENTE ' || M.I, 'KG  ', 'E' FROM M;
INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO)
  SELECT 'PRODUTO-BENCH   ', '01', printf('%03d', M.I * 10), printf('COMP-%03d        ', M.I), '00', 0.25 * M.I, 2.5 FROM M;
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 2500) SELECT I FROM C;
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_DATA_INI, AOPSF_DATA_NEC, AOPSF_DATA_TER, AOPSF_QTD_FABRICAD)
  SELECT '01', 'MATRIZ  ', printf('%010d', N.I), 'PRODUTO-BENCH   ', '01', '20260105', '20260110', '20260120', 40 + N.I % 10 FROM N;
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_ATENDIDA)
  SELECT '01', 'MATRIZ  ', printf('%010d', N.I), 'E', printf('%03d', M.I), '00', printf('COMP-%03d        ', M.I), '00',
    printf('%03d', M.I * 10), (40 + N.I % 10) * 0.25 * M.I + (N.I % 7) - 3 FROM N, M;
DROP TABLE N;
DROP TABLE M;
)SQL";
}

erp::sch::VarianceParameters parameters() {
    erp::sch::VarianceParameters p;
    p.heading.set("BENCH");
    for (erp::Text<1>* f : {&p.order_flag, &p.product_flag, &p.component_flag, &p.start_flag, &p.need_flag, &p.end_flag})
        f->set("0");
    p.unallocated_flag.set("1");
    p.manufactured_only.set("1");
    p.structure_option.set("1");
    return p;
}

struct VarianceDb : erp::bench::SqliteFile {
    VarianceDb() : SqliteFile("erp-schi0003-bench", consumption_sql()) {}

    std::string run() {
        const std::filesystem::path file = dir / "PLNLVCMO";
        const erp::sch::VarianceParameters p = parameters();
        erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&p), sizeof p));
        return run_batch(erp::routines::SCHI0003, {"01", "MATRIZ  ", "BENCH"}, (dir / "PLNRVCMO").string(),
                         file.string())
            .str();
    }
};

void BM_SCHI0003_Variance(benchmark::State& state) {
    static VarianceDb db;
    static constexpr std::array<int, 10> kWidths = {10, 16, 2, 13, 16, 2, 3, 13, 55, 4};
    erp::Text<2> company("01");
    erp::Text<8> unit("MATRIZ  ");
    const std::string text = erp::sch::consumption_statement(parameters(), company.bytes(), unit.bytes()).str();
    // One untimed turn of each first: the file's pages in the cache for both.
    db.run();
    db.bare_fetch(text, kWidths);
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.bare_fetch(text, kWidths); }, kRows, 2.0);
    state.counters["rows_per_second"] = state.iterations() * kRows / run_seconds;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SCHI0003_Variance)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
