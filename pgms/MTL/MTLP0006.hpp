// MTLP0006, the receiving-note screen: its data block and its program.
//
// The block (45,504 bytes) holds the frame's head, the whole
// NRM-READER-RECORD that the reader MTLV0006 fills and the screen shows,
// then the screen's own fields: the settings it shows, what the start reads
// gave, the copies kept of a loaded note, the access-key fields, the lookup
// and sub-screen fields and the current line's fields. The rest of the block
// is kept blank for the screenset.
#pragma once

#include <cstddef>

#include "pgms/MTL/MTLP0006_line.hpp"
#include "pgms/MTL/MTLV0006.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0006.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0006BlockSize = 45504;

// The head: the frame's message and help lines, ten screen characters, the
// mode byte, the action letter, the event name, a counter the screen does
// not use, RESULT-CODE and the two option flags.
struct Mtlp0006Head {
    frame::ScreenHead head;  //   0
    Text<10> screen_fields;  // 130 the screen's own
    Text<1> mode;            // 140 screen mode
    Text<1> letter;          // 141 action letter
    Text<18> event;          // 142 event name
    Num<5> counter;          // 160 not used
    Num<5> result;           // 165 RESULT-CODE (the screen's; the note's is the record's item 110)
    Text<1> option1;         // 170
    Text<1> option2;         // 171

    bool is_new() const { return mode.view() == "I"; }
    bool is_loaded() const { return mode.view() == "A"; }
    bool delete_asked() const { return mode.view() == "E"; }
};
static_assert(sizeof(Mtlp0006Head) == 172);

// The screen's own fields after the record.
struct Mtlp0006Fields {
    // Settings shown on the screen (USER-SETTINGS-RECORD).
    Text<1> partner_reader_code;  // position 1: CHK00028's function code
    Text<4> screen_options;       // 3-6
    Text<1> difference_option;    // 7: tested by "DIFERENCAS"
    Text<1> observation_option;   // 8: "S" opens the line-observation editor
    Text<1> option9;              // 9: "S" or "N"
    Text<4> fiscal_code;          // 13-16: FISCAL-CODE of the current line
    Text<2> screen_value;         // 20-21: 16-bit value in the machine's byte order
    Text<1> option22;             // 22
    // What the start reads gave.
    Text<15> unit_field;          // characters 57-71 of CHK00158's record
    Text<24> unit_texts;          // characters 113-136 of CHK00143's record
    Num<15> company_tax_id;       // CHK00144
    Text<2> company_state;        // CHK00144's second text 2
    Num<8> cost_date;             // characters 7-14 of CHK00096's record, DDMMYYYY
    Text<8> cost_field;           // characters 30-37
    Text<1> cost_flag;            // character 47
    Text<4> cost_code;            // characters 48-51
    Text<1> customer_flag;        // CHK00053's twenty-fourth argument ("N" on failure)
    Text<20> freight_text;        // CBXP0020: the chosen text
    Num<3> freight_count;         // CBXP0020: the list's count
    Text<297> freight_list;       // CBXP0020: the list
    Text<1> freight_list_op;      // CBXP0020's operation
    Num<2> taxation_count;        // CBXP0030: the list's count
    Text<150> taxation_list;      // CBXP0030: 50 entries of 3
    // Copies kept of a loaded note.
    Text<1> loaded_supplier_type;
    Num<5> loaded_supplier_code;
    Text<3> loaded_invoice_type;
    Text<1> loaded_payables;
    Text<3> loaded_series;
    Text<10> loaded_invoice_number;
    Num<10, 2> loaded_totals[14];  // items 28-33, 40-45, 57, 58 as loaded
    Num<6> arrival_time;           // HHMMSS shown
    // Flags of the header events.
    Text<1> routine_function_code;  // ROUTINE-FUNCTION-CODE
    Text<1> duplicate_check;        // DUPLICATE-CHECK-FLAG
    Text<2> delete_blocked;         // DELETE-BLOCKED-FLAG
    Text<44> access_key;            // the nine access-key fields, in key order
    // The key of the note as loaded or first inserted (LOADED-DOCUMENT-KEY).
    Text<1> key_supplier_type;
    Num<5> key_supplier_code;
    Text<3> key_invoice_type;
    Text<3> key_series;
    Text<10> key_invoice_number;
    Text<1> lines_written;          // LINES-WRITTEN
    Text<19> header_markers;        // HEADER-MARKERS
    Text<40> line_markers;          // LINE-MARKERS
    Text<1> observation_changed;    // OBSERVATION-CHANGED
    // The freight document kept by the header events for the freight steps.
    Text<11> freight_document;
    Text<1> carrier_type;
    Num<5> carrier_code;
    Num<8> freight_date;
    Text<44> freight_key;
    Text<2> item_st_code;           // kept next to ITEM-ST-FLAG
    // Lookup and sub-screen fields.
    Text<32> partner_search;        // PARTNER-SEARCH
    Text<4> lkpw0101_code;
    Text<2> lkpw0129_code;
    Text<3> observation_set;        // OBSERVATION-SET
    Text<1> payables_state;         // PAYABLES-STATE
    // Invoices tied to the note.
    Text<1> generated_type;         // the entry invoice generated from the note
    Num<10> generated_number;
    Text<1> referenced_type;        // an invoice that references the note
    Num<10> referenced_number;
    Text<2> referenced_status;      // its ANFCD_FLAG_NOTA and ANFCD_STS_NFE
    Text<1> order_chosen;           // LKPW0106's position 110
    Text<1> freight_class;          // the class of the chosen freight terms
    Text<1> invoice_type_kind;      // the note type's kind ("4" a return)
    // The current line.
    CurrentLine line;

