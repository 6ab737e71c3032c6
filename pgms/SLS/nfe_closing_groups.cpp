// The closing groups of the NF-e XML file (nfe_closing_groups.hpp).
//
// Every amount is written through STDR0024: mask "3" (two decimals, 16
// characters kept) for values, "1" for counts and numbers, "4" (three
// decimals) for weights. An optional element is left out when its value is
// zero or blank. The carrier, volumes and installments come from the
// readings both generators share (nfe_transport.hpp, nfe_billing.hpp); the
// observations from CHK00160 "1" under the keys "ZZ" (fiscal) and "00"
// (general); the export data from CHK00017 "1".
#include "pgms/SLS/nfe_closing_groups.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_billing.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/SLS/nfe_transport.hpp"
#include "pgms/SLS/transport_note.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00017.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/date.hpp"

namespace erp::sls {

namespace {

constexpr std::size_t kAmount = 16;
constexpr std::string_view kBillingRefused = "ERRO NO REGISTRO DAS PARCELAS DA NOTA FISCAL";
// The observation keys of an invoice and how much of each text is written.
constexpr std::string_view kFiscalKey = "ZZ", kGeneralKey = "00";
constexpr std::size_t kFiscalLines = 37, kFiscalWidth = 2000, kGeneralWidth = 5000;

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string amount(const Decimal& v) { return number_text('3', v, kAmount); }

// Present with the amount, or left out when it is zero.
void optional_amount(NfeSlot& s, const Decimal& v) {
    if (v.is_zero()) s.omit();
    else s.set(amount(v));
}

// Present with the text, or left out when it is blank.
void optional_text(NfeSlot& s, std::string_view v) {
    if (blank(v)) s.omit();
    else s.set(v);
}

// What the billing group leaves for the payment group of the same invoice.
struct ClosingState {
    Decimal installment_total;
};

// ---------------------------------------------------------------- total

struct IcmsTotWork {
    NfeSlot v_bc, v_icms, v_icms_deson, v_fcp_uf_dest, v_icms_uf_dest, v_icms_uf_remet, v_fcp, v_bc_st, v_st,
        v_fcp_st, v_fcp_st_ret, v_prod, v_frete, v_seg, v_desc, v_ii, v_ipi, v_ipi_devol, v_pis, v_cofins, v_outro,
        v_nf, v_tot_trib;
};

using T = IcmsTotWork;
constexpr NfePiece<T> kIcmsTotPieces[] = {
    {Put::markup, "<total><ICMSTot>"},
    {Put::element, "vBC", &T::v_bc},
    {Put::element, "vICMS", &T::v_icms},
    {Put::element, "vICMSDeson", &T::v_icms_deson},
    {Put::optional, "vFCPUFDest", &T::v_fcp_uf_dest},
    {Put::optional, "vICMSUFDest", &T::v_icms_uf_dest},
    {Put::optional, "vICMSUFRemet", &T::v_icms_uf_remet},
    {Put::element, "vFCP", &T::v_fcp},
    {Put::element, "vBCST", &T::v_bc_st},
    {Put::element, "vST", &T::v_st},
    {Put::element, "vFCPST", &T::v_fcp_st},
    {Put::element, "vFCPSTRet", &T::v_fcp_st_ret},
    {Put::element, "vProd", &T::v_prod},
    {Put::element, "vFrete", &T::v_frete},
    {Put::element, "vSeg", &T::v_seg},
    {Put::element, "vDesc", &T::v_desc},
    {Put::element, "vII", &T::v_ii},
    {Put::element, "vIPI", &T::v_ipi},
    {Put::element, "vIPIDevol", &T::v_ipi_devol},
    {Put::element, "vPIS", &T::v_pis},
    {Put::element, "vCOFINS", &T::v_cofins},
    {Put::element, "vOutro", &T::v_outro},
    {Put::element, "vNF", &T::v_nf},
    {Put::optional, "vTotTrib", &T::v_tot_trib},
    {Put::markup, "</ICMSTot>"},
};

struct IssqnTotWork {
    NfeSlot v_serv, v_bc, v_iss, v_pis, v_cofins, d_compet;
};

using S = IssqnTotWork;
constexpr NfePiece<S> kIssqnTotPieces[] = {
    {Put::markup, "<ISSQNtot>"},
    {Put::optional, "vServ", &S::v_serv},
    {Put::optional, "vBC", &S::v_bc},
    {Put::optional, "vISS", &S::v_iss},
    {Put::optional, "vPIS", &S::v_pis},
    {Put::optional, "vCOFINS", &S::v_cofins},
    {Put::element, "dCompet", &S::d_compet},
    {Put::markup, "</ISSQNtot>"},
};

// The totals summed from the items' groups (nfe_totals.hpp).
void write_total(NfeStepContext& c) {
    NfeXmlGenerator& g = c.generator;
    const NfeTotals& t = g.totals();
    IcmsTotWork w;
    w.v_bc.set(amount(t.v_bc));
    w.v_icms.set(amount(t.v_icms));
    w.v_icms_deson.set(amount(t.v_icms_deson));
    optional_amount(w.v_fcp_uf_dest, t.v_fcp_uf_dest);
    optional_amount(w.v_icms_uf_dest, t.v_icms_uf_dest);
    optional_amount(w.v_icms_uf_remet, t.v_icms_uf_remet);
    w.v_fcp.set(amount(t.v_fcp));
    w.v_bc_st.set(amount(t.v_bc_st));
    w.v_st.set(amount(t.v_st));
    w.v_fcp_st.set(amount(t.v_fcp_st));
    w.v_fcp_st_ret.set(amount(t.v_fcp_st_ret));
    w.v_prod.set(amount(t.v_prod));
    w.v_frete.set(amount(t.v_frete));
    w.v_seg.set(amount(t.v_seg));
    w.v_desc.set(amount(t.v_desc));
    w.v_ii.set(amount(t.v_ii));
    w.v_ipi.set(amount(t.v_ipi));
    w.v_ipi_devol.set(amount(t.v_ipi_devol));
    w.v_pis.set(amount(t.v_pis));
    w.v_cofins.set(amount(t.v_cofins));
    w.v_outro.set(amount(t.v_outro));
    w.v_nf.set(amount(t.v_nf));
    optional_amount(w.v_tot_trib, t.v_tot_trib);
    assemble<T>(c.xml, w, kIcmsTotPieces);

    if (t.services) {
        IssqnTotWork s;
        optional_amount(s.v_serv, t.v_serv);
        optional_amount(s.v_bc, t.v_bc_iss);
        optional_amount(s.v_iss, t.v_iss);
        optional_amount(s.v_pis, t.v_pis_iss);
        optional_amount(s.v_cofins, t.v_cofins_iss);
        // The services are rendered when the invoice is issued.
        s.d_compet.set(pgms::dashed_ymd(g.issue_ymd()));
        assemble<S>(c.xml, s, kIssqnTotPieces);
    }
    c.xml.markup("</total>");
}

// ---------------------------------------------------------------- transp

struct TransportaWork {
    NfeSlot identity, name, ie, address, municipality, state;
};

using R = TransportaWork;
constexpr NfePiece<R> kTransportaPieces[] = {
    {Put::markup, "<transporta>"},
    {Put::optional, "CNPJ", &R::identity},
    {Put::optional, "xNome", &R::name, 60},
    {Put::optional, "IE", &R::ie},
    {Put::optional, "xEnder", &R::address, 60},
    {Put::optional, "xMun", &R::municipality, 60},
    {Put::element, "UF", &R::state, 2},
    {Put::markup, "</transporta>"},
};

struct VeicTranspWork {
    NfeSlot plate, state, rntc;
};

using V = VeicTranspWork;
constexpr NfePiece<V> kVeicTranspPieces[] = {
    {Put::markup, "<veicTransp>"},
    {Put::element, "placa", &V::plate},
    {Put::optional, "UF", &V::state},
    {Put::optional, "RNTC", &V::rntc},
    {Put::markup, "</veicTransp>"},
};

struct VolWork {
    NfeSlot quantity, species, brand, numbering, net_weight, gross_weight;
};

using L = VolWork;
constexpr NfePiece<L> kVolPieces[] = {
    {Put::markup, "<vol>"},
    {Put::optional, "qVol", &L::quantity},
    {Put::optional, "esp", &L::species},
    {Put::optional, "marca", &L::brand},
    {Put::optional, "nVol", &L::numbering},
    {Put::optional, "pesoL", &L::net_weight},
    {Put::optional, "pesoB", &L::gross_weight},
    {Put::markup, "</vol>"},
};

TransportaWork prepare_transporta(const CarrierData& carrier, const NfeRunParameters& p) {
    TransportaWork w;
    const bool no_cnpj = carrier.cnpj.value().is_zero(), no_cpf = carrier.cpf.value().is_zero();
    if (no_cnpj && no_cpf) {
        w.identity.omit();
    } else if (carrier.natural_person()) {
        w.identity.set(carrier.cpf.view());
        w.identity.tag = "CPF";
    } else {
        w.identity.set(cnpj_digits(carrier.cnpj.view()));
        w.identity.tag = "CNPJ";
    }
    optional_text(w.name, carrier.name.view());
    // No IE when the carrier's flag says so, or when no digit of it is left.
    const std::string_view ie = carrier.ie.view();
    if (carrier.ie_omitted()) w.ie.omit();
    else if (ie == p.exempt_ie_text.view()) w.ie.set("ISENTO");
    else optional_text(w.ie, digits_of(ie, 14));
    optional_text(w.address, carrier.address_line.view());
    optional_text(w.municipality, carrier.city());
    w.state.set(carrier.country.view() != p.emitter_country.view() ? std::string_view("EX") : carrier.state());
    return w;
}

// The vehicle from the transport note: plate 1-7, its state 9-10, the
// carrier's RNTC 11-30.
VeicTranspWork prepare_veic_transp(std::string_view note) {
    VeicTranspWork w;
    w.plate.set(transport_plate(note));
    optional_text(w.state, transport_plate_state(note));
    optional_text(w.rntc, transport_rntc(note));
    return w;
}

VolWork prepare_vol(const VolumeData& v) {
    VolWork w;
    const Decimal quantity = v.quantity.value(), net = v.net_weight.value(), gross = v.gross_weight.value();
    if (quantity.is_zero()) w.quantity.omit();
    else w.quantity.set(number_text('1', quantity, 15));
    optional_text(w.species, v.species.view());
    optional_text(w.brand, v.brand.view());
    optional_text(w.numbering, v.numbering.view());
    if (net.is_zero()) w.net_weight.omit();
    else w.net_weight.set(number_text('4', net, kAmount));
    if (gross.is_zero()) w.gross_weight.omit();
    else w.gross_weight.set(number_text('4', gross, kAmount));
    return w;
}

void write_transp(NfeStepContext& c) {
    NfeXmlGenerator& g = c.generator;
    const InvoiceRow& row = g.first_row();
    const NfeRunParameters& p = g.parameters();
    c.xml.markup("<transp>");
    c.xml.element("modFrete", row.text(col::MODA_COND_ENTREGA).substr(0, 1));
    const TransportData t =
        read_transport(row.text(col::ANFCD_TRANSP), g.invoice_type(), g.invoice_number(), g.session());
    if (t.has_carrier) assemble<R>(c.xml, prepare_transporta(t.carrier, p), kTransportaPieces);
    const std::string_view note = row.text(col::ANFCD_OBS_TRNS);
    if (!blank(transport_vehicle(note))) assemble<V>(c.xml, prepare_veic_transp(note), kVeicTranspPieces);
    for (std::size_t i = 0; i < t.volume_count; ++i) assemble<L>(c.xml, prepare_vol(t.volumes[i]), kVolPieces);
    c.xml.markup("</transp>");
}

// ---------------------------------------------------------------- cobr

struct FatWork {
    NfeSlot number, original, discount, net;
};

using F = FatWork;
constexpr NfePiece<F> kFatPieces[] = {
    {Put::markup, "<cobr><fat>"},
    {Put::element, "nFat", &F::number},
    {Put::element, "vOrig", &F::original},
    {Put::element, "vDesc", &F::discount},
    {Put::element, "vLiq", &F::net},
    {Put::markup, "</fat>"},
};

struct DupWork {
    NfeSlot number, due, value;
};

using D = DupWork;
constexpr NfePiece<D> kDupPieces[] = {
    {Put::markup, "<dup>"},
    {Put::element, "nDup", &D::number},
    {Put::element, "dVenc", &D::due},
    {Put::element, "vDup", &D::value},
    {Put::markup, "</dup>"},
};

// A YYYYMMDD date as day, month, year.
Num<8> dmy_of(std::string_view ymd) {
    Num<8> d;
    // Both callers' dates are 8-byte fields; day, month and year moved in
    // place. A shorter text is no date: zero.
    if (ymd.size() >= 8) text_store(d.bytes(), ymd_to_dmy(ymd.substr(0, 8)));
    if (!d.is_numeric()) d.clear();
    return d;
}

void write_cobr(NfeStepContext& c, ClosingState& state) {
    NfeXmlGenerator& g = c.generator;
    state.installment_total = Decimal();
    BillingRequest request;
    request.billing_flag = g.parameters().billing_flag.view();
    request.invoice_type = g.invoice_type();
    request.invoice_number = g.invoice_number();
    request.emission_dmy = dmy_of(g.issue_ymd());
    request.registration_dmy = dmy_of(g.first_row().text(col::ANFCD_DATA_CAD));
    request.reduction_factor = g.reduction_factor();
    const std::optional<BillingData> bill = read_billing(request, g.session());
    if (!bill) {
        g.refuse_invoice(std::string(kBillingRefused));
        return;
    }
    if (auto why = bill_refusal(*bill, g.totals().v_nf)) {
        g.refuse_invoice(std::move(*why));
        return;
    }
    state.installment_total = bill->total;
    if (bill->count == 0) return;

    FatWork f;
    f.number.set(number_text('1', display_value(invoice_number_digits(g.invoice_number()), 0, false), 20));
    f.original.set(amount(bill->total));
    f.discount.set(amount(Decimal()));
    f.net.set(amount(bill->total));
    assemble<F>(c.xml, f, kFatPieces);
    for (std::size_t i = 0; i < bill->count; ++i) {
        const InstallmentData& d = bill->installments[i];
        DupWork w;
        w.number.set(Num<3>(Decimal(static_cast<std::int64_t>(i + 1))).view());
        w.due.set(pgms::dashed_dmy(d.due_dmy.view()));
        w.value.set(amount(d.value.value()));
        assemble<D>(c.xml, w, kDupPieces);
    }
    c.xml.markup("</cobr>");
}

// ---------------------------------------------------------------- pag

struct DetPagWork {
    NfeSlot indicator, means, value;
};

using P = DetPagWork;
constexpr NfePiece<P> kPagPieces[] = {
    {Put::markup, "<pag><detPag>"},
    {Put::optional, "indPag", &P::indicator},
    {Put::element, "tPag", &P::means},
    {Put::element, "vPag", &P::value},
    {Put::markup, "</detPag></pag>"},
};

void write_pag(NfeStepContext& c, const ClosingState& state) {
    NfeXmlGenerator& g = c.generator;
    DetPagWork w;
    // The invoice's payment indicator, the one the books state: cash (0)
    // or term (1); "other" (2) has no code in the group and is left out.
    const std::string_view indicator = g.first_row().text(col::PAYMENT_INDICATOR).substr(0, 1);
    if (indicator == "0" || indicator == "1") w.indicator.set(indicator);
    else w.indicator.omit();
    // An adjustment, a return or an invoice without installments is paid
    // "without payment" (90); the others by bill (15).
    const bool without = g.ide().adjustment() || g.ide().goods_returned() || state.installment_total.is_zero();
    w.means.set(without ? "90" : "15");
    w.value.set(amount(without ? Decimal() : state.installment_total));
    assemble<P>(c.xml, w, kPagPieces);
}

// ---------------------------------------------------------------- infAdic

struct InfAdicWork {
    NfeSlot fiscal, general;
};

using I = InfAdicWork;
constexpr NfePiece<I> kInfAdicPieces[] = {
    {Put::markup, "<infAdic>"},
    {Put::optional, "infAdFisco", &I::fiscal},
    {Put::optional, "infCpl", &I::general},
    {Put::markup, "</infAdic>"},
};

// The invoice's observation lines under `key`, cleaned.
struct ObservationLines {
    std::size_t count = 0;
    Text<kItemTextWidth> lines[kMaxItemTextLines];

