// CHK00008 stand-in: the multi-line text editor routine of the wider suite,
// as the observations editor MTLP0008 calls it. (1) event name text 18;
// (2) editor mode text 1; (3), (4), (5) the editor counters, digits 3 each;
// (6) the page, 10 lines of 55; (7) the text, 99 lines of 55; (8) a topic
// text, 99 lines of 55; (9) RESULT-CODE; (10) company; (11) unit;
// (12) database type; (13), (14) the handles.
//
// The page shows ten lines of the text from the line in the first counter
// (1 to 90), and the user types over it in place (text_page.hpp: the
// events "INICIALIZA", "PRO-INICIO", "PRO-FINAL" and "EFETIVA"). Every
// event answers "00000"; the other events change nothing else.
#include "outside/routine.hpp"
#include "outside/text_page.hpp"

namespace erp::outside {
namespace {

constexpr std::size_t kWidth = text_page::kWidth, kPageLines = text_page::kPageLines, kLines = 99;

class CHK00008 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 3, 3, 3, kPageLines * kWidth, kLines * kWidth, kLines * kWidth, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        text_page::step(trimmed(args[0]), args[2], args[5].bytes(), args[6].bytes());
        set_result(args[8], 0);
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00008, "PGMS\\CHK\\CHK00008.DLL");
}  // namespace erp::outside
