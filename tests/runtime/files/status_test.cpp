#include "runtime/files/file_status.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "runtime/files/byte_stream.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/xml_writer.hpp"
#include "tests/runtime/files/temp_dir.hpp"

namespace erp::files::status_test {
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


// Every write, move, folder creation and delete refuses a path with a link
// on the way, and nothing outside the folder changes.
TEST_F(LinkOnTheWay, NoWriteMoveOrDeleteGoesThroughALink) {
    namespace fs = std::filesystem;
    fs::create_directories(path("outside"));
    fs::create_directories(path("out"));
    spit(path("outside/keep.txt"), "keep");
    fs::create_symlink(path("outside/keep.txt"), path("out/next.XML"));
    fs::create_directory_symlink(path("outside"), path("out/ESPERA"));
    spit(path("out/a.XML"), "a");

    LineFile line(path("out/next.XML"));
    EXPECT_EQ(line.open(OpenMode::output).str(), "37");
    EXPECT_EQ(LineFile(path("out/ESPERA/new.txt")).open(OpenMode::output).str(), "37");
    EXPECT_EQ(LineFile(path("out/next.XML")).open(OpenMode::extend).str(), "37");
    ByteStream stream;
    EXPECT_NE(stream.create(path("out/next.XML"), Access::write), kByteOk);
    EXPECT_NE(stream.open(path("out/ESPERA/keep.txt"), Access::read_write), kByteOk);
    XmlWriter xml;
    EXPECT_NE(xml.create(path("out/next.XML")), 0);
    EXPECT_NE(rename_file(path("out/a.XML"), path("out/ESPERA/a.XML")), kByteOk);
    EXPECT_NE(rename_file(path("out/next.XML"), path("out/b.XML")), kByteOk);
    EXPECT_EQ(delete_file(path("out/next.XML")).str(), "37");
    EXPECT_EQ(delete_file(path("out/ESPERA/keep.txt")).str(), "37");
    EXPECT_FALSE(make_folder(path("out/ESPERA/sub")));

    EXPECT_EQ(slurp(path("outside/keep.txt")), "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(path("outside")), fs::directory_iterator{}), 1);
    EXPECT_TRUE(fs::is_symlink(path("out/next.XML")));
    EXPECT_EQ(slurp(path("out/a.XML")), "a");
}

// The file handler knows the files this process made, through a rename too;
// a file it was given is not among them. A delete takes regular files only.
TEST_F(LinkOnTheWay, KnowsTheFilesThisProcessMade) {
    namespace fs = std::filesystem;
    spit(path("given.txt"), "given");
    LineFile given(path("given.txt"));
    ASSERT_TRUE(given.open(OpenMode::output).ok());
    given.close();
    EXPECT_FALSE(created_by_this_process(path("given.txt")));

    LineFile made(path("made.txt"));
    ASSERT_TRUE(made.open(OpenMode::output).ok());
    made.close();
    EXPECT_TRUE(created_by_this_process(path("made.txt")));
    ASSERT_EQ(rename_file(path("made.txt"), path("moved.txt")), kByteOk);
    EXPECT_FALSE(created_by_this_process(path("made.txt")));
    EXPECT_TRUE(created_by_this_process(path("moved.txt")));
    EXPECT_TRUE(delete_file(path("moved.txt")).ok());
    EXPECT_FALSE(created_by_this_process(path("moved.txt")));

    fs::create_directories(path("folder"));
    EXPECT_EQ(delete_file(path("folder")).str(), "37");
    EXPECT_EQ(delete_file(path("none.txt")).str(), "35");
}

}  // namespace
}  // namespace erp::files
