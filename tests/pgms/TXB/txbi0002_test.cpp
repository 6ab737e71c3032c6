// The inventory-book generator TXBI0002 on a database: each source's rules
// in a table of items, the run frame (the delete, a code on entry, the
// parameter file, file errors), the stock table's limit, the header and the
// follow-up report.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "routines/CHK/CHK00100.hpp"
#include "routines/INS/DA067N01.hpp"
#include "routines/INS/DA068N01.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/UPD/DA067C01.hpp"
#include "routines/UPD/DA068C01.hpp"
#include "tests/outside/note_line_routine.hpp"
#include "tests/pgms/TXB/txbi0002_support.hpp"
#include "tests/support/golden.hpp"

namespace erp::txb::testing::txbi0002_test {
namespace {

using erp::testing::Backend;
using erp::testing::TempFolder;

class InventoryBookTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return registers_sql() + rows_; }

    // The rows of the test, added before the database is made.
    void rows(const std::string& sql) { rows_ += sql; }
    void open() {
        DbTest::SetUp();
        ASSERT_TRUE(db->ok()) << db->error();
    }
    // Each test writes its rows, then open().
    void SetUp() override {
        if (const std::string why = erp::testing::skip_reason(GetParam()); !why.empty()) GTEST_SKIP() << why;
    }

    BookRun run(const InventoryParameters& p, const std::string& print_name = "LVFRGRIV.txt",
                std::string_view code = "00000") {
        const std::string record = record_of(p);
        return run_book(*db, params_file(), &record, print_name.empty() ? "" : (dir.path() / print_name).string(),
                        code);
    }
    fs::path params_file() const { return dir.path() / "LVFLGRIV"; }
    std::string print(const std::string& name = "LVFRGRIV.txt") const { return file_bytes(dir.path() / name); }

    TempFolder dir;
    Clock clock;
    std::string rows_;
};

// ---------------------------------------------------------------- movements

