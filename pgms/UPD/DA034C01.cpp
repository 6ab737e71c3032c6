// DA034C01: update writer of an invoice line's import taxes (invoice type,
// number, line; then the import-tax base, customs expenses, import tax and
// IOF, digits 10.2 each). The four values replace those of the line in
// VNDANFLN, inside the caller's transaction.
#include "pgms/common/invoice_columns.hpp"
#include "routines/UPD/DA034C01.hpp"

namespace erp::pgms {
namespace {

class DA034C01 : public Writer<Tail::company_unit, 1, 10, 2, 12, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column values[] = {{"ANFLN_BASE_II", decimal(p(4), 2)},
                                 {"ANFLN_VALOR_DSPADU", decimal(p(5), 2)},
                                 {"ANFLN_VALOR_II", decimal(p(6), 2)},
                                 {"ANFLN_VALOR_IOF", decimal(p(7), 2)}};
        f.update("VNDANFLN", values, invoice_line_key(f, p(1), p(2), p(3)));
    }
};
ERP_REGISTER_PROGRAM(DA034C01, routines::DA034C01);

}  // namespace
}  // namespace erp::pgms
