// CHK00125 installment registration of a sales invoice: (1) function code
// text 1 ("1"); (2) invoice type text 1; (3) invoice number digits 10; (4)
// the emission date digits 8 and (5) the registration date digits 8 (day,
// month, year); then company, unit, database type and the two handles. No
// result code.
// This installation keeps the installments the invoice screens record
// (VNDANFPC) and its callers rely on nothing this routine returns, so the
// stand-in takes its arguments and writes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class CHK00125 : public Writer<Tail::company_unit, 1, 1, 10, 8, 8> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(CHK00125, "PGMS\\CHK\\CHK00125.DLL");

}  // namespace
}  // namespace erp::pgms
