// What the machine qualification screens (PRDP0005, PRDP0004) share on the
// register frame: the start from the machine register with START-MODE "1"
// (the machine of START-KEY-AREA checked and shown at once) and the
// machine check "RECURSO" through CHK00259, its description into the block.
#pragma once

#include <string_view>

#include "pgms/frame/register_frame.hpp"
#include "routines/CHK/CHK00259.hpp"

namespace erp::prd {

inline constexpr std::string_view kMachineCheck = routines::CHK00259;

// The start key the machine register hands over: the machine.
struct MachineStartKey {
    Text<15> machine;
};
static_assert(sizeof(MachineStartKey) == 15);

template <class Self>
class MachineScreen : public frame::RegisterScreen<Self> {
protected:
    using frame::RegisterScreen<Self>::RegisterScreen;

    // The block's machine code and its description.
    virtual Text<15>& machine() = 0;
    virtual Text<80>& machine_description() = 0;

    void take_settings(bool) override {}
    void start_reads() override {
        this->take_start_area(*this->area_, own_);
        if (own_.started_with_key()) {
            machine() = field_at<MachineStartKey>(own_.start_key.bytes()).machine;
            this->event().set("RECURSO");
            check_machine();
        }
    }

    // "RECURSO": the machine through CHK00259, its description shown.
    void check_machine() {
        if (!this->ok()) return;
        Text<1> one("1");
        Text<20> abbreviation;
        Text<1> status;
        this->routine(kMachineCheck, one, machine(), machine_description(), abbreviation, status, this->result());
    }

    CommonArea own_;  // START-MODE and START-KEY-AREA as received
};

}  // namespace erp::prd
