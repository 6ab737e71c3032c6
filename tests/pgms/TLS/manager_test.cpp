// The receiving-interface manager TLSP0002 through the scripted front end on
// both back ends: the login and the program lock, the settings, the
// captions, the print options, the importer run and the import report, and
// the clean-up of the interface rows. The login is a stand-in handing over a
// session on the test database.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "outside/batch_run.hpp"
#include "outside/routine.hpp"
#include "outside/session_store.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "pgms/TLS/TLSP0002.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA066R01.hpp"
#include "routines/GEN/GENP0004.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/pgms/MTL/nfe_test_documents.hpp"
#include "tests/pgms/trel/stand_in_login.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tls::manager_test {
namespace {

namespace fs = std::filesystem;
using gen::finish_stand_in_login;
using outside::put;
using screen::FieldSetting;
using S = ManagerScreen;

using erp::testing::pad;

constexpr const char* kUser = "ADMIN          ";
constexpr const char* kSettingsRow =
    "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'TLSP0002' AND ACONF_MATRICULA = 'ADMIN          '";

// Users, the company (for the company reader and the importer), the right
// to the print options, and a connection row of another session.
std::string base_sql() {
    std::string sql =
        "INSERT INTO GRLAMATR VALUES ('ADMIN          ', 'Nome', 'N', 'x', '20240101', '0', '0001', '', '', ' ', "
        "' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '', '', '', '', '', '', '', '', '', '', 'S');\n"
        "INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Empresa', 'E', '00001', '01', 'UNIDADE1');\n"
        "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, "
        "AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('E', '00001', '" +
        std::string(mtl::testing::kCompanyCnpj) +
        "', '00000000000', 'J', 'Empresa', 'ISENTO', 'AT', 'SP', 'BR');\n"
        "INSERT INTO GRLADIRE VALUES ('ADMIN          ', 'GENP0018');\n"
        "INSERT INTO GRLACOMA VALUES ('outra', 'OUTRO          ', '01', 'UNIDADE1', 'SYBASEANY', "
        "'20240101070000');\n";
    return sql;
}

// Interface rows of one invoice at a key date: header, a line, a lot, an
// instalment, a referenced key.
std::string invoice_sql(const std::string& company, const std::string& ymd) {
    const std::string key = "'" + company + "', 'UNIDADE1', '" + ymd + "', '0000000001'";
    return "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_STATUS) VALUES (" +
           key + ", '  ');\n" +
           "INSERT INTO UTLWRELN (WRELN_EMPRESA, WRELN_UNIDADE, WRELN_DATA, WRELN_HORA, WRELN_LINHA) VALUES (" +
           key + ", '001');\n" +
           "INSERT INTO UTLWRELT (WRELT_EMPRESA, WRELT_UNIDADE, WRELT_DATA, WRELT_HORA, WRELT_LINHA) VALUES (" +
           key + ", '001');\n" +
           "INSERT INTO UTLWREDP (WREDP_EMPRESA, WREDP_UNIDADE, WREDP_DATA, WREDP_HORA, WREDP_LINHA) VALUES (" +
           key + ", '001');\n" +
           "INSERT INTO UTLWRERF (WRERF_EMPRESA, WRERF_UNIDADE, WRERF_DATA, WRERF_HORA, WRERF_REFNFE) VALUES (" +
           key + ", '" + std::string(44, '1') + "');\n" +
           "INSERT INTO UTLWRELG VALUES (" + key + ", 'NF', '000', 'E', '" + std::string(80, 'x') + "');\n";
}

class ManagerTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override { return base_sql() + extra_sql; }

    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cancel(launcher_path);
        cancel(kManagerPath);
        dir = fs::temp_directory_path() / ("tlsp0002-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(dir);
        fs::create_directories(dir / "tmp");
        setenv("ERP_TEMP_DIR", (dir / "tmp").c_str(), 1);
    }
    void TearDown() override {
        cancel(kManagerPath);
        cancel(launcher_path);
        outside::clear_session();
        unsetenv("ERP_TEMP_DIR");
        fs::remove_all(dir);
        DbTest::TearDown();
    }

