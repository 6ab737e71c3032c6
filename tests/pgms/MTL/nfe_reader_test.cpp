// MTLI0011's document reader: NF-e and CT-e files into the prepared
// receiving-interface rows, or the faults that refuse them.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "pgms/MTL/nfe_reader.hpp"
#include "pgms/MTL/xml_values.hpp"
#include "tests/pgms/MTL/nfe_test_documents.hpp"
#include "tests/support/tax_id.hpp"

namespace erp::mtl::nfe_reader_test {
namespace {

using testing::data_file;
using testing::kCompanyCnpj;
using testing::CteParts;
using testing::NfeParts;
using testing::replace_all;

ReadResult read(std::string_view bytes, std::string_view company = kCompanyCnpj) {
    XmlDocument xml;
    ParsedDocument doc;
    ReadInput in{bytes, company, "NOTA.XML", "20240220"};
    return read_nfe_document(in, xml, doc);
}

std::vector<int> codes(const ReadResult& r) {
    std::vector<int> out;
    for (const Fault& f : r.faults) out.push_back(f.message);
    return out;
}

std::string own_line(const ReadResult& r) {
    for (const Fault& f : r.faults)
        if (f.message == 0) return f.text;
    return {};
}

// The access key: cUF(2) AAMM(4) CNPJ(14) mod(2) serie(3) nNF(9) tpEmis(1)
// cNF(8) cDV(1), its check digit by the published rule (tax_id.hpp).
void expect_key_matches(const PreparedRows& rows, bool issuer_in_key = true) {
    const std::string key = rows.header.chave_nfe.str();
    EXPECT_EQ(erp::testing::access_key_digit(key.substr(0, 43)), key[43]) << key;
    EXPECT_EQ(key.substr(20, 2), rows.header.mod.view());
    EXPECT_EQ(key.substr(22, 3), rows.header.serie_nf.view());
    EXPECT_EQ(key.substr(25, 9), rows.header.numero_nf.view().substr(0, 9));
    if (issuer_in_key) {
        EXPECT_EQ(key.substr(6, 14), rows.header.cgc_empresa.view().substr(1));
    }
}

Decimal indtot_sum(const PreparedRows& rows) {
    Decimal sum;
    for (const PreparedLine& l : rows.lines)
        if (l.row.indtot == "1") sum += l.row.valor_item.value();
    return sum;
}

// The pretty-printed copy of a compact document: CRLF line ends and two
// blanks of indent per level (character data of one element stays on its
// line).
std::string pretty(std::string_view compact) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < compact.size();) {
        if (compact[i] != '<') {
            const std::size_t lt = compact.find('<', i);
            out.append(compact.substr(i, lt - i));
            i = lt;
            continue;
        }
        const std::size_t gt = compact.find('>', i);
        const std::string_view tag = compact.substr(i, gt - i + 1);
        const bool closing = tag[1] == '/';
        const bool decl = tag[1] == '?';
        const bool empty = tag[tag.size() - 2] == '/';
        if (closing) --depth;
        // A closing tag right behind text stays on the text's line.
        if (!(closing && !out.empty() && out.back() != '>'))
            out += "\r\n" + std::string(static_cast<std::size_t>(std::max(depth, 0)) * 2, ' ');
        out += tag;
        if (!closing && !decl && !empty) ++depth;
        i = gt + 1;
    }
    return out;
}

// The rows as one text, to compare two reads.
std::string dump(const PreparedRows& rows) {
    std::string s(reinterpret_cast<const char*>(&rows.header), sizeof rows.header);
    for (const PreparedLine& l : rows.lines) {
        s.append(reinterpret_cast<const char*>(&l.row), sizeof l.row);
        for (const LotRow& lot : l.lots) s.append(reinterpret_cast<const char*>(&lot), sizeof lot);
    }
    for (const InstallmentRow& i : rows.installments) s.append(reinterpret_cast<const char*>(&i), sizeof i);
    for (const ReferenceRow& r : rows.references) s.append(r.refnfe.view());
    return s;
}

std::string compact(std::string_view xml) {
    std::string out;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == '>') {
            out += '>';
            std::size_t j = i + 1;
            while (j < xml.size() && (xml[j] == ' ' || xml[j] == '\n' || xml[j] == '\r' || xml[j] == '\t')) ++j;
            if (j < xml.size() && xml[j] == '<') i = j - 1;
            continue;
        }
        out += xml[i];
    }
    return out;
}

// ---------------------------------------------------------------------------
// The public samples.

