// The NF-e text layout without a database: the record line rule and the
// records one invoice writes from rows held in memory, every routine it
// calls answered by a recording fake.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/text_layout.hpp"
#include "tests/pgms/SLS/slsi0002_writer_rig.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"

namespace erp::sls::slsi0002_layout_test {
namespace {

namespace slsi0002_layout {

using namespace slsi0002_rig;

// ---------------------------------------------------------------- line rule

TEST(TextLayoutLine, FieldsByKindAndTheLineLimit) {
    RecordLine b("B");
    b.add(fixed(2), "3").add(up_to(8), "").add(up_to(5), std::string("AB\0CD", 5)).add(fixed(1), " ");
    EXPECT_EQ(b.text(), "B|3 ||AB| ");
    RecordLine a("A");
    a.add(up_to(4), "4.00000").add(up_to(47), "NFe").add(up_to(1), "");
    EXPECT_EQ(a.text(), "A|4.00|NFe|");
    EXPECT_EQ(RecordLine::single("BA02", "35200212345678000195550010000000011000000011").text(),
              "BA02|35200212345678000195550010000000011000000011");
    EXPECT_EQ(RecordLine::single("E03a", "").text(), "E03a|");
    EXPECT_EQ(RecordLine("N").text(), "N");

    // A line stops at 15,000 characters: the field that passes them is cut.
    RecordLine big("I");
    for (int i = 0; i < 40; ++i) big.add(up_to(500), std::string(500, 'x'));
    EXPECT_EQ(big.text().size(), kRecordLineWidth);
    EXPECT_EQ(big.text().substr(0, 3), "I|x");
}

TEST(TextLayoutLine, TheFileIsLatin1WithCrLfAndNoTrailingBlanks) {
    erp::testing::TempFolder dir;
    const std::string path = (dir.path() / "lot.TXT").string();
    TextLayoutFile file(path);
    ASSERT_EQ(file.open(), files::FileStatus("00"));
    RecordLine c("C");
    c.add(up_to(60), "A\xC7\xC3O").add(fixed(1), " ");
    ASSERT_EQ(file.write(c), files::FileStatus("00"));
    ASSERT_EQ(file.write(RecordLine("N")), files::FileStatus("00"));
    ASSERT_EQ(file.close(), files::FileStatus("00"));
    EXPECT_EQ(erp::testing::file_bytes(path), "C|A\xC7\xC3O|\r\nN\r\n");
}

// ---------------------------------------------------------------- invoices

Decimal dec(std::string_view s) { return Decimal::parse(s); }


// A header row of the tests: a sale from SP to a taxpayer in SP.
Values header() {
    return {{col::ANFCD_TIPO_NOTA, "S"},         {col::ANFCD_NUM_NOTA, "0000000123"},
            {col::ANFCD_CLIENTE, "00001"},       {col::ANFCD_TIPO_EMPR, "C"},
            {col::ANFCD_DATA_EMISSAO, "20200305"}, {col::ANFCD_DATA_ENT_SAI, "00000000"},
            {col::ANFCD_UF, "SP"},               {col::ANFCD_END_RETI, "00"},
            {col::ANFCD_END_ENTR, "  "},         {col::ANFCD_CONTROLE, "0000000555"},
            {col::AEMPR_CGC, "012345678000195"}, {col::AEMPR_CPF, "00000000000"},
            {col::AEMPR_CGC_CPF, "J"},           {col::AEMPR_RAZAO_SOCIAL, "METALURGICA BOA VISTA LTDA"},
            {col::AEMPR_INSC_EST, "12.345.678-9"}, {col::AEMPR_RUA_AV, "AVENIDA DAS INDUSTRIAS"},
            {col::AEMPR_NRO, "1500"},            {col::AEMPR_BAIRRO_DIST, "DISTRITO"},
            {col::AEMPR_CEP, "13087000"},        {col::AEMPR_CIDADE, "CAMPINAS"},
            {col::AEMPR_ESTADO, "SP"},           {col::AEMPR_PAIS, "BR"},
            {col::AEMPR_FONE_CONT1, "(19) 3232-1000"}, {col::ANTOP_DESCRICAO, "VENDA DE PRODU\xC7\xC3O"},
            {col::ATINF_MODELO, "55"},           {col::ATINF_FINALIDADE, "1"},
            {col::ATINF_INDPRES, "1"},           {col::DESCRICAO_PAIS, "BRASIL"},
            {col::COD_PAIS_IBGE, "01058"},       {col::COD_SERIE_NFE, "001"},
            {col::COD_MUNIC_IBGE, "3509502"},    {col::AEMDF_CONTB_ICMS, "S"},
            {col::AEMDF_CONS_FINAL, "0"}};
}

// A product line of the tests, with its classification, unit and text.
Values line(std::string_view number, std::string_view cst = "00") {
    return with(product_line(number), {{col::ANFLN_COD_TRIB, std::string(cst)},
                                       {col::ANFLN_NBMSH, "8482.99.00"},
                                       {col::ACOFI_NAT_OPER_RED, "5.101"},
                                       {col::AUNIM_COD_FISCAL, "UN"},
                                       {col::AITCD_UNID_MEDIDA, "PC"},
                                       {col::AITCD_DESCRICAO, "ROLAMENTO 6204"}});
}

// The tests' emitter with an ampersand in its name, a punctuated IE and
// every optional field filled.
NfeRunParameters parameters() {
    NfeRunParameters p;
    nfe_record_rig::test_emitter(p);
    p.heading_text.set("INDUSTRIA DE TESTE S.A.");
    p.emitter_name.set("INDUSTRIA DE TESTE & FILHOS S.A.");
    p.emitter_ie.set("123.456.789.110");
    p.emitter_trade_name.set("TESTE");
    p.emitter_cpf.set("12345678909");
    p.emitter_person_type.set("J");
    p.emitter_country_name.set("BRASIL");
    p.emitter_country_code.set(Decimal(1058));
    p.emitter_street.set("RUA DAS FABRICAS");
    p.emitter_number.set("100");
    p.emitter_district.set("CENTRO");
    p.emitter_cep.set("13010000");
    p.emitter_phone.set("(19) 3000-0000");
    p.emitter_im.set("998877");
    p.emitter_cnae.set("2815101");
    p.emitter_ie_flag.set("S");
    p.invoice_count.set("001");
    return p;
}

TEST(TextLayoutInvoice, OpeningRecordsAandB) {
    Routines r;
    const NfeRunParameters p = parameters();
    Written w = write(p, {row_of(header(), line("01"))});
    ASSERT_FALSE(w.refusal) << *w.refusal;
    EXPECT_EQ(w.lines.lines[0], "A|4.00|NFe|");
    EXPECT_EQ(w.lines.lines[1],
              "B|35||VENDA DE PRODUCAO|55|1|123|2020-03-05T10:15:30-03:00||1|1|3509502|1|1||1|1|0|1|0|3|4.01_b035||");

    struct Case {
        std::string why;
        Values header;
        std::string expected_middle;  // from dhSaiEnt to idDest
    } cases[] = {
        {"exit date", {{col::ANFCD_DATA_ENT_SAI, "20200306"}}, "|2020-03-06T10:15:30-03:00|1|1|"},
        {"entry invoice", {{col::ANFCD_TIPO_NOTA, "E"}}, "||0|1|"},
        {"another state", {{col::AEMPR_ESTADO, "PR"}}, "||1|2|"},
        {"another country", {{col::AEMPR_PAIS, "AR"}, {col::AEMPR_ESTADO, "PR"}}, "||1|3|"},
    };
    for (const Case& c : cases) {
        Values h = header();
        for (const auto& [k, v] : c.header) h[k] = v;
        Written cw = write(p, {row_of(h, line("01"))});
        EXPECT_NE(cw.lines.find("B").find("-03:00" + c.expected_middle), std::string::npos)
            << c.why << ": " << cw.lines.find("B");
    }
    // No issue date: the run's.
    Values h = header();
    h[col::ANFCD_DATA_EMISSAO] = "00000000";
    Written undated = write(p, {row_of(h, line("01"))});
    EXPECT_NE(undated.lines.find("B").find("|3509502|1|1||1|1|0|1|0|3|"), std::string::npos)
        << undated.lines.find("B");
    // A purpose, final-consumer or presence indicator missing or outside the
    // layout's values makes a record the authority rejects: the invoice is
    // refused, saying which.
    const struct {
        col::Column column;
        const char* value;
        const char* refusal;
    } missing[] = {
        {col::ATINF_FINALIDADE, " ", "FINALIDADE DA NF-E NAO CADASTRADA NO TIPO DE NOTA"},
        {col::ATINF_FINALIDADE, "5", "FINALIDADE DA NF-E NAO CADASTRADA NO TIPO DE NOTA"},
        {col::AEMDF_CONS_FINAL, "", "INDICADOR DE CONSUMIDOR FINAL NAO CADASTRADO NO CLIENTE"},
        {col::ATINF_INDPRES, " ", "INDICADOR DE PRESENCA NAO CADASTRADO NO TIPO DE NOTA"},
        {col::ATINF_INDPRES, "6", "INDICADOR DE PRESENCA NAO CADASTRADO NO TIPO DE NOTA"},
    };
    for (const auto& m : missing) {
        Values bad = header();
        bad[m.column] = m.value;
        Written refused = write(p, {row_of(bad, line("01"))});
        EXPECT_EQ(refused.refusal, std::optional<std::string>(m.refusal)) << m.refusal << " '" << m.value << "'";
    }
}

TEST(TextLayoutInvoice, ReferencedDocumentsByModel) {
    Routines r;
    r.on("CHK00183", [](Args a) {
        const std::string t = nfe_record_rig::referenced_documents({
            {"X", "0000000000", "", "55", "J", "", " "},
            {"N", "0000000000", "123456", "01", "J", "", " "},
            {"X", "0000000777", "", "04", "F", "12.345.678-9", " "},
            {"X", "0000000778", "", "04", "J", "ISENTO", " "},
            {"X", "0000000001", "", "57", "J", "", " "},
        });
        put_text(a[3], "05");
        put_text(a[4], t);
        return 0;
    });
    Written w = write(parameters(), {row_of(header(), line("01"))});
    const std::vector<std::string> refs(w.lines.lines.begin() + 2, w.lines.lines.begin() + 13);
    EXPECT_EQ(refs, (std::vector<std::string>{
                        "BA",
                        "BA02|35200212345678000195550010000000011000000011",
                        "BA",
                        "BA03|35|2002|11222333000181|01|2|123456",
                        "BA",
                        "BA10|35|2002|123456789|04|2|777",
                        "BA14|12345678909",
                        "BA",
                        "BA10|35|2002|ISENTO|04|2|778",
                        "BA13|11222333000181",
                        "BA",
                    }));
    EXPECT_EQ(w.lines.lines[13].substr(0, 2), "C|");

    // An NF-e referenced before it has its key (the emission tool draws the
    // lot's keys): the invoice is refused, never written with an empty key.
    r.on("CHK00183", [](Args a) {
        std::string t = nfe_record_rig::referenced_documents({{"S", "0000000120", "", "55", "J", "", " "}});
        t.replace(37, 44, std::string(44, ' '));
        put_text(a[3], "01");
        put_text(a[4], t);
        return 0;
    });
    const Written waits = write(parameters(), {row_of(header(), line("01"))});
    EXPECT_EQ(waits.refusal, std::optional<std::string>("NOTA FISCAL REFERENCIADA S 0000000120 SEM CHAVE DE ACESSO"));
    EXPECT_TRUE(waits.lines.lines.empty());
}


// An address of CHK00113: street, number, complement, district, city, state,
// country, person type, CNPJ, CPF.
void alternate_address(Args a, std::string_view street, std::string_view city, std::string_view uf,
                       std::string_view country, std::string_view person) {
    put_text(a[3], street);
    put_text(a[4], "00042");
    put_text(a[5], "GALP\xC3O 3");
    put_text(a[6], "JARDIM");
    put_text(a[8], city);
    put_text(a[9], uf);
    put_text(a[10], country);
    put_text(a[11], person);
    put_text(a[12], "045987654000202");
    put_text(a[13], "12345678909");
}

TEST(TextLayoutInvoice, IssuerRecipientPickUpAndDelivery) {
    Routines r;
    r.on("CHK00197", [](Args a) {
        put_text(a[4], "nfe@s\xE3o.com.br");
        put_text(a[6], "00000");
        return 0;
    });
    r.on("CHK00113", [](Args a) {
        if (a[2].str() == "01") alternate_address(a, "RODOVIA & CIA", "SUMAR\xC9", "SP", "BR", "J");
        else alternate_address(a, "AVENIDA CORRIENTES", "BUENOS AIRES", "BA", "AR", "F");
        return 0;
    });
    r.on("CHK00099", [](Args a) {
        put_text(a[4], "3552403");
        return 0;
    });
    Values h = header();
    h[col::ANFCD_END_RETI] = "01";
    h[col::ANFCD_END_ENTR] = "02";
    Written w = write(parameters(), {row_of(h, line("01"))});
    EXPECT_EQ(w.lines.ids(), (std::vector<std::string>{"A", "B", "C", "C02", "C05", "E", "E02", "E05", "F", "F02",
                                                       "G", "G02a", "H", "I", "M", "N", "N02", "W", "W02", "X", "YA", "YA01"}));
    // Translated texts, the registration's digits, no IM nor CNAE without
    // services with ICMS.
    EXPECT_EQ(w.lines.find("C"), "C|INDUSTRIA DE TESTE & FILHOS S.A.|TESTE|123456789110||||3");
    EXPECT_EQ(w.lines.find("C02"), "C02|12345678000195");
    EXPECT_EQ(w.lines.find("C05"),
              "C05|RUA DAS FABRICAS|100||CENTRO|3509502|CAMPINAS|SP|13010000|1058|BRASIL|1930000000");
    EXPECT_EQ(w.lines.find("E"), "E|METALURGICA BOA VISTA LTDA|1|123456789|||nfe@sao.com.br");
    EXPECT_EQ(w.lines.find("E05"),
              "E05|AVENIDA DAS INDUSTRIAS|01500||DISTRITO|3509502|CAMPINAS|SP|13087000|1058|BRASIL|1932321000");
    EXPECT_EQ(w.lines.find("F"), "F|RODOVIA & CIA|00042|GALPAO 3|JARDIM|3552403|SUMARE|SP");
    EXPECT_EQ(w.lines.find("F02"), "F02|45987654000202");
    EXPECT_EQ(w.lines.find("G"), "G|AVENIDA CORRIENTES|00042|GALPAO 3|JARDIM|9999999|EXTERIOR|EX");
    EXPECT_EQ(w.lines.find("G02a"), "G02a|12345678909");

    r.on("CHK00197", [](Args) { return 0; });
    struct Case {
        std::string why;
        Values header;
        std::function<void(NfeRunParameters&)> params;
        std::string e, identity;
    } cases[] = {
        {"exempt recipient", {{col::AEMPR_INSC_EST, "ISENTO"}}, {}, "E|METALURGICA BOA VISTA LTDA|2||||", "E02|12345678000195"},
        {"not a taxpayer", {{col::AEMDF_CONTB_ICMS, "N"}}, {}, "E|METALURGICA BOA VISTA LTDA|9||||", "E02|12345678000195"},
        {"natural person", {{col::AEMPR_CGC_CPF, "F"}, {col::AEMPR_CPF, "12345678909"}}, {},
         "E|METALURGICA BOA VISTA LTDA|1|123456789|||", "E03|12345678909"},
        {"homologation", {}, [](NfeRunParameters& p) { p.environment_type.set("2"); },
         "E|NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL|1|123456789|||", "E02|99999999000191"},
        {"no CNPJ at home", {{col::AEMPR_CGC, "000000000000000"}}, {}, "E|METALURGICA BOA VISTA LTDA|1|123456789|||",
         "E02|"},
    };
    for (const Case& c : cases) {
        Values hc = header();
        for (const auto& [k, v] : c.header) hc[k] = v;
        NfeRunParameters p = parameters();
        if (c.params) c.params(p);
        Written cw = write(p, {row_of(hc, line("01"))});
        EXPECT_EQ(cw.lines.find("E"), c.e) << c.why;
        EXPECT_EQ(cw.lines.lines[6], c.identity) << c.why;
    }

    // A recipient abroad without CNPJ; an issuer that is a natural person,
    // exempt, with a blank tax regime.
    Values abroad = header();
    abroad[col::AEMPR_PAIS] = "AR";
    abroad[col::AEMPR_CGC] = "000000000000000";
    abroad[col::COD_PAIS_IBGE] = "00000";
    NfeRunParameters p = parameters();
    p.emitter_person_type.set("F");
    p.emitter_ie.set("ISENTO");
    p.tax_regime.set(" ");
    Written aw = write(p, {row_of(abroad, line("01"))});
    EXPECT_EQ(aw.lines.lines[6], "E03a|");
    EXPECT_EQ(aw.lines.find("E05"), "E05|AVENIDA DAS INDUSTRIAS|01500||DISTRITO|9999999|EXTERIOR|EX|13087000||BRASIL|1932321000");
    EXPECT_EQ(aw.lines.find("C"), "C|INDUSTRIA DE TESTE & FILHOS S.A.|TESTE|ISENTO|||| ");
    EXPECT_EQ(aw.lines.find("C02a"), "C02a|12345678909");
    EXPECT_EQ(aw.lines.find("C02"), "(none)");
}

TEST(TextLayoutInvoice, RegistrationsThatDependOnTheItemsTaxes) {
    Routines r;
    Values h = header();
    h[col::ANFCD_INSC_FAZENDA] = "111222333444";
    h[col::AEMPR_INSC_MUN] = "55667";
    // Goods with ICMS and ST, and a service with ISS.
    Values l = line("01");
    l[col::ANFLN_COD_TRIB] = "10";
    l[col::ANFLN_BASE_ICMS] = "125";
    l[col::ANFLN_VALOR_ICMS] = "22.50";
    l[col::ANFLN_BASE_SUBST] = "50";
    l[col::ANFLN_VALOR_SUBST] = "5";
    Values service = line("02");
    service[col::ANFLN_TIPO_LINHA] = "S";
    service[col::ANFLN_VALOR_ISS] = "2.50";
    Written w = write(parameters(), {row_of(h, l), row_of(h, service)});
    EXPECT_EQ(w.lines.find("C"), "C|INDUSTRIA DE TESTE & FILHOS S.A.|TESTE|123456789110|111222333444|998877|2815101|3");
    EXPECT_EQ(w.lines.find("E"), "E|METALURGICA BOA VISTA LTDA|1|123456789||55667|");
    // Without ICMS: no IM nor CNAE; without ST: no IEST.
    l[col::ANFLN_VALOR_ICMS] = "0";
    l[col::ANFLN_VALOR_SUBST] = "0";
    Written none = write(parameters(), {row_of(h, l)});
    EXPECT_EQ(none.lines.find("C"), "C|INDUSTRIA DE TESTE & FILHOS S.A.|TESTE|123456789110||||3");
    EXPECT_EQ(none.lines.find("E"), "E|METALURGICA BOA VISTA LTDA|1|123456789|||");
}

// Free text holding the layout's separator, the XML's special characters
// and accents: a customer name, an item description and 600 characters of
// observations. Every record keeps its count of fields ("|" a blank).
TEST(TextLayoutInvoice, FreeTextKeepsEveryRecordsFields) {
    Routines r;
    const std::string text = "A|B & <C> \"D\" 'E' \xC7\xC3O|";
    std::string long_text;
    while (long_text.size() < 600) long_text += text + " ";
    r.on("CHK00160", [long_text](Args a) {
        if (a[3].str() != "00" && a[3].str() != "ZZ") return 0;
        std::string table(99 * 55, ' ');
        table.replace(0, 600, long_text.substr(0, 600));
        put_text(a[4], "11");
        put_text(a[5], table);
        return 0;
    });
    Values h = header();
    h[col::AEMPR_RAZAO_SOCIAL] = text;
    Values l = line("01");
    l[col::AITCD_DESCRICAO] = text;
    Written w = write(parameters(), {row_of(h, l)});
    ASSERT_FALSE(w.refusal) << *w.refusal;
    std::string file = "NOTAFISCAL|1\r\n";
    for (const std::string& line : w.lines.lines) file += line + "\r\n";
    EXPECT_EQ(erp::testing::nfe_check::text_problems(file), "") << file;
    EXPECT_TRUE(w.lines.find("E").starts_with("E|A B & <C> \"D\" 'E' CAO")) << w.lines.find("E");
    EXPECT_EQ(w.lines.find("Z").find('|', 2), w.lines.find("Z").rfind('|'));  // two fields
}

TEST(TextLayoutInvoice, InvoicesThatCannotBeWrittenWriteNothing) {
    Routines r;
    std::vector<InvoiceRow> rows;
    for (int i = 1; i <= 100; ++i) rows.push_back(row_of(header(), line(fmt::format("{:02}", i % 100))));
    Written w = write(parameters(), rows);
    EXPECT_EQ(w.refusal, "MAIS DE 99 LINHAS DE PRODUTO E SERVICO");
    EXPECT_TRUE(w.lines.lines.empty());

    std::vector<InvoiceRow> others{row_of(header(), line("01"))};
    for (int i = 0; i < 11; ++i) {
        Values o = line(fmt::format("{:02}", i + 2));
        o[col::ANFLN_TIPO_LINHA] = "O";
        o[col::ANFLN_PERC_IPI] = std::to_string(i + 1);
        others.push_back(row_of(header(), o));
    }
    Written o = write(parameters(), others);
    EXPECT_EQ(o.refusal, "MAIS DE 10 PARES DE ALIQUOTAS NAS OUTRAS LINHAS");
    EXPECT_TRUE(o.lines.lines.empty());

    Written none = write(parameters(), {});
    EXPECT_EQ(none.refusal, "NOTA FISCAL NAO ENCONTRADA");

    // A reading that breaks off ends the invoice unwritten.
    TextLayoutWriter writer;
    writer.begin_run(parameters(), "20200305101530", NfeSession{});
    MemoryRowSource broken({row_of(header(), line("01"))}, true);
    Lines lines;
    WrittenFile file{};
    EXPECT_EQ(writer.write_invoice(broken, lines, file), "ERRO NA LEITURA DAS LINHAS DA NOTA FISCAL");
    EXPECT_TRUE(lines.lines.empty());
}

// Each item's look-ups describe that item: a code, product data or lots
// that the routines do not give for the next item are blank there.
TEST(TextLayoutItem, EachItemGetsOnlyItsOwnLookUps) {
    Routines r;
    r.on("CHK00260", [](Args a) {
        if (a[3].str().starts_with("ROL-6204")) put_text(a[4], "BV-6204");
        return 0;
    });
    r.on("CHK00043", [](Args a) {
        if (a[1].str().starts_with("ROL-6204")) {
            put_text(a[3], "7896543210982");
            put_text(a[6], "S");
        }
        return 0;
    });
    r.on("CHK00172", [](Args a) {
        std::string t(50 * 42, ' ');
        t.replace(0, 42, "L123           3112202601012026" "00000005000");
        put_text(a[5], "01");
        put_text(a[6], t);
        return 0;
    });
    Values second = line("02");
    second[col::ANFLN_PRODUTO] = "EIXO-20";
    Written w = write(parameters(), {row_of(header(), line("01")), row_of(header(), second)});
    EXPECT_EQ(w.lines.ids(), (std::vector<std::string>{"A", "B", "C", "C02", "C05", "E", "E02", "E05", "H", "I",
                                                       "I80", "M", "N", "N02", "H", "I", "M", "N", "N02", "W", "W02", "X", "YA", "YA01"}));
    EXPECT_TRUE(w.lines.lines[9].starts_with("I|BV-6204|7896543210982||")) << w.lines.lines[9];
    EXPECT_TRUE(w.lines.lines[15].starts_with("I|EIXO-20|||")) << w.lines.lines[15];
    EXPECT_EQ(w.lines.lines[14], "H|2|");
}

// The item's text lines stop at 99.
TEST(TextLayoutItem, TextLinesStopAtNinetyNine) {
    Routines r;
    r.on("CHK00160", [](Args a) {
        std::string t(99 * 55, ' ');
        t.replace(98 * 55, 4, "LAST");
        put_text(a[4], "99");
        put_text(a[5], t);
        return 0;
    });
    r.on("CHK00084", [](Args a) {
        put_text(a[5], "020000000");
        return 0;
    });
    Values l = line("01");
    l[col::ACLFI_COM_FCP] = "S";
    l[col::ANFLN_PERC_ICMS] = "20";
    TextLayoutWriter writer;
    writer.begin_run(parameters(), "20200305101530", NfeSession{});
    MemoryRowSource source({row_of(header(), l)});
    Lines lines;
    WrittenFile file{};
    ASSERT_FALSE(writer.write_invoice(source, lines, file));
    ASSERT_EQ(writer.text_lines().size(), 99u);
    EXPECT_TRUE(writer.text_lines().back().starts_with("LAST"));
    // 98 blank lines give 98 blanks, then the last line's text.
    EXPECT_EQ(lines.find("H"), "H|1|" + std::string(98, ' ') + "LAST");
}

// ---------------------------------------------------------------- items

TEST(TextLayoutItem, ProductRecordsHIAndI05c) {
    Routines r;
    r.on("CHK00160", [](Args a) {
        std::string t(99 * 55, ' ');
        t.replace(0, 7, "ONE TWO");
        t.replace(55, 5, "THREE");
        t.replace(4 * 55, 4, "F\xD3UR");
        put_text(a[4], "05");
        put_text(a[5], t);
        return 0;
    });
    r.on("CHK00260", [](Args a) {
        // The recipient of the invoice and the item.
        if (a[1].str() == "C" && a[2].str() == "00001" && a[3].str().starts_with("ROL-6204"))
            put_text(a[4], "SJ-ROL6204");
        return 0;
    });
    r.on("CHK00043", [](Args a) {
        put_text(a[3], "7896543210982");
        put_text(a[4], "17896543210989");
        put_text(a[5], "ROLAMENTO R\xCDGIDO");
        return 0;
    });
    r.on("CHK00022", [](Args a) {
        put_text(a[4], "UNID");
        return 0;
    });
    r.on("CHK00171", [](Args a) {
        put_text(a[4], "01235");  // tax burden 12.35 percent
        put_text(a[11], "SP123456");
        return 0;
    });
    Values l = line("07");
    l[col::ANFLN_VALOR_LINHA] = "129";
    l[col::ANFLN_VALOR_FRETE] = "3";
    l[col::ANFLN_VALOR_DSPFIN] = "1";
    l[col::ANFLN_AFM] = "PO 4711|0010";
    l[col::ACLFI_CEST] = "0100100";
    l[col::ACLFI_EX_IPI] = "01";
    Values other = line("08");
    other[col::ANFLN_TIPO_LINHA] = "O";
    other[col::ANFLN_PRODUTO] = "DESPESA";
    other[col::ANFLN_VALOR_ENTR] = "2";
    Written w = write(parameters(), {row_of(header(), l), row_of(header(), other)});
    EXPECT_EQ(w.lines.find("H"), "H|7|ONE TWO THREE   FOUR");
    EXPECT_EQ(w.lines.find("I"),
              "I|SJ-ROL6204|7896543210982||ROLAMENTO RIGIDO|84829900|01|5101|UN|10.000|12.50|125.00|"
              "17896543210989||UNID|10.000|12.50|3.00|||3.00|1|PO|0010|");
    EXPECT_EQ(w.lines.find("I05c"), "I05c|0100100|S||SP123456");
    EXPECT_EQ(w.lines.find("M"), "M|16.18");  // (129.00 + 2.00) x 12.35% = 16.178...

    // A service: NCM "00", no EXTIPI; a six-digit classification padded; an
    // export takes the classification's unit and factor; a benefit code alone.
    struct Case {
        std::string why;
        Values line;
        std::string field5, field14to16;
        std::string i05c;
    } cases[] = {
        {"service", {{col::ANFLN_TIPO_LINHA, "S"}}, "00|", "|PC|10.000|12.50|", "(none)"},
        {"six digits", {{col::ANFLN_NBMSH, "8482.99"}}, "848299  |", "|PC|10.000|12.50|", "(none)"},
        {"export", {{col::ACOFI_NAT_OPER_RED, "5.501"}, {col::ACLFI_UNIM_MEDIDA, "KG"},
                    {col::ADCIT_FATOR_CONV, "0.3"}, {col::ANFLN_QTD_ENTR, "10"}, {col::ANFLN_QTD_IMP, "10"}},
         "84829900|", "|KG|3.000|41.66666667|", "(none)"},
        {"other quantity", {{col::ANFLN_QTD_ENTR, "3"}}, "84829900|", "|PC|3.000|41.66666667|", "(none)"},
        // No tributary quantity: the commercial one.
        {"no quantity", {{col::ANFLN_QTD_ENTR, "0"}}, "84829900|", "|PC|10.000|12.50|", "(none)"},
    };
    r.on("CHK00022", [](Args) { return 0; });
    r.on("CHK00171", [](Args) { return 0; });
    r.on("CHK00160", [](Args) { return 0; });
    r.on("CHK00260", [](Args) { return 0; });
    r.on("CHK00043", [](Args) { return 0; });
    for (const Case& c : cases) {
        Values lc = line("01");
        for (const auto& [k, v] : c.line) lc[k] = v;
        Written cw = write(parameters(), {row_of(header(), lc)});
        const std::string i = cw.lines.find("I");
        EXPECT_NE(i.find("ROLAMENTO 6204|" + c.field5), std::string::npos) << c.why << ": " << i;
        EXPECT_NE(i.find(c.field14to16), std::string::npos) << c.why << ": " << i;
        EXPECT_EQ(cw.lines.find("I05c"), c.i05c) << c.why;
        EXPECT_EQ(cw.lines.find("H"), "H|1|") << c.why;
    }
    Values lb = line("01");
    lb[col::ANFLN_TIPO_LINHA] = "S";
    r.on("CHK00171", [](Args a) {
        put_text(a[11], "SP1");
        return 0;
    });
    Written bw = write(parameters(), {row_of(header(), lb)});
    EXPECT_EQ(bw.lines.find("I05c"), "I05c|       |S||SP1");
    EXPECT_NE(bw.lines.find("I").find("|ROLAMENTO 6204|00||5101|"), std::string::npos) << bw.lines.find("I");
}

TEST(TextLayoutItem, TextLinesOfFciLotsAndFcp) {
    Routines r;
    r.on("CHK00071", [](Args a) {
        put_text(a[4], "B01F70AF-10BF-4B1F-848C-65FF57F616FE");
        put_text(a[7], "04000");  // 40 percent, no value
        return 0;
    });
    r.on("CHK00043", [](Args a) {
        put_text(a[6], "S");
        put_text(a[8], "1058300120016");
        return 0;
    });
    r.on("CHK00172", [](Args a) {
        std::string t(50 * 42, ' ');
        t.replace(0, 42, "L123           3112202601012026" "00000005000");
        t.replace(42, 42, "L124           0000000000000000" "00000000000");
        put_text(a[5], "02");
        put_text(a[6], t);
        return 0;
    });
    r.on("CHK00084", [](Args a) {
        put_text(a[5], "020000000");  // FCP 2 percent
        return 0;
    });
    Values l = line("01");
    l[col::ACLFI_COM_FCP] = "S";
    l[col::ANFLN_PERC_ICMS] = "20";
    l[col::ANFLN_BASE_ICMS] = "1000";
    l[col::ANFLN_VALOR_ICMS] = "200";
    l[col::ANFLN_DET_ESP] = "K";
    Written w = write(parameters(), {row_of(header(), l)});
    EXPECT_EQ(w.lines.find("H"),
              "H|1|Resolucao do Senado Federal no 13/12, Valor da Parcela Importada R$, Numero da FCI "
              "B01F70AF-10BF-4B1F-848C-65FF57F616FE, Conteudo de Importacao 40.00% LOTE : L123 QTDE.: 5.000 "
              "VALIDADE : 31/12/2026 FABRICACAO : 01/01/2026 LOTE : L124 QTDE.: 0.000 VALIDADE : 00/00/0000 "
              "FABRICACAO : 00/00/0000 /Base FCP= 1000.00 /Perc. FCP= 2.00 /Valor FCP= 20.00");
    EXPECT_EQ(w.lines.find("I").substr(w.lines.find("I").rfind('|')), "|B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    EXPECT_EQ(w.lines.ids(), (std::vector<std::string>{"A", "B", "C", "C02", "C05", "E", "E02", "E05", "H", "I",
                                                       "I80", "I80", "K", "M", "N", "N02", "W", "W02", "X", "YA",
                                                       "YA01", "Z"}));
    EXPECT_EQ(w.lines.lines[10], "I80|L123|5.000|2026-01-01|2026-12-31|0");
    EXPECT_EQ(w.lines.lines[11], "I80|L124|0.000|0000-00-00|0000-00-00|0");
    EXPECT_EQ(w.lines.find("K"), "K|1058300120016|");
    EXPECT_EQ(w.lines.find("N02"), "N02|0|00|3|1000.00|18.00|180.00|2.00|20.00");
}

TEST(TextLayoutItem, ImportDeclarationsOfAnEntryInvoice) {
    Routines r;
    r.on("CHK00112", [](Args a) {
        std::string t(50 * 91, ' ');
        const auto di = [&](int i, std::string_view number, std::string_view kind, std::string_view cnpj) {
            std::string e = fmt::format("{:<15}{}{}{}{:<20}{}{}{}{}{:<14}{:<2}{}{}", number, kind, "15012020",
                                        "20012020", "SANTOS & CIA", "SP", "01", "000000001050", "1", cnpj,
                                        cnpj.empty() ? "" : "RJ", "1", "00042");
            t.replace(static_cast<std::size_t>(i) * 91, 91, e);
        };
        di(0, "2012345678", "1", "");
        di(1, "2098765432", "4", "11222333000144");
        put_text(a[4], "02");
        put_text(a[5], t);
        return 0;
    });
    r.on("CHK00118", [](Args a) {
        if (a[4].str().starts_with("2012345678")) {
            std::string t(90 * 46, ' ');
            for (int i = 0; i < 3; ++i)
                t.replace(static_cast<std::size_t>(i) * 46, 46,
                          fmt::format("001{:05}F00007{:<20}{}", i + 1, i == 0 ? "DRAW1" : "",
                                      i == 0 ? "000000000250" : "000000000000"));
            put_text(a[5], "03");
            put_text(a[6], t);
        }
        return 0;
    });
    Values h = header();
    h[col::ANFCD_TIPO_NOTA] = "E";
    Written w = write(parameters(), {row_of(h, line("01"))});
    EXPECT_EQ(w.lines.ids(), (std::vector<std::string>{"A", "B", "C", "C02", "C05", "E", "E02", "E05", "H", "I",
                                                       "I18", "I25", "I25", "I25", "I18", "I25", "M", "N", "N02",
                                                       "P", "W", "W02", "X", "YA", "YA01"}));
    EXPECT_EQ(w.lines.lines[10], "I18|2012345678|2020-01-15|SANTOS & CIA|SP|2020-01-20|01|10.50|1|||100042");
    EXPECT_EQ(w.lines.lines[11], "I25|1|1|F00007|2.50|DRAW1");
    EXPECT_EQ(w.lines.lines[12], "I25|1|2|F00007||");
    EXPECT_EQ(w.lines.lines[14], "I18|2098765432|2020-01-15|SANTOS & CIA|SP|2020-01-20|01|10.50|1|11222333000144|RJ|100042");
    // No additions: one line from an empty addition; type "4": no number.
    EXPECT_EQ(w.lines.lines[15], "I25||0| 00000||");
    EXPECT_EQ(w.lines.lines[8].substr(0, 2), "H|");

    // An exit invoice reads no declarations.
    Written exit = write(parameters(), {row_of(header(), line("01"))});
    EXPECT_EQ(exit.lines.find("I18"), "(none)");
}

// The ICMS record of each situation from the line's values.
TEST(TextLayoutItem, IcmsRecordsBySituation) {
    Routines r;
    struct Case {
        std::string why;
        Values line;
        std::string relief;
        std::string expected;
    } cases[] = {
        {"00 all zero", {{col::ANFLN_COD_TRIB, "00"}}, "00", "N02|0|00|3|||||"},
        {"41 without relief", {{col::ANFLN_COD_TRIB, "41"}}, "00", "N06|0|41||"},
        {"10 keeps its margin fields", {{col::ANFLN_COD_TRIB, "10"}, {col::ANFLN_MOD_BCST, "4"}}, "00",
         "N03|0|10|3|||||||4|0.00|0.00||||||"},
        {"30 leaves them empty", {{col::ANFLN_COD_TRIB, "30"}, {col::ANFLN_MOD_BCST, "4"}}, "00",
         "N05|0|30|4||||||||||"},
        {"51 deferral", {{col::ANFLN_COD_TRIB, "51"}}, "00",
         "N07|0|51|3|0.00|125.00|0.00|0.00|100.00|0.00|0.00||||0.00|0.00|0.00"},
        {"60 retained", {{col::ANFLN_COD_TRIB, "60"}}, "00", "N08|0|60|0.00|0.00|0.00|0.00|||||||"},
        // 90 writes what the XML's ICMS90 writes: no own ICMS (modBC to
        // vICMS) while its amount and FCP are zero, whatever rate the line
        // holds (a line of no value), no substitution without its amount.
        {"90 of no value", {{col::ANFLN_COD_TRIB, "90"}, {col::ANFLN_PERC_ICMS, "12"}, {col::ANFLN_MOD_BCST, "4"}},
         "00", "N10|0|90|||||||||||||||||||"},
        {"90 with its ICMS", {{col::ANFLN_COD_TRIB, "90"}, {col::ANFLN_PERC_ICMS, "12"},
                              {col::ANFLN_BASE_ICMS, "100"}, {col::ANFLN_VALOR_ICMS, "12"}},
         "00", "N10|0|90|3|100.00||12.00|12.00||||||||||||||"},
        {"20 relieved", {{col::ANFLN_COD_TRIB, "20"}, {col::ANFLN_PERC_ICMS, "12"}, {col::ANFLN_RED_BCICMS, "10"},
                         {col::ANFLN_BASE_ICMS, "90"}, {col::ANFLN_VALOR_ICMS, "10.80"}},
         // No FCP: no FCP base either.
         "09", "N04|0|20|3|10.00|90.00|12.00|10.80||||4.20|9"},
        {"20 other reason", {{col::ANFLN_COD_TRIB, "20"}, {col::ANFLN_PERC_ICMS, "12"}}, "05",
         "N04|0|20|3|||12.00||||||"},
    };
    for (const Case& c : cases) {
        r.on("CHK00171", [&c](Args a) {
            put_text(a[3], "1000000");  // the register defers 100 %
            put_text(a[12], c.relief);
            return 0;
        });
        Values l = line("01");
        for (const auto& [k, v] : c.line) l[k] = v;
        Written w = write(parameters(), {row_of(header(), l)});
        ASSERT_FALSE(w.refusal) << c.why;
        const auto n = std::find(w.lines.lines.begin(), w.lines.lines.end(), "N");
        ASSERT_NE(n, w.lines.lines.end()) << c.why;
        EXPECT_EQ(*(n + 1), c.expected) << c.why;
    }
    // A situation without a group of its own (unknown or blank): the
    // invoice is left out, named as the XML run names it.
    for (const std::string cst : {"99", "  "}) {
        Values l = line("01");
        l[col::ANFLN_COD_TRIB] = cst;
        EXPECT_EQ(write(parameters(), {row_of(header(), l)}).refusal, "LINHA 01: CST DO ICMS " + cst + " SEM GRUPO NA NF-E");
    }
    // Under Simples Nacional the situation's record is not one of these:
    // the CSOSN's stands in its place.
    NfeRunParameters p = parameters();
    p.tax_regime.set("1");
    Values simples = line("01");
    simples[col::ANFLN_CSOSN] = "900";
    Written sn = write(p, {row_of(header(), simples)});
    EXPECT_EQ(sn.lines.find("N02"), "(none)");
    EXPECT_EQ(sn.lines.find("N10h"), "N10h|0|900|3|||||0||||||||||");
    // A CSOSN without a group (000): left out, as the XML run leaves it.
    EXPECT_EQ(write(p, {row_of(header(), line("01"))}).refusal, "LINHA 01: CSOSN 000 SEM GRUPO NA NF-E");
}

TEST(TextLayoutItem, DestinationStateShareOfAnInterstateSaleToAConsumer) {
    Routines r;
    Values h = header();
    h[col::AEMPR_ESTADO] = "MG";
    h[col::AEMDF_CONTB_ICMS] = "N";
    h[col::AEMDF_CONS_FINAL] = "1";
    Values l = line("01");
    l[col::ANFLN_BASE_DIF] = "1000";
    l[col::ANFLN_PERC_FCP] = "2";
    l[col::ANFLN_VALOR_DIF] = "100";
    l[col::ANFLN_PERC_ICMS] = "12";
    l[col::ANFLN_PERC_DIF] = "6";
    struct Case {
        std::string issued, base;
        std::string fcp, dest, remet, part;
    } cases[] = {
        {"20170305", "1000", "20.00", "48.00", "32.00", "60.00"},
        {"20260305", "1000", "20.00", "80.00", "0.00", "100.00"},
        {"20140305", "333.33", "6.66", "0.00", "93.34", "0.00"},
    };
    for (const Case& c : cases) {
        h[col::ANFCD_DATA_EMISSAO] = c.issued;
        l[col::ANFLN_BASE_DIF] = c.base;
        TextLayoutWriter writer;
        writer.begin_run(parameters(), "20200305101530", NfeSession{});
        MemoryRowSource source({row_of(h, l)});
        Lines lines;
        WrittenFile file{};
        ASSERT_FALSE(writer.write_invoice(source, lines, file));
        const ItemEntry& e = writer.items().item(1);
        EXPECT_EQ(e.dest_state_flag.view(), "S") << c.issued;
        EXPECT_EQ(e.v_fcp_uf_dest.value(), dec(c.fcp)) << c.issued;
        EXPECT_EQ(e.v_icms_uf_dest.value(), dec(c.dest)) << c.issued;
        EXPECT_EQ(e.v_icms_uf_remet.value(), dec(c.remet)) << c.issued;
        EXPECT_EQ(e.p_icms_inter_part.value(), dec(c.part)) << c.issued;
        EXPECT_EQ(e.p_icms_uf_dest.value(), dec("16")) << c.issued;
    }
    // A taxpayer recipient gets no share.
    h[col::AEMDF_CONTB_ICMS] = "S";
    TextLayoutWriter writer;
    writer.begin_run(parameters(), "20200305101530", NfeSession{});
    MemoryRowSource source({row_of(h, l)});
    Lines lines;
    WrittenFile file{};
    ASSERT_FALSE(writer.write_invoice(source, lines, file));
    EXPECT_EQ(writer.items().item(1).dest_state_flag.view(), " ");
}

}  // namespace slsi0002_layout
}  // namespace
}  // namespace erp::sls
