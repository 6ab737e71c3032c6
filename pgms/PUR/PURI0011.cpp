// PURI0011 purchase requisition check print ("REQUISICAO DE COMPRAS -
// CONFERENCIA") and its site variant KRAI0003: the requisitions of the
// company and unit selected by the ranges and flags of SUPLRCIM, each on
// pages of its own numbered from 1, its header and item repeated at the top
// of every page, then its blocks: detailed description beside the quality
// requirements, observations beside the installments (two a line),
// references (three a line), project codes (two a line), five quotation
// slots, the last purchase in the three currencies of the run and the
// attachments.
//
// One class prints both programs; what differs is a table of values (Variant):
// the program id, the print file's name, the selection pieces (KRAI0003 puts
// every piece whole, blank-filled to its width, so its statement has a fixed
// length), the description heading, the quotation lines (KRAI0003 adds a
// third with the quotation's texts) and how the report currencies are
// applied to the local value of the last purchase (PURI0011 divides by their
// rates, KRAI0003 multiplies).
//
// Rows come one per installment, ordered by requisition and installment;
// the header and item come from the first installment's row, and the item
// line's quantity is the sum of the requisition's installment quantities.
// The program only reads: it writes no table.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/PUR/quotation_components.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/selection_flag.hpp"
#include "routines/CHK/CHK00010.hpp"
#include "routines/CHK/CHK00014.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00151.hpp"
#include "routines/CHK/CHK00153.hpp"
#include "routines/CHK/CHK00228.hpp"
#include "routines/CHK/CHK00254.hpp"
#include "routines/KRA/KRAI0003.hpp"
#include "routines/PUR/PURI0011.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// What sets the two programs apart.
struct RequisitionCheckVariant {
    std::string_view program_id;
    std::string_view print_name;            // the print file's logical name
    bool whole_pieces;                      // pieces blank-filled to their widths
    std::string_view description_heading;   // from column 1
    bool shows_revision;                    // the description revision in its heading
    int quotation_lines;                    // 2, or 3 with the quotation's texts
    bool multiplies_report_rates;           // local value x rate (else / rate)
};

inline constexpr RequisitionCheckVariant kPuri0011{
    "PURI0011", "SUPRRCIM", false, "DESCRICAO DETALHADA DE SUPRIMENTOS - REVISAO (", true, 2, false};
inline constexpr RequisitionCheckVariant kKrai0003{
    "KRAI0003", "KRARRCIM", true, "DESCRICAO DETALHADA DE KRARIMENTOS", false, 3, true};

