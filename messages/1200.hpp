// Message numbers 1200 to 1299 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kInvoiceAlreadyCancelled = 1204;  // "Nota Fiscal já está Cancelada"
inline constexpr int kInventoryRecordInUse = 1242;  // "Registro de Inventário sendo utilizado, função Bloqueada"
inline constexpr int kInstalmentsAboveInvoice = 1287;  // "Total da Duplicata não pode ser maior que o Total da Nota"

}  // namespace erp::messages
