/*
 * Keeps the running scene and drives it frame by frame: tick() changes scenes and runs deliveries,
 * actions and timers, and render() draws the result with any fade on top. A touch goes to the
 * nodes that accepted it when it began, kept as weak followers until it ends or is cancelled.
 * Loops over the node tree work on snapshots that hold references, so callbacks may add or remove
 * nodes meanwhile. While a scene is waiting or fading, or the stage is paused, the snapshot for
 * input is empty.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "engine/Graphics.h"
#include "engine/Host.h"
#include "engine/Lasting.h"
#include "engine/Pictures.h"
#include "engine/TextInput.h"

namespace engine {
namespace {

using Nodes = std::vector<Ref<Node>>;

// Parents come before their children, and hidden nodes are included.
template <class Test>
void collect(Node& node, Test wanted, Nodes& found) {
    if (wanted(node)) found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, wanted, found);
}

/// The shown nodes in reverse drawing order. With a point, those that are clipped away there are left out.
void collect_front_to_back(Node& node, std::optional<Vec2> point, Nodes& found) {
    if (!node.is_visible()) return;
    const auto window = point ? node.clip() : std::nullopt;
    const bool reaches_children = !window || window->contains(*point);
    const auto& children = node.children();
    auto child = reaches_children ? children.rbegin() : children.rend();
    // Relies on children sorted by rising z: with z of -1, 0 and 2 the order is 2, 0, the node
    // itself, -1.
    for (; child != children.rend() && (*child)->z() >= 0; ++child) collect_front_to_back(**child, point, found);
    found.push_back(&node);
    for (; child != children.rend(); ++child) collect_front_to_back(**child, point, found);
}

}  // namespace

struct Stage::State {
    Size size{640, 1136};
    float frame_interval = 1.f / 60;
    bool paused = false;
    bool wants_to_quit = false;

    Ref<Scene> running;
    Ref<Scene> next;
    float next_fade = 0;
    /// The scene before, off the stage and standing still, while it fades to black.
    Ref<Scene> fading_out;
    float fade_length = 0;
    float fade_left = 0;
    bool purge_due = false;

    std::mutex deliveries_mutex;
    std::deque<std::function<void()>> deliveries;

    Touch touch;
    std::vector<Weak<Node>> followers;
    Weak<TextInput> focus;
    Vec2 tilt;

    Nodes front_to_back(std::optional<Vec2> point = {}) const {
        Nodes found;
        if (running && !next && fade_left <= 0 && !paused) collect_front_to_back(*running, point, found);
        return found;
    }

    template <class Test>
    Nodes all(Test wanted) const {
        Nodes found;
        if (running) collect(*running, wanted, found);
        return found;
    }
};

Stage& stage() {
    return lasting<Stage>();
}

Stage::Stage() : state_(std::make_unique<State>()) {}
Stage::~Stage() = default;

Size Stage::size() const {
    return state_->size;
}

void Stage::set_size(Size size) {
    state_->size = size;
}

void Stage::set_design_height(float height) {
    // The default 640 by 1136 becomes 320 by 568 at height 568. The current height must not be
    // zero.
    set_size({std::round(size().width * height / size().height), height});
}

float Stage::frame_interval() const {
    return state_->frame_interval;
}

void Stage::set_frame_interval(float seconds) {
    state_->frame_interval = seconds;
}

Scene* Stage::running_scene() const {
    return state_->running;
}

void Stage::replace_scene(Ref<Scene> scene, float fade_seconds) {
    if (!scene) return;
    state_->next = std::move(scene);
    state_->next_fade = fade_seconds;
}

bool Stage::is_changing_scene() const {
    return state_->next || state_->fade_left > 0;
}

void Stage::set_paused(bool paused) {
    if (paused) touch_cancelled();
    state_->paused = paused;
}

bool Stage::is_paused() const {
    return state_->paused;
}

void Stage::quit() {
    state_->wants_to_quit = true;
}

bool Stage::wants_to_quit() const {
    return state_->wants_to_quit;
}

void Stage::deliver(std::function<void()> task) {
    const std::lock_guard lock(state_->deliveries_mutex);
    state_->deliveries.push_back(std::move(task));
}

void Stage::run_deliveries() {
    // The lock is released while a task runs, so the task may call deliver() itself. A task that
    // requests a scene ends the loop and the rest stay queued; one that calls clear() empties the
    // queue, hence the test on each round.
    std::unique_lock lock(state_->deliveries_mutex);
    // What these tasks deliver in turn waits for the next frame.
    for (auto due = state_->deliveries.size(); due > 0 && !state_->deliveries.empty() && !state_->next; --due) {
        auto task = std::move(state_->deliveries.front());
        state_->deliveries.pop_front();
        lock.unlock();
        // The temporary dies with this statement, so what the task captured is destroyed before
        // the lock is taken again.
        std::exchange(task, {})();
        lock.lock();
    }
}

void Stage::change_scene() {
    State& s = *state_;
    // Done while the old scene is still running, so its nodes hear of the lost touch and keyboard
    // before they leave the stage.
    touch_cancelled();
    set_focus(nullptr);
    const Ref<Scene> old = s.running;
    // Emptied before enter(), so that a replacement requested there survives until the next tick.
    const Ref<Scene> next = std::exchange(s.next, {});
    if (next == old) return;
    s.fade_length = s.fade_left = s.next_fade;
    s.fading_out = s.fade_length > 0 ? old : nullptr;
    s.purge_due = true;

    if (old) old->start_exit_transition();
    s.running = next;
    next->enter();
    if (old) old->exit();
}

void Stage::tick(float dt) {
    State& s = *state_;
    if (s.paused) return;
    open_timer_frame();
    // Counted down before the scene change, so a new fade starts at its full length. The old scene
    // goes at half time: in a fade of 1 second it shows for the first 0.5.
    s.fade_left = std::max(0.f, s.fade_left - dt);
    if (s.fade_left <= s.fade_length / 2) s.fading_out = nullptr;
    if (s.next) change_scene();
    run_deliveries();

    for (const auto& node : s.all([](Node& n) { return n.is_tilt_enabled(); })) {
        if (node->is_ticking()) node->on_tilt(s.tilt);
    }
    for (const auto& node : s.all([](Node& n) { return n.has_actions(); })) node->advance_actions(dt);
    run_timers(dt);
    if (s.focus && !s.focus->is_shown()) set_focus(nullptr);

    // Must come before the purge, so that destroyed objects no longer hold their pictures.
    // purge_due stays set until the old scene has faded out.
    destroy_dropped_objects();
    // Once the old scene is gone, so are the pictures that only it needed.
    if (!s.fading_out && !s.next && std::exchange(s.purge_due, false)) pictures().purge_unused();
}

void Stage::render(Graphics& graphics) {
    const State& s = *state_;
    if (Scene* scene = s.fading_out ? s.fading_out : s.running) scene->render(graphics, {});
    if (s.fade_left <= 0) return;
    // Rises from 0 to 1 at half time and falls again: with 0.25 of 1 second left it is 0.5, an
    // alpha of 127. The return above keeps a fade_length of zero out of the division.
    const float darkness = 1 - std::abs(2 * s.fade_left / s.fade_length - 1);
    graphics.fill({{}, s.size}, {}, {0, 0, 0, static_cast<std::uint8_t>(darkness * 255)});
}

std::shared_ptr<Texture> Stage::capture() {
    Graphics& graphics = *host().graphics;
    return graphics.capture(size(), [&] {
        if (Scene* scene = running_scene()) scene->render(graphics, {});
    });
}

void Stage::clear() {
    State& s = *state_;
    touch_cancelled();
    set_focus(nullptr);
    if (s.running) {
        s.running->start_exit_transition();
        s.running->exit();
    }
    s.running = s.next = s.fading_out = nullptr;
    s.fade_left = 0;
    // Swapped out under the lock but destroyed outside it, since the destructor of a captured
    // object may call deliver(), which takes the same mutex.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(s.deliveries_mutex);
        dropped.swap(s.deliveries);
    }
    dropped.clear();
    destroy_dropped_objects();
}

void Stage::touch_began(Vec2 point) {
    State& s = *state_;
    touch_cancelled();
    s.touch = {point, point, point};
    if (auto* box = dynamic_cast<EditBox*>(focus()); box && !box->contains(point)) set_focus(nullptr);
    for (const auto& node : s.front_to_back(point)) {
        // Shown or not is asked again, because the handler of a node further in front may have
        // hidden or removed this one since the snapshot.
        if (!node->is_touch_enabled() || !node->is_shown() || !node->on_touch_began(s.touch)) continue;
        s.followers.push_back(node);
        if (node->swallows_touches()) break;
    }
}

void Stage::touch_moved(Vec2 point) {
    State& s = *state_;
    if (point == s.touch.location) return;
    s.touch.previous = std::exchange(s.touch.location, point);
    // By index: a follower may hand the touch to another.
    for (std::size_t i = 0; i < s.followers.size(); ++i) {
        Node* node = s.followers[i];
        if (node && node->is_on_stage() && node->is_touch_enabled()) node->on_touch_moved(s.touch);
    }
}

void Stage::touch_ended(Vec2 point) {
    State& s = *state_;
    // Followers get the final position as a move first. If that leads to a scene request, the
    // touch is cancelled, so that no tap acts on a scene about to go.
    touch_moved(point);
    if (s.next) return touch_cancelled();
    for (const auto& node : std::exchange(s.followers, {})) {
        if (!node || !node->is_on_stage()) continue;
        if (node->is_touch_enabled()) {
            node->on_touch_ended(s.touch);
        } else {
            node->on_touch_cancelled(s.touch);
        }
    }
}

void Stage::touch_cancelled() {
    // The list is emptied first, so a callback that cancels again finds nobody left to notify.
    for (const auto& node : std::exchange(state_->followers, {})) {
        if (node && node->is_on_stage()) node->on_touch_cancelled(state_->touch);
    }
}

void Stage::hand_touch_to(Node& node) {
    touch_cancelled();
    const Vec2 start = state_->touch.start;
    // The touch begins where the finger first landed, then jumps to where it is now: a drag from x
    // 100 to 130 arrives as a move of 30. If the node declines, nobody follows the touch.
    if (!node.on_touch_began({start, start, start})) return;
    state_->followers.push_back(&node);
    node.on_touch_moved({state_->touch.location, start, start});
}

void Stage::wheel(Vec2 point, float notches_up) {
    // Whether a node covers a list shows only when it is touched, so a screen-wide swallowing layer is taken to.
    for (const auto& node : state_->front_to_back(point)) {
        if (!node->is_touch_enabled()) continue;
        if (node->on_wheel(point, notches_up)) return;
        if (node->swallows_touches() && node->size() == size()) return;
    }
}

Node* Stage::back_target(const Node* passing_over) const {
    // Climbs through the parents, so all that lies inside passing_over is skipped with it. With
    // null the loop body does not run.
    const auto held_by_passed = [passing_over](const Node* node) {
        for (; passing_over && node; node = node->parent()) {
            if (node == passing_over) return true;
        }
        return false;
    };
    for (const auto& node : state_->front_to_back()) {
        if (held_by_passed(node.get())) continue;
        if (node->is_back_armed() || node->holds_back()) return node.get();
    }
    return nullptr;
}

void Stage::press_back() {
    if (focus()) return set_focus(nullptr);
    // A node that holds the key without being armed is found here too, so nothing happens and the
    // nodes behind it are not reached.
    if (Node* node = back_target(); node && node->is_back_armed()) node->on_back();
}

void Stage::set_tilt(Vec2 gravity) {
    state_->tilt = gravity;
}

TextInput* Stage::focus() const {
    return state_->focus;
}

void Stage::set_focus(TextInput* input) {
    TextInput* const before = focus();
    if (input && input == before) return;
    // Set before the callbacks, so has_keyboard() already gives the new answer inside
    // focus_changed(). Moving between two inputs opens the keyboard anew without closing it.
    state_->focus = input;
    if (before) before->focus_changed(false);
    if (input) {
        host().keyboard->open(input->stage_bounds());
        input->focus_changed(true);
    } else if (before) {
        host().keyboard->close();
    }
}

}  // namespace engine
