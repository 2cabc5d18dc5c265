/*
 * Plays out the result of a task or mystery event as one timed chain, then lets the player take
 * the reward and leave. The stored result shapes the view, and each step starts the next: the
 * portrait drops in, the sub-scores count, the stars pop, and the last star opens touch and starts
 * typing the comment. From then on touchActive, typingDone and claimed decide whether a tap
 * finishes the comment, claims or leaves. A garment's reward panel hands touch back through a
 * notification. The back key goes straight to the exit, past those stages.
 */
#include "scenes/company/TaskSettlementLayer2.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "data/PlayerComp.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"
#include "ui/common/SpecialManager.h"
#include "ui/entry/GuideLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kFolder = "res/pic/taskSettlement/";
constexpr auto kDigits = "res/pic/baseScene/base_number.png";
constexpr int kLowestRating = 1, kHighestRating = 5;
constexpr int kShareCommand = 321;
// What the share sheet knows this screen by.
constexpr int kShareKind = 2;
// The tutorial's result-screen explanation: flags 20 to 26 done, 27 still to come.
constexpr int kGuideFlagsFirst = 20, kGuideFlagsLast = 26, kGuideFlagNext = 27;

struct Rating {
    const char* comment;
    // Starting value of all four sub-scores; each then gets its own random_below(20) on top, so
    // rating 3 starts them from 40.
    int base;
};
// Indexed by rating - 1, as kStars is. Both need one row for each rating from kLowestRating to
// kHighestRating; widening that range without adding rows would read past the end.
constexpr Rating kRatings[] = {
    {"妳光著屁股出門都比這一身強.", 2},     {"妳這樣,還出的去門嘛.", 20},   {"妳的審美是那個星系的~!不敢恭維.", 40},
    {"還可以吧.吐槽君還是可以接受的.", 60}, {"不錯不錯.很是大方得體.", 80},
};

// x and y are fractions handed to title_bar->at, so the stars keep their places if the bar's
// picture changes size. delay is in seconds and is independent of the left-to-right order.
struct Star {
    bool big;
    float x, y, rotation;
    float delay;
};
// By rating: the stars left to right, each with the delay of its pop.
const std::vector<std::vector<Star>> kStars = {
    {{false, 0.5f, 0.745f, 0, 0}},
    {{false, 0.425f, 0.74f, -3, 0.1f}, {false, 0.575f, 0.74f, 3, 0.2f}},
    {{false, 0.35f, 0.71f, -8, 0.2f}, {true, 0.5f, 0.76f, 0, 0.1f}, {false, 0.65f, 0.71f, 8, 0.3f}},
    {{false, 0.275f, 0.69f, -13, 0.3f},
     {true, 0.425f, 0.755f, -3, 0.1f},
     {true, 0.575f, 0.755f, 3, 0.2f},
     {false, 0.725f, 0.69f, 13, 0.4f}},
    {{false, 0.26f, 0.67f, 0, 0.4f},
     {false, 0.38f, 0.74f, 0, 0.2f},
     {true, 0.5f, 0.77f, 0, 0.1f},
     {false, 0.62f, 0.74f, 0, 0.3f},
     {false, 0.74f, 0.67f, 0, 0.5f}},
};

std::string picture(const std::string& name) {
    return kFolder + name;
}

// Guards the lookups in kRatings and kStars. A rating outside 1 to 5 still gets a screen: face 1,
// no comment, sub-scores of 0 and a single fallback star.
bool known_rating(int rating) {
    return rating >= kLowestRating && rating <= kHighestRating;
}

// "" or a text that is not a number gives no garment.
int clothes_id_of(const std::string& text) {
    // Nine digits at most keep the value within int, since 999999999 fits and atoi is undefined
    // beyond the range. A sign or a space also fails the digit test, so "-5" gives 0 and "1024"
    // gives 1024.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return 0;
    return std::atoi(text.c_str());
}

}  // namespace