    void run(screen::ScriptedFrontEnd& fe) {
        fe.step('C', "", {{offsetof(S, mode), "F"}});
        screen::ScopedFrontEnd installed(fe);
        call(kManagerPath);
    }
    static S shown(const screen::ScriptedFrontEnd& fe, std::size_t i) {
        auto s = std::make_unique<S>();
        std::memcpy(s->data(), fe.screen_at(i).data.data(), sizeof(S));
        return *s;
    }
    static std::string result_at(const screen::ScriptedFrontEnd& fe, std::size_t i) {
        return fe.screen_at(i).data.substr(offsetof(S, result), 5);
    }
    std::size_t rows(const std::string& sql) {
        char n[6] = "     ";
        db::Query q(ctx());
        q.exec(sql);
        q.bind(std::span<char>(n, 5));
        if (!q.fetch()) return 999;
        return std::stoul(std::string(n, 5));
    }
    std::string text(const std::string& sql, std::size_t width) {
        std::string out(width, ' ');
        db::Query q(ctx());
        q.exec(sql);
        q.bind(std::span<char>(out.data(), width));
        return q.fetch() ? out : "<none>";
    }

    std::string extra_sql;
    std::string version = "01.10";
    bool login_leaves = false;
    std::string login_mode;
    fs::path dir;
    ScopedFake login_{routines::GENP0004, [this](Args a) {
                          auto& rec = field_at<SessionRecord>(a[0].bytes());
                          login_mode = std::string(rec.login_reply().login_mode.view());
                          if (login_leaves) return 0;
                          rec.company.set("01");
                          rec.unit.set("UNIDADE1");
                          rec.database_type.set("SYBASEANY");
                          rec.user_id.set("ADMIN");
                          rec.heading.set("EMPRESA DE TESTE");
                          rec.login_reply().connection_code.set("PROD");
                          std::memcpy(rec.login_reply().version_text.data(), version.data(), 5);
                          finish_stand_in_login(rec, a, *db);
                          return 0;
                      }};
    RecordingFake disconnect_{routines::STDR0021};
};

TEST_P(ManagerTest, LoginLeftShowsNothingAndWritesNothing) {
    login_leaves = true;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    call(kManagerPath);
    EXPECT_EQ(login_mode, "2");
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_TRUE(fe.message_boxes().empty());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACONF"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA"), 1u);  // the other session's row, untouched
    EXPECT_EQ(disconnect_.calls().size(), 0u);
}

// First start: the defaults are shown and inserted at the end; the captions
// end with the version text.
TEST_P(ManagerTest, FirstStartInsertsTheDefaults) {
    screen::ScriptedFrontEnd fe;
    run(fe);
    const S first = shown(fe, 0);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(first.importer_id.view(), "MTLI0011");
    EXPECT_EQ(first.import_interval.view(), "000300");
    EXPECT_EQ(first.connection_code.trimmed(), "PROD");
    EXPECT_EQ(first.database_type.trimmed(), "SYBASEANY");
    EXPECT_EQ(first.main_caption.trimmed(), "TEREL - Interface de Recebimento - Vers\xE3o 01.10");
    EXPECT_EQ(first.configuration_caption.trimmed(),
              "TEREL - Configura\xE7\xE3o para Interface de Recebimento - Vers\xE3o 01.10");
    EXPECT_EQ(first.clean_up_caption.trimmed(), "TEREL - Limpeza dos Arquivos de Interfaces - Vers\xE3o 01.10");
    EXPECT_EQ(text(kSettingsRow, 80), pad("12", 50) + "MTLI0011000300" + std::string(16, ' '));
    // The program's own locks are gone, its connection row removed, the
    // connection closed; the other session's row stays.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA"), 1u);
    EXPECT_EQ(disconnect_.calls().size(), 1u);
}

