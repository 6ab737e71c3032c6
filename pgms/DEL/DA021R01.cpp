// DA021R01: removes address rows of a company (SUPAMAIL): operation text 1,
// company type text 1, company code digits 5, access text 1, identification
// text 20; then the database type and the two handles. Operation "3"
// removes every row of the company with that access, whatever the
// identification; other operations change nothing. Runs inside the
// caller's transaction.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA021R01.hpp"

namespace erp::pgms {
namespace {

class DA021R01 : public Writer<Tail::database_only, 1, 1, 5, 1, 20> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "3")) return;
        const Column rows[] = {{"AMAIL_TIPO", text(p(2))},
                               {"AMAIL_CODIGO", digits(p(3))},
                               {"AMAIL_ACESSO", text(p(4))}};
        f.remove("SUPAMAIL", rows);
    }
};
ERP_REGISTER_PROGRAM(DA021R01, routines::DA021R01);

}  // namespace
}  // namespace erp::pgms
