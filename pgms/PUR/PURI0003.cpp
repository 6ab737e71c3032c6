// PURI0003 import data of purchase orders: for the company and unit, every
// installment of an import order (type "I") with its import guide, narrowed
// by optional ranges of order number, supplier and issue date (SUPLDIOC).
// Per order its supplier with the edited tax id (STDR0011), per order line
// its item, per installment the guide, four dates, the ordered quantity,
// the customs agent, the places, the guide value and the sixteen import
// expenses, whose captions come from CHK00136 (a blank caption hides its
// expense and total); each order ends with the totals of the guide value
// and of the expenses. Printed on SUPRDIOC.
//
// Filter values reach the statement only through the typed builder: a
// quote in an order or supplier bound stays data, and an issue-date bound
// that is no date selects nothing (message 18, the empty-run page).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/selection_flag.hpp"
#include "routines/CHK/CHK00136.hpp"
#include "routines/PUR/PURI0003.hpp"
#include "routines/STDR/STDR0011.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {
namespace {

constexpr std::string_view kProgramId = "PURI0003";
constexpr std::string_view kVersion = "01.01";
constexpr std::string_view kParameterName = "SUPLDIOC";
constexpr std::string_view kPrintName = "SUPRDIOC";
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, "RELATORIO DE DADOS DE IMPORTACAO DA ORDEM DE COMPRA"};
constexpr std::size_t kStatementBuffer = 20000;
constexpr int kExpenses = 16;

// The run-parameter record SUPLDIOC.
struct Parameters {
    Text<80> heading;
    Text<1> order_on;
    Text<10> order_from, order_to;
    Text<1> supplier_on;
    Text<5> supplier_from, supplier_to;
    Text<1> date_on;
    Text<8> date_from, date_to;  // day, month, year

    // The ranges that narrow the selection.
    bool by_order() const { return order_on.view() == "1"; }
    bool by_supplier() const { return supplier_on.view() == "1"; }
    bool by_date() const { return date_on.view() == "1"; }
};
static_assert(offsetof(Parameters, order_on) == 80);
static_assert(offsetof(Parameters, order_from) == 81 && offsetof(Parameters, order_to) == 91);
static_assert(offsetof(Parameters, supplier_on) == 101);
static_assert(offsetof(Parameters, supplier_from) == 102 && offsetof(Parameters, supplier_to) == 107);
static_assert(offsetof(Parameters, date_on) == 112);
static_assert(offsetof(Parameters, date_from) == 113 && offsetof(Parameters, date_to) == 121);
static_assert(sizeof(Parameters) == 129);

// One fetched row: an installment with its import data, the order line's
// item and quantity, and the supplier.
struct Row {
    Text<1> order_type;
    Text<10> order;
    Text<1> supplier_type;
    Text<5> supplier;
    Text<2> line;
    Text<2> installment;
    Text<15> guide;
    Text<8> due, dispatch, loss, shipment;  // year, month, day
    Text<14> guide_value;
    Text<10> agent;
    Text<20> shipment_place, storage_place;
    Text<14> expense[kExpenses];
    Text<16> item;
    Text<13> quantity;
    Text<55> description;
    Text<4> unit;
    Text<15> cnpj;
    Text<11> cpf;
    Text<55> name;
    Text<1> tax_id_kind;
};

// One filter piece: with its flag "1", the "=" form when both bounds are
// equal over their whole width, else the range form; nothing otherwise.
struct Piece {
    db::Literal equal, from, to;  // "... = ", "... >= ", " AND ... <= "
    bool date;                    // the bounds are dates (day, month, year)
    std::size_t most;             // the piece's longest text
};
constexpr Piece kOrderPiece{" AOCDI_OC = ", " AOCDI_OC >= ", " AND AOCDI_OC <= ", false, 88};
constexpr Piece kSupplierPiece{" AOCCD_FORN = ", " AOCCD_FORN >= ", " AND AOCCD_FORN <= ", false, 53};
constexpr Piece kDatePiece{" AOCCD_DATA_EMISSAO = ", " AOCCD_DATA_EMISSAO >= ", " AND AOCCD_DATA_EMISSAO <= ", true,
                           75};

// A piece longer than its room in the statement.
struct PieceTooLong {};

