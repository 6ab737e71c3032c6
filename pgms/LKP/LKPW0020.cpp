// LKPW0020 item sales data: the item of positions 2-17 with its invoicing
// data and sales parameters (LKPR0020: 5 when the item is not on file, 1027
// when it has no invoicing data); opens the item's sales accounts window
// LKPW0029 with the item in positions 1-16.
#include "pgms/LKP/LKPW0020.hpp"

#include "pgms/LKP/detail_window.hpp"
#include "routines/LKP/LKPW0020.hpp"

namespace erp::lkp {

namespace lkpw0020_local {
namespace {
using B = ItemSalesWindow;

constexpr WindowSpec kSpec = detail_spec<B>("LKPW0020", "01.00", "03/11/21", kItemSalesScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0020");

// Account n (0 to 9) of the ten, as one reader argument.
constexpr BlockField account(std::size_t n) { return {offsetof(B, accounts) + n * 11, 11}; }
}  // namespace

class LKPW0020 : public DetailWindow<LKPW0020, ItemSalesWindow> {
public:
    LKPW0020() : DetailWindow(kSpec) {}

    static constexpr DetailSpec detail{};
    static constexpr KeyField start_keys[] = {{2, 16, offsetof(B, item)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, item), 16},         {offsetof(B, description), 55},     {offsetof(B, origin), 1},
        {offsetof(B, document_status), 2}, {offsetof(B, unit), 4},           {offsetof(B, sales_family), 10},
        {offsetof(B, species), 4},       {offsetof(B, species_name), 20},    {offsetof(B, external_code), 16},
        {offsetof(B, bar_code), 16},     {offsetof(B, sales_description), 55}, {offsetof(B, traceability), 1},
        {offsetof(B, detail_flag), 1},   {offsetof(B, anvisa_code), 13},     {offsetof(B, price_pmc), 12},
        {offsetof(B, price_pmv), 12},    {offsetof(B, packaging), 4},        {offsetof(B, group), 1},
        {offsetof(B, net_weight), 11},   {offsetof(B, gross_weight), 11},    {offsetof(B, discount), 4},
        {offsetof(B, commission), 4},    {offsetof(B, icms), 4},             {offsetof(B, icms_reduction), 4},
        {offsetof(B, icms_complement), 4}, {offsetof(B, special_icms), 1},   {offsetof(B, last_update), 8},
        account(0), account(1), account(2), account(3), account(4),
        account(5), account(6), account(7), account(8), account(9),
        {offsetof(B, sales_origin), 1},  {offsetof(B, sales_code), 2},       {offsetof(B, type_topic), 4},
    };
    // The item shown, handed in positions 1-16; the account LKPW0029 may
    // hand back is not taken.
    static constexpr Opening openings[] = {
        {"WIN-LKPW0029", "LKPW0029", ' ', {from_block(offsetof(B, item), 16, 1)}},
    };

    static constexpr auto events = frame::events<LKPW0020>({
        {'C', "SOBRE", &LKPW0020::about},
        {'C', "WIN-LKPW0029", &LKPW0020::open_window},
        {'C', "ATUALIZA-DADOS", &LKPW0020::refresh},
    });
};
ERP_REGISTER_SCREEN(LKPW0020, kSpec.frame, routines::LKPW0020);

}  // namespace lkpw0020_local
}  // namespace erp::lkp