namespace {

constexpr std::string_view kVersion = "01.02";
constexpr std::string_view kTitle = "REQUISICAO DE COMPRAS - CONFERENCIA";
constexpr std::string_view kParameterName = "SUPLRCIM";
constexpr int kAfterHeading = 10;   // the count after the page headings

// The run-parameter record SUPLRCIM (224 characters).
struct Parameters {
    Text<80> heading;
    Text<1> application_on;
    Text<15> application_from, application_to;
    Text<1> item_on;
    Text<16> item_from, item_to;
    Text<1> requisition_on;
    Text<10> requisition_from, requisition_to;
    Text<1> buyer_on;
    Text<2> buyer_from, buyer_to;
    Text<1> issue_on;
    Text<8> issue_from, issue_to;
    Text<1> effective_on;
    Text<8> effective_from, effective_to;
    Text<1> with_effective, without_effective, with_printed, without_printed;
    Text<5> currency[3];
    Text<1> unused;
};
static_assert(sizeof(Parameters) == 224);

// One fetched row (one installment of a requisition).
struct Row {
    Text<10> requisition;
    Text<2> revision;
    Text<16> item;
    Text<2> description_revision;
    Text<11> account;
    Text<15> issued_by;
    Text<8> issued_on;
    Text<15> made_effective_by;
    Text<8> effective_on;
    Text<15> application;
    Text<2> destination;
    Text<4> unit;
    Text<8> requester;
    Text<2> buyer;
    Text<20> destination_name;
    Text<1> application_status;
    Text<55> description;
    Text<2> installment;
    Text<8> needed;
    Text<13> quantity;
    Text<50> project;
};

// Sorts of selection values.
enum class Value { text, digits, date };

// A range criterion: the "=" form and the range form, the piece's width.
struct Criterion {
    db::Literal equal, from, to;
    Value value;
    std::size_t width;
};

constexpr Criterion kRequisition{" ARCCD_RC = ", " ARCCD_RC >= ", " AND ARCCD_RC <= ", Value::digits, 60};
constexpr Criterion kApplication{" ARCCD_APLICACAO = ", " ARCCD_APLICACAO >= ", " AND ARCCD_APLICACAO <= ",
                                 Value::text, 83};
constexpr Criterion kItem{" ARCCD_COD_ITEM = ", " ARCCD_COD_ITEM >= ", " AND ARCCD_COD_ITEM <= ", Value::text, 83};
constexpr Criterion kBuyer{" ARCCD_COMPRADOR = ", " ARCCD_COMPRADOR >= ", " AND ARCCD_COMPRADOR <= ", Value::text,
                           57};
constexpr Criterion kIssue{" ARCCD_DATA_EMISS = ", " ARCCD_DATA_EMISS >= ", " AND ARCCD_DATA_EMISS <= ", Value::date,
                           71};
constexpr Criterion kEffective{" ARCCD_DATA_EFET = ", " ARCCD_DATA_EFET >= ", " AND ARCCD_DATA_EFET <= ",
                               Value::date, 69};

// A date of the record that is no day of the calendar.
struct BadDate {};

// Blanks after a piece up to its width (KRAI0003's fixed pieces).
void fill_to(db::SqlBuilder& sql, std::size_t start, std::size_t width, bool whole) {
    if (!whole) return;
    while (sql.size() - start < width) sql << " ";
}

void add_value(db::SqlBuilder& sql, Value kind, std::string_view v) {
    switch (kind) {
    case Value::text: sql.text(v); break;
    case Value::digits: sql.digits(v); break;
    case Value::date:
        if (!valid_date_dmy(v)) throw BadDate{};
        sql.date_dmy(v);
        break;
    }
}

// One range piece: nothing with its flag off, the "=" form when the two
// values are equal over the whole field, else the range form.
void add_range(db::SqlBuilder& sql, const Criterion& c, const Text<1>& flag, std::string_view from,
               std::string_view to, bool whole) {
    const std::size_t start = sql.size();
    if (pgms::selection_on(flag)) {
        if (from == to) {
            sql << c.equal;
            add_value(sql, c.value, from);
        } else {
            sql << c.from;
            add_value(sql, c.value, from);
            sql << c.to;
            add_value(sql, c.value, to);
        }
        sql << " AND ";
    }
    fill_to(sql, start, c.width, whole);
}

// One pair of flags: with and without a date in the column.
void add_flags(db::SqlBuilder& sql, const Text<1>& with, const Text<1>& without, db::Literal has, db::Literal lacks,
               std::size_t width, bool whole) {
    const std::size_t start = sql.size();
    const bool w = pgms::selection_on(with), wo = pgms::selection_on(without);
    if (w && !wo) sql << has;
    if (wo && !w) sql << lacks;
    fill_to(sql, start, width, whole);
}

// The statement of the run. SqlValueError for a requisition range not of
// digits, BadDate for a date range that is no date.
db::SqlBuilder statement(const Parameters& p, std::string_view company, std::string_view unit, bool whole) {
    db::SqlBuilder sql(20000);
    sql << "SELECT ARCCD_RC,ARCCD_REVISAO,ARCCD_COD_ITEM,ARCCD_REV_DESC,ARCCD_CONT_CONTAB,ARCCD_MATR_EMISS,"
           "ARCCD_DATA_EMISS,ARCCD_MATR_EFET,ARCCD_DATA_EFET,ARCCD_APLICACAO,ARCCD_DESTINO,ARCCD_UM,"
           "ARCCD_REQUISITANTE,ARCCD_COMPRADOR,ADEST_ABREVIADA,AAPLC_STATUS,AITCD_DESCRICAO,ARCPC_PARCELA,"
           "ARCPC_DATA_NEC,ARCPC_QNT_REQ,ARCPC_COD_PROJETO FROM SUPARCCD,GRLADEST,GRLAAPLC,ENGAITCD,SUPARCPC "
           "WHERE ARCCD_EMPRESA = ";
    sql.text(company) << " AND ARCCD_UNIDADE = ";
    sql.text(unit) << " AND ";
    add_range(sql, kRequisition, p.requisition_on, p.requisition_from.view(), p.requisition_to.view(), whole);
    add_range(sql, kApplication, p.application_on, p.application_from.view(), p.application_to.view(), whole);
    add_range(sql, kItem, p.item_on, p.item_from.view(), p.item_to.view(), whole);
    add_range(sql, kBuyer, p.buyer_on, p.buyer_from.view(), p.buyer_to.view(), whole);
    add_range(sql, kIssue, p.issue_on, p.issue_from.view(), p.issue_to.view(), whole);
    add_range(sql, kEffective, p.effective_on, p.effective_from.view(), p.effective_to.view(), whole);
    add_flags(sql, p.with_effective, p.without_effective, " ARCCD_DATA_EFET <> '00000000' AND ",
              " ARCCD_DATA_EFET = '00000000' AND  ", 35, whole);
    add_flags(sql, p.with_printed, p.without_printed, " ARCCD_DATA_IMP <> '00000000' AND ",
              " ARCCD_DATA_IMP = '00000000' AND  ", 34, whole);
    sql << "ADEST_CODIGO = ARCCD_DESTINO AND AAPLC_CODIGO = ARCCD_APLICACAO AND AITCD_COD_ITEM = ARCCD_COD_ITEM AND "
           "ARCPC_EMPRESA = ARCCD_EMPRESA AND ARCPC_UNIDADE = ARCCD_UNIDADE AND ARCPC_RC = ARCCD_RC "
           "ORDER BY ARCPC_RC,ARCPC_PARCELA";
    return sql;
}

// ---------------------------------------------------------------- editing

// A date's eight characters, a blank one as zeros.
std::string date_or_zeros(std::string_view date) {
    const std::string d = pgms::padded_date(date);
    return d.find_first_not_of(' ') == std::string::npos ? "00000000" : d;
}

// DD/MM/YYYY of a date of eight digits year, month, day; a blank one as
// zeros.
std::string from_ymd(std::string_view ymd) { return pgms::slashed_ymd(date_or_zeros(ymd)); }

// DD/MM/YYYY of a date of eight digits day, month, year.
std::string from_dmy(std::string_view dmy) { return pgms::slashed_dmy(date_or_zeros(dmy)); }

// A display number of `decimals` decimals; anything not a digit reads as 0.
Decimal display(std::string_view digits, int decimals) {
    std::string d(digits);
    for (char& c : d)
        if (c < '0' || c > '9') c = '0';
    return Decimal::from_digits(d, decimals, false);
}

// The value kept in a field of `digits` digits, `decimals` of them
// decimals: integer digits that do not fit dropped, as a MOVE does.
Decimal kept(const Decimal& value, std::size_t digits, int decimals) {
    char field[16];
    value.to_digits(std::span<char>(field, digits), decimals);
    return Decimal::from_digits(std::string_view(field, digits), decimals, false);
}
// 9(10)V9(2).
Decimal money(const Decimal& value) { return kept(value, 12, 2); }

std::string quantity13(const Decimal& q) { return edit(q, "ZZZZZ.ZZ9,999"); }
std::string quantity14(const Decimal& q) { return edit(q, "ZZ.ZZZ.ZZ9,999"); }
std::string value15(const Decimal& v) { return edit(v, "ZZZZ.ZZZ.ZZ9,99"); }

std::string dashes() { return std::string(132, '-'); }

// ---------------------------------------------------------------- tables

// Area sizes of the block routines.
constexpr std::size_t kDescriptionRows = 999, kQualityRows = 999, kObservationRows = 99, kReferenceRows = 50,
                      kInstallmentRows = 99, kProjectRows = 99, kQuotationRows = 5, kAttachmentRows = 999;
constexpr std::size_t kAttachmentWidth = 135, kReferenceWidth = 45, kQualityWidth = 58;

// A reference entry: its code and its text (its number is not printed).
std::string_view reference_code(std::string_view entry) { return entry.substr(0, 2); }
std::string_view reference_text(std::string_view entry) { return entry.substr(2, 40); }
// An attachment entry: the file's name, printed as two lines of 40, and its
// description.
std::string_view attachment_file_first(std::string_view entry) { return entry.substr(0, 40); }
std::string_view attachment_file_second(std::string_view entry) { return entry.substr(40, 40); }
std::string_view attachment_description(std::string_view entry) { return entry.substr(80, 55); }

struct Installment {
    std::string number;   // 2
    std::string needed;   // YYYYMMDD
    Decimal quantity;     // 3 decimals
};

struct Project {
    std::string installment;  // 2
    std::string code;         // 50
};

class RequisitionCheck : public pgms::BatchProgram {
public:
    explicit RequisitionCheck(const RequisitionCheckVariant& v) : v_(v) {}

protected:
    std::string_view program_id() const override { return v_.program_id; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        requisitions_ = 0;
        run.server_stamp(stamp_);
        std::memset(static_cast<void*>(&params_), ' ', sizeof params_);
        if (!run.read_parameters(std::span<char>(reinterpret_cast<char*>(&params_), sizeof params_),
                                 kParameterName)) {
            run.no_report();
            return;
        }
        empty_heading_lines();
        const pgms::PageHeading heading{v_.program_id, kVersion, kTitle};
        const bool finished = pgms::run_with_report(run, heading, [&](pgms::ReportPages& report) {
            report_ = &report;
            report.set_heading_form([this](int, int document_page) { return heading_lines(document_page); });
            run.check_file(report.open(), v_.print_name);
            value_columns_ = QuotationComponents{};
            ArgView table{reinterpret_cast<char*>(value_columns_.data()), sizeof value_columns_};
            call(routines::CHK00029, table, run.result_code(), run.database_type(), run.env(), run.conn());
            if (run.result_is(0)) main_step();
            end_step();
        });
        report_ = nullptr;
        if (!finished) return;
        run.delete_parameters();
    }

private:
    // ------------------------------------------------------------ run

