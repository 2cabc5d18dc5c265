/*
 * Lists the mystery categories in a panel over the current screen, one row each with its goals,
 * progress, start button and rewards. Starting a category and taking a reward both go through the
 * server: the tap puts up the wait overlay and sends the request, and the observers set in
 * on_enter finish the work. Between the two, the chosen category is kept in a saved field, and the
 * reward buttons are found again by achievement id. Once the panel is closing, neither request is
 * sent any more.
 */
#include "scenes/company/mystery/MysteryLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/MysteryComp.h"
#include "data/PlayerComp.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/mystery/MysteryDialogScene.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr int kAchievements = 4;
// One x position for each of the four goals, 144 apart, so kAchievements must not grow without
// this table.
constexpr float kGoalX[] = {72, 216, 360, 504};

DataManager& store() {
    return *DataManager::Inst();
}

MysteryComp& mystery() {
    return *store().getMystery();
}

// Picks the notification that sends a reward flying to its counter. Null means that the type has
// no such flight, as with clothes, and the caller then posts nothing.
const char* fly_of(const std::string& type) {
    if (type == "coin") return notify::kNeedCoinFly;
    if (type == "diam") return notify::kNeedGoldFly;
    if (type == "energy") return notify::kNeedEnergyFly;
    if (type == "piece") return notify::kNeedPieceFly;
    return nullptr;
}

}  // namespace

// The parent owns the panel from here on; without a parent nothing is created.
void MysteryLayer::show(Node* parent) {
    if (!parent) return;
    if (auto panel = create()) parent->add(panel);
}

Ref<MysteryLayer> MysteryLayer::create() {
    auto panel = make<MysteryLayer>();
    if (!panel->init()) return {};
    return panel;
}

bool MysteryLayer::init() {
    back_count = 0;
    add_at(Sprite::create("pic/mask.png"), {W() / 2, H() / 2});
    background = add_at(Sprite::create("pic/mystery/my_bg.png"), {W() / 2, H() / 2});
    auto table = TableView::create(kListSize, Direction::Vertical,
                                   {.count = [] { return kCategories; },
                                    .cell_size = [](int) { return kRowSize; },
                                    .build = [this](Node& cell, int index) { config_cell(cell, index); }});
    // No bouncing, so the rows stop at the ends of the list.
    table->set_bounces(false);
    const Vec2 middle = background->middle();
    // The list is placed by its centre.
    table_view = background->add_at(table, {middle.x - kListSize.width / 2, middle.y - 44 - kListSize.height / 2});
    table_view->reload();
    add_at(Sprite::create("pic/txt_close.png"), {W() / 2, 0.05f * H()});
    set_touch_enabled(true);
    set_swallows_touches(true);
    return true;
}

// Works out shown / last_goal as a percentage, capped at 100: a rating of 30 towards a last goal
// of 120 gives 3 / 120 * 1000 = 25. The factor 0.1 also makes the division a floating-point one,
// where two ints would give 0.
float MysteryLayer::progress_percent(int shown, int last_goal) {
    // A last goal of 0 is reached by any rating.
    if (last_goal <= 0) return 100;
    return static_cast<float>(std::min(100.0, shown * 0.1 / last_goal * 1000));
}

// For clothes, num selects the picture and is not an amount, so no figure is drawn under the icon.
// An unknown type returns an empty Ref, which config_cell takes as a plate without an icon.
Ref<Node> MysteryLayer::createRewardIcon(const std::string& type, int num) {
    std::string picture;
    Vec2 at{47, 60};
    bool counted = true;
    if (type == "coin") {
        picture = "pic/clothesScene/gj_coin.png";
    } else if (type == "diam") {
        picture = "pic/clothesScene/gj_gold.png";
    } else if (type == "energy") {
        picture = "pic/clothesScene/gj_xin.png";
    } else if (type == "clothes") {
        picture = fmt::format("pic/mystery/my_{}.png", num);
        at = {47, 46};
        counted = false;
        // A reward without a picture shows no icon; the picture is only probed, so it is no missing picture.
        if (!pictures().loads(picture)) return {};
    } else {
        return {};
    }
    auto icon = Sprite::create(picture);
    icon->set_position(at);
    if (counted) {
        icon->add_at(Label::create(fmt::format("{}", num), ui_font(16), {178, 84, 122}), {icon->width() / 2, -12});
    }
    return icon;
}

