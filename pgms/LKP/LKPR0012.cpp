// LKPR0012 sales order: "INICIALIZA" reads the order header with its
// customer and destination, the billing and fiscal data of the customer and
// a state rate; "CARREGA-DADOS" loads the order's open deliveries (at most
// 99) into the invoice line table and has the invoice generators check and
// price the invoice the order would give, in simulation mode (nothing is
// written), returning its totals.
#include <array>
#include <vector>

#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "pgms/LKP/shared_reads.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "pgms/common/invoice_generation_call.hpp"
#include "pgms/common/line_check_call.hpp"
#include "pgms/common/payment_condition_call.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/LKP/LKPR0012.hpp"

namespace erp::lkp {

namespace {

constexpr std::string_view kStateRate = routines::CHK00084;

// The lines statement, in SELECT order.
enum LineColumn : std::size_t {
    kCarrier = 1, kRedispatch, kPriceTable, kPayment, kDelivery, kTransport, kCommission,
    kOrderDiscount, kAfm, kRepresentative, kOrderDestination, kLine, kItem, kRevision,
    kApplication, kUnitOfMeasure, kProvenance, kIcms, kOrigin, kDeliveryNumber, kDate,
    kDeliveryDestination, kOrdered, kDelivered, kCurrency, kUnitValue, kDiscountValue,
    kDiscountPercentage, kStatus
};

using Amount = Num<10, 2>;

// A field of reader storage with a fixed content.
template <std::size_t N>
struct Filled {
    explicit Filled(char c) { std::fill(std::begin(b), std::end(b), c); }
    char b[N];
    ArgView view() { return {b, N}; }
};

class LKPR0012
    : public Reader<LKPR0012,
                    18, 10, 1, 5, 15, 11, 1, 20, 2, 20, 8, 2, 2, 2, 12, 12, 12, 12, 12, 12,
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
                    12, 12, 12, 12, 12, 12, 12, 15, 1, 5, 2, 1, 1, 1, 1, 2, 15, 1, 4, 4, 4,
                    9, 15, 2, 12, 12, 15, 1, 5, 1, 3, 1, 3, 15> {
public:
    void header(Reading& r) {
        if (!order(r)) return r.set_result(messages::kSalesOrderNotFound);
        if (!billing(r) || !fiscal(r)) return r.set_result(messages::kCompanyWithoutBillingData);
        state_rate(r);
    }

    void load(Reading& r) {
        reset_table();
        load_deliveries(r);
        std::array<char, 12 * 31> totals;
        std::fill(totals.begin(), totals.end(), '0');
        if (count_ > 0) simulate(r, totals);
        if (!r.ok()) return;
        for (std::size_t i = 0; i < 31; ++i) put_text(r.p(15 + i), {totals.data() + 12 * i, 12});
        if (count_ > 0) {
            const auto param = [&](std::size_t n) { return value_of(r.p(n).bytes(), 2); };
            put_checked(r.p(44).bytes(), 2, param(42) + param(43));
        }
    }

    static constexpr Operation<LKPR0012> operations[] = {{"INICIALIZA", &LKPR0012::header},
                                                         {"CARREGA-DADOS", &LKPR0012::load}};

private:
    static bool order(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT APECD_TIPO_CLI,APECD_CLIENTE,APECD_DESTINO,APECD_DATA_EMISSAO,AEMPR_CGC,"
               "AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV,AEMPR_INSC_EST,AEMPR_STATUS,AEMPR_ESTADO,"
               "AEMPR_PAIS,ATPVE_ABREVIADA FROM VNDAPECD,SUPAEMPR,GRLATPVE WHERE ";
        sales_order(r, sql) << " AND AEMPR_TIPO = APECD_TIPO_CLI AND AEMPR_CODIGO = APECD_CLIENTE"
                               " AND ATPVE_CODIGO = APECD_DESTINO";
        Row row{text(1, 3),   code(5, 4),  text(2, 9),  date(11),   code(15, 5),
                code(11, 6),  text(1, 7),  text(20, 8), text(15, 61), text(2, 12),
                text(2, 62),  text(2, 13), text(20, 10)};
        if (!r.read_one(sql, row)) return false;
        r.deliver(row);
        return true;
    }

    static bool billing(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AEMFD_MIN_FAT,AEMFD_LIM_CREDITO,AEMFD_QUADRO,AEMFD_DSCNT_NF FROM VNDAEMFD "
               "WHERE AEMFD_EMPRESA = ";
        sql.text(r.company().str()) << " AND AEMFD_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AEMFD_TIPO = ";
        sql.text(r.p(3).str()) << " AND AEMFD_CODIGO = ";
        digits_key(sql, r.p(4).str());
        Row row{number(14, 63), number(14, 64), text(2, 14), text(1, 51)};
        if (!r.read_one(sql, row)) return false;
        r.deliver(row);
        return true;
    }

    static bool fiscal(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AEMDF_SUFRAMA,AEMDF_CONTB_ICMS FROM VNDAEMDF WHERE AEMDF_TIPO = ";
        sql.text(r.p(3).str()) << " AND AEMDF_CODIGO = ";
        digits_key(sql, r.p(4).str());
        Row row{text(15, 65), text(1, 47)};
        if (!r.read_one(sql, row)) return false;
        r.deliver(row);
        return true;
    }

    static void state_rate(Reading& r) {
        char function[1] = {'5'};
        char origin[1] = {' '};
        Filled<9> rate1('0'), rate2('0'), rate3('0'), rate4('0');
        Filled<45> text45(' ');
        Filled<1> text1(' ');
        r.call(kStateRate, function, r.p(54), r.p(62), origin, rate1.b, rate2.b, text45.b, r.p(55),
               r.p(60), rate3.b, rate4.b, text1.b, r.result(), r.company(), r.unit(),
               r.database_type(), r.env_handle(), r.conn_handle());
    }

    // ---------------------------------------------------------- deliveries

    void reset_table() {
        table_ = pgms::InvoiceLineTable{};
        count_ = 0;
        std::fill(std::begin(count_field_), std::end(count_field_), '0');
        carrier_.clear();
        redispatch_.clear();
        representative_.clear();
        payment_.clear();
        delivery_.clear();
        transport_.clear();
    }

    void load_deliveries(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT APECD_TRANSP,APECD_REDESPACHO,APECD_TABELA_PRECO,APECD_COND_PGTO,"
               "APECD_COND_ENTR,APECD_COND_TRNS,APEPC_PERC_COMI,APECD_DESCONTO,APECD_AFM,"
               "APECD_REPRE,APECD_DESTINO,APEIT_LINHA,APEIT_COD_ITEM,APEIT_REV_ITEM,"
               "APEIT_APLICACAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AVITM_PERC_ICMS,AVITM_COD_ORIG,"
               "APEPC_PARCELA,APEPC_DATA_CONTR,APEPC_DESTINO,APEPC_QTD_PEDIDA,APEPC_QTD_ENTREGUE,"
               "APEPC_MOEDA,APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_DESCONT,APEPC_STATUS "
               "FROM VNDAPECD,VNDAPEIT,ENGAITDT,ENGAITCD,VNDAVITM,VNDAPEPC WHERE ";
        sales_order(r, sql)
            << " AND APEIT_EMPRESA = APECD_EMPRESA AND APEIT_UNIDADE = APECD_UNIDADE"
               " AND APEIT_PEDIDO = APECD_PEDIDO AND AITDT_EMPRESA = APEIT_EMPRESA"
               " AND AITDT_UNIDADE = APEIT_UNIDADE AND AITDT_COD_ITEM = APEIT_COD_ITEM"
               " AND AITCD_COD_ITEM = AITDT_COD_ITEM AND AVITM_EMPRESA = APEIT_EMPRESA"
               " AND AVITM_UNIDADE = APEIT_UNIDADE AND AVITM_COD_ITEM = APEIT_COD_ITEM"
               " AND APEPC_EMPRESA = APEIT_EMPRESA AND APEPC_UNIDADE = APEIT_UNIDADE"
               " AND APEPC_PEDIDO = APEIT_PEDIDO AND APEPC_LINHA = APEIT_LINHA"
               " AND APEPC_STATUS <> 'C' ORDER BY APEIT_LINHA,APEPC_PARCELA";

        Row row{code(5), code(5), text(5),  text(2),  text(2),  text(2),  number(6),  number(6),
                text(15), code(5), text(2), text(2),  text(16), text(2),  text(15),   text(4),
                text(1),  number(6), text(1), text(3), date(),  text(2),  number(13), number(13),
                text(5),  number(14), number(14), number(6), text(1)};
        r.read_each(sql, row, [&] {
            store(r, row);
            return count_ < pgms::kLineTableRows;
        });
        put_number(count_field_, 0, Decimal(static_cast<int>(count_)));
    }

    void store(Reading& r, const Row& row) {
        ++count_;
        pgms::LineTableRow& line = table_.rows[count_ - 1];
        const auto num = [&](auto& field, int decimals, std::size_t column) {
            put_number(field.bytes(), decimals, r.number(row(column)));
        };
        line.line_number.set(Decimal(0));
        text_store(line.sales_order.bytes(), r.p(2).str());
        line.order_line.set(row(kLine));
        line.order_delivery.set(row(kDeliveryNumber));
        line.delivery_priority.set(Decimal(0));
        line.package_kind.clear();
        line.units_per_package.clear();
        line.package_weight.clear();
        line.net_weight.clear();
        line.second_unit_weight.clear();
        line.reserved_quantity.clear();
        line.delivered_quantity.clear();
        line.paid_quantity.clear();
        line.shipping_quantity.clear();
        num(line.ordered_quantity, 3, kOrdered);
        const Decimal delivered = r.number(row(kDelivered)).truncated(3);
        if (delivered_instalment(row(kStatus)))
            put_number(line.line_quantity.bytes(), 3, delivered);
        else
            line.line_quantity = line.ordered_quantity;
        num(line.commission_percent, 2, kCommission);
        line.order_afm.set(row(kAfm));
        line.item_code.set(row(kItem));
        line.item_revision.set(row(kRevision));
        line.item_application.set(row(kApplication));
        line.unit_of_measure.set(row(kUnitOfMeasure));
        line.item_origin.set(row(kProvenance));
        line.order_destination.set(row(kOrderDestination));
        line.sales_origin_code.set(row(kOrigin));
        line.delivery_destination.set(row(kDeliveryDestination));
        line.icms_situation.clear();
        line.simples_situation.clear();
        num(line.icms_percent, 2, kIcms);
        for (auto* date : {&line.contract_date, &line.quotation_date, &line.forecast_date})
            put_date_span(date->bytes(), row(kDate));
        line.currency_code.set(row(kCurrency));
        line.price_table.set(row(kPriceTable));
        num(line.order_value, 2, kUnitValue);
        num(line.discount_value, 2, kDiscountValue);
        num(line.line_discount_percent, 2, kDiscountPercentage);
        num(line.order_discount_percent, 2, kOrderDiscount);

        text_store(carrier_.b, row(kCarrier));
        text_store(redispatch_.b, row(kRedispatch));
        text_store(payment_.b, row(kPayment));
        text_store(delivery_.b, row(kDelivery));
        text_store(transport_.b, row(kTransport));
        text_store(representative_.b, row(kRepresentative));
    }

    // ---------------------------------------------------------- simulation

    // What the check of the lines answers in its arguments 8 to 21: the
    // operation of the first line, its rule flags and its codes.
    struct CheckedOperation {
        Text<3> nature;
        std::array<Text<1>, 9> rules;
        Text<1> rule_10;
        Text<3> nature_code;
        Text<1> direction;
        Text<8> nature_text;
    };

    // The totals the generator hands back (its arguments 65 to 94).
    struct GeneratedTotals {
        Amount invoice_total, receivable_total;
        Num<2> product_and_service_rows;
        Amount products, services, icms_base, icms, differential_base, differential, ipi_base, ipi,
            iss_base, iss, suframa_base, suframa_discount, substitution_base, substitution, gross,
            discounted, net, discount_total, discount_value, charge_base, charge, pis_base, pis,
            cofins_base, cofins, freight, insurance;
    };

    // The totals in the order of this reader's parameters 15 to 43.
    static constexpr Amount GeneratedTotals::* kReturnedTotals[] = {
        &GeneratedTotals::products,          &GeneratedTotals::invoice_total,
        &GeneratedTotals::receivable_total,  &GeneratedTotals::icms_base,
        &GeneratedTotals::differential_base, &GeneratedTotals::ipi_base,
        &GeneratedTotals::iss_base,          &GeneratedTotals::suframa_base,
        &GeneratedTotals::substitution_base, &GeneratedTotals::charge_base,
        &GeneratedTotals::pis_base,          &GeneratedTotals::cofins_base,
        &GeneratedTotals::icms,              &GeneratedTotals::differential,
        &GeneratedTotals::ipi,               &GeneratedTotals::iss,
        &GeneratedTotals::services,          &GeneratedTotals::suframa_discount,
        &GeneratedTotals::substitution,      &GeneratedTotals::charge,
        &GeneratedTotals::gross,             &GeneratedTotals::discounted,
        &GeneratedTotals::net,               &GeneratedTotals::discount_total,
        &GeneratedTotals::discount_value,    &GeneratedTotals::pis,
        &GeneratedTotals::cofins,            &GeneratedTotals::freight,
        &GeneratedTotals::insurance};

    void simulate(Reading& r, std::array<char, 12 * 31>& totals) {
        ArgView count{count_field_, sizeof count_field_};

        // Check of the lines: the operation data come back in arguments 8 to 21.
        using pgms::as;
        Text<1> function("1"), origin("P");
        CheckedOperation op;
        Num<3> refused;
        std::copy_n(count_field_, 3, refused.b);
        std::array<Text<1>, 9>& rules = op.rules;
        r.rc = pgms::call_line_check({
            .function = function,
            .source = origin,
            .party_state = as<Text<2>>(r.p(62)),
            .party_code = as<Text<2>>(r.p(14)),
            .state_registration = as<Text<15>>(r.p(61)),
            .party_document = as<Text<15>>(r.p(46)),
            .alternative_allowed = as<Text<1>>(r.p(47)),
            .nature = op.nature,
            .rules = {rules[0], rules[1], rules[2], rules[3], rules[4], rules[5], rules[6], rules[7], rules[8],
                      op.rule_10},
            .nature_code = op.nature_code,
            .direction = op.direction,
            .nature_text = op.nature_text,
            .unused_22 = as<Text<5>>(r.p(48)),
            .line_table = table_,
            .line_count = as<Num<3>>(count),
            .refused_row = refused,
            .result = as<Num<5>>(r.result()),
            .tail = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()},
        });
        if (!r.ok()) return;

        // The payment condition's percentage.
        Text<1> two("2");
        pgms::PaymentConditionAnswers condition;
        r.rc = pgms::call_payment_condition(
            condition.call(two, payment_, pgms::as<Num<5>>(r.result()),
                           {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()}));
        Num<2, 2>& percentage = condition.financial_percentage;
        if (!r.ok()) return;

        GeneratedTotals generated;
        op.rules[8].set("N");  // the line check's argument 17 goes on as "N"
        generate(r, op, percentage, generated);
        if (!r.ok()) return;
        for (std::size_t i = 0; i < std::size(kReturnedTotals); ++i)
            std::copy_n((generated.*kReturnedTotals[i]).data(), 12, totals.data() + 12 * i);
    }

