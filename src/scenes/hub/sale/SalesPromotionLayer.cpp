/*
 * Builds the whole sale screen in the constructor: the item frames, the dressed doll, the
 * countdown and one action button chosen by whether the set is owned. A purchase starts in
 * buyCallBack, may pass through a level warning, and ends in request 161; the reply, observed
 * between on_enter and on_exit, replaces the action button. A tick each second counts the time
 * fields down and rewrites the label. The back key and a touch outside the panel both end in
 * leave(), which goes back to the hub.
 */
#include "scenes/hub/sale/SalesPromotionLayer.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

// Marks the menu that holds the action button, so that _161CallBack can find and remove it.
constexpr int kActionTag = 8952200;
constexpr float kDollScale = 0.63f;
constexpr Color kYellow{254, 253, 131};

FlashSaleInfo& sale() {
    return *DataManager::Inst()->getFlashSaleInfo();
}

std::vector<int> sale_ids() {
    return sale().getClothes();
}

// Pads values below ten: 7 becomes "07", 12 stays "12", and 120 keeps its three digits.
std::string two_digits(int value) {
    return fmt::format("{}{}", value < 10 ? "0" : "", value);
}

Ref<Label> priced(int price, float size, Color color) {
    auto label = prizes::label(fmt::format("{}", price), size, color);
    // The icon is a child of the label, placed 10 beyond its right edge: a number 40 wide puts it
    // at x = 50, so it moves along with longer prices.
    label->add_at(Sprite::create("res/pic/salesPromotion/sp_gold.png"), {label->width() + 10, label->height() * 0.5f});
    return label;
}

}  // namespace

std::string SalesPromotionLayer::countdown_text(int hour, int minute, int second) {
    return "  倒計時\n " + two_digits(hour) + ":" + two_digits(minute) + ":" + two_digits(second);
}

std::optional<Vec2> SalesPromotionLayer::frame_position(int index) {
    if (index < 0 || index >= 8) return std::nullopt;
    // Even indexes go left and odd ones right, with a new row every two: index 5 is row 2 on the
    // right, so x = 0.85 and y = 0.81 - 0.36 = 0.45.
    return Vec2{index % 2 == 0 ? 0.15f : 0.85f, 0.81f - 0.18f * static_cast<float>(index / 2)};
}

bool SalesPromotionLayer::judgeClothes() {
    const ClothesComp& owned = *DataManager::Inst()->getClothes();
    for (const int id : sale_ids()) {
        // An id that does not have five digits counts as not owned, and is turned away before
        // part_of is asked about it. One such id is enough to keep the buy button.
        if (id < 10000 || id > 99999 || !owned.is_owned(outfit::part_of(id), id)) return false;
    }
    return true;
}

SalesPromotionLayer::SalesPromotionLayer() {
    // This has to come before creat_View, which dresses the doll from preview_. It also sets
    // required_level_, which buyCallBack compares with the player's level.
    creat_Clothes();
    add_at(Sprite::create("res/pic/gashapon/gashapon_bg2.png"), DisplayManager::Inst()->center());
    set_touch_enabled(true);
    creat_View();
}

void SalesPromotionLayer::creat_Clothes() {
    // The last part, in the order 1 to 9, that has an item decides the level that the sale asks for.
    preview_ = prizes::preview_of(sale_ids(), &required_level_);
}

void SalesPromotionLayer::creat_View() {
    const Vec2 centre = DisplayManager::Inst()->center();
    add_at(Sprite::create("res/pic/mask.png"), centre);
    panel_ = add_at(Sprite::create("res/pic/salesPromotion/sp_kuang.png"), centre, 2);
    Sprite& panel = *panel_;
    doll_ = panel.add(Sprite::create(), 10);
    panel.add_anchored(Sprite::create("res/pic/salesPromotion/sp_tishi.png"), anchor::kBottom,
                       {panel.width() * 0.5f, 3});
    creat_button();
    auto& plate = *panel.add_anchored(Sprite::create("res/pic/salesPromotion/sp_time.png"), anchor::kRight,
                                      {panel.width() - 7, panel.height() * 0.12f}, 20);
    countdown_ = plate.add_at(prizes::label("", 18), plate.at(0.53f, 0.5f));
    // The time fields must be filled before the label is first written, or it would show them
    // unset until the first tick.
    initTime();
    countdown_->set_text(countdown_text(hour_, minute_, second_));
    every(1.0f, &SalesPromotionLayer::updateTime);
    creat_kuang();
    // The body is drawn before the clothes that go on it.
    creat_Man();
    initClothes();
}

