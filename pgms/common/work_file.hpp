// The indexed work file of one report run, and the run of a report that
// keeps one (CSGI0002, SCHI0003, the cost reports of pgms/CSG).
//
// The file is made under the path STDR0039 kind "I" gives for the program
// and the file's base name, created empty (opened for output and closed)
// and opened for input-output; at the run's end it is closed and deleted
// (STDR0019 "D"). A run that a file error ended leaves it closed where it
// stands, on disk, as the report and the parameter file are left. Every
// status of the error class is checked through the run under the file's
// logical name (FileError).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "pgms/common/batch_frame.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/indexed_file.hpp"

namespace erp::pgms {

class RunWorkFile {
public:
    // `logical_name`: the file's base name and the name its statuses are
    // reported under ("CSTWDES2").
    explicit RunWorkFile(std::string_view logical_name) : name_(logical_name) {}

    // Made empty and opened for input-output: records of `record_size`
    // bytes, keyed by their first `key_size` bytes.
    void create(BatchRun& run, std::string_view program_id, std::size_t record_size, std::size_t key_size);

    files::IndexedFile& file() { return *file_; }
    bool is_open() const { return file_ && file_->is_open(); }
    std::string_view name() const { return name_; }
    const Text<256>& path() const { return path_; }

    // A status of the error class ("3x" and above) reported through the run.
    void check(BatchRun& run, files::FileStatus status) const;
    // Closed (its status checked) and deleted: the run's end.
    void close_and_remove(BatchRun& run);
    // Closed if open, without a check: the run ended on a file error.
    void abandon();

private:
    std::string_view name_;
    Text<256> path_;
    std::unique_ptr<files::IndexedFile> file_;
};

// The run of a report with a work file: `steps` with the report on the
// print path under `heading` (lines of `width`, a page break after
// `page_lines`). A step that meets a file error ends the run there: the
// report is dropped, the work file closed where it stands and the
// parameter file kept (false). Otherwise the parameter file is deleted
// (true). The steps end with end_report_and_work_file.
bool run_report_with_work_file(BatchRun& run, const PageHeading& heading, RunWorkFile& work,
                               const std::function<void(ReportPages&)>& steps, int width, int page_lines);

// The report's end (":LP:" ejects) under `print_name`, then the work file
// closed and deleted; a file error ends the run (FileError).
void end_report_and_work_file(BatchRun& run, ReportPages& report, std::string_view print_name, RunWorkFile& work);

}  // namespace erp::pgms
