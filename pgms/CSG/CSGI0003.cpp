// CSGI0003, the cost history report of production orders: for the orders
// of the company and unit that the run parameters (CSTLHOPR) select, the
// order header with its cost totals and what was booked against it, in
// eight cost components and three currency slots, collected in the work
// file CSTWHOPR and printed back order by order into CSTRHOP1.
//
// The run is the cost-report frame's (cost_report.hpp): parameters, print
// file, work file, heading, the component names from CHK00087, the six
// conditions, the five query steps writing the 498-byte records of this
// report (cost_queries.hpp), the report body and the end of the run. A
// query that stops on a database failure writes nothing more and lets the
// later steps run; the report then ends with the incomplete-report line
// and the run does not answer "00000".
#include <array>
#include <string>

#include "pgms/CSG/cost_body.hpp"
#include "pgms/CSG/cost_report.hpp"
#include "routines/CHK/CHK00087.hpp"
#include "routines/CSG/CSGI0003.hpp"
#include "runtime/call/program.hpp"

namespace erp::csg {
namespace {

class CSGI0003 : public CostReportProgram<CostWorkRecord> {
protected:
    std::string_view program_id() const override { return "CSGI0003"; }
    std::string_view version() const override { return "01.02"; }
    std::string_view print_name() const override { return "CSTRHOP1"; }

    // The component names: "00000" in the result code lets the report run.
    void first_step() override {
        for (auto& n : names_) n.clear();
        Text<1> function("2");
        call(routines::CHK00087, function, names_[0], names_[1], names_[2], names_[3], names_[4], names_[5],
             names_[6], names_[7], run_->result_code(), run_->company(), run_->unit(), run_->database_type(),
             run_->env(), run_->conn());
    }

    // PRINT-ORDERS: eight components per currency slot.
    void print_orders() override {
        OneCurrencyBody body(*report_, heading_, work_file_body(*run_, work_), print_name(), params_, names_);
        const std::size_t orders = body.print_orders();
        run_->progress(orders, orders, "ORDENS IMPRESSAS: " + std::to_string(orders));
    }

private:
    std::array<Text<13>, kComponents> names_;  // CHK00087, in cost-table order
};

ERP_REGISTER_PROGRAM(CSGI0003, routines::CSGI0003);

}  // namespace
}  // namespace erp::csg
