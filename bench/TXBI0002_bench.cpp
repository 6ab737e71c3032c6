// The inventory-book generator TXBI0002 on SQLite: each source's load of
// 89,999 rows into the stock table against a bare ODBC loop over the same
// statement, in turns in the same run (target: at most 1.2 times), and
// whole runs of the book for 2,000 items with all four sources (items per
// second).
#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/TXB/TXBI0002.hpp"
#include "pgms/TXB/TXBI0002_stock.hpp"
#include "routines/TXB/TXBI0002.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"

namespace {

using namespace erp::txb;

// Items with a movement, a receipt line in transit, an open production
// order and goods of a customer each: every source returns one row per item.
// With `debits`, each order is also charged (a second work-in-process row
// per item), so that the run writes its work in process.
std::string book_sql(int items, bool debits) {
    const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          std::to_string(items) + ") ";
    const std::string item = "'B' || (100000 + i) || '         '";
    std::string zeros, slots;
    for (int k = 0; k < 23; ++k) zeros += ", 0";
    for (const char* slot : {"1", "2", "3"})
        for (const char* c : {"MAP", "MOD", "CIF", "BEN", "CEP", "CEI", "CGQ", "DBD"})
            if (std::string(slot) != "1" || std::string(c) != "MAP") slots += std::string(", AVDOP_VAL_") + c + slot;
    const std::string charged = n +
                                "INSERT INTO CSTAVDOP (AVDOP_EMPRESA, AVDOP_UNIDADE, AVDOP_NUM_OP, AVDOP_NUM_DOC, "
                                "AVDOP_VAL_MAP1" + slots + ") SELECT '01', 'MATRIZ  ', 'O' || i, 'D' || i, 400" +
                                zeros + " FROM n;\n";
    return "INSERT INTO GRLAPROC (APROC_CODIGO, APROC_GERA_INV) VALUES ('N', 'S');\n"
           "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_USA_LIVRO) VALUES ('01', "
           "'MATRIZ  ', 'ENT  ', 'S');\n"
           "INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO) VALUES ('01', "
           "'MATRIZ  ', 'NF ', 'ENT  ');\n"
           "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_CUSTOS, "
           "ACOFI_DEVOLUCAO) VALUES ('01', 'MATRIZ  ', '1201', 'S', 'S', 'S');\n" +
           n + "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_STS_DOCUM, AITCD_COMMC_CODE) SELECT " + item +
           ", 'AT', '8482      ' FROM n;\n" + n +
           "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) SELECT '01', "
           "'MATRIZ  ', " + item + ", 'N' FROM n;\n" + n +
           "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM) SELECT '01', "
           "'MATRIZ  ', " + item + ", '01' FROM n;\n" + n +
           "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
           "ATRNS_DOCUMENTO, ATRNS_SINAL, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, ATRNS_VALOR_MAP_02, "
           "ATRNS_VALOR_MAP_03) SELECT '01', 'MATRIZ  ', " + item +
           ", '20261201', '0000000001', 'ENT  ', '+', 10 + i % 7, 100.25, 20.5, 30.75 FROM n;\n" + n +
           "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO_NF, ANRMC_DATA_CHE) "
           "SELECT '01', 'MATRIZ  ', 'N' || i, 'NF ', '20261220' FROM n;\n" + n +
           "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, "
           "ANRMI_DATA_COTACAO, ANRMI_QTD_RECEBIDA, ANRMI_DATA_CONF, ANRMI_CUSTO_MAT, ANRMI_VLR_MAT_2, "
           "ANRMI_VLR_MAT_3, ANRMI_COD_FISCAL) SELECT '01', 'MATRIZ  ', 'N' || i, '001', " + item +
           ", '20261215', 3, '00000000', 33.10, 6.2, 9.3, '1201' FROM n;\n" + n +
           "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, "
           "AOPSF_DATA_EMISSAO, AOPSF_DATA_EFET, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR) SELECT '01', 'MATRIZ  ', "
           "'O' || i, " + item + ", 'P', '20261201', '20261202', '00000000', 50 FROM n;\n" + n +
           "INSERT INTO CSTADBOP (ADBOP_EMPRESA, ADBOP_UNIDADE, ADBOP_NUMERO, ADBOP_DATA_CAD) SELECT '01', "
           "'MATRIZ  ', 'D' || i, '20261210' FROM n;\n" + (debits ? charged : std::string()) + n +
           "INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, "
           "ANFMS_NF_ABERTURA, ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_DATA_CHE, ANFMS_QTD_NF, "
           "ANFMS_VLR_MATERIAL) SELECT '01', 'MATRIZ  ', 'E', 'C', '00030', 'F' || i, '001', " + item +
           ", '20261201', 5, 75 FROM n;\n"
           "ANALYZE;\n";
}

// The book's database: `items` items (see book_sql).
struct BookDb : erp::bench::SqliteFile {
    BookDb(int items, bool debits)
        : SqliteFile("erp-book-bench-" + std::to_string(items), book_sql(items, debits)) {}
};

constexpr int kLoadRows = 89999;
constexpr int kRunItems = 2000;

BookDb& load_db() {
    static BookDb db(kLoadRows, false);
    return db;
}

// The database is made and analysed before the first measurement.
void BM_BookPrepare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(load_db().dir);
}
BENCHMARK(BM_BookPrepare)->Iterations(1)->Unit(benchmark::kMillisecond);

