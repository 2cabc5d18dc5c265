/*
 * Gathers the score arithmetic of a duel and the drawing pieces its screens share. A blessing
 * raises the scores its type matches, outcome_of compares two totals, and the outcome selects the
 * rule that becomes the reward line. The house functions turn a roll into a picture number.
 * store_animation files its frames in the shared picture store under a key, so it has to run
 * before a screen looks that key up.
 */
#include "scenes/social/duel/DuelArt.h"

#include <fmt/format.h>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "data/Records.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel::duel {

namespace {

constexpr Color kRuleColor{201, 128, 110};
constexpr int kTwinkleStep = 20;
constexpr int kDimmest = 50, kTwinkleRange = 205, kBrightest = 255;

// The type is compared with the text in the reward rule; the height is a fraction of the label's
// height, not a size.
struct Icon {
    const char* type;
    const char* picture;
    float scale;
    float height;
};
constexpr Icon kIcons[] = {
    {"diam", "res/pic/pk/pk_gold.png", 0.9f, 0.5f},
    {"coin", "res/pic/clothesScene/gj_coin.png", 0.6f, 0.52f},
    {"piece", "res/pic/clothesScene/gj_debris.png", 0.6f, 0.52f},
};

// The rule list is read by position: win, draw, loss. Reordering it on either side would pay the
// wrong line.
int rule_index(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win:
            return 0;
        case Outcome::Draw:
            return 1;
        case Outcome::Loss:
            return 2;
    }
    return 0;
}

}  // namespace

Outcome outcome_of(int own, int opponent) {
    if (own > opponent) return Outcome::Win;
    return own == opponent ? Outcome::Draw : Outcome::Loss;
}

// Blessing types and categories are numbered in different orders, popularity before charm in one
// and after it in the other, so a type can't be cast to a category.
bool raises(int type, Category category) {
    switch (type) {
        case kMatch:
            return category == Category::Match;
        case kPopularity:
            return category == Category::Popularity;
        case kCharm:
            return category == Category::Charm;
        case kLuck:
            return category == Category::Luck;
        case kAllFour:
            return true;
        default:
            return false;
    }
}

// The cut falls on the sum: 250 raised by 15 percent is 287.5 and gives 287. Zero and negative
// scores come back unchanged.
int raised(int score, int percent) {
    if (score <= 0) return score;
    return static_cast<int>(score + score * (percent * 0.01));
}

int& score_of(Scores& scores, Category category) {
    return scores[static_cast<std::size_t>(category)];
}

int total_of(const Scores& scores) {
    return scores[0] + scores[1] + scores[2] + scores[3];
}

// Works on its own copy, so the caller keeps the unblessed scores. Type 0 or an unknown type
// changes nothing.
Scores blessed(Scores scores, Blessing blessing) {
    for (Category category : kContests) {
        if (raises(blessing.type, category))
            score_of(scores, category) = raised(score_of(scores, category), blessing.percent);
    }
    return scores;
}

int replay_house(int roll) {
    // Inclusive upper bounds: 20 gives house 1, 21 gives house 2, 90 gives house 7. Rolls above 90
    // or below 1 give house 8.
    constexpr int kUpTo[] = {20, 35, 50, 60, 70, 80, 90};
    if (roll < 1) return 8;
    for (int house = 0; house < 7; ++house) {
        if (roll <= kUpTo[house]) return house + 1;
    }
    return 8;
}

int settlement_house(int roll) {
    if (roll < 1 || roll > 90) return 4;
    // Thirds of 1 to 90: 30 gives 1, 31 gives 2, 90 gives 3.
    return (roll - 1) / 30 + 1;
}

Twinkle Twinkle::random() {
    const int draw = random_remainder(kTwinkleRange);
    // A star drawn at the dimmest value must start as falling: step then turns it upwards to 70,
    // whereas a rising one would drop to 30 first.
    return {draw + kDimmest, draw != 0};
}

