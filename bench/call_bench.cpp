// A call by name among a thousand registered programs: the first and the
// thousandth registered must cost the same, and so must the numeric-text
// converter the reader form calls for every numeric column of every row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0024.hpp"
#include "runtime/call/program.hpp"

namespace {

constexpr int kPrograms = 1000;

// Does nothing but touch its argument, so the figures are the call's own.
class Dummy : public erp::Program {
public:
    std::span<const std::size_t> parameters() const override { return erp::Params<4>::list(); }
    int run(erp::Args a) override { return a[0].data[0] == 'X'; }
};

std::string dummy_path(int n) {
    char path[32];
    std::snprintf(path, sizeof path, "PGMS\\BENCH\\B%04d.DLL", n);
    return path;
}

// Registers the thousand dummies once, after whatever the linked-in
// programs registered at start-up.
void register_dummies() {
    static const bool done = [] {
        for (int n = 1; n <= kPrograms; ++n)
            erp::Registry::instance().add(dummy_path(n), [] { return std::make_unique<Dummy>(); });
        return true;
    }();
    (void)done;
}

// Argument: which dummy (1 = first registered, 1000 = the thousandth).
void BM_CallByName(benchmark::State& state) {
    register_dummies();
    const std::string path = dummy_path(static_cast<int>(state.range(0)));
    char field[4] = {'0', '0', '0', '0'};
    for (auto _ : state) benchmark::DoNotOptimize(erp::call(path, field));
}
BENCHMARK(BM_CallByName)->Arg(1)->Arg(kPrograms);

// Each call names the next of the thousand, so the path is hashed and looked
// up in the index nearly every time.
void BM_CallByNameInTurn(benchmark::State& state) {
    register_dummies();
    std::vector<std::string> paths;
    for (int n = 1; n <= kPrograms; ++n) paths.push_back(dummy_path(n));
    char field[4] = {'0', '0', '0', '0'};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(erp::call(paths[next], field));
        if (++next == paths.size()) next = 0;
    }
}
BENCHMARK(BM_CallByNameInTurn);

// The reader form's call: numeric text to signed display digits.
void BM_ConverterByName(benchmark::State& state) {
    register_dummies();
    char in[18] = {'-', '1', '5', '0', '.', '5'};
    for (std::size_t i = 6; i < sizeof in; ++i) in[i] = ' ';
    char out[18];
    for (auto _ : state) benchmark::DoNotOptimize(erp::call(erp::routines::STDR0018, in, out));
}
BENCHMARK(BM_ConverterByName);

}  // namespace

namespace {

// The same converter on a blank column (a NULL number, most of a row's).
void BM_ConverterBlankByName(benchmark::State& state) {
    char in[18];
    for (char& c : in) c = ' ';
    char out[18];
    for (auto _ : state) benchmark::DoNotOptimize(erp::call(erp::routines::STDR0018, in, out));
}
BENCHMARK(BM_ConverterBlankByName);

// The same two calls through the converter resolved once by its name, as
// the NF-e row calls it.
void BM_ConverterResolved(benchmark::State& state) {
    const erp::ResolvedProgram converter(erp::routines::STDR0018);
    char in[18] = {'-', '1', '5', '0', '.', '5'};
    for (std::size_t i = 6; i < sizeof in; ++i) in[i] = ' ';
    char out[18];
    for (auto _ : state) benchmark::DoNotOptimize(erp::call(converter, in, out));
}
BENCHMARK(BM_ConverterResolved);

void BM_ConverterBlankResolved(benchmark::State& state) {
    const erp::ResolvedProgram converter(erp::routines::STDR0018);
    char in[18];
    for (char& c : in) c = ' ';
    char out[18];
    for (auto _ : state) benchmark::DoNotOptimize(erp::call(converter, in, out));
}
BENCHMARK(BM_ConverterBlankResolved);

// The electronic invoices' formatter: an amount's text with two decimals
// (mask "3"), as every amount of an NF-e file is written.
void BM_FormatterByName(benchmark::State& state) {
    char mask[1] = {'3'};
    char text[20];
    char value[18] = {'0', '0', '0', '0', '0', '1', '2', '3', '4', '5', '6', '7', '0', '0', '0', '0', '0', '0'};
    char unused[18] = {};
    for (auto _ : state) benchmark::DoNotOptimize(erp::call(erp::routines::STDR0024, mask, text, value, unused));
}
BENCHMARK(BM_FormatterByName);

}  // namespace
