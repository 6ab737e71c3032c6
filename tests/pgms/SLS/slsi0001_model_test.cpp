// The electronic invoice's pieces without a database: the number formatter,
// the access key's check digit, the selection text, the fetch (cleaning,
// conversion, reduction) and the item model's arithmetic.
#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <optional>
#include <vector>
#include <regex>
#include <string>
#include <utility>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_items.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/SLS/nfe_totals.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "routines/CHK/CHK00183.hpp"
#include "routines/CHK/CHK00197.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0024.hpp"
#include "routines/STDR/STDR0031.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::sls::slsi0001_model_test {
namespace {

Decimal dec(std::string_view s) { return Decimal::parse(s); }
std::string_view trimmed_view(std::string_view s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// ---------------------------------------------------------------- STDR0024

std::string formatted(char mask, std::string_view value) {
    Text<1> code(std::string_view(&mask, 1));
    Text<20> text;
    SNum<10, 8> number(dec(value));
    SNum<8, 10> unused;
    call(routines::STDR0024, code, text, number, unused);
    return text.str();
}

TEST(NumberFormatter, EachMaskGivesItsTextEndedByAZeroByte) {
    struct Case {
        char mask;
        std::string_view value, text;
    } cases[] = {
        {'1', "7", "7"},           {'1', "123456789", "123456789"}, {'1', "12.99", "12"},
        {'2', "1.5", "1.5000"},    {'3', "4", "4.00"},              {'3', "100", "100.00"},
        {'3', "9999999999.99", "9999999999.99"}, {'3', "0", "0.00"}, {'3', "0.125", "0.12"},
        {'3', "-2.5", "-2.50"},    {'4', "3", "3.000"},             {'5', "29.16666666", "29.16666666"},
        {'5', "12.5", "12.50"},    {'5', "7", "7.00"},              {'5', "1.23450000", "1.2345"},
        {'6', "1.07", "01.07"},
        // A negative value whose kept digits are all zero has no sign; mask
        // "6" keeps the last two integer digits; an unknown code is mask "3".
        {'3', "-0.001", "0.00"},   {'1', "-0.5", "0"},              {'2', "-0.00001", "0.0000"},
        {'6', "123.456", "23.45"}, {'6', "-5.5", "-05.50"},         {'5', "0", "0.00"},
        {'5', "-3.10000000", "-3.10"}, {'X', "1.5", "1.50"},       {'1', "0", "0"},
    };
    for (const Case& c : cases) {
        const std::string out = formatted(c.mask, c.value);
        EXPECT_EQ(out.substr(0, c.text.size()), c.text) << c.mask << " " << c.value;
        EXPECT_EQ(out[c.text.size()], '\0') << c.mask << " " << c.value;
    }
    // A text that fills the result has no end mark.
    EXPECT_EQ(formatted('5', "-1234567890.12345678"), "-1234567890.12345678");
    // A value that is not numeric (a blank field) is zero.
    Text<1> code("3");
    Text<20> text;
    Text<18> blank;
    SNum<8, 10> unused;
    call(routines::STDR0024, code, text, blank, unused);
    EXPECT_EQ(text.view().substr(0, 5), std::string_view("0.00\0", 5));
}

// ---------------------------------------------------------------- check digit

char check_digit(std::string_view key44) {
    Text<1> op("1");
    Text<44> key(key44);
    key.data()[43] = '0';
    call(routines::STDR0031, op, key);
    return key.view()[43];
}

TEST(AccessKey, CheckDigitsOfKnownKeys) {
    EXPECT_EQ(check_digit("52060433009911002506550120000007800267301615"), '5');
    EXPECT_EQ(check_digit("43171207364617000135550000000120141000120146"), '6');
    EXPECT_EQ(check_digit("13181017921427000125650010000000309887251170"), '0');
    // A remainder of 1 gives 0 too: 43 digits whose weighted sum leaves 1.
    std::string ones(43, '0');
    ones[42] = '5';  // 5 x 2 = 10, remainder 10 -> 1
    EXPECT_EQ(check_digit(ones + "0"), '1');
    ones[42] = '0';
    ones[41] = '4';  // 4 x 3 = 12, remainder 1 -> 0
    EXPECT_EQ(check_digit(ones + "0"), '0');

    // A byte that is not a digit counts as its distance from "0" would, in
    // its last place: a blank (16 below) as 4, "A" (17 above) as 7.
    const std::string known = "52060433009911002506550120000007800267301615";
    for (const auto& [byte, digit] : {std::pair{' ', '4'}, std::pair{'A', '7'}}) {
        std::string odd = known, plain = known;
        odd[10] = byte;
        plain[10] = digit;
        EXPECT_EQ(check_digit(odd), check_digit(plain)) << byte;
    }

    // The keys of the sample invoices.
    const char* src = std::getenv("ERP_SAMPLES_DIR");
    const std::filesystem::path dir = src ? src : "/work/shared/samples/nfe";
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no sample invoices at " << dir;
    int seen = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        const std::string text = erp::testing::file_bytes(f.path());
        std::smatch m;
        if (!std::regex_search(text, m, std::regex("Id=\"NFe([0-9]{44})\""))) continue;
        const std::string key = m[1];
        EXPECT_EQ(check_digit(key), key[43]) << f.path();
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

// ---------------------------------------------------------------- selection

TEST(InvoiceSelection, IsOneStatementOf4122CharactersWithTheValuesQuoted) {
    const db::SqlBuilder sql = invoice_selection("01", "01      ", "S", "0000000123");
    EXPECT_EQ(sql.str().size(), 4122u);
    EXPECT_NE(sql.str().find(" WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = '01      ' AND ANFCD_TIPO_NOTA = 'S' "
                             "AND ANFCD_NUM_NOTA = '0000000123' AND AEMPR_TIPO = ANFCD_TIPO_EMPR"),
              std::string::npos);
    EXPECT_TRUE(sql.str().starts_with("SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_CLIENTE,"));
    EXPECT_TRUE(sql.str().ends_with(
        " AND AUNIM_CODIGO = ANFLN_UNID_MEDIDA ORDER BY ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA"));
    // A quote in a value is doubled; a number that is not digits is refused.
    EXPECT_NE(invoice_selection("0'", "01      ", "S", "0000000123").str().find("'0'''"), std::string::npos);
    EXPECT_THROW(invoice_selection("01", "01      ", "S", "00000001A3"), db::SqlValueError);
}

// ---------------------------------------------------------------- fetch

InvoiceRow fetched(std::initializer_list<std::pair<col::Column, std::string_view>> values) {
    InvoiceRow row;
    for (const auto& [c, v] : values) row.put(c, v);
    return row;
}

// Every accented letter of the table, wherever it stands against the
// 64-, 32- and eight-byte steps of the cleaning, and the plain bytes around
// it untouched.
TEST(InvoiceFetch, CleaningTranslatesEveryAccentAtAnyPlace) {
    for (std::size_t at = 0; at < 80; ++at) {
        std::string text = std::string(at, '<') + std::string(kTranslationFrom) + "&x~";
        clean_text(text);
        EXPECT_EQ(text, std::string(at, '<') + std::string(kTranslationTo) + "&x~") << at;
    }
    std::string plain = "AVENIDA DAS INDUSTRIAS, 1500 - SALA 3 / GALPAO 12 - DISTRITO INDUSTRIAL NORTE - 13.000-000";
    const std::string before = plain;
    clean_text(plain);
    EXPECT_EQ(plain, before);
}

TEST(InvoiceFetch, CleansConvertsAndReducesEachRow) {
    MemoryRowSource rows({
        fetched({{col::ANTOP_DESCRICAO, "A\xC7\xC3O"}, {col::AEMPR_RAZAO_SOCIAL, "A & B"},
                 {col::ANFLN_VALOR_ENTR, "123.456789"}, {col::ATINF_PERC_REDUTOR, "100"},
                 {col::ANFLN_PERC_ICMS, "18"}}),
        fetched({{col::ATINF_PERC_REDUTOR, "12.50"}, {col::ANFLN_VALOR_ENTR, "100.00"},
                 {col::ANFLN_QTD_IMP, "3.000"}, {col::ANFLN_VALOR_UNIT, "33.3333333333"},
                 {col::ANFLN_VALOR_ICMS, "18.00"}, {col::ANFCD_BASE_IRRF, "10.01"}}),
        fetched({{col::ATINF_PERC_REDUTOR, "12.50"}, {col::ANFLN_VALOR_ENTR, "40"}}),  // no quantity
    });
    InvoiceRow row;
    Decimal factor(7);
    ASSERT_TRUE(fetch_invoice_row(rows, row, factor));
    EXPECT_EQ(trimmed_view(row.text(col::ANTOP_DESCRICAO)), "ACAO");
    EXPECT_EQ(trimmed_view(row.text(col::AEMPR_RAZAO_SOCIAL)), "A & B");  // the XML writer escapes it
    EXPECT_EQ(row.value(col::ANFLN_VALOR_ENTR), dec("123.45"));  // decimals cut
    EXPECT_EQ(row.value(col::ATINF_PERC_REDUTOR), dec("0"));     // 100 loses its high digit: no reduction
    EXPECT_TRUE(factor.is_zero());
    EXPECT_EQ(row.value(col::ANFLN_PERC_ICMS), dec("18"));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_IPI), dec("0"));  // NULL: the reset value
    EXPECT_EQ(row.text(col::ANFLN_PRODUTO), std::string(16, ' '));

    ASSERT_TRUE(fetch_invoice_row(rows, row, factor));
    EXPECT_EQ(factor, dec("0.875"));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_ENTR), dec("87.50"));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_UNIT), dec("29.166666666"));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_ICMS), dec("15.75"));
    EXPECT_EQ(row.value(col::ANFCD_BASE_IRRF), dec("8.76"));  // 8.75875 rounded half up

    ASSERT_TRUE(fetch_invoice_row(rows, row, factor));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_ENTR), dec("35.00"));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_UNIT), dec("0"));  // no quantity: the reduced unit value stays

    EXPECT_FALSE(fetch_invoice_row(rows, row, factor));
    EXPECT_EQ(factor, dec("0.875"));  // kept after the last row
    EXPECT_EQ(row.text(col::ANTOP_DESCRICAO), std::string(55, ' '));
    EXPECT_FALSE(rows.failed());
}

