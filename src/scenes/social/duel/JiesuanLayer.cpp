/*
 * Builds the closing screen of a duel: the two players in their halves, the totals, a banner for
 * the result and the button that claims the reward. init_with_Layer stores the totals and the roll
 * and then draws everything from them in one pass. The result decides the mask over the loser, the
 * sound, the banner and the reward line. Claiming shows the loading sign for half a second and
 * then fades to pkScene. A reply to command 321 places a share button, while the back key never
 * leaves the screen.
 */
#include "scenes/social/duel/JiesuanLayer.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "scenes/social/SocialWidgets.h"
#include "scenes/social/duel/pkScene.h"
#include "ui/common/BackKey.h"
#include "ui/common/Loading2.h"

namespace vardel {

namespace {

constexpr Color kRewardColor{201, 128, 110};
constexpr float kFigureScale = 1.05f;
constexpr auto kCounterDigits = "res/pic/pk/pk_number1.png";
constexpr auto kMask = "res/pic/pk/jiesuan/pk_heimengban.png";

}  // namespace

// create() alone only looks up the theme and the two players; the drawing needs the totals, so it
// waits for init_with_Layer.
Ref<JiesuanLayer> JiesuanLayer::create_with_Layer(int ownTotal, int opponentTotal, int houseRoll) {
    auto layer = create();
    layer->init_with_Layer(ownTotal, opponentTotal, houseRoll);
    return layer;
}

Ref<Scene> JiesuanLayer::scene() {
    return Scene::with(create());
}

// Any of the three may be empty, and the drawing methods test them before use: a missing player
// leaves a blank name and no figure.
JiesuanLayer::JiesuanLayer()
    : theme_(DataManager::Inst()->getCompetition()->getTheme()),
      own_(DataManager::Inst()->getCompetition()->getSelf()),
      opponent_(DataManager::Inst()->getCompetition()->getOpponent()) {}

JiesuanLayer::~JiesuanLayer() = default;

// The order matters. The fields come first because the drawing steps read them, and the animations
// must be stored before creat_jiesuan looks them up by key.
void JiesuanLayer::init_with_Layer(int ownTotal, int opponentTotal, int houseRoll) {
    own_total_ = ownTotal;
    opponent_total_ = opponentTotal;
    roll_ = houseRoll;
    creatAnimation();
    creat_view();
    creat_nameKuang();
    creat_Man1();
    creat_Man2();
    creat_jiesuan();
}

void JiesuanLayer::creatAnimation() {
    // The keys must match those creat_jiesuan asks for. Three frames at 0.2 make a round of 0.6,
    // and at 0.4 one of 1.2.
    duel::store_animation("jiesuanXingStr", "res/pic/pk/animation/pk_jiesuanXing{}.png", 1, 3, {377, 335}, 0.2f);
    duel::store_animation("leftSuiStr", "res/pic/pk/animation/pk_leftSui{}.png", 1, 3, {74, 55}, 0.4f);
    duel::store_animation("rightSuiStr", "res/pic/pk/animation/pk_rightSui{}.png", 1, 3, {74, 55}, 0.4f);
}

void JiesuanLayer::creat_view() {
    const DisplayManager& display = *DisplayManager::Inst();
    Sprite* header = add_at(Sprite::create("res/pic/pk/pk_huangguan4.png"), display.center(), 5);
    // The totals are final already, so the counters start at them.
    if (auto own = FlashNumberLabel::create_with_atlas(kCounterDigits, std::to_string(own_total_).c_str(), 0, 0.01f)) {
        own->set_anchor({0.5f, 0.5f});
        own_counter_ = header->add_at(own, header->at(0.28f, 0.908f), 1);
    }
    if (auto other =
            FlashNumberLabel::create_with_atlas(kCounterDigits, std::to_string(opponent_total_).c_str(), 0, 0.01f)) {
        other->set_anchor({0.5f, 0.5f});
        opponent_counter_ = header->add_at(other, header->at(0.72f, 0.908f), 1);
    }
}

void JiesuanLayer::creat_nameKuang() {
    duel::add_name_plates(*this, own_ ? own_->getNickname() : "", opponent_ ? opponent_->getNickname() : "");
}

void JiesuanLayer::creat_Man1() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float W = display.W(), H = display.H();
    // The stencil hangs by its right edge on the middle of the screen, so the own half ends there;
    // creat_Man2 hangs its stencil by the left edge to meet it.
    auto clip = duel::figure_clip("res/pic/pk/pk_moban4.png", 1, {0.5f * W, 0.5f * H}, {1, 0.5f});
    ClipStencil* half = add(clip, 0);
    Sprite* house = half->add_at(Sprite::create("res/pic/house/house_1.png"), {0.25f * W, 0.5f * H}, 2);
    half->add_anchored(Sprite::create("res/pic/pk/pk_moban6.png"), {1, 0.5f}, {0.5f * W, 0.5f * H}, 3);
    // The figure's height on the screen is taken from the house picture, not from H, so a house
    // picture of another height moves the figure as well.
    if (own_) initClothes(*half, 0.4f * W, 0.54f * house->height(), kFigureScale, false, own_->getOndress());
    // The mask covers the losing side: this half on a loss, the opponent's on a win, neither on a
    // draw.
    if (outcome() == duel::Outcome::Loss) {
        half->add_anchored(Sprite::create(kMask), {1, 0.5f}, {0.5f * W, 0.5f * H}, kMaskDepth);
    }
}