    void main_step() {
        std::unique_ptr<db::SqlBuilder> sql;
        try {
            sql = std::make_unique<db::SqlBuilder>(
                statement(params_, run_->company().str(), run_->unit().str(), v_.whole_pieces));
        } catch (const db::SqlValueError&) {
            run_->set_result(messages::kInvalidOption);  // a requisition range not of digits selects nothing
            return;
        } catch (const BadDate&) {
            run_->set_result(messages::kInvalidDate);  // a date range that is no date selects nothing
            return;
        }
        run_->progress(0, 0, "consulta");
        pgms::ReportQuery q(
            *run_, *sql,
            {db::text(row_.requisition), db::text(row_.revision), db::text(row_.item),
             db::text(row_.description_revision), db::text(row_.account), db::text(row_.issued_by),
             db::text(row_.issued_on), db::text(row_.made_effective_by), db::text(row_.effective_on),
             db::text(row_.application), db::text(row_.destination), db::text(row_.unit), db::text(row_.requester),
             db::text(row_.buyer), db::text(row_.destination_name), db::text(row_.application_status),
             db::text(row_.description), db::text(row_.installment), db::text(row_.needed),
             db::text(row_.quantity), db::text(row_.project)});
        have_ = q.next();
        while (have_) requisition(q);
        run_->progress(requisitions_, requisitions_, std::to_string(requisitions_) + " requisicao(oes) impressa(s)");
    }

