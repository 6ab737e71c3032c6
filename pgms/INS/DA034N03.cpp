// DA034N03: copies the lines of an invoice (VNDANFLN) under a new type and
// number, each line as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA034N03.hpp"

namespace erp::pgms {
namespace {

// source type, source number, new type, new number.
class DA034N03 : public Writer<Tail::company_unit, 1, 10, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        copy_invoice_rows(f, "VNDANFLN", kInvoiceLineColumns, kInvoiceLineKey, p(1), p(2), p(3), p(4));
    }
};
ERP_REGISTER_PROGRAM(DA034N03, routines::DA034N03);

}  // namespace
}  // namespace erp::pgms
