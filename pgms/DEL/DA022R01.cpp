// DA022R01: deletes machine qualifications from CPRAMAQL by mode: "1" every
// qualification of a resource, "2" one qualification on every resource of
// every company and unit (the statement has no company or unit condition),
// "3" one qualification of a resource.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA022R01.hpp"

namespace erp::pgms {
namespace {

// mode, resource code, qualification code.
class DA022R01 : public Writer<Tail::company_unit, 1, 15, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        const Column key[] = {{"AMAQL_EMPRESA", text(f.company())},
                              {"AMAQL_UNIDADE", text(f.unit())},
                              {"AMAQL_RECURSO", text(p(2))},
                              {"AMAQL_QUALIFICACAO", text(p(3))}};
        switch (mode) {
            case 0: f.remove("CPRAMAQL", Columns(key).first(3)); break;
            case 1: f.remove("CPRAMAQL", Columns(key).last(1)); break;
            default: f.remove("CPRAMAQL", key); break;
        }
    }
};
ERP_REGISTER_PROGRAM(DA022R01, routines::DA022R01);

}  // namespace
}  // namespace erp::pgms
