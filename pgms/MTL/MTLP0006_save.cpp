// MTLP0006, the receiving-note screen: the saves. Each runs in the save
// bracket: a writer or routine that fails inside it rolls the whole save
// back and the screen shows the writer's message, or "Registro n縊
// cadastrado" when the writer left none. Saves write only for the note
// this screen holds: the number "NUMERO-NRM" loaded without a refusal, or
// the new note CHK00202 accepted (inserted once).
#include "messages/record_not_found.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"

namespace erp::mtl::mtlp0006_local {

namespace {
// CHK00091 "L": the line's freight, answered in the place of the key.
struct LineFreightAnswer {
    Num<10, 2> amount;
    Text<32> kept_13;
};
static_assert(sizeof(LineFreightAnswer) == 44);
}  // namespace

// Whether a save may write for the note on screen: the note this
// screen holds (a new one only once). Else the load's refusal.
bool MTLP0006::holds_note(bool insert) {
    const bool same = held_.number == n().nrm_number.view();
    const bool stored = held_.kind == Held::Kind::Loaded || held_.kind == Held::Kind::Inserted;
    if (insert ? held_.kind == Held::Kind::New : (stored && same)) return true;
    set_result(held_.refusal != 0 ? held_.refusal : messages::kRecordNotFound);
    return false;
}

// The save bracket: the body's writers in one transaction, rolled back
// when one fails; a rolled-back save shows the writer's message, or
// that nothing was stored.
void MTLP0006::save(const std::function<int()>& body) {
    const bool stored = db::run_save(context(), body);
    if (!stored && ok())
        set_result(messages::kRecordNotFound, note_words() + " Nﾃグ GRAVADA: O BANCO DE DADOS RECUSOU A GRAVAﾃ�ﾃグ");
}

// A save refused without words of its own names the note.
std::string MTLP0006::refusal_subject(char letter) {
    if (letter != 'P') return {};
    return note_words() + (delete_asked() ? " Nﾃグ EXCLUﾃ好A" : " Nﾃグ GRAVADA");
}

// "WIN-MTLP0006": the header insert, update or delete.
void MTLP0006::header_save() {
    f().header_markers.clear();
    const char mode = b_.head.mode.data()[0];
    // The supplier is checked again: a code refused when typed is never
    // written.
    if ((mode == 'I' || mode == 'A') && !supplier_registered(true)) return;
    if (mode == 'I')
        insert_header();
    else if (mode == 'A')
        update_header();
    else if (mode == 'E')
        delete_header();
    else
        save([] { return 0; });
}

// A new note: its header inserted, locked and its charges spread, once.
void MTLP0006::insert_header() {
    if (!holds_note(true) || !arrival_after_closing()) return;
    f().key_supplier_type.set(n().supplier_type.view());
    f().key_supplier_code = n().supplier_code;
    f().key_invoice_type.set(n().supplier_invoice_type.view());
    f().key_series.set(n().supplier_invoice_series.view());
    f().key_invoice_number.set(n().supplier_invoice_number.view());
    assemble_key();
    save([&] {
        const int rc = writer(kHeaderInsert, n().nrm_number, area_->user_id, n().nrm_entry_date,
                              n().nrm_arrival_date, n().nrm_arrival_time, n().supplier_type,
                              n().supplier_code, n().supplier_invoice_type, n().supplier_invoice_series,
                              n().supplier_invoice_number, n().nrm_issue_date, n().operation_nature,
                              n().freight_terms, n().nfe_access_key, n().nrm_base_irrf, n().nrm_base_inss,
                              n().nrm_base_csll, n().nrm_base_issrf, n().nrm_base_pisrf, n().nrm_base_cofrf,
                              n().nrm_value_irrf, n().nrm_value_inss, n().nrm_value_csll,
                              n().nrm_value_issrf, n().nrm_value_pisrf, n().nrm_value_cofrf,
                              n().nrm_value_desp1, n().nrm_value_desp2, n().nrm_value_desp3,
                              n().nrm_value_freight, n().nrm_value_insurance, n().nrm_rate_irrf,
                              n().nrm_rate_inss, n().nrm_rate_csll, n().nrm_rate_issrf, n().nrm_rate_pisrf,
                              n().nrm_rate_cofrf);
        if (rc != 0) return rc;
        Text<1> one("1"), m("M");
        Text<8> id(kMtlp0006Spec.program_id), table("ADMANRMC");
        Text<80> key(n().nrm_number.view());
        routine(kLock, one, m, area_->user_id, id, table, key, result());
        if (!ok()) return 1;
        return note_charges();
    });
    if (ok()) {
        held_.kind = Held::Kind::Inserted;
        held_.number = std::string(n().nrm_number.view());
        say(frame::saved_words(note_words(), 'I', "A"));  // with the number the series handed out
    }
}

// The note held: its header written again with its charges.
void MTLP0006::update_header() {
    if (!holds_note(false) || !arrival_after_closing()) return;
    assemble_key();
    save([&] {
        const int rc = writer(kHeaderUpdate, n().nrm_number, n().nrm_arrival_date, n().nrm_arrival_time,
                      n().supplier_type, n().supplier_code, n().supplier_invoice_type,
                      n().supplier_invoice_series, n().supplier_invoice_number, n().nrm_issue_date,
                      n().operation_nature, n().freight_terms, n().nfe_access_key, n().nrm_base_irrf,
                      n().nrm_rate_irrf, n().nrm_value_irrf, n().nrm_base_inss, n().nrm_rate_inss,
                      n().nrm_value_inss, n().nrm_base_csll, n().nrm_rate_csll, n().nrm_value_csll,
                      n().nrm_base_issrf, n().nrm_rate_issrf, n().nrm_value_issrf, n().nrm_base_pisrf,
                      n().nrm_rate_pisrf, n().nrm_value_pisrf, n().nrm_base_cofrf, n().nrm_rate_cofrf,
                      n().nrm_value_cofrf, n().nrm_value_desp1, n().nrm_value_desp2, n().nrm_value_desp3,
                      n().nrm_value_freight, n().nrm_value_insurance, f().key_supplier_type,
                      f().key_supplier_code, f().key_invoice_number);
        return rc != 0 ? rc : note_charges();
    });
    if (ok()) {
        refresh_totals();
        say(frame::saved_words(note_words(), 'A', "A"));
    }
}

// The note held, once the user confirms: its header and lines deleted.
void MTLP0006::delete_header() {
    if (!holds_note(false)) return;
    // Asked once; declined, the note stays loaded and locked.
    if (!confirm_delete(frame::unconfirmed_words(note_words(), "A"))) {
        b_.head.mode.set("A");
        return;
    }
    const std::string deleted = frame::saved_words(note_words(), 'E', "A");
    save([&] {
        Text<1> one("1");
        int rc = writer(kHeaderDelete, one, n().nrm_number, f().key_supplier_type, f().key_supplier_code,
                        f().key_invoice_number);
        if (rc != 0) return rc;
        if (n().without_line_rows()) return 0;
        wait_indicator(true);
        for (std::size_t row = 1; row <= kLineRows && rc == 0; ++row) {
            LineEntry& e = n().line(row);
            if (!e.note_line()) continue;
            n().line_number = e.row_line_number;
            n().po_type = e.row_po_type;
            n().po_number = e.row_po_number;
            n().po_line = e.row_po_line;
            n().po_instalment = e.row_po_instalment;
            Text<1> kind = e.row_line_type;
            Num<8, 3> received = e.row_qty_received;
            Num<8, 7> factor = e.row_conversion_factor;
            Text<1> op("1");
            rc = writer(kNoteLineDelete, op, n().nrm_number, n().line_number, kind, n().po_type,
                        n().po_number, n().po_line, n().po_instalment, received, factor);
        }
        wait_indicator(false);
        return rc;
    });
    if (ok()) {
        held_ = Held{};
        clear_to_start();  // nothing of the deleted note stays on screen
        say(deleted);
    }
}

// A routine's save: the routine's own RESULT-CODE is the step's answer.
void MTLP0006::routine_save(const std::function<void()>& body) {
    save([&] {
        body();
        return ok() ? 0 : 1;
    });
}

// "CONTAS-PAGAR": the note's payables.
void MTLP0006::payables() {
    if (!holds_note(false)) return;
    wait_indicator(true);
    routine_save([&] {
        routine(kPayables, f().key_invoice_type, f().key_series, f().key_invoice_number, n().nrm_number,
                f().key_supplier_type, f().key_supplier_code, b_.head.mode, area_->user_id, result());
    });
    wait_indicator(false);
}

// "RATEIO-VALOR": the value apportionment, for a new or loaded note.
void MTLP0006::value_apportionment() {
    if (!is_new() && !is_loaded()) return;
    if (!holds_note(false)) return;
    wait_indicator(true);
    routine_save([&] { note_lines_check('7'); });
    wait_indicator(false);
}

// "WIN7-MTLP0006": the observation lines of the current line.
void MTLP0006::line_observations() {
    if (!holds_note(false)) return;
    save([&] { return observation_writers(); });
}

// The observation lines of the current line: the stored ones deleted,
// the text inserted unless all blank.
int MTLP0006::observation_writers() {
    Text<1> two("2");
    Num<2> none;
    int rc = writer(kObservationDelete, two, n().nrm_number, n().line_number, none);
    if (rc == 0 && !n().line_observation_table.trimmed().empty())
        rc = writer(kObservationInsert, n().nrm_number, n().line_number, n().line_observation_table);
    return rc;
}

void MTLP0006::freight(Text<1>& function, Text<11>& document, Text<44>& key) {
    Text<4> fiscal = settings().fiscal_code;
    routine(kFreight, function, n().nrm_number, document, f().carrier_type, f().carrier_code,
            n().supplier_invoice_type, n().supplier_invoice_series, n().supplier_invoice_number, f().freight_date,
            fiscal, f().line.icms_origin, f().item_st_code, f().line.pis_situation, f().line.cofins_situation, key,
            area_->user_id, result());
}

// The note's freight spread over its lines and its total with its
// charges, in the header save's transaction: CHK00091 "T".
int MTLP0006::note_charges() {
    Text<1> totals("T");
    freight(totals);
    return ok() ? 0 : 1;
}

// The freight line `number` carries, into the line window: CHK00091 "L"
// (the line number in, the amount back in the key's place).
void MTLP0006::line_freight_read(const Num<3>& number) {
    Text<1> function("L");
    Text<11> line(number.view());
    Text<44> answer;
    freight(function, line, answer);
    if (ok()) put_digits(ln().freight, as_record<LineFreightAnswer>(answer).amount.view(), DigitsCheck::as_given);
}

// The note's totals on screen after a save changed them (the reader's
// "DIFERENCAS"); the event and the save's answer stay.
void MTLP0006::refresh_totals() {
    const Text<18> event = b_.head.event;
    read("DIFERENCAS");
    b_.head.event = event;
}

// "RATEIO-FRETE": once a line was written, for a loaded note.
void MTLP0006::freight_apportionment() {
    if (!is_loaded() || !f().with_lines_written()) return;
    if (!holds_note(false)) return;
    wait_indicator(true);
    Text<1> two("2");
    routine_save([&] { freight(two); });
    wait_indicator(false);
    if (ok()) {
        refresh_totals();
        if (ok() && loaded_line()) line_freight_read(n().line_number);
    }
}

// "CONTAS-PAGAR-FRT": the freight payables, when the unit asks for them.
void MTLP0006::freight_payables() {
    if (!is_loaded() || !f().with_lines_written() || !checks_duplicates()) return;
    if (!holds_note(false)) return;
    wait_indicator(true);
    routine_save([&] { freight(b_.head.mode); });
    wait_indicator(false);
}

}  // namespace erp::mtl::mtlp0006_local