TEST(NfeReaderSample, ImportedNfeFieldByField) {
    // An import: tpNF 0, so the issuer must be the company and the party of
    // the header is the (foreign) recipient.
    const ReadResult r = read(data_file(testing::kSampleNfe), "075277525000178");
    ASSERT_TRUE(r.faults.empty()) << r.faults.size() << " " << (r.faults.empty() ? 0 : r.faults[0].message);
    ASSERT_EQ(r.document_type, 'N');
    EXPECT_EQ(r.access_key, "42210775277525000178550030000266631762885493");
    const HeaderRow& h = r.rows.header;
    EXPECT_EQ(h.tipo_empresa.view(), "C");
    EXPECT_EQ(h.cod_empresa.view(), "00000");
    EXPECT_EQ(h.tipo_cgc_cpf.view(), " ");
    EXPECT_EQ(h.cgc_empresa.view(), "000000000000000");  // dest has idEstrangeiro only
    EXPECT_EQ(h.cpf_empresa.view(), "00000000000");
    EXPECT_EQ(h.uf.view(), "SC");
    EXPECT_EQ(h.ie.view(), "250745615      ");
    EXPECT_EQ(h.iest.view(), std::string(15, ' '));
    EXPECT_EQ(h.crt.view(), "3");
    EXPECT_EQ(h.mod.view(), "55");
    EXPECT_EQ(h.tipo_nf.view(), "   ");
    EXPECT_EQ(h.serie_nf.view(), "003");
    EXPECT_EQ(h.numero_nf.view(), "000026663 ");
    EXPECT_EQ(h.data_emissao.view(), "20210722");
    EXPECT_EQ(h.data_chegada.view(), "20240220");
    EXPECT_EQ(h.hora_chegada.view(), "0000000000");
    EXPECT_EQ(h.ntop.view(), "3101    ");
    EXPECT_EQ(h.nprot.view(), "342210134258589");
    EXPECT_EQ(h.valor_item.view(), "000008447140");
    EXPECT_EQ(h.valor_nota.view(), "000009570068");
    EXPECT_EQ(h.valor_desp1.view(), "000000019279");
    EXPECT_EQ(h.valor_frete.view(), "000000000000");
    EXPECT_EQ(h.tpnf.view(), "E");
    EXPECT_EQ(h.iddest.view(), "3");
    EXPECT_EQ(h.finnfe.view(), "1");
    EXPECT_EQ(h.indfinal.view(), "1");
    EXPECT_EQ(h.modfrete.view(), "9");
    EXPECT_EQ(h.cgc_frete.view(), "00000000000000");
    EXPECT_EQ(h.uf_frete.view(), "  ");
    EXPECT_EQ(h.infcpl.text(), "");
    ASSERT_EQ(r.rows.lines.size(), 3u);
    const LineRow& l = r.rows.lines[0].row;
    EXPECT_EQ(l.linha.view(), "001");
    EXPECT_EQ(l.codigo_item.view(), "0141400002      ");
    EXPECT_EQ(l.item_cotado.view().substr(0, 12), "0141400002  ");
    EXPECT_EQ(l.ucom.view(), "PC  ");
    EXPECT_EQ(l.qtd_recebida.view(), "00000700000");
    EXPECT_EQ(l.valor_unit.view(), "000000005574");  // 55.7455 cut
    EXPECT_EQ(l.valor_item.view(), "000003902185");
    EXPECT_EQ(l.base_icms.view(), "000004526535");
    EXPECT_EQ(l.valor_icms.view(), "000000769511");
    EXPECT_EQ(l.perc_icms.view(), "1700");
    EXPECT_EQ(l.base_ipi.view(), "000004526535");
    EXPECT_EQ(l.valor_ipi.view(), "000000452653");
    EXPECT_EQ(l.perc_ipi.view(), "1000");
    EXPECT_EQ(l.base_pis.view(), "000003902185");  // PIS's own vBC, not II's
    EXPECT_EQ(l.perc_pis.view(), "0210");
    EXPECT_EQ(l.valor_cofins.view(), "000000376561");
    EXPECT_EQ(l.perc_cofins.view(), "0965");
    EXPECT_EQ(l.cfop.view(), "3101");
    EXPECT_EQ(l.cod_origem.view(), "2");
    EXPECT_EQ(l.cod_trib.view(), "00");
    EXPECT_EQ(l.csosn.view(), "000");
    EXPECT_EQ(l.nbmsh.view(), "85169000       ");
    EXPECT_EQ(l.cest.view(), "0000000");
    EXPECT_EQ(l.cst_ipi.view(), "00");
    EXPECT_EQ(l.cst_pis.view(), "02");
    EXPECT_EQ(l.cst_cof.view(), "02");
    EXPECT_EQ(l.infadprod.text(), "");
    EXPECT_TRUE(r.rows.installments.empty());
    EXPECT_TRUE(r.rows.references.empty());
    expect_key_matches(r.rows, false);  // the header's party is the recipient
    EXPECT_EQ(r.access_key.substr(6, 14), "75277525000178");  // the issuer
    EXPECT_EQ(indtot_sum(r.rows), h.valor_item.value());
}

TEST(NfeReaderSample, IbsCbsNfeImports) {
    // An outgoing NF-e of the supplier addressed to the company, carrying
    // the 2026 IS and IBS/CBS groups, which are not read.
    const ReadResult r = read(data_file(testing::kSampleIbsCbs), "000127912000129");
    ASSERT_TRUE(r.faults.empty()) << (r.faults.empty() ? 0 : r.faults[0].message);
    const HeaderRow& h = r.rows.header;
    EXPECT_EQ(h.tipo_empresa.view(), "F");
    EXPECT_EQ(h.cgc_empresa.view(), "000127786000102");
    EXPECT_EQ(h.iest.view(), "0043763020020  ");
    EXPECT_EQ(h.im.view(), "30368          ");
    EXPECT_EQ(h.cnae.view(), "2423702");
    EXPECT_EQ(h.uf_frete.view(), "PA");
    EXPECT_EQ(h.cgc_frete.view(), "49929194000284");
    EXPECT_EQ(h.valor_frete.view(), "000000003000");
    EXPECT_EQ(h.valor_seguro.view(), "000000002000");
    EXPECT_EQ(h.valor_desp1.view(), "000000005000");
    EXPECT_EQ(h.infadfisco.text().substr(0, 17), "Venda com ICMSST,");
    const LineRow& l = r.rows.lines.at(0).row;
    EXPECT_EQ(l.codigo_item.view(), std::string(16, ' '));  // outgoing: no item code
    EXPECT_EQ(l.item_cotado.view().substr(0, 6), "98007 ");
    EXPECT_EQ(l.cest.view(), "1708900");
    EXPECT_EQ(l.base_subt.view(), "000007663769");
    EXPECT_EQ(l.valor_subt.view(), "000000238428");
    EXPECT_EQ(l.perc_subt.view(), "1200");
    EXPECT_EQ(l.cst_ipi.view(), "51");
    EXPECT_EQ(l.base_ipi.view(), "000000000000");  // IPINT has no base; IBS/CBS's vBC is not taken
    EXPECT_EQ(l.base_cofins.view(), "000004995642");
    EXPECT_EQ(l.infadprod.text().substr(0, 14), "Venda com ICMS");
    ASSERT_EQ(r.rows.installments.size(), 3u);
    EXPECT_EQ(r.rows.installments[0].data_dup.view(), "20231231");
    EXPECT_EQ(r.rows.installments[0].doc_dup.view(), "DPL  ");
    EXPECT_EQ(r.rows.installments[2].valor_dup.view(), "000005491671");
    ASSERT_EQ(r.rows.references.size(), 2u);
    EXPECT_EQ(r.rows.references[1].refnfe.view(), "21323412888283895737729149494949494171688099");
    // The sample's key carries another CNPJ than its emit (the published
    // sample's parties are anonymised) and its total is not its one line.
    expect_key_matches(r.rows, false);
}

TEST(NfeReaderSample, CompactAndPrettyCopiesGiveTheSameRows) {
    for (const char* name : {testing::kSampleNfe, testing::kSampleIbsCbs}) {
        const std::string original = data_file(name);
        const std::string c = compact(original);
        const std::string p = pretty(c);
        const ReadResult a = read(original, "075277525000178"), b = read(c, "075277525000178"),
                         d = read(p, "075277525000178");
        EXPECT_EQ(codes(a), codes(b)) << name;
        EXPECT_EQ(codes(a), codes(d)) << name;
        EXPECT_EQ(dump(a.rows), dump(b.rows)) << name;
        EXPECT_EQ(dump(a.rows), dump(d.rows)) << name;
    }
}