// Runs at construction and again after a purchase, so the choice between changing and buying is
// made anew from what the player owns at that moment.
void SalesPromotionLayer::creat_button() {
    Sprite& panel = *panel_;
    Ref<Button> action;
    if (judgeClothes()) {
        action = PictureButton::create(
            "res/pic/salesPromotion/sp_change.png", [this] { changeCallBack(); }, TapSound::None, prizes::kButtonLook);
    } else {
        action = PictureButton::create(
            "res/pic/salesPromotion/sp_goumai.png", [this] { buyCallBack(); }, TapSound::None, prizes::kButtonLook);
        Button& button = *action;
        // The cast shows only the whole part of the discount.
        button.add_anchored(prizes::label(fmt::format("{}折", static_cast<int>(sale().getDiscount())), 23, kYellow),
                            anchor::kLeft, {7, button.height() * 0.82f});
        button.add_at(prizes::label("全部獲得", 24, {160, 75, 46}), button.at(0.5f, 0.72f));
        button.add_at(priced(sale().getOldPrice(), 27, {230, 98, 98}), button.at(0.2f, 0.33f));
        // The stroke lies over the old price, which is why it is added with a higher order than
        // the price label.
        button.add_at(Sprite::create("res/pic/salesPromotion/sp_xiegang.png"), button.at(0.23f, 0.33f), 5);
        auto& price_plate = *button.add_at(Sprite::create("res/pic/salesPromotion/sp_di.png"), button.at(0.73f, 0.33f));
        price_plate.add_at(priced(sale().getNowPrice(), 28, kYellow), price_plate.at(0.31f, 0.48f));
    }
    action->set_position(panel.at(0.5f, 0.12f));
    prizes::menu_on(panel, {action}, 20, kActionTag);
}

void SalesPromotionLayer::creat_kuang() {
    Sprite& panel = *panel_;
    const std::vector<int> ids = sale_ids();
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        auto* frame = panel.add(Sprite::create("res/pic/salesPromotion/sp_kuang2.png"), 10, i);
        if (const auto at = frame_position(i)) frame->set_position(panel.at(at->x, at->y));
        creat_Clothes(*frame, ids[static_cast<std::size_t>(i)]);
        haveClothes(*frame, ids[static_cast<std::size_t>(i)]);
    }
}

void SalesPromotionLayer::creat_Clothes(Node& frame, int id) {
    const std::string icon = prizes::clothes_icon(id);
    // Without an icon for this id the frame is left empty.
    if (icon.empty()) return;
    auto sprite = Sprite::create(icon);
    sprite->set_scale(0.7f);
    frame.add_at(sprite, frame.middle());
}

void SalesPromotionLayer::haveClothes(Node& frame, int id) {
    if (id < 10000 || id > 99999 || !DataManager::Inst()->getClothes()->is_owned(outfit::part_of(id), id)) return;
    frame.add_at(Sprite::create("res/pic/salesPromotion/sp_have.png"), frame.at(0.15f, 0.8f), 10);
}

void SalesPromotionLayer::creat_Man() {
    // The point and the scale must match those in initClothes, or the clothes would not line up
    // with the body.
    const Vec2 point = panel_->at(0.63f, 0.55f);
    face_ = OutfitRenderer::draw_body({.container = doll_, .x = point.x, .y = point.y, .scale = kDollScale});
}

void SalesPromotionLayer::initClothes() {
    prizes::draw_outfit(*doll_, preview_, panel_->at(0.63f, 0.55f), kDollScale);
}

