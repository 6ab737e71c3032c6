// DA027N01: copies an invoice header (VNDANFCD) to a new number of the same
// type, registered on the given date (ANFCD_DATA_CAD, year, month, day);
// every other column as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA027N01.hpp"

namespace erp::pgms {
namespace {

// invoice type, number, new number, date.
class DA027N01 : public Writer<Tail::company_unit, 1, 10, 10, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        copy_invoice_rows(f, "VNDANFCD", kInvoiceHeaderColumns, kInvoiceHeaderKey, p(1), p(2), p(1),
                          p(3), {{"ANFCD_DATA_CAD", date_ymd(p(4).str())}});
    }
};
ERP_REGISTER_PROGRAM(DA027N01, routines::DA027N01);

}  // namespace
}  // namespace erp::pgms
