/*
 * Builds the draw panel in the constructor, then runs on timers and replies: updateTime counts
 * down to the free draw each second, and updataClothes moves the doll to the next suit every five
 * seconds. A tap on a draw button passes the daily cap in count_draw, puts up the wait sign and
 * sends request 307 or 309. The matching reply takes the sign down, refreshes the counter and lays
 * a RewardLayer on top. The carousel rests from then until that layer posts kOpenUpdataClothes.
 * Code that changes index_ calls redraw afterwards, and free_ changes only in show_free.
 */
#include "scenes/hub/gacha/GashaponLayer.h"

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/hub/gacha/RewardLayer.h"
#include "scenes/hub/prizes/Prizes.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

constexpr auto kScreen = "扭蛋界面";
constexpr Color kPageColor{249, 128, 128};
constexpr Color kPriceColor{255, 216, 228};
constexpr Color kCountdownColor{134, 55, 55};
constexpr int kTenPriceTag = 10;
constexpr int kResultDepth = 100;
constexpr float kCarouselSeconds = 5.0f;
constexpr float kDollScale = 0.63f;
constexpr const char* kSingleTitle = "抽1次";
constexpr const char* kFreeTitle = "免費";

DisplayManager& display() {
    return *DisplayManager::Inst();
}

// The suits, both prices and the time to the free draw come from here, so DataManager must hold
// the operation component before the layer is constructed.
OperationComp& machine() {
    return *DataManager::Inst()->getOperation();
}

// Counts are kept as text, the form count_draw writes them in, and a key that was never stored
// reads as 0.
int stored_count(const char* key) {
    return Value(settings().get_string(key, "0")).as_int();
}

}  // namespace

std::string GashaponLayer::countdown_text(int hour, int minute, int second) {
    // The first field always gets a leading "0" while an hour is left, even past nine hours.
    const auto two = [](int value, bool padded) { return fmt::format("{}{}", padded ? "0" : "", value); };
    // With 2, 5 and 30 the text ends in 02:05 and the seconds are dropped; with 0, 5 and 9 it ends
    // in 05:09. Minutes and seconds get their zero only up to nine.
    if (hour > 0) return "免費倒計時" + two(hour, true) + ":" + two(minute, minute <= 9);
    return "免費倒計時" + two(minute, minute <= 9) + ":" + two(second, second <= 9);
}

// While this is false, count_draw lets every draw through without counting it, and creat_View
// makes no counter labels.
bool GashaponLayer::caps_on() {
    const int channel = ConfigManager::Inst()->can;
    return channel != 900 && channel != 901;
}

// The suits must be loaded before creat_View, which shows the first of them and sets the arrows by
// their number.
GashaponLayer::GashaponLayer() {
    catalogue_ = ConfigManager::Inst()->clothes();
    suits_ = machine().getSuits();
    set_touch_enabled(true);
    creat_View();
}

