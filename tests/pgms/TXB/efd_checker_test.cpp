// The SPED EFD checker itself: a good file passes, and each broken copy of
// it is refused by the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "tests/support/efd_checker.hpp"

namespace {

// The lines of a small good file up to 9001, without line ends.
std::vector<std::string> good_body() {
    return {
        "|0000|020|0|01122026|31122026|EMPRESA DEMO|12345678000195||SP|123456789012|3550308|||A|1|",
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
        "|E990|5|",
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
    EXPECT_NE(file.find("|9999|63|"), std::string::npos);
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
        {"9999", replaced(good, "|9999|63|", "|9999|62|")},
        {"x990", replaced(good, "|C990|4|", "|C990|5|")},
        {"9900", replaced(good, "|9900|C190|1|\r\n", "")},
        {"field count", replaced(good, "|0|0|0|0|0|0|0|\r\n|C190", "|0|0|0|0|0|0|\r\n|C190")},
        {"line end", replaced(good, "|0001|0|\r\n", "|0001|0|\n")},
        {"edge blank", replaced(good, "|CLIENTE|", "|CLIENTE |")},
        {"decimal comma", replaced(good, "|18,00|", "|18.00|")},
        {"reference", replaced(good, "|C00001|55|", "|C00002|55|")},
        {"COD_VER", replaced(good, "|0000|020|", "|0000|019|")},
        {"C100 C190", replaced(good, "|1000,00|180,00|", "|1000,00|181,00|")},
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
    };
    expect_named(cases);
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
            else if (l == "|E990|5|") body.push_back(with_line ? "|E990|6|" : l);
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

}  // namespace
