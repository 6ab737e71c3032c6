// The item-by-supplier register PURP0006 through the scripted front end, on
// both back ends: the component arithmetic (percentages and values rounded
// half away from zero, the flagged totals, the row store), the start reads,
// the item and supplier steps whose routines never stop them, the
// quotation read with its proposals, and the saves (insert, change with the
// unnamed components zeroed, delete, refusals, rollback).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PUR/PURP0006.hpp"
#include "routines/CBX/CBXP0011.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00067.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/DEL/DA017R01.hpp"
#include "routines/INS/DA017N01.hpp"
#include "routines/PUR/PURV0006.hpp"
#include "routines/UPD/DA017C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/PUR/code_refusal.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0006_test {
namespace {

using B = Purp0006Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)
#define VALUE_AT(n) (AT(values) + 12 * ((n) - 1))
#define PERCENT_AT(n) (AT(percents) + 5 * ((n) - 1))

std::string money(const char* v) { return SNum<10, 2>(Decimal::parse(v)).str(); }
std::string percent(const char* v) { return SNum<3, 2>(Decimal::parse(v)).str(); }
std::string quoted(const char* v) { return Num<10, 2>(Decimal::parse(v)).str(); }

// Company 01, unit UNID01 (currencies R$, US$): components 01 Frete (S/N),
// 02 IPI (N/S), 03 Desconto (S/S) and 04 without a name but flagged (S/ );
// terms 30 and 45; item ITEM-A quoted by 00310 on 01/12/2026 (200,00 for
// 10, in US$, term 45, components 20,00, 10,00 and an unnamed 7,00).
class Purp0006Test : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    Purp0006Test() : RegisterScreenTest(kPurp0006Path, AT(result), AT(mode), routines::CHK00056) {}

    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMCST (AMCST_EMPRESA, AMCST_UNIDADE, AMCST_MOEDA_1, AMCST_MOEDA_2, AMCST_MOEDA_3) "
               "VALUES ('01', 'UNID01  ', 'R$   ', 'US$  ', '     ');\n"
               "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$   ', 'Real'), ('US$  ', 'Dolar');\n"
               "INSERT INTO SUPACPVL (ACPVL_CODIGO, ACPVL_NOME, ACPVL_FLAG_1, ACPVL_FLAG_2) VALUES "
               "('01', 'Frete', 'S', 'N'), ('02', 'IPI', 'N', 'S'), ('03', 'Desconto', 'S', 'S'), "
               "('04', ' ', 'S', ' ');\n"
               "INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES "
               "('30', '30 dias', '1'), ('45', '45 dias', '1');\n"
               "INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
               "AITFR_DT_ULT_COTA, AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_VALOR_01, "
               "AITFR_VALOR_02, AITFR_VALOR_03, AITFR_VALOR_04, AITFR_VALOR_05, AITFR_VALOR_06, AITFR_VALOR_07, "
               "AITFR_VALOR_08, AITFR_VALOR_09, AITFR_VALOR_10, AITFR_MOED_ULT_COT, AITFR_COND_PAG, "
               "AITFR_ITEM_FORN) VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00310', '20261201', '012', "
               "10.000, 200.00, 20.00, 10.00, 0, 7.00, 0, 0, 0, 0, 0, 0, 'US$  ', '45', 'FORN-A'), "
               "('01', 'UNID01  ', 'ITEM-A          ', 'F', '00310', '20261202', '012', 1.000, 1.00, 20.00, 0, 0, "
               "0, 0, 0, 0, 0, 0, 0, 'US$  ', '45', 'FORN-A');\n";
    }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
        fix_clock("20261214103000000000 ");
    }
    void TearDown() override {
        cancel(routines::CBXP0011);
        cancel(routines::PURV0006);
        RegisterScreenTest::TearDown();
    }
    Decimal amount(const char* column, const char* date = "20261201") { return Decimal::parse(stored(column, date)); }
    std::string stored(const char* column, const char* date = "20261201") {
        return one(std::string("SELECT ") + column + " FROM SUPAITFR WHERE AITFR_ITEM = 'ITEM-A          ' AND "
                   "AITFR_FORN = '00310' AND AITFR_DT_ULT_COTA = '" + date + "'");
    }
    // Item, supplier and date, the quotation read.
    void open_quotation(const char* date) {
        event('C', "CODIGO-ITEM", {{AT(item), "ITEM-A"}});
        event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});
        event('C', "DATA-COTA-ITEM", {{AT(quotation_date), date}});
    }

    SessionRecord& session = area;
    // The item's, the company's and the supplier's routines, as the fixture
    // has them.
    RecordingFake company{routines::CHK00144, [](Args a) {
                              text_store(a[8].bytes(), "SP");
                              text_store(a[9].bytes(), "BR");
                              return 0;
                          }};
    std::string item_answer = "00000";
    RecordingFake item_read{routines::CHK00002, [this](Args a) {
                                text_store(a[2].bytes(), "Item de teste");
                                text_store(a[3].bytes(), "PC");
                                text_store(a[11].bytes(), item_answer);
                                return 0;
                            }};
    RecordingFake item_data{routines::CHK00003};
    RecordingFake class_check{routines::CHK00018};
    RecordingFake flag_check{routines::CHK00019};
    RecordingFake fiscal{routines::CHK00189, [](Args a) {
                             text_store(a[7].bytes(), "NCM 7318");
                             text_store(a[12].bytes(), "00199");
                             return 0;
                         }};
    RecordingFake rate{routines::CHK00025, [](Args a) {
                           text_store(a[4].bytes(), "1200");
                           text_store(a[18].bytes(), "00003");
                           return 0;
                       }};
    std::string partner_answer = "00000";
    RecordingFake partner{routines::CHK00028, [this](Args a) {
                              text_store(a[7].bytes(), "Acos Paulista");
                              text_store(a[10].bytes(), "SP");
                              text_store(a[12].bytes(), partner_answer);
                              return 0;
                          }};
    std::string pair_answer = "00000";
    RecordingFake pair{routines::CHK00084, [this](Args a) {
                           text_store(a[4].bytes(), "123456789");
                           text_store(a[12].bytes(), pair_answer);
                           return 0;
                       }};
    RecordingFake rules{routines::CHK00067};
    std::string terms_answer = "00000";
    RecordingFake terms{routines::CHK00252, [this](Args a) {
                            if (terms_answer == "00000") text_store(a[2].bytes(), "30");
                            text_store(a[9].bytes(), terms_answer);
                            return 0;
                        }};
};

