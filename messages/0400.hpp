// Message numbers 400 to 499 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kProductPriceNotFound = 404;  // "Código ou Tabela de Preços do Produto não cadastrada"
inline constexpr int kApplicationBlank = 407;  // "Aplicação não pode ser espaço"
inline constexpr int kNoteHasConfirmedLinesCannotDelete = 409;  // "NRM Possui linhas já confirmadas, não pode excluir"
inline constexpr int kFinalOriginBeforeInitial = 410;  // "Procedência Final não pode ser menor que a Inicial"
inline constexpr int kDefaultCompanyNotFound = 424;  // "Empresa padrão do Sistema não cadastrada"
inline constexpr int kFileNameBlank = 425;  // "Nome do Arquivo não pode estar em branco"
inline constexpr int kReportQuantityAboveReceived = 426;  // "Quantidade do Laudo não pode ser maior que Qtd. Recebida"
inline constexpr int kNoteLineNotFound = 432;  // "Linha da NRM, não cadastrada"
inline constexpr int kFinalCompanyBeforeInitial = 434;  // "Código da Empresa Final não pode ser menor que o Inicial"
inline constexpr int kOrderLineNotFound = 437;  // "Linha da Ordem de Compra não Cadastrada"
inline constexpr int kOrderDeliveryReceived = 438;  // "Entrega da Ordem de Compra já Recebida"
inline constexpr int kInvoiceNotRegistered = 459;  // "Nota Fiscal não Cadastrada"
inline constexpr int kInactiveRepresentative = 462;  // "Representante Inativo"
inline constexpr int kFiscalCodeNotOfNature = 469;  // "Codificação Fiscal não pertence à Natureza da Nota Fiscal"
inline constexpr int kQuantityAboveOrderBalance = 489;  // "Quantidade não pode ser maior que o saldo do Pedido"
inline constexpr int kComplementOnlyOnExistingLines = 494;  // "Só é permitido Complemento em linhas já existentes"
inline constexpr int kAllocatedQuantityZero = 495;  // "Quantidade Alocada não pode ser zeros"
inline constexpr int kAllocatedBelowServed = 496;  // "Quantidade Alocada não pode ser menor que a atendida"
inline constexpr int kSalesOrderLineNotFound = 497;  // "Linha do Pedido não Cadastrada"
inline constexpr int kSalesOrderDeliveryNotFound = 498;  // "Entrega do Pedido não Cadastrada"
inline constexpr int kItemDiffersFromAllocation = 499;  // "Item diferente do existente nesta linha da Alocação"

}  // namespace erp::messages
