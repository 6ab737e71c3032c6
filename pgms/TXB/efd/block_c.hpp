// Block C of the fiscal file: goods documents. Its first source is the
// issued invoices that the output register booked (block_c_scan.cpp,
// block_c_issued.cpp); the lines of a document are written by
// block_c_lines.cpp.
//
// The document-writer contract that every source of blocks C and D
// shares: a scan fetches its first row and then hands the current row to
// its dispatcher until the rows end; a document writer takes the current
// row as its document's first, consumes the rows of its document (fetching
// each next one) and returns with the first row of the next document
// current, or the rows ended. So every row is fetched exactly once.
//
// A goods document is written children first: its writer reserves the
// sequence numbers of its C100 and C101 lines, files its item lines (each
// drawing the next block-C sequence), and files C100 last with the totals;
// the sort key (parent "C100" and the sequence) puts C100 and C101 before
// the children in the file.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/CHK/document_details.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::txb::efd {

class BlockEHandover;

// ---------------------------------------------------------------- the contract

// A scan's cursor as the document writers see it.
class DocumentScan {
public:
    virtual ~DocumentScan() = default;
    // True once a fetch returned no row.
    virtual bool ended() const = 0;
    // Reads the next row into the current one.
    virtual void next() = 0;
};

// ---------------------------------------------------------------- issued invoices

// The 118 columns of the issued-invoice scan, in SELECT order.
enum IssuedCol : std::size_t {
    NF_TIPO_NOTA, NF_NUM_NOTA, NF_CLIENTE, NF_DATA_EMISSAO, NF_TIPO_EMPR, NF_TIPO_OPER, NF_TIPO_NF, NF_SERIE_NF,
    NF_SUB_SERIE, NF_SUFRAMA, NF_UF, NF_INSC_FAZENDA, NF_DATA_ENT_SAI, NF_FRETE, NF_COND_PGTO, NF_TIPO_TRANSP,
    NF_TRANSP, NF_REDESPACHO, NF_END_ENTR, NF_END_COBR, NF_PERC_SUF, NF_TOT_NOTA, NF_FLAG_NOTA, NF_CONTROLE,
    NF_SELO, NF_CHAVE_NFE, NF_STS_NFE, NF_VALOR_SUF, NF_VALOR_IRRF, NF_VALOR_PISRF, NF_VALOR_COFRF,
    NF_VALOR_ISSRF, TI_MODELO, TI_FINALIDADE, SE_SERIE_SINTEGRA, PG_TIPO_PGTO, CE_IND_COND_ENTREGA,
    CE_MODA_COND_ENTREGA, EM_RAZAO_SOCIAL, PA_COD_PAIS_IBGE, EM_CGC_CPF, EM_CGC, EM_CPF, EM_INSC_EST,
    MU_COD_MUNIC_IBGE, EM_RUA_AV, EM_NRO, EM_COMPL, EM_BAIRRO_DIST, LN_LINHA_NOTA, LN_PRODUTO, LN_UNID_MEDIDA,
    LN_COD_FISCAL, LN_COD_ORIG, LN_COD_TRIB, LN_PERC_IPI, LN_PERC_ICMS, LN_PERC_FCP, LN_PERC_DIF, LN_PERC_ISS,
    LN_PERC_SUBST, LN_PERC_PIS, LN_PERC_COFINS, LN_RED_BCICMS, LN_USA_ROMANEI, LN_QTD_IMP, LN_QTD_ENTR,
    LN_VALOR_ENTR, LN_TIPO_LINHA, LN_BASE_IPI, LN_BASE_ICMS, LN_BASE_DIF, LN_BASE_ISS, LN_BASE_SUBST,
    LN_BASE_PIS, LN_BASE_COFINS, LN_VALOR_IPI, LN_VALOR_ICMS, LN_VALOR_DIF, LN_VALOR_ISS, LN_VALOR_DSC,
    LN_VALOR_FRETE, LN_VALOR_SEGURO, LN_VALOR_DSPFIN, LN_VALOR_SUBST, LN_VALOR_PIS, LN_VALOR_COFINS,
    LN_VALOR_LINHA, FI_DESC_RED, FI_NAT_OPER_RED, FI_GRUPO_RED, FI_COD_AJ_DIF, FI_ESTOQUE, FI_DEVOLUCAO,
    FI_DIFERENCIAL, FI_INTEGRA_ICMS, FI_RECU_IPI, FI_CREDITO_IPI, FI_RECU_ICMS, VI_PERC_ICMS, IT_DESCRICAO,
    IT_UNID_MEDIDA, DC_CLASS_FISCAL, DC_TIPO_ITEM, VI_CNT_RECEITA, LN_NBMSH, CF_COM_FCP, CF_CEST, CF_EX_IPI,
    CF_COD_GEN, CF_COD_LST, LN_CST_PIS, LN_CST_COFINS, LN_CST_IPI, LN_IND_APUR, LN_CSOSN, UN_DESCRICAO,
    UN_COD_FISCAL,
    kIssuedColumns
};
static_assert(kIssuedColumns == 118);

// The scan's statement for a company, unit and the run's period piece
// (empty: no date condition).
std::string issued_invoice_statement(std::string_view company, std::string_view unit, std::string_view period);

