// DA034N01: copies the lines of an invoice (VNDANFLN) to a new number of
// the same type, each line as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA034N01.hpp"

namespace erp::pgms {
namespace {

// invoice type, number, new number.
class DA034N01 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        copy_invoice_rows(f, "VNDANFLN", kInvoiceLineColumns, kInvoiceLineKey, p(1), p(2), p(1), p(3));
    }
};
ERP_REGISTER_PROGRAM(DA034N01, routines::DA034N01);

}  // namespace
}  // namespace erp::pgms
