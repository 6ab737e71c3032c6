// TXBI0004: the received documents (NRMC.TXT, one header per receiving
// note, written after its lines; NRMI.TXT, one record per note line), the
// import guides of the received lines (NFIM.TXT) and the stock-control book
// (RCPE.TXT). Each reads its rows of the company and unit in the period
// into the one row buffer of the run; the loops end on the fetch alone. A
// number the converter refuses ends the run (01599), and so does an amount
// too wide for its field (00597: quantities of 8 integer digits, values of
// 10, a note's totals of 15): a file is never written with a cut number.
#include <fmt/format.h>

#include <cstring>

#include "pgms/TXB/TXBI0004_run.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00065.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00244.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::txb::in86 {

namespace {

using pgms::fixed_date;
using pgms::fixed_digits;
using pgms::fixed_text;

using namespace column_forms;

// ---------------------------------------------------------------- receiving notes

// The receiving-note query's 58 columns. The note's kind and supplier go
// where the invoice queries put the customer's, so that the participant is
// filled as theirs is; the note type's model goes where the invoice type's.
constexpr RowColumn kReceivingColumns[] = {
    D("ANRMC_NUM_NRM", NUM_NRM, 10), D("ANRMC_DATA_CHE", DATA_CHE, 8), T("ANRMC_TIPO", TIPO_EMPR, 1),
    D("ANRMC_FORNECEDOR", CLIENTE, 5), T("ANRMC_SERIE_NF", SERIE_NF, 3), T("ANRMC_NUM_NF", NUM_NF, 10),
    D("ANRMC_DATA_EMISSAO", DATA_EMISSAO, 8), N("ANRMC_VALOR_FRETE", VALOR_FRETE, 10, 2),
    N("ANRMC_VALOR_SEGURO", VALOR_SEGURO, 10, 2), N("ANRMC_VALOR_NF", VALOR_NF, 10, 2),
    D("ANRMI_LINHA_NRM", LINHA_NRM, 3), T("ANRMI_COD_ITEM", PRODUTO, 16), T("AITCD_UNID_MEDIDA", UNID_MEDIDA, 4),
    T("ANRMI_COD_FISCAL", COD_FISCAL, 4), T("ANRMI_COD_ORIG", COD_ORIG, 1), T("ANRMI_COD_TRIB", COD_TRIB, 2),
    N("ANRMI_QTD_RECEBIDA", QTD_IMP, 8, 3), N("ANRMI_QTD_ACEITA", QTD_ACEITA, 8, 3),
    N("ANRMI_VLR_MATERIAL", VALOR_ENTR, 10, 2), N("ANRMI_BASE_IPI", BASE_IPI, 10, 2),
    N("ANRMI_BASE_ICM", BASE_ICMS, 10, 2), N("ANRMI_BASE_SUBT", BASE_SUBST, 10, 2),
    N("ANRMI_CRED_IPI", CRED_IPI, 10, 2), N("ANRMI_CRED_ICM", CRED_ICMS, 10, 2),
    N("ANRMI_VALOR_ICM", VALOR_ICMS, 10, 2), N("ANRMI_VALOR_IPI", VALOR_IPI, 10, 2),
    N("ANRMI_VALOR_SUBT", VALOR_SUBST, 10, 2), N("ANRMI_PERC_IPI", PERC_IPI, 2, 2),
    N("ANRMI_PERC_ICM", PERC_ICMS, 2, 2), D("AEMPR_CGC", CGC, 15), D("AEMPR_CPF", CPF, 11),
    T("AEMPR_RAZAO_SOCIAL", RAZAO_SOCIAL, 55), T("AEMPR_CGC_CPF", CGC_CPF, 1), T("AEMPR_INSC_EST", INSC_EST, 15),
    T("AEMPR_INSC_MUN", INSC_MUN, 15), T("AEMPR_RUA_AV", RUA_AV, 40), N("AEMPR_NRO", NRO, 5, 0),
    T("AEMPR_COMPL", COMPL, 10), T("AEMPR_BAIRRO_DIST", BAIRRO_DIST, 30), N("AEMPR_CEP", CEP, 8, 0),
    T("AEMPR_CIDADE", CIDADE, 30), T("AEMPR_ESTADO", ESTADO, 2), T("AEMPR_PAIS", PAIS, 2),
    D("AEMPR_DT_ULT_ATUAL", DT_ULT_ATUAL, 8), T("ATNFC_SINTEGRA", MODELO, 2),
    T("ACOFI_NAT_OPER_RED", NAT_OPER_RED, 8), T("ACOFI_DEVOLUCAO", DEVOLUCAO, 1), T("ACOFI_ESTOQUE", ESTOQUE, 1),
    T("ACOFI_RECU_IPI", RECU_IPI, 1), T("ACOFI_ISENTO_IPI", ISENTO_IPI, 1), T("ACOFI_OUTRAS_IPI", OUTRAS_IPI, 1),
    T("ACOFI_RECU_ICMS", RECU_ICMS, 1), T("ACOFI_ISENTO_ICMS", ISENTO_ICMS, 1),
    T("ACOFI_OUTRAS_ICMS", OUTRAS_ICMS, 1), T("ANTOP_DESCRICAO", NTOP_DESCRICAO, 55), T("ANRMI_NBMSH", NBMSH, 15),
    T("ATNFC_CODIGO", TNFC_CODIGO, 3), T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55),
};
static_assert(std::size(kReceivingColumns) == 58);
constexpr std::string_view kReceivingSelect =
    "SELECT ANRMC_NUM_NRM,ANRMC_DATA_CHE,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_SERIE_NF,ANRMC_NUM_NF,"
    "ANRMC_DATA_EMISSAO,ANRMC_VALOR_FRETE,ANRMC_VALOR_SEGURO,ANRMC_VALOR_NF,ANRMI_LINHA_NRM,ANRMI_COD_ITEM,"
    "AITCD_UNID_MEDIDA,ANRMI_COD_FISCAL,ANRMI_COD_ORIG,ANRMI_COD_TRIB,ANRMI_QTD_RECEBIDA,ANRMI_QTD_ACEITA,"
    "ANRMI_VLR_MATERIAL,ANRMI_BASE_IPI,ANRMI_BASE_ICM,ANRMI_BASE_SUBT,ANRMI_CRED_IPI,ANRMI_CRED_ICM,"
    "ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,ANRMI_VALOR_SUBT,ANRMI_PERC_IPI,ANRMI_PERC_ICM,AEMPR_CGC,AEMPR_CPF,"
    "AEMPR_RAZAO_SOCIAL,AEMPR_CGC_CPF,AEMPR_INSC_EST,AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,"
    "AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,AEMPR_PAIS,AEMPR_DT_ULT_ATUAL,ATNFC_SINTEGRA,"
    "ACOFI_NAT_OPER_RED,ACOFI_DEVOLUCAO,ACOFI_ESTOQUE,ACOFI_RECU_IPI,ACOFI_ISENTO_IPI,ACOFI_OUTRAS_IPI,"
    "ACOFI_RECU_ICMS,ACOFI_ISENTO_ICMS,ACOFI_OUTRAS_ICMS,ANTOP_DESCRICAO,ANRMI_NBMSH,ATNFC_CODIGO,AITCD_DESCRICAO";
