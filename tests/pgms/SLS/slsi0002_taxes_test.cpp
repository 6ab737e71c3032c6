// The NF-e text layout's item-tax records: the Simples Nacional ICMS
// records, the IPI group, import tax, PIS and COFINS, the destination
// state's ICMS, ISSQN and the returned IPI, from item entries held in
// memory; then their place among an invoice's lines, written from rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "routines/STDR/STDR0024.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/slsi0002_writer_rig.hpp"

namespace erp::sls::slsi0002_taxes_test {
namespace {

namespace slsi0002_taxes {

using TaxInvoice = TextLayoutWriter::TaxInvoice;

Decimal dec(std::string_view s) { return Decimal::parse(s); }

class Lines : public RecordSink {
public:
    void put(const RecordLine& line) override { lines.push_back(line.text()); }
    std::vector<std::string> lines;
};

// An invoice of the regime in the country: a sale to municipality 3509502.
TaxInvoice invoice(std::string_view regime = "3") {
    TaxInvoice i;
    i.tax_regime = regime;
    i.fin_nfe = "1";
    i.city_code = "3509502";
    i.country_code = "1058";
    return i;
}

// An item of origin "0" without any tax.
ItemEntry item() {
    ItemEntry e{};
    e.origin.set("0");
    return e;
}

std::vector<std::string> tax_lines(const ItemEntry& e, const TaxInvoice& i = invoice()) {
    Lines out;
    TextLayoutWriter::write_item_tax_records(e, i, out);
    return out.lines;
}

using Lists = std::vector<std::string>;

struct Case {
    std::string why;
    std::function<void(ItemEntry&)> set;
    Lists expected;
};

void expect_cases(const std::vector<Case>& cases, const TaxInvoice& i) {
    for (const Case& c : cases) {
        ItemEntry e = item();
        c.set(e);
        EXPECT_EQ(tax_lines(e, i), c.expected) << c.why;
    }
}

// ST 18.00 of which FCP-ST 2.00 on a base of 1000.00: 180.00 of which 20.00.
void st_with_fcp(ItemEntry& e) {
    e.mod_bcst.set(Decimal(4));
    e.base_subst.set(Decimal(1000));
    e.perc_subst.set(Decimal(18));
    e.value_subst.set(Decimal(180));
    e.item_fcp_st_rate.set(Decimal(2));
    e.fcp_st_value.set(Decimal(20));
}

// ---------------------------------------------------------------- N10c-N10h

TEST(SimplesNacionalRecords, OneRecordByCsosn) {
    const std::vector<Case> cases = {
        {"101, credit rate without amount",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(101));
             e.perc_cred_sn.set(dec("1.25"));
         },
         {"N10c|0|101|1.25|"}},
        {"400", [](ItemEntry& e) { e.csosn.set(Decimal(400)); }, {"N10d|0|400"}},
        {"103 with values", [](ItemEntry& e) {
             e.csosn.set(Decimal(103));
             st_with_fcp(e);
         }, {"N10d|0|103"}},
        {"201: the FCP-ST share apart",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(201));
             st_with_fcp(e);
         },
         {"N10e|0|201|4|||1000.00|16.00|160.00|1000.00|2.00|20.00||"}},
        {"201 without FCP-ST amount: no FCP-ST base",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(201));
             st_with_fcp(e);
             e.fcp_st_value.set(Decimal());
         },
         {"N10e|0|201|4|||1000.00|16.00|180.00||2.00|||"}},
        {"202: margin and reduction always edited",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(202));
             st_with_fcp(e);
         },
         {"N10f|0|202|4|0.00|0.00|1000.00|16.00|160.00|1000.00|2.00|20.00"}},
        {"203 with the ST rate all FCP-ST",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(203));
             st_with_fcp(e);
             e.perc_subst.set(Decimal(2));
             e.perc_mva_st.set(dec("40"));
         },
         {"N10f|0|203|4|40.00|0.00|1000.00||160.00|1000.00|2.00|20.00"}},
        {"500: ST charged before with its FCP-ST share, four empty fields",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(500));
             st_with_fcp(e);
         },
         {"N10g|0|500|1000.00|18.00|180.00|1000.00|2.00|20.00||||"}},
        {"500 without FCP-ST amount",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(500));
             st_with_fcp(e);
             e.fcp_st_value.set(Decimal());
         },
         {"N10g|0|500|1000.00|18.00|180.00||2.00|||||"}},
        {"900 in full",
         [](ItemEntry& e) {
             e.csosn.set(Decimal(900));
             e.mod_bc.set(Decimal(3));
             e.base_icms.set(Decimal(500));
             e.red_bc_icms.set(dec("10"));
             e.perc_icms.set(Decimal(12));
             e.value_icms.set(Decimal(54));
             st_with_fcp(e);
             e.perc_mva_st.set(dec("35.5"));
             e.perc_cred_sn.set(dec("2.56"));
             e.value_cred_sn.set(dec("12.80"));
         },
         {"N10h|0|900|3|500.00|10.00|12.00|54.00|4|35.50||1000.00|16.00|160.00|1000.00|2.00|20.00|2.56|12.80"}},
        {"900 without values", [](ItemEntry& e) { e.csosn.set(Decimal(900)); }, {"N10h|0|900|0|||||0||||||||||"}},
        {"a code not in the table", [](ItemEntry& e) { e.csosn.set(Decimal(999)); },
         {"N10h|0|999|0|||||0||||||||||"}},
        {"a blank code", [](ItemEntry& e) { text_store(e.csosn.bytes(), "   "); },
         {"N10h|0|   |0|||||0||||||||||"}},
    };
    expect_cases(cases, invoice("1"));
    EXPECT_EQ(std::string("N10d|0|400").size(), 10u);
}

