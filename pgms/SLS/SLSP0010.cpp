// SLSP0010: the invoice-from-shipping-order screen. The user names a
// released shipping order; the reader SLSV0010 reads its header with the
// customer and locks it ("NUMERO-OE"), the customer is checked
// ("COD-EMPRESA"), the order's lines and the open charges of its sales
// orders are loaded ("LINHA-OE", then "OUTROS-OE"), the payment terms read
// ("MONTA-TABELAS"), the lines classified and their prices checked by
// CHK00177 ("CLASS-FISCAL", "TABELA-PRECO"), and the invoice generator
// CHK00179 writes the invoice (P "WIN-SLSP0010").
//
// The generator runs its write phase in its own save bracket: the invoice
// stands whole or not at all, and the screen neither commits nor touches
// autocommit around it. It is called only for the order on screen after
// every preparing step answered "00000" for it since it was read; once an
// invoice was written for an order, a second generation answers 00503 until
// another order is read.
#include "pgms/SLS/SLSP0010.hpp"

#include "messages/0500.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "pgms/SLS/SLSV0010.hpp"
#include "pgms/SLS/credit_situation.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "pgms/common/invoice_generation_call.hpp"
#include "pgms/common/customer_commercial_call.hpp"
#include "pgms/common/line_check_call.hpp"
#include "pgms/common/partner_flags_call.hpp"
#include "pgms/common/payment_condition_call.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00060.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/SLS/SLSP0010.hpp"

namespace erp::sls {
namespace slsp0010_local {
namespace {

using shipping::Amount;

constexpr std::string_view kLineParameters = routines::CHK00060;
constexpr std::string_view kFiscalParameters = routines::CHK00241;
constexpr std::string_view kSalesParameters = routines::CHK00158;
constexpr std::string_view kIssuer = routines::CHK00144;
constexpr std::string_view kInvoiceNumber = routines::CHK00202;
constexpr std::string_view kMaterialsParameters = routines::CHK00097;
constexpr std::string_view kUnitRecord = routines::CHK00143;
constexpr std::string_view kPartner = routines::CHK00028;
constexpr std::string_view kStateRates = routines::CHK00084;
constexpr std::string_view kCreditSituation = routines::CHK00129;
constexpr std::string_view kLock = routines::CHK00250;

using B = Slsp0010Block;

// The generation's own fields: the function code of the line check, the
// tenth operation flag, the blanks, the zero date and the zero number.
struct GenerationWork {
    Text<1> function;
    Text<1> operation_flag_10;
    Text<1> blank[5];
    Num<8> zero_date;
    Num<10> zero_number;
};

// Bytes `first` to `last` (from 1) of a parameter record.
template <class R>
ArgView positions(R& record, std::size_t first, std::size_t last) {
    return ArgView{record.data() + first - 1, last - first + 1};
}

// ------------------------------------------------------------ lookup windows
using frame::KeyPiece;
using frame::Lookup;
#define P(m, position) KeyPiece{offsetof(B, m), sizeof(std::declval<B&>().m), position}
constexpr Lookup kLookups[] = {
    {"WIN-LKPW0099", "LKPW0099", '1', P(shipping_order_number, 1), P(shipping_order_number, 1)},
    {"WIN-LKPW0034", "LKPW0034", '3', P(line_detail.item_code, 2), {}},
    {"WIN-LKPW0053", "LKPW0053", '1', P(line_detail.item_application, 1), {}},
    {"WIN-LKPW0069", "LKPW0069", '2', P(line_detail.sales_order_number, 2), {}},
    {"WIN-LKPW0010", "LKPW0010", '1', P(invoice_direction, 1), {}, false, P(invoice_number, 2)},
};
#undef P

// The steps that prepare an order for its invoice, in their order.
enum class Prepared : int { nothing, read, customer, lines, terms, classified, priced };

class SLSP0010 : public frame::AreaScreen<SLSP0010> {
public:
    SLSP0010() : AreaScreen(kSlsp0010Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea window_area_;
    Text<1> code_;
    Text<8> own_id_{kSlsp0010Spec.program_id};

    // Parameter records read at start, for the session's company and unit.
    Text<516> line_parameters_;
    Text<868> fiscal_parameters_;
    SalesSettings sales_parameters_;
    Text<99> materials_parameters_;
    Text<157> unit_record_;

    // REGISTRATION-WORK-AREA: the issuer at start, the carrier after
    // "NUMERO-OE"; nothing shown or used further.
    struct Registration {
        Text<1> type;
        Num<5> code;
        Text<55> name;
        Num<15> cnpj;
        Num<11> cpf;
        Text<1> kind;
        Text<15> state_registration;
        Text<2> code1, code2, code3;
    } registration_;

    GenerationWork work_;

    // What the screen may generate: the order "NUMERO-OE" read, released and
    // locked, and how far its preparation got; the order last invoiced.
    std::string held_order_;
    Prepared prepared_ = Prepared::nothing;
    int refusal_ = 0;
    std::string invoiced_order_;

    int result_number() { return static_cast<int>(b_.result.value().to_int64()); }
    Text<1>& code(std::string_view c) {
        code_.set(c);
        return code_;
    }
    // Positions 146 and 147 of the sales settings, which the record keeps
    // unnamed: "S" at 146 has the lines priced before an invoice is
    // generated; 147 the generator's order repricing, "N" here.
    bool prices_before_generating() const { return slice(sales_parameters_.view(), 145, 1) == "S"; }
    void no_order_repricing() { store_at(sales_parameters_.bytes(), 146, "N"); }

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

    // A preparing step's outcome for the order held: "00000" moves the order
    // to `step` (a step done again forgets the later ones); anything else
    // forgets the preparation and keeps the message for "P".
    void prepared(Prepared step, Prepared needed) {
        if (ok() && prepared_ >= needed && !held_order_.empty() &&
            held_order_ == std::string(b_.shipping_order_number.view())) {
            prepared_ = step;
            return;
        }
        if (!ok()) refusal_ = result_number();
        prepared_ = Prepared::nothing;
        if (!ok() || step == Prepared::read) held_order_.clear();
    }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        window_area_ = CommonArea{};
        line_parameters_.clear();
        fiscal_parameters_.clear();
        sales_parameters_.clear();
        materials_parameters_.clear();
        unit_record_.clear();
        registration_ = Registration{};
        work_ = GenerationWork{};
        held_order_.clear();
        prepared_ = Prepared::nothing;
        refusal_ = 0;
        invoiced_order_.clear();
    }

