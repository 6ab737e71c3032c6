// SLSV0010 reader of the invoice-from-shipping-order screen, with the 33
// parameters of SHIPPING-ORDER-CALL (SLSV0010.hpp) on every call.
//
//   "NUMERO-OE"  the shipping order's header (VNDAOECD) with its customer
//                (SUPAEMPR) into parameters 3-15. No row: 00501 and nothing
//                written. Status other than "L": the header handed back,
//                STATUS-TEXT left as it was, 02134, no lock. Released:
//                STATUS-TEXT "LIBERADA " and the order locked ("VNDAOECD",
//                number + 70 blanks) for the user and the calling program;
//                a lock held elsewhere answers the lock routine's message
//                with the header filled.
//   "LINHA-OE"   all 99 rows of SHIPPING-LINE-TABLE initialised, then one
//                row per shipping-order line (VNDAOEPC with its sales-order
//                installment, order line and header, the item's register
//                rows and sales data), in line order; parameters 16-22 from
//                the last row stored. The distinct sales orders met (at most
//                10) and the last line number stay in the reader's storage
//                for "OUTROS-OE". A 100th line, or a line of an eleventh
//                sales order (that one stored), answers 00597.
//   "OUTROS-OE"  for each sales order noted, every open installment of its
//                freight, insurance and other-charge items appended behind
//                the rows in the table, numbered on from the last line;
//                quantity 1.000, net weight zero. A row with the table full
//                answers 00597 and nothing more is read.
//
// The reader stays loaded between the calls of one screen: the order list
// and the last line number carry from "LINHA-OE" to "OUTROS-OE"; a new
// "LINHA-OE" sets them up again.
//
// Choices where the caller would otherwise be misled:
// - a load stopped early (a database failure, a number the converter
//   refuses or with more integer digits than it keeps) answers 01599 ("Falha
//   na Leitura do Registro selecionado"): the rows stored before stay, the
//   row that failed is not stored and parameters 16-22 keep the values of
//   the last row stored;
// - a header read the database refused answers 01599, not 00501 ("does not
//   exist"), and takes no lock;
// - once the last line number stands at 99, further charge rows are also
//   numbered 99.
#include "pgms/SLS/SLSV0010.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "messages/0500.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "routines/SLS/SLSV0010.hpp"

namespace erp::sls {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kOperation = 1, kShippingOrder,
    kCustomerType = 3, kCustomerCode, kCustomerIdKind, kCustomerCnpj, kCustomerCpf,
    kCustomerShortName, kCustomerStateRegistration, kCustomerState, kCarrier, kIssueDate,
    kStockLocation, kStatusText, kShippingOrderStatus,
    kRedispatchCarrier = 16, kRepresentative, kPaymentTerms, kDeliveryTerms, kTransportTerms,
    kDeliveryLocation, kBillingLocation,
    kLineTable = 23, kLineCount,
};

constexpr std::size_t kMaxOrders = 10;
// Parameters 16-22, the sales-order values of the last row stored.
constexpr std::size_t kOrderValuesWidth = 5 + 5 + 2 + 2 + 2 + 2 + 2;

#define ERP_ROW(field) offsetof(ShippingLineRow, field)

// A text or digits column copied into the row, a date reordered into it.
constexpr Column row_text(std::size_t width, std::size_t offset) { return text_at(width, kLineTable, offset); }
constexpr Column row_code(std::size_t width, std::size_t offset) { return code_at(width, kLineTable, offset); }
constexpr Column row_date(std::size_t offset) { return date_at(kLineTable, offset); }
// A number, fetched as wide as the converter takes it and converted by the
// row's own step (Conversion), in the order the row gives.
constexpr Column converted() { return number(kConverterInput); }

// A converted column: where it lands in the row (and a second place that
// receives the same value), with the field's digits.
struct Conversion {
    std::size_t column;
    std::size_t offset;
    std::size_t length;
    int decimals;
    std::size_t again = 0;  // a second field of the row, 0: none
};
constexpr Conversion quantity(std::size_t column, std::size_t offset, std::size_t again = 0) {
    return {column, offset, 11, 3, again};
}
constexpr Conversion amount(std::size_t column, std::size_t offset) { return {column, offset, 12, 2}; }
constexpr Conversion percent(std::size_t column, std::size_t offset) { return {column, offset, 4, 2}; }

