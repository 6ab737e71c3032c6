// The import frame on both back ends, driven by fake document readers:
// the run's start and end, the listing, the duplicates, the bad files, the
// transaction per document with the moves, and the report against golden
// files.
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/MTL/import_support.hpp"

namespace erp::mtl::testing::import_frame_test {
namespace {

// The report is Latin-1, as the message texts are.
std::string latin1(std::string_view utf8) { return utf8_to_latin1(utf8); }

// A reader that answers by the file's first bytes: "OK <n>" a document of one
// line under access key n; "FAULTS <k>" k faults (01589, 01590, ... then a
// line of our own); anything else the fault 02111.
ReadResult answer(const ReadInput& in) {
    const std::string text(in.bytes);
    if (text.starts_with("OK ")) return document(access_key(std::atoi(text.c_str() + 3)), 1, 1, 1, 1);
    ReadResult r;
    if (text.starts_with("FAULTS ")) {
        const int k = std::atoi(text.c_str() + 7);
        for (int i = 0; i < k; ++i)
            r.faults.push_back(i % 10 == 9 ? Fault::own("Valor de vProd não cabe na coluna (item " + std::to_string(i) + ")")
                                           : Fault::of(1589 + i % 9));
    } else {
        r.faults.push_back(Fault::of(2111));
    }
    return r;
}

ImportSpec spec(DocumentReader reader = answer) {
    ImportSpec s;
    s.program_id = "MTLI0011";
    s.version = "01.07";
    s.reader = std::move(reader);
    return s;
}

class ImportRun : public ImportDbTest {
protected:
    Clock clock;
};

TEST_P(ImportRun, EmptyFolderAnswers01603AndLeavesNoReportNorParameterFile) {
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(r.result.view(), "01603");
    EXPECT_EQ(r.print_path.trimmed(), "");
    EXPECT_FALSE(report_left());
    EXPECT_FALSE(parameter_file_left());
}

TEST_P(ImportRun, ImportsEachDocumentInItsOwnKeyAndFilesItUnderEspera) {
    in_.write("A.XML", "OK 1");
    in_.write("b.xml", "OK 2");
    in_.write("c.txt", "OK 3");  // not listed
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(r.print_path.trimmed(), "") << "nothing refused: no report";
    EXPECT_FALSE(report_left());
    EXPECT_FALSE(parameter_file_left());
    EXPECT_EQ(in_.files("ESPERA"), (std::set<std::string>{"A.XML", "b.xml"}));
    EXPECT_EQ(in_.files(), std::set<std::string>{"c.txt"});
    EXPECT_EQ(count("UTLWRENF"), 2);
    EXPECT_EQ(count("UTLWRELN"), 2);
    EXPECT_EQ(count("UTLWRELT"), 2);
    EXPECT_EQ(count("UTLWREDP"), 2);
    EXPECT_EQ(count("UTLWRERF"), 2);
    // Every row of a document carries its header's key.
    for (const char* t : {"UTLWRELN L, UTLWRENF H WHERE L.WRELN_EMPRESA = H.WRENF_EMPRESA AND L.WRELN_UNIDADE = "
                          "H.WRENF_UNIDADE AND L.WRELN_DATA = H.WRENF_DATA AND L.WRELN_HORA = H.WRENF_HORA",
                          "UTLWREDP D, UTLWRENF H WHERE D.WREDP_DATA = H.WRENF_DATA AND D.WREDP_HORA = H.WRENF_HORA"})
        EXPECT_EQ(count(t), 2) << t;
    char anexo[100], user[15], status[2], date[8];
    ASSERT_TRUE(db::read_one(ctx(),
                             "SELECT WRENF_ANEXO, WRENF_MATRICULA, WRENF_STATUS, WRENF_DATA FROM UTLWRENF "
                             "WHERE WRENF_CHAVE_NFE = '" + access_key(1) + "'",
                             {db::text(anexo), db::text(user), db::text(status), db::text(date)}));
    std::string expected = in_.path().string() + "/ESPERA/A.XML";
    expected.resize(100, ' ');
    EXPECT_EQ(std::string_view(anexo, 100), expected);
    EXPECT_EQ(std::string_view(user, 15), "ANA            ");
    EXPECT_EQ(std::string_view(status, 2), "  ");
    EXPECT_EQ(std::string_view(date, 8), "20240531");
}

TEST_P(ImportRun, FolderWithTrailingSeparatorsAndBlanksGivesTheSamePaths) {
    for (const std::string tail : {"/", "/   ", "//", "\\"}) {
        in_.write("N.XML", "OK " + std::to_string(tail.size()));
        const BatchItems r = import(spec(), in_.path().string() + tail);
        EXPECT_EQ(r.result.view(), "00000") << tail;
        EXPECT_EQ(in_.files("ESPERA").count("N.XML"), 1u) << tail;
        char anexo[100];
        ASSERT_TRUE(db::read_one(ctx(), "SELECT WRENF_ANEXO FROM UTLWRENF WHERE WRENF_CHAVE_NFE = '" +
                                            access_key(static_cast<int>(tail.size())) + "'",
                                 {db::text(anexo)}));
        EXPECT_EQ(std::string(anexo, 100).substr(0, in_.path().string().size() + 14),
                  in_.path().string() + "/ESPERA/N.XML ")
            << tail;
        db->exec("DELETE FROM UTLWRENF;");
        fs::remove(in_ / "ESPERA" / "N.XML");
    }
}

TEST_P(ImportRun, TakesTheFirstThousandNamesAndLeavesTheRest) {
    for (int i = 0; i < 1001; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "N%04d.XML", i);
        in_.write(name, "FAULTS 1");
    }
    int read = 0;
    const BatchItems r = import(spec([&](const ReadInput& in) {
                          ++read;
                          return answer(in);
                      }),
                      in_.path().string());
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(read, 1000);
    EXPECT_EQ(in_.files("ERRO").size(), 1000u);
    EXPECT_EQ(in_.files(), std::set<std::string>{"N1000.XML"});
}

TEST_P(ImportRun, ADocumentWaitsUntilTheServerTimeMovesPastTheLastKey) {
    in_.write("1.XML", "OK 1");
    in_.write("2.XML", "OK 2");
    clock.hold(5);  // start, 1: today and key, 2: today and two reads of its key
    import(spec(), in_.path().string());
    EXPECT_EQ(count("UTLWRENF"), 2);
    EXPECT_EQ(count("UTLWRENF", "WRENF_HORA = '1405090000'"), 1);
    EXPECT_EQ(count("UTLWRENF", "WRENF_HORA = '1405090001'"), 1);
    EXPECT_EQ(clock.calls(), 7);
}

TEST_P(ImportRun, AStoppedServerClockLeavesTheNextDocumentForTheNextRun) {
    in_.write("1.XML", "OK 1");
    in_.write("2.XML", "OK 2");
    clock.hold(-1);
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(count("UTLWRENF"), 1);
    EXPECT_EQ(in_.files(), std::set<std::string>{"2.XML"});
    EXPECT_NE(report().find(latin1("Hora do servidor parada: fica para a próxima execução")), std::string::npos);
    EXPECT_NE(r.print_path.trimmed(), "");
}

// The whole name is compared with the last part of each stored attachment.
TEST_P(ImportRun, AlreadyImportedMeansTheWholeNameAsTheLastPartOfAnAttachment) {
    db->exec(
        "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_ANEXO, WRENF_CHAVE_NFE) "
        "VALUES ('01', 'MATRIZ  ', '20240101', '0000000001', '/velho/ESPERA/XNOTA.XML', '" + access_key(71) + "');\n"
        "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_ANEXO, WRENF_CHAVE_NFE) "
        "VALUES ('01', 'MATRIZ  ', '20240101', '0000000002', 'C:\\IMP\\ESPERA\\ANTIGA.XML', '" + access_key(72) + "');\n"
        "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_ANEXO, WRENF_CHAVE_NFE) "
        "VALUES ('01', 'MATRIZ  ', '20240101', '0000000003', '/velho/ESPERA/AXB.XML', '" + access_key(73) + "');\n"
        "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_ANEXO, WRENF_CHAVE_NFE) "
        "VALUES ('01', 'MATRIZ  ', '20240101', '0000000004', '/velho/ESPERA/NOTA.XML', '" + access_key(74) + "');\n");
    const std::map<std::string, bool> cases = {
        {"NOTA.XML", true},      // the same name
        {"ANTIGA.XML", true},    // stored with backslashes
        {"OTA.XML", false},      // the tail of a stored name
        {"NOTA 1.XML", false},   // a blank: the whole name counts
        {"A_B.XML", false},      // "_" is not a wildcard
        {"A%.XML", false},       // nor "%"
    };
    int n = 10;
    for (const auto& [name, imported] : cases) in_.write(name, "OK " + std::to_string(n++));
    import(spec(), in_.path().string());
    for (const auto& [name, imported] : cases) {
        EXPECT_EQ(in_.files("ERRO").count(name), imported ? 1u : 0u) << name;
        EXPECT_EQ(in_.files("ESPERA").count(name), imported ? 0u : 1u) << name;
    }
    EXPECT_EQ(count("UTLWRENF"), 4 + 4);
}

// Bad input: one clear line each, nothing of that file in any table, and the
// next file is imported.
TEST_P(ImportRun, BadFilesAreRefusedOneByOneAndTheRunGoesOn) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string line;   // the report line's message
        std::string where;  // "ERRO", "" (left in the folder)
        std::function<void()> before = [] {};
    };
    const std::vector<Case> cases = {
        {"VAZIO.XML", "", "Arquivo vazio", "ERRO"},
        {"GRANDE.XML", std::string(6 * 1024 * 1024, 'x'), "Arquivo com mais de 5 MB: não lido", "ERRO"},
        {"BARRA\\INVERTIDA.XML", "OK 5", "Nome com \\ ou caractere de controle: arquivo não lido", ""},
        {"LINHA\nNOVA.XML", "OK 6", "Nome com \\ ou caractere de controle: arquivo não lido", ""},
        {"RENOMEADA.XML", "OK 1", "Chave já existe: " + access_key(1), "ERRO"},  // the key of A.XML
        {"MESMO.XML", "OK 7", "Arquivo já existe na tabela de importação", "ERRO",
         [this] {
             db->exec("INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_ANEXO) "
                      "VALUES ('01', 'MATRIZ  ', '20230101', '0000000009', '/antes/ESPERA/MESMO.XML');");
         }},
        {"TRUNCADO.XML", "<NFe><infNFe", "Não foi possível Identificar arquivo como <NFe> ou <CTe>", "ERRO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec("DELETE FROM UTLWRENF;\nDELETE FROM UTLWRELN;\nDELETE FROM UTLWRELT;\n"
                           "DELETE FROM UTLWREDP;\nDELETE FROM UTLWRERF;\n"),
                  "");
        for (const auto& f : in_.files()) fs::remove(in_ / f);
        fs::remove_all(in_ / "ERRO");
        fs::remove_all(in_ / "ESPERA");
        c.before();
        in_.write("A.XML", "OK 1");  // imported before the bad file
        in_.write(c.name, c.bytes);
        in_.write("Z.XML", "OK 2");  // imported after it
        const BatchItems r = import(spec(), in_.path().string());
        const std::string rep = report();
        std::string shown = c.name;
        std::replace(shown.begin(), shown.end(), '\n', '?');
        EXPECT_NE(rep.find(shown.substr(0, 65) + std::string(67 - 1 - std::min<std::size_t>(65, c.name.size()), ' ') +
                           latin1(c.line)),
                  std::string::npos)
            << rep;
        EXPECT_EQ(std::count(rep.begin(), rep.end(), '\n'), 6) << "four heading lines and one line:\n" << rep;
        EXPECT_EQ(in_.files("ESPERA"), (std::set<std::string>{"A.XML", "Z.XML"}));
        EXPECT_EQ(count("UTLWRENF", "WRENF_ANEXO LIKE '%/ESPERA/Z.XML%'"), 1);
        EXPECT_EQ(count("UTLWRENF"), c.name == "MESMO.XML" ? 3 : 2);
        EXPECT_EQ(count("UTLWRELN"), 2);
        if (c.where.empty()) EXPECT_EQ(in_.files().count(c.name), 1u);
        else EXPECT_EQ(in_.files(c.where).count(c.name), 1u);
        EXPECT_FALSE(parameter_file_left());
        EXPECT_NE(r.print_path.trimmed(), "");
    }
}

