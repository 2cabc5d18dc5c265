/*
 * Translates between tutorial steps, their sub-steps and the flat flag array in DataManager. Two
 * tables carry the rules: kSteps ties a run of flags to a run of sub-steps, and kHubResets says
 * what to clear when the hub is built. Nothing is cached here, so progress is worked out from the
 * flags on every call.
 */
#include "ui/entry/GuideFlags.h"

#include "data/Components.h"
#include "data/DataManager.h"

namespace vardel {
namespace {

/// A step's sub-steps run from `first` on, each current until its own flag is set.
struct StepFlags {
    int step;
    int first_flag;
    GuideSubStep first;
    GuideSubStep last;
};

// Relies on the enum's order: the sub-steps from first to last must be consecutive, one flag each,
// starting at first_flag. Step 4 has eight, s4a to s4h, on flags 20 to 27.
constexpr StepFlags kSteps[] = {
    {1, 0, GuideSubStep::s1a, GuideSubStep::s1d},  {2, 4, GuideSubStep::s2a, GuideSubStep::s2f},
    {4, 20, GuideSubStep::s4a, GuideSubStep::s4h}, {5, 28, GuideSubStep::s5a, GuideSubStep::s5c},
    {6, 33, GuideSubStep::s6a, GuideSubStep::s6g}, {8, 53, GuideSubStep::s8a, GuideSubStep::s8c},
    {9, 63, GuideSubStep::s9a, GuideSubStep::s9g},
};

/// The flags that the hub clears when it is built at a step.
struct HubReset {
    int step, first, last;
};
constexpr int kIdleStep = 7;
// These runs can be longer than the ones in kSteps: step 6 has sub-steps on flags 33 to 39 but
// clears up to 42.
constexpr HubReset kHubResets[] = {{1, 0, 3}, {5, 28, 32}, {6, 33, 42}, {7, 43, 52}, {8, 53, 62}, {9, 63, 72}};

int index_of(GuideSubStep sub_step) {
    return static_cast<int>(sub_step);
}

const StepFlags* step_flags(int step) {
    for (const StepFlags& flags : kSteps) {
        if (flags.step == step) return &flags;
    }
    return nullptr;
}

const StepFlags* owner_of(GuideSubStep sub_step) {
    for (const StepFlags& flags : kSteps) {
        if (index_of(sub_step) >= index_of(flags.first) && index_of(sub_step) <= index_of(flags.last)) return &flags;
    }
    return nullptr;
}

}  // namespace

bool GuideFlags::get(int flag) {
    return flag >= 0 && flag < kFlagCount && DataManager::Inst()->guideBool[flag];
}

void GuideFlags::set(int flag, bool value) {
    if (flag >= 0 && flag < kFlagCount) DataManager::Inst()->guideBool[flag] = value;
}

void GuideFlags::set_range(int first, int last, bool value) {
    for (int flag = first; flag <= last; ++flag) set(flag, value);
}

GuideSubStep GuideFlags::current(int step) {
    if (step == kHubStep5) return GuideSubStep::s100;
    if (step == kIdleStep) return GuideSubStep::s7;
    const StepFlags* flags = step_flags(step);
    if (!flags) return GuideSubStep::none;
    const int count = index_of(flags->last) - index_of(flags->first) + 1;
    // The first clear flag wins, even if later ones are set. With 20 and 21 set and 22 clear, step
    // 4 gives k = 2 and so s4c.
    for (int k = 0; k < count; ++k) {
        if (!get(flags->first_flag + k)) return static_cast<GuideSubStep>(index_of(flags->first) + k);
    }
    return GuideSubStep::none;
}

int GuideFlags::step_of(GuideSubStep sub_step) {
    if (sub_step == GuideSubStep::s100) return kHubStep5;
    if (sub_step == GuideSubStep::s7) return kIdleStep;
    const StepFlags* flags = owner_of(sub_step);
    return flags ? flags->step : 0;
}

int GuideFlags::flag_of(GuideSubStep sub_step) {
    const StepFlags* flags = owner_of(sub_step);
    // The offset inside the step carries over to the flags: s6c is two after s6a, so its flag is
    // 33 + 2 = 35.
    return flags ? flags->first_flag + index_of(sub_step) - index_of(flags->first) : -1;
}

int GuideFlags::reset_on_hub(int step) {
    if (step >= 2 && step <= 4) {
        // The daily tasks and the wardrobe start again from the hub's pointer.
        DataManager::Inst()->getPlayer()->setGuide(1);
        // Flags 0 and 1 set with 2 clear make s1c current; the wider clearing also restarts steps
        // 2 and 4.
        set_range(0, 1, true);
        set_range(2, 12, false);
        set_range(20, 27, false);
        return 1;
    }
    for (const HubReset& reset : kHubResets) {
        if (reset.step == step) set_range(reset.first, reset.last, false);
    }
    return step;
}

void GuideFlags::prepare_task_result() {
    // Leaves only flag 27 clear in step 4, which makes s4h current.
    set_range(20, 26, true);
    set(27, false);
    DataManager::Inst()->getPlayer()->setGuide(4);
}

void GuideFlags::hold_phone_step(bool ringing) {
    // Setting the run makes current(9) none; clearing it starts the step again at s9a.
    set_range(63, 72, ringing);
}

}  // namespace vardel
