// The site purchase-order form KRAI0001: the statement for the filters, the
// printed form (item lines and installments, description order, pages of a
// long order, prices by exchange rate, a value too wide, totals), the empty
// run, the HTML e-mail bodies through the mail sender CHK00196 with the list
// of orders not sent, on both back ends. Prints and bodies are golden files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pgms/KRA/site_order_form.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/KRA/KRAI0001.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/files/xml_writer.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::kra {
std::string krai0001_statement(std::string_view record, std::string_view company, std::string_view unit);
}

namespace erp::kra::krai0001_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;

fs::path golden(std::string_view name) {
    return erp::testing::source_path("tests/pgms/KRA/golden/krai0001") / name;
}
constexpr std::string_view kDll = routines::KRAI0001;

std::string trimmed(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// The 236-character run-parameter record SUPLOCIM.
struct Filters {
    std::string type = "S";
    std::string order = " ", order_from, order_to;
    std::string buyer = " ", buyer_from, buyer_to;
    std::string date = " ", date_from, date_to;
    std::string mode = "R";
    std::string revised = " ";
    std::string subject = "Ordem de compra";
};

std::string record_of(const Filters& f) {
    return fmt::format("{:<80.80}{:1.1}{:1.1}{:1.1}{:1.1}{:<10.10}{:<10.10}{:<2.2}{:<2.2}{:<8.8}{:<8.8}{:1.1}{:1.1}"
                       "{:<3.3}{:1.1}{:<22.22}{:1.1}{:<3.3}{:<80.80}",
                       "EMPRESA DE TESTE", f.type, f.order, f.buyer, f.date, f.order_from, f.order_to, f.buyer_from,
                       f.buyer_to, f.date_from, f.date_to, "", f.mode, "SNS", f.revised, "", "N", "ABC", f.subject);
}

// ---------------------------------------------------------------- statement

TEST(Krai0001Statement, OrderTypeAlwaysFiltersOffEqualRangeAndRevisions) {
    Filters off;
    Filters equal;
    equal.order = equal.buyer = equal.date = "1";
    equal.order_from = equal.order_to = "0000000001";
    equal.buyer_from = equal.buyer_to = "01";
    equal.date_from = equal.date_to = "20250210";
    Filters range = equal;
    range.order_to = "0000000099";
    range.buyer_to = "09";
    range.date_to = "20250228";
    Filters revised = off;
    revised.revised = "1";
    std::string all;
    for (const Filters* f : {&off, &equal, &range, &revised})
        all += krai0001_statement(record_of(*f), "01", "MATRIZ  ") + "\n";
    erp::testing::expect_golden(all, golden("statements.sql"));

    const std::string s_off = krai0001_statement(record_of(off), "01", "MATRIZ  ");
    EXPECT_NE(s_off.find("WHERE AOCCD_EMPRESA = '01' AND AOCCD_UNIDADE = 'MATRIZ  ' AND AOCCD_TIPO_OC = 'S' AND "
                         "AEMPR_TIPO = AOCCD_TIPO_FORN"),
              std::string::npos);
    EXPECT_EQ(s_off.find("SUPAOCRV"), std::string::npos);
    const std::string s_range = krai0001_statement(record_of(range), "01", "MATRIZ  ");
    EXPECT_NE(s_range.find(" AOCCD_OC >= '0000000001' AND AOCCD_OC <= '0000000099' AND  AOCCD_COMPRADOR >= '01' AND "
                           "AOCCD_COMPRADOR <= '09' AND  AOCCD_DATA_EMISSAO >= '20250210' AND AOCCD_DATA_EMISSAO <= "
                           "'20250228' AND AEMPR_TIPO"),
              std::string::npos);
    const std::string s_rev = krai0001_statement(record_of(revised), "01", "MATRIZ  ");
    EXPECT_NE(s_rev.find("GRLADEST,SUPAOCPC ,SUPAOCRV WHERE"), std::string::npos);
    EXPECT_NE(s_rev.find("AOCIT_LINHA_OC = AOCRV_LINHA_OC AND AITCD_COD_ITEM"), std::string::npos);

    // A quote stays data; an order range not of digits or a date that is no
    // day of the calendar selects nothing.
    Filters quote;
    quote.buyer = "1";
    quote.buyer_from = quote.buyer_to = "'X";
    EXPECT_NE(krai0001_statement(record_of(quote), "01", "MATRIZ  ").find(" AOCCD_COMPRADOR = '''X' AND "),
              std::string::npos);
    Filters bad_order;
    bad_order.order = "1";
    bad_order.order_from = "1' OR '1'=";
    bad_order.order_to = "0000000009";
    EXPECT_EQ(krai0001_statement(record_of(bad_order), "01", "MATRIZ  "), "");
    Filters bad_date;
    bad_date.date = "1";
    bad_date.date_from = "20250231";
    bad_date.date_to = "20250301";
    EXPECT_EQ(krai0001_statement(record_of(bad_date), "01", "MATRIZ  "), "");
}

// ---------------------------------------------------------------- form

TEST(Krai0001Form, AValueTooWideShowsAsterisksAndTheHtmlLineKeepsItsColumns) {
    EXPECT_EQ(edit_or_stars(Decimal::parse("999999.99"), "ZZZZZ9,99"), "999999,99");
    EXPECT_EQ(edit_or_stars(Decimal::parse("1000000.00"), "ZZZZZ9,99"), "*********");
    EXPECT_EQ(edit_or_stars(Decimal::parse("0.5"), "Z9,99"), " 0,50");
    EXPECT_EQ(edit_or_stars(Decimal::parse("1234567.891"), "ZZ.ZZZ.ZZZ.ZZZ.ZZ9,99"), "         1.234.567,89");
    FormValues v;
    v[FormSource::SupplierName] = "A&B <Ltda> \"X\"\x01";
    v[FormSource::SupplierCode] = "00310";
    const std::string line = lay_out(FormLine::H7, v);
    ASSERT_EQ(line.size(), kFormWidth);
    EXPECT_EQ(line.substr(0, 26), "|  00310 - A&B <Ltda> \"X\"\x01");
    EXPECT_EQ(files::html_text(line).substr(0, 50), "|  00310 - A&amp;B &lt;Ltda&gt; &quot;X&quot;     ");
}

// ---------------------------------------------------------------- runs

// Quality lines of 58 characters: the form prints their first 55.
const std::string kQuality1 = "Certificado de qualidade da usina com cada lote entregue!X";
const std::string kQuality2 = "Rastreabilidade por corrida";

std::string fixture_rows() {
    std::string sql = R"(
UPDATE GRLAINST SET AINST_SITE_WEB = 'www.norvane.com.br';
INSERT INTO SUPAOCCB (AOCCB_EMPRESA, AOCCB_UNIDADE, AOCCB_LINHA, AOCCB_TEXTO) VALUES
  ('01', 'MATRIZ  ', '01', 'NORVANE HALLUM INDUSTRIA E COMERCIO LTDA'),
  ('01', 'MATRIZ  ', '02', 'Rua das Industrias, 1000 - Distrito Industrial'),
  ('01', 'MATRIZ  ', '03', 'CEP 13000-000 - Campinas/SP'),
  ('01', 'MATRIZ  ', '04', 'CNPJ 12.345.678/0001-90   IE 244.555.666.777');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_RUA_AV, AEMPR_NRO,
  AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_NOME_CONT1, AEMPR_FONE_CONT1,
  AEMPR_FAX_CONT1) VALUES
  ('F', '00310', 'A&B <Ltda>', 'A&B', 'Avenida Paulista', 1578, 'Conj. 42', 'Bela Vista', 1310100, 'Sao Paulo', 'SP',
   'Roberto', '(11) 3333-4444', '(11) 3333-4445'),
  ('F', '00330', 'Usinagem Norte Ltda', 'USINAGEM NORTE', 'Rua Um', 1, '', 'Centro', 69000000, 'Manaus', 'AM',
   'Joao', '(92) 3222-1111', ''),
  ('T', '00311', 'Transportes Rapido Sul Ltda', 'RAPIDO SUL', 'Rodovia Anhanguera', 100, 'Km 95', 'Distrito',
   13065000, 'Campinas', 'SP', '', '(19) 3777-0000', '(19) 3777-0001');
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES
  ('F', '00310', 'S', 'ORDEM-COMPRA01      ', 'pedidos@aeb.com.br');
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('28', '28 DDL', '1');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES
  ('ESTAMPARIA-LIN1', 'A', 'ESTAMPARIA'), ('MONTAGEM', 'A', 'MONTAGEM');
INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA) VALUES ('01', 'ALMOXARIFADO'), ('02', 'LINHA DE PRENSAS');
INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO, ALOCL_ENDERECO) VALUES
  ('01', 'Matriz', 'Rua das Industrias, 1000 - Portaria 2 - Distrito Industrial, Campinas/SP');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('CHAPA-2MM-LAMINA', 'Chapa de aco 2 mm', 'AT', 'KG  '),
  ('PARAFUSO-M8', 'DIAM. <10MM', 'AT', 'PC  ');
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('CHAPA-2MM-LAMINA', '01', '001', 'Chapa de aco carbono SAE 1020'),
  ('CHAPA-2MM-LAMINA', '01', '002', 'espessura 2,00 mm'),
  ('CHAPA-2MM-LAMINA', '01', '003', ''),
  ('CHAPA-2MM-LAMINA', '01', '004', 'laminada a frio'),
  ('CHAPA-2MM-LAMINA', '01', '005', 'bobina de 1200 mm');
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA) VALUES ('USD  ', '20250101', 5.1234);
INSERT INTO SUPAOCOB (AOCOB_EMPRESA, AOCOB_UNIDADE, AOCOB_TIPO_OC, AOCOB_OC, AOCOB_LINHA_OC, AOCOB_SEQ,
  AOCOB_TEXTO) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000001', '00', '001', 'Entregar das 8h as 16h </pre> na portaria 2'),
  ('01', 'MATRIZ  ', 'S', '0000000001', '00', '002', 'Frete CIF'),
  ('01', 'MATRIZ  ', 'S', '0000000001', '01', '001', 'Cortar em chapas de 1000 x 2000'),
  ('01', 'MATRIZ  ', 'S', '0000000001', '01', '002', 'Embalar em pallets');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP,
  AOCCD_TRANS, AOCCD_COMPRADOR, AOCCD_REVISAO, AOCCD_OFERTA, AOCCD_DILI) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000001', 'F', '00310', '20250210', '28', '01', '01', '01', 'CIF', '00311', '01',
   '02', 'PROP-118', '01'),
  ('01', 'MATRIZ  ', 'S', '0000000002', 'F', '00330', '20250211', '28', '01', '01', '01', 'FOB', '00000', '02',
   '00', '', '01'),
  ('01', 'MATRIZ  ', 'X', '0000000003', 'F', '00310', '20250211', '28', '01', '01', '01', 'FOB', '00000', '02',
   '00', '', '01');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM,
  AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1,
  AOCIT_VALOR_2, AOCIT_DATA_BASE, AOCIT_IPI, AOCIT_REV_DESC, AOCIT_RC, AOCIT_DESTINO) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000001', '01', 'CHAPA-2MM-LAMINA', 'ESTAMPARIA-LIN1', 'KG  ', 1.5000000,
   '00000', 12.3456, 0.5, 0.25, '20250205', 5.00, '01', '0000009501', '02'),
  ('01', 'MATRIZ  ', 'S', '0000000001', '02', 'PARAFUSO-M8', 'MONTAGEM', 'CX  ', 100.0000000,
   'USD  ', 0.1234, 0, 0, '20250205', 12.50, '00', '', '01'),
  ('01', 'MATRIZ  ', 'S', '0000000001', '03', 'PARAFUSO-M8', 'MONTAGEM', 'PC  ', 1.0000000,
   'EUR  ', 10000000.0000, 0, 0, '20250205', 0, '00', '', '01'),
  ('01', 'MATRIZ  ', 'X', '0000000003', '01', 'PARAFUSO-M8', 'MONTAGEM', 'PC  ', 1.0000000,
   '00000', 1.0000, 0, 0, '20250205', 0, '00', '', '01');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA,
  AOCPC_DATA_CONT, AOCPC_QNT_ENC, AOCPC_COD_PROJETO) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000001', '01', '01', '20250301', 1500, ''),
  ('01', 'MATRIZ  ', 'S', '0000000001', '01', '02', '20250401', 1234.567, ''),
  ('01', 'MATRIZ  ', 'S', '0000000001', '01', '03', '20250501', 0.25, ''),
  ('01', 'MATRIZ  ', 'S', '0000000001', '02', '01', '20250315', 3, ''),
  ('01', 'MATRIZ  ', 'S', '0000000001', '03', '01', '20250315', 1, ''),
  ('01', 'MATRIZ  ', 'X', '0000000003', '01', '01', '20250315', 1, '');