// A link in the import folder is never followed, read nor moved: named
// once in the report; the file it points at stays as it was.
TEST_P(ImportRun, ALinkInTheFolderIsNamedAndLeftAlone) {
    TempFolder elsewhere;  // a folder of this test's own: another test's file is never touched
    const fs::path outside = elsewhere / "FORA.XML";
    { std::ofstream(outside) << "OK 1"; }
    fs::create_symlink(outside, in_ / "S.XML");
    import(spec(), in_.path().string());
    EXPECT_TRUE(fs::is_symlink(in_ / "S.XML"));
    EXPECT_TRUE(in_.files("ESPERA").empty());
    EXPECT_TRUE(in_.files("ERRO").empty());
    EXPECT_EQ(count("UTLWRENF"), 0);
    EXPECT_NE(report().find(latin1("Ligação simbólica ou arquivo especial: não lido nem movido")), std::string::npos);
    EXPECT_EQ(read_file(outside), "OK 1");
    fs::remove(outside);
}

// A pipe, a link to a folder and a link to nothing, named as documents
// are: each once in the report, none opened nor moved, and a folder holding
// only those is no folder without files.
TEST_P(ImportRun, SpecialEntriesAreNamedOnceEach) {
    TempFolder elsewhere;
    ASSERT_EQ(::mkfifo((in_ / "fifo.xml").c_str(), 0600), 0);
    fs::create_directory_symlink(elsewhere.path(), in_ / "dirlink.xml");
    fs::create_symlink(elsewhere / "nada.xml", in_ / "solta.XML");
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_NE(r.result.view(), "01603");
    const std::string page = report();
    for (const char* name : {"dirlink.xml", "fifo.xml", "solta.XML"}) {
        const std::size_t at = page.find(name);
        EXPECT_NE(at, std::string::npos) << name;
        EXPECT_EQ(page.find(name, at + 1), std::string::npos) << name << " named once";
    }
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = page.find(latin1("Ligação simbólica ou arquivo especial"), at)) != std::string::npos;
         ++at)
        ++lines;
    EXPECT_EQ(lines, 3u);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(in_ / "fifo.xml")));
    EXPECT_TRUE(fs::is_symlink(in_ / "dirlink.xml"));
    EXPECT_TRUE(in_.files("ESPERA").empty());
    EXPECT_TRUE(in_.files("ERRO").empty());
}

