/*
 * Runs one wait overlay that is built once and then put on and taken off scenes. Showing it adds
 * it to a parent; entering the scene arms touches and the back key and starts the tick that drives
 * the picture, dots and stars. Removing it stops the tick, hides the animation and detaches the
 * node, which stays alive for the next request. The animation counters are shared at file level,
 * so they outlast each showing.
 */
#include "ui/common/Loading2.h"

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "engine/Lasting.h"
#include "engine/Random.h"
#include "engine/Stage.h"

namespace vardel {
namespace {

constexpr auto kIcon = "res/pic/loading/loading_icon%d.png";
constexpr auto kStar = "res/pic/loading/loading_star.png";
constexpr auto kDot = "res/pic/loading/loading_dot.png";
constexpr float kTick = 0.1f;
constexpr float kPictureTime = 0.5f;
constexpr float kRounding = 1e-3f;
constexpr float kStarTurn = 22;

struct StarSpec {
    Vec2 offset;
    float scale;
};
constexpr StarSpec kStars[] = {{{-76, 36}, 1.16f}, {{-72, -28}, 0.82f}, {{50, -32}, 1}, {{60, 16}, 0.8f}};

// The animation goes on where it left off each time the overlay is shown.
float loading_elapsed = 0;
int loading_frame = 0;
int loading_dot = 0;

}  // namespace

Loading2* Loading2::Inst() {
    static Loading2* const overlay = [] {
        // This lasting reference keeps the overlay alive while it has no parent; without it,
        // taking the overlay off a scene could drop its last owner.
        auto& kept = lasting<Ref<Loading2>>();
        kept = make<Loading2>();
        return kept.get();
    }();
    return overlay;
}

Loading2::Loading2() {
    add(ColorLayer::create({255, 255, 255, 0}));
    const Animation icons = AppUtil::animationWithPics(kIcon, 5, 1, 0);
    for (std::size_t i = 0; i < icon_frames.size(); ++i) {
        // When fewer pictures than slots are loaded, the last one fills the rest: with five
        // frames, slot 5 repeats frame 4. At least one frame is needed.
        icon_frames[i] = icons.frames[std::min(i, icons.frames.size() - 1)];
    }
    init_content();
}

void Loading2::init_content() {
    const Vec2 c = DisplayManager::Inst()->center();
    // The mask hangs on the overlay itself and not on content_layer, so hiding the content leaves
    // it in place.
    add_at(Sprite::create("res/pic/mask.png"), c);
    content_layer = Layer::create();
    add(content_layer);
    content_layer->add_at(Sprite::create("res/pic/loading/loading_bg.png"), c);
    spr_icon = content_layer->add_at(Sprite::create(icon_frames[0]), c + Vec2(0, 20));
    for (std::size_t i = 0; i < spr_stars.size(); ++i) {
        spr_stars[i] = content_layer->add_at(Sprite::create(kStar), c + kStars[i].offset);
        spr_stars[i]->set_scale(kStars[i].scale);
    }
    const Vec2 text = c - Vec2(24, 62);
    content_layer->add_at(Sprite::create("res/pic/loading/loading_text.png"), text);
    // Relative to the centre the first dot lies at (31, -70.5), and the next two follow at x 43
    // and 55.
    Vec2 dot = text + Vec2(55, -8.5f);
    for (auto& spr_dot : spr_dots) {
        spr_dot = content_layer->add_at(Sprite::create(kDot), dot);
        spr_dot->set_visible(false);
        dot = dot + Vec2(12, 0);
    }
}

void Loading2::show_loading() {
    show_loading(stage().running_scene());
}

void Loading2::show_loading(Node* parent) {
    content_layer->set_visible(true);
    // An overlay that already has a parent stays where it is, even if another one is given; a null
    // parent adds nothing.
    if (!this->parent() && parent) parent->add(Ref<Loading2>(this), kDepth);
}

void Loading2::remove() {
    stop_loading();
    Node::remove();
}

void Loading2::stop_loading() {
    cancel(&Loading2::loading);
    content_layer->set_visible(false);
}

const Frame& Loading2::choose_icon() {
    // The draw covers one value fewer than there are frames, and values from the last pick upwards
    // move up by one. With 2 picked last, a draw of 1 stays 1, 2 becomes 3 and 4 becomes 5.
    int index = random_below(static_cast<int>(icon_frames.size()) - 1);
    if (last_icon >= 0 && index >= last_icon) ++index;
    last_icon = index;
    return icon_frames[index];
}

void Loading2::on_enter() {
    set_touch_enabled(true);
    set_swallows_touches(true);
    set_back_armed(true);
    content_layer->set_visible(true);
    every(kTick, &Loading2::loading);
}

void Loading2::on_exit() {
    stop_observing();
    cancel_timers();
}

void Loading2::on_back() {
    // A panel that the key closed under the overlay would never hear its reply, which leaves the overlay up for good,
    // and one whose key sends a request would send it twice: only the screen itself hears the key.
    Scene* scene = stage().running_scene();
    if (!scene || parent() != scene) return;
    Node* target = stage().back_target(this);
    // The first child of the scene counts as the screen too. The list cannot be empty here,
    // because the overlay itself is a child of this scene.
    const bool is_screen = target == scene || (target && target == scene->children().front().get());
    if (is_screen && target->is_back_armed()) target->on_back();
}

void Loading2::loading(float dt) {
    loading_elapsed += dt;
    // Five ticks of a tenth add up to a rounding error over half a second; the picture changes at the sixth.
    if (loading_elapsed > kPictureTime + kRounding) {
        loading_elapsed = 0;
        spr_icon->set_frame(icon_frames[loading_frame]);
        // The dots run through four states: 0 hides all three, and 1 to 3 each reveal one more, at
        // index loading_dot - 1.
        if (loading_dot == 0) {
            for (auto& dot : spr_dots) dot->set_visible(false);
        } else {
            spr_dots[loading_dot - 1]->set_visible(true);
        }
        loading_dot = loading_dot < 3 ? loading_dot + 1 : 0;
    }
    for (auto& star : spr_stars) star->set_rotation(star->rotation() + kStarTurn);
    loading_frame = loading_frame < 5 ? loading_frame + 1 : 0;
}

}  // namespace vardel
