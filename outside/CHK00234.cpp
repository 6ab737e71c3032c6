// CHK00234: works out the amounts of a receiving-note item returned against
// a line of an invoice (function code, operation, invoice number and line,
// note number and line, partner type and code, an item, two dates, a number
// 10, a signed quantity digits 8.3, a return table of 8 rows of three signed
// amounts digits 10.2, a result code digits 5).
// This installation keeps none of the lots it would read: the stand-in
// leaves the table as the caller cleared it and answers "00000".
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class CHK00234
    : public Writer<Tail::company_unit, 1, 1, 10, 2, 10, 3, 1, 5, 16, 8, 8, 10, 11, 288, 5> {
    void write(const ParamList& p, WriterFrame&) override { outside::set_result(p(15), 0); }
};
ERP_REGISTER_PROGRAM(CHK00234, "PGMS\\CHK\\CHK00234.DLL");

}  // namespace
}  // namespace erp::pgms
