// MTLP0006: the receiving-note screen. The user loads a note by its number
// or starts one with number 0, completes its header and saves, changes or
// deletes it; lookups and sub-screens open through the launcher.
//
// The reader MTLV0006 gets the whole NRM-READER-RECORD of the block; its
// operation code, record mode and RESULT-CODE are the block's own event
// name, mode byte and RESULT-CODE, so a reader answer is the screen's.
//
// Each save runs in the save bracket: a writer or routine that fails inside
// it rolls the whole save back and the screen shows the writer's message, or
// "Registro não cadastrado" when the writer left none. Saves write only for
// the note this screen holds: the number "NUMERO-NRM" loaded without a
// refusal, or the new note CHK00202 accepted (inserted once).
#include "pgms/MTL/MTLP0006_screen.hpp"
#include "routines/MTL.hpp"

namespace erp::mtl::mtlp0006_local {
namespace {

constexpr std::size_t kNote = offsetof(B, note);
constexpr std::size_t kFields = offsetof(B, fields);
#define NOTE(m) (kNote + offsetof(NrmReaderRecord, m))
#define FIELD(m) (kFields + offsetof(Mtlp0006Fields, m))

constexpr Lookup kLookups[] = {
    {"WIN-LKPW0094", "LKPW0094", '1', {NOTE(nrm_number), 10, 1}, {NOTE(nrm_number), 10, 1}},
    {"WIN-LKPW0005", "LKPW0005", '3', {FIELD(partner_search), 32, 1}, {FIELD(partner_search), 32, 1}},
    {"WIN-LKPW0081", "LKPW0081", '1', {}, {NOTE(supplier_invoice_type), 3, 1}},
    {"WIN-LKPW0126", "LKPW0126", '1', {}, {NOTE(supplier_invoice_series), 3, 1}},
    {"WIN-LKPW0127", "LKPW0127", '1', {}, {NOTE(freight_terms), 2, 1}},
    {"WIN-LKPW0105", "LKPW0105", '1', {}, {NOTE(operation_nature), 8, 1}},
    {"WIN-LKPW0050", "LKPW0050", '1', {}, {FIELD(line.item_code), 16, 2}},
    {"WIN-LKPW0017", "LKPW0017", '1', {FIELD(line.fiscal_class), 15, 1}, {FIELD(line.fiscal_class), 15, 1}},
    {"WIN-LKPW0101", "LKPW0101", '2', {FIELD(lkpw0101_code), 4, 1}, {FIELD(lkpw0101_code), 4, 1}},
    {"WIN-LKPW0121", "LKPW0121", '1', {}, {FIELD(line.icms_origin), 1, 1}},
    {"WIN-LKPW0112", "LKPW0112", '1', {}, {FIELD(line.icms_taxation), 2, 1}},
    {"WIN-LKPW0130", "LKPW0130", '1', {}, {FIELD(line.ipi_situation), 2, 1}},
    {"WIN-LKPW0129", "LKPW0129", '1', {FIELD(lkpw0129_code), 2, 1}, {FIELD(lkpw0129_code), 2, 1}},
    {"WIN-LKPW0089", "LKPW0089", '1', {NOTE(line_application), 15, 1}, {NOTE(line_application), 15, 1}},
    {"WIN-MTLP0014", "MTLP0014", '1', {NOTE(nrm_number), 10, 1}, {}},
    {"WIN-MTLP0015", "MTLP0015", '1', {NOTE(nrm_number), 10, 1}, {}},
    {"WIN-MTLP0008", "MTLP0008", '1', {NOTE(nrm_number), 10, 1}, {}, true, {FIELD(observation_set), 3, 11}},
    {"WIN-MTLP0016", "MTLP0016", '1', {NOTE(nrm_number), 10, 1}, {}},
};

}  // namespace

// ---------------------------------------------------------------- start

void MTLP0006::reset() {
    b_ = Mtlp0006Block{};
    work_ = LineWork{};
    held_ = Held{};
    unit_parameters_.clear();
    company_country_.clear();
    company_state_code_.clear();
    settings_.clear();
    settings_code_.clear();
    n().user_id.set(area_->user_id.view());
    n().caller_id.set(kMtlp0006Spec.program_id);
    n().company.set(area_->company.view());
    n().unit.set(area_->unit.view());
    n().database_type.set(area_->database_type.view());
    std::memcpy(n().henv.data(), env_.data, 4);
    std::memcpy(n().hdbc.data(), conn_.data, 4);
    Text<21> now;
    routine(kDateTime, now);
}

void MTLP0006::start() {
    start_settings();
    if (f().option9.view() != "S" && f().option9.view() != "N") f().option9.set("N");
    if (ok()) {
        Text<1> one("1");
        routine(kUnitRecord, one, unit_record_, result());
        if (ok()) f().unit_field.set(unit_record_.view().substr(56, 15));
    }
    if (ok()) {
        Text<1> one("1");
        routine(kUnitTexts, one, unit_texts_, result());
        if (ok()) f().unit_texts.set(unit_texts_.view().substr(112, 24));
    }
    if (ok()) call(kHeading, heading_, heading_code_, result(), area_->database_type, env_, conn_);
    if (ok()) {
        Text<1> op("L"), letter;
        Num<5> number;
        routine(kCompany, op, letter, number, company_name_, f().company_tax_id, company_person_id_,
                company_id_kind_, company_registration_, f().company_state, company_country_, result());
    }
    if (ok()) customer_check();
    if (ok()) {
        Text<1> op(" ");
        Text<80> t80;
        Text<20> t20;
        Num<2> second_code;
        Text<15> t15;
        call(kStateCheck, op, f().company_state, t80, t20, company_state_code_, second_code, t15, result(),
             area_->database_type, env_, conn_);
    }
    if (ok()) {
        Text<1> one("1");
        routine(kCostRecord, one, cost_record_, result());
        if (ok()) {
            const std::string_view r = cost_record_.view();
            const std::string ymd(r.substr(6, 8));
            put_digits(f().cost_date, ymd.substr(6, 2) + ymd.substr(4, 2) + ymd.substr(0, 4), DigitsCheck::as_given);
            f().cost_field.set(r.substr(29, 8));
        }
    }
    if (ok()) {
        Text<1> one("1");
        routine(kUnitParameters121, one, unit_parameters121_, result());
    }
    if (ok()) {
        Text<1> one("1");
        routine(kUnitParameters, one, unit_parameters_, result());
    }
    if (ok()) {
        Text<1> one("1");
        routine(kUnitRecord103, one, unit_record103_, result());
    }
    if (ok()) line_header_values();
    if (ok()) fill_header_list();
    if (ok()) fill_lines_list();
    if (ok()) {
        f().cost_flag.set(cost_record_.view().substr(46, 1));
        f().cost_code.set(cost_record_.view().substr(47, 4));
    }
}

// The settings record: found, its positions onto the screen and the
// restored fiscal code's settings read; not found, the defaults.
void MTLP0006::start_settings() {
    if (read_settings()) {
        const std::string_view s = settings_.view();
        f().partner_reader_code.set(s.substr(0, 1));
        n().supplier_type.set(s.substr(1, 1));
        f().screen_options.set(s.substr(2, 4));
        f().difference_option.set(s.substr(6, 1));
        f().observation_option.set(s.substr(7, 1));
        f().option9.set(s.substr(8, 1));
        f().fiscal_code.set(s.substr(12, 4));
        f().screen_value.data()[0] = s[20];
        f().screen_value.data()[1] = s[19];
        f().option22.set(s.substr(21, 1));
        taxes_.read_settings();
        set_result(0);
    } else {
        f().partner_reader_code.set("G");
        n().supplier_type.set("F");
        f().screen_options.set("0110");
        f().difference_option.set("0");
        f().observation_option.set("N");
        f().option9.set("N");
        f().fiscal_code.clear();
        // 17184 held in the machine's order: low byte first.
        f().screen_value.data()[0] = ' ';
        f().screen_value.data()[1] = 'C';
        f().option22.set("N");
    }
}

// CHK00053 function "5": its failure does not stop the start.
void MTLP0006::customer_check() {
    Text<1> five("5");
    std::array<Text<1>, 27> ones;
    Num<5> number;
    Text<20> hours;
    std::array<ArgView, 34> a{};
    std::size_t i = 0;
    a[i++] = arg(five);
    a[i++] = arg(ones[0]);
    a[i++] = arg(number);
    for (std::size_t k = 1; k <= 14; ++k) a[i++] = arg(ones[k]);
    a[i++] = arg(hours);
    for (std::size_t k = 15; k <= 26; ++k) a[i++] = arg(ones[k]);
    a[i++] = arg(result());
    a[i++] = arg(area_->database_type);
    a[i++] = env_;
    a[i++] = conn_;
    Registry::instance().call(kCustomer, Args(a.data(), i));
    f().customer_flag.set(ones[23].view());
    if (!ok()) {
        set_result(0);
        f().customer_flag.set("N");
    }
}

// What the line events take from the start reads: the local currency
// (CHK00158's record, positions 72-76), the order lines' price rule
// (CHK00097's character 76) and, from CHK00121's record, the company's
// PIS and COFINS rates (positions 1-4, 5-8), the allowed days early and
// late of a delivery (9-11, 12-14), the company's country (15-17), the
// fiscal-code groups allowed for entries from the same state, another
// state and abroad (18-21, 22-25, 26-29) and the note's substitution
// flag (character 242).
void MTLP0006::line_header_values() {
    LineHeaderValues& h = work_.header;
    h.local_currency.set(unit_record_.view().substr(71, 5));
    h.order_price_rule.set(unit_parameters_.view().substr(75, 1));
    const std::string_view r = unit_parameters121_.view();
    const auto digits = [&](auto& field, std::size_t from, std::size_t width) {
        const std::string_view d = r.substr(from, width);
        if (!put_digits(field, d)) field.clear();
    };
    digits(h.company_pis_rate, 0, 4);
    digits(h.company_cofins_rate, 4, 4);
    digits(h.days_early, 8, 3);
    digits(h.days_late, 11, 3);
    h.company_country.set(r.substr(14, 3));
    h.group_same_state.set(r.substr(17, 4));
    h.group_other_state.set(r.substr(21, 4));
    h.group_abroad.set(r.substr(25, 4));
    h.note_st_flag.set(r.substr(241, 1));
}

void MTLP0006::fill_header_list() {
    Num<1> one;
    call(kFreightList, f().freight_list_op, n().freight_terms, f().freight_text, one, f().freight_count,
         f().freight_list, result(), area_->database_type, env_, conn_);
}

void MTLP0006::fill_lines_list() {
    Text<1> op;
    Text<80> t80;
    Text<20> t20;
    call(kTaxationList, op, f().line.icms_taxation, t80, t20, f().taxation_count, f().taxation_list, result(),
         area_->database_type, env_, conn_);
}

// The settings record from the screen fields, at the end.
void MTLP0006::save_settings() {
    char* s = settings_.data();
    s[0] = f().partner_reader_code.data()[0];
    s[1] = n().supplier_type.data()[0];
    std::memcpy(s + 2, f().screen_options.data(), 4);
    s[6] = f().difference_option.data()[0];
    s[7] = f().observation_option.data()[0];
    s[8] = f().option9.data()[0];
    std::memcpy(s + 12, f().fiscal_code.data(), 4);
    s[19] = f().screen_value.data()[1];
    s[20] = f().screen_value.data()[0];
    s[21] = f().option22.data()[0];
    write_settings();
}

// O: the options dialog with the block's two option flags.
void MTLP0006::on_options() {
    call(frame::kOptions, b_.head.option1, b_.head.option2, b_.head.head.help_number, area_->user_id,
         area_->database_type);
    continue_screen();
}

// R "WIN-MTLP0006" and "WIN6-MTLP0006": the two lists, with the wait
// indicator.
void MTLP0006::header_list() {
    wait_indicator(true);
    fill_header_list();
    wait_indicator(false);
}

void MTLP0006::lines_list() {
    wait_indicator(true);
    fill_lines_list();
    wait_indicator(false);
}

// ---------------------------------------------------------------- reader

// MTLV0006 with the record; item 1 is the event name, 109 the mode byte
// and 110 RESULT-CODE of the block.
void MTLP0006::read(std::string_view operation) {
    b_.head.event.set(operation);
    auto args = n().arguments();
    args[0] = arg(b_.head.event);
    args[108] = arg(b_.head.mode);
    args[109] = arg(b_.head.result);
    Registry::instance().call(kMtlv0006Path, Args(args.data(), args.size()));
}

// ---------------------------------------------------------------- header events

void MTLP0006::note_number() {
    held_ = Held{};
    if (n().nrm_number.view() == "0000000000") {
        Text<1> one("1");
        Text<3> kind("NRM");
        routine(kNumberCheck, one, kind, n().nrm_number, result());
        if (ok()) b_.head.mode.set("I");
    } else {
        read("NUMERO-NRM");
        if (ok()) keep_loaded_copies();
        if (ok() && is_loaded()) {
            Text<1> four("4");
            Text<15> work;
            Num<8, 3> qty;
            Num<8> date;
            routine(kInspectionCheck, four, f().line.item_code, work, n().nrm_number, n().line_number,
                    n().supplier_type, n().supplier_code, n().supplier_invoice_number, qty, date, result());
        }
        if (ok() && is_loaded()) {
            Text<1> two("2");
            Num<10> w10a, w10b;
            Num<8> w8;
            SNum<8, 3> qty;
            Num<10, 2> amount;
            Text<3> c1, c2, c3;
            Num<10, 2> a1, a2, a3, b1, b2, b3, d1, d2, d3;
            routine(kLineCheck, two, n().nrm_number, n().line_number, w10a, w8, w10b, qty, amount, c1, a1, a2,
                    a3, c2, b1, b2, b3, c3, d1, d2, d3, result());
        }
    }
    if (ok()) {
        wait_indicator(true);
        read("LINHAS-NRM");
        wait_indicator(false);
    }
    if (ok() && is_loaded()) loaded_supplier_country();
    if (ok()) {
        held_.kind = is_new() ? Held::Kind::New : Held::Kind::Loaded;
        held_.number = std::string(n().nrm_number.view());
    } else {
        held_.refusal = std::stoi(std::string(b_.head.result.view()));
        release_tables({"ADMANRMC", "SUPAOCCD", "CGQARCRC"});
    }
}

// The country of a loaded note's supplier, which the reader does not
// give: abroad ("EX") for the state "EX" of foreign partners, else the
// company's own country.
void MTLP0006::loaded_supplier_country() {
    LineHeaderValues& h = work_.header;
    if (n().supplier_state.view() == "EX")
        h.supplier_country.set("EX");
    else
        h.supplier_country = h.company_country;
}

void MTLP0006::keep_loaded_copies() {
    f().loaded_supplier_type.set(n().supplier_type.view());
    f().loaded_supplier_code = n().supplier_code;
    f().loaded_invoice_type.set(n().supplier_invoice_type.view());
    f().loaded_payables.set(n().invoice_type_payables.view());
    f().loaded_series.set(n().supplier_invoice_series.view());
    f().loaded_invoice_number.set(n().supplier_invoice_number.view());
    Num<10, 2>* totals[] = {&n().total_base_pis,    &n().total_base_cofins,   &n().total_base_subt,
                            &n().total_base_icm,    &n().total_base_ipi,      &n().total_base_iss,
                            &n().total_value_pis,   &n().total_value_cofins,  &n().total_value_subt,
                            &n().total_value_icm,   &n().total_value_ipi,     &n().total_value_iss,
                            &n().nrm_value_invoice, &n().total_value_material};
    for (std::size_t i = 0; i < 14; ++i) f().loaded_totals[i] = *totals[i];
    put_digits(f().arrival_time, n().nrm_arrival_time.view().substr(0, 6), DigitsCheck::as_given);
    f().key_supplier_type.set(n().supplier_type.view());
    f().key_supplier_code = n().supplier_code;
    f().key_invoice_type.set(n().supplier_invoice_type.view());
    f().key_series.set(n().supplier_invoice_series.view());
    f().key_invoice_number.set(n().supplier_invoice_number.view());
}

void MTLP0006::note_number_next() {
    f().delete_blocked.set("NN");
    f().duplicate_check.set(unit_parameters_.view().substr(85, 1));
    if (is_new()) {
        Text<21> now;
        routine(kDateTime, now);
        const std::string ymd(now.view().substr(0, 8));
        put_digits(n().nrm_entry_date, ymd.substr(6, 2) + ymd.substr(4, 2) + ymd.substr(0, 4), DigitsCheck::as_given);
        n().nrm_number.clear();
        n().nrm_arrival_date.clear();
        n().nrm_arrival_time.clear();
        f().arrival_time.clear();
        n().nrm_issue_date.clear();
        n().supplier_code.clear();
        clear_amounts();
        n().nrm_line_count.clear();
        n().supplier_short_name.clear();
        n().supplier_invoice_number.clear();
        n().nfe_access_key.clear();
        n().nrm_freight_flag.clear();
        key_work_.set(std::string(44, '0'));
        if (electronic()) {
            key_part(kKeyModel, n().invoice_type_sintegra.view());
            key_part(kKeySeries, n().invoice_series_nfe.view());
            key_part(kKeyEmission, "1");
            if (n().invoice_type_issuer.view() == "0") own_company_in_key();
        }
        f().access_key = key_work_;
    } else {
        if (!n().nfe_access_key.trimmed().empty())
            key_work_ = n().nfe_access_key;
        else if (electronic())
            key_from_header();
        else
            key_work_.set(std::string(44, '0'));
        f().access_key = key_work_;
        f().freight_list_op.set("D");
        fill_header_list();
        if (ok()) {
            Text<1> two("2");
            routine_function_code_call(two);
        }
        if (ok() && f().duplicate_check.view() == "S") {
            duplicate_check();
            f().duplicate_check.set(ok() ? "S" : "N");
        }
    }
}

// CHK00064 function "2" with the supplier: its answer is not kept.
void MTLP0006::routine_function_code_call(Text<1>& code) {
    f().routine_function_code.set(code.view());
    std::array<Text<15>, 22> work;
    std::array<ArgView, 31> a{};
    std::size_t i = 0;
    a[i++] = arg(f().routine_function_code);
    a[i++] = arg(n().supplier_type);
    a[i++] = arg(n().supplier_code);
    for (auto& w : work) a[i++] = arg(w);
    a[i++] = arg(result());
    a[i++] = arg(area_->company);
    a[i++] = arg(area_->unit);
    a[i++] = arg(area_->database_type);
    a[i++] = env_;
    a[i++] = conn_;
    Registry::instance().call(kSupplierTaxes, Args(a.data(), i));
    set_result(0);
}

void MTLP0006::duplicate_check() {
    Text<1> one("1");
    routine(kDuplicateInvoice, one, n().supplier_type, n().supplier_code, n().supplier_invoice_type,
            n().supplier_invoice_series, n().supplier_invoice_number, n().invoice_type_document, n().nrm_number,
            result());
}

void MTLP0006::clear_amounts() {
    for (Num<10, 2>* a : {&n().total_base_pis,    &n().total_base_cofins, &n().total_base_subt,
                          &n().total_base_icm,    &n().total_base_ipi,    &n().total_base_iss,
                          &n().nrm_base_irrf,     &n().nrm_base_inss,     &n().nrm_base_csll,
                          &n().nrm_base_issrf,    &n().nrm_base_pisrf,    &n().nrm_base_cofrf,
                          &n().total_value_pis,   &n().total_value_cofins, &n().total_value_subt,
                          &n().total_value_icm,   &n().total_value_ipi,   &n().total_value_iss,
                          &n().nrm_value_irrf,    &n().nrm_value_inss,    &n().nrm_value_csll,
                          &n().nrm_value_issrf,   &n().nrm_value_pisrf,   &n().nrm_value_cofrf,
                          &n().nrm_value_desp1,   &n().nrm_value_desp2,   &n().nrm_value_desp3,
                          &n().nrm_value_freight, &n().nrm_value_insurance, &n().nrm_value_invoice,
                          &n().total_value_material})
        a->clear();
    for (Num<2, 2>* r : {&n().nrm_rate_irrf, &n().nrm_rate_inss, &n().nrm_rate_csll, &n().nrm_rate_issrf,
                         &n().nrm_rate_pisrf, &n().nrm_rate_cofrf})
        r->clear();
    for (auto& t : f().loaded_totals) t.clear();
}

// "INCLUSAO": the duplicate check again before a new note is saved; a
// duplicate only turns the check off.
void MTLP0006::insertion() {
    if (!is_new() || f().duplicate_check.view() != "S") return;
    duplicate_check();
    if (ok()) {
        f().duplicate_check.set("S");
    } else {
        set_result(0);
        f().duplicate_check.set("N");
    }
}

// "EXIGE-DUPL": a note type with payables needs them before the note
// is left.
void MTLP0006::payables_required() {
    if (!ok() || n().invoice_type_payables.view() != "S" || n().nrm_line_count.view() == "000") return;
    if (is_new() || (is_loaded() && f().payables_state.view() == "N")) set_result(kMsgPayables);
}

// ---------------------------------------------------------------- lookups

void MTLP0006::open_lookup() {
    if (const Lookup* l = frame::lookup_for(kLookups, event().view())) open_lookup_window(*l, call_area_);
}

// "WIN-LKPW0094" from the number field: the screen reads a note chosen in
// the list as a number typed and left (the field's leave steps run after
// the key); the list left without a choice reads nothing.
void MTLP0006::note_lookup() { open_lookup(); }

// "WIN-LKPW0106": the supplier's purchase orders; the chosen order
// comes back only when the window says one was chosen.
void MTLP0006::open_orders() {
    open_program(
        "LKPW0106", *area_, call_area_, true,
        [&] {
            call_area_.start_mode.set("2");
            char* k = call_area_.start_key.data();
            std::memcpy(k, n().supplier_type.data(), 1);
            std::memcpy(k + 1, n().supplier_code.data(), 5);
            std::memcpy(k + 6, n().supplier_cnpj.data(), 15);
            std::memcpy(k + 21, n().supplier_cpf.data(), 11);
            std::memcpy(k + 32, n().supplier_short_name.data(), 20);
            k[107] = n().supplier_cnpj_cpf.data()[0];
            k[108] = unit_parameters_.data()[86];
            k[109] = 'N';
            std::memcpy(k + 110, n().po_type.data(), 1);
            std::memcpy(k + 111, n().po_number.data(), 10);
            std::memcpy(k + 121, n().po_line.data(), 2);
            std::memcpy(k + 123, n().po_instalment.data(), 2);
        },
        [&] {
            const char* k = call_area_.start_key.data();
            f().order_chosen.data()[0] = k[109];
            if (k[109] != 'S') return;
            std::memcpy(n().po_type.data(), k + 110, 1);
            std::memcpy(n().po_number.data(), k + 111, 10);
            std::memcpy(n().po_line.data(), k + 121, 2);
            std::memcpy(n().po_instalment.data(), k + 123, 2);
        });
}

// ---------------------------------------------------------------- saves

// Whether a save may write for the note on screen: the note this
// screen holds (a new one only once). Else the load's refusal.
bool MTLP0006::holds_note(bool insert) {
    const bool same = held_.number == n().nrm_number.view();
    const bool stored = held_.kind == Held::Kind::Loaded || held_.kind == Held::Kind::Inserted;
    if (insert ? held_.kind == Held::Kind::New : (stored && same)) return true;
    set_result(held_.refusal != 0 ? held_.refusal : kMsgNotStored);
    return false;
}

// The save bracket: the body's writers in one transaction, rolled back
// when one fails; a rolled-back save shows the writer's message, or
// that nothing was stored.
void MTLP0006::save(const std::function<int()>& body) {
    const bool stored = db::run_save(context(), body);
    if (!stored && ok())
        set_result(kMsgNotStored, note_words() + " NÃO GRAVADA: O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
}

// A save refused without words of its own names the note.
std::string MTLP0006::refusal_subject(char letter) {
    if (letter != 'P') return {};
    return note_words() + (b_.head.mode.view() == "E" ? " NÃO EXCLUÍDA" : " NÃO GRAVADA");
}

// "WIN-MTLP0006": the header insert, update or delete.
void MTLP0006::header_save() {
    f().header_markers.clear();
    const char mode = b_.head.mode.data()[0];
    if (mode == 'I') {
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
    } else if (mode == 'A') {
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
    } else if (mode == 'E') {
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
            if (n().line_table_count.view() == "000") return 0;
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
    } else {
        save([] { return 0; });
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
    Text<4> fiscal(settings_.view().substr(12, 4));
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
    Text<44> amount;
    freight(function, line, amount);
    if (ok()) put_digits(ln().freight, amount.view().substr(0, 12), DigitsCheck::as_given);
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
    if (!is_loaded() || f().lines_written.view() != "S") return;
    if (!holds_note(false)) return;
    wait_indicator(true);
    Text<1> two("2");
    routine_save([&] { freight(two); });
    wait_indicator(false);
    if (ok()) {
        refresh_totals();
        if (ok() && ln().line_mode.view() == "A") line_freight_read(n().line_number);
    }
}

// "CONTAS-PAGAR-FRT": the freight payables, when the unit asks for them.
void MTLP0006::freight_payables() {
    if (!is_loaded() || f().lines_written.view() != "S" || unit_parameters_.view()[85] != 'S') return;
    if (!holds_note(false)) return;
    wait_indicator(true);
    routine_save([&] { freight(b_.head.mode); });
    wait_indicator(false);
}

// The access key stored with the header: the key fields for document
// models "55" and "57", blank otherwise.
void MTLP0006::assemble_key() {
    if (electronic()) {
        key_work_ = f().access_key;
        n().nfe_access_key = key_work_;
    } else {
        n().nfe_access_key.clear();
    }
}

// ---------------------------------------------------------------- access key

bool MTLP0006::electronic() {
    const std::string_view model = n().invoice_type_sintegra.view();
    return model == "55" || model == "57";
}

void MTLP0006::field_part(std::size_t at, std::string_view digits) {
    std::memcpy(f().access_key.data() + at, digits.data(), digits.size());
}

// The company's own state and tax id.
void MTLP0006::own_company_in_key() {
    key_part(kKeyState, company_state_code_.view());
    key_part(kKeyTaxId, f().company_tax_id.view().substr(1, 14));
}

// The issuer's tax id in the key, as the issuer's own NF-e carries it:
// an individual ("F") gives its 11-digit CPF after three zeros; a
// company ("J", or the kind left blank) digits 2-15 of its 15-digit
// CNPJ field.
std::string MTLP0006::supplier_tax_id() {
    if (n().supplier_cnpj_cpf.view() == "F") return "000" + std::string(n().supplier_cpf.view());
    return std::string(n().supplier_cnpj.view().substr(1, 14));
}

// The supplier's invoice number reduced to its last nine digits.
std::string MTLP0006::key_number() {
    std::string digits(9, '0');
    std::size_t free = 9;
    const std::string_view number = n().supplier_invoice_number.view();
    for (std::size_t i = number.size(); i-- > 0 && free > 0;)
        if (number[i] >= '0' && number[i] <= '9') digits[--free] = number[i];
    return digits;
}

void MTLP0006::key_from_header() {
    key_work_.set(std::string(44, '0'));
    if (n().invoice_type_issuer.view() == "0") {
        own_company_in_key();
    } else {
        key_part(kKeyState, n().supplier_state_ibge.view());
        key_part(kKeyTaxId, supplier_tax_id());
    }
    const std::string_view issue = n().nrm_issue_date.view();
    key_part(kKeyMonth, std::string(issue.substr(6, 2)) + std::string(issue.substr(2, 2)));
    key_part(kKeyModel, n().invoice_type_sintegra.view());
    key_part(kKeySeries, n().invoice_series_nfe.view());
    key_part(kKeyNumber, key_number());
    key_part(kKeyEmission, "1");
    call(kCheckDigit, f().routine_function_code, key_work_);
}

// The nine fields into the work key, the check digit computed and shown.
void MTLP0006::recompute_digit() {
    key_work_ = f().access_key;
    call(kCheckDigit, f().routine_function_code, key_work_);
    f().access_key.data()[kKeyDigit] = key_work_.data()[kKeyDigit];
}

// "PER-EMI-CHV": the typed year and month, checked as the first day of
// that month.
void MTLP0006::key_month() {
    if (!key_event()) return;
    const std::string_view yymm = f().access_key.view().substr(kKeyMonth, 4);
    Num<8> date;
    put_digits(date, "01" + std::string(yymm.substr(2, 2)) + "20" + std::string(yymm.substr(0, 2)),
               DigitsCheck::as_given);
    call(kDateCheck, date, result());
    if (ok()) recompute_digit();
}

// "TPEMIS-NF" and "CODIGO-NF": the typed part.
void MTLP0006::key_typed() {
    if (key_event()) recompute_digit();
}

// The parts the header events change, for the events that change them.
void MTLP0006::key_number_changed() {
    if (!key_event()) return;
    field_part(kKeyNumber, key_number());
    recompute_digit();
}

void MTLP0006::key_series_changed() {
    if (!key_event()) return;
    field_part(kKeySeries, n().invoice_series_nfe.view());
    recompute_digit();
}

void MTLP0006::key_issue_changed() {
    if (!key_event()) return;
    const std::string_view issue = n().nrm_issue_date.view();
    field_part(kKeyMonth, std::string(issue.substr(6, 2)) + std::string(issue.substr(2, 2)));
    recompute_digit();
}

// ---------------------------------------------------------------- dates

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
    if (answer.view() != "00079") return true;
    const auto shown = [](std::string_view d) {
        return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
    };
    set_result(kMsgBeforeClosing, "PERÍODO DE CUSTOS FECHADO EM " + shown(f().cost_date.view()) +
                                      ": CHEGADA " + shown(n().nrm_arrival_date.view()));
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
        if (!ok()) set_result(kMsgBeforeIssue);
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
    if (ok() && unit_parameters_.view()[83] == 'S') {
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

// ---------------------------------------------------------------- withheld taxes

// Value = base x rate / 100, rounded to cents, halves away from zero.
void MTLP0006::withheld(Num<10, 2>& base, Num<2, 2>& rate, Num<10, 2>& value) {
    if (!ok()) return;
    value.set(divide(base.value() * rate.value(), Decimal(100), 2, Rounding::half_away_from_zero));
}

// ---------------------------------------------------------------- supplier document

// CHK00066 with a function code: the note's header fields and the key.
void MTLP0006::note_header_check(char function) {
    f().routine_function_code.data()[0] = function;
    Text<20> name;
    Text<2> state;
    Text<30> city;
    Num<15> cnpj;
    Num<11> cpf;
    Text<1> kind;
    Text<15> registration;
    Text<2> sintegra;
    Text<3> nfe_series;
    std::array<ArgView, 38> a = {
        arg(f().routine_function_code), arg(n().nrm_number), arg(n().supplier_type), arg(n().supplier_code),
        arg(n().supplier_invoice_type), arg(n().supplier_invoice_series), arg(n().supplier_invoice_number),
        arg(n().operation_nature), arg(n().nrm_arrival_date), arg(n().nrm_issue_date), arg(key_work_),
        arg(n().invoice_type_document), arg(n().nrm_value_irrf), arg(n().nrm_value_inss),
        arg(n().nrm_value_csll), arg(n().nrm_value_issrf), arg(n().nrm_value_pisrf), arg(n().nrm_value_cofrf),
        arg(n().nrm_value_desp1), arg(n().nrm_value_desp2), arg(n().nrm_value_desp3),
        arg(n().nrm_value_freight), arg(n().nrm_value_insurance), arg(name), arg(state), arg(city), arg(cnpj),
        arg(cpf), arg(kind), arg(registration), arg(sintegra), arg(nfe_series), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    Registry::instance().call(kNoteHeaders, Args(a.data(), a.size()));
}

// CHK00123 with a function code.
void MTLP0006::other_documents(char function) {
    f().routine_function_code.data()[0] = function;
    std::array<Text<12>, 11> work;
    std::array<Num<10, 2>, 4> amounts;
    std::array<Text<1>, 5> flags;
    std::vector<ArgView> a = {arg(f().routine_function_code), arg(n().supplier_type), arg(n().supplier_code),
                              arg(n().supplier_invoice_type), arg(n().supplier_invoice_series),
                              arg(n().supplier_invoice_number), arg(n().nrm_number)};
    for (auto& w : work) a.push_back(arg(w));
    a.push_back(arg(key_work_));
    for (auto& m : amounts) a.push_back(arg(m));
    for (auto& g : flags) a.push_back(arg(g));
    for (ArgView v : {arg(result()), arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
        a.push_back(v);
    Registry::instance().call(kOtherDocuments, Args(a.data(), a.size()));
}

// CHK00091 with a function code and a partner, for the document checks.
void MTLP0006::freight_document_check(char function, Text<1>& partner_type, Num<5>& partner) {
    Text<1> fn(std::string_view(&function, 1));
    Text<11> work;
    Num<8> date;
    Text<4> code;
    Text<1> c1;
    Text<2> c2, c3, c4;
    routine(kFreight, fn, n().nrm_number, work, partner_type, partner, n().supplier_invoice_type,
            n().supplier_invoice_series, n().supplier_invoice_number, date, code, c1, c2, c3, c4, key_work_,
            area_->user_id, result());
}

// "REPETE-NF": the same supplier document on another note.
void MTLP0006::repeated_document() {
    if (ok()) note_header_check('1');
    if (ok()) freight_document_check('7', n().supplier_type, n().supplier_code);
    if (ok()) other_documents('5');
}

// "REPETE-NFE": the same access key on another note.
void MTLP0006::repeated_key() {
    if (!key_event()) return;
    recompute_digit();
    key_work_ = f().access_key;
    note_header_check('2');
    if (ok() && n().invoice_type_sintegra.view() == "57")
        freight_document_check('6', f().carrier_type, f().carrier_code);
    if (ok()) other_documents('2');
}

// "NUMERO-NOTA": the supplier's invoice number.
void MTLP0006::document_number() {
    if (!ok()) return;
    if (n().supplier_invoice_number.trimmed().empty()) return set_result(kMsgNumberRequired);
    repeated_document();
    key_number_changed();
}

// "COND-ENTREGA": the freight terms, refused for a note with a freight
// bill when their class is 0, 3, 4 or 9.
void MTLP0006::freight_terms() {
    if (!ok()) return;
    Num<1> cls;
    call(kFreightList, f().freight_list_op, n().freight_terms, f().freight_text, cls, f().freight_count,
         f().freight_list, result(), area_->database_type, env_, conn_);
    f().freight_class.set(cls.view());
    if (ok() && n().nrm_freight_flag.view() == "S" && std::string_view("0349").find(cls.view()[0]) != std::string_view::npos)
        set_result(kMsgFreightTerms);
}

// "TIPO-NOTA-NRM": the note type, its checks against a referenced
// invoice, and the key's model, state and tax id.
void MTLP0006::note_type() {
    if (!ok()) return;
    Text<1> one("1");
    Text<80> description;
    Text<3> code;
    routine(kNoteType, one, n().supplier_invoice_type, description, n().invoice_type_name,
            n().invoice_type_document, n().invoice_type_payables, code, f().invoice_type_kind,
            n().invoice_type_issuer, n().invoice_type_sintegra, result());
    if (!ok()) n().invoice_type_name.clear();  // no name beside a type that is not there
    if (ok() && is_loaded() && f().referenced_number.view() != "0000000000") {
        if (f().invoice_type_kind.view() == "4")
            set_result(kMsgReturnNote);
        else if (n().invoice_type_issuer.view() == "0")
            set_result(kMsgOwnIssueNote);
    }
    if (!key_event()) return;
    field_part(kKeyModel, n().invoice_type_sintegra.view());
    if (n().invoice_type_issuer.view() == "0") {
        field_part(kKeyState, company_state_code_.view());
        field_part(kKeyTaxId, f().company_tax_id.view().substr(1, 14));
    } else {
        field_part(kKeyState, n().supplier_state_ibge.view());
        field_part(kKeyTaxId, supplier_tax_id());
    }
    recompute_digit();
}

// ---------------------------------------------------------------- supplier

// The supplier read of "COD-EMPRESA", "CGC-EMPRESA" and "CPF-EMPRESA".
void MTLP0006::supplier_read() {
    if (!ok()) return;
    Text<2> country;
    call(kPartner, f().partner_reader_code, n().supplier_type, n().supplier_code, n().supplier_cnpj,
         n().supplier_cpf, n().supplier_cnpj_cpf, supplier_name_, n().supplier_short_name, supplier_registration_,
         supplier_code2_, n().supplier_state, country, result(), area_->database_type, env_, conn_);
    if (!ok()) n().supplier_short_name.clear();  // no name beside a supplier that is not there
    work_.header.supplier_country.set(country.view());
    if (ok() && is_loaded() &&
        (n().supplier_type.view() != f().loaded_supplier_type.view() ||
         n().supplier_code.view() != f().loaded_supplier_code.view()))
        note_lines_check('A');
    if (ok() && is_new()) {
        Text<1> two("2");
        routine_function_code_call(two);
        Text<2> c2;
        Text<3> c3;
        Num<5> terms;
        Num<8> date;
        Num<10, 2> a1, a2;
        routine(kSupplierTerms, n().supplier_type, n().supplier_code, c2, c3, n().freight_terms, terms, date, a1,
                a2, result());
        set_result(0);  // a supplier without purchasing terms keeps the note's own
    }
    if (ok() && is_new()) {
        note_header_check('4');
        if (ok()) {
            note_type();
            series();
        } else {
            set_result(0);
        }
    }
    if (ok()) {
        Text<1> blank(" ");
        Text<80> state_name;
        Text<20> t20;
        Num<2> second;
        Text<15> t15;
        call(kStateCheck, blank, n().supplier_state, state_name, t20, n().supplier_state_ibge, second, t15,
             result(), area_->database_type, env_, conn_);
    }
    if (key_event() && n().invoice_type_issuer.view() == "1") {
        field_part(kKeyState, n().supplier_state_ibge.view());
        field_part(kKeyTaxId, supplier_tax_id());
        recompute_digit();
    }
}

void MTLP0006::supplier_by_cnpj() {
    if (!ok()) return;
    Num<14> cnpj;
    put_digits(cnpj, n().supplier_cnpj.view().substr(1, 14), DigitsCheck::as_given);
    call(kCnpjCheck, cnpj, result());
    supplier_read();
}

void MTLP0006::supplier_by_cpf() {
    if (!ok()) return;
    call(kCpfCheck, n().supplier_cpf, result());
    supplier_read();
}

// "COD-EMPRESA1".
void MTLP0006::supplier_flag() {
    if (!ok()) return;
    Text<1> one("1");
    call(kPartnerFlag, one, f().customer_flag, supplier_code2_, result(), area_->database_type, env_, conn_);
}

// "SERIE-NOTA": the series, and the key's series.
void MTLP0006::series() {
    if (!ok()) return;
    Text<80> description;
    Text<3> code;
    Text<1> flag;
    call(kSeries, n().supplier_invoice_series, description, n().invoice_series_name, code,
         n().invoice_series_nfe, flag, result(), area_->database_type, env_, conn_);
    if (!ok()) n().invoice_series_name.clear();  // no name beside a series that is not there
    key_series_changed();
}

// "NATUREZA-OPER": the nature of operation.
void MTLP0006::nature() {
    if (!ok()) return;
    Text<55> description;
    Text<1> flag;
    call(kNature, n().operation_nature, description, flag, result(), area_->database_type, env_, conn_);
}

// ---------------------------------------------------------------- inspection report

// The inspection-report read: CHK00036 with a function code, filling
// INSPECTION-NUMBER and the three quantities; the caller judges the
// result.
void MTLP0006::inspection_read(char function) {
    f().routine_function_code.data()[0] = function;
    Text<2> t2;
    Text<15> t15a, t15b;
    Num<8> date;
    Num<8, 3> qty, out1, out2;
    Text<16> item;
    Text<55> description;
    Text<1> t1;
    Text<4> t4;
    SNum<8, 3> signed_qty;
    Num<8> out_date;
    Text<10> t10;
    routine(kInspection, f().routine_function_code, f().line.inspection_number, n().nrm_number, n().line_number, t2,
            n().nrm_arrival_date, t15a, date, qty, f().line.inspection_qty[0], f().line.inspection_qty[1],
            f().line.inspection_qty[2], item, description, t1, t4, t15b, out1, out2, signed_qty, out_date, t10,
            result());
}

// The inspection-report lock: "CGQARCRC" with the report's number.
void MTLP0006::inspection_lock() {
    Text<1> one("1"), m("M");
    Text<8> id(kMtlp0006Spec.program_id), table("CGQARCRC");
    Text<80> key(f().line.inspection_number.view());
    routine(kLock, one, m, area_->user_id, id, table, key, result());
    if (!ok()) set_result(kMsgInspectionInUse);
}

namespace {
ERP_REGISTER_SCREEN(MTLP0006, kMtlp0006Spec, routines::MTLP0006);
}  // namespace

}  // namespace erp::mtl::mtlp0006_local
