// The records of the tax books' routine calls (the output-register writers,
// the inventory book's delete, own-row writers and row read): a member takes
// only a field of its width and kind, and the routine receives the members
// in its order, then the session's tail.
#include <gtest/gtest.h>

#include "pgms/common/inventory_book_calls.hpp"
#include "pgms/common/output_register_calls.hpp"
#include "routines/CHK/CHK00217.hpp"
#include "routines/DEL/DA068R01.hpp"
#include "routines/INS/DA067N01.hpp"
#include "routines/INS/DA070N01.hpp"
#include "routines/INS/DA071N01.hpp"
#include "routines/INS/DA072N01.hpp"
#include "routines/UPD/DA067C01.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::pgms::call_records_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

using Amount = Num<10, 2>;
using Rate = Num<2, 2>;
using Quantity = Num<8, 3>;
using PerUnit = Num<10, 4>;

TEST(CallRecords, ABookMemberTakesOnlyAFieldOfItsWidthAndKind) {
    // The invoice's key: its number of text, the partner's code of digits.
    static_assert(takes_only<decltype(OutputRegisterHeaderWrite::number), Text<10>, Num<10>>);
    static_assert(takes_only<decltype(OutputRegisterHeaderWrite::partner), Num<5>, Text<5>>);
    static_assert(takes_only<decltype(OutputRegisterCodeWrite::number), Text<10>, Num<10>>);
    // A rate where an amount stands, and the amounts' and quantities'
    // decimals.
    static_assert(takes_only<decltype(OutputRegisterCodeWrite::icms_rate), Rate, Num<4>, Text<4>>);
    static_assert(takes_only<decltype(OutputRegisterCodeWrite::fiscal_code), Text<4>, Rate, Num<4>>);
    static_assert(takes_only<decltype(OutputRegisterCodeWrite::accounting), Amount, Num<12>, Num<9, 3>>);
    static_assert(takes_only<decltype(OutputRegisterItemWrite::quantity), Quantity, Num<9, 2>, Num<11>>);
    static_assert(takes_only<decltype(OutputRegisterItemWrite::pis_per_unit), PerUnit, Num<12, 2>, Num<11, 3>>);
    static_assert(takes_only<decltype(OutputRegisterItemWrite::pis_quantity), Quantity, PerUnit, Amount>);
    static_assert(takes_only<decltype(OutputRegisterItemWrite::line), Num<2>, Text<2>>);
    static_assert(takes_only<decltype(OutputRegisterItemWrite::revenue_account), Text<11>, Num<11>>);
    static_assert(takes_only<decltype(OutputRegisterItemWrite::ipi_framing), Text<3>, Num<3>>);
    // The inventory book: the date and item types of digits, the filters'
    // values of text.
    static_assert(takes_only<decltype(InventoryBookDelete::inventory_date), Num<8>, Text<8>>);
    static_assert(takes_only<decltype(InventoryBookDelete::type_from), Num<2>, Text<2>>);
    static_assert(takes_only<decltype(InventoryBookDelete::status_from), Text<2>, Num<2>>);
    static_assert(takes_only<decltype(OwnRowAmountArgs::stock_quantity), Quantity, Amount, Num<11>>);
    static_assert(takes_only<decltype(OwnRowAmountArgs::stock_value1), Amount, Quantity, Num<12>>);
    static_assert(takes_only<decltype(OwnRowCheck::currency2), Text<5>, Num<5>>);
    static_assert(takes_only<decltype(OwnRowCheck::result), Num<5>, Text<5>>);
    // Bytes without a field type only when said.
    static_assert(!takes<decltype(OwnRowWrite::inventory_date), ArgView>);
}