INSERT INTO SUPAOCRV (AOCRV_EMPRESA, AOCRV_UNIDADE, AOCRV_TIPO_OC, AOCRV_OC, AOCRV_LINHA_OC, AOCRV_REVISAO,
  AOCRV_DATA) VALUES ('01', 'MATRIZ  ', 'S', '0000000001', '02', '02', '20250209');
)";
    sql += "INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES ('CHAPA-2MM-LAMINA', '001', '" +
           kQuality1 + "'), ('CHAPA-2MM-LAMINA', '002', '" + kQuality2 + "');\n";
    // Order 2: 25 lines of one installment each.
    for (int i = 1; i <= 25; ++i) {
        sql += fmt::format(
            "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, "
            "AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, "
            "AOCIT_VALOR_2, AOCIT_DATA_BASE, AOCIT_IPI, AOCIT_REV_DESC, AOCIT_RC, AOCIT_DESTINO) VALUES "
            "('01', 'MATRIZ  ', 'S', '0000000002', '{:02}', 'PARAFUSO-M8', 'MONTAGEM', 'PC  ', 1, '00000', {}.10, 0, 0, "
            "'20250206', 10, '00', '', '01');\n"
            "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
            "AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_QNT_ENC, AOCPC_COD_PROJETO) VALUES "
            "('01', 'MATRIZ  ', 'S', '0000000002', '{:02}', '01', '20250320', {}, '');\n",
            i, i, i, i * 10);
    }
    return sql;
}