TEST_P(ManagerTest, VersionTextIsCutAtItsFirstNul) {
    version = std::string("01\0xy", 5);
    screen::ScriptedFrontEnd fe;
    run(fe);
    const S first = shown(fe, 0);
    EXPECT_EQ(first.main_caption.view(), pad("TEREL - Interface de Recebimento - Vers\xE3o 01", 55));
    EXPECT_EQ(first.clean_up_caption.view(), pad("TEREL - Limpeza dos Arquivos de Interfaces - Vers\xE3o 01", 65));
}

// The configuration dialog, played by its description (F9 opens it), left
// with Esc: a changed importer asks; "S" gives the typing up, so the end
// stores what was stored; "N" stays with it and Enter confirms it. Nothing
// typed, or the importer typed and typed back: no question.
TEST_P(ManagerTest, ConfigurationLeftWithAChangedValueAsks) {
    const std::size_t importer = offsetof(S, importer_id);
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // importers typed in turn
        char answer;                     // to the question, if asked
        bool confirm;                    // Enter on the dialog after the answer
        long asked;
        const char* stored;              // the importer stored at the end
    } cases[] = {
        {"nothing typed", {}, 'S', false, 0, "MTLI0011"},
        {"typed, leave", {"ZELI0001"}, 'S', false, 1, "MTLI0011"},
        {"typed, stay and confirm", {"ZELI0001"}, 'N', true, 1, "ZELI0001"},
        {"typed and typed back", {"ZELI0001", "MTLI0011"}, 'S', false, 0, "MTLI0011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec("DELETE FROM GRLACONF WHERE ACONF_PROGRAMA = 'TLSP0002'"), "");
        cancel(kManagerPath);
        screen::ScriptedFrontEnd fe;
        fe.use_descriptions(screen::described_keys());
        fe.key("F9");
        for (const std::string& v : c.typed) fe.step(' ', "", {{importer, v}});
        fe.key("Esc");
        fe.answer(c.answer);
        if (c.confirm) fe.key("Enter");
        run(fe);
        const long asked = std::count_if(fe.dialogs().begin(), fe.dialogs().end(), [](const screen::ShownDialog& d) {
            return d.kind == screen::DialogKind::Options && d.texts.size() > 1 &&
                   d.texts[1] == "Existem altera\xC3\xA7\xC3\xB5" "es n\xC3\xA3o gravadas. Sair sem gravar?";
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(text(kSettingsRow, 80).substr(50, 8), c.stored);
    }
}

// A stored record is shown and updated at the end: only the print option,
// the importer and the interval change.
class StoredSettingsTest : public ManagerTest {
protected:
    StoredSettingsTest() {
        extra_sql = "INSERT INTO GRLACONF VALUES ('ADMIN          ', 'TLSP0002', '01', 'UNIDADE1', '34" +
                    std::string(48, 'x') + "ZELI0001000600" + std::string(16, 'y') + "');\n";
    }
};

TEST_P(StoredSettingsTest, StoredRecordIsUpdatedKeepingTheOtherPositions) {
    // The print options get the option reversed and hand back another one.
    std::string sent;
    RecordingFake options(routines::GENP0018, [&](Args a) {
        sent = std::string(a[0].str().substr(186, 10));
        std::memcpy(a[0].data + 186, "65", 2);
        return 0;
    });
    screen::ScriptedFrontEnd fe;
    fe.step('I', "WIN-TLSP0002");
    fe.step('P', "DBOX-TLSP0002", {{offsetof(S, importer_id), "MTLI0011"}, {offsetof(S, import_interval), "000900"}});
    run(fe);
    const S first = shown(fe, 0);
    EXPECT_EQ(first.importer_id.view(), "ZELI0001");
    EXPECT_EQ(first.import_interval.view(), "000600");
    EXPECT_EQ(sent, "43TLSP0002");
    EXPECT_EQ(result_at(fe, 2), "00000");
    EXPECT_EQ(text(kSettingsRow, 80), "56" + std::string(48, 'x') + "MTLI0011000900" + std::string(16, 'y'));
}

TEST_P(ManagerTest, DefaultPrintOptionReachesThePrintOptionsReversed) {
    std::string record;
    RecordingFake options(routines::GENP0018, [&](Args a) {
        record = a[0].str();
        return 0;
    });
    screen::ScriptedFrontEnd fe;
    fe.step('I', "WIN-TLSP0002");
    run(fe);
    ASSERT_EQ(record.size(), 386u);
    EXPECT_EQ(record.substr(0, 8), "TLSP0002");
    EXPECT_EQ(record.substr(49, 2), "NS");
    EXPECT_EQ(record.substr(131, 55), pad("Relat\xF3rio de Importacao de Recebimento", 55));
    EXPECT_EQ(record.substr(186), "21TLSP0002" + std::string(190, ' '));
    EXPECT_EQ(text(kSettingsRow, 2), "12");  // handed back unchanged
}

// Another copy holds the program lock: a message box, no window, and the
// first copy's locks and settings stay as they were.
class SecondCopyTest : public ManagerTest {
protected:
    SecondCopyTest() {
        extra_sql = "INSERT INTO GRLABLOQ VALUES ('TLSP0002', '" + pad("", 80) + "', '" + kUser +
                    "', 'TLSP0002', 'primeira-copia');\n"
                    "INSERT INTO GRLABLOQ VALUES ('UTLWRECE', '" + pad("LIMPEZA", 80) + "', '" + kUser +
                    "', 'TLSP0002', 'primeira-copia');\n";
    }
};

TEST_P(SecondCopyTest, RefusedByTheProgramLockKeepingTheFirstCopysLocks) {
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    call(kManagerPath);
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(fe.message_boxes()[0], "Registro Sendo Utilizado por outro usu\u00e1rio");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_SESSAO = 'primeira-copia'"), 2u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACONF"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA"), 1u);  // its own row removed
    EXPECT_EQ(disconnect_.calls().size(), 1u);
}

// The end releases only this program's locks: an invoice the same user
// holds in the receiving screen stays locked.
TEST_P(ManagerTest, EndKeepsTheUsersLocksOfOtherPrograms) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "LIMPEZA");
    // The receiving screen of the same session takes an invoice meanwhile.
    fe.step('C', "CAMINHO-ARQ", {});
    ScopedFake folder(routines::STDR0002, [this](Args a) {
        Text<1> op("1"), mode("M");
        Text<15> user("ADMIN");
        Text<8> id("MTLP0010"), table("UTLWRECE");
        Text<80> key("202401150000000001");
        Num<5> rc;
        Text<2> company("01");
        Text<8> unit("UNIDADE1");
        Text<15> type("SYBASEANY");
        call(routines::CHK00250, op, mode, user, id, table, key, rc, company, unit, type, a[5], a[6]);
        put(a[3], "00000");
        return 0;
    });
    run(fe);
    EXPECT_EQ(result_at(fe, 1), "00000");  // the clean-up lock was taken
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_PROGRAMA = 'TLSP0002'"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_PROGRAMA = 'MTLP0010'"), 1u);
}

