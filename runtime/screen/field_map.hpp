// The field map of a screen program: the named fields of its data block, as
// the screen descriptions name them.
//
// A program builds its map from the record struct of its data block, beside
// its layout, so that offsets and widths come from the compiler and never
// from a hand-typed number:
//
//   const screen::FieldMapRegistrar fields{kPasswordScreenset, {
//       ERP_SCREEN_FIELD(PasswordScreen, result),          // "RESULT"
//       ERP_SCREEN_FIELD(PasswordScreen, new_password),    // "NEW-PASSWORD"
//       ERP_SCREEN_FIELD(MainScreen, properties.kind),     // "PROPERTIES-KIND"
//   }};
//
// A member's field name is its C++ name in capitals, with '-' for '_' and
// '.'. A description may take part of a field as NAME(from:length), from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/screen/screen.hpp"

namespace erp::screen {

// "new_password" gives "NEW-PASSWORD", "properties.kind" "PROPERTIES-KIND".
inline std::string field_name_of(std::string_view member) {
    std::string out;
    for (char c : member) {
        if (c == ' ') continue;
        if (c == '_' || c == '.') out += '-';
        else if (c >= 'a' && c <= 'z') out += static_cast<char>(c - 'a' + 'A');
        else out += c;
    }
    return out;
}

// Registers a screenset's field map at start-up: a static object in the
// program's <PROGRAM>_fields.cpp.
struct FieldMapRegistrar {
    FieldMapRegistrar(std::string_view screenset, std::vector<FieldDef> fields) {
        register_fields(screenset, std::move(fields));
    }
};

}  // namespace erp::screen

// One member of a data-block record: its name, offset and width.
#define ERP_SCREEN_FIELD(Record, member)                                                     \
    ::erp::screen::FieldDef {                                                                \
        ::erp::screen::field_name_of(#member), offsetof(Record, member),                     \
            sizeof(static_cast<Record*>(nullptr)->member)                                    \
    }
