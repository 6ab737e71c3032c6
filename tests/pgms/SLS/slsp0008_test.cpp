// SLSP0008, the invoice lines screen: the load, the line and order events,
// the field checks, prices, discounts and taxes (the worked examples), and
// the save of one line with the header totals in one transaction.
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00061.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "routines/CHK/CHK00181.hpp"
#include "routines/CHK/CHK00256.hpp"
#include "routines/INS/DA034N04.hpp"
#include "routines/SLS/SLSV0008.hpp"
#include "routines/UPD/DA027C09.hpp"
#include "tests/pgms/SLS/slsp0008_rig.hpp"
#include "tests/support/register_list_pick.hpp"

#include "runtime/screen/terminal.hpp"

namespace erp::sls::testing::slsp0008_test {
namespace {

#define SNAP(m) (B8(snapshot) + offsetof(::erp::sls::LineSnapshot, m))

class Lines : public LinesScreenTest {};

std::vector<StoredLine> numbered(std::initializer_list<int> numbers) {
    std::vector<StoredLine> out;
    for (int n : numbers) out.push_back({n});
    return out;
}

// ---------------------------------------------------------------- load

TEST_P(Lines, StartedWithAnInvoiceLoadsItAndItsLinesBeforeTheScreen) {
    struct Case {
        std::vector<StoredLine> lines;
        std::string last, count, next, mode;
    } cases[] = {
        {numbered({1, 2, 3}), "03", "03", "04", "A"},
        {numbered({1, 2, 5}), "05", "03", "05", "A"},
        {{}, "00", "00", "01", "I"},
    };
    for (const Case& c : cases) {
        invoice.lines = c.lines;
        start_with("0000000090");
        close();
        rerun();
        const std::string s = fe.screens().back().data;
        EXPECT_EQ(s.substr(B8(last_line_number), 2), c.last);
        EXPECT_EQ(s.substr(B8(invoice_line_count), 2), c.count);
        EXPECT_EQ(s.substr(B8(next_line_number), 2), c.next);
        EXPECT_EQ(s.substr(B8(current_line), 2), "01");
        EXPECT_EQ(s.substr(B8(mode), 1), c.mode);
        EXPECT_EQ(s.substr(B8(invoice_status_text), 7), "EMITIDA");
        EXPECT_EQ(s.substr(B8(start_mode), 1), "1");
        fe = screen::ScriptedFrontEnd{};
        called.clear();
    }
}

TEST_P(Lines, ARefusedInvoiceShowsItsMessageInABoxWithoutTheScreen) {
    invoice.refusal = 847;
    start_with("0000000090");
    run();
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(count_called("SLSV0008"), 1u);  // the lines are not read
    EXPECT_GE(count_called("DA019R01"), 1u);  // the end step releases the locks
}

TEST_P(Lines, FromTheMenuNoInvoiceIsReadAndTheSavedTypeComesBack) {
    settings = "EIS";
    close();
    run();
    EXPECT_EQ(count_called("SLSV0008"), 0u);
    EXPECT_EQ(last(B8(invoice_type), 1), "E");
    EXPECT_EQ(last(B8(new_line_origin), 2), "IS");
}

TEST_P(Lines, OtherLinesGoToTheirTotalsAndSuframaComesOffTheLinesTotal) {
    invoice.lines = {{1, 'O', "FRETE01", "100.00", "0", "100.00"},
                     {2, 'O', "SEGURO", "30.00", "0", "30.00"},
                     {3, 'O', "EMBALAGEM", "5.00", "0", "5.00"},
                     {4, 'P', "PARAFUSO", "50.00", "50.00", "50.00"}};
    start_with("0000000090");
    close();
    run();
    EXPECT_EQ(last(T8(freight_total), 12), "000000010000");
    EXPECT_EQ(last(T8(insurance_total), 12), "000000003000");
    EXPECT_EQ(last(T8(other_total), 12), "000000000500");
    EXPECT_EQ(last(T8(lines_value_total), 12), "000000018500");
}

TEST_P(Lines, TheSuframaValueComesOffTheLinesTotalEvenAfterAReaderError) {
    invoice.lines = {{1, 'P', "PARAFUSO", "1000.00", "1000.00", "1000.00"}};
    invoice.load_refusal = 1599;
    on[routines::SLSV0008] = [this](Args a) {
        reader(a);
        if (std::string(a[0].data, 10) == "NUMERO-NFF") put(a[45], "000000007000");
    };
    start_with("0000000090");
    run();
    // The load failed: the box, no screen; the total it left is checked on a
    // second start from the menu that reads the same invoice by hand.
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    fe = screen::ScriptedFrontEnd{};
    area.start_mode.set(" ");
    event("NUMERO-NFF", {{B8(invoice_number), "0000000090"}});
    event("WIN-SLSP0008");
    close();
    rerun();
    EXPECT_EQ(last_result(), "01599");
    EXPECT_EQ(last(T8(lines_value_total), 12), "000000093000");
}

// ---------------------------------------------------------------- invoice and line number

TEST_P(Lines, UsedLinesCountObservationsOnlyInModeN) {
    invoice.counts = "100205";
    for (const char* mode : {"N", "S"}) {
        sales_parameters.replace(151, 1, mode);
        start_with("0000000090");
        close();
        rerun();
        EXPECT_EQ(last(B8(used_lines), 3), std::string(mode) == "N" ? "017" : "012") << mode;
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Lines, LineNumberChecks) {
    struct Case {
        std::string counts, number, mode_param, expected;
    } cases[] = {
        {"000000", "00", "N", "01086"},  // zero first, whatever else holds
        {"120000", "00", "N", "01086"},
        {"120000", "01", "N", "00987"},  // 12 of 12
        {"110000", "01", "N", "00000"},
        {"990000", "01", "S", "00987"},  // mode "S": only at 99
        {"500000", "01", "S", "00000"},
    };
    for (const Case& c : cases) {
        invoice.counts = c.counts;
        sales_parameters.replace(151, 1, c.mode_param);
        start_with("0000000090");
        event("LINHA-NFF", {{L8(anfln_linha_nota), c.number}});
        close();
        rerun();
        EXPECT_EQ(last_result(), c.expected) << c.counts << " " << c.number;
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Lines, NewLineOriginComesFromTheSettingsOnOutputInvoices) {
    settings = "SIS";
    start_with("0000000090");
    event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
    close();
    run();
    EXPECT_EQ(last(B8(line_origin), 1), "I");
}

TEST_P(Lines, OrderChecks) {
    struct Case {
        std::string customer, representative, carrier, flags, expected;
    } cases[] = {
        {"00141", "00141", "00000", "N", "00848"},
        {"00140", "00999", "00000", "N", "01565"},
        {"00140", "00141", "00007", "S", "01566"},
        {"00140", "00141", "00007", "N", "00000"},
        {"00140", "00141", "00000", "NSNNNN", "01567"},
        {"00140", "00141", "00000", "NNNNNSN", "01568"},
        {"00140", "00141", "00000", "NNNNNNS", "01569"},
    };
    for (const Case& c : cases) {
        on[routines::CHK00256] = [c](Args a) {
            put(a[2], "C");
            put(a[3], c.customer);
            put(a[6], c.carrier);
            put(a[8], "99");   // payment terms
            put(a[10], "99");  // delivery terms
            put(a[11], "99");  // transport mode
            put(a[21], c.representative);
        };
        called.clear();
        start_with("0000000090");
        event("NUMERO-PEDIDO", {{L8(anfln_pedido), "0000000555"}, {B8(compare_carriers), c.flags}});
        close();
        rerun();
        EXPECT_EQ(last_result(), c.expected) << c.customer << c.representative;
        // The order is locked only after its checks, the earlier order locks
        // released first.
        if (c.expected == "00000") {
            const auto release = std::find(called.begin(), called.end(), "DA019R01");
            const auto lock = std::find(called.begin(), called.end(), "CHK00250");
            EXPECT_TRUE(release < lock);
        } else {
            EXPECT_EQ(count_called("CHK00250"), 0u);
        }
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Lines, AnOtherRepresentativeIsRefusedOnAnExistingLineToo) {
    on[routines::CHK00256] = [](Args a) {
        put(a[2], "C");
        put(a[3], "00140");
        put(a[21], "00999");
    };
    invoice.lines = numbered({1});
    start_with("0000000090");
    event("NUMERO-PEDIDO", {{L8(anfln_pedido), "0000000555"}, {B8(compare_carriers), "SSSSSSS"}});
    close();
    run();
    EXPECT_EQ(last(B8(mode), 1), "A");
    EXPECT_EQ(last_result(), "01565");
}

TEST_P(Lines, ACreditSituationThatRefusesGives1076) {
    on[routines::CHK00129] = [](Args a) { put(a[4], "N"); };
    start_with("0000000090");
    run();
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_TRUE(fe.screens().empty());
}

// ---------------------------------------------------------------- field checks

TEST_P(Lines, DeliveredQuantityAgainstTheOrderBalance) {
    for (const auto& [quantity, expected] : {std::pair{"00000008000", "00000"}, {"00000008001", "00489"}}) {
        start_with("0000000090");
        event("QTD-LINHA-NFF", {{B8(line_origin), "P"},
                                {T8(deduct_order_quantity), "S"},
                                {D8(balance_by_quantity), "00000005000"},
                                {SNAP(qtd_entr), "00000003000"},
                                {L8(anfln_qtd_entr), quantity}});
        close();
        rerun();
        EXPECT_EQ(last_result(), expected) << quantity;
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Lines, SalesMultipleIgnoresThousandths) {
    for (const auto& [quantity, expected] : {std::pair{"00000010005", "00000"}, {"00000010010", "00236"}}) {
        start_with("0000000090");
        event("QTD-LINHA-NFF1",
              {{B8(line_origin), "I"}, {L8(sales_multiple), "00000005000"}, {L8(anfln_qtd_entr), quantity}});
        close();
        rerun();
        EXPECT_EQ(last_result(), expected) << quantity;
        fe = screen::ScriptedFrontEnd{};
    }
}

// CHK00165 answering class `cls` and the given flags ("S" at each number).
std::function<void(Args)> fiscal_operation(std::string cls, std::initializer_list<int> yes_list,
                                           std::string f1 = "10000000000", std::string f2 = "10000000000",
                                           std::string f5 = "10000000000") {
    const std::vector<int> yes(yes_list);
    return [=](Args a) {
        put(a[3], "5102    ");
        put(a[4], cls);
        for (int n = 1; n <= 48; ++n) put(a[7 + n], "N");
        for (int n : yes) put(a[7 + n], "S");
        put(a[56], f1);
        put(a[57], f2);
        put(a[58], "10000000000");
        put(a[59], "10000000000");
        put(a[60], f5);
    };
}

TEST_P(Lines, FiscalCodeDirectionComesBeforeTheState) {
    struct Case {
        std::string type, cls, expected;
    } cases[] = {
        {"E", "S6  ", "01177"}, {"S", "E1  ", "02056"}, {"S", "S6  ", "01315"}, {"S", "S5  ", "00000"}};
    for (const Case& c : cases) {
        on[routines::CHK00165] = fiscal_operation(c.cls, {2});
        start_with("0000000090");
        event("COD-FISCAL", {{B8(invoice_type), c.type}, {L8(anfln_cod_fiscal), "5102"}});
        close();
        rerun();
        EXPECT_EQ(last_result(), c.expected) << c.type << c.cls;
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Lines, DeleteOnAReservedInvoiceCallsNothing) {
    invoice.location = "ALMOX01";
    start_with("0000000090");
    event("EXCLUIR");
    close();
    run();
    EXPECT_EQ(last_result(), "01563");
    EXPECT_EQ(count_called("CHK00133"), 0u);
}

TEST_P(Lines, CreditCheckOnlyWhenTheLineValueGrows) {
    for (const auto& [value, calls] : {std::pair{"000000020000", 1u}, {"000000005000", 0u}}) {
        called.clear();
        start_with("0000000090");
        event("VALOR-LINHA-NFF", {{C8(credit_limit), "000000100000"},
                                  {SNAP(valor_linha), "000000010000"},
                                  {L8(anfln_valor_linha), value}});
        close();
        rerun();
        EXPECT_EQ(count_called("CHK00034"), calls) << value;
        fe = screen::ScriptedFrontEnd{};
    }
}

// ---------------------------------------------------------------- prices and discounts

// The order delivery of the worked examples through ENTREGA-PEDIDO on a new
// line, then the line computed in net-price mode.
TEST_P(Lines, OrderNetUnitPriceRoundedAndNetPriceModeUnitPriceCut) {
    struct Case {
        std::string quantity, price, discount, order_percent, net_unit, unit_price;
    } cases[] = {
        {"00000010000", "000000000333", "000000000033", "1000", "000000000270", "00000002700000000"},
        {"00000003000", "000000000400", "000000000000", "1666", "000000000333", "00000003333333333"},
    };
    for (const Case& c : cases) {
        on[routines::CHK00061] = [c](Args a) {
            put(a[5], "10032025");
            put(a[10], c.quantity);
            put(a[14], "BRL  ");
            put(a[15], c.price);
            put(a[16], c.discount);
            put(a[19], "L");
        };
        start_with("0000000090");
        event("ENTREGA-PEDIDO", {{L8(order_discount_percent), c.order_percent}});
        event("MONTA-NOTA", {{B8(line_origin), "P"}, {B8(net_price_mode), "S"}, {B8(order_repricing), "N"}});
        close();
        rerun();
        EXPECT_EQ(last_result(), "00000");
        EXPECT_EQ(last(D8(net_unit_price), 12), c.net_unit);
        EXPECT_EQ(last(L8(anfln_valor_unit), 17), c.unit_price);
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Lines, DiscountsKeptApartOnATypedLine) {
    on[routines::CHK00072] = [](Args a) {
        put(a[5], "BRL  ");
        put(a[6], "000000010000");
    };
    start_with("0000000090");
    event("MONTA-NOTA", {{B8(line_origin), "I"},
                         {B8(net_price_mode), "N"},
                         {L8(item_discount_percent), "1000"},
                         {C8(discount_percent), "1000"},
                         {L8(anfln_qtd_imp), "00000002000"}});
    close();
    run();
    EXPECT_EQ(last(L8(anfln_valor_unit), 17), "00000100000000000");
    EXPECT_EQ(last(L8(anfln_valor_dsc), 12), "000000003800");
    EXPECT_EQ(last(L8(line_discount_percent), 4), "1900");
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), "000000016200");
}

TEST_P(Lines, ListPriceInAnotherCurrencyConvertsAtTheRateOrAtOne) {
    for (const auto& [rate, unit] : {std::pair{"000000000", "00000050000000000"}, {"000050000", "00000250000000000"}}) {
        on[routines::CHK00072] = [](Args a) {
            put(a[5], "USD  ");
            put(a[6], "000000005000");
        };
        on[routines::CHK00042] = [r = std::string(rate)](Args a) {
            put(a[2], std::string(a[0].data, 3) == "USD" ? r : "000000000");
        };
        start_with("0000000090");
        event("MONTA-NOTA", {{B8(line_origin), "I"}, {L8(anfln_qtd_imp), "00000001000"}});
        close();
        rerun();
        EXPECT_EQ(last(L8(anfln_valor_unit), 17), unit) << rate;
        fe = screen::ScriptedFrontEnd{};
    }
}

// ---------------------------------------------------------------- taxes

// A typed line of 10 × 100.00 with financial expenses 2.00 %, IPI 10 %,
// ICMS 18 % and ST (MVA, ST rate 18 %) on fiscal code 5102.
class Taxes : public Lines {
protected:
    void SetUp() override {
        Lines::SetUp();
        if (HasFailure() || IsSkipped()) return;
        on[routines::CHK00072] = [](Args a) {
            put(a[5], "BRL  ");
            put(a[6], "000000010000");
        };
        on[routines::CHK00181] = [](Args a) { put(a[8], "1800"); };
        on[routines::CHK00171] = [this](Args a) {
            put(a[13], "180000000");
            put(a[14], mva);
        };
    }
    void compute(std::initializer_list<int> flags) {
        on[routines::CHK00165] = fiscal_operation("S5  ", flags);
        start_with("0000000090");
        event("COD-FISCAL", {{L8(anfln_cod_fiscal), "5102"},
                             {L8(item_ipi_rate), "1000"},
                             {L8(item_st_flag), "S"},
                             {C8(st_flag), "S"}});
        event("MONTA-NOTA", {{B8(line_origin), "I"},
                             {L8(anfln_qtd_imp), "00000010000"},
                             {L8(sale_type_dspfin), "S"},
                             {H8(payment_dspfin_percent), "0200"}});
    }
    std::string mva = "0400000000";
};

TEST_P(Taxes, WorkedExampleWithStOnTopOfIpiAndIcms) {
    compute({2, 17, 20, 24, 30});
    close();
    run();
    EXPECT_EQ(last_result(), "00000");
    EXPECT_EQ(last(L8(anfln_valor_entr), 12), "000000100000");
    EXPECT_EQ(last(L8(anfln_valor_dspfin), 12), "000000002000");
    EXPECT_EQ(last(L8(anfln_base_ipi), 12), "000000102000");
    EXPECT_EQ(last(L8(anfln_valor_ipi), 12), "000000010200");
    EXPECT_EQ(last(L8(anfln_base_icms), 12), "000000102000");
    EXPECT_EQ(last(L8(anfln_valor_icms), 12), "000000018360");
    EXPECT_EQ(last(L8(anfln_base_subst), 12), "000000157080");
    EXPECT_EQ(last(L8(anfln_valor_subst), 12), "000000009914");
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), "000000122114");
}

TEST_P(Taxes, IpiInTheIcmsBaseAndNoStLeaveTheLineTotalAt1122) {
    compute({2, 20, 21, 30});
    close();
    run();
    EXPECT_EQ(last(L8(anfln_base_icms), 12), "000000112200");
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), "000000112200");
}

TEST_P(Taxes, AnStBelowTheOwnIcmsIsStoredAsZero) {
    mva = "0000000000";
    on[routines::CHK00171] = [](Args a) { put(a[13], "100000000"); };
    compute({2, 17, 30});
    close();
    run();
    EXPECT_EQ(last(L8(anfln_valor_subst), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), "000000102000");
}

// The register's flags as the demo holds them for 5102 and 5104 (one
// layout for the screen and the generation): a line of 10 x 100.00 without
// financial expenses, IPI 10 %, ICMS 18 % (out of the PIS and COFINS
// bases), PIS 1.65 % and COFINS 7.60 %, with and without an unconditional
// discount of 5 % (the IPI base leaves it out). Expected figures from the
// law's formulas, cut to the cent as the screen stores them.
TEST_P(Taxes, TheDemoCodesRegisterFlagsGiveTheSameTaxesAsTheGeneration) {
    struct Case {
        std::string_view name, flags, discount;
    } cases[] = {
        {"5102", "SSNNNNNNNNNNSNNNNNNSNNNSNNNNNSNNNNNNNSNNNNSNNNNN", "0000"},
        {"5104", "SSNNNNNNNNNNSNNNNNNSNNNNNNNNNSNNNNNNNSNNNNSNNNNN", "0000"},
        {"5104 with 5 % off", "SSNNNNNNNNNNSNNNNNNSNNNNNNNNNSNNNNNNNSNNNNSNNNNN", "0500"},
    };
    const auto amount = [](const Decimal& v) { return std::string(Num<10, 2>(v).view()); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<int> yes;
        for (int n = 1; n <= 48; ++n)
            if (k.flags[n - 1] == 'S') yes.push_back(n);
        on[routines::CHK00165] = [yes](Args a) {
            put(a[4], "S5  ");
            for (int n = 1; n <= 48; ++n) put(a[7 + n], "N");
            for (int n : yes) put(a[7 + n], "S");
            for (int f = 56; f <= 60; ++f) put(a[f], "1000000000");
        };
        start_with("0000000090");
        event("COD-FISCAL", {{L8(anfln_cod_fiscal), "5104"},
                             {L8(item_ipi_rate), "1000"},
                             {L8(item_pis_rate), "0165"},
                             {L8(item_cofins_rate), "0760"}});
        event("MONTA-NOTA", {{B8(line_origin), "I"},
                             {L8(item_discount_percent), std::string(k.discount)},
                             {L8(anfln_qtd_imp), "00000010000"}});
        close();
        rerun();
        const Decimal v(1000), d = divide(v * Decimal::parse(k.discount.substr(0, 2)), Decimal(100), 2);
        const Decimal net = v - d;
        const Decimal ipi = divide(net * Decimal(10), Decimal(100), 2);
        const Decimal icms = divide(net * Decimal(18), Decimal(100), 2);
        const Decimal pis = divide((net - icms) * Decimal::parse("1.65"), Decimal(100), 2);
        const Decimal cofins = divide((net - icms) * Decimal::parse("7.60"), Decimal(100), 2);
        EXPECT_EQ(last(L8(anfln_valor_dsc), 12), amount(d));
        EXPECT_EQ(last(L8(anfln_base_ipi), 12), amount(net));
        EXPECT_EQ(last(L8(anfln_valor_ipi), 12), amount(ipi));
        EXPECT_EQ(last(L8(anfln_base_icms), 12), amount(net));
        EXPECT_EQ(last(L8(anfln_valor_icms), 12), amount(icms));
        EXPECT_EQ(last(L8(anfln_base_pis), 12), amount(net - icms));
        EXPECT_EQ(last(L8(anfln_valor_pis), 12), amount(pis));
        EXPECT_EQ(last(L8(anfln_valor_cofins), 12), amount(cofins));
        EXPECT_EQ(last(L8(anfln_valor_linha), 12), amount(net + ipi));
        fe = screen::ScriptedFrontEnd{};
    }
}

// An item whose sales data make it a service, typed on a new line, makes a
// service line: under a code that charges neither IPI nor ICMS, with the
// unit's ISS rate (5 %) and an invoice type that charges ISS, the line bears
// ISS on its value and no ICMS. A goods item typed over it makes the line a
// product line again.
// A goods line worked out under 5102 and then given 5933, the service the
// ISS taxes: its taxes follow the new code, with no ICMS, IPI or ST beside
// the ISS; the line's value is its goods and financial expenses
// (1,000.00 + 20.00).
TEST_P(Taxes, AChangedFiscalCodeRecomputesTheLineByItsRules) {
    compute({2, 17, 20, 24, 30});
    event("COD-FISCAL", {{L8(anfln_cod_fiscal), "5933"}});
    close();
    run();
    EXPECT_EQ(last_result(), "00000");
    EXPECT_EQ(last(L8(anfln_perc_icms), 4), "0000");
    EXPECT_EQ(last(L8(anfln_base_icms), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_icms), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_ipi), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_subst), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), "000000102000");
}

