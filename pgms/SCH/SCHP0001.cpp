// SCHP0001 allocation process data: the material allocations of one
// production order (ADMAALOC), loaded with the order through the reader
// SCHV0001 (which locks the order), each with its structure dimensions, the
// quantity used per structure computed from them, the allocated quantity
// and a free process-data text kept by its own writers and typed in the
// text window GENP0019.
//
// A save writes only for the order the last "NUMERO-OP" loaded: an insert
// ("I") or a change ("A") while no check of the allocation holds a message,
// a change only of the row it shows, a delete ("E") only of the row whose
// "EXCLUSAO" passed, never a 501st row (597). Each runs in one transaction;
// the list changes only after the commit. The lock of the order stays until
// B "CPRAOPSF" or the end.
#include "pgms/SCH/SCHP0001.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0400.hpp"
#include "messages/0600.hpp"
#include "messages/2000.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/SCH/allocation_reader_call.hpp"
#include "pgms/common/allocation_origin.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CBX/CBXP0003.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "routines/CHK/CHK00040.hpp"
#include "routines/DEL/DA001R01.hpp"
#include "routines/DEL/DA059R01.hpp"
#include "routines/INS/DA001N01.hpp"
#include "routines/INS/DA059N01.hpp"
#include "routines/SCH/SCHP0001.hpp"
#include "routines/UPD/DA001C01.hpp"
#include "routines/UPD/DA001C02.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::sch {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemFlags = routines::CHK00003;
inline constexpr std::string_view kItemGroup = routines::CHK00018;
inline constexpr std::string_view kItemKind = routines::CHK00019;
inline constexpr std::string_view kUnitFlags = routines::CHK00022;
inline constexpr std::string_view kAllocationCheck = routines::CHK00040;
inline constexpr std::string_view kRevisions = routines::CBXP0003;
inline constexpr std::string_view kInsert = routines::DA001N01;
inline constexpr std::string_view kUpdate = routines::DA001C01;
inline constexpr std::string_view kUpdateComplements = routines::DA001C02;
inline constexpr std::string_view kDelete = routines::DA001R01;
inline constexpr std::string_view kTextDelete = routines::DA059R01;
inline constexpr std::string_view kTextInsert = routines::DA059N01;
inline constexpr std::string_view kTextWindow = "GENP0019";

constexpr KeyPiece kComponent{offsetof(Schp0001Block, component), 16, 2};
constexpr KeyPiece kOrder{offsetof(Schp0001Block, order), 10, 1};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', kComponent, kComponent},
    {"WIN-LKPW0093", "LKPW0093", '1', kOrder, kOrder},
};

std::size_t number_of(std::string_view digits) {
    std::size_t n = 0;
    for (const char c : digits) n = n * 10 + (c >= '0' && c <= '9' ? static_cast<std::size_t>(c - '0') : 0);
    return n;
}

}  // namespace

Decimal quantity_used(bool by_pieces, bool by_length, bool by_width, const Decimal& pieces, const Decimal& length,
                      const Decimal& width, const Decimal& q) {
    if (!by_pieces && !by_length && !by_width) return q;
    const Decimal thousand(1000);
    Decimal out;
    bool started = false;
    if (by_pieces) {
        out = pieces;
        started = true;
    }
    if (by_length) {
        out = started ? divide(out * length, thousand, 9) : divide(length, thousand, 9);
        started = true;
    }
    if (by_width) out = started ? divide(out * width, thousand, 9) : divide(width, thousand, 9);
    return out.truncated(9);
}

