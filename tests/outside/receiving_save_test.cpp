// The routines a receiving note built from an imported invoice is saved
// with: the note writers, the payables and the folder and file moves of the
// imported file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "routines/CHK/CHK00114.hpp"
#include "routines/INS/DA044N01.hpp"
#include "routines/INS/DA047N01.hpp"
#include "routines/INS/DA048N03.hpp"
#include "routines/INS/DA049N03.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/outside/arg_list.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/overlapping_runs.hpp"
#include "tests/support/testdb.hpp"

namespace receiving_save_test {

namespace {

using erp::testing::ArgList;
using erp::testing::Field;
using erp::testing::Tail;

class ReceivingSave : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) "
               "VALUES ('01', 'UN1     ', 'NRM', '0000000041');\n";
    }
    long count(std::string_view sql) {
        char n[12];
        EXPECT_TRUE(erp::db::read_one(ctx(), sql, {erp::db::text(n)})) << sql;
        return std::stol(std::string(n, sizeof n));
    }
    // The header writer's 41 arguments for a note dated 05/12/2021.
    static ArgList header(std::string_view number) {
        ArgList a;
        a.num(number, 10).add("JOANA", 15).add("05122021", 8).add("06122021", 8).num("1430150000", 10);
        a.add("F", 1).num("42", 5).add("NFE", 3).add("1", 3).add("000012 345", 10).add("01122021", 8);
        a.add("1.102", 8).add("01", 2).add(std::string(44, '3'), 44).num("135210000012345", 15);
        for (int i = 0; i < 6; ++i) a.num("10000", 12);                 // bases 100.00
        for (int i = 0; i < 6; ++i) a.num(std::to_string(101 + i), 12);  // values 1.01 ... 1.06
        a.num("500", 12).num("0", 12).num("0", 12);                     // expenses 5.00, 0, 0
        a.num("2550", 12).num("1234", 12);                              // freight 25.50, insurance 12.34
        for (int i = 0; i < 6; ++i) a.num("0150", 4);                   // rates 1.50
        a.num("2", 3).num("100000", 12).num("104284", 12);              // 2 lines, 1000.00, 1042.84
        return a;
    }
    // The line writer's 74 arguments for one line of note 42: freight 7.88,
    // no insurance, other expenses 0.12 and a discount of 1.50 of its own.
    static ArgList line(std::string_view sequence) {
        ArgList a;
        a.num("42", 10).add("F", 1).num("42", 5).add("000012 345", 10).add("01122021", 8).add("06122021", 8);
        a.num("1430150000", 10).num(sequence, 3).add("I", 1).add("", 1).num("0", 10).num("0", 2).num("0", 2);
        a.add("1102", 4);
        for (int i = 0; i < 10; ++i) a.add("N", 1);
        a.add("0", 1).add("00", 2).num("102", 3).num("2803800", 7).add("", 3).add("73181500", 15);
        a.add("50", 2).add("01", 2).add("01", 2).add("MANUT", 15).add("PARAFUSO", 50).add("PAR-001", 16);
        a.add("A", 2).num("10000", 11).num("10000", 11).num("20000000", 15).num("50000", 12);  // 10, 10, 2.0, 500.00
        a.num("0", 11).num("0", 11);
        for (int i = 0; i < 6; ++i) a.num("50000", 12);          // bases 500.00
        for (int i = 0; i < 6; ++i) a.num(std::to_string(820 + i), 12);  // values 8.20 ... 8.25
        for (int i = 0; i < 6; ++i) a.num(std::to_string(165 + i), 4);   // rates 1.65 ... 1.70
        a.add("03122021", 8).num("9999", 10).add("N", 1).add("", 2).add("JOANA", 15).add("NFE", 5);
        a.add("", 1).add("", 2).num("99999", 5);
        a.num("788", 12).num("0", 12).num("12", 12).num("150", 12);
        return a;
    }
    static ArgList instalment(std::string_view due, std::string_view value, std::string_view bill = "47428/1-1") {
        ArgList a;
        a.num("42", 10).add(due, 8).add("DPL", 5).add("R$", 5).num(value, 12).add("PARCELA", 48);
        a.add(bill, 60).add("47428", 60);
        return a;
    }
    static ArgList payables(std::string_view mode) {
        ArgList a;
        a.add("NFE", 3).add("1", 3).add("000012 345", 10).num("42", 10).add("F", 1).num("42", 5).add(mode, 1);
        a.add("JOANA", 15).num("99999", 5);
        return a;
    }
};

