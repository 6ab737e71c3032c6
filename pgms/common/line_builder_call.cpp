#include "pgms/common/line_builder_call.hpp"

#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00180.hpp"

namespace erp::pgms {

std::array<ArgView, 171> LineBuilderCall::arguments() const {
    LineAmounts& o = amounts;
    return {
        function.view(), writer_flag_90.view(), writer_flag_89.view(), invoice_kind.view(), invoice_type.view(),
        invoice_number.view(), customer_type.view(), customer_code.view(), line_counter.view(),
        service_document.view(), service_line.view(), order_number.view(), order_line.view(),
        order_delivery.view(), delivery_order.view(), reference_text.view(), stock_arg_24.view(),
        delivery_order_line.view(), item_code.view(), revision.view(), unit.view(), fiscal_code.view(),
        goods_origin.view(), icms_situation.view(), simples_situation.view(), ipi_situation.view(),
        pis_situation.view(), cofins_situation.view(), pass_through_text.view(), fiscal_class.view(),
        special_detail.view(), assessment.view(), destination.view(), charge_applies.view(), line_kind.view(),
        commission.view(), application.view(), afm.view(), quotation_date.view(), quantity.view(),
        service_price.view(), order_price.view(), order_discount.view(), discount_rate.view(), use_list.view(),
        price_list.view(), order_currency.view(), invoice_currency.view(), charge_rate.view(),
        iss_applies.view(), iss_rate.view(), ipi_applies_1.view(), ipi_applies_2.view(), ipi_rate.view(),
        pis_rate.view(), cofins_rate.view(), ipi_share.view(), discounts_in_price.view(),
        second_discount_rate.view(), icms_applies_1.view(), icms_applies_2.view(), differential_applies.view(),
        ask_base_share.view(), other_state.view(), issuer_state.view(), rate_arg_3.view(), rate_arg_8.view(),
        rate_arg_7.view(), ipi_in_icms_base.view(), reduction_code.view(), icms_share.view(),
        substitution_applies.view(), ipi_in_substitution_base.view(), substitution_share.view(),
        substitution_rate.view(), margin.view(), alternative_rates.view(), alternative_pis_rate.view(),
        alternative_cofins_rate.view(), ipi_in_pis_base.view(), ipi_in_cofins_base.view(),
        icms_in_pis_base.view(), icms_in_cofins_base.view(), substitution_in_pis_base.view(),
        substitution_in_cofins_base.view(), pis_applies.view(), cofins_applies.view(), pis_share.view(),
        cofins_share.view(), product_lines.view(), charge_lines.view(), service_lines.view(),
        observation_lines.view(), stock_flag.view(), import_content_flag.view(), writer_flag_91.view(),
        unused_97.view(), writer_quantity_92.view(), post_volumes.view(), net_from_second_weight.view(),
        unit_weight.view(), second_unit_weight.view(), package_kind.view(), package_weight.view(),
        units_per_package.view(),
        arg(o.ipi_base), arg(o.icms_base), arg(o.differential_base), arg(o.iss_base), arg(o.charge_base),
        arg(o.substitution_base), arg(o.pis_base), arg(o.cofins_base), arg(o.gross), arg(o.discounted),
        arg(o.net), arg(o.discount_total), arg(o.discount_value), arg(o.line_value), arg(o.ipi), arg(o.icms),
        arg(o.differential), arg(o.substitution), arg(o.iss), arg(o.freight), arg(o.insurance),
        arg(o.other_charges), arg(o.charge), arg(o.pis), arg(o.cofins), arg(o.simples_credit),
        arg(o.line_total), arg(o.receivable),
        receivables.view(), other_party_kind.view(), other_party_type.view(), other_party_code.view(),
        other_party_document.view(), other_party_line.view(), stock_document.view(), stock_line.view(),
        order_quantity.view(), invoiced_quantity.view(), order_value.view(), invoiced_value.view(),
        regime.view(), credit_rate.view(), mode.view(), register_order.view(), order_observations.view(),
        unused_151.view(), observation_limit.view(), operation_prefix.view(), operation_code.view(),
        second_operation_prefix.view(), second_operation_code.view(), stock_posting.view(),
        stock_arg_10.view(), stock_arg_11.view(), stock_arg_12.view(), stock_arg_13.view(),
        stock_arg_17.view(), stock_arg_18.view(), stock_arg_20.view(), stock_arg_25.view(),
        stock_arg_26.view(), stock_arg_27.view(), writer_arg_105.view(), writer_arg_106.view(),
        writer_arg_108.view(), result.view()};
}

int call_line_builder(const LineBuilderCall& c, const SessionTail& tail) {
    const std::array<ArgView, 171> a = c.arguments();
    std::vector<ArgView> all(a.begin(), a.end());
    return call_with_tail(routines::CHK00180, all, tail);
}

}  // namespace erp::pgms
