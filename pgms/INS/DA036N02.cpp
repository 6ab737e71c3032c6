// DA036N02: inserts the observation lines of an invoice or of one of its
// lines into VNDANFOB from a table of 99 lines of 55 characters: every line
// from the first to the last non-blank one, the last one first, each
// line feed turned into a blank. For the observations of an invoice line it
// then adds the number of new lines to the caller's header counter and hands
// the counter to DA027C02.
#include "pgms/common/invoice_columns.hpp"
#include "pgms/common/observations.hpp"
#include "routines/INS/DA036N02.hpp"

namespace erp::pgms {
namespace da036n02_local {
namespace {

constexpr std::size_t kLines = 99, kLineWidth = 55;

// invoice type, number, line key, observation table, header counter (in and
// out), number of lines added.
class DA036N02 : public Writer<Tail::company_unit, 1, 10, 2, kLines * kLineWidth, 2, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& table = p(4);
        bool found = false;
        for (std::size_t i = kLines; i >= 1; --i) {
            char* line = table.data + (i - 1) * kLineWidth;
            const std::string_view text_of_line(line, kLineWidth);
            if (!found && text_of_line.find_first_not_of(' ') == std::string_view::npos) continue;
            found = true;
            std::replace(line, line + kLineWidth, '\n', ' ');
            Num<2> number(Decimal(static_cast<int>(i)));
            const auto key = observation_key(f, p(1), p(2), p(3));
            const std::array<Column, 2> rest{{{"ANFOB_LINHA_OBS", digits(number.view())},
                                              {"ANFOB_DESCRICAO", text(text_of_line)}}};
            f.insert("VNDANFOB", join(key, rest));
        }
        if (is(p(3), "00") || is(p(3), "ZZ")) return;
        update_header_counter(f, p(1), p(2), p(5), p(6), +1);
    }
};
ERP_REGISTER_PROGRAM(DA036N02, routines::DA036N02);

}  // namespace
}  // namespace da036n02_local
}  // namespace erp::pgms