// Builds the row for category index + 1, so row 0 is category "1". It also runs again for a
// refresh, which is how a taken reward gets its new look: the states are read from MysteryComp
// each time and the button maps are overwritten.
void MysteryLayer::config_cell(Node& cell, int index) {
    const std::string c = fmt::format("{}", index + 1);
    auto* plate = cell.add_at(Sprite::create("pic/mystery/my_plane.png"), {288, 155});
    const Value& entries = mystery().fetchAchvTemplate(c);
    // Entries after the fourth are ignored, which keeps i within kGoalX.
    const int count = std::min(kAchievements, entries.size());
    int last_goal = 0;
    for (int i = 0; i < count; ++i) {
        const int goal = records::reply_int(entries[i]["goal"]);
        auto* label =
            plate->add_at(Label::create(fmt::format("{}", goal), ui_font(18), {99, 67, 96}), {kGoalX[i], 136.4f});
        plate->add_at(Sprite::create("pic/mystery/my_star.png"), {kGoalX[i] + label->width() / 2 + 12, 136.4f});
        // Ends up as the goal of the last entry shown, which the progress bar treats as the full
        // length; this expects the goals in rising order.
        last_goal = goal;
    }

    auto start = company::scaled_button(
        fmt::format("pic/mystery/my_btn_{}.png", c), [this, c] { on_start_task(c); }, 1.002f);
    auto* cost =
        start->add_at(Label::create(fmt::format("每次消耗 {}", store().getPlayer()->mystery_c), ui_font(20), kWhite),
                      start->at(0.85f, 0.37f), 3);
    auto heart = Sprite::create("res/pic/clothesScene/gj_xin.png");
    heart->set_scale(0.85f);
    start->add_at(heart, {0.85f * start->width() + cost->width() / 2 + 16, 0.38f * start->height()}, 2);
    auto* start_item = start.get();
    plate->add_at(Menu::create({start}), {288, 242});

    // A category whose template falls short of four entries has nothing to be played for yet: it is shown locked.
    const Value& precondition = mystery().fetchPrecondition(c);
    if (records::reply_int(precondition["status"]) == 0 || count < kAchievements) {
        auto* mask = cell.add_at(Sprite::create("pic/mystery/my_mask.png"), {288, 155});
        const std::string desc = count < kAchievements ? "敬請期待" : records::reply_text(precondition["desc"]);
        mask->add_at(Label::create(desc, ui_font(24)), mask->middle());
        start_item->set_enabled(false);
    }

    // Capped so that the label never runs past its goal: a rating of 150 with a last goal of 120
    // reads 120/120.
    const int shown = std::min(mystery().userRatingOfCategory(c), last_goal);
    plate->add_at(Label::create(fmt::format("{}/{}", shown, last_goal), ui_font(20), {229, 123, 100}), {511, 187});
    plate->add_at(Sprite::create("pic/mystery/my_progress_0.png"), {288, 155});
    auto bar = ProgressBar::create("pic/mystery/my_progress_1.png");
    bar->set_percent(progress_percent(shown, last_goal));
    plate->add_at(bar, {288, 155});

    std::vector<Ref<Node>> plates;
    for (int i = 0; i < count; ++i) {
        const Value& entry = entries[i];
        const std::string id = records::reply_text(entry["id"]);
        const std::string type = records::reply_text(entry["type"]);
        const int num = records::reply_int(entry["num"]);
        const int state = mystery().userAchvStateOfCategory(c, id);
        // The state picks the plate's picture, and only state 1 lets it be tapped.
        const std::string look = fmt::format("pic/mystery/my_plate_{}.png", state);
        const Value reward = Value::dict({{"category", c}, {"achvId", id}, {"type", type}, {"num", num}});
        auto item = Button::create(look, look, [this, reward] { on_take_achv(reward); });
        item->set_enabled(state == 1);
        if (auto icon = createRewardIcon(type, num)) item->add(icon);
        // Both maps are keyed by the achievement id, because that is what the reply to 615 brings
        // back; the reward's category then tells which row to refresh.
        reward_items[id] = item.get();
        rewardOf[id] = reward;
        plates.push_back(item);
    }
    auto menu = Menu::create(plates);
    menu->align_in_row(50);
    plate->add_at(menu, {288, 62});
}

// The observers are set before the panel can be used, so a reply finds its handler. The back key
// is armed only after 0.8 seconds, once the opening movement of 0.7 seconds is over.
void MysteryLayer::on_enter() {
    Layer::on_enter();
    observe(reply_name(611), [this](const Value& id) { after_start_mystery_611(id); });
    observe(reply_name(615), [this](const Value& key) { after_take_mystery_achv_615(key); });
    do_enter();
    // Until the key is armed, a press stops here rather than reaching the screen below.
    set_holds_back(true);
    after(0.8f, &MysteryLayer::keyBackStatus);
}

