// DA051N01: insert writer of the link of a receiving-note item to an invoice
// line (note, note line, invoice type, number, invoice line, a text 15,
// quantity digits 8.3, value digits 10.2).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class DA051N01 : public Writer<Tail::company_unit, 10, 3, 1, 10, 2, 15, 11, 12> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA051N01, "PGMS\\INS\\DA051N01.DLL");

}  // namespace
}  // namespace erp::pgms
