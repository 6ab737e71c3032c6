// The order of a schema folder's scripts: name order, or the order its list
// names them in; a list that misses a script or names one the folder does
// not hold stops the set-up before anything runs. The demo's own list names
// every script of schema/demo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/db/schema.hpp"
#include "tests/support/golden.hpp"

namespace schema_list_test {

namespace {

namespace fs = std::filesystem;

class SchemaList : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("erp_schema_list_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* name : {"b.sql", "a.sql", "c.sql"}) std::ofstream(dir_ / name) << "-- " << name << "\n";
        std::ofstream(dir_ / "notes.txt") << "not a script\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void list(const std::string& text) { std::ofstream(dir_ / std::string(erp::db::kScriptList)) << text; }
    std::string names(std::string& error) const {
        std::string out;
        for (const fs::path& p : erp::db::folder_scripts(dir_, error)) out += p.filename().string() + " ";
        return out;
    }

    fs::path dir_;
};

TEST_F(SchemaList, WithoutAListTheScriptsRunInNameOrder) {
    std::string error;
    EXPECT_EQ(names(error), "a.sql b.sql c.sql ");
    EXPECT_EQ(error, "");
}

TEST_F(SchemaList, AListGivesTheOrder) {
    list("# comments and blank lines aside\n\nc.sql\n  a.sql  \r\nb.sql\n");
    std::string error;
    EXPECT_EQ(names(error), "c.sql a.sql b.sql ");
    EXPECT_EQ(error, "");
}

TEST_F(SchemaList, AListThatDoesNotMatchTheFolderStopsEverything) {
    struct Case {
        const char* list;
        const char* named;  // the file the error names
    };
    const Case cases[] = {
        {"c.sql\na.sql\n", "b.sql"},              // a script left out
        {"c.sql\na.sql\nb.sql\nd.sql\n", "d.sql"},  // a name without its file
        {"c.sql\na.sql\nb.sql\na.sql\n", "a.sql"},  // a name twice
        {"c.sql\na.sql\nb.sql\nnotes.txt\n", "notes.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        list(c.list);
        std::string error;
        EXPECT_EQ(names(error), "");
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(DemoScripts, TheDemoListNamesEveryScriptOfTheDemo) {
    std::string error;
    const std::vector<fs::path> scripts =
        erp::db::folder_scripts(erp::testing::source_path("schema/demo"), error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(scripts.empty());
}

}  // namespace

}  // namespace schema_list_test
