// DA010C01: update writer of the overlap a planning event takes from its
// children (PLNAEVEN): (1) event number digits 10, (2) overlap day, a day
// number of 8 digits (the earliest day on which the event may start before
// its children are complete), (3) overlap days digits 4 (how many days after
// the event's start that is), then the company tail. Stored in
// AEVEN_DATA_OVERLAP and AEVEN_DIAS_OVERLAP of the event's row.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA010C01.hpp"

namespace erp::pgms {
namespace {

class DA010C01 : public Writer<Tail::company_unit, 10, 8, 4> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AEVEN_DATA_OVERLAP", digits(p(2))}, {"AEVEN_DIAS_OVERLAP", decimal(p(3), 0)}};
        const Column where[] = {{"AEVEN_EMPRESA", text(f.company())},
                                {"AEVEN_UNIDADE", text(f.unit())},
                                {"AEVEN_NUM_EVENTO", digits(p(1))}};
        f.update("PLNAEVEN", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA010C01, routines::DA010C01);

}  // namespace
}  // namespace erp::pgms
