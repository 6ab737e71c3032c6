// PRDP0002, the request screen of the time-booking check list: its data
// block and the frame values. It writes the run-parameter record CPRLAPOP
// (time_booking_parameters.hpp) that the run PRDI0002 reads.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/PRD/PRDP0002.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

// The data block of the screen, 334 bytes.
struct Prdp0002Block : RecordBytes<Prdp0002Block> {
    frame::ScreenHead head;      //   0
    Text<10> frame_bytes;        // 130
    Text<1> mode;                // 140 "F" ends the loop
    Text<1> letter;              // 141 action letter
    Text<18> event;              // 142 event name
    Num<5> number;               // 160 not read
    Num<5> result;               // 165 RESULT-CODE
    Text<2> frame_bytes_2;       // 170 blank and "0" at start
    Text<1> spare;               // 172 "0" at start, not read
    Text<9> flags;               // 173 field flags, blanked before the file is written
    Text<1> machine_flag;        // 182
    Text<15> machine_lookup;     // 183 LKPW0116
    Text<15> first_machine;      // 198
    Text<15> last_machine;       // 213 RECURSO-FIN
    Text<1> subcentre_flag;      // 228
    Text<15> subcentre_lookup;   // 229 LKPW0107
    Text<15> first_subcentre;    // 244
    Text<15> last_subcentre;     // 259 SUBCENTRO-FIN
    Text<1> order_flag;          // 274
    Num<10> order_lookup;        // 275 LKPW0093
    Num<10> first_order;         // 285
    Num<10> last_order;          // 295 NUMERO-OP-FIN
    Text<1> operation_flag;      // 305
    Num<5> first_operation;      // 306
    Num<5> last_operation;       // 311 OPERACAO-FIN
    Text<1> date_flag;           // 316
    Num<8> first_date;           // 317 day, month, year; DATA-INI-INI
    Num<8> last_date;            // 325 DATA-INI-FIN
    Text<1> summary_flag;        // 333 "1": hours per activity
};
static_assert(sizeof(Prdp0002Block) == 334);
static_assert(offsetof(Prdp0002Block, mode) == 140);
static_assert(offsetof(Prdp0002Block, result) == 165);
static_assert(offsetof(Prdp0002Block, flags) == 173);
static_assert(offsetof(Prdp0002Block, machine_flag) == 182);
static_assert(offsetof(Prdp0002Block, subcentre_flag) == 228);
static_assert(offsetof(Prdp0002Block, order_flag) == 274);
static_assert(offsetof(Prdp0002Block, operation_flag) == 305);
static_assert(offsetof(Prdp0002Block, date_flag) == 316);
static_assert(offsetof(Prdp0002Block, summary_flag) == 333);

inline constexpr frame::FrameSpec kPrdp0002Spec{
    .program_id = "PRDP0002",
    .version = "01.01",
    .version_date = "14/04/21",
    .screenset = "PGMS\\PRD\\PRDP0002",
    .data_version = 1,
    .block_size = sizeof(Prdp0002Block),
    .head_offset = 0,
    .mode_offset = offsetof(Prdp0002Block, mode),
    .letter_offset = offsetof(Prdp0002Block, letter),
    .result_offset = offsetof(Prdp0002Block, result),
    .start_mode_offset = 0,
    .letters = "RHAICPTDE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .any_read_restarts = true,
    .flags_offset = offsetof(Prdp0002Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPrdp0002Path = routines::PRDP0002;

}  // namespace erp::prd
