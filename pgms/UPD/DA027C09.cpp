// DA027C09: writes the totals that the invoice lines screen SLSP0008 keeps
// of an invoice into its VNDANFCD row: the numbers of product, service and
// observation lines, the SUFRAMA and withheld-income-tax percents, bases and
// values, the withheld PIS, COFINS and ISS and the invoice total
// (ANFCD_TOT_NOTA, the lines' total less the SUFRAMA value).
//
// Parameters: invoice type, invoice number, three line counts digits 2, two
// percents digits 2.2, eight amounts digits 10.2 (SUFRAMA base, income-tax
// base, SUFRAMA value, income-tax value, PIS, COFINS, ISS withheld, the
// total), then the routine tail.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C09.hpp"

namespace erp::pgms {
namespace {

class DA027C09 : public Writer<Tail::company_unit, 1, 10, 2, 2, 2, 4, 4, 12, 12, 12, 12, 12, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANFCD_NRO_LINHAS", digits(p(3))},     {"ANFCD_NRO_SERVIC", digits(p(4))},
                              {"ANFCD_NRO_OBSERV", digits(p(5))},     {"ANFCD_PERC_SUF", decimal(p(6), 2)},
                              {"ANFCD_PERC_IRRF", decimal(p(7), 2)},  {"ANFCD_BASE_SUF", decimal(p(8), 2)},
                              {"ANFCD_BASE_IRRF", decimal(p(9), 2)},  {"ANFCD_VALOR_SUF", decimal(p(10), 2)},
                              {"ANFCD_VALOR_IRRF", decimal(p(11), 2)}, {"ANFCD_VALOR_PISRF", decimal(p(12), 2)},
                              {"ANFCD_VALOR_COFRF", decimal(p(13), 2)}, {"ANFCD_VALOR_ISSRF", decimal(p(14), 2)},
                              {"ANFCD_TOT_NOTA", decimal(p(15), 2)}};
        const Column where[] = {{"ANFCD_EMPRESA", text(f.company())},
                                {"ANFCD_UNIDADE", text(f.unit())},
                                {"ANFCD_TIPO_NOTA", text(p(1))},
                                {"ANFCD_NUM_NOTA", digits(p(2))}};
        f.update("VNDANFCD", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA027C09, routines::DA027C09);

}  // namespace
}  // namespace erp::pgms
