// The importers' reader benchmarks: generated files read one after another,
// each document's statements built as the import would send them, and only
// their lengths kept (the "sink"), so that the figure is the reader's and the
// statement builders' work without the database.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/interface_rows.hpp"
#include "runtime/db/sql.hpp"

namespace erp::bench {

// Builds every statement of one document and returns their total length.
inline std::size_t statements_into_sink(const mtl::RowKey& key, const mtl::PreparedRows& rows,
                                        std::string_view attachment) {
    std::size_t sink = 0;
    const auto add = [&](const db::SqlBuilder& sql) { sink += sql.str().size(); };
    {
        db::SqlBuilder sql;
        mtl::header_statement(sql, key, rows.header, attachment);
        add(sql);
    }
    for (const mtl::PreparedLine& line : rows.lines) {
        db::SqlBuilder sql;
        mtl::line_statement(sql, key, line.row);
        add(sql);
        for (const mtl::LotRow& lot : line.lots) {
            db::SqlBuilder l;
            mtl::lot_statement(l, key, lot);
            add(l);
        }
    }
    for (std::size_t i = 0; i < rows.installments.size(); ++i) {
        db::SqlBuilder sql;
        mtl::installment_statement(sql, key, i + 1, rows.installments[i]);
        add(sql);
    }
    for (const mtl::ReferenceRow& ref : rows.references) {
        db::SqlBuilder sql;
        mtl::reference_statement(sql, key, ref);
        add(sql);
    }
    return sink;
}

// Reads `count` files made by `make(n)` with `read(bytes)` into the sink and
// reports files per second and the files' average size. A refused file ends
// the benchmark with an error: the figure would not be the whole reading.
template <class Make, class Read>
void reader_sink_benchmark(benchmark::State& state, int count, Make make, Read read) {
    std::vector<std::string> files;
    std::size_t bytes = 0;
    for (int f = 0; f < count; ++f) {
        files.push_back(make(f));
        bytes += files.back().size();
    }
    const mtl::RowKey key{"01", "MATRIZ  ", "20240220", "1200000000", "BENCH          "};
    const std::string attachment(100, ' ');
    std::size_t sink = 0, faults = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            const mtl::ReadResult r = read(file);
            faults += r.faults.size();
            sink += statements_into_sink(key, r.rows, attachment);
        }
        benchmark::DoNotOptimize(sink);
    }
    if (faults != 0) state.SkipWithError("a generated file was refused");
    state.counters["files_per_second"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["kb_per_file"] = static_cast<double>(bytes) / count / 1024.0;
}

}  // namespace erp::bench
