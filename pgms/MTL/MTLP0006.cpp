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
            put_digits(f().cost_date, ymd.substr(6, 2) + ymd.substr(4, 2) + ymd.substr(0, 4));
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
        if (d.find_first_not_of("0123456789") == std::string_view::npos) put_digits(field, d);
        else field.clear();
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
    put_digits(f().arrival_time, n().nrm_arrival_time.view().substr(0, 6));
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
        put_digits(n().nrm_entry_date, ymd.substr(6, 2) + ymd.substr(4, 2) + ymd.substr(0, 4));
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
                if (e.row_in_use_mark.view() != "X") continue;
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
    if (ok()) put_digits(ln().freight, amount.view().substr(0, 12));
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
    put_digits(date, "01" + std::string(yymm.substr(2, 2)) + "20" + std::string(yymm.substr(0, 2)));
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
    put_digits(n().nrm_arrival_time, std::string(f().arrival_time.view()) + "0000");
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
    put_digits(cnpj, n().supplier_cnpj.view().substr(1, 14));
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

// ================================================================ the line side

// The current line's row of LINE-TABLE; a LINE-NUMBER outside 001-200
// has none: "00597" and nothing is read or written.
LineEntry* MTLP0006::line_row() {
    const std::int64_t number = n().line_number.value().to_int64();
    if (number < 1 || number > static_cast<std::int64_t>(kLineRows)) {
        set_result(kMsgNoRow);
        return nullptr;
    }
    return &n().line(static_cast<std::size_t>(number));
}

// Today as YYYYMMDD, from the date-and-time routine.
std::string MTLP0006::today() {
    Text<21> now;
    routine(kDateTime, now);
    return std::string(now.view().substr(0, 8));
}

std::string MTLP0006::ymd(std::string_view dmy) {
    return std::string(dmy.substr(4, 4)) + std::string(dmy.substr(2, 2)) + std::string(dmy.substr(0, 2));
}

// The exchange rate of a currency at a date (YYYYMMDD).
Decimal MTLP0006::exchange_rate(Text<5>& currency, std::string_view date) {
    Num<8> when;
    put_digits(when, date);
    Num<5, 4> rate;
    call(kExchangeRate, currency, when, rate, area_->database_type, env_, conn_);
    return rate.value();
}

// "LINHAS-NRM": the current line cleared, on line 1.
void MTLP0006::start_lines() {
    if (!ok()) return;
    CurrentLine& l = ln();
    put_digits(n().line_number, "001");
    l.line_kind.clear();
    l.icms_origin.clear();
    n().po_type.clear();
    l.item_code.clear();
    l.item_revision.clear();
    l.icms_taxation.clear();
    l.fiscal_class.clear();
    l.ipi_situation.clear();
    l.pis_situation.clear();
    l.cofins_situation.clear();
    n().line_application.clear();
    n().application_status.clear();
    n().line_project.clear();
    l.inspection_number.clear();
    n().po_number.clear();
    n().po_line.clear();
    n().po_instalment.clear();
    l.quotation_date.clear();
    l.confirmation_date.clear();
    l.conversion_factor.clear();
    l.received_qty.clear();
    l.gross_qty.clear();
    l.confirmed_qty.clear();
    l.unit_price.clear();
    l.item_value.clear();
    l.invoice_line_ref.clear();
    l.posting_number.set("0000000000");
    clear_line_taxes();
}

// Items 73 to 90: the line's bases, values and rates.
void MTLP0006::clear_line_taxes() {
    for (Num<10, 2>* a : {&n().line_base_pis, &n().line_base_cofins, &n().line_base_subt, &n().line_base_ipi,
                          &n().line_base_iss, &n().line_base_icm, &n().line_value_pis, &n().line_value_cofins,
                          &n().line_value_subt, &n().line_value_ipi, &n().line_value_iss, &n().line_value_icm})
        a->clear();
    for (Num<2, 2>* r : {&n().line_rate_pis, &n().line_rate_cofins, &n().line_rate_subt, &n().line_rate_ipi,
                         &n().line_rate_iss, &n().line_rate_icm})
        r->clear();
}

