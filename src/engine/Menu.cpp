/*
 * Turns touches into button taps and lets toggles and menus steer how buttons look and respond. A
 * touch that lands on a usable button selects it, moves update the selection, and a release on the
 * button leads to activate() and its callback. Changes of enabled, selected or look end in
 * show_look(), which decides which look is visible. A button asks its parent menu for its switches
 * at each touch, so a change there needs no message to the buttons.
 */
#include "engine/Menu.h"

#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace engine {
namespace {

/// The menu that a button belongs to, if any.
const Menu* menu_of(const Node& button) {
    return dynamic_cast<const Menu*>(button.parent());
}

/// Lines `nodes` up about the origin along the unit vector `way`.
void line_up(const std::vector<Ref<Node>>& nodes, Vec2 way, float padding) {
    const auto length = [&](const Node& node) {
        return way.x != 0 ? node.width() * node.scale_x() : node.height() * node.scale_y();
    };
    // Starting at minus one padding cancels the one added after the last node. Lengths 100 and 60
    // with padding 5 give a total of 165, so the edge starts at -82.5 and the centres land at
    // -32.5 and 52.5. The positions suit nodes anchored at their centre.
    float total = -padding;
    for (const auto& node : nodes) total += length(*node) + padding;
    float edge = -total / 2;
    for (const auto& node : nodes) {
        node->set_position(way * (edge + length(*node) / 2));
        edge += length(*node) + padding;
    }
}

}  // namespace

Ref<Button> Button::create(std::string_view normal, std::string_view pressed, Callback on_tap) {
    const bool has_own_look = !pressed.empty() && pressed != normal;
    return with_looks(Sprite::create(normal), has_own_look ? Sprite::create(pressed) : nullptr, {}, std::move(on_tap));
}

Ref<Button> Button::with_looks(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled, Callback on_tap) {
    return make<Button>(std::move(normal), std::move(pressed), std::move(disabled), std::move(on_tap));
}

Button::Button(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled, Callback on_tap) : on_tap_(std::move(on_tap)) {
    set_anchor(anchor::kCentre);
    set_touch_enabled(true);
    set_normal_look(std::move(normal));
    set_pressed_look(std::move(pressed));
    set_disabled_look(std::move(disabled));
}

void Button::set_enabled(bool enabled) {
    enabled_ = enabled;
    show_look();
}

void Button::set_selected(bool selected) {
    selected_ = selected;
    show_look();
}

void Button::set_normal_look(Ref<Node> look) {
    // Without a normal look the button keeps its last size, and so its touch area.
    if (look) set_size(look->size());
    replace_look(normal_, std::move(look));
}

void Button::set_pressed_look(Ref<Node> look) {
    replace_look(pressed_, std::move(look));
}

void Button::set_disabled_look(Ref<Node> look) {
    replace_look(disabled_, std::move(look));
}

void Button::replace_look(Ref<Node>& slot, Ref<Node> look) {
    // remove() also stops the old look's actions and timers.
    if (slot) slot->remove();
    slot = std::move(look);
    if (slot) {
        // Behind whatever the owner puts on the button.
        add(slot, -1);
        // A layer used as a look would otherwise be placed by its corner, not its centre.
        slot->set_ignores_anchor(false);
        slot->set_anchor(anchor::kCentre);
    }
    show_look();
}

void Button::show_look() {
    // Disabled outranks selected. A missing look leaves this null, and the normal look stands in
    // below.
    const Node* shown = !enabled_ ? disabled_.get() : selected_ ? pressed_.get() : nullptr;
    for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (!look) continue;
        look->set_position(middle());
        look->set_visible(look == (shown ? shown : normal_.get()));
    }
}

void Button::activate() {
    // A copy, since the callback may replace itself.
    if (enabled_ && on_tap_) Callback{on_tap_}();
}

// Tints the looks held now; one set later comes with its own colour.
void Button::set_color(Color color) {
    Node::set_color(color);
    for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (look) look->set_color(color);
    }
}

