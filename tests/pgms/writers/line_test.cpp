// Invoice lines: the insert DA034N02 with its follow-up calls, the tax
// situation codes DA034C03, and the line delete DA034R01 with its cascade.
#include <cstring>

#include "routines/CHK/CHK00083.hpp"
#include "routines/CHK/CHK00238.hpp"
#include "routines/DEL/DA028R01.hpp"
#include "routines/DEL/DA030R01.hpp"
#include "routines/DEL/DA034R01.hpp"
#include "routines/DEL/DA035R01.hpp"
#include "routines/DEL/DA036R01.hpp"
#include "routines/DEL/DA042R01.hpp"
#include "routines/DEL/DA075R01.hpp"
#include "routines/INS/DA028N02.hpp"
#include "routines/INS/DA031N01.hpp"
#include "routines/INS/DA034N02.hpp"
#include "routines/INS/DA036N04.hpp"
#include "routines/INS/DA075N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA027C08.hpp"
#include "routines/UPD/DA034C03.hpp"
#include "routines/UPD/DA058C01.hpp"
#include "routines/UPD/DA063C01.hpp"
#include "routines/UPD/DA063C02.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::line_test {
namespace {

const std::string kInsert =
    "INSERT INTO VNDANFLN (ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_NUM_NOTA,ANFLN_LINHA_NOT"
    "A,ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_REVISAO,ANFLN_UNID_MEDIDA,ANF"
    "LN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_CST_IPI,ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_C"
    "ST_ISS,ANFLN_CSOSN,ANFLN_NBMSH,ANFLN_DET_ESP,ANFLN_IND_APUR,ANFLN_IND_TOT,ANFLN_MOD_BCICMS,ANFLN"
    "_MOD_BCST,ANFLN_DESTINO,ANFLN_COMISSAO,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_DATA_COTA,ANFLN_PERC_IPI,"
    "ANFLN_PERC_ICMS,ANFLN_PERC_FCP,ANFLN_PERC_DIF,ANFLN_PERC_ISS,ANFLN_PERC_DSPFIN,ANFLN_PERC_MVAST,"
    "ANFLN_PERC_SUBST,ANFLN_PERC_PIS,ANFLN_PERC_PISST,ANFLN_PERC_COFINS,ANFLN_PERC_COFST,ANFLN_PERC_I"
    "RRF,ANFLN_PERC_CREDSN,ANFLN_RED_BCICMS,ANFLN_RED_BCST,ANFLN_USA_ROMANEI,ANFLN_QTD_IMP,ANFLN_QTD_"
    "ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BAS"
    "E_DIF,ANFLN_BASE_ISS,ANFLN_BASE_DSPFIN,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_PISST,ANFLN_BA"
    "SE_COFINS,ANFLN_BASE_COFST,ANFLN_BASE_II,ANFLN_BASE_IRRF,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_"
    "VALOR_DIF,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_DSPFI"
    "N,ANFLN_VALOR_DSPIPI,ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_PISST,ANFLN_VALOR_COFINS,ANFL"
    "N_VALOR_COFST,ANFLN_VALOR_CREDSN,ANFLN_VALOR_DSPADU,ANFLN_VALOR_II,ANFLN_VALOR_IOF,ANFLN_VALOR_I"
    "RRF,ANFLN_VALOR_PISRF,ANFLN_VALOR_COFRF,ANFLN_VALOR_ISSRF,ANFLN_VALOR_LINHA) VALUES ('01', 'AB  "
    "    ', 'S', '0000012345', '01', '0000000077', '01', '001', 'PROD-1          ', 'A ', 'PC  ', '51"
    "01', '5', '00', '50', '01', '01', ' ', '102', '84716053       ', 'N', '0', '1', '3', '4', '01', "
    "02.50, 'REVENDA        ', '               ', '20240305', 10.00, 18.00, 02.00, 00.00, 00.00, 00.0"
    "0, 00.00, 00.00, 01.65, 00.00, 07.60, 00.00, 0, 000.00, 000.00, 000.00, 'N', 00000003.000, 00000"
    "003.000, 00000033.333333333, 0000001000.00, 'P', 0000001000.00, 0000001000.00, 0000000000.00, 00"
    "00000000.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00, 00000000"
    "00.00, 0, 0, 0000000100.00, 0000000180.00, 0000000000.00, 0000000000.00, 0000000000.00, 00000000"
    "00.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00, 0000000000.00,"
    " 0000000000.00, 0000000000.00, 0000000000.00, 0, 0, 0, 0, 0, 0, 0, 0000001000.00)";

// The 108 parameters before the tail: an outgoing line of imported content
// (origin code "5"), origin letter "X" (no order), import-content flag "S".
std::vector<std::string> line() {
    return {
        "X", "S", "0000012345", "01", "0000000011", "022", "0000000077", "01", "001", "0000000033",
        "OE-1      ", "02", "PROD-1          ", "A ", "PC  ", "5101", "5", "00", "50", "01", "01", " ",
        "102", " ", "   ", "               ", "84716053       ", "N", "0", "1", "3", "4", "01", "0250",
        "REVENDA        ", "               ", "05032024", "1000", "1800", "0200", "0000", "0000", "0000",
        "0000", "0000", "0165", "0000", "0760", "0000", "00000", "00000", "00000", "N", "00000003000",
        "00000003000", "00000033333333333", "000000100000", "P", "000000100000", "000000100000",
        "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
        "000000000000", "000000000000", "000000010000", "000000018000", "000000000000", "000000000000",
        "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
        "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000100000", "00",
        "N", " ", "S", "S", "N", "X", "00000005000", "000000001000", "000000002000", "C", "R", "00123",
        "DOC-1     ", "03", "00000001000", "00000002000", "000000000500", "000000000600", "000000000700",
        "1", "ABC", "XYZ12", "OBSERVACAO     "};
}

const std::initializer_list<std::string_view> kFollowUps = {
    routines::DA028N02, routines::DA058C01, routines::DA063C01, routines::DA063C02,
    routines::DA031N01, routines::DA036N04, routines::CHK00238, routines::DA075N01};

class LineTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        fakes.emplace_back(routines::STDR0033, [](Args a) {
            std::memcpy(a[0].data, "20240305101500       ", 21);
            return 0;
        });
        record(kFollowUps);
    }
    int insert(std::vector<std::string>& f) { return call(routines::DA034N02, f); }
    const RecordedCall* call_of(std::string_view id) {
        for (const RecordedCall& c : calls)
            if (c.path.find(id) != std::string::npos) return &c;
        return nullptr;
    }
};