// The rows keep each file's path under "ESPERA" whole (100 characters): a
// file whose path would not fit is refused before anything of it is stored
// or moved, named with why, and the run answers 01472; a file beside it
// whose path fits is imported.
TEST_P(ImportRun, AFileWhosePathPassesTheAttachmentColumnIsRefusedBeforeAnythingIsStored) {
    std::string deep = "pasta-de-importacao-dos-fornecedores-2026";
    const std::string name = "nfe-fornecedor-26180875335849000115550010009000011192213334.xml";
    fs::path folder = in_.path() / deep;
    while ((folder.string() + "/ESPERA/" + name).size() <= 100) folder /= deep;
    fs::create_directories(folder);
    { std::ofstream(folder / "curta.xml") << "OK 1"; }
    { std::ofstream(folder / name) << "OK 2"; }
    ASSERT_LE((folder.string() + "/ESPERA/curta.xml").size(), 100u);
    const BatchItems r = import(spec(), folder.string());
    EXPECT_EQ(r.result.view(), "01472");
    EXPECT_EQ(count("UTLWRENF"), 1);
    EXPECT_EQ(count("UTLWRENF", "WRENF_ANEXO LIKE '%" + name.substr(0, 20) + "%'"), 0);
    EXPECT_TRUE(fs::exists(folder / name));
    EXPECT_TRUE(fs::exists(folder / "ESPERA" / "curta.xml"));
    EXPECT_FALSE(fs::exists(folder / "ERRO" / name));
    const std::string page = report();
    EXPECT_NE(page.find(latin1("Caminho em ESPERA com mais de 100 caracteres: fica na pasta")), std::string::npos);
    EXPECT_NE(page.find(name), std::string::npos);
}

