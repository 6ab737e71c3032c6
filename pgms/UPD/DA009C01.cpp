// DA009C01: update writer of a production order's booked costs' posting
// flag (CSTACOPB), mode "2": (2) order digits 10, (3) date digits 8 (year,
// month, day), (4) digits 10 (not read). The order's cost rows of that day
// are marked as posted ("S").
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA009C01.hpp"

namespace erp::pgms {
namespace {

class DA009C01 : public Writer<Tail::company_unit, 1, 10, 8, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (mode_of(p(1), "2") == unknown_mode) return;
        const Column set[] = {{"ACOPB_FLAG_CTB", constant("'S'")}};
        const Column where[] = {{"ACOPB_EMPRESA", text(f.company())},
                                {"ACOPB_UNIDADE", text(f.unit())},
                                {"ACOPB_NUM_OP", digits(p(2))},
                                {"ACOPB_DATA", date_ymd(p(3).str())}};
        f.update("CSTACOPB", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA009C01, routines::DA009C01);

}  // namespace
}  // namespace erp::pgms
