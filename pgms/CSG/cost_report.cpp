#include "pgms/CSG/cost_report.hpp"

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/CSG/cost_queries.hpp"

#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "pgms/common/date_text.hpp"
#include "pgms/common/selection_flag.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::csg {

namespace {

constexpr std::string_view kBlanks =
    "                                                                                                    ";

// The pieces of the five range conditions.
constexpr ConditionText kOrderText{67,
                                   " AOPSF_NUM_OP = ",
                                   " AOPSF_NUM_OP >= ",
                                   " AND AOPSF_NUM_OP <= ",
                                   " AND AOPSF_NUM_OP = ",
                                   " AND AOPSF_NUM_OP >= ",
                                   db::Literal(kBlanks.substr(0, 67))};
constexpr ConditionText kApplicationText{83,
                                         " AOPSF_APLICACAO = ",
                                         " AOPSF_APLICACAO >= ",
                                         " AND AOPSF_APLICACAO <= ",
                                         " AND AOPSF_APLICACAO = ",
                                         " AND AOPSF_APLICACAO >= ",
                                         db::Literal(kBlanks.substr(0, 83))};
constexpr ConditionText kItemText{83,
                                  " AOPSF_COD_ITEM = ",
                                  " AOPSF_COD_ITEM >= ",
                                  " AND AOPSF_COD_ITEM <= ",
                                  " AND AOPSF_COD_ITEM = ",
                                  " AND AOPSF_COD_ITEM >= ",
                                  db::Literal(kBlanks.substr(0, 83))};
constexpr ConditionText kEmissionText{75,
                                      " AOPSF_DATA_EMISSAO = ",
                                      " AOPSF_DATA_EMISSAO >= ",
                                      " AND AOPSF_DATA_EMISSAO <= ",
                                      " AND AOPSF_DATA_EMISSAO = ",
                                      " AND AOPSF_DATA_EMISSAO >= ",
                                      db::Literal(kBlanks.substr(0, 75))};
constexpr ConditionText kEndText{67,
                                 " AOPSF_DATA_TER = ",
                                 " AOPSF_DATA_TER >= ",
                                 " AND AOPSF_DATA_TER <= ",
                                 " AND AOPSF_DATA_TER = ",
                                 " AND AOPSF_DATA_TER >= ",
                                 db::Literal(kBlanks.substr(0, 67))};
constexpr std::size_t kStatusWidth = 67;
constexpr db::Literal kStatusBlanks(kBlanks.substr(0, kStatusWidth));

void append_value(db::SqlBuilder& sql, ValueKind kind, const std::string& v) {
    switch (kind) {
        case ValueKind::text: sql.text(v); break;
        case ValueKind::digits: sql.digits(v); break;
        case ValueKind::date_dmy: sql.date_dmy(v); break;
    }
}

std::string slashed(std::string_view dmy) { return pgms::slashed_dmy(dmy); }

// The amount columns of CSTACOPS, in cost-table order.
constexpr std::string_view kHeaderSelect =
    "SELECT '0',AOPSF_NUM_OP,AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_APLICACAO,AOPSF_QTD_FABRICAR,"
    "AOPSF_QTD_FABRICAD,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AOPSF_LOTE,"
    "ACOPS_TOT_MAP_01,ACOPS_TOT_MAP_02,ACOPS_TOT_MAP_03,ACOPS_TOT_MOD_01,ACOPS_TOT_MOD_02,ACOPS_TOT_MOD_03,"
    "ACOPS_TOT_CIF_01,ACOPS_TOT_CIF_02,ACOPS_TOT_CIF_03,ACOPS_TOT_BEN_01,ACOPS_TOT_BEN_02,ACOPS_TOT_BEN_03,"
    "ACOPS_TOT_CEP_01,ACOPS_TOT_CEP_02,ACOPS_TOT_CEP_03,ACOPS_TOT_CEI_01,ACOPS_TOT_CEI_02,ACOPS_TOT_CEI_03,"
    "ACOPS_TOT_CGQ_01,ACOPS_TOT_CGQ_02,ACOPS_TOT_CGQ_03,ACOPS_TOT_DBD_01,ACOPS_TOT_DBD_02,ACOPS_TOT_DBD_03 ";

}  // namespace

