// TXBI0004: the issued-invoice option (NFCD.TXT, one header per invoice,
// NFLN.TXT, one line per product line) and the service-invoice option
// (NSCD.TXT, one header per invoice, NSLN.TXT, one line per service line).
// Both read the invoice lines of the company and unit in the period, in
// invoice order, into the one row buffer, and walk them invoice by invoice;
// the loops end on the fetch alone. A number the converter refuses ends the
// run (01599) and so does an amount or a total too wide for its field
// (00597): a file is never written with a cut number. Within an invoice the
// rows come by line value and, for lines of equal value, by line number,
// so that every database gives the same file. An issued invoice's amounts
// are its figures (pgms/common/invoice_figures), read once per invoice, so
// that its header and lines say what its NF-e, the output register and the
// fiscal file say.
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/TXBI0004_run.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"

namespace erp::txb::in86 {

namespace {

using pgms::fixed_date;
using pgms::fixed_digits;
using pgms::fixed_text;

constexpr std::size_t kProgressEvery = 1000;

using namespace column_forms;

// The issued-invoice query's 69 columns, in select order.
constexpr RowColumn kIssuedColumns[] = {
    T("ANFCD_TIPO_NOTA", TIPO_NOTA, 1), D("ANFCD_NUM_NOTA", NUM_NOTA, 10), D("ANFCD_CLIENTE", CLIENTE, 5),
    T("ANFCD_SERIE_NF", SERIE_NF, 3), D("ANFCD_DATA_EMISSAO", DATA_EMISSAO, 8), T("ANFCD_TIPO_EMPR", TIPO_EMPR, 1),
    D("ANFCD_DATA_ENT_SAI", DATA_ENT_SAI, 8), T("ANFCD_FRETE", FRETE, 2), T("ANFCD_COND_PGTO", COND_PGTO, 2),
    T("ANFCD_VIA_TRNS", VIA_TRNS, 2), D("ANFCD_TRANSP", TRANSP, 5), T("ANFCD_FLAG_NOTA", FLAG_NOTA, 1),
    D("ANFLN_LINHA_NOTA", LINHA_NOTA, 2), T("ANFLN_PRODUTO", PRODUTO, 16), T("ANFLN_UNID_MEDIDA", UNID_MEDIDA, 4),
    T("ANFLN_COD_FISCAL", COD_FISCAL, 4), T("ANFLN_COD_ORIG", COD_ORIG, 1), T("ANFLN_COD_TRIB", COD_TRIB, 2),
    N("ANFLN_PERC_IPI", PERC_IPI, 2, 2), N("ANFLN_PERC_ICMS", PERC_ICMS, 2, 2), N("ANFLN_PERC_ISS", PERC_ISS, 2, 2),
    N("ANFLN_QTD_IMP", QTD_IMP, 8, 3), {"ANFLN_VALOR_UNIT", VALOR_UNIT, 20, Conv::stdr17, 8, 9},
    N("ANFLN_VALOR_ENTR", VALOR_ENTR, 10, 2), T("ANFLN_TIPO_LINHA", TIPO_LINHA, 1),
    N("ANFLN_BASE_IPI", BASE_IPI, 10, 2), N("ANFLN_BASE_ICMS", BASE_ICMS, 10, 2), N("ANFLN_BASE_ISS", BASE_ISS, 10, 2),
    N("ANFLN_BASE_SUBST", BASE_SUBST, 10, 2), N("ANFLN_VALOR_IPI", VALOR_IPI, 10, 2),
    N("ANFLN_VALOR_DSPFIN", VALOR_DSPFIN, 10, 2), N("ANFLN_VALOR_ICMS", VALOR_ICMS, 10, 2),
    N("ANFLN_VALOR_ISS", VALOR_ISS, 10, 2), N("ANFLN_VALOR_DSC", VALOR_DSC, 10, 2),
    N("ANFLN_VALOR_SUBST", VALOR_SUBST, 10, 2), N("ANFLN_VALOR_FRETE", VALOR_FRETE, 10, 2),
    N("ANFLN_VALOR_SEGURO", VALOR_SEGURO, 10, 2), N("ANFLN_VALOR_LINHA", VALOR_LINHA, 10, 2),
    D("AEMPR_CGC", CGC, 15), D("AEMPR_CPF", CPF, 11), T("AEMPR_RAZAO_SOCIAL", RAZAO_SOCIAL, 55),
    T("AEMPR_CGC_CPF", CGC_CPF, 1), T("AEMPR_INSC_EST", INSC_EST, 15), T("AEMPR_INSC_MUN", INSC_MUN, 15),
    T("AEMPR_RUA_AV", RUA_AV, 40), N("AEMPR_NRO", NRO, 5, 0), T("AEMPR_COMPL", COMPL, 10),
    T("AEMPR_BAIRRO_DIST", BAIRRO_DIST, 30), N("AEMPR_CEP", CEP, 8, 0), T("AEMPR_CIDADE", CIDADE, 30),
    T("AEMPR_ESTADO", ESTADO, 2), T("AEMPR_PAIS", PAIS, 2), D("AEMPR_DT_ULT_ATUAL", DT_ULT_ATUAL, 8),
    T("ATINF_MODELO", MODELO, 2), T("ACPAG_TIPO_PGTO", TIPO_PGTO, 1), D("MODA_COND_ENTREGA", MODA_COND_ENTREGA, 1),
    T("ACOFI_NAT_OPER_RED", NAT_OPER_RED, 8), T("ACOFI_ESTOQUE", ESTOQUE, 1), T("ACOFI_RECU_IPI", RECU_IPI, 1),
    T("ACOFI_ISENTO_IPI", ISENTO_IPI, 1), T("ACOFI_OUTRAS_IPI", OUTRAS_IPI, 1), T("ACOFI_RECU_ICMS", RECU_ICMS, 1),
    T("ACOFI_ISENTO_ICMS", ISENTO_ICMS, 1), T("ACOFI_OUTRAS_ICMS", OUTRAS_ICMS, 1),
    T("ANTOP_DESCRICAO", NTOP_DESCRICAO, 55), T("ANFLN_NBMSH", NBMSH, 15), T("ANFCD_INSC_FAZENDA", INSC_FAZENDA, 15),
    T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55), T("ACTRN_ABREVIADA", ACTRN_ABREVIADA, 20),
};
static_assert(std::size(kIssuedColumns) == 69);

constexpr std::string_view kIssuedSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_SERIE_NF,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,"
    "ANFCD_DATA_ENT_SAI,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TRANSP,ANFCD_FLAG_NOTA,ANFLN_LINHA_NOTA,"
    "ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,"
    "ANFLN_PERC_ISS,ANFLN_QTD_IMP,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,"
    "ANFLN_BASE_ISS,ANFLN_BASE_SUBST,ANFLN_VALOR_IPI,ANFLN_VALOR_DSPFIN,ANFLN_VALOR_ICMS,ANFLN_VALOR_ISS,"
    "ANFLN_VALOR_DSC,ANFLN_VALOR_SUBST,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_LINHA,AEMPR_CGC,AEMPR_CPF,"
    "AEMPR_RAZAO_SOCIAL,AEMPR_CGC_CPF,AEMPR_INSC_EST,AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,"
    "AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,AEMPR_PAIS,AEMPR_DT_ULT_ATUAL,ATINF_MODELO,"
    "ACPAG_TIPO_PGTO,MODA_COND_ENTREGA,ACOFI_NAT_OPER_RED,ACOFI_ESTOQUE,ACOFI_RECU_IPI,ACOFI_ISENTO_IPI,"
    "ACOFI_OUTRAS_IPI,ACOFI_RECU_ICMS,ACOFI_ISENTO_ICMS,ACOFI_OUTRAS_ICMS,ANTOP_DESCRICAO,ANFLN_NBMSH,"
    "ANFCD_INSC_FAZENDA,AITCD_DESCRICAO,ACTRN_ABREVIADA";
static_assert(db::select_list_matches_columns(kIssuedSelect, kIssuedColumns));
constexpr std::string_view kIssuedFrom =
    " FROM VNDANFCD,SUPAEMPR,GRLATINF,GRLACPAG,GRLACETR,VNDANFLN,GRLACOFI,GRLANTOP,ENGAITCD,GRLACTRN WHERE "
    "ANFCD_EMPRESA = ";
constexpr std::string_view kIssuedJoins =
    "AEMPR_TIPO   = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = ANFCD_EMPRESA AND "
    "ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND ACPAG_EMPRESA = ANFCD_EMPRESA AND "
    "ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND COND_ENTR_VENDA = ANFCD_FRETE AND "
    "ACTRN_CODIGO = ANFCD_VIA_TRNS AND ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND "
    "ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND ACOFI_EMPRESA = ANFLN_EMPRESA AND "
    "ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL AND ANTOP_NAT_OPER = ACOFI_NAT_OPER_RED AND "
    "AITCD_COD_ITEM = ANFLN_PRODUTO ORDER BY 1,2,24,13";

// The service-invoice query's 35 columns.
constexpr RowColumn kServiceColumns[] = {
    T("ANFCD_TIPO_NOTA", TIPO_NOTA, 1), D("ANFCD_NUM_NOTA", NUM_NOTA, 10), D("ANFCD_CLIENTE", CLIENTE, 5),
    T("ANFCD_SERIE_NF", SERIE_NF, 3), D("ANFCD_DATA_EMISSAO", DATA_EMISSAO, 8), T("ANFCD_TIPO_EMPR", TIPO_EMPR, 1),
    N("ANFCD_PERC_IRRF", PERC_IRRF, 2, 2), T("ANFCD_FLAG_NOTA", FLAG_NOTA, 1), N("ANFCD_BASE_IRRF", BASE_IRRF, 10, 2),
    N("ANFCD_VALOR_IRRF", VALOR_IRRF, 10, 2), D("ANFLN_LINHA_NOTA", LINHA_NOTA, 2), T("ANFLN_PRODUTO", PRODUTO, 16),
    N("ANFLN_PERC_ISS", PERC_ISS, 2, 2), N("ANFLN_VALOR_ENTR", VALOR_ENTR, 10, 2), T("ANFLN_TIPO_LINHA", TIPO_LINHA, 1),
    N("ANFLN_BASE_ISS", BASE_ISS, 10, 2), N("ANFLN_VALOR_ISS", VALOR_ISS, 10, 2), N("ANFLN_VALOR_DSC", VALOR_DSC, 10, 2),
    N("ANFLN_VALOR_LINHA", VALOR_LINHA, 10, 2), D("AEMPR_CGC", CGC, 15), D("AEMPR_CPF", CPF, 11),
    T("AEMPR_RAZAO_SOCIAL", RAZAO_SOCIAL, 55), T("AEMPR_CGC_CPF", CGC_CPF, 1), T("AEMPR_INSC_EST", INSC_EST, 15),
    T("AEMPR_INSC_MUN", INSC_MUN, 15), T("AEMPR_RUA_AV", RUA_AV, 40), N("AEMPR_NRO", NRO, 5, 0),
    T("AEMPR_COMPL", COMPL, 10), T("AEMPR_BAIRRO_DIST", BAIRRO_DIST, 30), N("AEMPR_CEP", CEP, 8, 0),
    T("AEMPR_CIDADE", CIDADE, 30), T("AEMPR_ESTADO", ESTADO, 2), T("AEMPR_PAIS", PAIS, 2),
    D("AEMPR_DT_ULT_ATUAL", DT_ULT_ATUAL, 8), T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55),
};
static_assert(std::size(kServiceColumns) == 35);
constexpr std::string_view kServiceSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,ANFCD_SERIE_NF,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,"
    "ANFCD_PERC_IRRF,ANFCD_FLAG_NOTA,ANFCD_BASE_IRRF,ANFCD_VALOR_IRRF,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_PERC_ISS,"
    "ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_ISS,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_LINHA,AEMPR_CGC,"
    "AEMPR_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_CGC_CPF,AEMPR_INSC_EST,AEMPR_INSC_MUN,AEMPR_RUA_AV,AEMPR_NRO,AEMPR_COMPL,"
    "AEMPR_BAIRRO_DIST,AEMPR_CEP,AEMPR_CIDADE,AEMPR_ESTADO,AEMPR_PAIS,AEMPR_DT_ULT_ATUAL,AITCD_DESCRICAO";
