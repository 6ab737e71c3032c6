// DA025N01: inserts one addition of an invoice line's import declaration
// into VNDANFAI.
#include "pgms/common/invoice_columns.hpp"
#include "routines/INS/DA025N01.hpp"

namespace erp::pgms {
namespace {

// invoice type, number, line, guide, addition number, addition sequence,
// manufacturer type, manufacturer code, drawback reference, discount amount.
class DA025N01 : public Writer<Tail::company_unit, 1, 10, 2, 15, 3, 5, 1, 5, 20, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("VNDANFAI", join(addition_key(f, p(1), p(2), p(3), p(4), p(5), p(6)),
                                  addition_values(p)));
    }
};
ERP_REGISTER_PROGRAM(DA025N01, routines::DA025N01);

}  // namespace
}  // namespace erp::pgms
