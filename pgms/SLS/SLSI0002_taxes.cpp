// SLSI0002, the NF-e text layout: an item's tax records after its record N
// and ICMS record (N10c to N10h, the O group, P, the Q, R, S and T groups,
// NA and U) and the returned-IPI records UA and UA03 after them.
//
// Every record is a list of fields: a code copied at its full width, a
// number edited by STDR0024 with the field's mask and cut at its width
// (empty when zero, unless the record edits it always, so that a zero
// gives the formatter's text for zero), or a field that is always empty.
#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/nfe_text.hpp"

namespace erp::sls {

namespace {

using Invoice = TextLayoutWriter::TaxInvoice;
using Number = Decimal (*)(const ItemEntry&, const Invoice&);
using Code = std::string_view (*)(const ItemEntry&, const Invoice&);

// The field tables of pgms/common/text_layout.hpp over the item entry and
// the invoice.
using Kind = pgms::TableKind;
using TaxField = pgms::TableField<ItemEntry, Invoice>;

struct TaxRecord {
    std::string id;
    std::vector<TaxField> fields;
};

// A number or code field of the item entry.
template <auto M>
Decimal item(const ItemEntry& e, const Invoice&) {
    return (e.*M).value();
}
template <auto M>
TaxField item_code() {
    using Field = std::remove_cvref_t<decltype(std::declval<const ItemEntry&>().*M)>;
    return {Kind::code, Field::size(), ' ', false, nullptr,
            [](const ItemEntry& e, const Invoice&) { return (e.*M).view(); }};
}

TaxField edited(char mask, std::size_t width, Number n) { return {Kind::number, width, mask, false, n}; }
TaxField amount(Number n) { return edited('3', 16, n); }
TaxField rate(Number n) { return edited('3', 8, n); }
TaxField always(TaxField f) {
    f.always = true;
    return f;
}
TaxField empty(std::size_t width) { return {Kind::empty, width}; }
TaxField fixed_text(Code c, std::size_t width) { return {Kind::code, width, ' ', false, nullptr, c}; }
TaxField text(Code c, std::size_t width) { return {Kind::text, width, ' ', false, nullptr, c}; }

RecordLine record_line(const TaxRecord& r, const ItemEntry& e, const Invoice& invoice) {
    RecordLine line(r.id);
    pgms::add_table_fields(line, kNfeTextStyle, r.fields, e, invoice);
    return line;
}

bool one_of(std::string_view v, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// ---------------------------------------------------------------- N10c-N10h

// The ST rate and amount include the FCP-ST share, which these records
// give apart; the FCP-ST base is the ST base when there is an FCP-ST amount.
Decimal st_rate_less_fcp(const ItemEntry& e, const Invoice&) {
    return e.perc_subst.value() - e.item_fcp_st_rate.value();
}
Decimal st_amount_less_fcp(const ItemEntry& e, const Invoice&) {
    return e.value_subst.value() - e.fcp_st_value.value();
}
Decimal fcp_st_base(const ItemEntry& e, const Invoice&) {
    return e.fcp_st_value.value().is_zero() ? Decimal() : e.base_subst.value();
}

const TaxField kOrig = item_code<&ItemEntry::origin>();
const TaxField kCsosn = item_code<&ItemEntry::csosn>();
const TaxField kModBc = item_code<&ItemEntry::mod_bc>();
const TaxField kModBcSt = item_code<&ItemEntry::mod_bcst>();
const TaxField kMvaSt = rate(item<&ItemEntry::perc_mva_st>);
const TaxField kRedBcSt = rate(item<&ItemEntry::red_bc_st>);
const TaxField kBcSt = amount(item<&ItemEntry::base_subst>);
const TaxField kIcmsStRate = rate(st_rate_less_fcp);
const TaxField kIcmsSt = amount(st_amount_less_fcp);
const TaxField kBcFcpSt = amount(fcp_st_base);
const TaxField kFcpStRate = rate(item<&ItemEntry::item_fcp_st_rate>);
const TaxField kFcpSt = amount(item<&ItemEntry::fcp_st_value>);
const TaxField kCredSnRate = rate(item<&ItemEntry::perc_cred_sn>);
const TaxField kCredSn = amount(item<&ItemEntry::value_cred_sn>);

const TaxRecord kN10c{"N10c", {kOrig, kCsosn, kCredSnRate, kCredSn}};
const TaxRecord kN10d{"N10d", {kOrig, kCsosn}};
const TaxRecord kN10e{"N10e",
                      {kOrig, kCsosn, kModBcSt, kMvaSt, kRedBcSt, kBcSt, kIcmsStRate, kIcmsSt, kBcFcpSt, kFcpStRate,
                       kFcpSt, kCredSnRate, kCredSn}};
const TaxRecord kN10f{"N10f",
                      {kOrig, kCsosn, kModBcSt, always(kMvaSt), always(kRedBcSt), kBcSt, kIcmsStRate, kIcmsSt,
                       kBcFcpSt, kFcpStRate, kFcpSt}};
// ST charged before: the rate and amount with their FCP-ST share, and the
// four effective-ICMS fields left empty.
const TaxRecord kN10g{"N10g",
                      {kOrig, kCsosn, kBcSt, rate(item<&ItemEntry::perc_subst>),
                       amount(item<&ItemEntry::value_subst>), kBcFcpSt, kFcpStRate, kFcpSt, empty(8), empty(16),
                       empty(8), empty(16)}};
// The own ICMS as the line holds it.
const TaxRecord kN10h{"N10h",
                      {kOrig, kCsosn, kModBc, amount(item<&ItemEntry::base_icms>),
                       rate(item<&ItemEntry::red_bc_icms>), rate(item<&ItemEntry::perc_icms>),
                       amount(item<&ItemEntry::value_icms>), kModBcSt, kMvaSt, kRedBcSt, kBcSt, kIcmsStRate, kIcmsSt,
                       kBcFcpSt, kFcpStRate, kFcpSt, kCredSnRate, kCredSn}};

const TaxRecord& simples_nacional_record(std::string_view csosn) {
    if (csosn == "101") return kN10c;
    if (one_of(csosn, {"102", "103", "300", "400"})) return kN10d;
    if (csosn == "201") return kN10e;
    if (one_of(csosn, {"202", "203"})) return kN10f;
    if (csosn == "500") return kN10g;
    return kN10h;  // "900" and any other code, blanks included
}

// ---------------------------------------------------------------- O group, P

// A return of goods gives its IPI in UA03, not in O07.
Decimal ipi_unless_returned(const ItemEntry& e, const Invoice& invoice) {
    return invoice.goods_returned() ? Decimal() : e.value_ipi.value();
}

const TaxField kIpiSituation = item_code<&ItemEntry::cst_ipi>();
const TaxRecord kO{"O", {empty(14), empty(60), empty(12), item_code<&ItemEntry::ipi_framework>()}};
const TaxRecord kO07{"O07", {kIpiSituation, amount(ipi_unless_returned)}};
const TaxRecord kO10{"O10", {amount(item<&ItemEntry::base_ipi>), rate(item<&ItemEntry::perc_ipi>)}};
const TaxRecord kO08{"O08", {kIpiSituation}};

const TaxRecord kP{"P",
                   {always(amount(item<&ItemEntry::base_ii>)), always(amount(item<&ItemEntry::customs_expenses>)),
                    always(amount(item<&ItemEntry::value_ii>)), always(amount(item<&ItemEntry::value_iof>))}};

// ---------------------------------------------------------------- Q to T

// The amount per unit of the taxed quantity, its decimals beyond the
// eighth cut; a zero quantity gives zero (the formatter's text for zero).
template <auto Amount>
Decimal per_unit(const ItemEntry& e, const Invoice&) {
    const Decimal quantity = e.qty_delivered.value();
    return quantity.is_zero() ? Decimal() : divide((e.*Amount).value(), quantity, 8);
}

// PIS and COFINS are twins: the same records from their own item fields.
struct Contribution {
    std::string header;           // "Q" or "S", alone on its line
    Code situation;
    Number st_amount;
    TaxRecord by_rate, by_quantity, not_taxed, other, other_base, st, st_base;
};

template <auto Cst, auto Base, auto Rate, auto Amount, auto StBase, auto StRate, auto StAmount>
Contribution contribution(const std::string& header, const std::string& st_header) {
    const TaxField situation = item_code<Cst>();
    const TaxField base = amount(item<Base>), percent = rate(item<Rate>), value = amount(item<Amount>);
    return {header,
            situation.code,
            item<StAmount>,
            {header + "02", {situation, base, percent, value}},
            {header + "03",
             {situation, always(edited('2', 17, item<&ItemEntry::qty_delivered>)),
              always(edited('2', 16, per_unit<Amount>)), value}},
            {header + "04", {situation}},
            {header + "05", {situation, value}},
            {header + "07", {base, percent}},
            {st_header, {amount(item<StAmount>)}},
            {st_header + "02", {amount(item<StBase>), rate(item<StRate>)}}};
}

const Contribution kPis =
    contribution<&ItemEntry::cst_pis, &ItemEntry::base_pis, &ItemEntry::perc_pis, &ItemEntry::value_pis,
                 &ItemEntry::base_pis_st, &ItemEntry::perc_pis_st, &ItemEntry::value_pis_st>("Q", "R");
const Contribution kCofins =
    contribution<&ItemEntry::cst_cofins, &ItemEntry::base_cofins, &ItemEntry::perc_cofins, &ItemEntry::value_cofins,
                 &ItemEntry::base_cofins_st, &ItemEntry::perc_cofins_st, &ItemEntry::value_cofins_st>("S", "T");

// The situation codes that have a contribution group.
constexpr std::array<std::string_view, 33> kContributionCodes = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56",
    "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};

void write_contribution(const Contribution& c, const ItemEntry& e, const Invoice& invoice, RecordSink& sink) {
    const std::string_view code = c.situation(e, invoice);
    if (std::find(kContributionCodes.begin(), kContributionCodes.end(), code) == kContributionCodes.end()) return;
    sink.put(RecordLine(c.header));
    if (one_of(code, {"01", "02"})) {
        sink.put(record_line(c.by_rate, e, invoice));
    } else if (code == "03") {
        sink.put(record_line(c.by_quantity, e, invoice));
    } else if (one_of(code, {"04", "05", "06", "07", "08", "09"})) {
        sink.put(record_line(c.not_taxed, e, invoice));
    } else {
        sink.put(record_line(c.other, e, invoice));
        sink.put(record_line(c.other_base, e, invoice));
    }
}

void write_contribution_st(const Contribution& c, const ItemEntry& e, const Invoice& invoice, RecordSink& sink) {
    if (c.st_amount(e, invoice).is_zero()) return;
    sink.put(record_line(c.st, e, invoice));
    sink.put(record_line(c.st_base, e, invoice));
}

// ---------------------------------------------------------------- NA

// The FCP base of the destination state only with an FCP rate.
Decimal destination_fcp_base(const ItemEntry& e, const Invoice&) {
    return e.perc_fcp.value().is_zero() ? Decimal() : e.base_dif.value();
}

// The seventh field stays empty; the FCP amount comes last.
const TaxRecord kNA{"NA",
                    {amount(item<&ItemEntry::base_dif>), amount(destination_fcp_base), rate(item<&ItemEntry::perc_fcp>),
                     rate(item<&ItemEntry::p_icms_uf_dest>), rate(item<&ItemEntry::p_icms_inter>),
                     edited('1', 8, item<&ItemEntry::p_icms_inter_part>), empty(0),
                     amount(item<&ItemEntry::v_icms_uf_dest>), always(amount(item<&ItemEntry::v_icms_uf_remet>)),
                     amount(item<&ItemEntry::v_fcp_uf_dest>)}};

// ---------------------------------------------------------------- U

std::string_view service_city(const ItemEntry&, const Invoice& invoice) {
    return invoice.abroad ? std::string_view("9999999") : invoice.city_code;
}
std::string_view service_country(const ItemEntry&, const Invoice& invoice) {
    return invoice.abroad ? invoice.country_code : std::string_view();
}
// The service-list code (1401) as its item of the list (14.01).
Decimal service_list_item(const ItemEntry& e, const Invoice&) {
    return divide(e.service_code.value(), Decimal(100), 2);
}

const TaxRecord kU{"U",
                   {amount(item<&ItemEntry::base_iss>), rate(item<&ItemEntry::perc_iss>),
                    amount(item<&ItemEntry::value_iss>), fixed_text(service_city, 7),
                    always(edited('6', 5, service_list_item)), empty(16), empty(16), empty(16), empty(16), empty(16),
                    fixed_text([](const ItemEntry&, const Invoice&) { return std::string_view("01"); }, 2),
                    empty(20), text(service_city, 7), text(service_country, 4), empty(30),
                    fixed_text([](const ItemEntry&, const Invoice&) { return std::string_view("2"); }, 1)}};

// ---------------------------------------------------------------- UA, UA03

Decimal whole_item(const ItemEntry&, const Invoice&) { return Decimal(100); }

const TaxRecord kUA{"UA", {always(edited('3', 6, whole_item))}};
const TaxRecord kUA03{"UA03", {always(amount(item<&ItemEntry::value_ipi>))}};

}  // namespace

TextLayoutWriter::TaxInvoice TextLayoutWriter::tax_invoice() const {
    TaxInvoice invoice;
    invoice.tax_regime = params_.tax_regime.view();
    invoice.fin_nfe = ide_.fin_nfe;
    invoice.abroad = ide_.abroad();
    invoice.city_code = recipient_.address.city_code;
    invoice.country_code = recipient_.address.country_code;
    return invoice;
}

void TextLayoutWriter::write_item_tax_records(const ItemEntry& e, const TaxInvoice& invoice, RecordSink& sink) {
    const bool service = service_form(e);
    if (invoice.simples_nacional() && !service)
        sink.put(record_line(simples_nacional_record(e.csosn.view()), e, invoice));

    const std::string_view ipi = e.cst_ipi.view();
    if (one_of(ipi, {"00", "49", "50", "99"})) {
        sink.put(record_line(kO, e, invoice));
        sink.put(record_line(kO07, e, invoice));
        sink.put(record_line(kO10, e, invoice));
    } else if (one_of(ipi, {"01", "02", "03", "04", "05", "51", "52", "53", "54", "55"})) {
        sink.put(record_line(kO, e, invoice));
        sink.put(record_line(kO08, e, invoice));
    }

    if (e.imported() && !service) sink.put(record_line(kP, e, invoice));

    write_contribution(kPis, e, invoice, sink);
    write_contribution_st(kPis, e, invoice, sink);
    write_contribution(kCofins, e, invoice, sink);
    write_contribution_st(kCofins, e, invoice, sink);

    if (e.destination_state_share()) sink.put(record_line(kNA, e, invoice));

    // A service's ISSQN, as the XML file's service form has it.
    if (service) sink.put(record_line(kU, e, invoice));
}

void TextLayoutWriter::write_returned_ipi_records(const ItemEntry& e, const TaxInvoice& invoice, RecordSink& sink) {
    if (!invoice.goods_returned() || e.value_ipi.value().is_zero()) return;
    sink.put(record_line(kUA, e, invoice));
    sink.put(record_line(kUA03, e, invoice));
}

}  // namespace erp::sls
