// SLSI0007, the invoice proof print (SLSI0007.hpp).
//
// The run: the date and time of the server (STDR0033), the run parameters
// (VNDLNFCO), the print file opened (VNDRNFIM), the company check (CHK00144
// "L", whose answer stays in RESULT-CODE), then, when it passed, one query
// over ten tables that returns one row per invoice line with the invoice's
// header, partner and descriptions on every row. Each invoice is printed on
// pages of its own: the identification box heads every page (lines 3 and 4
// of the page heading), then the recipient with its three addresses, the
// instalments with the amount in words, the products with their imported
// share and observations, the services, the tax totals with the carrier,
// the volumes and the additional information. A run that prints no invoice
// prints one page with the line "NAO HAVIAM REGISTROS A IMPRIMIR". The
// parameter file is deleted at the end.
//
// An invoice of the selection that lacks a register row the query joins
// (partner, nature, payment or delivery condition, means of transport,
// lines, item, fiscal classification, fiscal code) is not printed at all,
// never with part of its lines: after the others, a page names each one
// with its first missing row, and the run answers 02146.
//
// The amounts of the lines, the totals and the instalments are the
// invoice's fiscal figures (pgms/common/invoice_figures), as its NF-e states
// them: reduced by the invoice type's reducer, the ICMS without its FCP, ST
// retained earlier not charged. The amount in words is the invoice's total.
//
// An invoice ends where the type or the number of the row changes. A file
// error (a status of class 3 or 9 but "9D") goes to STDR0028 with the
// file's logical name, blanks the print path and ends the run at once: the
// parameter file stays.
//
// Every line of the form is built from a table: captions as texts at their
// columns, value lines as the selected record's columns (or literal
// separators) at their columns, numbers through the edit pictures of the
// editing layer.
#include "pgms/SLS/SLSI0007.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/address_area.hpp"
#include "pgms/SLS/nfe_billing.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00113.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00157.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "routines/SLS/SLSI0007.hpp"
#include "routines/STDR/STDR0011.hpp"
#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0042.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/edit.hpp"