// "MONTA-NRM": line LINE-NUMBER from its row.
void MTLP0006::show_line() {
    if (!ok()) return;
    LineEntry* e = line_row();
    if (!e) return;
    CurrentLine& l = ln();
    l.item_code = e->row_item_code;
    l.item_revision = e->row_item_revision;
    l.quotation_date = e->row_quotation_date;
    l.conversion_factor = e->row_conversion_factor;
    l.received_qty = e->row_qty_received;
    l.gross_qty = e->row_qty_gross;
    l.confirmed_qty = e->row_qty_accepted;
    l.confirmation_date = e->row_check_date;
    l.item_value = e->row_material_value;
    l.saved_item_value = e->row_material_value;
    l.invoice_line_ref = e->row_nf_ab_line;
    l.posting_number.set(e->row_posting_number.view());
    l.icms_origin = e->row_origin_code;
    l.icms_taxation = e->row_tax_code;
    l.fiscal_class = e->row_nbmsh;
    l.ipi_situation = e->row_ipi_situation;
    l.pis_situation = e->row_pis_situation;
    l.cofins_situation = e->row_cofins_situation;
    if (new_line()) {
        l.line_kind.set(l.new_line_choice.view().substr(1, 1));
        n().po_type.set(l.new_line_choice.view().substr(0, 1));
        l.unit_price.clear();
        if (!order_line_kind()) {
            n().po_number = e->row_po_number;
            n().po_line = e->row_po_line;
            n().po_instalment = e->row_po_instalment;
        }
    } else {
        if (!l.received_qty.value().is_zero())
            l.unit_price.set(divide(l.item_value.value(), l.received_qty.value(), 4,
                                    Rounding::half_away_from_zero));
        l.line_kind = e->row_line_type;
        n().po_type = e->row_po_type;
        n().po_number = e->row_po_number;
        n().po_line = e->row_po_line;
        n().po_instalment = e->row_po_instalment;
        f().fiscal_code = e->row_fiscal_code;
    }
    if (!new_line()) {
        read("LINHA-NRM");
        if (ok()) line_freight_read(n().line_number);
    } else {
        l.freight.clear();
        n().line_material_cost.clear();
        n().line_material_weight.clear();
        clear_line_taxes();
    }
    if (!ok()) return;
    if (!new_line()) {
        item_read();
        if (ok()) taxes_.read_settings();
        if (!ok()) return;
    }
    work_.loaded_flag5.data()[0] = work_.settings.raw(5);
    work_.loaded_flag13.data()[0] = work_.settings.raw(13);
    l.returned_qty.clear();
    l.returned_value.clear();
    if (!new_line()) {
        Text<1> two("2");
        Num<2> w2;
        Text<10> w10;
        Text<15> w15;
        SNum<8, 3> signed_qty;
        Num<8> w8;
        Num<5> w5;
        routine(kLineLedger, two, n().nrm_number, n().line_number, f().generated_type, f().generated_number, w2,
                l.item_code, w10, w15, signed_qty, l.returned_qty, l.returned_value, w8, w5, result());
        set_result(0);
    }
    if (new_line() && !order_line_kind()) supplier_flag();
    if (!ok()) return;
    if (order_line_kind() && ln().line_mode.view() == "A") {
        order_line_call();
        if (!ok()) return;
        l.order_unit_price.set(order_price_sum());
        instalment_call();
        if (!ok()) return;
        instalment_in_stock_units();
        if (foreign_order()) {
            const std::string date = n().po_type.view() == "I" ? ymd(l.quotation_date.view())
                                                               : ymd(n().instalment_contract_date.view());
            l.order_unit_price.set((l.order_unit_price.value() * exchange_rate(work_.order_currency, date))
                                       .rounded(2));
        }
    }
    if (new_line()) {
        l.inspection_number.clear();
        for (auto& q : l.inspection_qty) q.clear();
    } else {
        l.inspection_number.clear();
        inspection_read('6');
        set_result(0);
    }
    if (existing_line() && l.invoice_line_ref.view() != "00") other_party_goods('9', l.invoice_line_ref);
    if (ok() && existing_line() && l.inspection_number.view() != "0000000000") inspection_lock();
}

// Items 101 to 103 in stock units (cut to 3 decimals) and the open
// quantity from them.
void MTLP0006::instalment_in_stock_units() {
    const Decimal factor = ln().conversion_factor.value();
    for (Num<8, 3>* q : {&n().instalment_ordered_qty, &n().instalment_received_qty, &n().instalment_accepted_qty})
        q->set(q->value() * factor);
    n().instalment_open_qty.set(
        zero_floor(n().instalment_ordered_qty.value() - n().instalment_received_qty.value()));
}

