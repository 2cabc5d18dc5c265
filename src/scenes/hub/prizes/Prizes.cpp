/*
 * Turns reward types and clothes ids into fly-ins, icon paths and preview outfits, and puts short
 * calls in front of the label, menu, overlay and toast classes. A reward's type text is first
 * mapped to a Kind, which picks the notification to post. The free functions keep no state of
 * their own: what lasts goes into the settings, the nodes passed in or the shared Loading2.
 */
#include "scenes/hub/prizes/Prizes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/AppUtil.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "core/Shell.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel::prizes {
namespace {

constexpr std::array<const char*, 9> kIconFolders = {"1toufa", "2waitao", "3shangyi", "4kuzi",      "5wazi",
                                                     "6xiezi", "7shipin", "8bao",     "9zhuangrong"};

bool listed(const std::vector<int>& ids, const Value& record) {
    return std::ranges::find(ids, AppUtil::table_int(record["id"])) != ids.end();
}

}  // namespace

Kind kind_of(std::string_view type) {
    if (type == "coin") return Kind::Coin;
    if (type == "diam") return Kind::Diam;
    if (type == "energy") return Kind::Energy;
    if (type == "piece") return Kind::Piece;
    return Kind::Other;
}

const char* fly_notification(Kind kind) {
    switch (kind) {
        case Kind::Coin:
            return notify::kNeedCoinFly;
        case Kind::Diam:
            return notify::kNeedGoldFly;
        case Kind::Energy:
            return notify::kNeedEnergyFly;
        case Kind::Piece:
            return notify::kNeedPieceFly;
        case Kind::Other:
            break;
    }
    return nullptr;
}

bool fly(std::string_view type, int amount, Vec2 from_world) {
    const char* name = fly_notification(kind_of(type));
    if (!name) return false;
    // The doubled braces print literal ones, so a start at (320, 480) is sent as the text
    // "{320.000000,480.000000}".
    post(name, Value::dict({{"num", amount}, {"from", fmt::format("{{{:f},{:f}}}", from_world.x, from_world.y)}}));
    return true;
}

void remember_new_clothes(int id) {
    // The list is one text with a semicolon after each id: "10001;" becomes "10001;10002;".
    store_setting(setting::kSaveClothes, settings().get_string(setting::kSaveClothes) + fmt::format("{};", id));
}

std::string clothes_icon(int id) {
    const int part = outfit::part_of(id);
    // Also guards the array below, whose nine folders are indexed by part - 1.
    if (part < 1 || part > 9) return {};
    return fmt::format("res/pic/clothesScene/icon/{}/icon{}.png", kIconFolders[part - 1], id);
}

std::string clothes_icon_or_unknown(int id) {
    std::string icon = clothes_icon(id);
    return icon.empty() ? "res/pic/unknown.png" : icon;
}

// The catalogue is walked part by part, so its order, not that of ids, decides which of two listed
// clothes of one part is worn. Parts without a match are still written, as nothing worn.
OutfitDictionary preview_of(const std::vector<int>& ids, int* phase) {
    const Value& catalogue = ConfigManager::Inst()->clothes();
    OutfitDictionary preview;
    for (int part = 1; part <= 9; ++part) {
        if (part == outfit::kAccessoryPart) {
            Value slots = Value::dict();
            // Accessories can be worn one to a slot, so each slot gets its own search and the
            // part's value is a dictionary from slot to id. This branch leaves phase alone.
            for (int slot = outfit::kFirstSlot; slot <= outfit::kLastSlot; ++slot) {
                int worn = outfit::nothing_worn(outfit::kAccessoryPart);
                for (const Value& record : catalogue[part].items()) {
                    if (AppUtil::table_int(record["sub_part"]) == slot && listed(ids, record)) {
                        worn = AppUtil::table_int(record["id"]);
                        break;
                    }
                }
                slots.set(slot, worn);
            }
            preview.set(part, slots);
            continue;
        }
        int worn = outfit::nothing_worn(part);
        for (const Value& record : catalogue[part].items()) {
            if (!listed(ids, record)) continue;
            worn = AppUtil::table_int(record["id"]);
            // Later parts overwrite earlier ones: phases 1 and then 3 leave 3. Without a match
            // nothing is written, so the caller should set a starting value.
            if (phase) *phase = AppUtil::table_int(record["phase"]);
            break;
        }
        preview.set(part, worn);
    }
    return preview;
}

float fraction(double progress, double goal) {
    // 30 of 40 gives 0.75 and 50 of 40 gives 1. Progress above 0 over a goal of 0 is infinite and
    // is capped to a full bar. The quotient must stay the first argument: std::min returns that
    // one when it is not a number, which lets the test below catch 0 over 0.
    const double share = std::min(progress / goal, 1.0);
    // 0 over 0, or less than nothing over 0, names no place on the bar: such a bar stays empty.
    return std::isfinite(share) ? static_cast<float>(share) : 0.f;
}

float share(double progress, double goal) {
    // 50 of 40 gives 1.25. Without the cap, 5 over 0 stays infinite and ends as 0 here, where
    // fraction() gives 1.
    const double share = progress / goal;
    // Mend: over a goal of 0 the share is no number, which would send the star out of sight; such a bar stays empty.
    return std::isfinite(share) ? static_cast<float>(share) : 0.f;
}

Font ui_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

Ref<Label> label(std::string text, float size, Color color) {
    return Label::create(std::move(text), ui_font(size), color);
}

Ref<Label> boxed(std::string text, float size, Size box, Color color) {
    return Label::create(std::move(text), ui_font(size), color, box, HAlign::Centre, VAlign::Centre);
}

// The parent holds the menu; the pointer is returned so that the caller can still align or move
// it.
Menu* menu_on(Node& parent, const std::vector<Ref<Node>>& buttons, int z, std::optional<int> tag) {
    return parent.add(Menu::at_origin(buttons), z, tag);
}

void set_grey(Button& button, bool grey) {
    // Only the tint changes; enabling or disabling the button is a separate step.
    button.set_color(grey ? kGrey : kWhite);
}

void show_wait() {
    Loading2::Inst()->show_loading();
}

void quiet_wait() {
    Loading2::Inst()->stop_loading();
}

void end_wait() {
    Loading2::Inst()->remove();
}

void toast(const std::string& text) {
    PromptLayer::show(text);
}

void draw_outfit(Node& container, const OutfitDictionary& outfit, Vec2 point, float scale) {
    OutfitRenderer::draw_outfit(outfit, {.container = &container, .x = point.x, .y = point.y, .scale = scale});
}

void back_to_hub(bool fade) {
    if (fade) return shell().go_to_hub();
    stage().replace_scene(MainScene::scene());
}

bool BackKey::press() {
    // owner_ is kept as a bare pointer, so the name must outlive the key, as the panels' string
    // literals do.
    return key_.press(owner_);
}

}  // namespace vardel::prizes
