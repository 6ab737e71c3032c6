// The fiscal file TXBI0001 on SQLite with block C of 10,000 booked issued
// invoices of ten lines each (models 01 and 55 alternating, 500 customers,
// 2,000 items): the whole run from the parameter file to the renamed text
// file, against a bare ODBC loop (allocate, execute, bind, fetch all, free)
// in the same process over the issued-invoice scan statement and the reader
// statements the run issues, listed in `reader_statements`: per invoice
// CHK00160's observations (line "ZZ"; not for model 65), CHK00183's
// referenced documents, CHK00170's adjustment rows and, for model 01,
// CHK00162's billing; per line of model 01 CHK00160's line observations;
// once per item of a model 01 line CHK00043's bar code; once a run
// CHK00084's rates and CHK00171's benefit code (the run keeps their answers).
// The run may cost at most 1.5 times the loop. The tenth line of each
// invoice carries no IPI: block E keeps one IPI entry per line, in a table
// of 99,999 that 100,000 lines would fill (the run would stop with 00597).
// TXBI0001_Grown/N/B: the whole run with blocks C and E on N invoices of
// five lines (1,000 and 10,000) on a database grown as a company's, on
// SQLite (B 0) and PostgreSQL (B 1); it may grow at most 11 times, and its
// file must pass the checker with the documents' assessment.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "routines/TXB/TXBI0001.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/grown_month.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kInvoices = 10'000, kLines = 10;

// The registers and invoices: the grown month of the fiscal file's tests.
namespace grown = erp::testing::grown_month;

std::string block_c_sql() { return grown::registers() + grown::invoices(1, kInvoices, kLines); }

// One whole run of the fiscal file with block C (and block E when
// `block_e`) for December 2026 on `db`: its RESULT-CODE.
std::string run_efd(erp::bench::BenchDb& db, bool block_e = false) {
    const erp::txb::EfdParameterRecord r = grown::efd_record(db.dir / "efd.txt", block_e);
    const fs::path file = db.dir / "LVFLGEFD";
    erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&r), sizeof r));
    return db.run_batch(erp::routines::TXBI0001, {"01", "UNID01  ", "BENCH"}, (db.dir / "LVFRGEFD").string(),
                        file.string())
        .str();
}

struct EfdDb : erp::bench::SqliteFile {
    EfdDb() : SqliteFile("erp-txbi0001-bench", block_c_sql()) {}
    std::string run() { return run_efd(*this); }
};

EfdDb& efd_db() {
    static EfdDb db;
    return db;
}

// One statement of the bare loop: its text and the widths of its columns.
struct Statement {
    std::string text;
    std::vector<int> widths;
};

