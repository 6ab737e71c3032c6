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

#include <set>
#include <functional>
#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/common/date_text.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/CHK/document_details.hpp"
#include "pgms/TXB/efd/bound_row.hpp"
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

// The 119 columns of the issued-invoice scan, in SELECT order.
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
    UN_COD_FISCAL, TI_PERC_REDUTOR,
    kIssuedColumns
};
static_assert(kIssuedColumns == 119);

// The scan's statement for a company, unit and the run's period piece
// (empty: no date condition).
std::string issued_invoice_statement(std::string_view company, std::string_view unit, std::string_view period);

// The current row of the scan: texts at their width (blank for NULL),
// digit columns zero-padded (zeros for NULL), and the converted numbers.
class IssuedInvoiceRow : public BoundRow {
public:
    IssuedInvoiceRow();
    std::string_view text(IssuedCol c) const { return BoundRow::text(c); }
    const Decimal& number(IssuedCol c) const { return BoundRow::number(c); }
    // Mutable access for the line steps that zero a figure.
    void set_number(IssuedCol c, const Decimal& v) { BoundRow::set_number(c, v); }
};

// SCAN-ISSUED-INVOICES: every booked issued-invoice line of the period, one
// C100 group per reported invoice. A refused statement ends the run
// (RunFailure 01599).
void scan_issued_invoices(EfdRun& run, BlockEHandover& handover);

// The documents of a scan that a missing register row would leave out of
// the file or declare in part: `sql` is the scan's search with its
// registers taken by outer joins (pgms/common/left_out), `keep` whether a
// row's document is one the scan would declare at all. Each is named on
// the run's report ("<kind> <number> NAO INCLUIDA NO ARQUIVO: <why>") and
// its number (without blanks and leading zeros) returned, so the scan
// skips it whole. The search failing ends the run (01599, `where`).
std::set<std::string> documents_left_out(EfdRun& run, const db::SqlBuilder& sql, std::span<const std::size_t> widths,
                                         std::span<const pgms::JoinedRegister> registers,
                                         const std::function<bool(std::span<const std::string_view>)>& keep,
                                         std::string_view kind, std::string_view where);
// A document number without blanks and leading zeros.
std::string document_key(std::string_view number);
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

// ---------------------------------------------------------------- receiving notes

// The 107 columns of the receiving-note scan, in SELECT order. The
// freight-bill scan of block D binds its own columns into the same row.
enum ReceiptCol : std::size_t {
    RC_NUM_NRM, RC_DATA_CHE, RC_TIPO, RC_FORNECEDOR, RC_TIPO_NF, RC_SERIE_NF, RC_NUM_NF, RC_DATA_EMISSAO,
    RC_CHAVE_NFE, RC_VALOR_PISRF, RC_VALOR_COFRF, RC_HEADER_OTHER_EXPENSES, RC_VALOR_FRETE, RC_VALOR_SEGURO,
    RC_VALOR_NF, RC_TN_SINTEGRA, RC_TN_FINALIDADE, RC_TN_EMISSOR, RC_SE_SERIE_SINTEGRA, RC_CE_IND_COND_ENTREGA,
    RC_CE_MODA_COND_ENTREGA, RC_EM_RAZAO_SOCIAL, RC_PA_COD_PAIS_IBGE, RC_EM_CGC_CPF, RC_EM_CGC, RC_EM_CPF,
    RC_EM_INSC_EST, RC_MU_COD_MUNIC_IBGE, RC_EM_RUA_AV, RC_EM_NRO, RC_EM_COMPL, RC_EM_BAIRRO_DIST, RC_EM_ESTADO,
    RC_LINHA_NRM, RC_MI_TIPO, RC_MI_TIPO_OC, RC_MI_OC, RC_MI_LINHA_OC, RC_MI_PARCELA, RC_COD_ITEM, RC_QTD_RECEBIDA,
    RC_QTD_BRUTA, RC_VLR_MATERIAL, RC_VALOR_DIFER, RC_BASE_PIS, RC_BASE_COFINS, RC_BASE_ISS, RC_BASE_IPI, RC_BASE_ICM,
    RC_BASE_DIF, RC_BASE_SUBT, RC_CRED_PIS, RC_CRED_COFINS, RC_CRED_IPI, RC_CRED_ICM, RC_VALOR_PIS, RC_VALOR_COFINS,
    RC_VALOR_ISS, RC_VALOR_ICM, RC_VALOR_IPI, RC_LINE_VALOR_NF, RC_VALOR_SUBT, RC_LINE_OTHER_EXPENSES,
    RC_LINE_VALOR_FRETE, RC_LINE_VALOR_SEGURO, RC_PERC_PIS, RC_PERC_COFINS, RC_PERC_ISS, RC_PERC_IPI, RC_PERC_ICM,
    RC_PERC_DIF, RC_PERC_FCP, RC_PERC_SUBT, RC_COD_FISCAL, RC_COD_ORIG, RC_COD_TRIB, RC_FI_DESC_RED,
    RC_FI_NAT_OPER_RED, RC_FI_GRUPO_RED, RC_FI_COFI_LANC, RC_FI_COD_AJ_DIF, RC_FI_ESTOQUE, RC_FI_DEVOLUCAO,
    RC_FI_DIFERENCIAL, RC_FI_INTEGRA_ICMS, RC_FI_RECU_IPI, RC_FI_CREDITO_IPI, RC_FI_RECU_ICMS, RC_IT_DESCRICAO,
    RC_IT_UNID_MEDIDA, RC_DC_TIPO_ITEM, RC_DC_CONTA_ESTQ, RC_DC_CONTA_DESP, RC_NBMSH, RC_CF_COM_FCP, RC_CF_CEST,
    RC_CF_EX_IPI, RC_CF_COD_GEN, RC_CF_COD_LST, RC_CST_PIS, RC_CST_COFINS, RC_CST_IPI, RC_CF_IND_APUR, RC_CSOSN,
    RC_UN_DESCRICAO, RC_UN_COD_FISCAL, RC_DE_FLAG_MADI,
    kReceiptColumns,
    // The freight-bill number, which only the freight-bill scan binds.
    RC_CONHECIMENTO = kReceiptColumns,
    kReceiptRowFields
};
static_assert(kReceiptColumns == 107);

