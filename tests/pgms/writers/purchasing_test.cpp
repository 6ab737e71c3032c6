// Purchase-order import documents (SUPAOCDI: insert, update, delete by mode)
// and the instalment delete DA057R01 with its calls.
#include "routines/CHK/CHK00119.hpp"
#include "routines/CHK/CHK00169.hpp"
#include "routines/DEL/DA006R01.hpp"
#include "routines/DEL/DA012R01.hpp"
#include "routines/DEL/DA054R01.hpp"
#include "routines/DEL/DA057R01.hpp"
#include "routines/INS/DA054N01.hpp"
#include "routines/UPD/DA054C01.hpp"
#include "routines/UPD/DA056C02.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::purchasing_test {
namespace {

// The expense table: 16 entries of a five-digit field (never written) and a
// digits 10.2 value; entry 1 is 12.50 and entry 16 99.99.
std::string expenses() {
    std::string t;
    for (int n = 1; n <= 16; ++n) {
        t += "77777";
        t += n == 1 ? "000000001250" : n == 16 ? "000000009999" : "000000000000";
    }
    return t;
}

// The twenty parameters before the tail of the insert and the update.
std::vector<std::string> document(std::string guide = "GUIA-1") {
    return {"I",          "0000000123",           "01",       "02",     field(guide, 15), "31012024", "05032024",
            "00000000",   "15022024",             field("GC-9", 10), "000000150000", field("DESP", 10),
            field("SANTOS", 20), field("CAMPINAS", 20), expenses()};
}

const std::string kValues =
    ", '20240131', '20240305', '00000000', '20240215', 'GC-9      ', 0000001500.00, 'DESP      ', "
    "'SANTOS              ', 'CAMPINAS            ',  0000000012.50,  0000000000.00,  0000000000.00,  "
    "0000000000.00,  0000000000.00,  0000000000.00,  0000000000.00,  0000000000.00,  0000000000.00,  "
    "0000000000.00,  0000000000.00,  0000000000.00,  0000000000.00,  0000000000.00,  0000000000.00,  "
    "0000000099.99)";

class PurchasingTest : public WriterTest {
protected:
    int insert(std::vector<std::string> f) { return call(routines::DA054N01, f); }
};

TEST_P(PurchasingTest, InsertWritesTheDocumentWithSignedExpenseValues) {
    EXPECT_EQ(insert(document()), 0);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0],
              "INSERT INTO SUPAOCDI (AOCDI_EMPRESA,AOCDI_UNIDADE,AOCDI_TIPO_OC,AOCDI_OC,AOCDI_LINHA_OC,"
              "AOCDI_PARCELA,AOCDI_NUM_GUIA,AOCDI_DATA_VENCIM,AOCDI_DATA_REMESSA,AOCDI_DATA_PERD,AOCDI_DATA_EMB,"
              "AOCDI_GUIA,AOCDI_VALOR_GUIA,AOCDI_DESPACHANTE,AOCDI_LOCAL_EMB,AOCDI_LOCAL_ARM,AOCDI_VLR_DESP_01,"
              "AOCDI_VLR_DESP_02,AOCDI_VLR_DESP_03,AOCDI_VLR_DESP_04,AOCDI_VLR_DESP_05,AOCDI_VLR_DESP_06,"
              "AOCDI_VLR_DESP_07,AOCDI_VLR_DESP_08,AOCDI_VLR_DESP_09,AOCDI_VLR_DESP_10,AOCDI_VLR_DESP_11,"
              "AOCDI_VLR_DESP_12,AOCDI_VLR_DESP_13,AOCDI_VLR_DESP_14,AOCDI_VLR_DESP_15,AOCDI_VLR_DESP_16) VALUES "
              "('01', 'AB      ', 'I', '0000000123', '01', '02', 'GUIA-1         '" +
                  kValues);
    EXPECT_EQ(statements[0].find("77777"), std::string::npos);
    EXPECT_EQ(count("SUPAOCDI", "AOCDI_VLR_DESP_01 = 12.5 AND AOCDI_VLR_DESP_16 = 99.99 AND AOCDI_VLR_DESP_02 = 0 "
                                "AND AOCDI_VALOR_GUIA = 1500 AND AOCDI_DATA_VENCIM = '20240131'"),
              1);
}

