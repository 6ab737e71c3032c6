// A key that calculates computes from what was typed, never over it: every
// key of the descriptions labelled "Calcular" is listed below with a case,
// run on the demo database of both back ends. The invoice line (SLSP0008,
// line 01 of the demo's invoice S 90 opened from the list): CFOP 5102, 10
// to invoice and a unit price of 32 typed, F4 keeps the price and makes the
// product value 320,00, and F4 again changes nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/screens/register_cases.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing::calculate_keys_test {
namespace calculate_keys_detail {
namespace {

class CalculateKeys : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }

    void run(const std::string& screenset, ScriptedFrontEnd& fe) {
        run_as_demo_admin(screenset, *db, fe);
    }
};

// The screensets whose descriptions offer a key labelled "Calcular".
std::set<std::string> calculating_screens() {
    std::set<std::string> out;
    for (const auto& file : all_descriptions()) {
        const Description d = load_description(file);
        for (const Window& w : d.windows) {
            for (const KeyBinding& k : w.keys)
                if (k.label == "Calcular") out.insert(d.screenset);
            for (const Field& f : w.fields)
                for (const KeyBinding& k : f.keys)
                    if (k.label == "Calcular") out.insert(d.screenset);
        }
    }
    return out;
}

Area field_area(const Description& d, std::string_view name) {
    for (const Window& w : d.windows)
        for (const Field& f : w.fields)
            if (f.name == name) return f.area;
    return {};
}

TEST_P(CalculateKeys, CalculatingAnInvoiceLineKeepsTheTypedPrice) {
    // The receiving note's line (MTLP0006, F9) computes its values from the
    // quantity and value typed; its case is the receiving-line tests'.
    EXPECT_EQ(calculating_screens(), (std::set<std::string>{"PGMS\\MTL\\MTLP0006", "PGMS\\SLS\\SLSP0008"}));
    const std::string screenset = "PGMS\\SLS\\SLSP0008";
    Description d = load_description(description_path(screens_dir(), screenset));
    check_against_program(d);
    const std::vector<FieldDef>& fields = *find_fields(screenset);
    std::size_t result_at = 0;
    Area current;
    for (const FieldDef& f : fields) {
        if (f.name == "RESULT") result_at = f.offset;
        if (f.name == "CURRENT-LINE") current = {f.offset, f.width};
    }
    const Area type = field_area(d, "INVOICE-TYPE"), number = field_area(d, "INVOICE-NUMBER"),
               cfop = field_area(d, "LINE-ANFLN-COD-FISCAL"), unit = field_area(d, "LINE-ANFLN-VALOR-UNIT"),
               quantity = field_area(d, "LINE-ANFLN-QTD-IMP"), goods = field_area(d, "LINE-ANFLN-VALOR-ENTR");
    ASSERT_EQ(unit.width, 17u);
    ASSERT_EQ(goods.width, 12u);
    ASSERT_EQ(quantity.width, 11u);
    ScriptedFrontEnd fe;
    fe.use_descriptions(described_keys(screens_dir()));
    fe.step('C', "NUMERO-NFF", {{result_at, "00000"}, {type.offset, "S"}, {number.offset, "0000000090"}})
        .step('C', "WIN-SLSP0008", {{result_at, "00000"}})
        .step(' ', "", {{current.offset, std::string(current.width - 1, '0') + "1"}});
    fe.key("F4");  // "Abrir linha"
    fe.step('C', "COD-FISCAL", {{result_at, "00000"}, {cfop.offset, "5102"}});
    fe.step('C', "QTD-LINHA-IMP", {{result_at, "00000"}, {quantity.offset, "00000010000"}});
    fe.step('C', "VLR-UNIT-ITEM-NF", {{result_at, "00000"}, {unit.offset, "00000032000000000"}});
    fe.key("F4");  // "Calcular"
    fe.key("F4");
    fe.step(' ', "", {{find_layout(screenset)->mode_offset, "F"}, {result_at, "00000"}}).answer('S');
    run(screenset, fe);
    const auto& shown = fe.screens();
    ASSERT_GE(shown.size(), 4u);
    // After the price typed, after the first F4 and after the second.
    for (std::size_t i : {shown.size() - 3, shown.size() - 2, shown.size() - 1}) {
        SCOPED_TRACE(i);
        const std::string& b = shown[i].data;
        EXPECT_EQ(b.substr(result_at, 5), "00000") << shown[i].message;
        EXPECT_EQ(b.substr(unit.offset, unit.width), "00000032000000000");
        EXPECT_EQ(b.substr(quantity.offset, quantity.width), "00000010000");
        EXPECT_EQ(b.substr(goods.offset, goods.width), "000000032000");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CalculateKeys);

}  // namespace
}  // namespace calculate_keys_detail
}  // namespace erp::screen::testing