// A column that goes to one of the parameters 16-22.
struct OrderValue {
    std::size_t column;
    std::size_t param;
};

// How one statement's rows become rows of the table.
struct RowShape {
    std::span<const Column> columns;        // copies and dates into the row
    std::span<const Conversion> conversions;
    std::span<const OrderValue> order_values;
    std::size_t contract_date;              // the date column stored twice
};

// --------------------------------------------------------- the lines query

constexpr Column kLineColumns[] = {
    row_code(2, ERP_ROW(line_number)),           //  1 LINHA_OE
    row_code(10, ERP_ROW(sales_order)),          //  2 NUMERO_PEDIDO
    row_text(2, ERP_ROW(order_line)),            //  3 LINHA_PEDIDO
    row_text(3, ERP_ROW(order_delivery)),        //  4 ENTREGA_PEDIDO
    converted(),                                 //  5 PESO_LIQ_ITEM
    converted(),                                 //  6 QUANTIDADE_OE
    text(2),                                     //  7 APECD_COND_PGTO
    text(2),                                     //  8 APECD_COND_ENTR
    text(2),                                     //  9 APECD_COND_TRNS
    row_text(2, ERP_ROW(order_destination)),     // 10 APECD_DESTINO
    text(5),                                     // 11 APECD_REPRE
    converted(),                                 // 12 APEPC_PERC_COMI
    row_text(15, ERP_ROW(order_afm)),            // 13 APECD_AFM
    code(5),                                     // 14 APECD_REDESPACHO
    row_text(5, ERP_ROW(price_table)),           // 15 APECD_TABELA_PRECO
    converted(),                                 // 16 APECD_DESCONTO
    row_text(16, ERP_ROW(item_code)),            // 17 APEIT_COD_ITEM
    row_text(2, ERP_ROW(item_revision)),         // 18 APEIT_REV_ITEM
    row_text(15, ERP_ROW(item_application)),     // 19 APEIT_APLICACAO
    row_text(4, ERP_ROW(unit_of_measure)),       // 20 AITCD_UNID_MEDIDA
    row_text(1, ERP_ROW(item_origin)),           // 21 AITDT_PROCEDENCIA
    converted(),                                 // 22 AVITM_PERC_ICMS
    row_text(1, ERP_ROW(sales_item_type)),       // 23 AVITM_TIPO
    row_text(3, ERP_ROW(sales_item_topic)),      // 24 AVITM_TOPICO
    row_text(1, ERP_ROW(sales_origin_code)),     // 25 AVITM_COD_ORIG
    row_code(1, ERP_ROW(delivery_priority)),     // 26 APEPC_PRIORIDADE
    row_date(ERP_ROW(contract_date)),            // 27 APEPC_DATA_CONTR
    row_date(ERP_ROW(forecast_date)),            // 28 APEPC_DATA_PREV
    text(2),                                     // 29 APEPC_LOC_ENTREGA
    text(2),                                     // 30 APEPC_LOC_COBRANCA
    row_text(2, ERP_ROW(delivery_destination)),  // 31 APEPC_DESTINO
    converted(),                                 // 32 APEPC_QTD_PEDIDA
    converted(),                                 // 33 APEPC_QTD_RESERVADA
    converted(),                                 // 34 APEPC_QTD_ENTREGUE
    converted(),                                 // 35 APEPC_QTD_PAGA
    row_text(5, ERP_ROW(currency_code)),         // 36 APEPC_MOEDA
    converted(),                                 // 37 APEPC_VALOR_ENC
    converted(),                                 // 38 APEPC_VLR_DESCONTO
    converted(),                                 // 39 APEPC_PERC_DESCONT
};
static_assert(std::size(kLineColumns) == 39);

