// The validation run of TLSP0002 on both back ends, driven by the key
// "Validar" of its screen description as the terminal runs it: statuses,
// the message log, the roll-up of lot and line errors to the invoice,
// invoices of other companies or already checked left alone, an invoice
// locked by another session skipped and checked by a later run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "outside/routine.hpp"
#include "outside/session_store.hpp"
#include "pgms/STDR/texts.hpp"
#include "pgms/TLS/TLSP0002.hpp"
#include "pgms/TLS/validation.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/GEN/GENP0004.hpp"
#include "routines/MTL/MTLI0011.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal.hpp"
#include "tests/pgms/MTL/nfe_test_documents.hpp"
#include "tests/pgms/trel/stand_in_login.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tls::validation_test {
namespace {

using gen::finish_stand_in_login;
using S = ManagerScreen;

using erp::testing::pad;

// The user, the supplier, the invoice type (instalments required or not),
// the series, the nature of operation, the document type of the instalments, an item taking lots
// with the applications of its orders, two exchange rates of a foreign
// currency, the company's parameter records.
constexpr const char* kBase = R"SQL(
INSERT INTO GRLAMATR VALUES ('ADMIN          ', 'Nome', 'N', 'x', '20240101', '0', '0001', '', '', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '', '', '', '', '', '', '', '', '', '', 'S');
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Empresa', 'E', '00001', '01', 'UNIDADE1');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00002', '000000000000000', '00000000000', 'J', 'FORN', 'ISENTO', 'AT', 'SP', 'BR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00003', '000000000000000', '00000000000', 'J', 'FORN RJ', 'ISENTO', 'AT', 'RJ', 'BR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00004', '000000000000000', '00000000000', 'J', 'FORN EX', 'ISENTO', 'AT', 'EX', 'US');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00005', '000000000000000', '00000000000', 'J', 'FORN US SP', 'ISENTO', 'AT', 'SP', 'US');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_DUPLICATA, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA) VALUES ('01', 'UNIDADE1', 'NFE', '55   ', 'N', '1', '1', '55');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_DUPLICATA, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA) VALUES ('01', 'UNIDADE1', 'DUP', '55   ', 'S', '1', '1', '55');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA) VALUES ('001', '001', '1  ');
INSERT INTO STDACODE VALUES ('CHK00031', 'ADMIN');
INSERT INTO STDACODE VALUES ('CHK00186', 'DPL');
INSERT INTO STDACODE VALUES ('CHK00131', 'ITEM''A');
INSERT INTO STDACODE VALUES ('CHK00132', 'ITEM''A');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('E', '00001', '000000000000000', '00000000000', 'J', 'Empresa', 'ISENTO', 'AT', 'SP', 'BR');
INSERT INTO GRLANTOP VALUES ('1102    ', 'COMPRA PARA COMERCIALIZACAO');
INSERT INTO GRLACFRG VALUES ('01', 'UNIDADE1', '1102', 'COMPRA', '1   ', 'SSNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFRG VALUES ('01', 'UNIDADE1', '2102', 'COMPRA FORA', '2   ', 'SSNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFRG VALUES ('01', 'UNIDADE1', '5102', 'VENDA', '5   ', 'SSNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM''A          ', 'Item A', 'PA', 'UN');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES ('APL            ', 'A', 'Aplicacao');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES ('ADMIN          ', 'A', 'Administracao');
INSERT INTO GRLATXCB VALUES ('USD  ', '20231201', 2.0000);
INSERT INTO GRLATXCB VALUES ('USD  ', '20240101', 3.0000);
INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES
  ('CHK00103', '01', 'UNIDADE1', '                                       N'),
  ('CHK00143', '01', 'UNIDADE1', '                                                                                                                1   2   3'),
  ('CHK00142', '01', 'UNIDADE1', '                                        ADMIN'),
  ('CHK00158', '01', 'UNIDADE1', '                                                                       00000  00        00000000'),
  ('CHK00096', '01', 'UNIDADE1', '      20000101                                00000');
)SQL";

// One interface invoice: header, lines with a lot each, instalments.
struct Invoice {
    std::string company = "01", unit = "UNIDADE1", date = "20240105", time = "0000000001";
    std::string type = "NFE", series = "001", number = "123", issue = "20240105", status = "  ";
    std::string nature = "1102";
    std::string ncm;  // WRELN_NBMSH
    std::string origin = "0", icms = "00", cst_ipi, cst_pis, cst_cof;  // blank situations are not checked
    std::string csosn = "000";
    int lines = 1;
    std::string lot = "L'1", lot_made = "20240101", lot_expiry = "20250101", lot_qty = "2.000";
    std::string line_qty = "2.000";
    std::string quote_date = "20240101";
    std::string line_type = "C", cfop = "1102", order_type = "N", supplier = "00002";
    std::string line_value = "20.00";  // the unit value is the value over the received quantity
    std::string order_number;          // the order of the supplier when empty
    int instalments = 0;
    std::string due = "20991231", doc = "DPL", value = "10.00";
    std::string access_key;
    std::string user = "ADMIN";  // who imported it
    std::string cnpj = "000000000000000";  // the supplier's, when the file gave no code
    std::string item = "ITEM'A", supplier_item;  // ours, and the supplier's code of it

