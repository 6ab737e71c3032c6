#include "pgms/common/document_numbers.hpp"

#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00027.hpp"

namespace erp::pgms {

bool draw_number(WriterFrame& f, std::string_view series, Num<10>& number) {
    Text<1> function("2");
    Text<3> series_field(series);
    Num<5> result;
    number.clear();
    f.call_routine(routines::CHK00027, Tail::company_unit, function, series_field,
                   number, result);
    if (succeeded(result) && number.is_numeric() && !number.value().is_zero()) return true;
    f.fail(kRefused);
    return false;
}

bool draw_number(std::string_view series, Num<10>& number, Num<5>& result, const ArgView& company,
                 const ArgView& unit, const ArgView& database_type, const ArgView& env, const ArgView& conn) {
    Text<1> function("2");
    Text<3> series_field(series);
    number.clear();
    erp::call(routines::CHK00027, function, series_field, number, result, company, unit, database_type,
              env, conn);
    return succeeded(result) && number.is_numeric() && !number.value().is_zero();
}

}  // namespace erp::pgms
