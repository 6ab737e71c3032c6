#include "pgms/common/item_fiscal_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00025.hpp"

namespace erp::pgms {

int call_item_fiscal(const ItemFiscalCall& c) {
    const ArgView a[] = {c.function.view(),    c.item.view(),           c.tax_class.view(),
                         c.description.view(), c.ipi_rate.view(),       c.pis_rate.view(),
                         c.cofins_rate.view(), c.text_8.view(),         c.base_reduction.view(),
                         c.substitution.view(), c.reduction_code.view(), c.flag_12.view(),
                         c.classification.view(), c.number_14.view(),   c.code_15.view(),
                         c.number_16.view(),   c.number_17.view(),      c.assessment.view(),
                         c.result.view(),      c.tail.company,          c.tail.unit,
                         c.tail.database_type, c.tail.env,              c.tail.conn};
    return Registry::instance().call(routines::CHK00025, Args(a, std::size(a)));
}

}  // namespace erp::pgms
