// The database failures that STDR0015 reported in this process, newest last,
// so that tests and the screens can see what went wrong. Bounded: only the
// last kMaxDbErrors diagnostic records are kept.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/db/runner.hpp"

namespace erp::outside {

inline constexpr std::size_t kMaxDbErrors = 32;

std::vector<db::Diag> last_db_errors();
void clear_db_errors();

}  // namespace erp::outside
