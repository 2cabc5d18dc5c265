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

class FlashNumberLabel3 : public RollingNumber {
public:
    static constexpr StepTable kSteps{123, 123, 13, 11, 9, 3, 2, 1};

    /// Null when the character map cannot be loaded.
    static Ref<FlashNumberLabel3> create_with_atlas3(const char* charMap, const char* text, int step, float interval);
    FlashNumberLabel3(const char* text, const char* charMap, Size glyph);

    /// Counts towards the value of `text`; 0 for a negative value or one that is not a number.
    virtual void set_new_number3(const char* text) { count_to(text); }
    /// Not owned: it must outlive the label, or be cleared.
    virtual void set_delegate3(FlashNumberLabel3Delegate* delegate) { delegate_ = delegate; }
    virtual bool init_with_atlas3(const char* text, const char* charMap, int itemWidth, int itemHeight, char startChar,
                                  int step, float interval);

protected:
    void tell_will_scroll() override {
        if (delegate_) delegate_->will_number_scroll3();
    }
    void tell_stopped() override {
        if (delegate_) delegate_->did_number_stoped3();
    }

private:
    FlashNumberLabel3Delegate* delegate_ = nullptr;
};

}  // namespace vardel
