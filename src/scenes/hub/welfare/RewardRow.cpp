#include "scenes/hub/welfare/RewardRow.h"

#include "scenes/hub/prizes/Prizes.h"

namespace vardel {
namespace {

constexpr Color kNameColor{159, 55, 98};
constexpr Color kAmountColor{227, 112, 86};
constexpr Color kProgressColor{246, 255, 4};
constexpr int kProgressTag = 31;

}  // namespace

RewardRow::RewardRow(std::string_view picture) : Sprite(pictures().picture(picture)) {}

void RewardRow::lay_out(const Content& content, float w, float h, std::function<void()> on_take) {
    id_ = content.id;
    add_anchored(prizes::label(content.text, 26, kNameColor), anchor::kLeft, {0.03f * w, 0.5f * h});
    // A row without a kind names no plate, and shows none.
    plate_ = add_at(content.plate_type.empty()
                        ? Sprite::create()
                        : Sprite::create(fmt::format("pic/welfare/welfare_reward_plate_{}.png", content.plate_type)),
                    {0.65f * w, 0.5f * h});
    add_at(prizes::label(fmt::format("{}", content.num), content.amount_size, kAmountColor),
           Vec2{0.65f * w, 0.5f * h} + Vec2{17, -2});

    auto normal = Sprite::create("pic/welfare/welfare_btn_take.png");
    auto pressed = Sprite::create("pic/welfare/welfare_btn_take.png");
    pressed->set_scale(1.005f);
    normal_ = normal;
    pressed_ = pressed;
    auto take = Button::with_looks(normal, pressed, {}, std::move(on_take));
    take->user_value = content.id;
    take->set_enabled(false);
    take->set_position({0.88f * w, 0.5f * h});
    take_ = take;
    take_menu_ = prizes::menu_on(*this, {take});

    add_at(Sprite::create("pic/welfare/welfare_item_bar_1.png"), {0.5f * w, 0.15f * h});
    bar_ = add_at(ProgressBar::create("pic/welfare/welfare_item_bar_2.png"), {0.5f * w, 0.15f * h});
}

void RewardRow::show_progress(int progress, int goal, float size) {
    auto holder = Node::create();
    holder->add_anchored(prizes::label(fmt::format("{}", progress), size, kProgressColor), anchor::kRight, {});
    holder->add_anchored(prizes::label(fmt::format("/{}", goal), size), anchor::kLeft, {});
    normal_->add_at(holder, normal_->at(0.45f, 0.5f), std::nullopt, kProgressTag);
}

void RewardRow::set_bar(float fraction) {
    bar_->set_percent(fraction * 100);
    if (!star_) star_ = bar_->add(Sprite::create("pic/welfare/welfare_star1.png"));
    star_->set_position({fraction * bar_->width(), bar_->height() / 2});
}

void RewardRow::arm_takeable() {
    if (star_) star_->run(act::forever(act::rotate_by(1.2f, 360)));
    normal_->remove_child(kProgressTag);
    normal_->add_at(prizes::label("領取", 30), normal_->middle());
    pressed_->add_at(prizes::label("領取", 30), pressed_->middle());
    take_->set_enabled(true);
}

void RewardRow::mark_taken(bool masked) {
    normal_->remove_child(kProgressTag);
    normal_->add_at(prizes::label("已領", 30), normal_->middle());
    take_->set_enabled(false);
    if (masked) add_at(Sprite::create("pic/welfare/welfare_mask.png"), middle());
}

bool RewardRow::plate_in_world(Vec2& point) const {
    if (!plate_) return false;
    point = to_stage(plate_->position());
    return true;
}

void RewardRow::disappear(std::function<void()> done) {
    run(act::sequence({act::ease(Ease::BackIn, act::scale_to(0.7f, 0.1f)), act::call(std::move(done))}));
}

}  // namespace vardel
