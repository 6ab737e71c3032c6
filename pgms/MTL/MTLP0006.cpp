// MTLP0006: the receiving-note screen. The user loads a note by its number
// or starts one with number 0 (MTLP0006_note_number.cpp), completes its
// header (the supplier, its document and the dates: MTLP0006_supplier.cpp,
// MTLP0006_document.cpp, MTLP0006_dates.cpp, the access key in
// MTLP0006_access_key.cpp) and saves, changes or deletes it
// (MTLP0006_save.cpp); lookups and sub-screens open through the launcher.
// The class and what the files share stand in MTLP0006_screen.hpp.
//
// This file: the start and its settings, the reader, the withheld taxes of
// the header and the windows.
//
// The reader MTLV0006 gets the whole NRM-READER-RECORD of the block; its
// operation code, record mode and RESULT-CODE are the block's own event
// name, mode byte and RESULT-CODE, so a reader answer is the screen's.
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

// ---------------------------------------------------------------- withheld taxes

// Value = base x rate / 100, rounded to cents, halves away from zero.
void MTLP0006::withheld(Num<10, 2>& base, Num<2, 2>& rate, Num<10, 2>& value) {
    if (!ok()) return;
    value.set(divide(base.value() * rate.value(), Decimal(100), 2, Rounding::half_away_from_zero));
}

namespace {
ERP_REGISTER_SCREEN(MTLP0006, kMtlp0006Spec, routines::MTLP0006);
}  // namespace

}  // namespace erp::mtl::mtlp0006_local
