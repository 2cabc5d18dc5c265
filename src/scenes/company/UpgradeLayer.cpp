/*
 * Plays one of two animated pictures on a full-screen layer with an alpha of 0, which takes the
 * touches. The construction site loops until closeLayer slides it out. The celebration runs in
 * chains, where the end of one action calls the next method: the figure fades in and then dances,
 * the title brings on the stars and then two last pictures, and the flower restarts itself through
 * creat_hua. The methods share weak handles to the nodes they animate.
 */
#include "scenes/company/UpgradeLayer.h"

#include <fmt/core.h>

#include "engine/Clip.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

using company::H;
using company::W;

std::string site_picture(const char* name) {
    return std::string("res/pic/taskScene/upgrade1/") + name;
}

std::string party_picture(const std::string& name) {
    return "res/pic/taskScene/upgrade2/" + name;
}

// Start and end are fractions of the figure's width and height, so a y of 1.55 lies above its top
// edge.
struct Flower {
    const char* picture;
    float x, y;
    float to_x, to_y;
    float seconds;
};
constexpr Flower kFlowers[] = {
    {"upgrade_hua1.png", 0.35f, 0.49f, 0.45f, 0.9f, 0.3f},
    {"upgrade_hua2.png", 0.45f, 0.91f, 0.5f, 1.55f, 0.2f},
    {"upgrade_hua3.png", 0.5f, 1.56f, 0.5f, 1.56f, 0.2f},
};

}  // namespace

Ref<UpgradeLayer> UpgradeLayer::create_with_index(int view) {
    auto layer = make<UpgradeLayer>();
    if (view == 1) layer->creat_view1();
    if (view == 2) layer->creat_view2();
    return layer;
}

UpgradeLayer::UpgradeLayer() : ColorLayer({250, 250, 250, 0}) {
    set_size({W(), H()});
    set_touch_enabled(true);
    set_swallows_touches(true);
}

void UpgradeLayer::on_enter() {
    ColorLayer::on_enter();
    set_back_armed(false);
    // Until then a press stops here, short of the screen below.
    set_holds_back(true);
    after(0.8f, "back_key", [this] { set_back_armed(true); });
}

void UpgradeLayer::on_exit() {
    // The back key timer and the flower's pause both call into this layer, so neither may fire
    // after it has left.
    cancel_timers();
    stop_observing();
    ColorLayer::on_exit();
}

void UpgradeLayer::creat_view1() {
    auto layer = Layer::create();
    const Vec2 centre{W() / 2, H() / 2};
    layer->add_at(Sprite::create(site_picture("upgrade_lou.png")), centre, 0);
    layer->add_at(Sprite::create(site_picture("upgrade_weilan2.png")), centre, 2);
    auto* crane = layer->add_at(Sprite::create(site_picture("upgrade_diaoche1.png")), centre, 5);
    auto* fence = layer->add_at(Sprite::create(site_picture("upgrade_weilan1.png")), centre, 10);

    auto load = Sprite::create(site_picture("upgrade_diaoche2.png"));
    // The window is as large as the load's picture and stays fixed to the crane while the load
    // moves up 255.6 points inside it, so whatever passes the top edge is cut off.
    auto window = ClipRect::create({0, 0, load->width(), load->height()});
    window->set_size(load->size());
    crane_load = window->add_anchored(load, {0, 0}, {0, 0});
    crane->add_anchored(window, {0.5f, 0.5f}, crane->at(0.326f, 0.655f));
    crane_load->run(
        act::forever(act::sequence({act::move_to(1.8f, {0, 255.6f}), act::delay(0.4f), act::move_to(1.8f, {0, 0})})));

    // Anchored at the middle of its top edge, the sign swings from there like a hung board, 30
    // degrees to each side in a 1.6 second round.
    auto* sign =
        fence->add_anchored(Sprite::create(site_picture("upgrade_paizi.png")), {0.5f, 1}, fence->at(0.41f, 0.55f), 0);
    sign->run(act::forever(act::sequence(
        {act::rotate_to(0.4f, -30), act::rotate_to(0.4f, 0), act::rotate_to(0.4f, 30), act::rotate_to(0.4f, 0)})));

    layer->set_position({-(W() / 2 * 0.5f), 0});
    layer->run(act::move_to(0.5f, {0, 0}));
    site = add(layer);
}

