// The CF item purchase-data screen PURP0001 through the scripted front end,
// on both back ends: the start (captions, the opener's CF number), the
// proposals of a new line (the latest order line's unit and factor, or the
// stock unit and 1), the field checks, and the saves of the line read (a
// delete only after its check).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PUR/PURP0001.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00077.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00156.hpp"
#include "routines/DEL/DA005R01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0001_test {
namespace {

using B = Purp0001Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)

std::string money(const char* v) { return Num<10, 2>(Decimal::parse(v)).str(); }
std::string signed_money(const char* v) { return SNum<10, 2>(Decimal::parse(v)).str(); }

// Company 01, unit UNID01: CF 0000000071 of supplier F/00310 with the line
// of ITEM-A (box CX, factor 12, 9,90, reference R2); references R1 and R2
// of ITEM-A; units PC and CX; currency R$.
class Purp0001Test : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    Purp0001Test() : RegisterScreenTest(kPurp0001Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO) VALUES ('PC  ', 'Peca'), ('CX  ', 'Caixa');\n"
               "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$   ', 'Real');\n"
               "INSERT INTO SUPACFCD (ACFCD_EMPRESA, ACFCD_UNIDADE, ACFCD_NUMERO, ACFCD_TIPO_FORN, ACFCD_FORN, "
               "ACFCD_TEXTO, ACFCD_DATA) VALUES ('01', 'UNID01  ', '0000000071', 'F', '00310', 'Contrato', "
               "'20261201');\n"
               "INSERT INTO SUPACFIT (ACFIT_EMPRESA, ACFIT_UNIDADE, ACFIT_NUMERO, ACFIT_ITEM, ACFIT_UM_COMPRA, "
               "ACFIT_FCNV, ACFIT_MOEDA, ACFIT_VALOR_UNI, ACFIT_VALOR_1, ACFIT_VALOR_2, ACFIT_ALIQUOTA, "
               "ACFIT_REFERENCIA, ACFIT_PRAZO, ACFIT_NUMERO_AUX) VALUES ('01', 'UNID01  ', '0000000071', "
               "'ITEM-A          ', 'CX  ', 12.0000000, 'R$   ', 9.90, -1.00, 0, 0, 'R2', '007', '000');\n"
               "INSERT INTO ENGAITRF (AITRF_COD_ITEM, AITRF_REFERENCIA) VALUES ('ITEM-A          ', 'R1'), "
               "('ITEM-A          ', 'R2'), ('ITEM-B          ', 'R9');\n";
    }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
    }
    void TearDown() override {
        for (const char* list : {"CBX\\CBXP0005", "CBX\\CBXP0011", "CBX\\CBXP0018", "PUR\\PURV0001"})
            cancel(std::string("PGMS\\") + list + ".DLL");
        RegisterScreenTest::TearDown();
    }
    void open_line(const char* item) {
        event('C', "NUMERO-CF", {{AT(cf_number), "0000000071"}});
        event('C', "CODIGO-ITEM", {{AT(item), pad(item, 16)}});
    }
    std::string stored(const char* column, const char* item = "ITEM-A") {
        return one(std::string("SELECT ") + column + " FROM SUPACFIT WHERE ACFIT_NUMERO = '0000000071' AND "
                   "ACFIT_ITEM = '" + pad(item, 16) + "'");
    }

    SessionRecord& session = area;
    std::string params = std::string(247, ' ');
    RecordingFake company{routines::CHK00121, [this](Args a) {
                              text_store(a[1].bytes(), params);
                              return 0;
                          }};
    RecordingFake item_read{routines::CHK00002, [](Args a) {
                                text_store(a[2].bytes(), "Item de teste");
                                text_store(a[3].bytes(), "PC");
                                return 0;
                            }};
    RecordingFake item_data{routines::CHK00003};
    RecordingFake flag_check{routines::CHK00019};
    RecordingFake class_check{routines::CHK00018};
    RecordingFake rate{routines::CHK00025, [](Args a) {
                           text_store(a[4].bytes(), "0450");
                           text_store(a[18].bytes(), "00003");
                           return 0;
                       }};
    RecordingFake quotations{routines::CHK00050, [](Args a) {
                                 text_store(a[6].bytes(), "021");
                                 text_store(a[17].bytes(), "00003");
                                 return 0;
                             }};
    // ITEM-C was never ordered.
    RecordingFake history{routines::CHK00156, [](Args a) {
                              const std::string history_answer =
                                  a[1].str().substr(0, 6) == "ITEM-C" ? "00382" : "00000";
                              if (history_answer == "00000") {
                                  text_store(a[19].bytes(), "CX");
                                  text_store(a[20].bytes(), "000001000000000");
                              }
                              text_store(a[36].bytes(), history_answer);
                              return 0;
                          }};
};