static_assert(db::select_list_matches_columns(kReceivingSelect, kReceivingColumns));
constexpr std::string_view kReceivingFrom =
    " FROM ADMANRMC,SUPAEMPR,GRLATNFC,ADMANRMI,GRLACOFI,GRLANTOP,ENGAITCD WHERE ANRMC_EMPRESA = ";
constexpr std::string_view kReceivingJoins =
    "AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND ATNFC_EMPRESA = ANRMC_EMPRESA AND "
    "ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND ANRMI_EMPRESA = ANRMC_EMPRESA AND "
    "ANRMI_UNIDADE = ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM AND ACOFI_EMPRESA = ANRMI_EMPRESA AND "
    "ACOFI_UNIDADE = ANRMI_UNIDADE AND ACOFI_CODIGO = ANRMI_COD_FISCAL AND ANTOP_NAT_OPER = ACOFI_NAT_OPER_RED AND "
    "AITCD_COD_ITEM = ANRMI_COD_ITEM ORDER BY 1,11";

// The registers the receiving-note query joins, by outer joins.
constexpr std::string_view kReceivingOmissionSelect =
    "SELECT ANRMC_NUM_NRM,ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,AEMPR_CODIGO,ATNFC_TIPO_NOTA,ANRMI_LINHA_NRM,"
    "ANRMI_COD_ITEM,ANRMI_COD_FISCAL,ACOFI_CODIGO,ACOFI_NAT_OPER_RED,ANTOP_NAT_OPER,AITCD_COD_ITEM";
