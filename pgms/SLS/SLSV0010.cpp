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
#include <array>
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

// ------------------------------------------------- the columns both share

// Both queries end with the same 33 columns: the sales order's terms, the
// item and its sales data, the installment. Their numbers in the lines
// query / the charge-item query.
constexpr std::size_t kOrderColumnCount = 33;
constexpr std::array<Column, kOrderColumnCount> kOrderColumns = {
    text(2),                                     //  7 /  5 APECD_COND_PGTO
    text(2),                                     //  8 /  6 APECD_COND_ENTR
    text(2),                                     //  9 /  7 APECD_COND_TRNS
    row_text(2, ERP_ROW(order_destination)),     // 10 /  8 APECD_DESTINO
    text(5),                                     // 11 /  9 APECD_REPRE
    converted(),                                 // 12 / 10 APEPC_PERC_COMI
    row_text(15, ERP_ROW(order_afm)),            // 13 / 11 APECD_AFM
    code(5),                                     // 14 / 12 APECD_REDESPACHO
    row_text(5, ERP_ROW(price_table)),           // 15 / 13 APECD_TABELA_PRECO
    converted(),                                 // 16 / 14 APECD_DESCONTO
    row_text(16, ERP_ROW(item_code)),            // 17 / 15 APEIT_COD_ITEM
    row_text(2, ERP_ROW(item_revision)),         // 18 / 16 APEIT_REV_ITEM
    row_text(15, ERP_ROW(item_application)),     // 19 / 17 APEIT_APLICACAO
    row_text(4, ERP_ROW(unit_of_measure)),       // 20 / 18 AITCD_UNID_MEDIDA
    row_text(1, ERP_ROW(item_origin)),           // 21 / 19 AITDT_PROCEDENCIA
    converted(),                                 // 22 / 20 AVITM_PERC_ICMS
    row_text(1, ERP_ROW(sales_item_type)),       // 23 / 21 AVITM_TIPO
    row_text(3, ERP_ROW(sales_item_topic)),      // 24 / 22 AVITM_TOPICO
    row_text(1, ERP_ROW(sales_origin_code)),     // 25 / 23 AVITM_COD_ORIG
    row_code(1, ERP_ROW(delivery_priority)),     // 26 / 24 APEPC_PRIORIDADE
    row_date(ERP_ROW(contract_date)),            // 27 / 25 APEPC_DATA_CONTR
    row_date(ERP_ROW(forecast_date)),            // 28 / 26 APEPC_DATA_PREV
    text(2),                                     // 29 / 27 APEPC_LOC_ENTREGA
    text(2),                                     // 30 / 28 APEPC_LOC_COBRANCA
    row_text(2, ERP_ROW(delivery_destination)),  // 31 / 29 APEPC_DESTINO
    converted(),                                 // 32 / 30 APEPC_QTD_PEDIDA
    converted(),                                 // 33 / 31 APEPC_QTD_RESERVADA
    converted(),                                 // 34 / 32 APEPC_QTD_ENTREGUE
    converted(),                                 // 35 / 33 APEPC_QTD_PAGA
    row_text(5, ERP_ROW(currency_code)),         // 36 / 34 APEPC_MOEDA
    converted(),                                 // 37 / 35 APEPC_VALOR_ENC
    converted(),                                 // 38 / 36 APEPC_VLR_DESCONTO
    converted(),                                 // 39 / 37 APEPC_PERC_DESCONT
};

// A query's own first columns, then the shared ones.
template <std::size_t N>
constexpr std::array<Column, N + kOrderColumnCount> with_order_columns(const std::array<Column, N>& own) {
    std::array<Column, N + kOrderColumnCount> all{};
    std::copy(own.begin(), own.end(), all.begin());
    std::copy(kOrderColumns.begin(), kOrderColumns.end(), all.begin() + N);
    return all;
}

// The conversions of the shared columns, where `own` is the number of the
// query's own columns before them: the installment's quantities, then (the
// `shipped` conversion between) the percentages and values.
constexpr std::array<Conversion, 4> order_quantities(std::size_t own) {
    return {quantity(own + 26, ERP_ROW(ordered_quantity)), quantity(own + 27, ERP_ROW(reserved_quantity)),
            quantity(own + 28, ERP_ROW(delivered_quantity)), quantity(own + 29, ERP_ROW(paid_quantity))};
}
constexpr std::array<Conversion, 6> order_figures(std::size_t own) {
    return {percent(own + 6, ERP_ROW(commission_percent)),     percent(own + 16, ERP_ROW(icms_percent)),
            amount(own + 31, ERP_ROW(order_value)),            amount(own + 32, ERP_ROW(discount_value)),
            percent(own + 33, ERP_ROW(line_discount_percent)), percent(own + 10, ERP_ROW(order_discount_percent))};
}

