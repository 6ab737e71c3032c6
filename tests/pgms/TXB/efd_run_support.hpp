// The fiscal file's test runs: a parameter record of the demo company for
// a period and layout version, and one run of TXBI0001 on it in a folder
// (its text file efd.txt and print file print.txt there).
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "pgms/TXB/efd_parameter_record.hpp"
#include "routines/TXB.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb::efd_testing {

inline EfdParameterRecord record(std::string_view first, std::string_view last, std::string_view version,
                                 const std::filesystem::path& folder) {
    EfdParameterRecord r;
    r.heading.set("EMPRESA DEMONSTRACAO");
    r.period_flag.set("1");
    std::memcpy(r.first_day.data(), first.data(), 8);
    std::memcpy(r.last_day.data(), last.data(), 8);
    r.layout_version.set(version);
    r.purpose.set("0");
    r.profile.set("A");
    r.activity.set("0");
    r.company_data.set("ISENTO");
    r.text_file.set((folder / "efd.txt").string());
    return r;
}

inline erp::testing::BatchRunItems run(const EfdParameterRecord& r, erp::testing::TestDatabase& db,
                                       const std::filesystem::path& folder, std::string_view code = "00000") {
    const std::string bytes(reinterpret_cast<const char*>(&r), sizeof r);
    std::ofstream(folder / "print.txt").close();
    return erp::testing::run_batch_program(routines::TXBI0001, {"01", "MATRIZ  "}, db, folder / "LVFLGEFD",
                                           &bytes, (folder / "print.txt").string(), code);
}

// The output register of the demo month booked as the README runs it
// (its parameter file under schema/demo/sped); the run's RESULT-CODE.
inline std::string book_demo_month(erp::testing::TestDatabase& db, const std::filesystem::path& folder) {
    const std::string rsa = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGRSA"));
    return erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, db, folder / "LVFLGRSA",
                                           &rsa, (folder / "rsa.txt").string())
        .result.str();
}

}  // namespace erp::txb::efd_testing
