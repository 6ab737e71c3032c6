// Test support for the record lookup readers: a fresh database per test on
// both back ends, a call builder that fills every parameter with a marker so
// that an untouched result is visible, and a recording database-error
// reporter that should stay silent.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "routines/STDR/STDR0015.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing {

inline constexpr std::string_view kCompany = "01";
inline constexpr std::string_view kUnit = "UNID01  ";

// The parameters of one reader call, counted from 1, each at its width.
class ReaderCall {
public:
    // Widths of the parameters before the tail. Every parameter starts as
    // '#' characters (a value no reader writes), the operation code blank.
    ReaderCall(std::initializer_list<std::size_t> widths, bool routine_tail = false)
        : ReaderCall(std::vector<std::size_t>(widths), routine_tail) {}
    explicit ReaderCall(const std::vector<std::size_t>& widths, bool routine_tail = false)
        : routine_(routine_tail) {
        for (std::size_t w : widths) values_.emplace_back(w, '#');
        values_[0].assign(18, ' ');
        values_.emplace_back("99999");  // RESULT-CODE: the reader must set it
        if (!routine_) values_.emplace_back("LKPW0000");
        values_.emplace_back(kCompany);
        values_.emplace_back(kUnit);
        values_.emplace_back("SYBASEANY      ");
        values_.emplace_back(4, '\0');
        values_.emplace_back(4, '\0');
        tail_ = widths.size() + 1;
    }

    // Parameter n (from 1); set() pads with blanks or cuts to the width.
    std::string& p(std::size_t n) { return values_.at(n - 1); }
    ReaderCall& set(std::size_t n, std::string_view v) {
        std::string& f = p(n);
        const std::size_t w = f.size();
        f.assign(v.substr(0, w));
        f.resize(w, ' ');
        return *this;
    }
    ReaderCall& op(std::string_view name) { return set(1, name); }
    std::string& result() { return p(tail_); }
    std::string& unit() { return p(tail_ + (routine_ ? 2 : 3)); }
    std::string& database_type() { return p(tail_ + (routine_ ? 3 : 4)); }

    int run(std::string_view path, const erp::testing::TestDatabase& db) {
        std::memcpy(p(tail_ + (routine_ ? 4 : 5)).data(), db.env_handle, 4);
        std::memcpy(p(tail_ + (routine_ ? 5 : 6)).data(), db.conn_handle, 4);
        std::vector<ArgView> views;
        for (std::string& v : values_) views.push_back(ArgView{v.data(), v.size()});
        return Registry::instance().call(path, Args(views.data(), views.size()));
    }

    // A copy of every parameter but the two handles, to compare "left as
    // passed".
    std::vector<std::string> snapshot() const {
        return {values_.begin(), values_.end() - 2};
    }

private:
    std::vector<std::string> values_;
    std::size_t tail_ = 0;
    bool routine_ = false;
};

// Database test with a silent-by-default recording error reporter.
class ReaderDbTest : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        errors_ = std::make_unique<RecordingFake>(routines::STDR0015, [](Args) { return 1; });
    }
    void TearDown() override {
        errors_.reset();
        DbTest::TearDown();
    }
    // The database errors reported so far.
    std::size_t reported() const { return errors_ ? errors_->calls().size() : 0; }
    const erp::testing::TestDatabase& database() const { return *db; }
    // Every lock of user ANA: table, key, "|", user, program.
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char table[8], key[80], user[15], program[8];
        db::for_each_row(ctx(),
                         "SELECT ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA FROM GRLABLOQ "
                         "WHERE ABLOQ_MATRICULA = 'ANA            ' ORDER BY ABLOQ_TABELA, ABLOQ_CHAVE",
                         {db::text(table), db::text(key), db::text(user), db::text(program)}, [&] {
                             out.push_back(std::string(table, 8) + std::string(key, 80) + "|" +
                                           std::string(user, 15) + std::string(program, 8));
                             return true;
                         });
        return out;
    }

    std::unique_ptr<RecordingFake> errors_;
};

// Fills 'expected' with the bytes of a parameter from a list of pieces.
inline std::string cat(std::initializer_list<std::string_view> pieces) {
    std::string s;
    for (auto p : pieces) s += p;
    return s;
}

// n zeros, and n '#' (the marker no reader writes).
inline std::string zeros(std::size_t n) { return std::string(n, '0'); }
inline std::string hashes(std::size_t n) { return std::string(n, '#'); }

using erp::testing::pad;

}  // namespace erp::lkp::testing
