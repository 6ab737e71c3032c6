// MTLP0010: the receiving screen of imported invoices. The user names a
// supplier, picks one of its invoices from the receiving interface, loads
// it (header, referenced keys, lines, lots, instalments) through the reader
// MTLV0010, checks and corrects it, and saves it as a receiving note.
//
// The save is one chain of events (header, references, lines, instalments,
// apportionment, e-mails, payables, "FINALIZA") and one transaction: the
// header step begins it, "FINALIZA" commits it. Any failure on the way
// rolls the whole note back, puts the block back as it was before the save
// (the invoice stays loaded and in the interface) and shows the message;
// any event that is not part of the chain rolls an open chain back first.
// The imported file moves from its "ESPERA" folder to the month folder
// beside it inside the chain, and back when the chain rolls back.
#include "pgms/MTL/MTLP0010_screen.hpp"

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0800.hpp"
#include "messages/1100.hpp"
#include "messages/1300.hpp"
#include "messages/1500.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/MTL/MTLP0010.hpp"

#include <array>
#include <cstdio>
#include <cstring>

namespace erp::mtl::mtlp0010_local {
namespace mtlp0010_windows {
namespace {

// Where a piece of a window's key comes from.
enum class From : unsigned char { block, invoice_row, line_row, instalment_row, literal };

struct KeyPiece {
    From from = From::block;
    std::size_t offset = 0;   // block offset, or offset within the row
    std::size_t width = 0;    // 0: no piece
    std::size_t position = 0; // START-KEY-AREA position, from 1
    std::string_view literal{};
};

// One window starter: the event, the window, its START-MODE, the key
// pieces handed in and the key positions taken back into a block field.
struct Window {
    std::string_view event;
    std::string_view callee;
    char start_mode;
    std::array<KeyPiece, 3> in;
    std::size_t back_position = 0, back_width = 0, back_offset = 0;  // width 0: nothing back
};

#define AT(m) offsetof(B, m)
constexpr KeyPiece invoice_key{From::invoice_row, 0, 18, 1};
constexpr KeyPiece header_key{From::block, AT(interface_date), 18, 1};
constexpr KeyPiece lit(std::string_view text, std::size_t position) {
    return {From::literal, 0, text.size(), position, text};
}

constexpr Window kWindows[] = {
    {"WIN-LKPW0005", "LKPW0005", '3', {KeyPiece{From::block, AT(supplier_type), 32, 1}}, 1, 32, AT(supplier_type)},
    {"WIN-LKPW0122", "LKPW0122", '1', {invoice_key, lit("NF", 19), lit("000", 21)}},
    {"WIN-LKPW0023", "LKPW0023", '1', {invoice_key}},
    {"WIN-LKPW0123", "LKPW0123", '1', {invoice_key}},
    {"WIN-LKPW0162", "LKPW0162", ' ', {invoice_key}},
    {"WIN-LKPW0094", "LKPW0094", '1', {KeyPiece{From::block, AT(reference.note_number), 10, 1}}, 1, 10,
     AT(reference.note_number)},
    {"WIN-LKPW0100", "LKPW0100", '2', {KeyPiece{From::block, AT(reference.kind), 11, 1}}, 2, 10,
     AT(reference.note_number)},
    {"WIN-LKPW0081", "LKPW0081", '1', {KeyPiece{From::block, AT(invoice_type), 3, 1}}, 1, 3, AT(invoice_type)},
    {"WIN-LKPW0126", "LKPW0126", '1', {KeyPiece{From::block, AT(series), 3, 1}}, 1, 3, AT(series)},
    {"WIN-LKPW0105", "LKPW0105", '1', {KeyPiece{From::block, AT(nature), 8, 1}}, 1, 8, AT(nature)},
    {"WIN-LKPW0122RF", "LKPW0122", '1', {header_key, lit("RF", 19), lit("000", 21)}},
    {"WIN-LKPW0122LN", "LKPW0122", '1', {header_key, lit("LN", 19), KeyPiece{From::line_row, 0, 3, 21}}},
    {"WIN-LKPW0161", "LKPW0161", ' ', {header_key, KeyPiece{From::line_row, 0, 3, 19}}},
    {"WIN-LKPW0101", "LKPW0101", '2', {KeyPiece{From::block, AT(line.cfop), 4, 1}}, 1, 4, AT(line.cfop)},
    {"WIN-LKPW0017", "LKPW0017", '1', {KeyPiece{From::block, AT(line.ncm), 15, 1}}, 1, 15, AT(line.ncm)},
    {"WIN-LKPW0089", "LKPW0089", '1', {KeyPiece{From::block, AT(line.application), 15, 1}}, 1, 15,
     AT(line.application)},
    {"WIN-LKPW0138", "LKPW0138", '1', {KeyPiece{From::block, AT(billing.document), 5, 1}}, 1, 5,
     AT(billing.document)},
    {"WIN-LKPW0122DP", "LKPW0122", '1', {header_key, lit("DP", 19), KeyPiece{From::instalment_row, 0, 3, 21}}},
};
static_assert(std::size(kWindows) == 18);
#undef AT

}  // namespace
}  // namespace mtlp0010_windows

// ---------------------------------------------------------------- start
void MTLP0010::reset() {
    if (chain_.open()) chain_.rollback();
    before_save_.reset();
    file_moved_ = file_warning_ = false;
    b_ = B{};
    *work_ = ReaderWork{};
    company_type_.clear();
    company_code_.clear();
    company_name_.clear();
    company_cnpj_.clear();
    company_cpf_.clear();
    company_flag_.clear();
    company_text15_.clear();
    company_state_.clear();
    company_country_.clear();
    user_name_.clear();
    user_email_.clear();
    record97_.clear();
    record143_.clear();
    record142_.clear();
    record96_.clear();
    record121_.clear();
    record103_.clear();
    fiscal_info_.clear();
    complementary_info_.clear();
    price_match_.clear();
    authorised_only_.clear();
    own_currency_.clear();
    days_after_.clear();
    days_before_.clear();
    settings_.clear();
    settings_code_.clear();
    routine(kDateTime, now_);
}

void MTLP0010::start() {
    // The settings, or the first start's defaults; the spare switch
    // always starts at "0".
    if (read_settings()) {
        const Mtlp0010Settings& s = settings_record();
        b_.search_kind = s.search_kind;
        b_.settings_pos3 = s.partner_type;
        b_.reference_warning = s.reference_warning;
        b_.spare_switch = s.spare_switch;
        b_.cnpj_listing = s.cnpj_listing;
        b_.number_trimming = s.number_trimming;
        b_.item_lookup = s.item_lookup;
        b_.order_matching = s.order_matching;
    } else {
        b_.search_kind.set("G");
        b_.settings_pos3.set("F");
        for (auto* sw : {&b_.cnpj_listing, &b_.number_trimming, &b_.reference_warning, &b_.item_lookup,
                         &b_.order_matching, &b_.spare_switch})
            sw->set("0");
    }
    b_.spare_switch.set("0");
    if (ok()) {
        Text<1> l("L");
        routine(kCompany, l, company_type_, company_code_, company_name_, company_cnpj_, company_cpf_,
                company_flag_, company_text15_, company_state_, company_country_, result());
    }
    if (ok()) {
        Text<1> seven("7");
        call(kUser, seven, area_->user_id, user_name_, user_text20_, user_text8_, user_code_, user_email_,
             user_codes_[0], user_codes_[1], user_codes_[2], user_codes_[3], result(), area_->database_type,
             env_, conn_);
    }
    record(kRecord97, record97_);
    record(kRecord143, record143_);
    record(kRecord142, record142_);
    if (ok()) {
        Text<1> one("1");
        routine(kRecord96, one, record96_, result());
        put_digits(b_.cost_date, day_first(record96_.closing_date.view()), DigitsCheck::as_given);
    }
    record(kRecord121, record121_);
    record(kRecord103, record103_);
    // What the reader call carries from the records.
    price_match_ = record97_.price_check;
    authorised_only_ = record97_.order_read;
    own_currency_ = record96_.currency;
    if (all_digits(record121_.days_ahead.view()) && all_digits(record121_.days_behind.view())) {
        put_digits(days_after_, record121_.days_ahead.view(), DigitsCheck::as_given);
        put_digits(days_before_, record121_.days_behind.view(), DigitsCheck::as_given);
    }
    partner_types();
}

// The settings record at the end: the search kind, the partner type and
// the six switches; the other positions as read.
void MTLP0010::save_settings() {
    Mtlp0010Settings& s = settings_record();
    s.search_kind = b_.search_kind;
    s.partner_type = b_.supplier_type;
    s.reference_warning = b_.reference_warning;
    s.spare_switch = b_.spare_switch;
    s.cnpj_listing = b_.cnpj_listing;
    s.number_trimming = b_.number_trimming;
    s.item_lookup = b_.item_lookup;
    s.order_matching = b_.order_matching;
    write_settings();
}

// A chain left open when the screen ends is rolled back before the end
// step releases the locks.
void MTLP0010::end_step() {
    roll_back_chain();
    ScreenProgram::end_step();
}

void MTLP0010::on_options() {
    call(frame::kOptions, b_.list_code, b_.second_code, b_.head.help_number, area_->user_id,
         area_->database_type);
    continue_screen();
}

// The partner-type list (R "WIN-MTLP0010", C "TIPO-EMPRESA", end of the
// start).
void MTLP0010::partner_types() {
    if (!ok()) return;
    Text<14> key;
    call(kPartnerTypes, b_.list_code, b_.supplier_type, key, b_.chosen_row, b_.chosen_text, result(),
         area_->database_type, env_, conn_);
}

// "TIPO-EMPRESA": the list again, and a type typed that none of the
// register's partners has is refused, naming it ("TIPO DE FORNECEDOR 0
// NÃO CADASTRADO"); a blank type names no partner and is left to the
// supplier's code.
void MTLP0010::partner_type_check() {
    partner_types();
    if (!ok()) return;
    const std::string_view type = b_.supplier_type.view();
    if (type == " " || b_.chosen_text.trimmed().find(type) != std::string_view::npos) return;
    set_result(messages::kRecordNotFound);
    name_missing("TIPO DE FORNECEDOR", type, false, messages::kRecordNotFound);
}

void MTLP0010::partner_types_loaded() {
    wait_indicator(true);
    partner_types();
    wait_indicator(false);
}

// ---------------------------------------------------------------- reader
// MTLV0010 with the 87 items, the operation being the event name.
void MTLP0010::read(std::string_view operation) {
    if (!ok()) return;
    b_.event.set(operation);
    std::vector<ArgView> a = {
        arg(b_.event), arg(b_.cnpj_listing), arg(b_.search_kind), arg(b_.supplier_type), arg(b_.supplier_code),
        arg(b_.supplier_cnpj), arg(b_.supplier_cpf), arg(b_.tax_id_kind), arg(b_.interface_date),
        arg(b_.interface_time), arg(b_.note_number), arg(b_.issuer_state), arg(b_.issuer_ie),
        arg(b_.issuer_iest), arg(b_.issuer_im), arg(b_.issuer_cnae), arg(b_.issuer_crt), arg(b_.model),
        arg(b_.latest_invoice_type), arg(b_.entry_date), arg(b_.entry_time), arg(b_.delivery_condition),
        arg(b_.protocol)};
    for (auto& w : b_.withheld) a.push_back(arg(w.base));
    for (auto& w : b_.withheld) a.push_back(arg(w.value));
    for (auto& e : b_.expenses) a.push_back(arg(e));
    for (ArgView v : {arg(b_.freight), arg(b_.insurance), arg(b_.invoice_total), arg(b_.goods_total)})
        a.push_back(v);
    for (auto& w : b_.withheld) a.push_back(arg(w.rate));
    for (ArgView v :
         {arg(b_.tpnf), arg(b_.iddest), arg(b_.finnfe), arg(b_.indfinal), arg(b_.modfrete), arg(b_.carrier_cnpj),
          arg(b_.carrier_cpf), arg(b_.carrier_state), arg(fiscal_info_), arg(complementary_info_),
          arg(b_.attachment), arg(b_.imported_by), arg(price_match_), arg(authorised_only_), arg(own_currency_),
          arg(b_.invoice_count), ArgView{reinterpret_cast<char*>(b_.invoices), sizeof b_.invoices},
          arg(b_.reference_count), ArgView{reinterpret_cast<char*>(b_.references), sizeof b_.references},
          arg(b_.line_count), ArgView{reinterpret_cast<char*>(b_.lines), sizeof b_.lines},
          ArgView{reinterpret_cast<char*>(work_->orders), sizeof work_->orders},
          ArgView{reinterpret_cast<char*>(work_->lots), sizeof work_->lots}, arg(b_.billing.total),
          arg(b_.instalment_count), ArgView{reinterpret_cast<char*>(b_.instalments), sizeof b_.instalments},
          arg(user_name_), arg(user_email_), arg(days_after_), arg(days_before_), arg(area_->user_id),
          arg(program_id_), arg(b_.mode), arg(b_.result), arg(area_->company), arg(area_->unit),
          arg(area_->database_type), env_, conn_})
        a.push_back(v);
    Registry::instance().call(kMtlv0010Path, Args(a.data(), a.size()));
}

// ---------------------------------------------------------------- supplier
// A code typed names the supplier by its code, whatever the search kind
// says: a code no partner of the type holds is refused, never kept.
void MTLP0010::supplier_by_code() {
    if (!ok()) return;
    Text<1> by_code("C");
    check_supplier(by_code);
}

void MTLP0010::supplier_by_cnpj() {
    if (!ok()) return;
    Num<14> cnpj;
    put_digits(cnpj, b_.supplier_cnpj.view().substr(1), DigitsCheck::as_given);
    call(kCnpjCheck, cnpj, result());
    if (ok()) supplier_by_tax_number();
}

void MTLP0010::supplier_by_cpf() {
    if (!ok()) return;
    call(kCpfCheck, b_.supplier_cpf, result());
    if (ok()) supplier_by_tax_number();
}

// A tax number typed names the supplier when the screen searches by tax
// number: the code of the supplier shown before is let go, so the reader
// finds the one the number names and does not read the old one by its code
// over what was typed.
//
// The screen's kinds are "C" (code), "G" (CNPJ) and any other letter for
// the CPF, as the interface's supplier search reads them; the partner
// reader's CPF function is "P", so any kind but "C" and "G" reaches it as
// "P" (the field's label offers "F").
void MTLP0010::supplier_by_tax_number() {
    if (!b_.searches_by_code()) b_.supplier_code.clear();
    Text<1> function(b_.searches_by_code() || b_.searches_by_cnpj() ? b_.search_kind.view() : "P");
    check_supplier(function);
}

// CHK00028: the supplier by its code ("C") or tax number ("G" the CNPJ,
// any other kind the CPF), with its names, state and country. A refusal
// names the supplier by what was typed: its type and code ("FORNECEDOR F
// 99997 NÃO CADASTRADO"), its CNPJ ("FORNECEDOR F CNPJ 12.345.678/0001-95
// NÃO CADASTRADO") or its CPF; a refusal for another cause keeps its text
// after the name ("FORNECEDOR F CPF 123.456.789-09: ...").
void MTLP0010::supplier_read(Text<1>& function) {
    call(kPartner, function, b_.supplier_type, b_.supplier_code, b_.supplier_cnpj, b_.supplier_cpf,
         b_.tax_id_kind, supplier_name_, b_.short_name, b_.state_registration, b_.partner_code1,
         b_.supplier_state, b_.supplier_country, result(), area_->database_type, env_, conn_);
    if (ok()) return;
    const std::string_view by = function.view();
    std::string words = "FORNECEDOR " + latin1_to_utf8(b_.supplier_type.view()) + " ";
    std::string_view typed;
    if (by == "C") {
        typed = b_.supplier_code.view();
        words += std::string(typed);
    } else if (by == "G") {
        typed = b_.supplier_cnpj.view();
        words += "CNPJ " + pgms::cnpj_text(typed);
    } else {
        typed = b_.supplier_cpf.view();
        words += "CPF " + pgms::cpf_text(typed);
    }
    const int message = std::atoi(std::string(result().view()).c_str());
    if (message == messages::kCompanyNotFound) {
        words += " NÃO CADASTRADO";
    } else {
        Text<62> text;
        call(frame::kMessageText, result(), text);
        words += ": " + latin1_to_utf8(text.trimmed());
    }
    set_result(message, words);
    refusal_about(typed);
}

void MTLP0010::check_supplier(Text<1>& function) {
    supplier_read(function);
    if (ok()) {
        routine(kSupplierTerms, b_.supplier_type, b_.supplier_code, terms_code_, terms_code3_, b_.supplier_terms,
                terms_digits5_, terms_date_, terms_amount1_, terms_amount2_, result());
        set_result(0);  // a supplier without purchasing terms leaves the note's own
    }
    if (ok()) {
        Text<3> series;
        Text<8> nature;
        note_headers('4', b_.note_number, b_.supplier_type, b_.supplier_code, b_.latest_invoice_type, series,
                     b_.invoice_number, nature, b_.access_key);
        if (!ok()) {
            set_result(0);
            b_.latest_invoice_type.clear();
        }
    }
}

void MTLP0010::supplier_code_check() {
    if (!ok()) return;
    Text<1> one("1");
    call(kPartnerFlag, one, b_.code206, b_.partner_code1, result(), area_->database_type, env_, conn_);
}

// "LIMPEZA": refused while the interface manager cleans the interface.
void MTLP0010::cleaning_check() {
    Text<1> two("2"), m("M");
    Text<8> table("UTLWRECE");
    Text<80> key("LIMPEZA");
    routine(kLock, two, m, area_->user_id, program_id_, table, key, result());
    if (!ok()) set_result(messages::kRecordsBeingOptimised);
}

// CHK00066 with a function code and the note fields it checks.
void MTLP0010::note_headers(char function, Num<10>& note, Text<1>& type, Num<5>& code, Text<3>& invoice_type,
                            Text<3>& series, Text<10>& number, Text<8>& nature, Text<44>& key) {
    Text<1> fn(std::string_view(&function, 1));
    // The supplier's data the routine answers: this screen reads none.
    pgms::NoteHeaderFields fields;
    pgms::call_note_header({
        .function = fn,
        .note = note,
        .supplier_type = type,
        .supplier = code,
        .invoice_type = invoice_type,
        .series = series,
        .invoice_number = number,
        .nature = nature,
        .arrival_date = b_.entry_date,
        .issue_date = b_.issue_date,
        .access_key = key,
        .document_code = b_.type_group,
        .irrf = b_.withheld[0].value,
        .inss = b_.withheld[1].value,
        .csll = b_.withheld[2].value,
        .iss = b_.withheld[3].value,
        .pis = b_.withheld[4].value,
        .cofins = b_.withheld[5].value,
        .expense_1 = b_.expenses[0],
        .expense_2 = b_.expenses[1],
        .expense_3 = b_.expenses[2],
        .freight = b_.freight,
        .insurance = b_.insurance,
        .short_name = fields.short_name,
        .state = fields.state,
        .city = fields.city,
        .cnpj = fields.cnpj,
        .cpf = fields.cpf,
        .person_type = fields.person_type,
        .state_registration = fields.state_registration,
        .sintegra_model = fields.sintegra_model,
        .nfe_series = fields.nfe_series,
        .result = result(),
        .tail = routine_tail(),
    });
}

// ---------------------------------------------------------------- invoices
void MTLP0010::list_invoices() {
    if (!ok()) return;
    b_.invoice_count.clear();
    for (auto& row : b_.invoices) row = InvoiceListRow{};
    read("GRUPO-NRM");
    if (ok() && zero(b_.invoice_count.view())) set_result(messages::kNoRecordsToProcess);
    if (!ok()) return;
    b_.current_invoice.set(Decimal(1));
    show_invoice();
}

// MONTA-NRM: the current row into the header fields.
void MTLP0010::show_invoice() {
    const InvoiceListRow* row = current_invoice();
    if (!row) return;
    b_.interface_date = row->key_date;
    b_.interface_time = row->key_time;
    b_.invoice_type = row->invoice_type;
    b_.series = row->series;
    b_.invoice_number = row->number;
    b_.issue_date = row->issue_date;
    b_.nature = row->ntop;
    b_.access_key = row->access_key;
    b_.interface_status = row->status;
    if (switched_on(b_.number_trimming)) {
        const std::string_view n = b_.invoice_number.view();
        const std::size_t first = n.find_first_not_of("0 ");
        b_.invoice_number.set(first == std::string_view::npos ? std::string_view{} : n.substr(first));
    }
    if (!loaded_invoice_.empty() && loaded_invoice_ != shown_invoice_key()) forget_loaded_invoice();
}

// Another invoice shown over the one F6 loaded: what was loaded is dropped,
// so its windows show none of the other invoice's rows and a save cannot
// write them under this invoice's number.
void MTLP0010::forget_loaded_invoice() {
    other_invoice_shown_ = true;
    b_.references_loaded.clear();
    clear_references();
    clear_lines();
    clear_lots();
    clear_instalments();
}

// The loaded invoice is what the screen holds as stored: a value typed
// over it and not saved is asked about when the invoice or the screen is
// left.
void MTLP0010::load_header() {
    read("REG-INTERFACE");
    if (!ok()) return;
    loaded_invoice_ = shown_invoice_key();
    other_invoice_shown_ = false;
    mark_unchanged();
}

// ALTERA-NRM: the corrected type, series and nature into the list; the
// invoice is no longer marked "ER".
void MTLP0010::store_corrections() {
    InvoiceListRow* row = current_invoice();
    if (!row) return;
    row->invoice_type = b_.invoice_type;
    row->series = b_.series;
    row->ntop = b_.nature;
    row->status.clear();
    b_.interface_status.clear();
}

// F6 over the invoice it loaded reads it anew from the interface: a
// correction taken into a row (a line's, a reference's, an instalment's)
// or a value typed over the invoice and not saved is asked about first,
// as leaving the invoice asks. "S" gives them up and the invoice is read
// again; "N" keeps everything as it is and nothing is read.
void MTLP0010::confirm_invoice() {
    const bool reload = !loaded_invoice_.empty() && !other_invoice_shown_ && loaded_invoice_ == shown_invoice_key();
    if (ok() && reload && !changes_given_up())
        return set_result(messages::kRecordNotFound, "NOTA FISCAL NÃO RECARREGADA: ALTERAÇÕES MANTIDAS");
    b_.warning0.clear();
    for (auto& w : b_.warnings) w.clear();
    const InvoiceListRow* row = current_invoice();
    if (!ok() || !row) return;
    if (held_by_another_user(*row)) return set_result(messages::kRecordInUse);
    if (b_.is_new() && has_errors(*row)) header_errors();
}

// An invoice the interface manager marked "ER": the message names the
// errors it logged for the header, so the clerk knows what to correct
// ("Nota Fiscal possui Erros: TIPO DE NOTA FISCAL NÃO INFORMADO").
void MTLP0010::header_errors() {
    read("ERROS-NRM");
    set_result(0);
    std::string words;
    const std::string_view texts = fiscal_info_.view();
    for (std::size_t at = 0; at + 80 <= texts.size(); at += 80) {
        const std::string_view text = trimmed_view(texts.substr(at, 80));
        if (text.empty()) break;
        words += (words.empty() ? "" : "; ") + latin1_to_utf8(text);
    }
    fiscal_info_.clear();
    if (words.empty()) return set_result(messages::kInvoiceHasErrors);
    set_result(messages::kInvoiceHasErrors, "Nota Fiscal possui Erros: " + words);
}

void MTLP0010::load_references() {
    if (!ok()) return;
    b_.references_loaded.set("S");
    clear_references();
    read("GRUPO-REFNFE");
}

void MTLP0010::clear_references() {
    b_.reference_count.clear();
    for (auto& r : b_.references) r = ReferencedKeyRow{};
}

void MTLP0010::load_lines() {
    if (!ok()) return;
    b_.item_lookup_pending.set("S");
    b_.order_matching_pending.set("S");
    clear_lines();
    read("GRUPO-LINHA");
}

void MTLP0010::clear_lines() {
    b_.line_count.clear();
    for (auto& l : b_.lines) l = InterfaceLine{};
}

void MTLP0010::load_lots() {
    if (!ok()) return;
    clear_lots();
    read("GRUPO-LOTE");
}

void MTLP0010::clear_lots() {
    for (auto& l : work_->lots) l = LineLots{};
}

void MTLP0010::load_instalments() {
    if (!ok()) return;
    clear_instalments();
    b_.billing.currency = record96_.currency;
    read("GRUPO-DUPL");
}

// The instalments and the edit area, which holds none of them then.
void MTLP0010::clear_instalments() {
    b_.billing.shown.clear();
    b_.billing.due_date.clear();
    b_.billing.document.clear();
    b_.billing.value.clear();
    b_.billing.total.clear();
    b_.instalment_count.clear();
    for (auto& i : b_.instalments) i = InstalmentRow{};
}

// The received invoice leaves the list; the next one is shown.
void MTLP0010::drop_current_invoice() {
    const std::size_t n = row_number(b_.current_invoice.view(), kInvoiceRows);
    if (n == 0) return;
    for (std::size_t i = n; i < kInvoiceRows; ++i) b_.invoices[i - 1] = b_.invoices[i];
    b_.invoices[kInvoiceRows - 1] = InvoiceListRow{};
    const std::size_t count = row_number(b_.invoice_count.view(), kInvoiceRows);
    put_row(b_.invoice_count, count > 0 ? count - 1 : 0);
    const std::size_t left = count > 0 ? count - 1 : 0;
    if (n > left && left != 0) {
        put_row(b_.current_invoice, left);
        show_invoice();
    }
}

// ---------------------------------------------------------------- windows
void MTLP0010::open_window() {
    using namespace mtlp0010_windows;
    for (const Window& w : kWindows) {
        if (!event_is(w.event)) continue;
        // A window keyed by the current invoice, line or instalment
        // opens only when there is one.
        const char* rows[] = {nullptr, nullptr, nullptr};
        for (std::size_t i = 0; i < w.in.size(); ++i) {
            const KeyPiece& p = w.in[i];
            if (p.width == 0) continue;
            if (p.from == From::invoice_row) {
                const InvoiceListRow* r = current_invoice();
                if (!r) return;
                rows[i] = reinterpret_cast<const char*>(r);
            } else if (p.from == From::line_row) {
                const InterfaceLine* r = current_line_row();
                if (!r) return;
                rows[i] = reinterpret_cast<const char*>(r);
            } else if (p.from == From::instalment_row) {
                const InstalmentRow* r = current_instalment();
                if (!r) return;
                rows[i] = reinterpret_cast<const char*>(r);
            }
        }
        open_program(
            w.callee, *area_, window_area_, false,
            [&] {
                window_area_.start_mode.data()[0] = w.start_mode;
                char* key = window_area_.start_key.data();
                for (std::size_t i = 0; i < w.in.size(); ++i) {
                    const KeyPiece& p = w.in[i];
                    if (p.width == 0) continue;
                    const char* from = p.from == From::literal ? p.literal.data()
                                       : p.from == From::block ? b_.data() + p.offset
                                                               : rows[i] + p.offset;
                    std::memcpy(key + p.position - 1, from, p.width);
                }
            },
            [&] {
                if (w.back_width)
                    std::memcpy(b_.data() + w.back_offset, window_area_.start_key.data() + w.back_position - 1,
                                w.back_width);
            });
        return;
    }
}

// ---------------------------------------------------------------- header checks
void MTLP0010::header_checks() {
    if (other_invoice_shown_)
        return set_result(messages::kRecordNotFound, "NOTA FISCAL " + std::string(trimmed_view(b_.invoice_number.view())) +
                                                         " NÃO CARREGADA: TECLE F6 PARA CARREGÁ-LA ANTES DE GRAVAR");
    b_.second_check = record97_.second_check;
    if (ok()) {
        Text<1> one("1");
        Text<3> nrm("NRM");
        routine(kNumberCheck, one, nrm, b_.note_number, result());
    }
    if (!ok()) return;
    routine(kDateTime, now_);
    put_digits(b_.work_date, day_first(now_.date.view()), DigitsCheck::as_given);
    b_.note_date = b_.work_date;
    b_.note_number.clear();
    b_.line_counter.clear();
    {
        Text<1> by_code("C");
        supplier_read(by_code);
    }
    if (ok()) invoice_type_check();
    if (ok()) delivery_condition();
    if (ok()) series_check();
    if (ok() && blank(b_.invoice_number.view())) set_result(messages::kInvoiceNumberRequired);
    if (ok()) {
        b_.note_number.clear();
        note_headers('1', b_.note_number, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                     b_.invoice_number, b_.nature, b_.access_key);
    }
    if (ok()) {
        b_.note_number.clear();
        freight_check('7');
    }
    if (ok() && b_.second_check_on()) {
        Text<1> one("1");
        routine(kDuplicateInvoice, one, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                b_.invoice_number, b_.type_group, b_.note_number, result());
        if (!ok()) {
            set_result(0);
            b_.second_check.set("N");
        }
    }
    if (ok()) {
        Text<1> one("1"), m("M");
        Text<8> table("ADMANRMC");
        Text<80> key(std::string(b_.supplier_type.view()) + std::string(b_.supplier_code.view()) +
                     std::string(b_.invoice_type.view()) + std::string(b_.series.view()) +
                     std::string(b_.invoice_number.view()));
        routine(kLock, one, m, area_->user_id, program_id_, table, key, result());
    }
    if (ok()) nature_check();
    if (ok() && !blank(b_.access_key.view()))
        note_headers('2', b_.note_number, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
                     b_.invoice_number, b_.nature, b_.access_key);
    if (ok() && !blank(b_.access_key.view())) freight_check('6');
    if (ok()) call(kDateCheck, b_.issue_date, result());
    if (ok()) call(kDateRange, b_.issue_date, b_.work_date, result());
    if (!ok()) return;
    if (zero(b_.entry_date.view())) b_.entry_date = b_.work_date;
    call(kDateCheck, b_.entry_date, result());
    if (ok()) date_order(b_.issue_date, b_.entry_date, messages::kEntryBeforeIssueDate);
    if (ok()) date_order(b_.cost_date, b_.entry_date, messages::kDateBeforeCostClosing);
    if (ok()) date_order(b_.entry_date, b_.work_date, messages::kDateAfterToday);
    // The entry date is the one date of the header that is typed: these
    // refusals are about it.
    refusal_about(b_.entry_date.view());
}

// CRITICA-NRM, the first of the save's checks: a refusal about a field of
// the header is the save's, and the cursor goes to that field.
void MTLP0010::checked_header() {
    header_checks();
    refusal_of_save();
}

void MTLP0010::date_order(Num<8>& first, Num<8>& second, int message) {
    call(kDateRange, first, second, result());
    if (!ok()) set_result(message);
}

// A register check that does not hold the code (`not_found`, "Registro
// não cadastrado" unless the check says otherwise) names the register
// and the code, so the clerk knows what to register before trying again
// ("SÉRIE 003 NÃO CADASTRADA"); the message number stays.
// A code read from the data block is the field the refusal is about.
void MTLP0010::name_missing(std::string_view what, std::string_view code, bool feminine, int not_found) {
    if (!result_is(result(), not_found)) return;
    const std::string_view end = feminine ? "A" : "O";
    const std::string_view c = trimmed_view(code);
    if (c.empty()) named_words_ = std::string(what) + " NÃO INFORMAD" + std::string(end);
    else named_words_ = std::string(what) + " " + latin1_to_utf8(c) + " NÃO CADASTRAD" + std::string(end);
    named_for_ = not_found;
    set_result(not_found, named_words_);
    refusal_about(code);
}

// The message after the row it is about, by its number in the window's
// list: "DUPLICATA 002: Duplicata da Nota Fiscal possui Erros, não pode
// Efetivar".
void MTLP0010::name_row(std::string_view what, std::size_t row, int message) {
    set_result(message);
    Text<62> text;
    call(frame::kMessageText, result(), text);
    set_result(message, row_words(what, row) + ": " + latin1_to_utf8(text.trimmed()));
}

// A row by its number in the window's list: "DUPLICATA 002".
std::string MTLP0010::row_words(std::string_view what, std::size_t row) {
    char number[4];
    std::snprintf(number, sizeof number, "%03zu", row % 1000);
    return std::string(what) + " " + number;
}

// "TIPO-NRM", and the save: the invoice type typed is one of the register
// ("TIPO DE NOTA FISCAL ZZZ NÃO CADASTRADO").
void MTLP0010::invoice_type_check() {
    if (!ok()) return;
    note_type();
    name_missing("TIPO DE NOTA FISCAL", b_.invoice_type.view(), false);
}

// "SERIE-NRM", and the save: the series typed is one of the register
// ("SÉRIE ZZZ NÃO CADASTRADA").
void MTLP0010::series_check() {
    if (!ok()) return;
    Text<80> t80;
    Text<20> t20;
    Text<3> t3;
    Num<3> d3;
    Text<1> t1;
    call(kSeries, b_.series, t80, t20, t3, d3, t1, result(), area_->database_type, env_, conn_);
    name_missing("SÉRIE", b_.series.view(), true);
}

// CHK00232: the invoice type; a registered type whose purpose or model
// differ from the invoice's is asked again with code "4" and the
// invoice's.
void MTLP0010::note_type() {
    Text<1> code("1");
    Text<80> description;
    Text<20> t20;
    Text<5> group;
    Text<1> required, purpose, issuer;
    Text<3> t3;
    Text<2> model;
    routine(kNoteType, code, b_.invoice_type, description, t20, group, required, t3, purpose, issuer, model,
            result());
    // A type the register does not hold stays refused: no second question
    // may let it through.
    if (!ok()) return;
    if (purpose.view() != b_.finnfe.view() || model.view() != b_.model.view()) {
        code.set("4");
        purpose = b_.finnfe;
        model = b_.model;
        routine(kNoteType, code, b_.invoice_type, description, t20, group, required, t3, purpose, issuer, model,
                result());
    }
    b_.type_group = group;
    b_.instalments_required = required;
    b_.issuer_flag = issuer;
}

// CHK00068: the supplier's delivery condition; asked again with code
// "2" and the invoice's freight mode when its own differs.
void MTLP0010::delivery_condition() {
    b_.delivery_condition.set(b_.supplier_terms.view());
    Text<1> code("1");
    Text<80> description;
    Text<20> t20;
    Num<1> mode;
    Text<2> t2;
    routine(kDelivery, code, b_.delivery_condition, description, t20, mode, t2, result());
    if (!ok() || mode.view() != b_.modfrete.view()) {
        set_result(0);
        code.set("2");
        mode = b_.modfrete;
        routine(kDelivery, code, b_.delivery_condition, description, t20, mode, t2, result());
    }
}

void MTLP0010::freight_check(char function) {
    Text<1> fn(std::string_view(&function, 1));
    Text<11> work11;
    Num<8> date;
    Text<4> work4;
    routine(kFreight, fn, b_.note_number, work11, b_.supplier_type, b_.supplier_code, b_.invoice_type, b_.series,
            b_.invoice_number, date, work4, b_.line.origin, b_.line.icms_situation, b_.line.cst_pis,
            b_.line.cst_cofins, b_.access_key, area_->user_id, result());
}

// CHK00239: a refused code such as 1102 is tried again as 1.102. A nature
// the register holds in neither form is named ("NATUREZA DE OPERAÇÃO 5405
// NÃO CADASTRADA").
void MTLP0010::nature_check() {
    Text<55> description;
    Text<1> flag;
    call(kNature, b_.nature, description, flag, result(), area_->database_type, env_, conn_);
    if (ok() || b_.nature.view()[1] == '.') return name_nature();
    const std::string_view c = b_.nature.view();
    Text<8> rewritten(std::string(1, c[0]) + "." + std::string(c.substr(1, 2)) + std::string(1, c[3]));
    set_result(0);
    call(kNature, rewritten, description, flag, result(), area_->database_type, env_, conn_);
    if (ok()) b_.nature = rewritten;
    name_nature();
}

void MTLP0010::name_nature() {
    if (!result_is(result(), messages::kNatureNotFound)) return;
    const std::string_view c = trimmed_view(b_.nature.view());
    set_result(messages::kNatureNotFound, c.empty() ? std::string("NATUREZA DE OPERAÇÃO NÃO INFORMADA")
                                                    : "NATUREZA DE OPERAÇÃO " + latin1_to_utf8(c) + " NÃO CADASTRADA");
}

// NATUREZA-NRM: the nature typed into the header is checked as it is left,
// as the header checks check it again before the save.
void MTLP0010::nature_left() {
    if (ok()) nature_check();
}

// VALIDA-NRM, before the save: an invoice type that wants instalments on
// an invoice without any is refused, with the cursor on the type.
void MTLP0010::instalments_required() {
    if (!ok() || !b_.needs_instalments() || !zero(b_.billing.total.view())) return;
    set_result(messages::kInvoiceTypeNeedsInstalments);
    refusal_about(b_.invoice_type.view());
    refusal_of_save();
}

// ---------------------------------------------------------------- lock releases
void MTLP0010::release(std::string_view op, std::string_view table, std::string_view key) {
    Text<1> operation(op);
    Text<8> name(table);
    Text<80> k(key);
    call(kLockRelease, operation, area_->user_id, program_id_, name, k, area_->database_type, env_, conn_);
}

void MTLP0010::release_note_and_orders() {
    release("2", "ADMANRMC", "");
    release("2", "SUPAOCCD", "");
}

// The current invoice's lock, with the key the reader took it with:
// the interface date year first, then the time.
// The invoice left or received: its locks go, and the screen holds no
// invoice any more (a supplier typed next is no change to lose).
void MTLP0010::release_interface() {
    if (!zero(b_.interface_date.view()))
        release("3", "UTLWRECE", year_first(b_.interface_date.view()) + std::string(b_.interface_time.view()));
    release_note_and_orders();
    mark_no_record();
}

void MTLP0010::release_all_interface() {
    release("2", "UTLWRECE", "");
    release_note_and_orders();
}

namespace {
ERP_REGISTER_SCREEN(MTLP0010, kMtlp0010Spec, routines::MTLP0010);
}  // namespace

}  // namespace erp::mtl::mtlp0010_local