// "Calcular" (F4) on a typed line of 10 at 30.00 each, IPI 10 % in the ICMS
// base, ICMS 18 %, no ST: when the price list has no price for the item
// the typed price stays and the taxes are worked out from it (goods 300.00,
// IPI 30.00, ICMS 18 % of 330.00 = 59.40); a listed 25.00 takes its place
// (250.00, 25.00, 49.50).
// F4 computes from what was typed: a unit price typed stays, whatever the
// price list says (the list is not even asked), on a typed line and on a
// line of origin "P" without an order; only a line without a price takes
// the list's.
TEST_P(Taxes, CalculatingALineWithoutAnOrderKeepsTheTypedPriceAndListsOnlyAMissingOne) {
    struct Case {
        const char* name;
        const char* origin;
        const char* listed;
        const char* typed;
        bool list_asked;
        const char* unit, *goods, *ipi, *icms_base, *icms;
    } cases[] = {
        {"typed, no list price", "I", "000000000000", "00000030000000000", false, "00000030000000000",
         "000000030000", "000000003000", "000000033000", "000000005940"},
        {"typed, a list price", "I", "000000002500", "00000030000000000", false, "00000030000000000",
         "000000030000", "000000003000", "000000033000", "000000005940"},
        {"typed on an order line without its order", "P", "000000002500", "00000030000000000", false,
         "00000030000000000", "000000030000", "000000003000", "000000033000", "000000005940"},
        {"none typed, a list price", "I", "000000002500", "00000000000000000", true, "00000025000000000",
         "000000025000", "000000002500", "000000027500", "000000004950"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        called.clear();
        const std::string listed = k.listed;
        on[routines::CHK00072] = [listed](Args a) {
            put(a[5], "BRL  ");
            put(a[6], listed);
        };
        on[routines::CHK00165] = fiscal_operation("S5  ", {2, 20, 21, 30});
        start_with("0000000090");
        event("COD-FISCAL", {{L8(anfln_cod_fiscal), "5102"}, {L8(item_ipi_rate), "1000"}});
        const screen::FieldSetting typed{L8(anfln_valor_unit), k.typed};
        event("MONTA-NOTA", {{B8(line_origin), k.origin}, {L8(anfln_qtd_imp), "00000010000"}, typed});
        event("MONTA-NOTA");  // a second F4 changes nothing
        close();
        rerun();
        EXPECT_EQ(count_called("CHK00072") >= 1, k.list_asked);
        EXPECT_EQ(last_result(), "00000");
        EXPECT_EQ(last(L8(anfln_valor_unit), 17), k.unit);
        EXPECT_EQ(last(L8(anfln_valor_entr), 12), k.goods);
        EXPECT_EQ(last(L8(anfln_valor_ipi), 12), k.ipi);
        EXPECT_EQ(last(L8(anfln_base_icms), 12), k.icms_base);
        EXPECT_EQ(last(L8(anfln_valor_icms), 12), k.icms);
        EXPECT_EQ(last(L8(anfln_valor_linha), 12), k.icms_base);
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Taxes, AServiceItemMakesAServiceLineTaxedByIssWithoutIcms) {
    fiscal_parameters.replace(100, 4, "0500");
    on[routines::SLSV0008] = [this](Args a) {
        reader(a);
        if (std::string_view(a[0].data, 10) == "NUMERO-NFF") put(a[20], "S");  // the type charges ISS
    };
    on[routines::CHK00073] = [](Args a) {
        put(a[24], std::string_view(a[1].data, 4) == "SERV" ? "S" : " ");
    };
    on[routines::CHK00165] = fiscal_operation("S5  ", {2, 38, 43});
    start_with("0000000090");
    event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
    event("COD-PRODUTO", {{B8(line_origin), "I"}, {L8(anfln_produto), "SERV-INSTALACAO"}});
    event("COD-FISCAL", {{L8(anfln_cod_fiscal), "5933"}});
    event("MONTA-NOTA", {{B8(line_origin), "I"}, {L8(anfln_qtd_imp), "00000002000"}});
    close();
    run();
    EXPECT_EQ(last_result(), "00000");
    EXPECT_EQ(last(L8(anfln_tipo_linha), 1), "S");
    EXPECT_EQ(last(L8(line_type_text), 7), "SERVICO");
    EXPECT_EQ(last(L8(anfln_valor_entr), 12), "000000020000");
    EXPECT_EQ(last(L8(anfln_perc_iss), 4), "0500");
    EXPECT_EQ(last(L8(anfln_base_iss), 12), "000000020000");
    EXPECT_EQ(last(L8(anfln_valor_iss), 12), "000000001000");
    EXPECT_EQ(last(L8(anfln_base_icms), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_icms), 12), "000000000000");
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), "000000020000");

    fe = screen::ScriptedFrontEnd{};
    start_with("0000000090");
    event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
    event("COD-PRODUTO", {{B8(line_origin), "I"}, {L8(anfln_produto), "SERV-INSTALACAO"}});
    event("COD-PRODUTO", {{L8(anfln_produto), "PARAFUSO        "}});
    close();
    rerun();
    EXPECT_EQ(last(L8(anfln_tipo_linha), 1), "P");
    EXPECT_EQ(last(L8(line_type_text), 7), "PRODUTO");
}

