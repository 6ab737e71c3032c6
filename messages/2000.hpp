// Message numbers 2000 to 2099 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kComplementOnlyForScheduled = 2009;  // "Só é permitido Complemento para Material Programado"
inline constexpr int kDuplicateAllocationComplement = 2010;  // "Lista, linha e Complemento em duplicidade na alocação"
inline constexpr int kLineHasComplements = 2011;  // "Lista e linha possui Complemento, não pode excluir"
inline constexpr int kMailListNotMade = 2016;  // "Não foi possível montar uma lista de Email's"
inline constexpr int kInventoryReasonNotFound = 2018;  // "Código ou Tabela de Motivo de Inventário não cadastrada"
inline constexpr int kInventoryExistsWillUpdate = 2019;  // "Inventário nesta data já existe, será atualizado"
inline constexpr int kNoteHasFreightBadTerms = 2022;  // "NRM possui Conh. de Frete, Condição de Entrega inválida"
inline constexpr int kInspectionInUse = 2055;  // "RIR Sendo Utilizado por outro usuário"
inline constexpr int kFiscalCodeNotForExits = 2056;  // "Codificação Fiscal inválida para operações de Saída"
inline constexpr int kPurchaseUnitDiffers = 2057;  // "Unidade de Medida de compras está diferente da U/M Estoque"
inline constexpr int kSupplierItemMissing = 2058;  // "Item/Fornecedor será atualizado sem o item do Fornecedor"
inline constexpr int kInvalidPeriodKind = 2080;  // "Período deve ser Decendial, Quinzenal ou Mensal"
inline constexpr int kTypeOnlyESOrN = 2083;  // "Digite somente 'E' ou 'S' ou 'N'"
inline constexpr int kInvalidForReturnNote = 2084;  // "Operação inválida para NRM de Devolução"
inline constexpr int kInvalidForOwnIssueNote = 2085;  // "Operação inválida para NRM de Emissão Própria"
inline constexpr int kNoteReferencedToAuthorisedInvoice = 2086;  // "NRM referenciada a NF autorizada, não pode ser excluída"
inline constexpr int kNoteReferencedToInvoice = 2087;  // "NRM referenciada a uma Nota Fiscal"
inline constexpr int kServiceLineCannotHaveInspection = 2091;  // "Linha da NRM de serviço, não pode ter RIR"
inline constexpr int kReferencedInvoiceHasErrors = 2092;  // "Nota Fiscal Referenciada possui Erros, não pode Efetivar"

}  // namespace erp::messages
