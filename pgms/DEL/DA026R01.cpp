// DA026R01: removes attachment rows of an invoice (VNDANFAN). Mode "2": the
// row of the invoice with that file path; mode "1": every row of the
// invoice. Other modes change nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA026R01.hpp"

namespace erp::pgms {
namespace {

// mode text 1, invoice type text 1, invoice number digits 10, path text 100.
class DA026R01 : public Writer<Tail::company_unit, 1, 1, 10, 100> {
    void write(const ParamList& p, WriterFrame& f) override {
        const bool one = is(p(1), "2");
        if (!one && !is(p(1), "1")) return;
        const Column invoice[] = {{"ANFAN_EMPRESA", text(f.company())},
                                  {"ANFAN_UNIDADE", text(f.unit())},
                                  {"ANFAN_TIPO_NOTA", text(p(2))},
                                  {"ANFAN_NUM_NOTA", digits(p(3))}};
        const Column with_path[] = {invoice[0], invoice[1], invoice[2], invoice[3], {"ANFAN_ARQUIVO", text(p(4))}};
        if (one) f.remove("VNDANFAN", with_path);
        else f.remove("VNDANFAN", invoice);
    }
};
ERP_REGISTER_PROGRAM(DA026R01, routines::DA026R01);

}  // namespace
}  // namespace erp::pgms
