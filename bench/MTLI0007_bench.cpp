// The receiving-note print MTLI0007 on SQLite: 1,000 notes of 20 lines each
// (20,000 rows of its statement), each note printed whole with its readers'
// calls. Against it, the bare reader-form loop (execute, bind the 86
// columns, fetch every row) of the same statement, its rows read as the
// print reads them (streamed): the whole run may cost at most 1.5 times the
// loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/MTL/receiving_note_print.hpp"
#include "routines/MTL/MTLI0007.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/line_file.hpp"

namespace {

using namespace erp::mtl::nrm;

constexpr int kNotes = 1'000;
constexpr int kLines = 20;

std::string notes_sql() {
    return R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV)
  VALUES ('F', '00001', '098765432000155', '00000000000', 'J', 'FORNECEDOR');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'ITEM A', 'PC  ');
INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA) VALUES ('01', 'ESTOQUE');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_DESTINO) VALUES ('01', 'UNID01  ', 'ITEM-A          ', '01');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_ESTOQUE, ACOFI_DEVOLUCAO)
  VALUES ('01', 'UNID01  ', '1101', 'COMPRA  ', 'S', 'N');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA) VALUES ('CF', 'CIF');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 1000) SELECT I FROM C;
CREATE TEMP TABLE L AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 20) SELECT I FROM C;
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CAD, ANRMC_DATA_CHE, ANRMC_TIPO,
  ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO, ANRMC_NAT_OPER,
  ANRMC_COND_FRETE, ANRMC_VALOR_NF, ANRMC_BASE_IRRF, ANRMC_VALOR_IRRF, ANRMC_PERC_IRRF)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || I, -10), '20261201', '20261201', 'F', '00001', 'NFE', '001',
    SUBSTR('0000000000' || I, -10), '20261130', '1101    ', 'CF', 2000.00, 2000.00, 30.00, 1.50 FROM N;
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM,
  ANRMI_DATA_COTACAO, ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_CUSTO_MAT, ANRMI_BASE_ICM, ANRMI_VALOR_ICM,
  ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_NBMSH, ANRMI_APLICACAO)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || N.I, -10), SUBSTR('000' || L.I, -3), 'ITEM-A          ',
    '20261125', 10.5, 100.00, 100.00, 100.00, 18.00, 18.00, '1101', '73181500', 'ESTOQUE' FROM N, L;
DROP TABLE N;
DROP TABLE L;
)SQL";
}

struct NotesDb : erp::bench::SqliteFile {
    NotesDb() : SqliteFile("erp-mtli0007-bench", notes_sql()) {}

    std::string run() {
        const std::filesystem::path file = dir / "ADMLNRMI";
        erp::files::write_parameter_file(file.string(), std::string(80, ' ') + std::string(83, '0') + "1111");
        return run_batch(erp::routines::MTLI0007, {"01", "UNID01  ", "BENCH"}, (dir / "ADMRNRMI").string(),
                         file.string())
            .str();
    }

    // The bare loop over the program's statement: rows fetched. `streamed`
    // reads the rows as the print does (Query::stream: as the database
    // reaches them), else whole before the first fetch (Query::exec).
    std::size_t loop(bool streamed = false) {
        NoteParameters p;
        std::string rec = std::string(80, ' ') + std::string(83, '0') + "1111";
        rec.resize(sizeof p, ' ');
        std::memcpy(&p, rec.data(), sizeof p);
        const auto sql = note_statement(p, "01", "UNID01  ");
        NoteRow row;
        erp::db::Query q(ctx());
        if (streamed) q.stream(*sql);
        else q.exec(*sql);
        for (std::size_t i = 0; i < kColumns; ++i) q.bind(row.field(static_cast<Col>(i)));
        std::size_t rows = 0;
        while (q.fetch()) ++rows;
        return rows;
    }
};

NotesDb& notes_db() {
    static NotesDb db;
    return db;
}

void BM_MTLI0007_Run(benchmark::State& state) {
    NotesDb& db = notes_db();
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.loop(true); }, kNotes * kLines, 1.5);
    state.counters["notes_per_second"] = state.iterations() * kNotes / run_seconds;
    state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(BM_MTLI0007_Run)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
