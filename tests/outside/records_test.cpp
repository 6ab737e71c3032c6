// The database routines other than locks: error report, server time,
// connection rows, user settings, partner reader.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "outside/db_errors.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/INS/DA008N01.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace records_test {

namespace {

using erp::testing::Field;
using erp::testing::Tail;

class Records : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
               "AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00042', '012345678000199', '00000000000', 'J', "
               "'Fundição São Jorge Ltda', 'SAO JORGE', '110042', 'AT', 'SP', 'BR');\n"
               "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
               "AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00050', '000000000000000', '12345678909', 'F', "
               "'Maria Souza', 'MARIA', 'ISENTO', 'AT', 'MG', 'BR');\n";
    }
    long count(const erp::db::DbContext& c, std::string_view sql) { return erp::testing::count_of(c, sql); }
};

TEST_P(Records, DatabaseErrorIsKeptShownAndNotZero) {
    erp::outside::clear_db_errors();
    erp::screen::ScriptedFrontEnd fe;
    erp::screen::ScopedFrontEnd installed(fe);
    erp::db::StatementRunner runner(ctx());
    runner.run("INSERT INTO NO_SUCH_TABLE VALUES (1)");
    EXPECT_TRUE(runner.failed());
    EXPECT_EQ(runner.first_failure(), -1);
    const auto errors = erp::outside::last_db_errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().sqlstate.size(), 5u);
    EXPECT_FALSE(errors.front().message.empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_NE(fe.message_boxes()[0].find(errors.front().sqlstate), std::string::npos);
}

// A numeric column fetched as text and converted by STDR0018 keeps its value,
// whatever form the driver writes it in (SQLite writes small floating values
// with an exponent).
TEST_P(Records, FetchedDecimalColumnsConvertExactly) {
    erp::db::StatementRunner runner(ctx());
    runner.run("CREATE TABLE TNUMTXT (N CHAR(2), V DECIMAL(18,8))");
    runner.run("INSERT INTO TNUMTXT (N, V) VALUES ('01', 0.00001), ('02', -1234.5), ('03', 0.5), ('04', NULL)");
    ASSERT_FALSE(runner.failed());
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT V FROM TNUMTXT WHERE N = '01'", "000000000000001000"},
        {"SELECT V FROM TNUMTXT WHERE N = '02'", "00000012345000000p"},
        {"SELECT V FROM TNUMTXT WHERE N = '03'", "000000000050000000"},
        {"SELECT V FROM TNUMTXT WHERE N = '04'", "000000000000000000"},  // NULL: blanks, zero
    };
    for (const auto& [sql, expected] : cases) {
        Field<18> text;
        Field<18> value;
        ASSERT_TRUE(erp::db::read_one(ctx(), sql, {erp::db::text(text.b)})) << sql;
        EXPECT_EQ(erp::call(erp::routines::STDR0018, text, value), 0) << text.view();
        EXPECT_EQ(value.view(), expected) << text.view();
    }
}

TEST_P(Records, ServerDateTimeIsEighteenDigitsOfAValidMoment) {
    Tail t(ctx());
    Field<21> stamp;
    EXPECT_EQ(erp::call(erp::routines::STDR0033, stamp, t.company, t.unit, t.type, t.env, t.conn), 0);
    const std::string s(stamp.view());
    ASSERT_EQ(s.find_first_not_of("0123456789"), 18u) << s;
    const int month = std::stoi(s.substr(4, 2)), day = std::stoi(s.substr(6, 2));
    const int hour = std::stoi(s.substr(8, 2)), minute = std::stoi(s.substr(10, 2)), second = std::stoi(s.substr(12, 2));
    EXPECT_GE(std::stoi(s.substr(0, 4)), 2024);
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << s;
    EXPECT_TRUE(hour < 24 && minute < 60 && second < 61) << s;
    EXPECT_EQ(s.substr(18), "   ");
    // Characters 9-18 move on between two readings a few milliseconds apart.
    Field<21> later;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    EXPECT_EQ(erp::call(erp::routines::STDR0033, later, t.company, t.unit, t.type, t.env, t.conn), 0);
    EXPECT_LT(s.substr(0, 18), std::string(later.view().substr(0, 18)));
}

