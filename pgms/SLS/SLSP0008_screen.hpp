// SLSP0008, the invoice lines screen: the screen class and what its source
// files share (the routines it calls, its messages, the arithmetic helpers).
// Its events are defined by concern: SLSP0008.cpp holds the start, the
// reader, the invoice's events and the windows; SLSP0008_lines.cpp the line
// table and the line number; SLSP0008_order_events.cpp the sales order of a
// line; SLSP0008_item.cpp the item, sale type and application;
// SLSP0008_fiscal_code.cpp the fiscal code and the tax situation codes;
// SLSP0008_line_checks.cpp the quantity, value and totals checks;
// SLSP0008_pricing.cpp the price of a line and its value events;
// SLSP0008_taxes.cpp the taxes of a line; SLSP0008_save.cpp the save and
// SLSP0008_writers.cpp the writers it calls.
// Private to the program: nothing outside pgms/SLS/SLSP0008*.cpp includes it.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "pgms/SLS/SLSP0008.hpp"
#include "pgms/SLS/invoice_start_key.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/common/interstate_st.hpp"
#include "pgms/common/st_arithmetic.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00011.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "routines/CHK/CHK00023.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00048.hpp"
#include "routines/CHK/CHK00060.hpp"
#include "routines/CHK/CHK00062.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00076.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00085.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00104.hpp"
#include "routines/CHK/CHK00122.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00133.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00167.hpp"
#include "routines/CHK/CHK00181.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "routines/CHK/CHK00236.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA034R01.hpp"
#include "routines/INS/DA034N04.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA027C09.hpp"
#include "routines/UPD/DA034C02.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/date.hpp"

