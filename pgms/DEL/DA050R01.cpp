// DA050R01: deletes receiving-note observations from ADMANRMO by mode: "1"
// every line key of the note, "2" the lines of one line key.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA050R01.hpp"

namespace erp::pgms {
namespace {

// mode, note number, line key, a text line number that is not read.
class DA050R01 : public Writer<Tail::company_unit, 1, 10, 3, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "12");
        if (mode == unknown_mode) return;
        const Column key[] = {{"ANRMO_EMPRESA", text(f.company())},
                              {"ANRMO_UNIDADE", text(f.unit())},
                              {"ANRMO_NUM_NRM", digits(p(2))},
                              {"ANRMO_LINHA_NRM", text(p(3))}};
        f.remove("ADMANRMO", Columns(key).first(3 + mode));
    }
};
ERP_REGISTER_PROGRAM(DA050R01, routines::DA050R01);

}  // namespace
}  // namespace erp::pgms