void JiesuanLayer::creat_Man2() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float W = display.W(), H = display.H();
    auto clip = duel::figure_clip("res/pic/pk/pk_moban5.png", 1, {0.5f * W, 0.5f * H}, {0, 0.5f});
    ClipStencil* half = add(clip, 0, kOpponentTag);
    // The house follows from the roll passed in, so the same roll gives the same house: 45 gives
    // house 2.
    Sprite* house =
        half->add_at(Sprite::create(fmt::format("res/pic/house/house_{}.png", duel::settlement_house(roll_))),
                     {0.75f * W, 0.5f * H}, 2);
    half->add_anchored(Sprite::create("res/pic/pk/pk_moban6.png"), {0, 0.5f}, {0.5f * W, 0.5f * H}, 3);
    if (opponent_) {
        initClothes(*half, 0.91f * W, 0.54f * house->height(), kFigureScale, false, opponent_->getOndress());
    }
    if (outcome() == duel::Outcome::Win) {
        half->add_anchored(Sprite::create(kMask), {0, 0.5f}, {0.5f * W, 0.5f * H}, kMaskDepth);
    }
}

void JiesuanLayer::initClothes(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit) {
    duel::draw_figure(clip, x, y, scale, flip, outfit);
}

void JiesuanLayer::creat_jiesuan() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float W = display.W(), H = display.H();
    // Depths build the stack: board 15, turning light 16, stars 17, banner 18, and the claim
    // button at 20 above them all.
    add_at(Sprite::create("res/pic/pk/jiesuan/pk_diban.png"), {0.52f * W, 0.65f * H}, 15);
    add_at(Sprite::create("res/pic/pk/pk_guang2.png"), {0.5f * W, 0.65f * H}, 16)
        ->run(act::forever(act::rotate_by(6, 360)));
    // Made before the result is looked at, because each case hangs its reward line on this button.
    Button* claim = social::add_button(
        *this, social::picture_button("res/pic/pk/jiesuan/pk_lingqu.png", [this] { lingquCallback(); }),
        {0.5f * W, 0.25f * H}, 20);

    // Used by a win and a draw. It captures the local sizes by reference, so it must not outlive
    // this method.
    const auto stars = [&] {
        auto sparkle = Sprite::create("res/pic/pk/animation/pk_jiesuanXing1.png");
        sparkle->run(act::forever(act::animate(pictures().animation("jiesuanXingStr"))));
        add_at(sparkle, {0.5f * W, 0.65f * H}, 17);
    };
    switch (outcome()) {
        case duel::Outcome::Win:
            AudioManager::Inst()->pk_shengli_effect();
            add_at(Sprite::create("res/pic/pk/jiesuan/pk_shengli.png"), {0.47f * W, 0.65f * H}, 18);
            stars();
            creat_lingqu(*claim, kWinLine);
            break;
        case duel::Outcome::Loss: {
            AudioManager::Inst()->pk_shibai_effect();
            Sprite* banner = add_at(Sprite::create("res/pic/pk/jiesuan/pk_shibai.png"), {0.53f * W, 0.65f * H}, 18);
            auto left = Sprite::create("res/pic/pk/animation/pk_leftSui1.png");
            left->run(act::forever(act::animate(pictures().animation("leftSuiStr"))));
            // Both pieces are children of the banner and are placed by its size: one near its top
            // left, the other 20 below its foot.
            banner->add_at(left, {10, 0.95f * banner->height()});
            auto right = Sprite::create("res/pic/pk/animation/pk_rightSui1.png");
            right->run(act::forever(act::animate(pictures().animation("rightSuiStr"))));
            banner->add_at(right, {0.7f * banner->width(), -20});
            creat_lingqu(*claim, kLossLine);
            break;
        }
        case duel::Outcome::Draw:
            // A draw shares the sound and the stars of a win; only the banner and the reward line
            // differ.
            AudioManager::Inst()->pk_shengli_effect();
            add_at(Sprite::create("res/pic/pk/jiesuan/pk_pingju.png"), {0.5f * W, 0.65f * H}, 18);
            stars();
            creat_lingqu(*claim, kDrawLine);
            break;
    }
}

