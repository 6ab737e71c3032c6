#include "runtime/call/program.hpp"
#include <gtest/gtest.h>
TEST(Call, Placeholder) { SUCCEED(); }