// ---------------------------------------------------------------- records

// ---------------------------------------------------------------- conditions

void SelectionCondition::values(const ConditionText& t, ValueKind kind, std::string_view first,
                                std::string_view last) {
    text_ = &t;
    kind_ = kind;
    first_.assign(first);
    last_.assign(last);
    state_ = first == last ? State::equal : State::range;
}

void SelectionCondition::append(db::SqlBuilder& sql, Form form) const {
    const bool first = form == Form::first;
    switch (state_) {
        case State::untouched:
            sql << (text_ ? text_->blanks : kStatusBlanks);
            return;
        case State::none:
            return;
        case State::fixed:
            sql << fixed_[first ? 0 : 1];
            return;
        case State::equal:
            sql << (first ? text_->equal : text_->equal2);
            append_value(sql, kind_, first_);
            break;
        case State::range:
            sql << (first ? text_->from : text_->from2);
            append_value(sql, kind_, first_);
            sql << text_->to;
            append_value(sql, kind_, last_);
            break;
    }
    sql << (first ? db::Literal(" AND ") : db::Literal(" "));
}

std::string SelectionCondition::area(Form form) const {
    const std::size_t w = width();
    std::string a;
    if (state_ != State::untouched && state_ != State::none) {
        db::SqlBuilder sql;
        append(sql, form);
        a = sql.str().substr(0, w);
    }
    if (state_ != State::untouched && a.size() < w) a += '\0';
    a.resize(w, ' ');
    return a;
}

int SelectionConditions::build(const CostReportParameters& p) {
    clear();
    auto range = [&](SelectionCondition& c, const ConditionText& t, const Text<1>& flag, ValueKind kind,
                     std::string_view first, std::string_view last) {
        if (pgms::selection_on(flag))
            c.values(t, kind, first, last);
        else
            c.none(t);
    };
    if (p.by_order() && (!all_digits(p.first_order.view()) || !all_digits(p.last_order.view())))
        return messages::kInvalidOption;
    for (auto [flag, first, last] : {std::tuple{&p.emission_range, &p.first_emission, &p.last_emission},
                                     std::tuple{&p.end_range, &p.first_end, &p.last_end}})
        if (pgms::selection_on(*flag) && (!valid_date_dmy(first->view()) || !valid_date_dmy(last->view())))
            return messages::kInvalidDate;
    range(c[op], kOrderText, p.order_range, ValueKind::digits, p.first_order.view(), p.last_order.view());
    range(c[application], kApplicationText, p.application_range, ValueKind::text, p.first_application.view(),
          p.last_application.view());
    range(c[item], kItemText, p.item_range, ValueKind::text, p.first_item.view(), p.last_item.view());
    range(c[emission_date], kEmissionText, p.emission_range, ValueKind::date_dmy, p.first_emission.view(),
          p.last_emission.view());
    range(c[end_date], kEndText, p.end_range, ValueKind::date_dmy, p.first_end.view(), p.last_end.view());
    const bool open = p.wants_open_orders(), closed = p.wants_closed_orders();
    if (open && closed)
        c[status].fixed(kStatusWidth, "", "");
    else if (open)
        c[status].fixed(kStatusWidth, " AOPSF_DATA_EFET <> '00000000' AND AOPSF_DATA_TER = '00000000' AND ",
                        " AND AOPSF_DATA_EFET <> '00000000' AND AOPSF_DATA_TER = '00000000' ");
    else if (closed)
        c[status].fixed(kStatusWidth, " AOPSF_DATA_TER <> '00000000' AND ", " AND AOPSF_DATA_TER <> '00000000' ");
    else
        c[status].untouched(kStatusWidth);
    return 0;
}