TEST_P(Purp0006Test, TheStartBuildsTheLabelsAndTheCurrencyList) {
    run();
    EXPECT_EQ(after(0, AT(labels), 20), "(S/N)(N/S)(S/S)(S/ )");
    EXPECT_EQ(after(0, AT(labels) + 20, 5), "( / )");
    EXPECT_EQ(after(0, AT(quotation_date), 8), "14122026");
    EXPECT_EQ(after(0, AT(supplier_type), 1), "F");
    EXPECT_EQ(after(0, AT(currency_count), 2), "02");
    EXPECT_EQ(after(0, AT(company_rate_code), 2), "SP");
}

TEST_P(Purp0006Test, ComponentStepsRoundHalfAwayAndTheTotalsFollowTheFlags) {
    struct Case {
        const char* name;
        const char* quoted_value;
        const char* event;
        const char* component;
        const char* value;    // typed, or expected
        const char* percent;  // expected, or typed
        const char* total_1;
        const char* total_2;
    };
    // Components 02 (N/S) 10,00 and 04 (unnamed, S/ ) 7,00 stay as read.
    const Case cases[] = {
        {"15 of 100", "100.00", "VLR-COTA-ITEM", "01", "15.00", "15.00", "122.00", "110.00"},
        {"1 of 3", "3.00", "VLR-COTA-ITEM", "01", "1.00", "33.33", "11.00", "13.00"},
        {"33.33 % of 3", "3.00", "PERC-VALOR", "01", "1.00", "33.33", "11.00", "13.00"},
        {"negative", "100.00", "VLR-COTA-ITEM", "03", "-5.00", "-5.00", "103.00", "105.00"},
        {"no row 11", "100.00", "VLR-COTA-ITEM", "11", "50.00", "50.00", "103.00", "105.00"},
    };
    open_quotation("01122026");
    std::size_t step = 3;
    for (const Case& c : cases) {
        const bool from_value = std::string(c.event) == "VLR-COTA-ITEM";
        event('C', c.event,
              {{AT(quoted_value), quoted(c.quoted_value)},
               {AT(current_component), c.component},
               {AT(current_value), from_value ? money(c.value) : money("0")},
               {AT(current_percent), from_value ? percent("0") : percent(c.percent)}});
    }
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++step;
        EXPECT_EQ(after(step, AT(current_value), 12), money(c.value));
        EXPECT_EQ(after(step, AT(current_percent), 5), percent(c.percent));
        EXPECT_EQ(after(step, AT(total_1), 12), money(c.total_1));
        EXPECT_EQ(after(step, AT(total_2), 12), money(c.total_2));
        EXPECT_EQ(result_after(step), "00000");
    }
    // The 11th stored nothing: component 01 keeps the 1,00 of the third case.
    EXPECT_EQ(after(step, VALUE_AT(1), 12), money("1.00"));
}

