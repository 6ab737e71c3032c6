// Message numbers 1100 to 1199 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kItemSameAsPrevious = 1101;  // "Código de Item não pode ser igual ao anterior"
inline constexpr int kInvoiceTypeKeepsOrder = 1140;  // "Tipo de Nota Fiscal não abate quantidade do Pedido"
inline constexpr int kReservedLineNeedsStockIssue = 1141;  // "Linha possui Reverva, é obrigatório a Baixa de Estoque"
inline constexpr int kNoRecordsToProcess = 1142;  // "Não existem Registros para serem processados"
inline constexpr int kInventoryRecordNotFound = 1145;  // "Registro de Inventario não Existe"
inline constexpr int kItemHasNoReturnBillingData = 1149;  // "Código de Item sem Dados de Faturamento para Devolução"
inline constexpr int kFiscalCodeCannotIssueStock = 1151;  // "COFI não pode baixar estoque, se tipo de nota não baixa Pedido"
inline constexpr int kInvoiceTypeMustBeEntry = 1154;  // "Tipo de Nota Fiscal deve ser de Entrada"
inline constexpr int kInvoiceCannotHavePackingList = 1155;  // "Nota Fiscal não pode ter Romaneio"
inline constexpr int kInvoiceTypeMustBeExit = 1156;  // "Tipo de Nota Fiscal deve ser de Saída"
inline constexpr int kTooManyObservationLines = 1157;  // "Limite Máximo de linhas da Observação da Nota excedido"
inline constexpr int kFinalCityBeforeInitial = 1168;  // "Cidade Final menor que a Inicial"
inline constexpr int kFiscalCodeNotForEntries = 1177;  // "Codificação Fiscal inválida para operações de Entrada"

}  // namespace erp::messages
