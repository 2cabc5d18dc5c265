// The desktop window: it draws the stage, turns mouse and keys into the phone's input, and runs the frame loop.
#pragma once

#include <memory>
#include <string>

#include "engine/Host.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

class SdlGraphics;

class Window {
public:
    /// Opens at `size`, or smaller to fit the display, and becomes the host's graphics and keyboard.
    /// Throws std::runtime_error when there is no display.
    Window(const std::string& title, engine::Size size);
    ~Window();

    /// Until the window is closed or the game quits.
    void run(engine::Application& application);

private:
    class Keys;
    void handle(const SDL_Event& event, engine::Application& application);
    void set_minimised(bool minimised, engine::Application& application);
    /// From the stage's points to the window's.
    engine::Transform to_window() const;
    engine::Vec2 on_stage(int x, int y) const { return to_window().inverse().apply({x, y}); }

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SdlGraphics> graphics_;
    bool minimised_ = false;
};

}  // namespace platform
