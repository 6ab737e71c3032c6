#include "pgms/common/writer.hpp"

#include "runtime/db/statement.hpp"

namespace erp::pgms {

// Each statement runs on a runner of its own; the frame keeps what one
// runner kept over the writer's statements: the last code and the code of
// the first refusal, which every later statement remembers again (a
// cascade marks the connection each time).
void WriterFrame::run(const db::SqlBuilder& sql) {
    if (statement_observer()) statement_observer()(sql.str());
    db::StatementRunner runner(ctx_);
    runner.run(sql.str());
    last_rc_ = runner.last_rc();
    if (runner.failed() && !runner_failed_) {
        runner_failed_ = true;
        runner_first_failure_ = runner.first_failure();
    }
    if (runner_failed_) {
        // A reporter that answered 0 must not turn the failure into success.
        const int code = runner_first_failure_;
        remember(code != 0 ? code : kRefused);
    }
}

}  // namespace erp::pgms