// A query's conversions in the order they run: `first` (the net weight, or
// nothing), the quantities, the quantity shipped and invoiced, the rest.
template <std::size_t F>
constexpr std::array<Conversion, F + 11> conversions(const std::array<Conversion, F>& first, std::size_t own,
                                                     std::size_t shipped_column) {
    std::array<Conversion, F + 11> all{};
    auto at = std::copy(first.begin(), first.end(), all.begin());
    const auto quantities = order_quantities(own);
    at = std::copy(quantities.begin(), quantities.end(), at);
    *at++ = quantity(shipped_column, ERP_ROW(shipping_quantity), ERP_ROW(line_quantity));
    const auto figures = order_figures(own);
    std::copy(figures.begin(), figures.end(), at);
    return all;
}

// The shared columns that go to the parameters 16-22.
constexpr std::array<OrderValue, 7> order_values(std::size_t own) {
    return {OrderValue{own + 8, kRedispatchCarrier}, {own + 5, kRepresentative},    {own + 1, kPaymentTerms},
            {own + 2, kDeliveryTerms},               {own + 3, kTransportTerms},    {own + 23, kDeliveryLocation},
            {own + 24, kBillingLocation}};
}
// The contract date, stored twice.
constexpr std::size_t contract_date_column(std::size_t own) { return own + 21; }

// --------------------------------------------------------- the lines query

constexpr std::size_t kLineOwnColumns = 6;
constexpr auto kLineColumns = with_order_columns(std::array<Column, kLineOwnColumns>{
    row_code(2, ERP_ROW(line_number)),    //  1 LINHA_OE
    row_code(10, ERP_ROW(sales_order)),   //  2 NUMERO_PEDIDO
    row_text(2, ERP_ROW(order_line)),     //  3 LINHA_PEDIDO
    row_text(3, ERP_ROW(order_delivery)), //  4 ENTREGA_PEDIDO
    converted(),                          //  5 PESO_LIQ_ITEM
    converted(),                          //  6 QUANTIDADE_OE
});
static_assert(std::size(kLineColumns) == 39);

// The twelve conversions of a line: the net weight first.
constexpr auto kLineConversions =
    conversions(std::array<Conversion, 1>{quantity(5, ERP_ROW(net_weight))}, kLineOwnColumns, 6);
constexpr auto kLineOrderValues = order_values(kLineOwnColumns);

constexpr RowShape kLineShape{kLineColumns, kLineConversions, kLineOrderValues,
                              contract_date_column(kLineOwnColumns)};

// ---------------------------------------------------- the charge-item query

constexpr std::size_t kChargeOwnColumns = 4;
constexpr auto kChargeColumns = with_order_columns(std::array<Column, kChargeOwnColumns>{
    row_code(10, ERP_ROW(sales_order)),   //  1 APECD_PEDIDO
    row_text(2, ERP_ROW(order_line)),     //  2 APEIT_LINHA
    row_text(3, ERP_ROW(order_delivery)), //  3 APEPC_PARCELA
    converted(),                          //  4 the constant 1
});
static_assert(std::size(kChargeColumns) == 37);

// The eleven conversions of a charge row: the installment's quantities,
// the constant 1 as the quantity shipped and invoiced, then the
// percentages and values as for a line. There is no net weight.
constexpr auto kChargeConversions = conversions(std::array<Conversion, 0>{}, kChargeOwnColumns, 4);
constexpr auto kChargeOrderValues = order_values(kChargeOwnColumns);

constexpr RowShape kChargeShape{kChargeColumns, kChargeConversions, kChargeOrderValues,
                                contract_date_column(kChargeOwnColumns)};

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

// The 33 columns both queries end with, in the order of kOrderColumns.
constexpr std::string_view kOrderColumnNames =
    "APECD_COND_PGTO,APECD_COND_ENTR,APECD_COND_TRNS,APECD_DESTINO,APECD_REPRE,APEPC_PERC_COMI,"
    "APECD_AFM,APECD_REDESPACHO,APECD_TABELA_PRECO,APECD_DESCONTO,APEIT_COD_ITEM,APEIT_REV_ITEM,"
    "APEIT_APLICACAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AVITM_PERC_ICMS,AVITM_TIPO,AVITM_TOPICO,"
    "AVITM_COD_ORIG,APEPC_PRIORIDADE,APEPC_DATA_CONTR,APEPC_DATA_PREV,APEPC_LOC_ENTREGA,"
    "APEPC_LOC_COBRANCA,APEPC_DESTINO,APEPC_QTD_PEDIDA,APEPC_QTD_RESERVADA,APEPC_QTD_ENTREGUE,"
    "APEPC_QTD_PAGA,APEPC_MOEDA,APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_DESCONT";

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
        << kOrderColumnNames
        << " FROM VNDAOEPC,VNDAPEPC,VNDAPEIT,ENGAITDT,ENGAITCD,VNDAVITM,VNDAPECD WHERE EMPRESA = ";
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
    sql << "SELECT APECD_PEDIDO,APEIT_LINHA,APEPC_PARCELA,1," << kOrderColumnNames
        << " FROM VNDAPECD,VNDAPEIT,ENGAITDT,ENGAITCD,VNDAPEPC,VNDAVITM WHERE APECD_EMPRESA = ";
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
