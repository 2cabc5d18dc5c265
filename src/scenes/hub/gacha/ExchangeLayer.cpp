/*
 * Lets the player exchange pieces for clothes, one page for each suit, with a doll wearing the
 * page's suit. The prizes are sorted into pages by group, and page_ picks both the page and the
 * suit. Turning a page or receiving reply 311 rebuilds the whole panel from the fields that
 * outlive it: page_, suit_ and owned_. A touch outside the panel only posts a notification; the
 * layer does not remove itself.
 */
#include "scenes/hub/gacha/ExchangeLayer.h"

#include <algorithm>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "scenes/hub/prizes/Prizes.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

constexpr Color kPageColor{249, 128, 128};
constexpr float kDollScale = 0.63f;

OperationComp& machine() {
    return *DataManager::Inst()->getOperation();
}

/// The price on an exchange button, as wide as the button.
Ref<Label> creat_Label(int price, float width) {
    return prizes::boxed(fmt::format("{}碎片", price), 15, {width, 15});
}

// Each look gets its own price label, because a node can hang under one parent only.
Ref<Node> priced(const char* picture, int price, float label_y, float scale) {
    auto look = Sprite::create(picture);
    look->add_at(creat_Label(price, look->width()), look->at(0.5f, label_y));
    look->set_scale(scale);
    return look;
}

}  // namespace

// Places are fractions of the panel, two columns by four rows from the top. For k = 5 the column
// is the right one at 0.85 and the row is 5 / 2 = 2, so the height is 0.86 - 0.4 = 0.46.
std::optional<Vec2> ExchangeLayer::cell_position(int k) {
    if (k < 0 || k >= 8) return std::nullopt;
    return Vec2{k % 2 == 0 ? 0.15f : 0.85f, 0.86f - 0.2f * static_cast<float>(k / 2)};
}

ExchangeLayer::ExchangeLayer() : ColorLayer({250, 250, 250, 0}) {
    set_touch_enabled(true);
    suits_ = machine().getSuits();
    owned_ = machine().getGashaponUser();
    // Without suits suit_ stays null, and initClothes() then leaves the doll undressed.
    if (!suits_.empty()) suit_ = suits_.front();
    add_at(Sprite::create("res/pic/mask.png"), DisplayManager::Inst()->center(), 0);
    panel_ = add_at(Sprite::create("res/pic/panel/operation/operation_bg.png"), DisplayManager::Inst()->center(), 10);
    doll_ = panel_->add(Sprite::create(), 3);
    // The pages must be formed before creat_View() reads them, and the doll's body is drawn before
    // its clothes.
    formattingData();
    creat_View();
    creat_Man();
    initClothes();
    // For the first half second a touch outside the panel is taken but does not close anything.
    later(0.5f, [this] { touch_open_ = true; });
}

// Groups count from 1 and pages from 0, so the prizes of group 2 land in pages_[1]. A group
// without prizes still gets an empty page, which keeps pages_ in step with suits_; a prize whose
// group has no suit is left out.
void ExchangeLayer::formattingData() {
    pages_.clear();
    const Value& prizes_by_id = machine().getGashaponTemplate();
    // The template's order, by id as text.
    std::vector<std::string> ids = prizes_by_id.keys();
    // Text order is not number order: "10" comes before "9".
    std::ranges::sort(ids);
    for (int group = 1; group <= static_cast<int>(suits_.size()); ++group) {
        Value page = Value::dict();
        for (const std::string& id : ids) {
            const Value& entry = prizes_by_id[id];
            // The page's size serves as the next key, so its entries are numbered from 0 without
            // gaps.
            if (records::reply_int(entry["group"]) == group) page.set(page.size(), entry);
        }
        pages_.push_back(page);
    }
    for (const Value& page : pages_) {
        for (const auto& [key, entry] : page.entries()) {
            log_info("<><><> group == {}, id == {}", records::reply_int(entry["group"]),
                     records::reply_text(entry["id"]));
        }
    }
}

