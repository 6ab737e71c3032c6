// SLSP0006: the import-declaration screen. For one line of an import
// invoice the user keeps the line's four import-tax values (WIN-SLSP0006),
// its import declarations (WIN1-SLSP0006) and their additions
// (WIN2-SLSP0006), one of each at a time; the NF-e generator later writes
// them into the XML.
//
// Started from the menu the screen opens empty on the user's last invoice
// type ("E" the first time). An opener that wants one line passes
// START-MODE "1" with the invoice type, number and line in START-KEY-AREA
// positions 1, 2-11 and 12-13: the invoice and its line are checked and
// read before the screen shows, and a refusal ends the program with its
// message in a box.
//
// "NUMERO-NFF" reads the invoice and refuses one that may no longer change
// (denied, voided, cancelled, printed, authorised or sent). "LINHA-NFF"
// checks the line (only goods of foreign origin, "1"), reads its four
// values and locks the invoice for this user. "NUMERO-DI" looks the
// declaration number up on every invoice: found on another invoice it is
// refused (01559); found on another line of this invoice it is new for
// this line but keeps the values of that row ("in use" "S"); then this
// line's own row is read. "SEQ-ADICAO-DI" reads one addition.
//
// Each window saves in the save bracket, and only what the screen holds:
// the line taxes for the line whose "LINHA-NFF" answered "00000" (its
// invoice accepted by "NUMERO-NFF", read and locked), a declaration after
// its "NUMERO-DI" answered "00000" on that line, an addition after its
// "SEQ-ADICAO-DI" answered "00000" on that line, each while the screen
// still shows the same key. Typing another invoice or line, or the release
// "B", ends the hold; otherwise nothing is written and the screen shows the
// refusal. A writer that fails rolls the whole save back (a new declaration
// never leaves the other lines' rows of its number changed) and the screen
// shows message 3. After a committed save of a declaration or an addition,
// a further save of that window needs it read again.
#include "pgms/SLS/SLSP0006.hpp"

#include <cstring>
#include <string>

#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "messages/0800.hpp"
#include "messages/1400.hpp"
#include "messages/1500.hpp"
#include "messages/1700.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/SLS/SLSV0006.hpp"
#include "pgms/SLS/invoice_start_key.hpp"
#include "pgms/common/import_declaration_calls.hpp"
#include "pgms/common/invoice_header_call.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0009.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CBX/CBXP0021.hpp"
#include "routines/CBX/CBXP0031.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/DEL/DA025R01.hpp"
#include "routines/DEL/DA030R01.hpp"
#include "routines/INS/DA025N01.hpp"
#include "routines/SLS/SLSP0006.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA025C01.hpp"
#include "routines/UPD/DA034C01.hpp"
#include "runtime/db/context.hpp"

