// DA016R01: delete writer of an item's accounting accounts under one fiscal
// code (VNDAITCE): operation (text 1), item code (text 16), fiscal code
// (text 4). Operation "1" removes the row of the company, unit, item and
// fiscal code; any other operation changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA016R01.hpp"

namespace erp::pgms {
namespace {

class DA016R01 : public Writer<Tail::company_unit, 1, 16, 4> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {{"AITCE_EMPRESA", text(f.company())}, {"AITCE_UNIDADE", text(f.unit())},
                                {"AITCE_COD_ITEM", text(p(2))},       {"AITCE_COD_FISCAL", text(p(3))}};
        f.remove("VNDAITCE", where);
    }
};
ERP_REGISTER_PROGRAM(DA016R01, routines::DA016R01);

}  // namespace
}  // namespace erp::pgms