TEST(CallRecords, TheOutputRegisterWritersReceiveTheMembersInTheirOrder) {
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<3> nf_type, series;
            Text<10> number;
            Num<8> emission, booking, exit;
            Text<1> invoice_type, partner_type;
            Num<5> partner;
            Text<2> state;
            Text<15> state_registration;
            Text<3> sintegra_series, sub_series;
            Text<2> model, situation;
            Text<1> payment, freight_indicator;
            Text<44> access_key;
            Amount suframa, freight, insurance, other;
            Text<1> flag1, flag2, flag3, flag4, cancelled;
        } f;
        const auto got = received(routines::DA071N01, [&] {
            call_output_register_header(
                {.nf_type = f.nf_type, .series = f.series, .number = f.number, .emission = f.emission,
                 .booking = f.booking, .exit = f.exit, .invoice_type = f.invoice_type,
                 .partner_type = f.partner_type, .partner = f.partner, .state = f.state,
                 .state_registration = f.state_registration, .sintegra_series = f.sintegra_series,
                 .sub_series = f.sub_series, .model = f.model, .situation = f.situation, .payment = f.payment,
                 .freight_indicator = f.freight_indicator, .access_key = f.access_key, .suframa = f.suframa,
                 .freight = f.freight, .insurance = f.insurance, .other = f.other, .flag1 = f.flag1,
                 .flag2 = f.flag2, .flag3 = f.flag3, .flag4 = f.flag4, .cancelled = f.cancelled, .tail = tail});
        });
        expect_in_order(got, f, 27, tail);
    }
    {
        struct {
            Text<10> number;
            Text<3> series, nf_type;
            Num<8> booking;
            Text<4> fiscal_code;
            Amount accounting, dif_base;
            Rate dif_rate, fcp_rate;
            Amount dif_value, icms_base;
            Rate icms_rate;
            Amount icms_value, icms_exempt, icms_other, ipi_base, ipi_value, ipi_exempt, ipi_other, st_base;
            Rate st_rate;
            Amount st_value, spare1, spare2;
        } f;
        const auto got = received(routines::DA070N01, [&] {
            call_output_register_code(
                {.number = f.number, .series = f.series, .nf_type = f.nf_type, .booking = f.booking,
                 .fiscal_code = f.fiscal_code, .accounting = f.accounting, .dif_base = f.dif_base,
                 .dif_rate = f.dif_rate, .fcp_rate = f.fcp_rate, .dif_value = f.dif_value,
                 .icms_base = f.icms_base, .icms_rate = f.icms_rate, .icms_value = f.icms_value,
                 .icms_exempt = f.icms_exempt, .icms_other = f.icms_other, .ipi_base = f.ipi_base,
                 .ipi_value = f.ipi_value, .ipi_exempt = f.ipi_exempt, .ipi_other = f.ipi_other,
                 .st_base = f.st_base, .st_rate = f.st_rate, .st_value = f.st_value, .spare1 = f.spare1,
                 .spare2 = f.spare2, .tail = tail});
        });
        expect_in_order(got, f, 24, tail);
    }
}

// The item's tax groups, each in the writer's order.
struct IcmsGroup {
    Text<1> origin;
    Text<2> situation;
    Amount base;
    Rate rate;
    Amount value, exempt, other;
};
struct DifferenceGroup {
    Amount base;
    Rate rate, fcp_rate;
    Amount value, st_base;
    Rate st_rate;
    Amount st_value, spare1, spare2;
};
struct IpiGroup {
    Text<1> period;
    Text<2> situation;
    Text<3> framing;
    Amount base;
    Rate rate;
    Amount value, exempt, other;
};
struct ContributionGroup {
    Text<2> situation;
    Amount base;
    Rate rate;
    Quantity quantity;
    PerUnit per_unit;
    Amount value, exempt, other;
};

TEST(CallRecords, TheOutputRegisterItemWriterReceivesTheMembersInItsOrder) {
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    struct {
        Text<3> nf_type, series;
        Text<10> number;
        Num<2> line;
        Text<1> line_type, invoice_type;
        Text<16> product;
        Text<15> ncm;
        Quantity quantity;
        Text<4> unit;
        Amount goods, discount;
        Text<1> stock;
        Text<8> operation;
        Text<4> fiscal_code, fiscal_code2;
        Amount accounting;
        IcmsGroup icms;
        DifferenceGroup dif;
        IpiGroup ipi;
        ContributionGroup pis, cofins;
        Text<11> revenue_account;
    } f;
    const auto got = received(routines::DA072N01, [&] {
        call_output_register_item({
            .nf_type = f.nf_type, .series = f.series, .number = f.number, .line = f.line,
            .line_type = f.line_type, .invoice_type = f.invoice_type, .product = f.product, .ncm = f.ncm,
            .quantity = f.quantity, .unit = f.unit, .goods = f.goods, .discount = f.discount, .stock = f.stock,
            .operation = f.operation, .fiscal_code = f.fiscal_code, .fiscal_code2 = f.fiscal_code2,
            .accounting = f.accounting, .origin = f.icms.origin, .icms_situation = f.icms.situation,
            .icms_base = f.icms.base, .icms_rate = f.icms.rate, .icms_value = f.icms.value,
            .icms_exempt = f.icms.exempt, .icms_other = f.icms.other, .dif_base = f.dif.base,
            .dif_rate = f.dif.rate, .fcp_rate = f.dif.fcp_rate, .dif_value = f.dif.value, .st_base = f.dif.st_base,
            .st_rate = f.dif.st_rate, .st_value = f.dif.st_value, .spare1 = f.dif.spare1, .spare2 = f.dif.spare2,
            .ipi_period = f.ipi.period, .ipi_situation = f.ipi.situation, .ipi_framing = f.ipi.framing,
            .ipi_base = f.ipi.base, .ipi_rate = f.ipi.rate, .ipi_value = f.ipi.value, .ipi_exempt = f.ipi.exempt,
            .ipi_other = f.ipi.other, .pis_situation = f.pis.situation, .pis_base = f.pis.base,
            .pis_rate = f.pis.rate, .pis_quantity = f.pis.quantity, .pis_per_unit = f.pis.per_unit,
            .pis_value = f.pis.value, .pis_exempt = f.pis.exempt, .pis_other = f.pis.other,
            .cofins_situation = f.cofins.situation, .cofins_base = f.cofins.base, .cofins_rate = f.cofins.rate,
            .cofins_quantity = f.cofins.quantity, .cofins_per_unit = f.cofins.per_unit,
            .cofins_value = f.cofins.value, .cofins_exempt = f.cofins.exempt, .cofins_other = f.cofins.other,
            .revenue_account = f.revenue_account, .tail = tail});
    });
    expect_in_order(got, f, 58, tail);
}

