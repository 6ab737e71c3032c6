// The machine qualification readers PRDV0005 (the lists a machine lacks and
// holds) and PRDV0004 (one qualification's revision date), on both back
// ends: the description filter, the list caps, the lock and its refusal,
// the company's rows only, the dates turned round.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PRD/PRDV0004.hpp"
#include "pgms/PRD/PRDV0005.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::prd::testing::qualification_readers_test {
namespace {

using erp::testing::pad;

std::string code_of(int i) { return {static_cast<char>('A' + i / 10), static_cast<char>('0' + i % 10)}; }

// Qualifications 01 to 05 of the register; machine PRENSA of company 01 and
// unit UNID01 holds 05 (no limit) and 04 (until 31/12/2025); the same code
// in company 02 holds 01.
class QualificationReadersTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA, AQUAL_DESCRICAO) VALUES "
               "('01', 'Um', '" + pad("ABC um", 80) + "'), ('02', 'Dois', '" + pad("ABCDEF", 80) + "'), "
               "('03', 'Tres', '" + pad("ABC", 80) + "'), ('04', 'Quatro', '" + pad("AXC", 80) + "'), "
               "('05', 'Cinco', '" + pad("D''AGUA fria", 80) + "'), ('06', 'Seis', '" + pad("D''AGUA", 80) + "'), "
               "('07', 'Sete', 'Soldagem MIG/MAG');\n"
               "INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
               "VALUES ('01', 'UNID01  ', 'PRENSA         ', '06', '99999999'), "
               "('01', 'UNID01  ', 'PRENSA         ', '04', '20251231'), "
               "('02', 'UNID01  ', 'PRENSA         ', '01', '99999999');\n";
    }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    void TearDown() override {
        cancel(kPrdv0005Path);
        cancel(kPrdv0004Path);
        DbTest::TearDown();
    }
    void run(const std::string& sql) { db::StatementRunner(ctx()).run(std::string_view(sql)); }
    std::string count(const std::string& from_where) {
        return std::to_string(erp::testing::row_count(ctx(), from_where));
    }
    void lock_by_another_user() {
        run("INSERT INTO GRLABLOQ (ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_SESSAO) "
            "VALUES ('OUTRO          ', 'PRDP0005', 'GRLAMAQN', '" + pad("PRENSA", 80) + "', 'x')");
    }

    // PRDV0005 for PRENSA with the filter; the lists' codes as "01 02 ...".
    struct Lists {
        std::string result, available_count, held_count, available, held;
    };
    Lists lists(std::string_view filter, std::string_view operation = "QUALIFICACAO") {
        Text<18> op(operation);
        Text<15> machine("PRENSA");
        Text<80> f(filter);
        Num<3> available_count;
        Num<2> held_count;
        AvailableQualifications available;
        HeldQualifications held;
        std::memset(available.data(), 'Z', available.size());
        std::memset(held.data(), 'Z', held.size());
        Text<15> user("ANA");
        Text<8> caller("PRDP0005");
        Num<5> result;
        call(kPrdv0005Path, op, machine, f, available_count, available, held_count, held, user, caller, result,
             company, unit, type, env, conn);
        auto codes = [](const auto& list, std::size_t n) {
            std::string out;
            for (std::size_t i = 0; i < n && i < list.kRows; ++i) {
                if (!out.empty()) out += ' ';
                out += std::string(list.rows[i].code.view());
                if (list.rows[i].mark != "X") out += '?';
            }
            return out;
        };
        Lists l{std::string(result.view()), std::string(available_count.view()), std::string(held_count.view()), "",
                ""};
        if (operation == "QUALIFICACAO") {
            l.available = codes(available, std::stoul(l.available_count));
            l.held = codes(held, std::stoul(l.held_count));
        } else {
            l.available = std::string(available.view().substr(0, 3));
        }
        return l;
    }

    struct Revision {
        std::string result, mode, date;
    };
    Revision revision(const char* qualification) {
        Text<18> op("QUALIFICACAO");
        Text<15> machine("PRENSA");
        Text<2> q(qualification);
        Num<8> date;
        Text<15> user("ANA");
        Text<8> caller("PRDP0004");
        Text<1> mode(" ");
        Num<5> result;
        call(kPrdv0004Path, op, machine, q, date, user, caller, mode, result, company, unit, type, env, conn);
        return {std::string(result.view()), std::string(mode.view()), std::string(date.view())};
    }

    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> type{"SYBASEANY"};
    char env[4] = {}, conn[4] = {};
};