    // The quantity of the fetched row through STDR0018, kept as 9(8)V9(3).
    Decimal row_quantity() {
        Text<18> in(row_.quantity.view());
        SNum<10, 8> out;
        call(routines::STDR0018, in, out);
        return kept(out.value(), 11, 3);
    }

    void requisition(pgms::ReportQuery& q) {
        report_->begin_document();
        installments_.clear();
        projects_.clear();
        const std::string number(row_.requisition.view());
        requisition_line_ = requisition_line(row_);
        const Row first = row_;
        read_blocks(first);
        Decimal total(0);
        while (have_ && row_.requisition.view() == number) {
            const Decimal quantity = row_quantity();
            if (installments_.size() < kInstallmentRows) {
                installments_.push_back({std::string(row_.installment.view()), std::string(row_.needed.view()),
                                         quantity});
                total += quantity;
                if (row_.project.view().find_first_not_of(' ') != std::string_view::npos &&
                    projects_.size() < kProjectRows)
                    projects_.push_back({std::string(row_.installment.view()), std::string(row_.project.view())});
            }
            have_ = q.next();
        }
        item_line_ = item_line(first, quantity13(kept(total, 11, 3)));
        ++requisitions_;
        print_blocks(first, number);
        run_->progress(requisitions_, 0, number);
    }

    // ------------------------------------------------------------ readers

    static int count_of(std::string_view digits) {
        int n = 0;
        for (char c : digits) n = n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
        return n;
    }

