// The start step of the import-declaration and import-addition list readers
// (LKPR0024, LKPR0025): one invoice line (parameters 2 to 4: type, number,
// line) with its invoice header, customer and item.
#pragma once

#include "pgms/LKP/reader_frame.hpp"

namespace erp::lkp {

// Reads the line into the outputs that start at parameter `first` (the
// invoice flag; then its text, the NF-e status and its text, the issue date,
// the customer's type, code, CNPJ, CPF, tax-id kind and short name, the
// item code, revision, description, origin, document status and unit of
// measure) and, with `values`, the line's four import values behind them.
// 374 "Nota Fiscal não Cadastrada" with nothing written when any of them is
// missing.
void read_invoice_line(Reading& r, std::size_t first, bool values);

}  // namespace erp::lkp
