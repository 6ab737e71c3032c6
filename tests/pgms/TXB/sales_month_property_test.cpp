// Generated months of sales invoices through every fiscal output: the NF-e
// XML (SLSI0001), its text layout (SLSI0002), the proof print (SLSI0007),
// the output register (TXBI0003), the fiscal file (TXBI0001), IN86
// (TXBI0004) and the register of issued invoices (TXBI0005).
//
// Each case is one month of invoices over the demo's registers, built from
// the values the screens, the imports and a database edit can store, valid
// or not. For every invoice and every run that takes it, either
//   - the invoice is in the run's output, whole (every stored line), with
//     the total its figures give, and the output passes its checker; or
//   - the run names the invoice in its report and answers 02146;
// a run never answers anything else, and never 00000 while it left one
// out. Each case runs in a month of its own, so cases never meet.
//
// RC_PARAMS sets the run (tests/README.md): "max_success" the months,
// "seed" the seed (a fixed one unless given, so CI repeats itself).
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "pgms/SLS/SLSI0007.hpp"
#include "pgms/TXB/TXBI0004.hpp"
#include "pgms/TXB/TXBI0005.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "routines/SLS/SLSI0007.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "routines/TXB/TXBI0005.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/in86_checker.hpp"
#include "tests/support/invoice_register_checker.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/tax_id.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb {
namespace sales_month_property {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the month

// One line of a generated invoice.
struct GenLine {
    int item = 0;                     // an entry of kItems
    bool unregistered_code = false;  // a fiscal code with no row of its own
    std::string origin = "0";         // the goods' origin as stored
    std::string cst = "00";           // ICMS situation as stored
    std::string ipi_cst = "50";       // IPI situation as stored
    int quantity_milli = 1000;        // quantity x 1000 (three decimals stored)
    int unit_cents = 1000;            // the unit price in cents
    int unit_kind = 0;                // 0 the price, 1 NULL, 2 zero
    int discount_cents = 0;           // may pass the line's goods
    // Charges apportioned to the line: freight, insurance and other
    // charges, in its value and its ICMS base.
    int freight_cents = 0, insurance_cents = 0, other_cents = 0;
    // ICMS situation 51 (deferral) stored without a rate or ICMS, its base
    // kept, as the screens store a deferred line.
    bool deferred = false;
    // A service (the demo's SERVICO-80): ISS 5 % on its value less the
    // discount, no IPI nor ICMS (situation 41), no charges.
    bool service = false;
    // The Simples Nacional's situation (blank: a normal line): no ICMS but
    // under 900, a credit of 2.56 % under 101.
    std::string csosn = "   ";
};

// The items a line may name: the demo's bearing, one no item row holds,
// and copies of the bearing without its commercial row (VNDAVITM) or its
// cost row (CSTADCIT).
constexpr const char* kItems[] = {"ROLAMENTO-6204  ", "NAO-CADASTRADO  ", "ROL-SEM-COMERC  ", "ROL-SEM-CUSTO   "};

// One generated invoice.
struct GenInvoice {
    bool nfe = true;            // model 55 (type SAI), else model 01 (S01)
    int customer = 0;           // an entry of kCustomers
    int nfe_state = 0;          // 0 blank, 1 NULL, 2 authorised, 3 cancelled
    int day = 10;               // emission day of the month; 0 the day before the month
    bool total_off = false;     // stored total a cent off its lines
    int instalments = 0;        // 0 none, 1 good, 2 zero date, 3 31/02, 4 before emission, 5 out of order,
                                // 6 the first of no value
    // Charges on lines of their own (none when 0): freight (FRETE-80),
    // insurance (SEGURO-80) and other charges (OUTRAS-80).
    int freight_cents = 0, insurance_cents = 0, other_cents = 0;
    std::vector<GenLine> lines;
};

struct GenMonth {
    std::vector<GenInvoice> invoices;
};

// The customers an invoice may name: the demo's, of each kind, and one no
// register holds.
struct Customer {
    const char* code;
    const char* state;
    const char* shown;
    int region;  // 0 in the state, 1 another state, 2 abroad
};
constexpr Customer kCustomers[] = {
    {"00030", "SP", "C 00030 (SP, CNPJ)", 0},
    {"08006", "MG", "C 08006 (MG, a person)", 1},
    {"99991", "SP", "unregistered", 0},
    {"09831", "SP", "C 09831 (SP, IE formatted 123.456.785.119)", 0},
    {"00064", "SP", "C 00064 (SP, no commercial rows)", 0},
    {"00752", "SP", "C 00752 (SP, a person, IE ISENTO)", 0},
    {"09833", "EX", "C 09833 (Argentina)", 2},
};

void showValue(const GenLine& l, std::ostream& os) {
    os << "{item " << kItems[l.item] << ", code "
       << (l.unregistered_code ? "unregistered" : "registered") << ", CST '" << l.cst << "', origin '" << l.origin << "', IPI CST '" << l.ipi_cst
       << "', qty " << l.quantity_milli / 1000 << "." << fmt::format("{:03}", l.quantity_milli % 1000) << ", unit "
       << (l.unit_kind == 1 ? "NULL" : l.unit_kind == 2 ? "0" : std::to_string(l.unit_cents) + "c") << ", discount "
       << l.discount_cents << "c, charges " << l.freight_cents << "c/" << l.insurance_cents << "c/" << l.other_cents
       << "c" << (l.deferred ? ", deferred without rate" : "") << (l.service ? ", a service" : "") << ", CSOSN '" << l.csosn
       << "'}";
}

void showValue(const GenInvoice& i, std::ostream& os) {
    static const char* const kStates[] = {"blank", "NULL", "authorised", "cancelled"};
    static const char* const kInstalments[] = {"none", "good", "zero date", "31/02", "before emission",
                                               "out of order", "the first of no value"};
    os << "{model " << (i.nfe ? "55" : "01") << ", customer " << kCustomers[i.customer].shown << ", NF-e state "
       << kStates[i.nfe_state] << ", day " << i.day << ", total " << (i.total_off ? "a cent off" : "equal")
       << ", instalments " << kInstalments[i.instalments] << ", charge lines " << i.freight_cents << "c/" << i.insurance_cents << "c/"
       << i.other_cents << "c, lines [";
    for (const GenLine& l : i.lines) showValue(l, os), os << " ";
    os << "]}";
}

void showValue(const GenMonth& m, std::ostream& os) {
    for (const GenInvoice& i : m.invoices) showValue(i, os), os << "\n";
}

}  // namespace
}  // namespace sales_month_property
}  // namespace erp::txb

