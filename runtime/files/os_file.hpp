// Internal to the file handler: an owned descriptor and the status of a
// failed system call.
#pragma once

#include "runtime/files/file_status.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace erp::files::detail {

// Status of a failed system call; `missing` is the status for a file that
// does not exist ("35" on open input, "30" where the file should be created).
FileStatus status_from_errno(int err, FileStatus missing = "35");
// Notes the cause of a failure for take_failure_cause(): a system error, or
// words of the caller's.
void note_failure(int err);
void note_failure(std::string_view why);

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(o.release()) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }
    // Closes the descriptor; returns false when close reported an error.
    bool reset(int fd = -1) {
        bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = fd;
        return ok;
    }

private:
    int fd_ = -1;
};

// Opens a regular file for a mode of a sequential file: input reads an
// existing file, output creates or empties it, extend appends to an existing
// one. A directory is refused with "30"; anything else that is not a
// regular file (a FIFO, a device, a socket) with "37", at once: the open
// never waits for a reader or a writer. Output or extend on a path with a
// symbolic link on the way is refused with "37".
FileStatus open_file(const std::string& path, OpenMode mode, Fd& out);

// ::open that never waits: a FIFO with no reader, or a device that would
// block, answers at once. The descriptor or -1 (errno set; a FIFO with no
// reader gives ENXIO).
int open_at_once(const char* path, int flags, mode_t perms = 0666);
// Keeps an opened descriptor only when it is a regular file, and takes it
// back to blocking reads and writes. "00"; "30" for a folder; "37" for
// anything else (the cause names `path`); the descriptor is closed then.
FileStatus regular_only(Fd& fd, const std::string& path);
// The cause noted for a path that is not a regular file.
void note_not_regular(const std::string& path);
// The status of an open of `path` that failed with `err`: a FIFO with no
// reader (ENXIO) is refused with "37" as not a regular file, the rest as
// status_from_errno.
FileStatus open_failed(const std::string& path, int err, FileStatus missing);

// Opens a file for writing (`flags` the access), as a new file when it is
// not there (noted as made by this process), else the existing one, emptied
// when `truncate`. Never through a link at the end. The descriptor or -1.
int open_new_or_existing(const std::string& path, int flags, bool truncate);
// The file is gone, or has a new name: the record of files made follows.
void forget_created(const std::string& native);
void moved_created(const std::string& from, const std::string& to);

// The text without its trailing blanks.
std::string_view without_trailing_blanks(std::string_view text);

// Writes all bytes; false on an error.
bool write_all(int fd, std::string_view bytes);
// Writes all bytes at an offset; false on an error.
bool write_all_at(int fd, std::string_view bytes, std::uint64_t offset);
// Reads up to out.size() bytes at an offset, fewer only at the end of the
// file; the number read, or -1 on an error (its cause noted for
// take_failure_cause(), as for the writes and the opens).
std::int64_t read_at(int fd, std::span<char> out, std::uint64_t offset);

// Buffered output to a descriptor: the one writer of line and print files.
class Writer {
public:
    FileStatus open(const std::string& path, OpenMode mode);
    // Appends bytes; false once a write to the file has failed (the
    // failure is reported again by close).
    bool put(std::string_view bytes);
    FileStatus close();
    bool is_open() const { return static_cast<bool>(fd_); }

private:
    void flush();
    Fd fd_;
    std::string buf_;
    bool failed_ = false;
};

}  // namespace erp::files::detail
