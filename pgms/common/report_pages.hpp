// The report-page frame: a printed report's pages (132 columns, 56 lines a
// page) with the heading of each page, the count of lines used, the page
// number and the end of the report. Every batch report of the system prints
// through it.
//
// The page heading is four lines. The frame builds the first two from the
// report's PageHeading:
//
//   line 1  program id (1-8), version (10-14), heading text of the run
//           parameters (26-105), "PAGINA:" (121-127), page number of four
//           digits (129-132);
//   line 2  report title (from 1), "DATA:" (106-110), the run date as
//           day/month/year (111-120), "  HORA:" (121-127), the run time as
//           hour.minute (128-132);
//
// and takes lines 3 and 4 as the program gives them (set_caption_lines),
// usually the captions of its columns and, for a document report, the
// values of the document on the page. Line 1 is written at the top of the
// file on page 1 (after 0 lines) and after a page on the others, line 2
// after 1 line, line 3 after 2 (a blank line before it), line 4 after 1. A
// report with a longer heading adds lines after line 4, each with its own
// advance (set_more_heading_lines).
//
// The count of lines used is the line the carriage stands on: after the
// heading it is 5, plus the advance of any further heading lines
// (heading_lines()), and a line written after n lines adds n. A page is full
// once the count has passed line 55: the check (page_check, or line() before
// its line) then begins a new page. A report that wants its next block on a
// page of its own calls break_page(), which sets the count to 90 (as at the
// start of the run), so the next check begins a page. Lines written with
// write() are not checked: a block checks once and writes its lines, and may
// run past line 56 on purpose.
//
// A line longer than the page's width carries on: what passes the last
// column goes on continuation lines below it, each indented by
// kContinuationIndent blanks and broken at the last blank that fits (a word
// longer than a line is broken where the line ends), so that no text is lost.
// Trailing blanks do not count: a line that fits without them is written as
// it is. line() checks the room for the line with its continuation lines,
// so they stay on one page; each continuation line counts 1.
//
// The file is opened by open() or at the first line, so a run that prints
// nothing and never opens creates no file and sends nothing to the printer.
// At the end (BatchRun's finish_report in batch_frame.hpp, or end() here), a
// report printed on ":LP:" gets one empty line after a page, so that the
// printer ejects its last page.
//
// A document report (one document after another, each on pages of its own)
// gives every line of its heading itself (set_heading_form): the form is
// asked for the lines at each new page, with the run's page number and the
// page number within the document, so that the document's values and its
// own page count stand in the heading. begin_document() starts a document:
// its page count goes back to 0 and its first check begins a page.
//
// A letter run (the price-collection letters) prints pages without a
// heading: sheet() begins each, at the top of the file or after a page. A
// report that prints a second report after the first in the same file (the
// list of what could not be sent) calls restart(): new heading and
// threshold, page number from 0, its first heading after a page unless the
// file is still empty. set_end_eject(false) keeps the printer eject of
// end() off until the program asks for it (only after the empty-run line or
// the list).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files/file_status.hpp"
#include "runtime/files/print_file.hpp"

namespace erp::pgms {

// Puts `text` into `line` from column `col` (counted from 1), cut at the
// line's end.
void place_at(std::string& line, std::size_t col, std::string_view text);

// The lines that carry `text` on a page `width` columns wide: the text
// alone when it fits (trailing blanks left out of the count), else its
// first part and the continuation lines, each `indent` blanks and the next
// part, broken after the last word that fits.
std::vector<std::string> carried_lines(std::string_view text, std::size_t width, std::size_t indent);

// A text at a column (counted from 1) of a fixed line.
struct TextAt {
    std::size_t col;
    std::string_view text;
};

// A line of `width` blanks with each text placed at its column.
std::string line_of(std::initializer_list<TextAt> texts, std::size_t width = files::PrintFile::kWidth);

// A heading line after line 4, written `after` lines below the one before.
struct HeadingLine {
    std::string text;
    int after = 1;
};

// What lines 1 and 2 of every page show.
struct PageHeading {
    std::string_view program_id;  // columns 1-8 of line 1
    std::string_view version;     // columns 10-14 of line 1
    std::string_view title;       // line 2 from column 1
    // Heading lines of a page: 4 (lines 3 and 4 as the program gives them)
    // or 2 (the log reports: lines 1 and 2 only, the count 2 after them).
    int lines = 4;
};

// The whole heading of a page as the program gives it: line 1 (written at
// the top of the file or after a page) and the lines after it, each with its
// own advance. `page` is the run's page number, `document_page` the page
// within the current document (both counted from 1).
using HeadingForm = std::function<std::vector<HeadingLine>(int page, int document_page)>;

class ReportPages {
public:
    // The count of lines that makes the next check begin a page.
    static constexpr int kPastPage = 90;
    // The count after a page heading.
    static constexpr int kAfterHeading = 5;
    // The blanks before the text of a continuation line.
    static constexpr int kContinuationIndent = 4;

