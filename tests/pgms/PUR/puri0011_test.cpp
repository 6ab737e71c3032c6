// The purchase requisition check prints PURI0011 and KRAI0003: the statement
// for the ranges and flags of SUPLRCIM (the rows it selects on both back
// ends), the printed requisitions with their blocks, page breaks inside a
// block, the last purchase in three currencies, the empty run, the printer,
// a failing start routine and the file errors. Prints are golden files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "routines/CHK/CHK00014.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "routines/KRA/KRAI0003.hpp"
#include "routines/PUR/PURI0011.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur {
std::string requisition_check_statement(bool whole_pieces, std::string_view record, std::string_view company,
                                        std::string_view unit);
}  // namespace erp::pur

namespace erp::pur::puri0011_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;

const fs::path kGolden = fs::path(ERP_PUR_GOLDEN_DIR) / "puri0011";
constexpr std::string_view kPuri = routines::PURI0011;
constexpr std::string_view kKrai = routines::KRAI0003;

// The 224-character run-parameter record SUPLRCIM.
struct Record {
    std::string application = " ", application_from, application_to;
    std::string item = " ", item_from, item_to;
    std::string requisition = " ", requisition_from, requisition_to;
    std::string buyer = " ", buyer_from, buyer_to;
    std::string issue = " ", issue_from, issue_to;
    std::string effective = " ", effective_from, effective_to;
    std::string flags = "    ";  // with/without effective date, with/without printed date
    std::string currencies = "US$  EUR  JPY  ";
};

std::string record_of(const Record& r) {
    return fmt::format("{:<80.80}{:1.1}{:<15.15}{:<15.15}{:1.1}{:<16.16}{:<16.16}{:1.1}{:<10.10}{:<10.10}{:1.1}"
                       "{:<2.2}{:<2.2}{:1.1}{:<8.8}{:<8.8}{:1.1}{:<8.8}{:<8.8}{:<4.4}{:<15.15} ",
                       "EMPRESA DE TESTE", r.application, r.application_from, r.application_to, r.item, r.item_from,
                       r.item_to, r.requisition, r.requisition_from, r.requisition_to, r.buyer, r.buyer_from,
                       r.buyer_to, r.issue, r.issue_from, r.issue_to, r.effective, r.effective_from, r.effective_to,
                       r.flags, r.currencies);
}

std::string statement(bool krai, const Record& r) {
    return requisition_check_statement(krai, record_of(r), "01", "MATRIZ  ");
}

// ---------------------------------------------------------------- statements

// Each criterion off, equal and as a range (from above to: a range that
// selects nothing), the four combinations of each pair of flags.
std::vector<std::pair<std::string, Record>> statement_cases() {
    std::vector<std::pair<std::string, Record>> cases;
    cases.push_back({"off", Record{}});
    const auto with = [&](const char* name, auto set) {
        Record r;
        set(r);
        cases.push_back({name, r});
    };
    with("requisition equal", [](Record& r) { r.requisition = "1", r.requisition_from = r.requisition_to = "0000000001"; });
    with("requisition range", [](Record& r) { r.requisition = "1", r.requisition_from = "0000000009", r.requisition_to = "0000000001"; });
    with("application equal", [](Record& r) { r.application = "1", r.application_from = r.application_to = "MANUTENCAO"; });
    with("application range", [](Record& r) { r.application = "1", r.application_from = "Z", r.application_to = "A"; });
    with("item equal", [](Record& r) { r.item = "1", r.item_from = r.item_to = "ITEM-A"; });
    with("item range", [](Record& r) { r.item = "1", r.item_from = "ITEM-Z", r.item_to = "ITEM-A"; });
    with("buyer equal", [](Record& r) { r.buyer = "1", r.buyer_from = r.buyer_to = "01"; });
    with("buyer range", [](Record& r) { r.buyer = "1", r.buyer_from = "09", r.buyer_to = "01"; });
    with("issue equal", [](Record& r) { r.issue = "1", r.issue_from = r.issue_to = "10022025"; });
    with("issue range", [](Record& r) { r.issue = "1", r.issue_from = "31122025", r.issue_to = "01012025"; });
    with("effective equal", [](Record& r) { r.effective = "1", r.effective_from = r.effective_to = "12022025"; });
    with("effective range", [](Record& r) { r.effective = "1", r.effective_from = "31122025", r.effective_to = "01012025"; });
    for (const char* flags : {"1111", "1001", "0110", "0000"}) {
        Record r;
        r.flags = flags;
        cases.push_back({std::string("flags ") + flags, r});
    }
    return cases;
}

