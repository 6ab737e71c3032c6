// Check routines and delete writers as the receiving screen of imported
// invoices and the item accounts screen call them, on both back ends: the
// item's fiscal data and flags under the argument lists those screens pass,
// the fiscal code read under the item accounts screen's function code, and
// the removal of a deleted receiving note's instalments and attachments.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/DEL/DA044R01.hpp"
#include "routines/DEL/DA047R01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/TLS/routine_tail.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tls::receiving_screen_routines_test {
namespace {

class ReceivingScreenRoutinesTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) "
               "VALUES ('ITEM A          ', 'Item A', 'PA', 'UN'), ('ITEM B          ', 'Item B', 'MP', 'KG');\n"
               "INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('ITEM A          ', '84713012');\n"
               "INSERT INTO ENGAITDT VALUES ('01', 'UNIDADE1', 'ITEM A          ', '2');\n"
               "INSERT INTO GRLACFRG VALUES ('01', 'UNIDADE1', '1102', 'Compra para comercializacao', '1   ', "
               "'NSNSSNNNNNSNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 96.5, 0);\n"
               "INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_VALOR) "
               "VALUES ('01', 'UNIDADE1', '0000000042', 1, 10), ('01', 'UNIDADE1', '0000000042', 2, 20), "
               "('01', 'UNIDADE1', '0000000043', 1, 30), ('01', 'OUTRA   ', '0000000042', 1, 40);\n"
               "INSERT INTO ADMANRAN (ANRAN_EMPRESA, ANRAN_UNIDADE, ANRAN_NUM_NRM, ANRAN_ARQUIVO) VALUES "
               "('01', 'UNIDADE1', '0000000042', 'a.xml'), ('01', 'UNIDADE1', '0000000042', 'b.pdf'), "
               "('01', 'UNIDADE1', '0000000043', 'c.xml');\n"
               "INSERT INTO FINATPAG (ATPAG_EMPRESA, ATPAG_UNIDADE, ATPAG_NUM_NRM, ATPAG_PARCELA, ATPAG_VALOR) "
               "VALUES ('01', 'UNIDADE1', '0000000042', 1, 10), ('01', 'UNIDADE1', '0000000042', 2, 20), "
               "('01', 'UNIDADE1', '0000000043', 1, 30), ('01', 'OUTRA   ', '0000000042', 1, 40);\n";
    }

    using Tail = testing::RoutineTail;
    Tail tail() const { return testing::routine_tail(*db); }
    std::string count(const std::string& from_where) {
        return std::to_string(erp::testing::row_count(ctx(), from_where));
    }
};

