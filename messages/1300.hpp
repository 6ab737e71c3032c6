// Message numbers 1300 to 1399 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kGuideNumberRequired = 1301;  // "Número da Guia Obrigatorio"
inline constexpr int kOperationQuantityReached = 1304;  // "Operação já atingiu a Quantidade a Fabricar da OP"
inline constexpr int kFiscalCodeNotInState = 1315;  // "Codificação Fiscal inválida p/ operações dentro do Estado"
inline constexpr int kFiscalCodeNotOutOfState = 1316;  // "Codificação Fiscal inválida p/ operações fora do Estado"
inline constexpr int kFiscalCodeNotAbroad = 1317;  // "Codificação Fiscal inválida p/ operações fora do País"
inline constexpr int kInvalidNoteLineType = 1331;  // "Tipo de Linha da NRM inválido"
inline constexpr int kItemDiffersFromOrder = 1332;  // "Código do Item Informado difere do Código da OC"
inline constexpr int kReceivingWithoutOrder = 1333;  // "Recebimento sendo feito sem Ordem de Compra"
inline constexpr int kNcmDiffersFromItem = 1334;  // "Código NBMSH Informado difere do Associado ao Item"
inline constexpr int kInvoiceHasErrors = 1335;  // "Nota Fiscal possui Erros, não pode Efetivar"
inline constexpr int kInvoiceLineHasErrors = 1336;  // "Linha da Nota Fiscal possui Erros, não pode Efetivar"
inline constexpr int kInstalmentHasErrors = 1337;  // "Duplicata da Nota Fiscal possui Erros, não pode Efetivar"
inline constexpr int kInvoiceHasNoLines = 1338;  // "Nota Fiscal não possui linhas"
inline constexpr int kInvalidQuotationDate = 1340;  // "Data de Cotação Inválida"
inline constexpr int kDateBeforeOrderStart = 1344;  // "Data Apontada não pode ser menor que a Data de Início da OP"
inline constexpr int kActivityNeedsProductionOrder = 1346;  // "Atividade Exige Ordem de Produção"
inline constexpr int kNoQualificationRequirements = 1359;  // "Não existem Requisitos para Qualificação"
inline constexpr int kCollectionHasNoRows = 1377;  // "Coleta não possui Registros para Gerar uma OC"
inline constexpr int kAboveMaximumPurchase = 1380;  // "Valor esta maior que o Valor Máximo de Compra da Empresa"
inline constexpr int kBelowMinimumPurchase = 1381;  // "Valor esta menor que o Valor Mínimo de Compra da Empresa"
inline constexpr int kInvalidSupplierCarrier = 1382;  // "Transportadora do Fornecedor Inválida"
inline constexpr int kRequisitionWithoutQuotation = 1383;  // "Existe RC sem Cotação, não pode gerar OC"
inline constexpr int kQuotationWithoutValue = 1384;  // "Existe Cotação sem Valor, não pode gerar OC"
inline constexpr int kUserWithoutRights = 1385;  // "Matrícula sem Definição de Permissões"
inline constexpr int kUserRefusedFunction = 1386;  // "Matrícula sem Permissão para usar esta Função"

}  // namespace erp::messages
