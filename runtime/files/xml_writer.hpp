// The XML file writer: an append-only writer of one XML file on the
// byte-stream file, for documents whose every byte is fixed by their layout
// (the electronic invoice).
//
// Markup (the declaration, tags, attributes) goes out exactly as the caller
// writes it. Values go out through one function, xml_value(), which makes
// any Latin-1 (Windows-1252) field safe as element text in a UTF-8 file:
// leading and trailing blanks dropped, "&", "<", ">", '"' and "'" escaped
// (so a name or a text arrives whole), control
// characters, DEL and the bytes 0x80-0x9F turned into a blank (except the
// Windows-1252 curly apostrophes, which become "'", and its dashes, which
// become "-"), the rest converted to UTF-8. No line break is ever added.
//
// Values are escaped and converted in one table-driven pass straight into
// the output. Output is collected in memory and written in blocks. The first failure is
// kept: later writes do nothing, and close() answers it. discard() closes
// and removes the file, so a document that could not be written whole
// leaves nothing behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/files/byte_stream.hpp"

namespace erp::files {

// The element text of a Latin-1 value (rules above), UTF-8.
std::string xml_value(std::string_view latin1);
// The same text appended to `out`, with no string made in between.
void append_xml_value(std::string& out, std::string_view latin1);
// True when a value's element text is empty (only bytes that become
// blanks), found without making the text.
bool xml_value_blank(std::string_view latin1);

// The same escaping for a line of text inside an HTML element, as a
// Latin-1 (ISO-8859-1) page shows it: "&", "<", ">" and '"' as entities,
// control characters as blanks (the byte rules of xml_value), nothing
// trimmed and no conversion, so that every character keeps its column (a
// fixed-width form in a <pre> element).
std::string html_text(std::string_view latin1);

class XmlWriter {
public:
    static constexpr std::size_t kBlock = 64 * 1024;

    XmlWriter() = default;
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // Creates (or empties) the file. Answers 0 or the byte-stream code.
    int create(const std::string& path);
    // The same for the file `name` in an open folder (ByteStream::create_in).
    int create_in(const Folder& folder, std::string_view name);
    // Markup as it stands (ASCII).
    void markup(std::string_view text);
    // A value's element text (xml_value).
    void value(std::string_view latin1);
    // "<tag>" value "</tag>".
    void element(std::string_view tag, std::string_view latin1);
    // The same, left out when the value is empty once cleaned.
    void optional_element(std::string_view tag, std::string_view latin1);
    // Writes what is left and closes. Answers 0 or the first failure.
    int close();
    // Closes and removes the file, whatever was written.
    void discard();

    bool is_open() const { return open_; }
    int failure() const { return failure_; }
    // Bytes handed to the writer so far.
    std::uint64_t size() const { return offset_ + used_; }

private:
    void flush();
    void append(std::string_view bytes);
    // Where the next `n` bytes go, with room for them: the buffer is
    // written out first when they would not fit, and grows for a piece
    // longer than it.
    char* room(std::size_t n) {
        if (used_ + n > buffer_.size()) [[unlikely]]
            make_room(n);
        return buffer_.data() + used_;
    }
    void make_room(std::size_t n);
    // The buffer holds what was written up to `end`.
    void wrote_to(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    // "<tag>" value "</tag>", the value already stripped of what becomes
    // leading and trailing blanks; escaped and converted on the way in.
    void tagged(std::string_view tag, std::string_view kept);

    ByteStream file_;
    std::string path_;
    // Output not yet written: its first used_ bytes (the rest is room).
    std::string buffer_;
    std::size_t used_ = 0;
    std::uint64_t offset_ = 0;
    int failure_ = 0;
    bool open_ = false;
};

}  // namespace erp::files
