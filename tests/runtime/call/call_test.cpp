#include "routines/MTL/MTLP0006.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace call_test {

namespace {

using erp::Args;
using erp::CallError;
using erp::Registry;

// Counts its calls in its own storage and writes the count as 4 digits.
class Counter : public erp::Program {
public:
    std::span<const std::size_t> parameters() const override { return erp::Params<4>::list(); }
    int run(Args a) override {
        ++count_;
        const std::string digits = std::to_string(10000 + count_ % 10000).substr(1);
        std::copy(digits.begin(), digits.end(), a[0].data);
        return count_;
    }

private:
    int count_ = 0;
};
ERP_REGISTER_PROGRAM(Counter, "PGMS\\TST\\COUNTER.DLL");

// Reports the widths of the arguments it sees and what the first one holds.
class Widths : public erp::Program {
public:
    static inline std::vector<std::size_t> seen;
    static inline std::string first;
    std::span<const std::size_t> parameters() const override { return erp::Params<3, 2>::list(); }
    int run(Args a) override {
        seen.clear();
        for (const auto& v : a) seen.push_back(v.size);
        first = std::string(a[0].str());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(Widths, "PGMS\\TST\\WIDTHS.DLL");

// The same, taking its arguments whole (declared widths are minimums).
class WholeWidths : public Widths {
public:
    bool whole_arguments() const override { return true; }
};
ERP_REGISTER_PROGRAM(WholeWidths, "PGMS\\TST\\WHOLE.DLL");

// Cancels itself while it runs, then keeps using its storage; on request it
// fails with an exception after cancelling.
class SelfCancel : public erp::Program {
public:
    std::span<const std::size_t> parameters() const override { return erp::Params<1>::list(); }
    int run(Args a) override {
        ++count_;
        erp::cancel("PGMS\\TST\\SELFCANCEL.DLL");
        still_loaded = Registry::instance().loaded("PGMS\\TST\\SELFCANCEL.DLL");
        ++count_;  // storage must still be alive here
        if (a[0].data[0] == 'X') throw std::runtime_error("falha");
        return count_;
    }
    static inline bool still_loaded = false;

private:
    int count_ = 0;
};
ERP_REGISTER_PROGRAM(SelfCancel, "PGMS\\TST\\SELFCANCEL.DLL");

// Two registrations on one line: their registrars must have different
// names, as they must when several files are built as one unit (the same
// line number then comes back from each file).
template <int N>
class Answers : public erp::Program {
public:
    std::span<const std::size_t> parameters() const override { return erp::Params<1>::list(); }
    int run(Args) override { return N; }
};
// clang-format off
ERP_REGISTER_PROGRAM(Answers<11>, "PGMS\\TST\\ONE.DLL"); ERP_REGISTER_PROGRAM(Answers<22>, "PGMS\\TST\\TWO.DLL");
// clang-format on

const char* kCounter = "PGMS\\TST\\COUNTER.DLL";

class CallTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* p : {"PGMS\\TST\\COUNTER.DLL", "PGMS\\TST\\SELFCANCEL.DLL"}) erp::cancel(p);
    }
};

TEST_F(CallTest, FirstCallCreatesLaterCallsKeepStorageCancelStartsAfresh) {
    char out[4];
    EXPECT_FALSE(Registry::instance().loaded(kCounter));
    EXPECT_EQ(erp::call(kCounter, out), 1);
    EXPECT_TRUE(Registry::instance().loaded(kCounter));
    EXPECT_EQ(erp::call(kCounter, out), 2);
    EXPECT_EQ(erp::call(kCounter, out), 3);
    EXPECT_EQ(std::string(out, 4), "0003");
    erp::cancel(kCounter);
    EXPECT_FALSE(Registry::instance().loaded(kCounter));
    EXPECT_EQ(erp::call(kCounter, out), 1);
    erp::cancel("PGMS\\TST\\NEVER.DLL");  // cancelling an unknown path is harmless
}

TEST_F(CallTest, CancelWhileRunningTakesEffectWhenTheCallReturns) {
    char ok[1] = {'N'};
    EXPECT_EQ(erp::call("PGMS\\TST\\SELFCANCEL.DLL", ok), 2);
    EXPECT_TRUE(SelfCancel::still_loaded);
    EXPECT_FALSE(Registry::instance().loaded("PGMS\\TST\\SELFCANCEL.DLL"));
    EXPECT_EQ(erp::call("PGMS\\TST\\SELFCANCEL.DLL", ok), 2);  // fresh storage again
}

