// Friends, recommended strangers, energy gifts and pending friend requests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ShowComp.h"

namespace vardel {

/// Profiles under their players' ids, in order of insertion.
using ProfilesById = std::vector<std::pair<std::string, std::shared_ptr<ShowComp>>>;

class SocialComp {
public:
    void init_with_json(const JsonValue& json);
    void update_strangers(const JsonValue& json);
    void init_friends(const JsonValue& json);
    /// Adds the player to `friends` and ranks them all, most collected first.
    static Profiles sort_friends_by_collected(ProfilesById& friends);

    const ProfilesById& strangers() const { return strangers_; }
    // The player counts among her own friends.
    const ProfilesById& friends() const { return friends_; }
    const Profiles& sortedFriends() const { return sorted_friends_; }
    bool is_friend(const std::string& id) const;
    bool is_requested(const std::string& id) const;
    bool has_send_energy(const std::string& id) const;
    int energy_could_take() const { return energy_received_.size(); }

    // Null or empty when the index is out of range.
    std::shared_ptr<ShowComp> getSelectedStrangerByIndex(int index) const;
    std::string getSelectedStrangerIDbyIndex(int index) const;
    std::shared_ptr<ShowComp> getSelectedFriendByIndex(int index) const;
    /// Counts in friends(), not in the ranked list.
    std::string getSelectedFriendIDbyIndex(int index) const;

    VARDEL_PROPERTY(bool, HasInitFriends);
    // What one screen picks for the next.
    VARDEL_PROPERTY(int, SelectedStranger);
    VARDEL_PROPERTY(int, SelectedFriend);
    VARDEL_PROPERTY(std::string, SelectedRankerId);
    VARDEL_PROPERTY(std::string, SelectedRankerName);

private:
    ProfilesById strangers_, friends_;
    Profiles sorted_friends_;
    Value energy_sent_, energy_received_, requesters_;
};

}  // namespace vardel
