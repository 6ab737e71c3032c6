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
// The query steps, in this order: the order headers and totals (sections
// '0' and '6'), materials and transfers ('1', '7'), direct debits and
// outside processing ('4', '5'), booked and standard times ('2', '3') and
// the cost paid out with the balance ('8', '9'), last because the balance
// reads the totals. A query that stops on a database failure writes
// nothing more and lets the later steps run; the report then ends with the
// incomplete-report line and the run does not answer "00000".
#include <array>
#include <functional>
#include <string>

#include "pgms/CSG/cost_body.hpp"
#include "pgms/CSG/cost_queries.hpp"
#include "pgms/CSG/cost_report.hpp"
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
        call("PGMS\\CHK\\CHK00087.DLL", function, names_[0], names_[1], names_[2], names_[3], names_[4], names_[5],
             names_[6], names_[7], run_->result_code(), run_->company(), run_->unit(), run_->database_type(),
             run_->env(), run_->conn());
    }

    void run_queries() override {
        select_order_headers();
        select_material_rows();
        select_debit_rows();
        select_booked_times();
        select_cost_paid_out();
    }

    // PRINT-ORDERS: eight components per currency slot.
    void print_orders() override {
        OneCurrencyBody body(*report_, heading_, work_file_body(*run_, work_), print_name(), params_, names_);
        const std::size_t orders = body.print_orders();
        run_->progress(orders, orders, "ORDENS IMPRESSAS: " + std::to_string(orders));
    }

