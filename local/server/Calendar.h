// The server's days, which begin at midnight in the players' time zone.
#pragma once

#include <cstdint>

namespace vardel::server {

using Time = std::int64_t;  // Unix seconds

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;
inline constexpr int kZoneOffset = 8 * kHour;

constexpr int day_of(Time time) {
    return static_cast<int>((time + kZoneOffset) / kDay);
}

constexpr int second_of_day(Time time) {
    return static_cast<int>((time + kZoneOffset) % kDay);
}

}  // namespace vardel::server
