// PURI0004 price-collection letters: one letter per send type, collection
// number and supplier of the collection lines not yet issued (SUPACOLE
// status blank or "R"), asking the supplier to quote for the requisitioned
// items. A letter of send type "E" is written as a text body and handed to
// the mail sender CHK00196; any other is printed on SUPREMCP (a send type
// other than "C" prints as "C"). Each letter is claimed by one run: its
// collection lines are locked, found still unissued (a letter another run
// issued since this run selected it is listed, never printed or sent
// again) and marked issued (DA007C01, all its lines in one save). An
// e-mail is queued in that same save, so its message stays only when the
// marks stand. A save that fails rolls back the letter's marks and queue
// row, removes the message it queued and ends the run with a failure
// code; a save whose commit cannot be told (the connection lost at it)
// is looked for in the queue once the connection is back (the message
// stays or goes as the queue row does); with no connection it keeps the
// message, says the outcome is unknown and ends the run with a failure
// code.
//
// A printed letter is claimed once made, before its lines go to the print
// file: its lines are locked, found unissued and claimed for this run in
// SUPACORS (machine, process, run token and start), in one save. A letter
// another live run holds is listed and not printed. A claim whose run is
// gone (its process not alive on this machine, a run of this process that
// has ended, or a claim older than kClaimHours) is taken over, and the
// progress says whose it was. Only once the print file is written and
// closed whole are the printed letters' lines marked issued and their
// claims dropped (one save a letter); when it is not, the claims are
// dropped and the lines stay as they were, selectable. A run killed before
// its print file stands leaves its claims to the next run, which prints
// those letters once. A letter printed but not marked (a run killed
// between its print and its marks, or a mark's save failing, which the
// run names) is printed again by the next run. Letters that could not be
// sent are listed at the end of the print.
//
// The letter text (CHK00198) is read once; per letter a copy of its 4000
// characters gets the supplier's values in place of the placeholders,
// lines before a "." line are the head, after it the tail, and between
// them come the item blocks: per requisition its description, text, buyer,
// supplier's item code, delivery schedule (two installments a line) and
// quality requirements.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "messages/0200.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00151.hpp"
#include "routines/CHK/CHK00153.hpp"
#include "routines/CHK/CHK00198.hpp"
#include "routines/CHK/CHK00228.hpp"
#include "routines/INS/DA007C01.hpp"
#include "routines/PUR/PURI0004.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "routines/STDR/STDR0032.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/os_file.hpp"

namespace erp::pur {
namespace {

constexpr std::string_view kProgramId = "PURI0004";
constexpr std::string_view kVersion = "01.07";
constexpr std::string_view kPrintName = "SUPREMCP";
constexpr std::string_view kBodyName = "SUPREMC1";
constexpr std::size_t kBodyWidth = 80;  // the columns of a line of the mail body
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, "RELATORIO DE EMISSAO DE CARTA COLETA", 2};
constexpr pgms::NotSentPage kNotSentPage{kProgramId, kVersion,
                                         "RELATORIO DAS COLETAS QUE NAO PUDERAM SER ENVIADAS POR EMAIL",
                                         " NUMERO DA COLETA  EMPRESA", 66};
// A claim older than this many hours belongs to a run that is gone,
// whatever its process looks like (a process number used again, or a
// claim of another machine).
constexpr long kClaimHours = 12;

// The run-parameter record SUPLEMCP (227 characters).
struct Parameters {
    Text<80> heading;
    Text<1> buyer_on;
    Text<2> buyer_from, buyer_to;
    Text<1> collection_on;
    Text<10> collection_from, collection_to;
    Text<1> requisition_on;
    Text<10> requisition_from, requisition_to;
    Text<1> supplier_on;
    Text<5> supplier_from, supplier_to;
    Text<1> blank_path;
    Text<2> unused;
    Text<2> mail_args_7_8;  // 142-143: the mail's arguments 7 and 8
    Text<1> mail_arg_13;    // 144: its argument 13
    Text<3> option3;        // 145-147: its argument 14
    Text<80> subject;

    // The mail goes with a blank path for its body.
    bool blank_body_path() const { return blank_path.view() == "1"; }
};
static_assert(sizeof(Parameters) == 227 && offsetof(Parameters, mail_args_7_8) == 141 &&
              offsetof(Parameters, option3) == 144);

// One query row.
struct Row {
    Text<1> send_type;  // "E" by e-mail
    Text<10> collection;
    Text<1> partner_type;
    Text<5> partner;
    Text<10> requisition;
    Text<3> term;
    Text<16> item;
    Text<2> revision;
    Text<15> application;
    Text<4> unit;
    Text<2> buyer;
    Text<2> installment;
    Text<8> needed;
    Text<18> quantity_text;
    Text<55> description;
    Text<20> buyer_name;
    Text<55> company_name;
    Text<20> short_name;
    Text<40> street;
    Text<18> number_text;
    Text<10> complement;
    Text<30> district;
    Text<18> postcode_text;
    Text<30> city;
    Text<2> state;
    Text<20> contact;