// The order matters: the arrows, the page label and the doll must exist before updataButton and
// redraw use them, and the price and the countdown plate before show_free does.
void GashaponLayer::creat_View() {
    add_at(Sprite::create("res/pic/mask.png"), display().center(), 0);
    panel_ = add_at(Sprite::create("res/pic/gashapon/gashapon_bg.png"), display().center(), 2);
    Sprite& panel = *panel_;
    doll_ = panel.add(Sprite::create(), 10);

    arrows_.build(panel, [this](int by) { by < 0 ? jiantou1CallBack() : jiantou2CallBack(); });

    auto& title1 = *panel.add_at(Sprite::create("res/pic/gashapon/gashapon_label1.png"), panel.at(0.1f, 0.7f), 10);
    panel.add_anchored(Sprite::create("res/pic/gashapon/gashapon_label2.png"), anchor::kTop,
                       {panel.width() * 0.1f, panel.height() * 0.7f - title1.width() / 2}, 10);

    auto& plate = *panel.add_at(Sprite::create("res/pic/gashapon/gashapon_di3.png"), panel.at(0.5f, 0.17f), 10);
    page_ = plate.add_at(prizes::boxed("", 18, {plate.width() * 0.95f, 18}, kPageColor), plate.middle());

    auto change = PictureButton::create(
        "res/pic/mainScene/main_huanzhuang.png", [this] { huanzhuangCallBack(); }, TapSound::None, prizes::kButtonLook);
    change->set_position(panel.at(0.89f, 0.93f));

    auto single = PictureButton::create(
        "res/pic/gashapon/gashapon_button1.png", [this] { oneCallBack(); }, TapSound::None, prizes::kButtonLook);
    single->set_position(panel.at(0.3f, 0.12f));
    single_ = single;
    single_title_ = single->add_at(prizes::boxed(kSingleTitle, 20, {single->width() * 0.95f, 20}), single->middle());
    creat_gold(*single, machine().getSignleCost(), kNoTag);
    // Has to follow creat_gold, which puts the price on this button under tag 0.
    single_price_ = single->child<Label>(0);
    // The countdown is a child of this plate, so show_free hides both by hiding the plate.
    plate_ = single->add_at(Sprite::create("res/pic/gashapon/gashapon_di2.png"), {single->width() * 0.5f, -13});
    countdown_ =
        plate_->add_at(prizes::boxed("", 14, {plate_->width() * 0.95f, 12}, kCountdownColor), plate_->at(0.5f, 0.48f));

    auto ten = PictureButton::create(
        "res/pic/gashapon/gashapon_button2.png", [this] { tenCallBack(); }, TapSound::None, prizes::kButtonLook);
    ten->set_position(panel.at(0.7f, 0.12f));
    ten->add_at(prizes::boxed("10連抽", 20, {ten->width() * 0.95f, 20}), ten->middle());
    creat_gold(*ten, machine().getTenCost(), kTenPriceTag);

    // Without caps both labels stay null, which is why the reply handlers test them before
    // writing.
    if (caps_on()) {
        // The first text has the simplified 数; the rewritten ones have 數.
        single_count_ = panel.add_anchored(
            prizes::label(fmt::format("今日次数:{}/{}", stored_count(setting::kTmOne), kSingleCap), 17, kBlack),
            anchor::kBottom, {panel.width() * 0.3f, 10});
        ten_count_ = panel.add_anchored(
            prizes::label(fmt::format("今日次數:{}/{}", stored_count(setting::kTmTen), kTenCap), 17, kBlack),
            anchor::kBottom, {panel.width() * 0.7f, 10});
    }
    prizes::menu_on(panel, {change, single, ten}, 30);
    panel.add_at(Sprite::create("res/pic/gashapon/gashapon_text.png"), panel.at(0.7f, 0.065f));

    updataButton();
    if (!suits_.empty()) suit_ = suits_.front();
    redraw();
    initTime();
    // No countdown timer starts when the free draw is already there; _307CallBack starts one after
    // that draw has been used.
    if (at_zero()) {
        show_free(true);
        countdown_->set_text("");
    } else {
        countdown_->set_text(countdown_text(hour_, minute_, second_));
        every(1.0f, &GashaponLayer::updateTime);
    }
    every(kCarouselSeconds, &GashaponLayer::updataClothes);
}

// The coin icon hangs on the price label, so hiding the label for a free draw takes the icon with
// it, and the icon's place follows the width of the number.
void GashaponLayer::creat_gold(Node& button, int cost, int tag) {
    // Tag 0 marks the single draw's price, so that it can be found again.
    auto* price = button.add_at(prizes::label(fmt::format("{}", cost), 14, kPriceColor), button.at(0.65f, 0.22f),
                                std::nullopt, tag == kNoTag ? 0 : tag);
    auto icon = Sprite::create("res/pic/gashapon/gashapon_gold.png");
    icon->set_scale(1.2f);
    price->add_at(icon, {price->width() + 5, price->height() * 0.53f});
}