TEST_P(LineTest, InsertWritesTheLineAndTheImportContentRecord) {
    auto f = line();
    EXPECT_EQ(insert(f), 0);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0], kInsert);
    EXPECT_EQ(one("SELECT ANFLN_VALOR_UNIT FROM VNDANFLN WHERE ANFLN_LINHA_NOTA = '01'"), "33.333333333");
    EXPECT_EQ(one("SELECT ANFLN_DATA_COTA FROM VNDANFLN"), "20240305");
    EXPECT_EQ(f[91], "00000000000");  // parameter 92 is zero afterwards
    // Origin "X": only the import-content record follows:
    // (1000.00 - 100.00 - 180.00) / 3.000 = 240.00.
    ASSERT_EQ(called(), std::vector<std::string>{"DA028N02"});
    EXPECT_EQ(calls[0].args[0] + calls[0].args[1] + calls[0].args[2], "S000001234501");
    EXPECT_EQ(calls[0].args[6], "000000024000");
    EXPECT_EQ(reports, 0);
}

TEST_P(LineTest, FollowUpCallsByOrigin) {
    struct Case {
        const char* origin;
        const char* line_type;
        const char* order_observations;  // parameter 85
        std::vector<std::string> called;
        const char* flags;  // given to DA063C01
    };
    const Case cases[] = {
        {"P", "P", "00", {"DA063C01", "DA063C02"}, "SN"},
        {"P", "O", "00", {"DA063C01", "DA063C02"}, "SS"},
        {"O", "P", "00", {"DA058C01", "DA063C01", "DA063C02"}, "NN"},
        {"O", "O", "00", {"DA063C01", "DA063C02"}, "SS"},
        {"P", "P", "02", {"DA063C01", "DA063C02", "DA036N04"}, "SN"},
        {"T", "P", "02", {"DA031N01", "CHK00238"}, ""},
        {"S", "P", "02", {"DA075N01"}, ""},
        {"X", "P", "02", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.origin) + c.line_type + c.order_observations);
        exec("DELETE FROM VNDANFLN;");
        calls.clear();
        auto f = line();
        f[0] = c.origin;
        f[57] = c.line_type;
        f[84] = c.order_observations;
        f[85] = "S";  // copy the order's observations
        f[87] = "N";  // no import-content record
        EXPECT_EQ(insert(f), 0);
        EXPECT_EQ(called(), c.called);
        if (const RecordedCall* order = call_of("DA063C01")) {
            // function "4", order, line, delivery, parameter 92 (zero by
            // then), the posting quantity (the smaller of 5.000 and 3.000),
            // parameter 55, the two flags, parameters 91 and 108.
            EXPECT_EQ(std::vector<std::string>(order->args.begin(), order->args.begin() + 11),
                      (std::vector<std::string>{"4", "0000000077", "01", "001", "00000000000", "00000003000",
                                                "00000003000", std::string(1, c.flags[0]),
                                                std::string(1, c.flags[1]), "X", "OBSERVACAO     "}));
        }
        if (const RecordedCall* goods = call_of("DA031N01")) {
            EXPECT_EQ(goods->args[5], "0000012345");  // the invoice number as text
            EXPECT_EQ(goods->args[6], "01");
            EXPECT_EQ(goods->args[8], "00000003000");
            EXPECT_EQ(goods->args[9], "00000003000");
            EXPECT_EQ(goods->args[10], "05032024");  // today, day-month-year
            EXPECT_EQ(goods->args[11], "000000000700");
        }
        if (const RecordedCall* delivery = call_of("DA058C01")) {
            EXPECT_EQ(delivery->args[0] + delivery->args[1] + delivery->args[2], "000000003302OE-1      ");
        }
    }
}

