// TXBI0005, the electronic register of issued invoices of one company,
// unit and period: a batch run on the batch-run frame, reading its
// parameters from the record LVFLRENF (TXBI0005.hpp), written by hand or
// by a screen outside the system.
//
// The run only reads, inside one read-only snapshot. It checks the
// parameters (01442 no record, 00018 a date that is no day, 00079 the first
// day after the last), reads the company (CHK00144 "L"; its message, 00199,
// when not found), writes record "10", one group of records per invoice
// from the invoice lines of the period and record "90" into a temporary
// file beside REGISTER-FILE-PATH, and gives that file the register's name
// by a replacing rename once it is complete and closed. Any failure (a
// refused statement or a failed fetch 01599, a value or a count too wide
// for its field 00597, a file that could not be written) leaves the earlier
// register as it was and no temporary file.
//
// The print file LVFRRENF is one page: its heading and the line of a run
// without records, and the failure's line (number, text and the invoice at
// hand, or the register's path whole) when the run failed. A line longer
// than the page goes on continuation lines (pgms/common/report_pages.hpp).
//
// An invoice of the period that lacks a register row its statement joins
// (partner, nature, payment or delivery condition, invoice type, country,
// lines, item, commodity code, fiscal classification, fiscal code) is left
// out of the register whole, never with part of its lines: the page names
// each one with its first missing row, and the run answers 02146 with the
// register of the others written. Failures: 01599 a read, 01472 the
// register's path blank or its file not written, 02147 a value too wide
// for its field, 00597 more records of a kind than the trailer counts.
//
// An invoice's amounts (its items' values and IPI, the totals of record
// "40") are its figures (pgms/common/invoice_figures), read once per
// invoice: reduced by the invoice type, the ST an earlier link withheld
// left out, charges at rates no item has shared over the items, and the
// total the sum of its lines, so that the register says what the NF-e,
// the output register, the fiscal file and IN86 say of the same invoice.
//
// A lost connection ends the run at the invoice that met it: the page's
// one failure line names it (01599), no invoice after it is read, and the
// earlier register stays.
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/1400.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/TXBI0005.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/TXB/text_exports.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/fixed_record.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "routines/TXB/TXBI0005.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::txb::invoice_register {

// ---------------------------------------------------------------- forms

namespace {
struct NumberShape {
    std::size_t integers;
    int decimals;
};
NumberShape shape_of(Form f) {
    switch (f) {
        case Form::V15: return {12, 2};
        case Form::Q12: return {7, 4};
        case Form::U16: return {11, 4};
        case Form::W15: return {11, 3};
        case Form::P5: return {2, 2};
        default: return {0, 0};
    }
}
}  // namespace

std::optional<std::string> number_form(Form form, const Decimal& value) {
    const NumberShape s = shape_of(form);
    const Decimal v = value.abs().truncated(s.decimals);
    if (!pgms::fits_integer_digits(v, s.integers)) return std::nullopt;
    std::string digits(s.integers + static_cast<std::size_t>(s.decimals), '0');
    v.to_digits(digits, s.decimals);
    return digits.substr(0, s.integers) + "," + digits.substr(s.integers);
}

std::string register_date(std::string_view d) { return pgms::slashed_ymd(pgms::padded_date(d)); }

std::string register_date_time(std::string_view d) { return register_date(d) + " 00:00:00"; }

std::string digits_of(std::string_view s, std::size_t keep) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9' && out.size() < keep) out += c;
    return out;
}

// ---------------------------------------------------------------- the row

