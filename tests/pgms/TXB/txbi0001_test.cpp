// The fiscal file's frame on the demo: an all-off run (block E aside, which
// the month's ST, rate difference and IPI need) writes block 0's head, the
// empty blocks, block E, blocks B, 1 and 9, passing the EFD checker and
// matching its golden; refused parameters and a code set on entry leave
// the old file untouched, no temporary, and the failure page; the period
// pieces and STDR0025's masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "pgms/STDR/texts.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/common/partner_flags_call.hpp"
#include "routines/CHK/CHK00111.hpp"
#include "routines/STDR/STDR0014.hpp"
#include "routines/TXB/TXBI0001.hpp"
#include "routines/TXB/TXBI0002.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/overlapping_runs.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_test {
namespace {

namespace fs = std::filesystem;

std::string stdr0025(char mask, const Decimal& v) { return efd::EfdRun::number(mask, v); }

TEST(Stdr0025, MasksGiveTheirDecimalsWithTheComma) {
    EXPECT_EQ(stdr0025('1', 1234), "1234");
    EXPECT_EQ(stdr0025('3', 0), "0,00");
    EXPECT_EQ(stdr0025('3', Decimal::parse("1234.5")), "1234,50");
    EXPECT_EQ(stdr0025('2', Decimal::parse("0.5")), "0,5000");
    EXPECT_EQ(stdr0025('4', Decimal::parse("1.234")), "1,234");
    EXPECT_EQ(stdr0025('5', Decimal::parse("2.5")), "2,500000");
    EXPECT_EQ(stdr0025('6', 3), "3,00000");
    EXPECT_EQ(stdr0025('3', Decimal::parse("-1.239")), "-1,23");
}

TEST(EfdPeriod, PiecesOfOneDayAMonthAndNoFlag) {
    const auto day = efd::period_pieces("1", "05122026", "05122026");
    EXPECT_EQ(day.issued_invoice, "ANFCD_DATA_EMISSAO = '20261205' AND ");
    EXPECT_EQ(day.assessment, " AND ARACD_DATA_INI = '20261205' ");
    const auto month = efd::period_pieces("1", "01122026", "31122026");
    EXPECT_EQ(month.assessment, " AND ARACD_DATA_INI >= '20261201' AND ARACD_DATA_FIN <= '20261231' ");
    EXPECT_EQ(month.assessment.size() + 1, 68u) << "the piece and its NUL fill the field";
    EXPECT_EQ(efd::period_pieces("0", "01122026", "31122026").assessment, "");
}

TEST(EfdText, FieldsLoseEdgeBlanksBarsAndControls) {
    EXPECT_EQ(efd::EfdRun::text("  A|B\tC  "), "A B C");
    EXPECT_EQ(efd::EfdRun::text("     "), "");
    EXPECT_EQ(efd::EfdRun::digits("(11) 3456-7890", 11), "1134567890");
    EXPECT_EQ(efd::EfdRun::digits("551134567890", 11), "55113456789");
}

class Txbi0001 : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return sls::nfe_demo_golden::demo_scripts() + std::string(efd_testing::kWithoutClosingSales);
    }

    EfdParameterRecord record(std::string_view first, std::string_view last, std::string_view version) const {
        return efd_testing::record(first, last, version, work_.path());
    }

    // A run of the file, the month booked before the first.
    erp::testing::BatchRunItems run(const EfdParameterRecord& r, std::string_view code = "00000") {
        return efd_testing::run_booked(r, *db, work_.path(), booked_, code);
    }
    bool booked_ = false;

    std::size_t temporaries() const {
        std::size_t n = 0;
        for (const auto& f : fs::directory_iterator(work_.path()))
            if (f.path().extension() == ".tmp") ++n;
        return n;
    }

    register_testing::Clock clock_;
    erp::testing::TempFolder work_;
};

