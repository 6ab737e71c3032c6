// The run context of the SPED EFD ICMS/IPI file (TXBI0001) that every block
// writer of pgms/TXB/efd works on: the parameters, the session, the line
// store with its counters, the block openers and closers, and the company
// data block 0 reads once.
//
// Lines are not written in file order. Each finished line is filed under a
// 65-character sort key (block letter, parent record code, key area of 50,
// sequence of 10 digits) in the line store (line_store.hpp: trimmed lines,
// block 0 in memory, the rest in a sorted buffer of bounded size that goes
// to a work file beside the text file in sorted runs), so a month of any
// size runs in a few tens of megabytes; the file is written from the store
// in key order at the end. A line is counted for its record and block when
// it is stored; a key stored twice ends the run (00863), so the counts of
// the closers and of block 9 always match the file.
//
// A later block is one more file of pgms/TXB/efd: a function taking the
// EfdRun, called from TXBI0001's main line between its block's open() and
// close().
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/TXB/efd/block_e_tables.hpp"
#include "pgms/TXB/efd/line_store.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/text_layout.hpp"
#include "routines/STDR/STDR0025.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb::efd {

// The line style of the fiscal file: "|REG|field|...|", at most 10,000
// characters, numbers through STDR0025.
inline constexpr pgms::LineStyle kEfdStyle{10000, pgms::Framing::framed, routines::STDR0025};

// A failure that ends the run: the message number and the row at fault
// (for the failure page).
struct RunFailure {
    int message;
    std::string row;
};

// The four period pieces of the queries, as text (empty when the period
// flag is not "1"), each within its field's width with its ending NUL.
struct PeriodPieces {
    std::string issued_invoice, receiving_note, freight_bill, assessment;
};
PeriodPieces period_pieces(std::string_view flag, std::string_view first_ddmmyyyy, std::string_view last_ddmmyyyy);

// The blocks of the file in their order, with their sort letters.
enum class Block : unsigned char { b0, B, C, D, E, G, H, K, b1, b9 };
inline constexpr std::size_t kBlockCount = 10;
char sort_letter(Block b);
// The block's letter in record codes ("0", "B" ... "1", "9").
char code_letter(Block b);

// The company data of record 0000 that later records use.
struct CompanyData {
    std::string participant_type, participant_code;  // 1 and 5
    std::string name, cnpj, cpf, person_type, state_registration, state, country;
    std::string country_code;       // 5 digits (CHK00111)
    std::string municipality_code;  // 7 digits, empty when unknown
    std::string short_name, municipal_registration, street, number, complement, district, postal_code, city;
    std::string phone, fax;
    std::string suframa, taxpayer;  // CHK00053 "5"
};

class EfdRun {
public:
    EfdRun(pgms::BatchRun& batch, const EfdParameterRecord& params);

    pgms::BatchRun& batch() { return *batch_; }
    const EfdParameterRecord& params() const { return params_; }
    db::DbContext context() const { return batch_->context(); }
    std::string_view version() const { return params_.layout_version.view(); }
    // The version is this one or later (three characters compared).
    bool version_from(std::string_view v) const { return version() >= v; }
    const PeriodPieces& period() const { return period_; }
    CompanyData& company() { return company_; }
    // The block-E tables the document lines feed (the run's hand-over).
    BlockETables& block_e() { return block_e_; }

    // ---- lines
    // A line of record `code` of its block (the code's letter) with the
    // style's framing; fields are added by the writer.
    static pgms::RecordLine line(std::string_view code) { return pgms::RecordLine(kEfdStyle, code); }
    // Files a line under its key and counts it for its record, its block
    // and the file. Throws RunFailure (00863) when the key is stored already.
    void file(Block block, std::string_view code, const pgms::RecordLine& line, std::string_view parent = {},
              std::string_view key_area = {}, std::size_t sequence = 0);
    // The same for a finished line that was not built here (the asset-credit
    // ledger's), filed as it stands.
    void file_text(Block block, std::string_view code, std::string text, std::string_view parent = {},
                   std::string_view key_area = {}, std::size_t sequence = 0);
    // True when a line stands under this key (the register-once check of
    // block 0, whose lines stay in memory).
    bool has(Block block, std::string_view parent, std::string_view key_area, std::size_t sequence = 0) const;
    // The next value of a block's line sequence (1 first).
    std::size_t next_sequence(Block block) { return ++sequences_[static_cast<std::size_t>(block)]; }
    // The information code of a document's complementary information
    // text, as its 0450 states it (the first 255 characters, cleaned): one
    // code per text for the whole run, the next number (1 first) for a
    // text not met before, so one text never gets two 0450.
    std::string info_code(std::string_view written_text);

    std::size_t record_count(std::string_view code) const;
    std::size_t block_count(Block b) const { return block_lines_[static_cast<std::size_t>(b)]; }
    std::size_t total() const { return store_.size(); }

