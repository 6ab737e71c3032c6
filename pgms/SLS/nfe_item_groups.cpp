// The item groups of the NF-e XML file (nfe_item_groups.hpp).
#include "pgms/SLS/nfe_item_groups.hpp"
#include "pgms/common/invoice_codes.hpp"

#include <algorithm>

namespace erp::sls {

void NfeItemWork::append_text(std::initializer_list<std::string_view> pieces) {
    if (text_count >= kMaxItemTextLines) return;
    std::string line;
    for (std::string_view p : pieces) {
        const std::size_t room = kItemTextWidth - std::min(line.size(), kItemTextWidth);
        line.append(p.substr(0, std::min(p.size(), room)));
    }
    text_lines[text_count++].set(line);
}

std::string ncm_digits(std::string_view code) {
    std::string d;
    for (char c : code)
        if (c >= '0' && c <= '9') d += c;
    return d.substr(0, std::min<std::size_t>(d.size(), 8));
}

void split_order_reference(std::string_view text, std::string& number, std::string& item) {
    const std::size_t bar = text.find('|');
    std::string_view n = text.substr(0, bar);
    std::string_view i = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    i = i.substr(0, i.find('|'));
    n = n.substr(0, std::min<std::size_t>(n.size(), 15));
    i = i.substr(0, std::min<std::size_t>(i.size(), 6));
    number.assign(n.substr(0, n.find(' ')));
    item.assign(i.substr(0, i.find(' ')));
}

namespace {

struct IcmsChoice {
    std::string_view cst;
    NfeStep step;
};
// The situation codes that have a group of their own.
constexpr IcmsChoice kIcmsDispatch[] = {
    {"00", NfeStep::icms00}, {"10", NfeStep::icms10}, {"20", NfeStep::icms20}, {"30", NfeStep::icms30},
    {"40", NfeStep::icms40}, {"41", NfeStep::icms40}, {"50", NfeStep::icms40}, {"51", NfeStep::icms51},
    {"60", NfeStep::icms60}, {"70", NfeStep::icms70}, {"90", NfeStep::icms90},
};

}  // namespace

NfeStep icms_step(char tax_regime, std::string_view cst) {
    if (pgms::simples_nacional(tax_regime)) return NfeStep::icms_sn;
    for (const IcmsChoice& c : kIcmsDispatch)
        if (c.cst == cst) return c.step;
    return NfeStep::icms90;
}

bool icms_situation_has_group(std::string_view cst) {
    for (const IcmsChoice& c : kIcmsDispatch)
        if (c.cst == cst) return true;
    return false;
}

namespace {

using P = ProdWork;
constexpr NfePiece<P> kProdPieces[] = {
    {Put::markup, "<prod>"},
    {Put::element, "cProd", &P::c_prod, 60},
    {Put::element, "cEAN", &P::c_ean, 14},
    {Put::element, "xProd", &P::x_prod, 120},
    {Put::element, "NCM", &P::ncm, 8},
    {Put::optional, "CEST", &P::cest, 7},
    {Put::optional, "indEscala", &P::ind_escala, 1},
    {Put::optional, "cBenef", &P::c_benef, 10},
    {Put::optional, "EXTIPI", &P::extipi, 3},
    {Put::element, "CFOP", &P::cfop, 4},
    {Put::element, "uCom", &P::u_com, 6},
    {Put::element, "qCom", &P::q_com, 16},
    {Put::element, "vUnCom", &P::v_un_com, 20},
    {Put::element, "vProd", &P::v_prod, 16},
    {Put::element, "cEANTrib", &P::c_ean_trib, 14},
    {Put::element, "uTrib", &P::u_trib, 6},
    {Put::element, "qTrib", &P::q_trib, 16},
    {Put::element, "vUnTrib", &P::v_un_trib, 20},
    {Put::optional, "vFrete", &P::v_frete, 16},
    {Put::optional, "vSeg", &P::v_seg, 16},
    {Put::optional, "vDesc", &P::v_desc, 16},
    {Put::optional, "vOutro", &P::v_outro, 16},
    {Put::element, "indTot", &P::ind_tot, 1},
};

using O = OrderWork;
constexpr NfePiece<O> kOrderPieces[] = {
    {Put::optional, "xPed", &O::x_ped, 15},
    {Put::optional, "nItemPed", &O::n_item_ped, 6},
    {Put::optional, "nFCI", &O::n_fci, 36},
};

using D = DiWork;
constexpr NfePiece<D> kDiPieces[] = {
    {Put::markup, "<DI>"},
    {Put::element, "nDI", &D::n_di, 15},
    {Put::element, "dDI", &D::d_di, 10},
    {Put::element, "xLocDesemb", &D::x_loc_desemb, 60},
    {Put::element, "UFDesemb", &D::uf_desemb, 2},
    {Put::element, "dDesemb", &D::d_desemb, 10},
    {Put::element, "tpViaTransp", &D::tp_via_transp, 2},
    {Put::optional, "vAFRMM", &D::v_afrmm, 16},
    {Put::element, "tpIntermedio", &D::tp_intermedio, 1},
    {Put::optional, "CNPJ", &D::cnpj, 14},
    {Put::optional, "UFTerceiro", &D::uf_terceiro, 2},
    {Put::element, "cExportador", &D::c_exportador, 60},
};

using A = AdiWork;
constexpr NfePiece<A> kAdiPieces[] = {
    {Put::markup, "<adi>"},
    {Put::optional, "nAdicao", &A::n_adicao, 3},
    {Put::element, "nSeqAdic", &A::n_seq_adic, 5},
    {Put::element, "cFabricante", &A::c_fabricante, 60},
    {Put::optional, "vDescDI", &A::v_desc_di, 16},
    {Put::optional, "nDraw", &A::n_draw, 20},
    {Put::markup, "</adi>"},
};

using R = RastroWork;
constexpr NfePiece<R> kRastroPieces[] = {
    {Put::markup, "<rastro>"},
    {Put::element, "nLote", &R::n_lote, 20},
    {Put::element, "qLote", &R::q_lote, 12},
    {Put::element, "dFab", &R::d_fab, 10},
    {Put::element, "dVal", &R::d_val, 10},
    {Put::markup, "</rastro>"},
};

using M = MedWork;
constexpr NfePiece<M> kMedPieces[] = {
    {Put::markup, "<med>"},
    {Put::element, "cProdANVISA", &M::c_prod_anvisa, 13},
    {Put::element, "vPMC", &M::v_pmc, 16},
    {Put::markup, "</med>"},
};

}  // namespace

void write_prod_line(files::XmlWriter& xml, const ProdWork& w) { assemble<P>(xml, w, kProdPieces); }
void write_order_line(files::XmlWriter& xml, const OrderWork& w) { assemble<O>(xml, w, kOrderPieces); }
void write_di_line(files::XmlWriter& xml, const DiWork& w) { assemble<D>(xml, w, kDiPieces); }
void write_adi_line(files::XmlWriter& xml, const AdiWork& w) { assemble<A>(xml, w, kAdiPieces); }
void write_rastro_line(files::XmlWriter& xml, const RastroWork& w) { assemble<R>(xml, w, kRastroPieces); }
void write_med_line(files::XmlWriter& xml, const MedWork& w) { assemble<M>(xml, w, kMedPieces); }

}  // namespace erp::sls
