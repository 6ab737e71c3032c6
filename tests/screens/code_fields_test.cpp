// A field whose value names a register row is checked against the register
// when it is left, on the demo database of both back ends:
// - every description of the catalogue: each entry field whose F2 opens
//   another program's list, typed with a code no register of the demo holds
//   (the screen holding a demo record first, where it holds one; a screen
//   of the older form started with the session record its caller hands
//   over), is
//   refused by its own check, and the message names the code. Fields that
//   take such a code by design (a range's bounds, a new record's key, a
//   list's filter) stand in a table with the reason; those found taking one
//   and not yet mended stand in a table of their own, which the test
//   shrinks;
// - the invoice line (SLSP0008, line 01 of the demo's invoice S 90 opened
//   from the list): every field of the line window whose F2 lists a
//   register is refused by its own check. The table names each such field
//   of the description, so a new code field comes with its case. (The
//   save's own checks of the line's codes are proved with the screen's
//   routines in tests/pgms/SLS.)
// - the purchasing screens' saves (the order's header and lines, the CF
//   purchase data, the import guide, the item-by-supplier quotation, the
//   buyer of the orders made from requisitions): each code field typed
//   without being left is refused by F5, named, the cursor on it, nothing
//   written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/shared/session_areas.hpp"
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

namespace erp::screen::testing::code_fields_test {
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
    if (starts_with_session(screenset)) {
      SessionRecord session = demo_admin_session(area);
      call(path, session, env, conn);
    } else {
      call(path, area, env, conn);
    }
    cancel(path);
  }

  // The session record a caller of the older form hands its screens: the
  // demo administrator's, first call, no start mode nor key.
  static SessionRecord demo_admin_session(const CommonArea &area) {
    SessionRecord s;
    std::memset(s.data(), ' ', sizeof(SessionRecord));
    s.starter_id.set("TREL");
    s.company = area.company;
    s.unit = area.unit;
    s.database_type = area.database_type;
    s.user_id = area.user_id;
    s.user_priority = area.user_priority;
    s.flag.set("N");
    s.first_call.set("S");
    s.heading = area.heading;
    return s;
  }

