// The columns of GRLAMAQN that the machine writers DA023N01 and DA023C01
// share: the key first (company, unit, machine), then description,
// abbreviation and status.
#pragma once

#include <array>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// Parameters: machine (1), description (2), abbreviation (3), status (4).
inline std::array<Column, 6> machine_columns(const WriterFrame& f, const ParamList& p) {
    return {{{"EMPRESA", text(f.company())},
             {"UNIDADE", text(f.unit())},
             {"RECURSO", text(p(1))},
             {"DESC_RECURSO", text(p(2))},
             {"ABREV_RECURSO", text(p(3))},
             {"STATUS_RECURSO", text(p(4))}}};
}

}  // namespace erp::pgms