TEST_P(Purp0001Test, BlankCaptionsShowHyphensAndTheOpenersNumberIsRead) {
    params.replace(32, 10, "Frete     ");
    session.start_mode.set("1");
    std::memcpy(session.data() + 187, "0000000071", 10);
    run();
    EXPECT_EQ(after(0, AT(caption_1), 10), "Frete     ");
    EXPECT_EQ(after(0, AT(caption_2), 10), "----------");
    EXPECT_EQ(after(0, AT(cf_number), 10), "0000000071");
    EXPECT_EQ(after(0, AT(supplier), 5), "00310");
    EXPECT_EQ(after(0, AT(header_text), 8), "Contrato");
}

TEST_P(Purp0001Test, ANewLineTakesTheLatestOrderLinesUnitOrTheStockUnit) {
    params.replace(1, 1, "S");
    open_line("ITEM-B");                        // 1-2
    open_line("ITEM-C");                        // 3-4
    run();
    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(purchase_unit), 4), "CX  ");
    EXPECT_EQ(after(2, AT(factor), 15), "000001000000000");
    EXPECT_EQ(after(2, AT(lead_time), 3), "021");
    EXPECT_EQ(after(2, AT(item_rate), 4), "0450");
    EXPECT_EQ(after(2, AT(reference), 2), "R9");
    ASSERT_FALSE(history.calls().empty());
    EXPECT_EQ(history.calls()[0].args[0], "3");
    EXPECT_EQ(history.calls()[0].args[32], "S");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(after(4, AT(purchase_unit), 4), "PC  ");
    EXPECT_EQ(after(4, AT(factor), 15), "000000010000000");
}

TEST_P(Purp0001Test, AStoredLineKeepsItsValuesButTakesTheFirstReference) {
    open_line("ITEM-A");
    run();
    EXPECT_EQ(after(2, AT(mode), 1), "A");
    EXPECT_EQ(after(2, AT(purchase_unit), 4), "CX  ");
    EXPECT_EQ(after(2, AT(factor), 15), "000000120000000");
    EXPECT_EQ(after(2, AT(unit_value), 12), money("9.90"));
    EXPECT_EQ(after(2, AT(additional_1), 12), signed_money("-1.00"));
    EXPECT_EQ(after(2, AT(lead_time), 3), "007");
    EXPECT_EQ(after(2, AT(reference), 2), "R1");  // stored R2
    EXPECT_TRUE(history.calls().empty());
}

TEST_P(Purp0001Test, TheFieldChecks) {
    struct Case {
        const char* event;
        std::vector<screen::FieldSetting> fields;
        const char* result;
    };
    const Case cases[] = {
        {"FATOR-COMPRA", {{AT(factor), "000000000000000"}}, "00011"},
        {"FATOR-COMPRA", {{AT(factor), "000000000000001"}}, "00000"},
        {"VALOR-UNIT-OC", {{AT(unit_value), money("0")}}, "00247"},
        {"VALOR-TOTAL-OC",
         {{AT(unit_value), money("10.00")}, {AT(additional_1), signed_money("-6.00")},
          {AT(additional_2), signed_money("-4.00")}},
         "00000"},
        {"VALOR-TOTAL-OC", {{AT(additional_2), signed_money("-4.01")}}, "00677"},
        {"UM-COMPRA1", {{AT(stock_unit), "PC  "}, {AT(purchase_unit), "PC  "}}, "00000"},
        {"UM-COMPRA1", {{AT(purchase_unit), "PC. "}}, "02057"},
        {"UM-COMPRA1", {{AT(stock_unit), "PC  "}, {AT(purchase_unit), " PC "}}, "02057"},
        // A reference typed: one of the item's, none, one the item does not hold.
        {"REFERENCIA", {{AT(item), pad("ITEM-A", 16)}, {AT(list_op), "C"}, {AT(reference), "R1"}}, "00000"},
        {"REFERENCIA", {{AT(item), pad("ITEM-A", 16)}, {AT(list_op), "C"}, {AT(reference), "  "}}, "00000"},
        {"REFERENCIA", {{AT(item), pad("ITEM-A", 16)}, {AT(list_op), "C"}, {AT(reference), "ZZ"}}, "00003"},
    };
    for (const Case& c : cases) event('C', c.event, c.fields);
    run();
    std::size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(result_after(++n), c.result);
    }
}