    bool option9_set() const { return option9.view() == "S" || option9.view() == "N"; }
    // CHK00028 "C" reads the partner by its code, another function by its
    // tax number.
    bool partner_read_by_code() const { return partner_reader_code.view() == "C"; }
    // The invoice that references the note is still open: not issued
    // (ANFCD_FLAG_NOTA blank) and its NF-e not authorised (ANFCD_STS_NFE
    // blank or "A").
    bool referenced_invoice_open() const {
        return referenced_status.view()[0] == ' ' &&
               (referenced_status.view()[1] == ' ' || referenced_status.view()[1] == 'A');
    }
    bool checks_duplicates() const { return duplicate_check.view() == "S"; }
    bool with_lines_written() const { return lines_written.view() == "S"; }
    bool payables_not_entered() const { return payables_state.view() == "N"; }
    bool references_invoice() const { return referenced_number.view() != "0000000000"; }
    bool return_type() const { return invoice_type_kind.view() == "4"; }
    bool shows_differences() const { return difference_option.view() == "1"; }
    bool opens_line_observation() const { return observation_option.view() == "S"; }
    bool line_observation_changed() const { return observation_changed.view() == "S"; }
};

struct Mtlp0006Block : RecordBytes<Mtlp0006Block> {
    Mtlp0006Head head;      //     0
    NrmReaderRecord note;   //   172
    Mtlp0006Fields fields;
    Text<kMtlp0006BlockSize - sizeof(Mtlp0006Head) - sizeof(NrmReaderRecord) - sizeof(Mtlp0006Fields)> rest;
};
static_assert(sizeof(Mtlp0006Block) == kMtlp0006BlockSize);
static_assert(offsetof(Mtlp0006Block, head.mode) == 140);
static_assert(offsetof(Mtlp0006Block, head.letter) == 141);
static_assert(offsetof(Mtlp0006Block, head.event) == 142);
static_assert(offsetof(Mtlp0006Block, head.result) == 165);
static_assert(offsetof(Mtlp0006Block, head.option1) == 170);
static_assert(offsetof(Mtlp0006Block, note) == 172);

inline constexpr frame::FrameSpec kMtlp0006Spec{
    .program_id = "MTLP0006",
    .version = "01.57",
    .version_date = "18/08/21",
    .screenset = "PGMS\\MTL\\MTLP0006",
    .data_version = 1,
    .block_size = sizeof(Mtlp0006Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0006Block, head.mode),
    .letter_offset = offsetof(Mtlp0006Block, head.letter),
    .result_offset = offsetof(Mtlp0006Block, head.result),
    .letters = "RHACPBTDOE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = false,
};
inline constexpr std::string_view kMtlp0006Path = routines::MTLP0006;

}  // namespace erp::mtl
