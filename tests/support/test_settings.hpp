// What the tests' main found before it took the test-only settings: the
// product's own defaults, which the probe tests assert.
#pragma once

#include "pgms/common/password_hash.hpp"

namespace erp::testing {

struct ProductDefaults {
    bool commits_wait_for_disk = false;
    password_hash::Cost hash_cost = password_hash::Cost::test_minimum;
};
const ProductDefaults& product_defaults();

}  // namespace erp::testing
