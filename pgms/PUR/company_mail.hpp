// What the two company e-mail screens (PURP0005 purpose groups, PURP0007
// free addresses) and their readers (PURV0005, the stand-in PURV0007) share:
// the purpose groups of SUPAMAIL, the company step of the readers (the
// company read from SUPAEMPR, then held under the lock of "SUPAEMPR" + type
// + code), and the joining and splitting of a group's list.
//
// The company step itself, which reads the database, is in PURV0005.cpp,
// so that the screens do not read the statement interface.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

inline constexpr std::size_t kMailListWidth = 500;   // one group's list
inline constexpr std::size_t kMailAddressWidth = 50;  // AMAIL_E_MAIL_WWW
inline constexpr std::size_t kMailIdWidth = 20;       // AMAIL_IDENTIFICA
inline constexpr std::size_t kGroupEntries = 10;      // addresses of one group

// A purpose group: its identification prefix and how many of its first
// characters an identification is compared on.
struct MailGroup {
    std::string_view prefix;
    std::size_t compared;
};

// In the order of PURP0005's fields and of its save: quality,
// price-collection letters, purchase orders, NF-e sending, NF-e copies.
inline constexpr std::array<MailGroup, 5> kMailGroups{{
    {"QUALIDADE", 9},
    {"CARTA-COLETA", 12},
    {"ORDEM-COMPRA", 12},
    {"NFE-ENVIO", 9},
    {"NFE-COPIA", 9},
}};

// The group an identification belongs to (its index), or -1.
inline int mail_group_of(std::string_view identification) {
    for (std::size_t i = 0; i < kMailGroups.size(); ++i) {
        const MailGroup& g = kMailGroups[i];
        if (identification.size() >= g.compared && identification.substr(0, g.compared) == g.prefix.substr(0, g.compared))
            return static_cast<int>(i);
    }
    return -1;
}

inline std::string_view trim_right(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// Appends an address to a group's list: the list's text (trailing blanks
// dropped), ";" and the address (trailing blanks dropped), blank-padded. An
// address keeps its inner and leading blanks, so a load followed by a save
// writes it back whole. False, the list unchanged, when the result does not
// fit the list: the group cannot be shown whole. A blank address adds
// nothing.
inline bool append_address(std::span<char> list, std::string_view address) {
    const std::string_view add = trim_right(address);
    if (add.empty()) return true;
    std::string joined(trim_right(std::string_view(list.data(), list.size())));
    if (!joined.empty()) joined += ';';
    joined += add;
    if (joined.size() > list.size()) return false;
    std::memset(list.data(), ' ', list.size());
    std::memcpy(list.data(), joined.data(), joined.size());
    return true;
}

// A group's list split at ";" into its first ten pieces, each cut to 50
// characters or blank-padded; the rest of the list is ignored. ";;" gives an
// empty piece, so every piece keeps its position (its entry number).
inline std::array<std::string, kGroupEntries> split_addresses(std::string_view list) {
    std::array<std::string, kGroupEntries> entries;
    std::size_t at = 0;
    for (std::size_t n = 0; n < kGroupEntries && at <= list.size(); ++n) {
        std::size_t end = list.find(';', at);
        if (end == std::string_view::npos) end = list.size();
        std::string piece(list.substr(at, std::min(end - at, kMailAddressWidth)));
        piece.resize(kMailAddressWidth, ' ');
        entries[n] = std::move(piece);
        at = end + 1;
    }
    for (auto& e : entries)
        if (e.empty()) e.assign(kMailAddressWidth, ' ');
    return entries;
}

// The identification of entry n (1 to 10) of group g: the prefix and the two
// digits, blank-padded to 20.
inline std::string group_identification(std::size_t g, std::size_t n) {
    std::string id(kMailGroups[g].prefix);
    id += static_cast<char>('0' + n / 10);
    id += static_cast<char>('0' + n % 10);
    id.resize(kMailIdWidth, ' ');
    return id;
}

// The company step of the readers ("COD-EMPRESA"): the company of type and
// code from SUPAEMPR into the five company fields and the record mode "A";
// then the company held for the user and the calling program (CHK00250
// operation "1", mode "U", "SUPAEMPR", type + code + 74 blanks), whose
// answer becomes the result. A company not found (or a code that is not
// digits, or a read the database refused) answers 91 with nothing written
// and no lock asked for.
struct CompanyStep {
    ArgView type, code, cgc, cpf, short_name, status, doc_flag, record_mode;
    ArgView user, caller, result, company, unit, database_type, env, conn;
};

void company_step(const CompanyStep& s);

}  // namespace erp::pur