TEST_P(QualificationReadersTest, FilterClauseFollowsTheWildcards) {
    struct Case {
        const char* filter;
        std::string clause;
    };
    const Case cases[] = {
        {"", ""},
        {"ABC%", "RTRIM(AQUAL_DESCRICAO) LIKE 'ABC%' AND "},
        {"A_C", "RTRIM(AQUAL_DESCRICAO) LIKE 'A_C' AND "},
        {"ABC", "RTRIM(AQUAL_DESCRICAO) = 'ABC' AND "},
        {"D'AGUA%", "RTRIM(AQUAL_DESCRICAO) LIKE 'D''AGUA%' AND "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        db::SqlBuilder sql;
        qualification_filter(sql, pad(c.filter, 80));
        EXPECT_EQ(sql.str(), c.clause);
    }
}

TEST_P(QualificationReadersTest, ListsTheMachinesQualificationsAndLocksIt) {
    struct Case {
        const char* filter;
        const char* available;
    };
    // 07 is stored without the column's trailing blanks (as SQLite keeps a
    // value written short); it is found by its exact text on both back ends.
    for (const Case c : {Case{"", "01 02 03 05 07"}, Case{"ABC%", "01 02 03"}, Case{"ABC", "03"},
                         Case{"D'AGUA%", "05"}, Case{"Soldagem MIG/MAG", "07"}, Case{"Soldagem%", "07"},
                         Case{"A_C", "03"}}) {
        SCOPED_TRACE(c.filter);
        const Lists l = lists(c.filter);
        EXPECT_EQ(l.result, "00000");
        EXPECT_EQ(l.available, c.available);
        // Company 02's row for qualification 01 is never shown.
        EXPECT_EQ(l.held, "04 06");
        EXPECT_EQ(l.held_count, "02");
    }
    EXPECT_EQ(count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLAMAQN' AND ABLOQ_PROGRAMA = 'PRDP0005'"), "1");
}

TEST_P(QualificationReadersTest, ListsStopAtTheirCaps) {
    run("DELETE FROM GRLAQUAL WHERE AQUAL_CODIGO = '07'");
    std::string quals, held;
    for (int i = 0; i < 120; ++i) {
        quals += std::string(quals.empty() ? "" : ", ") + "('" + code_of(i) + "', 'Q', 'Q" + code_of(i) + "')";
        held += std::string(held.empty() ? "" : ", ") + "('01', 'UNID01  ', 'SERRA          ', '" + code_of(i) +
                "', '99999999')";
    }
    run("INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA, AQUAL_DESCRICAO) VALUES " + quals);
    run("INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
        "VALUES " + held);
    Lists l = lists("");
    EXPECT_EQ(l.available_count, "100");
    EXPECT_EQ(l.available.substr(0, 14), "01 02 03 05 A0");
    EXPECT_EQ(l.available.substr(l.available.size() - 2), code_of(95));
    EXPECT_EQ(l.held_count, "02");
    run("DELETE FROM CPRAMAQL WHERE AMAQL_RECURSO = 'PRENSA         '");
    run("UPDATE CPRAMAQL SET AMAQL_RECURSO = 'PRENSA         ' WHERE AMAQL_RECURSO = 'SERRA          '");
    l = lists("");
    EXPECT_EQ(l.held_count, "99");
    EXPECT_EQ(l.held.substr(0, 5), "A0 A1");
    EXPECT_EQ(l.held.substr(l.held.size() - 2), code_of(98));
}

TEST_P(QualificationReadersTest, NoListsNoLockAndARefusedLock) {
    run("DELETE FROM CPRAMAQL");
    run("DELETE FROM GRLAQUAL");
    Lists l = lists("");
    EXPECT_EQ(l.result, "01359");
    EXPECT_EQ(l.available_count + l.held_count, "00000");
    EXPECT_EQ(count("GRLABLOQ"), "0");

    run("INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_DESCRICAO) VALUES ('01', 'Um')");
    lock_by_another_user();
    l = lists("");
    EXPECT_EQ(l.result, "00001");
    EXPECT_EQ(l.available, "01");
}

TEST_P(QualificationReadersTest, AnotherOperationDoesNothing) {
    const Lists l = lists("", "CARREGA");
    EXPECT_EQ(l.result, "00000");
    EXPECT_EQ(l.available, "ZZZ");
    EXPECT_EQ(count("GRLABLOQ"), "0");
}

TEST_P(QualificationReadersTest, RevisionDateComesBackDayMonthYear) {
    struct Case {
        const char* qualification;
        const char* mode;
        const char* date;
    };
    for (const Case c : {Case{"06", "A", "99999999"}, Case{"04", "A", "31122025"}, Case{"02", "I", "00000000"}}) {
        SCOPED_TRACE(c.qualification);
        const Revision r = revision(c.qualification);
        EXPECT_EQ(r.result, "00000");
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.date, c.date);
    }
    // The lock is taken also for a qualification not held.
    EXPECT_EQ(count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLAMAQN' AND ABLOQ_PROGRAMA = 'PRDP0004'"), "1");
}

TEST_P(QualificationReadersTest, ARefusedLockComesAfterModeAndDate) {
    lock_by_another_user();
    const Revision r = revision("04");
    EXPECT_EQ(r.result, "00001");
    EXPECT_EQ(r.mode, "A");
    EXPECT_EQ(r.date, "31122025");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(QualificationReadersTest);

}  // namespace
}  // namespace erp::prd::testing