namespace erp::sls {
namespace slsp0006_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;
using frame::lookup_for;
using frame::SessionView;
using B = Slsp0006Block;

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kPartner = routines::CHK00028;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kCnpjCheck = routines::STDR0003;
inline constexpr std::string_view kPartyTypes = routines::CBXP0019;
inline constexpr std::string_view kStates = routines::CBXP0009;
inline constexpr std::string_view kTransportWays = routines::CBXP0021;
inline constexpr std::string_view kImportTypes = routines::CBXP0031;
inline constexpr std::string_view kLineTaxes = routines::DA034C01;
inline constexpr std::string_view kDeclarationDelete = routines::DA030R01;
inline constexpr std::string_view kAdditionInsert = routines::DA025N01;
inline constexpr std::string_view kAdditionUpdate = routines::DA025C01;
inline constexpr std::string_view kAdditionDelete = routines::DA025R01;

// The windows' keys in START-KEY-AREA. INVOICE-KEY 1-46: type, number,
// status, issue date, party type, code and short name; LINE-KEY 47-125:
// line, item, description, two-character code and unit; the declaration
// number 126-140.
#define P(field, position) KeyPiece{offsetof(B, field), sizeof(B::field), position}
#define INVOICE_KEY                                                                                             \
    P(invoice_type, 1), P(invoice_number, 2), P(invoice_status, 12), P(issue_date, 13), P(party_type, 21),      \
        P(party_code, 22), P(party_short_name, 27)
#define LINE_KEY \
    P(line_number, 47), P(item_code, 49), P(item_description, 65), P(item_code_a, 120), P(unit_of_measure, 122)
constexpr KeyPiece kInvoiceKey[] = {INVOICE_KEY};
constexpr KeyPiece kLineKey[] = {INVOICE_KEY, LINE_KEY};
constexpr KeyPiece kDeclarationKey[] = {INVOICE_KEY, LINE_KEY, P(declaration_number, 126)};
#undef LINE_KEY
#undef INVOICE_KEY
#undef P

constexpr Lookup kLookups[] = {
    {"WIN-LKPW0005", "LKPW0005", '3', {offsetof(B, party_lookup_type), 6, 1}, {offsetof(B, party_lookup_type), 6, 1}},
    {"WIN-LKPW0073", "LKPW0073", ' ', {}, {}, false, {}, kInvoiceKey},
    {"WIN-LKPW0100", "LKPW0100", '2', {offsetof(B, invoice_type), 11, 1}, {offsetof(B, invoice_type), 11, 1}},
    {"WIN-LKPW0125", "LKPW0125", '1', {offsetof(B, state_lookup), 2, 1}, {offsetof(B, state_lookup), 2, 1}},
    {"WIN-LKPW0024", "LKPW0024", ' ', {}, {}, false, {}, kLineKey},
    {"WIN-LKPW0025", "LKPW0025", ' ', {}, {}, false, {}, kDeclarationKey},
    {"WIN-LKPW0143", "LKPW0143", '1', {offsetof(B, transport_way), 2, 1}, {offsetof(B, transport_way), 2, 1}},
};

// What a save may write for: the keys the reads answered "00000" for, and
// the last refusal of each read.
struct Holds {
    std::string invoice;      // type and number accepted by "NUMERO-NFF"
    std::string line;         // and the line read and locked by "LINHA-NFF"
    std::string declaration;  // and the number answered by "NUMERO-DI"
    std::string addition;     // and the addition and sequence answered by "SEQ-ADICAO-DI"
    int invoice_refusal = 0;
    int line_refusal = 0;
    int declaration_refusal = 0;
    int addition_refusal = 0;
};

// The user's settings record of the screen (CHK00056): the invoice type
// and the exporter and manufacturer types last shown.
struct Slsp0006Settings {
    Text<1> invoice_type;       // 1
    Text<1> exporter_type;      // 2
    Text<1> manufacturer_type;  // 3
    Text<77> kept_4;
};
static_assert(sizeof(Slsp0006Settings) == 80 && offsetof(Slsp0006Settings, manufacturer_type) == 2);

class SLSP0006 : public frame::AreaScreen<SLSP0006> {
public:
    SLSP0006() : AreaScreen(kSlsp0006Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;  // the program's copy of the common area
    Text<21> now_;      // the date and time at the start (not used further)
    Text<1> function_code_;
    // The declaration's data in the block, as the search and the writers take it.
    pgms::ImportDeclarationData declaration_data() {
        return {.number = b_.declaration_number, .type = b_.declaration_type,
                .registration_date = b_.registration_date, .clearance_date = b_.clearance_date,
                .clearance_place = b_.clearance_place, .clearance_state = b_.clearance_state,
                .transport_way = b_.transport_way, .afrmm_value = b_.afrmm_value, .import_type = b_.import_type,
                .acquirer_cnpj = b_.acquirer_cnpj, .acquirer_state = b_.acquirer_state,
                .exporter_type = b_.exporter_type, .exporter_code = b_.exporter_code};
    }
    Text<1> found_type_;  // the invoice on which CHK00128 found the number
    Num<10> found_number_;
    Text<20> state_name_;  // CBXP0009's text, not shown
    Holds holds_;
    Text<8> own_id_{kSlsp0006Spec.program_id};

    Slsp0006Settings& settings_record() { return field_at<Slsp0006Settings>(settings_.bytes()); }

    std::string invoice_key() const {
        return std::string(b_.invoice_type.view()) + std::string(b_.invoice_number.view());
    }
    std::string line_key() const { return invoice_key() + std::string(b_.line_number.view()); }
    std::string declaration_key() const { return line_key() + std::string(b_.declaration_number.view()); }
    std::string addition_key() const {
        return declaration_key() + std::string(b_.addition_number.view()) + std::string(b_.addition_sequence.view());
    }
    int code() { return static_cast<int>(b_.result.value().to_int64()); }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        holds_ = Holds{};
        function_code_.clear();
        found_type_.clear();
        found_number_.clear();
        state_name_.clear();
        local_ = CommonArea{};
        now_.clear();
        call(kDateTime, now_, area_->company, area_->unit, area_->database_type, env_, conn_);
        take_start_area(*area_, local_);
    }

