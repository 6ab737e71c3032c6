// MTLP0006, the receiving-note screen: the tax side of the current line and
// the totals check (not yet filled in: every event is still unknown here).
#include "pgms/MTL/MTLP0006_taxes.hpp"

#include <utility>

namespace erp::mtl {

LineTaxes::LineTaxes(Mtlp0006Block& block, LineWork& work, std::function<RoutineTail()> tail,
                     std::function<void(std::string_view)> read_note)
    : b_(block), w_(work), tail_(std::move(tail)), read_note_(std::move(read_note)) {}

bool LineTaxes::run(std::string_view) { return false; }
void LineTaxes::read_settings() {}
void LineTaxes::propose() {}
bool LineTaxes::substitution_applies() const { return false; }
void LineTaxes::calculate_item() {}

}  // namespace erp::mtl
