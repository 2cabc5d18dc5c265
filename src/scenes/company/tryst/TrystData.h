// A date's chat, as its table holds it, and the four states that pace it one line at a time.
#pragma once

#include <string>

#include "core/Prelude.h"

namespace vardel {

/// The lines of one date.
class TrystData : public Object {
public:
    static Ref<TrystData> create(const Value& lines) { return make<TrystData>(lines); }
    explicit TrystData(Value lines) : lines_(std::move(lines)) {}

    /// The line at the index, or null when there is none or it is not a dictionary.
    Value fetchDialog(int index) const;
    int size() const { return lines_.is_array() ? lines_.size() : 0; }
    /// The index of the line that follows the one at `index`, or -1 when the chat ends there: at a "next" of
    /// "-1", and also at one that names no line of the date.
    int next_after(int index) const;

private:
    Value lines_;
};

class TrystDialogState {
public:
    static constexpr auto StateInit = "INIT";
    static constexpr auto StatePlaying = "PLAYING";
    static constexpr auto StateIdle = "IDLE";
    static constexpr auto StateEnd = "END";

    TrystDialogState() = default;
    std::string curState() const { return state_; }
    /// Moves to "PLAYING", "IDLE" or "END"; any other name leaves the state as it is.
    void transform(const std::string& name);

private:
    bool tryPlaying() const { return true; }
    bool tryIdle() const { return true; }
    bool tryEnd() const { return true; }

    std::string state_ = StateInit;
};

}  // namespace vardel
