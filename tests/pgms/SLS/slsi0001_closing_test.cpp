// SLSI0001's closing groups: total, transp, cobr, pag, infAdic and exporta.
// First from rows held in memory with the outside routines answered by
// fakes; then on SQLite and PostgreSQL with the stand-ins reading their
// rows, where a whole invoice validates against the schema and a failed
// installment registration leaves neither file nor row.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_closing_groups.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/pgms/SLS/slsi0001_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/nfe_schema.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::slsi0001_closing_test {
namespace {

namespace closing_test {

namespace fs = std::filesystem;

using slsi0001_rig::group;
using slsi0001_rig::has;
using slsi0001_rig::parameters;

using erp::testing::pad;

// The run's clock: 10 March 2020; the invoices are issued on the 5th.
constexpr std::string_view kStamp = "20200310101530";

// Product line `number` worth `value`.
void line(InvoiceRow& r, std::string_view number, std::string_view value = "125") {
    slsi0001_rig::line(r, number, "P");
    slsi0001_rig::put(r, {{col::ANFLN_VALOR_ENTR, value}, {col::ANFLN_VALOR_LINHA, value}});
}

// The first row of invoice S 123: header and one product line; registered
// on the 4th, delivery terms 0, no carrier, payment kind 1.
InvoiceRow header() {
    InvoiceRow r = slsi0001_rig::header();
    slsi0001_rig::put(r, {{col::ANFCD_DATA_CAD, "20200304"}, {col::MODA_COND_ENTREGA, "0"},
                          {col::ANFCD_TRANSP, "00000"}, {col::PAYMENT_INDICATOR, "1"}});
    return r;
}

// The groups before the closing ones fixed and minimal, the closing ones
// the run's.
void closing_steps(NfeSteps& steps) {
    slsi0001_rig::fill_minimal_steps(steps);
    install_closing_steps(steps);
}

// A recipient abroad: the operation is one with a foreign country.
void abroad(InvoiceRow& r) {
    r.put(col::AEMPR_PAIS, "UY");
    r.put(col::AEMPR_CGC, "000000000000000");
    r.put(col::AEMPR_ESTADO, "EX");
    r.put(col::ANFCD_UF, "EX");
    r.put(col::COD_PAIS_IBGE, "08451");
    r.put(col::DESCRICAO_PAIS, "URUGUAI");
    r.put(col::AEMDF_CONTB_ICMS, "N");
    r.put(col::ACOFI_NAT_OPER_RED, "7.101-01");
    r.put(col::ACLFI_UNIM_MEDIDA, "PC");
    r.put(col::ADCIT_FATOR_CONV, "1");
}

// An installment entry of CHK00162: due date day, month, year and value.
std::string installment(std::string_view dmy, std::string_view cents12) {
    return "01" + std::string(dmy) + std::string(35, ' ') + std::string(cents12);
}

// A volume entry of CHK00161.
std::string volume(std::string_view numbering, std::string_view brand, std::string_view quantity5,
                   std::string_view net11, std::string_view gross11, std::string_view species) {
    return "01CX  " + pad(numbering, 10) + pad(brand, 10) + std::string(quantity5) + std::string(net11) +
           std::string(gross11) + std::string(11, '0') + pad(species, 21);
}

// Fills a table argument with entries, the rest blank.
void table(ArgView a, const std::vector<std::string>& entries) {
    std::string t;
    for (const std::string& e : entries) t += e;
    text_store(a.bytes(), t);
}

// ---------------------------------------------------------------- in memory

class Closing : public ::testing::Test {
public:
    // Writes the invoice; empty when it is refused (`refusal` says why).
    std::string write(std::vector<InvoiceRow> rows) {
        slsi0001_rig::begin(gen_, p_, temp_.path().string(), kStamp);
        closing_steps(gen_.steps());
        slsi0001_rig::Written w = slsi0001_rig::write_invoice(gen_, std::move(rows));
        refusal_ = w.refusal;
        return w.xml;
    }
    std::string write(InvoiceRow row) { return write(std::vector<InvoiceRow>{row}); }

    // Sets a routine's answer; every call is recorded.
    void answer(std::string_view routine, std::function<void(Args)> fill) { routines_.answer(routine, fill); }