// The CT-e sample as published has no protocol and comes from the test
// environment; with a protocol it is an authorised CT-e. (Its Id ends in a
// check digit 7 where the key's digits give 4: the protocol carries the
// key with its right digit.)
std::string authorised_cte() {
    std::string cte = data_file(testing::kSampleCte);
    cte = replace_all(cte, "<CTe xmlns", "<cteProc versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe xmlns");
    cte = replace_all(cte, "</CTe>",
                      "</CTe><protCTe versao=\"3.00\"><infProt><tpAmb>1</tpAmb>"
                      "<chCTe>43120178408960000182570010000000041000000044</chCTe>"
                      "<nProt>143120000000001</nProt><cStat>100</cStat></infProt></protCTe></cteProc>");
    return cte;
}

TEST(NfeReaderSample, CteFieldByField) {
    const ReadResult r = read(authorised_cte(), "081639791000104");  // the recipient
    ASSERT_TRUE(r.faults.empty()) << (r.faults.empty() ? 0 : r.faults[0].message);
    ASSERT_EQ(r.document_type, 'C');
    const HeaderRow& h = r.rows.header;
    EXPECT_EQ(h.tipo_empresa.view(), "T");
    EXPECT_EQ(h.cgc_empresa.view(), "078408960000182");
    EXPECT_EQ(h.uf.view(), "  ");
    EXPECT_EQ(h.ie.view(), "251079554      ");
    EXPECT_EQ(h.crt.view(), "0");
    EXPECT_EQ(h.mod.view(), "57");
    EXPECT_EQ(h.serie_nf.view(), "001");
    EXPECT_EQ(h.numero_nf.view(), "000000004 ");
    EXPECT_EQ(h.data_emissao.view(), "20120106");
    EXPECT_EQ(h.ntop.view(), "6353    ");
    EXPECT_EQ(h.tpnf.view(), "S");
    EXPECT_EQ(h.finnfe.view(), "1");
    EXPECT_EQ(h.modfrete.view(), "0");
    EXPECT_EQ(h.valor_nota.view(), "000000000000");
    expect_key_matches(r.rows);
    ASSERT_EQ(r.rows.lines.size(), 1u);
    const LineRow& l = r.rows.lines[0].row;
    EXPECT_EQ(l.linha.view(), "001");
    EXPECT_EQ(l.codigo_item.view(), "FRETE           ");
    EXPECT_EQ(l.ucom.view(), "UN  ");
    EXPECT_EQ(l.qtd_recebida.view(), "00000001000");
    EXPECT_EQ(l.valor_unit.view(), "000000230000");
    EXPECT_EQ(l.valor_item.view(), "000000230000");
    EXPECT_EQ(l.base_icms.view(), "000000230000");
    EXPECT_EQ(l.perc_icms.view(), "1200");
    EXPECT_EQ(l.valor_icms.view(), "000000027600");
    EXPECT_EQ(l.cfop.view(), "6353");
    EXPECT_EQ(l.cod_trib.view(), "00");
    EXPECT_EQ(l.infadprod.text(), std::string(500, ' '));
    ASSERT_EQ(r.rows.installments.size(), 1u);
    EXPECT_EQ(r.rows.installments[0].data_dup.view(), "20240220");
    EXPECT_EQ(r.rows.installments[0].valor_dup.view(), "000000230000");
    EXPECT_EQ(indtot_sum(r.rows), Decimal::parse("2300.00"));
}

// ---------------------------------------------------------------------------
// Refusals.

TEST(NfeReaderRefusal, Codes) {
    NfeParts no_prot;
    no_prot.prot.clear();
    NfeParts test_env;
    test_env.prot = replace_all(test_env.prot, "<tpAmb>1</tpAmb>", "<tpAmb>2</tpAmb>");
    NfeParts denied;
    denied.prot = replace_all(denied.prot, "<cStat>100</cStat>", "<cStat>110</cStat>");
    NfeParts late;  // authorised out of time: still authorised
    late.prot = replace_all(late.prot, "<cStat>100</cStat>", "<cStat>150</cStat>");
    NfeParts foreign_recipient;
    foreign_recipient.dest = "<CNPJ>99888777000166</CNPJ>";
    NfeParts foreign_issuer;  // an incoming NF-e issued by someone else
    foreign_issuer.tp_nf = "0";
    const std::string event = "<?xml version=\"1.0\"?><procEventoNFe versao=\"1.00\"><evento><infEvento Id=\"x\">"
                              "<chNFe>35240144555666000199550010000047111000047110</chNFe></infEvento></evento>"
                              "</procEventoNFe>";
    const std::string prefixed = replace_all(replace_all(NfeParts{}.xml(), "<infNFe ", "<nfe:infNFe xmlns:nfe=\"x\" "),
                                             "</infNFe>", "</nfe:infNFe>");
    std::string cte_foreign = authorised_cte();

    const struct {
        const char* name;
        std::string xml;
        std::string company;
        std::vector<int> codes;
    } cases[] = {
        {"authorised", NfeParts{}.xml(), std::string(kCompanyCnpj), {}},
        {"no protocol", no_prot.xml(), std::string(kCompanyCnpj), {1595, 1586, 1587}},
        {"test environment", test_env.xml(), std::string(kCompanyCnpj), {1586}},
        {"denied", denied.xml(), std::string(kCompanyCnpj), {1587}},
        {"status 150", late.xml(), std::string(kCompanyCnpj), {}},
        {"recipient not the company", foreign_recipient.xml(), std::string(kCompanyCnpj), {0}},
        {"issuer not the company", foreign_issuer.xml(), std::string(kCompanyCnpj), {0}},
        {"CT-e of other parties", cte_foreign, std::string(kCompanyCnpj), {2120}},
        {"CT-e as published", data_file(testing::kSampleCte), "081639791000104", {2114, 0, 0}},
        {"event file", event, std::string(kCompanyCnpj), {2111}},
        {"CFDI", data_file(testing::kSampleCfdi), std::string(kCompanyCnpj), {2111}},
        {"prefixed NF-e", prefixed, std::string(kCompanyCnpj), {2111}},
    };
    for (const auto& c : cases) {
        const ReadResult r = read(c.xml, c.company);
        EXPECT_EQ(codes(r), c.codes) << c.name << ": " << own_line(r);
    }
    // A document not the company's is refused by the party that differs.
    const struct {
        std::string xml, said;
    } not_the_company[] = {
        {foreign_recipient.xml(), "NFe destinada ao CNPJ 99888777000166, não à empresa"},
        {foreign_issuer.xml(), "NFe de entrada (tpNF 0) do CNPJ 44555666000199, não da empresa"},
    };
    for (const auto& c : not_the_company) EXPECT_EQ(own_line(read(c.xml, std::string(kCompanyCnpj))), c.said);
    // A CT-e's refusals name a CT-e (the message texts say "NFe").
    const ReadResult cte = read(data_file(testing::kSampleCte), "081639791000104");
    ASSERT_EQ(cte.faults.size(), 3u);
    EXPECT_EQ(cte.faults[1].text, "CTe não foi feito em Ambiente de Produção");
    EXPECT_EQ(cte.faults[2].text, "CTe não está Autorizado");
}

