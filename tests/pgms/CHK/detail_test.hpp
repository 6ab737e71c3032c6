// Test support for the document detail readers whose tail has no
// RESULT-CODE: a call builder that fills every parameter with '#' (a value
// no reader writes) and can run without a database, to show that a call
// runs no statement.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing {

class TableCall {
public:
    explicit TableCall(const std::vector<std::size_t>& widths) {
        for (std::size_t w : widths) values_.emplace_back(w, '#');
        values_.emplace_back(kCompany);
        values_.emplace_back(kUnit);
        values_.emplace_back("SYBASEANY      ");
        values_.emplace_back(4, '\0');
        values_.emplace_back(4, '\0');
        own_ = widths.size();
    }

    std::string& p(std::size_t n) { return values_.at(n - 1); }
    TableCall& set(std::size_t n, std::string_view v) {
        std::string& f = p(n);
        const std::size_t w = f.size();
        f.assign(v.substr(0, w));
        f.resize(w, ' ');
        return *this;
    }
    std::string& unit() { return values_[own_ + 1]; }

    int run(std::string_view path, const erp::testing::TestDatabase& db) {
        std::memcpy(values_[own_ + 3].data(), db.env_handle, 4);
        std::memcpy(values_[own_ + 4].data(), db.conn_handle, 4);
        return run(path);
    }
    // With handles that name no connection: any statement would fail and be
    // reported.
    int run(std::string_view path) {
        std::vector<ArgView> views;
        for (std::string& v : values_) views.push_back(ArgView{v.data(), v.size()});
        return Registry::instance().call(path, Args(views.data(), views.size()));
    }

private:
    std::vector<std::string> values_;
    std::size_t own_ = 0;
};

// Row n (from 1) of a table of rows of `width` bytes.
inline std::string row_of(const std::string& table, std::size_t n, std::size_t width) {
    return table.substr((n - 1) * width, width);
}

// A table of `rows` copies of one cleared row.
inline std::string repeated(const std::string& row, std::size_t rows) {
    std::string s;
    for (std::size_t i = 0; i < rows; ++i) s += row;
    return s;
}

}  // namespace erp::lkp::testing
