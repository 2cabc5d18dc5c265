// A rolling number (the first variant): the top bar counts coins with it.
#pragma once

#include "ui/common/RollingNumber.h"

namespace vardel {

class FlashNumberLabelDelegate {
public:
    virtual ~FlashNumberLabelDelegate() = default;
    virtual void will_number_scroll() = 0;
    virtual void did_number_stoped() = 0;
};

class FlashNumberLabel : public RollingNumberVariant<FlashNumberLabel, FlashNumberLabelDelegate,
                                                     &FlashNumberLabelDelegate::will_number_scroll,
                                                     &FlashNumberLabelDelegate::did_number_stoped> {
public:
    static constexpr StepTable kSteps{123, 22, 13, 9, 9, 3, 2, 1};
    using RollingNumberVariant::RollingNumberVariant;

    /// Null when the character map cannot be loaded.
    static Ref<FlashNumberLabel> create_with_atlas(const char* charMap, const char* text, int step, float interval) {
        return build(charMap, text, step, interval, &FlashNumberLabel::init_with_atlas);
    }
    /// Counts towards the value of `text`; 0 for a negative value or one that is not a number.
    virtual void set_new_number(const char* text) { count_to(text); }
    /// Not owned: it must outlive the label, or be cleared.
    virtual void set_delegate(FlashNumberLabelDelegate* delegate) { listen(delegate); }
    /// The map and the glyph size were taken when the label was made.
    virtual bool init_with_atlas(const char* text, const char*, int, int, char, int step, float interval) {
        return reset(text, step, interval);
    }
};

}  // namespace vardel