// Three forms of a record with nothing to select by: no file, an empty
// one, a heading cut short. Each answers 01442 and imports nothing.
TEST_P(ImportRun, NoParameterRecordAnswers01442AndImportsNothing) {
    in_.write("A.XML", "OK 1");
    const BatchItems empty = import_with_record(spec(), "");
    EXPECT_EQ(empty.result.view(), "01442");
    const BatchItems cut = import_with_record(spec(), "CONTROLE DE RECEB");
    EXPECT_EQ(cut.result.view(), "01442");
    EXPECT_EQ(rows_everywhere(), 0);
    EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
}

TEST_P(ImportRun, AnApostropheInTheNameIsOnlyData) {
    in_.write("D'AGUA.XML", "OK 1");
    import(spec(), in_.path().string());
    EXPECT_EQ(in_.files("ESPERA"), std::set<std::string>{"D'AGUA.XML"});
    EXPECT_EQ(count("UTLWRENF", "WRENF_ANEXO LIKE '%/ESPERA/D''AGUA.XML%'"), 1);
    // Dropped again while its rows' file stands in "ESPERA": it is found.
    fs::copy_file(in_ / "ESPERA" / "D'AGUA.XML", in_ / "D'AGUA.XML");
    import(spec(), in_.path().string());
    EXPECT_EQ(in_.files("ERRO"), std::set<std::string>{"D'AGUA.XML"});
    EXPECT_NE(report().find(latin1("Arquivo já existe na tabela de importação")), std::string::npos);
    // Back in the folder with nothing in "ESPERA" (a run that lost its
    // connection at the commit and could not tell it stood): it goes where
    // its rows say, and no second row is written.
    fs::rename(in_ / "ESPERA" / "D'AGUA.XML", in_ / "D'AGUA.XML");
    import(spec(), in_.path().string());
    EXPECT_EQ(in_.files("ESPERA"), std::set<std::string>{"D'AGUA.XML"});
    EXPECT_NE(report().find(latin1("Gravado em execução anterior: movido para ESPERA")), std::string::npos);
    EXPECT_EQ(count("UTLWRENF", "WRENF_ANEXO LIKE '%/ESPERA/D''AGUA.XML%'"), 1);
}

