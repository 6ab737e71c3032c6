// DA063C02: update writer of the amounts of a sales-order instalment (order,
// line, delivery, two amounts digits 10.2, four codes).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA063C02.hpp"

namespace erp::pgms {
namespace {

class DA063C02 : public Writer<Tail::company_unit, 10, 2, 3, 12, 12, 1, 3, 5, 15> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA063C02, routines::DA063C02);

}  // namespace
}  // namespace erp::pgms