constexpr std::size_t kReceivingOmissionWidths[] = {10, 1, 5, 3, 5, 3, 3, 16, 4, 4, 8, 8, 16};
constexpr pgms::JoinedRegister kReceivingOmissionRegisters[] = {
    {4, "EMPRESA {} {} NAO CADASTRADA (SUPAEMPR)", {1, 2}},
    {5, "TIPO DE NF {} NAO CADASTRADO (GRLATNFC)", {3}},
    {6, "NRM SEM LINHAS (ADMANRMI)"},
    {9, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {6, 8}},
    {11, "LINHA {} NATUREZA {} NAO CADASTRADA (GRLANTOP)", {6, 10}},
    {12, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {6, 7}},
};

// The note type the import-guide query joins, by an outer join, for the
// notes of the period with a guide.
constexpr std::size_t kImportGuideOmissionWidths[] = {10, 3, 3};
constexpr pgms::JoinedRegister kImportGuideOmissionRegisters[] = {
    {1, "TIPO DE NF {} NAO CADASTRADO (GRLATNFC)", {2}},
};

// The import-guide query's nine columns.
constexpr RowColumn kImportGuideColumns[] = {
    D("ANRMC_NUM_NRM", NUM_NRM, 10), T("ANRMC_SERIE_NF", SERIE_NF, 3), T("ANRMC_NUM_NF", NUM_NF, 10),
    D("ANRMC_DATA_EMISSAO", DATA_EMISSAO, 8), D("ANRMI_LINHA_NRM", LINHA_NRM, 3), T("ATNFC_SINTEGRA", MODELO, 2),
    T("ATNFC_CODIGO", TNFC_CODIGO, 3), T("AOCDI_NUM_GUIA", NUM_GUIA, 15), T("AOCDI_GUIA", GUIA, 10),
};
constexpr std::string_view kImportGuideSelect =
    "SELECT ANRMC_NUM_NRM,ANRMC_SERIE_NF,ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,ANRMI_LINHA_NRM,ATNFC_SINTEGRA,"
    "ATNFC_CODIGO,AOCDI_NUM_GUIA,AOCDI_GUIA";
static_assert(db::select_list_matches_columns(kImportGuideSelect, kImportGuideColumns));

// The stock-control query's thirteen columns.
constexpr RowColumn kStockColumns[] = {
    T("ARCPE_COD_ITEM", PRODUTO, 16), T("AITCD_UNID_MEDIDA", UNID_MEDIDA, 4), D("ARCPE_DATA", DATA_EMISSAO, 8),
    T("ARCPE_TIPO", TIPO_MOV, 3), T("ARCPE_DOCU", DOCU, 5), T("ARCPE_SERIE", SERIE_NF, 3),
    T("ARCPE_NUM_DOCUM", NUM_NF, 10), T("ARCPE_COD_FISCAL", COD_FISCAL, 4), N("ARCPE_QTD_ESTOQUE", QTD_IMP, 8, 3),
    N("ARCPE_VALOR", VALOR_ENTR, 10, 2), T("ARCPE_ENTR_SAIDA", ENTR_SAIDA, 1), T("ARCPE_CODIGO", STOCK_CODE, 1),
    T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55),
};
constexpr std::string_view kStockSelect =
    "SELECT ARCPE_COD_ITEM,AITCD_UNID_MEDIDA,ARCPE_DATA,ARCPE_TIPO,ARCPE_DOCU,ARCPE_SERIE,ARCPE_NUM_DOCUM,"
    "ARCPE_COD_FISCAL,ARCPE_QTD_ESTOQUE,ARCPE_VALOR,ARCPE_ENTR_SAIDA,ARCPE_CODIGO,AITCD_DESCRICAO";
static_assert(db::select_list_matches_columns(kStockSelect, kStockColumns));

// ---------------------------------------------------------------- layouts

constexpr pgms::FixedField kNrmcFields[] = {
    fixed_text(1, 2), fixed_text(3, 5), fixed_digits(8, 6), fixed_date(14), fixed_text(22, 14), fixed_date(36),
    fixed_digits(44, 17, 2), fixed_digits(61, 17, 2), fixed_digits(78, 17, 2), fixed_digits(95, 17, 2),
    fixed_digits(112, 17, 2), fixed_digits(129, 17, 2), fixed_digits(146, 17, 2), fixed_digits(163, 17, 2),
    fixed_text(180, 14), fixed_text(194, 1), fixed_text(195, 45)};
