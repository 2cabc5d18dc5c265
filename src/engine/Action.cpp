// The actions that change a node.
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace engine::act {
namespace {

using Moment = Action::Moment;

// The duration is 0, and the effect runs on every call of the runner, so whatever drives it must
// call it just once. Each start copies the effect, which lets one action run again or on other
// nodes.
Action instant(std::function<void(Node&)> effect) {
    return {0, [effect = std::move(effect)](Node& node) -> Action::Runner {
                return [effect, &node](const Moment&) { effect(node); };
            }};
}

/// `begin` reads the node and returns what applies a fraction of the way.
template <class Begin>
Action timed(float seconds, Begin begin) {
    // A negative duration counts as 0, which the runner below treats as already complete.
    seconds = std::max(seconds, 0.f);
    return {seconds, [=](Node& node) -> Action::Runner {
                // `begin` runs here, once per start, so the values it reads are those at the
                // moment the action begins, not when it was described.
                return [seconds, apply = begin(node)](const Moment& moment) mutable {
                    // The last call gives exactly 1, whatever the frame's time, so the end value
                    // is hit precisely; testing for 0 seconds avoids a division by zero. Otherwise
                    // 0.5 s into 2 s gives 0.25, and easing may push the fraction outside 0 to 1.
                    apply(moment.last || seconds == 0 ? 1.f : moment.time / seconds);
                };
            }};
}

template <class T>
T mix(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

std::uint8_t mix_channel(float from, float to, float t) {
    // Easing can overshoot: 0 to 255 at t = 1.1 gives about 281, which is held at 255. Converting
    // an out-of-range float to a byte would be undefined.
    return static_cast<std::uint8_t>(std::clamp(std::round(mix(from, to, t)), 0.f, 255.f));
}

Vec2 hop(float t, float height, int jumps) {
    const float phase = std::fmod(t * jumps, 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

/// Moves the node by `path`, on top of whatever else moves it.
Action travel(float seconds, std::function<Vec2(float)> path) {
    return timed(seconds, [path = std::move(path)](Node& node) {
        return [&node, path, origin = node.position(), left_at = node.position()](float t) mutable {
            // Whatever moved the node since the last step shifts the origin too. If the path left
            // it at x = 10 and it now stands at 13, the origin moves by 3 and the next step builds
            // on that. This is what lets two such moves add up.
            origin = origin + (node.position() - left_at);
            left_at = origin + path(t);
            node.set_position(left_at);
        };
    });
}

Action scale(float seconds, std::function<Vec2(Vec2 from)> target) {
    // The target is worked out once from the scale at the start, so a factor of 2 on a node at 1.5
    // aims at 3 throughout.
    return timed(seconds, [target = std::move(target)](Node& node) {
        const Vec2 from{node.scale_x(), node.scale_y()};
        return
            [&node, from, to = target(from)](float t) { node.set_scale(mix(from.x, to.x, t), mix(from.y, to.y, t)); };
    });
}

// Without `from`, the fade starts at the opacity the node has when the action begins.
Action fade(float seconds, std::optional<int> from, int to) {
    return timed(seconds, [=](Node& node) {
        return [&node, to, start = from.value_or(node.opacity())](float t) {
            node.set_opacity(mix_channel(start, to, t));
        };
    });
}

Action progress(float seconds, std::optional<float> from, float to) {
    return timed(seconds, [=](Node& node) {
        // On a node that is not a progress bar the action changes nothing but still takes its full
        // time.
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, to, start = from.value_or(bar ? bar->percent() : 0)](float t) {
            if (bar) bar->set_percent(mix(start, to, t));
        };
    });
}

}  // namespace

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.set_visible(true); });
}

Action hide() {
    return instant([](Node& node) { node.set_visible(false); });
}

Action place(Vec2 position) {
    return instant([=](Node& node) { node.set_position(position); });
}

Action flip_x(bool flipped) {
    return instant([=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->set_flipped_x(flipped);
    });
}

Action remove_self() {
    return instant([](Node& node) { node.remove(); });
}

Action move_to(float seconds, Vec2 position) {
    // With no jumps the hop adds nothing, which leaves a straight line.
    return jump_to(seconds, position, 0, 0);
}

Action move_by(float seconds, Vec2 offset) {
    return jump_by(seconds, offset, 0, 0);
}

