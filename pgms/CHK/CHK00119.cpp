// CHK00119: purchasing routine called before an instalment (delivery) of a
// purchase order is deleted (function code, order type, order number, order
// line, instalment). Function "3", one delivery: the quantity it drew on its
// requisition instalment goes back to that instalment, in the caller's
// transaction, while the delivery's row still tells which one it is. Other
// functions change nothing.
#include "pgms/PUR/requisition_quantities.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00119.hpp"

namespace erp::pgms {
namespace {

class CHK00119 : public Writer<Tail::company_unit, 1, 1, 10, 2, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "3")) return;
        requisition_quantities::give_back(f, p(2).str(), p(3).str(), p(4).str(), p(5).str());
    }
};
ERP_REGISTER_PROGRAM(CHK00119, routines::CHK00119);

}  // namespace
}  // namespace erp::pgms
