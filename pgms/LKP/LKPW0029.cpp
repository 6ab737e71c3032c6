// LKPW0029 sales accounts of an item per fiscal code: takes the item code
// from positions 1-16, reads the item and its own ten sales accounts
// (LKPR0029 "INICIALIZA", 1027 when the item has no sales data), lists its
// accounts per fiscal code, shows the ten accounts of the picked row
// ("MONTA-CONTAS") and hands the chosen fiscal code back in positions 17-20.
#include "pgms/LKP/LKPW0029.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0029.hpp"

namespace erp::lkp {

namespace lkpw0029_local {
namespace {
using B = ItemAccountsWindow;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0029", "01.00", "03/11/21", kItemAccountsScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0029");

constexpr std::size_t kAccountWidth = 11;

// Account n (0 to 9) of the item's own ten, as one reader argument.
constexpr BlockField account(std::size_t n) { return {offsetof(B, accounts) + n * kAccountWidth, kAccountWidth}; }
}  // namespace

class LKPW0029 : public ListWindow<LKPW0029, ItemAccountsWindow> {
public:
    LKPW0029() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = sizeof(ItemAccountsRow)};
    static constexpr KeyField start_keys[] = {{1, 16, offsetof(B, item)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, item), 16},          {offsetof(B, description), 55}, {offsetof(B, origin), 1},
        {offsetof(B, document_status), 2}, {offsetof(B, unit), 4},         {offsetof(B, accounts_date), 8},
        account(0), account(1), account(2), account(3), account(4),
        account(5), account(6), account(7), account(8), account(9),
    };
    static constexpr KeyField hand_back[] = {{17, 4, offsetof(B, chosen)}};

private:
    // "MONTA-CONTAS": the ten accounts of the current row; nothing for a
    // row number outside the rows area.
    void show_row_accounts() {
        const auto row = current_row();
        if (!row) return;
        b_.picked_accounts = field_at<ItemAccountsRow>(*row).accounts;
    }

public:
    static constexpr auto events = frame::events<LKPW0029>({
        {'C', "SOBRE", &LKPW0029::about},
        {'C', "CARREGA-GRUPO", &LKPW0029::load_group},
        {'C', "MONTA-GRUPO", &LKPW0029::page_group},
        {'C', "MONTA-CONTAS", &LKPW0029::show_row_accounts},
        {'C', "DEVOLVE", &LKPW0029::hand_back_choice},
    });
};
ERP_REGISTER_SCREEN(LKPW0029, kSpec.frame, routines::LKPW0029);

}  // namespace lkpw0029_local
}  // namespace erp::lkp
