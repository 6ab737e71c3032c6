#include "pgms/LKP/consult_menu.hpp"

namespace erp::lkp {

const ConsultKey* consult_key_for(std::span<const ConsultKey> table, std::string_view program) {
    for (const ConsultKey& c : table)
        if (!c.program.empty() && c.program == program) return &c;
    for (const ConsultKey& c : table)
        if (c.program.empty()) return &c;
    return nullptr;
}

bool priority_allows(char user, char consult) { return consult >= user; }

}  // namespace erp::lkp
