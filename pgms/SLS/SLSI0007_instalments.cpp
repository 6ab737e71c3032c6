// SLSI0007, the invoice proof print: the instalments (CHK00162) as the NF-e
// bills them and the amount in words (STDR0042).
#include "pgms/SLS/SLSI0007_run.hpp"
#include "pgms/common/date_text.hpp"

namespace erp::sls::slsi0007 {

namespace {

// Instalments block.
constexpr Caption kInvoiceTitle[] = {{62, "F A T U R A"}};
constexpr Caption kInstalmentCaptions[] = {{8, "NUMERO"},  {16, "VENCIMENTO"}, {50, "VALOR"},
                                           {65, "NUMERO"}, {73, "VENCIMENTO"}, {107, "VALOR"}};

// STDR0042's amount in words, printed over two lines.
struct AmountInWords {
    Text<95> first_line;
    Text<94> second_line;
};
static_assert(sizeof(AmountInWords) == 189);

}  // namespace

void SLSI0007::read_instalments() {
    Text<1> code("1");
    ArgView table{reinterpret_cast<char*>(instalments_.data()), sizeof instalments_};
    call(routines::CHK00162, code, key_type_, key_number_, instalment_count_, table,
         run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
    words1_.assign(kWidth, ' ');
    words2_.assign(kWidth, ' ');
    pgms::place_at(words1_, 1, "EXTENSO :");
    // The instalments as the NF-e bills them: reduced with the invoice
    // type's reducer.
    if (figures_ && !figures_->factor.is_zero())
        for (InstalmentEntry& e : instalments_)
            e.value.set(pgms::reduced_amount(e.value.value(), figures_->factor));
    // The amount in words is the invoice's total.
    Num<10, 2> total;
    total.set(values_[TOT_NOTA]);
    if (instalment_count_.view() == "00") return;
    Text<189> words;
    call(routines::STDR0042, total, words);
    const AmountInWords& lines = as_record<AmountInWords>(words);
    pgms::place_at(words1_, 11, lines.first_line.view());
    pgms::place_at(words2_, 11, lines.second_line.view());
}

void SLSI0007::instalment_captions() {
    write_dashes();
    write(kInvoiceTitle);
    write_dashes();
    write(kInstalmentCaptions);
}

std::string SLSI0007::instalment_cell(const InstalmentEntry& e) const {
    std::string cell(54, ' ');
    pgms::place_at(cell, 1, key_number_.view());
    pgms::place_at(cell, 11, "/");
    pgms::place_at(cell, 12, e.sequence.view());
    if (e.due_code.trimmed().empty()) {
        const std::string_view d = e.due.view();
        pgms::place_at(cell, 16, pgms::slashed_dmy(d));
    } else {
        pgms::place_at(cell, 16, e.due_code.view());
        pgms::place_at(cell, 18, "-");
        pgms::place_at(cell, 19, e.due_text.view());
    }
    pgms::place_at(cell, 40, money(e.value.value()));
    return cell;
}

void SLSI0007::instalments_block() {
    if (instalment_count_.view() == "00") return;
    checked(report_->page_check());
    write_dashes();
    write(kInvoiceTitle);
    write_dashes();
    write(words1_);
    write(words2_);
    write_dashes();
    write(kInstalmentCaptions);
    const int count = static_cast<int>(instalment_count_.value().to_int64());
    for (int n = 1; n <= 20 && n <= count; n += 2) {
        std::string line(111, ' ');
        pgms::place_at(line, 1, instalment_cell(instalments_[static_cast<std::size_t>(n - 1)]));
        const InstalmentEntry& next = instalments_[static_cast<std::size_t>(n)];
        if (next.sequence.view() != "00") pgms::place_at(line, 58, instalment_cell(next));
        if (page_check()) instalment_captions();
        write(line);
    }
}

}  // namespace erp::sls::slsi0007
