/*
 * Plays back a duel from scores already held in the competition data, as a chain of timed steps in
 * which one schedules the next. Four contests show a badge for either side and feed two running
 * counters. A board then lists the scores, the blessings raise some of them, and the totals are
 * worked out afresh to decide the outcome. The steps share the score tables, the totals and
 * pointers to placed sprites, so their order matters: the board must exist before blessings are
 * shown, and blessings must be applied before the final totals. At the end JiesuanLayer receives
 * the totals and the house roll.
 */
#include "scenes/social/duel/PkLayer.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "scenes/social/SocialWidgets.h"
#include "scenes/social/duel/JiesuanLayer.h"
#include "ui/common/Loading2.h"

namespace vardel {

namespace {

using duel::Category;

constexpr Color kBlessingColor{231, 161, 127};
constexpr float kFigureScale = 1.05f;
constexpr auto kCounterDigits = "res/pic/pk/pk_number1.png";
constexpr auto kScoreDigits = "res/pic/pk/pk_number2.png";
constexpr Size kScoreGlyph{21, 27};
constexpr auto kWinnerDigits = "res/pic/pk/jiesuan/pk_number.png";
constexpr Size kWinnerGlyph{26, 35};
constexpr float kCounterTick = 0.01f;

struct ContestLook {
    const char* badge;
    const char* ring;
};
// Indexed by the contest number less one, so the order must match duel::kContests, from which
// creatScoreKuang takes the score. Contest 2 uses entry 1 in both tables; reordering one alone
// would put a badge over another category's score.
constexpr ContestLook kLooks[] = {
    {"res/pic/pk/pk_dapei2.png", "res/pic/pk/pk_dapei1.png"},
    {"res/pic/pk/pk_meili2.png", "res/pic/pk/pk_meili1.png"},
    {"res/pic/pk/pk_renqi2.png", "res/pic/pk/pk_renqi1.png"},
    {"res/pic/pk/pk_xingyun2.png", "res/pic/pk/pk_xingyun1.png"},
};

/// Where a category stands on the board: its counter, its percent picture and the hearts of the two sides.
struct BoardRow {
    // The numbers are fractions of the board's height. The widths are fixed where the pieces are
    // placed: 0.25 and 0.75 for counters and percents, 0.07 and 0.93 for hearts.
    Category category;
    float counter, percent, own_heart, opponent_heart;
};
// Runs from the top of the board down, with popularity before charm, unlike the contests. Rows are
// therefore matched by category, and row_tag turns the position in this table into a tag.
constexpr BoardRow kRows[] = {
    {Category::Match, 0.765f, 0.855f, 0.805f, 0.795f},
    {Category::Popularity, 0.595f, 0.685f, 0.63f, 0.62f},
    {Category::Charm, 0.43f, 0.515f, 0.465f, 0.46f},
    {Category::Luck, 0.26f, 0.35f, 0.305f, 0.295f},
};

struct BlessingText {
    const char* own;
    const char* opponent;
};
// Indexed by the blessing type less one; the last entry is the one for kAllFour.
constexpr BlessingText kBlessingTexts[] = {
    {"搭配增加{}%", "搭配加成{}%"}, {"人氣增加{}%", "人氣加成{}%"}, {"魅力增加{}%", "魅力加成{}%"},
    {"運氣增加{}%", "運氣加成{}%"}, {"總分增加{}%", "總分加成{}%"},
};

// For example, type 3 with 10 percent picks entry 2 and gives \"魅力增加10%\" for the own side and
// \"魅力加成10%\" for the opponent.
std::string blessing_text(duel::Blessing blessing, bool own) {
    // Rejects types outside the table before they become an index. This holds while kMatch is 1
    // and kAllFour is 5, the size of the table.
    if (blessing.type < duel::kMatch || blessing.type > duel::kAllFour) return "無";
    const BlessingText& text = kBlessingTexts[blessing.type - 1];
    // The pattern is chosen while running, so fmt cannot check it when compiling and needs
    // fmt::runtime. Each pattern must keep exactly one {}.
    return fmt::format(fmt::runtime(own ? text.own : text.opponent), blessing.percent);
}

// A side without an entry scores 0 in all categories, so the replay can still run to its end.
int category_score(const CompetitionItem* entry, Category category) {
    if (!entry) return 0;
    switch (category) {
        case Category::Match:
            return entry->getMatch();
        case Category::Charm:
            return entry->getCharm();
        case Category::Popularity:
            return entry->getPuplar();
        case Category::Luck:
            return entry->getLuck();
    }
    return 0;
}

constexpr Vec2 kCentre{0.5f, 0.5f};

// May return null when the label cannot be made, so callers test the result before placing it.
Ref<FlashNumberLabel> counter(int value) {
    auto label = FlashNumberLabel::create_with_atlas(kCounterDigits, std::to_string(value).c_str(), 0, kCounterTick);
    if (label) label->set_anchor(kCentre);
    return label;
}

}  // namespace

Ref<PkLayer> PkLayer::create_with_Layer(int ownType, int ownPercent, int opponentType, int opponentPercent) {
    auto layer = create();
    layer->init_with_Layer(ownType, ownPercent, opponentType, opponentPercent);
    return layer;
}

Ref<Scene> PkLayer::scene() {
    return Scene::with(create());
}

// Both entries are taken once, here, and held for the whole replay, so the names, outfits and
// scores come from the same two objects. Either may be null, and the code below checks for that.
PkLayer::PkLayer()
    : own_(DataManager::Inst()->getCompetition()->getSelf()),
      opponent_(DataManager::Inst()->getCompetition()->getOpponent()) {}

PkLayer::~PkLayer() = default;

// Gives the eight counters of the board distinct tags: rows 0 to 3 give 273 to 1092 for the own
// side and 1365 to 2184 for the opponent. Own popularity is row 1, so 273 * 2 = 546; the
// opponent's charm is row 2, so 273 * 7 = 1911.
int PkLayer::row_tag(bool own, Category category) {
    constexpr int kStep = 273;
    int row = 0;
    for (int index = 0; index < 4; ++index) {
        if (kRows[index].category == category) row = index;
    }
    return kStep * (row + 1 + (own ? 0 : 4));
}

// The blessings must be stored before creat_zhufuKuang writes them out, and the animations before
// creatDuijue looks one up by name. The first contest starts half a second after the picture is
// built.
void PkLayer::init_with_Layer(int ownType, int ownPercent, int opponentType, int opponentPercent) {
    own_blessing_ = {ownType, ownPercent};
    opponent_blessing_ = {opponentType, opponentPercent};
    creatAnimation();
    creat_view();
    creat_nameKuang();
    creat_zhufuKuang();
    creatDuijue();
    creat_Man1();
    creat_Man2();
    after(0.5f, &PkLayer::creatScoreAnimation1);
}

// Registers the frame animations under names that later steps pass to pictures().animation, so a
// name changed here must change there too.
void PkLayer::creatAnimation() {
    duel::store_animation("quanStr", "res/pic/pk/pk_quan{}.png", 1, 3, {356, 356}, 0.4f);
    duel::store_animation("huangguanStr", "res/pic/pk/animation/pk_huangguan{}.png", 1, 6, {44, 42}, 0.2f);
    duel::store_animation("leftXinStr", "res/pic/pk/animation/pk_leftXin{}.png", 1, 5, {71, 73}, 0.3f);
    duel::store_animation("rightXinStr", "res/pic/pk/animation/pk_rightXin{}.png", 1, 5, {76, 61}, 0.3f);
    duel::store_animation("leftSuiStr", "res/pic/pk/animation/pk_leftSui{}.png", 1, 3, {74, 55}, 0.3f);
    duel::store_animation("rightSuiStr", "res/pic/pk/animation/pk_rightSui{}.png", 1, 3, {74, 55}, 0.3f);
}

// The running counters start at 0 and sit on the header, at 28 and 72 percent of its width. They
// are of two classes, which is why the own side is updated through set_new_number and the opponent
// through set_new_number2.
void PkLayer::creat_view() {
    const DisplayManager& display = *DisplayManager::Inst();
    Sprite* header = add_at(Sprite::create("res/pic/pk/pk_huangguan4.png"), display.center(), 5);
    auto own = counter(0);
    auto opponent = FlashNumberLabel2::create_with_atlas2(kCounterDigits, "0", 0, kCounterTick);
    if (opponent) opponent->set_anchor(kCentre);
    // A counter that could not be made leaves its member null, and later updates skip it.
    if (own) own_counter_ = header->add_at(own, header->at(0.28f, 0.908f), 1);
    if (opponent) opponent_counter_ = header->add_at(opponent, header->at(0.72f, 0.908f), 1);
}

void PkLayer::creat_nameKuang() {
    duel::add_name_plates(*this, own_ ? own_->getNickname() : "", opponent_ ? opponent_->getNickname() : "");
}

void PkLayer::creat_zhufuKuang() {
    const DisplayManager& display = *DisplayManager::Inst();
    for (const bool own : {true, false}) {
        auto plate = Sprite::create("res/pic/pk/pk_kuang6.png");
        plate->set_flipped_x(!own);
        // The own plate hangs by its right edge and the opponent's mirrored plate by its left, 3
        // units either side of the middle. With a width of 640 the edges are at 317 and 323.
        plate->set_anchor({own ? 1.0f : 0.0f, 0});
        plate->add_at(Label::create(blessing_text(own ? own_blessing_ : opponent_blessing_, own), duel::font(25),
                                    kBlessingColor, {0.9f * plate->width(), 25}),
                      plate->at(0.5f, 0.46f));
        add_at(plate, {0.5f * display.W() + (own ? -3.0f : 3.0f), 2}, 5);
    }
}

// Stacks four pictures on one spot, in the order of their depths. Their pointers are kept because
// creatJiesuan later moves two of them up and hides the other two.
void PkLayer::creatDuijue() {
    const DisplayManager& display = *DisplayManager::Inst();
    const Vec2 at{0.51f * display.W(), 0.65f * display.H()};
    versus_ = add_at(Sprite::create("res/pic/pk/pk_duijue1.png"), at, 15);
    glow_ = add_at(Sprite::create("res/pic/pk/pk_guang2.png"), at, 16);
    glow_->run(act::forever(act::rotate_by(6, 360)));
    ring_ = add_at(Sprite::create("res/pic/pk/pk_quan1.png"), at, 17);
    ring_->run(act::forever(act::animate(pictures().animation("quanStr"))));
    result_ = add_at(Sprite::create("res/pic/pk/jiesuan/pk_jiesuan.png"), at, 18);
}

// The clip is anchored by its right edge at the middle of the screen, so it covers the left half.
// The own side has a fixed house, and the figure's height is taken from the height of that house
// picture.
void PkLayer::creat_Man1() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float W = display.W(), H = display.H();
    auto clip = duel::figure_clip("res/pic/pk/pk_moban4.png", 1, {0.5f * W, 0.5f * H}, {1, 0.5f});
    ClipStencil* half = add(clip, 0);
    Sprite* house = half->add_at(Sprite::create("res/pic/house/house_1.png"), {0.25f * W, 0.5f * H}, 2);
    half->add_anchored(Sprite::create("res/pic/pk/pk_moban6.png"), {1, 0.5f}, {0.5f * W, 0.5f * H}, 3);
    if (own_) initClothes(*half, 0.4f * W, 0.54f * house->height(), kFigureScale, false, own_->getOndress());
}

