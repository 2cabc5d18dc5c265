/*
 * Plays a conversation line by line, with figures above a box of typewriter text. init_Man runs
 * the entrance and then dialogueControl, which stages currentLine and starts logic; logic types
 * the text out, and getIndex, called after a tap or by fast-forward, loads the next line and
 * returns to dialogueControl. Taps and timers share touchOn, busy, fastForwardOn and shownLength,
 * so a change to one path touches the others. build_frame must come first, because the rest uses
 * the nodes it makes. states() chooses the staging: 1 for the heroine alone, 2 for a layout with
 * room for a second figure.
 */
#include "scenes/company/OfficeDialogue.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/story/LabelColorLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kStory = "res/pic/qingjingScene/storyscene/";
constexpr auto kExpressions = "res/pic/taskScene/biaoqing/";
constexpr auto kRingAnimation = "quanStr";
// A holder whose character has an expression rises to 30, in front of the other one but still
// behind the box at 50.
constexpr int kHolderDepth = 20, kHolder2Depth = 19, kSpeakingDepth = 30, kBoxDepth = 50, kTopDepth = 100;
constexpr int kLinesAPage = 5;
constexpr int kGuideStartStep = 4;
constexpr float kTick = 0.1f;

std::string story_picture(const char* name) {
    return std::string(kStory) + name;
}

std::string pose_picture(const std::string& pose) {
    return fmt::format("res/pic/qingjingScene/zishi/{}.png", pose);
}

DataManager& store() {
    return *DataManager::Inst();
}

// Body and clothes are drawn in separate steps around this one point; a different point for either
// would shift the outfit off the figure.
Vec2 figure_anchor() {
    return {W() / 2 + 95, 0.3f * H()};
}

Animation ring_animation() {
    Animation ring{.delay = 0.3f};
    for (int frame : {2, 1})
        ring.frames.push_back(company::frame_piece(fmt::format("{}qj_act{}.png", kStory, frame), {107, 107}));
    return ring;
}

// The box comes up past its place and settles.
Action box_rise() {
    // The net rise is 500: the box is built with its foot at -420, peaks at 115 and rests at 80.
    // box_sink undoes exactly this, and as both are relative moves they have to alternate.
    return act::sequence({act::move_by(0.3f, {0, 535}), act::move_by(0.1f, {0, -35})});
}

Action box_sink() {
    return act::sequence({act::move_by(0.1f, {0, 35}), act::move_by(0.3f, {0, -535})});
}

Action walk_home() {
    return act::together({act::move_to(0.4f, {0, 0}), act::scale_to(0.4f, 1)});
}

}  // namespace

// The ring and the start button are built hidden; logic shows one or the other when a line has
// been typed out. The box starts below the screen's lower edge and waits there for box_rise.
void OfficeDialogue::build_frame(std::function<void()> back, std::function<void()> start) {
    set_touch_enabled(true);
    set_swallows_touches(true);
    man_holder = add(Sprite::create(), kHolderDepth);
    man2_holder = add(Sprite::create(), kHolder2Depth);
    box_holder = add_at(Sprite::create(), {0, 0}, kBoxDepth);

    pictures().store_animation(kRingAnimation, ring_animation());
    auto box = Sprite::create("res/pic/taskScene/task_di.png");
    dialogue_box = box_holder->add_anchored(box, {0.5f, 0}, {W() / 2, -420}, 5);
    auto back_item = company::tinted_button("res/pic/common/btn_goback2.png", std::move(back));
    back_item->set_position({0.08f * W(), 0.04f * H()});
    back_button = back_item.get();
    add(Menu::at_origin({back_item}), kTopDepth);

    const float w = box->width(), h = box->height();
    auto ring_sprite = Sprite::create(story_picture("qj_act1.png"));
    ring_sprite->run(act::forever(act::animate(pictures().animation(kRingAnimation))));
    ring_sprite->set_visible(false);
    ring = dialogue_box->add_at(ring_sprite, {0.96f * w, -12}, 100, kRingTag);
    auto start_item = company::scaled_button("res/pic/common/btn_start.png", std::move(start));
    start_item->set_position({0.83f * W(), 0.04f * H()});
    start_item->set_visible(false);
    start_button = start_item.get();
    add(Menu::at_origin({start_item}), kTopDepth);

    auto plate = Sprite::create(story_picture("qj_namekuang.png"));
    plate->set_visible(false);
    name_plate = dialogue_box->add_at(plate, {0.2f * w, h - 10}, 0);
    auto name = Label::create("", ui_font(27), kWhite);
    name->set_outline(kWhite, 0.4f);
    name_label = name_plate->add_at(name, name_plate->middle(), 8, kNameTag);
    text_label = dialogue_box->add_anchored(
        Label::create("", ui_font(25), company::kDarkText, {0.8f * w, 0.6f * h}, HAlign::Left, VAlign::Top), {0, 0},
        {0.11f * w, 25}, 8, kTextTag);
    addButton();
}

