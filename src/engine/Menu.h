// Buttons, toggles, and the menus that group them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Fires when a touch that began on it is released on it. Anchored at its centre, as large as its normal look.
/// It works inside a menu or by itself. Inside a scroll view, a drag that begins on it scrolls.
class Button : public Node {
public:
    using Callback = std::function<void()>;
    /// An empty path means the normal picture.
    static Ref<Button> create(std::string_view normal, std::string_view pressed, Callback on_tap);
    /// A null look means the normal one. Each look is centred on the button.
    static Ref<Button> with_looks(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled, Callback on_tap);
    Button(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled, Callback on_tap);

    void set_callback(Callback on_tap) { on_tap_ = std::move(on_tap); }
    bool is_enabled() const { return enabled_; }
    virtual void set_enabled(bool enabled);
    /// Shows the pressed look, as for a chosen tab. A touch that leaves the button or ends clears it.
    bool is_selected() const { return selected_; }
    virtual void set_selected(bool selected);
    Node* normal_look() const { return normal_; }
    Node* pressed_look() const { return pressed_; }
    void set_normal_look(Ref<Node> look);
    void set_pressed_look(Ref<Node> look);
    void set_disabled_look(Ref<Node> look);
    /// Does what a tap does, if the button is enabled.
    virtual void activate();

    /// These reach the looks, but not other children.
    void set_color(Color color) override;
    void set_opacity(int opacity) override;

    bool swallows_touches() const override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_touch_cancelled(const Touch& touch) override;

private:
    bool is_usable() const;
    void replace_look(Ref<Node>& slot, Ref<Node> look);
    void show_look();

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Ref<Node> disabled_;
    Callback on_tap_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Shows one of several states; a tap moves on to the next and then calls back.
class Toggle : public Button {
public:
    /// A state that is a Button lends its pressed and disabled looks; it never fires itself.
    static Ref<Toggle> create(std::vector<Ref<Node>> states, Callback on_tap) {
        return make<Toggle>(std::move(states), std::move(on_tap));
    }
    Toggle(std::vector<Ref<Node>> states, Callback on_tap);

    int index() const { return index_; }
    void set_index(int index);
    void activate() override;
    void set_enabled(bool enabled) override;
    void set_selected(bool selected) override;

private:
    std::vector<Ref<Node>> states_;
    int index_ = 0;
};

/// A layer of buttons that starts at the stage's centre. Its enabled and swallow switches, tint and opacity
/// reach them.
class Menu : public Layer {
public:
    static Ref<Menu> create(const std::vector<Ref<Node>>& buttons = {});
    /// A menu at the origin, so that its buttons are placed in its parent's points.
    static Ref<Menu> at_origin(const std::vector<Ref<Node>>& buttons = {});
    Menu();

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    /// Centres the buttons on the menu's position, left to right or top to bottom.
    void align_in_row(float padding = 5);
    void align_in_column(float padding = 5);

    void set_color(Color color) override;
    void set_opacity(int opacity) override;

private:
    bool enabled_ = true;
};

}  // namespace engine
