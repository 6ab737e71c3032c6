// The time-booking check list PRDI0002 on SQLite: 100,000 bookings of 500
// orders (ten operations of twenty bookings each, on two machines, of two
// activities) printed whole with the activity summaries, against a bare
// ODBC loop (allocate, execute, bind the 17 columns, fetch, free) over the
// same statement in the same run; the run may cost at most 1.5 times the
// loop. The counter bookings_per_second is the report's pace.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/sqlite_file.hpp"
#include "pgms/PRD/PRDI0002.hpp"
#include "pgms/PRD/time_booking_parameters.hpp"
#include "routines/PRD/PRDI0002.hpp"
#include "runtime/files/line_file.hpp"

namespace {

constexpr std::size_t kBookings = 100'000;

std::string bookings_sql() {
    return R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('EIXO            ', 'EIXO USINADO');
INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO) VALUES
  ('01', 'UNID01  ', 'TORNO-1        ', 'TORNO'), ('01', 'UNID01  ', 'FRESA-1        ', 'FRESA');
INSERT INTO GRLAATIV (AATIV_EMPRESA, AATIV_UNIDADE, AATIV_CODIGO, AATIV_ABREVIADA) VALUES
  ('01', 'UNID01  ', '001', 'USINAGEM'), ('01', 'UNID01  ', '002', 'SETUP');
CREATE TABLE D (I INTEGER);
INSERT INTO D VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9);
CREATE TABLE N AS SELECT A.I * 10000 + B.I * 1000 + C.I * 100 + E.I * 10 + F.I AS I FROM D A, D B, D C, D E, D F;
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_QTD_FABRICAR)
  SELECT '01', 'UNID01  ', SUBSTR('0000000000' || (I + 1), -10), 'EIXO            ', '01', 100 FROM N WHERE I < 1000;
INSERT INTO CPRAAPON (AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO, AAPON_NUM_OP, AAPON_EMPRESA,
  AAPON_UNIDADE, AAPON_DATA_TERMINO, AAPON_HORA_TERMINO, AAPON_NUM_OPERACAO, AAPON_SUBCENTRO, AAPON_ATIVIDADE,
  AAPON_QTD_PROD)
  SELECT CASE WHEN M.I = 0 THEN 'TORNO-1        ' ELSE 'FRESA-1        ' END, '20261201',
    SUBSTR('0000000000' || (N.I * 2 + M.I), -10), SUBSTR('0000000000' || (N.I / 100 + 1), -10), '01', 'UNID01  ',
    '20261201', '0000000000', SUBSTR('00000' || ((N.I / 10 % 10 + 1) * 10), -5), 'USINAGEM       ',
    CASE WHEN N.I % 3 = 0 THEN '002' ELSE '001' END, 5
  FROM N, (SELECT I FROM D WHERE I < 2) M WHERE N.I < 50000;
INSERT INTO CPRAAPOD (AAPOD_MAQUINA, AAPOD_DATA_INICIO, AAPOD_HORA_INICIO, AAPOD_DATA_APON, AAPOD_QTD_HORAS)
  SELECT AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO, '20261201', 0.25 FROM CPRAAPON;
DROP TABLE N;
DROP TABLE D;
)SQL";
}

erp::prd::TimeBookingParameters parameters() {
    erp::prd::TimeBookingParameters p;
    p.heading.set("BENCH");
    p.summary_flag.set("1");
    return p;
}

struct BookingsDb : erp::bench::SqliteFile {
    BookingsDb() : SqliteFile("erp-prdi0002-bench", bookings_sql()) {}

    std::string run() {
        const std::filesystem::path file = dir / "CPRLAPOP";
        erp::files::write_parameter_file(file.string(), std::string(parameters().view()));
        return run_batch(erp::routines::PRDI0002, {"01", "UNID01  ", "BENCH"}, (dir / "CPRRAPOP").string(),
                         file.string())
            .str();
    }

    std::size_t loop() {
        int fault = 0;
        const std::string text = erp::prd::booking_statement(parameters(), "01", "UNID01  ", fault).str();
        static constexpr int kWidths[] = {15, 8, 10, 10, 5, 8, 10, 15, 3, 13, 10, 16, 2, 13, 20, 17, 55};
        return bare_fetch(text, kWidths);
    }
};

void BM_PRDI0002_Report(benchmark::State& state) {
    static BookingsDb db;
    const double run_seconds = erp::bench::time_against_loop(
        state, [&] { return db.run(); }, [&] { return db.loop(); }, kBookings, 1.5);
    state.counters["bookings_per_second"] = state.iterations() * kBookings / run_seconds;
    state.SetItemsProcessed(state.iterations() * kBookings);
}
BENCHMARK(BM_PRDI0002_Report)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
