// The in-memory list frame: a load of 5000 stock transactions through
// LKPR0001 against a bare reader-form fetch of the same query, and a move of
// the group by one row. The load may cost at most 1.5 times the bare fetch,
// a one-row move at most 1% of a load.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/sqlite_file.hpp"
#include "routines/LKP/LKPR0001.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/statement.hpp"

namespace {

constexpr int kRows = 5000;

// The list query of LKPR0001 for item BENCH, unit UNID01, from any date.
#define SLOT(n)                                                                              \
    "(ATRNS_VALOR_MAP_" n "+ATRNS_VALOR_MOD_" n "+ATRNS_VALOR_CIF_" n "+ATRNS_VALOR_BEN_" n \
    "+ATRNS_VALOR_CEP_" n "+ATRNS_VALOR_CEI_" n "+ATRNS_VALOR_CGQ_" n "+ATRNS_VALOR_DBD_" n ")"
constexpr const char* kSelect =
    "SELECT ATRNS_DATA,ATRNS_HORA,ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,ATRNS_LOTE,"
    "ATRNS_MATRICULA,ATRNS_SINAL,ATRNS_APLICACAO,ATRNS_QTD_ESTOQUE," SLOT("01") "," SLOT("02")
    "," SLOT("03") ",AAPLC_ABREVIADA FROM ADMATRNS,GRLAAPLC WHERE ATRNS_EMPRESA = '01' AND "
    "ATRNS_UNIDADE = 'UNID01  ' AND ATRNS_COD_ITEM = 'BENCH           ' AND AAPLC_CODIGO = "
    "ATRNS_APLICACAO ORDER BY ATRNS_DATA,ATRNS_HORA";

// The application and kRows stock transactions of item BENCH.
std::string list_sql() {
    std::string sql = "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_ABREVIADA) VALUES ('APL            ', 'APLICACAO');\n";
    for (int n = 0; n < kRows; ++n) {
        char row[400];
        std::snprintf(row, sizeof row,
                      "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, "
                      "ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_SINAL, "
                      "ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, "
                      "ATRNS_VALOR_MAP_02, ATRNS_VALOR_MAP_03) VALUES ('01', 'UNID01  ', "
                      "'BENCH           ', '2024%04d', '%010d', 'REQ', '%010d', '%c', "
                      "'APL            ', %d.125, 10.50, 0, 0);\n",
                      101 + n / 28 % 12 * 100 + n % 28, n, n, n % 3 ? '+' : '-', n % 50 + 1);
        sql += row;
    }
    return sql;
}

struct ListDb : erp::bench::SqliteFile {
    ListDb() : SqliteFile("erp-list-bench", list_sql()) {}
};

ListDb& list_db() {
    static ListDb db;
    return db;
}

// The parameters of one LKPR0001 call.
struct Call {
    std::vector<std::string> values;
    Call() {
        for (std::size_t w : {18, 16, 55, 1, 2, 4, 8, 10, 15, 15, 1, 11, 12, 5126, 9, 9, 9, 5, 8, 2, 8,
                              15, 4, 4})
            values.emplace_back(w, ' ');
        values[0] = "CARREGA-GRUPO     ";
        values[1] = "BENCH           ";
        values[6] = "00000000";
        values[10] = "3";
        values[11] = std::string(11, '0');
        values[12] = std::string(12, '0');
        values[14] = values[15] = values[16] = "000000000";
        values[17] = "00000";
        values[18] = "LKPW0001";
        values[19] = "01";
        values[20] = "UNID01  ";
        values[21] = "SYBASEANY      ";
        std::memcpy(values[22].data(), list_db().env, 4);
        std::memcpy(values[23].data(), list_db().handle, 4);
    }
    void run() {
        std::vector<erp::ArgView> views;
        for (std::string& v : values) views.push_back(erp::ArgView{v.data(), v.size()});
        erp::Registry::instance().call(erp::routines::LKPR0001,
                                       erp::Args(views.data(), views.size()));
    }
};

// A bare reader-form fetch of the same query into 14 fields.
void BM_ListBareFetch(benchmark::State& state) {
    const erp::db::DbContext ctx = list_db().ctx();
    constexpr std::size_t widths[] = {8, 10, 5, 10, 10, 15, 15, 1, 15, 13, 14, 14, 14, 20};
    std::array<std::array<char, 20>, 14> row;
    for (auto _ : state) {
        erp::db::Query q(ctx);
        q.exec(kSelect);
        for (std::size_t c = 0; c < 14; ++c) q.bind(std::span<char>(row[c].data(), widths[c]));
        int rows = 0;
        while (q.fetch()) ++rows;
        benchmark::DoNotOptimize(row);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ListBareFetch)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

// A whole load through LKPR0001: opening balance, list, conversions, running
// balances and the first group.
void BM_ListLoad(benchmark::State& state) {
    Call call;
    for (auto _ : state) {
        call.values[14] = "000000000";
        call.run();
        if (call.values[15] != "000005000") state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ListLoad)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

// A move of the group by one row, forward and back in turn.
void BM_ListMoveOneRow(benchmark::State& state) {
    Call call;
    call.run();
    call.values[0] = "MONTA-GRUPO       ";
    bool forward = true;
    for (auto _ : state) {
        call.values[14] = forward ? "000002501" : "000002500";
        forward = !forward;
        call.run();
    }
}
BENCHMARK(BM_ListMoveOneRow)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

}  // namespace
