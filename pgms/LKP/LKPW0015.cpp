// LKPW0015 item position window: takes an item code from positions 2-17,
// shows the item's planning parameters and stock and, date by date, its
// needs and supplies with the projected balance (LKPR0015) as the two
// choices kept in the settings ask, and opens seven windows for the item
// with the item block the reader returned. Hands nothing back.
#include "pgms/LKP/LKPW0015.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0015.hpp"

namespace erp::lkp {

namespace lkpw0015_local {
namespace {
using B = ItemPositionWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0015", "01.00", "01/03/24", kItemPositionScreenset, "HACE",
                                  offsetof(B, call_mode), "LKPR0015");
    s.keeps_settings = true;
    return s;
}();

// The item block (positions 2-77) from the fields as the reader left them.
constexpr KeyPiece kCode = from_block(offsetof(B, item), 16, 2);
constexpr KeyPiece kDescription = from_block(offsetof(B, description), 55, 18);
constexpr KeyPiece kUnit = from_block(offsetof(B, unit), 4, 73);
constexpr KeyPiece kOrigin = from_block(offsetof(B, origin), 1, 77);
}  // namespace

// The user's settings record of the window (CHK00056).
struct Lkpw0015Settings {
    Text<1> first_choice;  // 1
    Text<1> second_choice;  // 2
    Text<78> kept_3;
};
static_assert(sizeof(Lkpw0015Settings) == 80);

class LKPW0015 : public ListWindow<LKPW0015, ItemPositionWindow> {
public:
    LKPW0015() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .rows = offsetof(B, rows),
                                   .row_width = 139,
                                   .reader_takes_user = true};
    static constexpr KeyField start_keys[] = {{2, 16, offsetof(B, item)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, item), 16},          {offsetof(B, description), 55},  {offsetof(B, unit), 4},
        {offsetof(B, origin), 1},         {offsetof(B, document_status), 2}, {offsetof(B, order_multiple), 11},
        {offsetof(B, economic_lot), 11},  {offsetof(B, minimum_stock), 11}, {offsetof(B, reorder_point), 11},
        {offsetof(B, lead_time), 4},      {offsetof(B, manufacturing_cycle), 4}, {offsetof(B, total_lead_time), 4},
        {offsetof(B, stock), 11},         {offsetof(B, first_choice), 1},  {offsetof(B, second_choice), 1},
    };
    static constexpr Opening openings[] = {
        {"WIN-LKPW0058", "LKPW0058", ' ', {kCode, kDescription, kUnit, kOrigin}},
        {"WIN-LKPW0077", "LKPW0077", ' ', {kCode, kDescription, kUnit, kOrigin}},
        {"WIN-LKPW0039", "LKPW0039", ' ', {kCode, kDescription, kUnit, kOrigin}},
        {"WIN-LKPW0042", "LKPW0042", ' ', {kCode, kDescription, kUnit, kOrigin}},
        {"WIN-LKPW0006", "LKPW0006", ' ', {kCode}},
        {"WIN-LKPW0038", "LKPW0038", ' ', {kCode, kDescription, kUnit, kOrigin}},
        {"WIN-LKPW0072", "LKPW0072", ' ', {kCode, kDescription, kUnit, kOrigin}},
    };

    // ---- settings: positions 1 and 2 the two choices
    void settings_found(const Text<80>& r) {
        const auto& s = as_record<Lkpw0015Settings>(r);
        b_.first_choice = s.first_choice;
        b_.second_choice = s.second_choice;
    }
    void settings_defaults() {
        b_.first_choice.set("E");
        b_.second_choice.set("T");
    }
    void settings_to_record(Text<80>& r) {
        auto& s = as_record<Lkpw0015Settings>(r);
        s.first_choice = b_.first_choice;
        s.second_choice = b_.second_choice;
    }

    static constexpr auto events = frame::events<LKPW0015>({
        {'C', "SOBRE", &LKPW0015::about},
        {'C', "WIN-LKPW0058", &LKPW0015::open_window},
        {'C', "WIN-LKPW0077", &LKPW0015::open_window},
        {'C', "WIN-LKPW0039", &LKPW0015::open_window},
        {'C', "WIN-LKPW0042", &LKPW0015::open_window},
        {'C', "WIN-LKPW0006", &LKPW0015::open_window},
        {'C', "WIN-LKPW0038", &LKPW0015::open_window},
        {'C', "WIN-LKPW0072", &LKPW0015::open_window},
        {'C', "CARREGA-GRUPO", &LKPW0015::load_group},
        {'C', "MONTA-GRUPO", &LKPW0015::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0015, kSpec.frame, routines::LKPW0015);

}  // namespace lkpw0015_local
}  // namespace erp::lkp
