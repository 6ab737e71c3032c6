// PRDV0004 qualification revision-date reader: its tail, and its statement
// (for the tests).
#pragma once

#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PRD/qualification_lists.hpp"

namespace erp::prd {

// USER-ID, the caller's id, the screen mode and RESULT-CODE, from 1.
inline constexpr lkp::NoteTail kPrdv0004Tail{5, 6, 7, 8};

db::SqlBuilder revision_date_statement(std::string_view company, std::string_view unit, std::string_view machine,
                                       std::string_view qualification);

}  // namespace erp::prd
