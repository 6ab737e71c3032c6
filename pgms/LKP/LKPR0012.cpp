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
#include "pgms/common/line_check_call.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00179.hpp"
#include "routines/CHK/CHK00242.hpp"
#include "routines/LKP/LKPR0012.hpp"

namespace erp::lkp {

namespace {

constexpr std::string_view kStateRate = routines::CHK00084;
constexpr std::string_view kPaymentCondition = routines::CHK00242;
constexpr std::string_view kInvoiceGenerator = routines::CHK00179;

// The lines statement, in SELECT order.
enum LineColumn : std::size_t {
    kCarrier = 1, kRedispatch, kPriceTable, kPayment, kDelivery, kTransport, kCommission,
    kOrderDiscount, kAfm, kRepresentative, kOrderDestination, kLine, kItem, kRevision,
    kApplication, kUnitOfMeasure, kProvenance, kIcms, kOrigin, kDeliveryNumber, kDate,
    kDeliveryDestination, kOrdered, kDelivered, kCurrency, kUnitValue, kDiscountValue,
    kDiscountPercentage, kStatus
};

// Where CHK00179 returns the totals of params 15 to 43 (argument numbers).
constexpr std::size_t kTotalsFrom[] = {68, 65, 66, 70, 72, 74, 76, 78, 80, 87, 89, 91, 71, 73, 75,
                                       77, 69, 79, 81, 88, 82, 83, 84, 85, 86, 90, 92, 93, 94};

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
        carrier_ = Filled<5>('0');
        redispatch_ = Filled<5>('0');
        representative_ = Filled<5>('0');
        payment_ = Filled<2>(' ');
        delivery_ = Filled<2>(' ');
        transport_ = Filled<2>(' ');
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
        if (row(kStatus) == "E")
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

    void simulate(Reading& r, std::array<char, 12 * 31>& totals) {
        ArgView table{table_.rows[0].reference.data(), sizeof table_};
        ArgView count{count_field_, sizeof count_field_};

        // Check of the lines: the operation data come back in arguments 8 to 21.
        Filled<1> function('1'), origin('P');
        Filled<3> operation(' '), a19(' ');
        std::array<Filled<1>, 9> flags{Filled<1>(' '), Filled<1>(' '), Filled<1>(' '),
                                       Filled<1>(' '), Filled<1>(' '), Filled<1>(' '),
                                       Filled<1>(' '), Filled<1>(' '), Filled<1>(' ')};
        Filled<1> a18(' '), a20(' ');
        Filled<8> operation_code(' ');
        Filled<3> refused('0');
        std::copy_n(count_field_, 3, refused.b);
        r.rc = pgms::call_line_check({
            .function = function.view(),
            .source = origin.view(),
            .party_state = r.p(62),
            .party_code = r.p(14),
            .state_registration = r.p(61),
            .party_document = r.p(46),
            .alternative_allowed = r.p(47),
            .nature = operation.view(),
            .rules = {flags[0].view(), flags[1].view(), flags[2].view(), flags[3].view(), flags[4].view(),
                      flags[5].view(), flags[6].view(), flags[7].view(), flags[8].view(), a18.view()},
            .nature_code = a19.view(),
            .direction = a20.view(),
            .nature_text = operation_code.view(),
            .unused_22 = r.p(48),
            .line_table = table,
            .line_count = count,
            .refused_row = refused.view(),
            .result = r.result(),
            .tail = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()},
        });
        if (!r.ok()) return;

        // The payment condition's percentage.
        Filled<1> two('2');
        Filled<80> t80(' ');
        Filled<20> t20(' ');
        Filled<36> t36(' ');
        Filled<3> d3a('0'), d3b('0'), d3c('0');
        Filled<1> t1a(' '), t1b(' ');
        Filled<12> d12('0');
        Filled<4> percentage('0'), d4('0');
        r.call(kPaymentCondition, two.b, payment_.b, t80.b, t20.b, t36.b, d3a.b, d3b.b, t1a.b,
               d3c.b, t1b.b, d12.b, percentage.b, d4.b, r.result(), r.company(), r.unit(),
               r.database_type(), r.env_handle(), r.conn_handle());
        if (!r.ok()) return;