// The current row of the receiving-note scan (as IssuedInvoiceRow).
class ReceiptRow : public BoundRow {
public:
    ReceiptRow();
    std::string_view text(ReceiptCol c) const { return BoundRow::text(c); }
    const Decimal& number(ReceiptCol c) const { return BoundRow::number(c); }
    void set_number(ReceiptCol c, const Decimal& v) { BoundRow::set_number(c, v); }
};

// A scan into a receiving-note row: the receiving-note statement, or the
// freight-bill statement with its column-to-field map (bound_row.hpp).
class ReceiptScan : public DocumentScan {
public:
    ReceiptScan(EfdRun& run, const db::SqlBuilder& sql, std::span<const std::size_t> fields)
        : scan_(run, sql, row_, fields) {}
    bool ended() const override { return scan_.ended(); }
    void next() override { scan_.next(); }
    ReceiptRow& row() { return row_; }
    bool failed() const { return scan_.failed(); }
    bool refused() const { return scan_.refused(); }
    void close() { scan_.close(); }

private:
    ReceiptRow row_;
    BoundScan scan_;
};

// The ICMS a receiving-note row credits: an operation code with an
// adjustment code credits none (its base, rate, credit and amount become
// zero); a row without credit keeps no base and rate. True when the row
// credits ICMS.
bool credited_icms(ReceiptRow& row);

// The receiving-note statement for a company, unit and the run's period
// piece (empty: no date condition).
std::string receiving_note_statement(std::string_view company, std::string_view unit, std::string_view period);

// SCAN-RECEIVING-NOTES: every line of the receiving notes booked for the
// fiscal books in the period, each note handed by its model to its writer
// (goods models: a C100 group; energy, water and gas: C500; with the D
// choice "1", transport models: D100 and communication: D500; other models
// skipped row by row). A refused statement or a broken fetch ends the run
// (RunFailure 01599).
void scan_receiving_notes(EfdRun& run, BlockEHandover& handover);

// PREPARE-RECEIPT-C500: the energy, water or gas note (models 06, 28, 29,
// 66) that starts at the current row, up to the first row of the next
// note: C500 and its C590 lines under the parent "C500" (block_c500.cpp).
void prepare_receipt_c500(EfdRun& run, DocumentScan& scan, ReceiptRow& row);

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
    bool entry() const { return ind_oper == "0"; }          // IND_OPER 0: an entry
    bool own_issue() const { return ind_emit == "0"; }      // IND_EMIT 0: issued by the company
    bool third_party_issue() const { return ind_emit == "1"; }
    bool nfe() const { return model == "55"; }              // NF-e
    bool nfce() const { return model == "65"; }            // NFC-e
    bool model_01() const { return model == "01"; }        // the paper invoice
    bool denied() const { return situation == "05"; }       // COD_SIT 05: use denied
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
// The digits of a stored document number, read from the right (at most 10,
// zero-padded on the left).
std::string number_digits(std::string_view stored);
// A stored YYYYMMDD date as the file writes it, DDMMYYYY; empty for zeros.
std::string efd_date(std::string_view ymd);

// The fields an analytic line of C190, C590 and D590 starts with: CST,
// CFOP, rate, value, ICMS base and amount, ST base and amount, base
// reduction (block_c_lines.cpp).
void add_analytic_fields(pgms::RecordLine& line, const C190Entry& e);
// The analytic line of a utility document (C590, D590): CST, CFOP, rate,
// value, ICMS base and amount, ST base and amount, base reduction, and an
// empty COD_OBS (block_c500.cpp).
pgms::RecordLine utility_analytic_line(std::string_view code, const C190Entry& e);

