// The cost history report in three currencies: its run frame (no
// component names, the result code only read), its 348-byte work records
// with one amount per currency slot next to CSGI0003's, the material order
// and the debits summed without their component, and its printed demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routines/CHK/CHK00087.hpp"
#include "routines/CSG/CSGI0004.hpp"
#include "tests/pgms/CSG/cost_run_fixture.hpp"

namespace erp::csg::csgi0004_test {
namespace {

class CurrencyReportRun : public CostDetailRun {
protected:
    std::string_view dll() const override {
        return history_ ? CostReportRun::dll() : std::string_view(routines::CSGI0004);
    }
    std::size_t record_size() const override {
        return history_ ? CostReportRun::record_size() : sizeof(CurrencyWorkRecord);
    }
    std::string_view print_name() const override { return history_ ? "CSTRHOP1" : "CSTRHOP2"; }

    // The three slot amounts of a record.
    static std::vector<std::string> slots(const std::string& r) {
        return {r.substr(327, 7), r.substr(334, 7), r.substr(341, 7)};
    }
    static std::vector<std::string> money3(long long a, long long b, long long c) {
        return {money(a), money(b), money(c)};
    }

    // Runs CSGI0003 instead while set.
    bool history_ = false;
};

TEST_P(CurrencyReportRun, HeaderAndTotalsRecordsAreThoseOfTheHistoryReportWithSlotSums) {
    const std::string record = record_of(analytic_all());
    history_ = true;
    ASSERT_EQ(run(&record).result.view(), "02146");
    const std::vector<std::string> history = headers;
    history_ = false;
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    ASSERT_EQ(headers.size(), history.size());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        ASSERT_EQ(headers[i].size(), 348u);
        EXPECT_EQ(headers[i].substr(0, 326), history[i].substr(0, 326)) << i;
        EXPECT_EQ(headers[i][326], ' ');
    }
    // 101 ('0', '6'): the header no amount; the totals of n hundred and 25
    // cents in position n summed per slot (positions s, s + 3, ..., s + 21).
    EXPECT_EQ(slots(headers[0]), money3(0, 0, 0));
    EXPECT_EQ(slots(headers[1]), money3(920200, 1000200, 1080200));
    // 102: its -12.34 of MOD slot 1 as 12.34; 103 has no CSTACOPS row.
    EXPECT_EQ(slots(headers[3]), money3(1234, 0, 0));
    EXPECT_EQ(headers[5].substr(0, 11), "00000001036");
    EXPECT_EQ(slots(headers[5]), money3(0, 0, 0));
    EXPECT_TRUE(temp_empty());
}

TEST_P(CurrencyReportRun, MaterialsSumEachSlotInTheOrderOfSumFlagOriginItemAndDocument) {
    // A requisition of -10.00 MAP and -2.50 MOD in slot 1 at the time of
    // the others; a transfer with three components of slot 2.
    ASSERT_EQ(db->exec(
                  "INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, "
                  "ACALO_COMPLEMENTO, ACALO_DATA, ACALO_SOMA, ACALO_COD_ITEM, ACALO_DOCUMENTO, ACALO_NUM_DOCUM, "
                  "ACALO_LOCALIZACAO, ACALO_LOTE) VALUES ('01', 'MATRIZ  ', '0000000101', 'A', '003', '01', "
                  "'20261105', 'S', 'ACO-1020        ', 'REQ  ', 'R000000003', 'ALM01     ', 'LT1            ');\n"
                  "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, "
                  "AALOC_COMPL, AALOC_ORIGEM) VALUES ('01', 'MATRIZ  ', '0000000101', 'A', '003', '01', 'P');\n"
                  "INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, "
                  "AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES ('01', 'MATRIZ  ', "
                  "'0000000101', '20261107', 'EIXO            ', 'TRF  ', 'T000000002', 'EXP01     ', "
                  "'LT9            ');\n"
                  "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
                  "ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_QTD_ESTOQUE, "
                  "ATRNS_VALOR_MAP_01, ATRNS_VALOR_MOD_01, ATRNS_VALOR_MAP_02, ATRNS_VALOR_CIF_02, "
                  "ATRNS_VALOR_DBD_02, ATRNS_SEQUENCIA) VALUES "
                  "('01', 'MATRIZ  ', 'ACO-1020        ', '20261105', '0800000000', 'REQ  ', 'R000000003', "
                  "'ALM01     ', 'LT1            ', '-', -1, -10, -2.5, 0, 0, 0, 4),"
                  "('01', 'MATRIZ  ', 'EIXO            ', '20261107', '1400000000', 'TRF  ', 'T000000002', "
                  "'EXP01     ', 'LT9            ', '-', -2, 0, 0, -1.25, -3, -0.5, 5);\n"),
              "");
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto req = of("0000000101", '1');
    ASSERT_EQ(req.size(), 3u);
    // Equal date and time: sum flag "N" first, then "S" of origin "C",
    // then "S" of origin "P".
    const char* documents[] = {"R000000002", "R000000001", "R000000003"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(req[i].substr(11, 28), "20261105" "0800000000" "000000000" + std::to_string(i + 1));
        EXPECT_EQ(req[i].substr(175, 10), documents[i]);
    }
    EXPECT_EQ(req[0][326], 'N');
    EXPECT_EQ(req[1][326], 'S');
    // -12.34 and -2.50 changed in sign; -10.00 and -2.50 of slot 1 as 12.50.
    EXPECT_EQ(slots(req[1]), money3(1234, 250, 0));
    EXPECT_EQ(slots(req[2]), money3(1250, 0, 0));
    EXPECT_EQ(req[2].substr(159, 11), "00000001000");
    // The fields of CSGI0003's record up to the sum flag, the rest cleared.
    EXPECT_EQ(req[1].substr(84, 16), "ACO-1020        ");
    EXPECT_EQ(req[1].substr(185, 16), "C" "LT1            ");
    EXPECT_EQ(req[1].substr(201, 125), "00000" + std::string(15, ' ') + "00000000" + std::string(5, ' ') +
                                           "00000000" + std::string(18, ' ') + "0000000000" + "000" +
                                           std::string(53, ' '));
    const auto transfers = of("0000000101", '7');
    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(transfers[0][326], 'S');
    EXPECT_EQ(slots(transfers[0]), money3(1234, 247, 0));
    // Signs kept: -1.25 - 3.00 - 0.50 in slot 2.
    EXPECT_EQ(transfers[1].substr(175, 10), "T000000002");
    EXPECT_EQ(slots(transfers[1]), money3(0, -475, 0));
}

TEST_P(CurrencyReportRun, DebitsAreSummedWithoutTheirComponentAndLeaveTheSumFlagBlank) {
    const std::string record = record_of(analytic_all());
    auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto debits = of("0000000101", '4');
    ASSERT_EQ(debits.size(), 2u);
    EXPECT_EQ(debits[0].substr(260, 67),
              "D000000001" "000" + std::string(30, ' ') + "ORG1    " "MAT-001        " " ");
    EXPECT_EQ(slots(debits[0]), money3(10000, 2000, -150));
    const auto outside = of("0000000101", '5');
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].substr(260, 67),
              "N000000001" "001" "0000012345" "USINAGEM SUL        " + std::string(23, ' ') + " ");
    EXPECT_EQ(slots(outside[0]), money3(-750, 3000, 0));
    // One document of two components and two value rows: one record.
    ASSERT_EQ(db->exec(kDebitComponentsSql), "");
    r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto one = of("0000000101", '4');
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(slots(one[0]), money3(750, 0, 0));
}

