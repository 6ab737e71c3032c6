// DA058C02: update writer of an invoice's delivery-order rows, given a new
// invoice number (invoice type, number, new number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA058C02.hpp"

namespace erp::pgms {
namespace {

class DA058C02 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA058C02, routines::DA058C02);

}  // namespace
}  // namespace erp::pgms
