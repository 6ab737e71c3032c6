// The consult-menu kind of lookup window, on the window frame
// (window_frame.hpp).
//
// A consult menu takes one key from the user (an invoice, a receiving note,
// a commodity, a production resource), checks it, lets the user pick one
// consult from the list its list filler keeps, and opens the consult picked
// with the key and what the check read for it. It hands nothing back to its
// opener: the caller's START-MODE and START-KEY-AREA are read at start-up
// only.
//
// Start-up: the list filler with a blank operation (the list, and the
// program and priority of entry 1), 33 for an empty list, and, when the
// call mode asks for it, the key from START-KEY-AREA checked at once (a key
// not on file ends the window with its message in a box).
//
// A menu (Self) gives, besides what the frame asks for:
//   - a data block with `head` (ConsultMenuHead), `choice` (ConsultChoice),
//     its key fields, then `consults` (ConsultList);
//   - `menu`: a MenuSpec (list filler, check event, the call mode that
//     checks a key at start);
//   - `check_keys`: START-KEY-AREA positions moved into the key fields when
//     the call mode checks at start;
//   - `check_fields`: the block fields the reader takes after the operation,
//     in its order, or its own `check_call()` for a check that is no reader;
//   - `openings`: the lookup window of its key (event, START-MODE, the key
//     given and the positions taken back);
//   - `consult_keys`: START-MODE and key of each consult, the consults
//     named first, then one entry with an empty program for every other
//     consult.
// Its event table names: refill_list (R with its own name), check_key (its
// check event), open_window (its lookup event), find_entry
// ("OPCAO-CONSULTA"), priority_check ("PRIO-MATRICULA") and open_consult
// (P with its own name).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/LKP/window_frame.hpp"

namespace erp::lkp {

// The head of the consult menus' data block: ten further screen characters
// between the help line and the mode byte.
struct ConsultMenuHead {
    frame::ScreenHead head;  //   0
    Text<10> screen_fields;  // 130 the screen's own
    Text<1> mode;            // 140
    Text<1> letter;          // 141
    Text<18> event;          // 142
    Num<5> counter;          // 160 not used by the windows
    Num<5> result;           // 165 RESULT-CODE
    Text<1> option1;         // 170 not used by the windows
    Text<1> option2;         // 171
};
static_assert(sizeof(ConsultMenuHead) == 172);

// The fields every consult menu keeps before its key fields.
struct ConsultChoice {
    Text<1> list_operation;   //  0 " " at start, "D" once the user picked an entry
    Text<2> screen_pair;      //  1 the screen's own
    Text<9> screen_flags;     //  3 the screen's own
    Text<1> call_mode;        // 12 copy of the caller's START-MODE
    Text<55> consult_text;    // 13 the entry the user picked (the screen fills it)
    Text<8> consult_program;  // 68 the consult of that entry (the list filler fills it)
    Num<1> consult_priority;  // 76 its priority digit
};
static_assert(sizeof(ConsultChoice) == 77);

// After the key fields: the consult list as the list filler hands it over,
// 99 entries of the text and a line feed (56 blanks for an empty entry).
struct ConsultList {
    Num<2> count;
    Text<5544> entries;

