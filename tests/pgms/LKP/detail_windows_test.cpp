// The detail windows with their real readers and stand-ins, on SQLite and
// PostgreSQL: a key not on file (a key of blanks too) ends the window with
// the reader's message in a box and no screen; the record shown, the
// observation rows by line number, the quotation's date rule and flag
// texts, the guide with its names, "ATUALIZA-DADOS" after the row changed,
// and the keys handed to the windows they open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "pgms/LKP/LKPW0003.hpp"
#include "pgms/LKP/LKPW0004.hpp"
#include "pgms/LKP/LKPW0008.hpp"
#include "pgms/LKP/LKPW0009.hpp"
#include "pgms/LKP/LKPW0012.hpp"
#include "pgms/LKP/LKPW0019.hpp"
#include "pgms/LKP/LKPW0020.hpp"
#include "pgms/LKP/LKPW0032.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/LKP/LKPR0004.hpp"
#include "routines/LKP/LKPR0019.hpp"
#include "routines/LKP/LKPR0032.hpp"
#include "routines/LKP/LKPW0003.hpp"
#include "routines/LKP/LKPW0004.hpp"
#include "routines/LKP/LKPW0006.hpp"
#include "routines/LKP/LKPW0008.hpp"
#include "routines/LKP/LKPW0009.hpp"
#include "routines/LKP/LKPW0012.hpp"
#include "routines/LKP/LKPW0019.hpp"
#include "routines/LKP/LKPW0020.hpp"
#include "routines/LKP/LKPW0029.hpp"
#include "routines/LKP/LKPW0030.hpp"
#include "routines/LKP/LKPW0031.hpp"
#include "routines/LKP/LKPW0032.hpp"
#include "routines/LKP/LKPW0043.hpp"
#include "routines/LKP/LKPW0131.hpp"
#include "routines/LKP/LKPW0154.hpp"
#include "routines/LKP/LKPW0160.hpp"
#include "routines/STDR/STDR0001.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::detail_windows_test {
namespace {

std::string order(std::string_view number, std::string_view type, std::string_view customer) {
    return "INSERT INTO VNDAPECD VALUES ('01', 'UNID01  ', '" + std::string(number) + "', '" + std::string(type) +
           "', '" + std::string(customer) +
           "', '01', 'TAB01', 'T', '00004', '00000', '30', 'M1', 'E1', 'R1', 'MATR01', '20210318', "
           "'20210317', 10.00, 5000.00, 'AFM-1', '00002', 'S', 'INTERNO   ', 'NORMAL    ', 'CANAL1    ', "
           "'CL1  ', 'MKT1      ', 'R', '00003');\n";
}

const char* const kRows = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO SEXTAVADO', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-N          ', 'PORCA', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-N          ', 'N');
INSERT INTO VNDADFIT VALUES ('ITEM-A          ', 'FAMILIA1', 'EXT-1', '7891234567890', 'PARAFUSO', 'S', 'S', NULL, 1234.56, 99.90, 2.5, 3.125);
INSERT INTO VNDAVITM VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'CX  ', '0012', 'A', 5.5, 3.25, 18, 12, 7, 'S', '20230715',
  'C01', 'C02', 'C03', 'C04', 'C05', 'C06', 'C07', 'C08', 'C09', 'C10', '0', 'V1', 'T', '001');
INSERT INTO GRLAESVO VALUES ('CX  ', 'CAIXA');
INSERT INTO GRLAPZPG VALUES ('30', '30 DIAS', '1');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240131', '015', 3.000, 100.00,
  10.00, -5.00, 2.00, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPACPVL VALUES ('01', 'FRETE', 'S', 'N');
