/*
 * Makes the second rolling number: the character map gives the glyph size, the constructor passes
 * it on with this class's own step table, and the init method then sets text, step and interval.
 */
#include "ui/common/FlashNumberLabel2.h"

namespace vardel {

Ref<FlashNumberLabel2> FlashNumberLabel2::create_with_atlas2(const char* charMap, const char* text, int step,
                                                             float interval) {
    const Size glyph = measure(charMap);
    // A glyph with no width or no height ends the call before a label is made.
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    auto label = make<FlashNumberLabel2>(text, charMap, glyph);
    label->init_with_atlas2(text, charMap, static_cast<int>(glyph.width), static_cast<int>(glyph.height), '0', step,
                            interval);
    return label;
}

FlashNumberLabel2::FlashNumberLabel2(const char* text, const char* charMap, Size glyph)
    : RollingNumber(text ? text : "", charMap, glyph, kSteps) {}

bool FlashNumberLabel2::init_with_atlas2(const char* text, const char*, int, int, char, int step, float interval) {
    delegate_ = nullptr;
    init_numbers(text, step, interval);
    return true;
}

}  // namespace vardel
