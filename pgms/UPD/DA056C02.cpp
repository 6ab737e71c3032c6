// DA056C02: update writer of a purchase-order line's counter of
// instalments (order type, order number, order line, counter).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA056C02.hpp"

namespace erp::pgms {
namespace {

class DA056C02 : public Writer<Tail::company_unit, 1, 10, 2, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA056C02, routines::DA056C02);

}  // namespace
}  // namespace erp::pgms
