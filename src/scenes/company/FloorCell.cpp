/*
 * Builds one storey, sets its figures walking for good and handles the coins they drop.
 * BuildingView calls show_coin on a random floor and collected_coin on a tapped one; the pickup is
 * posted as a notification, which the view sends on as a request and the reception answers with a
 * plate showing the coffers. The floor picture carries the figures and the coffers, while coins
 * and stars hang on the cell itself. Figures and coins are remembered by weak references, so each
 * use first checks that they are still there.
 */
#include "scenes/company/FloorCell.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/CoffersComp.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

constexpr auto kFolder = "res/pic/building/";
constexpr Vec2 kFloorCentre{279, 98.5f};
// On a floor 558 wide the starts lie at 0.3 and 0.7 of the width and a walk covers half of it:
// from 167.4 to 446.4, or from 390.6 back to 111.6, so both stay inside the picture.
constexpr float kLeftStart = 167.4f, kRightStart = 390.6f, kWalk = 279;
constexpr Color kPlateText{192, 102, 82};

std::string picture(const std::string& name) {
    return kFolder + name;
}

std::vector<std::string> figures_of(FloorCellType type, int phase, int index) {
    switch (type) {
        case FloorCellType::Reception:
            return {"role_receptionist.png"};
        case FloorCellType::Manager:
            return {"role_manager.png"};
        case FloorCellType::Bar:
            // BuildingView builds a bar only from phase 4 on, so the single figure is for phase 4
            // and the second joins at phase 5.
            return phase <= 4 ? std::vector<std::string>{"role_leisure_1.png"}
                              : std::vector<std::string>{"role_leisure_1.png", "role_leisure_2.png"};
        case FloorCellType::Office: {
            std::vector<std::string> names;
            for (int staff : FloorCell::office_staff(index, phase))
                names.push_back(fmt::format("role_staff_{}.png", staff));
            return names;
        }
    }
    return {};
}

// A type outside the enum gives empty text; the constructor then leaves the cell blank, and
// update_coffers and show_coin return early on it.
std::string floor_picture(FloorCellType type, int phase) {
    switch (type) {
        case FloorCellType::Reception:
            return "floor_reception.png";
        case FloorCellType::Office:
            return "floor_office_1.png";
        case FloorCellType::Manager:
            return phase <= 4 ? "floor_manager_1.png" : "floor_manager_2.png";
        case FloorCellType::Bar:
            return "floor_bar.png";
    }
    return {};
}

}  // namespace

// An office fills up as the phase outgrows its row. Row 1 shows {1} up to phase 3, {1, 2} at phase
// 4 and {1, 2, 3} from phase 5.
std::vector<int> FloorCell::office_staff(int index, int phase) {
    // This test has to come first: the tables below hold rows 0 to 5 only, so a row of 6 or more
    // must never reach them. Row 0 is the reception, whose entries are mere fillers.
    if (index >= 6 || phase >= index + 4) return {1, 2, 3};
    constexpr int kFirst[] = {0, 1, 2, 3, 1, 2};
    constexpr int kSecond[] = {0, 2, 1, 2, 2, 1};
    if (phase <= index + 2) return {kFirst[index]};
    return {kFirst[index], kSecond[index]};
}

Ref<FloorCell> FloorCell::create(FloorCellType type, int phase, int index) {
    return make<FloorCell>(type, phase, index);
}

FloorCell::FloorCell(FloorCellType type, int phase, int index) : type_(type) {
    set_size(kSize);
    const std::string floor = floor_picture(type, phase);
    if (floor.empty()) return;
    floor_sprite = add_at(Sprite::create(picture(floor)), kFloorCentre);
    // These strong references keep the figures alive until start() hangs them on the floor, since
    // `roles` holds them only weakly.
    std::vector<Ref<Sprite>> figures;
    for (const std::string& name : figures_of(type, phase, index)) {
        auto role = Sprite::create(picture(name));
        role->set_anchor({0.5f, 0});
        role->set_scale(0.25f);
        role->set_position({kLeftStart, 6});
        roles.push_back(role.get());
        figures.push_back(role);
    }
    if (type == FloorCellType::Reception) update_coffers();
    start(std::move(figures));
}

void FloorCell::on_enter() {
    Node::on_enter();
    // Only the reception listens, whichever floor the coin came from, because the coffers are
    // shown there.
    if (type_ == FloorCellType::Reception) observe(notify::kCollectCoin, [this] { show_coin_collected(); });
}

void FloorCell::on_exit() {
    stop_observing();
    cancel_timers();
    Node::on_exit();
}

void FloorCell::start(std::vector<Ref<Sprite>> figures) {
    // Walks down from the last entry, swapping each with one at or before it, which gives every
    // order the same chance if the draws are even.
    for (int last = static_cast<int>(figures.size()) - 1; last > 0; --last)
        std::swap(figures[last], figures[random_below(last + 1)]);
    for (const Ref<Sprite>& role : figures) {
        floor_sprite->add(role);
        // One draw sets both how long the figure's walk lasts and how far from its end it starts.
        const float u = random_signed();
        // With u = 1 a walk takes 11.2 seconds and a left start lies at 197.4; with u = -1 it
        // takes 8.8 seconds from 137.4.
        const float seconds = 10 + u * 1.2f;
        // The two walks are equal and opposite, so the endless loop brings the figure back to its
        // start each time and never lets it drift off the floor.
        auto right = [seconds] { return act::jump_by(seconds, {kWalk, 0}, 20, 10); };
        auto left = [seconds] { return act::jump_by(seconds, {-kWalk, 0}, 20, 10); };
        if (random_unit() > 0.5f) {
            role->set_position({kLeftStart + u * 30, 6});
            role->run(act::forever(act::sequence({right(), act::flip_x(true), left(), act::flip_x(false)})));
        } else {
            role->set_position({kRightStart + u * 30, 6});
            role->run(act::forever(act::sequence({act::flip_x(true), left(), act::flip_x(false), right()})));
        }
    }
}

