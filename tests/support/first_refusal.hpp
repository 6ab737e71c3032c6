// The screens a scripted run showed, read for the first that came back from
// a refusal naming a field: its place among them and a transcript of every
// message with the field the cursor stood on, for a failure's words; and
// that transcript alone.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/screen/scripted.hpp"

namespace erp::testing {

struct FirstRefusal {
    std::size_t at = 0;  // 0: no screen came back from a refusal naming a field
    std::string said;
};

// `extra` adds a word about each screen to the transcript (its current row).
inline FirstRefusal first_refusal(const std::vector<screen::ShownScreen>& shown,
                                  const std::function<std::string(const screen::ShownScreen&)>& extra = {}) {
    FirstRefusal r;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        r.said += "\n" + shown[i].message + " [" + shown[i].focus + "]";
        if (extra) r.said += " " + extra(shown[i]);
        if (shown[i].refused_field && !r.at) r.at = i;
    }
    return r;
}

// Every message shown, with the field the cursor stood on.
inline std::string transcript(const std::vector<screen::ShownScreen>& shown) { return first_refusal(shown).said; }

}  // namespace erp::testing
