// The totals of an NF-e invoice (nfe_totals.hpp).
#include "pgms/SLS/nfe_totals.hpp"

#include "pgms/SLS/nfe_icms_groups.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"

namespace erp::sls {

NfeTotals sum_invoice_totals(const ItemModel& items, const NfeTotalsInvoice& invoice) {
    NfeTotals t;
    Decimal lines, relief;
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        const bool service = service_form(e);
        lines += e.line_total.value();
        relief += e.suframa_relief.value();

        // prod: vProd counts where indTot is 1, a service's in vServ.
        const Decimal goods = e.goods_value.value();
        if (e.counts_in_total()) (service ? t.v_serv : t.v_prod) += goods;
        t.v_frete += e.freight.value();
        t.v_seg += e.insurance.value();
        t.v_desc += e.discount.value();
        t.v_outro += e.financial_expenses.value() + e.other_expenses.value();
        t.v_tot_trib += e.v_tot_trib.value();

        if (service) {
            t.services = true;
            t.v_bc_iss += e.base_iss.value();
            t.v_iss += e.value_iss.value();
        } else {
            const IcmsGroupAmounts a = icms_group_amounts(invoice.tax_regime, e);
            t.v_bc += a.v_bc;
            t.v_icms += a.v_icms;
            t.v_icms_deson += a.v_icms_deson;
            t.v_fcp += a.v_fcp;
            t.v_bc_st += a.v_bc_st;
            t.v_st += a.v_st;
            t.v_fcp_st += a.v_fcp_st;
            t.v_fcp_st_ret += a.v_fcp_st_ret;
            if (e.imported()) t.v_ii += e.value_ii.value();
        }
        if (ipi_value_written(e.cst_ipi.view()) && !invoice.goods_return) t.v_ipi += e.value_ipi.value();
        if (invoice.goods_return) t.v_ipi_devol += e.value_ipi.value();
        if (contribution_value_written(e.cst_pis.view())) (service ? t.v_pis_iss : t.v_pis) += e.value_pis.value();
        if (contribution_value_written(e.cst_cofins.view()))
            (service ? t.v_cofins_iss : t.v_cofins) += e.value_cofins.value();
        t.v_pis_st += e.value_pis_st.value();
        t.v_cofins_st += e.value_cofins_st.value();
        if (e.destination_state_share()) {
            t.v_fcp_uf_dest += e.v_fcp_uf_dest.value();
            t.v_icms_uf_dest += e.v_icms_uf_dest.value();
            t.v_icms_uf_remet += e.v_icms_uf_remet.value();
        }
    }
    t.line_value = lines - relief;

    // The invoice's value: products less discount, plus substitution and
    // its FCP, freight, insurance, other expenses, import tax, IPI (also
    // the returned), services and the contributions of substitution that
    // add to it. The relieved ICMS is taken off where the lines took it off
    // (a free-trade-zone sale); the national rule accepts either reading.
    const Decimal sum = t.v_prod - t.v_desc + t.v_st + t.v_fcp_st + t.v_frete + t.v_seg + t.v_outro + t.v_ii +
                        t.v_ipi + t.v_ipi_devol + t.v_serv + t.v_pis_st + t.v_cofins_st;
    const Decimal relieved = sum - t.v_icms_deson;
    t.v_nf = !t.v_icms_deson.is_zero() && (relieved == t.line_value || !relief.is_zero()) ? relieved : sum;
    return t;
}

NfeTaxTotals sum_tax_totals(const ItemModel& items, const NfeTotalsInvoice& invoice) {
    NfeTaxTotals t;
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        if (service_form(e)) {
            t.v_iss += e.value_iss.value();
        } else {
            const IcmsGroupAmounts a = icms_group_amounts(invoice.tax_regime, e);
            t.v_icms += a.v_icms;
            t.v_st += a.v_st;
        }
    }
    return t;
}

std::optional<std::string> totals_refusal(const NfeTotals& t) {
    if (t.v_nf == t.line_value) return std::nullopt;
    return "TOTAL DA NF " + total_text(t.v_nf) + " DIFERE DA SOMA DOS VALORES " + total_text(t.line_value);
}

std::string total_text(const Decimal& v) { return number_text('3', v, 16); }

}  // namespace erp::sls