// ---------------------------------------------------------------- runs
// The parameter file and the call STDR0007 got.
struct RunSeen {
    std::string kind, path, program, caller, record;
    int calls = 0;
};

class RunTest : public ManagerTest {
protected:
    RecordingFake immediate_{routines::STDR0007, [this](Args a) {
                                 ++seen.calls;
                                 seen.kind = a[1].str();
                                 seen.path = std::string(outside_trim(a[2].str()));
                                 seen.program = a[3].str();
                                 seen.caller = a[4].str();
                                 std::string record(336, '?');
                                 files::read_parameter_file(seen.path, {record.data(), record.size()});
                                 seen.record = record;
                                 put(a[5], "00000");
                                 return 0;
                             }};
    static std::string_view outside_trim(std::string_view s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
    RunSeen seen;
};

TEST_P(RunTest, TextoWritesHeadingAndFolderAndRunsTheImporter) {
    const std::string folder = "/dados/xml  com brancos";
    screen::ScriptedFrontEnd fe;
    fe.step('C', "TEXTO", {{offsetof(S, import_folder), pad(folder, 256)}, {offsetof(S, result), "00018"}});
    fe.step('C', "IMPRIMIR");
    run(fe);
    // The import report ran last; the importer's run is in the counts.
    EXPECT_EQ(seen.calls, 2);
    EXPECT_EQ(seen.kind, "I12");
    EXPECT_EQ(seen.program, "TLSI0002");
    EXPECT_EQ(seen.caller, "TLSP0002");
    EXPECT_EQ(seen.record, pad("EMPRESA DE TESTE", 80) + std::string(256, ' '));
    EXPECT_EQ(result_at(fe, 1), "00000");  // the run replaced the older message
}

TEST_P(RunTest, TextoRunsTheConfiguredImporterWithKindC) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "TEXTO", {{offsetof(S, import_folder), pad("/dados/xml", 256)}, {offsetof(S, importer_id), "ZELI0001"}});
    run(fe);
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.kind, "C12");
    EXPECT_EQ(seen.program, "ZELI0001");
    EXPECT_EQ(seen.record, pad("EMPRESA DE TESTE", 80) + pad("/dados/xml", 256));
}