// The twelve amounts of an own-item row, in the routines' order.
struct RowAmounts {
    Quantity stock;
    Amount stock_values[3];
    Quantity receipts;
    Amount receipt_values[3];
    Quantity process;
    Amount process_values[3];
    OwnRowAmountArgs args() {
        return {.stock_quantity = stock, .stock_value1 = stock_values[0], .stock_value2 = stock_values[1],
                .stock_value3 = stock_values[2], .receipt_quantity = receipts,
                .receipt_value1 = receipt_values[0], .receipt_value2 = receipt_values[1],
                .receipt_value3 = receipt_values[2], .process_quantity = process,
                .process_value1 = process_values[0], .process_value2 = process_values[1],
                .process_value3 = process_values[2]};
    }
};

TEST(CallRecords, TheInventoryBookRoutinesReceiveTheMembersInTheirOrder) {
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> mode, item_filter;
            Text<16> item_from, item_to;
            Text<1> commodity_filter;
            Text<10> commodity_from, commodity_to;
            Text<1> origin_filter, origin_from, origin_to, status_filter;
            Text<2> status_from, status_to;
            Text<1> type_filter;
            Num<2> type_from, type_to;
            Num<8> date;
        } f;
        const auto got = received(routines::DA068R01, [&] {
            call_inventory_book_delete(
                {.mode = f.mode, .item_filter = f.item_filter, .item_from = f.item_from, .item_to = f.item_to,
                 .commodity_filter = f.commodity_filter, .commodity_from = f.commodity_from,
                 .commodity_to = f.commodity_to, .origin_filter = f.origin_filter, .origin_from = f.origin_from,
                 .origin_to = f.origin_to, .status_filter = f.status_filter, .status_from = f.status_from,
                 .status_to = f.status_to, .type_filter = f.type_filter, .type_from = f.type_from,
                 .type_to = f.type_to, .inventory_date = f.date, .tail = tail});
        });
        expect_in_order(got, f, 17, tail);
    }
    {
        struct Row {
            Text<16> item;
            Num<8> date;
            RowAmounts amounts;
        };
        struct {
            Row row;
            Text<1> columns;  // the update's alone
        } f;
        const OwnRowWrite row{
            .item = f.row.item, .inventory_date = f.row.date, .amounts = f.row.amounts.args(), .tail = tail};
        expect_in_order(received(routines::DA067N01, [&] { call_own_row_insert(row); }), f.row, 14, tail);
        expect_in_order(received(routines::DA067C01, [&] { call_own_row_update(row, f.columns); }), f, 15, tail);
    }
    {
        struct {
            Text<1> function;
            Text<16> item;
            Num<8> date;
            RowAmounts amounts;
            Text<5> currency2, currency3;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00217, [&] {
            call_own_row_check({.function = f.function, .item = f.item, .inventory_date = f.date,
                                .amounts = f.amounts.args(), .currency2 = f.currency2, .currency3 = f.currency3,
                                .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 18, tail);
    }
}

}  // namespace
}  // namespace erp::pgms
