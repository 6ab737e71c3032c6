// SLSI0001 over the demo database, run on each demo parameter file (the
// normal issuer's and the Simples Nacional issuer's): every listed invoice
// is written, none refused, and each file is valid against the NF-e
// schema (once signed) and matches its invoice's golden
// file byte for byte; the log report too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/nfe_schema.hpp"

namespace erp::sls::slsi0001_demo_golden_test {
namespace {

namespace slsi0001_demo_golden {

class XmlDemo : public nfe_demo_golden::DemoRun {
protected:
    XmlDemo() : DemoRun("SLSI0001") {}

    // Runs on the parameter file and compares every written file; `report`
    // names the log report's golden file.
    void check_run(std::string_view params, const std::string& report) {
        ASSERT_EQ(run(params), "00000") << erp::testing::file_bytes(print_file());
        const std::vector<std::string> invoices = nfe_demo_golden::listed(record_);
        ASSERT_FALSE(invoices.empty());
        std::vector<std::string> files = files_in_folder();
        ASSERT_EQ(files.size(), invoices.size());
        // A file is named by its access key, positions 26-34 of which are the
        // invoice's nNF (the last nine digits of its number).
        for (const std::string& invoice : invoices) {
            SCOPED_TRACE(invoice);
            const std::string nnf = invoice.substr(invoice.size() - 9);
            const auto file = std::find_if(files.begin(), files.end(), [&](const std::string& f) {
                return f.size() == 52 && f.substr(25, 9) == nnf && f.ends_with("-nfe.XML");
            });
            ASSERT_NE(file, files.end());
            const std::string xml = erp::testing::file_bytes(folder() / *file);
            EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "");
            erp::testing::expect_golden(xml, golden(invoice.substr(0, 1) + invoice.substr(2) + ".xml"));
            files.erase(file);
        }
        erp::testing::expect_golden(erp::testing::file_bytes(print_file()), golden(report));
        ASSERT_FALSE(progress_.empty());
        EXPECT_EQ(progress_.back(), fmt::format("{0}/{0} ", invoices.size()));
    }
};

TEST_P(XmlDemo, TheNormalIssuersRunWritesEachDemoInvoiceAsItsGolden) { check_run("VNDLCNFE", "report.txt"); }

TEST_P(XmlDemo, TheSimplesNacionalRunWritesEachDemoInvoiceAsItsGolden) {
    check_run("VNDLCNFE-SIMPLES", "report-simples.txt");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(XmlDemo);

}  // namespace slsi0001_demo_golden
}  // namespace
}  // namespace erp::sls
