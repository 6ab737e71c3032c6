// The result columns of the reader form (statement.hpp): a fixed-width
// field and how a NULL resets it. Frames whose functions take the columns a
// program reads into, and run the statement in their .cpp files, include
// this header and not the statement interface.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/call/program.hpp"

namespace erp::db {

enum class Kind : std::uint8_t { Text, Digits };

// The reset value of a field: digits to zeros, text to spaces.
void reset(std::span<char> field, Kind kind);

// One fixed-width result field bound to a column.
struct Column {
    std::span<char> field;
    Kind kind = Kind::Text;
};
template <class F>
Column text(F& field) { return {arg(field).bytes(), Kind::Text}; }
template <class F>
Column digits(F& field) { return {arg(field).bytes(), Kind::Digits}; }

}  // namespace erp::db
