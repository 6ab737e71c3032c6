// SLSI0002, the NF-e text layout: one item's preparation and records (H, I,
// I05c, I18 and I25, I80, K, M, N and the ICMS record of its situation; the
// tax records that follow are in SLSI0002_taxes.cpp).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/nfe_icms_groups.hpp"
#include "pgms/SLS/nfe_item_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "routines/CHK/CHK00112.hpp"
#include "routines/CHK/CHK00118.hpp"
#include "routines/CHK/CHK00122.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00172.hpp"
#include "routines/CHK/CHK00260.hpp"

namespace erp::sls {

namespace {

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A tax id that is blank or all zeros: none.
bool digits_value_zero(std::string_view id) { return id.find_first_not_of("0 ") == std::string_view::npos; }

std::string cleaned(std::string_view s) {
    std::string t(s);
    clean_text(t);
    return std::string(trimmed_text(t));
}

// ---------------------------------------------------------------- ICMS records

// The fields of an ICMS record, a field table (pgms/common/text_layout.hpp)
// over the item entry. Codes are copied at their width; values go through
// STDR0024 (mask "3"; "1" for the relief reason) and keep 16 characters for
// amounts, 8 for rates (three integer digits or fewer); a value is empty
// when zero unless the record writes it always. The relief amount and
// reason go together: both empty when the amount is zero, else both
// written.
using IcmsField = pgms::TableField<ItemEntry>;

template <auto M>
std::string_view code_of(const ItemEntry& e) {
    return (e.*M).view();
}
template <auto M>
Decimal value_of(const ItemEntry& e) {
    return (e.*M).value();
}
template <auto M>
constexpr std::size_t kept() {
    using Field = std::remove_cvref_t<decltype(std::declval<const ItemEntry&>().*M)>;
    return Field::integer_digits <= 3 ? 8 : 16;
}
template <auto M>
constexpr IcmsField code_field() {
    using Field = std::remove_cvref_t<decltype(std::declval<const ItemEntry&>().*M)>;
    return {pgms::TableKind::code, Field::size(), ' ', false, nullptr, &code_of<M>};
}
template <auto M>
constexpr IcmsField value_field(bool always = false) {
    return {pgms::TableKind::number, kept<M>(), '3', always, &value_of<M>};
}
bool relieved(const ItemEntry& e) { return !e.v_icms_deson.value().is_zero(); }

#define ERP_CODE(m) code_field<&ItemEntry::m>()
#define ERP_VALUE(m) value_field<&ItemEntry::m>()
#define ERP_ALWAYS(m) value_field<&ItemEntry::m>(true)

const IcmsField orig = ERP_CODE(origin), cst = ERP_CODE(cst), mod_bc = ERP_CODE(mod_bc),
                mod_bcst = ERP_CODE(mod_bcst);
const IcmsField deson{pgms::TableKind::number, 16, '3', true, &value_of<&ItemEntry::v_icms_deson>, nullptr, relieved};
const IcmsField mot{pgms::TableKind::number, 2, '1', true, &value_of<&ItemEntry::mot_des_icms>, nullptr, relieved};

const IcmsField v_bc = ERP_VALUE(v_bc), p_icms = ERP_VALUE(p_icms), v_icms = ERP_VALUE(v_icms),
                v_bc_fcp = ERP_VALUE(v_bc_fcp), p_fcp = ERP_VALUE(p_fcp), v_fcp = ERP_VALUE(v_fcp),
                p_red_bc = ERP_VALUE(p_red_bc), p_mva_st = ERP_VALUE(p_mva_st),
                p_red_bc_st = ERP_VALUE(p_red_bc_st), v_bc_st = ERP_VALUE(v_bc_st),
                p_icms_st = ERP_VALUE(p_icms_st), v_icms_st = ERP_VALUE(v_icms_st),
                v_bc_fcp_st = ERP_VALUE(v_bc_fcp_st), p_fcp_st = ERP_VALUE(p_fcp_st),
                v_fcp_st = ERP_VALUE(v_fcp_st), v_bc_fcp_st_ret = ERP_VALUE(v_bc_fcp_st_ret),
                p_fcp_st_ret = ERP_VALUE(p_fcp_st_ret), v_fcp_st_ret = ERP_VALUE(v_fcp_st_ret),
                p_red_bc_efet = ERP_VALUE(p_red_bc_efet), v_bc_efet = ERP_VALUE(v_bc_efet),
                p_icms_efet = ERP_VALUE(p_icms_efet), v_icms_efet = ERP_VALUE(v_icms_efet);

struct IcmsRecord {
    std::string_view id;
    std::vector<IcmsField> fields;
};

const IcmsRecord kN02{"N02", {orig, cst, mod_bc, v_bc, p_icms, v_icms, p_fcp, v_fcp}};
const IcmsRecord kN03{"N03",
                      {orig, cst, mod_bc, v_bc, p_icms, v_icms, v_bc_fcp, p_fcp, v_fcp, mod_bcst,
                       ERP_ALWAYS(p_mva_st), ERP_ALWAYS(p_red_bc_st), v_bc_st, p_icms_st, v_icms_st,
                       v_bc_fcp_st, p_fcp_st, v_fcp_st}};
const IcmsRecord kN04{"N04",
                      {orig, cst, mod_bc, p_red_bc, v_bc, p_icms, v_icms, v_bc_fcp, p_fcp, v_fcp, deson, mot}};
const IcmsRecord kN05{"N05",
                      {orig, cst, mod_bcst, p_mva_st, p_red_bc_st, v_bc_st, p_icms_st, v_icms_st, v_bc_fcp_st,
                       p_fcp_st, v_fcp_st, deson, mot}};
const IcmsRecord kN06{"N06", {orig, cst, deson, mot}};
const IcmsRecord kN07{"N07",
                      {orig, cst, mod_bc, ERP_ALWAYS(p_red_bc), ERP_ALWAYS(v_bc), ERP_ALWAYS(p_icms),
                       ERP_ALWAYS(v_icms_op), ERP_ALWAYS(p_dif), ERP_ALWAYS(v_icms_dif),
                       ERP_ALWAYS(v_icms), v_bc_fcp, p_fcp, v_fcp, ERP_ALWAYS(p_fcp_dif),
                       ERP_ALWAYS(v_fcp_dif), ERP_ALWAYS(v_fcp_efet)}};
const IcmsRecord kN08{"N08",
                      {orig, cst, ERP_ALWAYS(v_bc_st_ret), ERP_ALWAYS(p_st), ERP_ALWAYS(v_icms_substituto),
                       ERP_ALWAYS(v_icms_st_ret), v_bc_fcp_st_ret, p_fcp_st_ret, v_fcp_st_ret, p_red_bc_efet,
                       v_bc_efet, p_icms_efet, v_icms_efet}};
const IcmsRecord kN09{"N09",
                      {orig, cst, mod_bc, p_red_bc, v_bc, p_icms, v_icms, mod_bcst, p_mva_st, p_red_bc_st, v_bc_st,
                       p_icms_st, v_icms_st, deson, mot, v_bc_fcp, p_fcp, v_fcp, v_bc_fcp_st, p_fcp_st, v_fcp_st}};
// Situation 90 writes a field only where the XML's ICMS90 group writes
// its element: the group leaves out the own ICMS (modBC to vICMS) while
// both its amount and its FCP are zero, whatever rate the line holds, and
// likewise the substitution and each of its optional parts.
template <std::size_t N>
struct Tag {
    char name[N];
    constexpr Tag(const char (&t)[N]) {
        for (std::size_t i = 0; i < N; ++i) name[i] = t[i];
    }
    constexpr std::string_view view() const { return {name, N - 1}; }
};
template <Tag T>
bool in_icms90(const ItemEntry& e) {
    return icms_child_written(NfeStep::icms90, e, T.view());
}
template <Tag T>
constexpr IcmsField as_icms90(IcmsField f) {
    f.when = &in_icms90<T>;
    return f;
}
const IcmsRecord kN10{"N10",
                      {orig, cst, as_icms90<"modBC">(mod_bc), as_icms90<"vBC">(v_bc), as_icms90<"pRedBC">(p_red_bc),
                       as_icms90<"pICMS">(p_icms), as_icms90<"vICMS">(v_icms), as_icms90<"vBCFCP">(v_bc_fcp),
                       as_icms90<"pFCP">(p_fcp), as_icms90<"vFCP">(v_fcp), as_icms90<"modBCST">(mod_bcst),
                       as_icms90<"pMVAST">(p_mva_st), as_icms90<"pRedBCST">(p_red_bc_st),
                       as_icms90<"vBCST">(v_bc_st), as_icms90<"pICMSST">(p_icms_st),
                       as_icms90<"vICMSST">(v_icms_st), as_icms90<"vBCFCPST">(v_bc_fcp_st),
                       as_icms90<"pFCPST">(p_fcp_st), as_icms90<"vFCPST">(v_fcp_st), deson, mot}};

#undef ERP_CODE
#undef ERP_VALUE
#undef ERP_ALWAYS

const IcmsRecord& icms_record(std::string_view situation) {
    if (situation == "00") return kN02;
    if (situation == "10") return kN03;
    if (situation == "20") return kN04;
    if (situation == "30") return kN05;
    if (situation == "40" || situation == "41" || situation == "50") return kN06;
    if (situation == "51") return kN07;
    if (situation == "60") return kN08;
    if (situation == "70") return kN09;
    return kN10;  // "90"; a situation without a group is refused before (icms_refusal)
}

}  // namespace

// ---------------------------------------------------------------- preparation

void TextLayoutWriter::write_item(ItemEntry& e) {
    // The item's approximate tax burden.
    e.v_tot_trib.set((e.line_total.value() * e.tax_total_percentage.value() * Decimal::parse("0.01")).rounded(2));
    prepare_product_data(e);
    build_text_lines(e);
    if (destination_state_shares()) share_destination_state(e, issue_ymd_.view());
    write_record_h(e);
    write_record_i(e);
    write_tax_records(e);
    write_returned_ipi_records(e, tax_invoice(), *sink_);
}

void TextLayoutWriter::prepare_product_data(ItemEntry& e) {
    // The recipient's own code for the product; outputs cleared first, so
    // a code not found is blank, never the previous item's.
    Text<1> code3("3");
    Text<50> customer_code;
    Text<4> unit4;
    Num<8, 7> factor;
    Num<8, 3> q1, q2;
    Text<16> text16;
    Num<4> n4;
    Num<5> result;
    call(routines::CHK00260, code3, dest_company_type_, dest_company_code_, e.product, customer_code, unit4, factor, q1,
         q2, text16, n4, result, session_.database_type, session_.env, session_.conn);

    // The product's bar codes, description, lot control and medicine data.
    Text<1> code2("2");
    pgms::ItemMasterAnswers master;
    lot_flag_.clear();
    vpmc_.clear();
    result.clear();
    pgms::call_item_master({.function = code2, .item = e.product, .text_3 = master.text_3, .gtin = master.gtin,
                            .tax_gtin = master.tax_gtin, .description = master.description,
                            .batch_control = lot_flag_, .special_detail = master.special_detail,
                            .code_9 = master.code_9, .amount_10 = vpmc_, .amount_11 = master.amount_11,
                            .quantity_12 = master.quantity_12, .quantity_13 = master.quantity_13, .result = result,
                            .tail = pgms::DatabaseTail{arg(session_.database_type), arg(session_.env),
                                                       arg(session_.conn)}});

    cprod_ = blank(customer_code.view()) ? std::string(e.product.view()) : std::string(customer_code.view());
    cean_ = std::string(master.gtin.view());
    cean_trib_ = std::string(master.tax_gtin.view());
    xprod_ = std::string(master.description.view());
    anvisa_ = std::string(master.code_9.view());

    if (lot_flag_ == "S") {
        Text<1> function("2");
        lot_count_.clear();
        std::memset(static_cast<void*>(lots_.data()), ' ', sizeof lots_);
        ArgView table{reinterpret_cast<char*>(lots_.data()), sizeof lots_};
        call(routines::CHK00172, function, type_, number_, e.line_number, e.product, lot_count_, table,
             session_.company, session_.unit, session_.database_type, session_.env, session_.conn);
    }
}

namespace {
// A two-digit count of a table of at most 50 rows.
std::size_t lot_total(const Num<2>& count) {
    return count.is_numeric() ? std::min<std::size_t>(static_cast<std::size_t>(count.value().to_int64()), kMaxLots)
                              : 0;
}
}  // namespace

void TextLayoutWriter::append_line(std::string text) {
    if (text_lines_.size() == kMaxTextLines) return;  // the table keeps 99 lines
    text.resize(kTextLineWidth, ' ');
    text_lines_.push_back(std::move(text));
}

// The item's additional-text lines: its stored observations, then the FCI
// import content, its lots and its FCP amounts (Latin-1 texts).
void TextLayoutWriter::build_text_lines(ItemEntry& e) {
    text_lines_.clear();
    Text<1> one("1");
    Num<2> count;
    std::vector<char> table(kMaxTextLines * kTextLineWidth, ' ');
    ArgView lines{table.data(), table.size()};
    call(routines::CHK00160, one, type_, number_, e.line_number, count, lines, session_.company,
         session_.unit, session_.database_type, session_.env, session_.conn);
    const std::size_t stored =
        count.is_numeric() ? std::min<std::size_t>(static_cast<std::size_t>(count.value().to_int64()), kMaxTextLines)
                           : 0;
    for (std::size_t i = 0; i < stored; ++i)
        append_line(std::string(table.data() + i * kTextLineWidth, kTextLineWidth));

    Num<10, 2> imported, second;
    Num<3, 2> content;
    Num<5> result;
    nfci_.clear();
    call(routines::CHK00071, one, type_, number_, e.line_number, nfci_, imported, second, content, result,
         session_.company, session_.unit, session_.database_type, session_.env, session_.conn);
    if (!succeeded(result)) {
        nfci_.clear();
    } else {
        append_line("Resolu\xE7\xE3o do Senado Federal n\xBA 13/12, Valor da Parcela");
        append_line("Importada R$" + number_or_empty('3', imported.value(), 13) + ", N\xFAmero da FCI");
        append_line(std::string(nfci_.view()) + ", Conte\xFA" "do de Impor");
        append_line("ta\xE7\xE3o " + number_or_empty('3', content.value(), 6) + "%");
    }

    if (lot_flag_ == "S") {
        for (std::size_t i = 0; i < lot_total(lot_count_); ++i) {
            const InvoiceLineBatch& lot = lots_[i];
            append_line("LOTE : " + std::string(trimmed_text(lot.batch.view())) + " QTDE.: " +
                        number_text('4', lot.quantity.value(), 20));
            append_line("VALIDADE : " + pgms::slashed_dmy(lot.expiry.view()) + " FABRICACAO : " +
                        pgms::slashed_dmy(lot.manufactured.view()));
        }
    }
    if (!e.item_fcp_rate.value().is_zero()) {
        append_line("/Base FCP= " + number_text('3', e.base_icms.value(), 13) + " /Perc. FCP= " +
                    number_text('3', e.item_fcp_rate.value(), 6));
        append_line("/Valor FCP= " + number_text('3', e.fcp_value.value(), 13));
    }
    if (!e.item_fcp_st_rate.value().is_zero()) {
        append_line("/Base FCPST= " + number_text('3', e.base_subst.value(), 13) + " /Perc. FCPST= " +
                    number_text('3', e.item_fcp_st_rate.value(), 6));
        append_line("/Valor FCPST= " + number_text('3', e.fcp_st_value.value(), 13));
    }
}

// ---------------------------------------------------------------- H, I, I05c

// Record H: the item number and its text lines joined, one blank between
// the lines' texts, at most 500 characters.
void TextLayoutWriter::write_record_h(const ItemEntry& e) {
    std::string joined;
    for (std::size_t i = 0; i < text_lines_.size(); ++i) {
        std::string line = text_lines_[i];
        clean_text(line);
        if (i + 1 == text_lines_.size()) {
            joined += trimmed_text(line);
        } else {
            const std::size_t end = line.find_last_not_of(' ');
            // A full line whole; else its text and one blank.
            joined += end + 1 == line.size() ? line : line.substr(0, end == std::string::npos ? 0 : end + 1) + " ";
        }
    }
    RecordLine h("H");
    h.add(up_to(3), number_text('1', e.line_number.value(), 3)).add(up_to(500), joined);
    put(h);
}

void TextLayoutWriter::write_record_i(ItemEntry& e) {
    const bool service = e.service();
    std::string ncm;
    if (service) ncm = "00";
    else if (!blank(e.ncm.view())) {
        ncm = digits_of(e.ncm.view(), 8);
        ncm.resize(8, ' ');
    }
    std::string cfop = digits_of(e.cfop.view(), 4);
    cfop.resize(4, ' ');

    // The tax unit, quantity and unit price: an export's come from the
    // fiscal classification.
    const bool export_case = pgms::export_cfop(cfop) || ide_.abroad();
    const Text<4>& unit_code = export_case ? e.class_unit : e.item_unit;
    Text<1> three("3");
    Text<4> unit_arg(unit_code.view());
    Text<80> t80;
    Text<20> t20;
    Text<6> tax_unit;
    Text<1> f1, f2, f3;
    Num<8, 3> q;
    Num<5> result;
    call(routines::CHK00022, three, unit_arg, t80, t20, tax_unit, f1, f2, f3, q, result,
         session_.database_type, session_.env, session_.conn);
    if (!succeeded(result) || blank(tax_unit.view())) tax_unit.set(std::string(unit_code.view()) + "  ");
    const Decimal qty = e.qty_delivered.value();
    const Decimal tax_qty = export_case ? (qty * e.conversion_factor.value()).truncated(8) : qty;
    Decimal tax_price;
    if (!export_case && qty == e.qty_invoiced.value()) tax_price = e.unit_value.value();
    else if (!tax_qty.is_zero()) tax_price = divide(e.goods_value.value(), tax_qty, 8, Rounding::half_away_from_zero);
    // A zero tax quantity leaves the price empty.

    // The customer's order: from the line's reference, else from the order.
    std::string x_ped, n_item_ped;
    const auto split = [&](std::string_view ref) {
        const std::size_t bar = ref.find('|');
        x_ped = std::string(ref.substr(0, std::min<std::size_t>(bar, 15)));
        if (bar != std::string_view::npos) {
            const std::string_view rest = ref.substr(bar + 1);
            n_item_ped = std::string(rest.substr(0, std::min<std::size_t>(rest.find('|'), 6)));
        }
    };
    if (!blank(e.afm.view())) {
        split(e.afm.view());
    } else if (!e.order.value().is_zero()) {
        Text<1> one("1");
        Text<16> t16;
        Text<2> t2;
        Num<5> n5;
        Text<50> reference;
        Text<15> t15;
        Num<5> order_result;
        call(routines::CHK00122, one, e.order, e.order_line, t16, t2, n5, reference, t15, order_result,
             session_.company, session_.unit, session_.database_type, session_.env, session_.conn);
        if (succeeded(order_result) && !blank(reference.view())) split(reference.view());
    }
    // Each part ends at its first blank.
    const auto to_blank = [](std::string& s) { s = s.substr(0, s.find(' ')); };
    to_blank(x_ped);
    to_blank(n_item_ped);

    const std::string xprod = cleaned(blank(xprod_) ? e.description.view() : std::string_view(xprod_));
    RecordLine i("I");
    i.add(up_to(60), trimmed_text(cprod_))
        .add(up_to(14), trimmed_text(std::string_view(cean_).substr(0, 14)))
        .add(up_to(30), "")
        .add(up_to(120), xprod)
        .add(up_to(8), ncm)
        .add(up_to(3), service ? std::string_view() : trimmed_text(e.ex_ipi.view()))
        .add(fixed(4), cfop)
        .add(up_to(6), trimmed_text(e.unit_fiscal_code.view()))
        .add(up_to(16), number_text('4', e.qty_invoiced.value(), 16))
        .add(up_to(22), number_or_empty('5', e.unit_value.value(), 20))
        .add(up_to(16), number_or_empty('3', e.goods_value.value(), 16))
        .add(up_to(14), trimmed_text(std::string_view(cean_trib_).substr(0, 14)))
        .add(up_to(30), "")
        .add(up_to(6), trimmed_text(tax_unit.view()))
        .add(up_to(16), number_text('4', tax_qty, 16))
        .add(up_to(22), number_or_empty('5', tax_price, 20))
        .add(up_to(16), number_or_empty('3', e.freight.value(), 16))
        .add(up_to(16), number_or_empty('3', e.insurance.value(), 16))
        .add(up_to(16), number_or_empty('3', e.discount.value(), 16))
        .add(up_to(16), number_or_empty('3', e.financial_expenses.value() + e.other_expenses.value(), 16))
        .add(fixed(1), e.ind_tot.view())
        .add(up_to(15), x_ped)
        .add(up_to(6), n_item_ped)
        .add(up_to(36), blank(nfci_.view()) ? std::string_view() : nfci_.view());
    put(i);

    // CEST, scale and benefit code, when the item has a CEST or a benefit.
    const bool has_cest = !blank(e.cest.view()) && !e.cest.value().is_zero();
    if (has_cest || !blank(e.benefit_code.view())) {
        RecordLine i05c("I05c");
        i05c.add(up_to(7), has_cest ? e.cest.view() : std::string_view("       "))
            .add(fixed(1), "S")
            .add(up_to(14), "")
            .add(up_to(10), trimmed_text(e.benefit_code.view()));
        put(i05c);
    }
    if (pgms::entry_invoice(type_.view())) write_import_declarations(e);
    if (lot_flag_ == "S") write_lots();
    if (e.medicine()) write_record_k(e);
    // Vehicles ("J"), arms ("L") and fuels ("A", "B") write no record.
}

// ---------------------------------------------------------------- I18, I25

void TextLayoutWriter::write_import_declarations(ItemEntry& e) {
    using chk::AdditionEntry;
    using chk::ImportDeclarationEntry;
    Text<1> one("1");
    Num<2> count;
    std::array<ImportDeclarationEntry, chk::kImportDeclarationRows> declarations{};
    ArgView table{reinterpret_cast<char*>(declarations.data()), sizeof declarations};
    call(routines::CHK00112, one, type_, number_, e.line_number, count, table, session_.company,
         session_.unit, session_.database_type, session_.env, session_.conn);
    const std::size_t n = lot_total(count);  // at most 50, as the lots
    if (n == 0) return;
    e.import_flag.set("S");
    for (std::size_t d = 0; d < n; ++d) {
        const ImportDeclarationEntry& di = declarations[d];
        std::string place(di.clearance_place.view());
        clean_text(place);
        RecordLine i18("I18");
        i18.add(up_to(15), trimmed_text(di.number.view()))
            .add(fixed(10), pgms::dashed_dmy(di.date.view()))
            .add(up_to(60), trimmed_text(place))
            .add(fixed(2), di.clearance_state.view())
            .add(fixed(10), pgms::dashed_dmy(di.clearance_date.view()))
            .add(up_to(2), trimmed_text(di.transport_route.view()))
            .add(up_to(16), number_or_empty('3', di.afrmm.value(), 16))
            .add(fixed(1), di.import_kind.view())
            .add(up_to(14), digits_value_zero(di.third_party_cnpj.view()) ? std::string_view()
                                                                          : di.third_party_cnpj.view())
            .add(up_to(2), blank(di.third_party_state.view()) ? std::string_view() : di.third_party_state.view())
            .add(up_to(60), std::string(di.exporter_type.view()) + std::string(di.exporter.view()));
        put(i18);

        Text<15> di_number(di.number.view());
        Num<2> additions;
        std::vector<AdditionEntry> rows(chk::kAdditionRows);
        for (AdditionEntry& a : rows) a = AdditionEntry{};  // numbers zero, texts blank
        ArgView additions_table{reinterpret_cast<char*>(rows.data()), rows.size() * sizeof(AdditionEntry)};
        call(routines::CHK00118, one, type_, number_, e.line_number, di_number, additions, additions_table,
             session_.company, session_.unit, session_.database_type, session_.env, session_.conn);
        std::size_t m = additions.is_numeric()
                            ? std::min<std::size_t>(static_cast<std::size_t>(additions.value().to_int64()),
                                                    chk::kAdditionRows)
                            : 0;
        // A declaration without additions still gets one line, from an
        // empty addition.
        if (m == 0) m = 1;
        for (std::size_t k = 0; k < m; ++k) {
            const AdditionEntry& a = rows[k];
            RecordLine i25("I25");
            i25.add(up_to(3), di.kind == "4" ? std::string() : number_text('1', a.addition.value(), 3))
                .add(up_to(5), number_text('1', a.sequence.value(), 5))
                .add(up_to(60), std::string(a.manufacturer_type.view()) + std::string(a.manufacturer.view()))
                .add(up_to(16), number_or_empty('3', a.discount.value(), 16))
                .add(up_to(20), trimmed_text(a.drawback.view()));
            put(i25);
        }
    }
}

// ---------------------------------------------------------------- I80, K

void TextLayoutWriter::write_lots() {
    for (std::size_t i = 0; i < lot_total(lot_count_); ++i) {
        const InvoiceLineBatch& lot = lots_[i];
        RecordLine i80("I80");
        i80.add(up_to(20), trimmed_text(lot.batch.view()))
            .add(up_to(12), number_text('4', lot.quantity.value(), 12))
            .add(fixed(10), pgms::dashed_dmy(lot.manufactured.view()))
            .add(fixed(10), pgms::dashed_dmy(lot.expiry.view()))
            .add(up_to(20), "0");
        put(i80);
    }
}

void TextLayoutWriter::write_record_k(const ItemEntry&) {
    RecordLine k("K");
    k.add(fixed(13), anvisa_).add(up_to(16), number_or_empty('3', vpmc_.value(), 16));
    put(k);
}

// ---------------------------------------------------------------- M, N, N02-N10

void TextLayoutWriter::write_tax_records(const ItemEntry& e) {
    RecordLine m("M");
    m.add(up_to(16), number_or_empty('3', e.v_tot_trib.value(), 16));
    put(m);
    // A service (an ISS value) has no ICMS: its ISSQN record U follows the
    // other tax records. Under Simples Nacional the item's ICMS record is
    // the CSOSN's, written with the other tax records (IPI, II, PIS,
    // COFINS, destination state) that follow.
    if (!service_form(e)) {
        put(RecordLine("N"));
        if (!params_.simples_nacional()) write_icms_record(e);
    }
    write_item_tax_records(e, tax_invoice(), *sink_);
}

void TextLayoutWriter::write_icms_record(const ItemEntry& e) {
    const IcmsRecord& record = icms_record(e.cst.view());
    RecordLine line(record.id);
    pgms::add_table_fields(line, kNfeTextStyle, record.fields, e);
    put(line);
}

}  // namespace erp::sls
