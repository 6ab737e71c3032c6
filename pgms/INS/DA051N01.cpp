// DA051N01: insert writer of the link of a receiving-note line to the
// sales-invoice line its goods came from (ADMANRDV): note (digits 10), note
// line (digits 3), invoice type (text 1), invoice number (digits 10),
// invoice line (digits 2), a text 15 (not kept), quantity returned (digits
// 8.3), its value (digits 10.2).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA051N01.hpp"

namespace erp::pgms {
namespace {

class DA051N01 : public Writer<Tail::company_unit, 10, 3, 1, 10, 2, 15, 11, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column cols[] = {{"ANRDV_EMPRESA", text(f.company())}, {"ANRDV_UNIDADE", text(f.unit())},
                               {"ANRDV_NRM", digits(p(1))},          {"ANRDV_LINHA_NRM", digits(p(2))},
                               {"ANRDV_TIPO_NOTA", text(p(3))},      {"ANRDV_NUM_NOTA", digits(p(4))},
                               {"ANRDV_LINHA_NOTA", digits(p(5))},   {"ANRDV_QTD_DEV", decimal(p(7), 3)},
                               {"ANRDV_VLR_DEV", decimal(p(8), 2)}};
        f.insert("ADMANRDV", cols);
    }
};
ERP_REGISTER_PROGRAM(DA051N01, routines::DA051N01);

}  // namespace
}  // namespace erp::pgms