static_assert(db::select_list_matches_columns(kServiceSelect, kServiceColumns));
constexpr std::string_view kServiceFrom = " FROM VNDANFCD,SUPAEMPR,VNDANFLN,ENGAITCD WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kServiceJoins =
    "AEMPR_TIPO   = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ANFLN_EMPRESA = ANFCD_EMPRESA AND "
    "ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND "
    "AITCD_COD_ITEM = ANFLN_PRODUTO ORDER BY 1,2,17,11";

// The registers the issued-invoice query joins, by outer joins: a key read
// blank is a row missing, and the invoice would lose lines or go whole;
// and an invoice whose stored total is not its lines' (booked_invoice.hpp).
constexpr std::string_view kIssuedOmissionSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_TIPO_OPER,ANFCD_COND_PGTO,"
    "ANFCD_FRETE,ANFCD_VIA_TRNS,AEMPR_CODIGO,ATINF_TIPO_NOTA,ACPAG_PRAZO_PAG,COND_ENTR_VENDA,ACTRN_CODIGO,"
    "ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_COD_FISCAL,ACOFI_CODIGO,ACOFI_NAT_OPER_RED,ANTOP_NAT_OPER,AITCD_COD_ITEM";
constexpr std::size_t kIssuedOmissionWidths[] = {1, 10, 1, 5, 3, 2, 2, 2, 5, 3, 2, 2, 2, 2, 16, 4, 4, 8, 8, 16, 1};
constexpr pgms::JoinedRegister kIssuedOmissionRegisters[] = {
    {20, kInvoiceTotalDiffersWords},
    {8, "EMPRESA {} {} NAO CADASTRADA (SUPAEMPR)", {2, 3}},
    {9, "TIPO DE NF {} NAO CADASTRADO (GRLATINF)", {4}},
    {10, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {5}},
    {11, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {12, "VIA DE TRANSPORTE {} NAO CADASTRADA (GRLACTRN)", {7}},
    {13, "NF SEM LINHAS (VNDANFLN)"},
    {16, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {13, 15}},
    {18, "LINHA {} NATUREZA {} NAO CADASTRADA (GRLANTOP)", {13, 17}},
    {19, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {13, 14}},
};

// The registers the service-invoice query joins, by outer joins.
constexpr std::string_view kServiceOmissionSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,AEMPR_CODIGO,ANFLN_LINHA_NOTA,"
    "ANFLN_PRODUTO,AITCD_COD_ITEM";
constexpr std::size_t kServiceOmissionWidths[] = {1, 10, 1, 5, 5, 2, 16, 16, 1};
constexpr pgms::JoinedRegister kServiceOmissionRegisters[] = {
    {8, kInvoiceTotalDiffersWords},
    {4, "EMPRESA {} {} NAO CADASTRADA (SUPAEMPR)", {2, 3}},
    {5, "NF SEM LINHAS (VNDANFLN)"},
    {7, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {5, 6}},
};

// ---------------------------------------------------------------- layouts

constexpr pgms::FixedField kNfcdFields[] = {
    fixed_text(1, 1), fixed_text(2, 2), fixed_text(4, 5), fixed_digits(9, 6), fixed_date(15), fixed_text(23, 14),
    fixed_date(37), fixed_digits(45, 17, 2), fixed_digits(62, 17, 2), fixed_digits(79, 17, 2),
    fixed_digits(96, 17, 2), fixed_digits(113, 17, 2), fixed_digits(130, 17, 2), fixed_digits(147, 17, 2),
    fixed_digits(164, 17, 2), fixed_text(181, 14), fixed_text(195, 15), fixed_text(210, 14), fixed_digits(224, 17),
    fixed_text(241, 10), fixed_digits(251, 17, 3), fixed_digits(268, 17, 3), fixed_text(285, 3), fixed_text(288, 15),
    fixed_text(303, 1), fixed_text(304, 1), fixed_text(305, 45)};
static_assert(pgms::layout_covers(kNfcdFields, 349));
enum {
    C_TYPE, C_MODEL, C_SERIES, C_NUMBER, C_DATE, C_CUSTOMER, C_EXIT, C_PRODUCTS, C_DISCOUNT, C_FREIGHT, C_INSURANCE,
    C_OTHER, C_IPI, C_ST, C_TOTAL, C_INSC_FAZENDA, C_TRANSPORT, C_CARRIER, C_VOLUMES, C_SPECIES, C_GROSS, C_NET,
    C_DELIVERY, C_BLANK, C_CANCELLED, C_PAYMENT, C_OBSERVATION
};

constexpr pgms::FixedField kNflnFields[] = {
    fixed_text(1, 1), fixed_text(2, 2), fixed_text(4, 5), fixed_digits(9, 6), fixed_date(15), fixed_digits(23, 3),
    fixed_text(26, 20), fixed_text(46, 45), fixed_text(91, 3), fixed_text(94, 6), fixed_text(100, 8),
    fixed_digits(108, 17, 3), fixed_text(125, 3), fixed_digits(128, 17, 4), fixed_digits(145, 17, 2),
    fixed_digits(162, 17, 2), fixed_text(179, 1), fixed_digits(180, 5, 2), fixed_digits(185, 17, 2),
    fixed_digits(202, 17, 2), fixed_text(219, 3), fixed_text(222, 1), fixed_digits(223, 5, 2),
    fixed_digits(228, 17, 2), fixed_digits(245, 17, 2), fixed_digits(262, 17, 2), fixed_digits(279, 17, 2),
    fixed_text(296, 1)};
static_assert(pgms::layout_covers(kNflnFields, 296));
enum {
    L_TYPE, L_MODEL, L_SERIES, L_NUMBER, L_DATE, L_LINE, L_PRODUCT, L_DESCRIPTION, L_NATURE, L_CFOP, L_NCM,
    L_QUANTITY, L_UNIT, L_UNIT_VALUE, L_VALUE, L_DISCOUNT, L_IPI_CLASS, L_IPI_RATE, L_IPI_BASE, L_IPI_VALUE,
    L_SITUATION, L_ICMS_CLASS, L_ICMS_RATE, L_ICMS_BASE, L_ICMS_VALUE, L_ST_BASE, L_ST_VALUE, L_STOCK
};

constexpr pgms::FixedField kNscdFields[] = {
    fixed_text(1, 5), fixed_digits(6, 6), fixed_date(12), fixed_text(20, 14), fixed_digits(34, 17, 2),
    fixed_digits(51, 17, 2), fixed_digits(68, 5, 2), fixed_digits(73, 17, 2), fixed_digits(90, 17, 2),
    fixed_text(107, 1)};
static_assert(pgms::layout_covers(kNscdFields, 107));
enum { S_SERIES, S_NUMBER, S_DATE, S_CUSTOMER, S_SERVICES, S_DISCOUNT, S_IRRF_RATE, S_IRRF_BASE, S_IRRF, S_CANCELLED };

constexpr pgms::FixedField kNslnFields[] = {
    fixed_text(1, 5), fixed_digits(6, 6), fixed_date(12), fixed_digits(20, 3), fixed_text(23, 20), fixed_text(43, 45),
    fixed_digits(88, 17, 2), fixed_digits(105, 17, 2), fixed_digits(122, 5, 2), fixed_digits(127, 17, 2),
    fixed_digits(144, 17, 2)};
static_assert(pgms::layout_covers(kNslnFields, 160));
enum { V_SERIES, V_NUMBER, V_DATE, V_LINE, V_PRODUCT, V_DESCRIPTION, V_VALUE, V_DISCOUNT, V_ISS_RATE, V_ISS_BASE,
       V_ISS };

// The totals of an issued invoice are held to 10 integer digits.
constexpr std::size_t kTotalDigits = 10;

}  // namespace

