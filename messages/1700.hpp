// Message numbers 1700 to 1799 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kNoteAlreadyReferenced = 1709;  // "Nota ja esta Referenciadas a Nota Fiscal"
inline constexpr int kInvoiceMustBePrintedConfirmedOrCancelled = 1710;  // "Nota Fiscal deve estar Impressa, Confirmada ou Cancelada"
inline constexpr int kInvoiceMustBeAuthorised = 1711;  // "Nota Fiscal deve estar Autorizada"
inline constexpr int kReferencedNoteIsInvoice = 1712;  // "Nota Referenciada nao pode ser igual a Nota Fiscal"
inline constexpr int kInvoiceDenied = 1713;  // "Nota Fiscal está Denegada"
inline constexpr int kReservedCodeInAdditionalData = 1742;  // "Código Reservado usado em Dado Adicional, favor alterar"
inline constexpr int kOrderInstalmentWithoutBalance = 1766;  // "Parcela do pedido não possui saldo"
inline constexpr int kCompanyExpediterInactive = 1780;  // "Diligenciador desta Empresa esta inativo"
inline constexpr int kExpediterInactive = 1781;  // "Diligenciador esta inativo"
inline constexpr int kExpediterInactiveCannotAdd = 1785;  // "Diligenciador esta inativo, não pode fazer inclusões"

}  // namespace erp::messages
