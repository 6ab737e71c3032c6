#include "pgms/common/report_pages.hpp"

#include <utility>

namespace erp::pgms {

ReportPages::ReportPages(std::string path, Heading heading, int page_lines, int width)
    : file_(std::move(path), width), heading_(std::move(heading)), page_lines_(page_lines) {}

files::FileStatus ReportPages::keep(files::FileStatus st) {
    if (!st.ok() && !failed_) {
        failed_ = true;
        failure_ = st;
    }
    return failed_ ? failure_ : st;
}

files::FileStatus ReportPages::new_page() {
    if (failed_) return failure_;
    if (page_ == 0 && !file_.is_open() && !keep(file_.open()).ok()) return failure_;
    ++page_;
    count_ = 0;
    first_heading_line_ = true;
    page_begun_ = true;
    if (heading_) keep(heading_(*this));
    first_heading_line_ = false;
    return failed_ ? failure_ : files::FileStatus("00");
}

files::FileStatus ReportPages::heading_line(std::string_view text, int after) {
    if (failed_) return failure_;
    if (first_heading_line_) {
        first_heading_line_ = false;
        count_ = 1;
        return keep(page_ == 1 ? file_.write_after(text, 0) : file_.write_after_page(text));
    }
    count_ += after;
    return keep(file_.write_after(text, after));
}

files::FileStatus ReportPages::line(std::string_view text, int after) {
    if (failed_) return failure_;
    page_begun_ = false;
    if (will_begin_page(after)) {
        if (!new_page().ok()) return failure_;
        page_begun_ = true;
    }
    count_ += after;
    return keep(file_.write_after(text, after));
}

files::FileStatus ReportPages::end() {
    if (!file_.is_open()) return failed_ ? failure_ : files::FileStatus("00");
    if (!failed_ && file_.to_printer()) keep(file_.write_after_page(""));
    const files::FileStatus st = file_.close();
    return keep(st);
}

void ReportPages::abandon() {
    if (file_.is_open()) file_.close();
}

}  // namespace erp::pgms
