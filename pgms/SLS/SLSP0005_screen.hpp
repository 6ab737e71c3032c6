// SLSP0005, the invoice header screen: the screen class and what its source
// files share (the routines it calls, its settings record). Its events are
// defined by concern: SLSP0005.cpp holds the start, the lists, the lookup
// windows and sub-screens; SLSP0005_load.cpp the header reads
// ("NUMERO-NFF"); SLSP0005_customer.cpp the customer and its addresses;
// SLSP0005_checks.cpp the other code fields and the checks a save runs
// again; SLSP0005_totals.cpp the totals window; SLSP0005_save.cpp the saves
// of the header and the totals; SLSP0005_delete.cpp the delete.
// Private to the program: nothing outside pgms/SLS/SLSP0005*.cpp includes it.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "pgms/SLS/SLSP0005.hpp"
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
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00069.hpp"
#include "routines/CHK/CHK00076.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00084.hpp"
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

namespace erp::sls::slsp0005 {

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
inline constexpr std::string_view kStateRates = routines::CHK00084;
inline constexpr std::string_view kStatusCheck = routines::CHK00045;
inline constexpr std::string_view kNature = routines::CHK00239;
inline constexpr std::string_view kOperationType = routines::CHK00164;
inline constexpr std::string_view kNatureAndType = routines::CHK00236;
inline constexpr std::string_view kStateCode = routines::CHK00230;
inline constexpr std::string_view kAddressText = routines::CHK00080;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kCnpjCheck = routines::STDR0003;
inline constexpr std::string_view kCpfCheck = routines::STDR0004;
inline constexpr std::string_view kTaxTotals = routines::CHK00117;
inline constexpr std::string_view kHeaderInsert = routines::DA027N04;
inline constexpr std::string_view kHeaderChange = routines::DA027C04;
inline constexpr std::string_view kTotalsChange = routines::DA027C05;
inline constexpr std::string_view kHeaderDelete = routines::DA027R01;
inline constexpr std::string_view kBillWriter = routines::CHK00125;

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

    // ---------------------------------------------------------------- SLSP0005.cpp: the start, the lists, the lookups and sub-screens, the lock release
    void reset() override;
    void start() override;
    void save_settings() override;
    void on_options() override;
    void fill_lists();
    void reload_lists();
    void freight_list_call();
    void transport_list_call();
    void lookup(std::string_view window, std::string_view mode, std::initializer_list<ArgView> keys,
                bool give_back = true);
    void invoice_lookup();
    void company_lookup();
    void payment_lookup();
    void nature_lookup();
    void type_lookup();
    void freight_lookup();
    void customer_consult();
    void vehicle_state_lookup();
    void transport_lookup();
    void delivery_address_lookup();
    void billing_address_lookup();
    void sub_screen(std::string_view target, bool with_line = false);
    void lines_screen();
    void sub_screen_12();
    void sub_screen_14();
    void sub_screen_13();
    void information_screen();
    void sub_screen_11();
    void release_invoice();

    // ---------------------------------------------------------------- SLSP0005_load.cpp: the header reads
    void load_invoice();
    void describe_loaded();
    void hold_shown();
    void read_header();
    void prepare_new();

    // ---------------------------------------------------------------- SLSP0005_customer.cpp: the customer and its addresses
    void clear_customer_read();
    void customer_type_list();
    void customer_code_typed();
    void cnpj_typed();
    void cpf_typed();
    std::string customer_words() const;
    void check_customer();
    void customer_not_found();
    void read_customer_details();
    bool customer_registers_present();
    void address_text(Text<2>& code, Text<80>& text);
    void delivery_address();
    void billing_address();

    // ---------------------------------------------------------------- SLSP0005_checks.cpp: the code fields and the checks a save runs again
    void after_action(char letter) override;
    bool refused_fields_pass();
    bool plate_passes();
    void invoice_check(std::string_view code);
    void customer_status();
    void payment_terms();
    void partner(char type, Num<5>& code, Text<20>& short_name);
    void partner_status();
    void representative();
    void nature();
    void operation_type();
    void proposed_descriptions();
    void nature_and_type();
    void carrier_check(Num<5>& code, Text<20>& short_name);
    void carrier();
    void redispatch();
    void freight_terms();
    void transport_mode();
    void vehicle_state();
    void vehicle_plate();

    // ---------------------------------------------------------------- SLSP0005_totals.cpp: the totals window
    void read_tax_totals(char code);
    void open_totals();
    void set_invoice_total(const Decimal& discount);
    void compute_suframa();
    void detail_ipi();
    void detail_iss();
    void detail_icms();
    void detail_subst();
    void detail_pis();
    void detail_cofins();
    void detail_dspfin();
    void suframa_base();
    void suframa_value();
    void recalculate();
    void invoice_total();

    // ---------------------------------------------------------------- SLSP0005_save.cpp: the saves
    bool lock_invoice();
    bool may_write_stored();
    bool lock_let_go();
    bool customer_still_valid();
    void save_header();
    int bill_writer();
    void insert_header();
    int call_header_writer(std::string_view path, bool insert);
    void save_totals();

    // ---------------------------------------------------------------- SLSP0005_delete.cpp: the delete
    void delete_asked();
    void delete_header();
    std::string invoice_words() const;
    template <class... F>
    int with_totals_tail(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }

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
        {'C', "PLACA-VEICULO", &SLSP0005::vehicle_plate},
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

}  // namespace erp::sls::slsp0005
