#include "runtime/files/relative_file.hpp"

#include "temp_dir.hpp"

namespace erp::files::relative_file_test {
namespace {

using RelativeFileTest = test::TempDirTest;

// Export files of fixed-width records: every record keeps its trailing
// blanks and ends with the line end.
TEST_F(RelativeFileTest, WriteKeepsWholeRecordsEachOnItsLine) {
    for (auto [end, expected] : {std::pair{LineEnd::lf, std::string("AB   \n     \nCDEFG\n")},
                                 std::pair{LineEnd::crlf, std::string("AB   \r\n     \r\nCDEFG\r\n")}}) {
        RelativeFile f(path("NFCD.TXT"), 5, end);
        ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));
        EXPECT_EQ(f.write(std::string("AB   ")), FileStatus("00"));
        EXPECT_EQ(f.write(std::string(5, ' ')), FileStatus("00"));
        EXPECT_EQ(f.write(std::string("CDEFGH")), FileStatus("00"));  // only the record's width
        EXPECT_EQ(f.write(std::string("XY")), FileStatus("44"));
        ASSERT_EQ(f.close(), FileStatus("00"));
        EXPECT_EQ(slurp(path("NFCD.TXT")), expected);
    }
}

// A control file of one-byte flags: one flag is rewritten in place by its
// number; number 0 or past the end is "23" and changes nothing.
TEST_F(RelativeFileTest, RewriteByNumberAndInvalidNumbers) {
    spit(path("PLNWGNEC"), "0\n0\n0\n");
    RelativeFile f(path("PLNWGNEC"), 1);
    char rec[1] = {'1'};
    EXPECT_EQ(f.rewrite(2, rec), FileStatus("49"));
    ASSERT_EQ(f.open(OpenMode::io), FileStatus("00"));
    EXPECT_EQ(f.rewrite(2, rec), FileStatus("00"));
    EXPECT_EQ(f.rewrite(0, rec), FileStatus("23"));
    EXPECT_EQ(f.rewrite(4, rec), FileStatus("23"));
    EXPECT_EQ(f.unlock(), FileStatus("00"));
    char got[1] = {'#'};
    EXPECT_EQ(f.read(2, got), FileStatus("00"));
    EXPECT_EQ(got[0], '1');
    EXPECT_EQ(f.read_next(got), FileStatus("00"));
    EXPECT_EQ(got[0], '0');
    EXPECT_EQ(f.read_next(got), FileStatus("10"));
    ASSERT_EQ(f.close(), FileStatus("00"));
    EXPECT_EQ(slurp(path("PLNWGNEC")), "0\n1\n0\n");

    RelativeFile missing(path("none"), 1);
    EXPECT_EQ(missing.open(OpenMode::io), FileStatus("35"));
}

}  // namespace
}  // namespace erp::files
