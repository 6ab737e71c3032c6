// SLSI0007, the invoice proof print: a checking copy of one sales invoice or
// a range of them, laid out like the invoice form, printed on pages of the
// report frame (pgms/common/report_pages.hpp) into the print file VNDRNFIM
// or on the printer (":LP:"). It runs on the ten items of the batch list
// (pgms/common/batch_frame.hpp); its run parameters are the one record of
// VNDLNFCO below.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// The run-parameter record VNDLNFCO, 185 characters.
struct ProofParameters {
    Text<80> heading;   // 1-80: printed on line 1 of every page, columns 26-105
    Text<1> all_types;  // 81: "S" selects invoices of every type
    Text<1> type;       // 82: the invoice type selected otherwise
    Text<23> unused1;   // 83-105
    Text<10> first;     // 106-115: first invoice number, ten digits
    Text<10> last;      // 116-125: last invoice number; equal to the first: one invoice
    Text<60> unused2;   // 126-185

    bool every_type() const { return all_types.view() == "S"; }
};
static_assert(sizeof(ProofParameters) == 185);
static_assert(offsetof(ProofParameters, all_types) == 80 && offsetof(ProofParameters, first) == 105 &&
              offsetof(ProofParameters, last) == 115);

// The number of columns the selection reads, one row per invoice line.
inline constexpr std::size_t kProofColumns = 76;

// The selection of the invoices the parameters name, with their lines,
// ordered by invoice number, type and line. Values enter only as typed
// values: the type must be a letter (unless all types are asked for) and
// both numbers ten digits; otherwise there is nothing to select and the
// answer is empty.
std::optional<db::SqlBuilder> proof_selection(const ProofParameters& p, std::string_view company,
                                              std::string_view unit);

// The search of the invoices the same parameters name that the selection
// above would cut or leave out for want of a register row (every register
// by an outer join, one row per line); empty as the selection is.
std::optional<db::SqlBuilder> proof_omissions(const ProofParameters& p, std::string_view company,
                                              std::string_view unit);

}  // namespace erp::sls
