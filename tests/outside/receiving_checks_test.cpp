// The check and apportionment routines the receiving screen calls while it
// checks and saves a receiving note built from an imported invoice.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "routines/CHK/CHK00068.hpp"
#include "routines/CHK/CHK00098.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00212.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/outside/note_line_routine.hpp"
#include "tests/outside/routine_call.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/testdb.hpp"

namespace receiving_checks_test {

namespace {

using erp::testing::Field;
using erp::testing::LineRoutine;
using erp::testing::Tail;

class ReceivingChecks : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLACFRE VALUES ('CF', 'CIF - Emitente', '0');\n"
               "INSERT INTO GRLACFRE VALUES ('SF', 'Sem frete', '9');\n"
               "INSERT INTO STDACODE VALUES ('CHK00212', 'PAR-001');\n"
               "INSERT INTO STDACODE VALUES ('CHK00031', '02');\n"
               "INSERT INTO GRLANTOP VALUES ('1102    ', 'COMPRA PARA COMERCIALIZACAO');\n"
               "INSERT INTO GRLANTOP VALUES ('5101NFE ', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');\n";
    }
    // A note with freight 10.00, insurance 0.00 and expenses 0.01, 0, 0
    // (10.01 to share), and lines of the material values given.
    void note(std::string_view number, std::initializer_list<const char*> materials) {
        std::string sql = "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_VALOR_FRETE, "
                          "ANRMC_VALOR_SEGURO, ANRMC_VALOR_DESP1, ANRMC_VALOR_DESP2, ANRMC_VALOR_DESP3) VALUES "
                          "('01', 'UN1     ', '" + std::string(number) + "', 10, 0, 0.01, 0, NULL);\n";
        int line = 0;
        for (const char* m : materials) {
            std::string n = std::to_string(++line);
            n.insert(0, 3 - n.size(), '0');
            sql += "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, "
                   "ANRMI_VLR_MATERIAL, ANRMI_CUSTO_MAT) VALUES ('01', 'UN1     ', '" + std::string(number) + "', '" +
                   n + "', " + m + ", 0);\n";
        }
        ASSERT_EQ(db->exec(sql), "");
    }
    // The lines' costs in line order, in cents, as the stock and cost
    // readers add them: the material cost and each charge column once.
    std::vector<long> costs(std::string_view number) {
        return cents(number,
                     "COALESCE(ANRMI_CUSTO_MAT, 0) + COALESCE(ANRMI_FRETE_MAT, 0) + COALESCE(ANRMI_VALOR_DSPF, 0) + "
                     "COALESCE(ANRMI_VALOR_DESP1, 0) + COALESCE(ANRMI_VALOR_DESP2, 0) + "
                     "COALESCE(ANRMI_VALOR_FRETE, 0) + COALESCE(ANRMI_VALOR_SEGURO, 0)");
    }
    // One column (or sum of columns) of the lines in line order, in cents.
    std::vector<long> cents(std::string_view number, const std::string& column) {
        std::vector<long> out;
        char value[20];
        erp::db::for_each_row(ctx(),
                              "SELECT CAST(ROUND((" + column + ") * 100) AS INTEGER) FROM ADMANRMI WHERE "
                              "ANRMI_NUM_NRM = '" + std::string(number) + "' ORDER BY ANRMI_LINHA_NRM",
                              {erp::db::text(value)}, [&] {
                                  out.push_back(std::stol(std::string(value, sizeof value)));
                                  return true;
                              });
        return out;
    }
};

TEST_P(ReceivingChecks, ApportionmentSharesTheExtrasByMaterialValueToTheCent) {
    Tail t(ctx());
    struct Case {
        const char* number;
        std::initializer_list<const char*> materials;
        std::vector<long> costs;
    } const cases[] = {
        // Over three equal lines each charge to the cent: the freight
        // 3.33 each and its cent left over to the first line, the expense's
        // cent to the first line too.
        {"0000000042", {"100", "100", "100"}, {10335, 10333, 10333}},
        // By weight: 1/4 and 3/4 of 10.01 (2.5025 and 7.5075): the cent
        // left over goes to the larger cut-off part.
        {"0000000043", {"50", "150"}, {5250, 15751}},
        // No material value: nothing to weigh by, the first line takes
        // the charges.
        {"0000000044", {"0", "0"}, {1001, 0}},
        // One line takes it all.
        {"0000000045", {"1234.56"}, {124457}},
    };
    for (const Case& c : cases) {
        note(c.number, c.materials);
        LineRoutine r(t, '5', c.number);
        EXPECT_EQ(r.call(), 0) << c.number;
        EXPECT_EQ(r.result(), "00000") << c.number;
        EXPECT_EQ(costs(c.number), c.costs) << c.number;
    }
}

