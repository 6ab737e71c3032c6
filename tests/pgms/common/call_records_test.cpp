// The records of the long routine calls: a member takes a field of its own
// width and kind as it is and nothing else, so two arguments of the same
// width but of different kinds cannot change places and still compile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/common/accountant_read_call.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/common/cost_table_call.hpp"
#include "pgms/common/credit_check_call.hpp"
#include "pgms/common/customer_commercial_call.hpp"
#include "pgms/common/delivery_hours_call.hpp"
#include "pgms/common/import_declaration_calls.hpp"
#include "pgms/common/invoice_generation_call.hpp"
#include "pgms/common/invoice_header_call.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/item_stock_call.hpp"
#include "pgms/common/line_builder_call.hpp"
#include "pgms/common/line_check_call.hpp"
#include "pgms/common/mail_sender_call.hpp"
#include "pgms/common/note_order_check_call.hpp"
#include "pgms/common/order_operation_reader_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/common/other_address_call.hpp"
#include "pgms/common/other_party_goods_call.hpp"
#include "pgms/common/partner_flags_call.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/common/payment_condition_call.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/common/recoverable_taxes_call.hpp"
#include "pgms/common/stock_transfer_call.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "pgms/common/tax_situation_register_calls.hpp"
#include "pgms/common/user_register_calls.hpp"
#include "routines/CHK/CHK00007.hpp"
#include "routines/CHK/CHK00012.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00034.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "routines/CHK/CHK00066.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00083.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00128.hpp"
#include "routines/CHK/CHK00139.hpp"
#include "routines/CHK/CHK00149.hpp"
#include "routines/CHK/CHK00155.hpp"
#include "routines/CHK/CHK00156.hpp"
#include "routines/CHK/CHK00157.hpp"
#include "routines/CHK/CHK00196.hpp"
#include "routines/CHK/CHK00216.hpp"
#include "routines/CHK/CHK00242.hpp"
#include "routines/GEN/GENV0006.hpp"
#include "routines/GEN/GENV0009.hpp"
#include "routines/INS/DA024N01.hpp"
#include "routines/INS/DA030N01.hpp"
#include "routines/INS/DA078N01.hpp"
#include "routines/PRD/PRDV0006.hpp"
#include "routines/UPD/DA024C02.hpp"
#include "routines/UPD/DA030C02.hpp"
#include "routines/UPD/DA078C01.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::pgms::call_records_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

TEST(CallRecords, AMemberTakesOnlyAFieldOfItsWidthAndKind) {
    // Of its width and kind.
    static_assert(takes<decltype(InvoiceGenerationCall::customer_code), Num<5>>);
    static_assert(takes<decltype(InvoiceGenerationCall::payment_condition), Text<2>>);
    static_assert(takes<decltype(LineBuilderCall::quantity), Num<8, 3>>);
    static_assert(takes<decltype(LineCheckCall::line_count), Num<3>>);
    // The same width, another kind: text for digits, digits for text.
    static_assert(!takes<decltype(InvoiceGenerationCall::customer_code), Text<5>>);
    static_assert(!takes<decltype(InvoiceGenerationCall::currency), Num<5>>);
    static_assert(!takes<decltype(LineCheckCall::refused_row), Text<3>>);
    // The same width, other decimals.
    static_assert(!takes<decltype(LineBuilderCall::quantity), Num<11>>);
    static_assert(!takes<decltype(LineBuilderCall::ipi_share), Num<8, 2>>);
    static_assert(!takes<decltype(InvoiceGenerationCall::minimum_billing), Num<12>>);
    // Another width of the same kind.
    static_assert(!takes<decltype(InvoiceGenerationCall::other_state), Text<3>>);
    // Bytes without a field type only when said (as<F>).
    static_assert(!takes<decltype(InvoiceGenerationCall::other_state), ArgView>);

    // The item and quotation routines: the neighbours a caller could take
    // one for the other.
    static_assert(takes_only<decltype(QuotationCall::supplier), Num<5>, Text<5>>);
    static_assert(!takes<decltype(QuotationCall::price), Num<12>>);
    static_assert(!takes<decltype(QuotationCall::quantity), Num<10, 1>>);
    static_assert(!takes<decltype(QuotationCall::supplier_dili), Text<1>>);
    static_assert(takes<decltype(ItemFiscalCall::classification), Text<15>>);
    static_assert(!takes<decltype(ItemFiscalCall::ipi_rate), Num<4>>);
    static_assert(!takes<decltype(ItemFiscalCall::number_17), Num<2, 2>>);
    static_assert(!takes<decltype(ItemStockCall::receipt_tolerance), Num<4>>);
    static_assert(!takes<decltype(ItemStockCall::number_6), Text<8>>);
    static_assert(!takes<decltype(ItemBillingCall::packaging), Text<4>>);
    static_assert(!takes<decltype(ItemBillingCall::changed_on), Num<5, 3>>);
    static_assert(!takes<decltype(OtherPartyGoodsCall::invoice_line), Text<2>>);
    static_assert(!takes<decltype(OtherPartyGoodsCall::signed_quantity), Num<8, 3>>);
    static_assert(!takes<decltype(OtherPartyGoodsCall::amount_1), SNum<10, 2>>);
    static_assert(!takes<decltype(OrderCheckCall::order_number), Text<10>>);
    static_assert(!takes<decltype(OrderCheckCall::line), Text<2>>);
    static_assert(!takes<decltype(OrderLineCall::unit_price), SNum<10, 2>>);
    static_assert(!takes<decltype(OrderLineCall::factor), Num<10, 5>>);
    static_assert(!takes<decltype(InstalmentCall::item_unit), Text<2>>);
    static_assert(!takes<decltype(ApplicationCall::number_14), Text<5>>);
    static_assert(!takes<decltype(RecoverableTaxesCall::icms_rate), Num<4>>);
    static_assert(!takes<decltype(RecoverableTaxesCall::result), Text<5>>);

    Num<5> code;
    const FieldArg<Num<5>> bound = code;
    EXPECT_EQ(bound.view().data, code.data());
    EXPECT_EQ(bound.view().size, 5u);
    char bytes[7] = {};
    const FieldArg<Text<2>> said = as<Text<2>>(ArgView{bytes, sizeof bytes});
    EXPECT_EQ(said.view().data, bytes);
    EXPECT_EQ(said.view().size, sizeof bytes);  // handed on as it came; the call checks the width
}

