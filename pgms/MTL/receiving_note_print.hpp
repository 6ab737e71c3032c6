// The receiving-note print MTLI0007: its parameter record, the selection
// conditions, the statement, the row as the reader delivers it and the
// edit masks of the print. MTLI0007.cpp runs the print on them.
//
// The parameter record ADMLNRMI (one record; 176 characters read, 1-167
// used; dates DDMMYYYY):
//    1- 80 heading text
//   81     note-number flag ("1" = selected)  82- 91 first, 92-101 last
//  102     issue-date flag                   103-110 first, 111-118 last
//  119     registration-date flag            120-127 first, 128-135 last
//  136     arrival-date flag                 137-144 first, 145-152 last
//  153     supplier flag                     154-158 first, 159-163 last
//  164-167 partner types C, F, T, R ("1" = include, "0" = leave out)
// A pair whose flag is "1" restricts the notes: an "=" condition when its
// two values are the same, else ">=" and "<=". Values enter the statement
// only as typed values: a number or supplier that is not all digits, or a
// date that is no date, selects nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl::nrm {

inline constexpr std::string_view kParameterFile = "ADMLNRMI";
inline constexpr std::string_view kPrintFile = "ADMRNRMI";
inline constexpr std::size_t kStatementBuffer = 20000;
// The lines of a note the print holds (a note has at most 200).
inline constexpr std::size_t kNoteLines = 999;

struct NoteParameters {
    Text<80> heading;
    Text<1> number_flag;
    Text<10> number_from, number_to;
    Text<1> issue_flag;
    Text<8> issue_from, issue_to;
    Text<1> registration_flag;
    Text<8> registration_from, registration_to;
    Text<1> arrival_flag;
    Text<8> arrival_from, arrival_to;
    Text<1> supplier_flag;
    Text<5> supplier_from, supplier_to;
    Text<4> types;  // C, F, T, R
    Text<9> unused;
};
static_assert(sizeof(NoteParameters) == 176);

// The partner-type condition for the four flags (C, F, T, R), as the
// statement carries it (32 characters, or empty for no condition).
std::string_view type_condition(std::string_view flags);

// Appends the six conditions (number, issue, registration and arrival
// dates, partner type, supplier) to `sql`. False when a selected value is
// not of its kind: the run then selects nothing.
bool append_conditions(db::SqlBuilder& sql, const NoteParameters& p);

// The statement of the print; nothing when a selected value is not of its
// kind.
std::optional<db::SqlBuilder> note_statement(const NoteParameters& p, std::string_view company,
                                             std::string_view unit);

// ---------------------------------------------------------------- the row

// How a column is bound: text, digits, or a number delivered as text
// (amount 14, rate 6, quantity 13) and cut into digits 10.2, 2.2, 8.3.
enum class Shape : std::uint8_t { text, digits, amount, rate, quantity };

struct ColumnSpec {
    std::string_view name;
    std::uint8_t width;  // the text field the column is bound into
    Shape shape;
};

inline constexpr std::size_t kColumns = 86;
extern const std::array<ColumnSpec, kColumns> kNoteColumns;

