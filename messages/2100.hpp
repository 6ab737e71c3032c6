// Message numbers 2100 to 2199 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kNotNfeOrCteFile = 2111;  // "Não foi possível Identificar arquivo como <NFe> ou <CTe>"
inline constexpr int kSheetRevisionEffective = 2126;  // "Revisão da FO está efetivada"
inline constexpr int kItemCodeNotFound = 2129;  // "Não foi possível obter o código do item"
inline constexpr int kCorrespondingFiscalCodeNotFound = 2130;  // "Codificação Fiscal Correspondente não cadastrada"
inline constexpr int kPackingOrderNotReleased = 2134;  // "Ordem de Empacotamento não está liberada para faturamento"
inline constexpr int kResourceNotQualified = 2138;  // "Recurso não Qualificado para executar esta Operação"
inline constexpr int kSomeResourceNotQualified = 2139;  // "Existe Recurso não Qualificado para executar esta Operação"
inline constexpr int kFinalItemTypeBeforeInitial = 2140;  // "Tipo de Item Final não pode ser menor que o Inicial"
inline constexpr int kNfeKeyNotAmongNotes = 2141;  // "Chave da Nf-e não encontrada entre as NRMs existentes"
inline constexpr int kNfeKeyNotAmongInvoices = 2142;  // "Chave da Nf-e não encontrada entre as NFs existentes"
inline constexpr int kNotAllReferencesResolved = 2143;  // "Não foi possível montar todas as Notas referenciadas"
inline constexpr int kPasswordExpired = 2145;  // "Senha expirou, atualização obrigatória"
inline constexpr int kDocumentsOrItemsLeftOut = 2146;  // "Documentos ou itens não incluídos: ver o relatório"
inline constexpr int kValueTooWideForField = 2147;  // "Valor maior que o tamanho do campo no arquivo"
inline constexpr int kWriteFailed = 2148;  // "Falha na Gravação do Registro selecionado"
inline constexpr int kLayoutVersionNotOfPeriod = 2149;  // "Versão do Leiaute não corresponde ao Período Informado"

}  // namespace erp::messages
