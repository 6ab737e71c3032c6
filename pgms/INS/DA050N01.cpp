// DA050N01: inserts the observation text of a receiving note under one line
// key into ADMANRMO, from a text area of 99 lines of 55 characters: every
// line from the first to the last non-blank one, the last one first, each
// with its line number and each line feed turned into a blank. The caller's
// area is not changed; an entirely blank area inserts nothing.
#include <algorithm>
#include <array>

#include "pgms/common/writer.hpp"
#include "routines/INS/DA050N01.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace da050n01_local {
namespace {

constexpr std::size_t kLines = 99, kLineWidth = 55;

// note number, line key ("000", "ZZZ" or a note line), text area.
class DA050N01 : public Writer<Tail::company_unit, 10, 3, kLines * kLineWidth> {
    void write(const ParamList& p, WriterFrame& f) override {
        std::copy_n(p(3).data, kLines * kLineWidth, area_.data());
        bool found = false;
        for (std::size_t n = kLines; n >= 1; --n) {
            char* line = area_.data() + (n - 1) * kLineWidth;
            const std::string_view text_of_line(line, kLineWidth);
            if (!found && text_of_line.find_first_not_of(' ') == std::string_view::npos) continue;
            found = true;
            std::replace(line, line + kLineWidth, '\n', ' ');
            Num<2> number(Decimal(static_cast<int>(n)));
            const Column cols[] = {{"ANRMO_EMPRESA", text(f.company())},
                                   {"ANRMO_UNIDADE", text(f.unit())},
                                   {"ANRMO_NUM_NRM", digits(p(1))},
                                   {"ANRMO_LINHA_NRM", text(p(2))},
                                   {"ANRMO_LINHA", digits(number.view())},
                                   {"ANRMO_OBSERVACAO", text(text_of_line)}};
            f.insert("ADMANRMO", cols);
        }
    }

    std::array<char, kLines * kLineWidth> area_{};  // the writer's own copy
};
ERP_REGISTER_PROGRAM(DA050N01, routines::DA050N01);

}  // namespace
}  // namespace da050n01_local
}  // namespace erp::pgms
