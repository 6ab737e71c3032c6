// The INSERT statements of the receiving interface rows (interface_rows.hpp),
// built as column lists with typed values by the table-writer frame.
#include "pgms/MTL/interface_rows.hpp"

#include <string>

#include "pgms/common/writer.hpp"

namespace erp::mtl {

namespace {

using pgms::Column;

// A value at exactly `width` characters: cut, or padded with blanks.
std::string fit(std::string_view v, std::size_t width) {
    std::string s(v.substr(0, width));
    s.resize(width, ' ');
    return s;
}

// The key columns and the run values, each at its width.
struct KeyTexts {
    explicit KeyTexts(const RowKey& k)
        : company(fit(k.company, 2)), unit(fit(k.unit, 8)), date(fit(k.date, 8)), time(fit(k.time, 10)),
          user(fit(k.user, 15)) {}
    std::string company, unit, date, time, user;
};

template <class F>
pgms::Value text(const F& field) {
    return pgms::text(field.view());
}
pgms::Value text(std::string_view v) { return pgms::text(v); }
pgms::Value text(const std::string& v) { return pgms::text(std::string_view(v)); }
template <int I, int D>
pgms::Value number(const Num<I, D>& n) {
    return pgms::decimal(n.view(), D);
}
template <std::size_t N>
pgms::Value long_text(const LongText<N>& t) {
    return pgms::text(t.text());
}

constexpr std::string_view kStatus = "  ";

}  // namespace

void header_statement(db::SqlBuilder& sql, const RowKey& key, const HeaderRow& r, std::string_view attachment,
                      const StatementWidths& widths) {
    const KeyTexts k(key);
    const std::string ie = fit(r.ie.view(), widths.ie), iest = fit(r.iest.view(), widths.ie);
    // The path the receiving screen moves the file by: never stored cut.
    if (attachment.size() > kAttachmentWidth)
        throw db::SqlValueError("WRENF_ANEXO com mais de " + std::to_string(kAttachmentWidth) + " caracteres");
    const std::string anexo = fit(attachment, kAttachmentWidth);
    const Column cols[] = {
        {"WRENF_EMPRESA", text(k.company)},
        {"WRENF_UNIDADE", text(k.unit)},
        {"WRENF_DATA", text(k.date)},
        {"WRENF_HORA", text(k.time)},
        {"WRENF_TIPO_EMPRESA", text(r.tipo_empresa)},
        {"WRENF_COD_EMPRESA", text(r.cod_empresa)},
        {"WRENF_TIPO_CGC_CPF", text(r.tipo_cgc_cpf)},
        {"WRENF_CGC_EMPRESA", text(r.cgc_empresa)},
        {"WRENF_CPF_EMPRESA", text(r.cpf_empresa)},
        {"WRENF_UF", text(r.uf)},
        {"WRENF_IE", text(ie)},
        {"WRENF_IEST", text(iest)},
        {"WRENF_IM", text(r.im)},
        {"WRENF_CNAE", text(r.cnae)},
        {"WRENF_CRT", text(r.crt)},
        {"WRENF_MOD", text(r.mod)},
        {"WRENF_TIPO_NF", text(r.tipo_nf)},
        {"WRENF_SERIE_NF", text(r.serie_nf)},
        {"WRENF_NUMERO_NF", text(r.numero_nf)},
        {"WRENF_DATA_EMISSAO", text(r.data_emissao)},
        {"WRENF_DATA_CHEGADA", text(r.data_chegada)},
        {"WRENF_HORA_CHEGADA", text(r.hora_chegada)},
        {"WRENF_NTOP", text(r.ntop)},
        {"WRENF_COND_ENTREGA", text(r.cond_entrega)},
        {"WRENF_CHAVE_NFE", text(r.chave_nfe)},
        {"WRENF_NPROT", text(r.nprot)},
        {"WRENF_BASE_IRRF", number(r.base_irrf)},
        {"WRENF_BASE_INSS", number(r.base_inss)},
        {"WRENF_BASE_CSLL", number(r.base_csll)},
        {"WRENF_BASE_ISSRF", number(r.base_issrf)},
        {"WRENF_BASE_PISRF", number(r.base_pisrf)},
        {"WRENF_BASE_COFRF", number(r.base_cofrf)},
        {"WRENF_VALOR_IRRF", number(r.valor_irrf)},
        {"WRENF_VALOR_INSS", number(r.valor_inss)},
        {"WRENF_VALOR_CSLL", number(r.valor_csll)},
        {"WRENF_VALOR_ISSRF", number(r.valor_issrf)},
        {"WRENF_VALOR_PISRF", number(r.valor_pisrf)},
        {"WRENF_VALOR_COFRF", number(r.valor_cofrf)},
        {"WRENF_VALOR_DESP1", number(r.valor_desp1)},
        {"WRENF_VALOR_DESP2", number(r.valor_desp2)},
        {"WRENF_VALOR_DESP3", number(r.valor_desp3)},
        {"WRENF_VALOR_FRETE", number(r.valor_frete)},
        {"WRENF_VALOR_SEGURO", number(r.valor_seguro)},
        {"WRENF_VALOR_NOTA", number(r.valor_nota)},
        {"WRENF_VALOR_ITEM", number(r.valor_item)},
        {"WRENF_PERC_IRRF", number(r.perc_irrf)},
        {"WRENF_PERC_INSS", number(r.perc_inss)},
        {"WRENF_PERC_CSLL", number(r.perc_csll)},
        {"WRENF_PERC_ISSRF", number(r.perc_issrf)},
        {"WRENF_PERC_PISRF", number(r.perc_pisrf)},
        {"WRENF_PERC_COFRF", number(r.perc_cofrf)},
        {"WRENF_TPNF", text(r.tpnf)},
        {"WRENF_IDDEST", text(r.iddest)},
        {"WRENF_FINNFE", text(r.finnfe)},
        {"WRENF_INDFINAL", text(r.indfinal)},
        {"WRENF_MODFRETE", text(r.modfrete)},
        {"WRENF_CGC_FRETE", text(r.cgc_frete)},
        {"WRENF_CPF_FRETE", text(r.cpf_frete)},
        {"WRENF_UF_FRETE", text(r.uf_frete)},
        {"WRENF_INFADFISCO", long_text(r.infadfisco)},
        {"WRENF_INFCPL", long_text(r.infcpl)},
        {"WRENF_ANEXO", text(anexo)},
        {"WRENF_MATRICULA", text(k.user)},
        {"WRENF_STATUS", text(kStatus)},
    };
    static_assert(std::size(cols) == 64);
    pgms::insert_text(sql, "UTLWRENF", cols, ",");
}

void line_statement(db::SqlBuilder& sql, const RowKey& key, const LineRow& r, const StatementWidths& widths) {
    const KeyTexts k(key);
    const std::string ucom = fit(r.ucom.view(), widths.ucom);
    const Column cols[] = {
        {"WRELN_EMPRESA", text(k.company)},
        {"WRELN_UNIDADE", text(k.unit)},
        {"WRELN_DATA", text(k.date)},
        {"WRELN_HORA", text(k.time)},
        {"WRELN_LINHA", text(r.linha)},
        {"WRELN_TIPO_ITEM", text(r.tipo_item)},
        {"WRELN_TIPO_OC", text(r.tipo_oc)},
        {"WRELN_NUMERO_OCS", text(r.numero_ocs)},
        {"WRELN_LINHA_OC", text(r.linha_oc)},
        {"WRELN_PARCELA_OC", text(r.parcela_oc)},
        {"WRELN_CODIGO_ITEM", text(r.codigo_item)},
        {"WRELN_ITEM_COTADO", text(r.item_cotado)},
        {"WRELN_DATA_COTA", text(r.data_cota)},
        {"WRELN_uCom", text(ucom)},
        {"WRELN_QTD_RECEBIDA", number(r.qtd_recebida)},
        {"WRELN_QTD_BRUTA", number(r.qtd_bruta)},
        {"WRELN_VALOR_UNIT", number(r.valor_unit)},
        {"WRELN_VALOR_ITEM", number(r.valor_item)},
        {"WRELN_indTot", text(r.indtot)},
        {"WRELN_BASE_FCP", number(r.base_fcp)},
        {"WRELN_BASE_FCPST", number(r.base_fcpst)},
        {"WRELN_BASE_PIS", number(r.base_pis)},
        {"WRELN_BASE_COFINS", number(r.base_cofins)},
        {"WRELN_BASE_ISS", number(r.base_iss)},
        {"WRELN_BASE_IPI", number(r.base_ipi)},
        {"WRELN_BASE_ICMS", number(r.base_icms)},
        {"WRELN_BASE_DESC", number(r.base_desc)},
        {"WRELN_BASE_SUBT", number(r.base_subt)},
        {"WRELN_VALOR_FCP", number(r.valor_fcp)},
        {"WRELN_VALOR_FCPST", number(r.valor_fcpst)},
        {"WRELN_VALOR_PIS", number(r.valor_pis)},
        {"WRELN_VALOR_COFINS", number(r.valor_cofins)},
        {"WRELN_VALOR_ISS", number(r.valor_iss)},
        {"WRELN_VALOR_ICMS", number(r.valor_icms)},
        {"WRELN_VALOR_IPI", number(r.valor_ipi)},
        {"WRELN_VALOR_SUBT", number(r.valor_subt)},
        {"WRELN_VALOR_DESC", number(r.valor_desc)},
        {"WRELN_PERC_FCP", number(r.perc_fcp)},
        {"WRELN_PERC_FCPST", number(r.perc_fcpst)},
        {"WRELN_PERC_PIS", number(r.perc_pis)},
        {"WRELN_PERC_COFINS", number(r.perc_cofins)},
        {"WRELN_PERC_ISS", number(r.perc_iss)},
        {"WRELN_PERC_IPI", number(r.perc_ipi)},
        {"WRELN_PERC_ICMS", number(r.perc_icms)},
        {"WRELN_PERC_DESC", number(r.perc_desc)},
        {"WRELN_PERC_SUBT", number(r.perc_subt)},
        {"WRELN_CFOP", text(r.cfop)},
        {"WRELN_COD_ORIGEM", text(r.cod_origem)},
        {"WRELN_COD_TRIB", text(r.cod_trib)},
        {"WRELN_CSOSN", text(r.csosn)},
        {"WRELN_NBMSH", text(r.nbmsh)},
        {"WRELN_CEST", text(r.cest)},
        {"WRELN_EXTIPI", text(r.extipi)},
        {"WRELN_CST_IPI", text(r.cst_ipi)},
        {"WRELN_CST_PIS", text(r.cst_pis)},
        {"WRELN_CST_COF", text(r.cst_cof)},
        {"WRELN_XPED", text(r.xped)},
        {"WRELN_NITEMPED", text(r.nitemped)},
        {"WRELN_INFADPROD", long_text(r.infadprod)},
        {"WRELN_MATRICULA", text(k.user)},
        {"WRELN_STATUS", text(kStatus)},
        {"WRELN_VALOR_FRETE", number(r.valor_frete)},
        {"WRELN_VALOR_SEGURO", number(r.valor_seguro)},
        {"WRELN_VALOR_OUTRO", number(r.valor_outro)},
    };
    static_assert(std::size(cols) == 64);
    pgms::insert_text(sql, "UTLWRELN", cols, ",");
}

void lot_statement(db::SqlBuilder& sql, const RowKey& key, const LotRow& r) {
    const KeyTexts k(key);
    const Column cols[] = {
        {"WRELT_EMPRESA", text(k.company)},
        {"WRELT_UNIDADE", text(k.unit)},
        {"WRELT_DATA", text(k.date)},
        {"WRELT_HORA", text(k.time)},
        {"WRELT_LINHA", text(r.linha)},
        {"WRELT_LOTE_ITEM", text(r.lote_item)},
        {"WRELT_DATA_FAB", text(r.data_fab)},
        {"WRELT_DATA_VAL", text(r.data_val)},
        {"WRELT_QTD_RECEBIDA", number(r.qtd_recebida)},
        {"WRELT_MATRICULA", text(k.user)},
        {"WRELT_STATUS", text(kStatus)},
    };
    pgms::insert_text(sql, "UTLWRELT", cols, ",");
}

void installment_statement(db::SqlBuilder& sql, const RowKey& key, std::size_t number_, const InstallmentRow& r) {
    const KeyTexts k(key);
    Num<3> linha;
    linha.set(Decimal(static_cast<std::int64_t>(number_ % 1000)));
    const Column cols[] = {
        {"WREDP_EMPRESA", text(k.company)},
        {"WREDP_UNIDADE", text(k.unit)},
        {"WREDP_DATA", text(k.date)},
        {"WREDP_HORA", text(k.time)},
        {"WREDP_LINHA", text(linha)},
        {"WREDP_DATA_DUP", text(r.data_dup)},
        {"WREDP_DOC_DUP", text(r.doc_dup)},
        {"WREDP_VALOR_DUP", number(r.valor_dup)},
        {"WREDP_MATRICULA", text(k.user)},
        {"WREDP_STATUS", text(kStatus)},
        {"WREDP_NUM_DUP", pgms::text(r.num_dup.trimmed())},
        {"WREDP_NUM_FAT", pgms::text(r.num_fat.trimmed())},
    };
    pgms::insert_text(sql, "UTLWREDP", cols, ",");
}

void reference_statement(db::SqlBuilder& sql, const RowKey& key, const ReferenceRow& r) {
    const KeyTexts k(key);
    const Column cols[] = {
        {"WRERF_EMPRESA", text(k.company)},
        {"WRERF_UNIDADE", text(k.unit)},
        {"WRERF_DATA", text(k.date)},
        {"WRERF_HORA", text(k.time)},
        {"WRERF_REFNFE", text(r.refnfe)},
        {"WRERF_MATRICULA", text(k.user)},
        {"WRERF_STATUS", text(kStatus)},
    };
    pgms::insert_text(sql, "UTLWRERF", cols, ",");
}

}  // namespace erp::mtl