// A sale to another state whose margins are original ones: the margin
// adjusted to (1 + 40 %) x (1 - 12 %) / (1 - 20 %) - 1 = 54 %, the ST at
// the destination's internal 20 % and its FCP 2 % on the ST base.
TEST_P(Taxes, InterstateStTakesTheAdjustedMarginAndTheDestinationsRates) {
    on[routines::CHK00181] = [](Args a) { put(a[8], "1200"); };
    on[routines::CHK00084] = [](Args a) {
        if (a[0].data[0] != '4') return;
        put(a[4], "200000000");
        put(a[5], "020000000");
        put(a[6], "S");
        put(a[11], "1");
        put(a[12], "00000");
    };
    on[routines::CHK00165] = fiscal_operation("S6  ", {2, 17, 20, 24, 30});
    start_with("0000000090");
    event("COD-FISCAL", {{L8(anfln_cod_fiscal), "6102"},
                         {H8(customer_state), "RS"},
                         {L8(item_ipi_rate), "1000"},
                         {L8(item_st_flag), "S"},
                         {C8(st_flag), "S"}});
    event("MONTA-NOTA", {{B8(line_origin), "I"}, {L8(anfln_qtd_imp), "00000010000"}});
    close();
    run();
    const Decimal v(1000), ipi(100), own(120);
    const Decimal margin = divide(Decimal(140) * Decimal(88), Decimal(80), 2) - Decimal(100);
    const Decimal base = divide((v + ipi) * (Decimal(100) + margin), Decimal(100), 2);
    const Decimal st = divide(base * Decimal(20), Decimal(100), 2) - own + divide(base * Decimal(2), Decimal(100), 2);
    const auto amount = [](const Decimal& x) { return std::string(Num<10, 2>(x).view()); };
    EXPECT_EQ(margin, Decimal(54));
    EXPECT_EQ(last(L8(anfln_perc_subst), 4), "2200");
    EXPECT_EQ(last(L8(anfln_base_subst), 12), amount(base));
    EXPECT_EQ(last(L8(anfln_valor_subst), 12), amount(st));
    EXPECT_EQ(st, Decimal::parse("252.68"));  // 218.80 and FCP-ST 33.88
    EXPECT_EQ(last(L8(anfln_valor_linha), 12), amount(v + ipi + st));
}

