// DA027C05: writes the totals window of an invoice into its header in
// VNDANFCD: (1) invoice type text 1; (2) invoice number digits 10;
// (3) SUFRAMA rate and (4) IRRF rate, digits 2.2; (5) SUFRAMA base,
// (6) IRRF base, (7) SUFRAMA discount, (8) IRRF, (9) PIS, (10) COFINS and
// (11) ISS withheld, (12) invoice total, digits 10.2 each; then company,
// unit, database type and the two handles.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C05.hpp"

namespace erp::pgms {
namespace {

class DA027C05 : public Writer<Tail::company_unit, 1, 10, 4, 4, 12, 12, 12, 12, 12, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANFCD_PERC_SUF", decimal(p(3), 2)},    {"ANFCD_PERC_IRRF", decimal(p(4), 2)},
                              {"ANFCD_BASE_SUF", decimal(p(5), 2)},    {"ANFCD_BASE_IRRF", decimal(p(6), 2)},
                              {"ANFCD_VALOR_SUF", decimal(p(7), 2)},   {"ANFCD_VALOR_IRRF", decimal(p(8), 2)},
                              {"ANFCD_VALOR_PISRF", decimal(p(9), 2)}, {"ANFCD_VALOR_COFRF", decimal(p(10), 2)},
                              {"ANFCD_VALOR_ISSRF", decimal(p(11), 2)}, {"ANFCD_TOT_NOTA", decimal(p(12), 2)}};
        const Column key[] = {{"ANFCD_EMPRESA", text(f.company())},
                              {"ANFCD_UNIDADE", text(f.unit())},
                              {"ANFCD_TIPO_NOTA", text(p(1))},
                              {"ANFCD_NUM_NOTA", digits(p(2))}};
        f.update("VNDANFCD", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA027C05, routines::DA027C05);

}  // namespace
}  // namespace erp::pgms