    // The carrier's answer of CHK00157: the tax ids, name, kind, IE, city,
    // state and country; CHK00053 answers `flag`, CHK00080 the line.
    void carrier(std::string_view cnpj15, std::string_view cpf11, std::string_view kind, std::string_view ie,
                 std::string_view name, std::string_view country = "BR", std::string_view flag = "S") {
        const std::string c(cnpj15), f(cpf11), k(kind), i(ie), n(name), co(country), fl(flag);
        answer("CHK00157", [=](Args a) {
            text_store(a[2].bytes(), c);
            text_store(a[3].bytes(), f);
            text_store(a[4].bytes(), n);
            text_store(a[10].bytes(), k);
            text_store(a[11].bytes(), i);
            text_store(a[13].bytes(), "RUA DO PORTO");
            text_store(a[18].bytes(), "SANTOS");
            text_store(a[19].bytes(), "SP");
            text_store(a[20].bytes(), co);
        });
        answer("CHK00053", [=](Args a) { text_store(a[23].bytes(), fl); });
        answer("CHK00080", [](Args a) { text_store(a[2].bytes(), "RUA DO PORTO, 10 - SANTOS/SP"); });
    }
    void installments(const std::vector<std::string>& entries) {
        answer("CHK00162", [entries](Args a) {
            text_store(a[3].bytes(), fmt::format("{:02}", entries.size()));
            table(a[4], entries);
        });
    }
    void observations(std::string_view key, const std::vector<std::string>& lines) {
        observations_[std::string(key)] = lines;
    }

    NfeRunParameters p_ = parameters();
    std::optional<std::string> refusal_;
    std::map<std::string, std::vector<std::string>> observations_;
    erp::testing::TempFolder temp_;
    NfeXmlGenerator gen_;

    slsi0001_rig::Routines routines_;
    RecordingFake& ie_flag_ = routines_.fake("CHK00053");
    RecordingFake& bill_ = routines_.fake("CHK00162");
    RecordingFake& registration_ = routines_.fake("CHK00125");
    RecordingFake& export_ = routines_.fake("CHK00017");

