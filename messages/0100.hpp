// Message numbers 100 to 199 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kInvalidSequenceNumber = 102;  // "Número Sequencial inválido"
inline constexpr int kDateBeforeToday = 106;  // "Data não pode ser menor que a Data de hoje"
inline constexpr int kFinalItemBeforeInitial = 115;  // "Código de Item Final não pode ser menor que o Inicial"
inline constexpr int kFinalCommodityBeforeInitial = 116;  // "Commodity Code Final não pode ser menor que o Inicial"
inline constexpr int kQualificationNotFound = 141;  // "Código ou Tabela de Qualificação Inexistente"
inline constexpr int kQuantityAndPercentZero = 142;  // "Quantidade e Percentual não podem ser zero"
inline constexpr int kQuantityOrPercent = 143;  // "Escolha Quantidade ou Percentual para utilizar"
inline constexpr int kProductionLotZero = 144;  // "Lote de Produção não pode ser igual a zeros"
inline constexpr int kDateBeforeCostClosing = 147;  // "Data não pode ser menor que a do Fechamento de custos"
inline constexpr int kRunTimeZero = 148;  // "Tempo de Execução não pode ser igual a zeros"
inline constexpr int kInvalidOrderType = 150;  // "Tipo de Ordem de Compra Inválido"
inline constexpr int kQuotationQuantityZero = 154;  // "Quantidade da Cotação do Item não pode ser zeros"
inline constexpr int kOperationZero = 155;  // "Operação não pode ser zero"
inline constexpr int kResourceNotFound = 159;  // "Recurso não cadastrado em tabela"
inline constexpr int kCompanyWithoutMailCode = 163;  // "Empresa não possui Código de EMail"
inline constexpr int kInactiveCompany = 167;  // "Empresa Inativa"
inline constexpr int kRequisitionBuyerDiffers = 180;  // "Comprador da RC difere do Comprador da OC"
inline constexpr int kApplicationRefusesOrders = 181;  // "Aplicação não permite emissão de OC"
inline constexpr int kRequisitionNotEffective = 182;  // "Requisição de Compras não efetivada"
inline constexpr int kDocumentValueZero = 184;  // "Valor do Documento não pode ser zero"
inline constexpr int kWorkCentreNotFound = 186;  // "Código ou Tabela de Centro de Trabalho não Cadastrada"
inline constexpr int kFinalSubcentreBeforeInitial = 188;  // "Subcentro Final menor que o Inicial"
inline constexpr int kInvalidShift = 192;  // "Turno Inválido"
inline constexpr int kCompanyNotFound = 199;  // "Empresa inexistente no cadastro"

}  // namespace erp::messages
