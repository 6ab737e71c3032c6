// ZELI0001 on both back ends: the CFDI files through the whole run (folder,
// reader, transaction, moves, report), the run's limit of 100 files, the
// files refused by both importers once either imported them, a CFDI copied
// under another name refused by its UUID, and the real samples.
#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/nfe_reader.hpp"
#include "pgms/ZEL/cfdi_reader.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/MTL/import_support.hpp"
#include "tests/pgms/ZEL/cfdi_fixtures.hpp"

namespace erp::zel::cfdi_import_test {
namespace {

namespace fs = std::filesystem;
using mtl::testing::BatchItems;
using mtl::testing::read_file;
using testing::Cfdi;
using testing::cfdi;
using testing::uuid;

class CfdiImport : public mtl::testing::ImportDbTest {
protected:
    BatchItems run_zel() { return import(cfdi_import_spec(), in_.path().string()); }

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
    static Decimal dec(const std::string& s) { return Decimal::parse(s); }

    mtl::testing::Clock clock;
};

// The reports' golden files (ERP_UPDATE_GOLDEN=1 writes them instead).
fs::path golden_path(const std::string& name) { return fs::path(ERP_ZEL_GOLDEN_DIR) / name; }
using erp::testing::expect_golden;

TEST_P(CfdiImport, TheThreeVersionsImportIntoHeaderLinesAndOneInstallment) {
    const char* const versions[] = {"3.2", "3.3", "4.0"};
    for (int i = 0; i < 3; ++i) {
        Cfdi c;
        c.version = versions[i];
        c.pretty = i != 1;
        c.uuid = uuid(i + 1);
        in_.write("CFDI-" + std::string(versions[i]) + ".XML", cfdi(c));
    }
    const BatchItems r = run_zel();
    EXPECT_EQ(r.print_path.trimmed(), "") << report();
    EXPECT_EQ(in_.files("ESPERA"), (std::set<std::string>{"CFDI-3.2.XML", "CFDI-3.3.XML", "CFDI-4.0.XML"}));
    EXPECT_EQ(count("UTLWRELT") + count("UTLWRERF"), 0);

    const auto h = rows("SELECT WRENF_DATA, WRENF_HORA, WRENF_EMPRESA, WRENF_UNIDADE, WRENF_SERIE_NF, "
                        "WRENF_VALOR_NOTA, WRENF_TIPO_EMPRESA, WRENF_CRT, WRENF_DATA_CHEGADA, WRENF_ANEXO, "
                        "WRENF_MATRICULA, WRENF_CHAVE_NFE FROM UTLWRENF ORDER BY WRENF_HORA", 12);
    ASSERT_EQ(h.size(), 3u);
    for (const auto& header : h) {
        EXPECT_EQ(header[2], "01");
        EXPECT_EQ(header[3], "MATRIZ");
        EXPECT_EQ(header[4], "ABC");
        EXPECT_EQ(dec(header[5]), dec("1234.57"));
        const bool v32 = header[11] == uuid(1);
        EXPECT_EQ(header[6] + header[7], "F3");
        EXPECT_EQ(header[8], "20240531");
        EXPECT_NE(header[9].find("ESPERA"), std::string::npos);
        EXPECT_EQ(header[10], "ANA");
        const std::string where = "WHERE WRENF_DATA = '" + header[0] + "' AND WRENF_HORA = '" + header[1] + "'";
        const auto lines = rows("SELECT WRELN_LINHA, WRELN_BASE_IPI, WRELN_PERC_IPI, WRELN_VALOR_IPI, WRELN_uCom "
                                "FROM UTLWRELN, UTLWRENF " + where +
                                    " AND WRELN_DATA = WRENF_DATA AND WRELN_HORA = WRENF_HORA ORDER BY WRELN_LINHA",
                                5);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0][0] + lines[1][0] + lines[2][0], "001002003");
        EXPECT_EQ(dec(lines[0][1]), dec("1000.00"));
        EXPECT_EQ(dec(lines[0][2]), dec("16.00"));
        EXPECT_EQ(dec(lines[0][3]), dec("160.00"));
        EXPECT_EQ(dec(lines[1][3]), dec(v32 ? "0.15" : "0.16"));
        EXPECT_EQ(lines[0][4], "");
        const auto dup = rows("SELECT WREDP_LINHA, WREDP_DATA_DUP, WREDP_DOC_DUP, WREDP_VALOR_DUP FROM UTLWREDP, "
                              "UTLWRENF " + where + " AND WREDP_DATA = WRENF_DATA AND WREDP_HORA = WRENF_HORA",
                              4);
        ASSERT_EQ(dup.size(), 1u);
        EXPECT_EQ(dup[0][0] + dup[0][1] + dup[0][2], "00100000000DPL");
        EXPECT_EQ(dec(dup[0][3]), dec("1234.57"));
    }
}

