// The runner's workings (runtime/db/runner.hpp) stay with the database
// layer: programs and frames include the statement interface
// (statement.hpp), so a change of how the runner works rebuilds only the
// layer, the error routine and their tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace runner_includes_test {

namespace fs = std::filesystem;

namespace {

// Folders whose files may include the workings, and the single files
// outside them that need them: the error routine (the diagnostics, the
// connection-lost text) and the screen frame (the connection-lost text).
bool may_include_workings(const std::string& path) {
    static const char* const folders[] = {"runtime/db/", "tests/runtime/db/"};
    static const char* const files[] = {"outside/STDR0015.cpp", "outside/db_errors.hpp",
                                        "pgms/frame/screen_frame.cpp"};
    for (const char* f : folders)
        if (path.starts_with(f)) return true;
    return std::find(std::begin(files), std::end(files), path) != std::end(files);
}

TEST(RunnerIncludes, OnlyTheDatabaseLayerAndTheErrorRoutineIncludeTheWorkings) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const fs::path root(src);
    std::vector<std::string> faults;
    for (const char* top : {"apps", "bench", "outside", "pgms", "runtime", "tests"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".hpp")) continue;
            std::ifstream in(p);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string rel = fs::relative(p, root).generic_string();
            if (text.find("#include \"runtime/db/runner.hpp\"") != std::string::npos && !may_include_workings(rel))
                faults.push_back(rel);
        }
    }
    std::sort(faults.begin(), faults.end());
    std::string named;
    for (const std::string& f : faults) named += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "include runtime/db/statement.hpp (or column.hpp, context.hpp) instead:"
                                << named;
}

}  // namespace

}  // namespace runner_includes_test