TEST_P(PurchasingTest, UpdateChangesEveryColumnButTheKey) {
    auto before = document();
    before[9] = field("OLD", 10);
    before[14] = std::string(272, '0');
    ASSERT_EQ(insert(before), 0);
    statements.clear();
    auto f = document();
    EXPECT_EQ(call(routines::DA054C01, f), 0);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0],
              "UPDATE SUPAOCDI SET AOCDI_DATA_VENCIM = '20240131', AOCDI_DATA_REMESSA = '20240305', "
              "AOCDI_DATA_PERD = '00000000', AOCDI_DATA_EMB = '20240215', AOCDI_GUIA = 'GC-9      ', "
              "AOCDI_VALOR_GUIA = 0000001500.00, AOCDI_DESPACHANTE = 'DESP      ', AOCDI_LOCAL_EMB = "
              "'SANTOS              ', AOCDI_LOCAL_ARM = 'CAMPINAS            ', AOCDI_VLR_DESP_01 =  0000000012.50, "
              "AOCDI_VLR_DESP_02 =  0000000000.00, AOCDI_VLR_DESP_03 =  0000000000.00, AOCDI_VLR_DESP_04 =  "
              "0000000000.00, AOCDI_VLR_DESP_05 =  0000000000.00, AOCDI_VLR_DESP_06 =  0000000000.00, "
              "AOCDI_VLR_DESP_07 =  0000000000.00, AOCDI_VLR_DESP_08 =  0000000000.00, AOCDI_VLR_DESP_09 =  "
              "0000000000.00, AOCDI_VLR_DESP_10 =  0000000000.00, AOCDI_VLR_DESP_11 =  0000000000.00, "
              "AOCDI_VLR_DESP_12 =  0000000000.00, AOCDI_VLR_DESP_13 =  0000000000.00, AOCDI_VLR_DESP_14 =  "
              "0000000000.00, AOCDI_VLR_DESP_15 =  0000000000.00, AOCDI_VLR_DESP_16 =  0000000099.99 WHERE "
              "AOCDI_EMPRESA = '01' AND AOCDI_UNIDADE = 'AB      ' AND AOCDI_TIPO_OC = 'I' AND AOCDI_OC = "
              "'0000000123' AND AOCDI_LINHA_OC = '01' AND AOCDI_PARCELA = '02' AND AOCDI_NUM_GUIA = "
              "'GUIA-1         '");
    EXPECT_EQ(one("SELECT AOCDI_GUIA FROM SUPAOCDI"), "GC-9");
    EXPECT_EQ(count("SUPAOCDI", "AOCDI_VLR_DESP_16 = 99.99"), 1);
}

// Documents of order 123: line 01 instalment 02 guides G1 and G2, line 01
// instalment 03 G1, line 02 instalment 02 G1; and order 124's G1.
TEST_P(PurchasingTest, DeleteByMode) {
    const std::string head = "DELETE FROM SUPAOCDI WHERE AOCDI_EMPRESA = '01' AND AOCDI_UNIDADE = 'AB      ' AND "
                             "AOCDI_TIPO_OC = 'I' AND AOCDI_OC = '0000000123'";
    struct Case {
        const char* mode;
        const char* tail;
        int left;  // of order 123's four
    };
    const Case cases[] = {
        {"1", "", 0},
        {"2", " AND AOCDI_LINHA_OC = '01'", 1},
        {"3", " AND AOCDI_LINHA_OC = '01' AND AOCDI_PARCELA = '02'", 2},
        {"4", " AND AOCDI_LINHA_OC = '01' AND AOCDI_PARCELA = '02' AND AOCDI_NUM_GUIA = 'G1             '", 3},
        {"5", nullptr, 4},
        {" ", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        exec("DELETE FROM SUPAOCDI;");
        for (const char* g : {"G1", "G2"}) ASSERT_EQ(insert(document(g)), 0);
        auto other = document("G1");
        other[3] = "03";
        ASSERT_EQ(insert(other), 0);
        other[2] = "02";
        other[3] = "02";
        ASSERT_EQ(insert(other), 0);
        other[1] = "0000000124";
        ASSERT_EQ(insert(other), 0);
        statements.clear();
        std::vector<std::string> f{c.mode, "I", "0000000123", "01", "02", field("G1", 15)};
        EXPECT_EQ(call(routines::DA054R01, f), 0);
        if (c.tail) {
            ASSERT_EQ(statements.size(), 1u);
            EXPECT_EQ(statements[0], head + c.tail);
        } else {
            EXPECT_TRUE(statements.empty());
        }
        EXPECT_EQ(count("SUPAOCDI", "AOCDI_OC = '0000000123'"), c.left);
        EXPECT_EQ(count("SUPAOCDI", "AOCDI_OC = '0000000124'"), 1);
    }
}

// The instalment delete's 19 parameters before the tail.
std::vector<std::string> instalment(std::string mode) {
    return {mode,         "I",          "0000000123",      "01",           "02",
            "04",         "31012024",   "T2",              "K",            "00077",
            field("P8", 8), field("P10", 10), field("P15", 15), "00000012500", "15022024",
            "000000150000", "000000012345678", field("A5", 5), field("B5", 5)};
}

class InstalmentTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        // The delete's place among the calls.
        statement_observer() = [this](std::string_view s) {
            statements.emplace_back(s);
            calls.push_back({"SQL", {std::string(s)}});
        };
        record({routines::DA054R01, routines::DA006R01, routines::CHK00119,
                routines::DA012R01, routines::DA056C02, routines::CHK00169});
    }
    int remove(std::string mode) {
        fields = instalment(mode);
        return call(routines::DA057R01, fields);
    }
    std::vector<std::string> fields;
};

