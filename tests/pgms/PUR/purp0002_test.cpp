// The import data of an order installment: the reader PURV0002 (its
// statement as a golden, the order's lock taken first, a guide found or
// new, values cut and percentages derived) and the screen PURP0002 through
// the scripted front end (the opener's installment and its checks, the
// expense pairs computed from each other, the saves of the guide read), on
// both back ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/PUR/PURP0002.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "routines/CBX/CBXP0006.hpp"
#include "routines/CBX/CBXP0012.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00149.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/INS/DA054N01.hpp"
#include "routines/PUR/PURV0002.hpp"
#include "routines/UPD/DA054C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0002_test {
namespace {

using B = Purp0002Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)
#define EXPENSE_AT(k) (AT(expenses) + 17 * ((k) - 1))

std::string percent(const char* v) { return Num<3, 2>(Decimal::parse(v)).str(); }
std::string money(const char* v) { return Num<10, 2>(Decimal::parse(v)).str(); }

// Order I/0000000070 line 01 installment 01 (company 01, unit UNID01):
// guide DI-0070 (1.000,00; expenses 01 125,50, 02 12,00 and 05 40,00;
// dates and places), G-200 (200,00, expense 01 0,01), G-3 (3,00, expense
// 01 1,00), G-BIG (1,00, expense 01 20,00: 2000 %), G-CUT (100,00,
// expense 01 7,777 where the database keeps three decimals).
inline constexpr const char* kGuides =
    "INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, "
    "AOCDI_NUM_GUIA, AOCDI_DATA_VENCIM, AOCDI_DATA_REMESSA, AOCDI_DATA_PERD, AOCDI_DATA_EMB, AOCDI_GUIA, "
    "AOCDI_VALOR_GUIA, AOCDI_DESPACHANTE, AOCDI_LOCAL_EMB, AOCDI_LOCAL_ARM, AOCDI_VLR_DESP_01, AOCDI_VLR_DESP_02, "
    "AOCDI_VLR_DESP_05) VALUES "
    "('01', 'UNID01  ', 'I', '0000000070', '01', '01', 'DI-0070        ', '20261220', '20261205', '00000000', "
    "'20261130', 'DI', 1000.00, 'COMEX', 'Hamburgo', 'Santos', 125.50, 12.00, 40.00), "
    "('01', 'UNID01  ', 'I', '0000000070', '01', '01', 'G-200          ', '20261220', '20261205', '00000000', "
    "'20261130', 'DI', 200.00, 'COMEX', 'Hamburgo', 'Santos', 0.01, 0, 0), "
    "('01', 'UNID01  ', 'I', '0000000070', '01', '01', 'G-3            ', '20261220', '20261205', '00000000', "
    "'20261130', 'DI', 3.00, 'COMEX', 'Hamburgo', 'Santos', 1.00, 0, 0), "
    "('01', 'UNID01  ', 'I', '0000000070', '01', '01', 'G-BIG          ', '20261220', '20261205', '00000000', "
    "'20261130', 'DI', 1.00, 'COMEX', 'Hamburgo', 'Santos', 20.00, 0, 0), "
    "('01', 'UNID01  ', 'I', '0000000070', '01', '01', 'G-CUT          ', '20261220', '20261205', '00000000', "
    "'20261130', 'DI', 100.00, 'COMEX', 'Hamburgo', 'Santos', 7.777, 0, 0);\n"
    "INSERT INTO SUPAGUIA (AGUIA_CODIGO, AGUIA_DESCRICAO) VALUES ('DI', 'Declaracao'), ('LI', 'Licenca');\n"
    "INSERT INTO SUPADESP (ADESP_CODIGO, ADESP_NOME) VALUES ('COMEX', 'Comex Despachos');\n";

// The reader's 25 arguments.
struct GuideCall {
    Text<1> type{"I"};
    Num<10> order{Decimal(70)};
    Num<2> line{Decimal(1)}, installment{Decimal(1)};
    Text<15> guide;
    Num<8> dates[4];
    Text<10> code;
    Num<10, 2> value;
    Text<10> broker;
    Text<20> shipment, storage;
    Text<160> names;
    Text<272> expenses;
    Text<8> caller{"PURP0002"};
    Text<15> user{"ANA"};
    Text<1> mode;
    Num<5> result;
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> database{"SYBASEANY"};
};

