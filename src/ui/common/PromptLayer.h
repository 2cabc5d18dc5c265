// The toast: a short message in a box at the middle of the screen that rises, fades and goes, with the error sound.
// It takes no touches, so the screen under it goes on working.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class PromptLayer : public Layer {
public:
    static constexpr int kDepth = 3333;
    static constexpr int kBoxTag = 209715;

    static Ref<PromptLayer> create() { return make<PromptLayer>(); }
    static Ref<Scene> scene();
    /// Shows `text` on `parent` and removes itself after 3.3 s.
    void show_prompt(Node* parent, const std::string& text);
    /// Shows `text` on the running scene.
    static void show(const std::string& text);

    // Older forms: the same rising box inside this layer, without the sound, left for the caller to place and remove.
    void promptBox(int kind);
    void promptBoxString(const std::string& text);
    void promptBoxSprite();

    void removeself() { remove(); }

private:
    void add_box();
    void add_text(const std::string& text, float fade_seconds, bool then_remove);
};

}  // namespace vardel
