// The site's purchase-order form (KRAI0001) as data: every line of the boxed
// 136-column form is a template of fixed texts, box rules and fields, and
// one writer (lay_out) builds a line from its template and the order's
// values. The same lines go to the print file or, escaped, into the HTML
// body of the order's e-mail.
//
// A field names where its value comes from (FormSource), its first column
// (from 1), its width and, for a number, its edit picture. A text is cut to
// its width; a number that does not fit its picture prints as asterisks over
// the whole field, so a form never shows a price with its high digits cut.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/fields/decimal.hpp"

namespace erp::kra {

inline constexpr std::size_t kFormWidth = 136;

// The lines of the form.
enum class FormLine {
    T1, H1, H2, H3, H4, H5, H6, H7, H8, H9, H10, T2, B1, B2, C1, I1, I2,
    O1, O2, O3, O4, R1, R2, R3, R4, R5, R6, R7, D1, D2, D3, P1, P2, S1, S2,
};

// Where a field's value comes from.
enum class FormSource {
    SiteLine1, SiteLine2, SiteLine3, SiteLine4,  // CHK00201 lines 1-4
    OrderNumber, Revision, Page, IssueDate,
    SupplierCode, SupplierName, SupplierAddress, PostalCode, Phone, Fax, City, State,
    Offer, BaseDate,
    LineNumber, ItemCode, Quantity, Description, PurchaseUnit, UnitPrice, LineTotal, Ipi, DeliveryDate,
    Application,
    OrderText1, OrderText2, OrderText3, OrderText4,  // the order text's lines 1-8
    OrderText5, OrderText6, OrderText7, OrderText8,
    WebAddressText,                 // the right text of R3
    DeliveryText1, DeliveryText2, CarrierPhone, CarrierFax, CarrierName, CarrierAddress,
    PaymentTerm, OrderTotal,
    Count_
};

// The values of the fields: texts (Latin-1) and numbers.
struct FormValues {
    std::array<std::string, static_cast<std::size_t>(FormSource::Count_)> text;
    std::array<Decimal, static_cast<std::size_t>(FormSource::Count_)> number;

    std::string& operator[](FormSource s) { return text[static_cast<std::size_t>(s)]; }
    const std::string& operator[](FormSource s) const { return text[static_cast<std::size_t>(s)]; }
    Decimal& num(FormSource s) { return number[static_cast<std::size_t>(s)]; }
    const Decimal& num(FormSource s) const { return number[static_cast<std::size_t>(s)]; }
};

// The 136 characters of `line` with the values in its fields.
std::string lay_out(FormLine line, const FormValues& values);

// A number edited through `picture` into a field of the picture's width, or
// asterisks over the field when its whole part has more digits than the
// picture holds.
std::string edit_or_stars(const Decimal& value, std::string_view picture);

// The header block after T1 (each line after 1 line) and the footer.
inline constexpr std::array<FormLine, 19> kHeaderBlock = {
    FormLine::H1, FormLine::H2, FormLine::H3, FormLine::H4, FormLine::T1, FormLine::H5, FormLine::H6,
    FormLine::H7, FormLine::H8, FormLine::H9, FormLine::H10, FormLine::T1, FormLine::T2, FormLine::B1,
    FormLine::T2, FormLine::B2, FormLine::T2, FormLine::C1, FormLine::T2};
inline constexpr std::array<FormLine, 24> kFooter = {
    FormLine::T2, FormLine::O1, FormLine::O2, FormLine::O3, FormLine::O4, FormLine::T2, FormLine::R1, FormLine::R2,
    FormLine::R3, FormLine::R4, FormLine::R5, FormLine::R6, FormLine::R7, FormLine::T2, FormLine::D1, FormLine::D2,
    FormLine::D3, FormLine::T2, FormLine::P1, FormLine::P2, FormLine::T2, FormLine::S1, FormLine::S2, FormLine::T2};

}  // namespace erp::kra
