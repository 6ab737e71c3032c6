// A register pick list (outside/register_list_windows.cpp) as a screen's
// test drives it when the screen opens one with F2: the steps that load the
// list, choose a code with Enter and close the list, and the codes the list
// showed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/scripted.hpp"

namespace erp::testing {

inline constexpr std::string_view kRegisterListScreenset = "PGMS\\LKP\\LKPWLIST";

// The list loaded, `code` chosen and handed back with Enter, the list closed.
inline screen::ScriptedFrontEnd& pick_in_register_list(screen::ScriptedFrontEnd& fe, std::string_view code) {
    constexpr std::size_t kMode = 130, kCode = 262;
    std::string chosen(code);
    chosen.resize(20, ' ');
    return fe.step('C', "CARREGA-GRUPO", {}).step('C', "DEVOLVE", {{kCode, chosen}}).step(' ', "", {{kMode, "F"}});
}

// The codes of the rows a register list's data block holds, in list order.
inline std::vector<std::string> register_list_codes(const std::string& block) {
    constexpr std::size_t kRows = 322, kRowWidth = 75, kCodeWidth = 20, kRowCount = 22;
    std::vector<std::string> out;
    for (std::size_t r = 0; r < kRowCount; ++r) {
        std::string code = block.substr(kRows + r * kRowWidth, kCodeWidth);
        code.erase(code.find_last_not_of(' ') + 1);
        if (!code.empty()) out.push_back(code);
    }
    return out;
}

// The codes of the rows the last register list shown held.
inline std::vector<std::string> register_list_codes(const screen::ScriptedFrontEnd& fe) {
    for (std::size_t i = fe.screens().size(); i-- > 0;)
        if (fe.screen_at(i).screenset == kRegisterListScreenset) return register_list_codes(fe.screen_at(i).data);
    return {};
}

}  // namespace erp::testing
