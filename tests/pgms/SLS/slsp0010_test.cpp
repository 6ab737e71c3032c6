// SLSP0010, the invoice-from-shipping-order screen, driven by script with
// every routine, the reader and the document generators as recording fakes:
// the parameter reads, the order, customer, lines and payment-terms steps
// with their lock releases, the line shown and its locks, the arguments of
// the line check and of the generator, and when a generation may run.
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00177.hpp"
#include "routines/CHK/CHK00179.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/CHK/CHK00242.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/LKP/LKPW0010.hpp"
#include "routines/LKP/LKPW0099.hpp"
#include "routines/SLS/SLSV0010.hpp"
#include "tests/pgms/SLS/slsp0010_rig.hpp"

namespace erp::sls::testing::shipping_rig::slsp0010_test {
namespace {

class Shipping : public ShippingScreenTest {};

constexpr std::string_view kCheck = routines::CHK00177;
constexpr std::string_view kGenerator = routines::CHK00179;

std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// ---------------------------------------------------------------- start and "R"

TEST_P(Shipping, ParametersAreReadAtStartAndAgainOnAnyRead) {
    struct Case {
        char byte133;
        const char* number_function;
    } cases[] = {{'S', "1"}, {'N', "S"}};
    for (const Case& c : cases) {
        sales_parameters.replace(132, 1, 1, c.byte133);
        fe.step('R', "QUALQUER", {{B10(invoice_direction), "E"}, {B10(invoice_number), "0000000000"}});
        close();
        rerun();
        const auto& numbers = calls_of(routines::CHK00202);
        ASSERT_EQ(numbers.size(), 2u);
        for (const RecordedCall& n : numbers) {
            EXPECT_EQ(n.args[0], c.number_function);
            EXPECT_EQ(n.args[1], "NFF");
        }
        for (const char* id : {"CHK00060", "CHK00241", "CHK00158", "CHK00144", "CHK00202", "CHK00097", "CHK00143"})
            EXPECT_EQ(count_called(id), 2u) << id;
        EXPECT_EQ(last(B10(invoice_direction), 1), "S");
        EXPECT_EQ(last(B10(invoice_number), 10), "0000000041");
        for (auto& [path, fake] : fakes) fake->clear();
        called.clear();
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Shipping, AFailedParameterReadShowsItsMessageAndNoScreen) {
    on[routines::CHK00241] = [](Args a) { put(a[2], "00003"); };
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(count_called("CHK00158"), 0u);  // the reads stop at the first failure
}

// ---------------------------------------------------------------- order, customer, lines, terms

TEST_P(Shipping, TheCarrierIsReadOnlyForAnOrderThatNamesOne) {
    for (const char* carrier : {"00012", "00000"}) {
        order.carrier = carrier;
        event("NUMERO-OE", {{B10(shipping_order_number), "0000000077"}, {B10(carrier_short_name), "ANTERIOR"}});
        close();
        rerun();
        const bool named = std::string(carrier) != "00000";
        EXPECT_EQ(count_called("CHK00028"), named ? 1u : 0u);
        EXPECT_EQ(trimmed(last(B10(carrier_short_name), 20)), named ? "TRANSPORTES RAPIDOS" : "ANTERIOR");
        if (named) {
            EXPECT_EQ(calls_of(routines::CHK00028)[0].args[0], "C");
            EXPECT_EQ(calls_of(routines::CHK00028)[0].args[1], "T");
        }
        EXPECT_EQ(last(B10(status_text), 9), "LIBERADA ");
        called.clear();
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Shipping, AFailedCustomerLinesOrTermsStepReleasesTheThreeTables) {
    // The three tables, then the end step's release of everything.
    const std::vector<std::string> all = {"2:VNDAOECD", "2:VNDAPECD", "2:ADMAESTQ", "1:"};
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* result;
        std::size_t other_lines;  // calls of "OUTROS-OE"
    } cases[] = {
        {"credit", [this] { on[routines::CHK00129] = [](Args a) { put(a[4], "N"); }; }, "01076", 0},
        {"customer routine", [this] { on[routines::CHK00053] = [](Args a) { put(a[26], "00199"); }; },
         "00199", 0},
        {"empty order", [this] { order.lines = 0; }, "00534", 0},
        {"lines", [this] { order.lines_refusal = 597; }, "00597", 0},
        {"terms", [this] { on[routines::CHK00242] = [](Args a) { put(a[13], "00003"); }; }, "00003", 1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        event("NUMERO-OE", {{B10(shipping_order_number), "0000000077"}});
        fe.step('C', "COD-EMPRESA");
        if (std::string(c.result) != "01076" && std::string(c.result) != "00199") {
            fe.step('C', "LINHA-OE");
            if (std::string(c.result) == "00003") fe.step('C', "MONTA-TABELAS");
        }
        // The order is no longer held: nothing is generated.
        generate();
        close();
        rerun();
        EXPECT_EQ(last_result(), c.result);
        EXPECT_EQ(count_called("CHK00179"), 0u);
        EXPECT_EQ(released(), all);
        std::size_t other = 0;
        for (const RecordedCall& r : calls_of(routines::SLSV0010)) other += r.args[0].starts_with("OUTROS-OE");
        EXPECT_EQ(other, c.other_lines);
        on.erase(routines::CHK00129);
        on[routines::CHK00129] = [](Args a) { put(a[4], "S"); };
        on[routines::CHK00053] = nullptr;
        on[routines::CHK00242] = [](Args a) { put(a[11], "0250"); };
        order = FakeOrder{};
        for (auto& [path, fake] : fakes) fake->clear();
        called.clear();
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Shipping, TheCustomerChecksFillTheBlockForTheGenerator) {
    on[routines::CHK00064] = [](Args a) {
        put(a[6], "000000010000");
        put(a[17], "A");
        put(a[19], "14032025");
    };
    on[routines::CHK00053] = [](Args a) {
        EXPECT_EQ(std::string(a[20].data, 8), "14032025");  // CHK00064's date
        put(a[21], "SUF123");
    };
    on[routines::CHK00084] = [](Args a) { put(a[8], "180000000"); };
    load();
    close();
    run();
    EXPECT_EQ(last(B10(party_amount_1), 12), "000000010000");
    EXPECT_EQ(trimmed(last(B10(suframa_number), 15)), "SUF123");
    EXPECT_EQ(last(B10(state_rate), 9), "180000000");
    EXPECT_EQ(last(B10(payment_terms_percent), 4), "0250");
    ASSERT_EQ(calls_of(routines::CHK00129).size(), 1u);
    EXPECT_EQ(calls_of(routines::CHK00129)[0].args[1], "A");  // the credit situation
    EXPECT_EQ(last(B10(line_count), 3), "003");  // two lines and the freight
}

// ---------------------------------------------------------------- the line shown and its locks

TEST_P(Shipping, ALineShownCopiesItsRowAndOnlyRowsOneTo99) {
    load();
    event("MONTA-LINHA-OE", {{B10(current_line), "002"}});
    event("MONTA-LINHA-OE", {{B10(current_line), "000"}});
    event("MONTA-LINHA-OE", {{B10(current_line), "100"}});
    close();
    run();
    const std::size_t shown = fe.screens().size() - 3;  // after "002"
    for (std::size_t i = shown; i < fe.screens().size(); ++i) {
        const std::string d = fe.screen_at(i).data.substr(B10(line_detail), sizeof(ShippingLineDetail));
        EXPECT_EQ(d.substr(0, 15), "000000050002001");
        EXPECT_EQ(d.substr(26, 11), "00000020000");
        EXPECT_EQ(trimmed(d.substr(37, 16)), "PORCA-M10");
        EXPECT_EQ(trimmed(d.substr(53, 15)), "INDUSTRIA");
        EXPECT_EQ(d.substr(68, 7), "PC  0P ");
    }
}

TEST_P(Shipping, TheItemOfTheLineShownIsLockedOrderFirstStoppingAtARefusal) {
    const std::string order_key = "0000000500" + std::string(70, ' ');
    const std::string item_key = "PARAFUSO-SX-10" + std::string(66, ' ');
    for (const bool refused : {false, true}) {
        on[routines::CHK00250] = [refused](Args a) {
            if (refused) put(a[6], "00001");
        };
        load();
        event("MONTA-LINHA-OE", {{B10(current_line), "001"}});
        event("CRIT-ITEM");
        close();
        rerun();
        const auto& locks = calls_of(routines::CHK00250);
        ASSERT_EQ(locks.size(), refused ? 1u : 2u);
        EXPECT_EQ(locks[0].args[0] + locks[0].args[1] + locks[0].args[4] + locks[0].args[5],
                  "1MVNDAPECD" + order_key);
        EXPECT_EQ(locks[0].args[3], "SLSP0010");
        if (!refused) { EXPECT_EQ(locks[1].args[4] + locks[1].args[5], "ADMAESTQ" + item_key); }
        EXPECT_EQ(last_result(), refused ? "00001" : "00000");
        EXPECT_EQ(released(), std::vector<std::string>{"1:"});  // nothing released on a refusal
        for (auto& [path, fake] : fakes) fake->clear();
        called.clear();
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Shipping, EachReleaseEventFreesItsTables) {
    event("NUMERO-OE", {{B10(shipping_order_number), "0000000077"}});
    event("VNDAPECD", {}, 'B');
    event("VNDAOECD", {}, 'B');
    close();
    run();
    const std::vector<std::string> expected = {"2:VNDAPECD", "2:ADMAESTQ", "2:VNDAOECD", "2:VNDAPECD", "2:ADMAESTQ",
                                               "1:"};
    EXPECT_EQ(released(), expected);
}

// ---------------------------------------------------------------- the line check

TEST_P(Shipping, TheLineCheckGetsItsThirtyOneArgumentsFromTheirSources) {
    sales_parameters.replace(56, 20, "PARAM-57-71    MOE72");
    sales_parameters.replace(145, 1, "S");
    load();
    close();
    run();
    const auto& checks = calls_of(kCheck);
    ASSERT_EQ(checks.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string>& a = checks[i].args;
        ASSERT_EQ(a.size(), 31u);
        EXPECT_EQ(a[0], i == 0 ? "1" : "2");
        EXPECT_EQ(a[1], "O");
        EXPECT_EQ(a[2], "SP");
        EXPECT_EQ(a[5], "PARAM-57-71    ");
        EXPECT_EQ(a[21], "MOE72");
        EXPECT_EQ(a[22].size(), 51777u);
        EXPECT_EQ(a[23], "003");
        EXPECT_EQ(a[25], "00000");
        EXPECT_EQ(a[26] + a[27], "01UNID01  ");
    }
    // The price check sees the rows as the classification left them.
    EXPECT_EQ(checks[1].args[7], "V01");
    EXPECT_EQ(checks[1].args[22][252], 'P');
    EXPECT_EQ(checks[1].args[22][2 * 523 + 252], 'O');
}

TEST_P(Shipping, AClassificationStoppedAtRowThreeKeepsRowsOneAndTwoAndNamesRowThree) {
    on[std::string(kCheck)] = [](Args a) {
        auto& t = *reinterpret_cast<pgms::InvoiceLineTable*>(a[22].data);
        t.rows[0].kind.set("P");
        t.rows[1].kind.set("P");
        put(a[24], "003");
        put(a[25], "00084");
    };
    load();
    event("MONTA-LINHA-OE", {{B10(current_line), "003"}});
    generate();
    close();
    run();
    const std::string& after = fe.screens().at(fe.screens().size() - 3).data;  // after "TABELA-PRECO"
    EXPECT_EQ(after.substr(B10(result), 5), "00084");
    EXPECT_EQ(after.substr(B10(current_line), 3), "003");
    EXPECT_EQ(after[B10(line_table) + 252], 'P');
    EXPECT_EQ(after[B10(line_table) + 523 + 252], 'P');
    EXPECT_EQ(after[B10(line_table) + 2 * 523 + 252], ' ');
    EXPECT_EQ(trimmed(last(B10(line_detail.item_code), 16)), "FRETE");
    EXPECT_EQ(calls_of(kCheck).size(), 1u);  // the price check waits for "00000"
    EXPECT_EQ(count_called("CHK00179"), 0u);
    EXPECT_EQ(last_result(), "00084");       // the refusal of the classification
    EXPECT_EQ(released(), std::vector<std::string>{"1:"});  // the locks stay until the end
}

TEST_P(Shipping, ThePriceCheckRunsOnlyWhenTheParametersAskForIt) {
    struct Case {
        char byte146;
        int refusal;
        std::size_t checks;
        const char* result;
        bool generated;
    } cases[] = {{'N', 0, 1, "00000", true}, {'S', 0, 2, "00000", true}, {'S', 404, 2, "00404", false}};
    for (const Case& c : cases) {
        sales_parameters.replace(145, 1, 1, c.byte146);
        on[std::string(kCheck)] = [&c](Args a) {
            if (a[0].data[0] == '2' && c.refusal) {
                put(a[24], "002");
                put(a[25], code_of(c.refusal));
            }
        };
        load();
        generate();
        close();
        rerun();
        EXPECT_EQ(calls_of(kCheck).size(), c.checks);
        const std::string& priced = fe.screens().at(fe.screens().size() - 2).data;
        EXPECT_EQ(priced.substr(B10(result), 5), c.result);
        if (c.refusal) { EXPECT_EQ(priced.substr(B10(current_line), 3), "002"); }
        EXPECT_EQ(count_called("CHK00179"), c.generated ? 1u : 0u);
        for (auto& [path, fake] : fakes) fake->clear();
        called.clear();
        fe = screen::ScriptedFrontEnd{};
    }
}

// ---------------------------------------------------------------- the generator

TEST_P(Shipping, TheGeneratorGetsItsOneHundredTwentyTwoArgumentsFromTheirSources) {
    sales_parameters.replace(56, 20, "PARAM-57-71    MOE72");
    sales_parameters.replace(78, 2, "30");
    sales_parameters.replace(85, 11, "12X00120034");
    sales_parameters.replace(121, 2, "AB");
    sales_parameters.replace(133, 1, "C");
    sales_parameters.replace(143, 8, "DESFGHIS");  // 144-151: 151 "S"
    fiscal_parameters.replace(90, 10, "1012345XYZ");
    line_parameters.replace(0, 4, "LP23");
    materials_parameters.replace(3, 1, "M");
    materials_parameters.replace(57, 10, "MAT58MAT63");
    unit_record.replace(136, 6, "NFES01");
    load();
    generate();
    close();
    run();
    ASSERT_EQ(calls_of(kGenerator).size(), 1u);
    const std::vector<std::string>& a = calls_of(kGenerator)[0].args;
    ASSERT_EQ(a.size(), 122u);
    const std::string& block = fe.screens().at(fe.screens().size() - 2).data;  // before "P"
    struct Expect {
        int number;
        std::string value;
    } expected[] = {
        {1, "C"}, {2, "00140"}, {3, "5102    "}, {4, "V01"}, {5, "NFE"}, {6, "S01"},
        {12, "1"}, {13, "01234"}, {14, "5"}, {15, "XYZ"},
        {16, "N"}, {17, "O"}, {18, "S"}, {19, "0000000041"},
        {20, "00012"}, {25, "30"}, {31, "MOE72"}, {32, "0250"}, {38, "SP"}, {39, "SP"}, {40, "B"},
        {42, "PARAM-57-71    "}, {47, "X"}, {48, "0012"}, {49, "0034"}, {50, "30"}, {51, "99"},
        {53, "A"}, {55, "D"}, {56, "C"}, {57, "E"}, {60, "0000000077"}, {62, "M"}, {64, "003"},
        {95, "S"}, {96, "G"}, {97, "H"}, {98, "I"}, {99, "S"}, {100, "S"}, {101, "MAT58"}, {102, " "},
        {103, " "}, {104, "MAT63"}, {105, " "}, {106, " "}, {107, "00000000"}, {110, " "}, {111, "N"},
        {112, "0000000000"}, {113, "L"}, {114, "P23"}, {115, "SLSP0010"}, {116, "ANA            "},
        {117, "00000"}, {118, "01"}, {119, "UNID01  "},
    };
    for (const Expect& e : expected) EXPECT_EQ(a[e.number - 1], e.value) << "argument " << e.number;
    // The whole line table as the checks left it, and the totals' places.
    EXPECT_EQ(a[62], block.substr(B10(line_table), 51777));
    for (int n = 65; n <= 94; ++n) EXPECT_EQ(a[n - 1].size(), n == 67 ? 2u : 12u) << "argument " << n;
    // What came back is shown.
    EXPECT_EQ(last(B10(invoice_number), 10), "0000000042");
    EXPECT_EQ(last(B10(totals.invoice_total), 12), "000000123450");
    EXPECT_EQ(last(B10(screen_flags), 9), std::string(9, ' '));
}

TEST_P(Shipping, GenerationRunsOnceForAPreparedOrderOnScreen) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::size_t generated;
        const char* result;
    } cases[] = {
        {"nothing read", [this] { generate(); }, 0, "01405"},
        {"not classified",
         [this] {
             event("NUMERO-OE", {{B10(shipping_order_number), "0000000077"}});
             for (const char* e : {"COD-EMPRESA", "LINHA-OE", "MONTA-TABELAS"}) fe.step('C', e);
             generate();
         },
         0, "01405"},
        {"another number typed",
         [this] {
             load();
             event("", {{B10(shipping_order_number), "0000000078"}});
             generate();
         },
         0, "01405"},
        {"order not released",
         [this] {
             order.refusal = 2134;
             load();
             generate();
         },
         0, "02134"},
        {"prepared, then again", [this] {
             load();
             generate();
             generate();
         },
         1, "00503"},
        {"lines read again after the checks",
         [this] {
             load();
             event("LINHA-OE");
             generate();
         },
         0, "01405"},
        {"another order read after an invoice",
         [this] {
             load();
             generate();
             load("0000000078");
             generate();
         },
         2, "00000"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        close();
        rerun();
        EXPECT_EQ(count_called("CHK00179"), c.generated);
        EXPECT_EQ(last_result(), c.result);
        order = FakeOrder{};
        for (auto& [path, fake] : fakes) fake->clear();
        called.clear();
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Shipping, ARefusedGenerationShowsZerosAndMayBeTriedAgain) {
    generator_refusal = 987;
    load();
    event("", {{B10(totals.invoice_total), "000000000777"}});
    generate();
    generate();
    close();
    run();
    EXPECT_EQ(count_called("CHK00179"), 2u);
    EXPECT_EQ(last_result(), "00987");
    EXPECT_EQ(last(B10(invoice_number), 10), "0000000000");
    EXPECT_EQ(last(B10(totals.invoice_total), 12), "000000000777");  // totals keep their earlier values
}

TEST_P(Shipping, LookupWindowsGetTheirKeysAndTheOrderWindowAnswersTheNumber) {
    RecordingFake orders(routines::LKPW0099, [](Args a) {
        EXPECT_EQ(std::string(a[0].data + 215, 11), "10000000077");
        std::memcpy(a[0].data + 216, "0000000099", 10);
        return 0;
    });
    RecordingFake invoices(routines::LKPW0010, [](Args a) {
        EXPECT_EQ(std::string(a[0].data + 215, 12), "1S0000000041");
        return 0;
    });
    event("WIN-LKPW0099", {{B10(shipping_order_number), "0000000077"}});
    event("WIN-LKPW0010");
    close();
    run();
    EXPECT_EQ(orders.calls().size(), 1u);
    EXPECT_EQ(invoices.calls().size(), 1u);
    EXPECT_EQ(last(B10(shipping_order_number), 10), "0000000099");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Shipping);

}  // namespace
}  // namespace erp::sls::testing::shipping_rig
