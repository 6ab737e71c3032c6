// DA027C02: stores the number of observation lines of an invoice's lines,
// as the observation writers recomputed it, in the invoice header
// (ANFCD_NRO_OBSERV).
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C02.hpp"

namespace erp::pgms {
namespace {

// invoice type, invoice number, counter (digits 2).
class DA027C02 : public Writer<Tail::company_unit, 1, 10, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANFCD_NRO_OBSERV", digits(p(3))}};
        const Column key[] = {{"ANFCD_EMPRESA", text(f.company())},
                              {"ANFCD_UNIDADE", text(f.unit())},
                              {"ANFCD_TIPO_NOTA", text(p(1))},
                              {"ANFCD_NUM_NOTA", digits(p(2))}};
        f.update("VNDANFCD", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA027C02, routines::DA027C02);

}  // namespace
}  // namespace erp::pgms