namespace erp::sls {

namespace slsi0007_detail {
bool add_proof_range(db::SqlBuilder& sql, const ProofParameters& p, std::string_view company,
                     std::string_view unit);
}  // namespace slsi0007_detail

namespace {

constexpr std::string_view kProgramId = "SLSI0007";
constexpr std::string_view kVersion = "01.05";
constexpr std::string_view kTitle = "IMPRESSAO DE NOTA FISCAL DE CONFERENCIA";
constexpr std::string_view kEmptyRun = "* * * * *   NAO HAVIAM REGISTROS A IMPRIMIR   * * * * *";
constexpr std::string_view kParameterFile = "VNDLNFCO";
constexpr std::string_view kPrintFile = "VNDRNFIM";
constexpr std::size_t kWidth = 132;

// An installment stored below zero, named as the other outputs name an
// amount below zero ("PARCELA 01: VALOR DA PARCELA -25.00"); empty for one
// of no sign. The proof's columns, as the NF-e's, hold none.
std::string negative_instalment(const std::string& sequence, std::string_view stored) {
    const std::string named = pgms::negative_amounts({{"VALOR DA PARCELA", pgms::number_of(stored)}});
    return named.empty() ? named : "PARCELA " + sequence + ": " + named;
}

// ---------------------------------------------------------------- the selected record

// How a column is fetched and what the fetch step makes of it.
enum class Fetch : unsigned char {
    Text,    // text, blanks when NULL
    Digits,  // zero-padded digits, zeros when NULL
    Number,  // a numeric text turned into a value through STDR0018
    Fine,    // a numeric text turned into a value through STDR0017 (ten decimals)
};

struct ColumnSpec {
    std::string_view name;
    std::size_t width;  // fetched width
    Fetch fetch = Fetch::Text;
    int integers = 0;   // the value's digits, for Number and Fine
    int decimals = 0;
};

// The 76 columns in SELECT order.
enum Col : std::size_t {
    TIPO_NOTA, NUM_NOTA, CLIENTE, DATA_EMISSAO, TIPO_EMPR, NATU_OPER, TIPO_OPER, DATA_CAD, DATA_ENT_SAI, FRETE,
    COND_PGTO, VIA_TRNS, TRANSP, REDESPACHO, OBS_TRNS, END_ENTR, END_COBR, PERC_SUF, TOT_NOTA, BASE_SUF,
    VALOR_SUF, REPRE, CGC, CPF, RAZAO_SOCIAL, CGC_CPF, INSC_EST, INSC_MUN, RUA_AV, NRO,
    COMPL, BAIRRO_DIST, CEP, CIDADE, ESTADO, FONE_CONT1, NTOP_DESCRICAO, INSC_FAZENDA, CPAG_DESC_ABREV, COND_ENTR_NF,
    LINHA_NOTA, PEDIDO, LINHA_PED, ENTRE_PED, PRODUTO, UNID_MEDIDA, COD_FISCAL, COD_ORIG, COD_TRIB, APLICACAO,
    AFM, PERC_IPI, PERC_ICMS, PERC_ISS, QTD_IMP, QTD_ENTR, VALOR_UNIT, VALOR_ENTR, TIPO_LINHA, BASE_ICMS,
    BASE_ISS, BASE_SUBST, VALOR_IPI, VALOR_ICMS, VALOR_ISS, VALOR_DSC, VALOR_DSPFIN, VALOR_SUBST, VALOR_FRETE,
    VALOR_SEGURO, VALOR_LINHA, ITEM_DESCRICAO, CLFI_COD_REDU, NBMSH, COFI_NAT_OPER_RED, CTRN_ABREVIADA,
    kColumnCount
};
static_assert(kColumnCount == kProofColumns);

constexpr ColumnSpec kColumns[kColumnCount] = {
    {"ANFCD_TIPO_NOTA", 1},
    {"ANFCD_NUM_NOTA", 10, Fetch::Digits},
    {"ANFCD_CLIENTE", 5, Fetch::Digits},
    {"ANFCD_DATA_EMISSAO", 8, Fetch::Digits},
    {"ANFCD_TIPO_EMPR", 1},
    {"ANFCD_NATU_OPER", 8},
    {"ANFCD_TIPO_OPER", 3},
    {"ANFCD_DATA_CAD", 8, Fetch::Digits},
    {"ANFCD_DATA_ENT_SAI", 8, Fetch::Digits},
    {"ANFCD_FRETE", 2},
    {"ANFCD_COND_PGTO", 2},
    {"ANFCD_VIA_TRNS", 2},
    {"ANFCD_TRANSP", 5, Fetch::Digits},
    {"ANFCD_REDESPACHO", 5, Fetch::Digits},
    {"ANFCD_OBS_TRNS", 55},
    {"ANFCD_END_ENTR", 2},
    {"ANFCD_END_COBR", 2},
    {"ANFCD_PERC_SUF", 6, Fetch::Number, 2, 2},
    {"ANFCD_TOT_NOTA", 14, Fetch::Number, 10, 2},
    {"ANFCD_BASE_SUF", 14, Fetch::Number, 10, 2},
    {"ANFCD_VALOR_SUF", 14, Fetch::Number, 10, 2},
    {"ANFCD_REPRE", 5, Fetch::Digits},
    {"AEMPR_CGC", 15, Fetch::Digits},
    {"AEMPR_CPF", 11, Fetch::Digits},
    {"AEMPR_RAZAO_SOCIAL", 55},
    {"AEMPR_CGC_CPF", 1},
    {"AEMPR_INSC_EST", 15},
    {"AEMPR_INSC_MUN", 15},
    {"AEMPR_RUA_AV", 40},
    {"AEMPR_NRO", 6, Fetch::Number, 5, 0},
    {"AEMPR_COMPL", 10},
    {"AEMPR_BAIRRO_DIST", 30},
    {"AEMPR_CEP", 9, Fetch::Number, 8, 0},
    {"AEMPR_CIDADE", 30},
    {"AEMPR_ESTADO", 2},
    {"AEMPR_FONE_CONT1", 20},
    {"ANTOP_DESCRICAO", 55},
    {"ANFCD_INSC_FAZENDA", 15},
    {"ACPAG_DESC_ABREV", 20},
    {"COD_COND_ENTR_NF", 2},
    {"ANFLN_LINHA_NOTA", 2, Fetch::Digits},
    {"ANFLN_PEDIDO", 10, Fetch::Digits},
    {"ANFLN_LINHA_PED", 2},
    {"ANFLN_ENTRE_PED", 3},
    {"ANFLN_PRODUTO", 16},
    {"ANFLN_UNID_MEDIDA", 4},
    {"ANFLN_COD_FISCAL", 4},
    {"ANFLN_COD_ORIG", 1},
    {"ANFLN_COD_TRIB", 2},
    {"ANFLN_APLICACAO", 15},
    {"ANFLN_AFM", 15},
    {"ANFLN_PERC_IPI", 6, Fetch::Number, 2, 2},
    {"ANFLN_PERC_ICMS", 6, Fetch::Number, 2, 2},
    {"ANFLN_PERC_ISS", 6, Fetch::Number, 2, 2},
    {"ANFLN_QTD_IMP", 13, Fetch::Number, 8, 3},
    {"ANFLN_QTD_ENTR", 13, Fetch::Number, 8, 3},
    {"ANFLN_VALOR_UNIT", 19, Fetch::Fine, 8, 9},
    {"ANFLN_VALOR_ENTR", 14, Fetch::Number, 10, 2},
    {"ANFLN_TIPO_LINHA", 1},
    {"ANFLN_BASE_ICMS", 14, Fetch::Number, 10, 2},
    {"ANFLN_BASE_ISS", 14, Fetch::Number, 10, 2},
    {"ANFLN_BASE_SUBST", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_IPI", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_ICMS", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_ISS", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_DSC", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_DSPFIN", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_SUBST", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_FRETE", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_SEGURO", 14, Fetch::Number, 10, 2},
    {"ANFLN_VALOR_LINHA", 14, Fetch::Number, 10, 2},
    {"AITCD_DESCRICAO", 55},
    {"ACLFI_COD_REDU", 2},
    {"ANFLN_NBMSH", 15},
    {"ACOFI_NAT_OPER_RED", 8},
    {"ACTRN_ABREVIADA", 20},
};

// The statement's fixed pieces. The select list is one literal, checked
// against the column table when the program compiles.
constexpr std::string_view kSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_NATU_OPER,"
    "ANFCD_TIPO_OPER,ANFCD_DATA_CAD,ANFCD_DATA_ENT_SAI,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TRANSP,"
    "ANFCD_REDESPACHO,ANFCD_OBS_TRNS,ANFCD_END_ENTR,ANFCD_END_COBR,ANFCD_PERC_SUF,ANFCD_TOT_NOTA,ANFCD_BASE_SUF,"
    "ANFCD_VALOR_SUF,ANFCD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_CGC_CPF,AEMPR_INSC_EST,"
    "AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,"
    "AEMPR_FONE_CONT1,ANTOP_DESCRICAO,ANFCD_INSC_FAZENDA,ACPAG_DESC_ABREV,COD_COND_ENTR_NF,ANFLN_LINHA_NOTA,"
    "ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,"
    "ANFLN_COD_TRIB,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_ISS,ANFLN_QTD_IMP,"
    "ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_ICMS,ANFLN_BASE_ISS,"
    "ANFLN_BASE_SUBST,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_DSPFIN,"
    "ANFLN_VALOR_SUBST,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_LINHA,AITCD_DESCRICAO,ACLFI_COD_REDU,"
    "ANFLN_NBMSH,ACOFI_NAT_OPER_RED,ACTRN_ABREVIADA";

static_assert(db::select_list_matches_columns(kSelect, kColumns),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM VNDANFCD,SUPAEMPR,GRLANTOP,GRLACPAG,GRLACETR,VNDANFLN,ENGAITCD,GRLACLFI,GRLACOFI,GRLACTRN WHERE "
    "ANFCD_EMPRESA = ";
constexpr std::string_view kJoins =
    "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ANTOP_NAT_OPER = ANFCD_NATU_OPER AND "
    "ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND "
    "COND_ENTR_VENDA = ANFCD_FRETE AND ACTRN_CODIGO = ANFCD_VIA_TRNS AND ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND "
    "AITCD_COD_ITEM = ANFLN_PRODUTO AND ACLFI_EMPRESA = ANFLN_EMPRESA AND ACLFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACLFI_CLASS_FISCAL = ANFLN_NBMSH AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACOFI_CODIGO = ANFLN_COD_FISCAL ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA";

// The statement buffer of the program.
constexpr std::size_t kQueryBuffer = 20000;

// The registers the selection joins, taken by outer joins: a key read blank
// is a row missing, and the invoice would print without lines or not at
// all. Such an invoice is left out whole and named after the others.
constexpr std::string_view kOmissionSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_NATU_OPER,ANFCD_COND_PGTO,"
    "ANFCD_FRETE,ANFCD_VIA_TRNS,AEMPR_CODIGO,ANTOP_NAT_OPER,ACPAG_PRAZO_PAG,COND_ENTR_VENDA,ACTRN_CODIGO,"
    "ANFLN_LINHA_NOTA,ANFLN_PRODUTO,AITCD_COD_ITEM,ANFLN_NBMSH,ACLFI_CLASS_FISCAL,ANFLN_COD_FISCAL,ACOFI_CODIGO,"
    "ANFPC_SEQUENCIA,CASE WHEN ANFPC_SEQUENCIA IS NULL THEN 'X' ELSE ' ' END";
constexpr std::size_t kOmissionWidths[] = {1, 10, 1, 5, 8, 2, 2, 2, 5, 8, 2, 2, 2, 2, 16, 16, 15, 15, 4, 4, 2, 1};
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {8, "EMPRESA {} {} NAO CADASTRADA (SUPAEMPR)", {2, 3}},
    {9, "NATUREZA DE OPERACAO {} NAO CADASTRADA (GRLANTOP)", {4}},
    {10, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {5}},
    {11, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {12, "VIA DE TRANSPORTE {} NAO CADASTRADA (GRLACTRN)", {7}},
    {13, "NF SEM LINHAS (VNDANFLN)"},
    {15, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {13, 14}},
    {17, "LINHA {} ITEM {} SEM CLASSIFICACAO FISCAL (GRLACLFI)", {13, 14}},
    {19, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {13, 18}},
    // An instalment without a due date: the NF-e refuses the invoice, so
    // the proof does not print a bill the invoice cannot have.
    {21, "PARCELA {} SEM DATA DE VENCIMENTO (VNDANFPC)", {20}},
};
constexpr std::string_view kOmissionFrom =
    " FROM VNDANFCD LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE"
    " LEFT OUTER JOIN GRLANTOP ON ANTOP_NAT_OPER = ANFCD_NATU_OPER"
    " LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE"
    " AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE"
    " LEFT OUTER JOIN GRLACTRN ON ACTRN_CODIGO = ANFCD_VIA_TRNS"
    " LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
    " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
    " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO"
    " LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ANFLN_EMPRESA AND ACLFI_UNIDADE = ANFLN_UNIDADE"
    " AND ACLFI_CLASS_FISCAL = ANFLN_NBMSH LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA"
    " AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL"
    " LEFT OUTER JOIN VNDANFPC ON ANFPC_EMPRESA = ANFCD_EMPRESA AND ANFPC_UNIDADE = ANFCD_UNIDADE"
    " AND ANFPC_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFPC_NUM_NOTA = ANFCD_NUM_NOTA"
    " AND (ANFPC_VENCIMENTO = '00000000' OR ANFPC_VENCIMENTO = '        ' OR ANFPC_VENCIMENTO IS NULL)"
    " WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kOmissionWhere =
    "(AEMPR_CODIGO IS NULL OR ANTOP_NAT_OPER IS NULL OR ACPAG_PRAZO_PAG IS NULL OR COND_ENTR_VENDA IS NULL"
    " OR ACTRN_CODIGO IS NULL OR ANFLN_NUM_NOTA IS NULL OR AITCD_COD_ITEM IS NULL OR ACLFI_CLASS_FISCAL IS NULL"
    " OR ACOFI_CODIGO IS NULL OR ANFPC_SEQUENCIA IS NOT NULL)"
    " ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA,ANFPC_SEQUENCIA";

constexpr std::size_t offset_of(std::size_t col) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < col; ++i) at += kColumns[i].width;
    return at;
}
constexpr std::size_t kRecordWidth = offset_of(kColumnCount);

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// ---------------------------------------------------------------- line images

// A constant text at its column.
struct Caption {
    std::size_t col;
    std::string_view text;
};

// A value of the selected record at its column: the column's text, or its
// value through a picture; a column of kColumnCount places `text` itself.
struct Cell {
    std::size_t col;
    std::size_t column;
    std::string_view picture = {};  // empty: the text as fetched
    std::string_view text = {};     // a literal, for column kColumnCount
};

template <std::size_t N>
std::string caption_line(const Caption (&captions)[N]) {
    std::string line(kWidth, ' ');
    for (const Caption& c : captions) pgms::place_at(line, c.col, c.text);
    return line;
}

const std::string kDashes(kWidth, '-');

// Identification box (page heading line 3; line 4 holds the values).
constexpr Caption kIdentCaptions[] = {{1, "NATUREZA DA OPERACAO"}, {57, "CFOP"},  {66, "SUBST.TRIBUTARIO"},
                                      {84, "TIPO REPRESENTANTE"},   {118, "E/S"}, {124, "NUM.NOTA"}};

// Recipient block.
constexpr Caption kRecipientTitle[] = {{56, "DESTINATARIO/REMETENTE"}};
constexpr Caption kRecipientCaptions1[] = {{1, "RAZAO SOCIAL"}, {58, "CODIGO"}, {66, "CNPJ/CPF"},
                                           {97, "CADASTRO"},    {109, "EMISSAO"}, {121, "SAIDA"}};
constexpr Caption kRecipientCaptions2[] = {{1, "ENDERECO PRINCIPAL/ENTREGA/COBRANCA"}, {84, "CEP"}, {94, "BAIRRO"}};
constexpr Caption kRecipientCaptions3[] = {{1, "MUNICIPIO"},       {33, "FONE/FAX"}, {61, "UF"},
                                           {66, "INSCR.ESTADUAL"}, {88, "CONDICAO DE PAGAMENTO"}};
constexpr Cell kPartnerLine[] = {{1, RAZAO_SOCIAL}, {58, TIPO_EMPR}, {59, CLIENTE}};
constexpr Cell kCityLine[] = {{1, CIDADE},    {33, FONE_CONT1},   {61, ESTADO},
                              {66, INSC_EST}, {88, COND_PGTO},    {90, kColumnCount, {}, "-"},
                              {91, CPAG_DESC_ABREV}};

// Instalments block.
constexpr Caption kInvoiceTitle[] = {{62, "F A T U R A"}};
constexpr Caption kInstalmentCaptions[] = {{8, "NUMERO"},  {16, "VENCIMENTO"}, {50, "VALOR"},
                                           {65, "NUMERO"}, {73, "VENCIMENTO"}, {107, "VALOR"}};

// Products block.
constexpr Caption kProductTitle[] = {{59, "DADOS DO PRODUTO"}};
constexpr Caption kProductCaptions1[] = {{1, "LN"},          {4, "COD. PRODUTO"},       {21, "CF"},
                                         {40, "COFI"},       {45, "CFOP"},              {54, "ST"},
                                         {58, "U/M"},        {65, "QUANTIDADE"},        {76, "V.UNITARIO"},
                                         {88, "VALOR TOTAL"}, {100, "----- ICMS -----"}, {117, "----- IPI ------"}};
constexpr Caption kProductCaptions2[] = {
    {21, "DESCRICAO/OBSERVACAO"}, {77, "APLICACAO"}, {93, "AFM"}, {109, "PEDIDO/LN/ET"}};
constexpr Cell kProductLineA[] = {
    {1, LINHA_NOTA},
    {4, PRODUTO},
    {21, CLFI_COD_REDU},
    {23, kColumnCount, {}, "-"},
    {24, NBMSH},
    {40, COD_FISCAL},
    {45, COFI_NAT_OPER_RED},
    {54, COD_ORIG},
    {55, COD_TRIB},
    {58, UNID_MEDIDA},
    {63, QTD_IMP, "ZZZZZZZ9,999"},
    {76, VALOR_UNIT, "ZZZZZZ9,99"},
    {87, VALOR_ENTR, "ZZZZZZZZ9,99"},
    {100, PERC_ICMS, "Z9,99"},
    {106, VALOR_ICMS, "ZZZZZZ9,99"},
    {117, PERC_IPI, "Z9,99"},
    {123, VALOR_IPI, "ZZZZZZ9,99"},
};
constexpr Cell kProductLineB[] = {{21, ITEM_DESCRICAO}, {77, APLICACAO}, {93, AFM}};
constexpr Cell kOrderCells[] = {{119, kColumnCount, {}, "/"}, {120, LINHA_PED}, {122, kColumnCount, {}, "/"},
                                {123, ENTRE_PED}};
// A Simples Nacional line's situation on line B, columns 4-19 (the CSOSN
// holds three digits).
constexpr std::string_view kCsosnLabel = "CSOSN ";
constexpr Caption kShareCaptions[] = {{21, "VALOR DA PARCELA IMPORTADA"}, {63, " %CI "}, {74, " CODIGO FCI "}};
constexpr std::string_view kObservationLabel = "OBSERVACAO: ";

// Services block.
constexpr Caption kServiceTitle[] = {{57, "PRESTACAO DE SERVICOS"}};
constexpr Caption kServiceCaptions[] = {{1, "INSCRICAO MUNICIPAL"}, {23, "TOTAL DOS SERVICOS"}, {49, "BASE ISSQN"},
                                        {62, "ALIQ."},              {74, "VALOR ISSQN"}};

// Tax totals and carrier block.
constexpr Caption kTaxTitle[] = {{58, "CALCULO DO IMPOSTO"}};
constexpr Caption kTaxCaptions1[] = {{7, "BASE ICMS"},       {24, "VALOR ICMS"},      {40, "BASE ICMS ST"},
                                     {57, "VALOR ICMS ST"},  {98, "VALOR DESCONTO"},  {115, "TOTAL DOS PRODUTOS"}};
constexpr Caption kTaxCaptions2[] = {{5, "VALOR FRETE"},      {22, "VALOR SEGURO"}, {37, "OUTRAS DESPESAS"},
                                     {55, "VALOR TOTAL IPI"}, {75, "BASE SUFRAMA"}, {89, "ALIQ."},
                                     {99, "VALOR SUFRAMA"},   {120, "TOTAL DA NOTA"}};
constexpr Cell kSuframaCells[] = {{72, BASE_SUF, "ZZZZ.ZZZ.ZZ9,99"}, {89, PERC_SUF, "Z9,99"},
                                  {94, kColumnCount, {}, "%"},       {97, VALOR_SUF, "ZZZZ.ZZZ.ZZ9,99"},
                                  {118, TOT_NOTA, "ZZZZ.ZZZ.ZZ9,99"}};
constexpr Caption kCarrierTitle[] = {{50, "TRANSPORTADOR/VOLUMES TRANSPORTADOS"}};
constexpr Caption kCarrierCaptions1[] = {
    {1, "RAZAO SOCIAL"}, {57, "CODIGO"}, {65, "VIA TRNS."}, {90, "FRETE"}, {115, "CNPJ/CPF"}};
constexpr Cell kCarrierCells[] = {{57, kColumnCount, {}, "T"}, {58, TRANSP},          {65, VIA_TRNS},
                                  {67, kColumnCount, {}, "-"}, {68, CTRN_ABREVIADA}, {90, COND_ENTR_NF}};
constexpr Caption kCarrierCaptions2[] = {{1, "ENDERECO"}, {81, "MUNICIPIO"}, {112, "UF"}, {115, "INSCR.ESTADUAL"}};
constexpr Caption kCarrierCaptions3[] = {
    {1, "OBSERVACAO DE FRETE"}, {47, "PLACA"}, {56, "UF"}, {60, "REDESPACHO"}};
constexpr Cell kFreightCells[] = {{60, kColumnCount, {}, "T"}, {61, REDESPACHO}, {66, kColumnCount, {}, "-"}};

// Volumes block.
constexpr Caption kVolumeCaptions[] = {{3, "QTD."},    {14, "ESPECIE"},    {48, "MARCA"},
                                       {71, "NUMERO"}, {91, "PESO BRUTO"}, {112, "PESO LIQUIDO"}};

// Additional information block.
constexpr Caption kAdditionalTitle[] = {{1, "INFORMACOES ADICIONAIS"}};

// ---------------------------------------------------------------- tables of the readers

constexpr std::size_t kObservationEntries = 99, kObservationWidth = 55;
constexpr std::size_t kServiceEntries = 99;

// The totals of one invoice, digits 10.2 (the ISS rate 2.2).
struct InvoiceTotals {
    Num<10, 2> products, services, freight, insurance, other, icms_base, icms, st_base, st, ipi, iss_base, iss,
        discount;
    Num<2, 2> iss_rate;
};

class SLSI0007 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        query_ = nullptr;
        ctx_ = run.context();
        reset();
        pgms::run_with_report(run, pgms::PageHeading{kProgramId, kVersion, kTitle}, [this](pgms::ReportPages& report) {
            report_ = &report;
            run_steps();
        });
        report_ = nullptr;
        run_ = nullptr;
    }