// ---------------------------------------------------------------- save

class Save : public Lines {
protected:
    void SetUp() override {
        Lines::SetUp();
        if (HasFailure() || IsSkipped()) return;
        on[routines::DA034N04] = [this](Args a) {
            inserted.push_back(std::string(a[2].data, 2));
            mvast = std::string(a[43].data, 4);
            inserted_quantity = a[34].str();
            tributary = a[35].str();
        };
    }
    // A new line `number` accepted and saved on the shown row.
    void new_line(std::string number) {
        event("LINHA-NFF", {{L8(anfln_linha_nota), number}});
        fe.step('P', "WIN-SLSP0008");
    }
    std::vector<std::string> inserted;
    std::string mvast, inserted_quantity, tributary;
};

TEST_P(Save, ANewLineIsWrittenWithTheTotalsAndRowNHoldsLineN) {
    start_with("0000000090");
    new_line("01");
    close();
    run();
    EXPECT_EQ(inserted, std::vector<std::string>{"01"});
    EXPECT_EQ(count_called("DA027C09"), 1u);
    EXPECT_EQ(count_called("CHK00125"), 1u);  // the bill registered again
    EXPECT_EQ(tributary, inserted_quantity);    // typed without it: the invoiced quantity
    EXPECT_NE(tributary, "00000000000");
    EXPECT_EQ(last_result(), "00000");
    EXPECT_EQ(last(B8(invoice_line_count), 2), "01");
    EXPECT_EQ(last(B8(current_line), 2), "02");
    EXPECT_EQ(last(B8(next_line_number), 2), "02");
    EXPECT_EQ(last(T8(line_count), 2), "01");
    const std::size_t row1 = B8(line_table);
    EXPECT_EQ(last(row1, 2), "01");
    EXPECT_EQ(last(row1 + 703, 1), "X");
    EXPECT_EQ(last(row1 + 704, 2), "02");  // row 2 still holds line 2
}

