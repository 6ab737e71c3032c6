// DA003C01: update writer of the receiving-note costs' posting flag
// (CSTABENE), mode "2": (2) receiving-note number text 10, (3) note line
// digits 3 (not read: every line), (4) production order digits 10, (5)
// date of the cost digits 8 (year, month, day), (6) digits 10 (not read).
// The note's cost rows of that order and date are marked as posted ("S").
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA003C01.hpp"

namespace erp::pgms {
namespace {

class DA003C01 : public Writer<Tail::company_unit, 1, 10, 3, 10, 8, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (mode_of(p(1), "2") == unknown_mode) return;
        const Column set[] = {{"ABENE_FLAG_CTB", constant("'S'")}};
        const Column where[] = {{"ABENE_EMPRESA", text(f.company())},
                                {"ABENE_UNIDADE", text(f.unit())},
                                {"ABENE_NUM_NRM", text(p(2))},
                                {"ABENE_NUM_OP", digits(p(4))},
                                {"ABENE_DATA_CAD", date_ymd(p(5).str())}};
        f.update("CSTABENE", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA003C01, routines::DA003C01);

}  // namespace
}  // namespace erp::pgms
