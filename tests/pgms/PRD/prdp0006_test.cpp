// The production-order operations screen PRDP0006 through the scripted
// front end with the reader stand-in PRDV0006 and the real writers, on both
// back ends: the field checks, an operation added and changed, a delete
// only after its check, the start on an order handed in, the sub-screens'
// keys and an empty qualification register.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PRD/PRDP0006.hpp"
#include "routines/CBX/CBXP0002.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/DEL/DA060R01.hpp"
#include "routines/PRD/PRDP0011.hpp"
#include "routines/PRD/PRDP0014.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::prd::testing::prdp0006_test {
namespace {

using B = Prdp0006Block;
#define AT(m) offsetof(B, m)
using erp::testing::pad;

// Order 800 of company 01 and unit UNID01 (PRODUTO, from 1 June 2024, 25
// to make) with operation 10 on the presses asking qualification 01.
class Prdp0006Test : public erp::testing::RegisterScreenTest<> {
protected:
    Prdp0006Test() : RegisterScreenTest(kPrdp0006Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA) VALUES ('01', 'Soldador'), ('02', 'Prensista');\n"
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES "
               "('PRODUTO         ', 'Produto acabado', 'PC  ');\n"
               "INSERT INTO CPRASUBC (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO, ASUBC_DESCRICAO, ASUBC_ABREVIADA) "
               "VALUES ('01', 'UNID01  ', 'PRENSAS        ', 'Prensas hidraulicas', 'Prensas');\n"
               "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, "
               "AOPSF_DATA_INI, AOPSF_QTD_FABRICAR) VALUES ('01', 'UNID01  ', '0000000800', 'PRODUTO         ', 'P', "
               "'20240601', 25);\n"
               "INSERT INTO CPRAOPOP (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO, AOPOP_SUBCENTRO, "
               "AOPOP_QUALIFICACAO, AOPOP_DESCRICAO, AOPOP_LOTE_PROD, AOPOP_QTD_MINIMA, AOPOP_PERC_MINIMO) VALUES "
               "('01', 'UNID01  ', '0000000800', '00010', 'PRENSAS        ', '01', 'Estampar', 10, 5, 0);\n";
    }
    void load(const char* operation) {
        event('C', "NUMERO-OP", {{AT(order), "0000000800"}});
        event('C', "OPERACAO-FO", {{AT(operation), operation}});
    }
    std::string stored(const std::string& column, const char* operation) {
        return one("SELECT " + column + " FROM CPRAOPOP WHERE AOPOP_NUM_OP = '0000000800' AND AOPOP_OPERACAO = '" +
                   operation + "'");
    }
};

TEST_P(Prdp0006Test, FieldChecks) {
    struct Case {
        const char* event;
        std::size_t at;
        const char* value;
        std::size_t at_2;
        const char* value_2;
        const char* result;
    } cases[] = {
        {"PERC-PRODUCAO-OP", AT(minimum), "00000000000", AT(percentage), "00000", "00072"},
        {"PERC-PRODUCAO-OP", AT(minimum), "00000001000", AT(percentage), "01000", "00073"},
        {"PERC-PRODUCAO-OP", AT(minimum), "00000000000", AT(percentage), "01000", "00000"},
        {"LOTE-PRODUCAO-OP", AT(lot), "00000000000", AT(lot), "00000000000", "00144"},
        {"LOTE-PRODUCAO-OP", AT(lot), "00000000500", AT(lot), "00000000500", "00000"},
        // A qualification the register does not hold; one it holds; none.
        {"QUALIFICACAO", AT(qualification), "09", AT(qualification), "09", "00141"},
        {"QUALIFICACAO", AT(qualification), "02", AT(qualification), "02", "00000"},
        {"QUALIFICACAO", AT(qualification), "  ", AT(qualification), "  ", "00000"},
    };
    for (const Case& c : cases) event('C', c.event, {{c.at, c.value}, {c.at_2, c.value_2}});
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(result_after(i + 1), cases[i].result) << i;
}

// A qualification the register does not hold, typed over the load without
// its check, refuses the save named after the field; the register's one
// saves.
TEST_P(Prdp0006Test, ASaveRefusesAQualificationTheRegisterDoesNotHold) {
    load("00010");                                          // 1, 2
    event('P', "WIN-PRDP0006", {{AT(qualification), "09"}});  // 3
    event('P', "WIN-PRDP0006", {{AT(qualification), "02"}});  // 4
    run();
    expect_refused_then_saved(3, "QUALIFICAÇÃO", "OPERAÇÃO 00010 DA OP 0000000800 ALTERADA");
    EXPECT_EQ(result_after(3), "00141");
    EXPECT_EQ(stored("AOPOP_QUALIFICACAO", "00010"), "02");
}

// A save checks every required field again: each cleared in turn (typed
// over after the load, no check run when it was left) refuses the save,
// names the field, keeps what was typed and the load, so the corrected
// record saves with the next F5, without a new read.
TEST_P(Prdp0006Test, AClearedRequiredFieldRefusesTheSaveAndKeepsWhatWasTyped) {
    struct Case {
        const char* label;
        std::size_t at;
        const char* cleared;
        const char* good;
    } cases[] = {
        {"SUBCENTRO", AT(subcentre), "               ", "PRENSAS        "},
        {"LOTE DE PRODUÇÃO", AT(lot), "00000000000", "00000300000"},
        {"MÍNIMO DE PRODUÇÃO", AT(minimum), "00000000000", "00000007000"},
    };
    RecordingFake release{routines::DA019R01};
    for (const Case& c : cases) {
        load("00010");                                                       // n, n + 1
        event('P', "WIN-PRDP0006", {{c.at, c.cleared}, {AT(qualification), "02"}});  // n + 2
        event('P', "WIN-PRDP0006", {{c.at, c.good}});                          // n + 3
    }
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        const std::size_t refused = 4 * i + 3;
        expect_refused_then_saved(refused, c.label, "OPERAÇÃO 00010 DA OP 0000000800 ALTERADA");
        EXPECT_EQ(after(refused, c.at, std::strlen(c.cleared)), c.cleared);  // kept as typed
        EXPECT_EQ(after(refused, AT(qualification), 2), "02");
    }
    EXPECT_EQ(stored("AOPOP_QUALIFICACAO", "00010"), "02");
    EXPECT_EQ(stored("CAST(AOPOP_LOTE_PROD AS INTEGER)", "00010"), "300");
    // The locks went with the committed saves only.
    std::size_t released = 0;
    for (const auto& call : release.calls()) released += call.args[0] == "2";
    EXPECT_EQ(released, std::size(cases));
}