void PkLayer::creat_Man2() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float W = display.W(), H = display.H();
    // The roll is kept in a member because nextLayer2 passes it on, which lets the settlement pick
    // the same house for the opponent. Drawing again there could change the house between the two
    // screens.
    roll_ = random_remainder(100);
    auto clip = duel::figure_clip("res/pic/pk/pk_moban5.png", 1, {0.5f * W, 0.5f * H}, {0, 0.5f});
    ClipStencil* half = add(clip, 0, kOpponentTag);
    Sprite* house = half->add_at(Sprite::create(fmt::format("res/pic/house/house_{}.png", duel::replay_house(roll_))),
                                 {0.75f * W, 0.5f * H}, 2);
    half->add_anchored(Sprite::create("res/pic/pk/pk_moban6.png"), {0, 0.5f}, {0.5f * W, 0.5f * H}, 3);
    if (opponent_) {
        initClothes(*half, 0.91f * W, 0.54f * house->height(), kFigureScale, false, opponent_->getOndress());
    }
}

void PkLayer::initClothes(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit) {
    duel::draw_figure(clip, x, y, scale, flip, outfit);
}

// Starts a contest and books the next one 2 seconds later. The gap must stay longer than the
// badge's 1.6 seconds of movement and the 1.4 seconds before updateScore.
void PkLayer::creatScoreAnimation1() {
    creatScoreKuang(1);
    after(2.0f, &PkLayer::creatScoreAnimation2);
}