    std::string sql() const {
        const std::string key = "'" + company + "', '" + unit + "', '" + date + "', '" + time + "'";
        std::string s =
            "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, "
            "WRENF_COD_EMPRESA, WRENF_TIPO_CGC_CPF, WRENF_CGC_EMPRESA, WRENF_CPF_EMPRESA, WRENF_TIPO_NF, "
            "WRENF_SERIE_NF, WRENF_NUMERO_NF, WRENF_DATA_EMISSAO, WRENF_DATA_CHEGADA, WRENF_NTOP, "
            "WRENF_CHAVE_NFE, WRENF_CGC_FRETE, WRENF_MATRICULA, WRENF_STATUS) VALUES (" +
            key + ", 'F', '" + supplier + "', ' ', '" + cnpj + "', '00000000000', '" + type + "', '" + series + "', '" + number +
            "', '" + issue + "', '00000000', '" + nature + "', '" + access_key + "', '12345678000195', '" + user + "', '" + status + "');\n";
        for (int i = 1; i <= lines; ++i) {
            char n[12];
            std::snprintf(n, sizeof n, "%03d", i);
            s += "INSERT INTO UTLWRELN (WRELN_EMPRESA, WRELN_UNIDADE, WRELN_DATA, WRELN_HORA, WRELN_LINHA, "
                 "WRELN_TIPO_ITEM, WRELN_TIPO_OC, WRELN_NUMERO_OCS, WRELN_LINHA_OC, WRELN_PARCELA_OC, WRELN_CODIGO_ITEM, "
                 "WRELN_QTD_RECEBIDA, WRELN_QTD_BRUTA, WRELN_VALOR_ITEM, WRELN_CFOP, "
                 "WRELN_COD_ORIGEM, WRELN_COD_TRIB, WRELN_DATA_COTA, WRELN_STATUS, WRELN_NBMSH, WRELN_CST_IPI, "
                 "WRELN_CST_PIS, WRELN_CST_COF, WRELN_CSOSN, WRELN_ITEM_COTADO) VALUES (" +
                 key + ", '" + n + "', '" + line_type + "', '" + order_type + "', '" +
                 (order_number.empty() ? "00000" + supplier : order_number) + "', '01', '01', '" + quote(item) + "', " +
                 line_qty + ", " + line_qty + ", " + line_value + ", '" + cfop + "', '" + origin + "', '" + icms + "', '" +
                 quote_date + "', '" + status + "', '" + ncm + "', '" + cst_ipi + "', '" + cst_pis + "', '" + cst_cof +
                 "', '" + csosn + "', '" + quote(supplier_item) + "');\n";
            s += "INSERT INTO UTLWRELT (WRELT_EMPRESA, WRELT_UNIDADE, WRELT_DATA, WRELT_HORA, WRELT_LINHA, "
                 "WRELT_LOTE_ITEM, WRELT_DATA_FAB, WRELT_DATA_VAL, WRELT_QTD_RECEBIDA, WRELT_STATUS) VALUES (" +
                 key + ", '" + n + "', '" + quote(pad(lot, 15)) + "', '" + lot_made + "', '" + lot_expiry + "', " + lot_qty +
                 ", '" + status + "');\n";
        }
        for (int i = 1; i <= instalments; ++i) {
            char n[12];
            std::snprintf(n, sizeof n, "%03d", i);
            s += "INSERT INTO UTLWREDP (WREDP_EMPRESA, WREDP_UNIDADE, WREDP_DATA, WREDP_HORA, WREDP_LINHA, "
                 "WREDP_DATA_DUP, WREDP_DOC_DUP, WREDP_VALOR_DUP, WREDP_STATUS) VALUES (" +
                 key + ", '" + n + "', '" + due + "', '" + doc + "', " + value + ", '" + status + "');\n";
        }
        return s;
    }
    static std::string quote(const std::string& v) {
        std::string out;
        for (char c : v) {
            out += c;
            if (c == '\'') out += '\'';
        }
        return out;
    }
};

class ValidationTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override { return kBase + orders() + extra; }

    // Orders of types "N", "Z" and "I", numbered by their supplier (F 2 to
    // 5): line 01 of the item at `price` in `currency`, its delivery 01 of
    // 5.000 ordered and 3.000 received (2.000 open) with the contract date
    // 1 December 2023; the item's receipt tolerance, and the price check
    // mode of the stock parameters.
    std::string orders() const {
        std::string s;
        for (const char* type : {"N", "Z", "I"})
            for (const char* supplier : {"00002", "00003", "00004", "00005"}) {
                const std::string key = std::string("'01', 'UNIDADE1', '") + type + "', '00000" + supplier + "'";
                s += "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, "
                     "AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA) VALUES (" + key + ", 'F', '" +
                     supplier + "', '20231101', '20231101', '00000000');\n";
                s += "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, "
                     "AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, "
                     "AOCIT_VALOR_1, AOCIT_VALOR_2) VALUES (" + key + ", '01', 'ITEM''A', 'APL', 'UN', 1, '" + currency +
                     "', " + price + ", " + added + ", 0);\n";
                s += "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
                     "AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, "
                     "AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES (" + key + ", '01', '01', '20231101', "
                     "'20231201', '20231215', '20231215', '00000000', 5.000, 3.000, 0);\n";
            }
        if (!tolerance.empty())
            s += "INSERT INTO ENGAITCP VALUES ('ITEM''A          ', " + tolerance + ");\n";
        s += "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES ('CHK00097', "
             "'01', 'UNIDADE1', '" + pad(std::string(75, ' ') + price_mode, 86) + "S');\n";
        return s;
    }

    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cancel(kManagerPath);
    }
    void TearDown() override {
        cancel(kManagerPath);
        outside::clear_session();
        DbTest::TearDown();
    }

    // Starts the manager, presses "Validar" `runs` times, ends it.
    screen::ScriptedFrontEnd validate(int runs = 1) {
        screen::ScriptedFrontEnd fe;
        fe.use_descriptions(screen::described_keys());
        for (int i = 0; i < runs; ++i) fe.key("F4");
        fe.step('C', "", {{offsetof(S, mode), "F"}});
        screen::ScopedFrontEnd installed(fe);
        call(kManagerPath);
        return fe;
    }

    std::string text(const std::string& sql, std::size_t width) {
        std::string out(width, ' ');
        db::Query q(ctx());
        q.exec(sql);
        q.bind(std::span<char>(out.data(), width));
        return q.fetch() ? out : "<none>";
    }
    std::string status(const std::string& table, const std::string& where = "") {
        return text("SELECT " + table.substr(3) + "_STATUS FROM " + table + " " + where, 2);
    }
    // The log rows: type, line, kind and message number, in insertion order
    // of the messages' texts.
    std::vector<std::string> log() {
        std::vector<std::string> out;
        char tipo[2], linha[3], tipom[1], msg[80];
        db::Query q(ctx());
        q.exec("SELECT WRELG_TIPO, WRELG_LINHA, WRELG_TIPOM, WRELG_MENSAGEM FROM UTLWRELG ORDER BY 1, 2, 3, 4");
        q.bind(std::span<char>(tipo, 2));
        q.bind(std::span<char>(linha, 3));
        q.bind(std::span<char>(tipom, 1));
        q.bind(std::span<char>(msg, 80));
        while (q.fetch()) out.push_back(std::string(tipo, 2) + " " + std::string(linha, 3) + " " + tipom[0] + " " +
                                        std::string(msg, 80));
        return out;
    }
    static std::string row(const char* tipo, const char* linha, char kind, int message) {
        return std::string(tipo) + " " + linha + " " + kind + " " + pad(std::string(message_text(message)), 62) +
               std::string(18, ' ');
    }
    // A log row in words of its own (UTF-8 here, Latin-1 in the log).
    static std::string row(const char* tipo, const char* linha, char kind, std::string_view words) {
        return std::string(tipo) + " " + linha + " " + kind + " " + pad(utf8_to_latin1(words), 80);
    }

    // Validates `inv` on a fresh database and compares the log (in any
    // order) and the line's and invoice's statuses: "ER" when the log has
    // an error row.
    void expect_log(const Invoice& inv, std::vector<std::string> want) {
        TearDown();
        extra = inv.sql() + after;
        ASSERT_NO_FATAL_FAILURE(SetUp());
        validate();
        std::sort(want.begin(), want.end());
        EXPECT_EQ(log(), want);
        bool error = false;
        for (const auto& r : want) error = error || r[7] == 'E';
        EXPECT_EQ(status("UTLWRELN"), error ? "ER" : "OK");
        EXPECT_EQ(status("UTLWRENF"), error ? "ER" : "OK");
    }

    std::string extra, after;
    std::string currency = "00000", price = "10.00", added = "0", tolerance;
    std::string price_mode = "N";
    ScopedFake login_{routines::GENP0004, [this](Args a) {
                          auto& rec = field_at<SessionRecord>(a[0].bytes());
                          rec.company.set("01");
                          rec.unit.set("UNIDADE1");
                          rec.database_type.set("SYBASEANY");
                          rec.user_id.set("ADMIN");
                          finish_stand_in_login(rec, a, *db);
                          return 0;
                      }};
    RecordingFake disconnect_{routines::STDR0021};
};

// A clean invoice is "OK" on every row with no log row; the rows of another
// company or unit, and rows already checked, are not read.
TEST_P(ValidationTest, CleanInvoiceIsOkEverywhere) {
    Invoice clean;
    clean.instalments = 1;
    Invoice other_company = clean, other_unit = clean, done = clean;
    other_company.company = "02";
    other_unit.unit = "UNIDADE2";
    done.time = "0000000002";
    done.status = "ER";
    extra = clean.sql() + other_company.sql() + other_unit.sql() + done.sql();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    validate();
    const std::string mine = "WHERE W%_EMPRESA = '01' AND W%_UNIDADE = 'UNIDADE1' AND W%_HORA = '0000000001'";
    auto where = [&](const char* p) {
        std::string w = mine;
        for (std::size_t i; (i = w.find('%')) != std::string::npos;) w.replace(i, 1, p);
        return w;
    };
    EXPECT_EQ(status("UTLWRENF", where("RENF")), "OK");
    EXPECT_EQ(status("UTLWRELN", where("RELN")), "OK");
    EXPECT_EQ(status("UTLWRELT", where("RELT")), "OK");
    EXPECT_EQ(status("UTLWREDP", where("REDP")), "OK");
    EXPECT_TRUE(log().empty()) << log().front();
    EXPECT_EQ(status("UTLWRENF", "WHERE WRENF_EMPRESA = '02'"), "  ");
    EXPECT_EQ(status("UTLWRENF", "WHERE WRENF_UNIDADE = 'UNIDADE2'"), "  ");
    EXPECT_EQ(status("UTLWRELT", "WHERE WRELT_HORA = '0000000002'"), "ER");
}

// A lot error makes lot, line and invoice "ER", logged under "LT" only; the
// lot number with an apostrophe is written as it is.
TEST_P(ValidationTest, LotErrorRollsUpToLineAndInvoice) {
    Invoice inv;
    inv.lot_expiry = "20231231";  // before the manufacture date
    extra = inv.sql();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    validate();
    EXPECT_EQ(status("UTLWRELT"), "ER");
    EXPECT_EQ(status("UTLWRELN"), "ER");
    EXPECT_EQ(status("UTLWRENF"), "ER");
    EXPECT_EQ(log(), std::vector<std::string>{row("LT", "001", 'E', 670)});
}

