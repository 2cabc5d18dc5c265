/*
 * Shows a number that counts towards a new value in timed steps. `init_numbers` sets the start
 * value and the interval, `count_to` picks a step size from the distance and starts the timer, and
 * `update_number` moves on each tick until `end_count` lands on the target.
 */
#include "ui/common/RollingNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/Log.h"
#include "engine/Pictures.h"

namespace vardel {
namespace {

// Goes from large to small and is read with the indices of `steps_`, so a step table may not have
// more entries than this one.
constexpr int kDistances[] = {5000, 1000, 200, 100, 50, 20, 10, 1};

int clamped(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The text's leading integer; one past the range of an int reads as its nearest end.
int integer_of(const char* text) {
    return text ? clamped(std::strtoll(text, nullptr, 10)) : 0;
}

}  // namespace

RollingNumber::RollingNumber(const std::string& text, std::string_view char_map, Size glyph, const StepTable& steps)
    : AtlasLabel(text, char_map, glyph, '0'), steps_(steps), glyph_size_(glyph) {}

Size RollingNumber::measure(const char* char_map) {
    const Frame picture = pictures().picture(char_map ? char_map : "");
    if (!picture) return {};
    const Size size = picture.rect.size();
    log_info("width = {:f}, height = {:f}", size.width / 10, size.height);
    // The picture is taken as a strip of ten equal glyphs: 205 wide gives 20 for each.
    return {std::floor(size.width / 10), std::floor(size.height)};
}

int RollingNumber::step_for(int distance) const {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // The first threshold reached wins: a distance of 250 misses 5000 and 1000 and takes the
        // third step, for 200.
        if (distance >= kDistances[i]) return steps_[i];
    }
    return steps_.back();
}

void RollingNumber::init_numbers(const char* text, int step, float interval) {
    is_counting_ = false;
    // The text is shown as given while the number is parsed from it, so "007" stays on screen but
    // counts as 7.
    set_text(text ? text : "");
    cur_number_ = target_number_ = integer_of(text);
    step_ = step;
    interval_ = interval;
}

void RollingNumber::count_to(const char* text) {
    // A running count is first brought to its old target and reported as stopped, so the new one
    // starts from a settled number.
    if (is_counting_) {
        cancel(&RollingNumber::update_number);
        is_counting_ = false;
        cur_number_ = target_number_;
        set_text(std::to_string(cur_number_));
        tell_stopped();
    }
    const int value = std::max(0, integer_of(text));
    target_number_ = value;
    if (value == cur_number_) return;
    // The difference is taken in 64 bits, since a negative start and a large target can lie
    // further apart than an int can hold.
    const int size = step_for(clamped(std::abs(std::int64_t{value} - cur_number_)));
    step_ = value > cur_number_ ? size : -size;
    is_counting_ = true;
    every(interval_, &RollingNumber::update_number);
    tell_will_scroll();
}

void RollingNumber::update_number() {
    // A step past the end of an int stops at the end, which is at or past the target.
    if (step_ > 0) {
        cur_number_ = clamped(std::int64_t{cur_number_} + step_);
        // From 100 to 350 in steps of 30, the ninth tick reaches 370, and `end_count` sets it back
        // to 350 before the text is written below.
        if (cur_number_ >= target_number_) end_count();
    } else if (step_ < 0) {
        cur_number_ = clamped(std::int64_t{cur_number_} + step_);
        if (cur_number_ <= target_number_) end_count();
    }
    set_text(std::to_string(cur_number_));
}

void RollingNumber::end_count() {
    is_counting_ = false;
    cur_number_ = target_number_;
    cancel(&RollingNumber::update_number);
    tell_stopped();
}

}  // namespace vardel
