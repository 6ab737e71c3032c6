// Parsing an NF-e or CT-e file into its fields (nfe_document.hpp).
//
// The file is an NF-e when it holds an element named exactly "infNFe", a
// CT-e when it holds "infCte" (NF-e first); names carry no prefix, so a
// prefixed document is not recognised (02111). Each group of the document is
// found under infNFe or infCte, and each value by its path in the group,
// the first occurrence winning. Every missing mandatory group and every
// group longer than its limit records its message number, in the order of
// the groups; a value whose integer part does not fit its column refuses the
// document with a line naming it.
#pragma once

#include <string_view>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/nfe_document.hpp"
#include "pgms/MTL/xml_document.hpp"

namespace erp::mtl {

// Message numbers.
inline constexpr int kMsgNotNfeOrCte = 2111;

// Loads and parses `bytes` into `doc` (reset first), appending faults in the
// order found. Returns false when the file is not readable XML or neither an
// NF-e nor a CT-e (one fault says which); `doc.type` then stays blank.
// `xml` is the loader, kept by the caller so its storage is reused.
bool parse_document(XmlDocument& xml, std::string_view bytes, ParsedDocument& doc,
                    std::vector<Fault>& faults);

}  // namespace erp::mtl