TEST(Puri0011Statement, EveryCriterionOffEqualAndRangeAndTheFlagPairs) {
    std::string all;
    for (const auto& [name, r] : statement_cases()) {
        all += "-- " + name + "\n" + statement(false, r) + "\n";
        all += statement(true, r) + "\n";
    }
    erp::testing::expect_golden(all, kGolden / "statements.sql");

    Record equal;
    equal.requisition = "1";
    equal.requisition_from = equal.requisition_to = "0000000001";
    EXPECT_NE(statement(false, equal).find("'MATRIZ  ' AND  ARCCD_RC = '0000000001' AND ADEST_CODIGO"),
              std::string::npos);
    Record flags;
    flags.flags = "0110";
    EXPECT_NE(statement(false, flags).find(" ARCCD_DATA_EFET = '00000000' AND   ARCCD_DATA_IMP <> '00000000' AND "
                                           "ADEST_CODIGO"),
              std::string::npos);
    // KRAI0003: every piece whole, so the text has a fixed length.
    for (const auto& [name, r] : statement_cases()) EXPECT_EQ(statement(true, r).size(), 1151u) << name;
}

TEST(Puri0011Statement, AQuoteStaysDataAndBadRangesAreRefused) {
    Record quote;
    quote.item = "1";
    quote.item_from = quote.item_to = "A'B";
    EXPECT_NE(statement(false, quote).find(" ARCCD_COD_ITEM = 'A''B             ' AND "), std::string::npos);
    Record letters;
    letters.requisition = "1";
    letters.requisition_from = "1' OR '1'=";
    letters.requisition_to = "0000000009";
    EXPECT_THROW(statement(false, letters), db::SqlValueError);
    Record no_day;
    no_day.issue = "1";
    no_day.issue_from = "30022025";
    no_day.issue_to = "31122025";
    EXPECT_EQ(statement(false, no_day), "");
    no_day.issue_from = "01012025";
    EXPECT_NE(statement(false, no_day), "");
}

// ---------------------------------------------------------------- fixture

// Requisition 1 (ITEM-A): description and quality, two observations, seven
// installments three with project codes, five references, two quotations,
// a last purchase in the local currency, two attachments (one name of 60
// characters). Requisition 2 (ITEM-B): one installment and nothing else,
// an item never bought. Requisition 3 (ITEM-C): fifty observations, so its
// blocks cross pages. Requisition 4 has no installment and 5 no
// destination: neither is selected. Requisition 6 is of another unit.
std::string fixture() {
    std::string sql = R"SQL(
INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA) VALUES ('01', 'ALMOXARIFADO CENTRAL'), ('02', 'MANUTENCAO');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES ('MANUTENCAO     ', 'A', 'MANUT'),
  ('PRODUCAO       ', 'B', 'PROD');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('ITEM-A          ', 'Rolamento de esferas 6205 2RS', 'AT', 'PC  '),
  ('ITEM-B          ', 'Oleo lubrificante ISO VG 68', 'AT', 'L   '),
  ('ITEM-C          ', 'Correia em V A-42', 'AT', 'PC  ');
INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_REVISAO, ARCCD_COD_ITEM, ARCCD_REV_DESC,
  ARCCD_CONT_CONTAB, ARCCD_MATR_EMISS, ARCCD_DATA_EMISS, ARCCD_MATR_EFET, ARCCD_DATA_EFET, ARCCD_APLICACAO,
  ARCCD_DESTINO, ARCCD_UM, ARCCD_REQUISITANTE, ARCCD_COMPRADOR, ARCCD_DATA_IMP) VALUES
  ('01', 'MATRIZ  ', '0000000001', '00', 'ITEM-A          ', '03', '41010010001', 'ANA.SOUZA', '20250210',
   'CARLOS.LIMA', '20250212', 'MANUTENCAO     ', '02', 'PC  ', 'RQ001', '01', '00000000'),
  ('01', 'MATRIZ  ', '0000000002', '01', 'ITEM-B          ', '00', '41010020002', 'ANA.SOUZA', '20250211',
   '', '00000000', 'PRODUCAO       ', '01', 'L   ', 'RQ002', '02', '20250215'),
  ('01', 'MATRIZ  ', '0000000003', '00', 'ITEM-C          ', '00', '41010010001', 'JOSE.PRADO', '20250301',
   'CARLOS.LIMA', '20250302', 'MANUTENCAO     ', '02', 'PC  ', 'RQ003', '01', '20250303'),
  ('01', 'MATRIZ  ', '0000000004', '00', 'ITEM-A          ', '00', '', 'ANA.SOUZA', '20250301',
   '', '00000000', 'MANUTENCAO     ', '02', 'PC  ', 'RQ004', '01', '00000000'),
  ('01', 'MATRIZ  ', '0000000005', '00', 'ITEM-A          ', '00', '', 'ANA.SOUZA', '20250301',
   '', '00000000', 'MANUTENCAO     ', '09', 'PC  ', 'RQ005', '01', '00000000'),
  ('01', 'FILIAL  ', '0000000006', '00', 'ITEM-A          ', '00', '', 'ANA.SOUZA', '20250301',
   '', '00000000', 'MANUTENCAO     ', '02', 'PC  ', 'RQ006', '01', '00000000');
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ,
  ARCPC_QNT_ATENDIDA, ARCPC_COD_PROJETO) VALUES
  ('01', 'MATRIZ  ', '0000000001', '01', '20250301', 10, 0, 'PRJ-2025-LINHA-3'),
  ('01', 'MATRIZ  ', '0000000001', '02', '20250315', 12345.678, 0, ''),
  ('01', 'MATRIZ  ', '0000000001', '03', '20250401', 0.5, 0, 'PRJ-2025-LINHA-3'),
  ('01', 'MATRIZ  ', '0000000001', '04', '20250415', 20, 0, ''),
  ('01', 'MATRIZ  ', '0000000001', '05', '20250501', 20, 0, 'PRJ-2025-PRENSA-12'),
  ('01', 'MATRIZ  ', '0000000001', '06', '20250515', 20, 0, ''),
  ('01', 'MATRIZ  ', '0000000001', '07', '20250601', 1000000, 0, ''),
  ('01', 'MATRIZ  ', '0000000002', '01', '20250320', 200, 0, ''),
  ('01', 'MATRIZ  ', '0000000003', '01', '20250310', 4, 0, ''),
  ('01', 'MATRIZ  ', '0000000003', '02', '20250410', 4, 0, ''),
  ('01', 'MATRIZ  ', '0000000005', '01', '20250410', 4, 0, ''),
  ('01', 'FILIAL  ', '0000000006', '01', '20250410', 4, 0, '');
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('ITEM-A          ', '03', '001', 'Rolamento rigido de uma carreira de esferas'),
  ('ITEM-A          ', '03', '002', 'vedacao dupla de borracha, folga C3'),
  ('ITEM-A          ', '02', '001', 'Revisao anterior: nao deve aparecer');
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES
  ('ITEM-A          ', '001', '01ACertificado de conformidade do fabricante');
INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO) VALUES
  ('01', 'MATRIZ  ', '0000000001', '01', 'Parada programada da linha 3 em marco'),
  ('01', 'MATRIZ  ', '0000000001', '02', 'Entregar no almoxarifado da manutencao');
