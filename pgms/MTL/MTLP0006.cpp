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
#include "pgms/common/partner_flags_call.hpp"
#include "routines/MTL/MTLP0006.hpp"
#include "runtime/fields/date.hpp"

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
    if (!f().option9_set()) f().option9.set("N");
    if (ok()) {
        Text<1> one("1");
        routine(kUnitRecord, one, unit_record_, result());
        if (ok()) f().unit_field = sales_settings().company_data;
    }
    if (ok()) {
        Text<1> one("1");
        routine(kUnitTexts, one, unit_texts_, result());
        // CHK00143's six fiscal-code classes, shown together.
        const FiscalParameters& fiscal = as_record<FiscalParameters>(unit_texts_);
        if (ok()) f().unit_texts.set({fiscal.classes[0].data(), sizeof fiscal.classes});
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
            const CostRecord& r = cost_record();
            put_digits(f().cost_date, ymd_to_dmy(r.closing_date.view()), DigitsCheck::as_given);
            f().cost_field = r.cost_field;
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
        f().cost_flag = cost_record().cost_flag;
        f().cost_code = cost_record().cost_code;
    }
}

// The settings record: found, its positions onto the screen and the
// restored fiscal code's settings read; not found, the defaults.
void MTLP0006::start_settings() {
    if (read_settings()) {
        const Mtlp0006Settings& s = settings();
        f().partner_reader_code = s.partner_reader_code;
        n().supplier_type = s.supplier_type;
        f().screen_options = s.screen_options;
        f().difference_option = s.difference_option;
        f().observation_option = s.observation_option;
        f().option9 = s.option9;
        f().fiscal_code = s.fiscal_code;
        // Kept low byte first, shown in the machine's order.
        f().screen_value.data()[0] = s.screen_value.data()[1];
        f().screen_value.data()[1] = s.screen_value.data()[0];
        f().option22 = s.option22;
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

// CHK00053 function "5" in its list of 30, with no partner: the flag it
// fills (its twenty-fourth argument) is handed to the supplier's flag
// check; its failure does not stop the start and leaves the flag "N".
void MTLP0006::customer_check() {
    Text<1> five("5"), type;
    Num<5> code;
    pgms::PartnerFlags flags;
    pgms::read_partner_flags(five, type, code, flags, result(), {arg(area_->database_type), env_, conn_});
    f().customer_flag.set(flags.taxpayer.view());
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
    h.local_currency = sales_settings().currency;
    h.order_price_rule = stock_parameters().price_check;
    const ReceivingSettings& r = receiving_settings();
    const auto digits = [&](auto& field, const auto& from) {
        if (!put_digits(field, from.view())) field.clear();
    };
    digits(h.company_pis_rate, r.pis_rate);
    digits(h.company_cofins_rate, r.cofins_rate);
    digits(h.days_early, r.days_early);
    digits(h.days_late, r.days_late);
    h.company_country = r.country;
    h.group_same_state = r.group_in_state;
    h.group_other_state = r.group_other_state;
    h.group_abroad = r.group_abroad;
    const char st_flag = r.flag(242);
    h.note_st_flag.set({&st_flag, 1});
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
    Mtlp0006Settings& s = settings();
    s.partner_reader_code = f().partner_reader_code;
    s.supplier_type = n().supplier_type;
    s.screen_options = f().screen_options;
    s.difference_option = f().difference_option;
    s.observation_option = f().observation_option;
    s.option9 = f().option9;
    s.fiscal_code = f().fiscal_code;
    s.screen_value.data()[0] = f().screen_value.data()[1];
    s.screen_value.data()[1] = f().screen_value.data()[0];
    s.option22 = f().option22;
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
            OrderWindowKey& k = field_at<OrderWindowKey>(call_area_.start_key.bytes());
            k.supplier_type = n().supplier_type;
            k.supplier_code = n().supplier_code;
            k.supplier_cnpj = n().supplier_cnpj;
            k.supplier_cpf = n().supplier_cpf;
            k.supplier_short_name = n().supplier_short_name;
            k.supplier_cnpj_cpf = n().supplier_cnpj_cpf;
            k.order_read_option = stock_parameters().order_read;
            k.chosen.set("N");
            k.po_type = n().po_type;
            k.po_number = n().po_number;
            k.po_line = n().po_line;
            k.po_instalment = n().po_instalment;
        },
        [&] {
            const OrderWindowKey& k = field_at<OrderWindowKey>(call_area_.start_key.bytes());
            f().order_chosen = k.chosen;
            if (!k.order_chosen()) return;
            n().po_type = k.po_type;
            n().po_number = k.po_number;
            n().po_line = k.po_line;
            n().po_instalment = k.po_instalment;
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
