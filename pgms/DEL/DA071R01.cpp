// DA071R01: deletes what an earlier booking of one issued invoice left in
// the output register (mode "1"; invoice type, series and number): its
// header (LVFARSHD), its items (LVFARSIT) and its rows per fiscal code
// (LVFARSCD), so that the booking that follows inserts into a clean place.
// Any other mode does nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA071R01.hpp"

namespace erp::pgms {
namespace {

// mode, invoice type (3), series (3), number (10).
class DA071R01 : public Writer<Tail::company_unit, 1, 3, 3, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (mode_of(p(1), "1") == unknown_mode) return;
        const Column items[] = {{"ARSIT_EMPRESA", text(f.company())}, {"ARSIT_UNIDADE", text(f.unit())},
                                {"ARSIT_TIPO_NF", text(p(2))},       {"ARSIT_SERIE_NF", text(p(3))},
                                {"ARSIT_NUM_NF", text(p(4))}};
        f.remove("LVFARSIT", items);
        const Column codes[] = {{"ARSCD_EMPRESA", text(f.company())}, {"ARSCD_UNIDADE", text(f.unit())},
                                {"ARSCD_TIPO_NF", text(p(2))},       {"ARSCD_SERIE_NF", text(p(3))},
                                {"ARSCD_NUM_NF", text(p(4))}};
        f.remove("LVFARSCD", codes);
        const Column header[] = {{"ARSHD_EMPRESA", text(f.company())}, {"ARSHD_UNIDADE", text(f.unit())},
                                 {"ARSHD_TIPO_NF", text(p(2))},       {"ARSHD_SERIE_NF", text(p(3))},
                                 {"ARSHD_NUM_NF", text(p(4))}};
        f.remove("LVFARSHD", header);
    }
};
ERP_REGISTER_PROGRAM(DA071R01, routines::DA071R01);

}  // namespace
}  // namespace erp::pgms
