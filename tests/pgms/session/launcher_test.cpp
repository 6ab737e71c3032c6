// The program launcher with its checks replaced by recording fakes: the
// running-program table, the checks' order and exemptions, the target
// replacement, the ids it accepts and the end of the run on a failed
// session check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "pgms/STDR/STDR0038.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00020.hpp"
#include "routines/CHK/CHK00140.hpp"
#include "routines/CHK/CHK00227.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/MTL/MTLP0006.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/scripted.hpp"

namespace erp::launcher_test {
namespace {

void put(const ArgView& a, std::string_view s) { text_store(a.bytes(), s); }

struct Launch {
    Text<1> op;
    Text<8> caller{"GENP0008"};
    Text<8> target;
    Text<40> path{"unchanged"};
    Text<15> user{"USER1"};
    Num<5> result{Decimal(12345)};
    Bin4 env{7}, conn{9};

    Launch(std::string_view o, std::string_view t) : op(o), target(t) {}
    Launch& run() {
        call(launcher_path, op, caller, target, path, user, result, env, conn);
        return *this;
    }
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override { cancel(launcher_path); }
    void TearDown() override { cancel(launcher_path); }

    // Paths of the fakes called, in order.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto* f : {&session_, &session_check_, &program_check_, &rights_, &row_remover_, &disconnect_})
            for (const auto& c : f->calls()) out.push_back(c.path);
        return out;
    }

    std::string session_refusal, rights_refusal;  // result codes the fakes give
    std::map<std::string, std::string> replaced;  // program check: id -> successor

