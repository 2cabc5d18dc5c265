/*
 * Works out the line from the label's width at each draw and paints it after the text, so it lies
 * on top where they meet.
 */
#include "ui/common/UnderlineLabel.h"

namespace vardel {

Ref<UnderlineLabel> UnderlineLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    return make<UnderlineLabel>(text, Font{fontName, fontSize});
}

UnderlineLabel::UnderlineLabel(const std::string& text, Font font) : Label(text, std::move(font)) {}

Rect UnderlineLabel::underline() const {
    if (!underlineEnabled) return {};
    const float end = width() + behindInterval;
    // The thickness is centred on underlineHeight. With a width of 100, a front of 5 and a behind
    // of 10, the line runs from 5 to 110 and is 105 long.
    return {frontInterval, underlineHeight - underlineSize / 2, end - frontInterval, underlineSize};
}

void UnderlineLabel::draw(Graphics& graphics, const Transform& to_stage) {
    Label::draw(graphics, to_stage);
    if (const Rect line = underline(); !line.empty()) graphics.fill(line, to_stage, underlineColor);
}

}  // namespace vardel
