// The company e-mail screens on both back ends: the reader PURV0005 (the
// company held, the purpose groups joined), the purpose-group screen
// PURP0005 (the lists split and saved, the refusals) and the additional
// addresses screen PURP0007 (the identification checks, the window, the
// save in one transaction), through the scripted front end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/PUR/PURP0005.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/DEL/DA021R01.hpp"
#include "routines/INS/DA021N01.hpp"
#include "routines/PUR/PURV0005.hpp"
#include "routines/PUR/PURV0007.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0005_test {
namespace {

using erp::testing::pad;
std::string rtrim(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Supplier F 08503 with addresses in two groups, one of no group and two
// free ones; supplier F 00310 without addresses; a company whose type is a
// quote.
class CompanyMailTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_NOME_ABREV, AEMPR_STATUS, "
               "AEMPR_CGC_CPF) VALUES ('F', '08503', '012345678000195', '00000000000', 'WESERLAGER', 'AT', 'J'), "
               "('F', '00310', '061234560001950', '00000000000', 'Acos Paulista', 'AT', 'J'), "
               "('''', '00007', '000000000000000', '12345678909', 'ASPAS', 'IN', 'F');\n"
               "INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES "
               "('F', '08503', 'S', 'QUALIDADEX', 'qx@weser.de'), "
               "('F', '08503', 'S', 'QUALIDADE01', 'q1@weser.de'), "
               "('F', '08503', 'S', 'NFE-ENVIO01', 'nfe eins@weser.de'), "
               "('F', '08503', 'S', 'NFE-ENVIO02', 'nfe2@weser.de'), "
               "('F', '08503', 'S', 'OUTRO01', 'outro@weser.de'), "
               "('F', '08503', ' ', 'SITE', 'www.weser.de'), "
               "('F', '08503', ' ', 'VENDAS', 'vendas@weser.de'), "
               "('''', '00007', 'S', 'NFE-COPIA01', 'aspas@exemplo.com.br');\n";
    }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        erp::testing::fill_test_session(session);
        session.parameters.set("");
    }
    void TearDown() override {
        cancel(kPurp0005Path);
        cancel(kPurp0007Path);
        cancel(routines::PURV0005);
        cancel(routines::PURV0007);
        DbTest::TearDown();
    }
    std::string one(const std::string& sql) {
        char value[64];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(ctx(), sql, {db::text(value)})) return "<none>";
        return rtrim(std::string(value, sizeof value));
    }
    // The company's rows of one access: "IDENTIFICATION=address" in
    // identification order, trailing blanks dropped.
    std::vector<std::string> rows(const char* type, const char* code, const char* access) {
        std::vector<std::string> out;
        char id[20], address[50];
        db::for_each_row(ctx(),
                         std::string("SELECT AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW FROM SUPAMAIL WHERE AMAIL_TIPO = '") +
                             type + "' AND AMAIL_CODIGO = '" + code + "' AND AMAIL_ACESSO = '" + access +
                             "' ORDER BY AMAIL_IDENTIFICA",
                         {db::text(id), db::text(address)}, [&] {
                             out.push_back(rtrim(std::string(id, 20)) + "=" + rtrim(std::string(address, 50)));
                             return true;
                         });
        return out;
    }
    // Another user holds the company.
    void held_by_bruno(const char* key) {
        Text<1> op("1"), m("U");
        Text<15> other("BRUNO");
        Text<8> id("PURP0005"), table("SUPAEMPR");
        Text<80> k(key);
        Num<5> rc;
        Text<2> company("01");
        Text<8> unit("UNID01");
        Text<15> type("SYBASEANY");
        call(routines::CHK00250, op, m, other, id, table, k, rc, company, unit, type, env, conn);
        ASSERT_EQ(rc.view(), "00000");
    }

    SessionRecord session;
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    std::string stored_settings;
    RecordingFake settings{routines::CHK00056, [this](Args a) {
                               const bool reading = a[0].data[0] == ' ';
                               if (reading && !stored_settings.empty()) text_store(a[3].bytes(), stored_settings);
                               text_store(a[4].bytes(), reading && stored_settings.empty() ? "00003" : "00000");
                               return 0;
                           }};
    RecordingFake launcher{routines::STDR0038, [](Args a) {
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

// ------------------------------------------------------------------ PURV0005

struct ReaderCall {
    Text<18> op;
    Text<1> type;
    Num<5> code;
    Num<15> cgc;
    Num<11> cpf;
    Text<20> name;
    Text<2> status;
    Text<1> flag;
    Text<1> access;
    Text<500> envio, copia, qualidade, carta, ordem;
    Text<1> mode;
    Text<15> user{"ANA"};
    Text<8> caller{"PURP0005"};
    Num<5> rc;
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> dbtype{"SYBASEANY"};

    void run(char (&env)[4], char (&conn)[4]) {
        call_reader(CompanyMailRead{.head = {.operation = op, .company_type = type, .company_code = code,
                                             .cgc = cgc, .cpf = cpf, .short_name = name, .status = status,
                                             .doc_flag = flag, .access = access},
                                    .nfe_sending = envio, .nfe_copy = copia, .quality = qualidade,
                                    .collection_letter = carta, .purchase_order = ordem, .mode = mode, .user = user,
                                    .caller = caller, .result = rc},
                    {arg(company), arg(unit), arg(dbtype), arg(env), arg(conn)});
    }
};

using Purv0005Test = CompanyMailTest;

TEST_P(Purv0005Test, TheCompanyIsReadAndHeldOrRefused) {
    struct Case {
        const char* type;
        const char* code;
        bool elsewhere;      // another user holds it
        const char* rc;
        const char* name;    // after the call
        const char* mode;
        const char* locks;   // GRLABLOQ rows of ANA afterwards
    } cases[] = {
        {"F", "08503", false, "00000", "WESERLAGER", "A", "1"},
        {"F", "09999", false, "00091", "antes", " ", "0"},   // not found: nothing written, no lock
        {"F", "00310", true, "00001", "Acos Paulista", "A", "0"},  // held elsewhere: shown, not held
        {"'", "00007", false, "00000", "ASPAS", "A", "1"},   // a quote in the type stays data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.code);
        ASSERT_EQ(db->exec("DELETE FROM GRLABLOQ"), "");
        if (c.elsewhere) held_by_bruno((std::string(c.type) + c.code).c_str());
        ReaderCall r;
        r.op.set("COD-EMPRESA");
        r.type.set(c.type);
        text_store(r.code.bytes(), c.code);
        r.name.set("antes");
        r.run(env, conn);
        EXPECT_EQ(r.rc.view(), c.rc);
        EXPECT_EQ(rtrim(std::string(r.name.view())), c.name);
        EXPECT_EQ(r.mode.view(), c.mode);
        EXPECT_EQ(one("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_MATRICULA LIKE 'ANA%'"), c.locks);
    }
    ReaderCall r;
    r.op.set("COD-EMPRESA");
    r.type.set("F");
    text_store(r.code.bytes(), "08503");
    ASSERT_EQ(db->exec("DELETE FROM GRLABLOQ"), "");
    r.run(env, conn);
    EXPECT_EQ(r.cgc.view(), "012345678000195");
    EXPECT_EQ(r.status.view(), "AT");
    EXPECT_EQ(r.flag.view(), "J");
    EXPECT_EQ(one("SELECT ABLOQ_CHAVE FROM GRLABLOQ WHERE ABLOQ_TABELA = 'SUPAEMPR'"), "F08503");
}

TEST_P(Purv0005Test, RowsGoToTheirGroupsInIdentificationOrder) {
    ReaderCall r;
    r.op.set("CARREGA-DADOS");
    r.type.set("F");
    text_store(r.code.bytes(), "08503");
    r.access.set("S");
    r.run(env, conn);
    EXPECT_EQ(r.rc.view(), "00000");
    EXPECT_EQ(r.qualidade.view(), pad("q1@weser.de;qx@weser.de", 500));     // QUALIDADE01, QUALIDADEX
    EXPECT_EQ(r.envio.view(), pad("nfe eins@weser.de;nfe2@weser.de", 500));  // an inner blank kept
    EXPECT_EQ(r.copia.view(), pad("", 500));
    EXPECT_EQ(r.carta.view(), pad("", 500));
    EXPECT_EQ(r.ordem.view(), pad("", 500));  // OUTRO01 belongs to no group

    ReaderCall q;  // a quote in the type stays data
    q.op.set("CARREGA-DADOS");
    q.type.set("'");
    text_store(q.code.bytes(), "00007");
    q.access.set("S");
    q.run(env, conn);
    EXPECT_EQ(q.copia.view(), pad("aspas@exemplo.com.br", 500));

    ReaderCall other;  // another operation changes nothing
    other.op.set("XPTO");
    other.type.set("F");
    text_store(other.code.bytes(), "08503");
    other.access.set("S");
    other.name.set("antes");
    other.run(env, conn);
    EXPECT_EQ(other.rc.view(), "00000");
    EXPECT_EQ(other.qualidade.view(), pad("", 500));
    EXPECT_EQ(rtrim(std::string(other.name.view())), "antes");
}

TEST_P(Purv0005Test, TenLongAddressesDoNotFitTheList) {
    std::string values;
    for (int n = 1; n <= 10; ++n) {
        const std::string address = std::string(45, 'a' + n - 1) + "@x.de";  // 50 characters
        values += std::string(n > 1 ? ", " : "") + "('F', '00310', 'S', 'CARTA-COLETA" + (n < 10 ? "0" : "") +
                  std::to_string(n) + "', '" + address + "')";
    }
    ASSERT_EQ(db->exec("INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, "
                       "AMAIL_E_MAIL_WWW) VALUES " + values),
              "");
    ReaderCall r;
    r.op.set("CARREGA-DADOS");
    r.type.set("F");
    text_store(r.code.bytes(), "00310");
    r.access.set("S");
    r.run(env, conn);
    EXPECT_EQ(r.rc.view(), "00597");
    // The nine that fit are shown whole; the tenth is not cut.
    EXPECT_EQ(rtrim(std::string(r.carta.view())).size(), 9u * 50 + 8);
}

// ------------------------------------------------------------------ PURP0005

using B5 = Purp0005Block;
#define AT5(m) offsetof(B5, m)
constexpr std::size_t kType5 = AT5(c) + offsetof(CompanyMailHead, company_type);
constexpr std::size_t kCode5 = AT5(c) + offsetof(CompanyMailHead, company_code);
constexpr std::size_t kMode5 = AT5(c);

class Purp0005Test : public CompanyMailTest {
protected:
    screen::ScriptedFrontEnd& event(char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
        fields.insert(fields.begin(), {AT5(result), "00000"});
        return fe.step(letter, name, std::move(fields));
    }
    void load(const char* code = "08503") { event('C', "COD-EMPRESA", {{kType5, "F"}, {kCode5, code}}); }
    void run() {
        fe.step(' ', "", {{kMode5, "F"}});
        call(kPurp0005Path, session, env, conn);
    }
    std::string after(std::size_t n, std::size_t offset, std::size_t width) {
        return fe.screen_at(n).data.substr(offset, width);
    }
    std::string result_after(std::size_t n) { return after(n, AT5(result), 5); }
};

TEST_P(Purp0005Test, AListIsSplitIntoNumberedRows) {
    std::string eleven;
    for (int n = 1; n <= 11; ++n) eleven += std::string(n > 1 ? ";" : "") + "e" + std::to_string(n) + "@x.de";
    const std::string long51 = std::string(46, 'l') + "@x.de";  // 51 characters
    // A list that does not fit (an eleventh address, an address of 51
    // characters) is refused naming the limit, and the rows stay as the
    // case before left them.
    struct Case {
        std::string list;
        std::vector<std::string> stored;  // QUALIDADE rows
        std::string result = "00000";
        std::string message = {};
    } cases[] = {
        {"a@x.de;b@x.de", {"QUALIDADE01=a@x.de", "QUALIDADE02=b@x.de"}},
        {";a@x.de", {"QUALIDADE02=a@x.de"}},
        {eleven, {"QUALIDADE02=a@x.de"}, "00597", "Qualidade: 11 endereços, até 10 por finalidade"},
        {long51, {"QUALIDADE02=a@x.de"}, "00597", "Qualidade: endereço 1 com mais de 50 caracteres"},
        {"x@x.de;;;;;;;;;y@x.de", {"QUALIDADE01=x@x.de", "QUALIDADE10=y@x.de"}},
        {"a@x.de;  b@x.de", {"QUALIDADE01=a@x.de", "QUALIDADE02=  b@x.de"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        fe = screen::ScriptedFrontEnd{};
        load();                                                              // 1
        event('P', "WIN-PURP0005", {{AT5(qualidade), pad(c.list, 500)}});   // 2
        run();
        cancel(kPurp0005Path);
        session.first_call.set("S");
        EXPECT_EQ(result_after(1), "00000");
        EXPECT_EQ(result_after(2), c.result);
        if (!c.message.empty()) {
            EXPECT_EQ(after(2, AT5(head) + 2, utf8_to_latin1(c.message).size()), utf8_to_latin1(c.message));
        }
        std::vector<std::string> quality;
        for (const std::string& r : rows("F", "08503", "S"))
            if (r.rfind("QUALIDADE", 0) == 0) quality.push_back(r);
        EXPECT_EQ(quality, c.stored);
    }
    // The other groups were written back as loaded; the row of no group is
    // gone; the free addresses are untouched.
    EXPECT_EQ(rows("F", "08503", "S"),
              (std::vector<std::string>{"NFE-ENVIO01=nfe eins@weser.de", "NFE-ENVIO02=nfe2@weser.de"}));
    EXPECT_EQ(rows("F", "08503", " ").size(), 2u);
    EXPECT_EQ(one("SELECT COUNT(*) FROM GRLABLOQ"), "0");  // released by the save
}

TEST_P(Purp0005Test, ASaveWritesOnlyForTheCompanyHeldAndReadWhole) {
    RecordingFake release{routines::DA019R01};
    load();                                                                       // 1
    event('P', "WIN-PURP0005", {{AT5(nfe_envio), pad("novo@weser.de", 500)}});   // 2
    event('P', "WIN-PURP0005", {{AT5(nfe_envio), pad("outra@weser.de", 500)}});  // 3 no new load
    load("00000");                                                                // 4 code zero
    event('P', "WIN-PURP0005");                                                   // 5
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(result_after(4), "00091");
    EXPECT_EQ(result_after(5), "00091");
    EXPECT_EQ(rows("F", "08503", "S"), (std::vector<std::string>{"NFE-ENVIO01=novo@weser.de", "QUALIDADE01=q1@weser.de",
                                                                  "QUALIDADE02=qx@weser.de"}));
    ASSERT_FALSE(release.calls().empty());
    EXPECT_EQ(release.calls()[0].args[0] + release.calls()[0].args[3], "2SUPAEMPR");
}

TEST_P(Purp0005Test, CodeZeroCallsNoReader) {
    RecordingFake reader{routines::PURV0005};
    load("00000");
    run();
    EXPECT_EQ(result_after(1), "00091");
    EXPECT_TRUE(reader.calls().empty());
}

TEST_P(Purp0005Test, ARefusedLockKeepsTheListsAndRefusesTheSave) {
    held_by_bruno("F08503");
    event('C', "COD-EMPRESA", {{kType5, "F"}, {kCode5, "08503"}, {AT5(qualidade), pad("antes@x.de", 500)}});  // 1
    event('P', "WIN-PURP0005");                                                                              // 2
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(after(1, AT5(c) + offsetof(CompanyMailHead, short_name), 10), "WESERLAGER");
    EXPECT_EQ(after(1, AT5(qualidade), 10), "antes@x.de");
    EXPECT_EQ(result_after(2), "00001");
    EXPECT_EQ(rows("F", "08503", "S").size(), 5u);
}

TEST_P(Purp0005Test, AFailingInsertRollsTheSaveBack) {
    RecordingFake insert{routines::DA021N01, [](Args) { return -1; }};
    load();
    event('P', "WIN-PURP0005");
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(rows("F", "08503", "S").size(), 5u);
    EXPECT_EQ(one("SELECT COUNT(*) FROM GRLABLOQ"), "0");  // the end step let it go
}

TEST_P(Purp0005Test, TheTypeIsRememberedAndAStartWithACompanyLoadsIt) {
    stored_settings = "C";
    run();
    EXPECT_EQ(after(0, AT5(c) + offsetof(CompanyMailHead, type_choice), 1), "C");
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[0], "A");

    cancel(kPurp0005Path);
    settings.clear();
    stored_settings.clear();
    fe = screen::ScriptedFrontEnd{};
    session.first_call.set("S");
    session.start_mode.set("1");
    std::memcpy(session.data() + 187, "F08503", 6);
    run();
    EXPECT_EQ(after(0, AT5(result), 5), "00000");
    EXPECT_EQ(after(0, AT5(qualidade), 23), "q1@weser.de;qx@weser.de");
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[0], "I");
    EXPECT_EQ(settings.calls()[1].args[3].substr(0, 1), "F");
}

// ------------------------------------------------------------------ PURP0007

using B7 = Purp0007Block;
#define AT7(m) offsetof(B7, m)
constexpr std::size_t kType7 = AT7(c) + offsetof(CompanyMailHead, company_type);
constexpr std::size_t kCode7 = AT7(c) + offsetof(CompanyMailHead, company_code);
constexpr std::size_t kMode7 = AT7(c);
constexpr std::size_t kId7 = AT7(c) + offsetof(CompanyMailHead, identification);
constexpr std::size_t kAddress7 = AT7(c) + offsetof(CompanyMailHead, address);
std::size_t row_at(std::size_t n) { return AT7(rows) + (n - 1) * sizeof(AddressRow); }

class Purp0007Test : public CompanyMailTest {
protected:
    screen::ScriptedFrontEnd& event(char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
        fields.insert(fields.begin(), {AT7(result), "00000"});
        return fe.step(letter, name, std::move(fields));
    }
    // The company read and its rows loaded: two events.
    void load(const char* code = "08503") {
        event('C', "COD-EMPRESA", {{kType7, "F"}, {kCode7, code}});
        event('C', "CARREGA-TELA");
    }
    void run() {
        fe.step(' ', "", {{kMode7, "F"}});
        call(kPurp0007Path, session, env, conn);
    }
    std::string after(std::size_t n, std::size_t offset, std::size_t width) {
        return fe.screen_at(n).data.substr(offset, width);
    }
    std::string result_after(std::size_t n) { return after(n, AT7(result), 5); }
    std::string num_after(std::size_t n, std::size_t offset) { return after(n, offset, 3); }
    // n free addresses of F 00310: "ID01" ... numbered in order.
    void free_rows(int n) {
        std::string values;
        for (int i = 1; i <= n; ++i)
            values += std::string(i > 1 ? ", " : "") + "('F', '00310', ' ', 'ID" + (i < 10 ? "0" : "") +
                      std::to_string(i) + "', 'e" + std::to_string(i) + "@x.de')";
        ASSERT_EQ(db->exec("INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, "
                           "AMAIL_E_MAIL_WWW) VALUES " + values),
                  "");
    }
};

TEST_P(Purp0007Test, IdentificationsAreCheckedForTheSelectedRow) {
    struct Case {
        const char* id;
        const char* line;  // the selected line
        const char* rc;
    } cases[] = {
        {"", "001", "00554"},
        {"CARTA-COLETA01", "003", "01742"},
        {"ORDEM-COMPRA", "003", "01742"},
        {"NFE-ENVIOX", "003", "01742"},
        {"NFE-COPIA99", "003", "01742"},
        {"QUALIDADE01", "003", "00000"},
        {"VENDAS", "001", "00863"},  // row 2's
        {"SITE", "001", "00000"},    // row 1's own
    };
    load();  // 1, 2
    for (const Case& c : cases)
        event('C', "DADOS-EMPRESA", {{AT7(window_line), c.line}, {kId7, pad(c.id, 20)}});
    run();
    EXPECT_EQ(num_after(2, AT7(row_count)), "002");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(result_after(3 + i), cases[i].rc);
    }
    // A refused identification goes back to its row's own.
    EXPECT_EQ(after(3, kId7, 20), pad("SITE", 20));
    EXPECT_EQ(after(3, AT7(lines) + 2, 20), pad("SITE", 20));
    EXPECT_EQ(after(4, kId7, 20), pad("", 20));
}

TEST_P(Purp0007Test, RemovingKeepsTheWindowOnTheRows) {
    free_rows(11);
    struct Case {
        const char* start;
        const char* line;
        const char* count;
        const char* start_after;
        const char* line_after;
    } cases[] = {
        {"010", "002", "010", "010", "001"},
        {"011", "001", "010", "010", "001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + c.line);
        fe = screen::ScriptedFrontEnd{};
        load("00310");                                                                      // 1, 2
        event('C', "EXCLUI-LINHA", {{AT7(window_start), c.start}, {AT7(window_line), c.line}});  // 3
        run();
        cancel(kPurp0007Path);
        session.first_call.set("S");
        EXPECT_EQ(num_after(3, AT7(row_count)), c.count);
        EXPECT_EQ(num_after(3, AT7(window_start)), c.start_after);
        EXPECT_EQ(num_after(3, AT7(window_line)), c.line_after);
        EXPECT_EQ(after(3, row_at(11) + 2, 20), pad("", 20));
    }
    // The only row removed; then removing from the empty table.
    ASSERT_EQ(db->exec("DELETE FROM SUPAMAIL WHERE AMAIL_CODIGO = '00310' AND AMAIL_IDENTIFICA <> 'ID01'"), "");
    fe = screen::ScriptedFrontEnd{};
    load("00310");                                                                         // 1, 2
    event('C', "EXCLUI-LINHA", {{AT7(window_start), "001"}, {AT7(window_line), "001"}});  // 3
    event('C', "EXCLUI-LINHA");                                                            // 4
    run();
    EXPECT_EQ(num_after(3, AT7(row_count)), "000");
    EXPECT_EQ(num_after(3, AT7(window_start)), "001");
    EXPECT_EQ(num_after(4, AT7(row_count)), "000");
}

TEST_P(Purp0007Test, AcceptingAndPaging) {
    load();                                                                                 // 1, 2
    event('P', "WIN-PURP0007", {{AT7(window_start), "021"}, {AT7(window_line), "005"}, {kMode7, "I"},
                                {kId7, pad("FAR", 20)}, {kAddress7, pad("far@x.de", 50)}});  // 3 row 25
    event('P', "WIN-PURP0007", {{AT7(window_start), "001"}, {AT7(window_line), "001"}, {kMode7, "A"},
                                {kId7, pad("SITE", 20)}, {kAddress7, pad("www.neu.de", 50)}});  // 4 row 1, in use
    event('C', "PRO-FINAL", {{AT7(window_start), "085"}});                                   // 5
    event('C', "PRO-INICIO", {{AT7(window_start), "005"}});                                  // 6
    run();
    EXPECT_EQ(num_after(3, AT7(row_count)), "003");
    EXPECT_EQ(after(3, row_at(25) + 2, 20), pad("FAR", 20));
    EXPECT_EQ(after(3, row_at(25) + 72, 1), "X");
    EXPECT_EQ(after(3, row_at(24) + 72, 1), " ");
    EXPECT_EQ(after(3, row_at(3) + 72, 1), " ");
    EXPECT_EQ(num_after(4, AT7(row_count)), "003");
    EXPECT_EQ(after(4, row_at(1) + 22, 10), "www.neu.de");
    EXPECT_EQ(num_after(5, AT7(window_start)), "090");
    EXPECT_EQ(num_after(6, AT7(window_start)), "001");
}

TEST_P(Purp0007Test, TheSaveReplacesTheFreeAddressesInOneTransaction) {
    load();                                                                                 // 1, 2
    event('C', "EXCLUI-LINHA", {{AT7(window_start), "001"}, {AT7(window_line), "002"}});   // 3 VENDAS out
    event('P', "WIN-PURP0007", {{AT7(window_line), "005"}, {kMode7, "I"}, {kId7, pad("QUALIDADE-LAB", 20)},
                                {kAddress7, pad("lab@weser.de", 50)}});                   // 4
    event('P', "WIN1-PURP0007");                                                           // 5
    event('P', "WIN1-PURP0007");                                                           // 6 again: the same
    run();
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(rows("F", "08503", " "),
              (std::vector<std::string>{"QUALIDADE-LAB=lab@weser.de", "SITE=www.weser.de"}));
    EXPECT_EQ(rows("F", "08503", "S").size(), 5u);  // the purpose groups untouched
}

TEST_P(Purp0007Test, AFailingInsertLeavesTheStoredRows) {
    int calls = 0;
    RecordingFake insert{routines::DA021N01, [&](Args) { return ++calls == 2 ? -1 : 0; }};
    load();                            // 1, 2
    event('P', "WIN1-PURP0007");       // 3
    run();
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(rows("F", "08503", " "), (std::vector<std::string>{"SITE=www.weser.de", "VENDAS=vendas@weser.de"}));
}

TEST_P(Purp0007Test, NoSaveWithoutTheCompanyHeldAndItsRowsRead) {
    held_by_bruno("F08503");
    RecordingFake removal{routines::DA021R01};
    load();                        // 1, 2
    event('P', "WIN1-PURP0007");   // 3
    load("00000");                 // 4, 5
    event('P', "WIN1-PURP0007");   // 6
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(result_after(3), "00001");
    EXPECT_EQ(result_after(4), "00091");
    EXPECT_EQ(result_after(6), "00091");
    EXPECT_TRUE(removal.calls().empty());
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Purv0005Test);
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0005Test);
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0007Test);
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT5
#undef AT7