class Krai0001Run : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) return;
        setenv("ERP_TEMP_DIR", (tmp / "temp").c_str(), 1);
        setenv("ERP_MAIL_OUTBOX", (tmp / "outbox").c_str(), 1);
        unsetenv("ERP_MAIL_COMMAND");
        setenv("ERP_MAIL_FROM", "compras@demo.com.br", 1);
        fs::create_directories(tmp / "temp");
        ASSERT_EQ(db->exec("INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, "
                           "AINST_UNIDADE) VALUES ('Norvane', 'E', '00001', '01', 'MATRIZ  ');\n" +
                           fixture_rows()),
                  "");
    }
    void TearDown() override {
        unsetenv("ERP_TEMP_DIR");
        unsetenv("ERP_MAIL_OUTBOX");
        unsetenv("ERP_MAIL_COMMAND");
        unsetenv("ERP_MAIL_FROM");
        DbTest::TearDown();
    }

    erp::testing::BatchRunItems run(const Filters& f = {}, const std::string& print = "") {
        const std::string rec = record_of(f);
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  ", "OPERADOR"}, *db, tmp / "SUPLOCIM", &rec,
                                               print.empty() ? (tmp / "o.txt").string() : print);
    }

    std::set<std::string> outbox() const {
        std::set<std::string> out;
        if (!fs::exists(tmp / "outbox")) return out;
        for (const auto& e : fs::directory_iterator(tmp / "outbox")) out.insert(e.path().string());
        return out;
    }

    // The body of the one message in the outbox (after its headers), and
    // the headers.
    std::pair<std::string, std::string> message() const {
        const auto box = outbox();
        if (box.size() != 1) return {};
        const std::string m = file_bytes(*box.begin());
        const std::size_t blank = m.find("\n\n");
        if (blank == std::string::npos) return {};
        return {m.substr(0, blank + 1), m.substr(blank + 2)};
    }

    erp::testing::TempFolder tmp;
    // The server's clock: 12 February 2025, 14.05.
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202502121405000000");
                          return 0;
                      }};
};

