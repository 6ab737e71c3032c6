// The catalogue of routine paths (routines/<folder>/<id>.hpp) names only
// programs the installation registers, each under a constant named by its
// id, in a header of its own in its folder: a call, a registration or a fake
// that names a routine through its constant cannot miss the program, and a
// new routine rebuilds only what names it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "runtime/call/program.hpp"

namespace routine_paths_test {
namespace {

// "PGMS\\CHK\\CHK00042.DLL" as written in C++ to the path it means.
std::string unescaped(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) ++i;
        out += literal[i];
    }
    return out;
}

TEST(RoutineCatalogue, EveryHeaderNamesOneRegisteredProgramUnderItsIdInItsFolder) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::filesystem::path dir = std::filesystem::path(src) / "routines";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    const std::regex constant(R"re(^inline constexpr char ([A-Za-z_][A-Za-z0-9_]*)\[\] = "([^"]*)";$)re");
    // "PGMS\DIR\ID.DLL", or "PGMS\ID.DLL" for the standard routines (routines/STDR/).
    const std::regex call_path(R"re(^PGMS\\(?:([A-Za-z0-9_]+)\\)?([A-Za-z_][A-Za-z0-9_]*)\.DLL$)re");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path rel = entry.path().lexically_relative(dir);
        // Only routines/<folder>/<id>.hpp: nothing else stands in the catalogue.
        ASSERT_EQ(std::distance(rel.begin(), rel.end()), 2) << rel << ": a header stands in routines/<folder>/";
        ASSERT_EQ(rel.extension(), ".hpp") << rel;
        const std::string folder = rel.begin()->string();
        std::ifstream in(entry.path());
        int n = 0;
        int in_file = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (line.find("constexpr") == std::string::npos) continue;
            const std::string where = rel.generic_string() + ":" + std::to_string(n);
            std::smatch c;
            // Every constant on one line of this form, so that none escapes the check.
            ASSERT_TRUE(std::regex_match(line, c, constant)) << where << ": " << line;
            const std::string path = unescaped(c[2].str());
            std::smatch p;
            ASSERT_TRUE(std::regex_match(path, p, call_path)) << where << ": " << path;
            EXPECT_EQ(c[1].str(), p[2].str()) << where << ": the constant is not named by its routine's id";
            EXPECT_EQ(p[1].matched ? p[1].str() : std::string("STDR"), folder)
                << where << ": " << path << " belongs in another folder";
            EXPECT_TRUE(erp::Registry::instance().known(path)) << where << ": nothing registers " << path;
            EXPECT_EQ(c[1].str(), rel.stem().string()) << where << ": the header is not named by its routine's id";
            ++checked;
            ++in_file;
        }
        EXPECT_EQ(in_file, 1) << rel << ": one routine a header";
    }
    EXPECT_GT(checked, 0);
}

// A program, stand-in or executable names a routine by its constant, never
// by a path written out: a mistyped path compiles and fails only when called.
TEST(RoutineCatalogue, NoProgramFileWritesARoutinePathOut) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    // A string literal that is a whole call path, as written in C++ source.
    const std::regex written_out(R"re("PGMS(\\\\[A-Za-z0-9_]+)+\.DLL")re", std::regex::icase);
    int files = 0;
    for (const char* top : {"pgms", "outside", "apps"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(src) / top)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".hpp" && ext != ".inc") continue;
            ++files;
            std::ifstream in(entry.path());
            int n = 0;
            for (std::string line; std::getline(in, line);) {
                ++n;
                // A comment may show a path as an example.
                const std::string code = line.substr(0, line.find("//"));
                std::smatch m;
                if (code.find("PGMS") != std::string::npos && std::regex_search(code, m, written_out))
                    ADD_FAILURE() << entry.path().lexically_relative(src).string() << ":" << n << " writes "
                                  << m.str() << " out: use its constant in routines/";
            }
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace routine_paths_test
