// SLSP0005: the invoice header screen. The user types an invoice type and
// number (or 0 for the next number), the header is read through SLSV0005
// (which locks it) or prepared with the unit's defaults, the customer brings
// its proposals (representative, carrier, terms, addresses, nature and type
// of operation), and the save inserts, changes or deletes the VNDANFCD row.
// The totals window shows the invoice's taxes by rate from its lines
// (CHK00117) and keeps the SUFRAMA discount; the buttons open the lines
// screen, the additional-information screen and four further sub-screens
// with the invoice's key.
//
// Each save runs in the save bracket: a writer that fails, or a lock that
// cannot be taken for a newly numbered invoice, rolls the whole save back
// (the drawn number included) and the screen shows the failure. Writes go
// only to the invoice this screen holds: a change, a delete or a totals save
// only for the number whose "NUMERO-NFF" answered "00000", whose flag is
// blank (else 00847) and whose lock is confirmed at the save; an insert only
// after "NUMERO-NFF" prepared that number with "00000". A change registers
// the invoice's bill again by its payment term in the same save.
// An invoice whose load another session's lock refused is saved once that
// session lets it go: the save asks the lock again and writes only when the
// invoice read again under it is as the screen showed it.
//
// Every text beside a code follows the code its check read, or is blank
// when the check refused it; an unregistered customer leaves no name or
// address of the customer shown before, and its refusal names the register
// and the code ("CLIENTE C 99999: Empresa inexistente no cadastro").
#include "pgms/SLS/SLSP0005.hpp"

#include <cstring>
#include <set>
#include <string>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/0500.hpp"
#include "messages/0800.hpp"
#include "messages/1000.hpp"
#include "messages/1100.hpp"
#include "messages/1400.hpp"
#include "messages/1500.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/SLS/address_area.hpp"
#include "pgms/SLS/invoice_start_key.hpp"
#include "pgms/SLS/register_digits.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CBX/CBXP0020.hpp"
#include "routines/CBX/CBXP0021.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00034.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "routines/CHK/CHK00069.hpp"
#include "routines/CHK/CHK00076.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00113.hpp"
#include "routines/CHK/CHK00117.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00152.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00164.hpp"
#include "routines/CHK/CHK00167.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00230.hpp"
#include "routines/CHK/CHK00236.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/CHK/CHK00242.hpp"
#include "routines/DEL/DA027R01.hpp"
#include "routines/INS/DA027N04.hpp"
#include "routines/SLS/SLSP0005.hpp"
#include "routines/SLS/SLSV0005.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0004.hpp"
#include "routines/UPD/DA027C04.hpp"
#include "routines/UPD/DA027C05.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::sls {
namespace slsp0005_local {
namespace {

using frame::SessionView;

inline constexpr std::string_view kReader = routines::SLSV0005;
inline constexpr std::string_view kIssuer = routines::CHK00144;
inline constexpr std::string_view kSalesParameters = routines::CHK00158;
inline constexpr std::string_view kInvoiceDefaults = routines::CHK00152;
inline constexpr std::string_view kUnitRecord = routines::CHK00143;
inline constexpr std::string_view kFiscalParameters = routines::CHK00241;
inline constexpr std::string_view kCustomerTypes = routines::CBXP0019;
inline constexpr std::string_view kFreightTermsList = routines::CBXP0020;
inline constexpr std::string_view kTransportModes = routines::CBXP0021;
inline constexpr std::string_view kPartner = routines::CHK00028;
inline constexpr std::string_view kCustomerAddress = routines::CHK00069;
inline constexpr std::string_view kInvoiceCheck = routines::CHK00076;
inline constexpr std::string_view kCreditSituation = routines::CHK00129;
inline constexpr std::string_view kDefaultOperation = routines::CHK00167;
inline constexpr std::string_view kCommercialData = routines::CHK00064;
inline constexpr std::string_view kFiscalData = routines::CHK00053;
inline constexpr std::string_view kStateRates = routines::CHK00084;
inline constexpr std::string_view kStatusCheck = routines::CHK00045;
inline constexpr std::string_view kPaymentTerms = routines::CHK00242;
inline constexpr std::string_view kNature = routines::CHK00239;
inline constexpr std::string_view kOperationType = routines::CHK00164;
inline constexpr std::string_view kNatureAndType = routines::CHK00236;
inline constexpr std::string_view kStateCode = routines::CHK00230;
inline constexpr std::string_view kAdditionalAddress = routines::CHK00113;
inline constexpr std::string_view kAddressText = routines::CHK00080;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kCnpjCheck = routines::STDR0003;
inline constexpr std::string_view kCpfCheck = routines::STDR0004;
inline constexpr std::string_view kTaxTotals = routines::CHK00117;
inline constexpr std::string_view kCreditCheck = routines::CHK00034;
inline constexpr std::string_view kHeaderInsert = routines::DA027N04;
inline constexpr std::string_view kHeaderChange = routines::DA027C04;
inline constexpr std::string_view kTotalsChange = routines::DA027C05;
inline constexpr std::string_view kHeaderDelete = routines::DA027R01;
inline constexpr std::string_view kBillWriter = routines::CHK00125;

// The invoice flag's texts.
std::string_view flag_text(char flag) {
    switch (flag) {
    case ' ': return "EMITIDA";
    case 'I': return "IMPRESSA";
    case 'C': return "CANCELADA";
    case 'K': return "CONFIRMADA";
    default: return {};
    }
}

// The sums of a TAX-RATE-TABLE's bases and amounts.
// The user's settings record of the screen (CHK00056).
struct Slsp0005Settings {
    Text<1> invoice_type;        //  1
    Text<4> option_flags;        //  2-5
    Text<1> option_flag6;        //  6
    Text<1> customer_type;       //  7
    Text<1> customer_read_code;  //  8
    Text<8> operation_nature;    //  9-16 the last nature; the default operation writes it here
    Text<1> option_flag5;        // 17
    Text<63> kept_18;
};
static_assert(sizeof(Slsp0005Settings) == 80 && offsetof(Slsp0005Settings, operation_nature) == 8 &&
              offsetof(Slsp0005Settings, option_flag5) == 16);

struct RateSums {
    Decimal base, amount;
};
RateSums sum_rates(const TaxRateTable& t) {
    RateSums s;
    for (const TaxRateRow& r : t.rows) {
        s.base += r.base.value();
        s.amount += r.amount.value();
    }
    return s;
}

// The header's code checks a save runs again when their last run refused,
// each with the field's name for the message and the text beside it.
#define SLSP0005_CHECK(event, label, field, text)                                                         \
    frame::RequiredField{event, label, offsetof(Slsp0005Block, field), sizeof(Slsp0005Block::field), \
                         offsetof(Slsp0005Block, text), sizeof(Slsp0005Block::text)}
constexpr frame::RequiredField kRecheckedFields[] = {
    SLSP0005_CHECK("NAT-OPERACAO", "NATUREZA", operation_nature, operation_nature_text),
    SLSP0005_CHECK("TIPO-NOTA-FISCAL", "TIPO DE NOTA", operation_type, operation_type_text),
    SLSP0005_CHECK("COND-PGTO-NFF", "CONDIÇÃO DE PAGAMENTO", payment_terms, payment_terms_text),
    SLSP0005_CHECK("COND-ENTREGA", "CONDIÇÃO DE ENTREGA", freight_terms, freight_terms_text),
    SLSP0005_CHECK("VIA-TRANSPORTE", "VIA DE TRANSPORTE", transport_mode, transport_mode_text),
    SLSP0005_CHECK("TRANSPORTADORA", "TRANSPORTADORA", carrier_code, carrier_short_name),
    SLSP0005_CHECK("REDESPACHO", "REDESPACHO", redispatch_carrier_code, redispatch_carrier_short_name),
    SLSP0005_CHECK("REPRESENTANTE", "REPRESENTANTE", representative_code, representative_short_name),
};
#undef SLSP0005_CHECK

class SLSP0005 : public frame::AreaScreen<SLSP0005> {
public:
    SLSP0005() : AreaScreen(kSlsp0005Spec, b_.bytes()) {}

private:
    Slsp0005Block b_;
    CommonArea window_area_;             // WINDOW-COMMON-AREA
    Text<1> function_code_;              // FUNCTION-CODE
    // ISSUER-WORK-AREA: a code, then the company read's fields.
    struct IssuerWork {
        Text<1> code;
        Text<1> type;
        Num<5> number;
        Text<55> name;
        Num<15> cnpj;
        Num<11> cpf;
        Text<1> flag;
        Text<15> state_registration;
        Text<1> id_kind;
        Text<20> short_name;
        Text<2> status, code2, code3;    // PARTNER-STATUS first
    } issuer_;
    SalesSettings sales_parameters_;     // SALES-PARAMETERS-RECORD
    InvoiceDefaults invoice_defaults_;   // INVOICE-DEFAULTS-RECORD
    FiscalParameters unit_record_;       // UNIT-RECORD
    UnitFiscalParameters fiscal_parameters_;  // FISCAL-PARAMETERS-RECORD
    Num<5> suggested_representative_;    // SUGGESTED-REPRESENTATIVE
    Text<1> credit_allowed_;             // CREDIT-ALLOWED-FLAG
    Text<3> default_operation_type_;     // DEFAULT-OPERATION-TYPE