// An invoice that states its freight on one item of four (788.00, inside
// that item's value as the supplier booked it): the freight stays on that
// line alone, never spread by value over the others. Insurance and other
// expenses that no line carries are still spread; a line's discount lowers
// its own cost.
TEST_P(ReceivingChecks, ChargesTheLinesCarryStayOnTheirLines) {
    Tail t(ctx());
    ASSERT_EQ(db->exec("INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_VALOR_FRETE, "
                       "ANRMC_VALOR_SEGURO, ANRMC_VALOR_DESP1, ANRMC_VALOR_DESP2, ANRMC_VALOR_DESP3) VALUES "
                       "('01', 'UN1     ', '0000000050', 788, 0, 1.00, 0, 0);\n"
                       "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, "
                       "ANRMI_VLR_MATERIAL, ANRMI_VALOR_FRETE, ANRMI_VALOR_DESC) VALUES "
                       "('01', 'UN1     ', '0000000050', '001', 10000, 788, 0),"
                       "('01', 'UN1     ', '0000000050', '002', 55, 0, 0),"
                       "('01', 'UN1     ', '0000000050', '003', 187.5, 0, 2.50),"
                       "('01', 'UN1     ', '0000000050', '004', 75.5, NULL, NULL);"),
              "");
    LineRoutine r(t, '5', "0000000050");
    EXPECT_EQ(r.call(), 0);
    EXPECT_EQ(r.result(), "00000");
    // Freight 788.00 on line 1 only; the other expenses (1.00) by value:
    // 0.9691, 0.0053, 0.0181, 0.0073 cut to 0.96, 0.00, 0.01, 0.00, the
    // three cents left over to the largest cut-off parts (lines 1, 3, 4);
    // line 3 less its discount of 2.50.
    EXPECT_EQ(costs("0000000050"), (std::vector<long>{1078897, 5500, 18502, 7551}));
}

// A typed note and a note received from a supplier's NF-e with the same
// goods (600.00 and 390.00) and freight (120.00: on the typed note's
// header, on the NF-e's first item) hold the same material cost on each
// line, the goods alone, and the same cost in all, 1,110.00: the freight
// stands in its own column, which every stock and cost reader adds once.
TEST_P(ReceivingChecks, ATypedAndAReceivedNoteHoldTheSameMaterialCostAndFreight) {
    Tail t(ctx());
    ASSERT_EQ(db->exec("INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_VALOR_FRETE, "
                       "ANRMC_VALOR_PRODUTOS) VALUES ('01', 'UN1     ', '0000000070', 120, NULL), "
                       "('01', 'UN1     ', '0000000071', 120, 990);\n"
                       "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, "
                       "ANRMI_VLR_MATERIAL, ANRMI_CUSTO_MAT, ANRMI_VALOR_FRETE) VALUES "
                       "('01', 'UN1     ', '0000000070', '001', 600, 600, NULL),"
                       "('01', 'UN1     ', '0000000070', '002', 390, 390, NULL),"
                       "('01', 'UN1     ', '0000000071', '001', 600, 0, 120),"
                       "('01', 'UN1     ', '0000000071', '002', 390, 0, 0);"),
              "");
    for (const char* number : {"0000000070", "0000000071"}) {
        SCOPED_TRACE(number);
        LineRoutine r(t, '5', number);
        EXPECT_EQ(r.call(), 0);
        EXPECT_EQ(cents(number, "ANRMI_CUSTO_MAT"), (std::vector<long>{60000, 39000}));
        const std::vector<long> each = costs(number);
        EXPECT_EQ(each[0] + each[1], 111000);
    }
    // The freight by value on the typed note, on its item on the received.
    EXPECT_EQ(costs("0000000070"), (std::vector<long>{67273, 43727}));
    EXPECT_EQ(costs("0000000071"), (std::vector<long>{72000, 39000}));
}