void PkLayer::creatScoreAnimation2() {
    creatScoreKuang(2);
    after(2.0f, &PkLayer::creatScoreAnimation3);
}

void PkLayer::creatScoreAnimation3() {
    creatScoreKuang(3);
    after(2.0f, &PkLayer::creatScoreAnimation4);
}

// The last contest leads to the board instead of another contest.
void PkLayer::creatScoreAnimation4() {
    creatScoreKuang(4);
    after(2.0f, &PkLayer::creatJiesuan);
}

// The contest runs from 1 to 4; other values would index outside kLooks. The tag set at the end is
// how the next contest finds this badge to remove it.
Ref<Sprite> PkLayer::badge(int contest, bool own, int score) {
    const ContestLook& look = kLooks[contest - 1];
    auto picture = Sprite::create(look.badge);
    auto ring = Sprite::create(look.ring);
    ring->run(act::forever(act::rotate_by(10, 360)));
    // The ring and the number fade through actions of their own, timed to the badge: its moves
    // take 0.9 seconds and its fade starts 0.4 later, which is the same 1.3.
    ring->run(act::sequence({act::delay(1.3f), act::fade_out(0.3f)}));
    picture->add_at(ring, picture->middle());
    auto label = AtlasLabel::create(":" + std::to_string(score), kScoreDigits, kScoreGlyph);
    label->set_anchor(kCentre);
    label->run(act::sequence({act::delay(1.3f), act::fade_out(0.3f)}));
    picture->add_at(label, picture->at(0.5f, 0.35f), 1);
    picture->set_tag(own ? kOwnBadgeTag : kOpponentBadgeTag);
    return picture;
}

