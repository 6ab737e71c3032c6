// Runs of the two NF-e generators over the demo database and the demo
// parameter files, as `erp-batch --params schema/demo/nfe/<file>` runs them:
// the whole demo (every schema/demo script in order), the record with its
// folder moved into a temporary folder, the server clock fixed at 14
// December 2026, 10:15:30, the progress collected.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/common/batch_frame.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::nfe_demo_golden {

namespace fs = std::filesystem;

// Every demo script, in order.
inline std::string demo_scripts() {
    std::vector<fs::path> scripts;
    for (const auto& f : fs::directory_iterator(erp::testing::source_path("schema/demo")))
        if (f.path().extension() == ".sql") scripts.push_back(f.path());
    std::sort(scripts.begin(), scripts.end());
    std::string sql;
    for (const fs::path& p : scripts) sql += erp::testing::file_bytes(p) + "\n";
    return sql;
}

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

class DemoRun : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return demo_scripts(); }

    fs::path folder() const { return work_.path() / "nfe"; }
    fs::path report_file() const { return work_.path() / "report.txt"; }

    // Runs `program` (its call path) on the demo parameter file `name`;
    // answers the run's result code.
    std::string run(std::string_view program, std::string_view name) {
        fs::create_directories(folder());
        record_ = demo_record(name, folder());
        const fs::path params = work_.path() / "VNDLCNFE";
        files::write_parameter_file(params.string(),
                                    std::string(reinterpret_cast<const char*>(&record_), sizeof record_));
        Text<256> print(report_file().string()), param_path(params.string());
        Num<5> result;
        Text<8> kind("C");
        Text<15> user("OPERADOR");
        Text<2> company("01");
        Text<8> unit("MATRIZ  ");
        Text<15> type(std::string_view(db->database_type, 15));
        char env[4], conn[4];
        std::copy_n(db->env_handle, 4, env);
        std::copy_n(db->conn_handle, 4, conn);
        progress_.clear();
        pgms::batch_progress_observer() = [this](const pgms::BatchProgress& b) {
            progress_.push_back(fmt::format("{}/{} {}", b.done, b.total, b.item));
        };
        call(program, kind, print, param_path, result, user, company, unit, type, env, conn);
        pgms::batch_progress_observer() = nullptr;
        return result.str();
    }

    std::vector<std::string> written() const {
        std::vector<std::string> names;
        for (const auto& f : fs::directory_iterator(folder())) names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    erp::testing::TempFolder work_;
    NfeRunParameters record_;
    std::vector<std::string> progress_;
    ScopedFake clock_{"PGMS\\STDR0033.DLL", [](Args a) {
                          text_store(a[0].bytes(), "202612141015300000000");
                          return 0;
                      }};
};

}  // namespace erp::sls::nfe_demo_golden
