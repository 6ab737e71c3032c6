#include "pgms/CSG/cost_body.hpp"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "pgms/common/allocation_origin.hpp"
#include "pgms/common/date_text.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/files/print_file.hpp"

namespace erp::csg {

namespace {

using pgms::line_of;
using pgms::place_at;

constexpr std::size_t kWidth = files::PrintFile::kWidth;

// Masks of the printed amounts and quantities.
constexpr std::string_view kAmountMask = "---------9,99";
constexpr std::string_view kAmountTotalMask = "----------9,99";
constexpr std::string_view kSlotMask = "-.---.---.--9,99";
constexpr std::string_view kValueMask = "Z.ZZZ.ZZZ.ZZ9,99";
constexpr std::string_view kValueTotalMask = "ZZ.ZZZ.ZZZ.ZZ9,99";
constexpr std::string_view kMaterialQuantityMask = "-----.--9,999";
constexpr std::string_view kTransferQuantityMask = "--.---.--9,999";
constexpr std::string_view kOrderQuantityMask = "ZZ.ZZZ.ZZ9,999";

// Columns of the eight component amounts of a cost line and of their
// names in the currency heading.
constexpr std::size_t kComponentCol[kComponents] = {7, 21, 35, 49, 63, 77, 91, 105};

std::string two_digits(std::int64_t v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

// Minutes and seconds of hours in cents whose field keeps `modulus` cents:
// R = (H - whole hours modulo 10,000) x 60, MM the last two digits of its
// whole part, R = (R - MM) x 60, SS likewise; each R kept in the field.
std::string minutes_seconds(std::int64_t cents, std::int64_t modulus) {
    const std::int64_t whole = cents / 100;
    std::int64_t r = (cents - whole % 10000 * 100) * 60 % modulus;
    const std::int64_t mm = r / 100 % 100;
    r = (r - mm * 100) * 60 % modulus;
    const std::int64_t ss = r / 100 % 100;
    return two_digits(mm) + ":" + two_digits(ss);
}

std::int64_t cents_of(const Decimal& v, std::int64_t modulus) {
    return (v.abs() * Decimal(100)).truncated(0).to_int64() % modulus;
}

// The columns of a value section: its three slot amounts on the detail
// line of CSGI0003, "TOTAL:" and the three totals on the total line.
struct ValueColumns {
    std::size_t amount[kSlots];
    std::size_t total_label;
    std::size_t total[kSlots];
};

constexpr ValueColumns kDebitColumns{{57, 76, 95}, 45, {53, 72, 91}};
constexpr ValueColumns kOutsideColumns{{65, 84, 103}, 55, {64, 83, 102}};

// The labels of the section titles.
constexpr std::string_view kMaterialTitle = "-- REQUISICOES DE MATERIAIS -";
constexpr std::string_view kTransferTitle = "---- PRODUCAO REALIZADA -----";

// The headings both reports print alike.
std::string material_heading() {
    return line_of({{4, "DATA"}, {14, "HORA"}, {21, "CODIGO DO ITEM"}, {38, "DESCRICAO"}, {83, "QUANTIDADE"},
                    {94, "U/M"}, {99, "DOC."}, {105, "NUMERO"}, {113, "ORIG"}, {118, "LOTE"}});
}

std::string time_heading_1(bool booked) {
    return booked ? line_of({{24, "-- CONTABILIZACAO ---"}, {70, "DATA"}}) : line_of({{24, "-- CONTABILIZACAO ---"}});
}

std::string time_heading_2(bool booked) {
    return booked ? line_of({{1, "OPER."}, {8, "SUBCENTRO"}, {27, "DATA"}, {37, "HORA"}, {49, "HORAS"}, {57, "TAXA"},
                             {68, "APONTADA"}, {78, "ATIV."}, {85, "MAQUINA"}})
                  : line_of({{1, "OPER."}, {8, "SUBCENTRO"}, {27, "DATA"}, {37, "HORA"}, {49, "HORAS"}, {57, "TAXA"}});
}

std::string outside_heading(const CostReportParameters& p) {
    const auto c = [&p](std::size_t slot) { return p.currency_code[slot].view(); };
    return line_of({{1, "NUMERO NRM"}, {13, "LN"}, {21, "DATA"}, {30, "NUM.NF."}, {42, "FORNECEDOR"}, {70, "VALOR"},
                    {76, c(0)}, {89, "VALOR"}, {95, c(1)}, {108, "VALOR"}, {114, c(2)}});
}

// An operation of the sheet, five digits, as the reports show it: its
// number and its sub-number, "NN.NNN".
std::string operation_number_text(std::string_view op) {
    return std::string(op.substr(0, 2)) + "." + std::string(op.substr(2, 3));
}

}  // namespace

std::string date_text(std::string_view ymd) { return pgms::slashed_ymd(ymd); }

std::string time_text(std::string_view hhmmss) { return pgms::coloned_time(hhmmss); }

// ---------------------------------------------------------------- totals

void CostTotals::add_components(const CostWorkRecord& r, std::size_t slot) {
    Decimal sum;
    for (std::size_t c = 1; c <= kComponents; ++c) {
        add(slot, c, r.cost[3 * (c - 1) + (slot - 1)].value());
        sum += at(slot, c);
    }
    set(slot, kComponents + 1, sum);
}

std::string hours_text(const Decimal& hours) {
    const std::int64_t cents = cents_of(hours, 100000000);
    return edit(Decimal(cents / 100 % 10000), "ZZZ9") + ":" + minutes_seconds(cents, 100000000);
}

std::string total_hours_text(const Decimal& hours) {
    const std::int64_t cents = cents_of(hours, 10000000000);
    return edit(Decimal(cents / 100 % 100000), "ZZZZ9") + ":" + minutes_seconds(cents, 10000000000);
}

// ---------------------------------------------------------------- frame

template <class Record>
CostBodyFiles<Record> work_file_body(pgms::BatchRun& run, BasicCostWorkFile<Record>& work) {
    CostBodyFiles<Record> f;
    f.record = &work.record;
    f.start = [&work] { return work.start_first(); };
    f.next = [&work] { return work.read_next(); };
    f.check = [&run](files::FileStatus st, std::string_view name) { run.check_file(st, name); };
    f.progress = [&run](std::size_t orders, std::string_view order) { run.progress(orders, 0, order); };
    f.left_out = [&run](std::string_view line) { run.left_out(line); };
    f.queries_whole = !run.report_is_incomplete();
    return f;
}

template <class Record>
std::size_t CostBodyFrame<Record>::print_orders() {
    eof_ = false;
    const files::FileStatus st = files_.start();
    files_.check(st, kWorkFile);
    if (!(st == files::FileStatus("00"))) return 0;
    read_next();
    std::size_t orders = 0;
    std::vector<std::string> left_out;
    while (!eof_) {
        if (files_.queries_whole && !rec().header_section()) {
            // No header: the order's item is not registered. Its bookings
            // would print under an empty heading; the order is named instead.
            order_ = rec().order;
            left_out.push_back("ORDEM " + std::string(order_.view()) +
                               " NAO INCLUIDA: ITEM DA ORDEM NAO CADASTRADO (ENGAITCD)");
            while (!eof_ && rec().order == order_) read_next();
            continue;
        }
        print_order();
        ++orders;
        if (files_.progress) files_.progress(orders, order_.view());
    }
    if (!left_out.empty()) {
        report_.break_page();
        heading_.set_order_lines(report_, "", "");
        for (const std::string& line : left_out) {
            page_heading();
            write(line);
            if (files_.left_out) files_.left_out(line);
        }
    }
    return orders;
}

template <class Record>
void CostBodyFrame<Record>::print_order() {
    report_.break_page();
    std::string l8, l9;
    order_lines(l8, l9);
    heading_.set_order_lines(report_, l8, l9);
    order_ = rec().order;
    while (!eof_ && rec().order == order_) print_section(rec().section.view()[0]);
}

template <class Record>
void CostBodyFrame<Record>::order_lines(std::string& line8, std::string& line9) const {
    const CostWorkFields& r = rec();
    line8.assign(124, ' ');
    place_at(line8, 1, r.order.view());
    place_at(line8, 13, r.item.view());
    place_at(line8, 31, r.revision.view());
    place_at(line8, 36, r.application.view());
    const Decimal to_make = r.to_make.value(), made = r.made.value();
    place_at(line8, 54, edit(to_make, kOrderQuantityMask));
    place_at(line8, 71, edit(made, kOrderQuantityMask));
    // The balance field is unsigned: more made than to make prints the
    // difference without sign.
    place_at(line8, 88, edit((to_make - made).abs(), kOrderQuantityMask));
    place_at(line8, 104, r.unit.view());
    place_at(line8, 110, r.batch.view());
    line9.assign(67, ' ');
    place_at(line9, 13, r.description.view());
}

template <class Record>
void CostBodyFrame<Record>::read_next() {
    const files::FileStatus st = files_.next();
    if (st == files::FileStatus("10")) {
        eof_ = true;
        return;
    }
    files_.check(st, kWorkFile);
    if (!st.ok()) eof_ = true;
}

template <class Record>
bool CostBodyFrame<Record>::in_section(char code) const {
    return !eof_ && rec().order == order_ && rec().section.view()[0] == code;
}

template <class Record>
bool CostBodyFrame<Record>::page_heading() {
    files_.check(report_.page_check(), print_name_);
    return report_.line_count() == report_.heading_lines();
}

template <class Record>
void CostBodyFrame<Record>::write(std::string_view line) {
    files_.check(report_.write(line, 1), print_name_);
}

// ---------------------------------------------------------------- sections

template <class Record, class Totals>
void CostSections<Record, Totals>::print_section(char code) {
    switch (code) {
        case '0':  // PRINT-ORDER-HEADER: the order's page begins.
            this->page_heading();
            this->read_next();
            break;
        case '1':
        case '7': print_movements(code); break;
        case '2':
        case '3': print_times(code); break;
        case '4':
        case '5': print_values(code); break;
        case '6':
        case '8':
        case '9': print_order_total(code); break;
        default: this->read_next(); break;  // a section this report does not know
    }
}

template <class Record, class Totals>
void CostSections<Record, Totals>::title_line() {
    std::string l(kWidth, '-');
    place_at(l, 52, title_);
    write(l);
}

template <class Record, class Totals>
void CostSections<Record, Totals>::block(char code) {
    title_line();
    write_headings(code);
    write("");
}

template <class Record, class Totals>
std::string CostSections<Record, Totals>::material_line() const {
    const CostWorkFields& r = rec();
    std::string l(kWidth, ' ');
    place_at(l, 1, date_text(r.date.view()));
    place_at(l, 12, time_text(r.time.view()));
    place_at(l, 21, r.material.view());
    place_at(l, 38, r.description.view().substr(0, 41));
    place_at(l, 80, edit(r.quantity.value(), kMaterialQuantityMask));
    place_at(l, 94, r.unit.view());
    place_at(l, 99, r.document_type.view());
    place_at(l, 105, r.document_number.view());
    place_at(l, 116, r.origin.view());
    place_at(l, 118, r.batch.view());
    return l;
}

template <class Record, class Totals>
std::string CostSections<Record, Totals>::time_line(bool booked, std::size_t hours_column) const {
    const CostWorkFields& r = rec();
    std::string l(kWidth, ' ');
    const std::string_view op = r.operation.view();
    place_at(l, 1, operation_number_text(op));
    place_at(l, 8, r.subcentre.view());
    place_at(l, 24, date_text(r.date.view()));
    place_at(l, 35, time_text(r.time.view()));
    place_at(l, hours_column, hours_text(r.hours.value()));
    place_at(l, hours_column + 11,
             r.projected_costing() ? "PROJETADA" : r.real_costing() ? "REAL" : "");
    if (booked) {
        place_at(l, hours_column + 21, date_text(r.booking_date.view()));
        place_at(l, hours_column + 33, r.activity.view());
        place_at(l, hours_column + 39, r.machine.view());
    }
    return l;
}

template <class Record, class Totals>
std::string CostSections<Record, Totals>::value_line(char code, const std::size_t (&amount_columns)[kSlots]) const {
    const CostWorkFields& r = rec();
    std::string l(kWidth, ' ');
    place_at(l, 1, r.debit_number.view());
    if (code == '4') {
        place_at(l, 13, date_text(r.date.view()));
        place_at(l, 25, r.organ.view());
        place_at(l, 35, r.registration.view());
    } else {
        place_at(l, 13, r.note_line.view());
        place_at(l, 18, date_text(r.date.view()));
        place_at(l, 30, r.invoice.view());
        place_at(l, 42, r.supplier.view());
    }
    for (std::size_t s = 1; s <= kSlots; ++s) place_at(l, amount_columns[s - 1], edit(value_amount(s), kValueMask));
    return l;
}

// Booked ('2') and standard ('3') times: each row's lines, its hours and
// amounts added up, then the total lines after their page check.
template <class Record, class Totals>
void CostSections<Record, Totals>::print_times(char code) {
    print_totals_.clear();
    hours_total_.set(Decimal());
    detail_count_ = 0;
    title_ = code == '2' ? "------- TEMPOS APONTADOS ----" : "--------- TEMPO PADRAO ------";
    while (this->in_section(code)) {
        ++detail_count_;
        hours_total_.set(hours_total_.value() + rec().hours.value());
        if (this->page_heading() || detail_count_ == 1) block(code);
        write_row(code);
        add_amounts(print_totals_);
        this->read_next();
    }
    if (this->page_heading()) block(code);
    write_time_total();
}

// Direct debits ('4') and outside processing ('5'): each line shows all
// three slots' amounts without sign; the unsigned totals keep the magnitude
// after each addition; the total line has no page check before it.
template <class Record, class Totals>
void CostSections<Record, Totals>::print_values(char code) {
    const ValueColumns& cols = code == '4' ? kDebitColumns : kOutsideColumns;
    SlotSums totals;
    detail_count_ = 0;
    title_ = code == '4' ? "----- DEBITOS DIRETOS DA OP -" : "----- BENEFICIAMENTOS DA OP -";
    while (this->in_section(code)) {
        ++detail_count_;
        if (this->page_heading() || detail_count_ == 1) block(code);
        write_row(code);
        for (std::size_t s = 1; s <= kSlots; ++s) totals.add(s, 1, value_amount(s));
        this->read_next();
    }
    std::string t(kWidth, ' ');
    place_at(t, cols.total_label, "TOTAL:");
    for (std::size_t s = 1; s <= kSlots; ++s) place_at(t, cols.total[s - 1], edit(totals.at(s, 1), kValueTotalMask));
    write(t);
}

template <class Record, class Totals>
void CostSections<Record, Totals>::print_order_total(char code) {
    title_ = std::string(29, '-');
    this->page_heading();
    const std::string dashes(kWidth, '-');
    write(dashes);
    write_order_total(code);
    if (code != '8') write(dashes);
    this->read_next();
}

// The current movement's amounts into the total tables: by its origin and,
// when its sum flag is "S", by the sign of its quantity; or, unclassified,
// by the sign alone.
template <class Record, class Totals>
void CostSections<Record, Totals>::classify(bool by_origin_and_flag) {
    const Record& r = rec();
    if (by_origin_and_flag) {
        Totals* by_origin = pgms::planned_allocation(r.origin)  ? &planned_
                            : pgms::manual_allocation(r.origin) ? &manual_
                            : pgms::loss_allocation(r.origin)   ? &losses_
                                                                : nullptr;
        if (by_origin) add_amounts(*by_origin);
        if (r.sum_flag != "S") return;
    }
    add_amounts(r.quantity.value().is_negative() ? returns_ : entries_);
}

// Requisitions ('1') and production transfers ('7'): each movement's
// lines, its amounts sorted into the total tables, then the total kinds of
// the section. The origin tables are cleared only by a requisition
// section; a transfer section does not print them.
template <class Record, class Totals>
void CostSections<Record, Totals>::print_movements(char code) {
    const bool transfers = code == '7';
    if (!transfers) {
        planned_.clear();
        manual_.clear();
        losses_.clear();
    }
    entries_.clear();
    returns_.clear();
    detail_count_ = 0;
    title_ = transfers ? kTransferTitle : kMaterialTitle;
    while (this->in_section(code)) {
        ++detail_count_;
        if (this->page_heading() || detail_count_ == 1) block(code);
        write_row(code);
        classify(!transfers || classify_transfers_);
        this->read_next();
    }
    // The total kinds: the origin tables and the returns only when they
    // hold an amount, the entries and their balance (null: entries plus
    // returns) always.
    const Totals* material_tables[] = {&planned_, &manual_, &losses_, &entries_, &returns_, nullptr};
    constexpr bool material_skips[] = {true, true, true, false, true, false};
    const Totals* transfer_tables[] = {&entries_, &returns_, nullptr};
    constexpr bool transfer_skips[] = {false, true, false};
    const std::span<const Totals* const> tables = transfers ? std::span<const Totals* const>(transfer_tables)
                                                            : std::span<const Totals* const>(material_tables);
    const bool* skippable = transfers ? transfer_skips : material_skips;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const Totals* table = tables[k];
        if (table && skippable[k] && table->sums_zero()) continue;
        if (table) {
            print_totals_ = *table;
        } else {
            print_totals_ = entries_;
            print_totals_.add_table(returns_);
        }
        if (this->page_heading()) block(code);
        write_movement_total(total_label(transfers, k + 1));
    }
}

template CostBodyFiles<CostWorkRecord> work_file_body(pgms::BatchRun&, CostWorkFile&);
template CostBodyFiles<CurrencyWorkRecord> work_file_body(pgms::BatchRun&, CurrencyWorkFile&);
template class CostBodyFrame<CostWorkRecord>;
template class CostBodyFrame<CurrencyWorkRecord>;
template class CostSections<CostWorkRecord, CostTotals>;
template class CostSections<CurrencyWorkRecord, CurrencyTotals>;

// ---------------------------------------------------------------- CSGI0003

OneCurrencyBody::OneCurrencyBody(pgms::ReportPages& report, CostReportHeading& heading,
                                 CostBodyFiles<CostWorkRecord> files, std::string_view print_name,
                                 const CostReportParameters& params, const std::array<Text<13>, kComponents>& names)
    : CostSections(report, heading, std::move(files), print_name), params_(params) {
    currency_heading_.assign(kWidth, ' ');
    place_at(currency_heading_, 1, "MOEDA");
    for (std::size_t c = 0; c < kComponents; ++c) place_at(currency_heading_, kComponentCol[c], names[c].view());
    place_at(currency_heading_, 128, "TOTAL");
}

namespace {

// A slot's eight amounts of a record and their sum.
std::array<Decimal, kComponents + 1> record_amounts(const CostWorkRecord& r, std::size_t slot) {
    std::array<Decimal, kComponents + 1> a;
    for (std::size_t c = 0; c < kComponents; ++c) {
        a[c] = r.cost[3 * c + (slot - 1)].value();
        a[kComponents] += a[c];
    }
    return a;
}

std::array<Decimal, kComponents + 1> table_amounts(const CostTotals& t, std::size_t slot) {
    std::array<Decimal, kComponents + 1> a;
    for (std::size_t e = 0; e <= kComponents; ++e) a[e] = t.at(slot, e + 1);
    return a;
}

bool label_set(const CostReportParameters& p, std::size_t slot) {
    return !p.currency_label[slot - 1].trimmed().empty();
}

}  // namespace

void OneCurrencyBody::cost_line(std::size_t slot, const std::array<Decimal, kComponents + 1>& amounts) {
    std::string l(kWidth, ' ');
    place_at(l, 1, params_.currency_label[slot - 1].view());
    for (std::size_t c = 0; c < kComponents; ++c) place_at(l, kComponentCol[c], edit(amounts[c], kAmountMask));
    place_at(l, 119, edit(amounts[kComponents], kAmountTotalMask));
    write(l);
}

void OneCurrencyBody::record_cost_lines() {
    for (std::size_t s = 1; s <= kSlots; ++s)
        if (label_set(params_, s)) cost_line(s, record_amounts(rec(), s));
}

void OneCurrencyBody::total_cost_lines() {
    for (std::size_t s = 1; s <= kSlots; ++s)
        if (label_set(params_, s)) cost_line(s, table_amounts(print_totals_, s));
}

void OneCurrencyBody::add_amounts(CostTotals& table) const {
    for (std::size_t s = 1; s <= kSlots; ++s) table.add_components(rec(), s);
}

// The sum of a slot's eight amounts.
Decimal OneCurrencyBody::value_amount(std::size_t slot) const { return record_amounts(rec(), slot)[kComponents]; }

void OneCurrencyBody::write_headings(char code) {
    const auto c = [this](std::size_t slot) { return params_.currency_code[slot].view(); };
    switch (code) {
        case '1':
            write(material_heading());
            write(currency_heading_);
            break;
        case '7':
            write(line_of(
                {{7, "DATA"}, {18, "HORA"}, {28, "DOC."}, {35, "NUMERO"}, {51, "QUANTIDADE"}, {63, "LOTE"}}));
            write(currency_heading_);
            break;
        case '2':
        case '3':
            write(time_heading_1(code == '2'));
            write(time_heading_2(code == '2'));
            write(currency_heading_);
            break;
        case '4':
            write(line_of({{1, "NUM.DEBITO"}, {16, "DATA"}, {25, "ORGAO"}, {35, "MATRICULA"}, {52, "COMP."},
                           {62, "VALOR"}, {68, c(0)}, {81, "VALOR"}, {87, c(1)}, {100, "VALOR"}, {106, c(2)}}));
            break;
        default: write(outside_heading(params_)); break;
    }
}

// A row's line, then a cost line per labelled slot (none for the values).
void OneCurrencyBody::write_row(char code) {
    const CostWorkRecord& r = rec();
    switch (code) {
        case '1': write(material_line()); break;
        case '7': {
            std::string l(kWidth, ' ');
            place_at(l, 4, date_text(r.date.view()));
            place_at(l, 16, time_text(r.time.view()));
            place_at(l, 30, r.document_type.view());
            place_at(l, 37, r.document_number.view());
            place_at(l, 49, edit(r.quantity.value(), kTransferQuantityMask));
            place_at(l, 65, r.batch.view());
            write(l);
            break;
        }
        case '2':
        case '3': write(time_line(code == '2', 47)); break;
        default: {
            const ValueColumns& cols = code == '4' ? kDebitColumns : kOutsideColumns;
            std::string l = value_line(code, cols.amount);
            if (code == '4') place_at(l, 52, r.component.view());
            write(l);
            return;
        }
    }
    record_cost_lines();
}

void OneCurrencyBody::write_time_total() {
    std::string label(55, ' ');
    place_at(label, 1, "==> TOTAL UTILIZADO");
    place_at(label, 45, total_hours_text(hours_total_.value()));
    write(label);
    total_cost_lines();
}

std::string_view OneCurrencyBody::total_label(bool transfers, std::size_t kind) const {
    static constexpr std::string_view kMaterial[] = {"==> TOTAL PROGRAMADO",  "==> TOTAL MANUAL",
                                                     "==> TOTAL DE PERDAS",   "==> TOTAL DE ENTRADAS",
                                                     "==> TOTAL DEVOLVIDO",   "==> SALDO DE ENTRADAS"};
    static constexpr std::string_view kTransfer[] = {"==> TOTAL PRODUZIDO", "==> TOTAL ESTORNADO",
                                                     "==> SALDO PRODUZIDO"};
    return transfers ? kTransfer[kind - 1] : kMaterial[kind - 1];
}

void OneCurrencyBody::write_movement_total(std::string_view label) {
    std::string l(55, ' ');
    place_at(l, 1, label);
    write(l);
    total_cost_lines();
}

void OneCurrencyBody::write_order_total(char code) {
    const std::string_view label = code == '6'   ? "==> TOTAL GERAL DA ORDEM DE PRODUCAO"
                                   : code == '8' ? "==> TOTAL PAGO  DA ORDEM DE PRODUCAO"
                                                 : "==> TOTAL SALDO DA ORDEM DE PRODUCAO";
    std::string l(55, ' ');
    place_at(l, 1, label);
    write(l);
    record_cost_lines();
}

// ---------------------------------------------------------------- CSGI0004

namespace {

// Columns of the three value columns (each 16 wide, the slot's title ending
// in the last one) and of the "VALOR" word above each.
constexpr std::size_t kMaterialValues[kSlots] = {63, 81, 99};
constexpr std::size_t kMaterialValueWords[kSlots] = {68, 86, 104};
constexpr std::size_t kTimeValues[kSlots] = {67, 85, 103};
constexpr std::size_t kTimeValueWords[kSlots] = {72, 90, 108};
constexpr std::size_t kDebitValues[kSlots] = {54, 73, 92};
constexpr std::size_t kDebitValueWords[kSlots] = {59, 78, 97};
constexpr std::size_t kOrderTotalValues[kSlots] = {39, 64, 89};
// The hours of a time line.
constexpr std::size_t kCurrencyHoursColumn = 46;

}  // namespace

CurrencyBody::CurrencyBody(pgms::ReportPages& report, CostReportHeading& heading,
                           CostBodyFiles<CurrencyWorkRecord> files, std::string_view print_name,
                           const CostReportParameters& params)
    : CostSections(report, heading, std::move(files), print_name), params_(params) {
    classify_transfers_ = false;
}

std::string CurrencyBody::values_heading(std::string line, const std::size_t (&columns)[kSlots]) const {
    for (std::size_t s = 0; s < kSlots; ++s) {
        place_at(line, columns[s], "VALOR");
        place_at(line, columns[s] + 6, params_.currency_code[s].view());
    }
    return line;
}

void CurrencyBody::place_amounts(std::string& line, const std::size_t (&columns)[kSlots],
                                 const std::array<Decimal, kSlots>& amounts) {
    for (std::size_t s = 0; s < kSlots; ++s) place_at(line, columns[s], edit(amounts[s], kSlotMask));
}

std::array<Decimal, kSlots> CurrencyBody::record_amounts() const {
    std::array<Decimal, kSlots> a;
    for (std::size_t s = 1; s <= kSlots; ++s) a[s - 1] = rec().amount(s).value();
    return a;
}

std::array<Decimal, kSlots> CurrencyBody::table_amounts(const CurrencyTotals& t) const {
    std::array<Decimal, kSlots> a;
    for (std::size_t s = 1; s <= kSlots; ++s) a[s - 1] = t.at(s, 1);
    return a;
}

void CurrencyBody::add_amounts(CurrencyTotals& table) const {
    for (std::size_t s = 1; s <= kSlots; ++s) table.add(s, 1, rec().amount(s).value());
}

Decimal CurrencyBody::value_amount(std::size_t slot) const { return rec().amount(slot).value(); }

void CurrencyBody::write_headings(char code) {
    const std::string blank(kWidth, ' ');
    switch (code) {
        case '1':
            write(material_heading());
            write(values_heading(blank, kMaterialValueWords));
            break;
        case '7':
            write(values_heading(line_of({{7, "DATA"}, {18, "HORA"}, {28, "DOC."}, {35, "NUMERO"},
                                          {51, "QUANTIDADE"}, {117, "LOTE"}}),
                                 kMaterialValueWords));
            break;
        case '2':
            write(time_heading_1(true));
            write(time_heading_2(true));
            write(values_heading(blank, kTimeValueWords));
            break;
        case '3':
            write(time_heading_1(false));
            write(values_heading(time_heading_2(false), kTimeValueWords));
            break;
        case '4':
            write(values_heading(line_of({{1, "NUM.DEBITO"}, {16, "DATA"}, {25, "ORGAO"}, {35, "MATRICULA"}}),
                                 kDebitValueWords));
            break;
        default: write(outside_heading(params_)); break;
    }
}

// A row's lines: materials and booked times their movement or time line,
// then a line of their three amounts; the others one line with them.
void CurrencyBody::write_row(char code) {
    const CurrencyWorkRecord& r = rec();
    switch (code) {
        case '1': {
            write(material_line());
            std::string v(kWidth, ' ');
            place_amounts(v, kMaterialValues, record_amounts());
            write(v);
            break;
        }
        case '7': {
            std::string l(kWidth, ' ');
            place_at(l, 4, date_text(r.date.view()));
            place_at(l, 16, time_text(r.time.view()));
            place_at(l, 28, r.document_type.view());
            place_at(l, 35, r.document_number.view());
            place_at(l, 47, edit(r.quantity.value(), kTransferQuantityMask));
            place_amounts(l, kMaterialValues, record_amounts());
            place_at(l, 117, r.batch.view());
            write(l);
            break;
        }
        case '2': {
            write(time_line(true, kCurrencyHoursColumn));
            std::string v(kWidth, ' ');
            place_amounts(v, kTimeValues, record_amounts());
            write(v);
            break;
        }
        case '3': {
            std::string l = time_line(false, kCurrencyHoursColumn);
            place_amounts(l, kTimeValues, record_amounts());
            write(l);
            break;
        }
        case '4': write(value_line(code, kDebitValues)); break;
        default: write(value_line(code, kOutsideColumns.amount)); break;
    }
}

void CurrencyBody::write_time_total() {
    std::string l(kWidth, ' ');
    place_at(l, 28, "TOTAL UTILIZADO:");
    place_at(l, 45, total_hours_text(hours_total_.value()));
    place_amounts(l, kTimeValues, table_amounts(print_totals_));
    write(l);
}

std::string_view CurrencyBody::total_label(bool transfers, std::size_t kind) const {
    static constexpr std::string_view kMaterial[] = {"TOTAL PROGRAMADO : ", "TOTAL MANUAL     : ",
                                                     "TOTAL DE PERDAS  : ", "TOTAL DE ENTRADAS: ",
                                                     "TOTAL DEVOLVIDO  : ", "SALDO DE ENTRADAS: "};
    static constexpr std::string_view kTransfer[] = {"TOTAL PRODUZIDO  : ", "TOTAL ESTORNADO  : ",
                                                     "SALDO PRODUZIDO  : "};
    return transfers ? kTransfer[kind - 1] : kMaterial[kind - 1];
}

void CurrencyBody::write_movement_total(std::string_view label) {
    std::string l(kWidth, ' ');
    place_at(l, 44, label);
    place_amounts(l, kMaterialValues, table_amounts(print_totals_));
    write(l);
}

void CurrencyBody::write_order_total(char code) {
    const std::string_view label = code == '6'   ? "==> TOTAL GERAL DA ORDEM DE PRODUCAO:"
                                   : code == '8' ? "==> TOTAL PAGO  DA ORDEM DE PRODUCAO:"
                                                 : "==> TOTAL SALDO DA ORDEM DE PRODUCAO:";
    std::string l(kWidth, ' ');
    place_at(l, 1, label);
    place_amounts(l, kOrderTotalValues, record_amounts());
    for (std::size_t s = 0; s < kSlots; ++s)
        place_at(l, kOrderTotalValues[s] + 17, params_.currency_code[s].view());
    write(l);
}

}  // namespace erp::csg
