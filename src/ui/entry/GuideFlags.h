// The tutorial's progress inside a step: each step owns a run of the store's tutorial flags, set in order, and the
// first clear one names the sub-step that is under way. Screens on the tutorial path read and reset them here.
#pragma once

#include "core/Prelude.h"

namespace vardel {

/// The sub-steps, in order. Step 3 has none; step 7 and step 100 (the hub's form of step 5) have one each, and no flag.
enum class GuideSubStep {
    none,
    // At the hub: welcome, the banners, the first task.
    s1a,
    s1b,
    s1c,
    s1d,
    // The daily tasks.
    s2a,
    s2b,
    s2c,
    s2d,
    s2e,
    s2f,
    // The wardrobe for the first task, then its result.
    s4a,
    s4b,
    s4c,
    s4d,
    s4e,
    s4f,
    s4g,
    s4h,
    // Into the company building and its income.
    s5a,
    s5b,
    s5c,
    // To the wardrobe, buying, and the gift of coins.
    s6a,
    s6b,
    s6c,
    s6d,
    s6e,
    s6f,
    s6g,
    // Free dressing until the player stops tapping.
    s7,
    // The hint bar, then back to the tasks.
    s8a,
    s8b,
    s8c,
    // The phone call and the first story.
    s9a,
    s9b,
    s9c,
    s9d,
    s9e,
    s9f,
    s9g,
    s100,
};

class GuideFlags {
public:
    GuideFlags() = delete;

    static constexpr int kFlagCount = 73;
    /// The hub's form of step 5: it points at the daily tasks only.
    static constexpr int kHubStep5 = 100;

    static bool get(int flag);
    static void set(int flag, bool value = true);
    /// Every flag from `first` to `last`, both included.
    static void set_range(int first, int last, bool value);

    /// The sub-step that the flags make current in `step`; none when the step has none or all its flags are set.
    static GuideSubStep current(int step);
    static bool is_current(GuideSubStep sub_step) { return current(step_of(sub_step)) == sub_step; }
    static int step_of(GuideSubStep sub_step);
    /// The flag that a sub-step stays current until; -1 for steps 7 and 100.
    static int flag_of(GuideSubStep sub_step);

    /// What the hub does to the flags when it is built at `step`. A player who left in steps 2 to 4 goes back to
    /// step 1 with its texts read, so that the hub points at the daily tasks again; returns the step to go on with.
    static int reset_on_hub(int step);
    /// The result screen of the first task shows the last words of step 4 (the player's step becomes 4).
    static void prepare_task_result();
    /// While the phone rings at step 9 every flag of the step is set, so that the overlay only blocks touches.
    static void hold_phone_step(bool ringing);
};

}  // namespace vardel