    void read_blocks(const Row& r) {
        Text<16> item(r.item.view());
        {
            Text<2> revision(r.description_revision.view());
            Num<3> count;
            ArgView area{descriptions_->data(), descriptions_->size()};
            call(routines::CHK00153, item, revision, count, area, run_->company(), run_->unit(),
                 run_->database_type(), run_->env(), run_->conn());
            descriptions_n_ = std::min<int>(count_of(count.view()), kDescriptionRows);
        }
        {
            Num<3> count;
            ArgView area{quality_->data(), quality_->size()};
            call(routines::CHK00228, item, count, area, run_->database_type(), run_->env(), run_->conn());
            quality_n_ = std::min<int>(count_of(count.view()), kQualityRows);
        }
        {
            Text<10> number(r.requisition.view());
            Num<2> count;
            ArgView area{observations_->data(), observations_->size()};
            call(routines::CHK00151, number, area, count, run_->company(), run_->unit(),
                 run_->database_type(), run_->env(), run_->conn());
            observations_n_ = std::min<int>(count_of(count.view()), kObservationRows);
        }
        {
            Num<2> count;
            ArgView area{references_.data(), references_.size()};
            call(routines::CHK00010, item, area, count, run_->company(), run_->unit(), run_->database_type(),
                 run_->env(), run_->conn());
            references_n_ = std::min<int>(count_of(count.view()), kReferenceRows);
        }
        {
            // The five slots print whatever the count: blank texts and zeros.
            quotations_.fill(QuotationRow{});
            Text<1> code("1");
            Num<2> count;
            ArgView area{reinterpret_cast<char*>(quotations_.data()), sizeof quotations_};
            ArgView columns{reinterpret_cast<char*>(value_columns_.data()), sizeof value_columns_};
            call(routines::CHK00014, code, item, count, area, columns, run_->result_code(), run_->company(),
                 run_->unit(), run_->database_type(), run_->env(), run_->conn());
        }
        last_purchase(item);
    }

    // The rate of a currency on a date (YYYYMMDD) through CHK00042; zero
    // counts as 1.0000.
    Decimal rate(std::string_view currency, std::string_view ymd) {
        Text<5> cur(currency);
        Text<8> date(ymd);
        Num<5, 4> rate;
        call(routines::CHK00042, cur, date, rate, run_->database_type(), run_->env(), run_->conn());
        const Decimal r = display(rate.view(), 4);
        return r.is_zero() ? Decimal(1) : r;
    }

    void last_purchase(Text<16>& item) {
        // CHK00156 "1" with its fields cleared: texts to blanks, numbers to
        // zeros.
        Text<1> one("1");
        purchase_ = pgms::PurchaseHistoryAnswers{};
        pgms::call_purchase_history(purchase_.call(
            one, item, pgms::as<Num<5>>(run_->result_code()),
            {run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn()}));
        values_ = {Decimal(0), Decimal(0), Decimal(0)};
        if (!run_->result_is(0)) {
            run_->set_result(0);
            return;
        }
        const std::string rate_date = purchase_.date.str();
        const std::string ymd = pgms::dmy_as_ymd(rate_date);
        const Decimal local =
            (display(purchase_.price.view(), 2) * rate(purchase_.currency.view(), ymd)).rounded(2);
        for (std::size_t i = 0; i < 3; ++i) {
            const Decimal r = rate(params_.currency[i].view(), ymd);
            values_[i] = money(v_.multiplies_report_rates ? (local * r).rounded(2)
                                                         : divide(local, r, 2, Rounding::half_away_from_zero));
        }
    }

    // ------------------------------------------------------------ headings

    std::string requisition_line(const Row& r) const {
        return pgms::line_of({{1, r.requisition.view()},
                              {11, "/"},
                              {12, r.revision.view()},
                              {16, from_ymd(r.issued_on.view())},
                              {26, "-"},
                              {27, r.issued_by.view()},
                              {44, from_ymd(r.effective_on.view())},
                              {54, "-"},
                              {55, r.made_effective_by.view()},
                              {72, r.application.view()},
                              {91, r.application_status.view()},
                              {97, r.account.view()},
                              {111, r.requester.view()}});
    }

    std::string item_line(const Row& r, const std::string& quantity) const {
        const std::string needed = installments_.empty() ? from_ymd("") : from_ymd(installments_.front().needed);
        return pgms::line_of({{1, r.item.view()},
                              {18, r.description.view()},
                              {74, quantity},
                              {88, r.unit.view()},
                              {93, needed},
                              {105, r.destination_name.view()},
                              {129, r.buyer.view()}});
    }