class Purv0002Test : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kGuides; }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        std::string names;
        for (int k = 1; k <= 16; ++k) names += k == 5 ? pad("", 10) : pad("DESPESA " + std::to_string(k), 10);
        c.names.set(names);
    }
    void read(const char* guide) {
        c.guide.set(guide);
        call_reader(GuideRead{.order_type = c.type, .order_number = c.order, .line = c.line,
                              .instalment = c.installment, .guide = c.guide, .due_date = c.dates[0],
                              .remittance_date = c.dates[1], .loss_date = c.dates[2], .shipment_date = c.dates[3],
                              .guide_code = c.code, .guide_value = c.value, .broker = c.broker,
                              .shipment_place = c.shipment, .storage_place = c.storage, .names = c.names,
                              .expenses = c.expenses, .caller = c.caller, .user = c.user, .mode = c.mode,
                              .result = c.result},
                    {arg(c.company), arg(c.unit), arg(c.database), arg(env), arg(conn)});
    }
    std::string expense(int k) const { return std::string(c.expenses.view().substr(17 * (k - 1), 17)); }

    GuideCall c;
    char env[4] = {}, conn[4] = {};
};

TEST(Purv0002Statement, EveryKeyInItsFullWidthAsGolden) {
    const db::SqlBuilder sql =
        import_guide_statement("01", "UNID01  ", "I", "0000000070", "01", "02", "DI-D'AVILA     ");
    erp::testing::expect_golden(sql.str() + "\n",
                                erp::testing::source_path("tests/pgms/PUR/golden/purv0002/statement.txt"));
}

TEST_P(Purv0002Test, AGuideComesWithItsValuesCutAndItsPercentagesDerived) {
    struct Case {
        const char* guide;
        const char* value;
        const char* expense_1;  // percentage and value
        const char* result;
    };
    std::vector<Case> cases = {
        {"DI-0070", "1000.00", "12.55|125.50", "00000"},
        {"G-200", "200.00", "0.00|0.01", "00000"},
        {"G-3", "3.00", "33.33|1.00", "00000"},
    };
    if (GetParam() == erp::testing::Backend::SQLite) cases.push_back({"G-CUT", "100.00", "7.77|7.77", "00000"});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.guide);
        c.expenses.set(std::string(272, 'x'));
        read(k.guide);
        EXPECT_EQ(c.result.view(), k.result);
        EXPECT_EQ(c.mode.view(), "A");
        EXPECT_EQ(c.value.view(), money(k.value));
        const std::string e(k.expense_1);
        const std::size_t bar = e.find('|');
        EXPECT_EQ(expense(1), percent(e.substr(0, bar).c_str()) + money(e.substr(bar + 1).c_str()));
    }
    read("DI-0070");
    EXPECT_EQ(c.dates[0].view(), "20122026");
    EXPECT_EQ(c.dates[2].view(), "00000000");
    EXPECT_EQ(c.code.trimmed(), "DI");
    EXPECT_EQ(c.broker.trimmed(), "COMEX");
    EXPECT_EQ(c.storage.trimmed(), "Santos");
    EXPECT_EQ(expense(2), percent("1.20") + money("12.00"));
    EXPECT_EQ(expense(5), std::string(17, '0'));  // no name: zero though stored
}

TEST_P(Purv0002Test, ANewGuideZeroesItsDatesAndValuesAndKeepsTheRest) {
    read("DI-0070");
    c.mode.set(" ");
    read("DI-NOVA");
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.mode.view(), "I");
    EXPECT_EQ(c.dates[0].view(), "00000000");
    EXPECT_EQ(c.value.view(), money("0"));
    EXPECT_EQ(c.expenses.view(), std::string(272, '0'));
    EXPECT_EQ(c.code.trimmed(), "DI");
    EXPECT_EQ(c.broker.trimmed(), "COMEX");
    EXPECT_EQ(c.shipment.trimmed(), "Hamburgo");
}

TEST_P(Purv0002Test, APercentageBeyondItsFieldRefusesTheGuide) {
    c.mode.set(" ");
    c.code.set("ANTES");
    read("G-BIG");
    EXPECT_EQ(c.result.view(), "01599");
    EXPECT_EQ(c.mode.view(), " ");
    EXPECT_EQ(c.code.trimmed(), "ANTES");
    EXPECT_EQ(c.value.view(), money("0"));
}

TEST_P(Purv0002Test, TheOrdersLockComesFirst) {
    RecordingFake lock{routines::CHK00250, [](Args a) {
                           text_store(a[6].bytes(), "00001");
                           return 0;
                       }};
    c.mode.set(" ");
    read("DI-0070");
    EXPECT_EQ(c.result.view(), "00001");
    EXPECT_EQ(c.mode.view(), " ");
    EXPECT_EQ(c.value.view(), money("0"));
    ASSERT_EQ(lock.calls().size(), 1u);
    EXPECT_EQ(lock.calls()[0].args[4], "SUPAOCCD");
    EXPECT_EQ(lock.calls()[0].args[5], pad("I0000000070", 80));
}