TEST_P(LineTest, PostingQuantityIsTheSmallerOfTheTwo) {
    const char* cases[][3] = {// parameter 92, parameter 55, posting quantity
                              {"00000005000", "00000003000", "00000003000"},
                              {"00000002000", "00000003000", "00000002000"},
                              {"00000003000", "00000003000", "00000003000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        exec("DELETE FROM VNDANFLN;");
        calls.clear();
        auto f = line();
        f[0] = "P";
        f[87] = "N";
        f[91] = c[0];
        f[54] = c[1];
        EXPECT_EQ(insert(f), 0);
        ASSERT_NE(call_of("DA063C01"), nullptr);
        EXPECT_EQ(call_of("DA063C01")->args[4], "00000000000");
        EXPECT_EQ(call_of("DA063C01")->args[5], c[2]);
        EXPECT_EQ(f[91], "00000000000");
    }
}

TEST_P(LineTest, ImportContentValue) {
    struct Case {
        const char* type;
        const char* flag;
        const char* origin_code;
        const char* line_value;
        const char* ipi;
        const char* icms;
        const char* quantity;
        const char* content;  // "" = no record
    };
    const Case cases[] = {
        {"S", "S", "5", "000000100000", "000000010000", "000000018000", "00000003000", "000000024000"},
        {"S", "S", "3", "000000100000", "000000010000", "000000018000", "00000000000", "000000072000"},
        {"S", "S", "8", "000000010000", "000000000000", "000000000000", "00000003000", "000000003333"},
        {"S", "S", "8", "000000020000", "000000000000", "000000000000", "00000003000", "000000006667"},
        {"S", "S", "5", "000000010000", "000000010000", "000000010000", "00000003000", "000000000000"},
        {"S", "S", "5", "999999999999", "000000000000", "000000000000", "00000001000", "999999999999"},
        {"E", "S", "5", "000000100000", "000000010000", "000000018000", "00000003000", ""},
        {"S", "N", "5", "000000100000", "000000010000", "000000018000", "00000003000", ""},
        {"S", "S", "1", "000000100000", "000000010000", "000000018000", "00000003000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.flag + c.origin_code + " " + c.line_value + " / " + c.quantity);
        exec("DELETE FROM VNDANFLN;");
        calls.clear();
        auto f = line();
        f[1] = c.type;
        f[87] = c.flag;
        f[16] = c.origin_code;
        f[83] = c.line_value;
        f[68] = c.ipi;
        f[69] = c.icms;
        f[53] = c.quantity;
        EXPECT_EQ(insert(f), 0);
        const RecordedCall* content = call_of("DA028N02");
        if (!*c.content) {
            EXPECT_EQ(content, nullptr);
            continue;
        }
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->args[6], c.content);
    }
}

TEST_P(LineTest, ImportContentTooLargeForItsFieldIsRefused) {
    // 9,999,999,999.99 for 0.001 is 9,999,999,999,990.00 per unit: more
    // integer digits than the record's 10. No record under a cut value; the
    // writer fails so that the caller's save rolls back the line.
    auto f = line();
    f[83] = "999999999999";
    f[68] = "000000000000";
    f[69] = "000000000000";
    f[53] = "00000000001";
    EXPECT_NE(insert(f), 0);
    EXPECT_EQ(call_of("DA028N02"), nullptr);
    EXPECT_TRUE(db::has_failed(db->conn()));
}

// ---------------------------------------------------------------- DA034C03

class TaxCodeTest : public WriterTest {
protected:
    std::string fixture_sql() const override {
        std::string sql;
        // Lines 01 and 02 have a matching row (02's codes are blank), line
        // 03 has none, line 04 belongs to another invoice.
        const char* lines[][3] = {{"0000012345", "01", "84716053"},
                                  {"0000012345", "02", "73181500"},
                                  {"0000012345", "03", "99999999"},
                                  {"0000054321", "04", "84716053"}};
        for (const auto& l : lines)
            sql += std::string("INSERT INTO VNDANFLN (ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_NUM_NOTA,"
                               "ANFLN_LINHA_NOTA,ANFLN_NBMSH,ANFLN_COD_FISCAL,ANFLN_CST_IPI,ANFLN_CST_PIS,"
                               "ANFLN_CST_COFINS) VALUES ('01','AB      ','S','") +
                   l[0] + "','" + l[1] + "','" + l[2] + "       ','5101','99','99','99');\n";
        sql += "INSERT INTO GRLATCST (ATCST_EMPRESA,ATCST_UNIDADE,ATCST_CLASS_FISCAL,ATCST_COD_FISCAL,ATCST_COD_IPI,ATCST_COD_PIS,ATCST_COD_COF) VALUES ('01','AB      ','84716053       ','5101','50','01','02');\n"
               "INSERT INTO GRLATCST (ATCST_EMPRESA,ATCST_UNIDADE,ATCST_CLASS_FISCAL,ATCST_COD_FISCAL,ATCST_COD_IPI,ATCST_COD_PIS,ATCST_COD_COF) VALUES ('01','AB      ','73181500       ','5101','  ','  ','  ');\n";
        return sql;
    }
    std::string codes(const char* number, const char* line) {
        return one(std::string("SELECT ANFLN_CST_IPI || ANFLN_CST_PIS || ANFLN_CST_COFINS FROM VNDANFLN "
                               "WHERE ANFLN_NUM_NOTA = '") + number +
                   "' AND ANFLN_LINHA_NOTA = '" + line + "'");
    }
};

TEST_P(TaxCodeTest, SetsTheThreeCodesOfEveryLineWithAMatchingRow) {
    std::vector<std::string> f{"S", "0000012345"};
    EXPECT_EQ(call(routines::DA034C03, f), 0);
    const std::string match =
        " FROM GRLATCST WHERE ATCST_EMPRESA = ANFLN_EMPRESA AND ATCST_UNIDADE = ANFLN_UNIDADE AND "
        "ATCST_CLASS_FISCAL = ANFLN_NBMSH AND ATCST_COD_FISCAL = ANFLN_COD_FISCAL";
    const std::string where = " WHERE ANFLN_EMPRESA = '01' AND ANFLN_UNIDADE = 'AB      ' AND ANFLN_TIPO_NOTA = "
                              "'S' AND ANFLN_NUM_NOTA = '0000012345' AND EXISTS (SELECT *" +
                              match + ")";
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], "UPDATE VNDANFLN SET ANFLN_CST_IPI = (SELECT ATCST_COD_IPI" + match + ")" + where);
    EXPECT_EQ(statements[1], "UPDATE VNDANFLN SET ANFLN_CST_PIS = (SELECT ATCST_COD_PIS" + match + ")" + where);
    EXPECT_EQ(statements[2],
              "UPDATE VNDANFLN SET ANFLN_CST_COFINS = (SELECT ATCST_COD_COF" + match + ")" + where);
    EXPECT_EQ(codes("0000012345", "01"), "500102");
    EXPECT_EQ(codes("0000012345", "02"), "");  // a matching row with blank codes blanks them
    EXPECT_EQ(codes("0000012345", "03"), "999999");
    EXPECT_EQ(codes("0000054321", "04"), "999999");
}