// The converters' and the formatter's answers kept between calls never
// stand in for a fake: while one is in place every call reaches it, and
// what it answered is not kept once it is gone.
TEST(InvoiceFetch, KeptAnswersNeverStandInForAFake) {
    const auto one_row = [] {
        return MemoryRowSource({fetched({{col::ANFLN_VALOR_ENTR, "125"}, {col::ANFLN_PERC_ICMS, "18"}})});
    };
    InvoiceRow row;
    Decimal factor;
    MemoryRowSource before = one_row();
    ASSERT_TRUE(fetch_invoice_row(before, row, factor));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_ENTR), dec("125"));
    EXPECT_EQ(number_text('3', dec("1.5"), 20), "1.50");
    {
        int conversions = 0, formats = 0;
        ScopedFake converter(routines::STDR0018, [&](Args a) {
            ++conversions;
            text_store(a[1].bytes(), "000000000900000000");  // 9
            return 0;
        });
        ScopedFake formatter(routines::STDR0024, [&](Args a) {
            ++formats;
            text_store(a[1].bytes(), std::string_view("X\0", 2));
            return 0;
        });
        MemoryRowSource first = one_row(), second = one_row();
        ASSERT_TRUE(fetch_invoice_row(first, row, factor));
        const int per_row = conversions;
        EXPECT_GT(per_row, 2);
        EXPECT_EQ(row.value(col::ANFLN_PERC_ICMS), dec("9"));
        ASSERT_TRUE(fetch_invoice_row(second, row, factor));
        EXPECT_EQ(conversions, 2 * per_row);  // the same texts again, every one converted
        EXPECT_EQ(row.value(col::ANFLN_PERC_ICMS), dec("9"));
        EXPECT_EQ(number_text('3', dec("1.5"), 20), "X");
        EXPECT_EQ(number_text('3', dec("1.5"), 20), "X");
        EXPECT_EQ(formats, 2);
    }
    MemoryRowSource after = one_row();
    ASSERT_TRUE(fetch_invoice_row(after, row, factor));
    EXPECT_EQ(row.value(col::ANFLN_VALOR_ENTR), dec("125"));
    EXPECT_EQ(row.value(col::ANFLN_PERC_ICMS), dec("18"));
    EXPECT_EQ(number_text('3', dec("1.5"), 20), "1.50");
}

// ---------------------------------------------------------------- item model

// Rates and benefits as tests set them.
class FixedRoutines : public ItemRoutines {
public:
    StateRates rates{dec("12"), dec("2")};
    std::string relief = "00";
    StateRates state_rates(const InvoiceRow&) override { return rates; }
    void tax_benefit(const InvoiceRow&, ItemEntry& e) override {
        text_store(e.relief_reason.bytes(), relief);
        e.deferral_percentage.set(dec("40"));
    }
};

struct LineSpec {
    std::string kind = "P", cst = "00", product = "ITEM", cst_ipi = "";
    std::string goods = "100", ipi = "0", perc_ipi = "0", perc_icms = "0", mva = "0", red = "0";
    std::string base_icms = "0", value_icms = "0", perc_subst = "0", freight = "0";
    std::string fcp_class = "N", ipi_icms = "N", ipi_st = "N";
    std::string cfop = "5101";  // a sale inside the state
};

InvoiceRow line_row(const LineSpec& l) {
    InvoiceRow row = fetched({{col::ANFLN_TIPO_LINHA, l.kind},
                              {col::ANFLN_COD_TRIB, l.cst},
                              {col::ANFLN_COD_FISCAL, l.cfop},
                              {col::ANFLN_PRODUTO, l.product},
                              {col::ANFLN_VALOR_ENTR, l.goods},
                              {col::ANFLN_VALOR_IPI, l.ipi},
                              {col::ANFLN_PERC_IPI, l.perc_ipi},
                              {col::ANFLN_CST_IPI, l.cst_ipi},
                              {col::ANFLN_PERC_ICMS, l.perc_icms},
                              {col::ANFLN_PERC_MVAST, l.mva},
                              {col::ANFLN_RED_BCICMS, l.red},
                              {col::ANFLN_BASE_ICMS, l.base_icms},
                              {col::ANFLN_VALOR_ICMS, l.value_icms},
                              {col::ANFLN_PERC_SUBST, l.perc_subst},
                              {col::ANFLN_VALOR_FRETE, l.freight},
                              {col::ACLFI_COM_FCP, l.fcp_class},
                              {col::ACOFI_INTEGRA_ICMS, l.ipi_icms},
                              {col::ACOFI_IPI_INT_SUBT, l.ipi_st}});
    MemoryRowSource one({row});
    Decimal factor;
    InvoiceRow out;
    fetch_invoice_row(one, out, factor);
    return out;
}