// The registry readers' records: where an argument of digits and one of
// text have the same width, each takes only its own.
TEST(CallRecords, TheReadersTakeOnlyTheFieldsTheyAnswer) {
    // Of its width and kind.
    static_assert(takes<decltype(PartnerReadCall::cnpj), Num<15>>);
    static_assert(takes<decltype(PartnerFlagsCall::suframa_registration), Text<15>>);
    static_assert(takes<decltype(NoteHeaderCall::nfe_series), Num<3>>);
    static_assert(takes<decltype(NoteLineCall::account), Text<11>>);
    // Digits where text of that width stands, and text where digits stand.
    static_assert(!takes<decltype(PartnerReadCall::cnpj), Text<15>>);
    static_assert(!takes<decltype(PartnerReadCall::state_registration), Num<15>>);
    static_assert(!takes<decltype(PartnerReadCall::code), Text<5>>);
    static_assert(!takes<decltype(PartnerReadCall::unused_8), Num<5>>);
    static_assert(!takes<decltype(PartnerFlagsCall::work_19), Text<3>>);
    static_assert(!takes<decltype(TaxSituationCall::simples_situation), Text<3>>);
    static_assert(!takes<decltype(TaxSituationCall::observation_code), Num<3>>);
    static_assert(!takes<decltype(OtherAddressCall::cpf), Text<11>>);
    static_assert(!takes<decltype(AccountantReadCall::crc), Num<11>>);
    static_assert(!takes<decltype(NoteHeaderCall::series), Num<3>>);
    static_assert(!takes<decltype(NoteHeaderCall::nfe_series), Text<3>>);
    static_assert(!takes<decltype(NoteLineCall::document_code), Num<5>>);
    // The same width, other decimals: the rates and the amounts.
    static_assert(!takes<decltype(TaxSituationCall::deferral_percentage), Num<5, 2>>);
    static_assert(!takes<decltype(TaxSituationCall::substitution_rate), Num<3, 6>>);
    static_assert(!takes<decltype(NoteLineCall::quantity), Num<11>>);
    static_assert(!takes<decltype(NoteHeaderCall::freight), Num<12>>);
}

// A reader's answers land in the fields that name them. The routine's
// stand-in fills each argument with a mark of its position (position 1 "!",
// 2 "\"", ... as the characters run) and the call must hand over the widths
// the routine declares, in its order.
char mark(std::size_t position) { return static_cast<char>('!' + position - 1); }

int mark_each(Args a) {
    for (std::size_t i = 0; i + 3 < a.size(); ++i) std::memset(a[i].data, mark(i + 1), a[i].size);
    return 0;
}

template <class F>
void expect_marked(const F& field, std::size_t position, const char* named) {
    EXPECT_EQ(field.view(), std::string(F::size(), mark(position))) << named;
}

std::vector<std::size_t> widths(const RecordedCall& call) {
    std::vector<std::size_t> w;
    for (const std::string& a : call.args) w.push_back(a.size());
    w.resize(w.size() - 3);  // the database type and the handles
    return w;
}

TEST(CallRecords, AReaderHandsEachAnswerToTheFieldThatNamesIt) {
    char database_type[15] = {}, env[4] = {}, conn[4] = {};
    const DatabaseTail tail{{database_type, 15}, {env, 4}, {conn, 4}};
    Text<1> type("T"), function("5");
    Num<5> code, result;
    {
        RecordingFake reader(routines::CHK00157, mark_each);
        PartnerData p;
        read_partner(type, code, p, result, tail);
        ASSERT_EQ(reader.calls().size(), 1u);
        std::vector<std::size_t> declared = {1, 5, 15, 11, 55, 20, 2, 5, 11, 2, 1, 15, 15, 40, 5, 10, 30, 8, 30, 2, 2};
        declared.insert(declared.end(), 11, 20);
        declared.insert(declared.end(), {8, 10, 55, 5});
        EXPECT_EQ(widths(reader.calls()[0]), declared);
        expect_marked(p.cnpj, 3, "cnpj");
        expect_marked(p.name, 5, "name");
        expect_marked(p.short_name, 6, "short name");
        expect_marked(p.person_type, 11, "person type");
        expect_marked(p.state_registration, 12, "state registration");
        expect_marked(p.municipal_registration, 13, "municipal registration");
        expect_marked(p.street, 14, "street");
        expect_marked(p.postal_code, 18, "postal code");
        expect_marked(p.state, 20, "state");
        expect_marked(p.country, 21, "country");
        expect_marked(p.phone(), 23, "telephone");
        expect_marked(p.fax(), 25, "fax");
        expect_marked(p.unused_35, 35, "last");
        expect_marked(result, 36, "result");
    }
    {
        RecordingFake routine(routines::CHK00053, mark_each);
        PartnerFlags f;
        read_partner_flags(function, type, code, f, result, tail);
        ASSERT_EQ(routine.calls().size(), 1u);
        EXPECT_EQ(widths(routine.calls()[0]), (std::vector<std::size_t>{1, 1, 5, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1,
                                                                         1, 1, 1, 20, 3, 110, 8, 15, 7, 1, 1, 1, 5}));
        expect_marked(f.customer_flags[0], 4, "first customer flag");
        expect_marked(f.delivery_hours, 18, "delivery hours");
        expect_marked(f.suframa_registration, 22, "SUFRAMA registration");
        expect_marked(f.taxpayer, 24, "taxpayer flag");
        expect_marked(f.work_26, 26, "last");
        expect_marked(result, 27, "result");
    }
}