    // "PRINCIPAL": the settings, the lists and, with START-MODE "1", the
    // invoice and line from the caller's key.
    void start() override {
        if (read_settings()) {
            const Slsp0006Settings& s = settings_record();
            b_.invoice_type = s.invoice_type;
            b_.default_exporter_type = s.exporter_type;
            b_.default_manufacturer_type = s.manufacturer_type;
        } else {
            b_.invoice_type.set("E");
            b_.default_exporter_type.set("F");
            b_.default_manufacturer_type.set("F");
        }
        fill_lists();
        if (!ok() || !b_.started_with_invoice()) return;
        const InvoiceStartKey& key = field_at<InvoiceStartKey>(local_.start_key.bytes());
        b_.invoice_type = key.type;
        text_store(b_.invoice_number.bytes(), key.number.view());
        event().set("NUMERO-NFF");
        invoice();
        if (!ok()) return;
        text_store(b_.line_number.bytes(), key.line.view());
        event().set("LINHA-NFF");
        line();
    }

    // The settings: the invoice type and the exporter and manufacturer
    // types last shown; the rest as read.
    void save_settings() override {
        cancel(kSlsv0006Path);
        Slsp0006Settings& s = settings_record();
        s.invoice_type = b_.invoice_type;
        s.exporter_type = b_.exporter_type;
        s.manufacturer_type = b_.manufacturer_type;
        write_settings();
    }

    // The four drop-down lists with the list operation as it stands (R
    // "WIN-SLSP0006" too).
    void fill_lists() {
        party_types(b_.party_type);
        states(b_.clearance_state);
        transport_way();
        import_type();
    }
    void fill_lists_waiting() {
        wait_indicator(true);
        fill_lists();
        wait_indicator(false);
    }

    // ---------------------------------------------------------------- list fillers
    void party_types(Text<1>& type) {
        if (!ok()) return;
        call(kPartyTypes, b_.list_operation, type, b_.party_type_text, b_.party_type_count, b_.party_type_list,
             b_.result, area_->database_type, env_, conn_);
    }
    void states(Text<2>& state) {
        if (!ok()) return;
        call(kStates, b_.list_operation, state, state_name_, b_.state_count, b_.state_list, b_.result,
             area_->database_type, env_, conn_);
    }
    // "VIA-TRANSPORTE"
    void transport_way() {
        if (!ok()) return;
        call(kTransportWays, b_.list_operation, b_.transport_way, b_.transport_way_text, b_.transport_way_count,
             b_.transport_way_list, b_.result, area_->database_type, env_, conn_);
    }
    // "TIPO-IMPO-DI"
    void import_type() {
        if (!ok()) return;
        call(kImportTypes, b_.list_operation, b_.import_type, b_.import_type_text, b_.import_type_count,
             b_.import_type_list, b_.result, area_->database_type, env_, conn_);
    }
    // "UF-DESEMB-NFF"
    void clearance_state() { states(b_.clearance_state); }
    // "UF-TERCEIRO-DI": a blank state is accepted as it is.
    void acquirer_state() {
        if (b_.acquirer_state.trimmed().empty()) return;
        states(b_.acquirer_state);
    }
    // "TIPO-EXPORTADOR", "TIPO-FABRICANTE"
    void exporter_type() { party_types(b_.exporter_type); }
    void manufacturer_type() { party_types(b_.manufacturer_type); }

