// SLSP0003, the contact-letter request screen: its data block, the print
// option with its two byte orders, the run-parameter record VNDLEMCP that
// the letter run SLSI0003 reads, and the frame values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "pgms/frame/print_submit.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/SLS/SLSP0003.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// PRINT-OPTION: a two-byte binary value, chosen in the print-options window
// GENP0018 (pgms/frame/print_submit.hpp).
using frame::PrintOption;

// The run-parameter record VNDLEMCP, 179 bytes, one per request.
struct ContactLetterRequest : RecordBytes<ContactLetterRequest> {
    Text<80> heading;           //   0 HEADING-TEXT of the common area
    Num<1> option1;             //  80
    Num<5> customer_first;      //  81
    Num<5> customer_last;       //  86
    Num<1> option2;             //  91
    Num<5> representative_first;//  92
    Num<5> representative_last; //  97
    Num<1> option3;             // 102
    Text<2> state_first;        // 103
    Text<2> state_last;         // 105
    Num<1> option4;             // 107
    Text<30> city_first;        // 108
    Text<30> city_last;         // 138
    Num<1> option5;             // 168
    Text<2> status_first;       // 169
    Text<2> status_last;        // 171
    Num<1> extra_digit;         // 173
    Num<2> extra_digits;        // 174
    Text<1> option6;            // 176
    char print_option[2] = {'\0', '\0'};  // 177 PRINT-OPTION, high byte first
};
static_assert(sizeof(ContactLetterRequest) == 179);
static_assert(offsetof(ContactLetterRequest, option1) == 80);
static_assert(offsetof(ContactLetterRequest, option2) == 91);
static_assert(offsetof(ContactLetterRequest, option3) == 102);
static_assert(offsetof(ContactLetterRequest, option4) == 107);
static_assert(offsetof(ContactLetterRequest, city_first) == 108);
static_assert(offsetof(ContactLetterRequest, option5) == 168);
static_assert(offsetof(ContactLetterRequest, extra_digit) == 173);
static_assert(offsetof(ContactLetterRequest, option6) == 176);
static_assert(offsetof(ContactLetterRequest, print_option) == 177);

// The user settings (USER-SETTINGS-RECORD, 80 characters): the six options
// as last typed, then PRINT-OPTION low byte first.
struct Slsp0003Settings {
    Text<1> options[6];    //  0
    Text<2> print_option;  //  6 low byte first
    Text<72> kept;         //  8, written back as read
};
static_assert(sizeof(Slsp0003Settings) == 80 && offsetof(Slsp0003Settings, print_option) == 6);

struct Slsp0003Block : RecordBytes<Slsp0003Block> {
    frame::ScreenHead head;       //   0
    Text<1> mode;                 // 130
    Text<1> letter;               // 131 action letter
    Text<18> event;               // 132 event name
    Num<5> result;                // 150 RESULT-CODE
    Text<1> spare;                // 155 blank
    Num<2> spare_number;          // 156 "00"
    Text<9> flags;                // 158 screen flags
    Text<1> company_type;         // 167 company lookup
    Num<5> company_code;          // 168
    Num<1> option1;               // 173
    Num<5> customer_first;        // 174
    Num<5> customer_last;         // 179
    Num<1> option2;               // 184
    Num<5> representative_first;  // 185
    Num<5> representative_last;   // 190
    Num<1> option3;               // 195
    Text<2> state_lookup;         // 196 LKPW0125
    Text<2> state_first;          // 198
    Text<2> state_last;           // 200
    Num<1> option4;               // 202
    Text<2> spare_text;           // 203 blank
    Text<30> city_first;          // 205
    Text<30> city_last;           // 235
    Num<1> option5;               // 265
    Text<2> status_lookup;        // 266 LKPW0157
    Text<2> status_first;         // 268
    Text<2> status_last;          // 270
    Num<1> extra_digit;           // 272 "0", copied into the record
    Num<2> extra_digits;          // 273 "00", copied into the record
    Text<1> option6;              // 275
};
static_assert(sizeof(Slsp0003Block) == 276);
static_assert(offsetof(Slsp0003Block, result) == 150);
static_assert(offsetof(Slsp0003Block, company_type) == 167);
static_assert(offsetof(Slsp0003Block, option1) == 173);
static_assert(offsetof(Slsp0003Block, state_lookup) == 196);
static_assert(offsetof(Slsp0003Block, city_first) == 205);
static_assert(offsetof(Slsp0003Block, status_lookup) == 266);
static_assert(offsetof(Slsp0003Block, option6) == 275);

inline constexpr frame::FrameSpec kSlsp0003Spec{
    .program_id = "SLSP0003",
    .version = "01.01",
    .version_date = "04/05/22",
    .screenset = "PGMS\\SLS\\SLSP0003",
    .data_version = 1,
    .block_size = sizeof(Slsp0003Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0003Block, mode),
    .letter_offset = offsetof(Slsp0003Block, letter),
    .result_offset = offsetof(Slsp0003Block, result),
    .start_mode_offset = 0,
    .letters = "RHAICPTDE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::with_help,
    .ends_on_file_error = false,
};
inline constexpr std::string_view kSlsp0003Path = routines::SLSP0003;

}  // namespace erp::sls
