// The item's tax groups after ICMS (nfe_tax_groups.hpp).
//
// Every number goes through STDR0024 (number_text): mask "3" for amounts
// (16 characters kept) and rates (8), "2" for the quantity forms, "6" for
// the service-list code. A tag that a group always writes is written with
// the formatter's zero text when its value is zero; an optional tag or
// sequence is left out when its controlling value is zero.
#include "pgms/SLS/nfe_tax_groups.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "runtime/files/xml_writer.hpp"

namespace erp::sls {

namespace {

constexpr std::size_t kAmount = 16, kRate = 8;
constexpr std::size_t kMaxAdditionalText = 500;

template <int I, int D>
std::string amount(const Num<I, D>& v) {
    return number_text('3', v.value(), kAmount);
}
template <int I, int D>
std::string rate(const Num<I, D>& v) {
    return number_text('3', v.value(), kRate);
}
template <int I, int D>
bool zero(const Num<I, D>& v) {
    return v.value().is_zero();
}

bool one_of(std::string_view v, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The IPI situations of the untaxed group (IPINT).
bool ipi_untaxed(std::string_view cst) { return one_of(cst, {"01", "02", "03", "04", "05", "51", "52", "53", "54", "55"}); }

bool blank_code(std::string_view v) { return v.find_first_not_of(' ') == std::string_view::npos; }

const ItemEntry& entry(NfeStepContext& c) { return c.generator.item_model().item(c.item); }

// ---------------------------------------------------------------- ICMSUFDest

struct IcmsUfDestWork {
    NfeSlot v_bc_uf_dest, v_bc_fcp_uf_dest, p_fcp_uf_dest, p_icms_uf_dest, p_icms_inter, p_icms_inter_part,
        v_fcp_uf_dest, v_icms_uf_dest, v_icms_uf_remet;
};
using U = IcmsUfDestWork;
constexpr NfePiece<U> kIcmsUfDestPieces[] = {
    {Put::markup, "<ICMSUFDest>"},
    {Put::element, "vBCUFDest", &U::v_bc_uf_dest, kAmount},
    {Put::optional, "vBCFCPUFDest", &U::v_bc_fcp_uf_dest, kAmount},
    {Put::optional, "pFCPUFDest", &U::p_fcp_uf_dest, kRate},
    {Put::element, "pICMSUFDest", &U::p_icms_uf_dest, kRate},
    {Put::element, "pICMSInter", &U::p_icms_inter, kRate},
    {Put::element, "pICMSInterPart", &U::p_icms_inter_part, kRate},
    {Put::optional, "vFCPUFDest", &U::v_fcp_uf_dest, kAmount},
    {Put::element, "vICMSUFDest", &U::v_icms_uf_dest, kAmount},
    {Put::element, "vICMSUFRemet", &U::v_icms_uf_remet, kAmount},
    {Put::markup, "</ICMSUFDest>"},
};

// The values the item frame prepared for an interstate sale to a final
// consumer who pays no ICMS; nothing for any other item.
void write_icms_uf_dest(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    if (!e.destination_state_share()) return;
    U w;
    w.v_bc_uf_dest.set(amount(e.base_dif));
    // The FCP base and rate go together, on the rate.
    if (!zero(e.perc_fcp)) {
        w.v_bc_fcp_uf_dest.set(amount(e.base_dif));
        w.p_fcp_uf_dest.set(rate(e.perc_fcp));
    }
    w.p_icms_uf_dest.set(rate(e.p_icms_uf_dest));
    w.p_icms_inter.set(rate(e.p_icms_inter));
    w.p_icms_inter_part.set(rate(e.p_icms_inter_part));
    if (!zero(e.v_fcp_uf_dest)) w.v_fcp_uf_dest.set(amount(e.v_fcp_uf_dest));
    w.v_icms_uf_dest.set(amount(e.v_icms_uf_dest));
    w.v_icms_uf_remet.set(amount(e.v_icms_uf_remet));
    assemble<U>(c.xml, w, kIcmsUfDestPieces);
}

// ---------------------------------------------------------------- IPI, II

struct IpiWork {
    NfeSlot c_enq, cst, v_bc, p_ipi, v_ipi;
};
using I = IpiWork;
constexpr NfePiece<I> kIpiTribPieces[] = {
    {Put::markup, "<IPI>"},
    {Put::element, "cEnq", &I::c_enq, 3},
    {Put::markup, "<IPITrib>"},
    {Put::element, "CST", &I::cst, 2},
    {Put::element, "vBC", &I::v_bc, kAmount},
    {Put::element, "pIPI", &I::p_ipi, kRate},
    {Put::element, "vIPI", &I::v_ipi, kAmount},
    {Put::markup, "</IPITrib></IPI>"},
};
constexpr NfePiece<I> kIpiNtPieces[] = {
    {Put::markup, "<IPI>"},
    {Put::element, "cEnq", &I::c_enq, 3},
    {Put::markup, "<IPINT>"},
    {Put::element, "CST", &I::cst, 2},
    {Put::markup, "</IPINT></IPI>"},
};

// By the item's IPI situation: taxed, not taxed, or no group at all.
void write_ipi(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    const std::string_view cst = e.cst_ipi.view();
    const bool taxed = ipi_value_written(cst);
    if (!taxed && !ipi_untaxed(cst)) return;
    I w;
    w.c_enq.set(e.ipi_framework.view());
    w.cst.set(cst);
    if (!taxed) {
        assemble<I>(c.xml, w, kIpiNtPieces);
        return;
    }
    w.v_bc.set(amount(e.base_ipi));
    w.p_ipi.set(rate(e.perc_ipi));
    // A return writes its IPI in impostoDevol instead.
    w.v_ipi.set(c.generator.ide().goods_returned() ? number_text('3', Decimal(), kAmount) : amount(e.value_ipi));
    assemble<I>(c.xml, w, kIpiTribPieces);
}

struct IiWork {
    NfeSlot v_bc, v_desp_adu, v_ii, v_iof;
};
constexpr NfePiece<IiWork> kIiPieces[] = {
    {Put::markup, "<II>"},
    {Put::element, "vBC", &IiWork::v_bc, kAmount},
    {Put::element, "vDespAdu", &IiWork::v_desp_adu, kAmount},
    {Put::element, "vII", &IiWork::v_ii, kAmount},
    {Put::element, "vIOF", &IiWork::v_iof, kAmount},
    {Put::markup, "</II>"},
};

// Only for an item with import declarations.
void write_ii(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    if (!e.imported()) return;
    IiWork w;
    w.v_bc.set(amount(e.base_ii));
    w.v_desp_adu.set(amount(e.customs_expenses));
    w.v_ii.set(amount(e.value_ii));
    w.v_iof.set(amount(e.value_iof));
    assemble<IiWork>(c.xml, w, kIiPieces);
}

// ---------------------------------------------------------------- PIS, COFINS

// One contribution (PIS or COFINS) of the item, in the form its code chose.
struct ContributionWork {
    NfeSlot cst, v_bc, rate, value, q_bc_prod, v_aliq_prod;
};
using C = ContributionWork;

// The piece lists of one contribution: its four forms and the substitution
// group.
struct ContributionLists {
    std::span<const NfePiece<C>> aliq, qtde, nt, outr, st;
};

constexpr NfePiece<C> kPisAliq[] = {
    {Put::markup, "<PIS><PISAliq>"},   {Put::element, "CST", &C::cst, 2},
    {Put::element, "vBC", &C::v_bc, kAmount}, {Put::element, "pPIS", &C::rate, kRate},
    {Put::element, "vPIS", &C::value, kAmount}, {Put::markup, "</PISAliq></PIS>"},
};
constexpr NfePiece<C> kPisQtde[] = {
    {Put::markup, "<PIS><PISQtde>"},   {Put::element, "CST", &C::cst, 2},
    {Put::element, "qBCProd", &C::q_bc_prod, 17}, {Put::element, "vAliqProd", &C::v_aliq_prod, 16},
    {Put::element, "vPIS", &C::value, kAmount}, {Put::markup, "</PISQtde></PIS>"},
};
constexpr NfePiece<C> kPisNt[] = {
    {Put::markup, "<PIS><PISNT>"}, {Put::element, "CST", &C::cst, 2}, {Put::markup, "</PISNT></PIS>"},
};
constexpr NfePiece<C> kPisOutr[] = {
    {Put::markup, "<PIS><PISOutr>"},   {Put::element, "CST", &C::cst, 2},
    {Put::element, "vBC", &C::v_bc, kAmount}, {Put::element, "pPIS", &C::rate, kRate},
    {Put::element, "vPIS", &C::value, kAmount}, {Put::markup, "</PISOutr></PIS>"},
};
constexpr NfePiece<C> kPisSt[] = {
    {Put::markup, "<PISST>"},
    {Put::element, "vBC", &C::v_bc, kAmount},
    {Put::element, "pPIS", &C::rate, kRate},
    {Put::element, "vPIS", &C::value, kAmount},
    {Put::markup, "<indSomaPISST>1</indSomaPISST></PISST>"},
};
constexpr ContributionLists kPis{kPisAliq, kPisQtde, kPisNt, kPisOutr, kPisSt};

constexpr NfePiece<C> kCofinsAliq[] = {
    {Put::markup, "<COFINS><COFINSAliq>"}, {Put::element, "CST", &C::cst, 2},
    {Put::element, "vBC", &C::v_bc, kAmount},    {Put::element, "pCOFINS", &C::rate, kRate},
    {Put::element, "vCOFINS", &C::value, kAmount}, {Put::markup, "</COFINSAliq></COFINS>"},
};
constexpr NfePiece<C> kCofinsQtde[] = {
    {Put::markup, "<COFINS><COFINSQtde>"}, {Put::element, "CST", &C::cst, 2},
    {Put::element, "qBCProd", &C::q_bc_prod, 17}, {Put::element, "vAliqProd", &C::v_aliq_prod, 16},
    {Put::element, "vCOFINS", &C::value, kAmount}, {Put::markup, "</COFINSQtde></COFINS>"},
};
constexpr NfePiece<C> kCofinsNt[] = {
    {Put::markup, "<COFINS><COFINSNT>"}, {Put::element, "CST", &C::cst, 2}, {Put::markup, "</COFINSNT></COFINS>"},
};
constexpr NfePiece<C> kCofinsOutr[] = {
    {Put::markup, "<COFINS><COFINSOutr>"}, {Put::element, "CST", &C::cst, 2},
    {Put::element, "vBC", &C::v_bc, kAmount},    {Put::element, "pCOFINS", &C::rate, kRate},
    {Put::element, "vCOFINS", &C::value, kAmount}, {Put::markup, "</COFINSOutr></COFINS>"},
};
constexpr NfePiece<C> kCofinsSt[] = {
    {Put::markup, "<COFINSST>"},
    {Put::element, "vBC", &C::v_bc, kAmount},
    {Put::element, "pCOFINS", &C::rate, kRate},
    {Put::element, "vCOFINS", &C::value, kAmount},
    {Put::markup, "<indSomaCOFINSST>1</indSomaCOFINSST></COFINSST>"},
};
constexpr ContributionLists kCofins{kCofinsAliq, kCofinsQtde, kCofinsNt, kCofinsOutr, kCofinsSt};

// The form of a code: the same table for PIS and COFINS; empty for a code
// outside it (blank included).
std::span<const NfePiece<C>> contribution_form(const ContributionLists& lists, std::string_view cst) {
    if (one_of(cst, {"01", "02"})) return lists.aliq;
    if (cst == "03") return lists.qtde;
    if (one_of(cst, {"04", "05", "06", "07", "08", "09"})) return lists.nt;
    if (cst.size() == 2 && cst[0] >= '0' && cst[0] <= '9' && cst[1] >= '0' && cst[1] <= '9') {
        const int n = (cst[0] - '0') * 10 + (cst[1] - '0');
        if ((n >= 49 && n <= 56) || (n >= 60 && n <= 67) || (n >= 70 && n <= 75) || n == 98 || n == 99)
            return lists.outr;
    }
    return {};
}

// GCC 12 at -O2 warns that the short-string buffer of a slot "may be used
// uninitialized" when a two-character code is copied into it; the slot is a
// std::string built by its constructor, so the warning is a false one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <class Base, class Rate, class Value>
void write_contribution(NfeStepContext& c, const ContributionLists& lists, const Text<2>& code, const Base& base,
                        const Rate& percentage, const Value& value) {
    const ItemEntry& e = entry(c);
    const std::span<const NfePiece<C>> form = contribution_form(lists, code.view());
    if (form.empty()) return;
    C w;
    w.cst.set(code.view());
    if (form.data() == lists.qtde.data()) {
        // The value per unit of the quantity, eight decimals kept; a zero
        // quantity gives zero.
        const Decimal quantity = e.qty_delivered.value();
        const Decimal per_unit = quantity.is_zero() ? Decimal() : divide(value.value(), quantity, 8);
        w.q_bc_prod.set(number_text('2', quantity, 17));
        w.v_aliq_prod.set(number_text('2', per_unit, 16));
    } else {
        w.v_bc.set(amount(base));
        w.rate.set(rate(percentage));
    }
    w.value.set(amount(value));
    assemble<C>(c.xml, w, form);
}

template <class Base, class Rate, class Value>
void write_contribution_st(NfeStepContext& c, const ContributionLists& lists, const Base& base,
                           const Rate& percentage, const Value& value) {
    if (zero(value)) return;
    C w;
    w.v_bc.set(amount(base));
    w.rate.set(rate(percentage));
    w.value.set(amount(value));
    assemble<C>(c.xml, w, lists.st);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void write_pis(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    write_contribution(c, kPis, e.cst_pis, e.base_pis, e.perc_pis, e.value_pis);
}
void write_pis_st(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    write_contribution_st(c, kPis, e.base_pis_st, e.perc_pis_st, e.value_pis_st);
}
void write_cofins(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    write_contribution(c, kCofins, e.cst_cofins, e.base_cofins, e.perc_cofins, e.value_cofins);
}
void write_cofins_st(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    write_contribution_st(c, kCofins, e.base_cofins_st, e.perc_cofins_st, e.value_cofins_st);
}

// ---------------------------------------------------------------- ISSQN

struct IssqnWork {
    NfeSlot v_bc, v_aliq, v_issqn, c_mun_fg, c_list_serv, c_mun, c_pais;
};
using S = IssqnWork;
constexpr NfePiece<S> kIssqnPieces[] = {
    {Put::markup, "<ISSQN>"},
    {Put::element, "vBC", &S::v_bc, kAmount},
    {Put::element, "vAliq", &S::v_aliq, kRate},
    {Put::element, "vISSQN", &S::v_issqn, kAmount},
    {Put::element, "cMunFG", &S::c_mun_fg, 7},
    {Put::element, "cListServ", &S::c_list_serv, 5},
    {Put::markup, "<indISS>1</indISS>"},
    {Put::element, "cMun", &S::c_mun, 7},
    {Put::optional, "cPais", &S::c_pais, 4},
    {Put::markup, "<indIncentivo>2</indIncentivo></ISSQN>"},
};

// The service tax of a service-form item; the municipality is the
// recipient's, "9999999" abroad, where the country follows.
void write_issqn(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    if (!service_form(e)) return;
    const InvoiceRow& row = c.generator.first_row();
    const bool domestic = row.text(col::AEMPR_PAIS) == c.generator.parameters().emitter_country.view();
    const std::string_view municipality = domestic ? row.text(col::COD_MUNIC_IBGE) : std::string_view("9999999");
    S w;
    w.v_bc.set(amount(e.base_iss));
    w.v_aliq.set(rate(e.perc_iss));
    w.v_issqn.set(amount(e.value_iss));
    w.c_mun_fg.set(municipality);
    w.c_list_serv.set(number_text('6', divide(e.service_code.value(), Decimal(100), 2), 5));
    w.c_mun.set(municipality);
    const std::string_view country = row.text(col::COD_PAIS_IBGE);
    if (!domestic && country != "00000") w.c_pais.set(country_code_digits(country));
    assemble<S>(c.xml, w, kIssqnPieces);
}

// ---------------------------------------------------------------- impostoDevol, infAdProd

struct DevolWork {
    NfeSlot p_devol, v_ipi_devol;
};
constexpr NfePiece<DevolWork> kDevolPieces[] = {
    {Put::markup, "<impostoDevol>"},
    {Put::element, "pDevol", &DevolWork::p_devol, 6},
    {Put::markup, "<IPI>"},
    {Put::element, "vIPIDevol", &DevolWork::v_ipi_devol, kAmount},
    {Put::markup, "</IPI></impostoDevol>"},
};

// The IPI a return gives back, wholly.
void write_imposto_devol(NfeStepContext& c) {
    const ItemEntry& e = entry(c);
    if (!c.generator.ide().goods_returned() || zero(e.value_ipi)) return;
    DevolWork w;
    w.p_devol.set(number_text('3', Decimal(100), 6));
    w.v_ipi_devol.set(amount(e.value_ipi));
    assemble<DevolWork>(c.xml, w, kDevolPieces);
}

struct InfAdProdWork {
    NfeSlot text;
};
constexpr NfePiece<InfAdProdWork> kInfAdProdPieces[] = {
    {Put::optional, "infAdProd", &InfAdProdWork::text, kMaxAdditionalText},
};

// Left out when the text is empty once made safe for the file: the schema
// has no empty infAdProd.
void write_inf_ad_prod(NfeStepContext& c) {
    const NfeItemWork& w = c.generator.item_work();
    InfAdProdWork work;
    const std::string text = item_additional_text(w.text_lines, w.text_count);
    if (!files::xml_value_blank(text)) work.text.set(text);
    assemble<InfAdProdWork>(c.xml, work, kInfAdProdPieces);
}

}  // namespace

bool ipi_value_written(std::string_view cst) { return one_of(cst, {"00", "49", "50", "99"}); }

bool contribution_value_written(std::string_view cst) {
    const std::span<const NfePiece<C>> form = contribution_form(kPis, cst);
    return !form.empty() && form.data() != kPis.nt.data();
}

bool service_form(const ItemEntry& e) { return !e.value_iss.value().is_zero(); }

std::optional<std::string> service_form_refusal(const ItemModel& items) {
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        if (service_form(e) && !e.value_icms.value().is_zero())
            return "LINHA " + std::string(e.line_number.view()) + " COM VALOR DE ISS E DE ICMS";
    }
    return std::nullopt;
}

std::optional<std::string> contribution_refusal(const ItemModel& items) {
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        const std::string line(e.line_number.view());
        if (!e.value_pis.value().is_zero() && !contribution_value_written(e.cst_pis.view()))
            return "LINHA " + line + ": CST DO PIS " + std::string(e.cst_pis.view()) + " NAO LEVA O VALOR DO PIS";
        if (!e.value_cofins.value().is_zero() && !contribution_value_written(e.cst_cofins.view()))
            return "LINHA " + line + ": CST DA COFINS " + std::string(e.cst_cofins.view()) +
                   " NAO LEVA O VALOR DA COFINS";
    }
    return std::nullopt;
}

std::string product_value_fault(const Decimal& quantity, const Decimal& unit_price, const Decimal& value) {
    // What the product group states: qCom, vUnCom (to eight decimals) and
    // vProd.
    const Decimal unit = unit_price.truncated(8);
    if ((quantity * unit).rounded(2) == value) return {};
    return "QUANTIDADE " + number_text('4', quantity, 16) + " X VALOR UNITARIO " + number_text('5', unit, 20) +
           " DIFERE DO VALOR DA LINHA " + number_text('3', value, 16);
}

std::string ipi_situation_fault(std::string_view cst, const Decimal& base, const Decimal& value) {
    if (blank_code(cst)) return value.is_zero() && base.is_zero() ? std::string() : "CST DO IPI EM BRANCO NA LINHA COM IPI";
    const bool taxed = ipi_value_written(cst);
    if (!taxed && !ipi_untaxed(cst)) return "CST DO IPI " + std::string(cst) + " SEM GRUPO NA NF-E";
    if (!taxed && !value.is_zero()) return "CST DO IPI " + std::string(cst) + " NAO LEVA O VALOR DO IPI";
    return {};
}

std::optional<std::string> product_value_refusal(const ItemModel& items) {
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        const std::string why = product_value_fault(e.qty_invoiced.value(), e.unit_value.value(), e.goods_value.value());
        if (!why.empty()) return "LINHA " + std::string(e.line_number.view()) + ": " + why;
    }
    return std::nullopt;
}

