// DA030C02: updates one guide's import declaration on every line of an
// invoice that carries it (VNDANFDI), whatever the line.
#include "pgms/common/invoice_columns.hpp"
#include "routines/UPD/DA030C02.hpp"

namespace erp::pgms {
namespace {

// The parameters of DA030N01 without the invoice line.
class DA030C02
    : public Writer<Tail::company_unit, 1, 10, 15, 1, 8, 8, 20, 2, 2, 12, 1, 14, 2, 1, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column key[] = {{"ANFDI_EMPRESA", text(f.company())},
                              {"ANFDI_UNIDADE", text(f.unit())},
                              {"ANFDI_TIPO_NOTA", text(p(1))},
                              {"ANFDI_NUM_NOTA", digits(p(2))},
                              {"ANFDI_NUM_GUIA", text(p(3))}};
        f.update("VNDANFDI", declaration_values(p, 4), key);
    }
};
ERP_REGISTER_PROGRAM(DA030C02, routines::DA030C02);

}  // namespace
}  // namespace erp::pgms