void JiesuanLayer::creat_lingqu(Node& claim, int kind) {
    // Any kind other than the win and loss lines is treated as a draw.
    const duel::Outcome outcome = kind == kWinLine    ? duel::Outcome::Win
                                  : kind == kLossLine ? duel::Outcome::Loss
                                                      : duel::Outcome::Draw;
    // Without a theme the rules are an empty value and the numbers read as 0, so a win shows
    // \"0分0\" with no icon.
    const Value rules = theme_ ? theme_->getRule() : Value();
    auto line = duel::reward_label(rules, outcome);
    line->set_color(kRewardColor);
    // The win's line sits a little to the left, since its icon hangs past the right end of the
    // text.
    claim.add_at(line, claim.at(kind == kWinLine ? 0.45f : 0.5f, 0.35f), 1);
}

// Sends nothing itself: it shows the loading sign and leaves the change of scene to
// lingquCallback2 half a second later.
void JiesuanLayer::lingquCallback() {
    AudioManager::Inst()->common_effect();
    Loading2::Inst()->show_loading();
    after(0.5f, &JiesuanLayer::lingquCallback2);
}

void JiesuanLayer::lingquCallback2() {
    Loading2::Inst()->remove();
    social::fade_to(pkScene::scene());
}

void JiesuanLayer::_321CallBack() {
    // The reply may arrive more than once; the share flow is made for the first and used again for
    // later ones.
    if (!share_) share_ = std::make_unique<ShareFlow>(ShareFlow::Host{.screen = this, .kind = 4});
    share_->place_button();
}

void JiesuanLayer::shareCallBack() {
    // Until a reply to 321 has created the flow, this does nothing.
    if (share_) share_->share();
}

void JiesuanLayer::on_enter() {
    Layer::on_enter();
    observe(reply_name(321), &JiesuanLayer::_321CallBack);
    set_back_armed(false);
    // Until the key is armed, a press stops here rather than reaching the screen below.
    set_holds_back(true);
    after(BackKey::kArmDelay, "keyBackStatus", [this] { set_back_armed(true); });
}

void JiesuanLayer::on_back() {
    // The settlement is left only by its claim button; the first press takes the key away again.
    ++back_presses_;
    log_info("===== JiesuanLayer  children_num: {}", back_presses_);
    // The first press makes the count 1 and disarms the key. If the key is armed again, the next
    // press makes it 2, which only sets the count back to 0 and leaves the key armed.
    if (back_presses_ > 1) {
        back_presses_ = 0;
        return;
    }
    set_back_armed(false);
}

void JiesuanLayer::on_exit() {
    // Timers and observers go before the base class leaves, so neither the arming of the key nor a
    // pending claim fires on a layer that is off the screen.
    cancel_timers();
    stop_observing();
    Layer::on_exit();
}

}  // namespace vardel