TEST_P(Purp0001Test, TheLineReadIsSavedOnceAndADeleteNeedsItsCheck) {
    std::string receipts_answer = "00000";
    RecordingFake receipts{routines::CHK00077, [&](Args a) {
                               text_store(a[7].bytes(), receipts_answer);
                               return 0;
                           }};
    open_line("ITEM-A");                                                     // 1-2
    event('P', "WIN-PURP0001", {{AT(unit_value), money("11.25")}});          // 3
    event('P', "WIN-PURP0001");                                              // 4 not read again
    open_line("ITEM-B");                                                     // 5-6
    event('P', "WIN-PURP0001");                                              // 7 inserted
    open_line("ITEM-B");                                                     // 8-9
    fe.answer('S');
    event('C', "EXCLUSAO", {{AT(mode), "E"}});                               // 10
    event('P', "WIN-PURP0001", {{AT(mode), "E"}});                           // 11
    run();
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(Decimal::parse(stored("ACFIT_VALOR_UNI")), Decimal::parse("11.25"));
    EXPECT_EQ(result_after(4), "00003");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(after(9, AT(mode), 1), "A");  // the inserted line read back
    EXPECT_EQ(after(9, AT(purchase_unit), 4), "CX  ");
    EXPECT_EQ(result_after(10), "00000");
    ASSERT_EQ(receipts.calls().size(), 1u);
    EXPECT_EQ(receipts.calls()[0].args[0], "4");
    EXPECT_EQ(result_after(11), "00000");
    EXPECT_EQ(stored("COUNT(*)", "ITEM-B"), "0");
    EXPECT_EQ(stored("COUNT(*)"), "1");
}

// Every code the line writes is checked again by F5: typed without leaving
// its field, or removed from its register after the field was left (the
// unit CX deleted while this user looks at the units' window), the code is
// refused by the save, named with its field, the cursor put on it, and the
// stored line keeps what it held.
TEST_P(Purp0001Test, TheSaveRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;
        const char* column;  // of SUPACFIT, as stored before
        const char* stored;
        bool removed;        // the code is the stored one, removed from its register
    };
    const Case cases[] = {
        {"U/M Compra", AT(purchase_unit), 4, "ZZ", "ACFIT_UM_COMPRA", "CX", false},
        {"Moeda", AT(currency), 5, "ZZZ", "ACFIT_MOEDA", "R$", false},
        {"Referência", AT(reference), 2, "Z9", "ACFIT_REFERENCIA", "R2", false},
        {"U/M Compra", AT(purchase_unit), 4, "CX", "ACFIT_UM_COMPRA", "CX", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.code);
        restart();
        RecordingFake units_window{"PGMS\\LKP\\LKPW0102.DLL", [this](Args) {
                                       db->exec("DELETE FROM GRLAUNIM WHERE AUNIM_CODIGO = 'CX  ';\n");
                                       return 0;
                                   }};
        open_line("ITEM-A");                                                             // 1-2
        if (c.removed) {
            event('C', "UM-COMPRA", {{AT(list_op), "C"}, {c.offset, pad(c.code, c.width)}});  // 3 passes
            event('C', "WIN-LKPW0102");                                                  // 4 the unit goes
        }
        event('P', "WIN-PURP0001", {{c.offset, pad(c.code, c.width)}});
        run();
        const std::size_t saved = c.removed ? 5 : 3;
        if (c.removed) {
            EXPECT_EQ(result_after(3), "00000");
        }
        EXPECT_NE(result_after(saved), "00000");
        EXPECT_EQ(message_after(saved).rfind(std::string(c.label) + " " + c.code + ":", 0), 0u)
            << message_after(saved);
        ASSERT_TRUE(fe.screen_at(saved).refused_field.has_value());
        EXPECT_EQ(fe.screen_at(saved).refused_field->offset, c.offset);
        EXPECT_EQ(stored(c.column), c.stored);
    }
}

TEST_P(Purp0001Test, ARefusedDeleteCheckWritesNothing) {
    RecordingFake receipts{routines::CHK00077, [](Args a) {
                               text_store(a[7].bytes(), "00430");
                               return 0;
                           }};
    RecordingFake removal{routines::DA005R01};
    open_line("ITEM-A");                                                     // 1-2
    event('C', "EXCLUSAO", {{AT(mode), "E"}});                               // 3
    event('P', "WIN-PURP0001", {{AT(mode), "E"}});                           // 4
    event('P', "WIN-PURP0001", {{AT(mode), "E"}, {AT(item), pad("ITEM-A", 16)}});  // 5
    run();
    EXPECT_EQ(result_after(3), "00430");
    EXPECT_EQ(result_after(4), "00430");
    EXPECT_TRUE(removal.calls().empty());
    EXPECT_EQ(stored("COUNT(*)"), "1");
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0001Test);
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT
