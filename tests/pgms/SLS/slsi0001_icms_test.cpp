// The ICMS element of an NF-e item: the nine groups by situation code and
// the six Simples Nacional groups by CSOSN, each child written from its
// field and each optional sequence on its controlling values only; the
// refusal of a code without a group; whole files with every member valid
// against the schema.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_icms_groups.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/slsi0001_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/nfe_schema.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::sls::slsi0001_icms_test {
namespace {

namespace icms_test {

Decimal dec(std::string_view s) { return Decimal::parse(s); }

// An item with origin "0", modBC 3, modBCST 4 and every value zero.
ItemEntry entry(std::string_view cst = "00", std::string_view csosn = "000") {
    ItemEntry e{};
    e.origin.set("0");
    e.cst.set(cst);
    text_store(e.csosn.bytes(), csosn);
    e.mod_bc.set(dec("3"));
    e.mod_bcst.set(dec("4"));
    return e;
}

template <class F>
void put(F& field, std::string_view value) {
    field.set(dec(value));
}

struct Case {
    std::string why;
    NfeStep step;
    std::string cst;
    std::function<void(ItemEntry&)> fill;
    std::string expected;  // the children between the group's tags
    std::string group;
};

void check(const std::vector<Case>& cases, bool simples) {
    for (const Case& c : cases) {
        ItemEntry e = simples ? entry("  ", c.cst) : entry(c.cst);
        if (c.fill) c.fill(e);
        const std::string code = simples ? "<CSOSN>" + c.cst + "</CSOSN>" : "<CST>" + c.cst + "</CST>";
        EXPECT_EQ(icms_element(c.step, e),
                  "<ICMS><" + c.group + "><orig>0</orig>" + code + c.expected + "</" + c.group + "></ICMS>")
            << c.why;
    }
}

TEST(IcmsGroups, TheIcms10WorkedExampleByteForByte) {
    ItemEntry e = entry("10");
    put(e.v_bc, "100");
    put(e.p_icms, "16");
    put(e.v_icms, "16");
    put(e.v_bc_fcp, "100");
    put(e.p_fcp, "2");
    put(e.v_fcp, "2");
    put(e.p_mva_st, "40");
    put(e.p_red_bc_st, "10");
    put(e.v_bc_st, "126");
    put(e.p_icms_st, "16");
    put(e.v_icms_st, "4.16");
    put(e.v_bc_fcp_st, "126");
    put(e.p_fcp_st, "2");
    put(e.v_fcp_st, "0.52");
    put(e.v_icms_st_deson, "1.5");
    put(e.mot_des_icms_st, "9");
    EXPECT_EQ(icms_element(NfeStep::icms10, e),
              "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>16.00</pICMS>"
              "<vICMS>16.00</vICMS><vBCFCP>100.00</vBCFCP><pFCP>2.00</pFCP><vFCP>2.00</vFCP><modBCST>4</modBCST>"
              "<pMVAST>40.00</pMVAST><pRedBCST>10.00</pRedBCST><vBCST>126.00</vBCST><pICMSST>16.00</pICMSST>"
              "<vICMSST>4.16</vICMSST><vBCFCPST>126.00</vBCFCPST><pFCPST>2.00</pFCPST><vFCPST>0.52</vFCPST>"
              "<vICMSSTDeson>1.50</vICMSSTDeson><motDesICMSST>9</motDesICMSST></ICMS10></ICMS>");

    // Each sequence on its controlling value only: rates without their
    // amounts write nothing; the smallest reduction is written.
    put(e.v_fcp, "0");
    put(e.p_mva_st, "0");
    put(e.p_red_bc_st, "0.01");
    put(e.v_fcp_st, "0");
    put(e.v_icms_st_deson, "0");
    EXPECT_EQ(icms_element(NfeStep::icms10, e),
              "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>16.00</pICMS>"
              "<vICMS>16.00</vICMS><modBCST>4</modBCST><pRedBCST>0.01</pRedBCST><vBCST>126.00</vBCST>"
              "<pICMSST>16.00</pICMSST><vICMSST>4.16</vICMSST></ICMS10></ICMS>");
}

TEST(IcmsGroups, EachSituationGroupAndItsSequences) {
    const std::string zero00 = "<modBC>3</modBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS>";
    const std::string zero51 =
        "<modBC>3</modBC><pRedBC>0.00</pRedBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMSOp>0.00</vICMSOp>"
        "<pDif>0.00</pDif><vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS><vBCFCP>0.00</vBCFCP><pFCP>0.00</pFCP>"
        "<vFCP>0.00</vFCP>";
    const std::string st30 = "<modBCST>4</modBCST><vBCST>0.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST>";
    const std::vector<Case> cases = {
        {"00 all zero still writes its amounts", NfeStep::icms00, "00", {}, zero00, "ICMS00"},
        {"00 FCP rate without FCP value", NfeStep::icms00, "00", [](ItemEntry& e) { put(e.p_fcp, "2"); }, zero00,
         "ICMS00"},
        {"00 FCP: rate and value, no base", NfeStep::icms00, "00",
         [](ItemEntry& e) {
             put(e.v_bc_fcp, "100");
             put(e.p_fcp, "2");
             put(e.v_fcp, "2");
         },
         zero00 + "<pFCP>2.00</pFCP><vFCP>2.00</vFCP>", "ICMS00"},
        {"00 the largest amount and a four-decimal rate", NfeStep::icms00, "00",
         [](ItemEntry& e) {
             put(e.v_bc, "9999999999.99");
             put(e.p_icms, "99.99");
         },
         "<modBC>3</modBC><vBC>9999999999.99</vBC><pICMS>99.99</pICMS><vICMS>0.00</vICMS>", "ICMS00"},
        {"20 reduced base before vBC, relief", NfeStep::icms20, "20",
         [](ItemEntry& e) {
             put(e.p_red_bc, "10");
             put(e.v_bc, "90");
             put(e.p_icms, "18");
             put(e.v_icms, "16.2");
             put(e.v_icms_deson, "1.8");
             put(e.mot_des_icms, "9");
         },
         "<modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>90.00</vBC><pICMS>18.00</pICMS><vICMS>16.20</vICMS>"
         "<vICMSDeson>1.80</vICMSDeson><motDesICMS>9</motDesICMS>",
         "ICMS20"},
        {"30 substitution always, relief without ST relief", NfeStep::icms30, "30",
         [](ItemEntry& e) {
             put(e.v_icms_deson, "5");
             put(e.mot_des_icms, "7");
             put(e.v_icms_st_deson, "3");
         },
         st30 + "<vICMSDeson>5.00</vICMSDeson><motDesICMS>7</motDesICMS>", "ICMS30"},
        {"41 in the ICMS40 group", NfeStep::icms40, "41", {}, "", "ICMS40"},
        {"50 with its relief", NfeStep::icms40, "50",
         [](ItemEntry& e) {
             put(e.v_icms_deson, "10");
             put(e.mot_des_icms, "7");
         },
         "<vICMSDeson>10.00</vICMSDeson><motDesICMS>7</motDesICMS>", "ICMS40"},
        {"51 effective FCP without deferred FCP", NfeStep::icms51, "51",
         [](ItemEntry& e) { put(e.v_fcp_efet, "1"); }, zero51, "ICMS51"},
        {"51 deferred and effective FCP", NfeStep::icms51, "51",
         [](ItemEntry& e) {
             put(e.p_fcp_dif, "100");
             put(e.v_fcp_dif, "2");
             put(e.v_fcp_efet, "1");
         },
         zero51 + "<pFCPDif>100.00</pFCPDif><vFCPDif>2.00</vFCPDif><vFCPEfet>1.00</vFCPEfet>", "ICMS51"},
        {"60 all zero", NfeStep::icms60, "60", {}, "", "ICMS60"},
        {"60 retained without substitute, retained FCP ST, effective", NfeStep::icms60, "60",
         [](ItemEntry& e) {
             put(e.v_bc_st_ret, "100");
             put(e.p_st, "18");
             put(e.v_icms_st_ret, "18");
             put(e.v_bc_fcp_st_ret, "100");
             put(e.p_fcp_st_ret, "2");
             put(e.v_fcp_st_ret, "2");
             put(e.p_red_bc_efet, "10");
             put(e.v_bc_efet, "90");
             put(e.p_icms_efet, "18");
             put(e.v_icms_efet, "16.2");
         },
         "<vBCSTRet>100.00</vBCSTRet><pST>18.00</pST><vICMSSTRet>18.00</vICMSSTRet><vBCFCPSTRet>100.00</vBCFCPSTRet>"
         "<pFCPSTRet>2.00</pFCPSTRet><vFCPSTRet>2.00</vFCPSTRet><pRedBCEfet>10.00</pRedBCEfet><vBCEfet>90.00</vBCEfet>"
         "<pICMSEfet>18.00</pICMSEfet><vICMSEfet>16.20</vICMSEfet>",
         "ICMS60"},
        {"60 with its substitute", NfeStep::icms60, "60",
         [](ItemEntry& e) {
             put(e.v_icms_st_ret, "18");
             put(e.v_icms_substituto, "12");
         },
         "<vBCSTRet>0.00</vBCSTRet><pST>0.00</pST><vICMSSubstituto>12.00</vICMSSubstituto>"
         "<vICMSSTRet>18.00</vICMSSTRet>",
         "ICMS60"},
        {"70 both reliefs in order", NfeStep::icms70, "70",
         [](ItemEntry& e) {
             put(e.v_icms_deson, "5");
             put(e.mot_des_icms, "3");
             put(e.v_icms_st_deson, "2");
             put(e.mot_des_icms_st, "12");
         },
         "<modBC>3</modBC><pRedBC>0.00</pRedBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS>" + st30 +
             "<vICMSDeson>5.00</vICMSDeson><motDesICMS>3</motDesICMS><vICMSSTDeson>2.00</vICMSSTDeson>"
             "<motDesICMSST>12</motDesICMSST>",
         "ICMS70"},
        {"90 all zero", NfeStep::icms90, "90", {}, "", "ICMS90"},
        {"90 a base without ICMS value writes no own ICMS", NfeStep::icms90, "90",
         [](ItemEntry& e) {
             put(e.v_bc, "100");
             put(e.p_icms, "18");
             put(e.p_red_bc, "10");
             put(e.v_bc_st, "100");
             put(e.p_mva_st, "40");
         },
         "", "ICMS90"},
        {"90 own ICMS with its reduction after vBC", NfeStep::icms90, "90",
         [](ItemEntry& e) {
             put(e.v_bc, "90");
             put(e.p_red_bc, "10");
             put(e.p_icms, "18");
             put(e.v_icms, "16.2");
         },
         "<modBC>3</modBC><vBC>90.00</vBC><pRedBC>10.00</pRedBC><pICMS>18.00</pICMS><vICMS>16.20</vICMS>", "ICMS90"},
        {"90 FCP alone opens the own ICMS around it", NfeStep::icms90, "90",
         [](ItemEntry& e) {
             put(e.v_bc, "100");
             put(e.v_bc_fcp, "100");
             put(e.p_fcp, "2");
             put(e.v_fcp, "2");
         },
         "<modBC>3</modBC><vBC>100.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS><vBCFCP>100.00</vBCFCP>"
         "<pFCP>2.00</pFCP><vFCP>2.00</vFCP>",
         "ICMS90"},
        {"90 FCP ST alone opens the substitution around it", NfeStep::icms90, "90",
         [](ItemEntry& e) {
             put(e.v_bc_st, "126");
             put(e.p_mva_st, "40");
             put(e.v_bc_fcp_st, "126");
             put(e.p_fcp_st, "2");
             put(e.v_fcp_st, "0.52");
         },
         "<modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>126.00</vBCST><pICMSST>0.00</pICMSST>"
         "<vICMSST>0.00</vICMSST><vBCFCPST>126.00</vBCFCPST><pFCPST>2.00</pFCPST><vFCPST>0.52</vFCPST>",
         "ICMS90"},
        {"90 reliefs without any ICMS", NfeStep::icms90, "90",
         [](ItemEntry& e) {
             put(e.v_icms_deson, "5");
             put(e.mot_des_icms, "9");
             put(e.v_icms_st_deson, "2");
             put(e.mot_des_icms_st, "9");
         },
         "<vICMSDeson>5.00</vICMSDeson><motDesICMS>9</motDesICMS><vICMSSTDeson>2.00</vICMSSTDeson>"
         "<motDesICMSST>9</motDesICMSST>",
         "ICMS90"},
    };
    check(cases, false);
}

TEST(IcmsGroups, EachSimplesGroupAndItsSequences) {
    const auto st = [](ItemEntry& e) {
        put(e.base_subst, "1000");
        put(e.perc_subst, "20");
        put(e.value_subst, "200");
        put(e.item_fcp_st_rate, "2");
        put(e.fcp_st_value, "20");
    };
    const std::string st_tags =
        "<modBCST>4</modBCST><vBCST>1000.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>180.00</vICMSST>"
        "<vBCFCPST>1000.00</vBCFCPST><pFCPST>2.00</pFCPST><vFCPST>20.00</vFCPST>";
    const std::vector<Case> cases = {
        {"101 zero credit still written", NfeStep::icms_sn, "101", {},
         "<pCredSN>0.00</pCredSN><vCredICMSSN>0.00</vCredICMSSN>", "ICMSSN101"},
        {"103 in ICMSSN102 whatever its values", NfeStep::icms_sn, "103",
         [&](ItemEntry& e) {
             st(e);
             put(e.value_icms, "18");
             put(e.value_cred_sn, "5");
         },
         "", "ICMSSN102"},
        {"300 in ICMSSN102", NfeStep::icms_sn, "300", {}, "", "ICMSSN102"},
        {"201 the FCP ST part taken off the rate and the amount", NfeStep::icms_sn, "201",
         [&](ItemEntry& e) {
             st(e);
             put(e.perc_cred_sn, "1.25");
             put(e.value_cred_sn, "12.5");
         },
         st_tags + "<pCredSN>1.25</pCredSN><vCredICMSSN>12.50</vCredICMSSN>", "ICMSSN201"},
        {"201 no margin, the smallest reduction", NfeStep::icms_sn, "201",
         [](ItemEntry& e) { put(e.red_bc_st, "0.01"); },
         "<modBCST>4</modBCST><pRedBCST>0.01</pRedBCST><vBCST>0.00</vBCST><pICMSST>0.00</pICMSST>"
         "<vICMSST>0.00</vICMSST><pCredSN>0.00</pCredSN><vCredICMSSN>0.00</vCredICMSSN>",
         "ICMSSN201"},
        {"201 an FCP ST part above the whole gives zero, not the difference", NfeStep::icms_sn, "201",
         [](ItemEntry& e) {
             put(e.perc_subst, "1");
             put(e.value_subst, "10");
             put(e.item_fcp_st_rate, "2");
             put(e.fcp_st_value, "20");
             put(e.perc_mva_st, "35");
         },
         "<modBCST>4</modBCST><pMVAST>35.00</pMVAST><vBCST>0.00</vBCST><pICMSST>0.00</pICMSST>"
         "<vICMSST>0.00</vICMSST><vBCFCPST>0.00</vBCFCPST><pFCPST>2.00</pFCPST><vFCPST>20.00</vFCPST>"
         "<pCredSN>0.00</pCredSN><vCredICMSSN>0.00</vCredICMSSN>",
         "ICMSSN201"},
        {"202 an FCP ST rate without amount: no FCP ST tags, the rate still taken off", NfeStep::icms_sn, "202",
         [](ItemEntry& e) {
             put(e.perc_subst, "20");
             put(e.value_subst, "200");
             put(e.item_fcp_st_rate, "2");
         },
         "<modBCST>4</modBCST><vBCST>0.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>200.00</vICMSST>", "ICMSSN202"},
        {"203 in ICMSSN202", NfeStep::icms_sn, "203", st, st_tags, "ICMSSN202"},
        {"500 all zero", NfeStep::icms_sn, "500", {}, "", "ICMSSN500"},
        {"500 the line's values as retained, nothing taken off", NfeStep::icms_sn, "500", st,
         "<vBCSTRet>1000.00</vBCSTRet><pST>20.00</pST><vICMSSTRet>200.00</vICMSSTRet>"
         "<vBCFCPSTRet>1000.00</vBCFCPSTRet><pFCPSTRet>2.00</pFCPSTRet><vFCPSTRet>20.00</vFCPSTRet>",
         "ICMSSN500"},
        {"900 all zero", NfeStep::icms_sn, "900", {}, "", "ICMSSN900"},
        {"900 a base without ICMS value", NfeStep::icms_sn, "900",
         [](ItemEntry& e) {
             put(e.base_icms, "100");
             put(e.perc_icms, "18");
         },
         "", "ICMSSN900"},
        {"900 own ICMS as stored, substitution, credit", NfeStep::icms_sn, "900",
         [&](ItemEntry& e) {
             put(e.base_icms, "100");
             put(e.red_bc_icms, "10");
             put(e.perc_icms, "18");
             put(e.value_icms, "16.2");
             st(e);
             put(e.perc_cred_sn, "1.25");
             put(e.value_cred_sn, "12.5");
         },
         "<modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.00</pRedBC><pICMS>18.00</pICMS><vICMS>16.20</vICMS>" +
             st_tags + "<pCredSN>1.25</pCredSN><vCredICMSSN>12.50</vCredICMSSN>",
         "ICMSSN900"},
        {"900 FCP ST alone opens the substitution around it", NfeStep::icms_sn, "900",
         [](ItemEntry& e) {
             put(e.base_subst, "100");
             put(e.item_fcp_st_rate, "2");
             put(e.fcp_st_value, "2");
         },
         "<modBCST>4</modBCST><vBCST>100.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST>"
         "<vBCFCPST>100.00</vBCFCPST><pFCPST>2.00</pFCPST><vFCPST>2.00</vFCPST>",
         "ICMSSN900"},
    };
    check(cases, true);
    // A CSOSN outside the six groups has no element.
    EXPECT_EQ(icms_element(NfeStep::icms_sn, entry("00", "000")), "");
}

// ---------------------------------------------------------------- through the item model

class FixedRates : public ItemRoutines {
public:
    StateRates state_rates(const InvoiceRow&) override { return {dec("18"), dec("2")}; }
    void tax_benefit(const InvoiceRow&, ItemEntry&) override {}
};

InvoiceRow line_row(std::string_view number, std::initializer_list<std::pair<col::Column, std::string_view>> values) {
    InvoiceRow r;
    r.put(col::ANFLN_LINHA_NOTA, number);
    r.put(col::ANFLN_TIPO_LINHA, "P");
    r.put(col::ANFLN_VALOR_ENTR, "100");
    r.put(col::ANFLN_MOD_BCICMS, "3");
    r.put(col::ANFLN_MOD_BCST, "4");
    r.put(col::ANFLN_COD_ORIG, "0");
    r.put(col::ACLFI_COM_FCP, "S");
    r.put(col::ANFLN_COD_FISCAL, "5101");  // inside the state: the own operation bears FCP
    for (const auto& [c, v] : values) r.put(c, v);
    return r;
}

ItemModel model(const std::vector<InvoiceRow>& rows, char regime) {
    ItemModel m;
    FixedRates rates;
    MemoryRowSource source(rows);
    InvoiceRow row;
    Decimal factor;
    while (fetch_invoice_row(source, row, factor)) m.store(row, rates, regime);
    m.apportion_other_lines();
    m.prepare_icms(regime);
    return m;
}

TEST(IcmsGroups, PreparedSubstitutionBelowItsFcpPartIsWrittenAsZero) {
    // ST 1.00 on an ST base of 200.00 with an FCP ST of 4.00 less the own
    // FCP of 2.00: the ST less its FCP part is -1.00; a rate of 1.00 less
    // the FCP ST rate 2.00 is -1.00.
    const ItemModel m = model({line_row("01", {{col::ANFLN_COD_TRIB, "10"}, {col::ANFLN_PERC_ICMS, "18"},
                                                {col::ANFLN_BASE_ICMS, "100"}, {col::ANFLN_VALOR_ICMS, "18"},
                                                {col::ANFLN_PERC_SUBST, "1"}, {col::ANFLN_BASE_SUBST, "200"},
                                                {col::ANFLN_VALOR_SUBST, "1"}})},
                              '3');
    const std::string icms = icms_element(NfeStep::icms10, m.item(1));
    EXPECT_NE(icms.find("<vBCST>200.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST>"
                        "<vBCFCPST>200.00</vBCFCPST><pFCPST>2.00</pFCPST><vFCPST>2.00</vFCPST>"),
              std::string::npos)
        << icms;
    // The same line retained (CST 60): its pST and vICMSSTRet likewise.
    const ItemModel r = model({line_row("01", {{col::ANFLN_COD_TRIB, "60"}, {col::ANFLN_PERC_ICMS, "18"},
                                                {col::ANFLN_BASE_ICMS, "100"}, {col::ANFLN_PERC_SUBST, "1"},
                                                {col::ANFLN_BASE_SUBST, "200"}, {col::ANFLN_VALOR_SUBST, "1"}})},
                              '3');
    EXPECT_NE(icms_element(NfeStep::icms60, r.item(1))
                  .find("<vBCSTRet>200.00</vBCSTRet><pST>0.00</pST><vICMSSTRet>0.00</vICMSSTRet>"),
              std::string::npos)
        << icms_element(NfeStep::icms60, r.item(1));
}

TEST(IcmsGroups, ACodeWithoutAGroupRefusesTheInvoice) {
    struct RefusalCase {
        std::string why;
        char regime;
        std::vector<InvoiceRow> rows;
        std::optional<std::string> refusal;
    };
    const auto cst = [](std::string_view n, std::string_view c) { return line_row(n, {{col::ANFLN_COD_TRIB, c}}); };
    const auto csosn = [](std::string_view n, std::string_view c) { return line_row(n, {{col::ANFLN_CSOSN, c}}); };
    const std::vector<RefusalCase> cases = {
        {"every listed situation", '3',
         {cst("01", "00"), cst("02", "10"), cst("03", "20"), cst("04", "30"), cst("05", "40"), cst("06", "41"),
          cst("07", "50"), cst("08", "51"), cst("09", "60"), cst("10", "70"), cst("11", "90")},
         std::nullopt},
        {"02 on the second line", '3', {cst("01", "00"), cst("02", "02")},
         "LINHA 02: CST DO ICMS 02 SEM GRUPO NA NF-E"},
        {"61", '3', {cst("01", "61")}, "LINHA 01: CST DO ICMS 61 SEM GRUPO NA NF-E"},
        {"blank", '3', {cst("01", "  ")}, "LINHA 01: CST DO ICMS    SEM GRUPO NA NF-E"},
        {"a service line with ISS is written without ICMS", '3',
         {line_row("01", {{col::ANFLN_COD_TRIB, "  "}, {col::ANFLN_VALOR_ISS, "5"}})}, std::nullopt},
        {"every listed CSOSN, whatever the situation", '1',
         {csosn("01", "101"), csosn("02", "102"), csosn("03", "103"), csosn("04", "300"), csosn("05", "400"),
          csosn("06", "201"), csosn("07", "202"), csosn("08", "203"), csosn("09", "500"), csosn("10", "900")},
         std::nullopt},
        {"CSOSN 000", '1', {csosn("01", "000")}, "LINHA 01: CSOSN 000 SEM GRUPO NA NF-E"},
        {"blank CSOSN", '1', {csosn("01", "   ")}, "LINHA 01: CSOSN     SEM GRUPO NA NF-E"},
    };
    for (const RefusalCase& c : cases) EXPECT_EQ(icms_refusal(model(c.rows, c.regime), c.regime), c.refusal) << c.why;
}

// ---------------------------------------------------------------- whole files

// The generator fed from memory: the routines that read the database
// answer nothing, the state rates give 18.00 and an FCP of 2.00, every
// line's relief reason is "09"; the other groups are the fixed minimal ones.
class IcmsFiles : public ::testing::Test {
protected:
    IcmsFiles() {
        // The homologation environment (tpAmb 2); no text for an exempt IE.
        p_.environment_type.set("2");
        p_.exempt_ie_text.clear();
        // The state's rates: ICMS 18.00, FCP 2.00; every line's relief reason
        // "09" and a deferral of 100 %.
        routines_.answer("CHK00084", [](Args a) {
            text_store(a[4].bytes(), "180000000");
            text_store(a[5].bytes(), "020000000");
        });
        routines_.answer("CHK00171", [](Args a) {
            text_store(a[3].bytes(), "1000000");
            text_store(a[12].bytes(), "09");
        });
    }

