// CHK00081 user-register reader: reads one user of GRLAMATR for the login,
// the main program and the password change. Keeps nothing between calls,
// shows nothing, writes nothing.
//
// Parameters: (1) operation text 1; (2) USER-ID text 15; (3) name text 80;
// (4) short name text 20; (5) password text 8; (6) renewal date digits 8
// (year, month, day); (7) USER-SELECTOR text 4; (8) USER-PRIORITY digits 1;
// (9)-(13) start programs 1 to 5, text 8 each; (14) RESULT-CODE digits 5;
// (15) database type; (16), (17) the handles.
//
//   "1"  name, short name, renewal date, selector and priority; "00067" for
//        an unknown user (outputs untouched), "00752" for an inactive one
//        (outputs filled all the same). The register keeps only a hash of
//        the password, which never leaves this reader: (5) comes back
//        "********" when a password is stored and blank when none is, and a
//        missing password comes back with the renewal date "00000000", which
//        makes the login ask for a new one.
//   "2"  name and the five start programs; "00067" for an unknown user.
//   "V"  checks the typed password in (5) against the stored hash:
//        "00250" when it does not match, "00067" for an unknown user.
// Another operation does nothing. A failed statement has been reported
// through the database-error routine and ends as "00067".
#include <string.h>

#include <algorithm>
#include <cstring>

#include "messages/0000.hpp"
#include "messages/0700.hpp"
#include "pgms/shared/password.hpp"
#include "routines/CHK/CHK00081.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp {
namespace {

void put(const ArgView& a, std::string_view bytes) { text_store(a.bytes(), bytes); }

void set_result(const ArgView& a, int message) {
    const Num<5> code{Decimal(message)};
    std::memcpy(a.data, code.data(), code.size());
}

// A password hash read from the register, wiped when it goes out of scope.
struct StoredHash {
    Text<password::hash_width> text;
    ~StoredHash() { explicit_bzero(text.data(), text.size()); }
};

}  // namespace

class CHK00081 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 8, 8, 4, 1, 8, 8, 8, 8, 8, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '1' && op != '2' && op != password::check_op) return 0;
        const db::DbContext ctx = db::DbContext::from_fields(args[14].str(), args[15], args[16]);
        switch (op) {
        case '1':
            read_user(ctx, args);
            break;
        case '2':
            read_programs(ctx, args);
            break;
        default:
            check_password(ctx, args);
            break;
        }
        return 0;
    }

private:
    // The user's status flag (AMATR_STS_ATIVA) "N": the user is inactive.
    static bool inactive_user(const Text<1>& active) { return active == "N"; }

    static void where_user(db::SqlBuilder& sql, const ArgView& user) {
        sql << " FROM GRLAMATR WHERE AMATR_MATRICULA = ";
        sql.text(user.str());
    }

    static void read_user(const db::DbContext& ctx, Args args) {
        Text<80> name;
        Text<20> short_name;
        StoredHash hash;
        Num<8> renewal;
        Num<1> priority;
        Text<4> selector;
        Text<1> active;
        db::SqlBuilder sql;
        sql << "SELECT AMATR_NOME,AMATR_ABREVIADA,AMATR_SENHA,AMATR_RENOVA,AMATR_PRIORIDADE,"
               "AMATR_SELETOR,AMATR_STS_ATIVA";
        where_user(sql, args[1]);
        if (!db::read_one(ctx, sql.str(),
                          {db::text(name), db::text(short_name), db::text(hash.text), db::text(renewal),
                           db::text(priority), db::text(selector), db::text(active)})) {
            set_result(args[13], messages::kUserNotFound);
            return;
        }
        const bool has_password = !hash.text.trimmed().empty();
        put(args[2], name.view());
        put(args[3], short_name.view());
        put(args[4], has_password ? password::stored_marker : std::string_view{});
        put(args[5], has_password ? renewal.view() : std::string_view("00000000"));
        put(args[6], selector.view());
        put(args[7], priority.view());
        if (inactive_user(active)) set_result(args[13], messages::kInactiveUser);
    }

    static void read_programs(const db::DbContext& ctx, Args args) {
        Text<80> name;
        Text<8> programs[5];
        db::SqlBuilder sql;
        sql << "SELECT AMATR_NOME,AMATR_PROGRAMA1,AMATR_PROGRAMA2,AMATR_PROGRAMA3,AMATR_PROGRAMA4,"
               "AMATR_PROGRAMA5";
        where_user(sql, args[1]);
        if (!db::read_one(ctx, sql.str(),
                          {db::text(name), db::text(programs[0]), db::text(programs[1]), db::text(programs[2]),
                           db::text(programs[3]), db::text(programs[4])})) {
            set_result(args[13], messages::kUserNotFound);
            return;
        }
        put(args[2], name.view());
        for (int i = 0; i < 5; ++i) put(args[8 + i], programs[i].view());
    }

    static void check_password(const db::DbContext& ctx, Args args) {
        StoredHash hash;
        db::SqlBuilder sql;
        sql << "SELECT AMATR_SENHA";
        where_user(sql, args[1]);
        if (!db::read_one(ctx, sql.str(), {db::text(hash.text)})) {
            set_result(args[13], messages::kUserNotFound);
            return;
        }
        struct Plain {
            Text<password::hash_width> text;
            ~Plain() { explicit_bzero(text.data(), text.size()); }
        } plain;
        plain.text.set(args[4].str());
        Text<1> op(std::string_view(&password::check_op, 1));
        Text<10> key1(password::key_code), key2(password::key_code);
        Text<2> variant(password::variant);
        call(password::cipher_path, op, plain.text, hash.text, key1, key2, variant, args[13], args[14],
             args[15], args[16]);
    }
};
ERP_REGISTER_PROGRAM(CHK00081, routines::CHK00081);

}  // namespace erp
