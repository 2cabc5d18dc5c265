/*
 * Lays letter-like rows in a vertical table and wraps such a list in a screen with a back button.
 * The number of rows comes from a function given at construction, and a derived class fills each
 * row in fill_row, calling add_frame first, then add_menu, then add_row_button for each button.
 * The rows load when the list first enters the stage; after that, a derived list calls
 * updateTableView once the store has changed.
 */
#include "scenes/social/LetterList.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/SliderBar.h"

namespace vardel {

namespace {
constexpr Size kTable{522, 900};
constexpr float kBottom = 119;
constexpr Color kTitleColor{116, 106, 153};
constexpr Color kBodyColor{142, 131, 157};
constexpr int kEmptyTag = 2;
}  // namespace

LetterList::LetterList(float left, std::function<int()> count) : count_(std::move(count)) {
    // The table asks for the count and the rows through these functions, so nothing about the rows
    // is stored here. They capture this, which ties the table's life to the list that holds it as
    // a child.
    TableSource source{
        .count = [this] { return count_(); },
        .cell_size = [](int) { return kRow; },
        .build = [this](Node& cell, int row) { build(cell, row); },
    };
    auto table = TableView::create(kTable, Direction::Vertical, std::move(source), TableView::Fill::TopDown);
    table->set_position({left, kBottom});
    table_ = add(table, 1);
    table_->on_scroll = [this] {
        // Looked up by tag at each scroll, because updateTableView replaces the bar; a kept
        // pointer would go stale, and while there is no bar the scroll is simply ignored.
        auto* slider = child<SliderBar>(kSliderTag);
        // Five rows of 300 make a content height of 1500, which leaves a range of 600 over the 900
        // high view: an offset of -600 sets the slider to 1, -300 to 0.5 and 0 to 0.
        const float range = table_->content_size().height - table_->height();
        // A list exactly one view tall has no distance to divide by.
        if (slider && range != 0) slider->setValue(-(table_->offset().y / range));
    };
}

// The flag is set and tested in one step, so entering the stage again neither reloads the rows nor
// replaces the bar.
void LetterList::on_enter() {
    // Rows are filled by the derived list, which is whole only once it is built.
    if (!std::exchange(loaded_, true)) updateTableView();
}

void LetterList::add_slider() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto slider = SliderBar::createSliderBar("res/pic/haoyouScene/message_bar2.png",
                                             "res/pic/haoyouScene/message_bar1.png", {911, 11}, {99, 25});
    // The two angles lie half a turn apart, so on an empty list the ends of the bar change places.
    slider->set_rotation(count_() == 0 ? 90 : -90);
    add_at(slider, {0.95f * display.W(), 0.5f * display.H()}, 2, kSliderTag);
}

void LetterList::updateTableView() {
    // Both are taken away before either is added again; otherwise each refresh would stack another
    // bar, and the empty picture would stay behind once letters arrive.
    remove_child(kSliderTag);
    remove_child(kEmptyTag);
    // The bar comes before the rows, so that the reload's scroll sets its slider where the list opens.
    add_slider();
    table_->reload();
    if (count_() == 0) {
        add_at(Sprite::create("res/pic/haoyouScene/message_ren.png"), DisplayManager::Inst()->center(), 10, kEmptyTag);
    }
}

void LetterList::build(Node& cell, int row) {
    fill_row(cell, row);
}

Node& LetterList::add_frame(Node& cell, int row, const std::string& title, const std::string& body) {
    Sprite* background =
        cell.add_anchored(Sprite::create("res/pic/haoyouScene/message_dikuang.png"), {0, 0}, {0, 0}, 0, row);
    const Size size = background->size();
    // Rows count from 0 but are numbered from 1, so row 0 shows "1".
    background->add_at(Label::create(std::to_string(row + 1), social::font(20), kTitleColor),
                       background->at(0.06f, 0.91f));
    background->add_at(
        Label::create(title, social::font(25), kTitleColor, {0.8f * size.width, 25}, HAlign::Left, VAlign::Centre),
        background->at(0.5f, 0.92f));
    // Letters from other players are text, never formats.
    background->add_at(Label::create(body, social::font(23), kBodyColor, {0.9f * size.width, 0.6f * size.height},
                                     HAlign::Left, VAlign::Top),
                       background->at(0.5f, 0.5f));
    return *background;
}

Menu& LetterList::add_menu(Node& background, int row) {
    return *background.add(Menu::at_origin(), 1, row);
}

Button& LetterList::add_row_button(Menu& menu, Node& background, const char* picture, float fx, int row,
                                   std::function<void(int row)> on_tap) {
    // The row is fixed when the button is built. After the store changes, a button may carry an
    // outdated row until the reload, so the handlers check it against the current count.
    auto button = social::picture_button(picture, [row, on_tap = std::move(on_tap)] { on_tap(row); });
    button->set_tag(row);
    button->set_position(background.at(fx, 0.31f));
    return *menu.add(button);
}

LetterScene::LetterScene(Ref<LetterList> list, const char* log_name, std::function<void()> on_back)
    : log_name_(log_name), back_(std::move(on_back)) {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("res/pic/qingjingScene/qj_bg.png"), display.center());
    social::add_button(*this, social::picture_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); }),
                       {0.08f * display.W(), 0.037f * display.H()}, 10);
    add(list, 50, LetterList::kListTag);
}

void LetterScene::on_enter() {
    BaseScene::on_enter();
}

void LetterScene::on_exit() {
    stop_observing();
    BaseScene::on_exit();
}

void LetterScene::on_back() {
    if (back_key.press(log_name_)) on_back_key();
}

void LetterScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    // The key's state is cleared before back_ runs, since back_ is what starts the change of
    // scene.
    back_key.reset();
    back_();
}

}  // namespace vardel
