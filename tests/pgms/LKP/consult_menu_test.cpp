// The consult menus LKPW0010, LKPW0007, LKPW0011 and LKPW0016: with their
// real readers, list fillers, CHK00024 and settings store on SQLite and
// PostgreSQL, the key each consult gets, the check at start by call mode,
// the invoice type remembered, the entry picked, the lookups of the key;
// with a list filler of its own (no database), the priority check and an
// empty list. The consults of other windows are recording fakes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/LKP/LKPW0007.hpp"
#include "pgms/LKP/LKPW0010.hpp"
#include "pgms/LKP/LKPW0011.hpp"
#include "pgms/LKP/LKPW0016.hpp"
#include "routines/CBX/CBXP0024.hpp"
#include "routines/CBX/CBXP0029.hpp"
#include "routines/LKP/LKPW0050.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::consult_menu_test {
namespace {

// Every menu has the same head and choice fields.
constexpr std::size_t kMode = offsetof(InvoiceConsultMenu, head.mode);
constexpr std::size_t kResult = offsetof(InvoiceConsultMenu, head.result);
constexpr std::size_t kText = offsetof(InvoiceConsultMenu, choice.consult_text);
constexpr std::size_t kProgram = offsetof(InvoiceConsultMenu, choice.consult_program);
constexpr std::size_t kPriority = offsetof(InvoiceConsultMenu, choice.consult_priority);
constexpr std::size_t kOperation = offsetof(InvoiceConsultMenu, choice.list_operation);
static_assert(offsetof(NoteConsultMenu, choice.consult_text) == kText);
static_assert(offsetof(CommodityConsultMenu, choice.consult_text) == kText);
static_assert(offsetof(ResourceConsultMenu, choice.consult_text) == kText);

std::string window_path(std::string_view id) { return "PGMS\\LKP\\" + std::string(id) + ".DLL"; }

// The START-MODE and START-KEY-AREA a recorded window got.
struct Sent {
    std::string mode, key;
};
Sent sent(const RecordedCall& c) { return {c.args[0].substr(215, 1), c.args[0].substr(216, 196)}; }

std::string fixture() {
    return "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
           "AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES ('C', '00064', '012345678000190', '00000000000', 'J', "
           "'Cliente Teste Ltda', 'CLIENTE TESTE'), ('F', '00010', '098765432000110', '00000000000', 'J', "
           "'Fornecedor Teste Ltda', 'FORNECEDOR TESTE');\n"
           "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
           "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', "
           "'0000012345', 'C', '00064', '20240315', 'I', 'P');\n"
           "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
           "ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000064', 'F', '00010', "
           "'NFE', '001', '0000004711');\n"
           "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO) VALUES ('01', 'UNID01  ', "
           "'TORNO-01       ', 'TORNO CNC');\n"
           "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_COMMC_CODE) VALUES "
           "('ROLAMENTO-6204  ', 'ROLAMENTO', '8482.10   ');\n";
}

const std::string kKeyA = "S0000012345I15032024C00064" + pad("CLIENTE TESTE", 20);
const std::string kKeyB = "0000000064F00010" + pad("FORNECEDOR TESTE", 20);
const std::string kKeyC = " " + pad("TORNO-01", 15) + pad("TORNO CNC", 20);

class ConsultMenuTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        area = caller_area(std::string_view(db->database_type, 15));
    }
    void TearDown() override {
        for (std::string_view p : {kInvoiceMenuPath, kNoteMenuPath, kCommodityMenuPath, kResourceMenuPath}) cancel(p);
        for (const char* f : {"CBXP0022", "CBXP0023", "CBXP0024", "CBXP0029"}) cancel(program_path("CBX", f));
        cancel(routines::LKPW0050);
        DbTest::TearDown();
    }
    void run(std::string_view path) { call(path, area, db->env_handle, db->conn_handle); }
    void start(std::string_view mode, std::string_view key) {
        area = caller_area(std::string_view(db->database_type, 15));
        area.start_mode.set(mode);
        area.start_key.set(key);
    }
    // A recording fake for each window named.
    void fake(std::initializer_list<const char*> ids) {
        for (const char* id : ids) consults[id] = std::make_unique<RecordingFake>(window_path(id));
    }
    std::string settings() {
        char r[80];
        const std::string sql = "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_MATRICULA = '" + pad("ANA", 15) +
                                "' AND ACONF_PROGRAMA = 'LKPW0010'";
        if (!db::read_one(ctx(), sql, {db::text(r)})) return "none";
        return std::string(r, 80);
    }

    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
    std::map<std::string, std::unique_ptr<RecordingFake>> consults;
};

