/*
 * Steps through a row of chapter cards and keeps the arrows and the full-screen pictures in line
 * with it. The current chapter lives in DataManager: the arrows and move_to_chapter write it
 * there, and updateArrows and updateMan read it back. An arrow tap locks both arrows, moves the
 * cover flow and lets a timer call updateArrows, while the notifications named in habits_ cover
 * drags and snaps. Subclasses supply the chapter table, the card count and the texts.
 */
#include "scenes/story/ChapterSelect.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {
namespace {

constexpr auto kArrow = "res/pic/qingjingScene/gj_jiantou.png";
constexpr auto kCard = "res/pic/qingjingScene/qj_dikuang.png";
constexpr auto kBack = "res/pic/common/btn_goback2.png";
constexpr Color kGrey{166, 166, 166};
constexpr float kPressedScale = 1.02f;

// Colour and touch are set apart, so a button can look grey and still take taps.
void paint(Button* button, bool white, bool enabled) {
    button->set_color(white ? kWhite : kGrey);
    button->set_enabled(enabled);
}

}  // namespace

Ref<Button> ChapterSelect::scaled_button(const std::string& picture, Button::Callback on_tap, bool mirrored) {
    // Two sprites, since the normal and the pressed look differ in scale and both have to be
    // flipped for a mirrored button.
    auto normal = Sprite::create(picture);
    auto pressed = Sprite::create(picture);
    pressed->set_scale(kPressedScale);
    normal->set_flipped_x(mirrored);
    pressed->set_flipped_x(mirrored);
    return Button::with_looks(normal, pressed, {}, std::move(on_tap));
}

ChapterSelect::ChapterSelect(Habits habits) : habits_(habits) {
    // The number is shared through DataManager, so one left from an earlier visit is put back to
    // the first chapter.
    DataManager::Inst()->setChapterNumber(0);
}

void ChapterSelect::add_back_button() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto back = scaled_button(kBack, [this] { backCallBack(); });
    back->set_position({display.W() * 0.08f, display.H() * 0.04f});
    add(Menu::at_origin({back}), kMenuDepth);
}

void ChapterSelect::add_arrows(int tag) {
    const DisplayManager& display = *DisplayManager::Inst();
    // The card is created only to measure it. At 0.52 of its width from the centre an arrow stands
    // just past the edge: for a 400 wide card 208, where the card ends at 200.
    const float card = Sprite::create(kCard)->width();
    const float y = display.H() * 0.2f;
    auto left = scaled_button(
        kArrow, [this] { leftCallBack(); }, true);
    const float left_x = display.halfW() - card * 0.52f;
    left->set_position({left_x, y});
    // Drifts 15 outwards and back in 1.3 seconds; the right arrow mirrors it with the same times,
    // so the two stay in step.
    left->run(act::forever(act::sequence({act::move_to(0.5f, {left_x - 15, y}), act::move_to(0.8f, {left_x, y})})));
    auto right = scaled_button(kArrow, [this] { rightCallBack(); });
    const float right_x = display.halfW() + card * 0.52f;
    right->set_position({right_x, y});
    right->run(act::forever(act::sequence({act::move_to(0.5f, {right_x + 15, y}), act::move_to(0.8f, {right_x, y})})));
    leftArrow = left;
    rightArrow = right;
    // The row starts at chapter 0, which has nothing to its left.
    paint(leftArrow, false, false);
    add(Menu::at_origin({left, right}), kMenuDepth, tag);
}

void ChapterSelect::place_cover(Ref<CoverFlow> cover) {
    // The arrow callbacks and move_to_chapter use cover_ without a check, so the cover has to be
    // placed before they can run.
    cover_ = cover;
    // The row takes a touch only after the buttons of the screen.
    cover->belongs_to_menu = [this](Vec2 point) {
        for (const auto& node : children()) {
            auto* menu = dynamic_cast<Menu*>(node.get());
            if (!menu || !menu->is_shown()) continue;
            for (const auto& item : menu->children()) {
                // Only visible buttons of visible menus count; a hidden one leaves its place to
                // the row.
                if (dynamic_cast<Button*>(item.get()) && item->is_shown() && item->contains(point)) return true;
            }
        }
        return false;
    };
    add_at(cover, cover->getSwPosition(), kCoverDepth, kCoverTag);
}

void ChapterSelect::move_to_chapter(int chapter) {
    // Stored first, because updateArrows and updateMan read the chapter from there.
    DataManager::Inst()->setChapterNumber(chapter);
    cover_->scrollStatus(chapter);
    updateArrows();
    updateMan();
}

