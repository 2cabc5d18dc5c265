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

class FlashNumberLabel : public RollingNumber {
public:
    static constexpr StepTable kSteps{123, 22, 13, 9, 9, 3, 2, 1};

    /// Null when the character map cannot be loaded.
    static Ref<FlashNumberLabel> create_with_atlas(const char* charMap, const char* text, int step, float interval);
    FlashNumberLabel(const char* text, const char* charMap, Size glyph);

    /// Counts towards the value of `text`; 0 for a negative value or one that is not a number.
    virtual void set_new_number(const char* text) { count_to(text); }
    /// Not owned: it must outlive the label, or be cleared.
    virtual void set_delegate(FlashNumberLabelDelegate* delegate) { delegate_ = delegate; }
    virtual bool init_with_atlas(const char* text, const char* charMap, int itemWidth, int itemHeight, char startChar,
                                 int step, float interval);

protected:
    void tell_will_scroll() override {
        if (delegate_) delegate_->will_number_scroll();
    }
    void tell_stopped() override {
        if (delegate_) delegate_->did_number_stoped();
    }

private:
    FlashNumberLabelDelegate* delegate_ = nullptr;
};

}  // namespace vardel