// ---------------------------------------------------------------- DA034R01

const std::initializer_list<std::string_view> kChildren = {
    routines::DA027C08, routines::DA075R01, routines::DA036R01, routines::DA042R01,
    routines::DA030R01, routines::DA028R01, routines::CHK00083, routines::DA035R01,
    routines::DA063C01};

// The 14 parameters before the tail: mode "1", line 03 of outgoing invoice
// 12345 from order 77, both order flags "S", no further number.
std::vector<std::string> line_delete() {
    return {"1",   "S", "0000012345", "03", "0000000077", "01",          "001",
            "C",   "00123", "S",      "S",  "0000000000", "00000002500", field("USUARIO", 15)};
}

class LineDeleteTest : public WriterTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO VNDANFLN (ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_NUM_NOTA,ANFLN_LINHA_NOTA) "
               "VALUES ('01','AB      ','S','0000012345','03');\n"
               "INSERT INTO VNDANFLN (ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_NUM_NOTA,ANFLN_LINHA_NOTA) "
               "VALUES ('01','AB      ','S','0000012345','04');\n"
               "INSERT INTO VNDANFOB VALUES ('01','AB      ','S','0000012345','03','01','DA LINHA 3');\n"
               "INSERT INTO VNDANFOB VALUES ('01','AB      ','S','0000012345','ZZ','01','DA NOTA');\n"
               "INSERT INTO VNDANFDI (ANFDI_EMPRESA,ANFDI_UNIDADE,ANFDI_TIPO_NOTA,ANFDI_NUM_NOTA,ANFDI_LINHA_NOTA,"
               "ANFDI_NUM_GUIA) VALUES ('01','AB      ','S','0000012345','03','G1             ');\n"
               "INSERT INTO VNDANFAI (ANFAI_EMPRESA,ANFAI_UNIDADE,ANFAI_TIPO_NOTA,ANFAI_NUM_NOTA,ANFAI_LINHA_NOTA,"
               "ANFAI_NUM_GUIA,ANFAI_NRO_ADICAO,ANFAI_SEQ_ADICAO) VALUES ('01','AB      ','S','0000012345','03',"
               "'G1             ','001','00001');\n";
    }
};

