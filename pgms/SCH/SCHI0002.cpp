// SCHI0002, the planning event run (SCHI0002.hpp). Prints nothing.
//
// The run reads its parameter record (PLNLGNOL), opens the MRP control file
// PLNWGNEC, reports its start to the MRP run (STDR0027), converts the root's
// due date to its day number (STDR0022) and walks the event tree under the
// root depth first: the root through a statement of its own, each depth
// below through an ordered children statement that stays open while the
// walk goes down (at most 29 open at once, levels 2 to 30, all on the run's
// one connection, the writers running between their fetches in autocommit).
// Each event is computed and written (DA010C02) when it is fetched; a parent
// takes the earliest overlap its children offer and is written (DA010C01)
// once its children are exhausted. At the end the run's completion flag in
// PLNWGNEC is set to "1" and the parameter file deleted.
//
// Days are day numbers (STDR0022: consecutive calendar days), so one day
// earlier is the number minus one. Every sum, product and quotient is exact.
//
// Where the run is stricter than a plain reading of its steps:
//   - the control file named by the parameter record is used only when it
//     is an existing regular file inside the MRP work folder ($ERP_MRP_DIR,
//     else the temporary folder of STDR0039 "X"); any other path ends the
//     run as a missing file does ("35" on PLNWGNEC), and no file is made;
//   - a remainder of the lead time or of the minimum days counts as a
//     further day when its whole part is not zero (not its last three
//     digits only);
//   - a due date that is not a calendar date, or a root event number that
//     is not digits, computes nothing and the run does not answer "00000";
//   - a zero work quantity where the minimum days divide by it gives no
//     overlap, and a root that has a parent propagates nothing.
#include "pgms/SCH/SCHI0002.hpp"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "pgms/common/batch_frame.hpp"
#include "routines/SCH/SCHI0002.hpp"
#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "routines/STDR/STDR0027.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "routines/UPD/DA010C01.hpp"
#include "routines/UPD/DA010C02.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::sch {

namespace fs = std::filesystem;

void EventRow::clear() { *this = EventRow{}; }

namespace {

constexpr db::Literal kSelect{
    "SELECT AEVEN_NUM_EVENTO,AEVEN_COD_ITEM,AEVEN_REVISAO_ITEM,AEVEN_DATA_INICIO,AEVEN_PROCEDENCIA,"
    "AEVEN_LEAD_TIME,AEVEN_DIAS_MINIMO,AEVEN_DATA_TERMINO,AEVEN_DATA_INI_PAI,AEVEN_DATA_LIMITE,AEVEN_QTD_NEC,"
    "AEVEN_QTD_BRUTA,AEVEN_QTD_ESTRUT,AEVEN_QTD_MINIMA,AEVEN_PERC_MINIMO,AEVEN_P_SUPERIOR,AEVEN_P_INFERIOR,"
    "AEVEN_FLAG_REPL,APEST_PRZ_ENTREGA,APEST_CICLO_FAB,APEST_LT_ECONOMICO,APEST_TEMPO_LT_ECO"};
constexpr db::Literal kJoinFrom{
    " FROM PLNAEVEN LEFT OUTER JOIN ADMAPEST ON APEST_EMPRESA = AEVEN_EMPRESA AND APEST_UNIDADE = "
    "AEVEN_UNIDADE AND APEST_COD_ITEM = AEVEN_COD_ITEM WHERE AEVEN_EMPRESA = "};
constexpr db::Literal kPlusFrom{" FROM PLNAEVEN,ADMAPEST WHERE AEVEN_EMPRESA = "};
constexpr db::Literal kPlusJoin{
    " AND APEST_EMPRESA (+) = AEVEN_EMPRESA AND APEST_UNIDADE (+) = AEVEN_UNIDADE AND APEST_COD_ITEM (+) = "
    "AEVEN_COD_ITEM"};
constexpr db::Literal kChildrenOrder{" ORDER BY AEVEN_SEQ_MONTAGEM,AEVEN_COD_ITEM,AEVEN_REVISAO_ITEM,AEVEN_NUM_EVENTO"};

constexpr std::size_t kStatementBuffer = 20000;

// The whole part of a decimal, exactly.
Decimal whole(const Decimal& d) { return d.truncated(0); }

// The whole number a digits field holds; a field that is not all digits
// (a blank column) counts as zero.
std::int64_t number(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    return std::stoll(std::string(digits));
}
template <int I>
std::int64_t number(const Num<I>& field) {
    return number(field.view());
}
// Stores a whole number into an unsigned digits field: its magnitude, the
// digits that do not fit dropped on the left, as a move does.
template <int I>
void store(Num<I>& field, std::int64_t v) {
    field.set(Decimal(v));
}

// Quotient and remainder test shared by the lead time and the minimum
// days: the whole quotient, plus one when the remainder's whole part is
// not zero.
Decimal rounded_up_quotient(const Decimal& product, const Decimal& divisor) {
    const Decimal quotient = divide(product, divisor, 0);
    const Decimal remainder = product - quotient * divisor;
    return whole(remainder).is_zero() ? quotient : quotient + Decimal(1);
}

// A non-negative whole number cut to the digits of its field (modulus
// 10^digits), as a move into the field cuts it.
std::int64_t last_digits(const Decimal& v, std::int64_t modulus) {
    const Decimal rest = v - whole(divide(v, Decimal(modulus), 0)) * Decimal(modulus);
    return rest.to_int64();
}

}  // namespace

