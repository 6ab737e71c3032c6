// MTLI0002 analytic analysis of other parties' goods in stock: under each
// item, one line per receiving note, invoice and lot with the quantity
// received but not accepted, in stock and in production (served to open
// production orders, or contained in finished lots), a total per receiving
// note with the fiscal quantity of the open entry invoices and the
// difference, and a total per item.
//
// Two statements read the five sources (stock_analysis.hpp): the receipts
// (open entry invoices of other parties "1" and receiving lines not
// confirmed "5"), then the stock (lots "2", lots served to open orders "3",
// finished lots "4"). Their quantities are added into the work file
// ADMWEMT1, one record per item, kind ("1" a receiving note, "4" an invoice
// without one), note, invoice and lot:
//   "1" under its note (kind "4" when it has none), blank lot;
//   "5" spread over the lots the line entered (CHK00093), what the lots do
//       not hold on a blank lot;
//   "2", "3" under the receiving note of the lot (CHK00210); a lot of no
//       note is not reported;
//   "4" each component lot within the selected ranges (CHK00208), under
//       its receiving note.
// The print reads the work file in key order: per item its receiving-note
// groups, lines of fiscal quantity alone hidden ("*") but counted in the
// sums (a group of one such line prints it), a total per note and per
// item. Print option "0" prints every item, "1" items with a difference in
// some group.
//
// A sum beyond 8 integer digits is never cut: the item prints an error
// line in place of its lines and the run ends with a failure code.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "pgms/MTL/stock_analysis.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00093.hpp"
#include "routines/MTL/MTLI0002.hpp"
#include "runtime/call/program.hpp"

namespace erp::mtl {

namespace {

using namespace analysis;

constexpr std::string_view kProgramId = "MTLI0002";
constexpr pgms::PageHeading kHeading{kProgramId, "01.02",
                                     "RELATORIO DE ANALISE DE ESTOQUE DE TERCEIROS - ANALITICO"};
// Heading line 6 left of the stock columns.
constexpr std::string_view kLine6Left = "  NRO. NRM   NRO. NOTA  FORN.  LOTE";
// The lines of one item that a print keeps at most.
constexpr std::size_t kItemLines = 89999;
constexpr std::string_view kTooManyLines = "*** ITEM COM MAIS DE 89.999 LINHAS: ITEM NAO IMPRESSO ***";

// The record of ADMWEMT1 (147 characters, key 1-52).
struct WorkRecord {
    Text<16> item;
    Text<1> kind;
    Num<10> note;
    Text<10> invoice;
    Text<15> lot;
    Text<1> supplier_type;
    Text<5> supplier;
    Text<55> description;
    Text<4> unit;
    Packed<8, 3> fiscal, receiving, stock, order, component;
};
static_assert(sizeof(WorkRecord) == 147);

const Branch kInvoices = invoice_branch(
    "SELECT '1',ANFMS_TIPO_EMP,ANFMS_COD_EMPRESA,ANFMS_NF_ABERTURA,ANFMS_CODIGO_ITEM,'               ',"
    "SUM(ANFMS_QTD_NF - ANFMS_QTD_DEV),ANFMS_NUMERO_NRM,ANFMS_LINHA_NRM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,"
    "AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR",
    "GROUP BY ANFMS_TIPO_EMP,ANFMS_COD_EMPRESA,ANFMS_NF_ABERTURA,ANFMS_CODIGO_ITEM,ANFMS_NUMERO_NRM,ANFMS_LINHA_NRM,"
    "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR");

const Branch kReceipts = receipt_branch(
    "SELECT '5',ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_NUM_NF,ANRMI_COD_ITEM,'               ',"
    "SUM(ANRMI_QTD_RECEBIDA-ANRMI_QTD_ACEITA),ANRMC_NUM_NRM,ANRMI_LINHA_NRM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,"
    "AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR",
    "FROM ADMANRMI,GRLACOFI,ENGAITCD,ADMANRMC,ENGAITDT", "FROM ADMANRMI,GRLACOFI,ENGAITCD,ENGAITDT,ADMAPEST,ADMANRMC",
    "AITDT_EMPRESA = ANRMI_EMPRESA AND AITDT_UNIDADE = ANRMI_UNIDADE AND AITDT_COD_ITEM = ANRMI_COD_ITEM AND "
    "ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = ANRMI_UNIDADE AND ANRMC_NUM_NRM = ANRMI_NUM_NRM ",
    "GROUP BY ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_NUM_NF,ANRMI_COD_ITEM,ANRMC_NUM_NRM,ANRMI_LINHA_NRM,AITCD_DESCRICAO,"
    "AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR");

const Branch* const kReceiptBranches[] = {&kInvoices, &kReceipts};
const Branch* const kStockBranches[] = {&kLotStock, &kOrderLots, &kFinishedLots};

// One line of an item's print.
struct ItemLine {
    char mark = 'D';  // "D" detail, "*" hidden, "S" receiving-note total
    std::string supplier_type, supplier, invoice, note_text, lot;
    std::array<Decimal, 5> q;  // by Source
};

class MTLI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        AnalysisRun a(run, "ADMWEMT1", sizeof(WorkRecord), 52);
        run_ = &a;
        a.run(kHeading, kLine6Left, "ADMREMT1", [this](pgms::ReportPages& report) {
            receipts();
            stock();
            print(report);
        });
        run_ = nullptr;
    }

private:
    // What is added to the work file: the key, the note's party and the
    // item's data.
    struct Current {
        char kind = '1';
        std::string supplier_type = " ", supplier = "00000", invoice, note = "0000000000";
        std::string item, lot, description, unit;
    };