InventoryParameters all_items() {
    InventoryParameters p;
    for (erp::Text<1>* f : {&p.item_filter, &p.commodity_filter, &p.origin_filter, &p.status_filter, &p.type_filter})
        f->set("0");
    p.inventory_date.set("31122026");
    p.kind.set("01");
    return p;
}

const QueryKey kKey{"01", "MATRIZ  ", "31122026"};

// The bare loop over the same statement text: allocate, execute, bind every
// column as characters, fetch to the end, free. Returns the rows fetched.
int bare_odbc_rows(const std::string& sql, std::size_t columns) {
    SQLHDBC dbc = erp::db::find_handle(load_db().conn.conn, erp::db::HandleKind::Conn);
    std::array<std::array<char, 64>, 19> row;
    std::array<SQLLEN, 19> ind;
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
    SQLExecDirect(st, (SQLCHAR*)sql.c_str(), SQL_NTS);
    for (std::size_t col = 0; col < columns; ++col)
        SQLBindCol(st, static_cast<SQLUSMALLINT>(col + 1), SQL_C_CHAR, row[col].data(), 64, &ind[col]);
    int rows = 0;
    while (SQLFetch(st) == SQL_SUCCESS) ++rows;
    SQLFreeHandle(SQL_HANDLE_STMT, st);
    benchmark::DoNotOptimize(row);
    return rows;
}

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One source's load into the stock table, as the run does it, against the
// bare loop over the same statement, in turns within each iteration (the
// one that goes first changes every time), after one untimed round of
// both: whatever else weighs on the machine weighs on both alike. Counters:
// the CPU time of one load and of one bare loop (mean and best) and their
// ratios; the target is a ratio of at most 1.2.
void BM_BookLoadAgainstBare(benchmark::State& state) {
    const SourceSpec& spec = source_spec(static_cast<SourceKind>(state.range(0)));
    const InventoryParameters p = all_items();
    const Conditions c = build_conditions(p);
    const std::string sql = spec.query(kKey, c).str();
    const erp::db::DbContext ctx = load_db().ctx();
    StockTable table;
    const auto load = [&] {
        return table.load(ctx, spec, kKey, c) == StockTable::Load::complete && table.rows.size() == kLoadRows;
    };
    const auto bare = [&] { return bare_odbc_rows(sql, spec.columns.size()) == kLoadRows; };
    if (!load() || !bare()) state.SkipWithError("wrong rows");
    double load_total = 0, bare_total = 0, load_best = 1e300, bare_best = 1e300;
    bool load_first = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool is_load = (turn == 0) == load_first;
            const double start = cpu_ms();
            const bool ok = is_load ? load() : bare();
            const double spent = cpu_ms() - start;
            if (!ok) state.SkipWithError("wrong rows");
            (is_load ? load_total : bare_total) += spent;
            double& best = is_load ? load_best : bare_best;
            best = std::min(best, spent);
        }
        load_first = !load_first;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load_total / n;
    state.counters["bare_ms"] = bare_total / n;
    state.counters["ratio"] = load_total / bare_total;
    state.counters["best_load_ms"] = load_best;
    state.counters["best_bare_ms"] = bare_best;
    state.counters["best_ratio"] = load_best / bare_best;
    state.SetLabel(std::string(spec.name));
}
BENCHMARK(BM_BookLoadAgainstBare)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(6);

// A whole run of the book for 2,000 items with all four sources: the date
// deleted, 8,000 writes (each its own transaction) and the header.
void BM_BookRun(benchmark::State& state) {
    static BookDb db(kRunItems, true);
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::string params = dir + "/erp-book-bench-" + std::to_string(getpid()) + ".lvflgriv";
    const InventoryParameters p = all_items();
    for (auto _ : state) {
        erp::files::write_parameter_file(params, std::string(reinterpret_cast<const char*>(&p), sizeof p));
        const erp::Num<5> code =
            db.run_batch(erp::routines::TXBI0002, {"01", "MATRIZ", "BENCH"}, dir + "/erp-book-bench.txt", params);
        if (code.view() != "00000") state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * kRunItems);
}
BENCHMARK(BM_BookRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
