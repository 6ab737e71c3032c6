// SLSI0001, the NF-e 4.00 XML generator: a batch run over the invoices its
// run-parameter record VNDLCNFE lists (at most 100). Each invoice is selected
// with its lines, given its 44-digit access key (and a control number when
// it has none) and written whole to one UTF-8 file named after the key, or
// refused: an invoice that cannot be written whole leaves no file, no
// record and a line in the log report VNDRCNFE, and the run then ends with
// 01444. The files written are recorded against their invoices at the end,
// in one transaction (header, attachment row, the two document series).
//
// NfeXmlGenerator is the per-invoice part, fed by a row source, so that a
// benchmark or a test can write invoices from rows held in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pgms/CHK/document_details.hpp"
#include "pgms/SLS/nfe_item_groups.hpp"
#include "pgms/SLS/nfe_items.hpp"
#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/SLS/nfe_parties.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/nfe_totals.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/date_text.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/xml_writer.hpp"

namespace erp::sls {

// The folder part of the file paths: XML-FOLDER without its trailing blanks
// and one trailing backslash (or slash). Empty when the folder is blank.
std::string nfe_folder_text(std::string_view xml_folder);

// The name an invoice's file is written under until the run records it
// (`path` in the program's form): no other run's, as it carries this
// process's number.
std::string nfe_temporary_file(const std::string& path);

// The longest path an attachment row keeps.
inline constexpr std::size_t kMaxStoredPath = 100;

// Whether `code` (eight digits) may be the numeric code (cNF) of the access
// key of the invoice numbered `nnf`: the authority rejects a code equal to
// the invoice's number and the sequences it lists (eight equal digits, eight
// digits rising or falling one by one) with its rejection 897.
bool valid_numeric_code(std::string_view code, const Decimal& nnf);

// Where the access keys' numeric codes come from: a random number below
// 100,000,000 of the operating system's generator when empty. A test puts a
// fixed sequence in its place, so that the files it compares stay the same.
std::function<std::uint32_t()>& nfe_code_source();

class NfeXmlGenerator {
public:
    // Starts a run: the parameters (cleaned by the translation table), the
    // folder text, the server's date and time (year first, 14 digits used)
    // and the last numbers of the series "NFI" and "NFE".
    void begin_run(const NfeRunParameters& params, std::string folder, std::string_view stamp,
                   const NfeSession& session, const Decimal& nfi_number, const Decimal& nfe_number);

    // Writes one invoice from its rows (the first not yet fetched). On
    // success the file is complete and closed, `file` and `path` (the
    // program's form, backslash before the name) describe it and the answer
    // is empty; otherwise the file is removed, the series numbers are as
    // before and the answer says why (a line of the log report).
    // `stored_key`: the access key a run recorded for the invoice before
    // (blank when none); its numeric code is kept, so that the invoice
    // written again has the same key. Without one the code is drawn.
    // `stored_time`: the time of day (HHMMSS) a run stated the invoice
    // issued at (blank when none), stated again; else the run's.
    std::optional<std::string> write_invoice(InvoiceRowSource& rows, WrittenFile& file, std::string& path,
                                             std::string_view stored_key = {}, std::string_view stored_time = {});
    // Gives a file this run wrote (`path` as write_invoice gave it) its own
    // name, replacing the invoice's earlier file of that name: in the
    // folder opened for the run, by the two names there, else by paths.
    // 0 or the byte-stream code of the failure.
    int give_name(const std::string& path) const;

    // How the run draws a control number of a series ("NFI" or "NFE"):
    // false when none was handed out. Without it the numbers follow on from
    // those begin_run was given.
    void draw_numbers_with(std::function<bool(std::string_view series, Num<10>& number)> draw) {
        draw_ = std::move(draw);
    }

    const Num<10>& nfi_number() const { return nfi_; }
    const Num<10>& nfe_number() const { return nfe_; }
    // The last invoice's item model (tests).
    const ItemModel& items() const { return items_; }

    // The tax, total, transport, billing, payment, information and export
    // steps; each left empty writes nothing.
    NfeSteps& steps() { return steps_; }