// Shows one contest and records its scores. It fills pair_own_ and pair_opponent_ for updateScore,
// and also the per-category tables that bless_side and creatJiesuan3 work on later.
void PkLayer::creatScoreKuang(int contest) {
    for (const int tag : {kOwnBadgeTag, kOpponentBadgeTag}) {
        // Finds nothing in the first contest; from the second on it clears the faded pair of the
        // contest before.
        if (Node* old = child(tag)) {
            old->remove_children();
            old->remove();
        }
    }
    AudioManager::Inst()->pk_shangsheng_effect();
    const Category category = duel::kContests[contest - 1];
    pair_own_ = category_score(own_.get(), category);
    pair_opponent_ = category_score(opponent_.get(), category);
    // score_of gives a reference into the table, so this assignment stores the score.
    duel::score_of(own_scores_, category) = pair_own_;
    duel::score_of(opponent_scores_, category) = pair_opponent_;
    const duel::Outcome result = duel::outcome_of(pair_own_, pair_opponent_);

    const DisplayManager& display = *DisplayManager::Inst();
    const float H = display.H();
    for (const bool own : {true, false}) {
        const float x = (own ? 0.25f : 0.75f) * display.W();
        // A draw makes this false for both sides, so both badges end at the lower height.
        const bool won = own ? result == duel::Outcome::Win : result == duel::Outcome::Loss;
        Sprite* placed = add_at(badge(contest, own, own ? pair_own_ : pair_opponent_), {x, -300}, 50);
        // The badge comes in from below the screen, bounces twice and then rises while fading.
        // With a height of 1000 it goes to 415, 400, 415 and 400, then to 800 for the winner or
        // 550 otherwise. The steps add up to 1.6 seconds.
        placed->run(act::sequence({
            act::move_to(0.5f, {x, 0.4f * H + 15}),
            act::move_to(0.1f, {x, 0.4f * H}),
            act::move_to(0.2f, {x, 0.4f * H + 15}),
            act::move_to(0.1f, {x, 0.4f * H}),
            act::together({act::move_to(0.7f, {x, (won ? 0.8f : 0.55f) * H}),
                           act::sequence({act::delay(0.4f), act::fade_out(0.3f)})}),
        }));
    }
    // Must fire before the next contest overwrites the pair, or a score would be lost and another
    // counted twice. At 1.4 seconds it falls within the badge's fade.
    after(1.4f, &PkLayer::updateScore);
}

// Adds the unblessed scores of the current contest. These sums feed the counters during the
// contests; creatJiesuan3 later replaces them with the blessed totals.
void PkLayer::updateScore() {
    own_total_ += pair_own_;
    opponent_total_ += pair_opponent_;
    if (own_counter_) own_counter_->set_new_number(std::to_string(own_total_).c_str());
    if (opponent_counter_) opponent_counter_->set_new_number2(std::to_string(opponent_total_).c_str());
}