    // ---- block openers and closers
    // Arms the block's opener: "1" until a writer files its first head line.
    void open(Block b);
    // The first head line of a block files its opener with "0".
    void has_data(Block b);
    // A document of block C or D begins. The period's documents are read
    // whatever blocks are chosen, since block E assesses them all; a
    // document of a block not chosen feeds the block-E tables only: its own
    // lines and the block-0 lines it registers are not filed, until the
    // next document begins or documents_done() is called.
    void begin_document(Block b);
    void documents_done() { muted_ = false; }
    // The block is chosen in the parameters (blocks C and D; any other
    // block is written as the main line says).
    bool chosen(Block b) const;
    // The opener with "1" when the block stayed empty, then x990 counting
    // the block's lines, itself included.
    void close(Block b);

    // ---- fields
    // A text field: controls and "|" blank, then no blank at either edge.
    static std::string text(std::string_view s);
    // STDR0025's text of a value with a mask, cut at `keep`.
    static std::string number(char mask, const Decimal& value, std::size_t keep = 20);
    // The same, empty when zero.
    static std::string number_or_empty(char mask, const Decimal& value, std::size_t keep = 20);
    // The digits of a text, at most `keep` of them.
    static std::string digits(std::string_view s, std::size_t keep);

    // Hands the file's lines to `out` in key order; false from `out` stops
    // (and the answer is false). Throws RunFailure: 00863 for a key stored
    // twice that only the merge meets, 01472 when the work file fails
    // (work_file_failure).
    bool write_lines(const std::function<bool(std::string_view)>& out);

    // Progress of the run, per block.
    void progress(std::string_view what);
    // At a lost connection the run ends at the document at hand (every
    // read after it would fail): throws RunFailure 01599 naming it
    // (`document`, Latin-1: "NF S 0000000123").
    void stop_at_lost_connection(std::string_view document);

    // ---- what the run leaves out
    // A document the file does not declare because a register row it
    // needs is missing: the line that names it (Latin-1), for the run's
    // report. The run then ends with the warning of what was left out.
    void leave_out(std::string line) { left_out_.push_back(std::move(line)); }
    const std::vector<std::string>& left_out() const { return left_out_; }

private:
    // The failure of the work file (01472): the operation that failed
    // ("GRAVACAO", "LEITURA") and the file on the failure page, and what
    // the files layer said of it (the system's error: a full disk, a
    // permission refused) noted as the run's file failure, which the page
    // prints as the cause.
    RunFailure work_file_failure(std::string_view operation);

    pgms::BatchRun* batch_;
    EfdParameterRecord params_;
    PeriodPieces period_;
    CompanyData company_;
    BlockETables block_e_;
    LineStore store_;
    std::map<std::string, std::size_t, std::less<>> record_counts_;
    std::array<std::size_t, kBlockCount> block_lines_{};
    std::array<std::size_t, kBlockCount> sequences_{};
    std::array<bool, kBlockCount> opener_pending_{};  // "1": no data yet
    std::size_t steps_ = 0;
    std::size_t info_codes_ = 0;
    std::map<std::string, std::string, std::less<>> info_code_of_text_;
    std::vector<std::string> left_out_;
    bool muted_ = false;  // the document at hand belongs to a block not chosen
};

// The session tail the outside routines take (RESULT-CODE, database type,
// handles; company and unit for the full tail), from the batch list. A
// writer sets the result back to "00000" after every call: a lookup that
// finds nothing never stops the run.
struct RoutineTail {
    Text<5> result{"00000"};
    Text<2> company;
    Text<8> unit;
    Text<15> database_type;
    Bin4 env, conn;
    explicit RoutineTail(EfdRun& run);
    void reset() { result.set("00000"); }
    bool ok() const { return succeeded(result); }
};

// The partner's fiscal register through CHK00053 "5" (any partner type):
// SUFRAMA (15) and the ICMS taxpayer flag ("N": not registered for ICMS).
struct FiscalRegister {
    std::string suframa, taxpayer;
};
FiscalRegister fiscal_register(RoutineTail& tail, std::string_view type, std::string_view code);

// The sort key: letter, parent code (4), key area (50), sequence (10 digits).
std::string sort_key(Block block, std::string_view parent, std::string_view key_area, std::size_t sequence);

// The blocks written so far (pgms/TXB/efd, one file per group of records).
void write_block0_head(EfdRun& run);   // 0000, 0001, 0002, 0005, 0015 (block0_head.cpp)
void write_0100(EfdRun& run);          // 0100 (block0_head.cpp)
void write_0990(EfdRun& run);          // 0990 (block0_head.cpp)
void write_block_b(EfdRun& run);       // B001, B990 (blocks_b_1_9.cpp)
void write_block_1(EfdRun& run);       // 1001, 1010, 1990 (blocks_b_1_9.cpp)
void write_block_9(EfdRun& run);       // 9001, 9900, 9990, 9999 (blocks_b_1_9.cpp)
// The asset-credit ledger's finished lines (asset_credit.cpp): block 0's
// 0300, 0305, 0500 and 0600, and block G between its G001 and G990.
void copy_asset_credit_0_rows(EfdRun& run);
void write_block_g(EfdRun& run);

}  // namespace erp::txb::efd