// Point and scale must match those in initClothes, or the garments would not sit on the body.
// face_ is set anew on each call, since redraw first removes all the doll's children.
void GashaponLayer::creat_Man() {
    const Vec2 point = panel_->at(0.63f, 0.61f);
    face_ = OutfitRenderer::draw_body({.container = doll_, .x = point.x, .y = point.y, .scale = kDollScale});
}

// Draws on the same doll that creat_Man has just given a body. With a null suit the body stays as
// it is.
void GashaponLayer::initClothes() {
    if (!suit_.is_null()) prizes::draw_outfit(*doll_, suit_, panel_->at(0.63f, 0.61f), kDollScale);
}

void GashaponLayer::on_enter() {
    observe(reply_name(307), &GashaponLayer::_307CallBack);
    observe(reply_name(309), &GashaponLayer::_309CallBack);
    observe(notify::kOpenUpdataClothes, &GashaponLayer::openUpdataClothes);
}

void GashaponLayer::on_exit() {
    stop_observing();
    cancel_timers();
}

// A tap beside the panel leaves the machine: GashaponScene hears the notice and goes back to the
// hub. Every touch is reported as taken, inside the panel or out.
bool GashaponLayer::on_touch_began(const Touch& touch) {
    if (!panel_->contains(touch.location)) {
        AudioManager::Inst()->goback_effect();
        post(notify::kGashaponBack);
    }
    return true;
}

void GashaponLayer::suipianCallBack() {
    // Keeps the layer alive to the end of this method, since remove() may drop the last other
    // reference. The machine is out of the scene before the notice makes GashaponScene add the
    // exchange.
    Ref<GashaponLayer> keep = this;
    remove();
    DataManager::Inst()->onClick(kScreen, "点击碎片兑换");
    post(notify::kCreatExchange);
}

// The free-draw countdown.

void GashaponLayer::initTime() {
    // Sets the time that the label shows, so it must run before at_zero or countdown_text is used.
    set_seconds_left(static_cast<std::int64_t>(machine().getFreePoint()));
}

// The state is also kept in free_, by which _307CallBack knows that a reply belongs to the free
// draw and that a new countdown is due.
void GashaponLayer::show_free(bool free) {
    free_ = free;
    plate_->set_visible(!free);
    single_price_->set_visible(!free);
    single_title_->set_text(free ? kFreeTitle : kSingleTitle);
}

// From one second left, the step to 0 makes the draw free; the next tick goes to -1, finds nothing
// to borrow and cancels the timer. Borrowing comes before the label is written, or the label could
// show a negative second.
void GashaponLayer::updateTime() {
    --second_;
    if (at_zero()) {
        // The timer runs one more tick after this, which then stops it below.
        show_free(true);
    } else if (second_ < 0 && !borrow()) {
        cancel(&GashaponLayer::updateTime);
        show_free(true);
        return;
    }
    countdown_->set_text(countdown_text(hour_, minute_, second_));
    log_info("{}:{}:{}", hour_, minute_, second_);
}

// Drawing.

bool GashaponLayer::count_draw(const char* key, int cap) {
    if (!caps_on()) return true;
    // With a cap of 20, a stored 19 becomes 20 and the draw goes on; the next tap reads 20 and is
    // refused with a toast.
    const int drawn = stored_count(key);
    if (drawn >= cap) {
        prizes::toast("次數用盡了.");
        return false;
    }
    // Counted before the request, and not given back when it fails.
    store_setting(key, fmt::format("{}", drawn + 1));
    return true;
}

void GashaponLayer::oneCallBack() {
    DataManager::Inst()->onClick(kScreen, "点击单次");
    // The cap comes first: a refused draw must not put up the wait sign, since no reply would come
    // to take it down. A free draw is counted like a paid one.
    if (!count_draw(setting::kTmOne, kSingleCap)) return;
    prizes::show_wait();
    NetManager::Inst()->single_lottery_307();
}

void GashaponLayer::tenCallBack() {
    DataManager::Inst()->onClick(kScreen, "点击十次");
    if (!count_draw(setting::kTmTen, kTenCap)) return;
    prizes::show_wait();
    NetManager::Inst()->multiply_lottery_309();
}

