// Answers a batch run keeps for itself: a routine's or a conversion's
// answer for a key, asked once and kept while the run lasts, because what
// it reads does not change meanwhile (a register, the calendar, the text of
// a number). At most `limit` answers are kept; past them an answer is made
// each time it is asked for, so memory stays bounded whatever the run.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace erp::pgms {

// Hashes a std::string key and a std::string_view alike, so that a text
// key is looked up without making a string of it.
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class Key, class Value>
class RunMemo {
    using Hash = std::conditional_t<std::is_same_v<Key, std::string>, TextKeyHash, std::hash<Key>>;

public:
    explicit RunMemo(std::size_t limit) : limit_(limit) {}

    // The answer kept for `key`, else `make()`'s, kept while there is room.
    // The reference holds until the next call.
    template <class K, class Make>
    const Value& get(const K& key, Make&& make) {
        if (const auto it = answers_.find(key); it != answers_.end()) return it->second;
        if (answers_.size() >= limit_) {
            spare_ = make();
            return spare_;
        }
        return answers_.emplace(Key(key), make()).first->second;
    }

    // A new run: nothing kept.
    void clear() { answers_.clear(); }

private:
    std::size_t limit_;
    std::unordered_map<Key, Value, Hash, std::equal_to<>> answers_;
    Value spare_{};
};

}  // namespace erp::pgms
