#include "pgms/MTL/nfe_derive.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "pgms/MTL/xml_values.hpp"

namespace erp::mtl {

namespace {

enum : int {
    kNotProduction = 1586, kNotAuthorised = 1587,
    kCteNotCompany = 2120,
};

template <std::size_t N>
void set_ymd(Text<N>& field, const Text<8>& dmy) {
    static_assert(N == 8);
    dmy_to_ymd(dmy.bytes(), field.bytes());
}

// Double quotes, then apostrophes, become blanks.
std::string cleaned(std::string_view s) {
    std::string out(s);
    std::replace(out.begin(), out.end(), '"', ' ');
    std::replace(out.begin(), out.end(), '\'', ' ');
    return out;
}

// a + b into `field`, or a fault naming the sum when it does not fit.
template <int I, int D>
void sum_into(Num<I, D>& field, const Num<I, D>& a, const Num<I, D>& b, std::string_view name,
              std::string_view item, std::vector<Fault>& faults, bool& faulted) {
    const Decimal s = a.value() + b.value();
    if (fits(s, I)) {
        field.set(s);
    } else if (!faulted) {
        faulted = true;
        faults.push_back(Fault::own(value_too_wide_line(name, item)));
    }
}

// "CNPJ 75277525000178", "CPF 12345678901" for a person, or nothing when
// the document names neither.
std::string party_id(const Text<14>& cnpj, const Text<11>& cpf) {
    if (cnpj.view() != "00000000000000") return "CNPJ " + std::string(cnpj.view());
    if (cpf.view() != "00000000000") return "CPF " + std::string(cpf.view());
    return {};
}

bool same_cnpj(std::string_view company, const Text<14>& cnpj) {
    return company.size() == 15 && company[0] == '0' && company.substr(1) == cnpj.view();
}

void derive_header(const ParsedDocument& d, std::string_view run_date, HeaderRow& h) {
    const bool nfe = d.is_nfe();
    const bool issuer = !nfe || d.issued_to_company();
    if (!nfe) h.tipo_empresa.set("T");
    else if (d.issued_to_company() && d.return_purpose()) h.tipo_empresa.set("C");
    else if (d.issued_to_company()) h.tipo_empresa.set("F");
    else h.tipo_empresa.set("C");
    const Text<14>& cnpj = issuer ? d.issuer_cnpj : d.recipient_cnpj;
    const Text<11>& cpf = issuer ? d.issuer_cpf : d.recipient_cpf;

    h.cod_empresa.set("00000");
    h.tipo_cgc_cpf.set(cpf.view() == "00000000000" ? " " : "F");
    h.cgc_empresa.set("0" + cnpj.str());
    h.cpf_empresa.set(cpf.view());
    h.uf.set(d.issuer_state.view());
    h.ie.set(d.issuer_ie.view());
    h.iest.set(d.issuer_iest.view());
    h.im.set(d.issuer_im.view());
    h.cnae.set(d.issuer_cnae.view());
    h.crt.set(d.issuer_crt.view());
    h.mod.set(d.model.view());
    h.tipo_nf.clear();
    h.serie_nf.set(d.series.view());
    h.numero_nf.set(nfe ? d.number.view() : d.cte_number.view());
    set_ymd(h.data_emissao, d.issue_date);
    h.data_chegada.set(run_date);
    h.hora_chegada.set("0000000000");
    h.ntop.set(d.cfop.view());
    h.cond_entrega.clear();
    h.chave_nfe.set(nfe ? d.protocol_nfe_key.view() : d.protocol_cte_key.view());
    h.nprot.set(d.protocol_number.view());
    if (nfe) {
        h.base_irrf = d.irrf_base;
        h.base_inss = d.retained_social_security_base;
        h.valor_irrf = d.irrf_value;
        h.valor_inss = d.retained_social_security_value;
        h.valor_csll = d.retained_csll;
        h.valor_pisrf = d.retained_pis;
        h.valor_cofrf = d.retained_cofins;
        h.valor_desp1 = d.total_other;
        h.valor_frete = d.total_freight;
        h.valor_seguro = d.total_insurance;
        h.valor_nota = d.total_invoice;
        h.valor_item = d.total_products;
    }
    h.tpnf.set(d.direction.view());
    h.iddest.set(d.destination_kind.view());
    h.finnfe.set(nfe ? d.purpose.view() : "1");
    h.indfinal.set(d.final_consumer.view());
    h.modfrete.set(nfe ? d.freight_mode.view() : "0");
    h.cgc_frete.set(d.carrier_cnpj.view());
    h.cpf_frete.set(d.carrier_cpf.view());
    h.uf_frete.set(d.carrier_state.view());
    h.infadfisco.set(cleaned(d.fiscal_info));
    h.infcpl.set(cleaned(d.complementary_info));
}

void line_constants(LineRow& r) {
    r.tipo_item.set("I");
    r.tipo_oc.clear();
    r.numero_ocs.set("0000000000");
    r.linha_oc.set("00");
    r.parcela_oc.set("00");
    r.data_cota.set("00000000");
}

void derive_item_line(const ParsedDocument& d, const ParsedItem& it, PreparedLine& line,
                      std::vector<Fault>& faults, bool& faulted) {
    LineRow& r = line.row;
    r.linha.set(it.number.view());
    line_constants(r);
    if (d.issued_to_company()) r.codigo_item.clear();
    else r.codigo_item.set(it.product_code.view());
    r.item_cotado.set(it.product_code.view());
    r.ucom.set(it.commercial_unit.view());
    r.qtd_recebida = it.commercial_quantity;
    r.qtd_bruta = it.commercial_quantity;
    r.valor_unit = it.commercial_unit_value;
    r.valor_item = it.product_value;
    r.indtot.set(it.total_indicator.view());
    r.base_fcp = it.fcp_base;
    r.base_fcpst = it.fcp_st_base;
    r.base_pis = it.pis_base;
    r.base_cofins = it.cofins_base;
    r.base_ipi = it.ipi_base;
    r.base_icms = it.icms_base;
    r.base_subt = it.icms_st_base;
    r.valor_fcp = it.fcp_value;
    r.valor_fcpst = it.fcp_st_value;
    r.valor_pis = it.pis_value;
    r.valor_cofins = it.cofins_value;
    r.valor_ipi = it.ipi_value;
    r.perc_fcp = it.fcp_rate;
    r.perc_fcpst = it.fcp_st_rate;
    r.perc_pis = it.pis_rate;
    r.perc_cofins = it.cofins_rate;
    r.perc_ipi = it.ipi_rate;
    r.valor_frete = it.freight;
    r.valor_seguro = it.insurance;
    r.valor_outro = it.other;
    r.valor_desc = it.discount;
    const std::string_view item = it.number.view();
    sum_into(r.valor_icms, it.icms_value, it.fcp_value, "vICMS>+<vFCP", item, faults, faulted);
    sum_into(r.valor_subt, it.icms_st_value, it.fcp_st_value, "vICMSST>+<vFCPST", item, faults, faulted);
    sum_into(r.perc_icms, it.icms_rate, it.fcp_rate, "pICMS>+<pFCP", item, faults, faulted);
    sum_into(r.perc_subt, it.icms_st_rate, it.fcp_st_rate, "pICMSST>+<pFCPST", item, faults, faulted);
    r.cfop.set(it.cfop.view());
    r.cod_origem.set(it.icms_origin.view());
    r.cod_trib.set(it.icms_cst.view());
    r.csosn.set(it.icms_csosn.view());
    r.nbmsh.set(it.ncm.view());
    r.cest.set(it.cest.view());
    r.extipi.set(it.extipi.view());
    r.cst_ipi.set(it.ipi_cst.view());
    r.cst_pis.set(it.pis_cst.view());
    r.cst_cof.set(it.cofins_cst.view());
    r.xped.set(it.order_number.view());
    r.nitemped.set(it.order_item.view());
    r.infadprod.set(cleaned(it.additional_info));

    line.lots.reserve(it.lots.size());
    for (const ParsedLot& l : it.lots) {
        LotRow& lot = line.lots.emplace_back();
        lot.linha.set(r.linha.view());
        lot.lote_item.set(l.number.view());
        set_ymd(lot.data_fab, l.manufacture_date);
        set_ymd(lot.data_val, l.expiry_date);
        lot.qtd_recebida = l.quantity;
    }
}

void derive_cte_line(const ParsedDocument& d, PreparedLine& line) {
    LineRow& r = line.row;
    r.linha.set("001");
    line_constants(r);
    r.codigo_item.set("FRETE");
    r.item_cotado.clear();
    r.ucom.set("UN");
    r.qtd_recebida.set(Decimal(1));
    r.qtd_bruta.set(Decimal(1));
    r.valor_unit = d.service_total;
    r.valor_item = d.service_total;
    r.indtot.set("1");
    r.base_icms = d.cte_icms_base;
    r.valor_icms = d.cte_icms_value;
    r.perc_icms = d.cte_icms_rate;
    r.cfop.set(d.cfop.view());
    r.cod_origem.set("0");
    r.cod_trib.set(d.cte_icms_cst.view());
    r.csosn.set("000");
    r.infadprod.set(std::string(500, ' '));
}

}  // namespace

void dmy_to_ymd(std::span<const char> dmy, std::span<char> ymd) {
    const char out[8] = {dmy[4], dmy[5], dmy[6], dmy[7], dmy[2], dmy[3], dmy[0], dmy[1]};
    std::memcpy(ymd.data(), out, 8);
}

void derive_rows(const ParsedDocument& d, std::string_view run_date, PreparedRows& rows,
                 std::vector<Fault>& faults) {
    rows = PreparedRows{};
    derive_header(d, run_date, rows.header);
    bool faulted = false;
    if (d.is_nfe()) {
        rows.lines.reserve(d.items.size());
        for (const ParsedItem& it : d.items) derive_item_line(d, it, rows.lines.emplace_back(), faults, faulted);
        for (const ParsedDup& dup : d.dups) {
            InstallmentRow& ins = rows.installments.emplace_back();
            set_ymd(ins.data_dup, dup.due_date);
            ins.doc_dup.set("DPL");
            ins.valor_dup = dup.value;
            ins.num_dup = dup.number;
            ins.num_fat = d.bill_number;
        }
        for (const Text<44>& key : d.references)
            if (key != "") rows.references.emplace_back().refnfe = key;
    } else {
        derive_cte_line(d, rows.lines.emplace_back());
        InstallmentRow& ins = rows.installments.emplace_back();
        ins.data_dup.set(run_date);
        ins.doc_dup.set("DPL");
        ins.valor_dup = d.service_total;
    }
}

void check_document(const ParsedDocument& d, std::string_view company, std::vector<Fault>& faults) {
    // The message texts say "NFe": a CT-e is named as what it is.
    if (!d.production_environment())
        faults.push_back(d.is_nfe() ? Fault::of(kNotProduction)
                                       : Fault::own("CTe não foi feito em Ambiente de Produção"));
    if (!d.authorised())
        faults.push_back(d.is_nfe() ? Fault::of(kNotAuthorised) : Fault::own("CTe não está Autorizado"));
    if (d.is_nfe()) {
        // Said by what differs: an entry NF-e (tpNF 0) is the company's own
        // only when the company issued it; an exit NF-e only when it is
        // addressed to the company.
        if (d.issued_by_company() && !same_cnpj(company, d.issuer_cnpj)) {
            const std::string issuer = party_id(d.issuer_cnpj, d.issuer_cpf);
            faults.push_back(Fault::own(issuer.empty() ? "NFe de entrada (tpNF 0) sem emitente, não da empresa"
                                                       : "NFe de entrada (tpNF 0) do " + issuer + ", não da empresa"));
        }
        if (d.issued_to_company() && !same_cnpj(company, d.recipient_cnpj)) {
            const std::string recipient = party_id(d.recipient_cnpj, d.recipient_cpf);
            faults.push_back(Fault::own(recipient.empty() ? "NFe sem destinatário, não destinada à empresa"
                                                          : "NFe destinada ao " + recipient + ", não à empresa"));
        }
    } else if (!same_cnpj(company, d.recipient_cnpj) && !same_cnpj(company, d.issuer_cnpj)) {
        faults.push_back(Fault::of(kCteNotCompany));
    }
}

}  // namespace erp::mtl