void GashaponLayer::_307CallBack(const Value& result) {
    prizes::end_wait();
    // A paid draw leaves the running countdown alone; only the free one reads the time left again
    // and starts a new count.
    if (free_) {
        initTime();
        show_free(false);
        // Written at once, because the first tick comes only a second later.
        countdown_->set_text(countdown_text(hour_, minute_, second_));
        every(1.0f, &GashaponLayer::updateTime);
    }
    if (single_count_)
        single_count_->set_text(fmt::format("今日次數:{}/{}", stored_count(setting::kTmOne), kSingleCap));
    post(notify::kUpdataMoney);
    post(notify::kCheckFreeGashapon);
    creat_Tishi(result);
}

// Unlike the single draw's reply, this one never touches the countdown or the free state.
void GashaponLayer::_309CallBack(const Value& result) {
    prizes::end_wait();
    if (ten_count_) ten_count_->set_text(fmt::format("今日次數:{}/{}", stored_count(setting::kTmTen), kTenCap));
    post(notify::kUpdataMoney);
    creat_Tishi(result);
}

// The carousel stops while the results are up, and openUpdataClothes starts it again when
// RewardLayer closes.
void GashaponLayer::creat_Tishi(const Value& result) {
    cancel(&GashaponLayer::updataClothes);
    add(RewardLayer::create_with_index(result), kResultDepth);
}

// The carousel.

void GashaponLayer::redraw() {
    doll_->remove_children();
    const int count = static_cast<int>(suits_.size());
    // With no suits suit_ keeps what it had and the label reads 0/0. Otherwise the label counts
    // from one, so index 0 of 7 suits reads 1/7.
    if (index_ < count) suit_ = suits_[static_cast<std::size_t>(index_)];
    page_->set_text(fmt::format("{}/{}", count == 0 ? 0 : index_ + 1, count));
    creat_Man();
    initClothes();
}

void GashaponLayer::updataClothes() {
    // Also keeps the remainder below from dividing by zero. The carousel wraps around: with 3
    // suits, index 2 is followed by 0.
    if (suits_.empty()) return;
    index_ = (index_ + 1) % static_cast<int>(suits_.size());
    redraw();
    after(0.3f, &GashaponLayer::updataButton);
}

void GashaponLayer::jiantou1CallBack() {
    DataManager::Inst()->onClick(kScreen, "点击左箭头");
    step(-1);
}

void GashaponLayer::jiantou2CallBack() {
    DataManager::Inst()->onClick(kScreen, "点击右箭头");
    step(1);
}

// Both arrows are held first and come back after 0.3 seconds even when the step would leave the
// range; otherwise a tap on the grey right arrow of the last page would leave both dead. Unlike
// the carousel, a tap does not wrap around.
void GashaponLayer::step(int by) {
    arrows_.hold();
    const int next = index_ + by;
    if (next >= 0 && next < static_cast<int>(suits_.size())) {
        index_ = next;
        // The next automatic step comes a whole period after the tap.
        cancel(&GashaponLayer::updataClothes);
        redraw();
        every(kCarouselSeconds, &GashaponLayer::updataClothes);
    }
    after(0.3f, &GashaponLayer::updataButton);
}

void GashaponLayer::updataButton() {
    arrows_.refresh(index_, static_cast<int>(suits_.size()));
}

// The count starts afresh, so the next suit comes a whole period after the results are closed.
void GashaponLayer::openUpdataClothes() {
    every(kCarouselSeconds, &GashaponLayer::updataClothes);
}

void GashaponLayer::huanzhuangCallBack() {
    AudioManager::Inst()->common_effect();
    // Set before ClothesScene is created, so that code running during its creation already finds
    // the flag set.
    DataManager::Inst()->setClothesBool(true);
    stage().replace_scene(Scene::with(ClothesScene::create_with_type(2, 0, 0)), prizes::kFadeSeconds);
}

}  // namespace vardel