namespace {

// How a column comes into REGISTER-ROW: text as fetched, digits as fetched
// (zeros for a null), or a number through STDR0018 (STDR0017 for the unit
// value) kept with i integer and d decimal digits.
enum class Conv : unsigned char { text, digits, stdr18, stdr17 };

struct RowColumn {
    std::string_view name;
    std::size_t width;  // the fetched width
    Conv conv = Conv::text;
    int integers = 0;
    int decimals = 0;
};

enum Col : std::size_t {
    TIPO_NOTA, NUM_NOTA, CLIENTE, DATA_EMISSAO, TIPO_EMPR, NATU_OPER, TIPO_OPER, SERIE_NF, DATA_CAD, DATA_ENT_SAI,
    FRETE, COND_PGTO, VIA_TRNS, TRANSP, REDESPACHO, LOCALIZACAO, OBS_TRNS, END_ENTR, END_COBR, TOT_NOTA, FLAG_NOTA,
    REPRE, CGC, CPF, RAZAO_SOCIAL, NOME_ABREV, CGC_CPF, INSC_EST, INSC_MUN, RUA_AV, NRO, COMPL, BAIRRO_DIST, CEP,
    CIDADE, ESTADO, FONE_CONT1, FAX_CONT1, PAIS, NTOP_DESCRICAO, INSC_FAZENDA, CPAG_DESC_ABREV, MODA_COND_ENTREGA,
    TINF_DOCUMENTO, TINF_TIPO_TOP, TINF_TOPICO, TINF_PERC_REDUTOR, DESCRICAO_PAIS, LINHA_NOTA, PEDIDO, LINHA_PED,
    ENTRE_PED, PRODUTO, REVISAO, UNID_MEDIDA, COD_FISCAL, COD_ORIG, COD_TRIB, APLICACAO, AFM, PERC_IPI, PERC_ICMS,
    PERC_ISS, QTD_IMP, QTD_ENTR, VALOR_UNIT, VALOR_ENTR, TIPO_LINHA, BASE_ICMS, BASE_SUBST, VALOR_IPI, VALOR_ICMS,
    VALOR_ISS, VALOR_DSPFIN, VALOR_SUBST, VALOR_DSC, VALOR_FRETE, VALOR_SEGURO, VALOR_LINHA, COD_PONTE,
    ITCD_DESCRICAO, COMC_DESCR, CLFI_COD_REDU, NBMSH, NAT_OPER_RED,
    kColumns
};

constexpr RowColumn text_col(std::string_view n, std::size_t w) { return {n, w, Conv::text}; }
constexpr RowColumn digit_col(std::string_view n, std::size_t w) { return {n, w, Conv::digits}; }
constexpr RowColumn num_col(std::string_view n, std::size_t w, int i, int d) { return {n, w, Conv::stdr18, i, d}; }

constexpr std::array<RowColumn, kColumns> kRow{{
    text_col("ANFCD_TIPO_NOTA", 1), digit_col("ANFCD_NUM_NOTA", 10), digit_col("ANFCD_CLIENTE", 5),
    digit_col("ANFCD_DATA_EMISSAO", 8), text_col("ANFCD_TIPO_EMPR", 1), text_col("ANFCD_NATU_OPER", 8),
    text_col("ANFCD_TIPO_OPER", 3), text_col("ANFCD_SERIE_NF", 3), digit_col("ANFCD_DATA_CAD", 8),
    digit_col("ANFCD_DATA_ENT_SAI", 8), text_col("ANFCD_FRETE", 2), text_col("ANFCD_COND_PGTO", 2),
    text_col("ANFCD_VIA_TRNS", 2), digit_col("ANFCD_TRANSP", 5), digit_col("ANFCD_REDESPACHO", 5),
    text_col("ANFCD_LOCALIZACAO", 10), text_col("ANFCD_OBS_TRNS", 55), text_col("ANFCD_END_ENTR", 2),
    text_col("ANFCD_END_COBR", 2), num_col("ANFCD_TOT_NOTA", 14, 10, 2), text_col("ANFCD_FLAG_NOTA", 1),
    digit_col("ANFCD_REPRE", 5), digit_col("AEMPR_CGC", 15), digit_col("AEMPR_CPF", 11),
    text_col("AEMPR_RAZAO_SOCIAL", 55), text_col("AEMPR_NOME_ABREV", 20), text_col("AEMPR_CGC_CPF", 1),
    text_col("AEMPR_INSC_EST", 15), text_col("AEMPR_INSC_MUN", 15), text_col("AEMPR_RUA_AV", 40),
    num_col("AEMPR_NRO", 6, 5, 0), text_col("AEMPR_COMPL", 10), text_col("AEMPR_BAIRRO_DIST", 30),
    num_col("AEMPR_CEP", 9, 8, 0), text_col("AEMPR_CIDADE", 30), text_col("AEMPR_ESTADO", 2),
    text_col("AEMPR_FONE_CONT1", 20), text_col("AEMPR_FAX_CONT1", 20), text_col("AEMPR_PAIS", 2),
    text_col("ANTOP_DESCRICAO", 55), text_col("ANFCD_INSC_FAZENDA", 15), text_col("ACPAG_DESC_ABREV", 20),
    digit_col("MODA_COND_ENTREGA", 1), text_col("ATINF_DOCUMENTO", 5), text_col("ATINF_TIPO_TOP", 1),
    text_col("ATINF_TOPICO", 3), num_col("ATINF_PERC_REDUTOR", 6, 2, 2), text_col("DESCRICAO_PAIS", 80),
    digit_col("ANFLN_LINHA_NOTA", 2), digit_col("ANFLN_PEDIDO", 10), text_col("ANFLN_LINHA_PED", 2),
    text_col("ANFLN_ENTRE_PED", 3), text_col("ANFLN_PRODUTO", 16), text_col("ANFLN_REVISAO", 2),
    text_col("ANFLN_UNID_MEDIDA", 4), text_col("ANFLN_COD_FISCAL", 4), text_col("ANFLN_COD_ORIG", 1),
    text_col("ANFLN_COD_TRIB", 2), text_col("ANFLN_APLICACAO", 15), text_col("ANFLN_AFM", 15),
    num_col("ANFLN_PERC_IPI", 6, 2, 2), num_col("ANFLN_PERC_ICMS", 6, 2, 2), num_col("ANFLN_PERC_ISS", 6, 2, 2),
    num_col("ANFLN_QTD_IMP", 13, 8, 3), num_col("ANFLN_QTD_ENTR", 13, 8, 3),
    RowColumn{"ANFLN_VALOR_UNIT", 19, Conv::stdr17, 8, 9}, num_col("ANFLN_VALOR_ENTR", 14, 10, 2),
    text_col("ANFLN_TIPO_LINHA", 1), num_col("ANFLN_BASE_ICMS", 14, 10, 2), num_col("ANFLN_BASE_SUBST", 14, 10, 2),
    num_col("ANFLN_VALOR_IPI", 14, 10, 2), num_col("ANFLN_VALOR_ICMS", 14, 10, 2),
    num_col("ANFLN_VALOR_ISS", 14, 10, 2), num_col("ANFLN_VALOR_DSPFIN", 14, 10, 2),
    num_col("ANFLN_VALOR_SUBST", 14, 10, 2), num_col("ANFLN_VALOR_DSC", 14, 10, 2),
    num_col("ANFLN_VALOR_FRETE", 14, 10, 2), num_col("ANFLN_VALOR_SEGURO", 14, 10, 2),
    num_col("ANFLN_VALOR_LINHA", 14, 10, 2), text_col("AITCD_COD_PONTE", 16), text_col("AITCD_DESCRICAO", 55),
    text_col("ACOMC_DESCR_COMC", 80), text_col("ACLFI_COD_REDU", 2), text_col("ANFLN_NBMSH", 15),
    text_col("ACOFI_NAT_OPER_RED", 8),
}};

// The select list, checked against the row's columns when compiling.
constexpr std::string_view kSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_NATU_OPER,"
    "ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_DATA_CAD,ANFCD_DATA_ENT_SAI,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,"
    "ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_LOCALIZACAO,ANFCD_OBS_TRNS,ANFCD_END_ENTR,ANFCD_END_COBR,ANFCD_TOT_NOTA,"
    "ANFCD_FLAG_NOTA,ANFCD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV,AEMPR_CGC_CPF,"
    "AEMPR_INSC_EST,AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,"
    "AEMPR_ESTADO,AEMPR_FONE_CONT1,AEMPR_FAX_CONT1,AEMPR_PAIS,ANTOP_DESCRICAO,ANFCD_INSC_FAZENDA,ACPAG_DESC_ABREV,"
    "MODA_COND_ENTREGA,ATINF_DOCUMENTO,ATINF_TIPO_TOP,ATINF_TOPICO,ATINF_PERC_REDUTOR,DESCRICAO_PAIS,"
    "ANFLN_LINHA_NOTA,ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_REVISAO,ANFLN_UNID_MEDIDA,"
    "ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,"
    "ANFLN_PERC_ISS,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,"
    "ANFLN_BASE_ICMS,ANFLN_BASE_SUBST,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_ISS,ANFLN_VALOR_DSPFIN,"
    "ANFLN_VALOR_SUBST,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_LINHA,AITCD_COD_PONTE,"
    "AITCD_DESCRICAO,ACOMC_DESCR_COMC,ACLFI_COD_REDU,ANFLN_NBMSH,ACOFI_NAT_OPER_RED";
static_assert(db::select_list_matches_columns(kSelect, kRow));
constexpr std::string_view kFrom =
    " FROM VNDANFCD,SUPAEMPR,GRLANTOP,GRLACPAG,GRLACETR,GRLATINF,GRLAPAIS,VNDANFLN,ENGAITCD,GRLACOMC,GRLACLFI,"
    "GRLACOFI WHERE ANFCD_EMPRESA = ";

}  // namespace