// One pick: the entry's text, the consult it opens, its START-MODE and key.
struct Pick {
    const char* text;
    const char* program;
    std::string mode, key;
};

struct MenuCase {
    std::string_view path;
    const char* event;  // P with the window's own name
    const char* start_mode;
    std::string start_key;
    std::vector<Pick> picks;
};

TEST_P(ConsultMenuTest, EachConsultGetsItsStartModeAndKey) {
    const MenuCase cases[] = {
        {kInvoiceMenuPath, "WIN-LKPW0010", "1", "S0000012345",
         {{"Observação da Nota Fiscal", "LKPW0032", " ", kKeyA},
          {"Linhas da Nota Fiscal", "LKPW0073", " ", kKeyA},
          {"Dados Gerais da Nota Fiscal", "LKPW0167", "1", "S0000012345"},
          {"Devoluções Feitas por NRM", "LKPW0147", "1", kKeyA + "00"},
          {"Movimentação de Estoque", "LKPW0118", "1", kKeyA + "00"},
          {"Geral da Empresa", "LKPW0051", "1", "C00064"}}},
        {kNoteMenuPath, "WIN-LKPW0007", "X", "0000000064",
         {{"Observação da Nota de Recebimento de Material", "LKPW0008", "1", kKeyB},
          {"Informacçõs Adicionais", "LKPW0030", "1", kKeyB},
          {"Documentos Referenciados", "LKPW0033", "1", kKeyB},
          {"Itens da Nota de Recebimento de Material", "LKPW0067", "1", kKeyB + "000"},
          {"Movimentação de Estoque", "LKPW0175", "1", kKeyB + "000"},
          {"Notas Fiscais Devolvidas pela NRM", "LKPW0146", "1", kKeyB + "000" + std::string(15, ' ') + "00000000000"},
          {"Dados Gerais da Nota de Recebimento de Material", "LKPW0184", "1", "0000000064"},
          {"Consulta Geral da Empresa", "LKPW0051", "1", "F00010"}}},
        {kResourceMenuPath, "WIN-LKPW0016", "1", " TORNO-01",
         {{"Qualificação do Recurso", "LKPW0028", " ", pad("TORNO-01", 15)},
          {"Paradas Programadas", "LKPW0182", " ", kKeyC}}},
        {kCommodityMenuPath, "WIN-LKPW0011", "3", " 8482.10",
         {{"Itens do Commodity Code", "LKPW0027", " ", "8482.10"},
          {"Dados Gerais do Commodity Code", "LKPW0186", " ", " 8482.10"}}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.event);
        consults.clear();
        for (const Pick& p : c.picks) fake({p.program});
        start(c.start_mode, c.start_key);
        for (const Pick& p : c.picks)
            fe.step('C', "OPCAO-CONSULTA", {screen::text_field(kText, 55, p.text)})
                .step('C', "PRIO-MATRICULA")
                .step('P', c.event);
        fe.step(' ', "", {closing(kMode)});
        run(c.path);
        for (const Pick& p : c.picks) {
            SCOPED_TRACE(p.program);
            const auto& calls = consults.at(p.program)->calls();
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(sent(calls[0]).mode, p.mode);
            EXPECT_EQ(sent(calls[0]).key, pad(p.key, 196));
        }
    }
}

