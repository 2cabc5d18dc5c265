// A text box, a list and a button in the real window. It prints what reaches them.
#include <SDL2/SDL_clipboard.h>
#include <fmt/core.h>

#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"
#include "platform/Window.h"

namespace {

using namespace engine;

class Form : public Scene {
public:
    Form() {
        box_ = add_at(EditBox::create({300, 60}, "", {}), {200, 700});
        list_ = add_at(ScrollView::create({400, 200}, Direction::Vertical), {0, 300});
        list_->set_content_size({400, 2000});
        // The content is 1800 points taller than the list, and the list starts 900 along, so it
        // has room to move either way.
        list_->set_offset(kListStart);
        const auto look = ColorLayer::create(kRed, {60, 40});
        // The callback uses the form through `this`; the button is added to the same form.
        add_at(Button::with_looks(look, {}, {}, [this] { report(); }), {340, 100});
        set_back_armed(true);
        set_tilt_enabled(true);
    }
    void on_back() override { stage().quit(); }
    void on_tilt(Vec2 gravity) override { tilt_ = gravity; }

private:
    static constexpr Vec2 kListStart{0, -900};
    // Prints one line of three fields: the box's text, whether the list's offset has risen above
    // its start, and whether the last tilt had a positive y.
    void report() const {
        fmt::print("{} {} {}\n", box_->text(), list_->offset().y > kListStart.y ? "scrolled" : "still",
                   tilt_.y > 0 ? "tilted" : "level");
    }

    EditBox* box_;
    ScrollView* list_;
    Vec2 tilt_;
};

struct FormApplication : Application {
    bool launch() override {
        stage().replace_scene(make<Form>());
        return true;
    }
    void enter_background() override {}
    void enter_foreground() override {}
};

}  // namespace

int main() {
    platform::Window window("Form", {400, 800});
    // SDL's clipboard needs its video subsystem, so the text is set once the window exists.
    SDL_SetClipboardText("貼上");
    FormApplication application;
    // The form is put on the stage before the window's loop begins.
    application.launch();
    window.run(application);
}
