#include "pgms/GEN/password_checks.hpp"

#include <algorithm>

#include "messages/0900.hpp"
#include "routines/STDR/STDR0026.hpp"

namespace erp::gen {

void to_capitals(Text<8>& password) {
    Text<80> work(password.view());
    call(routines::STDR0026, work);
    password.set(work.view());
    work.clear();
}

int password_rule(const Text<8>& password) {
    const std::string_view p = password.view();
    const bool chars_ok = std::all_of(p.begin(), p.end(), [](char c) {
        return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (!chars_ok) return messages::kPasswordLettersAndDigits;
    const std::size_t len = password_length(password);
    if (p.substr(0, len).find(' ') != std::string_view::npos) return messages::kPasswordHasGaps;
    return 0;
}

std::size_t password_length(const Text<8>& password) { return password.trimmed().size(); }

int check_password(const Text<15>& user, const Text<8>& typed, const RegisterContext& ctx) {
    Text<1> op("V");
    Text<15> id = user;
    Text<80> name;
    Text<20> short_name;
    Text<8> password = typed;  // the reader wipes its copy
    Num<8> renewal;
    Text<4> selector;
    Num<1> priority;
    Text<8> programs[5];
    Num<5> rc;
    call(kUserReader, op, id, name, short_name, password, renewal, selector, priority, programs[0], programs[1],
         programs[2], programs[3], programs[4], rc, ctx.database_type, ctx.env, ctx.conn);
    password.clear();
    return code_of(rc);
}

}  // namespace erp::gen