// The writers of the document lines (block_c_lines.cpp).
void write_c100_line(EfdRun& run, const C100Area& c100, const DocumentTables& tables);
void write_c170_line(EfdRun& run, const C170Area& c170);
void write_c172_line(EfdRun& run, const Decimal& base, const Decimal& rate, const Decimal& amount);

// ---------------------------------------------------------------- shared steps

// Amounts worked out by the line steps keep two decimals, rounded half
// away from zero; a difference below zero counts as zero.
inline Decimal money(const Decimal& v) { return v.rounded(2); }
inline Decimal percent_of(const Decimal& base, const Decimal& rate) { return money(divide(base * rate, 100, 8)); }
inline Decimal not_below_zero(const Decimal& v) { return v.is_negative() ? Decimal() : v; }

// The document's partner in 0150 from the eleven partner columns of a scan
// row (name, country, person type, CNPJ, CPF, state registration,
// municipality, street, number, complement, district, in this order from
// `name_column`).
void register_row_participant(EfdRun& run, const BoundRow& row, std::size_t name_column, std::string_view type,
                              std::string_view code);

// The shares of the interstate rate difference of a line: the fund's part
// of the difference base, and the rest split between the destination and
// the origin by the document's year (40, 60, 80 per cent to the
// destination for 2016, 2017, 2018; all of it later).
struct DifalShares {
    Decimal fund, destination, origin;
};
DifalShares difal_shares(const Decimal& base, const Decimal& fund_rate, const Decimal& difference,
                         std::string_view year2);
// A document dated (YYYYMMDD) from 2016, when the interstate rate difference
// began to be shared.
inline bool difal_shared(std::string_view ymd) { return pgms::ymd_short_year(ymd) >= "16"; }

// The models block C reports as C100 groups: the paper invoice (01, 1B), the
// rural producer's (04), the NF-e (55) and the NFC-e (65).
inline bool c100_model(std::string_view m) { return m == "01" || m == "1B" || m == "04" || m == "55" || m == "65"; }

// CHK00084 "4": the internal ICMS rate and the FCP rate of a pair of states
// for an origin, kept for the run.
struct StateRates {
    Decimal internal, fcp;
};
using StateRateAnswers = std::map<std::string, std::pair<Decimal, Decimal>, std::less<>>;
StateRates read_state_rates(EfdRun& run, StateRateAnswers& answers, std::string_view first_state,
                            std::string_view second_state, std::string_view origin);

// CHK00170: the document's adjustment entries into its tables. A sum that
// did not fit ends the run (01599, `what` names the document).
struct AdjustmentKey {
    char function;
    std::string_view type, partner, note_type, series, document, fiscal_code, note_number;
};
void read_adjustments(EfdRun& run, const AdjustmentKey& key, DocumentTables& tables, const std::string& what);

// The analytic entry of a situation, CFOP and rate, taken when new; a full
// table ends the run (00597, `what` names the document).
C190Entry& c190_entry(DocumentTables& tables, const std::string& cst, const std::string& cfop, const Decimal& rate,
                      const std::string& what);

// ---------------------------------------------------------------- child records (block_c_children.cpp)

// The observation lines (99 of 55) as one text: every line but the last
// keeps one blank behind its text, a full line none.
std::string observation_text(std::string_view lines, std::size_t count);
// WRITE-C110 with its 0450 (the code's first use files it).
void write_c110(EfdRun& run, std::string_view code, std::string_view text);
// The document's own complementary information under its text's code (EfdRun::info_code).
void write_information_c110(EfdRun& run, std::string_view text);
// C110 "NFREF " and one C113 per entry of CHK00183's table (at most 30),
// each referenced participant in 0150.
void write_references(EfdRun& run, std::string_view table, std::size_t count);
// WRITE-ISSUED-BILLING: CHK00162's instalments of an issued invoice as C140
// and C141 (issue date YYYYMMDD for an instalment without due date).
void write_issued_billing(EfdRun& run, std::string_view type, std::string_view number, std::string_view issue_ymd);
// PREPARE-RECEIVED-C140 and -C141 from CHK00065's table of 79-character
// entries (due date day, month, year at 1-8, value at 19-30).
void write_received_billing(EfdRun& run, const Decimal& title, std::string_view table, std::size_t count,
                            const Decimal& total);
// WRITE-ISSUED-TRANSPORT: CHK00161's volumes of an issued invoice as C160,
// the carrier in 0150.
void write_issued_transport(EfdRun& run, std::string_view carrier_type, std::string_view carrier,
                            std::string_view type, std::string_view number);

}  // namespace erp::txb::efd