TEST_P(Purp0006Test, ThePercentagesOfANewQuotedValueAndThoseThatCannotBeShown) {
    open_quotation("01122026");                                                   // 1-3
    event('C', "VALOR-COTACAO", {{AT(quoted_value), quoted("50.00")}});          // 4
    event('C', "VALOR-COTACAO", {{AT(quoted_value), quoted("0.00")}});           // 5
    event('C', "VALOR-COTACAO", {{AT(quoted_value), quoted("1.00")}});           // 6
    event('C', "VLR-COTA-ITEM", {{AT(current_component), "01"}, {AT(current_value), money("10.01")},
                                 {AT(current_percent), percent("1.00")}});         // 7
    run();
    EXPECT_EQ(after(3, PERCENT_AT(1), 5), percent("10.00"));  // as read: 20 of 200
    EXPECT_EQ(after(3, PERCENT_AT(4), 5), percent("3.50"));   // the reader derives it too
    EXPECT_EQ(after(4, PERCENT_AT(1), 5), percent("40.00"));
    EXPECT_EQ(after(4, PERCENT_AT(2), 5), percent("20.00"));
    EXPECT_EQ(after(4, PERCENT_AT(4), 5), percent("3.50"));   // unnamed: kept
    EXPECT_EQ(result_after(5), "00000");                      // a zero base changes nothing
    EXPECT_EQ(after(5, PERCENT_AT(1), 5), percent("40.00"));
    // 20,00 of 1,00 is 2000 %: never cut, left as it was, 257.
    EXPECT_EQ(result_after(6), "00257");
    EXPECT_EQ(after(6, PERCENT_AT(1), 5), percent("40.00"));
    EXPECT_EQ(result_after(7), "00257");
    EXPECT_EQ(after(7, AT(current_percent), 5), percent("1.00"));
    EXPECT_EQ(after(7, VALUE_AT(1), 12), money("10.01"));
}

TEST_P(Purp0006Test, TheItemAndSupplierStepsAreNotStoppedByTheirSideRoutines) {
    event('C', "CODIGO-ITEM", {{AT(item), "ITEM-A"}});                         // 1
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});                      // 2
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(item_extra_text), 8), "NCM 7318");
    EXPECT_EQ(after(1, AT(item_rate), 4), "1200");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(pair_rate_short), 4), "1234");
    ASSERT_EQ(rules.calls().size(), 1u);
    EXPECT_EQ(rules.calls()[0].args[0], "9");
    EXPECT_EQ(rules.calls()[0].args[16], pad("ITEM-A", 16));
    // No quotation read yet: nothing proposed.
    EXPECT_EQ(after(2, AT(supplier_item), 50), pad("", 50));
}

