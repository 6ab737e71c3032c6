// Fixed-width fields: the building blocks of records, parameters and rows.
//
// Every field type is a struct holding only `char b[width]`: sizeof is the
// width, alignment is 1, so a record is a plain struct of fields whose layout
// is checked with static_assert on sizeof and offsetof:
//
//     struct CustomerRow {
//         Text<2> company;        // offset 0
//         Num<10> number;         // offset 2, ten digits
//         SNum<10, 2> balance;    // offset 12, signed, two decimals
//     };
//     static_assert(sizeof(CustomerRow) == 24 && offsetof(CustomerRow, balance) == 12);
//
// A new field starts blank (text) or zero (numbers). Every field has data(),
// size(), view() (its bytes as a string_view), str() and bytes(), so it can
// be passed by reference to a called program (erp::arg).
//
// Assigning a value behaves like a COBOL MOVE:
//   Text<N>::set   copies and truncates or pads with blanks on the right;
//   numbers' set   aligns on the decimal point, drops integer digits that do
//                  not fit (from the left) and extra decimals (no rounding),
//                  and drops the sign when the field has none.
//
// Reading a display number: blanks count as zeros (a field that was never
// filled reads as 0); any other byte that is not a digit makes value() throw
// std::invalid_argument. is_numeric() is true only when every byte is a digit
// (the last one may carry the sign in a signed field), so blanks are not
// numeric there, as in the original programs' NUMERIC tests.
#pragma once

#include "runtime/fields/bytes.hpp"
#include "runtime/fields/decimal.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace erp {

// ---------------------------------------------------------------------------
// Byte-block helpers. The field types below are thin wrappers over these;
// programs that address a data block by offset use them directly.

// MOVE of a text: copy, truncate or pad with blanks on the right.
void text_store(std::span<char> dst, std::string_view src);

// Text comparison as the programs do it: the shorter side is taken as padded
// with blanks, so "S" equals "S  ".
bool text_equal(std::string_view a, std::string_view b);

// Display digits (one per byte, implied point `decimals` from the right).
// In a signed field the last byte of a negative value is its digit + 0x40
// ('0'..'9' become 'p'..'y'). Blanks read as zeros; other bytes throw.
Decimal display_value(std::span<const char> field, int decimals, bool is_signed);
bool display_is_numeric(std::span<const char> field, bool is_signed);
// True when every byte is `c` (a field of blanks, a number of zeros).
inline bool all_bytes(std::span<const char> field, char c) { return all_bytes(field.data(), field.size(), c); }
void display_store(std::span<char> field, int decimals, bool is_signed, const Decimal& value);
// Unsigned display digits (`from_int` integer and `from_dec` decimal
// digits) written into a field of `to_int` and `to_dec` aligned on the
// implied point: integer digits that do not fit dropped from the left,
// decimals beyond the target's dropped, zeros where the source has none.
// No byte is looked at: the caller knows them to be digits. Inline, so that
// widths known when a program compiles give moves of fixed length.
inline void align_digits(const char* from, std::size_t from_int, std::size_t from_dec, char* to, std::size_t to_int,
                         std::size_t to_dec) {
    if (to_int >= from_int) {
        fill_bytes(to, '0', to_int - from_int);
        copy_bytes(to + (to_int - from_int), from, from_int);
    } else {
        copy_bytes(to, from + (from_int - to_int), to_int);
    }
    const std::size_t kept = from_dec < to_dec ? from_dec : to_dec;
    copy_bytes(to + to_int, from + from_int, kept);
    fill_bytes(to + to_int + kept, '0', to_dec - kept);
}
// A move between unsigned display fields, digits to digits with no value
// built in between: aligned on the implied points, integer digits that do
// not fit dropped from the left, decimals beyond the target's dropped,
// zeros where the source has none. The same as storing the source's value,
// which is what a source that is not all digits (blanks) goes through.
void display_move(std::span<const char> from, int from_decimals, std::span<char> to, int to_decimals);

