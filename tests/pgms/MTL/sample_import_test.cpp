// MTLI0011 on both back ends: the public NF-e and CT-e samples imported
// through the whole run (folder, reader, transaction, moves), and files the
// reader refuses leaving nothing in the interface.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pgms/MTL/nfe_reader.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/MTL/MTLI0011.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/MTL/nfe_test_documents.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::sample_import_test {
namespace {

namespace fs = std::filesystem;
using testing::CteParts;
using testing::data_file;
using testing::NfeParts;
using testing::replace_all;

class SampleImportTest : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A short folder: the files' paths under ESPERA fit the 100
        // characters the rows keep.
        static int n = 0;
        dir = fs::temp_directory_path() / ("m11-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(dir);
        fs::create_directories(dir / "in");
    }
    void TearDown() override {
        fs::remove_all(dir);
        DbTest::TearDown();
    }

    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "in" / name, std::ios::binary) << bytes;
    }

    // One run of MTLI0011 over the folder, the company's CNPJ `cnpj`.
    void run(const std::string& cnpj) {
        const fs::path params = dir / "UTLLRECE";
        std::ofstream(params) << std::string(80, ' ') + (dir / "in").string() << '\n';
        ScopedFake company(routines::CHK00144, [cnpj](Args a) {
            std::memcpy(a[4].data, cnpj.data(), 15);
            std::memcpy(a[10].data, "00000", 5);
            return 0;
        });
        // The message texts are another module's: each text names its number.
        ScopedFake texts(routines::STDR0029, [](Args a) {
            const std::string text = "MENSAGEM " + std::string(a[0].str());
            std::memset(a[1].data, ' ', a[1].size);
            std::memcpy(a[1].data, text.data(), text.size());
            return 0;
        });
        Text<8> kind;
        Text<256> print((dir / "report.txt").string());
        Text<256> param_path(params.string());
        Num<5> result;
        Text<15> user("TESTE");
        Text<2> company_code("01");
        Text<8> unit("MATRIZ");
        ASSERT_EQ(erp::call(routines::MTLI0011, kind, print, param_path, result, user, company_code, unit,
                            db->database_type, db->env_handle, db->conn_handle),
                  0);
        EXPECT_EQ(result.view(), "00000");
        report = print == "" ? "" : erp::testing::file_bytes(dir / "report.txt");
    }


    // The rows of a SELECT, each column trimmed of its trailing blanks.
    std::vector<std::vector<std::string>> rows(const std::string& sql, std::size_t columns) {
        db::Query q(ctx());
        q.exec(sql);
        std::vector<std::vector<char>> buffers(columns, std::vector<char>(120, ' '));
        for (auto& b : buffers) q.bind({std::span<char>(b.data(), b.size()), db::Kind::Text});
        std::vector<std::vector<std::string>> out;
        while (q.fetch()) {
            auto& row = out.emplace_back();
            for (auto& b : buffers) {
                std::string s(b.begin(), b.end());
                row.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
            }
        }
        return out;
    }
    std::size_t count(const std::string& table) {
        return static_cast<std::size_t>(erp::testing::row_count(ctx(), table));
    }
    static Decimal dec(const std::string& s) { return Decimal::parse(s); }

    fs::path dir;
    std::string report;
};