TEST(SimplesNacionalRecords, NoneOutsideTheRegime) {
    for (const char* regime : {"3", "2", " "}) {
        for (int csosn : {101, 400, 500, 900}) {
            ItemEntry e = item();
            e.csosn.set(Decimal(csosn));
            st_with_fcp(e);
            EXPECT_EQ(tax_lines(e, invoice(regime)), Lists{}) << regime << " " << csosn;
        }
    }
}

// ---------------------------------------------------------------- STDR0024

// What the formatter was asked: its mask and its value.
struct Asked {
    char mask;
    Decimal value;
};

// The formatter answering "7" to every call, recording what it was asked.
class FormatterFake {
public:
    std::vector<Asked> asked() const {
        std::vector<Asked> out;
        for (const RecordedCall& c : fake_.calls()) {
            SNum<10, 8> number;
            text_store(number.bytes(), c.args[2]);
            out.push_back({c.args[0][0], number.value()});
        }
        return out;
    }

private:
    RecordingFake fake_{routines::STDR0024, [](Args a) {
                            text_store(a[1].bytes(), std::string("7\0", 2));
                            return 0;
                        }};
};

TEST(NumberFormatterCalls, AZeroThatMayBeEmptyNeverReachesTheFormatter) {
    // Every field of N10h may be empty: an item without values asks nothing.
    {
        FormatterFake formatter;
        ItemEntry e = item();
        e.csosn.set(Decimal(900));
        e.cst_pis.set("49");
        e.cst_cofins.set("01");
        EXPECT_EQ(tax_lines(e, invoice("1")),
                  (Lists{"N10h|0|900|0|||||0||||||||||", "Q", "Q05|49|", "Q07||", "S", "S02|01|||"}));
        EXPECT_TRUE(formatter.asked().empty());
    }
    // Fields edited always ask for their zero; a value asks with its mask.
    {
        FormatterFake formatter;
        ItemEntry e = item();
        e.csosn.set(Decimal(202));
        e.dest_state_flag.set("S");
        e.p_icms_inter_part.set(Decimal(60));
        EXPECT_EQ(tax_lines(e, invoice("1")), (Lists{"N10f|0|202|0|7|7||||||", "NA||||||7|||7|"}));
        const std::vector<Asked> asked = formatter.asked();
        ASSERT_EQ(asked.size(), 4u);
        EXPECT_EQ(asked[0].mask, '3');
        EXPECT_TRUE(asked[0].value.is_zero() && asked[1].value.is_zero());
        EXPECT_EQ(asked[2].mask, '1');  // the sharing percentage
        EXPECT_EQ(asked[2].value, Decimal(60));
        EXPECT_TRUE(asked[3].value.is_zero());  // the issuer state's ICMS
    }
    // A difference below zero is passed as it is.
    {
        FormatterFake formatter;
        ItemEntry e = item();
        e.csosn.set(Decimal(201));
        e.item_fcp_st_rate.set(Decimal(2));
        tax_lines(e, invoice("1"));
        const std::vector<Asked> asked = formatter.asked();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].value, Decimal(-2));
    }
}

