/*
 * Gives the company's screens their shared looks, screen size, way to the task hub, text
 * measuring, table reading and wait overlay. The helpers keep no state of their own and lean on
 * the display, picture and overlay singletons.
 */
#include "scenes/company/CompanyUi.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "scenes/company/TaskScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel::company {

Font ui_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

float W() {
    return DisplayManager::Inst()->W();
}

float H() {
    return DisplayManager::Inst()->H();
}

Ref<Button> tinted_button(const std::string& picture, Button::Callback on_tap) {
    // The pressed look needs a sprite of its own: tinting a shared one would grey the button at
    // rest as well.
    auto pressed = Sprite::create(picture);
    pressed->set_color(kPressedTint);
    return Button::with_looks(Sprite::create(picture), pressed, {}, std::move(on_tap));
}

Ref<Button> scaled_button(const std::string& picture, Button::Callback on_tap, float pressed_scale) {
    auto pressed = Sprite::create(picture);
    pressed->set_scale(pressed_scale);
    return Button::with_looks(Sprite::create(picture), pressed, {}, std::move(on_tap));
}

void disable_tinted(Button& button) {
    button.set_color(kPressedTint);
    button.set_enabled(false);
}

// When the hub cannot be created, the running scene simply stays.
void open_task_hub(bool levelup, float fade) {
    if (auto hub = TaskScene::create(levelup)) stage().replace_scene(Scene::with(hub), fade);
}

namespace {

std::size_t bytes_of(unsigned char first) {
    return first < 130 ? 1 : 3;
}

}  // namespace

// A letter, a Chinese character and another letter take 1 + 3 + 1 bytes; the walk stops at 0, 1
// and 4 and counts 3.
int character_count(const std::string& text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += bytes_of(static_cast<unsigned char>(text[at]))) ++count;
    return count;
}

// Asked for 2 characters of that same text, the walk ends at byte 4 and the cut falls between
// characters. A zero or negative count gives empty text.
std::string first_characters(const std::string& text, int count) {
    std::size_t at = 0;
    for (int shown = 0; shown < count && at < text.size(); ++shown) {
        at += bytes_of(static_cast<unsigned char>(text[at]));
    }
    // A last character that is cut short carries `at` past the end, so it is brought back to the
    // text's size.
    return text.substr(0, std::min(at, text.size()));
}

Frame frame_piece(const std::string& picture, Size size) {
    return corner_piece(pictures().picture(picture), size);
}

std::string table_text(const Value& record, std::string_view key) {
    return AppUtil::table_text(record[key]);
}

int table_number(const Value& record, std::string_view key) {
    return AppUtil::table_int(record[key]);
}

void show_wait() {
    Loading2::Inst()->show_loading();
}

void end_wait() {
    Loading2::Inst()->remove();
}

void toast(const std::string& text) {
    PromptLayer::show(text);
}

}  // namespace vardel::company
