// The state registrations' check digits (state_registration.hpp), state by
// state as each publishes its rule.
#include "tests/support/state_registration.hpp"

#include <initializer_list>
#include <string>

namespace erp::testing {

namespace {

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int at(std::string_view d, std::size_t i) { return d[i] - '0'; }

// The digits from the left times the weights, summed.
int weighted(std::string_view d, std::initializer_list<int> weights) {
    int sum = 0;
    std::size_t i = 0;
    for (int w : weights) sum += at(d, i++) * w;
    return sum;
}

// Weights from `first` down to 2 over the first first-1 digits.
int descending(std::string_view d, int first) {
    int sum = 0;
    for (int w = first, i = 0; w >= 2; --w, ++i) sum += at(d, static_cast<std::size_t>(i)) * w;
    return sum;
}

// The most common rule: eleven less the remainder by eleven, a remainder
// of 0 or 1 giving 0.
int eleven_less(int sum) {
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

bool starts(std::string_view d, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (d.starts_with(p)) return true;
    return false;
}

// Nine digits, weights 9 to 2 on the first eight, eleven less the rest.
bool nine_digits(std::string_view d) { return d.size() == 9 && at(d, 8) == eleven_less(descending(d, 9)); }

// Acre and the Federal District: thirteen digits, two check digits with
// weights 4,3,2,9..2 and 5,4,3,2,9..2.
bool thirteen_two_digits(std::string_view d) {
    if (d.size() != 13) return false;
    const int d1 = eleven_less(weighted(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int d2 = eleven_less(weighted(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return at(d, 11) == d1 && at(d, 12) == d2;
}

// Alagoas and Rio Grande do Norte: the sum times ten, remainder by eleven,
// ten giving 0.
int times_ten(int sum) {
    const int r = sum * 10 % 11;
    return r == 10 ? 0 : r;
}

bool amapa(std::string_view d) {
    if (d.size() != 9 || !d.starts_with("03")) return false;
    const long n = std::stol(std::string(d.substr(0, 8)));
    int p = 0, fallback = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        fallback = 1;
    }
    int dv = 11 - (p + descending(d, 9)) % 11;
    if (dv == 10) dv = 0;
    if (dv == 11) dv = fallback;
    return at(d, 8) == dv;
}

// Bahia: eight or nine digits; the second check digit is worked out first,
// by modulo 10 or 11 as the first digit (eight) or the second (nine) says.
bool bahia(std::string_view d) {
    if (d.size() != 8 && d.size() != 9) return false;
    const std::size_t n = d.size() - 2;  // digits before the check digits
    const char lead = d.size() == 8 ? d[0] : d[1];
    const bool mod10 = lead == '0' || lead == '1' || lead == '2' || lead == '3' || lead == '4' || lead == '5' ||
                       lead == '8';
    const auto digit = [mod10](int sum) {
        if (mod10) {
            const int r = sum % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return eleven_less(sum);
    };
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += at(d, i) * static_cast<int>(n + 1 - i);
    const int d2 = digit(sum);
    sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += at(d, i) * static_cast<int>(n + 2 - i);
    sum += d2 * 2;
    const int d1 = digit(sum);
    return at(d, n) == d1 && at(d, n + 1) == d2;
}

bool goias(std::string_view d) {
    if (d.size() != 9) return false;
    const int head = at(d, 0) * 10 + at(d, 1);
    if (head != 10 && head != 11 && head != 15 && !(head >= 20 && head <= 29)) return false;
    const int r = descending(d, 9) % 11;
    int dv = 11 - r;
    if (r == 0) dv = 0;
    if (r == 1) {
        const long n = std::stol(std::string(d.substr(0, 8)));
        dv = n >= 10103105 && n <= 10119997 ? 1 : 0;
    }
    return at(d, 8) == dv;
}

// Minas Gerais: thirteen digits; the first check digit by the digits with
// a 0 after the municipality's three, weights 1 and 2 alternating and the
// products' digits summed, up to the next ten; the second by weights
// 3,2,11..2 over the twelve before it.
bool minas_gerais(std::string_view d) {
    if (d.size() != 13) return false;
    const std::string with_zero = std::string(d.substr(0, 3)) + "0" + std::string(d.substr(3, 8));
    int sum = 0;
    for (std::size_t i = 0; i < with_zero.size(); ++i) {
        const int product = at(with_zero, i) * (i % 2 == 0 ? 1 : 2);
        sum += product / 10 + product % 10;
    }
    const int d1 = (10 - sum % 10) % 10;
    const int d2 = eleven_less(weighted(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return at(d, 11) == d1 && at(d, 12) == d2;
}

bool parana(std::string_view d) {
    if (d.size() != 10) return false;
    return at(d, 8) == eleven_less(weighted(d, {3, 2, 7, 6, 5, 4, 3, 2})) &&
           at(d, 9) == eleven_less(weighted(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

bool pernambuco(std::string_view d) {
    if (d.size() != 9) return false;
    return at(d, 7) == eleven_less(descending(d, 8)) && at(d, 8) == eleven_less(descending(d, 9));
}

bool rio_grande_do_norte(std::string_view d) {
    if (!d.starts_with("20")) return false;
    if (d.size() == 9) return at(d, 8) == times_ten(descending(d, 9));
    if (d.size() == 10) return at(d, 9) == times_ten(descending(d, 10));
    return false;
}

bool rondonia(std::string_view d) {
    if (d.size() != 14) return false;
    int dv = 11 - weighted(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (dv >= 10) dv -= 10;
    return at(d, 13) == dv;
}

bool roraima(std::string_view d) {
    if (d.size() != 9 || !d.starts_with("24")) return false;
    return at(d, 8) == weighted(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

// São Paulo, industry and trade: twelve digits, the ninth and the twelfth
// check digits, each the last digit of the remainder by eleven.
bool sao_paulo(std::string_view d) {
    if (d.size() != 12) return false;
    const int d1 = weighted(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    const int d2 = weighted(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
    return at(d, 8) == d1 && at(d, 11) == d2;
}

bool tocantins(std::string_view d) {
    if (d.size() == 9) return nine_digits(d);
    // The older eleven digits: the third and fourth (the kind of company)
    // stand outside the check.
    if (d.size() == 11) {
        const std::string kind(d.substr(2, 2));
        if (kind != "01" && kind != "02" && kind != "03" && kind != "99") return false;
        return nine_digits(std::string(d.substr(0, 2)) + std::string(d.substr(4)));
    }
    return false;
}

}  // namespace

bool valid_state_registration(std::string_view state, std::string_view d) {
    if (!all_digits(d)) return false;
    if (state == "AC") return d.starts_with("01") && thirteen_two_digits(d);
    if (state == "AL") return d.size() == 9 && d.starts_with("24") && at(d, 8) == times_ten(descending(d, 9));
    if (state == "AP") return amapa(d);
    if (state == "AM") return nine_digits(d);
    if (state == "BA") return bahia(d);
    if (state == "CE") return nine_digits(d);
    if (state == "DF") return d.starts_with("07") && thirteen_two_digits(d);
    if (state == "ES") return nine_digits(d);
    if (state == "GO") return goias(d);
    if (state == "MA") return d.starts_with("12") && nine_digits(d);
    if (state == "MT") return d.size() == 11 && at(d, 10) == eleven_less(weighted(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (state == "MS") return starts(d, {"28", "50"}) && nine_digits(d);
    if (state == "MG") return minas_gerais(d);
    if (state == "PA") return d.starts_with("15") && nine_digits(d);
    if (state == "PB") return nine_digits(d);
    if (state == "PR") return parana(d);
    if (state == "PE") return pernambuco(d);
    if (state == "PI") return nine_digits(d);
    if (state == "RJ") return d.size() == 8 && at(d, 7) == eleven_less(weighted(d, {2, 7, 6, 5, 4, 3, 2}));
    if (state == "RN") return rio_grande_do_norte(d);
    if (state == "RS") return d.size() == 10 && at(d, 9) == eleven_less(weighted(d, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (state == "RO") return rondonia(d);
    if (state == "RR") return roraima(d);
    if (state == "SC") return nine_digits(d);
    if (state == "SP") return sao_paulo(d);
    if (state == "SE") return nine_digits(d);
    if (state == "TO") return tocantins(d);
    return false;
}

std::string_view state_of_ibge_code(std::string_view code) {
    if (code.size() < 2) return {};
    static constexpr std::string_view kStates[][2] = {
        {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
        {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
        {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
        {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
    for (const auto& s : kStates)
        if (code.substr(0, 2) == s[0]) return s[1];
    return {};
}

}  // namespace erp::testing
