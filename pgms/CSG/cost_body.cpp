#include "pgms/CSG/cost_body.hpp"

#include <span>
#include <utility>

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
constexpr std::string_view kValueMask = "Z.ZZZ.ZZZ.ZZ9,99";
constexpr std::string_view kValueTotalMask = "ZZ.ZZZ.ZZZ.ZZ9,99";
constexpr std::string_view kMaterialQuantityMask = "-----.--9,999";
constexpr std::string_view kTransferQuantityMask = "--.---.--9,999";
constexpr std::string_view kOrderQuantityMask = "ZZ.ZZZ.ZZ9,999";

// Columns of the eight component amounts of a cost line and of their
// names in the currency heading.
constexpr std::size_t kComponentCol[kComponents] = {7, 21, 35, 49, 63, 77, 91, 105};

// DD/MM/YYYY from YYYYMMDD.
std::string date_text(std::string_view ymd) {
    return std::string(ymd.substr(6, 2)) + "/" + std::string(ymd.substr(4, 2)) + "/" + std::string(ymd.substr(0, 4));
}

// HH:MM:SS from the first six characters of a time.
std::string time_text(std::string_view hhmmss) {
    return std::string(hhmmss.substr(0, 2)) + ":" + std::string(hhmmss.substr(2, 2)) + ":" +
           std::string(hhmmss.substr(4, 2));
}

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

}  // namespace

// ---------------------------------------------------------------- totals

void CostTotals::add_components(const CostWorkRecord& r, std::size_t slot) {
    Decimal sum;
    for (std::size_t c = 1; c <= kComponents; ++c) {
        add(slot, c, r.cost[3 * (c - 1) + (slot - 1)].value());
        sum += at(slot, c);
    }
    set(slot, kComponents + 1, sum);
}

bool CostTotals::sums_zero() const {
    for (std::size_t s = 1; s <= kSlots; ++s)
        if (!at(s, kComponents + 1).is_zero()) return false;
    return true;
}

