// The federal tax ids' and the access key's check digits (tax_id.hpp).
#include "tests/support/tax_id.hpp"

#include "tests/support/state_registration.hpp"

namespace erp::testing {

namespace {

bool all_digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

bool one_digit_repeated(std::string_view s) { return s.find_first_not_of(s.front()) == std::string_view::npos; }

// Modulus 11 over `digits` with weights 2, 3, ... `top` from the rightmost
// digit, starting again at 2 after `top`: eleven less the remainder, a
// remainder of 0 or 1 giving 0.
char modulus_11(std::string_view digits, int top) {
    int sum = 0, weight = 2;
    for (std::size_t i = digits.size(); i-- > 0;) {
        sum += (digits[i] - '0') * weight;
        weight = weight == top ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
}

// Two check digits at the end of `digits`: the first over the digits before
// it, the second over those and the first.
bool two_check_digits(std::string_view digits, std::size_t size, int top) {
    if (digits.size() != size || !all_digits(digits) || one_digit_repeated(digits)) return false;
    const std::string_view body = digits.substr(0, size - 2);
    const char first = modulus_11(body, top);
    return digits[size - 2] == first && digits[size - 1] == modulus_11(std::string(body) + first, top);
}

}  // namespace

// CNPJ: weights 5,4,3,2,9..2 and 6,5,4,3,2,9..2 from the left, which are
// 2 to 9 from the right, starting again.
bool valid_cnpj(std::string_view digits) { return two_check_digits(digits, 14, 9); }

std::string cnpj_check_digits(std::string_view first12) {
    const char first = modulus_11(first12, 9);
    return {first, modulus_11(std::string(first12) + first, 9)};
}

// CPF: weights 10..2 and 11..2 from the left, which never start again.
bool valid_cpf(std::string_view digits) { return two_check_digits(digits, 11, 11); }

char access_key_digit(std::string_view first43) { return modulus_11(first43, 9); }

std::string access_key_problems(std::string_view key) {
    if (key.size() != 44 || !all_digits(key)) return "não tem 44 dígitos";
    std::string problems;
    const auto add = [&](const std::string& what) { problems += (problems.empty() ? "" : "; ") + what; };
    if (state_of_ibge_code(key.substr(0, 2)).empty()) add("cUF " + std::string(key.substr(0, 2)) + " não é de um estado");
    const int month = (key[4] - '0') * 10 + (key[5] - '0');
    if (month < 1 || month > 12) add("AAMM " + std::string(key.substr(2, 4)) + " não é um mês");
    const std::string_view issuer = key.substr(6, 14);
    if (!valid_cnpj(issuer) && !(issuer.starts_with("000") && valid_cpf(issuer.substr(3))))
        add("CNPJ/CPF do emitente " + std::string(issuer) + " com dígitos errados");
    const std::string_view model = key.substr(20, 2);
    if (model != "55" && model != "57" && model != "65") add("modelo " + std::string(model) + " não é 55, 57 nem 65");
    const char digit = access_key_digit(key.substr(0, 43));
    if (key[43] != digit) add("dígito verificador " + std::string(1, key[43]) + " em vez de " + std::string(1, digit));
    return problems;
}

}  // namespace erp::testing