TEST_P(InventoryBookTest, MovementsGiveOneRowPerItemWithAQuantityAndAFirstValue) {
    const auto m = [](std::string item, auto... edit) {
        Movement x;
        x.item = std::move(item);
        (edit(x), ...);
        return x;
    };
    int seq = 0;
    std::string sql;
    const auto add = [&](const Movement& x) { sql += movement_sql(x, ++seq); };
    for (const char* item : {"M-PLAIN", "M-ZERO-QTY", "M-ZERO-V1", "M-NEXT-DAY", "M-NOT-BOOK", "M-BLANK-SIGN",
                             "M-NEGATIVE", "M-TOO-LARGE", "M-NO-DOCUMENT"})
        sql += item_sql(item);
    sql += item_sql("M-NO-INV", "X");
    sql += item_sql("M-NO-ORIGIN", "Q");  // an origin the origins register does not have
    // Two movements, one on the inventory date itself: both count.
    add(m("M-PLAIN", [](Movement& x) { x.qty = "4.5"; x.v1 = "40"; x.extra = "5"; }));
    add(m("M-PLAIN", [](Movement& x) { x.date = "20261231"; x.qty = "0.5"; x.v1 = "5.25"; x.v2 = "1"; x.v3 = "1"; }));
    // In and out again: quantity zero, values left.
    add(m("M-ZERO-QTY", [](Movement&) {}));
    add(m("M-ZERO-QTY", [](Movement& x) { x.qty = "-1"; x.v1 = "3"; }));
    // A quantity, currency 1 zero, currencies 2 and 3 not.
    add(m("M-ZERO-V1", [](Movement& x) { x.v1 = "0"; }));
    add(m("M-NEXT-DAY", [](Movement& x) { x.date = "20270101"; }));
    add(m("M-NOT-BOOK", [](Movement& x) { x.document = "EST"; }));
    add(m("M-BLANK-SIGN", [](Movement& x) { x.sign = " "; }));
    add(m("M-NO-INV", [](Movement&) {}));
    // More issued than received: -5.5 of quantity, -20 of value. No asset:
    // not booked, named on the report.
    add(m("M-NEGATIVE", [](Movement& x) { x.qty = "-5.5"; x.v1 = "-20"; x.v2 = "-2"; x.v3 = "-3"; }));
    // Movements whose document, or whose item's origin, is not registered:
    // left out of the book, each named on the report; one of a registered
    // document of the same item still counts.
    add(m("M-NO-DOCUMENT", [](Movement& x) { x.document = "NODOC"; x.qty = "2"; x.v1 = "21840"; }));
    add(m("M-NO-DOCUMENT", [](Movement& x) { x.qty = "3"; x.v1 = "30"; }));
    add(m("M-NO-ORIGIN", [](Movement& x) { x.qty = "1"; x.v1 = "15"; }));
    // A sum of 110 million: more than a quantity's 8 integer digits.
    add(m("M-TOO-LARGE", [](Movement& x) { x.qty = "60000000"; }));
    add(m("M-TOO-LARGE", [](Movement& x) { x.qty = "50000000"; }));
    rows(sql);
    open();
    const BookRun r = run(parameters());
    // The item whose quantity does not fit failed: its message is the
    // run's code, above the lines of what the book leaves out.
    EXPECT_EQ(r.result.view(), "01599");
    // A quantity held at cost zero in the first currency is booked, 0,00.
    const std::map<std::string, std::string> expected = {
        {"M-PLAIN", "5.000 50.25 3.00 4.00 | 0.000 0.00 0.00 0.00 | 0.000 0.00 0.00 0.00"},
        {"M-NO-DOCUMENT", "3.000 30.00 2.00 3.00 | 0.000 0.00 0.00 0.00 | 0.000 0.00 0.00 0.00"},
        {"M-ZERO-V1", "1.000 0.00 2.00 3.00 | 0.000 0.00 0.00 0.00 | 0.000 0.00 0.00 0.00"},
    };
    EXPECT_EQ(own_rows(ctx()), expected);
    const std::string report = print();
    EXPECT_NE(report.find("M-TOO-LARGE       Falha na Leitura do Registro selecionado"), std::string::npos)
        << report;
    EXPECT_NE(report.find("M-NEGATIVE        SALDO NEGATIVO  QTD -5.500  VALOR -20.00"), std::string::npos) << report;
    EXPECT_NE(report.find("M-NO-DOCUMENT     MOVIMENTO FORA DOS CADASTROS  DOCUMENTO NODOC  QTD 2.000  VALOR "
                          "21840.00"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("M-NO-ORIGIN       MOVIMENTO FORA DOS CADASTROS  DOCUMENTO ENT    QTD 1.000  VALOR 15.00"),
              std::string::npos)
        << report;
    // Movements left out by the registers' own flags are not reported.
    EXPECT_EQ(report.find("M-NOT-BOOK"), std::string::npos) << report;
    EXPECT_EQ(report.find("M-NO-INV"), std::string::npos) << report;
    EXPECT_EQ(header_row(ctx()), "20270105 01");
}

// ---------------------------------------------------------------- receipts

TEST_P(InventoryBookTest, ReceiptsInTransitFollowTheirFourRulesAndUpdateTheStockRow) {
    std::string sql;
    for (const char* item : {"R-COSTED", "R-CONF-ON", "R-CONF-AFTER", "R-POSTED", "R-RETURN", "R-STOCK-ONLY",
                             "R-BOTH", "R-SIGN", "R-LATE", "R-TOO-LARGE"})
        sql += item_sql(item);
    const auto line = [](std::string item, std::string note, auto edit) {
        ReceiptLine r;
        r.item = std::move(item);
        r.note = std::move(note);
        edit(r);
        return r;
    };
    // A costed line with its six additions (freight 4, the others 1 each):
    // 100 grows to 109 and the other currencies likewise, 20 to 21.80 and
    // 30 to 32.70.
    sql += receipt_sql(line("R-COSTED", "0000000001", [](ReceiptLine& r) { r.additions = true; r.freight = "4"; }));
    // Confirmed on the date: not in transit; confirmed the day after: it is.
    sql += receipt_sql(line("R-CONF-ON", "0000000002", [](ReceiptLine& r) { r.confirmed = "20261231"; }));
    sql += receipt_sql(line("R-CONF-AFTER", "0000000003", [](ReceiptLine& r) { r.confirmed = "20270101"; }));
    // Received 10 for 100, of which 4 for 40 were posted by the date (and 1
    // more after it).
    const ReceiptLine posted = line("R-POSTED", "0000000004", [](ReceiptLine&) {});
    sql += receipt_sql(posted);
    Movement p1;
    p1.item = "R-POSTED";
    p1.qty = "4";
    p1.v1 = "40";
    p1.v2 = "8";
    p1.v3 = "12";
    p1.number = "0000000044";
    p1.document = "EST";  // posted under a document outside the book: no stock of its own here
    sql += posted_sql(posted, p1, 101);
    Movement p2 = p1;
    p2.date = "20270102";
    p2.qty = "1";
    sql += movement_sql(p2, 102);
    // A costed return: its values as stored, no additions.
    sql += receipt_sql(line("R-RETURN", "0000000005", [](ReceiptLine& r) {
        r.nature = "1201";
        r.additions = true;
    }));
    // Stock without cost: a quantity and no value, so no row.
    sql += receipt_sql(line("R-STOCK-ONLY", "0000000006", [](ReceiptLine& r) { r.nature = "1102"; }));
    // An item with stock from movements: its row is completed.
    Movement stock;
    stock.item = "R-BOTH";
    stock.qty = "7";
    stock.v1 = "70";
    stock.document = "ENT";
    stock.number = "0000000077";
    sql += movement_sql(stock, 103);
    sql += receipt_sql(line("R-BOTH", "0000000007", [](ReceiptLine& r) { r.qty = "3"; r.cost = "33"; }));
    // -5.5 received is 5.5 here (and 2 more): 7.5.
    sql += receipt_sql(line("R-SIGN", "0000000008", [](ReceiptLine& r) { r.qty = "-5.5"; }));
    sql += receipt_sql(line("R-SIGN", "0000000009", [](ReceiptLine& r) { r.qty = "2"; }));
    // A note that arrived after the date.
    sql += receipt_sql(line("R-LATE", "0000000010", [](ReceiptLine& r) { r.arrival = "20270102"; }));
    // Two lines of 6 million in value: a total of 12 million fits; of 6
    // billion each, 12 billion does not fit 10 integer digits.
    sql += receipt_sql(line("R-TOO-LARGE", "0000000011", [](ReceiptLine& r) { r.cost = "6000000000"; }));
    sql += receipt_sql(line("R-TOO-LARGE", "0000000012", [](ReceiptLine& r) { r.cost = "6000000000"; }));
    rows(sql);
    open();
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "01599");
    const std::string zero = "0.000 0.00 0.00 0.00";
    const std::map<std::string, std::string> expected = {
        {"R-COSTED", zero + " | 10.000 109.00 21.80 32.70 | " + zero},
        {"R-CONF-AFTER", zero + " | 10.000 100.00 20.00 30.00 | " + zero},
        {"R-POSTED", zero + " | 6.000 60.00 12.00 18.00 | " + zero},
        {"R-RETURN", zero + " | 10.000 100.00 20.00 30.00 | " + zero},
        {"R-BOTH", "7.000 70.00 2.00 3.00 | 3.000 33.00 20.00 30.00 | " + zero},
        {"R-SIGN", zero + " | 7.500 200.00 40.00 60.00 | " + zero},
    };
    EXPECT_EQ(own_rows(ctx()), expected);
    EXPECT_NE(print().find("R-TOO-LARGE       Falha na Leitura"), std::string::npos);
}

