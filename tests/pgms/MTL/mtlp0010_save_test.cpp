// MTLP0010's save chain on both back ends: the header, the resolved
// reference, every line, every instalment, the apportionment, the e-mails,
// the payables and the removal of the interface rows in one transaction;
// the imported file moved from "ESPERA" to the note's month folder beside
// it; a failure anywhere leaving nothing saved, the file where it was and
// the invoice loaded; an event outside the chain rolling it back; the
// invoice's lock released with the key it was taken with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "routines/DEL/DA066R01.hpp"
#include "routines/INS/DA044N01.hpp"
#include "routines/INS/DA047N01.hpp"
#include "routines/INS/DA048N03.hpp"
#include "routines/INS/DA049N03.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/file_status.hpp"
#include "tests/pgms/MTL/mtlp0010_rig.hpp"

namespace erp::mtl::mtlp0010_save_test {
namespace {

using namespace erp::mtl::testing;
namespace fs = std::filesystem;

// Which writer ran, in order, in the chain's own transaction.
const char* const kLogTable = "CREATE TABLE TSTWRLOG (SEQ INTEGER NOT NULL, WHO CHAR(12) NOT NULL, WHAT VARCHAR(120));";

class Mtlp0010Save : public Mtlp0010OnDb {
protected:
    std::string fixture_sql() const override { return Mtlp0010OnDb::fixture_sql() + kLogTable; }

    // A writer's row in the log, on the screen's connection (and so in its
    // transaction).
    int log(const std::string& who, const std::string& what = "") {
        db::StatementRunner runner(ctx());
        return runner.run("INSERT INTO TSTWRLOG VALUES (" + std::to_string(++seq) + ", '" + who + "', '" + what +
                          "')") == 0
                   ? 0
                   : 1;
    }
    // A failure planted at the n-th call of a writer.
    bool fails(const std::string& who) {
        const int n = ++calls[who];
        return failing == who && n == failing_call;
    }

    std::vector<std::string> logged() {
        std::vector<std::string> out;
        char who[12];
        db::for_each_row(ctx(), "SELECT WHO FROM TSTWRLOG ORDER BY SEQ", {db::text(who)}, [&] {
            std::string w(who, 12);
            out.push_back(w.substr(0, w.find_last_not_of(' ') + 1));
            return true;
        });
        return out;
    }

    void SetUp() override {
        Mtlp0010OnDb::SetUp();
        if (HasFailure() || IsSkipped()) return;
        // The payables and the apportionment answer through RESULT-CODE.
        rig.at("CHK00114").on_call = [this](Args a) {
            rig.at("CHK00114").answer = fails("CHK00114") ? 880 : log("CHK00114", std::string(a[6].str()));
        };
        rig.at("CHK00067").on_call = [this](Args a) {
            rig.at("CHK00067").answer = fails("CHK00067") ? 1 : log("CHK00067", std::string(a[0].str()));
        };
    }

    // The steps of "Gravar" as the description raises them, line checks
    // left out: the header, the references, the lines, the instalments and
    // the end steps.
    screen::ScriptedFrontEnd& save_chain() { return save_chain(fe); }
    static screen::ScriptedFrontEnd& save_chain(screen::ScriptedFrontEnd& fe) {
        fe.step('C', "CRITICA-NRM")
            .step('C', "VALIDA-NRM")
            .step('P', "WIN-MTLP0010")
            .step('C', "PROXIMA-REF", {{AT10(reference.current), "000"}})
            .step('P', "WIN2-MTLP0010")
            .step('C', "PROXIMA-REF");
        fe.step('C', "PROXIMA-NRMI", {{AT10(current_line), "000"}});
        for (int i = 0; i < 2; ++i) fe.step('P', "WIN3-MTLP0010").step('C', "PROXIMA-NRMI");
        fe.step('P', "WIN4-MTLP0010").step('C', "PROXIMA-NRFA", {{AT10(current_instalment), "000"}});
        for (int i = 0; i < 2; ++i) fe.step('P', "WIN5-MTLP0010").step('C', "PROXIMA-NRFA");
        return fe.step('P', "RATEIO-VALOR")
            .step('P', "ENVIA-EMAIL")
            .step('P', "CONTAS-PAGAR")
            .step('P', "FINALIZA");
    }
    // The steps to a loaded invoice A whose referenced key resolved to note
    // 45.
    void loaded() { loaded(fe); }
    static void loaded(screen::ScriptedFrontEnd& fe) {
        list_supplier(fe);
        load(fe);
        fe.step('C', "TELA-NRM", {{reference_at(1) + 44, "N0000000045"}});
    }

