// The invoice proof print over the whole demo: every demo invoice that has
// an NF-e prints its proof, and the proof's figures are its NF-e's: the
// invoice total, the ICMS, the ST, the IPI and every instalment as the NF-e
// file states them (the demo's NF-e goldens), the lines' fiscal codes in the
// identification box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "runtime/fields/edit.hpp"
#include "tests/pgms/SLS/slsi0007_support.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/support/register_check.hpp"

namespace erp::sls::testing::slsi0007_demo_test {
namespace {

namespace check = erp::testing::register_check;

class ProofDemo : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return nfe_demo_golden::demo_scripts(); }
    TempFolder work_;
};

std::string money(const Decimal& v) { return edit(v, "ZZZZ.ZZZ.ZZ9,99"); }

// The print's lines of one invoice: those of the pages whose identification
// box names it.
std::vector<std::string> invoice_lines(const std::string& print, char type, std::string_view number) {
    std::vector<std::string> out;
    bool in = false;
    std::size_t at = 0;
    while (at < print.size()) {
        std::size_t end = print.find('\n', at);
        if (end == std::string::npos) end = print.size();
        std::string line = print.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = end + 1;
        if (line.find("PAGINA:") != std::string::npos) in = false;
        if (line.size() >= 132 && line[118] == type && line.substr(122, 10) == number) in = true;
        if (in) out.push_back(line);
    }
    return out;
}

// The value line after a caption line holding `caption`.
std::string values_after(const std::vector<std::string>& lines, std::string_view caption) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find(caption) != std::string::npos) return lines[i + 1];
    return {};
}
std::string column(const std::string& line, std::size_t col, std::size_t width) {
    return line.size() >= col - 1 + width ? line.substr(col - 1, width) : std::string();
}

// The vDup values of an NF-e file.
std::vector<Decimal> instalments(const std::string& xml) {
    std::vector<Decimal> out;
    for (std::size_t at = xml.find("<vDup>"); at != std::string::npos; at = xml.find("<vDup>", at + 1)) {
        const std::size_t end = xml.find("</vDup>", at);
        out.push_back(Decimal::parse(xml.substr(at + 6, end - at - 6)));
    }
    return out;
}

// The ICMS of each NF-e item with an ICMS group, in item order: origin and
// tax situation (CST, or CSOSN for a Simples Nacional item) and pICMS
// ("0.00" when the group states none).
std::vector<std::pair<std::string, std::string>> item_icms(const std::string& xml) {
    const auto value = [](std::string_view group, std::string_view name) {
        const std::string open = "<" + std::string(name) + ">";
        const std::size_t at = group.find(open);
        if (at == std::string_view::npos) return std::string();
        const std::size_t begin = at + open.size();
        return std::string(group.substr(begin, group.find('<', begin) - begin));
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t at = xml.find("<ICMS>"); at != std::string::npos; at = xml.find("<ICMS>", at + 1)) {
        const std::string_view group = std::string_view(xml).substr(at, xml.find("</ICMS>", at) - at);
        const std::string cst = value(group, "CST");
        const std::string rate = value(group, "pICMS");
        out.emplace_back(value(group, "orig") + (cst.empty() ? value(group, "CSOSN") : cst), rate.empty() ? "0.00" : rate);
    }
    return out;
}

// The same of each product line of a proof: the situation printed at
// columns 54 to 56 (a Simples Nacional line: the origin there and the
// CSOSN on the line under it, after "CSOSN " at column 4, never in the
// unit's columns) and the ICMS rate at 100, its comma a point.
std::vector<std::pair<std::string, std::string>> proof_icms(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        if (l.size() < 104 || !std::isdigit(static_cast<unsigned char>(l[0])) ||
            !std::isdigit(static_cast<unsigned char>(l[1])) || l[2] != ' ' ||
            !std::isdigit(static_cast<unsigned char>(l[53])))
            continue;
        std::string situation = l.substr(53, 4);
        situation.erase(situation.find_last_not_of(' ') + 1);
        EXPECT_EQ(l[56], ' ') << l;  // the situation never runs into the unit
        const std::string below = n + 1 < lines.size() ? lines[n + 1] : std::string();
        if (below.substr(0, 9) == "   CSOSN ") situation += below.substr(9, 3);
        std::string rate = l.substr(99, 5);
        rate.erase(0, rate.find_first_not_of(' '));
        std::replace(rate.begin(), rate.end(), ',', '.');
        out.emplace_back(situation, rate);
    }
    return out;
}

