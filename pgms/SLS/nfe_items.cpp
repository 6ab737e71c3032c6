// The item model of the electronic-invoice generators (nfe_items.hpp).
#include "pgms/SLS/nfe_items.hpp"

#include <algorithm>
#include <vector>

#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "routines/CHK/CHK00084.hpp"

namespace erp::sls {

namespace {

const Decimal kHundred(100);
const Decimal kCent = Decimal::parse("0.01");

// Amount k of an other line and the item field its shares are added to.
using I = ItemEntry;
constexpr Num<10, 2> I::*kItemAmounts[kOtherAmounts] = {
    &I::base_ipi,       &I::base_icms,        &I::base_dif,       &I::base_iss,         &I::base_subst,
    &I::base_pis,       &I::base_pis_st,      &I::base_cofins,    &I::base_cofins_st,   &I::base_ii,
    &I::value_ipi,      &I::value_icms,       &I::value_dif,      &I::value_iss,        &I::discount,
    &I::freight,        &I::insurance,        &I::other_expenses, &I::financial_expenses, &I::value_subst,
    &I::value_pis,      &I::value_pis_st,     &I::value_cofins,   &I::value_cofins_st,  &I::value_cred_sn,
    &I::customs_expenses, &I::value_ii,       &I::value_iof,      &I::line_total,
};
Num<10, 2>& item_amount(ItemEntry& e, std::size_t k) { return e.*kItemAmounts[k]; }

// The row column summed into other-line amount k (none for 18, other expenses).
constexpr col::Column kOtherColumns[kOtherAmounts] = {
    col::ANFLN_BASE_IPI,     col::ANFLN_BASE_ICMS,    col::ANFLN_BASE_DIF,     col::ANFLN_BASE_ISS,
    col::ANFLN_BASE_SUBST,   col::ANFLN_BASE_PIS,     col::ANFLN_BASE_PISST,   col::ANFLN_BASE_COFINS,
    col::ANFLN_BASE_COFST,   col::ANFLN_BASE_II,      col::ANFLN_VALOR_IPI,    col::ANFLN_VALOR_ICMS,
    col::ANFLN_VALOR_DIF,    col::ANFLN_VALOR_ISS,    col::ANFLN_VALOR_DSC,    col::ANFLN_VALOR_FRETE,
    col::ANFLN_VALOR_SEGURO, col::kInvoiceColumns,    col::ANFLN_VALOR_DSPFIN, col::ANFLN_VALOR_SUBST,
    col::ANFLN_VALOR_PIS,    col::ANFLN_VALOR_PISST,  col::ANFLN_VALOR_COFINS, col::ANFLN_VALOR_COFST,
    col::ANFLN_VALOR_CREDSN, col::ANFLN_VALOR_DSPADU, col::ANFLN_VALOR_II,     col::ANFLN_VALOR_IOF,
    col::ANFLN_VALOR_LINHA,
};
constexpr std::size_t kIcmsBase = 1, kPisBase = 5, kCofinsBase = 7, kIcmsValue = 11, kDiscount = 14, kFreight = 15,
                      kInsurance = 16, kOtherExpenses = 17, kPisStValue = 21, kCofinsStValue = 23;

// A product or quotient brought to two decimals.
Decimal cents(const Decimal& v) { return v.truncated(2); }
Decimal percent_of(const Decimal& base, const Decimal& rate) { return cents(base * rate * kCent); }

template <class F>
void take(F& field, const InvoiceRow& row, col::Column c) {
    text_store(field.bytes(), row.text(c));
}
template <int I, int D>
void take_value(Num<I, D>& field, const InvoiceRow& row, col::Column c) {
    row.move_value(c, field);
}

bool one_of(std::string_view v, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

CalledItemRoutines::CalledItemRoutines(std::string_view emitter_uf, std::span<const ArgView, 5> tail)
    : emitter_uf_(emitter_uf) {
    std::copy(tail.begin(), tail.end(), tail_);
}

StateRates CalledItemRoutines::state_rates(const InvoiceRow& row) {
    Text<1> code("4");
    Text<2> to(row.text(col::ANFCD_UF));
    Text<1> origin(row.text(col::ANFLN_COD_ORIG));
    Text<15> st_registration(row.text(col::ANFCD_INSC_FAZENDA));
    Num<2, 7> first, second, r3, r4, r5;
    Text<45> text45;
    Text<1> flag;
    Num<5> result;
    call(routines::CHK00084, code, emitter_uf_, to, origin, first, second, text45, st_registration, r3, r4, r5,
         flag, result, tail_[0], tail_[1], tail_[2], tail_[3], tail_[4]);
    // Each rate only through its first four digits (99V99).
    return {first.value().truncated(2), second.value().truncated(2)};
}

void CalledItemRoutines::tax_benefit(const InvoiceRow& row, ItemEntry& e) {
    Text<1> code("2");
    Text<15> fiscal_class(row.text(col::ADCIT_CLASS_FISCAL));
    Text<4> fiscal_code(row.text(col::ANFLN_COD_FISCAL));
    Num<2, 7> substitution_rate;
    Num<3, 7> substitution_margin;
    Text<1> observation_group;
    Text<3> observation_code;
    Num<5> result;
    pgms::call_tax_situation({
        .function = code,
        .fiscal_class = fiscal_class,
        .fiscal_code = fiscal_code,
        .deferral_percentage = e.deferral_percentage,
        .tax_total_percentage = e.tax_total_percentage,
        .pis_situation = e.cst_pis,
        .cofins_situation = e.cst_cofins,
        .ipi_situation = e.cst_ipi,
        .icms_situation = e.cst,
        .simples_situation = e.csosn,
        .ipi_framework = e.ipi_framework,
        .benefit_code = e.benefit_code,
        .relief_reason = e.relief_reason,
        .substitution_rate = substitution_rate,
        .substitution_margin = substitution_margin,
        .observation_group = observation_group,
        .observation_code = observation_code,
        .result = result,
        .tail = {tail_[0], tail_[1], tail_[2], tail_[3], tail_[4]},
    });
}

// The tables start with every entry new.
ItemModel::ItemModel() = default;

void ItemModel::clear() {
    // Entries are taken in order and none beyond the counts is ever
    // written, so only those in use go back to a new entry's values: an
    // invoice of two lines does not clear the table of 99.
    static const ItemEntry new_item{};
    static const OtherLineEntry new_other{};
    std::fill_n(items_.begin(), item_count_, new_item);
    std::fill_n(others_.begin(), other_count_, new_other);
    item_count_ = 0;
    other_count_ = 0;
    suframa_rate_ = Decimal();
}

StoreResult ItemModel::store(const InvoiceRow& row, ItemRoutines& routines, char tax_regime) {
    const std::string_view kind = row.text(col::ANFLN_TIPO_LINHA);
    if (pgms::item_line(kind)) {
        if (item_count_ == kMaxItems) return StoreResult::too_many_items;
        ItemEntry& e = items_[item_count_++];
        store_item(e, row, routines, tax_regime);
        return StoreResult::stored;
    }
    if (pgms::other_line(kind)) return store_other(row);
    return StoreResult::skipped;
}

void ItemModel::store_item(ItemEntry& e, const InvoiceRow& row, ItemRoutines& routines, char tax_regime) {
    const StateRates rates = routines.state_rates(row);
    take(e.line_number, row, col::ANFLN_LINHA_NOTA);
    take(e.order, row, col::ANFLN_PEDIDO);
    take(e.order_line, row, col::ANFLN_LINHA_PED);
    take(e.order_delivery, row, col::ANFLN_ENTRE_PED);
    take(e.product, row, col::ANFLN_PRODUTO);
    take(e.line_unit, row, col::ANFLN_UNID_MEDIDA);
    take(e.unit_fiscal_code, row, col::AUNIM_COD_FISCAL);
    take(e.item_unit, row, col::AITCD_UNID_MEDIDA);
    take(e.fiscal_code, row, col::ANFLN_COD_FISCAL);
    take(e.origin, row, col::ANFLN_COD_ORIG);
    take(e.cst, row, col::ANFLN_COD_TRIB);
    take(e.cst_iss, row, col::ANFLN_CST_ISS);
    take(e.csosn, row, col::ANFLN_CSOSN);
    take(e.ind_tot, row, col::ANFLN_IND_TOT);
    // A line that does not say otherwise counts in the invoice's total.
    if (!e.ind_tot.is_numeric()) e.ind_tot.set(Decimal(1));
    take(e.mod_bc, row, col::ANFLN_MOD_BCICMS);
    take(e.mod_bcst, row, col::ANFLN_MOD_BCST);
    take(e.afm, row, col::ANFLN_AFM);
    take_value(e.perc_ipi, row, col::ANFLN_PERC_IPI);
    take_value(e.perc_icms, row, col::ANFLN_PERC_ICMS);
    // The interstate rate a destination state's share is figured on: the
    // line's own rate; for a line stored without one (a deferral without
    // its rate, a Simples Nacional line), the rate of the issuer's state to
    // the invoice's, as a deferred line's ICMS takes it.
    e.p_icms_inter.set(e.perc_icms.value().is_zero() ? rates.icms : e.perc_icms.value());
    take_value(e.perc_fcp, row, col::ANFLN_PERC_FCP);
    take_value(e.perc_dif, row, col::ANFLN_PERC_DIF);
    take_value(e.perc_iss, row, col::ANFLN_PERC_ISS);
    take_value(e.perc_mva_st, row, col::ANFLN_PERC_MVAST);
    take_value(e.perc_subst, row, col::ANFLN_PERC_SUBST);
    take_value(e.perc_pis, row, col::ANFLN_PERC_PIS);
    take_value(e.perc_pis_st, row, col::ANFLN_PERC_PISST);
    take_value(e.perc_cofins, row, col::ANFLN_PERC_COFINS);
    take_value(e.perc_cofins_st, row, col::ANFLN_PERC_COFST);
    take_value(e.perc_cred_sn, row, col::ANFLN_PERC_CREDSN);
    take_value(e.red_bc_icms, row, col::ANFLN_RED_BCICMS);
    take_value(e.red_bc_st, row, col::ANFLN_RED_BCST);
    take_value(e.qty_invoiced, row, col::ANFLN_QTD_IMP);
    take_value(e.qty_delivered, row, col::ANFLN_QTD_ENTR);
    take_value(e.unit_value, row, col::ANFLN_VALOR_UNIT);
    // A line typed without its tributary quantity or unit is taxed in the
    // commercial ones: vProd must stay qTrib x vUnTrib.
    if (e.qty_delivered.value().is_zero()) e.qty_delivered = e.qty_invoiced;
    if (e.item_unit.view().find_first_not_of(' ') == std::string_view::npos) e.item_unit = e.line_unit;
    take_value(e.goods_value, row, col::ANFLN_VALOR_ENTR);
    take(e.line_kind, row, col::ANFLN_TIPO_LINHA);
    for (std::size_t k = 0; k < kOtherAmounts; ++k)
        if (kOtherColumns[k] != col::kInvoiceColumns) row.move_value(kOtherColumns[k], item_amount(e, k));
    take(e.description, row, col::AITCD_DESCRICAO);
    take(e.ncm, row, col::ANFLN_NBMSH);
    take(e.specific_product, row, col::ANFLN_DET_ESP);
    take(e.cest, row, col::ACLFI_CEST);
    take(e.ex_ipi, row, col::ACLFI_EX_IPI);
    take(e.genre_code, row, col::ACLFI_COD_GEN);
    take(e.service_code, row, col::ACLFI_COD_LST);
    take(e.class_unit, row, col::ACLFI_UNIM_MEDIDA);
    take(e.fiscal_class, row, col::ADCIT_CLASS_FISCAL);
    take_value(e.conversion_factor, row, col::ADCIT_FATOR_CONV);
    take(e.cst_pis, row, col::ANFLN_CST_PIS);
    take(e.cst_cofins, row, col::ANFLN_CST_COFINS);
    take(e.cst_ipi, row, col::ANFLN_CST_IPI);
    take(e.cfop, row, col::ACOFI_NAT_OPER_RED);
    take(e.ipi_in_icms_base, row, col::ACOFI_INTEGRA_ICMS);
    take(e.ipi_in_st_base, row, col::ACOFI_IPI_INT_SUBT);
    take(e.icms_taxpayer, row, col::AEMDF_CONTB_ICMS);

    // The FCP of the own operation is the destination state's only when it
    // is also the issuer's (an operation inside the state): between states
    // the ICMS is the interstate rate whole, and the destination's FCP
    // travels with the substitution or the rate difference.
    const bool class_has_fcp = row.text(col::ACLFI_COM_FCP) == "S";
    if (!e.perc_icms.value().is_zero() && class_has_fcp && pgms::own_operation_fcp(e.fiscal_code.view()))
        e.item_fcp_rate.set(rates.fcp);
    if (!e.perc_subst.value().is_zero() && class_has_fcp) e.item_fcp_st_rate.set(rates.fcp);
    routines.tax_benefit(row, e);
    text_store(e.st_relief_reason.bytes(), e.relief_reason.view());
    if (pgms::simples_nacional(tax_regime)) return;
    situation_bases(e, row, rates);
}

void ItemModel::situation_bases(ItemEntry& e, const InvoiceRow& row, const StateRates& rates) {
    const Decimal goods = e.goods_value.value(), ipi = e.value_ipi.value();
    const auto full_base = [&] {
        e.situation_full_base.set(e.ipi_in_icms_base_on() ? goods + ipi : goods);
    };
    const auto reduction = [&] {
        const Decimal complement = kHundred - e.red_bc_icms.value();
        e.situation_full_base.set(cents(e.situation_full_base.value() * complement * kCent));
    };
    const auto copy = [&] {
        e.situation_base_copy.set(e.situation_full_base.value());
        e.situation_icms_rate.set(e.situation_icms_work.value());
    };
    const auto st_base = [&] {
        Decimal st = e.ipi_in_st_base_on() ? goods + ipi : goods;
        st = cents(st + st * e.perc_mva_st.value() * kCent);
        e.situation_st_base.set(st);
        e.st_base_before_reduction.set(st);
    };
    const std::string_view cst = e.cst.view();
    if (cst == "10") {
        st_base();
    } else if (cst == "20") {
        full_base();
        e.situation_icms_work.set(e.perc_icms.value());
        copy();
    } else if (cst == "30" || cst == "40") {
        full_base();
        e.situation_icms_work.set(rates.icms);
        copy();
    } else if (cst == "51") {
        full_base();
        reduction();
        e.situation_icms_work.set(rates.icms);
        copy();
        // The deferral is the share the register gives (tax benefit), for
        // the ICMS and its FCP alike.
        e.p_dif.set(e.deferral_percentage.value());
        if (!e.situation_icms_rate.value().is_zero() && row.text(col::ACLFI_COM_FCP) == "S" &&
            pgms::own_operation_fcp(e.fiscal_code.view())) {
            e.situation_fcp_work.set(rates.fcp);
            e.p_fcp_dif.set(e.deferral_percentage.value());
        }
        e.situation_fcp_rate.set(e.situation_fcp_work.value());
    } else if (cst == "60") {
        full_base();
        reduction();
        e.situation_icms_work.set(rates.icms);
        copy();
    } else if (cst == "70" || cst == "90") {
        full_base();
        e.situation_icms_work.set(e.perc_icms.value());
        copy();
        st_base();
    }
}

StoreResult ItemModel::store_other(const InvoiceRow& row) {
    const Decimal ipi = row.value(col::ANFLN_PERC_IPI), icms = row.value(col::ANFLN_PERC_ICMS);
    for (OtherLineEntry& o : others_) {
        if (o.claimed() && o.key_ipi.value() == ipi && o.key_icms.value() == icms) {
        } else if (o.free()) {
            ++other_count_;
            o.used.set("X");
            o.key_ipi.set(ipi);
            o.key_icms.set(icms);
        } else {
            continue;
        }
        // A charge's discount lowers the charge itself: the NF-e states the
        // net charge (vFrete, vSeg, vOutro), never a discount of the goods.
        for (std::size_t k = 0; k < kOtherAmounts; ++k)
            if (kOtherColumns[k] != col::kInvoiceColumns && k != kDiscount)
                o.amounts[k].set(o.amounts[k].value() + row.value(kOtherColumns[k]));
        const std::string_view product = row.text(col::ANFLN_PRODUTO);
        const std::size_t to = product.starts_with("FRETE")    ? kFreight
                               : product.starts_with("SEGURO") ? kInsurance
                                                               : kOtherExpenses;
        o.amounts[to].set(o.amounts[to].value() +
                          pgms::net_charge(row.value(col::ANFLN_VALOR_ENTR), row.value(col::ANFLN_VALOR_DSC)));
        return StoreResult::stored;
    }
    return StoreResult::too_many_rate_pairs;
}

void ItemModel::apportion_other_lines() {
    for (std::size_t n = 1; n <= other_count_; ++n) apportion(n);
}

void ItemModel::apportion(std::size_t other_line) {
    const OtherLineEntry& o = others_[other_line - 1];
    const Decimal key_ipi = o.key_ipi.value(), key_icms = o.key_icms.value();
    // Which items take it and by what weight: the rule the invoice's
    // figures fold charges by (charge_weights), so that the register and
    // the NF-e state the same shares.
    std::vector<pgms::ChargeItem> rates(item_count_);
    for (std::size_t i = 0; i < item_count_; ++i)
        rates[i] = {items_[i].perc_ipi.value(), items_[i].perc_icms.value(), items_[i].goods_value.value()};
    const std::vector<Decimal> weights = pgms::charge_weights(rates, key_ipi, key_icms).weights;
    Decimal participating;
    for (const Decimal& w : weights) participating += w;
    // The share of each item taking part (goods of no value at all: every
    // item is marked and the first takes the whole).
    for (std::size_t i = 0; i < item_count_; ++i) {
        ItemEntry& e = items_[i];
        const bool takes = participating.is_zero() || !weights[i].is_zero();
        e.share_flag.set(takes ? "X" : " ");
        e.share.set(!takes                   ? Decimal()
                    : participating.is_zero() ? Decimal(1)
                                              : divide(weights[i], participating, 2, Rounding::half_away_from_zero));
    }
    if (item_count_ == 0) return;

    // Each amount is shared by the weights to the cent, the shares adding
    // up to the amount.
    std::vector<Decimal> base_shares;
    for (std::size_t k = 0; k + 1 < kOtherAmounts; ++k) {
        const Decimal amount = o.amounts[k].value();
        // The ICMS of a charge with its base is taxed below, at each item's
        // rate; one stated without a base can only be shared as it is.
        if (amount.is_zero() || (k == kIcmsValue && !o.amounts[kIcmsBase].value().is_zero())) continue;
        const std::vector<Decimal> shares = pgms::apportion_cents(amount, weights);
        for (std::size_t i = 0; i < item_count_; ++i) {
            if (shares[i].is_zero()) continue;
            ItemEntry& e = items_[i];
            item_amount(e, k).set(item_amount(e, k).value() + shares[i]);
            // A charge's value carries its own PIS and COFINS of
            // substitution, which add to the invoice's (indSoma 1).
            if (k == kFreight || k == kInsurance || k == kOtherExpenses || k == kPisStValue || k == kCofinsStValue)
                e.line_total.set(e.line_total.value() + shares[i]);
        }
        if (k == kIcmsBase) base_shares = shares;
    }
    // The ICMS of the charge: each item's share of its base taxed at the
    // item's own rate, whatever rate the charge line was stored at, so that
    // every item's ICMS stays its whole base times its rate, rounded once
    // (an item without ICMS takes its share untaxed).
    if (!base_shares.empty()) {
        for (std::size_t i = 0; i < item_count_; ++i) {
            ItemEntry& e = items_[i];
            const Decimal tax = pgms::icms_of_share(e.base_icms.value(), base_shares[i], e.perc_icms.value());
            if (!tax.is_zero()) e.value_icms.set(e.value_icms.value() + tax);
        }
    }
    // The PIS and COFINS of an item whose base took a share of the charge:
    // the base times the item's rate, cut to the cent as the line's own is,
    // so the value follows its base (an item without the rate keeps the
    // charge's value as shared).
    if (o.amounts[kPisBase].value().is_zero() && o.amounts[kCofinsBase].value().is_zero()) return;
    for (std::size_t i = 0; i < item_count_; ++i) {
        ItemEntry& e = items_[i];
        if (!e.shares_amounts()) continue;
        if (!e.perc_pis.value().is_zero() && !o.amounts[kPisBase].value().is_zero())
            e.value_pis.set(pgms::contribution_of(e.base_pis.value(), e.perc_pis.value()));
        if (!e.perc_cofins.value().is_zero() && !o.amounts[kCofinsBase].value().is_zero())
            e.value_cofins.set(pgms::contribution_of(e.base_cofins.value(), e.perc_cofins.value()));
    }
}

void ItemModel::prepare_icms(char tax_regime) {
    for (std::size_t i = 0; i < item_count_; ++i) prepare_item(items_[i], tax_regime);
}

void ItemModel::prepare_item(ItemEntry& e, char tax_regime) {
    const Decimal base = e.base_icms.value(), st_base = e.base_subst.value();
    const Decimal icms_value = e.value_icms.value(), st_value = e.value_subst.value();
    const Decimal fcp_rate = e.item_fcp_rate.value(), fcp_st_rate = e.item_fcp_st_rate.value();

    const pgms::IcmsSplit split = pgms::split_fcp(base, e.perc_icms.value(), icms_value, fcp_rate);
    const Decimal fcp = split.fcp;
    // The FCP of the substitution (fcp_of_st): the own operation has FCP
    // only inside the state, so between states the FCP-ST is the whole of
    // its rate on the substitution's base.
    const Decimal fcp_st = pgms::fcp_of_st(st_base, fcp_st_rate, fcp);
    const Decimal suframa = percent_of(base, suframa_rate_);
    e.fcp_value.set(fcp);
    e.fcp_st_value.set(fcp_st);
    e.suframa_relief.set(suframa);

    const auto own = [&] {
        e.v_bc.set(base);
        e.p_icms.set(split.own_rate);
        e.v_icms.set(split.own);
    };
    const auto fcp_fields = [&] {
        if (fcp_rate.is_zero()) return;  // no FCP of the own operation: no FCP base either
        e.v_bc_fcp.set(e.v_bc.value());
        e.p_fcp.set(fcp_rate);
        e.v_fcp.set(fcp);
    };
    const auto red = [&] { e.p_red_bc.set(e.red_bc_icms.value()); };
    const auto st = [&] {
        e.p_mva_st.set(e.perc_mva_st.value());
        e.p_red_bc_st.set(e.red_bc_st.value());
        e.v_bc_st.set(st_base);
        e.p_icms_st.set(e.perc_subst.value() - fcp_st_rate);
        e.v_icms_st.set(st_value - fcp_st);
        e.v_bc_fcp_st.set(st_base);
        e.p_fcp_st.set(fcp_st_rate);
        e.v_fcp_st.set(fcp_st);
    };
    const auto situation_icms = [&] {
        return percent_of(e.situation_full_base.value(), e.situation_icms_rate.value());
    };
    const auto rel_a = [&] {
        if (one_of(e.relief_reason.view(), {"03", "09", "12"})) {
            text_store(e.mot_des_icms.bytes(), e.relief_reason.view());
            e.v_icms_op.set(situation_icms());
            e.v_icms_deson.set(e.v_icms_op.value() - icms_value);
        }
    };
    const auto rel_b = [&](std::initializer_list<std::string_view> list) {
        const std::string_view reason = e.relief_reason.view();
        if (reason == "07" && !suframa.is_zero()) {
            text_store(e.mot_des_icms.bytes(), "07");
            e.v_icms_op.set(suframa);
        } else if (one_of(reason, list)) {
            text_store(e.mot_des_icms.bytes(), reason);
            e.v_icms_op.set(situation_icms());
        }
        e.v_icms_deson.set(e.v_icms_op.value());
    };
    const auto rel_st = [&] {
        if (one_of(e.st_relief_reason.view(), {"03", "09", "12"})) {
            text_store(e.mot_des_icms_st.bytes(), e.st_relief_reason.view());
            e.st_relief_work.set(percent_of(e.st_base_before_reduction.value(), e.perc_subst.value()) -
                                 icms_value - st_value);
        }
        e.v_icms_st_deson.set(e.st_relief_work.value());
    };

    if (!pgms::simples_nacional(tax_regime)) {
        const std::string_view cst = e.cst.view();
        if (cst == "00") {
            own();
            e.p_fcp.set(fcp_rate);
            e.v_fcp.set(fcp);
        } else if (cst == "10") {
            own();
            fcp_fields();
            st();
            rel_st();
        } else if (cst == "20") {
            red();
            own();
            fcp_fields();
            rel_a();
        } else if (cst == "30") {
            st();
            rel_b({"06", "07", "09"});
        } else if (cst == "40") {
            rel_b({"01", "03", "04", "05", "06", "07", "08", "09", "10", "11", "90"});
        } else if (cst == "51") {
            // The deferral group: the base is the operation's value (after
            // its reduction), vICMSOp = vBC x pICMS, vICMSDif = vICMSOp x
            // pDif, vICMS = vICMSOp - vICMSDif.
            red();
            const Decimal sit_rate = e.situation_icms_rate.value(), sit_fcp = e.situation_fcp_rate.value();
            const Decimal base51 = e.situation_full_base.value();
            e.v_bc.set(base51);
            e.p_icms.set(sit_rate - sit_fcp);
            e.p_fcp.set(sit_fcp);
            const Decimal op = percent_of(base51, e.p_icms.value());
            e.v_icms_op.set(op);
            const Decimal dif = e.p_dif.value() == kHundred ? op : percent_of(op, e.p_dif.value());
            e.v_icms_dif.set(dif);
            e.v_icms.set(op - dif);
            // The FCP of the operation, its deferred part and what is left
            // to pay (vFCP, vFCPDif, vFCPEfet).
            if (!e.p_fcp.value().is_zero()) {
                e.v_bc_fcp.set(base51);
                const Decimal fcp_op = percent_of(base51, e.p_fcp.value());
                e.v_fcp.set(fcp_op);
                e.fcp_operation.set(fcp_op);
                const Decimal fcp_dif =
                    e.p_fcp_dif.value() == kHundred ? fcp_op : percent_of(fcp_op, e.p_fcp_dif.value());
                e.v_fcp_dif.set(fcp_dif);
                e.v_fcp_efet.set(fcp_op - fcp_dif);
            }
        } else if (cst == "60") {
            e.v_bc_st_ret.set(st_base);
            e.p_st.set(e.perc_subst.value() - fcp_st_rate);
            e.v_icms_substituto.set(Decimal());
            e.v_icms_st_ret.set(st_value - fcp_st);
            e.v_bc_fcp_st_ret.set(st_base);
            e.p_fcp_st_ret.set(fcp_st_rate);
            e.v_fcp_st_ret.set(fcp_st);
        } else if (cst == "70" || cst == "90") {
            red();
            own();
            fcp_fields();
            st();
            rel_a();
            rel_st();
        }
    }
}

void share_destination_state(ItemEntry& e, std::string_view issue_ymd) {
    const Decimal inter = e.p_icms_inter.value();
    e.dest_state_flag.set("S");
    e.p_icms_uf_dest.set(inter + e.perc_dif.value() - e.perc_fcp.value());
    const int part = destination_state_part(issue_ymd);
    e.p_icms_inter_part.set(Decimal(part));
    // Each amount cut to the cent.
    const Decimal fcp = divide(e.base_dif.value() * e.perc_fcp.value(), kHundred, 2);
    e.v_fcp_uf_dest.set(fcp);
    e.value_dif.set(e.value_dif.value() - fcp);
    const Decimal reduced = e.value_dif.value();
    const Decimal dest = divide(reduced * Decimal(part), kHundred, 2);
    e.v_icms_uf_dest.set(dest);
    e.v_icms_uf_remet.set(reduced - dest);
}

std::optional<std::string> destination_share_refusal(const ItemModel& items, bool shares) {
    if (!shares) return std::nullopt;
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        const Decimal rate = e.p_icms_inter.value();
        const std::string line = "LINHA " + std::string(e.line_number.view());
        if (rate.is_zero()) return line + ": SEM ALIQUOTA INTERESTADUAL DO ICMS PARA A UF DE DESTINO";
        if (rate != Decimal(4) && rate != Decimal(7) && rate != Decimal(12))
            return line + ": ALIQUOTA INTERESTADUAL " + number_text('3', rate, 8) +
                   " DIFERE DE 4, 7 E 12 % PARA A UF DE DESTINO";
    }
    return std::nullopt;
}

}  // namespace erp::sls
