// The register of issued invoices run on the demo's parameter record
// (December 2026), the register written where the test asks.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#include "pgms/TXB/TXBI0005.hpp"
#include "routines/TXB/TXBI0005.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb::invoice_register_testing {

// Runs TXBI0005 for company 01, unit MATRIZ on the demo record with its
// register path put at `register_file`; the parameter file and the page go
// into `work`.
inline erp::testing::BatchRunItems run_demo_register(const erp::testing::TestDatabase& db,
                                                     const std::filesystem::path& work,
                                                     const std::filesystem::path& register_file,
                                                     const std::filesystem::path& page) {
    std::string record = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLRENF"));
    invoice_register::RegisterParameterRecord p;
    if (record.size() != sizeof p) ADD_FAILURE() << "the demo record holds " << record.size() << " characters";
    std::memcpy(&p, record.data(), std::min(record.size(), sizeof p));
    p.file_path.set(register_file.string());
    record.assign(p.view());
    return erp::testing::run_batch_program(routines::TXBI0005, {"01", "MATRIZ  "}, db, work / "LVFLRENF",
                                           &record, page.string());
}

}  // namespace erp::txb::invoice_register_testing
