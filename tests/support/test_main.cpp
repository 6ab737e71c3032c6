// The main of every test binary: GoogleTest's, after two settings that only
// tests may take. Test databases are thrown away after each test, so their
// SQLite commits do not wait for the disk; passwords hashed during the tests
// use the hash library's least cost. The product keeps its own settings
// (durable commits, the interactive hash cost): the defaults found here are
// kept for the tests that assert them and put them back for their own body.
//
// Paths the programs store are bounded by their columns (an NF-e file's
// path by 100 characters) and refused when longer, so the tests' folders
// must be short whatever TMPDIR the machine has: with a long one, the tests
// work under a short folder of their own instead (/tmp/erp-t<uid>, the
// user's alone).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/db/connection.hpp"
#include "tests/support/test_settings.hpp"

namespace erp::testing {
namespace {
ProductDefaults found;
}
const ProductDefaults& product_defaults() { return found; }
}  // namespace erp::testing

namespace {

constexpr std::size_t kLongestTempFolder = 12;

// False, with the reason on stderr, when the short folder cannot be used.
bool use_short_temp_folder() {
    const char* given = std::getenv("TMPDIR");
    if (given == nullptr || std::strlen(given) <= kLongestTempFolder) return true;
    const std::string mine = "/tmp/erp-t" + std::to_string(getuid());
    if (mkdir(mine.c_str(), 0700) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "TMPDIR longo e a pasta %s não pôde ser criada: %s\n", mine.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (lstat(mine.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        std::fprintf(stderr, "TMPDIR longo e %s não é uma pasta só do usuário\n", mine.c_str());
        return false;
    }
    setenv("TMPDIR", mine.c_str(), 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!use_short_temp_folder()) return 2;
    erp::testing::found.commits_wait_for_disk = erp::db::set_commits_wait_for_disk(false);
    erp::testing::found.hash_cost = erp::password_hash::set_cost(erp::password_hash::Cost::test_minimum);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
