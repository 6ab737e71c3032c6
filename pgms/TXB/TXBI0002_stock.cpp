// The stock table of TXBI0002 and its load (TXBI0002_stock.hpp).
#include "pgms/TXB/TXBI0002_stock.hpp"
#include "runtime/db/statement.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace erp::txb {

namespace {

constexpr auto kPowersOfTen = [] {
    std::array<std::int64_t, 19> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

// Where the blanks from `at` on end: the end of the text, or the first
// character that is not a blank. Eight at a time: a fetched number is
// mostly the blanks that fill its field.
std::size_t skip_blanks(std::string_view text, std::size_t at) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020;
    for (std::uint64_t word; at + 8 <= text.size(); at += 8) {
        std::memcpy(&word, text.data() + at, 8);
        if (word != kBlanks) break;
    }
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// The plain form "[-]digits[.digits]" read straight into units of the
// field's scale, rounded half away from zero; nothing when the text has
// another form (the general reading below takes it) and `too_large` when
// the value does not fit. Loads read hundreds of thousands of numbers.
std::optional<std::int64_t> plain_units(std::string_view text, int integers, int decimals, bool& too_large) {
    if (integers < 0 || decimals < 0 || integers + decimals >= static_cast<int>(kPowersOfTen.size()))
        return std::nullopt;  // wider than 64 bits hold: the general reading
    std::size_t at = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') ++at;
    std::int64_t units = 0;
    int whole_digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (whole_digits > 0 || text[at] != '0') ++whole_digits;
        if (whole_digits > integers) {
            too_large = true;
            return std::nullopt;
        }
        units = units * 10 + (text[at] - '0');
    }
    int kept = 0;
    bool round_up = false;
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            if (kept < decimals) {
                units = units * 10 + (text[at] - '0');
                ++kept;
            } else if (kept == decimals) {
                round_up = text[at] >= '5';
                ++kept;
            }
        }
    }
    if (at != text.size()) return std::nullopt;
    for (int k = std::min(kept, decimals); k < decimals; ++k) units *= 10;
    if (round_up) ++units;
    if (units >= kPowersOfTen[integers + decimals]) {
        too_large = true;
        return std::nullopt;
    }
    return negative ? -units : units;
}

}  // namespace