namespace rc {

using erp::txb::sales_month_property::GenInvoice;
using erp::txb::sales_month_property::GenLine;
using erp::txb::sales_month_property::GenMonth;

template <>
struct Arbitrary<GenLine> {
    static Gen<GenLine> arbitrary() {
        // Each shape a run must refuse is drawn rarely enough that about
        // half the invoices are whole, so that the outputs are checked on
        // what they write as much as on what they name.
        // The ICMS situations of the table, blank and unknown ones.
        static const std::vector<std::string> kCst = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};
        static const std::vector<std::string> kBadCst = {"  ", "99", "0 "};
        static const std::vector<std::string> kIpi = {"50", "50", "51", "52", "53", "99"};
        static const std::vector<std::string> kBadIpi = {"  ", "77"};
        // The origins of the table, blank and unknown.
        static const std::vector<std::string> kOrigin = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
        static const std::vector<std::string> kBadOrigin = {" ", "9"};
        return gen::build<GenLine>(
            gen::set(&GenLine::item, gen::weightedElement<int>({{60, 0}, {2, 1}, {1, 2}, {1, 3}})),
            gen::set(&GenLine::unregistered_code, gen::weightedElement<bool>({{30, false}, {1, true}})),
            gen::set(&GenLine::origin, gen::weightedOneOf<std::string>({{12, gen::just(std::string("0"))},
                                                                        {4, gen::elementOf(kOrigin)},
                                                                        {1, gen::elementOf(kBadOrigin)}})),
            gen::set(&GenLine::cst, gen::weightedOneOf<std::string>({{12, gen::just(std::string("00"))},
                                                                     {8, gen::elementOf(kCst)},
                                                                     {1, gen::elementOf(kBadCst)}})),
            gen::set(&GenLine::ipi_cst, gen::weightedOneOf<std::string>({{16, gen::elementOf(kIpi)},
                                                                         {1, gen::elementOf(kBadIpi)}})),
            gen::set(&GenLine::quantity_milli, gen::inRange(1, 100'000)),
            gen::set(&GenLine::unit_cents, gen::inRange(1, 500'000)),
            gen::set(&GenLine::unit_kind, gen::weightedElement<int>({{24, 0}, {1, 1}, {1, 2}})),
            gen::set(&GenLine::discount_cents, gen::weightedOneOf<int>({{6, gen::just(0)},
                                                                         {3, gen::inRange(1, 5'000)},
                                                                         {1, gen::inRange(5'000, 10'000'000)}})),
            gen::set(&GenLine::freight_cents, charge()), gen::set(&GenLine::insurance_cents, charge()),
            gen::set(&GenLine::other_cents, charge()),
            gen::set(&GenLine::deferred, gen::weightedElement<bool>({{1, false}, {1, true}})),
            gen::set(&GenLine::service, gen::weightedElement<bool>({{9, false}, {1, true}})),
            gen::set(&GenLine::csosn,
                     gen::weightedOneOf<std::string>(
                         {{12, gen::just(std::string("   "))},
                          {1, gen::elementOf(std::vector<std::string>{"101", "102", "103", "300", "400", "500", "900"})}})));
    }
    // A charge: mostly none.
    static Gen<int> charge() { return gen::weightedOneOf<int>({{8, gen::just(0)}, {1, gen::inRange(1, 50'000)}}); }
};

template <>
struct Arbitrary<GenInvoice> {
    static Gen<GenInvoice> arbitrary() {
        return gen::build<GenInvoice>(
            gen::set(&GenInvoice::nfe, gen::weightedElement<bool>({{3, true}, {1, false}})),
            gen::set(&GenInvoice::customer,
                     gen::weightedElement<int>({{12, 0}, {4, 1}, {1, 2}, {2, 3}, {1, 4}, {1, 5}, {2, 6}})),
            gen::set(&GenInvoice::nfe_state, gen::inRange(0, 4)),
            gen::set(&GenInvoice::day, gen::weightedOneOf<int>({{16, gen::inRange(1, 29)}, {1, gen::just(0)}})),
            gen::set(&GenInvoice::total_off, gen::weightedElement<bool>({{16, false}, {1, true}})),
            gen::set(&GenInvoice::instalments,
                     gen::weightedElement<int>({{8, 0}, {8, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}})),
            gen::set(&GenInvoice::freight_cents,
                     gen::weightedOneOf<int>({{4, gen::just(0)}, {1, gen::inRange(1, 100'000)}})),
            gen::set(&GenInvoice::insurance_cents,
                     gen::weightedOneOf<int>({{6, gen::just(0)}, {1, gen::inRange(1, 100'000)}})),
            gen::set(&GenInvoice::other_cents,
                     gen::weightedOneOf<int>({{6, gen::just(0)}, {1, gen::inRange(1, 100'000)}})),
            gen::set(&GenInvoice::lines, gen::resize(3, gen::nonEmpty(gen::container<std::vector<GenLine>>(
                                                           gen::arbitrary<GenLine>())))));
    }
};

template <>
struct Arbitrary<GenMonth> {
    static Gen<GenMonth> arbitrary() {
        return gen::build<GenMonth>(gen::set(
            &GenMonth::invoices,
            gen::resize(8, gen::nonEmpty(gen::container<std::vector<GenInvoice>>(gen::arbitrary<GenInvoice>())))));
    }
};

}  // namespace rc

namespace erp::txb {
namespace sales_month_property {
namespace {

// ---------------------------------------------------------------- shapes the runs still mishandle
//
// Shapes a known fault of the runs still mishandles are left out of the
// generated months until the fault is mended: each drawn invoice is moved
// off them to the nearest shape the runs handle, one line a shape. Remove
// a line once its runs handle the shape. Every fault known when this test
// was written is mended; the list is empty.
void leave_out_known_faults(GenInvoice&) {}

// Shapes this test found mishandled beyond the known faults, each reported
// with its smallest case; left out the same way until mended. Every one
// found so far is mended and drawn again; the list is empty.
void leave_out_found_faults(GenInvoice&) {}

// ---------------------------------------------------------------- storing a month

// The month of case `k`: from January 2027 on, one a case, up to December
// 2099 (a run of more cases than that is refused).
constexpr int kMonthsAvailable = (2099 - 2027 + 1) * 12;
struct Month {
    int year, month;
    std::string yyyymm() const { return fmt::format("{:04}{:02}", year, month); }
    std::string first_ddmmyyyy() const { return fmt::format("01{:02}{:04}", month, year); }
    std::string last_ddmmyyyy() const { return fmt::format("28{:02}{:04}", month, year); }
    std::string day_before() const {
        return month == 1 ? fmt::format("{:04}1231", year - 1) : fmt::format("{:04}{:02}28", year, month - 1);
    }
};

std::string cents_text(long long c) {
    const bool negative = c < 0;
    if (negative) c = -c;
    return fmt::format("{}{}.{:02}", negative ? "-" : "", c / 100, c % 100);
}

long long rate_of(long long base_cents, int rate_hundredths) {  // base x rate %, half up
    const long long x = base_cents * rate_hundredths;
    return x >= 0 ? (x + 5'000) / 10'000 : -((-x + 5'000) / 10'000);
}

// A service line `n` of invoice `number` for `customer`, added to `sql`:
// under 5933 in the state, 6933 out of it (this test's registers), its
// value the services less the discount; answers that value.
long long service_line_sql(const GenLine& l, const Customer& customer, const std::string& number, int n,
                           std::string& sql) {
    const long long value = (static_cast<long long>(l.quantity_milli) * l.unit_cents + 500) / 1000;
    const long long net = value - l.discount_cents;
    const std::string unit = l.unit_kind == 1 ? "NULL" : l.unit_kind == 2 ? "0" : cents_text(l.unit_cents);
    const char* const cfops[] = {"5933", "6933", "7933"};
    sql += fmt::format(
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, "
        "ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_CSOSN, ANFLN_NBMSH, ANFLN_IND_APUR, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, "
        "ANFLN_PERC_ISS, ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, "
        "ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_ISS, ANFLN_BASE_PIS, "
        "ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, ANFLN_VALOR_DSC, ANFLN_VALOR_FRETE, "
        "ANFLN_VALOR_SEGURO, ANFLN_VALOR_DSPFIN, ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA) VALUES ('01', "
        "'MATRIZ  ', 'S', '{}', '{:02}', 'SERVICO-80      ', 'UN  ', '{}', '0', '41', '  ', '01', '01', '000', "
        "'00             ', '0', 0, 0, 5.00, 1.65, 7.60, {}.{:03}, {}.{:03}, {}, {}, 'S', 0, 0, {}, {}, {}, 0, 0, {}, "
        "{}, 0, 0, 0, {}, {}, {});\n",
        number, n, cfops[customer.region], l.quantity_milli / 1000, l.quantity_milli % 1000, l.quantity_milli / 1000,
        l.quantity_milli % 1000, unit, cents_text(value), cents_text(net), cents_text(value), cents_text(value),
        cents_text(rate_of(net, 500)), cents_text(l.discount_cents), cents_text(rate_of(value, 165)),
        cents_text(rate_of(value, 760)), cents_text(net));
    return net;
}

// The SQL of invoice `number` of `g` in month `m`: each line's taxes worked
// out as the screens store them (IPI 5 % on the goods, ICMS on the goods
// less the discount plus the charges apportioned to it, PIS and COFINS on
// the goods), its value the goods less the discount plus the IPI and the
// charges, the header's total their sum.
std::string invoice_sql(const GenInvoice& g, const Month& m, const std::string& number) {
    const std::string date = g.day == 0 ? m.day_before() : m.yyyymm() + fmt::format("{:02}", g.day);
    const Customer& customer = kCustomers[g.customer];
    // The fiscal codes and ICMS rate of the customer's region; the codes
    // 5124, 6124 and 7127 have no row.
    const char* const cfops[] = {"5101", "6107", "7101"};
    const char* const unregistered_cfops[] = {"5124", "6124", "7127"};
    const int icms_rate = customer.region == 0 ? 1800 : customer.region == 1 ? 1200 : 0;
    std::string sql;
    long long total = 0;
    int n = 0;
    for (const GenLine& l : g.lines) {
        ++n;
        if (l.service) {
            total += service_line_sql(l, customer, number, n, sql);
            continue;
        }
        const long long goods = (static_cast<long long>(l.quantity_milli) * l.unit_cents + 500) / 1000;
        const long long discount = l.discount_cents;
        // IPI situations 51 to 53 (zero rate, immune, suspended) bear no
        // IPI; the others (a blank or unknown one too) 5 % on the goods.
        const bool ipi_free = l.ipi_cst == "51" || l.ipi_cst == "52" || l.ipi_cst == "53";
        const long long ipi = ipi_free ? 0 : rate_of(goods, 500);
        const long long charges = static_cast<long long>(l.freight_cents) + l.insurance_cents + l.other_cents;
        const long long base = goods - discount + charges;
        const long long line = goods - discount + ipi + charges;
        total += line;
        const std::string unit = l.unit_kind == 1   ? "NULL"
                                 : l.unit_kind == 2 ? "0"
                                                    : cents_text(l.unit_cents);
        const std::string cfop = (l.unregistered_code ? unregistered_cfops : cfops)[customer.region];
        const bool simples = l.csosn != "   ";
        const int line_rate = (l.deferred && l.cst == "51") || (simples && l.csosn != "900") ? 0 : icms_rate;
        const long long credit = l.csosn == "101" ? rate_of(goods - discount, 256) : 0;
        sql += fmt::format(
            "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
            "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, "
            "ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_NBMSH, ANFLN_IND_APUR, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, "
            "ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, "
            "ANFLN_TIPO_LINHA, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, "
            "ANFLN_VALOR_ICMS, ANFLN_VALOR_DSC, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_DSPFIN, "
            "ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA, ANFLN_CSOSN, ANFLN_PERC_CREDSN, "
            "ANFLN_VALOR_CREDSN) VALUES ('01', 'MATRIZ  ', 'S', '{}', '{:02}', "
            "'{}', 'PC  ', '{}', '{}', '{}', '{}', '01', '01', '8482.10.10     ', '0', {}, {}.00, 1.65, 7.60, "
            "{}.{:03}, {}.{:03}, {}, {}, 'P', {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, '{}', {}, {});\n",
            number, n, kItems[l.item], cfop, l.origin, l.cst, l.ipi_cst, ipi_free ? "0" : "5.00",
            line_rate / 100, l.quantity_milli / 1000, l.quantity_milli % 1000, l.quantity_milli / 1000,
            l.quantity_milli % 1000, unit, cents_text(goods), cents_text(ipi_free ? 0 : goods),
            cents_text(icms_rate && (!simples || l.csosn == "900") ? base : 0),
            cents_text(goods),
            cents_text(goods), cents_text(ipi), cents_text(rate_of(base, line_rate)), cents_text(discount),
            cents_text(l.freight_cents), cents_text(l.insurance_cents), cents_text(l.other_cents),
            cents_text(rate_of(goods, 165)), cents_text(rate_of(goods, 760)), cents_text(line), l.csosn,
            credit ? "2.56" : "0", cents_text(credit));
    }
    // Charges on lines of their own (the demo's FRETE-80, and SEGURO-80 and
    // OUTRAS-80 of this test's registers), under the first line's fiscal
    // code, in the ICMS base at the same rate.
    const std::pair<const char*, int> charge_lines[] = {
        {"FRETE-80        ", g.freight_cents}, {"SEGURO-80       ", g.insurance_cents}, {"OUTRAS-80       ", g.other_cents}};
    for (const auto& [product, cents] : charge_lines) {
        if (cents <= 0) continue;
        ++n;
        total += cents;
        sql += fmt::format(
            "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
            "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, "
            "ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_NBMSH, ANFLN_IND_APUR, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, "
            "ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, "
            "ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, "
            "ANFLN_VALOR_DSC, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_DSPFIN, ANFLN_VALOR_PIS, "
            "ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA) VALUES ('01', 'MATRIZ  ', 'S', '{}', '{:02}', '{}', "
            "'UN  ', '{}', '0', '00', '50', '01', '01', '               ', '0', 0, {}.00, 0, 0, 1, 1, {}, 'O', 0, {}, "
            "0, 0, 0, {}, 0, 0, 0, 0, 0, 0, {});\n",
            number, n, product, cfops[customer.region], icms_rate / 100, cents_text(cents),
            cents_text(icms_rate ? cents : 0),
            cents_text(rate_of(cents, icms_rate)), cents_text(cents));
    }
    if (g.total_off) total += 1;
    std::string key(44, ' ');
    if (g.nfe && g.nfe_state >= 2) {
        key = "35" + date.substr(2, 4) + "00000000000191" + "55" + "001" + number.substr(1) + "1" + number.substr(2);
        key += erp::testing::access_key_digit(key);
    }
    const char* const sts[] = {"' '", "NULL", "'P'", "'C'"};
    sql += fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_SUB_SERIE, "
        "ANFCD_INSC_FAZENDA, ANFCD_UF, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, "
        "ANFCD_FLAG_RSCD, ANFCD_CHAVE_NFE, ANFCD_STS_NFE, ANFCD_VALOR_SUF, ANFCD_PERC_SUF, ANFCD_TOT_NOTA, "
        "ANFCD_NATU_OPER, ANFCD_VIA_TRNS) VALUES "
        "('01', 'MATRIZ  ', 'S', '{}', 'C', '{}', '{}', '{}', '{}', '001', '   ', '               ', '{}', '{}', "
        "'80', '80', '{}', ' ', '{}', {}, 0, 0, {}, '5101    ', '73');\n",
        number, customer.code, date, g.nfe ? "SAI" : "S01", g.nfe ? "NFE" : "NF ", customer.state, date,
        g.nfe_state == 3 ? "C" : "I", key, g.nfe ? sts[g.nfe_state] : "' '", cents_text(total));
    // The instalments: the total in two, by the shape asked (a total of a
    // cent in one, one of nothing in none, unless asked for one of no
    // value).
    if (g.instalments != 0 && (total > 1 || (g.instalments == 6 && total > 0))) {
        std::string first = fmt::format("{:04}{:02}15", m.year + 1, m.month), second = fmt::format("{:04}{:02}20", m.year + 1, m.month);
        if (g.instalments == 2) first = "00000000";
        if (g.instalments == 3) second = fmt::format("{:04}0231", m.year + 1);
        if (g.instalments == 4) first = fmt::format("{:04}0101", m.year - 1);
        if (g.instalments == 5) std::swap(first, second);
        const long long half = g.instalments == 6 ? 0 : total / 2;
        sql += fmt::format(
            "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, "
            "ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', 'S', '{}', "
            "'01', '{}', '30', '30 DIAS', {}), ('01', 'MATRIZ  ', 'S', '{}', '02', '{}', '60', '60 DIAS', {});\n",
            number, first, cents_text(half), number, second, cents_text(total - half));
    }
    if (g.instalments != 0 && total == 1 && g.instalments != 6)
        sql += fmt::format(
            "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, "
            "ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', 'S', '{}', "
            "'01', '{:04}{:02}15', '30', '30 DIAS', 0.01);\n",
            number, m.year + 1, m.month);
    return sql;
}

// ---------------------------------------------------------------- the runs' outputs

// What one run did: its answer, its report, and for each invoice (the last
// six digits) whether its output holds it, with the total it states.
struct RunOutput {
    std::string name, result, report, problems;
    std::map<std::string, std::string> totals;  // by number: the total written ("" when not stated)
    std::map<std::string, int> lines;           // by number: the lines written (-1 when not counted)
};

std::string six(const std::string& number) { return number.substr(number.size() - 6); }

// An amount "1234.56" or "1234,56" as "1234.56"; digits with two implied
// decimals when `implied`.
std::string amount(std::string v, bool implied = false) {
    if (implied) {
        const long long c = std::stoll(v.empty() ? "0" : v);
        return cents_text(c);
    }
    for (char& c : v)
        if (c == ',') c = '.';
    if (v.find('.') == std::string::npos) v += ".00";
    while (v.size() - v.find('.') < 3) v += '0';
    return v;
}

std::string element(const std::string& xml, const std::string& tag, std::size_t from = 0) {
    const std::size_t at = xml.find("<" + tag + ">", from);
    if (at == std::string::npos) return {};
    const std::size_t start = at + tag.size() + 2;
    return xml.substr(start, xml.find('<', start) - start);
}

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == sep) out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}

class SalesMonthProperty : public erp::testing::DbTest {
protected:
    // The demo, with insurance and other-charge items registered as the
    // demo's freight item is, and the bearing copied without its commercial
    // row and without its cost row.
    std::string fixture_sql() const override {
        // 6933: 5933's row under the code of a service to another state.
        std::string copies =
            "CREATE TEMPORARY TABLE CODE_COPY AS SELECT * FROM GRLACOFI WHERE ACOFI_EMPRESA = '01' AND "
            "ACOFI_UNIDADE = 'MATRIZ  ' AND ACOFI_CODIGO = '5933';\nUPDATE CODE_COPY SET ACOFI_CODIGO = '6933';\n"
            "INSERT INTO GRLACOFI SELECT * FROM CODE_COPY;\nDROP TABLE CODE_COPY;\n";
        const std::pair<const char*, const char*> tables[] = {{"ENGAITCD", "AITCD"}, {"ENGAITDT", "AITDT"},
                                                              {"VNDADFIT", "ADFIT"}, {"VNDAVITM", "AVITM"},
                                                              {"CSTADCIT", "ADCIT"}};
        for (const auto& [table, prefix] : tables)
            for (const char* item : {kItems[2], kItems[3]}) {
                if ((item == kItems[2] && std::string(table) == "VNDAVITM") ||
                    (item == kItems[3] && std::string(table) == "CSTADCIT"))
                    continue;
                copies += fmt::format(
                    "CREATE TEMPORARY TABLE ITEM_COPY AS SELECT * FROM {0} WHERE {1}_COD_ITEM = 'ROLAMENTO-6204  ';\n"
                    "UPDATE ITEM_COPY SET {1}_COD_ITEM = '{2}';\nINSERT INTO {0} SELECT * FROM ITEM_COPY;\n"
                    "DROP TABLE ITEM_COPY;\n",
                    table, prefix, item);
            }
        return sls::nfe_demo_golden::demo_scripts() + copies +
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
               "('SEGURO-80       ', 'Seguro cobrado na nota', 'AT', 'UN  '), "
               "('OUTRAS-80       ', 'Outras despesas cobradas na nota', 'AT', 'UN  ');\n"
               "INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) VALUES "
               "('01', 'MATRIZ  ', 'SEGURO-80       ', '31101009   '), ('01', 'MATRIZ  ', 'OUTRAS-80       ', "
               "'31101009   ');\n"
               "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, "
               "ADCIT_CLASS_FISCAL) VALUES ('01', 'MATRIZ  ', 'SEGURO-80       ', '09', '00             '), "
               "('01', 'MATRIZ  ', 'OUTRAS-80       ', '09', '00             ');\n";
    }

    // One generated month: stored, run through the seven programs, checked.
    void check_month(const GenMonth& month);

    int next_case_ = 0;
    std::string clock_ = "202701281530000000";
    ScopedFake clock_fake_{routines::STDR0033, [this](Args a) {
                               text_store(a[0].bytes(), clock_);
                               return 0;
                           }};
    sls::nfe_run_rig::FixedCodes codes_;
};

// The NF-e runs on the listed invoices: each XML file and the text file.
void run_nfe(erp::testing::TestDatabase& db, const fs::path& w, const std::vector<std::string>& listed,
             RunOutput& xml, RunOutput& text) {
    std::vector<std::string> files;
    for (int k = 0; k < 2; ++k) {
        RunOutput& out = k == 0 ? text : xml;
        const fs::path folder = w / (k == 0 ? "txt" : "xml");
        fs::create_directories(folder);
        sls::NfeRunParameters p = sls::nfe_demo_golden::demo_record("VNDLCNFE", folder);
        p.invoice_count.set(fmt::format("{:03}", listed.size()));
        for (std::size_t i = 0; i < sls::kMaxListedInvoices; ++i) {
            p.invoices[i].type.set(i < listed.size() ? "S" : "");
            p.invoices[i].number.set(i < listed.size() ? listed[i] : "");
        }
        const std::string record = sls::nfe_record_rig::record_of(p);
        const std::string program = k == 0 ? "SLSI0002" : "SLSI0001";
        out.name = program;
        const auto r = sls::nfe_run_rig::run("PGMS\\SLS\\" + program + ".DLL", db, w / "VNDLCNFE", &record,
                                             (w / (program + ".txt")).string());
        out.result = r.items.result.str();
        out.report = erp::testing::file_bytes(w / (program + ".txt"));
        for (const auto& f : fs::directory_iterator(folder)) {
            const std::string bytes = erp::testing::file_bytes(f.path());
            const std::string ext = f.path().extension().string();
            if (k == 1 && (ext == ".xml" || ext == ".XML")) {
                files.push_back(bytes);
                const std::string n = fmt::format("{:06}", std::stol(element(bytes, "nNF")));
                out.totals[n] = amount(element(bytes, "vNF", bytes.find("<ICMSTot>")));
                int dets = 0;
                for (std::size_t at = bytes.find("<det "); at != std::string::npos; at = bytes.find("<det ", at + 1))
                    ++dets;
                out.lines[n] = dets;
                const std::string p2 = erp::testing::nfe_check::xml_problems(bytes);
                if (!p2.empty()) out.problems += f.path().filename().string() + ":\n" + p2;
            }
        }
    }
    for (const auto& f : fs::directory_iterator(w / "txt")) {
        const std::string bytes = erp::testing::file_bytes(f.path());
        const std::string p2 = erp::testing::nfe_check::text_problems(bytes, files);
        if (!p2.empty()) text.problems += f.path().filename().string() + ":\n" + p2;
        // Each invoice of the text file: its "B" record carries the number
        // (B|cUF|cNF|natOp|mod|serie|nNF|...).
        for (const std::string& line : split(bytes, '\n')) {
            const auto f2 = split(line, '|');
            if (f2.size() > 6 && f2[0] == "B" && !f2[6].empty() &&
                f2[6].find_first_not_of("0123456789") == std::string::npos)
                text.totals[fmt::format("{:06}", std::stol(f2[6]) % 1'000'000)] = "";
        }
    }
}

void SalesMonthProperty::check_month(const GenMonth& gen) {
    const int k = next_case_++;
    // The NF-e takes years 20xx only: the months run out at December 2099.
    RC_ASSERT(k < kMonthsAvailable);
    const Month m{2027 + k / 12, 1 + k % 12};
    clock_ = m.yyyymm() + "281530000000";
    erp::testing::TempFolder work;
    const fs::path w = work.path();

    // Store the month.
    std::vector<std::string> numbers;
    std::string sql;
    // Numbers of its own: a hundred a case (a month may draw more than the
    // eight its size asks for).
    RC_ASSERT(gen.invoices.size() < 100u);
    for (std::size_t i = 0; i < gen.invoices.size(); ++i) {
        const std::string number = fmt::format("0000{:06}", 600000 + k * 100 + static_cast<int>(i));
        numbers.push_back(number);
        sql += invoice_sql(gen.invoices[i], m, number);
    }
    sql += fmt::format(
        "INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
        "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', 'C', 'SP', '{0}01', '{0}28', '0'), "
        "('01', 'MATRIZ  ', 'P', 'SP', '{0}01', '{0}28', '0');\n",
        m.yyyymm());
    RC_ASSERT(db->exec(sql) == "");

    // Which runs take which invoice.
    std::vector<std::string> listed;  // the NF-e runs: model 55 not yet sent
    std::set<std::string> in_period, issued;
    for (std::size_t i = 0; i < gen.invoices.size(); ++i) {
        const GenInvoice& g = gen.invoices[i];
        if (g.nfe && g.nfe_state <= 1) listed.push_back(numbers[i]);
        if (g.day != 0) in_period.insert(six(numbers[i]));
        if (g.day != 0 && (!g.nfe || g.nfe_state >= 2)) issued.insert(six(numbers[i]));
    }

    std::vector<RunOutput> outs;
    RunOutput xml, text;
    if (!listed.empty()) {
        run_nfe(*db, w, listed, xml, text);
        outs.push_back(xml);
        outs.push_back(text);
    }

    // The proof print of the month's numbers.
    {
        sls::ProofParameters p;
        p.heading.set("CONFERENCIA");
        p.all_types.set("S");
        p.first.set(numbers.front());
        p.last.set(numbers.back());
        const std::string record(reinterpret_cast<const char*>(&p), sizeof p);
        const auto r = erp::testing::run_batch_program(routines::SLSI0007, {"01", "MATRIZ  "}, *db, w / "VNDLNFCO",
                                                       &record, (w / "proof.txt").string());
        RunOutput out{"SLSI0007", r.result.str(), erp::testing::file_bytes(w / "proof.txt"), "", {}, {}};
        if (out.result != "00000" && out.result != "02146")
            RC_FAIL("SLSI0007 answered " + out.result + "\n" + out.report);
        for (const std::string& n : numbers)
            if (out.report.find(n) == std::string::npos && out.report.find(std::to_string(std::stol(n))) == std::string::npos)
                RC_FAIL("SLSI0007 neither prints nor names S " + n + "\n" + out.report);
    }

    // The output register of the month, then the fiscal file.
    RunOutput reg{"TXBI0003", "", "", "", {}, {}};
    {
        const std::string rsa = register_testing::parameters("1", m.first_ddmmyyyy(), m.last_ddmmyyyy());
        reg.result = erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db, w / "LVFLGRSA",
                                                     &rsa, (w / "rsa.txt").string())
                         .result.str();
        reg.report = erp::testing::file_bytes(w / "rsa.txt");
        for (const std::string& r : register_testing::rows(
                 ctx(), "SELECT ARSHD_NUM_NF FROM LVFARSHD WHERE ARSHD_NUM_NF >= '0000600000'", 1))
            reg.totals[six(r)] = "";
    }
    RunOutput efd{"TXBI0001", "", "", "", {}, {}};
    {
        EfdParameterRecord r = efd_testing::record(m.first_ddmmyyyy(), m.last_ddmmyyyy(), "020", w);
        r.block_c.set("1");
        r.block_e.set("1");
        std::memcpy(r.block_e_codes, "100020003000500060007000", sizeof r.block_e_codes);
        const auto items = efd_testing::run(r, *db, w);
        efd.result = items.result.str();
        efd.report = erp::testing::file_bytes(w / "print.txt");
        const std::string file = erp::testing::file_bytes(w / "efd.txt");
        if (efd.result == "00000" || efd.result == "02146")
            efd.problems = erp::testing::efd::joined(erp::testing::efd::problems(file));
        for (const std::string& line : split(file, '\n')) {
            const auto f = split(line, '|');
            if (f.size() > 12 && f[1] == "C100" && f[2] == "1" && f[3] == "0" && f[6] == "00")
                efd.totals[fmt::format("{:06}", std::stol(f[8]))] = amount(f[12]);
            else if (f.size() > 8 && f[1] == "C100" && f[2] == "1" && f[3] == "0")
                efd.totals[fmt::format("{:06}", std::stol(f[8]))] = "";
        }
    }

    // IN86's invoices and the register of issued invoices.
    RunOutput in86{"TXBI0004", "", "", "", {}, {}};
    {
        std::string bytes = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLIN86"));
        In86Parameters ip;
        std::memcpy(&ip, bytes.data(), sizeof ip);
        ip.folder.set((w / "in86").string() + "/");
        ip.date_from.set(m.first_ddmmyyyy());
        ip.date_to.set(m.last_ddmmyyyy());
        fs::create_directories(w / "in86");
        bytes.assign(reinterpret_cast<const char*>(&ip), sizeof ip);
        in86.result = erp::testing::run_batch_program(routines::TXBI0004, {"01", "MATRIZ  "}, *db, w / "LVFLIN86",
                                                      &bytes, (w / "in86.txt").string())
                          .result.str();
        in86.report = erp::testing::file_bytes(w / "in86.txt");
        const std::string nfcd = erp::testing::file_bytes(w / "in86" / "NFCD.TXT");
        const std::string nfln = erp::testing::file_bytes(w / "in86" / "NFLN.TXT");
        for (const auto& p : {erp::testing::in86_check::problems("NFCD.TXT", nfcd),
                              erp::testing::in86_check::problems("NFLN.TXT", nfln),
                              erp::testing::in86_check::invoice_problems(nfcd, nfln)})
            for (const std::string& s : p) in86.problems += s + "\n";
        for (const std::string& r : erp::testing::in86_check::records(nfcd))
            if (r.size() == 349 && r[0] == 'S') in86.totals[r.substr(8, 6)] = amount(r.substr(163, 17), true);
        for (const std::string& r : erp::testing::in86_check::records(nfln))
            if (r.size() == 296 && r[0] == 'S') ++in86.lines[r.substr(8, 6)];
        // The participants of the invoices written: each with the tax id and
        // every digit of the registration its register holds.
        std::vector<erp::testing::in86_check::RegisteredParticipant> registered;
        for (const std::string& r : register_testing::rows(
                 ctx(), "SELECT AEMPR_CODIGO, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_CPF, AEMPR_INSC_EST FROM SUPAEMPR WHERE "
                        "AEMPR_TIPO = 'C'", 5)) {
            const auto f = split(r, '|');
            bool named_by_a_written_invoice = false;
            for (std::size_t i = 0; i < numbers.size(); ++i)
                named_by_a_written_invoice = named_by_a_written_invoice ||
                                             (in86.totals.count(six(numbers[i])) &&
                                              f[0] == kCustomers[gen.invoices[i].customer].code);
            if (!named_by_a_written_invoice) continue;
            // A party abroad has neither: its tax id is blank.
            const bool abroad = f[2].find_first_not_of("0 ") == std::string::npos &&
                                f[3].find_first_not_of("0 ") == std::string::npos;
            const std::string id = abroad        ? std::string(14, ' ')
                                   : f[1] == "F" ? "   " + f[3]
                                                 : (std::string(15, '0') + f[2]).substr(f[2].size() + 1);
            registered.push_back({id, f[4]});
        }
        for (const std::string& s : erp::testing::in86_check::participant_problems(
                 erp::testing::file_bytes(w / "in86" / "EMPR.TXT"), registered))
            in86.problems += s + "\n";
    }
    RunOutput renf{"TXBI0005", "", "", "", {}, {}};
    {
        std::string bytes = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLRENF"));
        invoice_register::RegisterParameterRecord rp;
        std::memcpy(&rp, bytes.data(), sizeof rp);
        rp.file_path.set((w / "renf.txt").string());
        rp.first_day.set(m.first_ddmmyyyy());
        rp.last_day.set(m.last_ddmmyyyy());
        bytes.assign(rp.view());
        renf.result = erp::testing::run_batch_program(routines::TXBI0005, {"01", "MATRIZ  "}, *db, w / "LVFLRENF",
                                                      &bytes, (w / "renf-print.txt").string())
                          .result.str();
        renf.report = erp::testing::file_bytes(w / "renf-print.txt");
        const std::string file = erp::testing::file_bytes(w / "renf.txt");
        for (const std::string& s : erp::testing::invoice_register_check::problems(file)) renf.problems += s + "\n";
        for (const std::string& r : erp::testing::invoice_register_check::records(file)) {
            const auto f = erp::testing::invoice_register_check::fields(r);
            if (f.size() > 8 && f[0] == "20" && f[8] == "1") renf.totals[f[5].substr(f[5].size() - 6)] = "";
        }
    }

    // Invoice by invoice: in every output that takes it, whole and with its
    // figures, or named by the run with 02146.
    std::map<std::string, std::pair<int, int>> written_named;  // by run: invoices written, invoices named
    const auto judge = [&](const RunOutput& out, const std::set<std::string>& takes) {
        const bool left_out_answer = out.result == "02146";
        if (out.result != "00000" && !left_out_answer)
            RC_FAIL(out.name + " answered " + out.result + "\n" + out.report);
        if (!out.problems.empty()) RC_FAIL(out.name + " wrote a file its checker rejects:\n" + out.problems);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::string n = six(numbers[i]);
            if (!takes.count(n)) continue;
            // The text layout is one file for the whole lot: a lot it does
            // not write leaves out every invoice, and says so.
            const bool named = out.report.find(numbers[i]) != std::string::npos ||
                               (out.name == "SLSI0002" && out.report.find("ARQUIVO TEXTO NAO GERADO") != std::string::npos);
            const auto written = out.totals.find(n);
            ++(written == out.totals.end() ? written_named[out.name].second : written_named[out.name].first);
            if (written == out.totals.end()) {
                if (!named || !left_out_answer)
                    RC_FAIL(out.name + " left out S " + numbers[i] + " " +
                            (named ? "and answered " + out.result : "without naming it") + "\n" + out.report);
                continue;
            }
            const auto figures = pgms::read_invoice_figures(ctx(), "01", "MATRIZ  ", "S", numbers[i]);
            if (!written->second.empty() && figures && gen.invoices[i].nfe_state != 3 &&
                written->second != amount(figures->accounting.str()))
                RC_FAIL(out.name + " states S " + numbers[i] + " at " + written->second + ", its figures at " +
                        amount(figures->accounting.str()));
            // Every goods line; a charge line of its own may stand as one
            // more or be shared out over the goods.
            const auto lines = out.lines.find(n);
            const GenInvoice& g = gen.invoices[i];
            // IN86's NFLN holds the goods lines alone (services go to NSLN).
            int goods_lines = static_cast<int>(g.lines.size());
            if (out.name == "TXBI0004")
                for (const GenLine& l : g.lines) goods_lines -= l.service ? 1 : 0;
            const int charge_lines = (g.freight_cents > 0) + (g.insurance_cents > 0) + (g.other_cents > 0);
            if (lines != out.lines.end() && (lines->second < goods_lines || lines->second > goods_lines + charge_lines))
                RC_FAIL(out.name + " writes " + std::to_string(lines->second) + " lines of the " +
                        std::to_string(goods_lines) + " goods lines of S " + numbers[i]);
        }
    };
    if (std::getenv("ERP_PROPERTY_TRACE"))
        std::cerr << "month " << m.yyyymm() << ": " << numbers.size() << " invoices, " << listed.size()
                  << " listed; answers " << xml.result << " " << text.result << " " << reg.result << " "
                  << efd.result << " " << in86.result << " " << renf.result << "\n";
    if (std::getenv("ERP_PROPERTY_TRACE") && std::string(std::getenv("ERP_PROPERTY_TRACE")) == "reports")
        for (const RunOutput* o : {&xml, &text, &reg, &efd, &in86, &renf})
            std::cerr << "---- " << o->name << " " << o->result << "\n" << o->report << "\n";
    std::set<std::string> listed_six;
    for (const std::string& n : listed) listed_six.insert(six(n));
    for (const RunOutput& o : outs) judge(o, listed_six);
    judge(reg, issued);
    std::set<std::string> booked;
    for (const std::string& n : issued)
        if (reg.totals.count(n)) booked.insert(n);
    judge(efd, booked);
    judge(in86, in_period);
    judge(renf, in_period);
    if (std::getenv("ERP_PROPERTY_TRACE")) {
        std::cerr << "  written/named:";
        for (const auto& [name, wn] : written_named) std::cerr << " " << name << " " << wn.first << "/" << wn.second;
        std::cerr << "\n";
    }
}

// The months of a CI run unless RC_PARAMS says otherwise, and its seed.
rc::detail::TestParams params() {
    rc::detail::TestParams p = rc::detail::configuration().testParams;
    const char* given = std::getenv("RC_PARAMS");
    const std::string said = given ? given : "";
    if (said.find("max_success") == std::string::npos) p.maxSuccess = 30;
    if (said.find("seed") == std::string::npos) p.seed = 20261214;
    return p;
}

TEST_P(SalesMonthProperty, EveryInvoiceIsInEveryOutputWholeOrNamed) {
    rc::detail::TestMetadata meta;
    meta.id = "SalesMonthProperty";
    meta.description = "every invoice in every output, whole, or named";
    const auto result = rc::detail::checkProperty(
        rc::detail::toProperty([this] {
            const GenMonth month = *rc::gen::map(rc::gen::arbitrary<GenMonth>(), [](GenMonth m) {
                for (GenInvoice& i : m.invoices) {
                    leave_out_known_faults(i);
                    leave_out_found_faults(i);
                }
                return m;
            });
            check_month(month);
        }),
        meta, params());
    if (!result.template is<rc::detail::SuccessResult>()) {
        std::ostringstream ss;
        rc::detail::printResultMessage(result, ss);
        FAIL() << ss.str() << "\nRerun it with RC_PARAMS=\"seed=" << params().seed << "\" (see tests/README.md).";
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(SalesMonthProperty);

}  // namespace
}  // namespace sales_month_property
}  // namespace erp::txb
