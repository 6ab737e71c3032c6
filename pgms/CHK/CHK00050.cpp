// CHK00050 supplier quotations of an item (SUPAITFR): loads the table of
// additional value columns ("0"), the unit price of the supplier's latest
// quotation on or before a date ("1"), the lead time and supplier's item
// code of the latest quotation ("2"), the best quotation for a quantity
// among the latest quotations of the item's active, qualified suppliers
// ("3"), the supplier's latest quotation when dated on or after a date
// ("4") and the item of a supplier's item code ("5").
//
// RESULT-CODE is "00000" at the start of every call; any other code runs
// nothing. The value-column table stays in the routine between calls: only
// code "0" changes it, and before the first code "0" no additional value is
// added to any price.
//
// A quotation's total is its quoted value plus the additional values whose
// flag applies (the second flag for a payment term of type "0", the first
// otherwise); a total below zero counts as zero. Unit prices and comparison
// values are computed with one division, cut to two decimals.
#include <algorithm>
#include <cstring>

#include "messages/0800.hpp"
#include "messages/1600.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/CHK/CHK00050.hpp"
#include "pgms/CHK/quotation_statement.hpp"
#include "pgms/common/quotation_value_columns.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00050.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t {
    kItem = 2, kSupplierType, kSupplier, kDate, kPrice, kLeadTime, kSupplierItem, kQuantity,
    kCurrency, kPaymentTerm, kSupplierName, kDili, kStatus, kTermText, kWanted, kSince
};

constexpr std::string_view kValueColumnsRoutine = routines::CHK00029;
constexpr std::string_view kExchangeRateRoutine = routines::CHK00042;

constexpr std::size_t kValueColumns = 10, kEntryWidth = 19;
static_assert(sizeof(pgms::QuotationValueColumn) == kEntryWidth);

// A field of `digits` digits with `decimals` of them decimals holds the value.
Decimal fitted(const Decimal& value, std::size_t digits, int decimals) {
    char field[24];
    put_checked(std::span<char>(field, digits), decimals, value);
    return value.truncated(decimals);
}

class CHK00050 : public Routine<CHK00050, 16, 1, 5, 8, 12, 3, 50, 11, 5, 2, 20, 2, 2, 20, 11, 8> {
public:
    CHK00050() { clear_value_columns(); }

private:
    // One quotation row read into numbers.
    struct Quotation {
        Decimal quantity;  // 3 decimals
        Decimal total;     // 2 decimals, the whole quoted quantity's price
    };

    void clear_value_columns() {
        for (std::size_t n = 0; n < kValueColumns; ++n) {
            char* entry = value_columns_ + n * kEntryWidth;
            std::memcpy(entry, "00", 2);
            std::memset(entry + 2, ' ', kEntryWidth - 2);
        }
    }

    // Quantity, quoted value and the ten additional values start at column
    // `first` of the row; the payment term's type is column `type`.
    Quotation read_quotation(Reading& r, const Row& row, std::size_t first, std::size_t type) {
        Quotation q;
        q.quantity = fitted(r.number(row(first)).abs(), 11, 3);
        Decimal total = fitted(r.number(row(first + 1)).abs(), 12, 2);
        const bool second_price = row(type) == "0";
        for (std::size_t n = 0; n < kValueColumns; ++n) {
            const Decimal value = r.number(row(first + 2 + n)).truncated(2);
            const auto& column = field_at<pgms::QuotationValueColumn>(value_columns_, n * kEntryWidth);
            if (second_price ? column.adds_to_second_price() : column.adds_to_first_price()) total += value;
        }
        q.total = total.is_negative() ? Decimal(0) : fitted(total, 12, 2);
        return q;
    }

    // The unit price into QUOTE-PRICE; a zero quantity leaves it as passed.
    static void unit_price(Reading& r, const Quotation& q) {
        if (q.quantity.is_zero()) return;
        put_checked(r.p(kPrice).bytes(), 2, divide(q.total, q.quantity, 2));
    }

