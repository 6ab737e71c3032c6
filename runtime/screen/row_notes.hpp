// The notes a list filler gives beside the codes of the list it filled:
// the description of each entry, in list order. A filler hands its caller
// only the codes (the list's shape is fixed by its callers); it leaves the
// descriptions here, under the list's bytes as it wrote them, and a
// pick-list window's `note` column shows them beside the codes. A list
// whose bytes changed since (another filler, a program that wrote it) has
// no notes, so a note never stands beside a code it does not describe.
// A few dozen lists are kept, the oldest dropped first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace erp::screen {

// Keeps the notes of a list just filled (Latin-1, one per entry in order).
void remember_row_notes(std::string_view list, std::vector<std::string> notes);

// The notes of a list whose bytes are these, or an empty list.
std::vector<std::string> row_notes(std::string_view list);

}  // namespace erp::screen
