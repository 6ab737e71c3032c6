// TECP0001 operation sheet screen: its data block (33,850 bytes), the list
// of 300 operations (rows as TECV0001 fills them) with the insert and
// delete moves of the save, and the operation being edited.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/TEC/TECP0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::tec {

// OPERATION-DETAIL: the operation shown or edited (191 characters); the
// 80 characters after the subcentre and the one after its text are the
// screen's.
struct OperationDetail {
    Num<5> operation;
    Num<2> sub_number;
    Text<15> subcentre;
    Text<80> screen_text;
    Text<20> subcentre_text;
    Text<1> screen_byte;
    Text<2> qualification;
    Text<20> qualification_text;
    Num<6, 2> first_time;
    Num<6, 2> execution_time;
    Num<8, 3> lot;
    Num<8, 3> quantity;
    Num<3, 2> percentage;
    Num<3> value;
};
static_assert(sizeof(OperationDetail) == 191);

inline constexpr std::size_t kGridRows = 300;

struct Tecp0001Block : RecordBytes<Tecp0001Block> {
    frame::ScreenHead head;        //     0
    Text<10> screen_bytes;         //   130
    Text<1> mode;                  //   140 " ", "A" loaded, "D", "C" companion screens, "F" end
    Text<1> row_operation;         //   141 "I", "A", "E" for the operation save
    Text<1> letter;                //   142
    Text<18> event;                //   143
    Num<5> screen_number;          //   161
    Num<5> result;                 //   166
    Text<1> list_op;               //   171 operation letter of the qualification list
    Text<1> option_1;              //   172
    Text<1> option_2;              //   173
    Text<5> screen_field;          //   174
    Text<1> marks_1[9];            //   179 blanked before the main window's P
    Text<1> marks_2[9];            //   188 blanked at every operation save
    Num<5> remembered;             //   197 kept in the user settings
    Text<2> screen_field_2;        //   202
    Text<8> company_record;        //   204 characters 64-71 of CHK00142's record
    Text<16> previous_item;        //   212 the item last locked
    Text<16> item;                 //   228
    Text<2> item_revision;         //   244
    Text<2> sheet_revision;        //   246
    Text<4> unit;                  //   248
    Text<1> item_char;             //   252 from CHK00003
    Text<2> item_chars;            //   253 from CHK00002
    Text<55> description;          //   255
    Text<35> screen_field_3;       //   310
    Num<5> current;                //   345 current row, 1 to 300
    Text<5> screen_field_4;        //   350
    Num<5> count;                  //   355 operations in the list
    OperationRow rows[kGridRows];  //   360 OPERATIONS-GRID
    OperationDetail detail;        // 33360 OPERATION-DETAIL
    Num<2> qualification_count;    // 33551
    Text<297> qualification_list;  // 33553

    // "D" and "C": the companion screens TECP0009 and TECP0008 are asked for.
    bool asks_tecp0009() const { return mode == "D"; }
    bool asks_tecp0008() const { return mode == "C"; }
};
static_assert(sizeof(Tecp0001Block) == 33850);
static_assert(offsetof(Tecp0001Block, row_operation) == 141);
static_assert(offsetof(Tecp0001Block, letter) == 142);
static_assert(offsetof(Tecp0001Block, result) == 166);
static_assert(offsetof(Tecp0001Block, marks_1) == 179);
static_assert(offsetof(Tecp0001Block, remembered) == 197);
static_assert(offsetof(Tecp0001Block, item) == 228);
static_assert(offsetof(Tecp0001Block, current) == 345);
static_assert(offsetof(Tecp0001Block, count) == 355);
static_assert(offsetof(Tecp0001Block, rows) == 360);
static_assert(offsetof(Tecp0001Block, detail) == 33360);
static_assert(offsetof(Tecp0001Block, detail) + offsetof(OperationDetail, qualification) == 33483);

// The operation list's moves, kept within its 300 rows. The rows after the
// last operation stay cleared (texts blank, numbers zero).
//   insert: rows current..count one down (from the last), the row into
//           row current, count + 1, current + 1 while below 300; a full
//           list refuses with 597 and moves nothing; a current row past
//           the last operation appends.
//   change: the row into row current.
//   remove: rows current+1..count one up, row count cleared, count - 1,
//           current - 1 while above 1.
// A current row outside 1..count (1..count+1 for an insert) changes
// nothing and answers false / 597.
int grid_insert(Tecp0001Block& b, const OperationRow& row);
bool grid_change(Tecp0001Block& b, const OperationRow& row);
bool grid_remove(Tecp0001Block& b);
// Row n (1 to 300) of the list, or nullptr outside it.
const OperationRow* grid_row(const Tecp0001Block& b, long n);
// OPERATION-DETAIL as a list row, and a row into OPERATION-DETAIL (the
// screen's own bytes of the detail kept).
OperationRow row_of(const OperationDetail& d);
void show_row(const OperationRow& r, OperationDetail& d);

inline constexpr frame::FrameSpec kTecp0001Spec{
    .program_id = "TECP0001",
    .version = "01.07",
    .version_date = "07/11/19",
    .screenset = "PGMS\\TEC\\TECP0001",
    .data_version = 1,
    .block_size = sizeof(Tecp0001Block),
    .head_offset = 0,
    .mode_offset = offsetof(Tecp0001Block, mode),
    .letter_offset = offsetof(Tecp0001Block, letter),
    .result_offset = offsetof(Tecp0001Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
};
inline constexpr std::string_view kTecp0001Path = routines::TECP0001;

}  // namespace erp::tec
