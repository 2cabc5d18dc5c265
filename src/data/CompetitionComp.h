// The outfit duel: its theme, the two sides and the rank list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Outfit.h"
#include "data/Property.h"

namespace vardel {

class CompetitionThemeInfo {
public:
    void config(const JsonValue& json);

    VARDEL_PROPERTY(std::string, ThemeName);
    /// An array of style tags.
    VARDEL_PROPERTY(Value, Tags);
    /// An array of three dictionaries.
    VARDEL_PROPERTY(Value, Rule);
    // Per day.
    VARDEL_PROPERTY(int, SearchFreeCount);
    VARDEL_PROPERTY(int, StartFreeCount);
    VARDEL_PROPERTY(int, StartLimit);
    // The time that the theme has left.
    VARDEL_PROPERTY(int, Day);
    VARDEL_PROPERTY(int, Hour);
    VARDEL_PROPERTY(int, Minu);
    VARDEL_PROPERTY(int, Secd);
};

/// One player's entry.
class CompetitionItem {
public:
    void config(const JsonValue& json);

    VARDEL_PROPERTY(std::string, Id);
    VARDEL_PROPERTY(std::string, Nickname);
    VARDEL_PROPERTY(int, Collected);
    VARDEL_PROPERTY(int, LastRank);
    VARDEL_PROPERTY(OutfitDictionary, Ondress);
    VARDEL_PROPERTY(int, SearchTimes);
    VARDEL_PROPERTY(int, StartTimes);
    VARDEL_PROPERTY(std::string, CurOpponent);
    VARDEL_PROPERTY(Value, DailyOpponents);
    VARDEL_PROPERTY(int, SearchCost);
    VARDEL_PROPERTY(int, StartCost);
    // The score and its parts; "Puplar" is popularity.
    VARDEL_PROPERTY(int, Score);
    VARDEL_PROPERTY(int, Match);
    VARDEL_PROPERTY(int, Puplar);
    VARDEL_PROPERTY(int, Charm);
    VARDEL_PROPERTY(int, Luck);
    // The blessing that she gave, and the one that she received.
    VARDEL_PROPERTY(int, BuffId);
    VARDEL_PROPERTY(std::string, BuffDesc);
    VARDEL_PROPERTY(int, BuffedId);
    VARDEL_PROPERTY(std::string, BuffedDesc);
    /// A friend request went to her since the entry arrived.
    VARDEL_PROPERTY(bool, Added);
};

/// Replies replace the records whole, so one that a screen holds stays as it was.
class CompetitionComp {
public:
    void createThemeInfo(const JsonValue& json);
    void createSelfInfo(const JsonValue& json);
    void createOpponentInfo(const JsonValue& json);
    void createRanklist(const JsonValue& json);
    bool hasInitRankInfo() const { return has_ranklist_; }

    /// The player's position from 0; -1 when she is not listed.
    VARDEL_PROPERTY(int, SelfRank);
    VARDEL_PROPERTY(std::vector<std::shared_ptr<CompetitionItem>>, Ranklist);
    // Null until they arrive.
    VARDEL_PROPERTY(std::shared_ptr<CompetitionThemeInfo>, Theme);
    VARDEL_PROPERTY(std::shared_ptr<CompetitionItem>, Self);
    VARDEL_PROPERTY(std::shared_ptr<CompetitionItem>, Opponent);

private:
    bool has_ranklist_ = false;
};

}  // namespace vardel
