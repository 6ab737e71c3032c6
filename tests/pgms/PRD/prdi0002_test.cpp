// PRDI0002, the time-booking check list, on both back ends with the server
// clock fixed: the statement's range conditions, the hours text of
// STDR0041, and whole runs against golden print files (the breaks per
// order, operation and machine, the totals, the activity summaries, page
// breaks inside an order and inside a summary, the empty run, a RESULT-CODE
// passed in, ranges that cannot reach a statement, the printer's eject).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pgms/PRD/PRDI0002.hpp"
#include "pgms/PRD/time_booking_parameters.hpp"
#include "routines/PRD/PRDI0002.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0041.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::prd::prdi0002_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;
using erp::testing::TempFolder;
using P = TimeBookingParameters;

constexpr std::string_view kDll = routines::PRDI0002;

std::string booking(std::string_view machine, std::string_view start, std::string_view start_time,
                    std::string_view order, std::string_view operation, std::string_view end,
                    std::string_view activity, std::string_view quantity, std::string_view subcentre = "USINAGEM") {
    const auto q = [](std::string_view s) { return "'" + std::string(s) + "'"; };
    return "INSERT INTO CPRAAPON (AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO, AAPON_NUM_OP, "
           "AAPON_EMPRESA, AAPON_UNIDADE, AAPON_DATA_TERMINO, AAPON_HORA_TERMINO, AAPON_NUM_OPERACAO, "
           "AAPON_SUBCENTRO, AAPON_ATIVIDADE, AAPON_QTD_PROD) VALUES (" +
           q(machine) + ", " + q(start) + ", " + q(start_time) + ", " + q(order) + ", '01', 'MATRIZ  ', " + q(end) +
           ", '1730150000', " + q(operation) + ", " + q(subcentre) + ", " + q(activity) + ", " +
           std::string(quantity) + ");\n";
}

std::string hours(std::string_view machine, std::string_view start, std::string_view start_time,
                  std::string_view booked_on, std::string_view value) {
    return "INSERT INTO CPRAAPOD (AAPOD_MAQUINA, AAPOD_DATA_INICIO, AAPOD_HORA_INICIO, AAPOD_DATA_APON, "
           "AAPOD_QTD_HORAS) VALUES ('" +
           std::string(machine) + "', '" + std::string(start) + "', '" + std::string(start_time) + "', '" +
           std::string(booked_on) + "', " + std::string(value) + ");\n";
}

// Order 101: operation 10 with one booking; operation 20 with three, on the
// lathes (one abbreviation for two machines: one group) and the mill, of
// activities A, B, A; its first booking's hours in two CPRAAPOD rows.
// Order 102: a booking of zero hours, one without CPRAAPOD rows, one on a
// machine of no register, one of no activity, one that ends the day after
// the date range. Order 103: an item of no register. Order 104: 44
// bookings of one operation, so that its total falls on line 56. A booking
// of another company's order.
std::string fixture() {
    std::string sql = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('EIXO            ', 'EIXO USINADO DE ACO 1045');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('FLANGE          ', 'FLANGE FORJADA');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_QTD_FABRICAR) VALUES
  ('01', 'MATRIZ  ', '0000000101', 'EIXO            ', '02', 12345678.125),
  ('01', 'MATRIZ  ', '0000000102', 'FLANGE          ', '01', 40),
  ('01', 'MATRIZ  ', '0000000103', 'SEM-CADASTRO    ', '01', 10),
  ('01', 'MATRIZ  ', '0000000104', 'FLANGE          ', '01', 44),
  ('02', 'MATRIZ  ', '0000000105', 'FLANGE          ', '01', 5);
INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO) VALUES
  ('01', 'MATRIZ  ', 'TORNO-1        ', 'TORNO'),
  ('01', 'MATRIZ  ', 'TORNO-2        ', 'TORNO'),
  ('01', 'MATRIZ  ', 'ZFRESA         ', 'FRESADORA');
