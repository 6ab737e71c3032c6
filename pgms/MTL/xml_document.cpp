#include "pgms/MTL/xml_document.hpp"
#include "runtime/fields/charset.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace erp::mtl {

namespace {

enum class Encoding { utf8, latin1, utf16le, utf16be };

// A fiscal document never has a document type declaration: one with a DTD
// (entities to expand, an external file named) is refused whole.
constexpr const char* kDtdRefused = "XML COM DTD NÃO ACEITO";

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// The encoding named in the declaration of an 8-bit text, or "" when there is
// no declaration or it names none.
std::string declared_encoding(std::string_view text) {
    if (text.substr(0, 5) != "<?xml") return {};
    const std::size_t end = text.find("?>");
    const std::string_view decl = text.substr(0, end);
    const std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos) return {};
    std::size_t i = at + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
    if (i >= decl.size() || decl[i] != '=') return {};
    ++i;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return {};
    const char quote = decl[i++];
    const std::size_t close = decl.find(quote, i);
    if (close == std::string_view::npos) return {};
    return upper(decl.substr(i, close - i));
}

// Line and column (from 1, in characters) of byte `offset` of a UTF-8 text.
std::pair<std::size_t, std::size_t> position(std::string_view utf8, std::size_t offset) {
    offset = std::min(offset, utf8.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

std::string at_line(std::string what, std::pair<std::size_t, std::size_t> pos) {
    return what + " na linha " + std::to_string(pos.first) + ", coluna " + std::to_string(pos.second);
}

void put_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-16 into UTF-8; false (with `bad` the UTF-8 length converted so far)
// on an unpaired surrogate or an odd byte count.
bool utf16_to_utf8(std::string_view bytes, bool little, std::string& out, std::size_t& bad) {
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? (a | (b << 8)) : ((a << 8) | b);
    };
    out.reserve(bytes.size() / 2 + bytes.size() / 8);
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        std::uint32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= bytes.size()) break;
            const std::uint32_t v = unit(i);
            if (v < 0xDC00 || v > 0xDFFF) break;
            i += 2;
            u = 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            break;
        }
        put_utf8(out, u);
        if (i == bytes.size()) return true;
    }
    bad = out.size();
    return i == bytes.size();
}

}  // namespace

bool XmlDocument::load(std::string_view bytes) {
    refusal_.clear();
    text_.clear();
    doc_.reset();
    if (bytes.empty()) {
        refusal_ = "Arquivo XML vazio";
        return false;
    }
    const auto b = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100u; };
    Encoding enc = Encoding::utf8;
    if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        bytes.remove_prefix(3);
    } else if ((b(0) == 0xFF && b(1) == 0xFE && b(2) == 0 && b(3) == 0) ||
               (b(0) == 0 && b(1) == 0 && b(2) == 0xFE && b(3) == 0xFF)) {
        refusal_ = "Codificação do XML não aceita: UTF-32";
        return false;
    } else if (b(0) == 0xFF && b(1) == 0xFE) {
        enc = Encoding::utf16le;
        bytes.remove_prefix(2);
    } else if (b(0) == 0xFE && b(1) == 0xFF) {
        enc = Encoding::utf16be;
        bytes.remove_prefix(2);
    } else if (b(0) == '<' && b(1) == 0) {
        enc = Encoding::utf16le;
    } else if (b(0) == 0 && b(1) == '<') {
        enc = Encoding::utf16be;
    } else {
        const std::string name = declared_encoding(bytes);
        if (name.empty() || name == "UTF-8" || name == "UTF8") {
            enc = Encoding::utf8;
        } else if (name == "ISO-8859-1" || name == "ISO8859-1" || name == "ISO_8859-1" || name == "LATIN1" ||
                   name == "LATIN-1" || name == "L1" || name == "WINDOWS-1252" || name == "CP1252") {
            enc = Encoding::latin1;
        } else {
            refusal_ = "Codificação do XML não aceita: " + name.substr(0, 30);
            return false;
        }
    }

    if (!to_utf8(bytes, static_cast<int>(enc))) return false;

    // The document type declaration is kept as a node only to refuse it:
    // nothing of it is ever loaded or expanded.
    const pugi::xml_parse_result r = doc_.load_buffer_inplace(text_.data(), text_.size(),
                                                              pugi::parse_default | pugi::parse_doctype,
                                                              pugi::encoding_utf8);
    if (r.status == pugi::status_bad_doctype) {
        doc_.reset();
        refusal_ = kDtdRefused;
        return false;
    }
    if (!r) {
        // The parse has changed the text in place: convert it again to tell
        // where the fault lies.
        doc_.reset();
        to_utf8(bytes, static_cast<int>(enc));
        const std::string& text = text_;
        std::size_t end = text.size();
        while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
        const auto offset = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(r.offset, 0)), end);
        // A text whose fault lies in its last tag was cut short: its end is
        // where more was expected.
        if (r.status == pugi::status_no_document_element)
            refusal_ = "XML sem elemento raiz";
        else if (offset >= end || text.find('<', offset + 1) >= end)
            refusal_ = at_line("XML incompleto", position(text, end));
        else
            refusal_ = at_line("XML malformado", position(text, offset));
        return false;
    }
    if (!doc_.document_element()) {
        refusal_ = "XML sem elemento raiz";
        return false;
    }
    for (pugi::xml_node n = doc_.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_doctype) {
            doc_.reset();
            refusal_ = kDtdRefused;
            return false;
        }
    }
    return true;
}

bool XmlDocument::to_utf8(std::string_view bytes, int encoding) {
    text_.clear();
    switch (static_cast<Encoding>(encoding)) {
    case Encoding::utf8: {
        std::size_t i = 0;
        while (i < bytes.size()) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x80) {
                ++i;
                continue;
            }
            const std::size_t len = utf8_sequence_length(bytes, i);
            if (len == 0) {
                refusal_ = at_line("UTF-8 inválido", position(bytes, i));
                return false;
            }
            i += len;
        }
        text_.assign(bytes);
        break;
    }
    case Encoding::latin1:
        text_.reserve(bytes.size() + bytes.size() / 8);
        for (unsigned char c : bytes) put_utf8(text_, c);
        break;
    case Encoding::utf16le:
    case Encoding::utf16be: {
        std::size_t bad = 0;
        if (!utf16_to_utf8(bytes, static_cast<Encoding>(encoding) == Encoding::utf16le, text_, bad)) {
            refusal_ = at_line("UTF-16 inválido", position(text_, bad));
            return false;
        }
        break;
    }
    }

    return true;
}

}  // namespace erp::mtl