INSERT INTO SUPAIREF (AIREF_EMPRESA, AIREF_UNIDADE, AIREF_COD_ITEM, AIREF_SEQ, AIREF_CODIGO, AIREF_TEXTO,
  AIREF_NUMERO) VALUES
  ('01', 'MATRIZ  ', 'ITEM-A          ', '01', 'FB', 'SKF 6205-2RS1/C3', '001'),
  ('01', 'MATRIZ  ', 'ITEM-A          ', '02', 'FB', 'NSK 6205DDUC3', '002'),
  ('01', 'MATRIZ  ', 'ITEM-A          ', '03', 'DS', 'DESENHO 4711-B', '003'),
  ('01', 'MATRIZ  ', 'ITEM-A          ', '04', 'NM', 'NBR ISO 15', '004'),
  ('01', 'MATRIZ  ', 'ITEM-A          ', '05', 'FB', 'FAG 6205-C-2HRS-C3', '005');
INSERT INTO SUPARCAN (ARCAN_EMPRESA, ARCAN_UNIDADE, ARCAN_RC, ARCAN_SEQ, ARCAN_ARQUIVO, ARCAN_DESCRICAO) VALUES
  ('01', 'MATRIZ  ', '0000000001', '001', 'manutencao/linha3/rolamentos/catalogo-6205-2rs-c3-skf.pdf',
   'Catalogo do fabricante'),
  ('01', 'MATRIZ  ', '0000000001', '002', 'foto.jpg', 'Foto da peca gasta');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI, AEMPR_FONE_CONT1,
  AEMPR_NOME_CONT1) VALUES
  ('F', '00310', 'ROLAMENTOS PAULISTA', 'AT', 'D1', '(11) 3333-4444', 'Roberto Almeida'),
  ('F', '00320', 'DISTRIB. CAMPINAS', 'AT', 'D2', '(19) 3232-1010', 'Marta Lopes');
INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('AT', 'N');
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('30', '30 DIAS DDL', '1'),
  ('28', '28 DIAS', '0');
INSERT INTO SUPACPVL (ACPVL_CODIGO, ACPVL_NOME, ACPVL_FLAG_1, ACPVL_FLAG_2) VALUES ('01', 'FRETE', 'S', 'N');
INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, AITFR_DT_ULT_COTA,
  AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_VALOR_01, AITFR_MOED_ULT_COT, AITFR_COND_PAG,
  AITFR_ITEM_FORN) VALUES
  ('01', 'MATRIZ  ', 'ITEM-A          ', 'F', '00310', '20250105', '015', 10, 1234.50, 10.00, '00000', '30',
   'RP-6205-2RS-C3'),
  ('01', 'MATRIZ  ', 'ITEM-A          ', 'F', '00310', '20241105', '020', 10, 1100.00, 0, '00000', '30',
   'RP-6205-ANTIGO'),
  ('01', 'MATRIZ  ', 'ITEM-A          ', 'F', '00320', '20250120', '007', 10, 1299.90, 10.00, '00000', '28',
   'DC/6205/VED');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO, AOCCD_PRAZO_PAG) VALUES
  ('01', 'MATRIZ  ', 'N', '0000004711', 'F', '00310', '20241110', '30');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM,
  AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES
  ('01', 'MATRIZ  ', 'N', '0000004711', '01', 'ITEM-A          ', '00000', 200.01, 0, 0, '20241110');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA,
  AOCPC_DATA_CAD, AOCPC_DATA_CONT) VALUES
  ('01', 'MATRIZ  ', 'N', '0000004711', '01', '01', '20241110', '20241112');
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA) VALUES ('US$  ', '20241101', 2.0000),
  ('EUR  ', '20241101', 0.5000), ('US$  ', '20241201', 9.0000);
)SQL";
    sql += "INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO) VALUES ";
    for (int i = 1; i <= 50; ++i)
        sql += fmt::format("{}('01', 'MATRIZ  ', '0000000003', '{:02}', 'Observacao numero {:02} da requisicao 3')",
                           i > 1 ? ", " : "", i, i);
    return sql + ";\n";
}

