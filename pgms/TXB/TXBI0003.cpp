// TXBI0003, the output-register run (TXBI0003.hpp).
//
// The run: the server's date and time (STDR0033), the run parameters
// (LVFLGRSA), the report (LVFRGRSA) opened; then the numbers of the invoices
// to book are read in order, and the lines of each by its key, into a table
// of at most 89,999 lines (both reads, and the search of the invoices left
// out, in one read snapshot), and the invoices are booked one by one from
// that table:
//
//   - the header (LVFARSHD) takes the invoice's data, its document
//     situation, payment and freight indicators and the freight, insurance
//     and other-expense totals of its lines;
//   - each product, service or other line becomes an item (LVFARSIT). Its
//     amounts are the invoice's fiscal figures (pgms/common/invoice_figures:
//     reduced by the invoice type's reducer, the ICMS without the FCP, ST
//     retained earlier neither debited nor in the accounting value), as its
//     NF-e states them. The ICMS and IPI columns follow the line's tax
//     situations, so that on every row the accounting value is the base
//     plus the exempt plus the other amounts (plus the IPI, for the IPI
//     columns); PIS and COFINS follow the fiscal code's flags (recoverable,
//     exempt, other);
//   - a cancelled, denied or voided document is booked with its number and
//     situation and every amount zero;
//   - the lines are summed per fiscal code and ICMS rate (LVFARSCD), at most
//     20 pairs an invoice;
//   - the writers run in one transaction per invoice (the save bracket),
//     ending with the booking mark (DA027C01). A writer or a commit that
//     fails rolls the invoice back whole: no register rows, mark blank.
//
// An invoice that cannot be booked gets one line in the report: too many
// pairs of fiscal code and rate (message 1032), a line number outside 01-99
// or given twice, or a failed write. It stays unbooked and the next run
// selects it again. A run with nothing refused leaves no report.
//
// Parameters that cannot be used (no file, an empty one, a range whose
// number is not ten digits or whose date is not a day) end the run before
// any selection, with the message number in RESULT-CODE. A file error of
// the report (a status of class 3 or 9 but "9D", also when it cannot be
// opened) goes to STDR0028, blanks the print path and ends the run at once
// with 01472; the parameter file then stays.
//
// Amounts are exact decimals; an amount the rules make negative (a work
// amount, or work less base) is booked as zero.
#include "pgms/TXB/TXBI0003.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/DEL/DA071R01.hpp"
#include "routines/INS/DA070N01.hpp"
#include "routines/INS/DA071N01.hpp"
#include "routines/INS/DA072N01.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "routines/UPD/DA027C01.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::txb {

