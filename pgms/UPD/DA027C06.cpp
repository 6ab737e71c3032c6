// DA027C06: update writer of the invoice headers after a receiving note was
// deleted (note number). The company's and unit's invoice headers that name
// the note (ANFCD_NUM_NRM) no longer do: the column goes back to zeros.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C06.hpp"

namespace erp::pgms {
namespace {

class DA027C06 : public Writer<Tail::company_unit, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANFCD_NUM_NRM", constant("'0000000000'")}};
        const Column key[] = {{"ANFCD_EMPRESA", text(f.company())},
                              {"ANFCD_UNIDADE", text(f.unit())},
                              {"ANFCD_NUM_NRM", digits(p(1))}};
        f.update("VNDANFCD", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA027C06, routines::DA027C06);

}  // namespace
}  // namespace erp::pgms