// ---------------------------------------------------------------------------
// The document's kind and its groups, each under its own parent.

TEST(NfeReaderKind, CteListingItsCargosNfeKeysImportsAsACte) {
    for (int keys : {1, 20}) {
        CteParts c;
        c.cargo_keys = keys;
        const ReadResult r = read(c.xml());
        ASSERT_TRUE(r.faults.empty()) << keys << ": " << codes(r).size() << " " << own_line(r);
        EXPECT_EQ(r.document_type, 'C');
        EXPECT_EQ(r.access_key, c.key);
        const HeaderRow& h = r.rows.header;
        EXPECT_EQ(h.tipo_empresa.view(), "T");
        EXPECT_EQ(h.cgc_empresa.view(), "099888777000166");
        EXPECT_EQ(h.chave_nfe.view(), c.key);
        EXPECT_EQ(h.nprot.view(), "135240000000077");
        EXPECT_EQ(h.numero_nf.view(), "000001234 ");
        EXPECT_EQ(h.ntop.view(), "5353    ");
        expect_key_matches(r.rows);
        ASSERT_EQ(r.rows.lines.size(), 1u);
        EXPECT_EQ(r.rows.lines[0].row.valor_item.view(), "000000035000");
        EXPECT_EQ(r.rows.lines[0].row.valor_icms.view(), "000000004200");
        ASSERT_EQ(r.rows.installments.size(), 1u);
        EXPECT_EQ(r.rows.installments[0].valor_dup.view(), "000000035000");
        EXPECT_TRUE(r.rows.references.empty());
    }
}

