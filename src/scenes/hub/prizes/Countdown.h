// The hours, minutes and seconds of a countdown that a screen ticks down once a second.
#pragma once

#include <cstdint>

namespace vardel {

class Countdown {
public:
    virtual ~Countdown() = default;

    virtual int getHour() const { return hour_; }
    virtual void setHour(int hour) { hour_ = hour; }
    virtual int getMinute() const { return minute_; }
    virtual void setMinute(int minute) { minute_ = minute; }
    virtual int getSecond() const { return second_; }
    virtual void setSecond(int second) { second_ = second; }

protected:
    /// Splits the seconds left into the three fields.
    void set_seconds_left(std::int64_t seconds);
    /// After the seconds fell below 0: borrows a minute, and an hour when need be. False, with all three at 0, when
    /// there was nothing left to borrow from.
    bool borrow();
    bool at_zero() const { return hour_ == 0 && minute_ == 0 && second_ == 0; }

    int hour_ = 0, minute_ = 0, second_ = 0;
};

}  // namespace vardel