// A note whose freight, insurance and expenses the apportionment spread over
// its lines (CHK00067 "5"): each line in transit at its material plus its
// charges, each counted once. Freight 10.00, insurance 3.00 and expenses
// 0.01 + 1.00 + 1.00 over lines of 100 and 300: 103.75 and 311.26.
TEST_P(InventoryBookTest, ANoteWithFreightIsInTransitAtMaterialAndChargesOnce) {
    std::string sql = item_sql("R-FRT-A") + item_sql("R-FRT-B");
    for (const char* line : {"001", "002"}) {
        ReceiptLine r;
        r.item = line[2] == '1' ? "R-FRT-A" : "R-FRT-B";
        r.note = "0000000031";
        r.line = line;
        r.cost = "0";
        r.v2 = r.v3 = "0";
        sql += receipt_sql(r);
    }
    sql += "UPDATE ADMANRMC SET ANRMC_VALOR_FRETE = 10, ANRMC_VALOR_SEGURO = 3, ANRMC_VALOR_DESP1 = 0.01, "
           "ANRMC_VALOR_DESP2 = 1, ANRMC_VALOR_DESP3 = 1 WHERE ANRMC_NUM_NRM = '0000000031';\n"
           "UPDATE ADMANRMI SET ANRMI_VLR_MATERIAL = 100 WHERE ANRMI_LINHA_NRM = '001';\n"
           "UPDATE ADMANRMI SET ANRMI_VLR_MATERIAL = 300 WHERE ANRMI_LINHA_NRM = '002';\n";
    rows(sql);
    open();
    erp::testing::Tail tail(ctx());
    std::copy_n(kUnit.data(), 8, tail.unit);
    erp::testing::LineRoutine apportion(tail, '5', "0000000031");
    ASSERT_EQ(apportion.call(), 0);
    ASSERT_EQ(apportion.result(), "00000");
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "00000");
    const std::string zero = "0.000 0.00 0.00 0.00";
    const std::map<std::string, std::string> expected = {
        {"R-FRT-A", zero + " | 10.000 103.75 0.00 0.00 | " + zero},
        {"R-FRT-B", zero + " | 10.000 311.26 0.00 0.00 | " + zero},
    };
    EXPECT_EQ(own_rows(ctx()), expected);
}

TEST_P(InventoryBookTest, ACurrencyMessageEndsTheRunAfterTheItemAtHand) {
    std::string sql = item_sql("A-FIRST") + item_sql("B-SECOND");
    ReceiptLine a;
    a.item = "A-FIRST";
    sql += receipt_sql(a);
    ReceiptLine b;
    b.item = "B-SECOND";
    b.note = "0000000002";
    sql += receipt_sql(b);
    PartyNote n;
    n.item = "B-SECOND";
    sql += party_sql(n);
    rows(sql);
    open();
    int calls = 0;
    ScopedFake currency(routines::CHK00100, [&](Args args) {
        ++calls;
        text_store(args[6].bytes(), "00740");
        return 0;
    });
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "00740");
    EXPECT_EQ(calls, 1);
    const std::string zero = "0.000 0.00 0.00 0.00";
    EXPECT_EQ(own_rows(ctx()), (std::map<std::string, std::string>{
                                   {"A-FIRST", zero + " | 10.000 100.00 20.00 30.00 | " + zero}}));
    EXPECT_TRUE(party_rows(ctx()).empty());
    EXPECT_EQ(header_row(ctx()), "20270105 01");
}