// Only the two importers run: another id is refused at the run and at the
// configuration.
TEST_P(RunTest, AnotherImporterIdIsRefused) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "TEXTO", {{offsetof(S, importer_id), "GENP0004"}});
    fe.step('P', "DBOX-TLSP0002");
    run(fe);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(result_at(fe, 1), "00254");
    EXPECT_EQ(fe.screen_at(1).message, "Op\u00e7\u00e3o Inv\u00e1lida");
    EXPECT_EQ(result_at(fe, 2), "00254");
}

// A parameter file that cannot be written: reported, and the program ends
// through its end step (settings kept, locks released, row removed).
TEST_P(RunTest, ParameterFileErrorEndsThroughTheEndStep) {
    RecordingFake file_error(routines::STDR0028);
    ScopedFake temp(routines::STDR0039, [this](Args a) {
        put(a[3], (dir / "nao-existe" / "UTLLRECE").string());
        return 0;
    });
    screen::ScriptedFrontEnd fe;
    fe.step('C', "TEXTO");
    screen::ScopedFrontEnd installed(fe);
    call(kManagerPath);  // no further step: the program ends by itself
    ASSERT_EQ(file_error.calls().size(), 1u);
    EXPECT_EQ(file_error.calls()[0].args[0], "UTLLRECE");
    EXPECT_EQ(file_error.calls()[0].args[1].substr(0, 1), "3");
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(text(kSettingsRow, 10), "12" + std::string(8, ' '));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA"), 1u);
    EXPECT_EQ(disconnect_.calls().size(), 1u);
}

// The whole import at once: one good and one refused file; the rows appear,
// the refused file goes under ERRO and the user is told where the report is.
TEST_P(ManagerTest, TextoImportsTheFolder) {
    fs::create_directories(dir / "in");
    mtl::testing::NfeParts bad;
    bad.prot.clear();
    std::ofstream(dir / "in" / "A-RUIM.XML", std::ios::binary) << bad.xml();
    std::ofstream(dir / "in" / "B-BOA.XML", std::ios::binary) << mtl::testing::NfeParts{}.xml();
    screen::ScriptedFrontEnd fe;
    fe.step('C', "TEXTO", {{offsetof(S, import_folder), pad((dir / "in").string() + "/", 256)}});
    run(fe);
    EXPECT_EQ(result_at(fe, 1), "00000");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM UTLWRENF WHERE WRENF_EMPRESA = '01' AND WRENF_STATUS = '  '"), 1u);
    EXPECT_GE(rows("SELECT COUNT(*) FROM UTLWRELN"), 1u);
    EXPECT_TRUE(fs::exists(dir / "in" / "ERRO" / "A-RUIM.XML"));
    EXPECT_TRUE(fs::exists(dir / "in" / "ESPERA" / "B-BOA.XML"));
    // The box names the refused file and why, as the report does, and
    // where the report is.
    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    std::vector<std::string> lines;
    for (std::size_t from = 0, end; from <= boxes[0].size(); from = end + 1) {
        end = std::min(boxes[0].find('\n', from), boxes[0].size());
        lines.push_back(boxes[0].substr(from, end - from));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"A-RUIM.XML", "  Tag <protNFe> n\u00e3o encontrada",
                                               "  NFe n\u00e3o foi feita em Ambiente de Produ\u00e7\u00e3o",
                                               "  NFe n\u00e3o est\u00e1 Autorizada", lines.back()}));
    const std::string prefix = "Relat\u00f3rio gerado em ";
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.back().substr(0, prefix.size()), prefix);
    const std::string printed = latin1_to_utf8(erp::testing::file_bytes(lines.back().substr(prefix.size())));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_NE(printed.find(lines[i].substr(i == 0 ? 0 : 2)), std::string::npos) << lines[i];
}