INSERT INTO SUPACPVL VALUES ('02', 'SEGURO', 'N', 'S');
INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, AOCDI_NUM_GUIA,
  AOCDI_DATA_VENCIM, AOCDI_DATA_REMESSA, AOCDI_DATA_PERD, AOCDI_DATA_EMB, AOCDI_GUIA, AOCDI_VALOR_GUIA, AOCDI_DESPACHANTE,
  AOCDI_LOCAL_EMB, AOCDI_LOCAL_ARM, AOCDI_VLR_DESP_01, AOCDI_VLR_DESP_16)
  VALUES ('01', 'UNID01  ', 'I', '0000000042', '01', '03', 'GUIA-1         ', '20230905', '20230910', '20230915', NULL,
  'G123', 10, 'DESP', 'SANTOS', 'ARMAZEM 1', 150.5, 7.25);
INSERT INTO GRLATPVE VALUES ('01', 'CONSUMO');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_PERC_FIN) VALUES ('01', 'UNID01  ', '30', '30 DIAS', 2.50);
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA) VALUES ('E1', 'CIF');
INSERT INTO GRLACANV VALUES ('CANAL1    ', 'DIRETO');
INSERT INTO GRLAMARK VALUES ('MKT1      ', 'CAMPANHA');
INSERT INTO GRLACMNT VALUES ('M1', 'SEM MONTAGEM');
INSERT INTO GRLACTRN VALUES ('R1', 'RODOVIARIO');
INSERT INTO GRLATAPR VALUES ('01', 'UNID01  ', 'TAB01', 'TABELA UM');
INSERT INTO GRLACLAS VALUES ('CL1  ', 'CLASSE UM');
INSERT INTO VNDAEMFD VALUES ('01', 'UNID01  ', 'C', '00001', 100.00, 50000.00, 'Q1', 'S');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS) VALUES ('C', '00001', 'SUF123', 'S');
INSERT INTO GRLAICUF VALUES ('SP', 'SP', 'INTERNA', 18.0000000);
)SQL";

class DetailWindowsTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return erp::lkp::testing::fixture_sql() + kRows + order("0000000900", "C", "00001") +
               order("0000000903", "F", "00002");
    }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        area = caller_area(std::string_view(db->database_type, 15));
    }
    void TearDown() override {
        for (const char* p : {routines::LKPW0003, routines::LKPW0004, routines::LKPW0008,
                              routines::LKPW0030, routines::LKPW0009, routines::LKPW0012,
                              routines::LKPW0019, routines::LKPW0020, routines::LKPW0031,
                              routines::LKPW0032, routines::LKPR0019, routines::LKPR0004})
            cancel(p);
        DbTest::TearDown();
    }
    // Opens a window with a start mode and a key area, the caller's area
    // made afresh.
    void open(std::string_view path, std::string_view mode, std::string_view key) {
        area = caller_area(std::string_view(db->database_type, 15));
        area.start_mode.set(mode);
        area.start_key.set(key);
        call(path, area, db->env_handle, db->conn_handle);
    }

    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
    // The installation's own company: its state first.
    RecordingFake own_company{routines::CHK00144, [](Args a) {
                                  if (a[0].data[0] == 'L') {
                                      text_store(a[8].bytes(), "SP");
                                      text_store(a[9].bytes(), "XX");
                                  }
                                  text_store(a[10].bytes(), "00000");
                                  return 0;
                              }};
};