// The invoices of every type, cancelled ones included, with lines of every
// type; an invoice or line whose registers are missing is left out (inner
// joins). Ordered by type, number and line, so that each invoice's lines
// follow one another.
db::SqlBuilder register_statement(std::string_view company, std::string_view unit, std::string_view first,
                                  std::string_view last) {
    db::SqlBuilder sql(20000);
    sql << db::Literal(kSelect) << db::Literal(kFrom);
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_DATA_EMISSAO >= ";
    sql.date_dmy(first) << " AND ANFCD_DATA_EMISSAO <= ";
    sql.date_dmy(last)
        << " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ANTOP_NAT_OPER = ANFCD_NATU_OPER"
           " AND ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO"
           " AND COND_ENTR_VENDA = ANFCD_FRETE AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
           " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND PAIS = AEMPR_PAIS AND ANFLN_EMPRESA = ANFCD_EMPRESA"
           " AND ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA"
           " AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND AITCD_COD_ITEM = ANFLN_PRODUTO"
           " AND ACOMC_COD_COMC = AITCD_COMMC_CODE AND ACLFI_EMPRESA = ANFLN_EMPRESA"
           " AND ACLFI_UNIDADE = ANFLN_UNIDADE AND ACLFI_CLASS_FISCAL = ANFLN_NBMSH"
           " AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL"
           " ORDER BY ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";
    return sql;
}

namespace {
// The registers the statement above joins, taken by outer joins: a key read
// blank is a row missing, and the invoice would lose lines or go whole;
// and an invoice whose stored total is not its lines' (booked_invoice.hpp).
constexpr std::string_view kOmissionSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_NATU_OPER,ANFCD_COND_PGTO,"
    "ANFCD_FRETE,ANFCD_TIPO_OPER,AEMPR_CODIGO,AEMPR_PAIS,ANTOP_NAT_OPER,ACPAG_PRAZO_PAG,COND_ENTR_VENDA,"
    "ATINF_TIPO_NOTA,PAIS,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,AITCD_COD_ITEM,AITCD_COMMC_CODE,ACOMC_COD_COMC,"
    "ANFLN_NBMSH,ACLFI_CLASS_FISCAL,ANFLN_COD_FISCAL,ACOFI_CODIGO";
constexpr std::size_t kOmissionWidths[] = {1, 10, 1, 5, 8, 2, 2, 3, 5, 2, 8, 2, 2, 3, 2, 2, 16, 16, 10, 10, 15, 15, 4, 4, 1,
                                           1, pgms::kLineNegativeNameWidth};
constexpr std::string_view kNotCancelled = "COALESCE(ANFCD_FLAG_NOTA, ' ') <> 'C'";
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {24, kInvoiceTotalDiffersWords},
    {8, "EMPRESA {} {} NAO CADASTRADA (SUPAEMPR)", {2, 3}},
    {10, "NATUREZA DE OPERACAO {} NAO CADASTRADA (GRLANTOP)", {4}},
    {11, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {5}},
    {12, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {13, "TIPO DE NF {} NAO CADASTRADO (GRLATINF)", {7}},
    {14, "PAIS {} NAO CADASTRADO (GRLAPAIS)", {9}},
    {15, "NF SEM LINHAS (VNDANFLN)"},
    {17, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {15, 16}},
    {19, "LINHA {} ITEM {} SEM CODIGO DE MERCADORIA (GRLACOMC)", {15, 16}},
    {21, "LINHA {} ITEM {} SEM CLASSIFICACAO FISCAL (GRLACLFI)", {15, 16}},
    {23, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {15, 22}},
    {25, "LINHA {} COM VALOR NEGATIVO: {} (VNDANFLN)", {15, 26}},
};
}  // namespace

