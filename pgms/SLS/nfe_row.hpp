// The invoice row of the electronic-invoice generators: one row of the
// invoice selection (one invoice line with its header, partner and
// registers), fetched into a 2048-byte record, cleaned, converted and
// reduced by the invoice type's reducer. Rows reach the generator through a
// row source, so a benchmark or a test can feed them from memory.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/common/invoice_figures.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::db {
class Query;
}

namespace erp::sls {

// How a column is fetched.
enum class Fetch : unsigned char {
    Text,    // text, blanks when reset
    Digits,  // digits, zeros when reset
    Number,  // numeric text turned into a number field through STDR0018
    Fine,    // numeric text turned into a number field through STDR0017 (ten decimals)
};

struct RowColumn {
    std::string_view name;
    std::size_t offset;  // of the fetched text or digits
    std::size_t width;
    Fetch fetch = Fetch::Text;
    std::size_t number_offset = 0;  // of the number field, for Number and Fine
    int integers = 0;
    int decimals = 0;
};

namespace col {
enum Column : std::size_t {
    ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_EMPR, ANFCD_SERIE_NF,
    ANFCD_SUB_SERIE, ANFCD_SUFRAMA, ANFCD_UF, ANFCD_DATA_CAD, ANFCD_DATA_ENT_SAI, ANFCD_TRANSP,
    ANFCD_REDESPACHO, ANFCD_OBS_TRNS, ANFCD_END_ENTR, ANFCD_END_COBR, ANFCD_END_RETI, ANFCD_PERC_SUF,
    ANFCD_CONTROLE, ANFCD_BASE_IRRF, ANFCD_VALOR_SUF, ANFCD_VALOR_IRRF, ANFCD_VALOR_PISRF, ANFCD_VALOR_COFRF,
    AEMPR_CGC, AEMPR_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_CGC_CPF, AEMPR_INSC_EST, AEMPR_INSC_MUN,
    AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO,
    AEMPR_FONE_CONT1, AEMPR_FAX_CONT1, AEMPR_PAIS, ANTOP_DESCRICAO, ANFCD_INSC_FAZENDA, ACPAG_DESC_ABREV,
    PAYMENT_INDICATOR, MODA_COND_ENTREGA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_INDPRES, ATINF_PERC_REDUTOR,
    DESCRICAO_PAIS, COD_PAIS_IBGE, COD_SERIE_NFE, COD_MUNIC_IBGE, ANFLN_LINHA_NOTA, ANFLN_PEDIDO,
    ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG,
    ANFLN_COD_TRIB, ANFLN_CST_ISS, ANFLN_CSOSN, ANFLN_IND_TOT, ANFLN_MOD_BCICMS, ANFLN_MOD_BCST, ANFLN_AFM,
    ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_FCP, ANFLN_PERC_DIF, ANFLN_PERC_ISS, ANFLN_PERC_MVAST,
    ANFLN_PERC_SUBST, ANFLN_PERC_PIS, ANFLN_PERC_PISST, ANFLN_PERC_COFINS, ANFLN_PERC_COFST,
    ANFLN_PERC_CREDSN, ANFLN_RED_BCICMS, ANFLN_RED_BCST, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT,
    ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_DIF, ANFLN_BASE_ISS,
    ANFLN_BASE_SUBST, ANFLN_BASE_PIS, ANFLN_BASE_PISST, ANFLN_BASE_COFINS, ANFLN_BASE_COFST, ANFLN_BASE_II,
    ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_DIF, ANFLN_VALOR_ISS, ANFLN_VALOR_DSC, ANFLN_VALOR_DSPFIN,
    ANFLN_VALOR_SUBST, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_PIS, ANFLN_VALOR_PISST,
    ANFLN_VALOR_COFINS, ANFLN_VALOR_COFST, ANFLN_VALOR_CREDSN, ANFLN_VALOR_DSPADU, ANFLN_VALOR_II,
    ANFLN_VALOR_IOF, ANFLN_VALOR_LINHA, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, ANFLN_NBMSH, ANFLN_DET_ESP,
    ACLFI_COM_FCP, ACLFI_CEST, ACLFI_EX_IPI, ACLFI_COD_GEN, ACLFI_COD_LST, ACLFI_UNIM_MEDIDA,
    ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV, ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_CST_IPI, ACOFI_NAT_OPER_RED,
    ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL, AUNIM_COD_FISCAL,
    kInvoiceColumns
};
}  // namespace col

inline constexpr RowColumn kRowColumns[col::kInvoiceColumns] = {
    {"ANFCD_TIPO_NOTA", 0, 1, Fetch::Text},
    {"ANFCD_NUM_NOTA", 1, 10, Fetch::Digits},
    {"ANFCD_CLIENTE", 11, 5, Fetch::Digits},
    {"ANFCD_DATA_EMISSAO", 16, 8, Fetch::Digits},
    {"ANFCD_TIPO_EMPR", 34, 1, Fetch::Text},
    {"ANFCD_SERIE_NF", 35, 3, Fetch::Text},
    {"ANFCD_SUB_SERIE", 38, 3, Fetch::Text},
    {"ANFCD_SUFRAMA", 41, 15, Fetch::Text},
    {"ANFCD_UF", 56, 2, Fetch::Text},
    {"ANFCD_DATA_CAD", 58, 8, Fetch::Digits},
    {"ANFCD_DATA_ENT_SAI", 66, 8, Fetch::Digits},
    {"ANFCD_TRANSP", 84, 5, Fetch::Digits},
    {"ANFCD_REDESPACHO", 89, 5, Fetch::Digits},
    {"ANFCD_OBS_TRNS", 94, 55, Fetch::Text},
    {"ANFCD_END_ENTR", 149, 2, Fetch::Text},
    {"ANFCD_END_COBR", 151, 2, Fetch::Text},
    {"ANFCD_END_RETI", 153, 2, Fetch::Text},
    {"ANFCD_PERC_SUF", 155, 6, Fetch::Number, 161, 2, 2},
    {"ANFCD_CONTROLE", 165, 10, Fetch::Digits},
    {"ANFCD_BASE_IRRF", 175, 14, Fetch::Number, 189, 10, 2},
    {"ANFCD_VALOR_SUF", 201, 14, Fetch::Number, 215, 10, 2},
    {"ANFCD_VALOR_IRRF", 227, 14, Fetch::Number, 241, 10, 2},
    {"ANFCD_VALOR_PISRF", 253, 14, Fetch::Number, 267, 10, 2},
    {"ANFCD_VALOR_COFRF", 279, 14, Fetch::Number, 293, 10, 2},
    {"AEMPR_CGC", 305, 15, Fetch::Digits},
    {"AEMPR_CPF", 320, 11, Fetch::Digits},
    {"AEMPR_RAZAO_SOCIAL", 331, 55, Fetch::Text},
    {"AEMPR_NOME_ABREV", 386, 20, Fetch::Text},
    {"AEMPR_CGC_CPF", 406, 1, Fetch::Text},
    {"AEMPR_INSC_EST", 407, 15, Fetch::Text},
    {"AEMPR_INSC_MUN", 422, 15, Fetch::Text},
    {"AEMPR_RUA_AV", 437, 40, Fetch::Text},
    {"AEMPR_NRO", 477, 6, Fetch::Number, 483, 5, 0},
    {"AEMPR_COMPL", 488, 10, Fetch::Text},
    {"AEMPR_BAIRRO_DIST", 498, 30, Fetch::Text},
    {"AEMPR_CEP", 528, 9, Fetch::Number, 537, 8, 0},
    {"AEMPR_CIDADE", 545, 30, Fetch::Text},
    {"AEMPR_ESTADO", 575, 2, Fetch::Text},
    {"AEMPR_FONE_CONT1", 577, 20, Fetch::Text},
    {"AEMPR_FAX_CONT1", 597, 20, Fetch::Text},
    {"AEMPR_PAIS", 617, 2, Fetch::Text},
    {"ANTOP_DESCRICAO", 619, 55, Fetch::Text},
    {"ANFCD_INSC_FAZENDA", 674, 15, Fetch::Text},
    {"ACPAG_DESC_ABREV", 689, 20, Fetch::Text},
    // The payment indicator (0 cash, 1 term, 2 other), the payment term's
    // kind or, for a term stored without one, read off the bill.
    {ERP_PAYMENT_INDICATOR, 709, 1, Fetch::Text},
    {"MODA_COND_ENTREGA", 710, 1, Fetch::Digits},
    {"ATINF_MODELO", 711, 2, Fetch::Text},
    {"ATINF_FINALIDADE", 713, 1, Fetch::Text},
    {"ATINF_INDPRES", 714, 1, Fetch::Text},
    {"ATINF_PERC_REDUTOR", 715, 6, Fetch::Number, 721, 2, 2},
    {"DESCRICAO_PAIS", 725, 80, Fetch::Text},
    {"COD_PAIS_IBGE", 805, 5, Fetch::Digits},
    {"COD_SERIE_NFE", 810, 3, Fetch::Digits},
    {"COD_MUNIC_IBGE", 813, 7, Fetch::Digits},
    {"ANFLN_LINHA_NOTA", 825, 2, Fetch::Digits},
    {"ANFLN_PEDIDO", 827, 10, Fetch::Digits},
    {"ANFLN_LINHA_PED", 837, 2, Fetch::Text},
    {"ANFLN_ENTRE_PED", 839, 3, Fetch::Text},
    {"ANFLN_PRODUTO", 842, 16, Fetch::Text},
    {"ANFLN_UNID_MEDIDA", 858, 4, Fetch::Text},
    {"ANFLN_COD_FISCAL", 862, 4, Fetch::Text},
    {"ANFLN_COD_ORIG", 866, 1, Fetch::Text},
    {"ANFLN_COD_TRIB", 867, 2, Fetch::Text},
    {"ANFLN_CST_ISS", 869, 1, Fetch::Text},
    {"ANFLN_CSOSN", 870, 3, Fetch::Digits},
    {"ANFLN_IND_TOT", 873, 1, Fetch::Text},  // blank when NULL: counts in the total
    {"ANFLN_MOD_BCICMS", 874, 1, Fetch::Digits},
    {"ANFLN_MOD_BCST", 875, 1, Fetch::Digits},
    {"ANFLN_AFM", 876, 15, Fetch::Text},
    {"ANFLN_PERC_IPI", 891, 6, Fetch::Number, 897, 2, 2},
    {"ANFLN_PERC_ICMS", 901, 6, Fetch::Number, 907, 2, 2},
    {"ANFLN_PERC_FCP", 911, 6, Fetch::Number, 917, 2, 2},
    {"ANFLN_PERC_DIF", 921, 6, Fetch::Number, 927, 2, 2},
    {"ANFLN_PERC_ISS", 931, 6, Fetch::Number, 937, 2, 2},
    {"ANFLN_PERC_MVAST", 941, 6, Fetch::Number, 947, 2, 2},
    {"ANFLN_PERC_SUBST", 951, 6, Fetch::Number, 957, 2, 2},
    {"ANFLN_PERC_PIS", 961, 6, Fetch::Number, 967, 2, 2},
    {"ANFLN_PERC_PISST", 971, 6, Fetch::Number, 977, 2, 2},
    {"ANFLN_PERC_COFINS", 981, 6, Fetch::Number, 987, 2, 2},
    {"ANFLN_PERC_COFST", 991, 6, Fetch::Number, 997, 2, 2},
    {"ANFLN_PERC_CREDSN", 1001, 7, Fetch::Number, 1008, 3, 2},
    {"ANFLN_RED_BCICMS", 1013, 7, Fetch::Number, 1020, 3, 2},
    {"ANFLN_RED_BCST", 1025, 7, Fetch::Number, 1032, 3, 2},
    {"ANFLN_QTD_IMP", 1037, 13, Fetch::Number, 1050, 8, 3},
    {"ANFLN_QTD_ENTR", 1061, 13, Fetch::Number, 1074, 8, 3},
    {"ANFLN_VALOR_UNIT", 1085, 19, Fetch::Fine, 1104, 8, 9},
    {"ANFLN_VALOR_ENTR", 1121, 14, Fetch::Number, 1135, 10, 2},
    {"ANFLN_TIPO_LINHA", 1147, 1, Fetch::Text},
    {"ANFLN_BASE_IPI", 1148, 14, Fetch::Number, 1162, 10, 2},
    {"ANFLN_BASE_ICMS", 1174, 14, Fetch::Number, 1188, 10, 2},
    {"ANFLN_BASE_DIF", 1200, 14, Fetch::Number, 1214, 10, 2},
    {"ANFLN_BASE_ISS", 1226, 14, Fetch::Number, 1240, 10, 2},
    {"ANFLN_BASE_SUBST", 1252, 14, Fetch::Number, 1266, 10, 2},
    {"ANFLN_BASE_PIS", 1278, 14, Fetch::Number, 1292, 10, 2},
    {"ANFLN_BASE_PISST", 1304, 14, Fetch::Number, 1318, 10, 2},
    {"ANFLN_BASE_COFINS", 1330, 14, Fetch::Number, 1344, 10, 2},
    {"ANFLN_BASE_COFST", 1356, 14, Fetch::Number, 1370, 10, 2},
    {"ANFLN_BASE_II", 1382, 14, Fetch::Number, 1396, 10, 2},
    {"ANFLN_VALOR_IPI", 1408, 14, Fetch::Number, 1422, 10, 2},
    {"ANFLN_VALOR_ICMS", 1434, 14, Fetch::Number, 1448, 10, 2},
    {"ANFLN_VALOR_DIF", 1460, 14, Fetch::Number, 1474, 10, 2},
    {"ANFLN_VALOR_ISS", 1486, 14, Fetch::Number, 1500, 10, 2},
    {"ANFLN_VALOR_DSC", 1512, 14, Fetch::Number, 1526, 10, 2},
    {"ANFLN_VALOR_DSPFIN", 1538, 14, Fetch::Number, 1552, 10, 2},
    {"ANFLN_VALOR_SUBST", 1564, 14, Fetch::Number, 1578, 10, 2},
    {"ANFLN_VALOR_FRETE", 1590, 14, Fetch::Number, 1604, 10, 2},
    {"ANFLN_VALOR_SEGURO", 1616, 14, Fetch::Number, 1630, 10, 2},
    {"ANFLN_VALOR_PIS", 1642, 14, Fetch::Number, 1656, 10, 2},
    {"ANFLN_VALOR_PISST", 1668, 14, Fetch::Number, 1682, 10, 2},
    {"ANFLN_VALOR_COFINS", 1694, 14, Fetch::Number, 1708, 10, 2},
    {"ANFLN_VALOR_COFST", 1720, 14, Fetch::Number, 1734, 10, 2},
    {"ANFLN_VALOR_CREDSN", 1746, 14, Fetch::Number, 1760, 10, 2},
    {"ANFLN_VALOR_DSPADU", 1772, 14, Fetch::Number, 1786, 10, 2},
    {"ANFLN_VALOR_II", 1798, 14, Fetch::Number, 1812, 10, 2},
    {"ANFLN_VALOR_IOF", 1824, 14, Fetch::Number, 1838, 10, 2},
    {"ANFLN_VALOR_LINHA", 1850, 14, Fetch::Number, 1864, 10, 2},
    {"AITCD_DESCRICAO", 1876, 55, Fetch::Text},
    {"AITCD_UNID_MEDIDA", 1931, 4, Fetch::Text},
    {"ANFLN_NBMSH", 1935, 15, Fetch::Text},
    {"ANFLN_DET_ESP", 1950, 1, Fetch::Text},
    {"ACLFI_COM_FCP", 1951, 1, Fetch::Text},
    {"ACLFI_CEST", 1952, 7, Fetch::Digits},
    {"ACLFI_EX_IPI", 1959, 3, Fetch::Text},
    {"ACLFI_COD_GEN", 1962, 2, Fetch::Digits},
    {"ACLFI_COD_LST", 1964, 4, Fetch::Digits},
    {"ACLFI_UNIM_MEDIDA", 1968, 4, Fetch::Text},
    {"ADCIT_CLASS_FISCAL", 1972, 15, Fetch::Text},
    {"ADCIT_FATOR_CONV", 1987, 17, Fetch::Number, 2004, 8, 7},
    {"ANFLN_CST_PIS", 2019, 2, Fetch::Text},
    {"ANFLN_CST_COFINS", 2021, 2, Fetch::Text},
    {"ANFLN_CST_IPI", 2023, 2, Fetch::Text},
    {"ACOFI_NAT_OPER_RED", 2025, 8, Fetch::Text},
    {"ACOFI_INTEGRA_ICMS", 2033, 1, Fetch::Text},
    {"ACOFI_IPI_INT_SUBT", 2034, 1, Fetch::Text},
    {"AEMDF_CONTB_ICMS", 2035, 1, Fetch::Text},
    {"AEMDF_CONS_FINAL", 2036, 1, Fetch::Text},
    {"AUNIM_COD_FISCAL", 2037, 6, Fetch::Text},
};

inline constexpr std::size_t kRowSize = 2048;
inline constexpr std::size_t kHeaderPart = 825;   // columns 1-54 and a filler
inline constexpr std::size_t kIssueTimeWork = 24, kEntryExitTimeWork = 74;

// The layout checks: columns in order without overlap, number fields right
// behind their texts, everything inside its part.
consteval bool row_layout_holds() {
    std::size_t end = 0;
    for (std::size_t i = 0; i < col::kInvoiceColumns; ++i) {
        const RowColumn& c = kRowColumns[i];
        if (c.offset < end) return false;
        end = c.offset + c.width;
        if (c.fetch == Fetch::Number || c.fetch == Fetch::Fine) {
            if (c.number_offset != end) return false;
            end += static_cast<std::size_t>(c.integers + c.decimals);
        }
        if (i == col::COD_MUNIC_IBGE && end > kHeaderPart - 5) return false;
    }
    return end <= kRowSize - 5;
}
static_assert(row_layout_holds(), "the invoice row's columns overlap or leave their part");
static_assert(kRowColumns[col::ANFLN_LINHA_NOTA].offset == kHeaderPart);
static_assert(kRowColumns[col::AUNIM_COD_FISCAL].offset == 2037);

// INVOICE-ROW.
struct InvoiceRow {
    char bytes[kRowSize];