// A key not on file, or a key area of blanks, ends each window with its
// reader's not-found message in a box, before any screen (never 1599).
TEST_P(DetailWindowsTest, AKeyNotOnFileOrBlankEndsWithTheReadersMessageInABox) {
    struct Case {
        const char* path;
        const char* mode;
        std::string key;
        const char* message;
    };
    const std::string blank(196, ' ');
    const Case cases[] = {
        {routines::LKPW0032, " ", "S0000000999", "Nota Fiscal não Cadastrada"},
        {routines::LKPW0032, " ", blank, "Nota Fiscal não Cadastrada"},
        {routines::LKPW0031, " ", "S0000000999", "Nota Fiscal não Cadastrada"},
        {routines::LKPW0008, "1", "0000000999", "Nota de Recebimento de Material não Cadastrada"},
        {routines::LKPW0008, "1", blank, "Nota de Recebimento de Material não Cadastrada"},
        {routines::LKPW0030, "1", blank, "Nota de Recebimento de Material não Cadastrada"},
        {routines::LKPW0009, "1", " 0000000999", "Registro não cadastrado"},
        {routines::LKPW0009, "1", blank, "Registro não cadastrado"},
        {routines::LKPW0012, "1", " 0000000999", "Pedido não cadastrado"},
        {routines::LKPW0012, "1", blank, "Pedido não cadastrado"},
        {routines::LKPW0012, "1", " 0000000903", "Empresa sem dados de Faturamento"},
        {routines::LKPW0020, " ", " ITEM-X", "Código de Item não cadastrado"},
        {routines::LKPW0020, " ", blank, "Código de Item não cadastrado"},
        {routines::LKPW0020, " ", " ITEM-N", "Código de Item sem Dados de Faturamento"},
        {routines::LKPW0003, "2", " ITEM-X", "Código de Item não cadastrado"},
        {routines::LKPW0003, "2", blank, "Código de Item não cadastrado"},
        {routines::LKPW0019, "1", "ITEM-X          F0000231012024", "Código de Item não cadastrado"},
        {routines::LKPW0019, "1", "ITEM-A          F0009931012024", "Empresa inexistente no cadastro"},
        {routines::LKPW0019, "1", "ITEM-A          F0000201012024", "Registro não cadastrado"},
        {routines::LKPW0019, "1", blank, "Código de Item não cadastrado"},
        {routines::LKPW0004, "I", "0000000042" + std::string(24, ' ') + "01" + std::string(79, ' ') + "03GUIA-9",
         "Registro não cadastrado"},
        {routines::LKPW0004, " ", blank, "Registro não cadastrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " [" + c.key.substr(0, 32) + "]");
        screen::ScriptedFrontEnd box;
        screen::ScopedFrontEnd in_box{box};
        launcher.fake.clear();
        open(c.path, c.mode, c.key);
        EXPECT_TRUE(box.screens().empty());
        EXPECT_EQ(box.message_boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(launcher.ops(), "E ");
        EXPECT_EQ(area.first_call.view(), "S");
    }
}

TEST_P(DetailWindowsTest, TheObservationRowsFollowTheLineNumbers) {
    using O = InvoiceObservationsWindow;
    fe.step(' ', "", {closing(offsetof(O, head.mode))});
    open(kInvoiceObservationsPath, " ", "S0000000123" + std::string(35, 'X'));
    ASSERT_EQ(fe.screens().size(), 1u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(O, flag_text), 21), pad("CANCELADA", 10) + pad("C", 1) + pad("CANCELADA", 10));
    EXPECT_EQ(d.substr(offsetof(O, issue_date), 8), "31012024");
    EXPECT_EQ(d.substr(offsetof(O, partner_name), 20), pad("CLIENTE UM", 20));
    const auto row = [&](int n) { return d.substr(offsetof(O, rows) + (n - 1) * 55, 55); };
    EXPECT_EQ(row(1), pad("PRIMEIRA LINHA", 55));
    EXPECT_EQ(row(2), pad("SEGUNDA LINHA", 55));
    EXPECT_EQ(row(3), std::string(55, ' '));
    EXPECT_EQ(row(4), std::string(55, ' '));
    EXPECT_EQ(row(5), pad("QUINTA LINHA", 55));
    EXPECT_EQ(row(99), std::string(55, ' '));
    EXPECT_FALSE(Registry::instance().loaded(routines::LKPR0032));  // unloaded at the end

    // The twin: the additional-information lines.
    fe.step(' ', "", {closing(offsetof(O, head.mode))});
    open(kInvoiceInformationPath, " ", "S0000000123");
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(O, rows), 55), std::string(55, ' '));
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(O, rows) + 98 * 55, 55), pad("INFORMACAO ADICIONAL", 55));

    using N = NoteObservationsWindow;
    for (const auto& [path, line, text] : {std::tuple{kNoteObservationsPath, 3, "TERCEIRA"},
                                           std::tuple{kNoteInformationPath, 2, "ADICIONAL"}}) {
        screen::ScriptedFrontEnd note;
        screen::ScopedFrontEnd shown{note};
        note.step(' ', "", {closing(offsetof(N, head.mode))});
        open(path, "1", "0000000501F00002FORN DOIS");
        ASSERT_EQ(note.screens().size(), 1u);
        const std::string& n = note.screen_at(0).data;
        EXPECT_EQ(n.substr(offsetof(N, supplier_type), 6), "F00002");
        EXPECT_EQ(n.substr(offsetof(N, invoice_number), 10), pad("12345", 10));
        EXPECT_EQ(n.substr(offsetof(N, rows) + (line - 1) * 55, 55), pad(text, 55));
    }
}

