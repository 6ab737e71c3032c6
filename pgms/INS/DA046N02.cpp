// DA046N02: insert writer of one lot returned on a receiving-note line
// against a sales-invoice line (ADMANRLD): note (digits 10), note line
// (digits 3), invoice type (text 1), invoice number (digits 10), invoice
// line (digits 2), item (text 16), lot (text 15), quantity returned (digits
// 8.3).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA046N02.hpp"

namespace erp::pgms {
namespace {

class DA046N02 : public Writer<Tail::company_unit, 10, 3, 1, 10, 2, 16, 15, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column cols[] = {{"ANRLD_EMPRESA", text(f.company())}, {"ANRLD_UNIDADE", text(f.unit())},
                               {"ANRLD_NRM", digits(p(1))},          {"ANRLD_LINHA_NRM", digits(p(2))},
                               {"ANRLD_TIPO_NOTA", text(p(3))},      {"ANRLD_NUM_NOTA", digits(p(4))},
                               {"ANRLD_LINHA_NOTA", digits(p(5))},   {"ANRLD_LOTE", text(p(7))},
                               {"ANRLD_COD_ITEM", text(p(6))},       {"ANRLD_QTD_DEV", decimal(p(8), 3)}};
        f.insert("ADMANRLD", cols);
    }
};
ERP_REGISTER_PROGRAM(DA046N02, routines::DA046N02);

}  // namespace
}  // namespace erp::pgms
