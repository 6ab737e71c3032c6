// PRDP0005 machine qualifications: the qualifications of GRLAQUAL a machine
// lacks and those it holds in CPRAMAQL, side by side, loaded through the
// reader PRDV0005 (which locks the machine). The screen moves the chosen
// rows between the lists itself and then raises "ADICIONA" or "REMOVE",
// on which the program compacts the list the rows left and sorts the other
// by code.
//
// The save writes only for the machine whose lists were loaded (the reader
// answered "00000" and holds its lock) and only what moved: a qualification
// taken off the held list is deleted (DA022R01 "3"), one added is inserted
// with the revision date "99999999" (DA022N01), and one kept keeps the
// revision date PRDP0004 gave it. A save releases the lock, so a further
// save needs the lists loaded again.
//
// Started from the machine register with START-MODE "1", the machine of
// START-KEY-AREA is checked and shown at once; the lists wait for
// "QUALIFICACAO".
#include "pgms/PRD/PRDP0005.hpp"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "messages/record_not_found.hpp"
#include "pgms/PRD/machine_screen.hpp"
#include "routines/DEL/DA022R01.hpp"
#include "routines/INS/DA022N01.hpp"
#include "routines/PRD/PRDP0005.hpp"

namespace erp::prd {
namespace prdp0005_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kInsert = routines::DA022N01;
inline constexpr std::string_view kDelete = routines::DA022R01;
inline constexpr std::string_view kNoLimit = "99999999";

constexpr KeyPiece kMachine{offsetof(Prdp0005Block, machine), 15, 1};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0116", "LKPW0116", '1', kMachine, kMachine},
};

// The rows marked "X" among the first `count` of a list, in their order,
// into the front of the list; the rest blank. How many were kept.
template <std::size_t N>
std::size_t compact(QualificationList<N>& list, std::size_t count) {
    QualificationList<N> work;
    std::memset(work.data(), ' ', work.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < N && i < count; ++i)
        if (list.rows[i].in_use()) work.rows[kept++] = list.rows[i];
    list = work;
    return kept;
}

// Places 1 to `count` of the list rebuilt in ascending code order from its
// rows marked "X" (of two equal codes the earlier first); places no row
// fills stay blank. The count stays.
template <std::size_t N>
void sort_by_code(QualificationList<N>& list, std::size_t count) {
    QualificationList<N> work = list;
    std::memset(list.data(), ' ', list.size());
    const std::size_t n = std::min(N, count);
    for (std::size_t place = 0; place < n; ++place) {
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!work.rows[i].in_use()) continue;
            if (best == n || work.rows[i].code.view() < work.rows[best].code.view()) best = i;
        }
        if (best == n) break;
        list.rows[place] = work.rows[best];
        work.rows[best] = QualificationRow{};
    }
}

// What a save checks again: the machine, its description cleared when
// refused.
constexpr frame::RequiredField kPrdp0005Required[] = {
    {"RECURSO", "RECURSO", offsetof(Prdp0005Block, machine), 15, offsetof(Prdp0005Block, description), 80},
};

std::size_t count_of(std::string_view digits) {
    std::size_t n = 0;
    for (const char c : digits) n = c >= '0' && c <= '9' ? n * 10 + static_cast<std::size_t>(c - '0') : n * 10;
    return n;
}