TEST_P(ConsultMenuTest, TheCallModeDecidesWhetherTheKeyIsCheckedAtStart) {
    struct Case {
        std::string_view path;
        const char* mode;
        std::string key;
        std::size_t field, width;  // a field the check fills
        std::string filled;        // what it holds after start ("" when no screen)
        std::string box;           // the message box, "" for none
    };
    const Case cases[] = {
        {kInvoiceMenuPath, "1", "S0000012345", offsetof(InvoiceConsultMenu, short_name), 20, "CLIENTE TESTE", ""},
        {kInvoiceMenuPath, "2", "S0000012345", offsetof(InvoiceConsultMenu, short_name), 20, "", ""},
        {kInvoiceMenuPath, "1", "S0000099999", 0, 0, "", "Nota Fiscal não Cadastrada"},
        {kNoteMenuPath, "Z", "0000000064", offsetof(NoteConsultMenu, short_name), 20, "FORNECEDOR TESTE", ""},
        {kNoteMenuPath, " ", "0000000064", offsetof(NoteConsultMenu, short_name), 20, "", ""},
        {kNoteMenuPath, "1", "0000000099", 0, 0, "", "Nota de Recebimento de Material não Cadastrada"},
        {kCommodityMenuPath, "3", " 9999.99", 0, 0, "", "Código ou Tabela de Commodity Code não cadastrada"},
        {kCommodityMenuPath, "1", " 9999.99", offsetof(CommodityConsultMenu, commodity), 10, "", ""},
        {kCommodityMenuPath, "3", " 8482.10", offsetof(CommodityConsultMenu, commodity), 10, "8482.10", ""},
        {kResourceMenuPath, "1", " TORNO-01", offsetof(ResourceConsultMenu, abbreviation), 20, "TORNO CNC", ""},
        {kResourceMenuPath, "1", " FRESA-99", 0, 0, "", "Recurso não cadastrado em tabela"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.mode + " " + c.key);
        screen::ScriptedFrontEnd box;
        screen::ScopedFrontEnd in_box{box};
        start(c.mode, c.key);
        if (c.box.empty()) box.step(' ', "", {closing(kMode)});
        run(c.path);
        if (!c.box.empty()) {
            EXPECT_TRUE(box.screens().empty());
            EXPECT_EQ(box.message_boxes(), std::vector<std::string>{c.box});
            continue;
        }
        ASSERT_EQ(box.screens().size(), 1u);
        EXPECT_TRUE(box.message_boxes().empty());
        EXPECT_EQ(box.screens()[0].data.substr(c.field, c.width), pad(c.filled, c.width));
        EXPECT_EQ(box.screens()[0].data.substr(kResult, 5), "00000");
    }
}

TEST_P(ConsultMenuTest, TheInvoiceTypeUsedLastIsOfferedAgainAndSIsTheFirst) {
    const std::size_t type = offsetof(InvoiceConsultMenu, invoice_type);
    start(" ", "");
    fe.step(' ', "", {{type, "E"}, closing(kMode)});
    run(kInvoiceMenuPath);
    EXPECT_EQ(fe.screen_at(0).data.substr(type, 1), "S");
    EXPECT_EQ(settings(), pad("E", 80));

    start(" ", "");
    fe.step(' ', "", {closing(kMode)});
    run(kInvoiceMenuPath);
    EXPECT_EQ(fe.screen_at(1).data.substr(type, 1), "E");
    EXPECT_EQ(settings(), pad("E", 80));  // updated, not inserted twice
}

// The list filler's first answer gives entry 1; a text that matches no
// entry changes nothing; a key not on file during the dialogue goes to the
// message line and leaves the fields as they were.
TEST_P(ConsultMenuTest, ConfirmingBeforeAPickOpensEntryOneAndAnUnmatchedTextChangesNothing) {
    fake({"LKPW0173"});
    start("1", "S0000012345");
    fe.step('C', "OPCAO-CONSULTA", {screen::text_field(kText, 55, "Consulta que não existe")})
        .step('P', "WIN-LKPW0010")
        .step('C', "NUMERO-NFF", {{offsetof(InvoiceConsultMenu, invoice_number), "0000099999"}})
        .step(' ', "", {closing(kMode)});
    run(kInvoiceMenuPath);
    const std::string& picked = fe.screen_at(1).data;
    EXPECT_EQ(picked.substr(kOperation, 1), "D");
    EXPECT_EQ(picked.substr(kProgram, 9), "LKPW01739");
    ASSERT_EQ(consults.at("LKPW0173")->calls().size(), 1u);
    EXPECT_EQ(sent(consults.at("LKPW0173")->calls()[0]).mode, " ");
    EXPECT_EQ(sent(consults.at("LKPW0173")->calls()[0]).key, pad(kKeyA, 196));
    EXPECT_EQ(fe.screen_at(3).message, "Nota Fiscal não Cadastrada");
    EXPECT_EQ(fe.screen_at(3).data.substr(offsetof(InvoiceConsultMenu, short_name), 20), pad("CLIENTE TESTE", 20));
    // The list as the filler hands it: 16 entries, each ended by a line feed.
    EXPECT_EQ(picked.substr(offsetof(InvoiceConsultMenu, consults.count), 2), "16");
    EXPECT_EQ(picked.substr(offsetof(InvoiceConsultMenu, consults.entries), 56),
              pad(utf8_to_latin1("Arquivos Externos Associados a Nota Fiscal"), 55) + "\n");
}

