// DA024C01: stores a user's new password in the user register GRLAMATR,
// as its one-way hash, with the server's date of today as renewal date.
//
// Nothing is stored, and nothing hashed, for a blank new password; nor when
// no hash could be made or when the server gave no date: the writer
// reports the failure instead of leaving the user with no password or a
// date that is not one; nor when the user is not in the register, so that
// the caller never reports a change that did not happen.
//
// The server-login routine gets copies of the passwords: the caller's
// fields stay as passed, since the caller hands the same new password to
// the session afterwards.
#include <string.h>

#include <algorithm>

#include "pgms/common/writer.hpp"
#include "pgms/shared/password.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA024C01.hpp"
#include "routines/UPD/DA024C03.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// Password work fields, wiped when the call ends.
struct HashFields {
    Text<password::hash_width> plain;
    Text<password::hash_width> encoded;
    Text<8> new_copy, old_copy;  // what the server-login routine gets
    ~HashFields() {
        explicit_bzero(plain.data(), plain.size());
        explicit_bzero(encoded.data(), encoded.size());
        explicit_bzero(new_copy.data(), new_copy.size());
        explicit_bzero(old_copy.data(), old_copy.size());
    }
};

// server-login flag, user, selector, new password, old password, the
// session's user; then company, unit, database type and the handles.
class DA024C01 : public Writer<Tail::company_unit, 1, 15, 4, 8, 8, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (is_blank(p(4))) {  // a blank is no password: never hashed, never stored
            f.fail(kRefused);
            return;
        }
        char stamp[21];
        std::fill(std::begin(stamp), std::end(stamp), ' ');
        f.call_routine(routines::STDR0033, Tail::company_unit, stamp);

        const std::string_view today(stamp, 8);
        if (!std::all_of(today.begin(), today.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            !user_exists(f, p(2))) {
            f.fail(kRefused);
            return;
        }
        HashFields h;
        h.plain.set(p(4).str());
        Text<1> op(std::string_view(&password::hash_op, 1));
        Text<10> key1(password::key_code), key2(password::key_code);
        Text<2> variant(password::variant);
        Num<5> result;
        f.call_routine(password::cipher_path, Tail::database_only, op, h.plain, h.encoded, key1, key2, variant,
                       result);
        if (!result.is_numeric() || result.value() != Decimal(0) || h.encoded.trimmed().empty()) {
            f.fail(kRefused);
            return;
        }
        // The database server's own login password follows only a change
        // that the register is about to store.
        const ArgView& type = p(9);
        if (is(p(1), "N") && !is_blank(p(3)) &&
            (db::is_sybaseany(type.str()) || db::is_oracle(type.str()))) {
            h.new_copy.set(p(4).str());
            h.old_copy.set(p(5).str());
            f.call_routine(routines::DA024C03, Tail::database_only, p(2), h.new_copy, h.old_copy, p(6));
        }

        const Column set[] = {{"AMATR_SENHA", text(h.encoded.view())},
                              {"AMATR_RENOVA", digits(today)}};
        const Column where[] = {{"AMATR_MATRICULA", text(p(2))}};
        f.update("GRLAMATR", set, where);
    }

    static bool user_exists(const WriterFrame& f, const ArgView& user) {
        db::SqlBuilder sql;
        sql << "SELECT AMATR_MATRICULA FROM GRLAMATR WHERE AMATR_MATRICULA = ";
        sql.text(user.str());
        Text<15> found;
        return db::read_one(f.context(), sql.str(), {db::text(found)});
    }
};
ERP_REGISTER_PROGRAM(DA024C01, routines::DA024C01);

}  // namespace
}  // namespace erp::pgms