TEST_P(ReceivingSave, HeaderWriterNumbersTheNoteAndWritesWhatItIsGiven) {
    Tail t(ctx());
    ArgList a = header("0");
    ASSERT_EQ(a.call(erp::routines::DA048N03, t), 0);
    EXPECT_EQ(a(1), "0000000042");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_EMPRESA = '01' AND ANRMC_UNIDADE = 'UN1     ' "
                    "AND ANRMC_NUM_NRM = '0000000042' AND ANRMC_DATA_CAD = '20211205' AND ANRMC_DATA_CHE = "
                    "'20211206' AND ANRMC_HORA_CHE = '1430150000' AND ANRMC_TIPO = 'F' AND ANRMC_FORNECEDOR = "
                    "'00042' AND ANRMC_TIPO_NF = 'NFE' AND ANRMC_SERIE_NF = '1  ' AND ANRMC_NUM_NF = '000012 345' "
                    "AND ANRMC_DATA_EMISSAO = '20211201' AND ANRMC_NAT_OPER = '1.102   ' AND ANRMC_COND_FRETE = "
                    "'01' AND ANRMC_CHAVE_NFE = '" + std::string(44, '3') + "' AND ANRMC_PROTOCOLO = "
                    "'135210000012345' AND ANRMC_BASE_COFRF = 100 AND ANRMC_VALOR_IRRF = 1.01 AND "
                    "ANRMC_VALOR_COFRF = 1.06 AND ANRMC_VALOR_DESP1 = 5 AND ANRMC_VALOR_FRETE = 25.5 AND "
                    "ANRMC_VALOR_SEGURO = 12.34 AND ANRMC_PERC_CSLL = 1.5 AND ANRMC_NRO_LINHAS = 2 AND "
                    "ANRMC_VALOR_PRODUTOS = 1000 AND ANRMC_VALOR_NF = 1042.84"),
              1);
    // A number the caller already holds is kept; the next zero takes 43.
    ArgList given = header("77");
    EXPECT_EQ(given.call(erp::routines::DA048N03, t), 0);
    ArgList next = header("0");
    EXPECT_EQ(next.call(erp::routines::DA048N03, t), 0);
    EXPECT_EQ(next(1), "0000000043");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADMANRMC"), 3);
}

// Four sessions saving a new note at the same moment, each in its own
// transaction: every note gets a number of its own and the series ends at
// the last one handed out.
TEST_P(ReceivingSave, SessionsSavingAtOnceGetNumbersOfTheirOwn) {
    const std::string type(db->database_type, 15);
    const auto status = erp::testing::run_overlapping(db->config(), 4, [&](std::size_t, erp::testing::RunSession& s) {
        const auto session = erp::db::DbContext::from_fields(type, std::span<const char>(s.env), std::span<const char>(s.conn));
        Tail t(session);
        ArgList a = header("0");
        int rc = 1;
        const bool committed = erp::db::run_save(session, [&] {
            rc = a.call(erp::routines::DA048N03, t);
            return rc;
        });
        return committed && rc == 0 ? 0 : 1;
    });
    EXPECT_EQ(status, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ANRMC_NUM_NRM) FROM ADMANRMC WHERE ANRMC_NUM_NRM BETWEEN '0000000042' AND "
                    "'0000000045'"),
              4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GRLANUMS WHERE ANUMS_SERIE = 'NRM' AND ANUMS_ULT_NUM = '0000000045'"), 1);
}

