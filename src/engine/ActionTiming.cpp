// The actions that arrange other actions in time.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/Action.h"

namespace engine::act {
namespace {

using Moment = Action::Moment;
using Actions = std::shared_ptr<const std::vector<Action>>;
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kPi = std::numbers::pi_v<float>;

// Plays one run of a sequence on one node. The steps are shared with the action, while the
// position among them belongs to this runner and only moves forward.
class SequenceRunner {
public:
    SequenceRunner(Actions steps, Node& node) : steps_(std::move(steps)), node_(node) {
        for (std::size_t i = 0; i < steps_->size(); ++i) {
            // Ends as the index of the last step that takes time. Without one it stays 0, which
            // does no harm, as its use also requires a duration above 0.
            if ((*steps_)[i].duration > 0) last_timed_ = i;
        }
    }

    void operator()(const Moment& moment) {
        // One call may pass several steps. With steps of 0.1 s, a callback and 0.5 s, a first call
        // at 0.3 s finishes the first, fires the callback and runs the third at 0.2 s.
        for (; index_ < steps_->size(); ++index_) {
            const Action& step = (*steps_)[index_];
            // A callback that stops the action, or removes the node, still lets the callbacks right after it run.
            if (moment.stopped && step.duration > 0) return;
            // A step starts only when its turn comes, so it reads the node as the earlier steps
            // left it.
            if (!runner_) runner_ = step.start(node_);
            const float time = moment.time - step_start_;
            // Only the true end finishes the last timed step, so an overshoot moves it on and fires nothing early.
            if (!moment.last && step.duration > 0 && (time < step.duration || index_ == last_timed_)) {
                // Easing may turn time back before the start of this step. Finished steps are not
                // reopened, so a later step waits at 0; one that begins the sequence may go below
                // 0.
                return runner_({step_start_ > 0 ? std::max(time, 0.f) : time, false, moment.stopped});
            }
            // Emptying the field makes the next step start its own runner, while the old one lives
            // until its final call returns.
            std::exchange(runner_, {})({step.duration, true, moment.stopped});
            step_start_ += step.duration;
        }
    }

private:
    Actions steps_;
    Node& node_;
    Action::Runner runner_;
    std::size_t index_ = 0;
    std::size_t last_timed_ = 0;
    float step_start_ = 0;
};

// Plays one run of a repeated action, starting the action anew each round, so a `scale_by` of 2
// goes from 1 to 2 and then to 4. A count of 0 or less does nothing.
class RepeatRunner {
public:
    RepeatRunner(std::shared_ptr<const Action> action, float times, Node& node)
        : action_(std::move(action)), times_(times), node_(node) {}

