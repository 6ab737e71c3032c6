// ACTI0001, the accounting postings of stock and cost movements of one
// company and unit for a period (ACTI0001.hpp). Prints nothing.
//
// How it differs from a plain reading of the run's steps, so that no entry
// is ever lost while its source rows are flagged:
//   - each movement's entries and flags are one save (db::run_save): a
//     failing entry writer, flag writer or commit rolls that movement back
//     (no entry, no flag), posting stops there, RESULT-CODE tells the
//     failure and the posted-up-to date is not recorded;
//   - a statement that cannot be executed, or a fetch the database refuses,
//     ends the run before posting: nothing is posted, the date is not
//     recorded and the run does not answer "00000";
//   - a parameter file without a record, or with dates that are not days,
//     ends the run before the statement with "00018".
#include <optional>
#include <string>
#include <vector>

#include "messages/0000.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/ACT/ACTI0001.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "routines/ACT/ACTI0001.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/UPD/DA003C01.hpp"
#include "routines/UPD/DA009C01.hpp"
#include "routines/UPD/DA062C01.hpp"
#include "routines/UPD/DA079C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"

namespace erp::act {

namespace {
Decimal converted(std::string_view text) {
    Text<18> in;
    in.set(text);
    SNum<10, 8> out;
    call(routines::STDR0018, in, out);
    return out.value();
}
}  // namespace

void MovementRow::convert() {
    process_copy = process_account;
    quantity.set(converted(quantity_text.view()));
    for (auto& v : values) v.amount.set(converted(v.text.view()));
}

namespace {

constexpr std::size_t kProgressStep = 1000;

class ACTI0001 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return "ACTI0001"; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        start(run);
        if (!ended_on_file_error_) {
            if (run.result_is(0)) run_postings(run);
            if (run.result_is(0)) update_posting_control(run);
            run.delete_parameters();
        }
        movements_.clear();  // the table's storage stays, as the program does
        // It prints nothing: its caller is told there is no report.
        run.no_report();
        run_ = nullptr;
    }

private:
    // START-RUN.
    void start(pgms::BatchRun& run) {
        ended_on_file_error_ = false;
        params_ = PostingParameters{};
        codes_ = SettingsCodes{};
        company_ = CompanyFields{};
        work_ = LookupFields{};
        movements_.clear();
        run.set_result(0);
        run.server_stamp(stamp_);
        if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile,
                                 pgms::kRecordPastHeading)) {
            // A fatal status on CTBLGCOP: reported; the file is kept.
            run.no_report();
            ended_on_file_error_ = true;
            return;
        }
        if (!valid_date_dmy(params_.posted_up_to.view()) || !valid_date_dmy(params_.posted_after.view())) {
            run.set_result(messages::kInvalidDate);
            return;
        }
        Text<1> function("L");
        Text<55> name;
        Num<15> tax_number;
        Num<11> person_number;
        Text<1> kind;
        Text<15> registration;
        Text<2> state, country;
        call(routines::CHK00144, function, company_.letter, company_.number, name, tax_number, person_number,
             kind, registration, state, country, run.result_code(), run.company(), run.unit(), run.database_type(),
             run.env(), run.conn());
        if (!run.result_is(0)) return;
        function.set("1");
        call(routines::CHK00097, function, codes_.stock, run.result_code(), run.company(), run.unit(),
             run.database_type(), run.env(), run.conn());
        if (!run.result_is(0)) return;
        call(routines::CHK00142, function, codes_.purchasing, run.result_code(), run.company(), run.unit(),
             run.database_type(), run.env(), run.conn());
    }

    // RUN-POSTINGS: the whole table is loaded before the first posting.
    void run_postings(pgms::BatchRun& run) {
        if (!load_movements(run)) return;
        post_movements(run);
    }

    // LOAD-MOVEMENTS. False when the table cannot be posted: a statement
    // or fetch failure (reported), or more movements than the table holds.
    bool load_movements(pgms::BatchRun& run) {
        std::optional<db::SqlBuilder> sql;
        try {
            sql.emplace(movement_statement(run.company().str(), run.unit().str(), params_, codes_));
        } catch (const db::SqlValueError&) {
            run.set_result(messages::kInvalidDate);
            return false;
        }
        db::Query q(run.context());
        q.stream(*sql);  // streamed: every row is read before the first posting saves anything
        MovementRow row;
        q.bind(row.part.bytes());
        q.bind(row.item.bytes());
        q.bind(row.document.bytes());
        q.bind(row.number.bytes());
        q.bind(row.document_number.bytes());
        q.bind(row.date.bytes());
        q.bind(row.application.bytes());
        q.bind(row.quantity_text.bytes());
        for (auto& v : row.values) q.bind(v.text.bytes());
        q.bind(row.sign.bytes());
        q.bind(row.fiscal_code.bytes());
        q.bind(row.receiving_account.bytes());
        q.bind(row.stock_account.bytes());
        q.bind(row.process_account.bytes());
        q.bind(row.expense_account.bytes());
        q.bind(row.generic.bytes());
        q.bind(row.return_document.bytes());
        q.bind(row.uses_rule.bytes());
        q.bind(row.document_account.bytes());
        // The whole table at once, as the program's storage holds it: the
        // rows are never moved while loading.
        movements_.reserve(kMaxMovements);
        run.progress(0, 0, "CARGA");
        while (true) {
            row.clear();
            if (!q.fetch()) break;
            row.convert();
            if (movements_.size() >= kMaxMovements) {
                run.set_result(messages::kTooManyEntries);
                break;
            }
            movements_.push_back(row);
            if (movements_.size() % kProgressStep == 0) run.progress(movements_.size(), 0, "CARGA");
        }
        const bool failed = q.failed();
        q.close();
        if (failed) {
            run.set_result(messages::kReadFailed);
            run.work_failed("leitura dos movimentos interrompida: nada contabilizado");
            movements_.clear();
            return false;
        }
        run.progress(movements_.size(), movements_.size(), "CARGA");
        return run.result_is(0);
    }

    // POST-MOVEMENTS: in the order of the statement, each movement one save.
    void post_movements(pgms::BatchRun& run) {
        PostingContext ctx;
        ctx.params = &params_;
        ctx.codes = &codes_;
        ctx.company = &company_;
        ctx.run_date = stamp_.date.view();
        ctx.tail[0] = run.company();
        ctx.tail[1] = run.unit();
        ctx.tail[2] = run.database_type();
        ctx.tail[3] = run.env();
        ctx.tail[4] = run.conn();
        const std::size_t total = movements_.size();
        run.progress(0, total, "CONTABILIZACAO");
        for (std::size_t i = 0; i < total; ++i) {
            const MovementRow& row = movements_[i];
            int failure = 0;
            const bool saved = db::run_save(run.context(), [&] {
                failure = write_movement_entries(row, ctx, work_);
                if (failure != 0) return failure;
                failure = flag_sources(row, run);
                return failure;
            });
            if (!saved) {
                run.set_result(messages::kReadFailed);
                run.work_failed("movimento " + std::to_string(i + 1) + " não contabilizado: contabilização interrompida");
                return;
            }
            if ((i + 1) % kProgressStep == 0 || i + 1 == total) run.progress(i + 1, total, "CONTABILIZACAO");
        }
    }

    // The flag writer of the movement's part.
    int flag_sources(MovementRow row, pgms::BatchRun& run) {
        Num<10> number, zeros;
        Num<8> date;
        if (digits_only(row.number.view())) number.set(text_integer(row.number.view()));
        if (digits_only(row.date.view())) date.set(text_integer(row.date.view()));
        Text<1> mode;
        switch (row.part.b[0]) {
            case '5': {
                mode.set("2");
                Num<3> line;
                return call(routines::DA003C01, mode, row.document_number, line, number, date, zeros,
                            run.company(), run.unit(), run.database_type(), run.env(), run.conn());
            }
            case '7':
                mode.set("2");
                return call(routines::DA009C01, mode, number, date, zeros, run.company(), run.unit(),
                            run.database_type(), run.env(), run.conn());
            default:
                mode.set("1");
                return call(routines::DA079C01, mode, row.item, row.document, row.document_number, date,
                            run.company(), run.unit(), run.database_type(), run.env(), run.conn());
        }
    }

    // UPDATE-POSTING-CONTROL: the date up to which movements are posted.
    void update_posting_control(pgms::BatchRun& run) {
        Text<2> origin("TR");
        Num<8> up_to;
        const std::string_view d = params_.posted_up_to.view();
        up_to.set(text_integer(pgms::dmy_as_ymd(d)));
        const bool saved = db::run_save(run.context(), [&] {
            return call(routines::DA062C01, origin, up_to, run.company(), run.unit(), run.database_type(),
                        run.env(), run.conn());
        });
        if (!saved) {
            run.set_result(messages::kReadFailed);
            run.work_failed("data de contabilização não registrada");
        }
    }

    static bool digits_only(std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    }

    pgms::BatchRun* run_ = nullptr;
    bool ended_on_file_error_ = false;
    PostingParameters params_;
    SettingsCodes codes_;
    CompanyFields company_;
    LookupFields work_;
    ServerStamp stamp_;
    std::vector<MovementRow> movements_;
};

ERP_REGISTER_PROGRAM(ACTI0001, routines::ACTI0001);

}  // namespace
}  // namespace erp::act