TEST_P(Txbi0001, AnAllOffRunWritesTheFrameOfTheFile) {
    const auto r = run(record("01122026", "31122026", "020"));
    ASSERT_EQ(r.result.view(), "00000");
    EXPECT_EQ(r.print.trimmed(), "") << "no report";
    EXPECT_FALSE(fs::exists(work_.path() / "print.txt"));
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
    erp::testing::expect_golden(file, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_all_off.golden"));
    EXPECT_EQ(temporaries(), 0u);
}

// The demo as the README runs it: the output register and the inventory
// book first, then the fiscal file of December 2026 from the demo record
// (its text file put in the test's folder), with progress per block.
TEST_P(Txbi0001, TheDemoRecordWritesDecember2026) {
    const auto demo = [](std::string_view name) {
        return erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/" + std::string(name)));
    };
    const std::string rsa = demo("LVFLGRSA"), riv = demo("LVFLGRIV");
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                              work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                  .result.view(),
              "00000");
    erp::testing::run_batch_program(routines::TXBI0002, {"01", "MATRIZ  "}, *db, work_.path() / "LVFLGRIV",
                                    &riv, (work_.path() / "riv.txt").string());
    std::string bytes = demo("LVFLGEFD");
    ASSERT_EQ(bytes.size(), sizeof(EfdParameterRecord));
    EfdParameterRecord r;
    std::memcpy(&r, bytes.data(), sizeof r);
    EXPECT_EQ(r.text_file.trimmed(), "sped/efd_122026.txt");
    EXPECT_EQ(r.layout_version.view(), "020");
    r.text_file.set((work_.path() / "efd_122026.txt").string());
    std::vector<std::string> steps;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) { steps.emplace_back(p.item); };
    const auto items = run(r);
    pgms::batch_progress_observer() = nullptr;
    ASSERT_EQ(items.result.view(), "00000");
    const std::string file = erp::testing::file_bytes(work_.path() / "efd_122026.txt");
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
    erp::testing::expect_golden(file, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_demo.golden"));
    for (const char* step : {"0000", "B990", "C990", "D990", "E990", "G990", "H990", "K990", "1990", "ARQUIVO-TEXTO"})
        EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
}