TEST_P(Krai0001Run, PrintsEachOrderOnItsPagesWithItsItemsPricesAndTotals) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    const auto r = run();
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(trimmed(r.print.view()), (tmp / "o.txt").string());
    EXPECT_FALSE(fs::exists(tmp / "SUPLOCIM"));
    const std::string print = file_bytes(tmp / "o.txt");
    erp::testing::expect_golden(print, golden("two-orders.txt"));

    // The first line of the run is written after 0 lines, every other page
    // after a page; order 1 takes one page, order 2 (25 lines) three.
    EXPECT_TRUE(print.starts_with(" ---"));
    EXPECT_EQ(std::count(print.begin(), print.end(), '\f'), 3);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < print.size();) {
        const std::size_t end = print.find('\n', at);
        lines.push_back(print.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u * 63u);
    // Every page: its order number and page within the order in H4, the
    // footer's last rule on line 63.
    const std::vector<std::string> pages = {"000001        01", "000002        01", "000002        02",
                                            "000002        03"};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string& h4 = lines[p * 63 + 4];
        EXPECT_EQ(h4.substr(98, 6) + std::string(8, ' ') + h4.substr(130, 2), pages[p]) << p;
        EXPECT_EQ(lines[p * 63 + 62].substr(0, 3), " --") << p;
    }
    // Order 1, line 01: three installments (number and code on the first
    // only), then seven continuation lines, in description order.
    const auto desc = [&](std::size_t i) { return trimmed(std::string_view(lines[i]).substr(28, 54)); };
    EXPECT_EQ(lines[20].substr(0, 17), "|01|CHAPA-2MM-LA|");
    EXPECT_EQ(lines[21].substr(0, 17), "|  |            |");
    EXPECT_EQ(lines[22].substr(0, 17), "|  |            |");
    const std::vector<std::string> expected = {"Chapa de aco carbono SAE 1020", "espessura 2,00 mm", "laminada a frio",
                                               "bobina de 1200 mm", "DESTINO : LINHA DE PRENSAS",
                                               "Cortar em chapas de 1000 x 2000", "Embalar em pallets",
                                               "REQUISITO(S) DE QUALIDADE:", kQuality1.substr(0, 54),
                                               kQuality2};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(desc(20 + i), expected[i]) << i;
    // The quantity as ordered in the purchase unit (KG, factor 1,5) and the
    // price of one purchase unit: the stock unit's 13,10 (12,3456 + 0,50 +
    // 0,25 rounded) x 1,5; the total is the stock quantity (cut to 3
    // decimals) x 13,10, rounded half up, and so quantity x price. The
    // dollar line by its rate, in boxes of 100; the euro line (no rate) at
    // 1 and too wide for its price field.
    EXPECT_EQ(lines[20].substr(17, 10), "  1500,000");
    EXPECT_EQ(lines[21].substr(17, 10), "  1234,567");
    EXPECT_EQ(lines[20].substr(86, 9), "    19,65");
    EXPECT_EQ(lines[20].substr(96, 10), "  29475,00");
    EXPECT_EQ(lines[21].substr(96, 10), "  24259,24");  // 1851,850 x 13,10 = 24259,235 rounded up
    EXPECT_EQ(lines[20].substr(107, 5), " 5,00");
    EXPECT_EQ(lines[30].substr(0, 27), "|02|PARAFUSO-M8 |     3,000");
    EXPECT_EQ(lines[30].substr(86, 9), "    63,00");  // 0,1234 x 5,1234 = 0,63 a piece, 100 a box
    EXPECT_EQ(lines[32].substr(86, 9), "*********");
    EXPECT_EQ(lines[32].substr(96, 10), "**********");
}