TEST(ItemModel, SituationBasesOfTheWorkedExamples) {
    FixedRoutines r;
    ItemModel m;
    LineSpec cst10{.cst = "10", .goods = "100", .mva = "40"};
    LineSpec cst70{.cst = "70", .goods = "100", .ipi = "10", .mva = "50", .ipi_icms = "S", .ipi_st = "S"};
    LineSpec cst51{.cst = "51", .goods = "200", .red = "25", .fcp_class = "S"};
    LineSpec cut{.cst = "10", .goods = "33.33", .mva = "33.33"};
    for (const LineSpec* l : {&cst10, &cst70, &cst51, &cut}) ASSERT_EQ(m.store(line_row(*l), r, '3'), StoreResult::stored);
    EXPECT_EQ(m.item(1).situation_st_base.value(), dec("140.00"));
    EXPECT_EQ(m.item(1).st_base_before_reduction.value(), dec("140.00"));
    EXPECT_EQ(m.item(2).situation_full_base.value(), dec("110.00"));
    EXPECT_EQ(m.item(2).situation_st_base.value(), dec("165.00"));
    EXPECT_EQ(m.item(3).situation_full_base.value(), dec("150.00"));
    EXPECT_EQ(m.item(3).p_dif.value(), dec("40"));  // the register's deferral
    EXPECT_EQ(m.item(3).deferral_percentage.value(), dec("40"));
    EXPECT_EQ(m.item(3).p_fcp_dif.value(), dec("40"));
    EXPECT_EQ(m.item(3).situation_icms_rate.value(), dec("12"));
    EXPECT_EQ(m.item(4).situation_st_base.value(), dec("44.43"));

    // Under the Simples Nacional no situation step runs.
    ItemModel simples;
    simples.store(line_row(cst10), r, '1');
    EXPECT_TRUE(simples.item(1).situation_st_base.value().is_zero());
}

// The model clears only the entries an invoice used: after an invoice of
// three items and two rate pairs, the next invoice's first entries are new
// and the ones it does not reach are as a new model's.
TEST(ItemModel, ClearingLeavesEveryEntryNew) {
    FixedRoutines r;
    ItemModel m;
    LineSpec cst10{.cst = "10", .goods = "100", .mva = "40"};
    for (int i = 0; i < 3; ++i) ASSERT_EQ(m.store(line_row(cst10), r, '3'), StoreResult::stored);
    ASSERT_EQ(m.store(line_row({.kind = "O", .product = "FRETE", .goods = "10", .perc_icms = "12"}), r, '3'),
              StoreResult::stored);
    ASSERT_EQ(m.store(line_row({.kind = "O", .product = "FRETE", .goods = "10", .perc_icms = "18"}), r, '3'),
              StoreResult::stored);
    m.apportion_other_lines();
    ASSERT_EQ(m.other_count(), 2u);
    m.clear();
    EXPECT_EQ(m.item_count(), 0u);
    EXPECT_EQ(m.other_count(), 0u);
    const ItemModel fresh;
    for (std::size_t n = 1; n <= kMaxItems; ++n)
        EXPECT_EQ(std::memcmp(&m.item(n), &fresh.item(n), sizeof(ItemEntry)), 0) << "item " << n;
    for (std::size_t n = 1; n <= kMaxOtherLines; ++n)
        EXPECT_EQ(std::memcmp(&m.other(n), &fresh.other(n), sizeof(OtherLineEntry)), 0) << "other line " << n;
    // The next invoice starts on the first entries again.
    ASSERT_EQ(m.store(line_row(cst10), r, '3'), StoreResult::stored);
    EXPECT_EQ(m.item_count(), 1u);
    EXPECT_EQ(m.item(1).situation_st_base.value(), dec("140.00"));
}

TEST(ItemModel, OtherLinesAreSharedByGoodsValueAndAddUpExactly) {
    struct Case {
        std::vector<std::string> goods;
        std::string freight;
        std::vector<std::string> shares, received;
    } cases[] = {
        // Each share is its exact part cut to the cent; the cents left go
        // one each to the largest parts cut off, the earlier on a tie:
        // 3.333... three times leaves one cent, to the first.
        {{"1", "1", "1"}, "10", {"0.33", "0.33", "0.33"}, {"3.34", "3.33", "3.33"}},
        {{"1", "2"}, "0.01", {"0.33", "0.67"}, {"0.00", "0.01"}},
        // 4.995004..., 4.995004... and 0.009990...: cut 4.99, 4.99, 0.00;
        // two cents to the third (0.00999) and the first.
        {{"5", "5", "0.01"}, "10", {"0.50", "0.50", "0.00"}, {"5.00", "4.99", "0.01"}},
        {{"100"}, "10", {"1.00"}, {"10.00"}},
    };
    FixedRoutines r;
    for (const Case& c : cases) {
        ItemModel m;
        for (const std::string& g : c.goods) m.store(line_row({.goods = g}), r, '3');
        ASSERT_EQ(m.store(line_row({.kind = "O", .product = "FRETE", .goods = c.freight}), r, '3'),
                  StoreResult::stored);
        m.apportion_other_lines();
        Decimal sum;
        for (std::size_t i = 0; i < c.goods.size(); ++i) {
            EXPECT_EQ(m.item(i + 1).share.value(), dec(c.shares[i])) << c.freight << " item " << i + 1;
            EXPECT_EQ(m.item(i + 1).freight.value(), dec(c.received[i])) << c.freight << " item " << i + 1;
            EXPECT_EQ(m.item(i + 1).line_total.value(), dec(c.received[i]));  // the rows carry no line total
            sum += m.item(i + 1).freight.value();
        }
        EXPECT_EQ(sum, dec(c.freight));
    }
}

TEST(ItemModel, OtherLinesGroupByRatePairAndAnEleventhPairIsRefused) {
    FixedRoutines r;
    ItemModel m;
    m.store(line_row({.goods = "10", .perc_ipi = "10", .perc_icms = "18"}), r, '3');
    m.store(line_row({.goods = "30"}), r, '3');
    // Freight, insurance and other expenses of one pair share an entry.
    m.store(line_row({.kind = "O", .product = "FRETE-SP", .goods = "5", .perc_ipi = "10", .perc_icms = "18"}), r, '3');
    m.store(line_row({.kind = "O", .product = "SEGUROS", .goods = "2", .perc_ipi = "10", .perc_icms = "18"}), r, '3');
    m.store(line_row({.kind = "O", .product = "FRET", .goods = "1", .perc_ipi = "10", .perc_icms = "18"}), r, '3');
    EXPECT_EQ(m.other_count(), 1u);
    EXPECT_EQ(m.other(1).amounts[15].value(), dec("5"));
    EXPECT_EQ(m.other(1).amounts[16].value(), dec("2"));
    EXPECT_EQ(m.other(1).amounts[17].value(), dec("1"));
    EXPECT_EQ(m.store(line_row({.kind = "X"}), r, '3'), StoreResult::skipped);
    m.apportion_other_lines();
    // Only the item with the pair's rates takes part.
    EXPECT_EQ(m.item(1).freight.value(), dec("5"));
    EXPECT_EQ(m.item(1).insurance.value(), dec("2"));
    EXPECT_EQ(m.item(1).other_expenses.value(), dec("1"));
    EXPECT_EQ(m.item(1).line_total.value(), dec("8"));  // freight, insurance and other expenses
    EXPECT_EQ(m.item(2).freight.value(), dec("0"));

    for (int pair = 2; pair <= 10; ++pair)
        ASSERT_EQ(m.store(line_row({.kind = "O", .goods = "1", .perc_ipi = std::to_string(pair)}), r, '3'),
                  StoreResult::stored);
    EXPECT_EQ(m.store(line_row({.kind = "O", .goods = "1", .perc_ipi = "11"}), r, '3'),
              StoreResult::too_many_rate_pairs);

    ItemModel full;
    for (int i = 0; i < 99; ++i) ASSERT_EQ(full.store(line_row({}), r, '3'), StoreResult::stored);
    EXPECT_EQ(full.store(line_row({.kind = "S"}), r, '3'), StoreResult::too_many_items);
}