// The reader statements the run issues on the bench's rows, in the texts the
// readers build.
std::vector<Statement> reader_statements() {
    const std::string company = "ANFOB_EMPRESA = '01' AND ANFOB_UNIDADE = 'UNID01  ' AND ANFOB_TIPO_NOTA = 'S'";
    std::vector<Statement> out;
    std::set<std::string> items;
    out.push_back({"SELECT AICUF_ALIQUOTA FROM GRLAICUF WHERE AICUF_ORIGEM = 'SP' AND AICUF_DESTINO = 'SP'", {18}});
    out.push_back(
        {"SELECT AFCUF_PERC_FCP,AFCUF_MVA_ORIGINAL,AFCUF_BASE_DIF FROM GRLAFCUF WHERE AFCUF_ESTADO = 'SP'",
         {18, 1, 1}});
    out.push_back({"SELECT ABENF_COD_BENEF,ABENF_COD_ENQ,ABENF_MOT_DESON,ABENF_PERC_DIF,ABENF_PERC_TRIB FROM GRLABENF "
                   "WHERE ABENF_EMPRESA = '01' AND ABENF_UNIDADE = 'UNID01  ' AND ABENF_CLASSE = '8482.10.10     ' "
                   "AND ABENF_COD_FISCAL = '5102'",
                   {8, 3, 2, 18, 18}});
    for (int i = 1; i <= kInvoices; ++i) {
        char number[11];
        std::snprintf(number, sizeof number, "%010d", i);
        const std::string n = number;
        const bool model01 = i % 2 != 0;
        const std::string obs = "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE " + company +
                                " AND ANFOB_NUM_NOTA = '" + n + "' AND ANFOB_LINHA_NOTA = '";
        out.push_back({obs + "ZZ' ORDER BY ANFOB_LINHA_OBS", {2, 55}});
        const std::string refs = "ANFRF_EMPRESA = '01' AND ANFRF_UNIDADE = 'UNID01  ' AND ANFRF_TIPO_NOTA = 'S' AND "
                                 "ANFRF_NUM_NOTA = '" + n + "'";
        out.push_back(
            {"SELECT ANFRF_TIPO_NREF,ANFRF_NUM_NREF,ANFRF_NUM_NREF,ANFCD_DATA_EMISSAO,ANFCD_TIPO_OPER,ANFCD_SERIE_NF,"
             "ANFCD_UF,ANFCD_CHAVE_NFE,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,"
             "'0',ATINF_MODELO,COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM VNDANFRF,VNDANFCD,SUPAEMPR,"
             "GRLATINF,GRLASERI,VNDAEMDF WHERE " + refs +
                 " AND ANFCD_EMPRESA = ANFRF_EMPRESA AND ANFCD_UNIDADE = ANFRF_UNIDADE AND ANFCD_TIPO_NOTA = "
                 "ANFRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANFRF_NUM_NREF AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND "
                 "AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
                 "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND AEMDF_TIPO = "
                 "ANFCD_TIPO_EMPR AND AEMDF_CODIGO = ANFCD_CLIENTE UNION SELECT ANFRF_TIPO_NREF,ANFRF_NUM_NREF,"
                 "ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,"
                 "ANRMC_TIPO,ANRMC_FORNECEDOR,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,ATNFC_EMISSOR,"
                 "ATNFC_SINTEGRA,COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM VNDANFRF,ADMANRMC,SUPAEMPR,"
                 "GRLATNFC,GRLASERI,VNDAEMDF WHERE " + refs +
                 " AND ANFRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANFRF_EMPRESA AND ANRMC_UNIDADE = ANFRF_UNIDADE "
                 "AND ANRMC_NUM_NRM = ANFRF_NUM_NREF AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = "
                 "ANRMC_FORNECEDOR AND ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
                 "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF AND AEMDF_TIPO = ANRMC_TIPO "
                 "AND AEMDF_CODIGO = ANRMC_FORNECEDOR ORDER BY 1,2",
             std::vector<int>(19, 60)});
        if (model01)
            out.push_back({"SELECT ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR "
                           "FROM VNDANFPC WHERE ANFPC_EMPRESA = '01' AND ANFPC_UNIDADE = 'UNID01  ' AND "
                           "ANFPC_TIPO_NOTA = 'S' AND ANFPC_NUM_NOTA = '" + n + "' ORDER BY ANFPC_SEQUENCIA",
                           {2, 8, 2, 20, 20}});
        out.push_back({"SELECT ACOFI_COD_AJ_DIF,ARSCD_PERC_ICMS,ARSCD_PERC_ICMS_SU,ARSCD_PERC_DIF,ARSCD_PERC_FCP,"
                       "ARSCD_BASE_ICMS,ARSCD_BASE_ICM_SUB,ARSCD_BASE_DIF,ARSCD_VALOR_ICM_01,ARSCD_ICMS_SUB_01,"
                       "ARSCD_VALOR_DIF FROM LVFARSCD,GRLACOFI WHERE ARSCD_EMPRESA = '01' AND ARSCD_UNIDADE = "
                       "'UNID01  ' AND ARSCD_NUM_NF = '" + n + "' AND ARSCD_SERIE_NF = '1  ' AND ARSCD_TIPO_NF = "
                       "'NFE' AND ACOFI_EMPRESA = ARSCD_EMPRESA AND ACOFI_UNIDADE = ARSCD_UNIDADE AND ACOFI_CODIGO "
                       "= ARSCD_COD_FISCAL AND ACOFI_COD_AJ_DIF <> '          ' ORDER BY ACOFI_COD_AJ_DIF",
                       std::vector<int>(11, 20)});
        if (!model01) continue;
        for (int j = 1; j <= kLines; ++j) {
            char line[3], item[17];
            std::snprintf(line, sizeof line, "%02d", j);
            out.push_back({obs + line + "' ORDER BY ANFOB_LINHA_OBS", {2, 55}});
            std::snprintf(item, sizeof item, "IT%06d        ", 1 + (i * 10 + j) % 2000);
            if (items.insert(item).second)
                out.push_back(
                    {"SELECT AITNF_GTIN FROM ENGAITNF WHERE AITNF_COD_ITEM = '" + std::string(item) + "'", {16}});
        }
    }
    return out;
}

void BM_TXBI0001_BlockC(benchmark::State& state) {
    EfdDb& db = efd_db();
    const auto period = erp::txb::efd::period_pieces("1", "01122026", "31122026");
    const std::string scan = erp::txb::efd::issued_invoice_statement("01", "UNID01  ", period.issued_invoice);
    const std::vector<int> widths(erp::txb::efd::kIssuedColumns, 80);
    const std::vector<Statement> readers = reader_statements();
    const double seconds = erp::bench::time_against_loop(
        state,
        [&] { return db.run(); },
        [&] {
            const std::size_t rows = db.bare_fetch(scan, widths);
            for (const Statement& s : readers) db.bare_fetch(s.text, s.widths);
            return rows;
        },
        static_cast<std::size_t>(kInvoices * kLines), 1.5);
    state.counters["reader_statements"] = static_cast<double>(readers.size());
    state.counters["lines_per_second"] = static_cast<double>(state.iterations()) * kInvoices * kLines / seconds;
    state.SetItemsProcessed(state.iterations() * kInvoices * kLines);
}
BENCHMARK(BM_TXBI0001_BlockC)->Iterations(3)->Unit(benchmark::kMillisecond);

