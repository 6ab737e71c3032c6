// PRDV0005 machine qualification reader: its tail, and the statements it
// builds (for the tests).
#pragma once

#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PRD/qualification_lists.hpp"

namespace erp::prd {

// USER-ID, the caller's id and RESULT-CODE (no record mode), from 1.
inline constexpr lkp::NoteTail kPrdv0005Tail{8, 9, 0, 10};

// The filter clause appended to `sql`: nothing for a blank filter, else
// "RTRIM(AQUAL_DESCRICAO) LIKE '<text>' AND " or "RTRIM(AQUAL_DESCRICAO) = '<text>' AND ",
// the text without its trailing blanks.
void qualification_filter(db::SqlBuilder& sql, std::string_view filter);
db::SqlBuilder available_qualifications_statement(std::string_view company, std::string_view unit,
                                                  std::string_view machine, std::string_view filter);
db::SqlBuilder held_qualifications_statement(std::string_view company, std::string_view unit,
                                             std::string_view machine);

}  // namespace erp::prd
