// CHK00112 and CHK00118: an invoice line's import declarations and the
// additions of one declaration.
#include <cstdio>

#include "routines/CHK/CHK00112.hpp"
#include "routines/CHK/CHK00118.hpp"
#include "tests/pgms/CHK/detail_test.hpp"

namespace erp::lkp::testing::chk00112_118_test {
namespace {

constexpr std::string_view CHK00112 = routines::CHK00112;
constexpr std::string_view CHK00118 = routines::CHK00118;

const std::vector<std::size_t> kDeclarationWidths = {1, 1, 10, 2, 2, 4550};
const std::vector<std::size_t> kAdditionWidths = {1, 1, 10, 2, 15, 2, 4140};

const std::string kClearedDeclaration = cat({std::string(16, ' '), std::string(16, '0'),
                                             std::string(24, ' '), std::string(27, '0'),
                                             std::string(3, ' '), std::string(5, '0')});
const std::string kClearedAddition =
    cat({std::string(8, '0'), " ", std::string(5, '0'), std::string(20, ' '), std::string(12, '0')});

// Invoice S 100: line 01 with 51 declarations (inserted last number first),
// line 02 with one declaration in full, whose declaration DI-FULL has 91
// additions (inserted last first); invoice S 100 of unit "ABC" (three
// characters) line 01 with one declaration. The AFRMM value keeps four
// decimals in the database.
std::string import_fixture(erp::testing::Backend backend) {
    std::string sql;
    if (backend == erp::testing::Backend::PostgreSQL)
        sql += "ALTER TABLE VNDANFDI ALTER COLUMN ANFDI_VALOR_AFRMM TYPE DECIMAL(14,4);\n";
    char line[600];
    for (int i = 51; i >= 1; --i) {
        std::snprintf(line, sizeof line,
                      "INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, "
                      "ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_VALOR_AFRMM) VALUES "
                      "('01', 'UNID01  ', 'S', '0000000100', '01', 'DI%03d', %d.00);\n",
                      i, i);
        sql += line;
    }
    sql += "INSERT INTO VNDANFDI VALUES ('01', 'UNID01  ', 'S', '0000000100', '02', 'DI-FULL', '1', "
           "'20240305', '20240410', 'PORTO DE SANTOS', 'SP', '01', 1234.5678, '2', '12345678000195', "
           "'RJ', 'F', '00042');\n";
    sql += "INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, "
           "ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA) VALUES ('01', 'ABC     ', 'S', '0000000100', '01', 'DI-ABC');\n";
    for (int i = 90; i >= 0; --i) {
        std::snprintf(line, sizeof line,
                      "INSERT INTO VNDANFAI VALUES ('01', 'UNID01  ', 'S', '0000000100', '02', 'DI-FULL        ', "
                      "'%03d', '%05d', 'F', '00007', 'DRAWBACK %02d', %d.25);\n",
                      i / 2 + 1, i % 2 + 1, i, i);
        sql += line;
    }
    return sql;
}

class ImportDeclarations : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return import_fixture(GetParam()); }

    TableCall declarations(char code, std::string_view line, std::string_view number = "0000000100") {
        TableCall c(kDeclarationWidths);
        c.set(1, std::string(1, code)).set(2, "S").set(3, number).set(4, line);
        c.run(CHK00112, database());
        return c;
    }
    TableCall additions(char code, std::string_view declaration, std::string_view line = "02") {
        TableCall c(kAdditionWidths);
        c.set(1, std::string(1, code)).set(2, "S").set(3, "0000000100").set(4, line).set(5, declaration);
        c.run(CHK00118, database());
        return c;
    }
};