    Closing() {
        // The invoice's observations by key; an item's line key has none.
        answer("CHK00160", [this](Args a) {
            const auto it = observations_.find(std::string(a[3].str()));
            if (it == observations_.end()) return;
            text_store(a[4].bytes(), fmt::format("{:02}", it->second.size()));
            std::string t;
            for (const std::string& l : it->second) t += pad(l, kItemTextWidth);
            text_store(a[5].bytes(), t);
        });
    }
};

// ---------------------------------------------------------------- total

TEST_F(Closing, IcmsTotInItsOrderWithTheOptionalTagsOnTheirValues) {
    const std::string total = group(write(header()), "total");
    EXPECT_EQ(total,
              "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
              "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
              "<vProd>125.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
              "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
              "<vOutro>0.00</vOutro><vNF>125.00</vNF></ICMSTot></total>");

    struct Case {
        std::string why;
        std::function<void(InvoiceRow&)> change;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"IPI of a normal invoice", [](InvoiceRow& r) {
             r.put(col::ANFLN_CST_IPI, "50");
             r.put(col::ANFLN_VALOR_IPI, "12.5");
         },
         {"<vIPI>12.50</vIPI><vIPIDevol>0.00</vIPIDevol>"}, {}},
        {"IPI of a return", [](InvoiceRow& r) {
             r.put(col::ANFLN_CST_IPI, "50");
             r.put(col::ANFLN_VALOR_IPI, "12.5");
             r.put(col::ATINF_FINALIDADE, "4");
         },
         {"<vIPI>0.00</vIPI><vIPIDevol>12.50</vIPIDevol>"}, {}},
        {"SUFRAMA relief: 7 % of the 100.00 base relieved and off the invoice's value", [](InvoiceRow& r) {
             r.put(col::ANFCD_PERC_SUF, "7");
             r.put(col::ANFLN_COD_TRIB, "40");
             r.put(col::ANFLN_BASE_ICMS, "100");
             r.put(col::ADCIT_CLASS_FISCAL, "SUF07");
             r.put(col::ANFLN_VALOR_LINHA, "118");
         },
         {"<vICMSDeson>7.00</vICMSDeson>", "<vNF>118.00</vNF>"}, {}},
        {"ISS: vServ is the services' vProd; dCompet the issue date", [](InvoiceRow& r) {
             r.put(col::ANFLN_VALOR_ISS, "6.25");
             r.put(col::ANFLN_BASE_ISS, "125");
         },
         {"</ICMSTot><ISSQNtot><vServ>125.00</vServ><vBC>125.00</vBC><vISS>6.25</vISS>"
          "<dCompet>2020-03-05</dCompet></ISSQNtot></total>"},
         {"ISSQNTot"}},
        {"ISS without base", [](InvoiceRow& r) { r.put(col::ANFLN_VALOR_ISS, "6.25"); },
         {"<ISSQNtot><vServ>125.00</vServ><vISS>6.25</vISS>"}, {}},
        {"an ISS base without ISS value", [](InvoiceRow& r) { r.put(col::ANFLN_BASE_ISS, "125"); }, {},
         {"ISSQNtot"}},
        {"destination-state shares of a consumer in another state, each when not zero", [](InvoiceRow& r) {
             r.put(col::ANFCD_UF, "PR");
             r.put(col::AEMPR_ESTADO, "PR");
             r.put(col::AEMDF_CONS_FINAL, "1");
             r.put(col::AEMDF_CONTB_ICMS, "N");
             r.put(col::ANFLN_PERC_ICMS, "12");  // the interstate rate
             r.put(col::ANFLN_BASE_DIF, "100");
             r.put(col::ANFLN_PERC_FCP, "2");
             r.put(col::ANFLN_VALOR_DIF, "7");
         },
         {"<vICMSDeson>0.00</vICMSDeson><vFCPUFDest>2.00</vFCPUFDest><vICMSUFDest>5.00</vICMSUFDest><vFCP>"},
         {"vICMSUFRemet"}},
        {"approximate taxes: 10 % of the line", [](InvoiceRow& r) { r.put(col::ADCIT_CLASS_FISCAL, "TRIB10"); },
         {"<vNF>125.00</vNF><vTotTrib>12.50</vTotTrib></ICMSTot>"}, {}},
    };
    // The tax-benefit routine gives the approximate tax percentage of the
    // classification "TRIB10".
    answer("CHK00171", [](Args a) {
        if (a[1].str().starts_with("TRIB10")) text_store(a[4].bytes(), "01000");
        if (a[1].str().starts_with("SUF07")) text_store(a[12].bytes(), "07");  // the relief reason
    });
    for (const Case& c : cases) {
        InvoiceRow r = header();
        c.change(r);
        const std::string t = group(write(r), "total");
        for (const std::string& s : c.present) EXPECT_TRUE(has(t, s)) << c.why << "\n" << t;
        for (const std::string& s : c.absent) EXPECT_FALSE(has(t, s)) << c.why << "\n" << t;
    }
}

// ---------------------------------------------------------------- transp

TEST_F(Closing, TransportGroupByCarrierNoteAndVolumes) {
    struct Case {
        std::string why;
        std::function<void(Closing&, InvoiceRow&)> change;
        std::string transp;  // whole, or a piece when `piece`
        bool piece = false;
    };
    const auto carried = [](InvoiceRow& r) { r.put(col::ANFCD_TRANSP, "00042"); };
    const std::string place = "<xEnder>RUA DO PORTO, 10 - SANTOS/SP</xEnder><xMun>SANTOS</xMun>";
    const Case cases[] = {
        {"no carrier, blank note, no volume", [](auto&, auto&) {}, "<transp><modFrete>0</modFrete></transp>"},
        {"a company: the last 14 CNPJ digits, the IE as its digits",
         [&](Closing& t, InvoiceRow& r) {
             carried(r);
             t.carrier("012345678000190", "00000000000", "J", "123.456.789-11", "TRANSPORTES S\xC3O JO\xC3O & CIA");
         },
         "<transp><modFrete>0</modFrete><transporta><CNPJ>12345678000190</CNPJ>"
         "<xNome>TRANSPORTES SAO JOAO &amp; CIA</xNome><IE>12345678911</IE>" + place + "<UF>SP</UF></transporta>"
         "</transp>"},
        {"a natural person: CPF", [&](Closing& t, InvoiceRow& r) {
             carried(r);
             t.carrier("000000000000000", "12345678909", "F", "", "JOSE DA SILVA");
         },
         "<transporta><CPF>12345678909</CPF><xNome>JOSE DA SILVA</xNome>" + place + "<UF>SP</UF>", true},
        {"neither: no document; the exempt IE", [&](Closing& t, InvoiceRow& r) {
             carried(r);
             t.carrier("000000000000000", "00000000000", "J", "ISENTO", "FRETES LTDA");
         },
         "<transporta><xNome>FRETES LTDA</xNome><IE>ISENTO</IE><xEnder>", true},
        {"IE flag N: no IE", [&](Closing& t, InvoiceRow& r) {
             carried(r);
             t.carrier("012345678000190", "00000000000", "J", "123456789", "FRETES LTDA", "BR", "N");
         },
         "<xNome>FRETES LTDA</xNome><xEnder>", true},
        {"abroad: EX", [&](Closing& t, InvoiceRow& r) {
             carried(r);
             t.carrier("000000000000000", "00000000000", "J", "", "FLETES SA", "UY");
         },
         "<xMun>SANTOS</xMun><UF>EX</UF></transporta>", true},
        {"a plate alone", [](auto&, InvoiceRow& r) { r.put(col::ANFCD_OBS_TRNS, "ABC1D23"); },
         "<transp><modFrete>0</modFrete><veicTransp><placa>ABC1D23</placa></veicTransp></transp>"},
        {"plate, state and RNTC", [](auto&, InvoiceRow& r) {
             r.put(col::ANFCD_OBS_TRNS, "ABC1D23 SP12345678");
         },
         "<veicTransp><placa>ABC1D23</placa><UF>SP</UF><RNTC>12345678</RNTC></veicTransp>", true},
        {"text beyond the RNTC is no RNTC", [](auto&, InvoiceRow& r) {
             r.put(col::ANFCD_OBS_TRNS, "ABC1D23 SP                    OBSERVACAO");
         },
         "<veicTransp><placa>ABC1D23</placa><UF>SP</UF></veicTransp>", true},
        {"volumes: what is set of each", [](Closing& t, auto&) {
             t.answer("CHK00161", [](Args a) {
                 text_store(a[4].bytes(), "02");
                 table(a[3], {volume("1/2", "ACME", "00003", "00000012500", "00000013750", "CAIXA"),
                              volume("2/2", "", "00001", "00000000000", "00000000000", "PALETE")});
             });
         },
         "<vol><qVol>3</qVol><esp>CAIXA</esp><marca>ACME</marca><nVol>1/2</nVol><pesoL>12.500</pesoL>"
         "<pesoB>13.750</pesoB></vol><vol><qVol>1</qVol><esp>PALETE</esp><nVol>2/2</nVol></vol></transp>",
         true},
    };
    for (const Case& c : cases) {
        routines_.answers.erase("CHK00157");
        routines_.answers.erase("CHK00053");
        routines_.answers.erase("CHK00080");
        routines_.answers.erase("CHK00161");
        InvoiceRow r = header();
        c.change(*this, r);
        const std::string t = group(write(r), "transp");
        if (c.piece) EXPECT_TRUE(has(t, c.transp)) << c.why << "\n" << t;
        else EXPECT_EQ(t, c.transp) << c.why;
    }
}

TEST_F(Closing, TheCarrierAndVolumeReadingsAreBoundedAndStartBlank) {
    // The first invoice's carrier; the second's is one the reader leaves
    // alone: nothing of the first may show.
    InvoiceRow r = header();
    r.put(col::ANFCD_TRANSP, "00042");
    carrier("012345678000190", "00000000000", "J", "123456789", "TRANSPORTES UM");
    ASSERT_TRUE(has(write(r), "TRANSPORTES UM"));
    routines_.answers.erase("CHK00157");
    routines_.answers.erase("CHK00080");
    const std::string second = group(write(r), "transporta");
    EXPECT_EQ(second, "<transporta><UF>EX</UF></transporta>");
    ASSERT_EQ(ie_flag_.calls().size(), 2u);
    EXPECT_EQ(ie_flag_.calls()[1].args.size(), 30u);

    // A count beyond the table's 50 volumes stops at the fiftieth.
    answer("CHK00161", [](Args a) {
        text_store(a[4].bytes(), "75");
        std::vector<std::string> v(50, volume("N", "", "00001", "00000000000", "00000000000", "CX"));
        table(a[3], v);
    });
    const std::string xml = write(header());
    std::size_t n = 0;
    for (std::size_t at = xml.find("<vol>"); at != std::string::npos; at = xml.find("<vol>", at + 1)) ++n;
    EXPECT_EQ(n, 50u);
}

// Free text holding "|", the XML's special characters and accents: a
// customer name, an item description and 600 characters of observations
// arrive whole, escaped, and the file stays valid.
TEST_F(Closing, FreeTextArrivesWholeAndEscaped) {
    const std::string text = "A|B & <C> \"D\" 'E' \xC7\xC3O|";
    std::string long_text;
    while (long_text.size() < 600) long_text += text + " ";
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < 600; at += kItemTextWidth) lines.push_back(long_text.substr(at, kItemTextWidth));
    observations("00", lines);
    InvoiceRow r = header();
    r.put(col::AEMPR_RAZAO_SOCIAL, text);
    r.put(col::AITCD_DESCRICAO, text);
    const std::string xml = write(r);
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << xml;
    const std::string escaped = "A|B &amp; &lt;C&gt; &quot;D&quot; &#39;E&#39; CAO|";
    EXPECT_TRUE(has(xml, "<xProd>" + escaped + "</xProd>")) << xml;
    EXPECT_TRUE(has(group(xml, "dest"), "<xNome>" + escaped + "</xNome>")) << xml;
    EXPECT_TRUE(has(group(xml, "infCpl"), escaped + " " + escaped)) << xml;
}