// Fills an empty panel with the current page: the cells, the page counter, the number of pieces
// and the arrows. It removes nothing itself, so calling it twice without clearing the panel would
// draw everything double.
void ExchangeLayer::creat_View() {
    Sprite& panel = *panel_;
    log_info("allClthoes === {}", pages_.size());
    if (static_cast<std::size_t>(page_) < pages_.size()) {
        int k = 0;
        for (const auto& [key, entry] : pages_[static_cast<std::size_t>(page_)].entries()) {
            // The id is a text holding the clothes id, the price a number.
            const int id = AppUtil::table_int(entry["id"]);
            const int price = records::reply_int(entry["price"]);
            auto* cell = panel.add(Sprite::create("res/pic/gashapon/exchange/exchange_di.png"), 10, k);
            if (const auto at = cell_position(k)) cell->set_position(panel.at(at->x, at->y));
            creat_Clothes(*cell, id);
            auto normal = priced("res/pic/gashapon/exchange/exchange_button1.png", price, 0.7f, 1.0f);
            auto pressed = priced("res/pic/gashapon/exchange/exchange_button1.png", price, 0.7f, 1.02f);
            auto disabled = priced("res/pic/gashapon/exchange/exchange_button2.png", price, 0.5f, 1.0f);
            auto button = Button::with_looks(normal, pressed, disabled, [this, id] { buttonCallBack(id); });
            button->set_anchor(anchor::kTop);
            button->set_position(cell->at(0.47f, 0.2f));
            button->set_tag(id);
            prizes::menu_on(*cell, {button}, 5, k);
            // Clothes already owned keep their cell, but the button is disabled and a mark is laid
            // over it.
            if (records::holds(owned_, std::to_string(id))) {
                button->set_enabled(false);
                cell->add_at(Sprite::create("res/pic/gashapon/exchange/exchange_yi.png"), cell->at(0.7f, 0.35f), 10);
            }
            ++k;
        }
    }

    auto& plate =
        *panel.add_at(Sprite::create("res/pic/gashapon/exchange/exchange_kuang.png"), panel.at(0.5f, 0.14f), 10);
    plate.add_at(
        prizes::boxed(fmt::format("{}/{}", page_ + 1, suits_.size()), 18, {plate.width() * 0.95f, 18}, kPageColor),
        plate.middle());
    auto& bar = *panel.add_at(Sprite::create("res/pic/gashapon/exchange/exchange_tiao.png"), panel.at(0.67f, 0.072f));
    bar.add_at(prizes::boxed(fmt::format("已有碎片數量: {}", machine().getPiece()), 25, {bar.width() * 0.9f, 25}),
               bar.middle());

    arrows_.build(panel, [this](int by) { by < 0 ? jiantou1CallBack() : jiantou2CallBack(); });
    // The arrows have just been built, so they are set to the current page at once.
    updataButton();
}

void ExchangeLayer::creat_Clothes(Node& cell, int id) {
    const std::string icon = prizes::clothes_icon(id);
    // Clothes without an icon leave the cell without a picture; its price and button are still
    // added.
    if (icon.empty()) return;
    auto sprite = Sprite::create(icon);
    sprite->set_scale(0.7f);
    cell.add_at(sprite, cell.middle());
}

void ExchangeLayer::creat_Man() {
    // The same point and scale are used in initClothes(); changing one alone would shift the
    // clothes off the body.
    const Vec2 point = panel_->at(0.63f, 0.61f);
    face_ = OutfitRenderer::draw_body({.container = doll_, .x = point.x, .y = point.y, .scale = kDollScale});
}

void ExchangeLayer::initClothes() {
    if (!suit_.is_null()) prizes::draw_outfit(*doll_, suit_, panel_->at(0.63f, 0.61f), kDollScale);
}

void ExchangeLayer::rebuild() {
    // This also removes the doll and the arrows. The doll is made anew before anything is drawn
    // into it, and creat_View() builds the arrows again.
    panel_->remove_children();
    doll_ = panel_->add(Sprite::create(), 3);
    formattingData();
    creat_View();
    creat_Man();
    initClothes();
}

void ExchangeLayer::on_enter() {
    observe(reply_name(311), &ExchangeLayer::_311CallBack);
}

void ExchangeLayer::on_exit() {
    stop_observing();
    cancel_timers();
}

bool ExchangeLayer::on_touch_began(const Touch& touch) {
    if (touch_open_ && !panel_->contains(touch.location)) post(notify::kGashaponBack);
    return true;
}

void ExchangeLayer::buttonCallBack(int id) {
    DataManager::Inst()->onClick("碎片界面", "点击兑换");
    // The reply's handler receives no id, so the clothes asked for are remembered here before the
    // request goes out.
    exchanged_ = id;
    prizes::show_wait();
    NetManager::Inst()->exchange_clothes_311(std::to_string(id));
}

void ExchangeLayer::_311CallBack() {
    prizes::end_wait();
    prizes::remember_new_clothes(exchanged_);
    // The owned clothes are read again before the rebuild, or the button just used would come back
    // enabled.
    owned_ = machine().getGashaponUser();
    rebuild();
}

// Moves by one page in either direction and stays put at both ends: with three suits, a step of 1
// from page_ 2 gives 3 and is ignored.
void ExchangeLayer::turn(int by) {
    arrows_.hold();
    const int next = page_ + by;
    if (next >= 0 && next < static_cast<int>(suits_.size())) {
        page_ = next;
        suit_ = suits_[static_cast<std::size_t>(page_)];
        rebuild();
    }
    // Runs whether or not the page changed, so the hold above is followed by a refresh at the ends
    // too.
    after(0.3f, &ExchangeLayer::updataButton);
}

void ExchangeLayer::updataButton() {
    arrows_.refresh(page_, static_cast<int>(suits_.size()));
}

}  // namespace vardel
