// A read that the system refuses after the file was opened: each reader
// reports the failure, and the cause in words waits for the run's page the
// way an open's or a write's does. The failure is made by putting a folder
// in place of the open file's descriptor (a read of a folder fails with
// EISDIR).
#include "temp_dir.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/files/byte_stream.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::files::read_failure_test {
namespace {

using ReadFailureTest = test::TempDirTest;

// The descriptor this process holds open on `file`, or -1.
int descriptor_of(const std::string& file) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto target = std::filesystem::read_symlink(entry.path(), ec);
        if (!ec && target == file) return std::stoi(entry.path().filename().string());
    }
    return -1;
}

// Puts the folder `dir` behind the descriptor open on `file`.
bool swap_for_folder(const std::string& file, const std::string& dir) {
    const int fd = descriptor_of(file);
    if (fd < 0) return false;
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool swapped = ::dup2(folder, fd) == fd;
    ::close(folder);
    return swapped;
}

TEST_F(ReadFailureTest, AFailedReadOfEachReaderNotesItsCause) {
    struct Reader {
        const char* what;
        // Opens the file, swaps its descriptor, reads: true when the read
        // was reported as failed.
        std::function<bool(const std::string& file, const std::string& dir)> fails;
    };
    const Reader readers[] = {
        {"byte stream",
         [](const std::string& file, const std::string& dir) {
             ByteStream s;
             std::array<char, 4> out{};
             return s.open(file, Access::read) == kByteOk && swap_for_folder(file, dir) &&
                    s.read(0, out) == kByteFailed;
         }},
        {"line file",
         [](const std::string& file, const std::string& dir) {
             LineFile f(file);
             std::array<char, 4> out{};
             return f.open(OpenMode::input).ok() && swap_for_folder(file, dir) &&
                    f.read(out) == FileStatus("30");
         }},
        {"relative file",
         [](const std::string& file, const std::string& dir) {
             RelativeFile f(file, 4);
             std::array<char, 4> out{};
             return f.open(OpenMode::input).ok() && swap_for_folder(file, dir) &&
                    f.read(1, out) == FileStatus("30");
         }},
    };
    const std::string file = path("WORK.TXT");
    spit(file, "ABCD\nEFGH\n");
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        take_failure_cause();
        EXPECT_TRUE(r.fails(file, dir_.string()));
        EXPECT_EQ(take_failure_cause(), "é uma pasta");
    }
}

}  // namespace
}  // namespace erp::files