TEST_P(Records, ConnectionRowsPerSession) {
    Tail a(ctx()), b(db->second());
    Field<15> ana("ANA"), beto("BETO");
    auto insert = [](Field<15>& user, Tail& t) {
        erp::call(erp::routines::DA008N01, user, t.company, t.unit, t.type, t.env, t.conn);
    };
    auto remove = [](char op, Field<15>& user, Tail& t) {
        Field<1> o(std::string(1, op));
        erp::call(erp::routines::DA008R01, o, user, t.type, t.env, t.conn);
    };
    const auto all_rows = [&] { return count(ctx(), "SELECT COUNT(*) FROM GRLACOMA"); };
    const auto ana_rows = [&] {
        return count(ctx(), "SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = 'ANA            '");
    };
    insert(ana, a);
    insert(ana, a);  // the same connection again replaces its row
    EXPECT_EQ(count(ctx(), "SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_EMPRESA = '01' AND "
                           "ACOMA_UNIDADE = 'UN1     ' AND ACOMA_DATA_HORA <> '00000000000000'"), 1);
    insert(ana, b);
    EXPECT_EQ(ana_rows(), 2);
    remove('2', ana, a);  // the user's rows of other sessions
    EXPECT_EQ(ana_rows(), 1);
    remove('1', ana, a);  // this session's row
    EXPECT_EQ(ana_rows(), 0);

    insert(ana, a);
    insert(beto, b);
    remove('3', beto, a);  // every row of a user, from another session
    EXPECT_EQ(all_rows(), 1);
    EXPECT_EQ(ana_rows(), 1);
}

TEST_P(Records, UserSettingsReadInsertUpdate) {
    Tail t(ctx());
    Field<15> user("ANA");
    Field<8> program("TREL");
    Field<80> record("antes");
    Field<5> result;
    auto settings = [&](char op) {
        Field<1> o(std::string(1, op));
        erp::call(erp::routines::CHK00056, o, user, program, record, result, t.company, t.unit, t.type, t.env,
                  t.conn);
        return std::string(result.view());
    };
    EXPECT_EQ(settings(' '), "00003");
    EXPECT_EQ(record.view(), Field<80>("antes").view()) << "no record: untouched";
    EXPECT_EQ(settings('A'), "00003") << "nothing to update";
    record = Field<80>("S1 a\xe7\xe3o");
    EXPECT_EQ(settings('I'), "00000");
    EXPECT_EQ(settings('I'), "00002");
    record = Field<80>();
    EXPECT_EQ(settings(' '), "00000");
    EXPECT_EQ(record.view(), Field<80>("S1 a\xe7\xe3o").view());
    record = Field<80>("N2");
    EXPECT_EQ(settings('A'), "00000");
    record = Field<80>();
    EXPECT_EQ(settings(' '), "00000");
    EXPECT_EQ(record.view(), Field<80>("N2").view());
    t.unit[0] = 'X';  // another unit has no record
    EXPECT_EQ(settings(' '), "00003");
}

TEST_P(Records, PartnerReader) {
    Tail t(ctx());
    Field<1> op("C"), type("F"), kind;
    Field<5> code("00042"), result;
    Field<15> cgc, state_reg;
    Field<11> cpf;
    Field<55> name;
    Field<20> short_name("antes");
    Field<2> status, state, country;
    auto read = [&] {
        erp::call(erp::routines::CHK00028, op, type, code, cgc, cpf, kind, name, short_name, state_reg, status,
                  state, country, result, t.type, t.env, t.conn);
        return std::string(result.view());
    };
    EXPECT_EQ(read(), "00000");
    EXPECT_EQ(cgc.view(), "012345678000199");
    EXPECT_EQ(name.view(), Field<55>("Fundi\xe7\xe3o S\xe3o Jorge Ltda").view()) << "Latin-1 in the field";
    EXPECT_EQ(short_name.view(), Field<20>("SAO JORGE").view());
    EXPECT_EQ(country.view(), "BR");

    code = Field<5>("00043");
    short_name = Field<20>("antes");
    EXPECT_EQ(read(), "00199");
    EXPECT_EQ(short_name.view(), Field<20>("antes").view());
    code = Field<5>("4'2");
    EXPECT_EQ(read(), "00199");

    // By a tax number ("G") while the caller holds a code: the partner of
    // that code, with its tax number (a screen's read by the code it shows).
    op = Field<1>("G");
    code = Field<5>("00042");
    cgc = Field<15>("000000000000000");
    EXPECT_EQ(read(), "00000");
    EXPECT_EQ(cgc.view(), "012345678000199");
    EXPECT_EQ(short_name.view(), Field<20>("SAO JORGE").view());
}

