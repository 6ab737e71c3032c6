// The frame of the stock-transaction screens (transfer between locations,
// transfer between project codes, reversal of stock transactions, inventory
// adjustment), a layer on frame::AreaScreen.
//
// It does once what the four screens share: the settings record (kept
// fields, then the print choice), the stock-screen bracket CHK00035 "N" at
// the start and "F" at the end, the opening checks of the company and unit
// (closing date, installation, transfer defaults, check switches, default
// documents) in each screen's order, the document lists, the print options,
// the record locks, the save in one transaction and the submission of the
// listing. What sets the screens apart is data (kStockScreens); each
// screen's own fields and steps stay in its own file.
//
// The screen program derives from StockScreen<Self> and gives:
//   keep_settings(kept)   the kept fields from the settings or the defaults
//   pack_settings(record) the kept fields back into the record
//   bracket(code)         CHK00035 with its fields ("N" or "F")
//   unit_defaults()       after CHK00142: its fields from unit124_
//   closing_date_read()   after CHK00096: its fields from unit77_
//   unit_switches()       after CHK00097: its fields from unit99_
//   default_documents()   the CHK00203 checks of its default documents
//   document_lists()      the document lists
//   listing_number()      LISTING-NUMBER of its data block
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "pgms/MTL/stock_bracket_call.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/frame/print_submit.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CBX/CBXP0001.hpp"
#include "routines/CBX/CBXP0014.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00203.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

// The opening checks, in the order a screen runs them.
enum class OpeningCheck : unsigned char {
    none,
    closing_date,       // CHK00096 "1": the unit's closing date; the server date before it gives 00518
    installation,       // CHK00108: the installation texts
    transfer_defaults,  // CHK00142 "1": UNIT-RECORD-124
    check_switches,     // CHK00097 "1": UNIT-RECORD-99
    default_documents,  // CHK00203 "1" for each default document
    default_application,  // CHK00007 "1" on the unit's default application
};

// What each stock screen does differently.
struct StockScreenSpec {
    std::string_view program_id;
    std::string_view documents_event;    // the R event that fills the document lists; empty: none
    OpeningCheck opening[6];
    bool bracket;                        // CHK00035 "N" at start, "F" at end
    std::string_view default_settings;   // kept fields, then the print choice
    std::size_t print_choice_at;         // position of the print choice in the settings, from 0
    bool prints;                         // print options and a listing
    std::string_view listing_file;       // the run-parameter file's name
    std::string_view batch_program;      // the listing's batch program
    std::string_view title;              // the print-options window's heading (Latin-1)
    char release_operation;              // DA019R01 operation of a single lock release
};

using OC = OpeningCheck;
inline constexpr StockScreenSpec kStockScreens[] = {
    {"MTLP0013", "WIN2-MTLP0013",
     {OC::closing_date, OC::installation, OC::transfer_defaults, OC::check_switches, OC::default_documents, OC::none}, true, "INN12", 3,
     true, "ADMLTRIT", "MTLI0013", "Rela\xE7\xE3o de Material Transferido do Estoque", '3'},
    {"MTLP0012", "WIN1-MTLP0012", {OC::closing_date, OC::transfer_defaults, OC::check_switches, OC::default_documents, OC::none, OC::none},
     true, "NN12", 2, true, "ADMLTRCP", "MTLI0012", "Rela\xE7\xE3o de Transferencia entre Codigos de Projetos", '2'},
    {"MTLP0001", "WIN1-MTLP0001", {OC::transfer_defaults, OC::closing_date, OC::installation, OC::check_switches, OC::none, OC::none}, true,
     "SNN12", 3, true, "ADMLDGTR", "MTLI0001", "Rela\xE7\xE3o de Devolu\xE7\xE3o de Transa\xE7oes de Estoque", '2'},
    {"MTLP0004", "",
     {OC::transfer_defaults, OC::closing_date, OC::default_application, OC::check_switches, OC::default_documents, OC::none}, false, "N", 1,
     false, "", "", "", '2'},
};

constexpr const StockScreenSpec& stock_screen(std::string_view id) {
    for (const StockScreenSpec& s : kStockScreens)
        if (s.program_id == id) return s;
    throw "tela de estoque desconhecida";
}

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kClosingDate = routines::CHK00096;
inline constexpr std::string_view kInstallation = routines::CHK00108;
inline constexpr std::string_view kTransferDefaults = routines::CHK00142;
inline constexpr std::string_view kCheckSwitches = routines::CHK00097;
inline constexpr std::string_view kDocumentCheck = routines::CHK00203;
inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemCheck = routines::CHK00003;
using frame::kRecordLock;
inline constexpr std::string_view kExitDocuments = routines::CBXP0001;
inline constexpr std::string_view kEntryDocuments = routines::CBXP0014;

