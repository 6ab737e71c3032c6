// The invoice proof print SLSI0007 on 1,000 invoices of 20 lines each, on
// SQLite, against the same selection run bare through the reader form
// (db::Query, its 76 columns bound, every row fetched) in the same run.
// The print (selection, the routines it calls per invoice, the page frame,
// the print file) may take at most 1.5 times the bare selection.
//
//   ProofPrint/Print      the whole run of SLSI0007 into a print file
//   ProofPrint/Bare       the selection alone, fetched row by row
//   ProofPrint/Grown/N/B  the whole run over N invoices of five lines
//                         (1,000 and 10,000: it may grow at most 11 times),
//                         on SQLite (B 0) and PostgreSQL (B 1, ERP_BENCH_PG),
//                         the database grown outside the measured session
//                         ("refresh_s": the statistics refreshed as the
//                         first run starts; "cpu_s" the processor time)
//
// The "invoices_per_second" counter is the figure in the README.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/SLS/SLSI0007.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00113.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/SLS/SLSI0007.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/pgms/SLS/slsi0007_rows.hpp"

namespace {

namespace fs = std::filesystem;
using namespace erp;

constexpr int kInvoices = 1000;
constexpr int kLines = 20;

// Invoice n: the tests' invoice without redispatch carrier, billing
// address or SUFRAMA share, its total that of its 20 lines with their IPI.
sls::testing::Invoice invoice(int n) {
    sls::testing::Invoice i;
    i.number = fmt::format("{:010}", n);
    i.redespacho = "00000";
    i.obs_trns = "ABC-1234SPCARGA FRAGIL";
    i.end_cobr = "00";
    i.perc_suf = "0";
    i.tot_nota = "2625";
    return i;
}

// Line n of an invoice: the test line, from line 01 of order 4711.
sls::testing::Line line(int n) {
    sls::testing::Line l;
    l.line = fmt::format("{:02}", n);
    l.order = "0000004711";
    l.order_line = "01";
    l.delivery = "001";
    return l;
}

// The database file, made once per run and removed at the end: the tables
// of schema/, the registers of the tests, the invoices and their lines.
struct ProofDb : bench::SqliteFile {
    ProofDb() : SqliteFile("erp-proof-bench", script()) {}
    static std::string script() {
        std::string s = sls::testing::registers_sql();
        for (int n = 1; n <= kInvoices; ++n) {
            const sls::testing::Invoice i = invoice(n);
            s += sls::testing::invoice_sql(i);
            for (int l = 1; l <= kLines; ++l) s += sls::testing::line_sql(i, line(l));
        }
        return s;
    }
};

ProofDb& proof_db() {
    static ProofDb db;
    return db;
}

sls::ProofParameters range() {
    return sls::testing::proof_parameters("N", "S", fmt::format("{:010}", 1), fmt::format("{:010}", kInvoices));
}

void per_invoice(benchmark::State& state) {
    state.counters["invoices_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kInvoices, benchmark::Counter::kIsRate);
}

// The routines outside the print answer at once: the server clock, the
// company check, the party's other addresses and the address line.
struct OutsideAnswers {
    ScopedFake clock{erp::routines::STDR0033, [](Args a) {
                         text_store(a[0].bytes(), "202612131530000000");
                         return 0;
                     }};
    ScopedFake company{erp::routines::CHK00144, [](Args a) {
                           text_store(a[10].bytes(), "00000");
                           return 0;
                       }};
    ScopedFake addresses{erp::routines::CHK00113, [](Args a) {
                             text_store(a[15].bytes(), "00003");
                             return 0;
                         }};
    ScopedFake address_line{erp::routines::CHK00080, [](Args a) {
                                text_store(a[2].bytes(), "AVENIDA DAS INDUSTRIAS, 1500 - CAMPINAS/SP");
                                return 0;
                            }};
};

// The whole print of a range on a database of 1,000 or 10,000 invoices of
// five lines: ten times the invoices may cost at most eleven times as much.
void BM_ProofPrint_Grown(benchmark::State& state) {
    const int invoices = static_cast<int>(state.range(0));
    const auto backend = static_cast<bench::Backend>(state.range(1));
    if (bench::skip_without_server(state, backend)) return;
    // Installed with ten invoices and analysed; the rest typed one by one
    // and imported in bulk (bench_db.hpp, grown_in_halves).
    struct GrownDb : bench::BenchDb {
        GrownDb(int n, bench::Backend b)
            : BenchDb("erp-proof-grown-" + std::to_string(n), sls::testing::registers_sql() + invoices(1, 10),
                      bench::grown_in_halves(10, n, invoices), b) {}
        static std::string invoices(int from, int to) {
            std::string s;
            for (int i = from; i <= to; ++i) {
                const sls::testing::Invoice inv = invoice(i);
                s += sls::testing::invoice_sql(inv);
                for (int l = 1; l <= 5; ++l) s += sls::testing::line_sql(inv, line(l));
            }
            return s;
        }
    } db(invoices, backend);
    OutsideAnswers outside;
    const sls::ProofParameters p =
        sls::testing::proof_parameters("N", "S", fmt::format("{:010}", 1), fmt::format("{:010}", invoices));
    const std::string record(reinterpret_cast<const char*>(&p), sizeof p);
    const std::string param_file = (db.dir / "VNDLNFCO").string();
    const std::string print_file = (db.dir / "VNDRNFIM").string();
    double seconds = 0, cpu = 0, first_refresh = -1;
    for (auto _ : state) {
        const double cpu0 = bench::process_cpu_seconds() + db.server_cpu_seconds();
        const auto t0 = std::chrono::steady_clock::now();
        files::write_parameter_file(param_file, record);
        const Num<5> result = db.run_batch(erp::routines::SLSI0007, {"01", "MATRIZ  "}, print_file, param_file);
        if (result.value() != 0) state.SkipWithError("the print failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += bench::process_cpu_seconds() + db.server_cpu_seconds() - cpu0;
        if (first_refresh < 0) first_refresh = db.last_refresh_seconds();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["invoices_per_second"] =
        benchmark::Counter(passes * invoices, benchmark::Counter::kIsRate);
    state.counters["cpu_s"] = cpu / passes;
    state.counters["refresh_s"] = first_refresh;
    bench::check_growth(state, std::string("proof print on ") + bench::backend_name(backend), invoices,
                        seconds / passes, 1.1, db.server_cpu_seconds() < 0 ? -1 : cpu / passes);
}

void BM_ProofPrint_Print(benchmark::State& state) {
    ProofDb& db = proof_db();
    OutsideAnswers outside;
    const sls::ProofParameters p = range();
    const std::string record(reinterpret_cast<const char*>(&p), sizeof p);
    const std::string param_file = (db.dir / "VNDLNFCO").string();
    const std::string print_file = (db.dir / "VNDRNFIM").string();
    for (auto _ : state) {
        files::write_parameter_file(param_file, record);  // the run deletes it
        const Num<5> result = db.run_batch(erp::routines::SLSI0007, {"01", "MATRIZ  "}, print_file, param_file);
        if (result.value() != 0) state.SkipWithError("the print failed");
    }
    per_invoice(state);
}

void BM_ProofPrint_Bare(benchmark::State& state) {
    ProofDb& db = proof_db();
    const auto sql = sls::proof_selection(range(), "01", "MATRIZ  ");
    std::array<std::array<char, 64>, sls::kProofColumns> fields{};
    for (auto _ : state) {
        db::Query query(db.ctx());
        query.exec(*sql);
        for (auto& f : fields) query.bind(f);
        int rows = 0;
        while (query.fetch()) ++rows;
        query.close();
        if (rows != kInvoices * kLines) state.SkipWithError("rows missing");
    }
    per_invoice(state);
}

BENCHMARK(BM_ProofPrint_Print)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProofPrint_Bare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProofPrint_Grown)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
