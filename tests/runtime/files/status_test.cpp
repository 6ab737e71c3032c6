#include "runtime/files/file_status.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/runtime/files/temp_dir.hpp"

namespace erp::files {
namespace {

TEST(FileStatus, ClassesTheStatusesAsTheRunsTestThem) {
    struct Case {
        FileStatus s;
        bool ok, at_end, error;
    } cases[] = {
        {"00", true, false, false}, {"02", true, false, false}, {"10", false, true, false},
        {"22", false, false, false}, {"23", false, false, false}, {"30", false, false, true},
        {"35", false, false, true},  {"39", false, false, true},  {"46", false, false, false},
        {"9D", false, false, false}, {"9A", false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.s.ok(), c.ok) << c.s.str();
        EXPECT_EQ(c.s.at_end(), c.at_end) << c.s.str();
        EXPECT_EQ(c.s.is_error(), c.error) << c.s.str();
    }
    EXPECT_TRUE(FileStatus("9D").locked());
    char field[3] = "xx";
    FileStatus("35").store(field);
    EXPECT_STREQ(field, "35");
}

TEST(NativePath, TurnsAPathFieldIntoAPathOfThisSystem) {
    using namespace std::string_literals;
    struct Case {
        std::string field, path;
    } cases[] = {
        {"/tmp/x.txt      ", "/tmp/x.txt"},
        {"D:\\XML\\ESPERA\\a.XML\0garbage after the end  "s, "D:/XML/ESPERA/a.XML"},
        {"/tmp/a b/c  ", "/tmp/a b/c"},
        {"/tmp/ca\xE7" "a.txt ", "/tmp/ca\xC3\xA7" "a.txt"},
        {"    ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(native_path(c.field), c.path) << c.field;
}

// A link anywhere on a path is seen, as the folder itself or as a folder on
// the way; parts that do not exist yet are not links.
class LinkOnTheWay : public test::TempDirTest {};

TEST_F(LinkOnTheWay, SeesALinkedFolderOrFileAnywhereOnThePath) {
    namespace fs = std::filesystem;
    fs::create_directories(path("real/ESPERA"));
    fs::create_directory_symlink(path("real"), path("linked"));
    fs::create_symlink(path("real/ESPERA"), path("real/ESPERA2"));
    EXPECT_FALSE(link_on_the_way(path("real/ESPERA/x.xml")));
    EXPECT_FALSE(link_on_the_way(path("real/202112/x.xml")));
    EXPECT_TRUE(link_on_the_way(path("linked/ESPERA/x.xml")));
    EXPECT_TRUE(link_on_the_way(path("linked")));
    EXPECT_TRUE(link_on_the_way(path("real/ESPERA2/x.xml")));
}

}  // namespace
}  // namespace erp::files
