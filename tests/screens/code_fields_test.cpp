// A field whose value names a register row is checked against the register
// when it is left, on the demo database of both back ends. The invoice line
// (SLSP0008, line 01 of the demo's invoice S 90 opened from the list):
// every field of the line window whose F2 lists a register, typed with a
// code the register does not hold, is refused by its own check. The table
// names each such field of the description, so a new code field comes with
// its case. (The save's own checks of the line's codes are proved with the
// screen's routines in tests/pgms/SLS.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/screens/register_cases.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing {
namespace code_fields_detail {
namespace {

class CodeFields : public erp::testing::DbTest {
protected:
  std::string fixture_sql() const override {
    return erp::testing::demo_installation_sql();
  }

  void run(const std::string &screenset, ScriptedFrontEnd &fe) {
    const std::string path = screenset + ".DLL";
    CommonArea area = demo_admin_area(path);
    char env[4], conn[4];
    std::memcpy(env, db->env_handle, 4);
    std::memcpy(conn, db->conn_handle, 4);
    ScopedFrontEnd scoped(fe);
    call(path, area, env, conn);
    cancel(path);
  }
};

// The fields of a window whose F2 opens a list of another program.
std::set<std::string> listed_code_fields(const Window &w) {
  std::set<std::string> out;
  for (const Field &f : w.fields) {
    if (f.entry != Entry::Entry)
      continue;
    if (const KeyBinding *k = f.key("F2"))
      for (const Step &s : k->steps)
        if (s.kind == Step::Kind::Raise && s.event.starts_with("WIN"))
          out.insert(f.name);
  }
  return out;
}

Area area_of(const Description &d, std::string_view name) {
  for (const Window &w : d.windows)
    for (const Field &f : w.fields)
      if (f.name == name)
        return f.area;
  return {};
}

TEST_P(CodeFields, AnInvoiceLineCodeNoRegisterHoldsIsRefusedByItsField) {
  const std::string screenset = "PGMS\\SLS\\SLSP0008";
  Description d = load_description(description_path(screens_dir(), screenset));
  check_against_program(d);
  const Window *line = d.window("WIN2-SLSP0008");
  ASSERT_NE(line, nullptr);
  // The item's revision and the NCM are checked by routines of the wider
  // suite that this installation stands in for with checks that accept
  // every code: they are named here, not yet held to the rule.
  struct Case {
    const char *field;
    const char *unregistered; // a code the demo's register does not hold
    bool checked = true;
  } cases[] = {
      {"LINE-ANFLN-PRODUTO", "NAO-EXISTE"},
      {"LINE-ANFLN-REVISAO", "ZZ", false},
      {"LINE-ANFLN-DESTINO", "50"},
      {"LINE-ANFLN-COD-FISCAL", "5999"},
      {"LINE-ANFLN-APLICACAO", "NAOEXISTE"},
      {"LINE-ANFLN-NBMSH", "99999999", false},
      {"LINE-ANFLN-COD-ORIG", "9"},
      {"LINE-ANFLN-COD-TRIB", "99"},
      {"LINE-ANFLN-CST-IPI", "98"},
      {"LINE-ANFLN-CST-PIS", "10"},
      {"LINE-ANFLN-CST-COFINS", "10"},
      {"LINE-ANFLN-CSOSN", "999"},
      {"LINE-ANFLN-UNID-MEDIDA", "ZZ"},
  };
  std::set<std::string> named;
  for (const Case &c : cases)
    named.insert(c.field);
  EXPECT_EQ(named, listed_code_fields(*line));
  const std::vector<FieldDef> &fields = *find_fields(screenset);
  const auto block = [&](std::string_view name) {
    for (const FieldDef &f : fields)
      if (f.name == name)
        return Area{f.offset, f.width};
    return Area{};
  };
  const std::size_t result_at = block("RESULT").offset;
  const Area type = area_of(d, "INVOICE-TYPE"),
             number = area_of(d, "INVOICE-NUMBER");
  const Area current = block("CURRENT-LINE");
  const std::size_t mode_at = find_layout(screenset)->mode_offset;
  // The demo invoice's line 01 opened from the list (F4).
  const auto open_line = [&](ScriptedFrontEnd &fe) {
    fe.use_descriptions(described_keys(screens_dir()));
    fe.step('C', "NUMERO-NFF",
            {{result_at, "00000"},
             {type.offset, "S"},
             {number.offset, "0000000090"}})
        .step('C', "WIN-SLSP0008", {{result_at, "00000"}})
        .step(' ', "",
              {{current.offset, std::string(current.width - 1, '0') + "1"}});
    fe.key("F4"); // "Abrir linha", as Enter on the list
  };
  const auto close = [&](ScriptedFrontEnd &fe) {
    fe.step(' ', "", {{mode_at, "F"}, {result_at, "00000"}}).answer('S');
  };
  for (const Case &c : cases) {
    if (!c.checked)
      continue;
    SCOPED_TRACE(c.field);
    const Field *f = nullptr;
    for (const Field &x : line->fields)
      if (x.name == c.field)
        f = &x;
    ASSERT_NE(f, nullptr);
    std::string code(c.unregistered);
    code.resize(f->area.width, ' ');
    if (f->kind == FieldKind::Digits)
      code = std::string(f->area.width - std::strlen(c.unregistered), '0') +
             c.unregistered;
    // At the field: its first check, as the terminal raises it.
    std::string check;
    for (const Step &s : f->on_leave)
      if (s.kind == Step::Kind::Raise && check.empty())
        check = s.event;
    ASSERT_FALSE(check.empty());
    ScriptedFrontEnd at_field;
    open_line(at_field);
    at_field.step('C', check, {{result_at, "00000"}, {f->area.offset, code}});
    close(at_field);
    run(screenset, at_field);
    ASSERT_GE(at_field.screens().size(), 2u);
    EXPECT_NE(at_field.screens().back().data.substr(result_at, 5), "00000")
        << "aceito no campo: " << at_field.screens().back().message;
  }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CodeFields);

} // namespace
} // namespace code_fields_detail
} // namespace erp::screen::testing
