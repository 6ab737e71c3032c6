// The start both NF-e generators share (nfe_run.hpp).
#include "pgms/SLS/nfe_run.hpp"

#include "messages/1400.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::sls {

bool start_nfe_run(pgms::BatchRun& run, pgms::ReportPages& report, std::string_view print_file,
                   NfeRunParameters& params, Text<21>& stamp) {
    run.server_stamp(stamp);
    params = NfeRunParameters{};
    if (!run.read_parameters({reinterpret_cast<char*>(&params), sizeof params}, kNfeParameterFile,
                             pgms::kRecordPastHeading)) {
        // A missing, empty or cut record has its code already (01442).
        if (run.result_is(0)) run.set_result(messages::kNfeBatchFileNotMade);
        run.no_report();
        return false;
    }
    run.check_file(report.open(), print_file);
    report.set_heading_text(params.heading_text.view());
    report.set_run_stamp(stamp.view());
    return true;
}

NfeSession nfe_session(const pgms::BatchRun& run) {
    NfeSession session;
    session.company.set(run.company().str());
    session.unit.set(run.unit().str());
    session.database_type.set(run.database_type().str());
    copy_bytes(session.env, run.env().data, sizeof session.env);
    copy_bytes(session.conn, run.conn().data, sizeof session.conn);
    return session;
}

}  // namespace erp::sls