TEST_P(Purp0006Test, AFailingPairRateShowsZero) {
    pair_answer = "00003";
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}, {AT(pair_rate_short), "9999"}});
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(pair_rate_short), 4), "0000");
}

TEST_P(Purp0006Test, AStoredQuotationIsReadWithTheSuppliersTermAndItsTotals) {
    open_quotation("01122026");
    run();
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(after(3, AT(mode), 1), "A");
    EXPECT_EQ(after(3, AT(lead_time), 3), "012");
    EXPECT_EQ(after(3, AT(currency), 5), "US$  ");                   // not the unit's
    EXPECT_EQ(after(3, AT(payment_term), 2), "30");                  // the supplier's, not 45
    EXPECT_EQ(after(3, AT(payment_term_text), 7), "30 dias");
    EXPECT_EQ(after(3, AT(supplier_item), 6), "FORN-A");
    EXPECT_EQ(after(3, AT(total_1), 12), money("227.00"));           // 200 + 20 + 7 (unnamed, flagged)
    EXPECT_EQ(after(3, AT(total_2), 12), money("210.00"));
}

TEST_P(Purp0006Test, ANewQuotationTakesTheUnitsCurrencyAndTheSuppliersItemCode) {
    terms_answer = "00003";                                          // no terms: not shown
    event('C', "CODIGO-ITEM", {{AT(item), "ITEM-A"}});               // 1
    event('C', "DATA-COTA-ITEM", {{AT(supplier), "00310"}, {AT(quotation_date), "03122026"}});  // 2
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});            // 3
    event('C', "DATA-COTA-ITEM", {{AT(quotation_date), "31022026"}});  // 4 not a date
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(after(2, AT(currency), 5), "R$   ");
    EXPECT_EQ(after(2, AT(quoted_value), 12), quoted("0"));
    EXPECT_EQ(after(3, AT(supplier_item), 6), "FORN-A");
    EXPECT_NE(result_after(4), "00000");
    EXPECT_EQ(after(4, AT(mode), 1), "I");  // no read
}

TEST_P(Purp0006Test, AStoredPercentageBeyondItsFieldRefusesTheQuotation) {
    open_quotation("02122026");
    event('P', "WIN-PURP0006", {{AT(mode), "A"}});
    run();
    EXPECT_EQ(result_after(3), "01599");  // 20,00 of 1,00: 2000 %, never cut
    EXPECT_EQ(after(3, AT(mode), 1), " ");
    EXPECT_EQ(after(3, AT(quoted_value), 12), quoted("0"));
    EXPECT_EQ(result_after(4), "01599");
}

TEST_P(Purp0006Test, ZeroQuantityIsRefused) {
    event('C', "QTD-COTA-ITEM", {{AT(quantity), "00000000000"}});
    event('C', "QTD-COTA-ITEM", {{AT(quantity), "00000000001"}});
    run();
    EXPECT_EQ(result_after(1), "00154");
    EXPECT_EQ(result_after(2), "00000");
}

TEST_P(Purp0006Test, AChangeZeroesTheUnnamedComponentsAndReleasesTheQuotation) {
    open_quotation("01122026");                                                       // 1-3
    event('C', "VLR-COTA-ITEM", {{AT(current_component), "02"}, {AT(current_value), money("12.34")}});  // 4
    event('P', "WIN-PURP0006");                                                       // 5
    event('P', "WIN-PURP0006");                                                       // 6 not read again
    run();
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(amount("AITFR_VALOR_02"), Decimal::parse("12.34"));
    EXPECT_EQ(amount("AITFR_VALOR_04"), Decimal());
    EXPECT_EQ(stored("AITFR_COND_PAG"), "30");
    EXPECT_EQ(result_after(6), "00003");
}

