// MTLP0010, the receiving screen of imported invoices: the instalments of
// the invoice, moved to the edit area and back and checked there.
#include "pgms/MTL/MTLP0010_screen.hpp"

#include <string>

#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/1300.hpp"
#include "pgms/common/date_text.hpp"

namespace erp::mtl::mtlp0010_local {

// ---------------------------------------------------------------- instalments
// AVISO-DUPL: a due date already past is kept as the invoice gives it;
// the clerk is told (message 106 in the message line, naming the first
// such instalment and its due date) and nothing is refused.
void MTLP0010::past_due_warning() {
    if (!ok()) return;
    routine(kDateTime, now_);
    Num<8> today;
    put_digits(today, day_first(now_.date.view()), DigitsCheck::as_given);
    for (std::size_t i = 0; i < kInstalmentRows; ++i) {
        InstalmentRow& r = b_.instalments[i];
        if (!row_in_use(r)) continue;
        call(kDateRange, today, r.due_date, result());
        if (!ok()) return set_result(messages::kDateBeforeToday, past_due_words(i + 1, r.due_date.view()));
    }
}

// "DUPLICATA 002: Vencimento 20/12/2021 menor que a Data de hoje".
std::string MTLP0010::past_due_words(std::size_t row, std::string_view due) {
    std::string date(due);
    if (date.size() == 8) date = pgms::slashed_dmy(date);
    return row_words("DUPLICATA", row) + ": Vencimento " + date + " menor que a Data de hoje";
}

// VERIFICA-NRFA, before the save: no instalment marked with errors, and
// every instalment's document type registered; the first that is not
// becomes the current instalment, named in the message.
void MTLP0010::instalment_with_errors() {
    if (!ok()) return;
    for (std::size_t i = 0; i < kInstalmentRows; ++i) {
        if (has_errors(b_.instalments[i])) {
            name_row("DUPLICATA", i + 1, messages::kInstalmentHasErrors);
            return instalment_refused(i + 1, false);
        }
    }
    for (std::size_t i = 0; i < kInstalmentRows; ++i) {
        if (!row_in_use(b_.instalments[i])) continue;
        document_registered(b_.instalments[i].document);
        if (!ok()) return instalment_refused(i + 1, true);
    }
}

// An instalment the save refuses: it becomes the current one and is shown
// in the edit area, and the refusal is the save's, about its document when
// the document was refused, else about its due date (an instalment marked
// with errors is taken again by "Alterar"); the screen opens the
// instalments window on it with the cursor there.
void MTLP0010::instalment_refused(std::size_t row, bool document) {
    put_row(b_.current_instalment, row);
    instalment_to_edit();
    refusal_about(document ? b_.billing.document.view() : b_.billing.due_date.view());
    refusal_of_save();
}

// "DOCUMENTO-NRFA": the document type typed for the instalment is one of
// the register.
void MTLP0010::document_check() {
    if (ok()) document_registered(b_.billing.document);
}

// CHK00186 "1": an instalment's document type ("DOCUMENTO ZZ NÃO
// CADASTRADO").
void MTLP0010::document_registered(const Text<5>& document) {
    Text<1> one("1");
    Text<5> code = document;
    Text<80> description;
    Text<20> t20;
    routine(kDocument, one, code, description, t20, result());
    name_missing("DOCUMENTO", document.view(), false);
}

// The current instalment into the edit area, which records which one it
// holds: "TELA-NRFA" as the window opens (F9: the first), a refused
// instalment, "Mostrar".
void MTLP0010::instalment_to_edit() {
    const InstalmentRow* r = current_instalment();
    if (!r) return;
    b_.billing.shown = b_.current_instalment;
    b_.billing.due_date = r->due_date;
    b_.billing.document = r->document;
    b_.billing.value = r->amount;
    b_.billing.text48.clear();
}

// DESEDITA-NRFA ("Mostrar"): the chosen instalment into the edit area. A
// due date, document or value typed there and not taken (F4) is asked
// about first; kept, the instalment it was typed on stays the current one.
void MTLP0010::instalment_chosen() {
    if (!current_instalment()) return;
    Billing& e = b_.billing;
    if (!typing_given_up({e.due_date.bytes(), e.document.bytes(), e.value.bytes()})) {
        if (row_number(e.shown.view(), kInstalmentRows)) b_.current_instalment = e.shown;
        return;
    }
    instalment_to_edit();
}

// The edit area's instalment: F4 takes what it holds into the instalment
// it was shown from, whichever row the list's cursor has moved to since.
void MTLP0010::back_to_shown_instalment() {
    if (row_number(b_.billing.shown.view(), kInstalmentRows)) b_.current_instalment = b_.billing.shown;
}

void MTLP0010::instalment_check() {
    back_to_shown_instalment();
    // The header checks set the working date; an instalment corrected
    // before them is compared with today's date, never with a zero date
    // (which would refuse every due date).
    if (ok() && zero(b_.work_date.view())) {
        routine(kDateTime, now_);
        put_digits(b_.work_date, day_first(now_.date.view()), DigitsCheck::as_given);
    }
    if (ok()) {
        call(kDateCheck, b_.billing.due_date, result());
        refusal_about(b_.billing.due_date.view());
    }
    // A due date already past is kept as the invoice gives it: the clerk
    // is told which instalment's due date it is, and the save goes on.
    if (ok()) {
        date_order(b_.work_date, b_.billing.due_date, messages::kDateBeforeToday);
        if (!ok()) {
            set_result(0);
            const std::size_t row = row_number(b_.current_instalment.view(), kInstalmentRows);
            message_box(past_due_words(row, b_.billing.due_date.view()));
        }
    }
    if (ok()) document_registered(b_.billing.document);
    if (ok() && zero(b_.billing.value.view())) {
        set_result(messages::kDocumentValueZero);
        refusal_about(b_.billing.value.view());
    }
    // "Alterar" takes the edit area into the instalment, the row's save:
    // the cursor goes to the field refused.
    refusal_of_save();
}

// DATA-DUP-NRM: a due date another instalment in use has is refused, with
// the cursor on the due date.
void MTLP0010::due_date_taken() {
    if (!ok()) return;
    call(kDateCheck, b_.billing.due_date, result());
    const std::size_t current = row_number(b_.current_instalment.view(), kInstalmentRows);
    for (std::size_t i = 0; ok() && i < kInstalmentRows; ++i) {
        const InstalmentRow& r = b_.instalments[i];
        if (i + 1 != current && row_in_use(r) && r.due_date.view() == b_.billing.due_date.view())
            set_result(messages::kDueDateExists);
    }
    refusal_about(b_.billing.due_date.view());
    refusal_of_save();
}

// EDITA-NRFA: the edit area into the row, kept there for the save.
void MTLP0010::edit_to_instalment() {
    InstalmentRow* r = current_instalment();
    if (!r) return;
    kept_for_save(b_.billing.due_date.bytes(), r->due_date.bytes());
    kept_for_save(b_.billing.document.bytes(), r->document.bytes());
    kept_for_save(b_.billing.value.bytes(), r->amount.bytes());
    r->due_date = b_.billing.due_date;
    r->document = b_.billing.document;
    r->amount = b_.billing.value;
}

void MTLP0010::instalment_corrected() {
    InstalmentRow* r = current_instalment();
    if (!r) return;
    kept_for_save(b_.billing.due_date.bytes(), r->due_date.bytes());
    kept_for_save(b_.billing.document.bytes(), r->document.bytes());
    kept_for_save(b_.billing.value.bytes(), r->amount.bytes());
    kept_for_save({}, r->status.bytes());
    r->due_date = b_.billing.due_date;
    r->document = b_.billing.document;
    r->status.clear();
}

}  // namespace erp::mtl::mtlp0010_local