TEST_F(CallTest, CancelWhileRunningHoldsWhenTheProgramThrows) {
    char fail[1] = {'X'}, ok[1] = {'N'};
    EXPECT_THROW(erp::call("PGMS\\TST\\SELFCANCEL.DLL", fail), std::runtime_error);
    EXPECT_FALSE(Registry::instance().loaded("PGMS\\TST\\SELFCANCEL.DLL"));
    EXPECT_EQ(erp::call("PGMS\\TST\\SELFCANCEL.DLL", ok), 2);
}

// The error must say which program and which argument, and the program
// must not run.
TEST_F(CallTest, RefusesTooFewOrTooShortArguments) {
    char a3[3] = {'a', 'b', 'c'}, a2[2] = {}, a1[1] = {};
    Widths::seen = {99};
    struct Case {
        std::vector<erp::ArgView> args;
        std::string expected;
    } cases[] = {
        {{erp::arg(a3)}, "com 1 argumento(s); o programa declara 2"},
        {{}, "com 0 argumento(s); o programa declara 2"},
        {{erp::arg(a3), erp::arg(a1)}, "argumento 2 tem 1 byte(s); o programa declara 2"},
        {{erp::arg(a2), erp::arg(a2)}, "argumento 1 tem 2 byte(s); o programa declara 3"},
        {{erp::ArgView{nullptr, 3}, erp::arg(a2)}, "argumento 1 tem 3 byte(s)"},
    };
    for (const Case& c : cases) {
        try {
            Registry::instance().call("PGMS\\TST\\WIDTHS.DLL", Args(c.args));
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const CallError& e) {
            EXPECT_NE(std::string(e.what()).find("PGMS\\TST\\WIDTHS.DLL"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Widths::seen, std::vector<std::size_t>{99});
}

TEST_F(CallTest, LongerArgumentIsCutToItsDeclaredWidthUnlessTakenWhole) {
    char wide[10] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}, two[2] = {}, extra[5] = {};
    EXPECT_EQ(erp::call("PGMS\\TST\\WIDTHS.DLL", wide, two, extra), 0);
    EXPECT_EQ(Widths::seen, (std::vector<std::size_t>{3, 2}));  // extra argument not passed on
    EXPECT_EQ(Widths::first, "123");
    EXPECT_EQ(erp::call("PGMS\\TST\\WHOLE.DLL", wide, two), 0);
    EXPECT_EQ(Widths::seen, (std::vector<std::size_t>{10, 2}));
    EXPECT_EQ(Widths::first, "1234567890");
    // Taken whole, arguments beyond the declared ones reach the program too.
    EXPECT_EQ(erp::call("PGMS\\TST\\WHOLE.DLL", wide, two, extra), 0);
    EXPECT_EQ(Widths::seen, (std::vector<std::size_t>{10, 2, 5}));
}

TEST_F(CallTest, UnknownNameIsRefused) {
    char a[4];
    EXPECT_FALSE(Registry::instance().known("PGMS\\TST\\NOPE.DLL"));
    try {
        erp::call("PGMS\\TST\\NOPE.DLL", a);
        ADD_FAILURE();
    } catch (const CallError& e) {
        EXPECT_STREQ(e.what(), "programa não encontrado: PGMS\\TST\\NOPE.DLL");
    }
    // The path is case-sensitive, as the callers write it.
    EXPECT_THROW(erp::call("pgms\\tst\\counter.dll", a), CallError);
    // An empty name (no text at all) is no program either.
    EXPECT_FALSE(Registry::instance().known(std::string_view()));
    EXPECT_THROW(erp::call(std::string_view(), a), CallError);
}

TEST_F(CallTest, FakeOverridesForItsScopeOnlyAndNestedFakesUnwind) {
    char out[4] = {};
    EXPECT_EQ(erp::call(kCounter, out), 1);
    {
        erp::ScopedFake outer(kCounter, [](Args) { return 50; });
        EXPECT_EQ(erp::call(kCounter, out), 50);
        {
            erp::ScopedFake inner(kCounter, [](Args) { return 60; });
            EXPECT_EQ(erp::call(kCounter, out), 60);
        }
        EXPECT_EQ(erp::call(kCounter, out), 50);
    }
    EXPECT_EQ(erp::call(kCounter, out), 2);  // the real program, its storage untouched
    {
        erp::ScopedFake only(("PGMS\\TST\\GHOST.DLL"), [](Args) { return 7; }, erp::unregistered_path);
        EXPECT_TRUE(Registry::instance().known("PGMS\\TST\\GHOST.DLL"));
        EXPECT_EQ(erp::call("PGMS\\TST\\GHOST.DLL", out), 7);
    }
    EXPECT_FALSE(Registry::instance().known("PGMS\\TST\\GHOST.DLL"));
    EXPECT_THROW(erp::call("PGMS\\TST\\GHOST.DLL", out), CallError);
}

TEST_F(CallTest, RecordingFakeRecordsNameAndBytesAndCanAnswer) {
    erp::RecordingFake fake(erp::routines::STDR0029, [](Args a) {
        std::copy_n("OK", 2, a[1].data);
        return 3;
    });
    char code[5] = {'0', '2', '1', '4', '5'}, text[2] = {' ', ' '};
    std::string wide = "ab cd";
    EXPECT_EQ(erp::call(erp::routines::STDR0029, code, text, wide), 3);
    EXPECT_EQ(std::string(text, 2), "OK");
    ASSERT_EQ(fake.calls().size(), 1u);
    EXPECT_EQ(fake.calls()[0].path, erp::routines::STDR0029);
    EXPECT_EQ(fake.calls()[0].args, (std::vector<std::string>{"02145", "  ", "ab cd"}));
    fake.clear();
    EXPECT_TRUE(fake.calls().empty());
}

TEST_F(CallTest, TwoRegistrationsInOneUnitAreBothKnown) {
    char a[1] = {};
    EXPECT_EQ(erp::call("PGMS\\TST\\ONE.DLL", a), 11);
    EXPECT_EQ(erp::call("PGMS\\TST\\TWO.DLL", a), 22);
}

// The same call site, once found, keeps being answered by whatever the path
// stands for now: a fake in scope, then the program again with its storage.
TEST_F(CallTest, CallSiteSeesFakesComeAndGo) {
    char out[4] = {};
    const auto site = [&] { return erp::call(kCounter, out); };
    EXPECT_EQ(site(), 1);
    EXPECT_EQ(site(), 2);
    {
        erp::ScopedFake fake(kCounter, [](Args) { return 50; });
        EXPECT_EQ(site(), 50);
        {
            erp::RecordingFake recording(kCounter, [](Args) { return 60; });
            EXPECT_EQ(site(), 60);
            EXPECT_EQ(recording.calls().size(), 1u);
        }
        EXPECT_EQ(site(), 50);
    }
    EXPECT_EQ(site(), 3);
    EXPECT_EQ(std::string(out, 4), "0003");
}

// A path that was not known when a site first named it is found once it is.
TEST_F(CallTest, CallSiteFindsAProgramRegisteredAfterAMiss) {
    char a[1] = {};
    const auto site = [&] { return erp::call("PGMS\\TST\\LATE.DLL", a); };
    EXPECT_THROW(site(), CallError);
    {
        erp::ScopedFake fake("PGMS\\TST\\LATE.DLL", [](Args) { return 5; }, erp::unregistered_path);
        EXPECT_EQ(site(), 5);
    }
    EXPECT_THROW(site(), CallError);
    Registry::instance().add("PGMS\\TST\\LATE.DLL", [] { return std::make_unique<Answers<33>>(); });
    EXPECT_EQ(site(), 33);
}

// Cancelling drops the instance a call site reaches: the next call through
// the same site starts a fresh program, also when the cancel came from
// inside the program and waited for its return.
TEST_F(CallTest, CancelReachesAFoundCallSite) {
    char out[4] = {}, ok[1] = {'N'};
    const auto counter = [&] { return erp::call(kCounter, out); };
    const auto self_cancel = [&] { return erp::call("PGMS\\TST\\SELFCANCEL.DLL", ok); };
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(counter(), 2);
    erp::cancel(std::string(kCounter));  // the same path, named by another text
    EXPECT_EQ(counter(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(self_cancel(), 2);  // fresh storage each time
        EXPECT_FALSE(Registry::instance().loaded("PGMS\\TST\\SELFCANCEL.DLL"));
    }
}

// A path resolved once, before anything is registered under it: calls
// through it meet what the path holds at each call, as calls by the path do,
// and resolving does not make the path known.
TEST_F(CallTest, ResolvedProgramFollowsWhatItsPathHoldsAtEachCall) {
    const erp::ResolvedProgram late("PGMS\\TST\\RESOLVED.DLL");
    char a[1] = {};
    EXPECT_FALSE(Registry::instance().known("PGMS\\TST\\RESOLVED.DLL"));
    try {
        erp::call(late, a);
        ADD_FAILURE();
    } catch (const CallError& e) {
        EXPECT_STREQ(e.what(), "programa não encontrado: PGMS\\TST\\RESOLVED.DLL");
    }
    {
        erp::RecordingFake fake("PGMS\\TST\\RESOLVED.DLL", erp::unregistered_path, [](Args) { return 5; });
        EXPECT_EQ(erp::call(late, a), 5);
        EXPECT_EQ(fake.calls().size(), 1u);
    }
    EXPECT_THROW(erp::call(late, a), CallError);
    Registry::instance().add("PGMS\\TST\\RESOLVED.DLL", [] { return std::make_unique<Answers<44>>(); });
    EXPECT_EQ(erp::call(late, a), 44);

    // A registered program: its storage kept between calls, a cancel by
    // the path reaching the resolved one, arguments refused alike.
    const erp::ResolvedProgram counter(kCounter);
    char out[4] = {};
    EXPECT_EQ(erp::call(counter, out), 1);
    EXPECT_EQ(erp::call(kCounter, out), 2);
    EXPECT_EQ(erp::call(counter, out), 3);
    erp::cancel(kCounter);
    EXPECT_EQ(erp::call(counter, out), 1);
    char short_arg[3] = {};
    EXPECT_THROW(erp::call(counter, short_arg), CallError);
    EXPECT_THROW(erp::call(counter), CallError);
}

// Answers with the number it was made with.
class Numbered : public erp::Program {
public:
    explicit Numbered(int n) : n_(n) {}
    std::span<const std::size_t> parameters() const override { return erp::Params<1>::list(); }
    int run(Args) override { return n_; }

private:
    int n_;
};

// A thousand programs: each is found by its exact path, whether the caller
// names it with a constant, a new string or one buffer rewritten for every
// call (same address, other text), and nothing near a path is taken for it.
TEST(CallRegistry, FindsEachOfAThousandPrograms) {
    const auto path = [](int n) {
        char text[32];
        std::snprintf(text, sizeof text, "PGMS\\T1K\\P%04d.DLL", n);
        return std::string(text);
    };
    for (int n = 1; n <= 1000; ++n)
        Registry::instance().add(path(n), [n] { return std::make_unique<Numbered>(n); });
    char a[1] = {};
    char buffer[32];
    for (int n = 1; n <= 1000; ++n) {
        EXPECT_EQ(erp::call(path(n), a), n);
        const int size = std::snprintf(buffer, sizeof buffer, "PGMS\\T1K\\P%04d.DLL", 1001 - n);
        EXPECT_EQ(Registry::instance().call(std::string_view(buffer, size), Args(std::vector{erp::arg(a)})),
                  1001 - n);
    }
    EXPECT_EQ(erp::call("PGMS\\T1K\\P0001.DLL", a), 1);
    EXPECT_EQ(erp::call("PGMS\\T1K\\P1000.DLL", a), 1000);
    // The buffer last held P1000's path: shorter views of the same address,
    // another case or a missing number are not programs.
    for (std::string_view near : {std::string_view(buffer, 17), std::string_view(buffer, 0)})
        EXPECT_THROW(Registry::instance().call(near, Args(std::vector{erp::arg(a)})), CallError) << near;
    for (const char* near : {"pgms\\t1k\\p0500.dll", "PGMS\\T1K\\P0500.dll", "PGMS\\T1K\\P1001.DLL",
                             "PGMS\\T1K\\P0500.DLL "})
        EXPECT_THROW(erp::call(near, a), CallError) << near;
    EXPECT_TRUE(Registry::instance().known("PGMS\\T1K\\P0737.DLL"));
    EXPECT_TRUE(Registry::instance().loaded("PGMS\\T1K\\P0737.DLL"));
}

TEST(ProgramPath, BuildsTheCallPathOfAProgramId) {
    EXPECT_EQ(erp::program_path("MTL", "MTLP0006"), erp::routines::MTLP0006);
    EXPECT_EQ(erp::program_path("", "STDR0015"), erp::routines::STDR0015);
}

}  // namespace

}  // namespace call_test
