// The columns of the user amounts row GRLAUSVL that DA020N01 and DA020C01
// share: the key first (company, unit, user), then the code, the two
// amounts and the indicator.
#pragma once

#include <array>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// Parameters: USER-ID (1), code digits 1 (2), first and second amount
// digits 10.2 (3), (4), indicator (5).
inline constexpr std::size_t kUserAmountsKey = 3;
inline std::array<Column, 7> user_amounts_columns(const WriterFrame& f, const ParamList& p) {
    return {{{"AUSVL_EMPRESA", text(f.company())},
             {"AUSVL_UNIDADE", text(f.unit())},
             {"AUSVL_MATRICULA", text(p(1))},
             {"AUSVL_CODIGO", text(p(2))},
             {"AUSVL_VALOR_1", decimal(p(3), 2)},
             {"AUSVL_VALOR_2", decimal(p(4), 2)},
             {"AUSVL_INDICADOR", text(p(5))}}};
}

}  // namespace erp::pgms