std::string tax_id(std::string_view flag, std::string_view cnpj, std::string_view cpf, bool abroad) {
    std::string id = text_equal(flag, "F") ? "   " + std::string(cpf) : std::string(pgms::cnpj_digits(cnpj));
    if (abroad && id.find_first_not_of(" 0") == std::string::npos) id.assign(14, ' ');
    return id;
}

std::string participant_key(std::string_view flag, std::string_view cnpj, std::string_view cpf,
                            std::string_view kind, std::string_view code, bool abroad) {
    if (tax_id(flag, cnpj, cpf, abroad).find_first_not_of(' ') == std::string::npos)
        return std::string(kForeignKeyPrefix) + std::string(kind) + std::string(code);
    return text_equal(flag, "F") ? "0000" + std::string(cpf) : std::string(cnpj);
}

namespace {

// The number of integer digits a numeric text carries, leading zeros not
// counted; 0 for a text in exponent form (only small values come so).
std::size_t integer_digits(std::string_view text) {
    std::size_t n = 0;
    bool leading = true;
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++n;
    }
    return text.find_first_of("eE") == std::string_view::npos ? n : 0;
}

}  // namespace

const pgms::FixedLayout kNfcdLayout{"NFCD.TXT", 349, kNfcdFields};
const pgms::FixedLayout kNflnLayout{"NFLN.TXT", 296, kNflnFields};
const pgms::FixedLayout kNscdLayout{"NSCD.TXT", 107, kNscdFields};
const pgms::FixedLayout kNslnLayout{"NSLN.TXT", 160, kNslnFields};