TEST_P(SampleImportTest, AuthorisedNfeImports) {
    put(testing::kSampleNfe, data_file(testing::kSampleNfe));
    run("075277525000178");
    EXPECT_EQ(report, "");
    EXPECT_TRUE(fs::exists(dir / "in" / "ESPERA" / testing::kSampleNfe));
    const auto h = rows("SELECT WRENF_CHAVE_NFE, WRENF_MOD, WRENF_SERIE_NF, WRENF_NUMERO_NF, WRENF_VALOR_ITEM, "
                        "WRENF_VALOR_NOTA, WRENF_DATA_EMISSAO, WRENF_TPNF, WRENF_ANEXO, WRENF_MATRICULA, "
                        "WRENF_EMPRESA, WRENF_UNIDADE FROM UTLWRENF", 12);
    ASSERT_EQ(h.size(), 1u);
    const std::string& key = h[0][0];
    EXPECT_EQ(key, "42210775277525000178550030000266631762885493");
    EXPECT_EQ(key.substr(20, 2), h[0][1]);
    EXPECT_EQ(key.substr(22, 3), h[0][2]);
    EXPECT_EQ(key.substr(25, 9), h[0][3]);
    EXPECT_EQ(key.substr(6, 14), "75277525000178");  // the company, issuer of this incoming NF-e
    EXPECT_EQ(dec(h[0][4]), dec("84471.40"));
    EXPECT_EQ(dec(h[0][5]), dec("95700.68"));
    EXPECT_EQ(h[0][6], "20210722");
    EXPECT_EQ(h[0][7], "E");
    EXPECT_NE(h[0][8].find("ESPERA"), std::string::npos);
    EXPECT_EQ(h[0][9], "TESTE");
    EXPECT_EQ(h[0][10], "01");
    EXPECT_EQ(h[0][11], "MATRIZ");

    const auto lines = rows("SELECT WRELN_LINHA, WRELN_VALOR_ITEM, WRELN_indTot, WRELN_BASE_ICMS, WRELN_PERC_IPI, "
                            "WRELN_CODIGO_ITEM FROM UTLWRELN ORDER BY WRELN_LINHA", 6);
    ASSERT_EQ(lines.size(), 3u);
    Decimal sum;
    for (const auto& l : lines)
        if (l[2] == "1") sum += dec(l[1]);
    EXPECT_EQ(sum, dec(h[0][4]));
    EXPECT_EQ(lines[0][0], "001");
    EXPECT_EQ(dec(lines[0][3]), dec("45265.35"));
    EXPECT_EQ(dec(lines[2][4]), dec("15.00"));
    EXPECT_EQ(lines[1][5], "0141400001");
    EXPECT_EQ(count("UTLWRELT"), 0u);
    EXPECT_EQ(count("UTLWREDP"), 0u);
    EXPECT_EQ(count("UTLWRERF"), 0u);
}

TEST_P(SampleImportTest, IbsCbsNfeAndCteImport) {
    put(testing::kSampleIbsCbs, data_file(testing::kSampleIbsCbs));
    run("000127912000129");
    EXPECT_EQ(report, "");
    EXPECT_EQ(count("UTLWRENF"), 1u);
    const auto dups = rows("SELECT WREDP_LINHA, WREDP_DATA_DUP, WREDP_DOC_DUP, WREDP_VALOR_DUP FROM UTLWREDP "
                           "ORDER BY WREDP_LINHA", 4);
    ASSERT_EQ(dups.size(), 3u);
    EXPECT_EQ(dups[2][0], "003");
    EXPECT_EQ(dups[2][1], "20240120");
    EXPECT_EQ(dups[2][2], "DPL");
    EXPECT_EQ(dec(dups[2][3]), dec("54916.71"));
    const auto refs = rows("SELECT WRERF_REFNFE FROM UTLWRERF ORDER BY WRERF_REFNFE", 1);
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[1][0], "35250137241249000107550014231152171571688010");
    const auto line = rows("SELECT WRELN_INFADPROD, WRELN_CEST, WRELN_VALOR_SUBT FROM UTLWRELN", 3);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0][0].substr(0, 14), "Venda com ICMS");
    EXPECT_EQ(line[0][1], "1708900");
    EXPECT_EQ(dec(line[0][2]), dec("2384.28"));

    // A CT-e addressed to the company, with its protocol.
    std::string cte = data_file(testing::kSampleCte);
    cte = replace_all(cte, "<CTe xmlns", "<cteProc versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe xmlns");
    cte = replace_all(cte, "</CTe>",
                      "</CTe><protCTe versao=\"3.00\"><infProt><tpAmb>1</tpAmb>"
                      "<chCTe>43120178408960000182570010000000041000000044</chCTe>"
                      "<nProt>143120000000001</nProt><cStat>100</cStat></infProt></protCTe></cteProc>");
    put("CTE.XML", cte);
    run("081639791000104");
    EXPECT_EQ(report, "");
    const auto h = rows("SELECT WRENF_TIPO_EMPRESA, WRENF_CGC_EMPRESA, WRENF_MOD, WRENF_VALOR_NOTA FROM UTLWRENF "
                        "WHERE WRENF_MOD = '57'", 4);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0][0], "T");
    EXPECT_EQ(h[0][1], "078408960000182");
    EXPECT_EQ(dec(h[0][3]), Decimal{});
    const auto l = rows("SELECT WRELN_CODIGO_ITEM, WRELN_VALOR_ITEM, WRELN_QTD_RECEBIDA FROM UTLWRELN "
                        "WHERE WRELN_CFOP = '6353'", 3);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(dec(l[0][1]), dec("2300.00"));
    EXPECT_EQ(dec(l[0][2]), dec("1"));
}