// Record 0000, 0005 and 0100 from the company, its fiscal register and the
// accountant as they vary; each case changes the demo rows, runs and reads
// the line, or, where a register lacks a value the layout makes obligatory,
// finds the run refused (00003) naming the record, the field and the row,
// the earlier file kept; `undo` puts the rows back for the next case.
TEST_P(Txbi0001, TheHeadFollowsTheCompanyAndTheAccountant) {
    struct Case {
        const char* name;
        const char* sql;  // run before the case
        const char* version;
        const char* first;
        const char* last;
        const char* line;     // the start of the line expected, or
        const char* refused;  // the row the failure page names
        const char* undo = "";
    };
    const Case cases[] = {
        {"person F: CPF, no CNPJ",
         "UPDATE SUPAEMPR SET AEMPR_CGC_CPF = 'F', AEMPR_CPF = '12345678909' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n",
         "020", "01122026", "31122026", "|0000|020|0|01122026|31122026|Ind\xFAstria Demonstra\xE7\xE3o Ltda||12345678909|SP|110042490114|", nullptr},
        {"the registration a text without digits: refused",
         "UPDATE SUPAEMPR SET AEMPR_INSC_EST = 'ISENTO' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n",
         "020", "01122026", "31122026", nullptr,
         "0000 IE: INSCRICAO ESTADUAL DA EMPRESA E 00001 NAO CADASTRADA (SUPAEMPR)"},
        {"registered taxpayer: IE written, its digits only",
         "UPDATE SUPAEMPR SET AEMPR_CGC_CPF = 'J', AEMPR_INSC_EST = '110.042.490.114' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n"
         "INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS) VALUES ('E', '00001', '987654321012345', 'S');\n",
         "020", "01122026", "31122026", "|0000|020|0|01122026|31122026|Ind\xFAstria Demonstra\xE7\xE3o Ltda|00000000000191||SP|110042490114|3509502|12345|987654321|", nullptr},
        {"no ICMS taxpayer: refused",
         "UPDATE VNDAEMDF SET AEMDF_CONTB_ICMS = 'N' WHERE AEMDF_TIPO = 'E' AND AEMDF_CODIGO = '00001';\n",
         "019", "01012025", "31012025", nullptr,
         "0000 IE: EMPRESA E 00001 NAO CONTRIBUINTE DO ICMS: SEM INSCRICAO ESTADUAL (VNDAEMDF)",
         "UPDATE VNDAEMDF SET AEMDF_CONTB_ICMS = 'S' WHERE AEMDF_TIPO = 'E' AND AEMDF_CODIGO = '00001';\n"},
        {"unknown municipality: refused",
         "UPDATE SUPAEMPR SET AEMPR_CIDADE = 'NENHURES' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n",
         "020", "01122026", "31122026", nullptr,
         "0000 COD_MUN: MUNICIPIO NENHURES/SP DA EMPRESA E 00001 NAO CADASTRADO (GRLAMUNI)",
         "UPDATE SUPAEMPR SET AEMPR_CIDADE = 'CAMPINAS' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n"},
        {"0005: blank short name, number 0, twelve digits",
         "UPDATE SUPAEMPR SET AEMPR_NOME_ABREV = ' ', AEMPR_NRO = 0, AEMPR_FONE_CONT1 = '+55 (11) 3456-7890', "
         "AEMPR_FAX_CONT1 = '(11) 3456-7890' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n",
         "020", "01122026", "31122026", "|0005|Ind\xFAstria Demonstra\xE7|13087000|Avenida Industrial|||Distrito Industrial|55113456789|1134567890||", nullptr},
        {"0005: no postal code: refused",
         "UPDATE SUPAEMPR SET AEMPR_CEP = 0 WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n",
         "020", "01122026", "31122026", nullptr, "0005 CEP: CEP DA EMPRESA E 00001 NAO CADASTRADO (SUPAEMPR)",
         "UPDATE SUPAEMPR SET AEMPR_CEP = 13087000 WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';\n"},
        {"0100: no CPF, no CNPJ, no number: refused for the CPF",
         "UPDATE GRLACONT SET ACONT_CPF = '00000000000', ACONT_CNPJ = '000000000000000', ACONT_NRO = '00000', ACONT_CIDADE = 'NENHURES';\n",
         "020", "01122026", "31122026", nullptr, "0100 CPF: CPF DO CONTADOR NAO CADASTRADO (GRLACONT)",
         "UPDATE GRLACONT SET ACONT_CPF = '12345678909';\n"},
        {"0100: no CNPJ, no number, unknown city: those left empty",
         "", "020", "01122026", "31122026",
         "|0100|Maria Contadora da Silva|12345678909|1SP123456/O||13015000|Rua dos Contadores||Sala 3|Centro|1934567890||contabil@demo.com.br||", nullptr},
        {"0100: no CRC: refused",
         "UPDATE GRLACONT SET ACONT_CRC = ' ';\n", "020", "01122026", "31122026", nullptr,
         "0100 CRC: CRC DO CONTADOR NAO CADASTRADO (GRLACONT)", "UPDATE GRLACONT SET ACONT_CRC = '1SP123456/O';\n"},
        {"0100: no e-mail: refused",
         "UPDATE GRLACONT SET ACONT_EMAIL = NULL;\n", "020", "01122026", "31122026", nullptr,
         "0100 EMAIL: E-MAIL DO CONTADOR NAO CADASTRADO (GRLACONT)",
         "UPDATE GRLACONT SET ACONT_EMAIL = 'contabil@demo.com.br';\n"},
        {"0100: no accountant: refused",
         "DELETE FROM GRLACONT;\n", "020", "01122026", "31122026", nullptr,
         "0100: CONTADOR DA EMPRESA NAO CADASTRADO (GRLACONT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.sql) {
            ASSERT_EQ(db->exec(c.sql), "");
        }
        const std::string before = c.refused ? erp::testing::file_bytes(work_.path() / "efd.txt") : std::string();
        const auto items = run(record(c.first, c.last, c.version));
        const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
        if (c.refused) {
            EXPECT_EQ(items.result.view(), "00003");
            EXPECT_EQ(file, before) << "the earlier file kept";
            const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
            EXPECT_NE(page.find(std::string("REGISTRO: ") + c.refused + "\n"), std::string::npos) << page;
            EXPECT_EQ(temporaries(), 0u);
        } else {
            ASSERT_EQ(items.result.view(), "00000");
            const std::string code = std::string(c.line).substr(0, 6);
            const std::size_t at = file.find(code);
            ASSERT_NE(at, std::string::npos);
            const std::string line = file.substr(at, file.find("\r\n", at) - at);
            EXPECT_EQ(line.substr(0, std::strlen(c.line)), c.line) << line;
            EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
        }
        if (*c.undo) {
            ASSERT_EQ(db->exec(c.undo), "");
        }
    }
}

