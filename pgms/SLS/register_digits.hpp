// The digits the invoices state of numbers the registers keep wider: the
// registers keep a CNPJ in fifteen digits, a country code in five and an
// invoice number in ten, each with a leading digit the documents drop.
#pragma once

#include <string_view>

#include "pgms/common/tax_id_text.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// The fourteen digits of a CNPJ kept in fifteen (the first a leading zero).
using pgms::cnpj_digits;

// The four digits of a country code kept in five (cPais).
inline std::string_view country_code_digits(std::string_view five) { return five.substr(1); }

// The nine digits of an invoice number kept in ten (nNF).
inline std::string_view invoice_number_digits(const Num<10>& number) { return number.view().substr(1); }

}  // namespace erp::sls
