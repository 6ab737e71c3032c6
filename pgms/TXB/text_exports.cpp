#include "pgms/TXB/text_exports.hpp"

#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"

namespace erp::txb {

std::string message_text(int number) {
    Num<5> n;
    n.set(Decimal(number));
    Text<62> text;
    call(routines::STDR0029, n, text);
    return std::string(text.trimmed());
}

std::optional<std::string> registration_text(std::string_view stored, std::size_t width) {
    std::string out;
    for (const char c : stored) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (digit || letter) out += c;
    }
    if (out.size() > width) return std::nullopt;
    return out;
}

int fetched_number(std::string_view fetched, bool unit_value, Decimal& value) {
    if (unit_value) {
        Text<20> in(fetched);
        SNum<8, 10> out;
        const int rc = call(routines::STDR0017, in, out);
        value = out.value();
        return rc;
    }
    Text<18> in(fetched);
    SNum<10, 8> out;
    const int rc = call(routines::STDR0018, in, out);
    value = out.value();
    return rc;
}

}  // namespace erp::txb