    // What the steps read: the current invoice's values.
    ItemModel& item_model() { return items_; }
    const NfeItemWork& item_work() const { return item_work_; }
    const NfeRunParameters& parameters() const { return params_; }
    const NfeSession& session() const { return session_; }
    const InvoiceRow& first_row() const { return first_row_; }
    const NfeIde& ide() const { return ide_; }
    const Text<1>& invoice_type() const { return type_; }
    const Num<10>& invoice_number() const { return number_; }
    // The invoice's totals, summed from its items' groups once they are
    // written (nfe_totals.hpp).
    const NfeTotals& totals() const { return totals_; }
    // The invoice's reduction factor (zero: none) and the issue date
    // (YYYYMMDD, the run's when zero).
    const Decimal& reduction_factor() const { return factor_; }
    // The time of day (HHMMSS) the last invoice written states it issued at.
    std::string_view issue_time() const { return pgms::stamp_time(invoice_stamp_); }
    std::string_view issue_ymd() const { return issue_ymd_.view(); }
    // A step refuses the invoice: once the steps are done the file is
    // removed and `why` is the answer of write_invoice.
    void refuse_invoice(std::string why) { if (!step_refusal_) step_refusal_ = std::move(why); }
    // The party groups' records of the last invoice (tests).
    const EmitWork& emit_work() const { return emit_; }
    const DestWork& dest_work() const { return dest_; }

private:
    bool fetch();
    void copy_header();
    bool take_control_number();
    void take_numeric_code(std::string_view stored_key);
    bool build_key();
    void prepare_ide();
    void write_head();
    void write_ide();
    void write_nfref(const chk::ReferencedDocumentEntry& ref);
    void prepare_parties();
    void prepare_registrations(const NfeTaxTotals& taxes);
    void write_party_groups();
    // The item's det element (SLSI0001_items.cpp).
    void write_item_group(std::size_t item);
    void read_item_master_data(const ItemEntry& e);
    void build_item_text_lines(const ItemEntry& e);
    // An interstate sale to a final consumer who pays no ICMS: its items
    // state the destination state's share.
    bool destination_state_shares() const {
        return ide_.interstate() && ide_.ind_final == "1" && dest_.ind_ie.value == "9" && ide_.tp_nf == "1";
    }
    void write_prod(ItemEntry& e);
    void write_import_declaration(const ItemEntry& e, const chk::ImportDeclarationEntry& di);
    void write_order_reference(const ItemEntry& e);
    void write_item_taxes(std::size_t item);
    void perform(NfeStep step, std::size_t item, std::string* icms_line = nullptr);
    void write_closing_groups();

    NfeRunParameters params_{};
    std::string folder_;
    std::string stamp_;
    std::string invoice_stamp_;  // the run's date, the invoice's time of issue
    NfeSession session_;
    Num<10> nfi_, nfe_;
    std::function<bool(std::string_view, Num<10>&)> draw_;

    InvoiceRowSource* rows_ = nullptr;
    InvoiceRow row_;
    Decimal factor_;
    // The first product or service line of the invoice whose quantity times
    // unit price is not its value as stored (before the reduction), named.
    std::string stored_value_fault_;
    ItemModel items_;
    files::XmlWriter xml_;
    // The run's folder, opened once: each invoice's file is made in it by
    // name. Not open (a folder that cannot be opened so), each file is made
    // by its whole path, which reports the failure.
    files::Folder out_folder_;
    std::string temporary_suffix_;

    // The invoice's values taken from its first row.
    Text<1> type_;
    Num<10> number_;
    Num<8> issue_ymd_;
    Num<10> control_;
    Num<8> code_;  // the access key's numeric code (cNF)
    Text<15> st_registration_;
    Text<44> key_;
    InvoiceRow first_row_;
    PartyCopy party_;
    EmitWork emit_;
    // The issuer's texts, the same for every invoice of the run: made once.
    EmitWork emitter_texts_;
    DestWork dest_;
    AddressWork retirada_, entrega_;
    bool retirada_flag_ = false, entrega_flag_ = false;
    NfeSteps steps_;
    std::optional<std::string> step_refusal_;
    NfeItemWork item_work_;
    NfeTotals totals_;
    NfeIde ide_;
    NfeReferencedDocuments refs_;
    RunKeys run_keys_;
};

}  // namespace erp::sls
