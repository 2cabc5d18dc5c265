/*
 * Builds a rolling number in a fixed order: the glyph is measured from the character map, the
 * label is made with that size and the class's step table, and the init method then sets text,
 * step and interval.
 */
#include "ui/common/FlashNumberLabel.h"

namespace vardel {

Ref<FlashNumberLabel> FlashNumberLabel::create_with_atlas(const char* charMap, const char* text, int step,
                                                          float interval) {
    const Size glyph = measure(charMap);
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    auto label = make<FlashNumberLabel>(text, charMap, glyph);
    label->init_with_atlas(text, charMap, static_cast<int>(glyph.width), static_cast<int>(glyph.height), '0', step,
                           interval);
    return label;
}

FlashNumberLabel::FlashNumberLabel(const char* text, const char* charMap, Size glyph)
    : RollingNumber(text ? text : "", charMap, glyph, kSteps) {}

bool FlashNumberLabel::init_with_atlas(const char* text, const char*, int, int, char, int step, float interval) {
    // A listener set before this call is dropped, so set_delegate has to come after it.
    delegate_ = nullptr;
    init_numbers(text, step, interval);
    return true;
}

}  // namespace vardel
