// GENP0018 stand-in: the suite's print-options window, opened with action
// letter "I" by the main program and the receiving-interface manager, and
// the batch-report window a menu option opens.
//
// Called with the 386-byte session record (the "I" form): bytes 186-187 hold
// the caller's print option with its two characters in reverse order and
// 188-195 the caller's id. This installation prints every report to a file,
// so there is nothing to choose: the window shows the option in a message
// box and hands it back unchanged in bytes 186-187.
//
// Called with the 415-byte common area (a menu option, a lookup window): the
// function is not available here (placeholder_window.hpp).
#include <string>

#include "outside/placeholder_window.hpp"
#include "outside/routine.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/STDR/STDR0038.hpp"

namespace erp::outside {
namespace {
struct GENP0018 : PlaceholderWindow {
    GENP0018() : PlaceholderWindow("GENP0018") {}

    int run(Args args) override {
        if (args[0].size >= 415) return PlaceholderWindow::run(args);
        const char* record = args[0].data;
        const std::string option{record[187], record[186]};
        report("Op\xE7\xE3o de Impress\xE3o: " + option);
        // Ends as a started window does, so that it can be opened again.
        Text<15> user(std::string_view(record + 33, 15));
        Text<1> op("E");
        Text<8> id("GENP0018"), target;
        Text<40> path;
        Num<5> rc;
        call(routines::STDR0038, op, id, target, path, user, rc, args[1], args[2]);
        return 0;
    }
};
}  // namespace
ERP_REGISTER_PROGRAM(GENP0018, routines::GENP0018);
}  // namespace erp::outside