TEST_P(CurrencyReportRun, TimeRowsCarryTheSumOfEachSlot) {
    ASSERT_EQ(db->exec("UPDATE CSTADOPH SET ADOPH_VALOR_MAP_01 = 10, ADOPH_VALOR_MOD_01 = 5.5, "
                       "ADOPH_VALOR_DBD_03 = 2 WHERE ADOPH_DOCUMENTO = 'REAL ';\n"),
              "");
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    const auto booked = of("0000000101", '2');
    ASSERT_EQ(booked.size(), 3u);
    // The uncosted booking: three zeros.
    EXPECT_EQ(booked[0].substr(201, 59),
              "00040" "SUB-TORNO      " "00000425" "     " "20261109" "PRD" "MAQ03          ");
    EXPECT_EQ(slots(booked[0]), money3(0, 0, 0));
    // Amounts as magnitudes: 3.25 and 1.00.
    EXPECT_EQ(slots(booked[1]), money3(325, 0, 100));
    EXPECT_EQ(slots(booked[2]), money3(1550, 0, 200));
    const auto standard = of("0000000101", '3');
    ASSERT_EQ(standard.size(), 2u);
    EXPECT_EQ(slots(standard[0].substr(11, 8) == "00000000" ? standard[1] : standard[0]), money3(1550, 0, 200));
}

