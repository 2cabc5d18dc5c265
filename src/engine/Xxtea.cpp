#include <cstdint>

#include "engine/Files.h"

namespace engine {
namespace {

using Words = std::vector<std::uint32_t>;
constexpr std::uint32_t kDelta = 0x9E3779B9;

Words to_words(std::string_view bytes, std::size_t count) {
    Words words(count);
    for (std::size_t i = 0; i < bytes.size() && i < count * 4; ++i) {
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
    }
    return words;
}

std::string to_bytes(const Words& words, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

std::uint32_t round_count(const Words& words) {
    return static_cast<std::uint32_t>(6 + 52 / words.size());
}

/// What a round adds to word `i`, from its two neighbours.
std::uint32_t mix(const Words& words, std::size_t i, std::uint32_t sum, const Words& key) {
    const std::uint32_t before = words[(i + words.size() - 1) % words.size()];
    const std::uint32_t after = words[(i + 1) % words.size()];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(i ^ sum >> 2) & 3] ^ before));
}

}  // namespace

std::string xxtea_encipher(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    Words words = to_words(plain, (plain.size() + 3) / 4);
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    const Words key_words = to_words(key, 4);
    for (std::uint32_t round = 1; round <= round_count(words); ++round) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] += mix(words, i, round * kDelta, key_words);
    }
    return to_bytes(words, words.size() * 4);
}

std::optional<std::string> xxtea_decipher(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return "";
    if (cipher.size() < 8 || cipher.size() % 4 != 0) return {};
    Words words = to_words(cipher, cipher.size() / 4);
    const Words key_words = to_words(key, 4);
    for (std::uint32_t round = round_count(words); round > 0; --round) {
        for (std::size_t i = words.size(); i-- > 0;) words[i] -= mix(words, i, round * kDelta, key_words);
    }
    const std::size_t size = words.back();
    if ((size + 3) / 4 != words.size() - 1) return {};
    return to_bytes(words, size);
}

}  // namespace engine
