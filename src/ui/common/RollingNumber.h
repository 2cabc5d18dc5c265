// What the four rolling number labels share: a digit label that counts towards a new value in steps on a timer,
// instead of jumping, and says when it starts and stops. Each variant has its own step table and its own listener,
// so that a screen that listens to several counters can tell them apart.
#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"
#include "engine/Label.h"

namespace vardel {

class RollingNumber : public AtlasLabel {
public:
    /// Step sizes for distances of at least 5000, 1000, 200, 100, 50, 20, 10 and 1.
    using StepTable = std::array<int, 8>;

    RollingNumber(const std::string& text, std::string_view char_map, Size glyph, const StepTable& steps);

    int cur_number() const { return cur_number_; }
    int target_number() const { return target_number_; }
    int step() const { return step_; }
    bool is_counting() const { return is_counting_; }
    Size glyph_size() const { return glyph_size_; }
    void set_step(int step) { step_ = step; }
    /// The step size for a distance, by the table.
    int step_for(int distance) const;

    /// The width and height of one digit of a character map, cut to whole pixels; zero when it cannot be loaded.
    static Size measure(const char* char_map);

protected:
    void init_numbers(const char* text, int step, float interval);
    void count_to(const char* text);
    virtual void tell_will_scroll() = 0;
    virtual void tell_stopped() = 0;

private:
    void update_number();
    void end_count();

    StepTable steps_;
    Size glyph_size_;
    int cur_number_ = 0;
    int target_number_ = 0;
    int step_ = 0;
    float interval_ = 0;
    bool is_counting_ = false;
};

/// One variant: `Label` gives its step table as `kSteps`, and tells its listener, a `Delegate`, through that
/// listener's own two operations.
template <class Label, class Delegate, void (Delegate::*will_scroll)(), void (Delegate::*stopped)()>
class RollingNumberVariant : public RollingNumber {
public:
    RollingNumberVariant(const char* text, const char* char_map, Size glyph)
        : RollingNumber(text ? text : "", char_map, glyph, Label::kSteps) {}

protected:
    using Init = bool (Label::*)(const char*, const char*, int, int, char, int, float);

    /// Measures the character map and runs the variant's `init` with the glyph's whole size; null when the map
    /// cannot be loaded.
    static Ref<Label> build(const char* char_map, const char* text, int step, float interval, Init init) {
        const Size glyph = measure(char_map);
        if (glyph.width <= 0 || glyph.height <= 0) return nullptr;
        auto label = make<Label>(text, char_map, glyph);
        ((*label).*init)(text, char_map, static_cast<int>(glyph.width), static_cast<int>(glyph.height), '0', step,
                         interval);
        return label;
    }
    /// What initialising any variant does: no listener, and the text's value shown.
    bool reset(const char* text, int step, float interval) {
        delegate_ = nullptr;
        init_numbers(text, step, interval);
        return true;
    }
    void listen(Delegate* delegate) { delegate_ = delegate; }

    void tell_will_scroll() override {
        if (delegate_) (delegate_->*will_scroll)();
    }
    void tell_stopped() override {
        if (delegate_) (delegate_->*stopped)();
    }

private:
    Delegate* delegate_ = nullptr;
};

}  // namespace vardel