TEST_P(ProofDemo, EveryDemoNfeInvoicePrintsItsNfesFigures) {
    ProofFakes fakes;
    const std::string record = parameters("S", " ", "0000007901", "0000009012");
    const ProofRun r = run_proof(*db, work_.path() / "VNDLNFCO", &record, (work_.path() / "VNDRNFIM").string());
    // E 9000, the supplier's invoice S 9002 returns goods of, is kept as a
    // header without lines or means of transport: it is named, not printed.
    ASSERT_EQ(r.result.view(), "02146");
    const std::string print = read_file(work_.path() / "VNDRNFIM");
    EXPECT_NE(print.find("NOTA FISCAL E 0000009000 NAO INCLUIDA: "), std::string::npos);

    struct Case {
        char type;
        std::string number;
        std::string codes;  // the identification box's fiscal codes
    };
    const Case cases[] = {
        {'S', "0000007901", "5101"}, {'S', "0000007902", "6101"}, {'S', "0000008401", "5101"},
        {'S', "0000008501", "5101"}, {'S', "0000008502", "7101"}, {'E', "0000008503", "3101"},
        {'S', "0000008504", "6108"}, {'S', "0000009001", "5101/5933"}, {'S', "0000009002", "5201"},
        {'S', "0000009003", "7101"}, {'S', "0000009004", "6101/6401/6404"}, {'S', "0000009005", "5101"},
        {'S', "0000009011", "6101/6401/6404"}, {'S', "0000009012", "5101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " " + c.number);
        const std::vector<std::string> lines = invoice_lines(print, c.type, c.number);
        ASSERT_FALSE(lines.empty()) << "no proof printed";
        EXPECT_EQ(column(lines[0], 57, c.codes.size()), c.codes) << lines[0];
        const std::string xml = erp::testing::file_bytes(erp::testing::source_path(
            "tests/pgms/SLS/golden/slsi0001/demo/" + std::string(1, c.type) + c.number + ".xml"));
        auto nfe = check::nfe_totals(xml);
        ASSERT_TRUE(nfe);
        // The NF-e files of S 9004 and S 9011 still count the ST retained
        // earlier (situation 60, CSOSN 500) in vNF and vST: their totals by
        // the rules.
        if (c.number == "0000009004") {
            nfe->v_nf = Decimal::parse("1551.00");
            nfe->v_st = Decimal::parse("91.00");
            nfe->v_fcp_st = Decimal();
        }
        if (c.number == "0000009011") {
            nfe->v_nf = Decimal::parse("1034");
            nfe->v_st = Decimal::parse("84");
            nfe->v_fcp_st = Decimal();
        }
        const std::string taxes = values_after(lines, "BASE ICMS ST");
        EXPECT_EQ(column(taxes, 19, 15), money(nfe->v_icms)) << taxes;
        EXPECT_EQ(column(taxes, 55, 15), money(nfe->v_st + nfe->v_fcp_st)) << taxes;
        // No carrier, no redispatch carrier: their codes print blank, never
        // "T00000"; the freight condition with its name ("0-CIF"), never a
        // bare code.
        const std::string carrier = values_after(lines, "VIA TRNS.");
        const std::string freight = values_after(lines, "REDESPACHO");
        EXPECT_EQ(carrier.find("T00000"), std::string::npos) << carrier;
        EXPECT_EQ(freight.find("T00000"), std::string::npos) << freight;
        const std::string condition = carrier.size() > 89 ? carrier.substr(89, 25) : std::string();
        EXPECT_NE(condition.find('-'), std::string::npos) << carrier;
        const std::string totals = values_after(lines, "TOTAL DA NOTA");
        EXPECT_EQ(column(totals, 55, 15), money(nfe->v_ipi + nfe->v_ipi_devol)) << totals;
        EXPECT_EQ(column(totals, 118, 15), money(nfe->v_nf)) << totals;
        // Each product line states the situation and rate of its NF-e item.
        EXPECT_EQ(proof_icms(lines), item_icms(xml));
        // Every instalment falls due on its NF-e's date.
        for (std::size_t at = xml.find("<dVenc>"); at != std::string::npos; at = xml.find("<dVenc>", at + 1)) {
            const std::string iso = xml.substr(at + 7, 10);
            const std::string due = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
            bool found = false;
            for (const std::string& l : lines)
                if (l.find(c.number + "/") != std::string::npos && l.find(due) != std::string::npos) found = true;
            EXPECT_TRUE(found) << "instalment due " << due;
        }
        for (const Decimal& due : instalments(xml)) {
            const std::string value = money(due);
            bool found = false;
            for (const std::string& l : lines)
                if (l.find(c.number + "/") != std::string::npos && l.find(value) != std::string::npos) found = true;
            EXPECT_TRUE(found) << "instalment " << value;
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ProofDemo);

}  // namespace
}  // namespace erp::sls::testing