void append_order_where(db::SqlBuilder& sql, const SelectionConditions& where, std::string_view company,
                        std::string_view unit, Form form) {
    sql << "WHERE AOPSF_EMPRESA = ";
    sql.text(company);
    sql << " AND AOPSF_UNIDADE = ";
    sql.text(unit);
    sql << (form == Form::first ? db::Literal(" AND ") : db::Literal(" "));
    where.append(sql, form);
}

db::SqlBuilder order_header_statement(const SelectionConditions& where, std::string_view company,
                                      std::string_view unit, db::FieldBytes database_type) {
    db::SqlBuilder sql(kStatementSize);
    sql << db::Literal(kHeaderSelect);
    const bool join = db::uses_left_outer_join(database_type);
    if (join)
        sql << "FROM CPRAOPSF " << db::outer_join(database_type)
            << " CSTACOPS ON ACOPS_EMPRESA = AOPSF_EMPRESA AND ACOPS_UNIDADE = AOPSF_UNIDADE AND "
               "ACOPS_NUM_OP = AOPSF_NUM_OP,ENGAITCD ";
    else
        sql << "FROM CPRAOPSF,ENGAITCD,CSTACOPS ";
    append_order_where(sql, where, company, unit, Form::first);
    if (join)
        sql << "AITCD_COD_ITEM = AOPSF_COD_ITEM ";
    else
        sql << "AITCD_COD_ITEM = AOPSF_COD_ITEM AND ACOPS_EMPRESA " << db::outer_join(database_type)
            << " = AOPSF_EMPRESA AND ACOPS_UNIDADE " << db::outer_join(database_type)
            << " = AOPSF_UNIDADE AND ACOPS_NUM_OP " << db::outer_join(database_type) << " = AOPSF_NUM_OP ";
    sql << "ORDER BY 2,1";
    return sql;
}

// ---------------------------------------------------------------- work file

template <class Record>
files::FileStatus BasicCostWorkFile<Record>::read_by_key() {
    Record area = record;
    files::FileStatus st;
    do {
        st = work_.file().read({reinterpret_cast<char*>(&area), sizeof area});
    } while (st.locked());
    // A record found comes into the area; "23" leaves the area as it was.
    if (st.ok()) record = area;
    return st;
}

template <class Record>
bool BasicCostWorkFile<Record>::read_existing(pgms::BatchRun& run) {
    const files::FileStatus st = read_by_key();
    if (st != files::FileStatus("23") && st.str()[0] > '0') run.check_file(st, kWorkFile);
    return st.ok();
}

template <class Record>
files::FileStatus BasicCostWorkFile<Record>::start_first() {
    Record low;
    std::memset(reinterpret_cast<char*>(&low), 0, CostWorkFields::kKeySize);
    return work_.file().start({reinterpret_cast<const char*>(&low), sizeof low}, files::StartOp::not_less);
}

template <class Record>
files::FileStatus BasicCostWorkFile<Record>::read_next() {
    files::FileStatus st;
    do {
        st = work_.file().read_next(as_bytes());
    } while (st.locked());
    return st;
}

template class BasicCostWorkFile<CostWorkRecord>;
template class BasicCostWorkFile<CurrencyWorkRecord>;

// ---------------------------------------------------------------- print

std::string CostReportHeading::title(const CostReportParameters& p) {
    std::string t(67, ' ');
    pgms::place_at(t, 1, "RELATORIO DO HISTORICO DA ORDEM DE PRODUCAO");
    const bool open = p.wants_open_orders(), closed = p.wants_closed_orders();
    if (open && !closed) pgms::place_at(t, 45, "EM PROCESSO");
    if (closed && !open) pgms::place_at(t, 45, "ENCERRADAS");
    pgms::place_at(t, 57, "-");
    pgms::place_at(t, 59, p.analytic_title() ? "ANALITICO" : "SINTETICO");
    return t;
}

