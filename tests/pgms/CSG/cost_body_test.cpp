// The cost report's body on work records made here: page control, the
// sections and their totals, cost lines per labelled currency slot, the
// hours text and the classified material and production totals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "pgms/CSG/cost_body.hpp"
#include "runtime/fields/edit.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::csg::cost_body_test {
namespace {

using erp::testing::file_bytes;

TEST(CostBodyHours, HoursPrintTruncatedWithTheirWholeHoursKeptModulo) {
    const struct {
        const char* hours;
        const char* line;
        const char* total;
    } cases[] = {
        {"2.50", "   2:30:00", "    2:30:00"},   {"0.01", "   0:00:36", "    0:00:36"},
        {"12345.50", "2345:30:00", "12345:30:00"}, {"12345.51", "2345:30:36", "12345:30:36"},
        {"0", "   0:00:00", "    0:00:00"},     {"123456.99", "3456:59:24", "23456:59:24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(hours_text(Decimal::parse(c.hours)), c.line);
        EXPECT_EQ(total_hours_text(Decimal::parse(c.hours)), c.total);
    }
}

TEST(CostBodyTotals, UnsignedTablesKeepTheMagnitudeAfterEachAddition) {
    SlotSums debits;
    debits.add(1, 1, Decimal::parse("-10.00"));
    EXPECT_EQ(debits.at(1, 1), Decimal::parse("10.00"));
    debits.add(1, 1, Decimal::parse("-25.50"));  // |10.00 - 25.50|
    EXPECT_EQ(debits.at(1, 1), Decimal::parse("15.50"));
    CostTotals t;
    t.add(2, 3, Decimal::parse("-10.00"));
    t.add(2, 3, Decimal::parse("99999999999.99"));  // ten integer digits kept
    EXPECT_EQ(t.at(2, 3), Decimal::parse("9999999989.99"));
}

// A record of an order and section with a running number.
CostWorkRecord record(std::string_view order, char section, int running, std::string_view date = "00000000",
                      std::string_view time = "0000000000") {
    CostWorkRecord r;
    r.order.set(order);
    r.section.set(std::string_view(&section, 1));
    r.date.set(date);
    r.time.set(time);
    r.running.set(Decimal(running));
    return r;
}

void set_cost(CostWorkRecord& r, std::size_t component, std::size_t slot, const char* value) {
    r.amount(component, slot).set(Decimal::parse(value));
}

CostWorkRecord header(std::string_view order, char section, const char* to_make, const char* made) {
    CostWorkRecord r = record(order, section, 1);
    r.item.set("CSG-EIXO-TRAS");
    r.revision.set("02");
    r.application.set("MONTADORA");
    r.to_make.set(Decimal::parse(to_make));
    r.made.set(Decimal::parse(made));
    r.description.set("EIXO TRASEIRO USINADO 40MM");
    r.unit.set("PC");
    r.batch.set("L2611-01");
    return r;
}

CostWorkRecord material(std::string_view order, char section, int running, const char* quantity, char origin,
                        char sum_flag, const char* map1) {
    CostWorkRecord r = record(order, section, running, "20261103", "0815000000");
    r.material.set("CSG-ACO-1045");
    r.description.set("BARRA DE ACO SAE 1045 DIAM 45MM LAMINADA A QUENTE");
    r.unit.set("KG");
    r.quantity.set(Decimal::parse(quantity));
    r.document_type.set("REQ");
    r.document_number.set("0000097011");
    r.origin.set(std::string_view(&origin, 1));
    r.sum_flag.set(std::string_view(&sum_flag, 1));
    r.batch.set("AC45-2610");
    set_cost(r, 1, 1, map1);
    set_cost(r, 2, 2, "1.00");
    return r;
}

CostWorkRecord time_row(std::string_view order, char section, int running, const char* hours, const char* kind) {
    CostWorkRecord r = record(order, section, running, "20261110", "1100000000");
    r.operation.set(Decimal(10040));
    r.subcentre.set("SUB-TORNO");
    r.hours.set(Decimal::parse(hours));
    r.costing_document.set(kind);
    if (section == '2') {
        r.booking_date.set(Decimal(20261108));
        r.activity.set("PRD");
        r.machine.set("MAQ01");
    }
    set_cost(r, 2, 1, "12.50");
    set_cost(r, 8, 3, "-1.25");
    return r;
}

CostReportParameters params(const char* l1, const char* l2, const char* l3) {
    CostReportParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A.");
    p.open_orders.set("1");
    p.closed_orders.set("1");
    p.analytic.set("A");
    p.currency_label[0].set(l1);
    p.currency_label[1].set(l2);
    p.currency_label[2].set(l3);
    p.currency_code[0].set("R$");
    p.currency_code[1].set("US$");
    p.currency_code[2].set("EUR");
    return p;
}

// Prints `records` as the body does after the queries; the text printed.
// CSGI0003's body, or CSGI0004's on the records turned into its layout.
template <class Record = CostWorkRecord>
std::string print(const std::vector<Record>& records, const CostReportParameters& p,
                  std::size_t* orders = nullptr, std::vector<std::string>* progress = nullptr) {
    constexpr bool currencies = std::is_same_v<Record, CurrencyWorkRecord>;
    erp::testing::TempFolder dir;
    const std::string path = (dir.path() / "CSTRHOP1").string();
    const std::string title = CostReportHeading::title(p);
    pgms::ReportPages report(path, {currencies ? "CSGI0004" : "CSGI0003", "01.02", title});
    report.set_run_stamp("202612131530");
    CostReportHeading heading;
    heading.set(report, p, true);
    std::array<Text<13>, kComponents> names;
    const char* n[] = {"MAT. PRIMA", "MAO DE OBRA", "CIF", "BENEFICIAM.", "CEP", "CEI", "CGQ", "DEBITO DIRETO"};
    for (std::size_t i = 0; i < kComponents; ++i) names[i].set(n[i]);
    Record area;
    std::size_t next = 0;
    CostBodyFiles<Record> f;
    f.record = &area;
    f.start = [&] { return files::FileStatus(records.empty() ? "23" : "00"); };
    f.next = [&] {
        if (next == records.size()) return files::FileStatus("10");
        area = records[next++];
        return files::FileStatus("00");
    };
    f.check = [](files::FileStatus st, std::string_view) {
        EXPECT_TRUE(st.str()[0] != '3' && st.str()[0] != '9') << st.str();
    };
    f.progress = [&](std::size_t done, std::string_view order) {
        if (progress) progress->push_back(std::to_string(done) + " " + std::string(order));
    };
    std::size_t printed = 0;
    if constexpr (currencies)
        printed = CurrencyBody(report, heading, f, "CSTRHOP2", p).print_orders();
    else
        printed = OneCurrencyBody(report, heading, f, "CSTRHOP1", p, names).print_orders();
    if (orders) *orders = printed;
    EXPECT_TRUE(report.end().ok());
    return file_bytes(path);
}

std::filesystem::path golden(std::string_view name) {
    return erp::testing::source_path("tests/pgms/CSG/golden/" + std::string(name));
}

// Order 9701 with every section; its materials cover the origins and sum
// flags, its transfers a reversal; a record of an unknown code between.
std::vector<CostWorkRecord> every_section() {
    const std::string o = "0000009701";
    std::vector<CostWorkRecord> v;
    v.push_back(header(o, '0', "250", "120.5"));
    int n = 0;
    v.push_back(material(o, '1', ++n, "200", 'P', 'S', "1120.00"));
    v.push_back(material(o, '1', ++n, "110", 'P', 'S', "616.00"));
    v.push_back(material(o, '1', ++n, "-15.5", 'M', 'S', "-86.80"));
    v.push_back(material(o, '1', ++n, "240", 'E', ' ', "2280.00"));
    v.push_back(material(o, '1', ++n, "3", 'X', 'S', "7.25"));
    v.push_back(time_row(o, '2', ++n, "2.50", "PROJ "));
    v.push_back(time_row(o, '2', ++n, "0.01", "REAL "));
    v.push_back(time_row(o, '2', ++n, "12345.50", "     "));
    v.push_back(time_row(o, '3', ++n, "8.25", "REAL "));
    CostWorkRecord d = record(o, '4', ++n, "20261110", "1015000000");
    d.debit_number.set(Decimal(97010001));
    d.organ.set("MANUT");
    d.registration.set("000000000004711");
    d.component.set("008");
    set_cost(d, 8, 1, "120.00");
    set_cost(d, 1, 1, "-150.00");  // the slot sums to -30.00, printed 30,00
    set_cost(d, 8, 2, "24.00");
    v.push_back(d);
    CostWorkRecord d2 = d;
    d2.running.set(Decimal(++n));
    d2.debit_number.set(Decimal(97010002));
    d2.amount(1, 1).set(Decimal());
    // The total is the magnitude after each addition: |-30| + 10 = 40, not |-30 + 10|.
    d2.amount(8, 1).set(Decimal::parse("10.00"));
    v.push_back(d2);
    CostWorkRecord b = record(o, '5', ++n, "20261115", "0900000000");
    b.debit_number.set(Decimal(4711));
    b.note_line.set(Decimal(1));
    b.invoice.set("0000012345");
    b.supplier.set("ACOS FORNECEDORA");
    set_cost(b, 4, 1, "-350.40");
    v.push_back(b);
    CostWorkRecord t = header(o, '6', "250", "120.5");
    for (std::size_t c = 1; c <= kComponents; ++c) set_cost(t, c, 1, "1000.10");
    set_cost(t, 1, 2, "-5.00");
    v.push_back(t);
    // Transfers: a production and its reversal.
    CostWorkRecord p1 = material(o, '7', ++n, "120.5", 'P', 'S', "2532.51");
    p1.document_type.set("TRE");
    CostWorkRecord p2 = material(o, '7', ++n, "-10", 'P', 'S', "-210.17");
    p2.document_type.set("TRE");
    v.push_back(p1);
    v.push_back(p2);
    CostWorkRecord paid = record(o, '8', 1);
    set_cost(paid, 1, 1, "729.79");
    v.push_back(paid);
    CostWorkRecord bal = record(o, '9', 1);
    set_cost(bal, 1, 1, "270.31");
    set_cost(bal, 1, 2, "-5.00");
    v.push_back(bal);
    CostWorkRecord x = record(o, 'X', 1);  // a code no section has: skipped
    set_cost(x, 1, 1, "99.99");
    v.push_back(x);
    // Order 9702: more made than to make; only its header and balance.
    v.push_back(header("0000009702", '0', "10", "12.5"));
    v.push_back(record("0000009702", '9', 1));
    return v;
}

TEST(CostBody, EverySectionWithOneLabelSet) {
    std::size_t orders = 0;
    std::vector<std::string> progress;
    const std::string text = print(every_section(), params("R$", "", ""), &orders, &progress);
    erp::testing::expect_golden(text, golden("body_every_section.txt"));
    EXPECT_EQ(orders, 2u);
    EXPECT_EQ(progress, (std::vector<std::string>{"1 0000009701", "2 0000009702"}));
}

TEST(CostBody, AllLabelsBlankPrintNoCostLineAndTheTotalsStillAddEverySlot) {
    const std::string text = print(every_section(), params("", "", ""));
    erp::testing::expect_golden(text, golden("body_no_labels.txt"));
    // Two labels set: two cost lines per row.
    const std::string two = print(every_section(), params("R$", "", "EUR"));
    erp::testing::expect_golden(two, golden("body_two_labels.txt"));
}

TEST(CostBody, AnEmptyFilePrintsNoBody) {
    std::size_t orders = 9;
    EXPECT_EQ(print({}, params("R$", "", ""), &orders), "");
    EXPECT_EQ(orders, 0u);
}

// Long sections: a page break inside the materials repeats the heading and
// the section block, a total block may start a page, and a block is
// written whole past line 56.
TEST(CostBody, PageBreaksInsideSectionsRepeatTheHeadingAndTheSectionBlock) {
    const std::string o = "0000009703";
    std::vector<CostWorkRecord> v;
    v.push_back(header(o, '0', "40", "0"));
    int n = 0;
    for (int i = 0; i < 28; ++i) v.push_back(material(o, '1', ++n, i % 2 ? "-1" : "2", 'P', 'S', "10.00"));
    for (int i = 0; i < 12; ++i) v.push_back(time_row(o, '2', ++n, "1.50", "REAL "));
    const std::string text = print(v, params("R$", "US$", ""));
    erp::testing::expect_golden(text, golden("body_page_breaks.txt"));
}

// The records in CSGI0004's layout: the shared fields, the sum flag and
// per slot the sum of its eight amounts.
std::vector<CurrencyWorkRecord> in_currencies(const std::vector<CostWorkRecord>& records) {
    std::vector<CurrencyWorkRecord> out;
    for (const CostWorkRecord& r : records) {
        CurrencyWorkRecord c;
        static_cast<CostWorkFields&>(c) = r;
        c.sum_flag = r.sum_flag;
        for (std::size_t s = 1; s <= kSlots; ++s) {
            Decimal sum;
            for (std::size_t k = 0; k < kComponents; ++k) sum += r.cost[3 * k + (s - 1)].value();
            c.amount(s).set(sum);
        }
        out.push_back(c);
    }
    return out;
}

TEST(CurrencyBody, EverySectionInThreeValueColumns) {
    std::size_t orders = 0;
    std::vector<std::string> progress;
    std::vector<CurrencyWorkRecord> v = in_currencies(every_section());
    // A transfer reversal without the sum flag still counts as reversed.
    for (CurrencyWorkRecord& r : v)
        if (r.section == "7" && r.quantity.value().is_negative()) r.sum_flag.set("N");
    const std::string text = print(v, params("R$", "", ""), &orders, &progress);
    erp::testing::expect_golden(text, golden("currencies_every_section.txt"));
    EXPECT_EQ(orders, 2u);
    EXPECT_EQ(progress, (std::vector<std::string>{"1 0000009701", "2 0000009702"}));
    // The currency labels do not matter: all three columns always print.
    EXPECT_EQ(print(v, params("", "", "")), text);
}

TEST(CurrencyBody, PageBreaksRepeatTheSectionBlockAndWideAmountsKeepTheirMask) {
    const std::string o = "0000009703";
    std::vector<CostWorkRecord> v;
    v.push_back(header(o, '0', "40", "0"));
    int n = 0;
    for (int i = 0; i < 20; ++i) v.push_back(material(o, '1', ++n, i % 2 ? "-1" : "2", 'P', 'S', "10.00"));
    for (int i = 0; i < 12; ++i) v.push_back(time_row(o, '2', ++n, "1.50", "REAL "));
    CostWorkRecord t = header(o, '6', "40", "0");
    set_cost(t, 1, 1, "-9999999999.99");
    set_cost(t, 2, 2, "1234567.89");
    v.push_back(t);
    const std::string text = print(in_currencies(v), params("R$", "US$", ""));
    erp::testing::expect_golden(text, golden("currencies_page_breaks.txt"));
}

}  // namespace
}  // namespace erp::csg