// The tables whose rows the stock screens lock: an item's stock positions
// and a location.
inline constexpr std::string_view kStockTable = "ADMAESTQ";
inline constexpr std::string_view kLocationTable = "GRLALOCA";

// DOC-RECORD: what CHK00203 and the document list fillers return of a
// stock document: description, eight flags, accounting account.
struct DocRecord {
    Text<80> description;
    Text<1> flags[8];  // sign, generic, statistics, special return, norm, three more
    Text<11> account;
};

// CHK00007's answers on an application: description and the fields the
// screens pass on, then thirteen flags (the first: the consumption check
// applies; the second "N": no stock movement allowed).
struct ApplicationRecord : pgms::ApplicationAnswers {
    bool refuses_stock_movement() const { return flags[1].view() == "N"; }
};

// The fields' bytes one after the other: what a check saw.
template <class... T>
std::string joined(const T&... fields) {
    std::string s;
    (s.append(fields.view()), ...);
    return s;
}

template <class Self>
class StockScreen : public frame::AreaScreen<Self> {
protected:
    using Base = frame::AreaScreen<Self>;
    using Base::post;
    using Base::routine;
    using Base::take_lock;
    StockScreen(const frame::FrameSpec& spec, const StockScreenSpec& stock, std::span<char> data)
        : Base(spec, data), stock_(stock), program_id_(stock.program_id) {}

    // ---- the screen's part
    virtual void keep_settings(std::string_view kept) = 0;
    virtual void pack_settings(char* record) = 0;
    virtual void bracket(char code) = 0;
    virtual void unit_defaults() {}
    virtual void closing_date_read() {}
    virtual void unit_switches() {}
    virtual void default_documents() {}
    virtual void default_application() {}
    virtual void document_lists() {}
    virtual Num<10>& listing_number() = 0;
    // The record of the run-parameter file.
    virtual std::string listing_record() { return std::string(this->area_->heading.view()); }

    // ---- start
    void reset_stock() {
        now_.clear();
        unit77_.clear();
        heading80_.clear();
        install20_.clear();
        unit124_.clear();
        unit99_.clear();
        doc_ = DocRecord{};
        print_choice_.clear();
        this->settings_.clear();
        this->settings_code_.clear();
        routine(kDateTime, now_);
    }

    // R "PRINCIPAL": settings, bracket, opening checks, document lists.
    void start() override {
        const bool found = this->read_settings();
        std::string kept(stock_.default_settings);
        if (found) kept = std::string(slice(this->settings_, 0, kept.size()));
        keep_settings(kept);
        if (stock_.prints) print_choice_.set(std::string_view(kept).substr(stock_.print_choice_at, 2));
        if (stock_.bracket && this->ok()) bracket('N');
        opening_checks();
        if (!stock_.documents_event.empty() && this->ok()) document_lists();
    }

    // R "WIN-" + program id: the checks of the company and unit, in the
    // screen's order, each only while RESULT-CODE is "00000".
    void opening_checks() {
        Text<1> one("1");
        for (const OpeningCheck c : stock_.opening) {
            if (!this->ok()) return;
            switch (c) {
            case OC::none:
                break;
            case OC::closing_date:
                routine(kClosingDate, one, unit77_, this->result());
                if (this->ok()) closing_date_read();
                if (this->ok() && before_closing(now_.date.view())) this->set_result(messages::kSystemDateBeforeClosing);
                break;
            case OC::installation: {
                const frame::SessionView s = this->session();
                call(kInstallation, heading80_, install20_, this->result(), s.database_type, s.env, s.conn);
                break;
            }
            case OC::transfer_defaults:
                routine(kTransferDefaults, one, unit124_, this->result());
                if (this->ok()) unit_defaults();
                break;
            case OC::check_switches:
                routine(kCheckSwitches, one, unit99_, this->result());
                if (this->ok()) unit_switches();
                break;
            case OC::default_documents:
                default_documents();
                break;
            case OC::default_application:
                default_application();
                break;
            }
        }
    }

    // A date (YYYYMMDD) lower than the unit's closing date, character by
    // character.
    bool before_closing(std::string_view date) const { return date < unit77_.closing_date.view(); }

    // CHK00203 "1" for a default document: its statistics flag (the third)
    // becomes the document's flag.
    void check_document(Text<5>& code, Text<1>& flag) {
        if (!this->ok()) return;
        Text<1> one("1");
        routine(kDocumentCheck, one, code, doc_.description, doc_.flags[0], doc_.flags[1], doc_.flags[2],
                doc_.flags[3], doc_.flags[4], doc_.flags[5], doc_.flags[6], doc_.flags[7], doc_.account,
                this->result());
        if (this->ok()) flag = doc_.flags[2];
    }