// 0015: the S and D periods of three states give one line per state whose
// substitute registration the rate routine knows, in state order; a period
// outside the file's is not taken.
TEST_P(Txbi0001, OneStateLinePerRegisteredState) {
    ASSERT_EQ(db->exec("INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
                       "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', 'D', 'GO', '20261201', '20261231', '0'), "
                       "('01', 'MATRIZ  ', 'S', 'BA', '20261215', '20270114', '0');\n"
                       "INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) "
                       "VALUES ('SP', 'BA', '55555555', 7);\n"),
              "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_NE(file.find("|0005|"), std::string::npos);
    EXPECT_NE(file.find("\r\n|0015|GO|104567899|\r\n|0015|PE|032141840|\r\n|0100|"), std::string::npos)
        << "GO once for its S and D periods, MG without a registration left out, BA outside the period";
    EXPECT_NE(file.find("|9900|0015|2|"), std::string::npos);
}

TEST_P(Txbi0001, OlderVersionsLeaveOutBlocksBAndK) {
    struct Case {
        const char* first;
        const char* last;
        const char* version;
        bool b, k;
    };
    for (const Case& c : {Case{"01012015", "31012015", "009", false, false}, Case{"01012018", "31012018", "012", false, true},
                          Case{"01012019", "31012019", "013", true, true}, Case{"01012023", "31012023", "017", true, true},
                          Case{"01012025", "31012025", "019", true, true}}) {
        SCOPED_TRACE(c.version);
        const auto r = run(record(c.first, c.last, c.version));
        ASSERT_EQ(r.result.view(), "00000");
        const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_NE(file.find("|0000|" + std::string(c.version) + "|"), std::string::npos);
        EXPECT_NE(file.find("|0990|6|"), std::string::npos);
        EXPECT_EQ(file.find("|B001|1|\r\n|B990|2|") != std::string::npos, c.b);
        EXPECT_EQ(file.find("|K001|1|\r\n|K990|2|") != std::string::npos, c.k);
        EXPECT_EQ(file.find("|9900|B001|") != std::string::npos, c.b);
        EXPECT_NE(file.find("|1001|0|\r\n|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|\r\n|1990|3|"), std::string::npos);
        if (std::string(c.version) >= "016") {
            EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
        }
    }
}

TEST_P(Txbi0001, ARefusedRunLeavesTheOldFileAndAFailurePage) {
    struct Case {
        const char* first;
        const char* last;
        const char* version;
        const char* path;  // nullptr: the work folder's file
        const char* code;
        const char* result;
        void (*edit)(EfdParameterRecord&) = nullptr;  // a choice the screen refuses, written by hand
        const char* row = nullptr;                    // what the page names
    };
    const std::string folder = work_.path().string();
    const Case cases[] = {
        {"31022024", "31032024", "018", nullptr, "00000", "00018"},
        {"01'12026", "31122026", "020", nullptr, "00000", "00018"},
        {"31122026", "01122026", "020", nullptr, "00000", "00079"},
        // Two months: the file is monthly.
        {"01112026", "31122026", "020", nullptr, "00000", "02080"},
        {"01012024", "31012024", "017", nullptr, "00000", "02149"},
        {"01122026", "31122026", "020", "", "00000", "00425"},
        {"01122026", "31122026", "020", "FOLDER", "00000", "01472"},
        {"01122026", "31122026", "020", nullptr, "00254", "00254"},
        // The screen's own rules, for a record written by hand.
        {"01122026", "31122026", "020", nullptr, "00000", "00254", [](EfdParameterRecord& p) { p.purpose.set("2"); },
         "COD-FIN '2' INVALIDO"},
        {"01122026", "31122026", "020", nullptr, "00000", "00254", [](EfdParameterRecord& p) { p.profile.set(" "); },
         "IND-PERFIL ' ' INVALIDO"},
        {"01122026", "31122026", "020", nullptr, "00000", "00254", [](EfdParameterRecord& p) { p.activity.set("X"); },
         "IND-ATIV 'X' INVALIDO"},
        // Block H with neither option would declare every inventory book.
        {"01112026", "30112026", "020", nullptr, "00000", "00615",
         [](EfdParameterRecord& p) {
             p.block_h.set("1");
             p.h_inventory_date.set("0");
             p.h_inside_period.set(" ");
         },
         "OPCOES-BLOCOH"},
        {"01122026", "31122026", "020", nullptr, "00000", "00018",
         [](EfdParameterRecord& p) {
             p.block_h.set("1");
             p.h_inventory_date.set("1");
             p.inventory_date.set(Decimal(31022026));
         },
         "DATA-REG-INV 31022026"},
        {"01122026", "31122026", "020", nullptr, "00000", "00615",
         [](EfdParameterRecord& p) {
             p.block_k.set("1");
             p.k200.set("0");
             p.k220.set("0");
             p.k230.set("0");
         },
         "OPCOES-BLOCOK"},
    };
    std::ofstream(work_.path() / "efd.txt") << "old";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.version + " " + c.result);
        EfdParameterRecord r = record(c.first, c.last, c.version);
        if (c.path) r.text_file.set(std::string(c.path) == "FOLDER" ? folder : std::string(c.path));
        if (c.edit) c.edit(r);
        const auto items = run(r, c.code);
        EXPECT_EQ(items.result.view(), c.result);
        EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), "old");
        EXPECT_EQ(temporaries(), 0u);
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        EXPECT_NE(page.find("TXBI0001"), std::string::npos);
        // One code, one text: the page words the code as the console and
        // the screens do (the system's text of the number).
        const std::string_view text = erp::message_text(std::stoi(c.result));
        EXPECT_NE(page.find(std::string("MENSAGEM ") + c.result + " " +
                            std::string(text.substr(0, text.find_last_not_of(' ') + 1)) + "\n"),
                  std::string::npos)
            << page;
        if (c.row) {
            EXPECT_NE(page.find(std::string("REGISTRO: ") + c.row), std::string::npos) << page;
        }
        if (std::string_view(c.result) == "02149") {
            EXPECT_NE(page.find("VERSAO DO LEIAUTE 017 INVALIDA PARA O PERIODO 01012024 A 31012024"), std::string::npos)
                << page;
        }
    }
}