namespace erp::sls::slsp0008 {

using namespace lines;

inline constexpr std::string_view kIssuer = routines::CHK00144;
inline constexpr std::string_view kUnitRecord = routines::CHK00143;
inline constexpr std::string_view kRecord516 = routines::CHK00060;
inline constexpr std::string_view kSalesParameters = routines::CHK00158;
inline constexpr std::string_view kFiscalParameters = routines::CHK00241;
inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kStateRates = routines::CHK00084;
inline constexpr std::string_view kRepresentative = routines::CHK00062;
inline constexpr std::string_view kCreditSituation = routines::CHK00129;
inline constexpr std::string_view kStatusCheck = routines::CHK00045;
inline constexpr std::string_view kObservations = routines::CHK00160;
inline constexpr std::string_view kInvoiceCheck = routines::CHK00076;
inline constexpr std::string_view kLock = routines::CHK00250;
inline constexpr std::string_view kOrderLine = routines::CHK00122;
inline constexpr std::string_view kOrderObservations = routines::CHK00235;
inline constexpr std::string_view kEarlyDate = routines::STDR0005;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kPriceList = routines::CHK00072;
inline constexpr std::string_view kExchangeRate = routines::CHK00042;
inline constexpr std::string_view kItem = routines::CHK00002;
inline constexpr std::string_view kItemData = routines::CHK00003;
inline constexpr std::string_view kOriginCheck = routines::CHK00019;
inline constexpr std::string_view kDocumentCheck = routines::CHK00018;
inline constexpr std::string_view kItemFiscal = routines::CHK00189;
inline constexpr std::string_view kItemQuantities = routines::CHK00104;
inline constexpr std::string_view kRevision = routines::CHK00011;
inline constexpr std::string_view kSaleType = routines::CHK00048;
inline constexpr std::string_view kFiscalCodeByType = routines::CHK00167;
inline constexpr std::string_view kNatureAndType = routines::CHK00236;
inline constexpr std::string_view kOriginCode = routines::CHK00092;
inline constexpr std::string_view kTaxCode = routines::CHK00090;
inline constexpr std::string_view kIpiSituation = routines::CHK00135;
inline constexpr std::string_view kPisCofinsSituation = routines::CHK00137;
inline constexpr std::string_view kCsosn = routines::CHK00166;
inline constexpr std::string_view kUnit = routines::CHK00022;
inline constexpr std::string_view kStock = routines::CHK00085;
inline constexpr std::string_view kDeleteCheck = routines::CHK00133;
inline constexpr std::string_view kIcmsRate = routines::CHK00181;
inline constexpr std::string_view kIcmsReduction = routines::CHK00023;
inline constexpr std::string_view kLineInsert = routines::DA034N04;
inline constexpr std::string_view kLineUpdate = routines::DA034C02;
inline constexpr std::string_view kLineDelete = routines::DA034R01;
inline constexpr std::string_view kTotalsUpdate = routines::DA027C09;
inline constexpr std::string_view kBillWriter = routines::CHK00125;


// value × percent / 100, every digit kept.
inline Decimal pct(const Decimal& value, const Decimal& percent) { return value * percent * "0.01"_dec; }

// a / b into a field of D decimals, cut; a zero divisor leaves it as it was.
template <class F>
inline void divide_into(F& target, const Decimal& a, const Decimal& b) {
    if (b.is_zero()) return;
    target.set(divide(a, b, F::decimals));
}

// A two-digit counter moved by one, kept within 0 and 99.
inline void count_up(Num<2>& n) { n.set(std::min<std::int64_t>(n.value().to_int64() + 1, 99)); }
inline void count_down(Num<2>& n) { n.set(std::max<std::int64_t>(n.value().to_int64() - 1, 0)); }

// What CHK00165 returns of a fiscal code: its group, nature, the 48 rule
// flags and the five base shares (factors F1 to F5).
using FiscalOperation = pgms::FiscalCodeSettings;
namespace rule = pgms::rule;

// The records the routines answer at the start, as far as the screen reads
// them. Offsets count from 0; a routine's record starts all blanks, as the
// routine's own area would.
template <class R>
R blank_record() {
    R r;
    std::memset(r.data(), ' ', sizeof(R));
    return r;
}

// The screen's settings record (80 bytes, of which it keeps 3).
struct Slsp0008Settings : RecordBytes<Slsp0008Settings> {
    Text<1> invoice_type;               //  0 the last invoice type
    Text<2> new_line_origin;            //  1 where a new line comes from
    Text<77> unused;                    //  3
};
static_assert(sizeof(Slsp0008Settings) == 80 && offsetof(Slsp0008Settings, new_line_origin) == 1);

// CHK00143's record of the unit (157 bytes): the groups of the fiscal
// codes allowed for entries from the same state, another state and abroad
// (1-3), then for exits to them (4-6).
struct UnitRecord : RecordBytes<UnitRecord> {
    Text<112> unused1;                  //   0
    std::array<Text<4>, 6> code_groups; // 112
    Text<21> unused2;                   // 136
};
static_assert(sizeof(UnitRecord) == 157 && offsetof(UnitRecord, code_groups) == 112);

// CHK00060's invoicing settings (516 bytes): the two codes the line
// writers store.
struct InvoicingSettings : RecordBytes<InvoicingSettings> {
    Text<1> writer_code1;               //   0
    Text<3> writer_code2;               //   1
    Text<512> unused;                   //   4
};
static_assert(sizeof(InvoicingSettings) == 516 && offsetof(InvoicingSettings, writer_code2) == 1);

// CHK00158's sales parameters of the unit (152 bytes). The groups of
// switches stand in the record in the order of the data block's fields
// they fill.
struct SalesParameters : RecordBytes<SalesParameters> {
    Text<56> unused1;                   //   0
    Text<15> setting_57;                //  56
    Text<5> invoice_currency;           //  71
    Num<2> input_line_limit;            //  76
    Num<2> output_line_limit;           //  78
    Text<3> unused2;                    //  80
    Num<2> input_second_limit;          //  83
    Num<2> output_second_limit;         //  85
    Text<1> pis_cofins_rate_source;     //  87 "P": the unit's rates below
    lines::Rate pis_rate;               //  88
    lines::Rate cofins_rate;            //  92
    Text<26> unused3;                   //  96
    Text<1> icms_rule_code;             // 122
    Text<1> compare_carriers;           // 123
    Text<1> compare_payment_terms;      // 124
    Text<1> run_order_check;            // 125
    Text<2> flags_311;                  // 126
    Text<1> compare_delivery_terms;     // 128
    Text<1> compare_transport_modes;    // 129
    Text<1> check_delivery_address;     // 130
    Text<1> check_billing_address;      // 131
    Text<1> output_limits_everywhere;   // 132
    Text<1> credit_check_mode;          // 133
    Text<9> unused4;                    // 134
    Text<1> stock_check;                // 143
    Text<1> unused5;                    // 144
    Text<1> parameter_146;              // 145
    Text<1> order_repricing;            // 146
    Text<2> parameters_148;             // 147
    Text<1> copy_order_observations;    // 149
    Text<1> unused6;                    // 150
    Text<1> observation_count_mode;     // 151
};
static_assert(sizeof(SalesParameters) == 152);
static_assert(offsetof(SalesParameters, invoice_currency) == 71 && offsetof(SalesParameters, pis_rate) == 88);
static_assert(offsetof(SalesParameters, icms_rule_code) == 122 && offsetof(SalesParameters, credit_check_mode) == 133);
static_assert(offsetof(SalesParameters, stock_check) == 143 && offsetof(SalesParameters, parameter_146) == 145);
static_assert(offsetof(SalesParameters, observation_count_mode) == 151);

class SLSP0008 : public frame::AreaScreen<SLSP0008> {
public:
    SLSP0008() : AreaScreen(kSlsp0008Spec, b_.bytes()) {}

private:
    Slsp0008Block b_;
    CommonArea window_area_;
    Text<1> code_;                  // the function code handed to routines
    ServerStamp date_time_;         // STDR0033
    struct Issuer {
        Text<1> type;
        Num<5> code;
        Text<55> name;
        Num<15> cnpj;
        Num<11> cpf;
        Text<1> flag;
        Text<15> text15;
    } issuer_;
    UnitRecord unit_record_ = blank_record<UnitRecord>();
    InvoicingSettings invoicing_ = blank_record<InvoicingSettings>();
    SalesParameters sales_parameters_ = blank_record<SalesParameters>();
    UnitFiscalParameters fiscal_parameters_ = blank_record<UnitFiscalParameters>();
    Text<1> item_sales_kind_;  // the sales data's item kind of the last item read ("S" a service)
    bool service_item() const { return item_sales_kind_.view() == "S"; }
    Text<8> own_id_{kSlsp0008Spec.program_id};

