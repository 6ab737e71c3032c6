// The output-register run TXBI0003 on SQLite: its selection of 90,000
// invoice lines (the run stops with 00597 after loading them, so only the
// selection is measured) against a bare ODBC loop (allocate, execute, bind
// the columns, fetch, free) over the same statement texts in the same run:
// the invoices' numbers, then the 86 columns of each invoice's lines; the
// selection may cost at most 20% over the bare loop. Then the booking of
// 200 invoices of 99 lines each with the real writers, one transaction per
// invoice, as invoices booked per second.
//
// On SQLite and on PostgreSQL (ERP_BENCH_PG, bench_db.hpp):
//   TXBI0003_Grown/N/B    the whole run over a number range and over the
//                         month's dates on 1,000 and 10,000 invoices of
//                         five lines, the database grown outside the
//                         measured session: ten times the invoices may cost
//                         at most eleven times as much by either selection
//                         (wall time: "number_s", "date_s" and their
//                         "_growth"; "_cpu_s" the processor time of a run,
//                         the client's and the server session's, and
//                         "_cpu_growth" its growth; "refresh_s" the
//                         statistics refreshed as the first run starts)
//   TXBI0003_AtCap/B      the whole run over 89,999 lines, the most one run
//                         takes: the process's peak resident memory during
//                         the run ("peak_mb") may be at most 100 MB
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/TXB/TXBI0003.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;

// The registers, 910 invoices and their lines: 99 lines an invoice, and
// `last_lines` for the last (9: 90,000 lines in all).
std::string register_sql(int last_lines = 9) {
    std::string sql = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'VND', '55', '1');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('1  ', '001', 'U  ', 'SERIE 1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', '1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_LIVROS, ACOFI_RECU_IPI, ACOFI_RECU_ICMS, ACOFI_RECU_PIS, ACOFI_RECU_COFINS, ACOFI_ISENTO_ICMS, ACOFI_OUTRAS_IPI) VALUES ('01', 'UNID01  ', '5102', 'S', 'S', 'S', 'S', 'S', 'S', 'S');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'PC  ');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) VALUES ('01', 'UNID01  ', 'ROL-6204        ', '31101001   ');
)SQL";
    for (int n = 1; n <= 910; ++n) {
        char row[600];
        std::snprintf(row, sizeof row,
                      "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
                      "ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, "
                      "ANFCD_SERIE_NF, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, "
                      "ANFCD_FLAG_RSCD, ANFCD_STS_NFE, ANFCD_UF) VALUES ('01', 'UNID01  ', 'S', '%010d', 'C', "
                      "'00042', '20261210', 'VND', 'NFE', '1  ', '20261210', '01', '07', 'I', ' ', 'P', "
                      "'SP');\n",
                      n);
        sql += row;
    }
    sql +=
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
        "ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, "
        "ANFLN_VALOR_ENTR, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, "
        "ANFLN_VALOR_ICMS, ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_DSC, ANFLN_VALOR_LINHA) "
        "SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, L.N, 'ROL-6204        ', 'PC  ', "
        "'5102', '0', '00', 'P', 5, 18, 1.65, 7.6, 10, 10, 1250.5, 1250.5, 1000, 1250.5, 1250.5, 62.53, 180, "
        "20.63, 95.04, 12.5, 1300.53 FROM VNDANFCD, (SELECT SUBSTR(CAST(100 + A.D * 10 + B.D AS CHAR(3)), 2, 2) "
        "AS N FROM (SELECT 0 AS D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
        "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) A, "
        "(SELECT 0 AS D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
        "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) B) L WHERE "
        "L.N <> '00' AND (ANFCD_NUM_NOTA < '0000000910' OR L.N <= '0" +
        std::to_string(last_lines) + "');\n";
    return sql;
}

// One whole run of the register on `db`: its RESULT-CODE.
std::string run_register(erp::bench::BenchDb& db, const std::string& params) {
    const fs::path file = db.dir / "LVFLGRSA";
    erp::files::write_parameter_file(file.string(), params);
    return db.run_batch(erp::routines::TXBI0003, {"01", "UNID01  ", "BENCH"}, (db.dir / "LVFRGRSA").string(),
                        file.string())
        .str();
}

// Puts the register back as before any run: nothing booked.
void unbook(const erp::bench::BenchDb& db) {
    erp::db::run_script(db.conn.conn,
                        "DELETE FROM LVFARSIT;\nDELETE FROM LVFARSCD;\nDELETE FROM LVFARSHD;\n"
                        "UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ';\n");
    // PostgreSQL keeps the rows deleted and updated above until a vacuum:
    // without one each pass would book its keys again past every earlier
    // pass's dead copies, a cost of the benchmark's repetition that no
    // month booked once has (autovacuum clears them between runs).
    if (db.backend() == erp::bench::Backend::PostgreSQL)
        if (const std::string e =
                erp::db::run_script(db.conn.conn, "VACUUM LVFARSIT, LVFARSCD, LVFARSHD, VNDANFCD;\n");
            !e.empty())
            throw std::runtime_error(e);
}

