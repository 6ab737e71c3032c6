// LKPW0029 sales accounts of an item per fiscal code: the data block of its
// screen "PGMS\LKP\LKPW0029".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0029.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0029, 4460 characters. The ten accounts, here
// and in each row, are in the order ledger, revenue, returns, IPI, ICMS,
// ICMS difference, ISS, PIS, COFINS and substitution expense.
struct ItemAccountsWindow : RecordBytes<ItemAccountsWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    Text<16> item;             //  193 key, positions 1-16
    Text<55> description;      //  209 the item's, from "INICIALIZA"
    Text<4> unit;              //  264 unit of measure
    Text<1> origin;            //  268
    Text<2> document_status;   //  269
    Num<8> accounts_date;      //  271 last update of the item's own accounts
    Text<110> accounts;        //  279 the item's ten accounts, 11 each
    Text<4> chosen;            //  389 the fiscal code handed back in 17-20
    Text<55> picked_description;  //  393 the screen's copy of the picked row
    Num<8> picked_date;        //  448
    Text<110> picked_accounts;  //  456 the picked row's accounts ("MONTA-CONTAS")
    Text<3894> rows;           //  566 22 rows of 177: fiscal code (4), description (55), date (8), ten accounts
};
static_assert(sizeof(ItemAccountsWindow) == 4460);
static_assert(offsetof(ItemAccountsWindow, current_row) == 191);
static_assert(offsetof(ItemAccountsWindow, accounts) == 279);
static_assert(offsetof(ItemAccountsWindow, chosen) == 389);
static_assert(offsetof(ItemAccountsWindow, picked_accounts) == 456);
static_assert(offsetof(ItemAccountsWindow, rows) == 566);

// One of the 22 rows of the list, as LKPR0029 loads them.
struct ItemAccountsRow {
    Text<4> fiscal_code;    //   0
    Text<55> description;   //   4
    Num<8> date;            //  59
    Text<110> accounts;     //  67 the ten accounts of the row, 11 each
};
static_assert(sizeof(ItemAccountsRow) == 177 && offsetof(ItemAccountsRow, accounts) == 67);
static_assert(sizeof(ItemAccountsWindow::rows) == 22 * sizeof(ItemAccountsRow));

inline constexpr std::string_view kItemAccountsScreenset = "PGMS\\LKP\\LKPW0029";
inline constexpr std::string_view kItemAccountsPath = routines::LKPW0029;

}  // namespace erp::lkp
