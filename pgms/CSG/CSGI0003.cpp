// CSGI0003, the cost history report of production orders: for the orders
// of the company and unit that the run parameters (CSTLHOPR) select, the
// order header with its cost totals and what was booked against it, in
// eight cost components and three currency slots, collected in the work
// file CSTWHOPR and printed back order by order into CSTRHOP1.
//
// The run (on the batch-run frame): the server's date and time, the
// parameter record, the print file, the work file created empty, the
// heading, the component names from CHK00087; when CHK00087 answers
// "00000" the six selection conditions and the query steps; then the end
// of the run (the empty-run page when nothing was printed, ":LP:" ejects,
// the files closed, the work file deleted) and the parameter file deleted.
// A file error of the error class ends the run where it happens: the files
// the run had open are closed and stay on disk, the print path is blanked.
//
// Query steps built so far: the order headers and totals (sections '0' and
// '6'). A query that stops on a database failure lets the run go on; the
// report then ends with the incomplete-report line and the run does not
// answer "00000".
#include <array>
#include <optional>
#include <string>

#include "pgms/CSG/cost_report.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/runner.hpp"

namespace erp::csg {
namespace {

constexpr std::string_view kProgramId = "CSGI0003";
constexpr std::string_view kVersion = "01.02";
constexpr std::string_view kPrintFile = "CSTRHOP1";

class CSGI0003 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        where_.clear();
        run.server_stamp(stamp_);
        if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile)) {
            run.no_report();
            run_ = nullptr;
            return;
        }
        title_ = CostReportHeading::title(params_);
        const pgms::PageHeading heading{kProgramId, kVersion, title_};
        const bool ended = pgms::run_with_report(run, heading, [this](pgms::ReportPages& report) {
            report_ = &report;
            run_cost_report();
        });
        report_ = nullptr;
        run_ = nullptr;
        if (!ended) {
            // A fatal file status: the files stay on disk, closed.
            work_.abandon();
            return;
        }
        run.delete_parameters();
    }

private:
    void run_cost_report() {
        run_->check_file(report_->open(), kPrintFile);
        work_.create(*run_, kProgramId);
        report_->set_run_stamp(stamp_.view());
        heading_.set(*report_, params_, false);
        for (auto& n : names_) n.clear();
        Text<1> function("2");
        call("PGMS\\CHK\\CHK00087.DLL", function, names_[0], names_[1], names_[2], names_[3], names_[4], names_[5],
             names_[6], names_[7], run_->result_code(), run_->company(), run_->unit(), run_->database_type(),
             run_->env(), run_->conn());
        if (run_->result_is(0)) {
            const int fault = where_.build(params_);
            heading_.set(*report_, params_, true);
            if (fault != 0)
                run_->set_result(fault);
            else
                select_order_headers();
        }
        end_of_run(*run_, *report_, work_, kPrintFile);
    }

    // ------------------------------------------------------------ query '0'

    void select_order_headers() {
        std::optional<db::SqlBuilder> sql;
        try {
            sql.emplace(order_header_statement(where_, run_->company().str(), run_->unit().str(),
                                               run_->database_type().str()));
        } catch (const db::SqlValueError&) {
            run_->report_incomplete("condição de seleção inválida");
            return;
        } catch (const db::SqlLengthError&) {
            run_->report_incomplete("comando de seleção longo demais");
            return;
        }
        db::Query query(run_->context());
        query.exec(*sql);
        query.bind(row_.section.bytes());
        query.bind(row_.order.bytes());
        query.bind(row_.item.bytes());
        query.bind(row_.revision.bytes());
        query.bind(row_.application.bytes());
        query.bind(row_.to_make_text.bytes());
        query.bind(row_.made_text.bytes());
        query.bind(row_.description.bytes());
        query.bind(row_.unit.bytes());
        query.bind(row_.batch.bytes());
        for (auto& t : row_.total_text) query.bind(t.bytes());
        std::size_t rows = 0;
        run_->progress(0, 0, "ORDENS DE PRODUCAO");
        while (fetch_order_header(query)) {
            write_order_header_rows();
            run_->progress(++rows, 0, row_.order.view());
        }
        if (query.failed()) run_->report_incomplete("leitura das ordens de produção interrompida");
        query.close();
        run_->progress(rows, rows, "ORDENS DE PRODUCAO");
    }

    bool fetch_order_header(db::Query& query) {
        row_.clear_order_header();
        if (!query.fetch()) return false;
        row_.to_make.set(converted(row_.to_make_text.view()));
        row_.made.set(converted(row_.made_text.view()));
        for (std::size_t i = 0; i < kCostPositions; ++i) row_.total[i].set(converted(row_.total_text[i].view()));
        return true;
    }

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

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    Text<21> stamp_;
    CostReportParameters params_;
    std::string title_;
    CostReportHeading heading_;
    SelectionConditions where_;
    CostWorkFile work_;
    CostQueryRow row_;
    std::array<Text<13>, kComponents> names_;
};

ERP_REGISTER_PROGRAM(CSGI0003, "PGMS\\CSG\\CSGI0003.DLL");

}  // namespace
}  // namespace erp::csg
