// A save refused naming a field brings the screen back with the cursor on
// that field, on a screen that is no register too: the invoice line
// (SLSP0008, line 01 of the demo's invoice S 90 opened from the list, keys
// played through its description as the terminal plays them) saved with
// F5 and no fiscal code, or with CFOP 5102 and a sale type no register
// holds: the save is refused naming "CFOP" or "TP VENDA", and the cursor,
// on the line window's first field when F5 was pressed, stands on that
// field. Run on the demo database of both back ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/screens/register_cases.hpp"
#include "tests/support/first_refusal.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing::refused_save_cursor_test {
namespace refused_save_cursor_detail {
namespace {

class RefusedSaveCursor : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }
};

Area field_area(const Description& d, std::string_view name) {
    for (const Window& w : d.windows)
        for (const Field& f : w.fields)
            if (f.name == name) return f.area;
    return {};
}

TEST_P(RefusedSaveCursor, AnInvoiceLineRefusedBySaveComesBackOnTheFieldNamed) {
    const std::string screenset = "PGMS\\SLS\\SLSP0008";
    Description d = load_description(description_path(screens_dir(), screenset));
    check_against_program(d);
    std::size_t result_at = 0;
    Area current;
    for (const FieldDef& f : *find_fields(screenset)) {
        if (f.name == "RESULT") result_at = f.offset;
        if (f.name == "CURRENT-LINE") current = {f.offset, f.width};
    }
    const Area type = field_area(d, "INVOICE-TYPE"), number = field_area(d, "INVOICE-NUMBER"),
               cfop = field_area(d, "LINE-ANFLN-COD-FISCAL"), sale_type = field_area(d, "LINE-ANFLN-DESTINO");
    ASSERT_NE(sale_type.width, 0u);
    ASSERT_NE(cfop.width, 0u);
    const auto padded = [](std::string v, std::size_t width) {
        v.resize(width, ' ');
        return v;
    };
    struct Case {
        const char* name;
        std::string cfop;        // typed and checked before F5; empty: the line's own (none)
        std::string sale_type;   // typed before F5; empty: the line's own
        const char* named;       // in the refusal
        const char* field;       // where the cursor stands after it
        std::size_t offset;
    };
    const Case cases[] = {
        {"no fiscal code", "", "", "CFOP :", "LINE-ANFLN-COD-FISCAL", cfop.offset},
        {"a sale type no register holds", "5102", "50", "TP VENDA 50", "LINE-ANFLN-DESTINO", sale_type.offset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFrontEnd fe;
        fe.use_descriptions(described_keys(screens_dir()));
        fe.step('C', "NUMERO-NFF", {{result_at, "00000"}, {type.offset, "S"}, {number.offset, "0000000090"}})
            .step('C', "WIN-SLSP0008", {{result_at, "00000"}})
            .step(' ', "", {{current.offset, std::string(current.width - 1, '0') + "1"}});
        fe.key("F4");  // "Abrir linha"
        if (!c.cfop.empty()) fe.step('C', "COD-FISCAL", {{result_at, "00000"}, {cfop.offset, padded(c.cfop, cfop.width)}});
        if (!c.sale_type.empty())
            fe.step(' ', "", {{result_at, "00000"}, {sale_type.offset, padded(c.sale_type, sale_type.width)}});
        fe.key("F5");
        fe.step(' ', "", {{find_layout(screenset)->mode_offset, "F"}, {result_at, "00000"}}).answer('S');
        run_as_demo_admin(screenset, *db, fe);

        const std::vector<ShownScreen>& shown = fe.screens();
        const auto [refused, said] = erp::testing::first_refusal(shown);
        ASSERT_NE(refused, 0u) << "no save refused naming a field:" << said;
        const ShownScreen& after = shown[refused];
        EXPECT_NE(after.data.substr(result_at, 5), "00000");
        EXPECT_NE(after.message.find(c.named), std::string::npos) << after.message;
        EXPECT_EQ(after.refused_field->offset, c.offset);
        // The cursor was elsewhere when F5 was pressed, and stands on the field now.
        EXPECT_NE(shown[refused - 1].focus, c.field);
        EXPECT_EQ(after.focus, c.field) << said;
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RefusedSaveCursor);

}  // namespace
}  // namespace refused_save_cursor_detail
}  // namespace erp::screen::testing