TEST_P(ImportRun, AnInsertFailingHalfwayRollsTheDocumentBackAndLeavesTheFile) {
    in_.write("A.XML", "OK 1");
    in_.write("B.XML", "OK 2");
    // B's referenced key is the last of its rows; the table refuses it.
    ASSERT_EQ(db->exec("CREATE UNIQUE INDEX UTLWRERF_ONE ON UTLWRERF (WRERF_REFNFE);"), "");
    const BatchItems run = import(spec([](const ReadInput& in) {
            ReadResult r = answer(in);
            if (std::string(in.file_name) == "B.XML") r.rows.references.push_back(r.rows.references.front());
            return r;
        }),
        in_.path().string());
    // A document left for the next run: the run does not answer success,
    // and says a write failed.
    EXPECT_EQ(run.result.view(), "02148");
    EXPECT_EQ(count("UTLWRENF"), 1);
    EXPECT_EQ(count("UTLWRELN"), 1);
    EXPECT_EQ(count("UTLWRELT"), 1);
    EXPECT_EQ(count("UTLWREDP"), 1);
    EXPECT_EQ(count("UTLWRERF"), 1);
    EXPECT_EQ(in_.files("ESPERA"), std::set<std::string>{"A.XML"});
    EXPECT_EQ(in_.files(), std::set<std::string>{"B.XML"});
    EXPECT_NE(report().find(latin1("Falha ao gravar na interface: fica para a próxima execução")), std::string::npos);
}

TEST_P(ImportRun, ACommitThatFailsBringsTheFileBackFromEspera) {
    if (db->backend() != erp::testing::Backend::PostgreSQL)
        GTEST_SKIP() << "a constraint checked at the commit: PostgreSQL's deferred unique constraint";
    ASSERT_EQ(db->exec("ALTER TABLE UTLWRERF ADD CONSTRAINT UTLWRERF_ONE UNIQUE (WRERF_REFNFE) "
                       "DEFERRABLE INITIALLY DEFERRED;"),
              "");
    in_.write("A.XML", "OK 1");
    import(spec([](const ReadInput& in) {
               ReadResult r = answer(in);
               r.rows.references.push_back(r.rows.references.front());
               return r;
           }),
           in_.path().string());
    EXPECT_EQ(rows_everywhere(), 0);
    EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
    EXPECT_TRUE(in_.files("ESPERA").empty());
    EXPECT_NE(report().find(latin1("Falha ao gravar na interface: fica para a próxima execução")), std::string::npos);
}

