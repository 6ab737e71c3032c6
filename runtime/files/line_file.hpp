// Line-sequential text files and the one-record parameter files.
//
// One record is one line. A write drops the record's trailing blanks and
// ends the line with the file's line end ("\n", or "\r\n" for formats that
// want it). A read fills a fixed-width record from the next line, padded
// with blanks; a "\r" before the "\n" is not data, whatever the file's line
// end. A line longer than the record continues: the next read returns its
// next characters (so a file read with a one-character record yields its
// bytes one by one, without the line ends). A line end that directly follows
// a full record belongs to that record, so a line of exactly the record's
// width is one read, and an empty line is a record of blanks. A last line
// without a line end is a record as well.
#pragma once

#include "runtime/files/file_status.hpp"
#include "runtime/files/os_file.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace erp::files {

enum class LineEnd { lf, crlf };

class LineFile : public detail::OpenState {
public:
    explicit LineFile(std::string path, LineEnd end = LineEnd::lf);
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // input, output (created or emptied) or extend; "35" when an input or
    // extend file does not exist, "37" for i-o.
    FileStatus open(OpenMode mode);
    FileStatus read(std::span<char> record);
    FileStatus write(std::string_view record);
    FileStatus close();

    const std::string& path() const { return path_; }

private:
    bool fill(std::size_t need);  // at least `need` bytes buffered, unless the file ends

    std::string path_;
    LineEnd end_;
    detail::Fd in_;
    detail::Writer out_;
    std::vector<char> buf_;
    std::size_t pos_ = 0, len_ = 0;
    bool at_end_ = false, read_failed_ = false;
};

// One-record parameter files (a line-sequential file holding one record):
// a parameter screen writes the record, the batch run reads it and deletes
// the file at its end.
FileStatus write_parameter_file(const std::string& path, std::string_view record);
// "35" when the file does not exist, "10" when it is empty (record unchanged).
FileStatus read_parameter_file(const std::string& path, std::span<char> record);
// Deletes a regular file: "35" when it does not exist, "37" when not
// allowed (a link, a link on the way, not a regular file).
FileStatus delete_file(const std::string& path);

// The size in bytes of a regular file, or nothing when there is none that
// can be examined (missing, a folder, not allowed).
std::optional<std::uint64_t> regular_file_size(const std::string& path);
// Why a run may not open `path` as a file (UTF-8): something stands there
// that is not a regular file (a FIFO, a device, a socket, a folder), which
// the path names. Empty when a regular file or nothing stands there. The
// path is looked at, never opened.
std::string not_a_file_cause(const std::string& path);
// Makes a folder when it is missing: true when a folder stands at the path
// afterwards.
bool make_folder(const std::string& path);
// True when a folder stands at the path.
bool is_folder(const std::string& path);

}  // namespace erp::files