void add_piece(db::SqlBuilder& sql, const Piece& piece, const Text<1>& flag, std::string_view from,
               std::string_view to) {
    if (!pgms::selection_on(flag)) return;
    const std::size_t start = sql.size();
    const auto value = [&](std::string_view v) -> db::SqlBuilder& { return piece.date ? sql.date_dmy(v) : sql.text(v); };
    if (from == to) {
        sql << piece.equal;
        value(from) << " AND ";
    } else {
        sql << piece.from;
        value(from) << piece.to;
        value(to) << " AND ";
    }
    if (sql.size() - start > piece.most) throw PieceTooLong{};
}

db::SqlBuilder statement(const Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << "SELECT AOCCD_TIPO_OC,AOCCD_OC,AOCCD_TIPO_FORN,AOCCD_FORN,AOCDI_LINHA_OC,AOCDI_PARCELA,AOCDI_NUM_GUIA,"
           "AOCDI_DATA_VENCIM,AOCDI_DATA_REMESSA,AOCDI_DATA_PERD,AOCDI_DATA_EMB,AOCDI_VALOR_GUIA,AOCDI_DESPACHANTE,"
           "AOCDI_LOCAL_EMB,AOCDI_LOCAL_ARM,"
           "AOCDI_VLR_DESP_01,AOCDI_VLR_DESP_02,AOCDI_VLR_DESP_03,AOCDI_VLR_DESP_04,AOCDI_VLR_DESP_05,"
           "AOCDI_VLR_DESP_06,AOCDI_VLR_DESP_07,AOCDI_VLR_DESP_08,AOCDI_VLR_DESP_09,AOCDI_VLR_DESP_10,"
           "AOCDI_VLR_DESP_11,AOCDI_VLR_DESP_12,AOCDI_VLR_DESP_13,AOCDI_VLR_DESP_14,AOCDI_VLR_DESP_15,"
           "AOCDI_VLR_DESP_16,"
           "AOCIT_ITEM,AOCPC_QNT_ENC,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AEMPR_CGC,AEMPR_CPF,AEMPR_RAZAO_SOCIAL,"
           "AEMPR_CGC_CPF FROM SUPAOCDI,SUPAOCCD,SUPAOCIT,SUPAOCPC,ENGAITCD,SUPAEMPR WHERE AOCDI_EMPRESA = ";
    sql.text(company) << " AND AOCDI_UNIDADE = ";
    sql.text(unit) << " AND AOCDI_TIPO_OC = 'I' AND ";
    add_piece(sql, kOrderPiece, p.order_on, p.order_from.view(), p.order_to.view());
    sql << "AOCCD_EMPRESA = AOCDI_EMPRESA AND AOCCD_UNIDADE = AOCDI_UNIDADE AND AOCCD_TIPO_OC = AOCDI_TIPO_OC AND "
           "AOCCD_OC = AOCDI_OC AND ";
    add_piece(sql, kSupplierPiece, p.supplier_on, p.supplier_from.view(), p.supplier_to.view());
    add_piece(sql, kDatePiece, p.date_on, p.date_from.view(), p.date_to.view());
    sql << "AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN AND AOCIT_EMPRESA = AOCDI_EMPRESA AND "
           "AOCIT_UNIDADE = AOCDI_UNIDADE AND AOCIT_TIPO_OC = AOCDI_TIPO_OC AND AOCIT_OC = AOCDI_OC AND "
           "AOCIT_LINHA_OC = AOCDI_LINHA_OC AND AITCD_COD_ITEM = AOCIT_ITEM AND AOCPC_EMPRESA = AOCDI_EMPRESA AND "
           "AOCPC_UNIDADE = AOCDI_UNIDADE AND AOCPC_TIPO_OC = AOCDI_TIPO_OC AND AOCPC_OC = AOCDI_OC AND "
           "AOCPC_LINHA_OC = AOCDI_LINHA_OC AND AOCPC_PARCELA = AOCDI_PARCELA "
           "ORDER BY AOCCD_OC,AOCDI_LINHA_OC,AOCDI_PARCELA,AOCDI_NUM_GUIA";
    return sql;
}

