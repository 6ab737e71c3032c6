#include "pgms/common/password_hash.hpp"

#include <sodium.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "pgms/shared/password.hpp"
#include "routines/CHK/CHK00187.hpp"

namespace erp::password {

constinit const std::string_view cipher_path = routines::CHK00187;

}  // namespace erp::password

namespace erp::password_hash {

namespace {

std::atomic<Cost> current{Cost::interactive};

void init_sodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium não iniciou");
}

}  // namespace

Cost set_cost(Cost cost) { return current.exchange(cost); }

Cost cost() { return current.load(); }

std::string make(std::string_view plain) {
    init_sodium();
    const bool minimum = current.load() == Cost::test_minimum;
    char encoded[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(encoded, plain.data(), plain.size(),
                          minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    std::string text(encoded);
    sodium_memzero(encoded, sizeof encoded);
    return text;
}

bool matches(std::string_view plain, std::string_view encoded) {
    init_sodium();
    if (encoded.size() >= crypto_pwhash_STRBYTES) return false;
    char text[crypto_pwhash_STRBYTES] = {};
    std::memcpy(text, encoded.data(), encoded.size());
    return crypto_pwhash_str_verify(text, plain.data(), plain.size()) == 0;
}

}  // namespace erp::password_hash