// CHK00189 function "3" under the receiving screen's 18 arguments: the
// classification, a blank code and the origin of the company and unit; an
// item without fiscal data answers 3 and leaves the outputs as they came.
TEST_P(ReceivingScreenRoutinesTest, ItemFiscalDataUnderTheLongList) {
    struct Case {
        const char* item;
        const char* result;
        const char* classification;
        const char* code;
        const char* origin;
    };
    for (const Case& c : {Case{"ITEM A", "00000", "84713012", "  ", "2"}, Case{"ITEM B", "00003", "OLD", "XX", "Z"}}) {
        SCOPED_TRACE(c.item);
        Tail t = tail();
        Text<1> op("3"), origin("Z");
        Text<16> item(c.item);
        Num<2> d2;
        Text<11> t11[4];
        Text<15> classification("OLD");
        Text<2> code("XX");
        Num<8, 7> d87;
        Num<8> d8;
        call(routines::CHK00189, op, item, d2, t11[0], t11[1], t11[2], t11[3], classification, code, origin,
             d87, d8, t.rc, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(t.rc.view(), c.result);
        EXPECT_EQ(classification.view(), Text<15>(c.classification).view());
        EXPECT_EQ(code.view(), c.code);
        EXPECT_EQ(origin.view(), c.origin);
    }
}

// CHK00003 under its 16 arguments: function "1" (the item accounts screen)
// and "2" (the receiving screen and the manager) refuse an unregistered
// item with 5; another function answers nothing. The two-character code
// the receiving screen passes in comes back as it went; function "1" hands
// back the item's provenance in the company and unit.
TEST_P(ReceivingScreenRoutinesTest, ItemFlagsUnderTheSixteenArgumentList) {
    struct Case {
        const char* op;
        const char* item;
        const char* result;
        const char* provenance;
    };
    for (const Case& c : {Case{"1", "ITEM A", "00000", "2"}, Case{"1", "ITEM B", "00000", "x"},
                          Case{"1", "ITEM C", "00005", "x"}, Case{"2", "ITEM A", "00000", "x"},
                          Case{"2", "ITEM C", "00005", "x"}, Case{"9", "ITEM C", "77777", "x"}}) {
        SCOPED_TRACE(std::string(c.op) + c.item);
        Tail t = tail();
        t.rc.set(Decimal(77777));
        Text<1> op(c.op), t1a("x"), t1b;
        Text<16> item(c.item);
        Text<15> t15;
        Text<2> t2a, code("AB"), t2c, user;
        Text<3> t3;
        call(routines::CHK00003, op, item, t1a, t15, t2a, t1b, t3, code, t2c, user, t.rc, t.company, t.unit,
             t.type, t.env, t.conn);
        EXPECT_EQ(t.rc.view(), c.result);
        EXPECT_EQ(code.view(), "AB");
        EXPECT_EQ(t1a.view(), c.provenance);
    }
}

// CHK00002 function "1" with the item accounts screen's 18 arguments: the
// item's description, unit and type; 5 for an unregistered item.
TEST_P(ReceivingScreenRoutinesTest, ItemReadUnderTheItemAccountsScreensList) {
    struct Case {
        const char* item;
        const char* result;
        const char* unit;
        const char* type;
    };
    for (const Case& c : {Case{"ITEM B", "00000", "KG  ", "MP"}, Case{"ITEM C", "00005", "    ", "  "}}) {
        SCOPED_TRACE(c.item);
        Tail t = tail();
        Text<1> op("1");
        Text<16> item(c.item), t16a, t16b;
        Text<55> description;
        Text<4> unit;
        Text<2> type;
        Text<10> t10;
        Text<40> t40;
        Num<8, 3> q1, q2, q3;
        call(routines::CHK00002, op, item, description, unit, type, t16a, t10, t16b, t40, q1, q2, q3, t.rc,
             t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(t.rc.view(), c.result);
        EXPECT_EQ(unit.view(), c.unit);
        EXPECT_EQ(type.view(), c.type);
    }
}

// CHK00165 function "2" answers exactly as function "1": the same outputs
// for a registered code, 3 for another.
TEST_P(ReceivingScreenRoutinesTest, FiscalCodeFunctionTwoAnswersAsFunctionOne) {
    const auto read = [&](const char* function, const char* code) {
        Tail t = tail();
        Text<1> op(function);
        Text<4> fiscal(code), group, t4[3];
        Text<55> description;
        Text<8> t8a, t8b;
        Text<48> flags;
        Num<3, 7> shares[5];
        std::vector<ArgView> a{arg(op), arg(fiscal), arg(description), arg(t8a), arg(group)};
        for (auto& x : t4) a.push_back(arg(x));
        for (std::size_t i = 0; i < 48; ++i) a.push_back(ArgView{flags.data() + i, 1});
        for (auto& x : shares) a.push_back(arg(x));
        for (ArgView v : {arg(t8b), arg(t.rc), arg(t.company), arg(t.unit), arg(t.type), arg(t.env), arg(t.conn)})
            a.push_back(v);
        Registry::instance().call(routines::CHK00165, Args(a.data(), a.size()));
        return std::string(t.rc.view()) + "|" + std::string(description.view()) + "|" +
               std::string(group.view()) + "|" + std::string(flags.view()) + "|" + std::string(shares[3].view());
    };
    const std::string one = read("1", "1102");
    EXPECT_EQ(one.substr(0, 5), "00000");
    EXPECT_NE(one.find("|NSNSSN"), std::string::npos) << one;
    EXPECT_NE(one.find("|0965000000"), std::string::npos) << one;
    EXPECT_EQ(read("2", "1102"), one);
    EXPECT_EQ(read("2", "9999").substr(0, 5), "00003");
    EXPECT_EQ(read("2", "9999"), read("1", "9999"));
}

// DA044R01 and DA047R01 mode "1" remove the note's instalments with their
// payables and its attachments in the company and unit, nothing of another
// note or unit; another mode removes nothing.
TEST_P(ReceivingScreenRoutinesTest, NoteDeleteRemovesItsInstalmentsAndAttachments) {
    Tail t = tail();
    Text<1> other("2"), mode("1");
    Num<10> note(Decimal(42));
    Num<8> date;
    Text<100> file;
    EXPECT_EQ(call(routines::DA044R01, other, note, date, t.company, t.unit, t.type, t.env, t.conn), 0);
    EXPECT_EQ(call(routines::DA047R01, other, note, file, t.company, t.unit, t.type, t.env, t.conn), 0);
    EXPECT_EQ(count("ADMANRDP"), "4");
    EXPECT_EQ(count("ADMANRAN"), "3");
    EXPECT_EQ(count("FINATPAG"), "4");

    EXPECT_EQ(call(routines::DA044R01, mode, note, date, t.company, t.unit, t.type, t.env, t.conn), 0);
    EXPECT_EQ(call(routines::DA047R01, mode, note, file, t.company, t.unit, t.type, t.env, t.conn), 0);
    EXPECT_EQ(count("ADMANRDP WHERE ANRDP_NUM_NRM = '0000000042' AND ANRDP_UNIDADE = 'UNIDADE1'"), "0");
    EXPECT_EQ(count("ADMANRDP"), "2");
    EXPECT_EQ(count("ADMANRAN WHERE ANRAN_NUM_NRM = '0000000042'"), "0");
    EXPECT_EQ(count("ADMANRAN"), "1");
    EXPECT_EQ(count("FINATPAG WHERE ATPAG_NUM_NRM = '0000000042' AND ATPAG_UNIDADE = 'UNIDADE1'"), "0");
    EXPECT_EQ(count("FINATPAG"), "2");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingScreenRoutinesTest);

}  // namespace
}  // namespace erp::tls
