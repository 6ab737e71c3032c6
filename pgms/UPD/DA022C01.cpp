// DA022C01: sets the revision date of one qualification of a resource in
// CPRAMAQL. A resource and qualification without a row change nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA022C01.hpp"

namespace erp::pgms {
namespace {

// resource code, qualification code, revision date (day, month, year).
class DA022C01 : public Writer<Tail::company_unit, 15, 2, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AMAQL_DATA_REV", date_dmy(p(3))}};
        const Column key[] = {{"AMAQL_EMPRESA", text(f.company())},
                              {"AMAQL_UNIDADE", text(f.unit())},
                              {"AMAQL_RECURSO", text(p(1))},
                              {"AMAQL_QUALIFICACAO", text(p(2))}};
        f.update("CPRAMAQL", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA022C01, routines::DA022C01);

}  // namespace
}  // namespace erp::pgms
