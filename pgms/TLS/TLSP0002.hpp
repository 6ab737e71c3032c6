// TLSP0002 receiving-interface manager: the data block of its screen
// "PGMS\TLS\TLSP0002", shared by the manager's steps (settings, importer
// run, import report, clean-up) and by the validation run over the imported
// invoices.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/TLS/TLSP0002.hpp"
#include "runtime/fields/field.hpp"

namespace erp::tls {

// MESSAGE-LIST: how many numbers are held and up to 100 message numbers.
struct MessageList {
    Num<5> count;
    Num<5> numbers[100];
};
static_assert(sizeof(MessageList) == 505);

// One error of the validation run as the screen lists it (95 characters):
// the invoice, the row it was found on (type "NF", "LN", "LT" or "DP" and
// line) and the text the log holds.
struct ShownError {
    Text<10> invoice_number;
    Text<2> type;
    Num<3> line;
    Text<80> text;
};
static_assert(sizeof(ShownError) == 95);
// How many errors of one run the screen's list holds; the others are
// counted, and the log and the F7 report have them all.
inline constexpr int kShownErrors = 50;

// SCREEN-DATA-BLOCK of the manager: 5147 bytes, then the list of the
// run's errors the screen shows. The letter does not follow
// the mode byte directly: two unused bytes lie between them.
struct ManagerScreen : RecordBytes<ManagerScreen> {
    frame::ScreenHead head;              //    0 "00", message line, help number and text
    Text<1> mode;                        //  130 "F" ends the event loop
    Text<2> unused_131;                  //  131
    Text<1> letter;                      //  133 action letter
    Text<18> event;                      //  134 event name
    Num<5> digits_152;                   //  152 "00000", not used
    Num<5> result;                       //  157 RESULT-CODE
    Text<1> list_code;                   //  162 first argument of the list filler
    Text<1> option_code_1;               //  163 options dialog
    Text<1> unused_164;                  //  164
    Text<1> option_code_2;               //  165 options dialog
    Num<2> digits_166;                   //  166 "00", not used
    Text<9> indicators;                  //  168 SCREEN-INDICATORS, set by the screen
    MessageList header_errors;           //  177
    MessageList header_warnings;         //  682
    MessageList line_errors;             // 1187
    MessageList line_warnings;           // 1692
    MessageList lot_errors;              // 2197
    MessageList lot_warnings;            // 2702
    MessageList instalment_errors;       // 3207
    MessageList instalment_warnings;     // 3712
    Text<55> main_caption;               // 4217 title of the main window
    Text<73> configuration_caption;      // 4272 title of "DBOX-TLSP0002"
    Text<65> clean_up_caption;           // 4345 title of "DBOX2-TLSP0002"
    Text<9> unused_4410;                 // 4410
    Num<6> import_interval;              // 4419 IMPORT-INTERVAL, only stored
    Text<2> invoice_company;             // 4425 the invoice in hand: company
    Text<8> invoice_unit;                // 4427 and unit
    Text<1> header_in_use;               // 4435 HEADER-IN-USE-FLAG
    Text<1> header_end;                  // 4436 HEADER-END-FLAG
    Text<1> line_end;                    // 4437 LINE-END-FLAG
    Text<1> lot_end;                     // 4438 LOT-END-FLAG
    Text<1> instalment_end;              // 4439 INSTALMENT-END-FLAG
    Text<256> import_folder;             // 4440 IMPORT-FOLDER
    Text<8> importer_id;                 // 4696 IMPORTER-ID
    Num<8> limit_date;                   // 4704 LIMIT-DATE, day, month, year
    Text<2> unused_4712;                 // 4712
    Text<2> row_status;                  // 4714 ROW-STATUS
    Num<8> invoice_date_dmy;             // 4716 INVOICE-DATE-DMY
    Num<10> invoice_time;                // 4724 INVOICE-TIME
    Num<3> log_line;                     // 4734 LOG-LINE
    Text<2> log_type;                    // 4737 LOG-TYPE
    Text<15> import_user;                // 4739 IMPORT-USER
    Text<1> supplier_id_kind;            // 4754 SUPPLIER-ID-KIND
    Text<1> supplier_partner_type;       // 4755 SUPPLIER-PARTNER-TYPE
    Num<5> supplier_code;                // 4756 SUPPLIER-CODE
    Text<1> supplier_doc_type;           // 4761 SUPPLIER-DOC-TYPE
    Num<15> supplier_cnpj;               // 4762 SUPPLIER-CNPJ
    Num<11> supplier_cpf;                // 4777 SUPPLIER-CPF
    Text<20> invoice_4788;               // 4788 further fields of the invoice in hand
    Text<3> invoice_type;                // 4808 INVOICE-TYPE
    Text<3> invoice_series;              // 4811 INVOICE-SERIES
    Text<10> invoice_number;             // 4814 INVOICE-NUMBER
    Text<1> header_valid;                // 4824 HEADER-VALID-FLAG
    Text<1> line_valid;                  // 4825 LINE-VALID-FLAG
    Text<1> lot_valid;                   // 4826 LOT-VALID-FLAG
    Text<1> instalment_valid;            // 4827 INSTALMENT-VALID-FLAG
    Text<1> instalments_seen;            // 4828 INSTALMENTS-SEEN-FLAG
    Text<1> log_message_kind;            // 4829 LOG-MESSAGE-KIND
    Text<80> log_message_text;           // 4830 LOG-MESSAGE-TEXT
    Text<1> unused_4910;                 // 4910
    Text<15> connection_code;            // 4911 from the login reply, shown only
    Num<5> checked_count;                // 4926 invoices written by the validation run
    Text<95> unused_4931;                // 4931
    Text<15> database_type;              // 5026 from the login, shown only
    Num<8> check_date;                   // 5041 CHECK-DATE, day, month, year
    Text<76> check_fields;               // 5049 further fields of the checks
    Num<2> list_count;                   // 5125 output of the list filler
    Text<20> list;                       // 5127 output of the list filler
    Num<3> error_count;                  // 5147 rows of ERROR-LIST
    Num<3> error_row;                    // 5150 the row chosen in ERROR-LIST
    Num<5> errors_not_listed;            // 5153 errors of the run beyond the list
    ShownError error_list[kShownErrors]; // 5158 the run's errors, in the order found

