#include "runtime/db/sql.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace sql_test {

using namespace std::string_view_literals;
using erp::db::SignPosition;
using erp::db::SqlBuilder;
using erp::db::SqlLengthError;
using erp::db::SqlValueError;

namespace {

// A fixed-width field as the record types hold them: bytes and a width.
template <std::size_t N>
struct Field {
    std::array<char, N> bytes{};
    explicit Field(std::string_view v) {
        bytes.fill(' ');
        std::memcpy(bytes.data(), v.data(), std::min(N, v.size()));
    }
    const char* data() const { return bytes.data(); }
    static constexpr std::size_t size() { return N; }
};

enum class Kind { text, digits, decimal, signed_decimal, date_dmy, date_ymd, date_literal };

void put(SqlBuilder& sql, Kind kind, std::string_view value, std::size_t decimals = 0,
         SignPosition sign = SignPosition::none) {
    switch (kind) {
        case Kind::text: sql.text(value); break;
        case Kind::digits: sql.digits(value); break;
        case Kind::decimal: sql.decimal(value, decimals, sign); break;
        case Kind::signed_decimal: sql.signed_decimal(value, decimals, sign); break;
        case Kind::date_dmy: sql.date_dmy(value); break;
        case Kind::date_ymd: sql.date_ymd(value); break;
        case Kind::date_literal: sql.date_literal(value); break;
    }
}

struct ValueCase {
    Kind kind;
    std::string_view field;
    std::size_t decimals;
    SignPosition sign;
    std::string_view written;
};

constexpr auto none = SignPosition::none;
constexpr auto lead = SignPosition::leading;

TEST(SqlBuilder, WritesEachValueKindAtFullWidth) {
    const ValueCase cases[] = {
        {Kind::text, "AB      ", 0, none, "'AB      '"},
        {Kind::text, "O'Brien ", 0, none, "'O''Brien '"},
        {Kind::text, "x' OR '1'='1", 0, none, "'x'' OR ''1''=''1'"},
        {Kind::text, "''", 0, none, "''''''"},
        {Kind::text, "S\xC3O PAULO", 0, none, "'S\xC3O PAULO'"},  // Latin-1 kept as is
        {Kind::digits, "0000012345", 0, none, "'0000012345'"},
        {Kind::decimal, "000000123450", 2, none, "0000001234.50"},
        {Kind::decimal, "0525", 2, none, "05.25"},
        {Kind::decimal, "00001234567", 3, none, "00001234.567"},
        {Kind::decimal, "00000012123456789", 9, none, "00000012.123456789"},
        {Kind::decimal, "000000123450", 2, lead, " 0000001234.50"},
        {Kind::signed_decimal, "00000012345p", 2, none, "-0000001234.50"},
        {Kind::signed_decimal, "00000012345y", 2, lead, "-0000001234.59"},
        {Kind::signed_decimal, "000000123450", 2, lead, " 0000001234.50"},
        {Kind::signed_decimal, "000000123453", 2, none, "0000001234.53"},
        {Kind::signed_decimal, "000p", 2, lead, " 00.00"},  // negative zero is zero
        {Kind::date_dmy, "05032024", 0, none, "'20240305'"},
        {Kind::date_dmy, "31012024", 0, none, "'20240131'"},
        {Kind::date_dmy, "00000000", 0, none, "'00000000'"},
        {Kind::date_ymd, "20240305", 0, none, "'20240305'"},
        {Kind::date_literal, "29022024", 0, none, "'2024-02-29'"},
        {Kind::date_literal, "31122026", 0, none, "'2026-12-31'"},
    };
    for (const auto& c : cases) {
        SqlBuilder sql;
        put(sql, c.kind, c.field, c.decimals, c.sign);
        EXPECT_EQ(sql.str(), c.written) << "field " << c.field;
    }
    EXPECT_EQ(std::string_view("00001234.567").size(), 12u);
    EXPECT_EQ(std::string_view("00000012.123456789").size(), 18u);
}

TEST(SqlBuilder, RefusesMalformedValuesAndLeavesTheTextAsItWas) {
    struct Bad {
        Kind kind;
        std::string_view field;
        std::size_t decimals;
    };
    const Bad cases[] = {
        {Kind::digits, "00000123A5", 0},
        {Kind::digits, "     12345", 0},  // blanks are not zeros
        {Kind::digits, "-000012345", 0},
        {Kind::decimal, "0000001234.5", 2},
        {Kind::decimal, "12", 3},  // more decimals than digits
        {Kind::signed_decimal, "00000012345z", 2},
        {Kind::signed_decimal, "0000000p2345", 2},  // sign only in the last digit
        {Kind::date_dmy, "0503202", 0},
        {Kind::date_dmy, "05/03/24", 0},
        {Kind::date_ymd, "2024030 ", 0},
        {Kind::date_literal, "29022026", 0},  // not a day of the calendar
        {Kind::date_literal, "00000000", 0},
        {Kind::date_literal, "        ", 0},
        {Kind::date_literal, "1-12-202", 0},
        {Kind::text, "AB\0CD"sv, 0},  // would cut the statement inside the quotes
    };
    for (const auto& c : cases) {
        SqlBuilder sql;
        sql << "WHERE X = ";
        EXPECT_THROW(put(sql, c.kind, c.field, c.decimals), SqlValueError) << "field " << c.field;
        EXPECT_EQ(sql.str(), "WHERE X = ") << "field " << c.field;
    }
}

TEST(SqlBuilder, ErrorNamesTheRefusedValue) {
    SqlBuilder sql;
    try {
        sql.digits("12A\xE7"sv);
        FAIL() << "not refused";
    } catch (const SqlValueError& e) {
        EXPECT_NE(std::string(e.what()).find("\"12A\\xE7\""), std::string::npos) << e.what();
    }
}

TEST(SqlBuilder, BuildsAStatementFromLiteralsAndFields) {
    static constexpr char table[] = "VNDANFCD";
    static constexpr std::string_view and_ = " AND ";
    const Field<2> company("01");
    const Field<8> unit("AB");
    const Field<10> number("0000012345");
    const Field<12> amount("000000123450");
    const Field<8> date("31012024");

    SqlBuilder sql(10000);
    sql << "UPDATE " << table << " SET ANFCD_VALOR = ";
    sql.decimal(amount, 2) << ", ANFCD_DATA = ";
    sql.date_dmy(date) << " WHERE ANFCD_EMPRESA = ";
    sql.text(company) << and_ << "ANFCD_UNIDADE = ";
    sql.text(unit) << and_ << "ANFCD_NOTA = ";
    sql.digits(number);
    EXPECT_EQ(sql.str(),
              "UPDATE VNDANFCD SET ANFCD_VALOR = 0000001234.50, ANFCD_DATA = '20240131'"
              " WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'AB      ' AND ANFCD_NOTA = '0000012345'");

    sql.clear();
    sql << "SELECT 1";
    EXPECT_EQ(std::move(sql).str(), "SELECT 1");
}

// A one-row insert as the builder describes it: "head|list|", each element
// as "text:first value+values", then "| into = table(columns)" when the head
// names them.
std::string described(const SqlBuilder& sql) {
    erp::db::ValuesInsert insert;
    if (!sql.values_insert(insert)) return "not a VALUES insert";
    std::string out = std::string(insert.head) + "|" + std::string(insert.list) + "|";
    for (const auto& e : insert.elements)
        out += std::string(e.text) + ":" + std::to_string(e.first_param) + "+" + std::to_string(e.params) + " ";
    if (!insert.table.empty()) {
        out += "| " + std::string(insert.into) + " = " + std::string(insert.table) + "(";
        for (std::string_view c : insert.columns) out += std::string(c) + ";";
        out += ")";
    }
    return out;
}

TEST(SqlBuilder, DescribesAOneRowInsertByItsValues) {
    using Build = void (*)(SqlBuilder&);
    struct Case {
        const char* name;
        Build build;
        const char* expected;
    } cases[] = {
        {"values alone, a decimal among them",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A, B, C) VALUES (";
             s.text("00001"sv) << ", ";
             s.decimal("000000123450"sv, 2) << ",";
             s.date_dmy("31012024"sv) << ")  ";
         },
         "INSERT INTO T (A, B, C) VALUES|(?, ?,?)|?:0+1 ?:1+1 ?:2+1 | INSERT INTO T (A, B, C) = T(A;B;C;)"},
        {"quoted commas and parentheses, an expression, a schema, lower case",
         [](SqlBuilder& s) {
             s << "  insert into erp.t_1 ( a ,b,c ) values ( 'x, (y)''', ";
             s.text("A"sv) << " || 'Z', COALESCE(";
             s.text("B"sv) << ", ";
             s.text("C"sv) << ") )";
         },
         "  insert into erp.t_1 ( a ,b,c ) values|( 'x, (y)''', ? || 'Z', COALESCE(?, ?) )|"
         "'x, (y)''':0+0 ? || 'Z':0+1 COALESCE(?, ?):1+2 | insert into erp.t_1 ( a ,b,c ) = erp.t_1(a;b;c;)"},
        {"values before the list",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A) SELECT ";
             s.text("A"sv) << " FROM U WHERE 1 IN (SELECT 1) UNION VALUES (";
             s.text("B"sv) << ")";
         },
         "INSERT INTO T (A) SELECT ? FROM U WHERE 1 IN (SELECT 1) UNION VALUES|(?)|?:1+1 "},
        {"more values than columns: the list only",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A) VALUES (";
             s.text("A"sv) << ", 1)";
         },
         "INSERT INTO T (A) VALUES|(?, 1)|?:0+1 1:1+0 "},
        {"a quoted table name: the list only",
         [](SqlBuilder& s) {
             s << "INSERT INTO \"T\" (A) VALUES (";
             s.text("A"sv) << ")";
         },
         "INSERT INTO \"T\" (A) VALUES|(?)|?:0+1 "},
        {"INSERT ... SELECT",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A) SELECT A FROM U WHERE U_COD = (";
             s.text("A"sv) << ")";
         },
         "not a VALUES insert"},
        {"text after the list",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A) VALUES (";
             s.text("A"sv) << ") RETURNING A";
         },
         "not a VALUES insert"},
        {"a word that only ends in VALUES",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A) XVALUES (";
             s.text("A"sv) << ")";
         },
         "not a VALUES insert"},
        {"a literal holding a question mark: no parameter form",
         [](SqlBuilder& s) {
             s << "INSERT INTO T (A, B) VALUES ('?', ";
             s.text("A"sv) << ")";
         },
         "not a VALUES insert"},
    };
    for (const Case& c : cases) {
        SqlBuilder sql;
        c.build(sql);
        EXPECT_EQ(described(sql), c.expected) << c.name;
    }
}

