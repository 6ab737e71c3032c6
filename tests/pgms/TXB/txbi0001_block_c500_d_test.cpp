// The fiscal file's energy, water and gas notes (C500, C590) and block D:
// freight bills and transport notes (D100, D190, D195, D197),
// communication notes (D500, D590), the block's opener and closer; the
// freight-bill statement (its text and a run on both back ends) and the
// demo month's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "pgms/TXB/efd/block_d.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_block_c500_d_test {
namespace {

// The lines of the file, in file order.
std::vector<std::string> all_lines(const std::string& file) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        out.push_back(file.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

// The lines of one record code.
std::vector<std::string> lines_of(const std::string& file, std::string_view code) {
    std::vector<std::string> out;
    for (const std::string& l : all_lines(file))
        if (l.starts_with("|" + std::string(code) + "|")) out.push_back(l);
    return out;
}

// The lines of the records whose codes start with `prefix` (C5, D), in
// file order, one per text line.
std::string lines_from(const std::string& file, std::string_view prefix) {
    std::string out;
    for (const std::string& l : all_lines(file))
        if (l.starts_with("|" + std::string(prefix))) out += l + "\n";
    return out;
}

// The same as a list.
std::vector<std::string> records_from(const std::string& file, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& l : all_lines(file))
        if (l.starts_with("|" + std::string(prefix))) out.push_back(l);
    return out;
}

std::string fields_count(const std::string& line) {
    return std::to_string(std::count(line.begin(), line.end(), '|') - 1);
}

// A note type of a model.
std::string note_type(std::string_view type, std::string_view model, std::string_view purpose = "1") {
    return "INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, "
           "ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES ('01', 'MATRIZ  ', '" +
           std::string(type) + "', 'TST  ', '" + std::string(purpose) + "', '1', '" + std::string(model) +
           "', 'teste', 'N');\n";
}

// A receiving note of the energy supplier (or another) on series 791.
std::string note(std::string_view nrm, std::string_view type, std::string_view number, std::string_view value,
                 std::string_view key = "", std::string_view supplier = "00792", std::string_view kind = "F",
                 std::string_view date = "20261208") {
    return "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
           "ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE, "
           "ANRMC_VALOR_PISRF, ANRMC_VALOR_COFRF, ANRMC_VALOR_DESP1, ANRMC_VALOR_DESP2, ANRMC_VALOR_DESP3, "
           "ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_COND_FRETE, ANRMC_VALOR_NF, ANRMC_FLAG_LVF) VALUES "
           "('01', 'MATRIZ  ', '" + std::string(nrm) + "', '" + std::string(kind) + "', '" + std::string(supplier) +
           "', '" + std::string(type) + "', '791', '" + std::string(number) + "', '" + std::string(date) + "', '" +
           std::string(date) + "', '" + std::string(key) + "', 0, 0, 5, 0, 0, 0, 0, '71', " + std::string(value) +
           ", 'L');\n";
}

// One line of a note: code, CST (origin and code), material value, line
// value, ICMS base, rate, ICMS, credited ICMS.
struct NoteLine {
    const char* code;
    const char* trib;
    const char* material;
    const char* total;
    const char* base;
    const char* rate;
    const char* icms;
    const char* credit;
};

std::string line(std::string_view nrm, int n, const NoteLine& l, std::string_view item = "SPED-ENERGIA    ") {
    char number[4];
    std::snprintf(number, sizeof number, "%03d", n);
    return "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, "
           "ANRMI_QTD_RECEBIDA, ANRMI_QTD_BRUTA, ANRMI_VLR_MATERIAL, ANRMI_VALOR_NF, ANRMI_COD_FISCAL, "
           "ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH, ANRMI_BASE_ICM, ANRMI_PERC_ICM, ANRMI_VALOR_ICM, "
           "ANRMI_CRED_ICM, ANRMI_VALOR_PIS, ANRMI_VALOR_COFINS, ANRMI_BASE_SUBT, ANRMI_VALOR_SUBT) VALUES ('01', "
           "'MATRIZ  ', '" + std::string(nrm) + "', '" + number + "', '" + std::string(item) + "', 1, 1, " +
           l.material + ", " + l.total + ", '" + l.code + "', '0', '" + l.trib + "', '84821010       ', " + l.base +
           ", " + l.rate + ", " + l.icms + ", " + l.credit + ", 1.00, 2.00, 0, 0);\n";
}

// A freight bill on note 9911 of the demo's carrier.
struct Bill {
    const char* bill = "00000004567";
    const char* line = "001";
    const char* number = "0000004567";
    const char* issued = "20261203";
    const char* type = "C57";
    const char* booking = "0000000101";
    const char* code = "1353";
    const char* trib = "20";
    const char* value = "1100.00";
    const char* base = "1000.00";
    const char* rate = "12";
    const char* credit = "120.00";
    const char* entered = "20261204";
};

std::string bill(const Bill& b) {
    return "INSERT INTO ADMANRFE (ANRFE_EMPRESA, ANRFE_UNIDADE, ANRFE_NUM_NRM, ANRFE_CONHECIMENTO, ANRFE_LINHA, "
           "ANRFE_DATA_CHE, ANRFE_TIPO_TRANS, ANRFE_COD_TRANS, ANRFE_TIPO_NF, ANRFE_SERIE_NF, ANRFE_NUM_NF, "
           "ANRFE_DATA_EMI, ANRFE_CHAVE_CTE, ANRFE_NUM_LANC, ANRFE_COD_FISCAL, ANRFE_COD_ORIG, ANRFE_COD_TRIB, "
           "ANRFE_VALOR_NF, ANRFE_BASE_ICMS, ANRFE_PERC_ICMS, ANRFE_CRED_ICMS, ANRFE_VALOR_ICMS) VALUES ('01', "
           "'MATRIZ  ', '0000009911', '" + std::string(b.bill) + "', '" + b.line + "', '" + b.entered +
           "', 'T', '00794', '" + b.type + "', '791', '" + b.number + "', '" + b.issued + "', '" +
           "35261261234567000117570010000045671000045675', '" + b.booking + "', '" + b.code + "', '0', '" + b.trib +
           "', " + b.value + ", " + b.base + ", " + b.rate + ", " + b.credit + ", " + b.credit + ");\n";
}

class EfdBlockCD : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return sls::nfe_demo_golden::demo_scripts() + std::string(efd_testing::kWithoutClosingSales);
    }

    EfdParameterRecord record(std::string_view first = "01122026", std::string_view last = "31122026",
                              std::string_view version = "020") const {
        EfdParameterRecord r = efd_testing::record(first, last, version, work_.path());
        r.block_c.set("1");
        r.block_d.set("1");
        // The month's documents carry ST, the rate difference and IPI,
        // which only block E assesses.
        r.block_e.set("1");
        return r;
    }

    // A run of the file; the month's issued invoices are booked before the
    // first (an issued invoice left unbooked is named as left out).
    erp::testing::BatchRunItems run(const EfdParameterRecord& r) {
        if (!booked_) book_december();
        return efd_testing::run(r, *db, work_.path());
    }

    // A run that must succeed and pass the checker; its file.
    std::string good_run(const EfdParameterRecord& r, std::string_view result = "00000") {
        const auto items = run(r);
        EXPECT_EQ(items.result.view(), result) << erp::testing::file_bytes(std::string(items.print.trimmed()));
        const std::string f = file();
        if (r.layout_version.view() >= "016") {
            EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
        }
        return f;
    }

    // Only the demo documents of this file: the goods notes and the
    // freight bill taken out.
    void only_new_documents() {
        ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N' WHERE ANRMC_NUM_NRM IN "
                           "('0000009911', '0000009912', '0000009913', '0000009921', '0000009922', '0000009923');\n"
                           "DELETE FROM ADMANRFE;\n"),
                  "");
    }

    std::string file() const { return erp::testing::file_bytes(work_.path() / "efd.txt"); }

    // The output register of December 2026, as the README runs it.
    void book_december() {
        booked_ = true;
        const std::string rsa = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGRSA"));
        ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                                  work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                      .result.view(),
                  "00000");
    }

    erp::testing::TempFolder work_;
    bool booked_ = false;
};