TEST(NumberFormatterCalls, ADifferenceBelowZeroIsWrittenWithItsSign) {
    ItemEntry e = item();
    e.csosn.set(Decimal(201));
    e.mod_bcst.set(Decimal(4));
    e.item_fcp_st_rate.set(Decimal(2));
    e.fcp_st_value.set(dec("0.50"));
    EXPECT_EQ(tax_lines(e, invoice("1")), Lists{"N10e|0|201|4||||-2.00|-0.50||2.00|0.50||"});
}

// ---------------------------------------------------------------- O, NA

TEST(IpiAndDestinationStateRecords, IpiGroupBySituation) {
    const auto ipi = [](std::string_view cst) {
        return [cst](ItemEntry& e) {
            e.cst_ipi.set(cst);
            e.ipi_framework.set(Decimal(999));
            e.base_ipi.set(Decimal(100));
            e.perc_ipi.set(Decimal(10));
            e.value_ipi.set(Decimal(10));
        };
    };
    std::vector<Case> cases = {
        {"50 taxed", ipi("50"), {"O||||999", "O07|50|10.00", "O10|100.00|10.00"}},
        {"53 not taxed", ipi("53"), {"O||||999", "O08|53"}},
        {"blank", ipi("  "), {}},
        {"10 not in the list", ipi("10"), {}},
        {"00 without values",
         [](ItemEntry& e) {
             e.cst_ipi.set("00");
             e.ipi_framework.set(Decimal(1));
         },
         {"O||||001", "O07|00|", "O10||"}},
    };
    expect_cases(cases, invoice());

    // A return of goods leaves the amount to UA03; O10 keeps base and rate.
    TaxInvoice returned = invoice();
    returned.fin_nfe = "4";
    expect_cases({{"00 returned", ipi("00"), {"O||||999", "O07|00|", "O10|100.00|10.00"}}}, returned);
}

TEST(IpiAndDestinationStateRecords, DestinationStateShareHasTenFields) {
    const auto share = [](ItemEntry& e) {
        e.dest_state_flag.set("S");
        e.base_dif.set(Decimal(1000));
        e.p_icms_uf_dest.set(Decimal(18));
        e.p_icms_inter.set(Decimal(12));
        e.p_icms_inter_part.set(Decimal(100));
        e.v_icms_uf_dest.set(Decimal(60));
    };
    const std::vector<Case> cases = {
        {"no FCP rate: no FCP base nor rate; the issuer's share edited at zero", share,
         {"NA|1000.00|||18.00|12.00|100||60.00|0.00|"}},
        {"with FCP",
         [&](ItemEntry& e) {
             share(e);
             e.perc_fcp.set(Decimal(2));
             e.v_fcp_uf_dest.set(Decimal(20));
             e.p_icms_inter_part.set(Decimal(80));
             e.v_icms_uf_dest.set(Decimal(48));
             e.v_icms_uf_remet.set(Decimal(12));
         },
         {"NA|1000.00|1000.00|2.00|18.00|12.00|80||48.00|12.00|20.00"}},
        {"flag N", [&](ItemEntry& e) {
             share(e);
             e.dest_state_flag.set("N");
         }, {}},
    };
    expect_cases(cases, invoice());
    ItemEntry e = item();
    share(e);
    const std::string na = tax_lines(e)[0];
    EXPECT_EQ(std::count(na.begin(), na.end(), '|'), 10);
}

// ---------------------------------------------------------------- Q to T

