// A fixed public code table as an outside routine: (1) the code; (2) its
// description (out); (3) a short text (out); (4) RESULT-CODE; then database
// type and the two handles. A listed code answers "00000" with its
// description and short text; any other code answers the routine's message
// and leaves both outputs as they were. The tables are written in UTF-8
// here and handed out in Latin-1, as every screen field holds its text.
#pragma once

#include <span>
#include <string_view>

#include "outside/routine.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::outside {

struct CodeEntry {
    std::string_view code, description, short_text;
};

template <std::size_t CodeWidth, std::size_t DescriptionWidth>
class CodeTable : public Program {
public:
    CodeTable(std::span<const CodeEntry> entries, int not_found) : entries_(entries), not_found_(not_found) {}

    std::span<const std::size_t> parameters() const override {
        return Params<CodeWidth, DescriptionWidth, 20, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        for (const CodeEntry& e : entries_) {
            if (args[0].str() != e.code) continue;
            put(args[1], utf8_to_latin1(e.description));
            put(args[2], utf8_to_latin1(e.short_text));
            set_result(args[3], 0);
            return 0;
        }
        set_result(args[3], not_found_);
        return 0;
    }

private:
    std::span<const CodeEntry> entries_;
    int not_found_;
};

}  // namespace erp::outside
