/*
 * Parses the data files together on the first lookup and answers later ones from that cache, so
 * one broken file fails whichever feature asks first.
 */
#include "server/Rules.h"

#include <stdexcept>

#include "server/Value.h"

namespace vardel::server {

const Value& rules(const std::string& name) {
    static const Value all = [] {
        Value files;
        for (const auto& [file, text] : rule_files()) {
            const auto parsed = parse_json(text);
            if (!parsed) throw std::runtime_error("data/" + file + ".json is not JSON");
            files[file] = *parsed;
        }
        return files;
    }();
    // Indexing a const Value by an unknown name would quietly give null.
    if (!all.isMember(name)) throw std::runtime_error("there is no data/" + name + ".json");
    return all[name];
}

}  // namespace vardel::server
