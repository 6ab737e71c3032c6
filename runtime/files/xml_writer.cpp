// The XML file writer (xml_writer.hpp).
#include "runtime/files/xml_writer.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/fields/bytes.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/os_file.hpp"

namespace erp::files {

namespace {

// What one Latin-1 byte of a value becomes before escaping and conversion.
constexpr char plain_byte(unsigned char c) {
    if (c == 0x91 || c == 0x92) return '\'';  // Windows-1252 curly apostrophes
    if (c == 0x96 || c == 0x97) return '-';   // en and em dash
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return ' ';
    return static_cast<char>(c);
}

// What each byte of a value is written as, escaped and in UTF-8: one table
// of at most six bytes a byte, so a value is written in one pass.
struct Output {
    char bytes[6];
    unsigned char size;
};
constexpr std::array<Output, 256> kOutput = [] {
    std::array<Output, 256> t{};
    const auto set = [&t](std::size_t i, std::string_view out) {
        for (std::size_t k = 0; k < out.size(); ++k) t[i].bytes[k] = out[k];
        t[i].size = static_cast<unsigned char>(out.size());
    };
    for (std::size_t i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(plain_byte(static_cast<unsigned char>(i)));
        switch (c) {
            case '&': set(i, "&amp;"); break;
            case '<': set(i, "&lt;"); break;
            case '>': set(i, "&gt;"); break;
            case '"': set(i, "&quot;"); break;
            case '\'': set(i, "&#39;"); break;
            default:
                if (c < 0x80) {
                    t[i].bytes[0] = static_cast<char>(c);
                    t[i].size = 1;
                } else {
                    t[i].bytes[0] = static_cast<char>(0xC0 | (c >> 6));
                    t[i].bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
                    t[i].size = 2;
                }
        }
    }
    return t;
}();

// The bytes that become a blank (plain_byte), as a table.
constexpr std::array<bool, 256> kBlank = [] {
    std::array<bool, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) t[i] = plain_byte(static_cast<unsigned char>(i)) == ' ';
    return t;
}();

// The value without the bytes that become leading or trailing blanks. A
// fixed-width field is mostly its trailing blanks: they are passed over
// eight at a time.
std::string_view kept_part(std::string_view latin1) {
    const auto blank = [](char c) { return kBlank[static_cast<unsigned char>(c)]; };
    // Most values (amounts, codes) have nothing to strip.
    if (!latin1.empty() && !blank(latin1.front()) && !blank(latin1.back())) return latin1;
    const char* const data = latin1.data();
    std::size_t first = 0, last = detail::without_trailing_blanks(latin1).size();
    while (last > first && blank(data[last - 1])) --last;
    while (first < last && blank(data[first])) ++first;
    return latin1.substr(first, last - first);
}

// Copies `bytes` to `p` and answers the end: tags and most values are
// short, copied in place.
char* put(char* p, std::string_view bytes) {
    copy_bytes(p, bytes.data(), bytes.size());
    return p + bytes.size();
}

// Writes the element text of the kept part of a value at `p`, which has
// room for six bytes a byte of it, and answers the end of what it wrote.
char* put_value(char* p, std::string_view kept) {
    const char* s = kept.data();
    const std::size_t n = kept.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // A long text (names, addresses, notes) is mostly bytes written as they
    // stand, printable ASCII but the five escaped: 16 of them are copied
    // at once. Bytes from 0x80 compare below blank as signed bytes.
    const auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i odd = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(' ')), is(v, '\x7F')),
                         _mm_or_si128(is(v, '&'), is(v, '<'))),
            _mm_or_si128(_mm_or_si128(is(v, '>'), is(v, '"')), is(v, '\'')));
        if (_mm_movemask_epi8(odd) != 0) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        p += 16;
    }
#endif
    for (; i < n; ++i) {
        const Output& o = kOutput[static_cast<unsigned char>(s[i])];
        std::memcpy(p, o.bytes, sizeof o.bytes);
        p += o.size;
    }
    return p;
}

}  // namespace

std::string xml_value(std::string_view latin1) {
    std::string out;
    append_xml_value(out, latin1);
    return out;
}

void append_xml_value(std::string& out, std::string_view latin1) {
    const std::string_view kept = kept_part(latin1);
    const std::size_t at = out.size();
    out.resize(at + kept.size() * sizeof(Output::bytes));
    out.resize(static_cast<std::size_t>(put_value(out.data() + at, kept) - out.data()));
}

bool xml_value_blank(std::string_view latin1) { return kept_part(latin1).empty(); }

std::string html_text(std::string_view latin1) {
    std::string escaped;
    escaped.reserve(latin1.size() + 16);
    for (char c : latin1) {
        switch (const char b = plain_byte(static_cast<unsigned char>(c))) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped.push_back(b);
        }
    }
    return escaped;
}

XmlWriter::~XmlWriter() {
    if (open_) file_.close();
}

int XmlWriter::create(const std::string& path) {
    if (open_) discard();
    path_ = path;
    used_ = 0;
    offset_ = 0;
    failure_ = file_.create(path, Access::write);
    open_ = failure_ == 0;
    return failure_;
}

int XmlWriter::create_in(const Folder& folder, std::string_view name) {
    if (open_) discard();
    path_ = folder.path() + "/" + std::string(name);
    used_ = 0;
    offset_ = 0;
    failure_ = file_.create_in(folder, name, Access::write);
    open_ = failure_ == 0;
    return failure_;
}

void XmlWriter::make_room(std::size_t n) {
    flush();
    if (n > buffer_.size()) buffer_.resize(std::max(n, kBlock));
}

void XmlWriter::append(std::string_view bytes) {
    if (!open_ || failure_ != 0) return;
    wrote_to(put(room(bytes.size()), bytes));
}

void XmlWriter::flush() {
    if (!open_ || failure_ != 0 || used_ == 0) return;
    failure_ = file_.write(offset_, {buffer_.data(), used_});
    if (failure_ == 0) offset_ += used_;
    used_ = 0;
}

void XmlWriter::markup(std::string_view text) { append(text); }

void XmlWriter::value(std::string_view latin1) {
    if (!open_ || failure_ != 0) return;
    const std::string_view kept = kept_part(latin1);
    wrote_to(put_value(room(kept.size() * sizeof(Output::bytes)), kept));
}

void XmlWriter::element(std::string_view tag, std::string_view latin1) { tagged(tag, kept_part(latin1)); }

void XmlWriter::optional_element(std::string_view tag, std::string_view latin1) {
    const std::string_view kept = kept_part(latin1);
    if (!kept.empty()) tagged(tag, kept);
}

void XmlWriter::tagged(std::string_view tag, std::string_view kept) {
    if (!open_ || failure_ != 0) return;
    // Room for the worst case, written in one pass.
    char* p = room(2 * tag.size() + 5 + kept.size() * sizeof(Output::bytes));
    *p++ = '<';
    p = put(p, tag);
    *p++ = '>';
    p = put_value(p, kept);
    *p++ = '<';
    *p++ = '/';
    p = put(p, tag);
    *p++ = '>';
    wrote_to(p);
}

int XmlWriter::close() {
    if (!open_) return failure_ != 0 ? failure_ : kByteNotOpen;
    flush();
    const int rc = file_.close();
    open_ = false;
    if (failure_ == 0) failure_ = rc;
    return failure_;
}

void XmlWriter::discard() {
    if (open_) file_.close();
    open_ = false;
    used_ = 0;
    if (!path_.empty()) delete_file(path_);
}

}  // namespace erp::files