// ---------------------------------------------------------------- cobr, pag

TEST_F(Closing, InstallmentsScaledByTheReductionSummedAndPaid) {
    InvoiceRow r = header();
    r.put(col::ATINF_PERC_REDUTOR, "10");
    installments({installment("10032020", "000000002500"), installment("15042020", "000000010000")});
    const std::string xml = write(r);
    EXPECT_EQ(group(xml, "cobr"),
              "<cobr><fat><nFat>123</nFat><vOrig>112.50</vOrig><vDesc>0.00</vDesc><vLiq>112.50</vLiq></fat>"
              // In their stored order, numbered by their places.
              "<dup><nDup>001</nDup><dVenc>2020-03-10</dVenc><vDup>22.50</vDup></dup>"
              "<dup><nDup>002</nDup><dVenc>2020-04-15</dVenc><vDup>90.00</vDup></dup></cobr>");
    EXPECT_EQ(group(xml, "pag"), "<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>112.50</vPag></detPag></pag>");
    // A reduction of 100 % is a zero factor: the values stay as read.
    r.put(col::ATINF_PERC_REDUTOR, "100");
    EXPECT_TRUE(has(write(r), "<vOrig>125.00</vOrig>"));
    // Without the run's flag nothing is registered.
    EXPECT_TRUE(registration_.calls().empty());
    ASSERT_EQ(bill_.calls().size(), 2u);
    EXPECT_EQ(bill_.calls()[0].args[0], "3");

    // Twelve installments (the last takes what is left of the 125.00), and
    // more than the table holds.
    struct Many {
        std::size_t count;
        std::string each, last_value, last;
    };
    for (const Many& m : {Many{12, "000000001000", "000000001500", "012"}, Many{27, "000000000625", "000000000625", "020"}}) {
        std::vector<std::string> e(std::min<std::size_t>(m.count, 20), installment("01052020", m.each));
        e.back() = installment("01052020", m.last_value);
        answer("CHK00162", [count = m.count, e](Args a) {
            text_store(a[3].bytes(), fmt::format("{:02}", count));
            table(a[4], e);
        });
        const std::string cobr = group(write(header()), "cobr");
        const std::string value = m.last_value == "000000001500" ? "15.00" : "6.25";
        EXPECT_TRUE(has(cobr, "<nDup>" + m.last + "</nDup><dVenc>2020-05-01</dVenc><vDup>" + value + "</vDup></dup></cobr>"))
            << cobr;
        EXPECT_FALSE(has(cobr, "<nDup>021")) << cobr;
    }
}

