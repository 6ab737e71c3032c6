// DA051C01: update writer of the link of a receiving-note line to a
// sales-invoice line (ADMANRDV): note (digits 10), note line (digits 3),
// invoice type (text 1), invoice number (digits 10), invoice line (digits
// 2), quantity returned (digits 8.3), its value (digits 10.2).
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA051C01.hpp"

namespace erp::pgms {
namespace {

class DA051C01 : public Writer<Tail::company_unit, 10, 3, 1, 10, 2, 11, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANRDV_QTD_DEV", decimal(p(6), 3)}, {"ANRDV_VLR_DEV", decimal(p(7), 2)}};
        const Column where[] = {{"ANRDV_EMPRESA", text(f.company())}, {"ANRDV_UNIDADE", text(f.unit())},
                                {"ANRDV_NRM", digits(p(1))},          {"ANRDV_LINHA_NRM", digits(p(2))},
                                {"ANRDV_TIPO_NOTA", text(p(3))},      {"ANRDV_NUM_NOTA", digits(p(4))},
                                {"ANRDV_LINHA_NOTA", digits(p(5))}};
        f.update("ADMANRDV", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA051C01, routines::DA051C01);

}  // namespace
}  // namespace erp::pgms