void UpgradeLayer::closeLayer() {
    // The celebration never sets site, so there is nothing to slide out.
    if (!site) return;
    site->run(act::sequence({act::move_to(0.5f, {-(W() / 2 * 0.5f), 0}), act::remove_self()}));
}

void UpgradeLayer::creat_view2() {
    // The figure must exist first: creat_hua returns at once without it, and the flower would
    // never start.
    show_roles();
    creat_hua(1);
    show_title();
}

void UpgradeLayer::show_roles() {
    add_at(Sprite::create(party_picture("shadow1.png")), {W() / 2 - 140, 0.255f * H()}, 4);
    add_at(Sprite::create(party_picture("shadow2.png")), {W() / 2 + 125, 0.255f * H()}, 4);
    auto man = Sprite::create(party_picture("upgrade_man1.png"));
    man->set_opacity(0);
    figure = add_at(man, {0.5f * W(), 0.4f * H()}, 5);
    figure->run(
        act::sequence({act::fade_in(1.5f), act::delay(0.3f), act::call(guarded([this] { role_animation(); }))}));
}

void UpgradeLayer::role_animation() {
    add_at(Sprite::create(party_picture("caidai.png")), {W() / 2, 0.35f * H()}, 0);
    Animation dance{.delay = 0.5f};
    for (int frame = 1; frame <= 2; ++frame) {
        dance.frames.push_back(
            company::frame_piece(party_picture(fmt::format("upgrade_man{}.png", frame)), {466, 352}));
    }
    if (figure) figure->run(act::forever(act::animate(std::move(dance))));
}

// Steps 1 to 3 each show one row of kFlowers, and step 4 leaves a 0.3 second gap before step 1
// returns, so a round takes 0.3 + 0.2 + 0.2 + 0.3 = 1 second. The old flower is removed by its tag
// first, so two never show together.
void UpgradeLayer::creat_hua(int step) {
    if (!figure) return;
    figure->remove_child(kFlowerTag);
    if (step > 3) {
        after(0.3f, "flower", [this] { creat_hua(1); });
        return;
    }
    const Flower& flower = kFlowers[step - 1];
    const float fw = figure->width(), fh = figure->height();
    auto* sprite =
        figure->add_at(Sprite::create(party_picture(flower.picture)), {flower.x * fw, flower.y * fh}, {}, kFlowerTag);
    auto next = act::call(guarded([this, step] { creat_hua(step + 1); }));
    // The third row starts where it ends, so the flower rests there instead of moving.
    if (step == 3) {
        sprite->run(act::sequence({act::delay(flower.seconds), next}));
    } else {
        sprite->run(act::sequence({act::move_to(flower.seconds, {flower.to_x * fw, flower.to_y * fh}), next}));
    }
}

void UpgradeLayer::show_title() {
    auto title = Sprite::create(party_picture("upgrade_title.png"));
    title->set_scale(0.2f);
    add_at(title, {0.5f * W(), 0.7f * H()}, 100)
        ->run(act::sequence(
            {act::ease(Ease::ExponentialIn, act::scale_to(0.6f, 1)), act::call(guarded([this] { show_stars(); }))}));
}

void UpgradeLayer::show_stars() {
    auto stars = Sprite::create(party_picture("stars.png"));
    stars->set_scale(0.2f);
    // Anchored by its bottom edge at the title's centre and drawn behind it, the picture grows
    // upwards from the title.
    add_anchored(stars, {0.5f, 0}, {0.5f * W(), 0.7f * H()}, 0)
        ->run(act::sequence({act::ease(Ease::ExponentialIn, act::scale_to(0.6f, 1)),
                             act::call(guarded([this] { show_stars_done(); }))}));
}

void UpgradeLayer::show_stars_done() {
    add_at(Sprite::create(party_picture("hua0.png")), {W() / 2, H() / 2}, 0);
    add_at(Sprite::create(party_picture("hua0.png")), {W() / 2, 0.45f * H()}, 0);
}

}  // namespace vardel