TEST_P(Krai0001Run, AnEmptyRunPrintsTheHeadingAndOnThePrinterEjects) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    Filters none;
    none.type = "Z";
    EXPECT_EQ(run(none).result.view(), "00000");
    erp::testing::expect_golden(file_bytes(tmp / "o.txt"), golden("empty-run.txt"));

    Filters bad;
    bad.date = "1";
    bad.date_from = "2025-02-";
    bad.date_to = "20250228";
    EXPECT_EQ(run(bad).result.view(), "00018");
    EXPECT_EQ(file_bytes(tmp / "o.txt"), file_bytes(golden("empty-run.txt")));
    Filters bad_order;
    bad_order.order = "1";
    bad_order.order_from = "1' OR '1'=";
    bad_order.order_to = "0000000009";
    EXPECT_EQ(run(bad_order).result.view(), "00254");

    const std::string printed = (tmp / "printed.txt").string();
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > \"$0\"' " + printed).c_str(), 1);
    const std::string lp = ":LP:" + std::string(252, ' ');
    EXPECT_EQ(run(none, lp).result.view(), "00000");
    EXPECT_TRUE(file_bytes(printed).ends_with("* * * * *\n\f\n")) << file_bytes(printed);
    // Orders on the printer: no eject after the last footer.
    Filters one;
    one.order = "1";
    one.order_from = one.order_to = "0000000001";
    EXPECT_EQ(run(one, lp).result.view(), "00000");
    EXPECT_TRUE(file_bytes(printed).ends_with("-\n"));
    unsetenv("ERP_PRINTER_COMMAND");
}

