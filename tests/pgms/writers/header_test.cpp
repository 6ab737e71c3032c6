// Invoice header insert DA027N04: the 87-column statement, the series and
// the numbering, a failed numbering, and the observation lines gathered
// from the standard texts.
#include <cstring>

#include "routines/CHK/CHK00027.hpp"
#include "routines/INS/DA027N04.hpp"
#include "routines/INS/DA036N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA073C02.hpp"
#include "runtime/db/handles.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::header_test {
namespace {

const std::string kInsert =
    "INSERT INTO VNDANFCD (ANFCD_EMPRESA,ANFCD_UNIDADE,ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR"
    ",ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_NATU_OPER,ANFCD_TIPO_OPER,ANFCD_TIPO_NF,ANFCD_SERIE_NF,A"
    "NFCD_SUB_SERIE,ANFCD_SUFRAMA,ANFCD_INSC_FAZENDA,ANFCD_UF,ANFCD_DATA_CAD,ANFCD_DATA_ENT_SAI,ANFCD"
    "_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TIPO_TRANSP,ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_LOCA"
    "LIZACAO,ANFCD_OBS_TRNS,ANFCD_END_ENTR,ANFCD_END_COBR,ANFCD_END_RETI,ANFCD_PERC_SUB,ANFCD_PERC_IC"
    "MS,ANFCD_PERC_ISS,ANFCD_PERC_SUF,ANFCD_PERC_PIS,ANFCD_PERC_COFINS,ANFCD_PERC_IRRF,ANFCD_TOT_NOTA"
    ",ANFCD_TOT_DUPL,ANFCD_FLAG_NOTA,ANFCD_FLAG_RSCD,ANFCD_FLAG_CTB,ANFCD_FLAG_IMPS,ANFCD_NUM_NRM,ANF"
    "CD_NRO_LINHAS,ANFCD_NRO_SERVIC,ANFCD_NRO_OBSERV,ANFCD_ABT_QTD_PED,ANFCD_ABT_VLR_PED,ANFCD_CONTRO"
    "LE,ANFCD_SELO,ANFCD_CHAVE_NFE,ANFCD_RECIBO_NFE,ANFCD_LOTE_NFE,ANFCD_PROTOCOLO,ANFCD_PROTOCOLO_CA"
    "N,ANFCD_PROTOCOLO_INU,ANFCD_TPEMI_NFE,ANFCD_STS_NFE,ANFCD_DATA_AUTO,ANFCD_HORA_AUTO,ANFCD_MATR_A"
    "UTO,ANFCD_BASE_SUB,ANFCD_BASE_IPI,ANFCD_BASE_ICMS,ANFCD_BASE_ISS,ANFCD_BASE_SUF,ANFCD_BASE_PIS,A"
    "NFCD_BASE_COFINS,ANFCD_BASE_IRRF,ANFCD_VALOR_IPI,ANFCD_VALOR_ICMS,ANFCD_VALOR_SUB,ANFCD_VALOR_IS"
    "S,ANFCD_VALOR_DSC,ANFCD_VALOR_SUF,ANFCD_VALOR_FRETE,ANFCD_VALOR_SEG,ANFCD_VALOR_II,ANFCD_VALOR_P"
    "IS,ANFCD_VALOR_COFINS,ANFCD_VALOR_IRRF,ANFCD_VALOR_PISRF,ANFCD_VALOR_COFRF,ANFCD_VALOR_ISSRF,ANF"
    "CD_TOT_SERVIC,ANFCD_TOT_PRODUT,ANFCD_TIPO_REPRE,ANFCD_REPRE) VALUES ('01', 'AB      ', 'S', '000"
    "0000001', 'C', '00123', '20240305', '5101    ', 'VEN', 'NF ', '1  ', '   ', '               ', '"
    "ISENTO         ', 'SP', '20240305', '00000000', 'CI', '30', 'RO', 'T', '00007', '00000', '      "
    "    ', 'ABC1234 SPENTREGAR PELA MANHA                          ', '01', '02', '03', 0, 0, 0, 0, "
    "0, 0, 0, 0, 0, ' ', ' ', ' ', ' ', '0000000000', '00', '00', '00', 'S', 'N', '0000000000', '  00"
    "00000000', '                                            ', '000000000000000', '0000000000', '000"
    "000000000000', '000000000000000', '000000000000000', ' ', ' ', '00000000', '0000000000', '      "
    "         ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'R', 'R00"
    "01')";

// The 39 parameters before the tail: an outgoing invoice of customer 123
// with number zero and no text source.
std::vector<std::string> header() {
    return {"S", "0000000000", "C", "00123", "5101    ", "VEN", "NF ", "1  ", "   ", field("", 15),
            field("ISENTO", 15), "SP", "CI", "30", "RO", "00007", "00000", "ABC1234 ", "SP",
            field("ENTREGAR PELA MANHA", 45), "01", "02", "03", "S", "N", "R0001", " ", "10", "05",
            " ", " ", "   ", " ", "   ", field("DAS 8 AS 17", 20), " ", " ", "   ", field("USUARIO", 15)};
}

class HeaderTest : public WriterTest {
protected:
    std::string fixture_sql() const override {
        std::string sql =
            "INSERT INTO GRLATXPD VALUES ('U','001','01','ENTREGA &&HORENT            FIM');\n"
            "INSERT INTO GRLATXPD VALUES ('U','001','02','&&HORENTX NAO TROCA');\n"
            "INSERT INTO GRLATXPD VALUES ('O','002','01','OPERACAO 1');\n"
            "INSERT INTO GRLATXPD VALUES ('O','002','02','OPERACAO 2');\n"
            "INSERT INTO GRLATXPD VALUES ('O','002','03','OPERACAO 3');\n"
            "INSERT INTO GRLATXPD VALUES ('C','003','01','CLIENTE 1');\n";
        for (int i = 1; i <= 60; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            sql += "INSERT INTO GRLATXPD VALUES ('B','BIG','" + n + "','LONGO " + n + "');\n";
        }
        return sql;
    }
    void SetUp() override {
        WriterTest::SetUp();
        fakes.emplace_back(routines::STDR0033, [](Args a) {
            std::memcpy(a[0].data, "20240305101500       ", 21);
            return 0;
        });
    }
    int insert(std::vector<std::string>& f) { return call(routines::DA027N04, f); }
    std::vector<std::string> observations() {
        std::vector<std::string> rows;
        for (int i = 1; i <= 99; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            if (count("VNDANFOB", "ANFOB_LINHA_NOTA = 'ZZ' AND ANFOB_LINHA_OBS = '" + n + "'") == 0) break;
            rows.push_back(one("SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_LINHA_NOTA = 'ZZ' AND "
                               "ANFOB_LINHA_OBS = '" + n + "'"));
        }
        return rows;
    }
};

TEST_P(HeaderTest, TakesTheNextNumberOfTheSeriesAndWritesTheWholeHeader) {
    record({routines::DA036N02});
    auto f = header();
    EXPECT_EQ(insert(f), 0);
    EXPECT_EQ(f[1], "0000000001");  // written back
    ASSERT_FALSE(statements.empty());
    EXPECT_EQ(statements.back(), kInsert);
    EXPECT_EQ(one("SELECT ANFCD_DATA_CAD FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000001'"), "20240305");
    // the day of the save is the invoice's emission date
    EXPECT_EQ(one("SELECT ANFCD_DATA_EMISSAO FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000001'"), "20240305");
    EXPECT_EQ(one("SELECT ANFCD_TIPO_REPRE FROM VNDANFCD"), "R");
    // No text source: no observation.
    EXPECT_TRUE(calls.empty());

    auto second = header();
    EXPECT_EQ(insert(second), 0);
    EXPECT_EQ(second[1], "0000000002");
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'"), "0000000002");
    EXPECT_EQ(reports, 0);
}

TEST_P(HeaderTest, SeriesAndNumbering) {
    record({routines::CHK00027, routines::DA073C02}, [](Args a) {
        if (a.size() == 9) {  // the numbering routine: number 42, "00000"
            std::memcpy(a[2].data, "0000000042", 10);
            std::memcpy(a[3].data, "00000", 5);
        }
        return 0;
    });
    struct Case {
        const char* type;
        const char* series_flag;
        const char* number;
        const char* called;
        const char* series;
        const char* number_after;
    };
    const Case cases[] = {
        {"S", " ", "0000000000", "CHK00027", "NFF", "0000000042"},
        {"E", "S", "0000000000", "CHK00027", "NFF", "0000000042"},
        {"E", " ", "0000000000", "CHK00027", "NFE", "0000000042"},
        {"E", " ", "0000000500", "DA073C02", "NFE", "0000000500"},
        {"S", " ", "0000000600", "DA073C02", "NFF", "0000000600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.series_flag + c.number);
        calls.clear();
        exec("DELETE FROM VNDANFCD;");
        auto f = header();
        f[0] = c.type;
        f[1] = c.number;
        f[26] = c.series_flag;
        EXPECT_EQ(insert(f), 0);
        ASSERT_EQ(called(), std::vector<std::string>{c.called});
        if (std::string(c.called) == "CHK00027") {
            EXPECT_EQ(calls[0].args[0], "2");
            EXPECT_EQ(calls[0].args[1], c.series);
        } else {
            EXPECT_EQ(calls[0].args[0], c.series);
            EXPECT_EQ(calls[0].args[1], c.number);
        }
        EXPECT_EQ(f[1], c.number_after);
        EXPECT_EQ(count("VNDANFCD", "ANFCD_NUM_NOTA = '" + std::string(c.number_after) + "' AND ANFCD_TIPO_NOTA = '" +
                                        c.type + "'"),
                  1);
    }
}

TEST_P(HeaderTest, AFailedNumberingInsertsNothingAndTheCallerSeesIt) {
    // The series is at its last number: the routine gives none.
    exec("INSERT INTO GRLANUMS VALUES ('01','AB      ','NFF','9999999999');");
    auto f = header();
    f[37] = "001";  // a text source, which must not be stored either
    f[35] = "1";
    f[36] = "U";
    EXPECT_EQ(insert(f), kRefused);
    EXPECT_EQ(f[1], "0000000000");
    EXPECT_EQ(count("VNDANFCD"), 0);
    EXPECT_EQ(count("VNDANFOB"), 0);
    EXPECT_TRUE(db::has_failed(db->conn()));
}

TEST_P(HeaderTest, AGivenNumberIsRegisteredInItsSeries) {
    auto given = header();
    given[1] = "0000000500";
    EXPECT_EQ(insert(given), 0);
    auto next = header();
    EXPECT_EQ(insert(next), 0);
    EXPECT_EQ(next[1], "0000000501");
}

TEST_P(HeaderTest, ObservationsFromTheStandardTexts) {
    struct Case {
        const char* limit;  // of series NFF
        std::vector<std::string> lines;
    };
    const std::string first = "ENTREGA DAS 8 AS 17         FIM";
    const Case cases[] = {
        // unit text (2 lines) + operation text (3): at the limit of 5 the
        // customer text is not read.
        {"05", {first, "&&HORENTX NAO TROCA", "OPERACAO 1", "OPERACAO 2", "OPERACAO 3"}},
        {"06", {first, "&&HORENTX NAO TROCA", "OPERACAO 1", "OPERACAO 2", "OPERACAO 3", "CLIENTE 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("limit ") + c.limit);
        exec("DELETE FROM VNDANFCD;\nDELETE FROM VNDANFOB;\n");
        auto f = header();
        f[1] = "0000000900";
        f[27] = c.limit;
        f[35] = "1", f[36] = "U", f[37] = "001";  // first source
        f[29] = "S", f[30] = "O", f[31] = "002";  // second source
        f[32] = "C", f[33] = "003";               // third source
        EXPECT_EQ(insert(f), 0);
        EXPECT_EQ(observations(), c.lines);
        EXPECT_EQ(one("SELECT ANFCD_NRO_OBSERV FROM VNDANFCD"), "00");  // "ZZ" keeps no counter
    }
}

TEST_P(HeaderTest, TextsBeyondNinetyNineLinesAreDropped) {
    auto f = header();
    f[1] = "0000000900";
    f[35] = "1", f[36] = "B", f[37] = "BIG";  // 60 lines
    f[29] = "S", f[30] = "B", f[31] = "BIG";  // 60 more
    EXPECT_EQ(insert(f), 0);
    const auto rows = observations();
    ASSERT_EQ(rows.size(), 99u);
    EXPECT_EQ(rows[59], "LONGO 60");
    EXPECT_EQ(rows[98], "LONGO 39");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(HeaderTest);

}  // namespace
}  // namespace erp::pgms::testing
