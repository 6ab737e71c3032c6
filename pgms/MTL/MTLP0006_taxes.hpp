// MTLP0006, the receiving-note screen: the tax side of the current line and
// the totals check. The five taxes of a line (IPI, ICMS, substitution, PIS,
// COFINS) are computed from the line value and the fiscal operation code's
// settings and checked field by field; the fiscal code and the tax codes are
// checked through their routines; the note's totals are compared with the
// supplier's document.
//
// The screen owns one LineTaxes over its data block and hands it every event
// whose name it holds (run() answers false for any other name).
#pragma once

#include <functional>
#include <string_view>

#include "pgms/MTL/MTLP0006.hpp"
#include "runtime/call/program.hpp"

namespace erp::mtl {

// The routine tail every call ends with: company, unit, database type and
// the two handles.
struct RoutineTail {
    ArgView company, unit, database_type, env, conn;
};

class LineTaxes {
public:
    // read_note runs the reader MTLV0006 with an operation on the block's
    // record (the screen's own read step).
    LineTaxes(Mtlp0006Block& block, LineWork& work, std::function<RoutineTail()> tail,
              std::function<void(std::string_view operation)> read_note);

    // Runs a tax, fiscal-code, code-check or totals event ("COD-FISCAL6",
    // "CALCULA-ITEM", "BASE-IPI-NRM", "DIFERENCAS", ...). False when the name
    // is none of them.
    bool run(std::string_view event);

    // CHK00165 with FISCAL-CODE into the current line's settings; its result
    // code stands in RESULT-CODE.
    void read_settings();
    // CHK00171 "1" for the current line: ICMS-TAXATION and the two
    // substitution rates take what it proposes; a failure is cleared.
    void propose();
    // The four conditions under which ICMS substitution is computed.
    bool substitution_applies() const;
    // "CALCULA-ITEM": the item value from quantity and unit price, then all
    // five taxes.
    void calculate_item();

private:
    Mtlp0006Block& b_;
    LineWork& w_;
    std::function<RoutineTail()> tail_;
    std::function<void(std::string_view)> read_note_;
};

}  // namespace erp::mtl
