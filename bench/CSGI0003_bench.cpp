// CSGI0003, the cost history report, and CSGI0004, the same in three
// currencies: 1,000 production orders of 50 requisitions each, the whole
// run (five query steps, the work file and the print) against a bare ODBC
// read of the same five statements' rows on the same file. Items per
// second: orders printed per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/CSG/cost_queries.hpp"
#include "pgms/CSG/cost_report.hpp"
#include "routines/CSG/CSGI0003.hpp"
#include "routines/CSG/CSGI0004.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;
using erp::csg::CostReportParameters;

constexpr int kOrders = 1'000;
constexpr int kRows = 50;

std::string orders_sql() {
    const std::string n = "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                          std::to_string(kOrders) + "), M(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM M WHERE J < " +
                          std::to_string(kRows) + ") ";
    return "INSERT INTO CSTANCMP (ACNCM_POSICAO, ACNCM_NOME) VALUES ('1', 'MAT. PRIMA   '), "
           "('8', 'DEBITO DIRETO');\n"
           "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES "
           "('EIXO            ', 'EIXO USINADO', 'PC  ');\n"
           "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) " +
           n + "SELECT printf('ACO-%06d      ', I), 'BARRA DE ACO 1020', 'KG  ' FROM N;\n" +
           "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, "
           "AOPSF_APLICACAO, AOPSF_DATA_EFET, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD, "
           "AOPSF_DATA_EMISSAO, AOPSF_LOTE) " +
           n +
           "SELECT '01', 'MATRIZ  ', printf('%010d', I), 'EIXO            ', '01', 'ESTOQUE        ', '20261102', "
           "'00000000', 100, 50, '20261101', 'L1             ' FROM N;\n"
           "INSERT INTO CSTACOPS (ACOPS_EMPRESA, ACOPS_UNIDADE, ACOPS_NUM_OP, ACOPS_TOT_MAP_01, ACOPS_TOT_MOD_01) " +
           n + "SELECT '01', 'MATRIZ  ', printf('%010d', I), 1000.50, 200.25 FROM N;\n" +
           "INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, "
           "ACALO_COMPLEMENTO, ACALO_DATA, ACALO_SOMA, ACALO_COD_ITEM, ACALO_DOCUMENTO, ACALO_NUM_DOCUM, "
           "ACALO_LOCALIZACAO, ACALO_LOTE) " +
           n +
           "SELECT '01', 'MATRIZ  ', printf('%010d', I), 'A', printf('%03d', J), '01', '20261105', 'S', "
           "printf('ACO-%06d      ', I), 'REQ  ', printf('%010d', I * 100 + J), 'ALM01     ', 'LT1            ' "
           "FROM N, M;\n"
           "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, "
           "AALOC_ORIGEM) " +
           n + "SELECT '01', 'MATRIZ  ', printf('%010d', I), 'A', printf('%03d', J), '01', 'P' FROM N, M;\n" +
           "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
           "ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_QTD_ESTOQUE, "
           "ATRNS_VALOR_MAP_01, ATRNS_VALOR_MAP_02, ATRNS_SEQUENCIA) " +
           n +
           "SELECT '01', 'MATRIZ  ', printf('ACO-%06d      ', I), '20261105', printf('%02d00000000', J % 24), 'REQ  ', "
           "printf('%010d', I * 100 + J), 'ALM01     ', 'LT1            ', '-', -2, -10.25, -2.05, I * 100 + J FROM N, M;\n";
}

CostReportParameters parameters() {
    CostReportParameters p;
    p.heading.set("BENCH");
    p.open_orders.set("1");
    p.closed_orders.set("1");
    p.analytic.set("A");
    p.currency_label[0].set("R$");
    p.currency_code[0].set("BRL");
    return p;
}

struct CostDb : erp::bench::SqliteFile {
    CostDb() : SqliteFile("erp-csgi0003", orders_sql()) {}

    std::string run(std::string_view dll = erp::routines::CSGI0003) {
        const fs::path file = dir / "CSTLHOPR";
        const CostReportParameters p = parameters();
        erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&p), sizeof p));
        return run_batch(dll, {"01", "MATRIZ  ", "BENCH"}, (dir / "CSTRHOP1").string(), file.string()).str();
    }

    // The five statements read bare, every column as text.
    std::size_t bare(erp::csg::CostVariant variant = erp::csg::CostVariant::components) const {
        erp::csg::SelectionConditions where;
        where.clear();
        where.build(parameters());
        constexpr std::string_view type = "SYBASEANY      ";
        const std::string statements[] = {
            erp::csg::order_header_statement(where, "01", "MATRIZ  ", type).str(),
            erp::csg::material_statement(where, "01", "MATRIZ  ", variant).str(),
            erp::csg::debit_statement(where, "01", "MATRIZ  ", variant).str(),
            erp::csg::booked_time_statement(where, "01", "MATRIZ  ", type).str(),
            erp::csg::paid_out_statement(where, "01", "MATRIZ  ", type).str(),
        };
        const std::vector<int> widths[] = {std::vector<int>(34, 55), std::vector<int>(37, 55),
                                           std::vector<int>(variant == erp::csg::CostVariant::components ? 35 : 34, 20),
                                           std::vector<int>(37, 15),
                                           std::vector<int>(26, 14)};
        std::size_t rows = 0;
        for (std::size_t i = 0; i < 5; ++i) rows += bare_fetch(statements[i], widths[i]);
        return rows;
    }
};

CostDb& database() {
    static CostDb db;
    return db;
}

void BM_CSGI0003_Report(benchmark::State& state) {
    CostDb& db = database();
    const std::size_t rows = db.bare();
    if (rows < static_cast<std::size_t>(kOrders * kRows)) state.SkipWithError("the fixture gave too few rows");
    erp::bench::time_against_loop(state, [&] { return db.run(); }, [&] { return db.bare(); }, rows, 3.0);
    state.SetItemsProcessed(state.iterations() * kOrders);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CSGI0003_Report)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CSGI0004_Report(benchmark::State& state) {
    CostDb& db = database();
    constexpr auto kCurrencies = erp::csg::CostVariant::currencies;
    const std::size_t rows = db.bare(kCurrencies);
    if (rows < static_cast<std::size_t>(kOrders * kRows)) state.SkipWithError("the fixture gave too few rows");
    erp::bench::time_against_loop(
        state, [&] { return db.run(erp::routines::CSGI0004); }, [&] { return db.bare(kCurrencies); }, rows, 3.0);
    state.SetItemsProcessed(state.iterations() * kOrders);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CSGI0004_Report)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
