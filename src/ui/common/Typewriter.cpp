/*
 * Reveals a text by moving a byte count forward one UTF-8 character at a time. For a label, a
 * hidden child owns the timer and a Typewriter, and copies the shown part into the label at each
 * tick. The child's tag is how the static functions find, replace or finish a typing.
 */
#include "ui/common/Typewriter.h"

#include <memory>

#include "engine/Utf8.h"

namespace vardel {
namespace {

/// Marks the child that does the typing.
constexpr int kTypingTag = 0x7e57;

class Typing : public Node {
public:
    Typing(Label& label, std::string text, float interval, std::function<void()> done)
        : label_(label), writer_(std::move(text)), done_(std::move(done)) {
        every(interval, "type", [this] {
            writer_.step();
            show();
        });
    }
    void finish() {
        writer_.finish();
        show();
    }

private:
    void show() {
        label_.set_text(std::string(writer_.shown()));
        if (!writer_.finished()) return;
        // The callback is moved out first because remove() may destroy this node and its members.
        // Running it last also lets it start a new typing on the same label.
        auto done = std::move(done_);
        remove();
        if (done) done();
    }

    Label& label_;
    Typewriter writer_;
    std::function<void()> done_;
};

}  // namespace

void Typewriter::reset(std::string text) {
    text_ = std::move(text);
    shown_bytes_ = 0;
    shown_characters_ = 0;
}

// Adds the byte length of each next character: for "a中" the count goes 1, then 4. The call that
// shows the last character still returns true; only the one after it returns false.
bool Typewriter::step(int characters) {
    if (finished()) return false;
    for (int i = 0; i < characters && !finished(); ++i) {
        shown_bytes_ += utf8::first(std::string_view(text_).substr(shown_bytes_)).size();
        ++shown_characters_;
    }
    return true;
}

void Typewriter::type_into(Label& label, std::string text, float interval, std::function<void()> done) {
    // Two timers must not write to one label. The replaced typing ends without its `done` being
    // called.
    label.remove_child(kTypingTag);
    label.set_text({});
    auto typing = make<Typing>(label, std::move(text), interval, std::move(done));
    typing->set_visible(false);
    label.add(typing, 0, kTypingTag);
}

bool Typewriter::is_typing(const Label& label) {
    return label.child<Typing>(kTypingTag) != nullptr;
}

void Typewriter::finish_typing(Label& label) {
    if (auto* typing = label.child<Typing>(kTypingTag)) typing->finish();
}

}  // namespace vardel
