// MTLP0006, the receiving-note screen: the tax side of the current line and
// the totals check.
//
// Every amount goes through Decimal: a formula keeps all its digits and its
// result is rounded half away from zero to the two decimals of the field
// that receives it; a value a later formula reuses is read back from its
// field as stored.
#include "pgms/MTL/MTLP0006_taxes.hpp"

#include <utility>
#include <vector>

#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "messages/0800.hpp"
#include "messages/0900.hpp"
#include "messages/1000.hpp"
#include "messages/1100.hpp"
#include "messages/1300.hpp"
#include "messages/1600.hpp"
#include "messages/1800.hpp"
#include "messages/2000.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "routines/CBX/CBXP0030.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::mtl {

namespace {

inline constexpr std::string_view kOriginCheck = routines::CHK00092;
inline constexpr std::string_view kTaxationList = routines::CBXP0030;
inline constexpr std::string_view kIpiSituation = routines::CHK00135;
inline constexpr std::string_view kPisCofinsSituation = routines::CHK00137;

// a x b / 100 with every digit kept (a hundredth is exact).
Decimal percent_of(const Decimal& a, const Decimal& b) { return a * b * Decimal(Decimal::Int(1), 2); }

// Stores a formula's result, rounded half away from zero to the field's
// decimals.
template <class F>
void store(F& field, const Decimal& value) {
    field.set(value.rounded(F::decimals));
}

}  // namespace

LineTaxes::LineTaxes(Mtlp0006Block& block, LineWork& work, std::function<RoutineTail()> tail,
                     std::function<void(std::string_view)> read_note)
    : b_(block), w_(work), tail_(std::move(tail)), read_note_(std::move(read_note)) {}

bool LineTaxes::ok() const { return succeeded(b_.head.result); }
void LineTaxes::set_result(int message) { b_.head.result.set(Decimal(message)); }