// ---------------------------------------------------------------- work in process

TEST_P(InventoryBookTest, WorkInProcessIsWhatOrdersWereChargedLessWhatTheyDelivered) {
    std::string sql;
    for (const char* item : {"W-MORE-OUT", "W-EQUAL", "W-OUTPUT-ONLY", "W-ENDED"}) sql += item_sql(item);
    int seq = 200;
    const auto deliver = [&](const Order& o, std::string qty, std::string value) {
        Movement m;
        m.item = o.item;
        m.qty = std::move(qty);
        m.v1 = std::move(value);
        m.v2 = "0";
        m.v3 = "0";
        m.number = o.number;
        m.date = "20261215";
        return output_sql(o, m, ++seq);
    };
    // To make 100, charged 500, delivered 120 for 300: 20 and 200 in process.
    const Order more{"0000000001", "W-MORE-OUT"};
    sql += order_sql(more) + debit_sql(more, "D000000001", "500") + deliver(more, "120", "300");
    // Delivered what it was to make: nothing in process, whatever the values.
    const Order equal{"0000000002", "W-EQUAL"};
    sql += order_sql(equal) + debit_sql(equal, "D000000002", "500") + deliver(equal, "100", "300");
    // An order not of type "P": no quantity to make, but its debit and its
    // output count.
    Order other{"0000000003", "W-OUTPUT-ONLY"};
    other.type = "R";
    sql += order_sql(other) + debit_sql(other, "D000000003", "90") + deliver(other, "30", "60");
    // Ended on the inventory date: not open.
    Order ended{"0000000004", "W-ENDED"};
    ended.ended = "20261231";
    sql += order_sql(ended) + debit_sql(ended, "D000000004", "10");
    rows(sql);
    open();
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "00000");
    const std::string zero = "0.000 0.00 0.00 0.00";
    // The movements of the output are also stock of the items.
    const std::map<std::string, std::string> expected = {
        {"W-MORE-OUT", "120.000 300.00 0.00 0.00 | " + zero + " | 20.000 200.00 50.00 50.00"},
        {"W-EQUAL", "100.000 300.00 0.00 0.00 | " + zero + " | " + zero},
        {"W-OUTPUT-ONLY", "30.000 60.00 0.00 0.00 | " + zero + " | 30.000 30.00 9.00 9.00"},
    };
    EXPECT_EQ(own_rows(ctx()), expected);
}

// ---------------------------------------------------------------- other parties

TEST_P(InventoryBookTest, GoodsOfOtherPartiesAreTheirBalancePerItemAndParty) {
    std::string sql;
    for (const char* item : {"P-TWO", "P-OVER", "P-NO-VALUE", "P-BOTH"}) sql += item_sql(item);
    const auto note = [](std::string item, std::string party, std::string flow, std::string number,
                         std::string qty, std::string value) {
        PartyNote n;
        n.item = std::move(item);
        n.party = std::move(party);
        n.flow = std::move(flow);
        n.note = std::move(number);
        n.qty = std::move(qty);
        n.value = std::move(value);
        return n;
    };
    // One item for two parties: two rows.
    sql += party_sql(note("P-TWO", "00010", "E", "0000000001", "10", "100"));
    sql += party_sql(note("P-TWO", "00020", "E", "0000000002", "5", "50"));
    // Closed 12 against 10 opened, 110 against 100: 2 and 10.
    const PartyNote over = note("P-OVER", "00010", "E", "0000000003", "10", "100");
    sql += party_sql(over) + closing_sql(over, "0000000901", "20261220", "12", "110");
    // A closing note after the date does not count.
    sql += closing_sql(over, "0000000902", "20270105", "3", "30");
    // A quantity without value: booked at 0,00.
    sql += party_sql(note("P-NO-VALUE", "00010", "E", "0000000004", "10", "0"));
    // Of and with the same party: one row, four amounts; closing 2 of the
    // goods with them.
    sql += party_sql(note("P-BOTH", "00030", "E", "0000000005", "4", "40"));
    const PartyNote with = note("P-BOTH", "00030", "S", "0000000006", "6", "60");
    sql += party_sql(with) + closing_sql(with, "0000000903", "20261230", "2", "20");
    rows(sql);
    open();
    EXPECT_EQ(run(parameters()).result.view(), "00000");
    const std::map<std::string, std::string> expected = {
        {"P-TWO F 00010", "10.000 0.000 100.00 0.00"},
        {"P-TWO F 00020", "5.000 0.000 50.00 0.00"},
        {"P-OVER F 00010", "2.000 0.000 10.00 0.00"},
        {"P-BOTH F 00030", "4.000 4.000 40.00 40.00"},
        {"P-NO-VALUE F 00010", "10.000 0.000 0.00 0.00"},
    };
    EXPECT_EQ(party_rows(ctx()), expected);
}