void CostReportHeading::set(pgms::ReportPages& report, const CostReportParameters& p, bool placeholders) {
    constexpr std::size_t w = files::PrintFile::kWidth;
    auto last = [&](const Text<1>& flag, std::string_view value, std::string_view placeholder) {
        return placeholders && !pgms::selection_on(flag) ? placeholder : value;
    };
    std::string l3(w, ' '), l4(w, ' '), l5(w, ' '), l7(w, ' ');
    pgms::place_at(l3, 17, "NUMERO DA OP INI:");
    pgms::place_at(l3, 35, p.first_order.view());
    pgms::place_at(l3, 48, "APLICACAO INI:");
    pgms::place_at(l3, 63, p.first_application.view());
    pgms::place_at(l3, 81, "COD. PRODUTO INI:");
    pgms::place_at(l3, 99, p.first_item.view());
    pgms::place_at(l4, 30, "FIN:");
    pgms::place_at(l4, 35, last(p.order_range, p.last_order.view(), "9999999999"));
    pgms::place_at(l4, 58, "FIN:");
    pgms::place_at(l4, 63, last(p.application_range, p.last_application.view(), "ZZZZZZZZZZZZZZZ"));
    pgms::place_at(l4, 94, "FIN:");
    pgms::place_at(l4, 99, last(p.item_range, p.last_item.view(), "ZZZZZZZZZZZZZZZZ"));
    pgms::place_at(l5, 22, "DATA EMISSAO DE:");
    pgms::place_at(l5, 39, slashed(p.first_emission.view()));
    pgms::place_at(l5, 50, "ATE");
    pgms::place_at(l5, 54, last(p.emission_range, slashed(p.last_emission.view()), "99/99/9999"));
    pgms::place_at(l5, 67, "DATA TERMINO DE:");
    pgms::place_at(l5, 84, slashed(p.first_end.view()));
    pgms::place_at(l5, 95, "ATE");
    pgms::place_at(l5, 99, last(p.end_range, slashed(p.last_end.view()), "99/99/9999"));
    pgms::place_at(l7, 1, "NUMERO OP");
    pgms::place_at(l7, 13, "COD. PRODUTO");
    pgms::place_at(l7, 31, "RV.");
    pgms::place_at(l7, 36, "APLICACAO");
    pgms::place_at(l7, 56, "QTD.FABRICAR");
    pgms::place_at(l7, 72, "QTD.FABRICADA");
    pgms::place_at(l7, 97, "SALDO");
    pgms::place_at(l7, 104, "U/M");
    pgms::place_at(l7, 110, "LOTE");
    report.set_heading_text(p.heading.view());
    report.set_caption_lines(l3, l4);
    line5_ = std::move(l5);
    line7_ = std::move(l7);
    apply(report, {}, {});
}

void CostReportHeading::set_order_lines(pgms::ReportPages& report, std::string_view line8, std::string_view line9) {
    apply(report, line8, line9);
}

void CostReportHeading::apply(pgms::ReportPages& report, std::string_view line8, std::string_view line9) {
    constexpr std::size_t w = files::PrintFile::kWidth;
    std::string l8(w, ' '), l9(w, ' ');
    pgms::place_at(l8, 1, line8);
    pgms::place_at(l9, 1, line9);
    report.set_more_heading_lines({{line5_, 1}, {std::string(w, '-'), 1}, {line7_, 1}, {l8, 2}, {l9, 1}});
}

void print_page_heading(pgms::BatchRun& run, pgms::ReportPages& report, std::string_view logical_name) {
    run.check_file(report.page_check(), logical_name);
}

template <class Record>
void end_of_run(pgms::BatchRun& run, pgms::ReportPages& report, BasicCostWorkFile<Record>& work,
                std::string_view print_name) {
    if (!report.printed()) {
        print_page_heading(run, report, print_name);
        run.check_file(report.write(kEmptyRunLine, 2), print_name);
    }
    pgms::end_report_and_work_file(run, report, print_name, work.file());
}

