// DA022N01: inserts one qualification of a resource (machine) into
// CPRAMAQL with the date of its last revision ("99999999" when the
// qualification screen replaces a resource's list).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA022N01.hpp"

namespace erp::pgms {
namespace {

// resource code, qualification code, revision date (day, month, year).
class DA022N01 : public Writer<Tail::company_unit, 15, 2, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column cols[] = {{"AMAQL_EMPRESA", text(f.company())},
                               {"AMAQL_UNIDADE", text(f.unit())},
                               {"AMAQL_RECURSO", text(p(1))},
                               {"AMAQL_QUALIFICACAO", text(p(2))},
                               {"AMAQL_DATA_REV", date_dmy(p(3))}};
        f.insert("CPRAMAQL", cols);
    }
};
ERP_REGISTER_PROGRAM(DA022N01, routines::DA022N01);

}  // namespace
}  // namespace erp::pgms
