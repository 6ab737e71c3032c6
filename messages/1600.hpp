// Message numbers 1600 to 1699 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kNoFilesToProcess = 1603;  // "Não existem arquivos para serem processados"
inline constexpr int kDateBeforeOrderIssue = 1615;  // "Data não pode ser menor que a Data de Emissão da OC"
inline constexpr int kCustomerRefusesPartialDelivery = 1616;  // "Cliente não Permite Entrega parcial do Pedido"
inline constexpr int kFileAlreadyImported = 1642;  // "Arquivo já existe na tabela de importação"
inline constexpr int kReturnLineConfirmed = 1649;  // "Linha da NRM já confirmada, não pode mudar COFI devolução"
inline constexpr int kItemNotInSupplierHistory = 1653;  // "Não foi possível obter o Item no Histórico do Fornecedor"
inline constexpr int kOwnIssueInvoiceWithOrder = 1654;  // "Nota Fiscal de Emissão Própria não pode possuir OC"
inline constexpr int kNotAllItemsOrdered = 1657;  // "Não foi possível montar OCs para todos os itens recebidos"
inline constexpr int kReceivedAboveOrdered = 1658;  // "Quantidade Recebida não pode ser maior que a Encomendada"
inline constexpr int kNoPurchasesForSupplier = 1669;  // "Não existem Informações de Compras para o Fornecedor"

}  // namespace erp::messages