    // `path` is a path of this system, or ":LP:" for the printer.
    ReportPages(std::string path, PageHeading heading, int page_lines = files::PrintFile::kPageLines,
                int width = files::PrintFile::kWidth);

    // The run's heading text (80 characters, Latin-1) for line 1.
    void set_heading_text(std::string_view text);
    // The run's date and time as STDR0033 gives it: year (1-4), month, day,
    // hour, minute, two digits each.
    void set_run_stamp(std::string_view stamp);
    // The report title of line 2 on the pages begun from now on (a second
    // part of the same report, its pages numbered on).
    void set_title(std::string_view title) { spec_.title = title; }
    // Lines 3 and 4 of the pages begun from now on.
    void set_caption_lines(std::string_view line3, std::string_view line4);
    // Further heading lines after line 4 (column titles, a blank line) on
    // the pages begun from now on; the count after a heading grows by the
    // lines they advance.
    void set_more_heading_lines(std::vector<HeadingLine> lines);
    // Every heading line from the program (in place of lines 1-4 and the
    // further lines): the count after the heading is 1 plus the advances of
    // the lines after the first.
    void set_heading_form(HeadingForm form) { form_ = std::move(form); }
    // The count after the heading when the report counts it otherwise than
    // by its lines (0: by its lines).
    void set_heading_count(int count) { heading_count_ = count; }

    // A new document begins: its page count restarts and the next check
    // begins a page.
    void begin_document() {
        document_page_ = 0;
        break_page();
    }
    // The page within the current document (0 before its first page).
    int document_page() const { return document_page_; }

    // Opens the file now (without it, the first line opens it).
    files::FileStatus open();
    // Begins a new page (heading included) when the page is full.
    files::FileStatus page_check();
    // A line `after` lines below the last one, without a check (with its
    // continuation lines when longer than the page is wide).
    files::FileStatus write(std::string_view text, int after = 1);
    // A line `after` lines below the last one; a new page (with its heading)
    // first when the line, with its continuation lines, would pass the
    // page's last line.
    files::FileStatus line(std::string_view text, int after = 1);
    // Starts a new page now (its heading included).
    files::FileStatus new_page();
    // The next check begins a new page.
    void break_page() { count_ = kPastPage; }
    // Begins a page without a heading with this line: at the top of the file
    // when nothing was written yet, else after a page. The page number goes
    // up by one and the count starts at 0.
    files::FileStatus sheet(std::string_view text);
    // A second report in the same file from now on: its heading, its page
    // length, page numbers from 1 again, and the next check begins a page.
    void restart(PageHeading heading, int page_lines);
    // Whether end() ejects the last page on ":LP:" (on by default).
    void set_end_eject(bool on) { end_eject_ = on; }

    // The count after this report's page heading.
    int heading_lines() const {
        if (heading_count_ > 0) return heading_count_;
        if (form_) return form_lines_;
        if (spec_.lines == 2) return 2;
        int n = kAfterHeading;
        for (const HeadingLine& l : more_) n += l.after;
        return n;
    }

    int page_number() const { return page_; }
    int line_count() const { return count_; }
    // True when the last check (page_check or line) began a new page.
    bool page_begun() const { return page_begun_; }
    // True when a line `after` lines below the last would begin a new page.
    bool will_begin_page(int after = 1) const { return page_ == 0 || count_ + after > page_lines_; }
    // True once anything was printed.
    bool printed() const { return page_ > 0; }
    bool to_printer() const { return file_.to_printer(); }

    // Ends the report: on ":LP:" an empty line after a page, then the file
    // is closed. Nothing happens when the file was never opened.
    files::FileStatus end();
    // Closes the file as it is (after a failure), without the eject.
    void abandon();

private:
    files::FileStatus keep(files::FileStatus st);
    // Whether `text` fits the page's width (trailing blanks left out).
    bool fits(std::string_view text) const;
    // `text` with its continuation lines.
    std::vector<std::string> carried(std::string_view text) const;
    files::FileStatus heading();
    // A heading's first line goes at the top of the file (after 0 lines): on
    // page 1, or on the first page of a restarted report in a file still empty.
    bool top_of_file() const { return restarted_ ? !written_ : page_ == 1; }

    files::PrintFile file_;
    PageHeading spec_;
    int page_lines_;
    int width_;
    std::string heading_text_;
    std::string stamp_;
    std::string line3_, line4_;
    std::vector<HeadingLine> more_;
    HeadingForm form_;
    int form_lines_ = 0;      // the count after the program's heading
    int heading_count_ = 0;   // the count after the heading as the program sets it
    int page_ = 0;            // pages begun
    int document_page_ = 0;   // pages begun in the current document
    int count_ = kPastPage;   // lines used on the current page
    bool page_begun_ = false;
    bool written_ = false;     // a line is in the file
    bool restarted_ = false;   // restart() was called
    bool end_eject_ = true;
    files::FileStatus failure_;  // first error status
    bool failed_ = false;
};

}  // namespace erp::pgms
