// TXBI0002's selection conditions and its four statements (TXBI0002.hpp).
//
// Every statement is the same for every database type: no string
// concatenation, and outer joins only in the searches of what the book
// leaves out. Values enter only through the typed builder; the
// literal pieces are those of the book's queries, with single blanks.
#include <array>
#include <string>

#include "pgms/TXB/TXBI0002.hpp"
#include "pgms/common/selection_flag.hpp"

namespace erp::txb {

namespace {

using Form = Condition::Form;

Condition condition(db::Literal column, std::string_view flag, std::string_view from, std::string_view to,
                    std::size_t width, bool type_piece = false) {
    Condition c;
    c.column = column;
    c.from = from;
    c.to = to;
    c.width = width;
    c.type_piece = type_piece;
    if (!pgms::selection_on(flag)) c.form = Form::unset;
    else c.form = from == to ? Form::equal : Form::range;
    return c;
}

void value(db::SqlBuilder& sql, const Condition& c, std::string_view v) {
    if (c.type_piece) sql.digits(v);
    else sql.text(v);
}

// The eight cost components of a slot, spelled out: the builder takes only
// texts known when the program compiles.
constexpr db::Literal kMovementSums[3] = {
    "SUM(ATRNS_VALOR_MAP_01+ATRNS_VALOR_MOD_01+ATRNS_VALOR_CIF_01+ATRNS_VALOR_BEN_01+ATRNS_VALOR_CEP_01+"
    "ATRNS_VALOR_CEI_01+ATRNS_VALOR_CGQ_01+ATRNS_VALOR_DBD_01)",
    "SUM(ATRNS_VALOR_MAP_02+ATRNS_VALOR_MOD_02+ATRNS_VALOR_CIF_02+ATRNS_VALOR_BEN_02+ATRNS_VALOR_CEP_02+"
    "ATRNS_VALOR_CEI_02+ATRNS_VALOR_CGQ_02+ATRNS_VALOR_DBD_02)",
    "SUM(ATRNS_VALOR_MAP_03+ATRNS_VALOR_MOD_03+ATRNS_VALOR_CIF_03+ATRNS_VALOR_BEN_03+ATRNS_VALOR_CEP_03+"
    "ATRNS_VALOR_CEI_03+ATRNS_VALOR_CGQ_03+ATRNS_VALOR_DBD_03)"};
constexpr db::Literal kCostRowSums[3] = {
    "SUM(ADOPH_VALOR_MAP_01+ADOPH_VALOR_MOD_01+ADOPH_VALOR_CIF_01+ADOPH_VALOR_BEN_01+ADOPH_VALOR_CEP_01+"
    "ADOPH_VALOR_CEI_01+ADOPH_VALOR_CGQ_01+ADOPH_VALOR_DBD_01)",
    "SUM(ADOPH_VALOR_MAP_02+ADOPH_VALOR_MOD_02+ADOPH_VALOR_CIF_02+ADOPH_VALOR_BEN_02+ADOPH_VALOR_CEP_02+"
    "ADOPH_VALOR_CEI_02+ADOPH_VALOR_CGQ_02+ADOPH_VALOR_DBD_02)",
    "SUM(ADOPH_VALOR_MAP_03+ADOPH_VALOR_MOD_03+ADOPH_VALOR_CIF_03+ADOPH_VALOR_BEN_03+ADOPH_VALOR_CEP_03+"
    "ADOPH_VALOR_CEI_03+ADOPH_VALOR_CGQ_03+ADOPH_VALOR_DBD_03)"};
constexpr db::Literal kDebitSums[3] = {
    "SUM(AVDOP_VAL_MAP1+AVDOP_VAL_MOD1+AVDOP_VAL_CIF1+AVDOP_VAL_BEN1+AVDOP_VAL_CEP1+AVDOP_VAL_CEI1+"
    "AVDOP_VAL_CGQ1+AVDOP_VAL_DBD1)",
    "SUM(AVDOP_VAL_MAP2+AVDOP_VAL_MOD2+AVDOP_VAL_CIF2+AVDOP_VAL_BEN2+AVDOP_VAL_CEP2+AVDOP_VAL_CEI2+"
    "AVDOP_VAL_CGQ2+AVDOP_VAL_DBD2)",
    "SUM(AVDOP_VAL_MAP3+AVDOP_VAL_MOD3+AVDOP_VAL_CIF3+AVDOP_VAL_BEN3+AVDOP_VAL_CEP3+AVDOP_VAL_CEI3+"
    "AVDOP_VAL_CGQ3+AVDOP_VAL_DBD3)"};
constexpr db::Literal kProcessingSums[3] = {
    "SUM(ABENE_VALOR_MAP1+ABENE_VALOR_MOD1+ABENE_VALOR_CIF1+ABENE_VALOR_BEN1+ABENE_VALOR_CEP1+"
    "ABENE_VALOR_CEI1+ABENE_VALOR_CGQ1+ABENE_VALOR_DBD1)",
    "SUM(ABENE_VALOR_MAP2+ABENE_VALOR_MOD2+ABENE_VALOR_CIF2+ABENE_VALOR_BEN2+ABENE_VALOR_CEP2+"
    "ABENE_VALOR_CEI2+ABENE_VALOR_CGQ2+ABENE_VALOR_DBD2)",
    "SUM(ABENE_VALOR_MAP3+ABENE_VALOR_MOD3+ABENE_VALOR_CIF3+ABENE_VALOR_BEN3+ABENE_VALOR_CEP3+"
    "ABENE_VALOR_CEI3+ABENE_VALOR_CGQ3+ABENE_VALOR_DBD3)"};

void sums(db::SqlBuilder& sql, const db::Literal (&s)[3]) { sql << s[0] << "," << s[1] << "," << s[2]; }

void date(db::SqlBuilder& sql, const QueryKey& k) { sql.date_dmy(k.date); }

}  // namespace

// ---------------------------------------------------------------- conditions

void append(db::SqlBuilder& sql, const Condition& c) {
    if (c.form == Form::unset) return;
    if (c.type_piece) sql << " AND ";
    else sql << " ";
    sql << c.column;
    if (c.form == Form::equal) {
        sql << " = ";
        value(sql, c, c.from);
    } else {
        sql << " >= ";
        value(sql, c, c.from);
        sql << " AND " << c.column << " <= ";
        value(sql, c, c.to);
    }
    if (c.type_piece) sql << " ";
    else sql << " AND ";
}

std::string piece_image(const Condition& c) {
    db::SqlBuilder sql;
    append(sql, c);
    std::string image = sql.str();
    if (c.form != Form::range) image += '\0';
    if (image.size() < c.width) image.resize(c.width, ' ');
    return image;
}

Conditions build_conditions(const InventoryParameters& p) {
    const std::string_view item_flag = p.item_filter.view(), from = p.item_from.view(), to = p.item_to.view();
    Conditions c;
    c.item_opsf = condition("AOPSF_COD_ITEM", item_flag, from, to, 83);
    c.item_nrmi = condition("ANRMI_COD_ITEM", item_flag, from, to, 83);
    c.item_trns = condition("ATRNS_COD_ITEM", item_flag, from, to, 83);
    c.item_nfms = condition("ANFMS_CODIGO_ITEM", item_flag, from, to, 89);
    c.commodity = condition("AITCD_COMMC_CODE", p.commodity_filter.view(), p.commodity_from.view(),
                            p.commodity_to.view(), 75);
    c.origin = condition("AITDT_PROCEDENCIA", p.origin_filter.view(), p.origin_from.view(), p.origin_to.view(), 59);
    c.status = condition("AITCD_STS_DOCUM", p.status_filter.view(), p.status_from.view(), p.status_to.view(), 57);
    c.item_type =
        condition("ADCIT_TIPO_ITEM", p.type_filter.view(), p.type_from.view(), p.type_to.view(), 57, true);
    return c;
}

// ---------------------------------------------------------------- movements

namespace {

// The movements of the run's items up to the date, joined with their item:
// the conditions after " WHERE " that both movement statements share.
void movements_by_the_date(db::SqlBuilder& sql, const QueryKey& k, const Conditions& c) {
    sql << "ATRNS_EMPRESA = ";
    sql.text(k.company) << " AND ATRNS_UNIDADE = ";
    sql.text(k.unit) << " AND ";
    append(sql, c.item_trns);
    sql << "ATRNS_DATA <= ";
    date(sql, k);
    sql << " AND ATRNS_SINAL <> ' ' AND AITCD_COD_ITEM = ATRNS_COD_ITEM AND ";
    append(sql, c.commodity);
    append(sql, c.status);
}

}  // namespace

db::SqlBuilder movement_query(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << "SELECT AITCD_COD_ITEM,AITDT_PROCEDENCIA,SUM(ATRNS_QTD_ESTOQUE),";
    sums(sql, kMovementSums);
    sql << " FROM ADMATRNS,ENGAITCD,ENGAITDT,GRLADOCU,GRLAPROC,CSTADCIT WHERE ";
    movements_by_the_date(sql, k, c);
    sql << "AITDT_EMPRESA = ATRNS_EMPRESA AND AITDT_UNIDADE = ATRNS_UNIDADE AND AITDT_COD_ITEM = ATRNS_COD_ITEM AND ";
    append(sql, c.origin);
    sql << "APROC_CODIGO = AITDT_PROCEDENCIA AND APROC_GERA_INV = 'S' AND ADOCU_EMPRESA = ATRNS_EMPRESA AND "
           "ADOCU_UNIDADE = ATRNS_UNIDADE AND ADOCU_CODIGO = ATRNS_DOCUMENTO AND ADOCU_USA_LIVRO = 'S' AND "
           "ADCIT_EMPRESA = AITDT_EMPRESA AND ADCIT_UNIDADE = AITDT_UNIDADE AND ADCIT_COD_ITEM = AITDT_COD_ITEM ";
    append(sql, c.item_type);
    sql << "GROUP BY AITCD_COD_ITEM,AITDT_PROCEDENCIA ORDER BY 1";
    return sql;
}

db::SqlBuilder unregistered_movement_query(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << "SELECT ATRNS_COD_ITEM,ATRNS_DOCUMENTO,SUM(ATRNS_QTD_ESTOQUE)," << kMovementSums[0];
    sql << " FROM ADMATRNS,ENGAITCD WHERE ";
    movements_by_the_date(sql, k, c);
    sql << "(NOT EXISTS (SELECT ADOCU_CODIGO FROM GRLADOCU WHERE ADOCU_EMPRESA = ATRNS_EMPRESA AND "
           "ADOCU_UNIDADE = ATRNS_UNIDADE AND ADOCU_CODIGO = ATRNS_DOCUMENTO) OR NOT EXISTS (SELECT AITDT_COD_ITEM "
           "FROM ENGAITDT,GRLAPROC WHERE AITDT_EMPRESA = ATRNS_EMPRESA AND AITDT_UNIDADE = ATRNS_UNIDADE AND "
           "AITDT_COD_ITEM = ATRNS_COD_ITEM AND APROC_CODIGO = AITDT_PROCEDENCIA) OR NOT EXISTS (SELECT ADCIT_COD_ITEM "
           "FROM CSTADCIT WHERE ADCIT_EMPRESA = ATRNS_EMPRESA AND ADCIT_UNIDADE = ATRNS_UNIDADE AND ADCIT_COD_ITEM = "
           "ATRNS_COD_ITEM)) "
           "GROUP BY ATRNS_COD_ITEM,ATRNS_DOCUMENTO ORDER BY 1,2";
    return sql;
}

// ---------------------------------------------------------------- receipts

namespace {

// The conditions both receipt branches share, from the company up to the
// documents that count for the book; the first branch adds the line's
// fiscal nature.
void receipt_conditions(db::SqlBuilder& sql, const QueryKey& k, const Conditions& c, bool nature) {
    sql << " WHERE ANRMI_EMPRESA = ";
    sql.text(k.company) << " AND ANRMI_UNIDADE = ";
    sql.text(k.unit) << " AND ";
    append(sql, c.item_nrmi);
    sql << "(ANRMI_DATA_CONF > ";
    date(sql, k);
    sql << " OR ANRMI_DATA_CONF = '00000000') AND AITCD_COD_ITEM = ANRMI_COD_ITEM AND ";
    append(sql, c.commodity);
    append(sql, c.status);
    sql << "AITDT_EMPRESA = ANRMI_EMPRESA AND AITDT_UNIDADE = ANRMI_UNIDADE AND AITDT_COD_ITEM = ANRMI_COD_ITEM AND ";
    append(sql, c.origin);
    sql << "APROC_CODIGO = AITDT_PROCEDENCIA AND APROC_GERA_INV = 'S' AND ";
    if (nature)
        sql << "ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND ACOFI_CODIGO = ANRMI_COD_FISCAL "
               "AND ";
    sql << "ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = ANRMI_UNIDADE AND ANRMC_NUM_NRM = ANRMI_NUM_NRM AND "
           "ANRMC_DATA_CHE <= ";
    date(sql, k);
    sql << " AND ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF "
           "AND ADOCU_EMPRESA = ATNFC_EMPRESA AND ADOCU_UNIDADE = ATNFC_UNIDADE AND ADOCU_CODIGO = ATNFC_DOCUMENTO AND "
           "ADOCU_USA_LIVRO = 'S' AND ";
}

constexpr db::Literal kCostingJoin =
    "ADCIT_EMPRESA = AITDT_EMPRESA AND ADCIT_UNIDADE = AITDT_UNIDADE AND ADCIT_COD_ITEM = AITDT_COD_ITEM ";

}  // namespace

db::SqlBuilder receipt_query(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << "SELECT '1',AITCD_COD_ITEM,AITDT_PROCEDENCIA,ANRMI_TIPO_OC,ANRMI_DATA_COTACAO,ANRMI_QTD_RECEBIDA,0,"
           "ANRMI_VLR_MAT_2,ANRMI_VLR_MAT_3,ANRMI_FRETE_MAT,ANRMI_VALOR_DSPF,ANRMI_VALOR_DESP1,ANRMI_VALOR_DESP2,"
           "ANRMI_VALOR_FRETE,ANRMI_VALOR_SEGURO,ANRMI_CUSTO_MAT,ACOFI_DEVOLUCAO,ACOFI_CUSTOS,ACOFI_ESTOQUE FROM "
           "ADMANRMI,ENGAITCD,ENGAITDT,GRLACOFI,ADMANRMC,GRLATNFC,GRLADOCU,GRLAPROC,CSTADCIT";
    receipt_conditions(sql, k, c, true);
    sql << kCostingJoin;
    append(sql, c.item_type);
    sql << "UNION ALL SELECT '2',AITCD_COD_ITEM,AITDT_PROCEDENCIA,' ','00000000',0,SUM(ATRNS_QTD_ESTOQUE),"
        << kMovementSums[1] << "," << kMovementSums[2] << ",0,0,0,0,0,0," << kMovementSums[0]
        << ",' ',' ',' ' FROM ADMANRMI,ENGAITCD,ENGAITDT,ADMANRMC,GRLATNFC,GRLADOCU,ADMANRTR,ADMATRNS,GRLAPROC,"
           "CSTADCIT";
    receipt_conditions(sql, k, c, false);
    sql << "ANRTR_EMPRESA = ANRMI_EMPRESA AND ANRTR_UNIDADE = ANRMI_UNIDADE AND ANRTR_NUM_NRM = ANRMI_NUM_NRM AND "
           "ANRTR_LINHA_NRM = ANRMI_LINHA_NRM AND ATRNS_EMPRESA = ANRTR_EMPRESA AND ATRNS_UNIDADE = ANRTR_UNIDADE AND "
           "ATRNS_COD_ITEM = ANRTR_COD_ITEM AND ATRNS_DOCUMENTO = ANRTR_DOCUMENTO AND ATRNS_NUM_DOCUM = "
           "ANRTR_NUM_DOCUM AND ATRNS_LOCALIZACAO = ANRTR_LOCALIZACAO AND ATRNS_LOTE = ANRTR_LOTE AND ATRNS_DATA <= ";
    date(sql, k);
    sql << " AND " << kCostingJoin;
    append(sql, c.item_type);
    sql << "GROUP BY AITCD_COD_ITEM,AITDT_PROCEDENCIA ORDER BY 2,1";
    return sql;
}

// ---------------------------------------------------------------- work in process

namespace {

// The orders issued, started and not ended by the date.
void orders_open_on_the_date(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "AOPSF_DATA_EMISSAO <= ";
    date(sql, k);
    sql << " AND AOPSF_DATA_EFET <> '00000000' AND AOPSF_DATA_EFET <= ";
    date(sql, k);
    sql << " AND (AOPSF_DATA_TER > ";
    date(sql, k);
    sql << " OR AOPSF_DATA_TER = '00000000')";
}

// One branch of the work-in-process statement: its select list up to
// column 8 (`head`, then the three slot sums when given), its tables and
// its own conditions (written by `own`, each ending in " AND ").
void wip_branch(db::SqlBuilder& sql, const QueryKey& k, const Conditions& c, db::Literal head,
                const db::Literal (*slot_sums)[3], db::Literal tables, bool orders_only,
                void (*own)(db::SqlBuilder&, const QueryKey&)) {
    sql << head;
    if (slot_sums) sums(sql, *slot_sums);
    sql << " FROM " << tables << " WHERE AOPSF_EMPRESA = ";
    sql.text(k.company) << " AND AOPSF_UNIDADE = ";
    sql.text(k.unit) << " AND ";
    append(sql, c.item_opsf);
    if (orders_only) sql << "AOPSF_TIPO_OP = 'P' AND ";
    orders_open_on_the_date(sql, k);
    sql << " AND AITCD_COD_ITEM = AOPSF_COD_ITEM AND ";
    append(sql, c.commodity);
    append(sql, c.status);
    sql << "AITDT_EMPRESA = AOPSF_EMPRESA AND AITDT_UNIDADE = AOPSF_UNIDADE AND AITDT_COD_ITEM = AOPSF_COD_ITEM AND ";
    append(sql, c.origin);
    sql << "APROC_CODIGO = AITDT_PROCEDENCIA AND APROC_GERA_INV = 'S' AND ";
    if (own) own(sql, k);
    sql << kCostingJoin;
    append(sql, c.item_type);
    sql << "GROUP BY AITCD_COD_ITEM,AITDT_PROCEDENCIA ";
}

void allocations(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "ACALO_EMPRESA = AOPSF_EMPRESA AND ACALO_UNIDADE = AOPSF_UNIDADE AND ACALO_NUM_OP = AOPSF_NUM_OP AND "
           "ACALO_DATA <= ";
    date(sql, k);
    sql << " AND ACALO_SOMA = 'S' AND ATRNS_EMPRESA = ACALO_EMPRESA AND ATRNS_UNIDADE = ACALO_UNIDADE AND "
           "ATRNS_COD_ITEM = ACALO_COD_ITEM AND ATRNS_DOCUMENTO = ACALO_DOCUMENTO AND ATRNS_NUM_DOCUM = "
           "ACALO_NUM_DOCUM AND ATRNS_LOCALIZACAO = ACALO_LOCALIZACAO AND ATRNS_LOTE = ACALO_LOTE AND ATRNS_SINAL "
           "<> ' ' AND ";
}
void output(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "AOPTR_EMPRESA = AOPSF_EMPRESA AND AOPTR_UNIDADE = AOPSF_UNIDADE AND AOPTR_NUM_OP = AOPSF_NUM_OP AND "
           "AOPTR_DATA <= ";
    date(sql, k);
    sql << " AND ATRNS_EMPRESA = AOPTR_EMPRESA AND ATRNS_UNIDADE = AOPTR_UNIDADE AND ATRNS_COD_ITEM = "
           "AOPTR_COD_ITEM AND ATRNS_DOCUMENTO = AOPTR_DOCUMENTO AND ATRNS_NUM_DOCUM = AOPTR_NUM_DOCUM AND "
           "ATRNS_LOCALIZACAO = AOPTR_LOCALIZACAO AND ATRNS_LOTE = AOPTR_LOTE AND ATRNS_SINAL <> ' ' AND ";
}
void standard_times(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "APAAP_EMPRESA = AOPSF_EMPRESA AND APAAP_UNIDADE = AOPSF_UNIDADE AND APAAP_NUM_OP = AOPSF_NUM_OP AND "
           "APAAP_DATA <= ";
    date(sql, k);
    sql << " AND ADOPH_EMPRESA = APAAP_EMPRESA AND ADOPH_UNIDADE = APAAP_UNIDADE AND ADOPH_NUM_OP = APAAP_NUM_OP AND "
           "ADOPH_DATA = APAAP_DATA_CONT AND ADOPH_HORA = APAAP_HORA_CONT AND ";
}
void booked_times(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "AAPON_NUM_OP = AOPSF_NUM_OP AND AAPOD_MAQUINA = AAPON_MAQUINA AND AAPOD_DATA_INICIO = "
           "AAPON_DATA_INICIO AND AAPOD_HORA_INICIO = AAPON_HORA_INICIO AND AAPOD_DATA_APON <= ";
    date(sql, k);
    sql << " AND ADOPH_EMPRESA = AOPSF_EMPRESA AND ADOPH_UNIDADE = AOPSF_UNIDADE AND ADOPH_NUM_OP = AAPON_NUM_OP AND "
           "((CSTADOPH.ADOPH_DATA = AAPOD_DATA_PROJ AND CSTADOPH.ADOPH_HORA = AAPOD_HORA_PROJ) OR "
           "(CSTADOPH.ADOPH_DATA = AAPOD_DATA_REAL AND CSTADOPH.ADOPH_HORA = AAPOD_HORA_REAL)) AND ";
}
void debits(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "AVDOP_EMPRESA = AOPSF_EMPRESA AND AVDOP_UNIDADE = AOPSF_UNIDADE AND AVDOP_NUM_OP = AOPSF_NUM_OP AND "
           "ADBOP_EMPRESA = AVDOP_EMPRESA AND ADBOP_UNIDADE = AVDOP_UNIDADE AND ADBOP_NUMERO = AVDOP_NUM_DOC AND "
           "ADBOP_DATA_CAD <= ";
    date(sql, k);
    sql << " AND ";
}
void processing(db::SqlBuilder& sql, const QueryKey& k) {
    sql << "ABENE_EMPRESA = AOPSF_EMPRESA AND ABENE_UNIDADE = AOPSF_UNIDADE AND ABENE_NUM_OP = AOPSF_NUM_OP AND "
           "ABENE_DATA_CAD <= ";
    date(sql, k);
    sql << " AND ANRMI_EMPRESA = ABENE_EMPRESA AND ANRMI_UNIDADE = ABENE_UNIDADE AND ANRMI_NUM_NRM = ABENE_NUM_NRM "
           "AND ANRMI_LINHA_NRM = ABENE_LINHA_NRM AND ";
}

}  // namespace

db::SqlBuilder work_in_process_query(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    // The kinds in the order "0", "1", "5", "2", "6", "3", "4".
    wip_branch(sql, k, c, "SELECT '0',AITCD_COD_ITEM,AITDT_PROCEDENCIA,SUM(AOPSF_QTD_FABRICAR),0,0,0,0", nullptr,
               "CPRAOPSF,ENGAITCD,ENGAITDT,GRLAPROC,CSTADCIT", true, nullptr);
    sql << "UNION ";
    wip_branch(sql, k, c, "SELECT '1',AITCD_COD_ITEM,AITDT_PROCEDENCIA,0,0,", &kMovementSums,
               "CPRAOPSF,ENGAITCD,ENGAITDT,CSTACALO,ADMATRNS,GRLAPROC,CSTADCIT", false, allocations);
    sql << "UNION ";
    wip_branch(sql, k, c, "SELECT '5',AITCD_COD_ITEM,AITDT_PROCEDENCIA,0,SUM(ATRNS_QTD_ESTOQUE),", &kMovementSums,
               "CPRAOPSF,ENGAITCD,ENGAITDT,CPRAOPTR,ADMATRNS,GRLAPROC,CSTADCIT", false, output);
    sql << "UNION ";
    wip_branch(sql, k, c, "SELECT '2',AITCD_COD_ITEM,AITDT_PROCEDENCIA,0,0,", &kCostRowSums,
               "CPRAOPSF,ENGAITCD,ENGAITDT,CPRAPAAP,CSTADOPH,GRLAPROC,CSTADCIT", false, standard_times);
    sql << "UNION ";
    wip_branch(sql, k, c, "SELECT '6',AITCD_COD_ITEM,AITDT_PROCEDENCIA,0,0,", &kCostRowSums,
               "CPRAOPSF,ENGAITCD,ENGAITDT,CPRAAPON,CPRAAPOD,CSTADOPH,GRLAPROC,CSTADCIT", false, booked_times);
    sql << "UNION ";
    wip_branch(sql, k, c, "SELECT '3',AITCD_COD_ITEM,AITDT_PROCEDENCIA,0,0,", &kDebitSums,
               "CPRAOPSF,ENGAITCD,ENGAITDT,CSTAVDOP,CSTADBOP,GRLAPROC,CSTADCIT", false, debits);
    sql << "UNION ";
    wip_branch(sql, k, c, "SELECT '4',AITCD_COD_ITEM,AITDT_PROCEDENCIA,0,0,", &kProcessingSums,
               "CPRAOPSF,ENGAITCD,ENGAITDT,CSTABENE,ADMANRMI,GRLAPROC,CSTADCIT", false, processing);
    sql << "ORDER BY 2,1";
    return sql;
}

// ---------------------------------------------------------------- other parties

namespace {

// The conditions both party branches share, from the company up to the
// origins that take part in the inventory.
void party_conditions(db::SqlBuilder& sql, const QueryKey& k, const Conditions& c) {
    sql << "WHERE ANFMS_EMPRESA = ";
    sql.text(k.company) << " AND ANFMS_UNIDADE = ";
    sql.text(k.unit) << " AND ";
    append(sql, c.item_nfms);
    sql << "ANFMS_DATA_CHE <= ";
    date(sql, k);
    sql << " AND AITCD_COD_ITEM = ANFMS_CODIGO_ITEM AND ";
    append(sql, c.commodity);
    append(sql, c.status);
    sql << "AITDT_EMPRESA = ANFMS_EMPRESA AND AITDT_UNIDADE = ANFMS_UNIDADE AND AITDT_COD_ITEM = ANFMS_CODIGO_ITEM AND ";
    append(sql, c.origin);
    sql << "APROC_CODIGO = AITDT_PROCEDENCIA AND APROC_GERA_INV = 'S' AND ";
}

constexpr db::Literal kPartyGroup =
    "GROUP BY ANFMS_TIPO,AITCD_COD_ITEM,AITDT_PROCEDENCIA,ANFMS_TIPO_EMP,ANFMS_COD_EMPRESA ";

}  // namespace

db::SqlBuilder party_query(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << "SELECT '1',ANFMS_TIPO,AITCD_COD_ITEM,AITDT_PROCEDENCIA,ANFMS_TIPO_EMP,ANFMS_COD_EMPRESA,SUM(ANFMS_QTD_NF),"
           "SUM(ANFMS_VLR_MATERIAL) FROM ADMANFMS,ENGAITCD,ENGAITDT,GRLAPROC,CSTADCIT ";
    party_conditions(sql, k, c);
    sql << kCostingJoin;
    append(sql, c.item_type);
    sql << kPartyGroup;
    sql << "UNION SELECT '2',ANFMS_TIPO,AITCD_COD_ITEM,AITDT_PROCEDENCIA,ANFMS_TIPO_EMP,ANFMS_COD_EMPRESA,"
           "SUM(ANFDT_QTDREF_NF_AB),SUM(ANFDT_VLR_MATERIAL) FROM ADMANFMS,ENGAITCD,ENGAITDT,ADMANFDT,GRLAPROC,"
           "CSTADCIT ";
    party_conditions(sql, k, c);
    sql << "ANFDT_EMPRESA = ANFMS_EMPRESA AND ANFDT_UNIDADE = ANFMS_UNIDADE AND ANFDT_TIPO = ANFMS_TIPO AND "
           "ANFDT_TIPO_EMP = ANFMS_TIPO_EMP AND ANFDT_COD_EMPRESA = ANFMS_COD_EMPRESA AND ANFDT_NF_ABERTURA = "
           "ANFMS_NF_ABERTURA AND ANFDT_ITEM_NF_AB = ANFMS_ITEM_NF_AB AND ANFDT_DATA_NF_FEC <= ";
    date(sql, k);
    sql << " AND " << kCostingJoin;
    append(sql, c.item_type);
    sql << kPartyGroup << "ORDER BY 3,5,6,1";
    return sql;
}

// ---------------------------------------------------------------- what is left out

namespace {

// The head of a search: the document's item, the item's register keys
// and `more` columns, from `from` (its inner joins included), the item's
// registers each taken by an outer join on the item column, `joins`, and
// the conditions on the company, the unit and the run's items.
struct InventorySearchSource {
    db::Literal item, more, from, joins, company, unit;
};

void inventory_search_head(db::SqlBuilder& sql, const InventorySearchSource& s, const QueryKey& k, const Condition& items) {
    sql << "SELECT " << s.item << ",AITCD_COD_ITEM,AITDT_COD_ITEM,AITDT_PROCEDENCIA,APROC_CODIGO,ADCIT_COD_ITEM,"
        << s.more << " FROM " << s.from << " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = " << s.item
        << " LEFT OUTER JOIN ENGAITDT ON AITDT_EMPRESA = " << s.company << " AND AITDT_UNIDADE = " << s.unit
        << " AND AITDT_COD_ITEM = " << s.item
        << " LEFT OUTER JOIN GRLAPROC ON APROC_CODIGO = AITDT_PROCEDENCIA LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = "
        << s.company << " AND ADCIT_UNIDADE = " << s.unit << " AND ADCIT_COD_ITEM = " << s.item << s.joins
        << " WHERE " << s.company << " = ";
    sql.text(k.company) << " AND " << s.unit << " = ";
    sql.text(k.unit) << " AND ";
    append(sql, items);
}

// The end of a search, after the source's own conditions: those from the
// commodity on (an item whose origin is registered and takes no part in
// the inventory, or whose costing row is of a type the run does not
// select, is not one the book would take), then that one of the item's
// registers, or `missing`, is missing.
void inventory_search_tail(db::SqlBuilder& sql, const Conditions& c, db::Literal missing) {
    sql << " AND ";
    append(sql, c.commodity);
    append(sql, c.status);
    append(sql, c.origin);
    sql << "(APROC_CODIGO IS NULL OR APROC_GERA_INV = 'S') AND (ADCIT_COD_ITEM IS NULL OR (1 = 1";
    append(sql, c.item_type);
    sql << ")) AND (AITCD_COD_ITEM IS NULL OR AITDT_COD_ITEM IS NULL OR APROC_CODIGO IS NULL OR ADCIT_COD_ITEM IS "
           "NULL" << missing << ") ORDER BY 1,7";
}

}  // namespace

db::SqlBuilder receipt_omissions(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    inventory_search_head(sql,
                {"ANRMI_COD_ITEM", "ANRMI_NUM_NRM,ANRMI_COD_FISCAL,ACOFI_CODIGO",
                 "ADMANRMI JOIN ADMANRMC ON ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = ANRMI_UNIDADE AND "
                 "ANRMC_NUM_NRM = ANRMI_NUM_NRM JOIN GRLATNFC ON ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = "
                 "ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF JOIN GRLADOCU ON ADOCU_EMPRESA = ATNFC_EMPRESA AND "
                 "ADOCU_UNIDADE = ATNFC_UNIDADE AND ADOCU_CODIGO = ATNFC_DOCUMENTO",
                 " LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND "
                 "ACOFI_CODIGO = ANRMI_COD_FISCAL",
                 "ANRMI_EMPRESA", "ANRMI_UNIDADE"},
                k, c.item_nrmi);
    sql << "(ANRMI_DATA_CONF > ";
    date(sql, k);
    sql << " OR ANRMI_DATA_CONF = '00000000') AND ANRMC_DATA_CHE <= ";
    date(sql, k);
    sql << " AND ADOCU_USA_LIVRO = 'S'";
    inventory_search_tail(sql, c, " OR ACOFI_CODIGO IS NULL");
    return sql;
}

db::SqlBuilder work_in_process_omissions(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    inventory_search_head(sql, {"AOPSF_COD_ITEM", "AOPSF_NUM_OP,' ',' '", "CPRAOPSF", "", "AOPSF_EMPRESA", "AOPSF_UNIDADE"}, k,
                c.item_opsf);
    orders_open_on_the_date(sql, k);
    sql << " AND (AOPSF_TIPO_OP = 'P'";
    // An order of another type is in process only with what was charged
    // to it or delivered by it (by the date, where the row is dated).
    static constexpr struct {
        db::Literal rows;
        bool dated;
    } kCharged[] = {
        {"CSTACALO WHERE ACALO_EMPRESA = AOPSF_EMPRESA AND ACALO_UNIDADE = AOPSF_UNIDADE AND ACALO_NUM_OP = "
         "AOPSF_NUM_OP AND ACALO_DATA <= ",
         true},
        {"CPRAOPTR WHERE AOPTR_EMPRESA = AOPSF_EMPRESA AND AOPTR_UNIDADE = AOPSF_UNIDADE AND AOPTR_NUM_OP = "
         "AOPSF_NUM_OP AND AOPTR_DATA <= ",
         true},
        {"CPRAPAAP WHERE APAAP_EMPRESA = AOPSF_EMPRESA AND APAAP_UNIDADE = AOPSF_UNIDADE AND APAAP_NUM_OP = "
         "AOPSF_NUM_OP AND APAAP_DATA <= ",
         true},
        {"CPRAAPON WHERE AAPON_NUM_OP = AOPSF_NUM_OP", false},
        {"CSTAVDOP WHERE AVDOP_EMPRESA = AOPSF_EMPRESA AND AVDOP_UNIDADE = AOPSF_UNIDADE AND AVDOP_NUM_OP = "
         "AOPSF_NUM_OP",
         false},
        {"CSTABENE WHERE ABENE_EMPRESA = AOPSF_EMPRESA AND ABENE_UNIDADE = AOPSF_UNIDADE AND ABENE_NUM_OP = "
         "AOPSF_NUM_OP AND ABENE_DATA_CAD <= ",
         true},
    };
    for (const auto& charged : kCharged) {
        sql << " OR EXISTS (SELECT 1 FROM " << charged.rows;
        if (charged.dated) date(sql, k);
        sql << ")";
    }
    sql << ")";
    inventory_search_tail(sql, c, "");
    return sql;
}

db::SqlBuilder party_omissions(const QueryKey& k, const Conditions& c) {
    db::SqlBuilder sql(kStatementBuffer);
    inventory_search_head(sql,
                {"ANFMS_CODIGO_ITEM", "ANFMS_NF_ABERTURA,' ',' '", "ADMANFMS", "", "ANFMS_EMPRESA", "ANFMS_UNIDADE"}, k,
                c.item_nfms);
    sql << "ANFMS_DATA_CHE <= ";
    date(sql, k);
    inventory_search_tail(sql, c, "");
    return sql;
}

}  // namespace erp::txb
