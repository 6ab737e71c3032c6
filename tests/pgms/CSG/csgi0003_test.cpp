// The cost history report's run: the run frame (parameters, heading, the
// empty-run page, file errors, the component names), the order selection
// on the database and the '0' and '6' records of the work file, read back
// before the end of the run deletes the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routines/CHK/CHK00087.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "tests/pgms/CSG/cost_run_fixture.hpp"

namespace erp::csg::csgi0003_test {
namespace {

TEST_P(CostReportRun, AnEmptyParameterFileRunsAsAFirstCallAndPrintsEveryOrder) {
    // A run with ranges first: the program stays loaded, and its record
    // must not carry over into the next run.
    CostReportParameters ranged = analytic_all();
    ranged.order_range.set("1");
    ranged.first_order.set("0000000101");
    ranged.last_order.set("0000000101");
    const std::string first = record_of(ranged);
    run(&first);
    const std::string empty;
    const auto r = run(&empty);
    EXPECT_EQ(r.result.view(), "02146");
    erp::testing::expect_golden(printed(), golden("empty_parameters.txt"));
    // No range and no status flag: every order of the company and unit
    // whose item is registered; no currency label, so no cost lines.
    EXPECT_EQ(headers.size(), 6u);
    EXPECT_EQ(work_deletes, 1);
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_TRUE(temp_empty()) << "no work file left behind";
}

TEST_P(CostReportRun, WritesTheHeaderAndTotalsRecordsOfEachSelectedOrder) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    // No range, both status flags and "A": the placeholders and no status word.
    erp::testing::expect_golden(printed(), golden("all_orders_heading.txt"));
    // 101 and 102 with totals, 103 without a CSTACOPS row; 104's item is
    // not in ENGAITCD; the other unit's 101 is not ours.
    ASSERT_EQ(headers.size(), 6u);
    const std::string& h = headers[0];
    EXPECT_EQ(h.substr(0, 39), "0000000101" "0" "00000000" "0000000000" "0000000001");
    EXPECT_EQ(h.substr(39, 33), "EIXO            " "02" "MONTADORA      ");
    EXPECT_EQ(hex(h.substr(72, 12)), "00000250000F" "00000120500F");
    EXPECT_EQ(h.substr(84, 16), std::string(16, ' '));
    EXPECT_EQ(h.substr(100, 59), std::string("EIXO USINADO") + std::string(43, ' ') + "PC  ");
    EXPECT_EQ(h.substr(159, 11), "00000000000");
    EXPECT_EQ(h.substr(186, 15), "L2611-01       ");
    for (std::size_t i = 0; i < kCostPositions; ++i) EXPECT_EQ(hex(h.substr(330 + 7 * i, 7)), "0000000000000C");
    const std::string& t = headers[1];
    EXPECT_EQ(t.substr(0, 39), "0000000101" "6" "00000000" "0000000000" "0000000001");
    EXPECT_EQ(t.substr(39, 330 - 39), h.substr(39, 330 - 39)) << "the same header fields";
    EXPECT_EQ(hex(t.substr(330, 7)), "0000000010025C");               // MAP slot 1: 100.25
    EXPECT_EQ(hex(t.substr(330 + 21 * 7 + 14, 7)), "0000000240025C");  // DBD slot 3: 2400.25
    // 102: a quantity of 8 integer digits and a total of -12.34 stored as 12.34.
    EXPECT_EQ(headers[2].substr(0, 11), "00000001020");
    EXPECT_EQ(hex(headers[2].substr(72, 6)), "12345678125F");
    EXPECT_EQ(hex(headers[3].substr(330 + 21, 7)), "0000000001234C");  // BEN slot 1
    // 103 without totals: zero amounts.
    EXPECT_EQ(headers[5].substr(0, 11), "00000001036");
    for (std::size_t i = 0; i < kCostPositions; ++i)
        EXPECT_EQ(hex(headers[5].substr(330 + 7 * i, 7)), "0000000000000C");
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, ASecondRowOfAnOrderAddsNothing) {
    // An item register without its key, holding EIXO twice: order 101
    // comes twice; the first row fetched fills both records.
    ASSERT_EQ(db->exec("DROP TABLE ENGAITCD;"
                       "CREATE TABLE ENGAITCD (AITCD_COD_ITEM CHAR(16), AITCD_DESCRICAO CHAR(55), "
                       "AITCD_STS_DOCUM CHAR(2), AITCD_UNID_MEDIDA CHAR(4), AITCD_COMMC_CODE CHAR(10));"
                       "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES "
                       "('EIXO            ', 'EIXO USINADO', 'PC  '), ('EIXO            ', 'OUTRO', 'UN  ');"),
              "");
    CostReportParameters p = analytic_all();
    p.order_range.set("1");
    p.first_order.set("0000000101");
    p.last_order.set("0000000101");
    const std::string record = record_of(p);
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].substr(39, 330 - 39), headers[1].substr(39, 330 - 39));
}

