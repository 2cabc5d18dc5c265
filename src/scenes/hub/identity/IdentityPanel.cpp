/*
 * Shows a form that springs out of a given point, checks it and trades it for a reward. Pressing
 * commit runs the checks in order, and the request goes out only when they pass. The reply then
 * arrives as an observed notification, which sends the reward flying and closes the form. A tap
 * outside the frame closes it with the same animation, whereas the back key takes it away at once.
 */
#include "scenes/hub/identity/IdentityPanel.h"

#include "core/DisplayManager.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "net/NetManager.h"
#include "scenes/hub/identity/IdentityChecks.h"

namespace vardel {
namespace {

constexpr Color kHeaderColor{255, 69, 143};
constexpr float kSmall = 0.3f;

// Toasts each message and is true only when there were none, which lets the checks be chained as
// conditions.
bool said_nothing(const identity::Messages& messages) {
    for (const std::string& text : messages) prizes::toast(text);
    return messages.empty();
}

Ref<EditBox> input(Size size, const char* background, int max_length) {
    auto box = EditBox::create(size, background, prizes::ui_font(20));
    box->set_text_color(DisplayManager::defalutColor());
    box->set_max_length(max_length);
    box->set_anchor(anchor::kLeft);
    return box;
}

}  // namespace

IdentityPanel::IdentityPanel() {
    set_touch_enabled(true);
}

void IdentityPanel::show_from(Vec2 point) {
    // Stored before the panel joins the scene, because do_enter() starts the frame's movement from
    // this point.
    from_ = point;
    stage().running_scene()->add(Ref<IdentityPanel>(this));
}

void IdentityPanel::on_enter() {
    observe(reply_name(327), &IdentityPanel::nc_commit_identity_327);
    create_panel();
    do_enter();
    // Until then a press stops here, short of the town's quit question.
    set_holds_back(true);
    after(prizes::kBackKeyDelay, &IdentityPanel::keyBackStatus);
}

void IdentityPanel::on_exit() {
    // Undoes what on_enter() set up, including the delayed keyBackStatus() if the panel leaves
    // before it is due.
    stop_observing();
    cancel_timers();
}

void IdentityPanel::create_panel() {
    // Entering the stage again rebuilds the form: the old frame goes and the choice of sex is
    // cleared, matching the fresh toggles.
    if (frame_) frame_->Node::remove();
    frame_ = add(Sprite::create("pic/panel/identity/inde_panel.png"));
    Sprite& frame = *frame_;
    sex_ = kNone;
    const int reward = DataManager::Inst()->getPlayer()->identity_r;

    auto* header = frame.add_anchored(prizes::label(fmt::format("完善資料即可獲得{}", reward), 19, kHeaderColor),
                                      anchor::kLeft, frame.at(0.3f, 0.84f));
    frame.add_anchored(Sprite::create("pic/panel/identity/inde_diam_1.png"), anchor::kLeft,
                       header->position() + Vec2{header->width() + 1.5f, 4});

    auto female = Toggle::create({Sprite::create("pic/panel/identity/inde_female_nor.png"),
                                  Sprite::create("pic/panel/identity/inde_female_slt.png")},
                                 {});
    auto male = Toggle::create({Sprite::create("pic/panel/identity/inde_male_nor.png"),
                                Sprite::create("pic/panel/identity/inde_male_slt.png")},
                               {});
    female->set_tag(kFemale);
    male->set_tag(kMale);
    female->set_callback([this, toggle = female.get()] { onCheckSex(*toggle); });
    male->set_callback([this, toggle = male.get()] { onCheckSex(*toggle); });
    female_ = female;
    male_ = male;
    const float gap = frame.width() * 0.14f;
    const Vec2 sex_at = frame.at(0.6f, 0.53f);
    // Centres the pair, gap included, on sex_at. With widths of 40 and 50 and a gap of 30, half is
    // 60: the female toggle spans -60 to -20 from the centre and the male one 10 to 60.
    const float half = (female->width() + male->width() + gap) / 2;
    female->set_position({sex_at.x - half + female->width() / 2, sex_at.y});
    male->set_position({sex_at.x + half - male->width() / 2, sex_at.y});
    prizes::menu_on(frame, {female, male});

    name_ = frame.add_at(input({92, 32}, "pic/panel/identity/inde_input_name.png", 12), frame.at(0.32f, 0.69f));
    // The limit of 2 is tighter than check_age(), which lets three digits pass.
    age_ =
        frame.add_at(input({92, 32}, "pic/panel/identity/inde_input_age.png", 2), {frame.width() * 0.68f, name_->y()});
    phone_ = frame.add_at(input({190, 32}, "pic/panel/setting/nnr_bar.png", 11), {name_->x(), frame.height() * 0.35f});

    auto commit = PictureButton::create(
        "pic/panel/identity/inde_btn_commit.png", [this] { onCommit(); }, TapSound::None,
        prizes::kSmallPressButtonLook);
    commit->set_position(frame.at(0.5f, 0.15f));
    auto* reward_label =
        commit->add_anchored(prizes::label(fmt::format("獲得{}", reward), 15), anchor::kRight, commit->at(0.7f, 0.25f));
    commit->add_anchored(Sprite::create("pic/panel/identity/inde_diam_2.png"), anchor::kLeft,
                         reward_label->position() + Vec2{1, 3});
    prizes::menu_on(frame, {commit});
}

void IdentityPanel::do_enter() {
    const DisplayManager& display = *DisplayManager::Inst();
    frame_->set_position(from_);
    frame_->set_scale(kSmall);
    frame_->run(act::together({act::ease(Ease::ElasticOut, act::move_to(0.5f, {display.halfW(), display.H() * 0.6f})),
                               act::ease(Ease::ElasticOut, act::scale_to(0.5f, 1.0f))}));
}

// Mirrors do_enter(): the frame goes back to from_ while it shrinks to kSmall, and the call placed
// after the move takes the panel away.
void IdentityPanel::do_exit() {
    frame_->run(act::together(
        {act::ease(Ease::ElasticOut, act::sequence({act::move_to(0.5f, from_), act::call([this] { remove(); })})),
         act::ease(Ease::ElasticOut, act::scale_to(0.5f, kSmall))}));
}

void IdentityPanel::remove() {
    // The key is reset first, since detaching the panel may release it and its members must not be
    // touched afterwards.
    back_.reset();
    Node::remove();
}

bool IdentityPanel::on_touch_began(const Touch& touch) {
    if (!frame_->contains(touch.location)) do_exit();
    return true;
}

void IdentityPanel::on_back() {
    if (back_.press()) remove();
}

// Makes the two toggles act as one choice. Index 1 is the selected picture, and a call that finds
// another index is ignored. The chosen toggle is disabled so that a second tap can't clear it; its
// partner returns to index 0 and can be tapped again. Choosing male after female thus leaves sex_
// at 2 - 1, that is kMale, with only the female toggle enabled.
void IdentityPanel::onCheckSex(Toggle& toggle) {
    if (toggle.index() != 1) return;
    toggle.set_enabled(false);
    sex_ = toggle.tag();
    Toggle& other = &toggle == female_ ? *male_ : *female_;
    other.set_index(0);
    other.set_enabled(true);
}

bool IdentityPanel::checkName() {
    return said_nothing(identity::check_name(name_->text()));
}

bool IdentityPanel::checkAge() {
    return said_nothing(identity::check_age(age_->text()));
}

bool IdentityPanel::checkSex() {
    if (sex_ == kMale || sex_ == kFemale) return true;
    prizes::toast("请选择您的性别~!");
    return false;
}

bool IdentityPanel::checkPhone() {
    return said_nothing(identity::check_phone(phone_->text()));
}

bool IdentityPanel::checkFilled() {
    // Stops at the first field that fails, so the player sees the toasts of one field at a time.
    return checkName() && checkAge() && checkSex() && checkPhone();
}

void IdentityPanel::onCommit() {
    if (!checkFilled()) return;
    // The overlay stays until nc_commit_identity_327() ends it.
    prizes::show_wait();
    NetManager::Inst()->commit_identity_327(name_->text(), sex_, age_->text(), phone_->text());
}

void IdentityPanel::nc_commit_identity_327(const Value& reward) {
    prizes::end_wait();
    // A type without a fly-in posts nothing, and the form closes all the same.
    prizes::fly(records::reply_text(reward["type"]), records::reply_int(reward["num"]),
                DisplayManager::Inst()->center());
    do_exit();
}

}  // namespace vardel
