// LKPW0032 invoice observations and its twin LKPW0031 (the invoice's
// additional-information lines): the data block of their screens
// "PGMS\LKP\LKPW0032" and "PGMS\LKP\LKPW0031".
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0031.hpp"
#include "routines/LKP/LKPW0032.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0032 and LKPW0031, 5703 characters: the
// invoice's head as the reader returns it and its 99 observation rows.
struct InvoiceObservationsWindow : RecordBytes<InvoiceObservationsWindow> {
    WindowHead head;           //    0
    Text<1> call_mode;         //  162 copy of the caller's START-MODE
    Text<1> invoice_type;      //  163 key, position 1
    Num<10> invoice_number;    //  164 key, positions 2-11
    Text<1> flag;              //  174 ANFCD_FLAG_NOTA
    Text<10> flag_text;        //  175
    Text<1> nfe_status;        //  185 ANFCD_STS_NFE
    Text<11> status_text;      //  186
    Num<8> issue_date;         //  197 day, month, year
    Text<1> partner_type;      //  205
    Num<5> partner_code;       //  206
    Num<15> partner_cgc;       //  211
    Num<11> partner_cpf;       //  226
    Text<1> tax_id_kind;       //  237 which of the two tax numbers applies
    Text<20> partner_name;     //  238 short name
    Text<5445> rows;           //  258 99 rows of 55: row n is observation line n
};
static_assert(sizeof(InvoiceObservationsWindow) == 5703);
static_assert(offsetof(InvoiceObservationsWindow, invoice_type) == 163);
static_assert(offsetof(InvoiceObservationsWindow, rows) == 258);

inline constexpr std::string_view kInvoiceObservationsScreenset = "PGMS\\LKP\\LKPW0032";
inline constexpr std::string_view kInvoiceObservationsPath = routines::LKPW0032;
inline constexpr std::string_view kInvoiceInformationScreenset = "PGMS\\LKP\\LKPW0031";
inline constexpr std::string_view kInvoiceInformationPath = routines::LKPW0031;

}  // namespace erp::lkp