// A fetched numeric text through STDR0018 (signed, ten integer and eight
// decimal digits), moved into an unsigned field of I integer and D decimal
// digits: the sign, the integer digits beyond I and the decimals beyond D
// are dropped. The field's digits.
template <int I, int D>
std::string_view unsigned_digits(std::string_view text, char (&field)[I + D]) {
    Text<18> in(text);
    SNum<10, 8> out;
    call(routines::STDR0018, in, out);
    std::memcpy(field, out.data() + (10 - I), I + D);  // the sign rides on the last decimal, not kept
    return {field, I + D};
}

// The value of a field of digits, in its smallest unit (cents of 10.2).
std::int64_t units(std::string_view digits) {
    std::int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

// Edits `digits` (integer digits, then `decimals` decimals) with the
// integer's leading zeros as blanks, the units digit always, a decimal
// comma: money "ZZZZZZZZZ9,99", quantity "ZZZZZZZ9,999".
std::string edited(std::string_view digits, std::size_t decimals) {
    const std::size_t whole = digits.size() - decimals;
    std::string out(digits.substr(0, whole));
    for (std::size_t i = 0; i + 1 < whole && out[i] == '0'; ++i) out[i] = ' ';
    out += ',';
    out.append(digits.substr(whole));
    return out;
}

// A money total (cents, kept to the 9(10)V99 field) as the print shows it.
std::string money_of(std::int64_t cents) {
    char digits[24];  // room for any 64-bit value; the field takes the first 12
    std::snprintf(digits, sizeof digits, "%012lld", static_cast<long long>(cents % 1000000000000LL));
    return edited(std::string_view(digits, 12), 2);
}

// A tax id's digits right-aligned into `width` digits (a text that is not
// digits stays as it is, and STDR0011 gives blanks for it).
std::string digits_right(std::string_view text, std::size_t width) {
    std::string s(text);
    const std::size_t b = s.find_first_not_of(' ');
    s = b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
    if (s.find_first_not_of("0123456789") != std::string::npos || s.size() > width) return std::string(text);
    return std::string(width - s.size(), '0') + s;
}

bool blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// The columns of the expenses: 22, 36, ... 120 for expenses 1-8 (or 9-16).
constexpr std::size_t expense_column(int i) { return 22 + static_cast<std::size_t>(i % 8) * 14; }
// The columns of the captions: 25, 39, ... 123.
constexpr std::size_t caption_column(int i) { return 25 + static_cast<std::size_t>(i % 8) * 14; }

class PURI0003 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        orders_ = rows_ = 0;
        params_ = Parameters{};
        pgms::run_query_report(
            run, std::span<char>(reinterpret_cast<char*>(&params_), sizeof params_),
            {kParameterName, kPrintName, kHeading},
            [&](pgms::ReportPages& report) {
                report_ = &report;
                captions_.clear();
                call(routines::CHK00136, captions_, run.result_code(), run.database_type(), run.env(),
                     run.conn());
                headings(report);
            },
            [&](pgms::ReportPages&) { main_step(); });
        report_ = nullptr;
    }

