#include "runtime/files/line_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace erp::files {

namespace {
constexpr std::size_t kReadBuffer = 64 * 1024;
}

LineFile::LineFile(std::string path, LineEnd end) : path_(std::move(path)), end_(end) {}

LineFile::~LineFile() {
    if (is_open()) close();
}

FileStatus LineFile::open(OpenMode mode) {
    if (FileStatus s = may_open(); !s.ok()) return s;
    FileStatus s = mode == OpenMode::input ? detail::open_file(path_, mode, in_) : out_.open(path_, mode);
    if (!s.ok()) return s;
    mode_ = mode;
    pos_ = len_ = 0;
    at_end_ = read_failed_ = false;
    if (mode == OpenMode::input) buf_.resize(kReadBuffer);
    return s;
}

bool LineFile::fill(std::size_t need) {
    if (len_ - pos_ >= need) return true;
    std::memmove(buf_.data(), buf_.data() + pos_, len_ - pos_);
    len_ -= pos_;
    pos_ = 0;
    while (len_ < need) {
        ssize_t n = ::read(in_.get(), buf_.data() + len_, buf_.size() - len_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read_failed_ = true;
            detail::note_failure(errno);
        }
        if (n <= 0) return false;
        len_ += static_cast<std::size_t>(n);
    }
    return true;
}

FileStatus LineFile::read(std::span<char> record) {
    if (FileStatus s = may_read(); !s.ok()) return s;
    if (at_end_) return "46";
    if (!fill(1)) {
        if (read_failed_) return "30";
        at_end_ = true;
        return "10";
    }
    // Length of a line end at the read position: "\n" or "\r\n", else 0.
    auto line_end_here = [&]() -> std::size_t {
        if (!fill(1)) return 0;
        if (buf_[pos_] == '\n') return 1;
        if (buf_[pos_] == '\r' && fill(2) && buf_[pos_ + 1] == '\n') return 2;
        return 0;
    };
    std::size_t n = 0;
    while (n < record.size()) {
        if (std::size_t e = line_end_here()) {
            pos_ += e;
            break;
        }
        if (pos_ == len_) break;  // last line without a line end
        record[n++] = buf_[pos_++];
    }
    if (n == record.size()) pos_ += line_end_here();
    if (read_failed_) return "30";
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(n), record.end(), ' ');
    return "00";
}

FileStatus LineFile::write(std::string_view record) {
    if (FileStatus s = may_write(); !s.ok()) return s;
    bool ok = out_.put(detail::without_trailing_blanks(record));
    ok = out_.put(end_ == LineEnd::crlf ? "\r\n" : "\n") && ok;
    return ok ? FileStatus("00") : FileStatus("30");
}

FileStatus LineFile::close() {
    if (FileStatus s = may_close(); !s.ok()) return s;
    FileStatus s = "00";
    if (mode_ == OpenMode::input) {
        if (!in_.reset()) s = "30";
        buf_ = {};
    } else {
        s = out_.close();
    }
    mode_ = OpenMode::closed;
    return s;
}

FileStatus write_parameter_file(const std::string& path, std::string_view record) {
    LineFile f(path);
    FileStatus s = f.open(OpenMode::output);
    if (!s.ok()) return s;
    s = f.write(record);
    FileStatus c = f.close();
    return s.ok() ? c : s;
}

FileStatus read_parameter_file(const std::string& path, std::span<char> record) {
    LineFile f(path);
    FileStatus s = f.open(OpenMode::input);
    if (!s.ok()) return s;
    s = f.read(record);
    FileStatus c = f.close();
    return s.ok() ? c : s;
}

FileStatus delete_file(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return detail::status_from_errno(errno);
    // Only a regular file, never a link nor a file reached through one.
    if (refused_link(path)) return "37";
    if (!S_ISREG(st.st_mode)) {
        detail::note_failure("não é um arquivo comum");
        return "37";
    }
    if (::unlink(path.c_str()) != 0) return detail::status_from_errno(errno);
    detail::forget_created(path);
    return "00";
}

std::optional<std::uint64_t> regular_file_size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::string not_a_file_cause(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "o caminho " + path + " é uma pasta";
    return "o caminho " + path + " não é um arquivo comum";
}

bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool make_folder(const std::string& path) {
    if (link_on_the_way(path)) return false;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && is_folder(path);
}

}  // namespace erp::files
