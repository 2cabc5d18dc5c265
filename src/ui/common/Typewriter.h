// Text that appears a character at a time, as in the tutorial's speech and the dialogues. It steps by whole UTF-8
// characters, so a Chinese character never shows in part and a text never reads past its end.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/Label.h"

namespace vardel {

class Typewriter {
public:
    Typewriter() = default;
    explicit Typewriter(std::string text) : text_(std::move(text)) {}

    /// Starts again with a new text, nothing shown.
    void reset(std::string text);
    /// Shows `characters` more; false when everything was shown already.
    bool step(int characters = 1);
    void finish() { shown_bytes_ = text_.size(); }
    bool finished() const { return shown_bytes_ >= text_.size(); }

    std::string_view shown() const { return std::string_view(text_).substr(0, shown_bytes_); }
    const std::string& text() const { return text_; }
    int shown_characters() const { return shown_characters_; }

    /// Types `text` into the label, a character every `interval` seconds, and calls `done` after the last one.
    /// The typing lives in a hidden child of the label, so it ends with the label; typing anew replaces it.
    static void type_into(Label& label, std::string text, float interval, std::function<void()> done = {});
    static bool is_typing(const Label& label);
    /// Shows the whole text at once and calls `done`, if the label is typing.
    static void finish_typing(Label& label);

private:
    std::string text_;
    std::size_t shown_bytes_ = 0;
    int shown_characters_ = 0;
};

}  // namespace vardel
