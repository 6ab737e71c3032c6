// The module indexes (README.md of each program folder and of outside/) must
// name every program registered under a call path, so that a reader can find
// a program by what it does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/call/program.hpp"

namespace catalog_test {

namespace {

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Catalog, EveryRegisteredProgramIsInItsFolderIndex) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::filesystem::path root(src);
    const std::string outside = read_all(root / "outside" / "README.md");
    int checked = 0;
    for (const std::string& path : erp::Registry::instance().paths()) {
        // "PGMS\DIR\ID.DLL" or "PGMS\ID.DLL" (standard routines, folder STDR).
        if (path.rfind("PGMS\\", 0) != 0 || path.size() < 9) continue;
        const std::string rest = path.substr(5, path.size() - 9);
        const auto sep = rest.find('\\');
        const std::string dir = sep == std::string::npos ? "STDR" : rest.substr(0, sep);
        const std::string id = sep == std::string::npos ? rest : rest.substr(sep + 1);
        const std::string index = read_all(root / "pgms" / dir / "README.md");
        EXPECT_TRUE(index.find(id) != std::string::npos || outside.find(id) != std::string::npos)
            << id << " is not named in pgms/" << dir << "/README.md nor in outside/README.md";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace

}  // namespace catalog_test