    // ---------------------------------------------------------------- reader
    // READ-IMPORT-DATA: SLSV0006 with the event name as its operation.
    void reader() {
        ArgView a[] = {arg(event()),
                       arg(b_.invoice_type),
                       arg(b_.invoice_number),
                       arg(b_.line_number),
                       arg(b_.ii_base),
                       arg(b_.customs_expenses),
                       arg(b_.ii_value),
                       arg(b_.iof_value),
                       arg(b_.declaration_number),
                       arg(b_.declaration_type),
                       arg(b_.registration_date),
                       arg(b_.clearance_date),
                       arg(b_.clearance_place),
                       arg(b_.clearance_state),
                       arg(b_.transport_way),
                       arg(b_.afrmm_value),
                       arg(b_.import_type),
                       arg(b_.acquirer_cnpj),
                       arg(b_.acquirer_state),
                       arg(b_.exporter_type),
                       arg(b_.exporter_code),
                       arg(b_.exporter_short_name),
                       arg(b_.addition_number),
                       arg(b_.addition_sequence),
                       arg(b_.manufacturer_type),
                       arg(b_.manufacturer_code),
                       arg(b_.manufacturer_short_name),
                       arg(b_.drawback_number),
                       arg(b_.addition_discount),
                       arg(area_->user_id),
                       arg(own_id_),
                       arg(b_.mode),
                       arg(b_.declaration_mode),
                       arg(b_.addition_mode),
                       arg(b_.result),
                       arg(area_->company),
                       arg(area_->unit),
                       arg(area_->database_type),
                       env_,
                       conn_};
        static_assert(std::size(a) == kSlsv0006Parameters);
        Registry::instance().call(kSlsv0006Path, Args(a, std::size(a)));
    }

    // ---------------------------------------------------------------- invoice and line
    // "NUMERO-NFF": the invoice's header and party, refused when it may no
    // longer change. Typing an invoice ends every hold.
    void invoice() {
        if (!ok()) return;
        holds_ = Holds{};
        function_code_.set("4");
        // CHK00155 "4": the invoice by its type and number, with its party,
        // statuses and issue date in the screen's fields.
        pgms::InvoiceHeaderFields fields;
        pgms::InvoiceHeaderCall c = fields.call(function_code_, b_.result, routine_tail());
        c.type = b_.invoice_type;
        c.number = b_.invoice_number;
        c.party_type = b_.party_type;
        c.party = b_.party_code;
        c.party_name = b_.party_short_name;
        c.status = b_.invoice_status;
        c.nfe_status = b_.nfe_status;
        c.issue_date = b_.issue_date;
        pgms::call_invoice_header(c);
        if (ok()) {
            const char nfe = b_.nfe_status.data()[0];
            if (nfe == 'D')
                set_result(messages::kInvoiceDenied);
            else if (nfe == 'I')
                set_result(messages::kInvoiceNumberVoided);
            else if (nfe == 'C')
                set_result(messages::kInvoiceCancelled);
            else if (!b_.invoice_status.trimmed().empty())
                set_result(messages::kInvoicePrintedCancelledOrConfirmed);
            else if (nfe == 'P')
                set_result(messages::kInvoiceAuthorised);
            else if (nfe == 'E')
                set_result(messages::kInvoiceSent);
        }
        if (ok())
            holds_.invoice = invoice_key();
        else
            holds_.invoice_refusal = code();
    }

    // Why the invoice on screen cannot be worked on: its last refusal, or
    // 374 when it was not read.
    int invoice_refusal() const {
        return holds_.invoice_refusal != 0 ? holds_.invoice_refusal : messages::kInvoiceNotFound;
    }
    bool invoice_held() const { return !holds_.invoice.empty() && holds_.invoice == invoice_key(); }
    bool line_held() const { return invoice_held() && !holds_.line.empty() && holds_.line == line_key(); }
    // Why the line on screen cannot be saved.
    int line_refusal() const {
        if (!invoice_held()) return invoice_refusal();
        return holds_.line_refusal != 0 ? holds_.line_refusal : messages::kInvoiceLineNotFound;
    }