void OfficeDialogue::addButton() {
    const float w = dialogue_box->width(), h = dialogue_box->height();
    auto review = company::tinted_button(story_picture("qj_huikan.png"), [this] { huikanCallBack(); });
    review->set_position({0.73f * w, h + 10});
    // Look 0 is normal speed and look 1 fast-forward; kuaijinCallBack picks between them by these
    // indexes.
    std::vector<Ref<Node>> looks;
    for (const char* name : {"qj_kuaijin1.png", "qj_kuaijin2.png"}) {
        auto pressed = Sprite::create(story_picture(name));
        pressed->set_color(company::kPressedTint);
        looks.push_back(Button::with_looks(Sprite::create(story_picture(name)), pressed, {}, {}));
    }
    auto toggle = Toggle::create(looks, [this] { kuaijinCallBack(); });
    toggle->set_position({0.88f * w, h + 10});
    fast_toggle = toggle.get();
    dialogue_box->add(Menu::at_origin({review, toggle}), 30, kControlTag);
}

// Sets the text and its length together, as logic compares shownLength with the latter. The count
// already shown is left alone, so getIndex resets it separately.
void OfficeDialogue::init(const Value& line) {
    saidText = company::table_text(line, "said");
    contentLength = company::character_count(saidText);
}

std::string OfficeDialogue::getContentByLength(int n) const {
    return company::first_characters(saidText, n);
}

// An expression marks the heroine as speaking and brings her to the front; without one she stays
// at the depth dialogueControl has just restored.
void OfficeDialogue::creat_Man(float x, float y, float scale) {
    face = company::stage_heroine(*man_holder, figure_anchor(), {x, y}, scale,
                                  company::table_number(currentLine, "Expression_1"));
    if (face && company::table_number(currentLine, "Expression_1") != 0) man_holder->set_z(kSpeakingDepth);
}

// Draws over the body that creat_Man has just placed. When the screen blinks, the makeup sprite is
// kept and handed to the display manager, and on_enter hands it over once more before blinking
// starts.
void OfficeDialogue::initClothes() {
    const Vec2 at = figure_anchor();
    const OutfitPlacement figure{man_holder.get(), at.x, at.y, 1.5f};
    if (!blinks()) {
        OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), figure);
        return;
    }
    const OutfitDrawing drawing = OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), figure,
                                                              {.blink_mode = MakeupBlinkMode::id_and_sprite});
    makeup_ = drawing.makeup.get();
    if (makeup_) DisplayManager::Inst()->setZRSpr(makeup_.get());
}

void OfficeDialogue::creat_Man2(float x, float y, float scale) {
    if (!has_second()) return;
    const std::string who = company::table_text(currentLine, "zishi_1");
    auto pose = Sprite::create(pose_picture(who));
    pose->set_scale(scale);
    auto* shown = man2_holder->add_at(pose, {x, y}, {}, kPoseTag);
    const int expression = company::table_number(currentLine, "Expression_2");
    if (expression == 0) return;
    // The pose's name doubles as its number in the table of places; a name that does not start
    // with digits reads as 0, which is not listed, and gives the origin.
    const Vec2 place = company::expression_place(std::atoi(who.c_str()), shown->size());
    shown->add_at(Sprite::create(fmt::format("{}{}.png", kExpressions, expression)), place, {}, kExpression2Tag);
    man2_holder->set_z(kSpeakingDepth);
}

// The entrance ends in the very places and scales that dialogueControl then stages afresh, so the
// redraw causes no jump. With two figures the second arrives at 0.9 seconds, the box has settled
// at 1.2 and the first line starts at 1.3.
void OfficeDialogue::init_Man() {
    if (states() == 1) {
        man_holder->run(act::together({act::move_to(0.4f, {0, -0.2f * H()}), act::scale_to(0.4f, 1.2f)}));
        box_holder->run(box_rise());
        after(0.8f, &OfficeDialogue::dialogueControl);
    } else if (states() == 2) {
        man_holder->run(act::together({act::move_by(0.4f, {250, -100}), act::scale_to(0.4f, 1)}));
        if (has_second()) {
            man2_holder
                ->add_at(Sprite::create(pose_picture(company::table_text(currentLine, "zishi_1"))),
                         {W() / 2 - 1150, H() / 2}, {}, kPoseTag)
                ->run(act::sequence({act::delay(0.5f), act::together({act::move_to(0.4f, {W() / 2 - 160, 0.45f * H()}),
                                                                      act::scale_to(0.4f, 0.9f)})}));
        }
        box_holder->run(act::sequence({act::delay(0.8f), box_rise()}));
        after(1.3f, &OfficeDialogue::dialogueControl);
    } else {
        bad_staging();
    }
}