    // The invoice generator in simulation mode.
    void generate(Reading& r, CheckedOperation& op, Num<2, 2>& percentage, GeneratedTotals& t) {
        using pgms::as;
        using Rate = pgms::InvoiceGenerationCall::Rate;
        Text<1> simulation("S"), from_order("P"), zero("0"), no_55("N"), no_stock_flag("N");
        Text<1> no_price_list("N"), no_order_register("N"), no_order_texts("N"), no_code_register("N");
        Text<1> fixed_line_limit("S"), no_stock_transfer_25("N");
        Text<1> unused_10, unused_53, unused_102, stock_transfer_11, unused_105, stock_transfer_13, stock_transfer_20;
        Text<2> zero_address("00"), zero_billing_address("00");
        Text<3> document_type, series, second_code;
        Text<5> stock_transfer_10, stock_transfer_12;
        Text<8> program;
        Text<10> reference_text;
        Text<15> state_registration;
        Num<2> observation_limit;
        Num<8> unused_107, stock_transfer_17;
        Num<10> invoice_number, shipping_order, stock_transfer_18, stock_transfer_26;
        Text<1>* flag = op.rules.data();
        r.rc = pgms::call_invoice_generation({
            .customer_type = as<Text<1>>(r.p(3)),
            .customer_code = as<Num<5>>(r.p(4)),
            .nature = op.nature_text,
            .operation_type = op.nature,
            .document_type = document_type,
            .series = series,
            .state_registration = state_registration,
            .order_code_group = op.rule_10,
            .order_code = op.nature_code,
            .second_code_group = unused_10,
            .second_code = second_code,
            .tax_regime = as<Text<1>>(r.p(66)),
            .simples_credit_rate = as<Num<3, 2>>(r.p(67)),
            .simples_code_group = as<Text<1>>(r.p(68)),
            .simples_code = as<Text<3>>(r.p(69)),
            .compute_only = simulation,
            .invoice_kind = from_order,
            .invoice_type = op.direction,
            .invoice_number = invoice_number,
            .carrier = carrier_,
            .redispatch_carrier = redispatch_,
            .delivery_address = zero_address,
            .billing_address = zero_billing_address,
            .representative = representative_,
            .payment_condition = payment_,
            .value_flag = flag[5],
            .quantity_flag = flag[6],
            .delivery_condition = delivery_,
            .transport_condition = transport_,
            .post_volumes = flag[1],
            .currency = as<Text<5>>(r.p(48)),
            .charge_rate = percentage,
            .iss_applies = flag[3],
            .iss_rate = as<Rate>(r.p(57)),
            .ipi_applies = flag[4],
            .discounts_in_price = as<Text<1>>(r.p(51)),
            .icms_applies = flag[2],
            .other_state = as<Text<2>>(r.p(62)),
            .issuer_state = as<Text<2>>(r.p(54)),
            .state_rate_option = as<Text<1>>(r.p(50)),
            .unused_41 = as<Text<15>>(r.p(61)),
            .unused_42 = as<Text<15>>(r.p(46)),
            .state_rate_flag = as<Text<1>>(r.p(47)),
            .suframa_registration = as<Text<15>>(r.p(65)),
            .suframa_discount = flag[7],
            .suframa_rate = as<Num<2, 7>>(r.p(60)),
            .alternative_rates = as<Text<1>>(r.p(56)),
            .alternative_pis_rate = as<Rate>(r.p(58)),
            .alternative_cofins_rate = as<Rate>(r.p(59)),
            .line_limit = as<Num<2>>(r.p(49)),
            .observation_limit = observation_limit,
            .receivables = flag[0],
            .receivables_option = unused_53,
            .writer_flag_91 = zero,
            .unused_55 = no_55,
            .credit_check_variant = as<Text<1>>(r.p(52)),
            .net_from_second_weight = as<Text<1>>(r.p(53)),
            .minimum_billing = as<Amount>(r.p(63)),
            .credit_limit = as<Amount>(r.p(64)),
            .shipping_order = shipping_order,
            .reference_text = reference_text,
            .stock_flag = no_stock_flag,
            .line_table = table_,
            .line_count = as<Num<3>>(ArgView{count_field_, sizeof count_field_}),
            .invoice_total = t.invoice_total,
            .receivable_total = t.receivable_total,
            .product_and_service_rows = t.product_and_service_rows,
            .products = t.products,
            .services = t.services,
            .icms_base = t.icms_base,
            .icms = t.icms,
            .differential_base = t.differential_base,
            .differential = t.differential,
            .ipi_base = t.ipi_base,
            .ipi = t.ipi,
            .iss_base = t.iss_base,
            .iss = t.iss,
            .suframa_base = t.suframa_base,
            .suframa_discount_value = t.suframa_discount,
            .substitution_base = t.substitution_base,
            .substitution = t.substitution,
            .gross = t.gross,
            .discounted = t.discounted,
            .net = t.net,
            .discount_total = t.discount_total,
            .discount_value = t.discount_value,
            .charge_base = t.charge_base,
            .charge = t.charge,
            .pis_base = t.pis_base,
            .pis = t.pis,
            .cofins_base = t.cofins_base,
            .cofins = t.cofins,
            .freight = t.freight,
            .insurance = t.insurance,
            .use_price_list = no_price_list,
            .register_order = no_order_register,
            .order_observations = no_order_texts,
            .register_order_code = no_code_register,
            .fixed_line_limit = fixed_line_limit,
            .stock_posting = flag[8],
            .stock_transfer_10 = stock_transfer_10,
            .unused_102 = unused_102,
            .stock_transfer_11 = stock_transfer_11,
            .stock_transfer_12 = stock_transfer_12,
            .unused_105 = unused_105,
            .stock_transfer_13 = stock_transfer_13,
            .unused_107 = unused_107,
            .stock_transfer_17 = stock_transfer_17,
            .stock_transfer_18 = stock_transfer_18,
            .stock_transfer_20 = stock_transfer_20,
            .stock_transfer_25 = no_stock_transfer_25,
            .stock_transfer_26 = stock_transfer_26,
            .writer_arg_105 = as<Text<1>>(r.p(70)),
            .writer_arg_106 = as<Text<3>>(r.p(71)),
            .program = program,
            .user = as<Text<15>>(r.p(72)),
            .result = as<Num<5>>(r.result()),
            .tail = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()},
        });
    }

    pgms::InvoiceLineTable table_;
    std::size_t count_ = 0;
    char count_field_[3] = {'0', '0', '0'};
    Num<5> carrier_, redispatch_, representative_;
    Text<2> payment_, delivery_, transport_;
};

}  // namespace

ERP_REGISTER_PROGRAM(LKPR0012, routines::LKPR0012);

}  // namespace erp::lkp