namespace {

constexpr std::string_view kProgramId = "TXBI0003";
constexpr std::string_view kVersion = "01.08";
constexpr std::string_view kTitle = "RELATORIO DE ACOMPANHAMENTO DA GERACAO DO LIVRO DE REGISTRO DE SAIDAS";
constexpr std::string_view kParameterFile = "LVFLGRSA";
constexpr std::string_view kPrintFile = "LVFRGRSA";
constexpr std::size_t kWidth = 132;
constexpr std::size_t kQueryBuffer = 20000;

// Refusals of an invoice: message 1032 through STDR0029, and two texts of
// this program (Latin-1, at most 62 characters).
constexpr std::string_view kBadLineText = "Linha da NF com n\xfamero fora de 01 a 99 ou repetida";
constexpr std::string_view kWriteFailedText = "Falha ao gravar no livro; NF n\xe3o lan\xe7" "ada";
constexpr std::string_view kFiguresFailedText = "Falha ao ler os valores da NF; NF n\xe3o lan\xe7" "ada";
constexpr std::string_view kConnectionLostLine = "Conex\xe3o com o banco de dados perdida; NF n\xe3o lan\xe7" "ada";

// ---------------------------------------------------------------- the selected line

// How a column is kept: as fetched, or turned into a number through
// STDR0018 and kept as unsigned display digits.
enum class Kind : unsigned char { Text, Amount, Rate, Quantity };

struct ColumnSpec {
    std::string_view name;
    std::size_t width;  // the column's text width
    Kind kind = Kind::Text;
};

constexpr std::size_t digits_of(Kind k) {
    switch (k) {
        case Kind::Amount: return 12;   // 9(10)V99
        case Kind::Rate: return 4;      // 9(2)V99
        case Kind::Quantity: return 11; // 9(8)V999
        case Kind::Text: break;
    }
    return 0;
}
constexpr int decimals_of(Kind k) { return k == Kind::Quantity ? 3 : k == Kind::Text ? 0 : 2; }

// The 86 columns in SELECT order.
enum Col : std::size_t {
    TIPO_NOTA, NUM_NOTA, TIPO_EMPR, CLIENTE, DATA_EMISSAO, TIPO_NF, SERIE_NF, SUB_SERIE, INSC_FAZENDA, UF,
    DATA_ENT_SAI, FLAG_NOTA, CHAVE_NFE, STS_NFE, VALOR_SUF, LINHA_NOTA, PRODUTO, UNID_MEDIDA, COD_FISCAL, COD_ORIG,
    COD_TRIB, CST_IPI, CST_PIS, CST_COFINS, NBMSH, IND_APUR, PERC_IPI, PERC_ICMS, PERC_FCP, PERC_DIF,
    PERC_SUBST, PERC_PIS, PERC_COFINS, QTD_IMP, QTD_ENTR, VALOR_ENTR, TIPO_LINHA, BASE_IPI, BASE_ICMS, BASE_DIF,
    BASE_SUBST, BASE_PIS, BASE_COFINS, VALOR_IPI, VALOR_ICMS, VALOR_DIF, VALOR_DSC, VALOR_FRETE, VALOR_SEGURO,
    VALOR_DSPFIN, VALOR_SUBST, VALOR_PIS, VALOR_COFINS, VALOR_LINHA, NAT_OPER_RED, COFI_LANC, COD_AJ_DIF, ESTOQUE,
    SUBT_INT_PIS, SUBT_INT_COF, INTEGRA_ICMS, IPI_INT_PIS, IPI_INT_COF, IPI_INT_SUBT, RECU_IPI, ISENTO_IPI,
    OUTRAS_IPI, ICMS_INT_PIS, ICMS_INT_COF, RECU_ICMS, ISENTO_ICMS, OUTRAS_ICMS, RECU_PIS, ISENTO_PIS, OUTRAS_PIS,
    RECU_COFINS, ISE_COFINS, OUT_COFINS, AITCD_UNID_MEDIDA, CNT_RECEITA, MODELO, FINALIDADE, SERIE_SINTEGRA,
    TIPO_PGTO, IND_COND_ENTREGA, MODA_COND_ENTREGA,
    kColumnCount
};
static_assert(kColumnCount == kRegisterColumns);

constexpr ColumnSpec kColumns[kColumnCount] = {
    {"ANFCD_TIPO_NOTA", 1},
    {"ANFCD_NUM_NOTA", 10},
    {"ANFCD_TIPO_EMPR", 1},
    {"ANFCD_CLIENTE", 5},
    {"ANFCD_DATA_EMISSAO", 8},
    {"ANFCD_TIPO_NF", 3},
    {"ANFCD_SERIE_NF", 3},
    {"ANFCD_SUB_SERIE", 3},
    {"ANFCD_INSC_FAZENDA", 15},
    {"ANFCD_UF", 2},
    {"ANFCD_DATA_ENT_SAI", 8},
    {"ANFCD_FLAG_NOTA", 1},
    {"ANFCD_CHAVE_NFE", 44},
    {"ANFCD_STS_NFE", 1},
    {"ANFCD_VALOR_SUF", 14, Kind::Amount},
    {"ANFLN_LINHA_NOTA", 2},
    {"ANFLN_PRODUTO", 16},
    {"ANFLN_UNID_MEDIDA", 4},
    {"ANFLN_COD_FISCAL", 4},
    {"ANFLN_COD_ORIG", 1},
    {"ANFLN_COD_TRIB", 2},
    {"ANFLN_CST_IPI", 2},
    {"ANFLN_CST_PIS", 2},
    {"ANFLN_CST_COFINS", 2},
    {"ANFLN_NBMSH", 15},
    {"ANFLN_IND_APUR", 1},
    {"ANFLN_PERC_IPI", 6, Kind::Rate},
    {"ANFLN_PERC_ICMS", 6, Kind::Rate},
    {"ANFLN_PERC_FCP", 6, Kind::Rate},
    {"ANFLN_PERC_DIF", 6, Kind::Rate},
    {"ANFLN_PERC_SUBST", 6, Kind::Rate},
    {"ANFLN_PERC_PIS", 6, Kind::Rate},
    {"ANFLN_PERC_COFINS", 6, Kind::Rate},
    {"ANFLN_QTD_IMP", 13, Kind::Quantity},
    {"ANFLN_QTD_ENTR", 13, Kind::Quantity},
    {"ANFLN_VALOR_ENTR", 14, Kind::Amount},
    {"ANFLN_TIPO_LINHA", 1},
    {"ANFLN_BASE_IPI", 14, Kind::Amount},
    {"ANFLN_BASE_ICMS", 14, Kind::Amount},
    {"ANFLN_BASE_DIF", 14, Kind::Amount},
    {"ANFLN_BASE_SUBST", 14, Kind::Amount},
    {"ANFLN_BASE_PIS", 14, Kind::Amount},
    {"ANFLN_BASE_COFINS", 14, Kind::Amount},
    {"ANFLN_VALOR_IPI", 14, Kind::Amount},
    {"ANFLN_VALOR_ICMS", 14, Kind::Amount},
    {"ANFLN_VALOR_DIF", 14, Kind::Amount},
    {"ANFLN_VALOR_DSC", 14, Kind::Amount},
    {"ANFLN_VALOR_FRETE", 14, Kind::Amount},
    {"ANFLN_VALOR_SEGURO", 14, Kind::Amount},
    {"ANFLN_VALOR_DSPFIN", 14, Kind::Amount},
    {"ANFLN_VALOR_SUBST", 14, Kind::Amount},
    {"ANFLN_VALOR_PIS", 14, Kind::Amount},
    {"ANFLN_VALOR_COFINS", 14, Kind::Amount},
    {"ANFLN_VALOR_LINHA", 14, Kind::Amount},
    {"ACOFI_NAT_OPER_RED", 8},
    {"ACOFI_COFI_LANC", 4},
    {"ACOFI_COD_AJ_DIF", 10},
    {"ACOFI_ESTOQUE", 1},
    {"ACOFI_SUBT_INT_PIS", 1},
    {"ACOFI_SUBT_INT_COF", 1},
    {"ACOFI_INTEGRA_ICMS", 1},
    {"ACOFI_IPI_INT_PIS", 1},
    {"ACOFI_IPI_INT_COF", 1},
    {"ACOFI_IPI_INT_SUBT", 1},
    {"ACOFI_RECU_IPI", 1},
    {"ACOFI_ISENTO_IPI", 1},
    {"ACOFI_OUTRAS_IPI", 1},
    {"ACOFI_ICMS_INT_PIS", 1},
    {"ACOFI_ICMS_INT_COF", 1},
    {"ACOFI_RECU_ICMS", 1},
    {"ACOFI_ISENTO_ICMS", 1},
    {"ACOFI_OUTRAS_ICMS", 1},
    {"ACOFI_RECU_PIS", 1},
    {"ACOFI_ISENTO_PIS", 1},
    {"ACOFI_OUTRAS_PIS", 1},
    {"ACOFI_RECU_COFINS", 1},
    {"ACOFI_ISE_COFINS", 1},
    {"ACOFI_OUT_COFINS", 1},
    {"AITCD_UNID_MEDIDA", 4},
    {"AVITM_CNT_RECEITA", 11},
    {"ATINF_MODELO", 2},
    {"ATINF_FINALIDADE", 1},
    {"COD_SERIE_SINTEGRA", 3},
    {kPaymentIndicatorColumn, 1},
    {"IND_COND_ENTREGA", 1},
    {"MODA_COND_ENTREGA", 1},
};

// The statement's fixed pieces; the select list is checked against the
// column table when the program compiles.
constexpr std::string_view kSelect =
    "SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_NF,"
    "ANFCD_SERIE_NF,ANFCD_SUB_SERIE,ANFCD_INSC_FAZENDA,ANFCD_UF,ANFCD_DATA_ENT_SAI,ANFCD_FLAG_NOTA,"
    "ANFCD_CHAVE_NFE,ANFCD_STS_NFE,ANFCD_VALOR_SUF,ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_UNID_MEDIDA,"
    "ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_CST_IPI,ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_NBMSH,"
    "ANFLN_IND_APUR,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_FCP,ANFLN_PERC_DIF,ANFLN_PERC_SUBST,"
    "ANFLN_PERC_PIS,ANFLN_PERC_COFINS,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,"
    "ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BASE_DIF,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_COFINS,"
    "ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_DIF,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,"
    "ANFLN_VALOR_DSPFIN,ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_COFINS,ANFLN_VALOR_LINHA,"
    "ACOFI_NAT_OPER_RED,ACOFI_COFI_LANC,ACOFI_COD_AJ_DIF,ACOFI_ESTOQUE,ACOFI_SUBT_INT_PIS,ACOFI_SUBT_INT_COF,"
    "ACOFI_INTEGRA_ICMS,ACOFI_IPI_INT_PIS,ACOFI_IPI_INT_COF,ACOFI_IPI_INT_SUBT,ACOFI_RECU_IPI,ACOFI_ISENTO_IPI,"
    "ACOFI_OUTRAS_IPI,ACOFI_ICMS_INT_PIS,ACOFI_ICMS_INT_COF,ACOFI_RECU_ICMS,ACOFI_ISENTO_ICMS,"
    "ACOFI_OUTRAS_ICMS,ACOFI_RECU_PIS,ACOFI_ISENTO_PIS,ACOFI_OUTRAS_PIS,ACOFI_RECU_COFINS,ACOFI_ISE_COFINS,"
    "ACOFI_OUT_COFINS,AITCD_UNID_MEDIDA,AVITM_CNT_RECEITA,ATINF_MODELO,ATINF_FINALIDADE,COD_SERIE_SINTEGRA,"
    ERP_PAYMENT_INDICATOR ",IND_COND_ENTREGA,MODA_COND_ENTREGA";

static_assert(db::select_list_matches_columns(kSelect, kColumns),
              "the select list must name the columns of the table, in order");

constexpr std::string_view kFrom =
    " FROM VNDANFCD,GRLATINF, GRLASERI,GRLACPAG,GRLACETR, VNDANFLN,GRLACOFI,ENGAITCD, VNDAVITM WHERE "
    "ANFCD_EMPRESA = ";
constexpr std::string_view kJoins =
    " AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
    "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND ACPAG_EMPRESA = ANFCD_EMPRESA AND "
    "ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND COND_ENTR_VENDA = ANFCD_FRETE AND "
    "ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND "
    "ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = ANFLN_PRODUTO AND ACOFI_EMPRESA = ANFLN_EMPRESA AND "
    "ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL AND ";
// The invoices to book, by number: the header's key (or its issue-date
// index) and nothing joined, so what is sorted, if anything, is the numbers.
constexpr std::string_view kInvoiceSelect = "SELECT ANFCD_NUM_NOTA FROM VNDANFCD WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kInvoiceWhere = " AND ";
constexpr std::string_view kInvoiceOrder = " ORDER BY ANFCD_NUM_NOTA";

// The selection of the invoices to book and the search of those a missing
// register row would book in part share the company, unit and ranges.
namespace txbi0003_detail {
void add_invoice_ranges(db::SqlBuilder& sql, const OutputRegisterParameters& p, std::string_view company,
                        std::string_view unit) {
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = 'S' AND ";
    if (p.by_numbers()) {
        if (p.first_number == p.last_number) {
            sql << " ANFCD_NUM_NOTA = ";
            sql.digits(p.first_number) << " AND ";
        } else {
            sql << " ANFCD_NUM_NOTA >= ";
            sql.digits(p.first_number) << " AND ANFCD_NUM_NOTA <= ";
            sql.digits(p.last_number) << " AND ";
        }
    }
    if (p.by_dates()) {
        if (p.first_date == p.last_date) {
            sql << " ANFCD_DATA_EMISSAO = ";
            sql.date_dmy(p.first_date) << " AND ";
        } else {
            sql << " ANFCD_DATA_EMISSAO >= ";
            sql.date_dmy(p.first_date) << " AND ANFCD_DATA_EMISSAO <= ";
            sql.date_dmy(p.last_date) << " AND ";
        }
    }
}
}  // namespace txbi0003_detail

// The unbooked invoices of the same ranges with every register the
// selection joins taken by outer joins: a key column read blank is a
// register row missing; and those whose stored total is not the sum of
// their lines (booked_invoice.hpp). The selection above would leave out
// such an invoice, or book it without the lines the row lacks; the run
// books none of them and names each with its first missing row. An invoice none of
// whose lines has a code for the books is left out on purpose and its
// items not looked at.
constexpr std::string_view kOmissionSelect =
    "SELECT ANFCD_NUM_NOTA,ANFCD_FLAG_NOTA,ANFCD_STS_NFE,ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_COND_PGTO,"
    "ANFCD_FRETE,ATINF_TIPO_NOTA,ATINF_MODELO,SERIE_NOTA_FISCAL,ACPAG_PRAZO_PAG,COND_ENTR_VENDA,"
    "ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_COD_FISCAL,ACOFI_CODIGO,ACOFI_LIVROS,AITCD_COD_ITEM,AVITM_COD_ITEM";
constexpr std::string_view kOmissionFrom =
    " FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
    "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER LEFT OUTER JOIN GRLASERI ON SERIE_NOTA_FISCAL = ANFCD_SERIE_NF "
    "LEFT OUTER JOIN GRLACPAG ON ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND "
    "ACPAG_PRAZO_PAG = ANFCD_COND_PGTO LEFT OUTER JOIN GRLACETR ON COND_ENTR_VENDA = ANFCD_FRETE "
    "LEFT OUTER JOIN VNDANFLN ON ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND "
    "ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA "
    "LEFT OUTER JOIN GRLACOFI ON ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND "
    "ACOFI_CODIGO = ANFLN_COD_FISCAL LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ANFLN_PRODUTO "
    "LEFT OUTER JOIN VNDAVITM ON AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE AND "
    "AVITM_COD_ITEM = ANFLN_PRODUTO WHERE ANFCD_EMPRESA = ";
constexpr std::string_view kOmissionWhere = " AND (";
constexpr std::string_view kOmissionWhereRegisters =
    " OR ATINF_TIPO_NOTA IS NULL OR SERIE_NOTA_FISCAL IS NULL OR ACPAG_PRAZO_PAG IS NULL "
    "OR COND_ENTR_VENDA IS NULL OR ANFLN_NUM_NOTA IS NULL OR ACOFI_CODIGO IS NULL OR "
    "((AITCD_COD_ITEM IS NULL OR AVITM_COD_ITEM IS NULL) AND ";
constexpr std::string_view kOmissionOrder = ")) ORDER BY 1,13";
constexpr std::size_t kOmissionWidths[] = {10, 1, 1, 3, 3, 2, 2, 3, 2, 3, 2, 2, 2, 16, 4, 4, 1, 16, 16, 1};
constexpr pgms::JoinedRegister kOmissionRegisters[] = {
    {19, kInvoiceTotalDiffersWords},
    {7, "TIPO DE NF {} NAO CADASTRADO (GRLATINF)", {3}},
    {9, "SERIE {} NAO CADASTRADA (GRLASERI)", {4}},
    {10, "CONDICAO DE PAGAMENTO {} NAO CADASTRADA (GRLACPAG)", {5}},
    {11, "CONDICAO DE ENTREGA {} NAO CADASTRADA (GRLACETR)", {6}},
    {12, "NF SEM LINHAS (VNDANFLN)"},
    {15, "LINHA {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {12, 14}},
    {17, "LINHA {} ITEM {} NAO CADASTRADO (ENGAITCD)", {12, 13}},
    {18, "LINHA {} ITEM {} SEM DADOS COMERCIAIS (VNDAVITM)", {12, 13}},
};

// Where each column sits in a stored line: texts at their width, numbers as
// their display digits.
constexpr std::size_t stored_width(std::size_t col) {
    return kColumns[col].kind == Kind::Text ? kColumns[col].width : digits_of(kColumns[col].kind);
}
constexpr auto kStoredOffsets = [] {
    std::array<std::size_t, kColumnCount + 1> o{};
    for (std::size_t i = 0; i < kColumnCount; ++i) o[i + 1] = o[i] + stored_width(i);
    return o;
}();
constexpr std::size_t kStoredWidth = kStoredOffsets[kColumnCount];

// Where each column is fetched: texts at their width, numbers as wide as
// the converter's input, so that no numeric text is cut before it is read.
constexpr std::size_t kConverterInput = 18;
constexpr std::size_t fetched_width(std::size_t col) {
    return kColumns[col].kind == Kind::Text ? kColumns[col].width : kConverterInput;
}
constexpr auto kFetchOffsets = [] {
    std::array<std::size_t, kColumnCount + 1> o{};
    for (std::size_t i = 0; i < kColumnCount; ++i) o[i + 1] = o[i] + fetched_width(i);
    return o;
}();
constexpr std::size_t kFetchWidth = kFetchOffsets[kColumnCount];

using StoredLine = std::array<char, kStoredWidth>;

// The table of loaded lines, bounded by kRegisterLineLimit. It grows a block
// of lines at a time, so loading never moves the lines already stored.
class LineTable {
public:
    static constexpr std::size_t kBlock = 1024;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    StoredLine& operator[](std::size_t i) { return (*blocks_[i / kBlock])[i % kBlock]; }
    const StoredLine& operator[](std::size_t i) const { return (*blocks_[i / kBlock])[i % kBlock]; }
    StoredLine& emplace_back() {
        if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Block>());
        return (*this)[size_++];
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }

private:
    using Block = std::array<StoredLine, kBlock>;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t size_ = 0;
};

// "YYYYMMDD" as "DDMMYYYY".
std::string day_first(std::string_view ymd) {
    return std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) + std::string(ymd.substr(0, 4));
}
// "DDMMYYYY" as "DD/MM/YYYY".
std::string slashed(std::string_view dmy) {
    return std::string(dmy.substr(0, 2)) + "/" + std::string(dmy.substr(2, 2)) + "/" + std::string(dmy.substr(4, 4));
}