// An item of the receipts, the work in process or the other parties' goods
// whose item, data in the unit, origin or costing row is missing (or, in
// transit, a line's fiscal code) is named with the source, the document and
// the first missing row, and that source books nothing of it; the run ends
// with 02146. An origin registered outside the inventory leaves its item
// out without a word, as intended.
TEST_P(InventoryBookTest, AnItemMissingARegisterRowIsNamedPerSourceAndNotBookedInPart) {
    std::string sql;
    for (const char* item : {"R-OK", "R-NO-COST", "R-NO-NATURE", "W-OK", "W-NO-DATA", "P-OK", "P-NO-ITEM",
                             "P-NO-COST"})
        sql += item_sql(item);
    sql += item_sql("W-NO-ORIGIN", "Q");  // an origin the origins register does not have
    sql += item_sql("P-NOT-IN-BOOK", "X");
    const auto receipt = [](std::string item, std::string note, std::string nature) {
        ReceiptLine r;
        r.item = std::move(item);
        r.note = std::move(note);
        r.nature = std::move(nature);
        return r;
    };
    sql += receipt_sql(receipt("R-OK", "0000000001", "1101"));
    sql += receipt_sql(receipt("R-NO-COST", "0000000002", "1101"));
    // One line of a fiscal code not registered, one of a registered one: the
    // item would be booked with the second line alone.
    sql += receipt_sql(receipt("R-NO-NATURE", "0000000003", "1999"));
    sql += receipt_sql(receipt("R-NO-NATURE", "0000000004", "1101"));
    const Order ok{"0000000001", "W-OK"}, no_data{"0000000002", "W-NO-DATA"}, no_origin{"0000000003", "W-NO-ORIGIN"};
    for (const Order& o : {ok, no_data, no_origin}) sql += order_sql(o) + debit_sql(o, "D" + o.number.substr(1), "50");
    const auto party = [](std::string item, std::string note) {
        PartyNote n;
        n.item = std::move(item);
        n.note = std::move(note);
        return n;
    };
    sql += party_sql(party("P-OK", "0000000001")) + party_sql(party("P-NO-ITEM", "0000000002")) +
           party_sql(party("P-NO-COST", "0000000003")) + party_sql(party("P-NOT-IN-BOOK", "0000000004"));
    // The rows taken away.
    sql += "DELETE FROM CSTADCIT WHERE ADCIT_COD_ITEM IN ('R-NO-COST       ', 'P-NO-COST       ', "
           "'P-NOT-IN-BOOK   ');\n"
           "DELETE FROM ENGAITDT WHERE AITDT_COD_ITEM = 'W-NO-DATA       ';\n"
           "DELETE FROM ENGAITCD WHERE AITCD_COD_ITEM = 'P-NO-ITEM       ';\n";
    rows(sql);
    open();
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "02146");
    std::set<std::string> own, parties;
    for (const auto& [key, amounts] : own_rows(ctx())) own.insert(key);
    for (const auto& [key, amounts] : party_rows(ctx())) parties.insert(key);
    EXPECT_EQ(own, (std::set<std::string>{"R-OK", "W-OK"}));
    EXPECT_EQ(parties, (std::set<std::string>{"P-OK F 00010"}));
    const std::string report = print();
    for (const char* line : {
             "R-NO-COST         EM TRANSITO NAO INCLUIDO: NRM 0000000002 ITEM SEM DADOS DE CUSTO (CSTADCIT)\n",
             "R-NO-NATURE       EM TRANSITO NAO INCLUIDO: NRM 0000000003 COD. FISCAL 1999 NAO CADASTRADO "
             "(GRLACOFI)\n",
             "W-NO-DATA         EM PROCESSO NAO INCLUIDO: ORDEM 0000000002 ITEM SEM DADOS NA UNIDADE (ENGAITDT)\n",
             "W-NO-ORIGIN       EM PROCESSO NAO INCLUIDO: ORDEM 0000000003 PROCEDENCIA Q NAO CADASTRADA (GRLAPROC)\n",
             "P-NO-COST         DE/EM TERCEIROS NAO INCLUIDO: NF 0000000003 ITEM SEM DADOS DE CUSTO (CSTADCIT)\n",
             "P-NO-ITEM         DE/EM TERCEIROS NAO INCLUIDO: NF 0000000002 ITEM NAO CADASTRADO (ENGAITCD)\n",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    EXPECT_EQ(report.find("P-NOT-IN-BOOK"), std::string::npos) << report;

    // Every filter on: an item whose missing row leaves its commodity,
    // origin or status unknown is not one the run selects; the others are
    // named as before.
    InventoryParameters p = parameters();
    for (Text<1>* f : {&p.item_filter, &p.commodity_filter, &p.origin_filter, &p.status_filter, &p.type_filter})
        f->set("1");
    p.item_from.set("A");
    p.item_to.set("Z");
    p.commodity_from.set("8400");
    p.commodity_to.set("8499");
    p.origin_from.set("M");
    p.origin_to.set("N");
    p.status_from.set("AT");
    p.status_to.set("AT");
    p.type_from.set("01");
    p.type_to.set("01");
    EXPECT_EQ(run(p, "filtered.txt").result.view(), "02146");
    const std::string filtered = print("filtered.txt");
    for (const char* item : {"R-NO-COST ", "R-NO-NATURE ", "P-NO-COST "})
        EXPECT_NE(filtered.find(std::string("\n") + item), std::string::npos) << item << filtered;
    for (const char* item : {"W-NO-DATA", "W-NO-ORIGIN", "P-NO-ITEM", "P-NOT-IN-BOOK"})
        EXPECT_EQ(filtered.find(item), std::string::npos) << item << filtered;
}

// An item in stock at cost zero is booked with 0,00; a negative balance is
// named and left out, and the run, which failed nowhere, answers 02146.
TEST_P(InventoryBookTest, AZeroCostItemIsBookedAndWhatIsLeftOutEndsWithTheWarning) {
    std::string sql = item_sql("Z-COST") + item_sql("Z-NEGATIVE");
    Movement zero;
    zero.item = "Z-COST";
    zero.qty = "25";
    zero.v1 = "0";
    zero.v2 = "0";
    zero.v3 = "0";
    sql += movement_sql(zero, 1);
    Movement negative;
    negative.item = "Z-NEGATIVE";
    negative.qty = "-1";
    negative.v1 = "-5";
    sql += movement_sql(negative, 2);
    rows(sql);
    open();
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_EQ(own_rows(ctx()), (std::map<std::string, std::string>{
                                   {"Z-COST", "25.000 0.00 0.00 0.00 | 0.000 0.00 0.00 0.00 | 0.000 0.00 0.00 0.00"}}));
    EXPECT_NE(print().find("Z-NEGATIVE        SALDO NEGATIVO"), std::string::npos) << print();
}

// ---------------------------------------------------------------- the frame

TEST_P(InventoryBookTest, TheDateIsDeletedAndCommittedBeforeTheBookIsComputedAgain) {
    std::string sql = item_sql("F-ITEM") + item_sql("F-OLD");
    Movement m;
    m.item = "F-ITEM";
    sql += movement_sql(m, 1);
    sql += "INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, ARICD_QTD_INV, "
           "ARICD_VALOR_1) VALUES ('01', 'MATRIZ  ', '20261231', 'F-OLD           ', 9, 99);\n"
           "INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, ARICD_QTD_INV, "
           "ARICD_VALOR_1) VALUES ('01', 'MATRIZ  ', '20261231', 'F-ITEM          ', 9, 99);\n"
           "INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV, ARIHD_DATA_GER, ARIHD_TIPO_INV) "
           "VALUES ('01', 'MATRIZ  ', '20261231', '20261231', '09');\n";
    rows(sql);
    open();
    // What the first query sees: the delete committed, seen from a second
    // session.
    std::size_t old_rows = 99;
    auto second = db->second();
    {
        // The movement writer runs after the delete: look from there.
        ScopedFake insert(routines::DA067N01, [&](Args) {
            old_rows = 0;
            Text<16> item;
            db::for_each_row(second, "SELECT ARICD_COD_ITEM FROM LVFARICD", {db::text(item)}, [&] {
                ++old_rows;
                return true;
            });
            return 0;
        });
        const BookRun r = run(parameters());
        EXPECT_EQ(r.result.view(), "00000");
    }
    EXPECT_EQ(old_rows, 0u);
    EXPECT_EQ(header_row(ctx()), "20270105 01");
}

TEST_P(InventoryBookTest, ACodeOnEntryTouchesNothingBlanksThePathAndDeletesTheParameters) {
    std::string sql = item_sql("F-ITEM");
    Movement m;
    m.item = "F-ITEM";
    sql += movement_sql(m, 1);
    sql += "INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV, ARIHD_DATA_GER, ARIHD_TIPO_INV) "
           "VALUES ('01', 'MATRIZ  ', '20261231', '20261231', '09');\n";
    rows(sql);
    open();
    const BookRun r = run(parameters(), "LVFRGRIV.txt", "00123");
    EXPECT_EQ(r.result.view(), "00123");
    EXPECT_EQ(r.print.trimmed(), "");
    EXPECT_FALSE(fs::exists(params_file()));
    EXPECT_FALSE(fs::exists(dir.path() / "LVFRGRIV.txt"));
    EXPECT_TRUE(own_rows(ctx()).empty());
    EXPECT_EQ(header_row(ctx()), "20261231 09");
}

TEST_P(InventoryBookTest, ParametersThatCannotBeUsedEndTheRunBeforeTheDelete) {
    rows("INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV, ARIHD_DATA_GER, ARIHD_TIPO_INV) "
         "VALUES ('01', 'MATRIZ  ', '20261231', '20261231', '09');\n");
    open();
    struct Case {
        std::string name;
        std::string record;
        std::string code;
    };
    InventoryParameters bad_date = parameters();
    bad_date.inventory_date.set("31022026");
    InventoryParameters bad_type = parameters();
    bad_type.type_filter.set("1");
    bad_type.type_from.set("A1");
    const std::string short_record = record_of(parameters()).substr(0, 150);
    for (const Case& k : {Case{"empty file", "", "00578"}, Case{"short record", short_record, "00578"},
                          Case{"no date", record_of(bad_date), "00018"},
                          Case{"item type", record_of(bad_type), "01436"}}) {
        const BookRun r = run_book(*db, params_file(), &k.record, (dir.path() / "LVFRGRIV.txt").string());
        EXPECT_EQ(r.result.view(), k.code) << k.name;
        EXPECT_EQ(r.print.trimmed(), "") << k.name;
        EXPECT_FALSE(fs::exists(params_file())) << k.name;
        EXPECT_EQ(header_row(ctx()), "20261231 09") << k.name;
    }
}

TEST_P(InventoryBookTest, AFileErrorEndsTheRunAtOnceAndKeepsTheParameterFile) {
    open();
    std::vector<std::string> reported;
    ScopedFake file_error(routines::STDR0028, [&](Args a) {
        reported.push_back(std::string(a[0].str()) + " " + std::string(a[1].str()));
        return 0;
    });
    // The report in a folder that does not exist.
    const BookRun r = run(parameters(), "no-such-folder/LVFRGRIV.txt");
    EXPECT_EQ(r.result.view(), "01472");
    EXPECT_EQ(r.print.trimmed(), "");
    EXPECT_TRUE(fs::exists(params_file()));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].substr(0, 9), "LVFRGRIV ");
    EXPECT_EQ(header_row(ctx()), "");

    // No parameter file at all: the shared 01442.
    reported.clear();
    fs::remove(params_file());
    const BookRun missing = run_book(*db, params_file(), nullptr, (dir.path() / "LVFRGRIV.txt").string());
    EXPECT_EQ(missing.result.view(), "01442");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "LVFLGRIV 35");
}

