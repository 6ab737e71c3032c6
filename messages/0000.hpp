// Message numbers 1 to 99 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
// 3 has a header of its own (record_not_found.hpp).
#pragma once

namespace erp::messages {

inline constexpr int kRecordInUse = 1;  // "Registro Sendo Utilizado por outro usuário"
inline constexpr int kRecordExists = 2;  // "Registro já cadastrado"
inline constexpr int kCommodityNotFound = 4;  // "Código ou Tabela de Commodity Code não cadastrada"
inline constexpr int kItemNotFound = 5;  // "Código de Item não cadastrado"
inline constexpr int kUsedQuantityZero = 8;  // "Quantidade utilizada não pode ser zero"
inline constexpr int kComponentIsProduct = 9;  // "Componente não pode ser igual ao Produto"
inline constexpr int kConversionFactorZero = 11;  // "Fator de Conversão não pode ser zero"
inline constexpr int kBadUnitConversion = 13;  // "Fator de Conversão entre Unidades de Medida Inválido"
inline constexpr int kApplicationNotFound = 16;  // "Aplicação Inexistente"
inline constexpr int kInvalidDate = 18;  // "Data Inválida"
inline constexpr int kDateAfterToday = 23;  // "Data não pode ser maior que a data de hoje"
inline constexpr int kItemHasNoOperationSheet = 30;  // "Item não possui Folha de Operação"
inline constexpr int kAccountNotFound = 33;  // "Código ou Tabela de Conta Contábil Inexistente"
inline constexpr int kMaterialDestinationNotFound = 35;  // "Código ou Tabela de Destino do Material Inexistente"
inline constexpr int kRevisionNotFound = 53;  // "Código ou Tabela de Códigos de Revisão não cadastrada"
inline constexpr int kItemHasNoRevision = 66;  // "Código de Item não possui revisão"
inline constexpr int kUserNotFound = 67;  // "Matrícula não cadastrada"
inline constexpr int kPiecesZero = 69;  // "Número de Peças não pode ser igual a zeros"
inline constexpr int kLengthZero = 70;  // "Comprimento não pode ser igual a zeros"
inline constexpr int kWidthZero = 71;  // "Largura não pode ser igual a zeros"
inline constexpr int kMinimumQuantityAndPercentZero = 72;  // "Quantidade e Percentual Mínimo não podem ser zero"
inline constexpr int kMinimumQuantityOrPercent = 73;  // "Escolha Quantidade ou Percentual Mínimo para utilizar"
inline constexpr int kFinalDateBeforeInitial = 79;  // "Data Final menor que a Inicial"
inline constexpr int kBuyerNotFound = 82;  // "Código ou Tabela de Compradores não cadastrada"
inline constexpr int kItemHasNoFiscalClass = 84;  // "Código de Item não possui Classificação Fiscal"
inline constexpr int kFiscalClassNotFound = 85;  // "Código ou Tabela de Classificação Fiscal não Cadastrada"
inline constexpr int kInvalidCompany = 91;  // "Empresa Inválida"
inline constexpr int kInvalidRepresentative = 94;  // "Código Representante Inválido"
inline constexpr int kExpediterNotFound = 98;  // "Código ou Tabela de Diligenciador não Cadastrada"

}  // namespace erp::messages
