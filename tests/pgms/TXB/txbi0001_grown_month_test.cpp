// A month grown to a thousand issued invoices of five lines (half NF-e,
// half model 01), booked, as a company's December would be: the fiscal
// file with blocks C and E declares them all, passes the checker with no
// problem, and its assessments are the documents': E110's debits the ICMS
// of the exit C190 lines and its credits that of the entries (none), E520's
// debits the IPI of the exit E510 lines, and the amount due stands in E116.
//
// The invoices are marked booked as they are grown: the file declares the
// documents the booking runs marked and reads none of the output
// register's rows, and booking a thousand invoices through the register
// would treble the test's time.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pgms/TXB/efd_parameter_record.hpp"
#include "routines/TXB/TXBI0001.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/grown_month.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb {
namespace txbi0001_grown_month_test {
namespace {

constexpr int kInvoices = 1000, kLines = 5;

// The fields of each "|REG|...|" line of `code`, REG first.
std::vector<std::vector<std::string>> records(const std::string& file, std::string_view code) {
    std::vector<std::vector<std::string>> out;
    const std::string head = "|" + std::string(code) + "|";
    for (std::size_t at = file.find(head); at != std::string::npos; at = file.find(head, at + 1)) {
        if (at != 0 && file[at - 1] != '\n') continue;
        std::vector<std::string> fields;
        const std::size_t end = file.find("\r\n", at);
        for (std::size_t from = at + 1; from < end;) {
            const std::size_t bar = file.find('|', from);
            if (bar == std::string::npos || bar > end) break;
            fields.push_back(file.substr(from, bar - from));
            from = bar + 1;
        }
        out.push_back(std::move(fields));
    }
    return out;
}

// An amount of the file ("1234,56") in cents.
std::int64_t cents(const std::string& v) {
    const std::size_t comma = v.find(',');
    const std::int64_t whole = std::stoll(v.substr(0, comma));
    return comma == std::string::npos ? whole * 100 : whole * 100 + std::stoll((v.substr(comma + 1) + "00").substr(0, 2));
}

class EfdGrownMonth : public erp::testing::DbTest {
protected:
    // The month's ICMS and IPI periods in SP, and the booked invoices.
    std::string fixture_sql() const override {
        return erp::testing::grown_month::registers() + erp::testing::grown_month::periods() +
               erp::testing::grown_month::invoices(1, kInvoices, kLines);
    }

    // The fiscal file of `r`: its run's items (its page print.txt).
    erp::testing::BatchRunItems run(const EfdParameterRecord& r) {
        const std::string record(reinterpret_cast<const char*>(&r), sizeof r);
        return erp::testing::run_batch_program(routines::TXBI0001, {"01", "UNID01  "}, *db, work_.path() / "LVFLGEFD",
                                               &record, (work_.path() / "print.txt").string());
    }

    erp::testing::TempFolder work_;
};

TEST_P(EfdGrownMonth, AThousandBookedInvoicesPassTheCheckerAndAreAssessed) {
    const auto written = run(erp::testing::grown_month::efd_record(work_.path() / "efd.txt", true));
    ASSERT_EQ(written.result.view(), "00000") << erp::testing::file_bytes(work_.path() / "print.txt");
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(file)), "");

    // Every invoice declared, each NF-e with its key.
    std::map<std::string, std::string> keys;
    for (const auto& c100 : records(file, "C100")) keys[c100.at(7)] = c100.at(8);
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(kInvoices));
    EXPECT_EQ(keys["2"], erp::testing::grown_month::nfe_key(2));
    EXPECT_EQ(keys["1"], "");

    // The assessments against the documents: the ICMS of the C190 lines by
    // their CFOP's first digit, the IPI of the E510 lines likewise.
    std::int64_t exits_icms = 0, entries_icms = 0, exits_ipi = 0, entries_ipi = 0;
    for (const char* code : {"C190", "C590", "D190", "D590"})
        for (const auto& f : records(file, code)) (f.at(2) < "4" ? entries_icms : exits_icms) += cents(f.at(6));
    for (const auto& f : records(file, "E510")) (f.at(1) < "4" ? entries_ipi : exits_ipi) += cents(f.at(5));
    // 1,000 invoices of five lines of ICMS 225,09 and IPI 62,53.
    EXPECT_EQ(exits_icms, std::int64_t{kInvoices} * kLines * 22'509);
    EXPECT_EQ(exits_ipi, std::int64_t{kInvoices} * kLines * 6'253);
    const auto e110 = records(file, "E110"), e520 = records(file, "E520");
    ASSERT_EQ(e110.size(), 1u);
    ASSERT_EQ(e520.size(), 1u);
    EXPECT_EQ(cents(e110[0].at(1)), exits_icms) << "E110 VL_TOT_DEBITOS";
    EXPECT_EQ(cents(e110[0].at(5)), entries_icms) << "E110 VL_TOT_CREDITOS";
    EXPECT_EQ(cents(e110[0].at(12)), exits_icms - entries_icms) << "E110 VL_ICMS_RECOLHER";
    EXPECT_EQ(cents(e520[0].at(2)), exits_ipi) << "E520 VL_DEB_IPI";
    EXPECT_EQ(cents(e520[0].at(3)), entries_ipi) << "E520 VL_CRED_IPI";
    const auto e116 = records(file, "E116");
    ASSERT_EQ(e116.size(), 1u);
    EXPECT_EQ(cents(e116[0].at(2)), exits_icms - entries_icms) << "E116 VL_OR";
    EXPECT_EQ(e116[0].at(3), "20012027") << "E116 DT_VCTO";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdGrownMonth);

}  // namespace
}  // namespace txbi0001_grown_month_test
}  // namespace erp::txb