// The turn is made on the step after a limit is reached. Rising, 240 is capped at 255 and the next
// step gives 235. Falling is not capped: 55 goes to 35, and the next step turns and gives 55,
// which is above kDimmest again, so the rise carries on.
void Twinkle::step() {
    if (rising) {
        if (opacity > kDimmest && opacity < kBrightest) {
            opacity = std::min(opacity + kTwinkleStep, kBrightest);
        } else {
            rising = false;
            opacity -= kTwinkleStep;
        }
    } else {
        if (opacity > kDimmest && opacity <= kBrightest) {
            opacity -= kTwinkleStep;
        } else {
            rising = true;
            opacity = std::min(opacity + kTwinkleStep, kBrightest);
        }
    }
}

Font font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

std::string reward_text(const Value& rules, Outcome outcome) {
    const Value& rule = rules[rule_index(outcome)];
    const int score = records::reply_int(rule["score"]);
    if (outcome != Outcome::Win) return fmt::format("{}分", score);
    return fmt::format("{}分{}", score, records::reply_int(rule["num"]));
}

void add_currency_icon(Label& label, const std::string& type) {
    for (const Icon& icon : kIcons) {
        if (type != icon.type) continue;
        auto sprite = Sprite::create(icon.picture);
        sprite->set_scale(icon.scale);
        // The place is worked out from the label's width at this moment, so the text has to be
        // final before the icon is added.
        label.add_at(sprite, {label.width() + 10, label.height() * icon.height});
    }
}

Ref<Label> reward_label(const Value& rules, Outcome outcome, Size box) {
    const std::string text = reward_text(rules, outcome);
    // A box without width means a label sized by its text alone.
    auto label = box.width > 0 ? Label::create(text, font(22), kRuleColor, box, HAlign::Left, VAlign::Centre)
                               : Label::create(text, font(22), kRuleColor);
    // Entry 0 is the win's rule, the only one whose currency is shown.
    if (outcome == Outcome::Win) add_currency_icon(*label, records::reply_text(rules[0]["type"]));
    return label;
}

Ref<ClipStencil> figure_clip(std::string_view stencil, float scale, Vec2 position, Vec2 anchor) {
    auto shape = Sprite::create(stencil);
    shape->set_scale(scale);
    shape->set_anchor(anchor);
    shape->set_position(position);
    return ClipStencil::create(shape);
}

void draw_figure(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit) {
    const OutfitPlacement placement{&clip, x, y, scale, flip};
    // Body and outfit share one placement; giving them different ones would shift the clothes off
    // the figure.
    OutfitRenderer::draw_body(placement);
    OutfitRenderer::draw_outfit(outfit, placement);
}

void store_animation(const std::string& key, std::string_view pattern, int first, int last, Size frame, float delay) {
    Animation animation;
    animation.delay = delay;
    for (int index = first; index <= last; ++index) {
        // The pattern is known only at run time, hence fmt::runtime; it needs a placeholder for
        // the index. Both ends count, so 1 to 3 makes three frames.
        animation.frames.push_back(corner_piece(pictures().picture(fmt::format(fmt::runtime(pattern), index)), frame));
    }
    pictures().store_animation(key, std::move(animation));
}

void add_name_plates(Node& layer, const std::string& own, const std::string& opponent) {
    constexpr Color kNameColor{191, 71, 99};
    const DisplayManager& display = *DisplayManager::Inst();
    for (const bool left : {true, false}) {
        auto plate = Sprite::create("res/pic/pk/pk_kuang7.png");
        // One picture serves both sides. The right plate is mirrored, so its label moves from 0.56
        // to 0.45 of the width.
        plate->set_flipped_x(!left);
        plate->set_anchor({0.5f, 1});
        plate->add_at(Label::create(left ? own : opponent, font(27), kNameColor, {0.8f * plate->width(), 27}),
                      plate->at(left ? 0.56f : 0.45f, 0.5f));
        layer.add_at(plate, {(left ? 0.22f : 0.78f) * display.W(), display.H() - 15}, 5);
    }
}

}  // namespace vardel::duel
