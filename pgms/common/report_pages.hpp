// The report-page frame: a printed report's pages (132 columns, 56 lines a
// page) with the heading of each page, the count of lines used, the page
// number and the end of the report.
//
// A program gives the heading (a function that writes the page's heading
// lines through heading_line) and writes its detail lines through line().
// Before a line that would fall below the page's last line the frame starts
// a new page: the first heading line goes at the top of the file on page 1
// and after a page advance on the others; the page number counts from 1.
// The count of lines used is the line the carriage stands on: the first
// heading line is line 1, and a line written after n lines adds n.
//
// The file is opened at the first line, so a run that prints nothing creates
// no file and sends nothing to the printer. At the end (BatchRun's
// finish_report in batch_frame.hpp, or end() here), a report printed on
// ":LP:" gets one empty line after a page, so that the printer ejects its
// last page.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/files/file_status.hpp"
#include "runtime/files/print_file.hpp"

namespace erp::pgms {

class ReportPages {
public:
    using Heading = std::function<files::FileStatus(ReportPages&)>;

    // `path` is a path of this system, or ":LP:" for the printer.
    ReportPages(std::string path, Heading heading, int page_lines = files::PrintFile::kPageLines,
                int width = files::PrintFile::kWidth);

    // A detail line `after` lines below the last one; a new page (with its
    // heading) first when the page has no room for it. The first error
    // status of the file is returned, and the report writes nothing more.
    files::FileStatus line(std::string_view text, int after = 1);
    // A line of the heading (only from the heading function).
    files::FileStatus heading_line(std::string_view text, int after);
    // Starts a new page now (its heading included).
    files::FileStatus new_page();

    int page_number() const { return page_; }
    int line_count() const { return count_; }
    // True when the last line() began a new page.
    bool page_begun() const { return page_begun_; }
    // True when a line `after` lines below the last would begin a new page.
    bool will_begin_page(int after = 1) const { return page_ == 0 || count_ + after > page_lines_; }
    // True once anything was printed (the file exists).
    bool printed() const { return page_ > 0; }
    bool to_printer() const { return file_.to_printer(); }

    // Ends the report: on ":LP:" an empty line after a page, then the file
    // is closed. Nothing happens when nothing was printed.
    files::FileStatus end();
    // Closes the file as it is (after a failure), without the eject.
    void abandon();

private:
    files::FileStatus keep(files::FileStatus st);

    files::PrintFile file_;
    Heading heading_;
    int page_lines_;
    int page_ = 0;    // pages begun
    int count_ = 0;   // lines used on the current page
    bool first_heading_line_ = false;
    bool page_begun_ = false;
    files::FileStatus failure_;  // first error status
    bool failed_ = false;
};

}  // namespace erp::pgms
