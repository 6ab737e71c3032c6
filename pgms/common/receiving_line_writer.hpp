// What the receiving-note line writers DA049N01, DA049C01 and DA049R01
// share: the quantities stored in purchase units (divided by the line's
// factor), the row of a line as the insert and the update write it, and the
// note's charges and header kept current after each line write, and the
// write of a line itself (write_line). The update writes only the columns
// whose value differs from the stored one (changed_columns).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "pgms/common/receiving_note_charges.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/writer.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::pgms {

// A stock quantity (digits, 3 decimals) in purchase units: divided by the
// factor (digits, 7 decimals), rounded to 3 decimals; a zero factor leaves
// it as it is. Eleven digits, 3 of them decimals.
inline std::string purchase_quantity(const ArgView& quantity, const ArgView& factor) {
    const Decimal q = is_zero(quantity) ? Decimal() : Decimal::from_digits(quantity.str(), 3, false);
    const Decimal f = is_zero(factor) ? Decimal() : Decimal::from_digits(factor.str(), 7, false);
    const Decimal stored = f.is_zero() ? q : divide(q, f, 3, Rounding::half_away_from_zero);
    std::string digits(11, '0');
    stored.to_digits(digits, 3);
    return digits;
}

// The key of a line's row: the session's company and unit, the note
// number (1) and the line number (2).
inline std::vector<Column> line_key(const ParamList& p, const WriterFrame& f) {
    return {{"ANRMI_EMPRESA", text(f.company())},
            {"ANRMI_UNIDADE", text(f.unit())},
            {"ANRMI_NUM_NRM", digits(p(1))},
            {"ANRMI_LINHA_NRM", digits(p(2))}};
}

// Where the insert and the update keep what sets them apart in their
// parameters. Both take (1)-(25), the gross quantity (28), the factor
// (29), the material value (30) and the quotation date (53) at the same
// places; the update has the received quantity before the change and the
// material cost as well, so the rest moves.
struct LineParams {
    std::size_t received;      // received quantity
    std::size_t weight;        // material weight
    std::size_t first_base;    // the PIS base, then the other bases, values and rates (18)
    std::size_t invoice_line;  // the invoice's line
    std::size_t result;        // RESULT-CODE
    bool new_line;             // the insert's
};
inline constexpr LineParams kInsertedLine{27, 31, 33, 62, 73, true};
inline constexpr LineParams kChangedLine{26, 32, 34, 63, 74, false};

