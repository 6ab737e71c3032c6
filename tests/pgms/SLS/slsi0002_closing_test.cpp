// The NF-e text layout's closing records of an invoice (totals, transport,
// bill, payment, additional information, export data) without a database:
// one invoice written from rows held in memory, every routine it calls
// answered by a recording fake.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "tests/pgms/SLS/slsi0002_writer_rig.hpp"
#include "runtime/call/program.hpp"

namespace erp::sls::slsi0002_closing_test {
namespace {

namespace slsi0002_closing {

using namespace slsi0002_rig;
using slsi0002_rig::write;


// A sale from SP to a taxpayer in SP, issued 2019-12-30 (the run is on
// 2020-03-05).
Values header() {
    return {{col::ANFCD_TIPO_NOTA, "S"},           {col::ANFCD_NUM_NOTA, "0000000123"},
            {col::ANFCD_CLIENTE, "00001"},         {col::ANFCD_TIPO_EMPR, "C"},
            {col::ANFCD_DATA_EMISSAO, "20191230"}, {col::ANFCD_DATA_CAD, "20191229"},
            {col::ANFCD_UF, "SP"},                 {col::ANFCD_CONTROLE, "0000000555"},
            {col::ANFCD_END_RETI, "00"},           {col::ANFCD_END_ENTR, "00"},
            {col::AEMPR_CGC, "012345678000190"},   {col::AEMPR_CGC_CPF, "J"},
            {col::AEMPR_RAZAO_SOCIAL, "CLIENTE"},  {col::AEMPR_ESTADO, "SP"},
            {col::AEMPR_PAIS, "BR"},               {col::ATINF_MODELO, "55"},
            {col::ATINF_FINALIDADE, "1"},          {col::COD_SERIE_NFE, "001"},
            {col::ATINF_INDPRES, "1"},
            {col::AEMDF_CONTB_ICMS, "S"},          {col::AEMDF_CONS_FINAL, "0"},
            {col::MODA_COND_ENTREGA, "1"},         {col::PAYMENT_INDICATOR, "1"}};
}

// A product line worth 125.00 without taxes.
Values line(std::string_view number = "01") { return product_line(number); }

NfeRunParameters parameters() {
    NfeRunParameters p;
    p.emission_type.set("1");
    p.environment_type.set("1");
    p.tax_regime.set("3");
    p.utc_offset.set("-03");
    p.exempt_ie_text.set("ISENTO");
    p.emitter_uf.set("SP");
    p.emitter_country.set("BR");
    p.emitter_ie_flag.set("S");
    p.billing_flag.set("0");
    return p;
}

Written write(const Values& h, const Values& l, const NfeRunParameters& p = parameters()) {
    return write(p, {row_of(h, l)});
}

// ---------------------------------------------------------------- totals

TEST(TextLayoutClosing, AnInvoiceWithoutValuesClosesWithEmptyFields) {
    Routines r;
    Written w = write(header(), with(line(), {{col::ANFLN_VALOR_ENTR, "0"}, {col::ANFLN_VALOR_UNIT, "0"},
                                              {col::ANFLN_VALOR_LINHA, "0"}}));
    ASSERT_FALSE(w.refusal) << *w.refusal;
    EXPECT_EQ(w.lines.from("W"), (std::vector<std::string>{"W", "W02" + std::string(20, '|'), "X|1", "YA|",
                                                          "YA01|1|90||0.00"}));
}

TEST(TextLayoutClosing, TotalsRecordW02) {
    Routines r;
    // An item with ICMS and ST (CST 10), IPI, PIS and COFINS, freight,
    // insurance, a discount and other expenses: each total is what the
    // item's groups carry, vNF their sum; a return gives its IPI back as
    // vIPIDevol.
    const Values values{{col::ANFLN_COD_TRIB, "10"},     {col::ANFLN_BASE_ICMS, "100"},
                        {col::ANFLN_PERC_ICMS, "18"},    {col::ANFLN_VALOR_ICMS, "18"},
                        {col::ANFLN_BASE_SUBST, "50"},   {col::ANFLN_VALOR_SUBST, "5"},
                        {col::ANFLN_VALOR_FRETE, "3"},   {col::ANFLN_VALOR_SEGURO, "4"},
                        {col::ANFLN_VALOR_DSC, "2"},     {col::ANFLN_CST_IPI, "50"},
                        {col::ANFLN_VALOR_IPI, "7"},     {col::ANFLN_CST_PIS, "01"},
                        {col::ANFLN_VALOR_PIS, "1.10"},  {col::ANFLN_CST_COFINS, "01"},
                        {col::ANFLN_VALOR_COFINS, "1.20"}, {col::ANFLN_VALOR_DSPFIN, "8"},
                        {col::ANFLN_VALOR_LINHA, "150"}};
    struct Case {
        std::string why;
        Values header;
        std::string expected;
    } cases[] = {
        {"sale", {}, "W02|100.00|18.00|||50.00|5.00|||125.00|3.00|4.00|2.00||7.00||1.10|1.20|8.00|150.00|"},
        {"return", {{col::ATINF_FINALIDADE, "4"}},
         "W02|100.00|18.00|||50.00|5.00|||125.00|3.00|4.00|2.00|||7.00|1.10|1.20|8.00|150.00|"},
    };
    for (const Case& c : cases) {
        Written w = slsi0002_rig::write(parameters(), {row_of(with(header(), c.header), with(line(), values))}, true);
        ASSERT_FALSE(w.refusal) << c.why << ": " << *w.refusal;
        EXPECT_EQ(w.lines.find("W02"), c.expected) << c.why;
    }
    // Two items with 10 % of approximate taxes: products, vNF and vTotTrib
    // are the sums of both.
    r.on("CHK00171", [](Args a) {
        put_text(a[4], "01000");
        return 0;
    });
    Written two = write(parameters(), {row_of(header(), line("01")), row_of(header(), line("02"))});
    EXPECT_EQ(two.lines.find("W02"), "W02|||||||||250.00||||||||||250.00|25.00");
}

TEST(TextLayoutClosing, InterstateSharesOnlyWhenNotZero) {
    Routines r;
    // An interstate sale to a consumer: the destination state's share.
    const Values h = with(header(), {{col::AEMPR_ESTADO, "MG"}, {col::AEMDF_CONTB_ICMS, "N"},
                                     {col::AEMDF_CONS_FINAL, "1"}});
    const Values l = with(line(), {{col::ANFLN_BASE_DIF, "1000"},
                                   {col::ANFLN_PERC_FCP, "2"},
                                   {col::ANFLN_VALOR_DIF, "100"},
                                   {col::ANFLN_PERC_ICMS, "12"},
                                   {col::ANFLN_PERC_DIF, "6"}});
    Written shared = write(with(h, {{col::ANFCD_DATA_EMISSAO, "20170305"}}), l);
    const std::vector<std::string> closing = shared.lines.from("W");
    EXPECT_EQ(std::vector<std::string>(closing.begin() + 2, closing.begin() + 5),
              (std::vector<std::string>{"W04c|20.00", "W04e|48.00", "W04g|32.00"}));
    // From 2019 the destination state takes it all: no W04g.
    Written whole = write(with(h, {{col::ANFCD_DATA_EMISSAO, "20190305"}}), l);
    EXPECT_EQ(whole.lines.find("W04e"), "W04e|80.00");
    EXPECT_EQ(whole.lines.find("W04g"), "(none)");
    EXPECT_EQ(write(header(), line()).lines.find("W04c"), "(none)");
}

// dCompet is the issue date: the services are rendered when the invoice is
// issued, whenever the run writes it.
TEST(TextLayoutClosing, ServiceTotalsW17CarryTheIssueDate) {
    Routines r;
    Written w = write(header(), with(line(), {{col::ANFLN_BASE_ISS, "50"}, {col::ANFLN_VALOR_ISS, "2.50"}}));
    EXPECT_EQ(w.lines.find("W17"), "W17|125.00|50.00|2.50|||2019-12-30||||||");
    // An ICMS base above the ISS leaves vServ the services' value.
    Written n = write(header(), with(line(), {{col::ANFLN_BASE_ICMS, "125"}, {col::ANFLN_VALOR_ISS, "2.50"}}));
    EXPECT_EQ(n.lines.find("W17"), "W17|125.00||2.50|||2019-12-30||||||");
    const std::vector<std::string> closing = n.lines.from("W");
    EXPECT_EQ(closing[2], "W17|125.00||2.50|||2019-12-30||||||");
    EXPECT_EQ(write(header(), line()).lines.find("W17"), "(none)");
}

// ---------------------------------------------------------------- X

struct Carrier {
    std::string person = "J", ie = "123.456.789.012", country = "BR", flag = "S";
};

// The carrier's look-ups: CHK00157, CHK00053 (the IE flag) and CHK00080.
void carrier(Routines& r, const Carrier& c) {
    r.on("CHK00157", [c](Args a) {
        put_text(a[2], "001234567000199");
        put_text(a[3], "01234567890");
        put_text(a[4], "TRANSPORTADORA S\xC3O JO\xC3O & CIA");
        put_text(a[10], c.person);
        put_text(a[11], c.ie);
        put_text(a[18], "S\xC3O PAULO");
        put_text(a[19], "SP");
        put_text(a[20], c.country);
        return 0;
    });
    r.on("CHK00053", [c](Args a) {
        put_text(a[23], c.flag);
        return 0;
    });
    r.on("CHK00080", [](Args a) {
        put_text(a[2], "RUA DA ESTA\xC7\xC3O, 10 - CENTRO" + std::string(40, ' ') + "CORTADO AQUI");
        return 0;
    });
}

TEST(TextLayoutClosing, CarrierRecords) {
    const std::string x03 = "X03|TRANSPORTADORA SAO JOAO & CIA|";
    const std::string tail = "|RUA DA ESTACAO, 10 - CENTRO|SAO PAULO|";
    struct Case {
        std::string why;
        Carrier carrier;
        std::vector<std::string> expected;
    } cases[] = {
        {"company", {}, {x03 + "123456789012" + tail + "SP", "X04|01234567000199"}},
        {"IE not to be written", {.flag = "N"}, {x03 + tail + "SP", "X04|01234567000199"}},
        {"exempt", {.ie = "ISENTO"}, {x03 + "ISENTO" + tail + "SP", "X04|01234567000199"}},
        {"no IE", {.ie = ""}, {x03 + tail + "SP", "X04|01234567000199"}},
        {"fifteen digits", {.ie = "123456789012345"}, {x03 + "12345678901234" + tail + "SP", "X04|01234567000199"}},
        {"abroad", {.country = "AR"}, {x03 + "123456789012" + tail + "EX", "X04|01234567000199"}},
        {"individual", {.person = "F"}, {x03 + "123456789012" + tail + "SP", "X05|01234567890"}},
        {"blank person type", {.person = " "}, {x03 + "123456789012" + tail + "SP", "X04|01234567000199"}},
    };
    for (const Case& c : cases) {
        Routines r;
        carrier(r, c.carrier);
        Written w = write(with(header(), {{col::ANFCD_TRANSP, "00042"}}), line());
        const std::vector<std::string> closing = w.lines.from("X|1");
        ASSERT_GE(closing.size(), 3u) << c.why;
        EXPECT_EQ(std::vector<std::string>(closing.begin() + 1, closing.begin() + 3), c.expected) << c.why;
        EXPECT_EQ(r.calls("CHK00157"), 1u) << c.why;
    }
    // No carrier: no look-up.
    Routines r;
    Written none = write(header(), line());
    EXPECT_EQ(none.lines.from("X|1")[1], "YA|");
    EXPECT_EQ(r.calls("CHK00157"), 0u);
}

TEST(TextLayoutClosing, VehicleAndVolumeRecords) {
    Routines r;
    r.on("CHK00161", [](Args a) {
        std::string t(50 * 85, ' ');
        t.replace(0, 85,
                  fmt::format("{:6}{:<10}{:<10}{}{}{}{:11}{:<20} ", "", "1/2", "ACME", "00012", "00000012500",
                              "00000013750", "", "CAIXA DE PAPEL\xC3O"));
        t.replace(85, 85, fmt::format("{:6}{:10}{:10}{}{}{}{:11}{:20} ", "", "", "", "00000", "00000000000",
                                      "00000000000", "", ""));
        put_text(a[3], t);
        put_text(a[4], "02");
        return 0;
    });
    Written w = write(with(header(), {{col::ANFCD_OBS_TRNS, "ABC1D23 SP123456789"}}), line());
    const std::vector<std::string> closing = w.lines.from("X|1");
    EXPECT_EQ(std::vector<std::string>(closing.begin(), closing.begin() + 4),
              (std::vector<std::string>{"X|1", "X18|ABC1D23|SP|123456789", "X26|12|CAIXA DE PAPELAO|ACME|1/2|12.500|13.750",
                                        "X26||||||"}));
    // A plate alone; a note beyond the RNTC still makes the vehicle line.
    EXPECT_EQ(write(with(header(), {{col::ANFCD_OBS_TRNS, "ABC1D23"}}), line()).lines.find("X18"), "X18|ABC1D23||");
    EXPECT_EQ(write(with(header(), {{col::ANFCD_OBS_TRNS, std::string(40, ' ') + "NOTA"}}), line()).lines.find("X18"),
              "X18|||");
    // A count beyond the table stops at its 50 entries.
    r.on("CHK00161", [](Args a) {
        put_text(a[3], std::string(50 * 85, '0'));
        put_text(a[4], "60");
        return 0;
    });
    const std::vector<std::string> lines = write(header(), line()).lines.lines;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("X26|"); }),
              50);
}

