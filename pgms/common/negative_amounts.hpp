// Amounts below zero on an issued invoice's lines. No output states a
// sign: the NF-e's schema takes none, the books and the audit files write
// unsigned figures, so an invoice with such an amount (a discount past its
// line's goods, a quantity, price, rate, base or tax stored negative) is
// left out whole by every output and named with the line and the amount.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/common/invoice_figures.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::pgms {

// An amount on a report: at least two decimals, no zeros after them
// ("-50.00", "-0.001").
inline std::string negative_amount_text(const Decimal& value) {
    std::string s = (value.scale() < 2 ? value.truncated(2) : value).str();
    const std::size_t point = s.find('.');
    while (point != std::string::npos && s.size() - point > 3 && s.back() == '0') s.pop_back();
    return s;
}

// The amounts of `amounts` below zero, each by its name and value, comma
// separated ("VALOR DA LINHA -50.00, ICMS -9.00"); empty when none.
inline std::string negative_amounts(const std::vector<std::pair<std::string_view, Decimal>>& amounts) {
    std::string named;
    for (const auto& [name, value] : amounts)
        if (value.is_negative())
            named += (named.empty() ? "" : ", ") + std::string(name) + " " + negative_amount_text(value);
    return named;
}

// The figures of a line below zero, named as above.
inline std::string negative_figures(const LineFigures& f) {
    return negative_amounts({{"VALOR DA LINHA", f.accounting}, {"QUANTIDADE", f.quantity},
                             {"VALOR UNITARIO", f.unit_price}, {"MERCADORIA", f.goods}, {"DESCONTO", f.discount},
                             {"FRETE", f.freight}, {"SEGURO", f.insurance}, {"OUTRAS DESPESAS", f.other_expenses},
                             {"ALIQUOTA DO IPI", f.ipi_rate}, {"BASE DO IPI", f.ipi_base}, {"IPI", f.ipi},
                             {"ALIQUOTA DO ICMS", f.icms_rate}, {"BASE DO ICMS", f.icms_base}, {"ICMS", f.icms},
                             {"BASE DO ST", f.st_base}, {"ST", f.st}});
}

// The same of a line as stored, for a search of the documents a run leaves
// out (pgms/common/left_out.hpp; VNDANFLN's columns in scope): the
// condition that finds such a line, and the name of its first amount below
// zero as a column (20 characters).
#define ERP_LINE_NEGATIVE_CASES                                                                                    \
    "WHEN ANFLN_VALOR_LINHA < 0 THEN 'VALOR DA LINHA' WHEN ANFLN_QTD_IMP < 0 THEN 'QUANTIDADE' "                  \
    "WHEN ANFLN_VALOR_UNIT < 0 THEN 'VALOR UNITARIO' WHEN ANFLN_VALOR_ENTR < 0 THEN 'MERCADORIA' "                 \
    "WHEN ANFLN_VALOR_DSC < 0 THEN 'DESCONTO' WHEN ANFLN_VALOR_FRETE < 0 THEN 'FRETE' "                            \
    "WHEN ANFLN_VALOR_SEGURO < 0 THEN 'SEGURO' WHEN ANFLN_VALOR_DSPFIN < 0 THEN 'OUTRAS DESPESAS' "                \
    "WHEN ANFLN_PERC_IPI < 0 THEN 'ALIQUOTA DO IPI' WHEN ANFLN_BASE_IPI < 0 THEN 'BASE DO IPI' "                  \
    "WHEN ANFLN_VALOR_IPI < 0 THEN 'IPI' WHEN ANFLN_PERC_ICMS < 0 THEN 'ALIQUOTA DO ICMS' "                        \
    "WHEN ANFLN_BASE_ICMS < 0 THEN 'BASE DO ICMS' WHEN ANFLN_VALOR_ICMS < 0 THEN 'ICMS' "                          \
    "WHEN ANFLN_BASE_SUBST < 0 THEN 'BASE DO ST' WHEN ANFLN_VALOR_SUBST < 0 THEN 'ST' "
#define ERP_LINE_HAS_NEGATIVE_AMOUNT                                                                              \
    "(ANFLN_VALOR_LINHA < 0 OR ANFLN_QTD_IMP < 0 OR ANFLN_VALOR_UNIT < 0 OR ANFLN_VALOR_ENTR < 0 OR "              \
    "ANFLN_VALOR_DSC < 0 OR ANFLN_VALOR_FRETE < 0 OR ANFLN_VALOR_SEGURO < 0 OR ANFLN_VALOR_DSPFIN < 0 OR "         \
    "ANFLN_PERC_IPI < 0 OR ANFLN_BASE_IPI < 0 OR ANFLN_VALOR_IPI < 0 OR ANFLN_PERC_ICMS < 0 OR "                   \
    "ANFLN_BASE_ICMS < 0 OR ANFLN_VALOR_ICMS < 0 OR ANFLN_BASE_SUBST < 0 OR ANFLN_VALOR_SUBST < 0)"
inline constexpr std::string_view kLineHasNegativeAmount = ERP_LINE_HAS_NEGATIVE_AMOUNT;
inline constexpr std::string_view kLineNegativeNameColumn = "CASE " ERP_LINE_NEGATIVE_CASES "ELSE ' ' END";
#undef ERP_LINE_HAS_NEGATIVE_AMOUNT
#undef ERP_LINE_NEGATIVE_CASES
inline constexpr std::size_t kLineNegativeNameWidth = 20;

}  // namespace erp::pgms
