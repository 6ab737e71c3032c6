// SLSI0001's item tax groups after ICMS, written from rows held in memory
// with the outside routines answered by fakes: the destination state's
// share, IPI and import tax, PIS and COFINS with their substitution forms,
// the service form with ISSQN, the returned tax and the item's additional
// text; whole files of these groups against the NF-e schema.
#include <gtest/gtest.h>

#include <regex>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/slsi0001_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/nfe_schema.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::sls::slsi0001_taxes_test {
namespace {

namespace taxes_test {

namespace fs = std::filesystem;

using slsi0001_rig::group;
using slsi0001_rig::has;

using Change = std::function<void(InvoiceRow&)>;

class NfeTaxGroups : public ::testing::Test {
protected:
    NfeTaxGroups() {
        // The IPI framework code 999 for every item.
        routines_.answer("CHK00171", [](Args a) { text_store(a[10].bytes(), "999"); });
        routines_.answer("CHK00160", [this](Args a) {
            text_store(a[4].bytes(), item_text_count_);
            text_store(a[5].bytes(), item_text_);
        });
        // One import declaration for an incoming invoice's line when asked.
        routines_.answer("CHK00112", [this](Args a) {
            text_store(a[4].bytes(), declarations_count_);
            text_store(a[5].bytes(), fmt::format("{:<15}{}{}{}{:<20}{}{}{}{}{:<14}{}{}{}", "2012345678", "1",
                                                 "15032020", "20032020", "PORTO", "SP", "1 ", "000000000000", "1",
                                                 "00000000000000", "  ", "C", "00007"));
        });
        routines_.answer("CHK00118", [](Args a) {
            text_store(a[5].bytes(), "01");
            text_store(a[6].bytes(),
                       fmt::format("{}{}{}{}{:<20}{}", "001", "00001", "F", "00009", "", "000000000000"));
        });
    }

    // An invoice's first row: the header and product line 01.
    static InvoiceRow header(std::string_view type = "S") {
        InvoiceRow r;
        slsi0001_rig::put_header(r, type);
        line(r, "01", "P");
        return r;
    }
    // The NCM and CFOP without dots.
    static void line(InvoiceRow& r, std::string_view number, std::string_view kind) {
        slsi0001_rig::line(r, number, kind);
        slsi0001_rig::put(r, {{col::ANFLN_NBMSH, "84821010"}, {col::ACOFI_NAT_OPER_RED, "5101"}});
    }
    // A service line: ISS 5.00 on 100.00 under the service-list item 14.01.
    static InvoiceRow service(InvoiceRow r, std::string_view number = "01") {
        line(r, number, "S");
        const std::pair<col::Column, std::string_view> values[] = {
            {col::ANFLN_PRODUTO, "SRV-REPARO"}, {col::AITCD_DESCRICAO, "REPARO DE MAQUINA"},
            {col::ANFLN_QTD_IMP, "1"}, {col::ANFLN_QTD_ENTR, "1"}, {col::ANFLN_VALOR_UNIT, "100"},
            {col::ANFLN_VALOR_ENTR, "100"}, {col::ANFLN_VALOR_LINHA, "100"}, {col::ANFLN_BASE_ISS, "100"},
            {col::ANFLN_PERC_ISS, "5"}, {col::ANFLN_VALOR_ISS, "5"}, {col::ACLFI_COD_LST, "1401"},
            {col::ACOFI_NAT_OPER_RED, "5933"},
        };
        for (const auto& [c, v] : values) r.put(c, v);
        return r;
    }

    // Writes the invoice: the refusal, or nothing and the file in `xml_`.
    std::optional<std::string> try_write(std::vector<InvoiceRow> rows) {
        slsi0001_rig::begin(gen_, p_, temp_.path().string());
        if (minimal_) {
            slsi0001_rig::fill_minimal_steps(gen_.steps());
            install_item_tax_steps(gen_.steps());
        }
        const slsi0001_rig::Written w = slsi0001_rig::write_invoice(gen_, std::move(rows));
        xml_ = w.xml;
        return w.refusal;
    }
    std::string write(std::vector<InvoiceRow> rows) {
        EXPECT_EQ(try_write(std::move(rows)), std::nullopt);
        return xml_;
    }
    std::string write(const Change& change, std::string_view type = "S") {
        InvoiceRow r = header(type);
        change(r);
        return write(std::vector<InvoiceRow>{r});
    }

