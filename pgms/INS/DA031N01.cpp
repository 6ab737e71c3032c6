// DA031N01: insert writer of other parties' goods notes (the other party's
// document, the invoice number and line as text, product, two quantities,
// date, amounts).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA031N01.hpp"

namespace erp::pgms {
namespace {

class DA031N01
    : public Writer<Tail::company_unit,
                    1, 1, 5, 10, 2, 10, 2, 16, 11, 11, 8, 12, 11, 11, 12, 12> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA031N01, routines::DA031N01);

}  // namespace
}  // namespace erp::pgms
