// Message 1599, one that programs of every kind set, in a header of its own:
// a new message of its hundred rebuilds only that message's users.
#pragma once

namespace erp::messages {

inline constexpr int kReadFailed = 1599;  // "Falha na Leitura do Registro selecionado"

}  // namespace erp::messages
