// DA062C01: update writer of the accounting control (CTBACTRL): (1) origin
// text 2 ("TR": stock and cost movements), (2) the date up to which that
// origin's movements are posted, digits 8 (year, month, day). The
// company's and unit's row of the origin is replaced.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA062C01.hpp"

namespace erp::pgms {
namespace {

class DA062C01 : public Writer<Tail::company_unit, 2, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column key[] = {{"ACTRL_EMPRESA", text(f.company())},
                              {"ACTRL_UNIDADE", text(f.unit())},
                              {"ACTRL_ORIGEM", text(p(1))}};
        f.remove("CTBACTRL", key);
        const Column row[] = {{"ACTRL_EMPRESA", text(f.company())},
                              {"ACTRL_UNIDADE", text(f.unit())},
                              {"ACTRL_ORIGEM", text(p(1))},
                              {"ACTRL_DATA", date_ymd(p(2).str())}};
        f.insert("CTBACTRL", row);
    }
};
ERP_REGISTER_PROGRAM(DA062C01, routines::DA062C01);

}  // namespace
}  // namespace erp::pgms
