#include "outside/company_parameters.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/db/sql.hpp"

namespace erp::outside {

Read read_company_parameters(const db::DbContext& ctx, std::string_view id, std::string_view company,
                             std::string_view unit, std::span<char> record) {
    std::vector<char> stored(std::max<std::size_t>(record.size(), 160), ' ');
    db::SqlBuilder sql;
    sql << "SELECT APRMS_REGISTRO FROM GRLAPRMS WHERE APRMS_ROTINA = ";
    sql.text(id) << " AND APRMS_EMPRESA = ";
    sql.text(company) << " AND APRMS_UNIDADE = ";
    sql.text(unit);
    const Read r = read_row(ctx, sql.str(), {db::Column{{stored.data(), stored.size()}, db::Kind::Text}});
    if (r == Read::Row) std::memcpy(record.data(), stored.data(), record.size());
    return r;
}

void default_parameters(std::span<char> record, std::span<const ParameterDefault> defaults) {
    std::fill(record.begin(), record.end(), ' ');
    for (const ParameterDefault& d : defaults)
        std::memcpy(record.data() + d.position - 1, d.value.data(), d.value.size());
}

}  // namespace erp::outside