    InvoiceRow();
    // Every text field blank, every digits and number field and the two time
    // work fields zero; the fillers blank (nothing writes them).
    void reset();
    std::string_view text(col::Column c) const {
        return {bytes + kRowColumns[c].offset, kRowColumns[c].width};
    }
    std::span<char> field(col::Column c) { return {bytes + kRowColumns[c].offset, kRowColumns[c].width}; }
    // The number field of a converted column.
    Decimal value(col::Column c) const;
    void set_value(col::Column c, const Decimal& v);
    // The number field of a converted column moved into an unsigned
    // display field: the same digits as storing its value there.
    template <int I, int D>
    void move_value(col::Column c, Num<I, D>& to) const {
        display_move(number(c), kRowColumns[c].decimals, to.bytes(), D);
    }
    // The number field of a converted column.
    std::span<char> number(col::Column c) {
        const RowColumn& k = kRowColumns[c];
        return {bytes + k.number_offset, static_cast<std::size_t>(k.integers + k.decimals)};
    }
    std::span<const char> number(col::Column c) const { return const_cast<InvoiceRow*>(this)->number(c); }
    // Puts a fetched text (Latin-1) into a column's field, cut or padded.
    void put(col::Column c, std::string_view fetched);
};
static_assert(sizeof(InvoiceRow) == kRowSize);

// The selection of one listed invoice with its lines (4122 characters).
// `number` must be ten digits (SqlValueError otherwise).
db::SqlBuilder invoice_selection(std::string_view company, std::string_view unit, std::string_view type,
                                 std::string_view number);

// Why the selection of an invoice that is stored returned no row: the first
// register its header's joins need that holds no row for the invoice, as
// "MUNICIPIO Campinas NAO CADASTRADO", or "NOTA FISCAL SEM LINHAS" (the
// lines' own registers are missing_line's). Empty when the invoice itself
// is not stored, or when every register holds its row.
std::optional<std::string> missing_register(const db::DbContext& ctx, std::string_view company,
                                            std::string_view unit, std::string_view type, std::string_view number);

// Why the selection of an invoice would leave out one of its stored lines:
// the first line (in line order) whose item, item's fiscal data, fiscal
// classification, fiscal code or unit of measure holds no row, as
// "LINHA 02 (EST-ARRUELA): DADOS FISCAIS DO ITEM EST-ARRUELA NAO
// CADASTRADOS". Empty when every line would be selected; "ERRO NA LEITURA
// DAS LINHAS DA NOTA FISCAL" when the search failed (which lines are whole
// cannot be told then).
std::optional<std::string> missing_line(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                                        std::string_view type, std::string_view number);

// The NF-e's destination (idDest) of a partner in `country` and `state` for
// an issuer in `emitter_country` and `emitter_uf`: '3' abroad, '2' another
// state, '1' the issuer's.
char nfe_destination(std::string_view country, std::string_view state, std::string_view emitter_country,
                     std::string_view emitter_uf);

// Why the NF-e runs leave a listed invoice out before selecting it, the
// first of: its type's model is not an electronic invoice's (55, 65), as
// "MODELO 01 DO TIPO DE NOTA S01: NAO E NF-E"; a line the selection would
// miss (missing_line); a product or service line whose fiscal operation code
// (the CFOP its fiscal code's register gives) does not fit the invoice, its
// first digit neither the invoice's direction (1-3 an entry, 5-7 an exit)
// nor its destination (1/5 inside the issuer's state, 2/6 another state, 3/7
// abroad), as "LINHA 03: CFOP 6101 NAO CONFERE COM O DESTINO DA NF-E
// (OPERACAO INTERNA)". Empty when none holds.
std::optional<std::string> listed_invoice_refusal(const db::DbContext& ctx, std::string_view company,
                                                  std::string_view unit, std::string_view type,
                                                  std::string_view number, std::string_view emitter_country,
                                                  std::string_view emitter_uf);

// Where the rows of one invoice come from.
class InvoiceRowSource {
public:
    virtual ~InvoiceRowSource() = default;
    // Puts the next row's fetched columns into `row` (already reset). False at
    // the end of the rows or after a failure.
    virtual bool next(InvoiceRow& row) = 0;
    // True when the rows ended by a failure.
    virtual bool failed() const = 0;
};

// The rows of the invoice selection, from the database.
class DatabaseRowSource : public InvoiceRowSource {
public:
    DatabaseRowSource(const db::DbContext& ctx, const db::SqlBuilder& selection);
    ~DatabaseRowSource() override;
    bool next(InvoiceRow& row) override;
    bool failed() const override { return failed_; }

private:
    // Behind a pointer, so the files that take rows from memory do not read
    // the statement interface.
    std::unique_ptr<db::Query> query_;
    InvoiceRow staging_;
    bool failed_ = false;
};

// Rows given in memory (benchmarks, tests): each row's fetched texts.
class MemoryRowSource : public InvoiceRowSource {
public:
    explicit MemoryRowSource(std::vector<InvoiceRow> rows, bool fail_at_end = false)
        : owned_(std::move(rows)), rows_(owned_), fail_at_end_(fail_at_end) {}
    // Rows the caller keeps while the source is read, not copied (a
    // benchmark writing the same invoices over and over).
    explicit MemoryRowSource(std::span<const InvoiceRow> rows) : rows_(rows) {}
    MemoryRowSource(const MemoryRowSource&) = delete;
    MemoryRowSource& operator=(const MemoryRowSource&) = delete;
    bool next(InvoiceRow& row) override;
    bool failed() const override { return failed_; }

private:
    std::vector<InvoiceRow> owned_;
    std::span<const InvoiceRow> rows_;
    std::size_t at_ = 0;
    bool fail_at_end_ = false;
    bool failed_ = false;
};

// The fetch step: the row reset, the next row taken from the source, then
// cleaned (the translation table), its numeric texts converted through
// STDR0018/STDR0017 and its money values reduced by the invoice type's
// reducer, whose factor (zero: none) `factor` receives. False when no row
// came; `factor` keeps its value then. The text layout takes the amounts as
// stored (`reduce` false: the factor is given, the row left unreduced) and
// applies the factor to the bill alone.
//
// `stored_fault`, when given and still empty, receives what is wrong with
// the line as stored, before the reduction: an amount below zero ("LINHA nn
// COM VALOR NEGATIVO: " and the amounts), or, for a product or service line
// (whose unit price follows from the reduced value), "LINHA nn: " and the
// fault of its quantity times its unit price against its value
// (product_value_fault). One that holds a fault already is left as it is,
// so that fetching an invoice's rows keeps its first; the caller empties it
// for each invoice.
bool fetch_invoice_row(InvoiceRowSource& source, InvoiceRow& row, Decimal& factor, bool reduce = true,
                       std::string* stored_fault = nullptr);

// The reduction alone (after the conversion), for the given reducer
// percentage's factor, the line's value put right to its parts reduced
// apart (pgms::reduced_line_value); exposed for the tests.
void reduce_row(InvoiceRow& row, const Decimal& factor);

}  // namespace erp::sls
