// The two list fillers of the receiving-note screen against their registers,
// filled with the rows every installation gets: the freight terms with their
// classes (CBXP0020) and the ICMS taxation codes (CBXP0030), each list
// operation; and the screen's freight check ("COND-ENTREGA") with the real
// freight-terms list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "routines/CBX/CBXP0020.hpp"
#include "routines/CBX/CBXP0030.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/screen/row_notes.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/outside/tail.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::receiving_lists_test {
namespace {

using namespace erp::mtl::testing;

std::string install_rows() {
    std::ifstream in(db::schema_dir() + "/install/62-receiving-lists.sql");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The list of a filler: each code and a line feed, the rows after blank.
std::string list_of(const std::vector<std::string>& codes, std::size_t rows) {
    std::string list;
    for (const std::string& c : codes) list += c + "\n";
    list.resize(rows * 3, ' ');
    return list;
}

class ReceivingLists : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return install_rows(); }

    // One call of a list filler: the operation and code given, every output
    // starting as "?" (the result "77777"); the fields as they came back.
    struct Answer {
        std::string code;
        std::vector<std::string> details;
        std::string count, list, result;
    };
    Answer call_list(const char* path, std::vector<std::size_t> detail_widths, std::size_t count_width,
                     std::size_t rows, const std::string& op, const std::string& code) {
        erp::testing::Tail t(ctx());
        std::vector<std::string> f;
        f.push_back(op);
        f.push_back(code);
        for (std::size_t w : detail_widths) f.emplace_back(w, '?');
        f.emplace_back(count_width, '9');
        f.emplace_back(rows * 3, '?');
        f.emplace_back("77777");
        std::vector<ArgView> a;
        for (std::string& s : f) a.push_back({s.data(), s.size()});
        a.push_back({t.type, 15});
        a.push_back({t.env, 4});
        a.push_back({t.conn, 4});
        Registry::instance().call(path, Args(a.data(), a.size()));
        const std::size_t n = detail_widths.size();
        return {f[1], std::vector<std::string>(f.begin() + 2, f.begin() + 2 + static_cast<long>(n)), f[2 + n],
                f[3 + n], f[4 + n]};
    }
    Answer freight(const std::string& op, const std::string& code) {
        return call_list(routines::CBXP0020, {20, 1}, 3, 99, op, code);
    }
    Answer taxation(const std::string& op, const std::string& code) {
        return call_list(routines::CBXP0030, {80, 20}, 2, 50, op, code);
    }
};

const std::vector<std::string> kFreightCodes = {"CF", "FB", "PD", "PE", "SF", "TE"};
const std::vector<std::string> kTaxationCodes = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};

TEST_P(ReceivingLists, FreightTermsByOperation) {
    const std::string untouched20(20, '?'), untouched_list(297, '?');
    struct Case {
        const char* op;
        const char* code;
        const char* code_after;
        std::string text;  // Latin-1, as the screen holds it
        const char* cls;
        const char* count;
        std::string list;
        const char* result;
    };
    const Case cases[] = {
        // " ": the code blanked, the list and the first entry's details
        {" ", "FB", "  ", pad("CIF - Emitente", 20), "0", "006", list_of(kFreightCodes, 99), "77777"},
        // "R": the list only
        {"R", "FB", "FB", untouched20, "?", "006", list_of(kFreightCodes, 99), "77777"},
        // "C": the chosen terms' text and class, or message 260
        {"C", "FB", "FB", pad("FOB - Destinat\xe1rio", 20), "1", "999", untouched_list, "00000"},
        {"C", "TE", "TE", pad("Por conta terceiros", 20), "2", "999", untouched_list, "00000"},
        {"C", "PD", "PD", pad("Pr\xf3prio destinat\xe1rio", 20), "4", "999", untouched_list, "00000"},
        {"C", "SF", "SF", pad("Sem frete", 20), "9", "999", untouched_list, "00000"},
        {"C", "ZZ", "ZZ", untouched20, "?", "999", untouched_list, "00260"},
        {"C", "F'", "F'", untouched20, "?", "999", untouched_list, "00260"},
        // "D": the same search, an unknown code changes nothing
        {"D", "PE", "PE", pad("Pr\xf3prio emitente", 20), "3", "999", untouched_list, "77777"},
        {"D", "ZZ", "ZZ", untouched20, "?", "999", untouched_list, "77777"},
        // any other letter: nothing
        {"X", "FB", "FB", untouched20, "?", "999", untouched_list, "77777"},
    };
    for (const Case& c : cases) {
        const Answer got = freight(c.op, c.code);
        SCOPED_TRACE(std::string("operation '") + c.op + "' code " + c.code);
        EXPECT_EQ(got.code, c.code_after);
        EXPECT_EQ(got.details[0], c.text);
        EXPECT_EQ(got.details[1], c.cls);
        EXPECT_EQ(got.count, c.count);
        EXPECT_EQ(got.list, c.list);
        EXPECT_EQ(got.result, c.result);
    }
}