// "QTD-BRUTA-NRM".
void MTLP0006::gross_quantity() {
    if (!ok()) return;
    if (ln().gross_qty.value().is_zero() && work_.settings.is(13, 'S')) set_result(kMsgZeroQuantity);
}

// "QTD-REC-NRM".
void MTLP0006::received_quantity() {
    if (!ok()) return;
    CurrentLine& l = ln();
    const Decimal received = l.received_qty.value();
    if (received.is_zero()) return set_result(kMsgZeroQuantity);
    if (received < l.confirmed_qty.value()) return set_result(kMsgBelowConfirmed);
    LineEntry* e = nullptr;
    if (!new_line()) {
        e = line_row();
        if (!e) return;
        const Decimal returned = l.returned_qty.value();
        if (!returned.is_zero() && returned != received) return set_result(kMsgReturnedDiffers);
        if (received != e->row_qty_received.value() &&
            (received < l.inspection_qty[0].value() ||
             l.inspection_qty[1].value() + l.inspection_qty[2].value() > received))
            return set_result(kMsgBelowInspected);
    }
    if (order_line_kind()) {
        Decimal limit = n().instalment_open_qty.value();
        if (e) limit += e->row_qty_received.value();
        if (received > limit && !limit.is_zero() &&
            received > limit + divide(limit * l.over_delivery_pct.value(), Decimal(100), 9))
            set_result(kMsgAboveOrdered);
    }
}

// "VALOR-UNIT-NRM".
void MTLP0006::unit_price() {
    if (!ok()) return;
    if (ln().unit_price.value().is_zero()) return set_result(kMsgZeroPrice);
    if (order_line_kind() && work_.header.order_price_rule.view() == "S" && price_differs())
        set_result(kMsgPriceDiffers);
}

// "VALOR-UNIT-OC".
void MTLP0006::unit_price_order() {
    if (!ok()) return;
    if (order_line_kind() && work_.header.order_price_rule.view() == "N" && price_differs())
        set_result(kMsgPriceDiffers);
}

// "DATA-COTA-NRM" and "DATA-COTA-NRM1".
void MTLP0006::quotation_date() {
    if (!ok()) return;
    call(kDateCheck, ln().quotation_date, result());
    if (!ok()) set_result(kMsgBadQuotationDate);
}

// "CLASS-FISCAL": the class of the order line's item.
void MTLP0006::fiscal_class() {
    if (!ok()) return;
    item_taxes('1', work_.order_item_code, ln().fiscal_class);
}

// "APLICACAO".
void MTLP0006::application() {
    if (!ok()) return;
    Text<1> one("1");
    Text<55> description;
    routine(kApplication, one, n().line_application, description, n().application_status, result());
}

// "DEVOLUCAO": a return line, new or without returns yet.
void MTLP0006::return_check() {
    if (!ok()) return;
    if (!work_.settings.is(5, 'S') || !work_.settings.is(11, 'S')) return;
    if (!new_line() && !ln().returned_qty.value().is_zero()) return;
    Text<1> two("2");
    Num<10, 2> a1, a2, a3;
    routine(kReturnCheck, two, n().nrm_number, n().supplier_type, n().supplier_code, n().line_number,
            ln().item_code, a1, a2, a3, ln().received_qty, result());
}

// CHK00025 with a function code: "1" checks a class, "3" gives the
// item's IPI rate and substitution flag.
void MTLP0006::item_taxes(char function, Text<16>& item, Text<15>& fiscal_class) {
    Text<1> fn(std::string_view(&function, 1));
    Text<15> tax_class;
    Text<40> description;
    Num<2, 2> pis, cofins;
    Text<4> t4;
    Text<1> reduction, t1, assessment;
    Text<2> t2;
    Num<7> d7;
    Text<3> t3;
    Num<2> d2;
    Num<4> d4;
    routine(kItemTaxes, fn, item, tax_class, description, work_.item_ipi_rate, pis, cofins, t4, reduction,
            work_.item_st_flag, t2, t1, fiscal_class, d7, t3, d2, d4, assessment, result());
}

