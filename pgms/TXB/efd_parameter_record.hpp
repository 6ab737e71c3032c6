// EFD-PARAMETER-RECORD: the one record of the run-parameter file LVFLGEFD
// of the fiscal file (the SPED EFD ICMS/IPI text file). The parameter screen
// TXBP0001 writes it and the fiscal-file run TXBI0001 reads it once.
// Offsets below count from 0; the comments give the positions from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pgms/common/date_text.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

struct EfdParameterRecord : RecordBytes<EfdParameterRecord> {
    Text<80> heading;            //   0 (1-80) company heading
    Text<1> period_flag;         //  80 (81) "1": every selection limited to the period
    Num<8> first_day;            //  81 (82-89) DATA-EMI-INI, DDMMYYYY
    Num<8> last_day;             //  89 (90-97) DATA-EMI-FIN, DDMMYYYY
    Text<3> layout_version;      //  97 (98-100) LAYOUT-VERSION "001" to "020"
    Text<1> purpose;             // 100 (101) COD-FIN
    Text<1> profile;             // 101 (102) IND-PERFIL
    Text<1> activity;            // 102 (103) IND-ATIV
    Text<1> choice_104;          // 103 (104) not read by the run
    Text<1> block_c;             // 104 (105) "1" = generate the block
    Text<1> block_d;             // 105 (106)
    Text<1> block_e;             // 106 (107)
    Text<1> block_g;             // 107 (108)
    Text<1> block_h;             // 108 (109)
    Text<1> block_k;             // 109 (110)
    Text<1> choice_111;          // 110 (111) not read by the run
    Text<1> h_inventory_date;    // 111 (112) "1": the inventory dated DATA-REG-INV
    Num<8> inventory_date;       // 112 (113-120) DATA-REG-INV, DDMMYYYY
    Text<1> h_inside_period;     // 120 (121) "1": the inventories dated inside the period
    Text<1> k_period_kind;       // 121 (122) ARACD_IMPOSTO of the K100 periods
    Text<1> k200;                // 122 (123)
    Text<1> choice_124;          // 123 (124) not read by the run
    Text<1> k220;                // 124 (125)
    Text<1> k230;                // 125 (126) "1" = the K230/K235 scan
    Text<6> choices_127;         // 126 (127-132) not read by the run
    Text<15> company_data;       // 132 (133-147) NO-REGISTRATION-TEXT: a state registration equal to it is none
    Text<4> block_e_codes[6];    // 147 (148-171) ASSESSMENT-CODES, six codes of block E
    Text<256> text_file;         // 171 (172-427) ARQUIVO-TEXTO, path of the text file
    Text<11> h_item_codes[2];    // 427 (428-449) block H's accounts: [0] ACCOUNT-GOODS-OF-OTHERS,
                                 //   [1] ACCOUNT-WITH-OTHERS

    bool keeps_to_period() const { return period_flag.view() == "1"; }
    bool generates_block_c() const { return block_c.view() == "1"; }
    bool generates_block_d() const { return block_d.view() == "1"; }
    bool generates_block_e() const { return block_e.view() == "1"; }
    bool generates_block_g() const { return block_g.view() == "1"; }
    bool generates_block_h() const { return block_h.view() == "1"; }
    bool generates_block_k() const { return block_k.view() == "1"; }
    bool h_by_inventory_date() const { return h_inventory_date.view() == "1"; }
    bool h_inventories_in_period() const { return h_inside_period.view() == "1"; }
    bool generates_k200() const { return k200.view() == "1"; }
    bool generates_k220() const { return k220.view() == "1"; }
    bool generates_k230() const { return k230.view() == "1"; }
};
static_assert(sizeof(EfdParameterRecord) == 449);
static_assert(offsetof(EfdParameterRecord, period_flag) == 80);
static_assert(offsetof(EfdParameterRecord, first_day) == 81);
static_assert(offsetof(EfdParameterRecord, last_day) == 89);
static_assert(offsetof(EfdParameterRecord, layout_version) == 97);
static_assert(offsetof(EfdParameterRecord, purpose) == 100);
static_assert(offsetof(EfdParameterRecord, profile) == 101);
static_assert(offsetof(EfdParameterRecord, activity) == 102);
static_assert(offsetof(EfdParameterRecord, choice_104) == 103);
static_assert(offsetof(EfdParameterRecord, block_c) == 104);
static_assert(offsetof(EfdParameterRecord, block_k) == 109);
static_assert(offsetof(EfdParameterRecord, choice_111) == 110);
static_assert(offsetof(EfdParameterRecord, h_inventory_date) == 111);
static_assert(offsetof(EfdParameterRecord, inventory_date) == 112);
static_assert(offsetof(EfdParameterRecord, h_inside_period) == 120);
static_assert(offsetof(EfdParameterRecord, k_period_kind) == 121);
static_assert(offsetof(EfdParameterRecord, k200) == 122);
static_assert(offsetof(EfdParameterRecord, choice_124) == 123);
static_assert(offsetof(EfdParameterRecord, k220) == 124);
static_assert(offsetof(EfdParameterRecord, k230) == 125);
static_assert(offsetof(EfdParameterRecord, choices_127) == 126);
static_assert(offsetof(EfdParameterRecord, company_data) == 132);
static_assert(offsetof(EfdParameterRecord, block_e_codes) == 147);
static_assert(offsetof(EfdParameterRecord, text_file) == 171);
static_assert(offsetof(EfdParameterRecord, h_item_codes) == 427);

// Block H taken by an inventory date after the period's last day: the
// file may not declare an inventory dated after its period (DT_INV after
// DT_FIN is refused by the validator). The refusal's message and the words
// that name both dates (DD/MM/YYYY); empty words when the date is not
// taken or not after the period (an invalid date is the date check's).
inline std::string inventory_after_period(std::string_view block_h, std::string_view date_option,
                                          std::string_view inventory_dmy, std::string_view last_dmy) {
    if (block_h != "1" || date_option != "1" || !valid_date_dmy(inventory_dmy) || !valid_date_dmy(last_dmy) ||
        dmy_to_ymd(inventory_dmy) <= dmy_to_ymd(last_dmy))
        return {};
    return "DATA DO INVENTARIO " + pgms::slashed_dmy(inventory_dmy) + " POSTERIOR AO FIM DO PERIODO " +
           pgms::slashed_dmy(last_dmy);
}

// The choices the parameter screen accepts, one rule each, which the run
// applies again to a record written by hand: the purpose "0" or "1", the
// profile "A", "B" or "C", the activity "0" or "1"; with block H, one of
// its two options chosen ("1"), since without either the file would
// declare every inventory book; with block K, one of its three registers.
inline bool purpose_allowed(std::string_view v) { return v == "0" || v == "1"; }
inline bool profile_allowed(std::string_view v) { return v == "A" || v == "B" || v == "C"; }
inline bool activity_allowed(std::string_view v) { return v == "0" || v == "1"; }
inline bool h_option_chosen(std::string_view date_option, std::string_view period_option) {
    return date_option == "1" || period_option == "1";
}
inline bool k_register_chosen(std::string_view k200, std::string_view k220, std::string_view k230) {
    return k200 == "1" || k220 == "1" || k230 == "1";
}

// The logical name of the file in file-error reports.
inline constexpr std::string_view kEfdParameterFile = "LVFLGEFD";

}  // namespace erp::txb
