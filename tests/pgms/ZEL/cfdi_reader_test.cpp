// The CFDI reader of ZELI0001 without a database: the rows of the three
// versions, the IVA (the concept's own in 3.3 and 4.0, the first transfer's
// in 3.2), the UUID, the missing and oversized groups, the versions not read,
// the values too wide and rounded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/MTL/interface_rows.hpp"
#include "pgms/ZEL/cfdi_reader.hpp"
#include "runtime/db/sql.hpp"
#include "tests/pgms/ZEL/cfdi_fixtures.hpp"

namespace erp::zel::cfdi_reader_test {
namespace {

using mtl::Fault;
using testing::Cfdi;
using testing::cfdi;

mtl::ReadResult read(const std::string& bytes) {
    mtl::XmlDocument xml;
    return read_cfdi_document(mtl::ReadInput{bytes, "012345678000195", "A.XML", "20240531"}, xml);
}

std::vector<Fault> codes(std::initializer_list<int> numbers) {
    std::vector<Fault> out;
    for (int n : numbers) out.push_back(Fault::of(n));
    return out;
}

// ------------------------------------------------------------ the rows

struct VersionCase {
    std::string version;
    bool pretty;
};

class ThreeVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ThreeVersions, ImportWithTheirSeriesTotalLinesIvaAndOneInstallment) {
    Cfdi c;
    c.version = GetParam().version;
    c.pretty = GetParam().pretty;
    const std::string text = cfdi(c);
    ASSERT_GT(text.find("<cfdi:Emisor"), 2700u) << "the seal and certificate alone exceed the root's limit";
    const mtl::ReadResult r = read(text);
    ASSERT_EQ(r.faults, std::vector<Fault>{});
    const bool v32 = GetParam().version == "3.2";
    EXPECT_EQ(r.access_key, "6F35D3B5-3651-5370-BC2C-14CDBE384CD7");

    const mtl::HeaderRow& h = r.rows.header;
    EXPECT_EQ(h.tipo_empresa, "F");
    EXPECT_EQ(h.cod_empresa, "00000");
    EXPECT_EQ(h.tipo_cgc_cpf, " ");
    EXPECT_EQ(h.cgc_empresa, "000000000000000");
    EXPECT_EQ(h.cpf_empresa, "00000000000");
    EXPECT_EQ(h.ie.view(), std::string(15, ' '));
    EXPECT_EQ(h.crt, "3");
    EXPECT_EQ(h.serie_nf, "ABC");
    // The folio and the document's date.
    EXPECT_EQ(h.numero_nf.view(), "1001      ");
    EXPECT_EQ(h.data_emissao, v32 ? "20170321" : "20230517");
    EXPECT_EQ(h.data_chegada, "20240531");
    EXPECT_EQ(h.hora_chegada, "0000000000");
    EXPECT_EQ(h.chave_nfe.view(), "6F35D3B5-3651-5370-BC2C-14CDBE384CD7        ");
    EXPECT_EQ(h.valor_nota.view(), "000000123457");  // 1234.567 rounded
    EXPECT_EQ(h.tpnf.str() + h.iddest.str() + h.finnfe.str() + h.indfinal.str() + h.modfrete.str(), "S1109");
    EXPECT_EQ(h.cgc_frete, "00000000000000");
    EXPECT_EQ(h.cpf_frete, "00000000000");
    EXPECT_EQ(h.infcpl.text(), "");