static_assert(pgms::layout_covers(kNrmcFields, 239));
enum {
    R_MODEL, R_SERIES, R_NUMBER, R_DATE, R_SUPPLIER, R_ENTRY, R_GOODS, R_ZERO1, R_FREIGHT, R_INSURANCE, R_ZERO2,
    R_IPI, R_ST, R_TOTAL, R_SUBSTITUTE, R_PAYMENT, R_OBSERVATION
};

constexpr pgms::FixedField kNrmiFields[] = {
    fixed_text(1, 2), fixed_text(3, 5), fixed_digits(8, 6), fixed_date(14), fixed_text(22, 14),
    fixed_digits(36, 3), fixed_text(39, 20), fixed_text(59, 45), fixed_text(104, 3), fixed_text(107, 6),
    fixed_text(113, 8), fixed_digits(121, 17, 3), fixed_text(138, 3), fixed_digits(141, 17, 4),
    fixed_digits(158, 17, 2), fixed_digits(175, 17, 2), fixed_text(192, 1), fixed_digits(193, 5, 2),
    fixed_digits(198, 17, 2), fixed_digits(215, 17, 2), fixed_text(232, 3), fixed_text(235, 1),
    fixed_digits(236, 5, 2), fixed_digits(241, 17, 2), fixed_digits(258, 17, 2), fixed_digits(275, 17, 2),
    fixed_digits(292, 17, 2), fixed_text(309, 1)};
static_assert(pgms::layout_covers(kNrmiFields, 309));
enum {
    M_MODEL, M_SERIES, M_NUMBER, M_DATE, M_SUPPLIER, M_LINE, M_ITEM, M_DESCRIPTION, M_NATURE, M_CFOP, M_NCM,
    M_QUANTITY, M_UNIT, M_UNIT_VALUE, M_VALUE, M_ZERO, M_IPI_CLASS, M_IPI_RATE, M_IPI_BASE, M_IPI_VALUE,
    M_SITUATION, M_ICMS_CLASS, M_ICMS_RATE, M_ICMS_BASE, M_ICMS_VALUE, M_ST_BASE, M_ST_VALUE, M_STOCK
};

constexpr pgms::FixedField kNfimFields[] = {fixed_text(1, 2), fixed_text(3, 5), fixed_digits(8, 6), fixed_date(14),
                                            fixed_text(22, 10)};
static_assert(pgms::layout_covers(kNfimFields, 31));
enum { G_MODEL, G_SERIES, G_NUMBER, G_DATE, G_GUIDE };

constexpr pgms::FixedField kRcpeFields[] = {
    fixed_text(1, 20), fixed_text(21, 1), fixed_text(22, 3), fixed_text(25, 3), fixed_text(28, 2),
    fixed_digits(30, 12), fixed_date(42), fixed_text(50, 50), fixed_text(100, 3), fixed_digits(103, 17, 3),
    fixed_text(120, 1), fixed_digits(121, 17, 4), fixed_digits(138, 17, 2)};
static_assert(pgms::layout_covers(kRcpeFields, 154));
enum { K_ITEM, K_OWN, K_SPECIES, K_SERIES, K_BLANK, K_NUMBER, K_DATE, K_BLANK2, K_UNIT, K_QUANTITY, K_DIRECTION,
       K_UNIT_VALUE, K_VALUE };

// The unit value of an amount and its quantity, four decimals truncated;
// zero without a quantity.
Decimal unit_value(const Decimal& value, const Decimal& quantity) {
    if (quantity.is_zero()) return Decimal();
    return divide(value.abs(), quantity.abs(), 4);
}

}  // namespace

const pgms::FixedLayout kNrmcLayout{"NRMC.TXT", 239, kNrmcFields};
const pgms::FixedLayout kNrmiLayout{"NRMI.TXT", 309, kNrmiFields};
const pgms::FixedLayout kNfimLayout{"NFIM.TXT", 31, kNfimFields};
const pgms::FixedLayout kRcpeLayout{"RCPE.TXT", 154, kRcpeFields};

// ---------------------------------------------------------------- receiving notes

