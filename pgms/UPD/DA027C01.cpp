// DA027C01: marks an issued invoice as booked in the output register
// (ANFCD_FLAG_RSCD := "S"). The fiscal file takes only marked invoices and
// the register run selects only unmarked ones.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C01.hpp"

namespace erp::pgms {
namespace {

// invoice type, invoice number.
class DA027C01 : public Writer<Tail::company_unit, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANFCD_FLAG_RSCD", constant("'S'")}};
        const Column key[] = {{"ANFCD_EMPRESA", text(f.company())},
                              {"ANFCD_UNIDADE", text(f.unit())},
                              {"ANFCD_TIPO_NOTA", text(p(1))},
                              {"ANFCD_NUM_NOTA", digits(p(2))}};
        f.update("VNDANFCD", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA027C01, routines::DA027C01);

}  // namespace
}  // namespace erp::pgms
