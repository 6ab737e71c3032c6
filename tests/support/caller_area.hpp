// The common area a calling program hands the screens and windows under
// test: company "01", unit "UNID01", user "ANA", database type
// "SYBASEANY", flag "N", first call, from the program at `path`.
#pragma once

#include <string_view>

#include "pgms/shared/session_areas.hpp"

namespace erp::testing {

inline CommonArea test_caller_area(std::string_view path, std::string_view heading = {}) {
    CommonArea area;
    area.program_path.set(path);
    area.company.set("01");
    area.unit.set("UNID01");
    area.database_type.set("SYBASEANY");
    area.user_id.set("ANA");
    area.flag.set("N");
    area.first_call.set("S");
    if (!heading.empty()) area.heading.set(heading);
    return area;
}

}  // namespace erp::testing
