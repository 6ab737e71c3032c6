// The item's tax groups after ICMS in the NF-e XML file: the destination
// state's ICMS share (ICMSUFDest), IPI and import tax (II), PIS and COFINS
// with their substitution forms, the service tax (ISSQN), the returned tax
// (impostoDevol) and the item's additional text (infAdProd). Each group is
// a work record of slots filled from the current item entry and a constant
// piece list written by the one assembler; install_item_tax_steps() puts
// the writers into the generator's step table.
//
// An item with an ISS value is a service: it is written in the schema's
// service form (IPI and ISSQN in place of ICMS, IPI and II), and an item
// carrying both an ISS and an ICMS value cannot be written at all.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "pgms/SLS/nfe_item_groups.hpp"
#include "pgms/SLS/nfe_items.hpp"

namespace erp::sls {

// Puts the writers of these groups into the step table.
void install_item_tax_steps(NfeSteps& steps);

// True for an item written in the service form: its ISS value is not zero.
bool service_form(const ItemEntry& e);

// Whether the item's IPI group carries a vIPI (the taxed form) for the
// IPI situation code.
bool ipi_value_written(std::string_view cst);
// Whether a PIS or COFINS group of the situation code carries a value (the
// rate, quantity and other forms; not the untaxed form, nor a code without
// a group).
bool contribution_value_written(std::string_view cst);

// The service form's groups after vTotTrib, in the schema's order.
inline constexpr NfeStep kServiceTaxSteps[] = {NfeStep::ipi,    NfeStep::issqn,     NfeStep::pis,
                                               NfeStep::pis_st, NfeStep::cofins,    NfeStep::cofins_st,
                                               NfeStep::icms_uf_dest};

// Why the invoice cannot be written: the first item with both an ISS and an
// ICMS value (a line of the log report); nothing when every item fits a
// form.
std::optional<std::string> service_form_refusal(const ItemModel& items);

// Why the invoice cannot be written: the first item with a PIS or COFINS
// value whose tax situation states no value (blank, unknown or one of the
// situations without the tax), named with its line; the file would lose the
// value the line was stored with. Nothing when every value has its group.
std::optional<std::string> contribution_refusal(const ItemModel& items);

// What is wrong with a line whose value is not its quantity times its unit
// price (to eight decimals) to the cent, as "QUANTIDADE 100.000 X VALOR
// UNITARIO 0.00 DIFERE DO VALOR DA LINHA 1250.00"; empty when it holds.
std::string product_value_fault(const Decimal& quantity, const Decimal& unit_price, const Decimal& value);

// What is wrong with a line's IPI situation for the NF-e ("CST DO IPI ..."):
// blank on a line with an IPI base or value, a code without an IPI group,
// or a code of the untaxed group (IPINT) with an IPI value; empty when it
// holds.
std::string ipi_situation_fault(std::string_view cst, const Decimal& base, const Decimal& value);

// The first item whose value (vProd) is not its quantity times its unit
// value (qCom x vUnCom) to the cent, as the authority checks it: a line
// stored without its unit price, or with a price that does not make its
// value.
std::optional<std::string> product_value_refusal(const ItemModel& items);

// The first item whose IPI situation the NF-e cannot state: blank on a
// line with an IPI base or value, a code without an IPI group, or a code
// of the untaxed group (IPINT) on a line with an IPI value. Its IPI would
// otherwise leave the item and the invoice's totals.
std::optional<std::string> ipi_refusal(const ItemModel& items);

// The item's additional text from its first `count` text lines: each line
// cleaned by the translation table; every line but the last keeps one
// blank after its text (none when it fills its 55 characters, a blank line
// is one blank), the last line none; the lines joined, leading blanks
// dropped, cut at 500 characters.
std::string item_additional_text(std::span<const Text<kItemTextWidth>> lines, std::size_t count);

}  // namespace erp::sls
