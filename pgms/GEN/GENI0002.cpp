// GENI0002 fiscal classification list: the fiscal classifications of the
// company and unit (GRLACLFI) in code order, each with two detail lines
// (rates, codes, indicators, status, NCM, last update, IPI assessment
// period, CEST) and its observation lines (GRLACLFO), the first of them
// labelled "OBSERVACAO:". Submitted by the fiscal classifications window
// LKPW0017 with a run-parameter file GRLLCLFI of which only the heading
// text is read; printed on GRLRCLFI, without the printer's last eject.
//
// The observations come through an outer join, written by the database
// type: "LEFT OUTER JOIN" for SYBASESRV, SYBASEANY and SQLSERVER, the "(+)"
// marks for any other type.
#include <cstring>
#include <string>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/GEN/GENI0002.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {
namespace {

constexpr std::string_view kProgramId = "GENI0002";
constexpr std::string_view kVersion = "01.11";
constexpr std::string_view kParameterName = "GRLLCLFI";
constexpr std::string_view kPrintName = "GRLRCLFI";
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, "RELATORIO DE CLASSIFICACAO FISCAL"};
constexpr std::size_t kStatementBuffer = 20000;

// The run-parameter record GRLLCLFI: the heading text alone.
struct Parameters {
    Text<80> heading;
};
static_assert(sizeof(Parameters) == 80);

// One fetched row: a classification and one of its observation lines
// (blank line number when it has none).
struct Row {
    Text<15> code;
    Text<40> description;
    Text<8> updated;  // year, month, day
    Text<6> ipi, pis, cofins;
    Text<4> unit;
    Text<1> tax_table, substitution, poverty_fund;
    Text<2> reduction;
    Text<1> dipi;
    Text<15> ncm;
    Text<1> status;
    Text<7> cest;
    Text<3> ipi_exception;
    Text<2> genre;
    Text<4> service_list;
    Text<1> period;
    Text<2> observation_line;
    Text<55> observation;

    bool active() const { return status.view() == "S"; }
    bool monthly() const { return period.view() == "0"; }

    // Every field blank, the date zeros: what a column the fetch leaves
    // without a value shows.
    void clear() {
        std::memset(static_cast<void*>(this), ' ', sizeof *this);
        updated.set("00000000");
    }
};

constexpr db::Literal kSelect{
    "SELECT ACLFI_CLASS_FISCAL,ACLFI_DESC_CLASS_F,ACLFI_DATA_ATU,ACLFI_IPI,ACLFI_PIS,ACLFI_COFINS,ACLFI_UNIM_MEDIDA,"
    "ACLFI_QUADRO_TRIA,ACLFI_COM_SUBT,ACLFI_COM_FCP,ACLFI_COD_REDU,ACLFI_COM_DIPI,ACLFI_NBMSH,ACLFI_STATUS,ACLFI_CEST,"
    "ACLFI_EX_IPI,ACLFI_COD_GEN,ACLFI_COD_LST,ACLFI_IND_APUR,ACLFO_LINHA,ACLFO_DESCRICAO"};

db::SqlBuilder statement(std::string_view database_type, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << kSelect;
    if (db::uses_left_outer_join(database_type)) {
        sql << " FROM GRLACLFI " << db::left_outer_join
            << " GRLACLFO ON ACLFO_EMPRESA = ACLFI_EMPRESA AND ACLFO_UNIDADE = ACLFI_UNIDADE AND "
               "ACLFO_CLASS_FISCAL = ACLFI_CLASS_FISCAL WHERE ACLFI_EMPRESA = ";
        sql.text(company) << " AND ACLFI_UNIDADE = ";
        sql.text(unit);
    } else {
        sql << " FROM GRLACLFI,GRLACLFO WHERE ACLFI_EMPRESA = ";
        sql.text(company) << " AND ACLFI_UNIDADE = ";
        sql.text(unit) << " AND ACLFO_EMPRESA " << db::outer_join_mark << " = ACLFI_EMPRESA AND ACLFO_UNIDADE "
                       << db::outer_join_mark << " = ACLFI_UNIDADE AND ACLFO_CLASS_FISCAL " << db::outer_join_mark
                       << " = ACLFI_CLASS_FISCAL";
    }
    sql << " ORDER BY ACLFI_CLASS_FISCAL,ACLFO_LINHA";
    return sql;
}

// A rate through STDR0018 into two integer and two decimal digits, printed
// with its leading zeros: "07,50%".
std::string rate(const Text<6>& text) {
    Text<18> in(text.view());
    SNum<10, 8> out;
    call(routines::STDR0018, in, out);
    // Into 9(2)V99: the last two integer digits and the first two decimals
    // (the sign rides on the last decimal, not kept).
    const char* d = out.data() + 8;
    return {d[0], d[1], ',', d[2], d[3], '%'};
}