// A text file that passes the process's file-size limit while its lines
// are written: the headline says the write failed (02148), the cause line
// says the limit, the earlier file stays and no temporary is left.
TEST_P(Txbi0001, AWritePastTheSizeLimitIsAFailedWrite) {
    std::ofstream(work_.path() / "efd.txt") << "old";
    const EfdParameterRecord r = record("01122026", "31122026", "020");
    // The month booked first, without the limit.
    ASSERT_EQ(efd_testing::book_demo_month(*db, work_.path()), "00000");
    const auto status = erp::testing::run_overlapping(db->config(), 1, [&](std::size_t, erp::testing::RunSession& s) {
        const std::string bytes(reinterpret_cast<const char*>(&r), sizeof r);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{1536, 1536};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto items = erp::testing::run_batch_program(
            routines::TXBI0001, {"01", "MATRIZ  "}, std::string_view(db->database_type, 15), s.env, s.conn,
            work_.path() / "LVFLGEFD", &bytes, (work_.path() / "print.txt").string());
        return items.result.view() == "02148" ? 0 : 1;
    });
    EXPECT_EQ(status, std::vector<int>{0});
    EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), "old");
    EXPECT_EQ(temporaries(), 0u);
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    const std::string_view text = erp::message_text(2148);
    EXPECT_NE(page.find("MENSAGEM 02148 " + std::string(text.substr(0, text.find_last_not_of(' ') + 1)) + "\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("REGISTRO: ARQUIVO-TEXTO " + (work_.path() / "efd.txt").string()), std::string::npos) << page;
    EXPECT_NE(page.find("CAUSA: "), std::string::npos) << page;
}

TEST_P(Txbi0001, MissingOrEmptyParametersAReadOnlyFolderAndABrokenReadAreRefused) {
    std::ofstream(work_.path() / "efd.txt") << "old";
    const auto page_says = [&](std::string_view code) {
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        return page.find("MENSAGEM " + std::string(code)) != std::string::npos;
    };
    {
        SCOPED_TRACE("no parameter file");
        std::ofstream(work_.path() / "print.txt").close();
        const auto r = erp::testing::run_batch_program(routines::TXBI0001, {"01", "MATRIZ  "}, *db,
                                                       work_.path() / "NONE", nullptr,
                                                       (work_.path() / "print.txt").string());
        EXPECT_EQ(r.result.view(), "01442");
        EXPECT_TRUE(page_says("01442"));
    }
    {
        SCOPED_TRACE("an empty parameter file");
        std::ofstream(work_.path() / "print.txt").close();
        const std::string empty;
        const auto r = erp::testing::run_batch_program(routines::TXBI0001, {"01", "MATRIZ  "}, *db,
                                                       work_.path() / "EMPTY", &empty,
                                                       (work_.path() / "print.txt").string());
        EXPECT_EQ(r.result.view(), "01442");
        EXPECT_TRUE(page_says("01442"));
    }
    if (::geteuid() != 0) {
        SCOPED_TRACE("a read-only folder");
        const fs::path locked = work_.path() / "locked";
        fs::create_directory(locked);
        std::ofstream(locked / "efd.txt") << "old";
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        EfdParameterRecord r = record("01122026", "31122026", "020");
        r.text_file.set((locked / "efd.txt").string());
        EXPECT_EQ(run(r).result.view(), "01472");
        EXPECT_TRUE(page_says("01472"));
        fs::permissions(locked, fs::perms::owner_all);
        EXPECT_EQ(erp::testing::file_bytes(locked / "efd.txt"), "old");
    }
    {
        SCOPED_TRACE("a read the database refuses");
        ASSERT_EQ(db->exec("DROP TABLE LVFARACD;"), "");
        EXPECT_EQ(run(record("01122026", "31122026", "020")).result.view(), "01599");
        EXPECT_TRUE(page_says("01599"));
        EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), "old");
        EXPECT_EQ(temporaries(), 0u);
    }
}