void SalesPromotionLayer::initTime() {
    // The deadline value is handed on as a count of seconds left, not as a time of day.
    set_seconds_left(static_cast<std::int64_t>(sale().getDeadline()));
}

void SalesPromotionLayer::updateTime() {
    // The last second is spotted before the decrement: 0:00:01 becomes 0:00:00, is written to the
    // label, and the tick is then cancelled. In the other cases a second below zero borrows from
    // the larger units, so 0:01:00 goes on to 0:00:59, and a failed borrow also ends the count.
    bool over = hour_ == 0 && minute_ == 0 && second_ == 1;
    --second_;
    if (!over && second_ < 0) over = !borrow();
    countdown_->set_text(countdown_text(hour_, minute_, second_));
    // The buy button stays: whether the sale is still on is the server's to say.
    if (over) cancel(&SalesPromotionLayer::updateTime);
}

void SalesPromotionLayer::buyCallBack() {
    // Only a level strictly above the player's phase asks first: a set of level 6 asks a player at
    // 5, while a player at 6 buys at once. The answer comes back through
    // message_box_did_selected_button2.
    if (required_level_ > DataManager::Inst()->getPlayer()->phase) {
        auto box = OVMessageBox2::create_with_message2("衣服等級高於當前等級,是否繼續購買?", this,
                                                       OV_AVATAR_TYPE2::None, OV_BUTTON_TYPE2::YesNo, false);
        box->set_position(DisplayManager::Inst()->center());
        stage().running_scene()->add(box, OVMessageBox2::kDepth);
        return;
    }
    buy();
}

void SalesPromotionLayer::buy() {
    prizes::show_wait();
    NetManager::Inst()->flash_sale_buying_161();
}

void SalesPromotionLayer::message_box_did_selected_button2(OVMessageBox2* box, OV_BUTTON_TYPE2 type,
                                                           OV_BUTTON_TAGS2 tag) {
    if (box) box->animation_out();
    // Both the box type and the confirm tag must match; any other answer just closes the box.
    if (type == OV_BUTTON_TYPE2::YesNo && tag == OV_BUTTON_TAGS2::Confirm) buy();
}

void SalesPromotionLayer::_161CallBack() {
    prizes::end_wait();
    post(notify::kUpdataMoney);
    prizes::toast("購買成功!");
    // The old menu must go before creat_button adds its own, or two action buttons would lie on
    // top of each other under the same tag.
    panel_->remove_child(kActionTag);
    creat_button();
}

void SalesPromotionLayer::save_Clothes() {
    OutfitDictionary& working = DataManager::Inst()->getClothes()->MyClothesTemp();
    const OutfitDictionary sold = prizes::preview_of(sale_ids());
    // All nine parts are overwritten, so a part without a sale item also takes the preview's value
    // instead of keeping what the working outfit had there.
    for (int part = 1; part <= 9; ++part) working.set(part, sold[part]);
}

void SalesPromotionLayer::changeCallBack() {
    // The set is stored first, so the wardrobe scene is created with the working outfit already in
    // place.
    save_Clothes();
    stage().replace_scene(Scene::with(ClothesScene::create_with_type(6, 0, 0)), prizes::kFadeSeconds);
}

void SalesPromotionLayer::leave() {
    AudioManager::Inst()->goback_effect();
    back_.reset();
    prizes::back_to_hub(false);
}

void SalesPromotionLayer::on_enter() {
    observe(reply_name(161), &SalesPromotionLayer::_161CallBack);
    back_.arm(*this);
}

void SalesPromotionLayer::on_exit() {
    stop_observing();
    // Stops the countdown tick that creat_View started, along with any other timer of this layer.
    cancel_timers();
}

bool SalesPromotionLayer::on_touch_began(const Touch& touch) {
    if (!panel_->contains(touch.location)) leave();
    return true;
}

void SalesPromotionLayer::on_back() {
    if (back_.press()) leave();
}

}  // namespace vardel
