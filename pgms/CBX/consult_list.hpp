// A list filler with a fixed list: the consult menus' lists of consults
// (each entry a text shown to the user, the lookup window the menu opens
// for it and a priority digit that the menu compares with the user's
// priority). The program is one; each name it is registered under holds
// its own entries.
//
// Parameters: operation (text 1), chosen row (digits 2, out), the caller's
// program id (text 8, not used), chosen text (text 55, in), chosen window
// (text 8, out), chosen priority (digits 1, out), entry count (digits 2),
// the list (99 rows of the text and a line feed, 5544 bytes), RESULT-CODE
// (never written), company, unit, database type and the two handles (not
// used).
//
// Operations: the first call after loading, whatever its letter, builds the
// list and acts as " "; "R" builds it again and returns it; " " returns
// the list, blanks the chosen text and gives entry 1's window and priority;
// "C" and "D" find the entry whose 55-character text equals the chosen
// text and give its row, window and priority, or change nothing.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "runtime/call/program.hpp"

namespace erp::pgms {

struct ConsultEntry {
    std::string_view text;    // as shown (UTF-8 here; Latin-1 in the list)
    std::string_view window;  // program id of the lookup window
};

class ConsultListFiller : public Program {
public:
    static constexpr std::size_t kRows = 99, kTextWidth = 55, kWindowWidth = 8;

    explicit ConsultListFiller(std::span<const ConsultEntry> entries) : entries_(entries) {}
    std::span<const std::size_t> parameters() const final {
        return Params<1, 2, 8, kTextWidth, kWindowWidth, 1, 2, kRows*(kTextWidth + 1), 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) final;

private:
    void build();
    void give_list(Args args) const;
    void give_entry(Args args, std::size_t entry) const;

    std::span<const ConsultEntry> entries_;
    bool loaded_ = false;
    std::size_t count_ = 0;
    std::array<char, kRows*(kTextWidth + 1)> list_{};
    std::array<char, kRows*(kWindowWidth + 2)> codes_{};  // window, priority, line feed
};

}  // namespace erp::pgms
