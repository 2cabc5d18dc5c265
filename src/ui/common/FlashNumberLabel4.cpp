/*
 * Makes the fourth rolling number: a measured glyph size and this class's step table go to the
 * constructor, and the init method follows with text, step and interval.
 */
#include "ui/common/FlashNumberLabel4.h"

namespace vardel {

Ref<FlashNumberLabel4> FlashNumberLabel4::create_with_atlas4(const char* charMap, const char* text, int step,
                                                             float interval) {
    const Size glyph = measure(charMap);
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    auto label = make<FlashNumberLabel4>(text, charMap, glyph);
    label->init_with_atlas4(text, charMap, static_cast<int>(glyph.width), static_cast<int>(glyph.height), '0', step,
                            interval);
    return label;
}

FlashNumberLabel4::FlashNumberLabel4(const char* text, const char* charMap, Size glyph)
    : RollingNumber(text ? text : "", charMap, glyph, kSteps) {}

// The result is true whatever the input, and the listener is cleared, so set_delegate4 has to come
// after it.
bool FlashNumberLabel4::init_with_atlas4(const char* text, const char*, int, int, char, int step, float interval) {
    delegate_ = nullptr;
    init_numbers(text, step, interval);
    return true;
}

}  // namespace vardel