// An amount the rules make negative is booked as zero: the register keeps
// no sign.
Decimal not_below_zero(const Decimal& v) { return v.is_negative() ? Decimal() : v; }

// ---------------------------------------------------------------- register records

using Amount = Num<10, 2>;
using Rate = Num<2, 2>;
using Quantity = Num<8, 3>;

// The output-register header of one invoice, in its writer's order.
struct RegisterHeader {
    Text<3> nf_type;
    Text<3> series;
    Text<10> number;
    Num<8> emission;  // day, month, year
    Num<8> booking;
    Num<8> exit;
    Text<1> invoice_type;
    Text<1> partner_type;
    Num<5> partner;
    Text<2> state;
    Text<15> state_registration;
    Text<3> sintegra_series;
    Text<3> sub_series;
    Text<2> model;
    Text<2> situation;
    Text<1> payment;
    Text<1> freight_indicator;
    Text<44> access_key;
    Amount suframa, freight, insurance, other;
    Text<1> flag1, flag2, flag3, flag4, cancelled;
};

// The four figures the fiscal code's flags decide for one tax.
struct TaxAmounts {
    Amount base, value, exempt, other;
};

// One output-register item: the slot of a line is its line number.
struct RegisterItem {
    Num<2> line;  // "00": slot not in use
    Text<1> line_type;
    Text<16> product;
    Text<15> ncm;
    Quantity quantity;
    Text<4> unit;
    Amount goods, discount;
    Text<1> stock;
    Text<8> operation;
    Text<4> fiscal_code, fiscal_code2;
    Amount accounting;
    Text<1> origin;
    Text<2> icms_situation;
    Amount icms_base;
    Rate icms_rate;
    Amount icms_value, icms_exempt, icms_other;
    Amount dif_base;
    Rate dif_rate, fcp_rate;
    Amount dif_value, st_base;
    Rate st_rate;
    Amount st_value, spare1, spare2;
    Text<1> ipi_period;
    Text<2> ipi_situation;
    Text<3> ipi_framing;
    Amount ipi_base;
    Rate ipi_rate;
    Amount ipi_value, ipi_exempt, ipi_other;
    Text<2> pis_situation;
    Amount pis_base;
    Rate pis_rate;
    Quantity pis_quantity;
    Num<10, 4> pis_per_unit;
    Amount pis_value, pis_exempt, pis_other;
    Text<2> cofins_situation;
    Amount cofins_base;
    Rate cofins_rate;
    Quantity cofins_quantity;
    Num<10, 4> cofins_per_unit;
    Amount cofins_value, cofins_exempt, cofins_other;
    Text<11> revenue_account;
};

