// Message numbers 600 to 699 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kFinalStatusBeforeInitial = 611;  // "Status Final não pode ser menor que o Inicial"
inline constexpr int kNoOptionChosen = 615;  // "Ao menos uma opção deve ser escolhida"
inline constexpr int kNoteInFiscalBook = 618;  // "Nota de Recebimento de Material já lançada no Livro Fiscal"
inline constexpr int kCollectionClosed = 635;  // "Coleta já encerrada, não pode alterar ou excluir"
inline constexpr int kInvalidCommand = 639;  // "Comando Inválido"
inline constexpr int kRequisitionInUse = 653;  // "Requisição de Compra Sendo Utilizada por outro usuário"
inline constexpr int kSameLocationAndLot = 658;  // "Localização/Lote Origem igual ao de Destino"
inline constexpr int kReturnAboveOrigin = 663;  // "Quantidade a Devolver maior que a Quantidade Origem"
inline constexpr int kExpiryBeforeManufacture = 670;  // "Data de Validade não pode ser menor que a de Fabricação"
inline constexpr int kAllocationLineZero = 673;  // "Linha de Alocação da Ordem de Produção não pode ser zeros"
inline constexpr int kFinalProductionOrderBeforeInitial = 674;  // "Número da OP Final não pode ser menor que o Inicial"
inline constexpr int kNegativeUnitTotal = 677;  // "Valor Total Unitário não pode ser negativo"

}  // namespace erp::messages