// "ATUALIZA-DADOS" shows the record as it was loaded, though the row changed
// meanwhile, and clears a pending message; the next opening shows the change.
TEST_P(DetailWindowsTest, RefreshShowsTheRecordAsLoadedAndClearsAPendingMessage) {
    using O = InvoiceObservationsWindow;
    // The row changes while the window is open: in the help viewer's turn.
    RecordingFake changer{routines::STDR0001, [&](Args) {
                              db->exec("UPDATE VNDANFOB SET ANFOB_DESCRICAO = 'MUDOU' WHERE ANFOB_LINHA_OBS = '01';");
                              return 0;
                          }};
    fe.step('A', "AJUDA")
        .step('C', "ATUALIZA-DADOS", {{offsetof(O, head.result), "00597"}})
        .step(' ', "", {closing(offsetof(O, head.mode))});
    open(kInvoiceObservationsPath, " ", "S0000000123");
    ASSERT_EQ(fe.screens().size(), 3u);
    ASSERT_EQ(changer.calls().size(), 1u);
    const std::string& after = fe.screen_at(2).data;
    EXPECT_EQ(after.substr(offsetof(O, rows), 55), pad("PRIMEIRA LINHA", 55));
    EXPECT_EQ(after.substr(offsetof(O, head.result), 5), "00000");
    EXPECT_EQ(fe.screen_at(2).message, "");

    screen::ScriptedFrontEnd again;
    screen::ScopedFrontEnd shown_again{again};
    again.step(' ', "", {closing(offsetof(O, head.mode))});
    open(kInvoiceObservationsPath, " ", "S0000000123");
    EXPECT_EQ(again.screen_at(0).data.substr(offsetof(O, rows), 55), pad("MUDOU", 55));
}

// The item sales data; the item goes from positions 2-17 to LKPW0029's
// 1-16; a refused LKPW0029 leaves the window on its record.
TEST_P(DetailWindowsTest, ItemSalesDataOpensTheAccountsWindowWithTheItem) {
    using S = ItemSalesWindow;
    RecordingFake accounts{routines::LKPW0029};
    fe.step('C', "WIN-LKPW0029").step(' ', "", {closing(offsetof(S, head.mode))});
    open(kItemSalesPath, "1", " ITEM-A          RESTO");
    ASSERT_EQ(fe.screens().size(), 2u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(S, description), 18), "PARAFUSO SEXTAVADO");
    EXPECT_EQ(d.substr(offsetof(S, traceability), 2), "10");
    EXPECT_EQ(d.substr(offsetof(S, species_name), 5), "CAIXA");
    EXPECT_EQ(d.substr(offsetof(S, accounts), 22), pad("C01", 11) + pad("C02", 11));
    ASSERT_EQ(accounts.calls().size(), 1u);
    const CommonArea& sent = field_at<CommonArea>(
        std::span<char>(const_cast<char*>(accounts.calls()[0].args[0].data()), sizeof(CommonArea)));
    EXPECT_EQ(sent.start_mode.view(), " ");
    EXPECT_EQ(sent.start_key.view(), pad("ITEM-A", 196));
    EXPECT_EQ(launcher.ops(), "I:LKPW0029 E ");

    launcher.refused = "LKPW0029";
    accounts.clear();
    screen::ScriptedFrontEnd refused;
    screen::ScopedFrontEnd shown{refused};
    refused.step('C', "WIN-LKPW0029").step(' ', "", {closing(offsetof(S, head.mode))});
    open(kItemSalesPath, "1", " ITEM-A");
    EXPECT_TRUE(accounts.calls().empty());
    ASSERT_EQ(refused.screens().size(), 2u);
    EXPECT_EQ(refused.screen_at(1).data.substr(offsetof(S, head.result)),
              refused.screen_at(0).data.substr(offsetof(S, head.result)));  // the same record, no message
    EXPECT_EQ(refused.screen_at(1).message, "");
}