// Packed decimal: two digits per byte, the last half-byte the sign (F
// unsigned, C plus, D minus; A, E read as plus and B as minus). A field of
// `digits` digits takes digits / 2 + 1 bytes; an even digit count leaves the
// first half-byte zero. An unsigned field has no sign: it reads as positive
// whatever its sign half-byte says. Bad half-bytes make packed_value() throw
// std::invalid_argument.
Decimal packed_value(std::span<const char> field, int decimals, bool is_signed);
bool packed_is_numeric(std::span<const char> field);
void packed_store(std::span<char> field, int digits, int decimals, bool is_signed, const Decimal& value);

// A text moved to a number: the text, without its leading and trailing
// blanks, must be unsigned digits (or nothing, which is zero) and is taken as
// a whole number. Anything else throws std::invalid_argument. A run of more
// than 38 digits (a 44-digit access key) keeps its last 38: no field holds
// more, so a MOVE still drops the high-order digits as from any number.
Decimal text_integer(std::string_view text);

// A field of type F that lives at `offset` inside a byte block (a parameter,
// a row buffer). Throws std::out_of_range when it does not fit the block.
template <class F>
F& field_at(std::span<char> block, std::size_t offset = 0) {
    if (offset > block.size() || block.size() - offset < sizeof(F))
        throw std::out_of_range("field of " + std::to_string(sizeof(F)) + " bytes at offset " +
                                std::to_string(offset) + " outside a block of " + std::to_string(block.size()));
    return *std::launder(reinterpret_cast<F*>(block.data() + offset));
}

// The record of type R that a field of its very width holds (a routine's
// answer or a settings record kept in a text of that width).
template <class R, class F>
R& as_record(F& field) {
    static_assert(sizeof(R) == F::size(), "a record read over a field of another width");
    return *std::launder(reinterpret_cast<R*>(field.data()));
}
template <class R, class F>
const R& as_record(const F& field) {
    static_assert(sizeof(R) == F::size(), "a record read over a field of another width");
    return *std::launder(reinterpret_cast<const R*>(field.data()));
}

// A run of `length` bytes at `offset` inside a block (a field, a record),
// for the few places that address a record at a position known only at run
// time (a rate picked by the tax, a flag by its number): a record's fixed
// places are read through its struct. Throws std::out_of_range when the run
// does not lie wholly inside the block, where substr would cut it short.
std::string_view slice(std::string_view block, std::size_t offset, std::size_t length);
std::span<char> slice(std::span<char> block, std::size_t offset, std::size_t length);
template <class F>
    requires requires(const F& f) { f.view(); }
std::string_view slice(const F& field, std::size_t offset, std::size_t length) {
    return slice(field.view(), offset, length);
}
// Copies `bytes` as they are into the block at `offset` (nothing padded or
// cut); throws std::out_of_range when they do not fit there.
void store_at(std::span<char> block, std::size_t offset, std::string_view bytes);

// ---------------------------------------------------------------------------
// Field types.

// Byte access shared by every field type F of width N (an empty base: the
// field's only member stays its char array).
template <class F, std::size_t N>
struct FieldBytes {
    static constexpr std::size_t size() { return N; }
    char* data() { return static_cast<F*>(this)->b; }
    const char* data() const { return static_cast<const F*>(this)->b; }
    std::span<char> bytes() { return {data(), N}; }
    std::span<const char> bytes() const { return {data(), N}; }
    std::string_view view() const { return {data(), N}; }
    std::string str() const { return std::string(data(), N); }
};

// Text of N Latin-1 characters, blank-padded.
template <std::size_t N>
struct Text : FieldBytes<Text<N>, N> {
    static_assert(N >= 1);
    char b[N];

    Text() { std::memset(b, ' ', N); }
    explicit Text(std::string_view s) { set(s); }

    void set(std::string_view s) { text_store(b, s); }
    void clear() { std::memset(b, ' ', N); }
    // The text without its trailing blanks.
    std::string_view trimmed() const {
        std::size_t n = N;
        while (n > 0 && b[n - 1] == ' ') --n;
        return {b, n};
    }
    friend bool operator==(const Text& a, std::string_view s) { return text_equal(a.view(), s); }
    friend bool operator==(const Text& a, const Text& c) { return a.view() == c.view(); }
};