    // The invoice this screen may write: the key (type and number) that
    // "NUMERO-NFF" answered "00000" for, whether it was loaded (a stored
    // invoice) or prepared (a new one), and its flag as loaded.
    std::string held_key_;
    std::string missing_register_;  // the customer's register the last details read missed
    std::set<std::string_view> refused_fields_;  // events of kRecheckedFields whose last check refused
    bool held_stored_ = false;
    char held_flag_ = ' ';
    int refusal_ = 0;  // the last "NUMERO-NFF"'s refusal
    // A stored invoice whose load another session's lock refused: its key
    // and the block as the reader left it then, so that a save can ask the
    // lock again and tell whether the invoice changed meanwhile.
    std::string lock_refused_key_;
    Slsp0005Block refused_read_;
    // The stored invoice's document type and series as loaded: a change
    // writes them back as they were.
    Text<3> held_document_type_, held_series_;
    // The payment term and operation type the stored bill was made by (as
    // loaded, or as last saved).
    Text<2> held_term_;
    Text<3> held_operation_type_;

    template <class... F>
    int with_tail(std::string_view path, F&... fields) {
        return call(path, fields..., b_.result, area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    template <class... F>
    int with_short_tail(std::string_view path, F&... fields) {
        return call(path, fields..., b_.result, area_->database_type, env_, conn_);
    }
    std::string key() const { return std::string(b_.invoice_type.view()) + std::string(b_.invoice_number.view()); }
    int result_number() { return static_cast<int>(b_.result.value().to_int64()); }
    // The carrier of INVOICE-DEFAULTS-RECORD (positions 15-19), which the
    // customer's commercial data overwrite.
    ArgView defaults_carrier() { return arg(invoice_defaults_.carrier); }
    Num<5>& defaults_carrier_field() { return invoice_defaults_.carrier; }
    Slsp0005Settings& settings_record() { return field_at<Slsp0005Settings>(settings_.bytes()); }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = Slsp0005Block{};
        refused_fields_.clear();
        window_area_ = CommonArea{};
        function_code_.clear();
        issuer_ = IssuerWork{};
        sales_parameters_.clear();
        invoice_defaults_.clear();
        unit_record_.clear();
        fiscal_parameters_.clear();
        suggested_representative_ = Num<5>{};
        credit_allowed_.clear();
        default_operation_type_.clear();
        settings_.clear();
        held_key_.clear();
        held_stored_ = false;
        held_flag_ = ' ';
        refusal_ = 0;
        lock_refused_key_.clear();
    }

    // START-READS: the settings, the lists, the issuing company and the
    // four parameter records, each while RESULT-CODE stays "00000".
    void start() override {
        if (ok()) {
            if (read_settings()) {
                const Slsp0005Settings& s = settings_record();
                b_.invoice_type = s.invoice_type;
                b_.option_flags = s.option_flags;
                b_.option_flag6 = s.option_flag6;
                b_.saved_customer_type = s.customer_type;
                b_.customer_read_code = s.customer_read_code;
                b_.operation_nature = s.operation_nature;
                b_.option_flag5 = s.option_flag5;
            } else {
                b_.invoice_type.set("S");
                b_.option_flags.set("SSSS");
                b_.option_flag6.set("N");
                b_.saved_customer_type.set("C");
                b_.customer_read_code.set("C");
                b_.option_flag5.set("N");
            }
        }
        fill_lists();
        if (ok()) {
            function_code_.set("L");
            with_tail(kIssuer, function_code_, issuer_.type, issuer_.number, issuer_.name, issuer_.cnpj,
                      issuer_.cpf, issuer_.flag, issuer_.state_registration, b_.issuer_state, b_.issuer_code2);
        }
        if (ok()) {
            function_code_.set("1");
            with_tail(kSalesParameters, function_code_, sales_parameters_);
            const SalesSettings& p = sales_parameters_;
            b_.unit_parameter_a = p.company_data;
            b_.unit_parameter_b = p.currency;
            b_.unit_parameter_d = p.setting_77;
            b_.unit_parameter_c = p.setting_79;
            b_.unit_parameter_f = p.setting_84;
            b_.unit_parameter_e = p.setting_86;
            b_.unit_parameter_g = p.code_124;
            b_.unit_parameter_h = p.flag_132;
            b_.auto_number_check_flag = p.auto_number_check;
            b_.unit_parameter_j = p.flag_134;
            b_.number_optional_flag = p.number_optional;
            b_.unit_parameter_k = p.flag_150;
            if (p.takes_top_settings()) {
                b_.unit_parameter_e.set(Decimal(99));
                b_.unit_parameter_f.set(Decimal(99));
            }
        }
        if (ok()) {
            function_code_.set("1");
            with_tail(kInvoiceDefaults, function_code_, invoice_defaults_);
            b_.default_transport_mode = invoice_defaults_.transport_mode;
            b_.default_carrier = invoice_defaults_.carrier;
            b_.default_delivery_address = invoice_defaults_.delivery_address;
            b_.default_billing_address = invoice_defaults_.billing_address;
        }
        if (ok()) {
            function_code_.set("1");
            with_tail(kUnitRecord, function_code_, unit_record_);
        }
        if (ok()) {
            function_code_.set("1");
            with_tail(kFiscalParameters, function_code_, fiscal_parameters_);
        }
    }

    // WRITE-SETTINGS, at the end whatever happened.
    void save_settings() override {
        Slsp0005Settings& s = settings_record();
        s.invoice_type = b_.invoice_type;
        s.option_flags = b_.option_flags;
        s.option_flag6 = b_.option_flag6;
        s.customer_type = b_.customer_type;
        s.customer_read_code = b_.customer_read_code;
        s.operation_nature = b_.operation_nature;
        s.option_flag5 = b_.option_flag5;
        write_settings();
    }

    void on_options() override {
        call(frame::kOptions, b_.list_operation, b_.option_code, b_.head.help_number, area_->user_id,
             area_->database_type);
        continue_screen();
    }

    // FILL-LISTS (R "WIN-SLSP0005" and the start).
    void fill_lists() {
        if (ok())
            with_short_tail(kCustomerTypes, b_.list_operation, b_.customer_type, b_.customer_type_text,
                            b_.customer_type_list_count, b_.customer_type_list);
        if (ok()) freight_list_call();
        if (ok()) transport_list_call();
    }
    // R "WIN-SLSP0005": the lists again, inside the wait indicator.
    void reload_lists() {
        wait_indicator(true, false);
        fill_lists();
        wait_indicator(false, false);
    }
    void freight_list_call() {
        Num<1> zero;
        with_short_tail(kFreightTermsList, b_.list_operation, b_.freight_terms, b_.freight_terms_text, zero,
                        b_.freight_terms_list_count, b_.freight_terms_list);
    }
    void transport_list_call() {
        with_short_tail(kTransportModes, b_.list_operation, b_.transport_mode, b_.transport_mode_text,
                        b_.transport_mode_list_count, b_.transport_mode_list);
    }

    // ---------------------------------------------------------------- load
    // "NUMERO-NFF": the invoice read, or a new one prepared.
    void load_invoice() {
        const bool was_clear = ok();
        held_key_.clear();
        refused_fields_.clear();
        held_stored_ = false;
        lock_refused_key_.clear();
        if (ok() && b_.invoice_number.value().is_zero() && b_.number_required())
            set_result(messages::kInvoiceNumberRequired);
        if (ok()) {
            if (b_.invoice_number.value().is_zero()) {
                b_.mode.set("I");
            } else {
                read_header();
                if (was_clear && result_number() == messages::kRecordInUse && b_.is_loaded()) {
                    lock_refused_key_ = key();
                    refused_read_ = b_;
                }
            }
        }
        // An invoice another session holds is shown all the same: its
        // descriptions are read as for one this screen holds, and the
        // lock's refusal is said after them.
        const bool held_elsewhere = was_clear && result_number() == messages::kRecordInUse && b_.is_loaded();
        if (held_elsewhere) set_result(0);
        describe_loaded();
        if (held_elsewhere) set_result(messages::kRecordInUse);
        if (!was_clear) return;
        if (ok())
            hold_shown();
        else
            refusal_ = result_number();
    }

    // The descriptions of the invoice on screen (a new one prepared first):
    // its flag, transport mode, customer, representative, addresses and
    // carriers.
    void describe_loaded() {
        if (ok() && b_.is_new() && b_.number_optional()) {
            function_code_.set(b_.number_check_automatic() ? "1" : b_.invoice_type.view());
            Text<3> kind("NFF");
            with_tail(kNumberCheck, function_code_, kind, b_.invoice_number);
        }
        if (ok() && b_.is_new()) prepare_new();
        if (ok()) {
            const std::string_view text = flag_text(b_.invoice_flag.data()[0]);
            if (!text.empty() || b_.invoice_flag.data()[0] == ' ') b_.invoice_flag_text.set(text);
        }
        if (ok()) {
            b_.list_operation.set("D");
            transport_list_call();
        }
        if (ok() && b_.is_loaded()) read_customer_details();
        if (ok() && b_.is_loaded()) {
            representative();
            set_result(0);
            delivery_address();
            set_result(0);
            billing_address();
            set_result(0);
        }
        if (ok() && b_.is_loaded()) {
            b_.carrier_short_name.clear();
            b_.redispatch_carrier_short_name.clear();
            carrier();
            set_result(0);
        }
    }

    // The invoice on screen becomes the one this screen may write, as the
    // reader gave it.
    void hold_shown() {
        mark_unchanged();
        held_key_ = key();
        held_stored_ = b_.is_loaded();
        held_flag_ = b_.invoice_flag.data()[0];
        held_document_type_ = b_.fiscal_document_type;
        held_series_ = b_.invoice_series;
        held_term_ = b_.payment_terms;
        held_operation_type_ = b_.operation_type;
        refusal_ = 0;
        lock_refused_key_.clear();
    }

    void read_header() {
        Text<55> work_name;
        Text<8> caller(kSlsp0005Spec.program_id);
        Slsp0005Block& b = b_;
        std::array<ArgView, 88> a{};
        std::size_t i = 0;
        for (const ArgView v :
             {arg(b.event), arg(b.invoice_type), arg(b.invoice_number), arg(b.customer_type), arg(b.customer_code),
              arg(b.customer_id_kind), arg(b.customer_cnpj), arg(b.customer_cpf), arg(b.customer_short_name),
              arg(b.customer_state_registration), arg(b.customer_status), arg(b.customer_street),
              arg(b.customer_house_number), arg(b.customer_address_complement), arg(b.customer_district),
              arg(b.customer_postal_code), arg(b.customer_city), arg(b.customer_country),
              arg(b.fiscal_document_type), arg(b.invoice_series), arg(b.invoice_subseries),
              arg(b.suframa_registration), arg(b.tax_office_registration), arg(b.invoice_state),
              arg(b.header_date1), arg(b.operation_nature), arg(b.operation_nature_text), arg(b.operation_type),
              arg(b.operation_type_text)})
            a[i++] = v;
        for (std::size_t f = 0; f < 5; ++f) a[i++] = ArgView{b.operation_flags.data() + f, 1};
        for (const ArgView v :
             {arg(b.operation_deducts_quantity), arg(b.operation_deducts_value), arg(b.operation_flag8),
              arg(b.operation_code2), arg(b.operation_direction), arg(b.header_date2), arg(b.header_date3),
              arg(b.freight_terms), arg(b.freight_terms_text), arg(b.payment_terms), arg(b.payment_terms_text),
              arg(b.transport_mode), arg(b.carrier_code), arg(b.redispatch_carrier_code), arg(b.invoice_location),
              arg(b.vehicle_plate), arg(b.vehicle_state), arg(b.transport_remark), arg(b.delivery_address_code),
              arg(b.billing_address_code), arg(b.pickup_address_code), arg(b.suframa_percent),
              arg(b.irrf_percent), arg(b.invoice_flag)})
            a[i++] = v;
        for (std::size_t f = 0; f < 3; ++f) a[i++] = ArgView{b.header_flags_1_3.data() + f, 1};
        for (const ArgView v : {arg(b.header_number1), arg(b.header_count1), arg(b.header_count2),
                                arg(b.header_count3), arg(b.deduct_order_quantity), arg(b.deduct_order_value),
                                arg(b.header_number2)})
            a[i++] = v;
        for (std::size_t f = 0; f < 2; ++f) a[i++] = ArgView{b.header_flags_4_5.data() + f, 1};
        for (Amount& amount : b.header_amounts) a[i++] = arg(amount);
        for (const ArgView v : {arg(b.representative_code), arg(b.number_optional_flag), arg(area_->user_id),
                                arg(caller), arg(b.mode), arg(b.result), arg(area_->company), arg(area_->unit),
                                arg(area_->database_type), env_, conn_})
            a[i++] = v;
        Registry::instance().call(kReader, Args(a.data(), i));
    }

    // A new invoice: the customer's and the invoice's values cleared, the
    // unit's defaults taken.
    void prepare_new() {
        Slsp0005Block& b = b_;
        b.customer_code = Num<5>{};
        b.customer_cnpj = Num<15>{};
        b.customer_cpf = Num<11>{};
        clear_customer_read();
        b.header_date1 = Num<8>{};
        b.header_date2 = Num<8>{};
        b.header_date3 = Num<8>{};
        b.redispatch_carrier_code = Num<5>{};
        b.invoice_location.clear();
        b.vehicle_plate.clear();
        b.vehicle_state.clear();
        b.transport_remark.clear();
        b.delivery_address_text.clear();
        b.billing_address_text.clear();
        b.suframa_percent = Rate{};
        b.irrf_percent = Rate{};
        b.invoice_flag.clear();
        b.header_flags_1_3.clear();
        b.header_flags_4_5.clear();
        b.header_number1 = Num<10>{};
        b.header_number2 = Num<10>{};
        b.header_count1 = Num<2>{};
        b.header_count2 = Num<2>{};
        b.header_count3 = Num<2>{};
        b.deduct_order_quantity.clear();
        b.deduct_order_value.clear();
        for (Amount& a : b.header_amounts) a = Amount{};
        b.representative_code = Num<5>{};
        b.pickup_address_code.set("00");
        b.transport_mode = b.default_transport_mode;
        b.carrier_code = b.default_carrier;
        b.delivery_address_code = b.default_delivery_address;
        b.billing_address_code = b.default_billing_address;
        // The names beside codes that were just cleared or replaced go too,
        // so that no name of the previous invoice stays on the new one; the
        // default carrier's own name is read back.
        b.representative_short_name.clear();
        b.redispatch_carrier_short_name.clear();
        b.carrier_short_name.clear();
        if (!b.carrier_code.value().is_zero()) {
            carrier();
            set_result(0);
        }
    }

    // ---------------------------------------------------------------- customer
    // What the customer's read and address fill: its name, registration,
    // status, address, state and country.
    void clear_customer_read() {
        Slsp0005Block& b = b_;
        b.customer_short_name.clear();
        b.customer_state_registration.clear();
        b.customer_status.clear();
        b.customer_street.clear();
        b.customer_house_number = Num<5>{};
        b.customer_address_complement.clear();
        b.customer_district.clear();
        b.customer_postal_code = Num<8>{};
        b.customer_city.clear();
        b.invoice_state.clear();
        b.customer_country.clear();
    }

    // "TIPO-EMPRESA".
    void customer_type_list() {
        if (ok())
            with_short_tail(kCustomerTypes, b_.list_operation, b_.customer_type, b_.customer_type_text,
                            b_.customer_type_list_count, b_.customer_type_list);
    }

    // "COD-EMPRESA".
    void customer_code_typed() {
        if (ok()) check_customer();
    }

    // "CGC-EMPRESA": the CNPJ's last 14 digits checked first.
    void cnpj_typed() {
        if (!ok()) return;
        Num<14> digits;
        text_store(digits.bytes(), cnpj_digits(b_.customer_cnpj.view()));
        call(kCnpjCheck, digits, b_.result);
        if (ok()) check_customer();
    }

    // "CPF-EMPRESA".
    void cpf_typed() {
        if (!ok()) return;
        call(kCpfCheck, b_.customer_cpf, b_.result);
        if (ok()) check_customer();
    }

    // The customer on screen in messages (UTF-8): "CLIENTE C 00140".
    std::string customer_words() const {
        return "CLIENTE " + std::string(b_.customer_type.view()) + " " + std::string(b_.customer_code.view());
    }

    // CHECK-CUSTOMER: the customer read with its data, then the proposals.
    // A customer that is not registered leaves no name or address of the
    // customer shown before, and the message names what was looked for.
    void check_customer() {
        const bool is_new = b_.is_new();
        if (ok()) {
            Text<55> name;
            with_short_tail(kPartner, b_.customer_read_code, b_.customer_type, b_.customer_code, b_.customer_cnpj,
                            b_.customer_cpf, b_.customer_id_kind, name, b_.customer_short_name,
                            b_.customer_state_registration, b_.customer_status, b_.invoice_state,
                            b_.customer_country);
            if (!ok()) customer_not_found();
        }
        if (ok()) {
            Text<20> w1;
            Text<2> w2;
            with_short_tail(kCustomerAddress, b_.customer_type, b_.customer_code, w1, b_.customer_status, w2,
                            suggested_representative_, b_.customer_street, b_.customer_house_number,
                            b_.customer_address_complement, b_.customer_district, b_.customer_postal_code,
                            b_.customer_city, b_.invoice_state, b_.customer_country);
        }
        if (ok() && !is_new) invoice_check("1");
        if (ok()) {
            read_customer_details();
            if (!ok() && !missing_register_.empty())
                set_result(result_number(), customer_words() + " " + missing_register_);
        }
        if (ok()) {
            Text<80> w80;
            Text<20> w20;
            Text<1> w1;
            with_short_tail(kCreditSituation, b_.unit_parameter_j, b_.customer_credit_situation, w80, w20,
                            credit_allowed_, w1);
            if (ok() && credit_allowed_.view() == "N") set_result(messages::kCreditRefusesInvoice);
        }
        if (!ok()) return;
        if (is_new) {
            Text<1> one("1");
            Text<1> w1;
            Text<4> w4a, w4b;
            ArgView nature = arg(settings_record().operation_nature);
            with_tail(kDefaultOperation, one, b_.customer_category, b_.invoice_state, default_operation_type_,
                      nature, w1, w4a, w4b);
            if (ok()) {
                b_.operation_nature = settings_record().operation_nature;
                b_.operation_type = default_operation_type_;
                proposed_descriptions();
            } else {
                set_result(0);
            }
        }
        if (!suggested_representative_.value().is_zero() && (is_new || b_.representative_code.value().is_zero())) {
            b_.representative_code = suggested_representative_;
            b_.representative_short_name.clear();
            representative();
            set_result(0);
        }
        const Num<5>& customer_carrier = defaults_carrier_field();
        if (customer_carrier.is_numeric() && !customer_carrier.value().is_zero() &&
            (is_new || b_.carrier_code.value().is_zero())) {
            b_.carrier_code = customer_carrier;
            b_.carrier_short_name.clear();
            carrier();
            set_result(0);
        }
        if (is_new) {
            b_.payment_terms = b_.customer_payment_terms;
            payment_terms();
            set_result(0);
            b_.list_operation.set("D");
            b_.freight_terms = b_.customer_freight_terms;
            freight_terms();
            delivery_address();
            billing_address();
        }
    }

    // The customer read found nothing: what the screen shows of a customer
    // goes (the tax number that was looked for stays), and the refusal
    // names the register and the key, as the save's refusal does.
    void customer_not_found() {
        const char read_by = b_.customer_code.value().is_zero() ? b_.customer_read_code.data()[0] : 'C';
        Slsp0005Block& b = b_;
        b.customer_id_kind.clear();
        clear_customer_read();
        b.delivery_address_text.clear();
        b.billing_address_text.clear();
        if (read_by != 'G') b.customer_cnpj = Num<15>{};
        if (read_by != 'P') b.customer_cpf = Num<11>{};
        const std::string who = "CLIENTE " + std::string(b.customer_type.view());
        if (read_by == 'G')
            name_in_message(who + " CNPJ", b.customer_cnpj.view());
        else if (read_by == 'P')
            name_in_message(who + " CPF", b.customer_cpf.view());
        else
            name_in_message(who, b.customer_code.view());
    }

    // READ-CUSTOMER-DETAILS: commercial data, fiscal data, state rates.
    // The register whose read refused is kept for the save's message.
    void read_customer_details() {
        missing_register_ = {};
        if (ok()) {
            Text<1> four("4");
            Text<13> w13;
            Rate wr;
            Amount wa1, wa2;
            Num<3> w3;
            Text<1> wt1, wt2;
            Num<5> w5;
            Num<1> wd1;
            Num<8> w8;
            ArgView carrier = defaults_carrier();
            with_tail(kCommercialData, four, b_.customer_type, b_.customer_code, w13, wr, b_.customer_percent,
                      b_.minimum_invoice_amount, wa1, wa2, b_.credit_check_amount, b_.customer_payment_terms,
                      b_.customer_freight_terms, w3, b_.customer_code5, wt1, carrier, w5,
                      b_.customer_credit_situation, wd1, w8, b_.customer_text_flag, b_.customer_text_code,
                      b_.customer_code2, b_.customer_category, wt2);
            if (!ok()) missing_register_ = "SEM DADOS COMERCIAIS (VNDAEMCM)";
        }
        if (ok()) {
            Text<1> three("3");
            Text<10> w10a, w10b;
            Text<1> s1, s2, s3, s4, s5, s6, s7;
            Num<3> w3;
            Text<110> w110;
            Num<8> w8;
            Text<7> w7;
            Text<1> t1, t2, t3;
            std::array<ArgView, 30> a{};
            std::size_t i = 0;
            for (const ArgView v : {arg(three), arg(b_.customer_type), arg(b_.customer_code)}) a[i++] = v;
            for (std::size_t f = 0; f < 5; ++f) a[i++] = ArgView{b_.customer_flags.data() + f, 1};
            for (const ArgView v : {arg(w10a), arg(w10b), arg(s1), arg(s2), arg(s3), arg(s4), arg(s5), arg(s6),
                                    arg(s7), arg(b_.customer_delivery_hours), arg(w3), arg(w110), arg(w8),
                                    arg(b_.suframa_registration), arg(w7), arg(t1), arg(t2), arg(t3),
                                    arg(b_.result), arg(area_->database_type), env_, conn_})
                a[i++] = v;
            Registry::instance().call(kFiscalData, Args(a.data(), i));
            if (!ok()) missing_register_ = "SEM DADOS FISCAIS (VNDAEMDF)";
        }
        if (ok()) {
            Text<1> five("5");
            Text<1> w1, w1b;
            Num<2, 7> r1, r2, r3, r4, r5;
            Text<45> w45;
            with_tail(kStateRates, five, b_.issuer_state, b_.invoice_state, w1, r1, r2, w45,
                      b_.tax_office_registration, r3, r4, r5, w1b);
            if (!ok())
                missing_register_ = "UF " + latin1_to_utf8(b_.invoice_state.view()) + " SEM ALÍQUOTAS (GRLAICUF)";
        }
    }

    // The save's check of the customer's registers the invoice needs
    // (commercial and fiscal rows, the rates of its state), read again into
    // a copy so nothing on screen changes: a missing one refuses the save
    // before anything is written, naming the customer and the register.
    bool customer_registers_present() {
        const Slsp0005Block shown = b_;
        set_result(0);
        read_customer_details();
        const Num<5> refusal = b_.result;
        b_ = shown;
        if (succeeded(refusal)) return true;
        b_.result = refusal;
        set_result(result_number(), customer_words() + " " + missing_register_);
        return false;
    }

    // The field checks a save runs again when their last run refused: a
    // code the screen refused is never written by a later save.
    void after_action(char letter) override {
        if (letter != 'C') return;
        for (const frame::RequiredField& f : kRecheckedFields)
            if (b_.event == f.event) {
                if (ok()) refused_fields_.erase(f.event);
                else refused_fields_.insert(f.event);
            }
    }
    bool refused_fields_pass() {
        for (const frame::RequiredField& f : kRecheckedFields) {
            if (!refused_fields_.contains(f.event)) continue;
            if (recheck(std::span(&f, 1))) return false;
            refused_fields_.erase(f.event);
        }
        return true;
    }

    void invoice_check(std::string_view code) {
        Text<1> fn(code);
        Num<2> w2;
        Text<2> wt;
        with_tail(kInvoiceCheck, fn, b_.invoice_type, b_.invoice_number, w2, b_.customer_type, b_.customer_code, wt);
    }

    // ---------------------------------------------------------------- field checks
    // "COD-EMPRESA1".
    void customer_status() {
        if (!ok()) return;
        Text<1> one("1");
        with_short_tail(kStatusCheck, one, b_.status_check_code, b_.customer_status);
    }

    // "COND-PGTO-NFF".
    void payment_terms() {
        if (!ok()) return;
        Text<1> one("1");
        Text<80> w80;
        Text<36> w36;
        Num<3> a, c, e;
        Text<1> d, f;
        Amount g;
        Rate h, i;
        b_.payment_terms_text.clear();
        with_tail(kPaymentTerms, one, b_.payment_terms, w80, b_.payment_terms_text, w36, a, c, d, e, f, g, h, i);
    }

    // A partner's short name and status (representative, carrier).
    void partner(char type, Num<5>& code, Text<20>& short_name) {
        issuer_.code.set("C");
        issuer_.type.data()[0] = type;
        with_short_tail(kPartner, issuer_.code, issuer_.type, code, issuer_.cnpj, issuer_.cpf, issuer_.id_kind,
                        issuer_.name, short_name, issuer_.state_registration, issuer_.status, issuer_.code2,
                        issuer_.code3);
    }
    void partner_status() {
        Text<1> one("1");
        with_short_tail(kStatusCheck, one, b_.status_check_code, issuer_.status);
    }

    // "REPRESENTANTE".
    void representative() {
        if (!ok()) return;
        b_.representative_short_name.clear();
        partner('R', b_.representative_code, b_.representative_short_name);
        if (!ok()) return set_result(messages::kInvalidRepresentative);
        partner_status();
        if (!ok()) set_result(messages::kInactiveRepresentative);
    }

    // "NAT-OPERACAO".
    void nature() {
        if (!ok()) return;
        Text<1> w;
        b_.operation_nature_text.clear();
        with_short_tail(kNature, b_.operation_nature, b_.operation_nature_text, w);
    }

    // "TIPO-NOTA-FISCAL".
    void operation_type() {
        if (!ok()) return;
        Text<1> one("1");
        Text<1> w1, w2;
        b_.operation_type_text.clear();
        std::array<ArgView, 23> a{};
        std::size_t i = 0;
        for (const ArgView v : {arg(one), arg(b_.operation_type), arg(b_.operation_type_text)}) a[i++] = v;
        for (std::size_t f = 0; f < 5; ++f) a[i++] = ArgView{b_.operation_flags.data() + f, 1};
        for (const ArgView v :
             {arg(b_.operation_flag8), arg(w1), arg(w2), arg(b_.operation_deducts_quantity),
              arg(b_.operation_deducts_value), arg(b_.operation_text_flag), arg(b_.operation_text_code),
              arg(b_.operation_code2), arg(b_.operation_direction), arg(b_.result), arg(area_->company),
              arg(area_->unit), arg(area_->database_type), env_, conn_})
            a[i++] = v;
        Registry::instance().call(kOperationType, Args(a.data(), i));
        if (!ok()) return;
        if (!(b_.operation_direction == b_.invoice_type))
            return set_result(b_.is_exit() ? messages::kInvoiceTypeMustBeExit : messages::kInvoiceTypeMustBeEntry);
        if (!b_.is_new() && (!(b_.deduct_order_quantity == b_.operation_deducts_quantity) ||
                                      !(b_.deduct_order_value == b_.operation_deducts_value))) {
            invoice_check("3");
            if (!ok()) set_result(messages::kInvoiceTypeAlreadyDeducts);
        }
    }

    // A proposed nature and operation type show their descriptions at once,
    // read as leaving the fields reads them; a refusal waits for the field
    // to be left or the save.
    void proposed_descriptions() {
        if (!b_.operation_nature.trimmed().empty()) nature();
        set_result(0);
        if (!b_.operation_type.trimmed().empty()) operation_type();
        set_result(0);
    }

    // "VAL-TIPO-NAT".
    void nature_and_type() {
        if (!ok()) return;
        Text<1> two("2");
        with_tail(kNatureAndType, two, b_.operation_nature, b_.customer_category, b_.operation_type);
    }

    // "TRANSPORTADORA" and "REDESPACHO": a zero carrier is accepted.
    void carrier_check(Num<5>& code, Text<20>& short_name) {
        short_name.clear();
        if (!ok() || code.value().is_zero()) return;
        partner('T', code, short_name);
        if (ok()) partner_status();
    }
    void carrier() { carrier_check(b_.carrier_code, b_.carrier_short_name); }
    void redispatch() { carrier_check(b_.redispatch_carrier_code, b_.redispatch_carrier_short_name); }

    // "COND-ENTREGA" and "VIA-TRANSPORTE": a refused code keeps no text.
    void freight_terms() {
        if (!ok()) return;
        freight_list_call();
        if (!ok()) b_.freight_terms_text.clear();
    }
    void transport_mode() {
        if (!ok()) return;
        transport_list_call();
        if (!ok()) b_.transport_mode_text.clear();
    }

    // "UF-VEICULO".
    void vehicle_state() {
        if (!ok() || b_.vehicle_state.trimmed().empty()) return;
        Text<1> blank;
        Text<80> w80;
        Text<20> w20;
        Num<2> a, c;
        Text<15> w15;
        with_short_tail(kStateCode, blank, b_.vehicle_state, w80, w20, a, c, w15);
    }

    // The text of an address code: the customer's main address for "00" or
    // blank, else the customer's additional address of that code.
    void address_text(Text<2>& code, Text<80>& text) {
        if (!ok()) return;
        text.clear();
        AddressArea line;
        if (code.view() == "00" || code.trimmed().empty()) {
            line.street = b_.customer_street;
            line.number = b_.customer_house_number;
            line.complement = b_.customer_address_complement;
            line.district = b_.customer_district;
            line.postal_code = b_.customer_postal_code;
            line.city = b_.customer_city;
            line.state = b_.invoice_state;
        } else {
            AddressWorkGroup& w = b_.address_work;
            with_short_tail(kAdditionalAddress, b_.customer_type, b_.customer_code, code, w.street, w.house_number,
                            w.complement, w.district, w.postal_code, w.city, w.state, w.country, w.id_kind, w.cnpj,
                            w.cpf, w.state_registration);
            line.street = w.street;
            line.number = w.house_number;
            line.complement = w.complement;
            line.district = w.district;
            line.postal_code = w.postal_code;
            line.city = w.city;
            line.state = w.state;
        }
        if (!ok()) return;
        Text<1> one("1");
        call(kAddressText, one, line, text, area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    void delivery_address() { address_text(b_.delivery_address_code, b_.delivery_address_text); }
    void billing_address() { address_text(b_.billing_address_code, b_.billing_address_text); }

    // ---------------------------------------------------------------- lookups
    // A lookup window with its start mode and key pieces (taken back unless
    // `give_back` is false).
    void lookup(std::string_view window, std::string_view mode, std::initializer_list<ArgView> keys,
                bool give_back = true) {
        open_program(
            window, *area_, window_area_, false,
            [&] {
                window_area_.start_mode.set(mode);
                char* p = window_area_.start_key.data();
                for (const ArgView& k : keys) {
                    std::memcpy(p, k.data, k.size);
                    p += k.size;
                }
            },
            [&] {
                if (!give_back) return;
                const char* p = window_area_.start_key.data();
                for (const ArgView& k : keys) {
                    std::memcpy(k.data, p, k.size);
                    p += k.size;
                }
            });
    }
    void invoice_lookup() { lookup("LKPW0100", "1", {arg(b_.invoice_type), arg(b_.invoice_number)}); }
    void company_lookup() { lookup("LKPW0005", "3", {arg(b_.company_lookup_key)}); }
    void payment_lookup() { lookup("LKPW0104", "1", {arg(b_.payment_terms)}); }
    void nature_lookup() { lookup("LKPW0105", "1", {arg(b_.operation_nature)}); }
    void type_lookup() { lookup("LKPW0080", "1", {arg(b_.operation_type)}); }
    void freight_lookup() { lookup("LKPW0127", "1", {arg(b_.freight_terms)}); }
    void customer_consult() { lookup("LKPW0052", "2", {arg(b_.customer_type), arg(b_.customer_code)}, false); }
    void vehicle_state_lookup() { lookup("LKPW0125", "1", {arg(b_.vehicle_state)}); }
    void transport_lookup() { lookup("LKPW0143", "1", {arg(b_.transport_mode)}); }
    // The customer's additional addresses: the customer's type and code,
    // then the address code.
    void delivery_address_lookup() {
        lookup("LKPW0187", "1", {arg(b_.customer_type), arg(b_.customer_code), arg(b_.delivery_address_code)});
    }
    void billing_address_lookup() {
        lookup("LKPW0187", "1", {arg(b_.customer_type), arg(b_.customer_code), arg(b_.billing_address_code)});
    }

    // ---------------------------------------------------------------- sub-screens
    void sub_screen(std::string_view target, bool with_line = false) {
        open_program(
            target, *area_, window_area_, false,
            [&] {
                window_area_.start_mode.set("1");
                InvoiceStartKey& k = field_at<InvoiceStartKey>(window_area_.start_key.bytes());
                k.type = b_.invoice_type;
                text_store(k.number.bytes(), b_.invoice_number.view());
                if (with_line) {
                    k.line.set("00");
                    k.observations_mode.set("N");
                }
            },
            [] {});
    }
    void lines_screen() { sub_screen("SLSP0008"); }
    void sub_screen_12() { sub_screen("SLSP0012"); }
    void sub_screen_14() { sub_screen("SLSP0014"); }
    void sub_screen_13() { sub_screen("SLSP0013", true); }
    void information_screen() { sub_screen("SLSP0009"); }
    void sub_screen_11() { sub_screen("SLSP0011"); }

    // ---------------------------------------------------------------- totals
    void read_tax_totals(char code) {
        function_code_.data()[0] = code;
        TotalsWindow& t = b_.totals;
        with_tail(kTaxTotals, function_code_, b_.invoice_type, b_.invoice_number, t.grid);
        if (!ok()) return;
        auto amount = [&t](std::size_t row) { return t.grid.rows[row - 1].amount.value(); };
        switch (code) {
        case '1': t.iss_detail = t.grid; break;
        case '2': t.ipi_detail = t.grid; break;
        case '3': t.icms_detail = t.grid; break;
        case '4': t.pis_detail = t.grid; break;
        case '5': t.cofins_detail = t.grid; break;
        case '6': t.subst_detail = t.grid; break;
        case '7': t.dspfin_detail = t.grid; break;
        case '8':
            t.lines_freight.set(amount(1));
            t.lines_insurance.set(amount(2));
            t.import_tax_total.set(amount(3));
            break;
        case '9':
            t.freight_charge_lines.set(amount(1));
            t.insurance_charge_lines.set(amount(2));
            t.other_charges_total.set(amount(3));
            break;
        default: break;
        }
    }

    // "WIN1-SLSP0005": the totals read from the invoice's lines.
    void open_totals() {
        TotalsWindow& t = b_.totals;
        t.lines_freight = Amount{};
        t.freight_charge_lines = Amount{};
        t.lines_insurance = Amount{};
        t.insurance_charge_lines = Amount{};
        t.import_tax_total = Amount{};
        t.other_charges_total = Amount{};
        for (char code = '1'; code <= '9'; ++code) read_tax_totals(code);
        const struct {
            TaxRateTable* detail;
            Amount* base;
            Amount* value;
        } taxes[] = {{&t.iss_detail, &t.iss_base, &t.iss_value},         {&t.ipi_detail, &t.ipi_base, &t.ipi_value},
                     {&t.icms_detail, &t.icms_base, &t.icms_value},      {&t.pis_detail, &t.pis_base, &t.pis_value},
                     {&t.cofins_detail, &t.cofins_base, &t.cofins_value},
                     {&t.subst_detail, &t.subst_base, &t.subst_value},
                     {&t.dspfin_detail, &t.dspfin_base, &t.dspfin_value}};
        for (const auto& tax : taxes) {
            t.grid = *tax.detail;
            const RateSums s = sum_rates(t.grid);
            tax.base->set(s.base);
            tax.value->set(s.amount);
        }
        t.freight_total.set(t.lines_freight.value() + t.freight_charge_lines.value());
        t.insurance_total.set(t.lines_insurance.value() + t.insurance_charge_lines.value());
        read_tax_totals('T');
        auto amount = [&t](std::size_t row) { return t.grid.rows[row - 1].amount.value(); };
        t.products_total.set(amount(1));
        t.services_total.set(amount(3));
        t.other_lines_total.set(amount(5));
        t.discount_total.set(amount(7));
        t.lines_total.set(amount(2) + amount(4) + amount(6));
        set_invoice_total(b_.header_amounts[2].value());
        t.count1 = b_.header_count1;
        t.count2 = b_.header_count2;
        t.suframa_percent = b_.suframa_percent;
        t.irrf_percent = b_.irrf_percent;
        t.suframa_base = b_.header_amounts[0];
        t.amount2 = b_.header_amounts[1];
        t.suframa_value = b_.header_amounts[2];
        t.amount4 = b_.header_amounts[3];
        t.amount5 = b_.header_amounts[4];
        t.amount6 = b_.header_amounts[5];
        t.amount7 = b_.header_amounts[6];
    }

    // LINES-TOTAL less a discount; a discount above the lines' total leaves
    // the invoice total as it was and answers 01562.
    void set_invoice_total(const Decimal& discount) {
        TotalsWindow& t = b_.totals;
        if (discount > t.lines_total.value()) return set_result(messages::kDiscountsAboveInvoice);
        t.invoice_total.set(t.lines_total.value() - discount);
    }

    void compute_suframa() {
        TotalsWindow& t = b_.totals;
        if (t.suframa_base.value().is_zero() || t.suframa_percent.value().is_zero()) {
            t.suframa_value = Amount{};
            return;
        }
        t.suframa_value.set(divide(t.suframa_base.value() * t.suframa_percent.value(), Decimal(100), 2,
                                   Rounding::half_away_from_zero));
    }

    void detail_ipi() { b_.totals.grid = b_.totals.ipi_detail; }
    void detail_iss() { b_.totals.grid = b_.totals.iss_detail; }
    void detail_icms() { b_.totals.grid = b_.totals.icms_detail; }
    void detail_subst() { b_.totals.grid = b_.totals.subst_detail; }
    void detail_pis() { b_.totals.grid = b_.totals.pis_detail; }
    void detail_cofins() { b_.totals.grid = b_.totals.cofins_detail; }
    void detail_dspfin() { b_.totals.grid = b_.totals.dspfin_detail; }

    // "BASE-SUF-NFF".
    void suframa_base() {
        if (!ok()) return;
        compute_suframa();
        TotalsWindow& t = b_.totals;
        if (t.suframa_value.value() < t.lines_total.value())
            t.invoice_total.set(t.lines_total.value() - t.suframa_value.value());
    }

    // "VALOR-SUF-NFF".
    void suframa_value() {
        if (!ok()) return;
        compute_suframa();
        set_invoice_total(b_.totals.suframa_value.value());
    }

    // "RECALCULA".
    void recalculate() {
        TotalsWindow& t = b_.totals;
        t.suframa_base = Amount{};
        t.suframa_value = Amount{};
        if (!t.suframa_percent.value().is_zero() && !t.icms_base.value().is_zero()) {
            t.suframa_base = t.icms_base;
            compute_suframa();
        }
        set_invoice_total(t.suframa_value.value());
    }

    // "VALOR-TOTAL-NFF".
    void invoice_total() {
        if (ok()) set_invoice_total(b_.totals.suframa_value.value());
        TotalsWindow& t = b_.totals;
        if (ok() && !b_.minimum_invoice_amount.value().is_zero() &&
            t.invoice_total.value() < b_.minimum_invoice_amount.value())
            set_result(messages::kBelowMinimumBilling);
        if (ok() && !b_.credit_check_amount.value().is_zero()) {
            Text<1> fn(b_.credit_check_function());
            Amount work;
            Text<10> w10;
            Num<10> wn;
            with_tail(kCreditCheck, fn, b_.customer_type, b_.customer_code, b_.operation_type, b_.invoice_series,
                      b_.invoice_type, b_.invoice_number, b_.credit_check_amount, work, work, t.invoice_total, w10,
                      wn);
        }
    }

    // ---------------------------------------------------------------- saves
    // The lock of the invoice on screen for this user and program (taken,
    // or confirmed when held already); a refusal names the invoice.
    bool lock_invoice() {
        if (take_lock("VNDANFCD", key())) return true;
        name_in_message("NOTA FISCAL " + std::string(b_.invoice_type.view()), b_.invoice_number.view());
        return false;
    }

    // Whether the stored invoice on screen may be written: the one
    // "NUMERO-NFF" loaded, with a blank flag and the lock still held. A
    // refusal is left in RESULT-CODE.
    bool may_write_stored() {
        if (held_key_.empty() || !held_stored_ || held_key_ != key()) {
            if (!lock_refused_key_.empty() && lock_refused_key_ == key()) return lock_let_go();
            set_result(refusal_ != 0 ? refusal_ : messages::kRecordNotFound);
            return false;
        }
        if (held_flag_ != ' ') {
            set_result(messages::kInvoicePrintedCancelledOrConfirmed);
            return false;
        }
        set_result(0);
        return lock_invoice();
    }

    // A load that another session's lock refused: the save asks the lock
    // again. Once it is this screen's, the invoice is read again under it;
    // unchanged since the screen showed it, it is held as loaded and what
    // was typed is saved. Changed meanwhile, nothing is written this time,
    // so no one's change is overwritten unseen: the screen keeps what was
    // typed in every field the other user left alone, shows the other
    // user's values in the rest, names the fields both changed, and holds
    // the invoice as it now stands, so the next F5 saves.
    bool lock_let_go() {
        set_result(0);
        if (!lock_invoice()) return false;
        const Slsp0005Block typed = b_;
        b_ = refused_read_;
        set_result(0);
        read_header();
        if (!ok()) {
            const Num<5> refusal = b_.result;
            b_ = typed;
            b_.result = refusal;
            return false;
        }
        b_.result = refused_read_.result;
        const bool unchanged = b_.view() == refused_read_.view();
        if (unchanged) {
            hold_shown();
            b_ = typed;
            return may_write_stored();
        }
        const std::string invoice =
            "NOTA FISCAL " + std::string(b_.invoice_type.view()) + " " + std::string(b_.invoice_number.view());
        if (!b_.is_loaded()) {
            // Deleted meanwhile: the screen shows that the invoice is gone.
            b_ = typed;
            const frame::EventName save_event = b_.event;
            b_.event.set("NUMERO-NFF");
            set_result(0);
            load_invoice();
            b_.event = save_event;
            if (ok()) set_result(messages::kRecordNotFound, invoice + " EXCLUÍDA POR OUTRO USUÁRIO");
            return false;
        }
        const Slsp0005Block now = b_;
        b_ = typed;
        const std::vector<std::string> both = merge_other_change(refused_read_.bytes(), now.bytes());
        hold_shown();
        std::string words = invoice + " ALTERADA POR OUTRO USUÁRIO: ";
        if (both.empty()) {
            words += "O QUE VOCÊ DIGITOU FOI MANTIDO, CONFIRA E GRAVE DE NOVO";
        } else {
            words += "VALORES DELE EM ";
            for (std::size_t i = 0; i < both.size(); ++i) words += (i ? ", " : "") + both[i];
            words += "; CONFIRA E GRAVE DE NOVO";
        }
        set_result(messages::kRecordNotFound, words);
        return false;
    }

    // A save re-checks the customer it writes: read again by its code into
    // fields of its own, so nothing on screen changes (no nature, terms or
    // carrier proposed over what was typed), and its status checked. A
    // customer no longer registered or valid refuses the save, naming the
    // register and the code.
    bool customer_still_valid() {
        Text<1> by_code("C");
        Text<1> type = b_.customer_type, id_kind;
        Num<5> code = b_.customer_code;
        Num<15> cnpj;
        Num<11> cpf;
        Text<55> name;
        Text<20> short_name;
        Text<15> registration;
        Text<2> status, state, country;
        const std::string words = customer_words();
        set_result(0);
        if (!code.value().is_zero())
            with_short_tail(kPartner, by_code, type, code, cnpj, cpf, id_kind, name, short_name, registration,
                            status, state, country);
        if (code.value().is_zero() || !ok()) {
            set_result(messages::kRecordNotFound, words + " NÃO CADASTRADO");
            return false;
        }
        Text<1> one("1");
        with_short_tail(kStatusCheck, one, b_.status_check_code, status);
        if (ok()) return true;
        set_result(result_number(), words + " COM SITUAÇÃO " + std::string(status.view()) + " NÃO PERMITIDA");
        return false;
    }

    // P "WIN-SLSP0005": insert, change or delete by the screen mode.
    void save_header() {
        b_.header_field_flags.clear();
        const char mode = b_.mode.data()[0];
        if (mode == 'I') {
            if (!refused_fields_pass() || !customer_still_valid() || !customer_registers_present()) return;
            return insert_header();
        }
        // No invoice on the screen yet (no number was given): nothing to save, and the person is told why.
        if (mode != 'A' && mode != 'E') return set_result(messages::kInvoiceNumberRequired);
        if (mode == 'A' && !refused_fields_pass()) return;
        if (!may_write_stored()) return;
        if (mode == 'A' && (!customer_still_valid() || !customer_registers_present())) return;
        if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(invoice_words(), "A"))) return;
        const bool stored = db::run_save(context(), [&] {
            if (mode == 'E') {
                Text<1> one("1");
                return call(kHeaderDelete, one, b_.invoice_type, b_.invoice_number, area_->company, area_->unit,
                            area_->database_type, env_, conn_);
            }
            // A stored invoice keeps the series and document type it was
            // given: only a new one takes the unit's.
            b_.fiscal_document_type = held_document_type_;
            b_.invoice_series = held_series_;
            b_.deduct_order_quantity = b_.operation_deducts_quantity;
            b_.deduct_order_value = b_.operation_deducts_value;
            const int rc = call_header_writer(kHeaderChange, false);
            return rc != 0 ? rc : bill_writer();
        });
        if (!stored && ok())
            set_result(messages::kRecordNotFound, invoice_words() + (mode == 'E' ? " NÃO EXCLUÍDA" : " NÃO GRAVADA"));
        if (stored && mode == 'E') held_key_.clear();
        if (stored && mode == 'A') {
            held_term_ = b_.payment_terms;
            held_operation_type_ = b_.operation_type;
        }
    }

    // The bill follows the header: the instalments of its payment term
    // registered again (CHK00125, from the header's emission date) in the
    // header's transaction, so that a changed term, or an operation type
    // that now bears instalments, never waits for the next line save. When
    // the term or the type changed, the instalments of the old one go even
    // where the new one makes none (a term without days, a type without a
    // bill), so that the NF-e never bills by a term the invoice left.
    int bill_writer() {
        const bool changed = b_.payment_terms != held_term_ || b_.operation_type != held_operation_type_;
        Text<1> one(changed ? "2" : "1");
        Num<8> from_header, registration;
        return call(kBillWriter, one, b_.invoice_type, b_.invoice_number, from_header, registration, area_->company,
                    area_->unit, area_->database_type, env_, conn_);
    }

    void insert_header() {
        if (held_key_.empty() || held_stored_ || held_key_ != key()) {
            set_result(refusal_ != 0 ? refusal_ : messages::kRecordNotFound);
            return;
        }
        b_.fiscal_document_type = unit_record_.document_type;
        b_.invoice_series = unit_record_.invoice_series;
        b_.deduct_order_quantity = b_.operation_deducts_quantity;
        b_.deduct_order_value = b_.operation_deducts_value;
        b_.invoice_subseries.clear();
        b_.redispatch_carrier_code = Num<5>{};
        b_.pickup_address_code.set("00");
        const Num<10> before = b_.invoice_number;
        int lock_refusal = 0;
        const bool stored = db::run_save(context(), [&] {
            const int rc = call_header_writer(kHeaderInsert, true);
            if (rc != 0 || !before.value().is_zero()) return rc;
            if (b_.invoice_number.value().is_zero()) return 1;
            if (!take_lock("VNDANFCD", key())) {
                lock_refusal = result_number();
                return 1;
            }
            return 0;
        });
        // Stored once: the screen reads it back ("NUMERO-NFF") before it is
        // written again.
        held_key_.clear();
        if (stored) return;
        // Nothing was stored: no number was drawn either, and the invoice
        // may be saved again as prepared.
        b_.invoice_number = before;
        held_key_ = key();
        set_result(lock_refusal != 0 ? lock_refusal : messages::kRecordNotFound);
    }

    // DA027N04 (44 arguments) or DA027C04 (the first 26 and the tail).
    int call_header_writer(std::string_view path, bool insert) {
        Slsp0005Block& b = b_;
        std::array<ArgView, 44> a{};
        std::size_t i = 0;
        for (const ArgView v :
             {arg(b.invoice_type), arg(b.invoice_number), arg(b.customer_type), arg(b.customer_code),
              arg(b.operation_nature), arg(b.operation_type), arg(b.fiscal_document_type), arg(b.invoice_series),
              arg(b.invoice_subseries), arg(b.suframa_registration), arg(b.tax_office_registration),
              arg(b.invoice_state), arg(b.freight_terms), arg(b.payment_terms), arg(b.transport_mode),
              arg(b.carrier_code), arg(b.redispatch_carrier_code), arg(b.vehicle_plate), arg(b.vehicle_state),
              arg(b.transport_remark), arg(b.delivery_address_code), arg(b.billing_address_code),
              arg(b.pickup_address_code), arg(b.deduct_order_quantity), arg(b.deduct_order_value),
              arg(b.representative_code)})
            a[i++] = v;
        if (insert) {
            for (const ArgView v :
                 {arg(b.auto_number_check_flag), arg(b.unit_parameter_e), arg(b.unit_parameter_f),
                  arg(b.unit_parameter_k), arg(b.operation_text_flag), arg(b.operation_text_code),
                  arg(b.customer_text_flag), arg(b.customer_text_code), arg(b.customer_delivery_hours),
                  arg(fiscal_parameters_.tax_regime), arg(fiscal_parameters_.sn_text_source),
                  arg(fiscal_parameters_.sn_text_code), arg(area_->user_id)})
                a[i++] = v;
        }
        for (const ArgView v : {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
            a[i++] = v;
        return Registry::instance().call(path, Args(a.data(), i));
    }

    // P "WIN1-SLSP0005": the totals window's values into the header.
    void save_totals() {
        b_.totals_field_flags.clear();
        if (!may_write_stored()) return;
        TotalsWindow& t = b_.totals;
        b_.header_count1 = t.count1;
        b_.header_count2 = t.count2;
        b_.suframa_percent = t.suframa_percent;
        b_.irrf_percent = t.irrf_percent;
        b_.header_amounts[0] = t.suframa_base;
        b_.header_amounts[1] = t.amount2;
        b_.header_amounts[2] = t.suframa_value;
        b_.header_amounts[3] = t.amount4;
        b_.header_amounts[4] = t.amount5;
        b_.header_amounts[5] = t.amount6;
        b_.header_amounts[6] = t.amount7;
        const bool stored = db::run_save(context(), [&] {
            return with_totals_tail(kTotalsChange, b_.invoice_type, b_.invoice_number, t.suframa_percent,
                                    t.irrf_percent, t.suframa_base, t.amount2, t.suframa_value, t.amount4,
                                    t.amount5, t.amount6, t.amount7, t.invoice_total);
        });
        if (!stored && ok()) set_result(messages::kRecordNotFound);
    }
    template <class... F>
    int with_totals_tail(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }

    // "EXCLUIR": only an invoice read can be deleted; with none on screen
    // the delete says so and nothing is asked or written.
    void delete_asked() {
        if (ok() && !b_.delete_asked() && !b_.is_loaded())
            set_result(messages::kRecordNotFound, "NENHUMA NOTA FISCAL LIDA: NADA EXCLUÍDO");
    }

    // The invoice on screen in messages (UTF-8): "NOTA FISCAL S 0000000101".
    std::string invoice_words() const {
        return "NOTA FISCAL " + std::string(b_.invoice_type.view()) + " " + std::string(b_.invoice_number.view());
    }

    // B "VNDANFCD": the invoice's lock released.
    void release_invoice() { release_tables({"VNDANFCD"}); }

public:
    static constexpr auto events = frame::events<SLSP0005>({
        {'C', "SOBRE", &SLSP0005::about},
        {'C', "WIN-LKPW0100", &SLSP0005::invoice_lookup},
        {'C', "WIN-LKPW0005", &SLSP0005::company_lookup},
        {'C', "WIN-LKPW0104", &SLSP0005::payment_lookup},
        {'C', "WIN-LKPW0105", &SLSP0005::nature_lookup},
        {'C', "WIN-LKPW0080", &SLSP0005::type_lookup},
        {'C', "WIN-LKPW0127", &SLSP0005::freight_lookup},
        {'C', "WIN-LKPW0052", &SLSP0005::customer_consult},
        {'C', "WIN-LKPW0125", &SLSP0005::vehicle_state_lookup},
        {'C', "WIN-LKPW0143", &SLSP0005::transport_lookup},
        {'C', "WIN-LKPW0187", &SLSP0005::delivery_address_lookup},
        {'C', "WIN1-LKPW0187", &SLSP0005::billing_address_lookup},
        {'C', "NUMERO-NFF", &SLSP0005::load_invoice},
        {'C', "TIPO-EMPRESA", &SLSP0005::customer_type_list},
        {'C', "COD-EMPRESA", &SLSP0005::customer_code_typed},
        {'C', "CGC-EMPRESA", &SLSP0005::cnpj_typed},
        {'C', "CPF-EMPRESA", &SLSP0005::cpf_typed},
        {'C', "COD-EMPRESA1", &SLSP0005::customer_status},
        {'C', "COND-PGTO-NFF", &SLSP0005::payment_terms},
        {'C', "REPRESENTANTE", &SLSP0005::representative},
        {'C', "NAT-OPERACAO", &SLSP0005::nature},
        {'C', "TIPO-NOTA-FISCAL", &SLSP0005::operation_type},
        {'C', "VAL-TIPO-NAT", &SLSP0005::nature_and_type},
        {'C', "TRANSPORTADORA", &SLSP0005::carrier},
        {'C', "REDESPACHO", &SLSP0005::redispatch},
        {'C', "COND-ENTREGA", &SLSP0005::freight_terms},
        {'C', "VIA-TRANSPORTE", &SLSP0005::transport_mode},
        {'C', "UF-VEICULO", &SLSP0005::vehicle_state},
        {'C', "END-ENTR-NFF", &SLSP0005::delivery_address},
        {'C', "END-COBR-NFF", &SLSP0005::billing_address},
        {'C', "EXCLUIR", &SLSP0005::delete_asked},
        {'C', "WIN1-SLSP0005", &SLSP0005::open_totals},
        {'C', "DET-IPI", &SLSP0005::detail_ipi},
        {'C', "DET-ISS", &SLSP0005::detail_iss},
        {'C', "DET-ICMS", &SLSP0005::detail_icms},
        {'C', "DET-SUBT", &SLSP0005::detail_subst},
        {'C', "DET-PIS", &SLSP0005::detail_pis},
        {'C', "DET-COFINS", &SLSP0005::detail_cofins},
        {'C', "DET-DSPF", &SLSP0005::detail_dspfin},
        {'C', "BASE-SUF-NFF", &SLSP0005::suframa_base},
        {'C', "VALOR-SUF-NFF", &SLSP0005::suframa_value},
        {'C', "VALOR-TOTAL-NFF", &SLSP0005::invoice_total},
        {'C', "RECALCULA", &SLSP0005::recalculate},
        {'C', "WIN-SLSP0008", &SLSP0005::lines_screen},
        {'C', "WIN-SLSP0012", &SLSP0005::sub_screen_12},
        {'C', "WIN-SLSP0014", &SLSP0005::sub_screen_14},
        {'C', "WIN-SLSP0013", &SLSP0005::sub_screen_13},
        {'C', "WIN-SLSP0009", &SLSP0005::information_screen},
        {'C', "WIN-SLSP0011", &SLSP0005::sub_screen_11},
        {'R', "WIN-SLSP0005", &SLSP0005::reload_lists},
        {'P', "WIN-SLSP0005", &SLSP0005::save_header},
        {'P', "WIN1-SLSP0005", &SLSP0005::save_totals},
        {'B', "VNDANFCD", &SLSP0005::release_invoice},
    });
};
ERP_REGISTER_SCREEN(SLSP0005, kSlsp0005Spec, routines::SLSP0005);

}  // namespace
}  // namespace slsp0005_local
}  // namespace erp::sls