TEST_P(LineDeleteTest, DeletesTheLineThenItsDependentRows) {
    auto f = line_delete();
    EXPECT_EQ(call(routines::DA034R01, f), 0);
    ASSERT_FALSE(statements.empty());
    EXPECT_EQ(statements[0],
              "DELETE FROM VNDANFLN WHERE ANFLN_EMPRESA = '01' AND ANFLN_UNIDADE = 'AB      ' AND "
              "ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000012345' AND ANFLN_LINHA_NOTA = '03'");
    // The real child writers remove the line's observations, declarations
    // and additions; the invoice's own observations and line 04 stay.
    EXPECT_EQ(count("VNDANFLN"), 1);
    EXPECT_EQ(count("VNDANFOB"), 1);
    EXPECT_EQ(one("SELECT ANFOB_LINHA_NOTA FROM VNDANFOB"), "ZZ");
    EXPECT_EQ(count("VNDANFDI"), 0);
    EXPECT_EQ(count("VNDANFAI"), 0);
    EXPECT_EQ(reports, 0);
}

TEST_P(LineDeleteTest, AFailedDeleteIsReportedAndTheChildrenStillRun) {
    record(kChildren);
    exec("DROP TABLE VNDANFLN;");
    auto f = line_delete();
    EXPECT_EQ(call(routines::DA034R01, f), kReported);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(called(), (std::vector<std::string>{"DA027C08", "DA075R01", "DA036R01", "DA042R01", "DA030R01",
                                                  "DA028R01", "CHK00083", "DA035R01", "DA063C01"}));
}