INSERT INTO GRLAATIV (AATIV_EMPRESA, AATIV_UNIDADE, AATIV_CODIGO, AATIV_ABREVIADA) VALUES
  ('01', 'MATRIZ  ', '001', 'USINAGEM'),
  ('01', 'MATRIZ  ', '002', 'SETUP'),
  ('01', 'MATRIZ  ', '003', 'ESPERA');
)SQL";
    // Order 101.
    sql += booking("TORNO-1        ", "20261102", "0800000000", "0000000101", "00010", "20261102", "001", "10.5");
    sql += hours("TORNO-1        ", "20261102", "0800000000", "20261102", "1.00");
    sql += hours("TORNO-1        ", "20261102", "0800000000", "20261103", "0.50");
    sql += booking("TORNO-1        ", "20261103", "0800000000", "0000000101", "00020", "20261103", "001", "20");
    sql += hours("TORNO-1        ", "20261103", "0800000000", "20261103", "2.25");
    sql += booking("TORNO-2        ", "20261103", "1300000000", "0000000101", "00020", "20261103", "002", "0");
    sql += hours("TORNO-2        ", "20261103", "1300000000", "20261103", "1.00");
    sql += booking("ZFRESA         ", "20261104", "0715300000", "0000000101", "00020", "20261104", "001", "5");
    sql += hours("ZFRESA         ", "20261104", "0715300000", "20261104", "12345.50");
    // Order 102.
    sql += booking("TORNO-1        ", "20261105", "0800000000", "0000000102", "00010", "20261105", "003", "0");
    sql += hours("TORNO-1        ", "20261105", "0800000000", "20261105", "0");
    sql += booking("TORNO-1        ", "20261105", "1000000000", "0000000102", "00010", "20261105", "001", "3");
    sql += hours("TORNO-1        ", "20261105", "1000000000", "20261105", "2.00");
    sql += booking("TORNO-1        ", "20261106", "0800000000", "0000000102", "00010", "20261106", "001", "1");
    sql += booking("SEM-CADASTRO   ", "20261106", "0800000000", "0000000102", "00010", "20261106", "001", "1");
    sql += hours("SEM-CADASTRO   ", "20261106", "0800000000", "20261106", "1.00");
    sql += booking("TORNO-2        ", "20261106", "0800000000", "0000000102", "00010", "20261106", "099", "1");
    sql += hours("TORNO-2        ", "20261106", "0800000000", "20261106", "1.00");
    sql += booking("ZFRESA         ", "20261110", "2200000000", "0000000102", "00010", "20261111", "001", "4");
    sql += hours("ZFRESA         ", "20261110", "2200000000", "20261111", "3.00");
    // Order 103, and another company's order 105.
    sql += booking("TORNO-2        ", "20261107", "0800000000", "0000000103", "00010", "20261107", "001", "1");
    sql += hours("TORNO-2        ", "20261107", "0800000000", "20261107", "1.00");
    sql += booking("TORNO-2        ", "20261107", "0900000000", "0000000105", "00010", "20261107", "001", "1");
    sql += hours("TORNO-2        ", "20261107", "0900000000", "20261107", "1.00");
    // Order 104: 44 bookings of 0.25 hours, alternating activities.
    for (int i = 0; i < 44; ++i) {
        char time[11];
        std::snprintf(time, sizeof time, "%02d%02d000000", 6 + i / 4, i % 4 * 15);
        sql += booking("TORNO-2        ", "20261120", time, "0000000104", "00030", "20261120",
                       i % 2 ? "002" : "001", "1");
        sql += hours("TORNO-2        ", "20261120", time, "20261120", "0.25");
    }
    return sql;
}

// The server clock: 13/12/2026 15:30.
struct Clock {
    ScopedFake fake{routines::STDR0033, [](Args a) {
                        text_store(a[0].bytes(), "202612131530000000");
                        return 0;
                    }};
};

P all_bookings(bool summary) {
    P p;
    p.heading.set("INDUSTRIA DE TESTE S.A.");
    p.summary_flag.set(summary ? "1" : "0");
    p.first_order.set("0000000000");
    p.first_operation.set("00000");
    p.first_date.set("00000000");
    return p;
}

P orders(std::string_view first, std::string_view last, bool summary) {
    P p = all_bookings(summary);
    p.order_flag.set("1");
    p.first_order.set(first);
    p.last_order.set(last);
    return p;
}

using erp::testing::record_of;

fs::path golden(std::string_view name) {
    return erp::testing::source_path("tests/pgms/PRD/golden/" + std::string(name));
}