class Purp0002Test : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    Purp0002Test() : RegisterScreenTest(kPurp0002Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override { return kGuides; }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
    }
    void TearDown() override {
        cancel(routines::CBXP0006);
        cancel(routines::CBXP0012);
        cancel(routines::PURV0002);
        RegisterScreenTest::TearDown();
    }
    std::string stored(const char* column, const char* guide = "DI-0070        ") {
        return one(std::string("SELECT ") + column + " FROM SUPAOCDI WHERE AOCDI_OC = '0000000070' AND "
                   "AOCDI_NUM_GUIA = '" + guide + "'");
    }
    void open_guide(const char* guide) {
        event('C', "NRO-GUIA-OC", {{AT(order_number), "0000000070"}, {AT(line), "01"}, {AT(installment), "01"},
                                   {AT(guide), pad(guide, 15)}});
    }
    // The three checks, in the order they were called.
    std::vector<std::string> checks;
    std::string order_answer = "00000";
    RecordingFake order_check{routines::CHK00149, [this](Args a) {
                                  checks.push_back("CHK00149 " + std::string(a[0].str()) + std::string(a[1].str()) +
                                                   std::string(a[2].str()));
                                  text_store(a[21].bytes(), "Acos Paulista");
                                  text_store(a[25].bytes(), order_answer);
                                  return 0;
                              }};
    RecordingFake line_check{routines::CHK00115, [this](Args a) {
                                 checks.push_back("CHK00115 " + std::string(a[0].str()) + std::string(a[3].str()));
                                 text_store(a[4].bytes(), "EST-PARAFUSO");
                                 return 0;
                             }};
    RecordingFake installment_check{routines::CHK00078, [this](Args a) {
                                        checks.push_back("CHK00078 " + std::string(a[0].str()) +
                                                         std::string(a[10].str()));
                                        return 0;
                                    }};
    SessionRecord& session = area;
};

TEST_P(Purp0002Test, TheOpenersInstallmentIsCheckedInOrderAndNoGuideRead) {
    session.start_mode.set("1");
    // Bytes 188-202 of the session: type, number, line, installment.
    std::memcpy(session.data() + 188, "I00000000700201", 15);
    run();
    EXPECT_EQ(checks, (std::vector<std::string>{"CHK00149 1I0000000070", "CHK00115 202", "CHK00078 401"}));
    EXPECT_EQ(after(0, AT(order_number), 10), "0000000070");
    EXPECT_EQ(after(0, AT(line), 2), "02");
    EXPECT_EQ(after(0, AT(installment), 2), "01");
    EXPECT_EQ(after(0, AT(supplier_name), 13), "Acos Paulista");
    EXPECT_EQ(after(0, AT(mode), 1), " ");
    EXPECT_EQ(after(0, AT(expense_names), 10), "DESPESA 01");
    EXPECT_EQ(after(0, AT(guide_code_count), 2), "02");
}

TEST_P(Purp0002Test, ARefusedOrderAtTheStartEndsInABox) {
    order_answer = "00369";
    session.start_mode.set("1");
    std::memcpy(session.data() + 188, "I00000000700101", 15);
    call(kPurp0002Path, session, env, conn);
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(checks.size(), 1u);
}

TEST_P(Purp0002Test, TheExpensePairsFollowEachOtherAndTheGuideValue) {
    open_guide("DI-0070");                                                                    // 1
    event('C', "PERC-DESP-03", {{EXPENSE_AT(3), percent("12.50") + money("0")}});             // 2
    event('C', "VLR-DESPESA-03", {{EXPENSE_AT(3), percent("0") + money("125.50")}});          // 3
    event('C', "VALOR-GUIA-OC1", {{AT(guide_value), money("2000.00")}});                      // 4
    event('C', "PERC-DESP-04", {{AT(guide_value), money("333.33")},
                                {EXPENSE_AT(4), percent("10.00") + money("0")}});             // 5
    event('C', "VLR-DESPESA-04", {{AT(guide_value), money("0")}});                            // 6 zero base
    event('C', "NRO-GUIA-OC", {{AT(guide), pad("", 15)}});                                    // 7
    run();
    EXPECT_EQ(after(1, AT(mode), 1), "A");
    EXPECT_EQ(after(2, EXPENSE_AT(3), 17), percent("12.50") + money("125.00"));
    EXPECT_EQ(after(3, EXPENSE_AT(3), 17), percent("12.55") + money("125.50"));
    EXPECT_EQ(after(4, EXPENSE_AT(3), 17), percent("12.55") + money("251.00"));
    EXPECT_EQ(after(4, EXPENSE_AT(1), 17), percent("12.55") + money("251.00"));  // 125,50 was 12,55 %
    EXPECT_EQ(after(5, EXPENSE_AT(4), 17), percent("10.00") + money("33.33"));
    EXPECT_EQ(after(6, EXPENSE_AT(4), 17), percent("10.00") + money("33.33"));
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(result_after(7), "01301");
}