// The lookups of the key: START-MODE and the key given, and what the lookup
// left in those positions taken back. LKPW0011 keeps the windows it opens
// loaded, the others unload them.
TEST_P(ConsultMenuTest, TheLookupOfTheKeyGetsItAndHandsItBack) {
    RecordingFake invoices{window_path("LKPW0100"), [](Args a) {
                               std::memcpy(a[0].data + 216 + 1, "0000054321", 10);
                               return 0;
                           }};
    start("2", "");
    fe.step('C', "WIN-LKPW0100", {{offsetof(InvoiceConsultMenu, invoice_type), "E"},
                                  {offsetof(InvoiceConsultMenu, invoice_number), "0000012345"}})
        .step(' ', "", {closing(kMode)});
    run(kInvoiceMenuPath);
    ASSERT_EQ(invoices.calls().size(), 1u);
    EXPECT_EQ(sent(invoices.calls()[0]).mode, "1");
    EXPECT_EQ(sent(invoices.calls()[0]).key, pad("E0000012345", 196)) << "the type narrows the list";
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(InvoiceConsultMenu, invoice_number), 10), "0000054321");

    // The commodity lookup is a pick list standing in for the wider suite's
    // window: left with Esc it changes nothing, and it stays loaded.
    start(" ", "");
    fe.step('C', "WIN-LKPW0050", {{offsetof(CommodityConsultMenu, commodity), "8482.10   "}})
        .step(' ', "", {closing(130)})  // the pick list's mode byte
        .step(' ', "", {closing(kMode)});
    run(kCommodityMenuPath);
    EXPECT_EQ(fe.screen_at(4).data.substr(offsetof(CommodityConsultMenu, commodity), 10), "8482.10   ");
    EXPECT_TRUE(Registry::instance().loaded(routines::LKPW0050));
    EXPECT_EQ(launcher.ops(), "I:LKPW0100 E I:LKPW0050 E E ");  // the stand-in's own "E", then the menu's
}

// A note chosen in the note pick list comes back into the number and
// nothing more; the screen then raises the field's own check, as for a
// number typed and left, and the menu shows the note's supplier. Left with
// Esc, the list leaves the number and reads nothing.
TEST_P(ConsultMenuTest, ANoteChosenInTheNoteListIsCheckedAsTyped) {
    constexpr std::size_t kListMode = 130, kListCode = 262;  // the pick list's block
    start(" ", "");
    fe.step('C', "WIN-LKPW0094")
        .step('C', "CARREGA-GRUPO")
        .step('C', "DEVOLVE", {{kListCode, pad("0000000064", 20)}})
        .step(' ', "", {closing(kListMode)})
        .step('C', "NUMERO-NRM", {{kResult, "00000"}})  // the field's leave steps
        .step('C', "WIN-LKPW0094", {{offsetof(NoteConsultMenu, short_name), pad("", 20)}})
        .step(' ', "", {closing(kListMode)})
        .step(' ', "", {closing(kMode)});
    run(kNoteMenuPath);
    std::vector<std::string> menu;  // the menu as shown after each of its steps
    for (const auto& sc : fe.screens())
        if (sc.screenset.find("LKPW0007") != std::string::npos) menu.push_back(sc.data);
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[1].substr(offsetof(NoteConsultMenu, note_number), 10), "0000000064");
    EXPECT_EQ(menu[1].substr(offsetof(NoteConsultMenu, short_name), 20), pad("", 20)) << "not read by the list";
    EXPECT_EQ(menu[2].substr(offsetof(NoteConsultMenu, short_name), 20), pad("FORNECEDOR TESTE", 20));
    EXPECT_EQ(menu[2].substr(kResult, 5), "00000");
    EXPECT_EQ(menu[3].substr(offsetof(NoteConsultMenu, note_number), 10), "0000000064") << "kept after Esc";
    EXPECT_EQ(menu[3].substr(offsetof(NoteConsultMenu, short_name), 20), pad("", 20)) << "nothing read after Esc";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ConsultMenuTest);

