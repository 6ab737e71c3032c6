// The condition that puts an issued invoice in the books, shared by the
// output register (TXBI0003) and the fiscal file's block C so the two
// declare the same invoices with the same lines.
#pragma once

#include <string_view>

namespace erp::txb {

// An issued invoice is booked whole once one of its lines has a fiscal code
// marked for the books: every line, also one whose code is kept out of the
// books, so its analytic lines add up to its total (the NF-e's). An invoice
// with no such line is not booked. VNDANFCD's columns are in scope.
inline constexpr std::string_view kInvoiceHasBookedLine =
    "EXISTS (SELECT 1 FROM VNDANFLN BL,GRLACOFI BC WHERE BL.ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "BL.ANFLN_UNIDADE = ANFCD_UNIDADE AND BL.ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "BL.ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND BC.ACOFI_EMPRESA = BL.ANFLN_EMPRESA AND "
    "BC.ACOFI_UNIDADE = BL.ANFLN_UNIDADE AND BC.ACOFI_CODIGO = BL.ANFLN_COD_FISCAL AND BC.ACOFI_LIVROS = 'S')";

}  // namespace erp::txb
