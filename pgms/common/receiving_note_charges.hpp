// The charges of a receiving note over its lines and the note's total, as
// the line writers DA049N01, DA049C01 and DA049R01, the freight routine
// CHK00091 and the apportionment CHK00067 keep them, inside the caller's
// transaction.
//
// Each charge has one column on the line, so that the stock and cost
// readers add each once to the line's material cost (ANRMI_CUSTO_MAT):
// - freight: the line's own (ANRMI_VALOR_FRETE, as an imported supplier's
//   invoice gives it per item) and its share of the note's freight that the
//   lines do not carry themselves (ANRMI_FRETE_MAT);
// - insurance (ANRMI_VALOR_SEGURO), the note's first expense
//   (ANRMI_VALOR_DESP1) and its second and third expenses together
//   (ANRMI_VALOR_DESP2). The lines of a note built from an imported invoice
//   (its header keeps the invoice's products total) keep the amounts the
//   invoice gave them while they add up to the header's; otherwise, and
//   always on a typed note, whose lines carry none of their own, the
//   header's amount is spread over all the lines again.
// A spread goes by the lines' material values: whole cents, the cents left
// over one each to the largest parts cut off, so the shares add up to the
// amount exactly (lines without material value: the first line takes it).
//
// The note's total (ANRMC_VALOR_NF) is what the supplier's invoice charges:
// the lines' material, IPI and substitution less their discounts, plus the
// note's freight, insurance and other expenses.
#pragma once

#include <string>
#include <vector>

#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/writer.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::pgms {
namespace receiving_note_charges {

// A numeric column as the driver delivered it, cut to two decimals; NULL and
// blanks are zero.
inline Decimal stored_amount(std::string_view text) {
    char digits[16];
    routine_kit::numeric_text_to_display(text, digits, 14, 2);
    const bool negative = digits[15] >= 'p' && digits[15] <= 'y';
    if (negative) digits[15] = static_cast<char>(digits[15] - 'p' + '0');
    return Decimal::from_digits({digits, sizeof digits}, 2, negative);
}

inline std::string amount_digits(const Decimal& value) {
    std::string digits(12, '0');
    value.to_digits(digits, 2);
    return digits;
}

// The charges kept in a single column of the line: ANRMI_VALOR_SEGURO,
// ANRMI_VALOR_DESP1 and ANRMI_VALOR_DESP2.
enum Charge : std::size_t { kInsurance, kExpense1, kExpenses23, kCharges };

// One line of the note as the spread needs it.
struct NoteLine {
    std::string number;
    Decimal material, own_freight, share;
    Decimal charge[kCharges];  // as stored, then as kept
    // The freight share and the charges as stored (NULL read as zero), which
    // a line whose values come out the same is left with.
    Decimal stored_share, stored_charge[kCharges];
};

// The note's lines in line order, with the freight and the other charges
// spread; false when a read failed (the database's error has been reported).
// In receiving_note_charges.cpp, so that the writers that include this
// header do not read the statement interface.
bool spread_lines(WriterFrame& f, std::string_view note, std::vector<NoteLine>& lines);
// The same, false for a note number that is not digits (no statement is run).
inline bool spread_lines_checked(WriterFrame& f, std::string_view note, std::vector<NoteLine>& lines) {
    try {
        return spread_lines(f, note, lines);
    } catch (const db::SqlValueError&) {
        return false;
    }
}

// The columns of one line whose kept value differs from the stored one
// (NULL counted as zero), with the digits they are written from.
struct ChangedCharges {
    std::string digits[kCharges + 1];
    std::vector<Column> set;
};
inline void changed_charges(const NoteLine& l, ChangedCharges& out) {
    const Decimal* kept[] = {&l.share, &l.charge[kInsurance], &l.charge[kExpense1], &l.charge[kExpenses23]};
    const Decimal* stored[] = {&l.stored_share, &l.stored_charge[kInsurance], &l.stored_charge[kExpense1],
                               &l.stored_charge[kExpenses23]};
    static constexpr db::Literal names[] = {"ANRMI_FRETE_MAT", "ANRMI_VALOR_SEGURO", "ANRMI_VALOR_DESP1",
                                            "ANRMI_VALOR_DESP2"};
    out.set.clear();
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (*kept[i] == *stored[i]) continue;
        out.digits[i] = amount_digits(*kept[i]);
        out.set.push_back({names[i], decimal(std::string_view(out.digits[i]), 2)});
    }
}

// Spreads the note's charges over its lines and, with `totals`, brings the
// note's number of lines and its total up to date. Only a line whose share
// or charges moved is written, and only the columns that moved: a line
// nobody touched keeps its empty columns empty. A failed read or write is
// the frame's failure (the caller's save rolls back).
inline void keep_note_charges(WriterFrame& f, const ArgView& note, bool totals = true) {
    std::vector<NoteLine> lines;
    if (!spread_lines_checked(f, note.str(), lines)) {
        f.fail(kRefused);
        return;
    }
    ChangedCharges changed;
    for (const NoteLine& l : lines) {
        changed_charges(l, changed);
        if (changed.set.empty()) continue;
        const Column where[] = {{"ANRMI_EMPRESA", text(f.company())},
                                {"ANRMI_UNIDADE", text(f.unit())},
                                {"ANRMI_NUM_NRM", digits(note)},
                                {"ANRMI_LINHA_NRM", text(std::string_view(l.number))}};
        f.update("ADMANRMI", changed.set, where);
    }
    if (!totals) return;
    const Column set[] = {
        {"ANRMC_NRO_LINHAS",
         constant("(SELECT COUNT(*) FROM ADMANRMI WHERE ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = "
                  "ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM)")},
        {"ANRMC_VALOR_NF",
         constant("(SELECT COALESCE(SUM(COALESCE(ANRMI_VLR_MATERIAL, 0) + COALESCE(ANRMI_VALOR_IPI, 0) + "
                  "COALESCE(ANRMI_VALOR_SUBT, 0) - COALESCE(ANRMI_VALOR_DESC, 0)), 0) FROM ADMANRMI WHERE "
                  "ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = ANRMC_UNIDADE AND ANRMI_NUM_NRM = "
                  "ANRMC_NUM_NRM) + COALESCE(ANRMC_VALOR_FRETE, 0) + COALESCE(ANRMC_VALOR_SEGURO, 0) + "
                  "COALESCE(ANRMC_VALOR_DESP1, 0) + COALESCE(ANRMC_VALOR_DESP2, 0) + "
                  "COALESCE(ANRMC_VALOR_DESP3, 0)")}};
    const Column where[] = {{"ANRMC_EMPRESA", text(f.company())},
                            {"ANRMC_UNIDADE", text(f.unit())},
                            {"ANRMC_NUM_NRM", digits(note)}};
    f.update("ADMANRMC", set, where);
}

// The freight one line carries, its own and its share, as the note now
// stands; zero for a line not found. False when a read failed.
inline bool line_freight(WriterFrame& f, std::string_view note, std::string_view line, Decimal& freight) {
    std::vector<NoteLine> lines;
    if (!spread_lines_checked(f, note, lines)) return false;
    freight = Decimal();
    for (const NoteLine& l : lines)
        if (l.number == line) freight = l.own_freight + l.share;
    return true;
}

}  // namespace receiving_note_charges
}  // namespace erp::pgms
