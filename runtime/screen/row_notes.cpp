#include "runtime/screen/row_notes.hpp"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

namespace erp::screen {

namespace {
constexpr std::size_t kKeptLists = 64;

struct Kept {
    std::string list;
    std::vector<std::string> notes;
};

std::mutex& guard() {
    static std::mutex m;
    return m;
}
std::deque<Kept>& kept() {
    static std::deque<Kept> lists;
    return lists;
}
}  // namespace

void remember_row_notes(std::string_view list, std::vector<std::string> notes) {
    const std::lock_guard<std::mutex> lock(guard());
    auto& lists = kept();
    std::erase_if(lists, [&](const Kept& k) { return k.list == list; });
    if (notes.empty()) return;
    if (lists.size() == kKeptLists) lists.pop_front();
    lists.push_back({std::string(list), std::move(notes)});
}

std::vector<std::string> row_notes(std::string_view list) {
    const std::lock_guard<std::mutex> lock(guard());
    const auto& lists = kept();
    const auto it = std::find_if(lists.rbegin(), lists.rend(), [&](const Kept& k) { return k.list == list; });
    return it == lists.rend() ? std::vector<std::string>{} : it->notes;
}

}  // namespace erp::screen