TEST_P(InstalmentTest, CallsByMode) {
    const std::string head = "DELETE FROM SUPAOCPC WHERE AOCPC_EMPRESA = '01' AND AOCPC_UNIDADE = 'AB      ' AND "
                             "AOCPC_TIPO_OC = 'I' AND AOCPC_OC = '0000000123'";
    struct Case {
        const char* mode;
        std::vector<std::string> order;
        const char* tail;
    };
    const Case cases[] = {
        {"1", {"SQL", "DA054R01", "DA006R01"}, ""},
        {"2", {"SQL", "DA054R01", "DA006R01"}, " AND AOCPC_LINHA_OC = '01'"},
        {"3",
         {"CHK00119", "DA012R01", "SQL", "DA054R01", "DA056C02", "DA006R01", "CHK00169"},
         " AND AOCPC_LINHA_OC = '01' AND AOCPC_PARCELA = '02'"},
        {"4", {}, nullptr},
        {" ", {}, nullptr},
    };
    const std::vector<std::string> tail{std::string(kCompany), std::string(kUnit), "SYBASEANY      "};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        calls.clear();
        EXPECT_EQ(remove(c.mode), 0);
        EXPECT_EQ(called(), c.order);
        if (!c.tail) continue;
        EXPECT_EQ(calls[c.order[0] == "SQL" ? 0 : 2].args[0], head + c.tail);
        for (const RecordedCall& k : calls) {
            if (k.path == "SQL") continue;
            ASSERT_GE(k.args.size(), 5u);
            EXPECT_EQ(std::vector<std::string>(k.args.end() - 5, k.args.end() - 2), tail) << k.path;
        }
        const auto args_of = [&](std::string_view id) {
            for (const RecordedCall& k : calls)
                if (k.path.find(id) != std::string::npos) return std::vector<std::string>(k.args.begin(), k.args.end() - 5);
            return std::vector<std::string>{};
        };
        EXPECT_EQ(args_of("DA054R01"),
                  (std::vector<std::string>{c.mode, "I", "0000000123", "01", "02", field("", 15)}));
        EXPECT_EQ(args_of("DA006R01"), (std::vector<std::string>{c.mode, "0000000000", field("", 16), "I",
                                                                 "0000000123", "01", "02"}));
        if (std::string(c.mode) != "3") continue;
        EXPECT_EQ(args_of("CHK00119"), (std::vector<std::string>{"3", "I", "0000000123", "01", "02"}));
        EXPECT_EQ(args_of("DA012R01"), (std::vector<std::string>{"3", "0000000000", "RC", "I", "0000000123", "01",
                                                                 "02"}));
        EXPECT_EQ(args_of("DA056C02"), (std::vector<std::string>{"I", "0000000123", "01", "04"}));
        EXPECT_EQ(args_of("CHK00169"),
                  (std::vector<std::string>{"20240131", "T2", "K", "00077", field("P8", 8), field("P10", 10),
                                            field("P15", 15), "20240215", "000000150000", "000000012345678",
                                            field("A5", 5), "00000000", "00000012500", "00000000000",
                                            field("B5", 5), "X"}));
    }
}

// With the real import-document delete: mode "2" removes every instalment
// and every document of the order line, and no other.
TEST_P(InstalmentTest, ModeTwoDeletesTheLinesInstalmentsAndDocuments) {
    fakes.clear();
    record({routines::DA006R01});
    for (const char* key : {"'01','01'", "'01','02'", "'02','01'"}) {
        exec(std::string("INSERT INTO SUPAOCPC (AOCPC_EMPRESA,AOCPC_UNIDADE,AOCPC_TIPO_OC,AOCPC_OC,AOCPC_LINHA_OC,AOCPC_PARCELA) VALUES ('01','AB      ','I','0000000123',") + key + ");\n" +
             "INSERT INTO SUPAOCDI (AOCDI_EMPRESA,AOCDI_UNIDADE,AOCDI_TIPO_OC,AOCDI_OC,AOCDI_LINHA_OC,"
             "AOCDI_PARCELA,AOCDI_NUM_GUIA) VALUES ('01','AB      ','I','0000000123'," + key + ",'G1');");
    }
    EXPECT_EQ(remove("2"), 0);
    EXPECT_EQ(count("SUPAOCPC"), 1);
    EXPECT_EQ(count("SUPAOCDI"), 1);
    EXPECT_EQ(count("SUPAOCDI", "AOCDI_LINHA_OC = '02'"), 1);
    EXPECT_EQ(called(), (std::vector<std::string>{"SQL", "SQL", "DA006R01"}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(PurchasingTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(InstalmentTest);

}  // namespace
}  // namespace erp::pgms::testing