    RecordingFake session_{routines::CHK00227, [](Args a) {
                               put(a[4], "SECOND");
                               put(a[5], "USER1");
                               put(a[7], "SYBASEANY");
                               return 0;
                           }};
    RecordingFake session_check_{routines::CHK00004, [this](Args a) {
                                     if (!session_refusal.empty()) put(a[3], session_refusal);
                                     return 0;
                                 }};
    RecordingFake program_check_{routines::CHK00140, [this](Args a) {
                                     auto it = replaced.find(std::string(a[1].str()));
                                     if (it != replaced.end()) put(a[1], it->second);
                                     return 0;
                                 }};
    RecordingFake rights_{routines::CHK00020, [this](Args a) {
                              if (!rights_refusal.empty()) put(a[3], rights_refusal);
                              return 0;
                          }};
    RecordingFake row_remover_{routines::DA008R01};
    RecordingFake disconnect_{routines::STDR0021};
    screen::ScriptedFrontEnd screen_;
    screen::ScopedFrontEnd installed_{screen_};
};

TEST_F(LauncherTest, StartsOnceAndRefusesASecondCopyUntilItEnds) {
    Launch first("I", "MTLP0006");
    first.run();
    EXPECT_EQ(first.result.view(), "00000");
    EXPECT_EQ(first.path.view(), routines::MTLP0006 + std::string(19, ' '));
    EXPECT_TRUE(screen_.message_boxes().empty());

    Launch second("I", "MTLP0006");
    second.run();
    EXPECT_EQ(second.result.view(), "00356");
    EXPECT_EQ(second.path.trimmed(), "unchanged");
    ASSERT_EQ(screen_.message_boxes().size(), 1u);
    EXPECT_EQ(screen_.message_boxes()[0], "Não é possível iniciar mais de uma cópia do programa");
    EXPECT_EQ(screen_.message_box_captions()[0], "Erro na Execução do Aplicativo");

    Launch end("E", "");
    end.caller.set("MTLP0006");
    end.run();
    EXPECT_EQ(end.result.view(), "00000");
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00000");
}

TEST_F(LauncherTest, ChecksRunInOrderAndOperationSSkipsTheRightsCheck) {
    Launch("I", "MTLP0006").run();
    EXPECT_EQ(calls(), (std::vector<std::string>{routines::CHK00227, routines::CHK00004,
                                                 routines::CHK00140, routines::CHK00020}));
    // The session check gets the session's second connection field and user.
    EXPECT_EQ(session_check_.calls()[0].args[1].substr(0, 6), "SECOND");
    EXPECT_EQ(session_check_.calls()[0].args[2].substr(0, 5), "USER1");
    EXPECT_EQ(session_check_.calls()[0].args[6].substr(0, 9), "SYBASEANY");
    EXPECT_EQ(rights_.calls()[0].args[0], "2");
    EXPECT_EQ(rights_.calls()[0].args[2].substr(0, 5), "USER1");

    rights_.clear();
    EXPECT_EQ(Launch("S", "SLSP0001").run().result.view(), "00000");
    EXPECT_TRUE(rights_.calls().empty());
}

TEST_F(LauncherTest, LoginAndPasswordChangeAreExemptFromSomeChecksButNotFromDuplicates) {
    Launch("I", "GENP0004").run();
    EXPECT_TRUE(session_check_.calls().empty());
    EXPECT_TRUE(program_check_.calls().empty());
    EXPECT_EQ(Launch("I", "GENP0004").run().result.view(), "00356");

    Launch("I", "GENP0001").run();
    EXPECT_TRUE(session_check_.calls().empty());
    EXPECT_EQ(program_check_.calls().size(), 1u);
    EXPECT_EQ(Launch("I", "GENP0001").run().result.view(), "00356");
}

TEST_F(LauncherTest, ReplacedTargetIsRecordedAndPathBuiltUnderTheNewId) {
    replaced["MTLP0006"] = "MTLP0106";
    Launch l("I", "MTLP0006");
    l.run();
    EXPECT_EQ(l.result.view(), "00000");
    EXPECT_EQ(l.target.view(), "MTLP0106");
    EXPECT_EQ(l.path.trimmed(), "PGMS\\MTL\\MTLP0106.DLL");
    EXPECT_EQ(rights_.calls()[0].args[1], "MTLP0106");
    replaced.clear();
    EXPECT_EQ(Launch("I", "MTLP0106").run().result.view(), "00356");
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00000");
}

TEST_F(LauncherTest, RefusesIdsThatAreNotProgramsOfAKnownFolder) {
    for (const char* id : {"..\\..\\X", "mtlp0006", "XYZP0001", "MTL 0006", "MTLP000", "STDR0029", "CHK00081"}) {
        Launch l("I", id);
        l.run();
        EXPECT_EQ(l.result.view(), "00254") << id;
        EXPECT_EQ(l.path.trimmed(), "unchanged") << id;
    }
    // A program check that hands back something that is not an id is refused too.
    replaced["MTLP0006"] = "../etc";
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00254");
    replaced.clear();
    // Nothing of the refused starts was recorded.
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00000");
}

TEST_F(LauncherTest, RightsRefusalShowsItsMessageAndRecordsNothing) {
    rights_refusal = "01386";
    Launch l("I", "MTLP0006");
    l.run();
    EXPECT_EQ(l.result.view(), "01386");
    EXPECT_EQ(l.path.trimmed(), "unchanged");
    ASSERT_EQ(screen_.message_boxes().size(), 1u);
    EXPECT_EQ(screen_.message_boxes()[0], "Matrícula sem Permissão para usar esta Função");
    rights_refusal.clear();
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00000");
}

TEST_F(LauncherTest, FullTableStillStartsButNoLongerProtects) {
    for (int i = 0; i < 99; ++i) {
        char id[9];
        std::snprintf(id, sizeof id, "SLSP%04d", i);
        ASSERT_EQ(Launch("I", id).run().result.view(), "00000") << id;
    }
    Launch hundredth("I", "MTLP0006");
    hundredth.run();
    EXPECT_EQ(hundredth.result.view(), "00000");
    EXPECT_EQ(hundredth.path.trimmed(), routines::MTLP0006);
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00000");  // not recorded
    EXPECT_EQ(Launch("I", "SLSP0050").run().result.view(), "00356");

    Launch end("E", "");
    end.caller.set("SLSP0050");
    end.run();
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00000");  // the freed slot
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00356");
}

TEST_F(LauncherTest, EndOfAnUnknownProgramAndUnknownOperationsChangeNothing) {
    Launch("I", "MTLP0006").run();
    Launch end("E", "");
    end.caller.set("SLSP0001");
    EXPECT_EQ(end.run().result.view(), "00000");
    Launch other("X", "MTLP0006");
    EXPECT_EQ(other.run().result.view(), "00000");
    EXPECT_EQ(other.path.trimmed(), "unchanged");
    EXPECT_EQ(Launch("I", "MTLP0006").run().result.view(), "00356");
}

TEST_F(LauncherTest, FailedSessionCheckEndsTheRun) {
    session_refusal = "01406";
    Launch l("I", "MTLP0006");
    l.user.set("USER2");  // the caller's USER-ID, not the session data's user, names the row
    EXPECT_THROW(l.run(), RunEnded);
    ASSERT_EQ(screen_.message_boxes().size(), 1u);
    EXPECT_EQ(screen_.message_box_captions()[0], "Erro na Execução do Aplicativo");
    ASSERT_EQ(row_remover_.calls().size(), 1u);
    EXPECT_EQ(row_remover_.calls()[0].args[0], "1");
    EXPECT_EQ(row_remover_.calls()[0].args[1], Text<15>("USER2").str());
    EXPECT_EQ(row_remover_.calls()[0].args[2].substr(0, 9), "SYBASEANY");
    EXPECT_EQ(disconnect_.calls().size(), 1u);
    EXPECT_TRUE(program_check_.calls().empty());
}

}  // namespace
}  // namespace erp