db::SqlBuilder register_omissions(std::string_view company, std::string_view unit, std::string_view first,
                                  std::string_view last) {
    db::SqlBuilder sql(20000);
    // A line with an amount below zero, unless the invoice is cancelled
    // (its record "20" alone, without amounts).
    sql << db::Literal(kOmissionSelect) << "," << db::Literal(kInvoiceTotalAgreesColumn) << ",CASE WHEN "
        << db::Literal(kNotCancelled) << " AND " << db::Literal(pgms::kLineHasNegativeAmount) << " THEN ' ' ELSE 'S' END,"
        << db::Literal(pgms::kLineNegativeNameColumn)
        << " FROM VNDANFCD LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE"
           " LEFT OUTER JOIN GRLANTOP ON ANTOP_NAT_OPER = ANFCD_NATU_OPER"
           " LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE"
           " AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE"
           " LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
           " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER LEFT OUTER JOIN GRLAPAIS ON PAIS = AEMPR_PAIS"
           " LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
           " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
           " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO"
           " LEFT OUTER JOIN GRLACOMC ON ACOMC_COD_COMC = AITCD_COMMC_CODE"
           " LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ANFLN_EMPRESA AND ACLFI_UNIDADE = ANFLN_UNIDADE"
           " AND ACLFI_CLASS_FISCAL = ANFLN_NBMSH LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA"
           " AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL WHERE ANFCD_EMPRESA = ";
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_DATA_EMISSAO >= ";
    sql.date_dmy(first) << " AND ANFCD_DATA_EMISSAO <= ";
    sql.date_dmy(last) << " AND (" << db::Literal(kInvoiceTotalDiffers)
                       << " OR AEMPR_CODIGO IS NULL OR ANTOP_NAT_OPER IS NULL OR ACPAG_PRAZO_PAG IS NULL"
                          " OR COND_ENTR_VENDA IS NULL OR ATINF_TIPO_NOTA IS NULL OR PAIS IS NULL"
                          " OR ANFLN_NUM_NOTA IS NULL OR AITCD_COD_ITEM IS NULL OR ACOMC_COD_COMC IS NULL"
                          " OR ACLFI_CLASS_FISCAL IS NULL OR ACOFI_CODIGO IS NULL OR ("
                       << db::Literal(kNotCancelled) << " AND " << db::Literal(pgms::kLineHasNegativeAmount) << "))"
                          " ORDER BY ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";
    return sql;
}

// ---------------------------------------------------------------- the run

namespace {

constexpr std::string_view kProgramId = "TXBI0005";
constexpr pgms::PageHeading kHeading{kProgramId, "01.03", "REGISTRO ELETRONICO DE NOTAS FISCAIS", 2};
constexpr std::string_view kEmptyRunLine = "* * * * *   NAO HAVIAM REGISTROS A IMPRIMIR   * * * * *";
constexpr std::size_t kMaxCount = 99999;

// The fields of each record, in order: form and width.
struct RegisterField {
    Form form;
    std::size_t width;
};
using F = Form;
constexpr RegisterField kRecord20[] = {
    {F::fixed, 2},  {F::fixed, 1},  {F::text, 255}, {F::text, 60}, {F::text, 3},  {F::fixed, 9},
    {F::fixed, 19}, {F::text, 19},  {F::fixed, 1},  {F::fixed, 4}, {F::text, 14}, {F::text, 15},
    {F::text, 14},  {F::text, 60},  {F::text, 60},  {F::text, 60}, {F::text, 60}, {F::text, 60},
    {F::text, 60},  {F::fixed, 2},  {F::text, 8},   {F::text, 60}, {F::text, 10}, {F::text, 14}};
constexpr RegisterField kRecord30[] = {{F::fixed, 2}, {F::text, 60}, {F::text, 120}, {F::text, 8},
                                       {F::text, 6},  {F::Q12, 12},  {F::U16, 16},   {F::V15, 15},
                                       {F::fixed, 3}, {F::P5, 5},    {F::P5, 5},     {F::V15, 15}};
constexpr RegisterField kRecord40[] = {{F::fixed, 2}, {F::V15, 15}, {F::V15, 15}, {F::V15, 15}, {F::V15, 15},
                                       {F::V15, 15},  {F::V15, 15}, {F::V15, 15}, {F::V15, 15}, {F::V15, 15},
                                       {F::V15, 15},  {F::V15, 15}, {F::V15, 15}, {F::P5, 5},   {F::V15, 15}};
constexpr RegisterField kRecord50[] = {{F::fixed, 2},  {F::fixed, 1}, {F::text, 14}, {F::text, 60}, {F::text, 14},
                                       {F::text, 60},  {F::text, 60}, {F::fixed, 2}, {F::text, 8},  {F::fixed, 2},
                                       {F::fixed, 15}, {F::text, 60}, {F::text, 60}, {F::text, 60}, {F::W15, 15},
                                       {F::W15, 15}};
constexpr RegisterField kRecord60[] = {{F::fixed, 2}, {F::text, 256}, {F::text, 256}, {F::text, 5000}};
static_assert(std::size(kRecord20) == 24 && std::size(kRecord30) == 12 && std::size(kRecord40) == 15 &&
              std::size(kRecord50) == 16 && std::size(kRecord60) == 4);

// One field's value: a text, or a number for the number forms.
struct Value {
    std::string text;
    Decimal number;
    Value(std::string_view t) : text(t) {}  // NOLINT: texts convert freely
    Value(const char* t) : text(t) {}       // NOLINT
    Value(std::string t) : text(std::move(t)) {}  // NOLINT
    Value(const Decimal& n) : number(n) {}  // NOLINT
};

// A failure that ends the run: its message and what it names.
struct Failure {
    int message = 0;
    std::string what;
};

// The run's counts of records "20" to "60" (REGISTER-RECORD-COUNTS).
struct RecordCounts {
    std::array<std::size_t, 5> n{};  // "20", "30", "40", "50", "60"
};

struct ItemLine {
    std::vector<Value> fields;
};

struct InvoiceTotals {
    Decimal other, iss, ipi, icms, st, discount, freight, insurance, products, services, icms_base, st_base, iss_rate;
};

class RegisterRun {
public:
    RegisterRun(pgms::BatchRun& run, const RegisterParameterRecord& params, std::string country,
                pgms::TextLayoutFile& file)
        : run_(run), params_(params), country_(std::move(country)), file_(file) {}

