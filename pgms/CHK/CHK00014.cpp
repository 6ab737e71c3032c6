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
#include "pgms/shared/routine_tables.hpp"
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
    static constexpr std::size_t kRows = 5, kValueColumns = 10;

    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 2, kRows * sizeof(QuotationRow), kValueColumns * sizeof(QuotationComponent), 5, 2, 8, 15,
                      4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].str() != "1") return 0;
        const db::DbContext ctx = context(a[8], a[9], a[10]);
        struct Quotation {
            QuotationRow row;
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
                const bool second_flag = term_type[0] == '0';
                Decimal total = number(numbers[1]);
                for (std::size_t n = 0; n < kValueColumns; ++n) {
                    const auto& c = field_at<QuotationComponent>(a[4].bytes(), n * sizeof(QuotationComponent));
                    if (second_flag ? c.adds_to_total_2() : c.adds_to_total_1()) total += number(numbers[2 + n]);
                }
                if (total.is_negative()) total = Decimal(0);
                QuotationRow row;
                row.supplier_type.set({type, 1});
                text_store(row.supplier.bytes(), {supplier, 5});
                const std::string ymd(date, 8);
                text_store(row.date.bytes(), ymd_to_dmy(ymd));
                text_store(row.delivery_term.bytes(), {term, 3});
                std::replace(row.delivery_term.b, row.delivery_term.b + 3, ' ', '0');
                total.truncated(2).to_digits(row.value.bytes(), 2);
                row.supplier_item.set({supplier_item, 50});
                row.payment_term.set({payment, 2});
                row.currency.set({currency, 5});
                row.short_name.set({name, 20});
                row.dili.set({dili, 2});
                row.term_text.set({term_text, 20});
                found.push_back({row, ymd});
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
            QuotationRow& row = found[i].row;
            // Telephone and contact of the supplier.
            db::SqlBuilder who;
            who << "SELECT AEMPR_FONE_CONT1,AEMPR_NOME_CONT1 FROM SUPAEMPR WHERE AEMPR_TIPO = ";
            who.text(row.supplier_type.view()) << " AND AEMPR_CODIGO = ";
            who.text(row.supplier.view());
            if (read_row(ctx, who, {{row.telephone.bytes()}, {row.contact.bytes()}}) == Read::Failed) ok = false;
            field_at<QuotationRow>(a[3].bytes(), i * sizeof(QuotationRow)) = row;
        }
        field_at<Num<2>>(a[2].bytes()).set(Decimal(static_cast<std::int64_t>(found.size())));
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
