// CHK00008 stand-in: the multi-line text editor routine of the wider suite,
// as the observations editor MTLP0008 calls it. (1) event name text 18;
// (2) editor mode text 1; (3), (4), (5) the editor counters, digits 3 each;
// (6) the page, 10 lines of 55; (7) the text, 99 lines of 55; (8) a topic
// text, 99 lines of 55; (9) RESULT-CODE; (10) company; (11) unit;
// (12) database type; (13), (14) the handles.
//
// The page shows ten lines of the text from the line in the first counter
// (1 to 90), and the user types over it in place:
//   "INICIALIZA"  the page from the first counter's line;
//   "PRO-INICIO"  the page written back, then the ten lines before it;
//   "PRO-FINAL"   the page written back, then the ten lines after it;
//   "EFETIVA"     the page written back into the text (before a save).
// Every event answers "00000"; the other events change nothing else.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "outside/routine.hpp"

namespace erp::outside {
namespace {

constexpr std::size_t kWidth = 55, kPageLines = 10, kLines = 99;
constexpr std::size_t kLastFirst = kLines - kPageLines + 1;  // 90

class CHK00008 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 3, 3, 3, kPageLines * kWidth, kLines * kWidth, kLines * kWidth, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const std::string_view event = trimmed(args[0]);
        const ArgView& counter = args[2];
        char* page = args[5].data;
        char* text = args[6].data;
        std::size_t first = first_line(counter);
        if (event == "INICIALIZA") {
            show(page, text, first, counter);
        } else if (event == "PRO-INICIO" || event == "PRO-FINAL") {
            keep(page, text, first);
            first = event == "PRO-INICIO" ? (first > kPageLines ? first - kPageLines : 1)
                                          : std::min(first + kPageLines, kLastFirst);
            show(page, text, first, counter);
        } else if (event == "EFETIVA") {
            keep(page, text, first);
        }
        set_result(args[8], 0);
        return 0;
    }

private:
    // The first counter as a line from 1 to 90; anything else is line 1.
    static std::size_t first_line(const ArgView& counter) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < counter.size; ++i) {
            const char c = counter.data[i];
            if (c < '0' || c > '9') return 1;
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        return std::clamp<std::size_t>(n, 1, kLastFirst);
    }
    static void show(char* page, const char* text, std::size_t first, const ArgView& counter) {
        std::memcpy(page, text + (first - 1) * kWidth, kPageLines * kWidth);
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03zu", first);
        std::memcpy(counter.data, digits, 3);
    }
    static void keep(const char* page, char* text, std::size_t first) {
        std::memcpy(text + (first - 1) * kWidth, page, kPageLines * kWidth);
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00008, "PGMS\\CHK\\CHK00008.DLL");
}  // namespace erp::outside