TEST(PisAndCofinsRecords, PisGroupBySituation) {
    const auto pis = [](std::string_view cst, std::string_view base, std::string_view rate, std::string_view amount) {
        return [=](ItemEntry& e) {
            e.cst_pis.set(cst);
            e.base_pis.set(dec(base));
            e.perc_pis.set(dec(rate));
            e.value_pis.set(dec(amount));
            e.qty_delivered.set(Decimal(10));
        };
    };
    const std::vector<Case> cases = {
        {"01", pis("01", "1000", "1.65", "16.50"), {"Q", "Q02|01|1000.00|1.65|16.50"}},
        {"02 without rate and amount", pis("02", "1000", "0", "0"), {"Q", "Q02|02|1000.00||"}},
        {"03 by quantity", pis("03", "0", "0", "5"), {"Q", "Q03|03|10.0000|0.5000|5.00"}},
        {"03 without amount", pis("03", "0", "0", "0"), {"Q", "Q03|03|10.0000|0.0000|"}},
        {"03 a quotient cut, not rounded",
         [&](ItemEntry& e) {
             pis("03", "0", "0", "2")(e);
             e.qty_delivered.set(Decimal(3));
         },
         {"Q", "Q03|03|3.0000|0.6666|2.00"}},
        {"03 without quantity",
         [&](ItemEntry& e) {
             pis("03", "0", "0", "5")(e);
             e.qty_delivered.set(Decimal());
         },
         {"Q", "Q03|03|0.0000|0.0000|5.00"}},
        {"07", pis("07", "1000", "1.65", "16.50"), {"Q", "Q04|07"}},
        {"04", pis("04", "0", "0", "0"), {"Q", "Q04|04"}},
        {"49", pis("49", "1000", "1.65", "16.50"), {"Q", "Q05|49|16.50", "Q07|1000.00|1.65"}},
        {"70 without base and rate", pis("70", "0", "0", "3"), {"Q", "Q05|70|3.00", "Q07||"}},
        {"99", pis("99", "1", "1", "1"), {"Q", "Q05|99|1.00", "Q07|1.00|1.00"}},
        {"57", pis("57", "1000", "1.65", "16.50"), {}},
        {"68", pis("68", "1000", "1.65", "16.50"), {}},
        {"80", pis("80", "1000", "1.65", "16.50"), {}},
        {"blank", pis("  ", "1000", "1.65", "16.50"), {}},
    };
    expect_cases(cases, invoice());
}

TEST(PisAndCofinsRecords, SubstitutionGroupsFollowTheirAmount) {
    const std::vector<Case> cases = {
        {"PIS ST without PIS group",
         [](ItemEntry& e) {
             e.base_pis_st.set(Decimal(100));
             e.perc_pis_st.set(Decimal(2));
             e.value_pis_st.set(Decimal(2));
         },
         {"R|2.00", "R02|100.00|2.00"}},
        {"PIS ST amount zero", [](ItemEntry& e) {
             e.base_pis_st.set(Decimal(100));
             e.perc_pis_st.set(Decimal(2));
         }, {}},
        {"a blank PIS code and COFINS 04", [](ItemEntry& e) { e.cst_cofins.set("04"); }, {"S", "S04|04"}},
        {"both contributions with ST, in order",
         [](ItemEntry& e) {
             e.cst_pis.set("01");
             e.base_pis.set(Decimal(1000));
             e.perc_pis.set(dec("1.65"));
             e.value_pis.set(dec("16.50"));
             e.value_pis_st.set(dec("1.10"));
             e.cst_cofins.set("01");
             e.base_cofins.set(Decimal(1000));
             e.perc_cofins.set(dec("7.6"));
             e.value_cofins.set(Decimal(76));
             e.base_cofins_st.set(Decimal(50));
             e.perc_cofins_st.set(Decimal(3));
             e.value_cofins_st.set(dec("1.50"));
             e.qty_delivered.set(Decimal(4));
         },
         {"Q", "Q02|01|1000.00|1.65|16.50", "R|1.10", "R02||", "S", "S02|01|1000.00|7.60|76.00", "T|1.50",
          "T02|50.00|3.00"}},
        {"COFINS by quantity from its own amount",
         [](ItemEntry& e) {
             e.cst_cofins.set("03");
             e.value_cofins.set(Decimal(1));
             e.value_pis.set(Decimal(9));
             e.qty_delivered.set(Decimal(3));
         },
         {"S", "S03|03|3.0000|0.3333|1.00"}},
    };
    expect_cases(cases, invoice());
}

