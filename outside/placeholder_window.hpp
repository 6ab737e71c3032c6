// Windows of the wider suite that the main program opens but that this
// system does not deliver (the batch-report window, the selector help, the
// lookup of the selector's programs, ...). Each stand-in takes its session
// area and the two handles, tells the user that the function is not
// available here (message 256, "Opção não Disponível no Momento"), and ends
// as every started screen does: with the launcher's "E" under its own id, so
// that it can be opened again. It changes nothing in the area it was given.
#pragma once

#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class PlaceholderWindow : public Program {
public:
    explicit PlaceholderWindow(std::string_view id) : id_(id) {}
    // The 386-byte session record is the least; the 415-byte common area is
    // accepted as well.
    std::span<const std::size_t> parameters() const override { return Params<386, 4, 4>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args args) override;

private:
    Text<8> id_;
};

}  // namespace erp::outside
