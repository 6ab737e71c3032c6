// What the order generators PURP0010 (orders from open requisitions) and
// PURP0009 (orders from a price collection) share with their readers
// PURV0010 and PURV0009: the layouts of the tables the readers fill and the
// statement of the open-requisitions query. The offset constants (rq, sm,
// ol) are the structs' own, for code that addresses a field by its place.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// ------------------------------------------------ open requisitions (PURV0010)

// REQUISITION-TABLE: 1000 rows of 121 characters. A new row is blank with
// zeros in its numbers.
struct RequisitionRow {
    Num<10> number;           //   0
    Text<16> item;            //  10
    Num<8> issue_date;        //  26 day, month, year
    Text<15> application;     //  34
    Text<4> unit;             //  49
    Num<8, 3> open_quantity;  //  53
    Text<55> description;     //  64
    Text<1> origin;           // 119
    Text<1> app_status;       // 120
};
static_assert(sizeof(RequisitionRow) == 121 && offsetof(RequisitionRow, issue_date) == 26 &&
              offsetof(RequisitionRow, open_quantity) == 53 && offsetof(RequisitionRow, app_status) == 120);
inline constexpr std::size_t kRequisitionRows = 1000;
inline constexpr std::size_t kRequisitionRowWidth = sizeof(RequisitionRow);
// Offsets of the fields of one row.
namespace rq {
inline constexpr std::size_t kNumber = offsetof(RequisitionRow, number);
inline constexpr std::size_t kItem = offsetof(RequisitionRow, item);
inline constexpr std::size_t kIssueDate = offsetof(RequisitionRow, issue_date);
inline constexpr std::size_t kApplication = offsetof(RequisitionRow, application);
inline constexpr std::size_t kUnit = offsetof(RequisitionRow, unit);
inline constexpr std::size_t kOpenQuantity = offsetof(RequisitionRow, open_quantity);
inline constexpr std::size_t kDescription = offsetof(RequisitionRow, description);
inline constexpr std::size_t kOrigin = offsetof(RequisitionRow, origin);
inline constexpr std::size_t kAppStatus = offsetof(RequisitionRow, app_status);
}  // namespace rq

// The open-requisitions statement of a buyer: issue dates from and to
// (day, month, year; zeros = no bound), "S" for effective requisitions only.
db::SqlBuilder open_requisitions_statement(std::string_view company, std::string_view unit,
                                           std::string_view buyer, std::string_view from, std::string_view to,
                                           char effective_only);

// ------------------------------------------------ price collection (PURV0009)

// SUPPLIER-SUMMARY-TABLE: 150 rows of 95 characters, one per supplier and
// payment condition (and application). A new row is blank with zeros in
// its numbers.
struct SupplierSummaryRow {
    Text<1> type;              //  0 a blank: free row
    Num<5> code;               //  1
    Text<20> short_name;       //  6
    Text<2> expediter;         // 26
    Text<2> status;            // 28
    Text<1> expediter_status;  // 30
    Text<2> payment;           // 31
    Text<20> payment_text;     // 33
    Text<15> application;      // 53
    Num<5> line_count;         // 68
    Text<10> quotation_status; // 73
    Num<10, 2> total;          // 83

    bool free() const { return type.view() == " "; }
};
static_assert(sizeof(SupplierSummaryRow) == 95 && offsetof(SupplierSummaryRow, payment) == 31 &&
              offsetof(SupplierSummaryRow, line_count) == 68 && offsetof(SupplierSummaryRow, total) == 83);
inline constexpr std::size_t kSummaryRows = 150;
inline constexpr std::size_t kSummaryRowWidth = sizeof(SupplierSummaryRow);
namespace sm {
inline constexpr std::size_t kType = offsetof(SupplierSummaryRow, type);
inline constexpr std::size_t kCode = offsetof(SupplierSummaryRow, code);
inline constexpr std::size_t kShortName = offsetof(SupplierSummaryRow, short_name);
inline constexpr std::size_t kExpediter = offsetof(SupplierSummaryRow, expediter);
inline constexpr std::size_t kStatus = offsetof(SupplierSummaryRow, status);
inline constexpr std::size_t kExpediterStatus = offsetof(SupplierSummaryRow, expediter_status);
inline constexpr std::size_t kPayment = offsetof(SupplierSummaryRow, payment);
inline constexpr std::size_t kPaymentText = offsetof(SupplierSummaryRow, payment_text);
inline constexpr std::size_t kApplication = offsetof(SupplierSummaryRow, application);
inline constexpr std::size_t kLineCount = offsetof(SupplierSummaryRow, line_count);
inline constexpr std::size_t kQuotationStatus = offsetof(SupplierSummaryRow, quotation_status);
inline constexpr std::size_t kTotal = offsetof(SupplierSummaryRow, total);
}  // namespace sm

