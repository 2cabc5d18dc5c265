#include "core/DisplayManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AppUtil.h"
#include "engine/Lasting.h"
#include "engine/Random.h"
#include "engine/Stage.h"

namespace vardel {
namespace {

constexpr auto kChapters = "res/story/storyNumber";
constexpr auto kPaidChapters = "res/vipStory/vip_storyNumber";
enum class ChapterField { File, Title };

constexpr float kFrameSeconds = 0.1f;
constexpr float kLongestPause = 6;
/// Each blink frame is the top left of its picture, of the figure's size.
constexpr Size kFigureSize{900, 1136};
/// These have one more picture between open and shut.
constexpr int kSlowBlinkers[] = {90006, 90007, 90009, 900010};

std::string chapter_field(const char* table, int chapter, ChapterField field) {
    return AppUtil::table_text(AppUtil::read_json_file(table).to_value()[chapter][static_cast<int>(field)]);
}

/// Empty when a picture is missing: a blink would then make the eyes vanish.
Animation blink_of(int makeup) {
    // All 31 bits count: cut to the 24 of a float, a draw just past a threshold would fall below it.
    const double draw = random_fraction();
    const int shut_frames = draw < 0.33 ? 1 : draw < 0.66 ? 2 : 3;
    const bool slow = std::ranges::count(kSlowBlinkers, makeup) > 0;

    std::vector<const char*> suffixes = {"", "_1"};
    if (slow) suffixes.push_back("_2");
    suffixes.insert(suffixes.end(), shut_frames, slow ? "_3" : "_2");
    suffixes.push_back("");

    Animation animation{.delay = kFrameSeconds};
    for (const char* suffix : suffixes) {
        Frame frame = pictures().picture(fmt::format("pic/clothesScene/clothes/9zhuangrong/{}{}.png", makeup, suffix));
        if (!frame) return {};
        animation.frames.push_back(corner_piece(std::move(frame), kFigureSize));
    }
    return animation;
}

}  // namespace

DisplayManager* DisplayManager::Inst() {
    return &lasting<DisplayManager>();
}

DisplayManager::DisplayManager() : size_(stage().size()) {}

std::string DisplayManager::GetOffTheNumber(int chapter) {
    return chapter_field(kChapters, chapter, ChapterField::File);
}

std::string DisplayManager::GetOffTheName(int chapter) {
    return chapter_field(kChapters, chapter, ChapterField::Title);
}

std::string DisplayManager::GetOffTheNumber2(int chapter) {
    return chapter_field(kPaidChapters, chapter, ChapterField::File);
}

std::string DisplayManager::GetOffTheName2(int chapter) {
    return chapter_field(kPaidChapters, chapter, ChapterField::Title);
}

Animation DisplayManager::blink_animation(int makeup) {
    return blink_of(makeup);
}

void DisplayManager::blink() {
    if (!makeup_sprite_) return;
    if (current_makeup_ != saved_makeup_) {
        saved_makeup_ = current_makeup_;
        setBlinkAnim(blink_of(current_makeup_));
    }
    if (blink_.frames.empty()) return;

    const Action once = act::animate(blink_);
    makeup_sprite_->stop_actions();
    makeup_sprite_->run(once);
    // Repeating, so that the blinking outlives a sprite that is replaced by another.
    cancel(&DisplayManager::blink);
    every(once.duration + static_cast<float>(kLongestPause * random_fraction()), &DisplayManager::blink);
}

void DisplayManager::stopBlink() {
    if (makeup_sprite_) makeup_sprite_->stop_actions();
    makeup_sprite_ = nullptr;
    cancel(&DisplayManager::blink);
}

}  // namespace vardel
