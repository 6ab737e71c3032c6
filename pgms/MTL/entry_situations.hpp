// The tax situations of an entry from those of the supplier's exit: a
// supplier's invoice states the situations of its own exit (IPI 50-99,
// PIS and COFINS 01-49), while the receiving note books an entry and needs
// the entry codes (IPI 00-49, PIS and COFINS 50-99) in its lines and later
// in the fiscal file.
//
// IPI: each exit code has its entry twin fifty below (50 taxed -> 00 entry
// with credit, 51 -> 01 zero rate, 52 -> 02 exempt, 53 -> 03 not taxed,
// 54 -> 04 immune, 55 -> 05 suspended, 99 other exits -> 49 other entries).
// PIS and COFINS: a taxed exit (01, 02, 03, 05) -> 50 acquisition with the
// right to credit; 04 single-phase -> 70 acquisition without credit; 06
// zero rate -> 73; 07 exempt -> 71; 08 no incidence -> 74; 09 suspended ->
// 72; 49 other exits -> 98 other entries. A code already of an entry, or
// one these tables do not know, is kept as it is.
#pragma once

#include <string_view>

#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline bool two_digits(std::string_view c) {
    return c.size() == 2 && c[0] >= '0' && c[0] <= '9' && c[1] >= '0' && c[1] <= '9';
}

inline void entry_ipi_situation(Text<2>& code) {
    const std::string_view c = code.view();
    if (!two_digits(c)) return;
    const int n = (c[0] - '0') * 10 + (c[1] - '0');
    if (n >= 50 && n <= 55) {
        const char entry[3] = {'0', static_cast<char>('0' + (n - 50)), 0};
        code.set(std::string_view(entry, 2));
    } else if (n == 99) {
        code.set("49");
    }
}

inline void entry_pis_cofins_situation(Text<2>& code) {
    static constexpr std::string_view kExit[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49"};
    static constexpr std::string_view kEntry[] = {"50", "50", "50", "70", "50", "73", "71", "74", "72", "98"};
    for (std::size_t i = 0; i < std::size(kExit); ++i) {
        if (code.view() == kExit[i]) {
            code.set(kEntry[i]);
            return;
        }
    }
}

}  // namespace erp::mtl