// Rebuilds the button and its plate from the current coffers. The holding node is kept and only
// emptied, which also takes away a plate from _show_coin_collected that is still fading. The sound
// goes with each rebuild, including the first one from the constructor.
void FloorCell::update_coffers() {
    if (!floor_sprite) return;
    AudioManager::Inst()->buy_effect();
    if (coffers_node) {
        coffers_node->remove_children();
    } else {
        coffers_node = floor_sprite->add(Node::create(), 10);
    }
    auto button = company::scaled_button(
        picture("btn_take_new.png"), [this] { on_take_rewards(); }, DisplayManager::btn_scale());
    auto* plate = button->add_at(Sprite::create(picture("coin_plate.png")), button->at(0.32f, 0.55f), 100);
    const CoffersComp& coffers = *DataManager::Inst()->getCoffers();
    plate->add_at(Label::create(fmt::format("{}/{}", coffers.profit, coffers.top), company::ui_font(22), kPlateText),
                  plate->at(0.66f, 0.45f));
    auto menu = Menu::at_origin({button});
    button->set_position({kRightStart, 49});
    coffers_node->add(menu, 101);
}

// Changes no figures here: BuildingView hears kTakeIncome, sends the request and calls
// update_coffers once the reply is in.
void FloorCell::on_take_rewards() {
    if (DataManager::Inst()->current_guide_step() == 5) post(notify::kCloseSwallowEnabled);
    post(notify::kTakeIncome);
}

// A coin starts 84 above the feet of a random figure, wherever its walk has taken it.
void FloorCell::show_coin() {
    if (roles.empty()) return;
    const Weak<Sprite>& role = roles[random_below(static_cast<int>(roles.size()))];
    if (!role || role->parent() != floor_sprite.get()) return;
    show_coin_at(role->position() + Vec2{0, 84});
}

void FloorCell::show_stars(Vec2 point) {
    auto first = Sprite::create("res/pic/loading/loading_star.png");
    first->set_scale(0.6f);
    add_at(first, point + Vec2{0, 20}, 5)->run(act::sequence({act::move_by(0.3f, {-50, 20}), act::remove_self()}));
    auto second = Sprite::create("res/pic/loading/loading_star.png");
    second->set_scale(0.4f);
    add_at(second, point + Vec2{0, 20}, 5)->run(act::sequence({act::move_by(0.3f, {52, 25}), act::remove_self()}));
}

// The coin hops 50 towards the middle of the floor, so that it does not leave at a side, and ends
// 76 lower. Dropped over a figure at {200, 6}, it starts at {200, 90} and lands at {250, 14}.
void FloorCell::show_coin_at(Vec2 point) {
    show_stars(point);
    auto coin = Sprite::create("res/pic/clothesScene/gj_coin.png");
    coin->set_scale(0.88f);
    auto* shown = add_at(coin, point, 6);
    coins.push_back(shown);
    const bool left_half = point.x < kFloorCentre.x;
    // Captured weakly, so that the action running on the coin does not itself keep the coin alive.
    Weak<Sprite> weak = shown;
    auto idle = act::call([weak] {
        if (weak) start_coin_idle(*weak);
    });
    shown->run(act::sequence({act::jump_by(0.5f, {left_half ? 50.f : -50.f, -76}, 80, 1),
                              act::turn(0.2f, left_half ? -180.f : 360.f), idle}));
}

void FloorCell::start_coin_idle(Sprite& coin) {
    coin.run(act::forever(act::sequence({act::fade_out(0.6f), act::fade_in(0.6f), act::delay(1)})));
}

// Coins that have gone are cleared out first, so the random pick always lands on one that still
// exists. With none left nothing is posted, and so no request is sent; otherwise one tap takes
// exactly one coin.
bool FloorCell::collected_coin() {
    std::erase_if(coins, [](const Weak<Sprite>& coin) { return !coin; });
    if (coins.empty()) return false;
    post(notify::kCollectCoin);
    const int index = random_below(static_cast<int>(coins.size()));
    // The coin leaves the list at once, so that a quick second tap cannot take it again while it flies off.
    Weak<Sprite> coin = coins[index];
    coins.erase(coins.begin() + index);
    show_stars(coin->position());
    coin->stop_actions();
    // The idle blinking may have been stopped halfway through a fade, so the coin is made fully
    // visible before it flies off.
    coin->set_opacity(255);
    coin->run(act::sequence({act::move_by(0.3f, {0, 177}), act::remove_self()}));
    return true;
}

void FloorCell::show_coin_collected() {
    after(0.8f, "plate", [this] { _show_coin_collected(); });
}

// The amounts are read when the delay ends, not when the coin was tapped, so the plate shows what
// the coffers hold by then.
void FloorCell::_show_coin_collected() {
    if (!coffers_node) return;
    AudioManager::Inst()->comfirm_effect();
    auto plate = NineSlice::create(picture("coin_plate.png"), {120, 30});
    const CoffersComp& coffers = *DataManager::Inst()->getCoffers();
    plate->add_at(Label::create(fmt::format("{}/{}", coffers.profit, coffers.top), company::ui_font(22), kPlateText),
                  plate->at(0.66f, 0.45f));
    coffers_node->add_at(plate, {348.75f, 52}, 200)->run(AppUtil::action_expand_fade_out(1.6f, 0.3f, 1.33f));
}

}  // namespace vardel