TEST_P(CostReportRun, StatusFlagsAndRangesSelectTheirOrders) {
    struct Case {
        const char *open, *closed;
        const char *first, *last;
        std::string status_word;
        std::size_t records;
        const char* result;  // order 104, of an unregistered item, is named and left out
    } cases[] = {
        {"0", "1", "          ", "          ", "ENCERRADAS ", 2, "00000"},
        {"1", "0", "          ", "          ", "EM PROCESSO", 4, "02146"},
        {"0", "0", "          ", "          ", "           ", 6, "02146"},
        {"1", "1", "0000000103", "0000000101", "           ", 0, "00000"},  // first above last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + c.closed + c.first);
        CostReportParameters p = analytic_all();
        p.open_orders.set(c.open);
        p.closed_orders.set(c.closed);
        if (c.first[0] != ' ') {
            p.order_range.set("1");
            p.first_order.set(c.first);
            p.last_order.set(c.last);
        }
        const std::string record = record_of(p);
        const auto r = run(&record);
        EXPECT_EQ(r.result.view(), c.result);
        EXPECT_EQ(headers.size(), c.records);
        const std::string text = printed();
        const std::string line2 = text.substr(text.find('\n') + 1, 132);
        EXPECT_EQ(line2.substr(44, 11), c.status_word);
    }
}

TEST_P(CostReportRun, RangesThatCannotBeUsedSelectNothingAndSayWhy) {
    CostReportParameters p = analytic_all();
    p.order_range.set("1");
    p.first_order.set("0000000101");
    p.last_order.set("0000000'01");
    std::string record = record_of(p);
    auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00254");
    EXPECT_TRUE(work_records.empty());
    EXPECT_NE(printed().find(kEmptyRunLine), std::string::npos);
    p.order_range.set(" ");
    p.emission_range.set("1");
    p.first_emission.set("32012026");
    p.last_emission.set("01022026");
    record = record_of(p);
    r = run(&record);
    EXPECT_EQ(r.result.view(), "00018");
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, AComponentNameFailureRunsNoQuery) {
    ScopedFake names(routines::CHK00087, [](Args a) {
        text_store(a[9].bytes(), "00123");
        return 0;
    });
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00123");
    EXPECT_TRUE(work_records.empty());
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_NE(printed().find(kEmptyRunLine), std::string::npos);
    // The builders did not run: line 4 shows the record's own last values.
    EXPECT_EQ(printed().find("9999999999"), std::string::npos);
}

TEST_P(CostReportRun, AMissingParameterFileEndsTheRunAndTheNextRunWorks) {
    RecordingFake errors(routines::STDR0028);
    const auto r = run(nullptr);
    ASSERT_EQ(errors.calls().size(), 1u);
    EXPECT_EQ(errors.calls()[0].args[0], "CSTLHOPR");
    EXPECT_EQ(r.print.view(), std::string(256, ' '));
    EXPECT_NE(r.result.view(), "00000");
    EXPECT_EQ(parameter_deletes, 0);
    const std::string record = record_of(analytic_all());
    const auto again = run(&record);
    EXPECT_EQ(again.result.view(), "02146");
    EXPECT_EQ(headers.size(), 6u);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, AWorkFileThatCannotBeMadeEndsTheRunWithItsFilesClosed) {
    RecordingFake errors(routines::STDR0028);
    const std::string record = record_of(analytic_all());
    {
        ScopedFake nowhere(routines::STDR0039, [this](Args a) {
            text_store(a[3].bytes(), (temp_.path() / "missing" / "CSTWHOPR").string());
            return 0;
        });
        const auto r = run(&record);
        EXPECT_EQ(r.print.view(), std::string(256, ' '));
        EXPECT_NE(r.result.view(), "00000");
    }
    ASSERT_EQ(errors.calls().size(), 1u);
    EXPECT_EQ(errors.calls()[0].args[0], "CSTWHOPR");
    EXPECT_EQ(parameter_deletes, 0);
    EXPECT_TRUE(fs::exists(out_.path() / "CSTLHOPR")) << "the parameter file stays";
    // The print file was closed: the next run of the loaded program opens
    // it again and works.
    const auto again = run(&record);
    EXPECT_EQ(again.result.view(), "02146");
    EXPECT_EQ(headers.size(), 6u);
}