Ref<TaskSettlementLayer2> TaskSettlementLayer2::create(int rating, int coins, int energy, const std::string& clothes,
                                                       bool levelup) {
    auto layer = make<TaskSettlementLayer2>();
    layer->init(rating, coins, energy, clothes, levelup, false);
    return layer;
}

// The false for levelup has no effect here: exit reads it only on the task branch, and a mystery
// event goes back to MainScene.
Ref<TaskSettlementLayer2> TaskSettlementLayer2::create(int rating, int coins, int energy) {
    auto layer = make<TaskSettlementLayer2>();
    layer->init(rating, coins, energy, "", false, true);
    return layer;
}

// The order counts: creat_view reads the rating, the coins and fromMystery, while creat_Man and
// initClothes draw into avatar, so the fields and that node must be in place before the three
// calls.
void TaskSettlementLayer2::init(int rating, int coins, int energy, const std::string& clothes, bool levelup,
                                bool mystery) {
    set_touch_enabled(true);
    set_swallows_touches(false);
    backCount = 0;
    rating_ = rating;
    coins_ = coins;
    energy_ = energy;
    clothesId = clothes_id_of(clothes);
    levelup_ = levelup;
    fromMystery = mystery;
    avatar = add(Node::create(), 10);
    creat_view();
    creat_Man();
    initClothes();
    const int step = DataManager::Inst()->current_guide_step();
    // Any tutorial step from 1 to 5 is brought to the same point, guide 4, and the flags are
    // written before the guide layer is created. Outside the tutorial the flags stay untouched.
    if (step >= 1 && step <= 5) {
        for (int flag = kGuideFlagsFirst; flag <= kGuideFlagsLast; ++flag) DataManager::Inst()->guideBool[flag] = true;
        DataManager::Inst()->guideBool[kGuideFlagNext] = false;
        DataManager::Inst()->getPlayer()->setGuide(4);
        add(GuideLayer::create_with_guide(4), GuideLayer::kDepth, GUIDE_LAYER_TAG);
    }
}