TEST_P(ReceivingSave, LineInstalmentAndAttachmentWritersWriteWhatTheyAreGiven) {
    Tail t(ctx());
    ArgList l = line("1");
    ASSERT_EQ(l.call(erp::routines::DA049N03, t), 0);
    EXPECT_EQ(l(70), "00000");
    EXPECT_EQ(l(63), "0000000000");
    // Quantities in purchase units: 10 divided by the factor 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000042' AND ANRMI_LINHA_NRM = "
                    "'001' AND ANRMI_TIPO = 'I' AND ANRMI_COD_FISCAL = '1102' AND ANRMI_COD_ORIG = '0' AND "
                    "ANRMI_COD_TRIB = '00' AND ANRMI_CSOSN = '102' AND ANRMI_CEST = '2803800' AND ANRMI_NBMSH = "
                    "'73181500       ' AND ANRMI_CST_IPI = '50' AND ANRMI_APLICACAO = 'MANUT          ' AND ANRMI_COD_ITEM = "
                    "'PAR-001         ' AND ANRMI_REV_DESC = 'A ' AND ANRMI_QTD_RECEBIDA = 5 AND ANRMI_QTD_BRUTA = 5 AND "
                    "ANRMI_VLR_MATERIAL = 500 AND ANRMI_BASE_ICM = 500 AND ANRMI_VALOR_PIS = 8.2 AND "
                    "ANRMI_VALOR_SUBT = 8.22 AND ANRMI_VALOR_ICM = 8.23 AND ANRMI_VALOR_ISS = 8.25 AND "
                    "ANRMI_PERC_PIS = 1.65 AND ANRMI_PERC_ICM = 1.68 AND ANRMI_PERC_ISS = 1.7 AND "
                    "ANRMI_DATA_COTACAO = '20211203' AND ANRMI_VALOR_FRETE = 7.88 AND ANRMI_VALOR_SEGURO = 0 AND "
                    "ANRMI_VALOR_DESP1 = 0.12 AND ANRMI_VALOR_DESC = 1.5"),
              1);

    ASSERT_EQ(instalment("05012022", "52142", "47428/1-1").call(erp::routines::DA044N01, t), 0);
    ASSERT_EQ(instalment("05022022", "52142", "47428/1-2").call(erp::routines::DA044N01, t), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADMANRDP WHERE ANRDP_NUM_NRM = '0000000042' AND ((ANRDP_PARCELA = 1 "
                    "AND ANRDP_DATA_VENC = '20220105' AND ANRDP_NUM_DUP = '47428/1-1') OR (ANRDP_PARCELA = 2 AND "
                    "ANRDP_DATA_VENC = '20220205' AND ANRDP_NUM_DUP = '47428/1-2')) AND ANRDP_NUM_FAT = '47428' AND "
                    "ANRDP_DOCUMENTO = 'DPL  ' AND ANRDP_MOEDA = 'R$   ' AND ANRDP_VALOR = 521.42 AND "
                    "ANRDP_TEXTO = '" + std::string("PARCELA").append(41, ' ') + "'"),
              2);

    ArgList file;
    file.num("42", 10).add("C:\\NFE\\202112\\x.xml", 100).add("ARQUIVO ORIGEM DA NRM", 55);
    ASSERT_EQ(file.call(erp::routines::DA047N01, t), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADMANRAN WHERE ANRAN_NUM_NRM = '0000000042' AND ANRAN_ARQUIVO = '" +
                        std::string("C:\\NFE\\202112\\x.xml").append(81, ' ') +
                        "' AND ANRAN_DESCRICAO = 'ARQUIVO ORIGEM DA NRM" + std::string(34, ' ') + "'"),
              1);
}

// A statement the database refuses is a failure the caller sees: a non-zero
// return and, where the routine has one, a message in RESULT-CODE.
TEST_P(ReceivingSave, AFailingStatementIsReportedNeverAnsweredWithZeros) {
    erp::screen::ScriptedFrontEnd fe;
    erp::screen::ScopedFrontEnd installed(fe);
    Tail t(ctx());
    ASSERT_EQ(header("42").call(erp::routines::DA048N03, t), 0);
    EXPECT_NE(header("42").call(erp::routines::DA048N03, t), 0);  // the same note again

    ASSERT_EQ(line("1").call(erp::routines::DA049N03, t), 0);
    ArgList again = line("1");
    EXPECT_NE(again.call(erp::routines::DA049N03, t), 0);
    EXPECT_EQ(again(70), "01599");

    ArgList bad_value = instalment("05012022", "5214X");  // refused before any SQL
    EXPECT_NE(bad_value.call(erp::routines::DA044N01, t), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ADMANRDP"), 0);

    ArgList file;
    file.num("42", 10).add("x.xml", 100).add("", 55);
    ASSERT_EQ(file.call(erp::routines::DA047N01, t), 0);
    EXPECT_NE(file.call(erp::routines::DA047N01, t), 0);

    ASSERT_EQ(instalment("05012022", "100").call(erp::routines::DA044N01, t), 0);
    ASSERT_EQ(payables("I").call(erp::routines::CHK00114, t), 0);
    ArgList twice = payables("I");
    EXPECT_NE(twice.call(erp::routines::CHK00114, t), 0);
    EXPECT_EQ(twice(9), "01599");
}

TEST_P(ReceivingSave, PayablesOfANewNoteAreItsInstalments) {
    Tail t(ctx());
    ASSERT_EQ(instalment("05012022", "52142", "47428/1-1").call(erp::routines::DA044N01, t), 0);
    ASSERT_EQ(instalment("05022022", "52142", "47428/1-2").call(erp::routines::DA044N01, t), 0);
    ASSERT_EQ(db->exec("INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, "
                       "ANRDP_VALOR) VALUES ('01', 'UN1     ', '0000000043', 1, 9.99);"),
              "");

    ArgList other_mode = payables("A");
    EXPECT_EQ(other_mode.call(erp::routines::CHK00114, t), 0);
    EXPECT_EQ(other_mode(9), "00000");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FINATPAG"), 0);

    ArgList fresh = payables("I");
    ASSERT_EQ(fresh.call(erp::routines::CHK00114, t), 0);
    EXPECT_EQ(fresh(9), "00000");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FINATPAG"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FINATPAG WHERE ATPAG_NUM_NRM = '0000000042' AND ATPAG_TIPO_EMPR = 'F' "
                    "AND ATPAG_FORNECEDOR = '00042' AND ATPAG_TIPO_NF = 'NFE' AND ATPAG_SERIE_NF = '1  ' AND "
                    "ATPAG_NUM_NF = '000012 345' AND ATPAG_DOCUMENTO = 'DPL  ' AND ATPAG_MOEDA = 'R$   ' AND "
                    "ATPAG_VALOR = 521.42 AND ATPAG_USUARIO = 'JOANA          ' AND ATPAG_NUM_FAT = '47428' AND "
                    "((ATPAG_PARCELA = 1 AND ATPAG_DATA_VENC = '20220105' AND ATPAG_NUM_DUP = '47428/1-1') OR "
                    "(ATPAG_PARCELA = 2 AND ATPAG_DATA_VENC = '20220205' AND ATPAG_NUM_DUP = '47428/1-2'))"),
              2);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingSave);