    // The heading's requisition and item lines before any requisition: only
    // their fixed characters, zero dates and an unedited zero quantity.
    void empty_heading_lines() {
        requisition_line_ = pgms::line_of({{11, "/"}, {16, "00/00/0000"}, {26, "-"}, {44, "00/00/0000"}, {54, "-"}});
        item_line_ = pgms::line_of({{74, "0000000000000"}, {93, "00/00/0000"}});
    }

    std::vector<pgms::HeadingLine> heading_lines(int document_page) const {
        char page[8];
        std::snprintf(page, sizeof page, "%04d", document_page % 10000);
        const std::string date(stamp_.date.view()), time(stamp_.time.view());
        return {
            {pgms::line_of({{1, v_.program_id}, {10, kVersion}, {26, params_.heading.view()}, {121, "PAGINA:"},
                            {129, page}}),
             0},
            {pgms::line_of({{1, kTitle},
                            {106, "DATA:"},
                            {111, pgms::slashed_ymd(date)},
                            {123, "HORA:"},
                            {128, std::string(pgms::time_hours(time)) + "." + std::string(pgms::time_minutes(time))}}),
             1},
            {pgms::line_of({{1, "NUMERO RC"},
                            {18, "EMISSAO / MATRICULA"},
                            {44, "EFETIVACAO / MATRICULA"},
                            {72, "APLICACAO"},
                            {89, "STATUS"},
                            {97, "COD.CONTABIL"},
                            {111, "REQUISITANTE"}}),
             2},
            {dashes(), 1},
            {requisition_line_, 1},
            {dashes(), 1},
            {pgms::line_of({{1, "CODIGO ITEM"},
                            {18, "DESCRICAO DO MATERIAL / SERVICO"},
                            {76, "QUANTIDADE"},
                            {87, "U/M"},
                            {92, "NECESSIDADE"},
                            {104, "DESTINO"},
                            {124, "COMPRADOR"}}),
             1},
            {dashes(), 1},
            {item_line_, 1},
        };
    }

    // ------------------------------------------------------------ printing

    // The heading check: a new page when more than 55 lines are counted
    // (ReportPages' page length is 56).
    void check() { run_->check_file(report_->page_check(), v_.print_name); }
    void out(const std::string& line, int after) { run_->check_file(report_->write(line, after), v_.print_name); }
    bool fresh() const { return report_->line_count() == kAfterHeading; }

    // Checks, reprints `heading` (after 2) on a page just begun, then prints
    // the line after 1.
    void block_line(const std::string& heading, const std::string& line) {
        check();
        if (fresh()) out(heading, 2);
        out(line, 1);
    }

    void print_blocks(const Row& r, const std::string& number) {
        description_block(r);
        observation_block();
        reference_block();
        project_block();
        quotation_block();
        last_purchase_block();
        attachment_block(number);
    }

    void description_block(const Row& r) {
        const int lines = std::max(descriptions_n_, quality_n_);
        if (lines == 0) return;
        std::string heading = pgms::line_of({{1, v_.description_heading}, {61, "REQUISITOS DE QUALIDADE"}});
        if (v_.shows_revision) {
            pgms::place_at(heading, 47, r.description_revision.view());
            pgms::place_at(heading, 49, ")");
        }
        check();
        out(heading, 2);
        for (int n = 0; n < lines; ++n) {
            std::string line(132, ' ');
            if (n < descriptions_n_) pgms::place_at(line, 1, std::string_view(descriptions_->data() + n * 55, 55));
            if (n < quality_n_)
                pgms::place_at(line, 61, std::string_view(quality_->data() + n * kQualityWidth + 3, 55));
            block_line(heading, line);
        }
    }

    // One installment cell at `col` (installment, date needed, quantity);
    // blank past the table or for installment "00".
    void installment_cell(std::string& line, std::size_t col, std::size_t i) const {
        if (i >= installments_.size() || installments_[i].number == "00") return;
        const Installment& in = installments_[i];
        pgms::place_at(line, col, in.number);
        pgms::place_at(line, col + 3, from_ymd(in.needed));
        pgms::place_at(line, col + 14, quantity14(in.quantity));
    }

    void observation_block() {
        const int installment_lines = static_cast<int>((installments_.size() + 1) / 2);
        const int lines = std::max(observations_n_, installment_lines);
        if (observations_n_ == 0 && installments_.empty()) return;
        const std::string heading = pgms::line_of({{1, "OBSERVACOES"}, {61, "ENTREGA PARCELADA"}});
        check();
        out(heading, 2);
        for (int n = 0; n < lines; ++n) {
            std::string line(132, ' ');
            if (n < observations_n_) pgms::place_at(line, 1, std::string_view(observations_->data() + n * 55, 55));
            installment_cell(line, 61, 2 * static_cast<std::size_t>(n));
            installment_cell(line, 91, 2 * static_cast<std::size_t>(n) + 1);
            block_line(heading, line);
        }
    }