TEST_P(ReceivingLists, TaxationCodesByOperation) {
    const std::string untouched80(80, '?'), untouched20(20, '?'), untouched_list(150, '?');
    struct Case {
        const char* op;
        const char* code;
        const char* code_after;
        std::string description, short_text;
        const char* count;
        std::string list;
        const char* result;
    };
    const Case cases[] = {
        {" ", "60", "  ", pad("Tributada integralmente", 80), pad("Trib. integralmente", 20), "11",
         list_of(kTaxationCodes, 50), "77777"},
        {"R", "60", "60", untouched80, untouched20, "11", list_of(kTaxationCodes, 50), "77777"},
        {"C", "60", "60", pad("ICMS cobrado anteriormente por substitui\xe7\xe3o tribut\xe1ria", 80),
         pad("ICMS cobrado p/ ST", 20), "99", untouched_list, "00000"},
        {"C", "41", "41", pad("N\xe3o tributada", 80), pad("N\xe3o tributada", 20), "99", untouched_list, "00000"},
        {"C", "99", "99", untouched80, untouched20, "99", untouched_list, "01029"},
        {"C", "  ", "  ", untouched80, untouched20, "99", untouched_list, "01029"},
        {"D", "90", "90", pad("Outras", 80), pad("Outras", 20), "99", untouched_list, "77777"},
        {"D", "99", "99", untouched80, untouched20, "99", untouched_list, "77777"},
        {"0", "90", "90", untouched80, untouched20, "99", untouched_list, "77777"},
    };
    for (const Case& c : cases) {
        const Answer got = taxation(c.op, c.code);
        SCOPED_TRACE(std::string("operation '") + c.op + "' code " + c.code);
        EXPECT_EQ(got.code, c.code_after);
        EXPECT_EQ(got.details[0], c.description);
        EXPECT_EQ(got.details[1], c.short_text);
        EXPECT_EQ(got.count, c.count);
        EXPECT_EQ(got.list, c.list);
        EXPECT_EQ(got.result, c.result);
    }
}

TEST_P(ReceivingLists, AnEmptyRegisterAnswersItsMessageWithAnEmptyList) {
    ASSERT_EQ(db->exec("DELETE FROM GRLACFRE;\nDELETE FROM GRLATICM;\n"), "");
    for (const char* op : {" ", "R"}) {
        SCOPED_TRACE(std::string("operation '") + op + "'");
        const Answer f = freight(op, "CF");
        EXPECT_EQ(f.count, "000");
        EXPECT_EQ(f.list, std::string(297, ' '));
        EXPECT_EQ(f.result, "00260");
        const Answer t = taxation(op, "00");
        EXPECT_EQ(t.count, "00");
        EXPECT_EQ(t.list, std::string(150, ' '));
        EXPECT_EQ(t.result, "01029");
    }
    EXPECT_EQ(freight(" ", "CF").details, (std::vector<std::string>{std::string(20, ' '), " "}));
}

// The descriptions a filled list leaves for its pick-list window: one per
// entry, in list order, under the list's bytes; a list refilled empty, or
// bytes no filler wrote, have none.
TEST_P(ReceivingLists, AFilledListLeavesItsDescriptionsBesideTheCodes) {
    const Answer f = freight("R", "FB");
    EXPECT_EQ(screen::row_notes(f.list),
              (std::vector<std::string>{"CIF - Emitente", "FOB - Destinat\xe1rio", "Pr\xf3prio destinat\xe1rio",
                                        "Pr\xf3prio emitente", "Sem frete", "Por conta terceiros"}));
    const Answer t = taxation(" ", "00");
    const std::vector<std::string> notes = screen::row_notes(t.list);
    ASSERT_EQ(notes.size(), kTaxationCodes.size());
    EXPECT_EQ(notes[5], "N\xe3o tributada");
    std::string other = f.list;
    other[0] = 'X';
    EXPECT_TRUE(screen::row_notes(other).empty());
    ASSERT_EQ(db->exec("DELETE FROM GRLACFRE;\n"), "");
    EXPECT_TRUE(screen::row_notes(freight("R", "FB").list).empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingLists);

// "COND-ENTREGA" with the real freight-terms list, the operation "D" the
// screen leaves after a loaded note: a note with a freight bill takes terms
// paid by the recipient or a third party (classes 1, 2) and refuses those of
// classes 0, 3, 4 and 9 with 02022; without a freight bill any terms pass.
class FreightCheck : public ReceivingLists {
protected:
    void SetUp() override {
        ReceivingLists::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    void TearDown() override {
        cancel(kMtlp0006Path);
        ReceivingLists::TearDown();
    }
    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Routines rig{{"CBXP0020"}};
};

TEST_P(FreightCheck, AFreightBillAllowsOnlyTermsPaidByTheRecipientOrAThirdParty) {
    struct Case {
        const char* bill;
        const char* terms;
        const char* result;
        const char* cls;
    } cases[] = {{"S", "FB", "00000", "1"}, {"S", "TE", "00000", "2"}, {"S", "CF", "02022", "0"},
                 {"S", "PE", "02022", "3"}, {"S", "SF", "02022", "9"}, {"N", "CF", "00000", "0"}};
    for (const Case& c : cases)
        fe.step('C', "COND-ENTREGA",
                {{kResult, "00000"}, {FIELD(freight_list_op), "D"}, {NOTE(nrm_freight_flag), c.bill}, {NOTE(freight_terms), c.terms}});
    fe.step(' ', "", {{kMode, "F"}});
    call(kMtlp0006Path, area, env, conn);
    ASSERT_EQ(fe.screens().size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& shown = fe.screen_at(i + 1).data;
        SCOPED_TRACE(std::string(cases[i].bill) + " " + cases[i].terms);
        EXPECT_EQ(shown.substr(kResult, 5), cases[i].result);
        EXPECT_EQ(shown.substr(FIELD(freight_class), 1), cases[i].cls);
        EXPECT_EQ(shown.substr(NOTE(freight_terms), 2), cases[i].terms);
    }
    EXPECT_EQ(fe.screen_at(3).message, "NRM possui Conh. de Frete, Condi\xc3\xa7\xc3\xa3o de Entrega inv\xc3\xa1lida");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(FreightCheck);

}  // namespace
}  // namespace erp::mtl
