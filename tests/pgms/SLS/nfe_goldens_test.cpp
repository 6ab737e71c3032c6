// The golden files of the two NF-e generators pass the outside check of NF-e
// files: every XML golden by the national rules, every text-layout golden
// by its layout, and the demo lots against the demo's XML goldens (the same
// invoices, written by the same demo run).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"

namespace erp::sls::nfe_goldens_test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_under(std::string_view folder, std::string_view extension) {
    std::vector<fs::path> out;
    for (const auto& f : fs::recursive_directory_iterator(erp::testing::source_path(folder)))
        if (f.path().extension() == extension) out.push_back(f.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(NfeGoldens, EveryXmlGoldenPassesTheNationalRules) {
    const std::vector<fs::path> xmls = files_under("tests/pgms/SLS/golden/slsi0001", ".xml");
    ASSERT_FALSE(xmls.empty());
    for (const fs::path& f : xmls)
        EXPECT_EQ(erp::testing::nfe_check::xml_problems(erp::testing::file_bytes(f)), "") << f;
}

// The check itself on a golden it passes, broken one value at a time: an
// item whose value is not its quantity times its unit value (rules 629 and
// 630) and a day the calendar does not hold.
TEST(NfeGoldens, TheCheckRefusesAnItemOffItsUnitValueAndADayThatDoesNotExist) {
    std::string good;
    for (const fs::path& f : files_under("tests/pgms/SLS/golden/slsi0001", ".xml")) {
        const std::string x = erp::testing::file_bytes(f);
        if (x.find("<dup>") != std::string::npos && erp::testing::nfe_check::xml_problems(x).empty()) {
            good = x;
            break;
        }
    }
    ASSERT_FALSE(good.empty()) << "a golden with a bill that passes the check";
    const auto with = [&good](const std::string& tag, const std::string& value) {
        std::string x = good;
        const std::size_t at = x.find("<" + tag + ">") + tag.size() + 2;
        x.replace(at, x.find('<', at) - at, value);
        return x;
    };
    struct Case {
        std::string xml, says;
    } const cases[] = {
        {with("vUnCom", "0.00"), "is not qCom"},
        {with("vUnTrib", "0.00"), "is not qTrib"},
        {with("qCom", "0.5000"), "is not qCom"},
        {with("dVenc", "2027-02-31"), "\"2027-02-31\" is not a date"},
        {with("dhEmi", "2026-04-31T10:15:30-03:00"), "is not a date"},
    };
    for (const Case& c : cases) {
        const std::string found = erp::testing::nfe_check::xml_problems(c.xml);
        EXPECT_NE(found.find(c.says), std::string::npos) << c.says << "\n" << found;
    }
}

TEST(NfeGoldens, EveryTextLayoutGoldenKeepsItsLayoutAndSaysWhatTheXmlSays) {
    std::vector<std::string> demo_xmls;
    for (const fs::path& f : files_under("tests/pgms/SLS/golden/slsi0001/demo", ".xml"))
        demo_xmls.push_back(erp::testing::file_bytes(f));
    const std::vector<fs::path> lots = files_under("tests/pgms/SLS/golden/slsi0002", ".TXT");
    ASSERT_FALSE(lots.empty());
    for (const fs::path& f : lots) {
        const bool demo = f.parent_path().filename() == "demo";
        EXPECT_EQ(erp::testing::nfe_check::text_problems(erp::testing::file_bytes(f),
                                                         demo ? demo_xmls : std::vector<std::string>{}),
                  "")
            << f;
    }
}

}  // namespace
}  // namespace erp::sls