// START-MODE "2" takes the first quotation on or after the date, "1" only
// one of that date; the flag texts; the reader stays loaded at the end.
TEST_P(DetailWindowsTest, QuotationDateRuleAndFlagTexts) {
    using Q = QuotationWindow;
    fe.step(' ', "", {closing(offsetof(Q, head.mode))});
    open(kQuotationPath, "2", "ITEM-A          F0000201012024");
    ASSERT_EQ(fe.screens().size(), 1u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(Q, quotation_date), 8), "31012024");
    EXPECT_EQ(d.substr(offsetof(Q, supplier_short_name), 9), "FORN DOIS");
    EXPECT_EQ(d.substr(offsetof(Q, date_rule), 1), "2");
    EXPECT_EQ(d.substr(offsetof(Q, flag_texts), 20), "(S/N)(N/S)( / )( / )");
    EXPECT_EQ(d.substr(offsetof(Q, columns), 38), "01" + pad("FRETE", 15) + "SN" + "02" + pad("SEGURO", 15) + "NS");
    EXPECT_EQ(d.substr(offsetof(Q, columns) + 2 * 19, 19), "00" + std::string(17, ' '));
    EXPECT_TRUE(Registry::instance().loaded(routines::LKPR0019));

    screen::ScriptedFrontEnd exact;
    screen::ScopedFrontEnd shown{exact};
    exact.step(' ', "", {closing(offsetof(Q, head.mode))});
    open(kQuotationPath, "1", "ITEM-A          F0000231012024");
    ASSERT_EQ(exact.screens().size(), 1u);
    EXPECT_EQ(exact.screen_at(0).data.substr(offsetof(Q, lead_time), 3), "015");
}

// The guide with the fields its opener passes shown as passed (blank here)
// and the expense names.
TEST_P(DetailWindowsTest, ImportGuideShowsTheGuideAndTheExpenseNames) {
    using G = ImportGuideWindow;
    fe.step(' ', "", {closing(offsetof(G, head.mode))});
    open(kImportGuidePath, "I", "0000000042" + std::string(24, ' ') + "01" + std::string(79, ' ') + "03GUIA-1");
    ASSERT_EQ(fe.screens().size(), 1u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(G, order_type), 1), "I");
    EXPECT_EQ(d.substr(offsetof(G, due_date), 16), "0509202310092023");
    EXPECT_EQ(d.substr(offsetof(G, guide_code), 10), pad("G123", 10));
    EXPECT_EQ(d.substr(offsetof(G, guide_value), 12), "000000001000");
    EXPECT_EQ(d.substr(offsetof(G, expenses), 12), "000000015050");
    EXPECT_EQ(d.substr(offsetof(G, expense_names), 20), "DESPESA 01DESPESA 02");
    EXPECT_EQ(d.substr(offsetof(G, passed_11), sizeof(G) - offsetof(G, passed_11)),
              std::string(sizeof(G) - offsetof(G, passed_11), ' '));
    EXPECT_TRUE(Registry::instance().loaded(routines::LKPR0004));
}

