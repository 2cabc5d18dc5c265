/*
 * Gathers features as Registration objects are constructed and searches them in that order, so the
 * first feature that has a cid or a name supplies its handler.
 */
#include "server/Feature.h"

namespace vardel::server {
namespace {

std::vector<Feature>& registered() {
    // Created on first use, so constants in other files can register during static initialization,
    // whatever order those files are initialized in.
    static std::vector<Feature> all;
    return all;
}

template <class Key>
Handler find(std::map<Key, Handler> Feature::*handlers, const Key& key) {
    for (const Feature& feature : features()) {
        if ((feature.*handlers).contains(key)) return (feature.*handlers).at(key);
    }
    return nullptr;
}

}  // namespace

Registration::Registration(Feature feature) {
    registered().push_back(std::move(feature));
}

const std::vector<Feature>& features() {
    return registered();
}

Handler find_command(int cid) {
    return find(&Feature::commands, cid);
}

Handler find_account_command(int cid) {
    return find(&Feature::account_commands, cid);
}

Handler find_record(const std::string& name) {
    return find(&Feature::records, name);
}

}  // namespace vardel::server
