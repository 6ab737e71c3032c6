// STDR0042 amount in words: (1) amount digits 10.2; (2) text 189 out.
// The amount written out in Portuguese capitals without accents, as the
// invoice forms print it, blank-padded to 189:
//   1234,56  "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"
//   1,00     "UM REAL"            0,01  "UM CENTAVO"
//   1000000  "UM MILHAO DE REAIS" (a whole number of millions takes "DE")
//   0,00     "ZERO REAIS"
// Inside a group of three digits "E" joins hundreds, tens and units; between
// groups the last group is joined by "E" when it is below one hundred or a
// whole hundred ("MIL E CEM", "DOIS MIL E VINTE"), by a blank otherwise.
// "MIL" alone stands for one thousand. An amount that is not all digits is
// read as zero.
#include <array>
#include <string>
#include <vector>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0042.hpp"

namespace erp::outside {

namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "",      "UM",     "DOIS",   "TRES",     "QUATRO",   "CINCO",     "SEIS",      "SETE",     "OITO",    "NOVE",
    "DEZ",   "ONZE",   "DOZE",   "TREZE",    "QUATORZE", "QUINZE",    "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
constexpr std::array<std::string_view, 10> kTens = {"",         "",          "VINTE",   "TRINTA",  "QUARENTA",
                                                    "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
constexpr std::array<std::string_view, 10> kHundreds = {"",           "CENTO",      "DUZENTOS",  "TREZENTOS",
                                                        "QUATROCENTOS", "QUINHENTOS", "SEISCENTOS", "SETECENTOS",
                                                        "OITOCENTOS", "NOVECENTOS"};

// 1 to 999.
std::string group_words(int n) {
    if (n == 100) return "CEM";
    std::vector<std::string_view> parts;
    if (n >= 100) parts.push_back(kHundreds[static_cast<std::size_t>(n / 100)]);
    const int rest = n % 100;
    if (rest >= 20) {
        parts.push_back(kTens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10) parts.push_back(kUnits[static_cast<std::size_t>(rest % 10)]);
    } else if (rest > 0) {
        parts.push_back(kUnits[static_cast<std::size_t>(rest)]);
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += " E ";
        out += parts[i];
    }
    return out;
}

// A whole number of at most ten digits.
std::string whole_words(long long n) {
    struct Scale {
        long long size;
        std::string_view one, many;
    };
    constexpr Scale kScales[] = {{1000000000, "BILHAO", "BILHOES"}, {1000000, "MILHAO", "MILHOES"}, {1000, "MIL", "MIL"}};
    std::vector<std::pair<std::string, int>> groups;  // words and the group's value
    for (const Scale& s : kScales) {
        const int g = static_cast<int>(n / s.size);
        n %= s.size;
        if (!g) continue;
        if (s.size == 1000 && g == 1) groups.emplace_back("MIL", g);
        else groups.emplace_back(group_words(g) + " " + std::string(g == 1 ? s.one : s.many), g);
    }
    if (n) groups.emplace_back(group_words(static_cast<int>(n)), static_cast<int>(n));
    std::string out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i) out += (i + 1 == groups.size() && (groups[i].second < 100 || groups[i].second % 100 == 0)) ? " E " : " ";
        out += groups[i].first;
    }
    return out;
}

std::string amount_in_words(long long cents) {
    const long long whole = cents / 100;
    const int part = static_cast<int>(cents % 100);
    std::string out;
    if (whole > 0) {
        out = whole_words(whole);
        if (whole % 1000000 == 0) out += " DE";
        out += whole == 1 ? " REAL" : " REAIS";
    }
    if (part > 0) {
        if (!out.empty()) out += " E ";
        out += group_words(part) + (part == 1 ? " CENTAVO" : " CENTAVOS");
    }
    return out.empty() ? "ZERO REAIS" : out;
}

}  // namespace

class STDR0042 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<12, 189>::list(); }
    int run(Args args) override {
        const std::string_view digits = args[0].str();
        long long cents = 0;
        if (digits.find_first_not_of("0123456789") == std::string_view::npos)
            for (char c : digits) cents = cents * 10 + (c - '0');
        put(args[1], amount_in_words(cents));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0042, routines::STDR0042);

}  // namespace erp::outside