// The sales order with the company's currency; the customer goes to LKPW0131
// as shown, the payment term to LKPW0154, the price table to LKPW0160.
TEST_P(DetailWindowsTest, SalesOrderAndTheWindowsItOpens) {
    using S = SalesOrderWindow;
    RecordingFake customer{routines::LKPW0131};
    RecordingFake term{routines::LKPW0154};
    RecordingFake table{routines::LKPW0160};
    fe.step('C', "WIN-LKPW0131").step('C', "WIN-LKPW0154").step('C', "WIN-LKPW0160")
        .step(' ', "", {closing(offsetof(S, head.mode))});
    open(kSalesOrderPath, "1", " 0000000900");
    ASSERT_EQ(fe.screens().size(), 4u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(S, customer_name), 15), "CLIENTE UM LTDA");
    EXPECT_EQ(d.substr(offsetof(S, payment_term_name), 7), "30 DIAS");
    EXPECT_EQ(d.substr(offsetof(S, currency), 5), "00000");
    const auto key_of = [](const RecordingFake& f) { return f.calls().at(0).args[0].substr(216, 196); };
    ASSERT_EQ(customer.calls().size(), 1u);
    EXPECT_EQ(customer.calls()[0].args[0].substr(215, 1), "1");
    EXPECT_EQ(key_of(customer), pad("C00001123456780001990" "00000000000" + pad("CLIENTE UM", 20) +
                                        pad("CLIENTE UM LTDA", 55) + "J",
                                    196));
    EXPECT_EQ(key_of(term), pad("30", 196));
    EXPECT_EQ(key_of(table), pad("TAB01", 196));
}

// The invoice values of an order without open deliveries: the customer's
// data, the company's settings and state; zero values.
TEST_P(DetailWindowsTest, OrderInvoiceValuesWithTheCompanySettings) {
    using I = OrderInvoiceWindow;
    ASSERT_EQ(db->exec(order("0000000901", "C", "00001")), "");
    fe.step(' ', "", {closing(offsetof(I, head.mode))});
    open(kOrderInvoicePath, "1", " 0000000901");
    ASSERT_EQ(fe.screens().size(), 1u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(I, customer_name), 10), "CLIENTE UM");
    EXPECT_EQ(d.substr(offsetof(I, destination_name), 7), "CONSUMO");
    EXPECT_EQ(d.substr(offsetof(I, currency), 5), "00000");
    EXPECT_EQ(d.substr(offsetof(I, company_state), 2), "SP");
    EXPECT_EQ(d.substr(offsetof(I, company_other), 2), "XX");
    EXPECT_EQ(d.substr(offsetof(I, state_rate), 9), "180000000");
    EXPECT_EQ(d.substr(offsetof(I, values), 372), std::string(372, '0'));
    ASSERT_EQ(own_company.calls().size(), 1u);
    EXPECT_EQ(own_company.calls()[0].args[0] + own_company.calls()[0].args[1] + own_company.calls()[0].args[2],
              "L 00000");
}

// The item data: the item block to thirteen windows, the code alone to
// LKPW0006.
TEST_P(DetailWindowsTest, ItemDataHandsTheItemBlockOrTheCodeAlone) {
    using T = ItemDataWindow;
    RecordingFake allocations{routines::LKPW0006};
    RecordingFake other{routines::LKPW0043};
    fe.step('C', "WIN-LKPW0006").step('C', "WIN-LKPW0043").step(' ', "", {closing(offsetof(T, head.mode))});
    open(kItemDataPath, "2", " ITEM-A");
    ASSERT_EQ(fe.screens().size(), 3u);
    const std::string& d = fe.screen_at(0).data;
    EXPECT_EQ(d.substr(offsetof(T, item), 76), pad("ITEM-A", 16) + pad("PARAFUSO SEXTAVADO", 55) + "PC  N");
    EXPECT_EQ(d.substr(offsetof(T, setting_1), 4), "0000");
    EXPECT_EQ(d.substr(offsetof(T, quantities), 528), std::string(528, '0'));
    ASSERT_EQ(allocations.calls().size(), 1u);
    EXPECT_EQ(allocations.calls()[0].args[0].substr(215, 197), " " + pad(" ITEM-A", 196));
    ASSERT_EQ(other.calls().size(), 1u);
    EXPECT_EQ(other.calls()[0].args[0].substr(216, 196), pad(" " + d.substr(offsetof(T, item), 76), 196));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(DetailWindowsTest);

}  // namespace
}  // namespace erp::lkp::testing