// Empties the holders but keeps them, with the position and scale they have reached.
void OfficeDialogue::removeMan() {
    man_holder->remove_children();
    man2_holder->remove_children();
}

void OfficeDialogue::remove_expressions() {
    if (face) face->remove_child(kExpression1Tag);
    if (auto* pose = man2_holder->child<Node>(kPoseTag)) pose->remove_child(kExpression2Tag);
}

void OfficeDialogue::emptyLabel() {
    name_label->set_text("");
    text_label->set_text(getContentByLength(shownLength));
}

// An unknown staging is turned away before the old figures are removed or the line is recorded.
// After that the order matters: the typing tick of the previous line is cancelled before the new
// one is scheduled, and both depths are reset before creat_Man and creat_Man2 may raise them.
void OfficeDialogue::dialogueControl(float) {
    remove_expressions();
    man_holder->set_z(kHolderDepth);
    man2_holder->set_z(kHolder2Depth);
    pictures().purge_unused();
    touchOn = false;
    touchCount = 0;
    const int staging = states();
    if (staging != 1 && staging != 2) {
        bad_staging();
        return;
    }
    removeMan();
    recordLabel(company::table_text(currentLine, "name"), company::table_text(currentLine, "said"));
    cancel(&OfficeDialogue::logic);
    busy = true;
    emptyLabel();
    if (staging == 1) {
        creat_Man(0, -0.2f * H(), 1.2f);
        initClothes();
    } else {
        creat_Man(250, -100, 1);
        initClothes();
        creat_Man2(W() / 2 - 160, 0.45f * H(), 0.9f);
    }
    after(kTick, &OfficeDialogue::logic);
}

void OfficeDialogue::openTouch(float) {
    touchCount = 0;
    touchOn = true;
}

// One tick of the typewriter, 0.1 seconds apart. A line of 3 characters shows 1, 2 and 3 of them
// on the first three ticks; the fourth still finds k = 3 within the length, and the fifth, with k
// = 4, ends the line with the ring or the start button.
void OfficeDialogue::logic(float) {
    busy = false;
    cancel(&OfficeDialogue::logic);
    if (!fastForwardOn) openTouch();
    const std::string name = company::table_text(currentLine, "name");
    name_plate->set_visible(!name.empty());
    name_label->set_text(name);
    const int k = shownLength;
    shownLength = k + 1;
    if (k <= contentLength) {
        text_label->set_text(getContentByLength(k + 1));
        // Shows the whole line at once and asks for the next. The tick scheduled below still
        // matters: with a next line dialogueControl cancels it, but on the last line end_reached
        // only ends fast-forward, and the following ticks reopen touch and bring up the start
        // button.
        if (fastForwardOn) {
            shownLength = contentLength;
            text_label->set_text(saidText);
            after(kTick, &OfficeDialogue::getIndex);
        }
        after(kTick, &OfficeDialogue::logic);
        return;
    }
    text_label->set_text(saidText);
    if (is_end(company::table_number(currentLine, "next"))) {
        start_button->set_visible(true);
        if (store().current_guide_step() == kGuideStartStep) post(notify::kGuideQuan);
    } else if (!quanShown) {
        // quanShown keeps the ring from being shown twice for one line; getIndex clears it again.
        quanShown = true;
        ring->set_visible(true);
    }
}

bool OfficeDialogue::on_touch_began(const Touch& touch) {
    // With touch off a tap does nothing at all; while a line is staged it still shows the spot.
    if (!touchOn) return true;
    SpecialManager::Inst()->showSpotAt(parent(), touch.location, 1);
    if (busy) return true;
    if (++touchCount != 1) return true;
    // A step to the next line that is already waiting is dropped, so this tap replaces it and does
    // not add a second one.
    cancel(&OfficeDialogue::getIndex);
    touchOn = false;
    // The first tap on a line still being typed only completes it: the pending logic tick finds
    // shownLength at the full length and writes the whole text. A tap on a completed line moves on
    // after 0.3 seconds.
    if (shownLength < contentLength) {
        shownLength = contentLength;
        after(0.5f, &OfficeDialogue::openTouch);
    } else {
        after(0.3f, &OfficeDialogue::getIndex);
    }
    return true;
}