// A line whose origin or tax situation is blank or not registered is not
// written: the save names the field, under the unit's regime the ICMS
// situation (normal) or the CSOSN (Simples Nacional).
TEST_P(Save, ALineWithACodeNotRegisteredIsRefusedNamingTheField) {
    // Each code routine knows the codes of the fixture and refuses the rest.
    const auto table = [](std::initializer_list<std::string_view> known, std::string_view refusal) {
        const std::vector<std::string_view> codes(known);
        return [codes, refusal](Args a) {
            if (std::find(codes.begin(), codes.end(), a[0].str()) == codes.end()) put(a[3], std::string(refusal));
        };
    };
    on[routines::CHK00092] = table({"0"}, "01325");
    on[routines::CHK00090] = table({"00"}, "00003");
    on[routines::CHK00135] = table({"50"}, "01438");
    on[routines::CHK00137] = table({"01"}, "01438");
    on[routines::CHK00166] = [](Args a) {
        if (a[1].str() != "101") put(a[4], "00003");
    };
    on[routines::CHK00048] = [](Args a) {
        if (a[1].str() != "RV") put(a[5], "00003");
    };
    struct Case {
        std::size_t field;
        std::string value, regime, label;
    } cases[] = {
        {L8(anfln_destino), "50", "3", "TP VENDA 50:"},
        {L8(anfln_cod_orig), "N", "3", "ORIGEM N:"},
        {L8(anfln_cst_ipi), "  ", "3", "CST IPI:"},
        {L8(anfln_cst_pis), "  ", "3", "CST PIS:"},
        {L8(anfln_cst_cofins), "99", "3", "CST COFINS 99:"},
        {L8(anfln_cod_trib), "  ", "3", "CST ICMS:"},
        {L8(anfln_csosn), "000", "1", "CSOSN 000:"},
        {L8(anfln_csosn), "900", "1", "CSOSN 900:"},
        {L8(anfln_cod_trib), "  ", "1", ""},  // the Simples Nacional bears no ICMS situation
    };
    for (const Case& c : cases) {
        fiscal_parameters.replace(90, 1, c.regime);
        inserted.clear();
        start_with("0000000090");
        event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
        std::vector<screen::FieldSetting> codes = {{L8(anfln_destino), "RV"},  {L8(anfln_cod_orig), "0"},  {L8(anfln_cod_trib), "00"},
                                                   {L8(anfln_cst_ipi), "50"},  {L8(anfln_cst_pis), "01"},
                                                   {L8(anfln_cst_cofins), "01"}, {L8(anfln_csosn), "101"}};
        codes.push_back({c.field, c.value});
        fe.step('P', "WIN-SLSP0008", codes);
        close();
        rerun();
        const std::string message = fe.screen_at(2).message;  // after the save
        if (c.label.empty()) {
            EXPECT_EQ(last_result(), "00000") << message;
            EXPECT_EQ(inserted.size(), 1u);
        } else {
            EXPECT_NE(last_result(), "00000") << c.label;
            EXPECT_TRUE(message.starts_with(c.label)) << message;
            EXPECT_TRUE(inserted.empty()) << c.label;
            EXPECT_EQ(count_called("DA027C09"), 0u) << c.label;
        }
        fe = screen::ScriptedFrontEnd{};
        called.clear();
    }
}

