// The frame through the small readers: operation dispatch, single-record
// reads (found, not found, hidden by an inner join), decodings, and the
// observation readers' line areas.
#include "pgms/LKP/reader_frame.hpp"
#include "routines/LKP/LKPR0007.hpp"
#include "routines/LKP/LKPR0008.hpp"
#include "routines/LKP/LKPR0010.hpp"
#include "routines/LKP/LKPR0016.hpp"
#include "routines/LKP/LKPR0030.hpp"
#include "routines/LKP/LKPR0031.hpp"
#include "routines/LKP/LKPR0032.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::checks_test {
namespace {

constexpr std::string_view LKPR0010 = routines::LKPR0010;
constexpr std::string_view LKPR0016 = routines::LKPR0016;
constexpr std::string_view LKPR0007 = routines::LKPR0007;
constexpr std::string_view LKPR0032 = routines::LKPR0032;
constexpr std::string_view LKPR0031 = routines::LKPR0031;
constexpr std::string_view LKPR0008 = routines::LKPR0008;
constexpr std::string_view LKPR0030 = routines::LKPR0030;

// ------------------------------------------------------------ decodings

TEST(Decodings, TextsByCode) {
    struct Case {
        std::span<const Decoding> table;
        bool blank_unknown;
        char code;
        std::string_view text;  // as the 11-character field holds it after
    };
    const Case cases[] = {
        {kInvoiceFlag, false, ' ', "EMITIDA    "},  {kInvoiceFlag, false, 'I', "IMPRESSA   "},
        {kInvoiceFlag, false, 'C', "CANCELADA  "},  {kInvoiceFlag, false, 'K', "CONFIRMADA "},
        {kInvoiceFlag, false, 'X', "###########"},  {kNfeStatus, true, ' ', "EMITIDA    "},
        {kNfeStatus, true, 'A', "ALTERADA   "},     {kNfeStatus, true, 'E', "ENVIADA    "},
        {kNfeStatus, true, 'P', "AUTORIZADA "},     {kNfeStatus, true, 'C', "CANCELADA  "},
        {kNfeStatus, true, 'D', "DENEGADA   "},     {kNfeStatus, true, 'I', "INUTILIZADA"},
        {kNfeStatus, true, 'X', "           "},     {kIssSituation, false, 'N', "NORMAL     "},
        {kIssSituation, false, 'R', "RETIDA     "}, {kIssSituation, false, 'S', "SUBSTITUTA "},
        {kIssSituation, false, 'I', "ISENTA     "}, {kIssSituation, false, ' ', "###########"},
        {kLineType, false, 'S', "SERVICO    "},     {kLineType, false, 'O', "OUTROS     "},
        {kLineType, false, 'P', "PRODUTO    "},     {kLineType, false, 'p', "###########"},
    };
    for (const Case& c : cases) {
        std::string field(11, '#');
        decode(ArgView{field.data(), field.size()}, c.code, c.table, c.blank_unknown);
        EXPECT_EQ(field, c.text) << "code '" << c.code << "'";
    }
}

TEST(FieldMoves, CheckedStoreRefusesWhatDoesNotFit) {
    std::string f(12, '7');
    std::span<char> field(f.data(), f.size());
    put_checked(field, 2, "9999999999.999"_dec);
    EXPECT_EQ(f, "999999999999");
    EXPECT_THROW(put_checked(field, 2, "10000000000.00"_dec), FieldOverflow);
    EXPECT_THROW(put_checked(field, 2, "-1.00"_dec), FieldOverflow);
    EXPECT_EQ(f, "999999999999");  // untouched after a refusal
    put_checked(field, 2, "-1.25"_dec, true);
    EXPECT_EQ(f, "00000000012u");
}

TEST(FieldMoves, IntegerDigitsOfFetchedNumbers) {
    // What decides whether a fetched number fits the converter's digits.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},           {"      ", 0},          {"0.00", 0},         {"0.07", 0},
        {"9999999999.99", 10}, {"19999999999.98", 11}, {"-19999999999.98", 11}, {"  0012.5  ", 2},
        {"1.0e-05", 0},    {"1.5e+11", 12},        {"1.99e10", 11},     {"0.001E3", 1},
        {"12", 2},         {"abc", 0}};
    for (const auto& [text, digits] : cases) EXPECT_EQ(integer_digits(text), digits) << text;
}

// ------------------------------------------------------------ readers

class Checks : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return testing::fixture_sql(); }
};

ReaderCall invoice_check() { return ReaderCall{18, 1, 10, 1, 10, 1, 11, 8, 1, 5, 15, 11, 1, 20}; }

TEST_P(Checks, OperationCodeMustMatchOnAllCharacters) {
    for (std::string_view op : {"recurso", "RECURSOX", "RECURSO-", "INICIALIZA", "ATUALIZA-DADOS"}) {
        ReaderCall c{18, 15, 20};
        c.op(op).set(2, "PRENSA01");
        const auto before = c.snapshot();
        c.run(LKPR0016, database());
        EXPECT_EQ(c.result(), "00000") << op;
        EXPECT_EQ(c.p(3), before[2]) << op;
    }
}

