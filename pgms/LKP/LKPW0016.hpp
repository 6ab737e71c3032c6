// LKPW0016 production-resource consult menu: the data block of its screen
// "PGMS\LKP\LKPW0016".
#pragma once

#include <cstddef>

#include "pgms/LKP/consult_menu.hpp"
#include "routines/LKP/LKPW0016.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0016, 5830 characters.
struct ResourceConsultMenu : RecordBytes<ResourceConsultMenu> {
    ConsultMenuHead head;      //    0
    ConsultChoice choice;      //  172
    Text<15> resource;         //  249 the user's
    Text<20> abbreviation;     //  264 the reader's
    ConsultList consults;      //  284
};
static_assert(sizeof(ResourceConsultMenu) == 5830);
static_assert(offsetof(ResourceConsultMenu, resource) == 249);

inline constexpr std::string_view kResourceMenuScreenset = "PGMS\\LKP\\LKPW0016";
inline constexpr std::string_view kResourceMenuPath = routines::LKPW0016;

}  // namespace erp::lkp
