// Every key a screen's bar offers runs for whoever opens the screen: on the
// demo database of both back ends, for each demo user, every screen the
// user's menu opens (an option of the user's selector the user may start),
// and every window those screens' keys open in turn, each window a key of
// its description opens ("WIN-LKPW0187": a raise whose event names another
// program) is a program this installation can call and one the user may
// start, by the same rights check the launcher makes (CHK00020).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "routines/CHK/CHK00020.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing::offered_keys_test {
namespace offered_keys_detail {
namespace {

class OfferedKeys : public erp::testing::DbTest {
protected:
  std::string fixture_sql() const override {
    return erp::testing::demo_installation_sql();
  }

  // The launcher's rights check for a user and a program: "00000" when
  // the user may start it.
  std::string rights(std::string_view user, std::string_view program) {
    Text<1> op("2");
    Text<8> target(program);
    Text<15> user_id(user);
    Text<5> result("00000");
    Text<2> company("01");
    Text<8> unit("MATRIZ");
    Text<15> type(std::string_view(db->database_type, 15));
    char env[4], conn[4];
    std::memcpy(env, db->env_handle, 4);
    std::memcpy(conn, db->conn_handle, 4);
    call(routines::CHK00020, op, target, user_id, result, company, unit, type,
         env, conn);
    return std::string(result.view());
  }
};

void events_of(const std::vector<Step> &steps, std::set<std::string> &out) {
  for (const Step &s : steps) {
    if (s.kind == Step::Kind::Raise)
      out.insert(s.event);
    events_of(s.body, out);
  }
}

void events_of(const KeyBinding &k, std::set<std::string> &out) {
  events_of(k.steps, out);
  for (const MenuAction &a : k.menu)
    events_of(a.steps, out);
}

// The programs the keys of a screen's description open, with the key that
// offers each ("F2 on LINE-ANFLN-DESTINO").
std::map<std::string, std::string> opened_by_keys(const Description &d,
                                                  std::string_view own) {
  std::map<std::string, std::string> out;
  const auto note = [&](const KeyBinding &k, const std::string &where) {
    std::set<std::string> events;
    events_of(k, events);
    for (const std::string &e : events) {
      const std::string id = opened_program(e);
      if (!id.empty() && id != own)
        out.emplace(id, k.key + " " + where + " (" + e + ")");
    }
  };
  for (const Window &w : d.windows) {
    for (const KeyBinding &k : w.keys)
      note(k, "em " + w.name);
    for (const Field &f : w.fields)
      for (const KeyBinding &k : f.keys)
        note(k, "em " + f.name);
  }
  return out;
}

// The program's call path and description, when it has one.
std::string path_of(std::string_view id) {
  return program_path(id.substr(0, 3), id);
}
std::filesystem::path description_of(std::string_view id) {
  return screens_dir() / std::string(id.substr(0, 3)) /
         (std::string(id) + ".scr");
}

TEST_P(OfferedKeys, EveryKeyABarOffersOpensAProgramTheUserMayStart) {
  struct User {
    std::string id, selector;
    int priority;
  };
  std::vector<User> users;
  {
    char id[15], selector[4], priority[1];
    db::for_each_row(
        ctx(),
        "SELECT AMATR_MATRICULA, AMATR_SELETOR, AMATR_PRIORIDADE FROM GRLAMATR "
        "ORDER BY 1",
        {db::text(id), db::text(selector), db::text(priority)}, [&] {
          std::string user(id, 15);
          user.erase(user.find_last_not_of(' ') + 1);
          users.push_back({user, std::string(selector, 4), priority[0] - '0'});
          return true;
        });
  }
  ASSERT_GE(users.size(), 2u); // the administrator and the salesperson
  std::size_t checked = 0;
  std::set<std::string> reached_by_all;
  for (const User &u : users) {
    SCOPED_TRACE(u.id);
    // The screens the user's menu opens: its selector's available screen
    // options of the user's priority that the user may start, and the
    // menu itself.
    std::deque<std::string> to_visit{"GENP0008"};
    {
      char destination[40], priority[1];
      db::SqlBuilder sql;
      sql << "SELECT AMENU_DESTINO, AMENU_PRIORIDADE FROM GRLAMENU WHERE "
             "AMENU_SELETOR = ";
      sql.text(u.selector)
          << " AND AMENU_TIPO = 'N' AND AMENU_DISPONIVEL = 'S' ORDER BY 1";
      db::for_each_row(
          ctx(), sql.str(), {db::text(destination), db::text(priority)}, [&] {
            const std::string id(destination, 8);
            if (u.priority <= priority[0] - '0' && rights(u.id, id) == "00000")
              to_visit.push_back(id);
            return true;
          });
    }
    ASSERT_GT(to_visit.size(), 1u) << "the menu opens no screen";
    std::set<std::string> seen;
    while (!to_visit.empty()) {
      const std::string screen = to_visit.front();
      to_visit.pop_front();
      if (!seen.insert(screen).second ||
          !std::filesystem::exists(description_of(screen)))
        continue;
      Description d = load_description(description_of(screen));
      for (const auto &[program, key] : opened_by_keys(d, screen)) {
        SCOPED_TRACE(screen + ": " + key);
        ++checked;
        EXPECT_TRUE(Registry::instance().known(path_of(program)))
            << program << " não é chamável";
        EXPECT_EQ(rights(u.id, program), "00000")
            << u.id << " sem direito a " << program;
        to_visit.push_back(program);
      }
    }
    if (reached_by_all.empty())
      reached_by_all = seen;
    else
      std::erase_if(reached_by_all,
                    [&](const std::string &s) { return !seen.contains(s); });
  }
  // The invoice header's addresses and the time booking's operations are
  // among what the administrator's keys open; the salesperson reaches the
  // invoice screens too.
  EXPECT_TRUE(reached_by_all.contains("SLSP0005"));
  EXPECT_TRUE(reached_by_all.contains("LKPW0187"));
  EXPECT_GT(checked, 100u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(OfferedKeys);

} // namespace
} // namespace offered_keys_detail
} // namespace erp::screen::testing
