// Parsing an NF-e or CT-e file into its fields (nfe_document.hpp).
//
// The document's root decides its kind: nfeProc (NFe/infNFe beside
// protNFe) or a bare NFe (NFe/infNFe) is an NF-e, cteProc or CTe the same
// way a CT-e; anything else, or a root without its infNFe or infCte, is not
// recognised (02111). Names carry no prefix, so a prefixed document is not
// recognised either. Each group is found under its parent (infNFe, infCte,
// or the protocol under nfeProc or cteProc), never elsewhere in the tree,
// and each value by its path in the group, the first occurrence winning.
// Every missing mandatory group and every group longer than its limit
// records its message number, in the order of the groups; a value whose
// integer part does not fit its column refuses the document with a line
// naming it, and so does a bounded group that has more entries than its
// table holds (items, lots of an item, instalments, referenced keys):
// "MAIS DE 20 PARCELAS (30)".
#pragma once

#include <string_view>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/nfe_document.hpp"
#include "pgms/MTL/xml_document.hpp"

namespace erp::mtl {

// Loads and parses `bytes` into `doc` (reset first), appending faults in the
// order found. Returns false when the file is not readable XML or neither an
// NF-e nor a CT-e (one fault says which); `doc.type` then stays blank.
// `xml` is the loader, kept by the caller so its storage is reused.
bool parse_document(XmlDocument& xml, std::string_view bytes, ParsedDocument& doc,
                    std::vector<Fault>& faults);

}  // namespace erp::mtl