class Puri0011Run : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) return;
        ASSERT_EQ(db->exec(fixture()), "");
    }

    erp::testing::BatchRunItems run(std::string_view dll, const Record& r = {}, const std::string& print = "") {
        const std::string rec = record_of(r);
        return erp::testing::run_batch_program(dll, {"01", "MATRIZ  ", "OPERADOR"}, *db, tmp / "SUPLRCIM", &rec,
                                               print.empty() ? (tmp / "r.txt").string() : print);
    }

    // The requisitions a statement selects, in order.
    std::string selected(const std::string& sql) {
        std::string out;
        char rc[10];
        db::for_each_row(ctx(), sql, {{std::span<char>(rc, 10)}}, [&] {
            const std::string n(rc, 10);
            if (!out.ends_with(n + " ")) out += n + " ";
            return true;
        });
        return out;
    }

    erp::testing::TempFolder tmp;
    // The server's clock: 23 February 2025, 09.30.
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202502230930000000");
                          return 0;
                      }};
};

TEST_P(Puri0011Run, BothProgramsSelectTheSameRows) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"off", "0000000001 0000000002 0000000003 "},
        {"requisition equal", "0000000001 "},
        {"requisition range", ""},
        {"application equal", "0000000001 0000000003 "},
        {"application range", ""},
        {"item equal", "0000000001 "},
        {"item range", ""},
        {"buyer equal", "0000000001 0000000003 "},
        {"buyer range", ""},
        {"issue equal", "0000000001 "},
        {"issue range", ""},
        {"effective equal", "0000000001 "},
        {"effective range", ""},
        {"flags 1111", "0000000001 0000000002 0000000003 "},
        {"flags 1001", "0000000001 "},
        {"flags 0110", "0000000002 "},
        {"flags 0000", "0000000001 0000000002 0000000003 "},
    };
    const auto cases = statement_cases();
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(selected(statement(false, cases[i].second)), expected[i].second) << expected[i].first;
        EXPECT_EQ(selected(statement(true, cases[i].second)), expected[i].second) << expected[i].first;
    }
}

TEST_P(Puri0011Run, PrintsEachRequisitionOnItsOwnPagesWithItsBlocks) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    const auto r = run(kPuri);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string print = file_bytes(tmp / "r.txt");
    erp::testing::expect_golden(print, kGolden / "puri0011.txt");
    EXPECT_FALSE(fs::exists(tmp / "SUPLRCIM"));
    // Each requisition starts at page 0001.
    std::size_t first_pages = 0;
    for (std::size_t at = print.find("PAGINA: 0001"); at != std::string::npos; at = print.find("PAGINA: 0001", at + 1))
        ++first_pages;
    EXPECT_EQ(first_pages, 3u);
    // PURI0011 divides the local value by the report rates: 200,01 / 2 =
    // 100,005, rounded to 100,01; / 0,5 = 400,02; a rate not found is 1.
    EXPECT_NE(print.find("100,01 US$            400,02 EUR            200,01 JPY"), std::string::npos);
}

TEST_P(Puri0011Run, TheSiteVariantDiffersInHeadingQuotationsAndCurrencies) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    const auto r = run(kKrai);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string print = file_bytes(tmp / "r.txt");
    erp::testing::expect_golden(print, kGolden / "krai0003.txt");
    EXPECT_EQ(print.find("REVISAO"), std::string::npos);
    EXPECT_NE(print.find("KRAI0003 01.02"), std::string::npos);
    // KRAI0003 multiplies: 200,01 x 2 = 400,02; x 0,5 = 100,005 -> 100,01.
    EXPECT_NE(print.find("400,02 US$            100,01 EUR            200,01 JPY"), std::string::npos);
}

