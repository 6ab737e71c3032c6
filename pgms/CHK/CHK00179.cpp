// CHK00179 invoice generation. The caller hands over the header data of one
// invoice, the options that govern it and a table of up to 99 prepared lines
// (invoice_line_table.hpp, checked and completed by CHK00177). The generator
// has every line priced and taxed by the line builder CHK00180, adds the
// lines up into the invoice totals, applies the SUFRAMA discount and checks
// the number of lines, the customer's minimum billing value and credit.
//
// Compute mode (parameter 16 "S") stops there and hands the totals back:
// nothing is written and autocommit is never touched. Generate mode then
// writes the invoice in one transaction (the save bracket): the header
// (DA027N02, which draws the number), the receivables (CHK00185), the
// packages and weights (CHK00178 "G"), the lines (CHK00180 "G"), the
// observation lines (CHK00231 "G") and the header update (DA027C07). The
// first step that fails (a writer's failure or a database error, a message
// left by a routine, a header without a number) ends the generation: the
// transaction rolls back, so no header, line, receivable, observation or
// drawn number remains, the invoice number goes back to zero and
// RESULT-CODE carries the step's message, or 01405 ("Não foi possível gerar
// a Nota Fiscal") when the step left none.
//
// The line builder, CHK00178 and CHK00231 keep what they collect from the
// "N" of one generation to its "G"; this program keeps nothing between
// calls. Parameters (122, in the order of its callers' lists):
//   1 customer type, 2 customer code, 3 nature of operation, 4-6 operation
//   type, document type and series, 7 state registration, 8-11 two fiscal
//   operation codes for the observations, 12 issuer's tax regime ("1":
//   Simples Nacional), 13 Simples Nacional credit rate, 14-15 the regime's
//   fiscal operation code, 16 mode, 17 invoice kind, 18 invoice type,
//   19 invoice number (out), 20-21 carriers, 22-23 addresses,
//   24 representative, 25 payment condition, 26-27 order flags, 28-29
//   delivery and transport conditions, 30 shipping and volumes, 31 currency,
//   32 financial charge rate, 33-34 ISS, 35 IPI, 36 discounts in the price,
//   37 ICMS, 38-39 states, 40-43 rate options, 44-46 SUFRAMA registration,
//   flag and rate, 47-49 alternative PIS and COFINS rates, 50-51 line and
//   observation limits, 52-53 receivables, 54-57 line options, 58 minimum
//   billing value, 59 credit limit, 60 shipping order, 61-62 stock location
//   and flag, 63 line table, 64 row count, 65-94 totals (out; 67 product and
//   service rows), 95-99 price list, order texts, fiscal code and line-limit
//   options, 100-116 stock posting and line writer values, 117 RESULT-CODE,
//   then company, unit, database type and the two handles.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messages/0500.hpp"
#include "messages/0900.hpp"
#include "messages/1400.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/credit_check_call.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "pgms/common/line_builder_call.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00178.hpp"
#include "routines/CHK/CHK00179.hpp"
#include "routines/CHK/CHK00180.hpp"
#include "routines/CHK/CHK00185.hpp"
#include "routines/CHK/CHK00231.hpp"
#include "routines/INS/DA027N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA027C07.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {
namespace chk00179_local {
namespace {

using lkp::Reading;
using pgms::as;
using pgms::LineTableRow;
using Rate = pgms::LineBuilderCall::Rate;

constexpr std::string_view kServerDate = routines::STDR0033;
constexpr std::string_view kLineBuilder = routines::CHK00180;  // through the writer frame at "G"
constexpr std::string_view kPackages = routines::CHK00178;
constexpr std::string_view kObservations = routines::CHK00231;
constexpr std::string_view kReceivables = routines::CHK00185;
constexpr std::string_view kHeaderInsert = routines::DA027N02;
constexpr std::string_view kHeaderUpdate = routines::DA027C07;

constexpr std::size_t kMaxRows = pgms::kLineTableRows;
constexpr std::size_t kTableWidth = kMaxRows * sizeof(LineTableRow);

using Parameters =
    Params<1, 5, 8, 3, 3, 3, 15, 1, 3, 1, 3, 1, 5, 1, 3, 1, 1, 1, 10, 5,  // 1-20
           5, 2, 2, 5, 2, 1, 1, 2, 2, 1, 5, 4, 1, 4, 1, 1, 1, 2, 2, 1,    // 21-40
           15, 15, 1, 15, 1, 9, 1, 4, 4, 2, 2, 1, 1, 1, 1, 1, 1, 12, 12,  // 41-59
           10, 10, 1, kTableWidth, 3,                                      // 60-64
           12, 12, 2, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,      // 65-79
           12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,     // 80-94
           1, 1, 1, 1, 1, 1, 5, 1, 1, 5, 1, 1, 8, 8, 10, 1, 1, 10, 1, 3,   // 95-114
           8, 15, 5, 2, 8, 15, 4, 4>;                                      // 115-122

// The invoice totals, each added up over the lines.
enum Total : std::size_t {
    kInvoice, kReceivable, kProducts, kServices, kIcmsBase, kIcms, kDifferentialBase,
    kDifferential, kIpiBase, kIpi, kIssBase, kIss, kSuframaBase, kSuframaDiscount, kSubstBase,
    kSubst, kGross, kDiscounted, kNet, kDiscountTotal, kDiscountValue, kChargeBase, kCharge,
    kPisBase, kPis, kCofinsBase, kCofins, kFreight, kInsurance, kOtherCharges, kSimplesCredit,
    kTotals
};

// Which amount of a line each total adds (the line value goes by the row
// kind).
using pgms::LineAmounts;
constexpr std::pair<LineAmounts::Amount LineAmounts::*, Total> kAdded[] = {
    {&LineAmounts::line_total, kInvoice},          {&LineAmounts::receivable, kReceivable},
    {&LineAmounts::icms_base, kIcmsBase},          {&LineAmounts::icms, kIcms},
    {&LineAmounts::differential_base, kDifferentialBase}, {&LineAmounts::differential, kDifferential},
    {&LineAmounts::ipi_base, kIpiBase},            {&LineAmounts::ipi, kIpi},
    {&LineAmounts::iss_base, kIssBase},            {&LineAmounts::iss, kIss},
    {&LineAmounts::substitution_base, kSubstBase}, {&LineAmounts::substitution, kSubst},
    {&LineAmounts::gross, kGross},                 {&LineAmounts::discounted, kDiscounted},
    {&LineAmounts::net, kNet},                     {&LineAmounts::discount_total, kDiscountTotal},
    {&LineAmounts::discount_value, kDiscountValue}, {&LineAmounts::charge_base, kChargeBase},
    {&LineAmounts::charge, kCharge},               {&LineAmounts::pis_base, kPisBase},
    {&LineAmounts::pis, kPis},                     {&LineAmounts::cofins_base, kCofinsBase},
    {&LineAmounts::cofins, kCofins},               {&LineAmounts::freight, kFreight},
    {&LineAmounts::insurance, kInsurance},         {&LineAmounts::other_charges, kOtherCharges},
    {&LineAmounts::simples_credit, kSimplesCredit}};

// Where each total goes back (parameters 65 to 94 but 67).
constexpr std::pair<std::size_t, Total> kReturned[] = {
    {65, kInvoice},   {66, kReceivable},  {68, kProducts},     {69, kServices},
    {70, kIcmsBase},  {71, kIcms},        {72, kDifferentialBase}, {73, kDifferential},
    {74, kIpiBase},   {75, kIpi},         {76, kIssBase},      {77, kIss},
    {78, kSuframaBase}, {79, kSuframaDiscount}, {80, kSubstBase}, {81, kSubst},
    {82, kGross},     {83, kDiscounted},  {84, kNet},          {85, kDiscountTotal},
    {86, kDiscountValue}, {87, kChargeBase}, {88, kCharge},    {89, kPisBase},
    {90, kPis},       {91, kCofinsBase},  {92, kCofins},       {93, kFreight},
    {94, kInsurance}};

bool is(const ArgView& a, std::string_view s) { return pgms::is(a, s); }

// A digits field as a whole number; anything but digits counts as zero.
std::size_t count_of(std::span<const char> field) {
    if (!display_is_numeric(field, false)) return 0;
    return static_cast<std::size_t>(display_value(field, 0, false).to_int64());
}

// The fields of the header insert DA027N02, in its order.
struct HeaderRecord {
    Text<1> kind;
    Text<1> flag;
    Num<10> shipping_order;
    Text<1> type;
    Num<10> number;
    Num<5> customer;
    Num<8> n7;
    Text<1> customer_type;
    Text<8> nature;
    Text<3> operation_type, document_type, series, sub_series;
    Text<15> suframa;
    Text<15> state_registration;
    Text<2> state;
    Num<8> issue_date;
    Num<8> exit_date;
    Text<2> delivery, payment, transport;
    Num<5> carrier, redispatch;
    Text<8> location;
    Text<2> t25;
    Text<45> remark;
    Text<2> delivery_address, billing_address, pickup_address;
    Num<2, 2> suframa_rate;
    Text<1> t31, t32, t33;
    Num<10> receiving_note;
    Num<2> products, services, observations;
    Text<1> quantity_flag, value_flag;
    Num<10> control;
    Num<10, 2> suframa_base, suframa_discount;
    Num<5> representative;
    Text<15> user;

