// ACTI0001, the accounting postings: the load of 89,999 movements against
// a bare ODBC loop over the same statement on the same file, and the
// posting of movements (two entries and a flag each, one transaction per
// movement) per second.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "pgms/ACT/ACTI0001.hpp"
#include "routines/ACT/ACTI0001.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/INS/DA018N01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;

// `rows` stock transactions of a requisition, each its own movement.
std::string movements_sql(int rows) {
    return "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
           "('CHK00097', '01', 'UNID01  ', '                       REQ  ');\n"
           "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_GENERICO, ADOCU_USA_NORMA, "
           "ADOCU_CONTA_CONTAB, ADOCU_DEVOLUCAO, ADOCU_USA_CONT) VALUES "
           "('01', 'UNID01  ', 'REQ  ', 'N', 'S', '2.1.9.01   ', 'N', 'S');\n"
           "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CONTA_REC, ADCIT_CONTA_ESTQ, "
           "ADCIT_CONTA_PROC, ADCIT_CONTA_DESP) VALUES ('01', 'UNID01  ', 'EIXO            ', '1.1.3.01   ', "
           "'1.1.4.01   ', '1.1.4.02   ', '3.1.1.01   ');\n"
           "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
           "ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_APLICACAO, "
           "ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, ATRNS_VALOR_MOD_01, ATRNS_SEQUENCIA) WITH RECURSIVE N(I) AS "
           "(SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
           std::to_string(rows) +
           ") SELECT '01', 'UNID01  ', 'EIXO            ', '2026120' || (I % 9 + 1), '0800000000', 'REQ  ', "
           "SUBSTR('0000000000' || I, LENGTH('0000000000' || I) - 9, 10), 'ALM01     ', '               ', '+', "
           "'MONTADORA      ', 2.5, 10.25, 1.10, I FROM N;\n";
}

erp::act::PostingParameters parameters() {
    erp::act::PostingParameters p;
    p.posted_up_to.set("31122026");
    p.posted_after.set("30112026");
    p.rule_account.set("2.1.5.01");
    return p;
}

struct PostingDb : erp::bench::SqliteFile {
    explicit PostingDb(std::string_view name, int rows) : SqliteFile(name, movements_sql(rows)) {}

    std::string run() {
        const fs::path file = dir / "CTBLGCOP";
        const erp::act::PostingParameters p = parameters();
        erp::files::write_parameter_file(file.string(), std::string(reinterpret_cast<const char*>(&p), sizeof p));
        return run_batch(erp::routines::ACTI0001, {"01", "UNID01  ", "BENCH"}, (dir / "nada").string(),
                         file.string())
            .str();
    }

    erp::ScopedFake company{erp::routines::CHK00144, [](erp::Args a) {
                                erp::text_store(a[10].bytes(), "00000");
                                return 0;
                            }};
};

PostingDb& load_db() {
    static PostingDb db("erp-acti0001-load", 89'999);
    return db;
}

// The run up to its first posting: the first entry is refused, so the run
// stops there with that movement rolled back and nothing else written.
void BM_ACTI0001_Load(benchmark::State& state) {
    PostingDb& db = load_db();
    erp::ScopedFake refuse(erp::routines::DA018N01, [](erp::Args) { return -1; });
    for (auto _ : state) {
        if (db.run() != "01599") state.SkipWithError("the load did not reach the posting");
    }
    state.SetItemsProcessed(state.iterations() * 89'999);
}
BENCHMARK(BM_ACTI0001_Load)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same statement on the same file, fetched into 26 buffers and nothing
// more.
void BM_ACTI0001_LoadBareOdbc(benchmark::State& state) {
    PostingDb& db = load_db();
    erp::act::SettingsCodes codes;
    const std::string text = erp::act::movement_statement("01", "UNID01  ", parameters(), codes).str();
    constexpr int kWidths[] = {1, 16, 5, 10, 10, 8, 15, 13, 14, 14, 14, 14, 14, 14, 14,
                               14, 1, 4, 11, 11, 11, 11, 1, 1, 1, 11};
    for (auto _ : state) {
        if (db.bare_fetch(text, kWidths) != 89'999) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * 89'999);
}
BENCHMARK(BM_ACTI0001_LoadBareOdbc)->Iterations(5)->Unit(benchmark::kMillisecond);

// 5,000 movements posted with the real writers (two entries and a flag
// each); the entries and flags are put back between runs, outside the
// timing. Items per second: movements posted per second.
void BM_ACTI0001_Post(benchmark::State& state) {
    static PostingDb db("erp-acti0001-post", 5'000);
    for (auto _ : state) {
        state.PauseTiming();
        erp::db::run_script(db.conn.conn,
                            "DELETE FROM CTBALANC;\nDELETE FROM CTBACTRL;\nUPDATE ADMATRNS SET ATRNS_FLAG_CTB = ' ';\n");
        state.ResumeTiming();
        if (db.run() != "00000") state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * 5'000);
}
BENCHMARK(BM_ACTI0001_Post)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
