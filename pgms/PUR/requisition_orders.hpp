// What the order generators PURP0010 (orders from open requisitions) and
// PURP0009 (orders from a price collection) share with their readers
// PURV0010 and PURV0009: the layouts of the tables the readers fill and the
// statement of the open-requisitions query.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/db/sql.hpp"

namespace erp::pur {

// ------------------------------------------------ open requisitions (PURV0010)

// REQUISITION-TABLE: 1000 rows of 121 characters.
inline constexpr std::size_t kRequisitionRows = 1000;
inline constexpr std::size_t kRequisitionRowWidth = 121;
// Offsets of the fields of one row.
namespace rq {
inline constexpr std::size_t kNumber = 0;         // digits 10
inline constexpr std::size_t kItem = 10;          // text 16
inline constexpr std::size_t kIssueDate = 26;     // digits 8, day month year
inline constexpr std::size_t kApplication = 34;   // text 15
inline constexpr std::size_t kUnit = 49;          // text 4
inline constexpr std::size_t kOpenQuantity = 53;  // digits 8.3
inline constexpr std::size_t kDescription = 64;   // text 55
inline constexpr std::size_t kOrigin = 119;       // text 1
inline constexpr std::size_t kAppStatus = 120;    // text 1
}  // namespace rq

// The open-requisitions statement of a buyer: issue dates from and to
// (day, month, year; zeros = no bound), "S" for effective requisitions only.
db::SqlBuilder open_requisitions_statement(std::string_view company, std::string_view unit,
                                           std::string_view buyer, std::string_view from, std::string_view to,
                                           char effective_only);

// ------------------------------------------------ price collection (PURV0009)

// SUPPLIER-SUMMARY-TABLE: 150 rows of 95 characters.
inline constexpr std::size_t kSummaryRows = 150;
inline constexpr std::size_t kSummaryRowWidth = 95;
namespace sm {
inline constexpr std::size_t kType = 0;           // text 1 (a space: free row)
inline constexpr std::size_t kCode = 1;           // digits 5
inline constexpr std::size_t kShortName = 6;      // text 20
inline constexpr std::size_t kExpediter = 26;     // text 2
inline constexpr std::size_t kStatus = 28;        // text 2
inline constexpr std::size_t kExpediterStatus = 30;  // text 1
inline constexpr std::size_t kPayment = 31;       // text 2
inline constexpr std::size_t kPaymentText = 33;   // text 20
inline constexpr std::size_t kApplication = 53;   // text 15
inline constexpr std::size_t kLineCount = 68;     // digits 5
inline constexpr std::size_t kQuotationStatus = 73;  // text 10
inline constexpr std::size_t kTotal = 83;         // digits 10.2
}  // namespace sm

// ORDER-LINES-TABLE: 500 rows of 168 characters.
inline constexpr std::size_t kOrderLineRows = 500;
inline constexpr std::size_t kOrderLineWidth = 168;
namespace ol {
inline constexpr std::size_t kLineNumber = 0;     // digits 2
inline constexpr std::size_t kRequisition = 2;    // digits 10
inline constexpr std::size_t kStatus = 12;        // text 1
inline constexpr std::size_t kRevision = 13;      // text 2
inline constexpr std::size_t kItem = 15;          // text 16
inline constexpr std::size_t kDescRevision = 31;  // text 2
inline constexpr std::size_t kAccount = 33;       // text 11
inline constexpr std::size_t kIssueDate = 44;     // digits 8
inline constexpr std::size_t kEffectiveDate = 52; // digits 8
inline constexpr std::size_t kApplication = 60;   // text 15
inline constexpr std::size_t kDestination = 75;   // text 2
inline constexpr std::size_t kUnit = 77;          // text 4
inline constexpr std::size_t kRequester = 81;     // text 8
inline constexpr std::size_t kInstallments = 89;  // digits 2
inline constexpr std::size_t kOpenQuantity = 91;  // digits 8.3
inline constexpr std::size_t kLineValue = 102;    // digits 10.2
inline constexpr std::size_t kOrigin = 114;       // text 1
inline constexpr std::size_t kCommodity = 115;    // text 10
inline constexpr std::size_t kOrderAllowed = 125; // text 1
inline constexpr std::size_t kQuotationDate = 126;  // digits 8
inline constexpr std::size_t kQuotedQuantity = 134; // digits 8.3
inline constexpr std::size_t kUnitPrice = 145;    // digits 10.2
inline constexpr std::size_t kCurrency = 157;     // text 5
inline constexpr std::size_t kItemRate = 162;     // digits 2.2
inline constexpr std::size_t kFiller = 166;       // text 2
}  // namespace ol

}  // namespace erp::pur
