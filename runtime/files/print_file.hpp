// Print files: lines of 132 columns (some reports use a wider record), 56
// lines a page, each line written after or before advancing a number of
// lines or a page.
//
// Form of the file: a line is written where the carriage stands; advancing
// n lines writes n "\n" (the first one ends the line last written), so
// "after 1" prints on the next line and "after 0" at the start of the file
// prints on its first line without anything before it (after 0 elsewhere is
// an overprint: "\r"). A page advance ends the pending line and writes a
// form feed "\f", so every page after the first starts with one. Closing
// ends the last line. Trailing blanks of a line are dropped and a line is cut
// at the record width; texts are written as the Latin-1 bytes they are.
//
// Each program counts its own lines and decides when its page (56 lines) is
// full, writing the next heading after a page; the file never ejects a page
// on its own, since some reports let a block run past line 56 on purpose.
// line() and page() tell where the carriage stands.
//
// The path ":LP:" prints: the lines are spooled to a temporary file and, on
// close, handed on standard input to the printer command of the
// configuration (environment variable ERP_PRINTER_COMMAND: a program and its
// arguments separated by blanks, a word with blanks in double or single
// quotes). The command runs without a shell. No command configured gives
// "30" on open; a command that cannot start or ends with a non-zero exit
// gives "30" on close and the spool file is kept (spool_path()).
#pragma once

#include "runtime/files/file_status.hpp"
#include "runtime/files/os_file.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace erp::files {

class PrintFile : public detail::OpenState {
public:
    static constexpr int kWidth = 132;
    static constexpr int kPageLines = 56;

    explicit PrintFile(std::string path, int width = kWidth);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // Opens for output (only mode of a print file; others give "37").
    FileStatus open(OpenMode mode = OpenMode::output);
    FileStatus write_after(std::string_view line, int lines);
    FileStatus write_after_page(std::string_view line);
    FileStatus write_before(std::string_view line, int lines);
    FileStatus write_before_page(std::string_view line);
    FileStatus close();

    int line() const { return line_; }  // line of the page the carriage stands on, from 1
    int page() const { return page_; }   // page number, from 1
    bool to_printer() const { return printer_; }
    const std::string& spool_path() const { return spool_; }

private:
    void advance(int lines);
    void advance_page();
    FileStatus put_line(std::string_view line);
    FileStatus send_to_printer();

    std::string path_, spool_;
    int width_;
    bool printer_ = false;
    std::vector<std::string> command_;
    detail::Writer out_;
    int line_ = 1, page_ = 1;
    bool pending_ = false;  // a line is written and not yet ended
    bool failed_ = false;
};

// Splits a command line into program and arguments: blanks separate words,
// double or single quotes keep blanks inside a word. No other meaning.
std::vector<std::string> split_command(std::string_view command);

}  // namespace erp::files
