// Message numbers 2100 to 2199 of the message texts (pgms/STDR/message_texts.inc),
// each named by what its text says. See messages/README.md.
#pragma once

namespace erp::messages {

inline constexpr int kNotNfeOrCteFile = 2111;  // "Não foi possível Identificar arquivo como <NFe> ou <CTe>"
inline constexpr int kSheetRevisionEffective = 2126;  // "Revisão da FO está efetivada"
inline constexpr int kItemCodeNotFound = 2129;  // "Não foi possível obter o código do item"
inline constexpr int kCorrespondingFiscalCodeNotFound = 2130;  // "Codificação Fiscal Correspondente não cadastrada"
inline constexpr int kResourceNotQualified = 2138;  // "Recurso não Qualificado para executar esta Operação"
inline constexpr int kSomeResourceNotQualified = 2139;  // "Existe Recurso não Qualificado para executar esta Operação"
inline constexpr int kFinalItemTypeBeforeInitial = 2140;  // "Tipo de Item Final não pode ser menor que o Inicial"
inline constexpr int kNotAllReferencesResolved = 2143;  // "Não foi possível montar todas as Notas referenciadas"
inline constexpr int kPasswordExpired = 2145;  // "Senha expirou, atualização obrigatória"

}  // namespace erp::messages