TEST_P(LineDeleteTest, ChildCallsByInvoiceTypeOrderAndFlags) {
    record(kChildren);
    const std::vector<std::string> always = {"DA027C08", "DA075R01", "DA036R01", "DA042R01", "DA030R01", "DA028R01"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = always;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    struct Case {
        const char* type;
        const char* order;
        const char* first_flag;
        const char* second_flag;
        const char* further_number;
        std::vector<std::string> called;
        const char* mode_after;  // the order update's function code is not the mode
        const char* flags;       // given to DA063C01
    };
    const Case cases[] = {
        {"E", "0000000077", "S", "S", "0000000000", always, "1", ""},
        {"S", "0000000000", "S", "S", "0000000000", with({"CHK00083", "DA035R01"}), "5", ""},
        {"S", "0000000077", "S", "N", "0000000000", with({"CHK00083", "DA035R01", "DA063C01"}), "5", "SN"},
        {"S", "0000000077", "N", "N", "0000000000", with({"CHK00083", "DA035R01"}), "5", ""},
        {"S", "0000000077", "S", "N", "0000000009", with({"CHK00083", "DA035R01"}), "5", ""},
        {"S", "0000000077", "S", "S", "0000000009", with({"CHK00083", "DA035R01", "DA063C01"}), "5", "NS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.order + " " + c.first_flag + c.second_flag + " " +
                     c.further_number);
        calls.clear();
        auto f = line_delete();
        f[1] = c.type;
        f[4] = c.order;
        f[9] = c.first_flag;
        f[10] = c.second_flag;
        f[11] = c.further_number;
        EXPECT_EQ(call(routines::DA034R01, f), 0);
        ASSERT_EQ(called(), c.called);
        EXPECT_EQ(f[0], c.mode_after);

        // The arguments before the tail of each child.
        using V = std::vector<std::string>;
        auto head = [&](std::size_t i, std::size_t n) { return V(calls[i].args.begin(), calls[i].args.begin() + n); };
        EXPECT_EQ(head(0, 2), (V{c.type, "0000012345"}));
        EXPECT_EQ(head(1, 6), (V{"2", "0000000000", "000", c.type, "0000012345", "03"}));
        EXPECT_EQ(head(2, 6), (V{"3", c.type, "0000012345", "03", "00", "00"}));
        EXPECT_EQ(head(3, 4), (V{"1", c.type, "0000012345", "03"}));
        EXPECT_EQ(head(4, 5), (V{"2", c.type, "0000012345", "03", field("", 15)}));
        EXPECT_EQ(head(5, 4), (V{"1", c.type, "0000012345", "03"}));
        if (calls.size() > 6) {
            EXPECT_EQ(head(6, 24), (V{"6", "E", " ", "00000", field("", 10), "00", field("", 16), field("", 55),
                                      "    ", " ", "00000000000", "00000000000", "00000000", "00000000",
                                      "00000000", "000000000000", "000000000000", "0000012345", "03",
                                      "0000000000", "000", "00000000000", "000000000000", "00000"}));
            EXPECT_EQ(head(7, 8), (V{"5", "S", "C", "00123", "0000012345", "03", "0000000000", "000"}));
        }
        if (calls.size() > 8) {
            EXPECT_EQ(head(8, 11), (V{"1", "0000000077", "01", "001", "00000000000", "00000000000", "00000002500",
                                      std::string(1, c.flags[0]), std::string(1, c.flags[1]), "0",
                                      field("USUARIO", 15)}));
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(LineTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(TaxCodeTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(LineDeleteTest);

}  // namespace
}  // namespace erp::pgms::testing