void MysteryLayer::on_exit() {
    cancel_timers();
    Layer::on_exit();
}

// Grows from 0.3 to slightly over full size, then settles at 1.
void MysteryLayer::do_enter() {
    background->set_scale(0.3f);
    background->run(act::ease(Ease::ElasticOut, act::sequence({act::scale_to(0.4f, 1.03f), act::scale_to(0.3f, 1)})));
}

void MysteryLayer::do_exit() {
    closing = true;
    background->run(
        act::sequence({act::scale_to(0.2f, 1.03f), act::scale_to(0.1f, 0.3f), act::call([this] { remove(); })}));
}

void MysteryLayer::keyBackStatus(float) {
    set_back_armed(true);
}

bool MysteryLayer::on_touch_began(const Touch& touch) {
    if (!background->stage_bounds().contains(touch.location)) do_exit();
    // Claimed, so that what the list and the buttons leave does not reach the town below: a tap outside that went
    // on to the town's entrance would open a second list while this one closes.
    return true;
}

// The first press removes the panel at once, without the closing movement, and remove sets the
// counter back to 0.
void MysteryLayer::on_back() {
    ++back_count;
    log_info("===== MysteryLayer  children_num: {}", back_count);
    if (back_count <= 1) {
        remove();
    } else {
        back_count = 0;
    }
}

// Timers and actions are stopped before the node is detached, so none of them runs on a panel that
// has left the screen.
void MysteryLayer::remove() {
    back_count = 0;
    cancel_timers();
    stop_actions();
    Node::remove();
}

void MysteryLayer::on_start_task(const std::string& category) {
    AudioManager::Inst()->common_effect();
    // The energy must be above the gate; a player exactly at it gets the toast.
    if (store().getPlayer()->energy > kEnergyGate) {
        // A list on its way out is gone before the reply comes, which would leave the wait overlay up for good.
        if (closing) return;
        company::show_wait();
        // Saved before the request goes out, since the reply brings the dialogue id but not the
        // category that the next scene needs.
        setCategoryTempSaved(category);
        NetManager::Inst()->start_mystery_611(category);
        return;
    }
    company::toast("體力不夠啦~~!");
}

// The overlay is taken down first, so that the early return for a missing dialogue leaves the list
// usable.
void MysteryLayer::after_start_mystery_611(const Value& id) {
    company::end_wait();
    const Value lines = ConfigManager::Inst()->mysteryDialog(id.as_string());
    // A dialogue that the table lacks would open a scene without a first line: the list stays.
    if (lines.size() == 0) {
        log_warning("the mystery dialogue {} is not in the table", id.as_string());
        return;
    }
    if (auto dialogue = MysteryDialogScene::scene(getCategoryTempSaved(), lines)) stage().replace_scene(dialogue);
}

void MysteryLayer::on_take_achv(const Value& reward) {
    if (closing) return;
    company::show_wait();
    NetManager::Inst()->take_mystery_achv_615(reward["category"].as_string(), reward["achvId"].as_string());
}

// The key is the achievement id. With its button still there, only that row is rebuilt and the
// reward flies from the button; otherwise the whole list is reloaded at its old offset, and a
// toast and a money update stand in for the flight.
void MysteryLayer::after_take_mystery_achv_615(const Value& key) {
    company::end_wait();
    const std::string id = key.as_string();
    const auto found = reward_items.find(id);
    if (found == reward_items.end() || !found->second) {
        const Vec2 offset = table_view->offset();
        table_view->reload();
        table_view->set_offset(table_view->clamped(offset));
        company::toast("成功領取獎勵~!");
        post(notify::kUpdataMoney);
        return;
    }
    // Reward and position are read before refresh_cell, because the rebuild replaces the button
    // and writes the map entry anew.
    const Value reward = rewardOf[id];
    const Vec2 from = found->second->to_stage(found->second->middle());
    // Category "3" is row 2. Text that is not a number gives 0 and so row -1, which the check
    // below skips.
    const int row = std::atoi(reward["category"].as_string().c_str()) - 1;
    if (row >= 0) table_view->refresh_cell(row);
    if (const char* fly = fly_of(reward["type"].as_string())) {
        // The start point travels as text in braces: x 100 and y 250.5 become
        // {100.000000,250.500000}.
        post(fly,
             Value::dict({{"num", reward["num"].as_int()}, {"from", fmt::format("{{{:f},{:f}}}", from.x, from.y)}}));
    }
}

}  // namespace vardel
