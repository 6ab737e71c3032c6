// MTLP0006, the receiving-note screen: the note's issue date, arrival date
// and time (not before the issue nor the cost closing), and the
// inspection-report reads the arrival date is checked against.
#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/2000.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"
#include "pgms/MTL/inspection_report_call.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"

namespace erp::mtl::mtlp0006_local {

// A date checked with STDR0005 function "1" and a time of zero.
void MTLP0006::date_time_check(Num<8>& date) {
    f().routine_function_code.set("1");
    Num<10> zero;
    routine(kDateTimeCheck, f().routine_function_code, date, zero, result());
}

// The arrival date not before the cost closing, checked by the field and
// again by the header save (whatever changed the date since): a refusal
// names the closing and the date. A cost record without a closing date
// (blank or zeros) has no closing to fall before: compared as a date it
// would refuse every arrival.
bool MTLP0006::arrival_after_closing() {
    if (f().cost_date.view().find_first_not_of("0 ") == std::string_view::npos) return true;
    Num<5> answer;
    call(kDateRange, f().cost_date, n().nrm_arrival_date, answer);
    // Only a date before the closing is refused here: a date that is no
    // calendar date is its field's check to refuse.
    if (!result_is(answer, messages::kFinalDateBeforeInitial)) return true;
    set_result(messages::kDateBeforeCostClosing, "PERÍODO DE CUSTOS FECHADO EM " +
                                                     pgms::slashed_dmy(f().cost_date.view()) + ": CHEGADA " +
                                                     pgms::slashed_dmy(n().nrm_arrival_date.view()));
    return false;
}

// "DATA-EMI-NRM": the issue date, and the key's year and month.
void MTLP0006::issue_date() {
    if (ok()) call(kDateCheck, n().nrm_issue_date, result());
    if (ok()) date_time_check(n().nrm_issue_date);
    key_issue_changed();
}

// "DATA-CHE-NRM": the arrival date, not before the issue nor the cost
// closing.
void MTLP0006::arrival_date() {
    if (ok()) call(kDateCheck, n().nrm_arrival_date, result());
    if (ok()) {
        call(kDateRange, n().nrm_issue_date, n().nrm_arrival_date, result());
        if (!ok()) set_result(messages::kEntryBeforeIssueDate);
    }
    if (ok()) arrival_after_closing();
    if (ok()) date_time_check(n().nrm_arrival_date);
    if (!is_loaded()) return;
    if (ok()) {
        Text<1> five("5");
        Text<15> work;
        Num<8, 3> qty;
        routine(kInspectionCheck, five, f().line.item_code, work, n().nrm_number, n().line_number, n().supplier_type,
                n().supplier_code, n().supplier_invoice_number, qty, n().nrm_arrival_date, result());
    }
    if (ok()) inspection_read('8');
    if (ok()) inspection_read('9');
    if (ok() && checks_line_ledger()) {
        Text<1> five("5");
        Text<1> flag;
        Num<10> invoice, w10;
        Num<2> w2;
        Text<15> w15;
        SNum<8, 3> signed_qty;
        Num<8, 3> qty;
        Num<10, 2> amount;
        Num<5> w5;
        routine(kLineLedger, five, n().nrm_number, n().line_number, flag, invoice, w2, f().line.item_code, w10, w15,
                signed_qty, qty, amount, n().nrm_arrival_date, w5, result());
    }
}

// "HORA-CHE-NRM": the six digits shown, then "0000".
void MTLP0006::arrival_time() {
    put_digits(n().nrm_arrival_time, std::string(f().arrival_time.view()) + "0000", DigitsCheck::as_given);
    if (ok()) call(kTimeCheck, n().nrm_arrival_time, result());
}

// The inspection-report read: CHK00036 with a function code, filling
// INSPECTION-NUMBER and the three quantities; the caller judges the
// result.
void MTLP0006::inspection_read(char function) {
    f().routine_function_code.data()[0] = function;
    InspectionReportFields fields;
    InspectionReportCall c = fields.call(f().routine_function_code, result(), routine_tail());
    c.report = f().line.inspection_number;
    c.note = n().nrm_number;
    c.line = n().line_number;
    c.arrival_date = n().nrm_arrival_date;
    c.quantities = {f().line.inspection_qty[0], f().line.inspection_qty[1], f().line.inspection_qty[2]};
    call_inspection_report(c);
}

// The inspection-report lock: "CGQARCRC" with the report's number.
void MTLP0006::inspection_lock() {
    Text<1> one("1"), m("M");
    Text<8> id(kMtlp0006Spec.program_id), table("CGQARCRC");
    Text<80> key(f().line.inspection_number.view());
    routine(kLock, one, m, area_->user_id, id, table, key, result());
    if (!ok()) set_result(messages::kInspectionInUse);
}

}  // namespace erp::mtl::mtlp0006_local
