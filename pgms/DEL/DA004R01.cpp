// DA004R01: delete writer of a resource of a work centre and sub-centre
// (CPRACCTR): operation (text 1), work centre, sub-centre, resource (text 15
// each); "1" removes that row, another operation nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA004R01.hpp"

namespace erp::pgms {
namespace {

class DA004R01 : public Writer<Tail::company_unit, 1, 15, 15, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {{"ACCTR_EMPRESA", text(f.company())}, {"ACCTR_UNIDADE", text(f.unit())},
                                {"ACCTR_CENTRO_TRAB", text(p(2))},    {"ACCTR_SUB_CENTRO", text(p(3))},
                                {"ACCTR_MAQUINA", text(p(4))}};
        f.remove("CPRACCTR", where);
    }
};
ERP_REGISTER_PROGRAM(DA004R01, routines::DA004R01);

}  // namespace
}  // namespace erp::pgms
