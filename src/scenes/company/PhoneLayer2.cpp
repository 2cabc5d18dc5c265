/*
 * Builds the screen of a chapter call and types its message out with a timer that re-arms itself
 * for each character. create() calls creat_view() before creat_man(), since the second ends by
 * starting logic(), which writes into the label that the first makes. Going opens QingjingScene at
 * once when the story is already initialised and otherwise waits for the reply to request 500;
 * staying and going back both end in the task hub. These ways out share the leaving flag, so the
 * first to set it wins.
 */
#include "scenes/company/PhoneLayer2.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/StoryComp.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/story/QingjingScene.h"
#include "ui/entry/GuideLayer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kPhone = "res/pic/qingjingScene/phone/";
// Step 9 can bring the tutorial's pointer onto this screen; step 8 turns the back key off.
constexpr int kGuidePhoneStep = 9, kGuideTaskStep = 8;
// An index into a chapter's entry, which therefore needs at least nine elements to hold a message.
constexpr int kMessageElement = 8;

std::string phone_picture(const char* name) {
    return std::string(kPhone) + name;
}

DataManager& store() {
    return *DataManager::Inst();
}

}  // namespace

Ref<PhoneLayer2> PhoneLayer2::create() {
    auto layer = make<PhoneLayer2>();
    layer->set_touch_enabled(true);
    layer->set_swallows_touches(true);
    // The step alone is not enough: TaskScene raises the flag when it sends the walking phone in
    // and lowers it when its own back button is used. creat_view() tests the same pair.
    if (store().current_guide_step() == kGuidePhoneStep && store().getOpenGuideBool9()) {
        layer->add(GuideLayer::create_with_guide(kGuidePhoneStep), GuideLayer::kDepth, GUIDE_LAYER_TAG);
    }
    layer->creat_view();
    layer->creat_man();
    return layer;
}

void PhoneLayer2::creat_view() {
    add_at(Sprite::create("res/pic/taskScene/task_bg.png"), {W() / 2, H() / 2}, 0);
    // A phase outside the five buildings, as a reply that lost it leaves, would name a picture that does not exist.
    add_anchored(
        Sprite::create(fmt::format("res/pic/taskScene/task_building_{}.png", std::clamp(store().getTaskPhase(), 1, 5))),
        {0, 0}, {0, 0.22f * H()}, 2);
    auto back = company::scaled_button("pic/common/btn_goback2.png", [this] { backCallBack(); });
    back->set_position({0.08f * W(), 0.04f * H()});
    add(Menu::at_origin({back}), 20);

    auto* bar = add_at(Sprite::create(phone_picture("qj_tiao.png")), {W() / 2, 0.86f * H()}, 20);
    auto* calling =
        bar->add_anchored(Label::create("來電中", ui_font(25), {232, 136, 174}), {0, 0}, {0.35f * bar->width(), 5}, 10);
    // Three frames of half a second, so the dots repeat every 1.5 seconds. The animation is stored
    // by name here and fetched by that name for the sprite below.
    Animation dots{.delay = 0.5f};
    for (int i = 1; i <= 3; ++i)
        dots.frames.push_back(company::frame_piece(fmt::format("{}qj_dian{}.png", kPhone, i), {58, 5}));
    pictures().store_animation("dianStr", dots);
    bar->add_anchored(Sprite::create("res/pic/qingjingScene/storyscene/qj_act1.png"), {0, 0},
                      {0.35f * bar->width() + calling->width() + 5, 10}, 10)
        ->run(act::forever(act::animate(pictures().animation("dianStr"))));

    auto* frame = add_at(Sprite::create(phone_picture("qj_kuang.png")), {W() / 2, 0.233f * H()}, 50);
    text_label =
        frame->add_anchored(Label::create("", ui_font(25), {126, 78, 78},
                                          {0.8f * frame->width(), 0.6f * frame->height()}, HAlign::Left, VAlign::Top),
                            {0, 0}, {0.1f * frame->width(), 25}, 0);
    auto stay = company::scaled_button(phone_picture("qj_buqu.png"), [this] { buquCallBack(); });
    stay->set_position(frame->at(0.25f, -0.24f));
    auto go = company::scaled_button(phone_picture("qj_qu.png"), [this] { quCallBack(); });
    go->set_position(frame->at(0.75f, -0.24f));
    frame->add(Menu::at_origin({stay, go}), 0);
    // With the pointer up, back and stay are disabled, which leaves "go" as the one button that
    // takes a tap.
    if (store().current_guide_step() == kGuidePhoneStep && store().getOpenGuideBool9()) {
        company::disable_tinted(*back);
        company::disable_tinted(*stay);
    }
}

