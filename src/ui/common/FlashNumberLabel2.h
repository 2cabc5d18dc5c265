// A rolling number: the top bar counts diamonds with it.
#pragma once

#include "ui/common/RollingNumber.h"

namespace vardel {

class FlashNumberLabel2Delegate {
public:
    virtual ~FlashNumberLabel2Delegate() = default;
    virtual void will_number_scroll2() = 0;
    virtual void did_number_stoped2() = 0;
};

class FlashNumberLabel2 : public RollingNumberVariant<FlashNumberLabel2, FlashNumberLabel2Delegate,
                                                      &FlashNumberLabel2Delegate::will_number_scroll2,
                                                      &FlashNumberLabel2Delegate::did_number_stoped2> {
public:
    static constexpr StepTable kSteps{123, 22, 13, 11, 9, 3, 2, 1};
    using RollingNumberVariant::RollingNumberVariant;

    /// Null when the character map cannot be loaded.
    static Ref<FlashNumberLabel2> create_with_atlas2(const char* charMap, const char* text, int step, float interval) {
        return build(charMap, text, step, interval, &FlashNumberLabel2::init_with_atlas2);
    }
    /// Counts towards the value of `text`; 0 for a negative value or one that is not a number.
    virtual void set_new_number2(const char* text) { count_to(text); }
    /// Not owned: it must outlive the label, or be cleared.
    virtual void set_delegate2(FlashNumberLabel2Delegate* delegate) { listen(delegate); }
    /// The map and the glyph size were taken when the label was made.
    virtual bool init_with_atlas2(const char* text, const char*, int, int, char, int step, float interval) {
        return reset(text, step, interval);
    }
};

}  // namespace vardel