    // "LINHA-NFF": the line of an accepted invoice, goods of foreign origin
    // only; its four values, the invoice's lock, and the screen mode "A".
    // Typing a line ends the holds of the line, its declaration and
    // addition.
    void line() {
        if (!ok()) return;
        const LoadingStep loading(*this);
        holds_.line.clear();
        holds_.declaration.clear();
        holds_.addition.clear();
        holds_.line_refusal = holds_.declaration_refusal = holds_.addition_refusal = 0;
        if (!invoice_held()) {
            set_result(invoice_refusal());
            holds_.line_refusal = code();
            return;
        }
        function_code_.set("4");
        pgms::InvoiceLineCheckAnswers unused;
        pgms::call_invoice_line_check(
            {.function = function_code_, .invoice_type = b_.invoice_type, .invoice_number = b_.invoice_number,
             .issue_date = b_.issue_date, .line = b_.line_number, .number_6 = unused.number_6,
             .text_7 = unused.text_7, .text_8 = unused.text_8, .goods_origin = b_.item_origin,
             .text_10 = unused.text_10, .item_code = b_.item_code, .item_code_2 = b_.item_code_a,
             .text_13 = unused.text_13, .text_14 = unused.text_14, .description = b_.item_description,
             .unit = b_.unit_of_measure, .item_flag = b_.item_flag_a, .text_18 = unused.text_18,
             .text_19 = unused.text_19, .result = b_.result, .tail = routine_tail()});
        if (ok() && !b_.item_imported_directly()) set_result(messages::kGoodsOriginIncompatible);
        if (ok()) reader();
        if (ok()) {
            b_.mode.set("A");
            holds_.line = line_key();
        } else {
            holds_.line_refusal = code();
        }
    }

    // ---------------------------------------------------------------- declaration
    // "NUMERO-DI": the number looked up on every invoice not cancelled, then
    // this line's row of it. The dates, place and exporter are cleared
    // first, whatever RESULT-CODE holds.
    void declaration() {
        b_.registration_date.clear();
        b_.clearance_date.clear();
        b_.exporter_code.clear();
        b_.clearance_place.clear();
        b_.exporter_type.clear();
        b_.exporter_short_name.clear();
        holds_.declaration.clear();
        holds_.addition.clear();
        holds_.declaration_refusal = holds_.addition_refusal = 0;
        if (!ok()) return;
        function_code_.set("1");
        Num<2> unused_line;
        pgms::call_declaration_search({.function = function_code_, .invoice_type = found_type_,
                                       .invoice_number = found_number_, .line = unused_line,
                                       .declaration = declaration_data(),
                                       .exporter_short_name = b_.exporter_short_name, .result = b_.result,
                                       .tail = routine_tail()});
        if (code() == messages::kImportDeclarationNotFound) {
            // A number on no invoice (or only on cancelled ones): new.
            set_result(0);
            found_number_.clear();
            found_type_.clear();
            b_.declaration_type.set("1");
            b_.declaration_in_use.set("N");
        } else if (ok()) {
            b_.declaration_in_use.set("S");
            if (found_type_.view() != b_.invoice_type.view() || found_number_.view() != b_.invoice_number.view())
                set_result(messages::kImportDeclarationOnOtherInvoice);
        }
        if (ok()) reader();
        if (ok()) {
            b_.list_operation.set("D");
            transport_way();
            import_type();
        }
        if (ok()) {
            holds_.declaration = declaration_key();
            // The number typed to find it names what the window holds:
            // leaving the window has nothing of it to lose.
            not_a_change(b_.declaration_number.bytes());
        } else {
            holds_.declaration_refusal = code();
        }
    }

    // "DATA-EMI-DI", "DATA-DESEMB-NFF"
    void registration_date() {
        if (ok()) call(kDateCheck, b_.registration_date, b_.result);
    }
    void clearance_date() {
        if (ok()) call(kDateCheck, b_.clearance_date, b_.result);
    }
    // "CNPJ-TERCEIRO-DI": a CNPJ of zeros is accepted as it is.
    void acquirer_cnpj() {
        if (!ok() || b_.acquirer_cnpj.view().find_first_not_of('0') == std::string_view::npos) return;
        call(kCnpjCheck, b_.acquirer_cnpj, b_.result);
    }

    // CHK00028 "C": the partner's short name.
    void partner(Text<1>& type, Num<5>& partner_code, Text<20>& short_name) {
        if (!ok()) return;
        Text<1> c("C"), kind;
        Num<15> cnpj;
        Num<11> cpf;
        Text<55> name;
        Text<15> state_registration;
        Text<2> status, state, country;
        call(kPartner, c, type, partner_code, cnpj, cpf, kind, name, short_name, state_registration, status, state,
             country, b_.result, area_->database_type, env_, conn_);
    }
    // "COD-EXPORTADOR", "COD-FABRICANTE"
    void exporter() { partner(b_.exporter_type, b_.exporter_code, b_.exporter_short_name); }
    void manufacturer() { partner(b_.manufacturer_type, b_.manufacturer_code, b_.manufacturer_short_name); }

