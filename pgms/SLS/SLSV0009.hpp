// SLSV0009, the reader of the invoice observations screen SLSP0009: its call
// path, its parameters and the two statements it runs (for the tests).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "routines/SLS/SLSV0009.hpp"

namespace erp::sls {

inline constexpr std::string_view kSlsv0009Path = routines::SLSV0009;

// Parameters, counted from 1: the operation, the invoice (type, number),
// the customer, issue date, print flag, NF-e status, output-register flag,
// the customer's tax ids and short name, OBSERVATION-LINES, then
// RECORD-MODE (not used), USER-ID, CALLER-ID and RESULT-CODE before the
// session fields.
inline constexpr std::size_t kSlsv0009Parameters = 23;
inline constexpr lkp::NoteTail kSlsv0009Tail{16, 17, 15, 18};
inline constexpr std::size_t kObservationLines = 99;
inline constexpr std::size_t kObservationWidth = 55;

// "NUMERO-NFF": the invoice header with its customer.
db::SqlBuilder invoice_header_statement(std::string_view company, std::string_view unit, std::string_view type,
                                        std::string_view number);
// "OBSERVACAO-NFF": the invoice's "ZZ" observation lines.
db::SqlBuilder invoice_observations_statement(std::string_view company, std::string_view unit,
                                              std::string_view type, std::string_view number);

}  // namespace erp::sls
