// Message numbers 700 to 799 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kInactiveUser = 752;  // "Matrícula Inativa"
inline constexpr int kFinalResourceBeforeInitial = 761;  // "Recurso Final não pode ser menor que o Inicial"

}  // namespace erp::messages
