// LKPW0021 import guide list: the import guides of one purchase-order
// installment (LKPR0021, 17 a group), for the order type (its START-MODE)
// and the 117-position header its opener gives; opens the import guide
// window LKPW0004 for the current row with that header as received and the
// row's guide number.
#include "pgms/LKP/LKPW0021.hpp"

#include "pgms/LKP/cursor_window.hpp"
#include "routines/LKP/LKPW0021.hpp"

namespace erp::lkp {

namespace lkpw0021_local {
namespace {
using B = GuideListWindow;

constexpr WindowSpec kSpec =
    cursor_spec<B>("LKPW0021", "01.00", "20/07/07", kGuideListScreenset, offsetof(B, call_mode), "LKPR0021");

inline constexpr std::size_t kHeaderWidth = 117;
}  // namespace

class LKPW0021 : public CursorWindow<LKPW0021, GuideListWindow> {
public:
    LKPW0021() : CursorWindow(kSpec) {}

    static constexpr bool initializes = false;
    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 79,
                                   .row_count = 17,
                                   .reader_takes_result = false};
    // The header shown, from the opener's START-KEY-AREA.
    static constexpr KeyField start_keys[] = {
        {1, 10, offsetof(B, order_number)}, {11, 2, offsetof(B, header_a)},   {13, 2, offsetof(B, header_b)},
        {15, 20, offsetof(B, header_e)},    {35, 2, offsetof(B, order_line)}, {37, 16, offsetof(B, item)},
        {53, 4, offsetof(B, header_c)},     {57, 4, offsetof(B, header_d)},   {61, 55, offsetof(B, description)},
        {116, 2, offsetof(B, installment)}};
    // The order type, number, line and installment.
    static constexpr BlockField reader_fields[] = {{offsetof(B, call_mode), 1},
                                                   {offsetof(B, order_number), 10},
                                                   {offsetof(B, order_line), 2},
                                                   {offsetof(B, installment), 2}};
    // LKPW0004: the order type as START-MODE, the header as received and
    // the row's guide number in 118-132.
    static constexpr Opening openings[] = {
        {"WIN-LKPW0004", "LKPW0004", kOwnStartMode, {from_start(0, kHeaderWidth, 1), from_row(0, 15, 118)}},
    };

    void initial_values() { b_.screen_pair.set("00"); }

    static constexpr auto events = frame::events<LKPW0021>({
        {'C', "SOBRE", &LKPW0021::about},
        {'C', "WIN-LKPW0004", &LKPW0021::open_window},
        {'C', "MONTA-GRUPO", &LKPW0021::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0021, kSpec.frame, routines::LKPW0021);

}  // namespace lkpw0021_local
}  // namespace erp::lkp