TEST_F(Closing, PaymentMeansByPurposeAndInstallments) {
    struct Case {
        std::string why, purpose, payment_type;
        bool with_installments;
        std::string det_pag;
    };
    const Case cases[] = {
        {"by bill", "1", "0", true, "<indPag>0</indPag><tPag>15</tPag><vPag>125.00</vPag>"},
        {"a return", "4", "1", true, "<indPag>1</indPag><tPag>90</tPag><vPag>0.00</vPag>"},
        {"an adjustment", "3", "1", true, "<indPag>1</indPag><tPag>90</tPag><vPag>0.00</vPag>"},
        {"no installments", "1", "1", false, "<indPag>1</indPag><tPag>90</tPag><vPag>0.00</vPag>"},
        {"another payment type: no indPag", "1", "2", true, "<tPag>15</tPag><vPag>125.00</vPag>"},
    };
    for (const Case& c : cases) {
        InvoiceRow r = header();
        r.put(col::ATINF_FINALIDADE, c.purpose);
        r.put(col::PAYMENT_INDICATOR, c.payment_type);
        if (c.with_installments)
            installments({installment("15042020", "000000010000"), installment("15052020", "000000002500")});
        else
            routines_.answers.erase("CHK00162");
        const std::string xml = write(r);
        EXPECT_EQ(group(xml, "pag"), "<pag><detPag>" + c.det_pag + "</detPag></pag>") << c.why;
        // The bill is written whatever the purpose.
        EXPECT_EQ(has(xml, "<cobr>"), c.with_installments) << c.why;
    }
}

// ---------------------------------------------------------------- infAdic

