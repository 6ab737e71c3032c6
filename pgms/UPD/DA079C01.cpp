// DA079C01: update writer of the stock transactions' posting flag
// (ADMATRNS), mode "1": (2) item text 16, (3) document code text 5, (4)
// document number text 10, (5) movement date digits 8 (year, month, day).
// Every transaction of the company and unit with that item, document,
// number and date is marked as posted ("S"), whatever its time and
// sequence: the posting run posts them as one grouped movement.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA079C01.hpp"

namespace erp::pgms {
namespace {

class DA079C01 : public Writer<Tail::company_unit, 1, 16, 5, 10, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (mode_of(p(1), "1") == unknown_mode) return;
        const Column set[] = {{"ATRNS_FLAG_CTB", constant("'S'")}};
        const Column where[] = {{"ATRNS_EMPRESA", text(f.company())},
                                {"ATRNS_UNIDADE", text(f.unit())},
                                {"ATRNS_COD_ITEM", text(p(2))},
                                {"ATRNS_DOCUMENTO", text(p(3))},
                                {"ATRNS_NUM_DOCUM", text(p(4))},
                                {"ATRNS_DATA", date_ymd(p(5).str())}};
        f.update("ADMATRNS", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA079C01, routines::DA079C01);

}  // namespace
}  // namespace erp::pgms
