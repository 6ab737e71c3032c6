// TXBP0002, the inventory-book request screen: its data block and the frame
// values. It writes the run-parameter record LVFLGRIV
// (inventory_parameters.hpp) that the inventory-book run TXBI0002 reads.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/TXB/inventory_parameters.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/TXB/TXBP0002.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// The data block of the screen, 325 bytes.
// The screen's two option codes as the options dialog takes them.
struct OptionCodes {
    Text<1> request;
    Text<1> answer;
};
static_assert(sizeof(OptionCodes) == 2);

struct Txbp0002Block : RecordBytes<Txbp0002Block> {
    frame::ScreenHead head;      //   0
    Text<10> screen_only;        // 130 not read
    Text<1> mode;                // 140 "I" generate, "E" delete, "F" end
    Text<1> letter;              // 141 action letter
    Text<18> event;              // 142 event name
    Num<5> number;               // 160 not read
    Num<5> result;               // 165 RESULT-CODE
    Text<1> spare;               // 170
    Text<2> option_codes;        // 171 handed to the options dialog
    Num<4> screen_number;        // 173 "0000"
    Text<19> flags;              // 177 screen flags, blanked before each confirmation
    Text<1> item_filter;         // 196
    Text<16> item_lookup;        // 197 LKPW0050
    Text<16> item_from;          // 213
    Text<16> item_to;            // 229 CODIGO-ITEM-FIN
    Text<1> commodity_filter;    // 245
    Text<10> commodity_lookup;   // 246 LKPW0088
    Text<10> commodity_from;     // 256
    Text<10> commodity_to;       // 266 COMMODITY-CODE-FIN
    Text<1> origin_filter;       // 276
    Text<1> origin_lookup;       // 277 LKPW0156
    Text<1> origin_from;         // 278
    Text<1> origin_to;           // 279 PROCEDENCIA-FIN
    Text<1> status_filter;       // 280
    Text<2> status_lookup;       // 281 LKPW0119
    Text<2> status_from;         // 283
    Text<2> status_to;           // 285 STATUS-ITEM
    Text<1> item_type_filter;    // 287
    Text<2> item_type_lookup;    // 288 LKPW0128
    Num<2> item_type_from;       // 290
    Num<2> item_type_to;         // 292 TIPO-ITEM
    Num<8> inventory_date;       // 294 DATA-REG-INV, day, month, year
    Text<2> inventory_kind;      // 302 TIPO-INVENTARIO, also LKPW0158
    Text<20> kind_description;   // 304 from CHK00188
    Text<1> book_exists;         // 324 "S" or "N" after CHAVE-REG

    bool generating() const { return mode.view() == "I"; }
    bool deleting() const { return mode.view() == "E"; }
};
static_assert(sizeof(Txbp0002Block) == 325);
static_assert(offsetof(Txbp0002Block, mode) == 140);
static_assert(offsetof(Txbp0002Block, result) == 165);
static_assert(offsetof(Txbp0002Block, option_codes) == 171);
static_assert(offsetof(Txbp0002Block, flags) == 177);
static_assert(offsetof(Txbp0002Block, item_filter) == 196);
static_assert(offsetof(Txbp0002Block, commodity_filter) == 245);
static_assert(offsetof(Txbp0002Block, origin_filter) == 276);
static_assert(offsetof(Txbp0002Block, status_filter) == 280);
static_assert(offsetof(Txbp0002Block, item_type_filter) == 287);
static_assert(offsetof(Txbp0002Block, inventory_date) == 294);
static_assert(offsetof(Txbp0002Block, inventory_kind) == 302);
static_assert(offsetof(Txbp0002Block, kind_description) == 304);
static_assert(offsetof(Txbp0002Block, book_exists) == 324);

inline constexpr frame::FrameSpec kTxbp0002Spec{
    .program_id = "TXBP0002",
    .version = "01.04",
    .version_date = "13/07/21",
    .screenset = "PGMS\\TXB\\TXBP0002",
    .data_version = 1,
    .block_size = sizeof(Txbp0002Block),
    .head_offset = 0,
    .mode_offset = offsetof(Txbp0002Block, mode),
    .letter_offset = offsetof(Txbp0002Block, letter),
    .result_offset = offsetof(Txbp0002Block, result),
    .start_mode_offset = 0,
    .letters = "RHACPTDOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
};
inline constexpr std::string_view kTxbp0002Path = routines::TXBP0002;

}  // namespace erp::txb
