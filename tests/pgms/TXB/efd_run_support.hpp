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
#include "routines/TXB/TXBI0001.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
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
    // Block E as the screen's default has it: the month's documents carry
    // ST, the rate difference and IPI, which only block E assesses.
    r.block_e.set("1");
    r.company_data.set("ISENTO");
    r.text_file.set((folder / "efd.txt").string());
    return r;
}

// The record of the last run (for checked()).
inline EfdParameterRecord& last_record() {
    static EfdParameterRecord r;
    return r;
}

inline erp::testing::BatchRunItems run(const EfdParameterRecord& r, erp::testing::TestDatabase& db,
                                       const std::filesystem::path& folder, std::string_view code = "00000") {
    last_record() = r;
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

// A run of the file, the month booked as the README books it before a
// test's first run (`booked` still false): an issued invoice left unbooked
// is named as left out.
inline erp::testing::BatchRunItems run_booked(const EfdParameterRecord& r, erp::testing::TestDatabase& db,
                                              const std::filesystem::path& folder, bool& booked,
                                              std::string_view code = "00000") {
    if (!booked) {
        booked = true;
        EXPECT_EQ(book_demo_month(db, folder), "00000");
    }
    return run(r, db, folder, code);
}

// The demo's closing sales S 9001 to S 9005 are issued but not yet sent
// (no access key): the demo record books S 8001 to S 8009, and a file of
// December names the closing sales as issued and not booked. Cases that
// are not about them take them out of the month.
inline constexpr std::string_view kWithoutClosingSales =
    "DELETE FROM VNDANFLN WHERE ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA >= '0000009001' AND "
    "ANFLN_NUM_NOTA <= '0000009005';\n"
    "DELETE FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA >= '0000009001' AND "
    "ANFCD_NUM_NOTA <= '0000009005';\n";

// The documents of the record's period as block E assesses them: those of
// the same run with blocks C and D written (in the file full.txt of the
// folder). A file written without them is checked against these.
inline erp::testing::efd::PeriodDocuments period_documents(EfdParameterRecord r, erp::testing::TestDatabase& db,
                                                           const std::filesystem::path& folder) {
    r.block_c.set("1");
    r.block_d.set("1");
    r.text_file.set((folder / "full.txt").string());
    run(r, db, folder);
    return erp::testing::efd::documents_of(erp::testing::file_bytes(folder / "full.txt"));
}

// The checker's problems of a file of the record: a file without block C
// or D is checked against the period's documents.
inline std::string problems(const EfdParameterRecord& r, const std::string& file, erp::testing::TestDatabase& db,
                            const std::filesystem::path& folder) {
    if (r.block_c == "1" && r.block_d == "1") return erp::testing::efd::joined(erp::testing::efd::problems(file));
    return erp::testing::efd::joined(erp::testing::efd::problems(file, period_documents(r, db, folder)));
}

// The problems of the file of the last run (see problems()).
inline std::string checked(const std::string& file, erp::testing::TestDatabase& db,
                           const std::filesystem::path& folder) {
    const EfdParameterRecord r = last_record();
    return problems(r, file, db, folder);
}

}  // namespace erp::txb::efd_testing