TEST_P(ValidationTest, LotChecks) {
    struct Case {
        std::string lot, made, expiry, qty;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"", "20240101", "20250101", "1.000", {1079}},         // the other checks still run
        {"L1", "20240101", "20250101", "0.000", {309}},        // 309, not 426
        {"L1", "20240101", "20250101", "2.001", {426}},        // above the line
        {"L1", "20240101", "20240101", "2.000", {}},           // equal dates, equal quantity
        {"L1", "20240132", "20250101", "1.000", {18, 670}},    // invalid date
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lot + "/" + c.made + "/" + c.qty);
        TearDown();
        Invoice inv;
        inv.lot = c.lot;
        inv.lot_made = c.made;
        inv.lot_expiry = c.expiry;
        inv.lot_qty = c.qty;
        extra = inv.sql();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        validate();
        std::vector<std::string> want;
        for (int m : c.messages) want.push_back(row("LT", "001", 'E', m));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(log(), want);
        EXPECT_EQ(status("UTLWRENF"), c.messages.empty() ? "OK" : "ER");
    }
}

TEST_P(ValidationTest, InstalmentChecksAndTheRequiredRule) {
    struct Case {
        std::string type, due, doc, value;
        int instalments;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        // A due date already past is kept, with a warning.
        {"NFE", "20000101", "DPL", "10.00", 1, {row("DP", "001", 'A', 106)}},
        {"NFE", "20991231", "XYZ", "0.00", 1,
         {row("DP", "001", 'E', 184), row("DP", "001", 'E', "DOCUMENTO XYZ NÃO CADASTRADO")}},
        {"DUP", "20991231", "DPL", "10.00", 0, {row("NF", "000", 'E', 880)}},
        {"DUP", "20991231", "DPL", "10.00", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + "/" + c.due + "/" + c.doc);
        TearDown();
        Invoice inv;
        inv.type = c.type;
        inv.due = c.due;
        inv.doc = c.doc;
        inv.value = c.value;
        inv.instalments = c.instalments;
        extra = inv.sql();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        validate();
        std::vector<std::string> want = c.log;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(log(), want);
        bool error = false;
        for (const auto& r : c.log) error = error || r[7] == 'E';
        EXPECT_EQ(status("UTLWRENF"), error ? "ER" : "OK");
    }
}

// The line's own checks by line type, fiscal code and the supplier's place.
TEST_P(ValidationTest, LineChecks) {
    struct Case {
        std::string type, order_type, cfop, supplier;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"I", " ", "1102", "00002", {row("LN", "001", 'A', 1333)}},
        {"I", "N", "1102", "00002", {row("LN", "001", 'E', 150), row("LN", "001", 'A', 1333)}},
        {"X", " ", "1102", "00002", {row("LN", "001", 'E', 1331)}},
        {"C", "Z", "1102", "00002", {row("LN", "001", 'E', 150)}},
        // the fiscal operation code named in each refusal of it
        {"C", "N", "2102", "00002", {row("LN", "001", 'E', "Codificação Fiscal 2102 inválida p/ operações dentro do Estado")}},
        {"C", "N", "1102", "00003", {row("LN", "001", 'E', "Codificação Fiscal 1102 inválida p/ operações fora do Estado")}},
        {"C", "N", "1102", "00004", {row("LN", "001", 'E', "Codificação Fiscal 1102 inválida p/ operações fora do País")}},
        {"C", "N", "1102", "00005", {}},  // abroad with the same state code
        {"C", "N", "5102", "00002",
         {row("LN", "001", 'E', "Codificação Fiscal 5102 inválida para operações de Entrada"),
          row("LN", "001", 'E', "Codificação Fiscal 5102 inválida p/ operações dentro do Estado")}},
        // an unregistered code has no flags or class: its one cause is said once
        {"C", "N", "9999", "00002", {row("LN", "001", 'E', "CFOP 9999 NÃO CADASTRADO")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + "/" + c.order_type + "/" + c.cfop + "/" + c.supplier);
        TearDown();
        Invoice inv;
        inv.line_type = c.type;
        inv.order_type = c.order_type;
        inv.cfop = c.cfop;
        inv.supplier = c.supplier;
        extra = inv.sql();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        validate();
        std::vector<std::string> want = c.log;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(log(), want);
        bool error = false;
        for (const auto& r : c.log) error = error || r[7] == 'E';
        EXPECT_EQ(status("UTLWRELN"), error ? "ER" : "OK");
        EXPECT_EQ(status("UTLWRENF"), error ? "ER" : "OK");
    }
}

// The receipt against the delivery's open quantity (5.000 ordered less
// 3.000 received) and the item's tolerance: equal to the allowed quantity
// passes, a thousandth more does not.
TEST_P(ValidationTest, ReceiptTolerance) {
    struct Case {
        std::string tolerance, qty, value;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"", "2.000", "20.00", {}},
        {"", "2.001", "20.01", {row("LN", "001", 'E', 1658)}},
        {"10.00", "2.200", "22.00", {}},
        {"10.00", "2.201", "22.01", {row("LN", "001", 'E', 1658)}},
        {"12.50", "2.250", "22.50", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance + "/" + c.qty);
        tolerance = c.tolerance;
        Invoice inv;
        inv.line_qty = c.qty;
        inv.lot_qty = "1.000";
        inv.line_value = c.value;
        expect_log(inv, c.log);
    }
}

// The order's unit price (with its added values) against the line's: an
// error under price check mode "S", a warning under "N", nothing under any
// other mode; the line's value against price times quantity is a warning
// whatever the mode.
TEST_P(ValidationTest, PriceAgainstTheOrder) {
    struct Case {
        std::string mode, price, added, qty, value, tolerance;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"S", "10.00", "0", "2.000", "20.02", "", {row("LN", "001", 'E', 313), row("LN", "001", 'A', 313)}},
        {"N", "10.00", "0", "2.000", "20.02", "", {row("LN", "001", 'A', 313), row("LN", "001", 'A', 313)}},
        {" ", "10.00", "0", "2.000", "20.02", "", {row("LN", "001", 'A', 313)}},
        {"S", "10.00", "0", "2.000", "20.00", "", {}},
        {"S", "9.50", "0.50", "2.000", "20.00", "", {}},  // the added value is part of the price
        // same unit value (30.01 / 3 = 10.00), other line value: the warning alone
        {"S", "10.00", "0", "3.000", "30.01", "50.00", {row("LN", "001", 'A', 313)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + "/" + c.price + "/" + c.value);
        price_mode = c.mode;
        price = c.price;
        added = c.added;
        tolerance = c.tolerance;
        Invoice inv;
        inv.line_qty = c.qty;
        inv.line_value = c.value;
        expect_log(inv, c.log);
    }
}