private:
    std::array<Text<13>, kComponents> names_;  // CHK00087, in cost-table order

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
                               .write = [this] { return write_order_header_rows(); }});
    }

    // WRITE-ORDER-HEADER-ROWS: the header record, then the totals record
    // with the same header fields; a key already written is kept.
    std::size_t write_order_header_rows() {
        std::size_t written = 0;
        for (const char section : {'0', '6'}) {
            CostWorkRecord& r = work_.record;
            r.order.set(row_.order.view());
            r.section.set(std::string_view(&section, 1));
            r.date.set("00000000");
            r.time.set("0000000000");
            r.running.set(Decimal(1));
            written += work_.write_new(*run_, [&](CostWorkRecord& rec) {
                rec.item.set(row_.item.view());
                rec.revision.set(row_.revision.view());
                rec.application.set(row_.application.view());
                rec.to_make.set(row_.to_make.value());
                rec.made.set(row_.made.value());
                rec.description.set(row_.description.view());
                rec.unit.set(row_.unit.view());
                rec.batch.set(row_.batch.view());
                if (section == '6') move_costs(rec, row_.total);
            });
        }
        return written;
    }

    // The 24 amounts of a row into the record's cost table, one to one.
    template <class Amount>
    static void move_costs(CostWorkRecord& rec, const Amount (&amounts)[kCostPositions]) {
        for (std::size_t i = 0; i < kCostPositions; ++i) rec.cost[i].set(amounts[i].value());
    }

    // The statement pieces every detail step takes from the run.
    std::string_view company() const { return run_->company().str(); }
    std::string_view unit() const { return run_->unit().str(); }
    std::string_view database_type() const { return run_->database_type().str(); }

    // A detail step: its rows are numbered from 1 in fetch order.
    void run_detail_step(std::string_view name, std::function<db::SqlBuilder()> statement,
                         void (*bind)(db::Query&, CostQueryRow&), void (*convert)(CostQueryRow&),
                         std::size_t (CSGI0003::*write)()) {
        work_.record.running.set(Decimal(0));
        run_query_step(*run_, {.name = name,
                               .statement = std::move(statement),
                               .bind = [this, bind](db::Query& q) { bind(q, row_); },
                               .clear = [this] { row_.clear(); },
                               .convert = [this, convert] { convert(row_); },
                               .write = [this, write] { return (this->*write)(); }});
    }

    // The key of a detail row: the next running number of its step.
    void set_detail_key(std::string_view date, std::string_view time) {
        CostWorkRecord& r = work_.record;
        r.running.set(r.running.value() + Decimal(1));
        r.order.set(row_.order.view());
        r.section.set(row_.section.view());
        r.date.set(date);
        r.time.set(time);
    }

    void set_total_key(char section) {
        CostWorkRecord& r = work_.record;
        r.order.set(row_.order.view());
        r.section.set(std::string_view(&section, 1));
        r.date.set("00000000");
        r.time.set("0000000000");
        r.running.set(Decimal(1));
    }

    // SELECT-MATERIAL-ROWS: sections '1' and '7'.
    void select_material_rows() {
        run_detail_step(
            "MATERIAIS E TRANSFERENCIAS", [this] { return material_statement(where_, company(), unit()); },
            bind_material, convert_material, &CSGI0003::write_material_rows);
    }

    // WRITE-MATERIAL-ROWS.
    std::size_t write_material_rows() {
        set_detail_key(row_.date.view(), row_.time.view());
        return work_.write_new(*run_, [&](CostWorkRecord& rec) {
            rec.material.set(row_.item.view());
            rec.description.set(row_.description.view());
            rec.unit.set(row_.unit.view());
            rec.quantity.set(row_.quantity.value());
            rec.document_type.set(row_.document_type.view());
            rec.document_number.set(row_.document_number.view());
            rec.origin.set(row_.origin.view());
            rec.batch.set(row_.batch.view());
            rec.sum_flag.set(row_.sum_flag.view());
            move_costs(rec, row_.value);
        });
    }

    // SELECT-DEBIT-ROWS: sections '4' and '5'.
    void select_debit_rows() {
        run_detail_step(
            "DEBITOS DIRETOS E BENEFICIAMENTO", [this] { return debit_statement(where_, company(), unit()); },
            bind_debit, convert_debit, &CSGI0003::write_debit_rows);
    }

    // WRITE-DEBIT-ROWS: the document number and line as fetched.
    std::size_t write_debit_rows() {
        set_detail_key(row_.date.view(), row_.time.view());
        return work_.write_new(*run_, [&](CostWorkRecord& rec) {
            text_store(rec.debit_number.bytes(), row_.debit_number.view());
            text_store(rec.note_line.bytes(), row_.line.view());
            rec.invoice.set(row_.invoice.view());
            rec.supplier.set(row_.supplier.view());
            rec.organ.set(row_.organ.view());
            rec.registration.set(row_.registration.view());
            rec.component.set(row_.component.view());
            move_costs(rec, row_.value);
        });
    }

    // SELECT-BOOKED-TIMES: sections '2' and '3'.
    void select_booked_times() {
        run_detail_step(
            "HORAS APONTADAS E PADRAO",
            [this] { return booked_time_statement(where_, company(), unit(), database_type()); }, bind_booked_time,
            convert_booked_time, &CSGI0003::write_time_rows);
    }

    // WRITE-TIME-ROWS: keyed by the accounting date and time; hours and
    // amounts as fetched.
    std::size_t write_time_rows() {
        set_detail_key(row_.accounting_date.view(), row_.accounting_time.view());
        return work_.write_new(*run_, [&](CostWorkRecord& rec) {
            text_store(rec.operation.bytes(), row_.operation.view());
            rec.subcentre.set(row_.subcentre.view());
            rec.hours.set(row_.hours.value());
            rec.costing_document.set(row_.costing_document.view());
            text_store(rec.booking_date.bytes(), row_.booking_date.view());
            rec.activity.set(row_.activity.view());
            rec.machine.set(row_.machine.view());
            move_costs(rec, row_.amount);
        });
    }

    // SELECT-COST-PAID-OUT: sections '8' and '9', one of each per order.
    void select_cost_paid_out() {
        run_query_step(*run_, {.name = "CUSTO SAIDO DA OP",
                               .statement =
                                   [this] { return paid_out_statement(where_, company(), unit(), database_type()); },
                               .bind = [this](db::Query& q) { bind_paid_out(q, row_); },
                               .clear = [this] { row_.clear(); },
                               .convert = [this] { convert_paid_out(row_); },
                               .write = [this] { return write_paid_out_rows(); }});
    }

    // WRITE-PAID-OUT-ROWS: the paid-out record, then the balance: the
    // magnitude of the order's total (its '6' record, zero without one)
    // less the amount paid out, slot by slot.
    std::size_t write_paid_out_rows() {
        set_total_key('8');
        std::size_t written = work_.write_new(*run_, [&](CostWorkRecord& rec) {
            move_costs(rec, row_.paid);
        });
        Num<10, 2> total[kCostPositions];
        set_total_key('6');
        if (work_.read_existing(*run_))
            for (std::size_t i = 0; i < kCostPositions; ++i) total[i].set(work_.record.cost[i].value());
        set_total_key('9');
        written += work_.write_new(*run_, [&](CostWorkRecord& rec) {
            for (std::size_t i = 0; i < kCostPositions; ++i)
                rec.cost[i].set(total[i].value() - row_.paid[i].value());
        });
        return written;
    }
};

ERP_REGISTER_PROGRAM(CSGI0003, "PGMS\\CSG\\CSGI0003.DLL");

}  // namespace
}  // namespace erp::csg