TEST_P(Purp0002Test, TheGuideReadIsSavedOnceAndADeleteTakesOneGuide) {
    RecordingFake release{routines::DA019R01};
    open_guide("DI-0070");                                                                    // 1
    event('C', "VLR-DESPESA-02", {{EXPENSE_AT(2), percent("0") + money("15.00")}});           // 2
    event('P', "WIN-PURP0002");                                                               // 3
    event('P', "WIN-PURP0002");                                                               // 4 not read again
    open_guide("NOVA");                                                                       // 5
    event('P', "WIN-PURP0002");                                                               // 6
    open_guide("G-3");                                                                        // 7
    fe.answer('S');
    event('P', "WIN-PURP0002", {{AT(mode), "E"}});                                            // 8
    event('B', "SUPAOCDI");                                                                   // 9
    run();
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(Decimal::parse(stored("AOCDI_VLR_DESP_02")), Decimal::parse("15.00"));
    EXPECT_EQ(result_after(4), "00003");
    EXPECT_EQ(after(5, AT(mode), 1), "I");
    EXPECT_EQ(stored("AOCDI_GUIA", "NOVA           "), "DI");  // the code shown, kept
    EXPECT_EQ(stored("COUNT(*)", "G-3            "), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUPAOCDI"), "5");
    ASSERT_GE(release.calls().size(), 2u);
    EXPECT_EQ(release.calls()[0].args[0], "2");
    EXPECT_EQ(release.calls()[0].args[3], "SUPAOCCD");
}

// The guide code and the broker are checked again by F5: typed without
// leaving their field, or removed from their register after the field was
// left (the broker COMEX deleted while this user looks at the orders'
// window), the code is refused by the save, named with its field, the
// cursor put on it, and the stored guide keeps what it held.
TEST_P(Purp0002Test, TheSaveRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;
        const char* column;  // of SUPAOCDI, as stored before
        const char* stored;
        const char* check;   // the field's check, left before the register changes; empty: none
    };
    const Case cases[] = {
        {"Cód. Guia", AT(guide_code), 10, "ZZ", "AOCDI_GUIA", "DI", ""},
        {"Despachante", AT(broker), 10, "NINGUEM", "AOCDI_DESPACHANTE", "COMEX", ""},
        {"Despachante", AT(broker), 10, "COMEX", "AOCDI_DESPACHANTE", "COMEX", "DESPACHANTE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.code);
        restart();
        RecordingFake orders_window{"PGMS\\LKP\\LKPW0098.DLL", [this](Args) {
                                        db->exec("DELETE FROM SUPADESP WHERE ADESP_CODIGO = 'COMEX';\n");
                                        return 0;
                                    }};
        open_guide("DI-0070");                                                                     // 1
        std::size_t saved = 2;
        if (*c.check) {
            event('C', c.check, {{AT(list_op), "C"}, {c.offset, pad(c.code, c.width)}});            // 2 passes
            event('C', "WIN-LKPW0098");                                                             // 3 the code goes
            saved = 4;
        }
        event('P', "WIN-PURP0002", {{c.offset, pad(c.code, c.width)}});
        run();
        ASSERT_EQ(result_after(1), "00000");
        if (*c.check) {
            EXPECT_EQ(result_after(2), "00000");
        }
        EXPECT_NE(result_after(saved), "00000");
        EXPECT_EQ(message_after(saved).rfind(std::string(c.label) + " " + c.code + ":", 0), 0u)
            << message_after(saved);
        ASSERT_TRUE(fe.screen_at(saved).refused_field.has_value());
        EXPECT_EQ(fe.screen_at(saved).refused_field->offset, c.offset);
        EXPECT_EQ(stored(c.column), c.stored);
    }
}

TEST_P(Purp0002Test, NothingIsWrittenForAGuideNotRead) {
    RecordingFake insert{routines::DA054N01};
    RecordingFake update{routines::DA054C01, [](Args) { return -1; }};
    event('P', "WIN-PURP0002", {{AT(mode), "I"}});                                            // 1
    open_guide("DI-0070");                                                                    // 2
    event('P', "WIN-PURP0002", {{AT(guide), pad("OUTRA", 15)}});                              // 3 another key
    event('P', "WIN-PURP0002", {{AT(guide), pad("DI-0070", 15)}});                            // 4 rolled back
    run();
    EXPECT_EQ(result_after(1), "00003");
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(result_after(4), "00003");
    EXPECT_TRUE(insert.calls().empty());
    EXPECT_EQ(update.calls().size(), 1u);
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Purv0002Test);
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0002Test);
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT
#undef EXPENSE_AT