// ---------------------------------------------------------------- C500

TEST(EfdFreightScan, TheStatementNamesTheColumnsJoinsAndPeriod) {
    const auto period = efd::period_pieces("1", "01122026", "31122026");
    erp::testing::expect_golden(efd::freight_bill_statement("01", "MATRIZ  ", period.freight_bill) + "\n",
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_freight_scan.golden"));
}

// The demo month: C500 of the energy bill after every C100, D100 of the
// transport note and of the freight bill, D500 of the telephone bill.
TEST_P(EfdBlockCD, TheDemoMonthWritesC500AndBlockD) {
    book_december();
    const std::string f = good_run(record());
    erp::testing::expect_golden(lines_from(f, "C5") + lines_from(f, "D"),
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_block_c500_d.golden"));
    const std::vector<std::string> lines = all_lines(f);
    std::size_t last_c100 = 0, first_c500 = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("|C100|")) last_c100 = i;
        if (lines[i].starts_with("|C500|") && first_c500 == 0) first_c500 = i;
    }
    EXPECT_GT(first_c500, last_c100);
    EXPECT_EQ(lines_of(f, "D195"), std::vector<std::string>{});  // no adjustment this month
}

TEST_P(EfdBlockCD, AnEnergyNoteSumsItsLines) {
    only_new_documents();
    const NoteLine a{"1253", "00", "600.00", "600.00", "600.00", "18", "108.00", "108.00"};
    const NoteLine b{"1253", "00", "400.00", "400.00", "300.00", "18", "54.00", "50.00"};
    ASSERT_EQ(db->exec(note_type("R29", "29") + note("0000009931", "R29", "NF-0012345", "1000.00") +
                       line("0000009931", 1, a) + line("0000009931", 2, b)),
              "");
    const std::string f = good_run(record());
    // C500's ICMS sums what the lines carry, C590's what they credit;
    // the base left out of the second line is its base reduction.
    EXPECT_EQ(lines_from(f, "C5"),
              "|C500|0|1|F00792|29|00|1|0|04|12345|08122026|08122026|1000,00|0,00|1000,00|0,00|0,00|5,00|900,00|"
              "162,00|0,00|0,00||2,00|4,00|3|05||||||||||||0,00|0,00|\n"
              "|C590|000|1253|18,00|1000,00|900,00|158,00|0,00|0,00|100,00||\n");
    // A run with C500 documents only opens block C once.
    EXPECT_EQ(lines_of(f, "C001"), std::vector<std::string>{"|C001|0|"});
}

