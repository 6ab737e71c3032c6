#include "outside/placeholder_window.hpp"

#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "routines/STDR/STDR0038.hpp"

namespace erp::outside {

int PlaceholderWindow::run(Args args) {
    Num<5> message(Decimal(256));
    Text<62> text;
    call(routines::STDR0029, message, text);
    call(routines::STDR0030, text);
    // The user of the session: byte 33 of the session record, byte 65 of the
    // common area (told apart by their length).
    const std::size_t user_at = args[0].size >= 415 ? 65 : 33;
    Text<15> user(args[0].str().substr(user_at, 15));
    Text<1> op("E");
    Text<8> target;
    Text<40> path;
    Num<5> rc;
    call(routines::STDR0038, op, id_, target, path, user, rc, args[1], args[2]);
    return 0;
}

}  // namespace erp::outside