// `next` holds a line's number, not its place in lines_, so line_position translates it, and a
// result outside the list goes to line_missing. From there nextIndex holds the place. currentLine,
// its text and the zeroed shownLength must all be set before dialogueControl, which reads them.
void OfficeDialogue::getIndex(float) {
    ring->set_visible(false);
    quanShown = false;
    nextIndex = company::table_number(currentLine, "next");
    if (is_end(nextIndex)) {
        end_reached(nextIndex);
        return;
    }
    const int position = line_position(nextIndex);
    if (position < 0 || position >= lines_.size()) {
        line_missing(nextIndex);
        return;
    }
    nextIndex = position;
    currentLine = lines_[position];
    init(currentLine);
    shownLength = 0;
    dialogueControl();
}

// Reaching the end in fast-forward only returns to normal speed, which leaves the last line on
// screen; otherwise taps are shut off, and the start and back buttons are the ways on.
void OfficeDialogue::end_reached(int) {
    if (fastForwardOn) {
        fastForwardOn = false;
        touchCount = 0;
        return;
    }
    touchOn = false;
}

// Collects lines into pages of 5 for the review. After 12 lines two pages are in the store and
// labelPage holds the last 2. A line with neither name nor text still counts towards its page.
void OfficeDialogue::recordLabel(const std::string& name, const std::string& said) {
    if (!name.empty()) labelPage += name + "\n\t";
    if (!said.empty()) labelPage += said + "\n\n";
    if (++pageLineCount == kLinesAPage) {
        store().editStoryLabelArr().push(Value(labelPage));
        labelPage.clear();
        pageLineCount = 0;
    }
}

void OfficeDialogue::huikanCallBack() {
    AudioManager::Inst()->common_effect();
    store().onEvent("点击事件", reviewScreen, "点击回顾");
    // Hands over the page still being filled; full pages have already gone to the store.
    add(TaskLabelColorLayer::create_with_index(labelPage), kTopDepth, kReviewTag);
}

void OfficeDialogue::LabelColorFhCallBack() {
    remove_child(kReviewTag);
    touchOn = true;
}

void OfficeDialogue::kuaijinCallBack() {
    AudioManager::Inst()->common_effect();
    store().onEvent("点击事件", "日常对话界面", "点击快进");
    if (fastForwardOn) {
        fastForwardOn = false;
        touchOn = true;
        fast_toggle->set_index(0);
        return;
    }
    fastForwardOn = true;
    touchOn = false;
    fast_toggle->set_index(1);
    nextIndex = company::table_number(currentLine, "next");
    // Set to exactly contentLength, because a finished line stands beyond it and logic would then
    // take its ending branch again and never reach the fast-forward one. The tick is restarted as
    // well, since a finished line has none pending.
    shownLength = contentLength;
    cancel(&OfficeDialogue::logic);
    after(kTick, &OfficeDialogue::logic);
}

// Ends the dialogue and then calls `done`. With a second figure, the box sinks until 0.4 seconds,
// that figure walks off until 0.8, the heroine returns until 1.2, and `done` follows at 1.4.
// Without one, `done` comes at 0.6, and in staging 2 she walks back only if walk_back_alone asks
// for it.
void OfficeDialogue::play_leaving(std::function<void()> done, bool walk_back_alone) {
    if (face) face->remove_child(kExpression1Tag);
    if (states() == 2 && has_second()) {
        box_holder->run(box_sink());
        if (auto* pose = man2_holder->child<Node>(kPoseTag)) {
            pose->remove_child(kExpression2Tag);
            pose->run(act::sequence({act::delay(0.4f), act::move_to(0.4f, {W() / 2 - 1150, 0.45f * H()})}));
        }
        man_holder->run(act::sequence({act::delay(0.8f), walk_home(), act::delay(0.2f), act::call(guarded(done))}));
        return;
    }
    // The box goes first and takes the screen with it, while the girl is still on her way back.
    box_holder->run(act::sequence({box_sink(), act::delay(0.2f), act::call(guarded(done))}));
    if (walk_back_alone || states() == 1) man_holder->run(act::sequence({act::delay(0.4f), walk_home()}));
}

void OfficeDialogue::on_enter() {
    BaseScene::on_enter();
    hideBaseScene();
    observe(notify::kTaskLabelColorFhCallBack, [this] { LabelColorFhCallBack(); });
    if (makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup_.get());
        DisplayManager::Inst()->blink();
    }
}

// The scene base's step for this moment is left out on purpose: the observers end with the screen's exit.
void OfficeDialogue::on_exit_transition_start() {
    DisplayManager::Inst()->stopBlink();
}

void OfficeDialogue::on_exit() {
    cancel_timers();
    stop_observing();
    BaseScene::on_exit();
}

}  // namespace vardel