// ---------------------------------------------------------------- fetching

bool In86Run::convert(const RowColumn& c, std::string_view fetched) {
    if (integer_digits(fetched) > static_cast<std::size_t>(c.int_digits)) {
        fail(messages::kTooManyEntries,
             {std::string(c.name) + " = " + std::string(fetched.substr(0, fetched.find_last_not_of(' ') + 1))});
        return false;
    }
    Decimal value;
    if (fetched_number(fetched, c.conv == Conv::stdr17, value) != 0) {
        fail(messages::kReadFailed, {"valor recusado em " + std::string(c.name) + ": " + std::string(fetched)});
        return false;
    }
    row_.number[c.field] = value.truncated(c.decimals);
    return true;
}

bool In86Run::fetch(db::Query& query, std::span<const RowColumn> columns, std::vector<char>& buffer) {
    row_ok_ = false;
    if (failed()) return false;
    if (!query.fetch()) {
        if (query.failed()) fail(messages::kReadFailed, {"leitura das notas interrompida pelo banco de dados"});
        return false;
    }
    std::size_t at = 0;
    for (const RowColumn& c : columns) {
        const std::string_view v(buffer.data() + at, c.width);
        at += c.width;
        if (c.conv == Conv::text || c.conv == Conv::digits) {
            row_.text[c.field].assign(v);
        } else {
            row_.text[c.field].assign(v);
            if (!convert(c, v)) {
                // The document of the row read, not the one written last.
                std::string key = key_prefix_;
                for (std::size_t k = 0; k < key_columns_ && k < columns.size(); ++k)
                    key += (k ? " " : "") + row_.text[columns[k].field];
                if (key_columns_ > 0) failure_->invoice = key;
                return false;
            }
        }
    }
    row_ok_ = true;
    return true;
}

std::string_view tax_class(const InvoiceRow& row, RowField recoverable, RowField amount, RowField exempt,
                           RowField other) {
    if (row.marked(recoverable)) {
        if (!row.num(amount).is_zero()) return "1";
        if (row.marked(exempt)) return "2";
        if (row.marked(other)) return "3";
        return "1";
    }
    if (row.marked(exempt)) return "2";
    if (row.marked(other)) return "3";
    return " ";
}

std::string observation_text(char* lines, const Decimal& count) {
    const std::size_t used = std::min<std::size_t>(98, static_cast<std::size_t>(count.to_int64()));
    for (std::size_t i = 0; i < used; ++i) {
        char* l = lines + i * 55;
        std::size_t j = 55;
        while (j > 1 && l[j - 1] == ' ') --j;
        if (j <= 52) l[j + 1] = ';';
    }
    std::string text;
    for (std::size_t i = 0; i < 50 && text.size() < 45; ++i) {
        const std::string_view l(lines + i * 55, 55);
        text += l.substr(0, l.find(';'));
    }
    return text.substr(0, std::min<std::size_t>(45, text.size()));
}

std::vector<char> bind_columns(db::Query& query, std::span<const RowColumn> columns) {
    std::size_t total = 0;
    for (const RowColumn& c : columns) total += c.width;
    std::vector<char> buffer(total, ' ');
    std::size_t at = 0;
    for (const RowColumn& c : columns) {
        query.bind({buffer.data() + at, c.width}, c.conv == Conv::digits ? db::Kind::Digits : db::Kind::Text);
        at += c.width;
    }
    return buffer;
}

void In86Run::document_progress(std::string_view file) {
    ++documents_;
    if (documents_ % kProgressEvery == 0) run_.progress(documents_, 0, fmt::format("{} {}", file, documents_));
}

// ---------------------------------------------------------------- customer

void In86Run::fill_customer(ParticipantArea& p) {
    p = ParticipantArea{};
    p.kind.set(row_[TIPO_EMPR]);
    text_store(p.code.bytes(), row_[CLIENTE]);
    text_store(p.cnpj.bytes(), row_[CGC]);
    text_store(p.cpf.bytes(), row_[CPF]);
    p.name.set(row_[RAZAO_SOCIAL]);
    p.flag.set(row_[CGC_CPF]);
    p.state_registration.set(row_[INSC_EST]);
    p.municipal_registration.set(row_[INSC_MUN]);
    p.group.street.set(row_[RUA_AV]);
    p.group.number.set(row_.num(NRO));
    p.group.complement.set(row_[COMPL]);
    p.group.district.set(row_[BAIRRO_DIST]);
    p.group.postal_code.set(row_.num(CEP));
    p.group.city.set(row_[CIDADE]);
    p.group.state.set(row_[ESTADO]);
    p.country.set(row_[PAIS]);
    p.updated.set(row_[DT_ULT_ATUAL]);
}