// The item read: description, unit and type, flags, over-delivery,
// fiscal class and origin, service flag, each while "00000"; then its
// IPI rate and substitution flag, whose failure is cleared.
void MTLP0006::item_read() {
    CurrentLine& l = ln();
    if (ok()) {
        Text<1> four("4");
        Text<1> t1a, t1b;
        Num<8> d8;
        Text<15> t15;
        routine(kItem, four, l.item_code, l.item_description, l.item_unit, work_.item_type, work_.item_revision,
                t1a, t1b, d8, t15, work_.item_quantity, result());
    }
    if (ok()) {
        Text<1> two("2");
        routine(kItemFlags, two, l.item_code, work_.item_flags[0], work_.item_flags[1], result());
    }
    if (ok()) {
        Text<1> two("2");
        l.over_delivery_pct.clear();
        routine(kOverDelivery, two, l.item_code, l.over_delivery_pct, result());
    }
    if (ok()) {
        Text<1> three("3");
        routine(kItemFiscal, three, l.item_code, work_.item_fiscal_class, work_.item_origin, f().item_st_code,
                result());
    }
    if (ok()) {
        Text<1> one("1");
        routine(kService, one, f().item_st_code, l.item_service_flag, result());
    }
    if (ok()) {
        Text<15> fiscal_class;
        item_taxes('3', l.item_code, fiscal_class);
        set_result(0);
    }
}

// CHK00115 "4": the order line.
void MTLP0006::order_line_call() {
    Text<1> four("4");
    Num<10> n10;
    Num<8> d8;
    Text<2> t2;
    Num<2> a2, b2;
    Text<8> id(kMtlp0006Spec.program_id);
    routine(kOrderLine, four, n().po_type, n().po_number, n().po_line, work_.order_item_code, n10,
            work_.order_revision, work_.order_application, work_.order_unit, ln().conversion_factor,
            work_.order_currency, work_.order_price, work_.order_adjustment[0], work_.order_adjustment[1],
            work_.order_ipi_rate, d8, t2, a2, b2, work_.order_application_status, work_.order_description,
            area_->user_id, id, result());
}

Decimal MTLP0006::order_price_sum() {
    return work_.order_price.value() + work_.order_adjustment[0].value() + work_.order_adjustment[1].value();
}

// CHK00078 "1": the instalment's dates and quantities.
void MTLP0006::instalment_call() {
    Text<1> one("1");
    Num<2> n2;
    Text<2> t2;
    Text<20> t20;
    Text<4> t4;
    Num<8, 7> n15;
    Num<8> d1, d2;
    Num<8, 3> q;
    routine(kInstalment, one, n().po_type, n().po_number, n2, t2, t20, n().po_line, work_.order_unit, t4, n15,
            n().po_instalment, d1, d2, n().instalment_contract_date, n().instalment_ordered_qty,
            n().instalment_received_qty, n().instalment_accepted_qty, q, result());
}

// CHK00084 "4": the ICMS rate from the supplier's state, its first four
// digits kept; its failure is cleared.
void MTLP0006::state_rate() {
    Text<1> four("4");
    Num<2, 7> rate, second, r3, r4, r5;
    Text<45> t45;
    Text<15> t15;
    Text<1> t1;
    routine(kStateRate, four, n().supplier_state, f().company_state, ln().icms_origin, rate, second, t45, t15,
            r3, r4, r5, t1, result());
    set_result(0);
    work_.header.state_icms_rate.set(rate.value());
}

// The substitution rate of a priced line: the first four digits of the
// reference rate.
void MTLP0006::substitution_rate() {
    if (taxes_.substitution_applies()) n().line_rate_subt.set(work_.st_reference_rate.value());
}

// The proposal of a new line: fiscal code and situations (CHK00067 "0")
// with their settings, then the taxation code; failures cleared.
void MTLP0006::proposal() {
    note_lines_check('0');
    if (ok()) taxes_.read_settings();
    set_result(0);
    taxes_.propose();
    set_result(0);
}

