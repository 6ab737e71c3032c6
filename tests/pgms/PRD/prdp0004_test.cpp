// The qualification revision dates PRDP0004 through the scripted front
// end, on both back ends, with the real checks, reader and writers: a
// qualification added with its date, a date changed, a qualification
// removed, the refusal of a save for what the reader did not answer for,
// and the window of the machine's qualifications closed without a choice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PRD/PRDP0004.hpp"
#include "routines/LKP/LKPW0028.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::prd::testing::prdp0004_test {
namespace {

using B = Prdp0004Block;
#define AT(m) offsetof(B, m)
using erp::testing::pad;

// Qualifications 02 and 04; PRENSA holds 04 until 31/12/2025.
class Prdp0004Test : public erp::testing::RegisterScreenTest<> {
protected:
    Prdp0004Test() : RegisterScreenTest(kPrdp0004Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO, DESC_RECURSO, STATUS_RECURSO) VALUES "
               "('01', 'UNID01  ', 'PRENSA         ', 'Prensa', 'Prensa hidraulica', 'M');\n"
               "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA, AQUAL_DESCRICAO) VALUES "
               "('02', 'Dois', 'Prensagem'), ('04', 'Quatro', 'Furacao');\n"
               "INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
               "VALUES ('01', 'UNID01  ', 'PRENSA         ', '04', '20251231');\n";
    }
    void read(const char* qualification) {
        event('C', "RECURSO", {{AT(machine), pad("PRENSA", 15)}});
        event('C', "QUALIFICACAO", {{AT(qualification), qualification}});
    }
    void save(const char* mode, const char* date) {
        event('P', "WIN-PRDP0004", {{AT(mode), mode}, {AT(revision_date), date}});
    }
    std::string date_of(const char* qualification) {
        return one(std::string("SELECT AMAQL_DATA_REV FROM CPRAMAQL WHERE AMAQL_RECURSO = 'PRENSA         ' "
                               "AND AMAQL_QUALIFICACAO = '") + qualification + "'");
    }
};

TEST_P(Prdp0004Test, AddsChangesAndRemovesOneQualification) {
    read("02");                   // 1, 2
    save("I", "30062026");        // 3
    read("04");                   // 4, 5
    save("A", "15012026");        // 6
    read("02");                   // 7, 8
    fe.answer('S');
    save("E", "30062026");        // 9
    save("A", "01012030");        // 10: the save released the lock
    run();
    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(after(2, AT(revision_date), 8), "00000000");
    EXPECT_EQ(after(2, AT(qualification_text), 9), "Prensagem");
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(after(5, AT(mode), 1), "A");
    EXPECT_EQ(after(5, AT(revision_date), 8), "31122025");
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(after(8, AT(revision_date), 8), "30062026");
    EXPECT_EQ(result_after(9), "00000");
    EXPECT_EQ(result_after(10), "00003");
    EXPECT_EQ(date_of("02"), "<none>");
    EXPECT_EQ(date_of("04"), "20260115");
}

TEST_P(Prdp0004Test, ASaveForAnotherQualificationThanTheOneReadWritesNothing) {
    read("02");  // 1, 2
    event('P', "WIN-PRDP0004", {{AT(mode), "A"}, {AT(qualification), "04"}, {AT(revision_date), "01012020"}});
    event('C', "QUALIFICACAO", {{AT(qualification), "09"}});  // 4
    run();
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(date_of("04"), "20251231");
    EXPECT_EQ(result_after(4), "00141");
}

// The window closed without a choice hands nothing back: the code stays.
TEST_P(Prdp0004Test, TheMachinesQualificationsClosedWithoutAChoiceLeaveTheCode) {
    RecordingFake window{routines::LKPW0028};
    event('C', "WIN-LKPW0028", {{AT(machine), pad("PRENSA", 15)}, {AT(qualification), "04"}});
    run();
    ASSERT_EQ(window.calls().size(), 1u);
    EXPECT_EQ(window.calls()[0].args[0].substr(215, 16), "1" + pad("PRENSA", 15));
    EXPECT_EQ(after(1, AT(qualification), 2), "04");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Prdp0004Test);

}  // namespace
}  // namespace erp::prd::testing

// The unity unit goes on with the next test file.
#undef AT
