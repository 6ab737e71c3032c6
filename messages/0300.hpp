// Message numbers 300 to 399 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kEndTimeNotAfterStart = 301;  // "Hora de Término deve ser maior que a Hora Inicial"
inline constexpr int kActivityRefusesProductionOrder = 303;  // "Atividade não Permite Ordem de Produção"
inline constexpr int kEndDateBeforeStart = 307;  // "Data de Término não pode ser menor que a Data de Início"
inline constexpr int kEndMonthDiffers = 308;  // "Mês/Ano Término Difere do Mês/Ano Início"
inline constexpr int kInvalidQuantity = 309;  // "Quantidade Inválida"
inline constexpr int kNoteLineConfirmed = 311;  // "Linha da NRM já Confirmada, não pode alterar ou excluir"
inline constexpr int kFiscalCodeNeedsOrder = 312;  // "Codificação Fiscal exige Ordem de Compra"
inline constexpr int kValueDiffersFromOrder = 313;  // "Valor Difere do Valor Unitário da Ordem de Compra"
inline constexpr int kUnitValueZero = 314;  // "Valor Unitário não pode ser igual a zeros"
inline constexpr int kReceivedQuantityZero = 315;  // "Quantidade Recebida não pode ser igual a zeros"
inline constexpr int kIpiRateZero = 316;  // "Existe Base de IPI, Alíquota não pode ser zeros"
inline constexpr int kIpiValueZero = 317;  // "Existe Base de IPI, Valor não pode ser zeros"
inline constexpr int kIcmsRateZero = 318;  // "Existe Base de ICMS, Alíquota não pode ser zeros"
inline constexpr int kIcmsValueZero = 319;  // "Existe Base ou Aliq. de ICMS, Valor não pode ser zeros"
inline constexpr int kNoOpenOrdersForCompany = 322;  // "Não existem OC's pendentes para esta Empresa"
inline constexpr int kStockDocumentNotFound = 336;  // "Código ou Tabela de Documentos de Estoque Inexistente"
inline constexpr int kInvalidLocation = 337;  // "Localização inválida"
inline constexpr int kQuantityZero = 345;  // "Quantidade não pode ser igual a zeros"
inline constexpr int kQuantityAboveLocation = 346;  // "Quantidade não pode ser maior que a da Localização"
inline constexpr int kNoteNotFound = 347;  // "NRM não cadastrada"
inline constexpr int kUserAlreadyConnected = 349;  // "Matrícula já conectada ao sistema"
inline constexpr int kProgramAlreadyRunning = 356;  // "Não é possível iniciar mais de uma cópia do programa"
inline constexpr int kPurchaseOrderNotFound = 369;  // "Ordem de Compra não Cadastrada"
inline constexpr int kReceivingNoteNotFound = 370;  // "Nota de Recebimento de Material não Cadastrada"
inline constexpr int kSalesOrderNotFound = 373;  // "Pedido não cadastrado"
inline constexpr int kInvoiceNotFound = 374;  // "Nota Fiscal não Cadastrada"
inline constexpr int kNoteCompanyDiffersFromOrder = 376;  // "Empresa da NRM Diferente da Empresa da Ordem de Compra"
inline constexpr int kNoProductionOrdersToAdd = 382;  // "Não existem Ordens de Produção para serem Incluídas"

}  // namespace erp::messages