    // ---------------------------------------------------------------- addition
    // "NRO-ADICAO-DI"
    void addition_number() {
        if (ok() && b_.addition_number_zero()) set_result(messages::kNumberZero);
    }
    // "SEQ-ADICAO-DI": a sequence other than zero, then the addition.
    void addition() {
        holds_.addition.clear();
        holds_.addition_refusal = 0;
        if (!ok()) return;
        if (b_.addition_sequence_zero()) set_result(messages::kNumberZero);
        if (ok()) reader();
        if (ok()) {
            holds_.addition = addition_key();
            not_a_change(b_.addition_number.bytes());
            not_a_change(b_.addition_sequence.bytes());
        } else {
            holds_.addition_refusal = code();
        }
    }

    // ---------------------------------------------------------------- lookups
    void open_lookup() {
        if (const Lookup* l = lookup_for(kLookups, event().view())) open_lookup_window(*l, local_);
    }

    // "STDR0034" with the screen's list and option codes and help number.
    void on_options() override {
        call(frame::kOptions, b_.list_operation, b_.option_code, b_.head.help_number, area_->user_id,
             area_->database_type);
        continue_screen();
    }

    void nothing() {}

    // ---------------------------------------------------------------- saves
    // The save bracket around a window's writers; a rollback shows message
    // 3 unless a writer left a message of its own. True when committed.
    bool save(const std::function<int()>& writers) {
        const bool stored = db::run_save(context(), writers);
        if (!stored && ok()) set_result(messages::kRecordNotFound);
        return stored;
    }

    // "WIN-SLSP0006": the four values as shown, for the line held.
    void save_line_taxes() {
        b_.line_flags.clear();
        if (!line_held()) {
            set_result(line_refusal());
            return;
        }
        save([&] {
            return call(kLineTaxes, b_.invoice_type, b_.invoice_number, b_.line_number, b_.ii_base,
                        b_.customs_expenses, b_.ii_value, b_.iof_value, area_->company, area_->unit,
                        area_->database_type, env_, conn_);
        });
    }

    // "WIN1-SLSP0006" by the declaration mode: "I" inserts this line's row
    // (and, when the number stands on other lines of this invoice, gives
    // them the values shown), "A" updates every row of the number on the
    // invoice, "E" deletes this line's row and its additions; any other
    // mode writes nothing.
    void save_declaration() {
        b_.declaration_flags.clear();
        const char mode = b_.declaration_mode.data()[0];
        if (mode != 'I' && mode != 'A' && mode != 'E') return;
        if (!line_held()) {
            set_result(line_refusal());
            return;
        }
        if (holds_.declaration.empty() || holds_.declaration != declaration_key()) {
            set_result(holds_.declaration_refusal != 0 ? holds_.declaration_refusal : messages::kRecordNotFound);
            return;
        }
        const bool stored = save([&] {
            if (mode == 'E') {
                Text<1> three("3");
                return call(kDeclarationDelete, three, b_.invoice_type, b_.invoice_number, b_.line_number,
                            b_.declaration_number, area_->company, area_->unit, area_->database_type, env_, conn_);
            }
            if (mode == 'I') {
                const int rc = pgms::call_declaration_insert({.invoice_type = b_.invoice_type,
                                                              .invoice_number = b_.invoice_number,
                                                              .line = b_.line_number,
                                                              .declaration = declaration_data(),
                                                              .tail = routine_tail()});
                if (rc != 0 || !b_.declaration_used()) return rc;
            }
            return pgms::call_declaration_update({.invoice_type = b_.invoice_type,
                                                  .invoice_number = b_.invoice_number,
                                                  .declaration = declaration_data(), .tail = routine_tail()});
        });
        if (!stored) return;
        holds_.declaration.clear();
        if (mode == 'E') holds_.addition.clear();
    }