    bool by_email() const { return send_type.view() == "E"; }
    // The collection number's last six digits, as the letter names it.
    std::string_view collection_sequence() const { return collection.view().substr(4, 6); }
};

// A line of the letter's text starting with "." ends the text.
bool ends_letter_text(std::string_view line) { return line[0] == '.'; }

// A collection line whose letter is still to be issued: its status blank or
// "R", the two the selection reads.
bool unissued_collection_line(std::string_view status) { return status == " " || status == "R"; }

// A letter's key: send type, collection, partner type and code.
std::string key_of(const Row& r) {
    return std::string(r.send_type.view()) + std::string(r.collection.view()) + std::string(r.partner_type.view()) +
           std::string(r.partner.view());
}

// One entry of the letter line table: the key of a collection line.
struct LetterLine {
    std::string collection, partner_type, partner, requisition;
};

// The key columns of a collection line in a table that holds one row per
// line (SUPACOLE, SUPACORS).
struct LetterLineColumns {
    db::Literal company, unit, collection, partner_type, partner, requisition;
};
constexpr LetterLineColumns kCollectionLineColumns{" WHERE ACOLE_EMPRESA = ", " AND ACOLE_UNIDADE = ",
                                                   " AND ACOLE_NUM_COLETA = ", " AND ACOLE_TIPO_EMPR = ",
                                                   " AND ACOLE_COD_EMPR = ", " AND ACOLE_RC = "};
constexpr LetterLineColumns kClaimColumns{" WHERE ACORS_EMPRESA = ", " AND ACORS_UNIDADE = ",
                                          " AND ACORS_NUM_COLETA = ", " AND ACORS_TIPO_EMPR = ",
                                          " AND ACORS_COD_EMPR = ", " AND ACORS_RC = "};

// The run that holds a claim on a printed letter (SUPACORS).
struct LetterClaimHolder {
    std::string host, pid, token, start;  // start: YYYYMMDDHHMMSS
};

// Seconds counted from a fixed day of a YYYYMMDDHHMMSS stamp (only
// differences are used); none when it is not a date and time.
std::optional<long long> claim_stamp_seconds(std::string_view stamp) {
    if (stamp.size() < 14 || !all_digits(stamp.substr(0, 14)) || !valid_date_ymd(pgms::stamp_ymd(stamp)))
        return std::nullopt;
    const auto n = [&](std::size_t at) { return (stamp[at] - '0') * 10 + (stamp[at + 1] - '0'); };
    return static_cast<long long>(day_number(pgms::stamp_ymd(stamp))) * 86400 + n(8) * 3600 + n(10) * 60 + n(12);
}

// A run of the letters going on in this process, by its token, from its
// start to its end: a claim this process left from a run that has ended
// belongs to a run that is gone, although the process lives on.
class LetterRunInProcess {
public:
    explicit LetterRunInProcess(std::string token) : token_(std::move(token)) {
        const std::lock_guard lock(mutex());
        tokens().insert(token_);
    }
    ~LetterRunInProcess() {
        const std::lock_guard lock(mutex());
        tokens().erase(token_);
    }
    LetterRunInProcess(const LetterRunInProcess&) = delete;
    LetterRunInProcess& operator=(const LetterRunInProcess&) = delete;
    static bool going_on(const std::string& token) {
        const std::lock_guard lock(mutex());
        return tokens().contains(token);
    }

private:
    static std::set<std::string>& tokens() {
        static std::set<std::string> set;
        return set;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    std::string token_;
};

// How a claim's holder is named in the progress and the list.
std::string claim_holder_text(const LetterClaimHolder& h) { return "processo " + h.pid + " em " + h.host; }

// A line of a printed letter, kept until the letter is claimed: a new
// sheet, or a line `after` lines below the last.
struct PendingLine {
    bool sheet;
    std::string text;
    int after;
};

Decimal numeric(const Text<18>& text) { return pgms::report_number(text.view()); }

using pgms::whole_digits;
using Kind = pgms::SelectionPiece::Kind;

constexpr pgms::SelectionPiece kCollectionPiece{" ACOLE_NUM_COLETA = ", " ACOLE_NUM_COLETA >= ",
                                                " AND ACOLE_NUM_COLETA <= ", Kind::digits};
constexpr pgms::SelectionPiece kSupplierPiece{" ACOLE_TIPO_EMPR = 'F' AND ACOLE_COD_EMPR = ",
                                              " ACOLE_TIPO_EMPR = 'F' AND ACOLE_COD_EMPR >= ",
                                              " AND ACOLE_COD_EMPR <= ", Kind::digits};
constexpr pgms::SelectionPiece kRequisitionPiece{" ACOLE_RC = ", " ACOLE_RC >= ", " AND ACOLE_RC <= ", Kind::digits};
constexpr pgms::SelectionPiece kBuyerPiece{" ARCCD_COMPRADOR = ", " ARCCD_COMPRADOR  >= ", " AND ARCCD_COMPRADOR  <= ",
                                           Kind::text};

// The statement of the letters, built from the run parameters; values go in
// through the typed builder (a range bound not of digits is refused).
db::SqlBuilder statement(const Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql;
    sql << "SELECT ACOLE_TIPO_ENV,ACOLE_NUM_COLETA,ACOLE_TIPO_EMPR,ACOLE_COD_EMPR,ACOLE_RC,ACOLE_PRAZO,"
           "ARCCD_COD_ITEM,ARCCD_REV_DESC,ARCCD_APLICACAO,ARCCD_UM,ARCCD_COMPRADOR,ARCPC_PARCELA,ARCPC_DATA_NEC,"
           "ARCPC_QNT_REQ,AITCD_DESCRICAO,DESC_COMPRADOR,AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV,AEMPR_RUA_AV,"
           "AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,AEMPR_NOME_CONT1 "
           "FROM SUPACOLE,SUPARCCD,SUPARCPC,ENGAITCD,GRLVCMPR,SUPAEMPR "
           "WHERE ACOLE_EMPRESA = ";
    sql.text(company) << " AND ACOLE_UNIDADE = ";
    sql.text(unit) << " AND ";
    pgms::add_selection(sql, kCollectionPiece, p.collection_on.view(), p.collection_from.view(), p.collection_to.view());
    pgms::add_selection(sql, kSupplierPiece, p.supplier_on.view(), p.supplier_from.view(), p.supplier_to.view());
    pgms::add_selection(sql, kRequisitionPiece, p.requisition_on.view(), p.requisition_from.view(), p.requisition_to.view());
    sql << " ACOLE_STATUS IN (' ','R') AND ARCCD_EMPRESA = ACOLE_EMPRESA AND ARCCD_UNIDADE = ACOLE_UNIDADE AND "
           "ARCCD_RC = ACOLE_RC AND ";
    pgms::add_selection(sql, kBuyerPiece, p.buyer_on.view(), p.buyer_from.view(), p.buyer_to.view());
    sql << "AITCD_COD_ITEM = ARCCD_COD_ITEM AND COMPRADOR = ARCCD_COMPRADOR AND AEMPR_TIPO = ACOLE_TIPO_EMPR AND "
           "AEMPR_CODIGO = ACOLE_COD_EMPR AND ARCPC_EMPRESA = ARCCD_EMPRESA AND ARCPC_UNIDADE = ARCCD_UNIDADE AND "
           "ARCPC_RC = ARCCD_RC ORDER BY 1,2,3,4,5 ";
    return sql;
}

// Replaces every occurrence of `placeholder` in `copy` by `value` (blank
// padded or cut to the placeholder's width), the copy taken as one string: a
// placeholder may run over a line's end. The scan goes from the start; after
// a replacement it goes on behind the value, so a value never matches in its
// own pass. Searching for the next occurrence visits the same positions as a
// step-by-step comparison, without comparing at every character.
void replace_all(std::string& copy, std::string_view placeholder, std::string_view value) {
    const std::size_t width = placeholder.size();
    std::size_t pos = copy.find(placeholder);
    while (pos != std::string::npos) {
        const std::size_t n = std::min(width, value.size());
        copy.replace(pos, n, value.substr(0, n));
        std::fill_n(copy.begin() + static_cast<std::ptrdiff_t>(pos + n), width - n, ' ');
        pos = copy.find(placeholder, pos + width);
    }
}

std::string padded(std::string_view head, std::size_t blanks) { return std::string(head) + std::string(blanks, ' '); }

std::string quantity_text(const Decimal& q) {
    std::string s = edit(q, "ZZ.ZZZ.ZZ9,999");
    s.insert(0, 15 - std::min<std::size_t>(15, s.size()), ' ');
    return s;
}

std::string dmy(std::string_view ymd) {
    if (ymd.size() < 8 || ymd.substr(0, 8) == "00000000" || ymd.find_first_not_of(' ') == std::string_view::npos)
        return std::string(10, ' ');
    return pgms::slashed_ymd(ymd);
}

class PURI0004 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        letters_ = printed_ = sent_ = refused_ = 0;
        stop_ = false;
        print_stands_ = false;
        printed_letters_.clear();
        std::memset(static_cast<void*>(&params_), ' ', sizeof params_);
        // Its screen always writes the mail options past the heading: a
        // record cut within the heading issues nothing.
        if (!run.read_parameters(std::span<char>(reinterpret_cast<char*>(&params_), sizeof params_), "SUPLEMCP",
                                 pgms::kRecordPastHeading)) {
            run.no_report();
            return;
        }
        run.server_stamp(stamp_);
        me_ = this_run(stamp_.view());
        const LetterRunInProcess in_process(me_.token);
        const bool finished = pgms::run_with_report(run, kHeading, [&](pgms::ReportPages& report) {
            report_ = &report;
            report.set_heading_text(params_.heading.view());
            report.set_run_stamp(stamp_.view());
            report.set_end_eject(false);
            if (run.result_is(0)) main_step();
            end_step();
        });
        report_ = nullptr;
        if (print_stands_)
            issue_printed();
        else
            give_back_printed();
        if (!finished) return;
        run.delete_parameters();
    }

private:
    void main_step() {
        Text<1> code("1");
        Num<4> count;
        Num<5> result;
        call(routines::CHK00198, code, letter_text_, count, result, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        text_lines_ = std::min(50, static_cast<int>(std::strtol(std::string(count.view()).c_str(), nullptr, 10)));

        std::unique_ptr<db::SqlBuilder> sql;
        try {
            sql = std::make_unique<db::SqlBuilder>(statement(params_, run_->company().str(), run_->unit().str()));
        } catch (const db::SqlValueError&) {
            run_->set_result(messages::kInvalidOption);  // a bound not of digits selects nothing
            return;
        }
        run_->progress(0, 0, "consulta");
        Text<13> quantity13;
        Text<6> number6;
        Text<9> postcode9;
        pgms::ReportQuery q(
            *run_, *sql,
            {db::text(row_.send_type), db::text(row_.collection), db::text(row_.partner_type), db::text(row_.partner),
             db::text(row_.requisition), db::text(row_.term), db::text(row_.item), db::text(row_.revision),
             db::text(row_.application), db::text(row_.unit), db::text(row_.buyer), db::text(row_.installment),
             db::text(row_.needed), db::text(quantity13), db::text(row_.description), db::text(row_.buyer_name),
             db::text(row_.company_name), db::text(row_.short_name), db::text(row_.street), db::text(number6),
             db::text(row_.complement), db::text(row_.district), db::text(postcode9), db::text(row_.city),
             db::text(row_.state), db::text(row_.contact)});
        next_ = [&] {
            have_ = q.next();
            if (have_) {
                row_.quantity_text.set(quantity13.view());
                row_.number_text.set(number6.view());
                row_.postcode_text.set(postcode9.view());
            }
        };
        next_();
        while (have_ && !stop_) letter();
        next_ = nullptr;
        const std::string counts = std::to_string(printed_) + " impressa(s), " + std::to_string(sent_) +
                                   " entregue(s) ao e-mail, " + std::to_string(refused_) + " nao enviada(s)";
        run_->progress(letters_, letters_, counts);
    }

    // ------------------------------------------------------------ output

    // A line of the letter, `after` lines below the last: on paper 132
    // columns, in the body 80. Nothing is cut: a text that passes the body's
    // 80 columns goes on indented continuation lines, as the report frame
    // carries a line longer than its page.
    void out(std::string_view text, int after) {
        if (email_) {
            if (!body_) return;
            for (int i = 1; i < after; ++i) run_->check_file(body_->write(""), kBodyName);
            for (const std::string& l :
                 pgms::carried_lines(text, kBodyWidth, pgms::ReportPages::kContinuationIndent))
                run_->check_file(body_->write(std::string_view(l).substr(0, std::min(kBodyWidth, l.size()))),
                                 kBodyName);
            return;
        }
        std::string line(text);
        if (line.size() < 132) line.resize(132, ' ');
        pending_.push_back({false, std::move(line), after});
    }

    // ------------------------------------------------------------ letter

    // What became of a letter that was neither printed nor stopped the run.
    struct LetterFate {
        bool accepted = false;                     // its message was queued for the mail
        bool taken = false;                        // another run issued it since this run selected it
        std::optional<LetterClaimHolder> held_by;  // a live run holds the letter
    };

    void letter() {
        const std::string key = key_of(row_);
        email_ = row_.by_email();
        LetterLine base{std::string(row_.collection.view()), std::string(row_.partner_type.view()),
                        std::string(row_.partner.view()), {}};
        const std::string buyer(row_.buyer.view());
        const std::string short_name(row_.short_name.view());
        const std::string body_path = open_mail_body();
        ++letters_;
        gather_letter(key, base);

        const std::string item = base.collection + " " + base.partner_type + base.partner;
        LetterFate fate;
        if (!email_) {
            if (print_claimed(base, item, fate)) return;
        } else if (body_) {
            if (mail_letter(base, buyer, short_name, body_path, item, fate)) return;
        }
        report_fate(base, short_name, item, fate);
    }

    // A mail letter's body file, opened; its path, empty when the letter
    // goes on paper or no body path was given.
    std::string open_mail_body() {
        std::string body_path;
        body_.reset();
        if (email_) {
            body_path = run_->mail_body_path('T', kPrintName);
            if (!body_path.empty()) {
                body_ = std::make_unique<files::LineFile>(body_path);
                run_->check_file(body_->open(files::OpenMode::output), kBodyName);
            }
        }
        return body_path;
    }

    // The letter's heading, its item blocks (the rows of this key) and its
    // closing text; its lines collected for the marks.
    void gather_letter(const std::string& key, const LetterLine& base) {
        lines_.clear();
        pending_.clear();
        first_block_ = true;
        const std::size_t dot = head();
        while (have_ && !stop_ && key_of(row_) == key) {
            LetterLine l = base;
            l.requisition = std::string(row_.requisition.view());
            item_block(key);
            lines_.push_back(std::move(l));
        }
        tail(dot);
    }

    // A paper letter is claimed before it is printed: a letter another run
    // issued or holds is not printed twice. True when the letter is done
    // (printed, or the claim failed and the run stops).
    bool print_claimed(const LetterLine& base, const std::string& item, LetterFate& fate) {
        std::optional<LetterClaimHolder> taken_over;
        const pgms::BatchRun::SaveOutcome outcome = run_->save([&] {
            if (!lines_open(lines_)) {
                fate.taken = true;
                return 0;
            }
            for (const LetterClaimHolder& h : claim_holders(lines_)) {
                if (h.token == me_.token) continue;
                if (!holder_gone(h)) {
                    fate.held_by = h;
                    return 0;
                }
                taken_over = h;
            }
            return claim(lines_);
        });
        if (outcome != pgms::BatchRun::SaveOutcome::committed) {
            pending_.clear();
            stop_ = true;
            run_->work_failed("coleta " + base.collection +
                              (outcome == pgms::BatchRun::SaveOutcome::unknown
                                   ? ": conexao perdida ao reservar a carta; nao impressa, a proxima execucao a "
                                     "retoma"
                                   : ": carta nao reservada para impressao; nao impressa"));
            run_->progress(letters_, 0, item + " nao impressa");
            return true;
        }
        if (!fate.taken && !fate.held_by) {
            printed_letters_.push_back(lines_);
            for (const PendingLine& l : pending_)
                run_->check_file(l.sheet ? report_->sheet(l.text) : report_->write(l.text, l.after), kPrintName);
            pending_.clear();
            ++printed_;
            run_->progress(letters_, 0,
                           item + " impressa" +
                               (taken_over ? " (retomada da execucao interrompida: " +
                                                 claim_holder_text(*taken_over) + ", inicio " + taken_over->start +
                                                 ")"
                                           : std::string()));
            return true;
        }
        pending_.clear();
        return false;
    }

    // A mail letter: its body closed and handed to the mail queue with the
    // marks of its lines, in one save. True when the letter is done
    // because the save failed or its result is in doubt (the run stops).
    bool mail_letter(const LetterLine& base, const std::string& buyer, const std::string& short_name,
                     const std::string& body_path, const std::string& item, LetterFate& fate) {
        run_->check_file(body_->close(), kBodyName);
        body_.reset();
        pgms::MailHandOff mail;
        mail.purpose = '6';
        mail.document = base.collection;
        mail.partner_type = base.partner_type.empty() ? ' ' : base.partner_type[0];
        mail.partner = base.partner;
        mail.buyer = buyer;
        // Arguments 7 and 8 are bytes 142 and 143, 9 and 10 spaces, 13
        // byte 144, 14 bytes 145-147.
        const std::string options =
            params_.mail_args_7_8.str() + "  " + params_.mail_arg_13.str() + params_.option3.str();
        mail.options = options;
        mail.subject = params_.subject.view();
        // The queue row and the marks in one save: the letter is issued
        // only with its message queued, and its message stays only when
        // the marks stand.
        std::string queued;
        int failed_rc = 0;
        const pgms::BatchRun::SaveOutcome outcome = run_->save([&] {
            if (!lines_open(lines_)) {
                fate.taken = true;
                return 0;
            }
            const std::set<std::string> before = queued_files(base);
            fate.accepted = run_->hand_off_mail(mail, body_path, params_.blank_body_path());
            // A refused message marks nothing; its queue row (a failed
            // send) stays.
            if (!fate.accepted) return 0;
            for (const std::string& f : queued_files(base))
                if (!before.contains(f)) queued = f;
            failed_rc = mark_lines(lines_, true);
            return failed_rc;
        });
        if (fate.taken) files::delete_file(files::native_path(body_path));
        if (outcome == pgms::BatchRun::SaveOutcome::unknown) {
            stop_ = true;
            settle_lost_mail(base, short_name, item, queued);
            return true;
        }
        if (outcome != pgms::BatchRun::SaveOutcome::committed) {
            if (!queued.empty()) files::delete_file(files::native_path(queued));
            stop_ = true;
            run_->work_failed("coleta " + base.collection + ": e-mail retirado da fila, linhas nao marcadas (" +
                              std::to_string(failed_rc) + ")");
            run_->progress(letters_, 0, item + " nao enviada");
            return true;
        }
        return false;
    }

    // The connection was lost in a mail letter's save. Once the connection
    // is back, the queue row tells whether the save stood: it did, the
    // letter is sent; it did not, the message goes.
    void settle_lost_mail(const LetterLine& base, const std::string& short_name, const std::string& item,
                          const std::string& queued) {
        if (!queued.empty() && db::restore(run_->context().conn) == db::Restored::reconnected) {
            const std::set<std::string> now = queued_files(base);
            if (!run_->connection_lost()) {
                const bool stood = now.contains(queued);
                if (!stood) files::delete_file(files::native_path(queued));
                run_->work_failed("coleta " + base.collection + ": conexao perdida na gravacao; conferido, " +
                                  (stood ? "esta gravada" : "nao gravada: e-mail retirado da fila"));
                if (stood) {
                    ++sent_;
                    run_->progress(letters_, 0, item + " na fila do e-mail (conferida apos a conexao perdida)");
                } else {
                    ++refused_;
                    not_sent_line(base, short_name, "CONEXAO PERDIDA NA GRAVACAO: NAO GRAVADA");
                    run_->progress(letters_, 0, item + " nao enviada (conexao perdida na gravacao)");
                }
                return;
            }
        }
        // The queue row and the marks may stand: the message stays, and the
        // run says which it kept.
        const std::string kept = queued.empty() ? std::string("nenhuma mensagem na fila") : queued;
        run_->work_failed("coleta " + base.collection +
                          ": conexao perdida na gravacao, resultado incerto; e-mail mantido: " + kept);
        run_->progress(letters_, 0, item + " resultado incerto (conexao perdida); e-mail mantido: " + kept);
        not_sent_line(base, short_name,
                      "RESULTADO INCERTO (CONEXAO PERDIDA): MANTIDO " +
                          (queued.empty() ? std::string("-") : queued.substr(queued.find_last_of('/') + 1)));
    }

    // The count, progress line and not-sent line of a letter this run did
    // not print.
    void report_fate(const LetterLine& base, const std::string& short_name, const std::string& item,
                     const LetterFate& fate) {
        if (fate.held_by) {
            // Another run that is still alive holds it and prints it.
            run_->progress(letters_, 0,
                           item + " em emissao por outra execucao (" + claim_holder_text(*fate.held_by) + ")");
            not_sent_line(base, short_name,
                          "EM EMISSAO POR OUTRA EXECUCAO: PROCESSO " + fate.held_by->pid + " EM " +
                              fate.held_by->host);
        } else if (fate.taken) {
            // Another run issued it since this run selected it.
            run_->progress(letters_, 0, item + " emitida por outra execucao");
            not_sent_line(base, short_name, "EMITIDA POR OUTRA EXECUCAO");
        } else if (fate.accepted) {
            ++sent_;
            run_->progress(letters_, 0, item + (std::getenv("ERP_MAIL_COMMAND") ? " enviada" : " na fila do e-mail"));
        } else {
            ++refused_;
            not_sent_line(base, short_name, run_->mail_refusal());
            run_->progress(letters_, 0, item + " nao enviada");
        }
    }

    // A line of the list of letters not sent, with why when it says.
    void not_sent_line(const LetterLine& base, std::string_view short_name, std::string_view why) {
        std::string line(132, ' ');
        pgms::place_at(line, 2, base.collection);
        pgms::place_at(line, 20, base.partner_type);
        pgms::place_at(line, 21, base.partner);
        pgms::place_at(line, 26, "-");
        pgms::place_at(line, 27, short_name);
        // The reason whole from column 50: the list carries a longer line on.
        if (!why.empty()) {
            line.resize(49);
            line.append(why);
            if (line.size() < 132) line.resize(132, ' ');
        }
        run_->not_sent(std::move(line));
    }

    // This run as a claim names it: the machine, the process, a token of
    // its own and the server's date and time at its start.
    static LetterClaimHolder this_run(std::string_view stamp) {
        LetterClaimHolder h;
        char host[65] = {};
        if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
        h.host = host;
        if (h.host.empty()) h.host = "?";
        h.pid = std::to_string(::getpid());
        static unsigned runs = 0;
        const auto ticks = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        char token[17];
        std::snprintf(token, sizeof token, "%08x%08x", static_cast<unsigned>(ticks & 0xFFFFFFFFu), ++runs);
        h.token = token;
        h.start = std::string(stamp.substr(0, 14));
        return h;
    }

    // Whether the run holding a claim is gone: its claim is older than
    // kClaimHours before this run began, or it ran on this machine and its
    // process is no longer alive. A run of another machine within the
    // bound, or of a start that is no date, is taken as alive.
    bool holder_gone(const LetterClaimHolder& h) const {
        const auto then = claim_stamp_seconds(h.start);
        const auto now = claim_stamp_seconds(me_.start);
        if (then && now && *now - *then > kClaimHours * 3600) return true;
        if (h.host != me_.host) return false;
        // A run of this process (a batch run from the screens runs in the
        // screens' process) is gone once it has ended.
        if (h.pid == me_.pid) return !LetterRunInProcess::going_on(h.token);
        char* end = nullptr;
        const long pid = std::strtol(h.pid.c_str(), &end, 10);
        if (pid <= 0 || end == h.pid.c_str() || *end != '\0') return true;  // no process it could be
        if (::kill(static_cast<pid_t>(pid), 0) == 0) return false;
        return errno == ESRCH;
    }

    // The WHERE clause of a collection line, on the table of `columns`.
    void line_key(db::SqlBuilder& sql, const LetterLineColumns& columns, const LetterLine& l) const {
        sql << columns.company;
        sql.text(run_->company().str()) << columns.unit;
        sql.text(run_->unit().str()) << columns.collection;
        sql.text(l.collection) << columns.partner_type;
        sql.text(l.partner_type) << columns.partner;
        sql.text(l.partner) << columns.requisition;
        sql.text(l.requisition);
    }
    void claim_key(db::SqlBuilder& sql, const LetterLine& l) const { line_key(sql, kClaimColumns, l); }

    // Inside the save, the lines locked: the runs holding claims on the
    // letter's lines.
    std::vector<LetterClaimHolder> claim_holders(const std::vector<LetterLine>& lines) {
        std::vector<LetterClaimHolder> holders;
        for (const LetterLine& l : lines) {
            db::SqlBuilder sql;
            sql << "SELECT ACORS_MAQUINA,ACORS_PROCESSO,ACORS_EXECUCAO,ACORS_INICIO FROM SUPACORS";
            claim_key(sql, l);
            Text<64> host;
            Text<10> pid;
            Text<16> token;
            Text<14> start;
            if (!db::read_one(run_->context(), sql, {db::text(host), db::text(pid), db::text(token), db::text(start)}))
                continue;
            holders.push_back({std::string(host.trimmed()), std::string(pid.trimmed()), std::string(token.trimmed()),
                               std::string(start.trimmed())});
        }
        return holders;
    }

    // Inside the save: the letter's lines claimed for this run (a claim of
    // a run that is gone replaced). The code of the first statement that
    // failed, or 0.
    int claim(const std::vector<LetterLine>& lines) {
        db::StatementRunner w(run_->context());
        for (const LetterLine& l : lines) {
            db::SqlBuilder drop;
            drop << "DELETE FROM SUPACORS";
            claim_key(drop, l);
            w.run(drop);
            db::SqlBuilder add;
            add << "INSERT INTO SUPACORS (ACORS_EMPRESA,ACORS_UNIDADE,ACORS_NUM_COLETA,ACORS_TIPO_EMPR,ACORS_COD_EMPR,"
                   "ACORS_RC,ACORS_MAQUINA,ACORS_PROCESSO,ACORS_EXECUCAO,ACORS_INICIO) VALUES (";
            add.text(run_->company().str()) << ",";
            add.text(run_->unit().str()) << ",";
            add.text(l.collection) << ",";
            add.text(l.partner_type) << ",";
            add.text(l.partner) << ",";
            add.text(l.requisition) << ",";
            add.text(std::string_view(me_.host).substr(0, 64)) << ",";
            add.text(me_.pid) << ",";
            add.text(me_.token) << ",";
            add.text(me_.start) << ")";
            w.run(add);
        }
        return w.failed() ? (w.result() != 0 ? w.result() : -1) : 0;
    }

    // Inside the save: drops this run's claims on the letter's lines; 0, or
    // -1 when a statement failed.
    int drop_claims(const std::vector<LetterLine>& lines) {
        db::StatementRunner w(run_->context());
        for (const LetterLine& l : lines) {
            db::SqlBuilder sql;
            sql << "DELETE FROM SUPACORS";
            claim_key(sql, l);
            sql << " AND ACORS_EXECUCAO = ";
            sql.text(me_.token);
            w.run(sql);
        }
        return w.failed() ? -1 : 0;
    }

    // Inside the save, the lines locked: whether this run still holds the
    // claim on every line of the letter.
    bool holds_claims(const std::vector<LetterLine>& lines) {
        const std::vector<LetterClaimHolder> holders = claim_holders(lines);
        return holders.size() == lines.size() &&
               std::all_of(holders.begin(), holders.end(),
                           [&](const LetterClaimHolder& h) { return h.token == me_.token; });
    }

    // The print file stands: each printed letter's lines are marked issued
    // and its claims dropped, in one save a letter. A save whose commit was
    // lost is checked once the connection is back, and made again when it
    // did not stand. A letter whose claims this run no longer holds (taken
    // over as gone) or whose save fails is named, and the run fails; a
    // save that failed gives its claims back, and one whose commit cannot
    // be told leaves them to the next run.
    void issue_printed() {
        for (const std::vector<LetterLine>& letter : printed_letters_) {
            const std::vector<LetterLine>& lines = letter;
            bool lost_claim = false;
            bool marked_before = false;  // the save whose commit was lost stood
            const auto issue = [&] {
                if (!lines_open(lines) || !holds_claims(lines)) {
                    lost_claim = true;
                    return 1;
                }
                if (drop_claims(lines) != 0) return -1;
                return mark_lines(lines, false);
            };
            pgms::BatchRun::SaveOutcome outcome = run_->save(issue);
            if (outcome == pgms::BatchRun::SaveOutcome::unknown &&
                db::restore(run_->context().conn) == db::Restored::reconnected) {
                // With the connection back: the lines issued and no claim of
                // this run left, the lost commit stood; else the save is
                // made again.
                outcome = run_->save([&] {
                    if (!lines_open(lines) && claim_holders(lines).empty()) {
                        marked_before = true;
                        return 0;
                    }
                    return issue();
                });
                run_->work_failed("coleta " + letter.front().collection +
                                  ": conexao perdida ao marca-la como emitida; conferido apos reconectar");
            }
            if (outcome == pgms::BatchRun::SaveOutcome::committed) {
                if (marked_before) run_->progress(letters_, letters_, "coleta " + letter.front().collection +
                                                                         " emitida (conferida apos a conexao perdida)");
                continue;
            }
            // A save known to be undone: the claims go too, so that the
            // letter is selectable at once (its lines were not marked).
            if (!lost_claim && outcome == pgms::BatchRun::SaveOutcome::rolled_back)
                run_->save([&] { return drop_claims(lines); });
            const std::string why =
                lost_claim ? ": impressa, mas emitida ou retomada por outra execucao nesse meio tempo"
                : outcome == pgms::BatchRun::SaveOutcome::unknown
                    ? ": impressa; conexao perdida ao marca-la como emitida, resultado incerto (nao marcada, a proxima "
                      "execucao a imprime de novo)"
                    : ": impressa, mas nao marcada como emitida: a proxima execucao a imprime de novo";
            run_->work_failed("coleta " + letter.front().collection + why);
            run_->progress(letters_, letters_, "coleta " + letter.front().collection + why);
        }
        printed_letters_.clear();
    }

    // Marks the collection lines of a letter issued (DA007C01): 0, or the
    // code of the first mark that failed. Inside the caller's save.
    int mark_lines(const std::vector<LetterLine>& lines, bool email) {
        for (const LetterLine& l : lines) {
            Text<1> mode("1");
            Text<10> collection(l.collection);
            Text<1> type(l.partner_type);
            Text<5> partner(l.partner);
            Text<10> requisition(l.requisition);
            Num<8> date;
            Num<3> number;
            Text<1> send(email ? "E" : "C");
            const int rc = call(routines::DA007C01, mode, collection, type, partner, requisition, date, number,
                                send, run_->user(), run_->company(), run_->unit(), run_->database_type(), run_->env(),
                                run_->conn());
            if (rc != 0 && rc != 1) return rc;
        }
        return 0;
    }

    // The printed letters of a print file that was not written whole are
    // given back: their claims dropped, each letter in one save, so that
    // they stay selectable (their lines were never marked). A claim that
    // cannot be dropped is named; the next run takes it over once this
    // run is gone.
    void give_back_printed() {
        for (const std::vector<LetterLine>& lines : printed_letters_) {
            if (run_->save([&] { return drop_claims(lines) < 0 ? -1 : 0; }) != pgms::BatchRun::SaveOutcome::committed)
                run_->work_failed("coleta " + lines.front().collection +
                                  ": reserva de impressao nao desfeita (a proxima execucao a retoma)");
        }
        printed_letters_.clear();
    }

    // Inside the save: locks the letter's collection lines and tells whether
    // every one is still unissued (blank or "R"), as the selection found it.
    bool lines_open(const std::vector<LetterLine>& lines) {
        for (const LetterLine& l : lines) {
            db::SqlBuilder lock;
            lock << "UPDATE SUPACOLE SET ACOLE_STATUS = ACOLE_STATUS";
            line_key(lock, kCollectionLineColumns, l);
            db::StatementRunner(run_->context()).run(lock);
            db::SqlBuilder read;
            read << "SELECT ACOLE_STATUS FROM SUPACOLE";
            line_key(read, kCollectionLineColumns, l);
            Text<1> status("X");
            if (!db::read_one(run_->context(), read, {db::text(status)})) return false;
            if (!unissued_collection_line(status.view())) return false;
        }
        return true;
    }

    // The messages queued for a letter (their outbox files), as this
    // connection sees them.
    std::set<std::string> queued_files(const LetterLine& letter) {
        std::set<std::string> files;
        db::SqlBuilder sql;
        sql << "SELECT AOCEM_ARQUIVO FROM SUPAOCEM WHERE AOCEM_EMPRESA = ";
        sql.text(run_->company().str()) << " AND AOCEM_UNIDADE = ";
        sql.text(run_->unit().str()) << " AND AOCEM_FINALIDADE = '6' AND AOCEM_DOCUMENTO = ";
        sql.text(letter.collection) << " AND AOCEM_TIPO_EMPR = ";
        sql.text(letter.partner_type) << " AND AOCEM_COD_EMPR = ";
        sql.text(letter.partner);
        Text<256> file;
        db::for_each_row(run_->context(), sql, {db::text(file)}, [&] {
            files.insert(std::string(file.trimmed()));
            return true;
        });
        return files;
    }

    // The head of the letter; the index of the "." line (or the count).
    std::size_t head() {
        std::string copy(letter_text_.view());
        // Answer date: the run date plus the answer term.
        Text<8> date = stamp_.date;
        char day_bytes[4] = {0, 0, 0, 0};
        call(routines::STDR0022, date, day_bytes);
        std::uint32_t n = 0;
        for (char c : day_bytes) n = (n << 8) | static_cast<unsigned char>(c);
        n += static_cast<std::uint32_t>(std::strtoul(std::string(row_.term.view()).c_str(), nullptr, 10));
        for (int i = 0; i < 4; ++i) day_bytes[i] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
        Text<8> answer("00000000");
        call(routines::STDR0022, answer, day_bytes);
        const std::string ymd(answer.view());
        Text<1> month_code("2");
        Text<3> short_month;
        Text<9> month;
        Text<2> month_number(pgms::ymd_month(ymd));
        call(routines::STDR0032, month_code, short_month, month, month_number);
        const std::string_view name = month.view().substr(0, month.view().find(' '));
        const std::string long_date =
            std::string(pgms::ymd_day(ymd)) + " de " + std::string(name) + " de " + std::string(pgms::ymd_year(ymd));

        // Address line.
        Text<1> one("1");
        Text<125> address_key;
        std::string key(row_.street.view());
        key += whole_digits(numeric(row_.number_text), 5);
        key += std::string(row_.complement.view());
        key += std::string(row_.district.view());
        address_key.set(key);
        Text<80> address;
        call(routines::CHK00080, one, address_key, address, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());

        const std::string cep = whole_digits(numeric(row_.postcode_text), 8);
        static const std::string kDate = padded("^XX^", 19), kCompany = padded("&&FORN", 49),
                                 kShortName = padded("&&NOME", 14), kContact = padded("&&CNT1", 14),
                                 kShortDate = padded("~XX~", 6), kAddress = padded("&&ENDR", 74),
                                 kPostcode = padded("&&CEPP", 3), kCity = padded("&&CDDE", 24);
        replace_all(copy, kDate, long_date);
        replace_all(copy, kCompany, row_.company_name.view());
        replace_all(copy, kShortName, row_.short_name.view());
        replace_all(copy, kContact, row_.contact.view());
        replace_all(copy, kShortDate, dmy(ymd));
        replace_all(copy, kAddress, address.view());
        replace_all(copy, kPostcode, pgms::dashed_postal_code(cep));
        replace_all(copy, kCity, row_.city.view());
        replace_all(copy, "&&ESTD", row_.state.view());
        replace_all(copy, "&&COLE", row_.collection_sequence());
        copy_ = std::move(copy);

        // First record: on paper a new page without heading.
        if (email_) {
            out("", 1);
        } else {
            pending_.push_back({true, std::string(132, ' '), 1});
        }
        std::size_t i = 0;
        for (; i < static_cast<std::size_t>(text_lines_); ++i) {
            const std::string_view line = std::string_view(copy_).substr(i * 80, 80);
            if (ends_letter_text(line)) break;
            out(padded(line, 52), 1);
        }
        return i;
    }

    void tail(std::size_t dot) {
        for (std::size_t i = dot + 1; i < static_cast<std::size_t>(text_lines_); ++i)
            out(padded(std::string_view(copy_).substr(i * 80, 80), 52), 1);
    }

    // ------------------------------------------------------------ item block

    void item_block(const std::string& key) {
        const std::string item(row_.item.view());
        const std::string requisition(row_.requisition.view());
        const std::string buyer_name(row_.buyer_name.view());
        const std::string application(row_.application.view());
        const std::string unit(row_.unit.view());
        const std::string description(row_.description.view());
        const std::string revision(row_.revision.view());

        // The supplier's item code.
        Text<1> two("2");
        Text<16> item16(item);
        pgms::QuotationAnswers answers;
        Num<5> result;
        pgms::call_quotations(answers.call(
            two, item16, row_.partner_type, pgms::as<Num<5>>(arg(row_.partner)), result,
            {run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn()}));

        if (first_block_) {
            out(pgms::line_of({{2, "NR.RC"}, {12, "DISCRIMINACAO"}}), 2);
            first_block_ = false;
        }

        // Description.
        {
            Text<2> rev(revision);
            Num<3> count;
            auto& lines = descriptions_;
            call(routines::CHK00153, item16, rev, count, *lines, run_->company(), run_->unit(),
                 run_->database_type(), run_->env(), run_->conn());
            const int n = std::atoi(std::string(count.view()).c_str());
            if (n <= 0) {
                out(pgms::line_of({{1, requisition}, {12, description}}), 2);
            } else {
                for (int i = 0; i < std::min(n, 999); ++i) {
                    const std::string_view t(lines->data() + i * 55, 55);
                    out(i == 0 ? pgms::line_of({{1, requisition}, {12, t}}) : pgms::line_of({{12, t}}), i == 0 ? 2 : 1);
                }
            }
        }
        // Requisition text.
        {
            Text<10> number(requisition);
            Num<2> count;
            auto& lines = requisition_text_;
            call(routines::CHK00151, number, *lines, count, run_->company(), run_->unit(),
                 run_->database_type(), run_->env(), run_->conn());
            const int n = std::min(99, std::atoi(std::string(count.view()).c_str()));
            for (int i = 0; i < n; ++i) out(pgms::line_of({{12, std::string_view(lines->data() + i * 55, 55)}}), 1);
        }
        out(pgms::line_of({{6, "==>COMPRADOR:"}, {20, buyer_name}, {44, "APLICACAO:"}, {55, application}}), 2);
        out(pgms::line_of({{6, "==>ITEM NO FORN.:"}, {24, answers.supplier_item.view()}}), 1);
        out(pgms::line_of({{6, "==>PROGRAMACAO DE ENTREGA"}, {33, "( U/M ="}, {41, unit}, {46, ")"}}), 1);
        out("", 1);

        // Schedule: two installments a line.
        while (have_ && key_of(row_) == key && row_.requisition.view() == requisition) {
            std::string line = pgms::line_of({{12, dmy(row_.needed.view())},
                                              {23, quantity_text(numeric(row_.quantity_text))},
                                              {40, "|"}});
            next_();
            if (have_ && key_of(row_) == key && row_.requisition.view() == requisition) {
                pgms::place_at(line, 43, dmy(row_.needed.view()));
                pgms::place_at(line, 54, quantity_text(numeric(row_.quantity_text)));
                next_();
            }
            out(line, 1);
        }

        // Quality requirements.
        {
            Num<3> count;
            auto& lines = quality_;
            call(routines::CHK00228, item16, count, *lines, run_->database_type(), run_->env(), run_->conn());
            const int n = std::min(999, std::atoi(std::string(count.view()).c_str()));
            if (n > 0) {
                out(pgms::line_of({{10, "* REQUISITOS DA QUALIDADE"}}), 2);
                out("", 1);
                for (int i = 0; i < n; ++i)
                    out(pgms::line_of({{12, std::string_view(lines->data() + i * 58, 55)}}), 1);
            }
        }
    }

    // ------------------------------------------------------------ end

    void end_step() {
        pgms::ReportPages& report = *report_;
        if (letters_ == 0) {
            run_->check_file(report.line(pgms::kEmptyRunLine, 1), kPrintName);
            report.set_end_eject(true);
        } else if (!run_->not_sent_lines().empty()) {
            if (!run_->print_not_sent(report, kNotSentPage, kPrintName)) throw pgms::FileError{};
            run_->set_result(0);
            report.set_end_eject(true);
        }
        // The printed letters stay issued only when the print file stands.
        print_stands_ = run_->finish_report(report, kPrintName);
        if (!print_stands_ && !printed_letters_.empty())
            run_->work_failed(std::to_string(printed_letters_.size()) +
                              " carta(s) devolvida(s) a selecao: o relatorio nao foi gravado");
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    Parameters params_;
    ServerStamp stamp_;
    Text<4000> letter_text_;
    int text_lines_ = 0;
    std::string copy_;
    Row row_;
    bool have_ = false;
    std::function<void()> next_;
    std::unique_ptr<files::LineFile> body_;
    bool email_ = false;
    bool first_block_ = true;
    bool stop_ = false;
    std::vector<LetterLine> lines_;
    std::vector<PendingLine> pending_;                       // the printed letter at hand
    std::vector<std::vector<LetterLine>> printed_letters_;  // claimed and printed by this run
    LetterClaimHolder me_;                                   // this run, as its claims name it
    bool print_stands_ = false;
    // The line areas of the block routines, kept for the run: only as many
    // lines as each call counts are read from them.
    std::unique_ptr<std::array<char, 999 * 55>> descriptions_ = std::make_unique<std::array<char, 999 * 55>>();
    std::unique_ptr<std::array<char, 99 * 55>> requisition_text_ = std::make_unique<std::array<char, 99 * 55>>();
    std::unique_ptr<std::array<char, 999 * 58>> quality_ = std::make_unique<std::array<char, 999 * 58>>();
    std::size_t letters_ = 0, printed_ = 0, sent_ = 0, refused_ = 0;
};
ERP_REGISTER_PROGRAM(PURI0004, routines::PURI0004);

}  // namespace

// The statement text for the parameters, for the tests.
std::string puri0004_statement(std::string_view record, std::string_view company, std::string_view unit);
std::string puri0004_statement(std::string_view record, std::string_view company, std::string_view unit) {
    Parameters p;
    std::memset(static_cast<void*>(&p), ' ', sizeof p);
    std::memcpy(static_cast<void*>(&p), record.data(), std::min(record.size(), sizeof p));
    return statement(p, company, unit).str();
}

}  // namespace erp::pur
