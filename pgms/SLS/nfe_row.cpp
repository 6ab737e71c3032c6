// The invoice row of the electronic-invoice generators (nfe_row.hpp).
#include "pgms/SLS/nfe_row.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"

namespace erp::sls {

namespace {

constexpr std::size_t kStatementBuffer = 20000;

constexpr std::string_view kTables =
    " FROM VNDANFCD,SUPAEMPR,GRLANTOP,GRLACPAG,GRLACETR,GRLATINF,GRLAPAIS,GRLASERI,GRLAMUNI,VNDANFLN,ENGAITCD,"
    "CSTADCIT,GRLACLFI,GRLACOFI,VNDAEMDF,GRLAUNIM";

constexpr std::string_view kJoins[] = {
    "AEMPR_TIPO = ANFCD_TIPO_EMPR",       "AEMPR_CODIGO = ANFCD_CLIENTE",
    "AEMDF_TIPO = ANFCD_TIPO_EMPR",       "AEMDF_CODIGO = ANFCD_CLIENTE",
    "ANTOP_NAT_OPER = ANFCD_NATU_OPER",   "ACPAG_EMPRESA = ANFCD_EMPRESA",
    "ACPAG_UNIDADE = ANFCD_UNIDADE",      "ACPAG_PRAZO_PAG = ANFCD_COND_PGTO",
    "COND_ENTR_VENDA = ANFCD_FRETE",      "ATINF_EMPRESA = ANFCD_EMPRESA",
    "ATINF_UNIDADE = ANFCD_UNIDADE",      "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER",
    "PAIS = AEMPR_PAIS",                  "SERIE_NOTA_FISCAL = ANFCD_SERIE_NF",
    "UNIDADE_FEDERACAO = ANFCD_UF",       "MUNICIPIO = AEMPR_CIDADE",
    "ANFLN_EMPRESA = ANFCD_EMPRESA",      "ANFLN_UNIDADE = ANFCD_UNIDADE",
    "ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA",  "ANFLN_NUM_NOTA = ANFCD_NUM_NOTA",
    "ADCIT_EMPRESA = ANFLN_EMPRESA",      "ADCIT_UNIDADE = ANFLN_UNIDADE",
    "ADCIT_COD_ITEM = ANFLN_PRODUTO",     "AITCD_COD_ITEM = ANFLN_PRODUTO",
    "ACLFI_EMPRESA = ADCIT_EMPRESA",      "ACLFI_UNIDADE = ADCIT_UNIDADE",
    "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL", "ACOFI_EMPRESA = ANFLN_EMPRESA",
    "ACOFI_UNIDADE = ANFLN_UNIDADE",      "ACOFI_CODIGO = ANFLN_COD_FISCAL",
    "AUNIM_CODIGO = ANFLN_UNID_MEDIDA",
};

// The money fields the reducer applies to, after the unit value.
constexpr col::Column kReducedHeader[] = {col::ANFCD_BASE_IRRF, col::ANFCD_VALOR_SUF, col::ANFCD_VALOR_IRRF,
                                          col::ANFCD_VALOR_PISRF, col::ANFCD_VALOR_COFRF};
constexpr col::Column kReducedLine[] = {
    col::ANFLN_BASE_IPI,     col::ANFLN_BASE_ICMS,    col::ANFLN_BASE_DIF,     col::ANFLN_BASE_ISS,
    col::ANFLN_BASE_SUBST,   col::ANFLN_BASE_PIS,     col::ANFLN_BASE_PISST,   col::ANFLN_BASE_COFINS,
    col::ANFLN_BASE_COFST,   col::ANFLN_BASE_II,      col::ANFLN_VALOR_IPI,    col::ANFLN_VALOR_ICMS,
    col::ANFLN_VALOR_DIF,    col::ANFLN_VALOR_ISS,    col::ANFLN_VALOR_DSC,    col::ANFLN_VALOR_DSPFIN,
    col::ANFLN_VALOR_SUBST,  col::ANFLN_VALOR_FRETE,  col::ANFLN_VALOR_SEGURO, col::ANFLN_VALOR_PIS,
    col::ANFLN_VALOR_PISST,  col::ANFLN_VALOR_COFINS, col::ANFLN_VALOR_COFST,  col::ANFLN_VALOR_CREDSN,
    col::ANFLN_VALOR_DSPADU, col::ANFLN_VALOR_II,     col::ANFLN_VALOR_IOF,    col::ANFLN_VALOR_LINHA,
};

// The statement's fixed pieces, joined when the program compiles.
consteval std::size_t select_length() {
    std::size_t n = 7;  // "SELECT "
    for (std::size_t i = 0; i < col::kInvoiceColumns; ++i) n += kRowColumns[i].name.size() + (i > 0 ? 1 : 0);
    return n;
}
consteval std::size_t joins_length() {
    std::size_t n = 0;
    for (std::string_view j : kJoins) n += 5 + j.size();
    return n;
}
template <std::size_t N>
struct FixedText {
    char s[N + 1] = {};
    constexpr std::string_view view() const { return {s, N}; }
};
consteval FixedText<select_length()> make_select() {
    FixedText<select_length()> t;
    std::size_t at = 0;
    for (char c : std::string_view("SELECT ")) t.s[at++] = c;
    for (std::size_t i = 0; i < col::kInvoiceColumns; ++i) {
        if (i > 0) t.s[at++] = ',';
        for (char c : kRowColumns[i].name) t.s[at++] = c;
    }
    return t;
}
consteval FixedText<joins_length()> make_joins() {
    FixedText<joins_length()> t;
    std::size_t at = 0;
    for (std::string_view j : kJoins) {
        for (char c : std::string_view(" AND ")) t.s[at++] = c;
        for (char c : j) t.s[at++] = c;
    }
    return t;
}
constexpr auto kSelectText = make_select();
constexpr auto kJoinsText = make_joins();

// The fetched columns as runs of adjacent bytes (a column that starts
// where the one before it ends joins its run), so a row is copied from its
// source in a few dozen moves instead of one a column.
struct ByteRun {
    std::size_t offset = 0, width = 0;
};
consteval std::size_t run_count() {
    std::size_t n = 0, end = 0;
    for (std::size_t i = 0; i < col::kInvoiceColumns; ++i) {
        if (i == 0 || kRowColumns[i].offset != end) ++n;
        end = kRowColumns[i].offset + kRowColumns[i].width;
    }
    return n;
}
consteval std::array<ByteRun, run_count()> make_runs() {
    std::array<ByteRun, run_count()> runs{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < col::kInvoiceColumns; ++i) {
        const RowColumn& c = kRowColumns[i];
        if (i > 0 && runs[n - 1].offset + runs[n - 1].width == c.offset)
            runs[n - 1].width += c.width;
        else
            runs[n++] = {c.offset, c.width};
    }
    return runs;
}
constexpr auto kFetchedRuns = make_runs();

// Copies every fetched column of `from` into `to`, nothing else.
void copy_fetched(const InvoiceRow& from, InvoiceRow& to) {
    for (const ByteRun& r : kFetchedRuns) copy_bytes(to.bytes + r.offset, from.bytes + r.offset, r.width);
}

bool converted(const RowColumn& c) { return c.fetch == Fetch::Number || c.fetch == Fetch::Fine; }

// The converter's signed digits (`FromInt` integer digits, `FromDec`
// decimals, the sign carried in the last digit) moved into the column's
// unsigned number field (`ToInt`, `ToDec`) as storing their value there
// does: the magnitude, integer digits beyond the field's dropped on the
// left, decimals beyond its dropped, zeros where the converter's digits do
// not reach. The digits are moved as they stand, with no value built in
// between, and every width is known when the program compiles. False, with
// nothing written, when a byte is not a digit (the value's reading then
// reports it).
template <std::size_t FromInt, std::size_t FromDec, std::size_t ToInt, std::size_t ToDec>
bool move_digits(const char* from, char* to) {
    constexpr std::size_t from_size = FromInt + FromDec;
    static constexpr auto kZeros = [] {
        std::array<char, from_size> z{};
        z.fill('0');
        return z;
    }();
    // Zero, the converter's answer for a NULL column (most of a row's
    // numbers), is zeros whatever the widths.
    if (std::memcmp(from, kZeros.data(), from_size) == 0) {
        std::memset(to, '0', ToInt + ToDec);
        return true;
    }
    if (!display_is_numeric({from, from_size}, true)) return false;
    char digits[from_size];
    std::memcpy(digits, from, from_size);
    char& last = digits[from_size - 1];
    if (last >= 'p' && last <= 'y') last = static_cast<char>(last - 0x40);  // the sign goes
    align_digits(digits, FromInt, FromDec, to, ToInt, ToDec);
    return true;
}

// The converters' answers kept by column. A column's text is mostly what
// it was in the row before (blank, for a NULL, above all), and the digits a
// converter gives depend only on the text, so a column whose text is the
// one it held when last converted takes the digits it got then. Each
// column's last text and digits are kept at the row's own places.
struct KeptNumbers {
    char bytes[kRowSize];
    std::array<bool, col::kInvoiceColumns> held{};
};

// A numeric column through its converter routine into its number field.
// The column's place and widths are known when the program compiles, so
// its text goes into the routine's parameter by moves of fixed length.
// With `kept` the column's last answer is used when its text is the same,
// and a new answer is kept; without it (a fake stands in for a converter)
// every column reaches the routine.
template <std::size_t C, class Out, std::size_t InWidth>
void convert_column(InvoiceRow& row, const ResolvedProgram& routine, KeptNumbers* kept) {
    constexpr RowColumn k = kRowColumns[C];
    static_assert(k.width <= InWidth, "a numeric column wider than its converter's text");
    constexpr auto digits = static_cast<std::size_t>(k.integers + k.decimals);
    if (kept && kept->held[C] && std::memcmp(row.bytes + k.offset, kept->bytes + k.offset, k.width) == 0) {
        std::memcpy(row.bytes + k.number_offset, kept->bytes + k.number_offset, digits);
        return;
    }
    Text<InWidth> in;
    std::memcpy(in.data(), row.bytes + k.offset, k.width);
    Out out;
    call(routine, in, out);
    constexpr auto from_int = static_cast<std::size_t>(Out::integer_digits),
                   from_dec = static_cast<std::size_t>(Out::decimals);
    constexpr auto to_int = static_cast<std::size_t>(k.integers), to_dec = static_cast<std::size_t>(k.decimals);
    const bool moved = move_digits<from_int, from_dec, to_int, to_dec>(out.data(), row.bytes + k.number_offset);
    if (!moved) row.set_value(static_cast<col::Column>(C), out.value());
    if (kept) {
        // Only digits moved as they stand are kept; a value read the long
        // way is read again next time.
        kept->held[C] = moved;
        if (moved) {
            std::memcpy(kept->bytes + k.offset, row.bytes + k.offset, k.width);
            std::memcpy(kept->bytes + k.number_offset, row.bytes + k.number_offset, digits);
        }
    }
}

template <std::size_t C>
void convert_if_numeric(InvoiceRow& row, const ResolvedProgram& number, const ResolvedProgram& fine,
                        KeptNumbers* kept) {
    if constexpr (kRowColumns[C].fetch == Fetch::Number)
        convert_column<C, SNum<10, 8>, 18>(row, number, kept);
    else if constexpr (kRowColumns[C].fetch == Fetch::Fine)
        convert_column<C, SNum<8, 10>, 20>(row, fine, kept);
}

template <std::size_t... C>
void convert_columns(InvoiceRow& row, const ResolvedProgram& number, const ResolvedProgram& fine, KeptNumbers* kept,
                     std::index_sequence<C...>) {
    (convert_if_numeric<C>(row, number, fine, kept), ...);
}

// The converters, for every numeric column of every row, in the columns'
// order, resolved once by their names. Their answers are kept per thread,
// and only while the converters themselves answer.
void convert_numbers(InvoiceRow& row) {
    static const ResolvedProgram number_converter(routines::STDR0018);
    static const ResolvedProgram fine_converter(routines::STDR0017);
    static thread_local KeptNumbers kept;
    KeptNumbers* use = number_converter.faked() || fine_converter.faked() ? nullptr : &kept;
    convert_columns(row, number_converter, fine_converter, use, std::make_index_sequence<col::kInvoiceColumns>{});
}

}  // namespace

namespace {

// A new row's bytes, made once: blanks, then every column as a reset leaves
// it. A reset copies them whole, which is cheaper than a column at a time
// (a row is reset before each fetch) and the same, since no one writes the
// fillers.
const char* new_row_bytes() {
    static const auto made = [] {
        std::array<char, kRowSize> b;
        std::memset(b.data(), ' ', kRowSize);
        for (const RowColumn& c : kRowColumns) {
            std::memset(b.data() + c.offset, c.fetch == Fetch::Digits ? '0' : ' ', c.width);
            if (converted(c))
                std::memset(b.data() + c.number_offset, '0', static_cast<std::size_t>(c.integers + c.decimals));
        }
        std::memset(b.data() + kIssueTimeWork, '0', 10);
        std::memset(b.data() + kEntryExitTimeWork, '0', 10);
        return b;
    }();
    return made.data();
}

}  // namespace

InvoiceRow::InvoiceRow() { reset(); }

void InvoiceRow::reset() { std::memcpy(bytes, new_row_bytes(), kRowSize); }

Decimal InvoiceRow::value(col::Column c) const { return display_value(number(c), kRowColumns[c].decimals, false); }

void InvoiceRow::set_value(col::Column c, const Decimal& v) {
    display_store(number(c), kRowColumns[c].decimals, false, v);
}

void InvoiceRow::put(col::Column c, std::string_view fetched) {
    const RowColumn& k = kRowColumns[c];
    std::span<char> f = field(c);
    if (k.fetch == Fetch::Digits && fetched.size() < k.width) {
        // A shorter number is right-aligned on zeros, as the database's CHAR
        // columns hold it.
        std::memset(f.data(), '0', f.size());
        std::memcpy(f.data() + f.size() - fetched.size(), fetched.data(), fetched.size());
        return;
    }
    text_store(f, fetched);
}

db::SqlBuilder invoice_selection(std::string_view company, std::string_view unit, std::string_view type,
                                 std::string_view number) {
    db::SqlBuilder sql(kStatementBuffer);
    sql << db::Literal(kSelectText.view()) << db::Literal(kTables) << " WHERE ANFCD_EMPRESA = ";
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = ";
    sql.text(type) << " AND ANFCD_NUM_NOTA = ";
    sql.digits(number);
    sql << db::Literal(kJoinsText.view());
    sql << " ORDER BY ANFCD_NUM_NOTA,ANFLN_LINHA_NOTA";
    return sql;
}

DatabaseRowSource::DatabaseRowSource(const db::DbContext& ctx, const db::SqlBuilder& selection)
    : query_(std::make_unique<db::Query>(ctx)) {
    query_->exec(selection);
    for (std::size_t i = 0; i < col::kInvoiceColumns; ++i)
        query_->bind(staging_.field(static_cast<col::Column>(i)),
                     kRowColumns[i].fetch == Fetch::Digits ? db::Kind::Digits : db::Kind::Text);
    failed_ = query_->failed();
}

DatabaseRowSource::~DatabaseRowSource() = default;

bool DatabaseRowSource::next(InvoiceRow& row) {
    if (failed_) return false;
    if (!query_->fetch()) {
        failed_ = query_->failed();
        return false;
    }
    copy_fetched(staging_, row);
    return true;
}

bool MemoryRowSource::next(InvoiceRow& row) {
    if (at_ >= rows_.size()) {
        failed_ = fail_at_end_;
        return false;
    }
    copy_fetched(rows_[at_++], row);
    return true;
}

void reduce_row(InvoiceRow& row, const Decimal& factor) {
    if (factor.is_zero()) return;
    const auto times = [&](col::Column c) {
        row.set_value(c, (row.value(c) * factor).rounded(kRowColumns[c].decimals));
    };
    // The parts of the line's value as fetched: the line's value reduced
    // comes to them reduced apart, as the invoice's value adds them.
    const bool st_charged = !pgms::st_withheld_earlier(row.text(col::ANFLN_COD_TRIB), row.text(col::ANFLN_CSOSN));
    const pgms::LineValueParts parts{row.value(col::ANFLN_VALOR_ENTR),   row.value(col::ANFLN_VALOR_DSC),
                                     row.value(col::ANFLN_VALOR_FRETE),  row.value(col::ANFLN_VALOR_SEGURO),
                                     row.value(col::ANFLN_VALOR_DSPFIN), row.value(col::ANFLN_VALOR_IPI),
                                     st_charged ? row.value(col::ANFLN_VALOR_SUBST) : Decimal()};
    const Decimal line_value = row.value(col::ANFLN_VALOR_LINHA);
    for (col::Column c : kReducedHeader) times(c);
    times(col::ANFLN_VALOR_UNIT);
    times(col::ANFLN_VALOR_ENTR);
    // The unit value follows from the reduced goods value; with no quantity
    // the reduced unit value stays.
    const Decimal quantity = row.value(col::ANFLN_QTD_IMP);
    if (!quantity.is_zero()) row.set_value(col::ANFLN_VALOR_UNIT, divide(row.value(col::ANFLN_VALOR_ENTR), quantity, 9));
    for (col::Column c : kReducedLine) times(c);
    row.set_value(col::ANFLN_VALOR_LINHA, pgms::reduced_line_value(line_value, parts, factor));
}

bool fetch_invoice_row(InvoiceRowSource& source, InvoiceRow& row, Decimal& factor, bool reduce,
                       std::string* stored_fault) {
    row.reset();
    if (!source.next(row)) {
        row.reset();
        return false;
    }
    clean_text({row.bytes, kHeaderPart});
    clean_text({row.bytes + kHeaderPart, kRowSize - kHeaderPart});
    convert_numbers(row);
    const Decimal reducer = row.value(col::ATINF_PERC_REDUTOR);
    factor = pgms::reduction_factor(reducer);
    if (stored_fault != nullptr && stored_fault->empty()) {
        const std::string_view kind = row.text(col::ANFLN_TIPO_LINHA);
        // The NF-e states no amount below zero: a line with one (a discount
        // past its goods, a figure stored negative) is named with its
        // amounts, in the words of the books and the audit files, read off
        // the stored texts: the number fields take no sign.
        const auto stored = [&](col::Column c) { return pgms::number_of(row.text(c)); };
        const std::string negative = pgms::negative_amounts(
            {{"VALOR DA LINHA", stored(col::ANFLN_VALOR_LINHA)}, {"QUANTIDADE", stored(col::ANFLN_QTD_IMP)},
             {"VALOR UNITARIO", stored(col::ANFLN_VALOR_UNIT)}, {"MERCADORIA", stored(col::ANFLN_VALOR_ENTR)},
             {"DESCONTO", stored(col::ANFLN_VALOR_DSC)}, {"FRETE", stored(col::ANFLN_VALOR_FRETE)},
             {"SEGURO", stored(col::ANFLN_VALOR_SEGURO)}, {"OUTRAS DESPESAS", stored(col::ANFLN_VALOR_DSPFIN)},
             {"ALIQUOTA DO IPI", stored(col::ANFLN_PERC_IPI)}, {"BASE DO IPI", stored(col::ANFLN_BASE_IPI)},
             {"IPI", stored(col::ANFLN_VALOR_IPI)}, {"ALIQUOTA DO ICMS", stored(col::ANFLN_PERC_ICMS)},
             {"BASE DO ICMS", stored(col::ANFLN_BASE_ICMS)}, {"ICMS", stored(col::ANFLN_VALOR_ICMS)},
             {"BASE DO ST", stored(col::ANFLN_BASE_SUBST)}, {"ST", stored(col::ANFLN_VALOR_SUBST)}});
        if (!negative.empty()) {
            *stored_fault = "LINHA " + std::string(row.text(col::ANFLN_LINHA_NOTA)) + " COM VALOR NEGATIVO: " + negative;
        } else if (pgms::item_line(kind)) {
            const std::string why = product_value_fault(row.value(col::ANFLN_QTD_IMP), row.value(col::ANFLN_VALOR_UNIT),
                                                        row.value(col::ANFLN_VALOR_ENTR));
            if (!why.empty()) *stored_fault = "LINHA " + std::string(row.text(col::ANFLN_LINHA_NOTA)) + ": " + why;
        }
    }
    if (reduce) reduce_row(row, factor);
    return true;
}

}  // namespace erp::sls
