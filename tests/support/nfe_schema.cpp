// NF-e schema check of the tests (nfe_schema.hpp).
#include "tests/support/nfe_schema.hpp"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <stdexcept>

#include "tests/support/golden.hpp"

namespace erp::testing::nfe_schema {

namespace {

constexpr std::string_view kSignatureHead =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#";
constexpr std::string_view kSignatureTail =
    "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
    "<DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate>"
    "</X509Data></KeyInfo></Signature>";

void collect(void* out, xmlErrorPtr e) {
    std::string& s = *static_cast<std::string*>(out);
    s += "line " + std::to_string(e->line) + ": " + (e->message ? e->message : "?");
    if (s.empty() || s.back() != '\n') s += '\n';
}

// The schema, parsed once.
xmlSchemaPtr schema() {
    static xmlSchemaPtr parsed = [] {
        const std::string path = source_path("tests/data/xsd/nfe/nfe_v4.00.xsd").string();
        xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(path.c_str());
        xmlSchemaPtr s = xmlSchemaParse(ctx);
        xmlSchemaFreeParserCtxt(ctx);
        if (s == nullptr) throw std::runtime_error("the NF-e schema could not be read: " + path);
        return s;
    }();
    return parsed;
}

}  // namespace

std::string with_placeholder_signature(std::string_view xml) {
    const std::size_t id = xml.find("Id=\"");
    const std::size_t end = xml.rfind("</NFe>");
    if (id == std::string_view::npos || end == std::string_view::npos) return std::string(xml);
    const std::size_t close = xml.find('"', id + 4);
    std::string out(xml.substr(0, end));
    out += kSignatureHead;
    out += xml.substr(id + 4, close - id - 4);
    out += kSignatureTail;
    out += xml.substr(end);
    return out;
}

std::string problems(std::string_view xml) {
    const std::string signed_xml = with_placeholder_signature(xml);
    std::string messages;
    xmlSetStructuredErrorFunc(&messages, collect);
    xmlDocPtr doc = xmlReadMemory(signed_xml.data(), static_cast<int>(signed_xml.size()), "nfe.xml", nullptr,
                                  XML_PARSE_NONET);
    if (doc != nullptr) {
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema());
        xmlSchemaSetValidStructuredErrors(v, collect, &messages);
        if (xmlSchemaValidateDoc(v, doc) != 0 && messages.empty()) messages = "not valid\n";
        xmlSchemaFreeValidCtxt(v);
        xmlFreeDoc(doc);
    } else if (messages.empty()) {
        messages = "not well-formed\n";
    }
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return messages;
}

}  // namespace erp::testing::nfe_schema
