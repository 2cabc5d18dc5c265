/*
 * Turns a house id into its display name; ids count from 1, so id 1 reads entry 0 and id 12
 * becomes 小屋12.
 */
#include "scenes/company/house/HouseNames.h"

#include <array>

#include <fmt/core.h>

namespace vardel::house {
namespace {

constexpr std::array<const char*, 11> kNames = {
    "歐式風情", "換裝空間", "田園風光", "羅馬假日", "歐式風情2", "粉紅心情",
    "悠夜古堡", "小軒窗",   "花園春色", "櫻花公館", "海天一色",
};

}  // namespace

std::string house_name(int id) {
    if (id >= 1 && id <= static_cast<int>(kNames.size())) return kNames[id - 1];
    return fmt::format("小屋{}", id);
}

}  // namespace vardel::house
