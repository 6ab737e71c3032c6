// PRDV0003 work-centre resources reader: its tail, and its statement (for
// the tests).
#pragma once

#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PRD/resource_list.hpp"

namespace erp::prd {

// USER-ID, the caller's id, the screen mode and RESULT-CODE, from 1.
inline constexpr lkp::NoteTail kPrdv0003Tail{7, 8, 6, 9};

db::SqlBuilder work_centre_resources_statement(std::string_view company, std::string_view unit,
                                               std::string_view work_centre, std::string_view subcentre);

}  // namespace erp::prd
