/*
 * Keeps friends and strangers as pairs of id and profile, and energy gifts and friend requests as
 * lists of ids. Loading friends also puts the player herself among them and builds a second list,
 * ranked by collection. That list shares its profile objects with friends_, so a change to a
 * profile shows in both.
 */
#include "data/SocialComp.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/Records.h"

namespace vardel {

namespace {

// The id is the member's name, and the pairs keep the order of members(), which gives the index
// lookups their positions.
ProfilesById read_profiles(const JsonValue& json) {
    ProfilesById profiles;
    for (const auto& [id, profile] : json.members()) {
        if (!profile.is_null()) profiles.emplace_back(id, records::build(&ShowComp::init_with_json, profile));
    }
    return profiles;
}

}  // namespace

void SocialComp::init_with_json(const JsonValue& json) {
    if (!records::is_object(json)) return;
    energy_sent_ = records::list(json["energy_send"]);
    energy_received_ = records::list(json["energy_receive"]);
    requesters_ = records::list(json["requesters"]);
}

void SocialComp::update_strangers(const JsonValue& json) {
    if (records::is_object(json)) strangers_ = read_profiles(json);
}

void SocialComp::init_friends(const JsonValue& json) {
    if (!records::is_object(json)) return;
    friends_ = read_profiles(json);
    setHasInitFriends(true);
    // This call also edits friends_, so it must follow the assignment above.
    sorted_friends_ = sort_friends_by_collected(friends_);
}

Profiles SocialComp::sort_friends_by_collected(ProfilesById& friends) {
    const DataManager* store = DataManager::Inst();
    const std::string& own_id = store->getLogin()->obtain_sid();
    // Her own entry is removed before the store's profile is added, so that she appears just once
    // even if the reply lists her. Since she stays in friends_, is_friend() is true for her own
    // id.
    std::erase_if(friends, [&](const auto& entry) { return entry.first == own_id; });
    friends.emplace_back(own_id, store->shared_show());

    Profiles ranked;
    for (const auto& [id, profile] : friends) {
        // The pair's id replaces whatever the profile's own "id" member gave.
        profile->setShowID(id);
        ranked.push_back(profile);
    }
    // A library sort would leave equal collections in another order than the one that players know.
    for (auto low = ranked.rbegin(); low != ranked.rend(); ++low) {
        // Each pass swaps the smallest remaining collection into the place of low, working from
        // the end, so the largest comes first. Collections 3, 5, 5 of A, B, C become C, B, A: the
        // swap of A and C turns the equal pair round, which a stable sort would not do.
        for (auto high = low + 1; high != ranked.rend(); ++high) {
            if ((*low)->collected() > (*high)->collected()) std::iter_swap(low, high);
        }
    }
    return ranked;
}

bool SocialComp::is_friend(const std::string& id) const {
    return std::ranges::any_of(friends_, [&](const auto& entry) { return entry.first == id; });
}

bool SocialComp::is_requested(const std::string& id) const {
    return records::holds_text(requesters_, id);
}

bool SocialComp::has_send_energy(const std::string& id) const {
    return records::holds_text(energy_sent_, id);
}

std::shared_ptr<ShowComp> SocialComp::getSelectedStrangerByIndex(int index) const {
    // An index out of range, negative ones included, gives a null pointer, so callers must test
    // the result.
    return records::element(strangers_, index).second;
}

std::string SocialComp::getSelectedStrangerIDbyIndex(int index) const {
    return records::element(strangers_, index).first;
}

std::shared_ptr<ShowComp> SocialComp::getSelectedFriendByIndex(int index) const {
    return records::element(sorted_friends_, index);
}

std::string SocialComp::getSelectedFriendIDbyIndex(int index) const {
    return records::element(friends_, index).first;
}

}  // namespace vardel