// The connection is lost at the commit (PostgreSQL: a trigger checked at
// the commit ends the session; SQLite, an embedded file, has no such
// moment). Restored, the document is looked for: not stored, the file goes
// back to the folder as a failed write. With no connection to ask (the
// restore refused), the outcome is unknown: the report says so and that
// the file is kept in the folder, the run fails, and the next run imports
// the document once.
TEST_P(ImportRun, ACommitWhoseConnectionIsLostIsCheckedOrSaidUnknown) {
    if (db->backend() != erp::testing::Backend::PostgreSQL)
        GTEST_SKIP() << "a session ended at the commit: PostgreSQL's deferred trigger";
    ASSERT_EQ(db->exec("CREATE FUNCTION UTL_END_SESSION() RETURNS TRIGGER AS $$ BEGIN "
                       "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$ LANGUAGE plpgsql;\n"
                       "CREATE CONSTRAINT TRIGGER UTL_END_AT_COMMIT AFTER INSERT ON UTLWRENF "
                       "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION UTL_END_SESSION();\n"),
              "");
    static bool refuse = false;
    [[maybe_unused]] static const bool hooked = [] {
        db::add_restore_hook([](db::Id, db::Id) { return !refuse; });
        return true;
    }();
    db::set_restore_policy({2, std::chrono::milliseconds(20)});
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "restore refused" : "restored");
        refuse = refused;
        in_.write("A.XML", "OK 1");
        const BatchItems r = import(spec(), in_.path().string());
        EXPECT_EQ(r.result.view(), "02148");
        EXPECT_EQ(rows_everywhere(), 0);
        EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
        EXPECT_TRUE(in_.files("ESPERA").empty());
        const std::string printed = report();
        if (refused) {
            EXPECT_NE(printed.find(latin1("Conexão perdida na gravação: resultado incerto")), std::string::npos)
                << printed;
            EXPECT_NE(printed.find(latin1("Arquivo mantido na pasta: conferido na próxima execução")),
                      std::string::npos)
                << printed;
        } else {
            EXPECT_NE(printed.find(latin1("Falha ao gravar na interface: fica para a próxima execução")),
                      std::string::npos)
                << printed;
        }
        refuse = false;
        db::restore(ctx().conn);
    }
    db::set_restore_policy({});
    ASSERT_EQ(db::StatementRunner(db->second()).run("DROP TRIGGER UTL_END_AT_COMMIT ON UTLWRENF"), 0);
    const BatchItems again = import(spec(), in_.path().string());
    EXPECT_EQ(again.result.view(), "00000");
    EXPECT_EQ(count("UTLWRENF"), 1);
    EXPECT_EQ(in_.files("ESPERA"), std::set<std::string>{"A.XML"});
}

TEST_P(ImportRun, AFileThatCannotGoIntoEsperaIsNotWritten) {
    in_.write("A.XML", "OK 1");
    fs::create_directory(in_ / "ESPERA");
    in_.write("ESPERA/A.XML", "an older file of that name");
    EXPECT_EQ(import(spec(), in_.path().string()).result.view(), "01507");
    EXPECT_EQ(rows_everywhere(), 0);
    EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
    EXPECT_EQ(read_file(in_ / "ESPERA" / "A.XML"), "an older file of that name");
    EXPECT_NE(report().find(latin1("Não foi possível mover para ESPERA: não gravado")), std::string::npos);
}

// "ESPERA" and "ERRO" planted as links to a folder outside: no file leaves
// the import folder, nothing is written, and the run does not answer
// success.
TEST_P(ImportRun, LinkedSubfoldersTakeNoFileOutOfTheFolder) {
    erp::testing::TempFolder outside;
    fs::create_directory_symlink(outside.path(), in_ / "ESPERA");
    fs::create_directory_symlink(outside.path(), in_ / "ERRO");
    in_.write("A.XML", "OK 1");
    in_.write("B.XML", "FAULTS 1");
    // Said as a move that failed, not a failed read.
    EXPECT_EQ(import(spec(), in_.path().string()).result.view(), "01507");
    EXPECT_TRUE(fs::is_empty(outside.path()));
    EXPECT_EQ(in_.files(), (std::set<std::string>{"A.XML", "B.XML"}));
    EXPECT_EQ(rows_everywhere(), 0);
    EXPECT_NE(report().find(latin1("Não foi possível mover para ESPERA: não gravado")), std::string::npos);
    EXPECT_NE(report().find(latin1("Não foi possível mover para ERRO: arquivo fica na pasta")), std::string::npos);
}