// Makes a node pop in: hidden for 0.5 seconds, then grown past full size and settled back. It
// takes 1.3 seconds in all, so it is over before creatJiesuan2 starts at 1.5.
void PkLayer::jiesuanAnimation(Node& node) {
    node.set_visible(false);
    node.set_scale(0.2f);
    node.run(act::sequence({act::delay(0.5f), act::show(), act::scale_to(0.5f, 1.05f), act::scale_to(0.3f, 1)}));
}

// The board lies at depth 14, just under the versus pictures, which are moved up to make room for
// it.
void PkLayer::creatJiesuan() {
    const DisplayManager& display = *DisplayManager::Inst();
    const Vec2 up{0.51f * display.W(), 0.72f * display.H()};
    versus_->run(act::move_to(0.8f, up));
    result_->run(act::move_to(0.8f, up));
    glow_->set_visible(false);
    ring_->set_visible(false);

    board_ =
        add_at(Sprite::create("res/pic/pk/jiesuan/pk_jiesuankuang.png"), {0.5f * display.W(), 0.49f * display.H()}, 14);
    jiesuanAnimation(*board_);
    for (const BoardRow& row : kRows) {
        for (const bool own : {true, false}) {
            // Read from the entries again, so the board first shows the scores without blessings;
            // bless_side then rolls the raised ones to their new values.
            const int score = category_score(own ? own_.get() : opponent_.get(), row.category);
            auto number = counter(score);
            if (!number) continue;
            // The tag lets bless_side find this counter again. A counter that could not be made is
            // left out, and the lookup there allows for it.
            Node* placed =
                board_->add_at(number, board_->at(own ? 0.25f : 0.75f, row.counter), 1, row_tag(own, row.category));
            jiesuanAnimation(*placed);
        }
    }
    after(1.5f, &PkLayer::creatJiesuan2);
}

void PkLayer::flashNumberAnimation(Node& node, bool own) {
    node.run(act::move_by(0.5f, {own ? -20.0f : 20.0f, 0}));
}

// Raises the stored scores of one side and shows the change on its board rows. It alters the table
// in place, so a second call for the same side would raise scores that are already raised.
void PkLayer::bless_side(bool own) {
    const duel::Blessing blessing = own ? own_blessing_ : opponent_blessing_;
    duel::Scores& scores = own ? own_scores_ : opponent_scores_;
    for (const BoardRow& row : kRows) {
        if (!duel::raises(blessing.type, row.category)) continue;
        // A reference again, so the raised value stays in the table for total_of.
        int& score = duel::score_of(scores, row.category);
        score = duel::raised(score, blessing.percent);
        if (auto* number = board_->child<FlashNumberLabel>(row_tag(own, row.category))) {
            number->set_new_number(std::to_string(score).c_str());
        }
        // The percent is part of the picture's name, so 10 loads pk_10.png; a new percent value
        // needs a picture of its own.
        auto percent = Sprite::create(fmt::format("res/pic/pk/pk_{}.png", blessing.percent));
        percent->set_scale(0.8f);
        Sprite* placed = board_->add_at(percent, board_->at(own ? 0.25f : 0.75f, row.percent), 2);
        flashNumberAnimation(*placed, own);
        // A blessing on a single category gets a turning, blinking glow; one on all four shows its
        // percents and hearts without it.
        if (blessing.type != duel::kAllFour) {
            auto glow = Sprite::create("res/pic/pk/pk_guang4.png");
            glow->run(act::forever(act::together(
                {act::rotate_by(1.0f, 50),
                 act::sequence({act::fade_out(0.3f), act::delay(0.2f), act::fade_in(0.3f), act::delay(0.2f)})})));
            placed->add_at(glow, placed->at(0.9f, 0.9f));
        }
        auto heart =
            Sprite::create(own ? "res/pic/pk/animation/pk_leftXin1.png" : "res/pic/pk/animation/pk_rightXin1.png");
        heart->run(act::forever(act::animate(pictures().animation(own ? "leftXinStr" : "rightXinStr"))));
        board_->add_at(heart, board_->at(own ? 0.07f : 0.93f, own ? row.own_heart : row.opponent_heart), 17);
    }
}

// Both sides must be blessed before creatJiesuan3 adds up the tables. The second in between leaves
// time for the percents to slide outwards.
void PkLayer::creatJiesuan2() {
    bless_side(true);
    bless_side(false);
    after(1.0f, &PkLayer::creatJiesuan3);
}

