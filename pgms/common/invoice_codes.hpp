// The codes of an invoice's header and lines that the NF-e, the printed
// invoice and the fiscal files ask the same questions of: the invoice's
// direction (ANFCD_TIPO_NOTA), a line's kind (ANFLN_TIPO_LINHA), the
// partner's kind of tax number (AEMPR_CGC_CPF) and ICMS standing
// (AEMDF_CONTB_ICMS), the issuer's tax regime (CRT) and the CFOPs of an
// export.
#pragma once

#include <string_view>

namespace erp::pgms {

// "E" an entry invoice, "S" an exit invoice.
inline bool entry_invoice(std::string_view type) { return type == "E"; }
inline bool exit_invoice(std::string_view type) { return type == "S"; }

// A line "P" of goods, "S" of a service, "O" another amount (freight,
// insurance, charges) that the items share out.
inline bool goods_line(std::string_view kind) { return kind == "P"; }
inline bool service_line(std::string_view kind) { return kind == "S"; }
inline bool item_line(std::string_view kind) { return goods_line(kind) || service_line(kind); }
inline bool other_line(std::string_view kind) { return kind == "O"; }
// The product code of such a line: "FRETE..." the freight, "SEGURO..." the
// insurance, "OUTRAS..." other expenses.
inline bool freight_charge(std::string_view product) { return product.starts_with("FRETE"); }
inline bool insurance_charge(std::string_view product) { return product.starts_with("SEGURO"); }
inline bool other_expenses_charge(std::string_view product) { return product.starts_with("OUTRAS"); }

// ANFCD_STS_NFE, the NF-e's standing with the authority: "D" its use
// denied, "I" its number voided.
inline bool nfe_use_denied(std::string_view status) { return status == "D"; }
inline bool nfe_number_voided(std::string_view status) { return status == "I"; }
inline bool nfe_denied_or_voided(std::string_view status) {
    return nfe_use_denied(status) || nfe_number_voided(status);
}
// ANFCD_FLAG_NOTA "C": the invoice is cancelled.
inline bool cancelled_invoice(std::string_view flag) { return flag == "C"; }
// The invoice type's purpose (finNFe) "2" a complementary invoice or "3" an
// adjustment.
inline bool complementing_purpose(std::string_view purpose) { return purpose == "2" || purpose == "3"; }

// "F": the partner is a person, named by a CPF (else a company by a CNPJ).
inline bool person_partner(std::string_view flag) { return flag == "F"; }
// "N": the partner pays no ICMS.
inline bool not_icms_taxpayer(std::string_view flag) { return flag == "N"; }

// CRT "1": the issuer is taxed under the Simples Nacional.
inline bool simples_nacional(char regime) { return regime == '1'; }

// An invoice's model: "01" the paper invoice, "55" the NF-e, "65" the NFC-e;
// the last two are electronic, with an access key.
inline bool paper_invoice_model(std::string_view model) { return model == "01"; }
inline bool nfe_model(std::string_view model) { return model == "55"; }
inline bool nfce_model(std::string_view model) { return model == "65"; }
// Model "04": a rural producer's invoice.
inline bool producer_invoice_model(std::string_view model) { return model == "04"; }
inline bool electronic_model(std::string_view model) { return nfe_model(model) || nfce_model(model); }

// A CFOP of a sale for export (5501, 5502, 6501, 6502).
inline bool export_cfop(std::string_view cfop) {
    return cfop == "5501" || cfop == "5502" || cfop == "6501" || cfop == "6502";
}

}  // namespace erp::pgms
