// SLSI0002 over the demo database, run on each demo parameter file (the
// normal issuer's and the Simples Nacional issuer's): the lot file holds
// every listed invoice, none refused, and matches its golden file byte for
// byte; the log report too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/support/nfe_checker.hpp"

namespace erp::sls::slsi0002_demo_golden_test {
namespace {

namespace slsi0002_demo_golden {

namespace fs = std::filesystem;

// The nNF of each invoice record B of a lot, in the file's order.
std::vector<std::string> numbers_in(const std::string& lot) {
    std::vector<std::string> out;
    for (std::size_t at = 0; (at = lot.find("\r\nB|", at)) != std::string::npos; ++at) {
        std::size_t field = at + 2;
        for (int k = 0; k < 6 && field != std::string::npos; ++k) field = lot.find('|', field) + 1;
        out.push_back(lot.substr(field, lot.find('|', field) - field));
    }
    return out;
}

class TextDemo : public nfe_demo_golden::DemoRun {
protected:
    TextDemo() : DemoRun("SLSI0002") {}

    // Runs on the parameter file and compares the lot file (the first lot of
    // the demo) and the log report with their golden files.
    void check_run(std::string_view params, const std::string& lot_golden, const std::string& report) {
        ASSERT_EQ(run(params), "00000") << erp::testing::file_bytes(print_file());
        const std::vector<std::string> invoices = nfe_demo_golden::listed(record_);
        ASSERT_EQ(files_in_folder(), std::vector<std::string>{"0000000001-env-lot.TXT"});
        const std::string lot = erp::testing::file_bytes(folder() / "0000000001-env-lot.TXT");
        EXPECT_TRUE(lot.starts_with(fmt::format("NOTAFISCAL|{}\r\n", invoices.size())));
        std::vector<std::string> expected;
        for (const std::string& invoice : invoices) expected.push_back(std::to_string(std::stoul(invoice.substr(2))));
        EXPECT_EQ(numbers_in(lot), expected);
        // The lot says what the XML files of the same invoices say (the XML
        // generator's demo goldens, from the same demo and clock).
        std::vector<std::string> xmls;
        for (const auto& f : fs::directory_iterator(
                 erp::testing::source_path("tests/pgms/SLS/golden/slsi0001/demo")))
            if (f.path().extension() == ".xml") xmls.push_back(erp::testing::file_bytes(f.path()));
        EXPECT_EQ(erp::testing::nfe_check::text_problems(lot, xmls), "");
        erp::testing::expect_golden(lot, golden(lot_golden));
        erp::testing::expect_golden(erp::testing::file_bytes(print_file()), golden(report));
        ASSERT_FALSE(progress_.empty());
        EXPECT_EQ(progress_.back(), fmt::format("{0}/{0} ", invoices.size()));
    }
};

TEST_P(TextDemo, TheNormalIssuersLotHoldsEveryDemoInvoiceAsItsGolden) {
    check_run("VNDLCNFE", "lot.TXT", "report.txt");
}

TEST_P(TextDemo, TheSimplesNacionalLotHoldsEveryDemoInvoiceAsItsGolden) {
    check_run("VNDLCNFE-SIMPLES", "lot-simples.TXT", "report-simples.txt");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TextDemo);

}  // namespace slsi0002_demo_golden
}  // namespace
}  // namespace erp::sls