TEST_P(SampleImportTest, RefusedFilesLeaveNothing) {
    NfeParts no_prot;
    no_prot.prot.clear();
    put("A-NOPROT.XML", no_prot.xml());
    put("B-EVENT.XML", "<?xml version=\"1.0\"?><procEventoNFe><evento><infEvento/></evento></procEventoNFe>");
    put("C-CFDI.XML", data_file(testing::kSampleCfdi));
    put("D-TRUNC.XML", NfeParts{}.xml().substr(0, 400));
    put("E-BADUTF8.XML", replace_all(NfeParts{}.xml(), "<cProd>P1", "<cProd>P\xFF"));
    put("F-GOOD.XML", NfeParts{}.xml());
    run(std::string(testing::kCompanyCnpj));
    EXPECT_EQ(count("UTLWRENF"), 1u);  // the good one only
    EXPECT_EQ(count("UTLWRELN"), 1u);
    for (const char* name : {"A-NOPROT.XML", "B-EVENT.XML", "C-CFDI.XML", "D-TRUNC.XML", "E-BADUTF8.XML"})
        EXPECT_TRUE(fs::exists(dir / "in" / "ERRO" / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "in" / "ESPERA" / "F-GOOD.XML"));
    // One line of our own for each bad file, in the report's Latin-1.
    EXPECT_NE(report.find("XML incompleto na linha 1, coluna 401"), std::string::npos) << report;
    EXPECT_NE(report.find("UTF-8 inv\xE1lido na linha 1"), std::string::npos) << report;
    EXPECT_NE(report.find("MENSAGEM 01595"), std::string::npos) << report;
    EXPECT_NE(report.find("MENSAGEM 02111"), std::string::npos) << report;
}