// Each charge of the header lands in one column of the lines, to the cent,
// and the material cost keeps the material alone: freight 10.00 into
// ANRMI_FRETE_MAT, insurance 3.00 into ANRMI_VALOR_SEGURO, the first expense
// 0.01 into ANRMI_VALOR_DESP1, the second and third (1.00 + 1.00) into
// ANRMI_VALOR_DESP2, over lines of 100 and 300. A second run changes
// nothing. A note built from an imported invoice (its header keeps the
// products total) keeps the insurance its lines carry while they add up to
// the header's; a typed note spreads the header's again.
TEST_P(ReceivingChecks, EachChargeIsSpreadIntoItsOwnColumnOnce) {
    Tail t(ctx());
    const auto note = [&](const char* number, const char* products, const char* insurance_a,
                          const char* insurance_b) {
        ASSERT_EQ(db->exec(std::string("INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, "
                                       "ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_VALOR_DESP1, ANRMC_VALOR_DESP2, "
                                       "ANRMC_VALOR_DESP3, ANRMC_VALOR_PRODUTOS) VALUES ('01', 'UN1     ', '") +
                           number + "', 10, 3, 0.01, 1, 1, " + products +
                           ");\n"
                           "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, "
                           "ANRMI_VLR_MATERIAL, ANRMI_VALOR_SEGURO) VALUES ('01', 'UN1     ', '" +
                           number + "', '001', 100, " + insurance_a + "), ('01', 'UN1     ', '" + number +
                           "', '002', 300, " + insurance_b + ");"),
                  "");
    };
    note("0000000060", "NULL", "NULL", "NULL");
    for (int run = 0; run < 2; ++run) {
        LineRoutine r(t, '5', "0000000060");
        EXPECT_EQ(r.call(), 0);
        EXPECT_EQ(r.result(), "00000");
        EXPECT_EQ(cents("0000000060", "ANRMI_CUSTO_MAT"), (std::vector<long>{10000, 30000}));
        EXPECT_EQ(cents("0000000060", "ANRMI_FRETE_MAT"), (std::vector<long>{250, 750}));
        EXPECT_EQ(cents("0000000060", "ANRMI_VALOR_SEGURO"), (std::vector<long>{75, 225}));
        // 0.0025 and 0.0075 cut to nothing: the cent to the larger part; the
        // other's empty column stays empty.
        EXPECT_EQ(cents("0000000060", "COALESCE(ANRMI_VALOR_DESP1, -1)"), (std::vector<long>{-100, 1}));
        EXPECT_EQ(cents("0000000060", "ANRMI_VALOR_DESP2"), (std::vector<long>{50, 150}));
        // 400.00 of material and 15.01 of charges, each counted once.
        EXPECT_EQ(costs("0000000060"), (std::vector<long>{10375, 31126}));
    }

    // Insurance 1.00 and 2.00 per item of an imported invoice (3.00 in all).
    note("0000000061", "400", "1", "2");
    note("0000000062", "NULL", "1", "2");
    for (const char* number : {"0000000061", "0000000062"}) {
        LineRoutine r(t, '5', number);
        EXPECT_EQ(r.call(), 0);
    }
    EXPECT_EQ(cents("0000000061", "ANRMI_VALOR_SEGURO"), (std::vector<long>{100, 200}));
    EXPECT_EQ(cents("0000000062", "ANRMI_VALOR_SEGURO"), (std::vector<long>{75, 225}));
    // The imported invoice's insurance raised on the header to 4.00: the
    // lines no longer add up to it and it is spread again.
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_VALOR_SEGURO = 4 WHERE ANRMC_NUM_NRM = '0000000061';"), "");
    LineRoutine again(t, '5', "0000000061");
    EXPECT_EQ(again.call(), 0);
    EXPECT_EQ(cents("0000000061", "ANRMI_VALOR_SEGURO"), (std::vector<long>{100, 300}));
}

