// The issued-invoice scan of block C (block_c.hpp): one statement returns
// every booked issued-invoice line of the period with its header, customer
// and registries; the rows are handed to the document writer one invoice
// at a time.
#include <cstring>
#include <set>
#include <span>
#include <string>

#include "messages/read_failed.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_e_handover.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"

namespace erp::txb::efd {

namespace {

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
    {"COD_SERIE_SINTEGRA", 3}, {kPaymentIndicatorColumn, 1}, {"IND_COND_ENTREGA", 1}, digits("MODA_COND_ENTREGA", 1),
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
    "ATINF_FINALIDADE,COD_SERIE_SINTEGRA," ERP_PAYMENT_INDICATOR ",IND_COND_ENTREGA,MODA_COND_ENTREGA,AEMPR_RAZAO_SOCIAL,"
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
    "AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO AND ADCIT_EMPRESA = ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE AND "
    "ADCIT_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = AVITM_COD_ITEM AND ACLFI_EMPRESA = ADCIT_EMPRESA AND "
    "ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL AND "
    "AUNIM_CODIGO = AITCD_UNID_MEDIDA AND ";
// A booked invoice is declared whole (booked_invoice.hpp).
constexpr std::string_view kIssuedBookedInvoice = kInvoiceHasBookedLine;
constexpr std::string_view kIssuedOrder = " ORDER BY ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";

// The statement with the company, unit and period through the builder.
db::SqlBuilder statement(std::string_view company, std::string_view unit, const EfdParameterRecord* params) {
    db::SqlBuilder sql;
    sql << db::Literal(kSelect) << db::Literal(kFrom);
    Text<2> c(company);
    Text<8> u(unit);
    sql.text(c) << " AND ANFCD_UNIDADE = ";
    sql.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    if (params) period_condition(sql, "ANFCD_DATA_EMISSAO", *params);
    sql << db::Literal(kJoins) << db::Literal(kIssuedBookedInvoice) << db::Literal(kIssuedOrder);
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
    return head.str() + std::string(period) + std::string(kJoins) + std::string(kIssuedBookedInvoice) + std::string(kIssuedOrder);
}

namespace {

// The booked invoices of the period with every register the scan joins
// taken by outer joins: a key column read blank is a register row missing;
// and those whose stored total is not the sum of their lines.
// The scan above would leave such an invoice out, or declare it without
// the lines the row lacks; the file declares none of them and the run
// names each with its first missing row, or its customer's street, which
// the participant's 0150 must state (END). The item rows of a line are
// looked at only in an invoice the scan declares (one with a line whose
// fiscal code is marked for the books).
constexpr std::string_view kOmissionSelect =
    "SELECT ANFCD_NUM_NOTA,ATINF_MODELO,ANFCD_STS_NFE,ANFCD_TIPO_OPER,ATINF_TIPO_NOTA,ANFCD_SERIE_NF,"
    "SERIE_NOTA_FISCAL,ANFCD_COND_PGTO,ACPAG_PRAZO_PAG,ANFCD_FRETE,COND_ENTR_VENDA,ANFCD_CLIENTE,AEMPR_CODIGO,"
    "AEMPR_PAIS,PAIS,AEMPR_CIDADE,MUNICIPIO,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_COD_FISCAL,ACOFI_CODIGO,"
    "AVITM_COD_ITEM,ADCIT_COD_ITEM,AITCD_COD_ITEM,ADCIT_CLASS_FISCAL,ACLFI_CLASS_FISCAL,AITCD_UNID_MEDIDA,"
    "AUNIM_CODIGO,CASE WHEN COALESCE(TRIM(AEMPR_RUA_AV),'') = '' THEN ' ' ELSE 'S' END";
constexpr std::string_view kOmissionFrom =
    " FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
    "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER LEFT OUTER JOIN GRLASERI ON SERIE_NOTA_FISCAL = ANFCD_SERIE_NF "
    "LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND "
    "ACPAG_PRAZO_PAG = ANFCD_COND_PGTO LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE "
    "LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE "
    "LEFT OUTER JOIN GRLAPAIS ON PAIS = AEMPR_PAIS "
    "LEFT OUTER JOIN GRLAMUNI ON UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE "
    "LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND "
    "ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA "
    "LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACOFI_CODIGO = ANFLN_COD_FISCAL "
    "LEFT OUTER JOIN VNDAVITM ON AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO "
    "LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE AND "
    "ADCIT_COD_ITEM = ANFLN_PRODUTO LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO "
    "LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
    "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA "
    "WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kOmissionWhere = "ANFCD_FLAG_RSCD <> ' ' AND (";
constexpr std::string_view kOmissionWhereRegisters =
    " OR ATINF_TIPO_NOTA IS NULL OR SERIE_NOTA_FISCAL IS NULL OR ACPAG_PRAZO_PAG IS NULL "
    "OR COND_ENTR_VENDA IS NULL OR AEMPR_CODIGO IS NULL OR COALESCE(TRIM(AEMPR_RUA_AV),'') = '' OR PAIS IS NULL "
    "OR MUNICIPIO IS NULL OR "
    "ANFLN_NUM_NOTA IS NULL OR ACOFI_CODIGO IS NULL OR ((AVITM_COD_ITEM IS NULL OR "
    "ADCIT_COD_ITEM IS NULL OR AITCD_COD_ITEM IS NULL OR ACLFI_CLASS_FISCAL IS NULL OR AUNIM_CODIGO IS NULL) AND ";
constexpr std::string_view kIssuedOmissionOrder = ")) ORDER BY ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";
constexpr std::size_t kOmissionWidths[] = {10, 2, 1, 3, 3, 3, 3, 2, 2, 2, 2, 5, 5, 2,
                                           2,  30, 30, 2, 16, 4, 4, 16, 16, 16, 15, 15, 4, 4, 1, 1};
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {29, kInvoiceTotalDiffersWords},
    {4, "TIPO DE NF {} NAO CADASTRADO (GRLATINF)", {3}},
    {6, "SERIE {} NAO CADASTRADA (GRLASERI)", {5}},
    {8, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {7}},
    {10, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {9}},
    {12, "CLIENTE {} NAO CADASTRADO (SUPAEMPR)", {11}},
    {28, "CLIENTE {} SEM ENDERECO (SUPAEMPR)", {11}},
    {14, "PAIS {} DO CLIENTE NAO CADASTRADO (GRLAPAIS)", {13}},
    {16, "MUNICIPIO {} DO CLIENTE NAO CADASTRADO (GRLAMUNI)", {15}},
    {17, "NF SEM LINHAS (VNDANFLN)"},
    {20, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {17, 19}},
    {21, "LINHA {} ITEM {} SEM DADOS COMERCIAIS (VNDAVITM)", {17, 18}},
    {22, "LINHA {} ITEM {} SEM DADOS DE CUSTO (CSTADCIT)", {17, 18}},
    {23, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {17, 18}},
    {25, "LINHA {} ITEM {} SEM CLASSIFICACAO FISCAL (GRLACLFI)", {17, 18}},
    {27, "LINHA {} UNIDADE {} NAO CADASTRADA (GRLAUNIM)", {17, 26}},
};

// The invoices of the period a missing register row would leave out of the
// file or declare in part.
std::set<std::string> issued_invoices_left_out(EfdRun& run, bool skip_denied) {
    db::SqlBuilder sql;
    sql << db::Literal(kOmissionSelect) << "," << db::Literal(kInvoiceTotalAgreesColumn) << db::Literal(kOmissionFrom);
    Text<2> c(run.batch().company().str());
    Text<8> u(run.batch().unit().str());
    sql.text(c) << " AND ANFCD_UNIDADE = ";
    sql.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    period_condition(sql, "ANFCD_DATA_EMISSAO", run.params());
    sql << db::Literal(kOmissionWhere) << db::Literal(kInvoiceTotalDiffers) << db::Literal(kOmissionWhereRegisters)
        << db::Literal(kIssuedBookedInvoice) << db::Literal(kIssuedOmissionOrder);
    // Only an invoice the file would declare: a model block C reports (or
    // one whose type is unknown), not denied or voided from layout 017.
    const auto declared = [skip_denied](std::span<const std::string_view> col) {
        if (col[1] != "  " && !c100_model(col[1])) return false;
        return !(skip_denied && pgms::nfe_denied_or_voided(col[2]));
    };
    return documents_left_out(run, sql, kOmissionWidths, kOmissionRegisters, declared, "NF S",
                              "SCAN-ISSUED-INVOICES REGISTROS");
}

// The lines of the period's booked invoices with their tax situations: an
// invoice with a line whose situation the file cannot state (an origin, an
// ICMS situation, an IPI, PIS or COFINS situation not in its table:
// booked_invoice.hpp), or with an amount stored below zero
// (negative_amounts.hpp), is not declared, and named with the line. A
// cancelled, denied or voided document keeps only its C100 and states no
// situation.
constexpr std::string_view kSituationSelect =
    "SELECT ANFCD_NUM_NOTA,ATINF_MODELO,ANFCD_STS_NFE,ANFCD_FLAG_NOTA,ANFLN_LINHA_NOTA,ANFLN_COD_ORIG,"
    "ANFLN_COD_TRIB,ANFLN_CST_IPI,ANFLN_CST_PIS,ANFLN_CST_COFINS,"
    "CASE WHEN ANFLN_VALOR_IPI IS NOT NULL AND ANFLN_VALOR_IPI <> 0 THEN 'S' ELSE 'N' END,";
// ... then the name of the line's first amount stored below zero (blank for
// none), and the tables.
constexpr std::string_view kSituationFrom =
    " FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON "
    "ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER "
    "INNER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND "
    "ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kSituationOrder = " ORDER BY ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";
constexpr std::size_t kSituationWidths[] = {10, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, pgms::kLineNegativeNameWidth};

// The numbers of the invoices with a line for the books, read once for the
// searches below: the same test made per line in their reads is slow on a
// large month.
std::set<std::string> invoices_with_booked_line(EfdRun& run) {
    const Text<2> c(run.batch().company().str());
    const Text<8> u(run.batch().unit().str());
    db::SqlBuilder sql;
    sql << db::Literal("SELECT DISTINCT BL.ANFLN_NUM_NOTA FROM VNDANFLN BL,GRLACOFI BC WHERE BL.ANFLN_EMPRESA = ");
    sql.text(c) << " AND BL.ANFLN_UNIDADE = ";
    sql.text(u) << db::Literal(" AND BL.ANFLN_TIPO_NOTA = 'S' AND BC.ACOFI_EMPRESA = BL.ANFLN_EMPRESA AND "
                               "BC.ACOFI_UNIDADE = BL.ANFLN_UNIDADE AND BC.ACOFI_CODIGO = BL.ANFLN_COD_FISCAL AND "
                               "BC.ACOFI_LIVROS = 'S'");
    std::set<std::string> numbers;
    std::string buffer(10, ' ');
    db::Query query(run.context());
    query.exec(sql);
    query.bind({buffer.data(), buffer.size()});
    while (query.fetch()) numbers.insert(buffer);
    const bool failed = query.failed();
    query.close();
    if (failed) throw RunFailure{messages::kReadFailed, "SCAN-ISSUED-INVOICES SITUACOES"};
    return numbers;
}

void name_unstated_situations(EfdRun& run, bool skip_denied, const std::set<std::string>& booked,
                              std::set<std::string>& left_out) {
    db::SqlBuilder sql;
    sql << db::Literal(kSituationSelect) << db::Literal(pgms::kLineNegativeNameColumn) << db::Literal(kSituationFrom);
    Text<2> c(run.batch().company().str());
    Text<8> u(run.batch().unit().str());
    sql.text(c) << " AND ANFCD_UNIDADE = ";
    sql.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    period_condition(sql, "ANFCD_DATA_EMISSAO", run.params());
    // Only what the register booked; of those, the invoices with a line for
    // the books are kept below.
    sql << db::Literal("ANFCD_FLAG_RSCD <> ' '") << db::Literal(kSituationOrder);
    std::string buffer(64, ' ');
    std::string_view col[std::size(kSituationWidths)];
    db::Query query(run.context());
    query.exec(sql);
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(kSituationWidths); ++i) {
        query.bind({buffer.data() + at, kSituationWidths[i]});
        col[i] = std::string_view(buffer).substr(at, kSituationWidths[i]);
        at += kSituationWidths[i];
    }
    while (query.fetch()) {
        const std::string key = document_key(col[0]);
        if (left_out.contains(key) || !booked.contains(std::string(col[0]))) continue;
        const std::string_view model = col[1], status = col[2];
        if (model != "  " && !c100_model(model)) continue;
        if (skip_denied && pgms::nfe_denied_or_voided(status)) continue;
        if (pgms::nfe_denied_or_voided(status) || pgms::cancelled_invoice(col[3])) continue;
        std::string why = line_situation_refusal(col[5], col[6], col[7], col[8], col[9], col[10] == "S");
        // No amount of the file carries a sign: a line stored below zero
        // (a discount past its value, say) cannot be stated, even where the
        // invoice's charge lines bring the document above zero.
        const std::string_view negative = col[11].substr(0, col[11].find_last_not_of(' ') + 1);
        if (why.empty() && !negative.empty()) why = "COM VALOR NEGATIVO: " + std::string(negative) + " (VNDANFLN)";
        if (why.empty()) continue;
        left_out.insert(key);
        run.leave_out("NF S " + std::string(col[0]) + " NAO INCLUIDA NO ARQUIVO: LINHA " + std::string(col[4]) + " " +
                      why);
    }
    const bool failed = query.failed();
    query.close();
    // Which invoices can be declared cannot be told: no file.
    if (failed) throw RunFailure{messages::kReadFailed, "SCAN-ISSUED-INVOICES SITUACOES"};
}

// The instalments of the period's booked model 01 invoices: C141 states
// each due date, and one that does not exist (31/02) the file cannot
// state, so such an invoice is not declared and is named with the
// instalment. A due date of zeros stands for the issue date (C141).
constexpr std::string_view kDueDateSelect =
    "SELECT ANFCD_NUM_NOTA,ATINF_MODELO,ANFCD_STS_NFE,ANFCD_FLAG_NOTA,ANFPC_SEQUENCIA,ANFPC_VENCIMENTO FROM "
    "VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
    "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER INNER JOIN VNDANFPC ON ANFPC_EMPRESA = ANFCD_EMPRESA AND ANFPC_UNIDADE = "
    "ANFCD_UNIDADE AND ANFPC_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFPC_NUM_NOTA = ANFCD_NUM_NOTA WHERE ANFCD_EMPRESA = ";
constexpr std::size_t kDueDateWidths[] = {10, 2, 1, 1, 2, 8};

void name_impossible_due_dates(EfdRun& run, bool skip_denied, const std::set<std::string>& booked,
                               std::set<std::string>& left_out) {
    db::SqlBuilder sql;
    sql << db::Literal(kDueDateSelect);
    Text<2> c(run.batch().company().str());
    Text<8> u(run.batch().unit().str());
    sql.text(c) << " AND ANFCD_UNIDADE = ";
    sql.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    period_condition(sql, "ANFCD_DATA_EMISSAO", run.params());
    sql << db::Literal("ANFCD_FLAG_RSCD <> ' ' ORDER BY ANFCD_NUM_NOTA,ANFPC_SEQUENCIA");
    std::string buffer(24, ' ');
    std::string_view col[std::size(kDueDateWidths)];
    db::Query query(run.context());
    query.exec(sql);
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(kDueDateWidths); ++i) {
        query.bind({buffer.data() + at, kDueDateWidths[i]});
        col[i] = std::string_view(buffer).substr(at, kDueDateWidths[i]);
        at += kDueDateWidths[i];
    }
    while (query.fetch()) {
        const std::string key = document_key(col[0]);
        if (left_out.contains(key) || !pgms::paper_invoice_model(col[1]) || !booked.contains(std::string(col[0])))
            continue;
        const std::string_view status = col[2], due = col[5];
        if (skip_denied && pgms::nfe_denied_or_voided(status)) continue;
        if (pgms::nfe_denied_or_voided(status) || pgms::cancelled_invoice(col[3])) continue;
        if (due.find_first_not_of("0 ") == std::string_view::npos || valid_date_ymd(due)) continue;
        left_out.insert(key);
        run.leave_out("NF S " + std::string(col[0]) + " NAO INCLUIDA NO ARQUIVO: PARCELA " + std::string(col[4]) +
                      " COM DATA DE VENCIMENTO INEXISTENTE " + pgms::slashed_ymd(due));
    }
    const bool failed = query.failed();
    query.close();
    // Which invoices can be declared cannot be told: no file.
    if (failed) throw RunFailure{messages::kReadFailed, "SCAN-ISSUED-INVOICES PARCELAS"};
}

// The issued invoices of the period the output register has not booked:
// the file declares only booked invoices (their lines as the register
// booked them), so each one the register would book or name as left out
// (issued, with a line whose fiscal code is marked for the books or has no
// row, or without lines: booked_invoice.hpp) is named with the reason. An
// unbooked flag may be NULL, which reads as blank. An NF-e
// counts as issued once authorised, cancelled, denied or voided; another
// invoice once printed.
constexpr std::string_view kUnbookedSelect = "SELECT ANFCD_NUM_NOTA,ATINF_MODELO,ANFCD_STS_NFE,";
constexpr std::string_view kUnbookedFrom =
    " FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
    "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kUnbookedWhere =
    " AND ((ATINF_MODELO = '55' AND ANFCD_STS_NFE IN "
    "('D','I','C','P')) OR (COALESCE(ATINF_MODELO,'  ') <> '55' AND ANFCD_FLAG_NOTA <> ' ')) AND ";
constexpr std::string_view kUnbookedOrder = " ORDER BY ANFCD_NUM_NOTA";

void name_unbooked_invoices(EfdRun& run, bool skip_denied) {
    db::SqlBuilder sql;
    sql << db::Literal(kUnbookedSelect) << db::Literal(kInvoiceTotalAgreesColumn) << db::Literal(kUnbookedFrom);
    Text<2> c(run.batch().company().str());
    Text<8> u(run.batch().unit().str());
    sql.text(c) << " AND ANFCD_UNIDADE = ";
    sql.text(u) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    period_condition(sql, "ANFCD_DATA_EMISSAO", run.params());
    sql << db::Literal(kInvoiceUnbooked) << db::Literal(kUnbookedWhere) << db::Literal(kInvoiceForRegister) << db::Literal(kUnbookedOrder);
    Num<10> number;
    Text<2> model;
    Text<1> status, total_agrees;
    db::for_each_row(run.context(), sql,
                     {db::digits(number), db::text(model), db::text(status), db::text(total_agrees)}, [&] {
        // Only an invoice of a model block C reports (or of an unknown
        // type), not one a layout from 017 leaves out. One whose total
        // differs from its lines the register refuses to book: that is
        // the reason given.
        const bool reported = model.trimmed().empty() || c100_model(model.view());
        if (reported && !(skip_denied && pgms::nfe_denied_or_voided(status.view())))
            run.leave_out("NF S " + std::string(number.view()) + " NAO INCLUIDA NO ARQUIVO: " +
                          std::string(total_agrees == " " ? kInvoiceTotalDiffersWords
                                                          : "NAO ESCRITURADA NO REGISTRO DE SAIDAS (TXBI0003)"));
        return true;
    });
}

}  // namespace

