// Reads that several readers share word for word.
#pragma once

#include "pgms/LKP/reader_frame.hpp"

namespace erp::lkp {

// Conditions that several statements share, written at the end of `sql`
// with the session's company and unit and the key in parameters 2 and 3:
//   invoice_lines:  ANFLN_EMPRESA = '..' AND ANFLN_UNIDADE = '..'
//                   AND ANFLN_TIPO_NOTA = '{p2}' AND ANFLN_NUM_NOTA = '{p3}'
//   invoice_header: the same on ANFCD_, then the customer join
//                   AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE
//   sales_order:    APECD_EMPRESA = '..' AND APECD_UNIDADE = '..'
//                   AND APECD_PEDIDO = '{p2}'
db::SqlBuilder& invoice_lines(Reading& r, db::SqlBuilder& sql);
db::SqlBuilder& invoice_header(Reading& r, db::SqlBuilder& sql);
db::SqlBuilder& sales_order(Reading& r, db::SqlBuilder& sql);

// APEPC_STATUS "E": the order's instalment is delivered, its delivered
// quantity the one that counts.
inline bool delivered_instalment(std::string_view status) { return status == "E"; }

// The invoice header with its customer, for the readers whose parameters 2
// and 3 are the invoice type and number and 4 to 14 the invoice flag and
// its text, the NF-e status and its text, the emission date (day-month-year),
// the partner type and code, the two tax numbers, the tax-number kind and
// the short name. False (and nothing written) when the invoice or its
// customer is not found.
bool read_invoice_party(Reading& r);

// The receiving-note header with its supplier, for the readers whose
// parameter 2 is the note number and 3 to 11 the supplier type and code,
// the invoice type, series and number, the two tax numbers, the tax-number
// kind and the supplier's short name. Without the note or its supplier the
// result is 370 ("Nota de Recebimento de Material não Cadastrada") and
// nothing is written.
void read_note_supplier(Reading& r);

// Observation text area: 99 rows of 55 characters. Clears the area, then
// runs the statement (line number, text) and puts each text into the row its
// line number gives. A line number that is not a number from 1 to 99 is
// skipped: nothing is written outside the area. Returns the highest line
// number placed (0 when none).
inline constexpr std::size_t kObservationRows = 99;
inline constexpr std::size_t kObservationWidth = 55;
std::size_t read_observations(Reading& r, const db::SqlBuilder& sql, const ArgView& area);

// One observation row into the 99 entries of `rows`: the text goes to the
// entry its line number (two digits, 01-99) gives and `highest` keeps the
// highest number placed; a number of another form places nothing.
void place_observation(std::span<char> rows, std::string_view number, std::string_view text, std::size_t& highest);

// The item identity (ENGAITDT for the session's company and unit joined
// with ENGAITCD) of the item code in parameter 2, into parameters 3 to 6
// (description, origin, document status, unit of measure). False when not
// found.
bool read_item(Reading& r);

// The short name of a business partner through the partner reader CHK00028
// (function "C"), into `short_name` (text 20); its result goes into
// RESULT-CODE ("00000", or the message of a partner not registered).
void partner_short_name(Reading& r, const ArgView& type, const ArgView& code,
                        const ArgView& short_name);

}  // namespace erp::lkp
