// An MD5 digest (RFC 1321), with which requests are signed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vardel {

/// The value of the lowercase hexadecimal digits at the start of `text`, after an optional "0X".
int _httoi(const char* text);

class IMD5 {
public:
    struct md5_context {
        /// In bits, low word first.
        std::array<std::uint32_t, 2> total;
        std::array<std::uint32_t, 4> state;
        std::array<unsigned char, 64> buffer;
    };

    IMD5() = default;
    /// From four words as they lie in memory.
    explicit IMD5(const std::uint32_t* words);
    /// From hexadecimal text; the bytes that it lacks are 0.
    explicit IMD5(const char* text);

    void GenerateMD5(const unsigned char* data, std::size_t length);
    std::string ToString() const;
    /// The exclusive-or.
    IMD5 operator+(const IMD5& other) const;
    bool operator==(const IMD5&) const = default;

    static void md5_starts(md5_context& context);
    static void md5_update(md5_context& context, const unsigned char* data, std::size_t length);
    /// Transforms one block of 64 bytes.
    static void md5_process(md5_context& context, const unsigned char* block);
    /// Writes 16 bytes.
    static void md5_finish(md5_context& context, unsigned char* digest);

private:
    std::array<unsigned char, 16> bytes_{};
};

}  // namespace vardel
