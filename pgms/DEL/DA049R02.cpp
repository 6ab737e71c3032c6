// DA049R02: delete writer of one receiving-note line as the whole note is
// deleted: (1) operation "1"; (2) note number digits 10; (3) line number
// digits 3; (4) line kind text 1; (5)-(8) order type text 1, order number
// digits 10, order line digits 2, delivery instalment digits 2; (9)
// received quantity digits 11, 3 decimals; (10) conversion factor digits
// 15, 7 decimals; then company, unit, database type and the two handles.
// Operation "1" deletes the line's ADMANRMI row; the order's quantities are
// not this installation's. Another operation does nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA049R02.hpp"

namespace erp::pgms {
namespace {

class DA049R02 : public Writer<Tail::company_unit, 1, 10, 3, 1, 1, 10, 2, 2, 11, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {{"ANRMI_EMPRESA", text(f.company())},
                                {"ANRMI_UNIDADE", text(f.unit())},
                                {"ANRMI_NUM_NRM", digits(p(2))},
                                {"ANRMI_LINHA_NRM", digits(p(3))}};
        f.remove("ADMANRMI", where);
    }
};
ERP_REGISTER_PROGRAM(DA049R02, routines::DA049R02);

}  // namespace
}  // namespace erp::pgms
