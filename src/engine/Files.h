// Reads resources from the search folders, deciphering those that carry the signature.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"

namespace engine {

class Files {
public:
    /// A folder that is a resource tree. "pic/a.png" and "res/pic/a.png" both name its pic/a.png.
    void add_search_folder(std::string folder);
    void remove_search_folder(const std::string& folder);
    /// Files that begin with `signature` are XXTEA-enciphered with `key`.
    void set_cipher(std::string key, std::string signature);
    /// Where the game may write, with a closing slash.
    void set_writable_folder(std::string folder);
    const std::string& writable_folder() const { return writable_folder_; }

    /// The name without a leading "res/": what caches and logs know a resource by.
    static std::string_view canonical(std::string_view path);
    /// The file's place on disk; empty when it is absent or the path would leave the search folders.
    std::string locate(std::string_view path) const;
    bool exists(std::string_view path) const { return !locate(path).empty(); }
    std::optional<std::string> read_plain(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    /// A property list; null when it is absent or broken.
    Value read_plist(std::string_view path) const;

private:
    std::vector<std::string> folders_;
    std::string key_;
    std::string signature_;
    std::string writable_folder_;
};

Files& files();

/// XXTEA over little-endian words, the last of which holds the plain length. Short keys are padded with zeros.
std::string xxtea_encipher(std::string_view plain, std::string_view key);
std::optional<std::string> xxtea_decipher(std::string_view cipher, std::string_view key);

}  // namespace engine
