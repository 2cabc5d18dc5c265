/*
 * Keeps one shared loader, made on first use and released by purge, and reads files undeciphered.
 */
#include "core/KWResourceLoader.h"

#include "engine/Files.h"
#include "engine/Lasting.h"

namespace vardel {

KWResourceLoader* KWResourceLoader::get_instance() {
    auto& instance = lasting<Ref<KWResourceLoader>>();
    if (!instance) instance = make<KWResourceLoader>();
    return instance;
}

void KWResourceLoader::purge() {
    lasting<Ref<KWResourceLoader>>() = nullptr;
}

std::string KWResourceLoader::reader_file(std::string_view path) const {
    // An unreadable file looks the same as an empty one.
    return files().read_plain(path).value_or("");
}

}  // namespace vardel
