#include "runtime/files/relative_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace erp::files {

namespace {
std::string_view line_end(LineEnd end) { return end == LineEnd::crlf ? "\r\n" : "\n"; }
}  // namespace

RelativeFile::RelativeFile(std::string path, std::size_t record_size, LineEnd end)
    : path_(std::move(path)), record_size_(record_size), end_(end) {
    if (record_size == 0) throw std::invalid_argument("relative file: record size zero");
}

RelativeFile::~RelativeFile() {
    if (is_open()) close();
}

std::size_t RelativeFile::slot() const { return record_size_ + line_end(end_).size(); }

bool RelativeFile::holds(std::uint64_t number) const {
    struct stat st {};
    if (number == 0 || ::fstat(fd_.get(), &st) != 0) return false;
    auto records = static_cast<std::uint64_t>(st.st_size) / slot();
    return number <= records;
}

FileStatus RelativeFile::open(OpenMode mode) {
    if (FileStatus s = may_open(); !s.ok()) return s;
    FileStatus s = "00";
    if (mode == OpenMode::output || mode == OpenMode::extend) {
        s = out_.open(path_, mode);
    } else if (mode == OpenMode::io && link_on_the_way(path_)) {
        s = "37";
    } else if (mode == OpenMode::input || mode == OpenMode::io) {
        detail::Fd fd(detail::open_at_once(path_.c_str(), mode == OpenMode::input ? O_RDONLY : O_RDWR));
        if (!fd) s = detail::open_failed(path_, errno, "35");
        else if (s = detail::regular_only(fd, path_); s.ok()) fd_ = std::move(fd);
    } else {
        s = "37";
    }
    if (!s.ok()) return s;
    mode_ = mode;
    next_ = 1;
    return s;
}

FileStatus RelativeFile::close() {
    if (FileStatus s = may_close(); !s.ok()) return s;
    FileStatus s = "00";
    if (mode_ == OpenMode::output || mode_ == OpenMode::extend) s = out_.close();
    else if (!fd_.reset()) s = "30";
    mode_ = OpenMode::closed;
    return s;
}

FileStatus RelativeFile::write(std::span<const char> record) {
    if (mode_ != OpenMode::output && mode_ != OpenMode::extend) return "48";
    if (record.size() < record_size_) return "44";
    bool ok = out_.put({record.data(), record_size_});
    ok = out_.put(line_end(end_)) && ok;
    return ok ? FileStatus("00") : FileStatus("30");
}

FileStatus RelativeFile::read(std::uint64_t number, std::span<char> record) {
    if (FileStatus s = may_read(); !s.ok()) return s;
    if (record.size() < record_size_) return "44";
    if (!holds(number)) return "23";
    std::int64_t got = detail::read_at(fd_.get(), record.first(record_size_), (number - 1) * slot());
    if (got < 0) return "30";
    if (got != static_cast<std::int64_t>(record_size_)) {
        // The file was cut while open: the record is not all there.
        detail::note_failure("o arquivo terminou no meio do registro " + std::to_string(number));
        return "30";
    }
    next_ = number + 1;
    return "00";
}

FileStatus RelativeFile::read_next(std::span<char> record) {
    if (FileStatus s = may_read(); !s.ok()) return s;
    if (record.size() >= record_size_ && !holds(next_)) return "10";
    return read(next_, record);
}

FileStatus RelativeFile::rewrite(std::uint64_t number, std::span<const char> record) {
    if (FileStatus s = may_rewrite(); !s.ok()) return s;
    if (record.size() < record_size_) return "44";
    if (!holds(number)) return "23";
    if (!detail::write_all_at(fd_.get(), {record.data(), record_size_}, (number - 1) * slot())) return "30";
    return "00";
}

FileStatus RelativeFile::unlock() { return may_close(); }

}  // namespace erp::files