// A base above the line's value leaves no base reduction (never a
// negative one): C590, D190 and D590 alike.
TEST_P(EfdBlockCD, ABaseAboveTheValueReducesNothing) {
    only_new_documents();
    const NoteLine l{"1253", "00", "100.00", "100.00", "120.00", "10", "12.00", "12.00"};
    ASSERT_EQ(db->exec(note_type("R21", "21") + note("0000009931", "R06", "1", "100.00") + line("0000009931", 1, l) +
                       note("0000009932", "R57", "2", "100.00", "35261261234567000117570010000046011000046012",
                            "00794", "T") +
                       line("0000009932", 1, l, "SPED-FRETE-CTE  ") +
                       note("0000009933", "R21", "3", "100.00", "", "00793") +
                       line("0000009933", 1, l, "SPED-TELEFONIA  ")),
              "");
    const std::string f = good_run(record());
    EXPECT_EQ(lines_of(f, "C590"), std::vector<std::string>{"|C590|000|1253|10,00|100,00|120,00|12,00|0,00|0,00|0,00||"});
    EXPECT_EQ(lines_of(f, "D190"), std::vector<std::string>{"|D190|000|1253|10,00|100,00|120,00|12,00|0,00||"});
    EXPECT_EQ(lines_of(f, "D590"), std::vector<std::string>{"|D590|000|1253|10,00|100,00|120,00|12,00|0,00|0,00|0,00||"});
}

