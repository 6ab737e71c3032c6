// TLSP0002's validation run: the instalments of the invoice in hand and
// the rule of the invoice types that require them.
#include "messages/0100.hpp"
#include "messages/0800.hpp"
#include "pgms/TLS/validation_steps.hpp"
#include "routines/CHK/CHK00186.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "runtime/db/statement.hpp"

namespace erp::tls {

void ValidationRun::open_instalments() {
    instalment_cursor_.reset();
    instalment_cursor_ = std::make_unique<db::Query>(context());
    db::SqlBuilder sql;
    sql << "SELECT WREDP_LINHA,WREDP_DATA_DUP,WREDP_DOC_DUP,WREDP_VALOR_DUP FROM UTLWREDP WHERE WREDP_EMPRESA = ";
    sql.text(run_.session.company) << " AND WREDP_UNIDADE = ";
    sql.text(run_.session.unit) << " AND WREDP_DATA = ";
    sql.text(header_.date) << " AND WREDP_HORA = ";
    sql.text(header_.time) << " AND WREDP_STATUS = '  ' ORDER BY 1";
    instalment_cursor_->exec(sql);
    instalment_cursor_->bind(bytes(instalment_.number), db::Kind::Digits);
    instalment_cursor_->bind(bytes(instalment_.due), db::Kind::Digits);
    instalment_cursor_->bind(bytes(instalment_.document_type), db::Kind::Text);
    instalment_cursor_->bind(bytes(instalment_.value_text), db::Kind::Text);
}

void ValidationRun::fetch_instalment() {
    line_ = InterfaceLineRow{};
    instalment_ = InterfaceInstalmentRow{};
    if (!instalment_cursor_ || !instalment_cursor_->fetch()) {
        if (instalment_cursor_ && instalment_cursor_->failed()) incomplete_ = true;
        s_.instalment_end.set("1");
        instalment_cursor_.reset();
        return;
    }
    right_align(bytes(instalment_.number));
    right_align(bytes(instalment_.due));
    s_.log_line = instalment_.number;
    convert(instalment_.value_text.view(), bytes(instalment_.value), 10, 2);
}

void ValidationRun::check_instalment() {
    clear(s_.instalment_errors);
    clear(s_.instalment_warnings);
    s_.instalment_valid.set("S");
    s_.instalments_seen.set("S");
    MessageList& errors = s_.instalment_errors;
    Num<8> due = dmy(instalment_.due);
    if (ok()) {
        call(routines::STDR0013, due, s_.result);
        add_result(errors);
    }
    // An invoice received late keeps its due dates: a date already past is
    // a warning, never a reason to change what the invoice says.
    if (ok()) date_order(s_.check_date, due, s_.instalment_warnings, messages::kDateBeforeToday);
    if (ok()) {
        Text<1> op("1");
        Text<80> description;
        Text<20> short_description;
        call(routines::CHK00186, op, instalment_.document_type, description, short_description, s_.result,
             run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
        add_result_naming(errors, "DOCUMENTO", instalment_.document_type.view(), false);
    }
    if (ok() && all_zero(instalment_.value)) add(errors, messages::kDocumentValueZero);
}

void ValidationRun::instalments_required() {
    if (ok() && instalments_are_required() && s_.no_instalment_seen())
        add(s_.header_errors, messages::kInvoiceTypeNeedsInstalments);
}

}  // namespace erp::tls