TEST(CallRecords, TheRoutineReceivesTheMembersInItsOrder) {
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> function;
            Text<16> item;
            Text<1> supplier_type;
            Num<5> supplier;
            QuotationAnswers answers;  // every answer, in the routine's order
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00050, [&] {
            call_quotations(
                f.answers.call(f.function, f.item, f.supplier_type, f.supplier, f.result, tail));
        });
        expect_in_order(got, f, 18, tail);
    }
    {
        struct {
            Text<1> function;
            Text<16> item;
            Text<15> tax_class;
            Text<40> description;
            Num<2, 2> ipi, pis, cofins;
            Text<4> text_8;
            Text<1> base_reduction, substitution;
            Text<2> reduction_code;
            Text<1> flag_12;
            Text<15> classification;
            Num<7> number_14;
            Text<3> code_15;
            Num<2> number_16;
            Num<4> number_17;
            Text<1> assessment;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00025, [&] {
            call_item_fiscal({.function = f.function, .item = f.item, .tax_class = f.tax_class,
                              .description = f.description, .ipi_rate = f.ipi, .pis_rate = f.pis,
                              .cofins_rate = f.cofins, .text_8 = f.text_8, .base_reduction = f.base_reduction,
                              .substitution = f.substitution, .reduction_code = f.reduction_code,
                              .flag_12 = f.flag_12, .classification = f.classification, .number_14 = f.number_14,
                              .code_15 = f.code_15, .number_16 = f.number_16, .number_17 = f.number_17,
                              .assessment = f.assessment, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 19, tail);
    }
    {
        struct {
            Text<1> function;
            Text<16> item;
            Text<1> flag_3, flag_4;
            Num<2, 2> rate_5;
            Num<8> number_6;
            Text<1> default_location_flag;
            Text<10> default_location;
            Num<8, 3> quantity_9;
            Num<4> number_10;
            Text<1> flag_11;
            Num<4> numbers[3];
            Text<1> flag_15;
            Num<8, 3> quantities[6];
            Num<2, 2> rate_22, receipt_tolerance;
            Text<2> planner;
            Text<1> flag_25;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00016, [&] {
            call_item_stock({.function = f.function, .item = f.item, .flag_3 = f.flag_3, .flag_4 = f.flag_4,
                             .rate_5 = f.rate_5, .number_6 = f.number_6,
                             .default_location_flag = f.default_location_flag,
                             .default_location = f.default_location, .quantity_9 = f.quantity_9,
                             .number_10 = f.number_10, .flag_11 = f.flag_11,
                             .numbers_12 = {f.numbers[0], f.numbers[1], f.numbers[2]}, .flag_15 = f.flag_15,
                             .quantities = {f.quantities[0], f.quantities[1], f.quantities[2], f.quantities[3],
                                            f.quantities[4], f.quantities[5]},
                             .rate_22 = f.rate_22, .receipt_tolerance = f.receipt_tolerance,
                             .planner = f.planner, .flag_25 = f.flag_25, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 26, tail);
    }
    {
        // The receiving-note screens' short list: the over-delivery only.
        static_assert(takes_only<decltype(OverDeliveryCall::over_delivery), Num<2, 2>, Num<4>, Text<4>, Num<4, 2>>);
        struct {
            Text<1> function;
            Text<16> item;
            Num<2, 2> over_delivery;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00016, [&] {
            call_over_delivery({.function = f.function, .item = f.item, .over_delivery = f.over_delivery,
                                .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 4, tail);
    }
    {
        // The invoice lines screen's list: two quantities of three decimals.
        static_assert(takes_only<decltype(ItemSalesCall::sales_multiple), Num<8, 3>, Num<11>, Text<11>, Num<9, 2>>);
        static_assert(takes_only<decltype(ItemSalesCall::quantity_4), Num<8, 3>, Num<11>, Text<11>, Num<2, 2>>);
        static_assert(takes_only<decltype(ItemSalesCall::item), Text<16>, Num<16>, Text<15>>);
        struct {
            Text<1> function;
            Text<16> item;
            Num<8, 3> sales_multiple, quantity_4;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00016, [&] {
            call_item_sales({.function = f.function, .item = f.item, .sales_multiple = f.sales_multiple,
                             .quantity_4 = f.quantity_4, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 5, tail);
    }
    {
        struct {
            Text<1> function;
            Text<16> item;
            Text<4> species;
            Num<4> packaging;
            Text<1> group;
            Num<2, 2> rates[5];
            Text<1> flag_11;
            Num<8> changed_on;
            Text<11> accounts[10];
            Text<1> origin;
            Text<2> sale_type;
            Text<1> kind;
            Text<3> topic;
            Num<8, 3> quantities[3];
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00073, [&] {
            call_item_billing(
                {.function = f.function, .item = f.item, .species = f.species, .packaging = f.packaging,
                 .group = f.group, .discount_rate = f.rates[0], .commission_rate = f.rates[1],
                 .icms_rate = f.rates[2], .icms_rate_2 = f.rates[3], .icms_rate_3 = f.rates[4],
                 .flag_11 = f.flag_11, .changed_on = f.changed_on,
                 .accounts = {f.accounts[0], f.accounts[1], f.accounts[2], f.accounts[3], f.accounts[4],
                              f.accounts[5], f.accounts[6], f.accounts[7], f.accounts[8], f.accounts[9]},
                 .origin = f.origin, .sale_type = f.sale_type, .kind = f.kind, .topic = f.topic,
                 .quantities = {f.quantities[0], f.quantities[1], f.quantities[2]}, .result = f.result,
                 .tail = tail});
        });
        expect_in_order(got, f, 30, tail);
    }
    {
        struct {
            Text<1> function, operation, partner_type;
            Num<5> partner;
            Text<10> invoice_number;
            Num<2> invoice_line;
            Text<16> item;
            Text<55> description;
            Text<4> unit;
            Text<1> item_field;
            Num<8, 3> quantity_1, quantity_2;
            Num<8> date_1, date_2, date_3;
            Num<10, 2> amount_1, amount_2;
            Text<10> text_18;
            Num<2> number_19;
            Num<10> receiving_note;
            Num<3> receiving_note_line;
            SNum<8, 3> signed_quantity;
            SNum<10, 2> signed_amount;
            Num<5> result;
        } f;
        const OtherPartyGoodsCall call{
            .function = f.function, .operation = f.operation, .partner_type = f.partner_type,
            .partner = f.partner, .invoice_number = f.invoice_number, .invoice_line = f.invoice_line,
            .item = f.item, .description = f.description, .unit = f.unit, .item_field = f.item_field,
            .quantity_1 = f.quantity_1, .quantity_2 = f.quantity_2, .date_1 = f.date_1, .date_2 = f.date_2,
            .date_3 = f.date_3, .amount_1 = f.amount_1, .amount_2 = f.amount_2, .text_18 = f.text_18,
            .number_19 = f.number_19, .receiving_note = f.receiving_note,
            .receiving_note_line = f.receiving_note_line, .signed_quantity = f.signed_quantity,
            .signed_amount = f.signed_amount, .result = f.result};
        const auto a = call.arguments();
        const std::vector<ArgView> got(a.begin(), a.end());
        expect_in_order(got, f, 24);
    }
    {
        struct {
            Text<1> function, flags[9];
            Num<10, 2> amount_11, kept_amount;
            Num<2, 2> kept_rate;
            Num<10, 2> values[8], amounts[5];
            Num<2, 2> icms_rate, kept_rate_2;
            Num<10, 2> icms_base;
            Text<1> origin;
            Text<2> text_31;
            Num<5> result;
        } f;
        const RecoverableTaxesCall call{
            .function = f.function, .differential = f.flags[0], .recover_difference = f.flags[1],
            .import = f.flags[2], .resale = f.flags[3], .recover_pis = f.flags[4], .recover_cofins = f.flags[5],
            .recover_ipi = f.flags[6], .recover_icms = f.flags[7], .return_flag = f.flags[8],
            .amount_11 = f.amount_11, .kept_amount = f.kept_amount, .kept_rate = f.kept_rate,
            .difference = f.values[0], .material = f.values[1], .invoice_value = f.values[2], .pis = f.values[3],
            .cofins = f.values[4], .substitution = f.values[5], .ipi = f.values[6], .icms = f.values[7],
            .amounts = {f.amounts[0], f.amounts[1], f.amounts[2], f.amounts[3], f.amounts[4]},
            .icms_rate = f.icms_rate, .kept_rate_2 = f.kept_rate_2, .icms_base = f.icms_base,
            .origin = f.origin, .text_31 = f.text_31, .result = f.result};
        const auto a = call.arguments();
        const std::vector<ArgView> got(a.begin(), a.end());
        expect_in_order(got, f, 32);
    }
}

TEST(CallRecords, TheOrderAndApplicationRoutinesReceiveTheMembersInTheirOrder) {
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> function, order_type;
            Num<10> order_number;
            Num<2> revision;
            Text<1> supplier_type;
            Num<5> supplier;
            Text<2> buyer, expediter, code_9, code_10, code_11;
            Text<3> code_12;
            Text<1> flag_13;
            Num<5> number_14;
            Text<2> payment_term;
            Num<8> date_16;
            Num<2> number_17, line;
            Num<15> cnpj;
            Num<11> cpf;
            Text<1> kind;
            Text<20> supplier_name, buyer_name;
            Text<1> read_option;
            Text<15> person_code;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00149, [&] {
            call_order_check({.function = f.function, .order_type = f.order_type, .order_number = f.order_number,
                              .revision = f.revision, .supplier_type = f.supplier_type, .supplier = f.supplier,
                              .buyer = f.buyer, .expediter = f.expediter, .code_9 = f.code_9,
                              .code_10 = f.code_10, .code_11 = f.code_11, .code_12 = f.code_12,
                              .flag_13 = f.flag_13, .number_14 = f.number_14, .payment_term = f.payment_term,
                              .date_16 = f.date_16, .number_17 = f.number_17, .line = f.line,
                              .supplier_cnpj = f.cnpj, .supplier_cpf = f.cpf, .supplier_kind = f.kind,
                              .supplier_name = f.supplier_name, .buyer_name = f.buyer_name,
                              .read_option = f.read_option, .person_code = f.person_code, .result = f.result,
                              .tail = tail});
        });
        expect_in_order(got, f, 26, tail);
    }
    {
        struct {
            Text<1> function, order_type;
            Num<10> order_number;
            Num<2> line;
            Text<16> item;
            Num<10> number_6;
            Text<2> revision;
            Text<15> person_code;
            Text<4> unit;
            Num<8, 7> factor;
            Text<5> currency;
            Num<10, 2> unit_price;
            SNum<10, 2> added_1, added_2;
            Num<2, 2> rate;
            Num<8> date;
            Text<2> code_17;
            Num<2> number_18, instalment;
            Text<1> person_status;
            Text<55> description;
            Text<15> user_id;
            Text<8> program;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00115, [&] {
            call_order_line({.function = f.function, .order_type = f.order_type, .order_number = f.order_number,
                             .line = f.line, .item = f.item, .number_6 = f.number_6, .revision = f.revision,
                             .person_code = f.person_code, .unit = f.unit, .factor = f.factor,
                             .currency = f.currency, .unit_price = f.unit_price, .added_value_1 = f.added_1,
                             .added_value_2 = f.added_2, .rate = f.rate, .date = f.date, .code_17 = f.code_17,
                             .number_18 = f.number_18, .instalment = f.instalment,
                             .person_status = f.person_status, .description = f.description,
                             .user_id = f.user_id, .program = f.program, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 24, tail);
    }
    {
        struct {
            Text<1> function, order_type;
            Num<10> order_number;
            Num<2> revision;
            Text<2> buyer;
            Text<20> buyer_name;
            Num<2> line;
            Text<4> item_unit, order_unit;
            Num<8, 7> factor;
            Num<2> instalment;
            Num<8> dates[3];
            Num<8, 3> ordered, received, third, open;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00078, [&] {
            call_instalment({.function = f.function, .order_type = f.order_type, .order_number = f.order_number,
                             .revision = f.revision, .buyer = f.buyer, .buyer_name = f.buyer_name,
                             .line = f.line, .item_unit = f.item_unit, .order_unit = f.order_unit,
                             .factor = f.factor, .instalment = f.instalment,
                             .dates = {f.dates[0], f.dates[1], f.dates[2]}, .ordered = f.ordered,
                             .received = f.received, .third = f.third, .open = f.open, .result = f.result,
                             .tail = tail});
        });
        expect_in_order(got, f, 19, tail);
    }
    {
        struct {
            Text<1> function;
            Text<15> application;
            ApplicationAnswers answers;  // every answer, in the routine's order
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00007, [&] {
            call_application(f.answers.call(f.function, f.application, f.result, tail));
        });
        expect_in_order(got, f, 34, tail);
    }
    {
        // The receiving-note screens' short list: the short name and the
        // status, each only in a field of its own width and kind.
        static_assert(takes_only<decltype(ApplicationStatusCall::application), Text<15>, Num<15>, Text<55>>);
        static_assert(takes_only<decltype(ApplicationStatusCall::description), Text<55>, Text<15>, Text<20>>);
        static_assert(takes_only<decltype(ApplicationStatusCall::status), Text<1>, Num<1>, Text<2>>);
        struct {
            Text<1> function;
            Text<15> application;
            Text<55> description;
            Text<1> status;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00007, [&] {
            call_application_status({.function = f.function, .application = f.application,
                                     .description = f.description, .status = f.status, .result = f.result,
                                     .tail = tail});
        });
        expect_in_order(got, f, 5, tail);
    }
}

// The calls the stock and receiving screens make with the fields they do
// not keep: the other parties' goods routine with the screen's tail after
// its own arguments, the receiving-note header reader, the order check in
// the receiving screens' list and the invoice header routine.
TEST(CallRecords, TheReceivingScreensCallsReachTheRoutineInItsOrder) {
    // An instalment's order line, and an electronic invoice's series, are
    // digits: blank text of the same width does not take their place.
    static_assert(!takes<decltype(InstalmentCall::line), Text<2>>);
    static_assert(!takes<decltype(InstalmentCall::instalment), Text<2>>);
    static_assert(!takes<decltype(NoteHeaderCall::nfe_series), Text<3>>);
    // The receiving screens' order check answers a person tax id of 15
    // digits, the manager's of 11.
    static_assert(takes_only<decltype(NoteOrderCheckCall::partner_cpf), Num<15>, Num<11>>);
    static_assert(!takes<decltype(NoteOrderCheckCall::number_13), Text<5>>);
    static_assert(!takes<decltype(InvoiceHeaderCall::nfe_series), Text<3>>);
    static_assert(!takes<decltype(InvoiceHeaderCall::receiving_note), Text<10>>);
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> function, operation;
            OtherPartyGoodsFields fields;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00083, [&] {
            call_other_party_goods(f.fields.call(f.function, f.operation, f.result), tail);
        });
        expect_in_order(got, f, 24, tail);
    }
    {
        struct {
            Text<1> function;
            Num<10> note;
            NoteHeaderFields fields;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00066,
                                    [&] { call_note_header(f.fields.call(f.function, f.note, f.result, tail)); });
        expect_in_order(got, f, 33, tail);
    }
    {
        struct {
            Text<1> function, order_type;
            Num<10> order_number;
            NoteOrderCheckAnswers answers;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00149, [&] {
            call_note_order_check(f.answers.call(f.function, f.order_type, f.order_number, f.result, tail));
        });
        expect_in_order(got, f, 25, tail);
    }
    {
        struct {
            Text<1> function;
            InvoiceHeaderFields fields;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00155,
                                    [&] { call_invoice_header(f.fields.call(f.function, f.result, tail)); });
        expect_in_order(got, f, 26, tail);
    }
}


// The purchase history routine: its tax numbers, order number, price and
// factor are digits, its neighbours of the same width text, and the
// routine receives the members in its order, its answers landing in the
// fields the caller named.
TEST(CallRecords, ThePurchaseHistoryRoutineReceivesTheMembersInItsOrder) {
    static_assert(takes_only<decltype(PurchaseHistoryCall::supplier_cnpj), Num<15>, Text<15>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::application), Num<15>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::order_number), Text<10>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::price), Text<12>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::price), Num<8, 4>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::factor), Num<10, 5>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::reserved_28), Num<12, 2>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::line), Text<2>>);
    static_assert(!takes<decltype(PurchaseHistoryCall::carrier), Text<5>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> function;
            Text<16> item;
            PurchaseHistoryAnswers answers;  // every other argument, in the routine's order
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00156, [&] {
            call_purchase_history(f.answers.call(f.function, f.item, f.result, tail));
        });
        expect_in_order(got, f, 37, tail);
    }
    {
        // Through the answers record, with the caller's own unit and
        // factor: the routine's 20th and 21st arguments are the caller's.
        Text<1> three("3");
        Text<16> item;
        Text<4> unit;
        Num<8, 7> factor;
        Num<5> result;
        PurchaseHistoryAnswers answers;
        PurchaseHistoryCall c = answers.call(three, item, result, tail);
        c.purchase_unit = unit;
        c.factor = factor;
        const auto got = received(routines::CHK00156, [&] { call_purchase_history(c); });
        ASSERT_EQ(got.size(), 42u);
        EXPECT_EQ(got[0].data, three.data());
        EXPECT_EQ(got[1].data, item.data());
        EXPECT_EQ(got[19].data, unit.data());
        EXPECT_EQ(got[20].data, factor.data());
        EXPECT_EQ(got[32].data, answers.any_supplier.data());
        EXPECT_EQ(got[36].data, result.data());
    }
}


// The sales screens' records.
TEST(CallRecords, TheCustomerCommercialDataReachTheRoutineInItsOrder) {
    // Digits where text of that width stands, text where digits stand, other decimals.
    static_assert(takes_only<decltype(CustomerCommercialCall::carrier), Num<5>, Text<5>>);
    static_assert(!takes<decltype(CustomerCommercialCall::price_list), Num<5>>);
    static_assert(!takes<decltype(CustomerCommercialCall::code_23), Num<2>>);
    static_assert(!takes<decltype(CustomerCommercialCall::discount), Num<4>>);
    static_assert(!takes<decltype(CustomerCommercialCall::minimum_invoice), Num<12>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    struct {
        Text<1> function, type;
        Num<5> code;
        CustomerCommercialAnswers answers;  // every answer, in the routine's order
        Num<5> result;
    } f;
    const auto got = received(routines::CHK00064, [&] {
        call_customer_commercial(f.answers.call(f.function, f.type, f.code, f.result, tail));
    });
    expect_in_order(got, f, 26, tail);
}

TEST(CallRecords, TheItemDataReachTheRoutineInItsOrder) {
    static_assert(!takes<decltype(ItemMasterCall::gtin), Text<15>>);
    static_assert(!takes<decltype(ItemMasterCall::amount_10), Num<8, 3>>);
    static_assert(!takes<decltype(ItemMasterCall::quantity_12), Num<10, 1>>);
    static_assert(!takes<decltype(ItemMasterCall::code_9), Num<13>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    struct {
        Text<1> function;
        Text<16> item;
        ItemMasterAnswers answers;  // every answer, in the routine's order
        Num<5> result;
    } f;
    const auto got = received(routines::CHK00043, [&] {
        call_item_master(f.answers.call(f.function, f.item, f.result, tail));
    });
    expect_in_order(got, f, 14, tail);

    // The invoice generators' and the fiscal file's list: the database type
    // and the handles only after the result.
    const auto short_list = received(routines::CHK00043, [&] {
        call_item_master(
            f.answers.call(f.function, f.item, f.result, DatabaseTail{tail.database_type, tail.env, tail.conn}));
    });
    ASSERT_EQ(short_list.size(), 17u);
    erp::testing::expect_fields_in_order(short_list, f, 14);
    EXPECT_EQ(short_list[14].data, tail.database_type.data);
    EXPECT_EQ(short_list[16].data, tail.conn.data);
}


// The invoice generation's routines: the cost table, the credit check, the
// payment condition and the stock transfer of a line.
TEST(CallRecords, TheInvoiceGenerationRoutinesReceiveTheMembersInTheirOrder) {
    // The cost quantity is signed, the quantity after it not; a customer's
    // code and an invoice's number are digits, the sale type and series text.
    static_assert(takes_only<decltype(CostTableCall::cost_quantity), SNum<8, 3>, Num<8, 3>, Text<11>>);
    static_assert(takes_only<decltype(CostTableCall::quantity_11), Num<8, 3>, SNum<8, 3>, Num<11>>);
    static_assert(takes_only<decltype(CostTableCall::number_2), Num<10>, Text<10>>);
    static_assert(!takes<decltype(CostTableCall::text_5), Num<10>>);
    static_assert(takes_only<decltype(CreditCheckCall::customer_code), Num<5>, Text<5>>);
    static_assert(takes_only<decltype(CreditCheckCall::invoice_number), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(CreditCheckCall::text_12), Text<10>, Num<10>>);
    static_assert(takes_only<decltype(CreditCheckCall::receivable), Num<10, 2>, Num<12>, SNum<10, 2>>);
    static_assert(takes_only<decltype(PaymentConditionCall::financial_percentage), Num<2, 2>, Num<4>, Text<4>>);
    static_assert(takes_only<decltype(PaymentConditionCall::number_6), Num<3>, Text<3>>);
    static_assert(!takes<decltype(PaymentConditionCall::amount_11), Num<12>>);
    static_assert(takes_only<decltype(StockTransferCall::delivery_order), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(StockTransferCall::reference_text), Text<10>, Num<10>>);
    static_assert(takes_only<decltype(StockTransferCall::line_number), Num<2>, Text<2>>);
    static_assert(takes_only<decltype(StockTransferCall::quantity), Num<8, 3>, SNum<8, 3>, Num<11>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> function;
            Num<10> number_2;
            Text<16> item;
            Text<5> text_4;
            Text<10> text_5, text_6;
            Text<15> text_7;
            Num<8> date;
            Num<10> number_9;
            SNum<8, 3> cost_quantity;
            Num<8, 3> quantity_11;
            CostTableCall::Table costs;
            Text<1> text_13;
            Num<1> number_14;
            Num<4> number_15;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00012, [&] {
            call_cost_table({.function = f.function, .number_2 = f.number_2, .item = f.item, .text_4 = f.text_4,
                             .text_5 = f.text_5, .text_6 = f.text_6, .text_7 = f.text_7, .date = f.date,
                             .number_9 = f.number_9, .cost_quantity = f.cost_quantity,
                             .quantity_11 = f.quantity_11, .costs = f.costs, .text_13 = f.text_13,
                             .number_14 = f.number_14, .number_15 = f.number_15, .result = f.result,
                             .tail = tail});
        });
        expect_in_order(got, f, 16, tail);
    }
    {
        // The answers record's call: the item and the result the caller's,
        // every other argument the record's.
        Text<1> four("4");
        Text<16> item;
        Num<5> result;
        CostTableAnswers answers;
        const auto got = received(routines::CHK00012,
                                    [&] { call_cost_table(answers.call(four, item, result, tail)); });
        ASSERT_EQ(got.size(), 21u);
        EXPECT_EQ(got[1].data, answers.number_2.data());
        EXPECT_EQ(got[2].data, item.data());
        EXPECT_EQ(got[3].data, answers.text_4.data());
        EXPECT_EQ(got[9].data, answers.cost_quantity.data());
        EXPECT_EQ(got[11].data, answers.costs.data());
        EXPECT_EQ(got[14].data, answers.number_15.data());
        EXPECT_EQ(got[15].data, result.data());
    }
    {
        struct {
            Text<1> function, customer_type;
            Num<5> customer_code;
            Text<3> sale_type, series;
            Text<1> invoice_type;
            Num<10> invoice_number;
            Num<10, 2> limit, amount_9, amount_10, receivable;
            Text<10> text_12;
            Num<10> number_13;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00034, [&] {
            call_credit_check({.function = f.function, .customer_type = f.customer_type,
                               .customer_code = f.customer_code, .text_4 = f.sale_type, .text_5 = f.series,
                               .invoice_type = f.invoice_type, .invoice_number = f.invoice_number,
                               .credit_limit = f.limit, .amount_9 = f.amount_9, .amount_10 = f.amount_10,
                               .receivable = f.receivable, .text_12 = f.text_12, .number_13 = f.number_13,
                               .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 14, tail);
    }
    {
        struct {
            Text<1> function;
            Text<2> condition;
            PaymentConditionAnswers answers;  // every answer, in the routine's order
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00242, [&] {
            call_payment_condition(f.answers.call(f.function, f.condition, f.result, tail));
        });
        expect_in_order(got, f, 14, tail);
    }
    {
        struct {
            Text<1> function;
            Num<10> delivery_order;
            Num<2> delivery_order_line;
            Text<1> invoice_type;
            Num<10> invoice_number;
            Num<2> line_number;
            Num<10> stock_document;
            Num<3> stock_line;
            Text<16> item_code;
            Text<5> text_10;
            Text<1> text_11;
            Text<5> text_12;
            Text<1> text_13;
            Text<10> reference_text;
            Text<15> application;
            Text<50> text_16;
            Num<8> number_17;
            Num<10> number_18;
            Text<2> movement_kind;
            Text<1> text_20;
            Num<8, 3> quantity;
            Text<1> texts[4];
            Num<10> number_26;
            Text<8> text_27;
            Text<15> text_28;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00139, [&] {
            call_stock_transfer(
                {.function = f.function, .delivery_order = f.delivery_order,
                 .delivery_order_line = f.delivery_order_line, .invoice_type = f.invoice_type,
                 .invoice_number = f.invoice_number, .line_number = f.line_number,
                 .stock_document = f.stock_document, .stock_line = f.stock_line, .item_code = f.item_code,
                 .text_10 = f.text_10, .text_11 = f.text_11, .text_12 = f.text_12, .text_13 = f.text_13,
                 .reference_text = f.reference_text, .application = f.application, .text_16 = f.text_16,
                 .number_17 = f.number_17, .number_18 = f.number_18, .movement_kind = f.movement_kind,
                 .text_20 = f.text_20, .quantity = f.quantity, .text_22 = f.texts[0], .text_23 = f.texts[1],
                 .text_24 = f.texts[2], .text_25 = f.texts[3], .number_26 = f.number_26, .text_27 = f.text_27,
                 .text_28 = f.text_28, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 29, tail);
    }
}

// The import declaration screen's calls: the line check, the search for the
// invoice that uses a declaration number and the declaration's writers,
// the declaration's data in one order for all three.
TEST(CallRecords, TheImportDeclarationCallsReachTheRoutinesInTheirOrder) {
    static_assert(takes_only<decltype(ImportDeclarationData::import_type), Num<1>, Text<1>>);
    static_assert(takes_only<decltype(ImportDeclarationData::exporter_code), Num<5>, Text<5>>);
    static_assert(takes_only<decltype(ImportDeclarationData::acquirer_cnpj), Num<14>, Text<14>, Num<15>>);
    static_assert(takes_only<decltype(ImportDeclarationData::transport_way), Text<2>, Num<2>>);
    static_assert(takes_only<decltype(ImportDeclarationData::afrmm_value), Num<10, 2>, Num<12>>);
    static_assert(takes_only<decltype(DeclarationSearchCall::line), Num<2>, Text<2>>);
    static_assert(takes_only<decltype(InvoiceLineCheckCall::issue_date), Num<8>, Text<8>>);
    static_assert(takes_only<decltype(InvoiceLineCheckCall::item_code_2), Text<2>, Num<2>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    struct Declaration {
        Text<15> number;
        Text<1> type;
        Num<8> registration_date, clearance_date;
        Text<20> clearance_place;
        Text<2> clearance_state, transport_way;
        Num<10, 2> afrmm_value;
        Num<1> import_type;
        Num<14> acquirer_cnpj;
        Text<2> acquirer_state;
        Text<1> exporter_type;
        Num<5> exporter_code;
        ImportDeclarationData data() {
            return {.number = number, .type = type, .registration_date = registration_date,
                    .clearance_date = clearance_date, .clearance_place = clearance_place,
                    .clearance_state = clearance_state, .transport_way = transport_way, .afrmm_value = afrmm_value,
                    .import_type = import_type, .acquirer_cnpj = acquirer_cnpj, .acquirer_state = acquirer_state,
                    .exporter_type = exporter_type, .exporter_code = exporter_code};
        }
    };
    {
        struct {
            Text<1> function, invoice_type;
            Num<10> invoice_number;
            Num<8> issue_date;
            Num<2> line;
            Num<10> number_6;
            Text<2> text_7;
            Text<15> text_8;
            Text<1> origin;
            Text<2> text_10;
            Text<16> item;
            Text<2> item_2;
            Text<1> text_13, text_14;
            Text<55> description;
            Text<4> unit;
            Text<1> flag;
            Text<11> text_18;
            Text<15> text_19;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00216, [&] {
            call_invoice_line_check({.function = f.function, .invoice_type = f.invoice_type,
                                     .invoice_number = f.invoice_number, .issue_date = f.issue_date,
                                     .line = f.line, .number_6 = f.number_6, .text_7 = f.text_7,
                                     .text_8 = f.text_8, .goods_origin = f.origin, .text_10 = f.text_10,
                                     .item_code = f.item, .item_code_2 = f.item_2, .text_13 = f.text_13,
                                     .text_14 = f.text_14, .description = f.description, .unit = f.unit,
                                     .item_flag = f.flag, .text_18 = f.text_18, .text_19 = f.text_19,
                                     .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 20, tail);
    }
    {
        struct {
            Text<1> function, invoice_type;
            Num<10> invoice_number;
            Num<2> line;
            Declaration declaration;
            Text<20> exporter_short_name;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00128, [&] {
            call_declaration_search({.function = f.function, .invoice_type = f.invoice_type,
                                     .invoice_number = f.invoice_number, .line = f.line,
                                     .declaration = f.declaration.data(),
                                     .exporter_short_name = f.exporter_short_name, .result = f.result,
                                     .tail = tail});
        });
        expect_in_order(got, f, 19, tail);
    }
    {
        struct {
            Text<1> invoice_type;
            Num<10> invoice_number;
            Num<2> line;
            Declaration declaration;
        } f;
        const auto got = received(routines::DA030N01, [&] {
            call_declaration_insert({.invoice_type = f.invoice_type, .invoice_number = f.invoice_number,
                                     .line = f.line, .declaration = f.declaration.data(), .tail = tail});
        });
        expect_in_order(got, f, 16, tail);
    }
    {
        struct {
            Text<1> invoice_type;
            Num<10> invoice_number;
            Declaration declaration;
        } f;
        const auto got = received(routines::DA030C02, [&] {
            call_declaration_update({.invoice_type = f.invoice_type, .invoice_number = f.invoice_number,
                                     .declaration = f.declaration.data(), .tail = tail});
        });
        expect_in_order(got, f, 15, tail);
    }
}

// The register screens' readers and writers: the user's, the tax
// situations' and the production order operations'.
TEST(CallRecords, TheRegisterReadersAndWritersReceiveTheMembersInTheirOrder) {
    static_assert(takes_only<decltype(UserHead::priority), Num<1>, Text<1>>);
    static_assert(takes_only<decltype(UserHead::unit), Text<8>, Num<8>>);
    static_assert(takes_only<decltype(UserReadCall::amounts_code), Num<1>, Text<1>>);
    static_assert(takes_only<decltype(UserReadCall::first_amount), Num<10, 2>, Num<12>>);
    static_assert(takes_only<decltype(TaxSituationRow::pdif), Num<3, 4>, Num<5, 2>, Num<7>>);
    static_assert(takes_only<decltype(TaxSituationRow::csosn), Num<3>, Text<3>>);
    static_assert(takes_only<decltype(TaxSituationRow::topic), Text<3>, Num<3>>);
    static_assert(takes_only<decltype(TaxSituationRow::subst_rate), Num<2, 7>, Num<3, 6>>);
    static_assert(takes_only<decltype(OrderOperationReadCall::setup_time), Num<6, 2>, Num<8>, Text<8>>);
    static_assert(takes_only<decltype(OrderOperationReadCall::lot), Num<8, 3>, Num<11>, Num<9, 2>>);
    static_assert(takes_only<decltype(OrderOperationReadCall::order_operation), Num<5>, Text<5>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    const DatabaseTail database_tail{tail.database_type, tail.env, tail.conn};
    struct Head {
        Text<15> user;
        Text<80> name;
        Text<20> short_name;
        Num<1> priority;
        Text<4> selector;
        Text<8> unit;
        Text<2> group;
        Text<10> marks;
        UserHead call() {
            return {.user = user, .name = name, .short_name = short_name, .priority = priority,
                    .selector = selector, .unit = unit, .group = group, .marks = marks};
        }
    };
    struct Links {
        Text<8> programs[5];
        Text<50> email;
        Text<2> codes[4];
        UserLinks call() {
            return {.programs = {programs[0], programs[1], programs[2], programs[3], programs[4]}, .email = email,
                    .expediter = codes[0], .planner = codes[1], .coordinator = codes[2], .buyer = codes[3]};
        }
    };
    {
        struct {
            Head head;
            Num<1> amounts_code;
            Num<10, 2> first_amount, second_amount;
            Links links;
            Text<1> active, indicator;
            Text<8> program;
            Text<15> user_id;
            Text<1> mode, amounts_mode;
            Num<5> result;
        } f;
        const auto got = received(routines::GENV0006, [&] {
            call_user_read({.head = f.head.call(), .amounts_code = f.amounts_code, .first_amount = f.first_amount,
                            .second_amount = f.second_amount, .links = f.links.call(), .active = f.active,
                            .amounts_indicator = f.indicator, .program = f.program, .user_id = f.user_id,
                            .mode = f.mode, .amounts_mode = f.amounts_mode, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 28, tail);
    }
    {
        struct {
            Head head;
            Links links;
            Text<1> active;
        } f;
        const auto got = received(routines::DA024N01, [&] {
            call_user_insert({.head = f.head.call(), .links = f.links.call(), .active = f.active,
                              .tail = database_tail});
        });
        ASSERT_EQ(got.size(), 22u);
        erp::testing::expect_fields_in_order(got, f, 19);
        EXPECT_EQ(got[19].data, tail.database_type.data);
        EXPECT_EQ(got[21].data, tail.conn.data);
    }
    {
        struct {
            Head head;
            Links links;
        } f;
        const auto got = received(routines::DA024C02, [&] {
            call_user_update({.head = f.head.call(), .links = f.links.call(), .tail = database_tail});
        });
        ASSERT_EQ(got.size(), 21u);
        erp::testing::expect_fields_in_order(got, f, 18);
        EXPECT_EQ(got[18].data, tail.database_type.data);
    }
    struct Row {
        Text<15> classification;
        Text<4> fiscal_code;
        Num<3, 4> pdif;
        Num<3, 2> ibpt;
        Text<2> pis, cofins, ipi, icms;
        Num<3> csosn, framing;
        Text<8> additional;
        Num<2> relief;
        Num<2, 7> subst_rate;
        Num<3, 7> subst_margin;
        Text<1> topic_kind;
        Text<3> topic;
        TaxSituationRow call() {
            return {.classification = classification, .fiscal_code = fiscal_code, .pdif = pdif, .ibpt = ibpt,
                    .pis = pis, .cofins = cofins, .ipi = ipi, .icms = icms, .csosn = csosn, .framing = framing,
                    .additional = additional, .relief = relief, .subst_rate = subst_rate,
                    .subst_margin = subst_margin, .topic_kind = topic_kind, .topic = topic};
        }
    };
    {
        struct {
            Row row;
            Text<8> program;
            Text<15> user_id;
            Text<1> mode;
            Num<5> result;
        } f;
        const auto got = received(routines::GENV0009, [&] {
            call_tax_situation_read({.row = f.row.call(), .program = f.program, .user_id = f.user_id,
                                     .mode = f.mode, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 20, tail);
    }
    for (const bool insert : {true, false}) {
        Row row;
        const auto got = received(insert ? std::string_view(routines::DA078N01) : routines::DA078C01,
                                  [&] { call_tax_situation_write(insert, row.call(), tail); });
        expect_in_order(got, row, 16, tail);
    }
    {
        struct {
            Text<18> operation;
            Num<10> order;
            Text<16> item;
            Text<2> revision;
            Text<15> application;
            Text<1> order_kind;
            Num<8> start_date;
            Num<10> planned;
            Text<55> item_text;
            Text<4> unit;
            Text<1> order_type;
            Text<2> text_12;
            Num<5> order_operation;
            Num<2> number_14;
            Text<15> subcentre;
            Text<20> subcentre_short;
            Text<2> qualification;
            Num<6, 2> setup_time, run_time;
            Num<8, 3> lot, minimum;
            Num<3, 2> minimum_percentage;
            Num<3> sequence;
            Text<1> mode;
            Text<15> user_id;
            Text<8> caller;
            Num<5> result;
        } f;
        const auto got = received(routines::PRDV0006, [&] {
            call_order_operation_read(
                {.operation = f.operation, .order = f.order, .item = f.item, .revision = f.revision,
                 .application = f.application, .order_kind = f.order_kind, .start_date = f.start_date,
                 .planned = f.planned, .item_text = f.item_text, .unit = f.unit, .order_type = f.order_type,
                 .text_12 = f.text_12, .order_operation = f.order_operation, .number_14 = f.number_14,
                 .subcentre = f.subcentre, .subcentre_short = f.subcentre_short, .qualification = f.qualification,
                 .setup_time = f.setup_time, .run_time = f.run_time, .lot = f.lot, .minimum = f.minimum,
                 .minimum_percentage = f.minimum_percentage, .sequence = f.sequence, .mode = f.mode,
                 .user_id = f.user_id, .caller = f.caller, .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 27, tail);
    }
}

// The partner data routine's list of 34: the delivery hours in the 18th
// place, between the work fields, then the database tail.
TEST(CallRecords, TheDeliveryHoursListReachesTheRoutineInItsOrder) {
    static_assert(takes_only<decltype(DeliveryHoursCall::customer_code), Num<5>, Text<5>>);
    static_assert(takes_only<decltype(DeliveryHoursCall::delivery_hours), Text<20>, Num<20>, Text<15>>);

    erp::testing::TailFields t;
    struct {
        Text<1> function, type;
        Num<5> code;
        DeliveryHoursAnswers answers;  // every answer, in the routine's order
        Num<5> result;
    } f;
    const auto got = received(routines::CHK00053, [&] {
        call_delivery_hours(f.answers.call(f.function, f.type, f.code, f.result,
                                           {arg(t.database_type), arg(t.env), arg(t.conn)}));
    });
    ASSERT_EQ(got.size(), 34u);
    erp::testing::expect_fields_in_order(got, f, 31);
    EXPECT_EQ(got[17].data, f.answers.delivery_hours.data());
    EXPECT_EQ(got[31].data, t.database_type.data());
    EXPECT_EQ(got[33].data, t.conn.data());
}

TEST(CallRecords, TheMailSenderReceivesTheMembersInItsOrder) {
    // The document and partner of digits, the option bytes and the buyer of
    // text.
    static_assert(takes_only<decltype(MailSenderCall::document), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(MailSenderCall::partner), Num<5>, Text<5>>);
    static_assert(takes_only<decltype(MailSenderCall::option_14), Text<3>, Num<3>>);
    static_assert(takes_only<decltype(MailSenderCall::buyer), Text<2>, Num<2>>);

    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    struct {
        Text<1> purpose, document_type;
        Num<10> document;
        Text<1> partner_type;
        Num<5> partner;
        Text<2> buyer;
        Text<1> options[4];
        Text<80> subject;
        Text<44> reserved;
        Text<1> option_13;
        Text<3> option_14;
        Text<256> body_path;
        Num<5> result;
    } f;
    const auto got = received(routines::CHK00196, [&] {
        call_mail_sender({.purpose = f.purpose, .document_type = f.document_type, .document = f.document,
                          .partner_type = f.partner_type, .partner = f.partner, .buyer = f.buyer,
                          .option_7 = f.options[0], .option_8 = f.options[1], .option_9 = f.options[2],
                          .option_10 = f.options[3], .subject = f.subject, .reserved = f.reserved,
                          .option_13 = f.option_13, .option_14 = f.option_14, .body_path = f.body_path,
                          .result = f.result, .tail = tail});
    });
    expect_in_order(got, f, 16, tail);
}

}  // namespace
}  // namespace erp::pgms
