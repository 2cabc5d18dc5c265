// What the player touches: the typewriter, the touch rules, the choices and the bar under the dialogue box.
#include <fmt/core.h>

#include <algorithm>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Utf8.h"
#include "scenes/story/StoryPlayer.h"
#include "ui/entry/GuideLayer.h"

namespace vardel {
namespace {

constexpr auto kStoryScene = "res/pic/qingjingScene/storyscene/";
constexpr Color kPressedTint{166, 166, 166};
// Dialogue lines collected into one page of the review log.
constexpr int kPageLines = 4;
constexpr float kChoiceHeights[] = {0.59f, 0.5f, 0.41f};
// Seconds each choice takes to slide in; the rising values make them arrive from top to bottom.
constexpr float kChoiceSlide[] = {0.5f, 0.6f, 0.7f};
/// Speakers who never get an introduction card: extras, and the off-duty look of a character.
constexpr int kNoCard[] = {1015, 1016, 1017, 1018, 1019, 1020, 1021, 1030, 1102, 1202};

std::string picture(const char* name) {
    return std::string(kStoryScene) + name;
}

/// The pressed look is the same picture, darkened.
Ref<Button> bar_button(const char* name, Button::Callback on_tap) {
    auto pressed = Sprite::create(picture(name));
    pressed->set_color(kPressedTint);
    return Button::with_looks(Sprite::create(picture(name)), pressed, {}, std::move(on_tap));
}

// The two inner buttons carry no callback of their own; the tap is handled by the toggle. Index 0
// is the off look and index 1 the on look.
Ref<Toggle> bar_toggle(const char* off, const char* on, Button::Callback on_tap) {
    return Toggle::create({bar_button(off, {}), bar_button(on, {})}, std::move(on_tap));
}

float choice_font_size(const std::string& text) {
    // size() counts bytes, and a Chinese character takes three in UTF-8. So 25 characters (75
    // bytes) still get 34, 28 characters (84 bytes) get 28, and 29 characters (87 bytes) drop to
    // 25.
    return text.size() <= 75 ? 34 : text.size() <= 85 ? 28 : 25;
}

}  // namespace

void StoryPlayer::init(DialogItem* line) {
    saidText = line->getSaid();
    // Counted in characters, not bytes, because the typewriter advances by characters and
    // getContentByLength cuts by the same unit.
    contentLength = utf8::length(saidText);
}

std::string StoryPlayer::getContentByLength(int length) const {
    return std::string(utf8::prefix(saidText, length));
}

bool StoryPlayer::speaker_gets_card() const {
    if (is_paid()) return false;
    const int speaker = speaker_id();
    if (speaker <= 0 || std::ranges::find(kNoCard, speaker) != std::end(kNoCard)) return false;
    // The speaker's id is itself the settings key. open_card sets it, so a character is introduced
    // once and later lines skip the card.
    return !settings().get_bool(std::to_string(speaker));
}

// Marks the speaker as introduced at once, so speaker_gets_card answers false from here on;
// callers must ask it first. The card appears after 0.3 s and has grown and spun twice by 0.9 s,
// and callers reopen touch at 1.5 s. The flag chosen by from_skip tells close_card how to carry
// on.
void StoryPlayer::open_card(bool from_skip) {
    const int speaker = speaker_id();
    busy = true;
    settings().set("openCollect", true);
    settings().set(std::to_string(speaker), true);
    settings().flush();
    introShowing = true;
    (from_skip ? introFromSkip : introFromTyping) = true;
    auto card = Sprite::create(fmt::format("res/pic/qingjingScene/intro/{}.png", speaker));
    card->set_scale(0.1f);
    card->set_visible(false);
    card->set_opacity(0);
    add_at(card, DisplayManager::Inst()->center(), 100, kIntroTag)
        ->run(act::sequence({act::delay(0.3f), act::show(),
                             act::together({act::scale_to(0.6f, 1), act::rotate_by(0.6f, 720), act::fade_in(0.4f)})}));
    // The holder carries both box and bar, so they disappear together while the card is still
    // growing; close_card brings them back.
    holder_->run(act::sequence({act::delay(0.5f), act::hide()}));
}

void StoryPlayer::show_ring() {
    if (quanShown) return;
    quanShown = true;
    if (auto* ring = box_->child(kRingTag)) ring->set_visible(true);
}

void StoryPlayer::end_of_line_typed() {
    // With a card due, the ring and the auto play step wait until close_card.
    if (speaker_gets_card()) {
        open_card(false);
        after_once(1.5f, &StoryPlayer::openTouch);
        return;
    }
    show_ring();
    if (autoPlayOn) {
        busy = true;
        set_touch_enabled(false);
        after_once(1, &StoryPlayer::getIndex);
    }
}

// One tick of the typewriter. It reopens touch unless skipping, review or a card forbids it, so
// code that locks touch for longer must also stop the typewriter or set one of those flags.
void StoryPlayer::logic(float) {
    busy = false;
    if (!fastForwardOn && !reviewOpen && !introFromTyping && !introFromSkip) openTouch();
    const std::string name = dialogItem->getName();
    namePlate_->set_visible(!name.empty());
    nameLabel_->set_text(name);

    // The old value is tested and the counter moves on. With a length of 3, the ticks ask for 1,
    // 2, 3 and 4 characters, and the fifth, seeing 4 > 3, closes the eyes animation and ends the
    // line.
    const int shown = shownLength++;
    if (shown > contentLength) {
        textLabel_->set_text(saidText);
        closeEyesAnimation();
        end_of_line_typed();
        return;
    }
    textLabel_->set_text(getContentByLength(shown + 1));
    if (!fastForwardOn) {
        arm_typewriter(0.1f);
        return;
    }
    // Fast-forward shows the line whole and moves on; the tick goes on, so that a line whose choices stop the skipping
    // still ends with its ring. The next line's staging restarts the typewriter, and a picture-only line stops it.
    shownLength = contentLength;
    // Keeping the counter at the full length means the end test above fails for as long as
    // skipping lasts, because shown then equals contentLength. Once skipping is off, the next tick
    // raises it and the one after ends the line.
    textLabel_->set_text(saidText);
    if (!speaker_gets_card()) {
        if (!is_paid()) closeEyesAnimation();
        after_once(0.1f, &StoryPlayer::getIndex);
        arm_typewriter(0.1f);
        return;
    }
    // A first meeting breaks off the skipping: neither the next line nor another tick is armed
    // here, and the modes are cleared so that the player goes on by hand.
    open_card(true);
    closeEyesAnimation();
    fastForwardOn = fastForwardMemo = reviewOpen = reviewMemo = autoPlayOn = autoPlayMemo = false;
    set_toggles_off();
    after_once(1.5f, &StoryPlayer::openTouch);
}

// The player's own touch rules take the place of the base's, so a touch here shows no spot.
bool StoryPlayer::on_touch_began(const Touch&) {
    // Returning true still claims the touch, so a locked player absorbs it without acting on it.
    if (busy) return true;
    if (introShowing) {
        // Closing the card returns before the touch is counted, so the following touch can still
        // advance the line.
        close_card();
        return true;
    }
    if (++touchCount != 1) return true;
    // Auto play may already have a step waiting; left in place, it would advance the story a
    // second time after this touch.
    cancel(&StoryPlayer::getIndex);
    const float next_after = autoPlayOn ? 0.5f : 0.3f;
    // A line in this state moves on without regard to how much text has been typed.
    if (dialogItem->getStates() == 4) {
        busy = true;
        set_touch_enabled(false);
        after(next_after, &StoryPlayer::getIndex);
    } else if (shownLength < contentLength) {
        // The typewriter shows the rest at its next tick and then ends the line.
        shownLength = contentLength;
        busy = true;
        set_touch_enabled(false);
        closeEyesAnimation();
        // With a card coming, the unlock is left to the card's own 1.5 s timer. Unlocking after
        // 0.5 s would let a touch close the card while it is still turning.
        if (!speaker_gets_card()) after_once(0.5f, &StoryPlayer::openTouch);
    } else {
        busy = true;
        set_touch_enabled(false);
        after(next_after, &StoryPlayer::getIndex);
    }
    return true;
}

// After a typed line the ring is still owed, and auto play resumes with its usual 1 s wait. After
// a skipped line neither follows, since open_card's caller has already switched the modes off.
void StoryPlayer::close_card() {
    introShowing = false;
    remove_child(kIntroTag);
    holder_->set_visible(true);
    if (!introFromTyping) {
        introFromSkip = false;
        return;
    }
    introFromTyping = false;
    show_ring();
    if (autoPlayOn) {
        busy = true;
        set_touch_enabled(false);
        after_once(1, &StoryPlayer::getIndex);
    }
}

// A line counts towards the page even if both name and text are empty. After six lines, one page
// of four is stored and the other two wait in labelPage, which button2CallBack hands to the review
// separately.
void StoryPlayer::recordLabel(DialogItem* line) {
    const std::string name = line->getName(), said = line->getSaid();
    if (!name.empty()) labelPage += name + "\n\t";
    if (!said.empty()) labelPage += said + "\n";
    if (++pageLineCount < kPageLines) return;
    DataManager::Inst()->editStoryLabelArr().push(labelPage);
    labelPage.clear();
    pageLineCount = 0;
}

void StoryPlayer::addButton() {
    // The bar belongs to the holder, not to the box, so the box's top edge is converted to holder
    // coordinates: its height less the 420 it sits below zero.
    const float box_width = box_->width(), top = box_->height() - 420;
    auto exit = bar_button("qj_tuichu.png", [this] { fhCallBack(); });
    exit->set_position({0.1f * box_width, -457});
    auto fast = bar_toggle("qj_kuaijin1.png", "qj_kuaijin2.png", [this] { button1CallBack(); });
    fast->set_position({0.91f * box_width, top});
    fast->set_tag(kFastForwardTag);
    auto review = bar_button("qj_huikan.png", [this] { button2CallBack(); });
    review->set_position({0.61f * box_width, top});
    auto automatic = bar_toggle("qj_zidong1.png", "qj_zidong2.png", [this] { button3CallBack(); });
    automatic->set_position({0.76f * box_width, top});
    automatic->set_tag(kAutoPlayTag);
    exitButton_ = exit;
    fastForwardToggle = fast;
    autoPlayToggle = automatic;

    // During this tutorial step the exit is darkened and disabled, so that the player has to go on
    // to the choices.
    if (!is_paid() && DataManager::Inst()->current_guide_step() == 9 && DataManager::Inst()->getOpenGuideBool9()) {
        exit->set_color(kPressedTint);
        exit->set_enabled(false);
    }
    holder_->add(Menu::at_origin({exit, fast, review, automatic}), 15, kBarTag);
}

void StoryPlayer::initButton() {
    if (!is_paid() && DataManager::Inst()->current_guide_step() == 9 && DataManager::Inst()->getOpenGuideBool9()) {
        GuideLayer::add_to(*this, 9);
    }
    // The modes are put aside while choices are open, otherwise skipping or auto play could run
    // past them. take_choice restores review and auto play from these copies but drops
    // fast-forward.
    fastForwardMemo = fastForwardOn;
    reviewMemo = reviewOpen;
    autoPlayMemo = autoPlayOn;
    fastForwardOn = reviewOpen = autoPlayOn = false;
    for (int i = 0; i < dialogItem->getArray().size(); ++i) {
        creatButton(i);
        initLabel(i);
        menuEffect(i);
    }
}

void StoryPlayer::creatButton(int index) {
    choicesArmed = true;
    // There are three positions, heights and slide times; further entries in the table get no
    // button. initLabel and menuEffect keep the same limit.
    if (index > 2) return;
    const DisplayManager& display = *DisplayManager::Inst();
    const int tag = kFirstChoiceTag + index;
    auto button =
        Button::create(picture("qj_rwtiao.png"), picture("qj_rwtiao.png"), [this, tag] { callBackMethods(tag); });
    button->set_position({display.halfW(), display.H() * kChoiceHeights[index]});
    button->set_tag(tag);
    // The tutorial lets only the middle choice be taken.
    if (index != 1 && !is_paid() && DataManager::Inst()->current_guide_step() == 9 &&
        DataManager::Inst()->getOpenGuideBool9()) {
        button->set_enabled(false);
    }
    add(Menu::at_origin({button}), 20, kChoiceMenuTag + index);
}

void StoryPlayer::initLabel(int index) {
    if (index > 2) return;
    const std::string text = AppUtil::table_text(dialogItem->getArray()[index]["dialog"]);
    const DisplayManager& display = *DisplayManager::Inst();
    auto label = Label::create(text, {DisplayManager::fangzhengFont(), choice_font_size(text)});
    add_at(label, {display.halfW(), display.H() * kChoiceHeights[index]}, 21, kChoiceLabelTag + index);
}

// The button sits at its final place inside a menu at the origin, so the menu slides back to zero
// while the label slides to its own position. Equal start and duration make the two travel as one.
void StoryPlayer::menuEffect(int index) {
    if (index > 2) return;
    auto* menu = child(kChoiceMenuTag + index);
    auto* label = child(kChoiceLabelTag + index);
    if (!menu || !label) return;
    const Vec2 place = label->position();
    menu->set_x(-900);
    menu->run(act::move_to(kChoiceSlide[index], {0, 0}));
    label->set_x(-900);
    label->run(act::move_to(kChoiceSlide[index], place));
}

// Disarming first makes a second tap on another choice harmless. For tag 31, the menus 10 and 12
// and the labels 20 and 22 fade over 0.4 s; buttonAction follows at 0.2 s and buttonOut at 0.8 s,
// when the fading is done.
void StoryPlayer::callBackMethods(int tag) {
    if (!choicesArmed) return;
    choicesArmed = false;
    chosenTag = tag;
    for (int i = 0; i < 3; ++i) {
        if (kFirstChoiceTag + i == tag) continue;
        for (int other : {kChoiceMenuTag + i, kChoiceLabelTag + i}) {
            if (auto* node = child(other)) node->run(act::fade_out(0.4f));
        }
    }
    after(0.2f, &StoryPlayer::buttonAction);
}

void StoryPlayer::buttonAction(float) {
    after(0.6f, &StoryPlayer::buttonOut);
}

void StoryPlayer::buttonOut(float) {
    removeButton();
    const int choice = chosenTag - kFirstChoiceTag;
    // Read while dialogItem is still the line with the choices, and stored before the callbacks,
    // which look the next line up by it.
    nextIndex = AppUtil::table_int(dialogItem->getArray()[choice]["next"]);
    if (choice == 0) callBack1();
    if (choice == 1) callBack2();
    if (choice == 2) callBack3();
}

void StoryPlayer::removeButton() {
    for (int i = 0; i < 3; ++i) {
        remove_child(kChoiceMenuTag + i);
        remove_child(kChoiceLabelTag + i);
    }
    buttonsBuilt = false;
}

void StoryPlayer::callBack1() {
    take_choice();
}

void StoryPlayer::callBack2() {
    take_choice();
}

void StoryPlayer::callBack3() {
    take_choice();
}

// The three choices differ only in the "next" that `buttonOut` has stored.
void StoryPlayer::take_choice() {
    fastForwardOn = fastForwardMemo = false;
    if (fastForwardToggle) fastForwardToggle->set_index(0);
    reviewOpen = reviewMemo;
    autoPlayOn = autoPlayMemo;
    DialogItem* next = line_at(nextIndex);
    if (!next) return abandon("a choice leads outside the chapter");
    dialogItem = next;
    // The new text and a zero counter have to be in place before staging, since the typewriter
    // works from them.
    init(dialogItem);
    shownLength = 0;
    dialogueControl(dialogItem);
}

void StoryPlayer::button1CallBack() {
    AudioManager::Inst()->common_effect();
    DataManager::Inst()->onClick(is_paid() ? "vip情景界面" : "剧情界面", "点击快进");
    if (!DataManager::Inst()->getFastForward()) {
        fastForwardOn = fastForwardMemo = busy = false;
        set_touch_enabled(true);
        fastForwardToggle->set_index(0);
    } else if (!fastForwardOn) {
        fastForwardOn = fastForwardMemo = busy = true;
        reviewOpen = reviewMemo = autoPlayOn = autoPlayMemo = false;
        set_touch_enabled(false);
        fastForwardToggle->set_index(1);
        autoPlayToggle->set_index(0);
        // Jumps the counter to the end so that the next tick shows the line whole. The typewriter
        // is armed again because a line that has already ended has no tick left to start the
        // skipping.
        shownLength = contentLength;
        arm_typewriter(0.1f);
    } else {
        fastForwardOn = fastForwardMemo = reviewOpen = reviewMemo = autoPlayOn = autoPlayMemo = busy = false;
        set_touch_enabled(true);
        set_toggles_off();
    }
}

void StoryPlayer::button3CallBack() {
    AudioManager::Inst()->common_effect();
    DataManager::Inst()->onClick(is_paid() ? "vip情景界面" : "剧情界面", "点击自动");
    if (autoPlayOn) {
        fastForwardOn = fastForwardMemo = reviewOpen = reviewMemo = autoPlayOn = autoPlayMemo = false;
        set_toggles_off();
        return;
    }
    autoPlayOn = autoPlayMemo = true;
    fastForwardOn = fastForwardMemo = reviewOpen = reviewMemo = false;
    fastForwardToggle->set_index(0);
    autoPlayToggle->set_index(1);
    // Needed when the line has already finished: the extra tick runs its ending again, which is
    // where auto play schedules the next line.
    arm_typewriter(0.1f);
}

void StoryPlayer::button2CallBack() {
    AudioManager::Inst()->common_effect();
    DataManager::Inst()->onClick(is_paid() ? "vip情景界面" : "剧情界面", "点击回顾");
    // One review at a time: a second would use the same tag, by which LabelColorFhCallBack removes
    // it.
    if (reviewOpen) return;
    reviewOpen = reviewMemo = busy = true;
    fastForwardOn = fastForwardMemo = autoPlayOn = autoPlayMemo = false;
    set_touch_enabled(false);
    set_toggles_off();
    add(make_review(labelPage), kReviewDepth, kReviewTag);
}

// Runs on the notification that on_enter observes. Auto play does not resume, since opening the
// review has cleared both its flag and its memo.
void StoryPlayer::LabelColorFhCallBack() {
    remove_child(kReviewTag);
    fastForwardOn = fastForwardMemo = reviewOpen = reviewMemo = autoPlayOn = autoPlayMemo = busy = false;
    set_touch_enabled(true);
}

}  // namespace vardel
