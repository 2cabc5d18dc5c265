// A scroll-position indicator: a stretched bar with a slider that moves along it, and shortens as the list is
// pulled past either end.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class SliderBar : public Node {
public:
    static Ref<SliderBar> createSliderBar(const std::string& sliderImage, const std::string& backgroundImage,
                                          Size barSize, Size sliderSize);
    SliderBar(const std::string& sliderImage, const std::string& backgroundImage, Size barSize, Size sliderSize);

    /// 0 puts the slider at the start, 1 at the end; beyond them it shortens, down to nothing.
    void setValue(float value);

    virtual NineSlice* getSliderSprite() const { return sliderSprite; }
    virtual void setSliderSprite(NineSlice* sprite) { sliderSprite = sprite; }
    virtual NineSlice* getBackgroundSprite() const { return backgroundSprite; }
    virtual void setBackgroundSprite(NineSlice* sprite) { backgroundSprite = sprite; }

private:
    NineSlice* sliderSprite = nullptr;
    NineSlice* backgroundSprite = nullptr;
    Vec2 sliderStart;
    Vec2 sliderEnd;
    Size barSize;
    Size sliderSize;
};

}  // namespace vardel
