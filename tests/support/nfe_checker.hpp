// An outside check of NF-e files, as the national validation and an
// accountant would make it, written from the published rules (the
// taxpayer's guide, MOC Anexo I, and the text layout of the emission tool)
// and not from the generators:
//
//   XML file   the schema with a placeholder signature; the access key of
//              Id against the ide and emit values, with its check digit
//              (modulus 11); rule 897 (cNF neither nNF nor a listed
//              sequence); every refNFe a whole key; rule 564 (vProd is the sum of the items' vProd
//              with indTot 1 outside the service form) and its service
//              twin (vServ); rules 629 and 630 (each item's vProd is
//              qCom x vUnCom and qTrib x vUnTrib, to the cent); every
//              date (dhEmi, dhSaiEnt, dVenc, ...) a day that exists; the ICMSTot amounts as sums of the items'
//              groups (vBC, vICMS, vICMSDeson, vFCP, vBCST, vST, vFCPST,
//              vFCPSTRet, vFrete, vSeg, vDesc, vOutro, vII, vIPI,
//              vIPIDevol, vPIS, vCOFINS, the destination-state shares) and
//              ISSQNtot's; rule 610 (vNF from the totals, with or without
//              vICMSDeson taken off); the ICMS 51 FCP split; the bill
//              (installments summing to vLiq, due dates in increasing order,
//              nDup numbered 001, 002, ... in that order); the CFOP's first
//              digit against tpNF and idDest; the FCP sentences of
//              infAdFisco against the totals.
//   text file  every record's count of fields by its layout, and for each
//              invoice of the file the same values as the XML file of the
//              same invoice: number, parties, item values and taxes,
//              totals, bill and payment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace erp::testing::nfe_check {

// The problems of an NF-e XML file, one a line; empty when it passes.
std::string xml_problems(std::string_view xml);

// The problems of a text-layout file (Latin-1, one or more invoices): the
// field counts of its records, and, for each invoice whose XML file is
// among `xml_files` (matched by series and number), every value that
// differs from the XML file. An invoice of the text file without its XML
// file is checked for its field counts only.
std::string text_problems(std::string_view text, const std::vector<std::string>& xml_files = {});

}  // namespace erp::testing::nfe_check