void Button::set_opacity(int opacity) {
    Node::set_opacity(opacity);
    for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (look) look->set_opacity(opacity);
    }
}

// Only a direct parent counts as the menu; a button nested deeper ignores the menu's switch.
bool Button::is_usable() const {
    const Menu* menu = menu_of(*this);
    return enabled_ && is_shown() && (!menu || menu->is_enabled());
}

bool Button::swallows_touches() const {
    const Menu* menu = menu_of(*this);
    return Node::swallows_touches() && (!menu || menu->swallows_touches());
}

bool Button::on_touch_began(const Touch& touch) {
    if (!is_usable() || !contains(touch.location)) return false;
    set_selected(true);
    return true;
}

void Button::on_touch_moved(const Touch& touch) {
    auto* list = ancestor<ScrollView>();
    // Tested before the selection, so a drag scrolls the list even while the finger is still over
    // the button.
    if (list && list->is_touch_enabled() && list->is_drag(touch)) return stage().hand_touch_to(*list);
    set_selected(contains(touch.location));
}

void Button::on_touch_ended(const Touch& touch) {
    // Cleared before the callback runs, so a callback that selects the button again, as for a tab,
    // has the last word.
    set_selected(false);
    // Checked again because the button may have been disabled or hidden since the touch began.
    if (is_usable() && contains(touch.location)) activate();
}

void Button::on_touch_cancelled(const Touch&) {
    set_selected(false);
}

// No state may be null. The base starts without looks, and set_index(0) supplies the first state,
// or does nothing for an empty list.
Toggle::Toggle(std::vector<Ref<Node>> states, Callback on_tap)
    : Button({}, {}, {}, std::move(on_tap)), states_(std::move(states)) {
    // A state that is a button would otherwise compete with the toggle for the touch.
    for (const auto& state : states_) state->set_touch_enabled(false);
    set_index(0);
}

void Toggle::set_index(int index) {
    if (index < 0 || index >= std::ssize(states_)) return;
    index_ = index;
    set_normal_look(states_[index]);
}

void Toggle::activate() {
    // Three states go 0, 1, 2 and back to 0. The index moves before the callback, which therefore
    // reads the new one.
    if (is_enabled()) set_index(index_ + 1 < std::ssize(states_) ? index_ + 1 : 0);
    Button::activate();
}

void Toggle::set_enabled(bool enabled) {
    Button::set_enabled(enabled);
    // Every state is told, since the ones not shown now may come up later.
    for (const auto& state : states_) {
        if (auto* button = dynamic_cast<Button*>(state.get())) button->set_enabled(enabled);
    }
}

void Toggle::set_selected(bool selected) {
    Button::set_selected(selected);
    // Only the state on show is told. When a touch ends, this clears it before activate() swaps in
    // the next one.
    if (auto* button = dynamic_cast<Button*>(normal_look())) button->set_selected(selected);
}

Menu::Menu() {
    // A layer is placed by its corner, which is also its children's origin, so a button at (0, 0)
    // sits at the centre.
    set_position(middle());
}

Ref<Menu> Menu::create(const std::vector<Ref<Node>>& buttons) {
    auto menu = make<Menu>();
    for (const auto& button : buttons) menu->add(button);
    return menu;
}

Ref<Menu> Menu::at_origin(const std::vector<Ref<Node>>& buttons) {
    auto menu = create(buttons);
    menu->set_position({});
    return menu;
}

void Menu::align_in_row(float padding) {
    line_up(children(), {1, 0}, padding);
}

void Menu::align_in_column(float padding) {
    // The y axis points up, so a step of -1 puts the first button on top.
    line_up(children(), {0, -1}, padding);
}

void Menu::set_color(Color color) {
    Layer::set_color(color);
    // Reaches the buttons present now; one added later keeps its own tint.
    for (const auto& button : children()) button->set_color(color);
}

void Menu::set_opacity(int opacity) {
    Layer::set_opacity(opacity);
    for (const auto& button : children()) button->set_opacity(opacity);
}

}  // namespace engine