TEST_P(Checks, ResourceCheck) {
    ReaderCall c{18, 15, 20};
    c.op("RECURSO").set(2, "PRENSA01");  // shorter than 15: sent with its blanks
    c.run(LKPR0016, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), pad("PRENSA HIDRAULICA", 20));

    ReaderCall other{18, 15, 20};
    other.op("RECURSO").set(2, "TORNO");  // a resource of another unit
    other.run(LKPR0016, database());
    EXPECT_EQ(other.result(), "00159");
    EXPECT_EQ(other.p(3), std::string(20, '#'));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Checks, FailedStatementIsReportedAndReadsAsNoRow) {
    ASSERT_EQ(database().exec("DROP TABLE GRLAMAQN"), "");
    ReaderCall c{18, 15, 20};
    c.op("RECURSO").set(2, "PRENSA01");
    c.run(LKPR0016, database());
    EXPECT_GE(reported(), 1u);  // the execution, and the fetch on the failed statement
    EXPECT_EQ(c.result(), "00159");
    EXPECT_EQ(c.p(3), std::string(20, '#'));
}

TEST_P(Checks, InvoiceNumberFound) {
    auto c = invoice_check();
    c.op("NUMERO-NFF").set(2, "S").set(3, "0000000123");
    c.run(LKPR0010, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(4), "C");
    EXPECT_EQ(c.p(5), "CANCELADA ");
    EXPECT_EQ(c.p(6), "C");
    EXPECT_EQ(c.p(7), "CANCELADA  ");
    EXPECT_EQ(c.p(8), "31012024");
    EXPECT_EQ(c.p(9), "C");
    EXPECT_EQ(c.p(10), "00001");
    EXPECT_EQ(c.p(11), "123456780001990");
    EXPECT_EQ(c.p(12), "00000000000");
    EXPECT_EQ(c.p(13), "J");
    EXPECT_EQ(c.p(14), pad("CLIENTE UM", 20));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Checks, InvoiceNumberNotFoundLeavesEveryResult) {
    // Missing customer (inner join), another unit's invoice, no invoice, and
    // a number left blank, wholly or in part.
    for (std::string_view number :
         {"0000000124", "0000000777", "0000009999", "          ", "       123", "0000000   "}) {
        auto c = invoice_check();
        c.op("NUMERO-NFF").set(2, "S").set(3, number);
        auto expected = c.snapshot();
        c.run(LKPR0010, database());
        EXPECT_EQ(c.result(), "00374") << number;
        expected[14] = "00374";
        EXPECT_EQ(c.snapshot(), expected) << number;
    }
}

TEST_P(Checks, UnknownInvoiceFlagKeepsItsTextAndUnknownStatusBlanks) {
    auto c = invoice_check();
    c.op("NUMERO-NFF").set(2, "S").set(3, "0000000125");
    c.run(LKPR0010, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(5), std::string(10, '#'));
    EXPECT_EQ(c.p(7), std::string(11, ' '));
}

TEST_P(Checks, DigitsKeyWithLettersIsRefusedBeforeAnyStatement) {
    auto c = invoice_check();
    c.op("NUMERO-NFF").set(2, "S").set(3, "00000001' OR");
    const auto before = c.snapshot();
    c.run(LKPR0010, database());
    EXPECT_EQ(c.result(), "01599");
    EXPECT_EQ(c.p(14), before[13]);
}

TEST_P(Checks, ReceivingNoteNumber) {
    ReaderCall c{18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 55, 20};
    c.op("NUMERO-NRM").set(2, "0000000501");
    c.run(LKPR0007, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), "F");
    EXPECT_EQ(c.p(4), "00002");
    EXPECT_EQ(c.p(5), "NFE");
    EXPECT_EQ(c.p(6), "001");
    EXPECT_EQ(c.p(7), "12345     ");
    EXPECT_EQ(c.p(8), std::string(15, '0'));  // NULL tax number: zeros
    EXPECT_EQ(c.p(9), "12345678901");
    EXPECT_EQ(c.p(10), "F");
    EXPECT_EQ(c.p(11), pad("FORNECEDOR DOIS", 55));
    EXPECT_EQ(c.p(12), pad("FORN DOIS", 20));

    for (std::string_view number : {"0000000502", "0000000503"}) {  // no supplier; other unit
        ReaderCall n{18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 55, 20};
        n.op("NUMERO-NRM").set(2, number);
        auto expected = n.snapshot();
        n.run(LKPR0007, database());
        expected[12] = "00370";
        EXPECT_EQ(n.snapshot(), expected) << number;
    }
}

ReaderCall invoice_observations() {
    return ReaderCall{18, 1, 10, 1, 10, 1, 11, 8, 1, 5, 15, 11, 1, 20, 5445};
}

std::string area_row(const std::string& area, std::size_t n) { return area.substr((n - 1) * 55, 55); }