namespace {

// What an allocation's save checks again, in the screen's order: its key,
// the structure's dimensions, the quantity used and the quantity allocated.
constexpr frame::RequiredField kSchp0001Required[] = {
    ERP_REQUIRED_FIELD(Schp0001Block, "LINHA-OP", "LINHA", line),
    ERP_REQUIRED_CODE(Schp0001Block, "COD-COMPONENTE", "COMPONENTE", component, description),
    ERP_REQUIRED_FIELD(Schp0001Block, "CHAVE-ALOC", "COMPLEMENTO", complement),
    ERP_REQUIRED_FIELD(Schp0001Block, "NRO-PECAS-ESTR", "PEÇAS", pieces),
    ERP_REQUIRED_FIELD(Schp0001Block, "COMPRIMENTO-ESTR", "COMPRIMENTO", length),
    ERP_REQUIRED_FIELD(Schp0001Block, "LARGURA-ESTR", "LARGURA", width),
    ERP_REQUIRED_FIELD(Schp0001Block, "QTD-UTIL-ESTRUTURA", "QUANTIDADE UTILIZADA", used),
    ERP_REQUIRED_FIELD(Schp0001Block, "QTD-ALOCADA", "QUANTIDADE ALOCADA", allocated),
};

// The user's settings record of the screen (CHK00056).
struct Schp0001Settings {
    Text<1> second_setting;  // 1
    Text<1> list_setting;  // 2
    Text<78> kept_3;
};
static_assert(sizeof(Schp0001Settings) == 80);

class SCHP0001 : public frame::RegisterScreen<SCHP0001> {
public:
    SCHP0001() : RegisterScreen(kSchp0001Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Schp0001Block{};
        settings_.clear();
        settings_code_.clear();
        changed_.set("N");
        group_.clear();
        default_revision_.clear();
        forget_load();
        forget_refusals();
        deletable_row_ = 0;
    }

    // Character 1 the second setting, character 2 the list setting.
    void take_settings(bool found) override {
        const Schp0001Settings& s = as_record<Schp0001Settings>(settings_);
        b_.second_setting.set(found ? s.second_setting.view() : std::string_view("0"));
        b_.list_setting.set(found ? s.list_setting.view() : std::string_view("I"));
    }
    void pack_settings() override {
        as_record<Schp0001Settings>(settings_).second_setting = b_.second_setting;
        as_record<Schp0001Settings>(settings_).list_setting = b_.list_setting;
    }