TEST(NfeReaderKind, TheRootDecidesAndNothingDeeperDoes) {
    // Elements named like the document's groups, nested where no group is
    // looked for, and the same names as text: the rows are the plain
    // document's, but for the text.
    NfeParts nested;
    nested.prod_extra = "<infCte/><ide><mod>99</mod></ide><protNFe><infProt><tpAmb>2</tpAmb><cStat>110</cStat>"
                        "</infProt></protNFe>";
    nested.after_total = "<infAdic><infCpl>&lt;ide&gt;&lt;protNFe&gt;</infCpl><obsCont xCampo=\"x\"><emit><CNPJ>"
                         "99999999000191</CNPJ></emit><xTexto>t</xTexto></obsCont></infAdic>";
    const ReadResult r = read(nested.xml());
    ASSERT_TRUE(r.faults.empty()) << own_line(r);
    EXPECT_EQ(r.document_type, 'N');
    EXPECT_EQ(r.rows.header.infcpl.text(), "<ide><protNFe>");
    ReadResult plain = read(NfeParts{}.xml());
    plain.rows.header.infcpl = r.rows.header.infcpl;
    EXPECT_EQ(dump(r.rows), dump(plain.rows));

    // A bare NFe or CTe is its kind without a protocol; a root of another
    // name, or a proc without its document, is no kind at all.
    const std::string nfe = NfeParts{}.xml();
    const std::string bare_nfe = nfe.substr(0, nfe.find("<protNFe")) + "";
    const std::string bare = "<?xml version=\"1.0\"?>" +
                             bare_nfe.substr(bare_nfe.find("<NFe>")).insert(4, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    const std::string cte = CteParts{}.xml();
    const std::string bare_cte = "<?xml version=\"1.0\"?>" + cte.substr(cte.find("<CTe>"), cte.find("<protCTe") - cte.find("<CTe>"));
    const struct {
        const char* name;
        std::string xml;
        std::vector<int> codes;
    } cases[] = {
        {"bare NFe", bare, {1595, 1586, 1587}},
        {"bare CTe", bare_cte, {2114, 0, 0}},
        {"nfeProc holding a CT-e", replace_all(replace_all(cte, "<cteProc", "<nfeProc"), "</cteProc>", "</nfeProc>"), {2111}},
        {"cteProc holding an NF-e", replace_all(replace_all(nfe, "<nfeProc", "<cteProc"), "</nfeProc>", "</cteProc>"), {2111}},
        {"NF-e inside another root", "<?xml version=\"1.0\"?><envio>" + nfe.substr(nfe.find("<nfeProc")) + "</envio>", {2111}},
    };
    for (const auto& c : cases) {
        const ReadResult rc = read(c.xml);
        EXPECT_EQ(codes(rc), c.codes) << c.name << ": " << own_line(rc);
    }
}

TEST(NfeReaderRefusal, BadFilesOneLineEach) {
    const std::string good = NfeParts{}.xml();
    const std::string latin1_decl =
        replace_all(replace_all(good, "UTF-8", "ISO-8859-1"), "<cProd>P1</cProd>", "<cProd>Pe\xE7" "a</cProd>");
    // Columns count from 1; the document is one line.
    const auto column = [&](std::string_view at, std::size_t ahead) {
        return std::to_string(good.find(at) + ahead + 1);
    };
    const struct {
        const char* name;
        std::string bytes;
        std::string line;  // empty: accepted
    } cases[] = {
        {"truncated", good.substr(0, 300), "XML incompleto na linha 1, coluna 301"},
        {"malformed", replace_all(good, "</mod>", "</mood>"), "XML malformado na linha 1, coluna " + column("</mod>", 2)},
        {"bad UTF-8", replace_all(good, "<cProd>P1", "<cProd>P\xC3("), "UTF-8 inválido na linha 1, coluna " + column("<cProd>P1", 8)},
        {"empty", "", "Arquivo XML vazio"},
        {"other encoding", replace_all(good, "UTF-8", "Shift_JIS"), "Codificação do XML não aceita: SHIFT_JIS"},
        {"Latin-1", latin1_decl, ""},
        {"windows-1252", replace_all(latin1_decl, "ISO-8859-1", "windows-1252"), ""},
        // A DTD of any kind, even one that would do no harm.
        {"entity expansion",
         replace_all(replace_all(good, "?><nfeProc", "?><!DOCTYPE nfeProc [<!ENTITY lol \"lol\">"
                                                    "<!ENTITY lol2 \"&lol;&lol;&lol;\">]><nfeProc"),
                     "<cProd>P1", "<cProd>&lol2;"),
         "XML COM DTD NÃO ACEITO"},
        {"external entity",
         replace_all(replace_all(good, "?><nfeProc", "?><!DOCTYPE nfeProc [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>"
                                                    "<nfeProc"),
                     "<cProd>P1", "<cProd>&xxe;"),
         "XML COM DTD NÃO ACEITO"},
        {"parameter entity",
         replace_all(good, "?><nfeProc", "?><!DOCTYPE nfeProc [<!ENTITY % pe SYSTEM \"file:///etc/hostname\"> %pe;]>"
                                         "<nfeProc"),
         "XML COM DTD NÃO ACEITO"},
        {"external DTD", replace_all(good, "?><nfeProc", "?>\n<!DOCTYPE nfeProc SYSTEM \"nfe.dtd\">\n<nfeProc"),
         "XML COM DTD NÃO ACEITO"},
    };
    for (const auto& c : cases) {
        const ReadResult r = read(c.bytes);
        if (c.line.empty()) {
            EXPECT_TRUE(r.faults.empty()) << c.name << ": " << own_line(r);
            continue;
        }
        ASSERT_EQ(r.faults.size(), 1u) << c.name;
        EXPECT_EQ(r.faults[0].message, 0) << c.name;
        EXPECT_EQ(r.faults[0].text, c.line) << c.name;
        EXPECT_LE(xml_latin1(r.faults[0].text).size(), 62u) << c.name;
    }
}

TEST(NfeReaderRefusal, Utf16FileReadsAsItsUtf8Copy) {
    const std::string utf8 = replace_all(NfeParts{}.xml(), "UTF-8", "UTF-16");
    std::string utf16 = "\xFF\xFE";
    for (char c : utf8) {
        utf16 += c;
        utf16 += '\0';
    }
    const ReadResult a = read(NfeParts{}.xml()), b = read(utf16);
    EXPECT_TRUE(b.faults.empty()) << own_line(b);
    EXPECT_EQ(dump(a.rows), dump(b.rows));
}

// ---------------------------------------------------------------------------
// Values.

TEST(NfeReaderValues, WidthsPaddingDatesAndDecimals) {
    const struct {
        const char* name;
        std::string prod_extra;     // inside prod of item 1
        std::string ide_or_item;    // replacement of text in the document
        std::string with;
        std::string (*field)(const ReadResult&);
        std::string expected;
    } cases[] = {
        {"CEST short", "<CEST>123</CEST>", "", "", [](const ReadResult& r) { return r.rows.lines[0].row.cest.str(); },
         "123    "},
        {"CEST absent", "", "", "", [](const ReadResult& r) { return r.rows.lines[0].row.cest.str(); }, "0000000"},
        {"serie 1", "", "<serie>1</serie>", "<serie>1</serie>",
         [](const ReadResult& r) { return r.rows.header.serie_nf.str(); }, "001"},
        {"nNF 15", "", "<nNF>4711</nNF>", "<nNF>15</nNF>",
         [](const ReadResult& r) { return r.rows.header.numero_nf.str(); }, "000000015 "},
        {"nNF nine digits", "", "<nNF>4711</nNF>", "<nNF>123456789</nNF>",
         [](const ReadResult& r) { return r.rows.header.numero_nf.str(); }, "123456789 "},
        {"nItem 12", "", "nItem=\"1\"", "nItem=\"12\"", [](const ReadResult& r) { return r.rows.lines[0].row.linha.str(); },
         "012"},
        {"nItem 1000", "", "nItem=\"1\"", "nItem=\"1000\"",
         [](const ReadResult& r) { return r.rows.lines[0].row.linha.str(); }, "100"},
        {"issue date", "", "<dhEmi>2024-01-17T10:00:00-03:00</dhEmi>", "<dhEmi>2023-05-17T08:00:00-03:00</dhEmi>",
         [](const ReadResult& r) { return r.rows.header.data_emissao.str(); }, "20230517"},
        {"qCom", "", "<qCom>1.0000</qCom>", "<qCom>2.5000</qCom>",
         [](const ReadResult& r) { return r.rows.lines[0].row.qtd_recebida.str(); }, "00000002500"},
        {"vUnCom cut", "", "<vUnCom>100.00</vUnCom>", "<vUnCom>10.1299</vUnCom>",
         [](const ReadResult& r) { return r.rows.lines[0].row.valor_unit.str(); }, "000000001012"},
        {"pICMS", "", "<pICMS>18.00</pICMS>", "<pICMS>4.0000</pICMS>",
         [](const ReadResult& r) { return r.rows.lines[0].row.perc_icms.str(); }, "0400"},
        {"vBC cut", "", "<vBC>100.00</vBC>", "<vBC>1234.567</vBC>",
         [](const ReadResult& r) { return r.rows.lines[0].row.base_icms.str(); }, "000000123456"},
        {"negative cut, sign dropped", "", "<vBC>100.00</vBC>", "<vBC>-0.009</vBC>",
         [](const ReadResult& r) { return r.rows.lines[0].row.base_icms.str(); }, "000000000000"},
        {"cProd 60 of 70", "", "<cProd>P1</cProd>", "<cProd>" + std::string(70, 'X') + "</cProd>",
         [](const ReadResult& r) { return r.rows.lines[0].row.item_cotado.str(); }, std::string(50, 'X')},
        {"entity decoded", "", "<cProd>P1</cProd>", "<cProd>A&amp;B</cProd>",
         [](const ReadResult& r) { return r.rows.lines[0].row.item_cotado.str().substr(0, 4); }, "A&B "},
        {"not Latin-1", "", "<cProd>P1</cProd>", "<cProd>P\xE2\x82\xAC\xC3\xA7</cProd>",
         [](const ReadResult& r) { return r.rows.lines[0].row.item_cotado.str().substr(0, 4); }, "P?\xE7 "},
        {"infAdProd quotes", "", "</imposto></det>", "</imposto><infAdProd>a\"b'c\r\nd\te</infAdProd></det>",
         [](const ReadResult& r) { return std::string(r.rows.lines[0].row.infadprod.text()); }, "a b c d e"},
        {"indTot absent", "", "<indTot>1</indTot>", "",
         [](const ReadResult& r) { return r.rows.lines[0].row.indtot.str(); }, "1"},
        {"ISENTO", "", "<IE>123456789</IE>", "<IE>ISENTO</IE>",
         [](const ReadResult& r) { return r.rows.header.ie.str(); }, "ISENTO         "},
    };
    for (const auto& c : cases) {
        NfeParts p;
        p.prod_extra = c.prod_extra;
        std::string xml = p.xml();
        if (!c.ide_or_item.empty()) {
            ASSERT_NE(xml.find(c.ide_or_item), std::string::npos) << c.name;
            xml = replace_all(xml, c.ide_or_item, c.with);
        }
        const ReadResult r = read(xml);
        ASSERT_TRUE(r.faults.empty()) << c.name << ": " << own_line(r);
        EXPECT_EQ(c.field(r), c.expected) << c.name;
    }
}

TEST(NfeReaderValues, TooWideIsRefusedNamed) {
    const struct {
        std::string from, to, line;
    } cases[] = {
        {"<qCom>1.0000</qCom>", "<qCom>123456789.5</qCom>", "Valor grande demais em <qCom> do item 001"},
        {"<pICMS>18.00</pICMS>", "<pICMS>100.00</pICMS>", "Valor grande demais em <pICMS> do item 001"},
        {"<vNF>100.00</vNF>", "<vNF>12345678901.00</vNF>", "Valor grande demais em <vNF>"},
        {"<vICMS>18.00</vICMS>", "<vICMS>9999999999.00</vICMS><pFCP>1.00</pFCP><vFCP>1.00</vFCP>",
         "Valor grande demais em <vICMS>+<vFCP> do item 001"},
    };
    for (const auto& c : cases) {
        const ReadResult r = read(replace_all(NfeParts{}.xml(), c.from, c.to));
        EXPECT_EQ(own_line(r), c.line) << c.to;
    }
    // Leading zeros carry nothing.
    const ReadResult r = read(replace_all(NfeParts{}.xml(), "<vNF>100.00</vNF>", "<vNF>000000000000000000100.50</vNF>"));
    EXPECT_TRUE(r.faults.empty());
    EXPECT_EQ(r.rows.header.valor_nota.view(), "000000010050");
}

TEST(NfeReaderValues, TaxGroupsByPath) {
    NfeParts p;
    // FCP beside ICMS, an IPI without base, II and PISST with their own vBC,
    // and an ICMS value written before the group that must not hide it.
    p.imposto = "<vBC>1.00</vBC><ICMS><ICMS00><orig>1</orig><CST>00</CST><vBC>100.00</vBC><pICMS>18.00</pICMS>"
                "<vICMS>18.00</vICMS><pFCP>2.00</pFCP><vFCP>2.00</vFCP></ICMS00></ICMS>"
                "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
                "<II><vBC>500.00</vBC><vII>1.00</vII></II>"
                "<PIS><PISAliq><CST>01</CST><vBC>450.00</vBC><pPIS>1.6500</pPIS><vPIS>1.655</vPIS></PISAliq></PIS>"
                "<PISST><vBC>7.00</vBC><pPIS>1.00</pPIS><vPIS>0.07</vPIS></PISST>"
                "<COFINS><COFINSAliq><CST>01</CST><vBC>450.00</vBC><pCOFINS>7.6000</pCOFINS>"
                "<vCOFINS>34.20</vCOFINS></COFINSAliq></COFINS>";
    const ReadResult r = read(p.xml());
    ASSERT_TRUE(r.faults.empty()) << own_line(r);
    const LineRow& l = r.rows.lines[0].row;
    EXPECT_EQ(l.base_icms.view(), "000000010000");
    EXPECT_EQ(l.perc_icms.view(), "2000");
    EXPECT_EQ(l.valor_icms.view(), "000000002000");
    EXPECT_EQ(l.valor_fcp.view(), "000000000200");
    EXPECT_EQ(l.cod_origem.view(), "1");
    EXPECT_EQ(l.cst_ipi.view(), "53");
    EXPECT_EQ(l.base_ipi.view(), "000000000000");
    EXPECT_EQ(l.base_pis.view(), "000000045000");
    EXPECT_EQ(l.perc_pis.view(), "0165");
    EXPECT_EQ(l.valor_pis.view(), "000000000165");
    EXPECT_EQ(l.base_cofins.view(), "000000045000");
    EXPECT_EQ(l.perc_cofins.view(), "0760");

    // Simples Nacional: CSOSN and no CST; no IPI, PIS or COFINS group.
    NfeParts sn;
    sn.imposto = "<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>";
    const ReadResult rs = read(sn.xml());
    const LineRow& s = rs.rows.lines.at(0).row;
    EXPECT_EQ(s.cod_trib.view(), "00");
    EXPECT_EQ(s.csosn.view(), "102");
    EXPECT_EQ(s.cst_ipi.view(), "  ");
    EXPECT_EQ(s.cst_pis.view(), "  ");
    EXPECT_EQ(s.cst_cof.view(), "  ");

    NfeParts none;  // no ICMS group at all
    none.imposto = "<ISSQN><vBC>1.00</vBC></ISSQN>";
    const ReadResult rn = read(none.xml());
    const LineRow& n = rn.rows.lines.at(0).row;
    EXPECT_EQ(n.cod_origem.view(), " ");
    EXPECT_EQ(n.cod_trib.view(), "  ");
    EXPECT_EQ(n.csosn.view(), "000");
}

TEST(NfeReaderValues, PartySelection) {
    const struct {
        std::string tp_nf, fin_nfe, dest;
        std::string kind, cnpj, cpf, person;
        std::vector<int> codes;
    } cases[] = {
        {"1", "1", "<CNPJ>11222333000181</CNPJ>", "F", "044555666000199", "00000000000", " ", {}},
        {"1", "4", "<CNPJ>11222333000181</CNPJ>", "C", "044555666000199", "00000000000", " ", {}},
        {"0", "1", "<CPF>12345678901</CPF>", "C", "000000000000000", "12345678901", "F", {0}},
    };
    for (const auto& c : cases) {
        NfeParts p;
        p.tp_nf = c.tp_nf;
        p.fin_nfe = c.fin_nfe;
        p.dest = c.dest;
        const ReadResult r = read(p.xml());
        EXPECT_EQ(r.rows.header.tipo_empresa.view(), c.kind) << c.tp_nf << c.fin_nfe;
        EXPECT_EQ(r.rows.header.cgc_empresa.view(), c.cnpj) << c.tp_nf << c.fin_nfe;
        EXPECT_EQ(r.rows.header.cpf_empresa.view(), c.cpf) << c.tp_nf << c.fin_nfe;
        EXPECT_EQ(r.rows.header.tipo_cgc_cpf.view(), c.person) << c.tp_nf << c.fin_nfe;
        EXPECT_EQ(r.rows.header.uf.view(), "SP");  // always the issuer's
        EXPECT_EQ(codes(r), c.codes);
    }
    // An incoming NF-e issued by the company passes.
    NfeParts own;
    own.tp_nf = "0";
    EXPECT_TRUE(read(own.xml(), "044555666000199").faults.empty());
}

TEST(NfeReaderValues, TransportBillingAndInformation) {
    NfeParts p;
    p.after_total =
        "<transp><modFrete>1</modFrete><transporta><CPF>12345678901</CPF><xNome>X</xNome></transporta>"
        "<veicTransp><placa>ABC1234</placa><UF>SP</UF></veicTransp></transp>"
        "<cobr><fat><nFat>1</nFat></fat><dup><nDup>001</nDup><dVenc>2024-05-31</dVenc><vDup>50.00</vDup></dup>"
        "<dup><nDup>002</nDup><vDup>50.009</vDup></dup></cobr>"
        "<infAdic><infCpl>Pedido 'A' &amp; \"B\"</infCpl></infAdic>";
    const ReadResult r = read(p.xml());
    ASSERT_TRUE(r.faults.empty()) << own_line(r);
    const HeaderRow& h = r.rows.header;
    EXPECT_EQ(h.modfrete.view(), "1");
    EXPECT_EQ(h.cgc_frete.view(), "00000000000000");
    EXPECT_EQ(h.cpf_frete.view(), "12345678901");
    EXPECT_EQ(h.uf_frete.view(), "  ");  // the vehicle's UF is not the carrier's
    EXPECT_EQ(h.infcpl.text(), "Pedido  A  &  B ");
    EXPECT_EQ(h.infadfisco.text(), "");
    ASSERT_EQ(r.rows.installments.size(), 2u);
    EXPECT_EQ(r.rows.installments[0].data_dup.view(), "20240531");
    EXPECT_EQ(r.rows.installments[1].data_dup.view(), "00000000");
    EXPECT_EQ(r.rows.installments[1].valor_dup.view(), "000000005000");
}

// Each item's own freight, insurance, other expenses and discount are kept
// on its line (an item without them keeps zeros), and the bill numbers with
// each instalment.
TEST(NfeReaderValues, ItemChargesAndBillNumbersAreKept) {
    NfeParts p;
    p.items = p.item(1, "<vFrete>788.00</vFrete>") + p.item(2) +
              p.item(3, "<vSeg>1.25</vSeg><vDesc>2.50</vDesc><vOutro>0.40</vOutro>") + p.item(4);
    p.total = "<ICMSTot><vProd>400.00</vProd><vFrete>788.00</vFrete><vSeg>1.25</vSeg><vDesc>2.50</vDesc>"
              "<vOutro>0.40</vOutro><vNF>1187.15</vNF></ICMSTot>";
    p.after_total = "<cobr><fat><nFat>47428</nFat></fat><dup><nDup>47428/1-1</nDup><dVenc>2018-09-25</dVenc>"
                    "<vDup>1187.15</vDup></dup></cobr>";
    const ReadResult r = read(p.xml());
    ASSERT_TRUE(r.faults.empty()) << own_line(r);
    ASSERT_EQ(r.rows.lines.size(), 4u);
    const auto charges = [&](std::size_t n) {
        const LineRow& l = r.rows.lines[n].row;
        return std::string(l.valor_frete.view()) + " " + std::string(l.valor_seguro.view()) + " " +
               std::string(l.valor_outro.view()) + " " + std::string(l.valor_desc.view());
    };
    EXPECT_EQ(charges(0), "000000078800 000000000000 000000000000 000000000000");
    EXPECT_EQ(charges(1), "000000000000 000000000000 000000000000 000000000000");
    EXPECT_EQ(charges(2), "000000000000 000000000125 000000000040 000000000250");
    EXPECT_EQ(charges(3), "000000000000 000000000000 000000000000 000000000000");
    EXPECT_EQ(r.rows.header.valor_frete.view(), "000000078800");
    ASSERT_EQ(r.rows.installments.size(), 1u);
    EXPECT_EQ(r.rows.installments[0].data_dup.view(), "20180925");  // past, kept as given
    EXPECT_EQ(r.rows.installments[0].num_dup.trimmed(), "47428/1-1");
    EXPECT_EQ(r.rows.installments[0].num_fat.trimmed(), "47428");
}

// ---------------------------------------------------------------------------
// Limits.

TEST(NfeReaderLimits, CountsAndSizes) {
    const auto repeat = [](std::string (*one)(int), int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += one(i);
        return s;
    };
    const auto items = [](int n) {
        NfeParts p;
        for (int i = 1; i <= n; ++i) p.items += p.item(i);
        return p;
    };
    // Up to what each table holds the document imports whole; one more
    // refuses it with a line naming the group and the count, never cut.
    const auto lots = [&](int n) {
        NfeParts p;
        p.prod_extra = repeat([](int i) {
            return "<rastro><nLote>L" + std::to_string(i) + "</nLote><qLote>1.5</qLote><dFab>2023-05-17</dFab>"
                   "<dVal>2025-05-17</dVal></rastro>";
        }, n);
        return p;
    };
    const auto dups = [&](int n) {
        NfeParts p;
        p.after_total = "<cobr>" + repeat([](int i) {
            return "<dup><nDup>" + std::to_string(i) + "</nDup><dVenc>2024-01-01</dVenc><vDup>10.00</vDup></dup>";
        }, n) + "</cobr>";
        return p;
    };
    const auto refs = [](int nfe, int cte) {
        NfeParts p;
        for (int i = 0; i < nfe; ++i) p.ide_extra += "<NFref><refNFe>" + std::string(43, '1') + std::to_string(i % 10) + "</refNFe></NFref>";
        for (int i = 0; i < cte; ++i) p.ide_extra += "<NFref><refCTe>" + std::string(43, '2') + std::to_string(i) + "</refCTe></NFref>";
        return p;
    };
    const struct {
        const char* name;
        std::string xml;
        std::string line;  // empty: imported
    } cases[] = {
        {"998 items", items(998).xml(), ""},
        {"999 items", items(999).xml(), "MAIS DE 998 ITENS (999)"},
        {"50 lots", lots(50).xml(), ""},
        {"51 lots", lots(51).xml(), "MAIS DE 50 LOTES NO ITEM 001 (51)"},
        {"20 dups", dups(20).xml(), ""},
        {"21 dups", dups(21).xml(), "MAIS DE 20 PARCELAS (21)"},
        {"30 dups", dups(30).xml(), "MAIS DE 20 PARCELAS (30)"},
        {"28 + 2 references", refs(28, 2).xml(), ""},
        {"31 references", refs(31, 0).xml(), "MAIS DE 30 CHAVES REFERENCIADAS (31)"},
        {"29 + 3 references", refs(29, 3).xml(), "MAIS DE 30 CHAVES REFERENCIADAS (32)"},
    };
    for (const auto& c : cases) {
        const ReadResult r = read(c.xml);
        if (c.line.empty()) {
            EXPECT_TRUE(r.faults.empty()) << c.name << ": " << own_line(r);
        } else {
            ASSERT_EQ(r.faults.size(), 1u) << c.name;
            EXPECT_EQ(r.faults[0], Fault::own(c.line)) << c.name;
        }
    }
    {
        const ReadResult r = read(items(998).xml());
        ASSERT_EQ(r.rows.lines.size(), 998u);
        EXPECT_EQ(r.rows.lines.back().row.linha.view(), "998");
    }
    {
        const ReadResult r = read(lots(50).xml());
        ASSERT_EQ(r.rows.lines.at(0).lots.size(), 50u);
        const LotRow& lot = r.rows.lines[0].lots[49];
        EXPECT_EQ(lot.linha.view(), "001");
        EXPECT_EQ(lot.lote_item.view(), "L50            ");
        EXPECT_EQ(lot.data_fab.view(), "20230517");
        EXPECT_EQ(lot.data_val.view(), "20250517");
        EXPECT_EQ(lot.qtd_recebida.view(), "00000001500");
    }
    {
        const ReadResult r = read(dups(20).xml());
        ASSERT_EQ(r.rows.installments.size(), 20u);
        Decimal sum;
        for (const InstallmentRow& i : r.rows.installments) sum += i.valor_dup.value();
        EXPECT_EQ(sum, Decimal::parse("200.00"));
    }
    {
        const ReadResult r = read(refs(28, 2).xml());
        ASSERT_EQ(r.rows.references.size(), 30u);
        EXPECT_EQ(r.rows.references[29].refnfe.view(), std::string(43, '2') + "1");
    }
}

TEST(NfeReaderLimits, GroupsTooLong) {
    const std::string long_text(3000, 'x');
    NfeParts ide;  // a read value makes ide too long
    ide.ide_extra = "<NFref><refNFe>" + std::string(44, '1') + "</refNFe></NFref>";
    ide.ide_extra += "<verProc>" + long_text + "</verProc>";  // not read: counts nothing
    NfeParts ide_long;
    ide_long.ide_extra = "";
    NfeParts item;
    item.prod_extra = "<xProd>" + std::string(9000, 'y') + "</xProd>";  // not read
    NfeParts item_long;
    item_long.prod_extra = "<xPed>" + std::string(6800, 'y') + "</xPed>";
    NfeParts dup_long;
    dup_long.after_total = "<cobr><dup><dVenc>2024-01-01</dVenc><vDup>1.00</vDup></dup><dup><dVenc>2024-01-01</dVenc><vDup>" +
                           std::string(140, '0') + "1.00</vDup></dup></cobr>";
    NfeParts infadic;
    infadic.after_total = "<infAdic><infCpl>" + std::string(6000, 'z') + "</infCpl></infAdic>";
    NfeParts infadic_long;
    infadic_long.after_total = "<infAdic><infCpl>" + std::string(9950, 'z') + "</infCpl></infAdic>";
    const struct {
        const char* name;
        std::string xml;
        std::vector<int> codes;
    } cases[] = {
        {"unread elements count nothing", ide.xml(), {}},
        {"ide too long", replace_all(ide_long.xml(), "<mod>55</mod>", "<mod>" + long_text + "</mod>"), {1590}},
        {"item with a long unread element", item.xml(), {}},
        {"item too long", item_long.xml(), {1662}},
        {"dup too long", dup_long.xml(), {1668}},
        {"infCpl of 6000 kept to 5000", infadic.xml(), {}},
        {"infAdic too long", infadic_long.xml(), {1666}},
    };
    for (const auto& c : cases) {
        const ReadResult r = read(c.xml);
        EXPECT_EQ(codes(r), c.codes) << c.name << ": " << own_line(r);
    }
    EXPECT_EQ(read(infadic.xml()).rows.header.infcpl.text().size(), 5000u);
}

TEST(NfeReaderLimits, DocumentCfopAndMissingGroups) {
    NfeParts p;
    p.items = replace_all(p.item(2), "<CFOP>6102</CFOP>", "<CFOP></CFOP>") + p.item(1) +
              replace_all(p.item(3), "<CFOP>6102</CFOP>", "<CFOP>5102</CFOP>");
    const ReadResult r = read(p.xml());
    EXPECT_EQ(r.rows.header.ntop.view(), "6102    ");  // item 001's
    NfeParts missing;
    missing.items = " ";
    missing.total = "";
    const std::string no_groups = replace_all(replace_all(missing.xml(), "<total></total>", ""), "<dest><CNPJ>11222333000181</CNPJ></dest>", "");
    EXPECT_EQ(codes(read(no_groups)), (std::vector<int>{1592, 1593, 1594, 0}));
    EXPECT_EQ(own_line(read(no_groups)), "NFe sem destinatário, não destinada à empresa");
}

}  // namespace
}  // namespace erp::mtl