private:
    // ------------------------------------------------------------ the run

    void reset() {
        params_ = ProofParameters{};
        std::memset(record_.data(), ' ', record_.size());
        ident_.assign(kWidth, ' ');
        end_of_data_ = false;
        stamp_.clear();
        left_out_.clear();
        skipped_.clear();
    }

    void run_steps() {
        run_->server_stamp(stamp_);
        if (!run_->read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile)) {
            run_->no_report();
            return;
        }
        checked(report_->open());
        report_->set_heading_text(params_.heading.view());
        report_->set_run_stamp(stamp_.view());
        report_->set_caption_lines(caption_line(kIdentCaptions), "");

        company_check();
        left_out_.clear();
        if (run_->result_is(0)) find_left_out();
        if (run_->result_is(0)) find_unstated();
        if (run_->result_is(0)) find_faulty_lines();
        if (run_->result_is(0)) select_and_print();

        if (report_->page_number() == 0) {
            // Nothing printed: one page, its identification box empty.
            checked(report_->page_check());
            write(kEmptyRun);
        }
        name_left_out();
        if (!run_->finish_report(*report_, kPrintFile)) return;
        run_->delete_parameters();
    }

    void company_check() {
        Text<1> code("L"), second(" "), flag(" ");
        Num<5> company_number;
        Text<55> name;
        Num<15> cnpj;
        Num<11> cpf;
        Text<15> text15;
        Text<2> text2a, text2b;
        call(routines::CHK00144, code, second, company_number, name, cnpj, cpf, flag, text15, text2a, text2b,
             run_->result_code(), run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
    }

    // A status of the print file: an error ends the run.
    void checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }
    void write(std::string_view line) { checked(report_->write(line, 1)); }
    void write_dashes() { write(kDashes); }
    template <std::size_t N>
    void write(const Caption (&captions)[N]) {
        write(caption_line(captions));
    }
    // The page heading step: true when a page was just begun.
    bool page_check() {
        checked(report_->page_check());
        return report_->page_begun();
    }

    // ------------------------------------------------------------ selection

    // The invoices of the selection a missing register row would cut or
    // leave out: none is printed, each is named after the others.
    void find_left_out() {
        const auto sql = proof_omissions(params_, run_->company().str(), run_->unit().str());
        if (!sql) return;
        auto found = pgms::find_left_out(ctx_, *sql, kOmissionWidths, 2, kOmissionRegisters);
        if (!found) {
            run_->report_incomplete("leitura dos cadastros das notas fiscais");
            return;
        }
        left_out_ = std::move(*found);
        for (const pgms::LeftOutDocument& d : left_out_) skipped_.insert(d.document);
    }

    // The invoices of the selection whose bill the NF-e runs cannot state: a
    // due date that does not exist or comes before the emission or the
    // installment ahead of it (one without a date is a row of the search
    // above), an installment of no value, or one whose value is below zero
    // (no bill states a sign). The proof prints no bill the invoice cannot
    // have; each is named after the others.
    void find_unstated() {
        std::vector<pgms::LeftOutDocument> found;
        const auto note = [&](std::string document, std::string why) {
            if (skipped_.contains(document)) return;
            skipped_.insert(document);
            found.push_back({std::move(document), std::move(why)});
        };
        Text<1> type;
        Text<10> invoice;
        Text<2> sequence;
        Text<8> issued, due;
        Text<40> value;
        std::string negative;  // the first installment of the invoice at hand below zero
        db::SqlBuilder bills;
        bills << "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_DATA_EMISSAO,ANFPC_SEQUENCIA,ANFPC_VENCIMENTO,"
                 "ANFPC_VALOR"
                 " FROM VNDANFCD,VNDANFPC WHERE ANFPC_EMPRESA = ANFCD_EMPRESA AND ANFPC_UNIDADE = ANFCD_UNIDADE"
                 " AND ANFPC_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFPC_NUM_NOTA = ANFCD_NUM_NOTA AND ANFCD_EMPRESA = ";
        if (!slsi0007_detail::add_proof_range(bills, params_, run_->company().str(), run_->unit().str())) return;
        bills << " 1 = 1 ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFPC_SEQUENCIA";
        std::string document, emission;
        std::vector<DueDate> dates;
        const auto close_bill = [&] {
            if (dates.empty()) return;
            const std::string why = due_date_fault(dates, emission);
            if (!why.empty()) note(document, why);
            else if (!negative.empty()) note(document, negative);
            dates.clear();
            negative.clear();
        };
        db::for_each_row(ctx_, bills,
                         {db::text(type), db::text(invoice), db::text(issued), db::text(sequence), db::text(due),
                          db::text(value)},
                         [&] {
                             const std::string here = type.str() + " " + invoice.str();
                             if (here != document) {
                                 close_bill();
                                 document = here;
                                 emission = all_digits(issued.view()) ? ymd_to_dmy(issued.view()) : std::string();
                             }
                             // Stored YYYYMMDD; no date at all reads as zeros.
                             dates.push_back({sequence.str(),
                                              all_digits(due.view()) ? ymd_to_dmy(due.view()) : std::string("00000000"),
                                              !pgms::number_of(value.view()).is_zero()});
                             if (negative.empty()) negative = negative_instalment(sequence.str(), value.view());
                             return true;
                         });
        close_bill();
        left_out_.insert(left_out_.end(), found.begin(), found.end());
    }

    // The invoices of the selection with a goods or service line the NF-e
    // runs refuse: its value not its quantity times its unit price, or an
    // IPI situation the NF-e cannot state. The proof prints no invoice its
    // NF-e cannot have; each is named, with its line, after the others, as
    // the NF-e runs name it.
    void find_faulty_lines() {
        std::vector<pgms::LeftOutDocument> found;
        Text<1> type, kind;
        Text<10> invoice;
        Text<2> line;
        Text<3> ipi_situation;
        Text<40> quantity, unit_price, value, ipi_base, ipi, reducer;
        db::SqlBuilder lines;
        lines << "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA,ANFLN_TIPO_LINHA,ANFLN_QTD_IMP,"
                 "ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_CST_IPI,ANFLN_BASE_IPI,ANFLN_VALOR_IPI,ATINF_PERC_REDUTOR"
                 " FROM VNDANFCD INNER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
                 " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
                 " LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
                 " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER WHERE ANFCD_EMPRESA = ";
        if (!slsi0007_detail::add_proof_range(lines, params_, run_->company().str(), run_->unit().str())) return;
        lines << " ANFLN_TIPO_LINHA IN ('P','S') ORDER BY ANFCD_NUM_NOTA,ANFCD_TIPO_NOTA,ANFLN_LINHA_NOTA";
        db::for_each_row(
            ctx_, lines,
            {db::text(type), db::text(invoice), db::text(line), db::text(kind), db::text(quantity),
             db::text(unit_price), db::text(value), db::text(ipi_situation), db::text(ipi_base), db::text(ipi),
             db::text(reducer)},
            [&] {
                std::string document = type.str() + " " + invoice.str();
                if (skipped_.contains(document)) return true;
                // The line as stored, as the NF-e runs check it before the
                // invoice type's reducer (whose unit price follows from the
                // reduced value) applies; its IPI as the NF-e states it,
                // reduced.
                const Decimal factor = pgms::reduction_factor(pgms::number_of(reducer.view()));
                std::string why = product_value_fault(pgms::number_of(quantity.view()),
                                                      pgms::number_of(unit_price.view()),
                                                      pgms::number_of(value.view()));
                if (why.empty()) {
                    const std::string_view cst = ipi_situation.view();
                    why = ipi_situation_fault(cst.substr(0, cst.find_last_not_of(' ') + 1),
                                              pgms::reduced_amount(pgms::number_of(ipi_base.view()), factor),
                                              pgms::reduced_amount(pgms::number_of(ipi.view()), factor));
                }
                if (why.empty()) return true;
                skipped_.insert(document);
                found.push_back({std::move(document), "LINHA " + line.str() + ": " + why});
                return true;
            });
        left_out_.insert(left_out_.end(), found.begin(), found.end());
    }

    // One page of the invoices left out, each on its line.
    void name_left_out() {
        if (left_out_.empty()) return;
        report_->set_caption_lines(caption_line(kIdentCaptions), "");
        report_->break_page();
        for (const pgms::LeftOutDocument& d : left_out_) {
            // Whole: a line longer than the page is carried on below it.
            const std::string line = "NOTA FISCAL " + d.document + " NAO INCLUIDA: " + d.why;
            checked(report_->line(line, 1));
            run_->left_out(line);
        }
    }

    void select_and_print() {
        const auto sql = proof_selection(params_, run_->company().str(), run_->unit().str());
        if (!sql) return;
        db::Query query(ctx_);
        query.stream(*sql);  // a print: nothing is saved while its rows are read
        for (std::size_t i = 0; i < kColumnCount; ++i)
            query.bind(column_bytes(i), kColumns[i].fetch == Fetch::Digits ? db::Kind::Digits : db::Kind::Text);
        query_ = &query;
        fetch();
        std::size_t printed = 0;
        while (!end_of_data_) {
            // The number of invoices is not known before the last: progress
            // counts those begun.
            const std::string item = std::string(text(TIPO_NOTA)) + " " + std::string(text(NUM_NOTA));
            if (skipped_.contains(item)) {
                // Named as left out: none of its lines is printed.
                while (!end_of_data_ && std::string(text(TIPO_NOTA)) + " " + std::string(text(NUM_NOTA)) == item)
                    fetch();
                continue;
            }
            run_->progress(printed++, 0, item);
            print_invoice();
        }
        if (printed > 0) run_->progress(printed, printed, {});
        query.close();
        query_ = nullptr;
    }

    std::span<char> column_bytes(std::size_t col) { return {record_.data() + offsets_[col], kColumns[col].width}; }
    std::string_view text(std::size_t col) const { return {record_.data() + offsets_[col], kColumns[col].width}; }
    const Decimal& value(std::size_t col) const { return values_[col]; }

    // The fetch step: the record reset, the next row, its numeric texts
    // turned into values.
    void fetch() {
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            db::reset(column_bytes(i), kColumns[i].fetch == Fetch::Digits ? db::Kind::Digits : db::Kind::Text);
            values_[i] = Decimal();
        }
        if (!query_->fetch()) {
            end_of_data_ = true;
            return;
        }
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            const ColumnSpec& c = kColumns[i];
            if (c.fetch == Fetch::Number) {
                Text<18> in(text(i));
                SNum<10, 8> out;
                call(routines::STDR0018, in, out);
                values_[i] = moved(out.value(), c);
            } else if (c.fetch == Fetch::Fine) {
                Text<20> in(text(i));
                SNum<8, 10> out;
                call(routines::STDR0017, in, out);
                values_[i] = moved(out.value(), c);
            }
        }
    }

    // A value stored into unsigned digits integers.decimals: integer digits
    // beyond the field dropped on the left, decimals beyond it dropped.
    static Decimal moved(const Decimal& v, const ColumnSpec& c) {
        char digits[38];
        const std::span<char> field(digits, static_cast<std::size_t>(c.integers + c.decimals));
        display_store(field, c.decimals, false, v);
        return display_value(field, c.decimals, false);
    }

    // ------------------------------------------------------------ line building

    std::string cells(std::size_t width, std::span<const Cell> list) const {
        std::string line(width, ' ');
        place_cells(line, list);
        return line;
    }
    void place_cells(std::string& line, std::span<const Cell> list) const {
        for (const Cell& c : list) {
            if (c.column == kColumnCount) pgms::place_at(line, c.col, c.text);
            else if (c.picture.empty()) pgms::place_at(line, c.col, text(c.column));
            else pgms::place_at(line, c.col, edit(value(c.column), c.picture));
        }
    }
    // A date not yet given (all zeros: an invoice neither issued nor sent)
    // prints blank rather than 00/00/0000.
    static std::string date(std::string_view ymd) {
        if (ymd.find_first_not_of("0 ") == std::string_view::npos) return std::string(10, ' ');
        return std::string(ymd.substr(6, 2)) + "/" + std::string(ymd.substr(4, 2)) + "/" +
               std::string(ymd.substr(0, 4));
    }
    static std::string money(const Decimal& v) { return edit(v, "ZZZZ.ZZZ.ZZ9,99"); }
    // Eight digits of a postal code as "99999-999".
    static std::string postal(std::string_view digits8) {
        return std::string(digits8.substr(0, 5)) + "-" + std::string(digits8.substr(5, 3));
    }
    void reset_result() { run_->set_result(0); }

    // ------------------------------------------------------------ the invoice step

    void print_invoice() {
        report_->break_page();
        key_type_.set(text(TIPO_NOTA));
        key_number_.set(text(NUM_NOTA));
        figures_ = pgms::read_invoice_figures(ctx_, run_->company().str(), run_->unit().str(), key_type_.view(),
                                              key_number_.view());
        if (figures_) values_[TOT_NOTA] = figures_->accounting;
        fill_identification();
        fill_recipient();
        read_instalments();
        services_count_ = 0;
        services_.fill(std::string(kObservationWidth, ' '));
        totals_ = InvoiceTotals{};
        fill_closing();

        checked(report_->page_check());
        for (const std::string& line : recipient_) write(line);
        instalments_block();
        products_block();
        services_block();
        checked(report_->page_check());
        tax_and_carrier_block();
        volumes_block();
        additional_information_block();
    }

    void fill_identification() {
        ident_.assign(kWidth, ' ');
        pgms::place_at(ident_, 1, text(NTOP_DESCRICAO));
        const bool st_registration = text(TIPO_NOTA) == "S" && !std::string_view(text(INSC_FAZENDA)).starts_with("  ");
        // The codes run on over the next box when it is empty (up to the
        // blank before the type); what does not fit is counted: the first
        // codes and how many more.
        pgms::place_at(ident_, 57, codes_within(fiscal_codes(), st_registration ? 8 : 83 - 57));
        if (st_registration) pgms::place_at(ident_, 66, text(INSC_FAZENDA));
        pgms::place_at(ident_, 84, text(TIPO_OPER));
        pgms::place_at(ident_, 89, "R");
        pgms::place_at(ident_, 90, text(REPRE));
        pgms::place_at(ident_, 95, "-");
        pgms::place_at(ident_, 119, text(TIPO_NOTA));
        pgms::place_at(ident_, 123, text(NUM_NOTA));
        pgms::place_at(ident_, 96, partner_names("R", REPRE).short_name.view());
        report_->set_caption_lines(caption_line(kIdentCaptions), ident_);
    }
    // The fiscal codes of the invoice's lines, each once, in line order,
    // joined by "/"; the first row's code when the figures are missing.
    std::string fiscal_codes() const {
        if (!figures_) return std::string(text(COD_FISCAL));
        std::string codes;
        for (const pgms::LineFigures& l : figures_->lines) {
            if (l.fiscal_code.empty() || codes.find(l.fiscal_code) != std::string::npos) continue;
            if (!codes.empty()) codes += "/";
            codes += l.fiscal_code;
        }
        return codes;
    }

    // The codes of a "/"-joined list that fit `room` columns: all of them,
    // or as many as fit with how many more ("5101/5102 +3"), at least the
    // first.
    static std::string codes_within(const std::string& codes, std::size_t room) {
        if (codes.size() <= room) return codes;
        std::vector<std::string_view> each;
        for (std::size_t at = 0; at <= codes.size();) {
            const std::size_t end = std::min(codes.find('/', at), codes.size());
            each.emplace_back(std::string_view(codes).substr(at, end - at));
            at = end + 1;
        }
        std::string shown(each.front());
        std::size_t n = 1;
        while (n + 1 < each.size()) {
            const std::string more = " +" + std::to_string(each.size() - n - 1);
            if (shown.size() + 1 + each[n].size() + more.size() > room) break;
            shown.append("/").append(each[n]);
            ++n;
        }
        return shown + " +" + std::to_string(each.size() - n);
    }

    // The partner register's names (CHK00028 "C") of a partner of `type`
    // whose code is in column `col`; the routine's result is not kept.
    struct PartnerNames {
        Text<55> name;
        Text<20> short_name;
    };
    PartnerNames partner_names(std::string_view type, std::size_t col) {
        Text<1> code("C"), partner_type(type), kind;
        Num<5> partner;
        partner.set(value_of_digits(col));
        Num<15> cnpj;
        Num<11> cpf;
        PartnerNames names;
        Text<15> state_reg;
        Text<2> t1, t2, t3;
        call(routines::CHK00028, code, partner_type, partner, cnpj, cpf, kind, names.name, names.short_name,
             state_reg, t1, t2, t3, run_->result_code(), run_->database_type(), run_->env(), run_->conn());
        reset_result();
        return names;
    }
    Decimal value_of_digits(std::size_t col) const {
        const std::string_view t = text(col);
        return all_digits(t) ? display_value({t.data(), t.size()}, 0, false) : Decimal();
    }

    // An address formatted by CHK00080 from its 125-character key.
    std::string formatted_address(std::string_view key) {
        Text<1> code("1");
        Text<125> address_key(key);
        Text<80> address;
        call(routines::CHK00080, code, address_key, address, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        return std::string(address.view());
    }
    // The tax id formatted by STDR0011.
    static std::string formatted_tax_id(std::string_view kind, std::string_view cnpj, std::string_view cpf) {
        Text<1> k(kind);
        Text<15> c(cnpj);
        Text<11> p(cpf);
        Text<18> out;
        call(routines::STDR0011, k, c, p, out);
        return std::string(out.view());
    }
    // An address line: the street part (district and postal code in their
    // own columns, so the text leaves them out), the postal code, the
    // district.
    static std::string address_line(std::string_view address, std::string_view cep8, std::string_view district) {
        std::string line(kWidth, ' ');
        pgms::place_at(line, 1, address.substr(0, 80));
        pgms::place_at(line, 83, postal(cep8));
        pgms::place_at(line, 94, district.substr(0, 30));
        return line;
    }

    void fill_recipient() {
        recipient_[0] = kDashes;
        recipient_[1] = caption_line(kRecipientTitle);
        recipient_[2] = kDashes;
        recipient_[3] = caption_line(kRecipientCaptions1);
        std::string partner = cells(kWidth, kPartnerLine);
        pgms::place_at(partner, 66, formatted_tax_id(text(CGC_CPF), text(CGC), text(CPF)));
        pgms::place_at(partner, 96, date(text(DATA_CAD)));
        pgms::place_at(partner, 108, date(text(DATA_EMISSAO)));
        pgms::place_at(partner, 120, date(text(DATA_ENT_SAI)));
        recipient_[4] = partner;
        recipient_[5] = caption_line(kRecipientCaptions2);

        Num<5> number;
        number.set(value(NRO));
        Num<8> cep;
        cep.set(value(CEP));
        std::string key;
        key.reserve(125);
        key.append(text(RUA_AV)).append(number.view()).append(text(COMPL)).append(30, ' ');
        key.append(8, '0').append(text(CIDADE)).append(text(ESTADO));
        const std::string main = address_line(formatted_address(key), cep.view(), text(BAIRRO_DIST));
        recipient_[6] = main;
        recipient_[7] = other_address(text(END_ENTR), main);
        recipient_[8] = other_address(text(END_COBR), main);
        recipient_[9] = caption_line(kRecipientCaptions3);
        recipient_[10] = cells(kWidth, kCityLine);
    }

    // The delivery or billing address: the main address for code "00" or
    // blank, and for a code the partner does not have.
    std::string other_address(std::string_view code, const std::string& main) {
        if (code == "00" || code == "  ") return main;
        AddressArea a;
        Text<1> type(text(TIPO_EMPR));
        Num<5> partner;
        partner.set(value_of_digits(CLIENTE));
        Text<2> address_code(code), t2, kind;
        Num<15> cnpj;
        Num<11> cpf;
        Text<15> state_reg;
        Text<1> kind1;
        call(routines::CHK00113, type, partner, address_code, a.street, a.number, a.complement, a.district,
             a.postal_code, a.city, a.state, t2, kind1, cnpj, cpf, state_reg, run_->result_code(), run_->database_type(),
             run_->env(), run_->conn());
        if (!run_->result_is(0)) {
            reset_result();
            return main;
        }
        const std::string district(a.district.view());
        const std::string cep(a.postal_code.view());
        a.district.set("");
        text_store(a.postal_code.bytes(), "00000000");
        const std::string address =
            formatted_address(a.view());
        return address_line(address, cep, district);
    }

    void read_instalments() {
        Text<1> code("1");
        ArgView table{reinterpret_cast<char*>(instalments_.data()), sizeof instalments_};
        call(routines::CHK00162, code, key_type_, key_number_, instalment_count_, table,
             run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
        words1_.assign(kWidth, ' ');
        words2_.assign(kWidth, ' ');
        pgms::place_at(words1_, 1, "EXTENSO :");
        // The instalments as the NF-e bills them: reduced with the invoice
        // type's reducer.
        if (figures_ && !figures_->factor.is_zero())
            for (InstalmentEntry& e : instalments_)
                e.value.set(pgms::reduced_amount(e.value.value(), figures_->factor));
        // The amount in words is the invoice's total.
        Num<10, 2> total;
        total.set(values_[TOT_NOTA]);
        if (instalment_count_.view() == "00") return;
        Text<189> words;
        call(routines::STDR0042, total, words);
        pgms::place_at(words1_, 11, words.view().substr(0, 95));
        pgms::place_at(words2_, 11, words.view().substr(95, 94));
    }

    // ------------------------------------------------------------ instalments

    void instalment_captions() {
        write_dashes();
        write(kInvoiceTitle);
        write_dashes();
        write(kInstalmentCaptions);
    }

    std::string instalment_cell(const InstalmentEntry& e) const {
        std::string cell(54, ' ');
        pgms::place_at(cell, 1, key_number_.view());
        pgms::place_at(cell, 11, "/");
        pgms::place_at(cell, 12, e.sequence.view());
        if (e.due_code.trimmed().empty()) {
            const std::string_view d = e.due.view();
            pgms::place_at(cell, 16, std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" +
                                         std::string(d.substr(4, 4)));
        } else {
            pgms::place_at(cell, 16, e.due_code.view());
            pgms::place_at(cell, 18, "-");
            pgms::place_at(cell, 19, e.due_text.view());
        }
        pgms::place_at(cell, 40, money(e.value.value()));
        return cell;
    }

    void instalments_block() {
        if (instalment_count_.view() == "00") return;
        checked(report_->page_check());
        write_dashes();
        write(kInvoiceTitle);
        write_dashes();
        write(words1_);
        write(words2_);
        write_dashes();
        write(kInstalmentCaptions);
        const int count = static_cast<int>(instalment_count_.value().to_int64());
        for (int n = 1; n <= 20 && n <= count; n += 2) {
            std::string line(111, ' ');
            pgms::place_at(line, 1, instalment_cell(instalments_[static_cast<std::size_t>(n - 1)]));
            const InstalmentEntry& next = instalments_[static_cast<std::size_t>(n)];
            if (next.sequence.view() != "00") pgms::place_at(line, 58, instalment_cell(next));
            if (page_check()) instalment_captions();
            write(line);
        }
    }

    // ------------------------------------------------------------ products

    void product_captions() {
        write_dashes();
        write(kProductTitle);
        write_dashes();
        write(kProductCaptions1);
        write(kProductCaptions2);
    }

    void products_block() {
        checked(report_->page_check());
        product_captions();
        row_loop();
        // The invoice's own observations.
        read_observations("00");
        const std::size_t count = observation_count();
        if (count == 0) return;
        label_ = kObservationLabel;
        for (std::size_t n = 1; n <= count && n <= kObservationEntries; ++n) observation_line(n);
    }

    void row_loop() {
        while (!end_of_data_ && text(NUM_NOTA) == key_number_.view() && text(TIPO_NOTA) == key_type_.view()) {
            handle_row();
            fetch();
        }
    }

    enum class RowClass { Product, Service, Freight, Insurance, Other, Ignored };
    RowClass row_class() const {
        const std::string_view kind = text(TIPO_LINHA), item = text(PRODUTO);
        if (kind == "P") return RowClass::Product;
        if (kind == "S") return RowClass::Service;
        if (kind != "O") return RowClass::Ignored;
        if (item.starts_with("FRETE")) return RowClass::Freight;
        if (item.starts_with("SEGURO")) return RowClass::Insurance;
        return RowClass::Other;
    }

    static void add(Num<10, 2>& total, const Decimal& v) { total.set(total.value() + v); }
    void keep_iss_rate() {
        if (totals_.iss_rate.value().is_zero() && !value(PERC_ISS).is_zero()) totals_.iss_rate.set(value(PERC_ISS));
    }
    void add_tax_amounts() {
        add(totals_.icms_base, value(BASE_ICMS));
        add(totals_.iss_base, value(BASE_ISS));
        add(totals_.st_base, value(BASE_SUBST));
        add(totals_.ipi, value(VALOR_IPI));
        add(totals_.icms, value(VALOR_ICMS));
        add(totals_.iss, value(VALOR_ISS));
        add(totals_.discount, value(VALOR_DSC));
        add(totals_.st, value(VALOR_SUBST));
        add(totals_.other, value(VALOR_DSPFIN));
    }

    // The current row's amounts as its invoice's figures state them.
    void apply_figures() {
        const pgms::LineFigures* f = figures_ ? figures_->line(text(LINHA_NOTA)) : nullptr;
        if (f == nullptr) return;
        values_[VALOR_ENTR] = f->goods;
        values_[BASE_ICMS] = f->icms_base;
        // A deferred line states the rate its NF-e item has.
        values_[PERC_ICMS] = f->deferred_rate.is_zero() ? f->icms_own_rate : f->deferred_rate;
        values_[VALOR_ICMS] = f->icms_own;
        values_[VALOR_IPI] = f->ipi;
        values_[BASE_SUBST] = f->st_charged.is_zero() ? Decimal() : f->st_base;
        values_[VALOR_SUBST] = f->st_charged;
        values_[VALOR_DSC] = f->discount;
        values_[VALOR_DSPFIN] = f->other_expenses;
        values_[VALOR_FRETE] = f->freight;
        values_[VALOR_SEGURO] = f->insurance;
        values_[VALOR_LINHA] = f->accounting;
        if (!figures_->factor.is_zero() && !value(QTD_IMP).is_zero())
            values_[VALOR_UNIT] = moved(divide(f->goods, value(QTD_IMP), 9), kColumns[VALOR_UNIT]);
    }

    void handle_row() {
        apply_figures();
        switch (row_class()) {
            case RowClass::Product:
                product_line();
                add(totals_.freight, value(VALOR_FRETE));
                add(totals_.insurance, value(VALOR_SEGURO));
                imported_share_line();
                line_observations(true);
                break;
            case RowClass::Service:
                keep_iss_rate();
                if (services_count_ < kServiceEntries)
                    services_[services_count_++] = std::string(text(ITEM_DESCRICAO));
                add(totals_.services, value(VALOR_ENTR));
                add_tax_amounts();
                add(totals_.freight, value(VALOR_FRETE));
                add(totals_.insurance, value(VALOR_SEGURO));
                line_observations(false);
                break;
            case RowClass::Freight:
                keep_iss_rate();
                add_tax_amounts();
                add(totals_.freight, value(VALOR_ENTR));
                break;
            case RowClass::Insurance:
                keep_iss_rate();
                add_tax_amounts();
                add(totals_.insurance, value(VALOR_ENTR));
                break;
            case RowClass::Other:
                add(totals_.other, value(VALOR_ENTR));
                break;
            case RowClass::Ignored:
                break;
        }
    }

    void product_line() {
        keep_iss_rate();
        std::string a = cells(kWidth, kProductLineA);
        std::string b = cells(125, kProductLineB);
        // A Simples Nacional line: its NF-e item states the CSOSN, not the
        // stored tax situation. Three digits do not fit the two columns of
        // the situation without running into the unit, so line A keeps the
        // origin alone and line B states the CSOSN whole under the product
        // code, where the form has room.
        const pgms::LineFigures* f = figures_ ? figures_->line(text(LINHA_NOTA)) : nullptr;
        if (f && pgms::simples_line(f->csosn)) {
            pgms::place_at(a, 55, "  ");
            pgms::place_at(b, 4, kCsosnLabel);
            pgms::place_at(b, 4 + kCsosnLabel.size(), f->csosn);
        }
        add(totals_.products, value(VALOR_ENTR));
        add_tax_amounts();
        const std::string order = edit(value_of_digits(PEDIDO), "9999999999", {.blank_when_zero = true});
        pgms::place_at(b, 109, order);
        if (!value_of_digits(PEDIDO).is_zero()) place_cells(b, kOrderCells);
        if (page_check()) product_captions();
        write(a);
        write(b);
    }

    void imported_share_line() {
        Text<1> code("1");
        Num<2> line_number;
        line_number.set(value_of_digits(LINHA_NOTA));
        Text<36> fci;
        Num<10, 2> share, outgoing;
        Num<3, 2> percent;
        call(routines::CHK00071, code, key_type_, key_number_, line_number, fci, share, outgoing, percent,
             run_->result_code(), run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
        if (!run_->result_is(0)) {
            reset_result();
            return;
        }
        std::string line = caption_line(kShareCaptions);
        line.resize(121);
        pgms::place_at(line, 48, money(share.value()));
        pgms::place_at(line, 68, edit(percent.value(), "ZZ9,99"));
        pgms::place_at(line, 86, fci.view());
        write(line);
    }

    void read_observations(std::string_view line) {
        Text<1> code("1");
        Text<2> invoice_line(line);
        call(routines::CHK00160, code, key_type_, key_number_, invoice_line, observation_count_, observations_,
             run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
    }
    std::size_t observation_count() const {
        return all_digits(observation_count_.view())
                   ? static_cast<std::size_t>(observation_count_.value().to_int64())
                   : 0;
    }
    std::string_view observation(std::size_t n) const {
        return observations_.view().substr((n - 1) * kObservationWidth, kObservationWidth);
    }

    void line_observations(bool product) {
        read_observations(text(LINHA_NOTA));
        const std::size_t count = observation_count();
        if (count == 0) return;
        if (product) {
            label_.clear();
            for (std::size_t n = 1; n <= count && n <= kObservationEntries; ++n) observation_line(n);
            return;
        }
        for (std::size_t n = 1; n <= count && n <= kObservationEntries && services_count_ < kServiceEntries; ++n)
            services_[services_count_++] = std::string(observation(n));
    }

    void observation_line(std::size_t n) {
        if (page_check()) product_captions();
        std::string line(75, ' ');
        pgms::place_at(line, 9, label_);
        pgms::place_at(line, 21, observation(n));
        write(line);
        label_.clear();
    }

    // ------------------------------------------------------------ services

    // Lines of two entries: n on the left, n + 1 on the right; the 99th
    // entry on a line of its own.
    template <class Entry, class Captions>
    void pair_lines(std::size_t count, Entry entry, Captions captions) {
        for (std::size_t n = 1; n <= count && n <= kServiceEntries; n += 2) {
            std::string line(112, ' ');
            pgms::place_at(line, 1, entry(n));
            if (n + 1 <= kServiceEntries) pgms::place_at(line, 58, entry(n + 1));
            if (page_check()) captions();
            write(line);
        }
    }

    void services_block() {
        if (totals_.services.value().is_zero() && services_count_ == 0) return;
        std::string values(84, ' ');
        pgms::place_at(values, 1, insc_mun_);
        pgms::place_at(values, 26, money(totals_.services.value()));
        pgms::place_at(values, 44, money(totals_.iss_base.value()));
        pgms::place_at(values, 62, edit(totals_.iss_rate.value(), "Z9,99"));
        pgms::place_at(values, 67, "%");
        pgms::place_at(values, 70, money(totals_.iss.value()));
        checked(report_->page_check());
        const auto title = [this] {
            write_dashes();
            write(kServiceTitle);
            write_dashes();
        };
        title();
        write(kServiceCaptions);
        write(values);
        pair_lines(
            services_count_,
            [this](std::size_t n) -> std::string_view {
                return n <= services_count_ ? std::string_view(services_[n - 1]) : std::string_view();
            },
            title);
    }

    // ------------------------------------------------------------ closing blocks

    // What the closing blocks take from the invoice's first row.
    void fill_closing() {
        insc_mun_ = text(INSC_MUN);
        suframa_.assign(kWidth, ' ');
        place_cells(suframa_, kSuframaCells);

        carrier_ = cells(kWidth, kCarrierCells);
        // Without a carrier the code column stays blank, not "T00000".
        if (no_partner(text(TRANSP))) pgms::place_at(carrier_, 57, "      ");
        // The freight condition as the invoice prints it, with its name:
        // "0-CIF" rather than a bare "0".
        pgms::place_at(carrier_, 90, freight_condition_text());
        carrier_address_.assign(kWidth, ' ');
        if (!no_partner(text(TRANSP))) read_carrier();

        freight_.assign(kWidth, ' ');
        const std::string_view remark = text(OBS_TRNS);
        pgms::place_at(freight_, 1, remark.substr(10, 45));
        pgms::place_at(freight_, 47, remark.substr(0, 8));
        pgms::place_at(freight_, 56, remark.substr(8, 2));
        // Without a redispatch carrier its columns stay blank, not "T00000-".
        if (!no_partner(text(REDESPACHO))) {
            place_cells(freight_, kFreightCells);
            pgms::place_at(freight_, 67, partner_names("T", REDESPACHO).name.view());
        }

        Text<1> code("1"), flag;
        Text<1> type(text(TIPO_NOTA));
        Text<10> number(text(NUM_NOTA));
        Num<5> result;
        ArgView table{reinterpret_cast<char*>(volumes_.data()), sizeof volumes_};
        call(routines::CHK00161, code, type, number, table, volume_count_, flag, result, run_->company(),
             run_->unit(), run_->database_type(), run_->env(), run_->conn());
    }

    static bool no_partner(std::string_view code) { return code.find_first_not_of("0 ") == std::string_view::npos; }

    // The freight condition's printed code and its abbreviation from the
    // register of delivery conditions, "0-CIF"; the code alone when the
    // condition has no abbreviation, blank when it has neither.
    std::string freight_condition_text() const {
        const std::string code = trimmed(text(COND_ENTR_NF));
        Text<20> name;
        db::SqlBuilder sql;
        sql << "SELECT ABREV_COND_ENTREGA FROM GRLACETR WHERE COND_ENTR_VENDA = ";
        sql.text(text(FRETE));
        db::read_one(ctx_, sql, {db::text(name)});
        const std::string abbreviation = trimmed(name.view());
        if (abbreviation.empty()) return code;
        return code.empty() ? abbreviation : code + "-" + abbreviation;
    }
    static std::string trimmed(std::string_view s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string_view::npos) return {};
        return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
    }

    void read_carrier() {
        struct Carrier {
            Text<1> code{"T"};
            Num<5> number;
            Num<15> cnpj;
            Num<11> cpf;
            Text<55> name;
            Text<20> short_name;
            Text<2> t2a;
            Text<5> t5;
            Text<11> t11;
            Text<2> t2b;
            Text<1> kind;
            Text<15> state_reg;
            Text<15> t15;
            AddressArea address;  // the address key of CHK00080
            Text<2> t2c;
            std::array<Text<20>, 11> t20;
            Num<8> d8;
            Text<10> t10;
            Text<55> t55;
        } c;
        c.number.set(value_of_digits(TRANSP));
        call(routines::CHK00157, c.code, c.number, c.cnpj, c.cpf, c.name, c.short_name, c.t2a, c.t5, c.t11,
             c.t2b, c.kind, c.state_reg, c.t15, c.address.street, c.address.number, c.address.complement,
             c.address.district, c.address.postal_code, c.address.city, c.address.state,
             c.t2c, c.t20[0], c.t20[1], c.t20[2], c.t20[3], c.t20[4], c.t20[5], c.t20[6], c.t20[7], c.t20[8],
             c.t20[9], c.t20[10], c.d8, c.t10, c.t55, run_->result_code(), run_->database_type(), run_->env(),
             run_->conn());
        reset_result();
        pgms::place_at(carrier_, 1, c.name.view());
        pgms::place_at(carrier_address_, 81, c.address.city.view());
        pgms::place_at(carrier_address_, 112, c.address.state.view());
        pgms::place_at(carrier_address_, 115, c.state_reg.view());
        pgms::place_at(carrier_, 115, formatted_tax_id(c.kind.view(), c.cnpj.view(), c.cpf.view()));
        // City and state have their columns: the address text leaves them
        // out and stops before the town column.
        c.address.city.set("");
        c.address.state.set("");
        const std::string address =
            formatted_address(c.address.view());
        pgms::place_at(carrier_address_, 1, std::string_view(address).substr(0, 80));
    }

    void tax_and_carrier_block() {
        write_dashes();
        write(kTaxTitle);
        write_dashes();
        write(kTaxCaptions1);
        std::string values(kWidth, ' ');
        pgms::place_at(values, 1, money(totals_.icms_base.value()));
        pgms::place_at(values, 19, money(totals_.icms.value()));
        pgms::place_at(values, 37, money(totals_.st_base.value()));
        pgms::place_at(values, 55, money(totals_.st.value()));
        pgms::place_at(values, 97, money(totals_.discount.value()));
        pgms::place_at(values, 118, money(totals_.products.value()));
        write(values);
        write(kTaxCaptions2);
        std::string values2 = suframa_;
        pgms::place_at(values2, 1, money(totals_.freight.value()));
        pgms::place_at(values2, 19, money(totals_.insurance.value()));
        pgms::place_at(values2, 37, money(totals_.other.value()));
        pgms::place_at(values2, 55, money(totals_.ipi.value()));
        write(values2);
        write_dashes();
        write(kCarrierTitle);
        write_dashes();
        write(kCarrierCaptions1);
        write(carrier_);
        write(kCarrierCaptions2);
        write(carrier_address_);
        write(kCarrierCaptions3);
        write(freight_);
    }

    void volumes_block() {
        if (volume_count_.view() == "00" || !all_digits(volume_count_.view())) return;
        checked(report_->page_check());
        write(kVolumeCaptions);
        const std::size_t count = static_cast<std::size_t>(volume_count_.value().to_int64());
        for (std::size_t n = 1; n <= count && n <= volumes_.size(); ++n) {
            const VolumeEntry& v = volumes_[n - 1];
            std::string line(123, ' ');
            pgms::place_at(line, 1, edit(v.quantity.value(), "ZZ.ZZ9"));
            pgms::place_at(line, 14, v.species.view());
            pgms::place_at(line, 18, "-");
            pgms::place_at(line, 19, v.description.view().substr(0, 20));
            pgms::place_at(line, 48, v.brand.view());
            pgms::place_at(line, 71, v.number.view());
            pgms::place_at(line, 87, edit(v.gross.value(), "ZZ.ZZZ.ZZ9,999"));
            pgms::place_at(line, 110, edit(v.net.value(), "ZZ.ZZZ.ZZ9,999"));
            if (page_check()) {
                write_dashes();
                write(kCarrierTitle);
                write_dashes();
                write(kVolumeCaptions);
            }
            write(line);
        }
    }

    void additional_information_block() {
        read_observations("ZZ");
        const std::size_t count = observation_count();
        if (count == 0) return;
        checked(report_->page_check());
        // The heading and its first line stay together: a heading that
        // would end a page begins the next one instead.
        if (report_->will_begin_page(4)) {
            report_->break_page();
            checked(report_->page_check());
        }
        const auto title = [this] {
            write_dashes();
            write(kAdditionalTitle);
            write_dashes();
        };
        title();
        pair_lines(
            count, [this](std::size_t n) { return observation(n); }, title);
        write_dashes();
    }

    // ------------------------------------------------------------ storage

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    db::Query* query_ = nullptr;
    db::DbContext ctx_;
    ProofParameters params_;
    Text<21> stamp_;

    static constexpr auto offsets_ = [] {
        std::array<std::size_t, kColumnCount> o{};
        for (std::size_t i = 0; i < kColumnCount; ++i) o[i] = offset_of(i);
        return o;
    }();
    std::array<char, kRecordWidth> record_{};
    std::array<Decimal, kColumnCount> values_{};
    bool end_of_data_ = false;

    Text<1> key_type_;
    Text<10> key_number_;
    std::string ident_;
    std::array<std::string, 11> recipient_;
    Num<2> instalment_count_;
    std::array<InstalmentEntry, 20> instalments_{};
    std::string words1_, words2_;
    InvoiceTotals totals_;
    std::array<std::string, kServiceEntries> services_;
    std::size_t services_count_ = 0;
    Num<2> observation_count_;
    Text<kObservationEntries * kObservationWidth> observations_;
    std::string label_;
    std::string insc_mun_, suframa_, carrier_, carrier_address_, freight_;
    Num<2> volume_count_;
    std::array<VolumeEntry, 50> volumes_{};
    std::optional<pgms::InvoiceFigures> figures_;  // of the invoice being printed
    std::vector<pgms::LeftOutDocument> left_out_;  // invoices a missing register row leaves out
    std::set<std::string> skipped_;                // their type and number
};

ERP_REGISTER_PROGRAM(SLSI0007, routines::SLSI0007);

}  // namespace

namespace slsi0007_detail {
// The company, unit, type and numbers the parameters name, each piece
// ending with " AND ".
bool add_proof_range(db::SqlBuilder& sql, const ProofParameters& p, std::string_view company,
                     std::string_view unit) {
    const bool all_types = p.every_type();
    if (!all_types && !is_letter(p.type.view()[0])) return false;
    if (!all_digits(p.first.view()) || !all_digits(p.last.view())) return false;
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ";
    if (!all_types) {
        sql << " ANFCD_TIPO_NOTA = ";
        sql.text(p.type) << " AND ";
    }
    if (p.first.view() == p.last.view()) {
        sql << " ANFCD_NUM_NOTA = ";
        sql.digits(p.first) << " AND ";
    } else {
        sql << " ANFCD_NUM_NOTA >= ";
        sql.digits(p.first) << " AND ANFCD_NUM_NOTA <= ";
        sql.digits(p.last) << " AND ";
    }
    return true;
}
}  // namespace slsi0007_detail

std::optional<db::SqlBuilder> proof_selection(const ProofParameters& p, std::string_view company,
                                              std::string_view unit) {
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kSelect) << db::Literal(kFrom);
    if (!slsi0007_detail::add_proof_range(*sql, p, company, unit)) return std::nullopt;
    *sql << db::Literal(kJoins);
    return sql;
}

std::optional<db::SqlBuilder> proof_omissions(const ProofParameters& p, std::string_view company,
                                              std::string_view unit) {
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kOmissionSelect) << db::Literal(kOmissionFrom);
    if (!slsi0007_detail::add_proof_range(*sql, p, company, unit)) return std::nullopt;
    *sql << db::Literal(kOmissionWhere);
    return sql;
}

}  // namespace erp::sls
