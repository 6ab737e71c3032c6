// CHK00014 quotations of an item, function "1": the item's five latest
// quotations. Arguments: (1) function code text 1; (2) item text 16; (3)
// quotation count digits 2 out; (4) rows out, 5 of 183 characters; (5) the
// value-column table of CHK00029 (190 characters: ten entries of code 2,
// name 15 and the two price flags); (6) RESULT-CODE; then company, unit,
// database type and the two handles. Any other function code does nothing.
//
// The quotations are the latest one of each active, qualified supplier of
// the item (the statement of CHK00050's best-quotation search, since no
// date), the five latest of them, latest first. A row (offsets from 0):
// supplier type (0), supplier code (1-5), quotation date DDMMYYYY (6-13),
// delivery term (14-16), quoted value 9(10)V9(2) (17-28: the quoted value
// and the additional values whose flag applies, the second flag for a
// payment term of type "0", the first otherwise; below zero counts as zero),
// the supplier's item code (29-78), payment term (79-80), currency (81-100),
// short name, telephone and contact of the supplier (SUPAEMPR, 101-120,
// 121-140, 141-160), the supplier's DILI (161-162) and the payment term's
// short text (163-182). Rows past the count are left as they were.
// RESULT-CODE stays as it came, or 01599 when the quotations cannot be read.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/CHK/quotation_statement.hpp"
#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00014.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::chk::chk00014_local {

using routine_kit::set_result;
using routine_kit::context;
using routine_kit::read_row;
using routine_kit::Read;
using routine_kit::numeric_text_to_display;

namespace {

class CHK00014 : public Program {
public:
    static constexpr std::size_t kRows = 5, kWidth = 183, kValueColumns = 10, kEntryWidth = 19;

    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 2, kRows * kWidth, kValueColumns * kEntryWidth, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].str() != "1") return 0;
        const db::DbContext ctx = context(a[8], a[9], a[10]);
        struct Quotation {
            std::string row;          // 183 characters
            std::string date_ymd;     // for the order
        };
        std::vector<Quotation> found;
        char type[1], supplier[5], date[8], term[3], supplier_item[50], currency[5], payment[2], name[20], dili[2],
            status[2], term_text[20], term_type[1];
        char numbers[12][18];
        const db::SqlBuilder sql =
            chk::latest_quotations_statement(a[8].str(), a[6].str(), a[7].str(), a[1].str(), "00000000", 10000);
        bool ok = true;
        try {
            db::Query q(ctx);
            q.exec(sql);
            for (const std::span<char> f : {std::span<char>(type, 1), std::span<char>(supplier, 5), std::span<char>(date, 8),
                            std::span<char>(term, 3), std::span<char>(supplier_item, 50)})
                q.bind(f);
            for (auto& n : numbers) q.bind(std::span<char>(n, 18));
            for (const std::span<char> f : {std::span<char>(currency, 5), std::span<char>(payment, 2), std::span<char>(name, 20),
                            std::span<char>(dili, 2), std::span<char>(status, 2), std::span<char>(term_text, 20),
                            std::span<char>(term_type, 1)})
                q.bind(f);
            while (q.fetch()) {
                // Quoted value plus the flagged additional values.
                const std::size_t flag = term_type[0] == '0' ? 18 : 17;
                Decimal total = number(numbers[1]);
                for (std::size_t n = 0; n < kValueColumns; ++n)
                    if (a[4].data[n * kEntryWidth + flag] == 'S') total += number(numbers[2 + n]);
                if (total.is_negative()) total = Decimal(0);
                std::string row(kWidth, ' ');
                row[0] = type[0];
                std::copy_n(supplier, 5, row.begin() + 1);
                const std::string ymd(date, 8);
                const std::string dmy = ymd_to_dmy(ymd);
                std::copy_n(dmy.data(), 8, row.begin() + 6);
                std::copy_n(term, 3, row.begin() + 14);
                std::replace(row.begin() + 14, row.begin() + 17, ' ', '0');
                total.truncated(2).to_digits(std::span<char>(row.data() + 17, 12), 2);
                std::copy_n(supplier_item, 50, row.begin() + 29);
                std::copy_n(payment, 2, row.begin() + 79);
                std::copy_n(currency, 5, row.begin() + 81);
                std::copy_n(name, 20, row.begin() + 101);
                std::copy_n(dili, 2, row.begin() + 161);
                std::copy_n(term_text, 20, row.begin() + 163);
                found.push_back({std::move(row), ymd});
            }
            ok = !q.failed();
            q.close();
        } catch (const std::exception&) {
            ok = false;
        }
        // Latest first; the statement's supplier order among equal dates.
        std::stable_sort(found.begin(), found.end(),
                         [](const Quotation& x, const Quotation& y) { return x.date_ymd > y.date_ymd; });
        if (found.size() > kRows) found.resize(kRows);
        for (std::size_t i = 0; i < found.size(); ++i) {
            std::string& row = found[i].row;
            // Telephone and contact of the supplier.
            db::SqlBuilder who;
            who << "SELECT AEMPR_FONE_CONT1,AEMPR_NOME_CONT1 FROM SUPAEMPR WHERE AEMPR_TIPO = ";
            who.text(std::string_view(row).substr(0, 1)) << " AND AEMPR_CODIGO = ";
            who.text(std::string_view(row).substr(1, 5));
            if (read_row(ctx, who, {{std::span<char>(row.data() + 121, 20)}, {std::span<char>(row.data() + 141, 20)}}) ==
                Read::Failed)
                ok = false;
            std::copy_n(row.data(), kWidth, a[3].data + i * kWidth);
        }
        a[2].data[0] = '0';
        a[2].data[1] = static_cast<char>('0' + found.size());
        if (!ok) set_result(a[5], 1599);
        return 0;
    }

private:
    // A fetched number's text with two decimals (a text that is no number
    // counts as zero).
    static Decimal number(const char (&text)[18]) {
        char digits[14];
        const bool negative = std::string_view(text, 18).find('-') != std::string_view::npos;
        numeric_text_to_display(std::string_view(text, 18), digits, 12, 2);
        return Decimal::from_digits(std::string_view(digits, 14), 2, negative);
    }
};
ERP_REGISTER_PROGRAM(CHK00014, routines::CHK00014);

}  // namespace
}  // namespace erp::chk::chk00014_local