    void reference_block() {
        if (references_n_ == 0) return;
        const std::string heading = pgms::line_of({{1, "REFERENCIAS"}});
        check();
        out(heading, 2);
        for (int n = 0; n < (references_n_ + 2) / 3; ++n) {
            std::string line(132, ' ');
            for (int c = 0; c < 3; ++c) {
                const int i = 3 * n + c;
                if (i >= references_n_) break;
                const std::string_view ref(references_.data() + i * kReferenceWidth, kReferenceWidth);
                if (reference_code(ref).find_first_not_of(' ') == std::string_view::npos) continue;
                const std::size_t col = 1 + 44 * static_cast<std::size_t>(c);
                pgms::place_at(line, col, reference_code(ref));
                pgms::place_at(line, col + 2, "-");
                pgms::place_at(line, col + 3, reference_text(ref));
            }
            block_line(heading, line);
        }
    }

    void project_block() {
        if (projects_.empty()) return;
        const std::string heading = pgms::line_of({{1, "CODIGOS DE PROJETO"}});
        check();
        out(heading, 2);
        for (std::size_t n = 0; n < (projects_.size() + 1) / 2; ++n) {
            std::string line(132, ' ');
            for (std::size_t c = 0; c < 2 && 2 * n + c < projects_.size(); ++c) {
                const Project& p = projects_[2 * n + c];
                const std::size_t col = 1 + 60 * c;
                pgms::place_at(line, col, p.installment);
                pgms::place_at(line, col + 2, "-");
                pgms::place_at(line, col + 3, p.code);
            }
            block_line(heading, line);
        }
    }

    void quotation_heading() {
        out(dashes(), 2);
        out(pgms::line_of({{56, "C  O  T  A  C  O  E  S"}}), 1);
        out(pgms::line_of({{1, "CODIGO"},
                           {8, "NOME ABREVIADO"},
                           {29, "FONE / CONTATO"},
                           {56, "DATA"},
                           {75, "VALOR"},
                           {81, "PRAZO"},
                           {87, "VALOR"},
                           {102, "IPI"},
                           {106, "PRAZO"},
                           {112, "C.PAG."},
                           {120, "CELULAR/CARTA"}}),
            1);
        out(dashes(), 1);
    }

    void quotation_block() {
        static constexpr std::string_view kBlanks = "______________ ___ _____ _______ _____________";
        check();
        quotation_heading();
        for (const QuotationRow& q : quotations_) {
            check();
            if (fresh()) quotation_heading();
            out(pgms::line_of({{1, q.supplier_type.view()},
                               {2, q.supplier.view()},
                               {8, q.short_name.view()},
                               {29, q.telephone.view()},
                               {50, "[ ]"},
                               {54, from_dmy(q.date.view())},
                               {65, value15(display(q.value.view(), 2))},
                               {82, edit(display(q.delivery_term.view(), 0), "ZZ9")}}),
                1);
            if (v_.quotation_lines == 2) {
                out(pgms::line_of({{29, q.contact.view()}, {87, kBlanks}}), 1);
            } else {
                out(pgms::line_of({{8, q.term_text.view()}, {29, q.contact.view()}}), 1);
                out(pgms::line_of({{8, q.supplier_item.view()}, {87, kBlanks}}), 1);
            }
        }
    }

    void last_purchase_block() {
        check();
        out(dashes(), 2);
        out(pgms::line_of({{1, "ULTIMA COMPRA"}}), 1);
        out(pgms::line_of({{1, "FORNECEDOR"},
                           {22, "NUMERO OC"},
                           {35, "EMISSAO"},
                           {45, "CONDICOES PAGAMENTO"},
                           {66, "------------------------- V A L O R E S -------------------------"}}),
            1);
        out(pgms::line_of({{1, purchase_.supplier_name.view()},
                           {22, purchase_.order_type.view()},
                           {23, purchase_.order_number.view()},
                           {34, from_dmy(purchase_.issue_date.view())},
                           {45, purchase_.term_text.view()},
                           {66, value15(values_[0])},
                           {82, params_.currency[0].view()},
                           {88, value15(values_[1])},
                           {104, params_.currency[1].view()},
                           {110, value15(values_[2])},
                           {126, params_.currency[2].view()}}),
            2);
    }