// CHK00053 "5" answers the fiscal register of any partner type: the IE
// flag and the SUFRAMA registration.
TEST_P(Txbi0001, TheFiscalRegisterOfCustomersAndSuppliers) {
    ASSERT_EQ(db->exec("DELETE FROM VNDAEMDF WHERE AEMDF_CODIGO IN ('90001', '90002');\n"
                       "INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS) "
                       "VALUES ('C', '90001', '123456789', 'N'), ('F', '90002', ' ', 'S');"),
              "");
    struct Case {
        const char* type;
        const char* code;
        const char* flag;
        const char* suframa;
    };
    for (const Case& c : {Case{"C", "90001", "N", "123456789"}, Case{"F", "90002", "S", ""},
                          Case{"F", "90009", "S", ""}}) {
        SCOPED_TRACE(std::string(c.type) + c.code);
        Text<1> f5("5"), type(c.type);
        Num<5> code;
        std::memcpy(code.data(), c.code, 5);
        pgms::PartnerFlags flags;
        flags.suframa_registration.set("X");
        Num<5> result;
        pgms::read_partner_flags(f5, type, code, flags, result,
                                 {{db->database_type, 15}, arg(db->env_handle), arg(db->conn_handle)});
        EXPECT_EQ(result.view(), "00000");
        EXPECT_EQ(flags.taxpayer.view(), c.flag);
        EXPECT_EQ(flags.suframa_registration.trimmed(), c.suframa);
    }
}

TEST_P(Txbi0001, CountryCodeAndDateLiteral) {
    Text<2> country("BR");
    Text<80> name;
    Text<20> unused;
    Num<5> code;
    Num<5> result;
    call(routines::CHK00111, country, name, unused, code, result, db->database_type, db->env_handle,
         db->conn_handle);
    EXPECT_EQ(result.view(), "00000");
    EXPECT_EQ(code.view(), "01058");
    country.set("ZZ");
    call(routines::CHK00111, country, name, unused, code, result, db->database_type, db->env_handle,
         db->conn_handle);
    EXPECT_EQ(result.view(), "00003");
    EXPECT_EQ(code.view(), "00000");

    Text<15> type("SYBASEANY");
    Text<30> literal;
    Num<8> day;
    std::memcpy(day.data(), "31122026", 8);
    EXPECT_EQ(call(routines::STDR0014, type, literal, day), 0);
    EXPECT_EQ(literal.trimmed(), "'2026-12-31'");
    std::memcpy(day.data(), "31022026", 8);
    EXPECT_EQ(call(routines::STDR0014, type, literal, day), 1);
    EXPECT_EQ(literal.trimmed(), "");
}

