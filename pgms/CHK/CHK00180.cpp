// CHK00180 invoice line builder of the invoice generator. One invoice is
// built in three kinds of call, by the function code of parameter 1:
//
//   "N" starts an invoice: the table of prepared lines (99 rows of
//       INVOICE-LINE-ROW) and every working field are cleared;
//   "C" builds one line: advances the caller's line counter (parameter 9),
//       copies the line into that row, prices it, computes its taxes, hands
//       its amounts back in parameters 106 to 133, advances the line-kind
//       counters, posts its packages or shipping and its order-line
//       observations, and registers its fiscal codes with CHK00231;
//   "G" inserts every prepared row through the line writer DA034N02 under
//       the invoice number of parameter 6 and posts its stock transfer
//       through CHK00139, inside the caller's transaction.
//
// The prepared lines live only in this program's storage between "N" and
// "G": it must stay loaded for the whole generation of one invoice. It reads
// and writes no table itself.
//
// RESULT-CODE: "C" starts from "00000"; "N" and "G" leave it as passed
// unless a called routine sets it. "G" returns the first failure of its
// line writers (the caller's save then rolls back); every row is still
// visited. A "C" with the line counter already at 99 answers "00987" and
// changes nothing; one whose discount passes the line's value answers
// "01562" and keeps no line (the counter as it was).
//
// Arithmetic: every formula keeps all its digits and makes one division at
// its end, which carries the stated rounding (cut unless said rounded, half
// away from zero). A zero divisor gives a zero quotient. A result that comes
// out negative in an unsigned amount is stored as zero; one that does not
// fit its field ends the call with 01599, as the routines' frame does for
// any value that does not fit.
#include "messages/0900.hpp"
#include "messages/1500.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/invoice_line_row.hpp"
#include "pgms/common/interstate_st.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/st_arithmetic.hpp"
#include "pgms/common/stock_transfer_call.hpp"

#include <array>
#include <cstring>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00023.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00176.hpp"
#include "routines/CHK/CHK00178.hpp"
#include "routines/CHK/CHK00180.hpp"
#include "routines/CHK/CHK00181.hpp"
#include "routines/CHK/CHK00231.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "routines/INS/DA034N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/date.hpp"

namespace erp::chk {

using namespace erp::lkp;
using pgms::InvoiceLineRow;
using pgms::is;
using pgms::is_blank;

namespace chk00180_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kFunction = 1, kWriterFlag90 = 2, kWriterFlag89 = 3, kInvoiceKind = 4, kInvoiceType = 5,
    kInvoiceNumber = 6, kCustomerType = 7, kCustomer = 8, kLineCounter = 9, kServiceDocument = 10,
    kServiceLine = 11, kOrderNumber = 12, kOrderLine = 13, kOrderDelivery = 14, kDeliveryOrder = 15,
    kReferenceText = 16, kStockArg24 = 17, kDeliveryOrderLine = 18, kItemCode = 19, kRevision = 20,
    kUnit = 21, kFiscalCode = 22, kGoodsOrigin = 23, kIcmsSituation = 24, kSimplesSituation = 25,
    kIpiSituation = 26, kPisSituation = 27, kCofinsSituation = 28, kPassThroughText = 29,
    kFiscalClass = 30, kSpecialDetail = 31, kAssessmentFlag = 32, kDestination = 33,
    kChargeApplies = 34, kLineKind = 35, kCommission = 36, kApplication = 37, kAfm = 38,
    kQuotationDate = 39, kQuantity = 40, kServicePrice = 41, kOrderPrice = 42, kOrderDiscount = 43,
    kDiscountRate = 44, kUseList = 45, kPriceList = 46, kOrderCurrency = 47, kInvoiceCurrency = 48,
    kChargeRate = 49, kIssApplies = 50, kIssRate = 51, kIpiApplies1 = 52, kIpiApplies2 = 53,
    kIpiRate = 54, kPisRate = 55, kCofinsRate = 56, kIpiShare = 57, kDiscountsInPrice = 58,
    kSecondDiscountRate = 59, kIcmsApplies1 = 60, kIcmsApplies2 = 61, kDifferentialApplies = 62,
    kAskBaseShare = 63, kOtherState = 64, kIssuerState = 65, kRateArg3 = 66, kRateArg8 = 67,
    kRateArg7 = 68, kIpiInIcmsBase = 69, kReductionCode = 70, kIcmsShare = 71,
    kSubstitutionApplies = 72, kIpiInSubstitutionBase = 73, kSubstitutionShare = 74,
    kSubstitutionRate = 75, kMargin = 76, kAlternativeRates = 77, kPisRate2 = 78,
    kCofinsRate2 = 79, kIpiInPisBase = 80, kIpiInCofinsBase = 81, kIcmsInPisBase = 82,
    kIcmsInCofinsBase = 83, kSubstitutionInPisBase = 84, kSubstitutionInCofinsBase = 85,
    kPisApplies = 86, kCofinsApplies = 87, kPisShare = 88, kCofinsShare = 89,
    kProductLines = 90, kChargeLines = 91, kServiceLines = 92, kObservationLines = 93,
    kStockFlag = 94, kImportContentFlag = 95, kWriterFlag91 = 96, kWriterQuantity92 = 98,
    kPostVolumes = 99, kNetFromSecondWeight = 100, kUnitWeight = 101, kSecondUnitWeight = 102,
    kPackageKind = 103, kPackageWeight = 104, kUnitsPerPackage = 105,
    kOutIpiBase = 106, kOutIcmsBase, kOutDifferentialBase, kOutIssBase, kOutChargeBase,
    kOutSubstitutionBase, kOutPisBase, kOutCofinsBase, kOutGross, kOutDiscounted, kOutNet,
    kOutDiscountTotal, kOutDiscountValue, kOutLineValue, kOutIpiValue, kOutIcmsValue,
    kOutDifferentialValue, kOutSubstitutionValue, kOutIssValue, kOutFreight, kOutInsurance,
    kOutExtraCharge, kOutChargeValue, kOutPisValue, kOutCofinsValue, kOutCreditValue,
    kOutLineTotal, kOutReceivable = 133,
    kReceivables = 134, kOtherPartyKind = 135, kOtherPartyType, kOtherPartyCode,
    kOtherPartyDocument, kOtherPartyLine = 139, kStockDocument = 140, kStockLine = 141,
    kOrderQuantity = 142, kInvoicedQuantity = 143, kOrderValue = 144, kInvoicedValue = 145,
    kRegime = 146, kCreditRate = 147, kMode = 148, kRegisterOrder = 149, kOrderObservations = 150,
    kObservationLimit = 152, kOperationPrefix = 153, kOperationCode = 154,
    kSecondOperationPrefix = 155, kSecondOperationCode = 156, kStockPosting = 157,
    kStockArg10 = 158, kStockArg11, kStockArg12, kStockArg13 = 161, kStockArg17 = 162,
    kStockArg18 = 163, kStockArg20 = 164, kStockArg25 = 165, kStockArg26 = 166, kStockArg27 = 167,
    kWriterArg105 = 168, kWriterArg106 = 169, kWriterArg108 = 170
};