// ---------------------------------------------------------------- the stock table

// Receipt lines of one item, one note each: `lines` of quantity 1 and
// value 1, a costed return (no currency routine).
std::string many_lines_sql(int lines) {
    return fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0}) "
        "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO_NF, ANRMC_DATA_CHE) "
        "SELECT '01', 'MATRIZ  ', 'L' || i, 'NF ', '20261201' FROM n;\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0}) "
        "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, "
        "ANRMI_DATA_COTACAO, ANRMI_QTD_RECEBIDA, ANRMI_DATA_CONF, ANRMI_CUSTO_MAT, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, "
        "ANRMI_COD_FISCAL) SELECT '01', 'MATRIZ  ', 'L' || i, '001', 'T-MANY          ', '20261215', 1, '00000000', "
        "1, 0, 0, '1201' FROM n;\n"
        // Statistics, as a database in use has them: without them the
        // planner may join the lines to their notes row by row.
        "ANALYZE;\n",
        lines);
}

TEST_P(InventoryBookTest, TheStockTableHolds89999RowsOfASourceAndTheNextEndsTheRun) {
    struct Case {
        int lines;
        std::string code;
        bool written;
    };
    for (const Case& k : {Case{89999, "00000", true}, Case{90000, "00597", false}}) {
        SCOPED_TRACE(k.lines);
        rows_.clear();
        PartyNote n;
        n.item = "T-MANY";
        rows(item_sql("T-MANY") + many_lines_sql(k.lines) + party_sql(n));
        open();
        const BookRun r = run(parameters());
        EXPECT_EQ(r.result.view(), k.code);
        const auto own = own_rows(ctx());
        if (k.written) {
            ASSERT_EQ(own.size(), 1u);
            EXPECT_EQ(own.begin()->second,
                      "0.000 0.00 0.00 0.00 | 89999.000 89999.00 0.00 0.00 | 0.000 0.00 0.00 0.00");
            EXPECT_EQ(party_rows(ctx()).size(), 1u);
        } else {
            EXPECT_TRUE(own.empty());
            EXPECT_TRUE(party_rows(ctx()).empty());
        }
        EXPECT_EQ(header_row(ctx()), "20270105 01");
        DbTest::TearDown();
    }
}

