// SLSI0001's groups between the identification and the totals, written
// from rows held in memory with the outside routines answered by fakes:
// the issuer, recipient, pick-up and delivery groups, the item frame, the
// product group with import declarations, order reference, batches and
// medicine data, and the taxes frame with its ICMS dispatch.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/slsi0001_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/nfe_schema.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::sls::slsi0001_groups_test {
namespace {

namespace groups_test {

Decimal dec(std::string_view s) { return Decimal::parse(s); }

using slsi0001_rig::group;
using slsi0001_rig::has;
using slsi0001_rig::line;

class Groups : public ::testing::Test {
protected:
    void SetUp() override {
        // The emitter in full: its CPF too, the IE with dots, phone,
        // municipal registration and CNAE; no DANFE format.
        p_ = slsi0001_rig::parameters();
        p_.danfe_format.clear();
        p_.emitter_name.set("IND\xDASTRIA DE TESTE S.A.");
        p_.emitter_cpf.set("12345678909");
        p_.emitter_ie.set("123.456.789.110");
        p_.emitter_phone.set("(19) 3232-4545");
        p_.emitter_im.set("98765");
        p_.emitter_cnae.set("2814301");
    }

    // The first row of an invoice: header and one product line. The
    // recipient's IE with dots, no nature of operation, a blank delivery
    // address code.
    InvoiceRow header(std::string_view type = "S") {
        InvoiceRow r = slsi0001_rig::header(type);
        slsi0001_rig::put(r, {{col::AEMPR_INSC_EST, "123.456.789.012"}, {col::ANFCD_END_ENTR, "  "},
                              {col::ANTOP_DESCRICAO, ""}});
        return r;
    }

    // No item carries both an ISS and an ICMS value: a row with both gives
    // its ISS to a service line of its own.
    static std::vector<InvoiceRow> services_apart(InvoiceRow r) {
        const auto zero = [&r](col::Column c) {
            return r.text(c).find_first_of("123456789") == std::string_view::npos;
        };
        if (zero(col::ANFLN_VALOR_ISS) || zero(col::ANFLN_VALOR_ICMS)) return {r};
        InvoiceRow service = r;
        line(service, "02", "S");
        service.put(col::ANFLN_VALOR_ICMS, "0");
        r.put(col::ANFLN_VALOR_ISS, "0");
        return {r, service};
    }

    // Writes the invoice with the steps of `steps_` and answers its file.
    std::string write(std::vector<InvoiceRow> rows) {
        slsi0001_rig::begin(gen_, p_, folder_);
        for (std::size_t i = 0; i < steps_.size(); ++i) gen_.steps()[i] = steps_[i];
        const slsi0001_rig::Written w = slsi0001_rig::write_invoice(gen_, std::move(rows));
        EXPECT_EQ(w.refusal, std::nullopt);
        return w.xml;
    }
    std::string write(InvoiceRow row) { return write(std::vector<InvoiceRow>{row}); }

    // Sets a routine's answer; every call is recorded.
    void answer(std::string_view routine, std::function<void(Args)> fill) { routines_.answer(routine, fill); }

    NfeRunParameters p_;
    NfeSteps steps_;
    erp::testing::TempFolder temp_;
    std::string folder_ = temp_.path().string();
    NfeXmlGenerator gen_;