    // Line `number` of `line_row` on the tests' invoice header, ten
    // ROL-6204 at 10.00, then `values`.
    InvoiceRow row(std::string_view number, std::initializer_list<std::pair<col::Column, std::string_view>> values) {
        InvoiceRow r = line_row(number, values);
        slsi0001_rig::put_header(r);
        slsi0001_rig::put(r, {
                                 {col::ANTOP_DESCRICAO, "VENDA"}, {col::ANFCD_END_ENTR, "  "},
                                 {col::ANFLN_PRODUTO, "ROL-6204"}, {col::ANFLN_QTD_IMP, "10"},
                                 {col::ANFLN_QTD_ENTR, "10"}, {col::ANFLN_VALOR_UNIT, "10"},
                                 {col::ANFLN_VALOR_LINHA, "100"}, {col::AITCD_DESCRICAO, "ROLAMENTO"},
                                 {col::AUNIM_COD_FISCAL, "UN"}, {col::AITCD_UNID_MEDIDA, "PC"},
                                 {col::ANFLN_NBMSH, "84821010"}, {col::ACOFI_NAT_OPER_RED, "5101"},
                                 {col::ANFLN_IND_TOT, "1"},
                             });
        for (const auto& [c, v] : values) r.put(c, v);
        return r;
    }

