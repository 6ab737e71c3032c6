// The synthetic analysis of other parties' stock MTLI0003 on SQLite: 50,000
// items each with an open entry invoice of other parties (source "1") and a
// receiving line not confirmed (source "5"), 100,000 rows of its statement,
// added into the work file per item and printed. Against it, the bare
// reader-form loop (execute, bind the nine columns, fetch every row) of the
// same statement: the whole run may cost at most 3 times the loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/MTL/stock_analysis.hpp"
#include "routines/MTL/MTLI0003.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/line_file.hpp"

namespace {

namespace fs = std::filesystem;
using namespace erp::mtl::analysis;

constexpr int kItems = 50'000;

std::string goods_sql() {
    return R"SQL(
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DE_TERCEIRO) VALUES ('01', 'UNID01  ', '1901', 'S');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000001', 'C', '00001', '0000000001');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 50000) SELECT I FROM C;
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AITCD_COMMC_CODE)
  SELECT 'ITEM' || SUBSTR('000000' || I, -6) || '      ', 'ITEM DE TERCEIROS ' || I, 'PC  ', '7318      ' FROM N;
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA)
  SELECT '01', 'UNID01  ', 'ITEM' || SUBSTR('000000' || I, -6) || '      ', '0' FROM N;
INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, ANFMS_NF_ABERTURA,
  ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_QTD_NF, ANFMS_QTD_DEV, ANFMS_DATA_ENC, ANFMS_NUMERO_NRM, ANFMS_LINHA_NRM)
  SELECT '01', 'UNID01  ', 'E', 'C', '00001', SUBSTR('0000000000' || I, -10), '001',
    'ITEM' || SUBSTR('000000' || I, -6) || '      ', 10 + I % 7, 1, '00000000', '0000000001', '001' FROM N;
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA,
  ANRMI_QTD_ACEITA, ANRMI_DATA_CONF, ANRMI_COD_FISCAL)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || I, -10), '001', 'ITEM' || SUBSTR('000000' || I, -6) || '      ',
    8 + I % 5, 2, '00000000', '1901' FROM N;
DROP TABLE N;
)SQL";
}

struct GoodsDb : erp::bench::SqliteFile {
    GoodsDb() : SqliteFile("erp-mtli0003-bench", goods_sql()) {}

    std::string run() {
        const fs::path file = dir / "ADMLEMTE";
        erp::files::write_parameter_file(file.string(), std::string(139, ' ') + "0");
        return run_batch(erp::routines::MTLI0003, {"01", "UNID01  ", "BENCH"}, (dir / "ADMREMTE").string(),
                         file.string())
            .str();
    }

    // The bare loop over the program's statement: rows fetched.
    std::size_t loop() {
        Parameters p;
        p.adjust();
        const auto sql = synthetic_statement(StatementBuilder(p, "SYBASEANY      ", "01", "UNID01  "));
        erp::Text<1> source;
        erp::Text<16> item;
        erp::Text<15> lot;
        char quantity[40];
        erp::Text<55> description;
        erp::Text<4> unit;
        erp::Text<1> origin;
        erp::Text<10> commodity;
        erp::Text<2> planner;
        erp::db::Query q(ctx());
        q.exec(sql);
        for (const erp::db::Column& c :
             {erp::db::text(source), erp::db::text(item), erp::db::text(lot), erp::db::Column{{quantity, 40}},
              erp::db::text(description), erp::db::text(unit), erp::db::text(origin), erp::db::text(commodity),
              erp::db::text(planner)})
            q.bind(c);
        std::size_t rows = 0;
        while (q.fetch()) ++rows;
        return rows;
    }
};

GoodsDb& goods_db() {
    static GoodsDb db;
    return db;
}

void BM_MTLI0003_Run(benchmark::State& state) {
    GoodsDb& db = goods_db();
    erp::bench::time_against_loop(state, [&] { return db.run(); }, [&] { return db.loop(); }, 2 * kItems, 3);
    state.SetItemsProcessed(state.iterations() * 2 * kItems);
}
BENCHMARK(BM_MTLI0003_Run)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