TEST_P(Purp0006Test, AnInsertWritesEveryComponentAsTyped) {
    RecordingFake insert{routines::DA017N01};
    event('C', "CODIGO-ITEM", {{AT(item), "ITEM-A"}});
    event('C', "DATA-COTA-ITEM", {{AT(supplier), "00310"}, {AT(quotation_date), "05122026"}});
    event('C', "VLR-COTA-ITEM", {{AT(quoted_value), quoted("80.00")}, {AT(quantity), "00000002000"},
                                 {AT(current_component), "04"}, {AT(current_value), money("-3.00")}});
    event('P', "WIN-PURP0006");
    run();
    ASSERT_EQ(insert.calls().size(), 1u);
    EXPECT_EQ(insert.calls()[0].args[1], "F");
    EXPECT_EQ(insert.calls()[0].args[3], "05122026");
    EXPECT_EQ(insert.calls()[0].args[7].substr(36, 12), money("-3.00"));
}

TEST_P(Purp0006Test, AnInsertIsStoredAndReadBack) {
    event('C', "CODIGO-ITEM", {{AT(item), "ITEM-A"}});                                        // 1
    event('C', "DATA-COTA-ITEM", {{AT(supplier), "00310"}, {AT(quotation_date), "05122026"}});  // 2
    event('C', "VLR-COTA-ITEM", {{AT(quoted_value), quoted("80.00")}, {AT(quantity), "00000002000"},
                                 {AT(current_component), "01"}, {AT(current_value), money("-3.00")}});  // 3
    event('P', "WIN-PURP0006");                                                              // 4
    event('C', "DATA-COTA-ITEM", {{AT(quotation_date), "05122026"}});                        // 5
    run();
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(amount("AITFR_VALOR_01", "20261205"), Decimal::parse("-3.00"));
    EXPECT_EQ(stored("AITFR_MOED_ULT_COT", "20261205"), "R$");
    EXPECT_EQ(after(5, AT(mode), 1), "A");
    EXPECT_EQ(after(5, PERCENT_AT(1), 5), percent("-3.75"));
}

TEST_P(Purp0006Test, ADeleteRemovesTheOneQuotation) {
    RecordingFake removal{routines::DA017R01};
    fe.answer('N').answer('S');
    open_quotation("01122026");                     // 1-3
    event('P', "WIN-PURP0006", {{AT(mode), "E"}});  // 4: not confirmed, nothing removed
    event('P', "WIN-PURP0006", {{AT(mode), "E"}});  // 5
    run();
    const std::size_t declined = 4, deleted = 5;
    EXPECT_EQ(result_after(declined), "00003");
    EXPECT_NE(latin1_to_utf8(after(declined, 2, 62)).find("EXCLUSÃO NÃO CONFIRMADA: COTAÇÃO ITEM-A"), std::string::npos);
    EXPECT_EQ(result_after(deleted), "00000");
    EXPECT_NE(latin1_to_utf8(after(deleted, 2, 62)).find("COTAÇÃO ITEM-A FORNECEDOR 00310 01/12/2026 EXCLUÍDA"),
              std::string::npos);
    EXPECT_EQ(after(deleted, AT(quotation_date), 8), after(0, AT(quotation_date), 8));  // the screen cleared
    ASSERT_EQ(removal.calls().size(), 1u);
    EXPECT_EQ(removal.calls()[0].args[0] + removal.calls()[0].args[2], "2F");
    EXPECT_EQ(removal.calls()[0].args[4], "01122026");
}

TEST_P(Purp0006Test, NothingIsWrittenForAQuotationNotHeld) {
    RecordingFake update{routines::DA017C01};
    RecordingFake insert{routines::DA017N01};
    // Another user holds the quotation.
    RecordingFake lock{routines::CHK00250, [](Args a) {
                           text_store(a[6].bytes(), "00001");
                           return 0;
                       }};
    open_quotation("01122026");                                                  // 1-3
    event('P', "WIN-PURP0006", {{AT(mode), "A"}});                              // 4
    event('P', "WIN-PURP0006", {{AT(mode), "I"}});                              // 5
    run();
    EXPECT_EQ(result_after(3), "00001");
    EXPECT_EQ(result_after(4), "00001");
    EXPECT_EQ(result_after(5), "00001");
    EXPECT_TRUE(update.calls().empty());
    EXPECT_TRUE(insert.calls().empty());
}

