// MTLP0006, the receiving-note screen: its line side through scripted
// screens, with the reader and the outside routines as fakes. The checks of
// quantities, prices and dates; a line taken from a purchase order (order,
// line, instalment, pricing) or for an item without order; LINE-TABLE kept in
// step with each line save, and a line number without a row.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0006.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00007.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00036.hpp"
#include "routines/CHK/CHK00038.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00067.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00083.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00149.hpp"
#include "routines/CHK/CHK00150.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA049R01.hpp"
#include "routines/INS/DA049N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA049C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0006_lines_test {
namespace {

using namespace erp::mtl::testing;
using screen::FieldSetting;
using screen::ScriptStep;

#define LINE(m) FIELD(line.m)
inline constexpr std::size_t kRowWidth = 186;
std::size_t row_at(std::size_t row, std::size_t offset) { return NOTE(line_table) + (row - 1) * kRowWidth + offset; }
// LINE-ENTRY offsets.
inline constexpr std::size_t kRowItem = 4, kRowQty = 60, kRowValue = 101, kRowMark = 185;

class Mtlp0006Lines : public erp::testing::DbTest {
protected:
    Mtlp0006Lines() {
        // The reader: note 7 is stored; its lines come from `marked`; an
        // instalment from `instalment`.
        rig.at("MTLV0006").on_call = [this](Args a) {
            const std::string op(a[0].str().substr(0, a[0].str().find_last_not_of(' ') + 1));
            reader_ops.push_back(op);
            if (op == "NUMERO-NRM") a[108].data[0] = 'A';
            if (op == "LINHAS-NRM") {
                for (std::size_t row = 1; row <= 200; ++row) {
                    char number[4];
                    std::snprintf(number, sizeof number, "%03zu", row);
                    std::memcpy(a[68].data + (row - 1) * kRowWidth, number, 3);
                }
                for (const auto& [row, item] : marked) {
                    char* r = a[68].data + (row - 1) * kRowWidth;
                    std::memcpy(r + kRowItem, pad(item, 16).data(), 16);
                    r[kRowMark] = 'X';
                }
                char count[4];
                std::snprintf(count, sizeof count, "%03zu", marked.size());
                std::memcpy(a[67].data, count, 3);
            }
            if (op == "PARCELA-OC") {
                text_store(a[99].bytes(), instalment_date);
                text_store(a[100].bytes(), ordered);
                text_store(a[101].bytes(), received);
            }
            rig.at("MTLV0006").answer = 0;
        };
        // The start reads: the national currency, the price rule, the
        // receiving settings (company's rates, days early and late).
        rig.at("CHK00158").on_call = [](Args a) {
            std::string rec(151, ' ');
            rec.replace(71, 5, "00000");
            text_store(a[1].bytes(), rec);
        };
        rig.at("CHK00097").on_call = [this](Args a) {
            std::string rec(99, ' ');
            rec[75] = price_rule;
            rec[85] = 'S';
            text_store(a[1].bytes(), rec);
        };
        rig.at("CHK00121").on_call = [this](Args a) {
            std::string rec(247, ' ');
            rec.replace(0, 14, "01650760" + days);
            text_store(a[1].bytes(), rec);
        };
        const std::pair<const char*, std::size_t> line_routines[] = {
            {routines::CHK00002, 11}, {routines::CHK00016, 3},  {routines::CHK00189, 5},
            {routines::CHK00025, 18}, {routines::CHK00115, 23}, {routines::CHK00078, 18},
            {routines::CHK00084, 12}, {routines::CHK00067, 34}, {routines::CHK00250, 6},
            {routines::CHK00083, 23}, {routines::CHK00149, 24}, {routines::CHK00150, 10},
            {routines::CHK00007, 4},  {routines::DA049N01, 72}, {routines::DA049C01, 73},
            {routines::CHK00036, 22}, {routines::CHK00038, 14}};
        for (const auto& [path, at] : line_routines) fakes.emplace(path, std::make_unique<Routine>(path, at));
        fake("CHK00016").on_call = [this](Args a) { text_store(a[2].bytes(), over_delivery); };
        fake("CHK00025").on_call = [](Args a) {
            text_store(a[4].bytes(), "0750");
            text_store(a[9].bytes(), "N");
        };
        fake("CHK00189").on_call = [](Args a) {
            text_store(a[2].bytes(), "84219999");
            text_store(a[3].bytes(), "1");
        };
        fake("CHK00084").on_call = [](Args a) { text_store(a[4].bytes(), "120000000"); };
        fake("CHK00115").on_call = [this](Args a) {
            text_store(a[4].bytes(), "PARAFUSO-ORDEM");
            text_store(a[9].bytes(), "000000020000000");  // factor 2
            text_store(a[10].bytes(), order_currency);
            text_store(a[11].bytes(), "000000001000");  // 10.00
            text_store(a[12].bytes(), SNum<10, 2>(Decimal::parse("0.50")).view());
            text_store(a[13].bytes(), SNum<10, 2>(Decimal::parse("-0.25")).view());
            text_store(a[14].bytes(), "0500");
        };
        fake("CHK00078").on_call = [this](Args a) {
            text_store(a[14].bytes(), ordered);
            text_store(a[15].bytes(), received);
        };
        fake("CHK00250").on_call = [this](Args a) {
            fake("CHK00250").answer = a[4].str().substr(0, 8) == "SUPAOCCD" ? order_lock : 0;
        };
        fake("DA049N01").on_call = [this](Args) { fake("DA049N01").answer = writer_answer; };
    }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    void TearDown() override {
        cancel(kMtlp0006Path);
        DbTest::TearDown();
    }
    Routine& fake(const std::string& id) {
        for (auto& [path, routine] : fakes)
            if (path.find(id) != std::string::npos) return *routine;
        throw std::logic_error(id);
    }