// ---- without a database: a list filler of the test's own.

constexpr const char* kResourceFiller = routines::CBXP0029;

class ConsultPriorityTest : public ::testing::Test {
protected:
    void TearDown() override { cancel(kResourceMenuPath); }
    void run() { call(kResourceMenuPath, area, env, conn); }

    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
    std::string count = "01";
    char priority = '9';
    // One entry, "Consulta", for LKPW0185 with the priority of the test.
    RecordingFake filler{kResourceFiller, [this](Args a) {
                             if (a[0].data[0] == ' ') {
                                 text_store(a[6].bytes(), count);
                                 text_store(a[7].bytes(), count == "00" ? "" : pad("Consulta", 55) + "\n");
                                 text_store(a[3].bytes(), "");
                                 text_store(a[4].bytes(), "LKPW0185");
                                 a[5].data[0] = priority;
                             }
                             return 0;
                         }};
    RecordingFake consult{window_path("LKPW0185")};
};

TEST_F(ConsultPriorityTest, AConsultOpensOnlyToUsersOfItsPriorityOrHigherAPendingMessageIncluded) {
    struct Case {
        char user, consult;
        const char* pending;    // RESULT-CODE the screen leaves before the checks
        const char* after_check, *after_confirm;
        bool opened;
    };
    const Case cases[] = {
        {'5', '3', "00000", "00255", "00255", false},
        {'5', '9', "00000", "00000", "00000", true},
        {'5', '5', "00000", "00000", "00000", true},
        {'0', '3', "00000", "00000", "00000", true},
        {'5', '3', "00374", "00374", "00255", false},  // the pending message skips the check; P does not
        {'5', '9', "00374", "00374", "00000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.user) + " " + std::string(1, c.consult) + " " + c.pending);
        area = caller_area();
        area.start_mode.clear();
        area.user_priority.set(Decimal(c.user - '0'));
        priority = c.consult;
        consult.clear();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd in_script{script};
        script.step('C', "PRIO-MATRICULA", {{kResult, c.pending}})
            .step('P', "WIN-LKPW0016")
            .step(' ', "", {closing(kMode)});
        run();
        EXPECT_EQ(script.screen_at(1).data.substr(kResult, 5), c.after_check);
        EXPECT_EQ(script.screen_at(2).data.substr(kResult, 5), c.after_confirm);
        if (std::string(c.after_confirm) == "00255") {
            EXPECT_EQ(script.screen_at(2).message, "Acesso Inválido");
        }
        EXPECT_EQ(consult.calls().size(), c.opened ? 1u : 0u);
    }
}

TEST_F(ConsultPriorityTest, AnEmptyListEndsTheWindowWithMessage33) {
    count = "00";
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Código ou Tabela de Conta Contábil Inexistente"});
    EXPECT_EQ(launcher.ops(), "E ");
}

// Every R step runs in the wait indicator; LKPW0011's is the form with the
// operation alone, the others' the form with help number 2286.
TEST_F(ConsultPriorityTest, TheWaitIndicatorFormsAndTheRefill) {
    RecordingFake wait{std::string(frame::kWaitIndicator)};
    RecordingFake commodities{routines::CBXP0024, [](Args a) {
                                  text_store(a[6].bytes(), "01");
                                  return 0;
                              }};
    area.start_mode.clear();
    fe.step('R', "WIN-LKPW0016").step(' ', "", {closing(kMode)});
    run();
    EXPECT_EQ(filler.calls().size(), 2u);
    ASSERT_EQ(wait.calls().size(), 4u);
    for (const auto& c : wait.calls()) EXPECT_EQ(c.args.size(), 2u);

    wait.clear();
    area = caller_area();
    area.start_mode.clear();
    fe.step('R', "WIN-LKPW0011").step('T', "").step('D', "").step(' ', "", {closing(kMode)});
    call(kCommodityMenuPath, area, env, conn);
    cancel(kCommodityMenuPath);
    EXPECT_EQ(commodities.calls().size(), 2u);
    ASSERT_EQ(wait.calls().size(), 6u);
    std::string ops;
    for (const auto& c : wait.calls()) {
        EXPECT_EQ(c.args.size(), 1u);
        ops += c.args[0];
    }
    EXPECT_EQ(ops, "SNSNSN");
}

}  // namespace
}  // namespace erp::lkp::testing