void In86Run::export_receiving_notes() {
    find_left_out(receiving_note_omissions(params_, run_.company().str(), run_.unit().str()),
                  kReceivingOmissionWidths, 1, kReceivingOmissionRegisters, "NRM ", "NRM");
    if (failed()) return;
    document_loop(receiving_note_query(params_, run_.company().str(), run_.unit().str()), kReceivingColumns,
                  &In86Run::write_receiving_document, "NRM ", 1);
}

void In86Run::write_receiving_document(db::Query& query, std::vector<char>& buffer) {
    const std::string note(row_[NUM_NRM]);
    invoice_ = "NRM " + note;
    pgms::FixedRecord h(kNrmcLayout);
    h.text(R_MODEL, row_[MODELO]);
    h.text(R_SERIES, row_[SERIE_NF]);
    h.digits(R_NUMBER, number_to_digits(row_[NUM_NF]));
    h.date(R_DATE, row_[DATA_EMISSAO]);
    h.text(R_SUPPLIER, tax_id(row_[CGC_CPF], row_[CGC], row_[CPF], abroad(row_[PAIS])));
    h.date(R_ENTRY, row_[DATA_CHE]);
    // A note with a date that is no day or an amount below zero goes to
    // neither file, named (refuse_negative).
    pending_.clear();
    refused_.clear();
    refuse_date("DATA DE EMISSAO", row_[DATA_EMISSAO]);
    refuse_date("DATA DE ENTRADA", row_[DATA_CHE]);
    refuse_negative("NOTA", {{"FRETE", row_.num(VALOR_FRETE)}, {"SEGURO", row_.num(VALOR_SEGURO)},
                             {"VALOR DA NOTA", row_.num(VALOR_NF)}});
    if (refused_.empty() &&
        (!put_number(h, R_FREIGHT, row_.num(VALOR_FRETE)) || !put_number(h, R_INSURANCE, row_.num(VALOR_SEGURO)) ||
         !put_number(h, R_TOTAL, row_.num(VALOR_NF))))
        return;

    // The company's registration as substitute taxpayer for the supplier's
    // state and its own. The routine's result is its own: "not registered"
    // is a normal answer and never the run's.
    {
        Text<1> function("5"), origin("0"), spare;
        Text<2> supplier_state(row_[ESTADO]);
        Num<2, 7> r1, r2, r3, r4, r5;
        Text<45> text;
        Text<15> registration;
        Num<5> result;
        call(routines::CHK00084, function, supplier_state, params_.company_state, origin, r1, r2, text,
             registration, r3, r4, r5, spare, result, run_.company(), run_.unit(), run_.database_type(), run_.env(),
             run_.conn());
        h.text(R_SUBSTITUTE, registration.view());  // its first 14 characters
    }

    // Payment kind: "1" without installments or with one due on the issue
    // date, "2" otherwise.
    {
        Num<10> number;
        text_store(number.bytes(), note);
        Num<10, 2> amount;
        Num<2> count;
        Text<20 * sizeof(NoteInstalmentShortEntry)> table;
        call(routines::CHK00065, number, amount, count, table, run_.company(), run_.unit(),
             run_.database_type(), run_.env(), run_.conn());
        const std::int64_t n = count.value().to_int64();
        const std::string_view issued = h.field(R_DATE);
        const std::string_view first_due = field_at<NoteInstalmentShortEntry>(table.bytes()).instalment.due.view();
        h.text(R_PAYMENT, n == 0 || (n == 1 && first_due == issued) ? "1" : "2");
    }

    // The note's observations.
    {
        Text<1> function("1");
        Num<10> number;
        text_store(number.bytes(), note);
        Num<3> line;
        Num<2> count;
        Text<5445> table;
        Num<5> result;
        call(routines::CHK00244, function, number, line, count, table, result, run_.company(), run_.unit(),
             run_.database_type(), run_.env(), run_.conn());
        h.text(R_OBSERVATION, observation_text(table.data(), count.value()));
    }

    ParticipantArea supplier;
    fill_customer(supplier);
    address_text(supplier);

    totals_.fill(Decimal());
    while (row_ok_ && !failed() && row_[NUM_NRM] == note) {
        write_receiving_line(h);
        if (failed()) return;
        fetch(query, kReceivingColumns, buffer);
    }
    if (failed()) return;
    if (!refused_.empty()) {
        leave_out_refused("NRM " + note);
        invoice_.clear();
        return;
    }
    if (!write_pending(kNRMI)) return;
    register_participant(supplier);
    if (failed()) return;
    // The goods, IPI and substitution totals of the selected lines.
    if (!put_number(h, R_GOODS, totals_[0]) || !put_number(h, R_IPI, totals_[1]) || !put_number(h, R_ST, totals_[2]))
        return;
    write(kNRMC, h);
    invoice_.clear();
    document_progress("NRMC.TXT");
}