bool In86Run::abroad(std::string_view country) const {
    return !text_equal(country, "") && !text_equal(country, params_.country.view());
}

void In86Run::address_text(ParticipantArea& p) {
    Text<1> function("1");
    call(routines::CHK00080, function, p.group, p.address, run_.company(), run_.unit(), run_.database_type(),
         run_.env(), run_.conn());
}

// ---------------------------------------------------------------- issued invoices

// The loop of an option: the statement, its columns bound into one buffer,
// then one document after another while rows come.
void In86Run::document_loop(const db::SqlBuilder& sql, std::span<const RowColumn> columns, DocumentStep step,
                            std::string_view key_prefix, std::size_t key_columns) {
    key_prefix_ = key_prefix;
    key_columns_ = key_columns;
    db::Query query(run_.context());
    query.exec(sql);
    std::vector<char> buffer = bind_columns(query, columns);
    documents_ = 0;
    fetch(query, columns, buffer);
    while (row_ok_ && !failed()) {
        // A lost connection ends the run at the document at hand.
        if (run_.connection_lost()) {
            invoice_ = row_key(columns);
            fail(messages::kReadFailed);
            break;
        }
        if (!skipped_.empty() && skipped_.contains(row_key(columns))) {
            // Named as left out: none of its rows is written.
            const std::string key = row_key(columns);
            while (row_ok_ && !failed() && row_key(columns) == key) fetch(query, columns, buffer);
            continue;
        }
        (this->*step)(query, buffer);
    }
    query.close();
}

std::string In86Run::row_key(std::span<const RowColumn> columns) const {
    std::string key = key_prefix_;
    for (std::size_t k = 0; k < key_columns_ && k < columns.size(); ++k)
        key += (k ? " " : "") + row_.text[columns[k].field];
    return key;
}

void In86Run::find_left_out(const db::SqlBuilder& sql, std::span<const std::size_t> widths, std::size_t key_columns,
                            std::span<const pgms::JoinedRegister> registers, std::string_view key_prefix,
                            std::string_view document_word, std::string_view left_word) {
    const auto found = pgms::find_left_out(run_.context(), sql, widths, key_columns, registers);
    if (!found) {
        fail(messages::kReadFailed, {"leitura dos cadastros interrompida pelo banco de dados"});
        return;
    }
    for (const pgms::LeftOutDocument& d : *found) {
        // Named as the row key names it (an item code with its blanks),
        // shown without its trailing blanks; once per option.
        if (!skipped_.insert(std::string(key_prefix) + d.document).second) continue;
        const std::string shown = d.document.substr(0, d.document.find_last_not_of(' ') + 1);
        left_out_lines_.push_back(option_ + ": " + std::string(document_word) + " " + shown + " " +
                                  std::string(left_word) + ": " + d.why);
    }
}

void In86Run::export_issued_invoices() {
    find_left_out(issued_invoice_omissions(params_, run_.company().str(), run_.unit().str()), kIssuedOmissionWidths,
                  2, kIssuedOmissionRegisters, {}, "NOTA FISCAL");
    if (failed()) return;
    invoices_left_out_ = skipped_;
    document_loop(issued_invoice_query(params_, run_.company().str(), run_.unit().str()), kIssuedColumns,
                  &In86Run::write_issued_document);
}

void In86Run::write_issued_document(db::Query& query, std::vector<char>& buffer) {
    const std::string type(row_[TIPO_NOTA]), number(row_[NUM_NOTA]);
    invoice_ = type + " " + number;
    pgms::FixedRecord h(kNfcdLayout);
    h.text(C_TYPE, type);
    h.text(C_MODEL, row_[MODELO]);
    h.text(C_SERIES, row_[SERIE_NF]);
    h.digits(C_NUMBER, number);
    h.date(C_DATE, row_[DATA_EMISSAO]);
    h.text(C_CUSTOMER, tax_id(row_[CGC_CPF], row_[CGC], row_[CPF], abroad(row_[PAIS])));
    h.date(C_EXIT, exit_date(row_[DATA_ENT_SAI], row_[DATA_EMISSAO]));
    pending_.clear();
    refused_.clear();
    refuse_date("DATA DE EMISSAO", row_[DATA_EMISSAO]);
    refuse_date("DATA DE SAIDA", exit_date(row_[DATA_ENT_SAI], row_[DATA_EMISSAO]));
    totals_.fill(Decimal());
    figures_ = pgms::read_invoice_figures(run_.context(), run_.company().str(), run_.unit().str(), type, number);
    if (!figures_) {
        fail(messages::kReadFailed, {"valores da nota nao lidos"});
        return;
    }
    if (pgms::exit_invoice(type)) {
        const auto insc = registration(row_[INSC_FAZENDA], "inscri\xe7\xe3o da fazenda", "da nota " + invoice_);
        if (!insc) return;
        h.text(C_INSC_FAZENDA, *insc);
    }
    h.text(C_TRANSPORT, row_[ACTRN_ABREVIADA].substr(0, 15));
    h.text(C_DELIVERY, row_.freight_on_buyer() ? "FOB" : "CIF");
    issued_volumes_and_observations(h, type, number);
    if (failed()) return;
    h.text(C_CANCELLED, pgms::cancelled_invoice(row_[FLAG_NOTA]) ? "S" : "N");
    h.text(C_PAYMENT, row_.paid_in_cash() ? "1" : "2");

    // The customer and the carrier go to the participants' table with the
    // invoice, once it is written.
    ParticipantArea customer;
    fill_customer(customer);
    address_text(customer);
    // An invoice without a carrier leaves the carrier's tax id blank: the
    // field is text, and the layout leaves a text field it has no value
    // for blank (zeros would read as a CNPJ, and no CNPJ is all zeros).
    const std::optional<ParticipantArea> carrier = issued_carrier();
    h.text(C_CARRIER, carrier ? tax_id(carrier->flag.view(), carrier->cnpj.view(), carrier->cpf.view(),
                                         abroad(carrier->country.view()))
                              : std::string(14, ' '));

    while (row_ok_ && !failed() && row_[TIPO_NOTA] == type && row_[NUM_NOTA] == number) {
        process_issued_row();
        if (failed()) return;
        fetch(query, kIssuedColumns, buffer);
    }
    if (failed()) return;
    if (!refused_.empty()) {
        leave_out_refused("NOTA FISCAL " + invoice_);
        invoices_left_out_.insert(invoice_);
        invoice_.clear();
        return;
    }
    if (!write_pending(kNFLN)) return;
    register_participant(customer);
    if (carrier && !failed()) register_participant(*carrier);
    if (failed()) return;
    // products, discount, freight, insurance, other, IPI, ST, total
    constexpr int kOrder[] = {C_PRODUCTS, C_DISCOUNT, C_FREIGHT, C_INSURANCE, C_OTHER, C_IPI, C_ST, C_TOTAL};
    for (std::size_t i = 0; i < 8; ++i)
        if (!put_number(h, static_cast<std::size_t>(kOrder[i]), totals_[i])) return;
    write(kNFCD, h);
    invoice_.clear();
    document_progress("NFCD.TXT");
}

