// MTLP0010, the receiving screen of imported invoices: the save chain (the
// header, references, lines, instalments, apportionment, e-mails, payables
// and "FINALIZA" in one transaction), the move of the imported file and the
// loops that bring each row to the edit area in turn.
#include "pgms/MTL/MTLP0010_screen.hpp"

#include "messages/0300.hpp"
#include "messages/0800.hpp"
#include "messages/1100.hpp"
#include "messages/1500.hpp"
#include "messages/2100.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/receiving_note_calls.hpp"

namespace erp::mtl::mtlp0010_local {

// ---------------------------------------------------------------- save chain
// Whether the last writer kept the note whole: it answered 0, left no
// message, and the database refused nothing.
bool MTLP0010::stands(int rc) {
    return rc == 0 && ok() && db::tx_state(context().conn) == db::TxState::Active;
}

// The chain ends unsaved: everything rolled back, the file back in
// "ESPERA" and the fields the chain changed as they were, so the invoice
// stays loaded as before the save.
void MTLP0010::roll_back_chain() {
    if (chain_.open()) chain_.rollback();
    undo_move();
    if (!before_save_) return;
    const BeforeSave& k = *before_save_;
    b_.note_number = k.note_number;
    b_.attachment = k.attachment;
    b_.entry_date = k.entry_date;
    b_.entry_time = k.entry_time;
    b_.line_counter = k.line_counter;
    b_.mode = k.mode;
    for (std::size_t i = 0; i < kInterfaceLines; ++i) b_.lines[i].zeros_3 = k.returned[i];
    before_save_.reset();
}

// The chain fails: rolled back, its loops ended and the message shown
// (the writer's, else "Registro não cadastrado"), with the words given
// when the cause is known.
void MTLP0010::abandon(int message, std::string_view words) {
    if (message == 0 && !ok()) message = std::atoi(std::string(b_.result.view()).c_str());
    roll_back_chain();
    file_warning_ = false;
    b_.line_end.set("S");
    b_.instalment_end.set("S");
    if (!words.empty())
        set_result(message != 0 ? message : messages::kRecordNotFound, invoice_words() + " " + std::string(words));
    else set_result(message != 0 ? message : messages::kRecordNotFound);
}

// The invoice on screen in messages (UTF-8): "NF NFE 001 0000000123".
std::string MTLP0010::invoice_words() {
    return "NF " + latin1_to_utf8(b_.invoice_type.trimmed()) + " " + latin1_to_utf8(b_.series.trimmed()) + " " +
           latin1_to_utf8(b_.invoice_number.trimmed());
}

// A save refused without words of its own names the invoice.
std::string MTLP0010::refusal_subject(char letter) {
    if (letter != 'P') return {};
    return invoice_words() + " NÃO RECEBIDA";
}

bool MTLP0010::check(int rc) {
    if (stands(rc)) return true;
    abandon(ok() ? messages::kRecordNotFound : 0);
    return false;
}

// "WIN-MTLP0010": the header, its origin file and observations, and the
// note's lock. Begins the chain.
void MTLP0010::save_header() {
    b_.markers.clear();
    roll_back_chain();
    if (!ok() || !current_invoice()) return;
    before_save_ = std::make_unique<BeforeSave>();
    before_save_->note_number = b_.note_number;
    before_save_->attachment = b_.attachment;
    before_save_->entry_date = b_.entry_date;
    before_save_->entry_time = b_.entry_time;
    before_save_->line_counter = b_.line_counter;
    before_save_->mode = b_.mode;
    for (std::size_t i = 0; i < kInterfaceLines; ++i) before_save_->returned[i] = b_.lines[i].zeros_3;
    file_moved_ = file_warning_ = false;
    if (!chain_.begin(context())) {
        before_save_.reset();
        return set_result(messages::kRecordNotFound,
                          invoice_words() + " NÃO RECEBIDA: SEM CONEXÃO COM O BANCO DE DADOS");
    }
    routine(kDateTime, now_);
    put_digits(b_.entry_date, day_first(now_.date.view()), DigitsCheck::as_given);
    put_digits(b_.entry_time, now_.time.view(), DigitsCheck::as_given);
    std::memcpy(b_.line_counter.data(), b_.line_count.data() + 1, 3);
    b_.note_number.clear();
    std::vector<ArgView> a = {arg(b_.note_number), arg(area_->user_id), arg(b_.note_date), arg(b_.entry_date),
                              arg(b_.entry_time), arg(b_.supplier_type), arg(b_.supplier_code),
                              arg(b_.invoice_type), arg(b_.series), arg(b_.invoice_number), arg(b_.issue_date),
                              arg(b_.nature), arg(b_.delivery_condition), arg(b_.access_key), arg(b_.protocol)};
    for (auto& w : b_.withheld) a.push_back(arg(w.base));
    for (auto& w : b_.withheld) a.push_back(arg(w.value));
    for (auto& e : b_.expenses) a.push_back(arg(e));
    a.push_back(arg(b_.freight));
    a.push_back(arg(b_.insurance));
    for (auto& w : b_.withheld) a.push_back(arg(w.rate));
    a.push_back(arg(b_.line_counter));
    a.push_back(arg(b_.goods_total));
    a.push_back(arg(b_.invoice_total));
    for (ArgView v : {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
        a.push_back(v);
    const int rc = Registry::instance().call(kHeaderWriter, Args(a.data(), a.size()));
    if (!check(rc)) return;
    if (zero(b_.note_number.view()))
        return abandon(messages::kRecordNotFound, "NÃO RECEBIDA: A SÉRIE DAS NOTAS DE RECEBIMENTO NÃO DEU NÚMERO");
    if (!blank(b_.attachment.view()) && !origin_file()) return;
    if (!blank(complementary_info_.view()) &&
        !observation(Text<3>("000"), complementary_info_.view()))
        return;
    if (!blank(fiscal_info_.view()) && !observation(Text<3>("ZZZ"), fiscal_info_.view())) return;
    Text<1> one("1"), m("M");
    Text<8> table("ADMANRMC");
    Text<80> key(b_.note_number.view());
    routine(kLock, one, m, area_->user_id, program_id_, table, key, result());
    if (!ok()) abandon(0);
}

bool MTLP0010::observation(Text<3> kind, std::string_view text) {
    Text<5445> lines(text);
    return check(writer(kObservationWriter, b_.note_number, kind, lines));
}

// The imported file into the month folder beside its "ESPERA" folder;
// a move that cannot be made leaves it where it is, the attachment
// names that place and the save goes on with a warning.
bool MTLP0010::origin_file() {
    const std::string stored(b_.attachment.trimmed());
    MonthFolderMove move = month_folder_move(stored, b_.note_date.view(), stored_path_base(stored));
    bool moved = false;
    if (!move.target.empty() && !zero(b_.note_date.view()) && move.target.size() <= b_.attachment.size() &&
        move.at_target.size() <= 256 && !files::link_on_the_way(move.native_source) &&
        !files::link_on_the_way(move.native_folder)) {
        Text<1> two("2"), three("3");
        Text<256> folder(move.at_folder), none, from(move.at_source), to(move.at_target);
        Num<5> rc;
        call(kFilePath, two, folder, none, rc, area_->database_type, env_, conn_);
        if (!files::link_on_the_way(move.native_target)) {
            rc.clear();
            call(kFilePath, three, from, to, rc, area_->database_type, env_, conn_);
            moved = zero(rc.view());
        }
    }
    if (moved) {
        moved_ = move;
        file_moved_ = true;
        b_.attachment.set(move.target);
    } else {
        file_warning_ = true;
    }
    Text<55> description("ARQUIVO ORIGEM DA NRM");
    return check(writer(kAttachmentWriter, b_.note_number, b_.attachment, description));
}

void MTLP0010::undo_move() {
    if (!file_moved_) return;
    file_moved_ = false;
    Text<1> three("3");
    Text<256> from(moved_.at_target), to(moved_.at_source);
    Num<5> rc;
    call(kFilePath, three, from, to, rc, area_->database_type, env_, conn_);
}

// "WIN2-MTLP0010": the referenced note in the reference edit area.
void MTLP0010::save_reference() {
    b_.markers.clear();
    if (!chain_step()) return;
    if (blank(b_.reference.kind.view()) || zero(b_.reference.note_number.view())) return;
    check(writer(kReferenceWriter, b_.note_number, b_.reference.kind, b_.reference.note_number));
}

// "WIN3-MTLP0010": the line in the edit area, with its observation.
void MTLP0010::save_line() {
    b_.markers.clear();
    if (!chain_step()) return;
    InterfaceLine* row = current_line_row();
    if (!row) return;
    LineEdit& e = b_.line;
    e.returned_number.clear();
    Text<2> code103 = record103_.code_41;
    Text<1> flag97 = record97_.second_check;
    std::vector<ArgView> a = {arg(b_.note_number), arg(b_.supplier_type), arg(b_.supplier_code),
                              arg(b_.invoice_number), arg(b_.issue_date), arg(b_.entry_date),
                              arg(b_.entry_time), arg(e.sequence), arg(e.kind), arg(e.order_type),
                              arg(e.order_number), arg(e.order_line), arg(e.order_instalment), arg(e.cfop)};
    for (const std::size_t k :
         {row_flag(rule::kWriterFlag7), row_flag(rule::kWriterFlag6), row_flag(rule::kReturn),
          row_flag(rule::kStBaseNoIpi), row_flag(rule::kWriterFlag8), row_flag(rule::kWriterFlag39),
          row_flag(rule::kWriterFlag44), row_flag(rule::kWriterFlag25), row_flag(rule::kWriterFlag34),
          row_flag(rule::kWriterFlag16)})
        a.push_back(arg(e.flags[k]));
    for (ArgView v : {arg(e.origin), arg(e.icms_situation), arg(e.csosn), arg(e.cest), arg(e.ex_tipi), arg(e.ncm),
                      arg(e.cst_ipi), arg(e.cst_pis), arg(e.cst_cofins), arg(e.application), arg(e.description),
                      arg(e.item), arg(e.code2), arg(e.quantity), arg(e.gross_quantity), arg(e.factor),
                      arg(e.item_value), arg(e.quantity2), arg(e.item_quantity)})
        a.push_back(v);
    for (int t = 0; t < 6; ++t) a.push_back(arg(e.taxes[t]));
    for (int t = 7; t < 13; ++t) a.push_back(arg(e.taxes[t]));
    // Rates PIS, COFINS, substitution, ICMS, IPI, ISS.
    for (int t : {0, 1, 2, 5, 3, 4}) a.push_back(arg(e.rates[t]));
    // The line's own freight, insurance, other expenses and discount, as
    // the invoice gives them.
    for (ArgView v : {arg(e.quote_date), arg(e.returned_number), arg(e.check_flag), arg(code103),
                      arg(area_->user_id), arg(b_.type_group), arg(flag97), arg(company_state_), arg(result()),
                      arg(row->freight), arg(row->insurance), arg(row->other), arg(e.taxes[13]),
                      arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
        a.push_back(v);
    const int rc = Registry::instance().call(kLineWriter, Args(a.data(), a.size()));
    if (!check(rc)) return;
    row->zeros_3 = e.returned_number;
    if (!blank(e.additional_info.view())) {
        Text<3> kind(e.sequence.view());
        observation(kind, e.additional_info.view());
    }
}

// "WIN5-MTLP0010": the instalment in the edit area.
void MTLP0010::save_instalment() {
    b_.markers.clear();
    if (!chain_step() || !current_instalment()) return;
    InstalmentRow& r = *current_instalment();
    check(writer(kInstalmentWriter, b_.note_number, b_.billing.due_date, b_.billing.document,
                 b_.billing.currency, b_.billing.value, b_.billing.text48, r.bill_number, r.invoice_bill));
}

// "RATEIO-VALOR": the note's values over its lines (CHK00067 "5" and
// "7"); either failing fails the note.
void MTLP0010::apportion() {
    if (!chain_step()) return;
    for (char function : {'5', '7'}) {
        if (!check(note_lines(function))) return;
    }
}

int MTLP0010::note_lines(char function) {
    Text<1> fn(std::string_view(&function, 1));
    // The line's description, unit, rates and proposals go in blank.
    Text<55> description;
    Text<1> work_19;
    Text<4> unit, proposed_cfop;
    Text<2> p_ipi, p_pis, p_cofins;
    Text<15> p_application;
    Text<11> account;
    note_line(fn, {.description = description,
                   .work_19 = work_19,
                   .unit = unit,
                   .fiscal_code = proposed_cfop,
                   .ipi_situation = p_ipi,
                   .pis_situation = p_pis,
                   .cofins_situation = p_cofins,
                   .application = p_application,
                   .account = account});
    return 0;
}

// CHK00067 on the line in edit with the note's header; `own` binds what
// the caller gives and reads, the routine's work fields go in blank.
void MTLP0010::note_line(Text<1>& function, const NoteLineOwn& own) {
    LineEdit& e = b_.line;
    Text<1> flag78 = record97_.flag_78;
    Num<8, 3> work_quantity;
    Num<8> work_date;
    Num<2, 2> ipi_rate, icms_rate;
    Text<10> work_33;
    pgms::call_note_line({
        .function = function,
        .note = b_.note_number,
        .partner_type = b_.supplier_type,
        .partner = b_.supplier_code,
        .cnpj = b_.supplier_cnpj,
        .cpf = b_.supplier_cpf,
        .person_type = b_.tax_id_kind,
        .entry_date = b_.entry_date,
        .issue_date = b_.issue_date,
        .document_code = b_.type_group,
        .line_number = e.sequence,
        .line_type = e.kind,
        .order_type = e.order_type,
        .order_number = e.order_number,
        .order_line = e.order_line,
        .instalment = e.order_instalment,
        .item = e.item,
        .description = own.description,
        .work_19 = own.work_19,
        .unit = own.unit,
        .quantity = e.quantity,
        .work_quantity = work_quantity,
        .work_date = work_date,
        .ipi_rate = ipi_rate,
        .icms_rate = icms_rate,
        .fiscal_code = own.fiscal_code,
        .ipi_situation = own.ipi_situation,
        .pis_situation = own.pis_situation,
        .cofins_situation = own.cofins_situation,
        .application = own.application,
        .account = own.account,
        .work_32 = flag78,
        .work_33 = work_33,
        .user = area_->user_id,
        .result = result(),
        .tail = routine_tail(),
    });
}

// "ENVIA-EMAIL": the reader queues the e-mails about the note.
void MTLP0010::send_mail() {
    if (!chain_step()) return;
    read("ENVIA-EMAIL");
    check(0);
}

// "CONTAS-PAGAR": the payables of the new note.
void MTLP0010::payables() {
    if (!chain_step()) return;
    b_.mode.set("I");
    check(writer(kPayables, b_.invoice_type, b_.series, b_.invoice_number, b_.note_number, b_.supplier_type,
                 b_.supplier_code, b_.mode, area_->user_id, result()));
}

// "FINALIZA": the invoice leaves the interface, the note is committed,
// the invoice's lock goes and it leaves the list.
void MTLP0010::finish() {
    b_.markers.clear();
    if (!chain_step()) return;
    for (char op : {'1', '2', '3', '4', '5', '6'}) {
        Text<1> operation(std::string_view(&op, 1));
        if (!check(writer(kInterfaceRemover, operation, b_.interface_date, b_.interface_time,
                          b_.interface_sequence)))
            return;
    }
    if (!chain_.commit())
        return abandon(messages::kRecordNotFound, "NÃO RECEBIDA: O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
    // What was saved, with the number the series handed out.
    const std::string saved = frame::saved_words(
        "NOTA DE RECEBIMENTO " + std::string(b_.note_number.view()) + " DA " + invoice_words(), 'I', "A");
    before_save_.reset();
    file_moved_ = false;
    release_interface();
    drop_current_invoice();
    say(saved);
    if (file_warning_) set_result(messages::kFileNotMoved);
    file_warning_ = false;
}

// CRITICA-NRMI: the checks of the line in the edit area, which the save
// runs for every line in turn (and "Criticar" for the line shown). A
// refusal about one of the line's codes is the save's: the screen puts the
// cursor on that code in the lines window, on the refused line, which
// stays the current one. The fiscal code's own refusals (inactive, not
// for entries, wanting an order, without a corresponding code) are about
// the CFOP.
void MTLP0010::checked_line() {
    line_checks();
    if (ok()) return;
    for (const int about_cfop : {messages::kInactiveFiscalCode, messages::kFiscalCodeNotForEntries,
                                 messages::kFiscalCodeNeedsOrder, messages::kCorrespondingFiscalCodeNotFound})
        if (result_is(result(), about_cfop)) refusal_about(b_.line.cfop.view());
    refusal_of_save();
}

// ---------------------------------------------------------------- save loops
// PROXIMA-NRMI: the next line in use after CURRENT-LINE into the edit
// area; "S" in the line loop's end flag when there is none.
void MTLP0010::next_line() {
    std::size_t n = row_number(b_.current_line.view(), kInterfaceLines);
    b_.line_end.set("S");
    if (!ok()) return;
    for (std::size_t i = n; i < lines_in_table(); ++i) {
        if (row_in_use(b_.lines[i])) {
            put_row(b_.current_line, i + 1);
            line_to_edit();
            b_.line_end.set("N");
            return;
        }
    }
}

// PROXIMA-NRFA: the next instalment in use into the edit area.
void MTLP0010::next_instalment() {
    std::size_t n = row_number(b_.current_instalment.view(), kInstalmentRows);
    b_.instalment_end.set("S");
    if (!ok()) return;
    for (std::size_t i = n; i < kInstalmentRows; ++i) {
        if (row_in_use(b_.instalments[i])) {
            put_row(b_.current_instalment, i + 1);
            instalment_to_edit();
            b_.instalment_end.set("N");
            return;
        }
    }
}

// PROXIMA-REF: the next resolved reference into the edit area.
void MTLP0010::next_reference() {
    std::size_t n = row_number(b_.reference.current.view(), kReferencedKeys);
    b_.line_end.set("S");
    if (!ok()) return;
    for (std::size_t i = n; i < references_in_table(); ++i) {
        if (row_in_use(b_.references[i])) {
            put_row(b_.reference.current, i + 1);
            reference_to_edit();
            b_.line_end.set("N");
            return;
        }
    }
}

}  // namespace erp::mtl::mtlp0010_local
