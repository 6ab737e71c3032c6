// MTLI0003 synthetic analysis of other parties' goods in stock: one entry of
// two lines per item, with the quantity received but not accepted, in
// stock, in production (served to open production orders, or contained in
// finished lots) and their total, against the fiscal quantity of the open
// entry invoices of other parties, and the difference.
//
// One statement reads the five sources (stock_analysis.hpp):
//   "1" open entry invoices of other parties (ADMANFMS), by item;
//   "2" stock of lots received on a line of an other-parties' fiscal code;
//   "3" such lots served to production orders not ended;
//   "4" stock of finished lots, broken into the component lots they
//       consumed (CHK00208); each component within the selected ranges,
//       with a quantity and a lot and a receiving note (CHK00210), counts
//       in production for its own item;
//   "5" receiving-note lines not confirmed, received less accepted.
// The quantities are added per item into the work file ADMWEMTE (key: the
// item), which is then printed in item order, 23 items a page.
//
// A total beyond 8 integer digits is never cut: the item prints an error
// line in place of its quantities and the run ends with a failure code.
#include <algorithm>
#include <array>
#include <cstring>

#include "pgms/MTL/stock_analysis.hpp"
#include "routines/MTL/MTLI0003.hpp"
#include "runtime/call/program.hpp"

namespace erp::mtl {

namespace {

using namespace analysis;

constexpr std::string_view kProgramId = "MTLI0003";
constexpr pgms::PageHeading kHeading{kProgramId, "01.03",
                                     "RELATORIO DE ANALISE DE ESTOQUE DE TERCEIROS - SINTETICO"};

// The item totals record of ADMWEMTE (105 characters, key 1-16).
struct ItemTotals {
    Text<16> item;
    Text<55> description;
    Text<4> unit;
    Packed<8, 3> invoice_balance, lot_stock, pending_receipt, order_lot, component;
};
static_assert(sizeof(ItemTotals) == 105);

const Branch kInvoices = invoice_branch(
    "SELECT '1',ANFMS_CODIGO_ITEM,'               ',SUM(ANFMS_QTD_NF - ANFMS_QTD_DEV),AITCD_DESCRICAO,"
    "AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR",
    "GROUP BY ANFMS_CODIGO_ITEM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,"
    "APEST_PLANEJADOR");

const Branch kReceipts = receipt_branch(
    "SELECT '5',ANRMI_COD_ITEM,'               ',SUM(ANRMI_QTD_RECEBIDA-ANRMI_QTD_ACEITA),AITCD_DESCRICAO,"
    "AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR",
    "FROM ADMANRMI,GRLACOFI,ENGAITCD,ENGAITDT", "FROM ADMANRMI,GRLACOFI,ENGAITCD,ENGAITDT,ADMAPEST",
    "AITDT_EMPRESA = ANRMI_EMPRESA AND AITDT_UNIDADE = ANRMI_UNIDADE AND AITDT_COD_ITEM = ANRMI_COD_ITEM ",
    "GROUP BY ANRMI_COD_ITEM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,"
    "APEST_PLANEJADOR");

const Branch* const kBranches[] = {&kInvoices, &kLotStock, &kOrderLots, &kFinishedLots, &kReceipts};

class MTLI0003 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        AnalysisRun a(run, "ADMWEMTE", sizeof(ItemTotals), 16);
        run_ = &a;
        a.run(kHeading, "", "ADMREMTE", [this](pgms::ReportPages& report) {
            query();
            print(report);
        });
        run_ = nullptr;
    }

private:
    void query() {
        const db::SqlBuilder sql = synthetic_statement(run_->statements());
        run_->batch().progress(0, 0, "consulta");
        Text<1> source;
        std::array<char, 40> quantity;
        items_ = 0;
        const bool ok = run_query(run_->context(), sql,
                                  {db::text(source), db::text(row_.item), db::text(row_.lot), db::text(quantity),
                                   db::text(row_.description), db::text(row_.unit), db::text(row_.origin),
                                   db::text(row_.commodity), db::text(row_.planner)},
                                  [&] {
                                      std::replace(row_.planner.b, row_.planner.b + 2, '\0', ' ');
                                      const auto q = quantity_of({quantity.data(), quantity.size()});
                                      if (!q) {
                                          run_->query_failed();
                                          return;
                                      }
                                      handle(source.b[0], *q);
                                  });
        if (!ok) run_->query_failed();
    }

    struct Row {
        Text<16> item;
        Text<15> lot;
        Text<55> description;
        Text<4> unit;
        Text<1> origin;
        Text<10> commodity;
        Text<2> planner;
    };