CostTotals CostTotals::sum(const CostTotals& a, const CostTotals& b) {
    CostTotals t;
    for (std::size_t s = 1; s <= kSlots; ++s)
        for (std::size_t e = 1; e <= kComponents + 1; ++e) t.set(s, e, a.at(s, e) + b.at(s, e));
    return t;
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

CostBodyFiles work_file_body(pgms::BatchRun& run, CostWorkFile& work) {
    CostBodyFiles f;
    f.record = &work.record;
    f.start = [&work] { return work.start_first(); };
    f.next = [&work] { return work.read_next(); };
    f.check = [&run](files::FileStatus st, std::string_view name) { run.check_file(st, name); };
    f.progress = [&run](std::size_t orders, std::string_view order) { run.progress(orders, 0, order); };
    return f;
}

std::size_t CostBodyFrame::print_orders() {
    eof_ = false;
    const files::FileStatus st = files_.start();
    files_.check(st, kWorkFile);
    if (!(st == files::FileStatus("00"))) return 0;
    read_next();
    std::size_t orders = 0;
    while (!eof_) {
        print_order();
        ++orders;
        if (files_.progress) files_.progress(orders, order_.view());
    }
    return orders;
}

void CostBodyFrame::print_order() {
    report_.break_page();
    std::string l8, l9;
    order_lines(l8, l9);
    heading_.set_order_lines(report_, l8, l9);
    order_ = rec().order;
    while (!eof_ && rec().order == order_) print_section(rec().section.view()[0]);
}

void CostBodyFrame::order_lines(std::string& line8, std::string& line9) const {
    const CostWorkRecord& r = rec();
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

void CostBodyFrame::read_next() {
    const files::FileStatus st = files_.next();
    if (st == files::FileStatus("10")) {
        eof_ = true;
        return;
    }
    files_.check(st, kWorkFile);
    if (!st.ok()) eof_ = true;
}

bool CostBodyFrame::in_section(char code) const {
    return !eof_ && rec().order == order_ && rec().section.view()[0] == code;
}

bool CostBodyFrame::page_heading() {
    files_.check(report_.page_check(), print_name_);
    return report_.line_count() == report_.heading_lines();
}

void CostBodyFrame::write(std::string_view line) { files_.check(report_.write(line, 1), print_name_); }

// ---------------------------------------------------------------- CSGI0003

OneCurrencyBody::OneCurrencyBody(pgms::ReportPages& report, CostReportHeading& heading, CostBodyFiles files,
                                 std::string_view print_name, const CostReportParameters& params,
                                 const std::array<Text<13>, kComponents>& names)
    : CostBodyFrame(report, heading, std::move(files), print_name), params_(params) {
    currency_heading_.assign(kWidth, ' ');
    place_at(currency_heading_, 1, "MOEDA");
    for (std::size_t c = 0; c < kComponents; ++c) place_at(currency_heading_, kComponentCol[c], names[c].view());
    place_at(currency_heading_, 128, "TOTAL");
}

void OneCurrencyBody::print_section(char code) {
    switch (code) {
        case '0':  // PRINT-ORDER-HEADER: the order's page begins.
            page_heading();
            read_next();
            break;
        case '1':
        case '7': print_movements(code); break;
        case '2': print_times(Kind::booked); break;
        case '3': print_times(Kind::standard); break;
        case '4':
        case '5': print_values(code); break;
        case '6':
        case '8':
        case '9': print_order_total(code); break;
        default: read_next(); break;  // a section this report does not know
    }
}

void OneCurrencyBody::title_line() {
    std::string l(kWidth, '-');
    place_at(l, 52, title_);
    write(l);
}

// ---------------------------------------------------------------- cost lines

void OneCurrencyBody::cost_line(std::size_t slot, const std::array<Decimal, kComponents + 1>& amounts) {
    std::string l(kWidth, ' ');
    place_at(l, 1, params_.currency_label[slot - 1].view());
    for (std::size_t c = 0; c < kComponents; ++c) place_at(l, kComponentCol[c], edit(amounts[c], kAmountMask));
    place_at(l, 119, edit(amounts[kComponents], kAmountTotalMask));
    write(l);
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

void OneCurrencyBody::record_cost_lines() {
    for (std::size_t s = 1; s <= kSlots; ++s)
        if (label_set(params_, s)) cost_line(s, record_amounts(rec(), s));
}

void OneCurrencyBody::added_cost_lines() {
    for (std::size_t s = 1; s <= kSlots; ++s) {
        if (label_set(params_, s)) cost_line(s, record_amounts(rec(), s));
        print_totals_.add_components(rec(), s);
    }
}

void OneCurrencyBody::total_cost_lines() {
    for (std::size_t s = 1; s <= kSlots; ++s)
        if (label_set(params_, s)) cost_line(s, table_amounts(print_totals_, s));
}

void OneCurrencyBody::classified_cost_lines() {
    const CostWorkRecord& r = rec();
    const std::string_view origin = r.origin.view();
    CostTotals* by_origin = origin == "P" ? &planned_ : origin == "M" ? &manual_ : origin == "E" ? &losses_ : nullptr;
    CostTotals* by_sign = nullptr;
    if (r.sum_flag == "S") by_sign = r.quantity.value().is_negative() ? &returns_ : &entries_;
    for (std::size_t s = 1; s <= kSlots; ++s) {
        if (label_set(params_, s)) cost_line(s, record_amounts(r, s));
        if (by_origin) by_origin->add_components(r, s);
        if (by_sign) by_sign->add_components(r, s);
    }
}

void OneCurrencyBody::total_block(std::string_view label, bool transfers) {
    if (page_heading()) material_block(transfers);
    std::string l(55, ' ');
    place_at(l, 1, label);
    write(l);
    total_cost_lines();
}

// ---------------------------------------------------------------- times

void OneCurrencyBody::time_block(Kind kind) {
    title_line();
    if (kind == Kind::booked) {
        write(line_of({{24, "-- CONTABILIZACAO ---"}, {70, "DATA"}}));
        write(line_of({{1, "OPER."}, {8, "SUBCENTRO"}, {27, "DATA"}, {37, "HORA"}, {49, "HORAS"}, {57, "TAXA"},
                       {68, "APONTADA"}, {78, "ATIV."}, {85, "MAQUINA"}}));
    } else {
        write(line_of({{24, "-- CONTABILIZACAO ---"}}));
        write(line_of({{1, "OPER."}, {8, "SUBCENTRO"}, {27, "DATA"}, {37, "HORA"}, {49, "HORAS"}, {57, "TAXA"}}));
    }
    write(currency_heading_);
    write("");
}

void OneCurrencyBody::print_times(Kind kind) {
    const char code = kind == Kind::booked ? '2' : '3';
    print_totals_.clear();
    hours_total_.set(Decimal());
    detail_count_ = 0;
    title_ = kind == Kind::booked ? "------- TEMPOS APONTADOS ----" : "--------- TEMPO PADRAO ------";
    while (in_section(code)) {
        const CostWorkRecord& r = rec();
        ++detail_count_;
        hours_total_.set(hours_total_.value() + r.hours.value());
        std::string l(kWidth, ' ');
        const std::string_view op = r.operation.view();
        place_at(l, 1, std::string(op.substr(0, 2)) + "." + std::string(op.substr(2, 3)));
        place_at(l, 8, r.subcentre.view());
        place_at(l, 24, date_text(r.date.view()));
        place_at(l, 35, time_text(r.time.view()));
        place_at(l, 47, hours_text(r.hours.value()));
        place_at(l, 58, r.costing_document == "PROJ " ? "PROJETADA" : r.costing_document == "REAL " ? "REAL" : "");
        if (kind == Kind::booked) {
            place_at(l, 68, date_text(r.booking_date.view()));
            place_at(l, 80, r.activity.view());
            place_at(l, 86, r.machine.view());
        }
        if (page_heading() || detail_count_ == 1) time_block(kind);
        write(l);
        added_cost_lines();
        read_next();
    }
    std::string label(55, ' ');
    place_at(label, 1, "==> TOTAL UTILIZADO");
    place_at(label, 45, total_hours_text(hours_total_.value()));
    if (page_heading()) time_block(kind);
    write(label);
    total_cost_lines();
}

// ---------------------------------------------------------------- debits and outside processing

namespace {

// The sum of a slot's eight amounts.
Decimal slot_sum(const CostWorkRecord& r, std::size_t slot) { return record_amounts(r, slot)[kComponents]; }

}  // namespace

namespace {

// The columns of a value section: its three slot amounts on the detail
// line, "TOTAL:" and the three totals on the total line.
struct ValueColumns {
    std::size_t amount[kSlots];
    std::size_t total_label;
    std::size_t total[kSlots];
};

constexpr ValueColumns kDebitColumns{{57, 76, 95}, 45, {53, 72, 91}};
constexpr ValueColumns kOutsideColumns{{65, 84, 103}, 55, {64, 83, 102}};

}  // namespace

void OneCurrencyBody::value_block(char code) {
    title_line();
    const auto c = [this](std::size_t slot) { return params_.currency_code[slot].view(); };
    if (code == '4')
        write(line_of({{1, "NUM.DEBITO"}, {16, "DATA"}, {25, "ORGAO"}, {35, "MATRICULA"}, {52, "COMP."},
                       {62, "VALOR"}, {68, c(0)}, {81, "VALOR"}, {87, c(1)}, {100, "VALOR"}, {106, c(2)}}));
    else
        write(line_of({{1, "NUMERO NRM"}, {13, "LN"}, {21, "DATA"}, {30, "NUM.NF."}, {42, "FORNECEDOR"},
                       {70, "VALOR"}, {76, c(0)}, {89, "VALOR"}, {95, c(1)}, {108, "VALOR"}, {114, c(2)}}));
    write("");
}

// Direct debits ('4') and outside processing ('5'): each line shows all
// three slots' sums without sign; the unsigned totals keep the magnitude
// after each addition; the total line has no page check before it.
void OneCurrencyBody::print_values(char code) {
    const ValueColumns& cols = code == '4' ? kDebitColumns : kOutsideColumns;
    SlotSums totals;
    detail_count_ = 0;
    title_ = code == '4' ? "----- DEBITOS DIRETOS DA OP -" : "----- BENEFICIAMENTOS DA OP -";
    while (in_section(code)) {
        const CostWorkRecord& r = rec();
        ++detail_count_;
        std::string l(kWidth, ' ');
        place_at(l, 1, r.debit_number.view());
        if (code == '4') {
            place_at(l, 13, date_text(r.date.view()));
            place_at(l, 25, r.organ.view());
            place_at(l, 35, r.registration.view());
            place_at(l, 52, r.component.view());
        } else {
            place_at(l, 13, r.note_line.view());
            place_at(l, 18, date_text(r.date.view()));
            place_at(l, 30, r.invoice.view());
            place_at(l, 42, r.supplier.view());
        }
        for (std::size_t s = 1; s <= kSlots; ++s) place_at(l, cols.amount[s - 1], edit(slot_sum(r, s), kValueMask));
        if (page_heading() || detail_count_ == 1) value_block(code);
        write(l);
        for (std::size_t s = 1; s <= kSlots; ++s) totals.add(s, 1, slot_sum(r, s));
        read_next();
    }
    std::string t(kWidth, ' ');
    place_at(t, cols.total_label, "TOTAL:");
    for (std::size_t s = 1; s <= kSlots; ++s) place_at(t, cols.total[s - 1], edit(totals.at(s, 1), kValueTotalMask));
    write(t);
}

// ---------------------------------------------------------------- order totals

void OneCurrencyBody::print_order_total(char code) {
    title_ = std::string(29, '-');
    const std::string_view label = code == '6'   ? "==> TOTAL GERAL DA ORDEM DE PRODUCAO"
                                   : code == '8' ? "==> TOTAL PAGO  DA ORDEM DE PRODUCAO"
                                                 : "==> TOTAL SALDO DA ORDEM DE PRODUCAO";
    page_heading();
    const std::string dashes(kWidth, '-');
    write(dashes);
    std::string l(55, ' ');
    place_at(l, 1, label);
    write(l);
    record_cost_lines();
    if (code != '8') write(dashes);
    read_next();
}

// ---------------------------------------------------------------- materials and transfers

void OneCurrencyBody::material_block(bool transfers) {
    title_line();
    if (transfers)
        write(line_of({{7, "DATA"}, {18, "HORA"}, {28, "DOC."}, {35, "NUMERO"}, {51, "QUANTIDADE"}, {63, "LOTE"}}));
    else
        write(line_of({{4, "DATA"}, {14, "HORA"}, {21, "CODIGO DO ITEM"}, {38, "DESCRICAO"}, {83, "QUANTIDADE"},
                       {94, "U/M"}, {99, "DOC."}, {105, "NUMERO"}, {113, "ORIG"}, {118, "LOTE"}}));
    write(currency_heading_);
    write("");
}

// Requisitions ('1') and production transfers ('7'): each movement line
// with its cost lines, its amounts sorted into the total tables, then the
// total kinds of the section. The origin tables are cleared only by a
// requisition section; a transfer section does not print them.
void OneCurrencyBody::print_movements(char code) {
    const bool transfers = code == '7';
    if (!transfers) {
        planned_.clear();
        manual_.clear();
        losses_.clear();
    }
    entries_.clear();
    returns_.clear();
    detail_count_ = 0;
    title_ = transfers ? "---- PRODUCAO REALIZADA -----" : "-- REQUISICOES DE MATERIAIS -";
    while (in_section(code)) {
        const CostWorkRecord& r = rec();
        ++detail_count_;
        std::string l(kWidth, ' ');
        if (transfers) {
            place_at(l, 4, date_text(r.date.view()));
            place_at(l, 16, time_text(r.time.view()));
            place_at(l, 30, r.document_type.view());
            place_at(l, 37, r.document_number.view());
            place_at(l, 49, edit(r.quantity.value(), kTransferQuantityMask));
            place_at(l, 65, r.batch.view());
        } else {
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
        }
        if (page_heading() || detail_count_ == 1) material_block(transfers);
        write(l);
        classified_cost_lines();
        read_next();
    }
    // The total kinds: the origin tables and the returns only when they
    // hold an amount, the entries and their balance always.
    // A kind's table: null for the balance, entries plus returns.
    struct TotalKind {
        std::string_view label;
        bool skippable;
    };
    static const TotalKind kMaterialKinds[] = {{"==> TOTAL PROGRAMADO", true}, {"==> TOTAL MANUAL", true},
                                               {"==> TOTAL DE PERDAS", true},  {"==> TOTAL DE ENTRADAS", false},
                                               {"==> TOTAL DEVOLVIDO", true},  {"==> SALDO DE ENTRADAS", false}};
    const CostTotals* material_tables[] = {&planned_, &manual_, &losses_, &entries_, &returns_, nullptr};
    static const TotalKind kTransferKinds[] = {
        {"==> TOTAL PRODUZIDO", false}, {"==> TOTAL ESTORNADO", true}, {"==> SALDO PRODUZIDO", false}};
    const CostTotals* transfer_tables[] = {&entries_, &returns_, nullptr};
    const std::span<const TotalKind> kinds = transfers ? std::span<const TotalKind>(kTransferKinds)
                                                       : std::span<const TotalKind>(kMaterialKinds);
    const CostTotals* const* tables = transfers ? transfer_tables : material_tables;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const CostTotals* table = tables[k];
        if (table && kinds[k].skippable && table->sums_zero()) continue;
        print_totals_ = table ? *table : CostTotals::sum(entries_, returns_);
        total_block(kinds[k].label, transfers);
    }
}

}  // namespace erp::csg