class TimeBookingReport : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }

    erp::testing::BatchRunItems run(const P* p, std::string_view code = "00000", std::string print = {}) {
        parameter_deletes = 0;
        ScopedFake deleter(routines::STDR0019, [this](Args a) {
            if (a[0].data[0] == 'F') ++parameter_deletes;
            files::delete_file(files::native_path(a[1].str()));
            return 0;
        });
        const std::string record = p ? record_of(*p) : std::string();
        if (print.empty()) print = (out_.path() / "CPRRAPOP").string();
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  "}, *db, out_.path() / "CPRLAPOP", &record,
                                               print, code);
    }
    std::string printed() const { return file_bytes(out_.path() / "CPRRAPOP"); }

    int parameter_deletes = 0;
    Clock clock_;
    TempFolder out_;
};

// Every booking of the company's orders with their summaries: the order,
// operation and machine breaks, the totals, A, B, A summed in order of
// first appearance, a zero-hour activity left out, the page break inside
// order 104 and its summary heading on line 57.
TEST_P(TimeBookingReport, EveryBookingWithTheActivitySummaries) {
    const P p = all_bookings(true);
    const auto r = run(&p);
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_FALSE(fs::exists(out_.path() / "CPRLAPOP"));
    erp::testing::expect_golden(printed(), golden("all_with_summaries.txt"));
}

// Without summaries: order 104's total on line 56 of its page, so the
// order total begins a new page with the order line again.
TEST_P(TimeBookingReport, BookingsWithoutSummaries) {
    const P p = all_bookings(false);
    run(&p);
    erp::testing::expect_golden(printed(), golden("all_without_summaries.txt"));
}

// Order 104 alone: its operation's total on line 56; the summary heading
// follows it as line 57 without a page check, and the first summary line
// begins a page with the heading, the order line and the summary heading.
TEST_P(TimeBookingReport, ASummaryAfterATotalOnLine56) {
    const P p = orders("0000000104", "0000000104", true);
    run(&p);
    const std::string text = printed();
    const std::size_t total = text.find("TOTAL DA OPERACAO:");
    ASSERT_NE(total, std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.begin() + static_cast<long>(total), '\n'), 55) << "line 56";
    erp::testing::expect_golden(text, golden("summary_after_line_56.txt"));
}

// An order range of one order and a date range: the booking that ends the
// day after the range is not listed.
TEST_P(TimeBookingReport, OrderAndDateRanges) {
    P p = orders("0000000102", "0000000102", false);
    p.date_flag.set("1");
    p.first_date.set("01112026");
    p.last_date.set("10112026");
    run(&p);
    const std::string text = printed();
    EXPECT_NE(text.find("05/11/2026 10:00:00"), std::string::npos);
    EXPECT_EQ(text.find("22:00:00"), std::string::npos);
    EXPECT_EQ(text.find("0000000101 "), std::string::npos);
    erp::testing::expect_golden(text, golden("order_and_dates.txt"));
}

// No rows, or a RESULT-CODE passed in: one page with the heading and the
// empty-run line, no total; the parameter file still deleted. On the
// printer path the report ends with a blank line after a page.
TEST_P(TimeBookingReport, EmptyRunsPrintOnePage) {
    const P none = orders("0000000900", "0000000999", false);
    auto r = run(&none);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string empty = printed();
    erp::testing::expect_golden(empty, golden("empty_run.txt"));
    EXPECT_EQ(empty.find("TOTAL"), std::string::npos);

    const P all = all_bookings(false);
    r = run(&all, "00321");
    EXPECT_EQ(r.result.view(), "00321");
    EXPECT_EQ(parameter_deletes, 1);
    const std::string passed_in = printed();
    EXPECT_NE(passed_in.find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);
    EXPECT_EQ(passed_in.find("0000000101"), std::string::npos);
}

// Range values that are not what their columns hold select nothing: the
// empty-run page with a code that says why.
TEST_P(TimeBookingReport, RangesThatCannotReachTheStatement) {
    struct Case {
        P p;
        const char* code;
    };
    P letters = orders("0000000101", "00000001X1", false);
    P operation = all_bookings(false);
    operation.operation_flag.set("1");
    operation.first_operation.set("0001'");
    operation.last_operation.set("00020");
    P date = all_bookings(false);
    date.date_flag.set("1");
    date.first_date.set("31022026");
    date.last_date.set("10112026");
    for (const Case& c : {Case{letters, "00254"}, Case{operation, "00254"}, Case{date, "00018"}}) {
        const auto r = run(&c.p);
        EXPECT_EQ(r.result.view(), c.code);
        EXPECT_NE(printed().find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);
        EXPECT_EQ(printed().find("0000000101 EIXO"), std::string::npos);
    }
}

