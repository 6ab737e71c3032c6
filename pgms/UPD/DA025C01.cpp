// DA025C01: updates one addition of an invoice line's import declaration in
// VNDANFAI; the key columns stay as they are.
#include "pgms/common/invoice_columns.hpp"
#include "routines/UPD/DA025C01.hpp"

namespace erp::pgms {
namespace {

// Same parameters as the insert DA025N01.
class DA025C01 : public Writer<Tail::company_unit, 1, 10, 2, 15, 3, 5, 1, 5, 20, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("VNDANFAI", addition_values(p), addition_key(f, p(1), p(2), p(3), p(4), p(5), p(6)));
    }
};
ERP_REGISTER_PROGRAM(DA025C01, routines::DA025C01);

}  // namespace
}  // namespace erp::pgms