    // The sales order of the line as CHK00256 returns it.
    struct Order {
        Text<1> customer_type;
        Num<5> customer_code;
        Text<1> flag;
        Num<5> carrier, redispatch;
        Text<2> payment_terms, code2, delivery_terms, transport_mode;
        Num<8> date2;
        Text<15> afm;
        Num<5> number5;
        Text<10> text10a, text10b;
        Text<1> flag2;
        Text<5> representative;
        Text<20> text20;
    } order_;
    Text<5445> order_observations_;

    FiscalOperation operation_;
    Num<2, 7> st_rate_;             // ST-RATE
    Num<3, 7> mva_percent_;         // MVA-PERCENT
    // The destination state of a sale to another state, read with the ST
    // data: its internal and FCP rates and whether its margins are original.
    struct {
        bool found = false, original_margins = false;
        Num<2, 7> internal, fcp;
    } st_destination_;
    Text<1> st_code1_;              // the two codes of CHK00171, for the writers
    Text<3> st_code3_;
    Text<2> icms_tax_code_;
    Num<3> st_csosn_;
    Amount icms_own_value_;         // ICMS-OWN-VALUE
    Text<1> reduction_out1_;        // CHK00023's two codes
    Text<3> reduction_out3_;
    Text<3> sale_type_code_;        // from CHK00236
    Text<2> sale_type_code2_;       // CHK00167's second input

    // Pricing work fields.
    Num<8> today_;                  // DDMMYYYY
    Num<8, 10> conversion_amount_;
    Text<5> from_currency_, to_currency_;
    Num<8> rate_date_;
    Num<5, 4> exchange_rate_;
    Amount list_price_;
    Amount order_gross_value_, order_net_value_, order_discounted_value_;
    Num<8, 9> unit_discount_amount_;
    Amount net_amount_;

