// TXBI0005, the electronic register of issued invoices: what its tests and
// its parameter record share.
//
// The register is a text file of "|"-separated records, one per line (CR
// LF, Latin-1, at most 5,514 characters a line): "10" the header, per
// invoice "20" the invoice, "30" each product or service line, "40" the
// totals, "50" carrier and volumes, "60" the texts (a cancelled invoice
// gets its "20" only), and "90" the trailer with the counts of "20" to
// "60". Numbers are written unsigned, zero-filled, with a decimal comma.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pgms/common/text_layout.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb::invoice_register {

// REGISTER-PARAMETER-RECORD: the one record of LVFLRENF, written by a
// parameter screen outside the system (or by hand). Offsets count from 0;
// the comments give the positions from 1.
struct RegisterParameterRecord : RecordBytes<RegisterParameterRecord> {
    Text<80> heading;      //   0 (1-80) REGISTER-HEADING-TEXT, line 1 of the page
    Text<256> file_path;   //  80 (81-336) REGISTER-FILE-PATH, the register written
    Text<8> first_day;     // 336 (337-344) REGISTER-FIRST-DATE, DDMMYYYY
    Text<8> last_day;      // 344 (345-352) REGISTER-LAST-DATE, DDMMYYYY
};
static_assert(sizeof(RegisterParameterRecord) == 352);
static_assert(offsetof(RegisterParameterRecord, file_path) == 80);
static_assert(offsetof(RegisterParameterRecord, first_day) == 336);
static_assert(offsetof(RegisterParameterRecord, last_day) == 344);

inline constexpr std::string_view kParameterFile = "LVFLRENF";
inline constexpr std::string_view kPrintFile = "LVFRRENF";
inline constexpr std::string_view kRegisterFile = "LVFTRENF";

// The line style of the register: the code first, "|" between fields,
// 5,514 characters at most.
inline constexpr pgms::LineStyle kRegisterStyle{5514, pgms::Framing::id_first, ""};

// The forms of the register's fields.
enum class Form : unsigned char {
    fixed,      // the full width, blanks included
    text,       // up to the last non-blank, at most the width
    V15,        // amount 12 integer digits, ",", 2 decimals
    Q12,        // quantity 7, ",", 4
    U16,        // unit value 11, ",", 4
    W15,        // weight 11, ",", 3
    P5,         // rate 2, ",", 2
};

// A number in its form: integer digits and decimals zero-filled around a
// comma, decimals beyond the form dropped, no sign (a negative value is
// written as its magnitude). Empty when the integer part does not fit.
std::optional<std::string> number_form(Form form, const Decimal& value);

// "dd/mm/yyyy" of a date stored yyyymmdd; " 00:00:00" after it for the
// date-time form.
std::string register_date(std::string_view yyyymmdd);
std::string register_date_time(std::string_view yyyymmdd);
// The digits of a text in their order, at most `keep` of them.
std::string digits_of(std::string_view s, std::size_t keep);

// SELECT-REGISTER-INVOICES: the statement of the period's invoice lines of
// a company and unit (dates DDMMYYYY, checked by the caller).
db::SqlBuilder register_statement(std::string_view company, std::string_view unit, std::string_view first_ddmmyyyy,
                                  std::string_view last_ddmmyyyy);

// The search of the period's invoices the statement above would leave out
// or cut for want of a register row: one row per invoice line, every
// register taken by an outer join (pgms/common/left_out.hpp).
db::SqlBuilder register_omissions(std::string_view company, std::string_view unit, std::string_view first_ddmmyyyy,
                                  std::string_view last_ddmmyyyy);

}  // namespace erp::txb::invoice_register