// CHK00091 "A": one payable per instalment of each freight bill of the note,
// owed to the bill's carrier; run again, it adds only the instalments that
// have none yet. A note without freight bills gets none; a note number that
// is not digits is message 1599.
TEST_P(ReceivingChecks, FreightPayablesOnePerInstalmentOfEachFreightBill) {
    Tail t(ctx());
    ASSERT_EQ(db->exec("INSERT INTO ADMANRCF (ANRCF_EMPRESA, ANRCF_UNIDADE, ANRCF_NUM_NRM, ANRCF_NUM_CONHEC, "
                       "ANRCF_TRANSPORTADORA, ANRCF_TIPO_NF, ANRCF_NUM_NF, ANRCF_SERIE_NF, ANRCF_VALOR_FRETE) VALUES "
                       "('01', 'UN1     ', '0000000070', '00000004501', '00751', 'CTE', '0000004501', '001', 120), "
                       "('01', 'UN1     ', '0000000070', '00000004502', '00759', 'CTE', '0000004502', '001', 35), "
                       "('01', 'UN2     ', '0000000070', '00000004503', '00759', 'CTE', '0000004503', '001', 9);\n"
                       "INSERT INTO ADMANRCP (ANRCP_EMPRESA, ANRCP_UNIDADE, ANRCP_NUM_NRM, ANRCP_NUM_CONHEC, "
                       "ANRCP_PARCELA, ANRCP_DATA_PGTO, ANRCP_DOCUMENTO, ANRCP_VALOR) VALUES "
                       "('01', 'UN1     ', '0000000070', '00000004501', '01', '20261215', 'CT001', 60), "
                       "('01', 'UN1     ', '0000000070', '00000004501', '02', '20270115', 'CT002', 60), "
                       "('01', 'UN1     ', '0000000070', '00000004502', '01', '20261215', 'CT003', 35.5), "
                       "('01', 'UN2     ', '0000000070', '00000004503', '01', '20261215', 'CT004', 9);"),
              "");
    const auto payables = [&] {
        std::vector<std::string> out;
        char bill[12], instalment[3], type[2], carrier[6], kind[4], due[9], value[20], user[16];
        erp::db::for_each_row(ctx(),
                              "SELECT ATPFR_NUM_CONHEC,ATPFR_PARCELA,ATPFR_TIPO_EMPR,ATPFR_TRANSPORTADORA,"
                              "ATPFR_TIPO_NF,ATPFR_DATA_VENC,CAST(ROUND(ATPFR_VALOR * 100) AS INTEGER),ATPFR_USUARIO "
                              "FROM FINATPFR WHERE ATPFR_NUM_NRM = '0000000070' ORDER BY ATPFR_UNIDADE,"
                              "ATPFR_NUM_CONHEC,ATPFR_PARCELA",
                              {erp::db::text(bill), erp::db::text(instalment), erp::db::text(type),
                               erp::db::text(carrier), erp::db::text(kind), erp::db::text(due), erp::db::text(value),
                               erp::db::text(user)},
                              [&] {
                                  std::string row;
                                  for (std::string_view f : {std::string_view(bill, 11), {instalment, 2}, {type, 1},
                                                             {carrier, 5}, {kind, 3}, {due, 8}})
                                      row += std::string(f) + " ";
                                  row += std::to_string(std::stol(std::string(value, sizeof value))) + " " +
                                         std::string(user, 8);
                                  out.push_back(row);
                                  return true;
                              });
        return out;
    };
    const auto freight = [&](std::string_view note) {
        erp::testing::routine_call::Call c(t, "CHK00091", {1, 10, 11, 1, 5, 3, 3, 10, 8, 4, 1, 2, 2, 2, 44, 15, 5});
        c.set(1, "A").set(2, note).set(16, "OPERADOR").set(17, "99999");
        const int rc = c.call();
        return std::make_pair(rc, c[17]);
    };
    const std::vector<std::string> three = {"00000004501 01 T 00751 CTE 20261215 6000 OPERADOR",
                                            "00000004501 02 T 00751 CTE 20270115 6000 OPERADOR",
                                            "00000004502 01 T 00759 CTE 20261215 3550 OPERADOR"};
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(freight("0000000070"), std::make_pair(0, std::string("00000")));
        EXPECT_EQ(payables(), three);
    }
    ASSERT_EQ(db->exec("INSERT INTO ADMANRCP (ANRCP_EMPRESA, ANRCP_UNIDADE, ANRCP_NUM_NRM, ANRCP_NUM_CONHEC, "
                       "ANRCP_PARCELA, ANRCP_DATA_PGTO, ANRCP_DOCUMENTO, ANRCP_VALOR) VALUES ('01', 'UN1     ', "
                       "'0000000070', '00000004502', '02', '20270115', 'CT005', 0.01);"),
              "");
    EXPECT_EQ(freight("0000000070"), std::make_pair(0, std::string("00000")));
    std::vector<std::string> four = three;
    four.push_back("00000004502 02 T 00759 CTE 20270115 1 OPERADOR");
    EXPECT_EQ(payables(), four);

    EXPECT_EQ(freight("0000000071"), std::make_pair(0, std::string("00000")));
    erp::screen::ScriptedFrontEnd fe;
    erp::screen::ScopedFrontEnd installed(fe);
    const auto refused = freight("00000000AB");
    EXPECT_NE(refused.first, 0);
    EXPECT_EQ(refused.second, "01599");
    EXPECT_EQ(payables(), four);
}