// Under a fiscal code the line cannot use (inactive, of another state) F4
// works nothing out and F5 writes nothing; both say which code and why.
TEST_P(Save, AFiscalCodeTheLineCannotUseIsNamedByTheCalculationAndTheSave) {
    struct Case {
        std::string cls, code, result, why;
        std::initializer_list<int> flags;
    } cases[] = {
        {"S5  ", "5101", "00840", "Codificação Fiscal Inativa", {13}},
        {"S6  ", "6102", "01315", "Codificação Fiscal inválida p/ operações dentro do Estado", {2, 13}},
    };
    for (const Case& c : cases) {
        on[routines::CHK00165] = fiscal_operation(c.cls, c.flags);
        inserted.clear();
        start_with("0000000090");
        event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
        event("MONTA-NOTA", {{L8(anfln_cod_fiscal), c.code}, {L8(anfln_qtd_imp), "00000050000"},
                             {L8(anfln_valor_unit), "00000001200000000"}});
        fe.step('P', "WIN-SLSP0008", {{B8(result), "00000"}});
        close();
        rerun();
        EXPECT_EQ(fe.screen_at(2).message, "CFOP " + c.code + ": " + c.why + ", linha não calculada");
        EXPECT_EQ(shown(2, L8(anfln_valor_entr), 12), "000000000000") << c.code;
        EXPECT_EQ(shown(3, B8(result), 5), c.result);
        EXPECT_EQ(fe.screen_at(3).message, "CFOP " + c.code + ": " + c.why + ", linha não gravada");
        EXPECT_TRUE(inserted.empty()) << c.code;
        fe = screen::ScriptedFrontEnd{};
    }
}

TEST_P(Save, ATotalsWriterFailureStoresNothingAndLeavesTheScreenAsItWas) {
    on[routines::DA027C09] = nullptr;
    fakes.push_back(std::make_unique<RecordingFake>(routines::DA027C09, [](Args) { return -1; }));
    start_with("0000000090");
    new_line("01");
    close();
    run();
    EXPECT_EQ(inserted.size(), 1u);  // written, then rolled back
    EXPECT_EQ(last_result(), "00003");
    EXPECT_EQ(last(B8(invoice_line_count), 2), "00");
    EXPECT_EQ(last(B8(current_line), 2), "01");
    EXPECT_EQ(last(T8(line_count), 2), "00");
    EXPECT_EQ(last(B8(line_table) + 703, 1), " ");
}

TEST_P(Save, NothingIsWrittenForAnInvoiceOrLineTheScreenDoesNotHold) {
    // From the menu: no invoice read.
    fe.step('P', "WIN-SLSP0008", {{B8(mode), "I"}});
    close();
    run();
    EXPECT_EQ(last_result(), "00374");
    // An invoice, but the new line's number was never accepted.
    fe = screen::ScriptedFrontEnd{};
    start_with("0000000090");
    fe.step('P', "WIN-SLSP0008");
    close();
    rerun();
    EXPECT_EQ(last_result(), "00003");
    EXPECT_TRUE(inserted.empty());
    EXPECT_EQ(count_called("DA027C09"), 0u);
}

