// The parts of an NF-e access key, 44 digits as the authority composes
// them: the issuer's state (cUF), the year and month of issue (AAMM), the
// issuer's CNPJ, the model, the series, the number, the emission type, the
// numeric code (cNF) and the check digit (cDV). A key that is not 44
// characters long is the caller's check.
#pragma once

#include <string_view>

namespace erp::pgms {

inline std::string_view key_state(std::string_view key) { return key.substr(0, 2); }
// AAMM, the year's last two digits and the month of issue.
inline std::string_view key_year_month(std::string_view key) { return key.substr(2, 4); }
inline std::string_view key_issue_short_year(std::string_view key) { return key.substr(2, 2); }
inline std::string_view key_issue_month(std::string_view key) { return key.substr(4, 2); }
inline std::string_view key_model(std::string_view key) { return key.substr(20, 2); }
inline std::string_view key_series(std::string_view key) { return key.substr(22, 3); }
inline std::string_view key_number(std::string_view key) { return key.substr(25, 9); }
inline std::string_view key_numeric_code(std::string_view key) { return key.substr(35, 8); }
inline std::string_view key_check_digit(std::string_view key) { return key.substr(43, 1); }

}  // namespace erp::pgms
