/*
 * Reads data files, filters table records, cuts texts, and builds sprites, actions and animations.
 * File reading is layered: JSON is parsed from the bytes that read_xxtea_file returns, so a
 * missing file arrives as an empty text and ends as a null value, with no error to handle. Both
 * animationWith methods share one loop over numbered names and differ in how a name becomes a
 * frame. Nothing is kept between calls.
 */
#include "core/AppUtil.h"

#include <fmt/core.h>
#include <fmt/printf.h>

#include <algorithm>

#include "engine/Files.h"
#include "engine/Stage.h"

namespace vardel {
namespace {

// Both ends count, and `last` comes before `first` in the arguments: "a_%02d.png" with last 3 and
// first 1 loads a_01, a_02 and a_03. When first is greater than last, the animation has no frames.
template <class F>
Animation numbered_frames(std::string_view pattern, int last, int first, float delay, F load) {
    Animation animation{.delay = delay};
    for (int index = first; index <= last; ++index) animation.frames.push_back(load(fmt::sprintf(pattern, index)));
    return animation;
}

}  // namespace

std::string AppUtil::read_xxtea_file(std::string_view path) {
    return files().read(path).value_or("");
}

JsonValue AppUtil::read_json_file(std::string_view path) {
    return JsonValue::parse(read_xxtea_file(path)).value_or(JsonValue());
}

// A field that is missing or is not a text reads as 0, so asking for 0 finds those records too. No
// match gives an empty array.
Value AppUtil::records_where(const Value& table, std::string_view key, int number) {
    Value found = Value::array();
    for (const Value& record : table.items()) {
        if (table_int(record[key]) == number) found.push(record);
    }
    return found;
}

void AppUtil::sort_string_array(std::vector<std::string>& texts) {
    std::ranges::sort(texts);
}

// "a,,b" cut at "," adds "a", "" and "b". The last piece is added after the loop, so an empty text
// still adds one empty piece, and an empty separator adds the whole text uncut.
void AppUtil::split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
}

// The search moves on by one byte, not by the length of `part`: "aaa" holds "aa" at 0 and 1, which
// gives 3. An empty `part` gives 1.
int AppUtil::countOfSubstr(std::string_view text, std::string_view part) {
    int count = 1;
    for (auto at = text.find(part); !part.empty() && at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

Ref<Sprite> AppUtil::get_self_sprite(std::string_view path) {
    auto sprite = Sprite::create(path);
    sprite->set_position(sprite->middle());
    return sprite;
}

Animation AppUtil::animationWithFrame(std::string_view pattern, int last, int first, float delay) {
    // A frame's name is formatted into 64 bytes, so that its last byte ends it.
    constexpr std::size_t kLongestName = 63;
    return numbered_frames(pattern, last, first, delay,
                           [](const std::string& name) { return pictures().frame(name.substr(0, kLongestName)); });
}

Animation AppUtil::animationWithPics(std::string_view pattern, int last, int first, float delay) {
    Animation animation =
        numbered_frames(pattern, last, first, delay, [](const std::string& path) { return pictures().picture(path); });
    // The first picture's rectangle is used for the whole run, so the figure keeps one size even
    // if a later picture differs. With no frames the loop does not run and front() is not reached.
    for (Frame& frame : animation.frames) {
        frame.rect = animation.frames.front().rect;
        frame.size = frame.rect.size();
    }
    return animation;
}

// Ten frames in all: pictures 1 2 3 4 5 5 4 3 2 1.
Animation AppUtil::bird_flap(float delay) {
    Animation flap{.delay = delay, .restores = true};
    for (int i = 1; i <= 5; ++i)
        flap.frames.push_back(pictures().picture(fmt::format("res/pic/mainScene/bird_{}.png", i)));
    // Forward, then the same frames reversed.
    for (int i = 4; i >= 0; --i) flap.frames.push_back(flap.frames[i]);
    return flap;
}

Action AppUtil::action_expand_fade_out(float duration, float delay, float scale) {
    return act::sequence({act::scale_to(0, 1), act::fade_to(0, 0),
                          act::together({act::scale_to(duration, scale), act::fade_out(duration)}), act::delay(delay)});
}

std::shared_ptr<Texture> AppUtil::saveScreenAsRenderTexture() {
    return stage().capture();
}

// An off-stage node is left as it is, but its children are still visited, each with its own check.
// Stop does not touch the paused flag.
void AppUtil::operate_all_scheduel_and_actions(Node* node, NodeOperateType type) {
    if (node->is_on_stage()) {
        if (type == NodeOperateType::Stop) {
            node->stop_actions();
            node->cancel_timers();
        } else {
            node->set_paused(type == NodeOperateType::Pause);
        }
    }
    for (Node* child : node->children()) operate_all_scheduel_and_actions(child, type);
}

}  // namespace vardel
