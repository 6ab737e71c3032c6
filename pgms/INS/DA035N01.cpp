// DA035N01: insert writer of a movement of other parties' goods (operation,
// partner type and code, invoice number as text, invoice line, quantity digits
// 8.3, value digits 10.2, two dates day, month, year, item, a number 10, a
// number 3).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA035N01.hpp"

namespace erp::pgms {
namespace {

class DA035N01 : public Writer<Tail::company_unit, 1, 1, 5, 10, 2, 11, 12, 8, 8, 16, 10, 3> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA035N01, routines::DA035N01);

}  // namespace
}  // namespace erp::pgms
