// The NF-e text layout without a database: the record line rule and the
// records one invoice writes from rows held in memory, every routine it
// calls answered by a recording fake.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/text_layout.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/golden.hpp"

namespace erp::sls {
namespace {

namespace slsi0002_layout {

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

using Values = std::map<col::Column, std::string>;

// A header row of the tests: a sale from SP to a taxpayer in SP.
Values header() {
    return {{col::ANFCD_TIPO_NOTA, "S"},         {col::ANFCD_NUM_NOTA, "0000000123"},
            {col::ANFCD_CLIENTE, "00001"},       {col::ANFCD_TIPO_EMPR, "C"},
            {col::ANFCD_DATA_EMISSAO, "20200305"}, {col::ANFCD_DATA_ENT_SAI, "00000000"},
            {col::ANFCD_UF, "SP"},               {col::ANFCD_END_RETI, "00"},
            {col::ANFCD_END_ENTR, "  "},         {col::ANFCD_CONTROLE, "0000000555"},
            {col::AEMPR_CGC, "012345678000190"}, {col::AEMPR_CPF, "00000000000"},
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

// A product line of the tests.
Values line(std::string_view number, std::string_view cst = "00") {
    return {{col::ANFLN_LINHA_NOTA, std::string(number)},
            {col::ANFLN_TIPO_LINHA, "P"},
            {col::ANFLN_PRODUTO, "ROL-6204"},
            {col::ANFLN_COD_TRIB, std::string(cst)},
            {col::ANFLN_COD_ORIG, "0"},
            {col::ANFLN_MOD_BCICMS, "3"},
            {col::ANFLN_IND_TOT, "1"},
            {col::ANFLN_QTD_IMP, "10"},
            {col::ANFLN_QTD_ENTR, "10"},
            {col::ANFLN_VALOR_UNIT, "12.5"},
            {col::ANFLN_VALOR_ENTR, "125"},
            {col::ANFLN_VALOR_LINHA, "125"},
            {col::ANFLN_NBMSH, "8482.99.00"},
            {col::ACOFI_NAT_OPER_RED, "5.101"},
            {col::AUNIM_COD_FISCAL, "UN"},
            {col::AITCD_UNID_MEDIDA, "PC"},
            {col::AITCD_DESCRICAO, "ROLAMENTO 6204"},
            {col::ACLFI_COM_FCP, "N"}};
}

InvoiceRow row_of(const Values& header_values, const Values& line_values) {
    InvoiceRow row;
    for (const auto& [c, v] : header_values) row.put(c, v);
    for (const auto& [c, v] : line_values) row.put(c, v);
    return row;
}

NfeRunParameters parameters() {
    NfeRunParameters p;
    p.heading_text.set("INDUSTRIA DE TESTE S.A.");
    p.danfe_format.set("1");
    p.emission_type.set("1");
    p.environment_type.set("1");
    p.tax_regime.set("3");
    p.utc_offset.set("-03");
    p.exempt_ie_text.set("ISENTO");
    p.emitter_name.set("INDUSTRIA DE TESTE & FILHOS S.A.");
    p.emitter_trade_name.set("TESTE");
    p.emitter_cnpj.set("12345678000195");
    p.emitter_cpf.set("12345678909");
    p.emitter_person_type.set("J");
    p.emitter_ie.set("123.456.789.110");
    p.emitter_uf.set("SP");
    p.emitter_uf_code.set("35");
    p.emitter_country.set("BR");
    p.emitter_country_name.set("BRASIL");
    p.emitter_country_code.set(Decimal(1058));
    p.emitter_street.set("RUA DAS FABRICAS");
    p.emitter_number.set("100");
    p.emitter_district.set("CENTRO");
    p.emitter_cep.set("13010000");
    p.emitter_municipality.set("CAMPINAS");
    p.emitter_municipality_code.set("3509502");
    p.emitter_phone.set("(19) 3000-0000");
    p.emitter_im.set("998877");
    p.emitter_cnae.set("2815101");
    p.emitter_ie_flag.set("S");
    p.invoice_count.set("001");
    return p;
}

class Lines : public RecordSink {
public:
    void put(const RecordLine& line) override { lines.push_back(line.text()); }
    std::vector<std::string> lines;
    // The first line with this id ("B" finds "B|...", not "BA").
    std::string find(std::string_view id) const {
        for (const std::string& l : lines)
            if (l == id || l.starts_with(std::string(id) + "|")) return l;
        return "(none)";
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const std::string& l : lines) out.push_back(l.substr(0, l.find('|')));
        return out;
    }
};

// Every routine the writer calls, answering "not found" unless a test says
// otherwise; the server's rates (CHK00084) and tax benefits (CHK00171) too.
struct Routines {
    std::map<std::string, std::function<int(Args)>> answers;
    std::vector<std::unique_ptr<RecordingFake>> fakes;

    Routines() {
        for (const char* id : {"CHK00183", "CHK00197", "CHK00113", "CHK00099", "CHK00084", "CHK00171", "CHK00260",
                               "CHK00043", "CHK00172", "CHK00160", "CHK00071", "CHK00022", "CHK00122", "CHK00112",
                               "CHK00118"}) {
            const std::string name = id;
            fakes.push_back(std::make_unique<RecordingFake>(
                "PGMS\\CHK\\" + name + ".DLL", [this, name](Args a) {
                    if (auto it = answers.find(name); it != answers.end()) return it->second(a);
                    return 0;
                }));
        }
        // No FCI data unless a test gives some.
        on("CHK00071", [](Args a) {
            text_store(a[8].bytes(), "00003");
            return 0;
        });
    }
    void on(const std::string& id, std::function<int(Args)> f) { answers[id] = std::move(f); }
};

void put_text(const ArgView& v, std::string_view s) { text_store(v.bytes(), s); }

struct Written {
    std::optional<std::string> refusal;
    Lines lines;
};

Written write(const NfeRunParameters& p, std::vector<InvoiceRow> rows) {
    TextLayoutWriter writer;
    NfeSession session;
    session.company.set("01");
    session.unit.set("MATRIZ");
    writer.begin_run(p, "20200305101530", session);
    MemoryRowSource source(std::move(rows));
    WrittenFile file{};
    Written w;
    w.refusal = writer.write_invoice(source, w.lines, file);
    return w;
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
    // A blank purpose is a blank between its bars; no issue date: the run's.
    Values h = header();
    h[col::ATINF_FINALIDADE] = " ";
    h[col::ANFCD_DATA_EMISSAO] = "00000000";
    Written blank = write(p, {row_of(h, line("01"))});
    EXPECT_NE(blank.lines.find("B").find("|3509502|1|1||1| |0|1|0|3|"), std::string::npos) << blank.lines.find("B");
}

TEST(TextLayoutInvoice, ReferencedDocumentsByModel) {
    Routines r;
    r.on("CHK00183", [](Args a) {
        std::string t(4170, ' ');
        const auto entry = [&](int i, std::string_view kind, std::string_view number, std::string_view text,
                               std::string_view model, std::string_view person, std::string_view ie,
                               std::string_view taxpayer) {
            std::string e(139, ' ');
            const auto put = [&e](std::size_t at, std::size_t width, std::string_view v) {
                std::string f(v);
                f.resize(width, ' ');
                e.replace(at, width, f);
            };
            put(0, 1, kind);
            put(1, 10, number);
            put(11, 10, text);
            put(21, 8, "15022020");
            put(35, 2, "35");
            put(37, 44, "35200212345678000195550010000000011000000011");
            put(87, 15, "011222333000144");
            put(102, 11, "12345678909");
            put(113, 1, person);
            put(114, 15, ie);
            put(130, 2, model);
            put(135, 3, "002");
            put(138, 1, taxpayer);
            t.replace(static_cast<std::size_t>(i) * 139, 139, e);
        };
        entry(0, "X", "0000000000", "", "55", "J", "", " ");
        entry(1, "N", "0000000000", "123456", "01", "J", "", " ");
        entry(2, "X", "0000000777", "", "04", "F", "12.345.678-9", " ");
        entry(3, "X", "0000000778", "", "04", "J", "ISENTO", " ");
        entry(4, "X", "0000000001", "", "57", "J", "", " ");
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
                        "BA03|35|2002|11222333000144|01|2|123456",
                        "BA",
                        "BA10|35|2002|123456789|04|2|777",
                        "BA14|12345678909",
                        "BA",
                        "BA10|35|2002|ISENTO|04|2|778",
                        "BA13|11222333000144",
                        "BA",
                    }));
    EXPECT_EQ(w.lines.lines[13].substr(0, 2), "C|");
}

}  // namespace slsi0002_layout
}  // namespace
}  // namespace erp::sls