        // The invoice generator in simulation mode.
        flags[8] = Filled<1>('N');  // CHK00177 argument 17 goes on as "N"
        Filled<3> sp3a(' '), sp3b(' '), sp3c(' ');
        Filled<15> sp15(' ');
        Filled<1> sp1a(' '), sp1b(' '), sp1c(' '), sp1d(' '), sp1e(' '), sp1f(' '), sp1g(' ');
        Filled<1> simulation('S'), from_order('P'), yes('S'), zero('0');
        Filled<1> no1('N'), no2('N'), no3('N'), no4('N'), no5('N'), no6('N'), no7('N');
        Filled<10> z10a('0'), z10b('0'), z10c('0'), z10d('0');
        Filled<2> z2a('0'), z2b('0'), z2c('0');
        Filled<10> sp10(' ');
        Filled<5> sp5a(' '), sp5b(' ');
        Filled<8> z8a('0'), z8b('0'), sp8(' ');
        Filled<2> returned_67('0');

        std::vector<ArgView> a{
            r.p(3), r.p(4), operation_code.view(), operation.view(), sp3a.view(), sp3b.view(),
            sp15.view(), a18.view(), a19.view(), sp1a.view(), sp3c.view(), r.p(66), r.p(67),
            r.p(68), r.p(69), simulation.view(), from_order.view(), a20.view(), z10a.view(),
            carrier_.view(), redispatch_.view(), z2a.view(), z2b.view(), representative_.view(),
            payment_.view(), flags[5].view(), flags[6].view(), delivery_.view(),
            transport_.view(), flags[1].view(), r.p(48), percentage.view(), flags[3].view(),
            r.p(57), flags[4].view(), r.p(51), flags[2].view(), r.p(62), r.p(54), r.p(50),
            r.p(61), r.p(46), r.p(47), r.p(65), flags[7].view(), r.p(60), r.p(56), r.p(58),
            r.p(59), r.p(49), z2c.view(), flags[0].view(), sp1b.view(), zero.view(), no1.view(),
            r.p(52), r.p(53), r.p(63), r.p(64), z10b.view(), sp10.view(), no2.view(), table,
            count};
        // Arguments 65 to 94: the totals (argument 67 two digits, not used).
        std::array<Filled<12>, 30> returned{
            Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'),
            Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'),
            Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'),
            Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'),
            Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'),
            Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0'), Filled<12>('0')};
        for (std::size_t arg = 65; arg <= 94; ++arg)
            a.push_back(arg == 67 ? returned_67.view() : returned[arg - 65].view());
        for (ArgView v : {no3.view(), no4.view(), no5.view(), no6.view(), yes.view(),
                          flags[8].view(), sp5a.view(), sp1c.view(), sp1d.view(), sp5b.view(),
                          sp1e.view(), sp1f.view(), z8a.view(), z8b.view(), z10c.view(),
                          sp1g.view(), no7.view(), z10d.view(), r.p(70), r.p(71), sp8.view(),
                          r.p(72), r.result(), r.company(), r.unit(), r.database_type(),
                          r.env_handle(), r.conn_handle()})
            a.push_back(v);
        r.rc = Registry::instance().call(kInvoiceGenerator, Args(a.data(), a.size()));
        if (!r.ok()) return;

        for (std::size_t i = 0; i < std::size(kTotalsFrom); ++i)
            std::copy_n(returned[kTotalsFrom[i] - 65].b, 12, totals.data() + 12 * i);
    }

    pgms::InvoiceLineTable table_;
    std::size_t count_ = 0;
    char count_field_[3] = {'0', '0', '0'};
    Filled<5> carrier_{'0'}, redispatch_{'0'}, representative_{'0'};
    Filled<2> payment_{' '}, delivery_{' '}, transport_{' '};
};

}  // namespace

ERP_REGISTER_PROGRAM(LKPR0012, routines::LKPR0012);

}  // namespace erp::lkp