// STDR0002's folder and move operations on a temporary folder.
class FilePaths : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("stdr0002-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "ESPERA");
        std::ofstream(root_ / "ESPERA" / "x.xml") << "<nfeProc/>";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The routine with two paths as the programs hold them (backslashes).
    std::string run(char op, const std::filesystem::path& first, const std::filesystem::path& second = {}) {
        const auto held = [](const std::filesystem::path& p) {
            std::string s = p.empty() ? std::string() : p.string();
            for (char& c : s)
                if (c == '/') c = '\\';
            return s;
        };
        Field<1> operation(std::string(1, op));
        Field<256> a(held(first)), b(held(second));
        Field<5> result("99999");
        Field<15> type;
        char env[4] = {}, conn[4] = {};
        EXPECT_EQ(erp::call(erp::routines::STDR0002, operation, a, b, result, type, env, conn), 0);
        return std::string(result.view());
    }
    std::filesystem::path root_;
};

TEST_F(FilePaths, MakesTheMonthFolderAndMovesTheFileIntoIt) {
    const auto month = root_ / "202112";
    EXPECT_EQ(run('2', month), "00000");
    EXPECT_TRUE(std::filesystem::is_directory(month));
    EXPECT_EQ(run('2', month), "00000");  // already there
    EXPECT_EQ(run('3', root_ / "ESPERA" / "x.xml", month / "x.xml"), "00000");
    EXPECT_FALSE(std::filesystem::exists(root_ / "ESPERA" / "x.xml"));
    std::ifstream moved(month / "x.xml");
    std::string text;
    std::getline(moved, text);
    EXPECT_EQ(text, "<nfeProc/>");
}

TEST_F(FilePaths, RefusedFoldersAndMovesAnswerTheirMessageAndChangeNothing) {
    std::ofstream(root_ / "taken.xml") << "other";
    struct Case {
        char op;
        std::filesystem::path first, second;
        const char* answer;
    } const cases[] = {
        {'2', {}, {}, "00425"},                                              // blank path
        {'2', root_ / "no" / "such" / "202112", {}, "01506"},                // parent missing
        {'2', root_ / "taken.xml", {}, "01506"},                             // a file stands there
        {'3', {}, root_ / "y.xml", "00425"},                                 // blank source
        {'3', root_ / "ESPERA" / "x.xml", {}, "00425"},                      // blank target
        {'3', root_ / "ESPERA" / "missing.xml", root_ / "y.xml", "01507"},   // no such file
        {'3', root_ / "ESPERA" / "x.xml", root_ / "taken.xml", "01507"},     // never replaces a file
        {'3', root_ / "ESPERA" / "x.xml", root_ / "none" / "x.xml", "01507"},  // target folder missing
        {'3', root_ / "ESPERA", root_ / "moved", "01507"},                   // a folder is not moved
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.op, c.first, c.second), c.answer) << c.op << " " << c.first << " " << c.second;
    EXPECT_TRUE(std::filesystem::exists(root_ / "ESPERA" / "x.xml"));
    std::ifstream taken(root_ / "taken.xml");
    std::string text;
    std::getline(taken, text);
    EXPECT_EQ(text, "other");
    EXPECT_FALSE(std::filesystem::exists(root_ / "moved"));
}

}  // namespace

}  // namespace receiving_save_test
