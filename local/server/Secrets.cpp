/*
 * Wraps libsodium and OpenSSL for passwords, session keys and request signatures. Password hashing
 * is salted and tunable in cost, while the plain digests give the same text for the same input, so
 * they can be looked up or recomputed and compared.
 */
#include "server/Secrets.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <span>
#include <stdexcept>

namespace vardel::server {
namespace {

// Calling this repeatedly is fine: sodium_init returns 1 when the library is already running, and
// only a negative result is a failure.
void start_sodium() {
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string hex(std::span<const unsigned char> bytes) {
    std::string text;
    // Two lower-case digits per byte, so 10 gives "0a" and the length of the text is fixed.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string digest(const EVP_MD* algorithm, std::string_view text) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), bytes, &size, algorithm, nullptr)) {
        throw std::runtime_error("cannot compute a digest");
    }
    return hex({bytes, size});
}

}  // namespace

std::string hash_password(std::string_view password, HashCost cost) {
    start_sodium();
    const bool full = cost == HashCost::Full;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
        throw std::runtime_error("cannot hash a password");
    }
    // The string holds the salt and the cost settings too, which is why password_matches needs no
    // HashCost.
    return hash;
}

bool password_matches(const std::string& hash, std::string_view password) {
    start_sodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string hash_device(std::string_view uuid) {
    return digest(EVP_sha256(), uuid);
}

std::string new_session_key() {
    start_sodium();
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    return hex(bytes);
}

std::string signature(std::string_view sid, std::string_view body, std::string_view key) {
    return digest(EVP_md5(), fmt::format("{}{}{}", sid, body, key));
}

bool same_secret(std::string_view a, std::string_view b) {
    // sodium_memcmp takes one length for both sides, so unequal sizes must be ruled out first.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace vardel::server
