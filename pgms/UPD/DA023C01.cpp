// DA023C01: update writer of a machine (GRLAMAQN): the parameters of the
// insert writer DA023N01; the row of the company, unit and machine takes
// the description, abbreviation and status.
#include "pgms/common/machine_columns.hpp"
#include "routines/UPD/DA023C01.hpp"

namespace erp::pgms {
namespace {

class DA023C01 : public Writer<Tail::company_unit, 15, 80, 20, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = machine_columns(f, p);
        f.update("GRLAMAQN", Columns(cols).subspan(3), Columns(cols).first(3));
    }
};
ERP_REGISTER_PROGRAM(DA023C01, routines::DA023C01);

}  // namespace
}  // namespace erp::pgms