// Replaces the running sums with the sums of the blessed scores, so the outcome can differ from
// what the counters suggested. If they stood at 400 to 410 and a blessing lifts the own total to
// 420, the result is a win.
void PkLayer::creatJiesuan3() {
    own_total_ = duel::total_of(own_scores_);
    opponent_total_ = duel::total_of(opponent_scores_);
    AudioManager::Inst()->pk_wenzi_effect();
    outcome_ = duel::outcome_of(own_total_, opponent_total_);
    const bool draw = outcome_ == duel::Outcome::Draw;

    Vec2 winner_at;
    for (const bool own : {true, false}) {
        const bool winner = own ? outcome_ == duel::Outcome::Win : outcome_ == duel::Outcome::Loss;
        auto label =
            winner ? AtlasLabel::create(std::to_string(own ? own_total_ : opponent_total_), kWinnerDigits, kWinnerGlyph)
                   : AtlasLabel::create(std::to_string(own ? own_total_ : opponent_total_), kScoreDigits, kScoreGlyph);
        label->set_anchor(kCentre);
        const Vec2 at = board_->at(own ? 0.25f : 0.75f, 0.07f);
        // Remembered for the stars. In a draw it stays unset, and the branch that makes the stars
        // is not taken.
        if (winner) winner_at = at;
        label->set_visible(false);
        label->set_scale(0.2f);
        const float first = winner ? 1.2f : 1.05f;
        const float then = winner ? 1.1f : (draw && !own ? 1.1f : 1.0f);
        label->run(
            act::sequence({act::delay(0.5f), act::show(), act::scale_to(0.5f, first), act::scale_to(0.3f, then)}));
        board_->add_at(label, at);
    }

    if (draw) {
        // A draw has no crown step, so it goes straight to the end after 2.1 seconds; a decided
        // duel takes 1.3 plus 1.2, which is 2.5.
        after(2.1f, &PkLayer::nextLayer1);
    } else {
        after(1.3f, &PkLayer::creatJiesuan4);
        for (int index = 0; index < kStars; ++index) {
            auto star = Sprite::create(fmt::format("res/pic/pk/animation/pk_xingxing{}.png", index + 1));
            // Random starting values keep the three stars from blinking in step.
            twinkles_[index] = duel::Twinkle::random();
            star->set_opacity(twinkles_[index].opacity);
            stars_[index] = board_->add_at(star, winner_at, 12);
        }
        every(0.1f, &PkLayer::updateOpacity);
    }
    // Brings the header counters from the plain sums to the blessed totals, so they agree with the
    // board.
    if (own_counter_) own_counter_->set_new_number(std::to_string(own_total_).c_str());
    if (opponent_counter_) opponent_counter_->set_new_number2(std::to_string(opponent_total_).c_str());
}

// Moves one step on each tick of the 0.1 second timer and ignores the elapsed time, so the
// blinking speed depends on that interval.
void PkLayer::updateOpacity(float) {
    for (int index = 0; index < kStars; ++index) {
        twinkles_[index].step();
        if (stars_[index]) stars_[index]->set_opacity(twinkles_[index].opacity);
    }
}

// Reached only after a win or a loss, so anything but a win places the crown on the opponent's
// side. The crown's animation plays once.
void PkLayer::creatJiesuan4() {
    auto crown = Sprite::create("res/pic/pk/animation/pk_huangguan1.png");
    crown->run(act::animate(pictures().animation("huangguanStr")));
    board_->add_at(crown, board_->at(outcome_ == duel::Outcome::Win ? 0.25f : 0.75f, 0.17f));
    after(1.2f, &PkLayer::nextLayer1);
}

// The loading cover shown here is taken away by nextLayer2 half a second later; the two must stay
// paired.
void PkLayer::nextLayer1() {
    Loading2::Inst()->show_loading();
    after(0.5f, &PkLayer::nextLayer2);
}

// The settlement works out the outcome again from these totals, so it must receive the blessed
// ones.
void PkLayer::nextLayer2() {
    Loading2::Inst()->remove();
    social::fade_to_layer(JiesuanLayer::create_with_Layer(own_total_, opponent_total_, roll_));
}

// The count is logged as 1, 2, 1, 2 and so on, and has no effect on the replay.
void PkLayer::on_back() {
    // The key is never armed here; a press is only counted.
    ++back_presses_;
    log_info("===== pkScene  children_num: {}", back_presses_);
    if (back_presses_ > 1) back_presses_ = 0;
}

// Cancels the pending step and the star timer first, so that none of them fires on a layer that
// has left the stage.
void PkLayer::on_exit() {
    cancel_timers();
    stop_observing();
    Layer::on_exit();
}

}  // namespace vardel
