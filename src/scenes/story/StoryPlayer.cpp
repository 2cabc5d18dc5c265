/*
 * Sets up a story chapter, keeps its background moving with the device's tilt, and closes it when
 * the player exits, the script fails or the story ends. The constructor makes the holder, then
 * init_with_story_id loads the script, builds the box, bar and labels inside that holder, and
 * hands the first line to dialogueControl. The current line in dialogItem drives the rest, and a
 * null there makes on_enter give the chapter up. Touches are locked by setting busy together with
 * disabling touch; openTouch undoes both and resets the touch count.
 */
#include "scenes/story/StoryPlayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {
namespace {

constexpr auto kRingAnimation = "quanStr";
constexpr auto kTitlePlate = "res/pic/qingjingScene/storyscene/qj_shangkuang.png";
constexpr auto kBox = "res/pic/qingjingScene/storyscene/qj_di.png";
constexpr auto kRing = "res/pic/qingjingScene/storyscene/qj_act1.png";
constexpr auto kNamePlate = "res/pic/qingjingScene/storyscene/qj_namekuang.png";
constexpr int kTitleDepth = 50, kHolderDepth = 10;
constexpr Color kDarkText{80, 63, 68};

Font ui_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

/// Each frame is the corner of its picture, of the ring's own size.
Animation ring_animation() {
    // The ring sprite starts on picture 1, so the loop begins with picture 2 to make the first
    // change visible. Two frames of 0.3 s give a cycle of 0.6 s.
    Animation ring{.delay = 0.3f};
    for (int frame : {2, 1}) {
        ring.frames.push_back(corner_piece(
            pictures().picture(fmt::format("res/pic/qingjingScene/storyscene/qj_act{}.png", frame)), {107, 107}));
    }
    return ring;
}

}  // namespace

StoryPlayer::StoryPlayer(Chapters chapters) : chapters_(chapters) {
    set_touch_enabled(true);
    set_swallows_touches(true);
    holder_ = add(Node::create(), kHolderDepth);
    // Each dialogue starts its own review log.
    DataManager::Inst()->setStoryLabelArr(Value::array());
    DataManager::Inst()->setFastForward(true);
    // Has to be stored before init_with_story_id runs, which fetches it by name for the ring.
    pictures().store_animation(kRingAnimation, ring_animation());
}

StoryPlayer::~StoryPlayer() = default;

bool StoryPlayer::init_with_story_id(int id) {
    storyId = id;
    nextIndex = 0;
    shownLength = contentLength = 0;
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();

    auto* plate = add_at(Sprite::create(kTitlePlate), {w / 2, h * 0.97f}, kTitleDepth);
    const std::string title = is_paid() ? DisplayManager::GetOffTheName2(id) : DisplayManager::GetOffTheName(id);
    plate->add_at(Label::create(title, ui_font(30)), plate->middle());

    const std::string file = is_paid() ? DisplayManager::GetOffTheNumber2(id) : DisplayManager::GetOffTheNumber(id);
    const char* folder = is_paid() ? "res/vipStory/80100/" : "res/story/80100/";
    // The assignment inside the condition is deliberate: it runs once the script has loaded, so a
    // missing file name or a failed load leaves dialogItem null for on_enter to find.
    if (file.empty() || !load_lines(folder + file) || !(dialogItem = line_at(0))) {
        abandon("the chapter has no script");
        return false;
    }
    init(dialogItem);

    // Anchored at its bottom edge and placed at -420, the box starts below the screen's lower
    // edge. addButton uses the same 420 to line the bar up with the box's top.
    box_ = holder_->add_anchored(Sprite::create(kBox), {0.5f, 0}, {w / 2, -420}, 10, kBoxTag);
    const Size box = box_->size();
    auto ring = Sprite::create(kRing);
    ring->run(act::forever(act::animate(pictures().animation(kRingAnimation))));
    ring->set_visible(false);
    box_->add_at(ring, {0.96f * box.width, -12}, 100, kRingTag);
    addButton();

    namePlate_ = box_->add_at(Sprite::create(kNamePlate), {0.15f * box.width, box.height - 10});
    namePlate_->set_visible(false);
    auto name = Label::create("", ui_font(27));
    name->set_outline(kWhite, 0.4f);
    nameLabel_ = namePlate_->add_at(name, namePlate_->middle(), 8, kNameTag);

    const float text_width = is_paid() ? 0.8f : 0.85f;
    auto text = Label::create("", ui_font(25), kDarkText, {text_width * box.width, 0.6f * box.height}, HAlign::Left,
                              VAlign::Top);
    textLabel_ = box_->add_anchored(text, {0, 0}, {0.11f * box.width, 25}, 8, kTextTag);

    // Comes last because staging a line needs the box, name plate and text label built above.
    dialogueControl(dialogItem);
    every(0.1f, &StoryPlayer::gengxin);
    return true;
}