// Deleting line 2 of 3 asks first ("Confirma a Exclusão ?"). Declined,
// nothing is written and the message says the line was kept; confirmed,
// the line goes, the message names it and the next number stays at 3.
TEST_P(Save, DeletingLineTwoOfThreeIsAskedAndKeepsTheNextNumberAtThree) {
    for (const char answer : {'N', 'S'}) {
        SCOPED_TRACE(answer);
        fe = screen::ScriptedFrontEnd{};
        called.clear();
        invoice.lines = numbered({1, 2, 3});
        invoice.counts = "030000";
        start_with("0000000090");
        event("EDITA-TELA", {{B8(current_line), "02"}});
        event("LINHA-NFF");
        event("EXCLUIR", {{B8(mode), "E"}});
        fe.step('P', "WIN-SLSP0008");
        fe.answer(answer);
        close();
        rerun();
        EXPECT_EQ(options_asked(), 1u);
        if (answer == 'N') {
            EXPECT_EQ(count_called("DA034R01"), 0u);
            EXPECT_EQ(count_called("DA027C09"), 0u);
            EXPECT_EQ(last_result(), "00003");
            EXPECT_EQ(fe.screens().back().message,
                      "EXCLUSÃO NÃO CONFIRMADA: LINHA 02 DA NOTA FISCAL S 0000000090 MANTIDA");
            EXPECT_EQ(last(B8(invoice_line_count), 2), "03");
            EXPECT_EQ(last(B8(line_table) + 704 + 703, 1), "X");
            continue;
        }
        EXPECT_EQ(fe.screens().back().message, "LINHA 02 DA NOTA FISCAL S 0000000090 EXCLUÍDA");
        EXPECT_EQ(count_called("DA034R01"), 1u);
        EXPECT_EQ(last(B8(invoice_line_count), 2), "02");
        EXPECT_EQ(last(B8(last_line_number), 2), "03");
        EXPECT_EQ(last(B8(next_line_number), 2), "03");
        EXPECT_EQ(last(T8(line_count), 2), "02");
        EXPECT_EQ(last(B8(line_table) + 704 + 703, 1), " ");
        EXPECT_EQ(last(B8(line_table) + 704, 2), "02");
    }
}

TEST_P(Save, TheNinetyNinthLineKeepsRowAndNextNumberAt99) {
    std::vector<StoredLine> lines;
    for (int n = 1; n <= 98; ++n) lines.push_back({n});
    invoice.lines = lines;
    sales_parameters.replace(76, 4, "9999");
    start_with("0000000090");
    event("EDITA-TELA", {{B8(current_line), "99"}});
    new_line("99");
    close();
    run();
    EXPECT_EQ(last_result(), "00000");
    EXPECT_EQ(last(B8(invoice_line_count), 2), "99");
    EXPECT_EQ(last(B8(current_line), 2), "99");
    EXPECT_EQ(last(B8(next_line_number), 2), "99");
}

TEST_P(Save, AnMvaAbove99IsStoredWithItsLastTwoIntegerDigits) {
    on[routines::CHK00171] = [](Args a) {
        put(a[13], "180000000");
        put(a[14], "1400000000");
    };
    on[routines::CHK00165] = fiscal_operation("S5  ", {2, 17});
    start_with("0000000090");
    event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
    event("COD-FISCAL", {{L8(anfln_cod_fiscal), "5102"}, {L8(item_st_flag), "S"}, {C8(st_flag), "S"}});
    fe.step('P', "WIN-SLSP0008");
    close();
    run();
    EXPECT_EQ(mvast, "4000");
}

// The description's keys: "Nova linha" takes the next free number into the
// current row, the line's "Gravar" writes it under that number.
TEST_P(Save, NewLineKeyOfTheDescriptionSavesUnderTheNextNumber) {
    invoice.lines = numbered({1, 2, 3});
    invoice.counts = "030000";
    fe.use_descriptions(screen::described_keys());
    start_with("0000000090");
    fe.key("F6");
    fe.key("F5");
    close();
    run();
    EXPECT_EQ(inserted, std::vector<std::string>{"04"});
    EXPECT_EQ(last(B8(invoice_line_count), 2), "04");
    EXPECT_EQ(last(B8(next_line_number), 2), "05");
    EXPECT_EQ(last(B8(line_table) + 3 * 704, 2), "04");
    EXPECT_EQ(last(B8(line_table) + 3 * 704 + 703, 1), "X");
}

TEST_P(Save, SuframaPercentTakesItsShareOfTheIcmsBases) {
    invoice.lines = {{1, 'P', "PARAFUSO", "600.00", "600.00", "600.00"}};
    invoice.counts = "010000";
    start_with("0000000090");
    event("EDITA-TELA", {{B8(current_line), "02"}});
    event("LINHA-NFF");
    fe.step('P', "WIN-SLSP0008", {{H8(suframa_percent), "0700"},
                                  {L8(anfln_base_icms), "000000040000"},
                                  {L8(anfln_valor_linha), "000000040000"}});
    close();
    run();
    EXPECT_EQ(last(T8(icms_base_total), 12), "000000100000");
    EXPECT_EQ(last(T8(suframa_value), 12), "000000007000");
    EXPECT_EQ(last(T8(lines_value_total), 12), "000000093000");
}

TEST_P(Save, AProductLineChangedIntoAServiceMovesBetweenTheCounts) {
    invoice.lines = numbered({1});
    invoice.counts = "010000";
    start_with("0000000090");
    event("LINHA-NFF");
    fe.step('P', "WIN-SLSP0008", {{L8(anfln_tipo_linha), "S"}});
    close();
    run();
    EXPECT_EQ(count_called("DA034C02"), 1u);
    EXPECT_EQ(last(T8(line_count), 2), "00");
    EXPECT_EQ(last(T8(service_count), 2), "01");
}

TEST_P(Save, ObservationLinesOfTheOrderTakenWithinTheLimits) {
    struct Case {
        std::string mode, counts, limit, used, expected;
    } cases[] = {
        {"S", "000095", "12", "000", "04"},  // 95 taken, 10 offered: 4
        {"N", "000000", "30", "028", "02"},  // 28 of 30 used: 2
    };
    for (const Case& c : cases) {
        sales_parameters.replace(151, 1, c.mode);
        sales_parameters.replace(78, 2, c.limit);
        invoice.counts = c.counts;
        start_with("0000000090");
        event("LINHA-NFF", {{L8(anfln_linha_nota), "01"}});
        fe.step('P', "WIN-SLSP0008", {{B8(copy_order_observations), "S"},
                                      {L8(anfln_pedido), "0000000555"},
                                      {B8(order_observation_count), "10"},
                                      {B8(used_lines), c.used}});
        close();
        rerun();
        EXPECT_EQ(last(B8(observation_count), 2), c.expected) << c.mode;
        fe = screen::ScriptedFrontEnd{};
    }
}