    // Records "10", the invoices and "90"; throws Failure.
    void write(std::string_view company_cnpj) {
        std::string cnpj(company_cnpj);
        cnpj = cnpj.size() > 14 ? cnpj.substr(cnpj.size() - 14) : cnpj;
        put(pgms::RecordLine(kRegisterStyle, "10")
                .add(pgms::fixed(4), "1,00")
                .add(pgms::fixed(14), cnpj)
                .add(pgms::fixed(10), dmy_text(params_.first_day.view()))
                .add(pgms::fixed(10), dmy_text(params_.last_day.view())));
        select_invoices();
        pgms::RecordLine l(kRegisterStyle, "90");
        for (std::size_t c : counts_.n) l.add(pgms::fixed(5), fmt::format("{:05d}", c));
        put(l);
    }
    std::size_t invoices() const { return invoices_; }
    // The invoices left out, each with its first missing register row.
    const std::vector<pgms::LeftOutDocument>& left_out() const { return left_out_; }

private:
    static std::string dmy_text(std::string_view d) {
        return pgms::slashed_dmy(d);
    }

    // ---- selection

    // The invoices the statement would leave out or cut: each is left out
    // whole and named in the print page.
    void find_left_out() {
        const auto found = pgms::find_left_out(run_.context(),
                                               register_omissions(run_.company().str(), run_.unit().str(),
                                                                  params_.first_day.view(), params_.last_day.view()),
                                               kOmissionWidths, 2, kOmissionRegisters);
        if (!found) throw Failure{messages::kReadFailed, "leitura das notas fiscais"};
        left_out_ = *found;
        for (const pgms::LeftOutDocument& d : left_out_) skipped_.insert(d.document);
    }

    void select_invoices() {
        find_left_out();
        db::Query query(run_.context());
        query.exec(register_statement(run_.company().str(), run_.unit().str(), params_.first_day.view(),
                                      params_.last_day.view()));
        std::size_t total = 0;
        for (const RowColumn& c : kRow) total += c.width;
        buffer_.assign(total, ' ');
        std::size_t at = 0;
        for (const RowColumn& c : kRow) {
            query.bind({buffer_.data() + at, c.width}, c.conv == Conv::digits ? db::Kind::Digits : db::Kind::Text);
            at += c.width;
        }
        query_ = &query;
        fetch();
        while (!end_of_rows_) {
            const std::string invoice = std::string(col(TIPO_NOTA)) + " " + std::string(col(NUM_NOTA));
            run_.progress(invoices_ + 1, 0, invoice);
            stop_if_lost(invoice);
            build_invoice();
        }
        query.close();
        query_ = nullptr;
        if (run_.any_work_failed()) throw Failure{messages::kReadFailed, "leitura das notas fiscais"};
    }

    // FETCH-REGISTER-ROW: the next row into the row fields, its numbers
    // converted; the end of the rows, or a failed fetch (01599), ends it.
    void fetch() {
        std::fill(buffer_.begin(), buffer_.end(), ' ');
        if (!query_->fetch()) {
            if (query_->failed() || run_.any_work_failed()) {
                if (!type_.empty()) stop_if_lost(type_ + " " + number_key_);
                throw Failure{messages::kReadFailed, "leitura das notas fiscais"};
            }
            end_of_rows_ = true;
            return;
        }
        std::size_t at = 0;
        for (std::size_t i = 0; i < kColumns; ++i) {
            const RowColumn& c = kRow[i];
            const std::string_view v(buffer_.data() + at, c.width);
            at += c.width;
            text_[i].assign(v);
            if (c.conv == Conv::stdr18 || c.conv == Conv::stdr17) number_[i] = convert(c, v);
        }
    }

    Decimal convert(const RowColumn& c, std::string_view fetched) {
        Decimal value;
        if (fetched_number(fetched, c.conv == Conv::stdr17, value) != 0)
            throw Failure{messages::kReadFailed, fmt::format("{} = {}", c.name, pgms::trimmed_text(fetched))};
        // A number whose integer part is wider than its field would lose its
        // highest digits: refused.
        value = value.abs().truncated(c.decimals);
        if (!pgms::fits_integer_digits(value, static_cast<std::size_t>(c.integers)))
            throw Failure{messages::kValueTooWideForField, fmt::format("NOTA FISCAL {} {}: {} = {}", text_[TIPO_NOTA],
                                                                       text_[NUM_NOTA], c.name, value.str())};
        return value;
    }

    // A lost connection ends the run at the invoice at hand, with the one
    // line that names it.
    void stop_if_lost(const std::string& invoice) {
        if (run_.stop_at_lost_connection("ao gravar o registro, na NF " + invoice))
            throw Failure{messages::kReadFailed, "CONEXAO COM O BANCO DE DADOS PERDIDA NA NF " + invoice};
    }

    std::string_view col(Col c) const { return text_[c]; }
    const Decimal& num(Col c) const { return number_[c]; }
    static std::string trim(std::string_view s) { return std::string(pgms::trimmed_text(s)); }
    std::string invoice_text() const { return "NOTA FISCAL " + type_ + " " + number_key_; }

    // ---- records

    void put(const pgms::RecordLine& line) {
        if (!run_.file_ok(file_.write(line), kRegisterFile))
            throw Failure{messages::kPathAccessFailed, "GRAVACAO DO REGISTRO"};
    }

    // A record of a table of fields from its values.
    pgms::RecordLine record(std::string_view code, std::span<const RegisterField> fields,
                            const std::vector<Value>& values) const {
        pgms::RecordLine line(kRegisterStyle, code);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const RegisterField& f = fields[i];
            const Value& v = values[i - 1];
            switch (f.form) {
                case Form::fixed: {
                    std::string s = v.text.substr(0, f.width);
                    s.resize(f.width, ' ');
                    line.add(pgms::fixed(f.width), s);
                    break;
                }
                case Form::text: line.add(pgms::up_to(f.width), pgms::trimmed_text(v.text)); break;
                default: {
                    const std::optional<std::string> n = number_form(f.form, v.number);
                    if (!n)
                        throw Failure{
                            messages::kValueTooWideForField,
                            fmt::format("{}: registro {} campo {} = {}", invoice_text(), code, i + 1, v.number.str())};
                    line.add(pgms::fixed(f.width), *n);
                }
            }
        }
        return line;
    }

    void count(std::size_t kind) {
        if (++counts_.n[kind] > kMaxCount)
            throw Failure{messages::kTooManyEntries,
                          fmt::format("{}: mais de 99999 registros {}0", invoice_text(), kind + 2)};
    }