// The current row of the scan: texts at their width (blank for NULL),
// digit columns zero-padded (zeros for NULL), and the converted numbers.
class IssuedInvoiceRow {
public:
    IssuedInvoiceRow();
    // The column as fetched (converted columns: their fetched text).
    std::string_view text(IssuedCol c) const;
    // A converted column's value, moved into its picture (sign and the
    // digits the picture does not hold dropped).
    const Decimal& number(IssuedCol c) const { return numbers_[c]; }
    // Mutable access for the line steps that zero a figure.
    void set_number(IssuedCol c, const Decimal& v) { numbers_[c] = v; }

    // The fetch area and its layout, for the scan that binds it.
    char* field(IssuedCol c);
    std::size_t width(IssuedCol c) const;
    bool is_digits(IssuedCol c) const;
    bool is_converted(IssuedCol c) const;
    // Resets every field (texts blank, digits zero, numbers zero).
    void reset();
    // Converts the numeric columns after a fetch.
    void convert();

private:
    std::vector<char> buffer_;
    std::array<Decimal, kIssuedColumns> numbers_{};
};

// SCAN-ISSUED-INVOICES: every booked issued-invoice line of the period, one
// C100 group per reported invoice. A refused statement ends the run
// (RunFailure 01599).
void scan_issued_invoices(EfdRun& run, BlockEHandover& handover);
// What the registry readers answered for one set of arguments, kept for
// the run: the run reads one snapshot, so the same arguments always get the
// same answer, and a line repeats the reads of the lines before it.
struct IssuedReaderAnswers {
    std::map<std::string, std::pair<Decimal, Decimal>, std::less<>> state_rates;  // CHK00084 "4"
    std::map<std::string, std::string, std::less<>> benefit_codes;                 // CHK00171 "2"
    std::map<std::string, std::string, std::less<>> adjustment_codes;              // CHK00009 "BENF"
};

// PREPARE-ISSUED-C100: the document that starts at the current row, up to
// the first row of the next invoice (block_c_issued.cpp).
void prepare_issued_c100(EfdRun& run, BlockEHandover& handover, DocumentScan& scan, IssuedInvoiceRow& row,
                         IssuedReaderAnswers& answers);
// WRITE-C990 (C001 first when block C stayed empty).
void write_c990(EfdRun& run);

// ---------------------------------------------------------------- document tables

// A document has at most 99 lines, so its combinations always fit.
inline constexpr std::size_t kC190Entries = 99;
inline constexpr std::size_t kAdjustmentEntries = chk::kAdjustmentRows;

// One analytic combination of a document (C190 and C191).
struct C190Entry {
    std::string cst;   // 3
    std::string cfop;  // 4
    Decimal rate;      // ALIQ_ICMS
    Decimal value, icms_base, icms, fcp, st_base, st, fcp_st, fcp_withheld, base_reduction, ipi;
};

// C100 and C101 of a document as the preparer fills them.
struct C100Area {
    std::string ind_oper = "1", ind_emit = "0", participant, model, situation = "00", series;
    std::string number_digits;  // the document number, digits
    std::string access_key;     // 44 or blank
    std::string doc_date, es_date;  // YYYYMMDD; es_date may be zeros
    std::string ind_pgto, ind_frt;
    Decimal vl_doc, vl_desc, vl_abat_nt, vl_merc, vl_frt, vl_seg, vl_out_da, vl_bc_icms, vl_icms, vl_bc_icms_st,
        vl_icms_st, vl_ipi, vl_pis, vl_cofins, vl_pis_st, vl_cofins_st;
    Decimal fcp_uf_dest, icms_uf_dest, icms_uf_rem;  // C101
    std::size_t c100_sequence = 0, c101_sequence = 0;
    bool void_document() const;  // COD_SIT 02 to 05
};

// One document's tables.
struct DocumentTables {
    std::vector<C190Entry> c190;
    std::vector<chk::AdjustmentRow> adjustments;  // kAdjustmentEntries, count in adjustment_count
    std::size_t adjustment_count = 0;
};

// C170's area as the item paragraph fills it.
struct C170Area {
    std::string num_item, item, description, unit, ind_mov, cst_icms, operation_text, cfop, nature, ind_apur,
        cst_ipi, cod_enq, cst_pis, cst_cofins, account;
    Decimal qtd, vl_item, vl_desc, vl_bc_icms, aliq_icms, vl_icms, vl_bc_st, aliq_st, vl_st, vl_bc_ipi,
        aliq_ipi, vl_ipi, vl_bc_pis, aliq_pis, vl_pis, vl_bc_cofins, aliq_cofins, vl_cofins, vl_abat_nt;
};

// The CFOP of an operation-code text: its first four digits, blank padded.
std::string cfop_of(std::string_view operation_text);

// The writers of the document lines (block_c_lines.cpp).
void write_c100_line(EfdRun& run, const C100Area& c100, const DocumentTables& tables);
void write_c170_line(EfdRun& run, const C170Area& c170);
void write_c172_line(EfdRun& run, const Decimal& base, const Decimal& rate, const Decimal& amount);

}  // namespace erp::txb::efd
