// Message numbers 500 to 599 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
// 597 has a header of its own (too_many_entries.hpp).
#pragma once

namespace erp::messages {

inline constexpr int kPackingOrderNotFound = 501;  // "Ordem de Empacotamento Inexistente"
inline constexpr int kPackingOrderInvoiced = 503;  // "Ordem de Empacotamento já está faturada"
inline constexpr int kSystemDateBeforeClosing = 518;  // "Data do Sistema menor que a do Fechamento, Favor Acertar"
inline constexpr int kNoStockForItem = 532;  // "Não existe Estoque Disponível para este Item"
inline constexpr int kQuantityAboveStock = 533;  // "Quantidade a Faturar maior que o Estoque Disponível do Item"
inline constexpr int kPackingOrderHasNoLines = 534;  // "Ordem de Empacotamento não possui linhas associadas"
inline constexpr int kBelowMinimumBilling = 536;  // "Total da Nota não ultrapassou o valor mínimo de faturamento"
inline constexpr int kCompanyWithoutBillingData = 539;  // "Empresa sem dados de Faturamento"
inline constexpr int kInvoiceLineNotFound = 549;  // "Linha da Nota Fiscal não cadastrada"
inline constexpr int kCodeBlank = 554;  // "Código não pode ser igual a espaços"
inline constexpr int kApplicationRefusesStockMovement = 561;  // "Aplicação não permite Movimentação de Estoque"
inline constexpr int kFinalRepresentativeBeforeInitial = 565;  // "Representante Final não pode ser menor que o Inicial"
inline constexpr int kPurchaseOrderInUse = 573;  // "Ordem de Compra Sendo Utilizada por outro usuário"
inline constexpr int kItemInUse = 574;  // "Código de Item Sendo Utilizado por outro usuário"
inline constexpr int kScreenParametersMissing = 578;  // "Parâmetros de tela não disponíveis"
inline constexpr int kFinalStateBeforeInitial = 582;  // "Unidade de Federação Final menor que a Inicial"

}  // namespace erp::messages