    bool domestic() const { return col(PAIS) == country_; }

    // BUILD-INVOICE-RECORDS: the rows of one invoice (type and number) into
    // its records.
    void build_invoice() {
        type_ = std::string(col(TIPO_NOTA));
        number_key_ = std::string(col(NUM_NOTA));
        if (skipped_.contains(type_ + " " + number_key_)) {
            // Named as left out: none of its lines is written.
            while (!end_of_rows_ && col(TIPO_NOTA) == type_ && col(NUM_NOTA) == number_key_) fetch();
            return;
        }
        const bool cancelled = pgms::cancelled_invoice(col(FLAG_NOTA));
        const std::string natu_oper(col(NATU_OPER));
        totals_ = InvoiceTotals{};
        items_.clear();
        figures_.reset();

        const std::vector<Value> r20 = prepare_20(cancelled);
        std::vector<Value> r50, r60;
        if (!cancelled) {
            r50 = prepare_50();
            r60 = prepare_60();
            figures_ = pgms::read_invoice_figures(run_.context(), run_.company().str(), run_.unit().str(), type_,
                                                  number_key_);
            stop_if_lost(type_ + " " + number_key_);
            if (!figures_) throw Failure{messages::kReadFailed, invoice_text() + ": valores da nota nao lidos"};
        }
        while (!end_of_rows_ && col(TIPO_NOTA) == type_ && col(NUM_NOTA) == number_key_) {
            if (!cancelled) classify_line(natu_oper);
            fetch();
        }
        std::vector<Value> r40;
        if (!cancelled) r40 = prepare_40(figures_->accounting);
        put(record("20", kRecord20, r20));
        if (!cancelled) {
            for (const ItemLine& item : items_) put(record("30", kRecord30, item.fields));
            put(record("40", kRecord40, r40));
            put(record("50", kRecord50, r50));
            put(record("60", kRecord60, r60));
        }
        ++invoices_;
    }

    std::vector<Value> prepare_20(bool cancelled) {
        count(0);
        const bool home = domestic();
        std::string recipient;
        if (home) {
            const std::string_view cgc = col(CGC);
            recipient = pgms::person_partner(col(CGC_CPF)) ? std::string(col(CPF)) : std::string(cgc.substr(cgc.size() - 14));
        }
        std::string nature = digits_of(col(NATU_OPER), 4);
        nature.resize(4, ' ');
        const std::string_view exit_date = col(DATA_ENT_SAI);
        return {cancelled ? "C" : "I",
                cancelled ? "PREENCHIMENTO INDEVIDO" : "",
                col(NTOP_DESCRICAO),
                "0",
                col(NUM_NOTA).substr(1, 9),
                register_date_time(col(DATA_EMISSAO)),
                exit_date == "00000000" ? std::string() : register_date_time(exit_date),
                pgms::entry_invoice(col(TIPO_NOTA)) ? "0" : "1",
                nature,
                pgms::exit_invoice(col(TIPO_NOTA)) ? all_digits(INSC_FAZENDA, 14, "INSCRICAO DA FAZENDA") : std::string(),
                all_digits(INSC_MUN, 15, "INSCRICAO MUNICIPAL"),
                recipient,
                col(RAZAO_SOCIAL),
                col(RUA_AV),
                fmt::format("{:05d}", num(NRO).to_int64()),
                col(COMPL),
                col(BAIRRO_DIST),
                home ? col(CIDADE) : "EXTERIOR",
                home ? col(ESTADO) : "EX",
                num(CEP).is_zero() ? std::string() : fmt::format("{:08d}", num(CEP).to_int64()),
                col(DESCRICAO_PAIS).substr(0, 60),
                digits_of(col(FONE_CONT1), 10),
                all_digits(INSC_EST, 14, "INSCRICAO ESTADUAL")};
    }

    // The digits of a registration, all of them: one with more than the
    // field's `width` is refused, never cut.
    std::string all_digits(Col c, std::size_t width, std::string_view what) const {
        const std::string digits = digits_of(col(c), col(c).size());
        if (digits.size() > width)
            throw Failure{messages::kValueTooWideForField,
                          fmt::format("{}: {} {} COM MAIS DE {} DIGITOS", invoice_text(), what, trim(col(c)), width)};
        return digits;
    }

    // CLASSIFY-INVOICE-LINE: product and service lines become item lines;
    // the value of the other lines goes to freight, insurance or other
    // expenses. Every line's figures add to the totals: a charge the
    // figures shared over the items holds nothing of its own, and a charge
    // taxed at its own rates keeps its taxes, as the NF-e states them.
    void classify_line(const std::string& natu_oper) {
        const std::string_view kind = col(TIPO_LINHA);
        if (!pgms::item_line(kind) && !pgms::other_line(kind)) return;
        const pgms::LineFigures* f = figures_->line(pgms::trimmed_text(col(LINHA_NOTA)));
        if (f == nullptr)
            throw Failure{messages::kReadFailed, invoice_text() + ": valores da linha " + trim(col(LINHA_NOTA))};
        InvoiceTotals& t = totals_;
        t.ipi += f->ipi;
        t.icms += f->icms;
        t.icms_base += f->icms_base;
        if (!f->st_charged.is_zero()) t.st_base += f->st_base;
        t.st += f->st_charged;
        t.other += f->other_expenses;
        t.discount += f->discount;
        t.freight += f->freight;
        t.insurance += f->insurance;
        if (pgms::other_line(kind)) {
            const std::string_view product = col(PRODUTO);
            if (pgms::freight_charge(product)) t.freight += f->goods;
            else if (pgms::insurance_charge(product)) t.insurance += f->goods;
            else t.other += f->goods;
            return;
        }
        add_item_line(natu_oper, *f);
    }

