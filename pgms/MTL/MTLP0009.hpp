// MTLP0009, the referenced-documents screen: its data block and its frame spec.
//
// The block (5084 bytes) holds the frame's head, with the program's own
// ROW-MODE byte between the mode byte and the action letter, then the note
// on screen, its REFERENCE-TABLE (MTLV0009.hpp) and REFERENCE-DETAIL, the
// reference shown in the detail window.
#pragma once

#include <cstddef>

#include "pgms/MTL/MTLV0009.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0009.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

// REFERENCE-DETAIL, 172 bytes: the fields of a REFERENCE-ROW but its mark,
// with the tax-id kind before the CNPJ and the tax id formatted for display.
struct ReferenceDetail {
    Text<1> kind;                //   0
    Num<10> number;              //   1
    Text<10> fiscal_number;      //  11
    Num<8> issue_date;           //  21 DDMMYYYY
    Text<3> document_type;       //  29
    Text<3> series;              //  32
    Text<2> state;               //  35
    Text<44> access_key;         //  37
    Text<1> party_type;          //  81
    Num<5> party_code;           //  82
    Text<1> tax_id_kind;         //  87
    Num<15> cnpj;                //  88
    Num<11> cpf;                 // 103
    Text<18> tax_id_text;        // 114 the CNPJ or CPF punctuated (STDR0011)
    Text<15> state_registration; // 132
    Text<20> party_short_name;   // 147
    Text<2> fiscal_model;        // 167
    Num<3> nfe_series;           // 169

    // "E" an entry invoice, "S" an exit invoice, "N" a receiving note.
    bool invoice() const { return kind.view() == "E" || kind.view() == "S"; }
    bool note() const { return kind.view() == "N"; }
};
static_assert(sizeof(ReferenceDetail) == 172);

struct Mtlp0009Block : RecordBytes<Mtlp0009Block> {
    frame::ScreenHead head;        //    0
    Text<10> screen_fields;        //  130 the screen's own
    Text<1> mode;                  //  140 " ", "A" a note found, "F" end
    Text<1> row_mode;              //  141 ROW-MODE: "I" new row, "A" stored row, "E" removal asked
    Text<1> letter;                //  142 action letter
    Text<18> event;                //  143 event name, the reader's operation
    Num<5> counter;                //  161 not used
    Num<5> result;                 //  166 RESULT-CODE
    Text<1> option1;               //  171 options dialog
    Text<1> unused_byte;           //  172
    Text<1> option2;               //  173
    Num<4> unused_number;          //  174
    Text<9> main_flags;            //  178 MAIN-WINDOW-FLAGS
    Text<9> detail_flags;          //  187 DETAIL-WINDOW-FLAGS
    Text<1> start_mode;            //  196 START-MODE as started
    Num<10> lookup_number;         //  197 NRM-LOOKUP-NUMBER
    Num<10> nrm_number;            //  207 NRM-NUMBER, the note on screen
    Text<1> supplier_type;         //  217
    Num<5> supplier_code;          //  218
    Text<20> supplier_short_name;  //  223
    Num<8> arrival_date;           //  243 DDMMYYYY
    Num<3> current_row;            //  251 CURRENT-ROW, 001 to 030
    Num<5> chosen_row;             //  254 the screen's: the list row the cursor is on
    Num<3> reference_count;        //  259 REFERENCE-COUNT
    ReferenceTable references;     //  262
    ReferenceDetail detail;        // 4912

    bool new_row() const { return row_mode.view() == "I"; }
    bool started_with_note() const { return start_mode.view() == "1"; }
};
static_assert(sizeof(Mtlp0009Block) == 5084);
static_assert(offsetof(Mtlp0009Block, mode) == 140);
static_assert(offsetof(Mtlp0009Block, letter) == 142);
static_assert(offsetof(Mtlp0009Block, result) == 166);
static_assert(offsetof(Mtlp0009Block, main_flags) == 178);
static_assert(offsetof(Mtlp0009Block, nrm_number) == 207);
static_assert(offsetof(Mtlp0009Block, references) == 262);
static_assert(offsetof(Mtlp0009Block, detail) == 4912);

inline constexpr frame::FrameSpec kMtlp0009Spec{
    .program_id = "MTLP0009",
    .version = "01.00",
    .version_date = "13/09/21",
    .screenset = "PGMS\\MTL\\MTLP0009",
    .data_version = 1,
    .block_size = sizeof(Mtlp0009Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0009Block, mode),
    .letter_offset = offsetof(Mtlp0009Block, letter),
    .result_offset = offsetof(Mtlp0009Block, result),
    .start_mode_offset = offsetof(Mtlp0009Block, start_mode),
    .letters = "RHACPBTDOE",
    // The wait indicator without help text, around the load step and for T
    // and D.
    .wait_form = frame::WaitForm::operation_alone,
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = true,
};
inline constexpr std::string_view kMtlp0009Path = routines::MTLP0009;

}  // namespace erp::mtl