TEST_P(ReceivingChecks, OtherFunctionsWriteNothingAndAFailedReadIsAMessage) {
    Tail t(ctx());
    note("0000000042", {"100", "200"});
    for (char function : {'0', '7', '9'}) {
        LineRoutine r(t, function);
        EXPECT_EQ(r.call(), 0) << function;
        EXPECT_EQ(r.result(), "00000") << function;
    }
    EXPECT_EQ(costs("0000000042"), (std::vector<long>{0, 0}));

    erp::screen::ScriptedFrontEnd fe;
    erp::screen::ScopedFrontEnd installed(fe);
    ASSERT_EQ(db->exec("DROP TABLE ADMANRMC;"), "");
    LineRoutine r(t, '5');
    EXPECT_NE(r.call(), 0);
    EXPECT_EQ(r.result(), "01599");
    EXPECT_EQ(costs("0000000042"), (std::vector<long>{0, 0}));
}

TEST_P(ReceivingChecks, DeliveryConditionAndItemChecks) {
    Tail t(ctx());
    // The delivery condition: "1" reads it, "2" accepts a freight mode that
    // some condition has.
    struct Case {
        const char* function;
        const char* condition;
        const char* mode;
        const char* answer;
        const char* text;
        const char* mode_after;
    } const conditions[] = {
        {"1", "CF", "5", "00000", "CIF - Emitente", "0"},
        {"1", "SF", " ", "00000", "Sem frete", "9"},
        {"1", "XX", "5", "00260", "as it came", "5"},
        {"1", "  ", "5", "00260", "as it came", "5"},
        {"2", "XX", "9", "00000", "as it came", "9"},
        {"2", "CF", "5", "00260", "as it came", "5"},
        {"3", "CF", "5", "99999", "as it came", "5"},  // not a function of the routine
    };
    for (const Case& c : conditions) {
        Field<1> function(c.function);
        Field<2> condition(c.condition);
        Field<80> description("as it came");
        Field<20> short_text("as it came");
        Field<1> mode(c.mode);
        Field<2> extra("zz");
        Field<5> result("99999");
        erp::call(erp::routines::CHK00068, function, condition, description, short_text, mode, extra, result,
                  t.company, t.unit, t.type, t.env, t.conn);
        const std::string where = std::string(c.function) + " " + c.condition + " " + c.mode;
        EXPECT_EQ(result.view(), c.answer) << where;
        EXPECT_EQ(erp::testing::Field<80>(c.text).view(), description.view()) << where;
        EXPECT_EQ(erp::testing::Field<20>(c.text).view(), short_text.view()) << where;
        EXPECT_EQ(mode.view(), c.mode_after) << where;
        EXPECT_EQ(extra.view(), "zz") << where;
    }
    const std::pair<const char*, const char*> items[] = {{"PAR-001", "00000"}, {"PAR-002", "00003"}};
    for (const auto& [code, answer] : items) {
        Field<16> item(code);
        Field<5> result("99999");
        erp::call(erp::routines::CHK00212, item, result, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(result.view(), answer) << code;
    }
}

// The nature of operation: read by its whole key in the nature register,
// its description out; a nature the register does not hold, in another
// form than the one kept or blank, is refused and the description stays.
TEST_P(ReceivingChecks, NatureOfOperationIsReadInTheNatureRegister) {
    Tail t(ctx());
    const std::pair<const char*, const char*> natures[] = {
        {"1102", "00000"}, {"5101NFE", "00000"}, {"1.102", "00274"}, {"5101", "00274"}, {"", "00274"},
    };
    const auto check = [&](const char* code, Field<55>& description) {
        Field<8> nature(code);
        Field<1> flag("x");
        Field<5> result("99999");
        erp::call(erp::routines::CHK00239, nature, description, flag, result, t.type, t.env, t.conn);
        EXPECT_EQ(flag.view(), "x") << code;
        return std::string(result.view());
    };
    for (const auto& [code, answer] : natures) {
        Field<55> description("as it came");
        EXPECT_EQ(check(code, description), answer) << code;
        if (std::string_view(answer) == "00000")
            EXPECT_NE(description.view(), Field<55>("as it came").view()) << code;
        else
            EXPECT_EQ(description.view(), Field<55>("as it came").view()) << code;
    }
    Field<55> description;
    check("1102", description);
    EXPECT_EQ(description.view(), Field<55>("COMPRA PARA COMERCIALIZACAO").view());

    erp::screen::ScriptedFrontEnd fe;
    erp::screen::ScopedFrontEnd installed(fe);
    ASSERT_EQ(db->exec("DROP TABLE GRLANTOP;"), "");
    EXPECT_EQ(check("1102", description), "01599");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingChecks);

TEST(ReceivingCodeTables, SimplesSituationsOfThePublicTable) {
    char env[4] = {}, conn[4] = {};
    Field<15> type;
    const std::pair<const char*, const char*> cases[] = {
        {"101", "00000"}, {"102", "00000"}, {"500", "00000"}, {"900", "00000"}, {"104", "00003"}, {"000", "00003"},
    };
    for (const auto& [code, answer] : cases) {
        Field<1> function("1");
        Field<3> situation(code);
        Field<100> description;
        Field<20> short_text;
        Field<5> result("99999");
        erp::call(erp::routines::CHK00166, function, situation, description, short_text, result, type, env, conn);
        EXPECT_EQ(result.view(), answer) << code;
        EXPECT_EQ(description.view().find_first_not_of(' ') == std::string_view::npos, answer[4] != '0') << code;
    }
    Field<1> other("2");
    Field<3> situation("101");
    Field<100> description;
    Field<20> short_text;
    Field<5> result("99999");
    erp::call(erp::routines::CHK00166, other, situation, description, short_text, result, type, env, conn);
    EXPECT_EQ(result.view(), "99999");
}

// The destination routine serves the receiving-note screen's call (service
// flag) and the receiving screen's (description, texts, classification
// flag): each gets "N" in its flag and "00000" in its own RESULT-CODE.
TEST(ReceivingCodeTables, DestinationRoutineAnswersBothCallForms) {
    char env[4] = {}, conn[4] = {};
    Field<15> type;
    Field<2> company("01");
    Field<8> unit("UN1");
    Field<1> function("1");
    Field<2> destination("01");
    {
        Field<1> service("S");
        Field<5> result("99999");
        erp::call(erp::routines::CHK00098, function, destination, service, result, company, unit, type, env, conn);
        EXPECT_EQ(service.view(), "N");
        EXPECT_EQ(result.view(), "00000");
        EXPECT_EQ(company.view(), "01");
    }
    {
        Field<80> description("as it came");
        Field<20> short_text;
        Field<1> text("X");
        Field<1> classified("S");
        Field<5> result("99999");
        erp::call(erp::routines::CHK00098, function, destination, description, short_text, text, classified, result,
                  company, unit, type, env, conn);
        EXPECT_EQ(classified.view(), "N");
        EXPECT_EQ(result.view(), "00000");
        EXPECT_EQ(description.view().substr(0, 10), "as it came");
        EXPECT_EQ(text.view(), "X");
    }
}

// What the two receiving screens read of the receiving settings record.
TEST(ReceivingCodeTables, ReceivingSettingsRecord) {
    char env[4] = {}, conn[4] = {};
    Field<15> type;
    Field<2> company("01");
    Field<8> unit("UN1");
    Field<1> function("1");
    Field<247> record("x");
    Field<5> result("99999");
    erp::call(erp::routines::CHK00121, function, record, result, company, unit, type, env, conn);
    EXPECT_EQ(result.view(), "00000");
    EXPECT_EQ(record.view().substr(0, 29), "00000000000000BR 100020003000");
    EXPECT_EQ(record.view().substr(241, 3), "000");  // substitution flag off; no days ahead
}

}  // namespace

}  // namespace receiving_checks_test
