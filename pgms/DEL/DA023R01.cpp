// DA023R01: delete writer of a machine (GRLAMAQN): operation (text 1),
// machine (text 15). Operation "1" removes the row of the company, unit and
// machine; any other operation changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA023R01.hpp"

namespace erp::pgms {
namespace {

class DA023R01 : public Writer<Tail::company_unit, 1, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {
            {"EMPRESA", text(f.company())}, {"UNIDADE", text(f.unit())}, {"RECURSO", text(p(2))}};
        f.remove("GRLAMAQN", where);
    }
};
ERP_REGISTER_PROGRAM(DA023R01, routines::DA023R01);

}  // namespace
}  // namespace erp::pgms