Action jump_to(float seconds, Vec2 position, float height, int jumps) {
    return timed(seconds, [=](Node& node) {
        // Positions are absolute, measured from the start, so each step overwrites what other
        // moves did to the node meanwhile.
        return [=, &node, from = node.position()](float t) {
            node.set_position(mix(from, position, t) + hop(t, height, jumps));
        };
    });
}

Action jump_by(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](float t) { return offset * t + hop(t, height, jumps); });
}

Action bezier_to(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return timed(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // Repeated mixing of neighbouring points gives the cubic curve. For x values 0, 0, 10,
            // 10 at t = 0.5, the middle is 5, the two sides become 2.5 and 7.5, and the result is
            // 5.
            const Vec2 middle = mix(control1, control2, t);
            node.set_position(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
        };
    });
}

Action scale_to(float seconds, float scale) {
    return scale_to(seconds, scale, scale);
}

Action scale_to(float seconds, float scale_x, float scale_y) {
    return scale(seconds, [=](Vec2) { return Vec2{scale_x, scale_y}; });
}

Action scale_by(float seconds, float factor) {
    return scale_by(seconds, factor, factor);
}

Action scale_by(float seconds, float factor_x, float factor_y) {
    return scale(seconds, [=](Vec2 from) { return Vec2{from.x * factor_x, from.y * factor_y}; });
}

Action rotate_to(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) {
        const float from = std::fmod(node.rotation(), 360.f);
        float way = degrees - from;
        // A way longer than half a turn is replaced by the one in the other direction. From 350 to
        // 10 the way is -340, which becomes 20, and the node ends at 370, the same heading as 10.
        if (std::abs(way) > 180) way -= std::copysign(360.f, way);
        return [&node, from, way](float t) { node.set_rotation(from + way * t); };
    });
}

Action rotate_by(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) {
        // The start angle is not reduced and the way is not shortened, so 720 degrees makes two
        // full turns.
        return [&node, degrees, from = node.rotation()](float t) { node.set_rotation(from + degrees * t); };
    });
}

Action turn(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) { return [&node, degrees](float t) { node.set_turn(degrees * t); }; });
}

Action fade_in(float seconds) {
    return fade(seconds, 0, 255);
}

Action fade_out(float seconds) {
    return fade(seconds, 255, 0);
}

Action fade_to(float seconds, int opacity) {
    return fade(seconds, {}, opacity);
}

Action tint_to(float seconds, Color color) {
    return timed(seconds, [=](Node& node) {
        return [&node, color, from = node.color()](float t) {
            node.set_color(
                {mix_channel(from.r, color.r, t), mix_channel(from.g, color.g, t), mix_channel(from.b, color.b, t)});
        };
    });
}

Action blink(float seconds, int times) {
    return timed(seconds, [=](Node& node) {
        return [&node, times, was_visible = node.is_visible()](float t) {
            // Each cycle is hidden in its first half and shown in its second; with 2 times, the
            // node is hidden up to t = 0.25 and shown until 0.5. The end brings back the
            // visibility found at the start.
            node.set_visible(t >= 1 ? was_visible : std::fmod(t * times, 1.f) > 0.5f);
        };
    });
}

Action animate(Animation animation) {
    // The count must be read before the next line moves the frames away.
    const int count = static_cast<int>(animation.frames.size());
    const auto shared = std::make_shared<const Animation>(std::move(animation));
    return timed(shared->delay * count, [=](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // No frame has index -1, so the first step always sets one.
        return [=, before = sprite ? sprite->frame() : Frame{}, shown = -1](float t) mutable {
            // Leaving early on an empty animation also keeps the clamp below from getting an upper
            // bound of -1.
            if (!sprite || count == 0) return;
            // At t = 1 the product equals the count, one past the last frame, hence the clamp.
            // With 10 frames, t = 0.37 shows index 3.
            const int index = std::clamp(static_cast<int>(t * count), 0, count - 1);
            if (t >= 1 && shared->restores) {
                sprite->set_frame(before);
            } else if (std::exchange(shown, index) != index) {
                sprite->set_frame(shared->frames[index]);
            }
        };
    });
}

Action progress_to(float seconds, float percent) {
    return progress(seconds, {}, percent);
}

Action progress_from_to(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Each start takes its own copy of the function, so any state held by value in it begins
    // afresh with every run.
    return timed(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

}  // namespace engine::act