// The asset-credit ledger's rows: block 0's in Sequencial order under
// their parents, block G's in Sequencial order whatever their codes, other
// codes skipped, every line counted.
TEST_P(Txbi0001, AssetCreditRowsAreCopiedInTheirOrder) {
    ASSERT_EQ(db->exec("DELETE FROM FisApropICMS;\n"
                       "INSERT INTO FisApropICMS (CodigoEmp, CodigoUnidade, DataApuracao, Registro, Sequencial, Descricao) VALUES "
                       "('01', 'MATRIZ  ', '2026-12-31', '0305', '0000000004', '|0305|CC100|Solda|60|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', '0600', '0000000006', '|0600|01012026|CC100|Usinagem|'),"
                       "('01', 'MATRIZ  ', '2026-12-01', '0300', '0000000001', '|0300|BEM1|1|Torno||1.2.3|48|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', '0500', '0000000005', '|0500|01012026|01|A|5|1.2.3|Maquinas|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', '0305', '0000000002', '|0305|CC100|Usinagem|120|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', '0300', '0000000003', '|0300|BEM2|1|Solda||1.2.3|48|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', '0200', '0000000007', '|0200|X|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', 'G125', '0000000009', '|G125|BEM1|01122026|SI|960,00|0,00|0,00|0,00|2|20,00|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', 'G110', '0000000008', '|G110|01122026|31122026|0,00|40,00|80,00|100,00|0,80|32,00|0,00|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', 'G126', '0000000010', '|G126|01112026|30112026|1|20,00|80,00|100,00|0,80|16,00|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', 'G125', '0000000011', '|G125|BEM2|01122026|SI|960,00|0,00|0,00|0,00|3|20,00|'),"
                       "('01', 'MATRIZ  ', '2026-12-31', 'G001', '0000000012', '|G001|0|'),"
                       "('01', 'MATRIZ  ', '2026-11-30', 'G125', '0000000013', '|G125|BEM1|01112026|SI|960,00|0,00|0,00|0,00|1|20,00|'),"
                       "('02', 'MATRIZ  ', '2026-12-31', '0600', '0000000014', '|0600|01012026|CC900|Outra empresa|');"),
              "");
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.block_g.set("1");
    ASSERT_EQ(run(r).result.view(), "00000");
    std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
    EXPECT_NE(file.find("|0100|"), std::string::npos);
    EXPECT_NE(file.find("\r\n|0300|BEM1|1|Torno||1.2.3|48|\r\n|0305|CC100|Usinagem|120|\r\n|0300|BEM2|1|Solda||1.2.3|48|\r\n"
                        "|0305|CC100|Solda|60|\r\n|0500|01012026|01|A|5|1.2.3|Maquinas|\r\n|0600|01012026|CC100|Usinagem|\r\n"
                        "|0990|14|\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\r\n|G001|0|\r\n|G110|01122026|31122026|0,00|40,00|80,00|100,00|0,80|32,00|0,00|\r\n"
                        "|G125|BEM1|01122026|SI|960,00|0,00|0,00|0,00|2|20,00|\r\n"
                        "|G126|01112026|30112026|1|20,00|80,00|100,00|0,80|16,00|\r\n"
                        "|G125|BEM2|01122026|SI|960,00|0,00|0,00|0,00|3|20,00|\r\n|G990|6|\r\n"),
              std::string::npos)
        << file;
    for (const char* count : {"|9900|0300|2|", "|9900|0305|2|", "|9900|0500|1|", "|9900|0600|1|", "|9900|G110|1|",
                              "|9900|G125|2|", "|9900|G126|1|", "|9900|G001|1|", "|9900|G990|1|"})
        EXPECT_NE(file.find(count), std::string::npos) << count;
    EXPECT_EQ(file.find("|0200|X|"), std::string::npos);
    EXPECT_EQ(file.find("CC900"), std::string::npos) << "another company's row";

    SCOPED_TRACE("no period: the November row too");
    r.period_flag.set("0");
    // Without a period every date's documents are read: the issued
    // invoices of other months not booked are named as left out.
    ASSERT_EQ(run(r).result.view(), "02146");
    file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_NE(file.find("|G125|BEM1|01112026|SI|"), std::string::npos);
    EXPECT_NE(file.find("|G990|7|"), std::string::npos);

    SCOPED_TRACE("the G choice off: no copied line, an empty block G");
    r.block_g.set("0");
    ASSERT_EQ(run(r).result.view(), "02146");
    file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(file.find("|0300|"), std::string::npos);
    EXPECT_EQ(file.find("|0600|"), std::string::npos);
    EXPECT_NE(file.find("\r\n|G001|1|\r\n|G990|2|\r\n"), std::string::npos);
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
}