TEST_P(Prdp0006Test, OperationZeroIsRefusedWithoutTheReader) {
    RecordingFake reader{std::string(kPrdv0006Path), [](Args a) {
                             text_store(a[26].bytes(), "00000");
                             return 0;
                         }};
    event('C', "OPERACAO-FO", {{AT(order), "0000000800"}, {AT(operation), "00000"}});
    run();
    EXPECT_EQ(result_after(1), "00155");
    EXPECT_TRUE(reader.calls().empty());
}

TEST_P(Prdp0006Test, InsertSendsTheOrderValuesAndAnUpdateNeither) {
    load("00020");  // 1, 2: new
    event('P', "WIN-PRDP0006",
          {{AT(subcentre), pad("PRENSAS", 15)}, {AT(qualification), "02"}, {AT(lot), "00000002000"},
           {AT(percentage), "05000"}});  // 3
    load("00010");  // 4, 5
    event('P', "WIN-PRDP0006", {{AT(qualification), "02"}});  // 6
    event('P', "WIN-PRDP0006", {{AT(mode), " "}});             // 7
    run();
    EXPECT_EQ(after(1, AT(item), 7), "PRODUTO");
    EXPECT_EQ(after(1, AT(start_date), 8), "01062024");
    EXPECT_EQ(after(1, AT(planned), 10), "0000000025");
    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(after(2, AT(list_code), 1), "D");
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(stored("AOPOP_QUALIFICACAO", "00020"), "02");
    EXPECT_EQ(stored("AOPOP_DATA_INI", "00020"), "20240601");
    EXPECT_EQ(stored("AOPOP_QTD_PREVISTA", "00020"), "0000000025");
    EXPECT_EQ(after(5, AT(mode), 1), "A");
    EXPECT_EQ(after(5, AT(qualification), 2), "01");
    EXPECT_EQ(after(5, AT(qualification_text), 8), "Soldador");
    EXPECT_EQ(after(5, AT(lot), 11), "00000010000");
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(stored("AOPOP_QUALIFICACAO", "00010"), "02");
    EXPECT_EQ(stored("COALESCE(AOPOP_DATA_INI, 'nenhuma')", "00010"), "nenhuma");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(one("SELECT CAST(COUNT(*) AS CHAR(5)) FROM CPRAOPOP"), "2");
}

TEST_P(Prdp0006Test, DeleteOnlyAfterItsCheckAndWithZeroes) {
    RecordingFake remover{routines::DA060R01};
    fe.answer('S');
    load("00010");                                     // 1, 2
    event('P', "WIN-PRDP0006", {{AT(mode), "E"}});     // 3: no "EXCLUSAO"
    load("00010");                                     // 4, 5
    event('C', "EXCLUSAO", {{AT(mode), "E"}, {AT(operation_field), "07"}});  // 6
    event('P', "WIN-PRDP0006");                        // 7
    run();
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(result_after(7), "00000");
    ASSERT_EQ(remover.calls().size(), 1u);
    EXPECT_EQ(remover.calls()[0].args[0], "2");
    EXPECT_EQ(remover.calls()[0].args[2], "00010");
    EXPECT_EQ(remover.calls()[0].args[3], "00");
}

TEST_P(Prdp0006Test, StartedWithAnOrderReadsItAndHandsItToTheSubScreens) {
    RecordingFake kind_first{routines::PRDP0011};
    RecordingFake order_first{routines::PRDP0014};
    area.start_mode.set("1");
    area.start_key.set("P0000000800");
    event('C', "WIN-PRDP0011");
    event('C', "WIN-PRDP0014");
    run();
    EXPECT_EQ(after(0, AT(order), 10), "0000000800");
    EXPECT_EQ(after(0, AT(item_text), 15), "Produto acabado");
    EXPECT_EQ(after(0, AT(order_kind), 1), "P");
    ASSERT_EQ(kind_first.calls().size(), 1u);
    EXPECT_EQ(kind_first.calls()[0].args[0].substr(215, 12), "1P0000000800");
    ASSERT_EQ(order_first.calls().size(), 1u);
    EXPECT_EQ(order_first.calls()[0].args[0].substr(215, 12), "10000000800D");
}

TEST_P(Prdp0006Test, AnEmptyQualificationRegisterFailsTheStart) {
    db::StatementRunner(ctx()).run(std::string_view("DELETE FROM GRLAQUAL"));
    cancel(routines::CBXP0002);  // the filler keeps the list it loaded for an earlier test
    RecordingFake text{routines::STDR0029};
    RecordingFake box{routines::STDR0030};
    run();
    ASSERT_FALSE(text.calls().empty());
    EXPECT_EQ(text.calls().back().args[0], "00141");
    EXPECT_EQ(box.calls().size(), 1u);
    EXPECT_TRUE(fe.screens().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Prdp0006Test);

}  // namespace
}  // namespace erp::prd::testing

// The unity unit goes on with the next test file.
#undef AT