    // LOAD-PARAMETERS, at start and on any "R".
    void start() override {
        routine(kLineParameters, code("1"), line_parameters_);
        routine(kFiscalParameters, code("1"), fiscal_parameters_);
        routine(kSalesParameters, code("1"), sales_parameters_);
        if (ok() && sales_parameters_.takes_top_settings()) sales_parameters_.setting_86.set(Decimal(99));
        if (ok()) {
            registration_.type.clear();
            registration_.code.set(Decimal(0));
        }
        Registration& r = registration_;
        routine(kIssuer, code("L"), r.type, r.code, r.name, r.cnpj, r.cpf, r.kind, r.state_registration,
                b_.issuer_state, b_.issuer_code_2);
        if (ok()) {
            b_.invoice_direction.set("S");
            Text<3> kind("NFF");
            const bool checked = sales_parameters_.number_check_automatic();
            routine(kInvoiceNumber, code(checked ? "1" : "S"), kind, b_.invoice_number);
        }
        routine(kMaterialsParameters, code("1"), materials_parameters_);
        routine(kUnitRecord, code("1"), unit_record_);
    }

    void on_options() override {
        call(frame::kOptions, b_.options_first, b_.options_second, b_.head.help_number, area_->user_id,
             area_->database_type);
        continue_screen();
    }

    // ---------------------------------------------------------------- reader
    void reader() {
        ArgView a[] = {arg(event()),
                       arg(b_.shipping_order_number),
                       arg(b_.customer_type),
                       arg(b_.customer_code),
                       arg(b_.customer_id_kind),
                       arg(b_.customer_cnpj),
                       arg(b_.customer_cpf),
                       arg(b_.customer_short_name),
                       arg(b_.customer_state_registration),
                       arg(b_.customer_state),
                       arg(b_.carrier_code),
                       arg(b_.issue_date),
                       arg(b_.stock_location),
                       arg(b_.status_text),
                       arg(b_.shipping_order_status),
                       arg(b_.redispatch_carrier),
                       arg(b_.representative_code),
                       arg(b_.payment_terms_code),
                       arg(b_.delivery_terms_code),
                       arg(b_.transport_terms_code),
                       arg(b_.delivery_location),
                       arg(b_.billing_location),
                       ArgView{reinterpret_cast<char*>(&b_.line_table), sizeof b_.line_table},
                       arg(b_.line_count),
                       arg(b_.mode),
                       arg(b_.result),
                       arg(area_->user_id),
                       arg(own_id_),
                       arg(area_->company),
                       arg(area_->unit),
                       arg(area_->database_type),
                       env_,
                       conn_};
        static_assert(std::size(a) == 33);
        Registry::instance().call(kSlsv0010Path, Args(a, std::size(a)));
    }

    // ---------------------------------------------------------------- NUMERO-OE
    void order_number() {
        if (!ok()) return;
        held_order_.clear();
        prepared_ = Prepared::nothing;
        refusal_ = 0;
        reader();
        if (!ok()) {
            refusal_ = result_number();
            return;
        }
        held_order_ = std::string(b_.shipping_order_number.view());
        mark_unchanged();
        prepared_ = Prepared::read;
        if (invoiced_order_ != held_order_) invoiced_order_.clear();
        if (b_.names_carrier()) {
            Registration& r = registration_;
            Text<1> partner_type("T");
            short_routine(kPartner, code("C"), partner_type, b_.carrier_code, r.cnpj, r.cpf, r.kind, r.name,
                          b_.carrier_short_name, r.state_registration, r.code1, r.code2, r.code3);
            if (!ok()) prepared(Prepared::read, Prepared::nothing);
        }
    }

    // ---------------------------------------------------------------- COD-EMPRESA
    void customer_checks() {
        if (!ok()) return;
        // The number and the date the commercial data answer are handed on
        // to the fiscal data.
        Num<3> commercial_number;
        Num<8> commercial_date;
        pgms::CustomerCommercialAnswers answers;
        pgms::CustomerCommercialCall commercial =
            answers.call(code("2"), b_.customer_type, b_.customer_code, b_.result, routine_tail());
        commercial.number_13 = commercial_number;
        commercial.date_20 = commercial_date;
        commercial.minimum_invoice = b_.party_amount_1;
        commercial.credit_check = b_.party_amount_2;
        commercial.credit_situation = b_.party_flag_6;
        commercial.text_flag = b_.party_flag_7;
        commercial.text_code = b_.party_code_3;
        commercial.code_23 = b_.party_code_d;
        commercial.category = b_.party_region_code;
        commercial.flag_25 = b_.party_flag_8;
        pgms::call_customer_commercial(commercial);
        if (ok()) {
            pgms::PartnerFlags p;
            std::array<Text<1>, 7>& w = p.work_flags;
            pgms::call_partner_flags({
                .function = code("3"),
                .type = b_.customer_type,
                .code = b_.customer_code,
                .customer_flags = {b_.party_flag_1, b_.party_flag_2, b_.party_flag_3, b_.party_flag_4,
                                   p.customer_flags[4]},
                .work_9 = p.work_9,
                .work_10 = p.work_10,
                .work_flags = {w[0], w[1], w[2], w[3], w[4], w[5], w[6]},
                .delivery_hours = p.delivery_hours,
                .work_19 = commercial_number,
                .work_20 = p.work_20,
                .work_21 = commercial_date,
                .suframa_registration = b_.suframa_number,
                .work_23 = p.work_23,
                .taxpayer = b_.party_flag_9,
                .work_25 = p.work_25,
                .work_26 = p.work_26,
                .result = b_.result,
                .tail = {arg(area_->database_type), env_, conn_},
            });
        }
        if (ok()) {
            Text<1> f, g;
            Num<2, 7> s1, s2, s3, s4;
            Text<45> t45;
            routine(kStateRates, code("5"), b_.issuer_state, b_.customer_state, f, s1, s2, t45,
                    b_.tax_office_registration, b_.state_rate, s3, s4, g);
        }
        if (ok()) {
            Text<1> function = sales_parameters_.flag_134;
            Text<80> t80;
            Text<20> t20;
            Text<1> allowed, t1;
            short_routine(kCreditSituation, function, b_.party_flag_6, t80, t20, allowed, t1);
            if (ok() && credit_refuses_invoice(allowed)) set_result(messages::kCreditRefusesInvoice);
        }
        prepared(Prepared::customer, Prepared::read);
        if (!ok()) release_order_locks();
    }

