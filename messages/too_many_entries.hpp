// Message 597, one that programs of every kind set, in a header of its own:
// a new message of its hundred rebuilds only that message's users.
#pragma once

namespace erp::messages {

inline constexpr int kTooManyEntries = 597;  // "Limite Máximo de ocorrências excedido"

}  // namespace erp::messages
