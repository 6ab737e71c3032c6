// CHK00114: check run on a receiving note built from an invoice (note type,
// series, invoice number, note number, partner type and code, an operation,
// a text 15, a result code digits 5).
// This system relies on nothing it does: the stand-in takes the arguments
// and answers "00000".
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class CHK00114 : public Writer<Tail::company_unit, 3, 3, 10, 10, 1, 5, 1, 15, 5> {
    void write(const ParamList& p, WriterFrame&) override { outside::set_result(p(9), 0); }
};
ERP_REGISTER_PROGRAM(CHK00114, "PGMS\\CHK\\CHK00114.DLL");

}  // namespace
}  // namespace erp::pgms
