// The running scene, the frame loop's steps and the dispatch of input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

class TextInput;
class Texture;

class Stage {
public:
    Stage();
    ~Stage();

    /// In design points. The height is always shown whole; the width follows the window's shape.
    Size size() const;
    void set_size(Size size);
    /// Scales the size to this height, keeping its shape.
    void set_design_height(float height);
    float frame_interval() const;
    void set_frame_interval(float seconds);

    Scene* running_scene() const;
    /// Takes effect on the next frame; the last request wins. Then the old scene's exit transition starts, the new
    /// one enters and the old one exits. A fade goes through black and takes no input.
    void replace_scene(Ref<Scene> scene, float fade_seconds = 0);
    /// A replacement is waiting or fading.
    bool is_changing_scene() const;
    /// Holds all timers, actions and deliveries.
    void set_paused(bool paused);
    bool is_paused() const;
    /// Asks the host to end the program.
    void quit();
    bool wants_to_quit() const;

    /// Runs `task` on the main thread in a later frame, in order, never while a scene replacement is waiting.
    /// This alone may be called from any thread.
    void deliver(std::function<void()> task);
    /// The running scene as it looks now.
    std::shared_ptr<Texture> capture();

    // For the host.

    /// One frame without its drawing: scene change, deliveries, tilt, actions, timers, destruction.
    void tick(float dt);
    void render(Graphics& graphics);
    /// Takes the scene off the stage and drops whatever is waiting.
    void clear();

    void touch_began(Vec2 point);
    void touch_moved(Vec2 point);
    void touch_ended(Vec2 point);
    void touch_cancelled();
    void wheel(Vec2 point, float notches_up);
    /// Closes the keyboard if it is open; otherwise goes to the front-most armed node.
    void press_back();
    /// The front-most shown node that is armed for the back key or holds it, passing over `passing_over` and what it
    /// holds; null when there is none.
    Node* back_target(const Node* passing_over = nullptr) const;
    void set_tilt(Vec2 gravity);
    /// The node that has the keyboard, or null. The host hands it what is typed.
    TextInput* focus() const;

    // For widgets.

    void set_focus(TextInput* input);
    /// Cancels the current touch for those that follow it, and begins it anew on `node`.
    void hand_touch_to(Node& node);

private:
    struct State;
    void change_scene();
    void run_deliveries();
    std::unique_ptr<State> state_;
};

Stage& stage();

}  // namespace engine
