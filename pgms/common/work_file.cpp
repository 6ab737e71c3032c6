#include "pgms/common/work_file.hpp"

#include "pgms/common/report_pages.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::pgms {

void RunWorkFile::create(BatchRun& run, std::string_view program_id, std::size_t record_size, std::size_t key_size) {
    Text<1> kind("I");
    Text<8> caller(program_id);
    Text<8> base(name_);
    path_.clear();
    call(routines::STDR0039, kind, caller, base, path_, run.database_type(), run.env(), run.conn());
    const std::string native = files::native_path(path_.view());
    if (native.empty()) run.check_file(files::FileStatus("30"), name_);
    file_ = std::make_unique<files::IndexedFile>(native, record_size, files::KeySpec{0, key_size, false});
    run.check_file(file_->open(files::OpenMode::output), name_);
    run.check_file(file_->close(), name_);
    run.check_file(file_->open(files::OpenMode::io), name_);
}

void RunWorkFile::check(BatchRun& run, files::FileStatus status) const {
    if (status.str()[0] > '0') run.check_file(status, name_);
}

void RunWorkFile::close_and_remove(BatchRun& run) {
    run.check_file(file_ ? file_->close() : files::FileStatus("42"), name_);
    Text<1> mode("D");
    call(routines::STDR0019, mode, path_, run.database_type(), run.env(), run.conn());
    file_.reset();
}

void RunWorkFile::abandon() {
    if (is_open()) file_->close();
}

bool run_report_with_work_file(BatchRun& run, const PageHeading& heading, RunWorkFile& work,
                               const std::function<void(ReportPages&)>& steps, int width, int page_lines) {
    if (!run_with_report(run, heading, steps, width, page_lines)) {
        work.abandon();
        return false;
    }
    run.delete_parameters();
    return true;
}

void end_report_and_work_file(BatchRun& run, ReportPages& report, std::string_view print_name, RunWorkFile& work) {
    if (!run.finish_report(report, print_name)) throw FileError{};
    work.close_and_remove(run);
}

}  // namespace erp::pgms
