// The text layout's writer without a database: invoices written from rows
// held in memory into a list of lines, every routine the writer calls
// answered by a recording fake ("not found" unless a test says otherwise).
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/nfe_routine_fakes.hpp"

namespace erp::sls::slsi0002_rig {

using Values = std::map<col::Column, std::string>;

inline Values with(Values v, const Values& changes) {
    for (const auto& [k, x] : changes) v[k] = x;
    return v;
}

// A product line of the tests: 10 of ROL-6204 at 12.50, 125.00, ICMS CST
// 00 of national origin, without taxes or FCP.
inline Values product_line(std::string_view number) {
    return {{col::ANFLN_LINHA_NOTA, std::string(number)},
            {col::ANFLN_TIPO_LINHA, "P"},
            {col::ANFLN_PRODUTO, "ROL-6204"},
            {col::ANFLN_COD_TRIB, "00"},
            {col::ANFLN_COD_ORIG, "0"},
            {col::ANFLN_MOD_BCICMS, "3"},
            {col::ANFLN_IND_TOT, "1"},
            {col::ANFLN_QTD_IMP, "10"},
            {col::ANFLN_QTD_ENTR, "10"},
            {col::ANFLN_VALOR_UNIT, "12.5"},
            {col::ANFLN_VALOR_ENTR, "125"},
            {col::ANFLN_VALOR_LINHA, "125"},
            {col::ACLFI_COM_FCP, "N"}};
}

inline InvoiceRow row_of(const Values& header_values, const Values& line_values) {
    InvoiceRow row;
    for (const auto& [c, v] : header_values) row.put(c, v);
    for (const auto& [c, v] : line_values) row.put(c, v);
    return row;
}

class Lines : public RecordSink {
public:
    void put(const RecordLine& line) override { lines.push_back(line.text()); }
    std::vector<std::string> lines;
    // The first line with this id ("B" finds "B|...", not "BA").
    std::string find(std::string_view id) const {
        for (const std::string& l : lines)
            if (l == id || l.starts_with(std::string(id) + "|")) return l;
        return "(none)";
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const std::string& l : lines) out.push_back(l.substr(0, l.find('|')));
        return out;
    }
    // The lines from the first that is exactly `id` (a group's header).
    std::vector<std::string> from(std::string_view id) const {
        auto it = std::find(lines.begin(), lines.end(), std::string(id));
        return {it, lines.end()};
    }
    // The lines before the first that is exactly `id`.
    std::vector<std::string> before(std::string_view id) const {
        auto it = std::find(lines.begin(), lines.end(), std::string(id));
        return {lines.begin(), it};
    }
};

// Every routine the writer calls, answering "not found" unless a test says
// otherwise; the server's rates (CHK00084) and tax benefits (CHK00171) too.
struct Routines {
    std::map<std::string, std::function<int(Args)>> answers;
    nfe_routine_fakes::Fakes fakes{[this](const std::string& name, Args a) {
        if (auto it = answers.find(name); it != answers.end()) return it->second(a);
        return 0;
    }};

    Routines() {
        // No FCI data and no export data unless a test gives some.
        on("CHK00071", [](Args a) {
            text_store(a[8].bytes(), "00003");
            return 0;
        });
        on("CHK00017", [](Args a) {
            text_store(a[6].bytes(), "00003");
            return 0;
        });
    }
    void on(const std::string& id, std::function<int(Args)> f) { answers[id] = std::move(f); }
    std::size_t calls(const std::string& id) const { return fakes.fake(id).calls().size(); }
};

inline void put_text(const ArgView& v, std::string_view s) { text_store(v.bytes(), s); }

struct Written {
    std::optional<std::string> refusal;
    Lines lines;
};

inline Written write_once(const NfeRunParameters& p, std::vector<InvoiceRow> rows);

// One run of the writer over `rows` (company "01", unit "MATRIZ", run on
// 2020-03-05 10:15:30). Most tests look at records, not at the invoice's
// value: unless `exact_values`, an invoice refused because its lines' value
// differs from its groups' totals is written again with the first line
// taking the difference.
inline Written write(const NfeRunParameters& p, std::vector<InvoiceRow> rows, bool exact_values = false) {
    std::vector<InvoiceRow> again = rows;
    Written w = write_once(p, std::move(rows));
    if (!exact_values && w.refusal && nfe_record_rig::fit_line_values(again, *w.refusal))
        w = write_once(p, std::move(again));
    return w;
}

inline Written write_once(const NfeRunParameters& p, std::vector<InvoiceRow> rows) {
    TextLayoutWriter writer;
    NfeSession session;
    session.company.set("01");
    session.unit.set("MATRIZ");
    writer.begin_run(p, "20200305101530", session);
    MemoryRowSource source(std::move(rows));
    WrittenFile file{};
    Written w;
    w.refusal = writer.write_invoice(source, w.lines, file);
    return w;
}

}  // namespace erp::sls::slsi0002_rig
