// DA044R01: delete writer of the instalments (ADMANRDP) of a receiving note:
// (1) mode text 1; (2) note number digits 10; (3) a date digits 8; then
// company, unit, database type and the two handles.
// Mode "1" removes every instalment of the note in the company and unit (the
// date is not used), and the payables (FINATPAG) made from them and from its
// freight bills (FINATPFR), so a deleted note leaves nothing owed behind;
// another mode does nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA044R01.hpp"

namespace erp::pgms {
namespace {

class DA044R01 : public Writer<Tail::company_unit, 1, 10, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column key[] = {{"ANRDP_EMPRESA", text(f.company())},
                              {"ANRDP_UNIDADE", text(f.unit())},
                              {"ANRDP_NUM_NRM", digits(p(2))}};
        f.remove("ADMANRDP", key);
        const Column payables[] = {{"ATPAG_EMPRESA", text(f.company())},
                                   {"ATPAG_UNIDADE", text(f.unit())},
                                   {"ATPAG_NUM_NRM", digits(p(2))}};
        f.remove("FINATPAG", payables);
        const Column freight[] = {{"ATPFR_EMPRESA", text(f.company())},
                                  {"ATPFR_UNIDADE", text(f.unit())},
                                  {"ATPFR_NUM_NRM", digits(p(2))}};
        f.remove("FINATPFR", freight);
    }
};
ERP_REGISTER_PROGRAM(DA044R01, routines::DA044R01);

}  // namespace
}  // namespace erp::pgms
