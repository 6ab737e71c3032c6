#include "runtime/files/line_file.hpp"

#include "temp_dir.hpp"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "runtime/files/process.hpp"

namespace erp::files::line_file_test {
namespace {

using LineFileTest = test::TempDirTest;

// Makes this process a mount namespace of its own (a user namespace too when
// it is no superuser) and mounts a 4 KiB memory file system at `where`.
// False where the system allows neither.
bool own_small_disk(const std::string& where) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        const auto put = [](const char* file, const std::string& text) {
            std::ofstream out(file);
            out << text;
            out.close();
            return !out.fail();
        };
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    std::filesystem::create_directory(where);
    return ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=4k") == 0;
}

TEST_F(LineFileTest, WriteDropsTrailingBlanksAndEndsLinesAsTheFileAsks) {
    for (auto [end, expected] : {std::pair{LineEnd::lf, "|0000|ab c|\n\n  x\n"},
                                 std::pair{LineEnd::crlf, "|0000|ab c|\r\n\r\n  x\r\n"}}) {
        LineFile f(path("out.txt"), end);
        ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));
        EXPECT_EQ(f.write("|0000|ab c|     "), FileStatus("00"));
        EXPECT_EQ(f.write("          "), FileStatus("00"));
        EXPECT_EQ(f.write("  x"), FileStatus("00"));
        ASSERT_EQ(f.close(), FileStatus("00"));
        EXPECT_EQ(slurp(path("out.txt")), expected);
    }
}

TEST_F(LineFileTest, ExtendAppendsAndOutputReplaces) {
    spit(path("f.txt"), "one\n");
    LineFile f(path("f.txt"));
    ASSERT_EQ(f.open(OpenMode::extend), FileStatus("00"));
    f.write("two");
    f.close();
    EXPECT_EQ(slurp(path("f.txt")), "one\ntwo\n");
    ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));
    f.write("three");
    f.close();
    EXPECT_EQ(slurp(path("f.txt")), "three\n");
}

// Reads every record of a file and returns them; the last status must be "10".
std::vector<std::string> read_all(const std::string& p, std::size_t width) {
    LineFile f(p);
    EXPECT_EQ(f.open(OpenMode::input), FileStatus("00"));
    std::vector<std::string> out;
    std::string rec(width, '#');
    FileStatus s;
    while ((s = f.read(rec)) == FileStatus("00") && out.size() < 100000) out.push_back(rec);
    EXPECT_EQ(s, FileStatus("10"));
    EXPECT_EQ(f.read(rec), FileStatus("46"));
    EXPECT_EQ(f.close(), FileStatus("00"));
    return out;
}

TEST_F(LineFileTest, ReadFillsFixedRecordsFromLines) {
    struct Case {
        std::string bytes;
        std::size_t width;
        std::vector<std::string> records;
    } cases[] = {
        {"ab\ncdef\n", 4, {"ab  ", "cdef"}},                  // short padded, exact width one read
        {"abcdefg\nh\n", 3, {"abc", "def", "g  ", "h  "}},    // a long line continues
        {"ab\r\n\r\ncd", 2, {"ab", "  ", "cd"}},              // CR LF, empty line, no last line end
        {"a\rb\n", 3, {"a\rb"}},                              // a lone CR is data
        {"<a>\n <b>x</b>\r\n", 1, {"<", "a", ">", " ", "<", "b", ">", "x", "<", "/", "b", ">"}},
        {"", 5, {}},
        {"\n", 2, {"  "}},
    };
    for (const Case& c : cases) {
        spit(path("in.txt"), c.bytes);
        EXPECT_EQ(read_all(path("in.txt"), c.width), c.records) << c.bytes;
    }
}

// A line end split across two reads of the file's buffer is still one line end.
TEST_F(LineFileTest, LineEndAcrossTheReadBufferIsOneLineEnd) {
    std::string big(65535, 'x');
    spit(path("big.txt"), big + "\r\n" + "y\r\n");
    auto recs = read_all(path("big.txt"), 70000);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0], big + std::string(70000 - big.size(), ' '));
    EXPECT_EQ(recs[1].substr(0, 2), "y ");
    // The same line read with its exact width: the CR LF goes with it.
    recs = read_all(path("big.txt"), 65535);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[1], "y" + std::string(65534, ' '));
}