// ---------------------------------------------------------------- windows

// The lookup windows and sub-screens: the START-MODE and START-KEY-AREA each
// gets, and what the ones that answer take back into the block. Every
// window answers "E000000007ABCDEFGHIJ" at the start of START-KEY-AREA.
TEST_P(Lines, WindowsGetTheirKeysAndGiveTheirAnswersBack) {
    struct Window {
        const char* id;
        std::string expected;  // START-MODE and START-KEY-AREA, blanks cut
        std::string given = {};
    } windows[] = {
        {"LKPW0100", "1S0000000090"},
        {"LKPW0010", "1E000000007A"},
        {"LKPW0073", " E000000007AF10032025C00140CLIENTE CURTO"},
        {"LKPW0068", "1C0014001122233300018112345678901" + pad("CLIENTE CURTO", 20) +
                         pad("CLIENTE DE NOME LONGO", 55) + "J"},
        {"LKPW0070", "  0000000555C00140" + pad("CLIENTE CURTO", 20) + "VD" + pad("VENDA", 20) + "01032025"},
        {"LKPW0071", "10000000555C00140" + pad("CLIENTE CURTO", 20) + "VD" + pad("VENDA", 20) + "0103202503" +
                         pad("PARAFUSO", 16) + "R1PC  PARAFUSO SEXTAVADO"},
        {"LKPW0050", "1 PARAFUSO"},
        {"LKPW0002", "1 000000007ABCDEFG" + pad("PARAFUSO SEXTAVADO", 55) + "PC  N"},
        {"LKPW0017", "173181500"},
        {"LKPW0149", "1VD"},
        {"LKPW0089", "1APLIC"},
        {"LKPW0101", "25102"},  // "2" on the entry invoice LKPW0100 chose
        {"LKPW0121", "10"},
        {"LKPW0112", "100"},
        {"LKPW0102", "1UN"},
        {"LKPW0129", "101"},
        {"LKPW0130", "150"},
        {"LKPW0132", "1101"},
        {"SLSP0013", "1E000000007A02L"},
        {"SLSP0012", "1E000000007A"},
    };
    std::vector<std::unique_ptr<ScopedFake>> opened;
    for (Window& w : windows) {
        const std::string dir = std::string(w.id).starts_with("SLS") ? "SLS" : "LKP";
        opened.push_back(std::make_unique<ScopedFake>("PGMS\\" + dir + "\\" + w.id + ".DLL", [&w](Args a) {
            const std::string s(a[0].str().substr(215, 197));
            w.given = s.substr(0, s.find_last_not_of(' ') + 1);
            const std::string answer = "E000000007ABCDEFGHIJ";
            std::memcpy(a[0].data + 216, answer.data(), answer.size());
            return 0;
        }));
    }
    fe.step('C', "SOBRE", {{B8(invoice_type), "S"}, {B8(invoice_number), "0000000090"},
                           {H8(invoice_flag), "F"}, {H8(issue_date), "10032025"}, {H8(customer_type), "C"},
                           {H8(customer_code), "00140"}, {H8(customer_short_name), "CLIENTE CURTO"},
                           {H8(customer_cnpj), "011222333000181"}, {H8(customer_cpf), "12345678901"},
                           {H8(customer_name), "CLIENTE DE NOME LONGO"}, {H8(customer_id_kind), "J"},
                           {L8(anfln_pedido), "0000000555"}, {L8(order_sale_type), "VD"},
                           {L8(order_sale_type_text), "VENDA"}, {L8(order_date), "01032025"},
                           {L8(anfln_linha_ped), "03"}, {L8(anfln_produto), "PARAFUSO"}, {L8(anfln_revisao), "R1"},
                           {L8(aitcd_unid_medida), "PC"}, {L8(aitcd_descricao), "PARAFUSO SEXTAVADO"},
                           {L8(aitdt_procedencia), "N"}, {L8(anfln_nbmsh), "73181500"}, {L8(anfln_destino), "VD"},
                           {L8(anfln_aplicacao), "APLIC"}, {L8(anfln_cod_fiscal), "5102"},
                           {L8(anfln_cod_orig), "0"}, {L8(anfln_cod_trib), "00"}, {L8(anfln_unid_medida), "UN"},
                           {L8(code_0129), "01"}, {L8(anfln_cst_ipi), "50"}, {L8(anfln_csosn), "101"},
                           {L8(anfln_linha_nota), "02"}});
    for (const Window& w : windows) fe.step('C', std::string("WIN-") + w.id);
    close();
    run();
    for (const Window& w : windows) EXPECT_EQ(w.given, w.expected) << w.id;
    // What came back: after LKPW0100 (type and number), LKPW0010 (nothing),
    // LKPW0050 (the item, from position 2) and LKPW0017 (the NCM).
    EXPECT_EQ(shown(2, B8(invoice_type), 11), "E000000007A");
    EXPECT_EQ(shown(3, B8(invoice_type), 11), "E000000007A");
    EXPECT_EQ(shown(8, L8(anfln_produto), 16), "000000007ABCDEFG");
    EXPECT_EQ(shown(10, L8(anfln_nbmsh), 15), "E000000007ABCDE");
}

// F2 on the number opens the invoices' pick list: the unit's invoices of
// the type typed, newest first; the one chosen comes back as the screen's
// type and number.
TEST_P(Lines, TheInvoiceChosenInThePickListComesBackAsTypeAndNumber) {
    ASSERT_EQ(db->exec("INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA) "
                         "VALUES ('01', 'UNID01  ', 'S', '0000000090'), ('01', 'UNID01  ', 'S', '0000000091'), "
                         "('01', 'UNID01  ', 'E', '0000000095')"),
              "");
    event("WIN-LKPW0100", {{B8(invoice_type), "S"}, {B8(invoice_number), "0000000000"}});
    erp::testing::pick_in_register_list(fe, "S0000000090");
    close();
    run();
    EXPECT_EQ(erp::testing::register_list_codes(fe), (std::vector<std::string>{"S0000000091", "S0000000090"}));
    EXPECT_EQ(last(B8(invoice_type), 11), "S0000000090");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Lines);
ERP_DB_TEST_ON_BOTH_BACKENDS(Taxes);
ERP_DB_TEST_ON_BOTH_BACKENDS(Save);

}  // namespace
}  // namespace erp::sls::testing

// The unity unit goes on with the next test file.
#undef SNAP
