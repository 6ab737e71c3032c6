// The issued-invoice scan of block C (block_c.hpp): one statement returns
// every booked issued-invoice line of the period with its header, customer
// and registries; the rows are handed to the document writer one invoice
// at a time.
#include <cstring>
#include <string>

#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_e_handover.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/sql.hpp"

namespace erp::txb::efd {

namespace {

constexpr int kMsgReadFailed = 1599;

constexpr ColumnSpec amount(std::string_view n) { return amount_column(n); }
constexpr ColumnSpec rate(std::string_view n) { return rate_column(n); }
constexpr ColumnSpec digits(std::string_view n, std::size_t w) { return digits_column(n, w); }

constexpr ColumnSpec kColumns[kIssuedColumns] = {
    {"ANFCD_TIPO_NOTA", 1}, digits("ANFCD_NUM_NOTA", 10), digits("ANFCD_CLIENTE", 5),
    digits("ANFCD_DATA_EMISSAO", 8), {"ANFCD_TIPO_EMPR", 1}, {"ANFCD_TIPO_OPER", 3}, {"ANFCD_TIPO_NF", 3},
    {"ANFCD_SERIE_NF", 3}, {"ANFCD_SUB_SERIE", 3}, {"ANFCD_SUFRAMA", 15}, {"ANFCD_UF", 2},
    {"ANFCD_INSC_FAZENDA", 15}, digits("ANFCD_DATA_ENT_SAI", 8), {"ANFCD_FRETE", 2}, {"ANFCD_COND_PGTO", 2},
    {"ANFCD_TIPO_TRANSP", 1}, digits("ANFCD_TRANSP", 5), digits("ANFCD_REDESPACHO", 5), {"ANFCD_END_ENTR", 2},
    {"ANFCD_END_COBR", 2}, rate("ANFCD_PERC_SUF"), amount("ANFCD_TOT_NOTA"), {"ANFCD_FLAG_NOTA", 1},
    digits("ANFCD_CONTROLE", 10), {"ANFCD_SELO", 12}, {"ANFCD_CHAVE_NFE", 44}, {"ANFCD_STS_NFE", 1},
    amount("ANFCD_VALOR_SUF"), amount("ANFCD_VALOR_IRRF"), amount("ANFCD_VALOR_PISRF"),
    amount("ANFCD_VALOR_COFRF"), amount("ANFCD_VALOR_ISSRF"), {"ATINF_MODELO", 2}, {"ATINF_FINALIDADE", 1},
    {"COD_SERIE_SINTEGRA", 3}, {"ACPAG_TIPO_PGTO", 1}, {"IND_COND_ENTREGA", 1}, digits("MODA_COND_ENTREGA", 1),
    {"AEMPR_RAZAO_SOCIAL", 55}, digits("COD_PAIS_IBGE", 5), {"AEMPR_CGC_CPF", 1}, digits("AEMPR_CGC", 15),
    digits("AEMPR_CPF", 11), {"AEMPR_INSC_EST", 15}, digits("COD_MUNIC_IBGE", 7), {"AEMPR_RUA_AV", 40},
    {"AEMPR_NRO", 6, Form::number, 5, 0}, {"AEMPR_COMPL", 10}, {"AEMPR_BAIRRO_DIST", 30},
    digits("ANFLN_LINHA_NOTA", 2), {"ANFLN_PRODUTO", 16}, {"ANFLN_UNID_MEDIDA", 4}, {"ANFLN_COD_FISCAL", 4},
    {"ANFLN_COD_ORIG", 1}, {"ANFLN_COD_TRIB", 2}, rate("ANFLN_PERC_IPI"), rate("ANFLN_PERC_ICMS"),
    rate("ANFLN_PERC_FCP"), rate("ANFLN_PERC_DIF"), rate("ANFLN_PERC_ISS"), rate("ANFLN_PERC_SUBST"),
    rate("ANFLN_PERC_PIS"), rate("ANFLN_PERC_COFINS"), {"ANFLN_RED_BCICMS", 7, Form::number, 3, 2},
    {"ANFLN_USA_ROMANEI", 1}, {"ANFLN_QTD_IMP", 13, Form::number, 8, 3}, {"ANFLN_QTD_ENTR", 13, Form::number, 8, 3},
    amount("ANFLN_VALOR_ENTR"), {"ANFLN_TIPO_LINHA", 1}, amount("ANFLN_BASE_IPI"), amount("ANFLN_BASE_ICMS"),
    amount("ANFLN_BASE_DIF"), amount("ANFLN_BASE_ISS"), amount("ANFLN_BASE_SUBST"), amount("ANFLN_BASE_PIS"),
    amount("ANFLN_BASE_COFINS"), amount("ANFLN_VALOR_IPI"), amount("ANFLN_VALOR_ICMS"), amount("ANFLN_VALOR_DIF"),
    amount("ANFLN_VALOR_ISS"), amount("ANFLN_VALOR_DSC"), amount("ANFLN_VALOR_FRETE"), amount("ANFLN_VALOR_SEGURO"),
    amount("ANFLN_VALOR_DSPFIN"), amount("ANFLN_VALOR_SUBST"), amount("ANFLN_VALOR_PIS"),
    amount("ANFLN_VALOR_COFINS"), amount("ANFLN_VALOR_LINHA"), {"ACOFI_DESC_RED", 55}, {"ACOFI_NAT_OPER_RED", 8},
    {"ACOFI_GRUPO_RED", 4}, {"ACOFI_COD_AJ_DIF", 10}, {"ACOFI_ESTOQUE", 1}, {"ACOFI_DEVOLUCAO", 1},
    {"ACOFI_DIFERENCIAL", 1}, {"ACOFI_INTEGRA_ICMS", 1}, {"ACOFI_RECU_IPI", 1}, {"ACOFI_CREDITO_IPI", 1},
    {"ACOFI_RECU_ICMS", 1}, rate("AVITM_PERC_ICMS"), {"AITCD_DESCRICAO", 55}, {"AITCD_UNID_MEDIDA", 4},
    {"ADCIT_CLASS_FISCAL", 15}, digits("ADCIT_TIPO_ITEM", 2), {"AVITM_CNT_RECEITA", 11}, {"ANFLN_NBMSH", 15},
    {"ACLFI_COM_FCP", 1}, digits("ACLFI_CEST", 7), {"ACLFI_EX_IPI", 3}, digits("ACLFI_COD_GEN", 2),
    digits("ACLFI_COD_LST", 4), {"ANFLN_CST_PIS", 2}, {"ANFLN_CST_COFINS", 2}, {"ANFLN_CST_IPI", 2},
    {"ANFLN_IND_APUR", 1}, digits("ANFLN_CSOSN", 3), {"AUNIM_DESCRICAO", 80}, {"AUNIM_COD_FISCAL", 6},
    rate("ATINF_PERC_REDUTOR"),
};

constexpr std::string_view kSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_TIPO_OPER,"
    "ANFCD_TIPO_NF,ANFCD_SERIE_NF,ANFCD_SUB_SERIE,ANFCD_SUFRAMA,ANFCD_UF,ANFCD_INSC_FAZENDA,ANFCD_DATA_ENT_SAI,"
    "ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_TIPO_TRANSP,ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_END_ENTR,ANFCD_END_COBR,"
    "ANFCD_PERC_SUF,ANFCD_TOT_NOTA,ANFCD_FLAG_NOTA,ANFCD_CONTROLE,ANFCD_SELO,ANFCD_CHAVE_NFE,ANFCD_STS_NFE,"
    "ANFCD_VALOR_SUF,ANFCD_VALOR_IRRF,ANFCD_VALOR_PISRF,ANFCD_VALOR_COFRF,ANFCD_VALOR_ISSRF,ATINF_MODELO,"
    "ATINF_FINALIDADE,COD_SERIE_SINTEGRA,ACPAG_TIPO_PGTO,IND_COND_ENTREGA,MODA_COND_ENTREGA,AEMPR_RAZAO_SOCIAL,"
    "COD_PAIS_IBGE,AEMPR_CGC_CPF,AEMPR_CGC,AEMPR_CPF,AEMPR_INSC_EST,COD_MUNIC_IBGE,AEMPR_RUA_AV,AEMPR_NRO,"
    "AEMPR_COMPL,AEMPR_BAIRRO_DIST,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,"
    "ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_FCP,ANFLN_PERC_DIF,ANFLN_PERC_ISS,"
    "ANFLN_PERC_SUBST,ANFLN_PERC_PIS,ANFLN_PERC_COFINS,ANFLN_RED_BCICMS,ANFLN_USA_ROMANEI,ANFLN_QTD_IMP,"
    "ANFLN_QTD_ENTR,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BASE_DIF,"
    "ANFLN_BASE_ISS,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_COFINS,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,"
    "ANFLN_VALOR_DIF,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_DSPFIN,"
    "ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_COFINS,ANFLN_VALOR_LINHA,ACOFI_DESC_RED,ACOFI_NAT_OPER_RED,"
    "ACOFI_GRUPO_RED,ACOFI_COD_AJ_DIF,ACOFI_ESTOQUE,ACOFI_DEVOLUCAO,ACOFI_DIFERENCIAL,ACOFI_INTEGRA_ICMS,"
    "ACOFI_RECU_IPI,ACOFI_CREDITO_IPI,ACOFI_RECU_ICMS,AVITM_PERC_ICMS,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,"
    "ADCIT_CLASS_FISCAL,ADCIT_TIPO_ITEM,AVITM_CNT_RECEITA,ANFLN_NBMSH,ACLFI_COM_FCP,ACLFI_CEST,ACLFI_EX_IPI,"
    "ACLFI_COD_GEN,ACLFI_COD_LST,ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_CST_IPI,ANFLN_IND_APUR,ANFLN_CSOSN,"
    "AUNIM_DESCRICAO,AUNIM_COD_FISCAL,ATINF_PERC_REDUTOR";
static_assert(db::select_list_matches_columns(kSelect, kColumns),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM VNDANFCD,GRLATINF,GRLASERI,GRLACPAG,GRLACETR,SUPAEMPR,GRLAPAIS,GRLAMUNI,VNDANFLN,GRLACOFI,VNDAVITM,"
    "ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kJoins =
    "ANFCD_FLAG_RSCD <> ' ' AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
    "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND ACPAG_EMPRESA = ANFCD_EMPRESA AND "
    "ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND COND_ENTR_VENDA = ANFCD_FRETE AND "
    "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND PAIS = AEMPR_PAIS AND "
    "UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE AND ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND "
    "ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL AND "
    "ACOFI_LIVROS = 'S' AND AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO AND ADCIT_EMPRESA = ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE AND "
    "ADCIT_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = AVITM_COD_ITEM AND ACLFI_EMPRESA = ADCIT_EMPRESA AND "
    "ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL AND "
    "AUNIM_CODIGO = AITCD_UNID_MEDIDA ORDER BY ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";

// The statement with the company, unit and period through the builder.
db::SqlBuilder statement(std::string_view company, std::string_view unit, const EfdParameterRecord* params) {
    db::SqlBuilder sql;
    sql << db::Literal(kSelect) << db::Literal(kFrom);
    Text<2> c(company);
    Text<8> u(unit);
    sql.text(c) << " AND ANFCD_UNIDADE = ";
    sql.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    if (params) period_condition(sql, "ANFCD_DATA_EMISSAO", *params);
    sql << db::Literal(kJoins);
    return sql;
}

}  // namespace

// ---------------------------------------------------------------- the row

IssuedInvoiceRow::IssuedInvoiceRow() : BoundRow(kColumns) {}

// ---------------------------------------------------------------- the scan

class IssuedScan : public DocumentScan {
public:
    IssuedScan(EfdRun& run, const db::SqlBuilder& sql) : scan_(run, sql, row_) {}
    bool ended() const override { return scan_.ended(); }
    void next() override { scan_.next(); }
    IssuedInvoiceRow& row() { return row_; }
    bool failed() const { return scan_.failed(); }
    bool refused() const { return scan_.refused(); }
    void close() { scan_.close(); }

private:
    IssuedInvoiceRow row_;
    BoundScan scan_;
};

std::string issued_invoice_statement(std::string_view company, std::string_view unit, std::string_view period) {
    // The text as the statement golden shows it: the builder's values with
    // the period piece of the run in its place.
    db::SqlBuilder head;
    head << db::Literal(kSelect) << db::Literal(kFrom);
    Text<2> c(company);
    Text<8> u(unit);
    head.text(c) << " AND ANFCD_UNIDADE = ";
    head.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    return head.str() + std::string(period) + std::string(kJoins);
}

namespace {

// The models block C reports.
bool reported_model(std::string_view m) { return m == "01" || m == "1B" || m == "04" || m == "55" || m == "65"; }

}  // namespace

void scan_issued_invoices(EfdRun& run, BlockEHandover& handover) {
    const db::SqlBuilder sql = statement(run.batch().company().str(), run.batch().unit().str(), &run.params());
    IssuedScan scan(run, sql);
    if (scan.refused()) {
        scan.close();
        throw RunFailure{kMsgReadFailed, "SCAN-ISSUED-INVOICES"};
    }
    scan.next();
    // From layout "017" the situations 04 (denied) and 05 (voided number)
    // are no longer reported: such an NF-e is left out.
    const bool skip_denied = run.version_from("017");
    std::size_t documents = 0;
    IssuedReaderAnswers answers;
    while (!scan.ended()) {
        const IssuedInvoiceRow& row = scan.row();
        const std::string_view status = row.text(NF_STS_NFE);
        if (!reported_model(row.text(TI_MODELO).substr(0, 2)) || (skip_denied && (status == "D" || status == "I"))) {
            scan.next();
            continue;
        }
        prepare_issued_c100(run, handover, scan, scan.row(), answers);
        if (++documents % 500 == 0) run.batch().progress(documents, 0, "C100");
    }
    run.batch().progress(documents, 0, "C100 NF");
    const bool failed = scan.failed();
    scan.close();
    if (failed) throw RunFailure{kMsgReadFailed, "SCAN-ISSUED-INVOICES"};
}

void write_c990(EfdRun& run) { run.close(Block::C); }

}  // namespace erp::txb::efd