    std::string record_key() override { return std::string(b_.order.view()); }
    std::span<const frame::RequiredField> required_fields() const override { return kSchp0001Required; }
    std::string_view register_name() const override { return "ORDEM"; }
    bool feminine_register() const override { return true; }
    // What a committed save of an allocation says: the allocation's key
    // (list, line and complement), its component and the order.
    std::string allocation_words(char mode) {
        return std::string("ALOCAÇÃO ") + std::string(b_.list.view()) + " " + std::string(b_.line.view()) + "/" +
               std::string(b_.complement.view()) + " " + latin1_to_utf8(b_.component.trimmed()) + " DA OP " +
               std::string(b_.order.view()) + (mode == 'I' ? " INCLUÍDA" : mode == 'A' ? " ALTERADA" : " EXCLUÍDA");
    }
    Text<1>& option_flag_1() override { return b_.option_1; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override {
        return event == "LINHA-OP" || event == "COD-COMPONENTE" || event == "CHAVE-ALOC" ||
               event == "NRO-PECAS-ESTR" || event == "COMPRIMENTO-ESTR" || event == "LARGURA-ESTR" ||
               event == "QTD-UTIL-ESTRUTURA" || event == "QTD-ALOCADA";
    }

    std::size_t count() const { return std::min(number_of(b_.count.view()), AllocationList::kRows); }
    // The row chosen, from 1; 0 when outside 1-500.
    std::size_t selected() const {
        const std::size_t n = number_of(b_.selected.view());
        return n >= 1 && n <= AllocationList::kRows ? n : 0;
    }
    char mode_letter() { return mode().view()[0]; }

    // ---- reads

    // The reader with the current event name as its operation.
    void read(Text<5445>& text) {
        if (!ok()) return;
        Text<8> id(kSchp0001Spec.program_id);
        Text<18> operation(event().view());
        call_allocation_read({.operation = operation, .order = b_.order, .application = b_.order_text,
                              .item = b_.order_item, .item_text = b_.order_item_text, .order_kind = b_.order_kind,
                              .revision = b_.order_revision, .unit = b_.order_unit, .text_9 = b_.order_field,
                              .to_make = b_.order_quantity[0], .made = b_.order_quantity[1],
                              .balance = b_.order_quantity[2], .count = b_.count, .allocations = b_.allocations,
                              .list = b_.list, .line = b_.line, .complement = b_.complement, .process_text = text,
                              .list_setting = b_.list_setting, .user_id = area_->user_id, .caller = id,
                              .mode = mode(), .result = b_.result, .tail = routine_tail()});
    }

    // "NUMERO-OP": the order and its allocations; what was shown of another
    // order is no longer saved.
    void load_order() {
        if (!ok()) return;
        forget_load();
        forget_refusals();
        deletable_row_ = 0;
        read(b_.process_text);
        if (ok()) loaded('A');
    }
    // "WIN1-SCHP0001": the text of the allocation shown.
    void load_text() { read(b_.process_text); }

    // "MOSTRA-DADOS": the chosen row into the detail fields; an empty row is
    // a new allocation. A row number outside 1-500 shows nothing.
    void show_row() {
        if (!ok()) return;
        const std::size_t n = selected();
        if (n == 0) return;
        forget_refusals();
        deletable_row_ = 0;
        const AllocationRow& row = b_.allocations.rows[n - 1];
        detail_from(row);
        if (row.empty()) {
            b_.origin.set("P");
            b_.complement.set(Decimal(0));
            mode().set("I");
        } else {
            b_.complement = row.complement;
            b_.origin = row.origin;
            mode().set("A");
        }
        set_origin_text();
        if (mode_letter() == 'A') item_kind("1");
        if (ok() && mode_letter() != 'I') {
            revision_list();
            if (b_.without_revisions() && !b_.kind_c_item()) set_result(messages::kItemHasNoRevision);
        }
        unit_flags();
        blank_field_flags();
    }
    // The detail fields from a list row, but its complement and origin.
    void detail_from(const AllocationRow& row) {
        b_.list = row.list;
        b_.line = row.line;
        b_.component = row.component;
        b_.description = row.description;
        b_.item_class = row.item_class;
        b_.unit = row.unit;
        b_.item_text = row.item_text;
        b_.revision = row.revision;
        b_.note = row.note;
        b_.process = row.process;
        b_.sequence = row.sequence;
        b_.spare_1 = row.spare_1;
        b_.pieces = row.pieces;
        b_.length = row.length;
        b_.width = row.width;
        b_.used = row.used;
        b_.allocated = row.allocated;
        b_.served = row.served;
        b_.balance = row.balance;
        b_.spare_2 = row.spare_2;
    }
    void set_origin_text() {
        if (pgms::planned_allocation(b_.origin)) b_.origin_text.set("PROGRAMADA");
        else if (pgms::manual_allocation(b_.origin)) b_.origin_text.set("MANUAL");
        else if (pgms::loss_allocation(b_.origin)) b_.origin_text.set("PERDA");
    }

    // ---- the outside checks of the component

    void item_kind(const char* code) {
        if (!ok()) return;
        Text<1> c(code);
        call(kItemKind, c, b_.item_flag_1, b_.item_class, b_.item_kind, b_.result, area_->database_type, env_,
             conn_);
    }
    void revision_list() {
        b_.revision_code.set("T");
        call(kRevisions, b_.component, b_.revision, b_.revision_code, b_.revision_count, b_.revisions,
             area_->database_type, env_, conn_);
    }
    // CHK00022: the three dimension flags of the unit; its answer never
    // stops the event.
    void unit_flags() {
        if (!ok()) return;
        Text<1> one("1");
        Text<80> t80;
        Text<20> t20;
        Text<6> t6;
        Num<8, 3> n;
        call(kUnitFlags, one, b_.unit, t80, t20, t6, b_.pieces_flag, b_.width_flag, b_.length_flag, n, b_.result,
             area_->database_type, env_, conn_);
        set_result(0);
    }

    // "LINHA-OP"
    void check_line() {
        if (ok() && is_zero(b_.line.view())) set_result(messages::kAllocationLineZero);
    }

    // "COD-COMPONENTE" left: the component's records, its revisions and
    // the defaults they give the allocation. Run again by a save, it only
    // checks: what it reads goes to a copy of the screen, so the allocation
    // keeps what was typed over those defaults (list, revision, pieces,
    // length, width) and the save its own event.
    void check_component() {
        if (!rechecking_) return read_component();
        const Schp0001Block typed = b_;
        const Text<2> group = group_, revision = default_revision_;
        read_component();
        const Num<5> answer = b_.result;
        b_ = typed;
        group_ = group;
        default_revision_ = revision;
        b_.result = answer;
    }
    void read_component() {
        if (!ok()) return;
        if (b_.component == b_.order_item.view()) return set_result(messages::kComponentIsProduct);
        Text<1> one("1");
        Text<16> t16a, t16b;
        Text<10> t10;
        Text<40> t40;
        Num<8, 3> q1, q2, q3;
        routine(kItemRead, one, b_.component, b_.description, b_.unit, group_, t16a, t10, t16b, t40, q1, q2, q3,
                b_.result);
        if (!ok()) return;
        Text<1> u1;
        Text<3> u3;
        Text<2> u2a, u2b, u2c;
        routine(kItemFlags, one, b_.component, b_.item_class, b_.item_text, default_revision_, u1, u3, u2a, u2b, u2c,
                b_.result);
        if (!ok()) return;
        call(kItemGroup, one, b_.item_flag_2, group_, b_.result, area_->database_type, env_, conn_);
        if (!ok()) return;
        item_kind("2");
        if (!ok()) return;
        revision_list();
        if (b_.without_revisions() && b_.made_item()) return set_result(messages::kItemHasNoRevision);
        b_.list = b_.item_class;
        b_.revision = default_revision_;
        b_.pieces.clear();
        b_.length.clear();
        b_.width.clear();
        unit_flags();
    }

    // The rows of the list line on screen (list taken from the item class),
    // from 0; in mode "A" the row shown is not among them: a row neither
    // duplicates nor contradicts itself.
    template <class F>
    void each_matching(F&& f) {
        const std::size_t shown = mode_letter() == 'A' ? selected() : 0;
        for (std::size_t i = 0; i < count(); ++i) {
            if (i + 1 == shown) continue;
            const AllocationRow& row = b_.allocations.rows[i];
            if (row.list == b_.item_class.view() && row.line.view() == b_.line.view())
                if (!f(row)) return;
        }
    }
    const AllocationRow* base_row() {
        const AllocationRow* base = nullptr;
        each_matching([&](const AllocationRow& row) {
            if (row.is_base()) base = &row;
            return base == nullptr;
        });
        return base;
    }

    // "CHAVE-ALOC": the allocation key against the list; a complement takes
    // the base allocation's process data.
    void check_key() {
        if (!ok()) return;
        const bool base_key = b_.is_base();
        bool duplicate = false;
        each_matching([&](const AllocationRow& row) {
            duplicate = row.complement.view() == b_.complement.view() || (row.without_complement() && base_key);
            return !duplicate;
        });
        if (duplicate) return set_result(messages::kDuplicateAllocationComplement);
        const AllocationRow* base = base_row();
        if (!base_key && base == nullptr) return set_result(messages::kComplementOnlyOnExistingLines);
        if (!base_key && !base->scheduled()) return set_result(messages::kComplementOnlyForScheduled);
        bool other = false;
        each_matching([&](const AllocationRow& row) {
            other = row.component.view() != b_.component.view();
            return !other;
        });
        if (other) return set_result(messages::kItemDiffersFromAllocation);
        if (!base_key) {
            b_.revision = base->revision;
            b_.note = base->note;
            b_.process = base->process;
            b_.sequence = base->sequence;
            b_.pieces = base->pieces;
            b_.length = base->length;
            b_.width = base->width;
        }
    }

    // "NRO-PECAS-ESTR", "COMPRIMENTO-ESTR", "LARGURA-ESTR"
    void check_pieces() {
        if (ok() && b_.by_pieces() && is_zero(b_.pieces.view())) set_result(messages::kPiecesZero);
    }
    void check_length() {
        if (ok() && b_.by_length() && is_zero(b_.length.view())) set_result(messages::kLengthZero);
    }
    void check_width() {
        if (ok() && b_.by_width() && is_zero(b_.width.view())) set_result(messages::kWidthZero);
    }

    // "CALCULA-QTD", whatever the result code.
    void compute_used() {
        b_.used.set(quantity_used(b_.by_pieces(), b_.by_length(), b_.by_width(),
                                  b_.pieces.value(), b_.length.value(), b_.width.value(), b_.used.value()));
    }
    // "QTD-UTIL-ESTRUTURA"
    void check_used() {
        if (ok() && is_zero(b_.used.view())) set_result(messages::kUsedQuantityZero);
    }

    // CHK00040 with the allocation key and component.
    void allocation_check(const char* code) {
        Text<1> c(code);
        Text<15> t15;
        Num<8> n8;
        Num<10> n10;
        SNum<8, 3> s11;
        Text<288> work;
        routine(kAllocationCheck, c, b_.order, b_.list, b_.line, b_.complement, b_.component, t15, n8, n10, s11, work,
                b_.result);
    }

    // "QTD-ALOCADA": the allocated quantity against the served one; the
    // balance.
    void check_allocated() {
        if (!ok()) return;
        if (is_zero(b_.allocated.view())) {
            if (mode_letter() == 'I') return set_result(messages::kAllocatedQuantityZero);
            if (mode_letter() == 'A') {
                allocation_check("7");
                if (ok()) return set_result(messages::kAllocatedQuantityZero);
                set_result(0);
            }
        }
        if (b_.allocated.value() < b_.served.value()) return set_result(messages::kAllocatedBelowServed);
        b_.balance.set(b_.allocated.value() - b_.served.value());
    }

    // "EXCLUSAO": a base allocation with complements stays; then CHK00040
    // "8". A delete is saved only for the row that passed.
    void check_delete() {
        deletable_row_ = 0;
        if (!ok()) return;
        if (b_.is_base()) {
            bool has = false;
            each_matching([&](const AllocationRow& row) {
                has = !row.is_base();
                return !has;
            });
            if (has) return set_result(messages::kLineHasComplements);
        }
        allocation_check("8");
        if (ok()) deletable_row_ = selected();
    }

    // "DESC-DADOS-ALOC": the allocation's text in the text window; a text
    // confirmed there is saved at once.
    void edit_text() {
        if (mode_letter() != 'I')
            read(b_.process_text);
        else
            b_.process_text.clear();
        const std::optional<frame::Launch> window = launch(kTextWindow);
        if (!window) return set_result(0);
        Text<8> id(kSchp0001Spec.program_id);
        Text<80> title(utf8_to_latin1("Atualiza Dados do Processo da Alocação"));
        Text<1> edit("S");
        Num<5> length;
        text_store(length.bytes(), "05445");
        changed_.set("N");
        text_store(head().help_number.bytes(), "0223");
        call(window->path_text(), id, area_->user_id, title, edit, changed_, length, b_.process_text,
             head().help_number, area_->company, area_->unit, area_->database_type, env_, conn_);
        continue_screen();
        if (text_changed()) save_text();
    }

    void open_window() { open_for_event(kLookups); }

    // ---- saves

    // The row the save of this mode changes, from 1, or a refusal.
    int allocation_refusal(char mode, std::size_t& at) {
        at = 0;
        // A full list takes no further allocation, whatever is typed.
        if (mode == 'I' && read_for('A') && count() >= AllocationList::kRows) return messages::kTooManyEntries;
        rechecking_ = true;
        const int refused = save_refusal(mode, 'A');
        rechecking_ = false;
        if (refused) return refused;
        if (mode == 'I') {
            at = count() + 1;
            return 0;
        }
        const std::size_t n = selected();
        if (n == 0 || n > count()) return messages::kRecordNotFound;
        const AllocationRow& row = b_.allocations.rows[n - 1];
        if (row.list.view() != b_.list.view() || row.line.view() != b_.line.view() ||
            row.complement.view() != b_.complement.view())
            return messages::kRecordNotFound;
        if (mode == 'E' && deletable_row_ != n) return messages::kRecordNotFound;
        if (mode == 'E' && !delete_confirmed()) return messages::kRecordNotFound;
        at = n;
        return 0;
    }

    // P "WIN-SCHP0001": the allocation shown inserted, changed or deleted by
    // the mode; the list follows a committed save only.
    void save_allocation() {
        blank_field_flags();
        const char m = mode_letter();
        if (m != 'I' && m != 'A' && m != 'E') return;
        std::size_t at = 0;
        if (const int refusal = allocation_refusal(m, at)) {
            if (ok()) set_result(refusal);
            return;
        }
        set_result(0);
        const std::string words = allocation_words(m);
        Num<8, 10> used;
        std::memcpy(used.data(), b_.used.data(), 17);
        used.data()[17] = '0';
        const bool committed = post([&] {
            if (m == 'I') {
                routine(kInsert, b_.order, b_.list, b_.line, b_.complement, b_.component, b_.revision, b_.note,
                        b_.process, b_.sequence, b_.allocated, used, b_.origin, b_.pieces, b_.length, b_.width);
            } else if (m == 'A') {
                Num<8, 3> previous = b_.allocations.rows[at - 1].allocated;
                routine(kUpdate, b_.order, b_.list, b_.line, b_.complement, b_.component, b_.revision, b_.note,
                        b_.process, b_.sequence, b_.allocated, previous, used, b_.pieces, b_.length, b_.width);
                if (b_.is_base())
                    routine(kUpdateComplements, b_.order, b_.list, b_.line, b_.revision, b_.note, b_.process,
                            b_.sequence, b_.length, b_.width);
            } else {
                Text<1> one("1");
                b_.allocated = b_.allocations.rows[at - 1].allocated;
                routine(kDelete, one, b_.order, b_.list, b_.line, b_.complement, b_.component, b_.allocated);
            }
            return ok() ? 0 : 1;
        });
        if (!committed) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        say(words);
        if (m == 'E') {
            take_out(at);
            detail_from(AllocationRow{});
            b_.complement.clear();
            b_.origin.clear();
            b_.origin_text.clear();
            return;
        }
        store_detail(b_.allocations.rows[at - 1]);
        if (m == 'I') b_.count.set(Decimal(static_cast<long long>(at)));
        if (m == 'A' && b_.is_base()) {
            for (std::size_t i = 0; i < count(); ++i) {
                AllocationRow& row = b_.allocations.rows[i];
                if (row.list.view() != b_.list.view() || row.line.view() != b_.line.view() ||
                    row.is_base()) continue;
                row.revision = b_.revision;
                row.note = b_.note;
                row.process = b_.process;
                row.sequence = b_.sequence;
                row.length = b_.length;
                row.width = b_.width;
            }
        }
    }
    // The detail fields into a list row; the served quantity and the spare
    // numbers keep their values.
    void store_detail(AllocationRow& row) {
        row.list = b_.list;
        row.line = b_.line;
        row.complement = b_.complement;
        row.component = b_.component;
        row.description = b_.description;
        row.item_class = b_.item_class;
        row.unit = b_.unit;
        row.item_text = b_.item_text;
        row.revision = b_.revision;
        row.note = b_.note;
        row.process = b_.process;
        row.sequence = b_.sequence;
        row.origin = b_.origin;
        row.pieces = b_.pieces;
        row.length = b_.length;
        row.width = b_.width;
        row.used = b_.used;
        row.allocated = b_.allocated;
        row.balance = b_.balance;
    }
    void take_out(std::size_t at) {
        const std::size_t n = count();
        std::copy(b_.allocations.rows + at, b_.allocations.rows + n, b_.allocations.rows + at - 1);
        b_.allocations.rows[n - 1] = AllocationRow{};
        b_.count.set(Decimal(static_cast<long long>(n - 1)));
        deletable_row_ = 0;
    }

    // P "WIN1-SCHP0001" and a text confirmed in the window: the stored text
    // replaced by the one on screen (a blank one only deletes), for the
    // order loaded.
    void save_text() {
        if (!text_changed()) return;
        if (const int refusal = save_refusal(' ', 'A')) {
            if (ok()) set_result(refusal);
            return;
        }
        set_result(0);
        const bool committed = post([&] {
            Text<1> one("1");
            Num<2> none;
            routine(kTextDelete, one, b_.order, b_.list, b_.line, b_.complement, none);
            if (!b_.process_text.trimmed().empty())
                routine(kTextInsert, b_.order, b_.list, b_.line, b_.complement, b_.process_text);
            return ok() ? 0 : 1;
        });
        if (!committed && ok()) set_result(messages::kRecordNotFound);
    }

    void write(char) override {}
    void release_screen_locks() override { release_tables({"CPRAOPSF"}); }

    void end_step() override {
        cancel(kSchv0001Path);
        RegisterScreen::end_step();
    }

    Schp0001Block b_;
    Text<1> changed_{"N"};         // the text window's answer: "S" to save
    bool text_changed() const { return changed_.view() == "S"; }
    Text<2> group_;                // the item group of CHK00002, for CHK00018
    Text<2> default_revision_;     // the revision of CHK00003
    std::size_t deletable_row_ = 0;  // the row whose "EXCLUSAO" passed, from 1
    bool rechecking_ = false;        // a save runs the fields' checks again

public:
    static constexpr auto events = frame::events<SCHP0001>({
        {'C', "SOBRE", &SCHP0001::about},
        {'C', "WIN-LKPW0050", &SCHP0001::open_window},
        {'C', "WIN-LKPW0093", &SCHP0001::open_window},
        {'C', "NUMERO-OP", &SCHP0001::load_order},
        {'C', "MOSTRA-DADOS", &SCHP0001::show_row},
        {'C', "LINHA-OP", &SCHP0001::check_line},
        {'C', "COD-COMPONENTE", &SCHP0001::check_component},
        {'C', "CHAVE-ALOC", &SCHP0001::check_key},
        {'C', "NRO-PECAS-ESTR", &SCHP0001::check_pieces},
        {'C', "COMPRIMENTO-ESTR", &SCHP0001::check_length},
        {'C', "LARGURA-ESTR", &SCHP0001::check_width},
        {'C', "CALCULA-QTD", &SCHP0001::compute_used},
        {'C', "QTD-UTIL-ESTRUTURA", &SCHP0001::check_used},
        {'C', "QTD-ALOCADA", &SCHP0001::check_allocated},
        {'C', "EXCLUSAO", &SCHP0001::check_delete},
        {'C', "DESC-DADOS-ALOC", &SCHP0001::edit_text},
        {'C', "WIN1-SCHP0001", &SCHP0001::load_text},
        {'P', "WIN-SCHP0001", &SCHP0001::save_allocation},
        {'P', "WIN1-SCHP0001", &SCHP0001::save_text},
        {'B', "CPRAOPSF", &SCHP0001::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(SCHP0001, kSchp0001Spec, routines::SCHP0001);
}  // namespace erp::sch