// A run that refused more than the box holds: its first lines, how many
// more the report has, and where it is.
TEST(ImportOutcome, TheBoxShowsTheFirstLinesAndCountsTheRest) {
    pgms::batch_told_lines().clear();
    for (int i = 0; i < 14; ++i) pgms::batch_told_lines().push_back("linha " + std::to_string(i));
    const std::string text = outside::run_outcome_text("/tmp/r");
    pgms::batch_told_lines().clear();
    std::string want;
    for (int i = 0; i < 12; ++i) want += "linha " + std::to_string(i) + "\n";
    EXPECT_EQ(text, want + "... e mais 2 linha(s) no relat\xF3rio\nRelat\xF3rio gerado em /tmp/r");
    EXPECT_EQ(outside::run_outcome_text("/tmp/r"), "Relat\xF3rio gerado em /tmp/r");
}

// ---------------------------------------------------------------- clean-up
class CleanUpTest : public ManagerTest {
protected:
    CleanUpTest() {
        extra_sql = invoice_sql("01", "20240110") + invoice_sql("01", "20240115") + invoice_sql("01", "20240116") +
                    invoice_sql("02", "20240101");
    }
    // Rows of company 01 in each of the five tables and the message log.
    std::vector<std::size_t> counts() {
        std::vector<std::size_t> out;
        for (const char* t : {"UTLWRENF WHERE WRENF", "UTLWRELN WHERE WRELN", "UTLWRELT WHERE WRELT",
                              "UTLWREDP WHERE WREDP", "UTLWRERF WHERE WRERF", "UTLWRELG WHERE WRELG"})
            out.push_back(rows(std::string("SELECT COUNT(*) FROM ") + t + "_EMPRESA = '01'"));
        return out;
    }
    std::size_t clean_up_locks() {
        return rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'UTLWRECE' AND ABLOQ_CHAVE LIKE 'LIMPEZA%'");
    }
    static FieldSetting date(const char* dmy) { return {offsetof(S, limit_date), dmy}; }
    using Counts = std::vector<std::size_t>;
    // "CAMINHO-ARQ" (with RESULT-CODE cleared) looks at the clean-up locks
    // while the program runs.
    std::vector<std::size_t> locks_seen;
    ScopedFake probe_{routines::STDR0002, [this](Args a) {
                          locks_seen.push_back(clean_up_locks());
                          put(a[3], "00000");
                          return 0;
                      }};
    static screen::ScriptStep look() { return {'C', "CAMINHO-ARQ", {{offsetof(S, result), "00000"}}}; }
    void add(screen::ScriptedFrontEnd& fe, const screen::ScriptStep& s) { fe.step(s.letter, s.event, s.fields); }
};

