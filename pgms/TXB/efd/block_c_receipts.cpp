// The receiving-note source of block C (block_c.hpp): one statement returns
// every line of the notes booked for the fiscal books in the period, joined
// to the registries the writers need; the dispatch hands each note by its
// document model to its writer. A goods note becomes a C100 group: its
// header from the first row, its supplier in 0150, its observations
// (C110), references (C110 "NFREF ", C113), instalments (C140, C141; model
// 01), adjustment entries (CHK00170 "3"), then every line (C170 with the
// credited taxes, block-0 registers, C100 totals, the analytic table and
// the block-E hand-over), and C100 last.
//
// Notes of energy, water and gas become C500 groups (block_c500.cpp);
// notes of transport models D100 and of communication models D500 groups
// (block_d.cpp), filed only with block D chosen but assessed in block E
// always; other models are skipped row by row.
#include <cstring>
#include <set>
#include <span>
#include <string>

#include "messages/read_failed.hpp"
#include "pgms/CHK/document_details.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_d.hpp"
#include "pgms/TXB/efd/block_e_handover.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "routines/CHK/CHK00065.hpp"
#include "routines/CHK/CHK00183.hpp"
#include "routines/CHK/CHK00244.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"

namespace erp::txb::efd {

namespace {

constexpr ColumnSpec kColumns[kReceiptRowFields] = {
    digits_column("ANRMC_NUM_NRM", 10), digits_column("ANRMC_DATA_CHE", 8), {"ANRMC_TIPO", 1},
    digits_column("ANRMC_FORNECEDOR", 5), {"ANRMC_TIPO_NF", 3}, {"ANRMC_SERIE_NF", 3}, {"ANRMC_NUM_NF", 10},
    digits_column("ANRMC_DATA_EMISSAO", 8), {"ANRMC_CHAVE_NFE", 44}, amount_column("ANRMC_VALOR_PISRF"),
    amount_column("ANRMC_VALOR_COFRF"),
    amount_column("COALESCE(ANRMC_VALOR_DESP1,0)+COALESCE(ANRMC_VALOR_DESP2,0)+COALESCE(ANRMC_VALOR_DESP3,0)"),
    amount_column("ANRMC_VALOR_FRETE"), amount_column("ANRMC_VALOR_SEGURO"), amount_column("ANRMC_VALOR_NF"),
    {"ATNFC_SINTEGRA", 2}, {"ATNFC_FINALIDADE", 1}, {"ATNFC_EMISSOR", 1}, {"COD_SERIE_SINTEGRA", 3},
    {"IND_COND_ENTREGA", 1}, digits_column("MODA_COND_ENTREGA", 1), {"AEMPR_RAZAO_SOCIAL", 55},
    digits_column("COD_PAIS_IBGE", 5), {"AEMPR_CGC_CPF", 1}, digits_column("AEMPR_CGC", 15),
    digits_column("AEMPR_CPF", 11), {"AEMPR_INSC_EST", 15}, digits_column("COD_MUNIC_IBGE", 7), {"AEMPR_RUA_AV", 40},
    {"AEMPR_NRO", 6, Form::number, 5, 0}, {"AEMPR_COMPL", 10}, {"AEMPR_BAIRRO_DIST", 30}, {"AEMPR_ESTADO", 2},
    digits_column("ANRMI_LINHA_NRM", 3), {"ANRMI_TIPO", 1}, {"ANRMI_TIPO_OC", 1}, {"ANRMI_OC", 10}, {"ANRMI_LINHA_OC",
    2}, {"ANRMI_PARCELA", 2}, {"ANRMI_COD_ITEM", 16}, {"ANRMI_QTD_RECEBIDA", 13, Form::number, 8, 3},
    {"ANRMI_QTD_BRUTA", 13, Form::number, 8, 3}, amount_column("ANRMI_VLR_MATERIAL"),
    amount_column("ANRMI_VALOR_DIFER"), amount_column("ANRMI_BASE_PIS"), amount_column("ANRMI_BASE_COFINS"),
    amount_column("ANRMI_BASE_ISS"), amount_column("ANRMI_BASE_IPI"), amount_column("ANRMI_BASE_ICM"),
    amount_column("ANRMI_BASE_DIF"), amount_column("ANRMI_BASE_SUBT"), amount_column("ANRMI_CRED_PIS"),
    amount_column("ANRMI_CRED_COFINS"), amount_column("ANRMI_CRED_IPI"), amount_column("ANRMI_CRED_ICM"),
    amount_column("ANRMI_VALOR_PIS"), amount_column("ANRMI_VALOR_COFINS"), amount_column("ANRMI_VALOR_ISS"),
    amount_column("ANRMI_VALOR_ICM"), amount_column("ANRMI_VALOR_IPI"), amount_column("ANRMI_VALOR_NF"),
    amount_column("ANRMI_VALOR_SUBT"),
    amount_column("COALESCE(ANRMI_VALOR_DSPF,0)+COALESCE(ANRMI_VALOR_DESP1,0)+COALESCE(ANRMI_VALOR_DESP2,0)"),
    amount_column("COALESCE(ANRMI_VALOR_FRETE,0)+COALESCE(ANRMI_FRETE_MAT,0)"), amount_column("ANRMI_VALOR_SEGURO"),
    rate_column("ANRMI_PERC_PIS"),
    rate_column("ANRMI_PERC_COFINS"), rate_column("ANRMI_PERC_ISS"), rate_column("ANRMI_PERC_IPI"),
    rate_column("ANRMI_PERC_ICM"), rate_column("ANRMI_PERC_DIF"), rate_column("ANRMI_PERC_FCP"),
    rate_column("ANRMI_PERC_SUBT"), {"ANRMI_COD_FISCAL", 4}, {"ANRMI_COD_ORIG", 1}, {"ANRMI_COD_TRIB", 2},
    {"ACOFI_DESC_RED", 55}, {"ACOFI_NAT_OPER_RED", 8}, {"ACOFI_GRUPO_RED", 4}, {"ACOFI_COFI_LANC", 4},
    {"ACOFI_COD_AJ_DIF", 10}, {"ACOFI_ESTOQUE", 1}, {"ACOFI_DEVOLUCAO", 1}, {"ACOFI_DIFERENCIAL", 1},
    {"ACOFI_INTEGRA_ICMS", 1}, {"ACOFI_RECU_IPI", 1}, {"ACOFI_CREDITO_IPI", 1}, {"ACOFI_RECU_ICMS", 1},
    {"AITCD_DESCRICAO", 55}, {"AITCD_UNID_MEDIDA", 4}, digits_column("ADCIT_TIPO_ITEM", 2), {"ADCIT_CONTA_ESTQ", 11},
    {"ADCIT_CONTA_DESP", 11}, {"ANRMI_NBMSH", 15}, {"ACLFI_COM_FCP", 1}, digits_column("ACLFI_CEST", 7),
    {"ACLFI_EX_IPI", 3}, digits_column("ACLFI_COD_GEN", 2), digits_column("ACLFI_COD_LST", 4), {"ANRMI_CST_PIS", 2},
    {"ANRMI_CST_COFINS", 2}, {"ANRMI_CST_IPI", 2}, {"ACLFI_IND_APUR", 1}, digits_column("ANRMI_CSOSN", 3),
    {"AUNIM_DESCRICAO", 80}, {"AUNIM_COD_FISCAL", 6}, {"ADEST_FLAG_MADI", 1},
    // Bound by the freight-bill scan only.
    {"ANRFE_CONHECIMENTO", 11},
};
// The receiving-note statement fills the first 107 fields.
constexpr auto kNoteFields = first_fields<kReceiptColumns>();

constexpr std::string_view kSelect =
    "SELECT ANRMC_NUM_NRM,ANRMC_DATA_CHE,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,"
    "ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,ANRMC_CHAVE_NFE,ANRMC_VALOR_PISRF,ANRMC_VALOR_COFRF,"
    "COALESCE(ANRMC_VALOR_DESP1,0)+COALESCE(ANRMC_VALOR_DESP2,0)+COALESCE(ANRMC_VALOR_DESP3,0),ANRMC_VALOR_FRETE,"
    "ANRMC_VALOR_SEGURO,"
    "ANRMC_VALOR_NF,ATNFC_SINTEGRA,ATNFC_FINALIDADE,ATNFC_EMISSOR,COD_SERIE_SINTEGRA,IND_COND_ENTREGA,"
    "MODA_COND_ENTREGA,AEMPR_RAZAO_SOCIAL,COD_PAIS_IBGE,AEMPR_CGC_CPF,AEMPR_CGC,AEMPR_CPF,AEMPR_INSC_EST,"
    "COD_MUNIC_IBGE,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST,AEMPR_ESTADO,ANRMI_LINHA_NRM,"
    "ANRMI_TIPO,ANRMI_TIPO_OC,ANRMI_OC,ANRMI_LINHA_OC,ANRMI_PARCELA,ANRMI_COD_ITEM,ANRMI_QTD_RECEBIDA,"
    "ANRMI_QTD_BRUTA,ANRMI_VLR_MATERIAL,ANRMI_VALOR_DIFER,ANRMI_BASE_PIS,ANRMI_BASE_COFINS,ANRMI_BASE_ISS,"
    "ANRMI_BASE_IPI,ANRMI_BASE_ICM,ANRMI_BASE_DIF,ANRMI_BASE_SUBT,ANRMI_CRED_PIS,ANRMI_CRED_COFINS,"
    "ANRMI_CRED_IPI,ANRMI_CRED_ICM,ANRMI_VALOR_PIS,ANRMI_VALOR_COFINS,ANRMI_VALOR_ISS,ANRMI_VALOR_ICM,"
    "ANRMI_VALOR_IPI,ANRMI_VALOR_NF,ANRMI_VALOR_SUBT,"
    "COALESCE(ANRMI_VALOR_DSPF,0)+COALESCE(ANRMI_VALOR_DESP1,0)+COALESCE(ANRMI_VALOR_DESP2,0),"
    "COALESCE(ANRMI_VALOR_FRETE,0)+COALESCE(ANRMI_FRETE_MAT,0),ANRMI_VALOR_SEGURO,ANRMI_PERC_PIS,ANRMI_PERC_COFINS,"
    "ANRMI_PERC_ISS,ANRMI_PERC_IPI,"
    "ANRMI_PERC_ICM,ANRMI_PERC_DIF,ANRMI_PERC_FCP,ANRMI_PERC_SUBT,ANRMI_COD_FISCAL,ANRMI_COD_ORIG,"
    "ANRMI_COD_TRIB,ACOFI_DESC_RED,ACOFI_NAT_OPER_RED,ACOFI_GRUPO_RED,ACOFI_COFI_LANC,ACOFI_COD_AJ_DIF,"
    "ACOFI_ESTOQUE,ACOFI_DEVOLUCAO,ACOFI_DIFERENCIAL,ACOFI_INTEGRA_ICMS,ACOFI_RECU_IPI,ACOFI_CREDITO_IPI,"
    "ACOFI_RECU_ICMS,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ADCIT_TIPO_ITEM,ADCIT_CONTA_ESTQ,ADCIT_CONTA_DESP,"
    "ANRMI_NBMSH,ACLFI_COM_FCP,ACLFI_CEST,ACLFI_EX_IPI,ACLFI_COD_GEN,ACLFI_COD_LST,ANRMI_CST_PIS,"
    "ANRMI_CST_COFINS,ANRMI_CST_IPI,ACLFI_IND_APUR,ANRMI_CSOSN,AUNIM_DESCRICAO,AUNIM_COD_FISCAL,"
    "ADEST_FLAG_MADI";
static_assert(db::select_list_matches_columns(kSelect, std::span(kColumns).first<kReceiptColumns>()),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM ADMANRMC,GRLATNFC,GRLASERI,GRLACETR,SUPAEMPR,GRLAPAIS,GRLAMUNI,ADMANRMI,GRLACOFI,ENGAITCD,CSTADCIT,"
    "GRLACLFI,GRLAUNIM,GRLADEST WHERE ANRMC_EMPRESA = ";
constexpr std::string_view kJoins =
    "ANRMC_FLAG_LVF = 'L' AND ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
    "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF AND SERIE_GERA_RE = 'S' AND "
    "COND_ENTR_VENDA = ANRMC_COND_FRETE AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
    "PAIS = AEMPR_PAIS AND UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE AND "
    "ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM AND "
    "ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND ACOFI_CODIGO = ANRMI_COD_FISCAL AND "
    "AITCD_COD_ITEM = ANRMI_COD_ITEM AND ADCIT_EMPRESA = ANRMI_EMPRESA AND "
    "ADCIT_UNIDADE = ANRMI_UNIDADE AND ADCIT_COD_ITEM = ANRMI_COD_ITEM AND ADEST_CODIGO = ADCIT_DESTINO AND "
    "ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL AND "
    "AUNIM_CODIGO = AITCD_UNID_MEDIDA AND ";
// A booked note is declared whole: every line, also one whose fiscal code
// is kept out of the books, once one of its lines has a code marked for
// the books (the note's total is the sum of its analytic lines). A note
// with no such line is not declared.
constexpr std::string_view kReceiptBookedNote =
    "EXISTS (SELECT 1 FROM ADMANRMI BL,GRLACOFI BC WHERE BL.ANRMI_EMPRESA = ANRMC_EMPRESA AND "
    "BL.ANRMI_UNIDADE = ANRMC_UNIDADE AND BL.ANRMI_NUM_NRM = ANRMC_NUM_NRM AND "
    "BC.ACOFI_EMPRESA = BL.ANRMI_EMPRESA AND BC.ACOFI_UNIDADE = BL.ANRMI_UNIDADE AND "
    "BC.ACOFI_CODIGO = BL.ANRMI_COD_FISCAL AND BC.ACOFI_LIVROS = 'S')";
constexpr std::string_view kReceiptOrder = " ORDER BY ANRMC_NUM_NRM,ANRMI_LINHA_NRM";

// The head of the statement up to the period condition, values through the
// builder.
db::SqlBuilder head(std::string_view company, std::string_view unit) {
    return scan_head(kSelect, kFrom, company, " AND ANRMC_UNIDADE = ", unit);
}

db::SqlBuilder statement(std::string_view company, std::string_view unit, const EfdParameterRecord& params) {
    db::SqlBuilder sql = head(company, unit);
    period_condition(sql, "ANRMC_DATA_CHE", params);
    sql << db::Literal(kJoins) << db::Literal(kReceiptBookedNote) << db::Literal(kReceiptOrder);
    return sql;
}

std::string str(std::string_view s) { return std::string(s); }
bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Everything one note's lines share.
struct Note {
    EfdRun& run;
    BlockEHandover& handover;
    ReceiptRow& row;
    StateRateAnswers& rates;
    C100Area c100;
    DocumentTables tables;
    std::string number;  // ANRMC_NUM_NRM, the control break
    bool registered = true;  // block-0 registers and C170 lines
};

// ADD-RECEIPT-DIFAL: the shares of the interstate rate difference by the
// document's year, into C101 and the hand-over.
void add_receipt_difal(Note& d) {
    const ReceiptRow& row = d.row;
    const DifalShares shares = difal_shares(row.number(RC_BASE_DIF), row.number(RC_PERC_FCP),
                                            row.number(RC_VALOR_DIFER),
                                            pgms::ymd_short_year(row.text(RC_DATA_EMISSAO)));
    d.c100.fcp_uf_dest += shares.fund;
    d.c100.icms_uf_dest += shares.destination;
    d.c100.icms_uf_rem += shares.origin;
    d.handover.difal_shares(shares.fund, shares.destination, shares.origin, row.text(RC_EM_ESTADO),
                            d.run.company().state, '0', row.text(RC_DATA_CHE));
}

// PREPARE-RECEIPT-C170: everything done for one note line. Only the ICMS,
// IPI, PIS and COFINS that the note credits reach the C170 line.
void prepare_receipt_c170(Note& d) {
    ReceiptRow& row = d.row;
    C100Area& c100 = d.c100;
    C170Area c;
    c.num_item = str(row.text(RC_LINHA_NRM));

    ItemInput item;
    item.code.set(row.text(RC_COD_ITEM));
    item.description.set(row.text(RC_IT_DESCRICAO));
    item.type.set(row.text(RC_DC_TIPO_ITEM));
    item.unit.set(row.text(RC_UN_COD_FISCAL));
    item.classification.set(row.text(RC_NBMSH));
    std::memcpy(item.cest.data(), row.text(RC_CF_CEST).data(), 7);
    item.ipi_exception.set(row.text(RC_CF_EX_IPI));
    item.genre.set(row.text(RC_CF_COD_GEN));
    std::memcpy(item.service_list.data(), row.text(RC_CF_COD_LST).data(), 4);
    UnitInput unit;
    unit.code.set(row.text(RC_UN_COD_FISCAL));
    unit.description.set(row.text(RC_UN_DESCRICAO));
    if (d.registered) {
        register_unit(d.run, unit);
        register_item(d.run, item);
    }
    c.item = EfdRun::text(row.text(RC_COD_ITEM));
    c.qtd = row.number(RC_QTD_RECEBIDA);
    c.unit = EfdRun::text(row.text(RC_UN_COD_FISCAL));
    c.vl_item = row.number(RC_VLR_MATERIAL);
    c100.vl_merc += c.vl_item;
    c.ind_mov = row.text(RC_FI_ESTOQUE) == "S" ? "0" : "1";
    c.cst_icms = str(row.text(RC_COD_ORIG)) + str(row.text(RC_COD_TRIB));
    c.operation_text = str(row.text(RC_FI_NAT_OPER_RED));

    NatureInput nature;
    nature.code.set(row.text(RC_FI_COFI_LANC));
    nature.description.set(row.text(RC_FI_DESC_RED));
    if (d.registered) register_operation_nature(d.run, nature);
    c.nature = EfdRun::text(row.text(RC_FI_COFI_LANC));
    c.cfop = cfop_of(c.operation_text);

    if (c100.entry() && c100.own_issue() && difal_shared(c100.doc_date) && c100.nfe() &&
        !row.number(RC_VALOR_DIFER).is_zero())
        add_receipt_difal(d);

    // The state's FCP rate is asked for import operations only.
    Decimal state_fcp;
    if (c.operation_text.starts_with("3"))
        state_fcp = read_state_rates(d.run, d.rates, row.text(RC_EM_ESTADO), d.run.company().state,
                                     row.text(RC_COD_ORIG))
                        .fcp.truncated(2);
    const bool with_fcp = row.text(RC_CF_COM_FCP) == "S";
    const Decimal fcp_rate = !row.number(RC_PERC_ICM).is_zero() && with_fcp ? state_fcp : Decimal();
    const Decimal fcp = percent_of(row.number(RC_BASE_ICM), fcp_rate);

    if (credited_icms(row)) {
        c.vl_bc_icms = row.number(RC_BASE_ICM);
        c.aliq_icms = row.number(RC_PERC_ICM);
        c.vl_icms = row.number(RC_CRED_ICM);
        c100.vl_bc_icms += c.vl_bc_icms;
        c100.vl_icms += c.vl_icms;
    }
    c.vl_bc_st = row.number(RC_BASE_SUBT);
    c.aliq_st = row.number(RC_PERC_SUBT);
    c.vl_st = row.number(RC_VALOR_SUBT);
    c100.vl_bc_icms_st += c.vl_bc_st;
    c100.vl_icms_st += c.vl_st;
    const Decimal fcp_st_rate = !row.number(RC_PERC_SUBT).is_zero() && with_fcp ? state_fcp : Decimal();
    const Decimal fcp_st = pgms::fcp_of_st(row.number(RC_BASE_SUBT), fcp_st_rate, fcp);

    c.ind_apur = str(row.text(RC_CF_IND_APUR));
    c.cst_ipi = str(row.text(RC_CST_IPI));
    if (!row.number(RC_CRED_IPI).is_zero()) {
        c.vl_bc_ipi = row.number(RC_BASE_IPI);
        c.aliq_ipi = row.number(RC_PERC_IPI);
        c.vl_ipi = row.number(RC_CRED_IPI);
        c100.vl_ipi += c.vl_ipi;
    }
    c.cst_pis = str(row.text(RC_CST_PIS));
    if (!row.number(RC_CRED_PIS).is_zero()) {
        c.vl_bc_pis = row.number(RC_BASE_PIS);
        c.aliq_pis = row.number(RC_PERC_PIS);
        c.vl_pis = row.number(RC_CRED_PIS);
        c100.vl_pis += c.vl_pis;
    }
    c.cst_cofins = str(row.text(RC_CST_COFINS));
    if (!row.number(RC_CRED_COFINS).is_zero()) {
        c.vl_bc_cofins = row.number(RC_BASE_COFINS);
        c.aliq_cofins = row.number(RC_PERC_COFINS);
        c.vl_cofins = row.number(RC_CRED_COFINS);
        c100.vl_cofins += c.vl_cofins;
    }
    const std::string_view use = row.text(RC_DE_FLAG_MADI);
    c.account = EfdRun::text(use == "S" || use == "C" ? row.text(RC_DC_CONTA_DESP) : row.text(RC_DC_CONTA_ESTQ));
    if (d.registered) write_c170_line(d.run, c);

    // The line's operation value: a note made from an issued invoice carries
    // it; a typed note leaves it empty, and it is the line's goods with its
    // charges, IPI and ST, as the note's total adds them up.
    Decimal line_value = row.number(RC_LINE_VALOR_NF);
    if (line_value.is_zero())
        line_value = row.number(RC_VLR_MATERIAL) + row.number(RC_LINE_VALOR_FRETE) +
                     row.number(RC_LINE_VALOR_SEGURO) + row.number(RC_LINE_OTHER_EXPENSES) +
                     row.number(RC_VALOR_IPI) + row.number(RC_VALOR_SUBT);

    Decimal base_reduction;
    if (!row.number(RC_BASE_ICM).is_zero())
        base_reduction = not_below_zero(
            (row.text(RC_FI_INTEGRA_ICMS) == "S" ? line_value : row.number(RC_VLR_MATERIAL)) -
            row.number(RC_BASE_ICM));

    const std::string_view date = row.text(RC_DATA_CHE);
    if (!row.number(RC_VALOR_SUBT).is_zero() && !c100.void_document())
        d.handover.st_amount(row.number(RC_VALOR_SUBT), row.text(RC_EM_ESTADO), c.cfop,
                             row.text(RC_FI_DEVOLUCAO) == "S", '0', date);
    if (!blank(c.cst_ipi) && !c100.void_document())
        d.handover.ipi_amounts(c.cfop, c.cst_ipi, line_value, row.number(RC_BASE_IPI),
                               row.number(RC_VALOR_IPI), date);

    C190Entry& e = c190_entry(d.tables, c.cst_icms, c.cfop, row.number(RC_PERC_ICM), "C190 NRM " + d.number);
    e.value += line_value;
    e.icms_base += row.number(RC_BASE_ICM);
    e.icms += row.number(RC_CRED_ICM);
    e.fcp += fcp;
    e.st_base += row.number(RC_BASE_SUBT);
    e.st += row.number(RC_VALOR_SUBT);
    e.fcp_st += fcp_st;
    e.base_reduction += base_reduction;
    e.ipi += row.number(RC_CRED_IPI);
}

// The note's observations, references and instalments.
void write_note_children(Note& d, const std::string& digits) {
    const ReceiptRow& row = d.row;
    const std::string& model = d.c100.model;
    Num<10> note;
    std::memcpy(note.data(), d.number.data(), 10);
    if (!pgms::nfce_model(model)) {
        // The routine gets a result field of its own: a lookup never
        // decides the run's result.
        RoutineTail tail(d.run);
        Text<1> function("1");
        Text<3> line("ZZZ");
        Num<2> count;
        Text<99 * 55> lines;
        call(routines::CHK00244, function, note, line, count, lines, tail.result, tail.company, tail.unit,
             tail.database_type, tail.env, tail.conn);
        const auto n = static_cast<std::size_t>(count.value().to_int64());
        if (n != 0) write_information_c110(d.run, observation_text(lines.view(), n));
    }
    {
        RoutineTail tail(d.run);
        const bool own = d.c100.own_issue();
        Text<1> function(own ? "1" : "2"), kind(own ? "E" : "N");
        Text<10> document(own ? row.text(RC_NUM_NF) : std::string_view(d.number));
        Num<2> count;
        Text<chk::kReferencedDocumentRows * sizeof(chk::ReferencedDocumentEntry)> references;
        call(routines::CHK00183, function, kind, document, count, references, tail.company, tail.unit,
             tail.database_type, tail.env, tail.conn);
        write_references(d.run, references.view(), static_cast<std::size_t>(count.value().to_int64()));
    }
    RoutineTail tail(d.run);
    Num<10, 2> total;
    Num<2> count;
    Text<20 * 79> instalments;
    call(routines::CHK00065, note, total, count, instalments, tail.company, tail.unit, tail.database_type,
         tail.env, tail.conn);
    const auto n = static_cast<std::size_t>(count.value().to_int64());
    if (n != 0 && pgms::paper_invoice_model(model) && !d.c100.void_document())
        write_received_billing(d.run, Decimal::from_digits(digits, 0, false), instalments.view(), n, total.value());
}

// PREPARE-RECEIPT-C100: the note that starts at the current row, up to the
// first row of the next note.
void prepare_receipt_c100(EfdRun& run, BlockEHandover& handover, ReceiptScan& scan, StateRateAnswers& rates) {
    run.begin_document(Block::C);
    ReceiptRow& row = scan.row();
    Note d{run, handover, row, rates, {}, {}, str(row.text(RC_NUM_NRM))};
    C100Area& c = d.c100;
    c.ind_oper = "0";
    c.ind_emit = str(row.text(RC_TN_EMISSOR));
    c.model = str(row.text(RC_TN_SINTEGRA));
    const std::string_view purpose = row.text(RC_TN_FINALIDADE);
    c.situation = purpose == "2" || purpose == "3" ? "06" : "00";
    c.series = EfdRun::text(row.text(RC_SE_SERIE_SINTEGRA));
    const std::string digits = number_digits(row.text(RC_NUM_NF));
    c.number_digits = digits.substr(1);
    d.registered = c.third_party_issue() || (c.own_issue() && !c.nfe());
    c.participant = str(row.text(RC_TIPO)) + str(row.text(RC_FORNECEDOR));
    register_row_participant(run, row, RC_EM_RAZAO_SOCIAL, row.text(RC_TIPO), row.text(RC_FORNECEDOR));
    c.access_key = str(row.text(RC_CHAVE_NFE));
    c.doc_date = str(row.text(RC_DATA_EMISSAO));
    c.es_date = str(row.text(RC_DATA_CHE));
    c.vl_doc = row.number(RC_VALOR_NF);
    c.ind_pgto = c.doc_date >= "20120701" ? "2" : "9";
    const std::string_view mode = row.text(RC_CE_MODA_COND_ENTREGA);
    if (c.doc_date < "20120101") c.ind_frt = EfdRun::text(row.text(RC_CE_IND_COND_ENTREGA));
    else if (c.doc_date < "20180101" && (mode == "3" || mode == "4")) c.ind_frt = "1";
    else c.ind_frt = EfdRun::text(mode);
    c.vl_frt = row.number(RC_VALOR_FRETE);
    c.vl_seg = row.number(RC_VALOR_SEGURO);
    const Decimal other_expenses = row.number(RC_HEADER_OTHER_EXPENSES);
    c.vl_pis_st = row.number(RC_VALOR_PISRF);
    c.vl_cofins_st = row.number(RC_VALOR_COFRF);
    c.c100_sequence = run.next_sequence(Block::C);
    c.c101_sequence = run.next_sequence(Block::C);
    write_note_children(d, digits);
    read_adjustments(run,
                     {'3', row.text(RC_TIPO), row.text(RC_FORNECEDOR), row.text(RC_TIPO_NF), row.text(RC_SERIE_NF),
                      row.text(RC_NUM_NF), row.text(RC_COD_FISCAL), row.text(RC_NUM_NRM)},
                     d.tables, "CHK00170 NRM " + d.number);
    while (!scan.ended() && row.text(RC_NUM_NRM) == d.number) {
        prepare_receipt_c170(d);
        scan.next();
    }
    c.vl_out_da = other_expenses;
    write_c100_line(run, c, d.tables);
}

// The receiving notes of the period marked for the books with every
// register the scan joins taken by outer joins: a key column read blank is
// a register row missing, and the note would be left out of the file or
// declared without the lines the row lacks. A note of a series that does
// not generate the register is left out on purpose and not looked at
// further; the item rows of a line are looked at only in a note the scan
// declares (one with a line whose fiscal code is marked for the books).
constexpr std::string_view kOmissionSelect =
    "SELECT ANRMC_NUM_NRM,ATNFC_SINTEGRA,ANRMC_TIPO_NF,ATNFC_TIPO_NOTA,ANRMC_SERIE_NF,SERIE_NOTA_FISCAL,"
    "ANRMC_COND_FRETE,COND_ENTR_VENDA,ANRMC_FORNECEDOR,AEMPR_CODIGO,AEMPR_PAIS,PAIS,AEMPR_CIDADE,MUNICIPIO,"
    "ANRMI_LINHA_NRM,ANRMI_COD_ITEM,ANRMI_COD_FISCAL,ACOFI_CODIGO,AITCD_COD_ITEM,ADCIT_COD_ITEM,ADCIT_DESTINO,"
    "ADEST_CODIGO,ACLFI_CLASS_FISCAL,AITCD_UNID_MEDIDA,AUNIM_CODIGO";
constexpr std::string_view kOmissionFrom =
    " FROM ADMANRMC LEFT OUTER JOIN GRLATNFC ON ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE "
    "AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF LEFT OUTER JOIN GRLASERI ON SERIE_NOTA_FISCAL = ANRMC_SERIE_NF "
    "LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANRMC_COND_FRETE "
    "LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR "
    "LEFT OUTER JOIN GRLAPAIS ON PAIS = AEMPR_PAIS "
    "LEFT OUTER JOIN GRLAMUNI ON UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE "
    "LEFT OUTER JOIN ADMANRMI ON ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND "
    "ANRMI_NUM_NRM = ANRMC_NUM_NRM "
    "LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND "
    "ACOFI_CODIGO = ANRMI_COD_FISCAL LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANRMI_COD_ITEM "
    "LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = ANRMI_EMPRESA AND ADCIT_UNIDADE = ANRMI_UNIDADE AND "
    "ADCIT_COD_ITEM = ANRMI_COD_ITEM LEFT OUTER JOIN GRLADEST ON ADEST_CODIGO = ADCIT_DESTINO "
    "LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
    "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA "
    "WHERE ANRMC_EMPRESA = ";
constexpr std::string_view kOmissionWhere =
    "ANRMC_FLAG_LVF = 'L' AND (SERIE_NOTA_FISCAL IS NULL OR SERIE_GERA_RE = 'S') AND (ATNFC_TIPO_NOTA IS NULL OR "
    "SERIE_NOTA_FISCAL IS NULL OR COND_ENTR_VENDA IS NULL OR AEMPR_CODIGO IS NULL OR PAIS IS NULL OR "
    "MUNICIPIO IS NULL OR ANRMI_NUM_NRM IS NULL OR ACOFI_CODIGO IS NULL OR "
    "((AITCD_COD_ITEM IS NULL OR ADCIT_COD_ITEM IS NULL OR ADEST_CODIGO IS NULL OR ACLFI_CLASS_FISCAL IS NULL OR "
    "AUNIM_CODIGO IS NULL) AND ";
constexpr std::string_view kReceiptOmissionOrder = ")) ORDER BY ANRMC_NUM_NRM,ANRMI_LINHA_NRM";
constexpr std::size_t kOmissionWidths[] = {10, 2, 3, 3, 3, 3, 2, 2, 5, 5, 2, 2, 30,
                                           30, 3, 16, 4, 4, 16, 16, 2, 2, 15, 4, 4};
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {3, "TIPO DE NOTA {} NAO CADASTRADO (GRLATNFC)", {2}},
    {5, "SERIE {} NAO CADASTRADA (GRLASERI)", {4}},
    {7, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {9, "FORNECEDOR {} NAO CADASTRADO (SUPAEMPR)", {8}},
    {11, "PAIS {} DO FORNECEDOR NAO CADASTRADO (GRLAPAIS)", {10}},
    {13, "MUNICIPIO {} DO FORNECEDOR NAO CADASTRADO (GRLAMUNI)", {12}},
    {14, "NOTA SEM LINHAS (ADMANRMI)"},
    {17, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {14, 16}},
    {18, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {14, 15}},
    {19, "LINHA {} ITEM {} SEM DADOS DE CUSTO (CSTADCIT)", {14, 15}},
    {21, "LINHA {} DESTINO {} NAO CADASTRADO (GRLADEST)", {14, 20}},
    {22, "LINHA {} ITEM {} SEM CLASSIFICACAO FISCAL (GRLACLFI)", {14, 15}},
    {24, "LINHA {} UNIDADE {} NAO CADASTRADA (GRLAUNIM)", {14, 23}},
};

// The receiving notes of the period a missing register row would leave out
// of the file or declare in part: only a note of a model the run writes (or
// one whose type is unknown).
std::set<std::string> receiving_notes_left_out(EfdRun& run) {
    db::SqlBuilder sql = scan_head(db::Literal(kOmissionSelect), db::Literal(kOmissionFrom),
                                   run.batch().company().str(), " AND ANRMC_UNIDADE = ", run.batch().unit().str());
    period_condition(sql, "ANRMC_DATA_CHE", run.params());
    sql << db::Literal(kOmissionWhere) << db::Literal(kReceiptBookedNote) << db::Literal(kReceiptOmissionOrder);
    const auto written = [](std::span<const std::string_view> col) {
        const std::string_view m = col[1];
        return m == "  " || c100_model(m) || energy_model(m) || communication_model(m) || transport_model(m);
    };
    return documents_left_out(run, sql, kOmissionWidths, kOmissionRegisters, written, "NRM",
                              "SCAN-RECEIVING-NOTES REGISTROS");
}

}  // namespace

ReceiptRow::ReceiptRow() : BoundRow(kColumns) {}

bool credited_icms(ReceiptRow& row) {
    if (!blank(row.text(RC_FI_COD_AJ_DIF))) {
        row.set_number(RC_BASE_ICM, Decimal());
        row.set_number(RC_PERC_ICM, Decimal());
        row.set_number(RC_CRED_ICM, Decimal());
        row.set_number(RC_VALOR_ICM, Decimal());
    }
    if (!row.number(RC_CRED_ICM).is_zero()) return true;
    row.set_number(RC_BASE_ICM, Decimal());
    row.set_number(RC_PERC_ICM, Decimal());
    return false;
}

std::string receiving_note_statement(std::string_view company, std::string_view unit, std::string_view period) {
    return head(company, unit).str() + std::string(period) + std::string(kJoins) + std::string(kReceiptBookedNote) +
           std::string(kReceiptOrder);
}

void scan_receiving_notes(EfdRun& run, BlockEHandover& handover) {
    const std::set<std::string> left_out = receiving_notes_left_out(run);
    ReceiptScan scan(run, statement(run.batch().company().str(), run.batch().unit().str(), run.params()), kNoteFields);
    if (scan.refused()) {
        scan.close();
        throw RunFailure{messages::kReadFailed, "SCAN-RECEIVING-NOTES"};
    }
    scan.next();
    std::size_t documents = 0, c500 = 0, d100 = 0, d500 = 0;
    StateRateAnswers rates;
    // DISPATCH-RECEIPT-DOCUMENT: a row whose model has no writer is
    // dropped alone; the next row goes through the dispatch again.
    while (!scan.ended()) {
        run.stop_at_lost_connection("NRM " + std::string(scan.row().text(RC_NUM_NRM)));
        const std::string_view model = scan.row().text(RC_TN_SINTEGRA);
        // A note named as left out has none of its lines declared.
        if (left_out.contains(document_key(scan.row().text(RC_NUM_NRM)))) {
            scan.next();
            continue;
        }
        if (c100_model(model)) {
            prepare_receipt_c100(run, handover, scan, rates);
        } else if (energy_model(model)) {
            prepare_receipt_c500(run, scan, scan.row());
            ++c500;
        } else if (communication_model(model)) {
            prepare_receipt_d500(run, scan, scan.row());
            ++d500;
        } else if (transport_model(model)) {
            prepare_d100(run, scan, scan.row());
            ++d100;
        } else {
            scan.next();
            continue;
        }
        if (++documents % 500 == 0) run.batch().progress(documents, 0, "NRM");
    }
    run.batch().progress(documents - c500 - d100 - d500, 0, "C100 NRM");
    run.batch().progress(c500, 0, "C500 NRM");
    run.batch().progress(d100, 0, "D100 NRM");
    run.batch().progress(d500, 0, "D500 NRM");
    const bool failed = scan.failed();
    scan.close();
    if (failed) throw RunFailure{messages::kReadFailed, "SCAN-RECEIVING-NOTES"};
}

}  // namespace erp::txb::efd
