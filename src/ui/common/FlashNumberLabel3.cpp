/*
 * Makes the third rolling number by measuring a glyph, constructing the label with that size and
 * this class's step table, and then handing text, step and interval to the init method.
 */
#include "ui/common/FlashNumberLabel3.h"

namespace vardel {

Ref<FlashNumberLabel3> FlashNumberLabel3::create_with_atlas3(const char* charMap, const char* text, int step,
                                                             float interval) {
    const Size glyph = measure(charMap);
    if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
    auto label = make<FlashNumberLabel3>(text, charMap, glyph);
    label->init_with_atlas3(text, charMap, static_cast<int>(glyph.width), static_cast<int>(glyph.height), '0', step,
                            interval);
    return label;
}

// A null text becomes an empty string here, because the base takes a string.
FlashNumberLabel3::FlashNumberLabel3(const char* text, const char* charMap, Size glyph)
    : RollingNumber(text ? text : "", charMap, glyph, kSteps) {}

bool FlashNumberLabel3::init_with_atlas3(const char* text, const char*, int, int, char, int step, float interval) {
    delegate_ = nullptr;
    init_numbers(text, step, interval);
    return true;
}

}  // namespace vardel
