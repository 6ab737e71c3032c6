// LKPW0027 commodity item list window: takes a commodity code from
// positions 1-10, lists its items (LKPR0027) with the ten choices kept in
// the settings, and opens three windows for the item on the current row.
// Hands nothing back.
#include "pgms/LKP/LKPW0027.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0027.hpp"

namespace erp::lkp {

namespace lkpw0027_local {
namespace {
using B = CommodityItemsWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0027", "01.00", "01/03/24", kCommodityItemsScreenset, "HACE",
                                  offsetof(B, call_mode), "LKPR0027");
    s.keeps_settings = true;
    return s;
}();

// Choice n (1 to 10) of the screen: its place in the settings record (from
// 1) and its default.
struct Choice {
    std::size_t settings_position;
    char initial;
};
constexpr Choice kChoices[10] = {{1, 'N'}, {2, 'T'}, {4, 'T'}, {5, 'N'}, {6, 'N'},
                                 {7, 'N'}, {8, 'N'}, {9, 'N'}, {10, 'N'}, {3, 'N'}};

constexpr BlockField choice(std::size_t n) { return {offsetof(B, choices) + n - 1, 1}; }
}  // namespace

class LKPW0027 : public ListWindow<LKPW0027, CommodityItemsWindow> {
public:
    LKPW0027() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 146,
                                   .reader_takes_user = true};
    static constexpr KeyField start_keys[] = {{1, 10, offsetof(B, commodity)}};
    // The choices go to the reader as choice 1, choices 4 to 10, choice 2,
    // choice 3.
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, commodity), 10}, {offsetof(B, text), 80}, {offsetof(B, code), 15},
        choice(1), choice(4), choice(5), choice(6), choice(7), choice(8), choice(9), choice(10),
        choice(2), choice(3),
    };
    static constexpr Opening openings[] = {
        {"WIN-LKPW0034", "LKPW0034", '3', {from_row(0, 16, 2)}},
        {"WIN-LKPW0003", "LKPW0003", '2', {from_row(0, 16, 2)}},
        {"WIN-LKPW0015", "LKPW0015", '1', {from_row(0, 76, 2)}},  // the row's item block
    };

    // ---- settings: the ten choices at their places
    void settings_found(const Text<80>& r) {
        for (std::size_t n = 0; n < 10; ++n) b_.choices.data()[n] = r.view()[kChoices[n].settings_position - 1];
    }
    void settings_defaults() {
        for (std::size_t n = 0; n < 10; ++n) b_.choices.data()[n] = kChoices[n].initial;
    }
    void settings_to_record(Text<80>& r) {
        for (std::size_t n = 0; n < 10; ++n) r.data()[kChoices[n].settings_position - 1] = b_.choices.data()[n];
    }

    static constexpr auto events = frame::events<LKPW0027>({
        {'C', "SOBRE", &LKPW0027::about},
        {'C', "WIN-LKPW0034", &LKPW0027::open_window},
        {'C', "WIN-LKPW0003", &LKPW0027::open_window},
        {'C', "WIN-LKPW0015", &LKPW0027::open_window},
        {'C', "CARREGA-GRUPO", &LKPW0027::load_group},
        {'C', "MONTA-GRUPO", &LKPW0027::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0027, kSpec.frame, routines::LKPW0027);

}  // namespace lkpw0027_local
}  // namespace erp::lkp
