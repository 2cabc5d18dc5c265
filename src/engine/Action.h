// Changes of a node over time. An action is a description: it can be copied, and run on any number of nodes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
struct Animation;

struct Action {
    struct Moment {
        /// Seconds into the action; easing may take this below 0 or past the duration.
        float time;
        /// True once, on the last call.
        bool last;
        /// Becomes true when a callback stops the action that this one is a part of.
        const bool& stopped;
    };
    using Runner = std::function<void(const Moment&)>;

    float duration = 0;
    /// Reads the node's state as the action begins and returns what advances it.
    std::function<Runner(Node&)> start;
};

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceOut,
    BackIn,
    BackOut,
};

namespace act {

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);
/// For sprites.
Action flip_x(bool flipped);
Action remove_self();

Action move_to(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action move_by(float seconds, Vec2 offset);
Action jump_to(float seconds, Vec2 position, float height, int jumps);
Action jump_by(float seconds, Vec2 offset, float height, int jumps);
Action bezier_to(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scale_to(float seconds, float scale);
Action scale_to(float seconds, float scale_x, float scale_y);
Action scale_by(float seconds, float factor);
Action scale_by(float seconds, float factor_x, float factor_y);
/// Degrees clockwise; `rotate_to` takes the shorter way round.
Action rotate_to(float seconds, float degrees);
Action rotate_by(float seconds, float degrees);
/// Turns the node about its vertical axis, starting face on.
Action turn(float seconds, float degrees);
/// From clear to opaque, and from opaque to clear, whatever the opacity was.
Action fade_in(float seconds);
Action fade_out(float seconds);
Action fade_to(float seconds, int opacity);
Action tint_to(float seconds, Color color);
Action blink(float seconds, int times);
/// For sprites.
Action animate(Animation animation);
/// For progress bars.
Action progress_to(float seconds, float percent);
Action progress_from_to(float seconds, float from, float to);
/// Calls `apply` with the fraction done.
Action tween(float seconds, std::function<void(float)> apply);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);
/// `period` is that of the elastic curves.
Action ease(Ease curve, Action action, float period = 0.3f);
/// Time runs as t^rate, as t^(1/rate), or as the first up to the middle and mirrored after it.
Action ease_in(Action action, float rate);
Action ease_out(Action action, float rate);
Action ease_in_out(Action action, float rate);

}  // namespace act
}  // namespace engine
