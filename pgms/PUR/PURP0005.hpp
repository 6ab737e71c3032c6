// PURP0005 company e-mail addresses by purpose, and PURP0007 the company's
// additional addresses: their data blocks (2,858 and 8,342 bytes) and frame
// values. Both keep the head of the purchasing screens with the action
// letter before the mode byte, the option codes between them, and the
// company key, its fields and the row being written at the same places.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PUR/address_rows.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0005.hpp"
#include "routines/PUR/PURP0007.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// The fields from the mode byte on that both screens share.
struct CompanyMailHead {
    Text<1> mode;                // 173 " ", "A" loaded, "I" free row, "E" remove asked, "F" end
    Num<4> unused_1;             // 174
    Text<1> flags[9];            // 178 SCREEN-FLAGS
    Text<1> start_mode_copy;     // 187 START-MODE-COPY
    Text<1> type_choice;         // 188 TYPE-CHOICE
    Text<14> type_text;          // 189 TYPE-TEXT
    Text<1> company_type;        // 203 COMPANY-TYPE
    Num<5> company_code;         // 204 COMPANY-CODE
    Text<20> short_name;         // 209 COMPANY-SHORT-NAME
    Num<11> cpf;                 // 229 COMPANY-CPF
    Num<15> cgc;                 // 240 COMPANY-CGC
    Text<1> doc_flag;            // 255 COMPANY-DOC-FLAG
    Text<7> unused_2;            // 256
    Text<2> status;              // 263 COMPANY-STATUS
    Text<1> access;              // 265 MAIL-ACCESS
    Text<20> identification;     // 266 MAIL-IDENTIFICATION
    Text<50> address;            // 286 MAIL-ADDRESS

    // Started by a caller with a company in the key.
    bool started_with_key() const { return start_mode_copy.view() == "1"; }
};
static_assert(sizeof(CompanyMailHead) == 336 - 173);

struct Purp0005Block : RecordBytes<Purp0005Block> {
    frame::ScreenHead head;      //    0
    Text<10> screen_bytes;       //  130
    Text<1> letter;              //  140
    Text<18> event;              //  141
    Num<5> screen_number;        //  159
    Num<5> result;               //  164
    Text<1> list_op;             //  169 LIST-OP
    Text<1> opt_code_1;          //  170 OPT-CODE-1
    Text<1> opt_code_2;          //  171 OPT-CODE-2
    Text<1> screen_byte;         //  172
    CompanyMailHead c;           //  173
    Text<500> qualidade;         //  336 QUALIDADE-LIST
    Text<500> carta_coleta;      //  836 CARTA-COLETA-LIST
    Text<500> ordem_compra;      // 1336 ORDEM-COMPRA-LIST
    Text<500> nfe_envio;         // 1836 NFE-ENVIO-LIST
    Text<500> nfe_copia;         // 2336 NFE-COPIA-LIST
    Num<2> type_count;           // 2836 TYPE-LIST-COUNT
    Text<20> type_list;          // 2838 TYPE-LIST
};
static_assert(sizeof(Purp0005Block) == 2858);
static_assert(offsetof(Purp0005Block, result) == 164);
static_assert(offsetof(Purp0005Block, c) == 173);
static_assert(offsetof(Purp0005Block, qualidade) == 336);
static_assert(offsetof(Purp0005Block, type_count) == 2836);

inline constexpr std::size_t kWindowLines = 10;

struct Purp0007Block : RecordBytes<Purp0007Block> {
    frame::ScreenHead head;      //    0
    Text<10> screen_bytes;       //  130
    Text<1> letter;              //  140
    Text<18> event;              //  141
    Num<5> screen_number;        //  159
    Num<5> result;               //  164
    Text<1> list_op;             //  169 LIST-OP
    Text<1> opt_code_2;          //  170 OPT-CODE-2
    Text<1> opt_code_1;          //  171 OPT-CODE-1
    Text<1> screen_byte;         //  172
    CompanyMailHead c;           //  173
    Num<3> row_count;            //  336 ROW-COUNT
    AddressRow rows[kAddressRows];  // 339 ADDRESS-ROWS
    AddressRow lines[kWindowLines]; // 7566 WINDOW-LINES
    Num<3> window_start;         // 8296 WINDOW-START
    Num<3> unused_3;             // 8299
    Num<3> line_offset;          // 8302 LINE-OFFSET
    Num<3> window_line;          // 8305 WINDOW-LINE
    Num<3> current_row;          // 8308 CURRENT-ROW
    Num<3> unused_4[3];          // 8311
    Num<2> type_count;           // 8320 TYPE-LIST-COUNT
    Text<20> type_list;          // 8322 TYPE-LIST
};
static_assert(sizeof(Purp0007Block) == 8342);
static_assert(offsetof(Purp0007Block, rows) == 339);
static_assert(offsetof(Purp0007Block, lines) == 7566);
static_assert(offsetof(Purp0007Block, window_start) == 8296);
static_assert(offsetof(Purp0007Block, current_row) == 8308);
static_assert(offsetof(Purp0007Block, type_count) == 8320);

inline constexpr frame::FrameSpec kPurp0005Spec{
    .program_id = "PURP0005",
    .version = "01.02",
    .version_date = "04/05/22",
    .screenset = "PGMS\\PUR\\PURP0005",
    .data_version = 1,
    .block_size = sizeof(Purp0005Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0005Block, c),
    .letter_offset = offsetof(Purp0005Block, letter),
    .result_offset = offsetof(Purp0005Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .flags_offset = offsetof(Purp0005Block, c) + offsetof(CompanyMailHead, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPurp0005Path = routines::PURP0005;

inline constexpr frame::FrameSpec kPurp0007Spec{
    .program_id = "PURP0007",
    .version = "01.01",
    .version_date = "04/05/22",
    .screenset = "PGMS\\PUR\\PURP0007",
    .data_version = 1,
    .block_size = sizeof(Purp0007Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0007Block, c),
    .letter_offset = offsetof(Purp0007Block, letter),
    .result_offset = offsetof(Purp0007Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .flags_offset = offsetof(Purp0007Block, c) + offsetof(CompanyMailHead, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPurp0007Path = routines::PURP0007;

}  // namespace erp::pur