    // AITFR_EMPRESA = '..' AND AITFR_UNIDADE = '..'
    static db::SqlBuilder& company_and_unit(Reading& r, db::SqlBuilder& sql) {
        sql << "AITFR_EMPRESA = ";
        sql.text(r.company().str()) << " AND AITFR_UNIDADE = ";
        return sql.text(r.unit().str());
    }

    // ... AND AITFR_ITEM = '..' AND AITFR_TIPO_EMPR = '..' AND AITFR_FORN = '..'
    static db::SqlBuilder& supplier_item(Reading& r, db::SqlBuilder& sql) {
        company_and_unit(r, sql) << " AND AITFR_ITEM = ";
        sql.text(r.p(kItem).str()) << " AND AITFR_TIPO_EMPR = ";
        sql.text(r.p(kSupplierType).str()) << " AND AITFR_FORN = ";
        return digits_key(sql, r.p(kSupplier).str());
    }

    void load_value_columns(Reading& r) {
        clear_value_columns();
        ArgView table{value_columns_, sizeof value_columns_};
        ArgView result = r.result();
        ArgView type = r.database_type();
        ArgView env = r.env_handle();
        ArgView conn = r.conn_handle();
        r.call(kValueColumnsRoutine, table, result, type, env, conn);
    }

    void price_at_date(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITFR_DT_ULT_COTA,AITFR_ITEM_FORN,AITFR_QUANTIDADE,AITFR_VLR_ULT_COTA,"
               "AITFR_VALOR_01,AITFR_VALOR_02,AITFR_VALOR_03,AITFR_VALOR_04,AITFR_VALOR_05,"
               "AITFR_VALOR_06,AITFR_VALOR_07,AITFR_VALOR_08,AITFR_VALOR_09,AITFR_VALOR_10,"
               "AITFR_MOED_ULT_COT,AITFR_COND_PAG,APZPG_DESC_ABREV,APZPG_TIPO_PGTO FROM "
               "SUPAITFR,GRLAPZPG WHERE ";
        supplier_item(r, sql) << " AND AITFR_DT_ULT_COTA <= ";
        sql.date_dmy(r.p(kDate).str()) << " AND APZPG_PRAZO_PAG = AITFR_COND_PAG ORDER BY 1 DESC";
        Row row{date(), text(50, kSupplierItem), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), text(5), text(2), text(20), text(1)};
        if (!r.read_one(sql, row)) {
            put_number(r.p(kPrice).bytes(), 2, Decimal(0));
            put_text(r.p(kSupplierItem), "");
            return;
        }
        const Quotation q = read_quotation(r, row, 3, 18);
        r.deliver(row);
        unit_price(r, q);
    }

    void lead_time(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITFR_PZ_ULT_ENTR,AITFR_ITEM_FORN FROM SUPAITFR WHERE ";
        supplier_item(r, sql) << " ORDER BY AITFR_DT_ULT_COTA DESC";
        Row row{code(3, kLeadTime), text(50, kSupplierItem)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kRecordNotFound);
        r.deliver(row);
    }

    void latest_since(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITFR_DT_ULT_COTA,AITFR_QUANTIDADE,AITFR_VLR_ULT_COTA,AITFR_VALOR_01,"
               "AITFR_VALOR_02,AITFR_VALOR_03,AITFR_VALOR_04,AITFR_VALOR_05,AITFR_VALOR_06,"
               "AITFR_VALOR_07,AITFR_VALOR_08,AITFR_VALOR_09,AITFR_VALOR_10,AITFR_MOED_ULT_COT,"
               "AITFR_COND_PAG,APZPG_DESC_ABREV,APZPG_TIPO_PGTO FROM SUPAITFR,GRLAPZPG WHERE ";
        supplier_item(r, sql) << " AND AITFR_DT_ULT_COTA >= ";
        sql.date_dmy(r.p(kDate).str())
            << " AND APZPG_PRAZO_PAG = AITFR_COND_PAG ORDER BY AITFR_DT_ULT_COTA DESC";
        Row row{date(kDate), number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput),
                text(5, kCurrency), text(2, kPaymentTerm), text(20, kTermText), text(1)};
        if (!r.read_one(sql, row)) {
            put_number(r.p(kPrice).bytes(), 2, Decimal(0));
            put_text(r.p(kDate), "00000000");
            return;
        }
        const Quotation q = read_quotation(r, row, 2, 17);
        r.deliver(row);
        put_number(r.p(kQuantity).bytes(), 3, q.quantity);
        unit_price(r, q);
    }

    void best_quotation(Reading& r) {
        const Decimal wanted = value_of(r.p(kWanted).bytes(), 3);
        const auto sql = best_quotation_statement(r);
        Row row{text(1, kSupplierType), code(5, kSupplier),     date(kDate),
                code(3, kLeadTime),     text(50, kSupplierItem), number(kConverterInput),
                number(kConverterInput),    number(kConverterInput),    number(kConverterInput),
                number(kConverterInput),    number(kConverterInput),    number(kConverterInput),
                number(kConverterInput),    number(kConverterInput),    number(kConverterInput),
                number(kConverterInput),    number(kConverterInput),    text(5, kCurrency),
                text(2, kPaymentTerm),  text(20, kSupplierName), text(2, kDili),
                text(2, kStatus),       text(20, kTermText),    text(1)};
        // Never chosen at or above ten integer digits.
        Decimal best("9999999999.00"_dec);
        bool found = false;
        r.read_each(sql, row, [&] {
            const Quotation q = read_quotation(r, row, 6, 24);
            char currency[5], quoted_on[8], rate_field[9];
            std::memcpy(currency, row(18).data(), 5);
            std::memcpy(quoted_on, row(3).data(), 8);
            std::memset(rate_field, '0', sizeof rate_field);
            ArgView type = r.database_type();
            ArgView env = r.env_handle();
            ArgView conn = r.conn_handle();
            r.call(kExchangeRateRoutine, currency, quoted_on, rate_field, type, env, conn);
            if (q.quantity.is_zero()) return true;
            const Decimal rate = value_of(rate_field, 4);
            const Decimal amount = rate.is_zero() ? q.total * wanted : q.total * rate * wanted;
            const Decimal comparison = divide(amount, q.quantity, 2);
            if (best > comparison && !comparison.is_zero()) {
                found = true;
                best = comparison;
                r.deliver(row);
                put_checked(r.p(kQuantity).bytes(), 3, q.quantity);
                put_checked(r.p(kPrice).bytes(), 2, q.total);
            }
            return true;
        });
        if (!found) r.set_result(messages::kNoQuotationForItem);
    }

    void item_of_supplier_code(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITFR_ITEM FROM SUPAITFR WHERE ";
        company_and_unit(r, sql) << " AND AITFR_TIPO_EMPR = ";
        sql.text(r.p(kSupplierType).str()) << " AND AITFR_FORN = ";
        digits_key(sql, r.p(kSupplier).str()) << " AND AITFR_ITEM_FORN = ";
        sql.text(r.p(kSupplierItem).str()) << " ORDER BY AITFR_DT_ULT_COTA DESC";
        Row row{text(16, kItem)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kItemNotInSupplierHistory);
        r.deliver(row);
    }

    // VALUE-COLUMN-TABLE: ten entries of code (2), name (15) and the two
    // price flags (1 each).
    char value_columns_[kValueColumns * kEntryWidth];

public:
    static constexpr Function<CHK00050> functions[] = {
        {'0', &CHK00050::load_value_columns}, {'1', &CHK00050::price_at_date},
        {'2', &CHK00050::lead_time},          {'3', &CHK00050::best_quotation},
        {'4', &CHK00050::latest_since},       {'5', &CHK00050::item_of_supplier_code}};
};

ERP_REGISTER_PROGRAM(CHK00050, routines::CHK00050);

}  // namespace

db::SqlBuilder best_quotation_statement(Reading& r) {
    return latest_quotations_statement(r.database_type().str(), r.company().str(), r.unit().str(),
                                       r.p(kItem).str(), r.p(kSince).str(), kStatementSize);
}

}  // namespace erp::chk