std::string_view yes_no(const Text<1>& flag) { return flag.view() == "S" ? "SIM" : "NAO"; }

class GENI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        count_ = 0;
        params_ = Parameters{};
        pgms::run_query_report(
            run, std::span<char>(reinterpret_cast<char*>(&params_), sizeof params_),
            {kParameterName, kPrintName, kHeading, false},  // this list has no printer case
            [&](pgms::ReportPages& report) {
                report_ = &report;
                report.set_caption_lines(
                    pgms::line_of({{1, "CLASSIFICACAO"}, {83, "QUADRO - CODIGO - SUBS"}, {111, "EX"}}),
                    pgms::line_of({{4, "FISCAL"},
                                   {17, "DESCRICAO"},
                                   {59, "IPI"},
                                   {66, "PIS"},
                                   {72, "COFINS U/M"},
                                   {84, "TRIA"},
                                   {90, "RD GEN LST TRIB FCP DIPI IPI STATUS"}}));
                report.set_more_heading_lines(
                    {{pgms::line_of({{17, "CODIGO NCM"}, {34, "ATUALIZACAO"}, {47, "IND IPI"}, {62, "CEST"}}), 1},
                     {std::string(132, ' '), 1}});
            },
            [&](pgms::ReportPages&) { main_step(); });
        report_ = nullptr;
    }

private:
    void main_step() {
        const db::SqlBuilder sql =
            statement(run_->database_type().str(), run_->company().str(), run_->unit().str());
        run_->progress(0, 0, "consulta");
        Row& r = row_;
        pgms::ReportQuery q(*run_, sql,
                            {db::text(r.code), db::text(r.description), db::digits(r.updated), db::text(r.ipi),
                             db::text(r.pis), db::text(r.cofins), db::text(r.unit), db::text(r.tax_table),
                             db::text(r.substitution), db::text(r.poverty_fund), db::text(r.reduction),
                             db::text(r.dipi), db::text(r.ncm), db::text(r.status), db::text(r.cest),
                             db::text(r.ipi_exception), db::text(r.genre), db::text(r.service_list),
                             db::text(r.period), db::text(r.observation_line), db::text(r.observation)});
        query_ = &q;
        next();
        while (have_) classification();
        query_ = nullptr;
        run_->progress(count_, count_, std::to_string(count_) + " classificacao(oes)");
    }

    void next() {
        row_.clear();
        have_ = query_->next();
    }

    void out(const std::string& line) { run_->check_file(report_->write(line, 1), kPrintName); }

    // A classification: its two detail lines after the page check, then
    // its observation lines (the first labelled), without a check.
    void classification() {
        ++count_;
        const Row& r = row_;
        const std::string d1 = pgms::line_of({{1, r.code.view()},
                                              {17, r.description.view()},
                                              {58, rate(r.ipi)},
                                              {65, rate(r.pis)},
                                              {72, rate(r.cofins)},
                                              {79, r.unit.view()},
                                              {85, r.tax_table.view()},
                                              {90, r.reduction.view()},
                                              {93, r.genre.view()},
                                              {96, r.service_list.view()},
                                              {101, yes_no(r.substitution)},
                                              {106, yes_no(r.poverty_fund)},
                                              {110, yes_no(r.dipi)},
                                              {115, r.ipi_exception.view()},
                                              {119, r.active() ? "ATIVA  " : "INATIVA"}});
        const std::string_view ymd = r.updated.view();
        const std::string date = pgms::slashed_ymd(ymd);
        const std::string d2 = pgms::line_of({{17, r.ncm.view()},
                                              {34, date},
                                              {47, r.period.view()},
                                              {48, "-"},
                                              {49, r.monthly() ? "MENSAL   " : "DECENDIAL"},
                                              {60, r.cest.view()}});
        run_->check_file(report_->page_check(), kPrintName);
        out(d1);
        out(d2);
        std::string label = "OBSERVACAO:";
        const std::string code(r.code.view());
        while (have_ && row_.code.view() == code) {
            if (row_.observation_line.view() > std::string_view("00")) {
                out(pgms::line_of({{1, label}, {17, row_.observation.view()}}));
                label.clear();
            }
            next();
        }
        if (count_ % 100 == 0) run_->progress(count_, 0, code);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    pgms::ReportQuery* query_ = nullptr;
    Parameters params_;
    Row row_;
    bool have_ = false;
    std::size_t count_ = 0;
};
ERP_REGISTER_PROGRAM(GENI0002, routines::GENI0002);

}  // namespace

// The statement text for a database type, for the tests.
std::string geni0002_statement(std::string_view database_type, std::string_view company, std::string_view unit);
std::string geni0002_statement(std::string_view database_type, std::string_view company, std::string_view unit) {
    return statement(database_type, company, unit).str();
}

}  // namespace erp::gen