    // The screen after note 7 is loaded and the steps ran: what the last
    // step left (shown by the closing screen call).
    screen::ShownScreen after(std::vector<ScriptStep> steps) {
        cancel(kMtlp0006Path);
        steps.insert(steps.begin(), ScriptStep{'C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}}});
        steps.push_back(ScriptStep{' ', "", {{kMode, "F"}}});
        std::size_t deletes = 0;  // each line delete is asked once: "S"
        for (const ScriptStep& st : steps)
            for (const auto& f : st.fields) deletes += f.offset == LINE(line_mode) && f.bytes == "E";
        screen::ScriptedFrontEnd fe(std::move(steps));
        for (std::size_t i = 0; i < deletes; ++i) fe.answer('S');
        screen::ScopedFrontEnd scoped{fe};
        CommonArea area = caller_area();
        call(kMtlp0006Path, area, env, conn);
        return fe.screens().back();
    }
    static std::string result_of(const screen::ShownScreen& s) { return s.data.substr(kResult, 5); }
    static std::string at(const screen::ShownScreen& s, std::size_t offset, std::size_t width) {
        return s.data.substr(offset, width);
    }

    char env[4] = {}, conn[4] = {};
    Routines rig;
    std::map<std::string, std::unique_ptr<Routine>> fakes;
    // Today for the screen: 15 March 2024.
    RecordingFake clock{routines::STDR0033, [](Args a) {
                            text_store(a[0].bytes(), "20240315120000000000 ");
                            return 0;
                        }};
    RecordingFake rates{routines::CHK00042, [](Args a) {
                            text_store(a[2].bytes(), "000051234");  // 5.1234
                            return 0;
                        }};
    std::map<std::size_t, std::string> marked;
    std::vector<std::string> reader_ops;
    char price_rule = 'S';
    std::string days = "000000";  // days early, days late
    std::string instalment_date = "15032024";
    std::string ordered = "00000010000", received = "00000003000";
    std::string over_delivery = "0000";
    std::string order_currency = "00000";
    int order_lock = 0;
    int writer_answer = 0;
};

// ---------------------------------------------------------------- checks

TEST_P(Mtlp0006Lines, ReceivedQuantityChecks) {
    struct Case {
        const char* name;
        std::vector<FieldSetting> fields;
        const char* result;
    };
    // An existing line 1 whose row holds 4.000; open quantity 10.000.
    const auto existing = [](std::vector<FieldSetting> more) {
        more.push_back({LINE(line_mode), "A"});
        more.push_back({NOTE(line_number), "001"});
        more.push_back({row_at(1, kRowQty), "00000004000"});
        return more;
    };
    const Case cases[] = {
        {"zero", {{LINE(received_qty), "00000000000"}}, "00315"},
        {"below confirmed", {{LINE(received_qty), "00000005000"}, {LINE(confirmed_qty), "00000006000"}}, "01080"},
        {"returns differ", existing({{LINE(received_qty), "00000005000"}, {LINE(returned_qty), "00000003000"}}),
         "01825"},
        {"returns equal", existing({{LINE(received_qty), "00000005000"}, {LINE(returned_qty), "00000005000"}}),
         "00000"},
        {"below inspected",
         existing({{LINE(received_qty), "00000005000"}, {LINE(inspection_qty), "00000006000"}}), "01073"},
        {"inspected 2 and 3 above",
         existing({{LINE(received_qty), "00000005000"},
                   {LINE(inspection_qty) + 11, "00000003000" "00000003000"}}),
         "01073"},
        {"unchanged quantity skips the inspection",
         existing({{LINE(received_qty), "00000004000"}, {LINE(inspection_qty), "00000006000"}}), "00000"},
        {"a new line skips the existing-line checks",
         {{LINE(line_mode), "I"},
          {LINE(received_qty), "00000005000"},
          {LINE(returned_qty), "00000003000"},
          {LINE(inspection_qty), "00000009000"}},
         "00000"},
        {"0 % over-delivery: the open quantity itself",
         {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}, {LINE(received_qty), "00000010000"},
          {NOTE(instalment_open_qty), "00000010000"}},
         "00000"},
        {"0 % over-delivery: above the open quantity",
         {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}, {LINE(received_qty), "00000010001"},
          {NOTE(instalment_open_qty), "00000010000"}},
         "01658"},
        {"10 % over-delivery allowed",
         {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}, {LINE(received_qty), "00000011000"},
          {LINE(over_delivery_pct), "1000"}, {NOTE(instalment_open_qty), "00000010000"}},
         "00000"},
        {"10 % over-delivery exceeded",
         {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}, {LINE(received_qty), "00000011001"},
          {LINE(over_delivery_pct), "1000"}, {NOTE(instalment_open_qty), "00000010000"}},
         "01658"},
        {"nothing open: any quantity",
         {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}, {LINE(received_qty), "00000999000"},
          {NOTE(instalment_open_qty), "00000000000"}},
         "00000"},
        {"existing order line: open plus its own quantity",
         existing({{LINE(line_kind), "C"}, {LINE(received_qty), "00000006000"},
                   {NOTE(instalment_open_qty), "00000002000"}}),
         "00000"},
        {"existing order line: above open plus its own",
         existing({{LINE(line_kind), "C"}, {LINE(received_qty), "00000006001"},
                   {NOTE(instalment_open_qty), "00000002000"}}),
         "01658"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(result_of(after({{'C', "QTD-REC-NRM", c.fields}})), c.result);
    }
}