template void end_of_run(pgms::BatchRun&, pgms::ReportPages&, CostWorkFile&, std::string_view);
template void end_of_run(pgms::BatchRun&, pgms::ReportPages&, CurrencyWorkFile&, std::string_view);

Decimal converted(std::string_view fetched) {
    Text<18> in;
    in.set(fetched);
    SNum<10, 8> out;
    call(routines::STDR0018, in, out);
    return out.value();
}

// ---------------------------------------------------------------- query steps

std::size_t run_query_step(pgms::BatchRun& run, const QueryStep& step) {
    std::optional<db::SqlBuilder> sql;
    try {
        sql.emplace(step.statement());
    } catch (const db::SqlValueError&) {
        run.report_incomplete("condição de seleção inválida");
        return 0;
    } catch (const db::SqlLengthError&) {
        run.report_incomplete("comando de seleção longo demais");
        return 0;
    }
    db::Query query(run.context());
    query.exec(*sql);
    step.bind(query);
    std::size_t rows = 0, written = 0;
    run.progress(0, 0, step.name);
    while (true) {
        step.clear();
        if (!query.fetch()) break;
        step.convert();
        written += step.write();
        run.progress(++rows, 0, step.name);
    }
    if (query.failed()) run.report_incomplete("consulta interrompida");
    query.close();
    const std::string counts = std::string(step.name) + ": " + std::to_string(rows) + " linhas lidas, " +
                               std::to_string(written) + " registros gravados";
    run.progress(rows, rows, counts);
    return rows;
}

void bind_order_header(db::Query& query, CostQueryRow& row) {
    query.bind(row.section.bytes());
    query.bind(row.order.bytes());
    query.bind(row.item.bytes());
    query.bind(row.revision.bytes());
    query.bind(row.application.bytes());
    query.bind(row.to_make_text.bytes());
    query.bind(row.made_text.bytes());
    query.bind(row.description.bytes());
    query.bind(row.unit.bytes());
    query.bind(row.batch.bytes());
    for (auto& t : row.total_text) query.bind(t.bytes());
}

void convert_order_header(CostQueryRow& row) {
    row.to_make.set(converted(row.to_make_text.view()));
    row.made.set(converted(row.made_text.view()));
    for (std::size_t i = 0; i < kCostPositions; ++i) row.total[i].set(converted(row.total_text[i].view()));
}

// ---------------------------------------------------------------- the program

template <class Record>
void CostReportProgram<Record>::run_batch(pgms::BatchRun& run) {
    run_ = &run;
    where_.clear();
    run.server_stamp(stamp_);
    // An empty record runs as a first call: no range applies.
    if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile, pgms::kAnyRecord)) {
        run.no_report();
        run_ = nullptr;
        return;
    }
    title_ = CostReportHeading::title(params_);
    const pgms::PageHeading heading{program_id(), version(), title_};
    const bool ended = pgms::run_with_report(run, heading, [this](pgms::ReportPages& report) {
        report_ = &report;
        run_cost_report();
    });
    report_ = nullptr;
    run_ = nullptr;
    if (!ended) {
        // A fatal file status: the work file is closed and stays on disk,
        // as the report does; the parameter file is kept.
        work_.file().abandon();
        return;
    }
    run.delete_parameters();
}

template <class Record>
void CostReportProgram<Record>::run_cost_report() {
    run_->check_file(report_->open(), print_name());
    work_.create(*run_, program_id());
    report_->set_run_stamp(stamp_.view());
    heading_.set(*report_, params_, false);
    first_step();
    if (run_->result_is(0)) {
        const int fault = where_.build(params_);
        heading_.set(*report_, params_, true);
        if (fault != 0) {
            run_->set_result(fault);
        } else {
            // The query steps, order headers first.
            run_cost_queries(*run_, where_, work_, row_);
            print_orders();
        }
    }
    end_of_run(*run_, *report_, work_, print_name());
}

template class CostReportProgram<CostWorkRecord>;
template class CostReportProgram<CurrencyWorkRecord>;

}  // namespace erp::csg
