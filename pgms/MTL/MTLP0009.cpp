// MTLP0009: the referenced-documents screen. The user loads a receiving
// note by its number (or opens the program on one with START-MODE "1"),
// sees the invoices and receiving notes it refers to, adds, changes or
// removes one at a time in the detail window and saves the whole list.
//
// The reader MTLV0009 reads the note (and locks it) and its list; the
// event name is its operation code, the mode byte its RECORD-MODE. The
// references typed are checked against the list and read through the shared
// document routines CHK00155 (invoices) and CHK00066 (receiving notes).
//
// The save replaces the note's references by the list in one transaction
// (the save bracket): a writer that fails rolls the whole save back. It
// writes only for the note whose "NUMERO-NRM" and "REFERENCIADAS" both
// answered "00000" for the number on screen; otherwise nothing is written
// and the refusal's code is shown (a list that leaves stored references out
// answers 00597 and so cannot be saved).
//
// The table holds 30 rows: a row number outside 001-030, a new row other
// than the first free one, a 31st row (00597) or a removal with no row in
// use change nothing, and the count grows only with a stored row.
#include "pgms/MTL/MTLP0009.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "messages/1700.hpp"
#include "messages/2000.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/MTL/lookup_keys.hpp"
#include "pgms/common/invoice_header_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/DEL/DA052R01.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/MTL/MTLP0009.hpp"
#include "routines/STDR/STDR0011.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/context.hpp"

namespace erp::mtl {
namespace mtlp0009_local {
namespace {

using frame::SessionView;

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kTaxIdFormat = routines::STDR0011;
inline constexpr std::string_view kReferenceDelete = routines::DA052R01;
inline constexpr std::string_view kReferenceInsert = routines::DA052N01;


class MTLP0009 : public frame::AreaScreen<MTLP0009> {
public:
    MTLP0009() : AreaScreen(kMtlp0009Spec, b_.bytes()) {}

private:
    Mtlp0009Block b_;
    CommonArea local_;      // the local common area
    std::string read_;      // the number "NUMERO-NRM" last answered "00000" for
    std::string held_;      // the note whose header and list were read: the one a save may write
    int refusal_ = 0;       // the last read's refusal


    template <class... F>
    int with_tail(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }

    ReferenceEntry& row(std::size_t n) { return b_.references.rows[n - 1]; }
    // REFERENCE-COUNT (0 when the screen left it unreadable).
    std::size_t count() {
        if (!b_.reference_count.is_numeric()) return 0;
        return static_cast<std::size_t>(b_.reference_count.value().to_int64());
    }
    void set_count(std::size_t n) { b_.reference_count.set(Decimal(static_cast<std::int64_t>(n))); }
    // CURRENT-ROW when it names a row of the table (1 to 30), else 0.
    std::size_t current_row() {
        if (!b_.current_row.is_numeric()) return 0;
        const auto n = static_cast<std::size_t>(b_.current_row.value().to_int64());
        return n >= 1 && n <= kReferenceRows ? n : 0;
    }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = Mtlp0009Block{};
        local_ = CommonArea{};
        read_.clear();
        held_.clear();
        refusal_ = 0;
        Text<21> now;
        with_tail(kDateTime, now);
        // START-MODE, START-KEY-AREA and the reply bytes as the opener set them.
        take_start_area(*area_, local_);
    }

    // The load step (start and R): a note handed in with START-MODE "1"
    // is read with its list.
    void start() override {
        if (ok() && b_.started_with_note()) {
            b_.event.set("NUMERO-NRM");
            b_.nrm_number = field_at<NoteKey>(local_.start_key.bytes()).number;
            note_number();
        }
        if (ok() && b_.started_with_note()) {
            b_.event.set("REFERENCIADAS");
            references();
        }
    }

    void on_options() override {
        call(frame::kOptions, b_.option1, b_.option2, b_.head.help_number, area_->user_id, area_->database_type);
        continue_screen();
    }