// ---------------------------------------------------------------- P, U, UA

TEST(ImportServiceAndReturnedRecords, ImportTaxAlwaysEdited) {
    const std::vector<Case> cases = {
        {"flag S, all zero", [](ItemEntry& e) { e.import_flag.set("S"); }, {"P|0.00|0.00|0.00|0.00"}},
        {"flag S",
         [](ItemEntry& e) {
             e.import_flag.set("S");
             e.base_ii.set(Decimal(1000));
             e.customs_expenses.set(dec("35.9"));
             e.value_ii.set(Decimal(140));
             e.value_iof.set(dec("3.8"));
         },
         {"P|1000.00|35.90|140.00|3.80"}},
        {"flag N with an amount",
         [](ItemEntry& e) {
             e.import_flag.set("N");
             e.value_ii.set(Decimal(140));
         },
         {}},
    };
    expect_cases(cases, invoice());
}

// A service (an ISS value) has its ISSQN record U, as the XML file has its
// ISSQN group; an item without ISS has none.
TEST(ImportServiceAndReturnedRecords, ServiceTaxOfEveryService) {
    const auto service = [](ItemEntry& e) {
        e.base_iss.set(Decimal(1000));
        e.perc_iss.set(Decimal(5));
        e.value_iss.set(Decimal(50));
        e.service_code.set(Decimal(1401));
    };
    TaxInvoice abroad = invoice();
    abroad.abroad = true;
    TaxInvoice abroad_no_country = abroad;
    abroad_no_country.country_code = "";
    struct UCase {
        std::string why;
        TaxInvoice invoice;
        std::function<void(ItemEntry&)> set;
        Lists expected;
    } cases[] = {
        {"in the country", invoice(), service, {"U|1000.00|5.00|50.00|3509502|14.01||||||01||3509502|||2"}},
        {"abroad", abroad, service, {"U|1000.00|5.00|50.00|9999999|14.01||||||01||9999999|1058||2"}},
        {"abroad without a country", abroad_no_country, service,
         {"U|1000.00|5.00|50.00|9999999|14.01||||||01||9999999|||2"}},
        {"service-list code 0000",
         invoice(),
         [&](ItemEntry& e) {
             service(e);
             e.service_code.set(Decimal());
             e.perc_iss.set(Decimal());
         },
         {"U|1000.00||50.00|3509502|00.00||||||01||3509502|||2"}},
        {"service-list code 0107", invoice(),
         [&](ItemEntry& e) {
             service(e);
             e.service_code.set(Decimal(107));
         },
         {"U|1000.00|5.00|50.00|3509502|01.07||||||01||3509502|||2"}},
        {"no ICMS either", invoice(),
         [&](ItemEntry& e) {
             service(e);
             e.value_icms.set(Decimal());
         },
         {"U|1000.00|5.00|50.00|3509502|14.01||||||01||3509502|||2"}},
        {"no ISS", invoice(),
         [&](ItemEntry& e) {
             service(e);
             e.value_iss.set(Decimal());
         },
         {}},
    };
    for (const UCase& c : cases) {
        ItemEntry e = item();
        c.set(e);
        const Lists lines = tax_lines(e, c.invoice);
        EXPECT_EQ(lines, c.expected) << c.why;
        if (!lines.empty()) {
            EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '|'), 16) << c.why;
        }
    }
}

TEST(ImportServiceAndReturnedRecords, ReturnedIpiOnlyOnAReturnWithIpi) {
    struct RCase {
        std::string why;
        std::string_view fin_nfe;
        std::string_view ipi;
        Lists expected;
    } cases[] = {
        {"return with IPI", "4", "30", {"UA|100.00", "UA03|30.00"}},
        {"return without IPI", "4", "0", {}},
        {"adjustment with IPI", "3", "30", {}},
        {"sale with IPI", "1", "30", {}},
    };
    for (const RCase& c : cases) {
        ItemEntry e = item();
        e.value_ipi.set(dec(c.ipi));
        TaxInvoice i = invoice();
        i.fin_nfe = c.fin_nfe;
        Lines out;
        TextLayoutWriter::write_returned_ipi_records(e, i, out);
        EXPECT_EQ(out.lines, c.expected) << c.why;
    }
}