TEST_P(EfdBlockCD, TheModelAndPurposeOfAnEnergyNote) {
    only_new_documents();
    struct Case {
        const char* name;
        const char* model;
        const char* purpose;
        const char* key;
        const char* part;
    };
    const Case cases[] = {
        {"model 66", "66", "1", "35261201234567000195660010000543211000543219",
         "|C500|0|1|F00792|66|00|1|||12345|"},
        {"model 66 key", "66", "1", "35261201234567000195660010000543211000543219",
         "|3|05|35261201234567000195660010000543211000543219|1|"},
        {"model 28 purpose 2", "28", "2", "", "|C500|0|1|F00792|28|06|1|0|04|12345|"},
        {"model 06 purpose 3", "06", "3", "", "|3|05|||||"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string type = "T" + std::to_string(++n) + "X";
        const std::string nrm = "000000994" + std::to_string(n);
        ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N' WHERE ANRMC_NUM_NRM LIKE '00000099%';\n" +
                           note_type(type, c.model, c.purpose) + note(nrm, type, "NF-0012345", "100.00", c.key) +
                           line(nrm, 1, {"1253", "00", "100.00", "100.00", "100.00", "18", "18.00", "18.00"})),
                  "");
        const std::string f = good_run(record());
        const std::vector<std::string> c500 = lines_of(f, "C500");
        ASSERT_EQ(c500.size(), 1u);
        EXPECT_NE(c500[0].find(c.part), std::string::npos) << c500[0];
        EXPECT_EQ(fields_count(c500[0]), "40");
    }
}

TEST_P(EfdBlockCD, EveryCombinationHasItsC590) {
    only_new_documents();
    std::string sql = note("0000009931", "R06", "1", "2500.00");
    char rate[8];
    for (int i = 1; i <= 25; ++i) {
        std::snprintf(rate, sizeof rate, "%d", i);
        const NoteLine l{"1253", "00", "100.00", "100.00", "100.00", rate, "0", "0"};
        sql += line("0000009931", i, l);
    }
    ASSERT_EQ(db->exec(sql), "");
    const std::string f = good_run(record());
    const std::vector<std::string> c590 = lines_of(f, "C590");
    ASSERT_EQ(c590.size(), 25u);
    EXPECT_EQ(c590[0], "|C590|000|1253|1,00|100,00|100,00|0,00|0,00|0,00|0,00||");
    EXPECT_EQ(c590[24], "|C590|000|1253|25,00|100,00|100,00|0,00|0,00|0,00|0,00||");
}

// ---------------------------------------------------------------- freight bills

