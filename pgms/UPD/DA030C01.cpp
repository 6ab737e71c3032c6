// DA030C01: updates the import declaration of one guide on one invoice line
// in VNDANFDI; the key columns stay as they are.
#include "pgms/common/invoice_columns.hpp"
#include "routines/UPD/DA030C01.hpp"

namespace erp::pgms {
namespace {

// Same parameters as the insert DA030N01.
class DA030C01
    : public Writer<Tail::company_unit, 1, 10, 2, 15, 1, 8, 8, 20, 2, 2, 12, 1, 14, 2, 1, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("VNDANFDI", declaration_values(p, 5), declaration_key(f, p(1), p(2), p(3), p(4)));
    }
};
ERP_REGISTER_PROGRAM(DA030C01, routines::DA030C01);

}  // namespace
}  // namespace erp::pgms
