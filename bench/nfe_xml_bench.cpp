// The NF-e XML generator SLSI0001 writing invoices from rows held in
// memory: the rows go through the generator's row source (fetch, cleaning,
// conversion, item model), the outside routines it calls are answered at
// once by in-memory fakes, and no database is opened. Each invoice is
// written whole to its file in a temporary folder.
//
//   NfeXml/Small   1,000 outgoing invoices of two products and a freight line
//   NfeXml/Large   ten incoming invoices of 99 lines, each line with an import
//                  declaration of three additions, five batches, an FCI
//                  record and three observation lines (990 item groups)
//
// The "invoices_per_second" counter is the figure in the README. The files
// go to a folder under the system's temporary folder, $TMPDIR when set
// (TMPDIR=/dev/shm measures on a tmpfs; /tmp when unset).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/SLS/nfe_bench_invoices.hpp"

namespace {

namespace fs = std::filesystem;
using namespace erp;
using namespace erp::sls;

using namespace nfe_bench_invoices;

// A folder of its own for the written files, removed at the end.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("erp-nfe-xml-bench-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void write_all(benchmark::State& state, const Invoices& invoices, bool rich) {
    Routines routines(rich);
    Folder folder;
    const NfeRunParameters params = run_parameters();
    NfeXmlGenerator gen;
    std::size_t written = 0;
    std::string last;
    std::size_t run = 0;
    for (auto _ : state) {
        // A run writes new files, each run into a folder of its own, made
        // untimed. The files stay until the end: deleting thousands of files
        // just before creating as many more would measure the file system's
        // search for inodes it will not reuse yet (ext4 skips the recently
        // deleted), which no real run meets.
        state.PauseTiming();
        const fs::path run_folder = folder.path / std::to_string(++run);
        fs::create_directories(run_folder);
        state.ResumeTiming();
        gen.begin_run(params, run_folder.string(), "20261214101530", NfeSession{}, Decimal(40), Decimal(7));
        for (const std::vector<InvoiceRow>& rows : invoices) {
            MemoryRowSource source{std::span<const InvoiceRow>(rows)};
            WrittenFile file{};
            if (auto refused = gen.write_invoice(source, file, last)) throw std::runtime_error(*refused);
            ++written;
        }
    }
    state.counters["invoices_per_second"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate);

    // The last file holds what was meant to be measured; the run records it
    // under its own name later, so it is still under its temporary one.
    std::string written_file = nfe_temporary_file(last);
    std::replace(written_file.begin(), written_file.end(), '\\', '/');
    std::ifstream in(written_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    const auto count = [&xml](std::string_view piece) {
        std::size_t n = 0;
        for (std::size_t at = xml.find(piece); at != std::string::npos; at = xml.find(piece, at + 1)) ++n;
        return n;
    };
    const std::size_t lines = invoices.back().size();
    const bool whole = xml.ends_with("</infNFe></NFe>") &&
                       count("<det ") == (rich ? lines : lines - 1) &&
                       count("<adi>") == (rich ? 3 * lines : 0) && count("<rastro>") == (rich ? 5 * lines : 0) &&
                       count("<nFCI>") == (rich ? lines : 0);
    if (!whole) state.SkipWithError("the last invoice written is not the one meant");
}

void BM_NfeXml_Small(benchmark::State& state) {
    static const Invoices invoices = small_invoices();
    write_all(state, invoices, false);
}
BENCHMARK(BM_NfeXml_Small)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NfeXml_Large(benchmark::State& state) {
    static const Invoices invoices = large_invoices();
    write_all(state, invoices, true);
    state.counters["item_groups_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kLargeInvoices * kLargeLines, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NfeXml_Large)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