    struct Row {
        Text<1> source, supplier_type;
        Text<5> supplier;
        Text<10> invoice;
        Text<16> item;
        Text<15> lot;
        std::array<char, 40> quantity;
        Num<10> note;
        Num<3> line;
        Text<55> description;
        Text<4> unit;
        Text<1> origin;
        Text<10> commodity;
        Text<2> planner;
    };

    void receipts() {
        const db::SqlBuilder sql = analytic_receipts(run_->statements());
        run_->batch().progress(1, 2, "recebimentos");
        Row r;
        const bool ok = run_query(
            run_->context(), sql,
            {db::text(r.source), db::text(r.supplier_type), db::digits(r.supplier), db::text(r.invoice),
             db::text(r.item), db::text(r.lot), db::text(r.quantity), db::digits(r.note), db::digits(r.line),
             db::text(r.description), db::text(r.unit), db::text(r.origin), db::text(r.commodity),
             db::text(r.planner)},
            [&] { add_row(r); });
        if (!ok) run_->query_failed();
    }

    void stock() {
        const db::SqlBuilder sql = analytic_stock(run_->statements());
        run_->batch().progress(2, 2, "estoques");
        Row r;
        const bool ok = run_query(run_->context(), sql,
                                  {db::text(r.source), db::text(r.item), db::text(r.lot), db::text(r.quantity),
                                   db::text(r.description), db::text(r.unit), db::text(r.origin),
                                   db::text(r.commodity), db::text(r.planner)},
                                  [&] { add_row(r); });
        if (!ok) run_->query_failed();
    }

    void add_row(Row& r) {
        const auto q = quantity_of({r.quantity.data(), r.quantity.size()});
        if (!q) return run_->query_failed();
        Current c;
        c.item = r.item.str();
        c.lot = r.lot.str();
        c.description = r.description.str();
        c.unit = r.unit.str();
        c.invoice = std::string(10, ' ');
        switch (r.source.b[0]) {
            case '1':
                c.kind = r.note.view() == "0000000000" ? '4' : '1';
                party_of_row(c, r);
                return write(c, kFiscal, *q);
            case '5':
                party_of_row(c, r);
                return spread(c, r, *q);
            case '2':
            case '3':
                if (!party_of_lot(c)) return;
                return write(c, r.source.b[0] == '2' ? kStock : kOrder, *q);
            case '4':
                for (const Component& k : run_->components(c.item, c.lot, *q)) {
                    Current kc = c;
                    kc.item = k.item;
                    kc.lot = k.lot;
                    kc.description = k.description;
                    kc.unit = k.unit;
                    if (!party_of_lot(kc)) continue;
                    write(kc, kComponent, k.quantity);
                }
                return;
            default: return;
        }
    }

    static void party_of_row(Current& c, const Row& r) {
        c.supplier_type = r.supplier_type.str();
        c.supplier = r.supplier.str();
        c.invoice = r.invoice.str();
        c.note = r.note.str();
    }

    bool party_of_lot(Current& c) {
        const auto receipt = run_->lot_receipt(c.item, c.lot);
        if (!receipt) return false;
        c.supplier_type = receipt->supplier_type;
        c.supplier = receipt->supplier;
        c.invoice = receipt->invoice;
        c.note = receipt->note_number;
        return true;
    }