// Takes the first chapter without an achievement: with records for 0 and 1 and none for 2, the
// result is 2. When each chapter has one, the last, n - 1, is announced again.
int PhoneLayer2::qingjingStatus() const {
    const int n = AppUtil::read_json_file("res/story/storyNumber").size();
    const StoryComp& story = *store().getStory();
    for (int i = 0; i < n; ++i) {
        if (story.story_achievments(i).is_null()) return i;
    }
    return n - 1;
}

void PhoneLayer2::creat_man() {
    const int chapter = qingjingStatus();
    const Value entries = AppUtil::read_json_file("res/story/taskConditions").to_value();
    const Value& entry = entries[fmt::format("101_80100_{}", chapter)];
    if (entry.size() <= kMessageElement) {
        log_warning("chapter table has no message for chapter {}", chapter);
        company::toast("章節資料有誤,請稍後再試.");
        after(0, "no_message", [this] { backCallBack(); });
    }
    auto* phone = add_at(Sprite::create(phone_picture("qj_phone1.png")), {W() / 2, 0.567f * H()}, 10);
    add_at(Sprite::create(phone_picture("qj_phone2.png")), {W() / 2, 0.567f * H()}, 12);
    // These depths order the two caller pictures between themselves. Both are children of the
    // phone at depth 10, so the second phone picture, at 12, lies over them.
    int depth = 1;
    for (const char* caller : {"res/pic/qingjingScene/zishi/1002_1.png", "res/pic/qingjingScene/head/1002_5.png"}) {
        auto bar = ProgressBar::create(caller, ProgressBar::From::Top);
        bar->set_percent(80);
        bar->set_scale(0.5f);
        phone->add_at(bar, phone->at(0.5f, 0.4f), depth++);
    }
    saidText = AppUtil::table_text(entry[kMessageElement]);
    contentLength = company::character_count(saidText);
    after(0.1f, &PhoneLayer2::logic);
}

// One run shows one character more and arms the next run, k being the count before it. For a
// message of 3 characters, k runs from 0 to 3 as the text grows, and k = 4 writes the whole text
// and arms nothing.
void PhoneLayer2::logic(float) {
    cancel(&PhoneLayer2::logic);
    // Reset on each run, so a tap during the typing counts as a first one, and touch comes back
    // after the tap that skipped ahead.
    touchCount = 0;
    touchOn = true;
    const int k = shownLength;
    shownLength = k + 1;
    if (k > contentLength) {
        text_label->set_text(saidText);
        return;
    }
    text_label->set_text(company::first_characters(saidText, k + 1));
    after(0.1f, &PhoneLayer2::logic);
}

bool PhoneLayer2::on_touch_began(const Touch& touch) {
    // The buttons stand in front of the layer and take their taps first; whatever lies behind gets none. With touch
    // off a tap does nothing, not even the spot.
    if (!touchOn) return true;
    SpecialManager::Inst()->showSpotAt(parent(), touch.location, 1);
    // The tap moves the count and leaves the drawing to the run of logic() already pending, at
    // most 0.1 seconds away. Once the typing is over, shownLength has passed contentLength and
    // taps just show the spot.
    if (++touchCount == 1 && shownLength < contentLength) {
        shownLength = contentLength;
        touchOn = false;
    }
    return true;
}

void PhoneLayer2::quCallBack() {
    if (leaving) return;
    store().onEvent("点击事件", "phone界面", "点击去");
    if (store().getStory()->has_init_story()) {
        _500CallBack();
        return;
    }
    // The leaving flag stays down during the wait, or _500CallBack() would turn the reply away.
    company::show_wait();
    NetManager::Inst()->completed_story_500();
}

void PhoneLayer2::_500CallBack() {
    if (leaving) return;
    leaving = true;
    stage().replace_scene(QingjingScene::scene(), company::kFade);
}

void PhoneLayer2::buquCallBack() {
    store().onEvent("点击事件", "phone界面", "点击不去");
    backCallBack();
}

void PhoneLayer2::backCallBack() {
    if (leaving) return;
    leaving = true;
    AudioManager::Inst()->goback_effect();
    store().onEvent("点击事件", "phone界面", "点击退出");
    back_key.reset();
    company::open_task_hub(false);
}

void PhoneLayer2::on_back() {
    if (back_key.press("PhoneLayer2")) on_back_key();
}

void PhoneLayer2::on_back_key() {
    if (store().current_guide_step() == kGuideTaskStep) return;
    backCallBack();
}

void PhoneLayer2::on_enter() {
    BaseScene::on_enter();
    // The reply to the request from quCallBack() ends the wait, while the tutorial can press "go"
    // through the second notification.
    observe(reply_name(500), [this] { _500CallBack(); });
    observe(notify::kGuideQuCallBack, [this] { quCallBack(); });
}

void PhoneLayer2::on_exit() {
    cancel_timers();
    stop_observing();
    pictures().purge_unused();
    BaseScene::on_exit();
}

}  // namespace vardel