// ---------------------------------------------------------------- Y, YA

// CHK00162 answering installments: due date (day, month, year) and value.
void installments(Routines& r, std::vector<std::pair<std::string, std::string>> rows, std::string count = "") {
    r.on("CHK00162", [rows, count](Args a) {
        std::string t(20 * 57, '0');
        for (std::size_t i = 0; i < rows.size(); ++i) {
            t.replace(i * 57, 2, fmt::format("{:02}", i + 1));
            t.replace(i * 57 + 2, 8, rows[i].first);
            t.replace(i * 57 + 45, 12, rows[i].second);
        }
        put_text(a[3], count.empty() ? fmt::format("{:02}", rows.size()) : count);
        put_text(a[4], t);
        return 0;
    });
}

TEST(TextLayoutClosing, BillAndPaymentRecords) {
    Routines r;
    // Written in their stored order, numbered by their places.
    installments(r, {{"05032020", "000000002500"}, {"30042020", "000000010000"}});
    Written w = write(header(), line());
    EXPECT_EQ(w.lines.from("Y"), (std::vector<std::string>{"Y", "Y02|123|125.00||125.00", "Y07|001|2020-03-05|25.00",
                                                           "Y07|002|2020-04-30|100.00", "YA|", "YA01|1|15||125.00"}));
    EXPECT_EQ(r.calls("CHK00125"), 0u);  // the run does not ask for the registration

    // The invoice type's reduction of 10 %, as the XML file's bill.
    Written reduced = write(with(header(), {{col::ATINF_PERC_REDUTOR, "10"}}), line());
    EXPECT_EQ(reduced.lines.from("Y"),
              (std::vector<std::string>{"Y", "Y02|123|112.50||112.50", "Y07|001|2020-03-05|22.50",
                                        "Y07|002|2020-04-30|90.00", "YA|", "YA01|1|15||112.50"}));

    // An adjustment or a return is not paid; the payment term shows only
    // as "0" or "1".
    struct Case {
        Values header;
        std::string ya01;
    } cases[] = {
        {{{col::ATINF_FINALIDADE, "3"}}, "YA01|1|90||0.00"},
        {{{col::ATINF_FINALIDADE, "4"}}, "YA01|1|90||0.00"},
        {{{col::PAYMENT_INDICATOR, "0"}}, "YA01|0|15||125.00"},
        {{{col::PAYMENT_INDICATOR, "2"}}, "YA01||15||125.00"},
        {{{col::PAYMENT_INDICATOR, " "}}, "YA01||15||125.00"},
    };
    for (const Case& c : cases) {
        Written cw = write(with(header(), c.header), line());
        EXPECT_EQ(cw.lines.find("Y02"), "Y02|123|125.00||125.00");
        ASSERT_FALSE(cw.lines.lines.empty());
        EXPECT_EQ(cw.lines.lines.back(), c.ya01);
    }

    // A count beyond the table stops at its 20 entries; the twelfth is 012.
    std::vector<std::pair<std::string, std::string>> many(20, {"01052020", "000000000625"});
    installments(r, many, "25");
    Written m = write(header(), line());
    const std::vector<std::string> bill = m.lines.from("Y");
    ASSERT_EQ(bill.size(), 1 + 1 + 20 + 2u);
    EXPECT_EQ(bill[1], "Y02|123|125.00||125.00");
    EXPECT_EQ(bill[13], "Y07|012|2020-05-01|6.25");

    // A bill that is not the invoice's value, or an installment without a
    // due date: the invoice is refused, nothing of it written.
    installments(r, {{"05032020", "000000005000"}, {"30042020", "000000010000"}});
    Written other = write(header(), line());
    EXPECT_EQ(other.refusal, "TOTAL DAS PARCELAS 150.00 DIFERE DO TOTAL DA NF 125.00");
    EXPECT_TRUE(other.lines.lines.empty());
    installments(r, {{"30042020", "000000010000"}, {"00000000", "000000002500"}});
    EXPECT_EQ(write(header(), line()).refusal, "PARCELA 02 SEM DATA DE VENCIMENTO");
}

