// Password checks shared by the login and the password change: capitals, the
// character rules and the check of a typed password against the user
// register's hash.
#pragma once

#include <span>
#include <string_view>

#include "routines/CHK.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

inline constexpr int kMsgUserNotFound = 67;        // "Matrícula não cadastrada"
inline constexpr int kMsgWrongPassword = 250;      // "Senha Inválida"
inline constexpr int kMsgNoSelector = 251;         // "Matrícula não Permite Acesso a Seletor"
inline constexpr int kMsgAttemptLimit = 252;       // "Número de Tentativas Excedeu o Limite"
inline constexpr int kMsgInvalidAccess = 255;      // "Acesso Inválido"
inline constexpr int kMsgInactiveUser = 752;       // "Matrícula Inativa"
inline constexpr int kMsgBlankPassword = 954;      // "Senha não pode ser igual a espaços"
inline constexpr int kMsgPasswordChars = 955;      // "Senha deve ter somente Letras e/ou Números"
inline constexpr int kMsgPasswordGaps = 956;       // "Senha deve ser corrida, não pode ter espaços no meio"
inline constexpr int kMsgCurrentMismatch = 957;    // "Senha Atual não confere"
inline constexpr int kMsgConfirmMismatch = 958;    // "Senha para conferência esta diferente da senha nova"
inline constexpr int kMsgSameAsBefore = 959;       // "Senha nova não pode ser igual a anterior"
inline constexpr int kMsgTooShort = 960;           // "Senha não pode ter menos de 6 caracteres"
inline constexpr int kMsgStoreFailed = 1406;       // "Falha na Conexão da Matrícula, Favor comunicar ao CPD"
inline constexpr int kMsgExpired = 2145;           // "Senha expirou, atualização obrigatória"

inline constexpr std::string_view kUserReader = routines::CHK00081;

// The message number in a result code; -1 when it is not digits (a
// failure all the same).
inline int code_of(const Num<5>& rc) {
    return rc.is_numeric() ? static_cast<int>(rc.value().to_int64()) : -1;
}

// Puts the password in capitals through STDR0026 (an 80-character field).
void to_capitals(Text<8>& password);

// The character rules of a password, in their order: every position a
// blank, "A" to "Z" or "0" to "9" (else 955); no blank in front of or
// between its characters (else 956). 0 when both hold.
int password_rule(const Text<8>& password);

// The position of the last non-blank character (0 for all blanks).
std::size_t password_length(const Text<8>& password);

// The database context of a check: USER-ID's database type and handles.
struct RegisterContext {
    ArgView database_type, env, conn;
};

// Whether the typed password is the user's password in the register: the
// user reader's check, which sees only the one-way hash. Returns 0 on a
// match, else the reader's message (67 unknown user, 250 no match). The
// typed password is handed over in a copy the reader wipes.
int check_password(const Text<15>& user, const Text<8>& typed, const RegisterContext& ctx);

}  // namespace erp::gen