    std::array<ArgView, 44> fields() {
        return {arg(kind), arg(flag), arg(shipping_order), arg(type), arg(number), arg(customer),
                arg(n7), arg(customer_type), arg(nature), arg(operation_type), arg(document_type),
                arg(series), arg(sub_series), arg(suframa), arg(state_registration), arg(state),
                arg(issue_date), arg(exit_date), arg(delivery), arg(payment), arg(transport),
                arg(carrier), arg(redispatch), arg(location), arg(t25), arg(remark),
                arg(delivery_address), arg(billing_address), arg(pickup_address), arg(suframa_rate),
                arg(t31), arg(t32), arg(t33), arg(receiving_note), arg(products), arg(services),
                arg(observations), arg(quantity_flag), arg(value_flag), arg(control),
                arg(suframa_base), arg(suframa_discount), arg(representative), arg(user)};
    }
};

// Calls a writer through the frame with the fields of an array (the frame
// adds the routine tail).
template <std::size_t N>
int call_writer(pgms::WriterFrame& f, std::string_view path, std::array<ArgView, N>& fields) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return f.call_writer(path, fields[I]...);
    }(std::make_index_sequence<N>{});
}

class CHK00179 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    // A caller's number field that is not numeric ends the call with 01599
    // ("Falha na Leitura do Registro selecionado"), nothing written.
    int run(Args args) override {
        Reading r(args, lkp::TailKind::routine);
        r.set_result(0);
        text_store(r.p(19).bytes(), "0000000000");
        if (!lkp::step_guarded(r, [&] { generation(r); })) text_store(r.p(19).bytes(), "0000000000");
        return 0;
    }

