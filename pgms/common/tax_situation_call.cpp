#include "pgms/common/tax_situation_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00171.hpp"

namespace erp::pgms {

int call_tax_situation(const TaxSituationCall& c) {
    const ArgView a[] = {c.function.view(),
                         c.fiscal_class.view(),
                         c.fiscal_code.view(),
                         c.deferral_percentage.view(),
                         c.tax_total_percentage.view(),
                         c.pis_situation.view(),
                         c.cofins_situation.view(),
                         c.ipi_situation.view(),
                         c.icms_situation.view(),
                         c.simples_situation.view(),
                         c.ipi_framework.view(),
                         c.benefit_code.view(),
                         c.relief_reason.view(),
                         c.substitution_rate.view(),
                         c.substitution_margin.view(),
                         c.observation_group.view(),
                         c.observation_code.view(),
                         c.result.view(),
                         c.tail.company,
                         c.tail.unit,
                         c.tail.database_type,
                         c.tail.env,
                         c.tail.conn};
    static_assert(std::size(a) == 23);
    return Registry::instance().call(routines::CHK00171, Args(a, std::size(a)));
}

}  // namespace erp::pgms
