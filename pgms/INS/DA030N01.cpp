// DA030N01: inserts one import declaration (guide) of an invoice line into
// VNDANFDI.
#include "pgms/common/invoice_columns.hpp"
#include "routines/INS/DA030N01.hpp"

namespace erp::pgms {
namespace {

// invoice type, number, line, guide number, guide type, guide date and
// clearance date (day, month, year), clearance place, state of clearance,
// transport route, AFRMM amount, import type, third party's CNPJ and state,
// exporter type and code.
class DA030N01
    : public Writer<Tail::company_unit, 1, 10, 2, 15, 1, 8, 8, 20, 2, 2, 12, 1, 14, 2, 1, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("VNDANFDI", join(declaration_key(f, p(1), p(2), p(3), p(4)), declaration_values(p, 5)));
    }
};
ERP_REGISTER_PROGRAM(DA030N01, routines::DA030N01);

}  // namespace
}  // namespace erp::pgms