db::SqlBuilder event_statement(EventQuery which, db::FieldBytes database_type, db::FieldBytes company,
                               db::FieldBytes unit, db::FieldBytes event) {
    db::SqlBuilder sql(kStatementBuffer);
    const bool ansi = db::uses_left_outer_join(database_type);
    sql << kSelect << (ansi ? kJoinFrom : kPlusFrom);
    sql.text(company) << " AND AEVEN_UNIDADE = ";
    sql.text(unit);
    sql << (which == EventQuery::root ? db::Literal{" AND AEVEN_NUM_EVENTO = "}
                                      : db::Literal{" AND AEVEN_P_SUPERIOR = "});
    sql.digits(event);
    if (!ansi) sql << kPlusJoin;
    if (which == EventQuery::children) sql << kChildrenOrder;
    return sql;
}

std::int64_t lead_time_from_batch(std::int64_t delivery, std::int64_t cycle, const Decimal& quantity_needed,
                                  const Decimal& batch) {
    const std::int64_t lead = (delivery + cycle) % 10000;
    const Decimal product = (Decimal(lead) * quantity_needed).truncated(3);
    std::int64_t days = last_digits(rounded_up_quotient(product, batch), 10000);
    return days == 0 ? 1 : days;
}

std::optional<std::int64_t> minimum_overlap_days(const OverlapInputs& in) {
    const Decimal lead(in.lead_time);
    Decimal product, divisor;
    if (!in.minimum_percentage.is_zero() && in.minimum_percentage != Decimal(100)) {
        product = (lead * in.minimum_percentage).truncated(3);
        divisor = Decimal(100);
    } else if (in.minimum_quantity > in.quantity_needed && !in.quantity_needed.is_zero()) {
        product = (lead * in.quantity_needed).truncated(3);
        divisor = in.work_quantity;
    } else {
        product = (lead * in.minimum_quantity).truncated(3);
        divisor = in.work_quantity;
    }
    // No quantity to divide by: the event offers no overlap.
    if (divisor.is_zero()) return std::nullopt;
    return last_digits(rounded_up_quotient(product, divisor), 100000);
}

namespace {

constexpr std::string_view kParameterFile = "PLNLGNOL";
constexpr std::string_view kControlFile = "PLNWGNEC";

class SCHI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return "SCHI0002"; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        // Step 1: the storage starts clear.
        row_.clear();
        stack_ = {};
        for (auto& s : statements_) s.reset();
        progress_ = ProgressRecord{};
        params_ = OverlapParameterRecord{};
        events_ = 0;
        if (start(run)) {
            finish(run);
        }
        for (auto& s : statements_) s.reset();
        run_ = nullptr;
    }