    // "WIN2-SLSP0006" by the addition mode: "I" insert, "A" update, "E"
    // delete of the one addition; any other mode writes nothing.
    void save_addition() {
        b_.addition_flags.clear();
        const char mode = b_.addition_mode.data()[0];
        if (mode != 'I' && mode != 'A' && mode != 'E') return;
        if (!line_held()) {
            set_result(line_refusal());
            return;
        }
        if (holds_.addition.empty() || holds_.addition != addition_key()) {
            set_result(holds_.addition_refusal != 0 ? holds_.addition_refusal : messages::kRecordNotFound);
            return;
        }
        const bool stored = save([&] {
            if (mode == 'E') {
                Text<1> four("4");
                return call(kAdditionDelete, four, b_.invoice_type, b_.invoice_number, b_.line_number,
                            b_.declaration_number, b_.addition_number, b_.addition_sequence, area_->company,
                            area_->unit, area_->database_type, env_, conn_);
            }
            return call(mode == 'I' ? kAdditionInsert : kAdditionUpdate, b_.invoice_type, b_.invoice_number,
                        b_.line_number, b_.declaration_number, b_.addition_number, b_.addition_sequence,
                        b_.manufacturer_type, b_.manufacturer_code, b_.drawback_number, b_.addition_discount,
                        area_->company, area_->unit, area_->database_type, env_, conn_);
        });
        if (stored) holds_.addition.clear();
    }

    // B "VNDANFCD": the invoice's lock released (DA019R01 "2", blank key);
    // the line and what hangs on it are no longer held.
    void release() {
        Text<1> op("2");
        Text<8> table("VNDANFCD");
        Text<80> key;
        call(frame::kLockRelease, op, area_->user_id, own_id_, table, key, area_->database_type, env_, conn_);
        holds_.line.clear();
        holds_.declaration.clear();
        holds_.addition.clear();
    }

public:
    static constexpr auto events = frame::events<SLSP0006>({
        {'R', "WIN-SLSP0006", &SLSP0006::fill_lists_waiting},
        {'C', "SOBRE", &SLSP0006::about},
        {'C', "WIN-LKPW0005", &SLSP0006::open_lookup},
        {'C', "WIN-LKPW0073", &SLSP0006::open_lookup},
        {'C', "WIN-LKPW0100", &SLSP0006::open_lookup},
        {'C', "WIN-LKPW0125", &SLSP0006::open_lookup},
        {'C', "WIN-LKPW0024", &SLSP0006::open_lookup},
        {'C', "WIN-LKPW0025", &SLSP0006::open_lookup},
        {'C', "WIN-LKPW0143", &SLSP0006::open_lookup},
        {'C', "NUMERO-NFF", &SLSP0006::invoice},
        {'C', "LINHA-NFF", &SLSP0006::line},
        {'C', "BASE-II-LN-NFF", &SLSP0006::nothing},
        {'C', "VALOR-II-LN-NFF", &SLSP0006::nothing},
        {'C', "NUMERO-DI", &SLSP0006::declaration},
        {'C', "DATA-EMI-DI", &SLSP0006::registration_date},
        {'C', "DATA-DESEMB-NFF", &SLSP0006::clearance_date},
        {'C', "UF-DESEMB-NFF", &SLSP0006::clearance_state},
        {'C', "VIA-TRANSPORTE", &SLSP0006::transport_way},
        {'C', "VALOR-AFRMM-DI", &SLSP0006::nothing},
        {'C', "TIPO-IMPO-DI", &SLSP0006::import_type},
        {'C', "CNPJ-TERCEIRO-DI", &SLSP0006::acquirer_cnpj},
        {'C', "UF-TERCEIRO-DI", &SLSP0006::acquirer_state},
        {'C', "TIPO-EXPORTADOR", &SLSP0006::exporter_type},
        {'C', "COD-EXPORTADOR", &SLSP0006::exporter},
        {'C', "EXCLUSAO1", &SLSP0006::nothing},
        {'C', "NRO-ADICAO-DI", &SLSP0006::addition_number},
        {'C', "SEQ-ADICAO-DI", &SLSP0006::addition},
        {'C', "TIPO-FABRICANTE", &SLSP0006::manufacturer_type},
        {'C', "COD-FABRICANTE", &SLSP0006::manufacturer},
        {'C', "EXCLUSAO2", &SLSP0006::nothing},
        {'P', "WIN-SLSP0006", &SLSP0006::save_line_taxes},
        {'P', "WIN1-SLSP0006", &SLSP0006::save_declaration},
        {'P', "WIN2-SLSP0006", &SLSP0006::save_addition},
        {'B', "VNDANFCD", &SLSP0006::release},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(SLSP0006, kSlsp0006Spec, routines::SLSP0006);

}  // namespace slsp0006_local
}  // namespace erp::sls
