// CHK00177 invoice generation parameter check. Before an invoice is
// generated (CHK00179) its caller runs this check on the same line table:
//
//   "1" classifies every row with an item (charge rows "O" for items
//       beginning "FRETE", "SEGURO" or "OUTRAS", unless the lines come from a
//       shipping source "T" or "S"), finds its nature of operation, fiscal
//       classification, fiscal operation code and tax data through the
//       outside routines, stops at the first row that breaks a rule and
//       writes what it found into the row; row 1 gives the nature of
//       operation and its rule flags back, later rows only turn a flag "N"
//       into "S";
//   "2" checks that every product row of a sales order has a price;
//   "3" builds every row's unit value from the item's cost table.
//
// The message of the first row refused goes to RESULT-CODE (cleared at
// entry) with the row's number in parameter 25; rows before it keep what
// was written into them.
//
// Parameters: (1) function code; (2) source of the lines ("T", "S", "I",
// "O", "P"); (3) text 2 for CHK00167; (4)-(6) not used; (7) "S": the
// alternative fiscal operation code and the substitution flag are allowed;
// (8) nature of operation of row 1 (out); (9)-(18) rule flags (out);
// (19) a code of row 1's nature (out); (20) entry or exit type (in and
// out); (21) text 8 of row 1 (out); (22) not used; (23) the line table
// (invoice_line_table.hpp); (24) its row count; (25) the refused row (out);
// then the routine tail.
#include <string>
#include <string_view>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0400.hpp"
#include "messages/0800.hpp"
#include "messages/1100.hpp"
#include "messages/1400.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/cost_table_call.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00048.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00164.hpp"
#include "routines/CHK/CHK00167.hpp"
#include "routines/CHK/CHK00177.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {
namespace {

using lkp::Reading;
using pgms::LineTableRow;

constexpr std::string_view kNature = routines::CHK00167;
constexpr std::string_view kNatureRules = routines::CHK00164;
constexpr std::string_view kDestination = routines::CHK00048;
constexpr std::string_view kServerDate = routines::STDR0033;
constexpr std::string_view kPrice = routines::CHK00072;

bool is(const ArgView& a, std::string_view s) { return pgms::is(a, s); }

// This routine's own session tail, handed on to the routines it calls.
pgms::SessionTail tail(const lkp::Reading& r) {
    return {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()};
}

// The row kind an item code gives: charge rows begin "FRETE", "SEGURO" or
// "OUTRAS".
char kind_of(std::string_view item) {
    return item.starts_with("FRETE") || item.starts_with("SEGURO") || item.starts_with("OUTRAS") ? 'O'
                                                                                                 : 'P';
}

}  // namespace