TEST_P(Puri0011Run, TheSiteVariantsThreeQuotationLinesBreakThePageEarlier) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    // 28 observations: the quotation block begins at line 40. Five
    // quotations of two lines still fit the page; of three lines the fifth
    // goes to page 2, under the block's heading again.
    std::string sql =
        "INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_REVISAO, ARCCD_COD_ITEM, ARCCD_REV_DESC, "
        "ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, ARCCD_COMPRADOR, "
        "ARCCD_DATA_IMP) VALUES ('01', 'MATRIZ  ', '0000000007', '00', 'ITEM-C          ', '00', '20250301', "
        "'00000000', 'MANUTENCAO     ', '02', 'PC  ', '01', '00000000');\n"
        "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ) "
        "VALUES ('01', 'MATRIZ  ', '0000000007', '01', '20250310', 1);\n"
        "INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO) VALUES ";
    for (int i = 1; i <= 28; ++i)
        sql += fmt::format("{}('01', 'MATRIZ  ', '0000000007', '{:02}', 'Linha {:02}')", i > 1 ? ", " : "", i, i);
    ASSERT_EQ(db->exec(sql + ";\n"), "");
    Record seven;
    seven.requisition = "1";
    seven.requisition_from = seven.requisition_to = "0000000007";
    EXPECT_EQ(run(kPuri, seven).result.view(), "00000");
    const std::string puri = file_bytes(tmp / "r.txt");
    EXPECT_EQ(puri.find("PAGINA: 0002"), std::string::npos) << puri;
    EXPECT_EQ(run(kKrai, seven).result.view(), "00000");
    const std::string krai = file_bytes(tmp / "r.txt");
    const std::size_t page2 = krai.find("PAGINA: 0002");
    ASSERT_NE(page2, std::string::npos) << krai;
    const std::size_t title = krai.find("C  O  T  A  C  O  E  S", page2);
    ASSERT_NE(title, std::string::npos);
    EXPECT_LT(title, krai.find("ULTIMA COMPRA", page2));
    EXPECT_EQ(krai.find("[ ]", page2), krai.find("[ ]", title));
}

TEST_P(Puri0011Run, TheQuotationRoutineKeepsTheFiveLatestSuppliersLatestQuotations) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    // Six suppliers quote ITEM-B; supplier 00406 twice (its older quotation
    // does not count); an inactive supplier is left out.
    std::string sql = "INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('IN', 'S');\n"
                      "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS) VALUES ";
    for (int s = 1; s <= 7; ++s)
        sql += fmt::format("{}('F', '0040{}', 'FORNECEDOR {}', '{}')", s > 1 ? ", " : "", s, s, s == 7 ? "IN" : "AT");
    sql += ";\nINSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
           "AITFR_DT_ULT_COTA, AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, "
           "AITFR_COND_PAG, AITFR_ITEM_FORN) VALUES ";
    for (int s = 1; s <= 7; ++s)
        sql += fmt::format("{}('01', 'MATRIZ  ', 'ITEM-B          ', 'F', '0040{}', '202501{:02}', '005', 1, {}, "
                           "'00000', '30', '')",
                           s > 1 ? ", " : "", s, 10 + s, 100 + s);
    sql += ", ('01', 'MATRIZ  ', 'ITEM-B          ', 'F', '00406', '20241201', '005', 1, 1, '00000', '30', '');\n";
    ASSERT_EQ(db->exec(sql), "");
    Text<1> code("1");
    Text<16> item("ITEM-B");
    Text<2> count;
    std::string rows(5 * 183, ' ');
    std::string columns(190, ' ');
    Num<5> result;
    Text<2> company("01");
    Text<8> unit("MATRIZ  ");
    ArgView area{rows.data(), rows.size()}, table{columns.data(), columns.size()};
    Text<15> type(std::string_view(db->database_type, 15));
    char env[4], conn[4];
    std::copy_n(db->env_handle, 4, env);
    std::copy_n(db->conn_handle, 4, conn);
    call(routines::CHK00014, code, item, count, area, table, result, company, unit, type, env, conn);
    EXPECT_EQ(count.view(), "05");
    EXPECT_EQ(result.view(), "00000");
    std::string suppliers;
    for (int i = 0; i < 5; ++i) suppliers += rows.substr(i * 183, 14) + " ";
    EXPECT_EQ(suppliers, "F0040616012025 F0040515012025 F0040414012025 F0040313012025 F0040212012025 ");
    EXPECT_EQ(rows.substr(17, 12), "000000010600");
}