TEST_P(TimeBookingReport, ThePrinterGetsABlankLineAfterAPageAtTheEnd) {
    const P none = orders("0000000900", "0000000999", false);
    const fs::path spooled = out_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    const auto r = run(&none, "00000", ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = file_bytes(spooled);
    EXPECT_TRUE(text.ends_with("NAO HAVIA REGISTROS A IMPRIMIR   * * * * *\n\f\n")) << text;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TimeBookingReport);

// ---------------------------------------------------------------- statement and hours

TEST(TimeBookingStatement, RangeConditions) {
    int fault = -1;
    P p;
    p.order_flag.set("1");
    p.first_order.set("0000000101");
    p.last_order.set("0000000101");
    p.operation_flag.set("1");
    p.first_operation.set("00010");
    p.last_operation.set("00020");
    p.machine_flag.set("1");
    p.first_machine.set("TORNO-1");
    p.last_machine.set("TORNO-1");
    p.subcentre_flag.set("1");
    p.first_subcentre.set("A");
    p.last_subcentre.set("Z");
    p.date_flag.set("1");
    p.first_date.set("01112026");
    p.last_date.set("30112026");
    const std::string sql = booking_statement(p, "01", "MATRIZ  ", fault).str();
    EXPECT_EQ(fault, 0);
    EXPECT_NE(sql.find("WHERE  AAPON_NUM_OP = '0000000101' AND  AAPON_NUM_OPERACAO >= '00010' AND "
                       "AAPON_NUM_OPERACAO <= '00020' AND  AAPON_MAQUINA = 'TORNO-1        ' AND  "
                       "AAPON_SUBCENTRO >= 'A              ' AND AAPON_SUBCENTRO <= 'Z              ' AND  "
                       "AAPON_DATA_INICIO >= '20261101' AND AAPON_DATA_INICIO <= '20261130' AND  "
                       "AAPON_DATA_TERMINO >= '20261101' AND AAPON_DATA_TERMINO <= '20261130' AND "
                       "AAPOD_MAQUINA = AAPON_MAQUINA"),
              std::string::npos)
        << sql;
    // No flag: no condition at all.
    const std::string open = booking_statement(P{}, "01", "MATRIZ  ", fault).str();
    EXPECT_NE(open.find("WHERE AAPOD_MAQUINA = AAPON_MAQUINA AND"), std::string::npos) << open;
    EXPECT_NE(open.find("AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  '"), std::string::npos);
    // Equal dates: an equality on both.
    p.last_date.set("01112026");
    const std::string day = booking_statement(p, "01", "MATRIZ  ", fault).str();
    EXPECT_NE(day.find(" AAPON_DATA_INICIO = '20261101' AND  AAPON_DATA_TERMINO = '20261101' AND "), std::string::npos);
}

std::string hours_text(std::string_view seconds) {
    Text<14> text("00000000000000");
    Num<10, 4> s;
    s.set(Decimal::parse(seconds));
    call(routines::STDR0041, text, s);
    return std::string(text.view());
}

// Hours, minutes and seconds from seconds; values above 277,777.77 hours
// (more than nine digits of seconds) arrive whole.
TEST(HoursText, SecondsToHoursMinutesSeconds) {
    EXPECT_EQ(hours_text("5400"), "00000130000000");                  // 1.50 h
    EXPECT_EQ(hours_text("44443800"), "01234530000000");              // 12345.50 h
    EXPECT_EQ(hours_text("0"), "00000000000000");
    EXPECT_EQ(hours_text("1080004500"), "30000115000000");            // 300001.25 h
    EXPECT_EQ(hours_text("3599999964"), "99999959240000");            // 999999.99 h
    // Seconds that are not digits: a zero time, no fault.
    Text<14> text("99999999999999"), bad("-9999999999999");
    call(routines::STDR0041, text, bad);
    EXPECT_EQ(text.view(), "00000000000000");
}

}  // namespace
}  // namespace erp::prd
