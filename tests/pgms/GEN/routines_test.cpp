// The small outside routines the login relies on, where the login tests do
// not pin them down: day numbers, capitals, the connection list, temporary
// file names; and the menu's outside command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "pgms/GEN/trel_common.hpp"
#include "routines/CBX/CBXP0028.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "routines/STDR/STDR0026.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/scoped_env.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::routines_test {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

std::int64_t day_number_of(std::string_view ymd) {
    Num<8> date;
    date.set(text_integer(ymd));
    unsigned char out[4];
    ArgView views[] = {arg(date), ArgView{reinterpret_cast<char*>(out), 4}};
    Registry::instance().call(routines::STDR0022, Args(views, 2));
    return (std::int64_t{out[0]} << 24) | (out[1] << 16) | (out[2] << 8) | out[3];  // high byte first
}

TEST(DayNumberTest, DifferencesAreDaysBetweenDates) {
    EXPECT_EQ(day_number_of("20240301") - day_number_of("20240228"), 2);  // leap year
    EXPECT_EQ(day_number_of("20250101") - day_number_of("20240101"), 366);
    EXPECT_EQ(day_number_of("20230231"), 0);  // not a date
}

TEST(CapitalsTest, LatinOneSmallLettersBecomeCapitals) {
    Text<80> t(std::string_view("senha \xe7\xe3o-1 \xf7\xff"));
    call(routines::STDR0026, t);
    EXPECT_EQ(t.trimmed(), std::string_view("SENHA \xc7\xc3O-1 \xf7\xff"));
}

// The user id and the connection code go into the command line when they
// are words: Latin-1 letters are letters; signs are not.
TEST(CommandLineTest, AccentedLettersAreLetters) {
    const Text<2> company("01");
    const auto line = gen::command_line(Text<40>("T &TRLF"), "PRODU\xC7\xC3O", company, Text<15>("JOS\xC9"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->trimmed(), std::string_view("T  PRODU\xC7\xC3O.INI        01        JOS\xC9"));
    for (const char* user : {"\xC0\xD6\xD8\xF6\xF8\xFF", "a\xE7\xE3o", "\xDF"})
        EXPECT_TRUE(gen::command_line(Text<40>("T &TRLF"), "PROD", company, Text<15>(user))) << user;
    for (const char* user : {"A\xD7" "B", "A\xF7" "B", "A\xA0" "B", "A'B"})
        EXPECT_FALSE(gen::command_line(Text<40>("T &TRLF"), "PROD", company, Text<15>(user))) << user;
}

struct ConnectionList {
    Text<1> op;
    Text<15> second, code;
    Text<100> details;
    Num<2> count;
    Text<800> list;
    Num<5> result;
    Text<2> company;
    Text<15> type;
    Bin4 env, conn;
    void run() { call(routines::CBXP0028, op, second, code, details, count, list, result, company, type, env, conn); }
};

TEST(ConnectionListTest, ListsTheCodesOfTheConnectionFile) {
    const TempFolder tmp;
    const std::string path = (tmp / "erp_gen_lista.ini").string();
    std::ofstream(path) << "driver=SQLite3\n[PRODUCAO]\ndescricao=Base principal\ndatabase_type=SQLSERVER\n"
                           "password=segredo\n[TESTE]\ndescricao=Testes\n";
    std::optional<ScopedEnv> file(std::in_place, "ERP_CONNECTION_FILE", path);
    ConnectionList l;
    l.run();
    EXPECT_EQ(l.result.view(), "00000");
    EXPECT_EQ(l.count.view(), "02");
    EXPECT_EQ(l.list.view().substr(0, 32), "PRODUCAO        TESTE           ");
    EXPECT_EQ(l.code.trimmed(), "PRODUCAO");
    EXPECT_EQ(l.details.trimmed(), "Base principal");
    EXPECT_EQ(l.second.trimmed(), "SQLSERVER");
    EXPECT_EQ(l.details.view().find("segredo"), std::string_view::npos);

    l.op.set("S");
    l.code.set("OUTRA");
    l.run();
    EXPECT_EQ(l.result.view(), "00253");

    file.emplace("ERP_CONNECTION_FILE", std::nullopt);
    ConnectionList none;
    none.run();
    EXPECT_EQ(none.result.view(), "00253");
}

TEST(TemporaryFileTest, NewFilesAreUniqueAndNamedOnlyByLettersAndDigits) {
    const TempFolder tmp;
    const std::string dir = (tmp / "erp_gen_tmp").string();
    std::optional<ScopedEnv> chosen(std::in_place, "ERP_TEMP_DIR", dir);
    Text<1> kind("N");
    Text<8> caller("GEN/../X"), base("A B");
    Text<256> first, second;
    Text<15> type;
    Bin4 env, conn;
    call(routines::STDR0039, kind, caller, base, first, type, env, conn);
    call(routines::STDR0039, kind, caller, base, second, type, env, conn);
    chosen.reset();
    const std::filesystem::path p(std::string(first.trimmed()));
    EXPECT_EQ(p.parent_path().string(), dir);
    EXPECT_EQ(p.filename().string().substr(0, 7), "GENXAB-");
    EXPECT_TRUE(std::filesystem::exists(p));
    EXPECT_NE(first.view(), second.view());
}

// Without ERP_TEMP_DIR the files go to the user's own folder, never to a
// folder others share; a default folder that is a link or that others may
// write to is refused with a blank path and return code 1.
TEST(TemporaryFileTest, WithoutAChosenFolderFilesGoToTheUsersOwnPrivateFolder) {
    const TempFolder tmp;
    const std::filesystem::path home = tmp / "erp_gen_home";
    std::filesystem::create_directories(home);
    const ScopedEnv chosen("ERP_TEMP_DIR", std::nullopt), cache("XDG_CACHE_HOME", std::nullopt),
        own_home("HOME", home.string());
    auto make = [](Text<256>& path) {
        Text<1> kind("N");
        Text<8> caller("GEN"), base("REL");
        Text<15> type;
        Bin4 env, conn;
        return call(routines::STDR0039, kind, caller, base, path, type, env, conn);
    };
    Text<256> path;
    EXPECT_EQ(make(path), 0);
    const std::filesystem::path p(std::string(path.trimmed()));
    EXPECT_EQ(p.parent_path(), home / ".cache" / "erp");
    EXPECT_EQ(std::filesystem::status(p.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // Others may write to it: refused.
    std::filesystem::permissions(p.parent_path(), std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(make(path), 1);
    EXPECT_TRUE(path.trimmed().empty());
    // A link in its place: refused.
    std::filesystem::remove_all(home / ".cache" / "erp");
    std::filesystem::create_directory(home / "elsewhere");
    std::filesystem::create_directory_symlink(home / "elsewhere", home / ".cache" / "erp");
    EXPECT_EQ(make(path), 1);
    EXPECT_TRUE(std::filesystem::is_empty(home / "elsewhere"));
}

}  // namespace
}  // namespace erp