std::optional<std::int64_t> fetched_units(std::string_view text, int integers, int decimals) {
    // The number ends at a NUL; blanks around it are no part of it.
    const std::size_t first = skip_blanks(text, 0);
    if (first == text.size() || text[first] == '\0') return 0;
    std::size_t end = first + 1;
    while (end < text.size() && text[end] != ' ' && text[end] != '\0') ++end;
    if (const std::size_t after = skip_blanks(text, end); after == text.size() || text[after] == '\0') {
        text = text.substr(first, end - first);  // one run of characters, as the database gives a number
    } else {
        text = text.substr(0, text.find('\0'));
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    bool too_large = false;
    if (auto plain = plain_units(text, integers, decimals, too_large)) return plain;
    if (too_large) return std::nullopt;
    // Any other form: a number with an exponent, as SQLite writes some
    // floating values ("1.0e-05").
    const auto e = text.find_first_of("eE");
    Decimal value;
    try {
        value = Decimal::parse(text.substr(0, e));
        if (e != std::string_view::npos) {
            std::string_view exp = text.substr(e + 1);
            const bool negative = !exp.empty() && exp[0] == '-';
            if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) exp.remove_prefix(1);
            if (exp.empty() || exp.size() > 3 || exp.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            const int n = std::stoi(std::string(exp));
            if (negative) {
                // Far below the last decimal kept: zero.
                if (value.scale() + n > Decimal::max_scale) return 0;
                value = Decimal(value.units(), value.scale() + n);
            } else if (!value.is_zero()) {
                if (n > integers) return std::nullopt;
                value = value * Decimal(pow10(n), 0);
            }
        }
        value = value.rounded(decimals);
        if (!fits(value, integers)) return std::nullopt;
        return (value * Decimal(pow10(decimals), 0)).to_int64();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Decimal> fetched_number(std::string_view text, int integers, int decimals) {
    const auto units = fetched_units(text, integers, decimals);
    if (!units) return std::nullopt;
    return Decimal(Decimal::Int(*units), decimals);
}

namespace {

std::span<char> slot_field(StockEntry& e, Slot s) {
    switch (s) {
        case Slot::item: return {e.item.data(), e.item.size()};
        case Slot::origin: return {e.origin.data(), 1};
        case Slot::source: return {e.source.data(), 1};
        case Slot::order_type: return {e.order_type.data(), 1};
        case Slot::quote_date: return {e.quote_date.data(), 8};
        case Slot::return_flag: return {e.return_flag.data(), 1};
        case Slot::cost_flag: return {e.cost_flag.data(), 1};
        case Slot::stock_flag: return {e.stock_flag.data(), 1};
        case Slot::flow: return {e.flow.data(), 1};
        case Slot::party_type: return {e.party_type.data(), 1};
        case Slot::party_code: return {e.party_code.data(), 5};
        default: return {};
    }
}

constexpr SourceColumn kMovementColumns[] = {
    {Slot::item}, {Slot::origin}, {Slot::quantity, kMoveQty},
    {Slot::value, kMoveValue1}, {Slot::value, kMoveValue2}, {Slot::value, kMoveValue3}};
constexpr SourceColumn kReceiptColumns[] = {
    {Slot::source},          {Slot::item},
    {Slot::origin},          {Slot::order_type},
    {Slot::quote_date},      {Slot::quantity, kReceived},
    {Slot::quantity, kPosted}, {Slot::value, kValue2},
    {Slot::value, kValue3},  {Slot::value, kMaterialFreight},
    {Slot::value, kExpenseDspf}, {Slot::value, kExpense1},
    {Slot::value, kExpense2}, {Slot::value, kFreight},
    {Slot::value, kInsurance}, {Slot::value, kCost},
    {Slot::return_flag},     {Slot::cost_flag},
    {Slot::stock_flag}};
constexpr SourceColumn kWipColumns[] = {
    {Slot::source}, {Slot::item}, {Slot::origin}, {Slot::quantity, kMakeQty}, {Slot::quantity, kOutputQty},
    {Slot::value, kWipValue1}, {Slot::value, kWipValue2}, {Slot::value, kWipValue3}};
constexpr SourceColumn kPartyColumns[] = {
    {Slot::source}, {Slot::flow}, {Slot::item}, {Slot::origin}, {Slot::party_type}, {Slot::party_code},
    {Slot::quantity, kPartyQty}, {Slot::value, kPartyValue}};

constexpr SourceSpec kSpecs[] = {
    {"MOVIMENTOS DE ESTOQUE", movement_query, kMovementColumns, true},
    {"RECEBIMENTOS EM TRANSITO", receipt_query, kReceiptColumns, false},
    {"EM PROCESSO", work_in_process_query, kWipColumns, false},
    {"TERCEIROS", party_query, kPartyColumns, false},
};

}  // namespace

const SourceSpec& source_spec(SourceKind kind) { return kSpecs[static_cast<std::size_t>(kind)]; }

StockTable::Load StockTable::load(const db::DbContext& ctx, const SourceSpec& s, const QueryKey& key,
                                  const Conditions& conditions, const std::function<void(std::size_t)>& progress) {
    rows.clear();
    // The table's whole block at once, kept from source to source.
    rows.reserve(kStockTableRows);
    StockEntry work;
    // Numbers are fetched wider than their fields, so that a value too
    // large is seen and refused, never cut.
    std::array<Text<40>, 11> numbers;
    db::Query query(ctx);
    try {
        query.exec(s.query(key, conditions).str());
    } catch (const db::SqlValueError&) {
        return Load::refused;
    } catch (const db::SqlLengthError&) {
        return Load::refused;
    }
    for (const SourceColumn& c : s.columns) {
        if (c.slot == Slot::quantity || c.slot == Slot::value)
            query.bind({numbers[c.number].data(), numbers[c.number].size()});
        else
            query.bind(slot_field(work, c.slot));
    }
    Load outcome = Load::complete;
    while (query.fetch()) {
        if (rows.size() == kStockTableRows) {
            outcome = Load::overflow;
            break;
        }
        StockEntry& e = rows.emplace_back(work);
        for (const SourceColumn& c : s.columns) {
            const bool qty = c.slot == Slot::quantity;
            if (!qty && c.slot != Slot::value) continue;
            const int decimals = qty ? kQtyDecimals : kValueDecimals;
            const auto v = fetched_units(numbers[c.number].view(), qty ? kQtyIntegers : kValueIntegers, decimals);
            e.scale[c.number] = static_cast<std::uint8_t>(decimals);
            if (!v) e.bad = true;
            else e.units[c.number] = s.is_signed || *v >= 0 ? *v : -*v;
        }
        if (progress) progress(rows.size());
    }
    const bool failed = query.failed();
    query.close();
    if (outcome == Load::complete && failed) outcome = Load::failed;
    return outcome;
}

}  // namespace erp::txb