// The columns, by their place in the SELECT.
enum Col : std::uint8_t {
    kNoteNumber, kRegistrationDate, kArrivalDate, kPartnerType, kSupplierCode, kInvoiceType, kInvoiceSeries,
    kInvoiceNumber, kIssueDate, kOperationNature, kFreightCondition, kAccessKey,
    kBaseIrrf, kBaseInss, kBaseCsll, kBaseIssrf, kBasePisrf, kBaseCofrf,
    kValueIrrf, kValueInss, kValueCsll, kValueIssrf, kValuePisrf, kValueCofrf, kInvoiceValue,
    kRateIrrf, kRateInss, kRateCsll, kRateIssrf, kRatePisrf, kRateCofrf,
    kLineNumber, kLineType, kOrderType, kOrderNumber, kOrderLine, kOrderInstalment, kItemCode, kQuotationDate,
    kQuantity, kMaterialValue, kMaterialFreight, kMaterialCost, kValueDspf, kValueDesp1, kValueDesp2,
    kValueFreight, kValueInsurance, kBasePis, kBaseCofins, kBaseSubt, kBaseIpi, kBaseIcms,
    kCreditPis, kCreditCofins, kCreditIpi, kCreditIcms, kValuePis, kValueCofins, kValueSubt, kValueIcms,
    kValueIpi, kValueDifferential, kRatePis, kRateCofins, kRateIpi, kRateIcms, kRateSubt,
    kFiscalCode, kOriginCode, kTaxSituation, kNcmCode, kApplication, kProjectCode,
    kItemDescription, kItemUnit, kItemDestination, kDestinationShortName, kPartnerCnpj, kPartnerCpf,
    kPartnerShortName, kDeliveryConditionShortName, kPartnerTaxIdKind, kFiscalNatureShortName, kFiscalStockFlag,
    kFiscalReturnFlag,
};

// The number columns (amount, rate, quantity) of the 86.
inline constexpr std::size_t kNumbers = 48;

// Where each column stands in a row: its text's offset and, for a number,
// its place among the values.
struct RowLayout {
    std::array<std::uint16_t, kColumns> offset{};
    std::array<std::uint8_t, kColumns> number{};  // kNumbers for a column that is no number
    std::size_t width = 0;
    static const RowLayout& get();
};

// A fetched row: each column's text, and the value of each number.
class NoteRow {
public:
    NoteRow();
    std::string_view text(Col c) const { return {buffer_.data() + layout_->offset[c], kNoteColumns[c].width}; }
    // A number column's value (zero for any other column).
    const Decimal& value(Col c) const {
        const std::size_t n = layout_->number[c];
        return n < kNumbers ? values_[n] : kZero;
    }
    // Sets a number column's value; its next conversion reads its text anew.
    void set_value(Col c, const Decimal& v);
    std::span<char> field(Col c) { return {buffer_.data() + layout_->offset[c], kNoteColumns[c].width}; }
    // Turns the number columns' texts into their values (STDR0018, then cut
    // as a MOVE cuts, without sign). A column whose text is the one it held
    // at the last conversion keeps its value: the same text gives the same
    // number (the note's own columns on each of its lines, a rate or a zero
    // repeated from line to line).
    void convert();

private:
    // Each number column's text at its last conversion and whether its value
    // stems from it. A copy of a row remembers none: only the row the rows
    // are fetched into converts, and the copies the print keeps stay small.
    struct Converted {
        std::vector<char> texts;
        std::array<bool, kNumbers> known{};
        Converted() = default;
        Converted(const Converted&) {}
        Converted& operator=(const Converted&) {
            known = {};
            return *this;
        }
    };
    static inline const Decimal kZero{};
    const RowLayout* layout_;
    std::vector<char> buffer_;
    std::array<Decimal, kNumbers> values_{};
    Converted converted_;
};

// A number as the driver delivers it, through STDR0018 (signed 10.8) and
// cut into `int_digits`.`decimals` digits: its magnitude, higher digits and
// further decimals dropped.
Decimal cut_number(std::string_view text, int int_digits, int decimals);

// ---------------------------------------------------------------- the print

// The edit masks: no sign, leading zeros blank.
enum class Mask : std::uint8_t { amount14, amount13, amount12, amount11, rate, quantity };
std::string masked(const Decimal& v, Mask m);

// A date YYYYMMDD as dd/mm/yyyy; DDMMYYYY with `dmy`.
std::string printed_date(std::string_view date, bool dmy = false);

// The entries of the two columns of a text section of n texts: per line
// the left entry and the right (0 for a blank cell), counted from 1.
std::vector<std::pair<int, int>> two_columns(int n);

}  // namespace erp::mtl::nrm