void In86Run::write_receiving_line(pgms::FixedRecord& header) {
    pgms::FixedRecord l(kNrmiLayout);
    l.text(M_MODEL, row_[MODELO]);
    l.text(M_SERIES, row_[SERIE_NF]);
    l.digits(M_NUMBER, header.field(R_NUMBER));
    l.date(M_DATE, row_[DATA_EMISSAO]);
    l.text(M_SUPPLIER, tax_id(row_[CGC_CPF], row_[CGC], row_[CPF], abroad(row_[PAIS])));
    l.digits(M_LINE, row_[LINHA_NRM]);
    l.text(M_ITEM, row_[PRODUTO]);
    l.text(M_DESCRIPTION, row_[AITCD_DESCRICAO].substr(0, 45));
    l.text(M_NATURE, row_[NAT_OPER_RED].substr(0, 3));
    l.text(M_CFOP, row_[COD_FISCAL]);
    l.text(M_NCM, row_[NBMSH].substr(0, 8));
    l.text(M_UNIT, row_[UNID_MEDIDA].substr(0, 3));
    l.text(M_SITUATION, std::string(row_[COD_ORIG]) + std::string(row_[COD_TRIB]));
    l.text(M_STOCK, row_[ESTOQUE]);
    l.text(M_IPI_CLASS, tax_class(row_, RECU_IPI, CRED_IPI, ISENTO_IPI, OUTRAS_IPI));
    l.text(M_ICMS_CLASS, tax_class(row_, RECU_ICMS, CRED_ICMS, ISENTO_ICMS, OUTRAS_ICMS));
    refuse_negative("LINHA " + std::string(row_[LINHA_NRM]),
                    {{"QUANTIDADE", row_.num(QTD_IMP)}, {"VALOR", row_.num(VALOR_ENTR)},
                     {"ALIQUOTA DO IPI", row_.num(PERC_IPI)}, {"BASE DO IPI", row_.num(BASE_IPI)},
                     {"IPI", row_.num(VALOR_IPI)}, {"ALIQUOTA DO ICMS", row_.num(PERC_ICMS)},
                     {"BASE DO ICMS", row_.num(BASE_ICMS)}, {"ICMS", row_.num(VALOR_ICMS)},
                     {"BASE DO ST", row_.num(BASE_SUBST)}, {"ST", row_.num(VALOR_SUBST)}});
    if (!refused_.empty()) return;
    const std::pair<int, Decimal> amounts[] = {
        {M_QUANTITY, row_.num(QTD_IMP)},       {M_UNIT_VALUE, unit_value(row_.num(VALOR_ENTR), row_.num(QTD_IMP))},
        {M_VALUE, row_.num(VALOR_ENTR)},       {M_IPI_RATE, row_.num(PERC_IPI)},
        {M_IPI_BASE, row_.num(BASE_IPI)},      {M_IPI_VALUE, row_.num(VALOR_IPI)},
        {M_ICMS_RATE, row_.num(PERC_ICMS)},    {M_ICMS_BASE, row_.num(BASE_ICMS)},
        {M_ICMS_VALUE, row_.num(VALOR_ICMS)},  {M_ST_BASE, row_.num(BASE_SUBST)},
        {M_ST_VALUE, row_.num(VALOR_SUBST)}};
    for (const auto& [field, value] : amounts)
        if (!put_number(l, static_cast<std::size_t>(field), value)) return;
    // Into the header: goods, IPI, substitution ICMS.
    totals_[0] += row_.num(VALOR_ENTR);
    totals_[1] += row_.num(VALOR_IPI);
    totals_[2] += row_.num(VALOR_SUBST);
    pending_.push_back({std::move(l), std::string(row_[NAT_OPER_RED]), std::string(row_[NTOP_DESCRICAO]),
                        std::string(row_[PRODUTO]), std::string(row_[AITCD_DESCRICAO])});
}

// ---------------------------------------------------------------- import guides