    ASSERT_EQ(r.rows.lines.size(), 3u);
    const mtl::LineRow& a = r.rows.lines[0].row;
    EXPECT_EQ(a.linha, "001");
    EXPECT_EQ(a.tipo_item, "I");
    EXPECT_EQ(a.numero_ocs, "0000000000");
    EXPECT_EQ(a.linha_oc.str() + a.parcela_oc.str(), "0000");
    EXPECT_EQ(a.item_cotado.view(), "TORN-0001-ABCDEF" + std::string(34, ' '));
    EXPECT_EQ(a.data_cota, "00000000");
    EXPECT_EQ(a.ucom.view(), "    ");
    EXPECT_EQ(a.qtd_recebida.view(), "00000012345");
    EXPECT_EQ(a.qtd_bruta.view(), "00000012345");
    EXPECT_EQ(a.valor_unit.view(), "000000001099");
    EXPECT_EQ(a.valor_item.view(), "000000100000");
    EXPECT_EQ(a.indtot, "1");
    EXPECT_EQ(a.base_ipi.view(), "000000100000");
    EXPECT_EQ(a.perc_ipi.view(), "1600");
    EXPECT_EQ(a.valor_ipi.view(), "000000016000");
    EXPECT_EQ(a.csosn, "000");
    const mtl::LineRow& b = r.rows.lines[1].row;
    EXPECT_EQ(b.linha, "002");
    EXPECT_EQ(b.base_ipi.view(), "000000000099");
    // 3.2: 0.99 x 16 % = 0.1584 cut to cents; 3.3 and 4.0: the concept's
    // Importe 0.158400 rounded.
    EXPECT_EQ(b.valor_ipi.view(), v32 ? "000000000015" : "000000000016");
    const mtl::LineRow& k = r.rows.lines[2].row;
    EXPECT_EQ(k.linha, "003");
    EXPECT_EQ(k.item_cotado.view(), std::string(50, ' '));
    EXPECT_EQ(k.qtd_recebida.view(), "00000002500");
    EXPECT_EQ(k.valor_ipi.view(), "000000003728");

    ASSERT_EQ(r.rows.installments.size(), 1u);
    EXPECT_EQ(r.rows.installments[0].data_dup, "00000000");
    EXPECT_EQ(r.rows.installments[0].doc_dup.view(), "DPL  ");
    EXPECT_EQ(r.rows.installments[0].valor_dup.view(), "000000123457");
    EXPECT_TRUE(r.rows.references.empty());

