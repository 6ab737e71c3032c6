// The price-collection letters PURI0004 on SQLite: 500 printed letters of
// 10 requisitions each (two installments a requisition, 10,000 rows of its
// statement), every letter with its routines' calls and its lines marked
// issued in one save. Against it, the bare loop of the same statement and
// of the reads each item block makes (the item's description lines, the
// requisition's text, the quality requirements and the supplier's item
// code): the whole run may cost at most 1.5 times that loop. Each run then
// sets the lines back to "not issued", inside its own time.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "routines/PUR/PURI0004.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::pur {
std::string puri0004_statement(std::string_view record, std::string_view company, std::string_view unit);
}

namespace {

constexpr int kLetters = 500;
constexpr int kRequisitions = 10;
constexpr int kRows = kLetters * kRequisitions * 2;

std::string letters_sql() {
    std::string text;
    for (int i = 1; i <= 20; ++i) {
        std::string line = i == 1 ? "Sao Paulo, ^XX^                   " : i == 2 ? "&&FORN" + std::string(49, ' ')
                                                                   : i == 10 ? "."
                                                                             : "Texto da carta linha " + std::to_string(i);
        line.resize(80, ' ');
        text += (i > 1 ? "," : "") + std::string("('01','1','") + (i < 10 ? "0" : "") + std::to_string(i) + "','" +
                line + "')";
    }
    return "INSERT INTO SUPACART (ACART_EMPRESA, ACART_CODIGO, ACART_LINHA, ACART_TEXTO) VALUES " + text + ";\n" + R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_RUA_AV, AEMPR_NRO,
  AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_NOME_CONT1)
  VALUES ('F', '00001', 'FORNECEDOR DE TESTE LTDA', 'FORNECEDOR', 'RUA UM', 10, '', 'CENTRO', 1310100,
  'SAO PAULO', 'SP', 'CONTATO');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'ITEM A', 'PC  ');
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('ITEM-A          ', '01', '001', 'DESCRICAO DO ITEM A'), ('ITEM-A          ', '01', '002', 'SEGUNDA LINHA');
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES ('ITEM-A          ', '001', 'CERTIFICADO');
INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES ('01', 'COMPRADOR', 'S');
CREATE TEMP TABLE N AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 500) SELECT I FROM C;
CREATE TEMP TABLE R AS WITH RECURSIVE C(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM C WHERE I < 10) SELECT I FROM C;
INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REV_DESC, ARCCD_APLICACAO,
  ARCCD_UM, ARCCD_COMPRADOR)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || (N.I * 100 + R.I), -10), 'ITEM-A          ', '01', 'APLICACAO',
    'PC  ', '01' FROM N, R;
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ,
  ARCPC_QNT_ATENDIDA)
  SELECT '01', 'UNID01  ', ARCCD_RC, '01', '20270115', 100, 0 FROM SUPARCCD
  UNION ALL SELECT '01', 'UNID01  ', ARCCD_RC, '02', '20270215', 50.5, 0 FROM SUPARCCD;
INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO)
  SELECT '01', 'UNID01  ', ARCCD_RC, '01', 'TEXTO DA REQUISICAO' FROM SUPARCCD;
INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, ACOLE_COD_EMPR, ACOLE_RC,
  ACOLE_TIPO_ENV, ACOLE_PRAZO, ACOLE_STATUS)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || N.I, -10), 'F', '00001', SUBSTR('0000000000' || (N.I * 100 + R.I), -10),
    'C', '010', ' ' FROM N, R;
DROP TABLE N;
DROP TABLE R;
)SQL";
}

struct LettersDb : erp::bench::SqliteFile {
    LettersDb() : SqliteFile("erp-puri0004-bench", letters_sql()) {}

    static std::string record() {
        std::string rec(80, ' ');
        rec += std::string(58, ' ') + "0";
        rec.resize(227, ' ');
        return rec;
    }

    std::string run() {
        const std::filesystem::path file = dir / "SUPLEMCP";
        erp::files::write_parameter_file(file.string(), record());
        std::string result = run_batch(erp::routines::PURI0004, {"01", "UNID01  ", "BENCH"},
                                       (dir / "SUPREMCP").string(), file.string())
                                 .str();
        erp::db::StatementRunner(ctx()).run("UPDATE SUPACOLE SET ACOLE_STATUS = ' '");
        return result;
    }

    // The statement's rows, and per requisition the reads its block makes.
    std::size_t loop() {
        static constexpr std::array<int, 26> kWidths = {1,  10, 1,  5,  10, 3,  16, 2,  15, 4,  2,  2,  8,
                                                        13, 55, 20, 55, 20, 40, 6,  10, 30, 9,  30, 2,  20};
        const std::size_t rows = bare_fetch(erp::pur::puri0004_statement(record(), "01", "UNID01  "), kWidths);
        static constexpr std::array<int, 1> kText = {58};
        for (int n = 1; n <= kLetters; ++n) {
            for (int r = 1; r <= kRequisitions; ++r) {
                const std::string rc = std::to_string(n * 100 + r);
                const std::string padded = std::string(10 - rc.size(), '0') + rc;
                bare_fetch("SELECT AIDES_TEXTO FROM ENGAIDES WHERE AIDES_COD_ITEM = 'ITEM-A          ' AND "
                           "AIDES_REV_DESC = '01' ORDER BY AIDES_SEQ",
                           kText);
                bare_fetch("SELECT ARCOB_TEXTO FROM SUPARCOB WHERE ARCOB_EMPRESA = '01' AND ARCOB_UNIDADE = "
                           "'UNID01  ' AND ARCOB_RC = '" +
                               padded + "' ORDER BY ARCOB_SEQ",
                           kText);
                bare_fetch("SELECT AIQUA_TEXTO FROM ENGAIQUA WHERE AIQUA_COD_ITEM = 'ITEM-A          ' ORDER BY "
                           "AIQUA_SEQ",
                           kText);
                bare_fetch("SELECT AITFR_PZ_ULT_ENTR, AITFR_ITEM_FORN FROM SUPAITFR WHERE AITFR_EMPRESA = '01' AND "
                           "AITFR_UNIDADE = 'UNID01  ' AND AITFR_ITEM = 'ITEM-A          ' AND AITFR_TIPO_EMPR = 'F' "
                           "AND AITFR_FORN = '00001' ORDER BY AITFR_DT_ULT_COTA DESC",
                           kText);
            }
        }
        return rows;
    }
};

LettersDb& letters_db() {
    static LettersDb db;
    return db;
}

void BM_PURI0004_Letters(benchmark::State& state) {
    LettersDb& db = letters_db();
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.loop(); }, kRows, 1.5);
    state.counters["letters_per_second"] = state.iterations() * kLetters / run_seconds;
    state.SetItemsProcessed(state.iterations() * kLetters);
}
BENCHMARK(BM_PURI0004_Letters)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
