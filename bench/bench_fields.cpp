// Decimal arithmetic and numeric editing at the sizes the reports use.
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/fields/field.hpp"
#include "pgms/SLS/nfe_text.hpp"

#include <benchmark/benchmark.h>

namespace {

using erp::Decimal;
using namespace erp::literals;

void BM_DecimalAdd(benchmark::State& state) {
    Decimal total;
    const Decimal amount = "1234567.89"_dec;
    for (auto _ : state) {
        total += amount;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalMultiply(benchmark::State& state) {
    const Decimal quantity = "12345.678"_dec;
    const Decimal price = "98765.4321"_dec;
    for (auto _ : state) benchmark::DoNotOptimize(quantity * price);
}
BENCHMARK(BM_DecimalMultiply);

void BM_DecimalDivide(benchmark::State& state) {
    const Decimal total = "1219326311370217952.485751"_dec;
    const Decimal rate = "3.1415926"_dec;
    for (auto _ : state) benchmark::DoNotOptimize(erp::divide(total, rate, 2, erp::Rounding::half_away_from_zero));
}
BENCHMARK(BM_DecimalDivide);

// The mixed-scale work of the tax groups: an amount plus a rate's product,
// a comparison across scales, a product rounded to cents and a goods value
// divided by its quantity to nine decimals.
void BM_DecimalAddScales(benchmark::State& state) {
    Decimal total = "1234567.89"_dec;
    const Decimal share = "12.3456"_dec;
    for (auto _ : state) {
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(total + share);
    }
}
BENCHMARK(BM_DecimalAddScales);

void BM_DecimalCompareScales(benchmark::State& state) {
    const Decimal a = "1234567.89"_dec;
    const Decimal b = "1234567.8901"_dec;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a < b);
    }
}
BENCHMARK(BM_DecimalCompareScales);

void BM_DecimalRound(benchmark::State& state) {
    const Decimal product = "1234567.89"_dec * "18.00"_dec;
    for (auto _ : state) {
        benchmark::DoNotOptimize(product);
        benchmark::DoNotOptimize(product.rounded(2));
    }
}
BENCHMARK(BM_DecimalRound);

void BM_DecimalDivideAmount(benchmark::State& state) {
    const Decimal goods = "1234567.89"_dec;
    const Decimal quantity = "37.125"_dec;
    for (auto _ : state) {
        benchmark::DoNotOptimize(goods);
        benchmark::DoNotOptimize(erp::divide(goods, quantity, 9));
    }
}
BENCHMARK(BM_DecimalDivideAmount);

void BM_DisplayRoundTrip(benchmark::State& state) {
    erp::SNum<10, 2> field;
    const Decimal amount = "-1234567.89"_dec;
    for (auto _ : state) {
        field.set(amount);
        benchmark::DoNotOptimize(field.value());
    }
}
BENCHMARK(BM_DisplayRoundTrip);

// The two halves of the round trip on their own: a 15-digit amount field
// read into a Decimal, and a Decimal stored into it.
void BM_DisplayRead(benchmark::State& state) {
    erp::SNum<13, 2> field("-1234567.89"_dec);
    for (auto _ : state) {
        benchmark::DoNotOptimize(field);
        benchmark::DoNotOptimize(field.value());
    }
}
BENCHMARK(BM_DisplayRead);

void BM_DisplayStore(benchmark::State& state) {
    erp::SNum<13, 2> field;
    Decimal amount = "-1234567.891"_dec;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        field.set(amount);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK(BM_DisplayStore);

// A converted amount (10.8 digits) moved into an amount field (10.2): the
// digits moved as they stand, and the same through the value, read and
// stored, as such a move was made before.
void BM_DisplayMove(benchmark::State& state, bool by_value) {
    const erp::Num<10, 8> from("1234567.89123456"_dec);
    erp::Num<10, 2> to;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        if (by_value) to.set(from.value());
        else erp::move(to, from);
        benchmark::DoNotOptimize(to);
    }
}
BENCHMARK_CAPTURE(BM_DisplayMove, digits, false);
BENCHMARK_CAPTURE(BM_DisplayMove, by_value, true);

void BM_EditAmount(benchmark::State& state) {
    const Decimal amount = "1234567.89"_dec;
    for (auto _ : state) benchmark::DoNotOptimize(erp::edit(amount, "ZZZZ.ZZZ.ZZ9,99"));
}
BENCHMARK(BM_EditAmount);

void BM_EditFloatingMinus(benchmark::State& state) {
    const Decimal amount = "-1234.5"_dec;
    for (auto _ : state) benchmark::DoNotOptimize(erp::edit(amount, "-.---.---.--9,99"));
}
BENCHMARK(BM_EditFloatingMinus);

// The NF-e generators' translation over one fetched row of 2,048 bytes:
// names and addresses in plain letters, with a few accented ones.
void BM_CleanText(benchmark::State& state) {
    std::string row;
    while (row.size() < 2048) row += "METALURGICA BOA VISTA LTDA  AVENIDA DAS INDUSTRIAS 1500 ";
    row.resize(2048);
    row[100] = '\xC7';
    row[900] = '\xE3';
    for (auto _ : state) {
        erp::sls::clean_text(row);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_CleanText);

}  // namespace
