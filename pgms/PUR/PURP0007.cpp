// PURP0007 a company's additional addresses: up to 99 rows of a freely
// chosen identification and an address, kept in SUPAMAIL with a blank
// access beside the purpose groups of PURP0005 (access "S"), ten shown at a
// time. The identifications of four purpose groups are reserved (1742).
//
// "COD-EMPRESA" reads the company through PURV0007, which holds it for this
// user and screen; "CARREGA-TELA" reads its rows. The rows are edited in
// memory: the selected line's identification and address are typed in
// MAIL-IDENTIFICATION and MAIL-ADDRESS, checked by "DADOS-EMPRESA", put in
// the selected line and its row by the accept step (P "WIN-PURP0007"), and
// a row is removed by "EXCLUI-LINHA" (or the accept step in mode "E").
//
// The save (P "WIN1-PURP0007") is one transaction (db::run_save): the
// company's rows with a blank access removed and every row in use inserted;
// a writer or statement that fails rolls it all back and the stored rows
// stay as they were. It writes only for the company loaded and held whose
// rows "CARREGA-TELA" read; otherwise nothing is written and the refusal of
// the last load shows (91, the lock's message), or 3. P "WIN2-PURP0007",
// one row's insert of its own, writes nothing: the save above inserts them.
//
// The window keeps WINDOW-START between 1 and 90 when paging, LINE-OFFSET
// follows the selected line, and removing from an empty table or removing a
// free row changes nothing.
#include <algorithm>
#include <cstring>
#include <string>

#include "messages/0500.hpp"
#include "messages/0800.hpp"
#include "messages/1700.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0005.hpp"
#include "pgms/PUR/company_mail_screen.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "routines/PUR/PURP0007.hpp"
#include "routines/PUR/PURV0007.hpp"

namespace erp::pur {
namespace {

inline constexpr std::string_view kReader = routines::PURV0007;
inline constexpr long long kLastWindowStart = kAddressRows - kWindowLines + 1;  // 90

using B = Purp0007Block;

// Identifications that begin with these belong to PURP0005's groups.
inline constexpr std::string_view kReserved[] = {"CARTA-COLETA", "ORDEM-COMPRA", "NFE-ENVIO", "NFE-COPIA"};

class PURP0007 : public CompanyMailScreen<PURP0007, B> {
    friend class CompanyMailScreen<PURP0007, B>;

public:
    PURP0007() : CompanyMailScreen(kPurp0007Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = B{};
        reset_common();
        set_num(b_.window_start, 1);
        set_num(b_.window_line, 1);
    }

    // R "PRINCIPAL": a start with a company runs the company step alone.
    void start() override {
        if (!start_common()) return;
        b_.event.set("COD-EMPRESA");
        company();
    }

    void save_settings() override { end_with(kReader); }

    // "COD-EMPRESA": the company held; its rows come with "CARREGA-TELA".
    void company() {
        const LoadingStep loading(*this);
        loaded_.clear();
        hold_company([&] {
            b_.c.access.set(" ");
            read(b_.event);
        });
    }

    // "CARREGA-TELA": the company's rows, the window from row 1.
    void load_rows() {
        const LoadingStep loading(*this);
        if (!ok()) return;
        b_.c.access.set(" ");
        for (AddressRow& r : b_.rows) clear_row(r);
        set_num(b_.row_count, 0);
        read(b_.event);
        if (!ok()) return;
        set_num(b_.window_start, 1);
        show_window();
        if (holds_company()) loaded_ = held_;
    }

    void read(frame::EventName& operation) {
        Text<8> id(kPurp0007Spec.program_id);
        CompanyMailHead& c = b_.c;
        call_reader(AddressRowsRead{.head = company_read_head(operation, c), .identification = c.identification,
                                    .address = c.address,
                                    .rows = as<AddressRowsBytes>({reinterpret_cast<char*>(b_.rows), sizeof b_.rows}),
                                    .row_count = b_.row_count, .mode = c.mode, .user = session_->user_id,
                                    .caller = id, .result = b_.result},
                    routine_tail());
    }

