// Message numbers 200 to 299 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kInvalidPeriod = 205;  // "Período Inválido"
inline constexpr int kInvoiceNumberRequired = 210;  // "Número da Nota Fiscal é Obrigatório"
inline constexpr int kEntryBeforeIssueDate = 212;  // "Data de Entrada/Saída não pode ser menor que a de Emissão"
inline constexpr int kIcmsBaseZero = 213;  // "Base de ICMS não pode ser zerada"
inline constexpr int kIpiBaseZero = 214;  // "Base de IPI não pode ser zerada"
inline constexpr int kDateBeforeMonthClosing = 226;  // "Data menor que a Data do Encerramento Mensal"
inline constexpr int kProductionOrderClosed = 231;  // "Ordem de Produção já Encerrada"
inline constexpr int kQuantityNotMultiple = 236;  // "Quantidade solicitada não é múltipla"
inline constexpr int kInvalidOrderDelivery = 242;  // "Entrega da Ordem de Compra Inválida"
inline constexpr int kDateBeforeRequisition = 243;  // "Data não pode ser menor que a Data de Emissão da RC"
inline constexpr int kOrderedQuantityZero = 244;  // "Quantidade Encomendada não pode ser zeros"
inline constexpr int kOrderedBelowAccepted = 245;  // "Quantidade Encomendada não pode ser Menor que a Aceita"
inline constexpr int kOrderedAboveRequisition = 246;  // "Quantidade Encomendada não pode ser Maior que o Saldo da RC"
inline constexpr int kOrderUnitValueZero = 247;  // "Valor Unitário da Ordem de Compra não pode ser zeros"
inline constexpr int kInvalidPassword = 250;  // "Senha Inválida"
inline constexpr int kUserRefusedSelector = 251;  // "Matrícula não Permite Acesso a Seletor"
inline constexpr int kTooManyAttempts = 252;  // "Número de Tentativas Excedeu o Limite"
inline constexpr int kNoConnectionFile = 253;  // "Falta Arquivo de Conexão, Favor comunicar ao CPD"
inline constexpr int kInvalidOption = 254;  // "Opção Inválida"
inline constexpr int kInvalidAccess = 255;  // "Acesso Inválido"
inline constexpr int kOptionNotAvailable = 256;  // "Opção não Disponível no Momento"
inline constexpr int kPercentOverLimit = 257;  // "Percentual ultrapassou o limite de 100% ou -100%"
inline constexpr int kRequisitionWithoutInstalments = 259;  // "Requisição de Compras sem parcelas"
inline constexpr int kDeliveryTermsNotFound = 260;  // "Código ou Tabela de Condição de Entrega não cadastrada"
inline constexpr int kOrderedBelowReceived = 268;  // "Quantidade Encomendada não pode ser Menor que a Recebida"
inline constexpr int kOrderLineNeedsDelivery = 269;  // "Linha da Ordem de Compra deve ter ao menos uma entrega"
inline constexpr int kFinalOperationBeforeInitial = 272;  // "Operação Final não pode ser menor que a Inicial"
inline constexpr int kNatureNotFound = 274;  // "Código ou Tabela de Natureza de Operação não cadastrada"
inline constexpr int kNoteHasLinesOrFreight = 275;  // "NRM possui Linhas ou Frete, não pode ser excluída"
inline constexpr int kSupplierInvoiceExists = 276;  // "Fornecedor/Tipo/Série/Número já cadastrado"
inline constexpr int kDueDateExists = 279;  // "Data de Vencimento já cadastrada"
inline constexpr int kLineConfirmedStockFlag = 283;  // "Linha da já confirmada, atributo estoque não pode mudar"
inline constexpr int kMaterialValueZero = 284;  // "Valor do Material não pode ser zeros"
inline constexpr int kInvoiceTotalsDiffer = 286;  // "Valores da NF não Conferem com Totais Calculados"
inline constexpr int kApplicationRefusesSales = 298;  // "Aplicação não permite emissão de Vendas"

}  // namespace erp::messages