TEST_P(SampleImportTest, BoundedGroupsDtdsAndCopiesAreRefusedWithTheirLineAndTheRestImports) {
    // A CT-e with one and with twenty NF-e keys of its cargo.
    CteParts one;
    put("A-CTE-1.XML", one.xml());
    CteParts twenty;
    twenty.cargo_keys = 20;
    twenty.key = "35240199888777000166570010000012351000012350";
    put("B-CTE-20.XML", twenty.xml());
    // Twenty instalments and thirty referenced keys fit; one more of either
    // does not.
    const auto dups = [](int n) {
        NfeParts p;
        p.after_total = "<cobr>";
        for (int i = 1; i <= n; ++i)
            p.after_total += "<dup><nDup>" + std::to_string(i) + "</nDup><dVenc>2024-02-01</dVenc><vDup>10.00</vDup></dup>";
        p.after_total += "</cobr>";
        return p;
    };
    const auto refs = [](int n) {
        NfeParts p;
        for (int i = 0; i < n; ++i)
            p.ide_extra += "<NFref><refNFe>3524014455566600019955001" + std::to_string(100000000 + i) + "1" +
                           std::to_string(10000000 + i) + "0</refNFe></NFref>";
        return p;
    };
    put("C-20-PARCELAS.XML", testing::with_key(dups(20).xml(), 1));
    put("D-21-PARCELAS.XML", testing::with_key(dups(21).xml(), 2));
    put("E-30-CHAVES.XML", testing::with_key(refs(30).xml(), 3));
    put("F-31-CHAVES.XML", testing::with_key(refs(31).xml(), 4));
    std::string dtd = testing::with_key(NfeParts{}.xml(), 5);
    dtd = replace_all(dtd, "?><nfeProc", "?><!DOCTYPE nfeProc [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><nfeProc");
    put("G-DTD.XML", replace_all(dtd, "<cProd>P1", "<cProd>&xxe;"));
    // The NF-e of C copied under another name.
    put("H-COPIA.XML", testing::with_key(dups(20).xml(), 1));
    run(std::string(testing::kCompanyCnpj));

    for (const char* name : {"A-CTE-1.XML", "B-CTE-20.XML", "C-20-PARCELAS.XML", "E-30-CHAVES.XML"})
        EXPECT_TRUE(fs::exists(dir / "in" / "ESPERA" / name)) << name << "\n" << report;
    for (const char* name : {"D-21-PARCELAS.XML", "F-31-CHAVES.XML", "G-DTD.XML", "H-COPIA.XML"})
        EXPECT_TRUE(fs::exists(dir / "in" / "ERRO" / name)) << name;
    EXPECT_NE(report.find("MAIS DE 20 PARCELAS (21)"), std::string::npos) << report;
    EXPECT_NE(report.find("MAIS DE 30 CHAVES REFERENCIADAS (31)"), std::string::npos) << report;
    EXPECT_NE(report.find("XML COM DTD N\xC3O ACEITO"), std::string::npos) << report;
    EXPECT_NE(report.find("Chave j\xE1 existe: " + testing::with_key("35240144555666000199550010000047111000047110", 1)),
              std::string::npos) << report;

    EXPECT_EQ(count("UTLWRENF"), 4u);
    EXPECT_EQ(count("UTLWREDP"), 1u + 1u + 20u + 0u);
    EXPECT_EQ(count("UTLWRERF"), 30u);
    const auto ctes = rows("SELECT WRENF_CHAVE_NFE, WRENF_TIPO_EMPRESA, WRENF_NPROT FROM UTLWRENF WHERE WRENF_MOD = '57' "
                           "ORDER BY WRENF_CHAVE_NFE", 3);
    ASSERT_EQ(ctes.size(), 2u);
    EXPECT_EQ(ctes[0][0], one.key);
    EXPECT_EQ(ctes[1][0], twenty.key);
    EXPECT_EQ(ctes[0][1] + ctes[1][1], "TT");
    const auto freight = rows("SELECT WRELN_CODIGO_ITEM, WRELN_VALOR_ITEM, WRELN_VALOR_ICMS FROM UTLWRELN "
                              "WHERE WRELN_CFOP = '5353'", 3);
    ASSERT_EQ(freight.size(), 2u);
    for (const auto& l : freight) {
        EXPECT_EQ(l[0], "FRETE");
        EXPECT_EQ(dec(l[1]), dec("350.00"));
        EXPECT_EQ(dec(l[2]), dec("42.00"));
    }
    // Twenty instalments of 10.00 and the two CT-e's freight.
    const auto sum = rows("SELECT SUM(WREDP_VALOR_DUP) FROM UTLWREDP", 1);
    EXPECT_EQ(dec(sum.at(0).at(0)), dec("900.00"));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(SampleImportTest);

}  // namespace
}  // namespace erp::mtl