private:
    void generation(Reading& r) {
        const bool compute = is(r.p(16), "S");
        today(r);
        if (!compute && count_of(r.p(64).bytes()) > kMaxRows) {
            r.set_result(messages::kTooManyInvoiceLines);
            return;
        }

        prepare(r, compute);
        const std::size_t rows = std::min(count_of(r.p(64).bytes()), kMaxRows);
        for (std::size_t n = 1; n <= rows && r.ok(); ++n) add_row(r, n);

        const std::size_t product_rows = count_of(products_.bytes()) + count_of(services_.bytes());
        if (r.ok() && !compute) {
            const bool with_observations = is(r.p(99), "N");
            const std::size_t lines = with_observations ? product_rows + count_of(observations_.bytes())
                                                        : product_rows;
            if ((with_observations && lines > count_of(r.p(50).bytes())) ||
                (is(r.p(99), "S") && lines > kMaxRows))
                r.set_result(messages::kTooManyInvoiceLines);
        }
        if (r.ok()) totals_and_checks(r, compute);
        if (!r.ok()) return;
        if (compute)
            results(r);
        else
            generate(r);
    }

    // ---------------------------------------------------------- step P

    void today(Reading& r) {
        Text<21> now;
        r.call(kServerDate, now, r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle());
        const std::string_view ymd = now.view();
        text_store(today_.bytes(), ymd_to_dmy(ymd.substr(0, 8)));
    }

    void prepare(Reading& r, bool compute) {
        totals_.fill(Decimal());
        header_ = HeaderRecord{};
        line_.clear();
        products_.clear();
        charges_.clear();
        services_.clear();
        observations_.clear();
        amounts_ = pgms::LineAmounts{};
        simples_credit_.clear();

        HeaderRecord& h = header_;
        text_store(h.kind.bytes(), r.p(17).str());
        h.flag.set("S");
        text_store(h.shipping_order.bytes(), r.p(60).str());
        text_store(h.type.bytes(), r.p(18).str());
        text_store(h.customer.bytes(), r.p(2).str());
        text_store(h.customer_type.bytes(), r.p(1).str());
        text_store(h.nature.bytes(), r.p(3).str());
        text_store(h.operation_type.bytes(), r.p(4).str());
        text_store(h.document_type.bytes(), r.p(5).str());
        text_store(h.series.bytes(), r.p(6).str());
        text_store(h.suframa.bytes(), r.p(44).str());
        text_store(h.state_registration.bytes(), r.p(7).str());
        text_store(h.state.bytes(), r.p(38).str());
        h.issue_date = today_;
        text_store(h.delivery.bytes(), r.p(28).str());
        text_store(h.payment.bytes(), r.p(25).str());
        text_store(h.transport.bytes(), r.p(29).str());
        text_store(h.carrier.bytes(), r.p(20).str());
        text_store(h.redispatch.bytes(), r.p(21).str());
        text_store(h.delivery_address.bytes(), r.p(22).str());
        text_store(h.billing_address.bytes(), r.p(23).str());
        h.pickup_address.set("00");
        h.t33.set("N");
        text_store(h.quantity_flag.bytes(), r.p(27).str());
        text_store(h.value_flag.bytes(), r.p(26).str());
        text_store(h.representative.bytes(), r.p(24).str());
        text_store(h.user.bytes(), r.p(116).str());

        if (is(r.p(99), "S"))
            text_store(observation_limit_.bytes(), "99");
        else
            text_store(observation_limit_.bytes(), r.p(51).str());

        observations(r, "N", blank1_, blank3_);
        packages(r, "N");
        build(r, "N", 1);

        if (compute) return;
        if (r.ok() && is(r.p(12), "1") && !pgms::is_blank(r.p(15))) observations(r, "T", r.p(14), r.p(15));
        if (r.ok() && is(r.p(98), "S") && !pgms::is_blank(r.p(9))) observations(r, "T", r.p(8), r.p(9));
        if (r.ok() && !pgms::is_blank(r.p(11))) observations(r, "T", r.p(10), r.p(11));
    }

    // ---------------------------------------------------------- step R

    void add_row(Reading& r, std::size_t n) {
        amounts_ = pgms::LineAmounts{};
        build(r, "C", n);
        const LineTableRow& row = pgms::line_row(r.p(63).data, n);
        const std::string_view item = row.item_code.view();
        const Decimal line_value = amounts_.line_value.value();
        if (row.charge_line() && pgms::freight_charge(item))
            totals_[kFreight] += line_value;
        else if (row.charge_line() && pgms::insurance_charge(item))
            totals_[kInsurance] += line_value;
        else if (row.charge_line() && pgms::other_expenses_charge(item))
            totals_[kOtherCharges] += line_value;
        else if (row.service_line())
            totals_[kServices] += line_value;
        else if (row.product_line())
            totals_[kProducts] += line_value;
        for (const auto& [amount, total] : kAdded) totals_[total] += (amounts_.*amount).value();
    }

    // ---------------------------------------------------------- step T

    void totals_and_checks(Reading& r, bool compute) {
        const Decimal rate = lkp::value_of(r.p(46).bytes(), 7);
        if (!pgms::is_blank(r.p(44)) && is(r.p(45), "S") && !rate.is_zero() &&
            !totals_[kIcmsBase].is_zero()) {
            totals_[kSuframaBase] = totals_[kIcmsBase];
            header_.suframa_rate.set(rate.truncated(2));
            totals_[kSuframaDiscount] =
                divide(totals_[kSuframaBase] * header_.suframa_rate.value(), Decimal(100), 2,
                       Rounding::half_away_from_zero);
        }
        totals_[kInvoice] -= totals_[kSuframaDiscount];
        totals_[kReceivable] -= totals_[kSuframaDiscount];

        const Decimal minimum = lkp::value_of(r.p(58).bytes(), 2);
        if (is(r.p(18), "S") && !minimum.is_zero() && totals_[kInvoice] < minimum && !compute)
            r.set_result(messages::kBelowMinimumBilling);

        if (r.ok() && !compute && is(r.p(12), "1") && !lkp::value_of(r.p(13).bytes(), 2).is_zero() &&
            !totals_[kSimplesCredit].is_zero()) {
            simples_credit_.set(totals_[kSimplesCredit]);
            observations(r, "S", blank1_, blank3_);
        }

        if (r.ok() && is(r.p(18), "S") && !compute && !lkp::value_of(r.p(59).bytes(), 2).is_zero() &&
            !is(r.p(17), "T") && !is(r.p(17), "S")) {
            Text<1> function(is(r.p(56), "S") ? "3" : "4");
            Num<10, 2> receivable(totals_[kReceivable]);
            pgms::CreditCheckAnswers unused;
            r.rc = pgms::call_credit_check(
                {.function = function, .customer_type = pgms::as<Text<1>>(r.p(1)),
                 .customer_code = pgms::as<Num<5>>(r.p(2)), .text_4 = pgms::as<Text<3>>(r.p(4)),
                 .text_5 = pgms::as<Text<3>>(r.p(6)), .invoice_type = header_.type, .invoice_number = header_.number,
                 .credit_limit = pgms::as<Num<10, 2>>(r.p(59)), .amount_9 = unused.amount_9,
                 .amount_10 = unused.amount_10, .receivable = receivable, .text_12 = unused.text_12,
                 .number_13 = unused.number_13, .result = pgms::as<Num<5>>(r.result()),
                 .tail = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()}});
        }
    }

    // ---------------------------------------------------------- step O

    void results(Reading& r) {
        text_store(r.p(18).bytes(), header_.type.view());
        text_store(r.p(19).bytes(), header_.number.view());
        for (const auto& [param, total] : kReturned) lkp::put_number(r.p(param).bytes(), 2, totals_[total]);
        const std::size_t rows = count_of(products_.bytes()) + count_of(services_.bytes());
        lkp::put_number(r.p(67).bytes(), 0, Decimal(static_cast<int>(rows % 100)));
    }

    // ---------------------------------------------------------- step G

    void generate(Reading& r) {
        const bool committed = db::run_save(r.db(), [&] { return write(r) ? 0 : 1; });
        if (committed) return;
        if (r.ok()) r.set_result(messages::kInvoiceNotGenerated);
        text_store(r.p(19).bytes(), "0000000000");
    }

    // The writes of the transaction; false at the first step that fails.
    bool write(Reading& r) {
        ArgView tail[] = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()};
        pgms::WriterFrame f(Args(tail, std::size(tail)), pgms::Tail::company_unit);
        const auto done = [&](int rc) { return rc == 0 && !f.failed() && r.ok(); };

        header_.flag.set("S");
        header_.products = products_;
        header_.services = services_;
        header_.observations = observations_;
        header_.suframa_base.set(totals_[kSuframaBase]);
        header_.suframa_discount.set(totals_[kSuframaDiscount]);
        auto fields = header_.fields();
        if (!done(call_writer(f, kHeaderInsert, fields)) || !header_.number.is_numeric() ||
            header_.number.value().is_zero())
            return false;
        results(r);

        if (is(r.p(52), "S") && is(r.p(18), "S") && !totals_[kReceivable].is_zero()) {
            Num<10, 2> receivable(totals_[kReceivable]), substitution(totals_[kSubst]);
            if (!done(f.call_writer(kReceivables, header_.type, header_.number, r.p(25), receivable,
                                    substitution, r.p(53), today_, r.p(31), r.result())))
                return false;
        }
        if (is(r.p(30), "S") && !done(packages(r, "G", &f))) return false;
        if (!done(build(r, "G", 1, &f))) return false;
        if (!done(observations(r, "G", blank1_, blank3_, &f))) return false;
        return done(f.call_writer(kHeaderUpdate, header_.type, header_.number));
    }

    // ---------------------------------------------------------- collaborators

    // CHK00231 with a function code and a fiscal operation code; through the
    // writer frame when it writes.
    int observations(Reading& r, std::string_view code, const ArgView& group, const ArgView& fiscal,
                     pgms::WriterFrame* f = nullptr) {
        Text<1> function(code);
        LineTableRow& first = pgms::line_row(r.p(63).data, 1);
        if (f)
            return f->call_writer(kObservations, function, header_.type, header_.number, r.p(1), r.p(2),
                                  group, fiscal, first.sales_order, observation_limit_, r.p(13),
                                  simples_credit_, r.result());
        return r.call(kObservations, function, header_.type, header_.number, r.p(1), r.p(2), group, fiscal,
                      first.sales_order, observation_limit_, r.p(13), simples_credit_, r.result(),
                      r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle());
    }
    int observations(Reading& r, std::string_view code, Text<1>& group, Text<3>& fiscal,
                     pgms::WriterFrame* f = nullptr) {
        return observations(r, code, arg(group), arg(fiscal), f);
    }

    // CHK00178, the packages and weights of the invoice.
    int packages(Reading& r, std::string_view code, pgms::WriterFrame* f = nullptr) {
        Text<1> function(code);
        Text<4> kind;
        Text<10> t10a, t10b;
        Num<5> count;
        Num<8, 3> net, gross;
        if (f)
            return f->call_writer(kPackages, function, header_.type, header_.number, kind, t10a, t10b, count,
                                  net, gross, r.result());
        return r.call(kPackages, function, header_.type, header_.number, kind, t10a, t10b, count, net, gross,
                      r.result(), r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle());
    }

    // The line builder CHK00180 with a function code and the fields of row n.
    int build(Reading& r, std::string_view code, std::size_t n, pgms::WriterFrame* f = nullptr) {
        Text<1> function(code);
        const pgms::LineBuilderCall c = line_call(r, function, pgms::line_row(r.p(63).data, n));
        if (f) {
            std::array<ArgView, 171> a = c.arguments();
            return call_writer(*f, kLineBuilder, a);
        }
        r.rc = pgms::call_line_builder(c, {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()});
        return r.rc;
    }

    // The line builder's arguments for `row`: this call's own arguments, the
    // row's fields and the generation's counters and amounts.
    pgms::LineBuilderCall line_call(Reading& r, Text<1>& function, LineTableRow& row) {
        const auto flag = [&](std::size_t k) { return as<Text<1>>(r.p(k)); };
        return {
            .function = function,
            .writer_flag_90 = flag(26),
            .writer_flag_89 = flag(27),
            .invoice_kind = flag(17),
            .invoice_type = header_.type,
            .invoice_number = header_.number,
            .customer_type = flag(1),
            .customer_code = as<Num<5>>(r.p(2)),
            .line_counter = line_,
            .service_document = row.reference,
            .service_line = row.reference_line,
            .order_number = row.sales_order,
            .order_line = row.order_line,
            .order_delivery = row.order_delivery,
            .delivery_order = as<Num<10>>(r.p(60)),
            .reference_text = as<Text<10>>(r.p(61)),
            .stock_arg_24 = flag(62),
            .delivery_order_line = row.line_number,
            .item_code = row.item_code,
            .revision = row.item_revision,
            .unit = row.unit_of_measure,
            .fiscal_code = row.fiscal_code,
            .goods_origin = row.sales_origin_code,
            .icms_situation = row.icms_situation,
            .simples_situation = row.simples_situation,
            .ipi_situation = row.ipi_situation,
            .pis_situation = row.pis_situation,
            .cofins_situation = row.cofins_situation,
            .pass_through_text = row.writer_class,
            .fiscal_class = row.fiscal_class,
            .special_detail = row.special_detail,
            .assessment = row.assessment,
            .destination = row.delivery_destination,
            .charge_applies = row.financial_charge,
            .line_kind = row.kind,
            .commission = row.commission_percent,
            .application = row.item_application,
            .afm = row.order_afm,
            .quotation_date = row.quotation_date,
            .quantity = row.line_quantity,
            .service_price = row.fine_unit_price,
            .order_price = row.order_value,
            .order_discount = row.discount_value,
            .discount_rate = row.line_discount_percent,
            .use_list = flag(95),
            .price_list = row.price_table,
            .order_currency = row.currency_code,
            .invoice_currency = as<Text<5>>(r.p(31)),
            .charge_rate = as<Rate>(r.p(32)),
            .iss_applies = flag(33),
            .iss_rate = as<Rate>(r.p(34)),
            .ipi_applies_1 = flag(35),
            .ipi_applies_2 = row.ipi_applies,
            .ipi_rate = row.ipi_rate,
            .pis_rate = row.pis_rate,
            .cofins_rate = row.cofins_rate,
            .ipi_share = row.ipi_base_share,
            .discounts_in_price = flag(36),
            .second_discount_rate = row.order_discount_percent,
            .icms_applies_1 = flag(37),
            .icms_applies_2 = row.icms_applies,
            .differential_applies = row.differential_applies,
            .ask_base_share = row.ask_base_share,
            .other_state = as<Text<2>>(r.p(38)),
            .issuer_state = as<Text<2>>(r.p(39)),
            .rate_arg_3 = flag(40),
            .rate_arg_8 = row.icms_percent,
            .rate_arg_7 = flag(43),
            .ipi_in_icms_base = row.ipi_in_icms_base,
            .reduction_code = row.base_reduction,
            .icms_share = row.icms_base_share,
            .substitution_applies = row.subst_applies,
            .ipi_in_substitution_base = row.ipi_in_subst_base,
            .substitution_share = row.subst_base_share,
            .substitution_rate = row.subst_rate,
            .margin = row.subst_margin,
            .alternative_rates = flag(47),
            .alternative_pis_rate = as<Rate>(r.p(48)),
            .alternative_cofins_rate = as<Rate>(r.p(49)),
            .ipi_in_pis_base = row.ipi_in_pis_base,
            .ipi_in_cofins_base = row.ipi_in_cofins_base,
            .icms_in_pis_base = row.icms_in_pis_base,
            .icms_in_cofins_base = row.icms_in_cofins_base,
            .substitution_in_pis_base = row.subst_in_pis_base,
            .substitution_in_cofins_base = row.subst_in_cofins_base,
            .pis_applies = row.pis_applies,
            .cofins_applies = row.cofins_applies,
            .pis_share = row.pis_base_share,
            .cofins_share = row.cofins_base_share,
            .product_lines = products_,
            .charge_lines = charges_,
            .service_lines = services_,
            .observation_lines = observations_,
            .stock_flag = row.stock_posting,
            .import_content_flag = row.writer_flag_c,
            .writer_flag_91 = flag(54),
            .unused_97 = row.ordered_quantity,
            .writer_quantity_92 = row.reserved_quantity,
            .post_volumes = flag(30),
            .net_from_second_weight = flag(57),
            .unit_weight = row.net_weight,
            .second_unit_weight = row.second_unit_weight,
            .package_kind = row.package_kind,
            .package_weight = row.package_weight,
            .units_per_package = row.units_per_package,
            .amounts = amounts_,
            .receivables = row.receivables,
            .other_party_kind = row.writer_flag_a,
            .other_party_type = row.writer_flag_b,
            .other_party_code = row.writer_code,
            .other_party_document = row.writer_text,
            .other_party_line = row.writer_digits,
            .stock_document = row.posting_document,
            .stock_line = row.posting_line,
            .order_quantity = row.total_quantity,
            .invoiced_quantity = row.invoiced_quantity,
            .order_value = row.total_value,
            .invoiced_value = row.invoiced_value,
            .regime = flag(12),
            .credit_rate = as<Num<3, 2>>(r.p(13)),
            .mode = flag(16),
            .register_order = flag(96),
            .order_observations = flag(97),
            .unused_151 = flag(99),
            .observation_limit = observation_limit_,
            .operation_prefix = row.note_group,
            .operation_code = row.note_code,
            .second_operation_prefix = row.sales_item_type,
            .second_operation_code = row.sales_item_topic,
            .stock_posting = flag(100),
            .stock_arg_10 = as<Text<5>>(r.p(101)),
            .stock_arg_11 = flag(103),
            .stock_arg_12 = as<Text<5>>(r.p(104)),
            .stock_arg_13 = flag(106),
            .stock_arg_17 = as<Num<8>>(r.p(108)),
            .stock_arg_18 = as<Num<10>>(r.p(109)),
            .stock_arg_20 = flag(110),
            .stock_arg_25 = flag(111),
            .stock_arg_26 = as<Num<10>>(r.p(112)),
            .stock_arg_27 = as<Text<8>>(r.p(115)),
            .writer_arg_105 = flag(113),
            .writer_arg_106 = as<Text<3>>(r.p(114)),
            .writer_arg_108 = as<Text<15>>(r.p(116)),
            .result = as<Num<5>>(r.result()),
        };
    }

    std::array<Decimal, kTotals> totals_{};
    HeaderRecord header_;
    Num<8> today_;
    Num<2> line_, products_, charges_, services_, observations_;
    Num<2> observation_limit_;
    pgms::LineAmounts amounts_;
    Num<10, 2> simples_credit_;
    Text<1> blank1_;
    Text<3> blank3_;
};
}  // namespace

ERP_REGISTER_PROGRAM(CHK00179, routines::CHK00179);

}  // namespace chk00179_local
}  // namespace erp::chk