TEST_P(Mtlp0006Lines, GrossQuantityIsRequiredOnlyWhenTheCodeMovesStock) {
    // The stand-in settings move no stock: a zero gross quantity passes.
    EXPECT_EQ(result_of(after({{'C', "QTD-BRUTA-NRM", {{LINE(gross_qty), "00000000000"}}}})), "00000");
}

TEST_P(Mtlp0006Lines, UnitPriceChecks) {
    struct Case {
        const char* name;
        char rule;
        const char* event;
        const char* kind;
        const char* price;
        const char* result;
    };
    // The order's unit price is 12.34.
    const Case cases[] = {
        {"zero price", 'S', "VALOR-UNIT-NRM", "I", "00000000000000", "00314"},
        {"4 decimals against 2", 'S', "VALOR-UNIT-NRM", "C", "00000000123456", "00313"},
        {"the two further decimals zero", 'S', "VALOR-UNIT-NRM", "C", "00000000123400", "00000"},
        {"rule N: not at the price field", 'N', "VALOR-UNIT-NRM", "C", "00000000123456", "00000"},
        {"rule N: at the order price", 'N', "VALOR-UNIT-OC", "C", "00000000123456", "00313"},
        {"rule S: not at the order price", 'S', "VALOR-UNIT-OC", "C", "00000000123456", "00000"},
        {"a line without order", 'S', "VALOR-UNIT-NRM", "I", "00000000123456", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        price_rule = c.rule;
        EXPECT_EQ(result_of(after({{'C', c.event,
                                    {{LINE(line_kind), c.kind},
                                     {LINE(unit_price), c.price},
                                     {LINE(order_unit_price), "000000001234"}}}})),
                  c.result);
    }
}

TEST_P(Mtlp0006Lines, QuotationDate) {
    for (const char* event : {"DATA-COTA-NRM", "DATA-COTA-NRM1"}) {
        SCOPED_TRACE(event);
        const auto bad = after({{'C', event, {{LINE(quotation_date), "31022024"}}}});
        EXPECT_EQ(result_of(bad), "01340");
        EXPECT_EQ(bad.message, "Data de Cotação Inválida");
        EXPECT_EQ(result_of(after({{'C', event, {{LINE(quotation_date), "29022024"}}}})), "00000");
    }
}

// ---------------------------------------------------------------- order and item

TEST_P(Mtlp0006Lines, DeliveryWindowOnlyWithAnAllowanceAndNoneForToday) {
    struct Case {
        const char* name;
        const char* days;  // early, late
        const char* date;
        const char* result;
    } cases[] = {
        {"no allowances", "000000", "01052024", "00000"},
        {"ten days early, five allowed", "005000", "25032024", "01892"},
        {"ten days early, fifteen allowed", "015000", "25032024", "00000"},
        {"five days late, three allowed", "000003", "10032024", "01891"},
        {"five days late, no late allowance", "005000", "10032024", "00000"},
        {"today", "001001", "15032024", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        days = c.days;
        instalment_date = c.date;
        EXPECT_EQ(result_of(after({{'C', "PARCELA-OC", {{LINE(conversion_factor), "000000010000000"}}}})), c.result);
    }
}

TEST_P(Mtlp0006Lines, InstalmentQuantitiesInStockUnitsAndAnOverReceivedOneHasNothingOpen) {
    // Factor 2: ordered 10, received 3 gives 20, 6 and 14 open.
    auto s = after({{'C', "PARCELA-OC", {{LINE(conversion_factor), "000000020000000"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, NOTE(instalment_ordered_qty), 11), "00000020000");
    EXPECT_EQ(at(s, NOTE(instalment_open_qty), 11), "00000014000");
    EXPECT_EQ(at(s, LINE(received_qty), 11), "00000014000");
    EXPECT_EQ(at(s, LINE(gross_qty), 11), "00000014000");
    EXPECT_EQ(at(s, LINE(quotation_date), 8), "15032024");
    // Received 7 of 5 ordered: nothing open, not 2.
    ordered = "00000005000";
    received = "00000007000";
    s = after({{'C', "PARCELA-OC", {{LINE(conversion_factor), "000000010000000"}}}});
    EXPECT_EQ(at(s, NOTE(instalment_open_qty), 11), "00000000000");
    EXPECT_EQ(at(s, LINE(received_qty), 11), "00000000000");
}

TEST_P(Mtlp0006Lines, TheOrderLineTakesItsPriceAndTheItemsIpiRate) {
    const auto s = after({{'C', "LINHA-OC", {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, LINE(item_code), 16), pad("PARAFUSO-ORDEM", 16));
    // 10.00 + 0.50 - 0.25
    EXPECT_EQ(at(s, LINE(unit_price), 14), "00000000102500");
    EXPECT_EQ(at(s, LINE(order_unit_price), 12), "000000001025");
    EXPECT_EQ(at(s, LINE(conversion_factor), 15), "000000020000000");
    // The order line said 5.00, the item 7.50.
    EXPECT_EQ(at(s, NOTE(line_rate_ipi), 4), "0750");
    EXPECT_EQ(at(s, LINE(fiscal_class), 15), pad("84219999", 15));
    EXPECT_EQ(at(s, LINE(icms_origin), 1), "1");
}

TEST_P(Mtlp0006Lines, PricingANewOrderLine) {
    struct Case {
        const char* name;
        const char* currency;
        const char* unit_price;
        const char* item_value;
    } cases[] = {
        {"local currency: unconverted", "00000", "00000000102500", "000000003075"},
        // 10.25 x 5.1234 = 52.51485, half up to 52.5149; x 3 = 157.5447.
        {"foreign currency: at the rate of the quotation date", "USD  ", "00000000525149", "000000015754"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order_currency = c.currency;
        const auto s = after({{'C', "LINHA-OC", {{LINE(line_mode), "I"}, {LINE(line_kind), "C"}}},
                              {'C', "INICIALIZA-NRM",
                               {{LINE(received_qty), "00000003000"}, {LINE(quotation_date), "14032024"}}}});
        EXPECT_EQ(result_of(s), "00000");
        EXPECT_EQ(at(s, LINE(unit_price), 14), c.unit_price);
        EXPECT_EQ(at(s, LINE(item_value), 12), c.item_value);
        // The company's PIS and COFINS rates, the state's ICMS rate.
        EXPECT_EQ(at(s, NOTE(line_rate_pis), 4), "0165");
        EXPECT_EQ(at(s, NOTE(line_rate_cofins), 4), "0760");
        EXPECT_EQ(at(s, NOTE(line_rate_icm), 4), "1200");
    }
    ASSERT_FALSE(rates.calls().empty());
    EXPECT_EQ(rates.calls().back().args[1], "20240314");
}

TEST_P(Mtlp0006Lines, AnOrderHeldByAnotherUserIsRefused) {
    order_lock = 1;
    const auto s = after({{'C', "INICIALIZA-NRM",
                           {{NOTE(po_type), "N"}, {NOTE(po_number), "0000000123"}, {LINE(unit_price), "00000000100000"}}}});
    EXPECT_EQ(result_of(s), "00573");
    EXPECT_EQ(s.message, "Ordem de Compra Sendo Utilizada por outro usuário");
    EXPECT_EQ(at(s, LINE(item_value), 12), "000000000000");
    const auto& lock = fake("CHK00250").calls().back();
    EXPECT_EQ(lock.args[5], pad("N0000000123", 80));
}

TEST_P(Mtlp0006Lines, AnItemWithoutOrderHasFactorOneAndNoOrder) {
    const auto s = after({{'C', "CODIGO-ITEM",
                           {{NOTE(nrm_arrival_date), "12032024"},
                            {LINE(item_code), pad("ITEM-SEM-OC", 16)},
                            {NOTE(po_type), "N"},
                            {NOTE(po_number), "0000000123"},
                            {LINE(received_qty), "00000005000"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, LINE(conversion_factor), 15), "000000010000000");
    EXPECT_EQ(at(s, NOTE(po_type), 1), " ");
    EXPECT_EQ(at(s, NOTE(po_number), 14), "00000000000000");
    EXPECT_EQ(at(s, LINE(received_qty), 11), "00000000000");
    EXPECT_EQ(at(s, LINE(quotation_date), 8), "12032024");
    EXPECT_EQ(at(s, NOTE(line_rate_ipi), 4), "0750");
    EXPECT_EQ(at(s, NOTE(line_rate_icm), 4), "1200");
}

TEST_P(Mtlp0006Lines, AnExistingOrderLineShowsNothingOpenWhenOverReceived) {
    marked = {{1, "PARAFUSO-ORDEM"}};
    ordered = "00000005000";
    received = "00000007000";
    const auto s = after({{'C', "MONTA-NRM",
                           {{LINE(line_mode), "A"},
                            {NOTE(line_number), "001"},
                            {row_at(1, 3), "C"},
                            {row_at(1, 45), "000000010000000"},
                            {row_at(1, kRowQty), "00000002000"},
                            {row_at(1, kRowValue), "000000002050"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, NOTE(instalment_open_qty), 11), "00000000000");
    // 20.50 / 2 = 10.25
    EXPECT_EQ(at(s, LINE(unit_price), 14), "00000000102500");
    EXPECT_EQ(at(s, LINE(order_unit_price), 12), "000000001025");
}

// A stored line of 1000 at 1234,57 shows 1,2346 (the value over the quantity
// to 4 decimals). Passing over its quantity and price computes the taxes
// from the stored value, not from 1000 x 1,2346 = 1234,60; a quantity or
// price the user changes computes the value from them.
TEST_P(Mtlp0006Lines, CalculatingAStoredLineAsShownKeepsItsValue) {
    marked = {{1, "ARRUELA"}};
    const std::vector<FieldSetting> stored = {{LINE(line_mode), "A"},
                                              {NOTE(line_number), "001"},
                                              {row_at(1, 3), "I"},
                                              {row_at(1, 45), "000000010000000"},
                                              {row_at(1, kRowQty), "00001000000"},
                                              {row_at(1, kRowValue), "000000123457"}};
    struct Case {
        const char* name;
        std::vector<FieldSetting> typed;
        const char* value;
    };
    const Case cases[] = {
        {"as shown", {}, "000000123457"},
        {"quantity typed", {{LINE(received_qty), "00002000000"}}, "000000246920"},
        {"price typed", {{LINE(unit_price), "00000000012345"}}, "000000123450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = after({{'C', "MONTA-NRM", stored}});
        EXPECT_EQ(at(shown, LINE(unit_price), 14), "00000000012346");
        const auto s = after({{'C', "MONTA-NRM", stored}, {'C', "CALCULA-ITEM", c.typed}});
        EXPECT_EQ(at(s, LINE(item_value), 12), c.value);
    }
}

// F7 after a line was shown: the new line shows no description or unit of
// the line before beside its empty item code.
TEST_P(Mtlp0006Lines, ANewLineShowsNothingOfTheLineBefore) {
    marked = {{1, "PARAFUSO-ORDEM"}};
    const auto s = after({{'C', "MONTA-NRM",
                           {{LINE(line_mode), "I"},
                            {LINE(new_line_choice), " I"},
                            {NOTE(line_number), "001"},
                            {LINE(item_description), pad("PARAFUSO DA LINHA ANTERIOR", 55)},
                            {LINE(item_unit), "PC  "}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, NOTE(line_number), 3), "002");
    EXPECT_EQ(at(s, LINE(item_code), 16), pad("", 16));
    EXPECT_EQ(at(s, LINE(item_description), 55), pad("", 55));
    EXPECT_EQ(at(s, LINE(item_unit), 4), pad("", 4));
}

// The item code of a line without order, typed over a known item's: a code
// the register does not hold, or the code cleared, shows no description or
// unit beside it; a known code shows its own.
TEST_P(Mtlp0006Lines, TheItemsDescriptionAndUnitGoWithItsCode) {
    struct Case {
        const char* name;
        const char* code;
        int answer;  // the item read's
        const char* description;
        const char* unit;
    };
    const Case cases[] = {{"unknown code", "NAO-EXISTE", 5, "", ""},
                          {"code cleared", "", 5, "", ""},
                          {"known code", "ARRUELA", 0, "ARRUELA LISA", "UN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake("CHK00002").answer = c.answer;
        fake("CHK00002").on_call = [&](Args a) {
            if (c.answer != 0) return;
            text_store(a[2].bytes(), c.description);
            text_store(a[3].bytes(), c.unit);
        };
        const auto s = after({{'C', "CODIGO-ITEM",
                               {{LINE(line_mode), "I"},
                                {LINE(line_kind), "I"},
                                {LINE(item_code), pad(c.code, 16)},
                                {LINE(item_description), pad("PARAFUSO DO ITEM ANTERIOR", 55)},
                                {LINE(item_unit), "PC  "}}}});
        EXPECT_EQ(result_of(s) == "00000", c.answer == 0);
        EXPECT_EQ(at(s, LINE(item_description), 55), pad(c.description, 55));
        EXPECT_EQ(at(s, LINE(item_unit), 4), pad(c.unit, 4));
    }
}

// ---------------------------------------------------------------- line table

// A new line with an item and a received quantity, on a line number.
std::vector<screen::FieldSetting> typed_line(const char* number) {
    return {{LINE(line_mode), "I"},
            {NOTE(line_number), number},
            {LINE(item_code), pad("NOVO", 16)},
            {LINE(received_qty), "00000001000"}};
}

TEST_P(Mtlp0006Lines, ANewLineIsStoredMarkedAndTheNextRowMadeReady) {
    marked = {{1, "A"}, {2, "B"}};
    const auto s = after({{'P', "WIN6-MTLP0006",
                           {{LINE(line_mode), "I"},
                            {NOTE(line_number), "003"},
                            {LINE(item_code), pad("NOVO", 16)},
                            {LINE(received_qty), "00000001000"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, row_at(3, kRowMark), 1), "X");
    EXPECT_EQ(at(s, row_at(3, kRowItem), 16), pad("NOVO", 16));
    EXPECT_EQ(at(s, row_at(3, 0), 3), "003");
    EXPECT_EQ(at(s, NOTE(line_table_count), 3), "003");
    EXPECT_EQ(at(s, NOTE(line_number), 3), "004");
    EXPECT_EQ(at(s, LINE(chosen_line), 3), "003");  // the list shows the written line chosen
    EXPECT_EQ(at(s, LINE(line_mode), 1), "I");
    EXPECT_EQ(at(s, NOTE(last_line_number), 3), "003");
    EXPECT_EQ(at(s, FIELD(lines_written), 1), "S");
    EXPECT_EQ(fake("DA049N01").calls().size(), 1u);
}

// A line saved with a typed unit price shows it again as typed (not as its
// rounded value over its quantity gives it), and saved again unchanged it
// writes nothing and says so.
TEST_P(Mtlp0006Lines, ASavedLineShowsItsTypedPriceAndUnchangedWritesNothing) {
    marked = {{1, "A"}, {2, "B"}};
    std::vector<ScriptStep> steps = {
        {'P', "WIN6-MTLP0006",
         {{LINE(line_mode), "I"},
          {NOTE(line_number), "003"},
          {LINE(item_code), pad("NOVO", 16)},
          {LINE(received_qty), "00000010000"},
          {LINE(unit_price), "00000000123456"},
          {LINE(item_value), "000000012346"}}},
        {'C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), "003"}}},
    };
    const auto shown = after(steps);
    EXPECT_EQ(at(shown, LINE(unit_price), 14), "00000000123456");  // 12,3456, not 123,46 / 10
    steps.push_back({'P', "WIN6-MTLP0006", {}});
    const auto saved = after(steps);
    EXPECT_EQ(result_of(saved), "00000");
    EXPECT_EQ(fake("DA049C01").calls().size(), 0u);
    EXPECT_NE(saved.message.find("SEM ALTERAÇÕES"), std::string::npos) << saved.message;
}

TEST_P(Mtlp0006Lines, WhenTheNextRowIsTakenTheLineBecomesExisting) {
    marked = {{1, "A"}, {2, "B"}, {4, "D"}};
    const auto s = after({{'P', "WIN6-MTLP0006", typed_line("003")}});
    EXPECT_EQ(at(s, NOTE(line_number), 3), "003");
    EXPECT_EQ(at(s, LINE(line_mode), 1), "A");
    EXPECT_EQ(at(s, NOTE(line_table_count), 3), "004");
    EXPECT_EQ(at(s, NOTE(last_line_number), 3), "004");
}

TEST_P(Mtlp0006Lines, ADeletedLinesRowIsClearedAndTheLastMarkedRowKept) {
    ScopedFake deletes{routines::DA049R01, [](Args) { return 0; }};
    marked = {{1, "A"}, {2, "B"}, {3, "C"}};
    auto s = after({{'P', "WIN6-MTLP0006", {{LINE(line_mode), "E"}, {NOTE(line_number), "003"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, row_at(3, kRowMark), 1), " ");
    EXPECT_EQ(at(s, row_at(3, kRowItem), 16), pad("", 16));
    EXPECT_EQ(at(s, NOTE(line_table_count), 3), "002");
    EXPECT_EQ(at(s, NOTE(line_number), 3), "002");
    EXPECT_EQ(at(s, NOTE(last_line_number), 3), "002");
    // A middle line: the number stays, the last marked row is still 3.
    s = after({{'P', "WIN6-MTLP0006", {{LINE(line_mode), "E"}, {NOTE(line_number), "002"}}}});
    EXPECT_EQ(at(s, row_at(2, kRowMark), 1), " ");
    EXPECT_EQ(at(s, NOTE(line_number), 3), "002");
    EXPECT_EQ(at(s, NOTE(last_line_number), 3), "003");
}

TEST_P(Mtlp0006Lines, AMessageLeftBeforeTheSaveDoesNotUndoTheWrite) {
    // The delete writer answers through its return value alone.
    ScopedFake deletes{routines::DA049R01, [](Args) { return 0; }};
    marked = {{1, "A"}, {2, "B"}};
    const auto s = after({{'P', "WIN6-MTLP0006",
                           {{kResult, "00315"}, {LINE(line_mode), "E"}, {NOTE(line_number), "002"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, row_at(2, kRowMark), 1), " ");
    EXPECT_EQ(at(s, NOTE(line_table_count), 3), "001");
}

TEST_P(Mtlp0006Lines, AnUpdateRewritesTheRowAndHandsThePreviousQuantity) {
    marked = {{1, "A"}};
    const auto s = after({{'P', "WIN6-MTLP0006",
                           {{LINE(line_mode), "A"},
                            {NOTE(line_number), "001"},
                            {LINE(item_code), pad("A", 16)},
                            {row_at(1, kRowQty), "00000004000"},
                            {LINE(received_qty), "00000005000"}}}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, row_at(1, kRowQty), 11), "00000005000");
    ASSERT_EQ(fake("DA049C01").calls().size(), 1u);
    EXPECT_EQ(fake("DA049C01").calls()[0].args[25], "00000005000");
    EXPECT_EQ(fake("DA049C01").calls()[0].args[26], "00000004000");
    EXPECT_EQ(at(s, NOTE(line_table_count), 3), "001");
}

TEST_P(Mtlp0006Lines, AfterLine200ThereIsNoNextRow) {
    const auto s = after({{'P', "WIN6-MTLP0006", typed_line("200")}});
    EXPECT_EQ(result_of(s), "00000");
    EXPECT_EQ(at(s, row_at(200, kRowMark), 1), "X");
    EXPECT_EQ(at(s, NOTE(line_number), 3), "200");
    EXPECT_EQ(at(s, LINE(line_mode), 1), "A");
    EXPECT_EQ(at(s, NOTE(last_line_number), 3), "200");
}

TEST_P(Mtlp0006Lines, ALineNumberWithoutARowReadsAndWritesNothing) {
    for (const char* number : {"000", "201"}) {
        SCOPED_TRACE(number);
        fake("DA049N01").fake->clear();
        reader_ops.clear();
        auto s = after({{'P', "WIN6-MTLP0006", {{LINE(line_mode), "I"}, {NOTE(line_number), number}}}});
        EXPECT_EQ(result_of(s), "00597");
        EXPECT_TRUE(fake("DA049N01").calls().empty());
        s = after({{'C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), number}}}});
        EXPECT_EQ(result_of(s), "00597");
        EXPECT_EQ(std::count(reader_ops.begin(), reader_ops.end(), "LINHA-NRM"), 0);
    }
}

TEST_P(Mtlp0006Lines, AFailedLineWriteLeavesTheTableAndShowsTheWritersMessage) {
    marked = {{1, "A"}};
    writer_answer = 315;
    const auto s = after({{'P', "WIN6-MTLP0006",
                           {{LINE(line_mode), "I"}, {NOTE(line_number), "002"}, {LINE(item_code), pad("NOVO", 16)}}}});
    EXPECT_EQ(result_of(s), "00315");
    EXPECT_EQ(at(s, row_at(2, kRowMark), 1), " ");
    EXPECT_EQ(at(s, row_at(2, kRowItem), 16), pad("", 16));
    EXPECT_EQ(at(s, NOTE(line_table_count), 3), "001");
    EXPECT_EQ(at(s, NOTE(line_number), 3), "002");
    EXPECT_EQ(at(s, FIELD(lines_written), 1), " ");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0006Lines);

}  // namespace
}  // namespace erp::mtl

// The unity unit goes on with the next test file.
#undef LINE
