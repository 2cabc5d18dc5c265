/*
 * Runs the tutorial overlay for one step: typed speech, pointer, highlight window, and the command
 * that moves the player on. create_with_guide stores the step and starts it, and GuideFlags names
 * the sub-step under way. touchOpen is the gate: a tap is handled only while it is open, and
 * handling one shuts it until something opens it again. send_step records a handoff to watch. It
 * ends either in _905CallBack, which carries on by the new step, or in a failure that puts the old
 * guide value back and restores the sub-step.
 */
#include "ui/entry/GuideLayer.h"

#include <fmt/core.h>

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Stage.h"
#include "engine/Utf8.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/Waiting.h"

namespace vardel {
namespace {

constexpr auto kPortrait = "res/pic/guide/mishu/guide_mishu{}.png";
constexpr auto kSpeechBox = "res/pic/guide/guide_kuang3.png";
constexpr auto kRing = "res/pic/guide/quan/guide_quan1.png";
constexpr auto kRingFrame = "res/pic/guide/quan/guide_quan{}.png";
constexpr auto kRingAnimation = "quanStr";
constexpr auto kArrow = "res/pic/guide/guide_jiantou1.png";
constexpr auto kBanner = "res/pic/guide/guide_label{}.png";
constexpr auto kWindow = "res/pic/guide/guide_kuang1.png";
constexpr auto kTitle = "新手引導";
constexpr auto kCloseHint = "點擊任意處關閉";
constexpr Color kTitleColour{168, 102, 103};
constexpr Color kTextColour{135, 117, 114};
constexpr Color kAmountColour{107, 143, 190};
constexpr Color kTestColour{200, 10, 200};

/// The typewriter shows two characters a frame.
constexpr int kCharactersPerTick = 2;
constexpr float kTick = 0.001f;
/// How long a host has to send the request that a guided tap asked of it.
constexpr float kHostGrace = 0.3f;
/// How long after a tap let through the control beneath has to answer.
constexpr float kControlGrace = 0.1f;

Font font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

float W() {
    return DisplayManager::Inst()->ScreenWidth();
}

float H() {
    return DisplayManager::Inst()->ScreenHeight();
}

}  // namespace

Ref<GuideLayer> GuideLayer::create() {
    return make<GuideLayer>();
}

Ref<GuideLayer> GuideLayer::create_with_guide(int step) {
    auto layer = create();
    layer->init_with_guide(step);
    return layer;
}

GuideLayer* GuideLayer::add_to(Node& host) {
    return add_to(host, DataManager::Inst()->current_guide_step());
}

GuideLayer* GuideLayer::add_to(Node& host, int step) {
    // Step 0 adds nothing, so callers must expect a null pointer.
    if (step == 0) return nullptr;
    return host.add(create_with_guide(step), kDepth, GUIDE_LAYER_TAG);
}

Ref<Scene> GuideLayer::scene() {
    return Scene::with(create());
}

GuideLayer::GuideLayer() {
    set_swallows_touches(true);
    set_touch_enabled(true);
    // An empty sprite that holds the portrait and speech box. At depth 10 it lies above the
    // pointer and effects at 0 and the veil at -1, and empty_container can clear it without
    // touching them.
    container = add(Sprite::create(), 10);
    creatAnimation();
}

GuideSubStep GuideLayer::sub_step() const {
    return GuideFlags::current(guideStep);
}

void GuideLayer::init_with_guide(int step) {
    guideStep = step;
    start_step();
}

void GuideLayer::openTouch(float) {
    touchOpen = true;
}

void GuideLayer::open_gate_after(float seconds) {
    // The latest opening counts: the ending of a text that a tap has already moved on from must not open the next
    // sub-step's gate before its own delay.
    cancel(&GuideLayer::openTouch);
    after(seconds, &GuideLayer::openTouch);
}

void GuideLayer::removeThisLayer() {
    remove();
}

void GuideLayer::on_enter() {
    observe(notify::kCloseSwallowEnabled, &GuideLayer::closeSwallowEnabled);
    observe(notify::kGuideQuan, &GuideLayer::guideQuan);
    observe(reply_name(905), &GuideLayer::_905CallBack);
    observe(notify::kRequestGaveUp, [this](const Value& cid) {
        // A notice without a command number counts as ours too; one for any command other than 905
        // is ignored.
        if (cid.is_null() || cid.as_int() == 905) step_given_up();
    });
}

void GuideLayer::on_exit() {
    // Observers and timers both call back into this layer, so they stop before it leaves the
    // stage.
    stop_observing();
    cancel_timers();
    Layer::on_exit();
}

void GuideLayer::on_exit_transition_start() {
    // The screen is going, and what was handed over to it with it.
    handoff = {};
    cancel(&GuideLayer::check_handoff);
}

// Ends the wait for the control beneath: the overlay swallows touches again, and a check_control
// already scheduled finds none and does nothing.
void GuideLayer::closeSwallowEnabled() {
    set_swallows_touches(true);
    awaiting_control = GuideSubStep::none;
}

bool GuideLayer::on_touch_began(const Touch& touch) {
    if (!touchOpen) {
        // An early tap must not reach the screen beneath, even if swallowing was turned off for an
        // earlier one.
        set_swallows_touches(true);
        return true;
    }
    // Shut before the tap is handled, so that a handler may open the gate again; the other order
    // would undo that.
    touchOpen = false;
    handle_tap(to_local(touch.location));
    return true;
}

void GuideLayer::on_touch_ended(const Touch&) {
    // The control beneath hears the end of the tap after the overlay does.
    if (awaiting_control != GuideSubStep::none) after(kControlGrace, &GuideLayer::check_control);
}

void GuideLayer::check_control(float) {
    // Taken and cleared in one move, so one missed tap is restored at most once. The step
    // comparison drops a miss that belongs to a step the overlay has since left.
    const GuideSubStep missed = std::exchange(awaiting_control, GuideSubStep::none);
    if (missed != GuideSubStep::none && GuideFlags::step_of(missed) == guideStep) restore(missed);
}

// Text.

void GuideLayer::creat_ContentLength(const std::string& text) {
    guideText = text;
    // Whole characters, so that a nickname's two- or four-byte character is never typed out in broken pieces.
    contentLength = utf8::length(text);
}

std::string GuideLayer::getContentByLength(int characters) const {
    return std::string(utf8::prefix(guideText, characters));
}

// Rebuilds the speech box from nothing, with portrait 0 meaning no face. The box's lower left
// corner depends on it: on a 1000 x 600 screen it is (290, 138) without a face and (271, 210)
// beside one. Box and title start hidden and appear after 0.2 and 0.6 seconds.
void GuideLayer::creatDiKuang(int portrait) {
    empty_container();
    Vec2 corner{W() * 0.19f + 100, H() * 0.23f};
    if (portrait != 0) {
        auto face = Sprite::create(fmt::format(kPortrait, portrait));
        face->set_scale(0.5f);
        secretary = container->add_at(face, {W() * 0.15f, H() * 0.15f}, 10);
        corner = face->position() + Vec2(121, 120);
    }
    auto box = Sprite::create(kSpeechBox);
    box->set_visible(false);
    speechBox = container->add_anchored(box, {0, 0}, corner, 4);
    auto title = Label::create(kTitle, font(28), kTitleColour);
    title->set_visible(false);
    box->add_at(title, box->at(0.5f, 0.89f));
    box->run(act::sequence({act::delay(0.2f), act::show()}));
    title->run(act::sequence({act::delay(0.6f), act::show()}));
}

// Needs the box from creatDiKuang and the text from creat_ContentLength first; without a box it
// returns and no typing starts. If complete_text runs during the half second's wait, the first
// tick already shows the whole text.
void GuideLayer::creatView() {
    Sprite* box = speechBox;
    if (!box) return;
    box->remove_child(GUIDE_TEXT_TAG);
    auto label = Label::create({}, font(22), kTextColour, {box->width() * 0.85f, box->height() * 0.75f}, HAlign::Left,
                               VAlign::Top);
    textLabel = box->add_at(label, box->at(0.5f, 0.41f), 2, GUIDE_TEXT_TAG);
    shownLength = 0;
    typing = true;
    // The first tick comes with the half second itself, the others once a frame.
    after(0.5f, "start typing", [this] {
        logic(0);
        if (typing) every(kTick, &GuideLayer::logic);
    });
}

void GuideLayer::logic(float) {
    // The tick that first reaches the end still shows the text and goes on; the one after it ends the text.
    const int shown = shownLength;
    // The count may run past the end. Five characters are asked for as prefixes of 2, 4 and 6; the
    // fourth tick finds 6 above 5 and ends the text.
    shownLength = shown + kCharactersPerTick;
    if (shown <= contentLength) {
        if (Label* label = textLabel) label->set_text(getContentByLength(shownLength));
        return;
    }
    if (Label* label = textLabel) label->set_text(guideText);
    // The timer is stopped before end_of_text, so that a text started from there would keep its
    // own.
    cancel(&GuideLayer::logic);
    typing = false;
    end_of_text();
}

void GuideLayer::complete_text() {
    // The whole text at once; the gate stays shut until the text's own ending opens it.
    shownLength = std::max(shownLength, contentLength);
}

void GuideLayer::text_tap() {
    // Keyed on what is shown, not on the typewriter's last tick, so that a tap on a text already whole moves on.
    if (shownLength < contentLength) return complete_text();
    after(0.5f, &GuideLayer::getIndex);
}

// Drops a text without calling end_of_text, so whatever its ending would have set off does not
// happen. Both timers have to go: a leftover "start typing" would begin ticking over the next
// text.
void GuideLayer::remove_text() {
    if (Sprite* box = speechBox) box->remove_child(GUIDE_TEXT_TAG);
    cancel(&GuideLayer::logic);
    cancel("start typing");
    typing = false;
}

void GuideLayer::empty_container() {
    remove_text();
    if (Sprite* holder = container) holder->remove_children();
}

// The pointer and the effects.

void GuideLayer::creatAnimation() {
    Animation ring{.delay = 0.2f};
    // Five frames of 0.2 seconds make a turn of one second. A frame whose picture is not found is
    // left out, and with none at all the pointer shows a still ring.
    for (int frame = 9; frame <= 13; ++frame) {
        Frame picture = corner_piece(pictures().picture(fmt::format(kRingFrame, frame)), {129, 129});
        if (picture) ring.frames.push_back(std::move(picture));
    }
    pictures().store_animation(kRingAnimation, std::move(ring));
}

// Replaces any earlier pointer. The arrow is a child of the ring, so turning the ring by -90 turns
// both, and its move there, back and pause also take one second.
void GuideLayer::show_pointer(Vec2 position, bool turned) {
    remove_pointer();
    auto ring = Sprite::create(kRing);
    Sprite* shown = add_at(ring, position, 0, GUIDE_HAND_TAG);
    if (const Animation animation = pictures().animation(kRingAnimation); !animation.frames.empty()) {
        shown->run(act::forever(act::animate(animation)));
    }
    const Vec2 rest = shown->at(0.3f, 0.62f);
    auto arrow = Sprite::create(kArrow);
    Sprite* pointer = shown->add_anchored(arrow, {0, 1}, rest);
    pointer->run(act::forever(
        act::sequence({act::move_to(0.2f, shown->at(0.45f, 0.48f)), act::move_to(0.2f, rest), act::delay(0.6f)})));
    if (turned) shown->set_rotation(-90);
}

void GuideLayer::remove_pointer() {
    while (child(GUIDE_HAND_TAG)) remove_child(GUIDE_HAND_TAG);
}

// Pulses a clothes icon, then calls creatShou and opens the gate, about 1.6 seconds in all. The
// gate opens from the end of the action, so removing the icon early also removes that opening. The
// faded icon stays in the tree under its tag until a later call with replace_earlier takes it out.
void GuideLayer::pulse_icon(const char* icon, bool replace_earlier) {
    if (replace_earlier) remove_child(GUIDE_ICON_TAG);
    auto sprite = Sprite::create(icon);
    sprite->set_visible(false);
    Sprite* shown = add_at(sprite, {W() - 90, H() * 0.8f}, 0, GUIDE_ICON_TAG);
    const auto last_stage = guarded([this] {
        creatShou();
        openTouch();
    });
    const auto fade = act::sequence(
        {act::together({act::scale_to(0.2f, 1.0f), act::fade_out(0.2f)}), act::delay(0.3f), act::call(last_stage)});
    shown->run(act::sequence({act::show(), act::scale_to(0.2f, 1.4f), act::scale_to(0.1f, 1.2f),
                              act::scale_to(0.2f, 1.4f), act::scale_to(0.1f, 1.2f), act::delay(0.5f), fade}));
}

void GuideLayer::creatClothes4_1_1() {
    pulse_icon("res/pic/clothesScene/icon/3shangyi/icon31071.png", false);
}

void GuideLayer::creatClothes4_2_1() {
    pulse_icon("res/pic/clothesScene/icon/6xiezi/icon61071.png", true);
}

void GuideLayer::creatClothes6_1_1() {
    pulse_icon("res/pic/clothesScene/icon/3shangyi/icon31011.png", true);
}

// The card starts at a tenth of its size at start, overshoots to 1.1 at middle after 0.2 seconds
// and settles at full size at end after another 0.2. An earlier card is removed first, so only one
// is up.
void GuideLayer::show_coin_card(int amount, Vec2 start, Vec2 middle, Vec2 end) {
    remove_child(GUIDE_CARD_TAG);
    auto card = Sprite::create("pic/building/reward/panel.png");
    const float w = card->width(), h = card->height();
    card->add_at(Label::create(kCloseHint, font(25)), {w * 0.75f, 17});
    card->add_at(Sprite::create("pic/building/reward/light.png"), {w * 0.5f, h * 1.15f});
    Sprite* spots = card->add_at(Sprite::create("pic/building/reward/spots.png"), {w * 0.5f, h * 1.15f});
    spots->run(
        act::forever(act::sequence({act::fade_in(0.6f), act::delay(0.3f), act::fade_out(0.6f), act::delay(0.5f)})));
    card->add_at(Sprite::create("pic/building/reward/title.png"), {w * 0.5f, h * 0.88f});
    card->add_at(Sprite::create("pic/building/reward/plate.png"), {w * 0.5f, h * 0.5f});
    card->add_at(Sprite::create("pic/common/coin2.png"), {w * 0.5f, h * 0.5f});
    card->add_at(Label::create(fmt::format("{} 金幣", amount), font(24), kAmountColour), {w * 0.5f, h * 0.28f});
    card->set_scale(0.1f);
    Sprite* shown = add_at(card, start, 0, GUIDE_CARD_TAG);
    shown->run(
        act::ease(Ease::SineIn, act::sequence({act::together({act::move_to(0.2f, middle), act::scale_to(0.2f, 1.1f)}),
                                               act::together({act::move_to(0.2f, end), act::scale_to(0.2f, 1.0f)})})));
}

void GuideLayer::flyLabel() {
    constexpr float kHeights[] = {0.92f, 0.82f, 0.72f, 0.62f};
    constexpr float kSeconds[] = {12, 8, 6, 9};
    for (int i = 0; i < 4; ++i) {
        auto banner = Sprite::create(fmt::format(kBanner, i + 1));
        Sprite* shown = add_at(banner, {-500, H() * kHeights[i]});
        // Every banner covers the same distance, so the seconds set its speed: on a 1000 wide
        // screen the way is 2000, about 167 a second for the first and 333 for the third.
        shown->run(act::move_to(kSeconds[i], {W() + 500, H() * kHeights[i]}));
    }
}

void GuideLayer::setHighlightRect(const Rect& rect) {
    if (Node* earlier = veilTexture) earlier->remove();
    // Four panes of the veil around the window, so that the screen shows through it untouched.
    auto veil = Node::create();
    const Color dark{0, 0, 0, 128};
    const float top = rect.y + rect.height, right = rect.x + rect.width;
    // The bottom and top panes take the full width and the side panes only the window's height, so
    // none overlap and the dark stays even. For {100, 200, 300, 150} on 1000 x 600 they are 1000 x
    // 200, 1000 x 250, 100 x 150 and 600 x 150.
    for (const Rect& pane : {Rect{0, 0, W(), rect.y}, Rect{0, top, W(), H() - top},
                             Rect{0, rect.y, rect.x, rect.height}, Rect{right, rect.y, W() - right, rect.height}}) {
        // A window touching or passing an edge leaves no pane there: isRect4_2 ends 4 beyond the
        // right edge, which makes that width -4.
        if (pane.width > 0 && pane.height > 0) veil->add_at(ColorLayer::create(dark, pane.size()), {pane.x, pane.y});
    }
    auto window = Sprite::create(kWindow);
    // Avoids dividing by zero when the window picture has no size.
    if (window->width() > 0 && window->height() > 0) {
        window->set_scale(rect.width / window->width(), rect.height / window->height());
    }
    veil->add_anchored(window, {0, 0}, {rect.x, rect.y});
    veilTexture = add(veil, -1);
}

void GuideLayer::creat_testRect() {
    testRect = isRect8_4();
}

// Outlines testRect after the children, hence on top of them. It draws nothing extra until
// creat_testRect gives the rectangle an area, and the 4 wide strips lie inside its edges.
void GuideLayer::draw_tree(Graphics& graphics, const Transform& to_stage) {
    Layer::draw_tree(graphics, to_stage);
    if (testRect.width <= 0 || testRect.height <= 0) return;
    constexpr float kLine = 4;
    const Color colour{kTestColour.r, kTestColour.g, kTestColour.b, 200};
    const Rect& r = testRect;
    for (const Rect& edge : {Rect{r.x, r.y, r.width, kLine}, Rect{r.x, r.y + r.height - kLine, r.width, kLine},
                             Rect{r.x, r.y, kLine, r.height}, Rect{r.x + r.width - kLine, r.y, kLine, r.height}}) {
        graphics.fill(edge, to_stage, colour);
    }
}

// Rectangles, corner at the lower left.

Rect GuideLayer::isRect1_1() const {
    return {0, H() * 0.48f, 250, 400};
}
// Measured from the right edge, with a fixed size: on a 1000 wide screen it spans x from 820 to
// 985.
Rect GuideLayer::isRect2_1() const {
    return {W() - 180, H() * 0.77f, 165, 85};
}
Rect GuideLayer::isRect4_1() const {
    return {8, H() * 0.867f, 246, 80};
}
Rect GuideLayer::isRect4_2() const {
    return {W() - 180, H() * 0.71f, 184, 190};
}
Rect GuideLayer::isRect4_3() const {
    return {W() - 267, H() * 0.43f, 90, 75};
}
Rect GuideLayer::isRect4_4() const {
    return {W() - 288, 11, 100, 55};
}
Rect GuideLayer::isRect5_1() const {
    return {0, H() * 0.3f, 500, H() * 0.55f};
}
Rect GuideLayer::isRect5_2() const {
    return {W() * 0.5f + 160, H() * 0.1f, 84, 25};
}
Rect GuideLayer::isRect6_1() const {
    return {W() - 100, H() * 0.86f, 96, 96};
}
Rect GuideLayer::isRect6_2() const {
    return {W() - 80, H() * 0.755f, 80, 96};
}
Rect GuideLayer::isRect6_3() const {
    return {W() - 160, 10, 145, 65};
}
// Centred on (0.542 W, 0.26 H), the corner being half of 58 and half of 103 back from that point.
Rect GuideLayer::isRect8_1() const {
    return {W() * 0.542f - 29, H() * 0.26f - 51.5f, 58, 103};
}
Rect GuideLayer::isRect8_2() const {
    return {W() * 0.5f + 37, H() * 0.113f, 105, 60};
}
Rect GuideLayer::isRect8_3() const {
    return {W() * 0.5f + 100, H() * 0.125f, 110, 62};
}
Rect GuideLayer::isRect8_4() const {
    return {0, H() * 0.5f - 32, W(), 67};
}

// Reports, the step command and its outcome.

void GuideLayer::report(const std::string& value) {
    DataManager::Inst()->onEvent("引导事件", "引导界面", value);
}

void GuideLayer::send_step(int step, GuideSubStep sub_step) {
    PlayerComp* player = DataManager::Inst()->getPlayer();
    // Read before the new step is written, because a failed handoff puts this value back.
    const int previous = player->getGuide();
    // The lambda holds step and player by reference, so it has to run before send_step returns.
    Waiting::send([&] {
        player->setGuide(step);
        NetManager::Inst()->update_guide_905(player->getGuide());
    });
    watch_handoff(sub_step, previous);
}

void GuideLayer::watch_handoff(GuideSubStep sub_step, int previous_guide) {
    // Read after the send: a request already waiting counts as seen, and the grace period then no
    // longer applies.
    handoff = {.sub_step = sub_step, .previous_guide = previous_guide, .saw_request = Loading2::Inst()->is_waiting()};
    every(0, &GuideLayer::check_handoff);
}

// Polls for a handoff that came to nothing. Success never gets past the first test, because
// _905CallBack clears the handoff. While a request is waiting it only notes the fact; once that
// wait is over, a handoff still in place has failed. If no request was ever seen, the host gets
// 0.3 seconds, about 19 frames of 0.016, before the same verdict.
void GuideLayer::check_handoff(float dt) {
    if (handoff.sub_step == GuideSubStep::none || stage().is_changing_scene()) {
        cancel(&GuideLayer::check_handoff);
        return;
    }
    if (Loading2::Inst()->is_waiting()) {
        handoff.saw_request = true;
        return;
    }
    handoff.waited += dt;
    if (!handoff.saw_request && handoff.waited < kHostGrace) return;
    // Refused, or answered without the tutorial moving on: the player may try again.
    const Handoff failed = std::exchange(handoff, {});
    cancel(&GuideLayer::check_handoff);
    DataManager::Inst()->getPlayer()->setGuide(failed.previous_guide);
    restore(failed.sub_step);
}

// The variant without polling: it stays until step_given_up, a 905 reply or the screen's departure
// ends it. Any running poll is cancelled first, since it would judge this handoff by the grace
// period.
void GuideLayer::await_refusal(GuideSubStep sub_step, int previous_guide) {
    cancel(&GuideLayer::check_handoff);
    handoff = {.sub_step = sub_step, .previous_guide = previous_guide, .until_given_up = true};
}

void GuideLayer::step_given_up() {
    // Polled handoffs are left to check_handoff, so one failure is not undone twice.
    if (!handoff.until_given_up) return;
    const Handoff failed = std::exchange(handoff, {});
    DataManager::Inst()->getPlayer()->setGuide(failed.previous_guide);
    restore(failed.sub_step);
}

void GuideLayer::_905CallBack() {
    Loading2::Inst()->remove();
    // Settled before the step is looked at: with the loading cover gone, a handoff left here would
    // look failed to the next check_handoff, which would put the old step back.
    handoff = {};
    cancel(&GuideLayer::check_handoff);
    // Goes by the step now in the data, not by guideStep, which still holds the one this overlay
    // was started with.
    switch (DataManager::Inst()->current_guide_step()) {
        case 6:
            shell().go_to_hub();
            break;
        case 7:
            post(notify::kUpdataMoney);
            // Step 7 continues in this same overlay, so its own step has to move along before
            // getIndex runs.
            guideStep = 7;
            after(0.5f, &GuideLayer::getIndex);
            break;
        case 8:
            post(notify::kGuideBackCallBack);
            break;
        default:
            removeThisLayer();
            break;
    }
}

void GuideLayer::start_idle_timer() {
    // Each call starts the three seconds afresh: one made 2.9 seconds into the wait puts guideTime
    // off by another three.
    cancel(&GuideLayer::guideTime);
    every(3.0f, &GuideLayer::guideTime);
}

void GuideLayer::guideTime(float) {
    // Makes the repeating timer fire once, so step 8 is sent a single time per wait.
    cancel(&GuideLayer::guideTime);
    report("完成引导第7步");
    // s7 is what gets restored if the move to step 8 fails.
    send_step(8, GuideSubStep::s7);
}

}  // namespace vardel