TEST_P(Krai0001Run, OnlyRevisedLinesWithPosition130) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    Filters f;
    f.revised = "1";
    EXPECT_EQ(run(f).result.view(), "00000");
    const std::string print = file_bytes(tmp / "o.txt");
    EXPECT_NE(print.find("|02|PARAFUSO-M8 |"), std::string::npos);
    EXPECT_EQ(print.find("|01|CHAPA-2MM-LA|"), std::string::npos);
    EXPECT_EQ(print.find("|03|"), std::string::npos);
}

TEST_P(Krai0001Run, AnEmailedOrderIsItsPrintedFormInHtml) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    Filters f;
    f.order = "1";
    f.order_from = f.order_to = "0000000001";
    ASSERT_EQ(run(f).result.view(), "00000");
    // The printed lines, less the empty item lines that pad the paper page
    // to line 39 (the e-mail has one page and no padding).
    FormValues none;
    std::string empty_item = lay_out(FormLine::I2, none);
    empty_item = empty_item.substr(0, empty_item.find_last_not_of(' ') + 1) + "\n";
    std::string print = file_bytes(tmp / "o.txt");
    for (std::size_t at; (at = print.find(empty_item)) != std::string::npos;) print.erase(at, empty_item.size());

    f.mode = "E";
    const auto r = run(f);
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(trimmed(r.print.view()), "");  // every order sent: no print
    EXPECT_FALSE(fs::exists(tmp / "o.txt"));
    EXPECT_TRUE(fs::is_empty(tmp / "temp"));  // the sender took the body
    const auto [headers, body] = message();
    EXPECT_NE(headers.find("To: pedidos@aeb.com.br\n"), std::string::npos);
    EXPECT_NE(headers.find("Content-Type: text/html; charset=ISO-8859-1\n"), std::string::npos);
    erp::testing::expect_golden(body, golden("email-body.html"));
    EXPECT_EQ(body.find('\f'), std::string::npos);
    EXPECT_TRUE(body.starts_with("<html>\n\n<head>\n<meta http-equiv=\"Content-Type\"\n"
                                 "content=\"text/html; charset=iso-8859-1\">\n</head>\n\n<body>\n\n<pre>\n"));
    EXPECT_TRUE(body.ends_with("</pre>\n\n</body>\n</html>\n"));

    // A standard HTML parser gives back exactly the printed lines.
    if (std::system("python3 -c 'import html.parser' >/dev/null 2>&1") == 0) {
        tmp.write("body.html", body);
        tmp.write("read.py",
                  "import sys\n"
                  "from html.parser import HTMLParser\n"
                  "class P(HTMLParser):\n"
                  "    def __init__(self):\n"
                  "        super().__init__(convert_charrefs=True); self.inside = False; self.text = ''\n"
                  "    def handle_starttag(self, tag, attrs):\n"
                  "        if tag == 'pre': self.inside = True\n"
                  "    def handle_endtag(self, tag):\n"
                  "        if tag == 'pre': self.inside = False\n"
                  "    def handle_data(self, data):\n"
                  "        if self.inside: self.text += data\n"
                  "p = P(); p.feed(open(sys.argv[1], encoding='iso-8859-1').read()); p.close()\n"
                  "open(sys.argv[2], 'w', encoding='iso-8859-1', newline='').write(p.text[1:])\n");
        const std::string out = (tmp / "read.txt").string();
        ASSERT_EQ(std::system(("python3 " + (tmp / "read.py").string() + " " + (tmp / "body.html").string() + " " +
                               out)
                                  .c_str()),
                  0);
        EXPECT_EQ(file_bytes(out), print);
        EXPECT_NE(print.find("A&B <Ltda>"), std::string::npos);
        EXPECT_NE(print.find("DIAM. <10MM"), std::string::npos);
    }
}