TEST_P(Puri0011Run, AnEmptyRunPrintsTheHeadingsAndTheEmptyRunLine) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    Record none;
    none.item = "1";
    none.item_from = none.item_to = "ITEM-X";
    EXPECT_EQ(run(kPuri, none).result.view(), "00000");
    erp::testing::expect_golden(file_bytes(tmp / "r.txt"), kGolden / "empty-run.txt");

    // A requisition range not of digits, a date that is no date: the same
    // page and a code.
    Record letters;
    letters.requisition = "1";
    letters.requisition_from = "1' OR '1'=";
    letters.requisition_to = "0000000009";
    EXPECT_EQ(run(kPuri, letters).result.view(), "00254");
    erp::testing::expect_golden(file_bytes(tmp / "r.txt"), kGolden / "empty-run.txt");
    Record no_day;
    no_day.effective = "1";
    no_day.effective_from = "00002025";
    no_day.effective_to = "31122025";
    EXPECT_EQ(run(kKrai, no_day).result.view(), "00018");
    EXPECT_NE(file_bytes(tmp / "r.txt").find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);

    // On the printer the last page is ejected.
    const std::string printed = (tmp / "printed.txt").string();
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > \"$0\"' " + printed).c_str(), 1);
    EXPECT_EQ(run(kPuri, none, ":LP:" + std::string(252, ' ')).result.view(), "00000");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_TRUE(file_bytes(printed).ends_with("* * * * *\n\f\n")) << file_bytes(printed);
}

TEST_P(Puri0011Run, AStartRoutineAnsweringACodeRunsNoStatement) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ScopedFake refuse{routines::CHK00029, [](Args a) {
                          text_store(a[1].bytes(), "00941");
                          return 0;
                      }};
    const auto r = run(kPuri);
    EXPECT_EQ(r.result.view(), "00941");
    erp::testing::expect_golden(file_bytes(tmp / "r.txt"), kGolden / "empty-run.txt");
    EXPECT_FALSE(fs::exists(tmp / "SUPLRCIM"));
}

TEST_P(Puri0011Run, FileErrors) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    RecordingFake reported(routines::STDR0028);
    // No parameter file: "SUPLRCIM", the print path blank, no print.
    const auto missing = erp::testing::run_batch_program(kPuri, {"01", "MATRIZ  ", "OPERADOR"}, *db,
                                                         tmp / "SUPLRCIM", nullptr, (tmp / "r.txt").string());
    ASSERT_EQ(reported.calls().size(), 1u);
    EXPECT_EQ(reported.calls()[0].args[0], "SUPLRCIM");
    EXPECT_EQ(missing.print.view(), std::string(256, ' '));
    EXPECT_FALSE(fs::exists(tmp / "r.txt"));
    // A print path that cannot be written: "KRARRCIM"; the parameter file stays.
    const auto unwritable = run(kKrai, {}, (tmp / "no-such-folder" / "r.txt").string());
    ASSERT_EQ(reported.calls().size(), 2u);
    EXPECT_EQ(reported.calls()[1].args[0], "KRARRCIM");
    EXPECT_EQ(unwritable.print.view(), std::string(256, ' '));
    EXPECT_TRUE(fs::exists(tmp / "SUPLRCIM"));
    // An empty parameter file selects nothing: 01442, no report.
    const std::string empty;
    const auto none = erp::testing::run_batch_program(kPuri, {"01", "MATRIZ  ", "OPERADOR"}, *db, tmp / "SUPLRCIM",
                                                      &empty, (tmp / "r.txt").string());
    EXPECT_EQ(none.result.view(), "01442");
    EXPECT_EQ(none.print.trimmed(), "");
    EXPECT_FALSE(fs::exists(tmp / "r.txt") && fs::file_size(tmp / "r.txt") > 0);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Puri0011Run);

}  // namespace
}  // namespace erp::pur