    void handle(char source, const Decimal& quantity) {
        switch (source) {
            case '1': return add(row_.item.view(), row_.description.view(), row_.unit.view(), kFiscal, quantity);
            case '2': return add(row_.item.view(), row_.description.view(), row_.unit.view(), kStock, quantity);
            case '3': return add(row_.item.view(), row_.description.view(), row_.unit.view(), kOrder, quantity);
            case '5': return add(row_.item.view(), row_.description.view(), row_.unit.view(), kReceiving, quantity);
            case '4': break;
            default: return;
        }
        // A finished lot: its components count in production for their own
        // items, when they entered through a receiving note.
        for (const Component& c : run_->components(row_.item.view(), row_.lot.view(), quantity)) {
            if (!run_->lot_receipt(c.item, c.lot)) continue;
            add(c.item, c.description, c.unit, kComponent, c.quantity);
        }
    }

    // Adds one quantity to the item's record, made on the item's first row.
    void add(std::string_view item, std::string_view description, std::string_view unit, Source source,
             const Decimal& quantity) {
        if (run_->overflowed(item)) return;
        if (!fits_quantity(quantity)) return run_->overflow(item);
        ItemTotals r;
        r.item.set(item);
        const auto bytes = std::span<char>(reinterpret_cast<char*>(&r), sizeof r);
        const files::FileStatus st = run_->work().read(bytes);
        if (st.str() == "23") {
            r = ItemTotals{};
            r.item.set(item);
            r.description.set(description);
            r.unit.set(unit);
            total(r, source).set(quantity);
            run_->check_work(run_->work().write(bytes));
            run_->batch().progress(++items_, 0, item);
        } else {
            run_->check_work(st);
            Packed<8, 3>& t = total(r, source);
            const Decimal sum = t.value() + quantity;
            if (!fits_quantity(sum)) return run_->overflow(item);
            t.set(sum);
            run_->check_work(run_->work().rewrite(bytes));
        }
        run_->check_work(run_->work().unlock());
    }

    static Packed<8, 3>& total(ItemTotals& r, Source s) {
        switch (s) {
            case kFiscal: return r.invoice_balance;
            case kReceiving: return r.pending_receipt;
            case kStock: return r.lot_stock;
            case kOrder: return r.order_lot;
            case kComponent: break;
        }
        return r.component;
    }

    void print(pgms::ReportPages& report) {
        ItemTotals r;
        const auto bytes = std::span<char>(reinterpret_cast<char*>(&r), sizeof r);
        files::FileStatus st = run_->work().start(bytes, files::StartOp::not_less);
        if (st.str() != "00") return;
        const char option = run_->parameters().print_option.b[0];
        std::size_t done = 0;
        for (;;) {
            st = run_->work().read_next(bytes);
            if (st.str() == "10") break;
            run_->check_work(st);
            run_->batch().progress(++done, items_, r.item.view());
            std::string line1(132, ' ');
            pgms::place_at(line1, 1, r.item.view());
            pgms::place_at(line1, 18, r.description.view());
            pgms::place_at(line1, 74, r.unit.view());
            const Decimal in_production = r.order_lot.value() + r.component.value();
            const Decimal total = r.lot_stock.value() + in_production + r.pending_receipt.value();
            if (!fits_quantity(total)) run_->overflow(r.item.view());
            if (run_->overflowed(r.item.view())) {
                run_->check_print(report.page_check());
                run_->check_print(report.write(line1, 1));
                run_->check_print(report.write(std::string(17, ' ') + std::string(kOverflow), 1));
                continue;
            }
            const Decimal difference = total - r.invoice_balance.value();
            if (option != '0' && !(option == '1' && !difference.is_zero())) continue;
            std::string line2(132, ' ');
            pgms::place_at(line2, 48, quantity_text(r.pending_receipt.value()));
            pgms::place_at(line2, 62, quantity_text(r.lot_stock.value()));
            pgms::place_at(line2, 76, quantity_text(in_production));
            if (!r.order_lot.value().is_zero()) pgms::place_at(line2, 89, "*");
            pgms::place_at(line2, 91, quantity_text(total));
            pgms::place_at(line2, 105, quantity_text(r.invoice_balance.value()));
            pgms::place_at(line2, 119, difference_text(difference));
            run_->check_print(report.page_check());
            run_->check_print(report.write(line1, 1));
            run_->check_print(report.write(line2, 1));
        }
    }

    AnalysisRun* run_ = nullptr;
    Row row_;
    std::size_t items_ = 0;
};
ERP_REGISTER_PROGRAM(MTLI0003, routines::MTLI0003);

}  // namespace

namespace analysis {
db::SqlBuilder synthetic_statement(const StatementBuilder& b) { return b.statement(kBranches, " ORDER BY 2,3,1"); }
}  // namespace analysis

}  // namespace erp::mtl