TEST_F(Closing, AdditionalInformationJoinsTheObservationsAndFcpTotals) {
    const std::string full(55, 'X');
    struct Case {
        std::string why;
        std::vector<std::string> fiscal, general;
        std::string inf_adic;
    };
    const Case cases[] = {
        {"general only: opened with infCpl", {}, {"ABC", "XYZ"}, "<infAdic><infCpl>ABC XYZ</infCpl></infAdic>"},
        {"fiscal and general: opened once", {"FISCO"}, {"GERAL"},
         "<infAdic><infAdFisco>FISCO</infAdFisco><infCpl>GERAL</infCpl></infAdic>"},
        {"a missing line is one blank", {}, {"UM", "", "TRES"}, "<infAdic><infCpl>UM  TRES</infCpl></infAdic>"},
        {"a full line keeps no blank", {}, {full, "FIM"}, "<infAdic><infCpl>" + full + "FIM</infCpl></infAdic>"},
        {"a missing first line leaves no leading blank", {}, {"", "SEGUNDA"},
         "<infAdic><infCpl>SEGUNDA</infCpl></infAdic>"},
        {"blank lines only: nothing", {"", ""}, {""}, ""},
        {"translated", {}, {"A\xC7\xC3O & CIA"}, "<infAdic><infCpl>ACAO &amp; CIA</infCpl></infAdic>"},
    };
    for (const Case& c : cases) {
        observations_.clear();
        if (!c.fiscal.empty()) observations("ZZ", c.fiscal);
        if (!c.general.empty()) observations("00", c.general);
        EXPECT_EQ(group(write(header()), "infAdic"), c.inf_adic) << c.why;
    }

    // 40 full fiscal lines: 37 are joined, cut at 2000 characters.
    observations_.clear();
    observations("ZZ", std::vector<std::string>(40, full));
    const std::string fisco = group(write(header()), "infAdFisco");
    EXPECT_EQ(fisco, "<infAdFisco>" + std::string(2000, 'X') + "</infAdFisco>");
}

TEST_F(Closing, FcpTotalsAddOneLineEachUpToTheTable) {
    // FCP 2 % of the 617.00 base: 12.34; FCP ST 4.00 of a CST 10 item and
    // 2.00 retained of a CST 60 item.
    answer("CHK00084", [](Args a) { text_store(a[5].bytes(), "020000000"); });
    InvoiceRow r = header();
    r.put(col::ACLFI_COM_FCP, "S");
    r.put(col::ANFLN_PERC_ICMS, "18");
    r.put(col::ANFLN_BASE_ICMS, "617");
    r.put(col::ANFLN_VALOR_ICMS, "111.06");
    InvoiceRow st = r, retained = r;
    line(st, "02");
    st.put(col::ANFLN_COD_TRIB, "10");
    st.put(col::ANFLN_PERC_ICMS, "0");
    st.put(col::ANFLN_BASE_ICMS, "0");
    st.put(col::ANFLN_VALOR_ICMS, "0");
    st.put(col::ANFLN_PERC_SUBST, "18");
    st.put(col::ANFLN_BASE_SUBST, "200");
    st.put(col::ANFLN_VALOR_SUBST, "36");
    retained = st;
    line(retained, "03");
    retained.put(col::ANFLN_COD_TRIB, "60");
    retained.put(col::ANFLN_BASE_SUBST, "100");

    EXPECT_EQ(group(write(r), "infAdic"), "<infAdic><infAdFisco>Total FCP= 12.34</infAdFisco></infAdic>");
    EXPECT_EQ(group(write({r, st, retained}), "infAdFisco"),
              "<infAdFisco>Total FCP= 12.34 Total FCPST= 4.00</infAdFisco>");  // vFCPST: not the retained
    // Retained FCP ST alone adds no line.
    EXPECT_EQ(group(write({header(), retained}), "infAdic"), "");

    // A table already full takes no FCP line.
    observations("ZZ", std::vector<std::string>(99, "OBS"));
    EXPECT_FALSE(has(write(r), "Total FCP"));
}

// ---------------------------------------------------------------- exporta

TEST_F(Closing, ExportGroupOnlyForAForeignOperationWithItsRow) {
    InvoiceRow r = header();
    abroad(r);
    answer("CHK00017", [](Args a) {
        text_store(a[3].bytes(), "SP");
        text_store(a[4].bytes(), "PORTO DE SANTOS");
    });
    const std::string xml = write(r);
    EXPECT_EQ(group(xml, "exporta"),
              "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>PORTO DE SANTOS</xLocExporta></exporta>");
    EXPECT_TRUE(xml.ends_with("</exporta></infNFe></NFe>"));

    answer("CHK00017", [](Args a) { text_store(a[6].bytes(), "00003"); });
    EXPECT_FALSE(has(write(r), "<exporta>"));
    export_.clear();
    EXPECT_FALSE(has(write(header()), "<exporta>"));
    EXPECT_TRUE(export_.calls().empty());
}

