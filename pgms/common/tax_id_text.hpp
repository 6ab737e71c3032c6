// A CNPJ or a CPF as a person reads it: 11.222.333/0001-81, 123.456.789-09.
// The registers keep a CNPJ in 15 digits (a zero before the 14) and a CPF
// in 11; anything that is not such digits is handed back as it is, with
// its blanks cut.
#pragma once

#include <string>
#include <string_view>

namespace erp::pgms {

inline std::string tax_id_trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

inline bool tax_id_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The 14 digits of a CNPJ as the registers keep it: 15 digits, a zero
// before the 14.
inline std::string_view cnpj_digits(std::string_view stored) { return stored.substr(1, 14); }

// The root of a CNPJ as the registers keep it: the zero before it and the
// company's eight digits, which all its establishments share.
inline std::string_view stored_cnpj_root(std::string_view stored) { return stored.substr(0, 9); }

// 14 digits, or 15 whose first is a zero.
inline std::string cnpj_text(std::string_view digits) {
    std::string d = tax_id_trimmed(digits);
    if (d.size() == 15 && d[0] == '0') d.erase(0, 1);
    if (d.size() != 14 || !tax_id_digits(d)) return d;
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12, 2);
}

inline std::string cpf_text(std::string_view digits) {
    const std::string d = tax_id_trimmed(digits);
    if (d.size() != 11 || !tax_id_digits(d)) return d;
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

}  // namespace erp::pgms
