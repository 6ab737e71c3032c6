// The record-per-line text layouts: every line of the text file is one
// record, its id and its fields separated by "|". Two framings exist:
//
//   id first   the id, then for each field "|" and the field's value; no
//              "|" after the last field ("B|35||VENDA|55"), the NF-e
//              emission tool's text file;
//   framed     "|", the id, "|", then each field followed by "|"
//              ("|0000|020|0|..."), the SPED fiscal files.
//
// A line has a width: a piece that would pass it is cut and nothing more
// is added. Numbers reach a line only through the style's number
// formatter (a routine called by name with a mask code), whose text is
// cut at its first zero byte and at the field's width.
//
// A "|" inside a value is written as a blank, so that every record keeps
// its count of fields. A field is of one of two kinds: fixed n (exactly n
// characters, a shorter value padded with blanks) or up to n (the value up
// to its first zero byte, at most n characters). Values are Latin-1; the
// file is line-sequential with CR LF line ends.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::pgms {

enum class Framing : unsigned char { id_first, framed };

// How the lines of one kind of text file are laid out.
struct LineStyle {
    std::size_t width;           // longest line
    Framing framing;
    std::string_view formatter;  // call path of the number formatter
};

enum class FieldKind : unsigned char { fixed, up_to };

// One field of a record's description: its kind and width.
struct FieldSpec {
    FieldKind kind;
    std::size_t width;
};

inline constexpr FieldSpec fixed(std::size_t n) { return {FieldKind::fixed, n}; }
inline constexpr FieldSpec up_to(std::size_t n) { return {FieldKind::up_to, n}; }

// One record line being laid out.
class RecordLine {
public:
    // A record of `style`: the id, then the fields added.
    RecordLine(const LineStyle& style, std::string_view id);
    // An id-first record: the id, "|" and `value` whole.
    static RecordLine single(const LineStyle& style, std::string_view id, std::string_view value);

    // The value by the field's kind, with the style's separator.
    RecordLine& add(FieldSpec spec, std::string_view value);
    // The value as it stands (already cut by its writer), up to its width.
    RecordLine& add(std::string_view value) { return add(up_to(style_->width), value); }

    const std::string& text() const { return line_; }

private:
    void append(std::string_view s);
    void append_field(std::string_view value);
    const LineStyle* style_;
    std::string line_;
};

// A text without its trailing blanks (a slot "trimmed" for an up-to field).
std::string_view trimmed_text(std::string_view s);

// The style's formatter text of `value` with `mask`, its first `keep`
// characters up to the first zero byte.
std::string number_text(const LineStyle& style, char mask, const Decimal& value, std::size_t keep);

// The same through a formatter resolved once by its path, for a writer
// calling it for every amount. The formatter's text depends only on the
// mask and the value, and an invoice formats the same few values (zero
// above all) many times over, so the last answers are kept, by mask, value
// and length, in a small table. They are kept only while the formatter
// itself answers: while a test's fake stands in, every amount reaches the
// fake. One formatter serves one thread.
class NumberFormatter {
public:
    explicit NumberFormatter(std::string_view path) : routine_(path) {}

    std::string text(char mask, const Decimal& value, std::size_t keep);

private:
    struct Kept {
        Decimal value;
        char mask = 0;  // 0: the slot holds nothing yet
        std::size_t keep = 0;
        std::string text;
    };
    // Room for the 40 to 50 different values of an invoice without most of
    // them pushing one another out (with 64 slots, seven a small invoice).
    static constexpr std::size_t kSlots = 256;
    ResolvedProgram routine_;
    std::array<Kept, kSlots> kept_;
};
// The same, empty when the value is zero.
std::string number_or_empty(const LineStyle& style, char mask, const Decimal& value, std::size_t keep);

// A record described as a table of fields over its sources (an item entry,
// the invoice it belongs to ...): each field is a code copied at its full
// width, a text up to its width, a number through the style's formatter cut
// at its width (empty when zero unless the field says always), or nothing;
// a field whose condition does not hold is empty whatever its kind.
enum class TableKind : unsigned char { code, text, number, empty };

template <class... Source>
struct TableField {
    TableKind kind;
    std::size_t width;
    char mask = '3';
    bool always = false;
    Decimal (*number)(const Source&...) = nullptr;
    std::string_view (*code)(const Source&...) = nullptr;
    bool (*when)(const Source&...) = nullptr;
};

// Adds the fields of a table (any range of TableField) to a line.
template <class Fields, class... Source>
void add_table_fields(RecordLine& line, const LineStyle& style, const Fields& fields, const Source&... source) {
    for (const auto& f : fields) {
        if (f.when && !f.when(source...)) {
            line.add(up_to(f.width), "");
            continue;
        }
        switch (f.kind) {
            case TableKind::code: line.add(fixed(f.width), f.code(source...)); break;
            case TableKind::text: line.add(up_to(f.width), f.code(source...)); break;
            case TableKind::number: {
                const Decimal v = f.number(source...);
                line.add(up_to(f.width), f.always ? number_text(style, f.mask, v, f.width)
                                                  : number_or_empty(style, f.mask, v, f.width));
                break;
            }
            case TableKind::empty: line.add(up_to(f.width), ""); break;
        }
    }
}

// The text file of a run: records written one per line, CR LF.
class TextLayoutFile {
public:
    explicit TextLayoutFile(std::string path) : file_(std::move(path), files::LineEnd::crlf) {}
    files::FileStatus open() { return file_.open(files::OpenMode::output); }
    files::FileStatus write(const RecordLine& line) { return file_.write(line.text()); }
    files::FileStatus write(std::string_view line) { return file_.write(line); }
    files::FileStatus close() { return file_.close(); }
    bool is_open() const { return file_.is_open(); }
    const std::string& path() const { return file_.path(); }

private:
    files::LineFile file_;
};

}  // namespace erp::pgms
