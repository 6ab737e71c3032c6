// The SPED EFD checker itself: a good file passes, and each broken copy of
// it is refused by the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "tests/support/efd_checker.hpp"
#include "tests/support/state_registration.hpp"

namespace efd_checker_test {

namespace {

// The lines of a small good file up to 9001, without line ends.
std::vector<std::string> good_body() {
    return {
        "|0000|020|0|01122026|31122026|EMPRESA DEMO|12345678000195||SP|110042490114|3550308|||A|1|",
        "|0001|0|",
        "|0005|DEMO|01001000|RUA A|10||CENTRO|1134567890|||",
        "|0100|CONTADOR|12345678901|1SP123456||01001000|RUA B|5||CENTRO|||contador@demo.com.br|3550308|",
        "|0150|C00001|CLIENTE|01058||12345678901||3550308||RUA C|1||CENTRO|",
        "|0990|6|",
        "|B001|1|",
        "|B990|2|",
        "|C001|0|",
        "|C100|1|0|C00001|55|00|1|123|35261212345678000195550010000001231000001239|01122026|01122026|1000,00|0|0|0|"
        "1000,00|9|0|0|0|1000,00|180,00|0|0|0|0|0|0|0|",
        "|C190|000|5102|18,00|1000,00|1000,00|180,00|0|0|0|0||",
        "|C990|4|",
        "|D001|1|",
        "|D990|2|",
        "|E001|0|",
        "|E100|01122026|31122026|",
        "|E110|180,00|0|10,00|0|0|0|0|0|0|190,00|0|190,00|0|0|",
        "|E111|SP000099|AJUSTE|10,00|",
        "|E116|000|190,00|20012027|0462|||||122026|",
        "|E990|6|",
        "|G001|1|",
        "|G990|2|",
        "|H001|1|",
        "|H990|2|",
        "|K001|1|",
        "|K990|2|",
        "|1001|0|",
        "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|",
        "|1990|3|",
        "|9001|0|",
    };
}

// The good file of a body: its 9900 lines, 9990 and 9999, CR LF.
std::string file_of(std::vector<std::string> lines) {
    std::vector<std::string> codes;
    std::map<std::string, int> count;
    for (const std::string& l : lines) {
        const std::string reg = l.substr(1, 4);
        if (!count[reg]++) codes.push_back(reg);
    }
    codes.insert(codes.end(), {"9900", "9990", "9999"});
    const int n9900 = static_cast<int>(codes.size());
    count["9900"] = n9900;
    count["9990"] = count["9999"] = 1;
    for (const std::string& c : codes) lines.push_back("|9900|" + c + "|" + std::to_string(count[c]) + "|");
    lines.push_back("|9990|" + std::to_string(n9900 + 3) + "|");
    lines.push_back("|9999|" + std::to_string(lines.size() + 1) + "|");
    std::string file;
    for (const std::string& l : lines) file += l + "\r\n";
    return file;
}

std::string good_file() { return file_of(good_body()); }

// The good body with register-once records and the asset-credit records:
// two items, a composition, an asset with its use, account and cost
// centre, and block G with a document and its item.
std::vector<std::string> asset_body() {
    std::vector<std::string> out;
    for (const std::string& l : good_body()) {
        if (l == "|0990|6|") {
            out.insert(out.end(), {"|0190|UN|Unidade|", "|0200|ITEM1|Parafuso|||UN|00|84713012|||14.01|18,00||",
                                   "|0200|ITEM2|Torno|||UN|08|84581199||||||",
                                   "|0210|ITEM1|1,000000|0,0000|", "|0300|BEM0001|1|Torno CNC||1.2.3.01|48|",
                                   "|0305|CC100|Usinagem|120|", "|0500|01012026|01|A|5|1.2.3.01|Maquinas|",
                                   "|0600|01012026|CC100|Usinagem|", "|0990|14|"});
        } else if (l == "|G001|1|") {
            out.insert(out.end(), {"|G001|0|", "|G110|01122026|31122026|0,00|200,00|800,00|1000,00|0,80|160,00|0,00|",
                                   "|G125|BEM0001|01122026|IM|9600,00|0,00|0,00|0,00|1|200,00|",
                                   "|G130|1|C00001|55|1|123|35261212345678000195550010000001231000001234|01122026||",
                                   "|G140|1|ITEM2|1,00000|UN|9600,00|0,00|0,00|0,00|", "|G990|6|"});
        } else if (l != "|G990|2|") {
            out.push_back(l);
        }
    }
    return out;
}

// A broken copy and the rule that must name it.
struct Case {
    const char* rule;
    std::string file;
};

void expect_named(std::span<const Case> cases) {
    for (const Case& c : cases) {
        const auto found = erp::testing::efd::problems(c.file);
        bool named = false;
        for (const std::string& p : found) named = named || p.rfind(std::string(c.rule) + ":", 0) == 0;
        EXPECT_TRUE(named) << c.rule << " not named; found:\n" << erp::testing::efd::joined(found);
    }
}

std::string replaced(std::string file, const std::string& from, const std::string& to) {
    const std::size_t at = file.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) file.replace(at, from.size(), to);
    return file;
}

TEST(EfdChecker, AcceptsTheGoodFile) {
    const std::string file = good_file();
    EXPECT_NE(file.find("|9999|65|"), std::string::npos);
    const auto found = erp::testing::efd::problems(file);
    EXPECT_TRUE(found.empty()) << erp::testing::efd::joined(found);
}

TEST(EfdChecker, TakesRegistersAndAssetCreditUnderTheirParents) {
    const std::string good = file_of(asset_body());
    const auto found = erp::testing::efd::problems(good);
    EXPECT_TRUE(found.empty()) << erp::testing::efd::joined(found);
    const Case cases[] = {
        {"hierarchy", replaced(good, "|0300|BEM0001|1|Torno CNC||1.2.3.01|48|\r\n", "")},
        {"hierarchy", replaced(good, "|0190|UN|Unidade|\r\n", "|0190|UN|Unidade|\r\n|0210|ITEM1|1,000000|0,0000|\r\n")},
        {"hierarchy", replaced(good, "|G130|1|C00001|55|1|123|35261212345678000195550010000001231000001234|01122026||\r\n", "")},
        {"reference", replaced(good, "|G125|BEM0001|", "|G125|BEM0009|")},
        {"reference", replaced(good, "|0305|CC100|", "|0305|CC200|")},
        {"reference", replaced(good, "|Torno CNC||1.2.3.01|", "|Torno CNC||1.2.3.09|")},
        {"field count", replaced(good, "|G140|1|ITEM2|1,00000|UN|", "|G140|1|ITEM2|")},
        {"decimal comma", replaced(good, "|1,000000|0,0000|", "|1.000000|0,0000|")},
    };
    expect_named(cases);
}

TEST(EfdChecker, RefusesEachBrokenCopyByItsRule) {
    const std::string good = good_file();
    const Case cases[] = {
        {"9999", replaced(good, "|9999|65|", "|9999|64|")},
        {"x990", replaced(good, "|C990|4|", "|C990|5|")},
        {"9900", replaced(good, "|9900|C190|1|\r\n", "")},
        {"field count", replaced(good, "|0|0|0|0|0|0|0|\r\n|C190", "|0|0|0|0|0|0|\r\n|C190")},
        {"line end", replaced(good, "|0001|0|\r\n", "|0001|0|\n")},
        {"edge blank", replaced(good, "|CLIENTE|", "|CLIENTE |")},
        {"decimal comma", replaced(good, "|18,00|", "|18.00|")},
        {"reference", replaced(good, "|C00001|55|", "|C00002|55|")},
        {"COD_VER", replaced(good, "|0000|020|", "|0000|019|")},
        {"C100 C190", replaced(good, "|1000,00|180,00|", "|1000,00|181,00|")},
        // VL_DOC against the C190 operation values, on an entry and on an exit.
        {"C100 VL_OPR", replaced(replaced(good, "|C190|000|5102|18,00|1000,00|", "|C190|000|5102|18,00|990,00|"),
                                 "|C100|1|0|C00001|55|00|", "|C100|0|0|C00001|55|00|")},
        {"C100 VL_OPR", replaced(good, "|C190|000|5102|18,00|1000,00|", "|C190|000|5102|18,00|990,00|")},
        {"E110 E111", replaced(good, "|AJUSTE|10,00|", "|AJUSTE|11,00|")},
        {"E110 debits", replaced(good, "|E110|180,00|", "|E110|170,00|")},
        {"IND_MOV", replaced(good, "|D001|1|", "|D001|0|")},
        {"0000 dates", replaced(good, "|0|01122026|", "|0|31022026|")},
        {"bytes", replaced(good, "|CLIENTE|", "|CLIENTE\x96" "A|")},
        {"CHV_NFE", replaced(good, "0000001231000001239|", "0000001231000001234|")},
        {"C100", replaced(good, "|55|00|1|123|", "|55|02|1|123|")},
        {"C100 child", replaced(good, "|55|00|1|123|", "|55|02|1|123|")},
        {"C100", replaced(good, "|1000,00|0|0|0|1000,00|9|", "|1000,00|9|0|0|1000,00|9|")},
        {"CFOP", replaced(good, "|000|5102|", "|000|1102|")},
        {"CST_ICMS", replaced(good, "|C190|000|", "|C190|00|")},
        {"C170", replaced(good, "|C190|000|", "|C170|1|ITEM|||UN|0|0|0|000|5102||0|0|0|0|0|0|||||0|0|0|||0|0|0|0|||0|0|0|0|0||0|\r\n|C190|000|")},
        {"C191", replaced(good, "|0|0|0|0||\r\n", "|0|0|0|0||\r\n|C191|||10,00|\r\n")},
        {"hierarchy", replaced(good, "|C190|000|", "|C197|SP40000001||ITEM|0|0|0|0|\r\n|C190|000|")},
        {"CNPJ", replaced(good, "|CLIENTE|01058||", "|CLIENTE|01058|12345678000190|")},
        {"IE", replaced(good, "|SP|110042490114|", "|SP|ISENTO|")},
        {"IE", replaced(good, "|SP|110042490114|", "|SP|110042490115|")},
        {"IE", replaced(good, "|SP|110042490114|", "|GO|110042490114|")},
        {"IE", replaced(good, "|12345678901||3550308|", "|12345678901|104567890|5208707|")},
        {"H005", replaced(good, "|H001|1|\r\n|H990|2|", "|H001|0|\r\n|H005|31012027|0,00|01|\r\n|H990|3|")},
        {"C100 C170", replaced(replaced(good, "|C00001|55|00|", "|C00001|01|00|"), "|C190|000|5102|",
                               "|C170|1|ITEM||1|UN|900,00|0|0|000|5102||1000,00|18,00|180,00|0|0|0|0||||||||||||||||||||\r\n"
                               "|C190|000|5102|")},
        {"CHV_NFE", replaced(good, "|12345678000195||SP|", "|11222333000181||SP|")},
        {"C191", replaced(good, "|0|0|0|0||\r\n", "|0|0|0|0||\r\n|C191||||\r\n")},
        {"E110 credits", replaced(good, "|E110|180,00|0|10,00|0|0|", "|E110|180,00|0|10,00|0|5,00|")},
        {"obligations", replaced(good, "|E116|000|190,00|", "|E116|000|180,00|")},
        {"E116", replaced(good, "|E116|000|", "|E116|007|")},
        {"E116", replaced(good, "|||||122026|", "|||||132026|")},
        // Obligatory fields left empty: C100's IND_PGTO, C190's VL_ICMS,
        // E110's VL_SLD_APURADO.
        {"required field", replaced(good, "|1000,00|0|0|0|1000,00|9|", "|1000,00||0|0|1000,00|9|")},
        {"required field", replaced(good, "|1000,00|1000,00|180,00|0|0|0|0||", "|1000,00|1000,00||0|0|0|0||")},
        {"required field", replaced(good, "|0|0|0|0|0|0|190,00|0|190,00|0|0|", "|0|0|0|0|0|0||0|190,00|0|0|")},
        // One observation text under two codes, and one code twice.
        {"0450", replaced(good, "|0990|6|", "|0450|1|ENTREGA PARCIAL|\r\n|0450|2|ENTREGA PARCIAL|\r\n|0990|8|")},
        {"0450", replaced(good, "|0990|6|", "|0450|1|ENTREGA PARCIAL|\r\n|0450|1|ENTREGA TOTAL|\r\n|0990|8|")},
    };
    expect_named(cases);
}

// One registration of each state as its own rule publishes it, and the
// same with its last check digit moved: every state's rule, not the shape
// of one.
TEST(StateRegistration, EachStatesCheckDigits) {
    struct Case {
        const char *state, *digits;
    };
    for (const Case& c : {Case{"AC", "0100482300112"}, Case{"AL", "240000048"}, Case{"AP", "030123459"},
                          Case{"AM", "999999990"},     Case{"BA", "12345663"},  Case{"BA", "100000306"},
                          Case{"CE", "060000015"},     Case{"DF", "0730000100109"}, Case{"ES", "999999990"},
                          Case{"GO", "109876547"},     Case{"MA", "120000385"}, Case{"MT", "00130000019"},
                          Case{"MS", "283115947"},     Case{"MG", "0623079040081"}, Case{"PA", "159999995"},
                          Case{"PB", "060000015"},     Case{"PR", "1234567850"}, Case{"PE", "032141840"},
                          Case{"PI", "012345679"},     Case{"RJ", "99999993"},  Case{"RN", "200400401"},
                          Case{"RN", "2000400400"},    Case{"RS", "2243658792"}, Case{"RO", "00000000625213"},
                          Case{"RR", "240061536"},     Case{"SC", "251040852"}, Case{"SP", "110042490114"},
                          Case{"SE", "271234563"},     Case{"TO", "29010227836"}}) {
        const std::string good = c.digits;
        std::string moved = good;
        moved.back() = static_cast<char>('0' + (moved.back() - '0' + 1) % 10);
        EXPECT_TRUE(erp::testing::valid_state_registration(c.state, good)) << c.state << " " << good;
        EXPECT_FALSE(erp::testing::valid_state_registration(c.state, moved)) << c.state << " " << moved;
    }
    // The state's length, leading digits and digits only; no state.
    EXPECT_FALSE(erp::testing::valid_state_registration("SP", "11004249011"));
    EXPECT_FALSE(erp::testing::valid_state_registration("GO", "309876547"));
    EXPECT_FALSE(erp::testing::valid_state_registration("SP", "11004249011X"));
    EXPECT_FALSE(erp::testing::valid_state_registration("XX", "110042490114"));
    EXPECT_EQ(erp::testing::state_of_ibge_code("5208707"), "GO");
    EXPECT_EQ(erp::testing::state_of_ibge_code("9999999"), "");
}

// The assessment against the period's documents the caller gives: a file
// without its documents (blocks C and D not chosen) passes when its E110
// and E510 are those documents', and is refused when they differ.
TEST(EfdChecker, TheAssessmentOfDocumentsTheFileDoesNotHold) {
    const std::string good = good_file();
    const erp::testing::efd::PeriodDocuments documents = erp::testing::efd::documents_of(good);
    EXPECT_EQ(documents.icms_debits, 180000000);  // 180,00 in millionths
    const std::string without =
        replaced(replaced(good, "|C001|0|\r\n", "|C001|1|\r\n"),
                 "|C100|1|0|C00001|55|00|1|123|35261212345678000195550010000001231000001239|01122026|01122026|1000,00|0|0|0|"
                 "1000,00|9|0|0|0|1000,00|180,00|0|0|0|0|0|0|0|\r\n|C190|000|5102|18,00|1000,00|1000,00|180,00|0|0|0|0||\r\n"
                 "|C990|4|",
                 "|C990|2|");
    // The 9900 counts of the file without C100 and C190 are not this
    // test's point: only the assessment's rules are looked at.
    const auto rules = [](const std::vector<std::string>& found) {
        std::string s;
        for (const std::string& p : found)
            if (p.starts_with("E110") || p.starts_with("E510") || p.starts_with("E520")) s += p + "\n";
        return s;
    };
    EXPECT_EQ(rules(erp::testing::efd::problems(without, documents)), "");
    EXPECT_NE(rules(erp::testing::efd::problems(without)), "");
    erp::testing::efd::PeriodDocuments other = documents;
    other.icms_debits += 100;
    EXPECT_NE(rules(erp::testing::efd::problems(good, other)), "");
}

// The ICMS assessment group: the balances of E110, its deductions, the
// period and the adjustment codes.
TEST(EfdChecker, RefusesABrokenIcmsAssessment) {
    const std::string good = good_file();
    const Case cases[] = {
        {"E110 saldo", replaced(good, "|0|0|190,00|0|190,00|0|0|", "|0|0|180,00|0|180,00|0|0|")},
        {"E110 saldo", replaced(good, "|0|0|190,00|0|190,00|0|0|", "|0|0|190,00|0|190,00|5,00|0|")},
        {"E110 saldo", replaced(good, "|0|0|190,00|0|190,00|0|0|", "|0|0|190,00|10,00|190,00|0|0|")},
        {"E100", replaced(good, "|E100|01122026|31122026|", "|E100|01112026|30112026|")},
        {"E111", replaced(good, "|E111|SP000099|", "|E111|MG000099|")},
        {"E111", replaced(good, "|E111|SP000099|", "|E111|SP070099|")},
    };
    expect_named(cases);
    // Deductions of 10,00 from an E111 of type 4: to pay 180,00; without
    // that E111 the deductions are not its lines'.
    for (bool with_line : {true, false}) {
        std::vector<std::string> body;
        for (const std::string& l : good_body()) {
            if (l.starts_with("|E110|")) body.push_back("|E110|180,00|0|10,00|0|0|0|0|0|0|190,00|10,00|180,00|0|0|");
            else if (l.starts_with("|E116|")) body.push_back("|E116|000|180,00|20012027|0462|||||122026|");
            else if (l == "|E990|6|") body.push_back(with_line ? "|E990|7|" : l);
            else body.push_back(l);
            if (with_line && l.starts_with("|E111|")) body.push_back("|E111|SP040099|DEDUCAO|10,00|");
        }
        const auto found = erp::testing::efd::problems(file_of(body));
        if (with_line) EXPECT_TRUE(found.empty()) << erp::testing::efd::joined(found);
        else expect_named(std::vector<Case>{{"E110 E111", file_of(body)}});
    }
}

// The child records of a model 01 document: complementary information,
// a referenced document, billing with two instalments and the carrier's
// volumes; each broken copy named by its record's rule.
std::vector<std::string> children_body() {
    std::vector<std::string> out;
    for (const std::string& l : good_body()) {
        if (l == "|0990|6|") {
            out.insert(out.end(), {"|0450|000001|CONFERIDO NO RECEBIMENTO|", "|0990|7|"});
        } else if (l.starts_with("|C100|")) {
            out.push_back(replaced(l, "|55|00|1|123|35261212345678000195550010000001231000001239|", "|01|00|1|123||"));
            out.insert(out.end(), {"|C110|000001||", "|C110|NFREF||", "|C113|0|1|C00001|01|1||456|01112026||",
                                   "|C140|0|00||123|2|1000,00|", "|C141|1|01012027|500,00|",
                                   "|C141|2|01022027|500,00|", "|C160|C00001||1|10,00|9,50|SP|"});
        } else if (l == "|C990|4|") {
            out.push_back("|C990|11|");
        } else {
            out.push_back(l);
        }
    }
    out.insert(std::find(out.begin(), out.end(), "|0990|7|"), "|0450|NFREF|NOTAS REFERENCIADAS|");
    *std::find(out.begin(), out.end(), "|0990|7|") = "|0990|8|";
    return out;
}

TEST(EfdChecker, ChildRecordsOfAGoodsDocument) {
    const std::string good = file_of(children_body());
    const auto found = erp::testing::efd::problems(good);
    EXPECT_TRUE(found.empty()) << erp::testing::efd::joined(found);
    const Case cases[] = {
        {"C110", replaced(good, "|C110|000001||", "|C110|||")},
        {"C113", replaced(good, "|C113|0|1|", "|C113|2|1|")},
        {"C113", replaced(good, "|C00001|01|1||456|", "|C00001|02|1||456|")},
        {"C113", replaced(good, "||456|01112026||", "||456|31112026||")},
        {"C113", replaced(good, "||456|01112026||", "||456|01112026|35261112345678000195550010000004561000004561|")},
        {"C140", replaced(good, "|C140|0|00|", "|C140|0|05|")},
        {"C140", replaced(good, "|123|2|1000,00|", "|123|00|1000,00|")},
        {"C140", replaced(good, "|C00001|01|00|1|123|", "|C00001|04|00|1|123|")},
        {"C141", replaced(good, "|C141|1|01012027|", "|C141|1|32012027|")},
        {"C141", replaced(good, "|C141|2|01022027|500,00|", "|C141|2|01022027|0,00|")},
        {"C160", replaced(good, "|9,50|SP|", "|9,50|S1|")},
        {"C160", replaced(good, "|C100|1|0|C00001|01|", "|C100|0|0|C00001|01|")},
    };
    expect_named(cases);
}

// Energy and communication bills and a transport document: C500 of model
// 66 with its C590, D100 of a CT-e with D190, D195 and D197, D500 with
// D590; each broken copy named by its record's rule.
std::vector<std::string> utility_body() {
    std::vector<std::string> out;
    for (const std::string& l : good_body()) {
        if (l == "|0990|6|") {
            out.insert(out.end(), {"|0150|F00001|FORNECEDOR|01058|12345678000195|||3550308||RUA D|2||CENTRO|",
                                   "|0460|DIFER|DIFERENCIAL DE ALIQUOTAS|", "|0990|8|"});
        } else if (l == "|C990|4|") {
            out.insert(out.end(),
                       {"|C500|0|1|F00001|66|00|1|||54321|01122026|02122026|500,00|0,00|500,00|0,00|0,00|0,00|"
                        "400,00|72,00|0,00|0,00||3,25|15,00|3|05|35261201234567000195660010000543211000543219|1||||||"
                        "||||0,00|0,00|",
                        "|C590|090|1253|18,00|300,00|300,00|54,00|0,00|0,00|0,00||",
                        "|C590|020|1253|18,00|200,00|100,00|18,00|0,00|0,00|100,00||", "|C990|7|"});
        } else if (l == "|D001|1|") {
            out.insert(out.end(),
                       {"|D001|0|",
                        "|D100|0|1|F00001|57|00|1||888|35261201234567000195570010000008881000008888|01122026|"
                        "03122026|0||1100,00|0,00|1|1100,00|1000,00|120,00|0,00||1140101|3509502|3550308|",
                        "|D190|000|1353|12,00|1100,00|1000,00|120,00|100,00||", "|D195|DIFER||",
                        "|D197|SP10090001|||1000,00|6,00|60,00|0,00|",
                        "|D500|0|1|F00001|22|00|1|0|1234|01122026|05122026|90,00|0,00|90,00|0,00|0,00|0,00|90,00|"
                        "22,50||0,00|0,00|3120101|1|",
                        "|D590|090|1303|25,00|90,00|90,00|22,50|0,00|0,00|0,00||"});
        } else if (l == "|D990|2|") {
            out.push_back("|D990|8|");
        } else if (l.starts_with("|E110|")) {
            // The entries' ICMS (54 + 18 + 120 + 22,50) credited: nothing
            // to pay, 24,50 carried, no obligation.
            out.push_back("|E110|180,00|0|10,00|0|214,50|0|0|0|0|0|0|0|24,50|0|");
        } else if (l.starts_with("|E116|")) {
        } else if (l == "|E990|6|") {
            out.push_back("|E990|5|");
        } else {
            out.push_back(l);
        }
    }
    return out;
}

// The good body with the ST, rate-difference and IPI groups of block E,
// and the documents they assess: an exit to a customer in GO with ST and
// IPI (CFOP 5101) and an itemised entry with IPI (CFOP 1101, CST_IPI 00).
std::vector<std::string> tax_assessment_body() {
    std::vector<std::string> out;
    for (const std::string& l : asset_body()) {
        if (l == "|0990|14|") {
            out.insert(out.end(), {"|0150|C00002|CLIENTE GO|01058||12345678901||5208707||RUA D|2||CENTRO|", "|0990|15|"});
            continue;
        }
        if (l == "|C990|4|") {
            out.insert(out.end(),
                       {"|C100|1|0|C00002|01|00|1|124||01122026|01122026|1170,00|0|0|0|1000,00|9|0|0|0|0|0|500,00|120,00|"
                        "50,00|0|0|0|0|",
                        "|C190|010|5101|0|1170,00|0|0|500,00|120,00|0|50,00||",
                        "|C100|0|1|C00001|01|00|1|77||01122026|02122026|330,00|0|0|0|300,00|9|0|0|0|0|0|0|0|30,00|0|0|"
                        "0|0|",
                        "|C170|1|ITEM1||1|UN|300,00|0|0|090|1101||0|0|0|0|0|0|0|00||300,00|10,00|30,00||0|0|||0||0|0|||0|||",
                        "|C190|090|1101|0|330,00|0|0|0|0|0|30,00||", "|C990|9|"});
            continue;
        }
        if (l != "|E990|6|") {
            out.push_back(l);
            continue;
        }
        for (const char* e : {
                 "|E200|GO|01122026|31122026|",
                 "|E210|1|0|120,00|0|0|0|500,00|0|0|380,00|0|380,00|0|0|",
                 "|E250|999|380,00|09012027|100099|||||122026|",
                 "|E300|MG|01122026|31122026|",
                 "|E310|1|0|300,00|0|100,00|0|200,00|0|200,00|0|0|0|40,00|0|25,00|0|15,00|0|15,00|0|0|",
                 "|E316|000|200,00|15012027|100102|||||122026|",
                 "|E316|006|15,00|15012027|100129|||||122026|",
                 "|E500|0|01122026|31122026|",
                 "|E510|5101|50|1050,00|1000,00|50,00|",
                 "|E510|1101|00|330,00|300,00|30,00|",
                 "|E520|10,00|50,00|30,00|3,00|3,00|0|10,00|",
                 "|E530|1|3,00|001|9||ESTORNO DE DEBITO|",
                 "|E530|0|3,00|199|9||OUTRO DEBITO|",
                 "|E990|19|",
             })
            out.emplace_back(e);
    }
    return out;
}

TEST(EfdChecker, EnergyTransportAndCommunicationDocuments) {
    const std::string good = file_of(utility_body());
    const auto found = erp::testing::efd::problems(good);
    EXPECT_TRUE(found.empty()) << erp::testing::efd::joined(found);
    const Case cases[] = {
        {"C500", replaced(good, "|C500|0|1|F00001|66|", "|C500|0|1|F00001|55|")},
        {"C500", replaced(good, "|66|00|1|||54321|", "|66|00|1|0|04|54321|")},
        {"C500", replaced(good, "|3|05|35261201234567000195660010000543211000543219|1|", "|3|05|35261201234567000195660010000543211000543219||")},
        {"C500", replaced(good, "0000543211000543219|", "0000543211000543218|")},
        {"C500", replaced(good, "|66|00|1|||54321|", "|66|00|1|||0|")},
        {"C500", replaced(good, "|1||||||||||0,00|0,00|", "|1||||||||5||0,00|0,00|")},
        {"C500", replaced(good, "|1||||||||||0,00|0,00|", "|1|||||||||132026|0,00|0,00|")},
        {"C500", replaced(good, "|54321|01122026|02122026|", "|54321|03122026|02122026|")},
        {"C500 analítico", replaced(good, "|400,00|72,00|", "|500,00|72,00|")},
        {"CFOP", replaced(good, "|C590|020|1253|", "|C590|020|5253|")},
        {"CST_ICMS", replaced(good, "|C590|020|", "|C590|20|")},
        {"hierarchy", replaced(good, "|C500|0|1|", "|C590|020|1253|18,00|1,00|0,00|0,00|0,00|0,00|0,00||\r\n|C500|0|1|")},
        {"D100", replaced(good, "|D100|0|1|F00001|57|", "|D100|0|1|F00001|55|")},
        {"D100", replaced(good, "0010000008881000008888|", "0010000008881000008887|")},
        {"D100", replaced(good, "|1100,00|0,00|1|1100,00|", "|1100,00|0,00|3|1100,00|")},
        {"D100", replaced(good, "|1140101|3509502|", "|1140101|350950|")},
        {"D100", replaced(good, "|888|35261201234567000195570010000008881000008888|01122026|03122026|",
                          "|888|35261201234567000195570010000008881000008888|31022026|03122026|")},
        {"D100 analítico", replaced(good, "|1000,00|120,00|0,00||", "|1000,00|121,00|0,00||")},
        {"D197", replaced(good, "|D197|SP10090001|", "|D197|SP1009000|")},
        {"hierarchy", replaced(good, "|D195|DIFER||\r\n", "")},
        {"reference", replaced(good, "|D195|DIFER||", "|D195|OUTRA||")},
        {"D500", replaced(good, "|D500|0|1|F00001|22|", "|D500|0|1|F00001|57|")},
        {"D500", replaced(good, "|3120101|1|", "|3120101|7|")},
        {"D500 analítico", replaced(good, "|D590|090|1303|25,00|90,00|90,00|", "|D590|090|1303|25,00|90,00|80,00|")},
        {"CFOP", replaced(good, "|D590|090|1303|", "|D590|090|130|")},
        {"field count", replaced(good, "|1140101|3509502|3550308|", "|1140101|")},
    };
    expect_named(cases);
}

TEST(EfdChecker, RefusesABrokenStDifalOrIpiAssessment) {
    const std::string good = file_of(tax_assessment_body());
    const auto found = erp::testing::efd::problems(good);
    EXPECT_TRUE(found.empty()) << erp::testing::efd::joined(found);
    const Case cases[] = {
        {"E210 saldo", replaced(good, "|380,00|0|380,00|0|0|", "|380,00|0|370,00|0|0|")},
        {"E210 saldo", replaced(good, "|E210|1|0|120,00|", "|E210|1|0|620,00|")},
        {"E210", replaced(good, "|E210|1|", "|E210|2|")},
        {"E200", replaced(good, "|E200|GO|", "|E200|XX|")},
        {"E200", replaced(good, "|E200|GO|01122026|31122026|", "|E200|GO|01112026|30112026|")},
        {"E200", replaced(good, "|E210|1|0|120,00|0|0|0|500,00|0|0|380,00|0|380,00|0|0|\r\n", "")},
        {"E200", replaced(good, "|E300|MG|", "|E200|GO|01122026|31122026|\r\n|E210|0|0|0|0|0|0|0|0|0|0|0|0|0|0|\r\n|E300|MG|")},
        {"E310 saldo", replaced(good, "|15,00|0|15,00|0|0|", "|15,00|0|0|15,00|0|")},
        {"E310 saldo", replaced(good, "|0|200,00|0|200,00|0|0|", "|0|200,00|0|0|0|0|")},
        {"E300", replaced(good, "|E310|1|0|300,00|", "|E210|1|0|300,00|")},
        {"E520 saldo", replaced(good, "|3,00|3,00|0|10,00|", "|3,00|3,00|10,00|0|")},
        {"E520 E510", replaced(good, "|1000,00|50,00|", "|1000,00|55,00|")},
        {"E520 E510", replaced(good, "|300,00|30,00|", "|300,00|31,00|")},
        {"E520 E530", replaced(good, "|E530|1|3,00|001|", "|E530|1|4,00|001|")},
        {"E530", replaced(good, "|E530|1|3,00|001|", "|E530|1|3,00|101|")},
        {"E530", replaced(good, "|001|9||", "|001|5||")},
        {"E530", replaced(good, "|9||OUTRO DEBITO|", "|9|||")},
        {"E500", replaced(good, "|E500|0|", "|E500|2|")},
        {"E500", replaced(good, "|E520|10,00|50,00|30,00|3,00|3,00|0|10,00|\r\n", "")},
        {"E510", replaced(good, "|E510|1101|00|", "|E510|1101|0|")},
        {"x990", replaced(good, "|E990|19|", "|E990|18|")},
        // The ST to GO without its group; the IPI of a CFOP or of a CFOP
        // and CST_IPI that the documents do not hold.
        {"E200 UF", replaced(good, "|E200|GO|", "|E200|PE|")},
        {"E510 C190", replaced(replaced(good, "|120,00|50,00|0|0|0|0|", "|120,00|40,00|0|0|0|0|"), "|0|50,00||", "|0|40,00||")},
        {"E510 C170", replaced(good, "|0|0|0|0|0|0|0|00||300,00|", "|0|0|0|0|0|0|0|49||300,00|")},
    };
    expect_named(cases);
}

}  // namespace

}  // namespace efd_checker_test
