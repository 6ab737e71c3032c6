// DA020C01: update writer of a user's amounts row (GRLAUSVL): the
// parameters of DA020N01; the row of the company, unit and user takes the
// code, the amounts and the indicator.
#include "pgms/common/user_amounts_columns.hpp"
#include "routines/UPD/DA020C01.hpp"

namespace erp::pgms {
namespace {

class DA020C01 : public Writer<Tail::company_unit, 15, 1, 12, 12, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = user_amounts_columns(f, p);
        f.update("GRLAUSVL", Columns(cols).subspan(kUserAmountsKey), Columns(cols).first(kUserAmountsKey));
    }
};
ERP_REGISTER_PROGRAM(DA020C01, routines::DA020C01);

}  // namespace
}  // namespace erp::pgms