    void read(NfeXmlGenerator& g, std::string_view key) {
        NfeSession s = g.session();
        Text<1> fn("1");
        Text<1> type = g.invoice_type();
        Num<10> number = g.invoice_number();
        Text<2> line_key(key);
        Num<2> n;
        for (auto& l : lines) l.clear();
        ArgView table{reinterpret_cast<char*>(lines), sizeof lines};
        call(routines::CHK00160, fn, type, number, line_key, n, table, s.company, s.unit, s.database_type,
             s.env, s.conn);
        count = n.is_numeric() ? std::min<std::size_t>(n.value().to_int64(), kMaxItemTextLines) : 0;
        // Only the lines the routine answered are used.
        clean_text({reinterpret_cast<char*>(lines), count * sizeof lines[0]});
    }
    // A line after the last; none beyond the table.
    void add(std::string_view prefix, const Decimal& value) {
        if (count >= kMaxItemTextLines) return;
        lines[count++].set(std::string(prefix) + number_text('3', value, 13));
    }
};

void write_inf_adic(NfeStepContext& c) {
    NfeXmlGenerator& g = c.generator;
    const NfeTotals& t = g.totals();
    InfAdicWork w;
    ObservationLines obs;
    obs.read(g, kFiscalKey);
    // The FCP totals as the total group declares them.
    if (!t.v_fcp.is_zero()) obs.add("Total FCP= ", t.v_fcp);
    if (!t.v_fcp_st.is_zero()) obs.add("Total FCPST= ", t.v_fcp_st);
    optional_text(w.fiscal, join_text_lines(obs.lines, obs.count, kFiscalLines, kFiscalWidth));
    obs.read(g, kGeneralKey);
    optional_text(w.general, join_text_lines(obs.lines, obs.count, kMaxItemTextLines, kGeneralWidth));
    if (w.fiscal.present || w.general.present) assemble<I>(c.xml, w, kInfAdicPieces);
}

// ---------------------------------------------------------------- exporta

struct ExportaWork {
    NfeSlot state, place, dispatch;
};

using E = ExportaWork;
constexpr NfePiece<E> kExportaPieces[] = {
    {Put::markup, "<exporta>"},
    {Put::element, "UFSaidaPais", &E::state},
    {Put::element, "xLocExporta", &E::place},
    {Put::optional, "xLocDespacho", &E::dispatch},
    {Put::markup, "</exporta>"},
};

void write_exporta(NfeStepContext& c) {
    NfeXmlGenerator& g = c.generator;
    if (!g.ide().abroad()) return;
    NfeSession s = g.session();
    Text<1> fn("1");
    Text<1> type = g.invoice_type();
    Num<10> number = g.invoice_number();
    Text<2> state;
    Text<60> place, dispatch;
    Num<5> result;
    call(routines::CHK00017, fn, type, number, state, place, dispatch, result, s.company, s.unit,
         s.database_type, s.env, s.conn);
    if (!succeeded(result)) return;
    clean_text(place.bytes());
    clean_text(dispatch.bytes());
    ExportaWork w;
    w.state.set(state.view());
    w.place.set(place.view());
    optional_text(w.dispatch, dispatch.view());
    assemble<E>(c.xml, w, kExportaPieces);
}

}  // namespace

std::string join_text_lines(std::span<const Text<kItemTextWidth>> lines, std::size_t count, std::size_t max_lines,
                            std::size_t width) {
    count = std::min(count, lines.size());
    std::string text;
    for (std::size_t i = 0; i < std::min(count, max_lines); ++i) {
        const std::string_view line = lines[i].view();
        const std::size_t end = line.find_last_not_of(' ');
        if (i + 1 == count) text += end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
        else if (end == std::string_view::npos) text += ' ';
        else if (end + 1 == line.size()) text += line;
        else text.append(line.substr(0, end + 1)).append(1, ' ');
    }
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    if (text.size() > width) text.resize(width);
    return text;
}

void install_closing_steps(NfeSteps& steps) {
    const auto step = [&steps](NfeStep s) -> NfeStepFn& { return steps[static_cast<std::size_t>(s)]; };
    // The installment total of the invoice being written, from its billing
    // group (which sets it for every invoice) to its payment group.
    auto state = std::make_shared<ClosingState>();
    step(NfeStep::total) = write_total;
    step(NfeStep::transp) = write_transp;
    step(NfeStep::cobr) = [state](NfeStepContext& c) { write_cobr(c, *state); };
    step(NfeStep::pag) = [state](NfeStepContext& c) { write_pag(c, *state); };
    step(NfeStep::inf_adic) = write_inf_adic;
    step(NfeStep::exporta) = write_exporta;
}

}  // namespace erp::sls
