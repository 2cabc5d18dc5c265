// One row of a ranking: the rank in digit pictures, the nickname, the collected count or the duel score, and, while
// the row is selected, a bar behind it and a button that asks her for friendship.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Sprite.h"

namespace vardel {

class ShowComp;
class CompetitionItem;

/// What a row shows of an entry, from either ranking.
struct RankEntry {
    std::string id;
    std::string nickname;
    /// The collected count, or the duel score.
    int number = 0;
    OutfitDictionary outfit;
    /// A friend request went to her since the entry arrived.
    bool added = false;

    static RankEntry of(const ShowComp& profile);
    static RankEntry of(const CompetitionItem& entry);
    /// What a change of selection carries: {"id", "nickname", "ondress"}.
    Value posted() const;
};

class RankListCell : public Sprite {
public:
    static constexpr int kNameTag = 66816, kCaptionTag = 65809, kNumberTag = 66304;
    static constexpr int kSelectedTag = 67584, kBefriendTag = 67840;
    static constexpr auto kSelectedBar = "pic/ranklist/rl_bar_selected.png";
    static constexpr auto kPopularityCaption = "pic/haoyoupaihang/text_collected_nor.png";
    static constexpr auto kDuelCaption = "pic/ranklist/rl_text_competition.png";

    static Ref<RankListCell> create(std::string_view picture) { return make<RankListCell>(picture); }
    explicit RankListCell(std::string_view picture);

    void configShower(int index, const ShowComp& profile, float width, float height);
    void configCompetition(int index, const CompetitionItem& entry, float width, float height);

    void selected();
    void unselected();
    /// The add button: the button goes, and the view is asked to send the request.
    void toBeFriend();

    int index() const { return index_; }

    /// The picture of a digit; null for anything but 0 to 9.
    static Ref<Sprite> getNumSprite(int digit);
    /// Where the digits of a rank stand around `x0`, from the left; none from 1000 on, nor below 1.
    static std::vector<float> digit_places(int rank, float x0);
    /// Draws the rank's digits centred on `x0` at height `y`.
    static void add_rank_digits(Node& parent, int rank, float x0, float y);

private:
    void configure(int index, const RankEntry& entry, bool duel, float width, float height);

    int index_ = -1;
};

}  // namespace vardel