TEST_P(CostReportRun, AQueryThatFailsLeavesAnIncompleteReport) {
    ASSERT_EQ(db->exec("DROP TABLE CSTACOPS;"), "");
    const std::string record = record_of(analytic_all());
    ScopedFake quiet(routines::STDR0015, [](Args) { return 0; });
    const auto r = run(&record);
    EXPECT_NE(r.result.view(), "00000");
    // No header records; the paid-out step still wrote its records.
    const std::string text = printed();
    EXPECT_NE(text.find("==> TOTAL PAGO  DA ORDEM DE PRODUCAO"), std::string::npos);
    EXPECT_EQ(text.find("==> TOTAL GERAL"), std::string::npos);
    EXPECT_NE(text.find(pgms::kIncompleteReportLine), std::string::npos);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, OnlyThePrinterPathEndsWithABlankLineAfterAPage) {
    // A first order above the last: nothing selected, the empty-run page.
    CostReportParameters none = analytic_all();
    none.order_range.set("1");
    none.first_order.set("0000000103");
    none.last_order.set("0000000101");
    const std::string empty = record_of(none);
    const fs::path spooled = out_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    auto r = run(&empty, "00000", ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = file_bytes(spooled);
    EXPECT_TRUE(text.ends_with(std::string(kEmptyRunLine) + "\n\f\n")) << text.substr(text.size() - 20);
    // ":LP:X" is a file of that name: no page eject after the last line.
    const fs::path before = fs::current_path();
    fs::current_path(out_.path());
    r = run(&empty, "00000", ":LP:X");
    fs::current_path(before);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string file = file_bytes(out_.path() / ":LP:X");
    EXPECT_TRUE(file.ends_with(std::string(kEmptyRunLine) + "\n")) << file.substr(file.size() - 20);
    EXPECT_EQ(file.find('\f'), std::string::npos);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostReportRun);

TEST_P(CostDetailRun, RequisitionsChangeSignAndTransfersKeepItEachSummedPerDocument) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto req = of("0000000101", '1');
    ASSERT_EQ(req.size(), 2u);
    // Same date and time: running numbers 1 and 2 in fetch order.
    EXPECT_EQ(req[0].substr(11, 28), "20261105" "0800000000" "0000000001");
    EXPECT_EQ(req[1].substr(11, 28), "20261105" "0800000000" "0000000002");
    const std::string& first = req[0].substr(175, 10) == "R000000001" ? req[0] : req[1];
    const std::string& second = &first == &req[0] ? req[1] : req[0];
    ASSERT_EQ(second.substr(175, 10), "R000000002");
    // -5.000 and -12.34 (the blank-sign movement left out) written as 5.000 and 12.34.
    EXPECT_EQ(first.substr(84, 16), "ACO-1020        ");
    EXPECT_EQ(first.substr(100, 59), "BARRA DE ACO 1020" + std::string(38, ' ') + "KG  ");
    EXPECT_EQ(first.substr(159, 11), "00000005000");
    EXPECT_EQ(first.substr(170, 5), "REQ  ");
    EXPECT_EQ(first.substr(185, 16), "C" "LT1            ");
    EXPECT_EQ(first.substr(329, 1), "S");
    EXPECT_EQ(cost(first, 0), money(1234));
    EXPECT_EQ(cost(first, 1), money(250));
    // A NULL sum counts as zero.
    for (std::size_t i = 2; i < kCostPositions; ++i) EXPECT_EQ(cost(first, i), money(0)) << i;
    EXPECT_EQ(second.substr(185, 1), "M");
    EXPECT_EQ(second.substr(329, 1), "N");
    EXPECT_EQ(second.substr(159, 11), "00000001000");
    // Everything else of the record as cleared.
    EXPECT_EQ(first.substr(39, 45), std::string(33, ' ') + packed("00000000000F") + packed("00000000000F"));
    EXPECT_EQ(first.substr(201, 128), "00000" + std::string(15, ' ') + "00000000" + std::string(5, ' ') + "00000000" +
                                          std::string(18, ' ') + "0000000000" + "000" + std::string(56, ' '));
    const auto transfer = of("0000000101", '7');
    ASSERT_EQ(transfer.size(), 1u);
    EXPECT_EQ(transfer[0].substr(11, 28), "20261106" "1400000000" "0000000003");
    EXPECT_EQ(transfer[0].substr(84, 16), "EIXO            ");
    EXPECT_EQ(transfer[0].substr(159, 26), "00000005000" "TRF  " "T000000001");
    EXPECT_EQ(transfer[0].substr(185, 16), "P" "LT9            ");
    EXPECT_EQ(transfer[0].substr(329, 1), "S");
    EXPECT_EQ(cost(transfer[0], 0), money(1234));
    EXPECT_EQ(cost(transfer[0], 1), money(247));
    EXPECT_TRUE(of("0000000102", '1').empty());
}

