// The columns of the user register GRLAMATR that the insert writer
// DA024N01 and the update writer DA024C02 share: parameters (4) priority
// to (18) buyer code, the ten marks (8) one column each.
#pragma once

#include <array>
#include <string_view>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

inline std::array<Column, 24> user_columns(const ParamList& p) {
    const std::string_view marks = p(8).str();
    auto mark = [&](std::size_t i) { return text(marks.substr(i, 1)); };
    return {{{"AMATR_PRIORIDADE", digits(p(4))},
             {"AMATR_SELETOR", text(p(5))},
             {"AMATR_ORGAO", text(p(6))},
             {"AMATR_GRUPO", text(p(7))},
             {"AMATR_TEXTO_01", mark(0)},
             {"AMATR_TEXTO_02", mark(1)},
             {"AMATR_TEXTO_03", mark(2)},
             {"AMATR_TEXTO_04", mark(3)},
             {"AMATR_TEXTO_05", mark(4)},
             {"AMATR_TEXTO_06", mark(5)},
             {"AMATR_TEXTO_07", mark(6)},
             {"AMATR_TEXTO_08", mark(7)},
             {"AMATR_TEXTO_09", mark(8)},
             {"AMATR_TEXTO_10", mark(9)},
             {"AMATR_PROGRAMA1", text(p(9))},
             {"AMATR_PROGRAMA2", text(p(10))},
             {"AMATR_PROGRAMA3", text(p(11))},
             {"AMATR_PROGRAMA4", text(p(12))},
             {"AMATR_PROGRAMA5", text(p(13))},
             {"AMATR_EMAIL", text(p(14))},
             {"AMATR_DILI", text(p(15))},
             {"AMATR_PRGR", text(p(16))},
             {"AMATR_COOR", text(p(17))},
             {"AMATR_CMPR", text(p(18))}}};
}

}  // namespace erp::pgms
