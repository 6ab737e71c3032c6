// CHK00231: observation lines of a generated invoice, the Simples Nacional
// credit sentence and the delivery-hours placeholder.
#include <cstring>

#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00102.hpp"
#include "routines/CHK/CHK00231.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "routines/INS/DA036N02.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00231_test {
namespace {

constexpr std::string_view CHK00231 = routines::CHK00231;
constexpr std::size_t kLine = 55;

const std::vector<std::size_t> kWidths = {1, 1, 10, 1, 5, 1, 3, 10, 2, 5, 12};

class InvoiceObservations : public ReaderDbTest {
protected:
    void TearDown() override {
        cancel(CHK00231);
        ReaderDbTest::TearDown();
    }

    ReaderCall call(char code) {
        ReaderCall c(kWidths, true);
        c.set(1, std::string(1, code)).set(2, "S").set(3, "0000000123").set(4, "C").set(5, "00001");
        c.set(6, " ").set(7, "   ").set(8, "0000000900").set(9, "99").set(10, "00256").set(11, "000000002560");
        c.result() = "00000";
        return c;
    }
    std::string run(char code) {
        auto c = call(code);
        c.run(CHK00231, database());
        return c.result();
    }
};

// A text routine's answer: `count` lines, line k reading "LINE k".
std::string lines(std::size_t count, std::string_view first = {}) {
    std::string s(99 * kLine, ' ');
    for (std::size_t k = 0; k < count; ++k) {
        const std::string text = k == 0 && !first.empty() ? std::string(first) : "LINE " + std::to_string(k + 1);
        s.replace(k * kLine, text.size(), text);
    }
    return s;
}

// The observation writer's calls: block code, count and the lines.
struct Writer {
    explicit Writer(int rc = 0)
        : fake(routines::DA036N02, [rc](Args) { return rc; }) {}
    RecordingFake fake;
    std::string block(std::size_t call) const { return fake.calls().at(call).args[2]; }
    std::string count(std::size_t call) const { return fake.calls().at(call).args[5]; }
    std::string line(std::size_t call, std::size_t n) const {
        return fake.calls().at(call).args[3].substr((n - 1) * kLine, kLine);
    }
};

// The standard texts of fiscal operation codes: `count` lines each.
struct FiscalTexts {
    explicit FiscalTexts(std::size_t count)
        : fake(routines::CHK00102, [count](Args a) {
              std::memcpy(a[3].data, count < 10 ? ("0" + std::to_string(count)).data() : std::to_string(count).data(), 2);
              const std::string l = lines(count);
              std::memcpy(a[4].data, l.data(), l.size());
              std::memcpy(a[5].data, "00000", 5);
              return 0;
          }) {}
    RecordingFake fake;
};

TEST_P(InvoiceObservations, CreditSentenceTakesThreeRowsOfTheFiscalBlock) {
    Writer writer;
    ASSERT_EQ(run('N'), "00000");
    ASSERT_EQ(run('S'), "00000");  // 25.60 at 2.56
    ASSERT_EQ(run('G'), "00000");
    ASSERT_EQ(writer.fake.calls().size(), 1u);  // no order lines: no block "00"
    EXPECT_EQ(writer.block(0), "ZZ");
    EXPECT_EQ(writer.count(0), "03");
    EXPECT_EQ(writer.line(0, 1), "PERMITE O APROVEITAMENTO DO CR\xC9" "DITO DE ICMS NO VALOR DE");
    EXPECT_EQ(writer.line(0, 2), " R$ 25,60; CORRESPONDENTE \xC0 AL\xCDQUOTA DE 2,56%, NOS TERM");
    EXPECT_EQ(writer.line(0, 3), pad("OS DO ART. 23 DA LC 123/2006.", kLine));
    EXPECT_EQ(writer.line(0, 4), std::string(kLine, ' '));

    // A second sentence for the same invoice adds three more rows; "G" does
    // not clear the lists, the next "N" does.
    ASSERT_EQ(run('S'), "00000");
    ASSERT_EQ(run('G'), "00000");
    EXPECT_EQ(writer.count(1), "06");
    EXPECT_EQ(writer.line(1, 4), writer.line(0, 1));
    ASSERT_EQ(run('N'), "00000");
    ASSERT_EQ(run('G'), "00000");
    EXPECT_EQ(writer.fake.calls().size(), 2u);  // both lists empty: nothing written
}

TEST_P(InvoiceObservations, CreditSentenceNeedsThreeFreeRows) {
    struct Case {
        std::size_t rows;
        std::string_view result;
        std::string_view count;
    };
    for (const Case& c : {Case{96, "00000", "99"}, Case{97, "01157", "97"}}) {
        Writer writer;
        FiscalTexts texts(c.rows);
        ASSERT_EQ(run('N'), "00000");
        auto code = call('T');
        code.set(6, "5").set(7, "102");
        code.run(CHK00231, database());
        ASSERT_EQ(code.result(), "00000");
        EXPECT_EQ(run('S'), c.result) << c.rows;
        ASSERT_EQ(run('G'), "00000");
        EXPECT_EQ(writer.count(0), c.count) << c.rows;
    }
}

TEST_P(InvoiceObservations, FiscalCodeTextsOncePerCode) {
    Writer writer;
    FiscalTexts texts(2);
    ASSERT_EQ(run('N'), "00000");
    for (std::string_view code : {"102", "102", "   "}) {
        auto c = call('T');
        c.set(6, "5").set(7, code);
        c.run(CHK00231, database());
        EXPECT_EQ(c.result(), "00000");
    }
    EXPECT_EQ(texts.fake.calls().size(), 1u);  // the repeated code and the blank one are not read
    ASSERT_EQ(run('G'), "00000");
    EXPECT_EQ(writer.count(0), "02");
    EXPECT_EQ(writer.line(0, 2), pad("LINE 2", kLine));
}

TEST_P(InvoiceObservations, OrderTextsWithinTheLimit) {
    Writer writer;
    RecordingFake order_texts{routines::CHK00235, [](Args a) {
                                  std::memcpy(a[3].data, "03", 2);
                                  const std::string l = lines(3);
                                  std::memcpy(a[4].data, l.data(), l.size());
                                  return 0;
                              }};
    ASSERT_EQ(run('N'), "00000");
    auto limited = call('P');
    limited.set(9, "02");
    limited.run(CHK00231, database());
    EXPECT_EQ(limited.result(), "01157");  // three lines against a limit of two
    auto refused_before = call('P');
    refused_before.result() = "00404";
    refused_before.run(CHK00231, database());
    EXPECT_EQ(refused_before.result(), "00404");
    ASSERT_EQ(run('G'), "00000");
    EXPECT_TRUE(writer.fake.calls().empty());  // nothing was appended

    ASSERT_EQ(run('P'), "00000");
    ASSERT_EQ(run('P'), "00000");  // the same order again: not read again
    EXPECT_EQ(order_texts.calls().size(), 3u);
    ASSERT_EQ(run('G'), "00000");
    ASSERT_EQ(writer.fake.calls().size(), 1u);
    EXPECT_EQ(writer.block(0), "00");
    EXPECT_EQ(writer.count(0), "03");
}

TEST_P(InvoiceObservations, DeliveryHoursReplaceThePlaceholder) {
    Writer writer;
    RecordingFake order_texts{routines::CHK00235, [](Args a) {
                                  std::memcpy(a[3].data, "02", 2);
                                  std::string l(99 * kLine, ' ');
                                  l.replace(0, 17, "ENTREGA &&HORENT ");
                                  l.replace(kLine, 17, "ENTREGA &&HORENTX");
                                  std::memcpy(a[4].data, l.data(), l.size());
                                  return 0;
                              }};
    bool answers = true;
    RecordingFake customer{routines::CHK00053, [&answers](Args a) {
                               std::memcpy(a[17].data, "08:00 AS 18:00      ", 20);
                               std::memcpy(a[30].data, answers ? "00000" : "00003", 5);
                               return 0;
                           }};
    ASSERT_EQ(run('N'), "00000");
    ASSERT_EQ(run('P'), "00000");
    ASSERT_EQ(run('G'), "00000");
    ASSERT_EQ(customer.calls().size(), 1u);
    EXPECT_EQ(customer.calls()[0].args[0], "5");
    EXPECT_EQ(customer.calls()[0].args[1], "C");
    EXPECT_EQ(customer.calls()[0].args[2], "00001");
    EXPECT_EQ(writer.line(0, 1), pad("ENTREGA 08:00 AS 18:00", kLine));
    EXPECT_EQ(writer.line(0, 2), pad("ENTREGA &&HORENTX", kLine));  // counted, not replaced

    answers = false;  // a failed lookup leaves the placeholder and no message
    ASSERT_EQ(run('N'), "00000");
    ASSERT_EQ(run('P'), "00000");
    EXPECT_EQ(run('G'), "00000");
    EXPECT_EQ(writer.line(1, 1), pad("ENTREGA &&HORENT", kLine));
}

TEST_P(InvoiceObservations, WriteReturnsTheWritersFirstFailure) {
    Writer writer(-1);
    ASSERT_EQ(run('N'), "00000");
    ASSERT_EQ(run('S'), "00000");
    auto g = call('G');
    EXPECT_EQ(g.run(CHK00231, database()), -1);
    EXPECT_EQ(g.result(), "00000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InvoiceObservations);

}  // namespace
}  // namespace erp::lkp::testing
