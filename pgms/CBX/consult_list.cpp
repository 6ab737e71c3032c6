#include "pgms/CBX/consult_list.hpp"

#include <algorithm>
#include <string>

#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

namespace {
constexpr char kLineFeed = '\n';
constexpr char kPriority = '9';  // every entry of these lists
constexpr std::size_t kTextRow = ConsultListFiller::kTextWidth + 1;
constexpr std::size_t kCodeRow = ConsultListFiller::kWindowWidth + 2;

enum Param : std::size_t { kOperation, kRow, kCaller, kText, kWindow, kChosenPriority, kCount, kList };

void put_count(const ArgView& field, std::size_t n) {
    display_store(field.bytes(), 0, false, Decimal(static_cast<int>(n)));
}
}  // namespace

int ConsultListFiller::run(Args args) {
    const char operation = args[kOperation].data[0];
    if (!loaded_) {
        put_count(args[kCount], 0);
        std::fill_n(args[kList].data, args[kList].size, ' ');
        text_store(args[kText].bytes(), "");
        text_store(args[kWindow].bytes(), "");
        args[kChosenPriority].data[0] = '0';
        loaded_ = true;
        build();
        give_list(args);
        give_entry(args, 0);
        return 0;
    }
    switch (operation) {
        case 'R':
            put_count(args[kCount], 0);
            std::fill_n(args[kList].data, args[kList].size, ' ');
            build();
            give_list(args);
            break;
        case ' ':
            text_store(args[kText].bytes(), "");
            text_store(args[kWindow].bytes(), "");
            args[kChosenPriority].data[0] = '0';
            give_list(args);
            give_entry(args, 0);
            break;
        case 'C':
        case 'D': {
            const std::string_view wanted = args[kText].str();
            for (std::size_t e = 0; e < std::min(count_, kRows); ++e) {
                if (std::string_view(list_.data() + e * kTextRow, kTextWidth) != wanted) continue;
                put_count(args[kRow], e + 1);
                give_entry(args, e);
                break;
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

void ConsultListFiller::build() {
    list_.fill(' ');
    codes_.fill(' ');
    count_ = 0;
    for (const ConsultEntry& entry : entries_) {
        if (count_ == kRows) break;
        char* row = list_.data() + count_ * kTextRow;
        text_store(std::span<char>(row, kTextWidth), utf8_to_latin1(entry.text));
        row[kTextWidth] = kLineFeed;
        char* code = codes_.data() + count_ * kCodeRow;
        text_store(std::span<char>(code, kWindowWidth), entry.window);
        code[kWindowWidth] = kPriority;
        code[kWindowWidth + 1] = kLineFeed;
        ++count_;
    }
}

void ConsultListFiller::give_list(Args args) const {
    put_count(args[kCount], count_);
    std::copy(list_.begin(), list_.end(), args[kList].data);
}

// The window and priority of an entry (0 is entry 1).
void ConsultListFiller::give_entry(Args args, std::size_t entry) const {
    const char* code = codes_.data() + entry * kCodeRow;
    std::copy_n(code, kWindowWidth, args[kWindow].data);
    args[kChosenPriority].data[0] = code[kWindowWidth];
}

}  // namespace erp::pgms