// A charge line whose rate pair no item has is spread over all the goods by
// value, with its own ICMS, and the totals keep it; goods of no value leave
// the whole charge on the first item.
TEST(ItemModel, AChargeLineOfRatesNoItemHasIsSpreadOverAllTheGoods) {
    struct Case {
        std::vector<std::string> goods;
        std::string charge, charge_ipi, charge_icms;
        std::vector<std::string> received;
    } cases[] = {
        // Goods at IPI 10 / ICMS 18, freight at IPI 0 / ICMS 18: 48.780...
        // and 31.219... cut to 48.78 and 31.21, the cent left to the second.
        {{"2500", "1600"}, "80", "0", "18", {"48.78", "31.22"}},
        // Freight at a rate pair of its own beside a single item.
        {{"1000"}, "35.50", "5", "12", {"35.50"}},
        {{"0", "0"}, "10", "0", "18", {"10.00", "0.00"}},
    };
    FixedRoutines r;
    for (const Case& c : cases) {
        ItemModel m;
        Decimal goods, ipi, icms;
        const Decimal icms_rate = dec("18"), ipi_rate = dec("10");
        for (const std::string& g : c.goods) {
            // The legal figures of each line: ICMS 18 % and IPI 10 % of the goods.
            const Decimal value = dec(g), line_ipi = divide(value * ipi_rate, Decimal(100), 2, Rounding::half_away_from_zero),
                          line_icms = divide(value * icms_rate, Decimal(100), 2, Rounding::half_away_from_zero);
            m.store(line_row({.cst_ipi = "50", .goods = g, .ipi = line_ipi.str(), .perc_ipi = "10", .perc_icms = "18",
                              .base_icms = g, .value_icms = line_icms.str()}),
                    r, '3');
            goods += value;
            ipi += line_ipi;
            icms += line_icms;
        }
        const Decimal charge = dec(c.charge);
        const Decimal charge_icms = divide(charge * dec(c.charge_icms), Decimal(100), 2, Rounding::half_away_from_zero);
        ASSERT_EQ(m.store(line_row({.kind = "O", .product = "FRETE", .goods = c.charge, .perc_ipi = c.charge_ipi,
                                    .perc_icms = c.charge_icms, .base_icms = c.charge,
                                    .value_icms = charge_icms.str()}),
                          r, '3'),
                  StoreResult::stored);
        m.apportion_other_lines();
        m.prepare_icms('3');
        Decimal freight, freight_icms;
        for (std::size_t i = 0; i < c.goods.size(); ++i) {
            EXPECT_EQ(m.item(i + 1).freight.value(), dec(c.received[i])) << c.charge << " item " << i + 1;
            freight += m.item(i + 1).freight.value();
            // Each item's share is taxed at the item's rate, 18 %.
            freight_icms += divide(dec(c.received[i]) * icms_rate, Decimal(100), 2, Rounding::half_away_from_zero);
        }
        EXPECT_EQ(freight, charge);
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_frete, charge);
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_icms, icms + freight_icms) << c.charge;
        if (c.charge_icms == "18") {
            EXPECT_EQ(freight_icms, charge_icms) << c.charge;
        }
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_bc, goods + charge) << c.charge;
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_ipi, ipi);
        // What the invoice bills: goods, IPI and the charge.
        EXPECT_EQ(goods + sum_invoice_totals(m, {'3', false}).v_ipi + sum_invoice_totals(m, {'3', false}).v_frete, goods + ipi + charge);
    }
    // The demo's shipping-order invoice: ICMS 752.40 declared, 4,590.00 billed.
    {
        ItemModel m;
        m.store(line_row({.cst_ipi = "50", .goods = "2500", .ipi = "250", .perc_ipi = "10", .perc_icms = "18", .base_icms = "2500",
                          .value_icms = "450"}),
                r, '3');
        m.store(line_row({.cst_ipi = "50", .goods = "1600", .ipi = "160", .perc_ipi = "10", .perc_icms = "18", .base_icms = "1600",
                          .value_icms = "288"}),
                r, '3');
        m.store(line_row({.kind = "O", .product = "FRETE", .goods = "80", .perc_icms = "18", .base_icms = "80",
                          .value_icms = "14.40"}),
                r, '3');
        m.apportion_other_lines();
        m.prepare_icms('3');
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_frete, dec("80.00"));
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_icms, dec("752.40"));
        EXPECT_EQ(dec("4100") + sum_invoice_totals(m, {'3', false}).v_ipi + sum_invoice_totals(m, {'3', false}).v_frete, dec("4590.00"));
    }
}

TEST(ItemModel, IcmsPreparationSplitsTheFcpAndSumsTheTotals) {
    FixedRoutines r;
    ItemModel m;
    m.store(line_row({.cst = "00", .goods = "100", .perc_icms = "18", .base_icms = "100", .value_icms = "18",
                      .fcp_class = "S"}),
            r, '3');
    m.store(line_row({.cst = "00", .goods = "50", .perc_icms = "12", .base_icms = "50", .value_icms = "6"}), r, '3');
    m.prepare_icms('3');
    const ItemEntry& e = m.item(1);
    EXPECT_EQ(e.fcp_value.value(), dec("2.00"));
    EXPECT_EQ(e.p_icms.value(), dec("16.00"));
    EXPECT_EQ(e.v_icms.value(), dec("16.00"));
    EXPECT_EQ(e.p_fcp.value(), dec("2.00"));
    EXPECT_EQ(e.v_fcp.value(), dec("2.00"));
    EXPECT_EQ(m.item(2).p_icms.value(), dec("12.00"));  // no FCP: the whole rate
    const NfeTotals t = sum_invoice_totals(m, {'3', false});
    EXPECT_EQ(t.v_icms, dec("22.00"));
    EXPECT_EQ(t.v_fcp, dec("2.00"));
    EXPECT_EQ(t.v_bc, dec("150.00"));

    // Simples Nacional: CSOSN 500 adds its FCP ST to the retained total.
    ItemModel sn;
    InvoiceRow row = line_row({.goods = "100", .perc_icms = "18", .perc_subst = "18", .fcp_class = "S"});
    row.put(col::ANFLN_CSOSN, "500");
    row.set_value(col::ANFLN_BASE_SUBST, dec("200"));
    sn.store(row, r, '1');
    sn.prepare_icms('1');
    EXPECT_EQ(sn.item(1).fcp_st_value.value(), dec("4.00"));
    const NfeTotals snt = sum_invoice_totals(sn, {'1', false});
    EXPECT_EQ(snt.v_fcp_st_ret, dec("4.00"));
    EXPECT_TRUE(snt.v_fcp_st.is_zero());
    EXPECT_TRUE(sn.item(1).v_bc_st.value().is_zero());  // no member ran
}

// CST 51 with a 25 % base reduction and the register's 40 % deferral: the
// group as the NF-e defines it, worked out from its formulas (each product
// cut to the cent, as the item step keeps its figures).
TEST(ItemModel, DeferralGroupFromTheRegistersPercentage) {
    struct Case {
        std::string fcp_class;
        std::string rate, fcp;  // the state's rate (FCP included) and FCP
    } cases[] = {{"N", "12", "0"}, {"S", "12", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fcp_class);
        FixedRoutines r;  // deferral 40 %, state rate 12 %, FCP 2 %
        ItemModel m;
        m.store(line_row({.cst = "51", .goods = "200", .red = "25", .base_icms = "150", .fcp_class = c.fcp_class}), r,
                '3');
        m.prepare_icms('3');
        const ItemEntry& e = m.item(1);
        const auto cut_pct = [](const Decimal& base, const Decimal& rate) {
            return divide(base * rate, Decimal(100), 2);
        };
        const Decimal base = cut_pct(dec("200"), dec("75"));
        const Decimal rate = dec(c.rate) - dec(c.fcp);
        const Decimal op = cut_pct(base, rate), dif = cut_pct(op, dec("40"));
        EXPECT_EQ(e.v_bc.value(), base);
        EXPECT_EQ(e.v_bc.value(), dec("150.00"));
        EXPECT_EQ(e.p_red_bc.value(), dec("25"));
        EXPECT_EQ(e.p_icms.value(), rate);
        EXPECT_EQ(e.v_icms_op.value(), op);
        EXPECT_EQ(e.p_dif.value(), dec("40"));
        EXPECT_EQ(e.v_icms_dif.value(), dif);
        EXPECT_EQ(e.v_icms.value(), op - dif);
        if (c.fcp_class == "S") {
            const Decimal fcp_op = cut_pct(base, dec(c.fcp)), fcp_dif = cut_pct(fcp_op, dec("40"));
            EXPECT_EQ(e.fcp_operation.value(), fcp_op);
            EXPECT_EQ(e.p_fcp_dif.value(), dec("40"));
            EXPECT_EQ(e.v_fcp_dif.value(), fcp_dif);
            EXPECT_EQ(e.v_fcp_efet.value(), fcp_op - fcp_dif);
        }
        // The invoice's ICMS base counts the line once.
        EXPECT_EQ(sum_invoice_totals(m, {'3', false}).v_bc, base);
    }
}

