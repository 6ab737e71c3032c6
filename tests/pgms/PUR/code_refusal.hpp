// What the purchasing tests ask of a save refused over a code its register
// does not hold: the message starts with the field's label and the code
// ("Comprador 77: ..."), and the refusal names the field, so the cursor
// comes back on it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "runtime/screen/scripted.hpp"

namespace erp::pur::testing {

inline void expect_code_refused(const screen::ScriptedFrontEnd& fe, std::size_t saved, const std::string& message,
                                const std::string& label, const std::string& shown, std::size_t offset) {
    EXPECT_EQ(message.rfind(label + " " + shown + ":", 0), 0u) << message;
    if (fe.screen_at(saved).refused_field.has_value())
        EXPECT_EQ(fe.screen_at(saved).refused_field->offset, offset);
    else
        ADD_FAILURE() << "the refusal names no field";
}

}  // namespace erp::pur::testing