TEST_P(Purp0006Test, AChangedKeyOrAFailingWriterWritesNothing) {
    RecordingFake update{routines::DA017C01, [](Args) { return -1; }};
    open_quotation("01122026");                                                  // 1-3
    event('P', "WIN-PURP0006", {{AT(supplier), "00311"}});                      // 4 another key
    event('P', "WIN-PURP0006", {{AT(supplier), "00310"}});                      // 5 rolled back
    event('P', "WIN-PURP0006");                                                  // 6 still held
    run();
    EXPECT_EQ(result_after(4), "00003");
    EXPECT_EQ(result_after(5), "00003");
    EXPECT_EQ(update.calls().size(), 2u);
    EXPECT_EQ(stored("AITFR_COND_PAG"), "45");
}

// Every code the quotation writes is checked again by F5: typed without
// leaving its field, or removed from its register after the quotation was
// read (while this user looks at the suppliers' window), the code is
// refused by the save, named with its field, its description cleared, the
// cursor put on it, and the stored quotation keeps what it held.
TEST_P(Purp0006Test, TheSaveRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;         // typed over the field, or nullptr: as read
        const char* shown;        // the code the message names
        std::size_t described, described_width;  // the description cleared (width 0: none)
        const char* column;       // of SUPAITFR, as stored before (the term on screen is the supplier's 30)
        const char* stored;
        const char* removal;      // SQL run in the suppliers' window, or "item" / "supplier"
        const char* restore;      // SQL that puts the register back
    };
    const Case cases[] = {
        {"Cond. Pagto", AT(payment_term), 2, "99", "99", AT(payment_term_text), 20, "AITFR_COND_PAG", "45", nullptr,
         nullptr},
        {"Moeda", AT(currency), 5, "EUR", "EUR", 0, 0, "AITFR_MOED_ULT_COT", "US$", nullptr, nullptr},
        {"Item", AT(item), 16, nullptr, "ITEM-A", AT(item_description), 55, "AITFR_COND_PAG", "45", "item",
         nullptr},
        {"Fornecedor", AT(supplier), 5, nullptr, "00310", AT(supplier_name), 20, "AITFR_COND_PAG", "45",
         "supplier", nullptr},
        {"Cond. Pagto", AT(payment_term), 2, nullptr, "30", AT(payment_term_text), 20, "AITFR_COND_PAG", "45",
         "DELETE FROM GRLAPZPG WHERE APZPG_PRAZO_PAG = '30';\n",
         "INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('30', '30 dias', '1');\n"},
        {"Moeda", AT(currency), 5, nullptr, "US$", 0, 0, "AITFR_COND_PAG", "45",
         "DELETE FROM GRLAMOED WHERE AMOED_CODIGO = 'US$  ';\n",
         "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('US$  ', 'Dolar');\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.shown);
        restart();
        item_answer = partner_answer = "00000";
        RecordingFake suppliers_window{"PGMS\\LKP\\LKPW0005.DLL", [this, &c](Args) {
                                           const std::string_view removal = c.removal;
                                           if (removal == "item")
                                               item_answer = "00003";
                                           else if (removal == "supplier")
                                               partner_answer = "00003";
                                           else
                                               db->exec(c.removal);
                                           return 0;
                                       }};
        open_quotation("01122026");                                          // 1-3
        if (c.removal) event('C', "WIN-LKPW0005");                           // 4 the code goes
        if (c.code)
            event('P', "WIN-PURP0006", {{c.offset, pad(c.code, c.width)}});
        else
            event('P', "WIN-PURP0006");
        run();
        if (c.restore) db->exec(c.restore);
        const std::size_t saved = c.removal ? 5 : 4;
        EXPECT_EQ(result_after(3), "00000");
        EXPECT_NE(result_after(saved), "00000");
        expect_code_refused(fe, saved, message_after(saved), c.label, c.shown, c.offset);
        if (c.described_width) {
            EXPECT_EQ(after(saved, c.described, c.described_width), pad("", c.described_width));
        }
        EXPECT_EQ(stored(c.column), c.stored);
    }
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0006Test);
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT
#undef VALUE_AT
#undef PERCENT_AT