    // A receiving line's pending quantity over the lots it entered, the
    // rest on a blank lot.
    void spread(Current& c, const Row& r, const Decimal& pending) {
        Num<10> note = r.note;
        Num<3> line = r.line;
        Num<2> count;
        std::string table(50 * sizeof(NoteLineLot), ' ');
        call(routines::CHK00093, note, line, count, table, run_->batch().company(), run_->batch().unit(),
             run_->batch().database_type(), run_->batch().env(), run_->batch().conn());
        Decimal remaining = pending;
        const auto n = count.is_numeric() ? std::min<std::int64_t>(count.value().to_int64(), 50) : 0;
        for (std::int64_t i = 0; i < n && !remaining.is_zero(); ++i) {
            const auto at = static_cast<std::size_t>(i) * sizeof(NoteLineLot);
            const NoteLineLot& e = field_at<NoteLineLot>(std::span<char>(table), at);
            if (e.lot.trimmed().empty()) continue;
            Decimal q;
            for (int k = 0; k < 3; ++k) {
                const Num<8, 3>& v = e.quantities[k];
                const Decimal d = v.is_numeric() ? v.value() : Decimal();
                q = k == 2 ? q - d : q + d;
            }
            if (q.is_negative()) q = Decimal();
            c.lot = e.lot.view();
            if (!q.is_zero() && q <= remaining) {
                remaining -= q;
                write(c, kReceiving, q);
            } else if (q > remaining) {
                write(c, kReceiving, remaining);
                remaining = Decimal();
            }
        }
        if (!remaining.is_zero()) {
            c.lot = std::string(15, ' ');
            write(c, kReceiving, remaining);
        }
    }

    static Packed<8, 3>& field(WorkRecord& w, Source s) {
        switch (s) {
            case kFiscal: return w.fiscal;
            case kReceiving: return w.receiving;
            case kStock: return w.stock;
            case kOrder: return w.order;
            case kComponent: break;
        }
        return w.component;
    }

    void write(const Current& c, Source source, const Decimal& quantity) {
        if (run_->overflowed(c.item)) return;
        if (!fits_quantity(quantity)) return run_->overflow(c.item);
        WorkRecord w;
        w.item.set(c.item);
        w.kind.b[0] = c.kind;
        std::memcpy(w.note.b, c.note.data(), 10);
        w.invoice.set(c.invoice);
        w.lot.set(c.lot);
        const auto bytes = std::span<char>(reinterpret_cast<char*>(&w), sizeof w);
        const files::FileStatus st = run_->work().read(bytes);
        if (st.str() == "23") {
            w.supplier_type.set(c.supplier_type);
            w.supplier.set(c.supplier);
            w.description.set(c.description);
            w.unit.set(c.unit);
            for (Source s : {kFiscal, kReceiving, kStock, kOrder, kComponent}) field(w, s).set(Decimal());
            field(w, source).set(quantity);
            run_->check_work(run_->work().write(bytes));
        } else {
            run_->check_work(st);
            const Decimal sum = field(w, source).value() + quantity;
            if (!fits_quantity(sum)) return run_->overflow(c.item);
            field(w, source).set(sum);
            run_->check_work(run_->work().rewrite(bytes));
        }
        run_->check_work(run_->work().unlock());
    }

    // ------------------------------------------------------------ print

    static Decimal line_total(const std::array<Decimal, 5>& q) {
        return q[kReceiving] + q[kStock] + q[kOrder] + q[kComponent];
    }

