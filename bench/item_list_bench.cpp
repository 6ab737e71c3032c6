// The item list LKPR0027 over a commodity code of 100,000 items: the list
// keeps the first 5,000 and answers 00597 at the 5,001st, so a load that
// streams its rows reads 5,001 of them where a whole read holds all
// 100,000 in the driver first. On SQLite and on PostgreSQL (ERP_BENCH_PG,
// bench_db.hpp).
//
//   ItemList/Load/B   a whole "CARREGA-GRUPO": the list selected, 5,000 rows
//                     kept, the first group built. "rise_mb" is how far the
//                     process's resident memory rose at its peak during one
//                     load made before the timing (the first of the process).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_db.hpp"
#include "routines/LKP/LKPR0027.hpp"
#include "runtime/call/program.hpp"

namespace {

using namespace erp;

constexpr int kItems = 100'000;

// 100,000 items of commodity COMM-9, all kept by unit UNID01, codes
// ITEM-000001 to ITEM-100000 (16 characters, as the column keeps them).
std::string items_sql() {
    return "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " + std::to_string(kItems) +
           ")\n"
           "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, "
           "AITCD_COMMC_CODE) SELECT 'ITEM-' || SUBSTR(CAST(1000000 + I AS CHAR(7)), 2, 6) || '     ', "
           "'DESCRICAO DO ITEM ' || SUBSTR(CAST(1000000 + I AS CHAR(7)), 2, 6) || "
           "'                               ', 'AT', 'PC  ', 'COMM-9    ' FROM N;\n"
           "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) "
           "SELECT '01', 'UNID01  ', AITCD_COD_ITEM, 'F' FROM ENGAITCD;\n";
}

// The parameters of one LKPR0027 call: the reader's own, then the tail.
struct Call {
    std::vector<std::string> values;
    explicit Call(const bench::BenchDb& db) {
        for (std::size_t w : {18, 10, 80, 15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3212, 9, 9, 9, 15, 5, 8, 2, 8, 15, 4, 4})
            values.emplace_back(w, ' ');
        values[0] = "CARREGA-GRUPO     ";
        values[1] = "COMM-9    ";
        values[19] = "00000";
        values[20] = "LKPW0027";
        values[21] = "01";
        values[22] = "UNID01  ";
        values[23] = "SYBASEANY      ";
        std::memcpy(values[24].data(), db.env, 4);
        std::memcpy(values[25].data(), db.handle, 4);
    }
    // A load from the start: GROUP-END-ROW zero.
    void load() {
        values[15] = "000000000";
        std::vector<ArgView> views;
        for (std::string& v : values) views.push_back(ArgView{v.data(), v.size()});
        Registry::instance().call(erp::routines::LKPR0027, Args(views.data(), views.size()));
    }
};

void BM_ItemList_Load(benchmark::State& state) {
    const auto backend = static_cast<bench::Backend>(state.range(0));
    if (bench::skip_without_server(state, backend)) return;
    bench::BenchDb db("erp-item-list", items_sql(), backend);
    Call call(db);
    const auto stopped_at_limit = [&] { return call.values[19] == "00597" && call.values[16] == "000005000"; };
    bench::PeakMemory memory;
    memory.start();
    call.load();
    state.counters["rise_mb"] = memory.rise_mb();
    for (auto _ : state) {
        call.load();
        if (!stopped_at_limit()) state.SkipWithError("the list did not stop at 5,000 items with 00597");
    }
}
BENCHMARK(BM_ItemList_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);

}  // namespace
