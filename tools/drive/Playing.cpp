/*
 * Carries out the script's play commands, turning words into touches, scrolling, typing and the
 * back key on the stage. Commands that name a thing wait for it through aim or search the visible
 * lists for it. Touches share rig.finger, so a release ends wherever the last press or slide left
 * it. Each action then runs frames, so that the game reacts before the next command.
 */
#include <algorithm>

#include "drive/Commands.h"
#include "drive/Sight.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kDragFrames = 12;
// Counts only the comparisons in which the thing still moves; at the 91st, aim takes it as it is,
// so an endless animation can be tapped too.
constexpr int kLongestEntranceFrames = 90;

Vec2 read_point(Words& words) {
    const float x = words.number();
    return {x, words.number()};
}

/// The point that the words name. A thing is waited for, and given a while to come to rest.
Vec2 aim(Rig& rig, Words& words) {
    rig.settle();
    if (words.at_number()) return read_point(words);
    const Thing thing(words);
    std::optional<Vec2> point;
    int frames_seen = 0;
    rig.await(thing.name(), [&] {
        const auto sight = stage().is_changing_scene() || rig.wire().is_busy() ? std::nullopt : thing.find();
        // A check without a sighting empties the point, so two sightings in a row are needed
        // before they are compared.
        const auto before = std::exchange(point, sight ? std::optional(sight->box.centre()) : std::nullopt);
        if (!point || !before) return false;
        return (*point - *before).length() < 0.1f || ++frames_seen > kLongestEntranceFrames;
    });
    // The wait ends only on a check that has set the point.
    return *point;
}

void press(Rig& rig, Vec2 point) {
    rig.finger = point;
    stage().touch_began(point);
    rig.frame();
}

void slide(Rig& rig, Vec2 to) {
    const Vec2 from = std::exchange(rig.finger, to);
    for (int step = 1; step <= kDragFrames; ++step) {
        // From x 100 to 220 the first of the 12 moves lands on 110 and the last on 220 exactly,
        // where release lifts the finger.
        stage().touch_moved(from + (to - from) * (static_cast<float>(step) / kDragFrames));
        rig.frame();
    }
}

void hold(Rig& rig, Words& words) {
    press(rig, aim(rig, words));
}

void release(Rig& rig, Words&) {
    stage().touch_ended(rig.finger);
    rig.frame();
}

void tap(Rig& rig, Words& words) {
    hold(rig, words);
    release(rig, words);
}

void drag(Rig& rig, Words& words) {
    hold(rig, words);
    slide(rig, read_point(words));
    release(rig, words);
}

/// Moves the list from its start towards its end, until the thing's centre is in its window.
bool scroll_to(Rig& rig, const Weak<ScrollView>& list, const Thing& thing) {
    // The centre is that of the node's whole bounds, so a row showing just an edge does not count.
    const auto is_reached = [&] {
        const auto sight = thing.find();
        return sight && sight->box.contains(sight->node->stage_bounds().centre());
    };
    if (is_reached()) return true;
    if (!list) return false;
    const Vec2 before = list->offset();
    const Vec2 step =
        list->direction() == Direction::Horizontal ? Vec2{-list->width() / 4, 0} : Vec2{0, list->height() / 4};
    // With 1000 to scroll and a window 400 high, a step is 100 and steps is 11. Going back 1100
    // from any offset passes the start, and clamping brings it there. The floor of 1 avoids
    // dividing by zero for a list without size.
    const int steps = 1 + static_cast<int>(list->min_offset().length() / std::max(step.length(), 1.f));
    const Vec2 start = list->clamped(before - step * steps);
    // A frame may destroy the list, so the weak reference is tested before each use.
    for (int taken = 0; taken <= steps && list; ++taken) {
        list->stop_scrolling();
        list->set_offset(list->clamped(start + step * taken));
        rig.frame();
        if (is_reached()) return true;
    }
    if (list) list->set_offset(before);
    return false;
}

void scroll(Rig& rig, Words& words) {
    const Thing thing(words);
    rig.settle();
    std::vector<Weak<ScrollView>> lists;
    for (const Sight& sight : visible_nodes()) {
        // Inserting at the front means that the list found last is searched first.
        if (auto* list = dynamic_cast<ScrollView*>(sight.node)) lists.insert(lists.begin(), list);
    }
    if (std::ranges::none_of(lists, [&](const auto& list) { return scroll_to(rig, list, thing); })) {
        fail("no visible list holds {}", thing.name());
    }
}

TextInput& focus() {
    if (!stage().focus()) fail("nothing has the keyboard");
    return *stage().focus();
}

void type(Rig& rig, Words& words) {
    focus().insert(words.rest());
    rig.frame();
}

void key(Rig& rig, Words& words) {
    const std::string name = words.word();
    if (name != "backspace" && name != "return") fail("the keys are backspace and return");
    // Without a count the key is pressed once. The focus is looked up for each press, so the
    // command fails if an earlier press gave up the keyboard.
    for (int times = words.empty() ? 1 : words.integer(); times > 0; --times) {
        name == "return" ? focus().insert("\n") : focus().delete_backward();
        rig.frame();
    }
}

void back(Rig& rig, Words&) {
    rig.settle();
    stage().press_back();
    rig.frame();
}

void open(Rig& rig, Words& words) {
    rig.settle();
    open_screen(words.word());
    rig.frame();
}

}  // namespace

Commands playing_commands() {
    using enum Command::When;
    return {
        {"wait", {Launched, [](Rig& rig, Words& words) { rig.run_for(words.number()); }}},
        {"tap", {Launched, tap}},
        {"hold", {Launched, hold}},
        {"move", {Launched, [](Rig& rig, Words& words) { slide(rig, read_point(words)); }}},
        {"release", {Launched, release}},
        {"drag", {Launched, drag}},
        {"scroll", {Launched, scroll}},
        {"type", {Launched, type}},
        {"key", {Launched, key}},
        {"back", {Launched, back}},
        {"tilt", {Launched, [](Rig&, Words& words) { stage().set_tilt(read_point(words)); }}},
        {"open", {Launched, open}},
        {"monkey", {Launched, play_at_random}},
        {"background", {Launched, [](Rig& rig, Words&) { rig.application().enter_background(); }}},
        {"foreground", {Launched, [](Rig& rig, Words&) { rig.application().enter_foreground(); }}},
    };
}

}  // namespace drive