class PRDP0005 : public MachineScreen<PRDP0005> {
public:
    PRDP0005() : MachineScreen(kPrdp0005Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Prdp0005Block{};
        forget_load();
        forget_refusals();
        loaded_held_.clear();
    }
    Text<15>& machine() override { return b_.machine; }
    Text<80>& machine_description() override { return b_.description; }
    std::string record_key() override { return std::string(b_.machine.view()); }
    Text<1>& option_flag_1() override { return b_.option_1; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override { return event == "RECURSO"; }
    std::span<const frame::RequiredField> required_fields() const override { return kPrdp0005Required; }
    std::string_view register_name() const override { return "MÁQUINA"; }
    bool feminine_register() const override { return true; }

    // "QUALIFICACAO": both lists through the reader, which locks the
    // machine; what it held is what a save compares with.
    void load_lists() {
        forget_load();
        loaded_held_.clear();
        Text<8> id(kPrdp0005Spec.program_id);
        routine(kPrdv0005Path, event(), b_.machine, b_.filter, b_.available_count, b_.available, b_.held_count,
                b_.held, area_->user_id, id, b_.result);
        if (!ok()) return;
        for (const std::string& code : held_codes()) loaded_held_.insert(code);
        loaded('A');
    }

    // The codes of the held list, as a save writes them.
    std::set<std::string> held_codes() {
        std::set<std::string> codes;
        const std::size_t n = std::min(HeldQualifications::kRows, count_of(b_.held_count.view()));
        for (std::size_t i = 0; i < n; ++i)
            if (!b_.held.rows[i].code.trimmed().empty()) codes.insert(std::string(b_.held.rows[i].code.view()));
        return codes;
    }

    // "ADICIONA": rows moved from the available list to the held list.
    void added() {
        put_count(b_.available_count, compact(b_.available, count_of(b_.available_count.view())));
        sort_by_code(b_.held, count_of(b_.held_count.view()));
    }
    // "REMOVE": rows moved from the held list to the available list.
    void removed() {
        put_count(b_.held_count, compact(b_.held, count_of(b_.held_count.view())));
        sort_by_code(b_.available, count_of(b_.available_count.view()));
    }
    template <class Count>
    static void put_count(Count& field, std::size_t n) {
        field.set(Decimal(static_cast<long long>(n)));
    }

    void open_window() { open_for_event(kLookups); }

    // P on the main window: only for the machine whose lists were loaded,
    // only what moved; the lock released whatever happened.
    void save_lists() {
        blank_field_flags();
        bool committed = false;
        if (const int refusal = save_refusal('A')) {
            if (ok()) set_result(refusal);
        } else {
            set_result(0);
            const std::set<std::string> now = held_codes();
            committed = post([&] {
                Text<1> three("3");
                for (const std::string& code : loaded_held_) {
                    if (now.count(code)) continue;
                    b_.qualification.set(code);
                    routine(kDelete, three, b_.machine, b_.qualification);
                }
                Num<8> no_limit{Decimal(99999999)};
                for (const std::string& code : now) {
                    if (loaded_held_.count(code)) continue;
                    b_.qualification.set(code);
                    routine(kInsert, b_.machine, b_.qualification, no_limit);
                }
                return ok() ? 0 : 1;
            });
            if (committed) say(named("QUALIFICAÇÕES ALTERADAS"));
            if (!committed && ok()) set_result(messages::kRecordNotFound);
        }
        end_save(committed, 'A');
        if (!read_for('A')) loaded_held_.clear();
    }

    void write(char) override {}
    void release_screen_locks() override { release_tables({"GRLAMAQN"}); }

    void end_step() override {
        cancel(kPrdv0005Path);
        MachineScreen::end_step();
    }

    Prdp0005Block b_;
    std::set<std::string> loaded_held_;  // the held codes the reader answered

public:
    static constexpr auto events = frame::events<PRDP0005>({
        {'C', "SOBRE", &PRDP0005::about},
        {'C', "WIN-LKPW0116", &PRDP0005::open_window},
        {'C', "RECURSO", &PRDP0005::check_machine},
        {'C', "QUALIFICACAO", &PRDP0005::load_lists},
        {'C', "ADICIONA", &PRDP0005::added},
        {'C', "REMOVE", &PRDP0005::removed},
        {'P', "WIN-PRDP0005", &PRDP0005::save_lists},
        {'B', "GRLAMAQN", &PRDP0005::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PRDP0005, kPrdp0005Spec, routines::PRDP0005);
}  // namespace prdp0005_local
}  // namespace erp::prd