TEST_P(CostDetailRun, DebitsAndOutsideProcessingKeepTheirSigns) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto debits = of("0000000101", '4');
    ASSERT_EQ(debits.size(), 2u);
    const std::string& d = debits[0];
    EXPECT_EQ(d.substr(11, 28), "20261107" "0900000000" "0000000001");
    // Number, line "000", blank invoice and supplier, organ, registration, component.
    EXPECT_EQ(d.substr(260, 70), "D000000001" "000" + std::string(30, ' ') + "ORG1    " "MAT-001        " "003" " ");
    EXPECT_EQ(cost(d, 0), money(10000));
    EXPECT_EQ(cost(d, 1), money(2000));
    EXPECT_EQ(cost(d, 23), money(-150));
    EXPECT_EQ(debits[1].substr(260, 10), "D000000002");
    EXPECT_EQ(debits[1].substr(326, 3), "005");
    EXPECT_EQ(debits[1].substr(29, 10), "0000000002");
    // Outside processing: only the note whose header and supplier exist.
    const auto outside = of("0000000101", '5');
    ASSERT_EQ(outside.size(), 1u);
    const std::string& o = outside[0];
    EXPECT_EQ(o.substr(11, 28), "20261108" "1000000000" "0000000003");
    EXPECT_EQ(o.substr(260, 70),
              "N000000001" "001" "0000012345" "USINAGEM SUL        " + std::string(23, ' ') + "000" " ");
    EXPECT_EQ(cost(o, 0), money(-750));
    EXPECT_EQ(cost(o, 1), money(3000));
}

TEST_P(CostDetailRun, OneDebitDocumentSumsItsRowsAndAComponentKeepsItsOwnRecord) {
    // Registers without their keys, so that a debit document has two
    // value rows and two documents differ only in their component.
    ASSERT_EQ(db->exec(kDebitComponentsSql), "");
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto debits = of("0000000101", '4');
    ASSERT_EQ(debits.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(debits[i].substr(326, 3), i == 0 ? "001" : "002");
        EXPECT_EQ(cost(debits[i], 0), money(375));
    }
}