TEST_P(CfdiImport, RefusedFilesGoToErroWithTheReportOfTheNfeImporterUnderItsOwnHeading) {
    Cfdi no_receptor;
    no_receptor.version = "3.2";
    no_receptor.receptor = false;
    in_.write("A-SEM-RECEPTOR.XML", cfdi(no_receptor));
    Cfdi no_taxes;
    no_taxes.version = "3.2";
    no_taxes.taxes = false;
    in_.write("B-SEM-IMPUESTOS.XML", cfdi(no_taxes));
    Cfdi unknown;
    unknown.version = "5.0";
    in_.write("C-VERSAO-5.XML", cfdi(unknown));
    in_.write("D-NFE.XML", read_file(fs::path(ERP_MTL_DATA_DIR) / "42210775277525000178550030000266631762885493-procNFe.xml"));
    in_.write("E-BOA.XML", cfdi(Cfdi{}));
    Cfdi untaxed;
    untaxed.taxes = false;
    untaxed.concept_tax = "none";
    untaxed.uuid = uuid(2);
    in_.write("F-SEM-IMPOSTOS-40.XML", cfdi(untaxed));
    const BatchItems r = run_zel();
    EXPECT_EQ(r.print_path.trimmed(), (work_.path() / "ADMRRECE").string());
    expect_golden(report(), golden_path("refused_files.txt"));
    EXPECT_EQ(in_.files("ERRO"),
              (std::set<std::string>{"A-SEM-RECEPTOR.XML", "B-SEM-IMPUESTOS.XML", "C-VERSAO-5.XML", "D-NFE.XML"}));
    EXPECT_EQ(in_.files("ESPERA"), (std::set<std::string>{"E-BOA.XML", "F-SEM-IMPOSTOS-40.XML"}));
    EXPECT_EQ(count("UTLWRENF"), 2);
    EXPECT_EQ(count("UTLWRELN"), 6);
    EXPECT_EQ(count("UTLWRELN", "WRELN_VALOR_IPI = 0"), 3);
    EXPECT_EQ(count("UTLWREDP"), 2);
}

TEST_P(CfdiImport, ARunTakesAHundredFilesAndLeavesTheRestForTheNext) {
    Cfdi c;
    c.pretty = false;
    char name[16];
    for (int i = 0; i < 150; ++i) {
        std::snprintf(name, sizeof name, "C%03d.XML", i);
        c.uuid = uuid(i + 1);
        in_.write(name, cfdi(c));
    }
    run_zel();
    EXPECT_EQ(in_.files("ESPERA").size(), 100u);
    EXPECT_EQ(in_.files().size(), 50u);
    EXPECT_EQ(count("UTLWRENF"), 100);
    run_zel();
    EXPECT_EQ(in_.files().size(), 0u);
    EXPECT_EQ(count("UTLWRENF"), 150);
}

TEST_P(CfdiImport, AFileImportedByEitherImporterIsRefusedByTheOtherWith01642) {
    // The NF-e importer needs the company of the sample: the issuer.
    ScopedFake company(routines::CHK00144, [](Args a) {
        std::memcpy(a[4].data, "075277525000178", 15);
        std::memcpy(a[10].data, "00000", 5);
        return 0;
    });
    const std::string nfe =
        read_file(fs::path(ERP_MTL_DATA_DIR) / "42210775277525000178550030000266631762885493-procNFe.xml");
    in_.write("NOTA.XML", nfe);
    import(mtl::nfe_import_spec(), in_.path().string());
    ASSERT_EQ(in_.files("ESPERA"), std::set<std::string>{"NOTA.XML"});

    in_.write("NOTA.XML", cfdi(Cfdi{}));
    run_zel();
    EXPECT_EQ(in_.files("ERRO"), std::set<std::string>{"NOTA.XML"});
    EXPECT_NE(report().find("NOTA.XML"), std::string::npos);
    EXPECT_NE(report().find("tabela de importa"), std::string::npos) << report();
    EXPECT_EQ(count("UTLWRENF"), 1);

    in_.write("CFDI.XML", cfdi(Cfdi{}));
    run_zel();
    ASSERT_EQ(in_.files("ESPERA"), (std::set<std::string>{"NOTA.XML", "CFDI.XML"}));
    in_.write("CFDI.XML", nfe);
    import(mtl::nfe_import_spec(), in_.path().string());
    EXPECT_EQ(in_.files("ERRO"), (std::set<std::string>{"NOTA.XML", "CFDI.XML"}));
    EXPECT_EQ(count("UTLWRENF"), 2);
    EXPECT_NE(report().find("CFDI.XML"), std::string::npos);
    EXPECT_NE(report().find("tabela de importa"), std::string::npos) << report();
}