TEST_P(Krai0001Run, ARefusedOrderIsListedInThePrintFileItCameWith) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    std::string box;
    ScopedFake message_box(routines::STDR0030, [&](Args a) {
        box = trimmed(a[0].str());
        return 0;
    });
    Filters f;
    f.mode = "E";
    const auto r = run(f);
    EXPECT_EQ(r.result.view(), "02146");  // the order not sent is left out, named with why
    EXPECT_EQ(box, "N\xe3o foi poss\xedvel enviar o Email para todas as Empresas");
    EXPECT_EQ(trimmed(r.print.view()), (tmp / "o.txt").string());
    EXPECT_EQ(outbox().size(), 1u);
    EXPECT_TRUE(fs::is_empty(tmp / "temp"));  // the refused body is gone
    const std::string list = file_bytes(tmp / "o.txt");
    erp::testing::expect_golden(list, golden("not-sent.txt"));
    EXPECT_NE(list.find("RELACAO DE ORDENS DE COMPRA NAO ENVIADAS POR E-MAIL"), std::string::npos);
    EXPECT_NE(list.find("\nORDEM DE COMPRA     FORNECEDOR   ERRO\n"), std::string::npos);
    EXPECT_NE(list.find("\nS0000000002         F00330       Empresa n\xe3o possui C\xf3" "digo de EMail\n"),
              std::string::npos);
}

