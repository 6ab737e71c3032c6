// Message numbers 1900 to 1999 of the message texts (pgms/STDR/message_texts.inc),
// each named by what its text says. See messages/README.md.
#pragma once

namespace erp::messages {

inline constexpr int kDateOutsidePeriod = 1997;  // "Data deve pertencer ao período informado"

}  // namespace erp::messages
