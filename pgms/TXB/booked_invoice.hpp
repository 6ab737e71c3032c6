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

// An invoice whose stored total is not the sum of its lines' values: the
// NF-e, the output register, the register of issued invoices and IN86
// state the lines, the fiscal file's C100 the total, and the validator
// refuses a document whose total is not its analytic lines'. Every output
// leaves such an invoice out whole and names it. VNDANFCD's columns are in
// scope; a half cent apart is the same (a back end may keep the amounts as
// binary fractions); an invoice without a stored total (NULL) states
// none to differ.
#define ERP_INVOICE_LINES_SUM                                                                                    \
    "(SELECT SUM(TL.ANFLN_VALOR_LINHA) FROM VNDANFLN TL WHERE TL.ANFLN_EMPRESA = ANFCD_EMPRESA AND "              \
    "TL.ANFLN_UNIDADE = ANFCD_UNIDADE AND TL.ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND TL.ANFLN_NUM_NOTA = ANFCD_NUM_NOTA)"
inline constexpr std::string_view kInvoiceTotalDiffers =
    "(ANFCD_TOT_NOTA IS NOT NULL AND ABS(ANFCD_TOT_NOTA - " ERP_INVOICE_LINES_SUM ") >= 0.005)";
// The same as a column of an omission search (left_out.hpp): blank when
// the total differs, so it reads as a missing register row.
inline constexpr std::string_view kInvoiceTotalAgreesColumn =
    "CASE WHEN ANFCD_TOT_NOTA IS NOT NULL AND ABS(ANFCD_TOT_NOTA - " ERP_INVOICE_LINES_SUM ") >= 0.005 "
    "THEN ' ' ELSE 'S' END";
#undef ERP_INVOICE_LINES_SUM
inline constexpr std::string_view kInvoiceTotalDiffersWords = "VALOR TOTAL DA NF DIFERENTE DA SOMA DAS LINHAS (VNDANFCD)";

}  // namespace erp::txb