// "NUMERO-OCS": the order and its supplier.
void MTLP0006::order_number() {
    if (!ok()) return;
    Text<1> one("1");
    Num<2> n2, n2b, n2c;
    Text<1> partner_type, t1a, t1b, t1c;
    Num<5> partner, n5;
    Text<2> t2a, t2b, t2c, t2d, t2e;
    Text<3> t3;
    Num<8> d8;
    Num<15> cnpj, cpf;
    Text<20> t20a, t20b;
    Text<15> application;
    std::array<ArgView, 30> a = {
        arg(one), arg(n().po_type), arg(n().po_number), arg(n2), arg(partner_type), arg(partner), arg(t2a),
        arg(t2b), arg(t2c), arg(t2d), arg(t3), arg(t1a), arg(n5), arg(t2e), arg(d8), arg(n2b), arg(n2c),
        arg(cnpj), arg(cpf), arg(t1b), arg(t20a), arg(t20b), arg(t1c), arg(application), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    Registry::instance().call(kOrderHeader, Args(a.data(), a.size()));
    if (!ok()) return;
    call(kSameSupplier, n().supplier_type, n().supplier_code, n().supplier_cnpj, n().supplier_cpf,
         n().supplier_cnpj_cpf, partner_type, partner, cnpj, cpf, t1b, result(), area_->database_type, env_, conn_);
}

// "LINHA-OC": the order line, its item and the proposal.
void MTLP0006::order_line() {
    if (!ok()) return;
    CurrentLine& l = ln();
    order_line_call();
    if (!ok()) return;
    l.item_code = work_.order_item_code;
    l.item_revision = work_.order_revision;
    n().line_application = work_.order_application;
    l.item_unit = work_.order_unit;
    n().application_status = work_.order_application_status;
    l.item_description = work_.order_description;
    n().line_rate_ipi = work_.order_ipi_rate;
    l.unit_price.set(order_price_sum());
    l.order_unit_price.set(order_price_sum());
    item_read();
    if (!ok()) return;
    l.fiscal_class = work_.item_fiscal_class;
    n().line_rate_ipi = work_.item_ipi_rate;
    l.icms_origin = work_.item_origin;
    state_rate();
    proposal();
}

// "PARCELA-OC": the instalment, its delivery window and quantities.
void MTLP0006::instalment() {
    if (!ok()) return;
    read("PARCELA-OC");
    if (!ok()) return;
    delivery_window();
    if (!ok()) return;
    n().line_project = n().instalment_project;
    ln().quotation_date = n().instalment_contract_date;
    instalment_in_stock_units();
    ln().received_qty = n().instalment_open_qty;
    ln().gross_qty = n().instalment_open_qty;
}

// The day number of a date YYYYMMDD.
std::int64_t MTLP0006::day_number(std::string_view date) {
    Num<8> d;
    put_digits(d, date);
    Text<4> out;
    call(kDayNumber, d, out);
    const auto* u = reinterpret_cast<const unsigned char*>(out.data());
    return (std::int64_t{u[0]} << 24) | (std::int64_t{u[1]} << 16) | (std::int64_t{u[2]} << 8) | u[3];
}

void MTLP0006::delivery_window() {
    const std::string now = today();
    const std::string due = ymd(n().instalment_contract_date.view());
    const std::int64_t early = work_.header.days_early.value().to_int64();
    const std::int64_t late = work_.header.days_late.value().to_int64();
    if (now == due || (early == 0 && late == 0)) return;
    const std::int64_t days = day_number(due) - day_number(now);
    if (days > early && early != 0) return set_result(kMsgTooEarly);
    if (-days > late && late != 0) set_result(kMsgTooLate);
}

// "INICIALIZA-NRM": the order locked, the line priced and taxed.
void MTLP0006::price_order_line() {
    if (!ok()) return;
    CurrentLine& l = ln();
    Text<1> one("1"), m("M");
    Text<8> id(kMtlp0006Spec.program_id), table("SUPAOCCD");
    Text<80> key(std::string(n().po_type.view()) + std::string(n().po_number.view()));
    routine(kLock, one, m, area_->user_id, id, table, key, result());
    if (!ok()) return set_result(kMsgOrderInUse);
    if (foreign_order())
        l.unit_price.set((l.unit_price.value() * exchange_rate(work_.order_currency, ymd(l.quotation_date.view())))
                             .rounded(4));
    n().line_rate_pis = work_.header.company_pis_rate;
    n().line_rate_cofins = work_.header.company_cofins_rate;
    n().line_rate_icm = work_.header.state_icms_rate;
    l.item_value.set((l.unit_price.value() * l.received_qty.value()).rounded(2));
    l.order_unit_price.set(l.unit_price.value());
    substitution_rate();
    taxes_.calculate_item();
}

// "CODIGO-ITEM": a line for an item without order.
void MTLP0006::item_without_order() {
    if (!ok()) return;
    CurrentLine& l = ln();
    item_read();
    if (!ok()) return;
    l.item_revision = work_.item_revision;
    l.fiscal_class = work_.item_fiscal_class;
    n().line_rate_ipi = work_.item_ipi_rate;
    l.icms_origin = work_.item_origin;
    Text<1> one("1"), three("3");
    call(kItemTypeCheck, one, n().invoice_type_issuer, work_.item_type, result(), area_->database_type, env_,
         conn_);
    if (ok())
        call(kItemFlagsCheck, three, n().invoice_type_payables, work_.item_flags[0], work_.item_flags[1],
             result(), area_->database_type, env_, conn_);
    if (!ok()) return;
    state_rate();
    n().line_rate_icm = work_.header.state_icms_rate;
    n().line_rate_pis = work_.header.company_pis_rate;
    n().line_rate_cofins = work_.header.company_cofins_rate;
    l.quotation_date = n().nrm_arrival_date;
    n().po_type.clear();
    n().line_project.clear();
    l.conversion_factor.set(Decimal(1));
    n().po_number.clear();
    n().po_line.clear();
    n().po_instalment.clear();
    for (Num<8, 3>* q : {&l.received_qty, &l.confirmed_qty, &l.gross_qty}) q->clear();
    l.confirmation_date.clear();
    l.item_value.clear();
    l.unit_price.clear();
    l.invoice_line_ref.clear();
    l.posting_number.set("0000000000");
    l.freight.clear();
    proposal();
    substitution_rate();
}

// ---------------------------------------------------------------- line save

int MTLP0006::line_insert() {
    CurrentLine& l = ln();
    std::array<ArgView, 78> a = {
        arg(n().nrm_number), arg(n().line_number), arg(l.line_kind), arg(n().po_type), arg(n().po_number),
        arg(n().po_line), arg(n().po_instalment), flag_arg(7), flag_arg(8), flag_arg(6), arg(f().fiscal_code),
        arg(l.icms_origin), arg(l.icms_taxation), arg(l.fiscal_class), arg(l.ipi_situation), arg(l.pis_situation),
        arg(l.cofins_situation), flag_arg(4), flag_arg(39), flag_arg(44), flag_arg(25), flag_arg(34),
        arg(n().line_application), arg(n().line_project), arg(l.item_code), arg(l.item_revision),
        arg(l.received_qty), arg(l.gross_qty), arg(l.conversion_factor), arg(l.item_value),
        arg(n().line_material_weight), arg(work_.item_quantity), arg(n().line_base_pis), arg(n().line_base_cofins),
        arg(n().line_base_subt), arg(n().line_base_ipi), arg(n().line_base_iss), arg(n().line_base_icm),
        arg(n().line_value_pis), arg(n().line_value_cofins), arg(n().line_value_subt), arg(n().line_value_icm),
        arg(n().line_value_ipi), arg(n().line_value_iss), arg(n().line_rate_pis), arg(n().line_rate_cofins),
        arg(n().line_rate_subt), arg(n().line_rate_icm), arg(n().line_rate_ipi), arg(n().line_rate_iss),
        arg(n().nrm_arrival_date), arg(n().nrm_arrival_time), arg(l.quotation_date), arg(n().supplier_type),
        arg(n().supplier_code), arg(n().supplier_invoice_number), flag_arg(13), flag_arg(5),
        arg(l.item_service_flag), arg(l.inspection_number), flag_arg(16), arg(l.invoice_line_ref),
        arg(n().nrm_issue_date), arg(area_->user_id), arg(n().nrm_line_count), part(heading_code_, 18, 1),
        part(unit_record103_, 32, 1), part(unit_record103_, 40, 2), arg(n().invoice_type_document),
        part(unit_parameters_, 85, 1), part(unit_parameters_, 77, 1), arg(f().company_state), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    return Registry::instance().call(kLineInsert, Args(a.data(), a.size()));
}

int MTLP0006::line_update(Num<8, 3>& previous) {
    CurrentLine& l = ln();
    std::array<ArgView, 79> a = {
        arg(n().nrm_number), arg(n().line_number), arg(l.line_kind), arg(n().po_type), arg(n().po_number),
        arg(n().po_line), arg(n().po_instalment), flag_arg(7), flag_arg(8), flag_arg(6), arg(f().fiscal_code),
        arg(l.icms_origin), arg(l.icms_taxation), arg(l.fiscal_class), arg(l.ipi_situation), arg(l.pis_situation),
        arg(l.cofins_situation), flag_arg(4), flag_arg(39), flag_arg(44), flag_arg(25), flag_arg(34),
        arg(n().line_application), arg(n().line_project), arg(l.item_code), arg(l.received_qty), arg(previous),
        arg(l.gross_qty), arg(l.conversion_factor), arg(l.item_value), arg(n().line_material_cost),
        arg(n().line_material_weight), arg(work_.item_quantity), arg(n().line_base_pis), arg(n().line_base_cofins),
        arg(n().line_base_subt), arg(n().line_base_ipi), arg(n().line_base_iss), arg(n().line_base_icm),
        arg(n().line_value_pis), arg(n().line_value_cofins), arg(n().line_value_subt), arg(n().line_value_icm),
        arg(n().line_value_ipi), arg(n().line_value_iss), arg(n().line_rate_pis), arg(n().line_rate_cofins),
        arg(n().line_rate_subt), arg(n().line_rate_icm), arg(n().line_rate_ipi), arg(n().line_rate_iss),
        arg(n().nrm_arrival_date), arg(l.quotation_date), arg(n().supplier_type), arg(n().supplier_code),
        arg(n().supplier_invoice_number), flag_arg(13), flag_arg(5), arg(work_.loaded_flag5),
        arg(l.item_service_flag), arg(l.inspection_number), flag_arg(16), arg(l.invoice_line_ref),
        arg(n().nrm_issue_date), arg(area_->user_id), arg(n().nrm_line_count), part(heading_code_, 18, 1),
        part(unit_record103_, 32, 1), part(unit_record103_, 40, 2), arg(n().invoice_type_document),
        part(unit_parameters_, 85, 1), part(unit_parameters_, 77, 1), arg(f().company_state), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    return Registry::instance().call(kLineUpdate, Args(a.data(), a.size()));
}

int MTLP0006::line_delete() {
    CurrentLine& l = ln();
    Text<1> one("1");
    std::array<ArgView, 24> a = {
        arg(one), arg(n().nrm_number), arg(n().supplier_type), arg(n().supplier_code),
        arg(n().supplier_invoice_number), arg(l.invoice_line_ref), arg(l.posting_number), arg(f().fiscal_code),
        arg(n().line_number), arg(l.line_kind), arg(l.item_code), arg(n().po_type), arg(n().po_number),
        arg(n().po_line), arg(n().po_instalment), arg(l.received_qty), arg(l.conversion_factor),
        arg(n().nrm_line_count), part(unit_parameters_, 77, 1), arg(area_->company), arg(area_->unit),
        arg(area_->database_type), env_, conn_};
    return Registry::instance().call(kLineDelete, Args(a.data(), a.size()));
}

// "WIN6-MTLP0006": the current line inserted, updated or deleted with
// its observation lines, in one transaction; only a committed write
// reaches LINE-TABLE.
void MTLP0006::line_save() {
    f().line_markers.clear();
    const char mode = ln().line_mode.data()[0];
    if (mode != 'I' && mode != 'A' && mode != 'E') return save([] { return 0; });
    if (!holds_note(false)) return;
    LineEntry* e = line_row();
    if (!e) return;
    const std::string line_words = "LINHA " + std::string(n().line_number.view()) + " DA " + note_words();
    // A line's delete is asked once; declined, the line stays.
    if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(line_words, "A"))) return;
    Num<8, 3> previous = e->row_qty_received;
    const bool stored = db::run_save(context(), [&] {
        set_result(0);  // the writer's answer, not a message left before the save
        const int rc = mode == 'I' ? line_insert() : mode == 'A' ? line_update(previous) : line_delete();
        if (rc != 0) return rc;
        if (!ok()) return 1;
        return line_observation_editor(mode);
    });
    if (!stored) {
        if (ok()) set_result(kMsgNotStored, line_words + " NÃO GRAVADA: O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
        else if (result().view() == "00003") name_in_message(line_words + " NÃO GRAVADA", {});
        return;
    }
    say(frame::saved_words(line_words, mode, "A"));
    f().lines_written.set("S");
    // The write spread the note's freight again: the saved line's share
    // and the note's total shown as stored.
    if (mode != 'E') line_freight_read(n().line_number);
    if (ok()) refresh_totals();
    keep_line_table(mode, *e);
}

// The line-observation editor after a line write (settings position
// 8 "S", not for a delete); a changed text is written in the line's
// transaction.
int MTLP0006::line_observation_editor(char mode) {
    if (f().observation_option.view() != "S" || mode == 'E') return 0;
    if (mode != 'I') {
        read("OBSERVACAO-LN");
    } else {
        n().line_observation_table.clear();
    }
    const std::optional<frame::Launch> editor = launch("GENP0019");
    if (!editor) {
        set_result(0);
        return 0;
    }
    f().observation_changed.set("N");
    Text<8> id(kMtlp0006Spec.program_id);
    Text<80> title(utf8_to_latin1("Atualiza Observação da linha da NRM"));
    Text<1> yes("S");
    Num<5> length;
    put_digits(length, "05445");
    put_digits(b_.head.head.help_number, "0499");
    call(editor->path_text(), id, area_->user_id, title, yes, f().observation_changed, length,
         n().line_observation_table, b_.head.head.help_number, area_->company, area_->unit,
         area_->database_type, env_, conn_);
    continue_screen();
    if (f().observation_changed.view() != "S") return 0;
    b_.head.letter.set("P");
    b_.head.event.set("WIN7-MTLP0006");
    return observation_writers();
}

// LINE-TABLE after a committed line write.
void MTLP0006::keep_line_table(char mode, LineEntry& e) {
    if (mode == 'I') {
        store_line(e);
        n().line_table_count.set(n().line_table_count.value() + Decimal(1));
        const std::int64_t number = n().line_number.value().to_int64();
        if (number < static_cast<std::int64_t>(kLineRows) &&
            n().line(static_cast<std::size_t>(number) + 1).row_in_use_mark.trimmed().empty())
            n().line_number.set(Decimal(number + 1));
        else
            ln().line_mode.set("A");
    } else if (mode == 'A') {
        store_line(e);
    } else {
        clear_line();
        store_line(e);
        e.row_in_use_mark.clear();
        const Decimal count = zero_floor(n().line_table_count.value() - Decimal(1));
        n().line_table_count.set(count);
        if (count < n().line_number.value()) n().line_number.set(count);
    }
    n().last_line_number.clear();
    for (std::size_t row = kLineRows; row >= 1; --row) {
        if (n().line(row).row_in_use_mark.view() == "X") {
            n().last_line_number = n().line(row).row_line_number;
            break;
        }
    }
}

// The store step: the current line into its row, marked "X".
void MTLP0006::store_line(LineEntry& e) {
    CurrentLine& l = ln();
    e.row_line_type = l.line_kind;
    e.row_item_code = l.item_code;
    e.row_item_revision = l.item_revision;
    e.row_po_type = n().po_type;
    e.row_po_number = n().po_number;
    e.row_po_line = n().po_line;
    e.row_po_instalment = n().po_instalment;
    e.row_quotation_date = l.quotation_date;
    e.row_conversion_factor = l.conversion_factor;
    e.row_qty_received = l.received_qty;
    e.row_qty_gross = l.gross_qty;
    e.row_material_value = l.item_value;
    e.row_rate_ipi = n().line_rate_ipi;
    e.row_value_ipi = n().line_value_ipi;
    e.row_rate_icm = n().line_rate_icm;
    e.row_value_icm = n().line_value_icm;
    e.row_nf_ab_line = l.invoice_line_ref;
    std::memcpy(e.row_posting_number.data(), l.posting_number.data(), 10);
    e.row_fiscal_code = f().fiscal_code;
    e.row_origin_code = l.icms_origin;
    e.row_tax_code = l.icms_taxation;
    e.row_nbmsh = l.fiscal_class;
    e.row_ipi_situation = l.ipi_situation;
    e.row_pis_situation = l.pis_situation;
    e.row_cofins_situation = l.cofins_situation;
    e.row_in_use_mark.set("X");
}

// The clear step before a deleted line is stored.
void MTLP0006::clear_line() {
    CurrentLine& l = ln();
    l.line_kind.clear();
    n().po_type.clear();
    l.item_code.clear();
    l.item_revision.clear();
    l.fiscal_class.clear();
    l.ipi_situation.clear();
    l.pis_situation.clear();
    l.cofins_situation.clear();
    n().po_number.clear();
    n().po_line.clear();
    n().po_instalment.clear();
    l.quotation_date.clear();
    l.conversion_factor.clear();
    l.received_qty.clear();
    l.gross_qty.clear();
    l.confirmed_qty.clear();
    l.item_value.clear();
    n().line_rate_ipi.clear();
    n().line_rate_icm.clear();
    n().line_value_ipi.clear();
    n().line_value_icm.clear();
    l.invoice_line_ref.clear();
    l.posting_number.set("0000000000");
    l.freight.clear();
}

namespace {
ERP_REGISTER_SCREEN(MTLP0006, kMtlp0006Spec, "PGMS\\MTL\\MTLP0006.DLL");
}  // namespace

}  // namespace erp::mtl::mtlp0006_local
