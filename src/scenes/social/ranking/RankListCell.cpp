/*
 * Reduces an entry of either ranking to a RankEntry and lays it out as a row, so both rankings
 * share one configure(). The selection bar and the befriend menu are built hidden and found again
 * by tag when selected() or unselected() runs. Pressing the add button removes that menu and posts
 * the row's index for a listener to act on.
 */
#include "scenes/social/ranking/RankListCell.h"

#include <fmt/format.h>

#include "core/Notifications.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/ShowComp.h"
#include "data/SocialComp.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "scenes/social/SocialWidgets.h"

namespace vardel {

namespace {

constexpr Color kNameColor{109, 98, 96};
constexpr float kDigitX = 0.17f;
constexpr int kHighestRank = 999;
constexpr auto kAdd = "pic/haoyoupaihang/addFriend.png";
constexpr auto kAdded = "pic/haoyoupaihang/add_finish.png";

}  // namespace

RankEntry RankEntry::of(const ShowComp& profile) {
    return {profile.getShowID(), profile.nickname(), profile.collected(), profile.ondress(), profile.getAdded()};
}

RankEntry RankEntry::of(const CompetitionItem& entry) {
    return {entry.getId(), entry.getNickname(), entry.getScore(), entry.getOndress(), entry.getAdded()};
}

// RankListScene::dress reads these same three keys, so a renamed key has to change in both places.
Value RankEntry::posted() const {
    return Value::dict({{"id", id}, {"nickname", nickname}, {"ondress", outfit}});
}

RankListCell::RankListCell(std::string_view picture) : Sprite(pictures().picture(picture)) {}

void RankListCell::configShower(int index, const ShowComp& profile, float width, float height) {
    configure(index, RankEntry::of(profile), false, width, height);
}

void RankListCell::configCompetition(int index, const CompetitionItem& entry, float width, float height) {
    configure(index, RankEntry::of(entry), true, width, height);
}

// Only adds children and removes none, so it is meant to run once per cell; a second run would
// stack another set under the same tags.
void RankListCell::configure(int index, const RankEntry& entry, bool duel, float w, float h) {
    index_ = index;
    set_position({w / 2, h / 2});
    add_at(Label::create(entry.nickname, social::font(22), kNameColor, {200, 30}, HAlign::Left, VAlign::Centre),
           {0.75f * w, 0.68f * h}, 0, kNameTag);
    // Caption and number meet at this point: the caption ends here and the number starts 2 to the
    // right, so a longer number grows rightwards without touching the caption.
    const Vec2 caption_at{0.8f * w, 0.375f * h};
    add_anchored(Sprite::create(duel ? kDuelCaption : kPopularityCaption), {1, 0.5f}, caption_at, 0, kCaptionTag);
    add_anchored(Label::create(std::to_string(entry.number), social::font(20)), {0, 0.5f}, caption_at + Vec2{2, -1.5f},
                 0, kNumberTag);
    // The index counts from 0 and the rank from 1, so index 0 draws a 1.
    add_rank_digits(*this, index + 1, kDigitX * w, h / 2);
    add_at(Sprite::create(kSelectedBar), {w / 2, h / 2}, -1, kSelectedTag)->set_visible(false);

    // Her own row asks nobody.
    if (entry.id == DataManager::Inst()->getLogin()->obtain_sid()) return;
    // Either sign is enough: she is already a friend, or the entry is flagged as asked.
    const bool asked = DataManager::Inst()->getSocial()->is_friend(entry.id) || entry.added;
    Ref<Button> button = asked ? Button::with_looks(Sprite::create(kAdded), Sprite::create(kAdded), {}, {})
                               : social::picture_button(kAdd, [this] { toBeFriend(); });
    // Half the picture's width keeps its right edge 10 short of the row's: in a row 400 wide, a
    // picture 60 wide is centred at 360 and ends at 390.
    const float half = pictures().picture(asked ? kAdded : kAdd).size.width / 2;
    button->set_position({w - half - 10, 8});
    add(Menu::at_origin({button}), 1, kBefriendTag)->set_visible(false);
}

void RankListCell::selected() {
    // Both lookups are checked because the menu is missing on the player's own row and after
    // toBeFriend().
    if (Node* bar = child(kSelectedTag)) bar->set_visible(true);
    if (Node* menu = child(kBefriendTag)) menu->set_visible(true);
}

void RankListCell::unselected() {
    if (Node* bar = child(kSelectedTag)) bar->set_visible(false);
    if (Node* menu = child(kBefriendTag)) menu->set_visible(false);
}

void RankListCell::toBeFriend() {
    const int index = index_;
    remove_child(kBefriendTag);
    post(notify::kOnAddFriend, index);
}

Ref<Sprite> RankListCell::getNumSprite(int digit) {
    if (digit < 0 || digit > 9) return {};
    return Sprite::create(fmt::format("res/pic/haoyoupaihang/num_{}.png", digit));
}

// Two digits stand 14 apart and three 12 apart, with x0 in the middle: rank 57 around 68 gives 61
// and 75.
std::vector<float> RankListCell::digit_places(int rank, float x0) {
    if (rank < 1 || rank > kHighestRank) return {};
    if (rank < 10) return {x0};
    if (rank < 100) return {x0 - 7, x0 + 7};
    return {x0 - 12, x0, x0 + 12};
}

void RankListCell::add_rank_digits(Node& parent, int rank, float x0, float y) {
    const std::vector<float> places = digit_places(rank, x0);
    const std::string digits = std::to_string(rank);
    // The loop runs over the places, not the digits: they match in number from 1 to 999, while
    // rank 1000 has four digits but no places and draws nothing.
    for (std::size_t i = 0; i < places.size(); ++i) {
        parent.add_at(getNumSprite(digits[i] - '0'), {places[i], y});
    }
}

}  // namespace vardel
