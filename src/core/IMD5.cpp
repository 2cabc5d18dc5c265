/*
 * Turns bytes into a 16-byte MD5 digest, and converts digests to and from hexadecimal text. A
 * context carries the running state through three calls in a fixed order: md5_starts fills it,
 * md5_update gathers bytes and hands each full block to md5_process, and md5_finish pads through
 * md5_update before it writes the state out.
 */
#include "core/IMD5.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>
#include <string_view>

namespace vardel {
namespace {

constexpr std::size_t kBlockBytes = 64;
// One row for each round of 16 steps; the column is the step modulo 4.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
/// The integer parts of 2^32 * |sin(n)| for n from 1.
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Low byte first on any host: 01 02 03 04 gives 0x04030201. The top byte is widened first, as a
// shift by 24 could otherwise reach the sign bit of an int.
std::uint32_t read_word(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

template <std::size_t N>
void write_words(const std::array<std::uint32_t, N>& words, unsigned char* bytes) {
    for (std::size_t i = 0; i < N * 4; ++i) bytes[i] = static_cast<unsigned char>(words[i / 4] >> i % 4 * 8);
}

// The fill level follows from the bit count, so no index is stored: 520 bits are 65 bytes, which
// leaves 1. A wrap of the low word does no harm, since 2^32 is a multiple of 512.
std::size_t buffered(const IMD5::md5_context& context) {
    return context.total[0] / 8 % kBlockBytes;
}

}  // namespace

int _httoi(const char* text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    if (std::string_view(text).starts_with("0X")) text += 2;
    std::uint32_t value = 0;
    // The terminating zero is not among the digits, so it ends the loop too; "1f" gives 31.
    for (; kDigits.find(*text) != kDigits.npos; ++text) value = value << 4 | kDigits.find(*text);
    return static_cast<int>(value);
}

IMD5::IMD5(const std::uint32_t* words) {
    std::memcpy(bytes_.data(), words, bytes_.size());
}

IMD5::IMD5(const char* text) {
    const std::string digits = text;
    // Two digits make a byte, and a last odd digit stands alone: "abc" gives 0xab, 0x0c, then
    // zeros. Digits past the 32nd are ignored.
    for (std::size_t i = 0; i < bytes_.size() && 2 * i < digits.size(); ++i) {
        bytes_[i] = static_cast<unsigned char>(_httoi(digits.substr(2 * i, 2).c_str()));
    }
}

void IMD5::GenerateMD5(const unsigned char* data, std::size_t length) {
    md5_context context;
    md5_starts(context);
    md5_update(context, data, length);
    md5_finish(context, bytes_.data());
}

std::string IMD5::ToString() const {
    std::string text;
    for (const unsigned char byte : bytes_) text += fmt::format("{:02x}", byte);
    return text;
}

IMD5 IMD5::operator+(const IMD5& other) const {
    IMD5 sum;
    for (std::size_t i = 0; i < bytes_.size(); ++i) sum.bytes_[i] = bytes_[i] ^ other.bytes_[i];
    return sum;
}

void IMD5::md5_starts(md5_context& context) {
    // The members not named here, the bit count and the buffer, become zero.
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void IMD5::md5_update(md5_context& context, const unsigned char* data, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        context.buffer[buffered(context)] = data[i];
        // Counts in steps of 8 meet 2^32 exactly, so a low word of 0 means a carry.
        if ((context.total[0] += 8) == 0) ++context.total[1];
        if (buffered(context) == 0) md5_process(context, context.buffer.data());
    }
}

void IMD5::md5_process(md5_context& context, const unsigned char* block) {
    // These are copies; the incoming state must survive the steps to be added at the end.
    auto [a, b, c, d] = context.state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixes[round] + kSines[step] + read_word(block + words[round] % 16 * 4);
        a = d;
        d = c;
        c = b;
        // Must come last: c has already taken the old b, and the rotated sum is added to that same
        // old b.
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

void IMD5::md5_finish(md5_context& context, unsigned char* digest) {
    constexpr unsigned char kPadding[kBlockBytes] = {0x80};
    unsigned char length[8];
    // Taken before the padding, which md5_update would count as part of the message.
    write_words(context.total, length);
    // Leaves room for the 8 length bytes at the end of a block. With 3 bytes buffered it adds 53,
    // with 56 a whole 64; it is never 0, so the 0x80 mark is always written.
    md5_update(context, kPadding, kBlockBytes - (buffered(context) + sizeof length) % kBlockBytes);
    md5_update(context, length, sizeof length);
    write_words(context.state, digest);
}

}  // namespace vardel