// ---------------------------------------------------------------- in an invoice

// The routines an invoice calls answer "not found"; CHK00112 gives an
// entry invoice's item one import declaration.
struct QuietRoutines : slsi0002_rig::Routines {
    QuietRoutines() {
        on("CHK00112", [](Args a) {
            std::string t(50 * 91, ' ');
            t.replace(0, 10, "2012345678");
            text_store(a[4].bytes(), "01");
            text_store(a[5].bytes(), t);
            return 0;
        });
    }
};

using slsi0002_rig::Values;

// A sale from SP to a taxpayer in SP, municipality 3509502, with one item
// that carries ICMS, IPI, PIS and COFINS.
Values sale() {
    return {{col::ANFCD_TIPO_NOTA, "S"},      {col::ANFCD_NUM_NOTA, "0000000123"},
            {col::ANFCD_CLIENTE, "00001"},    {col::ANFCD_TIPO_EMPR, "C"},
            {col::ANFCD_DATA_EMISSAO, "20200305"}, {col::ANFCD_UF, "SP"},
            {col::ANFCD_END_RETI, "00"},      {col::ANFCD_END_ENTR, "00"},
            {col::AEMPR_ESTADO, "SP"},        {col::AEMPR_PAIS, "BR"},
            {col::COD_PAIS_IBGE, "01058"},    {col::COD_MUNIC_IBGE, "3509502"},
            {col::ATINF_FINALIDADE, "1"},     {col::AEMDF_CONTB_ICMS, "S"},
            {col::ATINF_INDPRES, "1"},
            {col::AEMDF_CONS_FINAL, "0"},     {col::ANFLN_LINHA_NOTA, "01"},
            {col::ANFLN_TIPO_LINHA, "P"},     {col::ANFLN_PRODUTO, "ROL-6204"},
            {col::ANFLN_COD_TRIB, "00"},      {col::ANFLN_COD_ORIG, "0"},
            {col::ANFLN_CSOSN, "500"},        {col::ANFLN_QTD_IMP, "10"},
            {col::ANFLN_QTD_ENTR, "10"},      {col::ANFLN_VALOR_ENTR, "1000"},
            {col::ANFLN_VALOR_UNIT, "100"},
            {col::ANFLN_BASE_ICMS, "1000"},   {col::ANFLN_PERC_ICMS, "12"},
            {col::ANFLN_VALOR_ICMS, "120"},   {col::ANFLN_CST_IPI, "50"},
            {col::ANFLN_BASE_IPI, "1000"},    {col::ANFLN_PERC_IPI, "5"},
            {col::ANFLN_VALOR_IPI, "50"},     {col::ANFLN_CST_PIS, "01"},
            {col::ANFLN_BASE_PIS, "1000"},    {col::ANFLN_PERC_PIS, "1.65"},
            {col::ANFLN_VALOR_PIS, "16.5"},   {col::ANFLN_CST_COFINS, "01"},
            {col::ANFLN_BASE_COFINS, "1000"}, {col::ANFLN_PERC_COFINS, "7.6"},
            {col::ANFLN_VALOR_COFINS, "76"},  {col::ACLFI_COD_LST, "1401"},
            {col::ACLFI_COM_FCP, "N"}};
}

// The same item as a service: ISS in place of ICMS.
Values as_service(Values v) {
    v[col::ANFLN_TIPO_LINHA] = "S";
    v[col::ANFLN_BASE_ICMS] = "0";
    v[col::ANFLN_PERC_ICMS] = "0";
    v[col::ANFLN_VALOR_ICMS] = "0";
    v[col::ANFLN_BASE_ISS] = "1000";
    v[col::ANFLN_PERC_ISS] = "5";
    v[col::ANFLN_VALOR_ISS] = "50";
    return v;
}

