// Message numbers 1500 to 1599 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
// 1599 has a header of its own (read_failed.hpp).
#pragma once

namespace erp::messages {

inline constexpr int kFolderNotCreated = 1506;  // "Erro na Criação do Diretório"
inline constexpr int kFileNotMoved = 1507;  // "Erro ao trocar o Arquivo de Diretório"
inline constexpr int kNumberZero = 1557;  // "Número não pode ser igual a zeros"
inline constexpr int kGoodsOriginIncompatible = 1558;  // "Código de Origem da Mercadoria incompativel com esta operação"
inline constexpr int kImportDeclarationOnOtherInvoice = 1559;  // "Número DI já está associado a outra Nota Fiscal"
inline constexpr int kImportDeclarationNotFound = 1560;  // "Número DI Não existe"
inline constexpr int kDiscountsAboveInvoice = 1562;  // "Descontos Excederam o Valor Total da Nota Fiscal"
inline constexpr int kReservedInvoiceCannotDelete = 1563;  // "Nota Fiscal possui Reserva não pode excluir"
inline constexpr int kReservedInvoiceCannotAdd = 1564;  // "Nota Fiscal possui Reserva não pode incluir"
inline constexpr int kRepresentativeDiffersFromOrder = 1565;  // "Representante do Pedido diferente da Nota Fiscal"
inline constexpr int kCarrierDiffersFromOrder = 1566;  // "Transportadora não é a mesma entre o Pedido e a Nota"
inline constexpr int kPaymentTermsDifferFromOrder = 1567;  // "Condição de Pagamento não é a mesma entre o Pedido e Nota"
inline constexpr int kDeliveryTermsDifferFromOrder = 1568;  // "Condição de Entrega não é a mesma entre o Pedido e a Nota"
inline constexpr int kTransportModeDiffersFromOrder = 1569;  // "Via de Transporte não é a mesma entre o Pedido e Nota"
inline constexpr int kDeliveryAddressDiffersFromOrder = 1573;  // "End. de Entrega não é o mesmo entre o Pedido e a Nota"
inline constexpr int kBillingAddressDiffersFromOrder = 1574;  // "End. de Cobrança não é o mesmo entre o Pedido e a Nota"
inline constexpr int kOrderNotReleasedForBilling = 1575;  // "Pedido nao Liberado para faturamento"
inline constexpr int kReservedInvoiceNeedsStockIssue = 1576;  // "NF possui Reserva, é Obrigatório COFI c/ Baixa de Estoque"
inline constexpr int kDeliveredAboveMaterialRequest = 1579;  // "Qtd. Entregue não pode ser Maior que a utilizada na SM"
inline constexpr int kRecordsBeingUpdated = 1597;  // "Existem Registros sendo Atualizados, função Bloqueada"
inline constexpr int kRecordsBeingOptimised = 1598;  // "Registros sendo Otimizados, função Bloqueada"

}  // namespace erp::messages
