// DA046R01: delete writer of the lots returned on receiving-note lines
// (ADMANRLD): operation (text 1), note (digits 10), note line (digits 3),
// invoice type (text 1), invoice number (digits 10), invoice line (digits
// 2), lot (text 15). Operation "3" removes the one row of that note line,
// invoice line and lot; any other operation changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA046R01.hpp"

namespace erp::pgms {
namespace {

class DA046R01 : public Writer<Tail::company_unit, 1, 10, 3, 1, 10, 2, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "3")) return;
        const Column where[] = {{"ANRLD_EMPRESA", text(f.company())}, {"ANRLD_UNIDADE", text(f.unit())},
                                {"ANRLD_NRM", digits(p(2))},          {"ANRLD_LINHA_NRM", digits(p(3))},
                                {"ANRLD_TIPO_NOTA", text(p(4))},      {"ANRLD_NUM_NOTA", digits(p(5))},
                                {"ANRLD_LINHA_NOTA", digits(p(6))},   {"ANRLD_LOTE", text(p(7))}};
        f.remove("ADMANRLD", where);
    }
};
ERP_REGISTER_PROGRAM(DA046R01, routines::DA046R01);

}  // namespace
}  // namespace erp::pgms