// The twelve conversions of a line, in the order they run.
constexpr Conversion kLineConversions[] = {
    quantity(5, ERP_ROW(net_weight)),
    quantity(32, ERP_ROW(ordered_quantity)),
    quantity(33, ERP_ROW(reserved_quantity)),
    quantity(34, ERP_ROW(delivered_quantity)),
    quantity(35, ERP_ROW(paid_quantity)),
    quantity(6, ERP_ROW(shipping_quantity), ERP_ROW(line_quantity)),
    percent(12, ERP_ROW(commission_percent)),
    percent(22, ERP_ROW(icms_percent)),
    amount(37, ERP_ROW(order_value)),
    amount(38, ERP_ROW(discount_value)),
    percent(39, ERP_ROW(line_discount_percent)),
    percent(16, ERP_ROW(order_discount_percent)),
};

constexpr OrderValue kLineOrderValues[] = {
    {14, kRedispatchCarrier}, {11, kRepresentative},   {7, kPaymentTerms},     {8, kDeliveryTerms},
    {9, kTransportTerms},     {29, kDeliveryLocation}, {30, kBillingLocation},
};

constexpr RowShape kLineShape{kLineColumns, kLineConversions, kLineOrderValues, 27};

// ---------------------------------------------------- the charge-item query

constexpr Column kChargeColumns[] = {
    row_code(10, ERP_ROW(sales_order)),          //  1 APECD_PEDIDO
    row_text(2, ERP_ROW(order_line)),            //  2 APEIT_LINHA
    row_text(3, ERP_ROW(order_delivery)),        //  3 APEPC_PARCELA
    converted(),                                 //  4 the constant 1
    text(2),                                     //  5 APECD_COND_PGTO
    text(2),                                     //  6 APECD_COND_ENTR
    text(2),                                     //  7 APECD_COND_TRNS
    row_text(2, ERP_ROW(order_destination)),     //  8 APECD_DESTINO
    text(5),                                     //  9 APECD_REPRE
    converted(),                                 // 10 APEPC_PERC_COMI
    row_text(15, ERP_ROW(order_afm)),            // 11 APECD_AFM
    code(5),                                     // 12 APECD_REDESPACHO
    row_text(5, ERP_ROW(price_table)),           // 13 APECD_TABELA_PRECO
    converted(),                                 // 14 APECD_DESCONTO
    row_text(16, ERP_ROW(item_code)),            // 15 APEIT_COD_ITEM
    row_text(2, ERP_ROW(item_revision)),         // 16 APEIT_REV_ITEM
    row_text(15, ERP_ROW(item_application)),     // 17 APEIT_APLICACAO
    row_text(4, ERP_ROW(unit_of_measure)),       // 18 AITCD_UNID_MEDIDA
    row_text(1, ERP_ROW(item_origin)),           // 19 AITDT_PROCEDENCIA
    converted(),                                 // 20 AVITM_PERC_ICMS
    row_text(1, ERP_ROW(sales_item_type)),       // 21 AVITM_TIPO
    row_text(3, ERP_ROW(sales_item_topic)),      // 22 AVITM_TOPICO
    row_text(1, ERP_ROW(sales_origin_code)),     // 23 AVITM_COD_ORIG
    row_code(1, ERP_ROW(delivery_priority)),     // 24 APEPC_PRIORIDADE
    row_date(ERP_ROW(contract_date)),            // 25 APEPC_DATA_CONTR
    row_date(ERP_ROW(forecast_date)),            // 26 APEPC_DATA_PREV
    text(2),                                     // 27 APEPC_LOC_ENTREGA
    text(2),                                     // 28 APEPC_LOC_COBRANCA
    row_text(2, ERP_ROW(delivery_destination)),  // 29 APEPC_DESTINO
    converted(),                                 // 30 APEPC_QTD_PEDIDA
    converted(),                                 // 31 APEPC_QTD_RESERVADA
    converted(),                                 // 32 APEPC_QTD_ENTREGUE
    converted(),                                 // 33 APEPC_QTD_PAGA
    row_text(5, ERP_ROW(currency_code)),         // 34 APEPC_MOEDA
    converted(),                                 // 35 APEPC_VALOR_ENC
    converted(),                                 // 36 APEPC_VLR_DESCONTO
    converted(),                                 // 37 APEPC_PERC_DESCONT
};
static_assert(std::size(kChargeColumns) == 37);