// ---------------------------------------------------------------- the law's cases

// The shared arithmetic: a charge shared to the cent by the largest
// remainders, and the ICMS split from its FCP, each on its own rate.
TEST(InvoiceFigures, SharesToTheCentAndTheFcpSplit) {
    struct Share {
        std::string amount;
        std::vector<std::string> weights, shares;
    } const shares[] = {
        // 42.857.., 85.714.., 21.428..: cut 149.98, the cents to .857 and .428.
        {"150", {"1000", "2000", "500"}, {"42.86", "85.71", "21.43"}},
        {"35", {"1000", "2000", "500"}, {"10.00", "20.00", "5.00"}},
        // A credit is shared as its opposite, negative.
        {"-10", {"1", "1", "1"}, {"-3.34", "-3.33", "-3.33"}},
        // No weight at all: the first takes the whole.
        {"10", {"0", "0"}, {"10", "0"}},
    };
    for (const Share& c : shares) {
        std::vector<Decimal> weights;
        for (const std::string& w : c.weights) weights.push_back(dec(w));
        const std::vector<Decimal> got = pgms::apportion_cents(dec(c.amount), weights);
        ASSERT_EQ(got.size(), c.shares.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], dec(c.shares[i])) << c.amount << " " << i;
    }
    // 133.34 at 12 % + 2 %: 16.0008 -> 16.00 and 2.6668 -> 2.67.
    const pgms::IcmsSplit split = pgms::split_fcp(dec("133.34"), dec("14"), dec("18.67"), dec("2"));
    EXPECT_EQ(split.own_rate, dec("12"));
    EXPECT_EQ(split.own, dec("16.00"));
    EXPECT_EQ(split.fcp, dec("2.67"));
    const pgms::IcmsSplit whole = pgms::split_fcp(dec("133.34"), dec("7"), dec("9.33"), Decimal());
    EXPECT_EQ(whole.own, dec("9.33"));
    EXPECT_TRUE(whole.fcp.is_zero());
    // Only an operation inside the state bears an FCP of its own.
    EXPECT_TRUE(pgms::own_operation_fcp("5101"));
    EXPECT_TRUE(pgms::own_operation_fcp("1202"));
    EXPECT_FALSE(pgms::own_operation_fcp("6101"));
    EXPECT_FALSE(pgms::own_operation_fcp("7101"));
}

// An invoice's stored lines with their charges folded, figured and
// totalled as read_invoice_figures does.
pgms::InvoiceFigures folded_figures(std::vector<pgms::StoredLineAmounts> lines) {
    pgms::fold_charges_into_items(lines);
    pgms::InvoiceFigures f;
    for (const auto& s : lines) f.lines.push_back(pgms::figure_line(s, Decimal()));
    pgms::total_invoice(f);
    return f;
}

// The register and the proof read an invoice's figures as its NF-e states
// them. Insurance 35.00 stored at 7 % over goods of 1,000.00 at 18 % and
// 500.00 at 12 % (no item at 7 %): the NF-e shares it 23.33 / 11.67 and
// taxes each share at its item's rate (4.20 and 1.40), so the figures fold
// it into the items the same way: bases 1,023.33 and 511.67, ICMS 184.20
// and 61.40, ICMS of the invoice 245.60 (not 180 + 60 + 2.45 = 242.45).
// Freight at 18 % stays a line of its own, as some item is at 18 %.
TEST(InvoiceFigures, AChargeAtARateNoItemHasIsFoldedIntoTheItemsAsTheNfeStatesIt) {
    const auto line = [](std::string n, char kind, std::string product, const char* goods, const char* rate,
                         const char* base, const char* icms) {
        pgms::StoredLineAmounts s;
        s.line = std::move(n);
        s.kind = kind;
        s.product = std::move(product);
        s.fiscal_code = "5101";
        s.goods = dec(goods);
        s.icms_rate = dec(rate);
        s.icms_base = dec(base);
        s.icms = dec(icms);
        s.line_total = dec(goods);
        return s;
    };
    std::vector<pgms::StoredLineAmounts> lines = {
        line("01", 'P', "PARAFUSO", "1000", "18", "1000", "180"),
        line("02", 'P', "PORCA", "500", "12", "500", "60"),
        line("03", 'O', "SEGURO", "35", "7", "35", "2.45"),
    };
    const pgms::InvoiceFigures f = folded_figures(lines);
    EXPECT_EQ(f.lines[0].insurance, dec("23.33"));
    EXPECT_EQ(f.lines[0].icms_base, dec("1023.33"));
    EXPECT_EQ(f.lines[0].icms_own, dec("184.20"));
    EXPECT_EQ(f.lines[0].accounting, dec("1023.33"));
    EXPECT_EQ(f.lines[1].insurance, dec("11.67"));
    EXPECT_EQ(f.lines[1].icms_base, dec("511.67"));
    EXPECT_EQ(f.lines[1].icms_own, dec("61.40"));
    EXPECT_TRUE(f.lines[2].icms_base.is_zero());
    EXPECT_TRUE(f.lines[2].accounting.is_zero());
    EXPECT_EQ(f.icms_base, dec("1535"));
    EXPECT_EQ(f.icms_own, dec("245.60"));
    EXPECT_EQ(f.insurance, dec("35"));
    EXPECT_EQ(f.accounting, dec("1535"));

    // at the rate of an item: kept as stored
    std::vector<pgms::StoredLineAmounts> kept = {
        line("01", 'P', "PARAFUSO", "1000", "18", "1000", "180"),
        line("02", 'O', "FRETE", "100", "18", "100", "18"),
    };
    pgms::fold_charges_into_items(kept);
    EXPECT_EQ(kept[0].icms_base, dec("1000"));
    EXPECT_EQ(kept[1].icms, dec("18"));
    EXPECT_EQ(kept[1].line_total, dec("100"));
}