TEST_P(CfdiImport, TheRealSamplesImport) {
    in_.write("cfdi32-real.xml", testing::data_file("cfdi32-real.xml"));
    in_.write("cfdi40-valid.xml", testing::data_file("cfdi40-valid.xml"));
    const BatchItems r = run_zel();
    EXPECT_EQ(r.print_path.trimmed(), "") << report();
    EXPECT_EQ(in_.files("ESPERA"), (std::set<std::string>{"cfdi32-real.xml", "cfdi40-valid.xml"}));
    const auto h = rows("SELECT WRENF_SERIE_NF, WRENF_VALOR_NOTA, WRENF_EMPRESA FROM UTLWRENF ORDER BY WRENF_HORA", 3);
    ASSERT_EQ(h.size(), 2u);
    // The listing decides the order: find each by its total.
    const bool first32 = dec(h[0][1]) == dec("4685.00");
    const auto& h32 = h[first32 ? 0 : 1];
    const auto& h40 = h[first32 ? 1 : 0];
    EXPECT_EQ(h32[0], "S");
    EXPECT_EQ(dec(h32[1]), dec("4685.00"));
    EXPECT_EQ(h40[0], "");
    EXPECT_EQ(dec(h40[1]), dec("3327.01"));
    EXPECT_EQ(h32[2] + h40[2], "0101");

    const auto lines = rows("SELECT WRELN_ITEM_COTADO, WRELN_QTD_RECEBIDA, WRELN_VALOR_ITEM, WRELN_VALOR_IPI, "
                            "WRELN_PERC_IPI FROM UTLWRELN ORDER BY WRELN_HORA, WRELN_LINHA", 5);
    ASSERT_EQ(lines.size(), 8u);
    Decimal iva;
    for (const auto& l : lines) iva += dec(l[3]);
    // 7 lines of 3.2 at 16 % (each cut to cents), and the 4.0 line's own IVA
    // on its amount less its discount, as the XML states it.
    bool gamepad = false;
    for (const auto& l : lines) {
        EXPECT_EQ(dec(l[4]), dec("16.00"));
        if (l[0] == "GAMEPAD007") {
            gamepad = true;
            EXPECT_EQ(dec(l[1]), dec("4"));
            EXPECT_EQ(dec(l[2]), dec("3824.15"));
            EXPECT_EQ(dec(l[3]), dec("458.90"));
        }
        if (l[0] == "00279DRM2001") {
            EXPECT_EQ(dec(l[3]), dec("49.48"));
        }
    }
    EXPECT_TRUE(gamepad);
    EXPECT_EQ(count("UTLWREDP"), 2);
}

TEST_P(CfdiImport, ACopyUnderAnotherNameIsRefusedByItsUuidAndADtdFileGoesToErro) {
    Cfdi c;
    c.uuid = uuid(7);
    in_.write("A-ORIGINAL.XML", cfdi(c));
    run_zel();
    ASSERT_EQ(in_.files("ESPERA"), std::set<std::string>{"A-ORIGINAL.XML"});

    c.pretty = false;  // the same document written otherwise
    in_.write("B-COPIA.XML", cfdi(c));
    std::string dtd = cfdi(Cfdi{});
    dtd.insert(dtd.find("<cfdi:Comprobante"), "<!DOCTYPE x [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;\">]>\n");
    dtd.replace(dtd.find("Serie=\"ABCD\""), 12, "Serie=\"&lol2;\"");
    in_.write("C-DTD.XML", dtd);
    Cfdi other;
    other.uuid = uuid(8);
    in_.write("D-OUTRA.XML", cfdi(other));
    run_zel();
    EXPECT_EQ(in_.files("ERRO"), (std::set<std::string>{"B-COPIA.XML", "C-DTD.XML"}));
    EXPECT_EQ(in_.files("ESPERA"), (std::set<std::string>{"A-ORIGINAL.XML", "D-OUTRA.XML"}));
    EXPECT_NE(report().find("UUID j\xE1 existe: " + uuid(7)), std::string::npos) << report();
    EXPECT_NE(report().find("XML COM DTD N\xC3O ACEITO"), std::string::npos) << report();
    EXPECT_EQ(count("UTLWRENF"), 2);
    EXPECT_EQ(count("UTLWRELN"), 6);
    EXPECT_EQ(count("UTLWREDP"), 2);
    EXPECT_EQ(count("UTLWRENF", "WRENF_CHAVE_NFE LIKE '" + uuid(7) + "%'"), 1);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CfdiImport);

}  // namespace
}  // namespace erp::zel