    // "PRO-INICIO", "PRO-FINAL": ten rows back or on, within rows 1 to 99.
    void page_back() { set_num(b_.window_start, std::max(1LL, num(b_.window_start) - 10)); }
    void page_forward() { set_num(b_.window_start, std::min(kLastWindowStart, num(b_.window_start) + 10)); }

    // "MONTA-TELA": line n shows row WINDOW-START + n - 1.
    void show_window() {
        const long long start = std::clamp(num(b_.window_start), 1LL, kLastWindowStart);
        set_num(b_.window_start, start);
        for (std::size_t n = 0; n < kWindowLines; ++n) b_.lines[n] = b_.rows[start - 1 + n];
    }

    // The selected line (1 to 10) and its row.
    std::size_t selected_line() {
        const long long line = std::clamp(num(b_.window_line), 1LL, static_cast<long long>(kWindowLines));
        set_num(b_.window_line, line);
        set_num(b_.line_offset, line - 1);
        return static_cast<std::size_t>(line);
    }
    void select_row() {
        selected_line();
        const long long start = std::clamp(num(b_.window_start), 1LL, kLastWindowStart);
        set_num(b_.window_start, start);
        set_num(b_.current_row, start + num(b_.line_offset));
    }
    AddressRow& current() { return b_.rows[std::clamp(num(b_.current_row), 1LL, 99LL) - 1]; }

    // "DESEDITA-TELA": the row to edit into the typed fields.
    void edit_row() {
        AddressRow& r = current();
        b_.c.access.set(" ");
        b_.c.identification = r.identification;
        b_.c.address = r.address;
        b_.c.mode.set(r.used() ? "A" : "I");
        blank_field_flags();
    }

    // "DADOS-EMPRESA": the typed identification checked for the selected
    // row; refused, it goes back to the row's own.
    void identification() {
        select_row();
        AddressRow& line = b_.lines[selected_line() - 1];
        line.identification = b_.c.identification;
        if (!ok()) return;
        const std::string_view id = b_.c.identification.view();
        if (b_.c.identification.trimmed().empty()) {
            set_result(messages::kCodeBlank);
        } else if (std::any_of(std::begin(kReserved), std::end(kReserved),
                               [&](std::string_view p) { return id.substr(0, p.size()) == p; })) {
            set_result(messages::kReservedCodeInAdditionalData);
        } else {
            const long long me = num(b_.current_row);
            for (std::size_t r = 0; r < kAddressRows; ++r) {
                if (static_cast<long long>(r + 1) != me && b_.rows[r].used() &&
                    b_.rows[r].identification == b_.c.identification) {
                    set_result(messages::kDuplicateRecord);
                    break;
                }
            }
        }
        if (!ok()) {
            line.identification = current().identification;
            b_.c.identification = current().identification;
        }
    }

    // P "WIN-PURP0007": the selected line into its row (memory only).
    void accept_row() {
        blank_field_flags();
        select_row();
        const char mode = b_.c.mode.view()[0];
        if (mode == 'E') {
            remove_row();
            return;
        }
        if (mode != 'I' && mode != 'A') return;
        AddressRow& line = b_.lines[selected_line() - 1];
        line.identification = b_.c.identification;
        line.address = b_.c.address;
        AddressRow& r = current();
        r.identification = line.identification;
        r.address = line.address;
        if (!r.used()) set_num(b_.row_count, num(b_.row_count) + 1);
        r.flag.set("X");
        line.flag.set("X");
    }

    // "EXCLUI-LINHA": the row of the selected line out.
    void remove_selected() {
        select_row();
        remove_row();
    }