    // ---------------------------------------------------------------- LINHA-OE
    void lines() {
        wait_indicator(true, false);
        reader();
        if (ok() && b_.without_lines()) set_result(messages::kPackingOrderHasNoLines);
        if (ok()) {
            event().set("OUTROS-OE");
            reader();
        }
        prepared(Prepared::lines, Prepared::customer);
        if (!ok()) release_order_locks();
        wait_indicator(false, false);
    }

    // ---------------------------------------------------------------- MONTA-TABELAS
    void payment_terms() {
        if (!ok()) return;
        pgms::PaymentConditionAnswers condition;
        pgms::PaymentConditionCall c = condition.call(code("2"), b_.payment_terms_code, b_.result, routine_tail());
        c.financial_percentage = b_.payment_terms_percent;
        pgms::call_payment_condition(c);
        prepared(Prepared::terms, Prepared::lines);
        if (!ok()) release_order_locks();
    }

    // ---------------------------------------------------------------- CHK00177 and CHK00179
    // "CLASS-FISCAL" and "TABELA-PRECO": CHK00177 on the order's lines.
    void line_check(std::string_view function) {
        b_.invoice_origin.set("O");
        work_.function.set(function);
        Text<1>* flag = b_.operation_flag;  // OPERATION-FLAG-1 to -8 at 0 to 7
        pgms::call_line_check({
            .function = work_.function,
            .source = b_.invoice_origin,
            .party_state = b_.customer_state,
            .party_code = b_.party_code_d,
            .state_registration = b_.customer_state_registration,
            .party_document = sales_parameters_.company_data,
            .alternative_allowed = b_.party_flag_9,
            .nature = b_.operation_type,
            .rules = {flag[0], flag[1], flag[2], flag[3], flag[4], flag[5], flag[6], flag[7],
                      work_.operation_flag_10, b_.operation_flag_9},
            .nature_code = b_.operation_type_code,
            .direction = b_.invoice_direction,
            .nature_text = b_.nature_of_operation,
            .unused_22 = sales_parameters_.currency,
            .line_table = b_.line_table,
            .line_count = b_.line_count,
            .refused_row = b_.current_line,
            .result = b_.result,
            .tail = {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_},
        });
    }
    void classify() {
        if (!ok()) return;
        line_check("1");
        prepared(Prepared::classified, Prepared::terms);
    }
    void price_check() {
        if (!ok() || !prices_before_generating()) return;
        line_check("2");
        prepared(Prepared::priced, Prepared::classified);
    }

    bool ready() const {
        if (held_order_.empty() || held_order_ != std::string(b_.shipping_order_number.view())) return false;
        return prepared_ == Prepared::priced || (prepared_ == Prepared::classified && !prices_before_generating());
    }