TEST_P(ImportDeclarations, DeclarationInFull) {
    auto c = declarations('1', "02");
    EXPECT_EQ(c.p(5), "01");
    // Dates day, month, year; AFRMM 1234.5678 cut (not rounded) to 1234.56.
    EXPECT_EQ(row_of(c.p(6), 1, 91),
              cat({pad("DI-FULL", 15), "1", "05032024", "10042024", pad("PORTO DE SANTOS", 20), "SP", "01",
                   "000000123456", "2", "12345678000195", "RJ", "F", "00042"}));
    EXPECT_EQ(c.p(6).substr(91), repeated(kClearedDeclaration, 49));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ImportDeclarations, UnitOfThreeCharactersKeepsItsBlanks) {
    TableCall c(kDeclarationWidths);
    c.set(1, "1").set(2, "S").set(3, "0000000100").set(4, "01");
    c.unit() = "ABC     ";
    c.run(CHK00112, database());
    EXPECT_EQ(c.p(5), "01");
    EXPECT_EQ(row_of(c.p(6), 1, 91).substr(0, 15), pad("DI-ABC", 15));
}

TEST_P(ImportDeclarations, TablesStopAtTheirSize) {
    struct Case {
        const char* what;
        TableCall call;
        std::size_t width;
        std::string count, first, last;
    };
    const Case cases[] = {
        {"51 declarations", declarations('1', "01"), 91, "50", pad("DI001", 15), pad("DI050", 15)},
        {"91 additions", additions('1', "DI-FULL"), 46, "90", "00100001", "04500002"},
    };
    for (Case c : cases) {
        const std::string table = c.call.p(c.width == 91 ? 6 : 7);
        const std::size_t rows = c.width == 91 ? 50 : 90;
        EXPECT_EQ(c.call.p(c.width == 91 ? 5 : 6), c.count) << c.what;
        EXPECT_EQ(row_of(table, 1, c.width).substr(0, c.first.size()), c.first) << c.what;
        EXPECT_EQ(row_of(table, rows, c.width).substr(0, c.last.size()), c.last) << c.what;
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ImportDeclarations, AdditionInFull) {
    auto c = additions('1', "DI-FULL");
    // Addition 002 sequence 00001 is the third row; its discount 2.2599 is
    // cut to 2.25.
    EXPECT_EQ(row_of(c.p(7), 3, 46), cat({"002", "00001", "F", "00007", pad("DRAWBACK 02", 20), "000000000225"}));
}

TEST_P(ImportDeclarations, NothingFoundOrUnknownCodeGivesACleanTable) {
    const std::string cleared_declarations = repeated(kClearedDeclaration, 50);
    const std::string cleared_additions = repeated(kClearedAddition, 90);
    // No declarations on line 03, none of number 999; no additions of an
    // unknown declaration; letters in the invoice number find no row.
    for (auto c : {declarations('1', "03"), declarations('1', "01", "0000000999"),
                   declarations('1', "01", "00000001A0")}) {
        EXPECT_EQ(c.p(5), "00");
        EXPECT_EQ(c.p(6), cleared_declarations);
    }
    auto none = additions('1', "DI-NONE");
    EXPECT_EQ(none.p(6), "00");
    EXPECT_EQ(none.p(7), cleared_additions);
    EXPECT_EQ(reported(), 0u);

    // A code the readers do not know clears the outputs and runs no
    // statement (the handles name no connection: a statement would fail).
    for (char code : {' ', '2', 'X'}) {
        TableCall d(kDeclarationWidths);
        d.set(1, std::string(1, code)).set(2, "S").set(3, "0000000100").set(4, "01");
        d.run(CHK00112);
        EXPECT_EQ(d.p(5), "00");
        EXPECT_EQ(d.p(6), cleared_declarations);
        TableCall a(kAdditionWidths);
        a.set(1, std::string(1, code)).set(2, "S").set(3, "0000000100").set(4, "02").set(5, "DI-FULL");
        a.run(CHK00118);
        EXPECT_EQ(a.p(6), "00");
        EXPECT_EQ(a.p(7), cleared_additions);
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ImportDeclarations);

}  // namespace
}  // namespace erp::lkp::testing