    void print(pgms::ReportPages& report) {
        WorkRecord w;
        const auto bytes = std::span<char>(reinterpret_cast<char*>(&w), sizeof w);
        if (run_->work().start(bytes, files::StartOp::not_less).str() != "00") return;
        bool more = next(bytes);
        std::size_t done = 0;
        while (more) {
            const WorkRecord first = w;
            run_->batch().progress(++done, 0, first.item.view());
            std::vector<ItemLine> lines;
            std::array<Decimal, 5> item_sums{};
            bool difference = false, too_many = false;
            while (more && w.item == first.item) {
                // One receiving-note group.
                const WorkRecord head = w;
                std::array<Decimal, 5> sums{};
                std::size_t records = 0;
                std::string note_text = head.note.str();
                const std::size_t group_start = lines.size();
                while (more && w.item == first.item && w.kind == head.kind && w.note.view() == head.note.view()) {
                    ItemLine l;
                    l.q = {w.fiscal.value(), w.receiving.value(), w.stock.value(), w.order.value(),
                           w.component.value()};
                    l.mark = head.kind == "1" && line_total(l.q).is_zero() ? '*' : 'D';
                    l.note_text = note_text;
                    const WorkRecord& party = head.kind == "1" ? head : w;
                    l.supplier_type = party.supplier_type.str();
                    l.supplier = party.supplier.str();
                    l.invoice = party.invoice.str();
                    l.lot = w.lot.str();
                    for (std::size_t i = 0; i < 5; ++i) sums[i] += l.q[i];
                    if (l.mark == 'D') note_text = std::string(10, ' ');
                    ++records;
                    if (lines.size() < kItemLines) lines.push_back(std::move(l));
                    else too_many = true;
                    more = next(bytes);
                }
                if (records == 1 && line_total(sums).is_zero() && group_start < lines.size())
                    lines[group_start].mark = 'D';
                ItemLine total;
                total.mark = 'S';
                total.q = sums;
                if (lines.size() < kItemLines) lines.push_back(std::move(total));
                else too_many = true;
                for (std::size_t i = 0; i < 5; ++i) item_sums[i] += sums[i];
                if (!(line_total(sums) - sums[kFiscal]).is_zero()) difference = true;
            }
            const char option = run_->parameters().print_option.b[0];
            bool overflow = run_->overflowed(first.item.view());
            for (const Decimal& s : item_sums) overflow = overflow || !fits_quantity(s);
            overflow = overflow || !fits_quantity(line_total(item_sums));
            if (overflow) run_->overflow(first.item.view());
            if (too_many) run_->batch().work_failed("item com mais de 89.999 linhas");
            if (!overflow && !too_many && option != '0' && !(option == '1' && difference)) continue;
            std::string item_line(132, ' ');
            pgms::place_at(item_line, 1, first.item.view());
            pgms::place_at(item_line, 18, first.description.view());
            pgms::place_at(item_line, 74, first.unit.view());
            run_->check_print(report.page_check());
            run_->check_print(report.write(item_line, 1));
            if (overflow || too_many) {
                run_->check_print(report.write(std::string(17, ' ') + std::string(overflow ? kOverflow : kTooManyLines), 1));
                continue;
            }
            for (const ItemLine& l : lines) {
                if (l.mark == '*') continue;
                if (l.mark == 'D') {
                    run_->check_print(report.page_check());
                    run_->check_print(report.write(detail(l), 1));
                } else {
                    run_->check_print(report.write(total_line("TOTAL DA NRM  :", l.q), 1));
                }
            }
            run_->check_print(report.write(total_line("TOTAL DO ITEM :", item_sums), 1));
        }
    }

    bool next(std::span<char> bytes) {
        const files::FileStatus st = run_->work().read_next(bytes);
        if (st.str() == "10") return false;
        run_->check_work(st);
        return true;
    }

    static void quantities(std::string& s, const std::array<Decimal, 5>& q) {
        pgms::place_at(s, 48, quantity_text(q[kReceiving]));
        pgms::place_at(s, 62, quantity_text(q[kStock]));
        pgms::place_at(s, 76, quantity_text(q[kOrder] + q[kComponent]));
        if (!q[kOrder].is_zero()) pgms::place_at(s, 89, "*");
        pgms::place_at(s, 91, quantity_text(line_total(q)));
    }

    static std::string detail(const ItemLine& l) {
        std::string s(132, ' ');
        pgms::place_at(s, 3, l.note_text);
        pgms::place_at(s, 14, l.invoice);
        pgms::place_at(s, 25, l.supplier_type);
        pgms::place_at(s, 26, l.supplier);
        pgms::place_at(s, 32, l.lot);
        quantities(s, l.q);
        return s;
    }

    static std::string total_line(std::string_view label, const std::array<Decimal, 5>& q) {
        std::string s(132, ' ');
        pgms::place_at(s, 32, label);
        quantities(s, q);
        pgms::place_at(s, 105, quantity_text(q[kFiscal]));
        pgms::place_at(s, 119, difference_text(line_total(q) - q[kFiscal]));
        return s;
    }

    AnalysisRun* run_ = nullptr;
};
ERP_REGISTER_PROGRAM(MTLI0002, routines::MTLI0002);

}  // namespace

namespace analysis {
db::SqlBuilder analytic_receipts(const StatementBuilder& b) { return b.statement(kReceiptBranches, " ORDER BY 5,8,6,1"); }
db::SqlBuilder analytic_stock(const StatementBuilder& b) { return b.statement(kStockBranches, " ORDER BY 2,3,1"); }
}  // namespace analysis

}  // namespace erp::mtl