    // CHK00179 on the order's lines, which writes the invoice.
    void generator() {
        using pgms::as;
        using Rate = pgms::InvoiceGenerationCall::Rate;
        SalesSettings& sales = sales_parameters_;
        const auto sales_flag = [&](std::size_t n) { return as<Text<1>>(positions(sales, n, n)); };
        const auto fiscal_flag = [&](std::size_t n) { return as<Text<1>>(positions(fiscal_parameters_, n, n)); };
        Text<1>* flag = b_.operation_flag;  // OPERATION-FLAG-1 to -8 at 0 to 7
        shipping::Amount* further = b_.totals.further;
        pgms::call_invoice_generation({
            .customer_type = b_.customer_type,
            .customer_code = b_.customer_code,
            .nature = b_.nature_of_operation,
            .operation_type = b_.operation_type,
            .document_type = as<Text<3>>(positions(unit_record_, 137, 139)),
            .series = as<Text<3>>(positions(unit_record_, 140, 142)),
            .state_registration = b_.tax_office_registration,
            .order_code_group = b_.operation_flag_9,
            .order_code = b_.operation_type_code,
            .second_code_group = b_.party_flag_7,
            .second_code = b_.party_code_3,
            .tax_regime = fiscal_flag(91),
            .simples_credit_rate = as<Num<3, 2>>(positions(fiscal_parameters_, 92, 96)),
            .simples_code_group = fiscal_flag(97),
            .simples_code = as<Text<3>>(positions(fiscal_parameters_, 98, 100)),
            .compute_only = b_.calculate_only_flag,
            .invoice_kind = b_.invoice_origin,
            .invoice_type = b_.invoice_direction,
            .invoice_number = b_.invoice_number,
            .carrier = b_.carrier_code,
            .redispatch_carrier = b_.redispatch_carrier,
            .delivery_address = b_.delivery_location,
            .billing_address = b_.billing_location,
            .representative = as<Num<5>>(arg(b_.representative_code)),
            .payment_condition = b_.payment_terms_code,
            .value_flag = flag[5],
            .quantity_flag = flag[6],
            .delivery_condition = b_.delivery_terms_code,
            .transport_condition = b_.transport_terms_code,
            .post_volumes = flag[1],
            .currency = sales.currency,
            .charge_rate = b_.payment_terms_percent,
            .iss_applies = flag[3],
            .iss_rate = b_.entered_percent,
            .ipi_applies = flag[4],
            .discounts_in_price = b_.party_flag_8,
            .icms_applies = flag[2],
            .other_state = b_.customer_state,
            .issuer_state = b_.issuer_state,
            .state_rate_option = sales_flag(123),
            .unused_41 = b_.customer_state_registration,
            .unused_42 = sales.company_data,
            .state_rate_flag = b_.party_flag_9,
            .suframa_registration = b_.suframa_number,
            .suframa_discount = flag[7],
            .suframa_rate = b_.state_rate,
            .alternative_rates = sales_flag(88),
            .alternative_pis_rate = as<Rate>(positions(sales, 89, 92)),
            .alternative_cofins_rate = as<Rate>(positions(sales, 93, 96)),
            .line_limit = sales.setting_79,
            .observation_limit = sales.setting_86,
            .receivables = flag[0],
            .receivables_option = sales_flag(122),
            .writer_flag_91 = b_.party_flag_4,
            .unused_55 = sales_flag(144),
            .credit_check_variant = sales.flag_134,
            .net_from_second_weight = sales_flag(145),
            .minimum_billing = b_.party_amount_1,
            .credit_limit = b_.party_amount_2,
            .shipping_order = b_.shipping_order_number,
            .reference_text = b_.stock_location,
            .stock_flag = as<Text<1>>(positions(materials_parameters_, 4, 4)),
            .line_table = b_.line_table,
            .line_count = b_.line_count,
            .invoice_total = b_.totals.invoice_total,
            .receivable_total = b_.totals.instalment_base,
            .product_and_service_rows = b_.totals.invoice_line_total,
            // The further totals, in the order the screen keeps them.
            .products = further[0],
            .services = further[1],
            .icms_base = further[2],
            .icms = further[3],
            .differential_base = further[4],
            .differential = further[5],
            .ipi_base = further[6],
            .ipi = further[7],
            .iss_base = further[8],
            .iss = further[9],
            .suframa_base = further[10],
            .suframa_discount_value = further[11],
            .substitution_base = further[12],
            .substitution = further[13],
            .gross = further[14],
            .discounted = further[15],
            .net = further[16],
            .discount_total = further[17],
            .discount_value = further[18],
            .charge_base = further[19],
            .charge = further[20],
            .pis_base = further[21],
            .pis = further[22],
            .cofins_base = further[23],
            .cofins = further[24],
            .freight = further[25],
            .insurance = further[26],
            .use_price_list = sales_flag(146),
            .register_order = sales_flag(148),
            .order_observations = sales_flag(149),
            .register_order_code = sales.flag_150,
            .fixed_line_limit = sales.top_settings,
            .stock_posting = work_.operation_flag_10,
            .stock_transfer_10 = as<Text<5>>(positions(materials_parameters_, 58, 62)),
            .unused_102 = work_.blank[0],
            .stock_transfer_11 = work_.blank[1],
            .stock_transfer_12 = as<Text<5>>(positions(materials_parameters_, 63, 67)),
            .unused_105 = work_.blank[2],
            .stock_transfer_13 = work_.blank[3],
            .unused_107 = work_.zero_date,
            .stock_transfer_17 = b_.line_builder_date,
            .stock_transfer_18 = b_.line_builder_number,
            .stock_transfer_20 = work_.blank[4],
            .stock_transfer_25 = sales_flag(147),
            .stock_transfer_26 = work_.zero_number,
            .writer_arg_105 = as<Text<1>>(positions(line_parameters_, 1, 1)),
            .writer_arg_106 = as<Text<3>>(positions(line_parameters_, 2, 4)),
            .program = own_id_,
            .user = area_->user_id,
            .result = b_.result,
            .tail = {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_},
        });
    }

