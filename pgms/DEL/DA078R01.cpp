// DA078R01: delete writer of the tax-situation codes (GRLATCST): operation
// (text 1), classification (text 15), fiscal code (text 4). Operation "1"
// removes the row of the company, unit, classification and fiscal code;
// any other operation changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA078R01.hpp"

namespace erp::pgms {
namespace {

class DA078R01 : public Writer<Tail::company_unit, 1, 15, 4> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {{"ATCST_EMPRESA", text(f.company())},
                                {"ATCST_UNIDADE", text(f.unit())},
                                {"ATCST_CLASS_FISCAL", text(p(2))},
                                {"ATCST_COD_FISCAL", text(p(3))}};
        f.remove("GRLATCST", where);
    }
};
ERP_REGISTER_PROGRAM(DA078R01, routines::DA078R01);

}  // namespace
}  // namespace erp::pgms
