#include "pgms/common/output_register_calls.hpp"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/INS/DA070N01.hpp"
#include "routines/INS/DA071N01.hpp"
#include "routines/INS/DA072N01.hpp"

namespace erp::pgms {
namespace {

// The writer at `path` with `own`, then the session tail.
int register_writer_call(std::string_view path, std::initializer_list<ArgView> own, const SessionTail& t) {
    std::vector<ArgView> a(own);
    return call_with_tail(path, a, t);
}

}  // namespace

int call_output_register_header(const OutputRegisterHeaderWrite& c) {
    return register_writer_call(
        routines::DA071N01,
        {c.nf_type.view(),      c.series.view(),          c.number.view(),          c.emission.view(),
         c.booking.view(),      c.exit.view(),            c.invoice_type.view(),    c.partner_type.view(),
         c.partner.view(),      c.state.view(),           c.state_registration.view(), c.sintegra_series.view(),
         c.sub_series.view(),   c.model.view(),           c.situation.view(),       c.payment.view(),
         c.freight_indicator.view(), c.access_key.view(), c.suframa.view(),         c.freight.view(),
         c.insurance.view(),    c.other.view(),           c.flag1.view(),           c.flag2.view(),
         c.flag3.view(),        c.flag4.view(),           c.cancelled.view()},
        c.tail);
}

int call_output_register_code(const OutputRegisterCodeWrite& c) {
    return register_writer_call(
        routines::DA070N01,
        {c.number.view(),      c.series.view(),     c.nf_type.view(),     c.booking.view(),
         c.fiscal_code.view(), c.accounting.view(), c.dif_base.view(),    c.dif_rate.view(),
         c.fcp_rate.view(),    c.dif_value.view(),  c.icms_base.view(),   c.icms_rate.view(),
         c.icms_value.view(),  c.icms_exempt.view(), c.icms_other.view(), c.ipi_base.view(),
         c.ipi_value.view(),   c.ipi_exempt.view(), c.ipi_other.view(),   c.st_base.view(),
         c.st_rate.view(),     c.st_value.view(),   c.spare1.view(),      c.spare2.view()},
        c.tail);
}

int call_output_register_item(const OutputRegisterItemWrite& c) {
    return register_writer_call(
        routines::DA072N01,
        {c.nf_type.view(),          c.series.view(),          c.number.view(),          c.line.view(),
         c.line_type.view(),        c.invoice_type.view(),    c.product.view(),         c.ncm.view(),
         c.quantity.view(),         c.unit.view(),            c.goods.view(),           c.discount.view(),
         c.stock.view(),            c.operation.view(),       c.fiscal_code.view(),     c.fiscal_code2.view(),
         c.accounting.view(),       c.origin.view(),          c.icms_situation.view(),  c.icms_base.view(),
         c.icms_rate.view(),        c.icms_value.view(),      c.icms_exempt.view(),     c.icms_other.view(),
         c.dif_base.view(),         c.dif_rate.view(),        c.fcp_rate.view(),        c.dif_value.view(),
         c.st_base.view(),          c.st_rate.view(),         c.st_value.view(),        c.spare1.view(),
         c.spare2.view(),           c.ipi_period.view(),      c.ipi_situation.view(),   c.ipi_framing.view(),
         c.ipi_base.view(),         c.ipi_rate.view(),        c.ipi_value.view(),       c.ipi_exempt.view(),
         c.ipi_other.view(),        c.pis_situation.view(),   c.pis_base.view(),        c.pis_rate.view(),
         c.pis_quantity.view(),     c.pis_per_unit.view(),    c.pis_value.view(),       c.pis_exempt.view(),
         c.pis_other.view(),        c.cofins_situation.view(), c.cofins_base.view(),    c.cofins_rate.view(),
         c.cofins_quantity.view(),  c.cofins_per_unit.view(), c.cofins_value.view(),    c.cofins_exempt.view(),
         c.cofins_other.view(),     c.revenue_account.view()},
        c.tail);
}

}  // namespace erp::pgms
