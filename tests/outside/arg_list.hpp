// A routine call's arguments as texts of their widths, for the tests that
// call the receiving note's routines by path.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"

namespace erp::testing {

// A call's arguments as texts of their widths (blank-padded), then the
// routine tail (company and unit too, unless asked otherwise).
class ArgList {
public:
    ArgList& add(std::string_view value, std::size_t width) {
        std::string b(width, ' ');
        b.replace(0, std::min(width, value.size()), value.substr(0, width));
        bufs_.push_back(std::move(b));
        return *this;
    }
    // Digits right-aligned with zeros.
    ArgList& num(std::string_view value, std::size_t width) {
        return add(std::string(width - std::min(width, value.size()), '0') + std::string(value), width);
    }
    int call(std::string_view path, Tail& t, bool company_unit = true) {
        std::vector<erp::ArgView> views;
        for (std::string& b : bufs_) views.push_back({b.data(), b.size()});
        if (company_unit) {
            views.push_back({t.company, 2});
            views.push_back({t.unit, 8});
        }
        views.push_back({t.type, 15});
        views.push_back({t.env, 4});
        views.push_back({t.conn, 4});
        return erp::Registry::instance().call(path, erp::Args(views.data(), views.size()));
    }
    // Argument n, counted from 1.
    const std::string& operator()(std::size_t n) const { return bufs_[n - 1]; }

private:
    std::deque<std::string> bufs_;
};

}  // namespace erp::testing
