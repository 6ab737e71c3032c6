// The columns of GRLATCST that the tax-situation writers DA078N01 and
// DA078C01 share: the key first (company, unit, classification, fiscal
// code), then the fourteen values.
#pragma once

#include <array>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// Parameters: classification (1), fiscal code (2), PDIF 3.4 (3), IBPT 3.2
// (4), PIS, COFINS, IPI and ICMS codes (5)-(8), CSOSN (9) and IPI framing
// (10) digits 3, additional information (11), relief reason digits 2 (12),
// substitution rate 2.7 (13) and margin 3.7 (14), topic kind (15), topic
// (16).
inline constexpr std::size_t kTaxSituationKey = 4;
inline std::array<Column, 18> tax_situation_columns(const WriterFrame& f, const ParamList& p) {
    return {{{"ATCST_EMPRESA", text(f.company())},
             {"ATCST_UNIDADE", text(f.unit())},
             {"ATCST_CLASS_FISCAL", text(p(1))},
             {"ATCST_COD_FISCAL", text(p(2))},
             {"ATCST_PDIF", decimal(p(3), 4)},
             {"ATCST_IBPT", decimal(p(4), 2)},
             {"ATCST_COD_PIS", text(p(5))},
             {"ATCST_COD_COF", text(p(6))},
             {"ATCST_COD_IPI", text(p(7))},
             {"ATCST_COD_TRIB", text(p(8))},
             {"ATCST_COD_CSOSN", text(p(9))},
             {"ATCST_CENQ", text(p(10))},
             {"ATCST_INF_ADIC", text(p(11))},
             {"ATCST_MOTDESICMS", text(p(12))},
             {"ATCST_PERC_SUBT", decimal(p(13), 7)},
             {"ATCST_LUCRO_SUBT", decimal(p(14), 7)},
             {"ATCST_TIPO_TOPICO", text(p(15))},
             {"ATCST_TOPICO", text(p(16))}}};
}

}  // namespace erp::pgms
