// The states of a welfare task, a milestone or an achievement, as the server numbers them.
#pragma once

namespace vardel::reward_status {

constexpr int kTaken = -1, kOpen = 0, kTakeable = 1;

}  // namespace vardel::reward_status