// ---------------------------------------------------------------- header

TEST_P(InventoryBookTest, TheHeaderIsInsertedAndUpdatedOnceAnItemWasWritten) {
    std::string sql = item_sql("H-ITEM");
    Movement m;
    m.item = "H-ITEM";
    sql += movement_sql(m, 1);
    rows(sql);
    open();
    for (const bool with_item : {false, true}) {
        InventoryParameters p = parameters();
        if (!with_item) {
            p.item_filter.set("1");
            p.item_from.set("NONE");
            p.item_to.set("NONE");
        }
        RecordingFake insert(routines::DA068N01);
        RecordingFake update(routines::DA068C01);
        EXPECT_EQ(run(p).result.view(), "00000");
        EXPECT_EQ(insert.calls().size(), 1u) << with_item;
        EXPECT_EQ(update.calls().size(), with_item ? 1u : 0u) << with_item;
    }
}

// ---------------------------------------------------------------- report

// The prints' golden files (ERP_UPDATE_GOLDEN=1 writes them instead).
fs::path golden_path(const std::string& name) {
    return erp::testing::source_path("tests/pgms/TXB/golden/txbi0002") / name;
}

// 50 items whose rows the writer refuses: 50 error lines, page 2 from the
// 50th.
std::string refused_items_sql() {
    std::string sql;
    for (int i = 1; i <= 50; ++i) {
        const std::string item = fmt::format("E-{:03}", i);
        sql += item_sql(item);
        Movement m;
        m.item = item;
        sql += movement_sql(m, i);
    }
    return sql;
}