// A folder that is not there is named as such, not as a folder without
// files.
TEST_P(ImportRun, AFolderThatDoesNotExistIsSaidSo) {
    const BatchItems r = import(spec(), (in_ / "nao-existe").string());
    EXPECT_EQ(r.result.view(), "01472");
    EXPECT_NE(report().find(latin1("A pasta de importação não existe ou não pode ser lida")), std::string::npos);
}

// A database that refuses the run lock's row is no other run holding it:
// the run fails (01599) and nothing is imported, never "00001 Registro
// Sendo Utilizado por outro usuário".
TEST_P(ImportRun, ALockRowTheDatabaseRefusesIsNotAnotherRunsLock) {
    in_.write("A.XML", "OK 1");
    ASSERT_EQ(db->exec("DROP TABLE GRLABLOQ;"), "");
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(r.result.view(), "01599");
    EXPECT_EQ(count("UTLWRENF"), 0);
    EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
}

TEST_P(ImportRun, AnotherRunOfTheSameCompanyAndUnitIsRefused) {
    in_.write("A.XML", "OK 1");
    // Another session holds the run lock.
    char op[] = "6", mode[] = "M", user[16] = "BETO           ", program[9] = "MTLI0011", table[9] = "UTLWRENF";
    std::string key = "01MATRIZ  ";
    key.resize(80, ' ');
    char result[6] = "00000", company[3] = "01", unit[9] = "MATRIZ  ";
    const db::DbContext other = db->second();
    char env[4], conn[4];
    db::store_id(env, other.env);
    db::store_id(conn, other.conn);
    ArgView lock[] = {{op, 1}, {mode, 1}, {user, 15}, {program, 8}, {table, 8}, {key.data(), 80}, {result, 5},
                      {company, 2}, {unit, 8}, {db->database_type, 15}, {env, 4}, {conn, 4}};
    Registry::instance().call(routines::CHK00250, Args(lock, 12));
    ASSERT_EQ(std::string_view(result, 5), "00000");
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(r.result.view(), "00001");
    EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
    EXPECT_EQ(rows_everywhere(), 0);
    EXPECT_FALSE(parameter_file_left());
}

TEST_P(ImportRun, ACompanyWithoutARegisteredPartnerIsNotImported) {
    db->exec("DELETE FROM SUPAEMPR;");
    in_.write("A.XML", "OK 1");
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(r.result.view(), "00199");
    EXPECT_EQ(in_.files(), std::set<std::string>{"A.XML"});
    EXPECT_FALSE(parameter_file_left());
    EXPECT_EQ(r.print_path.trimmed(), "");
}

TEST_P(ImportRun, TheReaderGetsTheBytesTheCompanyCnpjTheNameAndTheDate) {
    in_.write("Nota.xml", std::string("<a>\r\n\0b</a>", 11));
    std::string bytes, cnpj, name, date;
    import(spec([&](const ReadInput& in) {
            bytes = in.bytes, cnpj = in.company_cnpj, name = in.file_name, date = in.run_date;
            return answer(in);
        }),
        in_.path().string());
    EXPECT_EQ(bytes, std::string("<a>\r\n\0b</a>", 11));
    EXPECT_EQ(cnpj, "012345678000195");
    EXPECT_EQ(name, "Nota.xml");
    EXPECT_EQ(date, "20240531");
}

TEST_P(ImportRun, ARunThatOnlyImportsReleasesItsLock) {
    in_.write("A.XML", "OK 1");
    import(spec(), in_.path().string());
    EXPECT_EQ(count("GRLABLOQ"), 0);
}

// ------------------------------------------------------------------ report

// The reports' golden files (ERP_UPDATE_GOLDEN=1 writes them instead).
fs::path golden_path(const std::string& name) { return fs::path(ERP_MTL_GOLDEN_DIR) / name; }
using erp::testing::expect_golden;

