// DA049C02: stores the amounts worked out for a receiving-note item built
// from an invoice (ADMANRMI): the three sums of the return against the
// referenced invoice's line as ICMS base, ICMS and IPI, and the five amounts
// of the item's fiscal operation as material cost and the recovered ICMS,
// IPI, PIS and COFINS.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA049C02.hpp"

namespace erp::pgms {
namespace {

// note number, note line (digits 3), three sums and five amounts (digits
// 10.2 each).
class DA049C02 : public Writer<Tail::company_unit, 10, 3, 12, 12, 12, 12, 12, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANRMI_BASE_ICM", decimal(p(3), 2)},
                              {"ANRMI_VALOR_ICM", decimal(p(4), 2)},
                              {"ANRMI_VALOR_IPI", decimal(p(5), 2)},
                              {"ANRMI_CUSTO_MAT", decimal(p(6), 2)},
                              {"ANRMI_CRED_ICM", decimal(p(7), 2)},
                              {"ANRMI_CRED_IPI", decimal(p(8), 2)},
                              {"ANRMI_CRED_PIS", decimal(p(9), 2)},
                              {"ANRMI_CRED_COFINS", decimal(p(10), 2)}};
        const Column key[] = {{"ANRMI_EMPRESA", text(f.company())},
                              {"ANRMI_UNIDADE", text(f.unit())},
                              {"ANRMI_NUM_NRM", digits(p(1))},
                              {"ANRMI_LINHA_NRM", digits(p(2))}};
        f.update("ADMANRMI", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA049C02, routines::DA049C02);

}  // namespace
}  // namespace erp::pgms