TEST(SqlBuilder, RefusesAStatementLongerThanItsBuffer) {
    // A buffer of 20 characters holds 19 and the ending NUL.
    SqlBuilder sql(20);
    sql << "SELECT A FROM ";                            // 14
    EXPECT_THROW(sql.text("ABCD"sv), SqlLengthError);   // 14 + 6 = 20
    sql.text("ABC"sv);                                  // 14 + 5 = 19
    EXPECT_EQ(sql.size(), 19u);
    EXPECT_THROW(sql << " ", SqlLengthError);
    EXPECT_THROW(sql.digits("1"sv), SqlLengthError);
    EXPECT_EQ(sql.str(), "SELECT A FROM 'ABC'");

    // Doubled quotes count towards the length.
    SqlBuilder quoted(8);
    EXPECT_THROW(quoted.text("'''"sv), SqlLengthError);  // 8 characters written
    quoted.text("''"sv);                                 // 6 characters
    EXPECT_EQ(quoted.str(), "''''''");
}

TEST(SqlDialect, FollowsTheFullFifteenCharacterType) {
    struct Case {
        std::string_view type;
        bool sqlserver, oracle, left_join;
        std::string_view concat;
    };
    const Case cases[] = {
        {"SQLSERVER      ", true, false, true, " +  "},
        {"SYBASESRV      ", false, false, true, " +  "},
        {"SYBASEANY      ", false, false, true, " || "},
        {"ORACLE         ", false, true, false, " || "},
        {"POSTGRES       ", false, false, false, " || "},
        {"               ", false, false, false, " || "},
        {"SQLSERVERX     ", false, false, false, " || "},
        {"sqlserver      ", false, false, false, " || "},
        {" SQLSERVER     ", false, false, false, " || "},
        {"SYBASE         ", false, false, false, " || "},
        {"SQLSERVER", true, false, true, " +  "},                 // short text: blanks assumed
        {"SQLSERVER      XYZ", true, false, true, " +  "},        // wider field: first 15 count
    };
    for (const auto& c : cases) {
        EXPECT_EQ(erp::db::is_sqlserver(c.type), c.sqlserver) << '[' << c.type << ']';
        EXPECT_EQ(erp::db::is_oracle(c.type), c.oracle) << '[' << c.type << ']';
        EXPECT_EQ(erp::db::uses_left_outer_join(c.type), c.left_join) << '[' << c.type << ']';
        EXPECT_EQ(erp::db::outer_join(c.type).text(), c.left_join ? "LEFT OUTER JOIN" : "(+)")
            << '[' << c.type << ']';
        EXPECT_EQ(erp::db::concat_operator(c.type).text(), c.concat) << '[' << c.type << ']';
    }
    const Field<15> field("SYBASESRV");
    EXPECT_TRUE(erp::db::is_sybasesrv(field));
    EXPECT_FALSE(erp::db::is_sybaseany(field));

    SqlBuilder sql;
    sql << "A" << erp::db::concat_operator(field) << "B";
    EXPECT_EQ(sql.str(), "A +  B");
}

}  // namespace

}  // namespace sql_test
