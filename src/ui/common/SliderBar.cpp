/*
 * Lays a nine-slice handle over a nine-slice bar and turns a scroll fraction into the handle's
 * place and, outside 0 to 1, its width. Positions are measured from the bar's middle.
 */
#include "ui/common/SliderBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Pictures.h"

namespace vardel {

Ref<SliderBar> SliderBar::createSliderBar(const std::string& sliderImage, const std::string& backgroundImage,
                                          Size barSize, Size sliderSize) {
    return make<SliderBar>(sliderImage, backgroundImage, barSize, sliderSize);
}

SliderBar::SliderBar(const std::string& sliderImage, const std::string& backgroundImage, Size bar, Size slider)
    : barSize(bar) {
    auto background = NineSlice::create(backgroundImage);
    background->set_size({bar.width, background->height()});
    backgroundSprite = add(background);
    auto handle = NineSlice::create(sliderImage, slider);
    sliderSprite = add(handle);
    // With a bar of 100 and a handle of 20, the handle's centre runs from -40 to 40, so its edges
    // stop flush with the bar's ends.
    sliderStart = {slider.width * 0.5f - bar.width * 0.5f, 0};
    sliderEnd = {bar.width * 0.5f - slider.width * 0.5f, 0};
    sliderSprite->set_position(sliderStart);
    sliderSize = sliderSprite->size();
}

void SliderBar::setValue(float value) {
    // NaN fails both comparisons below and would reach the last branch, which would give the
    // handle a NaN position.
    if (std::isnan(value)) return;
    const float sw = sliderSize.width;
    if (value >= 0 && value <= 1) {
        sliderSprite->set_position({sliderStart.x + (sliderEnd.x - sliderStart.x) * value, 0});
    } else if (value < 0) {
        sliderSprite->set_size({std::max(0.f, sw + value * sw), sliderSize.height});
        // The handle moves by half of what it loses, so its outer edge stays put: a width of 20 at
        // -0.5 becomes 10, centred 5 before the start.
        sliderSprite->set_position({sliderStart.x + std::max(value, -1.f) * sw * 0.5f, 0});
    } else {
        sliderSprite->set_size({std::max(0.f, sw + (1 - value) * sw), sliderSize.height});
        sliderSprite->set_position({sliderEnd.x - std::max(1 - value, -1.f) * sw * 0.5f, 0});
    }
}

}  // namespace vardel
