// The condition that puts an issued invoice in the books, shared by the
// output register (TXBI0003) and the fiscal file's block C so the two
// declare the same invoices with the same lines.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "pgms/common/invoice_figures.hpp"

namespace erp::txb {

// An invoice not yet booked: its booked flag blank, or NULL (a row written
// by hand or by an import), which reads as blank. VNDANFCD's columns are in
// scope.
inline constexpr std::string_view kInvoiceUnbooked = "(ANFCD_FLAG_RSCD IS NULL OR ANFCD_FLAG_RSCD = ' ')";

// The payment indicator of the books (IND_PGTO) as one column, the rule the
// NF-e's indPag follows too (pgms/common/invoice_figures.hpp).
inline constexpr std::string_view kPaymentIndicatorColumn = ERP_PAYMENT_INDICATOR;

// An issued invoice is booked whole once one of its lines has a fiscal code
// marked for the books: every line, also one whose code is kept out of the
// books, so its analytic lines add up to its total (the NF-e's). An invoice
// with no such line is not booked. VNDANFCD's columns are in scope.
inline constexpr std::string_view kInvoiceHasBookedLine =
    "EXISTS (SELECT 1 FROM VNDANFLN BL,GRLACOFI BC WHERE BL.ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "BL.ANFLN_UNIDADE = ANFCD_UNIDADE AND BL.ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "BL.ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND BC.ACOFI_EMPRESA = BL.ANFLN_EMPRESA AND "
    "BC.ACOFI_UNIDADE = BL.ANFLN_UNIDADE AND BC.ACOFI_CODIGO = BL.ANFLN_COD_FISCAL AND BC.ACOFI_LIVROS = 'S')";

// An invoice the output register either books or names as left out: one
// with a line for the books (above), one with a line whose fiscal code has
// no row (GRLACOFI: whether it is for the books cannot be told), or one
// without lines. A run that declares only booked invoices names every such
// invoice the register has not booked. VNDANFCD's columns are in scope.
inline constexpr std::string_view kInvoiceForRegister =
    "(EXISTS (SELECT 1 FROM VNDANFLN BL,GRLACOFI BC WHERE BL.ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "BL.ANFLN_UNIDADE = ANFCD_UNIDADE AND BL.ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "BL.ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND BC.ACOFI_EMPRESA = BL.ANFLN_EMPRESA AND "
    "BC.ACOFI_UNIDADE = BL.ANFLN_UNIDADE AND BC.ACOFI_CODIGO = BL.ANFLN_COD_FISCAL AND BC.ACOFI_LIVROS = 'S') OR "
    "EXISTS (SELECT 1 FROM VNDANFLN ML WHERE ML.ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "ML.ANFLN_UNIDADE = ANFCD_UNIDADE AND ML.ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "ML.ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND NOT EXISTS (SELECT 1 FROM GRLACOFI MC WHERE "
    "MC.ACOFI_EMPRESA = ML.ANFLN_EMPRESA AND MC.ACOFI_UNIDADE = ML.ANFLN_UNIDADE AND "
    "MC.ACOFI_CODIGO = ML.ANFLN_COD_FISCAL)) OR "
    "NOT EXISTS (SELECT 1 FROM VNDANFLN NL WHERE NL.ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "NL.ANFLN_UNIDADE = ANFCD_UNIDADE AND NL.ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "NL.ANFLN_NUM_NOTA = ANFCD_NUM_NOTA))";

// Whether an invoice counts as issued for the books: an electronic one
// (model 55) once denied, voided, cancelled or authorised (NF-e state D, I,
// C or P); another once the invoice register has a state (its flag); either,
// when its type is not registered.
inline bool issued_for_books(std::string_view flag, std::string_view nfe_state, std::string_view model,
                             bool type_registered) {
    const bool issued_nfe = nfe_state.find_first_of("DICP") != std::string_view::npos;
    if (model == "55") return issued_nfe;
    return type_registered ? flag != " " : issued_nfe || flag != " ";
}

// The unbooked invoices of a period and what the books need of each, in
// number order: VNDANFCD's number, flag and NF-e state, the model of its
// type (GRLATINF, outer join), its type as registered (blank when not) and
// "S" when one of its lines has a fiscal code for the books: the head,
// kInvoiceHasBookedLine, the tail; the caller adds the company, its ranges
// and the condition that the invoice is unbooked, then kUnbookedOrder.
inline constexpr std::string_view kUnbookedHead =
    "SELECT ANFCD_NUM_NOTA,ANFCD_FLAG_NOTA,ANFCD_STS_NFE,ATINF_MODELO,ATINF_TIPO_NOTA,CASE WHEN ";
inline constexpr std::string_view kUnbookedTail =
    " THEN 'S' ELSE 'N' END FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND "
    "ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER WHERE ANFCD_EMPRESA = ";
inline constexpr std::string_view kUnbookedOrder = " ORDER BY ANFCD_NUM_NOTA";
inline constexpr std::size_t kUnbookedWidths[] = {10, 1, 1, 2, 3, 1};

// Why an unbooked invoice stays out of the books, or Ready when a run of
// the output register books it.
enum class Unbooked { Ready, NotAuthorised, NotIssued, NotForBooks };

inline Unbooked unbooked_reason(std::string_view flag, std::string_view nfe_state, std::string_view model,
                                std::string_view type, std::string_view booked_line) {
    if (booked_line != "S") return Unbooked::NotForBooks;
    const bool registered = type.find_first_not_of(' ') != std::string_view::npos;
    if (issued_for_books(flag, nfe_state, model, registered)) return Unbooked::Ready;
    return model == "55" || !registered ? Unbooked::NotAuthorised : Unbooked::NotIssued;
}

// The reason in the words of the register's report (capitals, no accents).
inline std::string unbooked_words(Unbooked why, std::string_view nfe_state) {
    switch (why) {
    case Unbooked::NotAuthorised:
        return "NF-E NAO AUTORIZADA (SITUACAO '" + std::string(nfe_state) + "')";
    case Unbooked::NotIssued: return "NF NAO IMPRESSA";
    case Unbooked::NotForBooks: return "NENHUM COD. FISCAL DA NF MARCADO PARA OS LIVROS";
    case Unbooked::Ready: break;
    }
    return {};
}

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

// The tax situations of an invoice line as the books state them: the
// fiscal file writes the ICMS situation as the goods' origin and the
// two-digit code of the situation table (CST_ICMS, three digits, in C170
// and C190), the IPI, PIS and COFINS situations as stored (empty when
// blank: not stated). The validator refuses a code that is not one of its
// table's, so a line with such a code keeps its invoice out of the output
// register and the fiscal file, named with the line and the situation.
namespace situation_tables {
inline bool one_of(std::string_view code, std::initializer_list<std::string_view> table) {
    return std::find(table.begin(), table.end(), code) != table.end();
}
inline bool not_stated(std::string_view code) { return code.find_first_not_of(' ') == std::string_view::npos; }
}  // namespace situation_tables

// Empty when the line's situations can be stated; else the words naming
// the first one that cannot (capitals, no accents), the stored value
// between quotes so a blank shows.
// `ipi_charged`: the line carries IPI, whose situation must then be stated
// (the IPI assessment takes it by situation).
inline std::string line_situation_refusal(std::string_view origin, std::string_view icms, std::string_view ipi,
                                          std::string_view pis, std::string_view cofins, bool ipi_charged) {
    using situation_tables::not_stated;
    using situation_tables::one_of;
    const auto quoted = [](std::string_view v) { return "'" + std::string(v) + "'"; };
    if (origin.size() != 1 || origin[0] < '0' || origin[0] > '8')
        return "ORIGEM DA MERCADORIA " + quoted(origin) + " INVALIDA";
    if (!one_of(icms, {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"}))
        return "CST DO ICMS " + quoted(icms) + " INVALIDO";
    if (not_stated(ipi) && ipi_charged) return "CST DO IPI EM BRANCO NA LINHA COM IPI";
    if (!not_stated(ipi) &&
        !one_of(ipi, {"00", "01", "02", "03", "04", "05", "49", "50", "51", "52", "53", "54", "55", "99"}))
        return "CST DO IPI " + quoted(ipi) + " INVALIDO";
    const std::initializer_list<std::string_view> social = {
        "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56",
        "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
    if (!not_stated(pis) && !one_of(pis, social)) return "CST DO PIS " + quoted(pis) + " INVALIDO";
    if (!not_stated(cofins) && !one_of(cofins, social)) return "CST DO COFINS " + quoted(cofins) + " INVALIDO";
    return {};
}

}  // namespace erp::txb
