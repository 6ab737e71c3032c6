// The columns of VNDAITCE that the insert and update writers of an item's
// accounts per fiscal code (DA016N01, DA016C01) share: the four key columns
// first, then the date and the ten accounts.
#pragma once

#include <array>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// Parameters: item (1), fiscal code (2), the ten accounts (3-12), the date
// day, month, year (13).
inline std::array<Column, 15> item_fiscal_account_columns(const WriterFrame& f, const ParamList& p) {
    return {{{"AITCE_EMPRESA", text(f.company())},
             {"AITCE_UNIDADE", text(f.unit())},
             {"AITCE_COD_ITEM", text(p(1))},
             {"AITCE_COD_FISCAL", text(p(2))},
             {"AITCE_ULT_ATUALIZA", date_dmy(p(13))},
             {"AITCE_CNT_CONTABIL", text(p(3))},
             {"AITCE_CNT_RECEITA", text(p(4))},
             {"AITCE_CNT_DEVOLVE", text(p(5))},
             {"AITCE_CNT_DESP_IPI", text(p(6))},
             {"AITCE_CNT_DESP_ICM", text(p(7))},
             {"AITCE_CNT_DESP_DIF", text(p(8))},
             {"AITCE_CNT_DESP_ISS", text(p(9))},
             {"AITCE_CNT_DESP_PIS", text(p(10))},
             {"AITCE_CNT_DESP_COF", text(p(11))},
             {"AITCE_CNT_DESP_SUB", text(p(12))}}};
}

}  // namespace erp::pgms
