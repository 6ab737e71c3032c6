// DA039N01: records that an invoice refers to another invoice: one
// VNDANFRF row (company, unit, the invoice's type and number, the referred
// invoice's type and number).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA039N01.hpp"

namespace erp::pgms {
namespace {

// invoice type, number, referred invoice type, referred number.
class DA039N01 : public Writer<Tail::company_unit, 1, 10, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column cols[] = {{"ANFRF_EMPRESA", text(f.company())},
                               {"ANFRF_UNIDADE", text(f.unit())},
                               {"ANFRF_TIPO_NOTA", text(p(1))},
                               {"ANFRF_NUM_NOTA", digits(p(2))},
                               {"ANFRF_TIPO_NREF", text(p(3))},
                               {"ANFRF_NUM_NREF", digits(p(4))}};
        f.insert("VNDANFRF", cols);
    }
};
ERP_REGISTER_PROGRAM(DA039N01, routines::DA039N01);

}  // namespace
}  // namespace erp::pgms