// Several charges at one rate pair no item has are summed before they are
// shared, in the invoice's figures as in the NF-e, so that both state the
// same cent. Goods 1,000.00 at 18 % and 2,000.00 at 12 % (weights 1 and 2);
// at 7 %: two freights of 10.00 (base 10.00 each, ICMS 0.70) and an other
// charge of 0.01 with financial expenses of 0.01 (no base).
//   Freight 20.00: 6.666.. and 13.333.. cut to 6.66 and 13.33, the cent
//   left to the first (.666 above .333): 6.67 and 13.33. Shared line by
//   line it would be 3.33 and 6.67 twice: 6.66 and 13.34, a cent apart.
//   Base 20.00 the same: 1,006.67 and 2,013.33; ICMS 6.67 x 18 % = 1.2006
//   -> 1.20 and 13.33 x 12 % = 1.5996 -> 1.60: 181.20 and 241.60 (each
//   vBC x pICMS: 181.2006 and 241.5996).
//   Other 0.01 and financial 0.01, each shared apart (0.0033.. and
//   0.0066..: the cent to the second): 0.00 and 0.02 (summed first, 0.02
//   would give 0.01 and 0.01).
//   Line values 10.00 + 10.00 + 0.02 = 20.02: 6.6733.. and 13.3466.. cut
//   to 6.67 and 13.34, the cent to the second: 1,006.67 and 2,013.35.
TEST(InvoiceFigures, ChargesOfOneRatePairAreSharedOnceAsTheNfeSharesThem) {
    struct Charge {
        std::string product, goods, financial, base, icms, total;
    };
    const Charge charges[] = {{"FRETE", "10", "0", "10", "0.70", "10"},
                              {"FRETE", "10", "0", "10", "0.70", "10"},
                              {"TAXA", "0.01", "0.01", "0", "0", "0.02"}};
    const std::pair<const char*, const char*> goods[] = {{"1000", "18"}, {"2000", "12"}};

    // The invoice's figures.
    std::vector<pgms::StoredLineAmounts> lines;
    for (const auto& [value, rate] : goods) {
        pgms::StoredLineAmounts s;
        s.line = "0" + std::to_string(lines.size() + 1);
        s.fiscal_code = "5101";
        s.goods = s.icms_base = s.line_total = dec(value);
        s.icms_rate = dec(rate);
        s.icms = pgms::rate_of(s.icms_base, s.icms_rate);
        lines.push_back(s);
    }
    for (const Charge& c : charges) {
        pgms::StoredLineAmounts s;
        s.line = "0" + std::to_string(lines.size() + 1);
        s.kind = 'O';
        s.product = c.product;
        s.fiscal_code = "5101";
        s.goods = dec(c.goods);
        s.other_expenses = dec(c.financial);
        s.icms_rate = dec("7");
        s.icms_base = dec(c.base);
        s.icms = dec(c.icms);
        s.line_total = dec(c.total);
        lines.push_back(s);
    }
    const pgms::InvoiceFigures f = folded_figures(lines);
    EXPECT_EQ(f.lines[0].freight, dec("6.67"));
    EXPECT_EQ(f.lines[1].freight, dec("13.33"));
    EXPECT_EQ(f.lines[0].other_expenses, dec("0.00"));
    EXPECT_EQ(f.lines[1].other_expenses, dec("0.02"));
    EXPECT_EQ(f.lines[0].icms_base, dec("1006.67"));
    EXPECT_EQ(f.lines[1].icms_base, dec("2013.33"));
    EXPECT_EQ(f.lines[0].icms_own, dec("181.20"));
    EXPECT_EQ(f.lines[1].icms_own, dec("241.60"));
    EXPECT_EQ(f.lines[0].accounting, dec("1006.67"));
    EXPECT_EQ(f.lines[1].accounting, dec("2013.35"));
    EXPECT_EQ(f.accounting, dec("3020.02"));
    for (std::size_t n = 2; n < f.lines.size(); ++n) EXPECT_TRUE(f.lines[n].accounting.is_zero()) << n;

    // The NF-e's items of the same invoice state the same amounts.
    FixedRoutines r;
    ItemModel m;
    for (const auto& [value, rate] : goods) {
        InvoiceRow ir = line_row({.goods = value, .perc_icms = rate, .base_icms = value,
                                  .value_icms = pgms::rate_of(dec(value), dec(rate)).str()});
        ir.set_value(col::ANFLN_VALOR_LINHA, dec(value));
        ASSERT_EQ(m.store(ir, r, '3'), StoreResult::stored);
    }
    for (const Charge& c : charges) {
        InvoiceRow ir = line_row(
            {.kind = "O", .product = c.product, .goods = c.goods, .perc_icms = "7", .base_icms = c.base, .value_icms = c.icms});
        ir.set_value(col::ANFLN_VALOR_DSPFIN, dec(c.financial));
        ir.set_value(col::ANFLN_VALOR_LINHA, dec(c.total));
        ASSERT_EQ(m.store(ir, r, '3'), StoreResult::stored);
    }
    m.apportion_other_lines();
    m.prepare_icms('3');
    ASSERT_EQ(m.item_count(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const ItemEntry& e = m.item(i + 1);
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(e.freight.value(), f.lines[i].freight);
        EXPECT_EQ(e.other_expenses.value() + e.financial_expenses.value(), f.lines[i].other_expenses);
        EXPECT_EQ(e.v_bc.value(), f.lines[i].icms_base);
        EXPECT_EQ(e.v_icms.value(), f.lines[i].icms_own);
    }
    const NfeTotals t = sum_invoice_totals(m, {'3', false});
    EXPECT_EQ(t.v_frete, f.freight);
    EXPECT_EQ(t.v_outro, f.other_expenses);
    EXPECT_EQ(t.v_bc, f.icms_base);
    EXPECT_EQ(t.v_icms, f.icms_own);
}

// The NF-e's figures of an invoice's items against the law, each case's
// values worked out in its comment (a tax is its base times its rate,
// rounded to the cent; PIS and COFINS are not split here). The state
// rates the routines give: internal 18 %, of which FCP 2 %.
TEST(ItemModel, FiguresOfTheLawsCases) {
    struct Row {
        LineSpec spec;
        std::vector<std::pair<col::Column, std::string_view>> more;
    };
    struct Expect {
        std::size_t item;
        std::string_view field;
        std::string value;
    };
    const auto value_of = [](const ItemEntry& e, std::string_view f) -> Decimal {
        if (f == "vBC") return e.v_bc.value();
        if (f == "pICMS") return e.p_icms.value();
        if (f == "vICMS") return e.v_icms.value();
        if (f == "pFCP") return e.p_fcp.value();
        if (f == "vFCP") return e.v_fcp.value();
        if (f == "pICMSST") return e.p_icms_st.value();
        if (f == "vICMSST") return e.v_icms_st.value();
        if (f == "pFCPST") return e.p_fcp_st.value();
        if (f == "vFCPST") return e.v_fcp_st.value();
        if (f == "vFrete") return e.freight.value();
        if (f == "vSeg") return e.insurance.value();
        if (f == "vOutro") return e.other_expenses.value();
        if (f == "line") return e.line_total.value();
        ADD_FAILURE() << "no field " << f;
        return Decimal();
    };
    struct Case {
        std::string name;
        std::vector<Row> rows;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        // SP to RN, CST 00, stored at the register's 7 %: base 1,000.00 x
        // 7 % = 70.00. Between states the origin's ICMS is the interstate
        // rate whole; the destination's FCP is no part of it.
        {"interstate sale with an FCP class: no own FCP",
         {{{.cst = "00", .goods = "1000", .perc_icms = "7", .base_icms = "1000", .value_icms = "70",
            .fcp_class = "S"},
           {{col::ANFLN_COD_FISCAL, "6101"}}}},
         {{1, "pICMS", "7.00"}, {1, "vICMS", "70.00"}, {1, "pFCP", "0"},
          {1, "vFCP", "0"}}},
        // SP to RN, CST 10: ST base 1,587.78 at RN's 18 % + FCP 2 % (20 %
        // stored): stored ST 1,587.78 x 20 % = 317.5560 -> 317.56 less the
        // own 70.00 = 247.56. vFCPST = 1,587.78 x 2 % = 31.7556 -> 31.76 (no
        // own FCP to take off between states); vICMSST = 1,587.78 x 18 % =
        // 285.8004 -> 285.80 less 70.00 = 215.80 = 247.56 - 31.76.
        {"interstate substitution: the FCP-ST whole",
         {{{.cst = "10", .goods = "1000", .perc_icms = "7", .base_icms = "1000", .value_icms = "70",
            .perc_subst = "20", .fcp_class = "S"},
           {{col::ANFLN_COD_FISCAL, "6401"}, {col::ANFLN_BASE_SUBST, "1587.78"}, {col::ANFLN_VALOR_SUBST, "247.56"}}}},
         {{1, "vICMS", "70.00"}, {1, "vFCP", "0"}, {1, "pICMSST", "18.00"},
          {1, "vICMSST", "215.80"}, {1, "pFCPST", "2.00"}, {1, "vFCPST", "31.76"}}},
        // Within SP, 12 % + FCP 2 % on 133.34: ICMS 133.34 x 12 % = 16.0008
        // -> 16.00, FCP 133.34 x 2 % = 2.6668 -> 2.67 (each its own rate,
        // rounded; the stored 14 % gives 18.6676 -> 18.67).
        {"internal sale: ICMS and FCP each rounded",
         {{{.cst = "00", .goods = "133.34", .perc_icms = "14", .base_icms = "133.34", .value_icms = "18.67",
            .fcp_class = "S"},
           {{col::ANFLN_COD_FISCAL, "5101"}}}},
         {{1, "pICMS", "12.00"}, {1, "vICMS", "16.00"}, {1, "pFCP", "2.00"},
          {1, "vFCP", "2.67"}}},
        // Within SP, CST 10, 18 % + FCP 2 % on 100.00 (stored 20.00); ST base
        // 140.00 at 20 %: stored 28.00 - 20.00 = 8.00. The own ICMS 18.00 and
        // FCP 2.00; FCP-ST = 140.00 x 2 % - 2.00 = 0.80; ICMS-ST = 140.00 x
        // 18 % - 18.00 = 7.20 (each less its own part, 7.20 + 0.80 = 8.00).
        {"internal substitution: each less its own part",
         {{{.cst = "10", .goods = "100", .perc_icms = "20", .base_icms = "100", .value_icms = "20",
            .perc_subst = "20", .fcp_class = "S"},
           {{col::ANFLN_COD_FISCAL, "5401"}, {col::ANFLN_BASE_SUBST, "140"}, {col::ANFLN_VALOR_SUBST, "8"}}}},
         {{1, "vICMS", "18.00"}, {1, "vFCP", "2.00"}, {1, "vICMSST", "7.20"},
          {1, "vFCPST", "0.80"}}},
        // Freight 150.00 and insurance 35.00 over goods of 1,000.00,
        // 2,000.00 and 500.00 (3,500.00): freight 42.857, 85.714, 21.428 ->
        // cut 42.85, 85.71, 21.42 (149.98), the two cents left to the largest
        // parts cut off (.008, .007): 42.86, 85.71, 21.43; insurance 10.00,
        // 20.00, 5.00 exactly.
        {"freight and insurance by value to the cent",
         {{{.goods = "1000"}, {}},
          {{.goods = "2000"}, {}},
          {{.goods = "500"}, {}},
          {{.kind = "O", .product = "FRETE", .goods = "150"}, {}},
          {{.kind = "O", .product = "SEGURO", .goods = "35"}, {}}},
         {{1, "vFrete", "42.86"}, {2, "vFrete", "85.71"}, {3, "vFrete", "21.43"},
          {1, "vSeg", "10.00"}, {2, "vSeg", "20.00"}, {3, "vSeg", "5.00"},
          {1, "line", "1052.86"}, {2, "line", "2105.71"}, {3, "line", "526.43"}}},
        // Insurance 35.00 stored at 7 % over goods of 1,000.00 at 18 % and
        // 500.00 at 12 %: shares 23.333 and 11.667 -> 23.33 and 11.67 (the
        // cent to the larger part cut off). Each share is taxed at its item's
        // rate: 23.33 x 18 % = 4.1994 -> 4.20, 11.67 x 12 % = 1.4004 -> 1.40;
        // vBC 1,023.33 and 511.67, vICMS 184.20 (1,023.33 x 18 % = 184.1994)
        // and 61.40 (511.67 x 12 % = 61.4004).
        {"a charge at another rate is taxed at each item's rate",
         {{{.goods = "1000", .perc_icms = "18", .base_icms = "1000", .value_icms = "180"},
           {{col::ANFLN_COD_FISCAL, "5101"}}},
          {{.goods = "500", .perc_icms = "12", .base_icms = "500", .value_icms = "60"}, {{col::ANFLN_COD_FISCAL, "5101"}}},
          {{.kind = "O", .product = "SEGURO", .goods = "35", .perc_icms = "7", .base_icms = "35", .value_icms = "2.45"},
           {}}},
         {{1, "vSeg", "23.33"}, {2, "vSeg", "11.67"}, {1, "vBC", "1023.33"},
          {1, "vICMS", "184.20"}, {2, "vBC", "511.67"}, {2, "vICMS", "61.40"}}},
        // PIS-ST 1.65 % and COFINS-ST 7.60 % of 400.00 (6.60 and 30.40),
        // written to add to the invoice's value: the line's value 437.00
        // carries them, and vNF = 400.00 + 6.60 + 30.40 agrees. A freight of
        // 10.00 with its own PIS-ST 0.17 and COFINS-ST 0.76 (its value
        // 10.93) brings them to the item's value: 447.93.
        {"PIS and COFINS of substitution in the line's value",
         {{{.kind = "O", .product = "FRETE", .goods = "10"},
           {{col::ANFLN_VALOR_PISST, "0.17"}, {col::ANFLN_VALOR_COFST, "0.76"}, {col::ANFLN_VALOR_LINHA, "10.93"}}},
          {{.goods = "400"},
           {{col::ANFLN_VALOR_LINHA, "437"}, {col::ANFLN_BASE_PISST, "400"}, {col::ANFLN_PERC_PISST, "1.65"},
            {col::ANFLN_VALOR_PISST, "6.60"}, {col::ANFLN_BASE_COFST, "400"}, {col::ANFLN_PERC_COFST, "7.60"},
            {col::ANFLN_VALOR_COFST, "30.40"}}}},
         {{1, "line", "447.93"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedRoutines r;
        r.rates = {dec("18"), dec("2")};
        ItemModel m;
        for (const Row& row : c.rows) {
            InvoiceRow ir = line_row(row.spec);
            // A line's value as stored: goods and the ST charged.
            ir.set_value(col::ANFLN_VALOR_LINHA, dec(row.spec.goods));
            for (const auto& [column, text] : row.more) {
                if (column == col::ANFLN_COD_FISCAL) ir.put(column, text);
                else ir.set_value(column, dec(text));
                if (column == col::ANFLN_VALOR_SUBST)
                    ir.set_value(col::ANFLN_VALOR_LINHA, dec(row.spec.goods) + dec(text));
            }
            ASSERT_EQ(m.store(ir, r, '3'), StoreResult::stored);
        }
        m.apportion_other_lines();
        m.prepare_icms('3');
        for (const Expect& e : c.expected)
            EXPECT_EQ(value_of(m.item(e.item), e.field), dec(e.value)) << e.field << " of item " << e.item;
        // Every item taxed in full keeps vICMS within a cent of vBC x pICMS
        // (the national rule's tolerance).
        for (std::size_t n = 1; n <= m.item_count(); ++n) {
            const ItemEntry& e = m.item(n);
            if (e.p_icms.value().is_zero()) continue;
            const Decimal exact = divide(e.v_bc.value() * e.p_icms.value(), Decimal(100), 6);
            EXPECT_LE((e.v_icms.value() - exact).abs(), dec("0.01")) << "item " << n;
        }
        // The invoice's value agrees with its items' values.
        EXPECT_EQ(totals_refusal(sum_invoice_totals(m, {'3', false})), std::nullopt);
    }
}

// ---------------------------------------------------------------- refusals

// The generator fed from memory, with the routines that would read the
// database answering nothing.
class GeneratorFromMemory : public ::testing::Test {
protected:
    void SetUp() override {
        NfeRunParameters p;
        p.emission_type.set("1");
        p.utc_offset.set("-03");
        p.emitter_cnpj.set("12345678000195");
        p.emitter_uf_code.set("35");
        gen_.begin_run(p, folder_, "20200305101530", NfeSession{}, dec("40"), dec("7"));
    }

    InvoiceRow header(std::string_view model = "55") {
        return fetched({{col::ANFCD_TIPO_NOTA, "S"}, {col::ANFCD_NUM_NOTA, "0000000123"},
                        {col::ANFCD_DATA_EMISSAO, "20200305"}, {col::ATINF_MODELO, model},
                        {col::COD_SERIE_NFE, "001"}, {col::ATINF_FINALIDADE, "1"}, {col::ATINF_INDPRES, "1"},
                        {col::AEMDF_CONS_FINAL, "0"}, {col::ANFLN_TIPO_LINHA, "P"}, {col::ANFLN_VALOR_ENTR, "10"},
                        {col::ANFLN_QTD_IMP, "1"}, {col::ANFLN_VALOR_UNIT, "10"},
                        {col::ANFLN_VALOR_LINHA, "10"}, {col::ANFLN_COD_TRIB, "00"}, {col::ANFLN_COD_ORIG, "0"}});
    }
    std::optional<std::string> write(std::vector<InvoiceRow> rows, bool fail_at_end = false) {
        MemoryRowSource source(std::move(rows), fail_at_end);
        WrittenFile file{};
        path_.clear();
        return gen_.write_invoice(source, file, path_);
    }
    bool folder_empty() const { return std::filesystem::is_empty(folder_); }

    ScopedFake refs_{routines::CHK00183, [](Args) { return 0; }};
    ScopedFake rates_{routines::CHK00084, [](Args) { return 0; }};
    ScopedFake benefit_{routines::CHK00171, [](Args) { return 0; }};
    // The party's and items' lookups find nothing.
    ScopedFake email_{routines::CHK00197, [](Args) { return 0; }};
    ScopedFake customer_code_{routines::CHK00260, [](Args) { return 0; }};
    ScopedFake item_{routines::CHK00043, [](Args) { return 0; }};
    ScopedFake notes_{routines::CHK00160, [](Args) { return 0; }};
    ScopedFake fci_{routines::CHK00071, [](Args a) { return text_store(a[8].bytes(), "00003"), 0; }};
    ScopedFake unit_{routines::CHK00022, [](Args) { return 0; }};
    erp::testing::TempFolder temp_;
    std::string folder_ = temp_.path().string(), path_;
    NfeXmlGenerator gen_;
};

// The shipping-order invoice: goods at IPI 10 % / ICMS 18 % and a freight
// line at IPI 0 / ICMS 18 % that no item shares. The NF-e declares the
// freight and its ICMS, and bills what the invoice bills.
TEST_F(GeneratorFromMemory, AFreightLineOfOtherRatesReachesTheTotals) {
    const auto line = [&](std::string number, std::string kind, std::string product, std::string goods,
                          std::string perc_ipi, std::string ipi, std::string icms, std::string total) {
        InvoiceRow row = header();
        MemoryRowSource one({fetched({{col::ANFCD_TIPO_NOTA, "S"}, {col::ANFCD_NUM_NOTA, "0000000123"},
                                      {col::ANFCD_DATA_EMISSAO, "20200305"}, {col::ATINF_MODELO, "55"},
                                      {col::COD_SERIE_NFE, "001"}, {col::ATINF_FINALIDADE, "1"},
                                      {col::ATINF_INDPRES, "1"}, {col::AEMDF_CONS_FINAL, "0"},
                                      {col::ANFLN_LINHA_NOTA, number},
                                      {col::ANFLN_TIPO_LINHA, kind}, {col::ANFLN_PRODUTO, product},
                                      {col::ANFLN_COD_TRIB, "00"}, {col::ANFLN_COD_ORIG, "0"},
                                      {col::ANFLN_VALOR_ENTR, goods},
                                      {col::ANFLN_QTD_IMP, "1"}, {col::ANFLN_VALOR_UNIT, goods},
                                      {col::ANFLN_PERC_IPI, perc_ipi}, {col::ANFLN_BASE_IPI, perc_ipi == "0" ? "0" : goods},
                                      {col::ANFLN_CST_IPI, perc_ipi == "0" ? "" : "50"},
                                      {col::ANFLN_VALOR_IPI, ipi}, {col::ANFLN_PERC_ICMS, "18"},
                                      {col::ANFLN_BASE_ICMS, goods}, {col::ANFLN_VALOR_ICMS, icms},
                                      {col::ANFLN_VALOR_LINHA, total}})});
        Decimal factor;
        fetch_invoice_row(one, row, factor);
        return row;
    };
    ASSERT_EQ(write({line("01", "P", "PARAFUSO", "2500", "10", "250", "450", "2750"),
                     line("02", "P", "PORCA", "1600", "10", "160", "288", "1760"),
                     line("03", "O", "FRETE", "80", "0", "0", "14.40", "80")}),
              std::nullopt);
    std::string xml;
    for (const auto& f : std::filesystem::directory_iterator(folder_)) xml = erp::testing::file_bytes(f.path());
    const auto total = [&](std::string tag) {
        const std::size_t at = xml.find("<ICMSTot>");
        const std::size_t from = xml.find("<" + tag + ">", at) + tag.size() + 2;
        return xml.substr(from, xml.find("</" + tag + ">", from) - from);
    };
    // The law's figures: ICMS 18 % of each line, IPI 10 % of the goods.
    EXPECT_EQ(total("vFrete"), "80.00");
    EXPECT_EQ(total("vICMS"), "752.40");  // 450.00 + 288.00 + 14.40
    EXPECT_EQ(total("vNF"), "4590.00");   // 2500 + 1600 + 410 + 80
}

TEST_F(GeneratorFromMemory, AnInvoiceThatCannotBeWrittenWholeLeavesNothing) {
    ASSERT_EQ(write({header()}), std::nullopt);
    EXPECT_EQ(gen_.nfi_number().view(), "0000000041");
    EXPECT_TRUE(path_.starts_with(folder_ + "\\")) << path_;
    EXPECT_TRUE(path_.ends_with("-nfe.XML")) << path_;
    // The folder stays the one the run opened: only its files go.
    for (const auto& f : std::filesystem::directory_iterator(folder_)) std::filesystem::remove(f.path());

    struct Case {
        std::string why;
        std::vector<InvoiceRow> rows;
        bool fail = false;
    };
    std::vector<InvoiceRow> hundred(100, header());
    InvoiceRow short_line = header();
    short_line.put(col::ANFLN_VALOR_LINHA, "9");
    // Without its purpose, final-consumer or presence indicator the file
    // would carry empty elements the authority rejects.
    InvoiceRow no_purpose = header(), no_consumer = header(), no_presence = header();
    no_purpose.put(col::ATINF_FINALIDADE, " ");
    no_consumer.put(col::AEMDF_CONS_FINAL, "");
    no_presence.put(col::ATINF_INDPRES, "7");
    // A line saved without the origin of its goods.
    InvoiceRow no_origin = header();
    no_origin.put(col::ANFLN_LINHA_NOTA, "02");
    no_origin.put(col::ANFLN_COD_ORIG, "N");
    std::vector<Case> cases = {
        {"LINHA 02: ORIGEM DA MERCADORIA N INVALIDA", {no_origin}},
        {"FINALIDADE DA NF-E NAO CADASTRADA NO TIPO DE NOTA", {no_purpose}},
        {"INDICADOR DE CONSUMIDOR FINAL NAO CADASTRADO NO CLIENTE", {no_consumer}},
        {"INDICADOR DE PRESENCA NAO CADASTRADO NO TIPO DE NOTA", {no_presence}},
        // The lines' value is not what the groups' totals give: the
        // authority would reject the file.
        {"TOTAL DA NF 10.00 DIFERE DA SOMA DOS VALORES 9.00", {short_line}},
        {"ERRO NA LEITURA DA NOTA FISCAL", {}, true},
        {"NOTA FISCAL NAO ENCONTRADA", {}},
        {"CHAVE DE ACESSO INVALIDA", {header("  ")}},
        {"MAIS DE 99 LINHAS DE PRODUTO E SERVICO", hundred},
        {"ERRO NA LEITURA DAS LINHAS DA NOTA FISCAL", {header(), header()}, true},
    };
    for (Case& c : cases) {
        EXPECT_EQ(write(std::move(c.rows), c.fail), c.why);
        EXPECT_TRUE(folder_empty()) << c.why;
        EXPECT_EQ(gen_.nfi_number().view(), "0000000041") << c.why;  // no number kept for it
    }
    // A folder that cannot take the file.
    std::filesystem::remove_all(folder_);
    EXPECT_EQ(write({header()}), "ERRO AO CRIAR O ARQUIVO XML");
    EXPECT_EQ(gen_.nfi_number().view(), "0000000041");
}

}  // namespace
}  // namespace erp::sls