// The row of a line past its key, as the insert (`at.new_line`: with the
// item's revision and the columns a new line starts at zero) or the update
// writes it. `received` and `gross` are the quantities in purchase units
// (purchase_quantity); they must outlive the columns.
inline std::vector<Column> line_row(const ParamList& p, const LineParams& at, const std::string& received,
                                    const std::string& gross) {
    const bool new_line = at.new_line;
    std::vector<Column> row = {{"ANRMI_TIPO", text(p(3))},
                               {"ANRMI_TIPO_OC", text(p(4))},
                               {"ANRMI_OC", digits(p(5))},
                               {"ANRMI_LINHA_OC", digits(p(6))},
                               {"ANRMI_PARCELA", digits(p(7))},
                               {"ANRMI_COD_FISCAL", text(p(11))},
                               {"ANRMI_COD_ORIG", text(p(12))},
                               {"ANRMI_COD_TRIB", text(p(13))},
                               {"ANRMI_NBMSH", text(p(14))},
                               {"ANRMI_CST_IPI", text(p(15))},
                               {"ANRMI_CST_PIS", text(p(16))},
                               {"ANRMI_CST_COFINS", text(p(17))},
                               {"ANRMI_APLICACAO", text(p(23))},
                               {"ANRMI_COD_PROJETO", text(p(24))},
                               {"ANRMI_COD_ITEM", text(p(25))}};
    if (new_line) row.push_back({"ANRMI_REV_DESC", text(p(26))});
    row.push_back({"ANRMI_QTD_RECEBIDA", decimal(std::string_view(received), 3)});
    row.push_back({"ANRMI_QTD_BRUTA", decimal(std::string_view(gross), 3)});
    if (new_line) row.push_back({"ANRMI_QTD_ACEITA", constant("0")});
    row.push_back({"ANRMI_VLR_MATERIAL", decimal(p(30), 2)});
    row.push_back({"ANRMI_CUSTO_MAT", decimal(p(30), 2)});
    if (new_line) {
        row.push_back({"ANRMI_FRETE_MAT", constant("0")});
        row.push_back({"ANRMI_VALOR_FRETE", constant("0")});
    }
    row.push_back({"ANRMI_PESO_MAT", decimal(p(at.weight), 3)});
    constexpr db::Literal kFigures[] = {
        "ANRMI_BASE_PIS",  "ANRMI_BASE_COFINS",  "ANRMI_BASE_SUBT",  "ANRMI_BASE_IPI",  "ANRMI_BASE_ISS",
        "ANRMI_BASE_ICM",  "ANRMI_VALOR_PIS",    "ANRMI_VALOR_COFINS", "ANRMI_VALOR_SUBT", "ANRMI_VALOR_ICM",
        "ANRMI_VALOR_IPI", "ANRMI_VALOR_ISS",    "ANRMI_PERC_PIS",   "ANRMI_PERC_COFINS", "ANRMI_PERC_SUBT",
        "ANRMI_PERC_ICM",  "ANRMI_PERC_IPI",     "ANRMI_PERC_ISS"};
    for (std::size_t i = 0; i < std::size(kFigures); ++i)
        row.push_back({kFigures[i], decimal(p(at.first_base + i), 2)});
    row.push_back({"ANRMI_DATA_COTACAO", date_dmy(p(53))});
    row.push_back({"ANRMI_LINHA_NF_AB", digits(p(at.invoice_line))});
    if (new_line) row.push_back({"ANRMI_NUM_LANC", text("")});
    return row;
}

// The note's number of lines, its charges over its lines and its total,
// from the lines as they now stand.
inline void keep_note_totals(WriterFrame& f, const ArgView& note) { receiving_note_charges::keep_note_charges(f, note); }

// The columns of `row` whose value differs from the one stored in the row of
// `key` of ADMANRMI, in `changed`: a stored NULL counts as the zero or the
// blanks the screen shows for it, so a zero or blank value leaves it NULL;
// the material cost goes with the material value (written only when the
// value changes). A line not found has every column changed. False when the
// read failed (the database's error has been reported). In
// receiving_line_writer.cpp, so that the writers that include this header do
// not read the statement interface.
bool changed_columns(WriterFrame& f, std::span<const Column> row, std::span<const Column> key,
                     std::vector<Column>& changed);

// The write of one line, by the insert (kInsertedLine: the row added) or the
// update (kChangedLine: the columns of the row that changed, by its key),
// then the note's totals; an update that changes nothing writes nothing.
// RESULT-CODE "00000" after a good write (or nothing to write), left as it
// came otherwise.
inline void write_line(const ParamList& p, WriterFrame& f, const LineParams& at) {
    const std::string received = purchase_quantity(p(at.received), p(29));
    const std::string gross = purchase_quantity(p(28), p(29));
    const std::vector<Column> row = line_row(p, at, received, gross);
    const std::vector<Column> key = line_key(p, f);
    if (at.new_line) {
        std::vector<Column> cols = key;
        cols.insert(cols.end(), row.begin(), row.end());
        f.insert("ADMANRMI", cols);
    } else {
        std::vector<Column> changed;
        if (!changed_columns(f, row, key, changed)) return f.fail(kRefused);
        if (changed.empty()) return routine_kit::set_result(p(at.result), 0);
        f.update("ADMANRMI", changed, key);
    }
    keep_note_totals(f, p(1));
    if (!f.failed() && f.result() == 0) routine_kit::set_result(p(at.result), 0);
}

}  // namespace erp::pgms
