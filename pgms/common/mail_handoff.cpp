// The purchasing reports' part of the batch frame: the report query, the
// hand-off of an e-mail body to the mail sender and the list of the items
// that could not be sent.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "messages/1800.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/mail_sender_call.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/selection_flag.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::pgms {

ReportQuery::ReportQuery(BatchRun& run, const db::SqlBuilder& sql, std::span<const db::Column> columns,
                         bool streamed)
    : run_(run), query_(std::make_unique<db::Query>(run.context())) {
    if (streamed)
        query_->stream(sql);
    else
        query_->exec(sql);
    for (const db::Column& c : columns) query_->bind(c);
}

ReportQuery::~ReportQuery() { query_->close(); }

bool ReportQuery::next() {
    if (ended_) return false;
    if (query_->fetch()) return true;
    ended_ = true;
    if (query_->failed()) run_.report_incomplete("leitura interrompida pelo banco de dados");
    query_->close();
    return false;
}

Decimal report_number(std::string_view text) {
    Text<18> in(text);
    SNum<10, 8> out;
    call(routines::STDR0018, in, out);
    return out.value();
}

std::string whole_digits(const Decimal& value, std::size_t width) {
    Num<10> n;
    n.set(value.truncated(0).abs());
    return std::string(n.view().substr(10 - std::min<std::size_t>(width, 10)));
}

void add_selection(db::SqlBuilder& sql, const SelectionPiece& piece, std::string_view flag, std::string_view first,
                   std::string_view last) {
    if (!selection_on(flag)) return;
    const auto value = [&](std::string_view v) -> db::SqlBuilder& {
        switch (piece.kind) {
            case SelectionPiece::Kind::digits: return sql.digits(v);
            case SelectionPiece::Kind::date_ymd: return sql.date_ymd(v);
            case SelectionPiece::Kind::date_dmy: return sql.date_dmy(v);
            case SelectionPiece::Kind::text: break;
        }
        return sql.text(v);
    };
    if (first == last) {
        sql << piece.equal;
        value(first) << " AND ";
        return;
    }
    sql << piece.from;
    value(first) << piece.to;
    value(last) << " AND ";
}

std::string BatchRun::mail_body_path(char kind, std::string_view base) {
    Text<1> k(std::string_view(&kind, 1));
    Text<8> caller(program_id_);
    Text<8> name(base);
    Text<256> path;
    call(routines::STDR0039, k, caller, name, path, items_[7], items_[8], items_[9]);
    std::string native = files::native_path(path.view());
    if (native.empty()) work_failed("sem caminho para o corpo do e-mail");
    return native;
}

bool BatchRun::hand_off_mail(const MailHandOff& mail, std::string_view body_path, bool blank_path, int* code) {
    Text<1> purpose(std::string_view(&mail.purpose, 1));
    Text<1> document_type(std::string_view(&mail.document_type, 1));
    Text<10> document(mail.document);
    Text<1> partner_type(std::string_view(&mail.partner_type, 1));
    Text<5> partner(mail.partner);
    Text<2> buyer(mail.buyer);
    // The eight option bytes, in the sender's places 7 to 10, 13 and 14.
    struct Options : RecordBytes<Options> {
        Text<1> o7, o8, o9, o10, o13;
        Text<3> o14;
    } options;
    static_assert(sizeof(Options) == 8);
    text_store(options.bytes(), mail.options);
    Text<80> subject(mail.subject);
    Text<44> reserved;
    Text<256> path(blank_path ? std::string_view() : body_path);
    Num<5> result;
    result.set(Decimal(0));
    files::take_failure_cause();  // a cause an earlier operation left is not the sender's
    // The document and the partner come as the digits of their codes.
    call_mail_sender({.purpose = purpose,
                      .document_type = document_type,
                      .document = as<Num<10>>(arg(document)),
                      .partner_type = partner_type,
                      .partner = as<Num<5>>(arg(partner)),
                      .buyer = buyer,
                      .option_7 = options.o7,
                      .option_8 = options.o8,
                      .option_9 = options.o9,
                      .option_10 = options.o10,
                      .subject = subject,
                      .reserved = reserved,
                      .option_13 = options.o13,
                      .option_14 = options.o14,
                      .body_path = path,
                      .result = result,
                      .tail = routine_tail()});
    const bool sent = succeeded(result);
    const int answer = static_cast<int>(std::strtol(std::string(result.view()).c_str(), nullptr, 10));
    if (code) *code = answer;
    mail_refusal_.clear();
    if (!sent) {
        Num<5> number;
        number.set(Decimal(std::clamp(answer, 0, 99999)));
        Text<62> text;
        call(routines::STDR0029, number, text);
        mail_refusal_ = std::string(text.trimmed());
        if (const std::string cause = files::take_failure_cause(); !cause.empty())
            mail_refusal_ += ": " + utf8_to_latin1(cause);
    }
    if (!sent || blank_path) {
        Text<1> mode("F");
        Text<256> body(body_path);
        call(routines::STDR0019, mode, body, items_[7], items_[8], items_[9]);
    }
    return sent;
}

bool BatchRun::print_not_sent(ReportPages& report, const NotSentPage& page, std::string_view logical_name) {
    if (not_sent_.empty()) return true;
    Num<5> number;
    number.set(Decimal(messages::kMailNotSentToAll));
    Text<62> text;
    call(routines::STDR0029, number, text);
    call(routines::STDR0030, text);
    report.restart(PageHeading{page.program_id, page.version, page.title, 4}, page.page_lines);
    report.set_caption_lines(page.columns, "");
    for (const std::string& line : not_sent_)
        if (!file_ok(report.line(line, 1), logical_name)) return false;
    return true;
}

}  // namespace erp::pgms
