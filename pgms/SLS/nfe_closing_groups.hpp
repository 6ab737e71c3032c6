// The closing groups of the NF-e XML file, written after the invoice's last
// det element, in this order: total (ICMSTot, and ISSQNtot for an invoice
// with ISS), transp (freight mode, carrier, vehicle, volumes), cobr (the
// bill and its installments, registered first when the run asks for it),
// pag (one payment), infAdic (fiscal and general observations) and exporta
// (for an operation with a foreign country). Each group is a constant piece
// list over a work record prepared from the invoice.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "pgms/SLS/nfe_item_groups.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// Fills the total, transp, cobr, pag, infAdic and exporta steps.
void install_closing_steps(NfeSteps& steps);

// The text of observation lines 1 to `count` as the invoice writes it:
// the last line loses its trailing blanks, every other line keeps its text
// and one blank after it (a line filled to its last position keeps no
// blank, a blank line becomes one blank); only the first `max_lines` lines
// are joined; the joined text loses its leading blanks and is cut at
// `width` characters.
std::string join_text_lines(std::span<const Text<kItemTextWidth>> lines, std::size_t count, std::size_t max_lines,
                            std::size_t width);

}  // namespace erp::sls
