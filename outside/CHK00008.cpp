// CHK00008 stand-in: the multi-line text editor routine of the wider suite,
// as the observations editor MTLP0008 and the operation-sheet revisions
// TECP0002 call it. (1) event name text 18; (2) editor mode text 1 (the
// topic setting); (3), (4), (5) the editor counters, digits 3 each; (6) the
// page, 10 lines of 55; (7) the text, 99 lines of 55; (8) a topic text, 99
// lines of 55; (9) RESULT-CODE; (10) company; (11) unit; (12) database
// type; (13), (14) the handles.
//
// The page shows ten lines of the text from the line in the first counter
// (1 to 90), and the user types over it in place (text_page.hpp: the
// events "INICIALIZA", "PRO-INICIO", "PRO-FINAL" and "EFETIVA"). The line
// a line event acts on is the page's line in the second counter (1 to 10;
// otherwise its first). With the page kept into the text first:
//   "LINHA99"       the last page (lines 90 to 99);
//   "MOVE-TEXTO"    the page shown again as kept;
//   "FORMATA"       the blank lines between the lines closed up;
//   "ABRE-LINHA"    a blank line opened at the line, those after it one down;
//   "EXCLUI-LINHA"  the line removed, those after it one up;
//   "TOPICO"        the topic's lines (to its last one not blank) put in at
//                   the line, those after them down.
// "DESEDITA" shows the page again from the text, dropping what was typed.
// A line event that would push a written line past line 99 changes nothing
// and answers 597 "Limite Máximo de ocorrências excedido"; every other
// event answers "00000"; other events change nothing.
#include <algorithm>
#include <cstring>
#include <string>

#include "messages/too_many_entries.hpp"
#include "outside/routine.hpp"
#include "outside/text_page.hpp"
#include "routines/CHK/CHK00008.hpp"

namespace erp::outside {
namespace {

constexpr std::size_t kWidth = text_page::kWidth, kPageLines = text_page::kPageLines, kLines = 99;

// Lines written (the last line not blank, counted from 1; 0 for none).
std::size_t used_lines(std::span<const char> text) {
    const std::size_t lines = text.size() / kWidth;
    for (std::size_t n = lines; n > 0; --n)
        if (std::string_view(text.data() + (n - 1) * kWidth, kWidth).find_first_not_of(' ') !=
            std::string_view::npos)
            return n;
    return 0;
}

class CHK00008 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 3, 3, 3, kPageLines * kWidth, kLines * kWidth, kLines * kWidth, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const std::string_view event = trimmed(args[0]);
        const std::span<char> page = args[5].bytes(), text = args[6].bytes();
        set_result(args[8], 0);
        const std::size_t first = text_page::first_line(args[2], kLines);
        if (event == "DESEDITA") {
            text_page::show(page, text, first, args[2]);
            return 0;
        }
        const bool line_event = event == "LINHA99" || event == "MOVE-TEXTO" || event == "FORMATA" ||
                                event == "ABRE-LINHA" || event == "EXCLUI-LINHA" || event == "TOPICO";
        if (!line_event) {
            text_page::step(event, args[2], page, text);
            return 0;
        }
        text_page::keep(page, text, first);
        std::size_t at = first;  // the line acted on, from 1
        const std::string_view line_in_page = args[3].str();
        if (line_in_page.find_first_not_of("0123456789") == std::string_view::npos) {
            const std::size_t n = static_cast<std::size_t>(std::stoi(std::string(line_in_page)));
            if (n >= 1 && n <= kPageLines) at = first + n - 1;
        }
        std::string t(text.data(), text.size());
        if (event == "FORMATA") {
            std::string closed;
            for (std::size_t l = 0; l < kLines; ++l) {
                const std::string line = t.substr(l * kWidth, kWidth);
                if (line.find_first_not_of(' ') != std::string::npos) closed += line;
            }
            closed.resize(t.size(), ' ');
            t = closed;
        } else if (event == "ABRE-LINHA" || event == "TOPICO") {
            std::string inserted(kWidth, ' ');
            if (event == "TOPICO") {
                const std::span<const char> topic = args[7].bytes();
                inserted.assign(topic.data(), used_lines(topic) * kWidth);
            }
            t.insert((at - 1) * kWidth, inserted);
            if (t.find_first_not_of(' ', text.size()) != std::string::npos) {
                set_result(args[8], messages::kTooManyEntries);
                text_page::show(page, text, first, args[2]);
                return 0;
            }
            t.resize(text.size(), ' ');
        } else if (event == "EXCLUI-LINHA") {
            t.erase((at - 1) * kWidth, kWidth);
            t.resize(text.size(), ' ');
        }
        std::memcpy(text.data(), t.data(), text.size());
        text_page::show(page, text, event == "LINHA99" ? text_page::last_first(kLines) : first, args[2]);
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00008, routines::CHK00008);
}  // namespace erp::outside