    bool empty() const { return count.view() == "00"; }
};
static_assert(sizeof(ConsultList) == 5546);

// The START-MODE and key a consult gets; an empty program stands for every
// consult the table does not name.
struct ConsultKey {
    std::string_view program;
    char start_mode = ' ';
    std::array<KeyPiece, kMaxKeyPieces> keys{};
};

// A call mode that checks the key whatever it is, a blank excepted.
inline constexpr char kAnyCallMode = '*';

struct MenuSpec {
    std::string_view list_filler;    // "PGMS\\CBX\\CBXP0023.DLL"
    std::string_view check_event;    // "NUMERO-NFF"
    char check_mode = kAnyCallMode;  // the call mode that checks START-KEY-AREA's key at start
};

// The entry of `table` for a consult program: the one naming it, else the
// one with an empty program (the last). Null when there is neither.
const ConsultKey* consult_key_for(std::span<const ConsultKey> table, std::string_view program);

// Whether a user of priority digit `user` may use a consult of priority
// digit `consult`: "0" is the highest priority, so a consult is open to
// every user whose digit is not above its own.
bool priority_allows(char user, char consult);

// Checks, when a menu compiles, that its consult keys lie within
// START-KEY-AREA and the block, and that the last entry serves every other
// consult.
constexpr bool consult_keys_fit(std::span<const ConsultKey> table, std::size_t block_size) {
    if (table.empty() || !table.back().program.empty()) return false;
    for (const ConsultKey& c : table) {
        if (!c.program.empty() && c.program.size() != 8) return false;
        for (const KeyPiece& k : c.keys) {
            if (k.from == KeyPiece::From::None) continue;
            if (k.from == KeyPiece::From::Row || k.from == KeyPiece::From::Start) return false;
            if (k.width == 0 || k.position < 1 || k.position + k.width - 1 > kKeyAreaWidth) return false;
            if (k.from == KeyPiece::From::Block && k.offset + k.width > block_size) return false;
        }
    }
    return true;
}

template <class Self, class Block>
class ConsultMenu : public LookupWindow<Self, Block> {
    using Base = LookupWindow<Self, Block>;

public:
    // Start-up, after the settings (LKPW0010): the list, 33 for an empty
    // one, and the key of START-KEY-AREA checked when the call mode says
    // so. A menu whose wait indicator is the form with the operation alone
    // runs it here (the frame's start uses the other form).
    void kind_load() {
        const bool own_wait = !this->spec().wait_at_start;
        if (own_wait) this->wait(true);
        if (this->ok()) fill_list();
        if (this->ok() && this->b_.consults.empty()) this->set_result(messages::kAccountNotFound);
        if (this->ok() && checks_at_start()) {
            for (const KeyField& k : Self::check_keys)
                std::memcpy(this->b_.data() + k.offset, this->caller_->start_key.data() + k.position - 1, k.width);
            this->event().set(Self::menu.check_event);
            check_key();
        }
        if (own_wait) this->wait(false);
    }

protected:
    explicit ConsultMenu(const WindowSpec& spec) : Base(spec) {
        static_assert(keys_fit(Self::check_keys, sizeof(Block)), "chave de início fora da área");
        static_assert(consult_keys_fit(Self::consult_keys, sizeof(Block)), "chave de consulta fora das áreas");
        static_assert(openings_fit(Self::openings, sizeof(Block), 0), "abertura fora das áreas");
    }

    // ---- steps a menu's event table names
    // R with the window's own name: the list filler again with the current
    // list operation, inside the wait indicator.
    void refill_list() {
        this->wait(true);
        fill_list();
        this->wait(false);
    }

    // The check event: the key checked while RESULT-CODE is "00000"; the
    // reader with the event name as its operation fills the key fields when
    // the key is on file.
    void check_key() {
        if (!this->ok()) return;
        if constexpr (requires(Self& s) { s.check_call(); })
            this->self().check_call();
        else
            reader_check();
    }

    // "OPCAO-CONSULTA": the entry whose text equals the consult text gives
    // its program and priority; with none the two stay as they were.
    void find_entry() {
        this->b_.choice.list_operation.set("D");
        fill_list();
    }

    // "PRIO-MATRICULA", while RESULT-CODE is "00000": 255 for a consult
    // reserved to higher priorities than the user's.
    void priority_check() {
        if (!this->ok()) return;
        if (!allowed()) this->set_result(messages::kInvalidAccess);
    }

    // P with the window's own name: the consult chosen, opened with its
    // START-MODE and key. Its priority is checked again whatever RESULT-CODE
    // holds: neither a pending message, which skips "PRIO-MATRICULA", nor a
    // screen that confirms without it opens a consult reserved to higher
    // priorities.
    void open_consult() {
        if (!allowed()) {
            this->set_result(messages::kInvalidAccess);
            return;
        }
        const std::string_view program = this->b_.choice.consult_program.view();
        const ConsultKey* key = consult_key_for(Self::consult_keys, program);
        this->open_keyed(program, key->start_mode, key->keys);
    }

private:
    bool checks_at_start() {
        const char mode = this->b_.choice.call_mode.view()[0];
        return Self::menu.check_mode == kAnyCallMode ? mode != ' ' : mode == Self::menu.check_mode;
    }

    bool allowed() {
        return priority_allows(this->caller_->user_priority.view()[0], this->b_.choice.consult_priority.view()[0]);
    }

    // The list filler with the current list operation.
    void fill_list() {
        ConsultChoice& c = this->b_.choice;
        call(Self::menu.list_filler, c.list_operation, chosen_row_, this->program_id_, c.consult_text,
             c.consult_program, c.consult_priority, this->b_.consults.count, this->b_.consults.entries,
             this->result(), this->caller_->company, this->caller_->unit, this->caller_->database_type, this->env_,
             this->conn_);
    }

    // The reader: the event name, the key fields in its order, the tail.
    void reader_check() {
        char* b = this->b_.data();
        std::vector<ArgView> args;
        args.push_back(arg(this->event()));
        for (const BlockField& f : Self::check_fields) args.push_back({b + f.offset, f.width});
        args.push_back(arg(this->result()));
        this->call_reader(args);
    }

    Num<2> chosen_row_;  // the row the list filler found; not used further
};

}  // namespace erp::lkp