void TaskSettlementLayer2::creat_view() {
    add_at(Sprite::create(picture("ts_bg1.png")), {0.5f * W(), 0.5f * H()}, 0);
    title_bar =
        add_at(Sprite::create(picture(fromMystery ? "ts_tiao.png" : "ts_tiao2.png")), {0.5f * W(), 0.9f * H()}, 15);
    const int shown = known_rating(rating_) ? rating_ : 1;
    auto face = Sprite::create(picture(fmt::format("ts_ren{}.png", shown)));
    // Starts hidden and at 1.6 times its size; the sequence at the end of this method shows it and
    // shrinks it to 1 while it drops from 0.83 to 0.6 of the height.
    face->set_scale(1.6f);
    face->set_visible(false);
    portrait = add_at(face, {0.19f * W(), 0.83f * H()}, 20);
    add_at(Sprite::create(picture("ts_bg2.png")), {0.5f * W(), 0.5f * H()}, 20);

    auto box = Sprite::create(picture("ts_kuang1.png"));
    const float bw = box->width(), bh = box->height();
    box->set_position({portrait->width() + 0.33f * bw, 0.3f * portrait->height()});
    // As a child of the portrait, the box carries the comment, counters, coins and take button
    // along when the portrait moves or scales, which is why only the portrait is animated.
    auto* comment_box = portrait->add(box, 10);
    comment_label = comment_box->add_at(
        Label::create("", ui_font(23), company::kDarkText, {0.88f * bw, 0.5f * bh}, HAlign::Left, VAlign::Top),
        comment_box->at(0.5f, 0.55f));
    if (known_rating(rating_)) {
        const Rating& rating = kRatings[rating_ - 1];
        commentText = rating.comment;
        for (int& score : subScores) score = rating.base + random_below(20);
    }
    // Must be in the unit that first_characters cuts by, because logic compares it with the number
    // of characters typed. commentText.size() would count several bytes for each Chinese character
    // and keep the typing running long after the text is complete.
    contentLength = company::character_count(commentText);

    constexpr Vec2 kIcons[] = {{0.15f, 0.45f}, {0.45f, 0.45f}, {0.15f, 0.25f}, {0.45f, 0.25f}};
    for (int i = 0; i < 4; ++i) {
        auto* icon = comment_box->add_at(Sprite::create(fmt::format("res/pic/taskScene/task_{}.png", i + 1)),
                                         comment_box->at(kIcons[i].x, kIcons[i].y), 10);
        const Vec2 place{icon->width() + 5, 0.45f * icon->height()};
        Ref<Node> counter;
        // The four counters are separate classes with their own create function, delegate and
        // setter, so they can't share a loop body. The typed pointer goes into the member that
        // updataNumber uses, the Node into the shared placing below. The delegate methods are
        // empty in the header, so nothing waits for the counting to end.
        switch (i) {
            case 0: {
                auto label = FlashNumberLabel::create_with_atlas(kDigits, "0", 0, 0.01f);
                label->set_delegate(this);
                counter1 = label.get();
                counter = label;
                break;
            }
            case 1: {
                auto label = FlashNumberLabel2::create_with_atlas2(kDigits, "0", 0, 0.01f);
                label->set_delegate2(this);
                counter2 = label.get();
                counter = label;
                break;
            }
            case 2: {
                auto label = FlashNumberLabel3::create_with_atlas3(kDigits, "0", 0, 0.01f);
                label->set_delegate3(this);
                counter3 = label.get();
                counter = label;
                break;
            }
            default: {
                auto label = FlashNumberLabel4::create_with_atlas4(kDigits, "0", 0, 0.01f);
                label->set_delegate4(this);
                counter4 = label.get();
                counter = label;
                break;
            }
        }
        counter->set_visible(false);
        icon->add_anchored(counter, {0, 0.5f}, place, 1);
    }
    auto* coin = comment_box->add_at(Sprite::create("res/pic/clothesScene/gj_coin.png"), comment_box->at(0.79f, 0.55f));
    coin->add_anchored(Label::create(fmt::format("x{}", coins_), ui_font(25), company::kDarkText), {0, 0.5f},
                       {coin->width() + 5, 0.4f * coin->height()});
    auto normal = Sprite::create("res/pic/common/btn_take.png");
    normal->set_scale(0.9f);
    auto pressed = Sprite::create("res/pic/common/btn_take.png");
    pressed->set_scale(0.92f);
    auto take = Button::with_looks(normal, pressed, {}, [this] { lingquCallBack(); });
    take->set_position(comment_box->at(0.86f, 0.28f));
    take_button = take.get();
    comment_box->add(Menu::at_origin({take}));

    // Counting starts 1.3 seconds in: 1 second of waiting, then 0.3 for the drop. The callback is
    // the only link to the rest of the chain; without it no stars, typing or open touch would
    // follow.
    portrait->run(act::sequence({act::delay(1), act::show(),
                                 act::together({act::move_to(0.3f, {0.19f * W(), 0.6f * H()}), act::scale_to(0.3f, 1)}),
                                 act::call(guarded([this] { updataNumber(); }))}));
}

// The body and the outfit go into the same node with the same position and scale. Change one here
// and initClothes must change too, or the clothes no longer sit on the girl.
void TaskSettlementLayer2::creat_Man() {
    OutfitRenderer::draw_body({avatar.get(), 0.65f * W(), 0.5f * H(), 1});
}

void TaskSettlementLayer2::initClothes() {
    const OutfitDrawing drawing = OutfitRenderer::draw_outfit(DataManager::Inst()->getClothes()->MyClothesTemp(),
                                                              {avatar.get(), 0.65f * W(), 0.5f * H(), 1},
                                                              {.blink_mode = MakeupBlinkMode::id_only});
    // Kept for on_enter, which starts the blinking only if the outfit produced a makeup sprite.
    makeup_ = drawing.makeup.get();
}

