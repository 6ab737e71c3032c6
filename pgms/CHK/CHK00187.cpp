// CHK00187 password hash: (1) operation text 1; (2) plain text text 110;
// (3) encoded text text 110; (4), (5) key fields text 10; (6) variant
// digits 2; (7) RESULT-CODE digits 5; (8) database type; (9), (10) handles.
//
// Passwords are kept only as a salted, slow one-way hash (Argon2id through
// libsodium), whole in the encoded text:
//   "C"  hashes the plain text (without its trailing blanks) into (3); a
//        blank plain text gives a blank encoded text ("no password yet");
//   "V"  checks the plain text against the hash in (3): "00250" when it does
//        not match. A blank hash matches only a blank plain text.
// The plain text is blanked in the caller's field after use and the local
// copy wiped, so no password stays in memory longer than the call. There is
// no way back from a hash: "D" answers blanks and "00255". The key fields
// and the variant are not used. Full contract in pgms/shared/password.hpp.
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "messages/0200.hpp"
#include "pgms/common/password_hash.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/shared/password.hpp"
#include "routines/CHK/CHK00187.hpp"

namespace erp::chk::chk00187_local {

using routine_kit::trimmed;
using routine_kit::put;
using routine_kit::set_result;

namespace {

// The plain text without trailing blanks, in a buffer wiped on destruction.
class PlainText {
public:
    explicit PlainText(const ArgView& field) {
        const std::string_view t = trimmed(field);
        len_ = std::min(t.size(), buf_.size());
        if (len_ > 0) std::memcpy(buf_.data(), t.data(), len_);
        // The caller's copy is no longer needed either.
        sodium_memzero(field.data, field.size);
        std::fill(field.data, field.data + field.size, ' ');
    }
    ~PlainText() { sodium_memzero(buf_.data(), buf_.size()); }
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;
    const char* data() const { return buf_.data(); }
    std::size_t size() const { return len_; }

private:
    std::array<char, password::hash_width> buf_{};
    std::size_t len_ = 0;
};

bool hash_into(const PlainText& plain, const ArgView& out) {
    std::string text = password_hash::make({plain.data(), plain.size()});
    if (text.empty() || text.size() > out.size) {  // never store a cut hash
        sodium_memzero(text.data(), text.size());
        return false;
    }
    put(out, text);
    return true;
}

bool matches(const PlainText& plain, const ArgView& stored) {
    const std::string_view hash = trimmed(stored);
    if (hash.empty()) return plain.size() == 0;
    return password_hash::matches({plain.data(), plain.size()}, hash);
}

}  // namespace

class CHK00187 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, password::hash_width, password::hash_width, 10, 10, 2, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const ArgView &plain_field = args[1], &encoded = args[2], &result = args[6];
        switch (args[0].data[0]) {
        case password::hash_op: {
            const PlainText plain(plain_field);
            if (plain.size() == 0) {
                put(encoded, "");
            } else if (!hash_into(plain, encoded)) {
                put(encoded, "");
                set_result(result, messages::kInvalidAccess);
            }
            return 0;
        }
        case password::check_op: {
            const PlainText plain(plain_field);
            if (!matches(plain, encoded)) set_result(result, messages::kInvalidPassword);
            return 0;
        }
        case 'D':
            put(plain_field, "");
            set_result(result, messages::kInvalidAccess);
            return 0;
        default:
            return 0;
        }
    }
};
ERP_REGISTER_PROGRAM(CHK00187, routines::CHK00187);

}  // namespace erp::chk::chk00187_local
