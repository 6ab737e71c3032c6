// The document reader of ZELI0001: one Mexican CFDI file's bytes into its
// prepared receiving-interface rows, or the faults that refuse it.
//
// The file is loaded by the XML loader of the invoice importers and its
// groups are found by their names as written, the "cfdi:" prefix included:
// the root cfdi:Comprobante, its children cfdi:Emisor, cfdi:Receptor,
// cfdi:Conceptos (with its cfdi:Concepto elements), the document's
// cfdi:Impuestos (with cfdi:Retenciones/cfdi:Retencion and
// cfdi:Traslados/cfdi:Traslado) and cfdi:Complemento.
//
// Versions 3.2 (root attribute `version`), 3.3 and 4.0 (`Version`) are read;
// any other version is refused with a line of our own. The values taken:
//
//   value               3.2                          3.3 and 4.0
//   series, total       serie, total                 Serie, Total
//   concept             cantidad, importe,           Cantidad, Importe,
//                       noIdentificacion,            NoIdentificacion,
//                       valorUnitario                ValorUnitario
//   transfer is IVA     impuesto="IVA"               Impuesto="002"
//   transfer rate (%)   tasa                         TasaOCuota x 100
//
// Amounts (the total, each concept's amount) are rounded half up to cents
// where the document states more decimals; quantities and unit values are
// cut.
//
// The IVA of a line: in 3.3 and 4.0, the concept's own first transfer of
// IVA at a rate (cfdi:Impuestos/cfdi:Traslados/cfdi:Traslado with Impuesto
// "002" and TipoFactor "Tasa") as written: its Base, TasaOCuota x 100 as the
// rate and its Importe, each rounded half up to cents; a concept without one
// has none. In 3.2, whose concepts carry no taxes, the document's first
// transfer decides: when it is IVA at a rate other than zero, each line gets
// the base of its amount, the rate and base x rate / 100 cut to cents. The
// document cfdi:Impuestos is required in 3.2 (as its schema requires); in
// 3.3 and 4.0 its absence means nothing.
//
// The fiscal UUID of the stamp (cfdi:Complemento/tfd:TimbreFiscalDigital
// @UUID, 36 characters, kept in capitals) goes where an NF-e keeps its
// access key, and the frame refuses a document whose UUID is already in the
// interface ("UUID já existe: ..."). A document without one is not stamped,
// so not a valid CFDI, and is refused; so is one with more concepts than
// the lines hold ("MAIS DE 998 CONCEITOS (1000)").
//
// Each group is measured with only what is read (xml_group.hpp): the groups
// of which nothing is read count their tags. A missing required group or a
// group longer than its limit records its message number, in the order
// root, issuer, recipient, concepts, taxes, complement, retentions,
// transfers; a value whose integer part does not fit its column refuses the
// document with a line naming it.
#pragma once

#include <string>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/xml_document.hpp"
#include "runtime/fields/field.hpp"

namespace erp::zel {

// Message numbers: a group missing, a group too long.
enum : int {
    kComprobanteMissing = 1591, kEmisorMissing = 1592, kReceptorMissing = 1593, kConceptMissing = 1594,
    kImpuestosMissing = 1595, kComprobanteTooLong = 1660, kEmisorTooLong = 1661, kReceptorTooLong = 1662,
    kConceptTooLong = 1663, kImpuestosTooLong = 1664, kComplementoTooLong = 1665, kRetentionTooLong = 1667,
    kTransferTooLong = 1668,
};

// The longest size of each group that is accepted.
inline constexpr std::size_t kComprobanteLimit = 2699, kEmisorLimit = 799, kReceptorLimit = 599,
                             kConceptLimit = 399, kImpuestosLimit = 1299, kComplementoLimit = 899,
                             kTaxElementLimit = 100;
// Concepts taken: a 999th and the ones after it are left out.
inline constexpr std::size_t kMaxConcepts = 998;
// Retentions and transfers measured: the ones after the fifth are not read.
inline constexpr std::size_t kMaxTaxElements = 5;

// One file into rows or faults. `xml` is the loader, kept by the caller so
// that its storage is reused from file to file.
mtl::ReadResult read_cfdi_document(const mtl::ReadInput& in, mtl::XmlDocument& xml);

// A reader that keeps its own loader.
mtl::DocumentReader cfdi_document_reader();

// ZELI0001's run: report heading "ZELI0001" "01.00", 100 files, 100 faults
// per document of which 99 are printed.
mtl::ImportSpec cfdi_import_spec();

}  // namespace erp::zel
