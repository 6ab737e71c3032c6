// DA023N01: insert writer of a machine (GRLAMAQN): machine (text 15),
// description (text 80), abbreviation (text 20), status (text 1).
#include "pgms/common/machine_columns.hpp"
#include "routines/INS/DA023N01.hpp"

namespace erp::pgms {
namespace {

class DA023N01 : public Writer<Tail::company_unit, 15, 80, 20, 1> {
    void write(const ParamList& p, WriterFrame& f) override { f.insert("GRLAMAQN", machine_columns(f, p)); }
};
ERP_REGISTER_PROGRAM(DA023N01, routines::DA023N01);

}  // namespace
}  // namespace erp::pgms