// The checker's pass over a grown month's file of `lines` invoice lines:
// its problems (an error naming the first ones), and E110's and E520's
// debits against the ICMS and IPI of the lines.
void check_grown_file(benchmark::State& state, const fs::path& path, std::int64_t lines) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> problems = erp::testing::efd::problems(file);
    state.counters["problems"] = static_cast<double>(problems.size());
    // The first amount of a record ("|E110|1234,56|...") in cents.
    const auto first_amount = [&](std::string_view reg, std::size_t field) -> std::int64_t {
        std::size_t at = file.find("\n|" + std::string(reg) + "|");
        if (at == std::string::npos) return -1;
        at += reg.size() + 3;
        for (std::size_t i = 1; i < field; ++i) at = file.find('|', at) + 1;
        const std::string v = file.substr(at, file.find('|', at) - at);
        const std::size_t comma = v.find(',');
        return std::stoll(v.substr(0, comma)) * 100 + (comma == std::string::npos ? 0 : std::stoll(v.substr(comma + 1)));
    };
    const std::int64_t e110 = first_amount("E110", 1), e520 = first_amount("E520", 2);
    state.counters["e110_debits"] = static_cast<double>(e110) / 100;
    state.counters["e520_debits"] = static_cast<double>(e520) / 100;
    static std::string message;
    if (!problems.empty()) {
        message = std::to_string(problems.size()) + " problems in the file, the first: " +
                  erp::testing::efd::joined(std::vector<std::string>(
                      problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, problems.size()))));
        state.SkipWithError(message.c_str());
    } else if (e110 != lines * 22'509 || e520 != lines * 6'253) {
        message = "E110 debits " + std::to_string(e110) + " and E520 debits " + std::to_string(e520) +
                  " cents, the documents' " + std::to_string(lines * 22'509) + " and " + std::to_string(lines * 6'253);
        state.SkipWithError(message.c_str());
    }
}

// The whole run, with blocks C and E, on 1,000 and 10,000 invoices of five
// lines on SQLite and PostgreSQL (ERP_BENCH_PG, bench_db.hpp), the
// database grown as a company's (bench_db.hpp: installed with ten invoices
// and analysed, then half typed one by one and the rest imported in bulk,
// outside the measured session): ten times the invoices may cost at most
// eleven times as much ("cpu_s" the processor time of a run, "refresh_s"
// the statistics refreshed as the first run starts). The last run's file
// passes the fiscal file's checker (tests/support/efd_checker.hpp) and its
// assessments are the documents': E110's debits ("e110_debits") the ICMS
// of the invoices (225,09 a line) and E520's ("e520_debits") their IPI
// (62,53 a line); any other figure, or a problem the checker finds, is an
// error.
void BM_TXBI0001_Grown(benchmark::State& state) {
    const int invoices = static_cast<int>(state.range(0));
    const auto backend = static_cast<erp::bench::Backend>(state.range(1));
    if (erp::bench::skip_without_server(state, backend)) return;
    constexpr int kGrownLines = 5;
    erp::bench::BenchDb db("erp-txbi0001-grown-" + std::to_string(invoices),
                           grown::registers() + grown::periods() + grown::invoices(1, 10, kGrownLines),
                           erp::bench::grown_in_halves(
                               10, invoices, [](int from, int to) { return grown::invoices(from, to, kGrownLines); }),
                           backend);
    double seconds = 0, cpu = 0, first_refresh = -1;
    for (auto _ : state) {
        const double cpu0 = erp::bench::process_cpu_seconds() + db.server_cpu_seconds();
        const auto t0 = std::chrono::steady_clock::now();
        if (const std::string code = run_efd(db, true); code != "00000") {
            static std::string message;
            std::ifstream print(db.dir / "LVFRGEFD");
            message = "the run failed: " + code + "\n" +
                      std::string(std::istreambuf_iterator<char>(print), std::istreambuf_iterator<char>());
            state.SkipWithError(message.c_str());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += erp::bench::process_cpu_seconds() + db.server_cpu_seconds() - cpu0;
        if (first_refresh < 0) first_refresh = db.last_refresh_seconds();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["cpu_s"] = cpu / passes;
    state.counters["refresh_s"] = first_refresh;
    state.counters["invoices_per_second"] = benchmark::Counter(passes * invoices, benchmark::Counter::kIsRate);
    erp::bench::check_growth(state, std::string("fiscal file on ") + erp::bench::backend_name(backend), invoices,
                             seconds / passes, 1.1, db.server_cpu_seconds() < 0 ? -1 : cpu / passes);
    check_grown_file(state, db.dir / "efd.txt", std::int64_t{invoices} * kGrownLines);
}
BENCHMARK(BM_TXBI0001_Grown)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