// The eleven conversions of a charge row: the installment's quantities,
// the constant 1 as the quantity shipped and invoiced, then the
// percentages and values as for a line. There is no net weight.
constexpr Conversion kChargeConversions[] = {
    quantity(30, ERP_ROW(ordered_quantity)),
    quantity(31, ERP_ROW(reserved_quantity)),
    quantity(32, ERP_ROW(delivered_quantity)),
    quantity(33, ERP_ROW(paid_quantity)),
    quantity(4, ERP_ROW(shipping_quantity), ERP_ROW(line_quantity)),
    percent(10, ERP_ROW(commission_percent)),
    percent(20, ERP_ROW(icms_percent)),
    amount(35, ERP_ROW(order_value)),
    amount(36, ERP_ROW(discount_value)),
    percent(37, ERP_ROW(line_discount_percent)),
    percent(14, ERP_ROW(order_discount_percent)),
};

constexpr OrderValue kChargeOrderValues[] = {
    {12, kRedispatchCarrier}, {9, kRepresentative},    {5, kPaymentTerms},     {6, kDeliveryTerms},
    {7, kTransportTerms},     {27, kDeliveryLocation}, {28, kBillingLocation},
};

constexpr RowShape kChargeShape{kChargeColumns, kChargeConversions, kChargeOrderValues, 25};

#undef ERP_ROW

// A number the converter refused: the load stops there.
class RefusedNumber : public FieldOverflow {
public:
    using FieldOverflow::FieldOverflow;
};

std::size_t count_of(const ArgView& field) {
    return static_cast<std::size_t>(value_of(field.bytes(), 0).to_int64());
}

void put_count(const ArgView& field, std::size_t n) {
    put_number(field.bytes(), 0, Decimal(static_cast<std::int64_t>(n)));
}

}  // namespace

// ------------------------------------------------------------- statements

db::SqlBuilder shipping_order_statement(db::FieldBytes company, db::FieldBytes unit,
                                        db::FieldBytes shipping_order) {
    auto sql = Reading::statement();
    sql << "SELECT TIPO_EMPRESA,COD_EMPRESA,TRANSPORTADORA,DATA_EMISSAO_OE,LOCAL_ESTOQUE,STATUS_OE,"
           "AEMPR_CGC_CPF,AEMPR_CGC,AEMPR_CPF,AEMPR_NOME_ABREV,AEMPR_INSC_EST,AEMPR_ESTADO FROM "
           "VNDAOECD,SUPAEMPR WHERE VNDAOECD.EMPRESA = ";
    sql.text(company) << " AND VNDAOECD.UNIDADE = ";
    sql.text(unit) << " AND NUMERO_OE = ";
    digits_key(sql, shipping_order) << " AND AEMPR_TIPO = TIPO_EMPRESA AND AEMPR_CODIGO = COD_EMPRESA";
    return sql;
}

