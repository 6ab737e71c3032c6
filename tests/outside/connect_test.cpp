#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "outside/connection_file.hpp"
#include "routines/STDR/STDR0012.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/handles.hpp"
#include "tests/outside/tail.hpp"

namespace connect_test {

namespace {

namespace fs = std::filesystem;
using erp::testing::Field;

TEST(ConnectionFile, PicksTheSectionOfTheCode) {
    const std::string text =
        "database_type=SYBASEANY\n"
        "[PRODUCAO]\n"
        "driver=PostgreSQL Unicode\n"
        "[TESTE]\n"
        "driver=SQLite3\n";
    std::string out;
    ASSERT_TRUE(erp::outside::connection_section(text, "TESTE          ", out));
    EXPECT_EQ(out, "database_type=SYBASEANY\n\n\n\ndriver=SQLite3\n") << "other lines stay empty: numbers hold";
    EXPECT_FALSE(erp::outside::connection_section(text, "OUTRA", out));
    EXPECT_FALSE(erp::outside::connection_section(text, "", out)) << "a blank code names no section";
    ASSERT_TRUE(erp::outside::connection_section("driver=SQLite3\n", "QUALQUER", out));
    EXPECT_EQ(out, "driver=SQLite3\n") << "a file without sections is one connection";
}

// The connect routine's arguments, and a temporary connection file.
class Connect : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("erp-connect-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        file_ = dir_ / "erp.conn";
        setenv("ERP_CONNECTION_FILE", file_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ERP_CONNECTION_FILE");
        fs::remove_all(dir_);
    }
    void write(const std::string& text) { std::ofstream(file_) << text; }
    int connect(std::string_view code) {
        code_ = Field<15>(code);
        type_ = Field<15>("?");
        result_ = Field<5>("?????");
        std::fill_n(env_.b, 4, 'x');
        std::fill_n(conn_.b, 4, 'x');
        return erp::call(erp::routines::STDR0012, code_, details_, user_, password_, type_, result_, env_, conn_);
    }
    erp::db::Id conn() const { return erp::db::load_id(std::span<const char>(conn_.b, 4)); }
    erp::db::Id env() const { return erp::db::load_id(std::span<const char>(env_.b, 4)); }

    fs::path dir_, file_;
    Field<15> code_, user_{"JOAO"}, type_;
    Field<100> details_;
    Field<8> password_{"SENHA"};
    Field<5> result_;
    Field<4> env_, conn_;
};

TEST_F(Connect, OpensTheCodesConnectionAndDisconnectFreesIt) {
    write("[TESTE]\ndriver=SQLite3\ndatabase=" + (dir_ / "t.db").string() + "\ndatabase_type=SYBASEANY\n");
    const auto conns = erp::db::live_handles(erp::db::HandleKind::Conn);
    EXPECT_EQ(connect("TESTE"), 0);
    EXPECT_EQ(result_.view(), "00000");
    EXPECT_EQ(type_.view(), Field<15>("SYBASEANY").view());
    EXPECT_NE(conn(), 0u);
    EXPECT_NE(env(), 0u);
    EXPECT_EQ(erp::db::live_handles(erp::db::HandleKind::Conn), conns + 1);
    erp::call(erp::routines::STDR0021, env_, conn_);
    EXPECT_EQ(erp::db::live_handles(erp::db::HandleKind::Conn), conns);
}

TEST_F(Connect, FailuresAnswerAMessageAndZeroHandles) {
    struct Case {
        const char* file;  // nullptr: no file at all
        const char* code;
        const char* result;
    };
    const Case cases[] = {
        {nullptr, "TESTE", "00253"},
        {"[TESTE]\ndriver=SQLite3\ndatabase=/tmp/x.db\n", "OUTRA", "00253"},
        {"driver=SQLite3\npassword=segredo\n", "", "00253"},  // a password in the file is refused
        {"driver=NoSuchDriver\ndatabase=x\n", "", "01406"},
    };
    for (const Case& c : cases) {
        fs::remove(file_);
        if (c.file) write(c.file);
        EXPECT_EQ(connect(c.code), 0);
        EXPECT_EQ(result_.view(), c.result) << (c.file ? c.file : "no file");
        EXPECT_EQ(conn(), 0u);
        EXPECT_EQ(env(), 0u);
    }
}

}  // namespace

}  // namespace connect_test