    // Writes the invoice; the file's bytes, or the refusal.
    // `minimal`: the other groups are the fixed minimal ones (else only the
    // steps the run installs).
    std::string write(std::vector<InvoiceRow> rows, std::optional<std::string>* refusal = nullptr,
                      bool minimal = true) {
        slsi0001_rig::begin(gen_, p_, temp_.path().string());
        if (minimal) {
            slsi0001_rig::fill_minimal_steps(gen_.steps());
            install_icms_steps(gen_.steps());
        }
        const slsi0001_rig::Written w = slsi0001_rig::write_invoice(gen_, std::move(rows));
        if (refusal) *refusal = w.refusal;
        return w.xml;
    }

    // Every value a group can take, so that each optional sequence is
    // written where its member has it.
    static constexpr std::pair<col::Column, std::string_view> kValues[] = {
        {col::ANFLN_PERC_ICMS, "18"},    {col::ANFLN_BASE_ICMS, "100"},   {col::ANFLN_VALOR_ICMS, "18"},
        {col::ANFLN_RED_BCICMS, "10"},   {col::ANFLN_PERC_MVAST, "40"},   {col::ANFLN_RED_BCST, "5"},
        {col::ANFLN_PERC_SUBST, "18"},   {col::ANFLN_BASE_SUBST, "140"},  {col::ANFLN_VALOR_SUBST, "7.20"},
        {col::ANFLN_PERC_CREDSN, "1.25"}, {col::ANFLN_VALOR_CREDSN, "1.25"},
    };
    InvoiceRow valued(std::string_view number, col::Column code, std::string_view value) {
        InvoiceRow r = row(number, {{code, value}});
        for (const auto& [c, v] : kValues) r.put(c, v);
        return r;
    }

