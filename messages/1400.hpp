// Message numbers 1400 to 1499 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kInvoiceNotGenerated = 1405;  // "Não foi possível gerar a Nota Fiscal"
inline constexpr int kUserConnectionFailed = 1406;  // "Falha na Conexão da Matrícula, Favor comunicar ao CPD"
inline constexpr int kItemTypeNotFound = 1436;  // "Código ou Tabela de Tipo de Item não cadastrada"
inline constexpr int kInvoiceHasReservedMaterial = 1441;  // "Nota Fiscal possui Material Reservado"
inline constexpr int kFileNotFound = 1442;  // "Arquivo não encontrado"
inline constexpr int kNfeBatchFileNotMade = 1443;  // "Não foi Possível montar o arquivo de Envio de Lote"
inline constexpr int kNfeOfBatchNotMade = 1444;  // "Erro ao Tentar montar uma das NFe do Lote Selecionado"
inline constexpr int kInvoiceNumberVoided = 1447;  // "Número de Nota Fiscal está Inutilizado"
inline constexpr int kInvoiceAuthorised = 1448;  // "Nota Fiscal está Autorizada"
inline constexpr int kInvoiceSent = 1449;  // "Nota Fiscal enviada, Favor Verificar o seu Retorno"
inline constexpr int kNfeKeyNotUnique = 1454;  // "Chave da Nf-e já existe e deve ser Única"
inline constexpr int kInvoiceCancelled = 1456;  // "Nota Fiscal Cancelada"
inline constexpr int kInvoiceTypeAlreadyDeducts = 1461;  // "Tipo de Nota Inválido, NF já Abate Qtd/Valor do Pedido"
inline constexpr int kLineHasMaterialRequest = 1465;  // "Linha possui SM, não permite baixa de Estoque"
inline constexpr int kNoUnitValueForItem = 1466;  // "Não foi possível montar o valor unitário para o item"
inline constexpr int kOneApplicationPerOrder = 1469;  // "Aplicação não pode ser diferente entre as Linhas da OC"
inline constexpr int kPathAccessFailed = 1472;  // "Erro ao tentar Acessar o Caminho Informado"
inline constexpr int kInvalidAccessKeyTag = 1483;  // "Conteúdo da tag <chNFe> encontrado inválido"
inline constexpr int kCustomerRefusesEarlyDelivery = 1492;  // "Cliente não Permite Antecipação de Entrega do Pedido"
inline constexpr int kLocationInUse = 1493;  // "Localização de Estoque sendo utilizada por outro usuário"

}  // namespace erp::messages
