// DA078C01: update writer of the tax-situation codes (GRLATCST): the
// parameters of DA078N01; the row of the company, unit, classification and
// fiscal code takes the fourteen values.
#include "pgms/common/tax_situation_columns.hpp"
#include "routines/UPD/DA078C01.hpp"

namespace erp::pgms {
namespace {

class DA078C01 : public Writer<Tail::company_unit, 15, 4, 7, 5, 2, 2, 2, 2, 3, 3, 8, 2, 9, 10, 1, 3> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = tax_situation_columns(f, p);
        f.update("GRLATCST", Columns(cols).subspan(kTaxSituationKey), Columns(cols).first(kTaxSituationKey));
    }
};
ERP_REGISTER_PROGRAM(DA078C01, routines::DA078C01);

}  // namespace
}  // namespace erp::pgms