// Display number: I integer and D decimal digits, one digit per byte with an
// implied point; signed when Signed (sign carried in the last digit).
template <int I, int D, bool Signed>
struct DisplayNumber : FieldBytes<DisplayNumber<I, D, Signed>, I + D> {
    static_assert(I >= 0 && D >= 0 && I + D >= 1 && I + D <= 38, "1 to 38 digits");
    static constexpr int integer_digits = I;
    static constexpr int decimals = D;
    static constexpr bool is_signed = Signed;
    char b[I + D];

    DisplayNumber() { clear(); }
    explicit DisplayNumber(const Decimal& v) { set(v); }

    Decimal value() const { return display_value(b, D, Signed); }
    void set(const Decimal& v) { display_store(b, D, Signed, v); }
    bool is_numeric() const { return display_is_numeric(b, Signed); }
    void clear() { std::memset(b, '0', I + D); }
};

// digits I.D, unsigned ("digits n" is Num<n>).
template <int I, int D = 0>
using Num = DisplayNumber<I, D, false>;
// signed digits I.D.
template <int I, int D = 0>
using SNum = DisplayNumber<I, D, true>;

// Packed decimal of I integer and D decimal digits: (I + D) / 2 + 1 bytes.
template <int I, int D = 0, bool Signed = false>
struct Packed : FieldBytes<Packed<I, D, Signed>, (I + D) / 2 + 1> {
    static_assert(I >= 0 && D >= 0 && I + D >= 1 && I + D <= 38, "1 to 38 digits");
    static constexpr int integer_digits = I;
    static constexpr int decimals = D;
    static constexpr bool is_signed = Signed;
    static constexpr std::size_t width = (I + D) / 2 + 1;
    char b[width];

    Packed() { clear(); }
    explicit Packed(const Decimal& v) { set(v); }

    Decimal value() const { return packed_value(b, D, Signed); }
    void set(const Decimal& v) { packed_store(b, I + D, D, Signed, v); }
    bool is_numeric() const { return packed_is_numeric(b); }
    void clear() { set(Decimal()); }
};

template <int I, int D = 0>
using SPacked = Packed<I, D, true>;

// A 4-byte binary whole number (ODBC handle ids, day numbers), native byte
// order, signed 32 bits.
struct Bin4 : FieldBytes<Bin4, 4> {
    static constexpr int integer_digits = 10;
    static constexpr int decimals = 0;
    static constexpr bool is_signed = true;
    char b[4];

    Bin4() { set(std::int32_t{0}); }
    explicit Bin4(std::int32_t v) { set(v); }

    std::int32_t get() const {
        std::int32_t v;
        std::memcpy(&v, b, 4);
        return v;
    }
    void set(std::int32_t v) { std::memcpy(b, &v, 4); }
    Decimal value() const { return Decimal(get()); }
    // The whole part of v; a value outside 32 bits throws std::overflow_error
    // (a handle or day number cut short would silently name another one).
    void set(const Decimal& v);
};

// ---------------------------------------------------------------------------
// MOVE between any two fields.

template <class F>
concept NumberField = requires(const F f) {
    { f.value() } -> std::same_as<Decimal>;
    F::integer_digits;
    F::decimals;
};

template <class F>
concept TextField = !NumberField<F> && requires(F f, std::string_view s) {
    f.set(s);
    f.view();
};

template <class F>
concept Field = NumberField<F> || TextField<F>;

// Text to text: truncate or pad. Number to number: by value, aligned on the
// point. Number to text: the number's digits (all integer and decimal digits,
// no sign, no point), then as text to text. Text to number: see text_integer.
template <class F>
concept UnsignedDisplay = std::same_as<F, DisplayNumber<F::integer_digits, F::decimals, false>>;

template <Field Dst, Field Src>
void move(Dst& dst, const Src& src) {
    if constexpr (UnsignedDisplay<Dst> && UnsignedDisplay<Src>) {
        display_move(src.bytes(), Src::decimals, dst.bytes(), Dst::decimals);
    } else if constexpr (NumberField<Dst> && NumberField<Src>) {
        dst.set(src.value());
    } else if constexpr (NumberField<Dst>) {
        dst.set(text_integer(src.view()));
    } else if constexpr (NumberField<Src>) {
        char digits[Src::integer_digits + Src::decimals];
        src.value().to_digits(digits, Src::decimals);
        dst.set(std::string_view(digits, sizeof digits));
    } else {
        dst.set(src.view());
    }
}

}  // namespace erp
