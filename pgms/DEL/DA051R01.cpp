// DA051R01: delete writer of the links of receiving-note lines to
// sales-invoice lines (ADMANRDV): operation (text 1), note (digits 10), note
// line (digits 3), invoice type (text 1), invoice number (digits 10),
// invoice line (digits 2), a text 15 (not used). Operation "3" removes the
// link of that note line and invoice line. Every other operation changes
// nothing: the reference remover DA052R01 calls it with "1" for a whole
// note, and this installation relies on nothing further from that call.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA051R01.hpp"

namespace erp::pgms {
namespace {

class DA051R01 : public Writer<Tail::company_unit, 1, 10, 3, 1, 10, 2, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "3")) return;
        const Column where[] = {{"ANRDV_EMPRESA", text(f.company())}, {"ANRDV_UNIDADE", text(f.unit())},
                                {"ANRDV_NRM", digits(p(2))},          {"ANRDV_LINHA_NRM", digits(p(3))},
                                {"ANRDV_TIPO_NOTA", text(p(4))},      {"ANRDV_NUM_NOTA", digits(p(5))},
                                {"ANRDV_LINHA_NOTA", digits(p(6))}};
        f.remove("ADMANRDV", where);
    }
};
ERP_REGISTER_PROGRAM(DA051R01, routines::DA051R01);

}  // namespace
}  // namespace erp::pgms