TEST_P(CleanUpTest, RowsUpToTheDateGoInOneTransactionAndTheLockIsReleased) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "LIMPEZA");
    add(fe, look());
    fe.step('C', "DATA-LIMITE", {date("15012024")});
    fe.step('P', "DBOX2-TLSP0002");
    add(fe, look());
    run(fe);
    EXPECT_EQ(result_at(fe, 1), "00000");
    EXPECT_EQ(result_at(fe, 3), "00000");
    EXPECT_EQ(result_at(fe, 4), "00000");
    EXPECT_EQ(locks_seen, (Counts{1, 0}));
    EXPECT_EQ(counts(), (Counts{1, 1, 1, 1, 1, 1}));  // the 16th stays
    EXPECT_EQ(rows("SELECT COUNT(*) FROM UTLWRENF WHERE WRENF_DATA = '20240116'"), 1u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM UTLWRENF WHERE WRENF_EMPRESA = '02'"), 1u);  // another company's
    EXPECT_EQ(clean_up_locks(), 0u);
}

// Confirmations that must change nothing: without the clean-up lock, with a
// date that is not a date, and while an invoice is locked by another
// program (the lock is then refused with 1597).
TEST_P(CleanUpTest, ConfirmationWithoutLockOrValidDateChangesNothing) {
    struct Case {
        const char* name;
        std::vector<screen::ScriptStep> steps;
        std::string extra_lock;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no lock", {{'P', "DBOX2-TLSP0002", {date("31122024")}}}, "", "01597"},
        {"invalid date", {{'C', "LIMPEZA", {}}, {'P', "DBOX2-TLSP0002", {date("31022024")}}}, "", "00018"},
        {"invoice in use",
         {{'C', "LIMPEZA", {}}, {'P', "DBOX2-TLSP0002", {date("31122024"), {offsetof(S, result), "00000"}}}},
         "INSERT INTO GRLABLOQ VALUES ('UTLWRECE', '" + pad("202401100000000001", 80) +
             "', 'OUTRO          ', 'MTLP0010', 'outra');",
         "01597"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.extra_lock.empty()) {
            ASSERT_EQ(db->exec(c.extra_lock), "");
        }
        screen::ScriptedFrontEnd fe;
        for (const auto& s : c.steps) fe.step(s.letter, s.event, s.fields);
        fe.step('C', "", {{offsetof(S, mode), "F"}});
        {
            screen::ScopedFrontEnd installed(fe);
            call(kManagerPath);
        }
        if (!c.extra_lock.empty()) {
            EXPECT_EQ(result_at(fe, 1), "01597");  // LIMPEZA refused
        }
        EXPECT_EQ(result_at(fe, c.steps.size()), c.expected);
        EXPECT_EQ(counts(), (Counts{3, 3, 3, 3, 3, 3}));
        EXPECT_EQ(clean_up_locks(), 0u);  // the end released it in any case
        cancel(kManagerPath);
        cancel(launcher_path);
        outside::clear_session();
    }
}

// A failure inside the removal rolls everything back; the lock is released.
TEST_P(CleanUpTest, FailingRemovalRollsBack) {
    ScopedFake remover(routines::DA066R01, [](Args a) {
        const auto c = db::DbContext::from_fields(a[6].str(), a[7], a[8]);
        db::StatementRunner(c).run("DELETE FROM UTLWRELN");
        db::StatementRunner(c).run("DELETE FROM UTLWRENF WHERE WRENF_DATA = '20240110'");
        return 1;
    });
    screen::ScriptedFrontEnd fe;
    fe.step('C', "LIMPEZA");
    fe.step('P', "DBOX2-TLSP0002", {date("15012024")});
    add(fe, look());
    run(fe);
    EXPECT_EQ(result_at(fe, 2), "01599");
    EXPECT_EQ(counts(), (Counts{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(locks_seen, (Counts{0}));
}

// Leaving the dialog releases the lock and touches no row.
TEST_P(CleanUpTest, LeavingTheDialogReleasesTheLock) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "LIMPEZA");
    add(fe, look());
    fe.step('B', "UTLWRECE");
    add(fe, look());
    run(fe);
    EXPECT_EQ(result_at(fe, 1), "00000");
    EXPECT_EQ(counts(), (Counts{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(locks_seen, (Counts{1, 0}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ManagerTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(StoredSettingsTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(SecondCopyTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(RunTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(CleanUpTest);

}  // namespace
}  // namespace erp::tls
