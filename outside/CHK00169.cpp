// CHK00169: purchasing routine told of a deleted instalment (first date
// year, month, day, instalment data, second date year, month, day, more
// instalment data, a zero date, a quantity, a zero quantity, a code, a flag).
// Its arguments do not name the order, the delivery or the requisition, and
// it runs after the delivery's row is gone: the quantity the delivery drew
// on its requisition is given back before the delete, by CHK00119. This
// stand-in takes its arguments and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00169.hpp"

namespace erp::pgms {
namespace {

class CHK00169 : public Writer<Tail::company_unit, 8, 2, 1, 5, 8, 10, 15, 8, 12, 15, 5, 8, 11, 11, 5, 1> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(CHK00169, routines::CHK00169);

}  // namespace
}  // namespace erp::pgms