// The fields of an order line from the requisition to the currency: what
// the price collection's reader keeps of a line until it makes the order's
// lines.
struct OrderLineBody {
    Num<10> requisition;         //   0
    Text<1> status;              //  10
    Text<2> revision;            //  11
    Text<16> item;               //  13
    Text<2> desc_revision;       //  29
    Text<11> account;            //  31
    Num<8> issue_date;           //  42
    Num<8> effective_date;       //  50
    Text<15> application;        //  58
    Text<2> destination;         //  73
    Text<4> unit;                //  75
    Text<8> requester;           //  79
    Num<2> installments;         //  87
    Num<8, 3> open_quantity;     //  89
    Num<10, 2> line_value;       // 100
    Text<1> origin;              // 112
    Text<10> commodity;          // 113
    Text<1> order_allowed;       // 123
    Num<8> quotation_date;       // 124
    Num<8, 3> quoted_quantity;   // 132
    Num<10, 2> unit_price;       // 143
    Text<5> currency;            // 155

    // "N": the requisition's application allows no purchase order.
    bool refuses_orders() const { return order_allowed.view() == "N"; }
};
static_assert(sizeof(OrderLineBody) == 160 && offsetof(OrderLineBody, issue_date) == 42 &&
              offsetof(OrderLineBody, open_quantity) == 89 && offsetof(OrderLineBody, quotation_date) == 124 &&
              offsetof(OrderLineBody, currency) == 155);

// ORDER-LINES-TABLE: 500 rows of 168 characters. A new row is blank with
// zeros in its numbers.
struct OrderLineRow {
    Num<2> line_number;   //   0
    OrderLineBody body;   //   2
    Num<2, 2> item_rate;  // 162
    Text<2> filler;       // 166
};
static_assert(sizeof(OrderLineRow) == 168 && offsetof(OrderLineRow, item_rate) == 162);
inline constexpr std::size_t kOrderLineRows = 500;
inline constexpr std::size_t kOrderLineWidth = sizeof(OrderLineRow);
namespace ol {
inline constexpr std::size_t kBody = offsetof(OrderLineRow, body);
inline constexpr std::size_t kLineNumber = offsetof(OrderLineRow, line_number);
inline constexpr std::size_t kRequisition = kBody + offsetof(OrderLineBody, requisition);
inline constexpr std::size_t kStatus = kBody + offsetof(OrderLineBody, status);
inline constexpr std::size_t kRevision = kBody + offsetof(OrderLineBody, revision);
inline constexpr std::size_t kItem = kBody + offsetof(OrderLineBody, item);
inline constexpr std::size_t kDescRevision = kBody + offsetof(OrderLineBody, desc_revision);
inline constexpr std::size_t kAccount = kBody + offsetof(OrderLineBody, account);
inline constexpr std::size_t kIssueDate = kBody + offsetof(OrderLineBody, issue_date);
inline constexpr std::size_t kEffectiveDate = kBody + offsetof(OrderLineBody, effective_date);
inline constexpr std::size_t kApplication = kBody + offsetof(OrderLineBody, application);
inline constexpr std::size_t kDestination = kBody + offsetof(OrderLineBody, destination);
inline constexpr std::size_t kUnit = kBody + offsetof(OrderLineBody, unit);
inline constexpr std::size_t kRequester = kBody + offsetof(OrderLineBody, requester);
inline constexpr std::size_t kInstallments = kBody + offsetof(OrderLineBody, installments);
inline constexpr std::size_t kOpenQuantity = kBody + offsetof(OrderLineBody, open_quantity);
inline constexpr std::size_t kLineValue = kBody + offsetof(OrderLineBody, line_value);
inline constexpr std::size_t kOrigin = kBody + offsetof(OrderLineBody, origin);
inline constexpr std::size_t kCommodity = kBody + offsetof(OrderLineBody, commodity);
inline constexpr std::size_t kOrderAllowed = kBody + offsetof(OrderLineBody, order_allowed);
inline constexpr std::size_t kQuotationDate = kBody + offsetof(OrderLineBody, quotation_date);
inline constexpr std::size_t kQuotedQuantity = kBody + offsetof(OrderLineBody, quoted_quantity);
inline constexpr std::size_t kUnitPrice = kBody + offsetof(OrderLineBody, unit_price);
inline constexpr std::size_t kCurrency = kBody + offsetof(OrderLineBody, currency);
inline constexpr std::size_t kItemRate = offsetof(OrderLineRow, item_rate);
inline constexpr std::size_t kFiller = offsetof(OrderLineRow, filler);
}  // namespace ol

}  // namespace erp::pur