    // By default: no e-mail, no FCI record, no unit abbreviation, nothing else.
    slsi0001_rig::Routines routines_;
    RecordingFake& email_ = routines_.fake("CHK00197");
    RecordingFake& address_ = routines_.fake("CHK00113");
    RecordingFake& municipality_ = routines_.fake("CHK00099");
    RecordingFake& unit_ = routines_.fake("CHK00022");
    RecordingFake& order_ = routines_.fake("CHK00122");
    RecordingFake& declarations_ = routines_.fake("CHK00112");
    RecordingFake& additions_ = routines_.fake("CHK00118");
};

// ---------------------------------------------------------------- emit

TEST_F(Groups, IssuerGroupByItsParametersAndTheInvoiceTotals) {
    struct Case {
        std::string why;
        std::function<void(NfeRunParameters&, InvoiceRow&)> change;
        std::vector<std::string> present, absent;
    };
    const auto st_total = [](InvoiceRow& r) {
        r.put(col::ANFLN_COD_TRIB, "10");
        r.put(col::ANFLN_PERC_SUBST, "18");
        r.put(col::ANFLN_BASE_SUBST, "200");
        r.put(col::ANFLN_VALOR_SUBST, "36");
        r.put(col::ANFLN_PERC_ICMS, "18");
        r.put(col::ANFLN_BASE_ICMS, "125");
        r.put(col::ANFLN_VALOR_ICMS, "22.5");
    };
    const Case cases[] = {
        {"CNPJ and the usual values", [](auto&, auto&) {},
         {"<emit><CNPJ>12345678000195</CNPJ><xNome>INDUSTRIA DE TESTE S.A.</xNome><enderEmit>"
          "<xLgr>RUA DAS FLORES</xLgr><nro>12</nro><xBairro>CENTRO</xBairro><cMun>3509502</cMun>"
          "<xMun>CAMPINAS</xMun><UF>SP</UF><CEP>13087000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
          "<fone>1932324545</fone></enderEmit><IE>123456789110</IE><CRT>3</CRT></emit>"},
         {}},
        {"CPF for a natural person", [](auto& p, auto&) { p.emitter_person_type.set("F"); },
         {"<emit><CPF>12345678909</CPF><xNome>"}, {"<CNPJ>"}},
        {"ampersand and accents", [](auto& p, auto&) { p.emitter_name.set("CONSTRU\xC7\xD5" "ES & CIA"); },
         {"<xNome>CONSTRUCOES &amp; CIA</xNome>"}, {}},
        {"trade name and complement", [](auto& p, auto&) {
             p.emitter_trade_name.set("TESTE");
             p.emitter_complement.set("SALA 2");
         },
         {"<xFant>TESTE</xFant><enderEmit>", "<nro>12</nro><xCpl>SALA 2</xCpl>"}, {}},
        {"IE flag N: empty", [](auto& p, auto&) { p.emitter_ie_flag.set("N"); }, {"<IE></IE>"}, {}},
        {"exempt IE", [](auto& p, auto&) { p.emitter_ie.set("ISENTO"); }, {"<IE>ISENTO</IE>"}, {}},
        {"no phone digits, no country", [](auto& p, auto&) {
             p.emitter_phone.set("SEM TELEFONE");
             p.emitter_country_code.set(dec("0"));
             p.emitter_country_name.clear();
         },
         {"<CEP>13087000</CEP></enderEmit>"}, {"<fone>", "<cPais>", "<xPais>"}},
        {"sixteen phone digits keep fourteen", [](auto& p, auto&) { p.emitter_phone.set("1234567890123456"); },
         {"<fone>12345678901234</fone>"}, {}},
        {"IEST with ST, as digits", [&](auto&, auto& r) {
             st_total(r);
             r.put(col::ANFCD_INSC_FAZENDA, "123.456.789.119");
         },
         {"<IE>123456789110</IE><IEST>123456789119</IEST><CRT>"}, {}},
        {"no IEST without ST", [](auto&, auto& r) { r.put(col::ANFCD_INSC_FAZENDA, "123456789119"); }, {},
         {"<IEST>"}},
        {"IM and CNAE with ICMS and ISS", [](auto&, auto& r) {
             r.put(col::ANFLN_VALOR_ICMS, "22.5");
             r.put(col::ANFLN_PERC_ICMS, "18");
             r.put(col::ANFLN_BASE_ICMS, "125");
             r.put(col::ANFLN_VALOR_ISS, "5");
         },
         {"<IE>123456789110</IE><IM>98765</IM><CNAE>2814301</CNAE><CRT>3</CRT>"}, {}},
        {"IM without CNAE 0000000", [](auto& p, auto& r) {
             p.emitter_cnae.set("0000000");
             r.put(col::ANFLN_VALOR_ICMS, "22.5");
             r.put(col::ANFLN_VALOR_ISS, "5");
         },
         {"<IM>98765</IM><CRT>"}, {"<CNAE>"}},
        {"only ISS: no IM", [](auto&, auto& r) { r.put(col::ANFLN_VALOR_ISS, "5"); }, {}, {"<IM>", "<CNAE>"}},
        {"Simples Nacional", [](auto& p, auto& r) {
             p.tax_regime.set("1");
             r.put(col::ANFLN_CSOSN, "102");
         },
         {"<CRT>1</CRT></emit>"}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        InvoiceRow r = header();
        c.change(p_, r);
        const std::string emit = group(write(services_apart(r)), "emit");
        for (const std::string& s : c.present) EXPECT_TRUE(has(emit, s)) << c.why << "\n" << emit;
        for (const std::string& s : c.absent) EXPECT_FALSE(has(emit, s)) << c.why << "\n" << emit;
    }
}

// ---------------------------------------------------------------- dest

TEST_F(Groups, RecipientGroupByItsPartyAndEnvironment) {
    struct Case {
        std::string why;
        std::function<void(NfeRunParameters&, InvoiceRow&)> change;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"a CNPJ with a leading zero", [](auto&, auto&) {},
         {"<dest><CNPJ>12345678000195</CNPJ><xNome>METALURGICA BOA VISTA</xNome><enderDest>"
          "<xLgr>AVENIDA DAS INDUSTRIAS</xLgr><nro>00045</nro><xBairro>DISTRITO</xBairro><cMun>3509502</cMun>"
          "<xMun>CAMPINAS</xMun><UF>SP</UF><CEP>13087000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
          "</enderDest><indIEDest>1</indIEDest><IE>123456789012</IE></dest>"},
         {"<email>"}},
        {"homologation", [](auto& p, auto&) { p.environment_type.set("2"); },
         {"<dest><CNPJ>99999999000191</CNPJ><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"
          "</xNome><enderDest><xLgr>AVENIDA DAS INDUSTRIAS</xLgr>",
          "<IE>123456789012</IE>"},
         {}},
        {"CPF", [](auto&, auto& r) {
             r.put(col::AEMPR_CGC_CPF, "F");
             r.put(col::AEMPR_CPF, "12345678909");
         },
         {"<dest><CPF>12345678909</CPF>"}, {"<CNPJ>"}},
        {"domestic without CNPJ", [](auto&, auto& r) { r.put(col::AEMPR_CGC, "000000000000000"); },
         {"<dest><CNPJ></CNPJ><xNome>"}, {}},
        {"foreign", [](auto&, auto& r) {
             r.put(col::AEMPR_CGC, "000000000000000");
             r.put(col::AEMPR_PAIS, "AR");
             r.put(col::COD_PAIS_IBGE, "00639");
             r.put(col::DESCRICAO_PAIS, "ARGENTINA");
         },
         {"<dest><idEstrangeiro></idEstrangeiro><xNome>METALURGICA BOA VISTA</xNome>",
          "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><CEP>13087000</CEP><cPais>0639</cPais>"
          "<xPais>ARGENTINA</xPais>"},
         {}},
        {"not a contributor", [](auto&, auto& r) { r.put(col::AEMDF_CONTB_ICMS, "N"); },
         {"<indIEDest>9</indIEDest></dest>"}, {"<IE>"}},
        {"exempt", [](auto&, auto& r) { r.put(col::AEMPR_INSC_EST, "ISENTO"); },
         {"<indIEDest>2</indIEDest></dest>"}, {"<IE>"}},
        {"blank registration", [](auto&, auto& r) { r.put(col::AEMPR_INSC_EST, ""); },
         {"<indIEDest>1</indIEDest></dest>"}, {"<IE>"}},
        {"Suframa of fifteen", [](auto&, auto& r) { r.put(col::ANFCD_SUFRAMA, "123456789012345"); },
         {"<IE>123456789012</IE><ISUF>123456789</ISUF></dest>"}, {}},
        {"no postal code, country or phone", [](auto&, auto& r) {
             r.put(col::AEMPR_CEP, "0");
             r.put(col::COD_PAIS_IBGE, "00000");
             r.put(col::DESCRICAO_PAIS, "");
             r.put(col::AEMPR_FONE_CONT1, "--");
         },
         {"<UF>SP</UF></enderDest>"}, {}},
        {"phone and complement", [](auto&, auto& r) {
             r.put(col::AEMPR_FONE_CONT1, "(19) 3232-4545");
             r.put(col::AEMPR_COMPL, "GALPAO 3");
         },
         {"<nro>00045</nro><xCpl>GALPAO 3</xCpl>", "<xPais>BRASIL</xPais><fone>1932324545</fone></enderDest>"}, {}},
        {"IM with ICMS and ISS", [](auto&, auto& r) {
             r.put(col::AEMPR_INSC_MUN, "4455");
             r.put(col::ANFLN_VALOR_ICMS, "22.5");
             r.put(col::ANFLN_VALOR_ISS, "5");
         },
         {"<IE>123456789012</IE><IM>4455</IM></dest>"}, {}},
        {"IM without ISS", [](auto&, auto& r) { r.put(col::AEMPR_INSC_MUN, "4455"); }, {}, {"<IM>"}},
    };
    for (const Case& c : cases) {
        SetUp();
        InvoiceRow r = header();
        c.change(p_, r);
        const std::string dest = group(write(services_apart(r)), "dest");
        for (const std::string& s : c.present) EXPECT_TRUE(has(dest, s)) << c.why << "\n" << dest;
        for (const std::string& s : c.absent) EXPECT_FALSE(has(dest, s)) << c.why << "\n" << dest;
    }
}

TEST_F(Groups, RecipientEmailFromItsPurposeOrNone) {
    answer("CHK00197", [](Args a) {
        text_store(a[4].bytes(), "compras@boavista.com.br");
        text_store(a[6].bytes(), "00000");
    });
    const std::string with = group(write(header()), "dest");
    EXPECT_TRUE(has(with, "<IE>123456789012</IE><email>compras@boavista.com.br</email></dest>")) << with;
    ASSERT_EQ(email_.calls().size(), 1u);
    const auto& args = email_.calls()[0].args;
    EXPECT_EQ(args[0], "3");
    EXPECT_EQ(args[1] + args[2], "C00001");
    EXPECT_EQ(args[3], "NFE-ENVIO%          ");
}

// ---------------------------------------------------------------- retirada, entrega

TEST_F(Groups, PickUpAndDeliveryAddressesOfTheParty) {
    // Address 01: a company in Campinas; 02: a natural person abroad.
    answer("CHK00113", [](Args a) {
        if (a[2].str() == "01") {
            text_store(a[3].bytes(), "RUA DO ARMAZ\xC9M");
            text_store(a[4].bytes(), "00042");
            text_store(a[6].bytes(), "BAIRRO NOVO");
            text_store(a[8].bytes(), "S\xC3O PAULO");
            text_store(a[9].bytes(), "SP");
            text_store(a[10].bytes(), "BR");
            text_store(a[11].bytes(), "J");
            text_store(a[12].bytes(), "011222333000144");
        } else if (a[2].str() == "02") {
            text_store(a[3].bytes(), "CALLE MAYOR");
            text_store(a[4].bytes(), "00012");
            text_store(a[5].bytes(), "PISO 3");
            text_store(a[8].bytes(), "BUENOS AIRES");
            text_store(a[9].bytes(), "BA");
            text_store(a[10].bytes(), "AR");
            text_store(a[11].bytes(), "F");
            text_store(a[13].bytes(), "12345678909");
        }
        text_store(a[15].bytes(), a[2].str() == "09" ? "00003" : "00000");
    });
    answer("CHK00099", [](Args a) { text_store(a[4].bytes(), "3550308"); });

    InvoiceRow r = header();
    r.put(col::ANFCD_END_RETI, "01");
    r.put(col::ANFCD_END_ENTR, "02");
    const std::string xml = write(r);
    EXPECT_TRUE(has(xml, "</dest><retirada><CNPJ>11222333000144</CNPJ><xLgr>RUA DO ARMAZEM</xLgr><nro>00042</nro>"
                         "<xBairro>BAIRRO NOVO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
                         "</retirada><entrega><CPF>12345678909</CPF><xLgr>CALLE MAYOR</xLgr><nro>00012</nro>"
                         "<xCpl>PISO 3</xCpl><xBairro></xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun>"
                         "<UF>EX</UF></entrega><det "))
        << xml;
    // The municipality asked with the name as returned, once: not for the foreign address.
    ASSERT_EQ(municipality_.calls().size(), 1u);
    EXPECT_EQ(municipality_.calls()[0].args[1], "SP");
    EXPECT_EQ(municipality_.calls()[0].args[2].substr(0, 9), "S\xC3O PAULO");

    // "00" and blanks name no address: no call, no group.
    address_.clear();
    const std::string none = write(header());
    EXPECT_TRUE(address_.calls().empty());
    EXPECT_FALSE(has(none, "<retirada>"));
    EXPECT_FALSE(has(none, "<entrega>"));

    // An address the routine does not find gives blanks (and no country:
    // abroad), never the previous address's values.
    r.put(col::ANFCD_END_RETI, "01");
    r.put(col::ANFCD_END_ENTR, "09");
    const std::string missing = group(write(r), "entrega");
    EXPECT_EQ(missing, "<entrega><CNPJ></CNPJ><xLgr></xLgr><nro>00000</nro><xBairro></xBairro><cMun>9999999</cMun>"
                       "<xMun>EXTERIOR</xMun><UF>EX</UF></entrega>");
}

// ---------------------------------------------------------------- items

TEST_F(Groups, ItemsAreNumberedByTheirLinesAndCarryTheirApproximateTax) {
    InvoiceRow first = header();
    first.put(col::ANFLN_VALOR_ENTR, "33.33");
    first.put(col::ANFLN_VALOR_UNIT, "3.333");
    first.put(col::ANFLN_VALOR_LINHA, "33.33");
    InvoiceRow freight = header();
    line(freight, "02", "O");
    freight.put(col::ANFLN_VALOR_ENTR, "0");
    freight.put(col::ANFLN_VALOR_LINHA, "0");
    InvoiceRow third = header();
    line(third, "03", "P");
    third.put(col::ANFLN_VALOR_ENTR, "10");
    third.put(col::ANFLN_VALOR_UNIT, "1");
    third.put(col::ANFLN_VALOR_LINHA, "10");
    ScopedFake benefit(routines::CHK00171, [](Args a) {
        // The tax-burden percentage by the item's fiscal class.
        text_store(a[4].bytes(), a[1].str().starts_with("A") ? "01235" : "00005");
        return 0;
    });
    first.put(col::ADCIT_CLASS_FISCAL, "A");
    const std::string xml = write({first, freight, third});
    EXPECT_TRUE(has(xml, "</dest><det nItem=\"1\"><prod>")) << xml;
    EXPECT_TRUE(has(xml, "</det><det nItem=\"3\"><prod>")) << xml;
    EXPECT_FALSE(has(xml, "nItem=\"2\""));
    EXPECT_TRUE(has(group(xml, "det", 0), "<imposto><vTotTrib>4.12</vTotTrib></imposto>"));
    EXPECT_TRUE(has(group(xml, "det", 1), "<imposto><vTotTrib>0.01</vTotTrib></imposto>"));
    EXPECT_EQ(gen_.totals().v_tot_trib, dec("4.13"));
}

TEST_F(Groups, DestinationStateSharesOfAnInterstateSaleToAFinalConsumer) {
    struct Case {
        std::string why, issued, state, contributor, consumer, type, value_dif;
        bool shares;
        std::string dest, remet;
    };
    const Case cases[] = {
        {"2017", "20170305", "MG", "N", "1", "S", "80", true, "36.00", "24.00"},
        {"2019", "20190305", "MG", "N", "1", "S", "80", true, "60.00", "0"},
        {"truncated", "20170305", "MG", "N", "1", "S", "53.33", true, "19.99", "13.34"},
        {"a contributor", "20170305", "MG", "S", "1", "S", "80", false, "", ""},
        {"inside the state", "20170305", "SP", "N", "1", "S", "80", false, "", ""},
        {"incoming", "20170305", "MG", "N", "1", "E", "80", false, "", ""},
    };
    for (const Case& c : cases) {
        InvoiceRow r = header(c.type);
        r.put(col::ANFCD_DATA_EMISSAO, c.issued);
        r.put(col::AEMPR_ESTADO, c.state);
        r.put(col::AEMDF_CONTB_ICMS, c.contributor);
        r.put(col::AEMDF_CONS_FINAL, c.consumer);
        r.put(col::ANFLN_PERC_ICMS, "12");
        r.put(col::ANFLN_PERC_DIF, "8");
        r.put(col::ANFLN_PERC_FCP, "2");
        r.put(col::ANFLN_BASE_DIF, "1000");
        r.put(col::ANFLN_VALOR_DIF, c.value_dif);
        write(r);
        const ItemEntry& e = gen_.items().item(1);
        if (!c.shares) {
            EXPECT_EQ(e.dest_state_flag.view(), " ") << c.why;
            EXPECT_TRUE(e.v_icms_uf_dest.value().is_zero()) << c.why;
            continue;
        }
        EXPECT_EQ(e.dest_state_flag.view(), "S") << c.why;
        EXPECT_EQ(e.p_icms_uf_dest.value(), dec("18")) << c.why;
        EXPECT_EQ(e.p_icms_inter.value(), dec("12")) << c.why;
        EXPECT_EQ(e.p_icms_inter_part.value(), dec(c.issued.starts_with("2017") ? "60" : "100")) << c.why;
        EXPECT_EQ(e.v_fcp_uf_dest.value(), dec("20")) << c.why;
        EXPECT_EQ(e.value_dif.value(), dec(c.value_dif) - dec("20")) << c.why;
        EXPECT_EQ(e.v_icms_uf_dest.value(), dec(c.dest)) << c.why;
        EXPECT_EQ(e.v_icms_uf_remet.value(), dec(c.remet)) << c.why;
        EXPECT_EQ(gen_.totals().v_icms_uf_dest, dec(c.dest)) << c.why;
        EXPECT_EQ(gen_.totals().v_fcp_uf_dest, dec("20")) << c.why;
    }
}

// A line stored without an ICMS rate (a deferral without its rate, a
// Simples Nacional line) states the interstate rate of the two states, as
// the state rates give it; an interstate rate the authority does not take
// (4, 7 or 12 %), or none at all, leaves the invoice out, named with its
// line: pICMSInter is never 0.00.
TEST_F(Groups, DestinationStateShareOnTheInterstateRateOfTheStates) {
    struct Case {
        std::string why, line_rate, table_rate;  // table: CHK00084's first rate, 99V9999999
        std::string inter, dest;                 // "" when refused
        std::string refusal = {};
    };
    const Case cases[] = {
        {"the line's own rate", "12", "070000000", "12", "18"},
        {"a line without a rate: the states'", "0", "120000000", "12", "18"},
        {"an imported good's 4 %", "0", "040000000", "4", "10"},
        {"no rate of the states", "0", "000000000", "", "",
         "LINHA 01: SEM ALIQUOTA INTERESTADUAL DO ICMS PARA A UF DE DESTINO"},
        {"a rate the authority does not take", "18", "120000000", "", "",
         "LINHA 01: ALIQUOTA INTERESTADUAL 18.00 DIFERE DE 4, 7 E 12 % PARA A UF DE DESTINO"},
    };
    for (const Case& c : cases) {
        InvoiceRow r = header();
        r.put(col::ANFCD_DATA_EMISSAO, "20260305");
        r.put(col::AEMPR_ESTADO, "MG");
        r.put(col::AEMDF_CONTB_ICMS, "N");
        r.put(col::AEMDF_CONS_FINAL, "1");
        r.put(col::ANFLN_PERC_ICMS, c.line_rate);
        r.put(col::ANFLN_PERC_DIF, "8");
        r.put(col::ANFLN_PERC_FCP, "2");
        r.put(col::ANFLN_BASE_DIF, "1000");
        r.put(col::ANFLN_VALOR_DIF, "80");
        const std::string table = c.table_rate;
        ScopedFake rates(routines::CHK00084, [table](Args a) {
            text_store(a[4].bytes(), table);
            return 0;
        });
        slsi0001_rig::begin(gen_, p_, folder_);
        const slsi0001_rig::Written w = slsi0001_rig::write_invoice(gen_, {r});
        if (!c.refusal.empty()) {
            EXPECT_EQ(w.refusal, c.refusal) << c.why;
            continue;
        }
        ASSERT_EQ(w.refusal, std::nullopt) << c.why;
        EXPECT_TRUE(has(w.xml, "<pICMSUFDest>" + c.dest + ".00</pICMSUFDest><pICMSInter>" + c.inter +
                                   ".00</pICMSInter>"))
            << c.why << "\n" << group(w.xml, "ICMSUFDest");
    }
}

std::string joined_text(const NfeItemWork& w) {
    std::string out;
    for (std::size_t i = 0; i < w.text_count; ++i) {
        std::string_view row = w.text_lines[i].view();
        std::string_view kept = row.substr(0, row.find_last_not_of(' ') + 1);
        out += kept;
        if (i + 1 < w.text_count && kept.size() < row.size()) out += ' ';
    }
    return out;
}

TEST_F(Groups, ItemTextLinesOfFciBatchesAndFcp) {
    answer("CHK00071", [](Args a) {
        text_store(a[4].bytes(), "B01F70AF-10BF-4B1F-848C-65FF57F616FE");
        text_store(a[5].bytes(), "000000123456");  // 1234.56
        text_store(a[7].bytes(), "04550");         // 45.50
        text_store(a[8].bytes(), "00000");
    });
    answer("CHK00043", [](Args a) { text_store(a[6].bytes(), "S"); });
    answer("CHK00172", [](Args a) {
        text_store(a[5].bytes(), "01");
        text_store(a[6].bytes(), "L2020-07       311220210103202000001500250");
    });
    InvoiceRow r = header();
    r.put(col::ANFLN_PERC_ICMS, "18");
    r.put(col::ANFLN_BASE_ICMS, "500");
    r.put(col::ACLFI_COM_FCP, "S");
    ScopedFake rates(routines::CHK00084, [](Args a) {
        text_store(a[5].bytes(), "020000000");  // FCP 2.00
        return 0;
    });
    const std::string xml = write(r);
    const NfeItemWork& w = gen_.item_work();
    ASSERT_EQ(w.text_count, 8u);
    EXPECT_EQ(joined_text(w),
              "Resolu\xE7\xE3o do Senado Federal n\xBA 13/12, Valor da Parcela Importada R$1234.56, N\xFAmero da "
              "FCI B01F70AF-10BF-4B1F-848C-65FF57F616FE, Conte\xFA" "do de Importa\xE7\xE3o 45.50% "
              "LOTE : L2020-07 QTDE.: 1500.250 VALIDADE : 31/12/2021 FABRICACAO : 01/03/2020 "
              "/Base FCP= 500.00 /Perc. FCP= 2.00 /Valor FCP= 10.00");
    EXPECT_TRUE(has(xml, "<nFCI>B01F70AF-10BF-4B1F-848C-65FF57F616FE</nFCI><rastro><nLote>L2020-07</nLote>"
                         "<qLote>1500.250</qLote><dFab>2020-03-01</dFab><dVal>2021-12-31</dVal></rastro></prod>"))
        << xml;

    // Without an FCI record or batch control: no lines, no nFCI, no rastro.
    routines_.answers.erase("CHK00043");
    answer("CHK00071", [](Args a) { text_store(a[8].bytes(), "00003"); });
    const std::string plain = write(header());
    EXPECT_EQ(gen_.item_work().text_count, 0u);
    EXPECT_FALSE(has(plain, "<nFCI>"));
    EXPECT_FALSE(has(plain, "<rastro>"));
}

TEST_F(Groups, AnItemKeepsNinetyNineTextLines) {
    answer("CHK00160", [](Args a) {
        text_store(a[4].bytes(), "97");
        std::string t;
        for (int i = 1; i <= 99; ++i) t += fmt::format("{:<55}", fmt::format("OBS {}", i));
        text_store(a[5].bytes(), t);
    });
    InvoiceRow r = header();
    r.put(col::ANFLN_PERC_ICMS, "18");
    r.put(col::ACLFI_COM_FCP, "S");
    ScopedFake rates(routines::CHK00084, [](Args a) {
        text_store(a[5].bytes(), "020000000");
        return 0;
    });
    write(r);
    const NfeItemWork& w = gen_.item_work();
    ASSERT_EQ(w.text_count, 99u);
    EXPECT_EQ(w.text_lines[96].trimmed(), "OBS 97");
    EXPECT_TRUE(w.text_lines[97].view().starts_with("/Base FCP= "));
    EXPECT_TRUE(w.text_lines[98].view().starts_with("/Valor FCP= "));
}

// ---------------------------------------------------------------- prod

TEST_F(Groups, ProductGroupElementByElement) {
    const std::string plain = group(write(header()), "prod");
    EXPECT_EQ(plain,
              "<prod><cProd>ROL-6204</cProd><cEAN>SEM GTIN</cEAN><xProd>ROLAMENTO 6204</xProd><NCM>84821010</NCM>"
              "<CFOP>5101</CFOP><uCom>UN</uCom><qCom>10.000</qCom><vUnCom>12.50</vUnCom><vProd>125.00</vProd>"
              "<cEANTrib>SEM GTIN</cEANTrib><uTrib>PC</uTrib><qTrib>10.000</qTrib><vUnTrib>12.50</vUnTrib>"
              "<indTot>1</indTot></prod>");

    struct Case {
        std::string why;
        std::function<void(InvoiceRow&)> change;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"service", [](auto& r) {
             r.put(col::ANFLN_TIPO_LINHA, "S");
             r.put(col::ACLFI_EX_IPI, "01");
         },
         {"<NCM>00</NCM><CFOP>"}, {"<EXTIPI>"}},
        {"EXTIPI and CEST", [](auto& r) {
             r.put(col::ACLFI_EX_IPI, "01");
             r.put(col::ACLFI_CEST, "0100100");
         },
         {"<NCM>84821010</NCM><CEST>0100100</CEST><indEscala>S</indEscala><EXTIPI>01</EXTIPI><CFOP>"}, {}},
        {"ampersand in the description", [](auto& r) { r.put(col::AITCD_DESCRICAO, "ROLO & ANEL <A>"); },
         {"<xProd>ROLO &amp; ANEL &lt;A&gt;</xProd>"}, {}},
        {"amounts", [](auto& r) {
             r.put(col::ANFLN_VALOR_FRETE, "5");
             r.put(col::ANFLN_VALOR_SEGURO, "1.5");
             r.put(col::ANFLN_VALOR_DSC, "2");
             r.put(col::ANFLN_VALOR_DSPFIN, "3");
         },
         {"<vUnTrib>12.50</vUnTrib><vFrete>5.00</vFrete><vSeg>1.50</vSeg><vDesc>2.00</vDesc>"
          "<vOutro>3.00</vOutro><indTot>"},
         {}},
        {"export CFOP with a factor", [](auto& r) {
             r.put(col::ACOFI_NAT_OPER_RED, "5501");
             r.put(col::ADCIT_FATOR_CONV, "2");
             r.put(col::ACLFI_UNIM_MEDIDA, "KG");
         },
         {"<uTrib>KG</uTrib><qTrib>20.000</qTrib><vUnTrib>6.25</vUnTrib>"}, {}},
        {"export with a zero factor", [](auto& r) { r.put(col::ACOFI_NAT_OPER_RED, "6501"); },
         {"<qTrib>0.000</qTrib><vUnTrib>12.50</vUnTrib>"}, {}},
        {"delivered differs", [](auto& r) { r.put(col::ANFLN_QTD_ENTR, "3"); },
         {"<qTrib>3.000</qTrib><vUnTrib>41.66666666</vUnTrib>"}, {}},
        {"order reference", [](auto& r) { r.put(col::ANFLN_AFM, "PO 4711|0010"); },
         {"<indTot>1</indTot><xPed>PO</xPed><nItemPed>0010</nItemPed></prod>"}, {}},
        {"med with K", [](auto& r) { r.put(col::ANFLN_DET_ESP, "K"); },
         {"<med><cProdANVISA></cProdANVISA><vPMC>0.00</vPMC></med></prod>"}, {}},
        {"no group for J", [](auto& r) { r.put(col::ANFLN_DET_ESP, "J"); }, {"<indTot>1</indTot></prod>"}, {}},
    };
    for (const Case& c : cases) {
        InvoiceRow r = header();
        c.change(r);
        const std::string prod = group(write(r), "prod");
        for (const std::string& s : c.present) EXPECT_TRUE(has(prod, s)) << c.why << "\n" << prod;
        for (const std::string& s : c.absent) EXPECT_FALSE(has(prod, s)) << c.why << "\n" << prod;
    }
}

TEST_F(Groups, ItemMasterDataAndLookupsAnswerForTheirItemOnly) {
    // The customer's code, GTINs, description, ANVISA code and price for
    // the first item; nothing for the second.
    answer("CHK00260", [](Args a) {
        if (a[3].str().starts_with("ROL-6204")) text_store(a[4].bytes(), "CLI&01");
    });
    answer("CHK00043", [](Args a) {
        if (!a[1].str().starts_with("ROL-6204")) return;
        text_store(a[3].bytes(), "7891234567895");
        text_store(a[4].bytes(), "17891234567892");
        text_store(a[5].bytes(), "ROLAMENTO ESPECIAL");
        text_store(a[8].bytes(), "10123456789  ");
        text_store(a[9].bytes(), "000000004590");
    });
    answer("CHK00022", [](Args a) {
        text_store(a[4].bytes(), "PECA");
        text_store(a[9].bytes(), "00000");
    });
    answer("CHK00122", [](Args a) {
        text_store(a[6].bytes(), "PC-88|7");
        text_store(a[8].bytes(), "00000");
    });
    InvoiceRow first = header();
    first.put(col::ANFLN_DET_ESP, "K");
    first.put(col::ANFLN_PEDIDO, "0000000077");
    InvoiceRow second = header();
    line(second, "02", "P");
    second.put(col::ANFLN_PRODUTO, "OUTRO");
    const std::string xml = write({first, second});
    const std::string p1 = group(xml, "prod", 0), p2 = group(xml, "prod", 1);
    EXPECT_TRUE(has(p1, "<cProd>CLI&amp;01</cProd><cEAN>7891234567895</cEAN><xProd>ROLAMENTO ESPECIAL</xProd>")) << p1;
    EXPECT_TRUE(has(p1, "<cEANTrib>17891234567892</cEANTrib><uTrib>PECA</uTrib>")) << p1;
    EXPECT_TRUE(has(p1, "<xPed>PC-88</xPed><nItemPed>7</nItemPed><med><cProdANVISA>10123456789</cProdANVISA>"
                        "<vPMC>45.90</vPMC></med>"))
        << p1;
    EXPECT_TRUE(has(p2, "<cProd>OUTRO</cProd><cEAN>SEM GTIN</cEAN><xProd>ROLAMENTO 6204</xProd>")) << p2;
    ASSERT_EQ(order_.calls().size(), 1u);
    EXPECT_EQ(order_.calls()[0].args[1] + order_.calls()[0].args[2], "0000000077  ");
    ASSERT_EQ(unit_.calls().size(), 2u);
    EXPECT_EQ(unit_.calls()[0].args[1], "PC  ");
}

// ---------------------------------------------------------------- DI, adi

TEST_F(Groups, ImportDeclarationsOfAnIncomingInvoice) {
    answer("CHK00112", [](Args a) {
        text_store(a[4].bytes(), "02");
        std::string t;
        // A type 1 declaration with AFRMM, third party and route "1 ".
        t += fmt::format("{:<15}{}{}{}{:<20}{}{}{}{}{:<14}{}{}{}", "2012345678", "1", "15032020", "20032020",
                         "PORTO & CIA", "SP", "1 ", "000000012345", "2", "12345678000195", "SP", "C", "00007");
        // A type 4 declaration without any of the optional values.
        t += fmt::format("{:<15}{}{}{}{:<20}{}{}{}{}{:<14}{}{}{}", "2099999999", "4", "01022020", "02022020",
                         "VIRACOPOS", "SP", "04", "000000000000", "1", "00000000000000", "  ", "F", "00008");
        text_store(a[5].bytes(), t);
    });
    answer("CHK00118", [](Args a) {
        if (!a[4].str().starts_with("2012345678")) return;  // the second has no additions
        text_store(a[5].bytes(), "02");
        text_store(a[6].bytes(), fmt::format("{}{}{}{}{:<20}{}", "001", "00001", "F", "00009", "DRAW-1",
                                             "000000000250") +
                                     fmt::format("{}{}{}{}{:<20}{}", "002", "00002", "F", "00009", "",
                                                 "000000000000"));
    });
    const std::string prod = group(write(header("E")), "prod");
    EXPECT_TRUE(has(prod,
                    "<indTot>1</indTot><DI><nDI>2012345678</nDI><dDI>2020-03-15</dDI><xLocDesemb>PORTO &amp; CIA"
                    "</xLocDesemb><UFDesemb>SP</UFDesemb><dDesemb>2020-03-20</dDesemb><tpViaTransp>1</tpViaTransp>"
                    "<vAFRMM>123.45</vAFRMM><tpIntermedio>2</tpIntermedio><CNPJ>12345678000195</CNPJ>"
                    "<UFTerceiro>SP</UFTerceiro><cExportador>C00007</cExportador>"
                    "<adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>F00009</cFabricante>"
                    "<vDescDI>2.50</vDescDI><nDraw>DRAW-1</nDraw></adi>"
                    "<adi><nAdicao>2</nAdicao><nSeqAdic>2</nSeqAdic><cFabricante>F00009</cFabricante></adi></DI>"
                    "<DI><nDI>2099999999</nDI><dDI>2020-02-01</dDI><xLocDesemb>VIRACOPOS</xLocDesemb>"
                    "<UFDesemb>SP</UFDesemb><dDesemb>2020-02-02</dDesemb><tpViaTransp>04</tpViaTransp>"
                    "<tpIntermedio>1</tpIntermedio><cExportador>F00008</cExportador>"
                    "<adi><nSeqAdic>0</nSeqAdic><cFabricante>00000</cFabricante></adi></DI></prod>"))
        << prod;
    EXPECT_EQ(gen_.items().item(1).import_flag.view(), "S");
    ASSERT_EQ(additions_.calls().size(), 2u);
    EXPECT_EQ(additions_.calls()[0].args[3], "01");

    // An outgoing invoice reads no declaration.
    declarations_.clear();
    EXPECT_FALSE(has(write(header()), "<DI>"));
    EXPECT_TRUE(declarations_.calls().empty());
    EXPECT_EQ(gen_.items().item(1).import_flag.view(), " ");
}

// ---------------------------------------------------------------- taxes

TEST(NfeIcmsDispatch, TaxRegimeThenSituation) {
    struct Case {
        char regime;
        std::string_view cst;
        NfeStep step;
    } cases[] = {
        {'1', "00", NfeStep::icms_sn}, {'1', "41", NfeStep::icms_sn}, {'3', "00", NfeStep::icms00},
        {'3', "10", NfeStep::icms10},  {'3', "20", NfeStep::icms20},  {'3', "30", NfeStep::icms30},
        {'3', "40", NfeStep::icms40},  {'3', "41", NfeStep::icms40},  {'3', "50", NfeStep::icms40},
        {'3', "51", NfeStep::icms51},  {'3', "60", NfeStep::icms60},  {'3', "70", NfeStep::icms70},
        {'3', "90", NfeStep::icms90},  {'3', "61", NfeStep::icms90},  {'3', "02", NfeStep::icms90},
        {'3', "  ", NfeStep::icms90},  {'2', "00", NfeStep::icms00},
    };
    for (const Case& c : cases) EXPECT_EQ(icms_step(c.regime, c.cst), c.step) << c.regime << c.cst;
}

TEST_F(Groups, TheTaxFrameRunsItsStepsInOrder) {
    std::vector<std::string> ran;
    const auto step = [&](NfeStep s, std::string name, std::string markup = {}) {
        steps_[static_cast<std::size_t>(s)] = [&ran, name, markup](NfeStepContext& ctx) {
            ran.push_back(name);
            if (ctx.icms_line) *ctx.icms_line += markup;
            else ctx.xml.markup(markup);
        };
    };
    step(NfeStep::icms00, "ICMS00", "<ICMS><ICMS00/></ICMS>");
    step(NfeStep::icms_sn, "SN", "<ICMS><ICMSSN102/></ICMS>");
    step(NfeStep::icms40, "ICMS40", "   ");
    for (auto [s, n] : {std::pair{NfeStep::ipi, "IPI"}, {NfeStep::ii, "II"}, {NfeStep::pis, "PIS"},
                        {NfeStep::pis_st, "PISST"}, {NfeStep::cofins, "COFINS"}, {NfeStep::cofins_st, "COFINSST"},
                        {NfeStep::icms_uf_dest, "ICMSUFDest"}, {NfeStep::issqn, "ISSQN"},
                        {NfeStep::imposto_devol, "devol"}, {NfeStep::inf_ad_prod, "infAdProd"},
                        {NfeStep::total, "total"}, {NfeStep::transp, "transp"}, {NfeStep::cobr, "cobr"},
                        {NfeStep::pag, "pag"}, {NfeStep::inf_adic, "infAdic"}, {NfeStep::exporta, "exporta"}})
        step(s, n);

    const std::string xml = write(header());
    EXPECT_EQ(ran, (std::vector<std::string>{"ICMS00", "IPI", "II", "PIS", "PISST", "COFINS", "COFINSST",
                                             "ICMSUFDest", "ISSQN", "devol", "infAdProd", "total", "transp", "cobr",
                                             "pag", "infAdic", "exporta"}));
    EXPECT_TRUE(has(xml, "</prod><imposto><ICMS><ICMS00/></ICMS></imposto></det></infNFe></NFe>")) << xml;

    // Simples Nacional whatever the situation; a blank ICMS line writes nothing.
    ran.clear();
    p_.tax_regime.set("1");
    InvoiceRow simples = header();
    simples.put(col::ANFLN_CSOSN, "102");
    EXPECT_TRUE(has(write(simples), "<imposto><ICMS><ICMSSN102/></ICMS></imposto>"));
    EXPECT_EQ(ran.front(), "SN");
    p_.tax_regime.set("3");
    InvoiceRow exempt = header();
    exempt.put(col::ANFLN_COD_TRIB, "41");
    EXPECT_TRUE(has(write(exempt), "</prod><imposto></imposto>"));
}

// ---------------------------------------------------------------- schema

TEST_F(Groups, AFileWithEveryGroupIsValidUtf8) {
    slsi0001_rig::fill_minimal_steps(steps_);
    p_.danfe_format.set("1");
    answer("CHK00260", [](Args a) { text_store(a[4].bytes(), "A&B-01"); });
    answer("CHK00043", [](Args a) {
        text_store(a[3].bytes(), "7891234567895");
        text_store(a[6].bytes(), "S");
        text_store(a[8].bytes(), "1012345678901");
        text_store(a[9].bytes(), "000000004590");
    });
    answer("CHK00172", [](Args a) {
        text_store(a[5].bytes(), "01");
        text_store(a[6].bytes(), "L2020-07       311220210103202000001500250");
    });
    answer("CHK00113", [](Args a) {
        text_store(a[3].bytes(), "RUA DO ARMAZEM");
        text_store(a[4].bytes(), "00042");
        text_store(a[6].bytes(), "CENTRO");
        text_store(a[8].bytes(), "CAMPINAS");
        text_store(a[9].bytes(), "SP");
        text_store(a[10].bytes(), "BR");
        text_store(a[12].bytes(), "011222333000144");
    });
    answer("CHK00099", [](Args a) { text_store(a[4].bytes(), "3509502"); });
    InvoiceRow r = header("E");
    r.put(col::ANTOP_DESCRICAO, "VENDA \xE0 VISTA");
    r.put(col::AEMPR_RAZAO_SOCIAL, "\"ESPA\xD1OLA\" COMERCIO");
    r.put(col::ATINF_FINALIDADE, "1");
    r.put(col::ATINF_INDPRES, "1");
    r.put(col::ANFCD_END_RETI, "01");
    r.put(col::ANFCD_END_ENTR, "01");
    r.put(col::ANFLN_DET_ESP, "K");
    r.put(col::ANFLN_AFM, "PO 4711|0010");
    answer("CHK00112", [](Args a) {
        text_store(a[4].bytes(), "01");
        text_store(a[5].bytes(), fmt::format("{:<15}{}{}{}{:<20}{}{}{}{}{:<14}{}{}{}", "2012345678", "1",
                                             "15032020", "20032020", "PORTO", "SP", "1 ", "000000000000", "1",
                                             "00000000000000", "  ", "C", "00007"));
    });
    answer("CHK00118", [](Args a) {
        text_store(a[5].bytes(), "01");
        text_store(a[6].bytes(), fmt::format("{}{}{}{}{:<20}{}", "001", "00001", "F", "00009", "", "000000000000"));
    });
    const std::string xml = write(r);
    EXPECT_EQ(erp::testing::nfe_schema::problems(xml), "") << xml;  // the fixed minimal totals
    EXPECT_TRUE(has(xml, "<natOp>VENDA \xC3\xA0 VISTA</natOp>")) << xml;
    EXPECT_TRUE(has(xml, "<xNome>&quot;ESPA\xC3\x91OLA&quot; COMERCIO</xNome>")) << xml;
    EXPECT_TRUE(has(xml, "<cProd>A&amp;B-01</cProd>")) << xml;

    // The check itself: a file without a required element is refused.
    std::string broken = xml;
    broken.erase(broken.find("<CFOP>"), std::string_view("<CFOP>5101</CFOP>").size());
    EXPECT_NE(erp::testing::nfe_schema::problems(broken), "");
    EXPECT_NE(erp::testing::nfe_schema::problems("<NFe>\xE9</NFe>"), "");
}

}  // namespace groups_test
}  // namespace
}  // namespace erp::sls