    // GENERATE-INVOICE (P "WIN-SLSP0010").
    void generate() {
        if (!invoiced_order_.empty() && invoiced_order_ == std::string(b_.shipping_order_number.view())) {
            set_result(messages::kPackingOrderInvoiced);
            return;
        }
        if (!ready()) {
            set_result(refusal_ ? refusal_ : messages::kInvoiceNotGenerated);
            return;
        }
        wait_indicator(true, false);
        b_.screen_flags.clear();
        b_.invoice_origin.set("O");
        b_.calculate_only_flag.set("N");
        work_.operation_flag_10.set("S");
        no_order_repricing();
        work_.zero_number.set(Decimal(0));
        work_.zero_date.set(Decimal(0));
        for (Text<1>& t : work_.blank) t.clear();
        set_result(0);
        generator();
        if (ok() && b_.invoice_number.value() != Decimal(0)) {
            invoiced_order_ = held_order_;
        } else {
            // Nothing was written: no number to show.
            b_.invoice_number.set(Decimal(0));
            if (ok()) set_result(messages::kInvoiceNotGenerated);
        }
        wait_indicator(false, false);
    }

    // ---------------------------------------------------------------- MONTA-LINHA-OE
    void show_line() {
        const std::int64_t n = b_.current_line.value().to_int64();
        if (n < 1 || n > static_cast<std::int64_t>(pgms::kLineTableRows)) return;
        const ShippingLineRow& r = b_.line_table.rows[n - 1];
        ShippingLineDetail& d = b_.line_detail;
        d.sales_order_number = r.sales_order;
        d.sales_order_line = r.order_line;
        d.order_delivery = r.order_delivery;
        d.shipping_quantity = r.shipping_quantity;
        d.line_quantity = r.line_quantity;
        d.item_code = r.item_code;
        d.item_application = r.item_application;
        d.unit_of_measure = r.unit_of_measure;
        d.item_origin = r.item_origin;
        d.line_kind = r.kind;
        d.stock_reduction_flag = r.stock_posting;
    }

    // ---------------------------------------------------------------- CRIT-ITEM
    void lock(std::string_view table, std::string_view key) {
        if (!ok()) return;
        Text<1> operation("1"), lock_mode("M");
        Text<8> name(table);
        Text<80> k(key);
        routine(kLock, operation, lock_mode, area_->user_id, own_id_, name, k);
    }
    void item_locks() {
        lock("VNDAPECD", b_.line_detail.sales_order_number.view());
        lock("ADMAESTQ", b_.line_detail.item_code.view());
    }

    // ---------------------------------------------------------------- B
    void release_order_locks() {
        release_tables({"VNDAOECD", "VNDAPECD", "ADMAESTQ"});
        // The order is no longer locked: it must be read again.
        held_order_.clear();
        prepared_ = Prepared::nothing;
    }
    void release_item_locks() { release_tables({"VNDAPECD", "ADMAESTQ"}); }

    void lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, event().view())) open_lookup_window(*l, window_area_);
    }

public:
    static constexpr auto events = frame::events<SLSP0010>({
        {'C', "SOBRE", &SLSP0010::about},
        {'C', "WIN-LKPW0099", &SLSP0010::lookup},
        {'C', "WIN-LKPW0034", &SLSP0010::lookup},
        {'C', "WIN-LKPW0053", &SLSP0010::lookup},
        {'C', "WIN-LKPW0069", &SLSP0010::lookup},
        {'C', "WIN-LKPW0010", &SLSP0010::lookup},
        {'C', "NUMERO-OE", &SLSP0010::order_number},
        {'C', "COD-EMPRESA", &SLSP0010::customer_checks},
        {'C', "LINHA-OE", &SLSP0010::lines},
        {'C', "MONTA-TABELAS", &SLSP0010::payment_terms},
        {'C', "CLASS-FISCAL", &SLSP0010::classify},
        {'C', "TABELA-PRECO", &SLSP0010::price_check},
        {'C', "MONTA-LINHA-OE", &SLSP0010::show_line},
        {'C', "CRIT-ITEM", &SLSP0010::item_locks},
        {'P', "WIN-SLSP0010", &SLSP0010::generate},
        {'B', "VNDAOECD", &SLSP0010::release_order_locks},
        {'B', "VNDAPECD", &SLSP0010::release_item_locks},
    });
};
ERP_REGISTER_SCREEN(SLSP0010, kSlsp0010Spec, routines::SLSP0010);

}  // namespace
}  // namespace slsp0010_local
}  // namespace erp::sls
