// The company and setting readers of the wider suite that hand back one
// fixed-width record: (1) function code text 1; (2) the record (out); then
// the routine tail: (3) RESULT-CODE, (4) company text 2, (5) unit text 8,
// (6) database type, (7), (8) the handles. This installation keeps none of
// their settings: function "1" answers "00000" with a record of blanks, zeros
// at the positions its callers read as digits, and the values the
// installation knows where it knows them. Another code changes nothing.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "outside/routine.hpp"

namespace erp::outside {

// What the record holds at a position (from 1).
struct RecordValue {
    std::size_t position;
    std::string_view value;
};

template <std::size_t N>
class SettingsRecord : public Program {
public:
    explicit SettingsRecord(std::span<const RecordValue> values) : values_(values) {}

    std::span<const std::size_t> parameters() const override { return Params<1, N, 5, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char* record = args[1].data;
        std::memset(record, ' ', N);
        for (const RecordValue& v : values_) std::memcpy(record + v.position - 1, v.value.data(), v.value.size());
        set_result(args[2], 0);
        return 0;
    }

private:
    std::span<const RecordValue> values_;
};

}  // namespace erp::outside
