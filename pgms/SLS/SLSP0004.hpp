// SLSP0004, the item accounting accounts screen: its data block and frame
// values.
//
// The block (566 bytes) holds the frame's head, the item with what its
// checks fill, the fiscal code with its description, the item's default
// accounts (VNDAVITM, shown only), the account field of the account lookup
// and the row of VNDAITCE being edited: its date and ten accounts.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/SLS/SLSP0004.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// The ten accounts, in the order of the tables' columns.
struct AccountSet {
    Text<11> contabil;  //   0 accounting account of the item
    Text<11> receita;   //  11 sales revenue
    Text<11> devolve;   //  22 sales returns
    Text<11> desp_ipi;  //  33 IPI expense
    Text<11> desp_icm;  //  44 ICMS expense
    Text<11> desp_dif;  //  55 ICMS difference expense
    Text<11> desp_iss;  //  66 ISS expense
    Text<11> desp_pis;  //  77 PIS expense
    Text<11> desp_cof;  //  88 COFINS expense
    Text<11> desp_sub;  //  99 tax substitution expense

    // Account n, from 0.
    Text<11>& at(std::size_t n) { return (&contabil)[n]; }
};
static_assert(sizeof(AccountSet) == 110);

struct Slsp0004Block : RecordBytes<Slsp0004Block> {
    frame::ScreenHead head;        //   0
    Text<1> mode;                  // 130 "I" no row yet, "A" row read, "E" to be deleted
    Text<1> letter;                // 131 action letter
    Text<18> event;                // 132 event name
    Num<5> result;                 // 150 RESULT-CODE
    Text<1> option1;               // 155 options dialog
    Text<1> option2;               // 156
    Text<1> spare;                 // 157 blank
    Num<4> spare_number;           // 158 "0000"
    Text<19> flags;                // 162 screen flags
    Text<1> start_mode;            // 181 START-MODE as started
    Text<16> item;                 // 182
    Text<55> item_description;     // 198 CHK00002
    Text<4> item_unit;             // 253 CHK00002
    Text<2> item_attribute;        // 257 CHK00002
    Text<1> item_kind;             // 259 CHK00003
    Text<4> fiscal_code;           // 260
    Text<55> fiscal_description;   // 264 CHK00165
    Num<8> item_date;              // 319 VNDAVITM, day, month, year
    AccountSet item_accounts;      // 327 VNDAVITM
    Text<11> account_lookup;       // 437 the account lookup's key and answer
    Num<8> row_date;               // 448 VNDAITCE, day, month, year
    AccountSet accounts;           // 456 VNDAITCE

    bool no_row_yet() const { return mode.view() == "I"; }
    bool row_read() const { return mode.view() == "A"; }
    bool to_be_deleted() const { return mode.view() == "E"; }

    // Started by a caller with an item in the key.
    bool started_with_item() const { return start_mode.view() == "1"; }
};
static_assert(sizeof(Slsp0004Block) == 566);
static_assert(offsetof(Slsp0004Block, mode) == 130);
static_assert(offsetof(Slsp0004Block, result) == 150);
static_assert(offsetof(Slsp0004Block, start_mode) == 181);
static_assert(offsetof(Slsp0004Block, item) == 182);
static_assert(offsetof(Slsp0004Block, fiscal_code) == 260);
static_assert(offsetof(Slsp0004Block, item_accounts) == 327);
static_assert(offsetof(Slsp0004Block, account_lookup) == 437);
static_assert(offsetof(Slsp0004Block, accounts) == 456);

inline constexpr frame::FrameSpec kSlsp0004Spec{
    .program_id = "SLSP0004",
    .version = "01.00",
    .version_date = "25/01/21",
    .screenset = "PGMS\\SLS\\SLSP0004",
    .data_version = 1,
    .block_size = sizeof(Slsp0004Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0004Block, mode),
    .letter_offset = offsetof(Slsp0004Block, letter),
    .result_offset = offsetof(Slsp0004Block, result),
    .start_mode_offset = offsetof(Slsp0004Block, start_mode),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::with_help,
};
inline constexpr std::string_view kSlsp0004Path = routines::SLSP0004;

}  // namespace erp::sls
