// DA004N01: insert writer of a resource of a work centre and sub-centre
// (CPRACCTR): work centre, sub-centre, resource (text 15 each), yield factor
// (digits 3.2).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA004N01.hpp"

namespace erp::pgms {
namespace {

class DA004N01 : public Writer<Tail::company_unit, 15, 15, 15, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column columns[] = {{"ACCTR_EMPRESA", text(f.company())},  {"ACCTR_UNIDADE", text(f.unit())},
                                  {"ACCTR_CENTRO_TRAB", text(p(1))},     {"ACCTR_SUB_CENTRO", text(p(2))},
                                  {"ACCTR_MAQUINA", text(p(3))},         {"ACCTR_FATOR_APROV", decimal(p(4), 2)}};
        f.insert("CPRACCTR", columns);
    }
};
ERP_REGISTER_PROGRAM(DA004N01, routines::DA004N01);

}  // namespace
}  // namespace erp::pgms
