#include "runtime/files/print_file.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "runtime/files/process.hpp"

namespace erp::files {

namespace {
constexpr std::string_view kPrinterPath = ":LP:";

// ":LP:" followed only by blanks (as the path field holds it) is the printer.
bool is_printer(std::string_view path) {
    return detail::without_trailing_blanks(path) == kPrinterPath;
}
}

std::vector<std::string> split_command(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    char quote = 0;
    for (char c : command) {
        if (quote) {
            if (c == quote) quote = 0;
            else word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            in_word = true;
        } else if (c == ' ' || c == '\t') {
            if (in_word) words.push_back(std::move(word));
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(std::move(word));
    return words;
}

PrintFile::PrintFile(std::string path, int width)
    : path_(std::move(path)), width_(width), printer_(is_printer(path_)) {}

PrintFile::~PrintFile() {
    if (is_open()) close();
}

FileStatus PrintFile::open(OpenMode mode) {
    if (FileStatus s = may_open(); !s.ok()) return s;
    if (mode != OpenMode::output) return "37";
    std::string target = path_;
    if (printer_) {
        const char* cmd = std::getenv("ERP_PRINTER_COMMAND");
        command_ = split_command(cmd ? cmd : "");
        if (command_.empty()) return "30";
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/erp-print-XXXXXX";
        detail::Fd fd(::mkstemp(pattern.data()));
        if (!fd) return detail::status_from_errno(errno, "30");
        spool_ = target = pattern;
    }
    FileStatus s = out_.open(target, OpenMode::output);
    if (!s.ok()) return s;
    mode_ = mode;
    line_ = page_ = 1;
    pending_ = failed_ = false;
    return s;
}

void PrintFile::advance_page() {
    if (pending_) failed_ |= !out_.put("\n");
    failed_ |= !out_.put("\f");
    ++page_;
    line_ = 1;
    pending_ = false;
}

void PrintFile::advance(int lines) {
    if (lines < 0) lines = 0;
    if (lines == 0) {
        if (pending_) failed_ |= !out_.put("\r");
    } else {
        failed_ |= !out_.put(std::string(static_cast<std::size_t>(lines), '\n'));
        line_ = lines > std::numeric_limits<int>::max() - line_ ? std::numeric_limits<int>::max() : line_ + lines;
    }
    pending_ = false;
}

FileStatus PrintFile::put_line(std::string_view line) {
    failed_ |= !out_.put(detail::without_trailing_blanks(line.substr(0, static_cast<std::size_t>(width_))));
    pending_ = true;
    return failed_ ? FileStatus("30") : FileStatus("00");
}

FileStatus PrintFile::write_after(std::string_view line, int lines) {
    if (FileStatus s = may_write(); !s.ok()) return s;
    advance(lines);
    return put_line(line);
}

FileStatus PrintFile::write_after_page(std::string_view line) {
    if (FileStatus s = may_write(); !s.ok()) return s;
    advance_page();
    return put_line(line);
}

FileStatus PrintFile::write_before(std::string_view line, int lines) {
    if (FileStatus s = may_write(); !s.ok()) return s;
    FileStatus s = put_line(line);
    advance(lines);
    return failed_ ? FileStatus("30") : s;
}

FileStatus PrintFile::write_before_page(std::string_view line) {
    if (FileStatus s = may_write(); !s.ok()) return s;
    FileStatus s = put_line(line);
    advance_page();
    return failed_ ? FileStatus("30") : s;
}

FileStatus PrintFile::close() {
    if (FileStatus s = may_close(); !s.ok()) return s;
    if (pending_) failed_ |= !out_.put("\n");
    FileStatus s = out_.close();
    mode_ = OpenMode::closed;
    if (failed_) s = "30";
    if (printer_ && s.ok()) s = send_to_printer();
    return s;
}

// Runs the printer command with the spool file on its standard input, with
// no shell in between; the spool file goes once the command succeeded.
FileStatus PrintFile::send_to_printer() {
    const std::optional<int> status = run_program(command_, spool_.c_str());
    if (!status || *status != 0) return "30";
    ::unlink(spool_.c_str());
    return "00";
}

}  // namespace erp::files