// Before the player is on stage there is no scene to leave, so the call just locks input and
// returns; on_enter then calls it again because dialogItem is still null.
void StoryPlayer::abandon(const char* why) {
    log_warning("story: chapter {}, line {}: {}", storyId, nextIndex, why);
    busy = true;
    set_touch_enabled(false);
    if (!is_on_stage()) return;  // The entering step tries again.
    stop_typewriter();
    leave();
    // After the change of scene, so that the toast shows on the chapter select.
    stage().deliver([] { PromptLayer::show("劇情資料有誤,請稍後再試"); });
}

void StoryPlayer::on_enter() {
    BaseScene::on_enter();
    set_tilt_enabled(true);
    openChat(false);
    hideBaseScene();
    if (!dialogItem) {
        abandon("the chapter has no script");
        return;
    }
    observe_end_reply();
    observe(notify::kLabelColorFhCallBack, [this] { LabelColorFhCallBack(); });
}

void StoryPlayer::on_exit() {
    busy = true;
    set_touch_enabled(false);
    set_tilt_enabled(false);
    cancel_timers();
    stop_observing();
    pictures().purge_unused();
    BaseScene::on_exit();
}

void StoryPlayer::keyBackStatus(float) {
    back_key.arm(*this, 0);
}

void StoryPlayer::fhCallBack() {
    DataManager::Inst()->onClick(is_paid() ? "vip情景界面" : "剧情界面", "点击退出");
    AudioManager::Inst()->goback_effect();
    if (!is_paid()) {
        DataManager& store = *DataManager::Inst();
        if (store.getOpenGuideBool9()) store.setOpenGuideBool9(false);
        // The tutorial's own step may not be left.
        if (store.current_guide_step() == 8) return;
    }
    back_key.reset();
    leave();
}

void StoryPlayer::on_tilt(Vec2 gravity) {
    accelOffset = gravity.x * 50;
}

// Example: an offset of 80 with the limit of 70 moves the background to 70 beyond the middle and
// clears the offset, so without a new tilt reading the next tick glides it back to the middle. The
// 0.1 s move matches the timer's interval, which keeps the motion continuous.
void StoryPlayer::gengxin(float) {
    auto* background = child(kBackgroundTag);
    if (!background) return;
    const float middle = DisplayManager::Inst()->halfW();
    const float limit = settings().get_bool("iPhoneOriPad") ? 10 : 70;
    float x = middle + accelOffset;
    if (x > middle + limit || x < middle - limit) {
        x = std::clamp(x, middle - limit, middle + limit);
        accelOffset = 0;
    }
    background->run(act::move_to(0.1f, {x, background->y()}));
}

void StoryPlayer::openTouch(float) {
    // on_touch_began acts on a count of exactly 1, so without this reset the next touch would be
    // swallowed.
    touchCount = 0;
    busy = false;
    set_touch_enabled(true);
}

int StoryPlayer::speaker_id() const {
    // atoi turns an empty or non-numeric id into 0, which speaker_gets_card treats as no speaker.
    return dialogItem ? std::atoi(dialogItem->getNameId().c_str()) : 0;
}

void StoryPlayer::finish_chapter(int kind, std::string flag) {
    fastForwardOn = fastForwardMemo = reviewOpen = reviewMemo = autoPlayOn = autoPlayMemo = false;
    set_toggles_off();
    // The typewriter stops, so that its next tick does not turn touch back on while the end is reported.
    stop_typewriter();
    busy = true;
    set_touch_enabled(false);
    // send_end takes no arguments, so the result has to be in these members before it is called.
    endKind = kind;
    endFlag = std::move(flag);
    Loading2::Inst()->show_loading();
    send_end();
}

// Changes the pictures and leaves the flags to the caller. The pointers are null until addButton
// has run.
void StoryPlayer::set_toggles_off() {
    if (fastForwardToggle) fastForwardToggle->set_index(0);
    if (autoPlayToggle) autoPlayToggle->set_index(0);
}

}  // namespace vardel