    void operator()(const Moment& moment) {
        // Double precision keeps the rounds' start times from drifting as the count grows.
        const double length = action_->duration;
        while (done_ < times_ && !moment.stopped) {
            if (!runner_) runner_ = action_->start(node_);
            // In the first round nothing is subtracted, since 0 times an endless length is not a
            // number and would end a round that never ends. With rounds of 0.5 s, a first call at
            // 1.2 s finishes two and runs the third at 0.2 s.
            const double time = done_ > 0 ? moment.time - done_ * length : moment.time;
            // The final round stays open past its length until the true end, so an overshoot
            // carries it on.
            if (!moment.last && length > 0 && (time < length || done_ + 1 >= times_)) {
                return runner_({static_cast<float>(time), false, moment.stopped});
            }
            std::exchange(runner_, {})({action_->duration, true, moment.stopped});
            ++done_;
            // An endless round that takes no time happens once a frame.
            if (length == 0 && times_ == kEndless) return;
        }
    }

private:
    std::shared_ptr<const Action> action_;
    float times_;
    Node& node_;
    Action::Runner runner_;
    double done_ = 0;
};

Action repeated(Action action, float times, float duration) {
    // Copies of the action share one description; the count of rounds lives in the runner, so runs
    // do not disturb one another.
    return {duration, [times, shared = std::make_shared<const Action>(std::move(action))](Node& node) {
                return RepeatRunner(shared, times, node);
            }};
}

Action warped(Action action, std::function<float(float)> curve) {
    const float duration = action.duration;
    // A zero duration would divide by zero and an endless one has no fraction, so both run
    // unchanged.
    if (duration == 0 || duration == kEndless) return action;
    return {duration, [=, start = std::move(action.start)](Node& node) {
                return [=, runner = start(node)](const Moment& moment) {
                    // The curves get only 0 to 1; a negative base would make `pow` yield no
                    // number.
                    const float t = std::clamp(moment.time / duration, 0.f, 1.f);
                    // The curve's result is not clamped, which lets elastic and back curves swing
                    // past the ends. The last call skips the curve and lands exactly on the
                    // duration.
                    runner({moment.last ? duration : curve(t) * duration, moment.last, moment.stopped});
                };
            }};
}

float elastic_in(float t, float period) {
    // A sine whose swing grows towards the end: at t = 1 it is -sin(-pi/2) = 1. The start is
    // forced to 0 because the power alone would still be about 0.001.
    return t <= 0 ? 0 : -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

float bounce_out(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

float eased(Ease curve, float t, float period) {
    constexpr float kOvershoot = 1.70158f;
    // An "out" curve is its "in" curve run backwards and turned over.
    const auto mirrored = [&](Ease in) { return 1 - eased(in, 1 - t, period); };
    const auto in_and_out = [&](Ease in) {
        // Both halves use the "in" curve at double speed and half height: t = 0.75 gives 1 -
        // in(0.5) / 2.
        return t < 0.5f ? eased(in, 2 * t, period) / 2 : 1 - eased(in, 2 - 2 * t, period) / 2;
    };
    switch (curve) {
        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return mirrored(Ease::SineIn);
        case Ease::SineInOut:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::ExponentialIn:
            return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::ExponentialOut:
            return mirrored(Ease::ExponentialIn);
        case Ease::ElasticIn:
            return elastic_in(t, period);
        case Ease::ElasticOut:
            return mirrored(Ease::ElasticIn);
        case Ease::ElasticInOut:
            return in_and_out(Ease::ElasticIn);
        case Ease::BounceOut:
            return bounce_out(t);
        case Ease::BackIn:
            // Negative until t is about 0.63, which is the pull back before the move.
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::BackOut:
            return mirrored(Ease::BackIn);
    }
    return t;
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps) duration += step.duration;
    return {duration, [shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Node& node) {
                return SequenceRunner(shared, node);
            }};
}

Action together(std::vector<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration);
    for (Action& part : parts) {
        // Padding makes a shorter part finish at its own end: 0.2 s beside 0.5 s gets a delay of
        // 0.3 s. It also keeps an instant part from firing again on every frame, as the sequence
        // calls it once.
        if (part.duration < duration) part = sequence({part, delay(duration - part.duration)});
    }
    return {duration, [parts = std::move(parts)](Node& node) {
                std::vector<Action::Runner> runners;
                // All parts start before any of them advances, so they read the same state of the
                // node.
                for (const Action& part : parts) runners.push_back(part.start(node));
                return [runners = std::move(runners)](const Moment& moment) {
                    for (const auto& runner : runners) runner(moment);
                };
            }};
}

Action repeat(Action action, int times) {
    const float duration = times > 0 ? action.duration * times : 0;
    return repeated(std::move(action), times, duration);
}

Action forever(Action action) {
    return repeated(std::move(action), kEndless, kEndless);
}

Action ease(Ease curve, Action action, float period) {
    return warped(std::move(action), [=](float t) { return eased(curve, t, period); });
}

Action ease_in(Action action, float rate) {
    return warped(std::move(action), [=](float t) { return std::pow(t, rate); });
}

Action ease_out(Action action, float rate) {
    // The inverse power rises fast first: with rate 2, t = 0.25 gives 0.5.
    return ease_in(std::move(action), 1 / rate);
}

Action ease_in_out(Action action, float rate) {
    return warped(std::move(action),
                  [=](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

}  // namespace engine::act