    bool lots_ended() const { return lot_end == "1"; }
    bool header_invalid() const { return header_valid == "N"; }
    bool line_invalid() const { return line_valid == "N"; }
    bool no_instalment_seen() const { return instalments_seen == "N"; }
    bool logging_header() const { return log_type == "NF"; }
    bool logging_line() const { return log_type == "LN"; }
};
static_assert(sizeof(ManagerScreen) == 5158 + kShownErrors * sizeof(ShownError));
static_assert(offsetof(ManagerScreen, mode) == 130);
static_assert(offsetof(ManagerScreen, letter) == 133);
static_assert(offsetof(ManagerScreen, event) == 134);
static_assert(offsetof(ManagerScreen, result) == 157);
static_assert(offsetof(ManagerScreen, list_code) == 162);
static_assert(offsetof(ManagerScreen, option_code_1) == 163);
static_assert(offsetof(ManagerScreen, option_code_2) == 165);
static_assert(offsetof(ManagerScreen, indicators) == 168);
static_assert(offsetof(ManagerScreen, header_errors) == 177);
static_assert(offsetof(ManagerScreen, instalment_warnings) == 3712);
static_assert(offsetof(ManagerScreen, main_caption) == 4217);
static_assert(offsetof(ManagerScreen, configuration_caption) == 4272);
static_assert(offsetof(ManagerScreen, clean_up_caption) == 4345);
static_assert(offsetof(ManagerScreen, import_interval) == 4419);
static_assert(offsetof(ManagerScreen, invoice_company) == 4425);
static_assert(offsetof(ManagerScreen, invoice_unit) == 4427);
static_assert(offsetof(ManagerScreen, header_in_use) == 4435);
static_assert(offsetof(ManagerScreen, instalment_end) == 4439);
static_assert(offsetof(ManagerScreen, import_folder) == 4440);
static_assert(offsetof(ManagerScreen, importer_id) == 4696);
static_assert(offsetof(ManagerScreen, limit_date) == 4704);
static_assert(offsetof(ManagerScreen, row_status) == 4714);
static_assert(offsetof(ManagerScreen, invoice_date_dmy) == 4716);
static_assert(offsetof(ManagerScreen, invoice_time) == 4724);
static_assert(offsetof(ManagerScreen, log_line) == 4734);
static_assert(offsetof(ManagerScreen, log_type) == 4737);
static_assert(offsetof(ManagerScreen, import_user) == 4739);
static_assert(offsetof(ManagerScreen, supplier_id_kind) == 4754);
static_assert(offsetof(ManagerScreen, supplier_partner_type) == 4755);
static_assert(offsetof(ManagerScreen, supplier_code) == 4756);
static_assert(offsetof(ManagerScreen, supplier_cnpj) == 4762);
static_assert(offsetof(ManagerScreen, supplier_cpf) == 4777);
static_assert(offsetof(ManagerScreen, invoice_type) == 4808);
static_assert(offsetof(ManagerScreen, invoice_number) == 4814);
static_assert(offsetof(ManagerScreen, header_valid) == 4824);
static_assert(offsetof(ManagerScreen, instalments_seen) == 4828);
static_assert(offsetof(ManagerScreen, log_message_kind) == 4829);
static_assert(offsetof(ManagerScreen, log_message_text) == 4830);
static_assert(offsetof(ManagerScreen, connection_code) == 4911);
static_assert(offsetof(ManagerScreen, checked_count) == 4926);
static_assert(offsetof(ManagerScreen, database_type) == 5026);
static_assert(offsetof(ManagerScreen, check_date) == 5041);
static_assert(offsetof(ManagerScreen, list_count) == 5125);
static_assert(offsetof(ManagerScreen, list) == 5127);
static_assert(offsetof(ManagerScreen, error_list) == 5158);

// USER-SETTINGS-RECORD of the manager (80 characters, CHK00056).
struct ManagerSettings {
    Text<2> print_option;   //  1-2
    Text<48> kept_3;        //  3-50, written back as read
    Text<8> importer_id;    // 51-58
    Num<6> import_interval; // 59-64
    Text<16> kept_65;       // 65-80, written back as read
};
static_assert(sizeof(ManagerSettings) == 80);

// UTLLRECE: the run-parameter record of the importers and the import report.
struct RunParameters {
    Text<80> heading;   //   1-80 HEADING-TEXT of the session
    Text<256> folder;   // 81-336 IMPORT-FOLDER; blank for the report
};
static_assert(sizeof(RunParameters) == 336);

inline constexpr std::string_view kManagerScreenset = "PGMS\\TLS\\TLSP0002";
inline constexpr std::string_view kManagerPath = routines::TLSP0002;

}  // namespace erp::tls
