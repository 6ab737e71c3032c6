// LKPW0011 commodity consult menu: the data block of its screen
// "PGMS\LKP\LKPW0011".
#pragma once

#include <cstddef>

#include "pgms/LKP/consult_menu.hpp"
#include "routines/LKP/LKPW0011.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0011, 5820 characters.
struct CommodityConsultMenu : RecordBytes<CommodityConsultMenu> {
    ConsultMenuHead head;      //    0
    ConsultChoice choice;      //  172
    Text<10> commodity;        //  249 the user's
    Text<15> commodity_text;   //  259 CHK00024's
    ConsultList consults;      //  274
};
static_assert(sizeof(CommodityConsultMenu) == 5820);
static_assert(offsetof(CommodityConsultMenu, commodity) == 249);

inline constexpr std::string_view kCommodityMenuScreenset = "PGMS\\LKP\\LKPW0011";
inline constexpr std::string_view kCommodityMenuPath = routines::LKPW0011;

}  // namespace erp::lkp