    // The current row out, the rows after it moved up.
    void remove_row() {
        const long long cur = std::clamp(num(b_.current_row), 1LL, 99LL);
        if (num(b_.row_count) == 0 || !b_.rows[cur - 1].used()) return;
        for (long long r = cur; r < static_cast<long long>(kAddressRows); ++r) {
            b_.rows[r - 1].identification = b_.rows[r].identification;
            b_.rows[r - 1].address = b_.rows[r].address;
            b_.rows[r - 1].flag = b_.rows[r].flag;
        }
        AddressRow& last = b_.rows[kAddressRows - 1];
        last.identification.clear();
        last.address.clear();
        last.flag.clear();
        const long long count = num(b_.row_count) - 1;
        set_num(b_.row_count, count);
        if (count < num(b_.window_start)) set_num(b_.window_start, count == 0 ? 1 : count);
        show_window();
        if (count < cur && num(b_.window_line) > 1) set_num(b_.window_line, num(b_.window_line) - 1);
        set_num(b_.line_offset, num(b_.window_line) - 1);
    }

    // P "WIN1-PURP0007": the company's blank-access rows replaced by the
    // rows in use, in one transaction.
    void save() {
        blank_field_flags();
        if (loaded_.empty() || loaded_ != company_key()) {
            set_result(refusal_);
            return;
        }
        set_result(0);
        const CompanyMailHead before = b_.c;
        const bool committed = db::run_save(context(), [&] {
            CompanyMailHead& c = b_.c;
            c.access.set(" ");
            Text<1> three("3");
            int rc = erp::call(kMailRemoval, three, c.company_type, c.company_code, c.access, c.identification,
                               session_->database_type, env_, conn_);
            for (std::size_t r = 0; r < kAddressRows && rc == 0; ++r) {
                if (!b_.rows[r].used()) continue;
                c.identification = b_.rows[r].identification;
                c.address = b_.rows[r].address;
                rc = erp::call(kMailInsert, c.company_type, c.company_code, c.access, c.identification, c.address,
                               session_->database_type, env_, conn_);
            }
            return rc;
        });
        b_.c = before;
        if (!committed) return set_result(messages::kRecordNotFound);
        say("ENDEREÇOS ADICIONAIS DA EMPRESA " + std::string(b_.c.company_type.view()) + " " +
            std::string(b_.c.company_code.view()) + " GRAVADOS");
    }

    // P "WIN2-PURP0007": nothing of its own (the save inserts every row).
    void insert_row() { blank_field_flags(); }

    // B "SUPAEMPR".
    void release() {
        release_held();
        loaded_.clear();
    }

    static void clear_row(AddressRow& r) {
        r.number.clear();
        r.identification.clear();
        r.address.clear();
        r.flag.clear();
    }
    template <class N>
    static long long num(const N& n) {
        return n.value().to_int64();
    }
    template <class N>
    static void set_num(N& n, long long v) {
        n.set(Decimal(v));
    }

    B b_;
    std::string loaded_;  // the company held whose rows were read

public:
    static constexpr auto events = frame::events<PURP0007>({
        {'R', "WIN-PURP0007", &PURP0007::type_list},
        {'C', "SOBRE", &PURP0007::about},
        {'C', "WIN-LKPW0005", &PURP0007::lookup},
        {'C', "TIPO-EMPRESA", &PURP0007::type_list},
        {'C', "COD-EMPRESA", &PURP0007::company},
        {'C', "CARREGA-TELA", &PURP0007::load_rows},
        {'C', "PRO-INICIO", &PURP0007::page_back},
        {'C', "PRO-FINAL", &PURP0007::page_forward},
        {'C', "MONTA-TELA", &PURP0007::show_window},
        {'C', "DESEDITA-TELA", &PURP0007::edit_row},
        {'C', "EXCLUI-LINHA", &PURP0007::remove_selected},
        {'C', "DADOS-EMPRESA", &PURP0007::identification},
        {'P', "WIN-PURP0007", &PURP0007::accept_row},
        {'P', "WIN1-PURP0007", &PURP0007::save},
        {'P', "WIN2-PURP0007", &PURP0007::insert_row},
        {'B', "SUPAEMPR", &PURP0007::release},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PURP0007, kPurp0007Spec, routines::PURP0007);
}  // namespace erp::pur