class CHK00177 : public lkp::Routine<CHK00177, 1, 2, 2, 15, 15, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3,
                                     1, 8, 5, pgms::kLineTableRows * sizeof(LineTableRow), 3, 3> {
public:

private:
    // ---------------------------------------------------------- function "1"

    // What the outside routines return for one row.
    struct Nature {  // CHK00167
        Text<3> code;
        Text<8> text;
        Text<4> fiscal_code, alternative;
    };
    struct NatureRules {  // CHK00164
        Text<55> description;
        Text<1> flags[11];
        Text<3> code;
        Text<2> text;
        Text<1> type;

        // An invoice type of entries ("E").
        bool entry_type() const { return type == "E"; }
        // Flag 10 "N": the invoice does not take its quantity off the order.
        bool keeps_order_quantity() const { return flags[9] == "N"; }
    };
    struct Destination {  // CHK00048
        Text<80> description;
        Text<20> name;
        Text<1> financial_charge;
    };
    struct ItemFiscal : pgms::ItemFiscalAnswers {  // CHK00025
        bool substitution_item() const { return substitution == "S"; }
    };
    struct TaxData {  // CHK00171
        Num<3, 4> deferral_percentage;
        Num<3, 2> tax_total_percentage;
        Text<2> pis, cofins, ipi, icms;
        Num<3> csosn, ipi_framework;
        Text<8> benefit_code;
        Num<2> relief_reason;
        Num<2, 7> subst_rate;
        Num<3, 7> subst_margin;
        Text<1> note_group;
        Text<3> note_code;
    };

    void complete(Reading& r) {
        const std::size_t rows = row_count(r);
        for (std::size_t n = 1; n <= rows && r.ok(); ++n) {
            LineTableRow& row = pgms::line_row(r.p(23).data, n);
            if (row.item_code.trimmed().empty()) continue;
            if (!complete_row(r, row, n)) lkp::put_number(r.p(25).bytes(), 0, Decimal(static_cast<int>(n)));
        }
    }

    // False when the row is refused (RESULT-CODE holds why).
    bool complete_row(Reading& r, LineTableRow& row, std::size_t n) {
        const char kind[1] = {is(r.p(2), "T") || is(r.p(2), "S") ? 'P' : kind_of(row.item_code.view())};
        row.kind.set({kind, 1});

        Nature nature;
        Text<1> function("1");
        Text<4> general_code;
        if (!apply_nature_rules(r, row, n, function, nature, general_code)) return false;

        Destination destination;
        r.call(kDestination, function, row.delivery_destination, destination.description, destination.name,
               destination.financial_charge, r.result(), r.company(), r.unit(), r.database_type(),
               r.env_handle(), r.conn_handle());
        if (!r.ok()) return false;

        ItemFiscal item;
        Text<1> four("4");
        r.rc = pgms::call_item_fiscal({
            .function = four,
            .item = row.item_code,
            .tax_class = item.tax_class,
            .description = item.description,
            .ipi_rate = item.ipi_rate,
            .pis_rate = item.pis_rate,
            .cofins_rate = item.cofins_rate,
            .text_8 = item.text_8,
            .base_reduction = item.base_reduction,
            .substitution = item.substitution,
            .reduction_code = item.reduction_code,
            .flag_12 = item.flag_12,
            .classification = item.classification,
            .number_14 = item.number_14,
            .code_15 = item.code_15,
            .number_16 = item.number_16,
            .number_17 = item.number_17,
            .assessment = item.assessment,
            .result = pgms::as<Num<5>>(r.result()),
            .tail = tail(r),
        });
        if (!r.ok()) return refuse(r, messages::kItemHasNoFiscalClass);

        Text<4> fiscal_code = line_fiscal_code(r, row, item, nature, general_code);

        pgms::FiscalCodeSettings settings;
        if (!check_fiscal_code(r, row, function, fiscal_code, settings)) return false;

        TaxData tax;
        r.rc = pgms::call_tax_situation({
            .function = function,
            .fiscal_class = item.tax_class,
            .fiscal_code = fiscal_code,
            .deferral_percentage = tax.deferral_percentage,
            .tax_total_percentage = tax.tax_total_percentage,
            .pis_situation = tax.pis,
            .cofins_situation = tax.cofins,
            .ipi_situation = tax.ipi,
            .icms_situation = tax.icms,
            .simples_situation = tax.csosn,
            .ipi_framework = tax.ipi_framework,
            .benefit_code = tax.benefit_code,
            .relief_reason = tax.relief_reason,
            .substitution_rate = tax.subst_rate,
            .substitution_margin = tax.subst_margin,
            .observation_group = tax.note_group,
            .observation_code = tax.note_code,
            .result = pgms::as<Num<5>>(r.result()),
            .tail = tail(r),
        });
        if (!r.ok()) return false;

        pgms::ItemMasterAnswers master;
        r.rc = pgms::call_item_master(master.call(function, row.item_code, pgms::as<Num<5>>(r.result()), tail(r)));
        if (!r.ok()) {
            r.set_result(0);
            master.special_detail.clear();
        }

        fill_row(r, row, destination, item, fiscal_code, settings, tax, master);
        return true;
    }

    // The line's nature of operation (the first row's into parameters 8
    // and 21) and its rules: the invoice type checked against them and the
    // rule flags into parameters 9 to 20. False when refused or failed.
    bool apply_nature_rules(Reading& r, LineTableRow& row, std::size_t n, Text<1>& function, Nature& nature,
                            Text<4>& general_code) {
        r.call(kNature, function, row.delivery_destination, r.p(3), row.item_origin, nature.code, nature.text,
               nature.fiscal_code, nature.alternative, r.result(), r.company(), r.unit(),
               r.database_type(), r.env_handle(), r.conn_handle());
        if (!r.ok()) return false;
        if (n == 1) {
            text_store(r.p(8).bytes(), nature.code.view());
            text_store(r.p(21).bytes(), nature.text.view());
        }
        general_code = nature.fiscal_code;

        NatureRules rules;
        {
            std::vector<ArgView> a{arg(function), arg(nature.code), arg(rules.description)};
            for (auto& f : rules.flags) a.push_back(arg(f));
            for (ArgView v : {arg(rules.code), arg(rules.text), arg(rules.type), r.result(), r.company(),
                              r.unit(), r.database_type(), r.env_handle(), r.conn_handle()})
                a.push_back(v);
            r.rc = Registry::instance().call(kNatureRules, Args(a.data(), a.size()));
        }
        if (!r.ok()) return false;
        if (!is(r.p(2), "I") && rules.entry_type()) return refuse(r, messages::kInvoiceTypeMustBeExit);
        if (is(r.p(2), "I") && rules.type.view() != r.p(20).str())
            return refuse(r, is(r.p(20), "S") ? messages::kInvoiceTypeMustBeExit : messages::kInvoiceTypeMustBeEntry);
        if (is(r.p(2), "O") && rules.keeps_order_quantity()) return refuse(r, messages::kInvoiceTypeKeepsOrder);

        // Parameters 9 to 18 take flags 1, 2, 3, 4, 5, 9, 10, 6, 7 and 11.
        static constexpr std::size_t kFlagOf[] = {1, 2, 3, 4, 5, 9, 10, 6, 7, 11};
        for (std::size_t i = 0; i < std::size(kFlagOf); ++i) {
            const ArgView& out = r.p(9 + i);
            const Text<1>& flag = rules.flags[kFlagOf[i] - 1];
            if (n == 1)
                text_store(out.bytes(), flag.view());
            else if (i < 9 && is(out, "N") && flag == "S")
                text_store(out.bytes(), "S");
        }
        if (n == 1) {
            text_store(r.p(19).bytes(), rules.code.view());
            text_store(r.p(20).bytes(), rules.type.view());
        }
        row.receivables = rules.flags[0];
        return true;
    }

    // The line's fiscal code: the item's own for its destination, or else
    // the general one (its alternative for a substitution item).
    Text<4> line_fiscal_code(Reading& r, LineTableRow& row, const ItemFiscal& item, Nature& nature,
                             const Text<4>& general_code) {
        Text<1> two("2");
        r.call(kNature, two, row.delivery_destination, r.p(3), row.item_origin, nature.code, nature.text,
               nature.fiscal_code, nature.alternative, r.result(), r.company(), r.unit(),
               r.database_type(), r.env_handle(), r.conn_handle());
        Text<4> fiscal_code = nature.fiscal_code;
        if (!r.ok()) {
            r.set_result(0);
            fiscal_code = general_code;
            if (is(r.p(7), "S") && item.substitution_item() && !(nature.alternative == general_code))
                fiscal_code = nature.alternative;
        }
        return fiscal_code;
    }

    // The fiscal code's settings, checked against the invoice type and the
    // line. False when refused or failed.
    bool check_fiscal_code(Reading& r, const LineTableRow& row, Text<1>& function, Text<4>& fiscal_code,
                           pgms::FiscalCodeSettings& settings) {
        r.rc = pgms::read_fiscal_code(function.data()[0], fiscal_code, settings, r.result(),
                                      {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()});
        if (!r.ok()) return false;
        namespace rule = pgms::rule;
        if (rule_flag(settings, rule::kActive) == "N") return refuse(r, messages::kInactiveFiscalCode);
        const bool moves_stock = settings.flag(rule::kMovesStock);
        if (moves_stock && is(r.p(15), "N") && is(r.p(2), "P")) return refuse(r, messages::kFiscalCodeCannotIssueStock);
        if (is(r.p(2), "O") && !moves_stock && row.product_line())
            return refuse(r, messages::kReservedLineNeedsStockIssue);
        if (is(r.p(2), "S") && moves_stock) return refuse(r, messages::kLineHasMaterialRequest);
        return true;
    }

    // The row's fiscal fields from what the routines answered.
    static void fill_row(Reading& r, LineTableRow& row, const Destination& destination, const ItemFiscal& item,
                         const Text<4>& fiscal_code, const pgms::FiscalCodeSettings& settings, const TaxData& tax,
                         const pgms::ItemMasterAnswers& master) {
        namespace rule = pgms::rule;
        const auto flag = [&](rule::Flag k) { return rule_flag(settings, k); };
        row.financial_charge = destination.financial_charge;
        row.writer_class = item.tax_class;
        row.fiscal_class = item.classification;
        row.ipi_rate = item.ipi_rate;
        row.pis_rate = item.pis_rate;
        row.cofins_rate = item.cofins_rate;
        row.base_reduction = item.base_reduction;
        row.assessment = item.assessment;
        row.fiscal_code = fiscal_code;
        // Offsets 257 to 273 take, each by its meaning, the code's rule
        // flags that the line builder reads.
        const std::pair<Text<1>*, rule::Flag> rule_fields[] = {
            {&row.fiscal_flag_17, rule::kStLevied},
            {&row.subst_in_pis_base, rule::kStInPisBase},
            {&row.subst_in_cofins_base, rule::kStInCofinsBase},
            {&row.stock_posting, rule::kMovesStock},
            {&row.writer_flag_c, rule::kWriterFlag9},
            {&row.ipi_in_icms_base, rule::kIpiInIcmsBase},
            {&row.ipi_in_pis_base, rule::kIpiInPisBase},
            {&row.ipi_in_cofins_base, rule::kIpiInCofinsBase},
            {&row.ipi_in_subst_base, rule::kIpiInStBase},
            {&row.icms_in_pis_base, rule::kIcmsInPisBase},
            {&row.icms_in_cofins_base, rule::kIcmsInCofinsBase},
            {&row.pis_applies, rule::kPisApplies},
            {&row.cofins_applies, rule::kCofinsApplies},
            {&row.ipi_applies, rule::kIpiApplies},
            {&row.icms_applies, rule::kIcmsApplies},
            {&row.differential_applies, rule::kDifferentialApplies},
            {&row.ask_base_share, rule::kNoReductionCode}};
        for (const auto& [field, position] : rule_fields) *field = flag(position);
        row.ipi_base_share = settings.share(pgms::kIpiShare);
        row.icms_base_share = settings.share(pgms::kIcmsShare);
        row.pis_base_share = settings.share(pgms::kPisShare);
        row.cofins_base_share = settings.share(pgms::kCofinsShare);
        row.subst_base_share = settings.share(pgms::kStShare);
        row.ipi_situation = tax.ipi;
        row.pis_situation = tax.pis;
        row.cofins_situation = tax.cofins;
        row.icms_situation = tax.icms;
        row.simples_situation = tax.csosn;
        row.subst_rate = tax.subst_rate;
        row.subst_margin = tax.subst_margin;
        row.note_group = tax.note_group;
        row.note_code = tax.note_code;
        row.special_detail = master.special_detail;
        const bool substitution = is(r.p(7), "S") && item.substitution_item() && settings.flag(rule::kStLevied) &&
                                  !tax.subst_rate.value().is_zero();
        row.subst_applies.set(substitution ? "S" : "N");
    }

    // The code's rule flag k.
    static Text<1> rule_flag(const pgms::FiscalCodeSettings& settings, pgms::rule::Flag k) {
        return Text<1>(std::string(1, settings.raw(k)));
    }

    static bool refuse(Reading& r, int message) {
        r.set_result(message);
        return false;
    }

    // ---------------------------------------------------------- function "2"

    void prices(Reading& r) {
        if (!is(r.p(2), "O") && !is(r.p(2), "P")) return;
        Num<8> today = today_dmy(r);
        const std::size_t rows = row_count(r);
        for (std::size_t n = 1; n <= rows && r.ok(); ++n) {
            LineTableRow& row = pgms::line_row(r.p(23).data, n);
            if (!row.product_line() || row.sales_order.value().is_zero()) continue;
            Text<1> function("1");
            Text<5> currency;
            Num<10, 2> price;
            r.call(kPrice, function, row.item_code, row.price_table, today, today, currency, price, r.result(),
                   r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle());
            if (!r.ok() || price.value().is_zero()) {
                r.set_result(messages::kProductPriceNotFound);
                lkp::put_number(r.p(25).bytes(), 0, Decimal(static_cast<int>(n)));
            }
        }
    }

    // Today's date of the database server, day, month, year.
    static Num<8> today_dmy(Reading& r) {
        Text<21> now;
        r.call(kServerDate, now, r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle());
        Num<8> today;
        const std::string_view ymd = now.view();
        text_store(today.bytes(), ymd_to_dmy(ymd.substr(0, 8)));
        return today;
    }

    // ---------------------------------------------------------- function "3"

    void unit_values(Reading& r) {
        if (!is(r.p(2), "S")) return;
        const std::size_t rows = row_count(r);
        for (std::size_t n = 1; n <= rows && r.ok(); ++n) {
            LineTableRow& row = pgms::line_row(r.p(23).data, n);
            if (row.item_code.trimmed().empty()) continue;
            Text<1> function("4");
            pgms::CostTableAnswers cost;
            r.rc = pgms::call_cost_table(cost.call(function, row.item_code, pgms::as<Num<5>>(r.result()), tail(r)));
            Decimal value;
            if (r.ok()) {
                for (std::size_t k = 0; k < 8; ++k)
                    value += lkp::value_of(cost.costs.bytes().subspan(k * 36, 12), 2, true);
                const Decimal units = cost.cost_quantity.value();
                value = units.is_zero() ? value.rounded(2) : divide(value, units, 2, Rounding::half_away_from_zero);
            }
            if (!r.ok() || value.is_zero()) {
                r.set_result(messages::kNoUnitValueForItem);
                lkp::put_number(r.p(25).bytes(), 0, Decimal(static_cast<int>(n)));
                continue;
            }
            row.fine_unit_price.set(value);
        }
    }

    // Rows walked: the row count, at most the table's 99.
    static std::size_t row_count(Reading& r) {
        const auto count = static_cast<std::size_t>(lkp::value_of(r.p(24).bytes(), 0).to_int64());
        return std::min(count, pgms::kLineTableRows);
    }

public:
    static constexpr lkp::Function<CHK00177> functions[] = {
        {'1', &CHK00177::complete}, {'2', &CHK00177::prices}, {'3', &CHK00177::unit_values}};
};
ERP_REGISTER_PROGRAM(CHK00177, routines::CHK00177);

}  // namespace erp::chk
