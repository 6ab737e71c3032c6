// Message numbers 1000 to 1099 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kInactiveCarrier = 1014;  // "Transportadora Inativa"
inline constexpr int kDefaultUnitNotFound = 1021;  // "Unidade padrão do Sistema não cadastrada"
inline constexpr int kItemWithoutBillingData = 1027;  // "Código de Item sem Dados de Faturamento"
inline constexpr int kIcmsTaxationNotFound = 1029;  // "Código ou Tabela de Tributação de ICMS não Cadastrado"
inline constexpr int kNotAllLinesPosted = 1032;  // "Não foi possível montar lançamento p/ todas as linhas da NF"
inline constexpr int kLocationBlockedForConsumption = 1035;  // "Localização Bloqueada para Consumo de Material"
inline constexpr int kStRateZero = 1036;  // "Existe Base de Substituição, Aliquota não pode ser zeros"
inline constexpr int kStValueZero = 1037;  // "Existe Base de Substituição, Valor não pode ser zeros"
inline constexpr int kStBaseZero = 1038;  // "Base de Substituição Tributária não pode ser zerada"
inline constexpr int kDeliveryCancelled = 1041;  // "Entrega do Pedido Cancelada"
inline constexpr int kDeliveryClosed = 1042;  // "Entrega do Pedido Encerrada"
inline constexpr int kDeliverySuspended = 1043;  // "Entrega do Pedido Suspensa"
inline constexpr int kReceivedBelowInspected = 1073;  // "Qtd. Recebida não pode ser menor que qtd. Analisada no RIR"
inline constexpr int kCreditRefusesInvoice = 1076;  // "Situação de Crédito da Empresa não permite emissão de NFF"
inline constexpr int kLotBlank = 1079;  // "Lote não pode ser igual a brancos"
inline constexpr int kQuantityBelowConfirmed = 1080;  // "Quantidade Menor que a já Confirmada no Estoque"
inline constexpr int kInvoiceLineZero = 1086;  // "Linha da Nota Fiscal não pode ser igual a zeros"
inline constexpr int kLocationDeactivated = 1097;  // "Localização Desativada"
inline constexpr int kLocationForProduction = 1098;  // "Localização Específica para Produção"
inline constexpr int kLocationForShipping = 1099;  // "Localização Específica para Expedição"

}  // namespace erp::messages
