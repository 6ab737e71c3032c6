#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace erp::pgms {

void place_at(std::string& line, std::size_t col, std::string_view text) {
    if (col == 0 || col - 1 >= line.size()) return;
    const std::size_t room = line.size() - (col - 1);
    line.replace(col - 1, std::min(text.size(), room), text.substr(0, room));
}

std::vector<std::string> carried_lines(std::string_view text, std::size_t width, std::size_t indent) {
    const auto without_trailing_blanks = [](std::string_view s) {
        const std::size_t end = s.find_last_not_of(' ');
        return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
    };
    std::vector<std::string> lines;
    std::string_view rest = text;
    std::size_t room = width;
    // A continuation line too narrow for any text would never end.
    if (indent >= width) indent = 0;
    while (true) {
        if (without_trailing_blanks(rest).size() <= room) {
            lines.emplace_back(lines.empty() ? std::string(rest) : std::string(indent, ' ').append(rest));
            return lines;
        }
        // The last blank that leaves a word on this line; none: the word is
        // broken at the line's end.
        std::size_t cut = rest.rfind(' ', room);
        while (cut != std::string_view::npos && cut > 0 && rest[cut - 1] == ' ') --cut;
        if (cut == std::string_view::npos || cut == 0) cut = room;
        std::string part(without_trailing_blanks(rest.substr(0, cut)));
        lines.push_back(lines.empty() ? std::move(part) : std::string(indent, ' ').append(part));
        rest.remove_prefix(cut);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        room = width - indent;
    }
}

std::string line_of(std::initializer_list<TextAt> texts, std::size_t width) {
    std::string l(width, ' ');
    for (const TextAt& t : texts) place_at(l, t.col, t.text);
    return l;
}

ReportPages::ReportPages(std::string path, PageHeading heading, int page_lines, int width)
    : file_(std::move(path), width), spec_(heading), page_lines_(page_lines), width_(width) {}

void ReportPages::set_heading_text(std::string_view text) { heading_text_.assign(text.substr(0, 80)); }

void ReportPages::set_run_stamp(std::string_view stamp) { stamp_.assign(stamp.substr(0, 12)); }

void ReportPages::set_caption_lines(std::string_view line3, std::string_view line4) {
    line3_.assign(line3);
    line4_.assign(line4);
}

void ReportPages::set_more_heading_lines(std::vector<HeadingLine> lines) { more_ = std::move(lines); }

files::FileStatus ReportPages::keep(files::FileStatus st) {
    if (!st.ok() && !failed_) {
        failed_ = true;
        failure_ = st;
    }
    return failed_ ? failure_ : st;
}

files::FileStatus ReportPages::open() {
    if (failed_) return failure_;
    if (file_.is_open()) return files::FileStatus("00");
    return keep(file_.open());
}

files::FileStatus ReportPages::heading() {
    if (form_) {
        const std::vector<HeadingLine> lines = form_(page_, document_page_);
        form_lines_ = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const files::FileStatus st = i > 0 ? file_.write_after(lines[i].text, lines[i].after)
                                         : top_of_file() ? file_.write_after(lines[i].text, 0)
                                                         : file_.write_after_page(lines[i].text);
            written_ = true;
            if (!keep(st).ok()) return failure_;
            form_lines_ += i == 0 ? 1 : lines[i].after;
        }
        return files::FileStatus("00");
    }
    std::string l1(static_cast<std::size_t>(width_), ' '), l2 = l1;
    place_at(l1, 1, spec_.program_id.substr(0, 8));
    place_at(l1, 10, spec_.version.substr(0, 5));
    place_at(l1, 26, heading_text_);
    place_at(l1, 121, "PAGINA:");
    char page[8];
    std::snprintf(page, sizeof page, "%04d", page_ % 10000);
    place_at(l1, 129, page);
    std::string st = stamp_;
    st.resize(12, ' ');
    place_at(l2, 1, spec_.title);
    place_at(l2, 106, "DATA:");
    place_at(l2, 111, slashed_ymd(st));
    place_at(l2, 121, "  HORA:");
    place_at(l2, 128, std::string(stamp_hours(st)) + "." + std::string(stamp_minutes(st)));
    const bool top = top_of_file();
    written_ = true;
    if (!keep(top ? file_.write_after(l1, 0) : file_.write_after_page(l1)).ok()) return failure_;
    if (!keep(file_.write_after(l2, 1)).ok()) return failure_;
    if (spec_.lines == 2) return files::FileStatus("00");
    if (!keep(file_.write_after(line3_, 2)).ok()) return failure_;
    if (!keep(file_.write_after(line4_, 1)).ok()) return failure_;
    for (const HeadingLine& l : more_)
        if (!keep(file_.write_after(l.text, l.after)).ok()) return failure_;
    return files::FileStatus("00");
}

files::FileStatus ReportPages::new_page() {
    if (failed_) return failure_;
    if (!open().ok()) return failure_;
    ++page_;
    ++document_page_;
    page_begun_ = true;
    if (!heading().ok()) return failure_;
    count_ = heading_lines();
    return files::FileStatus("00");
}

files::FileStatus ReportPages::page_check() {
    if (failed_) return failure_;
    page_begun_ = false;
    if (!will_begin_page(1)) return files::FileStatus("00");
    return new_page();
}

files::FileStatus ReportPages::sheet(std::string_view text) {
    if (failed_) return failure_;
    if (!open().ok()) return failure_;
    ++page_;
    ++document_page_;
    count_ = 0;
    const bool top = !written_;
    written_ = true;
    return keep(top ? file_.write_after(text, 0) : file_.write_after_page(text));
}

void ReportPages::restart(PageHeading heading, int page_lines) {
    spec_ = heading;
    page_lines_ = page_lines;
    page_ = 0;
    document_page_ = 0;
    restarted_ = true;
    break_page();
}

files::FileStatus ReportPages::write(std::string_view text, int after) {
    if (failed_) return failure_;
    if (!open().ok()) return failure_;
    written_ = true;
    if (fits(text)) {
        count_ += after;
        return keep(file_.write_after(text, after));
    }
    const std::vector<std::string> lines = carried(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int advance = i == 0 ? after : 1;
        count_ += advance;
        if (!keep(file_.write_after(lines[i], advance)).ok()) return failure_;
    }
    return files::FileStatus("00");
}

files::FileStatus ReportPages::line(std::string_view text, int after) {
    if (failed_) return failure_;
    page_begun_ = false;
    const int continuations = fits(text) ? 0 : static_cast<int>(carried(text).size()) - 1;
    if (will_begin_page(after + continuations) && !new_page().ok()) return failure_;
    return write(text, after);
}

bool ReportPages::fits(std::string_view text) const {
    if (text.size() <= static_cast<std::size_t>(width_)) return true;
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos || end < static_cast<std::size_t>(width_);
}

std::vector<std::string> ReportPages::carried(std::string_view text) const {
    return carried_lines(text, static_cast<std::size_t>(width_), kContinuationIndent);
}

files::FileStatus ReportPages::end() {
    if (!file_.is_open()) return failed_ ? failure_ : files::FileStatus("00");
    if (!failed_ && end_eject_ && file_.to_printer()) keep(file_.write_after_page(""));
    const files::FileStatus st = file_.close();
    return keep(st);
}

void ReportPages::abandon() {
    if (file_.is_open()) file_.close();
}

}  // namespace erp::pgms
