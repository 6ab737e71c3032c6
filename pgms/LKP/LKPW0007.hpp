// LKPW0007 receiving-note consult menu: the data block of its screen
// "PGMS\LKP\LKPW0007".
#pragma once

#include <cstddef>

#include "pgms/LKP/consult_menu.hpp"
#include "routines/LKP/LKPW0007.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0007, 5936 characters.
struct NoteConsultMenu : RecordBytes<NoteConsultMenu> {
    ConsultMenuHead head;      //    0
    ConsultChoice choice;      //  172
    Num<10> note_number;       //  249 the user's; the reader fills the rest
    Text<1> partner_type;      //  259
    Num<5> partner_code;       //  260
    Text<3> invoice_kind;      //  265
    Text<3> invoice_series;    //  268
    Text<10> invoice_number;   //  271
    Text<7> unused;            //  281
    Num<15> cnpj;              //  288
    Num<11> cpf;               //  303
    Text<1> tax_id_kind;       //  314 CNPJ/CPF indicator
    Text<20> short_name;       //  315
    Text<55> partner_name;     //  335
    ConsultList consults;      //  390
};
static_assert(sizeof(NoteConsultMenu) == 5936);
static_assert(offsetof(NoteConsultMenu, note_number) == 249);
static_assert(offsetof(NoteConsultMenu, consults) == 390);

inline constexpr std::string_view kNoteMenuScreenset = "PGMS\\LKP\\LKPW0007";
inline constexpr std::string_view kNoteMenuPath = routines::LKPW0007;

}  // namespace erp::lkp
