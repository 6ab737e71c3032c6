// CSGI0003, the cost history report of production orders: for the orders
// of the company and unit that the run parameters (CSTLHOPR) select, the
// order header with its cost totals and what was booked against it, in
// eight cost components and three currency slots, collected in the work
// file CSTWHOPR and printed back order by order into CSTRHOP1.
//
// The run is the cost-report frame's (cost_report.hpp): parameters, print
// file, work file, heading, component names, the six conditions, the query
// steps below, the report body and the end of the run.
//
// Query steps built so far: the order headers and totals (sections '0' and
// '6'). A query that stops on a database failure lets the run go on; the
// report then ends with the incomplete-report line and the run does not
// answer "00000".
#include <string>

#include "pgms/CSG/cost_report.hpp"
#include "runtime/call/program.hpp"

namespace erp::csg {
namespace {

class CSGI0003 : public CostReportProgram {
protected:
    std::string_view program_id() const override { return "CSGI0003"; }
    std::string_view version() const override { return "01.02"; }
    std::string_view print_name() const override { return "CSTRHOP1"; }

    void run_queries() override { select_order_headers(); }

private:
    // SELECT-ORDER-HEADERS: sections '0' and '6'.
    void select_order_headers() {
        run_query_step(*run_, {.name = "ORDENS DE PRODUCAO",
                               .statement =
                                   [this] {
                                       return order_header_statement(where_, run_->company().str(),
                                                                     run_->unit().str(),
                                                                     run_->database_type().str());
                                   },
                               .bind = [this](db::Query& q) { bind_order_header(q, row_); },
                               .clear = [this] { row_.clear_order_header(); },
                               .convert = [this] { convert_order_header(row_); },
                               .write = [this] { write_order_header_rows(); }});
    }

    // WRITE-ORDER-HEADER-ROWS: the header record, then the totals record
    // with the same header fields; a key already written is kept.
    void write_order_header_rows() {
        for (const char section : {'0', '6'}) {
            CostWorkRecord& r = work_.record;
            r.order.set(row_.order.view());
            r.section.set(std::string_view(&section, 1));
            r.date.set("00000000");
            r.time.set("0000000000");
            r.running.set(Decimal(1));
            work_.write_new(*run_, [&](CostWorkRecord& rec) {
                rec.item.set(row_.item.view());
                rec.revision.set(row_.revision.view());
                rec.application.set(row_.application.view());
                rec.to_make.set(row_.to_make.value());
                rec.made.set(row_.made.value());
                rec.description.set(row_.description.view());
                rec.unit.set(row_.unit.view());
                rec.batch.set(row_.batch.view());
                if (section == '6')
                    for (std::size_t i = 0; i < kCostPositions; ++i) rec.cost[i].set(row_.total[i].value());
            });
        }
    }
};

ERP_REGISTER_PROGRAM(CSGI0003, "PGMS\\CSG\\CSGI0003.DLL");

}  // namespace
}  // namespace erp::csg
