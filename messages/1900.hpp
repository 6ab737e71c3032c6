// Message numbers 1900 to 1999 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kCteKeyOnNote = 1970;  // "Chave da CT-e já existente em uma NRM"
inline constexpr int kDateOutsidePeriod = 1997;  // "Data deve pertencer ao período informado"

}  // namespace erp::messages
