#include "engine/Owner.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Lasting.h"

namespace engine {
namespace {

// In both lists a null owner marks an entry that has ended. Walks go over a copy, so entries may come and go.

struct Timer {
    const Owner* owner;
    std::string key;
    float interval;
    bool repeats;
    std::function<void(float)> callback;
    /// Time towards the next firing: what passed since the last one, less the part of it that was late.
    double elapsed = 0;
    double since_fired = 0;
    /// The frame it was set in, before that frame's timers ran; it starts counting at the next one. 0: between
    /// frames, so it counts in the next frame already.
    std::uint64_t set_in_frame = 0;
};

/// The stage's frames, counted from 1, and whether the current one's timers have yet to run.
struct TimerFrame {
    std::uint64_t number = 0;
    bool open = false;
};

/// The frame that a timer set now belongs to, or 0 between frames.
std::uint64_t open_frame() {
    const TimerFrame& frame = lasting<TimerFrame>();
    return frame.open ? frame.number : 0;
}

struct Observer {
    const Owner* owner;
    bool until_exit;
    std::function<void(const Value&)> callback;
};

using Timers = std::vector<std::shared_ptr<Timer>>;
using Observers = std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>>;

template <class Entry, class Test>
void end_entries(std::vector<std::shared_ptr<Entry>>& entries, Test matches) {
    // Ended entries are let go only after the list is sound again: a callback's captures may own other owners.
    std::vector<std::shared_ptr<Entry>> ended;
    for (const auto& entry : entries) {
        if (matches(*entry)) ended.push_back(entry);
    }
    if (ended.empty()) return;
    for (const auto& entry : ended) entry->owner = nullptr;
    std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
}

Timer* find_timer(const Owner* owner, std::string_view key) {
    if (key.empty()) return nullptr;
    for (const auto& timer : lasting<Timers>()) {
        if (timer->owner == owner && timer->key == key) return timer.get();
    }
    return nullptr;
}

}  // namespace

Owner::~Owner() {
    if (lifetime_) *lifetime_ = nullptr;
    cancel_timers();
    stop_observing();
}

std::shared_ptr<Owner*> Owner::lifetime() const {
    if (!lifetime_) lifetime_ = std::make_shared<Owner*>(const_cast<Owner*>(this));
    return lifetime_;
}

void Owner::add_timer(std::string key, float interval, bool repeats, std::function<void(float)> callback) {
    if (is_pending(key)) return;
    has_timers_ = true;
    lasting<Timers>().push_back(std::make_shared<Timer>(Timer{.owner = this,
                                                              .key = std::move(key),
                                                              .interval = interval,
                                                              .repeats = repeats,
                                                              .callback = std::move(callback),
                                                              .set_in_frame = open_frame()}));
}

void Owner::cancel(std::string_view name) {
    if (const Timer* found = find_timer(this, name)) {
        end_entries(lasting<Timers>(), [&](const Timer& timer) { return &timer == found; });
    }
}

void Owner::cancel_timers() {
    if (!std::exchange(has_timers_, false)) return;
    end_entries(lasting<Timers>(), [&](const Timer& timer) { return timer.owner == this; });
}

bool Owner::is_pending(std::string_view name) const {
    return has_timers_ && find_timer(this, name);
}

void open_timer_frame() {
    TimerFrame& frame = lasting<TimerFrame>();
    ++frame.number;
    frame.open = true;
}

void run_timers(float dt) {
    // Keeps sixty sixtieths from falling a rounding error short of a second.
    constexpr double kSlack = 1e-4;
    const std::uint64_t frame = lasting<TimerFrame>().number;
    for (const auto& timer : Timers(lasting<Timers>())) {
        // A timer set from an action or a delivery of this frame would otherwise fire a frame early.
        if ((timer->set_in_frame != 0 && timer->set_in_frame == frame) || !timer->owner || !timer->owner->is_alive() ||
            !timer->owner->is_ticking())
            continue;
        timer->elapsed += dt;
        timer->since_fired += dt;
        if (timer->elapsed + kSlack < timer->interval) continue;
        if (!timer->repeats) end_entries(lasting<Timers>(), [&](const Timer& other) { return &other == timer.get(); });
        // What a firing came late by counts towards the next one, so that the intervals average out to their
        // length; after a stall it fires once, not once for each interval missed.
        timer->elapsed = timer->interval > 0 ? timer->elapsed - timer->interval : 0;
        if (timer->elapsed >= timer->interval) timer->elapsed = 0;
        timer->callback(static_cast<float>(std::exchange(timer->since_fired, 0)));
    }
    lasting<TimerFrame>().open = false;
}

void Owner::add_observer(std::string_view name, std::function<void(const Value&)> callback) {
    stop_observing(name);
    has_observers_ = true;
    lasting<Observers>()[std::string(name)].push_back(
        std::make_shared<Observer>(Observer{this, is_on_stage(), std::move(callback)}));
}

void Owner::stop_observing(std::string_view name) {
    const auto found = lasting<Observers>().find(name);
    if (found == lasting<Observers>().end()) return;
    end_entries(found->second, [&](const Observer& observer) { return observer.owner == this; });
}

void Owner::stop_observing() {
    if (!std::exchange(has_observers_, false)) return;
    for (auto& [name, observers] : lasting<Observers>()) {
        end_entries(observers, [&](const Observer& observer) { return observer.owner == this; });
    }
}

void Owner::stop_stage_observers() {
    if (!has_observers_) return;
    for (auto& [name, observers] : lasting<Observers>()) {
        end_entries(observers, [&](const Observer& observer) { return observer.owner == this && observer.until_exit; });
    }
}

void post(std::string_view name, const Value& payload) {
    const auto found = lasting<Observers>().find(name);
    if (found == lasting<Observers>().end()) return;
    const Value held = payload;  // An observer may change what the payload was read from.
    for (const auto& observer : std::vector(found->second)) {
        if (observer->owner && observer->owner->is_alive()) observer->callback(held);
    }
}

}  // namespace engine