bool LineTaxes::run(std::string_view event) {
    using Step = void (LineTaxes::*)();
    struct Entry {
        std::string_view name;
        Step step;
    };
    static constexpr Entry kEvents[] = {
        {"COD-FISCAL6", &LineTaxes::fiscal_code_check},
        {"COD-FISCAL61", &LineTaxes::region_check},
        {"COD-ORIGEM", &LineTaxes::origin_check},
        {"COD-TRIBUTACAO", &LineTaxes::taxation_check},
        {"SIT-TRIB-IPI", &LineTaxes::ipi_situation_check},
        {"SIT-TRIB-PIS", &LineTaxes::pis_situation_check},
        {"SIT-TRIB-COF", &LineTaxes::cofins_situation_check},
        {"CALCULA-ITEM", &LineTaxes::calculate_item},
        {"INTEGRA-ITEM", &LineTaxes::all_taxes},
        {"INTEGRA-IPI", &LineTaxes::taxes_after_ipi},
        {"INTEGRA-ICMS", &LineTaxes::taxes_after_icms},
        {"INTEGRA-SUBT", &LineTaxes::taxes_after_st},
        {"CALC-VLR-IPI", &LineTaxes::ipi_value},
        {"CALC-VLR-ICMS", &LineTaxes::icms_value},
        {"CALC-VLR-SUBT", &LineTaxes::st_value},
        {"CALC-VLR-PIS", &LineTaxes::pis_value},
        {"CALC-VLR-COF", &LineTaxes::cofins_value},
        {"VLR-ITEM-NRM", &LineTaxes::check_item_value},
        {"BASE-IPI-NRM", &LineTaxes::check_ipi_base},
        {"PERC-IPI-NRM", &LineTaxes::check_ipi_rate},
        {"VALOR-IPI-NRM", &LineTaxes::check_ipi_value},
        {"BASE-ICMS-NRM", &LineTaxes::check_icms_base},
        {"PERC-ICMS-NRM", &LineTaxes::check_icms_rate},
        {"VALOR-ICMS-NRM", &LineTaxes::check_icms_value},
        {"BASE-SUBT-NRM", &LineTaxes::check_st_base},
        {"PERC-SUBT-NRM", &LineTaxes::check_st_rate},
        {"VALOR-SUBT-NRM", &LineTaxes::check_st_value},
        {"BASE-PIS-NRM", &LineTaxes::check_pis_base},
        {"PERC-PIS-NRM", &LineTaxes::check_pis_rate},
        {"VALOR-PIS-NRM", &LineTaxes::check_pis_value},
        {"BASE-COF-NRM", &LineTaxes::check_cofins_base},
        {"PERC-COF-NRM", &LineTaxes::check_cofins_rate},
        {"VLR-COF-NRM", &LineTaxes::check_cofins_value},
    };
    // The name as the screen holds it: blank-padded to the event field.
    while (!event.empty() && event.back() == ' ') event.remove_suffix(1);
    // These two look at RESULT-CODE themselves: the saved-value check runs
    // whatever it holds, the totals check sets it through the reader.
    if (event == "VLR-ITEM-NRM1") {
        check_saved_item_value();
        return true;
    }
    if (event == "DIFERENCAS") {
        totals_check();
        return true;
    }
    for (const Entry& e : kEvents) {
        if (e.name != event) continue;
        if (ok()) (this->*e.step)();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- routines

void LineTaxes::read_settings() {
    pgms::read_fiscal_code('1', b_.fields.fiscal_code, w_.settings, arg(b_.head.result), tail_());
}

void LineTaxes::propose() {
    CurrentLine& l = b_.fields.line;
    Text<1> one("1");
    // Only the ICMS situation proposed and the substitution rates are read.
    Num<3, 4> deferral;
    Num<3, 2> tax_total;
    Text<2> proposed;
    Num<3> simples, ipi_framework;
    Text<8> benefit;
    Num<2> relief;
    Text<1> observation_group;
    Text<3> observation_code;
    // The three situation codes go in as the line holds them; the routine
    // may answer its own in their places, which this screen does not take.
    Text<2> pis = l.pis_situation, cofins = l.cofins_situation, ipi = l.ipi_situation;
    pgms::call_tax_situation({
        .function = one,
        .fiscal_class = l.fiscal_class,
        .fiscal_code = b_.fields.fiscal_code,
        .deferral_percentage = deferral,
        .tax_total_percentage = tax_total,
        .pis_situation = pis,
        .cofins_situation = cofins,
        .ipi_situation = ipi,
        .icms_situation = proposed,
        .simples_situation = simples,
        .ipi_framework = ipi_framework,
        .benefit_code = benefit,
        .relief_reason = relief,
        .substitution_rate = w_.st_reference_rate,
        .substitution_margin = w_.st_added_value_rate,
        .observation_group = observation_group,
        .observation_code = observation_code,
        .result = b_.head.result,
        .tail = tail_(),
    });
    if (ok())
        l.icms_taxation = proposed;
    else
        set_result(0);
}

bool LineTaxes::substitution_applies() const {
    return w_.header.note_bears_st() && w_.item_bears_st() && w_.settings.is(rule::kStLevied, 'S') &&
           !w_.st_reference_rate.value().is_zero();
}

// ---------------------------------------------------------------- fiscal code

void LineTaxes::fiscal_code_check() {
    const FiscalCodeSettings& s = w_.settings;
    const CurrentLine& l = b_.fields.line;
    read_settings();
    if (!ok()) return;
    if (s.is(rule::kActive, 'N')) return set_result(messages::kInactiveFiscalCode);
    const bool is_new = l.is_new();
    if (s.is(rule::kNeedsOrder, 'S') && l.independent()) return set_result(messages::kFiscalCodeNeedsOrder);
    if (l.is_loaded()) {
        const bool confirmed = !l.confirmed_qty.value().is_zero() || !l.confirmation_date.value().is_zero();
        const bool inspected = !l.inspection_number.value().is_zero();
        if (s.is(rule::kReturn, 'N') && !b_.fields.generated_number.value().is_zero())
            return set_result(messages::kReturnNoteNeedsReturnCode);
        if (s.is(rule::kReturn, 'N') && !l.returned_qty.value().is_zero())
            return set_result(messages::kNoteHasReturnNeedsReturnCode);
        if (s.is(rule::kReturn, 'S') && inspected) return set_result(messages::kInspectedNoteCannotReturn);
        if (s.raw(rule::kReturn) != w_.loaded_flag5.data()[0] && confirmed) return set_result(messages::kReturnLineConfirmed);
        if (s.raw(rule::kMovesStock) != w_.loaded_flag13.data()[0] && confirmed) return set_result(messages::kLineConfirmedStockFlag);
        if (l.service_item() && inspected) return set_result(messages::kServiceLineCannotHaveInspection);
    }
    if (s.is(rule::kReturn, 'S')) {
        item_billing_check();
        if (!ok()) return set_result(messages::kItemHasNoReturnBillingData);
    }
    const LineHeaderValues& h = w_.header;
    if (s.group != h.group_same_state && s.group != h.group_other_state && s.group != h.group_abroad)
        return set_result(messages::kFiscalCodeNotForEntries);
    if (is_new) propose();
}

// CHK00073 "3": whether the item has the billing data a return needs.
void LineTaxes::item_billing_check() {
    Text<1> three("3");
    pgms::ItemBillingAnswers answers;
    pgms::call_item_billing(answers.call(three, b_.fields.line.item_code, b_.head.result, tail_()));
}

void LineTaxes::region_check() {
    const FiscalCodeSettings& s = w_.settings;
    const LineHeaderValues& h = w_.header;
    if (!s.is(rule::kAnyRegion, 'N')) return;
    if (b_.note.supplier_state == b_.fields.company_state) {
        if (s.group != h.group_same_state) set_result(messages::kFiscalCodeNotInState);
    } else if (h.supplier_country == h.company_country) {
        if (s.group != h.group_other_state) set_result(messages::kFiscalCodeNotOutOfState);
    } else if (s.group != h.group_abroad) {
        set_result(messages::kFiscalCodeNotAbroad);
    }
}

// ---------------------------------------------------------------- code checks

void LineTaxes::origin_check() {
    const RoutineTail t = tail_();
    Text<20> short_text;
    ArgView a[] = {arg(b_.fields.line.icms_origin), arg(w_.origin_description), arg(short_text),
                   arg(b_.head.result), t.database_type, t.env, t.conn};
    Registry::instance().call(kOriginCheck, Args(a, std::size(a)));
}

void LineTaxes::taxation_check() {
    const RoutineTail t = tail_();
    Text<20> short_text;
    ArgView a[] = {arg(b_.head.option1),          arg(b_.fields.line.icms_taxation), arg(w_.taxation_description),
                   arg(short_text),               arg(b_.fields.taxation_count),     arg(b_.fields.taxation_list),
                   arg(b_.head.result),           t.database_type,                   t.env,
                   t.conn};
    Registry::instance().call(kTaxationList, Args(a, std::size(a)));
}

void LineTaxes::ipi_situation_check() {
    const RoutineTail t = tail_();
    Text<20> short_text;
    ArgView a[] = {arg(b_.fields.line.ipi_situation), arg(w_.ipi_situation_description), arg(short_text),
                   arg(b_.head.result), t.database_type, t.env, t.conn};
    Registry::instance().call(kIpiSituation, Args(a, std::size(a)));
}

void LineTaxes::pis_cofins_situation_check(Text<2>& code, Text<100>& description) {
    const RoutineTail t = tail_();
    Text<20> short_text;
    ArgView a[] = {arg(code), arg(description), arg(short_text), arg(b_.head.result), t.database_type, t.env, t.conn};
    Registry::instance().call(kPisCofinsSituation, Args(a, std::size(a)));
}

void LineTaxes::pis_situation_check() {
    pis_cofins_situation_check(b_.fields.line.pis_situation, w_.pis_situation_description);
}

void LineTaxes::cofins_situation_check() {
    pis_cofins_situation_check(b_.fields.line.cofins_situation, w_.cofins_situation_description);
}

// ---------------------------------------------------------------- taxes

void LineTaxes::calculate_item() {
    CurrentLine& l = b_.fields.line;
    store(l.item_value, l.received_qty.value() * l.unit_price.value());
    l.saved_item_value = l.item_value;
    all_taxes();
}

void LineTaxes::all_taxes() {
    ipi_tax();
    taxes_after_ipi();
}

void LineTaxes::taxes_after_ipi() {
    icms_tax();
    taxes_after_icms();
}

void LineTaxes::taxes_after_icms() {
    st_tax();
    taxes_after_st();
}

void LineTaxes::taxes_after_st() {
    pis_tax();
    cofins_tax();
}

Decimal LineTaxes::base_pct(BasePct tax) const {
    return w_.settings.shares[static_cast<std::size_t>(tax)].value();
}

void LineTaxes::ipi_tax() {
    NrmReaderRecord& n = b_.note;
    store(n.line_base_ipi, percent_of(b_.fields.line.item_value.value(), base_pct(BasePct::Ipi)));
    ipi_value();
}

void LineTaxes::icms_tax() {
    NrmReaderRecord& n = b_.note;
    Decimal amount = b_.fields.line.item_value.value();
    if (w_.settings.is(rule::kIpiInIcmsBase, 'S')) amount += n.line_value_ipi.value();
    store(n.line_base_icm, percent_of(amount, base_pct(BasePct::Icms)));
    icms_value();
}

void LineTaxes::st_tax() {
    if (!substitution_applies()) return;
    NrmReaderRecord& n = b_.note;
    const FiscalCodeSettings& s = w_.settings;
    Decimal amount = b_.fields.line.item_value.value();
    if (!s.is(rule::kStBaseNoIpi, 'S') && !s.is(rule::kIpiInStBase, 'N')) amount += n.line_value_ipi.value();
    store(n.line_base_subt, amount + percent_of(amount, w_.st_added_value_rate.value()));
    store(n.line_base_subt, percent_of(n.line_base_subt.value(), base_pct(BasePct::St)));
    st_value();
}

// The PIS or COFINS base: the item value, less the ICMS value unless the
// code keeps it in (flag icms "S"), plus the IPI and substitution values
// when the code adds them. A flag neither "S" nor "N" leaves the base as it
// is.
void LineTaxes::contribution_base(Num<10, 2>& base, rule::Flag icms_flag, rule::Flag ipi_flag, rule::Flag st_flag,
                                  BasePct pct) {
    const FiscalCodeSettings& s = w_.settings;
    const NrmReaderRecord& n = b_.note;
    auto yes_no = [&](rule::Flag flag) { return s.is(flag, 'S') || s.is(flag, 'N'); };
    if (!yes_no(icms_flag) || !yes_no(ipi_flag) || !yes_no(st_flag)) return;
    Decimal amount = b_.fields.line.item_value.value();
    if (s.is(icms_flag, 'N')) amount -= n.line_value_icm.value();
    if (s.is(ipi_flag, 'S')) amount += n.line_value_ipi.value();
    if (s.is(st_flag, 'S')) amount += n.line_value_subt.value();
    store(base, percent_of(amount, base_pct(pct)));
}

void LineTaxes::pis_tax() {
    contribution_base(b_.note.line_base_pis, rule::kIcmsInPisBase, rule::kIpiInPisBase, rule::kStInPisBase, BasePct::Pis);
    pis_value();
}

void LineTaxes::cofins_tax() {
    contribution_base(b_.note.line_base_cofins, rule::kIcmsInCofinsBase, rule::kIpiInCofinsBase, rule::kStInCofinsBase,
                      BasePct::Cofins);
    cofins_value();
}

void LineTaxes::ipi_value() {
    NrmReaderRecord& n = b_.note;
    store(n.line_value_ipi, percent_of(n.line_base_ipi.value(), n.line_rate_ipi.value()));
}

void LineTaxes::icms_value() {
    NrmReaderRecord& n = b_.note;
    store(n.line_value_icm, percent_of(n.line_base_icm.value(), n.line_rate_icm.value()));
}

// The substitution value is what the substitution rate levies on its base
// beyond the line's own ICMS; zero without a base, and zero (never the
// difference without its sign) when the ICMS value is the larger.
void LineTaxes::st_value() {
    NrmReaderRecord& n = b_.note;
    const Decimal base = n.line_base_subt.value();
    Decimal value = base.is_zero() ? Decimal() : percent_of(base, n.line_rate_subt.value()) - n.line_value_icm.value();
    if (value.is_negative()) value = Decimal();
    store(n.line_value_subt, value);
}

void LineTaxes::pis_value() {
    NrmReaderRecord& n = b_.note;
    store(n.line_value_pis, percent_of(n.line_base_pis.value(), n.line_rate_pis.value()));
}

void LineTaxes::cofins_value() {
    NrmReaderRecord& n = b_.note;
    store(n.line_value_cofins, percent_of(n.line_base_cofins.value(), n.line_rate_cofins.value()));
}

// ---------------------------------------------------------------- field checks

void LineTaxes::check_item_value() {
    if (b_.fields.line.item_value.value().is_zero() && w_.settings.is(rule::kNeedsValue, 'S'))
        set_result(messages::kMaterialValueZero);
}

void LineTaxes::check_saved_item_value() {
    const CurrentLine& l = b_.fields.line;
    if (l.item_value.value() != l.saved_item_value.value()) set_result(messages::kValueDiffersFromOrder);
}

// The three checks every tax has: a base the code requires, a rate for a
// base, a value for a base or a rate.
void LineTaxes::check_base(const Num<10, 2>& base, rule::Flag required_flag, int message) {
    if (base.value().is_zero() && w_.settings.is(required_flag, 'S')) set_result(message);
}

void LineTaxes::check_rate(const Num<2, 2>& rate, const Num<10, 2>& base, int message) {
    if (rate.value().is_zero() && !base.value().is_zero()) set_result(message);
}

void LineTaxes::check_value(const Num<10, 2>& value, const Num<10, 2>& base, const Num<2, 2>& rate, int message) {
    if (value.value().is_zero() && (!base.value().is_zero() || !rate.value().is_zero())) set_result(message);
}

void LineTaxes::check_ipi_base() { check_base(b_.note.line_base_ipi, rule::kIpiApplies, messages::kIpiBaseZero); }
void LineTaxes::check_ipi_rate() { check_rate(b_.note.line_rate_ipi, b_.note.line_base_ipi, messages::kIpiRateZero); }
void LineTaxes::check_ipi_value() {
    check_value(b_.note.line_value_ipi, b_.note.line_base_ipi, b_.note.line_rate_ipi, messages::kIpiValueZero);
}
void LineTaxes::check_icms_base() { check_base(b_.note.line_base_icm, rule::kIcmsApplies, messages::kIcmsBaseZero); }
void LineTaxes::check_icms_rate() { check_rate(b_.note.line_rate_icm, b_.note.line_base_icm, messages::kIcmsRateZero); }
void LineTaxes::check_icms_value() {
    check_value(b_.note.line_value_icm, b_.note.line_base_icm, b_.note.line_rate_icm, messages::kIcmsValueZero);
}
void LineTaxes::check_st_base() {
    if (substitution_applies() && b_.note.line_base_subt.value().is_zero()) set_result(messages::kStBaseZero);
}
void LineTaxes::check_st_rate() { check_rate(b_.note.line_rate_subt, b_.note.line_base_subt, messages::kStRateZero); }
void LineTaxes::check_st_value() {
    check_value(b_.note.line_value_subt, b_.note.line_base_subt, b_.note.line_rate_subt, messages::kStValueZero);
}
void LineTaxes::check_pis_base() { check_base(b_.note.line_base_pis, rule::kPisApplies, messages::kPisBaseZero); }
void LineTaxes::check_pis_rate() { check_rate(b_.note.line_rate_pis, b_.note.line_base_pis, messages::kPisRateZero); }
void LineTaxes::check_pis_value() {
    check_value(b_.note.line_value_pis, b_.note.line_base_pis, b_.note.line_rate_pis, messages::kPisValueZero);
}
void LineTaxes::check_cofins_base() { check_base(b_.note.line_base_cofins, rule::kCofinsApplies, messages::kCofinsBaseZero); }
void LineTaxes::check_cofins_rate() {
    check_rate(b_.note.line_rate_cofins, b_.note.line_base_cofins, messages::kCofinsRateZero);
}
void LineTaxes::check_cofins_value() {
    check_value(b_.note.line_value_cofins, b_.note.line_base_cofins, b_.note.line_rate_cofins,
               messages::kCofinsValueZero);
}

// ---------------------------------------------------------------- totals

// The note's sums of its saved lines, read again, against the supplier's
// document as typed on the screen. The screen keeps the document's values
// in the fields it starts from the loaded sums (items 28-33, 40-45, 57, 58
// in that order); the ISS base and value are not compared.
void LineTaxes::totals_check() {
    if (!b_.fields.shows_differences()) return;
    read_note_("DIFERENCAS");
    NrmReaderRecord& n = b_.note;
    const std::pair<const Num<10, 2>*, std::size_t> compared[] = {
        {&n.total_base_pis, 0},     {&n.total_base_cofins, 1},  {&n.total_base_subt, 2},
        {&n.total_base_icm, 3},     {&n.total_base_ipi, 4},     {&n.total_value_pis, 6},
        {&n.total_value_cofins, 7}, {&n.total_value_subt, 8},   {&n.total_value_icm, 9},
        {&n.total_value_ipi, 10},   {&n.nrm_value_invoice, 12}, {&n.total_value_material, 13},
    };
    for (const auto& [sum, document] : compared) {
        if (sum->value() != b_.fields.loaded_totals[document].value())
            return set_result(messages::kInvoiceTotalsDiffer);
    }
}

}  // namespace erp::mtl