db::SqlBuilder shipping_lines_statement(db::FieldBytes company, db::FieldBytes unit,
                                        db::FieldBytes shipping_order) {
    auto sql = Reading::statement();
    sql << "SELECT LINHA_OE,NUMERO_PEDIDO,LINHA_PEDIDO,ENTREGA_PEDIDO,PESO_LIQ_ITEM,QUANTIDADE_OE,"
           "APECD_COND_PGTO,APECD_COND_ENTR,APECD_COND_TRNS,APECD_DESTINO,APECD_REPRE,APEPC_PERC_COMI,"
           "APECD_AFM,APECD_REDESPACHO,APECD_TABELA_PRECO,APECD_DESCONTO,APEIT_COD_ITEM,APEIT_REV_ITEM,"
           "APEIT_APLICACAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AVITM_PERC_ICMS,AVITM_TIPO,AVITM_TOPICO,"
           "AVITM_COD_ORIG,APEPC_PRIORIDADE,APEPC_DATA_CONTR,APEPC_DATA_PREV,APEPC_LOC_ENTREGA,"
           "APEPC_LOC_COBRANCA,APEPC_DESTINO,APEPC_QTD_PEDIDA,APEPC_QTD_RESERVADA,APEPC_QTD_ENTREGUE,"
           "APEPC_QTD_PAGA,APEPC_MOEDA,APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_DESCONT FROM "
           "VNDAOEPC,VNDAPEPC,VNDAPEIT,ENGAITDT,ENGAITCD,VNDAVITM,VNDAPECD WHERE EMPRESA = ";
    sql.text(company) << " AND UNIDADE = ";
    sql.text(unit) << " AND NUMERO_OE = ";
    digits_key(sql, shipping_order)
        << " AND APEPC_EMPRESA = EMPRESA AND APEPC_UNIDADE = UNIDADE AND APEPC_PEDIDO = NUMERO_PEDIDO "
           "AND APEPC_LINHA = LINHA_PEDIDO AND APEPC_PARCELA = ENTREGA_PEDIDO AND APEIT_EMPRESA = "
           "APEPC_EMPRESA AND APEIT_UNIDADE = APEPC_UNIDADE AND APEIT_PEDIDO = APEPC_PEDIDO AND "
           "APEIT_LINHA = APEPC_LINHA AND AITDT_EMPRESA = APEIT_EMPRESA AND AITDT_UNIDADE = "
           "APEIT_UNIDADE AND AITDT_COD_ITEM = APEIT_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM AND "
           "AVITM_EMPRESA = APEIT_EMPRESA AND AVITM_UNIDADE = APEIT_UNIDADE AND AVITM_COD_ITEM = "
           "APEIT_COD_ITEM AND APECD_EMPRESA = APEIT_EMPRESA AND APECD_UNIDADE = APEIT_UNIDADE AND "
           "APECD_PEDIDO = APEIT_PEDIDO ORDER BY 1,2,3,4";
    return sql;
}

db::SqlBuilder order_charges_statement(db::FieldBytes company, db::FieldBytes unit,
                                       db::FieldBytes sales_order) {
    auto sql = Reading::statement();
    sql << "SELECT APECD_PEDIDO,APEIT_LINHA,APEPC_PARCELA,1,APECD_COND_PGTO,APECD_COND_ENTR,"
           "APECD_COND_TRNS,APECD_DESTINO,APECD_REPRE,APEPC_PERC_COMI,APECD_AFM,APECD_REDESPACHO,"
           "APECD_TABELA_PRECO,APECD_DESCONTO,APEIT_COD_ITEM,APEIT_REV_ITEM,APEIT_APLICACAO,"
           "AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AVITM_PERC_ICMS,AVITM_TIPO,AVITM_TOPICO,AVITM_COD_ORIG,"
           "APEPC_PRIORIDADE,APEPC_DATA_CONTR,APEPC_DATA_PREV,APEPC_LOC_ENTREGA,APEPC_LOC_COBRANCA,"
           "APEPC_DESTINO,APEPC_QTD_PEDIDA,APEPC_QTD_RESERVADA,APEPC_QTD_ENTREGUE,APEPC_QTD_PAGA,"
           "APEPC_MOEDA,APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_DESCONT FROM VNDAPECD,VNDAPEIT,"
           "ENGAITDT,ENGAITCD,VNDAPEPC,VNDAVITM WHERE APECD_EMPRESA = ";
    sql.text(company) << " AND APECD_UNIDADE = ";
    sql.text(unit) << " AND APECD_PEDIDO = ";
    digits_key(sql, sales_order)
        << " AND APEIT_EMPRESA = APECD_EMPRESA AND APEIT_UNIDADE = APECD_UNIDADE AND APEIT_PEDIDO = "
           "APECD_PEDIDO AND (APEIT_COD_ITEM LIKE 'FRETE%' OR APEIT_COD_ITEM LIKE 'SEGURO%' OR "
           "APEIT_COD_ITEM LIKE 'OUTRAS%') AND AITDT_EMPRESA = APEIT_EMPRESA AND AITDT_UNIDADE = "
           "APEIT_UNIDADE AND AITDT_COD_ITEM = APEIT_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM AND "
           "APEPC_EMPRESA = APEIT_EMPRESA AND APEPC_UNIDADE = APEIT_UNIDADE AND APEPC_PEDIDO = "
           "APEIT_PEDIDO AND APEPC_LINHA = APEIT_LINHA AND APEPC_STATUS = 'L' AND APEPC_QTD_PEDIDA > "
           "APEPC_QTD_ENTREGUE AND AVITM_EMPRESA = APEIT_EMPRESA AND AVITM_UNIDADE = APEIT_UNIDADE AND "
           "AVITM_COD_ITEM = APEIT_COD_ITEM ORDER BY 1,2,3";
    return sql;
}

