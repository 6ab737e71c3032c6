// Check routines that serve callers with argument lists of their own under
// one name and one function code (the receiving-note screen and the
// receiving-interface manager): such a routine takes its arguments whole,
// tells the lists apart by their number, and cuts each argument to the width
// that the chosen list declares, refusing a shorter one as the registry
// refuses it for a routine of one list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"

namespace erp::outside {

// The first widths.size() arguments, each cut to its width.
inline std::vector<ArgView> fit(std::string_view routine, Args args, std::span<const std::size_t> widths) {
    if (args.size() < widths.size())
        throw CallError("chamada de " + std::string(routine) + " com " + std::to_string(args.size()) +
                        " argumento(s); a rotina declara " + std::to_string(widths.size()));
    std::vector<ArgView> cut(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (args[i].data == nullptr || args[i].size < widths[i])
            throw CallError("chamada de " + std::string(routine) + ": argumento " + std::to_string(i + 1) + " tem " +
                            std::to_string(args[i].size) + " byte(s); a rotina declara " +
                            std::to_string(widths[i]));
        cut[i] = ArgView{args[i].data, widths[i]};
    }
    return cut;
}

}  // namespace erp::outside