struct RegisterDb : erp::bench::SqliteFile {
    RegisterDb() : SqliteFile("erp-txbi0003-bench", register_sql()) {}

    std::string run(const std::string& params) { return run_register(*this, params); }
};

RegisterDb& register_db() {
    static RegisterDb db;
    return db;
}

std::string parameters(std::string_view numbers, std::string_view first, std::string_view last) {
    erp::txb::OutputRegisterParameters p;
    p.heading.set("BENCH");
    p.number_range.set(numbers);
    p.first_number.set(first);
    p.last_number.set(last);
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

std::string date_parameters(std::string_view first, std::string_view last) {
    erp::txb::OutputRegisterParameters p;
    p.heading.set("BENCH");
    p.date_range.set("1");
    p.first_date.set(first);
    p.last_date.set(last);
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

void BM_TXBI0003_Selection(benchmark::State& state) {
    RegisterDb& db = register_db();
    const std::string params = parameters(" ", "", "");
    for (auto _ : state) {
        if (db.run(params) != "00597") state.SkipWithError("the 90,000 lines were not all selected");
    }
    state.SetItemsProcessed(state.iterations() * 90'000);
}
BENCHMARK(BM_TXBI0003_Selection)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TXBI0003_SelectionBareOdbc(benchmark::State& state) {
    RegisterDb& db = register_db();
    const std::string numbers =
        erp::txb::register_invoices(erp::txb::OutputRegisterParameters{}, "01", "UNID01  ")->str();
    std::vector<std::string> lines;
    for (int n = 1; n <= 910; ++n) {
        char number[11];
        std::snprintf(number, sizeof number, "%010d", n);
        lines.push_back(erp::txb::register_invoice_lines("01", "UNID01  ", number).str());
    }
    constexpr int kNumberWidth[] = {10};
    constexpr int kWidths[] = {1,  10, 1,  5,  8,  3,  3,  3,  15, 2,  8,  1,  44, 1,  14, 2,  16, 4,  4,  1,  2, 2,
                               2,  2,  15, 1,  6,  6,  6,  6,  6,  6,  6,  13, 13, 14, 1,  14, 14, 14, 14, 14, 14, 14,
                               14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 8,  4,  10, 1,  1,  1,  1,  1,  1,  1,  1,  1,
                               1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  4,  11, 2,  1,  3,  1,  1,  1};
    static_assert(std::size(kWidths) == erp::txb::kRegisterColumns);
    for (auto _ : state) {
        if (db.bare_fetch(numbers, kNumberWidth) != 910) state.SkipWithError("wrong invoice count");
        std::size_t rows = 0;
        for (const std::string& text : lines) rows += db.bare_fetch(text, kWidths);
        if (rows != 90'000) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * 90'000);
}

BENCHMARK(BM_TXBI0003_SelectionBareOdbc)->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole run on a database of 1,000 or 10,000 invoices of five lines
// (the registers as above), grown as a company's (bench_db.hpp: installed
// with ten invoices and analysed, then half typed one by one and the rest
// imported in bulk, outside the measured session): a pass runs it over the
// number range and then over the month's dates, the register put back
// before each run outside the timing. Ten times the invoices may cost at
// most eleven times as much, by either selection.
struct GrownRegisterDb : erp::bench::BenchDb {
    GrownRegisterDb(int invoices, erp::bench::Backend backend)
        : BenchDb("erp-txbi0003-grown-" + std::to_string(invoices), registers() + invoice_rows(1, 10),
                  erp::bench::grown_in_halves(10, invoices, invoice_rows), backend) {}
    static std::string registers() {
        const std::string sql = register_sql();
        return sql.substr(0, sql.find("INSERT INTO VNDANFCD"));
    }
    // Invoices `from` to `to` and their five lines each.
    static std::string invoice_rows(int from, int to) {
        const std::string first = std::to_string(from), last = std::to_string(to);
        char low[11], high[11];
        std::snprintf(low, sizeof low, "%010d", from);
        std::snprintf(high, sizeof high, "%010d", to);
        return "WITH RECURSIVE N(I) AS (SELECT " + first + " UNION ALL SELECT I + 1 FROM N WHERE I < " + last +
               ")\n"
               "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
               "ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, "
               "ANFCD_SERIE_NF, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, "
               "ANFCD_FLAG_RSCD, ANFCD_STS_NFE, ANFCD_UF) SELECT '01', 'UNID01  ', 'S', "
               "SUBSTR(CAST(10000000000 + I AS CHAR(11)), 2, 10), 'C', '00042', '20261210', 'VND', 'NFE', '1  ', "
               "'20261210', '01', '07', 'I', ' ', 'P', 'SP' FROM N;\n"
               "WITH RECURSIVE L(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM L WHERE J < 5)\n"
               "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, "
               "ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, "
               "ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_PIS, "
               "ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_BASE_IPI, "
               "ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, "
               "ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_DSC, ANFLN_VALOR_LINHA) "
               "SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
               "SUBSTR(CAST(100 + J AS CHAR(3)), 2, 2), 'ROL-6204        ', 'PC  ', '5102', '0', '00', 'P', 5, 18, "
               "1.65, 7.6, 10, 10, 1250.5, 1250.5, 1000, 1250.5, 1250.5, 62.53, 180, 20.63, 95.04, 12.5, 1300.53 "
               "FROM VNDANFCD, L WHERE ANFCD_NUM_NOTA >= '" +
               low + "' AND ANFCD_NUM_NOTA <= '" + high + "';\n";
    }
};

void BM_TXBI0003_Grown(benchmark::State& state) {
    const int invoices = static_cast<int>(state.range(0));
    const auto backend = static_cast<erp::bench::Backend>(state.range(1));
    if (erp::bench::skip_without_server(state, backend)) return;
    GrownRegisterDb db(invoices, backend);
    char last[11];
    std::snprintf(last, sizeof last, "%010d", invoices);
    struct Selection {
        const char* name;
        const char* prefix;  // of its counters
        std::string params;
        double seconds = 0, cpu = 0;
    };
    Selection selections[] = {{"number range", "number_", parameters("1", "0000000001", last)},
                              {"date", "date_", date_parameters("01122026", "31122026")}};
    double first_refresh = -1;
    for (auto _ : state) {
        for (Selection& s : selections) {
            state.PauseTiming();
            unbook(db);
            state.ResumeTiming();
            const double cpu0 = erp::bench::process_cpu_seconds() + db.server_cpu_seconds();
            const auto t0 = std::chrono::steady_clock::now();
            if (run_register(db, s.params) != "00000") state.SkipWithError("the run failed");
            s.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            s.cpu += erp::bench::process_cpu_seconds() + db.server_cpu_seconds() - cpu0;
            if (first_refresh < 0) first_refresh = db.last_refresh_seconds();
        }
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["refresh_s"] = first_refresh;
    state.counters["number_s"] = selections[0].seconds / passes;
    state.counters["date_s"] = selections[1].seconds / passes;
    // The processor time of a run: the client's and the server session's.
    state.counters["number_cpu_s"] = selections[0].cpu / passes;
    state.counters["date_cpu_s"] = selections[1].cpu / passes;
    if (const char* sync = std::getenv("ERP_BENCH_SQLITE_SYNC"); sync && backend == erp::bench::Backend::SQLite)
        state.SetLabel(std::string("SQLite synchronous=") + sync);
    for (const Selection& s : selections)
        erp::bench::check_growth(
            state, std::string("output register by ") + s.name + " on " + erp::bench::backend_name(backend),
            invoices, s.seconds / passes, 1.1, db.server_cpu_seconds() < 0 ? -1 : s.cpu / passes, s.prefix);
}
BENCHMARK(BM_TXBI0003_Grown)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole run over 89,999 lines, the most one run books (910 invoices):
// the selection streams, so the client holds the run's own table of lines
// and no copy of the result set. The peak resident memory of the process
// while the run lasts ("peak_mb") may be
// at most 100 MB ("rise_mb": how far it rose above what the process held
// as the run began).
void BM_TXBI0003_AtCap(benchmark::State& state) {
    const auto backend = static_cast<erp::bench::Backend>(state.range(0));
    if (erp::bench::skip_without_server(state, backend)) return;
    erp::bench::BenchDb db("erp-txbi0003-cap", register_sql(8), backend);
    const std::string params = parameters(" ", "", "");
    erp::bench::PeakMemory memory;
    double peak = 0, rise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        unbook(db);
        memory.start();
        state.ResumeTiming();
        if (run_register(db, params) != "00000") state.SkipWithError("the 89,999 lines were not booked");
        peak = std::max(peak, memory.peak_mb());
        rise = std::max(rise, memory.rise_mb());
    }
    std::vector<char> count(12, ' ');
    erp::db::read_one(db.ctx(), "SELECT COUNT(*) FROM LVFARSHD", {{{count.data(), count.size()}}});
    if (std::stoi(std::string(count.data(), count.size())) != 910) state.SkipWithError("not all 910 invoices booked");
    state.counters["peak_mb"] = peak;
    state.counters["rise_mb"] = rise;
    if (peak > 100) {
        static std::string message;
        message = "the run held " + std::to_string(peak) + " MB at its peak (at most 100)";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_TXBI0003_AtCap)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 invoices of 99 lines booked with the real writers; the register and
// the marks are put back between runs, outside the timing.
void BM_TXBI0003_Booking(benchmark::State& state) {
    RegisterDb& db = register_db();
    const std::string params = parameters("1", "0000000001", "0000000200");
    for (auto _ : state) {
        state.PauseTiming();
        unbook(db);
        state.ResumeTiming();
        if (db.run(params) != "00000") state.SkipWithError("the run failed");
    }
    std::vector<char> count(12, ' ');
    erp::db::read_one(db.ctx(), "SELECT COUNT(*) FROM LVFARSHD", {{{count.data(), count.size()}}});
    if (std::stoi(std::string(count.data(), count.size())) != 200) state.SkipWithError("not all booked");
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TXBI0003_Booking)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