TEST_P(CostDetailRun, BookedTimesPerHistoryRowUncostedBookingsAndStandardTimes) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto booked = of("0000000101", '2');
    ASSERT_EQ(booked.size(), 3u);
    // The accountable booking without cost: zero stamp, blank document,
    // zero amounts.
    const std::string& uncosted = booked[0];
    EXPECT_EQ(uncosted.substr(11, 28), "00000000" "0000000000" "0000000001");
    EXPECT_EQ(uncosted.substr(201, 59),
              "00040" "SUB-TORNO      " "00000425" "     " "20261109" "PRD" "MAQ03          ");
    EXPECT_TRUE(zero_costs(uncosted));
    // One booking matching its projected and its actual history row: two
    // records; hours of 1,234,567.50 keep 234,567.50; amounts as magnitudes.
    EXPECT_EQ(booked[1].substr(11, 28), "20261110" "1100000000" "0000000002");
    EXPECT_EQ(booked[1].substr(201, 59),
              "00010" "SUB-TORNO      " "23456750" "PROJ " "20261108" "PRD" "MAQ01          ");
    EXPECT_EQ(cost(booked[1], 0), money(325));
    EXPECT_EQ(cost(booked[1], 23), money(100));
    EXPECT_EQ(booked[2].substr(11, 28), "20261115" "1200000000" "0000000003");
    EXPECT_EQ(booked[2].substr(229, 5), "REAL ");
    EXPECT_EQ(cost(booked[2], 0), money(400));
    const auto standard = of("0000000101", '3');
    ASSERT_EQ(standard.size(), 2u);
    // Without a history row: zero stamp and a blank document.
    // The running numbers follow the fetch, where each database puts the
    // missing history stamp first (SQLite) or last (PostgreSQL).
    EXPECT_EQ(standard[0].substr(11, 18), "00000000" "0000000000");
    EXPECT_EQ(std::stoi(standard[0].substr(29, 10)) + std::stoi(standard[1].substr(29, 10)), 4 + 5);
    EXPECT_EQ(standard[0].substr(201, 59),
              "00030" "SUB-SERRA      " "00000200" "     " "20261113" + std::string(18, ' '));
    EXPECT_TRUE(zero_costs(standard[0]));
    EXPECT_EQ(standard[1].substr(11, 18), "20261115" "1200000000");
    EXPECT_EQ(standard[1].substr(201, 59),
              "00020" "SUB-FRESA      " "00000850" "REAL " "20261112" + std::string(18, ' '));
    EXPECT_EQ(cost(standard[1], 23), money(200));
    EXPECT_TRUE(of("0000000102", '2').empty());
    EXPECT_TRUE(of("0000000102", '3').empty());
}

TEST_P(CostDetailRun, PaidOutAndBalanceOfEveryOrder) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    // 101: totals of n hundred and 25 cents in slot n; paid out 150.25 and
    // 30.00 of MAP and a negative MOD sum taken as 20.00.
    const auto paid = of("0000000101", '8');
    const auto balance = of("0000000101", '9');
    ASSERT_EQ(paid.size(), 1u);
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(paid[0].substr(11, 28), "00000000" "0000000000" "0000000001");
    EXPECT_EQ(balance[0].substr(11, 28), "00000000" "0000000000" "0000000001");
    const CostWorkRecord cleared;
    EXPECT_EQ(paid[0].substr(39, 291), std::string(reinterpret_cast<const char*>(&cleared) + 39, 291))
        << "data part cleared";
    for (std::size_t i = 0; i < kCostPositions; ++i) {
        const long long total = static_cast<long long>(i + 1) * 10000 + 25;
        const long long out = i == 0 ? 15025 : i == 1 ? 3000 : i == 3 ? 2000 : 0;
        EXPECT_EQ(cost(paid[0], i), money(out)) << i;
        EXPECT_EQ(cost(balance[0], i), money(total - out)) << i;  // slot 1: -50.00
    }
    // 102 has no paid-out rows: zeros, and a balance equal to its totals
    // (its -12.34 taken as its magnitude).
    EXPECT_TRUE(zero_costs(of("0000000102", '8').at(0)));
    const std::string b102 = of("0000000102", '9').at(0);
    EXPECT_EQ(cost(b102, 3), money(1234));
    EXPECT_EQ(cost(b102, 0), money(0));
    // 104 has no '6' record (its item is not registered): minus what was paid out.
    EXPECT_TRUE(of("0000000104", '6').empty());
    EXPECT_EQ(cost(of("0000000104", '8').at(0), 0), money(1000));
    EXPECT_EQ(cost(of("0000000104", '9').at(0), 0), money(-1000));
    // The other unit's order is not ours.
    std::size_t eights = 0;
    for (const std::string& w : work_records) eights += w[10] == '8';
    EXPECT_EQ(eights, 4u);
}

