// The benchmark's invoices are invoices the authority would accept: each
// file the benchmark writes passes the NF-e checker (schema with a
// placeholder signature, access key, totals rules), so the figures measure
// a whole invoice's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/pgms/SLS/nfe_bench_invoices.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::sls::nfe_bench_invoices_test {
namespace {

using namespace nfe_bench_invoices;

std::string written_text(const std::string& last) {
    std::string file = nfe_temporary_file(last);
    std::replace(file.begin(), file.end(), '\\', '/');
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(NfeBenchInvoices, EachKindPassesTheChecker) {
    for (const bool rich : {false, true}) {
        Routines routines(rich);
        erp::testing::TempFolder folder;
        NfeXmlGenerator gen;
        gen.begin_run(run_parameters(), folder.path().string(), "20261214101530", NfeSession{}, Decimal(40),
                      Decimal(7));
        const Invoices invoices = rich ? large_invoices() : small_invoices();
        for (std::size_t n = 0; n < 2; ++n) {
            MemoryRowSource source(invoices[n]);
            WrittenFile file{};
            std::string last;
            const auto refused = gen.write_invoice(source, file, last);
            ASSERT_FALSE(refused) << *refused;
            const std::string xml = written_text(last);
            ASSERT_FALSE(xml.empty()) << last;
            if (std::getenv("ERP_SHOW_XML")) std::cout << xml << "\n";
            EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << (rich ? "large" : "small") << " invoice " << n + 1;
            for (std::string_view group : {"<IPITrib>", "<PISAliq>", "<COFINSAliq>", "<vFrete>", "<pag>"})
                EXPECT_NE(xml.find(group), std::string::npos) << group;
        }
    }
}

}  // namespace
}  // namespace erp::sls