    NfeRunParameters p_ = slsi0001_rig::parameters();
    erp::testing::TempFolder temp_;
    NfeXmlGenerator gen_;
    slsi0001_rig::Routines routines_;
};

TEST_F(IcmsFiles, EverySituationGroupInAValidFile) {
    std::vector<InvoiceRow> rows;
    const std::string_view codes[] = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};
    int n = 0;
    for (std::string_view c : codes) rows.push_back(valued(fmt::format("{:02}", ++n), col::ANFLN_COD_TRIB, c));
    // And the same groups with every value zero.
    for (std::string_view c : codes) rows.push_back(row(fmt::format("{:02}", ++n), {{col::ANFLN_COD_TRIB, c}}));
    // The run's own groups, so that the totals are the items' sums.
    const std::string xml = write(rows, nullptr, false);
    ASSERT_FALSE(xml.empty());
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << xml;
    for (std::string_view g : {"ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51", "ICMS60", "ICMS70", "ICMS90"})
        EXPECT_NE(xml.find(fmt::format("<{}>", g)), std::string::npos) << g;
    // The sequences the values open, each inside its own group.
    for (std::string_view piece : {"<vBCFCP>100.00</vBCFCP><pFCP>2.00</pFCP><vFCP>2.00</vFCP><modBCST>4</modBCST>",
                                   "<vBCFCPST>140.00</vBCFCPST>", "<motDesICMS>9</motDesICMS></ICMS40>",
                                   "<pFCPDif>100.00</pFCPDif>", "<vFCPSTRet>", "<vICMSDeson>"})
        EXPECT_NE(xml.find(piece), std::string::npos) << piece << "\n" << xml;
}

TEST_F(IcmsFiles, EverySimplesGroupInAValidFile) {
    p_.tax_regime.set("1");
    std::vector<InvoiceRow> rows;
    const std::string_view codes[] = {"101", "102", "103", "300", "400", "201", "202", "203", "500", "900"};
    int n = 0;
    for (std::string_view c : codes) rows.push_back(valued(fmt::format("{:02}", ++n), col::ANFLN_CSOSN, c));
    for (std::string_view c : codes) rows.push_back(row(fmt::format("{:02}", ++n), {{col::ANFLN_CSOSN, c}}));
    // The run's own groups, so that the totals are the items' sums.
    const std::string xml = write(rows, nullptr, false);
    ASSERT_FALSE(xml.empty());
    EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << xml;
    for (std::string_view g : {"ICMSSN101", "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900"})
        EXPECT_NE(xml.find(fmt::format("<{}>", g)), std::string::npos) << g;
    EXPECT_NE(xml.find("<CSOSN>103</CSOSN></ICMSSN102>"), std::string::npos);
}

TEST_F(IcmsFiles, TheRunWritesTheIcmsGroupsOfItsOwn) {
    const std::string xml = write({row("01", {{col::ANFLN_COD_TRIB, "41"}})}, nullptr, false);
    EXPECT_NE(xml.find("<imposto><ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS>"), std::string::npos)
        << xml;
}

TEST_F(IcmsFiles, ARefusedInvoiceLeavesNoFileAndKeepsItsNumbers) {
    std::optional<std::string> refusal;
    write({row("01", {{col::ANFLN_COD_TRIB, "00"}}), row("02", {{col::ANFLN_COD_TRIB, "02"}})}, &refusal);
    EXPECT_EQ(refusal, "LINHA 02: CST DO ICMS 02 SEM GRUPO NA NF-E");
    EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
    EXPECT_EQ(gen_.nfi_number().view(), "0000000040");

    p_.tax_regime.set("1");
    write({row("01", {{col::ANFLN_CSOSN, "000"}})}, &refusal);
    EXPECT_EQ(refusal, "LINHA 01: CSOSN 000 SEM GRUPO NA NF-E");
    EXPECT_TRUE(std::filesystem::is_empty(temp_.path()));
}

}  // namespace icms_test
}  // namespace
}  // namespace erp::sls