    void add_item_line(const std::string& natu_oper, const pgms::LineFigures& f) {
        count(1);
        const bool service = pgms::service_line(col(TIPO_LINHA));
        std::string description(col(ITCD_DESCRICAO));
        if (service) {
            // The description of a service line is its first observation line.
            Text<1> function("1"), t(type_);
            Num<10> n;
            text_store(n.bytes(), number_key_);
            Text<2> line(col(LINHA_NOTA));
            Num<2> lines;
            Text<5445> table;  // up to 99 observation lines of 55
            call(routines::CHK00160, function, t, n, line, lines, table, run_.company(), run_.unit(),
                 run_.database_type(), run_.env(), run_.conn());
            if (lines.view() != "00") description.assign(field_at<Text<55>>(table.bytes()).view());
        }
        description.resize(55, ' ');
        const std::string_view reduced = col(NAT_OPER_RED);
        if (reduced != natu_oper) description += " " + std::string(reduced);
        // A reduced line's unit value follows from its reduced value, as
        // its electronic invoice states it.
        Decimal unit_value = num(VALOR_UNIT);
        if (!figures_->factor.is_zero() && !num(QTD_IMP).is_zero()) unit_value = divide(f.goods, num(QTD_IMP), 9);
        ItemLine item;
        item.fields = {col(PRODUTO),
                       description,
                       // The commodity code's eight digits: a code kept with
                       // its dots ("8482.10.10") would lose its last two.
                       service ? std::string() : digits_of(col(NBMSH), 8),
                       col(UNID_MEDIDA),
                       num(QTD_IMP),
                       unit_value,
                       f.goods,
                       std::string(col(COD_ORIG)) + std::string(col(COD_TRIB)),
                       num(PERC_ICMS),
                       num(PERC_IPI),
                       f.ipi};
        items_.push_back(std::move(item));
        totals_.iss += num(VALOR_ISS);
        (service ? totals_.services : totals_.products) += f.goods;
        if (totals_.iss_rate.is_zero() && !num(PERC_ISS).is_zero()) totals_.iss_rate = num(PERC_ISS);
    }

    std::vector<Value> prepare_40(const Decimal& invoice_total) {
        count(2);
        const InvoiceTotals& t = totals_;
        const bool iss = !t.iss.is_zero() && !t.icms.is_zero();
        return {t.icms_base, t.icms,     t.st_base, t.st,           t.products + t.services,
                t.freight,   t.insurance, t.discount, t.ipi,        t.other,
                invoice_total, iss ? t.iss : Decimal(), iss ? t.iss_rate : Decimal(), iss ? t.iss : Decimal()};
    }

    // PREPARE-RECORD-50: the freight mode, the carrier (CHK00157 "T",
    // CHK00080) and the volumes (CHK00161).
    std::vector<Value> prepare_50() {
        count(3);
        std::string carrier_id, name, registration, address, city, state = "  ";
        if (col(TRANSP) != "00000") {
            Text<1> kind("T");
            Num<5> code;
            text_store(code.bytes(), col(TRANSP));
            pgms::PartnerData p;
            Num<5> result;
            text_store(result.bytes(), "00000");
            pgms::read_partner(kind, code, p, result,
                               {arg(run_.database_type()), arg(run_.env()), arg(run_.conn())});
            if (succeeded(result)) {
                if (p.country.view() == country_)
                    carrier_id = pgms::person_partner(p.person_type.view())
                                     ? std::string(p.cpf.view())
                                     : std::string(pgms::cnpj_digits(p.cnpj.view()));
                name = std::string(p.name.view());
                city = std::string(p.city.view());
                state = std::string(p.state.view());
                registration = digits_of(p.state_registration.view(), 14);
                AddressGroup group;
                group.street = p.street;
                group.number = p.number;
                group.complement = p.complement;
                group.district = p.district;
                group.postal_code = p.postal_code;
                group.city = p.city;
                group.state = p.state;
                Text<1> function("1");
                Text<80> text;
                call(routines::CHK00080, function, group, text, run_.company(), run_.unit(),
                     run_.database_type(), run_.env(), run_.conn());
                address = std::string(text.view().substr(0, 60));
            }
        }
        // Volumes: the quantities and weights of all entries summed, the
        // species of the first three, brands and numberings of the first six.
        Text<1> function("1"), t(type_), spare;
        Num<10> n;
        text_store(n.bytes(), number_key_);
        Text<4250> table;
        Num<2> entries;
        Num<5> result;
        call(routines::CHK00161, function, t, n, table, entries, spare, result, run_.company(), run_.unit(),
             run_.database_type(), run_.env(), run_.conn());
        std::string volumes(15, '0'), species, brands, numbers;
        Decimal quantity, net, gross;
        if (entries.view() != "00") {
            const std::string_view v = table.view();
            const auto number_at = [&](std::size_t entry, std::size_t pos, std::size_t len, int decimals) {
                const std::string_view d = v.substr(entry * 85 + pos - 1, len);
                return d.find_first_not_of("0123456789") == std::string_view::npos
                           ? display_value({d.data(), d.size()}, decimals, false)
                           : Decimal();
            };
            for (std::size_t e = 0; e < 6; ++e) {
                numbers += v.substr(e * 85 + 6, 10);
                brands += v.substr(e * 85 + 16, 10);
                if (e < 3) species += v.substr(e * 85 + 64, 20);
            }
            for (std::size_t e = 0; e < 50; ++e) {
                quantity += number_at(e, 27, 5, 0);
                net += number_at(e, 32, 11, 3);
                gross += number_at(e, 43, 11, 3);
            }
            if (!pgms::fits_integer_digits(quantity, 5))
                throw Failure{messages::kValueTooWideForField,
                              fmt::format("{}: {} volumes", invoice_text(), quantity.str())};
            volumes = fmt::format("0000000000{:05d}", quantity.to_int64());
        }
        return {col(MODA_COND_ENTREGA), carrier_id, name, registration, address, city, state, "", state,
                volumes, species, brands, numbers, net, gross};
    }

    // PREPARE-RECORD-60: the invoice's text area is read (CHK00162), but
    // the three text fields stay empty.
    std::vector<Value> prepare_60() {
        count(4);
        Text<1> function("1"), t(type_);
        Num<10> n;
        text_store(n.bytes(), number_key_);
        Num<2> zero;
        text_store(zero.bytes(), "00");
        Text<1140> area;
        call(routines::CHK00162, function, t, n, zero, area, run_.company(), run_.unit(), run_.database_type(),
             run_.env(), run_.conn());
        return {"", "", ""};
    }

