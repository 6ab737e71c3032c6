// An environment variable set (or unset) for one test and put back as it
// was when the scope ends, whatever the test's assertions did meanwhile:
// the tests of a suite share one process.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace erp::testing {

class ScopedEnv {
public:
    // Sets `name` to `value`; std::nullopt unsets it.
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) saved_ = old;
        if (value) ::setenv(name_.c_str(), value->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ~ScopedEnv() {
        if (saved_) ::setenv(name_.c_str(), saved_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace erp::testing
