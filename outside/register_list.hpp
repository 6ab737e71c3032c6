// A list filler of the wider suite over a small register table, as an
// outside routine: (1) list operation text 1; (2) the chosen code; then one
// parameter per further column of the chosen entry (out); the entry count
// (digits, out); the list (out); RESULT-CODE; database type and the two
// handles. The list holds one row per entry: the code followed by a line
// feed; rows after the last entry are blank. The register is read on each
// call that needs it, so nothing is kept between calls.
//
// Operations, as every list filler takes them:
//   " "  blanks the code, returns the count and the list and the details of
//        the first entry; an empty register answers the routine's message;
//   "R"  returns the count and the list; an empty register answers the
//        message;
//   "C"  answers the message, or, when the code is registered, "00000" and
//        its details;
//   "D"  the same search without the message: an unknown code leaves the
//        details and RESULT-CODE as they were;
//   any other letter does nothing.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class RegisterList : public Program {
public:
    // detail_widths: the further columns; list_rows: rows of the caller's
    // list; message: unknown code ("C") or empty register.
    RegisterList(std::span<const std::size_t> detail_widths, std::size_t list_rows, int message)
        : details_(detail_widths), list_rows_(list_rows), message_(message) {}

    int run(Args args) override {
        const std::size_t count_at = 2 + details_.size(), list_at = count_at + 1, result_at = count_at + 2;
        const auto ctx = context(args[result_at + 1], args[result_at + 2], args[result_at + 3]);
        switch (args[0].data[0]) {
            case ' ':
                put(args[1], "");
                fill(ctx, args, count_at, list_at, result_at, true);
                break;
            case 'R':
                fill(ctx, args, count_at, list_at, result_at, false);
                break;
            case 'C':
                set_result(args[result_at], message_);
                if (find(ctx, args)) set_result(args[result_at], 0);
                break;
            case 'D':
                find(ctx, args);
                break;
            default:
                break;
        }
        return 0;
    }

protected:
    // The SELECT of the code and the further columns of every entry, in
    // code order.
    virtual void list_statement(db::SqlBuilder& sql) const = 0;
    // The SELECT of the further columns of the entry with this code.
    virtual void entry_statement(db::SqlBuilder& sql, const ArgView& code) const = 0;

private:
    // Reads the register into the list (at most its rows); the details of
    // the first entry when asked.
    void fill(const db::DbContext& ctx, Args args, std::size_t count_at, std::size_t list_at,
              std::size_t result_at, bool first_details) const {
        const ArgView& list = args[list_at];
        const std::size_t code_width = args[1].size;
        std::fill_n(list.data, list.size, ' ');
        std::string code(code_width, ' ');
        std::vector<std::string> first(details_.size());
        db::SqlBuilder sql;
        list_statement(sql);
        db::Query q(ctx);
        q.exec(sql);
        q.bind(std::span<char>(code));
        for (std::size_t i = 0; i < details_.size(); ++i) {
            first[i].assign(details_[i], ' ');
            q.bind(std::span<char>(first[i]));
        }
        std::size_t count = 0;
        while (count < list_rows_ && !q.failed() && q.fetch()) {
            char* row = list.data + count * (code_width + 1);
            std::copy(code.begin(), code.end(), row);
            row[code_width] = '\n';
            if (count == 0 && first_details)
                for (std::size_t i = 0; i < details_.size(); ++i) put(args[2 + i], first[i]);
            ++count;
        }
        q.close();
        display_store(args[count_at].bytes(), 0, false, Decimal(static_cast<int>(count)));
        if (count == 0) {
            if (first_details)
                for (std::size_t i = 0; i < details_.size(); ++i) put(args[2 + i], "");
            set_result(args[result_at], message_);
        }
    }

    // The details of the chosen code, when it is registered.
    bool find(const db::DbContext& ctx, Args args) const {
        db::SqlBuilder sql;
        entry_statement(sql, args[1]);
        db::Query q(ctx);
        q.exec(sql);
        for (std::size_t i = 0; i < details_.size(); ++i) q.bind(args[2 + i].bytes());
        return !q.failed() && q.fetch();
    }

    std::span<const std::size_t> details_;
    std::size_t list_rows_;
    int message_;
};

}  // namespace erp::outside