TEST_P(ImportRun, ReportOfTwoRefusedFilesMatchesItsGoldenFile) {
    in_.write("NOTA-COM-TRES-ERROS.XML", "FAULTS 3");
    in_.write("NOTA-BOA.XML", "OK 1");
    in_.write("Q-NAO-E-NFE.XML", "qualquer coisa");
    // A name cut at 65 in the report, whose path under "ESPERA" still fits
    // the rows' 100 characters (the test's folder is short by making).
    const std::string cut_name = std::string(62, 'L') + ".XML";
    ASSERT_LE((in_ / "ESPERA" / cut_name).string().size(), 100u) << in_.path();
    in_.write(cut_name, "FAULTS 1");
    const BatchItems r = import(spec(), in_.path().string());
    EXPECT_EQ(r.print_path.trimmed(), (work_.path() / "ADMRRECE").string());
    expect_golden(report(), golden_path("refused_files.txt"));
    EXPECT_EQ(in_.files("ERRO").size(), 3u);
}

TEST_P(ImportRun, TheFiftySecondLineStartsPageTwoWithTheFileName) {
    in_.write("A-PRIMEIRA.XML", "FAULTS 50");
    in_.write("B-SEGUNDA.XML", "FAULTS 12");
    import(spec(), in_.path().string());
    const std::string rep = report();
    expect_golden(rep, golden_path("page_two.txt"));
    EXPECT_EQ(std::count(rep.begin(), rep.end(), '\f'), 1);
}

TEST_P(ImportRun, OnlyTheFirst999FaultsOfADocumentArePrinted) {
    in_.write("MIL.XML", "FAULTS 1000");
    import(spec(), in_.path().string());
    const std::string rep = report();
    // 20 pages of at most 51 lines, each after its heading (four line ends);
    // a page ends its last line before the form feed, the file at its close.
    EXPECT_EQ(std::count(rep.begin(), rep.end(), '\f'), 19);
    EXPECT_EQ(std::count(rep.begin(), rep.end(), '\n'), 999 + 20 * 4 + 19 + 1);
}

TEST_P(ImportRun, TheReportOnThePrinterEndsWithAnEject) {
    const fs::path printed = work_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + printed.string() + "'").c_str(), 1);
    in_.write("A.XML", "FAULTS 2");
    const BatchItems r = import(spec(), in_.path().string(), ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.print_path.trimmed(), ":LP:");
    expect_golden(read_file(printed), golden_path("printer.txt"));
}

TEST_P(ImportRun, NothingRefusedOnThePrinterPrintsNothing) {
    const fs::path printed = work_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + printed.string() + "'").c_str(), 1);
    in_.write("A.XML", "OK 1");
    const BatchItems r = import(spec(), in_.path().string(), ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.print_path.trimmed(), "");
    EXPECT_FALSE(fs::exists(printed));
}

TEST_P(ImportRun, AReportThatCannotBeWrittenEndsTheRun) {
    in_.write("A.XML", "FAULTS 1");
    in_.write("B.XML", "OK 1");
    RecordingFake file_errors(routines::STDR0028);
    const BatchItems r = import(spec(), in_.path().string(), (work_.path() / "sem-pasta" / "ADMRRECE").string());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "ADMRRECE");
    EXPECT_EQ(r.print_path.trimmed(), "");
    EXPECT_EQ(in_.files(), (std::set<std::string>{"A.XML", "B.XML"})) << "the refused file waits for the next run";
    EXPECT_TRUE(parameter_file_left());
}

TEST_P(ImportRun, AMissingParameterFileEndsTheRunAtOnce) {
    RecordingFake file_errors(routines::STDR0028);
    BatchItems r;
    r.parameter_path.set((work_.path() / "nenhum").string());
    r.print_path.set((work_.path() / "ADMRRECE").string());
    ArgView items[] = {arg(r.kind), arg(r.print_path), arg(r.parameter_path), arg(r.result), arg(r.user),
                       arg(r.company), arg(r.unit), ArgView{db->database_type, 15},
                       ArgView{db->env_handle, 4}, ArgView{db->conn_handle, 4}};
    run_import(spec(), Args(items, 10));
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "UTLLRECE");
    EXPECT_EQ(file_errors.calls()[0].args[1], "35");
    EXPECT_EQ(r.print_path.trimmed(), "");
    EXPECT_EQ(r.result.view(), "01442");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ImportRun);

}  // namespace
}  // namespace erp::mtl::testing