std::optional<std::string> ipi_refusal(const ItemModel& items) {
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        const std::string why = ipi_situation_fault(e.cst_ipi.view(), e.base_ipi.value(), e.value_ipi.value());
        if (!why.empty()) return "LINHA " + std::string(e.line_number.view()) + ": " + why;
    }
    return std::nullopt;
}

std::string item_additional_text(std::span<const Text<kItemTextWidth>> lines, std::size_t count) {
    count = std::min(count, lines.size());
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) {
        std::array<char, kItemTextWidth> line;
        std::copy_n(lines[i].view().data(), kItemTextWidth, line.begin());
        clean_text(line);
        const std::string_view text(line.data(), line.size());
        const std::size_t last = text.find_last_not_of(' ');
        if (i + 1 == count) {
            if (last != std::string_view::npos) joined.append(text.substr(0, last + 1));
        } else if (last == std::string_view::npos) {
            joined += ' ';
        } else {
            // One blank after the text, unless the line is full.
            joined.append(text.substr(0, std::min(last + 2, kItemTextWidth)));
        }
    }
    const std::size_t first = joined.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return joined.substr(first, kMaxAdditionalText);
}

void install_item_tax_steps(NfeSteps& steps) {
    const auto at = [&steps](NfeStep s) -> NfeStepFn& { return steps[static_cast<std::size_t>(s)]; };
    at(NfeStep::icms_uf_dest) = write_icms_uf_dest;
    at(NfeStep::ipi) = write_ipi;
    at(NfeStep::ii) = write_ii;
    at(NfeStep::pis) = write_pis;
    at(NfeStep::pis_st) = write_pis_st;
    at(NfeStep::cofins) = write_cofins;
    at(NfeStep::cofins_st) = write_cofins_st;
    at(NfeStep::issqn) = write_issqn;
    at(NfeStep::imposto_devol) = write_imposto_devol;
    at(NfeStep::inf_ad_prod) = write_inf_ad_prod;
}

}  // namespace erp::sls