TEST_P(CurrencyReportRun, BalancesAreTheSlotTotalsLessWhatWasPaidOut) {
    // 102: totals 100.00, 0, 0 and paid out 30.00, 0, 5.00. 101: a slot-1
    // total of 10,000,000,001.50 keeps its ten low integer digits.
    std::string zero_102;
    for (const char* c : {"MAP", "MOD", "CIF", "BEN", "CEP", "CEI", "CGQ", "DBD"})
        for (const char* s : {"1", "2", "3"}) zero_102 += std::string(zero_102.empty() ? "" : ", ") + "ACOPS_TOT_" + c + "_0" + s + " = 0";
    ASSERT_EQ(db->exec("UPDATE CSTACOPS SET " + zero_102 + " WHERE ACOPS_NUM_OP = '0000000102';\n"
                       "UPDATE CSTACOPS SET ACOPS_TOT_MAP_01 = 100 WHERE ACOPS_NUM_OP = '0000000102';\n"
                       "UPDATE CSTACOPS SET ACOPS_TOT_MAP_01 = 9000000000, ACOPS_TOT_MOD_01 = 1000000001.5, "
                       "ACOPS_TOT_CIF_01 = 0, ACOPS_TOT_BEN_01 = 0, ACOPS_TOT_CEP_01 = 0, ACOPS_TOT_CEI_01 = 0, "
                       "ACOPS_TOT_CGQ_01 = 0, ACOPS_TOT_DBD_01 = 0 WHERE ACOPS_NUM_OP = '0000000101';\n"
                       "INSERT INTO CSTASAOP (ASAOP_EMPRESA, ASAOP_UNIDADE, ASAOP_NUM_OP, ASAOP_DATA, ASAOP_HORA, "
                       "ASAOP_VALOR_MAP_1, ASAOP_VALOR_MOD_3) VALUES ('01', 'MATRIZ  ', '0000000102', '20261121', "
                       "'1500000000', 30, 5);\n"),
              "");
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_EQ(slots(of("0000000102", '6').at(0)), money3(10000, 0, 0));
    EXPECT_EQ(slots(of("0000000102", '8').at(0)), money3(3000, 0, 500));
    EXPECT_EQ(slots(of("0000000102", '9').at(0)), money3(7000, 0, -500));
    const std::string paid = of("0000000102", '8').at(0);
    const CurrencyWorkRecord cleared;
    EXPECT_EQ(paid.substr(39, 288), std::string(reinterpret_cast<const char*>(&cleared) + 39, 288));
    // 101: 10,000,000,001.50 kept as 1.50; paid out 150.25 and 30.00 of
    // MAP and a negative MOD sum of slot 1 taken as 20.00: 1.50 - 170.25.
    EXPECT_EQ(slots(of("0000000101", '6').at(0)), money3(150, 1000200, 1080200));
    EXPECT_EQ(slots(of("0000000101", '8').at(0)), money3(17025, 3000, 0));
    EXPECT_EQ(slots(of("0000000101", '9').at(0)), money3(150 - 17025, 1000200 - 3000, 1080200));
    // 104 has no '6' record: minus what was paid out.
    EXPECT_TRUE(of("0000000104", '6').empty());
    EXPECT_EQ(slots(of("0000000104", '9').at(0)), money3(-1000, 0, 0));
}

TEST_P(CurrencyReportRun, AResultCodeOtherThanZerosRunsNoQueryAndComesBackUnchanged) {
    RecordingFake names(routines::CHK00087);
    const std::string record = record_of(analytic_all());
    const auto r = run(&record, "00123");
    EXPECT_EQ(r.result.view(), "00123");
    EXPECT_TRUE(work_records.empty());
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_TRUE(names.calls().empty());
    erp::testing::expect_golden(printed(), golden("currencies_result_code.txt"));
    EXPECT_TRUE(temp_empty());
    // "00000": the report runs without asking for component names.
    EXPECT_EQ(run(&record).result.view(), "02146");
    EXPECT_TRUE(names.calls().empty());
    EXPECT_EQ(headers.size(), 6u);
}

TEST_P(CurrencyReportRun, AnEmptyRunPrintsTheEmptyRunPageAndTheQueueEjects) {
    CostReportParameters none = analytic_all();
    none.order_range.set("1");
    none.first_order.set("0000000103");
    none.last_order.set("0000000101");
    const std::string record = record_of(none);
    auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    erp::testing::expect_golden(printed(), golden("currencies_empty_run.txt"));
    const fs::path spooled = out_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    r = run(&record, "00000", ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = file_bytes(spooled);
    EXPECT_TRUE(text.starts_with("CSGI0004 01.02"));
    EXPECT_TRUE(text.ends_with(std::string(kEmptyRunLine) + "\n\f\n"));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CurrencyReportRun);

class CurrencyReportDemo : public CostReportDemo {
protected:
    std::string_view dll() const override { return routines::CSGI0004; }
    std::size_t record_size() const override { return sizeof(CurrencyWorkRecord); }
    std::string_view print_name() const override { return "CSTRHOP2"; }
};

TEST_P(CurrencyReportDemo, TheDemoOrdersPrintInThreeCurrencies) {
    const std::string record = file_bytes(erp::testing::source_path("schema/demo/csg/CSTLHOPR"));
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "02146");
    ASSERT_EQ(headers.size(), 6u);
    // 9701's totals: per slot the sum of its eight components.
    EXPECT_EQ(headers[1].substr(327, 21), amount("293742") + amount("58748") + amount("53409"));
    erp::testing::expect_golden(printed(), golden("demo_orders_currencies.txt"));
    EXPECT_TRUE(temp_empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CurrencyReportDemo);

}  // namespace
}  // namespace erp::csg