    pgms::BatchRun& run_;
    const RegisterParameterRecord& params_;
    std::string country_;
    pgms::TextLayoutFile& file_;
    RecordCounts counts_;
    db::Query* query_ = nullptr;
    std::vector<char> buffer_;
    std::array<std::string, kColumns> text_;
    std::array<Decimal, kColumns> number_{};
    bool end_of_rows_ = false;
    std::string type_, number_key_;
    InvoiceTotals totals_;
    std::optional<pgms::InvoiceFigures> figures_;  // of the invoice at hand, not cancelled
    std::vector<ItemLine> items_;
    std::size_t invoices_ = 0;
    std::vector<pgms::LeftOutDocument> left_out_;
    std::set<std::string> skipped_;  // type and number of the invoices left out
};

class TXBI0005 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        params_ = RegisterParameterRecord{};
        left_out_.clear();
        Text<21> stamp;
        run.server_stamp(stamp);
        bool read = true;
        const Failure failure = generate(run, read);
        run.set_result(failure.message);
        print_page(run, stamp, failure);
        if (read) run.delete_parameters();
    }

private:
    RegisterParameterRecord params_;
    std::vector<pgms::LeftOutDocument> left_out_;  // of a register written

    Failure generate(pgms::BatchRun& run, bool& read) {
        if (!run.read_parameters(params_.bytes(), kParameterFile, pgms::kRecordPastHeading) ||
            params_.view().find_first_not_of(' ') == std::string_view::npos) {
            read = run.parameters_status().ok();
            return {messages::kFileNotFound, std::string(kParameterFile)};
        }
        const std::string_view first = params_.first_day.view(), last = params_.last_day.view();
        if (!valid_date_dmy(first)) return {messages::kInvalidDate, "DATA INICIAL " + std::string(first)};
        if (!valid_date_dmy(last)) return {messages::kInvalidDate, "DATA FINAL " + std::string(last)};
        if (dmy_to_ymd(first) > dmy_to_ymd(last))
            return {messages::kFinalDateBeforeInitial, std::string(first) + " " + std::string(last)};

        // The company: its tax number for record "10", its country for the
        // recipients and carriers.
        Text<1> op("L"), type, kind;
        Num<5> code;
        Text<55> name;
        Num<15> cnpj;
        Num<11> cpf;
        Text<15> registration;
        Text<2> state, country;
        Num<5> result;
        text_store(result.bytes(), "00000");
        call(routines::CHK00144, op, type, code, name, cnpj, cpf, kind, registration, state, country, result,
             run.company(), run.unit(), run.database_type(), run.env(), run.conn());
        if (!succeeded(result)) {
            const std::string r(result.view());
            return {r.find_first_not_of("0123456789") == std::string::npos ? std::stoi(r) : messages::kCompanyNotFound,
                    "EMPRESA " + std::string(run.company().str())};
        }

        db::ReadSnapshot snapshot;
        if (!snapshot.begin(run.context())) return {messages::kReadFailed, "BANCO DE DADOS"};
        const std::string target = files::native_path(params_.file_path.view());
        const std::string temporary = target + "." + std::to_string(::getpid()) + ".tmp";
        pgms::TextLayoutFile file(temporary);
        Failure failure;
        const std::string path_named = "ARQUIVO " + std::string(params_.file_path.trimmed());
        if (target.empty()) {
            failure = {messages::kPathAccessFailed, "CAMINHO DO REGISTRO NAO INFORMADO"};
        } else if (!run.file_ok(file.open(), kRegisterFile)) {
            failure = {messages::kPathAccessFailed, path_named};
        } else {
            RegisterRun reg(run, params_, std::string(country.view()), file);
            try {
                reg.write(cnpj.view());
            } catch (const Failure& f) {
                failure = f;
            }
            if (!run.file_ok(file.close(), kRegisterFile) && failure.message == 0) failure = {messages::kPathAccessFailed, path_named};
            if (failure.message == 0 && run.any_work_failed()) failure = {messages::kReadFailed, "BANCO DE DADOS"};
            if (failure.message == 0 && files::replace_file(temporary, target) != 0) {
                run.file_failed("o registro eletrônico não pôde tomar o seu nome");
                failure = {messages::kPathAccessFailed, path_named};
            }
            if (failure.message == 0) {
                run.progress(reg.invoices(), reg.invoices(), "REGISTRO ELETRONICO");
                left_out_ = reg.left_out();
            }
        }
        snapshot.end();
        if (failure.message != 0) files::delete_file(temporary);
        return failure;
    }

    // The one page: its heading and the line of a run without records, or
    // in its place the failure's line (a failed run is no empty one).
    void print_page(pgms::BatchRun& run, const Text<21>& stamp, const Failure& f) {
        pgms::ReportPages report(run.print_file(), kHeading);
        report.set_heading_text(params_.heading.view());
        report.set_run_stamp(stamp.view());
        if (f.message == 0) report.line(kEmptyRunLine, 1);
        for (const pgms::LeftOutDocument& d : left_out_) {
            const std::string line = "NOTA FISCAL " + d.document + " NAO INCLUIDA: " + d.why;
            report.line(line, 1);
            run.left_out(line);
        }
        if (f.message != 0) {
            std::string line = fmt::format("MENSAGEM {:05d} {}", f.message, message_text(f.message));
            if (!f.what.empty()) line += " - " + f.what;
            // What the file layer said of a failed file: the disk full, a link.
            if (const std::string& why = run.file_failure_cause(); !why.empty()) line += ": " + utf8_to_latin1(why);
            report.line(line, 1);
        }
        run.finish_report(report, kPrintFile);
    }
};
ERP_REGISTER_PROGRAM(TXBI0005, routines::TXBI0005);

}  // namespace
}  // namespace erp::txb::invoice_register
