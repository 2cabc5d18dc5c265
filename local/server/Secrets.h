// Password hashes, session keys and request signatures.
#pragma once

#include <string>
#include <string_view>

namespace vardel::server {

// A hash that is never written to disk need not be slow to compute.
enum class HashCost { Full, Least };

std::string hash_password(std::string_view password, HashCost cost);
bool password_matches(const std::string& hash, std::string_view password);
// A device's id logs its player in, so only this digest of it is kept.
std::string hash_device(std::string_view uuid);
std::string new_session_key();

std::string signature(std::string_view sid, std::string_view body, std::string_view key);
// Compares in constant time.
bool same_secret(std::string_view a, std::string_view b);

}  // namespace vardel::server
