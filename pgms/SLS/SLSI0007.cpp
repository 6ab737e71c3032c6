// SLSI0007, the invoice proof print (SLSI0007.hpp).
//
// The run: the date and time of the server (STDR0033), the run parameters
// (VNDLNFCO), the print file opened (VNDRNFIM), the company check (CHK00144
// "L", whose answer stays in RESULT-CODE), then, when it passed, one query
// over ten tables that returns one row per invoice line with the invoice's
// header, partner and descriptions on every row. Each invoice is printed on
// pages of its own: the identification box heads every page (lines 3 and 4
// of the page heading), then the recipient with its three addresses, the
// instalments with the amount in words, the products with their imported
// share and observations, the services, the tax totals with the carrier,
// the volumes and the additional information. A run that prints no invoice
// prints one page with the line "NAO HAVIAM REGISTROS A IMPRIMIR". The
// parameter file is deleted at the end.
//
// An invoice of the selection that lacks a register row the query joins
// (partner, nature, payment or delivery condition, means of transport,
// lines, item, fiscal classification, fiscal code) is not printed at all,
// never with part of its lines: after the others, a page names each one
// with its first missing row, and the run answers 02146.
//
// The amounts of the lines, the totals and the instalments are the
// invoice's fiscal figures (pgms/common/invoice_figures), as its NF-e states
// them: reduced by the invoice type's reducer, the ICMS without its FCP, ST
// retained earlier not charged. The amount in words is the invoice's total.
//
// An invoice ends where the type or the number of the row changes. A file
// error (a status of class 3 or 9 but "9D") goes to STDR0028 with the
// file's logical name, blanks the print path and ends the run at once: the
// parameter file stays.
//
// Every line of the form is built from a table: captions as texts at their
// columns, value lines as the selected record's columns (or literal
// separators) at their columns, numbers through the edit pictures of the
// editing layer.
//
// This file holds the run, the reading of the selection and the
// registration; the other steps are in SLSI0007_*.cpp by concern (see
// SLSI0007_run.hpp).
#include "pgms/SLS/SLSI0007.hpp"

#include "pgms/SLS/SLSI0007_run.hpp"

namespace erp::sls::slsi0007 {

namespace {

constexpr std::string_view kVersion = "01.05";
constexpr std::string_view kTitle = "IMPRESSAO DE NOTA FISCAL DE CONFERENCIA";
constexpr std::string_view kEmptyRun = "* * * * *   NAO HAVIAM REGISTROS A IMPRIMIR   * * * * *";
constexpr std::string_view kParameterFile = "VNDLNFCO";

}  // namespace

void SLSI0007::run_batch(pgms::BatchRun& run) {
    run_ = &run;
    query_ = nullptr;
    ctx_ = run.context();
    reset();
    pgms::run_with_report(run, pgms::PageHeading{kProgramId, kVersion, kTitle}, [this](pgms::ReportPages& report) {
        report_ = &report;
        run_steps();
    });
    report_ = nullptr;
    run_ = nullptr;
}

void SLSI0007::reset() {
    params_ = ProofParameters{};
    std::memset(record_.data(), ' ', record_.size());
    ident_.assign(kWidth, ' ');
    end_of_data_ = false;
    stamp_.clear();
    left_out_.clear();
    skipped_.clear();
}

void SLSI0007::run_steps() {
    run_->server_stamp(stamp_);
    if (!run_->read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile)) {
        run_->no_report();
        return;
    }
    checked(report_->open());
    report_->set_heading_text(params_.heading.view());
    report_->set_run_stamp(stamp_.view());
    report_->set_caption_lines(caption_line(kIdentCaptions), "");

    company_check();
    left_out_.clear();
    if (run_->result_is(0)) find_left_out();
    if (run_->result_is(0)) find_unstated();
    if (run_->result_is(0)) find_faulty_lines();
    if (run_->result_is(0)) select_and_print();

    if (report_->page_number() == 0) {
        // Nothing printed: one page, its identification box empty.
        checked(report_->page_check());
        write(kEmptyRun);
    }
    name_left_out();
    if (!run_->finish_report(*report_, kPrintFile)) return;
    run_->delete_parameters();
}

void SLSI0007::company_check() {
    Text<1> code("L"), second(" "), flag(" ");
    Num<5> company_number;
    Text<55> name;
    Num<15> cnpj;
    Num<11> cpf;
    Text<15> text15;
    Text<2> text2a, text2b;
    call(routines::CHK00144, code, second, company_number, name, cnpj, cpf, flag, text15, text2a, text2b,
         run_->result_code(), run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
}

void SLSI0007::select_and_print() {
    const auto sql = proof_selection(params_, run_->company().str(), run_->unit().str());
    if (!sql) return;
    db::Query query(ctx_);
    query.stream(*sql);  // a print: nothing is saved while its rows are read
    for (std::size_t i = 0; i < kColumnCount; ++i)
        query.bind(column_bytes(i), kColumns[i].fetch == Fetch::Digits ? db::Kind::Digits : db::Kind::Text);
    query_ = &query;
    fetch();
    std::size_t printed = 0;
    while (!end_of_data_) {
        // The number of invoices is not known before the last: progress
        // counts those begun.
        const std::string item = std::string(text(TIPO_NOTA)) + " " + std::string(text(NUM_NOTA));
        if (skipped_.contains(item)) {
            // Named as left out: none of its lines is printed.
            while (!end_of_data_ && std::string(text(TIPO_NOTA)) + " " + std::string(text(NUM_NOTA)) == item)
                fetch();
            continue;
        }
        run_->progress(printed++, 0, item);
        print_invoice();
    }
    if (printed > 0) run_->progress(printed, printed, {});
    query.close();
    query_ = nullptr;
}

// The fetch step: the record reset, the next row, its numeric texts
// turned into values.
void SLSI0007::fetch() {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        db::reset(column_bytes(i), kColumns[i].fetch == Fetch::Digits ? db::Kind::Digits : db::Kind::Text);
        values_[i] = Decimal();
    }
    if (!query_->fetch()) {
        end_of_data_ = true;
        return;
    }
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const ColumnSpec& c = kColumns[i];
        if (c.fetch == Fetch::Number) {
            Text<18> in(text(i));
            SNum<10, 8> out;
            call(routines::STDR0018, in, out);
            values_[i] = moved(out.value(), c);
        } else if (c.fetch == Fetch::Fine) {
            Text<20> in(text(i));
            SNum<8, 10> out;
            call(routines::STDR0017, in, out);
            values_[i] = moved(out.value(), c);
        }
    }
}

// A value stored into unsigned digits integers.decimals: integer digits
// beyond the field dropped on the left, decimals beyond it dropped.
Decimal SLSI0007::moved(const Decimal& v, const ColumnSpec& c) {
    char digits[38];
    const std::span<char> field(digits, static_cast<std::size_t>(c.integers + c.decimals));
    display_store(field, c.decimals, false, v);
    return display_value(field, c.decimals, false);
}

ERP_REGISTER_PROGRAM(SLSI0007, routines::SLSI0007);

}  // namespace erp::sls::slsi0007