    // ---------------------------------------------------------------- reader
    void read() {
        Text<8> caller(kMtlp0009Spec.program_id);
        call(kMtlv0009Path, b_.event, b_.nrm_number, b_.supplier_type, b_.supplier_code, b_.supplier_short_name,
             b_.arrival_date, b_.reference_count, b_.references, b_.mode, b_.result, area_->user_id, caller,
             area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    int result_number() { return static_cast<int>(b_.result.value().to_int64()); }

    // "NUMERO-NRM": the note's header, and its lock.
    void note_number() {
        if (!ok()) return;
        read();
        held_.clear();
        if (ok()) {
            read_ = std::string(b_.nrm_number.view());
            refusal_ = 0;
        } else {
            read_.clear();
            refusal_ = result_number();
        }
    }

    // "REFERENCIADAS": the note's list, its first row shown.
    void references() {
        if (!ok()) return;
        set_count(0);
        for (ReferenceEntry& r : b_.references.rows) r = ReferenceEntry{};
        read();
        if (!ok()) {
            held_.clear();
            refusal_ = result_number();
            return;
        }
        held_ = read_ == b_.nrm_number.view() ? read_ : std::string();
        b_.current_row.set(Decimal(1));
        show_row();
    }

    // ---------------------------------------------------------------- detail
    // "MONTA-TELA": row CURRENT-ROW into the detail; a free row gives a new
    // reference of the kind last shown.
    void show_row() {
        b_.main_flags.clear();
        if (!ok()) return;
        const std::size_t n = current_row();
        if (n == 0) return;
        const ReferenceEntry& r = row(n);
        ReferenceDetail& d = b_.detail;
        d.number = r.number;
        d.fiscal_number = r.fiscal_number;
        d.issue_date = r.issue_date;
        d.document_type = r.document_type;
        d.series = r.series;
        d.state = r.state;
        d.access_key = r.access_key;
        d.party_type = r.party_type;
        d.party_code = r.party_code;
        d.tax_id_kind = r.tax_id_kind;
        d.cnpj = r.cnpj;
        d.cpf = r.cpf;
        d.state_registration = r.state_registration;
        d.party_short_name = r.party_short_name;
        d.fiscal_model = r.fiscal_model;
        d.nfe_series = r.nfe_series;
        if (r.listed()) {
            d.kind = r.kind;
            b_.row_mode.set("A");
            format_tax_id();
        } else {
            b_.row_mode.set("I");
            d.tax_id_text.clear();
        }
    }

    void format_tax_id() {
        ReferenceDetail& d = b_.detail;
        call(kTaxIdFormat, d.tax_id_kind, d.cnpj, d.cpf, d.tax_id_text);
    }

    // P "WIN1-MTLP0009": the detail into its row, or the row removed.
    void confirm_detail() {
        b_.detail_flags.clear();
        const std::size_t n = current_row();
        if (n == 0) return;
        const std::size_t used = count();
        switch (b_.row_mode.view()[0]) {
        case 'I':
            if (used >= kReferenceRows) return set_result(messages::kTooManyEntries);
            if (n != used + 1 || !ok()) return;
            store(n);
            set_count(used + 1);
            return;
        case 'A':
            if (n <= used && ok()) store(n);
            return;
        case 'E':
            if (n <= used) remove(n, used);
            return;
        default:
            return;
        }
    }

    void store(std::size_t n) {
        const ReferenceDetail& d = b_.detail;
        ReferenceEntry& r = row(n);
        r.kind = d.kind;
        r.number = d.number;
        r.fiscal_number = d.fiscal_number;
        r.issue_date = d.issue_date;
        r.document_type = d.document_type;
        r.series = d.series;
        r.state = d.state;
        r.access_key = d.access_key;
        r.party_type = d.party_type;
        r.party_code = d.party_code;
        r.cnpj = d.cnpj;
        r.cpf = d.cpf;
        r.tax_id_kind = d.tax_id_kind;
        r.state_registration = d.state_registration;
        r.party_short_name = d.party_short_name;
        r.fiscal_model = d.fiscal_model;
        r.nfe_series = d.nfe_series;
        r.stored_mark.set("X");
    }

    // The rows above n move down by one; the last row in use is cleared.
    void remove(std::size_t n, std::size_t used) {
        for (std::size_t i = n; i < used; ++i) row(i) = row(i + 1);
        row(used) = ReferenceEntry{};
        set_count(used - 1);
    }

    // ---------------------------------------------------------------- checks
    // "ENT-SAIDA-REF": the kind typed.
    void kind_typed() {
        if (ok() && !b_.detail.invoice() && !b_.detail.note()) set_result(messages::kTypeOnlyESOrN);
    }

    // "NUMERO-NREF": the number typed or chosen, of the kind typed: not the
    // note itself, not a reference already listed (a new row), then the
    // document read from its kind's register.
    void number_typed() {
        kind_typed();
        ReferenceDetail& d = b_.detail;
        const bool is_new = b_.new_row();
        if (ok() && is_new && d.note() && d.number.view() == b_.nrm_number.view())
            set_result(messages::kReferencedNoteIsInvoice);
        if (ok() && is_new) {
            const std::size_t used = std::min(count(), kReferenceRows);
            for (std::size_t i = 1; i <= used; ++i) {
                const ReferenceEntry& r = row(i);
                if (r.kind == d.kind && r.number.view() == d.number.view() && r.listed())
                    set_result(messages::kNoteAlreadyReferenced);
            }
        }
        if (ok()) {
            if (d.invoice()) {
                read_invoice();
                d.fiscal_number.set(d.number.view());
            } else if (d.note()) {
                read_note();
            }
        }
        if (ok()) format_tax_id();
    }

    void read_invoice() {
        ReferenceDetail& d = b_.detail;
        Text<1> function("5");
        pgms::InvoiceHeaderFields fields;
        pgms::InvoiceHeaderCall c = fields.call(function, b_.result, routine_tail());
        c.type = d.kind;
        c.number = d.number;
        c.party_type = d.party_type;
        c.party = d.party_code;
        c.party_cnpj = d.cnpj;
        c.party_cpf = d.cpf;
        c.party_tax_id_kind = d.tax_id_kind;
        c.state_registration = d.state_registration;
        c.party_name = d.party_short_name;
        c.operation_type = d.document_type;
        c.series = d.series;
        c.state = d.state;
        c.access_key = d.access_key;
        c.issue_date = d.issue_date;
        c.model = d.fiscal_model;
        c.nfe_series = d.nfe_series;
        pgms::call_invoice_header(c);
    }

    void read_note() {
        ReferenceDetail& d = b_.detail;
        Text<1> function("A");
        // The note's nature, arrival, stock document, amounts and city the
        // routine answers: the detail keeps none.
        pgms::NoteHeaderFields rest;
        pgms::NoteHeaderCall c = rest.call(function, d.number, b_.result, routine_tail());
        c.supplier_type = d.party_type;
        c.supplier = d.party_code;
        c.invoice_type = d.document_type;
        c.series = d.series;
        c.invoice_number = d.fiscal_number;
        c.issue_date = d.issue_date;
        c.access_key = d.access_key;
        c.short_name = d.party_short_name;
        c.state = d.state;
        c.cnpj = d.cnpj;
        c.cpf = d.cpf;
        c.person_type = d.tax_id_kind;
        c.state_registration = d.state_registration;
        c.sintegra_model = d.fiscal_model;
        c.nfe_series = d.nfe_series;
        pgms::call_note_header(c);
    }

    // ---------------------------------------------------------------- lookups
    // "WIN-LKPW0094": the receiving notes, from NRM-LOOKUP-NUMBER and back
    // into it.
    void note_lookup() {
        open_program(
            "LKPW0094", *area_, local_, false,
            [&] {
                local_.start_mode.set("1");
                field_at<NoteKey>(local_.start_key.bytes()).number = b_.lookup_number;
            },
            [&] { b_.lookup_number = field_at<NoteKey>(local_.start_key.bytes()).number; });
    }

    // "WIN-LKPW0100": the documents, from the detail's kind and number; only
    // the number comes back.
    void document_lookup() {
        open_program(
            "LKPW0100", *area_, local_, false,
            [&] {
                local_.start_mode.set("2");
                DocumentKey& key = field_at<DocumentKey>(local_.start_key.bytes());
                key.kind = b_.detail.kind;
                key.number = b_.detail.number;
            },
            [&] { b_.detail.number = field_at<DocumentKey>(local_.start_key.bytes()).number; });
    }

    // ---------------------------------------------------------------- save
    // Each listed reference's document read again from its kind's register
    // (another user may have deleted it since it was listed): the first
    // one missing refuses the save, named by its kind and number ("E
    // 0000000123: Registro não cadastrado"). The detail on screen stays as
    // it was.
    bool references_still_held() {
        const ReferenceDetail shown = b_.detail;
        const std::size_t used = std::min(count(), kReferenceRows);
        std::string missing;
        for (std::size_t i = 1; i <= used && missing.empty(); ++i) {
            const ReferenceEntry& r = row(i);
            if (!r.listed()) continue;
            b_.detail = ReferenceDetail{};
            b_.detail.kind = r.kind;
            b_.detail.number = r.number;
            set_result(0);
            if (b_.detail.invoice())
                read_invoice();
            else if (b_.detail.note())
                read_note();
            else
                set_result(messages::kTypeOnlyESOrN);
            if (!ok()) missing = std::string(r.kind.view()) + " " + std::string(r.number.view());
        }
        b_.detail = shown;
        if (missing.empty()) return true;
        name_in_message("REFERÊNCIA", missing);
        return false;
    }

    // P "WIN-MTLP0009": every reference of the note deleted, the list's
    // stored rows inserted in list order, one commit.
    void save_list() {
        b_.main_flags.clear();
        if (held_.empty() || held_ != b_.nrm_number.view()) {
            set_result(refusal_ != 0 ? refusal_ : messages::kRecordNotFound);
            return;
        }
        if (!references_still_held()) return;
        const bool stored = db::run_save(context(), [&] {
            Text<1> one("1");
            int rc = with_tail(kReferenceDelete, one, b_.nrm_number, b_.detail.kind, b_.detail.number);
            const std::size_t used = std::min(count(), kReferenceRows);
            for (std::size_t i = 1; i <= used && rc == 0; ++i) {
                const ReferenceEntry& r = row(i);
                if (!r.listed()) continue;
                b_.detail.kind = r.kind;
                b_.detail.number = r.number;
                rc = with_tail(kReferenceInsert, b_.nrm_number, b_.detail.kind, b_.detail.number);
            }
            return rc;
        });
        if (!stored && ok()) set_result(messages::kRecordNotFound);
    }

    // B "ADMANRMC": the note's lock.
    void release_note() { release_tables({"ADMANRMC"}); }

public:
    static constexpr auto events = frame::events<MTLP0009>({
        {'C', "SOBRE", &MTLP0009::about},
        {'C', "WIN-LKPW0094", &MTLP0009::note_lookup},
        {'C', "WIN-LKPW0100", &MTLP0009::document_lookup},
        {'C', "NUMERO-NRM", &MTLP0009::note_number},
        {'C', "REFERENCIADAS", &MTLP0009::references},
        {'C', "MONTA-TELA", &MTLP0009::show_row},
        {'C', "ENT-SAIDA-REF", &MTLP0009::kind_typed},
        {'C', "NUMERO-NREF", &MTLP0009::number_typed},
        {'P', "WIN-MTLP0009", &MTLP0009::save_list},
        {'P', "WIN1-MTLP0009", &MTLP0009::confirm_detail},
        {'B', "ADMANRMC", &MTLP0009::release_note},
    });
};
ERP_REGISTER_SCREEN(MTLP0009, kMtlp0009Spec, routines::MTLP0009);

}  // namespace
}  // namespace mtlp0009_local
}  // namespace erp::mtl
