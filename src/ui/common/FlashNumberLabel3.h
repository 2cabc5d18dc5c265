// A rolling number: the top bar counts fragments with it.
#pragma once

#include "ui/common/RollingNumber.h"

namespace vardel {

class FlashNumberLabel3Delegate {
public:
    virtual ~FlashNumberLabel3Delegate() = default;
    virtual void will_number_scroll3() = 0;
    virtual void did_number_stoped3() = 0;
};

class FlashNumberLabel3 : public RollingNumberVariant<FlashNumberLabel3, FlashNumberLabel3Delegate,
                                                      &FlashNumberLabel3Delegate::will_number_scroll3,
                                                      &FlashNumberLabel3Delegate::did_number_stoped3> {
public:
    static constexpr StepTable kSteps{123, 123, 13, 11, 9, 3, 2, 1};
    using RollingNumberVariant::RollingNumberVariant;

    /// Null when the character map cannot be loaded.
    static Ref<FlashNumberLabel3> create_with_atlas3(const char* charMap, const char* text, int step, float interval) {
        return build(charMap, text, step, interval, &FlashNumberLabel3::init_with_atlas3);
    }
    /// Counts towards the value of `text`; 0 for a negative value or one that is not a number.
    virtual void set_new_number3(const char* text) { count_to(text); }
    /// Not owned: it must outlive the label, or be cleared.
    virtual void set_delegate3(FlashNumberLabel3Delegate* delegate) { listen(delegate); }
    /// The map and the glyph size were taken when the label was made.
    virtual bool init_with_atlas3(const char* text, const char*, int, int, char, int step, float interval) {
        return reset(text, step, interval);
    }
};

}  // namespace vardel
