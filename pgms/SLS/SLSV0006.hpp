// SLSV0006, the reader of the import-declaration screen: its call path, its
// parameters and the three statements it runs (for the tests).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "routines/SLS/SLSV0006.hpp"

namespace erp::sls {

inline constexpr std::string_view kSlsv0006Path = routines::SLSV0006;

// Parameters, counted from 1: the operation, the invoice line (type,
// number, line), its four import amounts, the declaration and its fields,
// the addition item and its fields, then USER-ID, CALLER-ID, a byte the
// reader does not read, the two found flags and RESULT-CODE before the
// session fields.
inline constexpr std::size_t kSlsv0006Parameters = 40;
inline constexpr lkp::NoteTail kSlsv0006Tail{30, 31, 32, 35};

// The keys the statements take, each at its full width as the caller holds
// it: company, unit, invoice type, number (10 digits), line (2 digits),
// declaration (15), addition (3 digits) and sequence (5 digits).
struct ImportKey {
    std::string_view company, unit, type, number, line, declaration, addition, sequence;
};

// "LINHA-NFF": the line's import taxes.
db::SqlBuilder import_line_statement(const ImportKey& k);
// "NUMERO-DI": one declaration of the line with its exporter.
db::SqlBuilder declaration_statement(const ImportKey& k);
// "SEQ-ADICAO-DI": one addition item with its manufacturer.
db::SqlBuilder addition_item_statement(const ImportKey& k);

}  // namespace erp::sls