void In86Run::export_import_guides() {
    find_left_out(import_guide_omissions(params_, run_.company().str(), run_.unit().str()),
                  kImportGuideOmissionWidths, 1, kImportGuideOmissionRegisters, "NRM ", "NRM");
    if (failed()) return;
    document_loop(import_guide_query(params_, run_.company().str(), run_.unit().str()), kImportGuideColumns,
                  &In86Run::write_import_guide, "NRM ", 1);
}

void In86Run::write_import_guide(db::Query& query, std::vector<char>& buffer) {
    // One note's guides come together (the rows are in note order); a note
    // whose issue date is no day goes with none of them, named once.
    const std::string note(row_[NUM_NRM]);
    invoice_ = "NRM " + note;
    pending_.clear();
    refused_.clear();
    refuse_date("DATA DE EMISSAO", row_[DATA_EMISSAO]);
    while (row_ok_ && !failed() && row_[NUM_NRM] == note) {
        pgms::FixedRecord r(kNfimLayout);
        r.text(G_MODEL, row_[MODELO]);
        r.text(G_SERIES, row_[SERIE_NF]);
        r.digits(G_NUMBER, number_to_digits(row_[NUM_NF]));
        if (refused_.empty()) r.date(G_DATE, row_[DATA_EMISSAO]);
        r.text(G_GUIDE, row_[NUM_GUIA].substr(5, 10));
        pending_.push_back({std::move(r), {}, {}, {}, {}});
        fetch(query, kImportGuideColumns, buffer);
    }
    if (failed()) return;
    if (!refused_.empty()) {
        leave_out_refused("NRM " + note);
        invoice_.clear();
        return;
    }
    if (!write_pending(kNFIM)) return;
    invoice_.clear();
    document_progress("NFIM.TXT");
}

// ---------------------------------------------------------------- stock control

void In86Run::export_stock_control() {
    find_left_out(stock_control_omissions(params_, run_.company().str(), run_.unit().str()), kItemOmissionWidths, 1,
                  kItemOmissionRegister, "ITEM ", "ITEM", "NAO INCLUIDO");
    if (failed()) return;
    document_loop(stock_control_query(params_, run_.company().str(), run_.unit().str()), kStockColumns,
                  &In86Run::write_stock_row, "ITEM ", 1);
}

void In86Run::write_stock_row(db::Query& query, std::vector<char>& buffer) {
    invoice_ = std::string(row_[DOCU]) + " " + std::string(row_[NUM_NF]);
    pgms::FixedRecord r(kRcpeLayout);
    r.text(K_ITEM, row_[PRODUTO]);
    r.text(K_OWN, row_[STOCK_CODE] == params_.stock_code.view() ? "I" : "F");
    r.text(K_SPECIES, row_[DOCU].substr(0, 3));
    r.text(K_SERIES, row_[SERIE_NF]);
    r.digits(K_NUMBER, "00" + number_to_digits(row_[NUM_NF]));
    r.date(K_DATE, row_[DATA_EMISSAO]);
    r.text(K_UNIT, row_[UNID_MEDIDA].substr(0, 3));
    r.text(K_DIRECTION, row_[ENTR_SAIDA]);
    // The direction (E or S) carries the movement's sign: an exit stored
    // with its quantity and value below zero is written as their size.
    const Decimal quantity = row_.num(QTD_IMP).abs(), value = row_.num(VALOR_ENTR).abs();
    if (!put_number(r, K_QUANTITY, quantity) || !put_number(r, K_UNIT_VALUE, unit_value(value, quantity)) ||
        !put_number(r, K_VALUE, value))
        return;
    if (!write(kRCPE, r)) return;
    register_item(row_[PRODUTO], row_[AITCD_DESCRICAO]);
    invoice_.clear();
    document_progress("RCPE.TXT");
    fetch(query, kStockColumns, buffer);
}

}  // namespace erp::txb::in86

namespace erp::txb {

using namespace in86;

std::string number_to_digits(std::string_view text) {
    text = text.substr(0, 10);
    const std::size_t end = text.find_last_not_of(' ');
    const std::string_view source = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    std::string out(10, '0');
    std::size_t at = 10;
    for (std::size_t i = source.size(); i > 0 && at > 0; --i) {
        const char c = source[i - 1];
        out[--at] = c >= '0' && c <= '9' ? c : '0';
    }
    return out;
}

db::SqlBuilder receiving_note_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kReceivingSelect) << db::Literal(kReceivingFrom);
    company_and_period(sql, p, " AND ANRMC_UNIDADE = ", company, unit, 5);
    sql << db::Literal(kReceivingJoins);
    return sql;
}