void In86Run::issued_volumes_and_observations(pgms::FixedRecord& h, const std::string& type,
                                              const std::string& number) {
    // Volumes: quantities, gross and net weights summed; the species of
    // the first.
    {
        Text<1> function("1"), spare;
        Text<1> t(type);
        Num<10> n;
        text_store(n.bytes(), number);
        Text<50 * sizeof(VolumeEntry)> table;
        Num<2> count;
        Num<5> result;
        call(routines::CHK00161, function, t, n, table, count, spare, result, run_.company(), run_.unit(),
             run_.database_type(), run_.env(), run_.conn());
        const auto entry = [&](std::size_t i) -> const VolumeEntry& {
            return field_at<VolumeEntry>(table.bytes(), i * sizeof(VolumeEntry));
        };
        h.text(C_SPECIES, entry(0).description.view());  // as much as the field holds
        Decimal quantity, gross, net;
        // A number of the entry; zero when it holds anything but digits and blanks.
        const auto value_of = [](std::string_view d, int decimals) {
            return d.find_first_not_of("0123456789 ") == std::string_view::npos
                       ? display_value({d.data(), d.size()}, decimals, false)
                       : Decimal();
        };
        const std::size_t entries = std::min<std::size_t>(50, static_cast<std::size_t>(count.value().to_int64()));
        for (std::size_t i = 0; i < entries; ++i) {
            quantity += value_of(entry(i).quantity.view(), 0);
            net += value_of(entry(i).net.view(), 3);
            gross += value_of(entry(i).gross.view(), 3);
        }
        if (!put_number(h, C_VOLUMES, quantity) || !put_number(h, C_GROSS, gross) || !put_number(h, C_NET, net)) return;
    }

    // Observations: each line up to its ";" (one is put two places after
    // its last character when the line leaves room), one after another.
    {
        Text<1> function("1"), t(type);
        Num<10> n;
        text_store(n.bytes(), number);
        Text<2> line("00");
        Num<2> count;
        Text<5445> table;
        call(routines::CHK00160, function, t, n, line, count, table, run_.company(), run_.unit(),
             run_.database_type(), run_.env(), run_.conn());
        h.text(C_OBSERVATION, observation_text(table.data(), count.value()));
    }
}

// The invoice's carrier, read from its register (CHK00157); none when the
// invoice names none (code zeros).
std::optional<ParticipantArea> In86Run::issued_carrier() {
    if (row_.text[TRANSP].find_first_not_of('0') == std::string::npos) return std::nullopt;
    ParticipantArea c;
    c.kind.set("T");
    text_store(c.code.bytes(), row_[TRANSP]);
    c.updated.set(row_[DT_ULT_ATUAL]);
    Num<5> result;
    pgms::PartnerData p;
    pgms::read_partner(c.kind, c.code, p, result, {arg(run_.database_type()), arg(run_.env()), arg(run_.conn())});
    c.cnpj = p.cnpj;
    c.cpf = p.cpf;
    c.name = p.name;
    c.flag = p.person_type;
    c.state_registration = p.state_registration;
    c.municipal_registration = p.municipal_registration;
    c.group.street = p.street;
    c.group.number = p.number;
    c.group.complement = p.complement;
    c.group.district = p.district;
    c.group.postal_code = p.postal_code;
    c.group.city = p.city;
    c.group.state = p.state;
    c.country = p.country;
    address_text(c);
    return c;
}

void In86Run::refuse_negative(std::string_view what, const std::vector<NamedAmount>& amounts) {
    if (!refused_.empty()) return;
    const std::string named = pgms::negative_amounts(amounts);
    if (!named.empty()) refused_ = std::string(what) + " COM VALOR NEGATIVO: " + named;
}

void In86Run::refuse_date(std::string_view what, std::string_view ymd) {
    if (!refused_.empty() || valid_date_ymd(ymd)) return;
    const std::string shown = ymd.size() == 8 ? pgms::slashed_ymd(ymd) : std::string(ymd);
    refused_ = std::string(what) + " " + shown + " INEXISTENTE";
}

void In86Run::leave_out_refused(const std::string& document) {
    left_out_lines_.push_back(option_ + ": " + document + " NAO INCLUIDA: " + refused_);
    pending_.clear();
    refused_.clear();
}

bool In86Run::write_pending(In86FileId id) {
    for (const PendingRecord& p : pending_) {
        if (!write(id, p.record)) return false;
        if (!p.nature.empty()) register_nature(p.nature, p.nature_description);
        if (!p.item.empty()) register_item(p.item, p.item_description);
        if (failed()) return false;
    }
    pending_.clear();
    return true;
}

