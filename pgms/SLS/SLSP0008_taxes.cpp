// SLSP0008, the invoice lines screen: the taxes of a line (IPI, ISS, ICMS,
// ICMS substitution, the Simples Nacional credit, PIS and COFINS) from the
// rates, flags and factors the routines return, and the events of the tax
// fields.
//
// Arithmetic is decimal with every digit kept until a result is stored,
// then cut to the field; a division by zero leaves its target unchanged.
#include "pgms/SLS/SLSP0008_screen.hpp"

#include "pgms/common/result_code.hpp"
#include "pgms/common/tax_situation_call.hpp"

namespace erp::sls::slsp0008 {

Decimal SLSP0008::factor(pgms::BaseShare share) const { return operation_.share(share).value(); }

bool SLSP0008::st_applies() const {
    return l_const().item_bears_st() && st_regime() && operation_.flag(rule::kStLevied) &&
           b_.customer.bears_st();
}

const CurrentLine& SLSP0008::l_const() const { return b_.line; }

// The unit's tax regime: "1" Simples Nacional, "2" Simples Nacional over
// its gross revenue sublimit, "3" the normal regime.
bool SLSP0008::simples_regime() const { return b_.tax_regime.view() == "1"; }

bool SLSP0008::sublimit_regime() const { return b_.tax_regime.view() == "2"; }

bool SLSP0008::normal_regime() const { return b_.tax_regime.view() == "3"; }

// The regimes under which a line bears ICMS substitution.
bool SLSP0008::st_regime() const { return simples_regime() || normal_regime(); }

void SLSP0008::st_data() {
    if (!ok()) return;
    CurrentLine& c = l();
    Num<3, 4> deferral_percentage;
    Num<3, 2> tax_total_percentage;
    Num<3> ipi_framework;
    Text<8> benefit_code;
    Num<2> relief_reason;
    // A class and code the register holds no situations for leave them
    // blank (the save then names the one missing), never those of the
    // code or line before.
    c.anfln_cst_pis.clear();
    c.anfln_cst_cofins.clear();
    c.anfln_cst_ipi.clear();
    icms_tax_code_.clear();
    st_csosn_ = Num<3>{};
    st_rate_ = Num<2, 7>{};
    mva_percent_ = Num<3, 7>{};
    st_code1_.clear();
    st_code3_.clear();
    pgms::call_tax_situation({
        .function = code("1"),
        .fiscal_class = c.adcit_class_fiscal,
        .fiscal_code = c.anfln_cod_fiscal,
        .deferral_percentage = deferral_percentage,
        .tax_total_percentage = tax_total_percentage,
        .pis_situation = c.anfln_cst_pis,
        .cofins_situation = c.anfln_cst_cofins,
        .ipi_situation = c.anfln_cst_ipi,
        .icms_situation = icms_tax_code_,
        .simples_situation = st_csosn_,
        .ipi_framework = ipi_framework,
        .benefit_code = benefit_code,
        .relief_reason = relief_reason,
        .substitution_rate = st_rate_,
        .substitution_margin = mva_percent_,
        .observation_group = st_code1_,
        .observation_code = st_code3_,
        .result = b_.result,
        .tail = routine_tail(),
    });
    set_result(0);
    st_destination();
}

// On a sale to another state, the destination state's rates for ST
// (CHK00084 "4"); its failure leaves the line's own ST rate and margin.
void SLSP0008::st_destination() {
    st_destination_ = {};
    const bool out = output_invoice();
    const Text<2>& to = out ? b_.header.customer_state : b_.company_state;
    const Text<2>& from = out ? b_.company_state : b_.header.customer_state;
    if (to.view() == from.view() || to.trimmed().empty()) return;
    Text<2> state(to.view());
    Text<1> origin(l().anfln_cod_orig.view());
    Num<2, 7> r3, r4, r5;
    Text<45> ways;
    Text<15> t15;
    Text<1> bases;
    Num<5> result;
    call(kStateRates, code("4"), state, state, origin, st_destination_.internal, st_destination_.fcp, ways, t15,
         r3, r4, r5, bases, result, area_->company, area_->unit, area_->database_type, env_, conn_);
    st_destination_.found = succeeded(result) && !st_destination_.internal.value().is_zero();
    st_destination_.original_margins = ways.view().starts_with("S");
}

// The ST rate of the line: the destination's internal rate and its FCP
// rate on a sale to another state, else the fiscal code's.
Decimal SLSP0008::st_rate() const {
    if (!st_destination_.found) return st_rate_.value();
    return st_destination_.internal.value().truncated(2) + st_destination_.fcp.value().truncated(2);
}

// The ST margin: adjusted to the rates where the destination's margins
// are original ones.
Decimal SLSP0008::st_margin() const {
    if (!st_destination_.found || !st_destination_.original_margins) return mva_percent_.value();
    const Decimal own = simples_regime() ? b_.sn_icms_rate.value() : l_const().anfln_perc_icms.value();
    return pgms::adjusted_st_margin(mva_percent_.value(), own, st_destination_.internal.value());
}

void SLSP0008::icms_rate_into(Rate& target) {
    CurrentLine& c = l();
    routine(kIcmsRate, code("1"), b_.tax_regime, b_.icms_rule_code, b_.company_state, b_.header.customer_state,
            c.anfln_cod_orig, b_.customer.st_flag, c.item_icms_rate, target);
}

void SLSP0008::sn_icms_rate() {
    b_.sn_icms_rate = Rate{};
    if (simples_regime()) icms_rate_into(b_.sn_icms_rate);
}

void SLSP0008::pis_rate_step() {
    l().anfln_perc_pis = b_.unit_pis_cofins_rates() ? b_.pis_rate : l().item_pis_rate;
}

void SLSP0008::cofins_rate_step() {
    l().anfln_perc_cofins = b_.unit_pis_cofins_rates() ? b_.cofins_rate : l().item_cofins_rate;
}

void SLSP0008::rate_defaults() {
    if (!b_.new_line()) return;
    CurrentLine& c = l();
    const LinesInvoiceHeader& h = b_.header;
    if (c.anfln_perc_ipi.value().is_zero() && h.levies_ipi() && operation_.flag(rule::kIpiApplies) &&
        !c.item_ipi_rate.value().is_zero() && normal_regime() && !iss_line()) {
        c.anfln_perc_ipi = c.item_ipi_rate;
        b_.recompute_flag.set("S");
    }
    if (c.anfln_perc_icms.value().is_zero() && h.levies_icms() && operation_.flag(rule::kIcmsApplies) &&
        normal_regime() && !iss_line()) {
        icms_rate_into(c.anfln_perc_icms);
        b_.recompute_flag.set("S");
    }
    if (c.anfln_perc_pis.value().is_zero() && operation_.flag(rule::kPisApplies) && normal_regime() &&
        (!c.item_pis_rate.value().is_zero() || !b_.pis_rate.value().is_zero())) {
        pis_rate_step();
        b_.recompute_flag.set("S");
    }
    if (c.anfln_perc_cofins.value().is_zero() && operation_.flag(rule::kCofinsApplies) && normal_regime() &&
        (!c.item_cofins_rate.value().is_zero() || !b_.cofins_rate.value().is_zero())) {
        cofins_rate_step();
        b_.recompute_flag.set("S");
    }
}

void SLSP0008::sale_type_rate_defaults() {
    CurrentLine& c = l();
    const Rate& dspfin = b_.header.payment_dspfin_percent;
    if (c.anfln_perc_dspfin.value().is_zero() && c.sale_type_bears_dspfin() && !dspfin.value().is_zero()) {
        c.anfln_perc_dspfin = dspfin;
        b_.recompute_flag.set("S");
    }
    if (c.anfln_perc_iss.value().is_zero() && b_.header.levies_iss() &&
        c.service_line() && !b_.iss_rate.value().is_zero() && normal_regime()) {
        c.anfln_perc_iss = b_.iss_rate;
        b_.recompute_flag.set("S");
    }
}

// The operation's flags and factors against their copies in
// LINE-SNAPSHOT; the copies then take the new values.
void SLSP0008::flag_changes() {
    const CurrentLine& c = l();
    const LineSnapshot& s = b_.snapshot;
    auto flag_changed = [&](rule::Flag f) { return s.flag(f) != operation_.raw(f); };
    auto factor_changed = [&](pgms::BaseShare f) { return s.factors[f].value() != factor(f); };
    auto mark = [&](bool changed, const Rate& rate) {
        if (changed && !rate.value().is_zero()) b_.recompute_flag.set("S");
    };
    mark(factor_changed(pgms::kIpiShare), c.anfln_perc_ipi);
    mark(flag_changed(rule::kNoReductionCode) || flag_changed(rule::kIpiInIcmsBase) ||
             factor_changed(pgms::kIcmsShare),
         c.anfln_perc_icms);
    mark(flag_changed(rule::kIpiInStBase) || factor_changed(pgms::kStShare), c.anfln_perc_subst);
    mark(flag_changed(rule::kIpiInPisBase) || flag_changed(rule::kIcmsInPisBase) || flag_changed(rule::kStInPisBase) ||
             factor_changed(pgms::kPisShare),
         c.anfln_perc_pis);
    mark(flag_changed(rule::kIpiInCofinsBase) || flag_changed(rule::kIcmsInCofinsBase) ||
             flag_changed(rule::kStInCofinsBase) || factor_changed(pgms::kCofinsShare),
         c.anfln_perc_cofins);
    keep_operation_copies();
}

void SLSP0008::keep_operation_copies() {
    LineSnapshot& s = b_.snapshot;
    for (std::size_t i = 0; i < std::size(kSnapshotFlags); ++i) s.flags.data()[i] = operation_.raw(kSnapshotFlags[i]);
    s.factors = operation_.shares;
}

// The ICMS base cut by the item's reduction or the operation's factor.
void SLSP0008::reduce_icms_base() {
    CurrentLine& c = l();
    if (operation_.flag(rule::kIpiInIcmsBase)) c.anfln_base_icms.set(c.anfln_base_icms.value() + c.anfln_valor_ipi.value());
    const char reduction = c.icms_reduction_code.data()[0];
    if (operation_.raw(rule::kNoReductionCode) == 'N' && reduction != '0' && reduction != ' ') {
        Num<5, 4> rate(c.anfln_perc_icms.value());
        Num<5, 10> kept;
        call(kIcmsReduction, code("1"), c.icms_reduction_code, rate, kept, reduction_out1_, reduction_out3_,
             b_.result, area_->database_type, env_, conn_);
        if (ok()) {
            b_.icms_base_factor.set(kept.value());
        } else {
            set_result(0);
            b_.icms_base_factor.set(factor(pgms::kIcmsShare));
        }
    } else {
        b_.icms_base_factor.set(factor(pgms::kIcmsShare));
    }
    c.anfln_base_icms.set(pct(c.anfln_base_icms.value(), b_.icms_base_factor.value()));
}

Decimal SLSP0008::product_net() const {
    const CurrentLine& c = b_.line;
    return c.anfln_valor_entr.value() + c.anfln_valor_dspfin.value() - c.anfln_valor_dsc.value();
}

void SLSP0008::icms_value() {
    CurrentLine& c = l();
    c.anfln_base_icms.set(product_net());
    reduce_icms_base();
    c.anfln_valor_icms.set(pct(c.anfln_base_icms.value(), c.anfln_perc_icms.value()));
    c.anfln_valor_icms2 = c.anfln_valor_icms;
    icms_own_value_ = c.anfln_valor_icms;
}

void SLSP0008::sn_icms_own() {
    if (b_.header.levies_icms() && operation_.flag(rule::kIcmsApplies) && simples_regime() &&
        !b_.sn_icms_rate.value().is_zero()) {
        b_.sn_icms_base.set(pct(product_net(), factor(pgms::kIcmsShare)));
        icms_own_value_.set(pct(b_.sn_icms_base.value(), b_.sn_icms_rate.value()));
    }
}

// The ST value: base × rate / 100 less the own ICMS, cut; a result below
// zero (own ICMS above the ST tax) is stored as zero.
void SLSP0008::st_value() {
    CurrentLine& c = l();
    c.anfln_valor_subst.set(pgms::st_value(c.anfln_base_subst.value(), c.anfln_perc_subst.value(),
                                           icms_own_value_.value(), Rounding::truncate));
}

void SLSP0008::st_base_and_value() {
    CurrentLine& c = l();
    b_.st_base_factor.set(factor(pgms::kStShare));
    Decimal base = c.anfln_valor_entr.value() + c.anfln_valor_dspfin.value() - c.anfln_valor_dsc.value();
    if (operation_.flag(rule::kIpiInStBase)) base += c.anfln_valor_ipi.value();
    c.anfln_base_subst.set(base);
    c.anfln_base_subst.set(pgms::st_base_with_margin(c.anfln_base_subst.value(), st_margin(), Rounding::truncate));
    c.anfln_base_subst.set(pgms::st_base_share(c.anfln_base_subst.value(), b_.st_base_factor.value(), Rounding::truncate));
    sn_icms_own();
    st_value();
}

void SLSP0008::sn_credit() {
    CurrentLine& c = l();
    if (normal_regime() || sublimit_regime()) {
        c.anfln_perc_credsn = Num<3, 2>{};
        c.anfln_valor_credsn = Amount{};
    } else if (simples_regime()) {
        c.anfln_perc_credsn = b_.sn_credit_rate;
        c.anfln_valor_credsn.set(
            pct(c.anfln_valor_entr.value() - c.anfln_valor_dsc.value(), c.anfln_perc_credsn.value()));
    }
}

void SLSP0008::pis_base() {
    CurrentLine& c = l();
    Decimal base = product_net();
    if (operation_.flag(rule::kIpiInPisBase)) base += c.anfln_valor_ipi.value();
    if (operation_.raw(rule::kIcmsInPisBase) == 'N') base -= c.anfln_valor_icms.value();
    if (operation_.flag(rule::kStInPisBase)) base += c.anfln_valor_subst.value();
    c.anfln_base_pis.set(base);
    c.anfln_base_pis.set(pct(c.anfln_base_pis.value(), factor(pgms::kPisShare)));
}

void SLSP0008::cofins_base() {
    CurrentLine& c = l();
    Decimal base = product_net();
    if (operation_.flag(rule::kIpiInCofinsBase)) base += c.anfln_valor_ipi.value();
    if (operation_.raw(rule::kIcmsInCofinsBase) == 'N') base -= c.anfln_valor_icms.value();
    if (operation_.flag(rule::kStInCofinsBase)) base += c.anfln_valor_subst.value();
    c.anfln_base_cofins.set(base);
    c.anfln_base_cofins.set(pct(c.anfln_base_cofins.value(), factor(pgms::kCofinsShare)));
}

void SLSP0008::ipi_value() {
    CurrentLine& c = l();
    // The IPI base leaves out the unconditional discount.
    c.anfln_base_ipi.set(pct(product_net(), factor(pgms::kIpiShare)));
    c.anfln_valor_ipi.set(pct(c.anfln_base_ipi.value(), c.anfln_perc_ipi.value()));
}

void SLSP0008::iss_value() {
    CurrentLine& c = l();
    c.anfln_base_iss.set(c.anfln_valor_entr.value() + c.anfln_valor_dspfin.value());
    c.anfln_valor_iss.set(pct(c.anfln_base_iss.value(), c.anfln_perc_iss.value()));
}

// Every tax of the line back to nothing (rate, base and value), so that
// the taxes worked out from scratch leave none of the earlier ones.
void SLSP0008::clear_taxes() {
    CurrentLine& c = l();
    for (Rate* r : {&c.anfln_perc_dspfin, &c.anfln_perc_ipi, &c.anfln_perc_iss, &c.anfln_perc_icms,
                    &c.anfln_perc_subst, &c.anfln_perc_pis, &c.anfln_perc_cofins})
        *r = Rate{};
    for (Amount* a : {&c.anfln_base_dspfin, &c.anfln_valor_dspfin, &c.anfln_base_ipi, &c.anfln_valor_ipi,
                      &c.anfln_base_iss, &c.anfln_valor_iss, &c.anfln_base_icms, &c.anfln_valor_icms,
                      &c.anfln_valor_icms2, &c.anfln_base_subst, &c.anfln_valor_subst, &c.anfln_base_pis,
                      &c.anfln_valor_pis, &c.anfln_base_cofins, &c.anfln_valor_cofins, &icms_own_value_})
        *a = Amount{};
}

// "MONTA-NOTA": the line priced and its taxes worked out from scratch.
void SLSP0008::compute_line() {
    if (!ok()) return;
    // Under a code the line cannot use nothing is worked out, and the
    // message says which code and why.
    if (!usable_fiscal_code("linha não calculada")) return;
    CurrentLine& c = l();
    const LinesInvoiceHeader& h = b_.header;
    b_.field_markers.clear();
    read_today();
    price_line();
    apply_discounts();
    b_.snapshot.valor_unit = c.anfln_valor_unit;
    b_.snapshot.discount_percent = c.line_discount_percent;
    b_.snapshot.valor_dsc = c.anfln_valor_dsc;
    c.anfln_valor_entr.set(c.anfln_valor_unit.value() * c.anfln_qtd_imp.value());
    c.anfln_valor_linha.set(c.anfln_valor_entr.value() - c.anfln_valor_dsc.value());
    clear_taxes();
    if (c.sale_type_bears_dspfin() && !h.payment_dspfin_percent.value().is_zero()) {
        c.anfln_perc_dspfin = h.payment_dspfin_percent;
        c.anfln_base_dspfin.set(c.anfln_valor_entr.value() - c.anfln_valor_dsc.value());
        c.anfln_valor_dspfin.set(pct(c.anfln_base_dspfin.value(), c.anfln_perc_dspfin.value()));
    }
    c.anfln_valor_linha.set(c.anfln_valor_linha.value() + c.anfln_valor_dspfin.value());
    if (h.levies_ipi() && operation_.flag(rule::kIpiApplies) && !c.item_ipi_rate.value().is_zero() &&
        normal_regime() && !iss_line()) {
        c.anfln_perc_ipi = c.item_ipi_rate;
        ipi_value();
    }
    if (h.levies_iss() && c.service_line() && !b_.iss_rate.value().is_zero() &&
        normal_regime()) {
        c.anfln_perc_iss = b_.iss_rate;
        iss_value();
    }
    reduction_out1_.clear();
    reduction_out3_.clear();
    if (h.levies_icms() && operation_.flag(rule::kIcmsApplies) && normal_regime() && !iss_line()) {
        icms_rate_into(c.anfln_perc_icms);
        if (!c.anfln_perc_icms.value().is_zero()) icms_value();
    }
    sn_credit();
    c.anfln_valor_linha.set(c.anfln_valor_linha.value() + c.anfln_valor_ipi.value());
    if (st_applies() && !iss_line()) {
        c.anfln_perc_subst.set(st_rate());
        st_base_and_value();
    }
    c.anfln_valor_linha.set(c.anfln_valor_linha.value() + c.anfln_valor_subst.value());
    if (operation_.flag(rule::kPisApplies) && normal_regime() &&
        (!c.item_pis_rate.value().is_zero() || !b_.pis_rate.value().is_zero())) {
        pis_rate_step();
        pis_base();
        c.anfln_valor_pis.set(pct(c.anfln_base_pis.value(), c.anfln_perc_pis.value()));
    }
    if (operation_.flag(rule::kCofinsApplies) && normal_regime() &&
        (!c.item_cofins_rate.value().is_zero() || !b_.cofins_rate.value().is_zero())) {
        cofins_rate_step();
        cofins_base();
        c.anfln_valor_cofins.set(pct(c.anfln_base_cofins.value(), c.anfln_perc_cofins.value()));
    }
    b_.snapshot.cod_fiscal = c.anfln_cod_fiscal;
    b_.snapshot.tipo_linha = c.anfln_tipo_linha;
}

// The taxes again with the rates as they stand.
void SLSP0008::recompute_taxes() {
    CurrentLine& c = l();
    c.anfln_valor_linha.set(c.anfln_valor_entr.value() - c.anfln_valor_dsc.value());
    if (!c.anfln_perc_dspfin.value().is_zero()) {
        c.anfln_base_dspfin.set(c.anfln_valor_entr.value() - c.anfln_valor_dsc.value());
        c.anfln_valor_dspfin.set(pct(c.anfln_base_dspfin.value(), c.anfln_perc_dspfin.value()));
    }
    c.anfln_valor_linha.set(c.anfln_valor_linha.value() + c.anfln_valor_dspfin.value());
    if (!c.anfln_perc_ipi.value().is_zero()) ipi_value();
    if (!c.anfln_perc_iss.value().is_zero()) iss_value();
    if (!c.anfln_perc_icms.value().is_zero()) icms_value();
    sn_credit();
    c.anfln_valor_linha.set(c.anfln_valor_linha.value() + c.anfln_valor_ipi.value());
    if (!c.anfln_perc_subst.value().is_zero()) st_base_and_value();
    c.anfln_valor_linha.set(c.anfln_valor_linha.value() + c.anfln_valor_subst.value());
    if (!c.anfln_perc_pis.value().is_zero()) {
        pis_base();
        c.anfln_valor_pis.set(pct(c.anfln_base_pis.value(), c.anfln_perc_pis.value()));
    }
    if (!c.anfln_perc_cofins.value().is_zero()) {
        cofins_base();
        c.anfln_valor_cofins.set(pct(c.anfln_base_cofins.value(), c.anfln_perc_cofins.value()));
    }
}

// One tax value from its base and rate; zero when either is zero.
void SLSP0008::tax_value(Amount& value, const Amount& base, const Rate& rate) {
    value.set(base.value().is_zero() || rate.value().is_zero() ? Decimal(0) : pct(base.value(), rate.value()));
}

// The line's value: what it bills, the PIS and COFINS of substitution
// included (the NF-e adds them to the invoice's value).
void SLSP0008::line_total() {
    CurrentLine& c = l();
    c.anfln_valor_linha.set(c.anfln_valor_entr.value() - c.anfln_valor_dsc.value() +
                            c.anfln_valor_dspfin.value() + c.anfln_valor_ipi.value() +
                            c.anfln_valor_subst.value() + c.anfln_valor_pisst.value() +
                            c.anfln_valor_cofst.value());
}

void SLSP0008::dspfin_event() {
    tax_value(l().anfln_valor_dspfin, l().anfln_base_dspfin, l().anfln_perc_dspfin);
    line_total();
}

void SLSP0008::ipi_event() {
    tax_value(l().anfln_valor_ipi, l().anfln_base_ipi, l().anfln_perc_ipi);
    line_total();
}

void SLSP0008::iss_event() {
    tax_value(l().anfln_valor_iss, l().anfln_base_iss, l().anfln_perc_iss);
    line_total();
}

void SLSP0008::icms_event() {
    tax_value(l().anfln_valor_icms, l().anfln_base_icms, l().anfln_perc_icms);
    l().anfln_valor_icms2 = l().anfln_valor_icms;
    icms_own_value_ = l().anfln_valor_icms;
    line_total();
}

void SLSP0008::st_event() {
    CurrentLine& c = l();
    sn_icms_own();
    if (c.anfln_base_subst.value().is_zero() || c.anfln_perc_subst.value().is_zero())
        c.anfln_valor_subst = Amount{};
    else
        st_value();
    line_total();
}

void SLSP0008::pis_event() { tax_value(l().anfln_valor_pis, l().anfln_base_pis, l().anfln_perc_pis); }

void SLSP0008::cofins_event() { tax_value(l().anfln_valor_cofins, l().anfln_base_cofins, l().anfln_perc_cofins); }

void SLSP0008::total_event() {
    if (ok()) line_total();
}

// The fields set just before a line is written.
void SLSP0008::write_time_fields() {
    CurrentLine& c = l();
    c.anfln_ind_tot.set(Decimal(1));
    c.anfln_mod_bcicms.set(Decimal(3));
    c.anfln_mod_bcst.set(Decimal(4));
    c.anfln_cst_iss.set("N");
    c.anfln_perc_pisst = Rate{};
    c.anfln_perc_cofst = Rate{};
    c.anfln_base_pisst = Amount{};
    c.anfln_base_cofst = Amount{};
    c.anfln_valor_pisst = Amount{};
    c.anfln_valor_cofst = Amount{};
    sn_credit();
    if (!c.anfln_perc_ipi.value().is_zero() && !c.anfln_valor_dspfin.value().is_zero())
        c.anfln_valor_dspipi.set(pct(pct(c.anfln_valor_dspfin.value(), factor(pgms::kIpiShare)), c.anfln_perc_ipi.value()));
    else
        c.anfln_valor_dspipi = Amount{};
    if (!c.anfln_perc_subst.value().is_zero())
        c.anfln_perc_mvast.set(st_margin());
    else
        c.anfln_perc_mvast = Rate{};
    c.anfln_red_bcicms.set(Decimal(100) - b_.icms_base_factor.value());
    c.anfln_red_bcst.set(Decimal(100) - b_.st_base_factor.value());
    // A line typed without an order and without its delivered
    // (tributary) quantity is taxed in the invoiced one, as its NF-e
    // states it: stored so, the lines list and every output show the
    // same quantity. (An order's line takes its delivery's quantity.)
    if (c.anfln_qtd_entr.value().is_zero() && c.anfln_pedido.value().is_zero())
        c.anfln_qtd_entr = c.anfln_qtd_imp;
}

}  // namespace erp::sls::slsp0008