// Which freight bills are read: a booking number, the series, the
// operation code's books flag, the model.
TEST_P(EfdBlockCD, OnlyBookedFreightBillsOfTransportModels) {
    ASSERT_EQ(db->exec(note_type("C63", "63") + note_type("C67", "67") + note_type("C01", "01")), "");
    struct Case {
        const char* name;
        const char* sql;
        std::size_t bills;  // D100 lines of the carrier's bill 4567
    };
    const Case cases[] = {
        {"booked", "", 1},
        {"not booked", "UPDATE ADMANRFE SET ANRFE_NUM_LANC = '0000000000';\n", 0},
        {"series not for the books", "UPDATE ADMANRFE SET ANRFE_NUM_LANC = '0000000101';\n"
                                     "UPDATE GRLASERI SET SERIE_GERA_RE = 'N' WHERE SERIE_NOTA_FISCAL = '791';\n", 0},
        {"code outside the books", "UPDATE GRLASERI SET SERIE_GERA_RE = 'S' WHERE SERIE_NOTA_FISCAL = '791';\n"
                                   "UPDATE GRLACOFI SET ACOFI_LIVROS = 'N' WHERE ACOFI_CODIGO = '1353';\n", 0},
        {"model 63", "UPDATE GRLACOFI SET ACOFI_LIVROS = 'S' WHERE ACOFI_CODIGO = '1353';\n"
                     "UPDATE ADMANRFE SET ANRFE_TIPO_NF = 'C63';\n", 0},
        {"model 67", "UPDATE ADMANRFE SET ANRFE_TIPO_NF = 'C67';\n", 0},
        {"model 01", "UPDATE ADMANRFE SET ANRFE_TIPO_NF = 'C01';\n", 0},
        {"model 57 again", "UPDATE ADMANRFE SET ANRFE_TIPO_NF = 'C57';\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(c.sql), "");
        const std::string f = good_run(record());
        std::size_t bills = 0;
        for (const std::string& l : lines_of(f, "D100")) bills += l.find("|T00794|57|00|1||4567|") != std::string::npos;
        EXPECT_EQ(bills, c.bills);
    }
}

// The D100 of a freight bill and its rules, one case per rule.
TEST_P(EfdBlockCD, AFreightBillsD100) {
    ASSERT_EQ(db->exec(note_type("C08", "08")), "");
    // The code 2932 of the transport bought outside the state.
    ASSERT_EQ(db->exec("INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_LIVROS, "
                       "ACOFI_NAT_OPER_RED, ACOFI_COFI_LANC, ACOFI_INTEGRA_ICMS, ACOFI_COD_AJ_DIF) VALUES ('01', "
                       "'MATRIZ  ', '2932', 'Transporte iniciado em outra UF', 'S', '2.932.01', '2932', 'S', "
                       "'          ');\n"
                       "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_LIVROS, "
                       "ACOFI_NAT_OPER_RED, ACOFI_COFI_LANC, ACOFI_INTEGRA_ICMS, ACOFI_COD_AJ_DIF) VALUES ('01', "
                       "'MATRIZ  ', '1354', 'Transporte com diferencial', 'S', '1.354', '1354', 'S', "
                       "'SP10090001');\n"),
              "");
    struct Case {
        const char* name;
        Bill bill;
        const char* version;
        const char* day;  // the run's only day, DDMMYYYY
        std::vector<std::string> lines;  // the D lines between D001 and D990
    };
    Bill plain;
    Bill no_credit;
    no_credit.credit = "0";
    Bill adjusted;
    adjusted.code = "1354";
    Bill outside;
    outside.code = "2932";
    outside.number = "AB-001234 ";
    Bill june;
    june.issued = "20120630";
    june.entered = "20120630";
    Bill july;
    july.issued = "20120701";
    july.entered = "20120701";
    july.type = "C08";
    Bill old;
    old.issued = "20171130";
    old.entered = "20171201";
    const Case cases[] = {
        {"1100, 1000, 12%, 120", plain, "020", "04122026",
         {"|D100|0|1|T00794|57|00|1||4567|35261261234567000117570010000045671000045675|03122026|04122026|0||1100,00|"
          "0,00|1|1100,00|1000,00|120,00|0,00||31201003|3509502|3509502|",
          "|D190|020|1353|12,00|1100,00|1000,00|120,00|100,00||"}},
        {"no credit", no_credit, "020", "04122026",
         {"|D100|0|1|T00794|57|00|1||4567|35261261234567000117570010000045671000045675|03122026|04122026|0||1100,00|"
          "0,00|1|1100,00|0,00|0,00|0,00||31201003|3509502|3509502|",
          "|D190|020|1353|0,00|1100,00|0,00|0,00|0,00||"}},
        {"adjustment code", adjusted, "020", "04122026",
         {"|D100|0|1|T00794|57|00|1||4567|35261261234567000117570010000045671000045675|03122026|04122026|0||1100,00|"
          "0,00|1|1100,00|0,00|0,00|0,00|||3509502|3509502|",
          "|D190|020|1354|0,00|1100,00|0,00|0,00|0,00||"}},
        {"2.932.01 and AB-001234", outside, "020", "04122026",
         {"|D100|0|1|T00794|57|00|1||1234|35261261234567000117570010000045671000045675|03122026|04122026|0||1100,00|"
          "0,00|1|1100,00|1000,00|120,00|0,00|||3509502|3509502|",
          "|D190|020|2932|12,00|1100,00|1000,00|120,00|100,00||"}},
        {"2012-06-30", june, "005", "30062012",
         {"|D100|0|1|T00794|57|00|1||4567|35261261234567000117570010000045671000045675|30062012|30062012|0||1100,00|"
          "0,00|2|1100,00|1000,00|120,00|0,00||31201003|",
          "|D190|020|1353|12,00|1100,00|1000,00|120,00|100,00||"}},
        {"2012-07-01", july, "006", "01072012",
         {"|D100|0|1|T00794|08|00|1||4567|35261261234567000117570010000045671000045675|01072012|01072012|0||1100,00|"
          "0,00|1|1100,00|1000,00|120,00|0,00||31201003|",
          "|D190|020|1353|12,00|1100,00|1000,00|120,00|100,00||"}},
        {"a 2017 document in a 2017 file", old, "011", "01122017",
         {"|D100|0|1|T00794|57|00|1||4567|35261261234567000117570010000045671000045675|30112017|01122017|0||1100,00|"
          "0,00|1|1100,00|1000,00|120,00|0,00||31201003|",
          "|D190|020|1353|12,00|1100,00|1000,00|120,00|100,00||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec("DELETE FROM ADMANRFE;\n" + bill(c.bill)), "");
        const std::string f = good_run(record(c.day, c.day, c.version));
        EXPECT_EQ(records_from(f, "D1"), c.lines);
        EXPECT_EQ(lines_of(f, "D001"), std::vector<std::string>{"|D001|0|"});
    }
}

// The origin municipality: 25 fields from layout 012 whatever the
// document's year; empty when the note is not found.
TEST_P(EfdBlockCD, TheMunicipalitiesFollowTheFilesLayout) {
    ASSERT_EQ(db->exec("DELETE FROM ADMANRFE;\n"), "");
    Bill old;
    old.issued = "20171130";
    old.entered = "20171201";
    // A run without a period reaches the 2017 bill in a 2024 file. It also
    // reaches the demo's invoices of no invoice type (S 74 to 77): the file
    // leaves them out, names them, and the run ends with the warning.
    // Without block E (the file of 2024 has no assessment of its own), so
    // without documents that carry ST, the rate difference or IPI.
    EfdParameterRecord r = record("01122024", "31122024", "018");
    r.period_flag.set("0");
    r.block_e.set("0");
    ASSERT_EQ(db->exec("DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA >= '0000008005' AND ANFLN_NUM_NOTA <= '0000008009';\n"
                       "DELETE FROM VNDANFCD WHERE ANFCD_NUM_NOTA >= '0000008005' AND ANFCD_NUM_NOTA <= '0000008009';\n"
                       "UPDATE VNDANFLN SET ANFLN_VALOR_IPI = 0;\nUPDATE ADMANRMI SET ANRMI_VALOR_IPI = 0;\n"),
              "");
    ASSERT_EQ(db->exec(bill(old)), "");
    std::string f = good_run(r, "02146");
    std::vector<std::string> d100 = lines_of(f, "D100");
    ASSERT_EQ(d100.size(), 2u);  // the demo's transport note first
    EXPECT_EQ(fields_count(d100[1]), "25");
    EXPECT_TRUE(d100[1].ends_with("|31201003|3509502|3509502|")) << d100[1];
    EXPECT_NE(erp::testing::file_bytes(work_.path() / "print.txt")
                  .find("NF S 0000000074 NAO INCLUIDA NO ARQUIVO: TIPO DE NF  NAO CADASTRADO (GRLATINF)"),
              std::string::npos);
    // The note of the bill gone: CHK00066 finds nothing, the origin is
    // empty.
    ASSERT_EQ(db->exec("UPDATE ADMANRFE SET ANRFE_NUM_NRM = '0000009999';\n"), "");
    f = good_run(r, "02146");
    d100 = lines_of(f, "D100");
    ASSERT_EQ(d100.size(), 2u);
    EXPECT_TRUE(d100[1].ends_with("|31201003||3509502|")) << d100[1];
}

TEST_P(EfdBlockCD, TwoRowsOfABillAreOneDocumentWithItsAdjustments) {
    ASSERT_EQ(db->exec("DELETE FROM ADMANRFE;\n"
                       "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_LIVROS, "
                       "ACOFI_NAT_OPER_RED, ACOFI_COFI_LANC, ACOFI_INTEGRA_ICMS, ACOFI_COD_AJ_DIF) VALUES ('01', "
                       "'MATRIZ  ', '1354', 'Transporte com diferencial', 'S', '1.354', '1354', 'S', "
                       "'SP10090001');\n"
                       "INSERT INTO LVFARECD (ARECD_EMPRESA, ARECD_UNIDADE, ARECD_TIPO_EMPR, ARECD_CODIGO_EMPR, "
                       "ARECD_TIPO_NF, ARECD_SERIE_NF, ARECD_NUM_NF, ARECD_NUM_NRM, ARECD_COD_FISCAL, ARECD_PERC_ICMS, "
                       "ARECD_PERC_ICMS_SU, ARECD_PERC_DIF, ARECD_PERC_FCP, ARECD_BASE_ICMS, ARECD_BASE_ICMS_SU, "
                       "ARECD_BASE_DIF, ARECD_VALOR_ICM_01, ARECD_V_ICM_SUB_01, ARECD_VALOR_DIF) VALUES ('01', "
                       "'MATRIZ  ', 'T', '00794', 'C57', '791', '0000004567', '0000009911', '1354', 12, 0, 6, 0, "
                       "500.00, 0, 500.00, 60.00, 0, 30.00);\n"),
              "");
    Bill first;
    Bill second;
    second.line = "002";
    second.code = "1354";
    second.value = "500.00";
    second.base = "500.00";
    second.credit = "60.00";
    ASSERT_EQ(db->exec(bill(first) + bill(second)), "");
    const std::string f = good_run(record());
    const std::vector<std::string> d = records_from(f, "D1");
    const std::vector<std::string> expected = {
        "|D100|0|1|T00794|57|00|1||4567|35261261234567000117570010000045671000045675|03122026|04122026|0||1100,00|"
        "0,00|1|1600,00|1000,00|120,00|0,00||31201003|3509502|3509502|",
        "|D190|020|1353|12,00|1100,00|1000,00|120,00|100,00||",
        "|D190|020|1354|0,00|500,00|0,00|0,00|0,00||",
        "|D195|DIFER||",
        "|D197|SP10090001|||500,00|6,00|30,00|0,00|",
    };
    // The demo's transport note comes first (written during the block-C
    // scans).
    ASSERT_GE(d.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(d.end() - static_cast<std::ptrdiff_t>(expected.size()), d.end()), expected);
    EXPECT_EQ(lines_of(f, "0460"), (std::vector<std::string>{"|0460|DIFER|DIFERENCIAL DE ALIQUOTAS|",
                                                             "|0460|INFADI|INFORMACOES ADICIONAIS|"}));
}

TEST_P(EfdBlockCD, ARefusedFreightStatementKeepsTheOldFile) {
    std::FILE* old = std::fopen((work_.path() / "efd.txt").c_str(), "wb");
    std::fputs("OLD\r\n", old);
    std::fclose(old);
    ASSERT_EQ(db->exec("DROP TABLE ADMANRFE;\n"), "");
    const auto items = run(record());
    EXPECT_EQ(items.result.view(), "01599");
    EXPECT_EQ(file(), "OLD\r\n");
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    EXPECT_NE(page.find("MENSAGEM 01599"), std::string::npos) << page;
    EXPECT_NE(page.find("SCAN-FREIGHT-BILLS"), std::string::npos) << page;
}

// ---------------------------------------------------------------- transport and communication notes

TEST_P(EfdBlockCD, ATransportNoteOfThreeLinesIsOneD100) {
    only_new_documents();
    const NoteLine l{"1353", "00", "100.00", "100.00", "100.00", "12", "12.00", "12.00"};
    ASSERT_EQ(db->exec(note("0000009931", "R57", "0000004601", "300.00",
                            "35261261234567000117570010000046011000046012", "00794", "T") +
                       line("0000009931", 1, l, "SPED-FRETE-CTE  ") + line("0000009931", 2, l, "SPED-FRETE-CTE  ") +
                       line("0000009931", 3, l, "SPED-FRETE-CTE  ")),
              "");
    const std::string f = good_run(record());
    EXPECT_EQ(lines_from(f, "D"),
              "|D001|0|\n"
              "|D100|0|1|T00794|57|00|1||4601|35261261234567000117570010000046011000046012|08122026|08122026|0||300,00|"
              "0,00|1|300,00|300,00|36,00|0,00||31201003|3509502|3509502|\n"
              "|D190|000|1353|12,00|300,00|300,00|36,00|0,00||\n"
              "|D990|4|\n");
    // The own-transport modes of a note's delivery term name who contracts
    // the freight: the sender (3) or the receiver (4); the layout takes 0,
    // 1, 2 and 9 only.
    for (const auto& [mode, indicator] : {std::pair{"3", "|0,00|0|300,00|"}, std::pair{"4", "|0,00|1|300,00|"},
                                          std::pair{"9", "|0,00|9|300,00|"}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(db->exec(std::string("UPDATE GRLACETR SET MODA_COND_ENTREGA = '") + mode +
                           "' WHERE COND_ENTR_VENDA = '71';\n"),
                  "");
        const std::vector<std::string> d100 = lines_of(good_run(record()), "D100");
        ASSERT_EQ(d100.size(), 1u);
        EXPECT_NE(d100[0].find(indicator), std::string::npos) << d100[0];
    }
}

TEST_P(EfdBlockCD, ACommunicationNoteIsOneD500) {
    only_new_documents();
    const NoteLine l{"1303", "00", "100.00", "100.00", "100.00", "25", "25.00", "25.00"};
    const NoteLine other{"1303", "00", "50.00", "50.00", "50.00", "12", "6.00", "6.00"};
    ASSERT_EQ(db->exec(note_type("R21", "21") + note_type("T22", "22", "2") +
                       note("0000009931", "R21", "TEL 554433", "350.00", "", "00793") +
                       line("0000009931", 1, l, "SPED-TELEFONIA  ") + line("0000009931", 2, other, "SPED-TELEFONIA  ") +
                       line("0000009931", 3, l, "SPED-TELEFONIA  ") + line("0000009931", 4, l, "SPED-TELEFONIA  ") +
                       note("0000009932", "T22", "9", "10.00", "", "00793") +
                       line("0000009932", 1, {"1303", "00", "10.00", "10.00", "0", "0", "0", "0"}, "SPED-TELEFONIA  ")),
              "");
    const std::string f = good_run(record());
    EXPECT_EQ(lines_from(f, "D5"),
              "|D500|0|1|F00793|21|00|1|0|554433|08122026|08122026|350,00|0,00|350,00|0,00|0,00|5,00|350,00|81,00||"
              "4,00|8,00|31201005|1|\n"
              "|D590|000|1303|25,00|300,00|300,00|75,00|0,00|0,00|0,00||\n"
              "|D590|000|1303|12,00|50,00|50,00|6,00|0,00|0,00|0,00||\n"
              "|D500|0|1|F00793|22|06|1|0|9|08122026|08122026|10,00|0,00|10,00|0,00|0,00|5,00|0,00|0,00||1,00|2,00|"
              "31201005|1|\n"
              "|D590|000|1303|0,00|10,00|0,00|0,00|0,00|0,00|0,00||\n");
    // The D choice off: no D500 (its ICMS still assessed); the C choice
    // off changes nothing in block D.
    const std::string full = lines_from(f, "D");
    for (const char* choice : {"C", "D"}) {
        SCOPED_TRACE(choice);
        EfdParameterRecord r = record();
        (choice[0] == 'C' ? r.block_c : r.block_d).set("0");
        const std::string off = good_run(r);
        EXPECT_EQ(lines_from(off, "D"), choice[0] == 'D' ? "|D001|1|\n|D990|2|\n" : full);
        EXPECT_EQ(lines_from(off, "E1"), lines_from(f, "E1"));
    }
}

// Block D without documents, and the count with them.
TEST_P(EfdBlockCD, TheBlockDOpenerAndCloser) {
    only_new_documents();
    std::string f = good_run(record());
    EXPECT_EQ(lines_from(f, "D"), "|D001|1|\n|D990|2|\n");
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'L' WHERE ANRMC_NUM_NRM IN ('0000009922', '0000009923');\n"),
              "");
    f = good_run(record());
    EXPECT_EQ(lines_of(f, "D001"), std::vector<std::string>{"|D001|0|"});
    EXPECT_EQ(lines_of(f, "D990"), std::vector<std::string>{"|D990|6|"});
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdBlockCD);

}  // namespace
}  // namespace erp::txb