void In86Run::process_issued_row() {
    enum { PRODUCTS, DISCOUNT, FREIGHT, INSURANCE, OTHER, IPI, ST, TOTAL };
    const pgms::LineFigures* f = figures_ ? figures_->line(row_[LINHA_NOTA]) : nullptr;
    if (f == nullptr) {
        fail(messages::kReadFailed, {"valores da linha " + std::string(row_[LINHA_NOTA]) + " da nota nao lidos"});
        return;
    }
    const auto add = [&](int total, const Decimal& amount) {
        Decimal& sum = totals_[static_cast<std::size_t>(total)];
        sum += amount;
        if (!pgms::fits_integer_digits(sum, kTotalDigits))
            fail(messages::kTooManyEntries, {"total da nota " + sum.str() + " maior que 9999999999,99"});
    };
    // The line's figures: reduced by the invoice type, the ST an earlier
    // link withheld left out, and a charge at rates no item has already
    // shared over the items (its own line then holds nothing).
    const std::string_view kind = row_[TIPO_LINHA];
    const std::string_view product = row_[PRODUTO];
    // What the line adds to the header, each part of it one the header
    // states without a sign.
    std::vector<NamedAmount> amounts = {
        {"VALOR DA LINHA", f->accounting}, {"MERCADORIA", f->goods},   {"DESCONTO", f->discount},
        {"FRETE", f->freight},             {"SEGURO", f->insurance},   {"OUTRAS DESPESAS", f->other_expenses},
        {"IPI", f->ipi},                   {"ST", f->st_charged}};
    if (pgms::goods_line(kind) || pgms::other_line(kind)) {
        add(DISCOUNT, f->discount);
        add(IPI, f->ipi);
        add(ST, f->st_charged);
        add(FREIGHT, f->freight);
        add(INSURANCE, f->insurance);
        add(OTHER, f->other_expenses);
    }
    // Every line is part of the invoice's total, a service line included,
    // so that the total is the one the electronic invoice states.
    add(TOTAL, f->accounting);
    if (pgms::goods_line(kind)) {
        add(PRODUCTS, f->goods);
        if (!failed()) write_issued_line(*f, std::move(amounts));
        return;
    }
    refuse_negative("LINHA " + std::string(row_[LINHA_NOTA]), amounts);
    if (pgms::other_line(kind)) {
        if (pgms::freight_charge(product)) add(FREIGHT, f->goods);
        else if (pgms::insurance_charge(product)) add(INSURANCE, f->goods);
        else add(OTHER, f->goods);
    }
}

void In86Run::write_issued_line(const pgms::LineFigures& f, std::vector<NamedAmount> amounts) {
    pgms::FixedRecord l(kNflnLayout);
    l.text(L_TYPE, row_[TIPO_NOTA]);
    l.text(L_MODEL, row_[MODELO]);
    l.text(L_SERIES, row_[SERIE_NF]);
    l.digits(L_NUMBER, row_[NUM_NOTA]);
    l.date(L_DATE, row_[DATA_EMISSAO]);
    l.digits(L_LINE, row_[LINHA_NOTA]);
    l.text(L_PRODUCT, row_[PRODUTO]);
    l.text(L_DESCRIPTION, row_[AITCD_DESCRICAO].substr(0, 45));
    l.text(L_NATURE, row_[NAT_OPER_RED].substr(0, 3));
    l.text(L_CFOP, row_[COD_FISCAL]);
    l.text(L_NCM, row_[NBMSH].substr(0, 8));
    l.text(L_UNIT, row_[UNID_MEDIDA].substr(0, 3));
    l.text(L_SITUATION, std::string(row_[COD_ORIG]) + std::string(row_[COD_TRIB]));
    l.text(L_STOCK, row_[ESTOQUE]);
    l.text(L_IPI_CLASS, tax_class(row_, RECU_IPI, VALOR_IPI, ISENTO_IPI, OUTRAS_IPI));
    l.text(L_ICMS_CLASS, tax_class(row_, RECU_ICMS, VALOR_ICMS, ISENTO_ICMS, OUTRAS_ICMS));
    // A reduced line's unit value follows from its reduced value, as its
    // electronic invoice states it.
    Decimal unit_value = row_.num(VALOR_UNIT);
    if (!figures_->factor.is_zero() && !row_.num(QTD_IMP).is_zero())
        unit_value = divide(f.goods, row_.num(QTD_IMP), 9);
    // The ST this invoice charges: the ST withheld earlier is no part of it.
    const Decimal st_base = f.st_charged.is_zero() ? Decimal() : f.st_base;
    const std::pair<int, Decimal> fields[] = {
        {L_QUANTITY, row_.num(QTD_IMP)}, {L_UNIT_VALUE, unit_value}, {L_VALUE, f.goods},
        {L_DISCOUNT, f.discount},        {L_IPI_RATE, row_.num(PERC_IPI)}, {L_IPI_BASE, f.ipi_base},
        {L_IPI_VALUE, f.ipi},            {L_ICMS_RATE, row_.num(PERC_ICMS)}, {L_ICMS_BASE, f.icms_base},
        {L_ICMS_VALUE, f.icms},          {L_ST_BASE, st_base},             {L_ST_VALUE, f.st_charged}};
    amounts.insert(amounts.end(), {{"QUANTIDADE", row_.num(QTD_IMP)}, {"VALOR UNITARIO", unit_value},
                                   {"ALIQUOTA DO IPI", row_.num(PERC_IPI)}, {"BASE DO IPI", f.ipi_base},
                                   {"ALIQUOTA DO ICMS", row_.num(PERC_ICMS)}, {"BASE DO ICMS", f.icms_base},
                                   {"ICMS", f.icms}, {"BASE DO ST", st_base}});
    refuse_negative("LINHA " + std::string(row_[LINHA_NOTA]), amounts);
    if (!refused_.empty()) return;
    for (const auto& [field, value] : fields)
        if (!put_number(l, static_cast<std::size_t>(field), value)) return;
    pending_.push_back({std::move(l), std::string(row_[NAT_OPER_RED]), std::string(row_[NTOP_DESCRICAO]),
                        std::string(row_[PRODUTO]), std::string(row_[AITCD_DESCRICAO])});
}

// ---------------------------------------------------------------- service invoices

void In86Run::export_service_invoices() {
    // An invoice the issued-invoice option left out and named is one
    // invoice left out of the set: it goes to none of these files either,
    // and is neither named nor counted again.
    skipped_.insert(invoices_left_out_.begin(), invoices_left_out_.end());
    find_left_out(service_invoice_omissions(params_, run_.company().str(), run_.unit().str()),
                  kServiceOmissionWidths, 2, kServiceOmissionRegisters, {}, "NOTA FISCAL");
    if (failed()) return;
    document_loop(service_invoice_query(params_, run_.company().str(), run_.unit().str()), kServiceColumns,
                  &In86Run::write_service_document);
}

