// Runs of the two NF-e generators over the demo database and the demo
// parameter files, as `erp-batch --params schema/demo/nfe/<file>` runs them:
// the whole demo (every schema/demo script in order), the record with its
// folder moved into a temporary folder, the server clock fixed at 14
// December 2026, 10:15:30, the progress collected.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/SLS/nfe_parameters.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::nfe_demo_golden {

namespace fs = std::filesystem;

// Every demo script, in order.
inline std::string demo_scripts() { return erp::testing::demo_sql(); }

// The demo parameter file `name` (schema/demo/nfe), its folder set to `folder`.
inline NfeRunParameters demo_record(std::string_view name, const fs::path& folder) {
    NfeRunParameters p;
    const std::string record =
        erp::testing::file_bytes(erp::testing::source_path("schema/demo/nfe/" + std::string(name)));
    EXPECT_EQ(record.size(), sizeof p) << name;
    std::copy_n(record.data(), std::min(record.size(), sizeof p), reinterpret_cast<char*>(&p));
    p.xml_folder.set(folder.string());
    return p;
}

// The listed invoices as "S 0000009001".
inline std::vector<std::string> listed(const NfeRunParameters& p) {
    std::vector<std::string> out;
    const std::size_t count = std::stoul(p.invoice_count.str());
    for (std::size_t k = 0; k < count && k < kMaxListedInvoices; ++k)
        out.push_back(p.invoices[k].type.str() + " " + p.invoices[k].number.str());
    return out;
}

// The runs of `program` ("SLSI0001") on the demo, its files in the folder
// "nfe", its log report in "report.txt", the server clock at 14 December
// 2026, 10:15:30; its golden files in tests/pgms/SLS/golden/<program in lower case>/demo.
class DemoRun : public nfe_run_rig::RunTest {
protected:
    explicit DemoRun(std::string_view program) : RunTest(program, "nfe", "report.txt", "20261214101530") {}

    std::string fixture_sql() const override { return demo_scripts(); }
    fs::path golden(std::string_view name) const {
        std::string folder = program_;
        std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
        return erp::testing::source_path("tests/pgms/SLS/golden/" + folder + "/demo/" + std::string(name));
    }

    // Runs the program on the demo parameter file `name`; answers the run's
    // result code.
    std::string run(std::string_view name) {
        record_ = demo_record(name, folder());
        const std::string record = nfe_record_rig::record_of(record_);
        return RunTest::run(&record);
    }

    NfeRunParameters record_;
};

}  // namespace erp::sls::nfe_demo_golden
