// The ICMS element of an NF-e item: one of the nine groups chosen by the
// item's ICMS situation code (ICMS00 ... ICMS90) or, for an emitter under
// the Simples Nacional, one of the six chosen by its CSOSN (ICMSSN101 ...
// ICMSSN900). Each group is a table of children over one work record;
// the children of an optional sequence are written only when one of the
// sequence's controlling values is not zero (and its enclosing sequence
// is written), every other child always, zero or not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pgms/SLS/nfe_item_groups.hpp"
#include "pgms/SLS/nfe_items.hpp"

namespace erp::sls {

// The ICMS element that the step (icms00 ... icms90, or icms_sn) writes for
// the item; empty for a CSOSN outside the six Simples Nacional groups.
std::string icms_element(NfeStep step, const ItemEntry& e);

// Whether the step's group writes the child `tag` for the item (false for a
// step without a group): the text layout leaves empty what the XML leaves
// out, so that both files of one invoice say the same.
bool icms_child_written(NfeStep step, const ItemEntry& e, std::string_view tag);

// The amounts of the item's ICMS group that the invoice totals sum, as the
// group writes them: zero for a child the group leaves out.
struct IcmsGroupAmounts {
    Decimal v_bc, v_icms, v_icms_deson, v_fcp, v_bc_st, v_st, v_fcp_st, v_fcp_st_ret;
};
IcmsGroupAmounts icms_group_amounts(char tax_regime, const ItemEntry& e);

// Why the invoice cannot be written (a line of the log report), when one of
// its items has no origin of the goods (0 to 8) or a situation code (or,
// under the Simples Nacional, a CSOSN) for which the schema has no group:
// the line named with what it lacks. Items with an ISS value are written in
// the service form, without ICMS, and are not looked at.
std::optional<std::string> icms_refusal(const ItemModel& items, char tax_regime);

// Why the invoice's items cannot be written, the first fault in the order
// both generators check them: an item with both an ISS and an ICMS value
// (service_form_refusal), a line wrong as stored (`stored_fault`, kept by
// fetch_invoice_row), a product value, a contribution, an IPI, an ICMS
// (icms_refusal) or, when the invoice states the destination state's share
// (`destination_shares`), an interstate rate (destination_share_refusal).
// None when every item can be written.
std::optional<std::string> items_refusal(const ItemModel& items, char tax_regime, const std::string& stored_fault,
                                         bool destination_shares);

// Fills the generator's ICMS steps.
void install_icms_steps(NfeSteps& steps);

}  // namespace erp::sls