std::string document_key(std::string_view number) {
    const std::size_t first = number.find_first_not_of(" 0"), last = number.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(number.substr(first, last - first + 1));
}

std::set<std::string> documents_left_out(EfdRun& run, const db::SqlBuilder& sql, std::span<const std::size_t> widths,
                                         std::span<const pgms::JoinedRegister> registers,
                                         const std::function<bool(std::span<const std::string_view>)>& keep,
                                         std::string_view kind, std::string_view where) {
    const auto found = pgms::find_left_out(run.context(), sql, widths, 1, registers, keep);
    // Which documents are whole cannot be told: no file.
    if (!found) throw RunFailure{messages::kReadFailed, std::string(where)};
    std::set<std::string> out;
    for (const pgms::LeftOutDocument& d : *found) {
        out.insert(document_key(d.document));
        run.leave_out(std::string(kind) + " " + d.document + " NAO INCLUIDA NO ARQUIVO: " + d.why);
    }
    return out;
}

void scan_issued_invoices(EfdRun& run, BlockEHandover& handover) {
    // From layout "017" the situations 04 (denied) and 05 (voided number)
    // are no longer reported: such an NF-e is left out.
    const bool skip_denied = run.version_from("017");
    name_unbooked_invoices(run, skip_denied);
    std::set<std::string> left_out = issued_invoices_left_out(run, skip_denied);
    const std::set<std::string> booked = invoices_with_booked_line(run);
    name_unstated_situations(run, skip_denied, booked, left_out);
    name_impossible_due_dates(run, skip_denied, booked, left_out);
    const db::SqlBuilder sql = statement(run.batch().company().str(), run.batch().unit().str(), &run.params());
    IssuedScan scan(run, sql);
    if (scan.refused()) {
        scan.close();
        throw RunFailure{messages::kReadFailed, "SCAN-ISSUED-INVOICES"};
    }
    scan.next();
    std::size_t documents = 0;
    IssuedReaderAnswers answers;
    std::string at_hand;
    while (!scan.ended()) {
        const IssuedInvoiceRow& row = scan.row();
        at_hand = "NF S " + std::string(row.text(NF_NUM_NOTA));
        run.stop_at_lost_connection(at_hand);
        const std::string_view status = row.text(NF_STS_NFE);
        // An invoice named as left out has none of its lines declared.
        if (!c100_model(row.text(TI_MODELO).substr(0, 2)) || (skip_denied && pgms::nfe_denied_or_voided(status)) ||
            left_out.contains(document_key(row.text(NF_NUM_NOTA)))) {
            scan.next();
            continue;
        }
        prepare_issued_c100(run, handover, scan, scan.row(), answers);
        if (++documents % 500 == 0) run.batch().progress(documents, 0, "C100");
    }
    run.batch().progress(documents, 0, "C100 NF");
    const bool failed = scan.failed();
    scan.close();
    // A connection lost while an invoice's own reads ran ends the scan at
    // its next fetch: the run names the invoice it was at.
    if (failed && !at_hand.empty()) run.stop_at_lost_connection(at_hand);
    if (failed) throw RunFailure{messages::kReadFailed, "SCAN-ISSUED-INVOICES"};
}

void write_c990(EfdRun& run) { run.close(Block::C); }

}  // namespace erp::txb::efd