void TaskSettlementLayer2::updataNumber() {
    SpecialManager::Inst()->showPetal2At(this, {W() / 2, H() / 2}, 15);
    const std::array<std::string, 4> texts = {std::to_string(subScores[0]), std::to_string(subScores[1]),
                                              std::to_string(subScores[2]), std::to_string(subScores[3])};
    if (counter1) {
        counter1->set_visible(true);
        counter1->set_new_number(texts[0].c_str());
    }
    if (counter2) {
        counter2->set_visible(true);
        counter2->set_new_number2(texts[1].c_str());
    }
    if (counter3) {
        counter3->set_visible(true);
        counter3->set_new_number3(texts[2].c_str());
    }
    if (counter4) {
        counter4->set_visible(true);
        counter4->set_new_number4(texts[3].c_str());
    }
    const float x = 0.19f * W(), y = 0.13f * H();
    // The portrait sinks to 10 below its resting height, rebounds to 5 above it and settles. With
    // both half-second waits the stars begin 1.5 seconds after the counting does.
    portrait->run(
        act::sequence({act::delay(0.5f), act::move_to(0.3f, {x, y - 10}), act::move_to(0.1f, {x, y + 5}),
                       act::move_to(0.1f, {x, y}), act::delay(0.5f), act::call(guarded([this] { creatXingXing(); }))}));
}

void TaskSettlementLayer2::creatXingXing() {
    const std::vector<Star> fallback = {{false, 0.5f, 0.925f, 0, 0}};
    const std::vector<Star>& stars = known_rating(rating_) ? kStars[rating_ - 1] : fallback;
    // Finds the star that starts popping last by its delay, so a row in kStars needn't list it
    // last. The strict comparison keeps the first of equal delays, leaving exactly one star
    // chosen.
    const Star* last = &stars[0];
    for (const Star& star : stars) {
        if (star.delay > last->delay) last = &star;
    }
    for (const Star& star : stars) {
        auto sprite = Sprite::create(picture(star.big ? "ts_xing1.png" : "ts_xing2.png"));
        sprite->set_scale(0.5f);
        sprite->set_rotation(star.rotation);
        sprite->set_visible(false);
        std::vector<Action> pop = {act::delay(star.delay), act::show(), act::scale_to(0.2f, 1.4f),
                                   act::scale_to(0.1f, 0.95f), act::scale_to(0.1f, 1)};
        // Only the chosen star carries the hand-over to openLogic. Each pop takes 0.4 seconds
        // after its delay, so with five stars touch opens 0.5 + 0.4 = 0.9 seconds after this
        // method runs. The address comparison works because the loop takes references, not copies.
        if (&star == last) pop.push_back(act::call(guarded([this] { openLogic(); })));
        title_bar->add_at(sprite, title_bar->at(star.x, star.y))->run(act::sequence(std::move(pop)));
    }
    SpecialManager::Inst()->showPetal2At(this, {W() / 2, H() / 2}, 1);
}

// Touch opens together with the typing, so that a tap can already cut the comment short.
void TaskSettlementLayer2::openLogic() {
    touchActive = true;
    after(0.1f, &TaskSettlementLayer2::logic);
}

void TaskSettlementLayer2::logic(float) {
    // Shows one more character every 0.1 seconds by rescheduling itself. With a length of 10,
    // calls with k from 0 to 10 set the text, and the call with k = 11 stops the timer and sets
    // typingDone.
    const int k = typedCount;
    typedCount = k + 1;
    if (k <= contentLength) {
        comment_label->set_text(company::first_characters(commentText, k + 1));
        after(0.1f, &TaskSettlementLayer2::logic);
        return;
    }
    typingDone = true;
    comment_label->set_text(commentText);
}

