/*
 * Opens the desktop window, installs its graphics and keyboard in the host, and runs the loop that
 * feeds the stage. Each pass of run drains the SDL events into stage or text input calls, then
 * ticks and draws the stage and sleeps until the next frame is due. While the window is out of
 * sight the loop blocks on events and neither ticks nor draws. Mouse positions and the text box
 * pass through to_window, which relies on the transform of the last frame drawn.
 */
#include "platform/Window.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"
#include "platform/Sdl.h"
#include "platform/SdlGraphics.h"

namespace platform {

using namespace engine;

namespace {

/// A longer stall slows the game down rather than making it jump.
constexpr float kLongestFrame = 0.25f;

// The hints have to be set before the video subsystem starts. The driver hint has the lowest
// priority, so SDL_VIDEODRIVER in the environment still wins, and setting it also counts as having
// a display.
void start_video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Without this SDL settles for a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    const bool has_display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!has_display || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display");
}

// One factor for both sides keeps the proportions, and the 1 in the list keeps the window from
// growing. For 1000x2000 on a usable 1920x1040 the height decides: 0.92 * 1040 / 2000 = 0.478, so
// about 478x957.
Size fitted_to_display(Size size) {
    constexpr float kShareOfDisplay = 0.92f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return size * std::min({1.f, kShareOfDisplay * usable.w / size.width, kShareOfDisplay * usable.h / size.height});
}

void press_key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Holding Escape goes back once; its repeats fall through and match nothing below. Backspace
    // does repeat.
    if (key == SDLK_ESCAPE && !event.repeat) return stage().press_back();
    TextInput* input = stage().focus();
    if (!input) return;
    if (key == SDLK_BACKSPACE) {
        input->delete_backward();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input->insert("\n");
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // The handle owns SDL's copy of the clipboard, which the view points into, so it must last
        // until the insert. Only the first line is pasted; without a line break find gives npos
        // and substr takes it all.
        const Handle<char, SDL_free> pasted(SDL_GetClipboardText());
        const std::string_view text = pasted.get();
        input->insert(text.substr(0, text.find('\n')));
    }
}

// Each key counts as 0 or 1, so opposite arrows cancel out. Right and up together give {0.5, 0.5}.
Vec2 arrow_key_tilt() {
    constexpr float kTilt = 0.5f;
    const Uint8* down = SDL_GetKeyboardState(nullptr);
    return Vec2{down[SDL_SCANCODE_RIGHT] - down[SDL_SCANCODE_LEFT], down[SDL_SCANCODE_UP] - down[SDL_SCANCODE_DOWN]} *
           kTilt;
}

}  // namespace