void ChapterSelect::updateArrows() {
    currentChapter = DataManager::Inst()->getChapterNumber();
    const int count = card_count();
    // Asked before the check for chapter 0, because with a single card chapter 0 is also the last
    // one. With five cards the last is chapter 4.
    atLastCard = currentChapter == count - 1;
    if (atLastCard) {
        paint(leftArrow, count > 1 || !greys_lone_left_arrow(), true);
        // Grey but enabled, so that a tap still reaches rightCallBack and shows the end-of-row
        // text.
        paint(rightArrow, false, true);
    } else if (currentChapter == 0) {
        paint(leftArrow, false, false);
        paint(rightArrow, true, true);
    } else {
        paint(leftArrow, true, true);
        paint(rightArrow, true, true);
    }
}

void ChapterSelect::updateMan() {
    // Old pictures go before the entry is checked, so a chapter without a description does not
    // keep the figure of the one before.
    for (int tag : {kBackgroundTag, kPoseTag, kHeadTag}) remove_child(tag);
    const int chapter = DataManager::Inst()->getChapterNumber();
    const Value entry = chapter_entry(chapter);
    // Member 3 is the highest one read below, so four are needed: 0 names the pose, 1 the head and
    // 3 the background.
    if (entry.size() < 4) {
        log_warning("{}: chapter {} has no description", habits_.screen, chapter);
        PromptLayer::show("劇情資料有誤,請稍後再試");
        return;
    }
    const Vec2 centre = DisplayManager::Inst()->center();
    add_at(Sprite::create("res/pic/qingjingScene/bgimage/" + AppUtil::table_text(entry[3])), centre, 0, kBackgroundTag);
    add_at(Sprite::create(fmt::format("res/pic/qingjingScene/zishi/{}.png", AppUtil::table_text(entry[0]))), centre, 10,
           kPoseTag);
    add_at(Sprite::create(fmt::format("res/pic/qingjingScene/head/{}.png", AppUtil::table_text(entry[1]))), centre, 11,
           kHeadTag);
}

void ChapterSelect::leftCallBack() {
    if (habits_.arrows_sound) AudioManager::Inst()->common_effect();
    // Both arrows rest while the row moves, so that quick taps cannot step twice; updateArrows
    // wakes them after 0.3 seconds.
    leftArrow->set_enabled(false);
    rightArrow->set_enabled(false);
    const int chapter = currentChapter - 1;
    DataManager::Inst()->setChapterNumberBool(true);
    if (chapter >= 0) {
        DataManager::Inst()->setChapterNumber(chapter);
        cover_->leftMethods();
    }
    // Set even when there was no card to step to, as otherwise both arrows would stay disabled.
    // The pictures are not touched here; updateMan answers the after_snap notification.
    after(0.3f, "arrows", [this] { updateArrows(); });
}

void ChapterSelect::rightCallBack() {
    if (habits_.arrows_sound) AudioManager::Inst()->common_effect();
    // Returns before the arrows are disabled, since no timer would enable them again on this path.
    if (atLastCard) {
        PromptLayer::show(end_of_row_text());
        return;
    }
    leftArrow->set_enabled(false);
    rightArrow->set_enabled(false);
    const int chapter = currentChapter + 1;
    DataManager::Inst()->setChapterNumberBool(true);
    if (chapter < card_count()) {
        DataManager::Inst()->setChapterNumber(chapter);
        cover_->rightMethods();
    }
    after(0.3f, "arrows", [this] { updateArrows(); });
}

void ChapterSelect::backCallBack() {
    AudioManager::Inst()->goback_effect();
    before_going_back();
    back_key.reset();
    stage().replace_scene(MainScene::scene(), 0.6f);
}

void ChapterSelect::on_back() {
    // The press is passed on before the tutorial check, so back_key sees blocked presses too.
    const bool acts = back_key.press(habits_.log_name);
    if (acts && !back_key_blocked()) backCallBack();
}

void ChapterSelect::ask_for_energy() {
    auto box = OVMessageBox::create_with_message("體力不夠,是否購買體力.", this, OV_AVATAR_TYPE::None,
                                                 OV_BUTTON_TYPE::YesNo, false);
    box->show();
}

void ChapterSelect::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    // The box closes on any answer. Only a yes/no box, the kind ask_for_energy opens, is acted on
    // further.
    box->animation_out();
    if (type != OV_BUTTON_TYPE::YesNo) return;
    if (tag == OV_BUTTON_TAGS::Confirm) {
        post(notify::kNeedShowBuyEnergy);
    } else if (tag == OV_BUTTON_TAGS::Cancel) {
        PromptLayer::show("據說體力藏在活動裏~!去看看活動吧.");
    }
}

void ChapterSelect::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    AudioManager::Inst()->play_story_bgm();
    // The names come from habits_, so each chapter select listens to its own pair of
    // notifications.
    observe(habits_.after_drag, [this] { updateArrows(); });
    observe(habits_.after_snap, [this] { updateMan(); });
}

}  // namespace vardel