// ---------------------------------------------------------------- Z, ZA

// CHK00160 answering for the invoice's texts: the lines by number.
void observations(Routines& r, std::map<std::string, std::map<int, std::string>> by_selector) {
    r.on("CHK00160", [by_selector](Args a) {
        const auto it = by_selector.find(std::string(a[3].str()));
        if (it == by_selector.end()) return 0;
        std::string table(99 * 55, ' ');
        int highest = 0;
        for (const auto& [n, text] : it->second) {
            table.replace(static_cast<std::size_t>(n - 1) * 55, std::min<std::size_t>(text.size(), 55), text);
            highest = std::max(highest, n);
        }
        put_text(a[4], fmt::format("{:02}", highest));
        put_text(a[5], table);
        return 0;
    });
}

TEST(TextLayoutClosing, AdditionalInformationRecordZ) {
    std::map<int, std::string> seven;
    for (int n = 1; n <= 7; ++n) seven[n] = fmt::format("L{}", n);
    std::map<int, std::string> full;
    for (int n = 1; n <= 99; ++n) full[n] = std::string(55, static_cast<char>('A' + n % 26));
    struct Case {
        std::string why;
        std::map<std::string, std::map<int, std::string>> lines;
        std::string expected;
    } cases[] = {
        {"no text", {}, "(none)"},
        {"one word a line", {{"ZZ", {{1, "PRIMEIRA"}, {2, "SEGUNDA"}}}}, "Z|PRIMEIRA SEGUNDA|"},
        {"a line missing", {{"00", {{1, "UM"}, {3, "TRES"}}}}, "Z||UM  TRES"},
        {"a full line keeps no blank", {{"00", {{1, std::string(55, 'X')}, {2, "FIM"}}}},
         "Z||" + std::string(55, 'X') + "FIM"},
        {"a blank last line", {{"00", {{1, "UM"}, {2, " "}}}}, "Z||UM "},
        {"five of seven fiscal lines", {{"ZZ", seven}}, "Z|L1 L2 L3 L4 L5 |"},
        {"translated", {{"ZZ", {{1, "OPERA\xC7\xC3O & S\xC3O"}}}}, "Z|OPERACAO & SAO|"},
    };
    for (const Case& c : cases) {
        Routines r;
        observations(r, c.lines);
        Written w = write(header(), line());
        EXPECT_EQ(w.lines.find("Z"), c.expected) << c.why;
    }
    // 99 full complementary lines stop at 5000 characters.
    Routines r;
    observations(r, {{"00", full}});
    const std::string z = write(header(), line()).lines.find("Z");
    EXPECT_EQ(z.size(), 3 + 5000u);
    EXPECT_EQ(z.substr(0, 3 + 55), "Z||" + full[1]);
}

