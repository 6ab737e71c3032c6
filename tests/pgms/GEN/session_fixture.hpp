// A database with users for the login and password-change tests: the real
// register, hash, checks and writers; the connect, disconnect and launcher
// calls stand in for the connection file and the running-program table.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "outside/session_store.hpp"
#include "pgms/shared/password.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00081.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::gen::testing {

using erp::testing::pad;
inline std::string quoted(std::string_view s, std::size_t n) {
    std::string out;
    for (char c : pad(s, n)) out += c == '\'' ? std::string("''") : std::string(1, c);
    return "'" + out + "'";
}

// The hash the register keeps for a password (blank for none). A hash is
// slow by design: each password is hashed once per test run.
inline std::string hash_of(std::string_view password) {
    static std::map<std::string, std::string, std::less<>> made;
    if (auto it = made.find(password); it != made.end()) return it->second;
    Text<1> op("C");
    Text<110> plain(password), encoded;
    Text<10> k1(password::key_code), k2(password::key_code);
    Num<2> variant;
    Num<5> rc;
    Text<15> type;
    char env[4] = {}, conn[4] = {};
    call(password::cipher_path, op, plain, encoded, k1, k2, variant, rc, type, env, conn);
    return made[std::string(password)] = std::string(encoded.view());
}

struct User {
    std::string id, password, renewal, selector = "0001", priority = "1", active = "S";
};

inline std::string user_sql(const User& u) {
    std::string v = quoted(u.id, 15) + "," + quoted("Nome de " + u.id, 80) + "," + quoted("Abrev", 20) + "," +
                    quoted(u.password.empty() ? "" : hash_of(u.password), 110) + "," + quoted(u.renewal, 8) + "," +
                    quoted(u.priority, 1) + "," + quoted(u.selector, 4) + "," + quoted("", 8) + ",'  '";
    for (int i = 0; i < 10; ++i) v += ",' '";
    for (int i = 0; i < 5; ++i) v += "," + quoted("", 8);
    v += "," + quoted("", 50) + ",'  ','  ','  ','  '," + quoted(u.active, 1);
    return "INSERT INTO GRLAMATR VALUES (" + v + ");\nINSERT INTO GRLADIRE VALUES (" + quoted(u.id, 15) +
           ", 'GENP0008');\n";
}

// Screen steps, texts given in UTF-8.
inline screen::FieldSetting field(std::size_t offset, std::size_t width, std::string_view utf8) {
    return screen::text_field(offset, width, utf8);
}

class SessionTest : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        outside::clear_session();
        // Today as the server sees it, for renewal dates.
        Text<21> now;
        Text<2> company;
        Text<8> unit;
        call(routines::STDR0033, now, company, unit, db->database_type, db->env_handle, db->conn_handle);
        today = std::string(now.view().substr(0, 8));
        // A file of this test's own: the tests run side by side, and one
        // rewriting a shared file would empty it under another's login.
        conn_file = (folder / "conexao.ini").string();
        std::ofstream(conn_file) << "[TESTE]\ndescricao=Base de teste\n";
        setenv("ERP_CONNECTION_FILE", conn_file.c_str(), 1);
    }
    void TearDown() override {
        outside::clear_session();
        unsetenv("ERP_CONNECTION_FILE");
        DbTest::TearDown();
    }

    void add_users(std::initializer_list<User> users) {
        std::string sql;
        for (const User& u : users) sql += user_sql(u);
        ASSERT_EQ(db->exec(sql), "");
    }
    std::string days_ago(int n) const { return add_days(today, -n); }

    // Whether the register holds this password for the user.
    int check(std::string_view user, std::string_view pw) {
        Text<1> op("V");
        Text<15> id(user);
        Text<80> name;
        Text<20> short_name;
        Text<8> password(pw);
        Num<8> renewal;
        Text<4> selector;
        Num<1> priority;
        Text<8> p[5];
        Num<5> rc;
        call(routines::CHK00081, op, id, name, short_name, password, renewal, selector, priority, p[0], p[1],
             p[2], p[3], p[4], rc, db->database_type, db->env_handle, db->conn_handle);
        return static_cast<int>(rc.value().to_int64());
    }
    std::string renewal_of(std::string_view user) {
        char r[8];
        std::string sql = "SELECT AMATR_RENOVA FROM GRLAMATR WHERE AMATR_MATRICULA = " + quoted(user, 15);
        if (!db::read_one(ctx(), sql, {db::text(r)})) return "";
        return std::string(r, 8);
    }

    // The running-program table stands in: "I" returns the standard path.
    RecordingFake launcher{routines::STDR0038, [](Args a) {
                               if (a[0].data[0] == 'I') {
                                   const std::string id(a[2].data, 8);
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               }
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    erp::testing::TempFolder folder;
    std::string conn_file;
    std::string today;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
};

}  // namespace erp::gen::testing
