// DA049C03: update writer of the material amounts of one receiving-note
// line (ADMANRMI): note (digits 10), note line (digits 3), material cost,
// material value in the second and in the third currency (digits 10.2
// each).
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA049C03.hpp"

namespace erp::pgms {
namespace {

class DA049C03 : public Writer<Tail::company_unit, 10, 3, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANRMI_CUSTO_MAT", decimal(p(3), 2)},
                              {"ANRMI_VLR_MAT_2", decimal(p(4), 2)},
                              {"ANRMI_VLR_MAT_3", decimal(p(5), 2)}};
        const Column where[] = {{"ANRMI_EMPRESA", text(f.company())}, {"ANRMI_UNIDADE", text(f.unit())},
                                {"ANRMI_NUM_NRM", digits(p(1))},      {"ANRMI_LINHA_NRM", digits(p(2))}};
        f.update("ADMANRMI", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA049C03, routines::DA049C03);

}  // namespace
}  // namespace erp::pgms
