/*
 * Finds resource files in the search folders, deciphers those that carry the signature and turns
 * property lists into values. Reading a list goes through `read`, `read_plain` and `locate` in
 * turn, and a failure at any of them comes out as an empty result. Folders and cipher are shared
 * state, to be set before the reads that rely on them.
 */
#include "engine/Files.h"

#include <plist/plist.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Lasting.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Takes over text that the library allocated and frees it after copying; null becomes an empty
// string, since a string cannot be built from null.
std::string take_text(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
    return text ? text : "";
}

template <class T>
T read_node(plist_t node, void (*getter)(plist_t, T*)) {
    // Starts from zero or null, so a getter that writes nothing still leaves a defined value.
    T value{};
    getter(node, &value);
    return value;
}

// Declared ahead because dictionaries and values call each other for nested lists.
Value plist_value(plist_t node);

Value plist_dictionary(plist_t node) {
    Value dictionary = Value::dict();
    const std::unique_ptr<void, decltype(&std::free)> cursor(read_node(node, plist_dict_new_iter), std::free);
    for (;;) {
        char* key = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(node, cursor.get(), &key, &entry);
        // A null entry marks the end. Entries belong to the tree and are not freed here, unlike
        // the keys.
        if (!entry) return dictionary;
        dictionary.set(take_text(key), plist_value(entry));
    }
}

Value plist_value(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            // The comparison turns the library's byte into a real bool, so it is not stored as a
            // number.
            return read_node(node, plist_get_bool_val) != 0;
        case PLIST_UINT:
            return read_node(node, plist_get_uint_val);
        case PLIST_REAL:
            return read_node(node, plist_get_real_val);
        case PLIST_STRING:
            return take_text(read_node(node, plist_get_string_val));
        case PLIST_DICT:
            return plist_dictionary(node);
        case PLIST_ARRAY: {
            Value array = Value::array();
            for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
                array.push(plist_value(plist_array_get_item(node, i)));
            }
            return array;
        }
        // Other kinds, such as dates and raw data, become null.
        default:
            return {};
    }
}

}  // namespace

Files& files() {
    return lasting<Files>();
}

void Files::add_search_folder(std::string folder) {
    folders_.push_back(std::move(folder));
}

void Files::remove_search_folder(const std::string& folder) {
    std::erase(folders_, folder);
}

void Files::set_cipher(std::string key, std::string signature) {
    key_ = std::move(key);
    signature_ = std::move(signature);
}

void Files::set_writable_folder(std::string folder) {
    writable_folder_ = folder.ends_with('/') ? std::move(folder) : folder + '/';
}

std::string_view Files::canonical(std::string_view path) {
    constexpr std::string_view kRoot = "res/";
    // The result is a view into the argument and lasts no longer than it. "res/ui/a.png" and
    // "ui/a.png" name the same file.
    return path.starts_with(kRoot) ? path.substr(kRoot.size()) : path;
}

std::string Files::locate(std::string_view path) const {
    // Normalising first exposes paths that climb out: "ui/../../a" becomes "../a" and is turned
    // down, while "ui/../a" is just "a".
    const fs::path relative = fs::path(canonical(path)).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." || path.find('\0') != path.npos) {
        return {};
    }
    for (const std::string& folder : folders_) {
        std::error_code error;
        // The first folder that has the file wins, so the order of adding matters. With the error
        // code, a folder that cannot be examined is passed over instead of throwing.
        if (const fs::path file = folder / relative; fs::is_regular_file(file, error)) return file.string();
    }
    return {};
}

std::optional<std::string> Files::read_plain(std::string_view path) const {
    std::ifstream file(locate(path), std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> Files::read(std::string_view path) const {
    auto bytes = read_plain(path);
    // Every text starts with an empty signature, so that case must be tested apart. Files without
    // the signature are returned as they are.
    if (!bytes || signature_.empty() || !bytes->starts_with(signature_)) return bytes;
    return xxtea_decipher(std::string_view(*bytes).substr(signature_.size()), key_);
}

Value Files::read_plist(std::string_view path) const {
    const std::string bytes = read(path).value_or("");
    plist_t root = nullptr;
    // Binary property lists open with this mark; anything else is parsed as XML.
    const auto parse = bytes.starts_with("bplist00") ? plist_from_bin : plist_from_xml;
    parse(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    // The values are built before the tree is freed on return; a missing or unparsable file leaves
    // the root null and gives a null value.
    return root ? plist_value(root) : Value();
}

}  // namespace engine