    // What the screen may write: the invoice "NUMERO-NFF" answered "00000"
    // for with its lines loaded whole, the new line "LINHA-NFF" accepted
    // (its number) and the line "EXCLUIR" accepted.
    std::string held_key_;
    bool lines_loaded_ = false;
    int refusal_ = 0;
    int accepted_new_line_ = 0;
    int accepted_delete_ = 0;
    bool opening_line_ = false;  // COMPLEMENTA-NFF: a stored line is being opened

    // Scratch outputs the screen does not read.
    Text<100> t100_;
    Text<80> t80_;
    Text<20> t20_;
    Text<55> t55_;

    std::string key() const { return std::string(b_.invoice_type.view()) + std::string(b_.invoice_number.view()); }
    int result_number() { return static_cast<int>(b_.result.value().to_int64()); }
    char mode_char() const { return b_.mode.data()[0]; }
    bool output_invoice() const { return b_.output_invoice(); }
    CurrentLine& l() { return b_.line; }

    template <class... F>
    void routine(std::string_view path, F&... fields) {
        if (!ok()) return;
        call(path, fields..., b_.result, area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    template <class... F>
    void short_routine(std::string_view path, F&... fields) {
        if (!ok()) return;
        call(path, fields..., b_.result, area_->database_type, env_, conn_);
    }
    Text<1>& code(std::string_view c) {
        code_.set(c);
        return code_;
    }

    // ---------------------------------------------------------------- start
    void reset() override;

    void start() override;
    void take_sales_parameters();

    void save_settings() override;

    void on_options() override;

    // ---------------------------------------------------------------- reader
    void reader();

    // ---------------------------------------------------------------- NUMERO-NFF
    void invoice_number();

    void customer_checks();

    // "STATUS-EMPRESA".
    void company_status();

    // "RESERVA-NFF".
    void reservation();

    // ---------------------------------------------------------------- lines load
    void load_lines();

    // NEXT-LINE-NUMBER: the count plus one when no line is missing below the
    // last one, else the last line number; never beyond 99.
    void next_line_rule();

    LineRow& current_row();

    // The row's columns and the current line's fields, one way or the other.
    template <bool ToLine> void exchange(LineRow& r);

    // "EDITA-TELA": row CURRENT-LINE into the line fields.
    void show_row();

    void line_type_text();

    // ---------------------------------------------------------------- LINHA-NFF
    void line_number();

    void clear_order_data();

    // "COMPLEMENTA-NFF".
    void complete_line();

    // ---------------------------------------------------------------- NUMERO-PEDIDO
    void order_number();

    // "LINHA-PEDIDO".
    void order_line();

    // ---------------------------------------------------------------- ENTREGA-PEDIDO
    void order_delivery();

    void order_delivery_values();

    // ORDER-GROSS-VALUE, ORDER-NET-VALUE, ORDER-DISCOUNTED-VALUE and the
    // net unit price (rounded half up) from the order's price and discounts.
    void order_values();

    // ---------------------------------------------------------------- pricing
    void read_today();

    static Num<8> year_first(const Num<8>& ddmmyyyy);

    void lookup_list_price(const Text<5>& currency, const Text<5>& price_list, const Num<8>& date);

    void convert_amount();

    void convert_unit_price();

    // The unit price from the order: net of its discounts or as the order
    // gives it, then in the invoice's currency.
    void order_unit_price();

    void price_line();

    // Discounts kept apart as a discount value, with p1 on the unit price
    // and p2 on what is left.
    void discounts_apart(const Decimal& p1, const Decimal& p2);

    void apply_discounts();

    void recalc_product_value();

    // ---------------------------------------------------------------- value events
    void discount_from_percent();

    // "QTD-LINHA-IMP".
    void invoiced_quantity();

    // "VLR-UNIT-ITEM-NF".
    void unit_value();

    // "VLR-DESCNT-LN-NF".
    void discount_value();

    // "PERC-DESC-LN-NFF".
    void discount_percent();

    // "DATA-COTACAO-NFF".
    void quotation_date();

    // ---------------------------------------------------------------- item
    void item();
    void item_registers(bool new_line, bool typed);
    void item_commercial();
    void item_sales_data(bool new_line, bool typed);
    void line_from_item(bool new_line, bool typed);

    // "REV-PRODUTO".
    void revision();
    void fiscal_class();

    // ---------------------------------------------------------------- sale type
    // CHK00048: the sale type's short text and its financial-expense flag.
    void read_sale_type();

    // "COD-VENDA-ITEM".
    void sale_type();

    // After a new fiscal code on a new line: its ST data, rate defaults and
    // flag changes.
    void fiscal_code_changed();

    // A service line taxed by the municipalities' ISS (an ISS rate, or a
    // code of the services the ISS taxes, x933) bears no ICMS, IPI or
    // substitution: the two taxes never fall on the same line.
    bool iss_line() const;

    // The taxes the line's fiscal code does not levy leave it, rate, base
    // and value, so that the taxes worked out again follow the code's rules.
    void drop_taxes_not_levied();

    // "VAL-COD-VENDA".
    void sale_type_check();

    void fiscal_code_by_sale_type();

    // CHK00165 "1" into the operation's settings.
    void fiscal_operation_read();

    // "APLICACAO".
    void application();

    // ---------------------------------------------------------------- fiscal code
    std::string_view class_code(int n) const;

    int fiscal_code_refusal() const;
    // "COD-FISCAL".
    void fiscal_code();
    bool usable_fiscal_code(std::string_view not_done);
    bool line_codes_registered();

    // "VAL-FISCAL".
    void fiscal_nature_check();

    // "USA-ROMANEIO".
    void packing_list();

    // ---------------------------------------------------------------- code checks
    template <std::size_t N, class F> void code_check(std::string_view path, F& field);
    void origin_code();
    void tax_code();
    void ipi_situation();
    void pis_situation();
    void cofins_situation();
    void csosn();
    void unit_of_sale();

    // ---------------------------------------------------------------- quantities
    // "QTD-LINHA-NFF".
    void delivered_quantity();

    void check_stock();

    // "QTD-LINHA-NFF1".
    void sales_multiple();

    // "VALOR-LINHA-NFF": the credit check when the line's value grows.
    void line_value();

    // "EXCLUIR".
    void delete_asked();

    void invoice_total();

    void duplicates_total();

    // ---------------------------------------------------------------- taxes
    Decimal factor(pgms::BaseShare share) const;
    bool st_applies() const;
    const CurrentLine& l_const() const;
    // The unit's tax regime: "1" Simples Nacional, "2" Simples Nacional over
    // its gross revenue sublimit, "3" the normal regime.
    bool simples_regime() const;
    bool sublimit_regime() const;
    bool normal_regime() const;
    // The regimes under which a line bears ICMS substitution.
    bool st_regime() const;

    void st_data();

    // On a sale to another state, the destination state's rates for ST
    // (CHK00084 "4"); its failure leaves the line's own ST rate and margin.
    void st_destination();
    // The ST rate of the line: the destination's internal rate and its FCP
    // rate on a sale to another state, else the fiscal code's.
    Decimal st_rate() const;
    // The ST margin: adjusted to the rates where the destination's margins
    // are original ones.
    Decimal st_margin() const;

    void icms_rate_into(Rate& target);

    void sn_icms_rate();

    void pis_rate_step();
    void cofins_rate_step();

    void rate_defaults();

    void sale_type_rate_defaults();

    // The operation's flags and factors against their copies in
    // LINE-SNAPSHOT; the copies then take the new values.
    void flag_changes();

    void keep_operation_copies();

    // The ICMS base cut by the item's reduction or the operation's factor.
    void reduce_icms_base();

    Decimal product_net() const;

    void icms_value();

    void sn_icms_own();

    // The ST value: base × rate / 100 less the own ICMS, cut; a result below
    // zero (own ICMS above the ST tax) is stored as zero.
    void st_value();

    void st_base_and_value();

    void sn_credit();

    void pis_base();
    void cofins_base();

    void ipi_value();
    void iss_value();

    // Every tax of the line back to nothing (rate, base and value), so that
    // the taxes worked out from scratch leave none of the earlier ones.
    void clear_taxes();

    // "MONTA-NOTA": the line priced and its taxes worked out from scratch.
    void compute_line();

    // The taxes again with the rates as they stand.
    void recompute_taxes();

    // One tax value from its base and rate; zero when either is zero.
    static void tax_value(Amount& value, const Amount& base, const Rate& rate);
    // The line's value: what it bills, the PIS and COFINS of substitution
    // included (the NF-e adds them to the invoice's value).
    void line_total();
    void dspfin_event();
    void ipi_event();
    void iss_event();
    void icms_event();
    void st_event();
    void pis_event();
    void cofins_event();
    void total_event();

    // The fields set just before a line is written.
    void write_time_fields();

    // ---------------------------------------------------------------- save
    // The number of the sales-order line's observation lines a new line takes.
    void observation_share();

    // Whether the screen may write the current line in its mode; a refusal
    // is left in RESULT-CODE.
    bool may_write(char mode);

    // P "WIN-SLSP0008": the current line written with the header totals, in
    // one transaction; on a failure the screen is put back as it was.
    void save_line();

    int call_writer(std::string_view path, std::span<ArgView> a);

    // The argument groups the insert and update writers share.
    void line_key_args(std::vector<ArgView>& a);
    void line_body_args(std::vector<ArgView>& a);
    // ANFCD_ABT_QTD_PED ... COMPANY-STATE, flags 7 and 9 of the operation.
    void order_tail_args(std::vector<ArgView>& a);
    void session_tail(std::vector<ArgView>& a);

    int insert_writer();

    int update_writer();

    int delete_writer();

    int totals_writer();

    // The bill follows the invoice's new total: the instalments of its
    // payment term registered again (CHK00125, from the header's emission
    // date), in the line's transaction.
    int bill_writer();

    // The three totals of "O" lines by the item code's beginning.
    Amount& other_total_for();

    void update_header_totals(char mode);

    void update_line_table(char mode);

    // ---------------------------------------------------------------- locks and windows
    void release_invoice_and_orders();
    void release_orders();

    void lookup();
    void fiscal_code_window();
    void observations_screen();

public:
    static constexpr auto events = frame::events<SLSP0008>({
        {'C', "SOBRE", &SLSP0008::about},
        {'C', "WIN-LKPW0100", &SLSP0008::lookup},
        {'C', "WIN-LKPW0010", &SLSP0008::lookup},
        {'C', "WIN-LKPW0073", &SLSP0008::lookup},
        {'C', "WIN-LKPW0068", &SLSP0008::lookup},
        {'C', "WIN-LKPW0070", &SLSP0008::lookup},
        {'C', "WIN-LKPW0071", &SLSP0008::lookup},
        {'C', "WIN-LKPW0050", &SLSP0008::lookup},
        {'C', "WIN-LKPW0002", &SLSP0008::lookup},
        {'C', "WIN-LKPW0017", &SLSP0008::lookup},
        {'C', "WIN-LKPW0149", &SLSP0008::lookup},
        {'C', "WIN-LKPW0089", &SLSP0008::lookup},
        {'C', "WIN-LKPW0101", &SLSP0008::fiscal_code_window},
        {'C', "WIN-LKPW0121", &SLSP0008::lookup},
        {'C', "WIN-LKPW0112", &SLSP0008::lookup},
        {'C', "WIN-LKPW0102", &SLSP0008::lookup},
        {'C', "WIN-LKPW0129", &SLSP0008::lookup},
        {'C', "WIN-LKPW0130", &SLSP0008::lookup},
        {'C', "WIN-LKPW0132", &SLSP0008::lookup},
        {'C', "NUMERO-NFF", &SLSP0008::invoice_number},
        {'C', "STATUS-EMPRESA", &SLSP0008::company_status},
        {'C', "RESERVA-NFF", &SLSP0008::reservation},
        {'C', "WIN-SLSP0008", &SLSP0008::load_lines},
        {'C', "EDITA-TELA", &SLSP0008::show_row},
        {'C', "LINHA-NFF", &SLSP0008::line_number},
        {'C', "COMPLEMENTA-NFF", &SLSP0008::complete_line},
        {'C', "NUMERO-PEDIDO", &SLSP0008::order_number},
        {'C', "LINHA-PEDIDO", &SLSP0008::order_line},
        {'C', "ENTREGA-PEDIDO", &SLSP0008::order_delivery},
        {'C', "COD-PRODUTO", &SLSP0008::item},
        {'C', "REV-PRODUTO", &SLSP0008::revision},
        {'C', "MONTA-NOTA", &SLSP0008::compute_line},
        {'C', "CLASS-FISCAL", &SLSP0008::fiscal_class},
        {'C', "DATA-COTACAO-NFF", &SLSP0008::quotation_date},
        {'C', "COD-VENDA-ITEM", &SLSP0008::sale_type},
        {'C', "VAL-COD-VENDA", &SLSP0008::sale_type_check},
        {'C', "APLICACAO", &SLSP0008::application},
        {'C', "COD-FISCAL", &SLSP0008::fiscal_code},
        {'C', "VAL-FISCAL", &SLSP0008::fiscal_nature_check},
        {'C', "USA-ROMANEIO", &SLSP0008::packing_list},
        {'C', "COD-ORIGEM", &SLSP0008::origin_code},
        {'C', "COD-TRIBUTACAO", &SLSP0008::tax_code},
        {'C', "COD-SIT-TRIB-IPI", &SLSP0008::ipi_situation},
        {'C', "COD-SIT-TRIB-PIS", &SLSP0008::pis_situation},
        {'C', "COD-SIT-TRIB-COF", &SLSP0008::cofins_situation},
        {'C', "COD-CSOSN", &SLSP0008::csosn},
        {'C', "QTD-LINHA-NFF", &SLSP0008::delivered_quantity},
        {'C', "QTD-LINHA-NFF1", &SLSP0008::sales_multiple},
        {'C', "QTD-LINHA-IMP", &SLSP0008::invoiced_quantity},
        {'C', "UM-VENDA", &SLSP0008::unit_of_sale},
        {'C', "VLR-UNIT-ITEM-NF", &SLSP0008::unit_value},
        {'C', "PERC-DESC-LN-NFF", &SLSP0008::discount_percent},
        {'C', "VLR-DESCNT-LN-NF", &SLSP0008::discount_value},
        {'C', "VALOR-LINHA-NFF", &SLSP0008::line_value},
        {'C', "VALOR-DSPF-LN-NF", &SLSP0008::dspfin_event},
        {'C', "VALOR-IPI-LN-NFF", &SLSP0008::ipi_event},
        {'C', "VALOR-ISS-LN-NFF", &SLSP0008::iss_event},
        {'C', "VALOR-ICMS-LN-NF", &SLSP0008::icms_event},
        {'C', "VALOR-SUBT-LN-NF", &SLSP0008::st_event},
        {'C', "VALOR-PIS-LN-NFF", &SLSP0008::pis_event},
        {'C', "VLR-COFINS-LN-NF", &SLSP0008::cofins_event},
        {'C', "TOTAL-LINHA-NFF", &SLSP0008::total_event},
        {'C', "EXCLUIR", &SLSP0008::delete_asked},
        {'C', "VALOR-TOTAL-NFF", &SLSP0008::invoice_total},
        {'C', "VALOR-TOTAL-DUP", &SLSP0008::duplicates_total},
        {'C', "WIN-SLSP0013", &SLSP0008::observations_screen},
        {'C', "WIN-SLSP0012", &SLSP0008::lookup},
        {'P', "WIN-SLSP0008", &SLSP0008::save_line},
        {'B', "VNDANFCD", &SLSP0008::release_invoice_and_orders},
        {'B', "VNDAPECD", &SLSP0008::release_orders},
    });

};

}  // namespace erp::sls::slsp0008