// Shows and hides the system's text input for the engine. It refers to the window, so the host
// must let go of it before the window is gone, as ~Window sees to.
class Window::Keys : public Keyboard {
public:
    // SDL may start with text input switched on; this keeps typed text out until a box opens.
    explicit Keys(const Window& window) : window_(window) { SDL_StopTextInput(); }
    void open(const Rect& box) override {
        // SDL wants the box in window points, not in pixels, to place the input method's list
        // beside it.
        const Rect place = window_.to_window().bounds(box);
        const SDL_Rect area{static_cast<int>(place.x), static_cast<int>(place.y), static_cast<int>(place.width),
                            static_cast<int>(place.height)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }
    void close() override { SDL_StopTextInput(); }

private:
    const Window& window_;
};

Window::Window(const std::string& title, Size size) {
    start_video();
    const Size fitted = fitted_to_display(size);
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(fitted.width),
                         static_cast<int>(fitted.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    // A window that failed to open takes the same way out as a renderer that did, with SDL's own
    // message.
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

    graphics_ = std::make_shared<SdlGraphics>(std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer));
    host().graphics = graphics_;
    host().keyboard = std::make_shared<Keys>(*this);
    // The stage gets the size asked for, even if the window had to be smaller; draw_frame fits one
    // into the other.
    stage().set_size(size);
}

// The stage is emptied while the graphics still stand. The host then drops its shares, and the
// members go in reverse order, so graphics_ lets go of the renderer before window_ lets go of the
// window.
Window::~Window() {
    stage().clear();
    const Host plain;
    host().graphics = plain.graphics;
    host().keyboard = plain.keyboard;
}

void Window::run(Application& application) {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    auto last_frame = Time::now();
    auto due = last_frame;
    // The frame rate goes to the log now and then, as the benchmark reads it.
    constexpr auto kRateEvery = std::chrono::seconds(5);
    auto rate_since = last_frame;
    int frames_drawn = 0;
    while (!stage().wants_to_quit()) {
        SDL_Event event;
        // Waits for one event without using the processor; the poll below then takes the rest of
        // the queue.
        if (minimised_ && SDL_WaitEvent(&event)) handle(event, application);
        while (SDL_PollEvent(&event)) handle(event, application);
        if (minimised_) {
            // Time out of sight must not count towards the frame rate.
            rate_since = Time::now();
            frames_drawn = 0;
            continue;
        }

        const auto now = Time::now();
        stage().set_tilt(arrow_key_tilt());
        // last_frame isn't moved on while minimised, so the first step after a long pause would
        // span all of it but for the cap at 0.25 s.
        stage().tick(std::min(Seconds(now - std::exchange(last_frame, now)).count(), kLongestFrame));
        graphics_->draw_frame(stage().size(), [this] { stage().render(*graphics_); });
        if (++frames_drawn; now - rate_since >= kRateEvery) {
            log_info("window: {:.1f} frames a second", frames_drawn / Seconds(now - rate_since).count());
            rate_since = now;
            frames_drawn = 0;
        }

        // Counting from the last due time rather than from now keeps the pace even. With 20 ms
        // frames and the last due at 100, a frame begun at 105 waits until 120. One begun at 150
        // sets due to 150, so lost frames aren't made up in a burst.
        due = std::max(due + std::chrono::duration_cast<Time::duration>(Seconds(stage().frame_interval())), now);
        std::this_thread::sleep_until(due);
    }
}

void Window::handle(const SDL_Event& event, Application& application) {
    TextInput* input = stage().focus();
    // Means something only in the two mouse button cases, where the event really holds a button.
    const bool is_finger = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT:
            return stage().quit();
        case SDL_WINDOWEVENT:
            // The window as it stands now, not each event on the way: one that is hidden and shown again at once, as
            // at start-up, never went out of sight. One unmapped rather than iconified, as without a window manager,
            // is out of sight too.
            set_minimised(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN), application);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (is_finger) stage().touch_began(on_stage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (is_finger) stage().touch_ended(on_stage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Movement counts only as a drag, with the left button held.
            if (event.motion.state & SDL_BUTTON_LMASK) stage().touch_moved(on_stage(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL:
            return stage().wheel(on_stage(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN:
            return press_key(event.key);
        case SDL_TEXTEDITING:
            if (input) input->set_composition(event.edit.text);
            return;
        case SDL_TEXTEDITING_EXT:
            if (input) input->set_composition(event.editExt.text);
            // The extended event's text belongs to its receiver, so it is freed even when no input
            // has the focus.
            return SDL_free(event.editExt.text);
        case SDL_TEXTINPUT:
            if (input) input->insert(event.text.text);
            return;
    }
}

// The application hears only of changes, however many window events repeat the same state.
void Window::set_minimised(bool minimised, Application& application) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        application.enter_background();
    } else {
        application.enter_foreground();
    }
}

// On a high-density display 800 points may be 1600 pixels, a scale of 0.5. The frame's transform
// to pixels applies first, then the scale.
Transform Window::to_window() const {
    int points = 1, pixels = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels, nullptr);
    const float scale = static_cast<float>(points) / pixels;
    return Transform::scaling(scale, scale) * graphics_->to_pixels();
}

}  // namespace platform
