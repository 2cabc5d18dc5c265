/*
 * Turns replies about the outfit duel into records: the theme, the player's own entry, an opponent
 * and the rank list. Each create method checks the shape of the JSON, has a new object built
 * through the matching config method and stores it. A reply of the wrong shape leaves the earlier
 * record in place. Both sides of the duel and the listed players go through the same entry parser.
 */
#include "data/CompetitionComp.h"

#include "data/Records.h"

namespace vardel {

void CompetitionThemeInfo::config(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setThemeName(json["name"].as_string());
    setTags(records::list(json["tags"]));
    setRule(records::list(json["rule"]));
    setSearchFreeCount(json["search_free_count"].as_int());
    setStartFreeCount(json["start_free_count"].as_int());
    setStartLimit(json["start_limit"].as_int());
    setDay(json["D"].as_int());
    setHour(json["H"].as_int());
    setMinu(json["M"].as_int());
    setSecd(json["S"].as_int());
}

void CompetitionItem::config(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setId(json["id"].as_string());
    setNickname(json["nickname"].as_string());
    setCollected(json["collected"].as_int());
    setLastRank(json["last_rank"].as_int());
    // Gets the whole entry rather than one key of it, unlike the fields around it.
    setOndress(outfit::from_profile(json));
    setSearchTimes(json["daily_search"].as_int());
    setStartTimes(json["daily_start"].as_int());
    setCurOpponent(json["cur_opponent"].as_string());
    setDailyOpponents(records::list(json["daily_opponents"]));
    setSearchCost(json["search_cost"].as_int());
    setStartCost(json["start_cost"].as_int());
    setScore(json["score"].as_int());
    setMatch(json["s_match"].as_int());
    setPuplar(json["s_popular"].as_int());
    setCharm(json["s_charm"].as_int());
    setLuck(json["s_luck"].as_int());
    setBuffId(json["buff"].as_int());
    setBuffDesc(json["buff_desc"].as_string());
    setBuffedId(json["buffed"].as_int());
    setBuffedDesc(json["buffed_desc"].as_string());
    // Not part of the reply: a newly parsed entry starts unmarked, so a friend request noted on an
    // earlier record does not carry over.
    setAdded(false);
}

void CompetitionComp::createThemeInfo(const JsonValue& json) {
    if (records::is_object(json)) setTheme(records::build(&CompetitionThemeInfo::config, json));
}

void CompetitionComp::createSelfInfo(const JsonValue& json) {
    if (records::is_object(json)) setSelf(records::build(&CompetitionItem::config, json));
}

void CompetitionComp::createOpponentInfo(const JsonValue& json) {
    if (records::is_object(json)) setOpponent(records::build(&CompetitionItem::config, json));
}

void CompetitionComp::createRanklist(const JsonValue& json) {
    if (!records::is_array(json)) return;
    setRanklist(records::ranked(&CompetitionItem::config, json));
    // Worked out from the same reply as the list, so the two have to be set together.
    setSelfRank(records::own_rank(json));
    // An empty array gets here too, so a list without players still counts as having arrived.
    has_ranklist_ = true;
}

}  // namespace vardel