private:
    // Steps 2 to 5. False when a file error ended the run (reported; the
    // parameter file stays).
    bool start(pgms::BatchRun& run) {
        if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile,
                                 pgms::kRecordPastHeading)) {
            run.no_report();
            return false;
        }
        const std::optional<std::string> path = control_file_path(run);
        if (!path) {
            run.file_ok("35", kControlFile);
            run.no_report();
            return false;
        }
        control_.emplace(*path, 1);
        if (!run.file_ok(control_->open(files::OpenMode::io), kControlFile)) {
            control_.reset();
            run.no_report();
            return false;
        }

        progress_.mrp_run.set(params_.mrp_run.view());
        progress_.event.set("0000000000");
        progress_.text.set(params_.start_text_only() ? "Verificando o Overlaping, Aguarde !"
                                                                : "Verificando o Overlaping");
        report_progress("1");

        if (run.result_is(0)) {
            progress_.count.set("001");
            const std::string_view due = params_.due_date.view();
            Num<8> ymd;
            const bool due_is_date = valid_date_dmy(due);
            if (due_is_date) ymd.set(Decimal(number(dmy_to_ymd(due))));
            char out[4] = {0, 0, 0, 0};
            call(routines::STDR0022, ymd, out);
            std::uint32_t day = 0;
            for (char c : out) day = (day << 8) | static_cast<unsigned char>(c);
            root_end_day_ = day;
            const std::string_view root = params_.root_event.view();
            if (root != "0000000000") {
                if (!due_is_date) run.work_failed("data de entrega do evento raiz inválida: nada calculado");
                else if (root.find_first_not_of("0123456789") != std::string_view::npos)
                    run.work_failed("número do evento raiz inválido: nada calculado");
                else walk_event_tree(root);
            }
            run.progress(events_, events_, "EVENTOS");
        }
        return true;
    }

    // Steps 6 and 7: the completion flag, then the parameter file.
    void finish(pgms::BatchRun& run) {
        const std::string_view digits = params_.flag_record.view();
        const std::uint64_t record = static_cast<std::uint64_t>(number(digits));
        const char one = '1';
        const files::FileStatus rewritten = control_->rewrite(record, {&one, 1});
        control_->unlock();
        run.no_report();
        if (!run.file_ok(rewritten, kControlFile)) return;
        const files::FileStatus closed = control_->close();
        control_.reset();
        if (!run.file_ok(closed, kControlFile)) return;
        run.delete_parameters();
    }

    // The control file the parameter record names, when it is an existing
    // regular file inside the MRP work folder.
    std::optional<std::string> control_file_path(pgms::BatchRun& run) const {
        std::string folder;
        if (const char* env = std::getenv("ERP_MRP_DIR"); env && *env) {
            folder = env;
        } else {
            Text<1> kind("X");
            Text<8> caller("SCHI0002"), base(kControlFile);
            Text<256> path;
            call(routines::STDR0039, kind, caller, base, path, run.database_type(), run.env(), run.conn());
            folder = files::native_path(path.view());
        }
        const std::string named = files::native_path(params_.control_path.view());
        if (folder.empty() || named.empty()) return std::nullopt;
        std::error_code ec;
        const fs::path dir = fs::canonical(folder, ec);
        if (ec) return std::nullopt;
        const fs::path file = fs::canonical(named, ec);
        if (ec || !fs::is_regular_file(fs::symlink_status(file, ec)) || ec) return std::nullopt;
        auto f = file.begin();
        for (auto d = dir.begin(); d != dir.end(); ++d, ++f)
            if (f == file.end() || *f != *d) return std::nullopt;
        if (f == file.end()) return std::nullopt;
        return file.string();
    }

    // REPORT-PROGRESS.
    void report_progress(std::string_view operation) {
        if (!params_.shows_progress()) return;
        Text<1> op(operation), flag("N");
        Text<5> version("01.00");
        Text<8> version_date("10/07/14"), id("SCHI0002");
        Text<15> user(run_->user().str());
        ArgView record{reinterpret_cast<char*>(&progress_), sizeof progress_};
        call(routines::STDR0027, op, version, version_date, id, record, flag, user, run_->company(),
             run_->unit(), run_->database_type(), run_->env(), run_->conn());
    }

    // ---------------------------------------------------------- statements

    // The bindings of EVENT-ROW, in the order of the select list.
    void bind_row(db::Query& q) {
        q.bind(row_.event.bytes(), db::Kind::Digits);
        q.bind(row_.item.bytes());
        q.bind(row_.revision.bytes());
        q.bind(row_.start_day.bytes(), db::Kind::Digits);
        q.bind(row_.origin.bytes());
        q.bind(row_.lead_time_text.bytes());
        q.bind(row_.minimum_days_text.bytes());
        q.bind(row_.end_day.bytes(), db::Kind::Digits);
        q.bind(row_.parent_start_day.bytes(), db::Kind::Digits);
        q.bind(row_.limit_day.bytes(), db::Kind::Digits);
        q.bind(row_.quantity_needed_text.bytes());
        q.bind(row_.gross_quantity_text.bytes());
        q.bind(row_.structure_quantity_text.bytes());
        q.bind(row_.minimum_quantity_text.bytes());
        q.bind(row_.minimum_percentage_text.bytes());
        q.bind(row_.parent.bytes(), db::Kind::Digits);
        q.bind(row_.children.bytes(), db::Kind::Digits);
        q.bind(row_.replan.bytes());
        q.bind(row_.delivery_text.bytes());
        q.bind(row_.cycle_text.bytes());
        q.bind(row_.batch_text.bytes());
        q.bind(row_.lead_time_per_batch.bytes());
    }

    // Runs one of the event statements and binds the row. Null when the
    // event number cannot stand in a statement (not digits): nothing is
    // read for it and the run notes the failure.
    std::unique_ptr<db::Query> open_events(EventQuery which, const Num<10>& event) {
        std::optional<db::SqlBuilder> sql;
        try {
            sql.emplace(event_statement(which, run_->database_type().str(), run_->company().str(),
                                        run_->unit().str(), event));
        } catch (const db::SqlValueError&) {
            run_->work_failed("evento " + std::string(event.view()) + " com número inválido: filhos não lidos");
            return nullptr;
        }
        auto q = std::make_unique<db::Query>(run_->context());
        q->exec(*sql);
        bind_row(*q);
        return q;
    }

    // FETCH-EVENT-ROW: true when a row came; a refused fetch is reported
    // and ends the statement's rows.
    bool fetch_event_row(db::Query& q) {
        row_.clear();
        // A refused fetch has been reported; the run's end step sees it.
        if (!q.fetch()) return false;
        char& per_batch = row_.lead_time_per_batch.b[0];
        if (per_batch == '\0') per_batch = 'N';
        row_.lead_time.set(converted18(row_.lead_time_text.view()));
        row_.minimum_days.set(converted18(row_.minimum_days_text.view()));
        row_.quantity_needed.set(converted18(row_.quantity_needed_text.view()));
        row_.gross_quantity.set(converted18(row_.gross_quantity_text.view()));
        row_.structure_quantity.set(converted20(row_.structure_quantity_text.view()));
        row_.minimum_quantity.set(converted20(row_.minimum_quantity_text.view()));
        row_.minimum_percentage.set(converted18(row_.minimum_percentage_text.view()));
        row_.delivery.set(converted18(row_.delivery_text.view()));
        row_.cycle.set(converted18(row_.cycle_text.view()));
        row_.economic_batch.set(converted18(row_.batch_text.view()));
        return true;
    }

    static Decimal converted18(std::string_view text) {
        Text<18> in;
        in.set(text);
        SNum<10, 8> out;
        call(routines::STDR0018, in, out);
        return out.value();
    }
    static Decimal converted20(std::string_view text) {
        Text<20> in;
        in.set(text);
        SNum<8, 10> out;
        call(routines::STDR0017, in, out);
        return out.value();
    }

    // READ-ROOT-EVENT: one fetch, the statement released at once.
    bool read_root_event(std::string_view root) {
        Num<10> event;
        event.set(Decimal(number(root)));
        auto q = open_events(EventQuery::root, event);
        if (!q) return false;
        const bool got = fetch_event_row(*q);
        q->close();
        return got;
    }

    // ---------------------------------------------------------- the walk

    void walk_event_tree(std::string_view root) {
        level_ = 1;
        if (!read_root_event(root)) return;
        process_event();
        if (number(row_.children) == 0) return;
        level_ = 2;
        statements_[level_] = open_events(EventQuery::children, row_.event);
        while (level_ > 1) next_event_at_level();
    }

    void next_event_at_level() {
        auto& statement = statements_[level_];
        if (statement && fetch_event_row(*statement)) {
            process_event();
            if (number(row_.children) != 0 && level_ < kMaxLevels) {
                ++level_;
                statements_[level_] = open_events(EventQuery::children, row_.event);
            }
            return;
        }
        if (statement) statement->close();
        statement.reset();
        stack_[level_] = LevelEntry{};
        --level_;
        if (level_ > 0) write_parent_overlap(stack_[level_]);
    }

    void process_event() {
        ++events_;
        if (params_.progress_mode.view() > std::string_view("1")) {
            progress_.event.set(row_.event.view());
            progress_.text.set("Calculando Datas");
            report_progress("2");
        }
        LevelEntry& entry = stack_[level_];
        entry.event = row_.event;
        entry.overlap_day.clear();
        entry.overlap_days.clear();
        if (row_.keeps_days()) {
            row_.minimum_days.clear();
            entry.end_day = row_.end_day;
            row_.parent_start_day = row_.end_day;
            entry.start_day = row_.start_day;
            row_.limit_day = row_.start_day;
            write_event_dates();
        } else {
            calculate_event_dates(entry);
        }
        // A root that has a parent has no parent entry here: it propagates
        // nothing.
        if (level_ > 1 && number(row_.parent) != 0 && row_.end_day.view() != row_.parent_start_day.view())
            propagate_overlap(stack_[level_ - 1]);
    }

    void calculate_event_dates(LevelEntry& entry) {
        Decimal work_quantity;
        if (row_.lead_time_by_batch() && !row_.economic_batch.value().is_zero()) {
            work_quantity = row_.quantity_needed.value();
            store(row_.lead_time, lead_time_from_batch(number(row_.delivery), number(row_.cycle),
                                                       row_.quantity_needed.value(), row_.economic_batch.value()));
        } else {
            work_quantity = row_.gross_quantity.value();
        }
        store(entry.end_day, level_ == 1 ? root_end_day_ : number(stack_[level_ - 1].start_day) - 1);
        store(entry.start_day, number(entry.end_day) - number(row_.lead_time) + 1);
        row_.minimum_days.clear();
        row_.start_day = entry.start_day;
        row_.limit_day = entry.start_day;
        row_.end_day = entry.end_day;
        row_.parent_start_day = entry.end_day;

        const Decimal percentage = row_.minimum_percentage.value();
        const Decimal minimum = row_.minimum_quantity.value();
        const bool by_percentage = !percentage.is_zero() && percentage != Decimal(100);
        const bool by_quantity = minimum != row_.structure_quantity.value() && !minimum.is_zero();
        if (params_.computes_overlap() && (by_percentage || by_quantity)) {
            OverlapInputs in;
            in.lead_time = number(row_.lead_time);
            in.minimum_percentage = percentage;
            in.minimum_quantity = minimum;
            in.quantity_needed = row_.quantity_needed.value();
            in.work_quantity = work_quantity;
            if (const auto days = minimum_overlap_days(in)) {
                std::int64_t parent_start = number(row_.start_day) + *days - (*days != 0 ? 1 : 0);
                if (parent_start > number(row_.end_day)) parent_start = number(row_.end_day);
                store(row_.parent_start_day, parent_start);
            }
        }
        write_event_dates();
    }

    void propagate_overlap(LevelEntry& parent) {
        Num<4> days;
        store(days, number(row_.end_day) - number(row_.parent_start_day));
        Num<8> day;
        store(day, number(parent.start_day) + number(days));
        if (number(day) > number(parent.end_day)) {
            day = parent.end_day;
            store(days, number(parent.end_day) - number(parent.start_day));
        }
        const std::int64_t offered = number(parent.overlap_day);
        if (offered == 0 || offered > number(day)) {
            parent.overlap_day = day;
            parent.overlap_days = days;
        }
    }

    // WRITE-EVENT-DATES.
    void write_event_dates() {
        call(routines::DA010C02, row_.event, row_.lead_time, row_.minimum_days, row_.start_day,
             row_.end_day, row_.parent_start_day, row_.limit_day, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
    }

    // The parent's overlap, once its children are exhausted.
    void write_parent_overlap(LevelEntry& entry) {
        const std::int64_t day = number(entry.overlap_day);
        if (day == 0 || day <= number(entry.start_day)) return;
        call(routines::DA010C01, entry.event, entry.overlap_day, entry.overlap_days, run_->company(),
             run_->unit(), run_->database_type(), run_->env(), run_->conn());
    }

    pgms::BatchRun* run_ = nullptr;
    OverlapParameterRecord params_;
    ProgressRecord progress_;
    EventRow row_;
    std::array<LevelEntry, kMaxLevels + 1> stack_{};  // entries 1 to 30
    std::array<std::unique_ptr<db::Query>, kMaxLevels + 1> statements_;  // entries 2 to 30
    std::optional<files::RelativeFile> control_;
    std::size_t level_ = 0;
    std::int64_t root_end_day_ = 0;
    std::size_t events_ = 0;
};
ERP_REGISTER_PROGRAM(SCHI0002, routines::SCHI0002);

}  // namespace
}  // namespace erp::sch
