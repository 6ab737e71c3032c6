// The states in which an invoice header may not be worked on, in the order
// they are tested: the readers of the invoice header screen (SLSV0005) and
// of the lines screen refuse a header in one of them with its message.
#pragma once

#include <string_view>

namespace erp::sls {

struct InvoiceRefusal {
    bool by_flag;   // a non-blank ANFCD_FLAG_NOTA, else ANFCD_STS_NFE == status
    char status;
    int message;
};

inline constexpr InvoiceRefusal kInvoiceRefusals[] = {
    {false, 'D', 1713},  // "Nota Fiscal está Denegada"
    {false, 'I', 1447},  // "Número de Nota Fiscal está Inutilizado"
    {false, 'C', 1456},  // "Nota Fiscal Cancelada"
    {true, ' ', 847},    // "Nota Fiscal já Impressa, Cancelada ou Confirmada"
    {false, 'P', 1448},  // "Nota Fiscal está Autorizada"
    {false, 'E', 1449},  // "Nota Fiscal enviada, Favor Verificar o seu Retorno"
};

// The first refusal that holds for an invoice's flag and electronic-invoice
// status (0 when none); `with_flag` false skips the flag's line.
inline int invoice_refusal(char flag, char nfe_status, bool with_flag = true) {
    for (const InvoiceRefusal& r : kInvoiceRefusals) {
        if (r.by_flag ? (with_flag && flag != ' ') : nfe_status == r.status) return r.message;
    }
    return 0;
}

}  // namespace erp::sls