TEST_P(CostDetailRun, AFailedStepWritesNothingAndTheLaterStepsWriteTheirs) {
    ASSERT_EQ(db->exec("DROP TABLE CSTAVDOP;"), "");
    const std::string record = record_of(analytic_all());
    RecordingFake errors(routines::STDR0015, [](Args) { return 0; });
    const auto r = run(&record);
    EXPECT_FALSE(errors.calls().empty());
    EXPECT_NE(r.result.view(), "00000");
    EXPECT_TRUE(of("0000000101", '4').empty());
    EXPECT_TRUE(of("0000000101", '5').empty());
    EXPECT_EQ(of("0000000101", '1').size(), 2u);
    EXPECT_EQ(of("0000000101", '2').size(), 3u);
    EXPECT_EQ(of("0000000101", '3').size(), 2u);
    EXPECT_EQ(of("0000000101", '9').size(), 1u);
    EXPECT_NE(printed().find(pgms::kIncompleteReportLine), std::string::npos);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostDetailRun, ARangeSelectsTheDetailsOfItsOrdersOnly) {
    CostReportParameters p = analytic_all();
    p.order_range.set("1");
    p.first_order.set("0000000102");
    p.last_order.set("0000000104");
    const std::string record = record_of(p);
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    for (const std::string& w : work_records) EXPECT_NE(w.substr(0, 10), "0000000101");
    EXPECT_EQ(work_records.size(), 4u + 6u);  // 102 and 103: '0' and '6'; 102-104: '8' and '9'
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostDetailRun);

TEST_P(CostReportDemo, TheDemoParameterFileWritesTheDemoOrders) {
    const std::string record = file_bytes(erp::testing::source_path("schema/demo/csg/CSTLHOPR"));
    ASSERT_EQ(record.size(), sizeof(CostReportParameters) + 1);
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    ASSERT_EQ(headers.size(), 6u);

    // Order 9701, open, byte for byte: header fields, then every other
    // field cleared (text blank, display zeros), then the cost table.
    const std::string data = std::string("CSG-EIXO-TRAS   ") + "02" + "MONTADORA      " +
                             packed("00000250000F") + packed("00000120500F") + std::string(16, ' ') +
                             "EIXO TRASEIRO USINADO 40MM" + std::string(55 - 26, ' ') + "PC  " + "00000000000" +
                             std::string(5 + 10 + 1, ' ') + "L2611-01       " + "00000" + std::string(15, ' ') +
                             "00000000" + std::string(5, ' ') + "00000000" + std::string(3 + 15, ' ') +
                             "0000000000" + "000" + std::string(10 + 20 + 8 + 15 + 3 + 1, ' ');
    std::string zero_costs, totals;
    for (int i = 0; i < 24; ++i) zero_costs += amount("0");
    for (const char* cents : {"152040", "30408", "27644", "83015", "16603", "15094", "41277", "8255", "7505", "0",
                              "0", "0", "3520", "704", "640", "0", "0", "0", "1890", "378", "344", "12000", "2400",
                              "2182"})
        totals += amount(cents);
    const std::string key = "0000009701";
    const std::string zeros = "000000000000000000";
    EXPECT_EQ(headers[0], key + "0" + zeros + "0000000001" + data + zero_costs);
    EXPECT_EQ(headers[1], key + "6" + zeros + "0000000001" + data + totals);
    // 9702 closed: MOD slot 1 of -12.34 stored as 12.34.
    EXPECT_EQ(headers[3].substr(0, 11), "00000097026");
    EXPECT_EQ(headers[3].substr(330 + 3 * 7, 7), amount("1234"));
    // 9703 without a totals row: zero amounts.
    EXPECT_EQ(headers[5].substr(0, 11), "00000097036");
    EXPECT_EQ(headers[5].substr(330), zero_costs);
    // Every section of 9701 and 9702 has rows to show.
    for (const std::string order : {"0000009701", "0000009702"})
        for (const char section : std::string_view("0123456789")) {
            bool found = false;
            for (const std::string& w : work_records) found |= w.substr(0, 10) == order && w[10] == section;
            EXPECT_TRUE(found) << order << " " << section;
        }
    // The printed report of the demo orders, every section of 9701 and 9702.
    erp::testing::expect_golden(printed(), golden("demo_orders.txt"));
    // 9701 paid out in two currency slots: MAP 729.79 and 145.96.
    for (const std::string& w : work_records)
        if (w.substr(0, 11) == "00000097018") {
            EXPECT_EQ(w.substr(330, 7), amount("72979"));
            EXPECT_EQ(w.substr(337, 7), amount("14596"));
        }
    EXPECT_TRUE(temp_empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostReportDemo);

}  // namespace
}  // namespace erp::csg
