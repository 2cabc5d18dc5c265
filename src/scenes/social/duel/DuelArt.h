// What the duel's lobby, replay and settlement share: blessings and their bonus, the outcome of two totals, the
// reward line of the theme's rules, the twinkle of the frames' stars and the figures cut out by a stencil.
#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Clip.h"
#include "engine/Label.h"

namespace vardel::duel {

enum class Outcome { Win, Draw, Loss };

/// Higher wins; the same is a draw.
Outcome outcome_of(int own, int opponent);

/// A blessing's id is its type times 100 plus its percent; 0 is none.
struct Blessing {
    int type = 0;
    int percent = 0;
    static Blessing of(int id) { return {id / 100, id % 100}; }
};

/// The four contests, in the order in which the replay shows them.
enum class Category { Match, Charm, Popularity, Luck };
inline constexpr std::array kContests{Category::Match, Category::Charm, Category::Popularity, Category::Luck};

enum BlessingType { kNoBlessing = 0, kMatch = 1, kPopularity = 2, kCharm = 3, kLuck = 4, kAllFour = 5 };

/// Whether a blessing of this type raises the category.
bool raises(int type, Category category);
/// A score raised by a percent: only above 0, and cut to a whole number; the server pays by the same rule.
int raised(int score, int percent);

/// The four scores of one side, by category.
using Scores = std::array<int, 4>;
int& score_of(Scores& scores, Category category);
int total_of(const Scores& scores);
/// The scores after a blessing.
Scores blessed(Scores scores, Blessing blessing);

/// The opponent's house behind her in the replay (eight pictures) and in the settlement (four), from one roll.
int replay_house(int roll);
int settlement_house(int roll);

/// A star that brightens and dims by turns, 20 a tick.
struct Twinkle {
    int opacity = 255;
    bool rising = true;
    /// 50 to 254, rising unless the draw was 0.
    static Twinkle random();
    void step();
};

Font font(float size);

/// The value of a reward rule: "%d分%d" for a win, "%d分" otherwise; what is missing reads as 0.
std::string reward_text(const Value& rules, Outcome outcome);
/// The win's currency icon, after the label's text; none for another type.
void add_currency_icon(Label& label, const std::string& type);
/// The rule's text in a label, with the icon on a win.
Ref<Label> reward_label(const Value& rules, Outcome outcome, Size box = {});

/// A clipping node cut by the stencil picture, as the duel's frames cut the figures.
Ref<ClipStencil> figure_clip(std::string_view stencil, float scale, Vec2 position, Vec2 anchor = {0.5f, 0.5f});
/// The body, the face and the outfit, centred on (x, y) in the clip.
void draw_figure(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit);

/// The two players' name plates along the top, the own one on the left.
void add_name_plates(Node& layer, const std::string& own, const std::string& opponent);

/// The frames of an animation, each the same size from the corner of its picture.
void store_animation(const std::string& key, std::string_view pattern, int first, int last, Size frame, float delay);

}  // namespace vardel::duel