TEST_F(Closing, AWholeInvoiceWithEveryClosingGroupIsValid) {
    InvoiceRow r = header();
    abroad(r);
    r.put(col::ANFCD_TRANSP, "00042");
    r.put(col::ANFCD_OBS_TRNS, "ABC1D23 SP12345678");
    carrier("012345678000190", "00000000000", "J", "123.456.789-11", "TRANSPORTES S\xC3O JO\xC3O");
    answer("CHK00161", [](Args a) {
        text_store(a[4].bytes(), "01");
        table(a[3], {volume("1", "ACME", "00003", "00000012500", "00000013750", "CAIXA")});
    });
    installments({installment("15042020", "000000010000"), installment("15052020", "000000002500")});
    observations("ZZ", {"Documento emitido por ME optante do Simples"});
    observations("00", {"Pedido 4711", "", "Entrega em 10 dias"});
    answer("CHK00017", [](Args a) {
        text_store(a[3].bytes(), "SP");
        text_store(a[4].bytes(), "PORTO DE SANTOS");
        text_store(a[5].bytes(), "ARMAZEM 3");
    });
    const std::string xml = write(r);
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << xml;
    EXPECT_TRUE(has(xml, "</total><transp>") && has(xml, "</transp><cobr>") && has(xml, "</cobr><pag>") &&
                has(xml, "</pag><infAdic>") && has(xml, "</infAdic><exporta>"))
        << xml;
}

// ---------------------------------------------------------------- database

class ClosingOnDb : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return R"(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP) VALUES ('T', '00042', '012345678000190', '00000000000', 'J', 'TRANSPORTES SAO JOAO LTDA', 'SAO JOAO', '123.456.789-11', 'SP', 'SANTOS', 'BR', 'RUA DO PORTO', 10, 'GALPAO 2', 'CENTRO', 11010000), ('T', '00043', '000000000000000', '12345678909', 'F', 'JOSE DA SILVA', 'JOSE', '987654321', 'PR', 'CURITIBA', 'BR', 'RUA XV', 5, ' ', 'CENTRO', 80020000);
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('T', '00043', ' ', 'N', 'N');
INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_NUMERO, ANFVL_MARCA, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, ANFVL_PESO_BRUTO) VALUES ('01', 'MATRIZ  ', 'S', '0000000123', '01', 'CX', 'CAIXA DE PAPELAO', '1/2', 'ACME', 3, 12.5, 13.75), ('01', 'MATRIZ  ', 'S', '0000000123', '02', 'PL', 'PALETE', '2/2', ' ', 1, 0, 0);
INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', 'S', '0000000123', '01', '20200415', '30', '30 DIAS', 100.00), ('01', 'MATRIZ  ', 'S', '0000000123', '02', '20200515', '60', '60 DIAS', 25.00);
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'MATRIZ  ', 'S', '0000000123', '00', '01', 'PEDIDO 4711'), ('01', 'MATRIZ  ', 'S', '0000000123', 'ZZ', '01', 'ICMS DIFERIDO');
INSERT INTO VNDANFDE (ANFDE_EMPRESA, ANFDE_UNIDADE, ANFDE_TIPO_NOTA, ANFDE_NUM_NOTA, ANFDE_UF_SAIDA, ANFDE_LOCAL_EMB, ANFDE_LOCAL_ARM) VALUES ('01', 'MATRIZ  ', 'S', '0000000123', 'SP', 'PORTO DE SANTOS', ' ');
)";
    }

    // Writes invoice S 123 with the stand-ins; empty when refused.
    std::string write(const NfeRunParameters& p, InvoiceRow r) {
        slsi0001_rig::begin(gen_, p, work_.path().string(), kStamp, nfe_run_rig::session(*db));
        closing_steps(gen_.steps());
        slsi0001_rig::Written w = slsi0001_rig::write_invoice(gen_, {r}, true);
        refusal_ = w.refusal;
        return w.xml;
    }
    std::size_t files() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(work_.path()), fs::directory_iterator()));
    }
    std::string count(std::string_view table) const { return std::to_string(erp::testing::row_count(ctx(), table)); }

    erp::testing::TempFolder work_;
    NfeXmlGenerator gen_;
    std::optional<std::string> refusal_;
};