// The sums of one pair of fiscal code and ICMS rate, in its writer's order.
struct FiscalCodeEntry {
    Text<4> fiscal_code;
    Amount accounting, dif_base;
    Rate dif_rate, fcp_rate;
    Amount dif_value, icms_base;
    Rate icms_rate;
    Amount icms_value, icms_exempt, icms_other;
    Amount ipi_base, ipi_value, ipi_exempt, ipi_other;
    Amount st_base;
    Rate st_rate;
    Amount st_value, spare1, spare2;
    bool in_use = false;
};

constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle};

constexpr std::size_t kItemSlots = 99;
constexpr std::size_t kFiscalCodeEntries = 20;

// ---------------------------------------------------------------- the program

class TXBI0003 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        ctx_ = run.context();
        lines_.clear();
        const bool ended = pgms::run_with_report(run, kHeading, [this](pgms::ReportPages& report) {
            report_ = &report;
            run_steps();
        });
        if (!ended) run.set_result(messages::kPathAccessFailed);
        lines_.clear();
        report_ = nullptr;
        run_ = nullptr;
    }

private:
    // ------------------------------------------------------------ the run

    void run_steps() {
        run_->server_stamp(stamp_);
        params_ = OutputRegisterParameters{};
        if (!run_->read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile)) {
            // The file is missing or unreadable (reported through STDR0028).
            run_->no_report();
            run_->set_result(messages::kFileNotFound);
            return;
        }
        if (const int fault = parameter_fault(); fault != 0) {
            // Nothing is selected; the report's empty file goes.
            run_->set_result(fault);
            run_->finish_report(*report_, kPrintFile);
            run_->delete_parameters();
            return;
        }
        checked(report_->open());
        set_heading();

        {
            // The search of the invoices left out and the selection see the
            // same invoices. Refused (a transaction open), each invoice's
            // lines are still read by one statement.
            db::ReadSnapshot snapshot;
            snapshot.begin(ctx_);
            if (run_->result_is(0)) name_invoices_left_out();
            if (run_->result_is(0)) name_invoices_waiting();
            if (run_->result_is(0)) select_lines();
        }
        invoice_lines_ = {};
        book_invoices();

        if (!run_->finish_report(*report_, kPrintFile)) {
            run_->set_result(messages::kPathAccessFailed);
            return;
        }
        run_->delete_parameters();
    }

    int parameter_fault() const {
        const auto blank = [](std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; };
        if (blank({reinterpret_cast<const char*>(&params_), sizeof params_})) return messages::kFileNotFound;
        return register_parameter_fault(params_);
    }

    void set_heading() {
        report_->set_heading_text(params_.heading.view());
        report_->set_run_stamp(stamp_.view());
        const bool numbers = params_.by_numbers(), dates = params_.by_dates();
        std::string line3(kWidth, ' '), line4(kWidth, ' ');
        pgms::place_at(line3, 31, "NOTA FISCAL INICIAL:");
        pgms::place_at(line3, 52, params_.first_number.view());
        pgms::place_at(line3, 66, "DATA DE EMISSAO INICIAL :");
        pgms::place_at(line3, 92, slashed(params_.first_date.view()));
        pgms::place_at(line4, 43, "FINAL  :");
        pgms::place_at(line4, 52, numbers ? params_.last_number.view() : std::string_view("9999999999"));
        pgms::place_at(line4, 82, "FINAL   :");
        pgms::place_at(line4, 92, dates ? slashed(params_.last_date.view()) : std::string("99/99/9999"));
        report_->set_caption_lines(line3, line4);
        report_->set_more_heading_lines({{"NUM. NOTA   ERRO", 2}, {"", 1}});
    }

    // A status of the print file: an error ends the run.
    void checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }

    // ------------------------------------------------------------ selection

    // The invoices a missing register row would leave out or book in part:
    // each is named in the report with its first missing row, counted as
    // left out, and none of its lines is booked.
    void name_invoices_left_out() {
        left_out_.clear();
        const auto sql = register_omissions(params_, run_->company().str(), run_->unit().str());
        if (!sql) return;
        // Only an invoice the run would book: electronic ones once denied,
        // voided, cancelled or authorised, others once the register has a
        // state (either, when the type is unknown).
        const auto issued = [](std::span<const std::string_view> c) {
            return issued_for_books(c[1], c[2], c[8], c[7] != "   ");
        };
        const auto found = pgms::find_left_out(ctx_, *sql, kOmissionWidths, 1, kOmissionRegisters, issued);
        if (!found) {
            // Which invoices are whole cannot be told: nothing is booked.
            run_->set_result(messages::kReadFailed);
            return;
        }
        for (const pgms::LeftOutDocument& d : *found) {
            left_out_.insert(d.document);
            key_number_.set(d.document);
            refuse("NAO LANCADA: " + d.why);
        }
    }

    // The unbooked invoices of the ranges the run does not book, each named
    // with why: an NF-e not authorised (its state is the outside emission
    // tool's answer), an invoice not issued, or one none of whose fiscal
    // codes is marked for the books. They are not failures of the run: the
    // run that follows their authorisation books them, so the answer stays
    // "00000" for them.
    void name_invoices_waiting() {
        const auto sql = register_unbooked(params_, run_->company().str(), run_->unit().str());
        if (!sql) return;
        db::Query query(ctx_);
        query.stream(*sql);
        std::array<char, 10> number;
        char flag[1], state[1], model[2], type[3], booked[1];
        query.bind(number);
        for (std::span<char> f : {std::span<char>(flag), std::span<char>(state), std::span<char>(model),
                                  std::span<char>(type), std::span<char>(booked)})
            query.bind(f);
        while (run_->result_is(0) && query.fetch()) {
            const std::string key(number.data(), number.size());
            if (left_out_.contains(key)) continue;  // named already
            const std::string_view st(state, 1);
            const Unbooked why = unbooked_reason({flag, 1}, st, {model, 2}, {type, 3}, {booked, 1});
            if (why == Unbooked::Ready) continue;
            key_number_.set(key);
            note("NAO LANCADA: " + unbooked_words(why, st));
        }
        if (query.failed() && run_->result_is(0)) run_->set_result(messages::kReadFailed);
        query.close();
    }

    // The invoices in number order, then the lines of each by its key: the
    // database sorts at most the numbers, never the joined lines, which a
    // large month would carry out of its cache.
    void select_lines() {
        const auto invoices = register_invoices(params_, run_->company().str(), run_->unit().str());
        if (!invoices) return;
        db::Query numbers(ctx_);
        numbers.stream(*invoices);  // every line is kept before the first booking saves anything
        std::array<char, 10> number;
        numbers.bind(number);
        bool failed = false;
        while (run_->result_is(0) && !failed && numbers.fetch()) {
            const std::string key(number.data(), number.size());
            if (left_out_.contains(key)) continue;  // named already
            failed = !select_invoice_lines(key);
        }
        if ((failed || numbers.failed()) && run_->result_is(0)) {
            // A selection the database broke off would book invoices with
            // part of their lines: nothing is booked.
            run_->set_result(messages::kReadFailed);
        }
        if (!run_->result_is(0)) lines_.clear();
        numbers.close();
    }

    // One invoice's lines into the table, ordered by line number (a stable
    // sort: a line that comes twice stays together, and is refused at the
    // booking). False when the read failed.
    bool select_invoice_lines(const std::string& number) {
        db::Query query(ctx_);
        query.exec(register_invoice_lines(run_->company().str(), run_->unit().str(), number));
        std::array<char, kFetchWidth> fetched;
        for (std::size_t i = 0; i < kColumnCount; ++i)
            query.bind({fetched.data() + kFetchOffsets[i], fetched_width(i)});
        invoice_lines_.clear();
        while (true) {
            std::fill(fetched.begin(), fetched.end(), ' ');
            if (!query.fetch()) break;
            const auto col = [&](std::size_t c) {
                return std::string_view(fetched.data() + kFetchOffsets[c], fetched_width(c));
            };
            if (!issued_for_books(col(FLAG_NOTA), col(STS_NFE), col(MODELO), true)) continue;
            if (lines_.size() + invoice_lines_.size() >= register_line_limit) {
                run_->set_result(messages::kTooManyEntries);
                return true;
            }
            store_line(fetched, invoice_lines_.emplace_back());
        }
        if (query.failed()) return false;
        query.close();
        const auto line_number = [](const StoredLine& l) {
            return std::string_view(l.data() + kStoredOffsets[LINHA_NOTA], stored_width(LINHA_NOTA));
        };
        std::stable_sort(invoice_lines_.begin(), invoice_lines_.end(),
                         [&](const StoredLine& a, const StoredLine& b) { return line_number(a) < line_number(b); });
        for (const StoredLine& l : invoice_lines_) lines_.emplace_back() = l;
        return true;
    }

    // A fetched line into the table: texts as they came, numbers through
    // the numeric-text converter, moved into their digits without the sign.
    void store_line(const std::array<char, kFetchWidth>& fetched, StoredLine& line) {
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            const ColumnSpec& c = kColumns[i];
            const char* from = fetched.data() + kFetchOffsets[i];
            char* to = line.data() + kStoredOffsets[i];
            if (c.kind == Kind::Text) {
                std::memcpy(to, from, c.width);
                continue;
            }
            std::memcpy(converter_in_.b, from, kConverterInput);
            call(routines::STDR0018, converter_in_, converter_out_);
            // The move into the line's digits keeps the integer digits and
            // decimals that fit, aligned on the point; the sign, carried in
            // the converter's last decimal, is never among them.
            const std::size_t integers = digits_of(c.kind) - static_cast<std::size_t>(decimals_of(c.kind));
            std::memcpy(to, converter_out_.b + (10 - integers), digits_of(c.kind));
        }
    }

    std::string_view text(std::size_t col) const {
        return {current_->data() + kStoredOffsets[col], stored_width(col)};
    }
    Decimal value(std::size_t col) const {
        return display_value({current_->data() + kStoredOffsets[col], stored_width(col)},
                             decimals_of(kColumns[col].kind), false);
    }
    bool flag(std::size_t col, char c) const { return text(col)[0] == c; }

    // ------------------------------------------------------------ booking

    void book_invoices() {
        if (!run_->result_is(0) || lines_.empty()) return;
        std::size_t invoices = 1;
        for (std::size_t i = 1; i < lines_.size(); ++i)
            if (!same_invoice(lines_[i - 1], lines_[i])) ++invoices;
        std::size_t done = 0, at = 0;
        // A lost connection stops the run at the invoice that met it.
        while (at < lines_.size() && run_->result_is(0) && !run_->connection_lost()) {
            std::size_t end = at + 1;
            while (end < lines_.size() && same_invoice(lines_[at], lines_[end])) ++end;
            current_ = &lines_[at];
            const std::string item = std::string(text(TIPO_NOTA)) + " " + std::string(text(NUM_NOTA));
            run_->progress(done++, invoices, item);
            book_invoice(at, end);
            at = end;
        }
        run_->progress(done, invoices, {});
        current_ = nullptr;
    }

    static bool same_invoice(const StoredLine& a, const StoredLine& b) {
        // Type and number are the first two columns, side by side.
        const std::size_t n = kStoredOffsets[NUM_NOTA + 1];
        return std::memcmp(a.data(), b.data(), n) == 0;
    }

    void book_invoice(std::size_t first, std::size_t end) {
        header_ = RegisterHeader{};
        for (RegisterItem& it : items_) it = RegisterItem{};
        for (FiscalCodeEntry& e : entries_) e = FiscalCodeEntry{};
        run_->server_stamp(stamp_);
        current_ = &lines_[first];
        key_type_.set(text(TIPO_NOTA));
        key_number_.set(text(NUM_NOTA));
        fill_header();
        figures_ = pgms::read_invoice_figures(ctx_, run_->company().str(), run_->unit().str(), key_type_.view(),
                                              key_number_.view());
        if (!figures_) return refuse_unless_lost(kFiguresFailedText);

        bool codes_ok = true, lines_ok = true;
        std::bitset<kItemSlots + 1> seen;
        for (std::size_t i = first; i < end; ++i) {
            current_ = &lines_[i];
            const char kind = text(TIPO_LINHA)[0];
            if (kind != 'P' && kind != 'S' && kind != 'O') continue;
            // The slot of a line is its number: 01 to 99, once.
            const std::string_view number = text(LINHA_NOTA);
            const int n = all_digits(number) ? (number[0] - '0') * 10 + (number[1] - '0') : 0;
            if (n < 1 || seen[static_cast<std::size_t>(n)]) {
                lines_ok = false;
                break;
            }
            seen.set(static_cast<std::size_t>(n));
            // A situation the books cannot state keeps the invoice out,
            // named with its line (a cancelled, denied or voided document
            // is booked without its lines' values or situations).
            if (!void_document()) {
                const std::string why = line_situation_refusal(text(COD_ORIG), text(COD_TRIB), text(CST_IPI),
                                                               text(CST_PIS), text(CST_COFINS),
                                                               !value(VALOR_IPI).is_zero());
                if (!why.empty()) return refuse("NAO LANCADA: LINHA " + std::string(number) + " " + why);
            }
            const pgms::LineFigures* figures = figures_->line(number);
            if (figures == nullptr) return refuse_unless_lost(kFiguresFailedText);
            // The books state no amount below zero (negative_amounts.hpp).
            if (!void_document()) {
                const std::string negative = pgms::negative_figures(*figures);
                if (!negative.empty())
                    return refuse("NAO LANCADA: LINHA " + std::string(number) + " COM VALOR NEGATIVO: " + negative);
            }
            // A document cancelled, denied or voided is booked with its
            // number and situation, and no values.
            const pgms::LineFigures line = void_document() ? without_values(*figures) : *figures;
            add_line_totals(kind, line);
            if (!build_item(items_[static_cast<std::size_t>(n - 1)], line)) codes_ok = false;
        }
        if (!lines_ok) return refuse(kBadLineText);
        if (!codes_ok) return refuse(message_text(messages::kNotAllLinesPosted));
        if (!db::run_save(ctx_, [this] { return write_register_rows(); })) refuse_unless_lost(kWriteFailedText);
    }

    void fill_header() {
        RegisterHeader& h = header_;
        h.nf_type.set(text(TIPO_NF));
        h.series.set(text(SERIE_NF));
        h.number.set(text(NUM_NOTA));
        if (all_digits(text(DATA_EMISSAO))) text_store(h.emission.bytes(), day_first(text(DATA_EMISSAO)));
        text_store(h.booking.bytes(), day_first(stamp_.date.view()));
        if (all_digits(text(DATA_ENT_SAI))) text_store(h.exit.bytes(), day_first(text(DATA_ENT_SAI)));
        h.invoice_type.set(text(TIPO_NOTA));
        h.partner_type.set(text(TIPO_EMPR));
        if (all_digits(text(CLIENTE))) text_store(h.partner.bytes(), text(CLIENTE));
        h.state.set(text(UF));
        h.state_registration.set(text(INSC_FAZENDA));
        h.sintegra_series.set(text(SERIE_SINTEGRA));
        h.sub_series.set(text(SUB_SERIE));
        h.model.set(text(MODELO));
        h.access_key.set(text(CHAVE_NFE));
        if (!void_document()) h.suframa.set(value(VALOR_SUF));
        if (flag(FLAG_NOTA, 'C')) h.cancelled.set("C");

        // Document situation: denied, voided, cancelled, complementary,
        // regular.
        if (flag(STS_NFE, 'D')) h.situation.set("04");
        else if (flag(STS_NFE, 'I')) h.situation.set("05");
        else if (flag(FLAG_NOTA, 'C')) h.situation.set("02");
        else if (flag(FINALIDADE, '2') || flag(FINALIDADE, '3')) h.situation.set("06");
        else h.situation.set("00");

        // Before July 2012 a payment of kind "2" is booked as "9".
        const std::string_view emitted = text(DATA_EMISSAO);
        h.payment.set(flag(TIPO_PGTO, '2') && emitted < "20120701" ? std::string_view("9") : text(TIPO_PGTO));
        // The freight indicator changed its codes in 2012.
        h.freight_indicator.set(emitted < "20120101" ? text(IND_COND_ENTREGA) : text(MODA_COND_ENTREGA));
    }

    static void add(Amount& total, const Decimal& v) { total.set(total.value() + v); }

    // Cancelled (by its flag or its NF-e status), denied or voided.
    bool void_document() const { return flag(STS_NFE, 'D') || flag(STS_NFE, 'I') || flag(FLAG_NOTA, 'C'); }

    // A line's codes and rates without any amount.
    static pgms::LineFigures without_values(const pgms::LineFigures& f) {
        pgms::LineFigures z;
        z.line = f.line;
        z.kind = f.kind;
        z.situation = f.situation;
        z.ipi_situation = f.ipi_situation;
        z.fiscal_code = f.fiscal_code;
        z.icms_rate = f.icms_rate;
        z.icms_own_rate = f.icms_own_rate;
        z.fcp_rate = f.fcp_rate;
        return z;
    }

    void add_line_totals(char kind, const pgms::LineFigures& f) {
        add(header_.freight, f.freight);
        add(header_.insurance, f.insurance);
        add(header_.other, f.other_expenses);
        if (kind != 'O') return;
        const std::string_view product = text(PRODUTO);
        if (product.starts_with("FRETE")) add(header_.freight, f.line_total);
        else if (product.starts_with("SEGURO")) add(header_.insurance, f.goods);
        else add(header_.other, f.goods);
    }

    // The rule of the fiscal code's flags for PIS or COFINS: recoverable
    // (base and value, then exempt or other the rest of the work amount), or
    // exempt and other, or exempt alone, or other alone.
    TaxAmounts tax_rule(std::size_t r, std::size_t e, std::size_t o, const Decimal& b, const Decimal& tax,
                        const Decimal& work) const {
        TaxAmounts t;
        const bool exempt = flag(e, 'S'), other = flag(o, 'S');
        if (flag(r, 'S')) {
            t.base.set(b);
            t.value.set(tax);
            if (exempt) t.exempt.set(not_below_zero(work - b));
            else if (other) t.other.set(not_below_zero(work - b));
        } else if (exempt && other) {
            t.exempt.set(b);
            t.other.set(not_below_zero(work - b));
        } else if (exempt) {
            t.exempt.set(work);
        } else if (other) {
            t.other.set(work);
        }
        return t;
    }

    Decimal social_work(const pgms::LineFigures& f, std::size_t ipi_in, std::size_t icms_in,
                        std::size_t st_in) const {
        Decimal w = f.goods + f.other_expenses - f.discount;
        if (flag(ipi_in, 'S')) w += f.ipi;
        if (flag(icms_in, 'N')) w -= f.icms;
        if (flag(st_in, 'S')) w += f.st_charged;
        return not_below_zero(w);
    }

    // The ICMS columns of a line, by its tax situation, so that the
    // accounting value is the base plus the exempt or non-taxed plus the
    // other amounts: situations 30, 40 and 41 put the goods (less the
    // discount) under exempt; 20 and 70 the part of the full base their
    // reduction leaves out; a whole deferral (51 without ICMS) and ST
    // retained earlier (60) debit nothing; IPI outside the base, freight,
    // insurance and charges outside it and ST go to other.
    TaxAmounts icms_columns(const pgms::LineFigures& f) const {
        TaxAmounts t;
        const Decimal goods = not_below_zero(f.goods - f.discount);
        Decimal base, exempt;
        const std::string_view cst = f.situation;
        if (cst == "30" || cst == "40" || cst == "41") {
            exempt = goods;
        } else if (cst == "60" || (cst == "51" && f.icms_own.is_zero())) {
        } else {
            base = f.icms_base;
            t.value.set(f.icms_own);
            if (cst == "20" || cst == "70") {
                Decimal full = goods + f.freight + f.insurance + f.other_expenses;
                if (flag(INTEGRA_ICMS, 'S')) full += f.ipi;
                exempt = not_below_zero(full - base);
            }
        }
        exempt = std::min(exempt, not_below_zero(f.accounting - base));
        t.base.set(base);
        t.exempt.set(exempt);
        t.other.set(not_below_zero(f.accounting - base - exempt));
        return t;
    }

    // The IPI columns of a line: the accounting value is the base plus the
    // IPI plus the exempt or non-taxed plus the other amounts. An exempt,
    // non-taxed or immune line (situations 52 to 54, or 02 to 04 on
    // entries) goes whole to exempt; a suspended one (55, 05) to other.
    static TaxAmounts ipi_columns(const pgms::LineFigures& f) {
        TaxAmounts t;
        const std::string_view cst = f.ipi_situation;
        const bool exempt = cst == "52" || cst == "53" || cst == "54" || cst == "02" || cst == "03" || cst == "04";
        const bool suspended = cst == "55" || cst == "05";
        Decimal base, value;
        if (!exempt && !suspended) {
            base = f.ipi_base;
            value = f.ipi;
        }
        const Decimal rest = not_below_zero(f.accounting - base - value);
        t.base.set(base);
        t.value.set(value);
        if (exempt) t.exempt.set(rest);
        else t.other.set(rest);
        return t;
    }

    // The item of the current line; false when its fiscal code and rate
    // found no entry.
    bool build_item(RegisterItem& it, const pgms::LineFigures& f) {
        it = RegisterItem{};
        text_store(it.line.bytes(), text(LINHA_NOTA));
        it.line_type.set(text(TIPO_LINHA));
        it.product.set(text(PRODUTO));
        it.ncm.set(text(NBMSH));
        it.quantity.set(value(QTD_IMP));
        it.unit.set(text(UNID_MEDIDA));
        it.goods.set(f.goods);
        it.discount.set(f.discount);
        it.stock.set(text(ESTOQUE));
        it.operation.set(text(NAT_OPER_RED));
        it.fiscal_code.set(text(COD_FISCAL));
        it.fiscal_code2.set(text(COD_FISCAL));
        it.accounting.set(f.accounting);

        it.ipi_period.set(text(IND_APUR));
        it.ipi_situation.set(text(CST_IPI));
        it.ipi_rate.set(value(PERC_IPI));
        const TaxAmounts ipi = ipi_columns(f);
        it.ipi_base = ipi.base;
        it.ipi_value = ipi.value;
        it.ipi_exempt = ipi.exempt;
        it.ipi_other = ipi.other;

        it.origin.set(text(COD_ORIG));
        it.icms_situation.set(text(COD_TRIB));
        it.icms_rate.set(f.icms_own_rate);
        const TaxAmounts icms = icms_columns(f);
        it.icms_base = icms.base;
        it.icms_value = icms.value;
        it.icms_exempt = icms.exempt;
        it.icms_other = icms.other;

        it.dif_base.set(f.dif_base);
        it.dif_rate.set(value(PERC_DIF));
        it.fcp_rate.set(fcp_rate(f));
        it.dif_value.set(f.dif);
        if (!f.st_charged.is_zero()) it.st_base.set(f.st_base);
        it.st_rate.set(f.st_charged.is_zero() ? Decimal() : value(PERC_SUBST));
        it.st_value.set(f.st_charged);

        it.pis_situation.set(text(CST_PIS));
        it.pis_rate.set(value(PERC_PIS));
        const TaxAmounts pis =
            tax_rule(RECU_PIS, ISENTO_PIS, OUTRAS_PIS, f.pis_base, f.pis, social_work(f, IPI_INT_PIS, ICMS_INT_PIS, SUBT_INT_PIS));
        it.pis_base = pis.base;
        it.pis_value = pis.value;
        it.pis_exempt = pis.exempt;
        it.pis_other = pis.other;

        it.cofins_situation.set(text(CST_COFINS));
        it.cofins_rate.set(value(PERC_COFINS));
        const TaxAmounts cofins = tax_rule(RECU_COFINS, ISE_COFINS, OUT_COFINS, f.cofins_base, f.cofins,
                                           social_work(f, IPI_INT_COF, ICMS_INT_COF, SUBT_INT_COF));
        it.cofins_base = cofins.base;
        it.cofins_value = cofins.value;
        it.cofins_exempt = cofins.exempt;
        it.cofins_other = cofins.other;
        it.revenue_account.set(text(CNT_RECEITA));

        return post_fiscal_code(f, ipi, icms, it);
    }

    // The FCP rate booked: the FCP the line's ICMS includes, else the one
    // of the destination state's share the line carries.
    Decimal fcp_rate(const pgms::LineFigures& f) const {
        return f.fcp_rate.is_zero() ? value(PERC_FCP) : f.fcp_rate;
    }

    // Adds the line to the entry of its fiscal code and ICMS rate, or opens
    // the first free one.
    bool post_fiscal_code(const pgms::LineFigures& f, const TaxAmounts& ipi, const TaxAmounts& icms,
                          const RegisterItem& it) {
        const std::string_view code = text(COD_FISCAL);
        const Decimal rate = f.icms_own_rate;
        for (FiscalCodeEntry& e : entries_) {
            if (e.in_use && !(e.fiscal_code.view() == code && e.icms_rate.value() == rate)) continue;
            if (!e.in_use) {
                e.in_use = true;
                e.fiscal_code.set(code);
                e.dif_rate.set(value(PERC_DIF));
                e.fcp_rate.set(fcp_rate(f));
                e.icms_rate.set(rate);
                e.st_rate.set(it.st_rate.value());
            }
            add(e.accounting, f.accounting);
            add(e.dif_base, f.dif_base);
            add(e.dif_value, f.dif);
            add(e.st_base, it.st_base.value());
            add(e.st_value, it.st_value.value());
            add(e.ipi_base, ipi.base.value());
            add(e.ipi_value, ipi.value.value());
            add(e.ipi_exempt, ipi.exempt.value());
            add(e.ipi_other, ipi.other.value());
            add(e.icms_base, icms.base.value());
            add(e.icms_value, icms.value.value());
            add(e.icms_exempt, icms.exempt.value());
            add(e.icms_other, icms.other.value());
            return true;
        }
        return false;
    }

    // ------------------------------------------------------------ writes

    // The invoice's rows and its booking mark, inside the save bracket: the
    // first failure ends the steps and rolls the invoice back.
    int write_register_rows() {
        RegisterHeader& h = header_;
        Text<1> mode("1");
        if (int rc = call(routines::DA071R01, mode, h.nf_type, h.series, h.number, run_->company(),
                          run_->unit(), run_->database_type(), run_->env(), run_->conn()))
            return rc;
        if (int rc = call(routines::DA071N01, h.nf_type, h.series, h.number, h.emission, h.booking, h.exit,
                          h.invoice_type, h.partner_type, h.partner, h.state, h.state_registration,
                          h.sintegra_series, h.sub_series, h.model, h.situation, h.payment, h.freight_indicator,
                          h.access_key, h.suframa, h.freight, h.insurance, h.other, h.flag1, h.flag2, h.flag3,
                          h.flag4, h.cancelled, run_->company(), run_->unit(), run_->database_type(), run_->env(),
                          run_->conn()))
            return rc;
        for (RegisterItem& it : items_) {
            if (it.line.view() == "00") continue;
            if (int rc = write_item(it)) return rc;
        }
        for (FiscalCodeEntry& e : entries_) {
            if (!e.in_use) continue;
            if (int rc = call(routines::DA070N01, h.number, h.series, h.nf_type, h.booking, e.fiscal_code,
                              e.accounting, e.dif_base, e.dif_rate, e.fcp_rate, e.dif_value, e.icms_base,
                              e.icms_rate, e.icms_value, e.icms_exempt, e.icms_other, e.ipi_base, e.ipi_value,
                              e.ipi_exempt, e.ipi_other, e.st_base, e.st_rate, e.st_value, e.spare1, e.spare2,
                              run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn()))
                return rc;
        }
        return call(routines::DA027C01, key_type_, key_number_, run_->company(), run_->unit(),
                    run_->database_type(), run_->env(), run_->conn());
    }

    int write_item(RegisterItem& it) {
        RegisterHeader& h = header_;
        return call(routines::DA072N01, h.nf_type, h.series, h.number, it.line, it.line_type, h.invoice_type,
                    it.product, it.ncm, it.quantity, it.unit, it.goods, it.discount, it.stock, it.operation,
                    it.fiscal_code, it.fiscal_code2, it.accounting, it.origin, it.icms_situation, it.icms_base,
                    it.icms_rate, it.icms_value, it.icms_exempt, it.icms_other, it.dif_base, it.dif_rate,
                    it.fcp_rate, it.dif_value, it.st_base, it.st_rate, it.st_value, it.spare1, it.spare2,
                    it.ipi_period, it.ipi_situation, it.ipi_framing, it.ipi_base, it.ipi_rate, it.ipi_value,
                    it.ipi_exempt, it.ipi_other, it.pis_situation, it.pis_base, it.pis_rate, it.pis_quantity,
                    it.pis_per_unit, it.pis_value, it.pis_exempt, it.pis_other, it.cofins_situation,
                    it.cofins_base, it.cofins_rate, it.cofins_quantity, it.cofins_per_unit, it.cofins_value,
                    it.cofins_exempt, it.cofins_other, it.revenue_account, run_->company(), run_->unit(),
                    run_->database_type(), run_->env(), run_->conn());
    }

    // ------------------------------------------------------------ refusals

    static std::string message_text(int number) {
        Num<5> n;
        n.set(Decimal(number));
        Text<62> text;
        call(routines::STDR0029, n, text);
        return text.str();
    }

    // One report line for an invoice that was not booked: its number, then
    // why. The invoice counts as left out of the run.
    // The same for a read or save that failed: at a lost connection the
    // line says so, and the run stops there with the failure code.
    void refuse_unless_lost(std::string_view why) {
        const std::string doing =
            "ao lan\u00e7ar a NF " + std::string(key_type_.view()) + " " + std::string(key_number_.view());
        refuse(run_->stop_at_lost_connection(doing) ? kConnectionLostLine : why);
    }

    void refuse(std::string_view why) { run_->left_out(note(why)); }

    // A report line naming the invoice and why it was not booked.
    std::string note(std::string_view why) {
        std::string line(kWidth, ' ');
        pgms::place_at(line, 1, key_number_.view());
        pgms::place_at(line, 13, why.substr(0, kWidth - 12));
        checked(report_->line(line, 1));
        return line;
    }

    // ------------------------------------------------------------ storage

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    db::DbContext ctx_;
    OutputRegisterParameters params_;
    ServerStamp stamp_;

    LineTable lines_;  // at most kRegisterLineLimit lines
    std::vector<StoredLine> invoice_lines_;  // one invoice's, while they are ordered
    std::set<std::string> left_out_;  // invoices named as left out: none of their lines is loaded
    const StoredLine* current_ = nullptr;
    Text<kConverterInput> converter_in_;
    SNum<10, 8> converter_out_;

    Text<1> key_type_;
    Text<10> key_number_;
    RegisterHeader header_;
    std::array<RegisterItem, kItemSlots> items_{};
    std::array<FiscalCodeEntry, kFiscalCodeEntries> entries_{};
    std::optional<pgms::InvoiceFigures> figures_;  // of the invoice being booked
};

