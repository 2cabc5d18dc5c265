/*
 * Forwards the story screens' wait and toast calls to the shared Loading2 and PromptLayer, keeping
 * no state itself.
 */
#include "scenes/story/StoryUi.h"

#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel::story_ui {

void show_wait() {
    Loading2::Inst()->show_loading();
}

void end_wait() {
    Loading2::Inst()->remove();
}

void toast(const std::string& text) {
    PromptLayer::show(text);
}

}  // namespace vardel::story_ui
