// From the parsed fields of one NF-e or CT-e (nfe_document.hpp) to the
// receiving-interface rows (interface_rows.hpp), and the checks that decide
// whether the document may be written.
//
// The header names one party: a CT-e's issuer (kind "T"); an NF-e's issuer
// when it is an outgoing document of the issuer ("F" supplier, or "C" for a
// return, purpose "4"), its recipient otherwise ("C"). Dates become year,
// month, day. The checks: the protocol must come from production (tpAmb
// "1", else 01586) and authorise use (cStat "100" or "150", else 01587); an
// incoming NF-e (tpNF 0) must be issued by the company, an outgoing one
// addressed to it, each refused in words that name the party that differs
// ("NFe de entrada (tpNF 0) do CNPJ 75277525000178, não da empresa"); a
// CT-e must be issued by or addressed to it (02120).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/nfe_document.hpp"

namespace erp::mtl {

// Fills `rows` (reset first) from `doc`; a sum too large for its column
// appends a fault naming it. `run_date` is today, year, month, day.
void derive_rows(const ParsedDocument& doc, std::string_view run_date, PreparedRows& rows,
                 std::vector<Fault>& faults);

// The acceptance checks, each appending its message number.
// `company_cnpj` is the company's 15 digits.
void check_document(const ParsedDocument& doc, std::string_view company_cnpj, std::vector<Fault>& faults);

// Day, month, year (eight characters) as year, month, day.
void dmy_to_ymd(std::span<const char> dmy, std::span<char> ymd);

}  // namespace erp::mtl