// ------------------------------------------------------------- the reader

class SLSV0010 : public NoteReader<SLSV0010, 18, 10, 1, 5, 1, 15, 11, 20, 15, 2, 5, 8, 10, 9, 1,  // 1-15
                                   5, 5, 2, 2, 2, 2, 2,                                    // 16-22
                                   51777, 3, 1, 5, 15, 8> {                                // 23-28
public:
    static constexpr NoteTail tail = kSlsv0010Tail;

    // ------------------------------------------------------------- NUMERO-OE

    void header(NoteReading& r) {
        const auto sql = shipping_order_statement(r.company().str(), r.unit().str(),
                                                  r.p(kShippingOrder).str());
        Row row{text(1, kCustomerType),        code(5, kCustomerCode),
                code(5, kCarrier),             date(kIssueDate),
                text(10, kStockLocation),      text(1, kShippingOrderStatus),
                text(1, kCustomerIdKind),      code(15, kCustomerCnpj),
                code(11, kCustomerCpf),        text(20, kCustomerShortName),
                text(15, kCustomerStateRegistration), text(2, kCustomerState)};
        switch (read_one_checked(r, sql, row)) {
            case Found::failed: return r.set_result(messages::kReadFailed);
            case Found::none: return r.set_result(messages::kPackingOrderNotFound);
            case Found::row: break;
        }
        r.deliver(row);
        if (row(6) != "L") return r.set_result(messages::kPackingOrderNotReleased);
        put_text(r.p(kStatusText), "LIBERADA ");
        lock_record(r, "VNDAOECD", r.p(kShippingOrder).str());
    }

    // -------------------------------------------------------------- LINHA-OE

    void lines(NoteReading& r) {
        auto& table = field_at<ShippingLineTable>(r.p(kLineTable).bytes());
        std::fill(std::begin(table.rows), std::end(table.rows), ShippingLineRow{});
        put_count(r.p(kLineCount), 0);
        for (auto& order : orders_) order.clear();
        order_count_ = 0;

        load(r, [&] {
            const auto sql = shipping_lines_statement(r.company().str(), r.unit().str(),
                                                      r.p(kShippingOrder).str());
            Row row(kLineColumns);
            return read_each_checked(r, sql, row, [&] {
                if (!store(r, table, row, kLineShape)) return false;
                text_store(last_line_number_.bytes(), row(1));
                return note_order(r, row(2));
            });
        });
    }

    // ------------------------------------------------------------- OUTROS-OE

    void charges(NoteReading& r) {
        auto& table = field_at<ShippingLineTable>(r.p(kLineTable).bytes());
        load(r, [&] {
            for (std::size_t i = 0; i < std::min(order_count_, kMaxOrders) && r.ok(); ++i) {
                if (orders_[i].value().is_zero()) continue;
                const auto sql = order_charges_statement(r.company().str(), r.unit().str(), orders_[i]);
                Row row(kChargeColumns);
                const bool complete = read_each_checked(r, sql, row, [&] {
                    const Decimal next = last_line_number_.value() + Decimal(1);
                    Num<2> number;
                    number.set(next > Decimal(99) ? Decimal(99) : next);
                    if (!store(r, table, row, kChargeShape, &number)) return false;
                    last_line_number_ = number;
                    return true;
                });
                if (!complete) return false;
            }
            return true;
        });
    }

    static constexpr NoteOperation<SLSV0010> operations[] = {{kReadShippingOrder, &SLSV0010::header},
                                                             {kReadShippingLines, &SLSV0010::lines},
                                                             {kReadOrderCharges, &SLSV0010::charges}};

private:
    // Runs a load that fills rows of the table. Rows stored before a failure
    // stay; a load stopped by a database failure or a refused value answers
    // 01599 instead of "00000" for part of an order.
    template <class F>
    static void load(NoteReading& r, F&& run) {
        bool complete = false;
        const bool ran = step_guarded(r, [&] { complete = run(); });
        if (ran && !complete && r.ok()) r.set_result(messages::kReadFailed);
    }

    // Appends a fetched row to the table as row LINE-COUNT + 1 and hands
    // its sales-order values back in parameters 16-22; false with 00597
    // when the table is full. A row whose number is refused is not stored:
    // the row and the parameters are put back and the refusal goes on.
    static bool store(NoteReading& r, ShippingLineTable& table, const Row& row, const RowShape& shape,
                      const Num<2>* line_number = nullptr) {
        const std::size_t count = count_of(r.p(kLineCount));
        if (count >= kShippingLineRows) {
            r.set_result(messages::kTooManyEntries);
            return false;
        }
        ShippingLineRow& target = table.rows[count];
        const ShippingLineRow before = target;
        char values[kOrderValuesWidth];
        std::size_t kept = 0;
        for (std::size_t p = kRedispatchCarrier; p <= kBillingLocation; ++p) {
            std::memcpy(values + kept, r.p(p).data, r.p(p).size);
            kept += r.p(p).size;
        }
        try {
            const std::size_t base = count * kShippingLineRowWidth;
            deliver_row(r, row, shape, base);
            target.quotation_date = target.contract_date;
            target.second_unit_weight.clear();
            if (line_number) {
                target.line_number = *line_number;
                target.net_weight.clear();
            }
            for (const OrderValue& v : shape.order_values) put_text(r.p(v.param), row(v.column));
        } catch (...) {
            target = before;
            std::size_t at = 0;
            for (std::size_t p = kRedispatchCarrier; p <= kBillingLocation; ++p) {
                const ArgView& field = r.p(p);
                std::memcpy(field.data, values + at, field.size);
                at += field.size;
            }
            throw;
        }
        put_count(r.p(kLineCount), count + 1);
        r.rc = 0;
        return true;
    }

    // The copies and dates of the row, then its numbers through STDR0018 in
    // the row's order.
    static void deliver_row(NoteReading& r, const Row& row, const RowShape& shape, std::size_t base) {
        r.deliver(row, base);
        std::span<char> bytes = r.p(kLineTable).bytes().subspan(base, kShippingLineRowWidth);
        for (const Conversion& c : shape.conversions) {
            const Decimal value = r.number(row(c.column));
            if (r.rc != 0) throw RefusedNumber("the converter refused " + std::string(row(c.column)));
            put_number(bytes.subspan(c.offset, c.length), c.decimals, value);
            if (c.again) put_number(bytes.subspan(c.again, c.length), c.decimals, value);
        }
    }

    // Notes a line's sales order in the order list; false with 00597 when
    // the list already holds ten other orders (the line stays stored). An
    // order of all zeros counts as noted.
    bool note_order(NoteReading& r, std::string_view order) {
        if (order == "0000000000") return true;
        for (std::size_t i = 0; i < kMaxOrders; ++i) {
            if (orders_[i].view() == order) return true;
            if (orders_[i].view() == "0000000000") {
                text_store(orders_[i].bytes(), order);
                ++order_count_;
                return true;
            }
        }
        r.set_result(messages::kTooManyEntries);
        return false;
    }

    // Kept while the reader stays loaded: the sales orders of the last
    // "LINHA-OE" and the number of the last row stored.
    Num<10> orders_[kMaxOrders];
    std::size_t order_count_ = 0;
    Num<2> last_line_number_;
};

ERP_REGISTER_PROGRAM(SLSV0010, routines::SLSV0010);

constexpr bool declared_as_the_call() {
    const auto& w = SLSV0010::Parameters::widths;
    if (std::size(w) != std::size(kSlsv0010Widths)) return false;
    for (std::size_t i = 0; i < std::size(w); ++i)
        if (w[i] != kSlsv0010Widths[i]) return false;
    return true;
}
static_assert(declared_as_the_call(), "the reader's parameter widths are those of SHIPPING-ORDER-CALL");

}  // namespace erp::sls
