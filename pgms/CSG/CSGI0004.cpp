// CSGI0004, the cost history report of production orders in three
// currencies: the same selection, query steps and page frame as CSGI0003,
// each row carrying one amount per currency slot (the sum of the slot's
// eight cost components) in the 348-byte records of its work file
// CSTWHOPR, printed back order by order into CSTRHOP2 with the three slots
// side by side under the run's currency codes.
//
// There are no component names to ask for: the result code is only read,
// and the report runs when it was passed as "00000"; any other code gives
// the heading and the empty-run page and comes back unchanged.
#include <string>

#include "pgms/CSG/cost_body.hpp"
#include "pgms/CSG/cost_report.hpp"
#include "routines/CSG/CSGI0004.hpp"
#include "runtime/call/program.hpp"

namespace erp::csg {
namespace {

class CSGI0004 : public CostReportProgram<CurrencyWorkRecord> {
protected:
    std::string_view program_id() const override { return "CSGI0004"; }
    std::string_view version() const override { return "01.02"; }
    std::string_view print_name() const override { return "CSTRHOP2"; }

    // PRINT-ORDERS: three value columns per line.
    void print_orders() override {
        CurrencyBody body(*report_, heading_, work_file_body(*run_, work_), print_name(), params_);
        const std::size_t orders = body.print_orders();
        run_->progress(orders, orders, "ORDENS IMPRESSAS: " + std::to_string(orders));
    }
};

ERP_REGISTER_PROGRAM(CSGI0004, routines::CSGI0004);

}  // namespace
}  // namespace erp::csg
