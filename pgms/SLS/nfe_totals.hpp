// The totals of an NF-e invoice, as both generators (the XML file and the
// text layout) write them: every total is the sum of what the items' groups
// carry (the ICMS group, IPI, II, PIS, COFINS, ISSQN, the destination
// state's shares, the returned IPI and the prod values with their indTot),
// and the invoice's value is the national rule's sum of those totals. The
// value the invoice's lines add up to (less the free-trade-zone relief) is
// summed beside it: an invoice whose two values differ is not written.
#pragma once

#include <optional>
#include <string>

#include "pgms/SLS/nfe_items.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::sls {

struct NfeTotals {
    // ICMSTot.
    Decimal v_bc, v_icms, v_icms_deson, v_fcp_uf_dest, v_icms_uf_dest, v_icms_uf_remet, v_fcp, v_bc_st, v_st,
        v_fcp_st, v_fcp_st_ret, v_prod, v_frete, v_seg, v_desc, v_ii, v_ipi, v_ipi_devol, v_pis, v_cofins, v_outro,
        v_nf, v_tot_trib;
    // ISSQNtot: the items written in the service form.
    bool services = false;
    Decimal v_serv, v_bc_iss, v_iss, v_pis_iss, v_cofins_iss;
    // The PIS and COFINS of substitution, added to the invoice's value.
    Decimal v_pis_st, v_cofins_st;
    // The lines' value less the free-trade-zone relief.
    Decimal line_value;
};

// What of the invoice the sums depend on.
struct NfeTotalsInvoice {
    char tax_regime = '3';       // "1": Simples Nacional
    bool goods_return = false;   // finNFe 4: the IPI goes back as vIPIDevol
};

// Sums the totals of the prepared items. The destination state's shares
// count for the items whose share group is written (dest_state_flag "S"),
// the import tax for those with import declarations (import_flag "S").
NfeTotals sum_invoice_totals(const ItemModel& items, const NfeTotalsInvoice& invoice);

// The ICMS, ICMS ST and ISS totals alone, as sum_invoice_totals sums them:
// what the parties' registrations depend on, known before the items are
// written (writing them changes none of the three).
struct NfeTaxTotals {
    Decimal v_icms, v_st, v_iss;
};
NfeTaxTotals sum_tax_totals(const ItemModel& items, const NfeTotalsInvoice& invoice);

// Why the invoice cannot be written: its value by the national rule
// differs from its lines' value ("TOTAL DA NF xx DIFERE DA SOMA DOS VALORES
// yy"); nothing when they agree.
std::optional<std::string> totals_refusal(const NfeTotals& t);

// The text of an amount in the totals: two decimals, at most 16 characters.
std::string total_text(const Decimal& v);

}  // namespace erp::sls
