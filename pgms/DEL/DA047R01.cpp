// DA047R01: delete writer of the attachments (ADMANRAN) of a receiving note:
// (1) mode text 1; (2) note number digits 10; (3) a text 100; then company,
// unit, database type and the two handles.
// Mode "1" removes every attachment of the note in the company and unit (the
// text is not used); another mode does nothing. The attached files
// themselves stay where they are.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA047R01.hpp"

namespace erp::pgms {
namespace {

class DA047R01 : public Writer<Tail::company_unit, 1, 10, 100> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column key[] = {{"ANRAN_EMPRESA", text(f.company())},
                              {"ANRAN_UNIDADE", text(f.unit())},
                              {"ANRAN_NUM_NRM", digits(p(2))}};
        f.remove("ADMANRAN", key);
    }
};
ERP_REGISTER_PROGRAM(DA047R01, routines::DA047R01);

}  // namespace
}  // namespace erp::pgms