TEST_P(ClosingOnDb, TheStandInsFeedAWholeValidInvoice) {
    NfeRunParameters p = parameters(work_.path().string());
    p.billing_flag.set("1");
    InvoiceRow r = header();
    abroad(r);
    r.put(col::ANFCD_TRANSP, "00042");
    r.put(col::ANFCD_OBS_TRNS, "ABC1D23 SP");
    r.put(col::ATINF_PERC_REDUTOR, "10");
    const std::string xml = write(p, r);
    ASSERT_EQ(refusal_, std::nullopt);
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << xml;
    EXPECT_EQ(group(xml, "transp"),
              "<transp><modFrete>0</modFrete><transporta><CNPJ>12345678000190</CNPJ>"
              "<xNome>TRANSPORTES SAO JOAO LTDA</xNome><IE>12345678911</IE>"
              // the address line cut at its 60th character
              "<xEnder>RUA DO PORTO, 10 GALPAO 2 - CENTRO - SANTOS/SP - CEP 11010-0</xEnder><xMun>SANTOS</xMun>"
              "<UF>SP</UF></transporta><veicTransp><placa>ABC1D23</placa><UF>SP</UF></veicTransp>"
              "<vol><qVol>3</qVol><esp>CAIXA DE PAPELAO</esp><marca>ACME</marca><nVol>1/2</nVol><pesoL>12.500</pesoL>"
              "<pesoB>13.750</pesoB></vol><vol><qVol>1</qVol><esp>PALETE</esp><nVol>2/2</nVol></vol></transp>");
    EXPECT_EQ(group(xml, "cobr"),
              "<cobr><fat><nFat>123</nFat><vOrig>112.50</vOrig><vDesc>0.00</vDesc><vLiq>112.50</vLiq></fat>"
              "<dup><nDup>001</nDup><dVenc>2020-04-15</dVenc><vDup>90.00</vDup></dup>"
              "<dup><nDup>002</nDup><dVenc>2020-05-15</dVenc><vDup>22.50</vDup></dup></cobr>");
    EXPECT_EQ(group(xml, "infAdic"),
              "<infAdic><infAdFisco>ICMS DIFERIDO</infAdFisco><infCpl>PEDIDO 4711</infCpl></infAdic>");
    EXPECT_EQ(group(xml, "exporta"),
              "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>PORTO DE SANTOS</xLocExporta></exporta>");

    // A carrier whose fiscal register marks it no ICMS taxpayer: no IE.
    r.put(col::ANFCD_TRANSP, "00043");
    const std::string person = group(write(p, r), "transporta");
    EXPECT_TRUE(has(person, "<CPF>12345678909</CPF><xNome>JOSE DA SILVA</xNome><xEnder>")) << person;
}

TEST_P(ClosingOnDb, TheInstallmentRegistrationCommitsOrRefusesTheInvoice) {
    NfeRunParameters p = parameters(work_.path().string());
    p.billing_flag.set("1");
    // The registration writes a row; its outcome decides.
    int answer = 0;
    std::vector<std::string> seen;
    ScopedFake registration(routines::CHK00125, [&](Args a) {
        std::string args;
        for (std::size_t i = 0; i < 5; ++i) args += std::string(a[i].str()) + "|";
        seen.push_back(args);
        db::StatementRunner w(db::DbContext::from_fields(a[7].str(), a[8], a[9]));
        // The invoice's 125.00 in three: 100.00, 15.00 and 10.00.
        w.run("UPDATE VNDANFPC SET ANFPC_VALOR = 15 WHERE ANFPC_SEQUENCIA = '02'");
        w.run("INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, "
              "ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', "
              "'MATRIZ  ', 'S', '0000000123', '03', '20200615', '90', '90 DIAS', 10.00)");
        return answer;
    });

    answer = 1;
    EXPECT_EQ(write(p, header()), "");
    EXPECT_EQ(refusal_, "ERRO NO REGISTRO DAS PARCELAS DA NOTA FISCAL");
    EXPECT_EQ(files(), 0u);
    EXPECT_EQ(count("VNDANFPC"), "2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "1|S|0000000123|05032020|04032020|");

    // Committed before the installments are read: the third is written.
    answer = 0;
    const std::string xml = write(p, header());
    EXPECT_TRUE(has(group(xml, "cobr"), "<nDup>003</nDup><dVenc>2020-06-15</dVenc><vDup>10.00</vDup>")) << xml;
    EXPECT_EQ(count("VNDANFPC"), "3");

    // Without the flag nothing is registered.
    p.billing_flag.set("0");
    seen.clear();
    EXPECT_NE(write(p, header()), "");
    EXPECT_TRUE(seen.empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ClosingOnDb);

}  // namespace closing_test

}  // namespace
}  // namespace erp::sls
