// TXBI0003, the output-register run: books the company's issued invoices
// that are not yet booked into the output register (LVFARSHD, one row per
// invoice; LVFARSIT, one row per line; LVFARSCD, one row per fiscal code and
// ICMS rate) and marks each booked invoice (ANFCD_FLAG_RSCD), so that the
// fiscal file takes it. Invoices that cannot be booked are listed in the
// follow-up report LVFRGRSA and stay unbooked for the next run.
//
// It runs on the ten items of the batch list (pgms/common/batch_frame.hpp);
// its run parameters are the one record of LVFLGRSA below, written by hand
// or by any program that submits the run.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// The run-parameter record LVFLGRSA, 118 characters.
struct OutputRegisterParameters {
    Text<80> heading;       // 1-80: printed on line 1 of every page
    Text<1> date_range;     // 81: "1" limits the run to emission dates
    Text<8> first_date;     // 82-89: day, month, year
    Text<8> last_date;      // 90-97: equal to the first: that day only
    Text<1> number_range;   // 98: "1" limits the run to invoice numbers
    Text<10> first_number;  // 99-108: ten digits
    Text<10> last_number;   // 109-118: equal to the first: that invoice only

    bool by_dates() const { return date_range.view() == "1"; }
    bool by_numbers() const { return number_range.view() == "1"; }
};
static_assert(sizeof(OutputRegisterParameters) == 118);
static_assert(offsetof(OutputRegisterParameters, date_range) == 80 &&
              offsetof(OutputRegisterParameters, first_date) == 81 &&
              offsetof(OutputRegisterParameters, last_date) == 89 &&
              offsetof(OutputRegisterParameters, number_range) == 97 &&
              offsetof(OutputRegisterParameters, first_number) == 98 &&
              offsetof(OutputRegisterParameters, last_number) == 108);

// The most invoice lines one run loads; one more ends the run with 00597
// and nothing booked.
inline constexpr std::size_t kRegisterLineLimit = 89'999;
// The limit a run applies: kRegisterLineLimit; tests lower it to reach it
// with a few thousand rows.
inline std::size_t register_line_limit = kRegisterLineLimit;

// The number of columns the selection reads, one row per invoice line.
inline constexpr std::size_t kRegisterColumns = 86;

// Why the parameters cannot be used, as a message number; 0 when they can.
// A range in use needs ten digits for each invoice number (102) and a real
// day for each date (18).
int register_parameter_fault(const OutputRegisterParameters& p);

// The selection of the invoices to book, for parameters that passed the
// check above (otherwise empty): the numbers of the company's and unit's
// unbooked issued invoices within the ranges in use that have a line whose
// fiscal code is marked for the books, in number order. One column.
std::optional<db::SqlBuilder> register_invoices(const OutputRegisterParameters& p, std::string_view company,
                                                std::string_view unit);

// The lines of one of those invoices (unbooked still), joined with their
// fiscal codes, items and the registers of the header: the 86 columns, one
// row per line (twice when its series is in its register twice), in no
// particular order: the run orders them by line number.
db::SqlBuilder register_invoice_lines(std::string_view company, std::string_view unit, std::string_view number);

// The search of the unbooked invoices of the same ranges that a missing
// register row (invoice type, series, payment or delivery condition, lines,
// fiscal code, item, the item's commercial row) would leave out or book in
// part: one row per invoice line, read through outer joins, a missing row's
// key blank. Empty for parameters that did not pass the check.
std::optional<db::SqlBuilder> register_omissions(const OutputRegisterParameters& p, std::string_view company,
                                                 std::string_view unit);

// The unbooked invoices of the same ranges with what the books need of each
// (booked_invoice.hpp, kUnbookedHead): the run names those it does not book
// and why. Empty for parameters that did not pass the check.
std::optional<db::SqlBuilder> register_unbooked(const OutputRegisterParameters& p, std::string_view company,
                                                std::string_view unit);

}  // namespace erp::txb