TEST_P(InventoryBookTest, EachItemNotStoredIsALineOfTheReportOnPagesOf49) {
    rows(refused_items_sql());
    open();
    ScopedFake refuse(routines::DA067N01, [](Args) { return -1; });
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "00003");
    EXPECT_FALSE(r.print.trimmed().empty());
    erp::testing::expect_golden(print(), golden_path("fifty_errors.txt"));
}

TEST_P(InventoryBookTest, OnThePrinterTheLastPageIsEjectedAndNothingIsSentWithoutALine) {
    rows(refused_items_sql());
    open();
    const fs::path printed = dir.path() / "printed.txt";
    ::setenv("ERP_PRINTER_COMMAND", fmt::format("sh -c 'cat >> {}'", printed.string()).c_str(), 1);
    {
        const std::string record = record_of(parameters());
        const BookRun r = run_book(*db, params_file(), &record, ":LP:");
        EXPECT_EQ(r.result.view(), "00000");
        EXPECT_EQ(r.print.trimmed(), "");
    }
    EXPECT_FALSE(fs::exists(printed));
    {
        ScopedFake refuse(routines::DA067N01, [](Args) { return -1; });
        const std::string record = record_of(parameters());
        const BookRun r = run_book(*db, params_file(), &record, ":LP:");
        EXPECT_EQ(r.print.trimmed(), ":LP:");
    }
    ::unsetenv("ERP_PRINTER_COMMAND");
    const std::string text = file_bytes(printed);
    EXPECT_TRUE(text.ends_with("\f\n")) << text.substr(text.size() > 20 ? text.size() - 20 : 0);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
}

TEST_P(InventoryBookTest, AnUpdateTheWriterRefusesLeavesTheRowAsItWasAndIsReported) {
    std::string sql = item_sql("U-ITEM");
    Movement m;
    m.item = "U-ITEM";
    m.qty = "7";
    m.v1 = "70";
    sql += movement_sql(m, 1);
    ReceiptLine l;
    l.item = "U-ITEM";
    sql += receipt_sql(l);
    rows(sql);
    open();
    ScopedFake refuse(routines::DA067C01, [](Args) { return -1; });
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "00003");
    // The book is one unit: its row written before the refusal goes too.
    EXPECT_TRUE(own_rows(ctx()).empty());
    EXPECT_NE(print().find("U-ITEM            Registro n\xe3o cadastrado"), std::string::npos);
    EXPECT_NE(print().find("LIVRO NAO GRAVADO: UM REGISTRO FOI RECUSADO; NADA FOI GRAVADO"), std::string::npos);
}

// The header and the rows are one unit: a header the database refuses
// leaves no row of the book, the report says nothing was stored and the
// run answers 1599, not an item's message.
TEST_P(InventoryBookTest, AHeaderTheDatabaseRefusesLeavesNoRowOfTheBook) {
    std::string sql = item_sql("H-ITEM");
    Movement m;
    m.item = "H-ITEM";
    sql += movement_sql(m, 1);
    rows(sql);
    open();
    // The header's insert meets a database error (a table that is not there).
    ScopedFake refused(routines::DA068N01, [&](Args) {
        db::StatementRunner w(ctx());
        w.run("INSERT INTO TSTNOTABLE VALUES (1)");
        return -1;
    });
    const BookRun r = run(parameters());
    EXPECT_EQ(r.result.view(), "01599");
    EXPECT_TRUE(own_rows(ctx()).empty());
    EXPECT_NE(print().find("LIVRO NAO GRAVADO: FALHA DO BANCO DE DADOS; NADA FOI GRAVADO"), std::string::npos)
        << print();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InventoryBookTest);

}  // namespace
}  // namespace erp::txb::testing