Lists invoice_lines(const Values& values, std::string_view regime = "3") {
    NfeRunParameters p;
    p.tax_regime.set(regime);
    p.emitter_uf.set("SP");
    p.emitter_country.set("BR");
    InvoiceRow row;
    for (const auto& [c, v] : values) row.put(c, v);
    const slsi0002_rig::Written w = slsi0002_rig::write(p, {row});
    EXPECT_FALSE(w.refusal) << *w.refusal;
    // The item's lines from its record M up to the invoice's totals.
    const std::vector<std::string> upto = w.lines.before("W");
    const auto m = std::find_if(upto.begin(), upto.end(), [](const std::string& l) { return l.starts_with("M|"); });
    return Lists(m, upto.end());
}

TEST(ItemTaxRecordsInAnInvoice, EveryGroupInItsPlace) {
    QuietRoutines routines;
    EXPECT_EQ(invoice_lines(sale()),
              (Lists{"M|", "N", "N02|0|00|0|1000.00|12.00|120.00||", "O||||000", "O07|50|50.00",
                     "O10|1000.00|5.00", "Q", "Q02|01|1000.00|1.65|16.50", "S", "S02|01|1000.00|7.60|76.00"}));
    // A service: no ICMS records, its ISSQN record U last, as the XML file's
    // service form.
    EXPECT_EQ(invoice_lines(as_service(sale())),
              (Lists{"M|", "O||||000", "O07|50|50.00", "O10|1000.00|5.00", "Q", "Q02|01|1000.00|1.65|16.50", "S",
                     "S02|01|1000.00|7.60|76.00", "U|1000.00|5.00|50.00|3509502|14.01||||||01||3509502|||2"}));
    // An item with both ISS and ICMS is refused, as by the XML generator.
    Values both = as_service(sale());
    both[col::ANFLN_VALOR_ICMS] = "120";
    InvoiceRow row;
    for (const auto& [c, v] : both) row.put(c, v);
    NfeRunParameters p;
    p.tax_regime.set("3");
    EXPECT_EQ(slsi0002_rig::write(p, {row}).refusal, "LINHA 01 COM VALOR DE ISS E DE ICMS");
    // Under Simples Nacional the CSOSN's record stands after N.
    const Lists simples = invoice_lines(sale(), "1");
    EXPECT_EQ(Lists(simples.begin(), simples.begin() + 4),
              (Lists{"M|", "N", "N10g|0|500||||||||||", "O||||000"}));
}

TEST(ItemTaxRecordsInAnInvoice, AReturnFromAbroadWithImportTax) {
    QuietRoutines routines;
    Values v = sale();
    v[col::ANFCD_TIPO_NOTA] = "E";
    v[col::ATINF_FINALIDADE] = "4";
    v[col::AEMPR_PAIS] = "AR";
    v[col::ANFLN_CST_PIS] = "  ";
    v[col::ANFLN_CST_COFINS] = "  ";
    v[col::ANFLN_VALOR_II] = "12.34";
    // A PIS value without a situation that states it: refused, never
    // written without it.
    {
        InvoiceRow row;
        for (const auto& [c, value] : v) row.put(c, value);
        NfeRunParameters p;
        p.tax_regime.set("3");
        EXPECT_EQ(slsi0002_rig::write(p, {row}).refusal, "LINHA 01: CST DO PIS    NAO LEVA O VALOR DO PIS");
    }
    v[col::ANFLN_VALOR_PIS] = "0";
    v[col::ANFLN_VALOR_COFINS] = "0";
    const Lists lines = invoice_lines(v);
    EXPECT_EQ(Lists(lines.begin() + 3, lines.end()),
              (Lists{"O||||000", "O07|50|", "O10|1000.00|5.00", "P|0.00|0.00|12.34|0.00", "UA|100.00",
                     "UA03|50.00"}));
    // A service abroad: the municipality 9999999 and the country; a
    // country without a code gives U none.
    const Lists service = invoice_lines(as_service(v));
    EXPECT_NE(std::find(service.begin(), service.end(), "U|1000.00|5.00|50.00|9999999|14.01||||||01||9999999|1058||2"),
              service.end());
    v[col::COD_PAIS_IBGE] = "00000";
    const Lists no_country = invoice_lines(as_service(v));
    EXPECT_NE(std::find(no_country.begin(), no_country.end(), "U|1000.00|5.00|50.00|9999999|14.01||||||01||9999999|||2"),
              no_country.end());
}

}  // namespace slsi0002_taxes
}  // namespace
}  // namespace erp::sls