TEST(TextLayoutClosing, FcpTotalsJoinTheFiscalText) {
    Routines r;
    r.on("CHK00084", [](Args a) {
        put_text(a[5], "020000000");  // FCP 2 percent
        return 0;
    });
    // 617.00 of base at 2 % gives 12.34 of FCP.
    const Values fcp = with(line(), {{col::ACLFI_COM_FCP, "S"},
                                     {col::ANFLN_PERC_ICMS, "20"},
                                     {col::ANFLN_BASE_ICMS, "617"},
                                     {col::ANFLN_VALOR_ICMS, "123.40"}});
    EXPECT_EQ(write(header(), fcp).lines.find("Z"), "Z|Total FCP= 12.34|");
    observations(r, {{"ZZ", {{1, "FISCO"}}}, {"00", {{1, "CLIENTE"}}}});
    EXPECT_EQ(write(header(), fcp).lines.find("Z"), "Z|FISCO Total FCP= 12.34|CLIENTE");
    // Behind seven lines the total line is the eighth: not among the five.
    std::map<int, std::string> seven;
    for (int n = 1; n <= 7; ++n) seven[n] = fmt::format("L{}", n);
    observations(r, {{"ZZ", seven}});
    EXPECT_EQ(write(header(), fcp).lines.find("Z"), "Z|L1 L2 L3 L4 L5 |");
    // With all 99 lines taken the total has no room and is dropped.
    observations(r, {{"ZZ", {{99, "ULTIMA"}}}});
    EXPECT_EQ(write(header(), fcp).lines.find("Z"), "Z|     |");
}

