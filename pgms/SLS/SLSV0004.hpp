// SLSV0004, the reader of the item accounting accounts screen SLSP0004: its
// call path, its parameters and the two statements it runs (for the tests).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "routines/SLS/SLSV0004.hpp"

namespace erp::sls {

inline constexpr std::string_view kSlsv0004Path = routines::SLSV0004;

// Parameters, counted from 1: the operation, item and fiscal code, the
// item's date and ten default accounts, the row's date and ten accounts,
// then CALLER-ID, USER-ID, RECORD-MODE and RESULT-CODE before the session
// fields.
inline constexpr std::size_t kSlsv0004Parameters = 34;
inline constexpr lkp::NoteTail kSlsv0004Tail{27, 26, 28, 29};
inline constexpr std::size_t kAccounts = 10;
inline constexpr std::size_t kAccountWidth = 11;

// The item's defaults in VNDAVITM: its date and ten accounts.
db::SqlBuilder item_accounts_statement(std::string_view company, std::string_view unit, std::string_view item);
// The row of VNDAITCE for the item and fiscal code.
db::SqlBuilder fiscal_accounts_statement(std::string_view company, std::string_view unit, std::string_view item,
                                         std::string_view fiscal_code);

}  // namespace erp::sls
