// The output register at a lost connection: the server drops the run's
// session (PostgreSQL: the backend ended by another session; SQLite, which
// never loses its file, has its connection marked lost as the driver's
// failure would) while the second of five invoices is booked. The run stops
// there: one line for that invoice, none for the three left, the invoice
// before it booked, and the failure code, never "00000".
#include <gtest/gtest.h>

#include <string>

#include "pgms/common/batch_frame.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/lost_connection.hpp"

namespace erp::txb::register_testing::txbi0003_lost_connection_test {
namespace {

class OutputRegisterLostConnection : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return registers_sql(); }
    void TearDown() override {
        pgms::batch_progress_observer() = nullptr;
        DbTest::TearDown();
    }
    Clock clock_;
    TempFolder work_;
};

TEST_P(OutputRegisterLostConnection, TheRunStopsAtTheInvoiceThatMetTheLoss) {
    std::string sql;
    for (int n = 1; n <= 5; ++n) {
        Invoice i;
        i.number = fmt::format("{:010}", n);
        sql += invoice_sql(i) + line_sql(i, Line{});
    }
    ASSERT_EQ(db->exec(sql), "");
    bool dropped = false;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) {
        if (!dropped && p.item == "S 0000000002") {
            dropped = true;
            erp::testing::drop_connection(*db);
        }
    };
    const std::string params = parameters();
    const RegisterRun r =
        run_register(*db, work_.path() / "LVFLGRSA", &params, (work_.path() / "LVFRGRSA").string());
    pgms::batch_progress_observer() = nullptr;
    ASSERT_TRUE(dropped);
    EXPECT_EQ(r.result.view(), "01599");
    const std::string printed = file_bytes(work_.path() / "LVFRGRSA");
    EXPECT_NE(printed.find("0000000002  Conex\xe3o com o banco de dados perdida; NF n\xe3o lan\xe7" "ada"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("Falha ao"), std::string::npos) << printed;
    for (const char* left : {"0000000003", "0000000004", "0000000005"})
        EXPECT_EQ(printed.find(left), std::string::npos) << left << " named after the loss";
    const auto booked = rows(db->second(), "SELECT ARSHD_NUM_NF FROM LVFARSHD ORDER BY ARSHD_NUM_NF", 1);
    EXPECT_EQ(booked, (std::vector<std::string>{"0000000001"}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(OutputRegisterLostConnection);

}  // namespace
}  // namespace erp::txb::register_testing