constexpr std::string_view kServerTime = routines::STDR0033;
constexpr std::string_view kNoteCollector = routines::CHK00231;
constexpr std::string_view kUnitConversion = routines::CHK00260;
constexpr std::string_view kListPrice = routines::CHK00072;
constexpr std::string_view kExchangeRate = routines::CHK00042;
constexpr std::string_view kIcmsRate = routines::CHK00181;
constexpr std::string_view kBaseShare = routines::CHK00023;
constexpr std::string_view kStateRate = routines::CHK00084;
constexpr std::string_view kShipping = routines::CHK00176;
constexpr std::string_view kPackages = routines::CHK00178;
constexpr std::string_view kOrderObservationLines = routines::CHK00235;
constexpr std::string_view kLineWriter = routines::DA034N02;

// ------------------------------------------------------------- arithmetic

// The value of an unsigned display parameter.
Decimal value(const ArgView& a, int decimals) { return display_value(a.bytes(), decimals, false); }

// a / b with `decimals` decimals; a zero divisor gives zero.
Decimal quotient(const Decimal& a, const Decimal& b, int decimals,
                 Rounding mode = Rounding::truncate) {
    if (b.is_zero()) return Decimal(0);
    return divide(a, b, decimals, mode);
}
Decimal rounded_quotient(const Decimal& a, const Decimal& b, int decimals) {
    return quotient(a, b, decimals, Rounding::half_away_from_zero);
}

// An amount into an unsigned field: a negative result is stored as zero,
// further decimals are cut, a value too large is refused (FieldOverflow).
void store(std::span<char> field, int decimals, const Decimal& v) {
    put_checked(field, decimals, v.is_negative() ? Decimal(0) : v);
}
template <class F>
void store(F& field, const Decimal& v) {
    store(field.bytes(), F::decimals, v);
}
void store(const ArgView& a, int decimals, const Decimal& v) { store(a.bytes(), decimals, v); }

// ------------------------------------------------------------- the program

