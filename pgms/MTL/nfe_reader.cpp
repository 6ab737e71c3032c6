#include "pgms/MTL/nfe_reader.hpp"

#include <memory>

#include "pgms/MTL/nfe_derive.hpp"
#include "pgms/MTL/nfe_parse.hpp"

namespace erp::mtl {

ReadResult read_nfe_document(const ReadInput& in, XmlDocument& xml, ParsedDocument& doc) {
    ReadResult out;
    if (!parse_document(xml, in.bytes, doc, out.faults)) return out;
    out.document_type = doc.type;
    derive_rows(doc, in.run_date, out.rows, out.faults);
    check_document(doc, in.company_cnpj, out.faults);
    // The access key of the protocol, for the frame's check against the
    // documents already imported; none when the protocol carries none.
    const Text<44>& key = doc.is_nfe() ? doc.protocol_nfe_key : doc.protocol_cte_key;
    if (key != "" && key.view() != std::string_view(std::string(44, '0'))) out.access_key = key.str();
    return out;
}

DocumentReader nfe_document_reader() {
    struct Storage {
        XmlDocument xml;
        ParsedDocument doc;
    };
    auto storage = std::make_shared<Storage>();
    return [storage](const ReadInput& in) { return read_nfe_document(in, storage->xml, storage->doc); };
}

ImportSpec nfe_import_spec() {
    ImportSpec spec;
    spec.program_id = "MTLI0011";
    spec.version = "01.07";
    spec.file_limit = 1000;
    spec.error_limit = 1000;
    spec.printed_limit = 999;
    spec.reader = nfe_document_reader();
    return spec;
}

}  // namespace erp::mtl
