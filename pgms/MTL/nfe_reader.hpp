// The document reader of MTLI0011: one NF-e or CT-e file's bytes into its
// prepared receiving-interface rows, or the faults that refuse it.
#pragma once

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/nfe_document.hpp"
#include "pgms/MTL/xml_document.hpp"

namespace erp::mtl {

// Parse, derivation and checks of one file. `xml` and `doc` are the
// reader's storage, reused from file to file.
ReadResult read_nfe_document(const ReadInput& in, XmlDocument& xml, ParsedDocument& doc);

// A reader that keeps its own storage.
DocumentReader nfe_document_reader();

// MTLI0011's run: report heading "MTLI0011" "01.07", 1000 files, 1000
// faults per document of which 999 are printed.
ImportSpec nfe_import_spec();

}  // namespace erp::mtl