class CHK00180
    : public Routine<CHK00180,
                     1, 1, 1, 1, 10, 1, 5, 2, 10, 3,                 // 2-11
                     10, 2, 3, 10, 10, 1, 2, 16, 2, 4,               // 12-21
                     4, 1, 2, 3, 2, 2, 2, 15, 15, 1,                 // 22-31
                     1, 2, 1, 1, 4, 15, 15, 8, 11, 17,               // 32-41
                     12, 12, 4, 1, 5, 5, 5, 4, 1, 4,                 // 42-51
                     1, 1, 4, 4, 4, 10, 1, 4, 1, 1,                  // 52-61
                     1, 1, 2, 2, 1, 4, 1, 1, 1, 10,                  // 62-71
                     1, 1, 10, 9, 10, 1, 4, 4, 1, 1,                 // 72-81
                     1, 1, 1, 1, 1, 1, 10, 10, 2, 2,                 // 82-91
                     2, 2, 1, 1, 1, 11, 11, 1, 1, 11,                // 92-101
                     11, 4, 11, 4,                                   // 102-105
                     12, 12, 12, 12, 12, 12, 12, 12, 12, 12,         // 106-115
                     12, 12, 12, 12, 12, 12, 12, 12, 12, 12,         // 116-125
                     12, 12, 12, 12, 12, 12, 12, 12,                 // 126-133
                     1, 1, 1, 5, 10, 2, 10, 3, 11, 11,               // 134-143
                     12, 12, 1, 5, 1, 1, 1, 1, 2, 1,                 // 144-153
                     3, 1, 3, 1, 5, 1, 5, 1, 8, 10,                  // 154-163
                     1, 1, 10, 8, 1, 3, 15> {                        // 164-170
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

    // Every call first reads the server date and time.
    void entry(Reading& r) {
        r.call(kServerTime, now_, r.company(), r.unit(), r.database_type(), r.env_handle(),
               r.conn_handle());
    }

private:
    // ------------------------------------------------------------- "N"

    void start_invoice(Reading&) {
        for (InvoiceLineRow& row : table_) row = InvoiceLineRow{};
        conversion_factor_ = {};
        conversion_unit_ = {};
        list_price_ = {};
        list_currency_ = {};
        rate_date_ = {};
        exchange_rate_ = {};
        gross_value_ = {};
        discounted_value_ = {};
        net_value_ = {};
        discount_total_ = {};
        unit_discount_ = {};
        delivery_value_ = {};
        icms_rate_field_ = {};
        icms_base_ = {};
        base_percent_ = {};
        base_reduction_ = {};
        own_icms_ = {};
        note_prefix_ = {};
        note_code_ = {};
        extra_line_count_ = {};
        std::memset(extra_line_table_, ' ', sizeof extra_line_table_);
    }

    // ------------------------------------------------------------- "C"

    void build_line(Reading& r) {
        r.set_result(0);
        const Decimal counter = value(r.p(kLineCounter), 0);
        if (counter >= Decimal(static_cast<int>(pgms::kInvoiceLineRows))) {
            r.set_result(messages::kTooManyInvoiceLines);
            return;
        }
        const std::size_t line = static_cast<std::size_t>(counter.to_int64()) + 1;
        store(r.p(kLineCounter), 0, Decimal(static_cast<std::int64_t>(line)));
        InvoiceLineRow& slot = table_[line - 1];
        slot = InvoiceLineRow{};

        register_codes_before(r);
        if (!r.ok()) return;

        InvoiceLineRow row;
        copy_line(r, row);
        price_line(r, row);
        // A discount above the line's value would leave the line below
        // zero: refused, the line not kept and the counter as it was.
        if (row.discount_value.value() > row.line_value.value()) {
            store(r.p(kLineCounter), 0, counter);
            r.set_result(messages::kDiscountsAboveInvoice);
            return;
        }
        count_line_kind(r);
        tax_line(r, row);
        return_amounts(r, row);
        post_line(r, row);
        slot = row;

        if (r.ok() && is(r.p(kMode), "N") && !is_blank(arg(note_code_))) {
            Text<1> function("T");
            register_code(r, function, note_prefix_, note_code_);
        }
    }

    // One call of the observation collector with a fiscal code.
    void register_code(Reading& r, Text<1>& function, auto& prefix, auto& code) {
        r.call(kNoteCollector, function, r.p(kInvoiceType), r.p(kInvoiceNumber), r.p(kCustomerType),
               r.p(kCustomer), prefix, code, r.p(kOrderNumber), r.p(kObservationLimit),
               r.p(kCreditRate), r.p(kOutCreditValue), r.result(), r.company(), r.unit(),
               r.database_type(), r.env_handle(), r.conn_handle());
    }

    // The collector's calls before the line is priced; each only while
    // RESULT-CODE is "00000" and the mode is generate.
    void register_codes_before(Reading& r) {
        const auto may_call = [&] { return r.ok() && is(r.p(kMode), "N"); };
        const std::string_view kind = r.p(kInvoiceKind).str();
        if (may_call() && is(r.p(kRegisterOrder), "S") && (kind == "O" || kind == "P")) {
            Text<1> function("P");
            Text<1> prefix;
            Text<3> code;
            register_code(r, function, prefix, code);
        }
        if (may_call() && !is_blank(r.p(kOperationCode))) {
            Text<1> function("T");
            register_code(r, function, r.p(kOperationPrefix), r.p(kOperationCode));
        }
        if (may_call() && !is_blank(r.p(kSecondOperationCode)) && is(r.p(kInvoiceType), "S")) {
            Text<1> function("T");
            register_code(r, function, r.p(kSecondOperationPrefix), r.p(kSecondOperationCode));
        }
    }

    static void count_line_kind(Reading& r) {
        std::size_t counter = 0;
        if (is(r.p(kLineKind), "O")) counter = kChargeLines;
        else if (is(r.p(kLineKind), "S")) counter = kServiceLines;
        else if (is(r.p(kLineKind), "P")) counter = kProductLines;
        if (counter == 0) return;
        // Two digits, as the counter's field: 99 + 1 is 00.
        put_number(r.p(counter).bytes(), 0, value(r.p(counter), 0) + Decimal(1));
    }

    // The line's fields into its row, the fixed fields, the commission
    // rate, the line date and the reference text.
    void copy_line(Reading& r, InvoiceLineRow& row) const {
        const auto text = [&](auto& field, std::size_t n) { field.set(r.p(n).str()); };
        const auto number = [&](auto& field, std::size_t n) {
            field.set(value(r.p(n), std::remove_reference_t<decltype(field)>::decimals));
        };
        text(row.invoice_type, kInvoiceType);
        number(row.invoice_number, kInvoiceNumber);
        number(row.line_number, kLineCounter);
        number(row.service_document, kServiceDocument);
        number(row.service_line, kServiceLine);
        number(row.order_number, kOrderNumber);
        text(row.order_line, kOrderLine);
        text(row.order_delivery, kOrderDelivery);
        number(row.delivery_order, kDeliveryOrder);
        number(row.delivery_order_line, kDeliveryOrderLine);
        text(row.other_party_kind, kOtherPartyKind);
        text(row.other_party_type, kOtherPartyType);
        number(row.other_party_code, kOtherPartyCode);
        text(row.other_party_document, kOtherPartyDocument);
        number(row.other_party_line, kOtherPartyLine);
        number(row.stock_document, kStockDocument);
        number(row.stock_line, kStockLine);
        number(row.order_quantity, kOrderQuantity);
        number(row.invoiced_quantity, kInvoicedQuantity);
        number(row.order_value, kOrderValue);
        number(row.invoiced_value, kInvoicedValue);
        text(row.item_code, kItemCode);
        text(row.revision, kRevision);
        text(row.unit_of_measure, kUnit);
        text(row.fiscal_code, kFiscalCode);
        text(row.goods_origin, kGoodsOrigin);
        text(row.icms_situation, kIcmsSituation);
        text(row.ipi_situation, kIpiSituation);
        text(row.pis_situation, kPisSituation);
        text(row.cofins_situation, kCofinsSituation);
        number(row.simples_situation, kSimplesSituation);
        text(row.operation_prefix, kOperationPrefix);
        text(row.operation_code, kOperationCode);
        text(row.pass_through_text, kPassThroughText);
        text(row.fiscal_class, kFiscalClass);
        text(row.special_detail, kSpecialDetail);
        text(row.assessment_flag, kAssessmentFlag);
        text(row.destination, kDestination);
        text(row.stock_flag, kStockFlag);
        text(row.import_content_flag, kImportContentFlag);
        text(row.application, kApplication);
        text(row.afm, kAfm);
        number(row.quantity, kQuantity);
        text(row.line_kind, kLineKind);
        row.iss_situation.set("N");
        row.total_indicator.set(Decimal(1));
        row.icms_base_mode.set(Decimal(3));
        row.substitution_base_mode.set(Decimal(4));
        row.uses_packing_list.set("P");

        const bool outgoing = is(r.p(kInvoiceType), "S");
        if (is(r.p(kReceivables), "S") && outgoing) number(row.commission_rate, kCommission);

        const std::string_view kind = r.p(kInvoiceKind).str();
        const std::string_view now = now_.view();
        const std::string today = ymd_to_dmy(now.substr(0, 8));
        if (kind == "T" || kind == "I" || kind == "S") {
            row.line_date.set(text_integer(today));
        } else if (kind == "P" || kind == "O") {
            if (is(r.p(kUseList), "S") && is(r.p(kLineKind), "P"))
                row.line_date.set(text_integer(today));
            else
                number(row.line_date, kQuotationDate);
        }

        if (reference_text_passes(r)) text(row.reference_text, kReferenceText);
    }

    // Which lines carry the reference text of parameter 16: the first rule
    // that holds decides.
    static bool reference_text_passes(Reading& r) {
        const std::string_view kind = r.p(kInvoiceKind).str();
        if (is(r.p(kInvoiceType), "E")) return false;
        if (is(r.p(kLineKind), "O") || is(r.p(kLineKind), "S")) return false;
        if (!is(r.p(kInvoiceType), "S")) return false;
        if (kind == "O") return true;
        if (is(r.p(kStockFlag), "S") && is(r.p(kStockPosting), "S") &&
            (kind == "P" || kind == "I" || kind == "S"))
            return true;
        return is(r.p(kStockFlag), "S") && kind == "T";
    }

    // ------------------------------------------------------------- pricing

    void price_line(Reading& r, InvoiceLineRow& row) {
        const std::string_view kind = r.p(kInvoiceKind).str();
        const bool converted_kind = kind == "I" || kind == "P" || kind == "O";
        convert_unit(r, converted_kind);
        if ((kind == "P" || kind == "O") && is(r.p(kUseList), "S") && is(r.p(kLineKind), "P"))
            look_up_list_price(r, row);

        row.list_unit_price.set(value(r.p(kOrderPrice), 2));
        row.list_unit_discount.set(value(r.p(kOrderDiscount), 2));
        gross_value_ = {};
        discounted_value_ = {};
        net_value_ = {};

        const Decimal q = row.quantity.value();
        if (kind == "S" || kind == "T" || converted_kind) row.stored_quantity.set(q);
        if (kind == "S") {
            store(row.unit_price, value(r.p(kServicePrice), 9));
            store(row.line_value, (row.unit_price.value() * q).rounded(2));
        } else if (kind == "T") {
            price_partial_delivery(r, row, q);
        } else if (kind == "I") {
            row.unit_of_measure.set(conversion_unit_.view());
            store(row.unit_price, value(r.p(kServicePrice), 9));
            item_discounts(r, row);
            store(row.line_value, (row.unit_price.value() * q).rounded(2));
            convert_quantity(row);
        } else if (kind == "P" || kind == "O") {
            row.unit_of_measure.set(conversion_unit_.view());
            price_order_line(r, row, q);
            convert_quantity(row);
        }
    }

    void convert_unit(Reading& r, bool converted_kind) {
        if (is(r.p(kInvoiceType), "E") || is(r.p(kLineKind), "O") || is(r.p(kLineKind), "S")) {
            conversion_factor_.set(Decimal(1));
            conversion_unit_.set(r.p(kUnit).str());
            return;
        }
        if (!converted_kind) return;
        conversion_factor_ = {};
        Text<1> function("4");
        Text<50> blank;
        Num<8, 3> out1, out2;
        Text<16> out3;
        Num<4> out4;
        r.call(kUnitConversion, function, r.p(kCustomerType), r.p(kCustomer), r.p(kItemCode), blank,
               conversion_unit_, conversion_factor_, out1, out2, out3, out4, r.result(),
               r.database_type(), r.env_handle(), r.conn_handle());
        if (!r.ok()) {
            r.set_result(0);
            conversion_factor_.set(Decimal(1));
            conversion_unit_.set(r.p(kUnit).str());
        }
    }

    // The rate of a currency at RATE-DATE; zero (none known) counts as 1.
    Decimal rate_of(Reading& r, auto& currency) {
        exchange_rate_ = {};
        r.call(kExchangeRate, currency, rate_date_, exchange_rate_, r.database_type(),
               r.env_handle(), r.conn_handle());
        const Decimal rate = exchange_rate_.value();
        return rate.is_zero() ? Decimal(1) : rate;
    }

    // RATE-DATE: the line date as year, month, day.
    void set_rate_date(const InvoiceLineRow& row) {
        const std::string_view dmy = row.line_date.view();
        rate_date_.set(text_integer(pgms::dmy_as_ymd(dmy)));
    }

    void look_up_list_price(Reading& r, InvoiceLineRow& row) {
        Text<1> function("1");
        r.call(kListPrice, function, r.p(kItemCode), r.p(kPriceList), row.line_date, row.line_date,
               list_currency_, list_price_, r.result(), r.company(), r.unit(), r.database_type(),
               r.env_handle(), r.conn_handle());
        if (!r.ok()) {
            r.set_result(0);
            list_price_ = {};
            return;
        }
        if (!(list_currency_ == "00000")) {
            set_rate_date(row);
            store(list_price_, (list_price_.value() * rate_of(r, list_currency_)).rounded(2));
            store(list_price_, rounded_quotient(list_price_.value(), rate_of(r, r.p(kOrderCurrency)), 2));
        }
        if (!list_price_.value().is_zero()) {
            store(r.p(kOrderPrice), 2, list_price_.value());
            store(r.p(kOrderDiscount), 2,
                  rounded_quotient(value(r.p(kOrderPrice), 2) * value(r.p(kDiscountRate), 2), 100, 2));
        }
    }

    // Kind "T": a partial delivery of an order, priced from its totals.
    void price_partial_delivery(Reading& r, InvoiceLineRow& row, const Decimal& q) {
        const Decimal ordered = value(r.p(kOrderQuantity), 3);
        if (q + value(r.p(kInvoicedQuantity), 3) == ordered) {
            store(delivery_value_, (value(r.p(kOrderValue), 2) - value(r.p(kInvoicedValue), 2)).abs());
            store(row.unit_price, rounded_quotient(delivery_value_.value(), q, 9));
        } else {
            store(row.unit_price, rounded_quotient(value(r.p(kOrderValue), 2), ordered, 9));
            store(delivery_value_, (row.unit_price.value() * q).rounded(2));
        }
        store(row.line_value, (row.unit_price.value() * q).rounded(2));
        row.delivery_value = delivery_value_;
    }

    // Kind "I": the discounts of parameters 43 and 59.
    void item_discounts(Reading& r, InvoiceLineRow& row) {
        const Decimal d = row.list_unit_discount.value();
        const Decimal rate = value(r.p(kSecondDiscountRate), 2);
        if (d.is_zero() && rate.is_zero()) return;
        const Decimal q = row.stored_quantity.value();
        if (is(r.p(kDiscountsInPrice), "S")) {
            store(unit_discount_, (row.unit_price.value() - d).abs());
            const Decimal v = (unit_discount_.value() * q).rounded(2);
            const Decimal net = rounded_quotient(v * 100 - v * rate, 100, 2);
            store(row.unit_price, rounded_quotient(net, q, 9));
        } else if (is(r.p(kDiscountsInPrice), "N")) {
            store(unit_discount_, d);
            const Decimal u = unit_discount_.value();
            store(row.discount_value, rounded_quotient((row.unit_price.value() - u) * q * rate, 100, 2));
            store(row.discount_value, (row.discount_value.value() + u * q).rounded(2));
        }
    }

    // Kinds "P" and "O": order price, discounts, currency and line value.
    void price_order_line(Reading& r, InvoiceLineRow& row, const Decimal& q) {
        row.unit_price.set(value(r.p(kOrderPrice), 2));  // a MOVE: high digits dropped
        const Decimal p = value(r.p(kOrderPrice), 2);
        const Decimal d = value(r.p(kOrderDiscount), 2);
        const Decimal second = value(r.p(kSecondDiscountRate), 2);
        store(gross_value_, (p * q).rounded(2));
        store(discounted_value_, ((p - d) * q).rounded(2));
        const Decimal dv = discounted_value_.value();
        store(net_value_, rounded_quotient(dv * 100 - dv * second, 100, 2));
        store(discount_total_, gross_value_.value() - net_value_.value());
        if (is(r.p(kDiscountsInPrice), "S")) store(row.unit_price, rounded_quotient(net_value_.value(), q, 9));
        if (!is(r.p(kInvoiceCurrency), "00000")) price_currency(r, row);
        const Decimal rate = value(r.p(kDiscountRate), 2);
        if (is(r.p(kDiscountsInPrice), "N") && (!rate.is_zero() || !second.is_zero())) {
            store(unit_discount_, rounded_quotient(row.unit_price.value() * rate, 100, 9));
            const Decimal u = unit_discount_.value();
            store(row.discount_value,
                  rounded_quotient((row.unit_price.value() - u) * q * second, 100, 2));
            store(row.discount_value, (row.discount_value.value() + u * q).rounded(2));
        }
        store(row.line_value, (row.unit_price.value() * q).rounded(2));
    }

    // The unit price from the order currency into the invoice currency.
    void price_currency(Reading& r, InvoiceLineRow& row) {
        set_rate_date(row);
        store(row.unit_price, (row.unit_price.value() * rate_of(r, r.p(kOrderCurrency))).rounded(9));
        store(row.unit_price,
              rounded_quotient(row.unit_price.value(), rate_of(r, r.p(kInvoiceCurrency)), 9));
    }

    // Kinds "I", "P" and "O": the stored quantity in the stored unit.
    void convert_quantity(InvoiceLineRow& row) const {
        const Decimal factor = conversion_factor_.value();
        if (factor == Decimal(1) || factor.is_zero()) return;
        store(row.stored_quantity, (row.stored_quantity.value() * factor).rounded(3));
        store(row.unit_price, rounded_quotient(row.line_value.value(), row.stored_quantity.value(), 9));
    }

    // ------------------------------------------------------------- taxes

    void tax_line(Reading& r, InvoiceLineRow& row) {
        const auto p = [&](std::size_t n) -> const ArgView& { return r.p(n); };
        const char regime = p(kRegime).data[0];
        const bool normal = regime == '3';
        const bool icms_regime = regime == '1' || regime == '3';
        const Decimal v = row.line_value.value();
        const Decimal d = row.discount_value.value();

        store(row.line_total, v - d);

        const Decimal charge_rate = value(p(kChargeRate), 2);
        if (is(p(kChargeApplies), "S") && !charge_rate.is_zero()) {
            row.charge_rate.set(charge_rate);
            store(row.charge_base, v - d);
            store(row.charge_value, rounded_quotient(row.charge_base.value() * charge_rate, 100, 2));
        }
        const Decimal charge = row.charge_value.value();
        store(row.line_total, row.line_total.value() + charge);

        const Decimal ipi_rate = value(p(kIpiRate), 2);
        const Decimal ipi_share = value(p(kIpiShare), 7);
        if (is(p(kIpiApplies1), "S") && is(p(kIpiApplies2), "S") && !ipi_rate.is_zero() && normal) {
            row.ipi_rate.set(ipi_rate);
            // The IPI base leaves out the unconditional discount.
            store(row.ipi_base, quotient((v + charge - d) * ipi_share, 100, 2));
            store(row.ipi_value, rounded_quotient(row.ipi_base.value() * ipi_rate, 100, 2));
            if (!charge.is_zero())
                store(row.charge_ipi_value, rounded_quotient(charge * ipi_share * ipi_rate, 10000, 2));
        }
        const Decimal ipi = row.ipi_value.value();

        row.freight_value = {};
        row.insurance_value = {};
        row.extra_charge = {};

        const Decimal iss_rate = value(p(kIssRate), 2);
        if (is(p(kIssApplies), "S") && is(p(kLineKind), "S") && !iss_rate.is_zero() && normal) {
            row.iss_rate.set(iss_rate);
            store(row.iss_base, v + charge);
            store(row.iss_value, quotient(row.iss_base.value() * iss_rate, 100, 2));
        }

        own_icms_ = {};
        own_rate_ = {};
        note_prefix_ = {};
        note_code_ = {};
        if (is(p(kIcmsApplies1), "S") && is(p(kIcmsApplies2), "S") && icms_regime)
            own_operation_icms(r, row, regime, v, d, charge, ipi);
        differential_rate(r, row);

        if (regime == '1') {
            const Decimal credit_rate = value(p(kCreditRate), 2);
            row.credit_rate.set(credit_rate);
            const Decimal base = v - d;
            store(row.credit_value, quotient((base.is_negative() ? Decimal(0) : base) * credit_rate, 100, 2));
        } else if (regime == '2' || regime == '3') {
            row.credit_rate = {};
            row.credit_value = {};
        }

        store(row.line_total, row.line_total.value() + ipi);

        if (is(p(kSubstitutionApplies), "S") && icms_regime) substitution(r, row, v, d, charge, ipi);
        // ST retained earlier in the chain (CST 60, CSOSN 500) was paid by a
        // former seller: the line shows it but does not charge it again.
        const bool retained_earlier = pgms::st_withheld_earlier(row.icms_situation.view(), row.simples_situation.view());
        if (!retained_earlier) store(row.line_total, row.line_total.value() + row.substitution_value.value());

        const auto social = [&](std::size_t applies, std::size_t rate1, std::size_t rate2,
                                std::size_t ipi_in, std::size_t icms_in, std::size_t subst_in,
                                std::size_t share, auto& rate_field, auto& base_field, auto& value_field) {
            const Decimal first = value(p(rate1), 2), second = value(p(rate2), 2);
            if (!is(p(applies), "S") || !normal || (first.is_zero() && second.is_zero())) return;
            const Decimal rate = is(p(kAlternativeRates), "P") ? second : first;
            rate_field.set(rate);
            Decimal base = v + charge - d;
            if (is(p(ipi_in), "S")) base += ipi;
            if (is(p(icms_in), "N")) base -= row.icms_value.value() + row.differential_value.value();
            if (is(p(subst_in), "S")) base += row.substitution_value.value();
            store(base_field, base);
            store(base_field, quotient(base_field.value() * value(p(share), 7), 100, 2));
            store(value_field, quotient(base_field.value() * rate, 100, 2));
        };
        social(kPisApplies, kPisRate, kPisRate2, kIpiInPisBase, kIcmsInPisBase, kSubstitutionInPisBase,
               kPisShare, row.pis_rate, row.pis_base, row.pis_value);
        row.pis_st_rate = {};
        row.pis_st_base = {};
        row.pis_st_value = {};
        social(kCofinsApplies, kCofinsRate, kCofinsRate2, kIpiInCofinsBase, kIcmsInCofinsBase,
               kSubstitutionInCofinsBase, kCofinsShare, row.cofins_rate, row.cofins_base, row.cofins_value);
        row.cofins_st_rate = {};
        row.cofins_st_base = {};
        row.cofins_st_value = {};
    }

    // The states of the operation: the issuer's is the origin of an
    // outgoing invoice and the destination of an incoming one.
    static const ArgView& origin_state(Reading& r) {
        return r.p(is(r.p(kInvoiceType), "S") ? kIssuerState : kOtherState);
    }
    static const ArgView& destination_state(Reading& r) {
        return r.p(is(r.p(kInvoiceType), "S") ? kOtherState : kIssuerState);
    }

    // The ICMS of the own operation. The rate routine's RESULT-CODE stays as
    // the line's outcome; the base-share routine's failure is absorbed
    // without touching it.
    void own_operation_icms(Reading& r, InvoiceLineRow& row, char regime, const Decimal& v,
                            const Decimal& d, const Decimal& charge, const Decimal& ipi) {
        Text<1> function("1");
        r.call(kIcmsRate, function, r.p(kRegime), r.p(kRateArg3), origin_state(r), destination_state(r),
               r.p(kGoodsOrigin), r.p(kRateArg7), r.p(kRateArg8), icms_rate_field_, r.result(), r.company(),
               r.unit(), r.database_type(), r.env_handle(), r.conn_handle());
        const Decimal rate = icms_rate_field_.value();
        if (rate.is_zero()) return;
        own_rate_ = icms_rate_field_;

        Decimal base = v + charge - d;
        if (is(r.p(kIpiInIcmsBase), "S")) base += ipi;
        store(icms_base_, base);

        Decimal share = value(r.p(kIcmsShare), 7);
        const ArgView& code = r.p(kReductionCode);
        if (is(r.p(kAskBaseShare), "N") && !is(code, "0") && !is_blank(code)) {
            base_percent_ = {};
            Num<5, 4> rate_for_share(rate);
            Num<5> share_result;
            r.call(kBaseShare, function, code, rate_for_share, base_percent_, note_prefix_, note_code_,
                   share_result, r.database_type(), r.env_handle(), r.conn_handle());
            if (succeeded(share_result)) share = base_percent_.value();
        }
        store(base_reduction_, Decimal(100) - share);
        store(icms_base_, quotient(icms_base_.value() * share, 100, 2));

        if (regime == '1') {
            store(own_icms_, rounded_quotient(icms_base_.value() * rate, 100, 2));
        } else {
            row.icms_rate = icms_rate_field_;
            row.icms_base = icms_base_;
            row.icms_reduction = base_reduction_;
            store(row.icms_value, rounded_quotient(row.icms_base.value() * rate, 100, 2));
            own_icms_ = row.icms_value;
        }
    }

    // What the rate routine knows of the destination state: its internal
    // rate and FCP rate, whether its ST margins are original ones and
    // whether its rate difference takes two bases. `found` is false when the
    // routine does not answer (its failure is absorbed; a code already in
    // RESULT-CODE, the ICMS rate's, stays).
    struct DestinationState {
        bool found = false;
        Decimal internal, fcp;
        bool original_margins = false, two_bases = false;
    };
    DestinationState destination(Reading& r) {
        Text<1> function("4");
        Num<2, 7> internal, fcp, out3, out4, out5;
        Text<45> ways;
        Text<15> out2;
        Text<1> bases;
        Num<5> rate_result;
        const ArgView& state = destination_state(r);
        r.call(kStateRate, function, state, state, r.p(kGoodsOrigin), internal, fcp, ways, out2, out3, out4,
               out5, bases, rate_result, r.company(), r.unit(), r.database_type(), r.env_handle(),
               r.conn_handle());
        DestinationState d;
        d.found = succeeded(rate_result);
        d.internal = internal.value();
        d.fcp = fcp.value();
        d.original_margins = ways.view().starts_with("S");
        d.two_bases = bases == "2";
        return d;
    }
    static bool interstate(Reading& r) { return origin_state(r).str() != destination_state(r).str(); }

    // The differential rate of the destination state and its FCP rate. With
    // one base the difference of the rates is taken on the ICMS base; a
    // state of two bases takes its internal rate "por dentro" on the value
    // without the origin's ICMS, less that ICMS:
    //   base = (ICMS base - ICMS) / (1 - internal rate), rounded;
    //   value = base x internal rate - ICMS, rounded.
    void differential_rate(Reading& r, InvoiceLineRow& row) {
        if (!is(r.p(kDifferentialApplies), "S") || row.icms_base.value().is_zero()) return;
        const DestinationState dest = destination(r);
        const Decimal icms_rate = row.icms_rate.value();
        if (!(dest.internal > icms_rate)) return;
        row.fcp_rate.set(dest.fcp);
        store(row.differential_rate, dest.internal - icms_rate);
        if (dest.two_bases) {
            const Decimal net = row.icms_base.value() - row.icms_value.value();
            store(row.differential_base, rounded_quotient(net * 100, Decimal(100) - dest.internal, 2));
            store(row.differential_value,
                  rounded_quotient(row.differential_base.value() * dest.internal - row.icms_value.value() * 100,
                                   100, 2));
            return;
        }
        row.differential_base = row.icms_base;
        store(row.differential_value,
              rounded_quotient(row.differential_base.value() * row.differential_rate.value(), 100, 2));
    }

    // ICMS substitution. Within a state the rate and margin are the line's.
    // On a sale to another state the destination's internal rate is the ST
    // rate, its FCP rate gives the FCP-ST apart, and where the state's
    // agreements give original margins the margin is adjusted to the rates:
    //   adjusted = (1 + margin) x (1 - own rate) / (1 - internal rate) - 1,
    // rounded to 2 decimals (in percent). The row's ST rate and value carry
    // the FCP-ST with them (rate = internal + FCP, value = ST + FCP-ST), each
    // part rounded on its own.
    void substitution(Reading& r, InvoiceLineRow& row, const Decimal& v, const Decimal& d,
                      const Decimal& charge, const Decimal& ipi) {
        Decimal margin = value(r.p(kMargin), 7);
        const Decimal share = value(r.p(kSubstitutionShare), 7);
        Decimal st_rate = value(r.p(kSubstitutionRate), 7).truncated(2);
        Decimal fcp_rate;
        if (interstate(r)) {
            const DestinationState dest = destination(r);
            if (dest.found && !dest.internal.is_zero()) {
                if (dest.original_margins) margin = pgms::adjusted_st_margin(margin, own_rate_.value(), dest.internal);
                st_rate = dest.internal.truncated(2);
                fcp_rate = dest.fcp.truncated(2);
            }
        }
        row.substitution_rate.set(st_rate + fcp_rate);
        row.margin_rate.set(margin);  // a MOVE: the hundreds digit is dropped
        Decimal base = v + charge - d;
        if (is(r.p(kIpiInSubstitutionBase), "S")) base += ipi;
        store(row.substitution_base, base);
        store(row.substitution_reduction, Decimal(100) - share);
        base = row.substitution_base.value();
        store(row.substitution_base, pgms::st_base_with_margin(base, margin, Rounding::truncate));
        store(row.substitution_base, pgms::st_base_share(row.substitution_base.value(), share, Rounding::truncate));
        const Decimal st_base = row.substitution_base.value();
        store(row.substitution_value,
              pgms::st_value(st_base, st_rate, own_icms_.value(), Rounding::half_away_from_zero) +
                  pgms::fcp_st_value(st_base, fcp_rate, Rounding::half_away_from_zero));
    }

    // ------------------------------------------------------------- outputs

    void return_amounts(Reading& r, const InvoiceLineRow& row) const {
        const auto out = [&](std::size_t n, const auto& field) { store(r.p(n), 2, field.value()); };
        out(kOutIpiBase, row.ipi_base);
        out(kOutIcmsBase, row.icms_base);
        out(kOutDifferentialBase, row.differential_base);
        out(kOutIssBase, row.iss_base);
        out(kOutChargeBase, row.charge_base);
        out(kOutSubstitutionBase, row.substitution_base);
        out(kOutPisBase, row.pis_base);
        out(kOutCofinsBase, row.cofins_base);
        out(kOutGross, gross_value_);
        out(kOutDiscounted, discounted_value_);
        out(kOutNet, net_value_);
        out(kOutDiscountTotal, discount_total_);
        out(kOutDiscountValue, row.discount_value);
        out(kOutLineValue, row.line_value);
        out(kOutIpiValue, row.ipi_value);
        out(kOutIcmsValue, row.icms_value);
        out(kOutDifferentialValue, row.differential_value);
        out(kOutSubstitutionValue, row.substitution_value);
        out(kOutIssValue, row.iss_value);
        out(kOutFreight, row.freight_value);
        out(kOutInsurance, row.insurance_value);
        out(kOutExtraCharge, row.extra_charge);
        out(kOutChargeValue, row.charge_value);
        out(kOutPisValue, row.pis_value);
        out(kOutCofinsValue, row.cofins_value);
        if (is(r.p(kSimplesSituation), "101") || is(r.p(kSimplesSituation), "201"))
            out(kOutCreditValue, row.credit_value);
        out(kOutLineTotal, row.line_total);
        const bool receivable = is(r.p(kReceivables), "S") && is(r.p(kInvoiceType), "S");
        store(r.p(kOutReceivable), 2, receivable ? row.line_total.value() : Decimal(0));
    }

    // ------------------------------------------------------------- postings of "C"

    void post_line(Reading& r, InvoiceLineRow& row) {
        const bool generate = is(r.p(kMode), "N");
        const std::string_view kind = r.p(kInvoiceKind).str();
        if (is(r.p(kPostVolumes), "S") && r.ok() && generate && is(r.p(kLineKind), "P")) {
            if (kind == "O") {
                Text<1> function("C");
                r.call(kShipping, function, r.p(kDeliveryOrder), row.delivery_order_line, r.p(kUnitWeight),
                       r.p(kInvoiceType), r.p(kInvoiceNumber), r.result(), r.company(), r.unit(),
                       r.database_type(), r.env_handle(), r.conn_handle());
            } else {
                post_volumes(r, row);
            }
        }
        if (generate && (kind == "P" || kind == "O") && is(r.p(kOrderObservations), "S") && r.ok()) {
            row.observation_lines = {};
            extra_line_count_ = {};
            Text<1> function("1");
            r.call(kOrderObservationLines, function, r.p(kOrderNumber), r.p(kOrderLine), extra_line_count_,
                   extra_line_table_, r.company(), r.unit(), r.database_type(), r.env_handle(),
                   r.conn_handle());
            const Decimal count = extra_line_count_.value();
            if (!count.is_zero()) add_observation_lines(r, row, count);
        }
        if (kind == "T" && generate && r.ok()) {
            row.observation_lines.set(Decimal(3));
            add_observation_lines(r, row, Decimal(3), false);
        }
    }

    // Parameter 93 advances by `count` unless that takes the invoice past 99
    // observation lines ("00987"; the row then keeps the count it has).
    static void add_observation_lines(Reading& r, InvoiceLineRow& row, const Decimal& count,
                                      bool set_row = true) {
        const Decimal total = value(r.p(kObservationLines), 0) + count;
        if (total > Decimal(99)) {
            r.set_result(messages::kTooManyInvoiceLines);
            return;
        }
        if (set_row) row.observation_lines.set(count);
        store(r.p(kObservationLines), 0, total);
    }

    // Packages and weights of a product line, collected by CHK00178.
    void post_volumes(Reading& r, const InvoiceLineRow& row) {
        const Decimal q = row.quantity.value();
        const Decimal per_package = value(r.p(kUnitsPerPackage), 0);
        Num<5> packages;
        if (per_package.is_zero()) {
            packages.set(Decimal(1));
        } else {
            const Decimal whole = quotient(q, per_package, 0);
            store(packages, (q - whole * per_package).is_zero() ? whole : whole + Decimal(1));
        }
        const Decimal second = value(r.p(kSecondUnitWeight), 3);
        const Decimal unit = is(r.p(kNetFromSecondWeight), "S") ? second : value(r.p(kUnitWeight), 3);
        Num<8, 3> net, gross;
        store(net, q * unit);
        store(gross, second * q + packages.value() * value(r.p(kPackageWeight), 3));
        Text<1> function("C");
        Text<10> blank1, blank2;
        r.call(kPackages, function, r.p(kInvoiceType), r.p(kInvoiceNumber), r.p(kPackageKind), blank1,
               blank2, packages, net, gross, r.result(), r.company(), r.unit(), r.database_type(),
               r.env_handle(), r.conn_handle());
    }

    // ------------------------------------------------------------- "G"

    void store_lines(Reading& r) {
        // The writer frame takes the whole argument list (the routine tail
        // is its last five): the parameters are one contiguous span.
        const Args args(&r.p(1), Parameters::list().size());
        pgms::WriterFrame writer(args, pgms::Tail::company_unit);
        for (InvoiceLineRow& row : table_) {
            if (is_blank(arg(row.invoice_type))) continue;
            row.invoice_number.set(value(r.p(kInvoiceNumber), 0));
            store_line(r, writer, row);
            post_stock(r, row);
        }
        r.rc = writer.result();
    }

    static void store_line(Reading& r, pgms::WriterFrame& writer, InvoiceLineRow& row) {
        const auto p = [&](std::size_t n) -> const ArgView& { return r.p(n); };
        writer.call_writer(
            kLineWriter, p(kInvoiceKind), row.invoice_type, row.invoice_number, row.line_number,
            row.service_document, row.service_line, row.order_number, row.order_line, row.order_delivery,
            row.delivery_order, row.reference_text, row.delivery_order_line, row.item_code, row.revision,
            row.unit_of_measure, row.fiscal_code, row.goods_origin, row.icms_situation, row.ipi_situation,
            row.pis_situation, row.cofins_situation, row.iss_situation, row.simples_situation,
            row.operation_prefix, row.operation_code, row.pass_through_text, row.fiscal_class,
            row.special_detail, row.assessment_flag, row.total_indicator, row.icms_base_mode,
            row.substitution_base_mode, row.destination, row.commission_rate, row.application, row.afm,
            row.line_date, row.ipi_rate, row.icms_rate, row.fcp_rate, row.differential_rate, row.iss_rate,
            row.charge_rate, row.margin_rate, row.substitution_rate, row.pis_rate, row.pis_st_rate,
            row.cofins_rate, row.cofins_st_rate, row.credit_rate, row.icms_reduction,
            row.substitution_reduction, row.uses_packing_list, row.stored_quantity, row.quantity,
            row.unit_price, row.line_value, row.line_kind, row.ipi_base, row.icms_base,
            row.differential_base, row.iss_base, row.charge_base, row.substitution_base, row.pis_base,
            row.pis_st_base, row.cofins_base, row.cofins_st_base, row.ipi_value, row.icms_value,
            row.differential_value, row.iss_value, row.discount_value, row.freight_value,
            row.insurance_value, row.charge_value, row.charge_ipi_value, row.substitution_value,
            row.pis_value, row.pis_st_value, row.cofins_value, row.cofins_st_value, row.credit_value,
            row.line_total, row.observation_lines, p(kOrderObservations), row.stock_flag,
            row.import_content_flag, p(kWriterFlag89), p(kWriterFlag90), p(kWriterFlag91),
            p(kWriterQuantity92), row.list_unit_price, row.list_unit_discount, row.other_party_kind,
            row.other_party_type, row.other_party_code, row.other_party_document, row.other_party_line,
            row.order_quantity, row.invoiced_quantity, row.order_value, row.invoiced_value,
            row.delivery_value, p(kWriterArg105), p(kWriterArg106), p(kInvoiceCurrency), p(kWriterArg108));
    }

    // The stock transfer of a stored line. Its code reaches RESULT-CODE only
    // while that holds "00000": a later posting that succeeds never hides
    // an earlier one that failed.
    static void post_stock(Reading& r, InvoiceLineRow& row) {
        const std::string_view kind = r.p(kInvoiceKind).str();
        if (!row.outgoing() || !row.moves_stock()) return;
        Text<1> function;
        if (row.product_line() && is(r.p(kStockPosting), "S") && (kind == "P" || kind == "I" || kind == "S"))
            function.set("3");
        else if (kind == "T")
            function.set("4");
        else
            return;
        using pgms::as;
        Text<50> blank;
        Text<2> transfer("TR");
        Text<1> no1("N"), no2("N");
        Num<5> outcome;
        r.rc = pgms::call_stock_transfer(
            {.function = function, .delivery_order = row.delivery_order,
             .delivery_order_line = row.delivery_order_line, .invoice_type = row.invoice_type,
             .invoice_number = row.invoice_number, .line_number = row.line_number,
             .stock_document = row.stock_document, .stock_line = row.stock_line, .item_code = row.item_code,
             .text_10 = as<Text<5>>(r.p(kStockArg10)), .text_11 = as<Text<1>>(r.p(kStockArg11)),
             .text_12 = as<Text<5>>(r.p(kStockArg12)), .text_13 = as<Text<1>>(r.p(kStockArg13)),
             .reference_text = row.reference_text, .application = row.application, .text_16 = blank,
             .number_17 = as<Num<8>>(r.p(kStockArg17)), .number_18 = as<Num<10>>(r.p(kStockArg18)),
             .movement_kind = transfer, .text_20 = as<Text<1>>(r.p(kStockArg20)), .quantity = row.quantity,
             .text_22 = no1, .text_23 = no2, .text_24 = as<Text<1>>(r.p(kStockArg24)),
             .text_25 = as<Text<1>>(r.p(kStockArg25)), .number_26 = as<Num<10>>(r.p(kStockArg26)),
             .text_27 = as<Text<8>>(r.p(kStockArg27)), .text_28 = as<Text<15>>(r.p(kWriterArg108)),
             .result = outcome,
             .tail = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()}});
        if (r.ok() && !succeeded(outcome)) text_store(r.result().bytes(), outcome.view());
    }

    // ------------------------------------------------------------- storage

    std::array<InvoiceLineRow, pgms::kInvoiceLineRows> table_{};
    Text<21> now_;
    Num<8, 7> conversion_factor_;
    Text<4> conversion_unit_;
    Num<10, 2> list_price_;
    Text<5> list_currency_;
    Num<8> rate_date_;
    Num<5, 4> exchange_rate_;
    Num<10, 2> gross_value_, discounted_value_, net_value_, discount_total_;
    Num<8, 9> unit_discount_;
    Num<10, 2> delivery_value_;
    Num<2, 2> icms_rate_field_;
    Num<10, 2> icms_base_;
    Num<5, 10> base_percent_;
    Num<3, 2> base_reduction_;
    Num<10, 2> own_icms_;
    Num<2, 2> own_rate_;  // the ICMS rate of the own operation, zero when none
    Text<1> note_prefix_;
    Text<3> note_code_;
    Num<2> extra_line_count_;
    char extra_line_table_[99 * 55];

public:
    CHK00180() { std::memset(extra_line_table_, ' ', sizeof extra_line_table_); }

    static constexpr Function<CHK00180> functions[] = {
        {'N', &CHK00180::start_invoice}, {'C', &CHK00180::build_line}, {'G', &CHK00180::store_lines}};
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00180, routines::CHK00180);

}  // namespace chk00180_local
}  // namespace erp::chk
