// LKPW0010 invoice consult menu: the data block of its screen
// "PGMS\LKP\LKPW0010".
#pragma once

#include <cstddef>

#include "pgms/LKP/consult_menu.hpp"
#include "routines/LKP/LKPW0010.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0010, 5897 characters.
struct InvoiceConsultMenu : RecordBytes<InvoiceConsultMenu> {
    ConsultMenuHead head;      //    0
    ConsultChoice choice;      //  172
    Text<1> invoice_type;      //  249 the user's; at start the one used last, "S" the first time
    Num<10> invoice_number;    //  250
    Text<1> partner_type;      //  260 the reader fills the rest
    Num<5> partner_code;       //  261
    Text<7> unused;            //  266
    Num<15> cnpj;              //  273
    Num<11> cpf;               //  288
    Text<1> tax_id_kind;       //  299 CNPJ/CPF indicator
    Text<20> short_name;       //  300
    Num<8> issue_date;         //  320 day, month, year
    Text<1> invoice_flag;      //  328
    Text<10> flag_text;        //  329
    Text<1> nfe_status;        //  339
    Text<11> status_text;      //  340
    ConsultList consults;      //  351
};
static_assert(sizeof(InvoiceConsultMenu) == 5897);
static_assert(offsetof(InvoiceConsultMenu, choice) == 172);
static_assert(offsetof(InvoiceConsultMenu, invoice_type) == 249);
static_assert(offsetof(InvoiceConsultMenu, consults) == 351);

inline constexpr std::string_view kInvoiceMenuScreenset = "PGMS\\LKP\\LKPW0010";
inline constexpr std::string_view kInvoiceMenuPath = routines::LKPW0010;

}  // namespace erp::lkp
