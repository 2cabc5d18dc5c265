/*
 * Plays the animation that closes a chapter and then returns to chapter selection. The shared base
 * either shows a framed ending title or flies in four letters, while six rows of flowers keep
 * re-arming their own timers over both. The letters close the layer by themselves when they are
 * done, whereas a title stays until a touch. Both ways meet in closeCallBack, which acts once. The
 * two derived layers differ in the scene function they hand to the base.
 */
#include "scenes/story/StorySettlementOfTheAnimationLayer.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"

namespace vardel {
namespace {

constexpr auto kFolder = "res/pic/qingjingScene/animation/";
constexpr auto kEndingTitles = "story/storyAchievement";
constexpr float kFade = 0.6f;

// Positions are fractions of the screen: start and gather_x of its width, gather_y of its height.
// exit_seconds is the time of the flight out to the right.
struct Letter {
    const char* picture;
    float start, gather_x, gather_y, exit_seconds;
};
constexpr Letter kLetters[] = {
    {"qj_wan.png", 0.41f, 0.26f, 0.65f, 0.63f},
    {"qj_cheng.png", 0.47f, 0.42f, 0.67f, 0.61f},
    {"qj_zhang.png", 0.53f, 0.58f, 0.67f, 0.59f},
    {"qj_jie.png", 0.59f, 0.74f, 0.65f, 0.57f},
};

struct Streak {
    const char* picture;
    int z;
};
// Indexed by row - 1 in creatStar, so the table needs an entry for each of rows 1 to 3.
constexpr Streak kStreaks[] = {{"qj_xian11.png", 96}, {"qj_xian22.png", 94}, {"qj_xian33.png", 96}};

std::string picture(const char* name) {
    return std::string(kFolder) + name;
}

std::string row_name(int row) {
    return fmt::format("star{}", row);
}

}  // namespace

// Takes the function rather than a scene, so that chapter selection is built only when the layer
// closes. Swallowing touches keeps them from the story below.
ChapterSettlement::ChapterSettlement(Ref<Scene> (*chapter_select)())
    : ColorLayer({0, 0, 0, 0}), chapter_select_(chapter_select) {
    set_touch_enabled(true);
    set_swallows_touches(true);
}

// Every kind except Ending flies the letters and ignores the ending's name. The flower rows start
// in either case, each after its own random wait so that they do not come in step.
void ChapterSettlement::init_with_index(int kind, const std::string& ending) {
    if (kind == Ending) {
        show_ending(ending);
    } else {
        fly_letters();
    }
    for (int row = 1; row <= 6; ++row) arm_row(row, 0.5f + 0.2f * random_signed());
}

void ChapterSettlement::fly_letters() {
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    for (const Letter& letter : kLetters) {
        auto sprite = Sprite::create(picture(letter.picture));
        sprite->set_scale(1.6f);
        sprite->set_visible(false);
        const float gather = 0.3f + 0.1f * random_signed();
        const Vec2 point{letter.gather_x * w, letter.gather_y * h};
        // The pause is 2 - gather, so every letter leaves 2 seconds after it appears, however long
        // its random gathering took. The first letter then needs 0.63 to exit and 0.5 more to
        // wait, which closes the layer after 3.13 seconds.
        std::vector<Action> steps = {act::show(),
                                     act::together({act::move_to(gather, point), act::scale_to(gather, 1.1f)}),
                                     act::delay(2 - gather), act::move_to(letter.exit_seconds, {1.3f * w, point.y})};
        // The first letter is the slowest to leave; when it is gone, so is the layer.
        if (&letter == &kLetters[0]) {
            steps.push_back(act::delay(0.5f));
            steps.push_back(act::call([this] { closeCallBack(); }));
        }
        add_at(sprite, {letter.start * w, 0.8f * h}, 100)->run(act::sequence(std::move(steps)));
    }
}

void ChapterSettlement::show_ending(const std::string& ending) {
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    auto* frame = add_at(Sprite::create(picture("qj_jiejukuang2.png")), {0.5f * w, 0.65f * h}, 100);
    // An ending that the table lacks shows no title rather than failing.
    const std::string title = AppUtil::table_text(AppUtil::read_json_file(kEndingTitles).to_value()[ending]);
    // The title is a child of the frame and placed by fractions of the frame's size, so it follows
    // the frame if that moves.
    frame->add_at(Label::create(title, {DisplayManager::fangzhengFont(), 40}, {80, 63, 68}), frame->at(0.5f, 0.26f), 5);
}

// Each row has a timer under its own name, such as "star2", so the six rows run independently of
// one another.
void ChapterSettlement::arm_row(int row, float interval) {
    after(interval, row_name(row), [this, row] { creatStar(row); });
}

// Sends one flower across the screen, from 200 left of it to 50 past its right edge, and arms the
// same row again at the end, which keeps the row going while the layer lives. The turn of 1800
// degrees is five full rotations in 2 seconds, whatever the flight time.
void ChapterSettlement::creatStar(int row) {
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    // The draws are taken one by one, in a fixed order, so that a run repeats from its seed whatever the compiler.
    auto flower = Sprite::create(picture(fmt::format("qj_hua{}.png", row).c_str()));
    const float start_y = h * (0.65f + 0.1f * random_signed());
    flower->set_scale(0.25f + 0.05f * random_signed());
    const float end_y = h * (0.65f + 0.1f * random_signed());
    const float flight = 2 + 0.4f * random_signed();
    add_at(flower, {-200, start_y}, 90)
        ->run(act::together({act::move_to(flight, {w + 50, end_y}), act::rotate_by(2, 1800)}));
    // Rows 4 to 6 send flowers only; kStreaks has no entry for them.
    if (row <= 3) {
        const Streak& streak = kStreaks[row - 1];
        const float streak_y = h * (0.6f + 0.1f * random_signed());
        add_at(Sprite::create(picture(streak.picture)), {0, streak_y}, streak.z)
            ->run(act::move_by(0.6f + 0.2f * random_signed(), {1.4f * w, 0}));
    }
    arm_row(row, 1 + 0.2f * random_signed());
}

// A touch cuts the animation short. The money notice is posted before closing, while the layer is
// still in place.
bool ChapterSettlement::on_touch_began(const Touch&) {
    post(notify::kUpdataMoney);
    closeCallBack();
    return true;
}

// A touch and the first letter's last step can both arrive here, so the flag lets only the first
// one change the scene.
void ChapterSettlement::closeCallBack() {
    if (closed_) return;
    closed_ = true;
    // remove() may drop the last other reference to the layer, and chapter_select_ is still read
    // after it, so this reference keeps the object alive until the end of the call.
    const Ref<ChapterSettlement> keep(this);
    remove();
    stage().replace_scene(chapter_select_(), kFade);
}

void ChapterSettlement::on_exit() {
    set_touch_enabled(false);
}

StorySettlementOfTheAnimationLayer::StorySettlementOfTheAnimationLayer() : ChapterSettlement(&QingjingScene::scene) {}

Ref<StorySettlementOfTheAnimationLayer> StorySettlementOfTheAnimationLayer::create_with_index(int kind,
                                                                                              const std::string& ending,
                                                                                              int pass_reward) {
    auto layer = make<StorySettlementOfTheAnimationLayer>();
    layer->pass_reward_ = pass_reward;
    layer->init_with_index(kind, ending);
    return layer;
}

VipStorySettlementOfTheAnimationLayer::VipStorySettlementOfTheAnimationLayer()
    : ChapterSettlement(&VipQingjingScene::scene) {}

Ref<VipStorySettlementOfTheAnimationLayer> VipStorySettlementOfTheAnimationLayer::create_with_index(
    int kind, const std::string& achievement) {
    auto layer = make<VipStorySettlementOfTheAnimationLayer>();
    layer->init_with_index(kind, achievement);
    return layer;
}

}  // namespace vardel