// A ledger row that is not one whole line of its own record, or a second
// row under one parent and Sequencial, ends the run: that code, the row on
// the failure page, the old file untouched.
TEST_P(Txbi0001, ABrokenAssetCreditRowEndsTheRun) {
    struct Row {
        const char* registro;
        const char* sequencial;
        const char* descricao;  // SQL text; CR, LF and TAB stand for the bytes
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* result;
        const char* row;
    };
    const Case cases[] = {
        {"CR LF inside", {{"0305", "0000000002", "'|0305|CC100|Usinagem' || CR || LF || '|120|'"}}, "01599",
         "REGISTRO 0305 SEQUENCIAL 0000000002"},
        {"not ending in a bar", {{"0305", "0000000002", "'|0305|CC100|Usinagem|120'"}}, "01599",
         "REGISTRO 0305 SEQUENCIAL 0000000002"},
        {"another record's line", {{"0305", "0000000002", "'|0300|BEM2|1|Solda||1.2.3|48|'"}}, "01599",
         "REGISTRO 0305 SEQUENCIAL 0000000002"},
        {"a block-G line broken", {{"G125", "0000000009", "'|G125|BEM1|01122026|SI|' || TAB || '|'"}}, "01599",
         "REGISTRO G125 SEQUENCIAL 0000000009"},
        {"two 0305 with one Sequencial",
         {{"0305", "0000000002", "'|0305|CC100|Usinagem|120|'"}, {"0305", "0000000002", "'|0305|CC100|Solda|60|'"}},
         "00863", "REGISTRO 0305 SEQUENCIAL 0000000002"},
    };
    const bool pg = db->backend() == erp::testing::Backend::PostgreSQL;
    const auto byte = [&](int b) { return std::string(pg ? "chr(" : "char(") + std::to_string(b) + ")"; };
    std::ofstream(work_.path() / "efd.txt") << "old";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sql = "DELETE FROM FisApropICMS;\n";
        for (const Row& row : c.rows) {
            std::string d = row.descricao;
            for (const auto& [name, b] : {std::pair<std::string, int>{"CR", 13}, {"LF", 10}, {"TAB", 9}})
                for (std::size_t at; (at = d.find(" " + name + " ")) != std::string::npos;)
                    d.replace(at + 1, name.size(), byte(b));
            sql += "INSERT INTO FisApropICMS (CodigoEmp, CodigoUnidade, DataApuracao, Registro, Sequencial, Descricao) "
                   "VALUES ('01', 'MATRIZ  ', '2026-12-31', '" + std::string(row.registro) + "', '" + row.sequencial +
                   "', " + d + ");\n";
        }
        ASSERT_EQ(db->exec(sql), "");
        EfdParameterRecord r = record("01122026", "31122026", "020");
        r.block_g.set("1");
        EXPECT_EQ(run(r).result.view(), c.result);
        EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), "old");
        EXPECT_EQ(temporaries(), 0u);
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        EXPECT_NE(page.find(std::string("MENSAGEM ") + c.result), std::string::npos) << page;
        EXPECT_NE(page.find(c.row), std::string::npos) << page;
    }
}

TEST(EfdStore, AKeyStoredTwiceEndsTheRunAndCountsOnce) {
    char items[10][256];
    std::memset(items, ' ', sizeof items);
    ArgView views[10];
    for (int i = 0; i < 10; ++i) views[i] = {items[i], 256};
    pgms::BatchRun batch(Args(views, 10), "TXBI0001");
    EfdParameterRecord p;
    efd::EfdRun run(batch, p);
    run.file(efd::Block::b0, "0001", efd::EfdRun::line("0001").add("0"));
    try {
        run.file(efd::Block::b0, "0001", efd::EfdRun::line("0001").add("0"));
        ADD_FAILURE() << "a second line under one key";
    } catch (const efd::RunFailure& f) {
        EXPECT_EQ(f.message, 863);
    }
    EXPECT_EQ(run.record_count("0001"), 1u);
    EXPECT_EQ(run.total(), 1u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Txbi0001);

}  // namespace
}  // namespace erp::txb