    // A document list filler (CBXP0001 exit, CBXP0014 entry) with the
    // operation, the chosen code and its flag (the statistics flag).
    void fill_document_list(std::string_view filler, Text<1>& operation, Text<5>& code, Text<1>& flag,
                            Num<2>& count, Text<540>& list) {
        routine(filler, operation, code, doc_.description, doc_.flags[0], doc_.flags[1], flag, doc_.flags[3],
                doc_.flags[4], doc_.account, count, list, this->result());
    }

    // Whether a document list the screen holds (COUNT rows of the code and a
    // line feed, as the filler handed it) lists the code: the documents of
    // the side a stock screen may post with.
    static bool lists_document(const Text<540>& list, const Num<2>& count, const Text<5>& code) {
        const long long n = std::min<long long>(count.value().to_int64(), 540 / kListedDocumentWidth);
        for (long long i = 0; i < n; ++i)
            if (listed_document(list, static_cast<std::size_t>(i)) == code.view()) return true;
        return false;
    }
    // The code of a document list's row i (from 0).
    static constexpr std::size_t kListedDocumentWidth = 6;
    static std::string_view listed_document(const Text<540>& list, std::size_t i) {
        return list.view().substr(i * kListedDocumentWidth, 5);
    }
    // A document the side's list does not hold is refused as not in the
    // register of stock documents ("Código ou Tabela de Documentos de
    // Estoque Inexistente"): the list filler keeps the flags of the document
    // it last knew for a code it does not hold, so such a code would post
    // with another document's sign.
    void check_listed_document(const Text<5>& code, const Num<2>& count, const Text<540>& list) {
        if (this->ok() && !lists_document(list, count, code)) this->set_result(messages::kStockDocumentNotFound);
    }
    // The same check again at the save, named after the field ("DOC. SAÍDA
    // ZZZZZ: Código ou Tabela de Documentos de Estoque Inexistente"); false
    // when it refused.
    bool document_still_listed(std::string_view label, const Text<5>& code, const Num<2>& count,
                               const Text<540>& list) {
        if (lists_document(list, count, code)) return true;
        this->set_result(messages::kStockDocumentNotFound);
        this->name_in_message(label, code.view());
        return false;
    }

    // CHK00007 "1" on an application into application_.
    void read_application(Text<15>& code) {
        Text<1> one("1");
        pgms::call_application(application_.call(one, code, this->result(), this->routine_tail()));
    }

    // ---- end
    void end_step() override {
        if (stock_.bracket) {
            Num<5> kept = this->result();
            bracket('F');
            this->result() = kept;
        }
        frame::ScreenProgram::end_step();
    }
    void save_settings() override {
        pack_settings(this->settings_.data());
        if (stock_.prints)
            std::copy_n(print_choice_.data(), 2, this->settings_.data() + stock_.print_choice_at);
        this->write_settings();
    }

    // ---- print options (letter "I")
    void on_other(char letter) override {
        if (letter != 'I' || !stock_.prints) return frame::ScreenProgram::on_other(letter);
        this->open_program(
            frame::kPrintOptionsWindow, *this->area_, window_area_, false,
            [&] { frame::print_choice_given(window_area_, print_choice_, stock_.program_id, stock_.title); },
            [&] { frame::print_choice_taken(window_area_, print_choice_); });
    }

    // ---- listing ("IMPRIMIR"): the run-parameter file and the batch run,
    // then LISTING-NUMBER zero. A file that could not be written is
    // reported and nothing is submitted.
    void submit_listing() {
        const frame::SessionView s = this->session();
        Text<100> path;
        frame::new_parameter_path(s, path);
        const files::FileStatus status = frame::write_parameter_record(path, listing_record());
        if (this->file_failed(stock_.listing_file, status)) return;
        frame::submit_batch(s, 'I', std::span<const char, 2>(print_choice_.data(), 2), stock_.batch_program, path,
                            this->result(), stock_.program_id);
        cancel(frame::kBatchSubmit);
        this->continue_screen();
        listing_number().clear();
    }

    // ---- record locks (take_lock: the screen frame's)
    // DA019R01 with an operation, a table and a key (all blank: every lock
    // of this user and program).
    void release(char operation, std::string_view table, std::string_view key) {
        const frame::SessionView s = this->session();
        Text<1> op(std::string_view(&operation, 1));
        Text<8> name(table);
        Text<80> k(key);
        call(frame::kLockRelease, op, s.user, program_id_, name, k, s.database_type, s.env, s.conn);
    }

    const StockScreenSpec& stock_;
    Text<8> program_id_;
    ServerStamp now_;
    CostRecord unit77_;            // CHK00096
    Text<80> heading80_;           // CHK00108
    InstallationText install20_;   // CHK00108
    PurchasingDefaults unit124_;   // CHK00142
    StockSettings unit99_;         // CHK00097
    DocRecord doc_;
    ApplicationRecord application_;  // CHK00007
    CommonArea window_area_;  // WINDOW-AREA
    Text<2> print_choice_;    // PRINT-OPTIONS
};

}  // namespace erp::mtl