TEST_P(Checks, InvoiceObservationsHeaderAndLines) {
    auto c = invoice_observations();
    c.op("INICIALIZA").set(2, "S").set(3, "0000000123");
    c.run(LKPR0032, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(8), "31012024");
    EXPECT_EQ(c.p(14), pad("CLIENTE UM", 20));
    EXPECT_EQ(c.p(15), std::string(5445, '#'));  // not read by INICIALIZA

    c.op("CARREGA-DADOS");
    c.run(LKPR0032, database());
    EXPECT_EQ(c.result(), "00000");
    const std::string& area = c.p(15);
    EXPECT_EQ(area_row(area, 1), pad("PRIMEIRA LINHA", 55));
    EXPECT_EQ(area_row(area, 2), pad("SEGUNDA LINHA", 55));
    EXPECT_EQ(area_row(area, 5), pad("QUINTA LINHA", 55));
    std::string blanks_elsewhere = area;
    for (std::size_t n : {1, 2, 5}) blanks_elsewhere.replace((n - 1) * 55, 55, 55, ' ');
    EXPECT_EQ(blanks_elsewhere, std::string(5445, ' '));  // line "00" skipped, lines of line 01 not read

    // A second invoice with fewer lines leaves nothing of the first behind.
    c.set(3, "0000000125");
    c.run(LKPR0032, database());
    EXPECT_EQ(area_row(c.p(15), 1), pad("UNICA", 55));
    EXPECT_EQ(c.p(15).substr(55), std::string(5390, ' '));

    auto zz = invoice_observations();
    zz.op("CARREGA-DADOS").set(2, "S").set(3, "0000000123");
    zz.run(LKPR0031, database());
    EXPECT_EQ(area_row(zz.p(15), 99), pad("INFORMACAO ADICIONAL", 55));
    EXPECT_EQ(zz.p(15).substr(0, 98 * 55), std::string(98 * 55, ' '));

    auto missing = invoice_observations();
    missing.op("INICIALIZA").set(2, "S").set(3, "0000000124");
    auto expected = missing.snapshot();
    missing.run(LKPR0031, database());
    expected[15] = "00374";
    EXPECT_EQ(missing.snapshot(), expected);
    EXPECT_EQ(reported(), 0u);
}

ReaderCall note_observations() { return ReaderCall{18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 20, 5445}; }

TEST_P(Checks, ReceivingNoteObservationsHeaderAndLines) {
    auto c = note_observations();
    c.op("INICIALIZA").set(2, "0000000504");
    c.run(LKPR0008, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), "F");
    EXPECT_EQ(c.p(4), "00002");
    EXPECT_EQ(c.p(5), "NF ");
    EXPECT_EQ(c.p(6), "   ");  // NULL series: blanks
    EXPECT_EQ(c.p(7), "9         ");
    EXPECT_EQ(c.p(8), std::string(15, '0'));  // NULL tax number: zeros
    EXPECT_EQ(c.p(11), pad("FORN DOIS", 20));

    auto lines = note_observations();
    lines.op("CARREGA-DADOS").set(2, "0000000501");
    lines.run(LKPR0008, database());
    EXPECT_EQ(area_row(lines.p(12), 1), pad("PRIMEIRA", 55));
    EXPECT_EQ(area_row(lines.p(12), 2), std::string(55, ' '));
    EXPECT_EQ(area_row(lines.p(12), 3), pad("TERCEIRA", 55));
    EXPECT_EQ(lines.p(12).substr(3 * 55), std::string(96 * 55, ' '));  // "AB" skipped

    lines.run(LKPR0030, database());
    EXPECT_EQ(area_row(lines.p(12), 2), pad("ADICIONAL", 55));
    EXPECT_EQ(area_row(lines.p(12), 1), std::string(55, ' '));

    auto missing = note_observations();
    missing.op("INICIALIZA").set(2, "0000000502");
    auto expected = missing.snapshot();
    missing.run(LKPR0030, database());
    expected[12] = "00370";
    EXPECT_EQ(missing.snapshot(), expected);
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Checks, BlankReceivingNoteNumberIsNotFound) {
    // The header: "00370", nothing written.
    auto header = note_observations();
    header.op("INICIALIZA").set(2, "");
    auto expected = header.snapshot();
    header.run(LKPR0008, database());
    expected[12] = "00370";
    EXPECT_EQ(header.snapshot(), expected);

    // The lines: the previous note's lines are cleared, no line is read.
    auto lines = note_observations();
    lines.op("CARREGA-DADOS").set(2, "0000000501");
    lines.run(LKPR0008, database());
    ASSERT_EQ(area_row(lines.p(12), 1), pad("PRIMEIRA", 55));
    lines.set(2, "");
    lines.result() = "99999";
    lines.run(LKPR0008, database());
    EXPECT_EQ(lines.result(), "00000");
    EXPECT_EQ(lines.p(12), std::string(5445, ' '));

    // Letters are still refused before any statement: "01599", area kept.
    lines.set(2, "0000000501");
    lines.run(LKPR0008, database());
    lines.set(2, "00000005O1");
    lines.run(LKPR0008, database());
    EXPECT_EQ(lines.result(), "01599");
    EXPECT_EQ(area_row(lines.p(12), 1), pad("PRIMEIRA", 55));
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Checks);

}  // namespace
}  // namespace erp::lkp::testing