db::SqlBuilder receiving_note_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kReceivingOmissionSelect)
        << " FROM ADMANRMC LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR"
           " LEFT OUTER JOIN GRLATNFC ON ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE"
           " AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF LEFT OUTER JOIN ADMANRMI ON ANRMI_EMPRESA = ANRMC_EMPRESA"
           " AND ANRMI_UNIDADE = ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM"
           " LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE"
           " AND ACOFI_CODIGO = ANRMI_COD_FISCAL LEFT OUTER JOIN GRLANTOP ON ANTOP_NAT_OPER = ACOFI_NAT_OPER_RED"
           " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANRMI_COD_ITEM WHERE ANRMC_EMPRESA = ";
    company_and_period(sql, p, " AND ANRMC_UNIDADE = ", company, unit, 5);
    sql << "(AEMPR_CODIGO IS NULL OR ATNFC_TIPO_NOTA IS NULL OR ANRMI_NUM_NRM IS NULL OR ACOFI_CODIGO IS NULL"
           " OR ANTOP_NAT_OPER IS NULL OR AITCD_COD_ITEM IS NULL) ORDER BY 1,7";
    return sql;
}

db::SqlBuilder import_guide_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kImportGuideSelect)
        << " FROM ADMANRMC,GRLATNFC,ADMANRMI,SUPAOCDI WHERE ANRMC_EMPRESA = ";
    company_and_period(sql, p, " AND ANRMC_UNIDADE = ", company, unit, 5);
    sql << "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND "
           "ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM AND "
           "AOCDI_EMPRESA = ";
    sql.text(company) << " AND AOCDI_UNIDADE = ";
    sql.text(unit) << " AND AOCDI_TIPO_OC = ANRMI_TIPO_OC AND AOCDI_OC = ANRMI_OC AND AOCDI_LINHA_OC = ANRMI_LINHA_OC "
                      "AND AOCDI_PARCELA = ANRMI_PARCELA ORDER BY 1,5,8";
    return sql;
}

db::SqlBuilder import_guide_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << "SELECT ANRMC_NUM_NRM,ATNFC_TIPO_NOTA,ANRMC_TIPO_NF FROM ADMANRMC LEFT OUTER JOIN GRLATNFC ON "
           "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF "
           "INNER JOIN ADMANRMI ON ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND "
           "ANRMI_NUM_NRM = ANRMC_NUM_NRM INNER JOIN SUPAOCDI ON AOCDI_EMPRESA = ANRMC_EMPRESA AND AOCDI_UNIDADE = "
           "ANRMC_UNIDADE AND AOCDI_TIPO_OC = ANRMI_TIPO_OC AND AOCDI_OC = ANRMI_OC AND AOCDI_LINHA_OC = "
           "ANRMI_LINHA_OC AND AOCDI_PARCELA = ANRMI_PARCELA WHERE ANRMC_EMPRESA = ";
    company_and_period(sql, p, " AND ANRMC_UNIDADE = ", company, unit, 5);
    sql << "ATNFC_TIPO_NOTA IS NULL ORDER BY 1";
    return sql;
}

// Rows of one item and date come in the order they were recorded, so that
// every database gives the same file.
db::SqlBuilder stock_control_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kStockSelect) << " FROM LVFARCPE,ENGAITCD WHERE ARCPE_EMPRESA = ";
    company_and_period(sql, p, " AND ARCPE_UNIDADE = ", company, unit, 9);
    sql << "AITCD_COD_ITEM = ARCPE_COD_ITEM ORDER BY 1,3,ARCPE_SEQUENCIA";
    return sql;
}

db::SqlBuilder stock_control_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << "SELECT ARCPE_COD_ITEM,AITCD_COD_ITEM FROM LVFARCPE LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = "
           "ARCPE_COD_ITEM WHERE ARCPE_EMPRESA = ";
    company_and_period(sql, p, " AND ARCPE_UNIDADE = ", company, unit, 9);
    sql << "AITCD_COD_ITEM IS NULL ORDER BY 1";
    return sql;
}

}  // namespace erp::txb