// Each function by the code the caller holds: a registered code gives its
// partner whatever the function; a code nobody registered is refused by
// every function, never taken; a zero or blank code leaves "G" and "P" to
// the tax number, and a tax number of zeros names nobody (partner 42 has no
// CPF, partner 50 no CNPJ). A refusal leaves every field as it was.
TEST_P(Records, PartnerReaderNeverTakesAnUnregisteredCode) {
    Tail t(ctx());
    const std::string cnpj_42 = "012345678000199", cpf_50 = "12345678909";
    const std::string no_cnpj(15, '0'), no_cpf(11, '0');
    struct Case {
        const char* function;
        const char* code;
        std::string cnpj, cpf;
        const char* result;
        const char* code_after;  // the code the caller holds after the read
        const char* short_name;  // "antes": left as it was
    };
    const Case cases[] = {
        {"C", "00042", no_cnpj, no_cpf, "00000", "00042", "SAO JORGE"},
        {"C", "00043", cnpj_42, no_cpf, "00199", "00043", "antes"},
        {"C", "00000", cnpj_42, no_cpf, "00199", "00000", "antes"},
        {"C", "", cnpj_42, no_cpf, "00199", "", "antes"},
        {"G", "00042", no_cnpj, no_cpf, "00000", "00042", "SAO JORGE"},
        {"G", "00043", cnpj_42, no_cpf, "00199", "00043", "antes"},
        {"G", "00000", cnpj_42, no_cpf, "00000", "00042", "SAO JORGE"},
        {"G", "", cnpj_42, no_cpf, "00000", "00042", "SAO JORGE"},
        {"G", "00000", "099999999000199", no_cpf, "00199", "00000", "antes"},
        {"G", "00000", no_cnpj, cpf_50, "00199", "00000", "antes"},
        {"P", "00050", no_cnpj, no_cpf, "00000", "00050", "MARIA"},
        {"P", "00043", no_cnpj, cpf_50, "00199", "00043", "antes"},
        {"P", "00000", no_cnpj, cpf_50, "00000", "00050", "MARIA"},
        {"P", "", no_cnpj, cpf_50, "00000", "00050", "MARIA"},
        {"P", "00000", cnpj_42, no_cpf, "00199", "00000", "antes"},
        {"P", "00000", no_cnpj, "98765432100", "00199", "00000", "antes"},
        {"X", "00043", cnpj_42, no_cpf, "-----", "00043", "antes"},  // no such function: nothing done
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " code '" + c.code + "' CNPJ " + c.cnpj + " CPF " + c.cpf);
        Field<1> op(c.function), type("F"), kind("?");
        Field<5> code(c.code), result("-----");
        Field<15> cgc(c.cnpj), state_reg;
        Field<11> cpf(c.cpf);
        Field<55> name;
        Field<20> short_name("antes");
        Field<2> status, state, country;
        erp::call(erp::routines::CHK00028, op, type, code, cgc, cpf, kind, name, short_name, state_reg, status,
                  state, country, result, t.type, t.env, t.conn);
        EXPECT_EQ(result.view(), c.result);
        EXPECT_EQ(code.view(), Field<5>(c.code_after).view());
        EXPECT_EQ(short_name.view(), Field<20>(c.short_name).view());
        const std::string_view found(c.short_name);
        if (found == "SAO JORGE") {
            EXPECT_EQ(cgc.view(), cnpj_42);
        } else if (found == "MARIA") {
            EXPECT_EQ(cpf.view(), cpf_50);
        } else {
            EXPECT_EQ(kind.view(), "?");
            EXPECT_EQ(cgc.view(), c.cnpj);
            EXPECT_EQ(cpf.view(), c.cpf);
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Records);

}  // namespace

}  // namespace records_test
