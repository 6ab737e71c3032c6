// The posting rules: movement rows to the entries DA018N01 receives (side,
// account, counterpart, amount), with the readers the rules call standing
// in for the database; the movement statement's text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pgms/ACT/ACTI0001.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00107.hpp"
#include "routines/CHK/CHK00146.hpp"
#include "routines/CHK/CHK00195.hpp"
#include "routines/CHK/CHK00204.hpp"
#include "routines/INS/DA018N01.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/golden.hpp"

namespace erp::act::posting_rules_test {
namespace {

struct Entry {
    std::string side, account, counterpart, amount;
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.side << " [" << e.account << "] [" << e.counterpart << "] " << e.amount;
}

std::string trim(std::string_view s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

// The readers and writers around the rules.
class Rules : public ::testing::Test {
protected:
    Rules() {
        codes.stock.document_24.set("REQ");
        codes.stock.document_29.set("DEV");
        codes.stock.entry_document.set("IVE");
        codes.stock.exit_document.set("IVS");
        codes.stock.document_79.set("CON");
        codes.purchasing.document_21.set("OPC");
        codes.purchasing.entry_document.set("TRE");
        codes.purchasing.exit_document.set("TRS");
        params.rule_account.set("9.9.9.99");
        params.entry_code_a.set("LCA01");
        params.entry_code_b.set("LCB01");
        company.letter.set("E");
        company.number.set(Decimal(42));
        ctx.params = &params;
        ctx.codes = &codes;
        ctx.company = &company;
        ctx.run_date = "20261213";
        for (auto& t : ctx.tail) t = ArgView{tail_bytes, 1};
    }

    MovementRow row(char part, std::string_view document, std::string_view sign = "+",
                    std::string_view uses_rule = "S") {
        MovementRow r;
        r.part.set(std::string_view(&part, 1));
        r.item.set("EIXO");
        r.document.set(document);
        r.number.set("0000000777");
        r.document_number.set("0000001234");
        r.date.set("20261205");
        r.application.set("APLIC");
        r.values[0].amount.set(Decimal::parse("100.50"));
        r.values[7].amount.set(Decimal::parse("-0.25"));
        r.sign.set(sign);
        r.fiscal_code.set("5101");
        r.receiving_account.set("REC");
        r.stock_account.set("ESTQ");
        r.process_account.set("PROC");
        r.process_copy.set("PROC");
        r.expense_account.set("DESP");
        r.generic.set("N");
        r.return_document.set("N");
        r.uses_rule.set(uses_rule);
        r.document_account.set("DOCU");
        return r;
    }

    std::vector<Entry> post(const MovementRow& r) {
        entries.clear();
        EXPECT_EQ(write_movement_entries(r, ctx, work), 0);
        return entries;
    }

    PostingParameters params;
    SettingsCodes codes;
    CompanyFields company;
    PostingContext ctx;
    LookupFields work;
    char tail_bytes[1] = {' '};
    std::vector<Entry> entries;
    std::vector<std::string> raw;  // every DA018N01 call's first 22 items
    bool order_found = true;
    bool fiscal_found = false, sales_found = false;

    ScopedFake describe{routines::CHK00146, [](Args a) {
                            const std::string account = trim(a[1].str());
                            text_store(a[2].bytes(), account == "ESTQ" ? "Estoques" : "");
                            text_store(a[7].bytes(), account == "ESTQ" ? "00000" : "00003");
                            return 0;
                        }};
    ScopedFake history{routines::CHK00195, [](Args a) {
                           text_store(a[6].bytes(), "00000");
                           return 0;
                       }};
    ScopedFake order{routines::CHK00107, [this](Args a) {
                         if (order_found) text_store(a[11].bytes(), "ORDEM3");
                         text_store(a[12].bytes(), order_found ? "00000" : "00003");
                         return 0;
                     }};
    ScopedFake fiscal{routines::CHK00204, [this](Args a) {
                          if (fiscal_found) text_store(a[4].bytes(), "FISCAL");
                          text_store(a[14].bytes(), fiscal_found ? "00000" : "00003");
                          return 0;
                      }};
    ScopedFake sales{routines::CHK00073, [this](Args a) {
                         EXPECT_EQ(a[0].str(), "2");
                         if (sales_found) text_store(a[12].bytes(), "VENDAS");
                         text_store(a[29].bytes(), sales_found ? "00000" : "00005");
                         return 0;
                     }};
    ScopedFake writer{routines::DA018N01, [this](Args a) {
                          std::string all;
                          for (std::size_t i = 0; i < 22; ++i) all += std::string(a[i].str()) + "|";
                          raw.push_back(all);
                          entries.push_back({std::string(a[5].str()), trim(a[3].str()), trim(a[4].str()),
                                             std::string(a[10].str())});
                          return 0;
                      }};
};

const std::string k100_25 = "000000010025";

TEST_F(Rules, PartOneFollowsTheFirstSettingsCodeItMatches) {
    using V = std::vector<Entry>;
    struct Case {
        std::string document, generic, uses_rule;
        V expected;
    };
    const Case cases[] = {
        // 1a: debit first, the parameters' rule account as counterpart.
        {"REQ", "N", "S", V{{"D", "ESTQ", "9.9.9.99", k100_25}, {"C", "9.9.9.99", "ESTQ", k100_25}}},
        {"IVE", "N", "S", V{{"D", "ESTQ", "9.9.9.99", k100_25}, {"C", "9.9.9.99", "ESTQ", k100_25}}},
        // 1b: credit first.
        {"DEV", "N", "S", V{{"C", "ESTQ", "9.9.9.99", k100_25}, {"D", "9.9.9.99", "ESTQ", k100_25}}},
        {"IVS", "N", "N", V{{"C", "ESTQ", "DOCU", k100_25}, {"D", "DOCU", "ESTQ", k100_25}}},
        // 1c and 1d: one entry, blank counterpart, whatever the document.
        {"TRE", "N", "N", V{{"D", "ESTQ", "", k100_25}}},
        {"TRS", "S", "S", V{{"C", "ESTQ", "", k100_25}}},
        // 1e: the expense account, credit first.
        {"CON", "N", "S", V{{"C", "ESTQ", "DESP", k100_25}, {"D", "DESP", "ESTQ", k100_25}}},
        // A generic document whose code is a settings code follows that code's rule.
        {"REQ", "S", "S", V{{"D", "ESTQ", "9.9.9.99", k100_25}, {"C", "9.9.9.99", "ESTQ", k100_25}}},
        // 1f: generic documents by sign.
        {"AVU", "S", "S", V{{"D", "ESTQ", "DESP", k100_25}, {"C", "DESP", "ESTQ", k100_25}}},
        // Neither a settings code nor generic: nothing.
        {"AVU", "N", "S", V{}},
    };
    for (const Case& c : cases) {
        MovementRow r = row('1', c.document, "+", c.uses_rule);
        r.generic.set(c.generic);
        EXPECT_EQ(post(r), c.expected) << c.document << " generic " << c.generic;
    }
}

TEST_F(Rules, ACodeMatchingBothFirstCodesFollowsRuleOneA) {
    codes.stock.clear();
    codes.stock.document_24.set("REQ");
    codes.stock.document_29.set("REQ");
    EXPECT_EQ(post(row('1', "REQ")),
              (std::vector<Entry>{{"D", "ESTQ", "9.9.9.99", k100_25}, {"C", "9.9.9.99", "ESTQ", k100_25}}));
}

TEST_F(Rules, TheOtherPartsAndTheDocumentsAccount) {
    using V = std::vector<Entry>;
    struct Case {
        char part;
        std::string sign, uses_rule;
        V expected;
    };
    const Case cases[] = {
        {'2', "+", "S", V{{"D", "ESTQ", "PROC", k100_25}, {"C", "PROC", "ESTQ", k100_25}}},
        {'2', "-", "S", V{{"C", "ESTQ", "PROC", k100_25}, {"D", "PROC", "ESTQ", k100_25}}},
        {'2', "-", "N", V{{"C", "ESTQ", "DOCU", k100_25}, {"D", "DOCU", "ESTQ", k100_25}}},
        {'3', "-", "S", V{{"C", "ESTQ", "ORDEM3", k100_25}, {"D", "ORDEM3", "ESTQ", k100_25}}},
        {'3', "+", "N", V{{"D", "ESTQ", "DOCU", k100_25}, {"C", "DOCU", "ESTQ", k100_25}}},
        // Rule 4: the item's account of column 21 when CHK00204 has none.
        {'4', "-", "S", V{{"C", "ESTQ", "PROC", k100_25}, {"D", "PROC", "ESTQ", k100_25}}},
        {'4', "+", "N", V{{"D", "ESTQ", "DOCU", k100_25}, {"C", "DOCU", "ESTQ", k100_25}}},
        // Rule 5: credit first with the receiving account, the order's third account.
        {'5', "+", "S", V{{"C", "REC", "ORDEM3", k100_25}, {"D", "ORDEM3", "REC", k100_25}}},
        // ... and with the document's account when it does not use the rule; the
        // order's account stays the counterpart.
        {'5', "+", "N", V{{"C", "DOCU", "ORDEM3", k100_25}, {"D", "ORDEM3", "DOCU", k100_25}}},
        {'6', "+", "S", V{{"D", "ESTQ", "REC", k100_25}, {"C", "REC", "ESTQ", k100_25}}},
        {'6', "+", "N", V{{"D", "ESTQ", "DOCU", k100_25}, {"C", "DOCU", "ESTQ", k100_25}}},
        {'7', "+", "S", V{{"D", "DESP", "PROC", k100_25}, {"C", "PROC", "DESP", k100_25}}},
        {'7', "+", "N", V{{"D", "DESP", "DOCU", k100_25}, {"C", "DOCU", "DESP", k100_25}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(post(row(c.part, "OUT", c.sign, c.uses_rule)), c.expected)
            << "part " << c.part << " sign " << c.sign << " " << c.uses_rule;
}

TEST_F(Rules, ASignOtherThanPlusOrMinusWritesNothingWhereTheRuleTestsIt) {
    for (char part : {'2', '3', '4'}) EXPECT_TRUE(post(row(part, "OUT", " ")).empty()) << part;
    MovementRow generic = row('1', "AVU", "*");
    generic.generic.set("S");
    EXPECT_TRUE(post(generic).empty());
    // Rules 5, 6 and 7 do not look at the sign.
    EXPECT_EQ(post(row('6', "OUT", " ")).size(), 2u);
}

TEST_F(Rules, AnOrderTheReaderDoesNotKnowWritesNothing) {
    order_found = false;
    EXPECT_TRUE(post(row('3', "OUT", "-")).empty());
    EXPECT_TRUE(post(row('5', "OUT")).empty());
}

TEST_F(Rules, RuleFourTakesTheItemsFiscalAccount) {
    fiscal_found = true;
    EXPECT_EQ(post(row('4', "OUT", "+")),
              (std::vector<Entry>{{"D", "ESTQ", "FISCAL", k100_25}, {"C", "FISCAL", "ESTQ", k100_25}}));
}

TEST_F(Rules, ReturnsTakeTheFiscalAccountThenTheSalesAccountElseNothing) {
    MovementRow r = row('6', "OUT");
    r.return_document.set("S");
    fiscal_found = true;
    EXPECT_EQ(post(r), (std::vector<Entry>{{"D", "ESTQ", "FISCAL", k100_25}, {"C", "FISCAL", "ESTQ", k100_25}}));
    fiscal_found = false;
    sales_found = true;
    EXPECT_EQ(post(r), (std::vector<Entry>{{"D", "ESTQ", "VENDAS", k100_25}, {"C", "VENDAS", "ESTQ", k100_25}}));
    sales_found = false;
    EXPECT_TRUE(post(r).empty());
    // The document's account when it does not use the rule, once a reader answered.
    fiscal_found = true;
    r.uses_rule.set("N");
    EXPECT_EQ(post(r), (std::vector<Entry>{{"D", "ESTQ", "DOCU", k100_25}, {"C", "DOCU", "ESTQ", k100_25}}));
}

TEST_F(Rules, TheAmountIsTheExactSumWithoutItsSign) {
    MovementRow r = row('7', "OUT");
    for (auto& v : r.values) v.amount.set(Decimal::parse("-0.10"));
    r.values[3].amount.set(Decimal::parse("-1234567.89"));
    EXPECT_EQ(entry_amount(r).str(), "1234568.59");
    EXPECT_EQ(post(r)[0].amount, "000123456859");
    // Zero with a quantity: no entry.
    for (auto& v : r.values) v.amount.set(Decimal(0));
    r.values[0].amount.set(Decimal::parse("5.00"));
    r.values[1].amount.set(Decimal::parse("-5.00"));
    r.quantity.set(Decimal(3));
    EXPECT_TRUE(post(r).empty());
}

TEST_F(Rules, TheEntryItems) {
    post(row('1', "REQ"));
    ASSERT_EQ(raw.size(), 2u);
    // Items 1 to 22: the code and 5 blanks, the history the account's
    // description and 15 blanks (blank for an account the chart lacks).
    const std::string description = "Estoques" + std::string(32, ' ') + std::string(15, ' ');
    EXPECT_EQ(raw[0], "REQ       |0000001234|LCA01|ESTQ       |9.9.9.99   |D|TR|G|APLIC          |LCB01|000000010025|"
                      "20261213|20261205|EIXO            |01|" +
                          description + "|000|E|00042| |0000000000|00|");
    const std::string second = "REQ       |0000001234|LCA01|9.9.9.99   |ESTQ       |C|";
    EXPECT_EQ(raw[1].substr(0, second.size()), second);
    EXPECT_NE(raw[1].find("|01|" + std::string(55, ' ') + "|000|"), std::string::npos);
}

TEST(MovementRow, TextsWithMoreDecimalsLoseThemWithoutRounding) {
    MovementRow r;
    r.quantity_text.set("-12.3456");
    r.values[0].text.set("12.345");
    r.values[1].text.set("-0.999");
    r.process_account.set("1.1.4.02");
    r.convert();
    EXPECT_EQ(r.quantity.value().str(), "-12.345");
    EXPECT_EQ(r.values[0].amount.value().str(), "12.34");
    EXPECT_EQ(r.values[1].amount.value().str(), "-0.99");
    EXPECT_EQ(r.process_copy, "1.1.4.02");
}

TEST(MovementStatement, TheSameTextForEveryDatabase) {
    PostingParameters p;
    p.posted_up_to.set("31122026");
    p.posted_after.set("30112026");
    p.excluded_document.set("EXC");
    SettingsCodes codes;
    codes.purchasing.document_21.set("OPC");
    const db::SqlBuilder s = movement_statement("01", "MATRIZ  ", p, codes);
    erp::testing::expect_golden(s.str() + "\n", erp::testing::source_path("tests/pgms/ACT/golden/movement_statement.sql"));
}

}  // namespace
}  // namespace erp::act
