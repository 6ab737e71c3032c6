// DA010C02: update writer of a planning event's days (PLNAEVEN): (1) event
// number digits 10, (2) lead time digits 4, (3) minimum days digits 4, (4)
// start day, (5) end day, (6) day on which the parent may start, (7) limit
// day, each a day number of 8 digits, then the company tail. Stores the six
// values on the event's row of the company and unit.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA010C02.hpp"

namespace erp::pgms {
namespace {

class DA010C02 : public Writer<Tail::company_unit, 10, 4, 4, 8, 8, 8, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AEVEN_LEAD_TIME", decimal(p(2), 0)},
                              {"AEVEN_DIAS_MINIMO", decimal(p(3), 0)},
                              {"AEVEN_DATA_INICIO", digits(p(4))},
                              {"AEVEN_DATA_TERMINO", digits(p(5))},
                              {"AEVEN_DATA_INI_PAI", digits(p(6))},
                              {"AEVEN_DATA_LIMITE", digits(p(7))}};
        const Column where[] = {{"AEVEN_EMPRESA", text(f.company())},
                                {"AEVEN_UNIDADE", text(f.unit())},
                                {"AEVEN_NUM_EVENTO", digits(p(1))}};
        f.update("PLNAEVEN", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA010C02, routines::DA010C02);

}  // namespace
}  // namespace erp::pgms
