// DA021N01: inserts one address row of a company (SUPAMAIL): company type
// text 1, company code digits 5, access text 1, identification text 20,
// address text 50; then the database type and the two handles. Runs inside
// the caller's transaction.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA021N01.hpp"

namespace erp::pgms {
namespace {

class DA021N01 : public Writer<Tail::database_only, 1, 5, 1, 20, 50> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column row[] = {{"AMAIL_TIPO", text(p(1))},
                              {"AMAIL_CODIGO", digits(p(2))},
                              {"AMAIL_ACESSO", text(p(3))},
                              {"AMAIL_IDENTIFICA", text(p(4))},
                              {"AMAIL_E_MAIL_WWW", text(p(5))}};
        f.insert("SUPAMAIL", row);
    }
};
ERP_REGISTER_PROGRAM(DA021N01, routines::DA021N01);

}  // namespace
}  // namespace erp::pgms