    // The statements of the NF-e importer at their own widths: WRENF_IE and
    // WRENF_IEST 15 wide, WRELN_uCom 4.
    const mtl::RowKey key{"01", "MATRIZ  ", "20240531", "1405090001", "ANA            "};
    db::SqlBuilder sql;
    mtl::header_statement(sql, key, h, "/in/ESPERA/A.XML");
    EXPECT_NE(sql.str().find("'  ','" + std::string(15, ' ') + "','" + std::string(15, ' ') + "','" +
                             std::string(15, ' ') + "','" + std::string(7, ' ') + "','3','"),
              std::string::npos) << sql.str();
    EXPECT_NE(sql.str().find(",0000001234.57,0000000000.00,00.00,"), std::string::npos) << sql.str();
    db::SqlBuilder line;
    mtl::line_statement(line, key, a);
    EXPECT_NE(line.str().find("'00000000','    ',00000012.345,00000012.345,0000000010.99,0000001000.00,'1',"),
              std::string::npos) << line.str();
    EXPECT_NE(line.str().find(",0000001000.00,0000000000.00,0000000000.00,0000000000.00,"), std::string::npos);
    EXPECT_NE(line.str().find(",0000000160.00,0000000000.00,0000000000.00,00.00,00.00,00.00,00.00,00.00,16.00,"),
              std::string::npos) << line.str();
    db::SqlBuilder dup;
    mtl::installment_statement(dup, key, 1, r.rows.installments[0]);
    EXPECT_NE(dup.str().find("'001','00000000','DPL  ',0000001234.57,'ANA"), std::string::npos) << dup.str();
}

INSTANTIATE_TEST_SUITE_P(Cfdi, ThreeVersions,
                         ::testing::Values(VersionCase{"3.2", true}, VersionCase{"3.2", false},
                                           VersionCase{"3.3", true}, VersionCase{"3.3", false},
                                           VersionCase{"4.0", true}, VersionCase{"4.0", false}),
                         [](const auto& info) {
                             std::string n = info.param.version + (info.param.pretty ? "Pretty" : "Compact");
                             n.erase(1, 1);
                             return n;
                         });

// ------------------------------------------------------------ the IVA

struct TaxCase {
    const char* name;
    Cfdi cfdi;
};

// The default fixture with `change` applied.
template <class Change>
Cfdi with(Change change) {
    Cfdi c;
    change(c);
    return c;
}

// Without Folio the UUID's first group numbers the document; without
// Fecha the stamp's date dates it; a folio wider than the column is refused,
// never cut.
TEST(CfdiNumber, FolioOrTheUuidAndFechaOrTheStampsDate) {
    Cfdi c;
    c.version = "4.0";
    std::string text = cfdi(c);
    const auto drop = [&](std::string attribute) {
        const std::size_t at = text.find(" " + attribute + "=\"");
        ASSERT_NE(at, std::string::npos) << attribute;
        text.erase(at, text.find('"', text.find('"', at) + 1) + 1 - at);
    };
    drop("Folio");
    drop("Fecha");
    mtl::ReadResult r = read(text);
    ASSERT_EQ(r.faults, std::vector<Fault>{});
    EXPECT_EQ(r.rows.header.numero_nf.view(), "6F35D3B5  ");
    EXPECT_EQ(r.rows.header.data_emissao, "20230517");

    std::string wide = cfdi(c);
    wide.replace(wide.find("Folio=\"1001\""), 12, "Folio=\"12345678901\"");
    r = read(wide);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_NE(r.faults[0].text.find("Folio"), std::string::npos) << r.faults[0].text;
}

TEST(CfdiTaxes, WhereNoIvaAtARateStandsTheLinesHaveNone) {
    const TaxCase cases[] = {
        // 3.2: only the document's first transfer counts.
        {"3.2 IEPS then IVA", with([](Cfdi& c) { c.version = "3.2"; c.ieps_first = true; })},
        // 3.3 and 4.0: only the concept's own transfers count.
        {"4.0 concepts without taxes", with([](Cfdi& c) { c.concept_tax = "none"; })},
        {"3.3 concepts without taxes", with([](Cfdi& c) { c.version = "3.3"; c.concept_tax = "none"; })},
        {"4.0 concepts exempt", with([](Cfdi& c) { c.concept_tax = "exempt"; })},
        {"3.3 concepts exempt, document at 16 %", with([](Cfdi& c) { c.version = "3.3"; c.concept_tax = "exempt"; })},
    };
    for (const TaxCase& t : cases) {
        const mtl::ReadResult r = read(cfdi(t.cfdi));
        EXPECT_EQ(r.faults, std::vector<Fault>{}) << t.name;
        ASSERT_EQ(r.rows.lines.size(), 3u) << t.name;
        for (const auto& line : r.rows.lines) {
            EXPECT_EQ(line.row.base_ipi.view(), "000000000000") << t.name;
            EXPECT_EQ(line.row.perc_ipi.view(), "0000") << t.name;
            EXPECT_EQ(line.row.valor_ipi.view(), "000000000000") << t.name;
        }
    }
}

TEST(CfdiTaxes, InThreeThreeAndFourTheConceptsOwnIvaIsTakenAsWritten) {
    // Whatever the document's own taxes say.
    const TaxCase cases[] = {
        {"4.0", Cfdi{}},
        {"4.0 IEPS before IVA on the concept", with([](Cfdi& c) { c.concept_tax = "ieps_then_iva"; })},
        {"4.0 IEPS first in the document", with([](Cfdi& c) { c.ieps_first = true; })},
        {"3.3 without document taxes", with([](Cfdi& c) { c.version = "3.3"; c.taxes = false; })},
    };
    for (const TaxCase& t : cases) {
        const mtl::ReadResult r = read(cfdi(t.cfdi));
        EXPECT_EQ(r.faults, std::vector<Fault>{}) << t.name;
        ASSERT_EQ(r.rows.lines.size(), 3u) << t.name;
        EXPECT_EQ(r.rows.lines[0].row.valor_ipi.view(), "000000016000") << t.name;
        EXPECT_EQ(r.rows.lines[1].row.base_ipi.view(), "000000000099") << t.name;
        EXPECT_EQ(r.rows.lines[1].row.perc_ipi.view(), "1600") << t.name;
        EXPECT_EQ(r.rows.lines[1].row.valor_ipi.view(), "000000000016") << t.name;
    }

    // A line with a discount: the base and the IVA are the XML's, not the
    // amount's; amounts stated with six decimals are rounded, the unit
    // value is cut.
    std::string text = cfdi(Cfdi{});
    const auto swap = [&](const std::string& from, const std::string& to) {
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
    };
    swap("ValorUnitario=\"10.999\" Importe=\"1000.00\"",
         "ValorUnitario=\"956.04\" Importe=\"3824.15\" Descuento=\"956.04\"");
    swap("Base=\"1000.00\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"160.000000\"",
         "Base=\"2868.11\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"458.90\"");
    swap("ValorUnitario=\"0.99\" Importe=\"0.99\"", "ValorUnitario=\"136.559999\" Importe=\"136.551724\"");
    swap("Base=\"0.99\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"0.158400\"",
         "Base=\"8.620690\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"1.379310\"");
    const mtl::ReadResult r = read(text);
    ASSERT_EQ(r.faults, std::vector<Fault>{});
    const mtl::LineRow& a = r.rows.lines.at(0).row;
    EXPECT_EQ(a.valor_item.view(), "000000382415");
    EXPECT_EQ(a.base_ipi.view(), "000000286811");
    EXPECT_EQ(a.perc_ipi.view(), "1600");
    EXPECT_EQ(a.valor_ipi.view(), "000000045890");
    const mtl::LineRow& b = r.rows.lines.at(1).row;
    EXPECT_EQ(b.valor_unit.view(), "000000013655");
    EXPECT_EQ(b.valor_item.view(), "000000013655");
    EXPECT_EQ(b.base_ipi.view(), "000000000862");
    EXPECT_EQ(b.valor_ipi.view(), "000000000138");

    // A rate that does not fit the line's two integer digits is named.
    text = cfdi(Cfdi{});
    swap("TasaOCuota=\"0.160000\"", "TasaOCuota=\"1.000000\"");
    EXPECT_EQ(read(text).faults, std::vector<Fault>{Fault::own("Valor grande demais em <TasaOCuota> do item 001")});
}

TEST(CfdiTaxes, RetentionsAreMeasuredButDoNotChangeTheIva) {
    for (const char* version : {"3.2", "4.0"}) {
        Cfdi c;
        c.version = version;
        c.retention = true;
        const mtl::ReadResult r = read(cfdi(c));
        EXPECT_EQ(r.faults, std::vector<Fault>{}) << version;
        ASSERT_EQ(r.rows.lines.size(), 3u);
        EXPECT_EQ(r.rows.lines[0].row.valor_ipi.view(), "000000016000") << version;
    }
}

TEST(CfdiTaxes, ATransferRateOfAHundredOrMoreKeepsItsLastTwoIntegerDigits) {
    Cfdi c;
    c.version = "3.2";
    std::string text = cfdi(c);
    text.replace(text.find("tasa=\"16.00\""), 12, "tasa=\"116.00\"");
    const mtl::ReadResult r = read(text);
    ASSERT_EQ(r.faults, std::vector<Fault>{});
    EXPECT_EQ(r.rows.lines[0].row.perc_ipi.view(), "1600");
    text.replace(text.find("tasa=\"116.00\""), 13, "tasa=\"100.00\"");
    EXPECT_EQ(read(text).rows.lines[0].row.perc_ipi.view(), "0000");
}

// ------------------------------------------------------------ refusals

TEST(CfdiGroups, MissingGroupsRecordTheirCodesInOrder) {
    Cfdi no_taxes;
    no_taxes.version = "3.2";
    no_taxes.taxes = false;
    EXPECT_EQ(read(cfdi(no_taxes)).faults, codes({1595}));

    Cfdi no_receptor;
    no_receptor.version = "3.2";
    no_receptor.receptor = false;
    EXPECT_EQ(read(cfdi(no_receptor)).faults, codes({1593}));

    no_receptor.version = "4.0";
    no_receptor.taxes = false;
    EXPECT_EQ(read(cfdi(no_receptor)).faults, codes({1593})) << "taxes are optional in 4.0";

    // An NF-e has none of the groups.
    const std::string nfe =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide><cUF>35</cUF></ide><emit><CNPJ>1</CNPJ></emit>"
        "<det nItem=\"1\"><prod><cProd>1</cProd></prod></det><total/></infNFe></NFe></nfeProc>";
    EXPECT_EQ(read(nfe).faults, codes({1591, 1592, 1593, 1594, 1595}));

    // Concepts wrapper without a concept.
    Cfdi empty;
    std::string text = cfdi(empty);
    const std::size_t from = text.find("<cfdi:Conceptos>") + 16;
    text.erase(from, text.find("</cfdi:Conceptos>") - from);
    EXPECT_EQ(read(text).faults, codes({1594}));
}

TEST(CfdiGroups, WhatTheOldCutsMisreadIsReadAsWritten) {
    // The root at the first byte, no declaration.
    Cfdi first;
    first.declaration = false;
    first.pretty = false;
    EXPECT_EQ(read(cfdi(first)).faults, std::vector<Fault>{});

    // A line break or a tab before the total.
    for (const char* before : {"\n", "\t", "\r\n  "}) {
        Cfdi c;
        c.version = "3.2";
        c.before_total = before;
        const mtl::ReadResult r = read(cfdi(c));
        EXPECT_EQ(r.faults, std::vector<Fault>{});
        EXPECT_EQ(r.rows.header.valor_nota.view(), "000000123457");
    }

    // The document's taxes without attributes.
    Cfdi bare;
    bare.version = "3.3";
    std::string text = cfdi(bare);
    text.replace(text.find("<cfdi:Impuestos TotalImpuestosTrasladados=\"197.43\">"), 51, "<cfdi:Impuestos>");
    const mtl::ReadResult r = read(text);
    EXPECT_EQ(r.faults, std::vector<Fault>{});
    EXPECT_EQ(r.rows.lines[0].row.valor_ipi.view(), "000000016000");
}

TEST(CfdiGroups, GroupsTooLongRecordTheirSizeCodes) {
    // A concept of more than 399 characters read ends the concepts.
    Cfdi c;
    std::string text = cfdi(c);
    text.replace(text.find("TORN-0001-ABCDEFGHIJ"), 20, std::string(400, 'X'));
    const mtl::ReadResult r = read(text);
    EXPECT_EQ(r.faults, codes({1663}));
    EXPECT_EQ(r.rows.lines.size(), 1u);

    // A transfer of more than 100 characters read.
    Cfdi t;
    t.version = "3.2";
    text = cfdi(t);
    text.replace(text.find("tasa=\"16.00\""), 12, "tasa=\"16." + std::string(90, '0') + "\"");
    EXPECT_EQ(read(text).faults, codes({1668}));

    // A series that makes the root's read part exceed 2699 characters.
    text = cfdi(Cfdi{});
    text.replace(text.find("Serie=\"ABCD\""), 12, "Serie=\"" + std::string(2700, 'S') + "\"");
    EXPECT_EQ(read(text).faults, codes({1660}));
}

TEST(CfdiGroups, MoreThan998ConceptsRefuseTheDocument) {
    Cfdi c;
    c.pretty = false;
    const std::string text = cfdi(c);
    const std::string one = "<cfdi:Concepto ClaveProdServ=\"31161500\" Cantidad=\"1\" ClaveUnidad=\"H87\" "
                            "Descripcion=\"X\" ValorUnitario=\"1\" Importe=\"1\" ObjetoImp=\"01\"/>";
    const auto with = [&](int added) {
        std::string many;
        for (int i = 0; i < added; ++i) many += one;
        return std::string(text).insert(text.find("</cfdi:Conceptos>"), many);
    };
    const mtl::ReadResult r = read(with(995));
    EXPECT_EQ(r.faults, std::vector<Fault>{});
    EXPECT_EQ(r.rows.lines.size(), 998u);
    ASSERT_FALSE(r.rows.lines.empty());
    EXPECT_EQ(r.rows.lines.back().row.linha, "998");
    EXPECT_EQ(read(with(996)).faults, std::vector<Fault>{Fault::own("MAIS DE 998 CONCEITOS (999)")});
}

TEST(CfdiStamp, TheUuidIsTheAccessKeyAndADocumentWithoutOneIsRefused) {
    Cfdi lower;
    lower.uuid = "6f35d3b5-3651-5370-bc2c-14cdbe384cd7";
    const mtl::ReadResult r = read(cfdi(lower));
    ASSERT_EQ(r.faults, std::vector<Fault>{});
    EXPECT_EQ(r.access_key, "6F35D3B5-3651-5370-BC2C-14CDBE384CD7");

    for (const char* version : {"3.2", "4.0"}) {
        Cfdi unstamped;
        unstamped.version = version;
        unstamped.uuid.clear();
        const mtl::ReadResult u = read(cfdi(unstamped));
        EXPECT_EQ(u.faults, std::vector<Fault>{Fault::own("CFDI sem UUID do timbre fiscal: não timbrado")}) << version;
        EXPECT_EQ(u.access_key, "");
    }
    Cfdi bad;
    bad.uuid = "6F35D3B5-3651-5370-BC2C-14CDBE384CD";
    EXPECT_EQ(read(cfdi(bad)).faults,
              std::vector<Fault>{Fault::own("UUID do CFDI inválido: 6F35D3B5-3651-5370-BC2C-14CDBE384CD")});
    // The stamp behind another complement is found.
    std::string text = cfdi(Cfdi{});
    text.insert(text.find("<tfd:"), "<implocal:ImpuestosLocales xmlns:implocal=\"x\" version=\"1.0\"/>");
    EXPECT_EQ(read(text).access_key, "6F35D3B5-3651-5370-BC2C-14CDBE384CD7");
}

TEST(CfdiValues, ADocumentWithADtdIsRefused) {
    std::string text = cfdi(Cfdi{});
    text.insert(text.find("<cfdi:Comprobante"), "<!DOCTYPE x [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n");
    text.replace(text.find("Serie=\"ABCD\""), 12, "Serie=\"&xxe;\"");
    EXPECT_EQ(read(text).faults, std::vector<Fault>{Fault::own("XML COM DTD NÃO ACEITO")});
}

TEST(CfdiVersions, AVersionNotReadIsRefusedWithALineOfOurOwn) {
    Cfdi c;
    c.version = "5.0";
    EXPECT_EQ(read(cfdi(c)).faults, std::vector<Fault>{Fault::own("Versão de CFDI não lida: 5.0")});
    std::string text = cfdi(Cfdi{});
    text.replace(text.find(" Version=\"4.0\""), 14, "");
    EXPECT_EQ(read(text).faults, std::vector<Fault>{Fault::own("CFDI sem atributo de versão")});
    // 3.3 named with the 3.2 attribute is no version read.
    text = cfdi(Cfdi{});
    text.replace(text.find(" Version=\"4.0\""), 14, " version=\"3.3\"");
    EXPECT_EQ(read(text).faults, std::vector<Fault>{Fault::own("Versão de CFDI não lida: 3.3")});
}

TEST(CfdiValues, AValueTooWideRefusesTheDocumentWithALineNamingIt) {
    Cfdi c;
    c.total = "12345678901.00";
    EXPECT_EQ(read(cfdi(c)).faults, std::vector<Fault>{Fault::own("Valor grande demais em <Total>")});
    c.version = "3.2";
    c.total = "1.00";
    std::string text = cfdi(c);
    text.replace(text.find("importe=\"0.99\""), 14, "importe=\"99999999999.99\"");
    // Only the first value too wide is named.
    text.replace(text.find("cantidad=\"2.5005\""), 17, "cantidad=\"123456789\"");
    EXPECT_EQ(read(text).faults, std::vector<Fault>{Fault::own("Valor grande demais em <importe> do item 002")});
}

TEST(CfdiValues, AMalformedFileIsRefusedWithItsPlace) {
    const mtl::ReadResult r = read("<?xml version=\"1.0\"?>\n<cfdi:Comprobante Version=\"4.0\" Total=\"1.00>\n"
                                   "<cfdi:Emisor Rfc=\"X\"/></cfdi:Comprobante>\n");
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].message, 0);
    EXPECT_FALSE(r.faults[0].text.empty());
}

}  // namespace
}  // namespace erp::zel