// An order in dollars (5.00): the rate of the line's quotation date for an
// order of type "I", of the delivery's contract date (1 December 2023, rate
// 2) for another type; 3 from 1 January 2024.
TEST_P(ValidationTest, RateDateByOrderType) {
    struct Case {
        std::string order_type, quote_date;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"N", "20240101", {}},
        {"I", "20240101", {row("LN", "001", 'E', 313), row("LN", "001", 'A', 313)}},
        {"I", "20231215", {}},
        {"I", "00000000", {}},  // the quotation date defaults to the contract date
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order_type + "/" + c.quote_date);
        currency = "USD";
        price = "5.00";
        price_mode = "S";
        Invoice inv;
        inv.order_type = c.order_type;
        inv.quote_date = c.quote_date;
        expect_log(inv, c.log);
    }
}

// The order's supplier must be the invoice's; an item taken out of the
// register fails every item check of the line, each naming the item.
TEST_P(ValidationTest, OrderSupplierAndItemRegister) {
    Invoice inv;
    inv.order_number = "0000000003";  // an order of supplier 3
    expect_log(inv, {row("LN", "001", 'E', 376)});
    after = "DELETE FROM ENGAITCD;\n";
    Invoice removed;
    const std::string item = row("LN", "001", 'E', "Código de Item ITEM'A não cadastrado");
    expect_log(removed, {item, item, item, item});
    EXPECT_EQ(status("UTLWRELT"), "OK");
}

// The header's checks: company/unit as fetched, the number, the dates.
TEST_P(ValidationTest, HeaderChecks) {
    Invoice inv;
    inv.number = "";
    inv.issue = "20990101";  // after today: 23 and, arrival being today, 212
    extra = inv.sql();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    validate();
    std::vector<std::string> want = {row("NF", "000", 'E', 210), row("NF", "000", 'E', 23),
                                     row("NF", "000", 'E', 212)};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(log(), want);
    EXPECT_EQ(status("UTLWRENF"), "ER");
}

// The access key's check digit (modulus 11 over the 43 digits before it):
// a wrong digit or a key that is not 44 digits is refused in words.
TEST_P(ValidationTest, AccessKeyCheckDigit) {
    struct Case {
        std::string key, words;
    };
    const Case cases[] = {
        {"35211101234567800019055001000004521100045218", ""},
        {"35211101234567800019055001000004521100045213",
         "CHAVE DA NF-E COM DÍGITO VERIFICADOR 3 INVÁLIDO (O CORRETO É 8)"},
        {"3521110123456780001905500100000452110004521", "CHAVE DA NF-E DEVE TER 44 DÍGITOS"},
        {"35211101234567800019055001000004521100X45218", "CHAVE DA NF-E DEVE TER 44 DÍGITOS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TearDown();
        Invoice inv;
        inv.instalments = 1;
        inv.access_key = c.key;
        extra = inv.sql();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        validate();
        if (c.words.empty()) {
            EXPECT_EQ(log(), std::vector<std::string>{});
            EXPECT_EQ(status("UTLWRENF"), "OK");
        } else {
            EXPECT_EQ(log(), std::vector<std::string>{row("NF", "000", 'E', c.words)});
            EXPECT_EQ(status("UTLWRENF"), "ER");
        }
    }
}

// The importing user, an invoice type, a series or a nature of operation
// nobody registered is named in the log with its code, so the clerk knows what to register
// (never a bare "Registro não cadastrado").
TEST_P(ValidationTest, UnregisteredUserTypeAndSeriesAreNamed) {
    Invoice inv;
    inv.type = "XYZ";
    inv.series = "777";
    inv.user = "JOÃO";
    inv.nature = "1.102";  // another form than the register keeps
    extra = inv.sql();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    validate();
    std::vector<std::string> want = {row("NF", "000", 'E', "USUÁRIO JOÃO NÃO CADASTRADO"),
                                     row("NF", "000", 'E', "TIPO DE NOTA FISCAL XYZ NÃO CADASTRADO"),
                                     row("NF", "000", 'E', "SÉRIE 777 NÃO CADASTRADA"),
                                     row("NF", "000", 'E', "NATUREZA DE OPERAÇÃO 1.102 NÃO CADASTRADA")};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(log(), want);
    EXPECT_EQ(status("UTLWRENF"), "ER");
}

// A supplier the file names by a CNPJ nobody registered is named in the log
// by that CNPJ, as a person reads it.
TEST_P(ValidationTest, UnregisteredSupplierIsNamedByItsCnpj) {
    Invoice inv;
    inv.supplier = "00000";
    inv.cnpj = "011222333000181";
    extra = inv.sql();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    validate();
    const std::vector<std::string> got = log();
    EXPECT_NE(std::find(got.begin(), got.end(), row("NF", "000", 'E', "FORNECEDOR CNPJ 11.222.333/0001-81 NÃO CADASTRADO")),
              got.end())
        << ::testing::PrintToString(got);
    EXPECT_EQ(status("UTLWRENF"), "ER");
}

// The line's NCM against the item's registered one: a warning only when
// they differ.
TEST_P(ValidationTest, NcmWarnsOnlyWhenItDiffersFromTheItems) {
    after = "INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_CLASSE, AITFI_NBMSH) VALUES ('ITEM''A          ', 'CL01', "
            "'90211010');\n";
    for (const char* ncm : {"", "90211010", "90211090"}) {
        SCOPED_TRACE(ncm);
        Invoice inv;
        inv.ncm = ncm;
        std::vector<std::string> want;
        if (std::string_view(ncm) == "90211090") want.push_back(row("LN", "001", 'A', 1334));
        expect_log(inv, want);
    }
}

// A line's tax situation or origin that its public table does not know is
// logged naming the table and the code; a blank origin or ICMS situation
// is named as not given, but for a line with a CSOSN.
TEST_P(ValidationTest, UnknownTaxCodesAreNamed) {
    struct Case {
        std::string origin, icms, csosn, ipi, pis, cof;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"0", "00", "000", "49", "70", "70", {}},
        {"9", "37", "000", "48", "10", "97",
         {"ORIGEM DA MERCADORIA 9 NÃO CADASTRADA", "SITUAÇÃO TRIBUTÁRIA ICMS 37 NÃO CADASTRADA",
          "SITUAÇÃO TRIBUTÁRIA IPI 48 NÃO CADASTRADA", "SITUAÇÃO TRIBUTÁRIA PIS 10 NÃO CADASTRADA",
          "SITUAÇÃO TRIBUTÁRIA COFINS 97 NÃO CADASTRADA"}},
        {" ", "  ", "000", "", "", "", {"ORIGEM DA MERCADORIA NÃO INFORMADA", "SITUAÇÃO TRIBUTÁRIA ICMS NÃO INFORMADA"}},
        {"0", "  ", "101", "", "", "", {}},  // a Simples Nacional supplier's CSOSN in place of the situation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin + "/" + c.icms + "/" + c.csosn + "/" + c.ipi + "/" + c.pis + "/" + c.cof);
        Invoice inv;
        inv.origin = c.origin;
        inv.icms = c.icms;
        inv.csosn = c.csosn;
        inv.cst_ipi = c.ipi;
        inv.cst_pis = c.pis;
        inv.cst_cof = c.cof;
        std::vector<std::string> want;
        for (const std::string& w : c.words) want.push_back(row("LN", "001", 'E', w));
        expect_log(inv, want);
    }
}