    NfeRunParameters p_ = slsi0001_rig::parameters();
    erp::testing::TempFolder temp_;
    NfeXmlGenerator gen_;
    std::string xml_;
    bool minimal_ = false;  // the other groups as fixed minimal ones
    std::string item_text_;  // the observation lines CHK00160 answers, 55 a line
    std::string item_text_count_ = "00";
    std::string declarations_count_ = "00";
    slsi0001_rig::Routines routines_;
};

// ---------------------------------------------------------------- ICMSUFDest

// An interstate sale to a final consumer who pays no ICMS: interstate rate
// 12, difference rate 8, FCP 2, difference base 1000.00 and value 80.00.
void interstate_consumer(InvoiceRow& r) {
    r.put(col::AEMPR_ESTADO, "MG");
    r.put(col::AEMDF_CONTB_ICMS, "N");
    r.put(col::AEMDF_CONS_FINAL, "1");
    r.put(col::ANFLN_PERC_ICMS, "12");
    r.put(col::ANFLN_PERC_DIF, "8");
    r.put(col::ANFLN_PERC_FCP, "2");
    r.put(col::ANFLN_BASE_DIF, "1000");
    r.put(col::ANFLN_VALOR_DIF, "80");
}

TEST_F(NfeTaxGroups, DestinationStateShareByTheYearOfIssue) {
    const std::string xml = write([](InvoiceRow& r) {
        interstate_consumer(r);
        r.put(col::ANFCD_DATA_EMISSAO, "20180305");
        r.put(col::ANFLN_CST_COFINS, "07");
    });
    // The worked example, last of the item's taxes.
    EXPECT_TRUE(has(xml, "<COFINSNT><CST>07</CST></COFINSNT></COFINS><ICMSUFDest><vBCUFDest>1000.00</vBCUFDest>"
                         "<vBCFCPUFDest>1000.00</vBCFCPUFDest><pFCPUFDest>2.00</pFCPUFDest>"
                         "<pICMSUFDest>18.00</pICMSUFDest><pICMSInter>12.00</pICMSInter>"
                         "<pICMSInterPart>80.00</pICMSInterPart><vFCPUFDest>20.00</vFCPUFDest>"
                         "<vICMSUFDest>48.00</vICMSUFDest><vICMSUFRemet>12.00</vICMSUFRemet></ICMSUFDest>"
                         "</imposto>"))
        << xml;

    // The share by year on the reduced difference of 60.00.
    struct Year {
        std::string issued, part, dest, remet;
    } const years[] = {
        {"20141231", "0.00", "0.00", "60.00"},   {"20150101", "20.00", "12.00", "48.00"},
        {"20160601", "40.00", "24.00", "36.00"}, {"20170601", "60.00", "36.00", "24.00"},
        {"20190101", "100.00", "60.00", "0.00"}, {"20261212", "100.00", "60.00", "0.00"},
    };
    for (const Year& y : years) {
        const std::string share = group(write([&](InvoiceRow& r) {
                                            interstate_consumer(r);
                                            r.put(col::ANFCD_DATA_EMISSAO, y.issued);
                                        }),
                                        "ICMSUFDest");
        EXPECT_TRUE(has(share, fmt::format("<pICMSInterPart>{}</pICMSInterPart><vFCPUFDest>20.00</vFCPUFDest>"
                                           "<vICMSUFDest>{}</vICMSUFDest><vICMSUFRemet>{}</vICMSUFRemet>",
                                           y.part, y.dest, y.remet)))
            << y.issued << "\n" << share;
    }

    // Without an FCP rate: no FCP base, rate or value.
    EXPECT_EQ(group(write([](InvoiceRow& r) {
                  interstate_consumer(r);
                  r.put(col::ANFLN_PERC_FCP, "0");
                  r.put(col::ANFCD_DATA_EMISSAO, "20190305");
              }),
                    "ICMSUFDest"),
              "<ICMSUFDest><vBCUFDest>1000.00</vBCUFDest><pICMSUFDest>20.00</pICMSUFDest><pICMSInter>12.00"
              "</pICMSInter><pICMSInterPart>100.00</pICMSInterPart><vICMSUFDest>80.00</vICMSUFDest>"
              "<vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>");

    // A recipient who pays ICMS gets none.
    EXPECT_FALSE(has(write([](InvoiceRow& r) {
                         interstate_consumer(r);
                         r.put(col::AEMDF_CONTB_ICMS, "S");
                     }),
                     "<ICMSUFDest>"));
}

// ---------------------------------------------------------------- IPI, II, impostoDevol

// An IPI the situation cannot state refuses the invoice, named with its
// line, rather than leaving the item and the totals without it.
TEST_F(NfeTaxGroups, IpiByItsSituationAndTheReturnedIpi) {
    struct Case {
        std::string why, cst, purpose, value;
        std::string ipi, devol;  // "" for none
        std::string refused = {};
    } const cases[] = {
        {"taxed", "50", "1", "10", "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI>"
                                   "<vIPI>10.00</vIPI></IPITrib></IPI>", ""},
        {"taxed, every value zero", "00", "1", "0", "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>0.00</vBC>"
                                                    "<pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>", ""},
        {"not taxed", "52", "1", "0", "<IPI><cEnq>999</cEnq><IPINT><CST>52</CST></IPINT></IPI>", ""},
        {"not taxed, with an IPI value", "52", "1", "10", "", "", "CST DO IPI 52 NAO LEVA O VALOR DO IPI"},
        {"a code of no form", "10", "1", "10", "", "", "CST DO IPI 10 SEM GRUPO NA NF-E"},
        {"another code of no form", "98", "1", "0", "", "", "CST DO IPI 98 SEM GRUPO NA NF-E"},
        {"no code on a line with IPI", "  ", "1", "10", "", "", "CST DO IPI EM BRANCO NA LINHA COM IPI"},
        {"no code and no IPI", "  ", "1", "0", "", ""},
        {"a return", "50", "4", "10", "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.00</pIPI>"
                                      "<vIPI>0.00</vIPI></IPITrib></IPI>",
         "</imposto><impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>10.00</vIPIDevol></IPI></impostoDevol>"
         "</det>"},
        {"a return without IPI", "50", "4", "0", "<vIPI>0.00</vIPI>", ""},
        {"not a return", "99", "1", "10", "<CST>99</CST><vBC>100.00</vBC>", ""},
    };
    for (const Case& c : cases) {
        const Change change = [&](InvoiceRow& r) {
            r.put(col::ATINF_FINALIDADE, c.purpose);
            r.put(col::ANFLN_CST_IPI, c.cst);
            r.put(col::ANFLN_BASE_IPI, c.value == "0" ? "0" : "100");
            r.put(col::ANFLN_PERC_IPI, c.value);
            r.put(col::ANFLN_VALOR_IPI, c.value);
        };
        if (!c.refused.empty()) {
            InvoiceRow r = header("S");
            change(r);
            EXPECT_EQ(try_write({r}), "LINHA 01: " + c.refused) << c.why;
            continue;
        }
        const std::string xml = write(change);
        const std::string imposto = group(xml, "imposto");
        if (c.ipi.empty()) EXPECT_FALSE(has(imposto, "<IPI>")) << c.why << "\n" << imposto;
        else EXPECT_TRUE(has(imposto, c.ipi)) << c.why << "\n" << imposto;
        if (c.devol.empty()) EXPECT_FALSE(has(xml, "<impostoDevol>")) << c.why << "\n" << xml;
        else EXPECT_TRUE(has(xml, c.devol)) << c.why << "\n" << xml;
    }
}

TEST_F(NfeTaxGroups, ImportTaxOnlyForAnItemWithDeclarations) {
    const Change amounts = [](InvoiceRow& r) {
        r.put(col::ANFLN_CST_IPI, "52");
        r.put(col::ANFLN_BASE_II, "500");
        r.put(col::ANFLN_VALOR_DSPADU, "12.5");
        r.put(col::ANFLN_VALOR_II, "60");
    };
    declarations_count_ = "01";
    EXPECT_TRUE(has(group(write(amounts, "E"), "imposto"),
                    "</IPI><II><vBC>500.00</vBC><vDespAdu>12.50</vDespAdu><vII>60.00</vII><vIOF>0.00</vIOF></II>"
                    "</imposto>"));
    declarations_count_ = "00";
    EXPECT_FALSE(has(write(amounts, "E"), "<II>"));
}

// ---------------------------------------------------------------- PIS, COFINS

TEST_F(NfeTaxGroups, PisAndCofinsFormsByTheirOwnCodes) {
    struct Case {
        std::string pis_cst, cofins_cst;
        std::string pis, cofins;  // "" for no element
    } const cases[] = {
        {"01", "04",
         "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.00</pPIS><vPIS>0.00</vPIS></PISAliq></PIS>",
         "<COFINS><COFINSNT><CST>04</CST></COFINSNT></COFINS>"},
        {"07", "07", "<PIS><PISNT><CST>07</CST></PISNT></PIS>",
         "<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>"},
        {"10", "02", "", "<COFINS><COFINSAliq><CST>02</CST><vBC>0.00</vBC><pCOFINS>0.00</pCOFINS>"
                               "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>"},
        {"57", "  ", "", ""},
        {"  ", "48", "", ""},
    };
    for (const Case& c : cases) {
        const std::string imposto = group(write([&](InvoiceRow& r) {
                                              r.put(col::ANFLN_CST_PIS, c.pis_cst);
                                              r.put(col::ANFLN_CST_COFINS, c.cofins_cst);
                                          }),
                                          "imposto");
        const std::string why = c.pis_cst + "/" + c.cofins_cst + "\n" + imposto;
        if (c.pis.empty()) EXPECT_FALSE(has(imposto, "<PIS>")) << why;
        else EXPECT_TRUE(has(imposto, c.pis)) << why;
        if (c.cofins.empty()) EXPECT_FALSE(has(imposto, "<COFINS>")) << why;
        else EXPECT_TRUE(has(imposto, c.cofins)) << why;
    }

    // The percentage forms with their values; every code of the other form.
    const std::string outr = group(write([](InvoiceRow& r) {
                                       r.put(col::ANFLN_CST_PIS, "99");
                                       r.put(col::ANFLN_BASE_PIS, "125");
                                       r.put(col::ANFLN_PERC_PIS, "1.65");
                                       r.put(col::ANFLN_VALOR_PIS, "2.06");
                                       r.put(col::ANFLN_CST_COFINS, "49");
                                       r.put(col::ANFLN_BASE_COFINS, "125");
                                       r.put(col::ANFLN_PERC_COFINS, "7.6");
                                       r.put(col::ANFLN_VALOR_COFINS, "9.5");
                                   }),
                                   "imposto");
    EXPECT_TRUE(has(outr, "<PIS><PISOutr><CST>99</CST><vBC>125.00</vBC><pPIS>1.65</pPIS><vPIS>2.06</vPIS></PISOutr>"
                          "</PIS><COFINS><COFINSOutr><CST>49</CST><vBC>125.00</vBC><pCOFINS>7.60</pCOFINS>"
                          "<vCOFINS>9.50</vCOFINS></COFINSOutr></COFINS>"))
        << outr;
    for (std::string_view code : {"49", "56", "60", "67", "70", "75", "98"})
        EXPECT_TRUE(has(write([&](InvoiceRow& r) { r.put(col::ANFLN_CST_PIS, code); }),
                        fmt::format("<PISOutr><CST>{}</CST>", code)))
            << code;
    for (std::string_view code : {"48", "57", "59", "68", "76", "97", "00"})
        EXPECT_FALSE(has(write([&](InvoiceRow& r) { r.put(col::ANFLN_CST_PIS, code); }), "<PIS>")) << code;
}

TEST_F(NfeTaxGroups, QuantityFormGivesTheValuePerUnit) {
    struct Case {
        std::string quantity, value, q_bc_prod, v_aliq_prod;
    } const cases[] = {
        {"2", "10", "2.0000", "5.0000"},
        {"3", "10", "3.0000", "3.3333"},
        // No tributary quantity: the commercial one (10), as qTrib.
        {"0", "10", "10.0000", "1.0000"},
    };
    for (const Case& c : cases) {
        const std::string imposto = group(write([&](InvoiceRow& r) {
                                              r.put(col::ANFLN_QTD_ENTR, c.quantity);
                                              r.put(col::ANFLN_CST_PIS, "03");
                                              r.put(col::ANFLN_VALOR_PIS, c.value);
                                              r.put(col::ANFLN_CST_COFINS, "03");
                                              r.put(col::ANFLN_VALOR_COFINS, c.value);
                                          }),
                                          "imposto");
        EXPECT_TRUE(has(imposto, fmt::format("<PIS><PISQtde><CST>03</CST><qBCProd>{0}</qBCProd><vAliqProd>{1}"
                                             "</vAliqProd><vPIS>10.00</vPIS></PISQtde></PIS><COFINS><COFINSQtde>"
                                             "<CST>03</CST><qBCProd>{0}</qBCProd><vAliqProd>{1}</vAliqProd>"
                                             "<vCOFINS>10.00</vCOFINS></COFINSQtde></COFINS>",
                                             c.q_bc_prod, c.v_aliq_prod)))
            << c.quantity << "\n" << imposto;
    }
}

TEST_F(NfeTaxGroups, SubstitutionGroupsOnlyWithTheirValue) {
    const std::string both = group(write([](InvoiceRow& r) {
                                       r.put(col::ANFLN_CST_PIS, "07");
                                       r.put(col::ANFLN_CST_COFINS, "07");
                                       r.put(col::ANFLN_BASE_PISST, "100");
                                       r.put(col::ANFLN_PERC_PISST, "0.65");
                                       r.put(col::ANFLN_VALOR_PISST, "0.65");
                                       r.put(col::ANFLN_BASE_COFST, "100");
                                       r.put(col::ANFLN_PERC_COFST, "3");
                                       r.put(col::ANFLN_VALOR_COFST, "3");
                                   }),
                                   "imposto");
    EXPECT_TRUE(has(both, "</PIS><PISST><vBC>100.00</vBC><pPIS>0.65</pPIS><vPIS>0.65</vPIS><indSomaPISST>1"
                          "</indSomaPISST></PISST><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS><COFINSST>"
                          "<vBC>100.00</vBC><pCOFINS>3.00</pCOFINS><vCOFINS>3.00</vCOFINS><indSomaCOFINSST>1"
                          "</indSomaCOFINSST></COFINSST></imposto>"))
        << both;

    // A base and rate without a value write nothing.
    const std::string none = write([](InvoiceRow& r) {
        r.put(col::ANFLN_BASE_PISST, "100");
        r.put(col::ANFLN_PERC_PISST, "0.65");
        r.put(col::ANFLN_BASE_COFST, "100");
        r.put(col::ANFLN_PERC_COFST, "3");
    });
    EXPECT_FALSE(has(none, "<PISST>"));
    EXPECT_FALSE(has(none, "<COFINSST>"));
}

// ---------------------------------------------------------------- service form, ISSQN

TEST_F(NfeTaxGroups, AServiceTakesTheServiceFormWithItsIssqn) {
    InvoiceRow goods = header();
    goods.put(col::ANFLN_CST_IPI, "53");
    goods.put(col::ANFLN_CST_PIS, "07");
    InvoiceRow srv = service(header(), "02");
    srv.put(col::ANFLN_CST_IPI, "53");
    srv.put(col::ANFLN_CST_PIS, "01");
    srv.put(col::ANFLN_BASE_PIS, "100");
    srv.put(col::ANFLN_PERC_PIS, "1.65");
    srv.put(col::ANFLN_VALOR_PIS, "1.65");
    srv.put(col::ANFLN_BASE_II, "10");
    minimal_ = true;
    const std::string xml = write({goods, srv});

    // The goods keep ICMS first and have no ISSQN.
    const std::string first = group(xml, "imposto", 0);
    EXPECT_TRUE(first.starts_with("<imposto><ICMS><ICMS00>")) << first;
    EXPECT_FALSE(has(first, "<ISSQN>")) << first;
    // The service: IPI, ISSQN, then PIS on; no ICMS, no II.
    EXPECT_EQ(group(xml, "imposto", 1),
              "<imposto><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI><ISSQN><vBC>100.00</vBC>"
              "<vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3509502</cMunFG><cListServ>14.01</cListServ>"
              "<indISS>1</indISS><cMun>3509502</cMun><indIncentivo>2</indIncentivo></ISSQN><PIS><PISAliq>"
              "<CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS></imposto>");
    // The totals' vServ: the goods values of the service-form items.
    EXPECT_EQ(gen_.totals().v_serv, Decimal(100));
    EXPECT_EQ(erp::testing::nfe_schema::problems(xml), "") << xml;  // the fixed minimal totals
}

TEST_F(NfeTaxGroups, IssqnMunicipalityAndCountryOfTheRecipient) {
    struct Case {
        std::string why, country, code, municipality, pais;
    } const cases[] = {
        {"domestic", "BR", "01058", "3509502", ""},
        {"foreign", "AR", "00639", "9999999", "<cPais>0639</cPais>"},
        {"foreign, country code of the home country", "UY", "01058", "9999999", "<cPais>1058</cPais>"},
        {"foreign without a country code", "AR", "00000", "9999999", ""},
    };
    for (const Case& c : cases) {
        InvoiceRow r = service(header());
        r.put(col::AEMPR_PAIS, c.country);
        r.put(col::COD_PAIS_IBGE, c.code);
        const std::string issqn = group(write(std::vector<InvoiceRow>{r}), "ISSQN");
        EXPECT_TRUE(has(issqn, fmt::format("<cMunFG>{0}</cMunFG><cListServ>14.01</cListServ><indISS>1</indISS>"
                                           "<cMun>{0}</cMun>{1}<indIncentivo>2</indIncentivo></ISSQN>",
                                           c.municipality, c.pais)))
            << c.why << "\n" << issqn;
    }
}

TEST_F(NfeTaxGroups, AnItemWithIssAndIcmsRefusesTheInvoiceBeforeAnyFile) {
    InvoiceRow goods = header();
    InvoiceRow srv = service(header(), "02");
    srv.put(col::ANFLN_VALOR_ICMS, "18");
    EXPECT_EQ(try_write({goods, srv}), "LINHA 02 COM VALOR DE ISS E DE ICMS");
    EXPECT_TRUE(fs::is_empty(temp_.path()));

    // ICMS shared out from another line to a service also refuses it (a
    // charge's ICMS stated without its base is shared as it stands).
    InvoiceRow freight = header();
    line(freight, "03", "O");
    freight.put(col::ANFLN_PRODUTO, "FRETE");
    freight.put(col::ANFLN_VALOR_ICMS, "1.8");
    EXPECT_EQ(try_write({service(header()), freight}), "LINHA 01 COM VALOR DE ISS E DE ICMS");
    EXPECT_TRUE(fs::is_empty(temp_.path()));
}

// ---------------------------------------------------------------- infAdProd

std::string lines(std::initializer_list<std::string_view> texts) {
    std::string t;
    for (std::string_view s : texts) t += fmt::format("{:<55}", s);
    return t;
}

TEST_F(NfeTaxGroups, ItemAdditionalTextJoinsItsLines) {
    const std::string full(55, 'A');
    struct Case {
        std::string why, text, count;
        std::optional<std::string> written;  // UTF-8; none: no element
    } const cases[] = {
        {"two short lines: one blank between", lines({"PRIMEIRA LINHA", "SEGUNDA"}), "02", "PRIMEIRA LINHA SEGUNDA"},
        {"a full line: no blank", lines({full, "B"}), "02", full + "B"},
        {"ampersand, brackets and quotes escaped", lines({"PECAS & ACESSORIOS <NOVO> \"A\" 'B'"}), "01",
         "PECAS &amp; ACESSORIOS &lt;NOVO&gt; &quot;A&quot; &#39;B&#39;"},
        {"a blank line between", lines({"UM", "", "DOIS"}), "03", "UM  DOIS"},
        {"accents plain, a grave e kept", lines({"A\xC7\xC3O \xE8 VISTA"}), "01", "ACAO \xC3\xA8 VISTA"},
        {"a missing first line", lines({"", "TEXTO"}), "02", "TEXTO"},
        {"lines past the count", lines({"UM", "DOIS"}), "01", "UM"},
        {"one blank line", lines({""}), "01", std::nullopt},
        {"no lines", lines({"TEXTO"}), "00", std::nullopt},
    };
    for (const Case& c : cases) {
        item_text_ = c.text;
        item_text_count_ = c.count;
        const std::string xml = write([](InvoiceRow&) {});
        if (!c.written) {
            EXPECT_FALSE(has(xml, "<infAdProd>")) << c.why;
            continue;
        }
        EXPECT_TRUE(has(xml, "</imposto><infAdProd>" + *c.written + "</infAdProd></det>")) << c.why << "\n" << xml;
    }

    // Ten full lines are cut at 500 characters.
    std::string ten;
    for (char ch = 'A'; ch < 'K'; ++ch) ten += std::string(55, ch);
    item_text_ = ten;
    item_text_count_ = "10";
    EXPECT_EQ(group(write([](InvoiceRow&) {}), "infAdProd"), "<infAdProd>" + ten.substr(0, 500) + "</infAdProd>");
}

TEST(NfeItemAdditionalText, NinetyNineLinesAndACountBeyondThem) {
    Text<kItemTextWidth> rows[kMaxItemTextLines];
    for (std::size_t i = 0; i < kMaxItemTextLines; ++i) rows[i].set(fmt::format("LINHA {:02}", i + 1));
    const std::string text = item_additional_text(rows, 120);
    EXPECT_TRUE(text.starts_with("LINHA 01 LINHA 02 ")) << text;
    EXPECT_EQ(text.size(), 500u);
    EXPECT_EQ(item_additional_text(rows, 0), "");
}

// ---------------------------------------------------------------- whole files

TEST_F(NfeTaxGroups, WholeFilesOfTheseGroupsAreValid) {
    minimal_ = true;
    item_text_ = lines({"", "PECA CONFORME DESENHO & NORMA", "LOTE <A>"});
    item_text_count_ = "03";
    const auto taxed = [](InvoiceRow& r) {
        r.put(col::ANFLN_CST_IPI, "50");
        r.put(col::ANFLN_BASE_IPI, "125");
        r.put(col::ANFLN_PERC_IPI, "10");
        r.put(col::ANFLN_VALOR_IPI, "12.5");
        r.put(col::ANFLN_CST_PIS, "01");
        r.put(col::ANFLN_BASE_PIS, "125");
        r.put(col::ANFLN_PERC_PIS, "1.65");
        r.put(col::ANFLN_VALOR_PIS, "2.06");
        r.put(col::ANFLN_CST_COFINS, "03");
        r.put(col::ANFLN_VALOR_COFINS, "9.5");
        r.put(col::ANFLN_BASE_PISST, "125");
        r.put(col::ANFLN_PERC_PISST, "0.65");
        r.put(col::ANFLN_VALOR_PISST, "0.81");
    };
    struct Case {
        std::string why, type;
        std::function<std::vector<InvoiceRow>()> rows;
        std::vector<std::string> shows;
    };
    const Case cases[] = {
        {"goods with services", "S",
         [&] {
             InvoiceRow goods = header();
             taxed(goods);
             InvoiceRow taxed_service = service(header(), "02");
             taxed(taxed_service);
             InvoiceRow another = service(header(), "03");
             another.put(col::ANFLN_CST_COFINS, "99");
             return std::vector<InvoiceRow>{goods, taxed_service, another};
         },
         {"<ISSQN>", "<PISST>", "<COFINSQtde>", "<COFINSOutr>"}},
        {"a return", "S",
         [&] {
             InvoiceRow r = header();
             taxed(r);
             r.put(col::ATINF_FINALIDADE, "4");
             return std::vector<InvoiceRow>{r};
         },
         {"<vIPI>0.00</vIPI>", "<impostoDevol>"}},
        {"a final consumer in another state", "S",
         [&] {
             InvoiceRow r = header();
             interstate_consumer(r);
             taxed(r);
             InvoiceRow srv = service(header(), "02");
             interstate_consumer(srv);
             return std::vector<InvoiceRow>{r, srv};
         },
         {"<ICMSUFDest>", "</ISSQN><ICMSUFDest>"}},
        {"an import", "E",
         [&] {
             InvoiceRow r = header("E");
             taxed(r);
             r.put(col::ANFLN_BASE_II, "500");
             r.put(col::ANFLN_VALOR_II, "60");
             return std::vector<InvoiceRow>{r};
         },
         {"<II>"}},
    };
    for (const Case& c : cases) {
        declarations_count_ = c.type == "E" ? "01" : "00";
        const std::string xml = write(c.rows());
        EXPECT_EQ(erp::testing::nfe_schema::problems(xml), "") << c.why << "\n" << xml;  // fixed minimal totals
        EXPECT_TRUE(has(xml, "<infAdProd>PECA CONFORME DESENHO &amp; NORMA LOTE &lt;A&gt;</infAdProd>")) << c.why;
        for (const std::string& s : c.shows) EXPECT_TRUE(has(xml, s)) << c.why << ": " << s;
    }
}

}  // namespace taxes_test
}  // namespace
}  // namespace erp::sls
