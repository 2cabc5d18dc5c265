// A rolling number: the fourth counter of a screen that listens to several.
#pragma once

#include "ui/common/RollingNumber.h"

namespace vardel {

class FlashNumberLabel4Delegate {
public:
    virtual ~FlashNumberLabel4Delegate() = default;
    virtual void will_number_scroll4() = 0;
    virtual void did_number_stoped4() = 0;
};

class FlashNumberLabel4 : public RollingNumberVariant<FlashNumberLabel4, FlashNumberLabel4Delegate,
                                                      &FlashNumberLabel4Delegate::will_number_scroll4,
                                                      &FlashNumberLabel4Delegate::did_number_stoped4> {
public:
    static constexpr StepTable kSteps{123, 123, 13, 11, 9, 3, 2, 1};
    using RollingNumberVariant::RollingNumberVariant;

    /// Null when the character map cannot be loaded.
    static Ref<FlashNumberLabel4> create_with_atlas4(const char* charMap, const char* text, int step, float interval) {
        return build(charMap, text, step, interval, &FlashNumberLabel4::init_with_atlas4);
    }
    /// Counts towards the value of `text`; 0 for a negative value or one that is not a number.
    virtual void set_new_number4(const char* text) { count_to(text); }
    /// Not owned: it must outlive the label, or be cleared.
    virtual void set_delegate4(FlashNumberLabel4Delegate* delegate) { listen(delegate); }
    /// The map and the glyph size were taken when the label was made.
    virtual bool init_with_atlas4(const char* text, const char*, int, int, char, int step, float interval) {
        return reset(text, step, interval);
    }
};

}  // namespace vardel
