// Loading a supplier's XML file for the invoice importers.
//
// The bytes are read in the encoding the file declares: UTF-8 (with or
// without byte-order mark), UTF-16 (by its byte-order mark or its first
// characters) or Latin-1 ("ISO-8859-1", "latin1"; "windows-1252" is read as
// Latin-1). Any other declared encoding is refused. The text is checked
// (bad UTF-8 or UTF-16 refused with its line and column), turned into UTF-8
// and parsed by pugixml, which never loads a DTD or an external entity;
// malformed or truncated XML is refused with its line and column, and a
// file with a document type declaration ("<!DOCTYPE ...>") is refused
// whole ("XML COM DTD NÃO ACEITO"): a fiscal document never has one.
//
// A refusal is one report line in Portuguese of at most 62 characters.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace erp::mtl {

class XmlDocument {
public:
    // Loads `bytes`; on failure `ok()` is false and `refusal()` says why.
    // The document may be loaded again (a new file) with load().
    bool load(std::string_view bytes);
    bool ok() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }
    pugi::xml_node root() const { return doc_.document_element(); }
    const pugi::xml_document& doc() const { return doc_; }

private:
    // The bytes in UTF-8 into text_ (checked); false with refusal_ set.
    bool to_utf8(std::string_view bytes, int encoding);

    std::string text_;  // the UTF-8 text, parsed in place (its storage reused)
    std::string refusal_;
    pugi::xml_document doc_;
};

}  // namespace erp::mtl
