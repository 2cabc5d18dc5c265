// How a command says no. Whatever it had changed by then is undone.
#pragma once

#include <stdexcept>

#include "server/Value.h"

namespace vardel::server {

enum class Code { Success = 0, Refused = 1, Failed = 2, BadSession = 11000 };

// The player sees the message as a toast, which does not wrap: keep it short.
struct Refusal : std::runtime_error {
    explicit Refusal(const char* message, Code code = Code::Refused) : std::runtime_error(message), code(code) {}
    Code code;
};

inline constexpr char kBadRequest[] = "請求格式錯誤";
inline constexpr char kNoSuchThing[] = "找不到這個項目";
inline constexpr char kAlreadyTaken[] = "已經領取過了";
inline constexpr char kNotReached[] = "尚未達成條件";
inline constexpr char kDailyLimit[] = "今日次數已用完";

inline void require(bool condition, const char* message) {
    if (!condition) throw Refusal(message);
}

// Marks a reward as taken, and refuses when it was already: by a flag, or by its id in a list.
inline void take_once(Value& flag) {
    require(!flag.asBool(), kAlreadyTaken);
    flag = true;
}

inline void take_once(Value& taken, const Value& id) {
    require(!contains(taken, id), kAlreadyTaken);
    taken.append(id);
}

}  // namespace vardel::server
