// DA027N03: the header of an entry invoice linked to an invoice: the source
// header (VNDANFCD) copied under the new type and number, with the nature of
// operation and operation type the caller gives and the given date as its
// registration date (ANFCD_DATA_CAD); every other column as the source
// holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA027N03.hpp"

namespace erp::pgms {
namespace {

// source type, source number, new type, new number, nature of operation
// (text 8), operation type (text 3), date.
class DA027N03 : public Writer<Tail::company_unit, 1, 10, 1, 10, 8, 3, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        copy_invoice_rows(f, "VNDANFCD", kInvoiceHeaderColumns, kInvoiceHeaderKey, p(1), p(2), p(3),
                          p(4),
                          {{"ANFCD_NATU_OPER", text(p(5))},
                           {"ANFCD_TIPO_OPER", text(p(6))},
                           {"ANFCD_DATA_CAD", date_ymd(p(7).str())}});
    }
};
ERP_REGISTER_PROGRAM(DA027N03, routines::DA027N03);

}  // namespace
}  // namespace erp::pgms