// An XML document on one line, far longer than the read buffer, read as
// one-character records: every byte comes back once, in order, without the
// line end.
TEST_F(LineFileTest, OneLineXmlReadByteByByte) {
    std::string xml = "<?xml version=\"1.0\"?><nfeProc>";
    while (xml.size() < 200000) xml += "<det nItem=\"1\"><xProd>A\xC7O</xProd></det>";
    xml += "</nfeProc>";
    spit(path("doc.xml"), xml + "\r\n");
    LineFile f(path("doc.xml"));
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));
    std::string got;
    char byte[1];
    while (f.read(byte) == FileStatus("00") && got.size() <= xml.size()) got += byte[0];
    EXPECT_EQ(got, xml);
    EXPECT_EQ(f.close(), FileStatus("00"));
}

TEST_F(LineFileTest, StatusesOfOpenReadWriteAndClose) {
    std::string rec(4, ' ');
    LineFile missing(path("none.txt"));
    EXPECT_EQ(missing.open(OpenMode::input), FileStatus("35"));
    EXPECT_EQ(missing.open(OpenMode::extend), FileStatus("35"));
    EXPECT_EQ(missing.open(OpenMode::io), FileStatus("37"));
    EXPECT_EQ(missing.close(), FileStatus("42"));
    LineFile nodir(path("no/such/folder.txt"));
    EXPECT_EQ(nodir.open(OpenMode::output), FileStatus("30"));
    LineFile folder(dir_.string());
    EXPECT_EQ(folder.open(OpenMode::input), FileStatus("30"));

    LineFile f(path("f.txt"));
    ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));
    EXPECT_EQ(f.open(OpenMode::output), FileStatus("41"));
    EXPECT_EQ(f.read(rec), FileStatus("47"));
    f.close();
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));
    EXPECT_EQ(f.write("x"), FileStatus("48"));
    EXPECT_EQ(f.read(rec), FileStatus("10"));
    f.close();
}

TEST_F(LineFileTest, ParameterFileRoundTripAndDelete) {
    std::string p = path("LVFLGEFD.par");
    char rec[12];
    EXPECT_EQ(read_parameter_file(p, rec), FileStatus("35"));
    ASSERT_EQ(write_parameter_file(p, "01ABC   9   "), FileStatus("00"));
    std::fill(std::begin(rec), std::end(rec), '#');
    ASSERT_EQ(read_parameter_file(p, rec), FileStatus("00"));
    EXPECT_EQ(std::string(rec, 12), "01ABC   9   ");
    EXPECT_EQ(delete_file(p), FileStatus("00"));
    EXPECT_EQ(read_parameter_file(p, rec), FileStatus("35"));
    EXPECT_EQ(delete_file(p), FileStatus("35"));
    spit(p, "");
    EXPECT_EQ(read_parameter_file(p, rec), FileStatus("10"));
}

// A failed write says why beside its status: the disk full, a link on the
// way; taking the cause forgets it.
TEST_F(LineFileTest, AFailedWriteNotesItsCause) {
    // A full disk: a child process mounts a 4 KiB file system of its own
    // (where the system lets it) and writes past it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string disk = path("disco");
        if (!own_small_disk(disk)) ::_exit(77);
        LineFile full(disk + "/f.txt");
        if (!full.open(OpenMode::output).ok()) ::_exit(2);
        for (int i = 0; i < 100; ++i) full.write(std::string(100, 'x'));
        const bool failed = full.close() == FileStatus("30");
        ::_exit(failed && take_failure_cause() == "disco cheio" && take_failure_cause().empty() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) != 77) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a full disk not said as such";
    }
    std::filesystem::create_directory(path("alvo"));
    std::filesystem::create_directory_symlink(path("alvo"), path("ligada"));
    LineFile linked(path("ligada") + "/f.txt");
    EXPECT_EQ(linked.open(OpenMode::output), FileStatus("37"));
    EXPECT_EQ(take_failure_cause(), "o caminho " + path("ligada") + "/f.txt passa por uma ligação simbólica");
    EXPECT_TRUE(std::filesystem::is_empty(path("alvo")));
}

// Past the process's file-size limit a write fails with its cause, and the
// process lives on (without the mend the signal ends it, 153 in a shell).
TEST_F(LineFileTest, AWritePastTheSizeLimitFailsInsteadOfEndingTheProcess) {
    const std::string file = path("grande.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fail_writes_past_size_limit();
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LineFile f(file);
        if (!f.open(OpenMode::output).ok()) ::_exit(2);
        for (int i = 0; i < 100; ++i) f.write(std::string(100, 'x'));
        const bool failed = f.close() == FileStatus("30");
        ::_exit(failed && take_failure_cause() == "arquivo maior que o limite de tamanho do sistema" ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace erp::files
