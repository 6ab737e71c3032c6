// The record-per-line layout of the NF-e emission tool: every line of the
// text file is one record, its id first and then its fields, each behind a
// "|" ("B|35||VENDA|55|1|123|..."). A record is laid out in one of two ways:
//
//   delimited  the id, then for each field "|" and the field's value; no
//              "|" after the last field, so an empty last field leaves the
//              line ending in "|";
//   single     the id, "|" and one value copied whole ("BA02|" and a key);
//              the identity lines ("C02|", "E03a|") are of this kind.
//
// A "|" inside a value is written as a blank, so that every record keeps
// its count of fields. A field is of one of two kinds: fixed n (exactly n characters, a shorter
// value padded with blanks, so a blank code stays a blank between its bars)
// or up to n (the value up to its first zero byte, at most n characters, so
// an empty value puts nothing between the bars). Values are Latin-1.
//
// A line is at most 15,000 characters: a field that would pass them is cut
// and nothing more is added. The file is line-sequential with CR LF line
// ends; the trailing blanks of a line are not written.
//
// Numbers reach a line only through the number formatter STDR0024
// (number_text): a mask code, and the first n characters of its text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pgms/SLS/nfe_text.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::sls {

inline constexpr std::size_t kRecordLineWidth = 15000;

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
    // A delimited record: the id, then the fields added.
    explicit RecordLine(std::string_view id);
    // A single-value record: the id, "|" and `value` whole.
    static RecordLine single(std::string_view id, std::string_view value);

    // "|" and the value by the field's kind.
    RecordLine& add(FieldSpec spec, std::string_view value);

    const std::string& text() const { return line_; }

private:
    void append(std::string_view s);
    void append_field(std::string_view value);
    std::string line_;
};

// A text without its trailing blanks (a slot "trimmed" for an up-to field).
std::string_view trimmed_text(std::string_view s);

// STDR0024's text of a value (number_text, nfe_text.hpp), empty when the
// value is zero.
std::string number_or_empty(char mask, const Decimal& value, std::size_t keep);

// The text file of a run: records written one per line, CR LF.
class TextLayoutFile {
public:
    explicit TextLayoutFile(std::string path) : file_(std::move(path), files::LineEnd::crlf) {}
    files::FileStatus open() { return file_.open(files::OpenMode::output); }
    files::FileStatus write(const RecordLine& line) { return file_.write(line.text()); }
    files::FileStatus close() { return file_.close(); }
    bool is_open() const { return file_.is_open(); }
    const std::string& path() const { return file_.path(); }

private:
    files::LineFile file_;
};

}  // namespace erp::sls
