// LKPW0022 receiving-interface records: the records LKPR0022 selects, 22 a
// group; opens LKPW0122, LKPW0023, LKPW0123 and LKPW0162 for the current
// row's record date and time.
#include "pgms/LKP/LKPW0022.hpp"

#include "pgms/LKP/cursor_window.hpp"
#include "routines/LKP/LKPW0022.hpp"

namespace erp::lkp {

namespace lkpw0022_local {
namespace {
using B = InterfaceListWindow;

constexpr WindowSpec kSpec =
    cursor_spec<B>("LKPW0022", "01.00", "14/09/07", kInterfaceListScreenset, offsetof(B, call_mode), "LKPR0022");

constexpr KeyPiece kDate = from_row(0, 8, 1);
constexpr KeyPiece kTime = from_row(8, 10, 9);
}  // namespace

class LKPW0022 : public CursorWindow<LKPW0022, InterfaceListWindow> {
public:
    LKPW0022() : CursorWindow(kSpec) {}

    static constexpr bool initializes = false;
    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 120};
    // The reader takes nothing between the operation and the rows.
    void reader_arguments(std::vector<ArgView>&) {}
    static constexpr Opening openings[] = {
        {"WIN-LKPW0122", "LKPW0122", '1', {kDate, kTime, fixed_text("NF000", 19)}},
        {"WIN-LKPW0023", "LKPW0023", '1', {kDate, kTime}},
        {"WIN-LKPW0123", "LKPW0123", '1', {kDate, kTime}},
        {"WIN-LKPW0162", "LKPW0162", ' ', {kDate, kTime}},
    };

    void initial_values() { b_.screen_pair.set("00"); }

    static constexpr auto events = frame::events<LKPW0022>({
        {'C', "SOBRE", &LKPW0022::about},
        {'C', "WIN-LKPW0122", &LKPW0022::open_window},
        {'C', "WIN-LKPW0023", &LKPW0022::open_window},
        {'C', "WIN-LKPW0123", &LKPW0022::open_window},
        {'C', "WIN-LKPW0162", &LKPW0022::open_window},
        {'C', "CARREGA-GRUPO", &LKPW0022::load_group},
        {'C', "MONTA-GRUPO", &LKPW0022::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0022, kSpec.frame, routines::LKPW0022);

}  // namespace lkpw0022_local
}  // namespace erp::lkp
