#include "runtime/files/os_file.hpp"

#include "runtime/fields/charset.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace erp::files {

std::string native_path(std::string_view field) {
    field = field.substr(0, field.find('\0'));
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    std::string path = latin1_to_utf8(field);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

namespace detail {

FileStatus status_from_errno(int err, FileStatus missing) {
    switch (err) {
    case ENOENT: return missing;
    case EACCES:
    case EPERM:
    case EROFS: return "37";
    default: return "30";
    }
}

FileStatus open_file(const std::string& path, OpenMode mode, Fd& out) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::input: flags |= O_RDONLY; break;
    case OpenMode::output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case OpenMode::extend: flags |= O_WRONLY | O_APPEND; break;
    default: return "37";  // no i-o on sequential text files
    }
    Fd fd(::open(path.c_str(), flags, 0666));
    if (!fd) return status_from_errno(errno, mode == OpenMode::output ? FileStatus("30") : FileStatus("35"));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) return "30";
    out = std::move(fd);
    return "00";
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

FileStatus Writer::open(const std::string& path, OpenMode mode) {
    failed_ = false;
    buf_.clear();
    buf_.reserve(kBufferSize);
    return open_file(path, mode, fd_);
}

bool Writer::put(std::string_view bytes) {
    buf_.append(bytes);
    if (buf_.size() >= kBufferSize) flush();
    return !failed_;
}

void Writer::flush() {
    if (!failed_ && !write_all(fd_.get(), buf_)) failed_ = true;
    buf_.clear();
}

FileStatus Writer::close() {
    flush();
    bool closed = fd_.reset();
    return failed_ || !closed ? FileStatus("30") : FileStatus("00");
}

}  // namespace detail
}  // namespace erp::files