// Taps work in stages: the first ends the typing, the next claims, and one after that leaves.
// While touchActive is false a tap does nothing.
bool TaskSettlementLayer2::on_touch_began(const Touch&) {
    if (!touchActive) return true;
    if (!typingDone) {
        // Jumping to the full length lets the next tick show the whole text and the one after it
        // end the typing. The test stops a further tap from setting the counter back, from 11 to
        // 10 say, and so prolonging the typing.
        if (typedCount < contentLength) typedCount = contentLength;
        return true;
    }
    if (!claimed) {
        claim(false);
        return true;
    }
    exit();
    return true;
}

void TaskSettlementLayer2::lingquCallBack() {
    if (claimed) return;
    claim(true);
}

void TaskSettlementLayer2::claim(bool by_button) {
    if (take_button) take_button->set_enabled(false);
    // Touch must close before nextAnimation1 runs, since nextAnimation2 may reopen it within this
    // same call; closing it afterwards would lock the screen.
    touchActive = false;
    claimed = true;
    if (by_button) PromptLayer::create()->show_prompt(stage().running_scene(), "領取成功!");
    nextAnimation1();
}

void TaskSettlementLayer2::nextAnimation1() {
    SpecialManager::Inst()->show_coin_reward(this, coins_, {W() / 2 + 200, 0.15f * H()}, {W() / 2 + 150, 0.25f * H()},
                                             1.2f);
    nextAnimation2();
}

void TaskSettlementLayer2::nextAnimation2() {
    // Without a garment there is no panel whose removal could reopen touch, so it is reopened
    // here. With one, touch stays closed until nc_rewardpanel_exit.
    if (clothesId == 0) {
        touchActive = true;
        return;
    }
    RewardPanel::show(stage().running_scene(), "clothes", clothesId);
}

void TaskSettlementLayer2::nc_rewardpanel_exit() {
    touchActive = true;
}

// Sharing, which only a daily-share answer that arrives while the result is up brings about; the flow is the one
// that every screen with a share button has.
void TaskSettlementLayer2::_321CallBack() {
    // The flow is created on the first answer and kept, so later answers only place the button
    // again. Until then shareCallBack does nothing.
    if (!share_) share_ = std::make_unique<ShareFlow>(ShareFlow::Host{.screen = this, .kind = kShareKind});
    share_->place_button();
    share_button = share_->button();
}

void TaskSettlementLayer2::shareCallBack() {
    if (share_) share_->share();
}

void TaskSettlementLayer2::exit() {
    // A tap and the back key can both arrive here; the flag lets only the first of them replace
    // the scene.
    if (leaving) return;
    leaving = true;
    AudioManager::Inst()->goback_effect();
    backCount = 0;
    if (fromMystery) {
        stage().replace_scene(MainScene::scene(), company::kFade);
    } else {
        company::open_task_hub(levelup_);
    }
}

void TaskSettlementLayer2::on_back() {
    ++backCount;
    log_info("===== TaskSettlementLayer2  children_num: {}", backCount);
    exit();
}

void TaskSettlementLayer2::on_enter() {
    Layer::on_enter();
    observe(notify::kRewardpanelRemoved, [this] { nc_rewardpanel_exit(); });
    observe(reply_name(kShareCommand), [this] { _321CallBack(); });
    SpecialManager::Inst()->showPetal2At(this, {W() / 2, H() / 2}, 1);
    set_back_armed(false);
    // Until then a press stops here, short of the screen below.
    set_holds_back(true);
    after(0.8f, "back_key", [this] { set_back_armed(true); });
    // The sprite is handed over before blinking starts; on_exit_transition_start stops it again as
    // soon as the screen begins to leave.
    if (makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup_.get());
        DisplayManager::Inst()->blink();
    }
}

void TaskSettlementLayer2::on_exit_transition_start() {
    DisplayManager::Inst()->stopBlink();
}

// Observers and timers go first, so that no late reply, typing tick or back-key timer reaches the
// layer after it has left the stage.
void TaskSettlementLayer2::on_exit() {
    stop_observing();
    cancel_timers();
    Layer::on_exit();
}

}  // namespace vardel
