#include "pgms/common/invoice_generation_call.hpp"

#include <iterator>

#include "routines/CHK/CHK00179.hpp"

namespace erp::pgms {

int call_invoice_generation(const InvoiceGenerationCall& c) {
    const ArgView a[] = {
        c.customer_type.view(), c.customer_code.view(), c.nature.view(), c.operation_type.view(),
        c.document_type.view(), c.series.view(), c.state_registration.view(), c.order_code_group.view(),
        c.order_code.view(), c.second_code_group.view(), c.second_code.view(), c.tax_regime.view(),
        c.simples_credit_rate.view(), c.simples_code_group.view(), c.simples_code.view(), c.compute_only.view(),
        c.invoice_kind.view(), c.invoice_type.view(), c.invoice_number.view(), c.carrier.view(),
        c.redispatch_carrier.view(), c.delivery_address.view(), c.billing_address.view(),
        c.representative.view(), c.payment_condition.view(), c.value_flag.view(), c.quantity_flag.view(),
        c.delivery_condition.view(), c.transport_condition.view(), c.post_volumes.view(), c.currency.view(),
        c.charge_rate.view(), c.iss_applies.view(), c.iss_rate.view(), c.ipi_applies.view(),
        c.discounts_in_price.view(), c.icms_applies.view(), c.other_state.view(), c.issuer_state.view(),
        c.state_rate_option.view(), c.unused_41.view(), c.unused_42.view(), c.state_rate_flag.view(),
        c.suframa_registration.view(), c.suframa_discount.view(), c.suframa_rate.view(),
        c.alternative_rates.view(), c.alternative_pis_rate.view(), c.alternative_cofins_rate.view(),
        c.line_limit.view(), c.observation_limit.view(), c.receivables.view(), c.receivables_option.view(),
        c.writer_flag_91.view(), c.unused_55.view(), c.credit_check_variant.view(),
        c.net_from_second_weight.view(), c.minimum_billing.view(), c.credit_limit.view(),
        c.shipping_order.view(), c.reference_text.view(), c.stock_flag.view(), c.line_table.view(),
        c.line_count.view(),
        c.invoice_total.view(), c.receivable_total.view(), c.product_and_service_rows.view(), c.products.view(),
        c.services.view(), c.icms_base.view(), c.icms.view(), c.differential_base.view(), c.differential.view(),
        c.ipi_base.view(), c.ipi.view(), c.iss_base.view(), c.iss.view(), c.suframa_base.view(),
        c.suframa_discount_value.view(), c.substitution_base.view(), c.substitution.view(), c.gross.view(),
        c.discounted.view(), c.net.view(), c.discount_total.view(), c.discount_value.view(),
        c.charge_base.view(), c.charge.view(), c.pis_base.view(), c.pis.view(), c.cofins_base.view(),
        c.cofins.view(), c.freight.view(), c.insurance.view(),
        c.use_price_list.view(), c.register_order.view(), c.order_observations.view(),
        c.register_order_code.view(), c.fixed_line_limit.view(), c.stock_posting.view(),
        c.stock_transfer_10.view(), c.unused_102.view(), c.stock_transfer_11.view(),
        c.stock_transfer_12.view(), c.unused_105.view(), c.stock_transfer_13.view(), c.unused_107.view(),
        c.stock_transfer_17.view(), c.stock_transfer_18.view(), c.stock_transfer_20.view(),
        c.stock_transfer_25.view(), c.stock_transfer_26.view(), c.writer_arg_105.view(),
        c.writer_arg_106.view(), c.program.view(), c.user.view(), c.result.view(),
        c.tail.company, c.tail.unit, c.tail.database_type, c.tail.env, c.tail.conn};
    static_assert(std::size(a) == 122);
    return Registry::instance().call(routines::CHK00179, Args(a, std::size(a)));
}

}  // namespace erp::pgms