private:
    std::string_view caption(int i) const { return captions_.view().substr(static_cast<std::size_t>(i) * 10, 10); }
    bool shown(int i) const { return !blank(caption(i)); }

    // Heading lines 3 to 8, the caption lines and the blank line; the count
    // after them is 12 plus the second caption line and the blank line.
    void headings(pgms::ReportPages& report) {
        const Parameters& p = params_;
        const bool order = p.by_order(), supplier = p.by_supplier(), date = p.by_date();
        const std::string h3 = pgms::line_of({{24, "NUMERO DA OC INI:"},
                                              {42, p.order_from.view()},
                                              {57, "FORNECEDOR INI:"},
                                              {73, p.supplier_from.view()},
                                              {83, "DATA EMISSAO INI:"},
                                              {101, pgms::slashed_dmy(p.date_from.view())}});
        const std::string h4 = pgms::line_of({{37, "FIN:"},
                                              {42, order ? p.order_to.view() : "9999999999"},
                                              {68, "FIN:"},
                                              {73, supplier ? p.supplier_to.view() : "99999"},
                                              {96, "FIN:"},
                                              {101, date ? pgms::slashed_dmy(p.date_to.view()) : "99/99/9999"}});
        report.set_caption_lines(h3, h4);
        std::string cap1 = pgms::line_of({{11, "VALOR GUIA"}}), cap2(132, ' ');
        for (int i = 0; i < kExpenses; ++i) pgms::place_at(i < 8 ? cap1 : cap2, caption_column(i), caption(i));
        std::vector<pgms::HeadingLine> more{
            {pgms::line_of({{1, "NUMERO OC"}, {13, "EMPRESA RAZAO SOCIAL"}, {78, "CNPJ/CPF"}}), 2},
            {pgms::line_of({{3, "LN CODIGO ITEM"}, {24, "DESCRICAO"}, {81, "U/M"}}), 1},
            {pgms::line_of({{23, "----------------- D A T A -----------------"},
                            {92, "--------------- L O C A L ---------------"}}),
             1},
            {pgms::line_of({{4, "ET NUM. GUIA"},
                            {23, "VENCIMENTO"},
                            {36, "REMESSA"},
                            {45, "PERDIMENTO"},
                            {57, "EMBARQUE"},
                            {69, "QUANTIDADE DESPACHANTE EMBARQUE"},
                            {113, "ARMAZENAGEM"}}),
             1},
            {cap1, 1},
        };
        second_captions_ = !blank(cap2);
        if (second_captions_) more.push_back({cap2, 1});
        more.push_back({std::string(132, ' '), 1});
        report.set_more_heading_lines(std::move(more));
        report.set_heading_count(second_captions_ ? 14 : 13);
    }

    void main_step() {
        if (params_.by_date()) {
            for (Text<8>* d : {&params_.date_from, &params_.date_to}) {
                Num<5> rc;
                call(routines::STDR0013, *d, rc);
                if (!succeeded(rc)) {
                    run_->set_result(messages::kInvalidDate);
                    return;
                }
            }
        }
        std::unique_ptr<db::SqlBuilder> sql;
        try {
            sql = std::make_unique<db::SqlBuilder>(statement(params_, run_->company().str(), run_->unit().str()));
        } catch (const PieceTooLong&) {
            run_->set_result(messages::kInvalidOption);
            return;
        } catch (const db::SqlValueError&) {
            run_->set_result(messages::kInvalidOption);
            return;
        } catch (const db::SqlLengthError&) {
            run_->set_result(messages::kInvalidOption);
            return;
        }
        run_->progress(0, 0, "consulta");
        Row& r = row_;
        pgms::ReportQuery q(
            *run_, *sql,
            {db::text(r.order_type),     db::text(r.order),          db::text(r.supplier_type),
             db::text(r.supplier),       db::text(r.line),           db::text(r.installment),
             db::text(r.guide),          db::text(r.due),            db::text(r.dispatch),
             db::text(r.loss),           db::text(r.shipment),       db::text(r.guide_value),
             db::text(r.agent),          db::text(r.shipment_place), db::text(r.storage_place),
             db::text(r.expense[0]),     db::text(r.expense[1]),     db::text(r.expense[2]),
             db::text(r.expense[3]),     db::text(r.expense[4]),     db::text(r.expense[5]),
             db::text(r.expense[6]),     db::text(r.expense[7]),     db::text(r.expense[8]),
             db::text(r.expense[9]),     db::text(r.expense[10]),    db::text(r.expense[11]),
             db::text(r.expense[12]),    db::text(r.expense[13]),    db::text(r.expense[14]),
             db::text(r.expense[15]),    db::text(r.item),           db::text(r.quantity),
             db::text(r.description),    db::text(r.unit),           db::text(r.cnpj),
             db::text(r.cpf),            db::text(r.name),           db::text(r.tax_id_kind)});
        query_ = &q;
        next();
        while (have_) order();
        query_ = nullptr;
        run_->progress(orders_, orders_, std::to_string(orders_) + " ordem(ns), " + std::to_string(rows_) +
                                             " parcela(s)");
    }

    void next() {
        have_ = query_->next();
        if (have_) ++rows_;
    }

    void check() { run_->check_file(report_->page_check(), kPrintName); }
    void out(const std::string& line) { run_->check_file(report_->write(line, 1), kPrintName); }

    // An order: its line, its order lines, its totals.
    void order() {
        ++orders_;
        for (std::int64_t& t : totals_) t = 0;
        const std::string type(row_.order_type.view()), number(row_.order.view());
        Text<1> kind(row_.tax_id_kind.view());
        Num<15> cnpj;
        Num<11> cpf;
        Text<15> cnpj_text(digits_right(row_.cnpj.view(), 15));
        Text<11> cpf_text(digits_right(row_.cpf.view(), 11));
        text_store(cnpj.bytes(), cnpj_text.view());
        text_store(cpf.bytes(), cpf_text.view());
        Text<18> tax_id;
        call(routines::STDR0011, kind, cnpj, cpf, tax_id);
        const std::string line = pgms::line_of({{1, row_.order_type.view()},
                                                {2, row_.order.view()},
                                                {13, row_.supplier_type.view()},
                                                {14, row_.supplier.view()},
                                                {21, row_.name.view()},
                                                {78, tax_id.view()}});
        check();
        out(line);
        while (have_ && row_.order_type.view() == type && row_.order.view() == number) order_line(type, number);

        std::string t1 = pgms::line_of({{1, "TOTAL:"}, {8, money_of(totals_[0])}}), t2(132, ' ');
        for (int i = 0; i < kExpenses; ++i)
            if (shown(i)) pgms::place_at(i < 8 ? t1 : t2, expense_column(i), money_of(totals_[i + 1]));
        check();
        out(t1);
        if (!blank(t2)) out(t2);
        run_->progress(orders_, 0, type + number);
    }

    // An order line: its item, its installments.
    void order_line(const std::string& type, const std::string& number) {
        const std::string line_no(row_.line.view());
        const std::string line = pgms::line_of(
            {{3, row_.line.view()}, {6, row_.item.view()}, {24, row_.description.view()}, {81, row_.unit.view()}});
        check();
        out(line);
        while (have_ && row_.order_type.view() == type && row_.order.view() == number && row_.line.view() == line_no)
            installment();
    }

    // An installment: detail lines 1 to 3, its values added to the totals.
    void installment() {
        char guide_field[12], quantity_field[11], expense_field[12];
        const std::string_view guide = unsigned_digits<10, 2>(row_.guide_value.view(), guide_field);
        const std::string_view quantity = unsigned_digits<8, 3>(row_.quantity.view(), quantity_field);
        const std::string d1 = pgms::line_of({{4, row_.installment.view()},
                                              {7, row_.guide.view()},
                                              {23, pgms::slashed_ymd(row_.due.view())},
                                              {34, pgms::slashed_ymd(row_.dispatch.view())},
                                              {45, pgms::slashed_ymd(row_.loss.view())},
                                              {56, pgms::slashed_ymd(row_.shipment.view())},
                                              {67, edited(quantity, 3)},
                                              {80, row_.agent.view()},
                                              {92, row_.shipment_place.view()},
                                              {113, row_.storage_place.view()}});
        std::string d2 = pgms::line_of({{8, edited(guide, 2)}}), d3(132, ' ');
        totals_[0] += units(guide);
        for (int i = 0; i < kExpenses; ++i) {
            const std::string_view v = unsigned_digits<10, 2>(row_.expense[i].view(), expense_field);
            totals_[i + 1] += units(v);
            if (shown(i)) pgms::place_at(i < 8 ? d2 : d3, expense_column(i), edited(v, 2));
        }
        check();
        out(d1);
        out(d2);
        if (!blank(d3)) out(d3);
        next();
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    pgms::ReportQuery* query_ = nullptr;
    Parameters params_;
    Text<160> captions_;
    bool second_captions_ = false;
    Row row_;
    bool have_ = false;
    // The guide value total and the sixteen expense totals of the order, in
    // cents (exact; printed as their 9(10)V99 fields hold them).
    std::int64_t totals_[1 + kExpenses];
    std::size_t orders_ = 0, rows_ = 0;
};
ERP_REGISTER_PROGRAM(PURI0003, routines::PURI0003);

}  // namespace

// The statement text for a run-parameter record, for the tests; empty when
// the filters are refused.
std::string puri0003_statement(std::string_view record, std::string_view company, std::string_view unit);
std::string puri0003_statement(std::string_view record, std::string_view company, std::string_view unit) {
    Parameters p;
    std::memcpy(static_cast<void*>(&p), record.data(), std::min(record.size(), sizeof p));
    try {
        return statement(p, company, unit).str();
    } catch (const PieceTooLong&) {
        return {};
    }
}

}  // namespace erp::pur