    int seq = 0;
    std::map<std::string, int> calls;
    std::string failing;
    int failing_call = 0;
    std::vector<std::string> moves;  // "2 folder" and "3 from > to"
    ScopedFake header_writer{routines::DA048N03, [this](Args a) {
                                 if (fails("DA048N03")) return 1;
                                 std::memcpy(a[0].data, "0000000041", 10);
                                 db::StatementRunner runner(ctx());
                                 runner.run("INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, "
                                            "ANRMC_DATA_CHE, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000041', '" +
                                            year_first(a[3].str()) + "', '" + std::string(a[9].str()) + "')");
                                 return runner.result() == 0 ? log("DA048N03", std::string(a[38].str())) : 1;
                             }};
    ScopedFake line_writer{routines::DA049N03, [this](Args a) {
                               if (fails("DA049N03")) {
                                   std::memcpy(a[69].data, "01234", 5);
                                   return 0;
                               }
                               std::memcpy(a[62].data, "00000007", 8);
                               std::memcpy(a[62].data + 8, a[7].data, 2);
                               // The line's own freight and discount (of its four charges).
                               std::string charges;
                               for (std::size_t i : {70, 73}) charges += " " + std::string(a[i].str());
                               return log("DA049N03", std::string(a[7].str()) + " " + std::string(a[35].str()) +
                                                          charges);
                           }};
    ScopedFake instalment_writer{routines::DA044N01, [this](Args a) {
                                     return fails("DA044N01") ? 1
                                                              : log("DA044N01", std::string(a[1].str()) + " " +
                                                                                    std::string(a[4].str()) + " " +
                                                                                    std::string(a[6].str()).substr(0, 5) + "/" +
                                                                                    std::string(a[7].str()).substr(0, 3));
                                 }};
    ScopedFake attachment_writer{routines::DA047N01, [this](Args a) {
                                     return fails("DA047N01") ? 1
                                                              : log("DA047N01", std::string(a[2].str()).substr(0, 21));
                                 }};
    ScopedFake remover{routines::DA066R01, [this](Args a) {
                           if (fails("DA066R01")) return 1;
                           static const char* const tables[] = {"UTLWRELN", "UTLWRELT", "UTLWREDP",
                                                                "UTLWRERF", "UTLWRELG", "UTLWRENF"};
                           const std::string t = tables[a[0].data[0] - '1'];
                           const std::string p = t.substr(3, 5);
                           db::StatementRunner runner(ctx());
                           runner.run("DELETE FROM " + t + " WHERE " + p + "_DATA = '" + year_first(a[1].str()) +
                                      "' AND " + p + "_HORA = '" + std::string(a[2].str()) + "'");
                           return runner.result() == 0 ? log("DA066R01", std::string(a[0].str())) : 1;
                       }};
    // The file-path routine: "2" makes the folder, "3" moves the file.
    ScopedFake paths{routines::STDR0002, [this](Args a) {
                         const std::string first = files::native_path(a[1].str());
                         const std::string second = files::native_path(a[2].str());
                         std::error_code ec;
                         if (a[0].data[0] == '2') {
                             moves.push_back("2 " + first);
                             fs::create_directories(first, ec);
                         } else if (a[0].data[0] == '3') {
                             moves.push_back("3 " + first + " > " + second);
                             if (move_refused) ec = std::make_error_code(std::errc::permission_denied);
                             else fs::rename(first, second, ec);
                         }
                         std::memcpy(a[3].data, ec ? "01507" : "00000", 5);
                         return 0;
                     }};
    bool move_refused = false;
};

TEST_P(Mtlp0010Save, TheWholeNoteIsSavedAndTheFileMovesToItsMonthFolder) {
    loaded();
    save_chain();
    // After the save: the lock of invoice A as the reader took it.
    std::string lock_after;
    rig.at("CBXP0019").on_call = [&](Args a) {
        text_store(a[4].bytes(), "F");  // the register's partner types
        lock_after = count("GRLABLOQ WHERE ABLOQ_TABELA = 'UTLWRECE' AND ABLOQ_CHAVE LIKE '202112010000123456%'");
    };
    fe.step('C', "TIPO-EMPRESA");
    end();
    run();
    const std::size_t finished = fe.screens().size() - 2;
    const std::string d = fe.screen_at(finished).data;
    EXPECT_EQ(d.substr(kResult10, 5), "00000");
    // What was saved, with the number the series handed out.
    EXPECT_EQ(fe.screen_at(finished).message, "NOTA DE RECEBIMENTO 0000000041 DA NF NFE 001 000012 345 INCLUÍDA");
    EXPECT_EQ(logged(), (std::vector<std::string>{"DA048N03", "DA047N01", "DA049N03", "DA049N03", "DA044N01",
                                                  "DA044N01", "CHK00067", "CHK00067", "CHK00114", "DA066R01",
                                                  "DA066R01", "DA066R01", "DA066R01", "DA066R01", "DA066R01"}));
    // The header under the new number, with its counter of lines, and the
    // writers' arguments.
    EXPECT_EQ(one("SELECT ANRMC_DATA_CHE FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000041'"), "20211205");
    EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE WHO = 'DA048N03'"), "002");
    // Line 1 with its own freight 7.88 and discount 1.50; the second
    // instalment with the supplier's bill numbers.
    EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE SEQ = 3"),
              "001 ITEM-A           000000000788 000000000150");
    EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE SEQ = 4").substr(0, 10), "002 ITEM-A");
    EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE SEQ = 6"), "20012022 000000005000 345/2/345");
    EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE SEQ = 9"), "I");
    EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE SEQ = 2"), "ARQUIVO ORIGEM DA NRM");
    // The observations of the header and of line 1; the reference.
    EXPECT_EQ(count("ADMANRMO WHERE ANRMO_NUM_NRM = '0000000041' AND ANRMO_LINHA_NRM = '000'"), "1");
    EXPECT_EQ(one("SELECT ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_NUM_NRM = '0000000041' AND "
                  "ANRMO_LINHA_NRM = '001'"),
              "INFO DA LINHA");
    EXPECT_EQ(one("SELECT ANRRF_NUM_NREF FROM ADMANRRF WHERE ANRRF_NUM_NRM = '0000000041'"), "0000000045");
    // Invoice A left the interface; B stays.
    EXPECT_EQ(count("UTLWRENF WHERE WRENF_HORA = '0000123456'"), "0");
    EXPECT_EQ(count("UTLWRELN"), "0");
    EXPECT_EQ(count("UTLWRENF"), "1");
    // The file in the month folder of the note date 05/12/2021.
    EXPECT_FALSE(fs::exists(folder.path + "/ESPERA/x.xml"));
    EXPECT_TRUE(fs::exists(folder.path + "/202112/x.xml"));
    EXPECT_EQ(moves, (std::vector<std::string>{"2 " + folder.path + "/202112",
                                               "3 " + attachment + " > " + folder.path + "/202112/x.xml"}));
    EXPECT_EQ(d.substr(AT10(attachment), attachment.size()), folder.path + "/202112/x.xml");
    // The invoice left the list; B is shown; its lock went with the key the
    // reader took it with.
    EXPECT_EQ(d.substr(AT10(invoice_count), 3), "001");
    EXPECT_EQ(d.substr(AT10(current_invoice), 3), "001");
    EXPECT_EQ(d.substr(invoice_at(1) + 24, 10), "0000200000");
    EXPECT_EQ(lock_after, "0");
    EXPECT_EQ(d.substr(AT10(note_number), 10), "0000000041");
    EXPECT_EQ(d.substr(AT10(mode), 1), "I");
    EXPECT_EQ(d.substr(line_at(1) + 403, 10), "0000000700");
}

TEST_P(Mtlp0010Save, AFailureAnywhereLeavesNothingAndTheInvoiceLoaded) {
    struct Case {
        const char* writer;
        int call;
        const char* result;
    } cases[] = {
        {"DA048N03", 1, "00003"},  // the header
        {"DA047N01", 1, "00003"},  // the attachment, after the move
        {"DA049N03", 2, "01234"},  // the second line, with its own message
        {"DA044N01", 2, "00003"},  // the second instalment
        {"CHK00067", 2, "00001"},  // the apportionment's second function
        {"CHK00114", 1, "00880"},  // the payables
        {"DA066R01", 4, "00003"},  // the interface rows, half removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        cancel(kMtlp0010Path);
        area = caller_area();
        seq = 0;
        calls.clear();
        moves.clear();
        failing = c.writer;
        failing_call = c.call;
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        loaded(script);
        save_chain(script);
        end(script);
        run();
        const std::size_t last = script.screens().size() - 1;
        const std::string d = script.screen_at(last).data;
        EXPECT_EQ(d.substr(kResult10, 5), c.result);
        EXPECT_FALSE(script.screen_at(last).message.empty());
        EXPECT_EQ(logged(), std::vector<std::string>{});
        EXPECT_EQ(count("ADMANRMC"), "0");
        EXPECT_EQ(count("ADMANRMO"), "0");
        EXPECT_EQ(count("ADMANRRF"), "0");
        EXPECT_EQ(count("UTLWRENF"), "2");
        EXPECT_EQ(count("UTLWRELN"), "2");
        EXPECT_TRUE(fs::exists(attachment));
        EXPECT_FALSE(fs::exists(folder.path + "/202112/x.xml"));
        // The invoice stays loaded and listed, unnumbered, its file where it
        // was; no later step ran.
        EXPECT_EQ(d.substr(AT10(note_number), 10), "0000000000");
        EXPECT_EQ(d.substr(AT10(attachment), attachment.size()), attachment);
        EXPECT_EQ(d.substr(AT10(invoice_count), 3), "002");
        EXPECT_EQ(d.substr(AT10(line_count), 4), "0002");
        EXPECT_EQ(d.substr(line_at(1) + 403, 10), "0000000000");
        EXPECT_EQ(calls["DA066R01"], std::string(c.writer) == "DA066R01" ? 4 : 0);
    }
}

TEST_P(Mtlp0010Save, AnEventOutsideTheChainRollsItBack) {
    loaded();
    fe.step('C', "CRITICA-NRM").step('P', "WIN-MTLP0010").step('C', "MONTA-NRM", {{AT10(current_invoice), "002"}});
    // A later save step of the chain finds it closed and writes nothing.
    fe.step('P', "CONTAS-PAGAR");
    end();
    run();
    const std::size_t header = fe.screens().size() - 3;
    EXPECT_EQ(fe.screen_at(header).data.substr(AT10(note_number), 10), "0000000041");
    const std::string d = fe.screen_at(header + 1).data;
    EXPECT_EQ(d.substr(kResult10, 5), "00000");
    EXPECT_EQ(d.substr(AT10(note_number), 10), "0000000000");
    EXPECT_EQ(d.substr(AT10(invoice_number), 10), "0000200000");  // the event itself ran
    EXPECT_EQ(calls["CHK00114"], 0);
    EXPECT_EQ(count("ADMANRMC"), "0");
    EXPECT_TRUE(fs::exists(attachment));
    EXPECT_EQ(moves.size(), 3u);  // folder, move, move back
}

TEST_P(Mtlp0010Save, NoSaveStepWithoutANumberOrWithAMessage) {
    loaded();
    // No header saved: the later steps write nothing.
    fe.step('P', "WIN3-MTLP0010", {{AT10(current_line), "001"}})
        .step('P', "WIN5-MTLP0010", {{AT10(current_instalment), "001"}})
        .step('P', "CONTAS-PAGAR")
        .step('P', "FINALIZA")
        // A check's message: no header either.
        .step('P', "WIN-MTLP0010", {{kResult10, "00210"}});
    end();
    run();
    EXPECT_EQ(calls["DA049N03"] + calls["DA044N01"] + calls["CHK00114"] + calls["DA066R01"] + calls["DA048N03"], 0);
    EXPECT_EQ(count("UTLWRENF"), "2");
}

TEST_P(Mtlp0010Save, AFileThatCannotMoveStaysAndTheNoteIsSavedWithAWarning) {
    struct Case {
        const char* name;
        std::string path;  // blank: the fixture's
        bool refused;
    } cases[] = {
        {"move refused", "", true},
        {"not in ESPERA", folder.path + "/OUTRA/x.xml", false},
        {"climbing", folder.path + "/ESPERA/../ESPERA/x.xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        seq = 0;
        calls.clear();
        moves.clear();
        move_refused = c.refused;
        ASSERT_EQ(db->exec("DELETE FROM TSTWRLOG;\nDELETE FROM ADMANRMC;\nDELETE FROM ADMANRMO;\nDELETE FROM ADMANRRF;\n"),
                  "");
        ASSERT_EQ(db->exec("DELETE FROM UTLWRENF;\nDELETE FROM UTLWRELN;\nDELETE FROM UTLWREDP;\nDELETE FROM UTLWRERF;\n"),
                  "");
        ASSERT_EQ(db->exec(interface_rows(c.path.empty() ? attachment : c.path)), "");
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        loaded(script);
        save_chain(script);
        end(script);
        run();
        const std::string expected = c.path.empty() ? attachment : c.path;
        const std::size_t last = script.screens().size() - 1;
        EXPECT_EQ(script.screen_at(last).data.substr(kResult10, 5), "01507");
        EXPECT_EQ(script.screen_at(last).message, "Erro ao trocar o Arquivo de Diretório");
        EXPECT_EQ(script.screen_at(last).data.substr(AT10(attachment), expected.size()), expected);
        EXPECT_EQ(count("ADMANRMC"), "1");
        EXPECT_EQ(count("UTLWRENF"), "1");
        EXPECT_TRUE(fs::exists(attachment));
        EXPECT_EQ(one("SELECT WHAT FROM TSTWRLOG WHERE WHO = 'DA047N01'"), "ARQUIVO ORIGEM DA NRM");
        EXPECT_EQ(moves.size(), c.refused ? 2u : 0u);
    }
}

// A relative path, as the demo's rows hold theirs, is read from the
// connection file's folder when the working folder has no such file; the
// note keeps the month folder's path in the same relative form.
TEST_P(Mtlp0010Save, ARelativePathIsReadFromTheConnectionFilesFolder) {
    const std::string relative = "importacao/ESPERA/x.xml";
    fs::create_directories(folder.path + "/importacao/ESPERA");
    fs::rename(attachment, folder.path + "/" + relative);
    const char* before = std::getenv("ERP_CONNECTION_FILE");
    const std::string saved = before ? before : "";
    setenv("ERP_CONNECTION_FILE", (folder.path + "/erp.conn").c_str(), 1);
    ASSERT_EQ(db->exec("DELETE FROM UTLWRENF;\nDELETE FROM UTLWRELN;\nDELETE FROM UTLWREDP;\nDELETE FROM UTLWRERF;\n"),
              "");
    ASSERT_EQ(db->exec(interface_rows(relative)), "");
    loaded();
    save_chain();
    end();
    run();
    if (before) setenv("ERP_CONNECTION_FILE", saved.c_str(), 1);
    else unsetenv("ERP_CONNECTION_FILE");
    const std::size_t last = fe.screens().size() - 1;
    EXPECT_EQ(fe.screen_at(last).data.substr(kResult10, 5), "00000");
    EXPECT_EQ(moves, (std::vector<std::string>{"2 " + folder.path + "/importacao/202112",
                                               "3 " + folder.path + "/" + relative + " > " + folder.path +
                                                   "/importacao/202112/x.xml"}));
    EXPECT_TRUE(fs::exists(folder.path + "/importacao/202112/x.xml"));
    EXPECT_EQ(fe.screen_at(last).data.substr(AT10(attachment), 24), "importacao/202112/x.xml ");
}

TEST_P(Mtlp0010Save, LeavingAnInvoiceReleasesItsLock) {
    // The lock of invoice A at the start, once listed, once left.
    std::vector<std::string> held;
    rig.at("CBXP0019").on_call = [&](Args a) {
        text_store(a[4].bytes(), "F");  // the register's partner types
        held.push_back(count("GRLABLOQ WHERE ABLOQ_TABELA = 'UTLWRECE' AND ABLOQ_CHAVE LIKE '202112010000123456%'"));
    };
    list_supplier();
    fe.step('C', "TIPO-EMPRESA").step('B', "UTLWRECE").step('C', "TIPO-EMPRESA");
    end();
    run();
    EXPECT_EQ(held, (std::vector<std::string>{"0", "1", "0"}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0010Save);

// Where an imported file goes: only out of a last folder "ESPERA", into the
// note's year and month beside it, in the stored path's own separators.
TEST(Mtlp0010MonthFolder, OnlyFromEsperaToTheMonthBesideIt) {
    struct Case {
        const char* stored;
        const char* date;
        const char* folder;
        const char* target;
    } cases[] = {
        {"C:\\NFE\\ESPERA\\x.xml", "05122021", "C:\\NFE\\202112", "C:\\NFE\\202112\\x.xml"},
        {"/dados/nfe/ESPERA/x.xml   ", "31012022", "/dados/nfe/202201", "/dados/nfe/202201/x.xml"},
        {"ESPERA\\x.xml", "05122021", "", ""},                 // no folder beside it
        {"C:\\NFE\\ESPERA\\SUB\\x.xml", "05122021", "", ""},  // not the last folder
        {"C:\\NFE\\ESPERA2\\x.xml", "05122021", "", ""},
        {"C:\\NFE\\..\\ESPERA\\x.xml", "05122021", "", ""},   // climbing
        {"C:\\NFE\\ESPERA\\", "05122021", "", ""},              // no file name
        {"", "05122021", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const MonthFolderMove m = month_folder_move(c.stored, c.date);
        EXPECT_EQ(m.folder, c.folder);
        EXPECT_EQ(m.target, c.target);
    }
    EXPECT_EQ(month_folder_move("C:\\NFE\\ESPERA\\x.xml", "05122021").native_target, "C:/NFE/202112/x.xml");
    // From a base folder: the stored form kept, the paths to move from it.
    const MonthFolderMove based = month_folder_move("importacao/ESPERA/x.xml", "05122021", "/var/erp/");
    EXPECT_EQ(based.target, "importacao/202112/x.xml");
    EXPECT_EQ(based.at_source, "/var/erp/importacao/ESPERA/x.xml");
    EXPECT_EQ(based.at_target, "/var/erp/importacao/202112/x.xml");
}

}  // namespace
}  // namespace erp::mtl