    void attachment_block(const std::string& number) {
        Text<10> rc(number);
        Num<3> count;
        ArgView area{attachments_->data(), attachments_->size()};
        call(routines::CHK00254, rc, count, area, run_->company(), run_->unit(), run_->database_type(),
             run_->env(), run_->conn());
        const int n = std::min<int>(count_of(count.view()), kAttachmentRows);
        for (int i = 0; i < n; ++i) {
            const std::string_view a(attachments_->data() + i * kAttachmentWidth, kAttachmentWidth);
            check();
            if (i == 0 || fresh()) {
                out(pgms::line_of({{1, std::string(62, '-')}, {63, " ANEXOS "}, {71, std::string(62, '-')}}), 2);
                out(pgms::line_of({{1, "DESCRICAO"}, {58, "ARQUIVO ASSOCIADO"}}), 1);
                out("", 1);
            }
            out(pgms::line_of({{1, attachment_description(a)}, {58, attachment_file_first(a)}}), 1);
            if (attachment_file_second(a).find_first_not_of(' ') != std::string_view::npos)
                out(pgms::line_of({{58, attachment_file_second(a)}}), 1);
        }
    }

    // ------------------------------------------------------------ end

    void end_step() {
        if (!report_->printed()) {
            empty_heading_lines();
            check();
            out(pgms::line_of({{1, pgms::kEmptyRunLine}}), 2);
        }
        run_->finish_report(*report_, v_.print_name);
    }

    const RequisitionCheckVariant& v_;
    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    Parameters params_;
    ServerStamp stamp_;
    Row row_;
    bool have_ = false;
    std::size_t requisitions_ = 0;
    std::string requisition_line_, item_line_;
    QuotationComponents value_columns_{};
    // The areas of the block routines, kept for the run: only as many rows
    // as each call counts are read from them.
    std::unique_ptr<std::array<char, kDescriptionRows * 55>> descriptions_ =
        std::make_unique<std::array<char, kDescriptionRows * 55>>();
    std::unique_ptr<std::array<char, kQualityRows * kQualityWidth>> quality_ =
        std::make_unique<std::array<char, kQualityRows * kQualityWidth>>();
    std::unique_ptr<std::array<char, kObservationRows * 55>> observations_ =
        std::make_unique<std::array<char, kObservationRows * 55>>();
    std::unique_ptr<std::array<char, kAttachmentRows * kAttachmentWidth>> attachments_ =
        std::make_unique<std::array<char, kAttachmentRows * kAttachmentWidth>>();
    std::array<char, kReferenceRows * kReferenceWidth> references_{};
    std::array<QuotationRow, kQuotationRows> quotations_{};
    int descriptions_n_ = 0, quality_n_ = 0, observations_n_ = 0, references_n_ = 0;
    std::vector<Installment> installments_;
    std::vector<Project> projects_;
    pgms::PurchaseHistoryAnswers purchase_;  // the last purchase (CHK00156 "1")
    std::array<Decimal, 3> values_;     // the last purchase in the three currencies
};

class PURI0011 : public RequisitionCheck {
public:
    PURI0011() : RequisitionCheck(kPuri0011) {}
};
ERP_REGISTER_PROGRAM(PURI0011, routines::PURI0011);

class KRAI0003 : public RequisitionCheck {
public:
    KRAI0003() : RequisitionCheck(kKrai0003) {}
};
ERP_REGISTER_PROGRAM(KRAI0003, routines::KRAI0003);

}  // namespace

// The statement text for a run-parameter record, for the tests: with
// `whole_pieces` as KRAI0003 builds it. SqlValueError for a requisition
// range not of digits; an empty text for a date that is no date.
std::string requisition_check_statement(bool whole_pieces, std::string_view record, std::string_view company,
                                        std::string_view unit);
std::string requisition_check_statement(bool whole_pieces, std::string_view record, std::string_view company,
                                        std::string_view unit) {
    Parameters p;
    std::memset(static_cast<void*>(&p), ' ', sizeof p);
    std::memcpy(static_cast<void*>(&p), record.data(), std::min(record.size(), sizeof p));
    try {
        return statement(p, company, unit, whole_pieces).str();
    } catch (const BadDate&) {
        return {};
    }
}

}  // namespace erp::pur
