// Relative files of fixed-length records, numbered from 1. Each record is
// stored whole (trailing blanks stay) and followed by the file's line end, so
// that every record is one line of text: the export files of fixed-width
// records are written this way, and control files of one-byte flags are
// rewritten in place by record number.
//
// output creates or empties the file and writes records one after another;
// extend adds them at the end of an existing file; input reads them in
// order or by number; i-o reads and rewrites them by number. A read or
// rewrite of a record number that the file does not hold (0, or past the
// last record) answers "23". Records are never locked: unlock answers "00"
// while the file is open.
#pragma once

#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/os_file.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace erp::files {

class RelativeFile : public detail::OpenState {
public:
    // Throws std::invalid_argument for a record size of zero.
    RelativeFile(std::string path, std::size_t record_size, LineEnd end = LineEnd::lf);
    ~RelativeFile();
    RelativeFile(const RelativeFile&) = delete;
    RelativeFile& operator=(const RelativeFile&) = delete;

    // "35" when an input, i-o or extend file does not exist.
    FileStatus open(OpenMode mode);
    FileStatus close();

    // Record areas must hold at least record_size bytes ("44" otherwise);
    // only the first record_size bytes are written.
    FileStatus write(std::span<const char> record);  // next record (output, extend)
    FileStatus read_next(std::span<char> record);     // "10" at the end (input, i-o)
    FileStatus read(std::uint64_t number, std::span<char> record);
    FileStatus rewrite(std::uint64_t number, std::span<const char> record);  // i-o
    FileStatus unlock();

    std::size_t record_size() const { return record_size_; }

private:
    std::size_t slot() const;
    bool holds(std::uint64_t number) const;  // the file has a whole record of that number

    std::string path_;
    std::size_t record_size_;
    LineEnd end_;
    detail::Fd fd_;        // input and i-o
    detail::Writer out_;   // output and extend
    std::uint64_t next_ = 1;  // the record read next in order
};

}  // namespace erp::files