// An order one of whose register rows is missing is neither printed nor
// sent, in part or whole: a page after the forms names it with its first
// missing row, the other orders go out as before, and the run answers
// 02146.
TEST_P(Krai0001Run, AnOrderMissingARegisterRowIsNamedAndNotPrinted) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    // Each case takes one register row away, runs, and puts it back.
    struct Case {
        std::string table, where;
        std::vector<std::string> named;
        bool order1_printed, order2_printed;
    };
    const std::vector<Case> cases = {
        {"GRLADEST", "ADEST_CODIGO = '02'",
         {"ORDEM DE COMPRA S 0000000001 NAO INCLUIDA: LINHA 01 DESTINO 02 NAO CADASTRADO (GRLADEST)"}, false, true},
        {"SUPAEMPR", "AEMPR_CODIGO = '00330'",
         {"ORDEM DE COMPRA S 0000000002 NAO INCLUIDA: FORNECEDOR F 00330 NAO CADASTRADO (SUPAEMPR)"}, true, false},
        {"ENGAITCD", "AITCD_COD_ITEM = 'PARAFUSO-M8'",
         {"ORDEM DE COMPRA S 0000000001 NAO INCLUIDA: LINHA 02 ITEM PARAFUSO-M8 NAO CADASTRADO (ENGAITCD)",
          "ORDEM DE COMPRA S 0000000002 NAO INCLUIDA: LINHA 01 ITEM PARAFUSO-M8 NAO CADASTRADO (ENGAITCD)"},
         false, false},
        {"GRLAPZPG", "APZPG_PRAZO_PAG = '28'",
         {"ORDEM DE COMPRA S 0000000001 NAO INCLUIDA: PRAZO DE PAGAMENTO 28 NAO CADASTRADO (GRLAPZPG)",
          "ORDEM DE COMPRA S 0000000002 NAO INCLUIDA: PRAZO DE PAGAMENTO 28 NAO CADASTRADO (GRLAPZPG)"},
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_EQ(db->exec("CREATE TABLE KEPT_ROWS AS SELECT * FROM " + c.table + " WHERE " + c.where +
                           ";\nDELETE FROM " + c.table + " WHERE " + c.where + ";\n"),
                  "");
        fs::remove(tmp / "o.txt");
        const auto r = run();
        ASSERT_EQ(db->exec("INSERT INTO " + c.table + " SELECT * FROM KEPT_ROWS;\nDROP TABLE KEPT_ROWS;\n"), "");
        EXPECT_EQ(r.result.view(), "02146");
        const std::string print = file_bytes(tmp / "o.txt");
        // An order is printed whole or not at all: its first and its last
        // line (order 1's, a price too wide for its field) are both there
        // or both missing.
        EXPECT_EQ(print.find("|01|CHAPA-2MM-LA|") != std::string::npos, c.order1_printed) << print;
        EXPECT_EQ(print.find("**********") != std::string::npos, c.order1_printed) << print;
        EXPECT_EQ(print.find("|01|PARAFUSO-M8 |") != std::string::npos, c.order2_printed) << print;
        EXPECT_EQ(print.find("|25|PARAFUSO-M8 |") != std::string::npos, c.order2_printed) << print;
        EXPECT_EQ(print.find(pgms::kEmptyRunLine), std::string::npos);
        EXPECT_NE(print.find("RELACAO DE ORDENS DE COMPRA NAO INCLUIDAS"), std::string::npos);
        std::size_t at = 0;
        for (const std::string& line : c.named) {
            at = print.find("\n" + line + "\n", at);
            EXPECT_NE(at, std::string::npos) << line << "\n" << print;
        }
    }

    // By e-mail: order 1 left out and named, order 2 refused (its supplier
    // has no address) and listed; both lists in the print file.
    ASSERT_EQ(db->exec("DELETE FROM GRLADEST WHERE ADEST_CODIGO = '02';\n"), "");
    ScopedFake message_box(routines::STDR0030, [](Args) { return 0; });
    Filters f;
    f.mode = "E";
    const auto r = run(f);
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_TRUE(outbox().empty());
    const std::string list = file_bytes(tmp / "o.txt");
    const std::size_t not_sent = list.find("\nS0000000002         F00330");
    const std::size_t named =
        list.find("\nORDEM DE COMPRA S 0000000001 NAO INCLUIDA: LINHA 01 DESTINO 02 NAO CADASTRADO (GRLADEST)\n");
    EXPECT_NE(not_sent, std::string::npos) << list;
    EXPECT_NE(named, std::string::npos) << list;
    EXPECT_LT(not_sent, named);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Krai0001Run);

}  // namespace
}  // namespace erp::kra
