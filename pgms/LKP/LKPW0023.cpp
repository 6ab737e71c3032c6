// LKPW0023 lines of one receiving-interface record: the record date and
// time its opener gives (positions 1-8 and 9-18), checked by LKPR0023 with
// "INICIALIZA", then the record's lines, 22 a group; opens LKPW0122 and
// LKPW0161 for the current row's line.
#include "pgms/LKP/LKPW0022.hpp"

#include "pgms/LKP/cursor_window.hpp"
#include "routines/LKP/LKPW0023.hpp"

namespace erp::lkp {

namespace lkpw0023_local {
namespace {
using B = InterfaceLinesWindow;

constexpr WindowSpec kSpec =
    cursor_spec<B>("LKPW0023", "01.00", "27/09/07", kInterfaceLinesScreenset, offsetof(B, call_mode), "LKPR0023");

constexpr KeyPiece kDate = from_block(offsetof(B, record_date), 8, 1);
constexpr KeyPiece kTime = from_block(offsetof(B, record_time), 10, 9);
}  // namespace

class LKPW0023 : public CursorWindow<LKPW0023, InterfaceLinesWindow> {
public:
    LKPW0023() : CursorWindow(kSpec) {}

    static constexpr bool initializes = true;
    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 143};
    static constexpr KeyField start_keys[] = {{1, 8, offsetof(B, record_date)}, {9, 10, offsetof(B, record_time)}};
    static constexpr BlockField reader_fields[] = {{offsetof(B, record_date), 8}, {offsetof(B, record_time), 10}};
    static constexpr Opening openings[] = {
        {"WIN-LKPW0122", "LKPW0122", '1', {kDate, kTime, fixed_text("LN", 19), from_row(0, 3, 21)}},
        {"WIN-LKPW0161", "LKPW0161", ' ', {kDate, kTime, from_row(0, 3, 19)}},
    };

    void initial_values() { b_.screen_pair.set("00"); }

    static constexpr auto events = frame::events<LKPW0023>({
        {'C', "SOBRE", &LKPW0023::about},
        {'C', "WIN-LKPW0122", &LKPW0023::open_window},
        {'C', "WIN-LKPW0161", &LKPW0023::open_window},
        {'C', "CARREGA-GRUPO", &LKPW0023::load_group},
        {'C', "MONTA-GRUPO", &LKPW0023::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0023, kSpec.frame, routines::LKPW0023);

}  // namespace lkpw0023_local
}  // namespace erp::lkp