// The screen lists every error of the run with its invoice and row, in the
// order found, and the message line says how many there are; past the
// list's 50 rows the errors are counted and the message sends to the report.
TEST_P(ValidationTest, TheScreenListsEachErrorOfTheRun) {
    struct Case {
        int lines;
        std::size_t listed, beyond;
        std::string message;
    };
    const Case cases[] = {
        {1, 2, 0, "2 ERROS NA VALIDAÇÃO: F12 MOSTRA CADA UM"},
        {51, 50, 2, "52 ERROS NA VALIDAÇÃO: F12 MOSTRA OS 50 PRIMEIROS, F7 TODOS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        TearDown();
        Invoice first;  // an unknown CFOP on each line: one error a line
        first.cfop = "9999";
        first.lines = c.lines;
        Invoice second;  // an unknown PIS situation
        second.time = "0000000002";
        second.number = "124";
        second.cst_pis = "10";
        extra = first.sql() + second.sql();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        const screen::ScriptedFrontEnd fe = validate();
        ASSERT_FALSE(fe.screens().empty());
        S shown;
        std::memcpy(shown.data(), fe.screens().back().data.data(), sizeof(S));
        ASSERT_EQ(shown.error_count.value().to_int64(), static_cast<std::int64_t>(c.listed));
        EXPECT_EQ(shown.errors_not_listed.value().to_int64(), static_cast<std::int64_t>(c.beyond));
        const auto at = [&](std::size_t i) {
            const ShownError& e = shown.error_list[i];
            return std::string(e.invoice_number.trimmed()) + " " + std::string(e.type.view()) + " " +
                   std::string(e.line.view()) + " " + latin1_to_utf8(e.text.trimmed());
        };
        EXPECT_EQ(at(0), "123 LN 001 CFOP 9999 NÃO CADASTRADO");
        if (c.beyond == 0) EXPECT_EQ(at(1), "124 LN 001 SITUAÇÃO TRIBUTÁRIA PIS 10 NÃO CADASTRADA");
        else EXPECT_EQ(at(49), "123 LN 050 CFOP 9999 NÃO CADASTRADO");
        EXPECT_EQ(latin1_to_utf8(shown.head.message.trimmed()), c.message);
    }
}

// The screen's list of one invoice's refusals: the invoice's own first
// (supplier, type, series), then its lines', each cause once per row and
// each naming the code it refuses; the invoice's own series is checked even
// for a supplier with earlier notes, as the receiving screen saves under it.
TEST_P(ValidationTest, AnInvoicesRefusalsListHeaderFirstEachOnceNamed) {
    struct Case {
        const char* name;
        Invoice inv;
        std::string after;  // rows of their own
        std::vector<std::string> listed;
    };
    Invoice unknown_supplier;  // a CNPJ nobody registered, lines by the supplier's code alone
    unknown_supplier.supplier = "00000";
    unknown_supplier.cnpj = "011222333000181";
    unknown_supplier.line_type = "I";
    unknown_supplier.order_type = " ";
    unknown_supplier.order_number = "0000000000";
    unknown_supplier.item = "";
    unknown_supplier.supplier_item = "AB-1";
    unknown_supplier.cfop = "5102";
    unknown_supplier.lines = 2;
    Invoice series_of_a_known_supplier;
    series_of_a_known_supplier.series = "003";
    Invoice header_and_line;  // no number, an unknown CFOP
    header_and_line.number = "";
    header_and_line.cfop = "9999";
    const std::string earlier_note =
        "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
        "ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_NAT_OPER, ANRMC_DATA_CHE) VALUES ('01', 'UNIDADE1', "
        "'0000000001', 'F', '00002', 'NFE', '001', '99', '1102', '20231201');\n";
    std::string not_entry(message_text(1177));
    not_entry = latin1_to_utf8(not_entry.substr(0, not_entry.find_last_not_of(' ') + 1));
    const Case cases[] = {
        {"unknown supplier", unknown_supplier, "",
         {"123 NF 000 FORNECEDOR CNPJ 11.222.333/0001-81 NÃO CADASTRADO",
          "123 LN 001 Não foi possível obter o Item AB-1 no Histórico do Fornecedor",
          "123 LN 001 Codificação Fiscal 5102 inválida para operações de Entrada",
          "123 LT 001 CONTROLE DE LOTE DO ITEM AB-1 NÃO CADASTRADO",
          "123 LN 002 Não foi possível obter o Item AB-1 no Histórico do Fornecedor",
          "123 LN 002 Codificação Fiscal 5102 inválida para operações de Entrada",
          "123 LT 002 CONTROLE DE LOTE DO ITEM AB-1 NÃO CADASTRADO"}},
        {"series", series_of_a_known_supplier, earlier_note, {"123 NF 000 SÉRIE 003 NÃO CADASTRADA"}},
        {"header and line", header_and_line, "",
         {" NF 000 Número da Nota Fiscal é Obrigatório",
          " LN 001 CFOP 9999 NÃO CADASTRADO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        extra = c.inv.sql() + c.after;
        ASSERT_NO_FATAL_FAILURE(SetUp());
        const screen::ScriptedFrontEnd fe = validate();
        ASSERT_FALSE(fe.screens().empty());
        S shown;
        std::memcpy(shown.data(), fe.screens().back().data.data(), sizeof(S));
        std::vector<std::string> got;
        for (std::int64_t i = 0; i < shown.error_count.value().to_int64(); ++i) {
            const ShownError& e = shown.error_list[i];
            got.push_back(std::string(e.invoice_number.trimmed()) + " " + std::string(e.type.view()) + " " +
                          std::string(e.line.view()) + " " + latin1_to_utf8(e.text.trimmed()));
        }
        EXPECT_EQ(got, c.listed) << ::testing::PrintToString(got);
    }
}

// An invoice another session holds is skipped untouched and checked by a
// later run; a second run reads nothing more.
TEST_P(ValidationTest, LockedInvoiceIsCheckedByALaterRun) {
    Invoice inv;
    extra = inv.sql() +
            "INSERT INTO GRLABLOQ (ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_SESSAO) "
            "VALUES ('OUTRO          ', 'MTLP0010', 'UTLWRECE', '" + pad("202401050000000001", 80) + "', 'x');\n";
    ASSERT_NO_FATAL_FAILURE(SetUp());
    validate();
    EXPECT_EQ(status("UTLWRENF"), "  ");
    EXPECT_EQ(status("UTLWRELN"), "  ");
    db::StatementRunner(ctx()).run(std::string_view("DELETE FROM GRLABLOQ"));
    validate(2);
    EXPECT_EQ(status("UTLWRENF"), "OK");
    EXPECT_EQ(status("UTLWRELT"), "OK");
    EXPECT_TRUE(log().empty());
}

// The steps on their own: the header fetch right-aligns digits fetched from
// a narrower column (the carrier's CNPJ, 14 digits into 15), and a message
// text with an apostrophe is logged as it is, 62 characters and 18 blanks.
TEST_P(ValidationTest, StepsAlignDigitsAndKeepQuotesInMessages) {
    Invoice inv;
    extra = inv.sql();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    auto s = std::make_unique<S>();
    SessionRecord session;
    session.company.set("01");
    session.unit.set("UNIDADE1");
    session.database_type.set(std::string_view(db->database_type, 15));
    session.user_id.set("ADMIN");
    Bin4 env, conn;
    std::memcpy(env.data(), db->env_handle, 4);
    std::memcpy(conn.data(), db->conn_handle, 4);
    Text<50> receiving;
    Text<77> cost;
    Text<157> fiscal;
    Text<124> purchase;
    Text<2> state, country;
    Text<99> stock;
    ValidationRun run(*s, {session, env, conn, receiving, cost, fiscal, purchase, state, country, stock});
    run.open_header();
    run.fetch_header();
    EXPECT_EQ(s->header_end.view(), " ");
    EXPECT_EQ(run.header().carrier_cnpj.view(), "012345678000195");
    EXPECT_EQ(s->invoice_date_dmy.view(), "05012024");
    // 2083 "Digite somente 'E' ou 'S' ou 'N'" on the header.
    s->header_errors.count.set(Decimal(1));
    s->header_errors.numbers[0].set(Decimal(2083));
    s->header_valid.set("S");
    run.write_header();
    EXPECT_EQ(status("UTLWRENF"), "ER");
    EXPECT_EQ(log(), std::vector<std::string>{row("NF", "000", 'E', 2083)});
    EXPECT_NE(log().front().find("'E'"), std::string::npos);
    EXPECT_EQ(s->result.view(), "00000");
    run.fetch_header();
    EXPECT_EQ(s->header_end.view(), "1");
}

// ------------------------------------------------------------------ end to end

// The public sample NF-e imported by MTLI0011: an import of the company
// itself (CFOP 3101) from a partner abroad, three lines of items without
// order. The registers know the partner (its latest receiving note gives
// the invoice type and nature of operation), the invoice's series, the three items with
// their classifications and the fiscal code of the lines. Codes are stored
// with their trailing blanks, as the registers' fixed-width columns hold
// them.
constexpr const char* kSampleRegisters = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00000', '000000000000000', '00000000000', 'J', 'CLIENTE EX', 'ISENTO', 'AT', 'EX', 'US');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_NAT_OPER, ANRMC_DATA_CHE) VALUES ('01', 'UNIDADE1', '0000000001', 'C', '00000', 'NFE', '001', '1', '3101', '20200101');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA) VALUES ('003', '003', '3  ');
INSERT INTO GRLACFRG VALUES ('01', 'UNIDADE1', '3101', 'IMPORTACAO', '3   ', 'SSNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('0141400002      ', 'Item 2', 'PA', 'PC');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('0141400001      ', 'Item 1', 'PA', 'PC');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('0149000059      ', 'Item 59', 'PA', 'PC');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('0141400002      ', '85169000');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('0141400001      ', '85169000');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('0149000059      ', '39269090');
)SQL";

// The sample with the 2026 tax-reform groups: an invoice of a supplier of
// another state (CFOP 5405 registered as an entry from out of the state),
// found by its CNPJ; its one line carries the supplier's own item code,
// found in the supplier's price history (keyed, as the history reader
// compares it, with all 50 characters of that code).
constexpr const char* kIbsCbsRegisters = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00007', '000127786000102', '00000000000', 'J', 'CONTRIBUINTE A', 'ISENTO', 'AT', 'PA', 'BR');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_NAT_OPER, ANRMC_DATA_CHE) VALUES ('01', 'UNIDADE1', '0000000001', 'F', '00007', 'NFE', '001', '1', '5405', '20200101');
INSERT INTO GRLACFRG VALUES ('01', 'UNIDADE1', '5405', 'COMPRA ST', '2   ', 'SSNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('FRUTA           ', 'Fruta', 'PA', 'UN');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('FRUTA           ', '08119000');
INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, AITFR_DT_ULT_COTA, AITFR_ITEM_FORN) VALUES ('01', 'UNIDADE1', 'FRUTA', 'F', '00007', '20250101', '98007                                             ');
)SQL";

// Imports the sample `name` into the interface of company 01, unit
// UNIDADE1, as the user ADMIN, through MTLI0011 from a folder of its own;
// `company_cnpj` is the company's own.
void import_sample(const testing::TestDatabase& db, const char* name, const std::string& company_cnpj) {
    namespace fs = std::filesystem;
    // A short folder: the sample's path under ESPERA (a 44-digit key and a
    // suffix) must fit the interface row's 100 characters.
    static int imports = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("tls-" + std::to_string(::getpid()) + "-" + std::to_string(imports++));
    fs::remove_all(dir);
    fs::create_directories(dir / "in");
    std::ofstream(dir / "in" / name, std::ios::binary) << mtl::testing::data_file(name);
    std::ofstream(dir / "UTLLRECE") << std::string(80, ' ') + (dir / "in").string() << '\n';
    {
        ScopedFake company(routines::CHK00144, [company_cnpj](Args a) {
            std::memcpy(a[4].data, company_cnpj.data(), 15);
            std::memcpy(a[10].data, "00000", 5);
            return 0;
        });
        Text<8> kind;
        Text<256> print((dir / "report.txt").string());
        Text<256> params((dir / "UTLLRECE").string());
        Num<5> result;
        Text<15> user("ADMIN");
        Text<2> company_code("01");
        Text<8> unit("UNIDADE1");
        Text<15> type(std::string_view(db.database_type, 15));
        Bin4 env, conn;
        std::memcpy(env.data(), db.env_handle, 4);
        std::memcpy(conn.data(), db.conn_handle, 4);
        call(routines::MTLI0011, kind, print, params, result, user, company_code, unit, type, env, conn);
        EXPECT_EQ(result.view(), "00000");
    }
    fs::remove_all(dir);
}

// The imported sample is "OK" on every row, with the warning 1333 of each
// line received without order; with one of its items taken out of the
// register, that line and the invoice are "ER" with the item's message,
// naming the item, under "LN".
TEST_P(ValidationTest, ImportedSampleIsValidated) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "item removed" : "all registered");
        TearDown();
        extra = std::string(kSampleRegisters) + (removed ? "DELETE FROM ENGAITCD WHERE AITCD_COD_ITEM = '0141400001      ';\n" : "");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        import_sample(*db, mtl::testing::kSampleNfe, "075277525000178");  // the company issued it
        ASSERT_EQ(status("UTLWRENF"), "  ");
        validate();
        std::vector<std::string> want;
        for (const char* line : {"001", "002", "003"}) want.push_back(row("LN", line, 'A', 1333));
        if (removed)
            for (int i = 0; i < 4; ++i) want.push_back(row("LN", "002", 'E', "Código de Item 0141400001 não cadastrado"));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(log(), want);
        EXPECT_EQ(status("UTLWRENF"), removed ? "ER" : "OK");
        EXPECT_EQ(status("UTLWRELN", "WHERE WRELN_LINHA = '001'"), "OK");
        EXPECT_EQ(status("UTLWRELN", "WHERE WRELN_LINHA = '002'"), removed ? "ER" : "OK");
        EXPECT_EQ(status("UTLWRELN", "WHERE WRELN_LINHA = '003'"), "OK");
    }
}

// The supplier found by its CNPJ and the item by the supplier's own code
// pass; its three instalments, all due before today, are kept with a
// warning each.
TEST_P(ValidationTest, ImportedSampleOfASupplierFoundByItsCnpj) {
    extra = kIbsCbsRegisters;
    ASSERT_NO_FATAL_FAILURE(SetUp());
    import_sample(*db, mtl::testing::kSampleIbsCbs, "000127912000129");  // the recipient
    validate();
    std::vector<std::string> want = {row("LN", "001", 'A', 1333), row("DP", "001", 'A', 106),
                                     row("DP", "002", 'A', 106), row("DP", "003", 'A', 106)};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(log(), want);
    EXPECT_EQ(status("UTLWRELN"), "OK");
    EXPECT_EQ(status("UTLWRENF"), "OK");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ValidationTest);

}  // namespace
}  // namespace erp::tls
