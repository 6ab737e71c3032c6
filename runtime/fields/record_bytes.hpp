// Byte access for a whole record, so that it can be passed by reference to a
// called program (erp::arg) or copied as one block: a record struct derives
// from RecordBytes<itself>.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace erp {

template <class R>
struct RecordBytes {
    char* data() { return reinterpret_cast<char*>(static_cast<R*>(this)); }
    const char* data() const { return reinterpret_cast<const char*>(static_cast<const R*>(this)); }
    static constexpr std::size_t size() { return sizeof(R); }
    std::span<char> bytes() { return {data(), sizeof(R)}; }
    std::span<const char> bytes() const { return {data(), sizeof(R)}; }
    std::string_view view() const { return {data(), sizeof(R)}; }
};

}  // namespace erp
