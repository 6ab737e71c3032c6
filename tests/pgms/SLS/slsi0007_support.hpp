// What the invoice proof print's tests share: the rows it reads
// (SLSI0007_rows.hpp), the fakes of the routines that are not under test
// (the server clock, the company check, the address reader and formatter),
// and a run of SLSI0007 on its ten items.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0007.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00113.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/SLS/SLSI0007.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/pgms/SLS/slsi0007_rows.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::testing {

namespace fs = std::filesystem;

using erp::testing::TempFolder;

inline std::string read_file(const fs::path& p) { return erp::testing::file_bytes(p); }

// The fakes of the routines outside the test: the server clock (13/12/2026
// 15:30), the company check (`company_answer`), the address reader (code
// "02" is the partner's billing address) and the address formatter.
class ProofFakes {
public:
    explicit ProofFakes(int company_answer = 0)
        : clock_(routines::STDR0033,
                 [](Args a) {
                     text_store(a[0].bytes(), "202612131530000000");
                     return 0;
                 }),
          company_(routines::CHK00144,
                   [company_answer](Args a) {
                       text_store(a[10].bytes(), fmt::format("{:05}", company_answer));
                       return 0;
                   }),
          address_reader_(routines::CHK00113,
                          [](Args a) {
                              if (a[2].str() != "02") {
                                  text_store(a[15].bytes(), "00003");
                                  return 0;
                              }
                              text_store(a[3].bytes(), "RUA DA COBRANCA");
                              text_store(a[4].bytes(), "00450");
                              text_store(a[5].bytes(), "SALA 12");
                              text_store(a[6].bytes(), "CENTRO");
                              text_store(a[7].bytes(), "04567000");
                              text_store(a[8].bytes(), "SAO PAULO");
                              text_store(a[9].bytes(), "SP");
                              text_store(a[15].bytes(), "00000");
                              return 0;
                          }),
          address_(routines::CHK00080, [](Args a) {
              // street, number, complement, district, postal code, city, state
              const std::string_view k = a[1].str();
              const auto cut = [](std::string_view s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
              // A blank city and state are left out, as the routine does.
              std::string line =
                  fmt::format("{}, {} {}", cut(k.substr(0, 40)), k.substr(40, 5), cut(k.substr(45, 10)));
              if (!cut(k.substr(93, 32)).empty())
                  line += fmt::format(" - {}/{}", cut(k.substr(93, 30)), k.substr(123, 2));
              text_store(a[2].bytes(), line);
              return 0;
          }) {}

private:
    ScopedFake clock_, company_, address_reader_, address_;
};

using ProofRun = erp::testing::BatchRunItems;

// Runs SLSI0007 with `record` as its parameter file (none when null) and the
// print path `print`.
inline ProofRun run_proof(const erp::testing::TestDatabase& db, const fs::path& param_file,
                          const std::string* record, const std::string& print) {
    return erp::testing::run_batch_program(routines::SLSI0007, {kCompany, kUnit}, db, param_file, record, print);
}

}  // namespace erp::sls::testing