ERP_REGISTER_PROGRAM(TXBI0003, routines::TXBI0003);

}  // namespace

int register_parameter_fault(const OutputRegisterParameters& p) {
    if (p.by_numbers() && (!all_digits(p.first_number.view()) || !all_digits(p.last_number.view())))
        return messages::kInvalidSequenceNumber;
    if (p.by_dates() && (!valid_date_dmy(p.first_date.view()) || !valid_date_dmy(p.last_date.view())))
        return messages::kInvalidDate;
    return 0;
}

std::optional<db::SqlBuilder> register_invoices(const OutputRegisterParameters& p, std::string_view company,
                                                std::string_view unit) {
    if (register_parameter_fault(p) != 0) return std::nullopt;
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kInvoiceSelect);
    txbi0003_detail::add_invoice_ranges(*sql, p, company, unit);
    *sql << db::Literal(kInvoiceUnbooked) << db::Literal(kInvoiceWhere) << db::Literal(kInvoiceHasBookedLine) << db::Literal(kInvoiceOrder);
    return sql;
}

db::SqlBuilder register_invoice_lines(std::string_view company, std::string_view unit, std::string_view number) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << db::Literal(kSelect) << db::Literal(kFrom);
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = ";
    sql.text(number) << " AND ";
    sql << db::Literal(kInvoiceUnbooked) << db::Literal(kJoins) << db::Literal(kInvoiceHasBookedLine);
    return sql;
}