void In86Run::write_service_document(db::Query& query, std::vector<char>& buffer) {
    const std::string type(row_[TIPO_NOTA]), number(row_[NUM_NOTA]);
    invoice_ = type + " " + number;
    pgms::FixedRecord h(kNscdLayout);
    h.text(S_SERIES, row_[SERIE_NF]);
    h.digits(S_NUMBER, number);
    h.date(S_DATE, row_[DATA_EMISSAO]);
    h.text(S_CUSTOMER, tax_id(row_[CGC_CPF], row_[CGC], row_[CPF], abroad(row_[PAIS])));
    pending_.clear();
    refused_.clear();
    refuse_date("DATA DE EMISSAO", row_[DATA_EMISSAO]);
    refuse_negative("IRRF", {{"ALIQUOTA DO IRRF", row_.num(PERC_IRRF)}, {"BASE DO IRRF", row_.num(BASE_IRRF)},
                             {"IRRF", row_.num(VALOR_IRRF)}});
    Decimal services, discount;
    if (refused_.empty() && (!put_number(h, S_IRRF_RATE, row_.num(PERC_IRRF)) ||
                             !put_number(h, S_IRRF_BASE, row_.num(BASE_IRRF)) ||
                             !put_number(h, S_IRRF, row_.num(VALOR_IRRF))))
        return;
    h.text(S_CANCELLED, pgms::cancelled_invoice(row_[FLAG_NOTA]) ? "S" : "N");

    ParticipantArea customer;
    fill_customer(customer);
    address_text(customer);

    while (row_ok_ && !failed() && row_[TIPO_NOTA] == type && row_[NUM_NOTA] == number) {
        if (pgms::service_line(row_[TIPO_LINHA])) {
            services += row_.num(VALOR_ENTR);
            discount += row_.num(VALOR_DSC);
            if (!pgms::fits_integer_digits(services, kTotalDigits) || !pgms::fits_integer_digits(discount, kTotalDigits)) {
                fail(messages::kTooManyEntries, {"total da nota maior que 9999999999,99"});
                return;
            }
            refuse_negative("LINHA " + std::string(row_[LINHA_NOTA]),
                            {{"VALOR DO SERVICO", row_.num(VALOR_ENTR)}, {"DESCONTO", row_.num(VALOR_DSC)},
                             {"ALIQUOTA DO ISS", row_.num(PERC_ISS)}, {"BASE DO ISS", row_.num(BASE_ISS)},
                             {"ISS", row_.num(VALOR_ISS)}});
            if (refused_.empty()) {
                pgms::FixedRecord l(kNslnLayout);
                l.text(V_SERIES, row_[SERIE_NF]);
                l.digits(V_NUMBER, number);
                l.date(V_DATE, row_[DATA_EMISSAO]);
                l.digits(V_LINE, row_[LINHA_NOTA]);
                l.text(V_PRODUCT, row_[PRODUTO]);
                l.text(V_DESCRIPTION, row_[AITCD_DESCRICAO].substr(0, 45));
                if (!put_number(l, V_VALUE, row_.num(VALOR_ENTR)) || !put_number(l, V_DISCOUNT, row_.num(VALOR_DSC)) ||
                    !put_number(l, V_ISS_RATE, row_.num(PERC_ISS)) || !put_number(l, V_ISS_BASE, row_.num(BASE_ISS)) ||
                    !put_number(l, V_ISS, row_.num(VALOR_ISS)))
                    return;
                pending_.push_back({std::move(l), {}, {}, std::string(row_[PRODUTO]),
                                    std::string(row_[AITCD_DESCRICAO])});
            }
        }
        fetch(query, kServiceColumns, buffer);
    }
    if (failed()) return;
    if (!refused_.empty()) {
        leave_out_refused("NOTA FISCAL " + invoice_);
        invoice_.clear();
        return;
    }
    if (!write_pending(kNSLN)) return;
    register_participant(customer);
    if (failed()) return;
    if (!put_number(h, S_SERVICES, services) || !put_number(h, S_DISCOUNT, discount)) return;
    write(kNSCD, h);
    invoice_.clear();
    document_progress("NSCD.TXT");
}

}  // namespace erp::txb::in86

namespace erp::txb {

using namespace in86;

std::string_view exit_date(std::string_view exit, std::string_view emission) {
    const bool stored = exit.size() == 8 && exit.find_first_not_of("0123456789") == std::string_view::npos &&
                        exit != "00000000";
    return stored ? exit : emission;
}

// The company and unit, then the period's entry (built by the typed
// builder from checked dates), then the joins.
db::SqlBuilder issued_invoice_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kIssuedSelect) << db::Literal(kIssuedFrom);
    company_and_period(sql, p, " AND ANFCD_UNIDADE = ", company, unit, 4);
    sql << db::Literal(kIssuedJoins);
    return sql;
}

db::SqlBuilder issued_invoice_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kIssuedOmissionSelect) << "," << db::Literal(kInvoiceTotalAgreesColumn)
        << " FROM VNDANFCD LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE"
           " LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE"
           " AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA"
           " AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO"
           " LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE"
           " LEFT OUTER JOIN GRLACTRN ON ACTRN_CODIGO = ANFCD_VIA_TRNS"
           " LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
           " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
           " LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE"
           " AND ACOFI_CODIGO = ANFLN_COD_FISCAL LEFT OUTER JOIN GRLANTOP ON ANTOP_NAT_OPER = ACOFI_NAT_OPER_RED"
           " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO WHERE ANFCD_EMPRESA = ";
    company_and_period(sql, p, " AND ANFCD_UNIDADE = ", company, unit, 4);
    sql << "(" << db::Literal(kInvoiceTotalDiffers)
        << " OR AEMPR_CODIGO IS NULL OR ATINF_TIPO_NOTA IS NULL OR ACPAG_PRAZO_PAG IS NULL OR COND_ENTR_VENDA IS NULL"
           " OR ACTRN_CODIGO IS NULL OR ANFLN_NUM_NOTA IS NULL OR ACOFI_CODIGO IS NULL OR ANTOP_NAT_OPER IS NULL"
           " OR AITCD_COD_ITEM IS NULL) ORDER BY 1,2,14";
    return sql;
}

db::SqlBuilder service_invoice_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kServiceOmissionSelect) << "," << db::Literal(kInvoiceTotalAgreesColumn)
        << " FROM VNDANFCD LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE"
           " LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE"
           " AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA"
           " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO WHERE ANFCD_EMPRESA = ";
    company_and_period(sql, p, " AND ANFCD_UNIDADE = ", company, unit, 4);
    sql << "(" << db::Literal(kInvoiceTotalDiffers)
        << " OR AEMPR_CODIGO IS NULL OR ANFLN_NUM_NOTA IS NULL OR AITCD_COD_ITEM IS NULL) ORDER BY 1,2,6";
    return sql;
}

db::SqlBuilder service_invoice_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kServiceSelect) << db::Literal(kServiceFrom);
    company_and_period(sql, p, " AND ANFCD_UNIDADE = ", company, unit, 4);
    sql << db::Literal(kServiceJoins);
    return sql;
}

}  // namespace erp::txb