TEST(TextLayoutClosing, ExportRecordZAOnlyAbroadWithItsData) {
    Routines r;
    r.on("CHK00017", [](Args a) {
        put_text(a[3], "SP");
        put_text(a[4], "PORTO DE SANTOS");
        put_text(a[5], "");
        put_text(a[6], "00000");
        return 0;
    });
    const Values abroad = with(header(), {{col::AEMPR_PAIS, "AR"}});
    Written w = write(abroad, line());
    ASSERT_FALSE(w.lines.lines.empty());
    EXPECT_EQ(w.lines.lines.back(), "ZA|SP|PORTO DE SANTOS|");
    EXPECT_EQ(r.calls("CHK00017"), 1u);
    // Domestic invoices never ask.
    Written domestic = write(with(header(), {{col::AEMPR_ESTADO, "RJ"}}), line());
    EXPECT_EQ(domestic.lines.find("ZA"), "(none)");
    EXPECT_EQ(r.calls("CHK00017"), 1u);
    // No export row: no record.
    r.on("CHK00017", [](Args a) {
        put_text(a[6], "00003");
        return 0;
    });
    EXPECT_EQ(write(abroad, line()).lines.find("ZA"), "(none)");
}

// vServ is the value of the services alone (the goods values of the items
// with ISS), as the XML file's: never the ISS less the ICMS base, which
// comes out below zero beside any product with ICMS.
TEST(TextLayoutClosing, ServiceValueOfW17CountsOnlyTheItemsWithIss) {
    Routines r;
    const Values product = with(line("01"), {{col::ANFLN_BASE_ICMS, "250"},
                                             {col::ANFLN_PERC_ICMS, "18"},
                                             {col::ANFLN_VALOR_ICMS, "45"},
                                             {col::ANFLN_VALOR_ENTR, "250"},
                                             {col::ANFLN_QTD_IMP, "1"},
                                             {col::ANFLN_VALOR_UNIT, "250"},
                                             {col::ANFLN_VALOR_LINHA, "250"}});
    const Values service = with(line("02"), {{col::ANFLN_TIPO_LINHA, "S"},
                                             {col::ANFLN_BASE_ISS, "180"},
                                             {col::ANFLN_VALOR_ISS, "9"},
                                             {col::ANFLN_VALOR_ENTR, "180"},
                                             {col::ANFLN_QTD_IMP, "1"},
                                             {col::ANFLN_VALOR_UNIT, "180"},
                                             {col::ANFLN_VALOR_LINHA, "180"}});
    Written w = write(parameters(), {row_of(header(), product), row_of(header(), service)});
    ASSERT_FALSE(w.refusal) << *w.refusal;
    EXPECT_EQ(w.lines.find("W17"), "W17|180.00|180.00|9.00|||2019-12-30||||||");
    // Two services: both values.
    Written two =
        write(parameters(), {row_of(header(), with(service, {{col::ANFLN_LINHA_NOTA, "01"}})), row_of(header(), service)});
    EXPECT_EQ(two.lines.find("W17"), "W17|360.00|360.00|18.00|||2019-12-30||||||");
}

// The carrier's texts lose their accents by the 30 pairs of the translation
// table, in its order; a lower-case "\xE0" is not among them and stays, and
// so do "&", "<", ">" and the quotes; a "|" becomes a blank, so the record
// keeps its fields.
TEST(TextLayoutClosing, TheCarriersTextsTakeTheThirtyPairs) {
    const std::string from = std::string(kTranslationFrom) + "\xE0&<>\"'|x";
    Routines r;
    r.on("CHK00157", [from](Args a) {
        put_text(a[4], from);
        put_text(a[18], from.substr(0, 30));
        put_text(a[20], "BR");
        return 0;
    });
    const std::string x03 = write(with(header(), {{col::ANFCD_TRANSP, "00042"}}), line()).lines.find("X03");
    EXPECT_EQ(x03, "X03|aeiouaoaeoucAEIOUAOAEOUCAAAOo \xE0&<>\"' x|||aeiouaoaeoucAEIOUAOAEOUCAAAOo|  ");
}

}  // namespace slsi0002_closing
}  // namespace
}  // namespace erp::sls
