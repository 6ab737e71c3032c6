// Checks a generated NF-e file against the NF-e 4.00 schemas kept in
// tests/data/xsd/nfe (libxml2). The generator writes unsigned files and
// the schema requires a Signature after infNFe, so the check first puts a
// placeholder signature before "</NFe>": the package's fixed algorithms,
// one Reference to "#NFe" + the key with its two Transforms, base64 texts.
#pragma once

#include <string>
#include <string_view>

namespace erp::testing::nfe_schema {

// The file with the placeholder signature inserted.
std::string with_placeholder_signature(std::string_view xml);

// Empty when the file is well-formed UTF-8 and, signed with the
// placeholder, valid against the schema; otherwise the messages, one a line.
std::string problems(std::string_view xml);

}  // namespace erp::testing::nfe_schema
