// Message numbers 900 to 999 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kNoStockAtPosition = 953;  // "Não existe Estoque para este Local/Lote/Código de Projeto"
inline constexpr int kPasswordBlank = 954;  // "Senha não pode ser igual a espaços"
inline constexpr int kPasswordLettersAndDigits = 955;  // "Senha deve ter somente Letras e/ou Números"
inline constexpr int kPasswordHasGaps = 956;  // "Senha deve ser corrida, não pode ter espaços no meio"
inline constexpr int kCurrentPasswordWrong = 957;  // "Senha Atual não confere"
inline constexpr int kPasswordConfirmationDiffers = 958;  // "Senha para conferência esta diferente da senha nova"
inline constexpr int kPasswordSameAsBefore = 959;  // "Senha nova não pode ser igual a anterior"
inline constexpr int kPasswordTooShort = 960;  // "Senha não pode ter menos de 6 caracteres"
inline constexpr int kCofinsBaseZero = 963;  // "Base de COFINS não pode ser zerada"
inline constexpr int kCofinsRateZero = 964;  // "NRM possui Base de COFINS, Alíquota não pode ser zeros"
inline constexpr int kCofinsValueZero = 965;  // "NRM possui Base de COFINS, Valor não pode ser zeros"
inline constexpr int kSamePosition = 966;  // "Localização/Lote/Cod.Projeto Origem igual ao de Destino"
inline constexpr int kQuantityAboveOrigin = 967;  // "Quantidade não pode ser maior que a da Origem"
inline constexpr int kNotEnoughStockAtPosition = 975;  // "Estoque neste Local/Lote/Código de Projeto Insuficiente"
inline constexpr int kNotEnoughStockForReturn = 979;  // "Não existe estoque suficiente no Local para a Devolução"
inline constexpr int kTooManyInvoiceLines = 987;  // "Limite Máximo de linhas da Nota foi excedido"

}  // namespace erp::messages