std::optional<db::SqlBuilder> register_unbooked(const OutputRegisterParameters& p, std::string_view company,
                                                std::string_view unit) {
    if (register_parameter_fault(p) != 0) return std::nullopt;
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kUnbookedHead) << db::Literal(kInvoiceHasBookedLine) << db::Literal(kUnbookedTail);
    txbi0003_detail::add_invoice_ranges(*sql, p, company, unit);
    *sql << db::Literal(kInvoiceUnbooked) << db::Literal(kUnbookedOrder);
    return sql;
}

std::optional<db::SqlBuilder> register_omissions(const OutputRegisterParameters& p, std::string_view company,
                                                 std::string_view unit) {
    if (register_parameter_fault(p) != 0) return std::nullopt;
    std::optional<db::SqlBuilder> sql(std::in_place, kQueryBuffer);
    *sql << db::Literal(kOmissionSelect) << "," << db::Literal(kInvoiceTotalAgreesColumn) << db::Literal(kOmissionFrom);
    txbi0003_detail::add_invoice_ranges(*sql, p, company, unit);
    *sql << db::Literal(kInvoiceUnbooked) << db::Literal(kOmissionWhere) << db::Literal(kInvoiceTotalDiffers) << db::Literal(kOmissionWhereRegisters)
         << db::Literal(kInvoiceHasBookedLine) << db::Literal(kOmissionOrder);
    return sql;
}

}  // namespace erp::txb