public:
  // Whether the screenset's program is started with the 386-byte session
  // record and the two handles, as its caller starts it.
  static bool starts_with_session(const std::string &screenset) {
    const std::string path = screenset + ".DLL";
    const std::vector<std::string> programs = Registry::instance().paths();
    return std::find(programs.begin(), programs.end(), path) != programs.end() &&
           Registry::instance().declared_parameters(path) == std::vector<std::size_t>{386, 4, 4};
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

// The entry fields of every window whose F2 opens a list of a program
// other than the screen's own.
std::vector<const Field *> fields_listing_another_program(const Description &d) {
  const std::string own = d.screenset.substr(d.screenset.rfind('\\') + 1);
  std::vector<const Field *> out;
  for (const Window &w : d.windows)
    for (const Field &f : w.fields) {
      if (f.entry != Entry::Entry)
        continue;
      if (const KeyBinding *k = f.key("F2"))
        for (const Step &s : k->steps)
          if (s.kind == Step::Kind::Raise && !opened_program(s.event).empty() && opened_program(s.event) != own) {
            out.push_back(&f);
            break;
          }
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
  struct Case {
    const char *field;
    const char *unregistered; // a code the demo's register does not hold
  } cases[] = {
      {"LINE-ANFLN-PRODUTO", "NAO-EXISTE"},
      {"LINE-ANFLN-REVISAO", "ZZ"},
      {"LINE-ANFLN-DESTINO", "50"},
      {"LINE-ANFLN-COD-FISCAL", "5999"},
      {"LINE-ANFLN-APLICACAO", "NAOEXISTE"},
      {"LINE-ANFLN-NBMSH", "99999999"},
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

// A code of the field's width that no register of the demo holds: digits
// for a field of digits, letters otherwise.
std::string unregistered_code(const Field &f) {
  const std::size_t w = f.area.width;
  if (f.kind == FieldKind::Digits || f.kind == FieldKind::Number)
    return w == 1 ? std::string("9") : std::string(w - 1, '9') + "7";
  std::string code(std::min<std::size_t>(w, 12), 'Z');
  code.resize(w, ' ');
  return code;
}

// The documents the screens other than the registers hold, each loaded by
// its key.
const std::vector<std::pair<std::string, std::vector<LoadStep>>> &document_loads() {
  static const std::vector<std::pair<std::string, std::vector<LoadStep>>> loads = {
      {"PGMS\\SLS\\SLSP0005", {{"NUMERO-NFF", {{"INVOICE-TYPE", "S"}, {"INVOICE-NUMBER", "0000007300"}}}}},
      {"PGMS\\MTL\\MTLP0006", {{"NUMERO-NRM", {{"NOTE-NRM-NUMBER", "0000000001"}}}, {"NUMERO-NRM1", {}}}},
      // The demo's receiving note 1 with its references, a reference of an
      // entry invoice being typed.
      {"PGMS\\MTL\\MTLP0009",
       {{"NUMERO-NRM", {{"NRM-NUMBER", "0000000001"}}}, {"REFERENCIADAS", {}}, {"ENT-SAIDA-REF", {{"DETAIL-KIND", "E"}}}}},
  };
  return loads;
}

// Fields whose F2 opens a list but that take a value no register holds by
// design, with the reason.
struct Unchecked {
  const char *screenset;
  const char *field;
  const char *reason;
};
#define RANGE "a bound of a report's range: any code bounds it, none need be registered"
#define NEW_KEY "the key of the screen's record: a code not held starts a new record"
#define FILTER "a filter of the list: a code no register holds lists nothing"
const std::vector<Unchecked> &unchecked_fields() {
  static const std::vector<Unchecked> table = {
      {"PGMS\\GEN\\GENP0005", "MACHINE", NEW_KEY},
      {"PGMS\\GEN\\GENP0006", "USER", NEW_KEY},
      {"PGMS\\SLS\\SLSP0005", "INVOICE-NUMBER", NEW_KEY},
      {"PGMS\\SLS\\SLSP0006", "DECLARATION-NUMBER", NEW_KEY},
      {"PGMS\\SLS\\SLSP0006", "ADDITION-SEQUENCE", NEW_KEY},
      {"PGMS\\SLS\\SLSP0010", "SHIPPING-ORDER-NUMBER",
       "no check when left: F4 reads the order and refuses one not held"},
      {"PGMS\\PUR\\PURP0006", "QUOTATION-DATE", NEW_KEY},
      {"PGMS\\PUR\\PURP0006", "SUPPLIER-ITEM", "the supplier's own code of the item, as the supplier gives it"},
      {"PGMS\\TEC\\TECP0002", "SHEET-REVISION", NEW_KEY},
      {"PGMS\\LKP\\LKPW0001", "APPLICATION", FILTER},
      {"PGMS\\LKP\\LKPW0001", "LOCATION", FILTER},
      {"PGMS\\LKP\\LKPW0006", "APPLICATION", FILTER},
      {"PGMS\\MTL\\MTLP0004", "LOT", "a lot typed for stock coming in is a new lot of the item"},
      {"PGMS\\MTL\\MTLP0013", "FORM-DEST-LOT", "the lot the transfer brings the stock into may be a new lot"},
      {"PGMS\\PRD\\PRDP0001", "OPERATION",
       "an operation the order does not hold is refused only where the booking settings enforce the operation "
       "checks for the order's kind, the company's choice; without an order any operation is refused"},
      {"PGMS\\PRD\\PRDP0002", "FIRST-ORDER", RANGE},
      {"PGMS\\PRD\\PRDP0002", "LAST-ORDER", RANGE},
      {"PGMS\\PRD\\PRDP0002", "FIRST-SUBCENTRE", RANGE},
      {"PGMS\\PRD\\PRDP0002", "LAST-SUBCENTRE", RANGE},
      {"PGMS\\PRD\\PRDP0002", "FIRST-MACHINE", RANGE},
      {"PGMS\\PRD\\PRDP0002", "LAST-MACHINE", RANGE},
      {"PGMS\\SLS\\SLSP0003", "CUSTOMER-FIRST", RANGE},
      {"PGMS\\SLS\\SLSP0003", "CUSTOMER-LAST", RANGE},
      {"PGMS\\SLS\\SLSP0003", "STATE-FIRST", RANGE},
      {"PGMS\\SLS\\SLSP0003", "STATE-LAST", RANGE},
      {"PGMS\\SLS\\SLSP0003", "STATUS-FIRST", RANGE},
      {"PGMS\\SLS\\SLSP0003", "STATUS-LAST", RANGE},
      {"PGMS\\TXB\\TXBP0002", "ITEM-FROM", RANGE},
      {"PGMS\\TXB\\TXBP0002", "ITEM-TO", RANGE},
      {"PGMS\\TXB\\TXBP0002", "ORIGIN-FROM", RANGE},
      {"PGMS\\TXB\\TXBP0002", "ORIGIN-TO", RANGE},
  };
  return table;
}
#undef RANGE
#undef NEW_KEY
#undef FILTER

// Code fields this test finds taking a code no register holds, not mended
// yet, each with what it meets. The test fails once one of them refuses
// the code, so that it leaves this table.
const std::vector<Unchecked> &open_code_fields() {
  static const std::vector<Unchecked> table = {};
  return table;
}

// The steps that load a demo record on the screen before its fields are
// typed: the register screens' cases, and the documents the other screens
// hold. Gives the number of steps added.
std::size_t load_record(const Description &d, const std::vector<FieldDef> &fields, std::size_t result_at,
                        ScriptedFrontEnd &fe) {
  std::vector<LoadStep> steps;
  for (const RegisterScreenCase &c : register_screens())
    if (d.screenset == c.screenset)
      steps = c.load;
  for (const auto &[screenset, load] : document_loads())
    if (d.screenset == screenset)
      steps = load;
  for (const LoadStep &s : steps) {
    std::vector<FieldSetting> typed{{result_at, "00000"}};
    for (const Typed &t : s.typed) {
      const FieldDef f = described(d, fields, t.field);
      std::string v(t.value);
      v.resize(f.width, ' ');
      typed.push_back({f.offset, v});
    }
    fe.step('C', s.event, typed);
  }
  return steps.size();
}

// Every description of the catalogue: each entry field whose F2 opens
// another program's list, typed with a code no register of the demo holds
// and left, is refused by its own check, and the message names the code.
TEST_P(CodeFields, EveryCodeFieldOfTheCatalogueRefusesACodeNoRegisterHolds) {
  std::vector<std::string> accepted, exempt_unused;
  std::set<std::pair<std::string, std::string>> exempt_used;
  int refused = 0;
  for (const auto &file : all_descriptions()) {
    Description d = load_description(file);
    const std::vector<const Field *> code_fields = fields_listing_another_program(d);
    if (code_fields.empty())
      continue;
    const bool runnable = starts_alone(d.screenset) || starts_with_session(d.screenset);
    if (runnable)
      check_against_program(d);
    for (const Field *f : code_fields) {
      SCOPED_TRACE(d.screenset + " " + f->name);
      const auto in = [&](const std::vector<Unchecked> &table) {
        return std::any_of(table.begin(), table.end(), [&](const Unchecked &u) {
          return d.screenset == u.screenset && f->name == u.field;
        });
      };
      if (in(unchecked_fields())) {
        exempt_used.insert({d.screenset, f->name});
        continue;
      }
      const bool open = in(open_code_fields());
      if (open)
        exempt_used.insert({d.screenset, f->name});
      if (!runnable) {
        accepted.push_back(d.screenset + " " + f->name + " (não se abre sozinha)");
        continue;
      }
      const std::vector<FieldDef> &fields = *find_fields(d.screenset);
      std::size_t result_at = 0;
      for (const FieldDef &x : fields)
        if (x.name == "RESULT")
          result_at = x.offset;
      // The field's steps up to its first check: what they set, then the
      // check.
      std::string check;
      std::vector<FieldSetting> sets{{result_at, "00000"}};
      for (const Step &s : f->on_leave) {
        if (s.kind == Step::Kind::Raise && s.letter == 'C') {
          check = s.event;
          break;
        }
        if (s.kind != Step::Kind::Set || !s.when.empty())
          continue;
        if (s.name == "MODE")
          sets.push_back({find_layout(d.screenset)->mode_offset, s.value.substr(0, 1)});
        for (const FieldDef &x : fields)
          if (x.name == s.name) {
            std::string v = s.value;
            v.resize(x.width, ' ');
            sets.push_back({x.offset, v});
          }
      }
      if (check.empty()) {
        if (!open)
          accepted.push_back(d.screenset + " " + f->name + " (sem verificação)");
        continue;
      }
      const std::string code = unregistered_code(*f);
      ScriptedFrontEnd fe;
      fe.use_descriptions(described_keys(screens_dir()));
      // The screen first holds a record of the demo, as a person has it
      // before typing into the record's fields.
      const std::size_t loaded = load_record(d, fields, result_at, fe);
      fe.leave_field(f->label, {f->area.offset, code}, check, sets)
          .step(' ', "", {{find_layout(d.screenset)->mode_offset, "F"}, {result_at, "00000"}})
          .answer('S');
      run(d.screenset, fe);
      std::string fault;
      const std::string trimmed = code.substr(0, code.find_last_not_of(' ') + 1);
      if (fe.screens().size() < loaded + 2)
        fault = " (a tela não voltou)";
      else if (fe.screens()[loaded + 1].data.substr(result_at, 5) == "00000")
        fault = " " + trimmed + " aceito";
      else if (fe.screens()[loaded + 1].message.find(latin1_to_utf8(trimmed)) == std::string::npos)
        fault = " " + trimmed + ": " + fe.screens()[loaded + 1].message;
      if (open && fault.empty())
        accepted.push_back(d.screenset + " " + f->name + " recusa o código: tire-o da tabela dos abertos");
      else if (!open && !fault.empty())
        accepted.push_back(d.screenset + " " + f->name + fault);
      else if (!open)
        ++refused;
    }
  }
  for (const auto *table : {&unchecked_fields(), &open_code_fields()})
    for (const Unchecked &u : *table)
      if (!exempt_used.contains({u.screenset, u.field}))
        exempt_unused.push_back(std::string(u.screenset) + " " + u.field);
  for (const std::string &a : accepted)
    ADD_FAILURE() << a;
  for (const std::string &u : exempt_unused)
    ADD_FAILURE() << "na tabela, mas não é campo de código: " << u;
  EXPECT_GT(refused, 50);
}

// The purchasing screens' saves check again every code they write. On the
// demo's records (order N 50 and its line 01, the CF document 71's item
// EST-PARAFUSO, order I 9961's guide DI-26-9961-01, the quotation of
// EST-PARAFUSO by supplier 00310 on 01/12/2026), a code no register holds
// typed into a field without leaving it (so no check of the field ran) is
// refused by F5: the message names the field and the code, the cursor comes
// back on the field, and the stored value stays. Each window's code fields
// (those whose F2 lists another program, and the lists of the import guide)
// are in the table, among the keys that load the record, or among the
// fields that take any code by design.
TEST_P(CodeFields, APurchasingSaveRefusesACodeTypedWithoutItsCheck) {
    struct Case {
        const char* screenset;
        const char* window;
        const char* field;
        const char* label;   // as the message names it
        const char* stored;  // SQL of the value the save would write over
    };
#define ORDER_50 " FROM SUPAOCCD WHERE AOCCD_TIPO_OC = 'N' AND AOCCD_OC = '0000000050'"
#define LINE_01 " FROM SUPAOCIT WHERE AOCIT_TIPO_OC = 'N' AND AOCIT_OC = '0000000050' AND AOCIT_LINHA_OC = '01'"
#define CF_71 " FROM SUPACFIT WHERE ACFIT_NUMERO = '0000000071' AND ACFIT_ITEM = 'EST-PARAFUSO    '"
#define GUIDE " FROM SUPAOCDI WHERE AOCDI_OC = '0000009961' AND AOCDI_NUM_GUIA = 'DI-26-9961-01  '"
#define QUOTATION \
    " FROM SUPAITFR WHERE AITFR_ITEM = 'EST-PARAFUSO    ' AND AITFR_FORN = '00310' AND AITFR_DT_ULT_COTA = '20261201'"
    const Case cases[] = {
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "SUPPLIER", "Fornecedor", "SELECT AOCCD_FORN" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "BUYER", "Comprador", "SELECT AOCCD_COMPRADOR" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "EXPEDITER", "Diligenciador", "SELECT AOCCD_DILI" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "PAYMENT-TERM", "Cond. Pagto", "SELECT AOCCD_PRAZO_PAG" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "DELIVERY-PLACE", "Entrega", "SELECT AOCCD_LOCAL_ENTR" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "BILLING-PLACE", "Faturamento", "SELECT AOCCD_LOCAL_FATUR" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "COLLECTION-PLACE", "Cobrança", "SELECT AOCCD_LOCAL_COBR" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "TRANSPORT", "Transporte", "SELECT AOCCD_COND_TRANSP" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN-PURP0008", "CARRIER", "Transportadora", "SELECT AOCCD_TRANS" ORDER_50},
        {"PGMS\\PUR\\PURP0008", "WIN2-PURP0008", "LINE-ITEM", "Item", "SELECT AOCIT_ITEM" LINE_01},
        {"PGMS\\PUR\\PURP0008", "WIN2-PURP0008", "LINE-APPLICATION", "Aplicação", "SELECT AOCIT_APLICACAO" LINE_01},
        {"PGMS\\PUR\\PURP0008", "WIN2-PURP0008", "LINE-REQUESTER", "Requisitante", "SELECT AOCIT_REQUISITANTE" LINE_01},
        {"PGMS\\PUR\\PURP0008", "WIN2-PURP0008", "LINE-PURCHASE-UNIT", "UM compra", "SELECT AOCIT_UM_COMPRA" LINE_01},
        {"PGMS\\PUR\\PURP0008", "WIN2-PURP0008", "LINE-REFERENCE", "Referência", "SELECT AOCIT_REFERENCIA" LINE_01},
        {"PGMS\\PUR\\PURP0008", "WIN2-PURP0008", "LINE-CURRENCY", "Moeda", "SELECT AOCIT_MOEDA" LINE_01},
        {"PGMS\\PUR\\PURP0001", "WIN-PURP0001", "PURCHASE-UNIT", "U/M Compra", "SELECT ACFIT_UM_COMPRA" CF_71},
        {"PGMS\\PUR\\PURP0001", "WIN-PURP0001", "CURRENCY", "Moeda", "SELECT ACFIT_MOEDA" CF_71},
        {"PGMS\\PUR\\PURP0001", "WIN-PURP0001", "REFERENCE", "Referência", "SELECT ACFIT_REFERENCIA" CF_71},
        {"PGMS\\PUR\\PURP0002", "WIN-PURP0002", "GUIDE-CODE", "Cód. Guia", "SELECT AOCDI_GUIA" GUIDE},
        {"PGMS\\PUR\\PURP0002", "WIN-PURP0002", "BROKER", "Despachante", "SELECT AOCDI_DESPACHANTE" GUIDE},
        {"PGMS\\PUR\\PURP0006", "WIN-PURP0006", "PAYMENT-TERM", "Cond. Pagto", "SELECT AITFR_COND_PAG" QUOTATION},
        {"PGMS\\PUR\\PURP0006", "WIN-PURP0006", "CURRENCY", "Moeda", "SELECT AITFR_MOED_ULT_COT" QUOTATION},
        // The generation adds an order line for the row prepared: the
        // number of order lines stays.
        {"PGMS\\PUR\\PURP0010", "WIN-PURP0010", "BUYER", "Comprador",
         "SELECT CAST(COUNT(*) AS VARCHAR(10)) FROM SUPAOCIT"},
    };
#undef ORDER_50
#undef LINE_01
#undef CF_71
#undef GUIDE
#undef QUOTATION
    // The keys that load each screen's record, and what loads it.
    struct Load {
        const char* screenset;
        std::vector<LoadStep> steps;
        std::set<std::string> keys;  // code fields that are the record's key
    };
    const Load loads[] = {
        {"PGMS\\PUR\\PURP0008",
         {{"NUMERO-OCS", {{"ORDER-TYPE", "N"}, {"ORDER-NUMBER", "0000000050"}}}},
         // The requisition is read by its own step, which a new line's
         // save needs for the number on screen (proved in tests/pgms/PUR).
         {"ORDER-NUMBER", "LINE-REQUISITION"}},
        {"PGMS\\PUR\\PURP0001",
         {{"NUMERO-CF", {{"CF-NUMBER", "0000000071"}}}, {"CODIGO-ITEM", {{"ITEM", "EST-PARAFUSO"}}}},
         {"CF-NUMBER", "ITEM"}},
        {"PGMS\\PUR\\PURP0002",
         {{"NUMERO-OCS", {{"ORDER-NUMBER", "0000009961"}}},
          {"LINHA-OC", {{"LINE", "01"}}},
          {"PARCELA-OC", {{"INSTALLMENT", "01"}}},
          {"NRO-GUIA-OC", {{"GUIDE", "DI-26-9961-01"}}}},
         {"ORDER-NUMBER"}},
        // The item, supplier and date read and hold the quotation: another
        // one typed after the read refuses the save as a record not read
        // (proved, with the item and supplier checked again, in
        // tests/pgms/PUR).
        {"PGMS\\PUR\\PURP0006",
         {{"CODIGO-ITEM", {{"ITEM", "EST-PARAFUSO"}}},
          {"COD-EMPRESA", {{"SUPPLIER", "00310"}}},
          {"DATA-COTA-ITEM", {{"QUOTATION-DATE", "01122026"}}}},
         {"ITEM", "SUPPLIER", "QUOTATION-DATE"}},
        // The demo buyer's requisitions listed and the first row prepared,
        // as F4 and Enter raise them.
        {"PGMS\\PUR\\PURP0010",
         {{"NUMERO-RC", {{"BUYER", "01"}}},
          {"NUMERO-RC1", {}},
          {"MONTA-TELA", {}},
          {"BLOQUEIO-RC", {}},
          {"TESTA-LINHA1", {}},
          {"TESTA-LINHA2", {}},
          {"DADOS-COMPRA", {}},
          {"TESTA-LINHA3", {}}},
         {}},
    };
    const auto stored = [&](const char* sql) {
        char value[32];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(db->ctx(), sql, {db::text(value)})) return std::string("<none>");
        return std::string(value, sizeof value);
    };
    for (const Load& load : loads) {
        Description d = load_description(description_path(screens_dir(), load.screenset));
        check_against_program(d);
        const std::vector<FieldDef>& fields = *find_fields(load.screenset);
        const std::size_t result_at = described(d, fields, "RESULT").offset;
        const std::size_t mode_at = find_layout(load.screenset)->mode_offset;
        // Every code field of the windows the table saves is in it, or a key.
        std::set<std::string> windows, named, listed;
        for (const Case& c : cases)
            if (c.screenset == std::string_view(load.screenset)) {
                windows.insert(c.window);
                named.insert(c.field);
            }
        const auto takes_any_code = [&](const std::string& field) {
            for (const Unchecked& u : unchecked_fields())
                if (u.screenset == std::string_view(load.screenset) && u.field == field) return true;
            return false;
        };
        for (const std::string& w : windows)
            for (const std::string& f : listed_code_fields(*d.window(w)))
                if (!load.keys.contains(f) && !takes_any_code(f)) listed.insert(f);
        for (const std::string& f : listed) EXPECT_TRUE(named.contains(f)) << load.screenset << " " << f;
        for (const Case& c : cases) {
            if (c.screenset != std::string_view(load.screenset)) continue;
            SCOPED_TRACE(std::string(c.screenset) + " " + c.field);
            const Field* f = nullptr;
            for (const Window& w : d.windows)
                for (const Field& x : w.fields)
                    if (x.name == c.field && x.entry == Entry::Entry) f = &x;
            ASSERT_NE(f, nullptr);
            const std::string before = stored(c.stored);
            ASSERT_NE(before, "<none>");
            const std::string code = unregistered_code(*f);
            ScriptedFrontEnd fe;
            fe.use_descriptions(described_keys(screens_dir()));
            for (const LoadStep& s : load.steps) {
                std::vector<FieldSetting> typed{{result_at, "00000"}};
                for (const Typed& t : s.typed) {
                    const FieldDef x = described(d, fields, t.field);
                    std::string v(t.value);
                    v.resize(x.width, ' ');
                    typed.push_back({x.offset, v});
                }
                fe.step('C', s.event, typed);
            }
            if (c.window == std::string_view("WIN2-PURP0008")) {
                fe.key("F7");  // the order's lines, line 01 chosen
                fe.step('C', "LINHA-OC", {{result_at, "00000"}, {described(d, fields, "LINE-LINE").offset, "01"}});
            }
            fe.step(' ', "", {{f->area.offset, code}});  // typed, the field not left
            fe.key("F5");
            fe.step(' ', "", {{mode_at, "F"}, {result_at, "00000"}}).answer('S');
            run(c.screenset, fe);
            const std::vector<ShownScreen>& shown = fe.screens();
            const ShownScreen* refused = nullptr;
            std::string said;
            for (const ShownScreen& x : shown) {
                said += "\n" + x.message + " [" + x.focus + "]";
                if (x.refused_field && !refused) refused = &x;
            }
            if (!refused) {
                ADD_FAILURE() << "no save refused naming a field:" << said;
                continue;
            }
            const std::string trimmed = latin1_to_utf8(code.substr(0, code.find_last_not_of(' ') + 1));
            EXPECT_EQ(refused->message.rfind(std::string(c.label) + " " + trimmed + ":", 0), 0u) << refused->message;
            EXPECT_EQ(refused->refused_field->offset, f->area.offset);
            EXPECT_EQ(refused->focus, c.field) << said;
            EXPECT_EQ(stored(c.stored), before);
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CodeFields);

} // namespace
} // namespace code_fields_detail
} // namespace erp::screen::testing
