// The XML file writer (xml_writer.hpp).
#include "runtime/files/xml_writer.hpp"

#include <unistd.h>

#include "runtime/fields/charset.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::files {

namespace {

// What one Latin-1 byte of a value becomes before escaping and conversion.
char plain_byte(unsigned char c) {
    if (c == 0x91 || c == 0x92) return '\'';  // Windows-1252 curly apostrophes
    if (c == 0x96 || c == 0x97) return '-';   // en and em dash
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return ' ';
    return static_cast<char>(c);
}

}  // namespace

std::string xml_value(std::string_view latin1) {
    std::string plain;
    plain.reserve(latin1.size());
    for (char c : latin1) plain.push_back(plain_byte(static_cast<unsigned char>(c)));
    const std::size_t first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = plain.find_last_not_of(' ');
    std::string escaped;
    escaped.reserve(last - first + 16);
    for (std::size_t i = first; i <= last; ++i) {
        switch (plain[i]) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped.push_back(plain[i]);
        }
    }
    return latin1_to_utf8(escaped);
}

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
    buffer_.clear();
    offset_ = 0;
    failure_ = file_.create(path, Access::write);
    open_ = failure_ == 0;
    return failure_;
}

void XmlWriter::append(std::string_view bytes) {
    if (!open_ || failure_ != 0) return;
    buffer_.append(bytes);
    if (buffer_.size() >= kBlock) flush();
}

void XmlWriter::flush() {
    if (!open_ || failure_ != 0 || buffer_.empty()) return;
    failure_ = file_.write(offset_, buffer_);
    if (failure_ == 0) offset_ += buffer_.size();
    buffer_.clear();
}

void XmlWriter::markup(std::string_view text) { append(text); }

void XmlWriter::value(std::string_view latin1) { append(xml_value(latin1)); }

void XmlWriter::element(std::string_view tag, std::string_view latin1) { tagged(tag, xml_value(latin1)); }

void XmlWriter::optional_element(std::string_view tag, std::string_view latin1) {
    const std::string v = xml_value(latin1);
    if (!v.empty()) tagged(tag, v);
}

void XmlWriter::tagged(std::string_view tag, std::string_view text) {
    if (!open_ || failure_ != 0) return;
    buffer_ += '<';
    buffer_ += tag;
    buffer_ += '>';
    buffer_ += text;
    buffer_ += "</";
    buffer_ += tag;
    buffer_ += '>';
    if (buffer_.size() >= kBlock) flush();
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
    buffer_.clear();
    if (!path_.empty()) delete_file(path_);
}

}  // namespace erp::files
